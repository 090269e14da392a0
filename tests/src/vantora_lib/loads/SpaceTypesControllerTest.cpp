// The Space Types tab and sub-tab: Add (for nothing, for space types and
// for loads selected in the grid), Copy, Remove, Purge, drops from the
// library, and the tab as the document builds it.

#include "SpaceTypesFixture.hpp"

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "support/StyleChangeCounter.hpp"

#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/loads/SpaceTypesController.hpp>
#include <vantora_lib/loads/SpaceTypesTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <shared_gui_components/lists/ModelObjectListView.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/loads/HotWaterEquipment.hpp>
#include <roriruveru/model/loads/HotWaterEquipmentDefinition.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

using namespace vantora;
using test::addSpaceType;
using test::Names;

namespace {

// Sorted, so that a comparison does not depend on the order in which the model hands out its
// objects. Equal names would stay in the list as duplicates.
Names spaceTypeNames(const model::Model& model) {
  Names names;
  for (const model::SpaceType& spaceType : model.getConcreteModelObjects<model::SpaceType>()) {
    names.push_back(spaceType.nameString());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class SpaceTypesSubTab : public test::SpaceTypesFixture
{
 protected:
  // The view is shown for these tests because they check visibility and work through the grid.
  // Running the queued calls lets the grid be built before grid() is first used.
  void SetUp() override {
    test::SpaceTypesFixture::SetUp();
    controller = std::make_unique<SpaceTypesController>(false, m_model);
    view().resize(1400, 700);
    view().show();
    test::runQueuedCalls();
  }

  // The controller is released while the model it was built over is still there.
  void TearDown() override {
    controller.reset();
    test::SpaceTypesFixture::TearDown();
  }

  SpaceTypesView& view() const { return *static_cast<SpaceTypesView*>(controller->subTabView()); }
  // Unchecked casts, like the one for the view. grid() goes on through the inspector's grid view,
  // so it needs the grid to exist already.
  SpaceTypeInspectorView& inspector() const {
    return *static_cast<SpaceTypeInspectorView*>(view().modelObjectInspectorView());
  }
  SpaceTypesGridController& grid() const { return *inspector().gridView()->gridController(); }

  // Ticks the object in addition to those ticked before, as selecting two loads one after the
  // other shows. The queued calls let the buttons follow the new selection.
  void select(const model::ModelObject& object) {
    grid().objectSelector()->setObjectSelected(object, true);
    test::runQueuedCalls();
  }

  void click(QPushButton* button) {
    // click() does nothing on a disabled button. Enabling it first lets a test reach the handler,
    // so whether a button is usable must be checked before this helper is called.
    button->setEnabled(true);
    button->click();
    test::runQueuedCalls();
  }

  std::unique_ptr<SpaceTypesController> controller;
};

class SpaceTypesStyling : public test::SpaceTypesFixture
{
 protected:
  // The sheet applies to the whole application, so the old one is kept and put back in TearDown;
  // otherwise it would colour the tests that run later. No controller is built here, because the
  // test has to watch its construction.
  void SetUp() override {
    test::SpaceTypesFixture::SetUp();
    m_oldSheet = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("QLabel { color: #123456; }"));
  }

  void TearDown() override {
    qApp->setStyleSheet(m_oldSheet);
    test::SpaceTypesFixture::TearDown();
  }

 private:
  QString m_oldSheet;
};

}  // namespace

// The grid is made in the page that shows it, once the page sits in its
// view: moved in afterwards, each of its widgets would be styled again, which
// took a large share of a switch to the tab on a large model.
TEST_F(SpaceTypesStyling, theGridIsStyledOnceWhereItShows) {
  addSpaceType(m_model, "Office");
  QStackedWidget page;
  page.resize(1400, 700);
  page.show();
  // Made after the page is shown and before the controller, so style changes of the bare page do
  // not count and those of the grid do.
  const test::StyleChangeCounter counter;
  SpaceTypesController controller(false, m_model, &page);
  // The view joins the stack before the queued calls run. The grid is looked up after them, when
  // its page already sits in the place where it shows.
  page.addWidget(controller.subTabView());
  test::runQueuedCalls();
  auto* view = static_cast<ModelSubTabView*>(controller.subTabView());
  const SpaceTypesGridView* grid = static_cast<SpaceTypeInspectorView*>(view->modelObjectInspectorView())->gridView();
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->gridView()->isVisible());
  for (const QWidget* widget : {static_cast<const QWidget*>(grid), static_cast<const QWidget*>(grid->gridView()),
                                static_cast<const QWidget*>(grid->loadTypeFilter())}) {
    // Exactly 1 is meant: 2 would mean that the widget was styled, then moved and styled again.
    EXPECT_EQ(counter.count(widget), 1) << widget->metaObject()->className();
  }
}

