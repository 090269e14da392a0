// The right column: its three pages and who owns what they show, the
// configure slots of every tab, inspecting objects and list items, the
// remove button, the loop-item registry, and how the document drives it.

#include "RightColumnSupport.hpp"
#include "src/vantora_lib/document/SubTabController.hpp"
#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/shared_gui_components/ComponentFolder.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <model_editor/Conversions.hpp>
#include <model_editor/FieldsGadget.hpp>
#include <shared_gui_components/tabs/HorizontalTabWidget.hpp>
#include <shared_gui_components/tabs/LibraryTabWidget.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/lists/ModelObjectListView.hpp>
#include <shared_gui_components/lists/VTItemList.hpp>
#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>
#include <shared_gui_components/library/LocalLibraryController.hpp>
#include <shared_gui_components/library/LocalLibraryView.hpp>
#include <shared_gui_components/measures/EditController.hpp>
#include <shared_gui_components/measures/EditViews.hpp>
#include <shared_gui_components/measures/WorkflowController.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/objectpane/BaseObjectPaneView.hpp>
#include <vantora_lib/objectpane/GenericPaneView.hpp>
#include <vantora_lib/objectpane/ObjectPaneController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantora;
using test::runQueuedCalls;

namespace {

// Opens a document on an empty model for each test and keeps a pointer to its right column. The
// document owns the column, so the pointer goes stale when the document gets another model and
// must then be fetched again.
class MainRightColumnTest : public test::DocumentFixture
{
 protected:
  void SetUp() override {
    // The base fixture comes first, because opening a document relies on what it sets up.
    DocumentFixture::SetUp();
    document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "column.vtm"));
    column = &test::mainRightColumn(*document);
  }

  void TearDown() override {
    // Undone in reverse: the pointer is dropped, then the document is released, and only then does
    // the base fixture go.
    column = nullptr;
    document.reset();
    DocumentFixture::TearDown();
  }

  HorizontalTabWidget& tabs() const { return *column->mainRightColumnView(); }
  InspectorView* inspector() const { return column->inspectorController()->inspectorView(); }
  // Looked up afresh on each call, because the inspector replaces its current view with every
  // object it inspects and the button goes with the old view.
  QPushButton* removeButton() const { return inspector()->currentView()->libraryTabWidget()->removeButton(); }

  // The items of the page's section of `type`, once the list has asked for them.
  static std::vector<VTItem*> sectionItems(QStackedWidget* page, IddObjectType type) {
    // The list requests its items in queued calls, so without this the section could still be
    // empty.
    runQueuedCalls();
    auto* list = qobject_cast<ModelObjectTypeListView*>(page->currentWidget());
    // An empty result has several meanings here: no page, a page that is not a type list, a type
    // without a section, or a section without items. Tests that expect items should therefore
    // check the size or the texts.
    if (list == nullptr) {
      return {};
    }
    for (VTCollapsibleItem* section : list->collapsibleItems()) {
      if (qobject_cast<ModelObjectTypeItem*>(section)->iddObjectType() == type) {
        return qobject_cast<VTItemList*>(section->itemList())->items();
      }
    }
    return {};
  }

  // The texts of the entries that are model objects, not cached components.
  static std::vector<QString> modelTexts(const std::vector<VTItem*>& items) {
    std::vector<QString> texts;
    for (VTItem* item : items) {
      // The source id separates the two kinds: entries from the local component cache carry
      // qmxSourceId.
      if (item->itemId().sourceId() != qmxSourceId) {
        texts.push_back(item->text());
      }
    }
    return texts;
  }

  std::shared_ptr<VTDocument> document;
  MainRightColumnController* column = nullptr;
};

// An entry with any id at all.
class IdItem : public VTItem
{
 public:
  explicit IdItem(const VTItemId& itemId) : VTItem(itemId, VTItemType::ListItem) {}
  // Identity, not equal ids, so two items made for the same object stay distinct.
  bool equal(const VTItem* other) const override { return other == this; }
};

struct ConfigureCase
{
  int tab;
  int subTab;
};

}  // namespace

TEST_F(MainRightColumnTest, startsWithThreeEmptyPagesAndMyModelCurrent) {
  ASSERT_EQ(tabs().tabButtons().size(), 3U);
  EXPECT_EQ(tabs().tabButtons()[0]->text(), "My Model");
  EXPECT_EQ(tabs().tabButtons()[1]->text(), "Library");
  EXPECT_EQ(tabs().tabButtons()[2]->text(), "Edit");
  EXPECT_EQ(tabs().currentIndex(), 0);
  // An empty stack, not one holding a blank widget: the tests below use a count of 0 to mean that
  // a page shows nothing.
  EXPECT_EQ(column->editView()->count(), 0);
  EXPECT_FALSE(column->isMyModelTabHidden());
  EXPECT_EQ(column->myModelView()->styleSheet(), "QStackedWidget { border-top: 1px solid black; }");
  // The window shows the column of the installed model.
  EXPECT_TRUE(document->mainWindow()->isAncestorOf(column->mainRightColumnView()));
}

