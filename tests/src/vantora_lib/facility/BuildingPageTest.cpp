// The Facility tab's "Building" page: the form over the model's one building,
// its standards lists, its bound numbers and units, its three drop zones and
// what is left of it once detached.

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/BoundEditorLooks.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "src/vantora_lib/constructions/ConstructionsFixture.hpp"
#include "src/shared_gui_components/DropEvents.hpp"

#include <vantora_lib/facility/BuildingView.hpp>

#include <shared_gui_components/editors/VTIntegerEdit2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vantora;
using Names = std::vector<std::string>;

namespace {

// The tests drive the page the way a modeller or another tab would and then read the building
// itself. A test that wants the form filled calls building() before open(), since the page
// attaches to a building the model holds when the page is made.
class BuildingPage : public test::ConstructionsFixture
{
 protected:
  // Makes the building when the model has none, so calling it is never a mere look; the test of
  // the empty page asks for the optional one instead.
  model::Building building() { return m_model.getUniqueModelObject<model::Building>(); }

  std::unique_ptr<BuildingInspectorView> open(bool isIP = false) {
    auto view = std::make_unique<BuildingInspectorView>(isIP, m_model);
    // Size and show come first because editorUnder compares positions, which mean something only
    // once the form is laid out.
    view->resize(900, 700);
    view->show();
    test::runQueuedCalls();
    return view;
  }

  // The editor the label stands over.
  template <typename Edit>
  static Edit* editorUnder(const BuildingInspectorView& view, const QString& label) {
    // The label text must match exactly, with its colon and trailing space. A label that has no
    // editor of the asked kind below it is passed over, and the result is null when none fits.
    for (auto* candidate : view.findChildren<QLabel*>()) {
      if (candidate->text() != label) {
        continue;
      }
      for (auto* edit : view.findChildren<Edit*>()) {
        // Label and editor may sit in different parents, so both corners are put into the view's
        // coordinates before they are compared.
        const QPoint below = edit->mapTo(&view, QPoint(0, 0));
        const QPoint at = candidate->mapTo(&view, QPoint(0, 0));
        // Same left edge, and less than 40 pixels further down: a label at 100 takes an editor at
        // 120 but not one at 150.
        if (below.x() == at.x() && below.y() > at.y() && below.y() - at.y() < 40) {
          return edit;
        }
      }
    }
    return nullptr;
  }

  static void type(QWidget* editor, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line == nullptr) {
      line = editor->findChild<QLineEdit*>();
    }
    ASSERT_NE(line, nullptr);
    line->setFocus();
    // With everything selected, the first key replaces the old value instead of adding to it;
    // Return then ends the edit.
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
  }

  static Names entries(const QComboBox& box) {
    Names names;
    for (int i = 0; i < box.count(); ++i) {
      names.push_back(box.itemText(i).toStdString());
    }
    return names;
  }
};

TEST_F(BuildingPage, aModelWithoutBuildingShowsTheEmptyPageAndOtherObjectsChangeNothing) {
  // The fixture's model may already hold a building, and the page would attach to it.
  if (auto existing = m_model.getOptionalUniqueModelObject<model::Building>()) {
    existing->remove();
  }
  auto view = open();
  EXPECT_FALSE(view->isAttached());
  // Index 0 is the empty page and index 1 the form, here and in the tests below.
  EXPECT_EQ(view->stackedWidget()->currentIndex(), 0);
  EXPECT_EQ(view->standardsTemplateList()->count(), 0);

  model::SpaceType office(m_model);
  view->selectModelObject(office);
  EXPECT_FALSE(view->isAttached());

  building().setName("Tower");
  view->selectModelObject(building());
  EXPECT_TRUE(view->isAttached());
  EXPECT_EQ(view->stackedWidget()->currentIndex(), 1);
  view->selectModelObject(office);
  EXPECT_TRUE(view->isAttached()) << "another kind of object detached the building";
  // This takes the first VTLineEdit2 found in the page and expects it to be the name editor, so
  // one put in front of it would change what is checked.
  EXPECT_EQ(test::shownText(*view->findChild<VTLineEdit2*>()), "Tower");
}

