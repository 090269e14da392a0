// The Facility tab's "Stories" grid: its columns and the "Custom" category,
// the rows and what add, remove and purge do to them, the Z filter with
// its bounds in the units shown, what its cells refuse, and drops.

#include "FacilityGridsFixture.hpp"

#include "src/shared_gui_components/DropEvents.hpp"
#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/facility/FacilityStoriesGridView.hpp>

#include <shared_gui_components/dropzones/VTDropZone2.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/geometry/Space.hpp>

#include <QColor>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

using namespace vantora;
using test::columnOf;
using test::headings;
using test::labels;
using test::Names;
using test::runQueuedCalls;
using test::shownNames;

namespace {

// Tests fill m_model, and m_library for drops from the library, before show() builds the view.
// They then drive the view's widgets and compare the grid with the model.
class StoriesGrid : public test::FacilityGridsFixture
{
 protected:
  // The test is for the presence of a height and not for its value, so 0.0 is stored as a real Z.
  // Without the argument the story has no Z at all, which the filter treats differently.
  model::BuildingStory addStory(const std::string& name, std::optional<double> z = std::nullopt) {
    model::BuildingStory story(m_model);
    story.setName(name);
    if (z) {
      story.setNominalZCoordinate(*z);
    }
    return story;
  }

  // A library construction set with the objects it brings along: its
  // surface constructions, a wall and the wall's material.
  model::DefaultConstructionSet librarySet() {
    // Everything here is made in m_library and not in m_model, so a test can tell from the model's
    // own counts what a drop brought in.
    model::StandardOpaqueMaterial brick(m_library, "Smooth", 0.1, 0.9, 1900, 800);
    brick.setName("Brick");
    model::Construction wall(m_library);
    wall.setName("Office Wall");
    EXPECT_TRUE(wall.insertLayer(0, brick));
    model::DefaultSurfaceConstructions exterior(m_library);
    // Each object is linked to the next, from the set to its surface constructions, the wall and
    // the brick. Those links are what a drop follows to bring the rest along, so a missing one
    // would weaken the tests that count copies.
    EXPECT_TRUE(exterior.setWallConstruction(wall));
    model::DefaultConstructionSet set(m_library);
    set.setName("Office Construction Set");
    EXPECT_TRUE(set.setDefaultExteriorSurfaceConstructions(exterior));
    return set;
  }