TEST_F(MainRightColumnTest, noConfigureSlotSwitchesTheCurrentPage) {
  const std::vector<ConfigureCase> cases = {
    {SITE, 0},      {SITE, 2},        {SCHEDULES, 0},     {SCHEDULES, 1},   {SCHEDULES, 4},
    {CONSTRUCTIONS, 2}, {LOADS, 0},   {SPACE_TYPES, 0},   {GEOMETRY, 1},    {GEOMETRY, 3},
    {FACILITY, 0},  {SPACES, 0},      {THERMAL_ZONES, 0}, {HVAC_SYSTEMS, 0}, {OUTPUT_VARIABLES, 0},
    {SIMULATION_SETTINGS, 0}, {MEASURES, 0}, {RUN_SIMULATION, 0}, {RESULTS_SUMMARY, 0}};
  for (const int page : {2, 1, 0}) {
    for (const ConfigureCase& configure : cases) {
      // Set again for each case, so that one slot switching pages cannot hide behind, or spoil,
      // the next case.
      tabs().setCurrentId(page);
      test::configureFor(*column, configure.tab, configure.subTab);
      EXPECT_EQ(tabs().currentIndex(), page) << configure.tab << " " << configure.subTab;
    }
  }
}

TEST_F(MainRightColumnTest, materialsShowAnEmptyListWhileSchedulesShowNoWidget) {
  test::configureFor(*column, CONSTRUCTIONS, 2);
  auto* list = qobject_cast<ModelObjectTypeListView*>(column->myModelView()->currentWidget());
  ASSERT_NE(list, nullptr);
  // Two kinds of nothing are told apart: for materials the page holds a list without sections,
  // while for schedules further down it holds no widget at all.
  EXPECT_TRUE(list->collapsibleItems().empty());
  EXPECT_EQ(column->myModelView()->count(), 1);

  test::configureFor(*column, SCHEDULES, 1);
  EXPECT_EQ(column->myModelView()->count(), 0);
  EXPECT_EQ(column->libraryView()->count(), 1);
}

TEST_F(MainRightColumnTest, anUnknownSubTabEmptiesThePagesAndLeavesTheColumnAsItWas) {
  const std::vector<ConfigureCase> cases = {{SCHEDULES, 2}, {CONSTRUCTIONS, 3}, {CONSTRUCTIONS, -1}, {GEOMETRY, 2}};
  for (const bool open : {true, false}) {
    for (const ConfigureCase& configure : cases) {
      // Fills My Model and Library first, and the next line fills Edit, so that the emptying can
      // be seen on all three pages.
      test::configureFor(*column, LOADS, 0);
      column->setEditView(new QLabel("edit"));
      // Comes after the LOADS call, because configuring that tab opens the column itself and would
      // overwrite the state under test.
      open ? document->openSidebar() : document->closeSidebar();
      test::configureFor(*column, configure.tab, configure.subTab);
      EXPECT_EQ(column->myModelView()->count(), 0) << configure.tab;
      EXPECT_EQ(column->libraryView()->count(), 0) << configure.tab;
      EXPECT_EQ(column->editView()->count(), 0) << configure.tab;
      EXPECT_EQ(test::columnIsOpen(*document), open) << configure.tab;
    }
  }
}

TEST_F(MainRightColumnTest, eachTabOpensOrClosesTheColumn) {
  // (tab, sub-tab, open afterwards); each case starts from the other state.
  const std::vector<std::tuple<int, int, bool>> cases = {
    {SITE, 0, false},          {SITE, 1, true},           {SITE, 2, true},
    {GEOMETRY, 0, false},      {GEOMETRY, 1, false},      {LOADS, 0, true},
    {OUTPUT_VARIABLES, 0, false}, {SIMULATION_SETTINGS, 3, false}, {RUN_SIMULATION, 0, false},
    {RESULTS_SUMMARY, 0, false}, {MEASURES, 0, true},     {HVAC_SYSTEMS, 0, true}};
  for (const auto& [tab, subTab, open] : cases) {
    // Starts from the opposite state, so a slot that leaves the column alone fails the check.
    open ? document->closeSidebar() : document->openSidebar();
    test::configureFor(*column, tab, subTab);
    EXPECT_EQ(test::columnIsOpen(*document), open) << tab << " " << subTab;
  }
}

TEST_F(MainRightColumnTest, aSpaceTypesSubTabOtherThanTheFirstIsReportedAndListedAllTheSame) {
  // Has to exist before the call, since it records the assertions that fail during its lifetime.
  // The list of 22 sections shows that the slot goes on after the failed assertion.
  const test::AssertionLog assertions;
  test::configureFor(*column, SPACE_TYPES, 3);
  EXPECT_EQ(assertions.expressions(), std::vector<std::string>{"subTabID == 0"});
  EXPECT_EQ(test::sectionsOf(column->libraryView()->currentWidget()).size(), 22U);
}

