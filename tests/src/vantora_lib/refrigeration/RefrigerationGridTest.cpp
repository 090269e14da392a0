// The display-case and walk-in grids: their categories and columns, what a
// typed value becomes in the model in each unit system, the choice lists of
// systems, zones, keys and schedules, saved custom lists, drops, and the page
// that stacks both grids and relays the units toggle. The custom lists are
// cleared around each test.

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/GridLooks.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/hvac/HVACSystemPages.hpp>
#include <vantora_lib/refrigeration/RefrigerationCaseGridController.hpp>
#include <vantora_lib/refrigeration/RefrigerationGridView.hpp>
#include <vantora_lib/refrigeration/RefrigerationWalkInGridController.hpp>

#include <shared_gui_components/grid/HorizontalHeaderWidget.hpp>
#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idd/VT_Refrigeration_Case_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Refrigeration_WalkIn_FieldEnums.hpp>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

#include "support/QueuedCalls.hpp"

#include <memory>
#include <string>
#include <vector>

using namespace vantora;

namespace {

using model::RefrigerationCase;
using model::RefrigerationSystem;
using model::RefrigerationWalkIn;
using model::Schedule;
using model::ScheduleConstant;
using model::ThermalZone;
using Names = std::vector<std::string>;

// These keys double as the application name under which QSettings files a saved custom list and as
// the settings key given to the controllers. The page builds its own grids, so a list saved here
// reaches them only while their settings keys read the same;
// thePageStacksTheCaseGridOverTheWalkInGrid checks the cases' one.
constexpr const char* casesKey = "Display Cases";
constexpr const char* walkInsKey = "Walk Ins";

// Naming as an expression lets a fixture member or a const local be created and named in one
// initializer. T stays the concrete type, so the result needs no cast.
template <typename T>
T named(T object, const std::string& name) {
  object.setName(name);
  return object;
}

// A list has to be saved before the grid that should show it is built; the tests that change a
// list later build a new grid. The settings object goes out of scope at the end, which writes the
// change out.
void saveCustomList(const char* key, const QStringList& fields) {
  QSettings settings(QCoreApplication::organizationName(), QString::fromUtf8(key));
  settings.setValue("customFields", fields);
}

// QSettings persist beyond the process, so a list left by one test would otherwise become the
// Custom category of the next. Clearing by key drops whatever is stored under it, not just
// customFields.
void clearCustomLists() {
  for (const char* key : {casesKey, walkInsKey}) {
    QSettings(QCoreApplication::organizationName(), QString::fromUtf8(key)).clear();
  }
}

// A model with cases and walk-ins, zones "b", "A" and "c", two systems, a
// schedule that fits every use and one (of temperatures) that fits none.
class RefrigerationGrid : public ::testing::Test
{
 protected:
  // Clearing before the test as well covers a run that stopped before its TearDown.
  void SetUp() override { clearCustomLists(); }
  void TearDown() override { clearCustomLists(); }

  // The rows are the cases in the model at the time of the call, so a test creates or removes
  // cases first. The copy into a vector of ModelObject is needed because the controller takes the
  // base type for every kind of row.
  std::unique_ptr<RefrigerationCaseGridController> caseGrid(bool isIP = false) {
    const auto cases = m_model.getConcreteModelObjects<RefrigerationCase>();
    return std::make_unique<RefrigerationCaseGridController>(
      isIP, casesKey, RefrigerationCase::iddObjectType(), m_model,
      std::vector<model::ModelObject>(cases.begin(), cases.end()));
  }

  // The same for walk-ins, under their own key, so that a custom list saved for one grid does not
  // show in the other.
  std::unique_ptr<RefrigerationWalkInGridController> walkInGrid(bool isIP = false) {
    const auto walkIns = m_model.getConcreteModelObjects<RefrigerationWalkIn>();
    return std::make_unique<RefrigerationWalkInGridController>(
      isIP, walkInsKey, RefrigerationWalkIn::iddObjectType(), m_model,
      std::vector<model::ModelObject>(walkIns.begin(), walkIns.end()));
  }

  // Relies on Custom being the last category of both grids, which
  // everyCategoryShowsNameAllAndItsHeadingsInOrder checks. The cast comes before the subtraction
  // to keep the index a signed int.
  static void selectCustom(VTGridController& grid) {
    grid.onCategorySelected(static_cast<int>(grid.categories().size()) - 1);
  }

  // The page shown at `width`, both grids on their custom lists: the cases' grid first.
  static QList<VTGridView*> showCustomLists(RefrigerationGridView& page, int width) {
    // Queued calls are run twice: once after show(), so the grids are in place before their
    // category changes, and once after the change, so the cells a caller looks up belong to the
    // custom columns. The views belong to the page and must not be used after it is gone.
    page.resize(width, 900);
    page.show();
    test::runQueuedCalls();
    const auto views = page.findChildren<VTGridView*>();
    for (VTGridView* view : views) {
      selectCustom(*view->gridController());
    }
    test::runQueuedCalls();
    return views;
  }

  // The row's choice list of a column the grid shows.
  static std::shared_ptr<ChoiceConcept> choice(const VTGridController& grid, const std::string& heading,
                                               const model::ModelObject& row) {
    // Failures are reported with EXPECT because ASSERT returns without a value and cannot be used
    // in a function that returns one. A column that is no combo box yields null.
    const int column = test::columnOf(grid, heading);
    EXPECT_GE(column, 0) << heading;
    const auto columnConcept = test::innerConcept<ComboBoxConcept>(grid, column);
    EXPECT_TRUE(columnConcept) << heading;
    return columnConcept ? columnConcept->choiceConcept(ConceptProxy(row)) : nullptr;
  }