  // Any name other than "add", "copy" or "remove" yields the purge button, so a misspelt name goes
  // unnoticed here.
  static QPushButton* button(const FacilityStoriesGridView& view, const std::string& name) {
    VTItemSelectorButtons& buttons = *view.itemSelectorButtons();
    return name == "add" ? buttons.addButton()
           : name == "copy" ? buttons.copyButton()
           : name == "remove" ? buttons.removeButton()
                              : buttons.purgeButton();
  }
};

TEST_F(StoriesGrid, everyCategoryStartsWithTheNameAndAllAndTheColumnsCarryTheirHeaderFlags) {
  addStory("Ground", 0.0);
  auto view = show<FacilityStoriesGridView>();
  VTGridController& grid = *view->gridController();
  EXPECT_STREQ(view->metaObject()->className(), "vantora::FacilityStoriesGridView");
  EXPECT_STREQ(grid.metaObject()->className(), "vantora::FacilityStoriesGridController");
  EXPECT_EQ(grid.settingsKey(), "Building Stories");
  EXPECT_EQ(view->gridView()->objectName(), "Building Stories");
  EXPECT_EQ(grid.iddObjectType(), IddObjectType(874));
  EXPECT_EQ(grid.categories(), (std::vector<QString>{"General", "Custom"}));
  EXPECT_EQ(headings(grid),
            (Names{"Story Name:---", "All:---", "Group Rendering Name:c--", "Nominal Z Coordinate:caf",
                   "Nominal Floor to Floor Height:caf", "Nominal Floor to Ceiling Height:caf",
                   "Default Construction Set Name:caf", "Default Schedule Set Name:caf"}));
  EXPECT_TRUE(grid.baseConcept(0)->isParent());
  EXPECT_TRUE(grid.baseConcept(1)->isSelector());
  EXPECT_EQ(grid.rowColorName(), QColor(Qt::lightGray).name());

  // With no label ticked yet, "Custom" shows just the two columns that every category starts with.
  selectCategory(*view, 1);
  EXPECT_EQ(labels(grid), (Names{"Story Name", "All"}));

  // A ticked label the grid has no column for is reported and left out, so
  // that every header stands over its own column.
  grid.setFieldCustom("Nominal Z Coordinate", true);
  grid.setFieldCustom("Not A Story Field", true);
  grid.setFieldCustom("Default Schedule Set Name", true);
  // Created after the ticks and before the category is selected again, so it records what building
  // the columns raises: one assertion for the one unknown label.
  const test::AssertionLog log;
  selectCategory(*view, 1);
  EXPECT_EQ(log.expressions(), Names{"false"});
  EXPECT_EQ(labels(grid), (Names{"Story Name", "All", "Nominal Z Coordinate", "Default Schedule Set Name"}));
  // Asserted because the loop below uses the column number as an index into currentFields().
  ASSERT_EQ(grid.columnCount(), 4);
  for (int column = 0; column < grid.columnCount(); ++column) {
    // Headers and columns are matched by position. An unknown label left in currentFields() would
    // take a place without having a column and shift the labels after it, so Default Schedule Set
    // Name could no longer match at index 3.
    EXPECT_EQ(grid.baseConcept(column)->heading().label(), grid.currentFields()[static_cast<std::size_t>(column)]);
  }
}

TEST_F(StoriesGrid, rowsAreTheStoriesByNameAndAddRemoveAndCopyFollowTheSelection) {
  const model::BuildingStory b = addStory("b");
  addStory("C");
  const model::BuildingStory a = addStory("a");
  auto view = show<FacilityStoriesGridView>();
  VTGridController& grid = *view->gridController();
  // The rows are sorted without regard to case, so "a" comes first although "C" precedes it in
  // byte order. shownNames() returns its names in byte order, so it tells which stories are shown
  // but not how the rows are arranged, and this line checks the first row separately.
  EXPECT_EQ(grid.modelObjects().front(), model::ModelObject(a));
  EXPECT_EQ(shownNames(*view), (Names{"C", "a", "b"}));

  QPushButton* add = button(*view, "add");
  QPushButton* copy = button(*view, "copy");
  QPushButton* remove = button(*view, "remove");
  ASSERT_TRUE(add && copy && remove);
  EXPECT_FALSE(remove->isEnabled());
  EXPECT_FALSE(copy->isEnabled());

  // With nothing selected, one click makes one story: 3 + 1 = 4.
  add->click();
  runQueuedCalls();
  EXPECT_EQ(m_model.getConcreteModelObjects<model::BuildingStory>().size(), 4u);

  grid.objectSelector()->setObjectSelected(a, true);
  grid.objectSelector()->setObjectSelected(b, true);
  EXPECT_TRUE(remove->isEnabled());
  EXPECT_FALSE(copy->isEnabled()) << "stories are not copied here";
  // One new story per selected row.
  add->click();
  // Two stories are selected, so the count goes from 4 to 6. The selection outlives the click, as
  // the removal below acts on the same two stories.
  runQueuedCalls();
  EXPECT_EQ(m_model.getConcreteModelObjects<model::BuildingStory>().size(), 6u);

  remove->click();
  runQueuedCalls();
  // The test's own objects for the removed stories lose their handles, which shows that the
  // selected stories went and not two others.
  EXPECT_TRUE(a.handle().isNull());
  EXPECT_TRUE(b.handle().isNull());
  EXPECT_EQ(m_model.getConcreteModelObjects<model::BuildingStory>().size(), 4u);
  // Removing the selected stories also empties the selection, so the button goes back to disabled.
  EXPECT_FALSE(remove->isEnabled());
}

TEST_F(StoriesGrid, theZFilterKeepsTheStoriesStrictlyBetweenItsBounds) {
  addStory("At 0", 0.0);
  addStory("At 3", 3.0);
  addStory("At 6", 6.0);
  // A story without a Z has nothing to compare, so it passes each pair of bounds below, even those
  // that no number can satisfy.
  addStory("Unknown");
  auto view = show<FacilityStoriesGridView>();
  EXPECT_EQ(test::barLabels(*view->filtersLayout()),
            (Names{"H2 Filters:", "H3 Nominal Z Coordinate >", "H3 Nominal Z Coordinate <"}));
  EXPECT_EQ(view->greaterThanFilter()->width(), 150);

  // A pair of bounds as typed, with the stories that should remain. An empty text sets no bound.
  struct Case
  {
    QString lower;
    QString upper;
    Names shown;
  };
  const Case cases[] = {
    {"", "", {"At 0", "At 3", "At 6", "Unknown"}},
    {"0", "", {"At 3", "At 6", "Unknown"}},
    {"", "3", {"At 0", "Unknown"}},
    {"-1", "6.5", {"At 0", "At 3", "At 6", "Unknown"}},
    {"3", "3", {"Unknown"}},
    // A lower bound above the upper one leaves only stories without a Z.
    {"6", "0", {"Unknown"}},
    {"-.5", ".5", {"At 0", "Unknown"}},
    {"", "", {"At 0", "At 3", "At 6", "Unknown"}},
  };
  // All cases run on one view, and each sets both bounds, so nothing is left over from the case
  // before. With 3 and 3, "At 3" is hidden because neither 3 > 3 nor 3 < 3 holds.
  for (const Case& c : cases) {
    type(view->greaterThanFilter(), c.lower);
    type(view->lessThanFilter(), c.upper);
    EXPECT_EQ(shownNames(*view), c.shown) << c.lower.toStdString() << " < z < " << c.upper.toStdString();
  }

  // A lone minus left in one bound while the other finishes is no bound,
  // not a bound at 0.
  view->greaterThanFilter()->setText("-");
  // 4 hides "At 6" alone. Had the minus counted as 0, "At 0" would be hidden as well, since 0 > 0
  // is false.
  type(view->lessThanFilter(), "4");
  EXPECT_EQ(shownNames(*view), (Names{"At 0", "At 3", "Unknown"}));
}

TEST_F(StoriesGrid, theBoundsAreReadInTheUnitsShownAndReadAgainWhenTheUnitsChange) {
  addStory("At 0", 0.0);
  addStory("At 3", 3.0);
  addStory("At 6", 6.0);
  addStory("At 12", 12.0);
  // The argument opens the view in IP units, so the bound typed next is in feet, while the stories
  // store metres.
  auto view = show<FacilityStoriesGridView>(true);
  // 10 ft is 3.048 m.
  type(view->greaterThanFilter(), "10");
  // The bound is 3.048 m, so the story at 3 m just misses it and those at 6 m and 12 m pass. Read
  // as 10 m, it would have hidden the story at 6 m too.
  EXPECT_EQ(shownNames(*view), (Names{"At 12", "At 6"}));
  // The text in the filter is left alone and the same 10 now means metres, so the grid has to
  // filter again although nobody typed anything. Only 12 is above 10.
  emit view->toggleUnitsClicked(false);
  EXPECT_FALSE(view->gridController()->isIP());
  EXPECT_EQ(shownNames(*view), (Names{"At 12"})) << "the bound still counted in feet";
  emit view->toggleUnitsClicked(true);
  EXPECT_EQ(shownNames(*view), (Names{"At 12", "At 6"}));
}

TEST_F(StoriesGrid, boundsTakeOnlyDecimalNumbers) {
  auto view = show<FacilityStoriesGridView>();
  struct Case
  {
    QString typed;
    QString kept;
  };
  // Characters are refused one at a time, not the whole text: "1e5" loses just its e and becomes
  // 15, and the second point of "1.2.3" is dropped to leave 1.23.
  const Case cases[] = {
    {"12.5", "12.5"}, {"-3", "-3"}, {"abc", ""}, {"1e5", "15"}, {"1.2.3", "1.23"}, {"--1", "-1"}, {" 4", "4"},
  };
  for (const Case& c : cases) {
    // Both filters get the same input, since each has to refuse characters by itself. type()
    // replaces the earlier text, so the cases do not build on one another.
    for (QLineEdit* edit : {view->greaterThanFilter(), view->lessThanFilter()}) {
      type(edit, c.typed);
      EXPECT_EQ(edit->text(), c.kept) << c.typed.toStdString();
    }
  }
}

TEST_F(StoriesGrid, heightsRefuseNegativeValuesAndShowTheStoredValueAgain) {
  model::BuildingStory story = addStory("Ground", 0.0);
  ASSERT_TRUE(story.setNominalFloortoFloorHeight(3.5));
  ASSERT_TRUE(story.setNominalFloortoCeilingHeight(2.5));
  auto view = show<FacilityStoriesGridView>();
  // What is typed into a field and the value the story should hold afterwards. For refused input
  // this is the value from before, so the order of the cases matters: zero is refused while 3.5 is
  // still stored, and only then does 4 replace it.
  struct Case
  {
    std::string label;
    QString typed;
    double stored;
  };
  const Case cases[] = {
    {"Nominal Floor to Floor Height", "-3", 3.5},
    {"Nominal Floor to Floor Height", "0", 3.5},
    {"Nominal Floor to Floor Height", "4", 4.0},
    {"Nominal Floor to Ceiling Height", "-1", 2.5},
    {"Nominal Floor to Ceiling Height", "2.75", 2.75},
    // A negative Z is a basement, not an error.
    {"Nominal Z Coordinate", "-3", -3.0},
  };
  // Reads the property behind a column label. The last return serves each label that is not one of
  // the two heights, here only the Z coordinate.
  const auto value = [&story](const std::string& label) {
    if (label == "Nominal Floor to Floor Height") {
      return story.nominalFloortoFloorHeight();
    }
    if (label == "Nominal Floor to Ceiling Height") {
      return story.nominalFloortoCeilingHeight();
    }
    return story.nominalZCoordinate();
  };
  for (const Case& c : cases) {
    // The editor is looked up anew for every case, so no pointer is kept across the queued calls
    // that follow an edit.
    auto* edit = cellEditor<VTQuantityEdit2>(*view, 1, c.label);
    ASSERT_NE(edit, nullptr) << c.label;
    auto* line = edit->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    type(line, c.typed);
    runQueuedCalls();
    // The model and the text are checked separately, because a refused value could stay on display
    // although the model never took it. Comparing optionals also lets an unset property fail the
    // check without being dereferenced.
    EXPECT_EQ(value(c.label), std::optional<double>(c.stored)) << c.label << " " << c.typed.toStdString();
    EXPECT_DOUBLE_EQ(line->text().toDouble(), c.stored) << c.label << " " << c.typed.toStdString();
  }
  // The model's own setter refuses a negative height as well and says so by returning false.
  EXPECT_FALSE(story.setNominalFloortoFloorHeight(-1.0));
}

TEST_F(StoriesGrid, purgeRemovesExactlyTheStoriesNoSpaceNames) {
  const model::BuildingStory used = addStory("Used");
  const model::BuildingStory alsoUsed = addStory("Also Used");
  addStory("Empty 1");
  addStory("Empty 2");
  // The temporary Space goes away at the end of the statement, but the space it created stays in
  // the model, as the count of four at the end shows. Also Used is named by two spaces, Used by
  // one.
  model::Space(m_model).setBuildingStory(used);
  model::Space(m_model).setBuildingStory(alsoUsed);
  model::Space(m_model).setBuildingStory(alsoUsed);
  // This space names no story, so it must not keep one from being purged. Only its presence in the
  // model matters, so the variable is never read.
  [[maybe_unused]] const model::Space storeless(m_model);
  auto view = show<FacilityStoriesGridView>();
  QPushButton* purge = button(*view, "purge");
  ASSERT_NE(purge, nullptr);
  // The second click finds no unused story left and must change nothing.
  for (const Names& expected : {Names{"Also Used", "Used"}, Names{"Also Used", "Used"}}) {
    purge->click();
    runQueuedCalls();
    Names left;
    for (const auto& story : m_model.getConcreteModelObjects<model::BuildingStory>()) {
      left.push_back(story.nameString());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, expected);
    // The grid has to follow the model, so the purged stories must disappear from its rows too.
    EXPECT_EQ(shownNames(*view), expected);
  }
  EXPECT_EQ(m_model.getConcreteModelObjects<model::Space>().size(), 4u);
}

TEST_F(StoriesGrid, cellsTakeDropsOfTheirOwnKindOnlyAndTheGridsZoneTakesNone) {
  model::BuildingStory story = addStory("Ground");
  const model::DefaultConstructionSet constructions(m_model);
  const model::DefaultScheduleSet schedules(m_model);
  auto view = show<FacilityStoriesGridView>();
  auto* constructionZone = cellEditor<VTDropZone2>(*view, 1, "Default Construction Set Name");
  auto* scheduleZone = cellEditor<VTDropZone2>(*view, 1, "Default Schedule Set Name");
  ASSERT_TRUE(constructionZone && scheduleZone);

  // Each zone is offered the other's kind, and the schedule zone also a story, which fits neither
  // column. The properties have to be empty still before the matching drops are tried.
  test::dragAndDrop(constructionZone, idOf(schedules).toDragText());
  test::dragAndDrop(scheduleZone, idOf(constructions).toDragText());
  test::dragAndDrop(scheduleZone, idOf(story).toDragText());
  EXPECT_FALSE(story.defaultConstructionSet());
  EXPECT_FALSE(story.defaultScheduleSet());

  test::dragAndDrop(constructionZone, idOf(constructions).toDragText());
  test::dragAndDrop(scheduleZone, idOf(schedules).toDragText());
  EXPECT_EQ(story.defaultConstructionSet(), std::optional<model::DefaultConstructionSet>(constructions));
  EXPECT_EQ(story.defaultScheduleSet(), std::optional<model::DefaultScheduleSet>(schedules));

  const std::size_t objects = m_model.objects().size();
  // Hands the story to the grid's own zone, past the cells. It is a valid object of this model, so
  // an unchanged count shows that the grid made no copy or new row from it.
  view->gridController()->onItemDropped(idOf(story));
  runQueuedCalls();
  EXPECT_EQ(m_model.objects().size(), objects);
}

TEST_F(StoriesGrid, aRemovedStoryLeavesItsRowLockedAndTheGridWorking) {
  addStory("Keep", 1.0);
  model::BuildingStory gone = addStory("Gone", 2.0);
  auto view = show<FacilityStoriesGridView>();
  type(view->greaterThanFilter(), "0");
  // The story is removed behind the grid's back, not with its button, while its row is already
  // built and a filter is active.
  gone.remove();
  runQueuedCalls();
  // From here on, switching units and filtering must both pass over the row whose object has gone
  // without raising an assertion.
  const test::AssertionLog log;
  emit view->toggleUnitsClicked(true);
  type(view->lessThanFilter(), "10");
  runQueuedCalls();
  // The bounds are now 0 and 10 ft, about 3.05 m. Gone stood at 2 m and would have passed both, so
  // it is absent because it was removed and not because it was filtered out.
  EXPECT_EQ(shownNames(*view), Names{"Keep"});
  EXPECT_TRUE(log.expressions().empty());
  test::saveScreenshot(*view, QStringLiteral("facility_stories_removed_row"));
}

TEST_F(StoriesGrid, looksLikeAStoriesGrid) {
  const model::DefaultConstructionSet constructions(m_model);
  for (int i = 0; i < 4; ++i) {
    // The heights run 0, 3, 6 and 9, and the first and third stories get a construction set, so
    // the picture shows both filled and empty cells in that column. The test makes no checks of
    // its own beyond building the view.
    model::BuildingStory story = addStory("Story " + std::to_string(i + 1), 3.0 * i);
    story.setNominalFloortoFloorHeight(3.0);
    if (i % 2 == 0) {
      story.setDefaultConstructionSet(constructions);
    }
  }
  auto view = show<FacilityStoriesGridView>();
  test::saveScreenshot(*view, QStringLiteral("facility_stories_grid"));
}

}  // namespace