TEST_F(MainRightColumnTest, switchingSubTabsReplacesBothLists) {
  test::configureFor(*column, CONSTRUCTIONS, 0);
  const QPointer<QWidget> oldMyModel = column->myModelView()->currentWidget();
  const QPointer<QWidget> oldLibrary = column->libraryView()->currentWidget();
  tabs().setCurrentId(1);
  test::configureFor(*column, CONSTRUCTIONS, 1);
  // Both old lists are already gone when the call returns; no turn of the event loop is needed.
  EXPECT_FALSE(oldMyModel);
  EXPECT_FALSE(oldLibrary);
  EXPECT_EQ(test::sectionsOf(column->myModelView()->currentWidget()).front().second, "Materials");
  // The user was on Library, and replacing its list must not send them to another page.
  EXPECT_EQ(tabs().currentIndex(), 1);
}

TEST_F(MainRightColumnTest, listsShowTheModelAndTheLibraryAndLocalComponentsOnlyWhereFlagged) {
  // Three walls from three sources, each with its own name: the model's belongs in My Model, the
  // library's and the cached component's in Library.
  model::Construction wall(document->model());
  wall.setName("Model wall");
  model::Model library;
  model::Construction libraryWall(library);
  libraryWall.setName("Library wall");
  document->setComponentLibrary(library);

  const QTemporaryDir download;
  const std::string uid = "0a6d1c3e-55b1-4f5e-9d4c-2b7f3e8a9c10";
  test::writeComponentFolder(toPath(download.path()) / "wall", uid, "Cached wall",
                             IddObjectType(IddObjectType::VT_Construction).valueDescription());
  ASSERT_TRUE(LocalQMX::instance().installComponent(toPath(download.path()) / "wall"));
  // The local component store is shared by the whole process, so the component is removed on every
  // way out, including a failed ASSERT, which returns early. Otherwise later tests would list it.
  const auto uninstall = qScopeGuard([&] {
    if (auto component = LocalQMX::instance().getComponent(uid, std::string())) {
      LocalQMX::instance().removeComponent(*component);
    }
  });

  // Constructions: the cached component comes with the library's objects.
  test::configureFor(*column, CONSTRUCTIONS, 0);
  const auto myModel = sectionItems(column->myModelView(), IddObjectType::VT_Construction);
  ASSERT_EQ(myModel.size(), 1U);
  EXPECT_EQ(myModel[0]->text(), "Model wall");
  const auto libraryItems = sectionItems(column->libraryView(), IddObjectType::VT_Construction);
  // Cached components are filtered out for this check; the next one finds the cached wall by its
  // uid.
  EXPECT_EQ(modelTexts(libraryItems), std::vector<QString>{"Library wall"});
  EXPECT_TRUE(std::any_of(libraryItems.begin(), libraryItems.end(),
                          [&](VTItem* item) { return item->itemId().itemId() == toQString(uid); }));
  // Holds for the library's object and the cached component alike: library entries can be dragged
  // out but not removed.
  for (VTItem* item : libraryItems) {
    EXPECT_TRUE(item->draggable());
    EXPECT_FALSE(item->isRemoveButtonVisible());
    EXPECT_EQ(item->itemType(), VTItemType::LibraryItem);
  }

  // Facility lists no cached component.
  test::configureFor(*column, FACILITY, 0);
  const auto facility = sectionItems(column->libraryView(), IddObjectType::VT_Construction);
  // Exactly one entry, so the cached wall, although still installed, is left out here.
  ASSERT_EQ(facility.size(), 1U);
  EXPECT_EQ(facility[0]->text(), "Library wall");
}

