// The filter bar of the Spaces grids: its blocks, its entries, what each
// filter hides and how the filters combine, with names that look like the
// special entries, equal names, and objects removed while hidden.

#include "SpacesFixture.hpp"

#include "src/vantora_lib/AssertionLog.hpp"

#include <vantora_lib/spaces/SpacesGridController.hpp>
#include <vantora_lib/spaces/SpacesSpacesGridView.hpp>
#include <vantora_lib/spaces/SpacesSurfacesGridView.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace vantora;
using test::addSpace;
using test::addSurface;
using test::shownNames;

namespace {

using Names = std::vector<std::string>;

// Reads what the combo holds at this moment and does not make it list anything. The filter
// accessors of a view do that, so a combo reached in another way may still be unfilled.
std::vector<std::string> entries(const QComboBox& combo) {
  std::vector<std::string> result;
  for (int i = 0; i < combo.count(); ++i) {
    result.push_back(combo.itemText(i).toStdString());
  }
  return result;
}

// The labels of the bar, left to right, after its "Filters:" heading.
std::vector<std::string> barLabels(QGridLayout& bar) {
  std::vector<std::string> result;
  for (int column = 0; column < bar.columnCount(); ++column) {
    // Columns without an item give null and are skipped, so gaps in the bar do not show in the
    // result.
    QLayoutItem* item = bar.itemAtPosition(0, column);
    if (item == nullptr) {
      continue;
    }
    // Row 0 holds two shapes: the heading is a bare label, while a filter is a nested layout with
    // its title first and its combo second. The object name goes in front of the text, so "H3
    // Story" checks both.
    if (auto* label = qobject_cast<QLabel*>(item->widget())) {
      result.push_back(label->objectName().toStdString() + " " + label->text().toStdString());
    } else if (item->layout() != nullptr) {
      auto* title = qobject_cast<QLabel*>(item->layout()->itemAt(0)->widget());
      result.push_back(title->objectName().toStdString() + " " + title->text().toStdString());
    }
  }
  return result;
}

// A small building in which each space lacks something different, shared by all the filter tests.
// A test shows a view over m_model, sets filters through choose() or the view's own slots, and
// compares the names left in the grid. The objects are made before the view, so a test that needs
// a later change makes it itself.
class SpacesFilters : public test::SpacesFixture
{
 protected:
  // Office 1 and 2 on story "Ground" in zone "Zone A"; Lab on story "Roof"
  // with the space type; Store with nothing.
  void SetUp() override {
    SpacesFixture::SetUp();
    model::BuildingStory ground(m_model);
    ground.setName("Ground");
    model::BuildingStory roof(m_model);
    roof.setName("Roof");
    model::ThermalZone zone(m_model);
    zone.setName("Zone A");
    model::SpaceType type(m_model);
    type.setName("Lab Type");
    // The offices have no space type, Lab has no zone and Store has nothing, so "Unassigned" gives
    // another answer in each filter: Store by story, Lab and Store by zone, the offices and Store
    // by space type.
    for (const char* name : {"Office 1", "Office 2"}) {
      model::Space space = addSpace(m_model, name);
      space.setBuildingStory(ground);
      space.setThermalZone(zone);
    }
    model::Space lab = addSpace(m_model, "Lab");
    lab.setBuildingStory(roof);
    lab.setSpaceType(type);
    addSpace(m_model, "Store");
  }