// A library set the cell refuses leaves nothing behind: none of the objects
// it brought along, and no modified mark on the document.
TEST_F(StoriesGrid, aRefusedLibraryDropLeavesTheModelAndTheDocumentAsTheyWere) {
  addStory("Ground");
  const model::DefaultConstructionSet set = librarySet();
  auto view = show<FacilityStoriesGridView>();
  auto* scheduleZone = cellEditor<VTDropZone2>(*view, 1, "Default Schedule Set Name");
  ASSERT_NE(scheduleZone, nullptr);
  // The mark is cleared after the setup and the opening of the view, so that whatever they did to
  // it does not count. A mark found at the end can then only come from the drop.
  m_document->markAsUnmodified();
  const std::size_t objects = m_model.objects().size();

  // A construction set is the wrong kind for the schedule set column. Anything of it left in the
  // model, even just the wall or its material, would raise the count taken above.
  test::dragAndDrop(scheduleZone, idOf(set).toDragText());
  runQueuedCalls();
  EXPECT_EQ(m_model.objects().size(), objects);
  EXPECT_FALSE(m_document->modified());
}

// Every drop of a library set is a copy of its own, with all it brings: two
// stories given the same library set hold two sets, each with its own wall
// and material, and each cell names its story's set.
TEST_F(StoriesGrid, aLibrarySetDroppedOnTwoStoriesGivesEachACopyOfItsOwn) {
  model::BuildingStory first = addStory("First");
  model::BuildingStory second = addStory("Second");
  const model::DefaultConstructionSet set = librarySet();
  auto view = show<FacilityStoriesGridView>();
  // Finds the zone anew on each call, so that no pointer to a cell from before a drop is used
  // after it.
  const auto zoneOf = [&](int row) { return cellEditor<VTDropZone2>(*view, row, "Default Construction Set Name"); };
  const auto count = [this](IddObjectType type) { return m_model.getObjectsByType(type).size(); };

  // Row 0 is the header, so rows 1 and 2 are First and Second. The queued calls run after each
  // drop, so the first is finished before the second begins.
  for (int row = 1; row <= 2; ++row) {
    auto* zone = zoneOf(row);
    ASSERT_NE(zone, nullptr);
    test::dragAndDrop(zone, idOf(set).toDragText());
    runQueuedCalls();
  }
  // Asserted because the comparisons below dereference both optionals.
  ASSERT_TRUE(first.defaultConstructionSet());
  ASSERT_TRUE(second.defaultConstructionSet());
  EXPECT_NE(*second.defaultConstructionSet(), *first.defaultConstructionSet());
  // Each of the two drops adds a set, a wall and a material of its own, so every count is 2. A
  // wall or material shared between the copies would leave its count at 1.
  EXPECT_EQ(count(model::DefaultConstructionSet::iddObjectType()), 2u);
  EXPECT_EQ(count(model::Construction::iddObjectType()), 2u);
  EXPECT_EQ(count(model::StandardOpaqueMaterial::iddObjectType()), 2u);
  // The first copy already has the library set's name, so the second gets a number after it. The
  // label in the second row must show that numbered name and not the one in the library.
  EXPECT_EQ(second.defaultConstructionSet()->nameString(), "Office Construction Set 1");
  ASSERT_NE(zoneOf(2), nullptr);
  EXPECT_EQ(zoneOf(2)->findChild<QLabel*>()->text().toStdString(), "Office Construction Set 1");
}