// A drop copies objects into the model (a schedule brings its limits, a
// construction its materials), and every list of their types fills anew: the
// section the modeller opened, in My Model or in Library, stays open.
TEST_F(MainRightColumnTest, anOpenSectionStaysOpenWhenADropFillsOtherLists) {
  struct Case
  {
    int tab;
    int subTab;
    bool library;
  };
  const std::vector<Case> cases = {{SPACE_TYPES, 0, false}, {SPACE_TYPES, 0, true}, {LOADS, 0, false},
                                   {LOADS, 0, true},        {FACILITY, 0, false},   {FACILITY, 0, true},
                                   {CONSTRUCTIONS, 0, false}, {CONSTRUCTIONS, 0, true}};
  // Counts on across the cases, because they share one model and the dropped objects stay in it;
  // each gets a name of its own.
  int serial = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tab) + "/" + std::to_string(c.subTab) + (c.library ? " Library" : " My Model"));
    test::configureFor(*column, c.tab, c.subTab);
    QStackedWidget* page = c.library ? column->libraryView() : column->myModelView();
    auto* list = qobject_cast<ModelObjectTypeListView*>(page->currentWidget());
    ASSERT_NE(list, nullptr);
    runQueuedCalls();
    // Fetched once and used again after the drop: the fill must renew the items inside the
    // sections, not the sections.
    const auto sections = list->collapsibleItems();
    // The two top sections receive objects and the bottom one is opened, so at least three are
    // needed to keep them apart.
    ASSERT_GE(sections.size(), 3U);

    // The modeller opens the bottom section.
    VTCollapsibleItem* opened = sections.back();
    QTest::mouseClick(opened->header(), Qt::LeftButton);
    ASSERT_TRUE(opened->expanded());

    // The drop brings in objects of the two top sections' types.
    for (std::size_t i : {std::size_t(0), std::size_t(1)}) {
      const IddObjectType type = qobject_cast<ModelObjectTypeItem*>(sections[i])->iddObjectType();
      // Adds a blank object of the section's type. The result is empty if the model refuses it,
      // and then the drop would test nothing, hence the assertion.
      auto object = document->model().addObject(IdfObject(type));
      ASSERT_TRUE(object) << type.valueDescription();
      object->setName("Dropped " + std::to_string(++serial));
    }
    runQueuedCalls();

    // Collects the titles of all open sections, so the check fails both when the opened one shuts
    // and when another one opens, and the message names it.
    std::vector<std::string> open;
    for (const VTCollapsibleItem* section : sections) {
      if (section->expanded()) {
        open.push_back(section->header()->findChild<QLabel*>("H2")->text().toStdString());
      }
    }
    EXPECT_EQ(open, std::vector<std::string>{opened->header()->findChild<QLabel*>("H2")->text().toStdString()});
  }
}

TEST_F(MainRightColumnTest, aLibraryRebuiltWhileItsListsAreShownIsListedAnew) {
  // The slot is called by name through the meta-object system, which returns false if no slot
  // matches the name and arguments; without the assertion the test would run on with the tab never
  // selected.
  ASSERT_TRUE(QMetaObject::invokeMethod(document.get(), "onVerticalTabSelected", Q_ARG(int, CONSTRUCTIONS)));
  runQueuedCalls();
  // The second round shows that "Wall 0" disappears when "Wall 1" arrives. The tab is not selected
  // again, so setting the library alone has to renew the lists.
  for (int round = 0; round < 2; ++round) {
    model::Model library;
    model::Construction(library).setName("Wall " + std::to_string(round));
    document->setComponentLibrary(library);
    const auto items = sectionItems(column->libraryView(), IddObjectType::VT_Construction);
    EXPECT_EQ(modelTexts(items), std::vector<QString>{QString("Wall %1").arg(round)});
  }
}

TEST_F(MainRightColumnTest, withoutADocumentTheSlotsOnlyEmptyThePages) {
  // Built while the document still exists, since it takes the document's model, and used after the
  // document is closed.
  MainRightColumnController lone(document->model(), path());
  closeDocument();
  for (int tab = 0; tab < verticalTabCount; ++tab) {
    // Each page gets a widget before every tab, so that a slot which does nothing is caught.
    lone.setMyModelView(new QLabel("a"));
    lone.setLibraryView(new QLabel("b"));
    lone.setEditView(new QLabel("c"));
    test::configureFor(lone, tab, 0);
    EXPECT_EQ(lone.myModelView()->count(), 0) << tab;
    // The measure library and editor are the column's own: they are shown
    // with or without a document.
    if (tab == MEASURES) {
      EXPECT_EQ(lone.libraryView()->currentWidget(), lone.measuresLibraryController()->localLibraryView().data());
      EXPECT_EQ(lone.editView()->currentWidget(), lone.measuresEditController()->editView());
    } else {
      EXPECT_EQ(lone.libraryView()->count() + lone.editView()->count(), 0) << tab;
    }
  }
  // Choosing the Edit page has to work without a document as well.
  lone.chooseEditTab();
  EXPECT_EQ(lone.mainRightColumnView()->currentIndex(), 2);
}

// ---------------------------------------------------------------- pages and inspection

TEST_F(MainRightColumnTest, pagesDeleteWhatTheyDropButNeverTheInspectorView) {
  // The page takes over ownership of a widget it is given. QPointer shows that the widget is
  // deleted as soon as another one, or nullptr, takes its place.
  const QPointer<QWidget> first = new QLabel("first");
  column->setMyModelView(first);
  column->setMyModelView(new QLabel("second"));
  EXPECT_FALSE(first);
  const QPointer<QWidget> library = new QLabel("library");
  column->setLibraryView(library);
  column->setLibraryView(nullptr);
  EXPECT_FALSE(library);
  EXPECT_EQ(column->libraryView()->count(), 0);

  model::OptionalModelObject space = model::Space(document->model());
  // Puts the inspector's view on the Edit page. The controller keeps that view for later use, so
  // the page may take it out but must not delete it as it does other widgets.
  column->inspectModelObject(space, false);
  const QPointer<InspectorView> view = inspector();
  const QPointer<QWidget> edit = new QLabel("edit");
  column->setEditView(edit);
  EXPECT_TRUE(view);
  // Taking the inspector off the page also makes it let go of its object.
  EXPECT_FALSE(column->inspectorController()->modelObject());
  column->setEditView(nullptr);
  EXPECT_FALSE(edit);
  for (const int tab : {LOADS, SITE, MEASURES, HVAC_SYSTEMS}) {
    // Repeated for each tab, because configuring a tab takes the inspector out again and the next
    // round would otherwise test an Edit page without it.
    column->inspectModelObject(space, false);
    test::configureFor(*column, tab, 0);
    EXPECT_TRUE(view) << tab;
  }
}