  // A failed assertion leaves only this function, so the test goes on with the old choice.
  // findText() returns the first match, so "All" means the special entry even when an object has
  // that name; such objects must be chosen by index.
  static void choose(QComboBox* combo, const std::string& text) {
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(QString::fromStdString(text));
    ASSERT_GE(index, 0) << text;
    combo->setCurrentIndex(index);
  }
};

TEST_F(SpacesFilters, eachGridShowsItsFiltersLeftToRightUnderOneHeading) {
  auto properties = show<SpacesSpacesGridView>();
  EXPECT_EQ(barLabels(*properties->filtersLayout()),
            (Names{"H2 Filters:", "H3 Story", "H3 Thermal Zone", "H3 Space Type"}));
  // This grid has no space name filter, and the accessor says so with null.
  EXPECT_EQ(properties->spaceNameFilter(), nullptr);
  properties.reset();

  auto surfaces = show<SpacesSurfacesGridView>();
  EXPECT_EQ(barLabels(*surfaces->filtersLayout()),
            (Names{"H2 Filters:", "H3 Story", "H3 Thermal Zone", "H3 Space Type", "H3 Surface Type",
                   "H3 Outside Boundary Condition", "H3 Sun Exposure", "H3 Wind Exposure"}));
  EXPECT_EQ(surfaces->storyFilter()->width(), 150);
  // The two special entries come first, then the stories by name.
  EXPECT_EQ(entries(*surfaces->storyFilter()), (Names{"All", "Unassigned", "Ground", "Roof"}));
  EXPECT_EQ(entries(*surfaces->surfaceTypeFilter()).front(), "All");
  // A value filter has just "All" on top of the schema's values: unlike the object filters, it has
  // no "Unassigned".
  EXPECT_EQ(entries(*surfaces->surfaceTypeFilter()).size(), model::Surface::validSurfaceTypeValues().size() + 1);
}

TEST_F(SpacesFilters, storyZoneAndTypeChoicesShowTheSpacesTheyName) {
  struct Case
  {
    std::string story;
    std::string zone;
    std::string type;
    Names shown;
  };
  // The filters combine with "and". "Roof" with "Zone A" shows nothing: Lab is on the roof but has
  // no zone, and the offices are in the zone but on the ground. Each case sets all three combos,
  // so none inherits a choice from the one before.
  const std::vector<Case> cases = {
    {"All", "All", "All", {"Lab", "Office 1", "Office 2", "Store"}},
    {"Ground", "All", "All", {"Office 1", "Office 2"}},
    {"Unassigned", "All", "All", {"Store"}},
    {"Unassigned", "Unassigned", "Unassigned", {"Store"}},
    {"All", "Zone A", "All", {"Office 1", "Office 2"}},
    {"Roof", "All", "Lab Type", {"Lab"}},
    {"Roof", "Zone A", "All", {}},
    {"All", "Unassigned", "All", {"Lab", "Store"}},
  };
  auto view = show<SpacesSpacesGridView>();
  for (const Case& c : cases) {
    choose(view->storyFilter(), c.story);
    choose(view->thermalZoneFilter(), c.zone);
    choose(view->spaceTypeFilter(), c.type);
    EXPECT_EQ(shownNames(*view), c.shown) << c.story << " / " << c.zone << " / " << c.type;
  }
}

// Entries are objects, not texts: a story called "All" or "Unassigned" is
// its own entry, and stories whose names differ only in case, or that have
// none, stay choices of their own.
TEST_F(SpacesFilters, storiesNamedLikeTheSpecialEntriesOrAlikeAreTheirOwnChoices) {
  const std::vector<std::string> names = {"All", "Unassigned", "Twin", "Twin", "twin", ""};
  for (std::size_t i = 0; i < names.size(); ++i) {
    model::BuildingStory story(m_model);
    story.setName(names[i]);
    // One space per story, "On 0" to "On 5", so a choice that mixed up two stories would show two
    // spaces or the wrong one.
    addSpace(m_model, "On " + std::to_string(i)).setBuildingStory(story);
  }

  auto view = show<SpacesSpacesGridView>();
  QComboBox* combo = view->storyFilter();
  const Names listed = entries(*combo);
  // Two special entries, Ground and Roof, and the six stories made here: 10.
  ASSERT_EQ(listed.size(), 2U + 2U + names.size());
  EXPECT_EQ(Names(listed.begin(), listed.begin() + 2), (Names{"All", "Unassigned"}));
  // Once as the special entry and once as the story of that name.
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "All"), 2);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "Unassigned"), 2);

  // Starts after the two special entries, which have no story behind them.
  for (int index = 2; index < combo->count(); ++index) {
    combo->setCurrentIndex(index);
    const Names shown = shownNames(*view);
    const std::string entry = listed[static_cast<std::size_t>(index)];
    // With no rows, the loop below would check nothing and the test would pass.
    ASSERT_FALSE(shown.empty()) << entry;
    for (const std::string& name : shown) {
      const model::Space space = *m_model.getModelObjectByName<model::Space>(name);
      // The entry carries the story's handle as its data. Comparing handles tells the two "Twin"
      // stories apart, which their texts cannot.
      EXPECT_EQ(toQString(space.buildingStory()->handle()), combo->itemData(index).toString()) << entry;
    }
    // Ground holds two offices, so the count of one applies to the new stories only.
    if (entry != "Ground" && entry != "Roof") {
      EXPECT_EQ(shown.size(), 1U) << entry;
    }
  }
  combo->setCurrentIndex(1);
  // The spaces on the stories named "Unassigned" and "" do have a story, so they stay hidden here.
  EXPECT_EQ(shownNames(*view), Names{"Store"});
  combo->setCurrentIndex(0);
  EXPECT_EQ(shownNames(*view).size(), 4U + names.size());
}

