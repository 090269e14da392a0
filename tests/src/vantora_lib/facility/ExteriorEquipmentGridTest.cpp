// The Facility tab's Exterior Equipment grid: one kind of exterior load per
// category with its own columns, "Custom" keeping the kind shown before,
// the rows of each kind by name, the definition and schedule drops (with a
// second model as the component library), the refused fuel types, cells of
// removed objects, and Add, Copy, Remove and Purge.

#include "src/shared_gui_components/DropEvents.hpp"
#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/GridLooks.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/facility/FacilityExteriorEquipmentGridView.hpp>
#include <vantora_lib/facility/FacilityTabController.hpp>

#include <shared_gui_components/editors/ChoiceConcept.hpp>
#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/dropzones/VTDropZone2.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/items/VTItem.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/loads/ExteriorFuelEquipment.hpp>
#include <roriruveru/model/loads/ExteriorFuelEquipmentDefinition.hpp>
#include <roriruveru/model/loads/ExteriorLights.hpp>
#include <roriruveru/model/loads/ExteriorLightsDefinition.hpp>
#include <roriruveru/model/loads/ExteriorWaterEquipment.hpp>
#include <roriruveru/model/loads/ExteriorWaterEquipmentDefinition.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace vantora;
using test::columnOf;
using test::headings;
using test::innerConcept;
using test::labels;

namespace {

using model::ExteriorFuelEquipment;
using model::ExteriorFuelEquipmentDefinition;
using model::ExteriorLights;
using model::ExteriorLightsDefinition;
using model::ExteriorWaterEquipment;
using model::ExteriorWaterEquipmentDefinition;
using Names = std::vector<std::string>;

// These index both the grid's category list and the row of category buttons, so the values must
// follow their order; eachKindHasItsOwnColumnsAfterNameAndAll compares the two.
constexpr int lightsCategory = 0;
constexpr int fuelCategory = 1;
constexpr int waterCategory = 2;
constexpr int customCategory = 3;

// The parameter is a handle: naming the copy names the object in the model, which also stays there
// when the returned handle is dropped, as the purge test does with its spares.
template <typename T>
T named(T object, const std::string& name) {
  object.setName(name);
  return object;
}

// Lights made this way begin with a schedule and a defaulted control option, and the tests of
// clearing and of the choices start from that.
ExteriorLights addLights(const model::Model& model, const std::string& name) {
  return named(ExteriorLights(ExteriorLightsDefinition(model), false), name);
}

ExteriorFuelEquipment addFuel(const model::Model& model, const std::string& name) {
  return named(ExteriorFuelEquipment(ExteriorFuelEquipmentDefinition(model)), name);
}

ExteriorWaterEquipment addWater(const model::Model& model, const std::string& name) {
  return named(ExteriorWaterEquipment(ExteriorWaterEquipmentDefinition(model)), name);
}

// Names in the grid's own row order, without the header row, so a comparison checks the sorting as
// well.
Names rowNames(const VTGridController& grid) {
  Names names;
  for (const model::ModelObject& row : grid.modelObjects()) {
    names.push_back(row.nameString());
  }
  return names;
}

// Every test starts with an empty Custom list. The list lives in QSettings, outside the model, and
// would otherwise carry over into the next test or the next run.
class ExteriorEquipmentGrid : public test::LibraryDocumentFixture
{
 protected:
  ExteriorEquipmentGrid() : LibraryDocumentFixture("exterior.vtm") {}

  void SetUp() override {
    LibraryDocumentFixture::SetUp();
    customList().clear();
  }

  void TearDown() override {
    // Clearing again here leaves nothing behind for another fixture that opens the same settings.
    customList().clear();
    LibraryDocumentFixture::TearDown();
  }

  // Where the grid keeps its Custom list.
  static QSettings& customList() {
    // Made on first use, and so with the organization name the application has at that moment; the
    // same object then serves every test.
    static QSettings settings(QCoreApplication::organizationName(), QStringLiteral("Exterior Equipment"));
    return settings;
  }

  // The sub-tab, shown offscreen at a modeller's size, its rows built.
  std::unique_ptr<FacilityExteriorEquipmentGridView> show() {
    auto view = std::make_unique<FacilityExteriorEquipmentGridView>(false, m_model);
    view->resize(1400, 600);
    view->show();
    test::runQueuedCalls();
    // Editors are looked up in finished cells, so the rows in reach of the viewport are built
    // before a test asks for one.
    view->gridView()->fillNearViewport();
    return view;
  }

  // As the modeller does: by the category's button.
  static void selectCategory(FacilityExteriorEquipmentGridView& view, int index) {
    const QList<QPushButton*> buttons =
      view.gridView()->findChildren<QPushButton*>(QStringLiteral("CategoryButton"));
    // An index past the last button ends this helper alone; the calling test goes on with the
    // category shown before.
    ASSERT_LT(index, buttons.size());
    buttons[index]->click();
    // The click is followed by the queued work and a new fill, so tests fetch editors after this
    // call and not before it.
    test::runQueuedCalls();
    view.gridView()->fillNearViewport();
  }