TEST_F(MainRightColumnTest, inspectingAnObjectShowsEditWithTheRemoveButtonHidden) {
  model::Space space(document->model());
  space.setName("Office");
  model::OptionalModelObject object = space;
  tabs().setCurrentId(0);
  column->inspectModelObject(object, true);
  EXPECT_EQ(tabs().currentIndex(), 2);
  EXPECT_EQ(column->editView()->currentWidget(), inspector());
  auto* generic = qobject_cast<GenericInspectorView*>(inspector()->currentView());
  ASSERT_NE(generic, nullptr);
  // An object inspected directly has no list item behind it, so there is nothing the remove button
  // could act on.
  EXPECT_FALSE(removeButton()->isVisibleTo(generic));
  EXPECT_TRUE(column->inspectorController()->modelObject() == object);

  // Again: a new view, the old one hidden at once and gone once the event loop runs.
  const QPointer<BaseInspectorView> old = inspector()->currentView();
  column->inspectModelObject(object, false);
  ASSERT_TRUE(old);
  // The old view is only hidden at first. Its deletion waits for the event loop, because the
  // request may come from a widget inside that view.
  EXPECT_FALSE(old->isVisible());
  runQueuedCalls();
  EXPECT_FALSE(old);
  EXPECT_EQ(column->editView()->count(), 1);

  // Nothing: the page stays, the inspector is emptied.
  tabs().setCurrentId(1);
  model::OptionalModelObject none;
  column->inspectModelObject(none, false);
  EXPECT_EQ(tabs().currentIndex(), 1);
  EXPECT_FALSE(column->inspectorController()->modelObject());
  EXPECT_FALSE(removeButton()->isVisibleTo(inspector()->currentView()));
}

TEST_F(MainRightColumnTest, inspectingAnItemFollowsWhatItsIdResolvesTo) {
  model::Space space(document->model());
  // The source id is taken from a converted object, so the made-up id below differs from a real
  // one only in its handle.
  const QString modelSource = itemIdFromModelObject(space, false).sourceId();
  // found and removable are independent. found asks whether the id leads to an object in the
  // model, while removable follows the id's defaulted flag. The unknown handle with the flag false
  // thus shows no object but still has its remove button, and the unknown source with the flag
  // true has neither.
  struct ItemCase
  {
    const char* name;
    VTItemId id;
    bool found;
    bool removable;
  };
  const std::vector<ItemCase> cases = {
    {"object", itemIdFromModelObject(space, false), true, true},
    {"defaulted object", itemIdFromModelObject(space, true), true, false},
    {"unknown handle", VTItemId(toQString(createUUID()), modelSource, false, {}), false, true},
    {"unknown source", VTItemId(toQString(space.handle()), "elsewhere", true, {}), false, false},
  };
  for (const ItemCase& itemCase : cases) {
    // Clears the page and goes back to My Model, so a current index of 2 can only come from this
    // case.
    column->setEditView(nullptr);
    tabs().setCurrentId(0);
    // Lives for one round. After the last round the column must report no current item, although
    // nobody told it that the item was destroyed.
    IdItem item(itemCase.id);
    column->inspectModelObjectByItem(&item, false);
    EXPECT_EQ(column->currentItem(), &item);
    EXPECT_EQ(tabs().currentIndex(), itemCase.found ? 2 : 0) << itemCase.name;
    EXPECT_EQ(column->inspectorController()->modelObject().has_value(), itemCase.found) << itemCase.name;
    EXPECT_EQ(removeButton()->isVisibleTo(inspector()->currentView()), itemCase.removable) << itemCase.name;
  }
  // The item is gone: it is forgotten, not touched.
  EXPECT_EQ(column->currentItem(), nullptr);

  model::OptionalModelObject object = space;
  column->inspectModelObject(object, false);
  // A null item empties the Edit page, even when it was showing an object.
  column->inspectModelObjectByItem(nullptr, false);
  EXPECT_EQ(column->editView()->count(), 0);
}