TEST_F(SpacesFilters, theSpaceNameTextMatchesLiterallyIgnoringCase) {
  addSpace(m_model, "a.*(b)[");
  addSpace(m_model, "Café Ünïcode");
  struct Case
  {
    QString text;
    Names shown;
  };
  // As a regular expression ".*(" would not even be valid; as plain text it finds the one name
  // that contains it. "E 1" matches across the blank in "Office 1", "ünï" shows that case is
  // ignored beyond ASCII, and an empty text shows every space again.
  const std::vector<Case> cases = {
    {"oFFice", {"Office 1", "Office 2"}}, {"E 1", {"Office 1"}},    {".*(", {"a.*(b)["}},
    {"ünï", {"Café Ünïcode"}},            {"nothing like it", {}}, {"", {"Café Ünïcode", "Lab", "Office 1",
                                                                        "Office 2", "Store", "a.*(b)["}},
  };
  auto view = show<test::FilterBarSubTab>();
  for (const Case& c : cases) {
    view->spaceNameFilter()->setText(c.text);
    // setText() does not send editingFinished, which Qt ties to Return or to losing the focus, so
    // the test sends it.
    emit view->spaceNameFilter()->editingFinished();
    Names shown = shownNames(*view);
    EXPECT_EQ(shown, c.shown) << c.text.toStdString();
  }
}

TEST_F(SpacesFilters, surfaceValueFiltersMatchIgnoringCaseAndCombineWithTheRowFilters) {
  const model::Space office = *m_model.getModelObjectByName<model::Space>("Office 1");
  const model::Space lab = *m_model.getModelObjectByName<model::Space>("Lab");
  // The three surfaces differ in one thing at a time: floor and wall share a space, the two walls
  // share a type, and only the office wall is given a boundary condition and a sun exposure.
  model::Surface floor = addSurface(office, "Office floor");
  floor.setSurfaceType("Floor");
  model::Surface wall = addSurface(office, "Office wall");
  wall.setSurfaceType("Wall");
  wall.setOutsideBoundaryCondition("Outdoors");
  wall.setSunExposure("SunExposed");
  model::Surface labWall = addSurface(lab, "Lab wall");
  labWall.setSurfaceType("Wall");

  auto view = show<SpacesSurfacesGridView>();
  EXPECT_EQ(shownNames(*view), (Names{"Lab wall", "Office floor", "Office wall"}));
  // The entries are the schema's spelling; a lower-case text still matches.
  view->surfaceTypeFilterChanged("wall");
  EXPECT_EQ(shownNames(*view), (Names{"Lab wall", "Office wall"}));
  choose(view->storyFilter(), "Ground");
  // Both filters hold at once: the type hides the floor, and the story hides Lab's wall.
  EXPECT_EQ(shownNames(*view), (Names{"Office wall"}));
  choose(view->sunExposureFilter(), "NoSun");
  // The one wall left is "SunExposed", so nothing remains.
  EXPECT_EQ(shownNames(*view), Names{});
  choose(view->sunExposureFilter(), "All");
  choose(view->outsideBoundaryConditionFilter(), "Outdoors");
  EXPECT_EQ(shownNames(*view), (Names{"Office wall"}));
  for (QComboBox* combo : {view->storyFilter(), view->outsideBoundaryConditionFilter()}) {
    combo->setCurrentIndex(0);
  }
  // The type was set through the slot, so its combo has stood at "All" all along. Setting index 0
  // on it would be no change and send no signal; the slot has to be called again.
  view->surfaceTypeFilterChanged("All");
  EXPECT_EQ(shownNames(*view), (Names{"Lab wall", "Office floor", "Office wall"}));
}