  // The editor of a kind in the cell of the row's object under a label.
  template <typename Editor>
  static Editor* editorAt(FacilityExteriorEquipmentGridView& view, const model::ModelObject& row,
                          const std::string& label) {
    // The result is null when the object has no row, the label no column or the cell no editor of
    // that kind, so callers check it before use.
    const VTGridController& grid = *view.gridController();
    const std::vector<model::ModelObject> rows = grid.modelObjects();
    const auto found = std::find(rows.begin(), rows.end(), row);
    const int column = columnOf(grid, label);
    if (found == rows.end() || column < 0) {
      return nullptr;
    }
    // Row 0 is the header: the object at index 2 of the list stands in grid row 3.
    VTCellWrapper* cell = view.gridView()->cellAt(static_cast<int>(found - rows.begin()) + 1, column);
    return cell ? cell->findChild<Editor*>() : nullptr;
  }
};

// ------------------------------------------------------------------ columns

struct CategoryCase
{
  int category;
  // Written as the label, a colon and three marks; Name and All have dashes there, the other
  // columns letters.
  Names headings;
};

TEST_F(ExteriorEquipmentGrid, eachKindHasItsOwnColumnsAfterNameAndAll) {
  auto view = show();
  VTGridController& grid = *view->gridController();
  EXPECT_EQ(grid.categories(), (std::vector<QString>{"Exterior Lights", "Exterior Fuel Equipment",
                                                     "Exterior Water Equipment", "Custom"}));
  std::vector<QString> buttons;
  for (const QPushButton* button : view->gridView()->findChildren<QPushButton*>(QStringLiteral("CategoryButton"))) {
    buttons.push_back(button->text());
    // Only the first category is checked at the start, since no button has been clicked yet.
    EXPECT_EQ(button->isChecked(), button->text() == QStringLiteral("Exterior Lights"));
  }
  EXPECT_EQ(buttons, grid.categories());
  // A model without exterior equipment shows the header row alone.
  EXPECT_EQ(grid.rowCount(), 1);

  const std::vector<CategoryCase> cases = {
    {lightsCategory,
     {"Name:---", "All:---", "Exterior Lights Definition:caf", "Schedule:caf", "Control Option:caf", "Multiplier:caf",
      "End Use Subcategory:caf"}},
    {fuelCategory,
     {"Name:---", "All:---", "Exterior Fuel Equipment Definition:caf", "Schedule:caf", "Fuel Type:caf",
      "Multiplier:caf", "End Use Subcategory:caf"}},
    {waterCategory,
     {"Name:---", "All:---", "Exterior Water Equipment Definition:caf", "Schedule:caf", "Multiplier:caf",
      "End Use Subcategory:caf"}},
  };
  for (const CategoryCase& c : cases) {
    SCOPED_TRACE(c.category);
    selectCategory(*view, c.category);
    EXPECT_EQ(headings(grid), c.headings);
    EXPECT_EQ(grid.horizontalHeaders().size(), static_cast<std::size_t>(grid.columnCount()));

    const auto name = innerConcept<NameLineEditConcept>(grid, 0);
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->isInspectable());
    EXPECT_FALSE(name->isLocked());
    EXPECT_TRUE(grid.baseConcept(1)->isSelector());
    const QSharedPointer<QWidget> selectAll = grid.baseConcept(1)->heading().widget();
    ASSERT_TRUE(selectAll);
    EXPECT_EQ(selectAll->toolTip(), QStringLiteral("Check to select all rows"));

    EXPECT_TRUE(innerConcept<DropZoneConcept>(grid, 2));
    // Name, All and the definition stand at 0, 1 and 2 for every kind. Later columns shift,
    // Multiplier being 5 for lights and 4 for water, so they are looked up by label.
    EXPECT_TRUE(innerConcept<DropZoneConcept>(grid, columnOf(grid, "Schedule")));
    EXPECT_TRUE(innerConcept<ValueEditConcept<double>>(grid, columnOf(grid, "Multiplier")));
    EXPECT_TRUE(innerConcept<ValueEditConcept<std::string>>(grid, columnOf(grid, "End Use Subcategory")));
  }
}