TEST_F(MainRightColumnTest, theRemoveButtonRemovesTheInspectedItemOnlyWhileItLives) {
  model::Space space(document->model());
  // On the heap, so that the test can delete it while the column still has it as its current item.
  auto item = std::make_unique<IdItem>(itemIdFromModelObject(space, false));
  QSignalSpy removeAsked(item.get(), &VTItem::itemRemoveClicked);
  column->inspectModelObjectByItem(item.get(), false);
  ASSERT_TRUE(removeButton()->isVisibleTo(inspector()->currentView()));

  // A click on the button itself: the view that holds it goes, but only once the click is over.
  QTest::mouseClick(removeButton(), Qt::LeftButton);
  EXPECT_EQ(removeAsked.count(), 1);
  EXPECT_EQ(column->editView()->count(), 0);
  runQueuedCalls();

  // An item deleted since: nothing happens, the page keeps what it shows.
  column->inspectModelObjectByItem(item.get(), false);
  item.reset();
  // The slot is called directly here. With the item gone it must do nothing, and above all must
  // not empty the page.
  column->onRemoveButtonClicked(false);
  EXPECT_EQ(column->editView()->count(), 1);

  // No item at all: nothing either.
  column->inspectModelObjectByItem(nullptr, false);
  model::OptionalModelObject object = space;
  column->inspectModelObject(object, false);
  column->onRemoveButtonClicked(false);
  EXPECT_EQ(column->editView()->count(), 1);
}

TEST_F(MainRightColumnTest, anObjectRemovedElsewhereEmptiesTheEditPage) {
  model::Space space(document->model());
  model::OptionalModelObject object = space;
  column->inspectModelObject(object, false);
  const QPointer<InspectorView> view = inspector();
  space.remove();
  // Checked without running the queue: the page is emptied while remove() is still running. Only
  // the deletion of the old view waits for the event loop.
  EXPECT_EQ(column->editView()->count(), 0);
  EXPECT_FALSE(column->inspectorController()->modelObject());
  runQueuedCalls();
  ASSERT_TRUE(view);
  auto* generic = qobject_cast<GenericInspectorView*>(view->currentView());
  ASSERT_NE(generic, nullptr);
  // Only the fresh, empty view is left.
  EXPECT_EQ(view->findChildren<BaseInspectorView*>().size(), 1U);
}

TEST_F(MainRightColumnTest, theUnitChoiceReachesTheInspector) {
  QSignalSpy units(column->inspectorController(), &InspectorController::toggleUnitsClicked);
  // Travels from the document to the inspector's controller, which passes it on exactly once with
  // the value unchanged.
  emit document->toggleUnitsClicked(false);
  ASSERT_EQ(units.count(), 1);
  EXPECT_FALSE(units.at(0).at(0).toBool());
  column->toggleUnits(true);
  // Calling the column's own toggleUnits() does not emit the controller's signal a second time.
  EXPECT_EQ(units.count(), 1);
}

TEST_F(MainRightColumnTest, theItemRemoveRequestGoesOutOnceAndEmptiesTheEditPage) {
  model::Space space(document->model());
  IdItem item(itemIdFromModelObject(space, false));
  QSignalSpy relayed(column, &MainRightColumnController::itemRemoveClicked);
  // The way out: the column repeats the request as its own signal, which the current tab listens
  // to.
  column->emitItemRemoveClicked(&item);
  ASSERT_EQ(relayed.count(), 1);
  EXPECT_EQ(relayed.at(0).at(0).value<VTItem*>(), &item);

  column->setEditView(new QLabel("edit"));
  // The way in: a request from the inspector empties the Edit page, since the item shown there is
  // about to go.
  emit column->inspectorController()->itemRemoveClicked(&item);
  EXPECT_EQ(column->editView()->count(), 0);
}

TEST_F(MainRightColumnTest, theLoopItemRegistryReplacesAndForgetsQuietly) {
  const UUID loop = createUUID();
  const UUID other = createUUID();
  // Made-up addresses are enough, because the registry stores and returns pointers and never looks
  // behind them. Nothing in this test may dereference them.
  auto* first = reinterpret_cast<SystemItem*>(0x10);
  auto* second = reinterpret_cast<SystemItem*>(0x20);
  EXPECT_EQ(column->findSystemItem(loop), nullptr);
  column->addSystemItem(loop, first);
  // A second entry for the same loop replaces the first, without an error and without keeping
  // both.
  column->addSystemItem(loop, second);
  EXPECT_EQ(column->findSystemItem(loop), second);
  column->removeSystemItem(other);
  EXPECT_EQ(column->findSystemItem(loop), second);
  column->removeSystemItem(loop);
  // Removing an id that is not there is allowed, so callers need not keep track of whether they
  // have already done it.
  column->removeSystemItem(loop);
  EXPECT_EQ(column->findSystemItem(loop), nullptr);
}