  // Must stay the first member: the objects below are created in it, and members are initialized
  // in the order they are declared.
  model::Model m_model;
  // The zones are created out of name order, as are the racks below, so a list that merely
  // followed creation order would fail the sorting tests.
  ThermalZone m_zoneB = named(ThermalZone(m_model), "b");
  ThermalZone m_zoneA = named(ThermalZone(m_model), "A");
  ThermalZone m_zoneC = named(ThermalZone(m_model), "c");
  RefrigerationSystem m_rack2 = named(RefrigerationSystem(m_model), "rack 2");
  RefrigerationSystem m_rack1 = named(RefrigerationSystem(m_model), "Rack 1");
  ScheduleConstant m_anyUse = named(ScheduleConstant(m_model), "Any Use");
  // The unit type of the limits is what keeps this schedule out of the lists. The lambda may use
  // m_model because that member is already built by now.
  ScheduleConstant m_temperatures = [this] {
    ScheduleConstant schedule = named(ScheduleConstant(m_model), "Temperatures");
    model::ScheduleTypeLimits limits(m_model);
    limits.setUnitType("Temperature");
    schedule.setScheduleTypeLimits(limits);
    return schedule;
  }();
  // Tests that read the first row of the case grid remove m_deli first, so that row can only be
  // this case.
  RefrigerationCase m_dairy = named(RefrigerationCase(m_model), "Dairy");
  RefrigerationCase m_deli = named(RefrigerationCase(m_model), "deli");
  RefrigerationWalkIn m_freezer = named(RefrigerationWalkIn(m_model), "Freezer");
};

// ------------------------------------------------------------------ columns

TEST_F(RefrigerationGrid, everyCategoryShowsNameAllAndItsHeadingsInOrder) {
  // One category of one grid. Headings leave out Name and All, which the test adds itself, and a
  // line break in a text is part of it and has to match.
  struct Case
  {
    bool walkIns;
    const char* category;
    Names headings;
  };
  // The rows stand in the order of the categories, grid by grid, because the category lists are
  // compared as a whole at the end. Custom has no headings here since SetUp cleared the saved
  // lists.
  const Case cases[] = {
    {false, "General", {"Rack", "Thermal Zone", "Case Length"}},
    {false,
     "Operation",
     {"Under Case HVAC Return Air Fraction", "Case Operating Temperature",
      "Design Evaporator Temperature\nor Brine Inlet Temperature", "Rated Runtime Fraction"}},
    {false,
     "Cooling\nCapacity",
     {"Rated Total Cooling Capacity\nper Unit Length", "Case Credit Fraction Schedule", "Rated Latent Heat Ratio"}},
    {false, "Fan", {"Standard Case Fan Power\nper Unit Length", "Operating Case Fan Power\nper Unit Length"}},
    {false,
     "Lighting",
     {"Standard Case Lighting Power\nper Unit Length", "Installed Case Lighting Power\nper Unit Length",
      "Fraction of Lighting Energy to Case", "Case Lighting Schedule"}},
    {false,
     "Case\nAnti-Sweat\nHeaters",
     {"Case Anti Sweat Heater Power\nper Unit Length", "Anti Sweat Heater Control Type",
      "Minimum Anti Sweat Heater Power\nper Unit Length", "Humidity at Zero Anti Sweat\nHeater Energy",
      "Fraction of Anti Sweat\nHeater Energy to Case"}},
    {false, "Defrost\nAnd\nRestocking", {"Case Defrost Power\nper Unit Length", "Refrigerated Case Restocking Schedule"}},
    {false, "Custom", {}},
    {true, "General", {"Rack", "Thermal Zone"}},
    {true,
     "Dimensions",
     {"Total Insulated Surface\nArea Facing Zone", "Area of Glass Reach In\nDoors Facing Zone",
      "Height of Glass Reach In\nDoors Facing Zone", "Area of Stocking Doors Facing Zone",
      "Height of Stocking Doors Facing Zone"}},
    {true,
     "Construction",
     {"Insulated Floor U Value", "Insulated Surface U\nValue Facing Zone", "Glass Reach In Door U\nValue Facing Zone",
      "Stocking Door U\nValue Facing Zone"}},
    {true,
     "Operation",
     {"Availability Schedule", "Operating Temperature", "Rated Cooling Source Temperature",
      "Rated Coil Cooling Capacity"}},
    {true, "Fans", {"Rated Cooling Coil Fan Power", "Rated Circulation Fan Power"}},
    {true, "Lighting", {"Rated Total Lighting Power", "Lighting Schedule"}},
    {true, "Heating", {"Rated Total Heating Power", "Heating Power Schedule"}},
    {true,
     "Defrost",
     {"Defrost Type", "Defrost Control Type", "Defrost Power", "Temperature Termination\nDefrost Fraction to Ice"}},
    {true, "Restocking", {"Restocking Schedule", "Stocking Door Opening\nSchedule Facing Zone"}},
    {true, "Custom", {}},
  };

  // Made before the grids, so that an assertion raised while they are built is caught too, not
  // just those from changing category.
  const test::AssertionLog assertions;
  auto cases_ = caseGrid();
  auto walkIns = walkInGrid();
  std::vector<QString> caseCategories;
  std::vector<QString> walkInCategories;
  for (const Case& c : cases) {
    // The two controllers are different classes, so one side is cast to the common base to give
    // the conditional a single type.
    VTGridController& grid = c.walkIns ? static_cast<VTGridController&>(*walkIns) : *cases_;
    (c.walkIns ? walkInCategories : caseCategories).push_back(QString::fromUtf8(c.category));
    const auto categories = grid.categories();
    const auto index = std::find(categories.begin(), categories.end(), QString::fromUtf8(c.category));
    // Fatal, because the index computed next would otherwise lie past the last category.
    ASSERT_NE(index, categories.end()) << c.category;
    grid.onCategorySelected(static_cast<int>(index - categories.begin()));
    // Each entry is a heading and a suffix. For the walk-ins' General category the list becomes
    // "Name:---", "All:---", "Rack:caf", "Thermal Zone:caf".
    Names expected = {"Name:---", "All:---"};
    for (const std::string& heading : c.headings) {
      expected.push_back(heading + ":caf");
    }
    EXPECT_EQ(test::headings(grid), expected) << c.category;
    EXPECT_EQ(test::labels(grid).size(), expected.size()) << c.category;
  }
  // The loop finds categories by name wherever they stand; this comparison is what notices an
  // extra one or a changed order.
  EXPECT_EQ(cases_->categories(), caseCategories);
  EXPECT_EQ(walkIns->categories(), walkInCategories);
  EXPECT_TRUE(assertions.expressions().empty());
}

TEST_F(RefrigerationGrid, columnsAreOfTheKindTheirFieldNeeds) {
  // Name and All take columns 0 and 1, so these four fields land in columns 2 to 5 in the order
  // saved. The checks below count on that: Defrost Power is column 3, Operating Temperature column
  // 5.
  saveCustomList(walkInsKey, {"Temperature Termination\nDefrost Fraction to Ice", "Defrost Power", "Defrost Schedule",
                              "Operating Temperature"});
  auto grid = walkInGrid();
  selectCustom(*grid);
  EXPECT_TRUE(test::innerConcept<NameLineEditConcept>(*grid, 0));
  // The name column is the parent and the All column the selector; both come before the saved
  // fields whatever the list holds.
  EXPECT_TRUE(grid->baseConcept(0)->isParent());
  EXPECT_FALSE(test::innerConcept<NameLineEditConcept>(*grid, 0)->isInspectable());
  EXPECT_TRUE(grid->baseConcept(1)->isSelector());
  // The concept type tells two things apart: whether the field may be empty (the Optional kinds)
  // and whether it is a quantity with units or a bare number, as this fraction is.
  EXPECT_TRUE(test::innerConcept<OptionalValueEditConcept<double>>(*grid, 2));
  EXPECT_TRUE(test::innerConcept<OptionalQuantityEditConcept<double>>(*grid, 3));
  EXPECT_TRUE(test::innerConcept<ComboBoxConcept>(*grid, 4));
  EXPECT_TRUE(test::innerConcept<QuantityEditConcept<double>>(*grid, 5));
}

TEST_F(RefrigerationGrid, aCustomListKeepsEveryHeaderOverItsColumn) {
  // Mixes known headings with one given twice, one that exists nowhere and a curve that gets no
  // column, so that any mismatch between a skipped field and its header would shift the columns
  // after it.
  saveCustomList(casesKey, {"Case Height", "Defrost Energy Correction Curve", "No Such Heading", "Case Height",
                            "Availability Schedule"});
  saveCustomList(walkInsKey, {"Zone Boundaries", "Defrost Schedule", "Rack", "Unknown"});

  // Has to exist before the page, whose grids read the saved lists and report unknown headings.
  const test::AssertionLog assertions;
  RefrigerationGridView page(false, m_model);
  const auto views = showCustomLists(page, 1400);
  ASSERT_EQ(views.size(), 2);

  // Of the five saved case fields, the curve and the unknown heading drop out and the repeated
  // Case Height stays twice, which with Name and All leaves five columns. The walk-ins lose Zone
  // Boundaries and Unknown and keep two of four.
  const Names expectedCases = {"Name", "All", "Case Height", "Case Height", "Availability Schedule"};
  const Names expectedWalkIns = {"Name", "All", "Defrost Schedule", "Rack"};
  EXPECT_EQ(test::labels(*views[0]->gridController()), expectedCases);
  EXPECT_EQ(test::labels(*views[1]->gridController()), expectedWalkIns);
  for (VTGridView* view : views) {
    const VTGridController& grid = *view->gridController();
    // Fatal, since the loop uses the column number as an index into the current fields.
    ASSERT_EQ(grid.columnCount(), static_cast<int>(grid.currentFields().size()));
    for (int column = 0; column < grid.columnCount(); ++column) {
      // Three sources have to agree for a column: the concept's heading, the list of current
      // fields and, from column 2 on, the text of the header widget.
      EXPECT_EQ(grid.baseConcept(column)->heading().label(), grid.currentFields()[column]);
      const HorizontalHeaderWidget* header = grid.horizontalHeader(column);
      if (column >= 2) {
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->m_label->text(), grid.currentFields()[column]);
      }
    }
  }
  // Only the two unknown headings are reported.
  EXPECT_EQ(assertions.expressions(), (Names{"false", "false"}));
}