TEST_F(ExteriorEquipmentGrid, rowsAreTheKindsObjectsByNameAndCustomKeepsTheKindShownBefore) {
  for (const char* name : {"Sign", "porch", "Garage"}) {
    addLights(m_model, name);
  }
  addFuel(m_model, "Heater");
  addFuel(m_model, "Generator");
  addWater(m_model, "Fountain");
  auto view = show();
  VTGridController& grid = *view->gridController();
  // The order ignores case: by plain character codes porch would come after Sign.
  EXPECT_EQ(rowNames(grid), (Names{"Garage", "porch", "Sign"}));
  EXPECT_EQ(grid.iddObjectType(), ExteriorLights::iddObjectType());

  struct Case
  {
    int category;
    IddObjectType kind;
    Names rows;
  };
  // The rows run on one view and each Custom row depends on the one before it: after water, Custom
  // lists the fountain and not the heater.
  const std::vector<Case> cases = {
    {fuelCategory, ExteriorFuelEquipment::iddObjectType(), {"Generator", "Heater"}},
    {customCategory, ExteriorFuelEquipment::iddObjectType(), {"Generator", "Heater"}},
    {waterCategory, ExteriorWaterEquipment::iddObjectType(), {"Fountain"}},
    {customCategory, ExteriorWaterEquipment::iddObjectType(), {"Fountain"}},
    {lightsCategory, ExteriorLights::iddObjectType(), {"Garage", "porch", "Sign"}},
    {customCategory, ExteriorLights::iddObjectType(), {"Garage", "porch", "Sign"}},
  };
  // Started after the grid is up, so it hears only what the category changes raise.
  const test::AssertionLog log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    selectCategory(*view, c.category);
    EXPECT_EQ(grid.iddObjectType(), c.kind);
    EXPECT_EQ(rowNames(grid), c.rows);
  }
  // "Custom" is a category like the others, no fault.
  EXPECT_TRUE(log.expressions().empty());
}

struct CustomCase
{
  // This category is opened first, and Custom then takes its kind from it.
  int kindShown;
  Names labels;
};

// WithParamInterface adds the parameter alone; the fixture already brings the GoogleTest base
// class, which TestWithParam would add a second time.
class ExteriorEquipmentCustom
  : public ExteriorEquipmentGrid
  , public ::testing::WithParamInterface<CustomCase>
{};

// Each header stands over its own column: the fields of other kinds, and a
// stale label, leave the list rather than shift the headers.
TEST_P(ExteriorEquipmentCustom, showsOnlyTheCustomFieldsOfTheKindShownBefore) {
  // Written before the view exists, as the grid is to find it already stored. Of these six, water
  // keeps Multiplier, its definition and Schedule; Fuel Type and Control Option belong to other
  // kinds, and Space Type to none of the three.
  customList().setValue(QStringLiteral("customFields"),
                        QStringList{QStringLiteral("Fuel Type"), QStringLiteral("Multiplier"),
                                    QStringLiteral("Control Option"), QStringLiteral("Space Type"),
                                    QStringLiteral("Exterior Water Equipment Definition"), QStringLiteral("Schedule")});
  // One object of each kind, so whichever kind is shown has exactly one row.
  addLights(m_model, "Porch");
  addFuel(m_model, "Heater");
  addWater(m_model, "Fountain");
  auto view = show();
  VTGridController& grid = *view->gridController();
  selectCategory(*view, GetParam().kindShown);
  // The log begins between the two category changes, so that a report from the first one can't be
  // taken for one from Custom.
  const test::AssertionLog log;
  selectCategory(*view, customCategory);
  EXPECT_EQ(labels(grid), GetParam().labels);
  // Fields of another kind are left out silently; Space Type alone raises an assertion, whose text
  // is false.
  EXPECT_EQ(log.expressions(), Names{"false"}) << "only the label no kind knows is a fault";
  ASSERT_EQ(grid.horizontalHeaders().size(), static_cast<std::size_t>(grid.columnCount()));
  // Heading, field name and header widget are compared column by column, so a dropped field that
  // left its header behind would show as a shift.
  for (int column = 0; column < grid.columnCount(); ++column) {
    EXPECT_EQ(innerConcept<BaseConcept>(grid, column)->heading().label(), grid.currentFields()[column]);
    ASSERT_NE(grid.horizontalHeader(column), nullptr);
  }
  // The rows are those of the kind, and every cell was made.
  ASSERT_EQ(grid.modelObjects().size(), 1u);
  EXPECT_EQ(grid.modelObjects().front().iddObjectType(), grid.iddObjectType());
  for (int column = 0; column < grid.columnCount(); ++column) {
    EXPECT_NE(view->gridView()->cellAt(1, column), nullptr) << column;
  }
  // The list itself keeps every field for the other kinds.
  EXPECT_EQ(grid.customFields().size(), 6u);
}

// The expected order is that of the stored list, behind Name and All: lights show Multiplier
// before Control Option here, while their own category has them the other way round.
INSTANTIATE_TEST_SUITE_P(
  Kinds, ExteriorEquipmentCustom,
  ::testing::Values(CustomCase{lightsCategory, {"Name", "All", "Multiplier", "Control Option", "Schedule"}},
                    CustomCase{fuelCategory, {"Name", "All", "Fuel Type", "Multiplier", "Schedule"}},
                    CustomCase{waterCategory,
                               {"Name", "All", "Multiplier", "Exterior Water Equipment Definition", "Schedule"}}));

