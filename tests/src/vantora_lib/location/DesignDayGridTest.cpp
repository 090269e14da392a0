// The design-day grid: its categories and columns (each a column of the right
// kind under its own header), the rows, the units of its quantities, and what
// the Site page's add, copy, remove and purge buttons do with the grid's
// selection. Dialogs are scripted; the Custom list is cleared around each test.

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/GridLooks.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "sdk/workflow/filetypes/EpwFixture.hpp"
#include "support/ScriptedDialogs.hpp"

#include <vantora_lib/location/DesignDayGridView.hpp>
#include <vantora_lib/location/LocationTabView.hpp>

#include <model_editor/Conversions.hpp>

#include <shared_gui_components/grid/HorizontalHeaderWidget.hpp>
#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>

#include <roriruveru/model/site/DesignDay.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/site/SizingPeriod.hpp>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include "support/QueuedCalls.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace vantora;

namespace {

using model::DesignDay;
using Names = std::vector<std::string>;

// The purge test scripts its answer under this title, so the constant has to equal the title of
// the question the page asks.
constexpr const char* kPurgeTitle = "Purge Design Days";

// Tests share one model, one temporary folder, one dialog script and the stored Custom list. The
// views come back as unique_ptr locals of a test body, so they are gone before TearDown runs and
// before these members are destroyed.
class DesignDayGrid : public ::testing::Test
{
 protected:
  void SetUp() override {
    // QSettings outlive the process. A list left by an earlier test or run would add columns to
    // the Custom category, which the first test expects to hold just the name and All columns.
    customList().clear();
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    settings.remove("m_lastEpwPathOpened");
    settings.remove("m_lastDdyPathOpened");
    // Installed before a view is built, so a dialog raised during construction already reaches the
    // script.
    DialogService::install(&m_dialogs);
  }
  void TearDown() override {
    // The service has to let go of m_dialogs here, because the fixture's members are destroyed
    // right after TearDown.
    DialogService::install(nullptr);
    customList().clear();
    // An answer that was scripted but never asked for fails the test, so a dialog that silently
    // stops appearing is noticed.
    EXPECT_EQ(m_dialogs.pending(), 0);
  }

  // Where the grid keeps its Custom list, in every language.
  static QSettings& customList() {
    // Built on the first call and kept for the whole run, so the organization name must be set by
    // then. The second part of the key is the same text the first test expects from settingsKey().
    static QSettings settings(QCoreApplication::organizationName(), QStringLiteral("Design Days"));
    return settings;
  }

  // Gives the grid without the page around it. Work that was queued while the view was built and
  // shown runs before the return, so a caller can look at cells at once.
  std::unique_ptr<DesignDayGridView> showGrid(bool isIP = false) {
    auto view = std::make_unique<DesignDayGridView>(isIP, m_model);
    view->resize(1600, 600);
    view->show();
    test::runQueuedCalls();
    return view;
  }

  // Gives the whole page, for the tests that press its buttons; its grid is reached through
  // designDayGridView().
  std::unique_ptr<LocationView> showPage() {
    auto page = std::make_unique<LocationView>(false, m_model, toQString(m_temp.path()));
    page->resize(1400, 900);
    page->show();
    test::runQueuedCalls();
    return page;
  }

  // The returned value is a handle on the object in m_model, so a setter called on it later
  // changes the day that the grid shows.
  DesignDay addDay(const std::string& name) {
    DesignDay day(m_model);
    day.setName(name);
    return day;
  }

  // This adds to the selection and does not clear it first: selecting {a} and then {b} leaves both
  // selected. It goes through the object selector, not through the check boxes in the rows.
  static void select(const VTGridController& grid, const std::vector<DesignDay>& days) {
    for (const auto& day : days) {
      grid.objectSelector()->setObjectSelected(day, true);
    }
  }