// A hidden object that is removed leaves the others hidden: the sets go by
// handle value, which a removal does not change.
TEST_F(SpacesFilters, removingAHiddenSpaceKeepsTheOthersHidden) {
  // These have no story, so choosing "Ground" hides all six.
  for (int i = 0; i < 6; ++i) {
    addSpace(m_model, "Extra " + std::to_string(i));
  }
  auto view = show<SpacesSpacesGridView>();
  choose(view->storyFilter(), "Ground");
  // Taken before the removals and asked directly, so the answers come from the sets of hidden
  // objects and do not depend on how the grid redraws.
  const auto filter = view->gridController()->getObjectFilter();
  std::vector<model::Space> extras;
  for (int i = 0; i < 6; ++i) {
    extras.push_back(*m_model.getModelObjectByName<model::Space>("Extra " + std::to_string(i)));
  }
  // Two from the middle, so hidden objects remain on both sides of each gap.
  extras[2].remove();
  extras[4].remove();
  for (int i : {0, 1, 3, 5}) {
    EXPECT_FALSE(filter(extras[static_cast<std::size_t>(i)])) << i;
  }
  // Shows that the filter still tells objects apart and does not simply refuse everything.
  EXPECT_TRUE(filter(*m_model.getModelObjectByName<model::Space>("Office 1")));
}

TEST_F(SpacesFilters, aLoadTypeNamingNoKindLogsOnceAndHidesNothing) {
  auto view = show<test::FilterBarSubTab>();
  EXPECT_EQ(entries(*view->loadTypeFilter()).size(), 12U);
  EXPECT_EQ(view->loadTypeFilter()->width(), 225);
  EXPECT_FALSE(view->loadTypeFilter()->itemIcon(1).isNull());
  // Must exist before the call below for the failed assertion to be recorded.
  const test::AssertionLog log;
  view->loadTypeFilterChanged("Ghosts");
  // This is the text of the asserted expression, so renaming those variables in the view changes
  // it. One element means one report.
  EXPECT_EQ(log.expressions(), std::vector<std::string>{"kind != kinds.end()"});
  EXPECT_EQ(shownNames(*view).size(), 4U);
  // Spaces are no loads: "People" hides every row object of another kind.
  view->loadTypeFilterChanged("People");
  EXPECT_EQ(shownNames(*view), Names{});
}

TEST_F(SpacesFilters, anEmptyModelStillGetsItsBarAndAHeaderOnlyGrid) {
  // Replaces the fixture's model before the view is made, so none of the objects from SetUp() are
  // there.
  m_model = model::Model();
  auto view = show<SpacesSurfacesGridView>();
  EXPECT_EQ(entries(*view->storyFilter()), (Names{"All", "Unassigned"}));
  EXPECT_EQ(entries(*view->spaceTypeFilter()), (Names{"All", "Unassigned"}));
  // The header counts as a row.
  EXPECT_EQ(view->gridController()->rowCount(), 1);
  // A choice must also work when there is no row to hide.
  choose(view->storyFilter(), "Unassigned");
  EXPECT_EQ(shownNames(*view), Names{});
}

}  // namespace

