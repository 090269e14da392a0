/*
 * Drives a sub-tab controller through the real widgets of its view and compares the operations it
 * was asked for, recorded as strings in `calls`, with an expected list. The fixture fills a
 * document with two space types and a thermal zone, then puts a selector, an inspector, a view and
 * the controller together. A test first builds either an object list or a type list, and only then
 * clicks buttons, drops items or emits signals. Selection comes from the list unless the inspector
 * says that it supports several objects, in which case the inspector's own selection counts.
 */
#include "src/shared_gui_components/BoundEditorSupport.hpp"
#include "src/shared_gui_components/DropEvents.hpp"
#include "src/shared_gui_components/ListTestSupport.hpp"
#include "src/shared_gui_components/SubTabTestSupport.hpp"

#include <shared_gui_components/lists/ModelObjectListView.hpp>
#include <shared_gui_components/lists/ModelObjectTypeListView.hpp>
#include <shared_gui_components/tabs/ModelSubTabView.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>
#include <shared_gui_components/items/VTItemType.hpp>

#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace vantora;
using test::Calls;

namespace {

// The list and inspector pointers are null until one of the build functions has run, and serve
// only to reach into the view. The controller is declared last, so it is destroyed before the
// model objects.
class ModelSubTabTest : public test::WithModelDocument
{
 protected:
  void SetUp() override {
    test::WithModelDocument::SetUp();
    office.setName("Office");
    lobby.setName("Lobby");
    zone.setName("Zone 1");
  }

  void build(VTItemSelector* selector) {
    inspector = new test::MultiSelectInspector(model, true);
    auto* view = new ModelSubTabView(selector, inspector, false);
    controller = std::make_unique<test::RecordingModelSubTabController>(view, model);
    // Selection signals that are still pending must arrive before the list of calls is cleared, or
    // they could add entries in the middle of a test.
    test::settle();
    controller->calls.clear();
  }

  void buildObjectList() {
    objectList = new ModelObjectListView(IddObjectType::VT_SpaceType, model, false, false);
    build(objectList);
  }

  void buildTypeList() {
    typeList = new ModelObjectTypeListView(
      {{IddObjectType::VT_SpaceType, "Space Types"}, {IddObjectType::VT_ThermalZone, "Thermal Zones"}}, model, false,
      VTItemType::CollapsibleListHeader, false);
    build(typeList);
  }