// ------------------------------------------------------------------ drops

enum class Source
{
  Model,
  Library
};

struct DropCase
{
  // Names the test, so it has to be unique and free of spaces and punctuation.
  const char* what;
  int category;
  const char* column;
  Source source;
  // What is dropped: "lights", "fuel", "water" (a definition of that kind) or "schedule".
  const char* dropped;
  bool taken;
};

class ExteriorEquipmentDrops
  : public ExteriorEquipmentGrid
  , public ::testing::WithParamInterface<DropCase>
{
 protected:
  // Every word other than the three definition kinds gives a schedule, so a new kind needs its own
  // branch above the last line. The common name Dropped is what the test looks for afterwards.
  model::ModelObject make(const model::Model& model) const {
    const std::string dropped = GetParam().dropped;
    if (dropped == "lights") {
      return named(ExteriorLightsDefinition(model), "Dropped");
    }
    if (dropped == "fuel") {
      return named(ExteriorFuelEquipmentDefinition(model), "Dropped");
    }
    if (dropped == "water") {
      return named(ExteriorWaterEquipmentDefinition(model), "Dropped");
    }
    return named(model::ScheduleConstant(model), "Dropped");
  }

  // Counts objects of every type, so a copy left behind is noticed whatever its kind, along with
  // anything it brought with it.
  static std::size_t objectCount(const model::Model& model) { return model.objects().size(); }
};

// A drop the cell refuses changes nothing, and leaves no copy of a library
// object behind; a drop it takes writes the model's own object or a copy.
TEST_P(ExteriorEquipmentDrops, aCellTakesOnlyItsOwnTypeAndCopiesLibraryObjectsFirst) {
  const DropCase& c = GetParam();
  // Each kind gets one row, which makes the front row the right one for any category.
  const ExteriorLights lights = addLights(m_model, "Porch");
  const ExteriorFuelEquipment fuel = addFuel(m_model, "Heater");
  const ExteriorWaterEquipment water = addWater(m_model, "Fountain");
  // Made before the counts are taken, so the dropped object itself is not seen as a change.
  const model::ModelObject dropped = make(c.source == Source::Library ? m_library : m_model);
  auto view = show();
  selectCategory(*view, c.category);
  const model::ModelObject row = view->gridController()->modelObjects().front();
  const auto columnConcept = innerConcept<DropZoneConcept>(*view->gridController(),
                                                           columnOf(*view->gridController(), c.column));
  ASSERT_TRUE(columnConcept);
  const ConceptProxy proxy(row);
  const std::optional<model::ModelObject> before = columnConcept->get(proxy);
  // Both definition and schedule must be set from the start; a refused drop is judged by this
  // value staying.
  ASSERT_TRUE(before);

  auto* zone = editorAt<VTDropZone2>(*view, row, c.column);
  ASSERT_NE(zone, nullptr);
  const std::size_t objectsBefore = objectCount(m_model);
  const std::size_t libraryBefore = objectCount(m_library);
  // The drop goes through the cell's widget as an id in text form, the way a drag arrives, and the
  // queued work runs before the result is read.
  test::dragAndDrop(zone, idOf(dropped).toDragText());
  test::runQueuedCalls();

  const std::optional<model::ModelObject> after = columnConcept->get(proxy);
  ASSERT_TRUE(after);
  EXPECT_EQ(objectCount(m_library), libraryBefore);
  // Refusal is checked in three places: the stored reference, the object count and the text in the
  // cell. An equal count also means that a copy made from the library on the way is gone.
  if (!c.taken) {
    EXPECT_EQ(*after, *before);
    EXPECT_EQ(objectCount(m_model), objectsBefore);
    EXPECT_EQ(zone->text(), toQString(before->nameString()));
    return;
  }
  EXPECT_EQ(after->nameString(), "Dropped");
  EXPECT_EQ(after->model(), m_model);
  // A reference must stay within its own model. A library object therefore arrives as another
  // object with the same name, while a model object is used itself.
  EXPECT_EQ(*after == dropped, c.source == Source::Model);
  EXPECT_EQ(zone->text(), QStringLiteral("Dropped"));
}