// -------------------------------------------------------------------- cells

QLineEdit* quantityLine(const VTGridView& view, int column) {
  // Row 0 holds the headers, so row 1 is the first object. A missing cell, or one with another
  // kind of editor, gives null, which the callers check before typing.
  VTCellWrapper* cell = view.cellAt(1, column);
  auto* edit = cell != nullptr ? cell->findChild<VTQuantityEdit2*>() : nullptr;
  return edit != nullptr ? edit->findChild<QLineEdit*>() : nullptr;
}

// Returns an empty string when the cell, editor or label is missing, so a comparison with the
// expected units fails instead of following a null pointer.
QString quantityUnits(const VTGridView& view, int column) {
  VTCellWrapper* cell = view.cellAt(1, column);
  auto* edit = cell != nullptr ? cell->findChild<VTQuantityEdit2*>() : nullptr;
  auto* label = edit != nullptr ? edit->findChild<QLabel*>() : nullptr;
  return label != nullptr ? label->text() : QString();
}

// QLineEdit::setText does not emit editingFinished, so the signal is sent by hand to commit the
// text as leaving the field would. The queued calls run before the caller reads the model or the
// cell again.
void typeInto(QLineEdit& line, const QString& text) {
  line.setFocus();
  line.setText(text);
  emit line.editingFinished();
  test::runQueuedCalls();
}