// The list still exists and is tied to the space type class, although the grid takes its place on
// the page. The inspector accepts several selected objects, which the button tests rely on.
TEST_F(SpaceTypesSubTab, isBuiltAroundTheGridWithTheListOffThePage) {
  EXPECT_EQ(controller->metaObject()->className(), std::string("vantora::SpaceTypesController"));
  EXPECT_EQ(view().metaObject()->className(), std::string("vantora::SpaceTypesView"));
  EXPECT_EQ(inspector().metaObject()->className(), std::string("vantora::SpaceTypeInspectorView"));
  EXPECT_TRUE(inspector().supportsMultipleObjectSelection());
  auto* list = qobject_cast<ModelObjectListView*>(view().itemSelector());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->iddObjectType(), model::SpaceType::iddObjectType());
  // The view itself is shown in SetUp, so the list being invisible is its own state and not that
  // of a hidden parent.
  EXPECT_FALSE(list->isVisible());
  EXPECT_TRUE(inspector().gridView()->isVisible());
}

// A space type is added whatever type is passed; a wrong one is additionally reported by one
// assertion. The number therefore goes from 0 to 1 to 2, and the button makes it 3.
TEST_F(SpaceTypesSubTab, addWithoutSelectionAddsOneSpaceTypeAndReportsAnotherType) {
  struct Case
  {
    IddObjectType type;
    std::size_t assertions;
  };
  for (const Case& c : {Case{model::SpaceType::iddObjectType(), 0}, Case{model::Space::iddObjectType(), 1}}) {
    const std::size_t before = m_model.getConcreteModelObjects<model::SpaceType>().size();
    // A new log for each case, so that the assertion of one round is not counted in the next.
    test::AssertionLog assertions;
    controller->onAddObject(c.type);
    EXPECT_EQ(m_model.getConcreteModelObjects<model::SpaceType>().size(), before + 1) << c.type.valueName();
    EXPECT_EQ(assertions.expressions().size(), c.assertions) << c.type.valueName();
  }
  // The button without selection does the same.
  click(view().itemSelectorButtons()->addButton());
  EXPECT_EQ(m_model.getConcreteModelObjects<model::SpaceType>().size(), 3U);
}

// Each Add for a selected load makes a fresh definition: nothing is shared
// with the selected load.
TEST_F(SpaceTypesSubTab, addForASelectedObjectMakesANewSpaceTypeOrANewLoadOfItsKindOnItsSpaceType) {
  const model::SpaceType office = addSpaceType(m_model, "Office");
  model::Lights lights{model::LightsDefinition(m_model)};
  lights.setParent(office);
  model::HotWaterEquipment urn{model::HotWaterEquipmentDefinition(m_model)};
  urn.setParent(office);
  model::SpaceInfiltrationDesignFlowRate draft(m_model);
  draft.setSpaceType(office);
  const model::Lights orphan{model::LightsDefinition(m_model)};

  // The two numbers are what one Add puts into the model. A space type is one object; a load is
  // two, its fresh definition and the instance on it. The names are the expressions of the
  // assertions expected on the way.
  struct Case
  {
    const char* name;
    model::ModelObject selected;
    std::size_t newSpaceTypes;
    std::size_t newObjects;
    Names assertions;
  };
  // The last two cases add nothing. Infiltration has a space type but is not a kind that Add
  // makes, and the orphan is of a known kind but has no space type to put the new load on.
  const Case cases[] = {
    {"space type", office, 1, 1, {}},
    {"lights", lights, 0, 2, {}},
    {"hot water equipment", urn, 0, 2, {}},
    {"infiltration", draft, 0, 0, {"false"}},
    {"a load without space type", orphan, 0, 0, {"parent"}},
  };
  for (const Case& c : cases) {
    const std::size_t spaceTypes = m_model.getConcreteModelObjects<model::SpaceType>().size();
    const std::size_t objects = m_model.numObjects();
    test::AssertionLog assertions;
    StringStreamLogSink errors;
    // Messages from other channels are left out, so the count below is that of the controller's
    // own errors.
    errors.setChannelRegex("LoadsController");
    errors.setLogLevel(Error);
    controller->onAddObject(c.selected);
    EXPECT_EQ(m_model.getConcreteModelObjects<model::SpaceType>().size(), spaceTypes + c.newSpaceTypes) << c.name;
    EXPECT_EQ(m_model.numObjects(), objects + c.newObjects) << c.name;
    EXPECT_EQ(assertions.expressions(), c.assertions) << c.name;
    // Just the unsupported kind also logs an error; the load without a space type is reported by
    // the assertion alone.
    EXPECT_EQ(errors.logMessages().size(), c.assertions == Names{"false"} ? 1U : 0U) << c.name;
  }
  // The selected lights plus the one Add made. The orphan added nothing here, so the number is not
  // 3.
  EXPECT_EQ(office.lights().size(), 2U);
  EXPECT_NE(*office.lights()[0].definition(), *office.lights()[1].definition());
  EXPECT_EQ(office.hotWaterEquipment().size(), 2U);
}