  // Reads the model and not the grid, so it tells what a button really did to the data. The names
  // are sorted to keep the checks free of the model's own order.
  Names dayNames() const {
    Names names;
    for (const auto& day : model::allDesignDays(m_model)) {
      names.push_back(day.nameString());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Each page is given this folder, and the import test writes its DDY file into it.
  test::ScratchFolder m_temp;
  model::Model m_model;
  // A complaint from the script becomes a test failure through ADD_FAILURE, which is nonfatal, so
  // the rest of the test still runs.
  ScriptedDialogs m_dialogs{[](const QString& message) { ADD_FAILURE() << message.toStdString(); }};
};

// The kind of a column, by the concept it was built with.
std::string kindOf(const VTGridController& grid, int column) {
  // The checks run from top to bottom and the first match decides. The selector flag is asked
  // before the check box cast, so a selector column reads "select" even if it is built with a
  // check box.
  const auto columnConcept = test::innerConcept<BaseConcept>(grid, column);
  if (columnConcept.dynamicCast<NameLineEditConcept>()) {
    return "name";
  }
  if (columnConcept->isSelector()) {
    return "select";
  }
  if (columnConcept.dynamicCast<CheckBoxConceptBoolReturn>()) {
    return "check";
  }
  if (columnConcept.dynamicCast<ValueEditConcept<int>>()) {
    return "int";
  }
  if (columnConcept.dynamicCast<ValueEditConcept<double>>()) {
    return "number";
  }
  if (columnConcept.dynamicCast<QuantityEditConcept<double>>()) {
    return "quantity";
  }
  if (columnConcept.dynamicCast<OptionalQuantityEditConcept<double>>()) {
    return "optional quantity";
  }
  if (columnConcept.dynamicCast<ComboBoxConcept>()) {
    return "choice";
  }
  if (columnConcept.dynamicCast<DropZoneConcept>()) {
    return "day schedule";
  }
  // No expected list contains "?", so a column of a kind not handled above fails the comparison
  // and does not slip through.
  return "?";
}

// "label:custom,apply,focus:kind" per column.
Names columns(const VTGridController& grid) {
  // The headings arrive as label and flags, and the kind is appended by position: "Month:caf" in
  // column 3 becomes "Month:caf:int". Heading i is taken to belong to column i.
  Names result = test::headings(grid);
  for (int column = 0; column < static_cast<int>(result.size()); ++column) {
    result[column] += ":" + kindOf(grid, column);
  }
  return result;
}

// ------------------------------------------------------------------ columns

TEST_F(DesignDayGrid, everyCategoryStartsWithNameAndAllAndBuildsItsColumns) {
  struct Case
  {
    int category;
    Names columns;
  };
  // The name and All columns carry none of the three flags, hence "---". The other columns in the
  // table below carry all three, hence "caf".
  const std::string name = "Design Day Name:---:name";
  const std::string all = "All:---:select";
  // The last case has just the two leading columns because SetUp emptied the saved Custom list. A
  // label, a flag, a kind or the order of two columns that changes in the grid has to change here
  // too.
  const Case cases[] = {
    {0,
     {name, all, "Day Of Month:caf:int", "Month:caf:int", "Day Type:caf:choice",
      "Daylight Saving Time Indicator:caf:check"}},
    {1,
     {name, all, "Maximum Dry Bulb Temperature:caf:quantity", "Daily Dry Bulb Temperature Range:caf:quantity",
      "Daily Wet Bulb Temperature Range:caf:optional quantity", "Dry Bulb Temperature Range Modifier Type:caf:choice",
      "Dry Bulb Temperature Range Modifier Schedule:caf:day schedule"}},
    {2,
     {name, all, "Humidity Indicating Conditions At Maximum Dry Bulb:caf:quantity",
      "Humidity Indicating Type:caf:choice", "Humidity Indicating Day Schedule:caf:day schedule"}},
    {3,
     {name, all, "Barometric Pressure:caf:quantity", "Wind Speed:caf:quantity", "Wind Direction:caf:number",
      "Rain Indicator:caf:check", "Snow Indicator:caf:check"}},
    {4,
     {name, all, "Solar Model Indicator:caf:choice", "Beam Solar Day Schedule:caf:day schedule",
      "Diffuse Solar Day Schedule:caf:day schedule", "ASHRAE Taub:caf:number", "ASHRAE Taud:caf:number",
      "Sky Clearness:caf:number"}},
    {5, {name, all}},
  };

  // Opened before the view is built, so the check at the end covers construction as well as the
  // six category switches.
  const test::AssertionLog assertions;
  // Row 0 is the header, so at least one day is needed for the cell check in row 1.
  addDay("Winter");
  auto view = showGrid();
  VTGridController& grid = *view->gridController();
  EXPECT_EQ(grid.categories(), (std::vector<QString>{"Date", "Temperature", "Humidity",
                                                     "Pressure\nWind\nPrecipitation", "Solar", "Custom"}));
  EXPECT_EQ(grid.currentCategoryIndex(), 0);
  EXPECT_EQ(grid.settingsKey(), "Design Days");
  EXPECT_EQ(grid.iddObjectType(), DesignDay::iddObjectType());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    // The first pass selects category 0, which is already the current one, so choosing the same
    // category again is covered as well.
    grid.onCategorySelected(c.category);
    test::runQueuedCalls();
    EXPECT_EQ(columns(grid), c.columns);
    // One header per column, each over its own column.
    ASSERT_EQ(grid.horizontalHeaders().size(), c.columns.size());
    // The row has a cell in every column.
    EXPECT_NE(view->gridView()->cellAt(1, static_cast<int>(c.columns.size()) - 1), nullptr);
  }
  EXPECT_TRUE(assertions.expressions().empty());
}

TEST_F(DesignDayGrid, customColumnsFollowTheSavedLabelsAndUnknownOnesAreDropped) {
  struct Case
  {
    const char* name;
    QStringList saved;
    Names labels;
    // One "false" is logged for each label that is dropped: one unknown label in the second case
    // gives one entry, two in the third give two.
    Names assertions;
  };
  const Case cases[] = {
    {"known labels, in the saved order", {"Sky Clearness", "Day Type"},
     {"Design Day Name", "All", "Sky Clearness", "Day Type"}, {}},
    {"an unknown label in between", {"Sky Clearness", "Ciel Clair", "Day Type"},
     {"Design Day Name", "All", "Sky Clearness", "Day Type"}, {"false"}},
    {"only unknown labels", {"Ciel Clair", "Jour"}, {"Design Day Name", "All"}, {"false", "false"}},
  };
  addDay("Summer");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list has to be in the store before the grid exists, and sync() writes it out at once
    // instead of at some later moment.
    customList().setValue("customFields", c.saved);
    customList().sync();
    auto view = showGrid();
    // Opened after the grid is shown, so it collects just what the switch to Custom raises. Each
    // pass starts with a log of its own.
    const test::AssertionLog assertions;
    VTGridController& grid = *view->gridController();
    // Index 5 is "Custom", the last of the categories listed in the first test.
    grid.onCategorySelected(5);
    test::runQueuedCalls();
    EXPECT_EQ(test::labels(grid), c.labels);
    EXPECT_EQ(assertions.expressions(), c.assertions);
    // Each header stands over its column: the header shows the label the
    // column was built for.
    ASSERT_EQ(grid.columnCount(), static_cast<int>(c.labels.size()));
    ASSERT_EQ(grid.horizontalHeaders().size(), c.labels.size());
    // The two size checks above are fatal on purpose: they keep the index within both c.labels and
    // the headers.
    for (int column = 0; column < grid.columnCount(); ++column) {
      EXPECT_EQ(test::innerConcept<BaseConcept>(grid, column)->heading().label().toStdString(), c.labels[column]);
      const auto* header = grid.horizontalHeader(column);
      ASSERT_NE(header, nullptr);
      const auto texts = header->findChildren<QLabel*>();
      // A header may hold more than one QLabel, so it is enough that one of them shows the text.
      const bool shown = std::any_of(texts.begin(), texts.end(), [&](const QLabel* label) {
        return label->text().toStdString() == c.labels[column];
      });
      EXPECT_TRUE(shown) << c.labels[column];
    }
  }
}

// --------------------------------------------------------------------- rows

TEST_F(DesignDayGrid, rowsAreTheDesignDaysByNameAndNewOnesComeLast) {
  auto empty = showGrid();
  // The header counts as a row, so an empty model gives 1 and the three days below give 4.
  EXPECT_EQ(empty->gridController()->rowCount(), 1);
  // Destroyed before the days are added, so the order checked below comes from building a grid
  // over existing days and not from rows joining one by one.
  empty.reset();

  // Created as b, C, a, while a plain byte sort would give C, a, b. The expected a, b, C therefore
  // proves a sort that ignores case.
  for (const char* name : {"b", "C", "a"}) {
    addDay(name);
  }
  auto view = showGrid();
  VTGridController& grid = *view->gridController();
  const auto names = [&grid] {
    Names result;
    for (const auto& object : grid.modelObjects()) {
      result.push_back(object.nameString());
    }
    return result;
  };
  EXPECT_EQ(names(), (Names{"a", "b", "C"}));
  EXPECT_EQ(grid.rowCount(), 4);

  // Added while shown: listed last, until the next category sorts again.
  addDay("A0");
  // The grid takes up the new day in queued work, so this has to run before the rows are read.
  test::runQueuedCalls();
  EXPECT_EQ(names(), (Names{"a", "b", "C", "A0"}));
  // Row 4 is A0, after the header and the three sorted days.
  EXPECT_TRUE(view->gridView()->isRowBuilt(4));
  grid.onCategorySelected(1);
  test::runQueuedCalls();
  // Ignoring case, "a" is a prefix of "a0" and comes first; a byte sort would put "A0" ahead of
  // "a".
  EXPECT_EQ(names(), (Names{"a", "A0", "b", "C"}));
}

// -------------------------------------------------------------------- units

QVector<QString> quantityCell(const VTGridView& view, int row, int column) {
  // Gives the number and the unit as two strings. A missing cell or editor gives an empty vector
  // instead, so callers assert a size of 2 before they index it.
  VTCellWrapper* cell = view.cellAt(row, column);
  if (cell == nullptr) {
    return {};
  }
  auto* edit = cell->findChild<VTQuantityEdit2*>();
  if (edit == nullptr) {
    return {};
  }
  const auto* line = edit->findChild<QLineEdit*>();
  const auto* units = edit->findChild<QLabel*>();
  // A missing child widget leaves an empty string in its place, so the size is 2 whenever the
  // quantity editor was found.
  return {line ? line->text() : QString(), units ? units->text() : QString()};
}

// Each quantity is read three times, in the starting system, in the other one and back in the
// first, and the whole table runs once from SI and once from IP. That covers both building a cell
// in either system and converting it in both directions.
TEST_F(DesignDayGrid, quantitiesShowInTheChosenUnitsAndConvertOnAToggle) {
  struct Case
  {
    int category;
    const char* label;
    double si;
    const char* siUnits;
    double ip;
    const char* ipUnits;
  };
  // Temperatures convert with an offset, ranges without one: 20 C is 20 * 1.8 + 32 = 68 F, while a
  // range of 10 K is 10 * 1.8 = 18 R. A range column treated as a temperature would show 50 and
  // fail.
  const Case cases[] = {
    {1, "Maximum Dry Bulb Temperature", 20.0, "C", 68.0, "F"},
    {1, "Daily Dry Bulb Temperature Range", 10.0, "K", 18.0, "R"},
    {1, "Daily Wet Bulb Temperature Range", 5.0, "K", 9.0, "R"},
    {2, "Humidity Indicating Conditions At Maximum Dry Bulb", -10.0, "C", 14.0, "F"},
    {3, "Barometric Pressure", 101325.0, "Pa", 29.921, "inHg"},
    {3, "Wind Speed", 10.0, "m/s", 22.369, "miles/hr"},
  };
  auto day = addDay("Cold");
  day.setMaximumDryBulbTemperature(20.0);
  day.setDailyDryBulbTemperatureRange(10.0);
  day.setDailyWetBulbTemperatureRange(5.0);
  day.setHumidityIndicatingConditionsAtMaximumDryBulb(-10.0);
  day.setBarometricPressure(101325.0);
  day.setWindSpeed(10.0);
  // Wind direction is a plain number column, so it is left out of the table and checked on its own
  // after the loop.
  day.setWindDirection(270.0);

  for (bool startIP : {false, true}) {
    auto view = showGrid(startIP);
    VTGridController& grid = *view->gridController();
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.label) + (startIP ? " from IP" : " from SI"));
      grid.onCategorySelected(c.category);
      test::runQueuedCalls();
      const int column = test::columnOf(grid, c.label);
      ASSERT_GE(column, 0);
      // Starting from SI the order is SI, IP, SI. It ends where it began, so the next label again
      // starts in startIP.
      for (bool isIP : {startIP, !startIP, startIP}) {
        if (isIP != grid.isIP()) {
          // The cell is read right after the signal, with no queued calls run in between, so the
          // conversion has to be done by the time emit returns.
          emit view->toggleUnitsClicked(isIP);
        }
        const auto shown = quantityCell(*view->gridView(), 1, column);
        ASSERT_EQ(shown.size(), 2);
        // The tolerance absorbs the rounding in the table and in the display, such as 22.369 for
        // 10 m/s, which is nearer 22.3694 miles per hour.
        EXPECT_NEAR(shown[0].toDouble(), isIP ? c.ip : c.si, 0.01) << shown[0].toStdString();
        EXPECT_EQ(shown[1], isIP ? c.ipUnits : c.siUnits);
      }
    }
    // Plain numbers read the same in either system.
    grid.onCategorySelected(3);
    test::runQueuedCalls();
    // The last reading left the grid in startIP, so the two outer passes read this cell once in SI
    // and once in IP and expect 270 both times.
    const int direction = test::columnOf(grid, "Wind Direction");
    VTCellWrapper* cell = view->gridView()->cellAt(1, direction);
    ASSERT_NE(cell, nullptr);
    const auto* edit = cell->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_DOUBLE_EQ(edit->text().toDouble(), 270.0);
  }
}