INSTANTIATE_TEST_SUITE_P(
  Cells, ExteriorEquipmentDrops,
  ::testing::Values(
    DropCase{"LightsDefinitionTakesALightsDefinition", lightsCategory, "Exterior Lights Definition", Source::Model,
             "lights", true},
    DropCase{"LightsDefinitionTakesACopyOfALibraryOne", lightsCategory, "Exterior Lights Definition", Source::Library,
             "lights", true},
    DropCase{"LightsDefinitionRefusesASchedule", lightsCategory, "Exterior Lights Definition", Source::Model,
             "schedule", false},
    DropCase{"LightsDefinitionRefusesAFuelDefinition", lightsCategory, "Exterior Lights Definition", Source::Model,
             "fuel", false},
    DropCase{"LightsDefinitionRefusesALibraryWaterDefinitionAndDropsItsCopy", lightsCategory,
             "Exterior Lights Definition", Source::Library, "water", false},
    DropCase{"LightsScheduleTakesASchedule", lightsCategory, "Schedule", Source::Model, "schedule", true},
    DropCase{"FuelDefinitionTakesAFuelDefinition", fuelCategory, "Exterior Fuel Equipment Definition", Source::Model,
             "fuel", true},
    DropCase{"FuelDefinitionRefusesALightsDefinition", fuelCategory, "Exterior Fuel Equipment Definition",
             Source::Model, "lights", false},
    DropCase{"FuelScheduleTakesACopyOfALibrarySchedule", fuelCategory, "Schedule", Source::Library, "schedule", true},
    DropCase{"FuelScheduleRefusesALibraryDefinitionAndDropsItsCopy", fuelCategory, "Schedule", Source::Library,
             "fuel", false},
    DropCase{"WaterDefinitionTakesAWaterDefinition", waterCategory, "Exterior Water Equipment Definition",
             Source::Model, "water", true},
    DropCase{"WaterScheduleRefusesAWaterDefinition", waterCategory, "Schedule", Source::Model, "water", false},
    DropCase{"WaterScheduleTakesASchedule", waterCategory, "Schedule", Source::Model, "schedule", true}),
  [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.what); });

// Lights may go without a schedule (on the astronomical clock); fuel and
// water equipment always have one.
TEST_F(ExteriorEquipmentGrid, onlyTheLightsScheduleCanBeCleared) {
  const ExteriorLights lights = addLights(m_model, "Porch");
  const ExteriorFuelEquipment fuel = addFuel(m_model, "Heater");
  const ExteriorWaterEquipment water = addWater(m_model, "Fountain");
  auto view = show();
  struct Case
  {
    int category;
    model::ModelObject row;
    bool cleared;
  };
  for (const Case& c : {Case{lightsCategory, lights, true}, Case{fuelCategory, fuel, false},
                        Case{waterCategory, water, false}}) {
    SCOPED_TRACE(c.category);
    selectCategory(*view, c.category);
    const auto schedule = innerConcept<DropZoneConcept>(*view->gridController(),
                                                        columnOf(*view->gridController(), "Schedule"));
    ASSERT_TRUE(schedule);
    const ConceptProxy proxy(c.row);
    ASSERT_TRUE(schedule->get(proxy));
    // After the reset lights have no schedule while fuel and water still have one, and no kind
    // reports its schedule as defaulted.
    schedule->reset(proxy);
    EXPECT_EQ(!schedule->get(proxy), c.cleared);
    EXPECT_FALSE(schedule->isDefaulted(proxy));
  }
}

TEST_F(ExteriorEquipmentGrid, theGridShowsItsDropZoneButItsDropsChangeNothing) {
  const ExteriorLights lights = addLights(m_model, "Porch");
  auto view = show();
  VTDropZone* zone = view->gridView()->dropZone();
  ASSERT_NE(zone, nullptr);
  EXPECT_TRUE(zone->isVisibleTo(view.get()));
  auto* box = zone->findChild<VTItemDropZone*>();
  ASSERT_NE(box, nullptr);
  const std::size_t before = m_model.objects().size();
  test::dragAndDrop(box, idOf(lights).toDragText());
  // The library definition is made inside the call and adds to the library alone, so the count of
  // the model shows whether a copy came over.
  test::dragAndDrop(box, idOf(ExteriorLightsDefinition(m_library)).toDragText());
  // The same drop straight to the controller, past the widget.
  view->gridController()->onItemDropped(idOf(lights));
  test::runQueuedCalls();
  EXPECT_EQ(m_model.objects().size(), before);
  EXPECT_EQ(m_model.getConcreteModelObjects<ExteriorLights>().size(), 1u);
  test::saveScreenshot(*view, QStringLiteral("facility_exterior_equipment_drop_zone"));
}

// ------------------------------------------------------------ choices