TEST_F(BuildingPage, theTemplateListShowsTheStoredTagAndTypingWritesWithoutRebuilding) {
  auto b = building();
  {
    auto view = open();
    QComboBox* list = view->standardsTemplateList();
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->itemText(0), QString());
    EXPECT_GT(list->count(), 1);
  }
  // The inner block has closed the first page by now, so the second one builds its list from the
  // stored tag. The tag takes index 1, right after the blank entry.
  ASSERT_TRUE(b.setStandardsTemplate("Custom Code"));
  auto view = open();
  QComboBox* list = view->standardsTemplateList();
  EXPECT_EQ(list->currentText(), "Custom Code");
  EXPECT_EQ(list->currentIndex(), 1);
  const Names before = entries(*list);

  // An editable box reports every keystroke as a new current text as well.
  QSignalSpy current(list, &QComboBox::currentTextChanged);
  list->lineEdit()->setFocus();
  list->lineEdit()->selectAll();
  // The selected text goes with the first key, so the box reports A, AB and ABC: three changes,
  // and the last is stored without Return.
  QTest::keyClicks(list->lineEdit(), "ABC");
  EXPECT_EQ(current.count(), 3);
  EXPECT_EQ(b.standardsTemplate(), std::optional<std::string>("ABC"));
  EXPECT_EQ(list->lineEdit()->text(), "ABC");
  EXPECT_EQ(list->lineEdit()->cursorPosition(), 3);
  EXPECT_EQ(entries(*list), before) << "the list was rebuilt under the cursor";

  // Emptied text unsets the tag rather than storing a blank one.
  list->lineEdit()->clear();
  EXPECT_FALSE(b.standardsTemplate());
}

TEST_F(BuildingPage, choosingAnEntryRebuildsTheListsItDrives) {
  auto b = building();
  auto view = open();
  QComboBox* templates = view->standardsTemplateList();
  QComboBox* types = view->standardsBuildingTypeList();
  ASSERT_GT(templates->count(), 2);
  const QString chosen = templates->itemText(2);
  // Setting the index from code does not emit textActivated, which Qt keeps for the user's choice,
  // so the test sends it itself. The entry chosen at index 2 then moves to index 1, behind the
  // blank one.
  templates->setCurrentIndex(2);
  emit templates->textActivated(chosen);
  EXPECT_EQ(b.standardsTemplate(), std::optional<std::string>(chosen.toStdString()));
  // The chosen template now leads its list, and the types are the template's.
  EXPECT_EQ(templates->currentIndex(), 1);
  EXPECT_EQ(templates->currentText(), chosen);
  Names expected{""};
  // Read after the template was stored, since the suggestions depend on it.
  for (const auto& type : b.suggestedStandardsBuildingTypes()) {
    expected.push_back(type);
  }
  EXPECT_EQ(entries(*types), expected);

  // A type of one's own, chosen with Enter, leads the rebuilt type list.
  types->setEditText("Hangar");
  emit types->textActivated("Hangar");
  EXPECT_EQ(b.standardsBuildingType(), std::optional<std::string>("Hangar"));
  EXPECT_EQ(types->currentIndex(), 1);
  EXPECT_EQ(types->currentText(), "Hangar");
  // Choosing a type rebuilds the type list but has to leave the template as it was.
  EXPECT_EQ(b.standardsTemplate(), std::optional<std::string>(chosen.toStdString()));
}