// The model value behind a quantity column of the first row; -1 for none.
double storedQuantity(const VTGridController& grid, int column) {
  // The column may hold either kind of quantity concept, so the optional one is tried first and
  // the plain one is taken otherwise. No value expected in the table of quantities lies near -1,
  // so an empty field cannot pass for a match.
  const ConceptProxy row(grid.modelObjectFromGridRow(1));
  if (const auto optional = test::innerConcept<OptionalQuantityEditConcept<double>>(grid, column)) {
    return optional->get(row).value_or(-1.0);
  }
  return test::innerConcept<QuantityEditConcept<double>>(grid, column)->get(row);
}

// One quantity column with the same amount in both unit systems: typedIP is entered on an IP page,
// while modelValue, in SI, is both the text typed on an SI page and the number expected in the
// model either way.
struct QuantityCase
{
  bool walkIn;
  const char* heading;
  // As the units label shows them.
  const char* ipUnits;
  const char* typedIP;
  double modelValue;
};

TEST_F(RefrigerationGrid, aTypedQuantityReachesTheModelInEitherUnitSystem) {
  // The values follow from the units: 50 F is (50 - 32) / 1.8 = 10 C, 10 ft is 3.048 m, and 30.48
  // W/ft divided by 0.3048 m/ft is 100 W/m. Lighting power is in watts in both systems, so 150
  // stays 150.
  const QuantityCase cases[] = {
    {false, "Case Operating Temperature", "F", "50", 10.0},
    {false, "Case Length", "ft", "10", 3.048},
    {false, "Standard Case Fan Power\nper Unit Length", "W/ft", "30.48", 100.0},
    {false, "Rated Total Cooling Capacity\nper Unit Length", "Btu/hr*ft", "100", 96.1519},
    {false, "Average Refrigerant Charge Inventory", "lb/ft", "1", 1.48816},
    {true, "Operating Temperature", "F", "14", -10.0},
    {true, "Area of Glass Reach In\nDoors Facing Zone", "ft<sup>2</sup>", "100", 9.290304},
    {true, "Height of Stocking Doors Facing Zone", "ft", "10", 3.048},
    {true, "Insulated Floor U Value", "Btu/ft<sup>2</sup>*hr*R", "1", 5.678263},
    {true, "Rated Coil Cooling Capacity", "Btu/hr", "1000", 293.07107},
    {true, "Average Refrigerant Charge Inventory", "lb", "10", 4.5359237},
    {true, "Rated Total Lighting Power", "W", "150", 150.0},
    {true, "Insulated Floor Surface Area", "ft<sup>2</sup>", "100", 9.290304},
  };
  // The headings under test come from several categories, so they are gathered into one custom
  // list per grid to have all their columns present at once.
  QStringList caseFields;
  QStringList walkInFields;
  for (const QuantityCase& c : cases) {
    (c.walkIn ? walkInFields : caseFields) << QString::fromUtf8(c.heading);
  }
  saveCustomList(casesKey, caseFields);
  saveCustomList(walkInsKey, walkInFields);
  // Leaves one case and one walk-in, so row 1 of each grid is the only object there is.
  m_deli.remove();

  // A new page is built for each unit system, since the grids take theirs on construction.
  for (const bool isIP : {false, true}) {
    RefrigerationGridView page(isIP, m_model);
    const auto views = showCustomLists(page, 1800);
    ASSERT_EQ(views.size(), 2);
    for (const QuantityCase& c : cases) {
      const VTGridView& view = *views[c.walkIn ? 1 : 0];
      const int column = test::columnOf(*view.gridController(), c.heading);
      QLineEdit* line = quantityLine(view, column);
      ASSERT_NE(line, nullptr) << c.heading;
      // Ten significant digits are asked for because the default of six would turn 5.678263 into
      // 5.67826 before it is even typed.
      const QString typed = isIP ? QString::fromUtf8(c.typedIP) : QString::number(c.modelValue, 'g', 10);
      typeInto(*line, typed);
      const model::ModelObject row = view.gridController()->modelObjectFromGridRow(1);
      const double stored = storedQuantity(*view.gridController(), column);
      // The tolerance is relative for values above 1 and absolute otherwise: about 0.029 for
      // 293.07107, but 0.0001 for -10, where max() falls back to 1.
      EXPECT_NEAR(stored, c.modelValue, 1e-4 * std::max(1.0, c.modelValue))
        << c.heading << (isIP ? " typed in IP" : " typed in SI");
      if (isIP) {
        EXPECT_EQ(quantityUnits(view, column).toStdString(), c.ipUnits) << c.heading;
      }
    }
  }
}

TEST_F(RefrigerationGrid, aRefusedValueLeavesTheModelAndTheCellAsTheyWere) {
  m_deli.remove();
  // Set before the page is built, so the cell starts from 2.5 and going back to it can be told
  // from an empty cell.
  m_dairy.setCaseLength(2.5);
  RefrigerationGridView page(false, m_model);
  page.resize(1400, 900);
  page.show();
  test::runQueuedCalls();
  const VTGridView& view = *page.findChildren<VTGridView*>().front();
  // No category is selected here: a new grid already shows General, which has Case Length. The
  // case grid is the first view of the page.
  QLineEdit* line = quantityLine(view, test::columnOf(*view.gridController(), "Case Length"));
  ASSERT_NE(line, nullptr);
  // A negative length is refused by the model. The cell must then drop the typed text and show the
  // stored value again, or the two would disagree.
  typeInto(*line, "-1");
  EXPECT_DOUBLE_EQ(m_dairy.caseLength(), 2.5);
  EXPECT_EQ(line->text().toDouble(), 2.5);
}