TEST_F(ExteriorEquipmentGrid, controlOptionOffersOnlyTheListedOptions) {
  ExteriorLights lights = addLights(m_model, "Porch");
  auto view = show();
  const VTGridController& grid = *view->gridController();
  const auto column = innerConcept<ComboBoxConcept>(grid, columnOf(grid, "Control Option"));
  ASSERT_TRUE(column);
  // The choice is asked first without any widget: default, set, reset. Only then is the cell's own
  // box used, starting from the default again.
  const auto choice = column->choiceConcept(ConceptProxy(model::ModelObject(lights)));
  EXPECT_FALSE(choice->editable());
  EXPECT_EQ(choice->choices(), ExteriorLights::controlOptionValues());
  EXPECT_TRUE(choice->isDefaulted());
  EXPECT_TRUE(choice->set("AstronomicalClock"));
  EXPECT_EQ(lights.controlOption(), "AstronomicalClock");
  EXPECT_FALSE(choice->isDefaulted());
  choice->reset();
  EXPECT_TRUE(lights.isControlOptionDefaulted());

  auto* box = editorAt<VTComboBox2>(*view, lights, "Control Option");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isEditable());
  // On a box that is not editable this picks the entry with that text, and the cell writes it
  // without a further signal from the test.
  box->setCurrentText(QStringLiteral("AstronomicalClock"));
  EXPECT_EQ(lights.controlOption(), "AstronomicalClock");
}

// Each row starts at Electricity, so Electricity as the stored value means that the text was
// refused.
struct TypedFuel
{
  const char* typed;
  const char* stored;
};

class ExteriorEquipmentFuelType
  : public ExteriorEquipmentGrid
  , public ::testing::WithParamInterface<TypedFuel>
{};

// Typing in the cell writes each listed fuel type as it is completed;
// text naming none is refused, and once the edit ends the cell shows the
// stored fuel.
TEST_P(ExteriorEquipmentFuelType, typedTextIsLookedUpAndUnknownTextRefused) {
  const ExteriorFuelEquipment fuel = addFuel(m_model, "Heater");
  auto view = show();
  selectCategory(*view, fuelCategory);
  auto* box = editorAt<VTComboBox2>(*view, fuel, "Fuel Type");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isEditable());
  EXPECT_EQ(box->currentText(), QStringLiteral("Electricity"));

  QLineEdit* edit = box->lineEdit();
  edit->selectAll();
  // Emptying the box must not itself change the stored fuel: Kerosene ends at Electricity although
  // the box was blank in between.
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, QString::fromUtf8(GetParam().typed));
  QTest::keyClick(edit, Qt::Key_Return);
  test::runQueuedCalls();
  EXPECT_EQ(fuel.fuelType(), GetParam().stored);
  EXPECT_EQ(box->currentText(), QString::fromUtf8(GetParam().stored));

  // The column's choice takes the same texts.
  const auto column =
    innerConcept<ComboBoxConcept>(*view->gridController(), columnOf(*view->gridController(), "Fuel Type"));
  const auto choice = column->choiceConcept(ConceptProxy(model::ModelObject(fuel)));
  EXPECT_TRUE(choice->editable());
  EXPECT_EQ(choice->set("Kerosene"), false);
  EXPECT_EQ(fuel.fuelType(), GetParam().stored);
  Names listed = choice->choices();
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed.front(), "");
  // The blank entry belongs to the choice list only; behind it the entries must equal the model's
  // own list, in order.
  listed.erase(listed.begin());
  EXPECT_EQ(listed, ExteriorFuelEquipment::fuelTypeValues());
}

// Natural Gas with a space is refused like Kerosene, while DistrictHeating in one word is taken: a
// text has to match a listed value.
INSTANTIATE_TEST_SUITE_P(Typed, ExteriorEquipmentFuelType,
                         ::testing::Values(TypedFuel{"Propane", "Propane"}, TypedFuel{"Kerosene", "Electricity"},
                                           TypedFuel{"Natural Gas", "Electricity"}, TypedFuel{"", "Electricity"},
                                           TypedFuel{"DistrictHeating", "DistrictHeating"}));

// ------------------------------------------------------------ removed objects