namespace {

// Rows of spaces whose selection column holds their interior partitions,
// as the grid of partitions lists them.
class PartitionsController : public SpacesGridController
{
 public:
  PartitionsController(const model::Model& model, std::vector<model::ModelObject> spaces)
    : SpacesGridController(false, QStringLiteral("Space"), model::Space::iddObjectType(), model, std::move(spaces)) {
    // One category with no fields: the test needs only the selection column.
    addCategoryAndFields({QStringLiteral("General"), {}});
  }

 protected:
  // Gathers the partitions of a space group by group. A space without groups gives an empty list,
  // so its row offers nothing to select.
  std::optional<DataSource> selectionSource() const override {
    const std::function<std::vector<model::ModelObject>(const model::Space&)> partitions =
      [](const model::Space& space) {
        std::vector<model::ModelObject> result;
        for (const auto& group : space.interiorPartitionSurfaceGroups()) {
          for (const auto& partition : group.interiorPartitionSurfaces()) {
            result.emplace_back(partition);
          }
        }
        return result;
      };
    return DataSource(partitions, false);
  }
  bool addColumn(const QString& /*field*/) override { return false; }
};

class PartitionsSubTab : public SpacesSubtabGridView
{
 public:
  // The controller is set before installSpacesGrid(), which is handed none and works from the
  // member.
  PartitionsSubTab(bool isIP, const model::Model& model) : SpacesSubtabGridView(isIP, model) {
    addInteriorPartitionGroupFilter();
    m_gridController = new PartitionsController(model, m_spaces);
    installSpacesGrid();
  }

 protected:
  // Selecting plays no part in these tests, so both hooks do nothing.
  void onSelectItem() override {}
  void onClearSelection() override {}
};

}  // namespace