TEST_F(MainRightColumnTest, hidingMyModelMovesOnToLibrary) {
  tabs().setCurrentId(0);
  column->hideMyModelTab(true);
  EXPECT_TRUE(column->isMyModelTabHidden());
  // The hidden page was the current one, so the column moves on to Library and does not leave a
  // hidden page on show.
  EXPECT_EQ(tabs().currentIndex(), 1);
  EXPECT_FALSE(tabs().tabButtons()[0]->isVisibleTo(&tabs()));
  column->hideMyModelTab(false);
  EXPECT_FALSE(column->isMyModelTabHidden());
  EXPECT_TRUE(tabs().tabButtons()[0]->isVisibleTo(&tabs()));
  // Showing the tab again does not take the user back to it.
  EXPECT_EQ(tabs().currentIndex(), 1);
}

TEST_F(MainRightColumnTest, chooseEditTabShowsEditAndOpensTheColumn) {
  // Closed first, so that the call has both to choose the page and to open the column.
  document->closeSidebar();
  VTAppBase::instance()->chooseEditTab();
  EXPECT_EQ(tabs().currentIndex(), 2);
  EXPECT_TRUE(test::columnIsOpen(*document));
}

// ---------------------------------------------------------------- the document

TEST_F(MainRightColumnTest, everyTabSwitchConfiguresTheColumnAndMeasuresHideMyModel) {
  // Goes through the document's own slot, as a click on the tab bar does, and runs the queue
  // because parts of the switch finish later.
  const auto click = [this](int id) {
    QMetaObject::invokeMethod(document.get(), "onVerticalTabSelected", Q_ARG(int, id));
    runQueuedCalls();
  };
  click(LOADS);
  EXPECT_EQ(test::sectionsOf(column->myModelView()->currentWidget()).size(), 12U);
  EXPECT_EQ(test::sectionsOf(column->myModelView()->currentWidget()).front().second, "Ruleset Schedules");
  EXPECT_EQ(test::sectionsOf(column->myModelView()->currentWidget()).back().second, "Window Data File Constructions");
  // Makes My Model current, so that hiding it for Measures has to move the user on to Library.
  tabs().setCurrentId(0);
  click(MEASURES);
  EXPECT_TRUE(column->isMyModelTabHidden());
  EXPECT_EQ(tabs().currentIndex(), 1);
  EXPECT_EQ(column->myModelView()->count(), 0);
  EXPECT_EQ(column->libraryView()->currentWidget(), column->measuresLibraryController()->localLibraryView().data());
  click(HVAC_SYSTEMS);
  // My Model comes back with the next tab that is not Measures.
  EXPECT_FALSE(column->isMyModelTabHidden());
  EXPECT_EQ(test::sectionsOf(column->libraryView()->currentWidget()).size(), 136U);
  click(SITE);
  EXPECT_FALSE(test::columnIsOpen(*document));
  EXPECT_EQ(column->myModelView()->count(), 0);
}

TEST_F(MainRightColumnTest, theMeasuresTabShowsTheMeasureLibraryWhichOtherTabsOnlyTakeOut) {
  // Built when the Measures tab first shows it, not with every new model.
  for (const int tab : {LOADS, SITE, HVAC_SYSTEMS}) {
    test::configureFor(*column, tab, 0);
    EXPECT_FALSE(column->measuresLibraryController()) << tab;
  }
  test::configureFor(*column, MEASURES, 0);
  const auto library = column->measuresLibraryController();
  ASSERT_TRUE(library);
  // The panel belongs to the library controller and not to the page. The pointer would turn null
  // if a page deleted it.
  const QPointer<LocalLibraryView> panel = library->localLibraryView();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->styleSheet(), "QStackedWidget { border-top: 0px; }");
  // Returning to Measures again and again shows that the same panel is put back each time, and
  // that leaving takes it out without deleting it.
  for (const int tab : {MEASURES, LOADS, MEASURES, SITE, MEASURES, OUTPUT_VARIABLES}) {
    test::configureFor(*column, tab, 0);
    ASSERT_TRUE(panel) << tab;
    EXPECT_EQ(column->libraryView()->currentWidget() == panel.data(), tab == MEASURES) << tab;
  }
  column->setLibraryView(new QLabel("other"));
  EXPECT_TRUE(panel);
}