// Selecting two loads of different kinds shows that one click handles the whole selection and
// gives each load its own kind: people and lights both go from 1 to 2.
TEST_F(SpaceTypesSubTab, theButtonsActOnTheLoadsTickedInTheGrid) {
  const model::SpaceType office = addSpaceType(m_model, "Office");
  model::People staff{model::PeopleDefinition(m_model)};
  staff.setParent(office);
  model::Lights lights{model::LightsDefinition(m_model)};
  lights.setParent(office);
  test::runQueuedCalls();
  grid().onCategorySelected(1);
  test::runQueuedCalls();
  select(staff);
  select(lights);
  // Compared as a set, so the order of the ticks does not matter.
  EXPECT_EQ(inspector().selectedObjects(), (std::set<model::ModelObject>{staff, lights}));

  click(view().itemSelectorButtons()->addButton());
  EXPECT_EQ(office.people().size(), 2U);
  EXPECT_EQ(office.lights().size(), 2U);

  // The new sub-rows come with a fresh selection.
  select(staff);
  select(lights);
  click(view().itemSelectorButtons()->removeButton());
  EXPECT_TRUE(staff.handle().isNull());
  EXPECT_TRUE(lights.handle().isNull());
  // Of the two people loads just the ticked one is removed; the one made by Add was not ticked and
  // stays.
  EXPECT_EQ(office.people().size(), 1U);
}

// The list is off the page: the grid's ticks enable Copy and Remove.
TEST_F(SpaceTypesSubTab, copyAndRemoveActOnTheTickedSpaceTypesAndAreUsableOnlyWhileOneIsTicked) {
  const model::SpaceType office = addSpaceType(m_model, "Office");
  model::People staff{model::PeopleDefinition(m_model)};
  staff.setParent(office);
  addSpaceType(m_model, "Lab");
  test::runQueuedCalls();
  VTItemSelectorButtons& buttons = *view().itemSelectorButtons();
  select(office);
  // Read straight after the tick, before click() enables anything by force, so this is the state
  // the selection itself produced.
  EXPECT_TRUE(buttons.copyButton()->isEnabled());
  EXPECT_TRUE(buttons.removeButton()->isEnabled());
  // Unticking the last object has to disable both buttons again, not just leave them as they were.
  grid().objectSelector()->setObjectSelected(office, false);
  test::runQueuedCalls();
  EXPECT_FALSE(buttons.copyButton()->isEnabled());
  EXPECT_FALSE(buttons.removeButton()->isEnabled());

  select(office);
  click(buttons.copyButton());
  EXPECT_EQ(m_model.getConcreteModelObjects<model::SpaceType>().size(), 3U);
  // The copy of Office brings its own people load, so there are 2 loads and 3 space types: Office,
  // Lab and the copy.
  EXPECT_EQ(m_model.getConcreteModelObjects<model::People>().size(), 2U);

  select(office);
  click(view().itemSelectorButtons()->removeButton());
  EXPECT_TRUE(office.handle().isNull());
  // Three less the removed Office: Lab and the copy stay.
  EXPECT_EQ(m_model.getConcreteModelObjects<model::SpaceType>().size(), 2U);
}

// Only spaces count, and the building's own space type: spaces without a
// type of their own take it.
TEST_F(SpaceTypesSubTab, purgeKeepsTheSpaceTypesOfSpacesAndOfTheBuilding) {
  const model::SpaceType used = addSpaceType(m_model, "Used");
  const model::SpaceType ofBuilding = addSpaceType(m_model, "Of building");
  const model::SpaceType withLoads = addSpaceType(m_model, "With loads");
  // The wrapper is a temporary, but the load it made stays in the model. Having loads does not
  // save a space type from the purge, so "With loads" goes together with "Unused".
  model::People{model::PeopleDefinition(m_model)}.setParent(withLoads);
  addSpaceType(m_model, "Unused");
  model::Space(m_model).setSpaceType(used);
  m_model.getUniqueModelObject<model::Building>().setSpaceType(ofBuilding);

  click(view().itemSelectorButtons()->purgeButton());
  EXPECT_EQ(spaceTypeNames(m_model), (Names{"Of building", "Used"}));

  // With a space that takes the building's type, the same.
  [[maybe_unused]] const model::Space typeless(m_model);
  // Called directly with the type, past the button. The new space has no type of its own and must
  // not change the result.
  controller->onPurgeObjects(model::SpaceType::iddObjectType());
  EXPECT_EQ(spaceTypeNames(m_model), (Names{"Of building", "Used"}));
}