// A cell still bound to an object that left the model reads nothing from it
// and writes nothing to it.
TEST_F(ExteriorEquipmentGrid, cellsOfARemovedObjectAnswerEmptyAndWriteNothing) {
  for (int category : {lightsCategory, fuelCategory, waterCategory}) {
    SCOPED_TRACE(category);
    // Each branch is turned into a ModelObject because the conditional operator needs one common
    // type.
    const model::ModelObject removed = category == lightsCategory ? model::ModelObject(addLights(m_model, "Gone"))
                                       : category == fuelCategory ? model::ModelObject(addFuel(m_model, "Gone"))
                                                                  : model::ModelObject(addWater(m_model, "Gone"));
    const model::ScheduleConstant schedule(m_model);
    // The page is shown while the object still exists, so its cells are bound to it when it goes.
    auto view = show();
    selectCategory(*view, category);
    VTGridController& grid = *view->gridController();
    const ConceptProxy proxy(removed);
    // Removal runs through a copy, yet both share the same object underneath, so the handle of
    // removed turns null too, as asserted next.
    model::ModelObject(removed).remove();
    ASSERT_TRUE(removed.handle().isNull());
    // Counted after the removal, so that at the end any object a write had created would show.
    const std::size_t objects = m_model.objects().size();

    const auto definition = innerConcept<DropZoneConcept>(grid, 2);
    EXPECT_FALSE(definition->get(proxy));
    EXPECT_FALSE(definition->set(proxy, schedule));
    const auto scheduleColumn = innerConcept<DropZoneConcept>(grid, columnOf(grid, "Schedule"));
    EXPECT_FALSE(scheduleColumn->get(proxy));
    EXPECT_FALSE(scheduleColumn->set(proxy, schedule));
    // The reset gives no answer to check; it has to return without touching the object, and the
    // final count covers what it might add.
    scheduleColumn->reset(proxy);
    const auto multiplier = innerConcept<ValueEditConcept<double>>(grid, columnOf(grid, "Multiplier"));
    // An empty cell reads as zero here, not as a multiplier of one.
    EXPECT_EQ(multiplier->get(proxy), 0.0);
    EXPECT_FALSE(multiplier->set(proxy, 2.0));
    const auto endUse = innerConcept<ValueEditConcept<std::string>>(grid, columnOf(grid, "End Use Subcategory"));
    EXPECT_EQ(endUse->get(proxy), "");
    EXPECT_FALSE(endUse->set(proxy, "Signs"));
    const auto name = innerConcept<NameLineEditConcept>(grid, 0);
    EXPECT_FALSE(name->get(proxy, true));
    EXPECT_EQ(m_model.objects().size(), objects);
  }
}

// ------------------------------------------------------------ buttons

TEST_F(ExteriorEquipmentGrid, addCopyAndRemoveActOnTheKindShownAndFollowTheSelection) {
  const ExteriorLights porch = addLights(m_model, "Porch");
  const ExteriorLights sign = addLights(m_model, "Sign");
  auto view = show();
  VTItemSelectorButtons& buttons = *view->itemSelectorButtons();
  // In the order Add, Copy, Remove, Purge. Copy and Remove need a selection; Add and Purge do not.
  const auto states = [&buttons]() {
    return std::vector<bool>{buttons.addButton()->isEnabled(), buttons.copyButton()->isEnabled(),
                             buttons.removeButton()->isEnabled(), buttons.purgeButton()->isEnabled()};
  };
  const auto lightsCount = [this] { return m_model.getConcreteModelObjects<ExteriorLights>().size(); };
  const auto definitionCount = [this] { return m_model.getConcreteModelObjects<ExteriorLightsDefinition>().size(); };
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false, true}));

  // Nothing selected: one new light with a definition of its own, listed last.
  buttons.addButton()->click();
  test::runQueuedCalls();
  EXPECT_EQ(lightsCount(), 3u);
  EXPECT_EQ(definitionCount(), 3u);
  const std::vector<model::ModelObject> rows = view->gridController()->modelObjects();
  ASSERT_EQ(rows.size(), 3u);
  const auto added = rows.back().cast<ExteriorLights>();
  EXPECT_EQ(added.exteriorLightsDefinition()->instances().size(), 1u);
  EXPECT_EQ(added.controlOption(), "ScheduleNameOnly");

  // Two selected: two new lights, each with a new definition.
  VTObjectSelector& selector = *view->gridController()->objectSelector();
  // With a selection, Add makes one light per selected row: 3 and 2 give 5, and each of the 5
  // definitions still has a single instance, so nothing is shared.
  selector.setObjectSelected(porch, true);
  selector.setObjectSelected(sign, true);
  test::runQueuedCalls();
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true}));
  buttons.addButton()->click();
  test::runQueuedCalls();
  EXPECT_EQ(lightsCount(), 5u);
  EXPECT_EQ(definitionCount(), 5u);
  for (const ExteriorLightsDefinition& definition : m_model.getConcreteModelObjects<ExteriorLightsDefinition>()) {
    EXPECT_EQ(definition.instances().size(), 1u) << definition.nameString();
  }

  // Copy goes by the same selection, 5 and 2 give 7, and leaves porch and sign selected: Remove
  // then takes exactly these two and ends at 5.
  buttons.copyButton()->click();
  test::runQueuedCalls();
  EXPECT_EQ(lightsCount(), 7u);

  buttons.removeButton()->click();
  test::runQueuedCalls();
  EXPECT_TRUE(porch.handle().isNull());
  EXPECT_TRUE(sign.handle().isNull());
  EXPECT_EQ(lightsCount(), 5u);
  // With the selected rows gone the selection is empty, so Copy and Remove are disabled again.
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false, true}));

  // In another category Add makes that kind.
  selectCategory(*view, waterCategory);
  // The water category starts without a row, so one new object with one definition is all there
  // may be.
  buttons.addButton()->click();
  test::runQueuedCalls();
  EXPECT_EQ(m_model.getConcreteModelObjects<ExteriorWaterEquipment>().size(), 1u);
  EXPECT_EQ(m_model.getConcreteModelObjects<ExteriorWaterEquipmentDefinition>().size(), 1u);
  EXPECT_EQ(lightsCount(), 5u);
  EXPECT_EQ(rowNames(*view->gridController()).size(), 1u);
}