// The range is optional and left unset here, so the cell must stay blank and not show a zero,
// which would read as a real range. The size check first proves that the editor is there at all.
TEST_F(DesignDayGrid, aDesignDayWithoutAWetBulbRangeShowsAnEmptyCell) {
  addDay("No range");
  auto view = showGrid();
  view->gridController()->onCategorySelected(1);
  test::runQueuedCalls();
  const auto shown =
    quantityCell(*view->gridView(), 1, test::columnOf(*view->gridController(), "Daily Wet Bulb Temperature Range"));
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[0].isEmpty()) << shown[0].toStdString();
}

// ---------------------------------------------------------------- schedules

TEST_F(DesignDayGrid, dayScheduleCellsTakeOnlyDaySchedulesAndCanBeCleared) {
  struct Case
  {
    int category;
    const char* label;
    // The getter ties a column to the one field it may write. If the beam and diffuse columns were
    // swapped, the value would turn up under the wrong getter and the case would fail.
    std::optional<model::ScheduleDay> (DesignDay::*get)() const;
  };
  const Case cases[] = {
    {1, "Dry Bulb Temperature Range Modifier Schedule", &DesignDay::dryBulbTemperatureRangeModifierDaySchedule},
    {2, "Humidity Indicating Day Schedule", &DesignDay::humidityConditionDaySchedule},
    {4, "Beam Solar Day Schedule", &DesignDay::beamSolarDaySchedule},
    {4, "Diffuse Solar Day Schedule", &DesignDay::diffuseSolarDaySchedule},
  };
  auto day = addDay("Sunny");
  // Two schedules of different types: the cells have to take the day schedule and refuse the
  // constant one.
  const model::ScheduleDay profile(m_model);
  const model::ScheduleConstant constant(m_model);
  auto view = showGrid();
  VTGridController& grid = *view->gridController();
  // The test calls the column's concept directly with the row's object, so no drop onto a widget
  // has to be simulated.
  const ConceptProxy row{model::ModelObject(day)};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    grid.onCategorySelected(c.category);
    const auto cell = test::innerConcept<DropZoneConcept>(grid, test::columnOf(grid, c.label));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->set(row, constant));
    EXPECT_FALSE((day.*c.get)());
    EXPECT_TRUE(cell->set(row, profile));
    ASSERT_TRUE((day.*c.get)());
    EXPECT_EQ(*(day.*c.get)(), profile);
    EXPECT_EQ(cell->get(row), std::optional<model::ModelObject>(profile));
    // A refusal must leave the stored schedule alone. The first refusal met an empty field, this
    // one meets a filled field.
    EXPECT_FALSE(cell->set(row, constant));
    EXPECT_TRUE((day.*c.get)());
    cell->reset(row);
    EXPECT_FALSE((day.*c.get)());
  }
}