TEST_F(RefrigerationGrid, valueNameAndOptionalQuantityColumnsReadAndWriteTheRow) {
  saveCustomList(casesKey, {"Rated Runtime Fraction", "Design Evaporator Temperature\nor Brine Inlet Temperature"});
  auto grid = caseGrid();
  selectCustom(*grid);
  // The braces matter: with parentheses around m_dairy this line would declare a function instead
  // of a variable.
  const ConceptProxy row(model::ModelObject{m_dairy});

  const auto name = test::innerConcept<NameLineEditConcept>(*grid, 0);
  EXPECT_TRUE(name->set(row, "Dairy Wall"));
  EXPECT_EQ(m_dairy.nameString(), "Dairy Wall");
  EXPECT_EQ(name->get(row, false), std::optional<std::string>("Dairy Wall"));

  const auto fraction = test::innerConcept<ValueEditConcept<double>>(*grid, 2);
  ASSERT_TRUE(fraction);
  // The concept passes on the model's verdict: 0.5 is taken, 1.5 is refused as no fraction, and
  // the value read afterwards is still 0.5.
  EXPECT_TRUE(fraction->set(row, 0.5));
  EXPECT_FALSE(fraction->set(row, 1.5));
  EXPECT_DOUBLE_EQ(fraction->get(row), 0.5);

  const auto evaporator = test::innerConcept<OptionalQuantityEditConcept<double>>(*grid, 3);
  ASSERT_TRUE(evaporator);
  // A new case has no design evaporator temperature, and the concept reports that as an empty
  // optional, not as zero. After the write, concept and model getter are compared separately. The
  // grid is in SI, so -5 is not converted.
  EXPECT_FALSE(evaporator->get(row));
  EXPECT_TRUE(evaporator->set(row, -5.0));
  EXPECT_EQ(evaporator->get(row), std::optional<double>(-5.0));
  EXPECT_EQ(m_dairy.designEvaporatorTemperatureorBrineInletTemperature(), std::optional<double>(-5.0));
}

// ------------------------------------------------------------------ choices

TEST_F(RefrigerationGrid, objectListsStartEmptyAndGoByNameIgnoringCase) {
  auto cases = caseGrid();
  cases->onCategorySelected(0);
  auto walkIns = walkInGrid();
  walkIns->onCategorySelected(0);
  // Both grids have Rack and Thermal Zone in category 0, so the same checks run over a pair of
  // controller and row.
  for (const auto& [grid, row] : {std::pair<VTGridController*, model::ModelObject>{cases.get(), m_dairy},
                                  std::pair<VTGridController*, model::ModelObject>{walkIns.get(), m_freezer}}) {
    // The leading empty entry is the choice that clears the field. The zones were created as b, A,
    // c, so this order comes from sorting.
    EXPECT_EQ(choice(*grid, "Thermal Zone", row)->choices(), (Names{"", "A", "b", "c"}));
    EXPECT_EQ(choice(*grid, "Rack", row)->choices(), (Names{"", "Rack 1", "rack 2"}));
    EXPECT_TRUE(choice(*grid, "Rack", row)->editable());
  }
}

TEST_F(RefrigerationGrid, aChosenRackMovesTheCaseAndAClearedOneTakesItOut) {
  auto grid = caseGrid();
  grid->onCategorySelected(0);
  // One choice object serves the whole sequence: it keeps no copy of the current rack, and get()
  // follows the model after every set().
  const auto rack = choice(*grid, "Rack", m_dairy);
  EXPECT_EQ(rack->get(), "");
  EXPECT_TRUE(rack->set("Rack 1"));
  EXPECT_TRUE(m_dairy.system() == m_rack1);
  EXPECT_TRUE(rack->set("rack 2"));
  EXPECT_TRUE(m_dairy.system() == m_rack2);
  // A case sits in one system at a time. Choosing the second rack has to take it out of the first,
  // not add it to both.
  EXPECT_TRUE(m_rack1.cases().empty());
  EXPECT_EQ(rack->get(), "rack 2");
  EXPECT_TRUE(rack->set(""));
  EXPECT_FALSE(m_dairy.system());
  EXPECT_TRUE(m_rack2.cases().empty());

  // The walk-in's zone is its boundary's.
  auto walkIns = walkInGrid();
  walkIns->onCategorySelected(0);
  const auto zone = choice(*walkIns, "Thermal Zone", m_freezer);
  // The walk-in has no zone of its own here, so the result is read back through
  // zoneBoundaryThermalZone(), and the empty choice has to clear it there.
  EXPECT_TRUE(zone->set("A"));
  EXPECT_TRUE(m_freezer.zoneBoundaryThermalZone() == m_zoneA);
  EXPECT_TRUE(zone->set(""));
  EXPECT_FALSE(m_freezer.zoneBoundaryThermalZone());
}

TEST_F(RefrigerationGrid, aSystemAddedAfterTheGridWasBuiltIsOfferedNextTime) {
  auto grid = caseGrid();
  grid->onCategorySelected(0);
  const auto rack = choice(*grid, "Rack", m_deli);
  EXPECT_EQ(rack->choices(), (Names{"", "Rack 1", "rack 2"}));
  // Added after the choice object was created and had listed once, which shows that choices()
  // reads the model on each call. Though created last, Rack 0 is sorted in before Rack 1.
  const RefrigerationSystem added = named(RefrigerationSystem(m_model), "Rack 0");
  EXPECT_EQ(rack->choices(), (Names{"", "Rack 0", "Rack 1", "rack 2"}));
  EXPECT_TRUE(rack->set("Rack 0"));
  EXPECT_TRUE(m_deli.system() == added);
}

TEST_F(RefrigerationGrid, keyListsAreTheSdksInItsOrder) {
  auto grid = walkInGrid();
  // Category 7 of the walk-ins is Defrost.
  grid->onCategorySelected(7);
  const auto type = choice(*grid, "Defrost Type", m_freezer);
  // Unlike names of objects, the keys are not sorted: the expected list is the empty choice
  // followed by the model's values as it returns them.
  Names expected = {""};
  for (const std::string& key : RefrigerationWalkIn::defrostTypeValues()) {
    expected.push_back(key);
  }
  EXPECT_EQ(type->choices(), expected);
  EXPECT_EQ(type->get(), m_freezer.defrostType());
  EXPECT_TRUE(type->set("OffCycle"));
  EXPECT_EQ(m_freezer.defrostType(), "OffCycle");
}