// The three ids differ in one point each: a space type of the library, a space type of the model,
// and a library object of another class. Just the first may add something, so "Own" must not
// appear twice.
TEST_F(SpaceTypesSubTab, dropsCopyOnlySpaceTypesOfTheLibrary) {
  addSpaceType(m_library, "From library");
  const model::SpaceType own = addSpaceType(m_model, "Own");
  const model::LightsDefinition definition(m_library);
  for (const VTItemId& id : {idOf(m_library.getConcreteModelObjects<model::SpaceType>().front()), idOf(own),
                             idOf(definition)}) {
    // Sent as the view's own signal, so the connection from the view to the controller is covered
    // as well as the handler.
    emit view().itemDropped(id);
  }
  test::runQueuedCalls();
  EXPECT_EQ(spaceTypeNames(m_model), (Names{"From library", "Own"}));
  EXPECT_TRUE(m_model.getConcreteModelObjects<model::LightsDefinition>().empty());
  // The library keeps its space type, and the one from the model did not find its way into it.
  EXPECT_EQ(spaceTypeNames(m_library), (Names{"From library"}));
}

namespace {

// Has no controller of its own: each test builds the whole tab and takes the sub-tab from it.
class SpaceTypesTab : public test::SpaceTypesFixture
{};

}  // namespace

TEST_F(SpaceTypesTab, theTabShowsTheSubTabAndRelaysItsSignals) {
  const MainTabRow& row = *mainTabRow(SPACE_TYPES);
  const std::unique_ptr<MainTabController> made = createMainTab(row, MainTabContext{false, m_model, QString()});
  // createMainTab returns the base class, so the cast proves that the row of the table really
  // builds this tab.
  auto* tab = dynamic_cast<SpaceTypesTabController*>(made.get());
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->mainTabView()->metaObject()->className(), std::string("vantora::SpaceTypesTabView"));
  EXPECT_EQ(tab->mainTabView()->tabType(), MainTabView::MAIN_TAB);
  const auto titles = tab->mainTabView()->findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(titles.begin(), titles.end(),
                          [](const QLabel* label) { return label->text() == QLatin1String("Space Types"); }));
  SpaceTypesController& controller = *tab->spaceTypesController();
  EXPECT_TRUE(tab->mainTabView()->isAncestorOf(controller.subTabView()));

  int selected = 0;
  // The tab is also the context object, so the connection ends with it. The counter is declared
  // before, as the lambda holds a reference to it.
  QObject::connect(tab, &MainTabController::modelObjectSelected, tab,
                   [&selected](model::OptionalModelObject& /*object*/, bool /*readOnly*/) { ++selected; });
  QSignalSpy library(tab, &MainTabController::openLibDlgClicked);
  // The handler takes the object by non-const reference, so the empty value needs a variable of
  // its own.
  model::OptionalModelObject none;
  emit controller.modelObjectSelected(none, false);
  emit controller.openLibDlgClicked();
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(library.count(), 1);

  // The right column's Remove removes the space types ticked in the grid.
  const model::SpaceType office = addSpaceType(m_model, "Office");
  // Lets the grid take in the new space type before it is ticked.
  test::runQueuedCalls();
  auto& inspector = *static_cast<SpaceTypeInspectorView*>(
    static_cast<ModelSubTabView*>(controller.subTabView())->modelObjectInspectorView());
  inspector.gridView()->gridController()->objectSelector()->setObjectSelected(office, true);
  // The signal carries no item: what is removed comes from the ticks in the grid. The result is
  // checked at once, so the removal does not wait for queued calls.
  emit tab->itemRemoveClicked(nullptr);
  EXPECT_TRUE(office.handle().isNull());
}

// One space type with two loads and one without give the picture both a filled and an empty row.
TEST_F(SpaceTypesTab, looksLikeTheSpaceTypesTabInTheWindow) {
  model::SpaceType office = addSpaceType(m_model, "Office");
  model::People{model::PeopleDefinition(m_model)}.setParent(office);
  model::Lights{model::LightsDefinition(m_model)}.setParent(office);
  addSpaceType(m_model, "Corridor");
  SpaceTypesTabController tab(false, m_model);
  QWidget* window = tab.mainTabView();
  window->resize(1400, 700);
  window->show();
  // The grid fills itself in queued calls, so they have to run before the picture is taken.
  test::runQueuedCalls();
  test::saveScreenshot(*window, QStringLiteral("space_types_tab"));
}