TEST_F(MainRightColumnTest, theMeasuresTabShowsTheEmptiedStepEditorWhichOtherTabsOnlyTakeOut) {
  const QSharedPointer<EditController> editor = column->measuresEditController();
  ASSERT_TRUE(editor);
  // The application hands out the column's own editor, so a step opened through either one appears
  // in the same view.
  EXPECT_EQ(VTAppBase::instance()->measuresEditController(), editor);
  EXPECT_EQ(editor->nullView()->m_label->text(), "Select a Measure to Edit");
  const QPointer<VTViewSwitcher> view = editor->editView();
  // A step whose measure is not in the project: it has no arguments to compute.
  const MeasureStep step("not_in_the_project");
  measuretab::MeasureStepItem item(MeasureType::ModelMeasure, step, VTAppBase::instance());
  // The last entry is Measures on purpose: it empties the editor, which would otherwise still
  // refer to the local item when the test ends.
  for (const int tab : {MEASURES, LOADS, MEASURES, SITE, MEASURES, OUTPUT_VARIABLES, MEASURES}) {
    // A step left in the editor from an earlier visit.
    editor->setMeasureStepItem(&item, VTAppBase::instance());
    test::configureFor(*column, tab, 0);
    ASSERT_TRUE(view) << tab;
    EXPECT_EQ(column->editView()->currentWidget() == view.data(), tab == MEASURES) << tab;
    if (tab == MEASURES) {
      EXPECT_EQ(editor->measureStepItem(), nullptr);
      EXPECT_EQ(view->view(), editor->nullView());
    }
  }
  column->setEditView(new QLabel("other"));
  EXPECT_TRUE(view);
  // Nor does the inspector taking its place.
  test::configureFor(*column, MEASURES, 0);
  // Handing the page to the inspector is another way out for the editor's view, and that must not
  // delete it either.
  column->setEditView(column->inspectorController()->inspectorView());
  EXPECT_TRUE(view);
}

TEST_F(MainRightColumnTest, theDuplicateButtonFollowsTheSelectedLibraryMeasure) {
  const path folder = userMeasuresDir() / "Column Measure";
  test::makeMeasure(folder, "Column Measure");
  // The measure lies in the user's measures folder, which outlasts this test. The folder is
  // deleted first and the lists are refreshed afterwards, so that the manager forgets the measure
  // too.
  const auto removeMeasure = qScopeGuard([&folder] {
    boost::filesystem::remove_all(folder);
    test::TestVTApp::instance()->measureManager().updateMeasuresLists(true);
  });
  // The document's column is the manager's library: a refresh rebuilds it.
  app().measureManager().updateMeasuresLists(true);
  test::configureFor(*column, MEASURES, 0);
  runQueuedCalls();
  const QPointer<LocalLibraryView> panel = column->measuresLibraryController()->localLibraryView();
  LibraryItemView* row = nullptr;
  for (auto* candidate : panel->findChildren<LibraryItemView*>()) {
    // Hidden rows are passed over, since a click has to land on one the user can see.
    if (!candidate->isHidden() && candidate->name() == "Column Measure") {
      row = candidate;
    }
  }
  ASSERT_NE(row, nullptr);
  // Nothing is selected yet, so there is nothing to duplicate.
  EXPECT_FALSE(panel->duplicateMeasureButton->isEnabled());
  QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(app().measureManager().isMeasureSelected());
  EXPECT_TRUE(panel->duplicateMeasureButton->isEnabled());
  // A second click on the selected row clears the selection, and the button is disabled with it.
  QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(panel->duplicateMeasureButton->isEnabled());
}

TEST_F(MainRightColumnTest, aNewModelGetsANewColumn) {
  const QPointer<HorizontalTabWidget> old = column->mainRightColumnView();
  document->setModel(model::Model(), false, false);
  runQueuedCalls();
  // The old column's widget is gone once the queue has run, so pointers into it must not be kept
  // across setModel().
  EXPECT_FALSE(old);
  // The fixture's pointer still refers to the old column and is renewed before it is used.
  column = &test::mainRightColumn(*document);
  EXPECT_TRUE(document->mainWindow()->isAncestorOf(column->mainRightColumnView()));
}

TEST_F(MainRightColumnTest, aTabIsWiredToTheColumnAsItsRowSays) {
  const test::ReplacedTab replaced(SPACES);
  QMetaObject::invokeMethod(document.get(), "onVerticalTabSelected", Q_ARG(int, SPACES));
  runQueuedCalls();
  // Taken after the switch has finished, because selecting a tab replaces the document's main tab
  // controller.
  MainTabController& tab = *document->mainTabController();

  // A: the sub-tab selection reconfigures the column.
  column->setMyModelView(new QLabel("stale"));
  document->mainWindow()->currentTabView()->selectSubTab(1);
  EXPECT_EQ(test::sectionsOf(column->myModelView()->currentWidget()).size(), 37U);

  // D: a selected object is inspected.
  model::OptionalModelObject space = model::Space(document->model());
  // Emitted on the tab's controller, so this checks the connection between tab and column and not
  // just the column's slot.
  emit tab.modelObjectSelected(space, false);
  EXPECT_TRUE(column->inspectorController()->modelObject() == space);

  // E: a selected drop-zone item is inspected.
  IdItem item(itemIdFromModelObject(*space, false));
  emit tab.dropZoneItemSelected(&item, false);
  EXPECT_EQ(column->currentItem(), &item);

  // H: the column's remove request reaches the tab.
  QSignalSpy removeAsked(&tab, &MainTabController::itemRemoveClicked);
  column->emitItemRemoveClicked(&item);
  EXPECT_EQ(removeAsked.count(), 1);
}