// Pairs a schedule column with the class name and role under which the model looks up compatible
// schedules. These differ from the heading, so the test needs both.
struct ScheduleColumn
{
  bool walkIn;
  const char* heading;
  const char* className;
  const char* role;
};

TEST_F(RefrigerationGrid, eachScheduleColumnListsTheSchedulesThatFitItsUse) {
  // The strings go to getCompatibleSchedules as they stand, so their spelling counts, down to the
  // two spaces in the last role. That last column belongs to the walk-in's zone boundary, hence
  // the other class name.
  const ScheduleColumn columns[] = {
    {false, "Availability Schedule", "RefrigerationCase", "Availability"},
    {false, "Case Lighting Schedule", "RefrigerationCase", "Case Lighting"},
    {false, "Case Defrost Schedule", "RefrigerationCase", "Case Defrost"},
    {false, "Case Defrost Drip Down Schedule", "RefrigerationCase", "Case Defrost Drip-Down"},
    {false, "Refrigerated Case Restocking Schedule", "RefrigerationCase", "Refrigerated Case Restocking"},
    {false, "Case Credit Fraction Schedule", "RefrigerationCase", "Case Credit Fraction"},
    {true, "Defrost Schedule", "RefrigerationWalkIn", "Defrost"},
    {true, "Availability Schedule", "RefrigerationWalkIn", "Availability"},
    {true, "Heating Power Schedule", "RefrigerationWalkIn", "Heating Power"},
    {true, "Lighting Schedule", "RefrigerationWalkIn", "Lighting"},
    {true, "Defrost Drip Down Schedule", "RefrigerationWalkIn", "Defrost Drip-Down"},
    {true, "Restocking Schedule", "RefrigerationWalkIn", "Restocking"},
    {true, "Stocking Door Opening\nSchedule Facing Zone", "RefrigerationWalkInZoneBoundary",
     "Stocking Door Opening  Facing Zone"},
  };
  // A schedule kept for availability fits neither lighting nor defrost.
  const ScheduleConstant open = named(ScheduleConstant(m_model), "open hours");
  // Being used for availability is what gives this schedule its type limits, and with them the
  // uses it no longer fits.
  ASSERT_TRUE(m_deli.setAvailabilitySchedule(open));
  // The returned object is not needed; the schedule stays in the model and appears in the lists it
  // fits.
  named(ScheduleConstant(m_model), "lights");

  QStringList caseFields;
  QStringList walkInFields;
  for (const ScheduleColumn& c : columns) {
    (c.walkIn ? walkInFields : caseFields) << QString::fromUtf8(c.heading);
  }
  saveCustomList(casesKey, caseFields);
  saveCustomList(walkInsKey, walkInFields);
  auto cases = caseGrid();
  selectCustom(*cases);
  auto walkIns = walkInGrid();
  selectCustom(*walkIns);

  for (const ScheduleColumn& c : columns) {
    // The walk-ins' Defrost Schedule cannot be cleared, so its list has no empty entry and is not
    // editable. The cases' column is headed Case Defrost Schedule and does not match this
    // comparison.
    const bool required = std::string(c.heading) == "Defrost Schedule";
    Names expected = required ? Names{} : Names{""};
    Names names;
    for (const Schedule& schedule : model::getCompatibleSchedules(m_model, c.className, c.role)) {
      names.push_back(schedule.nameString());
    }
    // Sorted as the lists are. The plain order of std::string would put every name with a capital
    // first letter before "lights" and "open hours".
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return istringLess(a, b); });
    expected.insert(expected.end(), names.begin(), names.end());
    // Without this, a role for which the model finds nothing would compare two lists without
    // schedules and pass.
    ASSERT_FALSE(names.empty()) << c.role;
    // Both conditionals need a cast to the common base, since the grids and the rows are of
    // different classes.
    const auto list = choice(c.walkIn ? static_cast<VTGridController&>(*walkIns) : *cases, c.heading,
                             c.walkIn ? model::ModelObject(m_freezer) : model::ModelObject(m_dairy));
    EXPECT_EQ(list->choices(), expected) << c.heading;
    EXPECT_EQ(list->editable(), !required) << c.heading;
    // The temperature limits rule this schedule out of each column, including those that accept a
    // schedule without limits.
    const bool hasTemperatures = std::find(names.begin(), names.end(), "Temperatures") != names.end();
    EXPECT_FALSE(hasTemperatures) << c.heading;
  }
  // The uses differ: the availability schedule is no lighting schedule.
  const auto lighting = choice(*cases, "Case Lighting Schedule", m_dairy)->choices();
  // Checks by name what the comparison above leaves to the model's own lookup.
  EXPECT_EQ(std::find(lighting.begin(), lighting.end(), "open hours"), lighting.end());
}

TEST_F(RefrigerationGrid, aCurrentScheduleThatFitsNoUseShowsByKind) {
  saveCustomList(casesKey, {"Availability Schedule"});
  saveCustomList(walkInsKey, {"Defrost Schedule"});
  auto cases = caseGrid();
  selectCustom(*cases);
  auto walkIns = walkInGrid();
  selectCustom(*walkIns);

  // Put in place behind the setters' backs, as a loaded file may have them.
  ASSERT_TRUE(m_dairy.setPointer(VT_Refrigeration_CaseFields::AvailabilityScheduleName, m_temperatures.handle()));
  ASSERT_TRUE(m_freezer.setPointer(VT_Refrigeration_WalkInFields::DefrostScheduleName, m_temperatures.handle()));
  {
    // An optional column shows the name of the schedule in place even though its list does not
    // offer it, and raises no assertion. The block ends this log before the next check, so the two
    // cannot mix.
    const test::AssertionLog assertions;
    EXPECT_EQ(choice(*cases, "Availability Schedule", m_dairy)->get(), "Temperatures");
    EXPECT_TRUE(assertions.expressions().empty());
  }
  {
    // A required column finds its current schedule in the list. One that is not there leaves the
    // text empty and is reported by one assertion.
    const test::AssertionLog assertions;
    EXPECT_EQ(choice(*walkIns, "Defrost Schedule", m_freezer)->get(), "");
    EXPECT_EQ(assertions.expressions(), Names{"false"});
  }
}