// ------------------------------------------------------------------ buttons

TEST_F(DesignDayGrid, copyAndRemoveFollowTheSelectionAndPurgeStaysAvailable) {
  const auto a = addDay("a");
  const auto b = addDay("b");
  auto page = showPage();
  VTItemSelectorButtons& buttons = *page->itemSelectorButtons();
  VTGridController& grid = *page->designDayGridView()->gridController();
  // The order is add, copy, remove, purge, so {true, false, false, true} means that just copy and
  // remove are disabled.
  const auto enabled = [&buttons] {
    return std::vector<bool>{buttons.addButton()->isEnabled(), buttons.copyButton()->isEnabled(),
                             buttons.removeButton()->isEnabled(), buttons.purgeButton()->isEnabled()};
  };
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, true}));

  select(grid, {a});
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));
  // Day a is still selected at this point, so both are. Dropping a must keep copy and remove
  // enabled because b remains; they go off when the last one is dropped.
  select(grid, {b});
  grid.objectSelector()->setObjectSelected(a, false);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));
  grid.objectSelector()->setObjectSelected(b, false);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, true}));

  // The header's select-all box selects every row, and a category switch
  // clears the selection.
  auto* selectAll = qobject_cast<QCheckBox*>(test::innerConcept<BaseConcept>(grid, 1)->heading().widget().data());
  // Column 1 is the All column, and its heading carries the check box.
  ASSERT_NE(selectAll, nullptr);
  selectAll->setCheckState(Qt::Checked);
  EXPECT_EQ(page->selectedObjects().size(), 2u);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));
  grid.onCategorySelected(2);
  test::runQueuedCalls();
  EXPECT_TRUE(page->selectedObjects().empty());
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, true}));

  // Removing the selected rows leaves nothing selected.
  select(grid, {a});
  // The removed day was the selected one, so copy and remove must turn off again even though
  // nobody deselected it.
  buttons.removeButton()->click();
  test::runQueuedCalls();
  EXPECT_EQ(dayNames(), Names{"b"});
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, true}));
}