TEST_F(BuildingPage, countsAndHeightsRefuseNegativesAndHeightsFollowTheUnits) {
  auto b = building();
  ASSERT_TRUE(b.setNominalFloortoCeilingHeight(3.0));
  auto view = open();
  struct Case
  {
    const char* label;
    const char* typed;
    std::function<std::string()> stored;
  };
  // An unset count or height reads as none, so a refused entry can be told from a stored zero.
  const auto show = [](auto value) { return value ? std::to_string(*value) : std::string("none"); };
  const std::vector<Case> cases = {
    {"Standards Number of Stories: ", "-2", [&] { return show(b.standardsNumberOfStories()); }},
    {"Standards Number of Living Units: ", "-1", [&] { return show(b.standardsNumberOfLivingUnits()); }},
    {"Standards Number of Above Ground Stories: ", "4", [&] { return show(b.standardsNumberOfAboveGroundStories()); }},
    {"Nominal Floor to Floor Height: ", "-3", [&] { return show(b.nominalFloortoFloorHeight()); }},
    {"North Axis: ", "-30", [&] { return std::to_string(b.northAxis()); }},
  };
  // A negative count or height never reaches the building.
  const Names expected = {"none", "none", "4", "none", std::to_string(-30.0)};
  // cases and expected are matched by index, so a new row needs its result at the same place in
  // the other list.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].label);
    // Both kinds of editor occur among the rows, so the integer one is tried first and the
    // quantity one after it.
    QWidget* edit = editorUnder<VTIntegerEdit2>(*view, cases[i].label);
    if (edit == nullptr) {
      edit = editorUnder<VTQuantityEdit2>(*view, cases[i].label);
    }
    ASSERT_NE(edit, nullptr);
    type(edit, cases[i].typed);
    EXPECT_EQ(cases[i].stored(), expected[i]);
  }
  // Nor does the SDK take one.
  EXPECT_FALSE(b.setStandardsNumberOfStories(-1));
  EXPECT_FALSE(b.setStandardsNumberOfLivingUnits(-1));
  EXPECT_FALSE(b.setNominalFloortoFloorHeight(-3));
  EXPECT_FALSE(b.standardsNumberOfStories());

  auto* ceiling = editorUnder<VTQuantityEdit2>(*view, "Nominal Floor to Ceiling Height: ");
  auto* north = editorUnder<VTQuantityEdit2>(*view, "North Axis: ");
  ASSERT_NE(ceiling, nullptr);
  ASSERT_NE(north, nullptr);
  EXPECT_EQ(test::shownUnits(*ceiling), "m");
  emit view->toggleUnitsClicked(true);
  EXPECT_TRUE(view->isIP());
  EXPECT_EQ(test::shownUnits(*ceiling), "ft");
  // 3.0 m divided by 0.3048 is 9.8425 ft; comparing four characters leaves the number of further
  // decimals open.
  EXPECT_EQ(test::shownText(*ceiling).substr(0, 4), "9.84");
  EXPECT_EQ(test::shownUnits(*north), "deg");
  EXPECT_DOUBLE_EQ(QString::fromStdString(test::shownText(*north)).toDouble(), -30.0);
}