TEST_F(RefrigerationGrid, theRequiredScheduleIsFoundIgnoringCase) {
  saveCustomList(walkInsKey, {"Defrost Schedule"});
  auto walkIns = walkInGrid();
  selectCustom(*walkIns);
  ScheduleConstant current = named(ScheduleConstant(m_model), "night defrost");
  ASSERT_TRUE(m_freezer.setDefrostSchedule(current));
  const auto defrost = choice(*walkIns, "Defrost Schedule", m_freezer);
  // This call sets the list that later reads are matched against, so it has to come before the
  // renaming.
  const Names listed = defrost->choices();
  ASSERT_NE(std::find(listed.begin(), listed.end(), "night defrost"), listed.end());

  // Renamed while the list stands: the list's text is still the one shown.
  current.setName("NIGHT DEFROST");
  const test::AssertionLog assertions;
  // The model now says "NIGHT DEFROST", but the text returned is the listed spelling, since a
  // combo box can only select an entry it holds. The match ignores case.
  EXPECT_EQ(defrost->get(), "night defrost");
  EXPECT_TRUE(assertions.expressions().empty());
  // Choosing the listed spelling must still lead to the renamed schedule.
  EXPECT_TRUE(defrost->set("night defrost"));
  EXPECT_TRUE(m_freezer.defrostSchedule() == current);
}

TEST_F(RefrigerationGrid, whatTheModelRefusesOrLostIsNotWritten) {
  auto cases = caseGrid();
  cases->onCategorySelected(0);
  auto walkIns = walkInGrid();
  walkIns->onCategorySelected(7);

  const auto zone = choice(*cases, "Thermal Zone", m_dairy);
  const auto rack = choice(*cases, "Rack", m_dairy);
  // The lists are read before anything is removed, so that "c" and "rack 2" are choices on offer.
  // The sizes are the empty entry plus three zones and the empty entry plus two racks.
  EXPECT_EQ(zone->choices().size(), 4u);
  EXPECT_EQ(rack->choices().size(), 3u);
  m_zoneC.remove();
  m_rack2.remove();
  // The text is still in the list the user sees, but its object is gone. The choice is refused and
  // the case stays without zone and rack.
  EXPECT_FALSE(zone->set("c"));
  EXPECT_FALSE(rack->set("rack 2"));
  EXPECT_FALSE(m_dairy.thermalZone());
  EXPECT_FALSE(m_dairy.system());

  // Typed text that names no choice, and an unknown key.
  EXPECT_FALSE(zone->set("Nowhere"));
  const auto type = choice(*walkIns, "Defrost Type", m_freezer);
  // The default type is the model's to choose, so it is read here instead of being written into
  // the test.
  const std::string before = m_freezer.defrostType();
  EXPECT_FALSE(type->set("Steam"));
  EXPECT_EQ(m_freezer.defrostType(), before);
  EXPECT_EQ(type->get(), before);

  // A listed schedule that fits no more by the time it is chosen.
  saveCustomList(casesKey, {"Case Lighting Schedule"});
  // The first grid was built before the list was saved, so a new one is needed for the custom
  // column.
  cases = caseGrid();
  selectCustom(*cases);
  const auto lighting = choice(*cases, "Case Lighting Schedule", m_dairy);
  const auto listed = lighting->choices();
  ASSERT_NE(std::find(listed.begin(), listed.end(), "Any Use"), listed.end());
  // Taking over the temperature limits after the list was read makes a listed schedule unfit. The
  // model refuses it on set(), and the case must end without a lighting schedule.
  ASSERT_TRUE(m_anyUse.setScheduleTypeLimits(m_temperatures.scheduleTypeLimits().value()));
  EXPECT_FALSE(lighting->set("Any Use"));
  EXPECT_FALSE(m_dairy.caseLightingSchedule());
  EXPECT_EQ(lighting->get(), "");
}

// -------------------------------------------------------------------- drops

class RefrigerationGridDrops : public test::LibraryDocumentFixture
{
 protected:
  // The base fixture is set up first and torn down last, so the lists are cleared while its
  // document exists.
  void SetUp() override {
    test::LibraryDocumentFixture::SetUp();
    clearCustomLists();
  }
  void TearDown() override {
    clearCustomLists();
    test::LibraryDocumentFixture::TearDown();
  }
};