TEST_F(SpacesFilters, aPartitionGroupChoiceHidesThePartitionsOfEveryOtherGroup) {
  const model::Space office = *m_model.getModelObjectByName<model::Space>("Office 1");
  // Every group goes into the same office, so all the partitions belong to one row. The filter
  // must therefore hide single partitions, not whole spaces.
  const auto addGroup = [this, &office](const std::string& name, std::vector<std::string> partitions) {
    model::InteriorPartitionSurfaceGroup group(m_model);
    group.setName(name);
    group.setParent(office);
    for (const std::string& partitionName : partitions) {
      // Three points that are not on one line, enough for a face; the shape does not matter here.
      model::InteriorPartitionSurface partition({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, m_model);
      partition.setName(partitionName);
      partition.setInteriorPartitionSurfaceGroup(group);
    }
  };
  addGroup("Shelves", {"Shelf 1", "Shelf 2"});
  addGroup("All", {"Screen"});
  addGroup("Desks", {"Desk"});

  auto view = show<PartitionsSubTab>();
  // The first "All" is the special entry, the second the group of that name. There is no
  // "Unassigned" here.
  EXPECT_EQ(entries(*view->interiorPartitionGroupFilter()), (Names{"All", "All", "Desks", "Shelves"}));
  struct Case
  {
    int entry;
    Names shown;
  };
  // Chosen by index because the text "All" would find only the special entry. Index 0 comes last:
  // the combo starts there, so choosing it first would change nothing and test nothing.
  for (const Case& c : {Case{3, {"Shelf 1", "Shelf 2"}}, Case{1, {"Screen"}}, Case{2, {"Desk"}},
                        Case{0, {"Desk", "Screen", "Shelf 1", "Shelf 2"}}}) {
    view->interiorPartitionGroupFilter()->setCurrentIndex(c.entry);
    EXPECT_EQ(shownNames(*view), c.shown) << c.entry;
  }
}

// A category change rebuilds the columns; the combos still show their
// choice, so the grid keeps what they hide.
TEST_F(SpacesFilters, aCategoryChangeKeepsWhatTheFiltersHide) {
  auto view = show<SpacesSpacesGridView>();
  choose(view->storyFilter(), "Ground");
  for (int category : {1, 2, 0}) {
    view->gridController()->onCategorySelected(category);
    // Lets the queued calls run before the rows are read, so a filter lost in a delayed rebuild
    // would show as well.
    test::runQueuedCalls();
    EXPECT_EQ(shownNames(*view), (Names{"Office 1", "Office 2"})) << category;
  }
}

// The combos of objects (space types by the thousand on a large model) list
// their entries when the modeller first opens one, steps through it, or when
// it is asked for: what they list then is the model as it is at that moment,
// and listing it changes no choice.
TEST_F(SpacesFilters, aComboListsTheModelAsItIsWhenFirstUsed) {
  struct Case
  {
    const char* use;
    std::function<void(QComboBox&)> act;
    std::string chosen;
    Names shown;
  };
  // All start at "All". Opening and closing keeps it, Down goes to index 1, and End goes to the
  // last entry. End reaches "Bench Type" only if the list is filled before the key is handled.
  const std::vector<Case> cases = {
    {"opened",
     [](QComboBox& combo) {
       combo.showPopup();
       combo.hidePopup();
     },
     "All",
     {"Lab", "Office 1", "Office 2", "Store"}},
    {"stepped through", [](QComboBox& combo) { QTest::keyClick(&combo, Qt::Key_Down); }, "Unassigned",
     {"Office 1", "Office 2", "Store"}},
    {"stepped to its end", [](QComboBox& combo) { QTest::keyClick(&combo, Qt::Key_End); }, "Bench Type",
     {"Lab"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use);
    // A new view for each case, so that its combo has not been used yet.
    auto view = show<SpacesSpacesGridView>();
    // The bar's fourth block holds the space type combo; its accessor would list it.
    QLayoutItem* block = view->filtersLayout()->itemAtPosition(0, 3);
    ASSERT_NE(block, nullptr);
    ASSERT_NE(block->layout(), nullptr);
    auto* combo = qobject_cast<QComboBox*>(block->layout()->itemAt(1)->widget());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText().toStdString(), "All");

    // While the grid is up: a new space type, and the one in use renamed.
    model::SpaceType added(m_model);
    added.setName("Added Type");
    m_model.getModelObjectByName<model::SpaceType>("Lab Type")->setName("Bench Type");

    c.act(*combo);
    test::runQueuedCalls();
    EXPECT_EQ(entries(*combo), (Names{"All", "Unassigned", "Added Type", "Bench Type"}));
    EXPECT_EQ(combo->currentText().toStdString(), c.chosen);
    EXPECT_EQ(shownNames(*view), c.shown);
    // Asked last, because the accessor would have filled the combo and hidden whether the use did.
    EXPECT_EQ(view->spaceTypeFilter(), combo);
    // The cases share one model. Without this, the next one would list "Added Type" twice and find
    // no "Lab Type" to rename.
    added.remove();
    m_model.getModelObjectByName<model::SpaceType>("Bench Type")->setName("Lab Type");
  }
}

TEST_F(SpacesFilters, anAskedForComboListsTheModelAsItIsThen) {
  auto view = show<SpacesSpacesGridView>();
  model::BuildingStory attic(m_model);
  attic.setName("Attic");
  // The attic is newer than the view, so it is listed only because the accessor fills the combo
  // when asked.
  EXPECT_EQ(entries(*view->storyFilter()), (Names{"All", "Unassigned", "Attic", "Ground", "Roof"}));
  EXPECT_EQ(entries(*view->thermalZoneFilter()), (Names{"All", "Unassigned", "Zone A"}));
  // Filling two combos must not count as a choice: all four spaces stay.
  EXPECT_EQ(shownNames(*view).size(), 4U);
}