  // Qt ignores mouse clicks on a disabled button. Enabling it first tests what the controller does
  // with the click, whatever state the view had given the button.
  void click(QPushButton* button) {
    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Needs a controller, so call it only after buildObjectList() or buildTypeList().
  VTItemSelectorButtons* buttons() const { return controller->subTabView()->itemSelectorButtons(); }

  model::SpaceType office{model};
  model::SpaceType lobby{model};
  model::ThermalZone zone{model};
  ModelObjectListView* objectList = nullptr;
  ModelObjectTypeListView* typeList = nullptr;
  test::MultiSelectInspector* inspector = nullptr;
  std::unique_ptr<test::RecordingModelSubTabController> controller;
};

}  // namespace

TEST_F(ModelSubTabTest, buttonsOnAnObjectListActOnItsTypeAndItsSelectedObject) {
  buildObjectList();
  ASSERT_EQ(toString(objectList->selectedItem()->text()), "Lobby");
  EXPECT_EQ(*inspector->modelObject(), lobby);
  click(buttons()->addButton());
  click(buttons()->copyButton());
  click(buttons()->removeButton());
  click(buttons()->purgeButton());
  // The list shows Lobby at index 0 and Office at index 1, so this replaces the entry that is not
  // selected. The replacement must act on the item passed with the signal.
  emit objectList->itemReplacementDropped(objectList->items()[1], VTItemId("new", "s", false, ""));
  EXPECT_EQ(controller->calls, (Calls{"add VT:SpaceType", "copy Lobby", "remove Lobby", "purge VT:SpaceType",
                                      "replace Office by new"}));
}

TEST_F(ModelSubTabTest, buttonsOnATypeListActOnTheSelectedSectionsType) {
  buildTypeList();
  // The first section is the selected one after the sections report.
  ASSERT_EQ(typeList->currentIddObjectType(), IddObjectType(IddObjectType::VT_SpaceType));
  click(buttons()->addButton());
  click(buttons()->copyButton());
  click(buttons()->purgeButton());
  const auto sections = typeList->collapsibleItems();
  ASSERT_EQ(sections.size(), 2u);
  // Clicking the second header moves the selection to the thermal zones. The same three buttons
  // must then follow the new type and its selected object, Zone 1 instead of Lobby.
  QTest::mouseClick(sections[1]->header(), Qt::LeftButton);
  test::settle();
  ASSERT_EQ(typeList->currentIddObjectType(), IddObjectType(IddObjectType::VT_ThermalZone));
  click(buttons()->addButton());
  click(buttons()->copyButton());
  click(buttons()->purgeButton());
  EXPECT_EQ(controller->calls, (Calls{"add VT:SpaceType", "copy Lobby", "purge VT:SpaceType", "add VT:ThermalZone",
                                      "copy Zone 1", "purge VT:ThermalZone"}));
}

TEST_F(ModelSubTabTest, aMultipleSelectionInspectorDecidesWhatAddCopyAndRemoveActOn) {
  buildObjectList();
  // Switched on after the view was built, so the controller has to ask the inspector at each click
  // and not remember an earlier answer.
  inspector->multiple = true;
  // Nothing selected in the inspector: add by type, copy and remove nothing.
  click(buttons()->addButton());
  click(buttons()->copyButton());
  click(buttons()->removeButton());
  EXPECT_EQ(controller->calls, Calls{"add VT:SpaceType"});

  controller->calls.clear();
  model::SpaceType third(model);
  third.setName("Third");
  // Lobby alone is selected in the list, yet all three objects must be acted on, because the
  // inspector's selection takes precedence.
  inspector->selected = {office, lobby, third};
  click(buttons()->addButton());
  click(buttons()->copyButton());
  // The passed item is ignored.
  objectList->items()[0]->onRemoveClicked();
  Calls expected;
  // The verb is the outer loop, as each click handles the whole selection before the next click
  // comes. That gives nine entries: "add after Office", "add after Lobby", "add after Third",
  // "copy Office" and so on.
  for (const char* verb : {"add after ", "copy ", "remove "}) {
    for (const auto& object : inspector->selected) {
      expected.push_back(verb + object.nameString());
    }
  }
  EXPECT_EQ(controller->calls, expected);
}

TEST_F(ModelSubTabTest, removedObjectsAndForeignItemsAreSkipped) {
  buildObjectList();
  // The failed assertion is captured as a log message, so the test can go on after it and check
  // its text.
  test::LogCapture log("BOOST_ASSERT");
  objectList->clearSelection();
  click(buttons()->removeButton());
  EXPECT_TRUE(log.contains(Fatal, "modelObjectItem"));

  // Entries whose objects are gone: copy, remove and replace skip them.
  objectList->selectItem(objectList->items()[0]);
  // This is Lobby's entry. Nothing calls settle() between removing the object and using the entry,
  // so a queued update of the list cannot take the item away first.
  VTItem* entry = objectList->items()[0];
  lobby.remove();
  click(buttons()->copyButton());
  entry->onRemoveClicked();
  emit objectList->itemReplacementDropped(entry, VTItemId("new", "s", false, ""));
  emit objectList->itemReplacementDropped(nullptr, VTItemId("new", "s", false, ""));
  // gtest evaluates the streamed text only when the check fails, so front() is not called on an
  // empty list. The check also covers the remove click made without a selection.
  EXPECT_TRUE(controller->calls.empty()) << controller->calls.front();

  inspector->multiple = true;
  inspector->selected = {office};
  // The object goes after it was put into the selection, so the inspector now hands out an object
  // that is no longer in the model.
  office.remove();
  click(buttons()->copyButton());
  EXPECT_TRUE(controller->calls.empty());
}

// Qt does not support exceptions that leave a slot, so the failure has to end there as a log
// entry. The second click shows that the controller still works; the throwing call leaves no entry
// in `calls`.
TEST_F(ModelSubTabTest, aThrowingOperationStopsAtTheSlotWithItsFailureLogged) {
  buildObjectList();
  controller->throwOnAdd = true;
  test::LogCapture log("vantora.SubTabController");
  click(buttons()->addButton());
  EXPECT_TRUE(log.contains(Error, "cannot make VT:SpaceType"));
  controller->throwOnAdd = false;
  click(buttons()->addButton());
  EXPECT_EQ(controller->calls, Calls{"add VT:SpaceType"});
}

TEST_F(ModelSubTabTest, aDropResolvesThroughTheDocumentAndAnUnknownIdChangesNothing) {
  buildObjectList();
  auto* zoneBox = buttons()->dropZone()->findChild<VTItemDropZone*>();
  test::dragAndDrop(zoneBox, itemIdFromModelObject(office, false).toDragText());
  // This id resolves to nothing, so the list of calls keeps the single entry of the drop before
  // it.
  test::dragAndDrop(zoneBox, VTItemId("nothing", "nowhere", false, "").toDragText());
  EXPECT_EQ(controller->calls, Calls{"drop Office"});
  EXPECT_FALSE(controller->fromComponentLibrary(itemIdFromModelObject(office, false)));
  EXPECT_EQ(controller->model(), model);
}

TEST_F(ModelSubTabTest, aDropZoneClickInTheInspectorSaysWhetherTheItemIsReadOnly) {
  buildObjectList();
  QSignalSpy selected(controller.get(), &ModelSubTabController::dropZoneItemSelected);
  QSignalSpy clicked(controller.get(), &ModelSubTabController::dropZoneItemClicked);
  ModelObjectItem defaulted(office, true, VTItemType::ListItem);
  ModelObjectItem own(lobby, false, VTItemType::ListItem);

  // The item's default flag becomes the read-only argument: true for `defaulted`, false for `own`.
  // A null item is passed on as well and counts as not read-only.
  emit inspector->dropZoneItemClicked(&defaulted);
  emit inspector->dropZoneItemClicked(&own);
  emit inspector->dropZoneItemClicked(nullptr);
  ASSERT_EQ(selected.count(), 3);
  EXPECT_EQ(selected.at(0).at(0).value<VTItem*>(), &defaulted);
  EXPECT_TRUE(selected.at(0).at(1).toBool());
  EXPECT_FALSE(selected.at(1).at(1).toBool());
  EXPECT_EQ(selected.at(2).at(0).value<VTItem*>(), nullptr);
  EXPECT_FALSE(selected.at(2).at(1).toBool());
  EXPECT_EQ(clicked.count(), 3);

  // Without a document nothing is selected, but the click still travels on.
  test::TestApplication::instance()->resolver.reset();
  // The selection stays at 3 signals while the plain click rises to 4, so the two signals do not
  // depend on each other.
  emit inspector->dropZoneItemClicked(&own);
  EXPECT_EQ(selected.count(), 3);
  EXPECT_EQ(clicked.count(), 4);
}

TEST_F(ModelSubTabTest, relaysTheViewsModelObjectSelection) {
  buildObjectList();
  std::vector<std::pair<model::OptionalModelObject, bool>> relayed;
  // The signal passes the optional object by reference. Storing a copy keeps the value for the
  // checks after the signal has returned.
  QObject::connect(controller.get(), &ModelSubTabController::modelObjectSelected,
                   [&](model::OptionalModelObject& object, bool readOnly) { relayed.emplace_back(object, readOnly); });
  // The cast holds because build() gave the controller a ModelSubTabView.
  auto* view = static_cast<ModelSubTabView*>(controller->subTabView());
  model::OptionalModelObject object = office;
  emit view->modelObjectSelected(object, true);
  ASSERT_EQ(relayed.size(), 1u);
  EXPECT_TRUE(relayed[0].first == object);
  EXPECT_TRUE(relayed[0].second);
  EXPECT_EQ(view->modelObjectInspectorView(), inspector);
}