TEST_F(DesignDayGrid, addCopyAndRemoveActOnTheSelectedRows) {
  struct Case
  {
    const char* name;
    // Picks the button further down: "add", "copy", and whatever else is written here means
    // remove.
    const char* button;
    Names selected;
    // Names as the loop below rewrites them, "new" for a new day and "a copy" for a copy of a, and
    // not the names the model gives them.
    Names after;
  };
  // "Design Day" is the SDK's name of a new design day; copies get a suffix.
  const Case cases[] = {
    {"add with nothing selected adds one new day", "add", {}, {"a", "b", "c", "new"}},
    {"add with three selected adds three new days", "add", {"a", "b", "c"}, {"a", "b", "c", "new", "new", "new"}},
    {"copy with two selected adds two copies", "copy", {"a", "c"}, {"a", "a copy", "b", "c", "c copy"}},
    {"remove takes exactly the selected days", "remove", {"a", "c"}, {"b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The page of the previous pass is already destroyed here, so no view is left on the replaced
    // model. The new one has to be set before the days and the page are made.
    m_model = model::Model();
    std::vector<DesignDay> days;
    for (const char* name : {"a", "b", "c"}) {
      auto day = addDay(name);
      // This value marks the originals. A copy inherits it and a new day does not, which is how
      // the two are told apart below; it works as long as the SDK's default is not 30.
      day.setMaximumDryBulbTemperature(30.0);
      days.push_back(day);
    }
    auto page = showPage();
    VTGridController& grid = *page->designDayGridView()->gridController();
    std::vector<DesignDay> chosen;
    for (const auto& day : days) {
      if (std::find(c.selected.begin(), c.selected.end(), day.nameString()) != c.selected.end()) {
        chosen.push_back(day);
      }
    }
    select(grid, chosen);
    VTItemSelectorButtons& buttons = *page->itemSelectorButtons();
    QPushButton* button = std::string(c.button) == "add"    ? buttons.addButton()
                          : std::string(c.button) == "copy" ? buttons.copyButton()
                                                            : buttons.removeButton();
    button->click();
    test::runQueuedCalls();

    // New days carry the SDK's defaults, copies the copied day's values.
    Names after;
    for (const auto& day : model::allDesignDays(m_model)) {
      // Originals are recognized by identity, the remaining days by their temperature.
      const auto original = std::find(days.begin(), days.end(), day);
      if (original != days.end()) {
        after.push_back(day.nameString());
      } else if (day.maximumDryBulbTemperature() == 30.0) {
        // rfind with position 0 is a prefix test, so a copy named "a" plus a suffix leads back to
        // "a". Day names must not be prefixes of one another, or the first match could be the
        // wrong source.
        const auto source = std::find_if(days.begin(), days.end(), [&day](const DesignDay& d) {
          return day.nameString().rfind(d.nameString(), 0) == 0;
        });
        // A copy that fits no original becomes "?", which no case expects.
        after.push_back(source == days.end() ? "?" : source->nameString() + " copy");
      } else {
        EXPECT_TRUE(day.isMaximumDryBulbTemperatureDefaulted());
        after.push_back("new");
      }
    }
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, c.after);
    // New rows join the grid; removed ones stay hidden and locked until the
    // next rebuild, so only the model's days can be selected.
    EXPECT_EQ(grid.selectableObjects().size(), c.after.size());
  }
}

TEST_F(DesignDayGrid, purgeAsksFirstAndTakesEveryDesignDayOnlyOnYes) {
  struct Case
  {
    const char* name;
    QMessageBox::StandardButton answer;
    bool withSelection;
    Names left;
  };
  const Case cases[] = {
    {"no keeps all", QMessageBox::No, true, {"a", "b", "c"}},
    {"yes removes all, selected or not", QMessageBox::Yes, true, {}},
    {"yes with nothing selected removes all", QMessageBox::Yes, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_model = model::Model();
    const auto a = addDay("a");
    addDay("b");
    addDay("c");
    auto page = showPage();
    if (c.withSelection) {
      select(*page->designDayGridView()->gridController(), {a});
    }
    // The script belongs to the fixture and keeps the dialogs of earlier passes, so the count is
    // compared with the one before the click.
    const auto before = m_dialogs.shown().size();
    // Scripted before the click, because the answer has to be ready when the question comes up.
    m_dialogs.answerQuestion(kPurgeTitle, c.answer);
    page->itemSelectorButtons()->purgeButton()->click();
    test::runQueuedCalls();
    // Fatal, so that back() below is not reached with an empty list or with the question of an
    // earlier pass.
    ASSERT_EQ(m_dialogs.shown().size(), before + 1);
    EXPECT_EQ(m_dialogs.shown().back().kind, ScriptedDialogs::Kind::Question);
    EXPECT_EQ(dayNames(), c.left);
  }

  // With nothing to purge, nothing is asked.
  m_model = model::Model();
  auto page = showPage();
  // No answer is scripted for this click, so the purge has to get by without asking.
  page->itemSelectorButtons()->purgeButton()->click();
  EXPECT_TRUE(dayNames().empty());
}

// ---------------------------------------------------------------- DDY import

TEST_F(DesignDayGrid, aDdyImportShowsTheNewRowsInTheGrid) {
  addDay("Existing");
  auto page = showPage();
  VTGridController& grid = *page->designDayGridView()->gridController();
  ASSERT_EQ(grid.rowCount(), 2);

  // The fields are name, month, day, day type and maximum dry bulb temperature. The percent signs
  // and the dot in the names have to arrive in the rows unchanged.
  const auto ddy = m_temp.write("city.ddy", "SizingPeriod:DesignDay, Heat 99.6%, 1, 21, WinterDesignDay, -20;\n"
                                            "SizingPeriod:DesignDay, Cool .4%, 7, 21, SummerDesignDay, 33;\n");
  // The path is scripted ahead of the click, under the kind and title of the file dialog.
  m_dialogs.answerPath(ScriptedDialogs::Kind::OpenFileName, "Open DDY File", toQString(ddy));
  // The button is found by its caption. If no caption matched, nothing would be clicked, and the
  // row check below would fail.
  for (auto* button : page->findChildren<QPushButton*>()) {
    if (button->text() == "Import From DDY") {
      button->click();
    }
  }
  test::runQueuedCalls();
  Names rows;
  for (const auto& object : grid.modelObjects()) {
    rows.push_back(object.nameString());
  }
  // Rows that join a shown grid come after the existing ones, so the names are sorted to check
  // which rows are there and not where.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (Names{"Cool .4%", "Existing", "Heat 99.6%"}));
  EXPECT_EQ(grid.rowCount(), 4);
  // Starts at 1 to skip the header. A row can be counted without its cells having been made, so
  // each is checked.
  for (int row = 1; row < grid.rowCount(); ++row) {
    EXPECT_TRUE(page->designDayGridView()->gridView()->isRowBuilt(row)) << row;
  }

  page->resize(1400, 900);
  test::saveScreenshot(*page, "site_location_view_design_days");
}

}  // namespace