// Purge removes the unused definitions of the kind shown, never a row and
// never another kind's definitions.
TEST_F(ExteriorEquipmentGrid, purgeRemovesOnlyTheUnusedDefinitionsOfTheKindShown) {
  const ExteriorLights porch = addLights(m_model, "Porch");
  named(ExteriorLightsDefinition(m_model), "Spare Lights");
  named(ExteriorFuelEquipmentDefinition(m_model), "Spare Fuel");
  const ExteriorFuelEquipment heater = addFuel(m_model, "Heater");
  named(ExteriorWaterEquipmentDefinition(m_model), "Spare Water");
  auto view = show();
  VTItemSelectorButtons& buttons = *view->itemSelectorButtons();

  const auto spares = [this] {
    Names names;
    // Walks the objects of every type and keeps those whose name begins with Spare, as rfind from
    // position 0 can match only there. Sorting makes the result independent of the model's order.
    for (const model::ModelObject& object : m_model.getModelObjects<model::ModelObject>()) {
      if (object.nameString().rfind("Spare", 0) == 0) {
        names.push_back(object.nameString());
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  struct Case
  {
    int category;
    Names sparesLeft;
  };
  // The rows run on one model and add up: lights leaves fuel and water spares, fuel leaves water,
  // and water leaves none.
  for (const Case& c : {Case{lightsCategory, {"Spare Fuel", "Spare Water"}}, Case{fuelCategory, {"Spare Water"}},
                        Case{waterCategory, {}}}) {
    SCOPED_TRACE(c.category);
    selectCategory(*view, c.category);
    // Something is selected before each purge so that the checks below can see it cleared. Water
    // has no row, so porch, which that category does not show, stands in.
    view->gridController()->objectSelector()->setObjectSelected(view->gridController()->modelObjects().empty()
                                                                  ? model::ModelObject(porch)
                                                                  : view->gridController()->modelObjects().front(),
                                                                true);
    test::runQueuedCalls();
    buttons.purgeButton()->click();
    test::runQueuedCalls();
    EXPECT_EQ(spares(), c.sparesLeft);
    EXPECT_FALSE(porch.handle().isNull());
    EXPECT_FALSE(heater.handle().isNull());
    // porch still has its definition, which the purge of the lights category had to recognise as
    // used.
    EXPECT_TRUE(porch.exteriorLightsDefinition());
    EXPECT_FALSE(buttons.copyButton()->isEnabled());
    EXPECT_FALSE(buttons.removeButton()->isEnabled());
    EXPECT_TRUE(buttons.addButton()->isEnabled());
    EXPECT_TRUE(buttons.purgeButton()->isEnabled());
  }
}

// ------------------------------------------------------------ in the tab

TEST_F(ExteriorEquipmentGrid, theFacilityTabRelaysUnitsAndClickedItemsToAndFromTheGrid) {
  const ExteriorLights porch = addLights(m_model, "Porch");
  FacilityTabController tab(false, m_model);
  tab.setSubTab(3);
  auto* view = qobject_cast<FacilityExteriorEquipmentGridView*>(tab.currentView());
  ASSERT_NE(view, nullptr);
  test::runQueuedCalls();
  // Sent from the tab; it must reach the view and its controller, which each answer for the unit
  // system.
  emit tab.toggleUnitsClicked(true);
  EXPECT_TRUE(view->isIP());
  EXPECT_TRUE(view->gridController()->isIP());

  QSignalSpy selected(&tab, &MainTabController::dropZoneItemSelected);
  // The item belongs to the test, which deletes it at the end. The tab has to pass on this very
  // pointer and not a copy.
  auto item = VTItem::createItem(idOf(porch), VTItemType::ListItem);
  ASSERT_NE(item, nullptr);
  emit view->gridView()->dropZoneItemClicked(item);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.front().at(0).value<VTItem*>(), item);
  delete item;
}

// Takes two pictures without comparing them; with Propane set, the fuel cell shows something other
// than its starting value.
TEST_F(ExteriorEquipmentGrid, looksLikeAGridOfExteriorEquipment) {
  for (const char* name : {"Parking Lot", "Facade", "Sign"}) {
    addLights(m_model, name);
  }
  ExteriorFuelEquipment heater = addFuel(m_model, "Patio Heater");
  heater.setFuelType("Propane");
  auto view = show();
  test::saveScreenshot(*view, QStringLiteral("facility_exterior_lights"));
  selectCategory(*view, fuelCategory);
  test::saveScreenshot(*view, QStringLiteral("facility_exterior_fuel"));
}

}  // namespace