TEST_F(RefrigerationGridDrops, aCaseOrWalkInOfTheGridsKindIsCopiedAndNothingElse) {
  // Each kind is prepared both in the library and in the model itself, because a drop may come
  // from either.
  const RefrigerationCase libraryCase = named(RefrigerationCase(m_library), "Library Case");
  const RefrigerationWalkIn libraryWalkIn = named(RefrigerationWalkIn(m_library), "Library Walk In");
  const RefrigerationCase modelCase = named(RefrigerationCase(m_model), "Model Case");
  const RefrigerationWalkIn modelWalkIn = named(RefrigerationWalkIn(m_model), "Model Walk In");
  const RefrigerationSystem system(m_model);

  RefrigerationGridView page(false, m_model);
  page.resize(1400, 900);
  page.show();
  test::runQueuedCalls();
  const auto views = page.findChildren<VTGridView*>();
  ASSERT_EQ(views.size(), 2);
  VTGridController& cases = *views[0]->gridController();
  VTGridController& walkIns = *views[1]->gridController();
  // Counts afresh on each call, cases first and walk-ins second.
  const auto count = [this] {
    return std::pair(m_model.getConcreteModelObjects<RefrigerationCase>().size(),
                     m_model.getConcreteModelObjects<RefrigerationWalkIn>().size());
  };

  // Things of another kind are refused wherever they come from: for the cases, both walk-ins and a
  // system. The counts stay at one each.
  for (const model::ModelObject& ignored : std::vector<model::ModelObject>{modelWalkIn, libraryWalkIn, system}) {
    cases.onItemDropped(idOf(ignored));
  }
  for (const model::ModelObject& ignored : std::vector<model::ModelObject>{modelCase, libraryCase, system}) {
    walkIns.onItemDropped(idOf(ignored));
  }
  EXPECT_EQ(count(), std::pair(std::size_t{1}, std::size_t{1}));

  // A library object and one already in the model are both copied, so each kind goes from 1 to 3.
  // Dropping a model's own case adds a second one instead of moving it.
  cases.onItemDropped(idOf(libraryCase));
  cases.onItemDropped(idOf(modelCase));
  walkIns.onItemDropped(idOf(libraryWalkIn));
  walkIns.onItemDropped(idOf(modelWalkIn));
  EXPECT_EQ(count(), std::pair(std::size_t{3}, std::size_t{3}));
  // The grids pick up new objects through queued calls, so the row counts are read after these
  // have run: three objects and the header row make 4.
  test::runQueuedCalls();
  EXPECT_EQ(cases.rowCount(), 4);
  EXPECT_EQ(walkIns.rowCount(), 4);
}

// --------------------------------------------------------------------- page

TEST_F(RefrigerationGrid, thePageStacksTheCaseGridOverTheWalkInGrid) {
  // A model of its own is used because the fixture's already holds cases. With one walk-in and no
  // case, the row counts below are 2 and 1, the header row included.
  model::Model empty;
  const RefrigerationWalkIn only(empty);
  RefrigerationGridController controller(false, empty);
  // The controller hands out a plain pointer, and the test takes over deleting the page.
  std::unique_ptr<RefrigerationGridView> page(controller.refrigerationGridView());
  ASSERT_NE(page, nullptr);
  page->resize(1400, 900);
  page->show();
  test::runQueuedCalls();
  const auto views = page->findChildren<VTGridView*>();
  ASSERT_EQ(views.size(), 2);
  EXPECT_EQ(views[0]->objectName(), "Display Cases");
  EXPECT_EQ(views[1]->objectName(), "Walk Ins");
  // The positions are mapped to the page because each view's own coordinates are relative to its
  // parent.
  EXPECT_LT(views[0]->mapTo(page.get(), QPoint()).y(), views[1]->mapTo(page.get(), QPoint()).y());
  EXPECT_EQ(views[0]->gridController()->rowCount(), 1);
  EXPECT_EQ(views[1]->gridController()->rowCount(), 2);
  EXPECT_EQ(views[0]->gridController()->settingsKey(), "Display Cases");
  EXPECT_EQ(views[1]->gridController()->iddObjectType(), RefrigerationWalkIn::iddObjectType());

  // Once the page is deleted, the controller has to return null and not the old address.
  page.reset();
  EXPECT_EQ(controller.refrigerationGridView(), nullptr);
}

TEST_F(RefrigerationGrid, theHvacTabsGridPageIsThisPageAndTakesTheTabsUnits) {
  HVACSystemPage page = HVACSystemPages::refrigerationGridPage(false, m_model);
  ASSERT_TRUE(page.controller);
  // The view is held as a general widget, so the cast checks that it really is this page; another
  // class would give null.
  auto* view = qobject_cast<RefrigerationGridView*>(page.view.data());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(page.toggleUnits);
  // Called directly, as the tab does when its units change, and has to reach every grid on the
  // page.
  page.toggleUnits(true);
  for (const VTGridView* grid : view->findChildren<VTGridView*>()) {
    EXPECT_TRUE(grid->gridController()->isIP());
  }
  // The page outlives its controller until the tab deletes it.
  page.controller.reset();
  ASSERT_FALSE(page.view.isNull());
  // The guarded pointer does not own the widget, so the test deletes it in place of the tab.
  delete page.view.data();
}

TEST_F(RefrigerationGrid, theUnitsToggleSwitchesBothGridsAndLaterColumns) {
  RefrigerationGridView page(false, m_model);
  page.resize(1600, 1000);
  page.show();
  test::runQueuedCalls();
  const auto views = page.findChildren<VTGridView*>();
  ASSERT_EQ(views.size(), 2);
  VTGridController& cases = *views[0]->gridController();
  VTGridController& walkIns = *views[1]->gridController();
  // Category 3 of the walk-ins is Operation, which has the Operating Temperature column. The cases
  // stay on General for Case Length.
  walkIns.onCategorySelected(3);
  test::runQueuedCalls();
  const int length = test::columnOf(cases, "Case Length");
  const int operating = test::columnOf(walkIns, "Operating Temperature");
  EXPECT_EQ(quantityUnits(*views[0], length), "m");
  EXPECT_EQ(quantityUnits(*views[1], operating), "C");
  test::saveScreenshot(page, "refrigeration_grids_si");

  // Sent on the page, not on the grids, to check that it passes the signal on to both. The column
  // numbers found before stay valid, as the toggle changes units and not columns.
  emit page.toggleUnitsClicked(true);
  test::runQueuedCalls();
  EXPECT_EQ(quantityUnits(*views[0], length), "ft");
  EXPECT_EQ(quantityUnits(*views[1], operating), "F");
  EXPECT_TRUE(cases.isIP());
  EXPECT_TRUE(walkIns.isIP());

  // Category 1 of the cases is Operation, whose columns are built after the toggle. They must
  // start in IP, although the page was created in SI.
  cases.onCategorySelected(1);
  test::runQueuedCalls();
  EXPECT_EQ(quantityUnits(*views[0], test::columnOf(cases, "Case Operating Temperature")), "F");
  test::saveScreenshot(page, "refrigeration_grids_ip");
}

}  // namespace