TEST_F(BuildingPage, theZonesSetResetAndFollowTheirReferenceOnly) {
  auto b = building();
  model::SpaceType office(m_model);
  office.setName("Office");
  model::DefaultConstructionSet constructions(m_model);
  constructions.setName("Set A");
  model::DefaultScheduleSet schedules(m_model);
  schedules.setName("Hours");
  model::SpaceType librarySpaceType(m_library);
  librarySpaceType.setName("Library Office");
  auto view = open();
  auto zones = view->dropZones();
  for (VTDropZone* zone : zones) {
    EXPECT_TRUE(shown(*zone).empty());
  }
  // The zones come in a fixed order, space type, construction set, schedule set, and the class
  // names checked below pin it.
  auto& spaceType = *zones[0]->vectorController();
  auto& constructionSet = *zones[1]->vectorController();
  auto& scheduleSet = *zones[2]->vectorController();
  EXPECT_STREQ(spaceType.metaObject()->className(), "vantora::BuildingSpaceTypeVectorController");
  EXPECT_STREQ(constructionSet.metaObject()->className(), "vantora::BuildingDefaultConstructionSetVectorController");
  EXPECT_STREQ(scheduleSet.metaObject()->className(), "vantora::BuildingDefaultScheduleSetVectorController");

  // Objects of the wrong kind change nothing.
  // As the modeller does it: a drag of the object's id onto the zone.
  test::dragAndDrop(zones[0]->findChild<VTItemDropZone*>(), idOf(constructions).toDragText());
  constructionSet.onDrop(idOf(schedules));
  scheduleSet.onDrop(idOf(office));
  EXPECT_FALSE(b.spaceType());
  EXPECT_FALSE(b.defaultConstructionSet());
  EXPECT_FALSE(b.defaultScheduleSet());

  test::dragAndDrop(zones[0]->findChild<VTItemDropZone*>(), idOf(office).toDragText());
  constructionSet.onDrop(idOf(constructions));
  scheduleSet.onDrop(idOf(schedules));
  EXPECT_EQ(shown(*zones[0]), Names{"Office"});
  EXPECT_EQ(shown(*zones[1]), Names{"Set A"});
  EXPECT_EQ(shown(*zones[2]), Names{"Hours"});
  // A drop from the same model sets the object itself, so there is still one space type; the
  // library drop below must instead give an object with another handle.
  EXPECT_EQ(m_model.getConcreteModelObjects<model::SpaceType>().size(), 1u) << "a model object was copied";

  // From the library: a copy in the model is set.
  spaceType.onDrop(idOf(librarySpaceType));
  ASSERT_TRUE(b.spaceType());
  EXPECT_NE(b.spaceType()->handle(), librarySpaceType.handle());
  EXPECT_EQ(shown(*zones[0]), Names{b.spaceType()->nameString()});

  // Another field of the building reports nothing again.
  QSignalSpy reports(&spaceType, &VTVectorController::itemIds);
  // The controller has to tell which field changed: the new axis gives no report, the new space
  // type exactly one.
  b.setNorthAxis(15);
  EXPECT_EQ(reports.count(), 0);
  // A change made elsewhere shows, and a remove click resets.
  b.setSpaceType(office);
  EXPECT_EQ(reports.count(), 1);
  EXPECT_EQ(shown(*zones[0]), Names{"Office"});
  for (VTDropZone* zone : zones) {
    // No item is passed, so the reset must work from the building's reference alone.
    zone->vectorController()->onRemoveItem(nullptr);
    EXPECT_TRUE(shown(*zone).empty());
  }
  EXPECT_FALSE(b.spaceType());
  EXPECT_FALSE(b.defaultConstructionSet());
  EXPECT_FALSE(b.defaultScheduleSet());
}

TEST_F(BuildingPage, aClickOnAZoneItemIsPassedOn) {
  auto b = building();
  model::SpaceType office(m_model);
  ASSERT_TRUE(b.setSpaceType(office));
  auto view = open();
  VTDropZone* zone = view->dropZones()[0];
  ASSERT_EQ(zone->items().size(), 1u);
  QSignalSpy clicked(view.get(), &ModelObjectInspectorView::dropZoneItemClicked);
  emit zone->itemClicked(zone->items().front());
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.front().front().value<VTItem*>(), zone->items().front());
}

TEST_F(BuildingPage, onceDetachedNothingWritesToTheFormerBuilding) {
  auto b = building();
  b.setName("Kept");
  model::SpaceType office(m_model);
  ASSERT_TRUE(b.setSpaceType(office));
  auto view = open();
  view->clearSelection();
  EXPECT_FALSE(view->isAttached());
  EXPECT_EQ(view->stackedWidget()->currentIndex(), 0);
  EXPECT_EQ(view->standardsTemplateList()->count(), 0);
  EXPECT_EQ(view->standardsBuildingTypeList()->count(), 0);
  EXPECT_TRUE(shown(*view->dropZones()[0]).empty());
  // New text and a hand-sent choice are two ways this list writes while attached; neither may
  // reach the building now.
  view->standardsTemplateList()->setEditText("Written");
  emit view->standardsTemplateList()->textActivated("Written");
  EXPECT_FALSE(b.standardsTemplate());
  EXPECT_EQ(b.nameString(), "Kept");
  // The zone is empty, yet the reference stays: detaching clears what is shown and not what is
  // stored.
  EXPECT_TRUE(b.spaceType());
}

TEST_F(BuildingPage, looksRight) {
  auto b = building();
  b.setName("Main Building");
  model::SpaceType office(m_model);
  office.setName("Office");
  b.setSpaceType(office);
  b.setNominalFloortoFloorHeight(3.5);
  b.setStandardsNumberOfStories(3);
  auto view = open();
  view->stackedWidget()->setCurrentIndex(1);
  test::saveScreenshot(*view, QStringLiteral("facility_building"));
  // Beyond taking the picture, the test checks only that the page is still attached.
  EXPECT_TRUE(view->isAttached());
}

}  // namespace
