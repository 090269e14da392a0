/*
 * Shows a model's design days as an editable grid whose columns come from tables: a table row ties
 * a label to DesignDay member functions, and the controller turns a label into a column by
 * searching those tables. The label text is thus the only key between a category and its column,
 * and both sides must spell it alike. The view builds the controller from the current design days,
 * gives it to the grid view and passes unit changes on to it. Its add, copy, remove and purge
 * slots act on the model's objects and leave the grid's rows alone.
 */
#include "DesignDayGridView.hpp"

#include <model_editor/DialogService.hpp>

#include <shared_gui_components/items/ItemLookups.hpp>
#include <shared_gui_components/grid/NameOrder.hpp>
#include <shared_gui_components/editors/VTCheckBox3.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>

#include <roriruveru/model/site/DesignDay.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/site/SizingPeriod.hpp>

#include <QColor>
#include <QMessageBox>
#include <QVBoxLayout>

#include <boost/assert.hpp>
#include <boost/optional.hpp>

#include <array>
#include <string>
#include <utility>

namespace vantora {

namespace {

  using model::DesignDay;

  // Field labels are translated in the view's context, category labels in
  // the controller's; both are compared in the language in force.
  QString fieldLabel(const char* label) {
    // Translation happens at each call because the tables hold only the source text. A QString
    // kept from an earlier call would stop matching once the language changed.
    return DesignDayGridView::tr(label);
  }

// QT_TRANSLATE_NOOP only marks the text for extraction and leaves the literal as it is. The
// context named here must be the class whose tr() is called later, or the lookup misses and the
// source text is shown.
#define VT_DD_FIELD(text) QT_TRANSLATE_NOOP("vantora::DesignDayGridView", text)
#define VT_DD_CATEGORY(text) QT_TRANSLATE_NOOP("vantora::DesignDayGridController", text)

  // These two labels are missing from the category table because addColumns puts them in front of
  // a category's own fields.
  const char* const kNameField = VT_DD_FIELD("Design Day Name");
  const char* const kAllField = VT_DD_FIELD("All");

  // One category's label and the fields under it, in the order in which their columns are asked
  // for.
  struct CategoryTable
  {
    const char* label;
    std::vector<const char*> fields;
  };

  // Each field listed here needs an entry in one of the column tables below, or a branch of its
  // own in addColumn as the wet bulb range has. A label without either makes addColumn return
  // false and gets no column.
  const std::array<CategoryTable, 5>& categoryTable() {
    // A local static is built at the first call and shared by later ones, so the vectors inside
    // are not created again for each controller.
    static const std::array<CategoryTable, 5> table = {{
      {VT_DD_CATEGORY("Date"),
       {VT_DD_FIELD("Day Of Month"), VT_DD_FIELD("Month"), VT_DD_FIELD("Day Type"),
        VT_DD_FIELD("Daylight Saving Time Indicator")}},
      {VT_DD_CATEGORY("Temperature"),
       {VT_DD_FIELD("Maximum Dry Bulb Temperature"), VT_DD_FIELD("Daily Dry Bulb Temperature Range"),
        VT_DD_FIELD("Daily Wet Bulb Temperature Range"), VT_DD_FIELD("Dry Bulb Temperature Range Modifier Type"),
        VT_DD_FIELD("Dry Bulb Temperature Range Modifier Schedule")}},
      {VT_DD_CATEGORY("Humidity"),
       {VT_DD_FIELD("Humidity Indicating Conditions At Maximum Dry Bulb"), VT_DD_FIELD("Humidity Indicating Type"),
        VT_DD_FIELD("Humidity Indicating Day Schedule")}},
      {VT_DD_CATEGORY("Pressure\nWind\nPrecipitation"),
       {VT_DD_FIELD("Barometric Pressure"), VT_DD_FIELD("Wind Speed"), VT_DD_FIELD("Wind Direction"),
        VT_DD_FIELD("Rain Indicator"), VT_DD_FIELD("Snow Indicator")}},
      {VT_DD_CATEGORY("Solar"),
       {VT_DD_FIELD("Solar Model Indicator"), VT_DD_FIELD("Beam Solar Day Schedule"),
        VT_DD_FIELD("Diffuse Solar Day Schedule"), VT_DD_FIELD("ASHRAE Taub"), VT_DD_FIELD("ASHRAE Taud"),
        VT_DD_FIELD("Sky Clearness")}},
    }};
    return table;
  }

  // ---- Column tables, one per column kind ------------------------------------

  template <typename V>
  struct ValueField
  {
    const char* label;
    // Pointers to members let a single branch of addColumn serve every field of one value type. A
    // new field of that type needs a table row and a place in a category, but no new code.
    V (DesignDay::*get)() const;
    bool (DesignDay::*set)(V);
    void (DesignDay::*reset)();
    // Handed to the column together with reset, so both must speak of the same field as get and
    // set.
    bool (DesignDay::*isDefaulted)() const;
  };

  const std::array<ValueField<int>, 2> intFields = {{
    {VT_DD_FIELD("Day Of Month"), &DesignDay::dayOfMonth, &DesignDay::setDayOfMonth, &DesignDay::resetDayOfMonth,
     &DesignDay::isDayOfMonthDefaulted},
    {VT_DD_FIELD("Month"), &DesignDay::month, &DesignDay::setMonth, &DesignDay::resetMonth,
     &DesignDay::isMonthDefaulted},
  }};

  // Plain numbers: the same in both unit systems.
  const std::array<ValueField<double>, 4> doubleFields = {{
    {VT_DD_FIELD("Wind Direction"), &DesignDay::windDirection, &DesignDay::setWindDirection,
     &DesignDay::resetWindDirection, &DesignDay::isWindDirectionDefaulted},
    {VT_DD_FIELD("ASHRAE Taub"), &DesignDay::ashraeClearSkyOpticalDepthForBeamIrradiance,
     &DesignDay::setAshraeClearSkyOpticalDepthForBeamIrradiance,
     &DesignDay::resetAshraeClearSkyOpticalDepthForBeamIrradiance,
     &DesignDay::isAshraeClearSkyOpticalDepthForBeamIrradianceDefaulted},
    {VT_DD_FIELD("ASHRAE Taud"), &DesignDay::ashraeClearSkyOpticalDepthForDiffuseIrradiance,
     &DesignDay::setAshraeClearSkyOpticalDepthForDiffuseIrradiance,
     &DesignDay::resetAshraeClearSkyOpticalDepthForDiffuseIrradiance,
     &DesignDay::isAshraeClearSkyOpticalDepthForDiffuseIrradianceDefaulted},
    {VT_DD_FIELD("Sky Clearness"), &DesignDay::skyClearness, &DesignDay::setSkyClearness,
     &DesignDay::resetSkyClearness, &DesignDay::isSkyClearnessDefaulted},
  }};

  // "K" and "R" are temperature differences.
  struct QuantityField
  {
    ValueField<double> value;
    // The units in which the getter and setter exchange values; the other two are the units to
    // display for SI and IP. Pressure, for instance, is held in Pa and shown in Pa or inHg.
    const char* modelUnits;
    const char* siUnits;
    const char* ipUnits;
  };

  // The daily range uses K and R because it is a difference: 10 K becomes 18 R, with no offset.
  // The maximum temperature uses C and F, where 10 C becomes 50 F. Swapping the two kinds would
  // put the 32 degree offset into a range.
  const std::array<QuantityField, 5> quantityFields = {{
    {{VT_DD_FIELD("Maximum Dry Bulb Temperature"), &DesignDay::maximumDryBulbTemperature,
      &DesignDay::setMaximumDryBulbTemperature, &DesignDay::resetMaximumDryBulbTemperature,
      &DesignDay::isMaximumDryBulbTemperatureDefaulted},
     "C", "C", "F"},
    {{VT_DD_FIELD("Daily Dry Bulb Temperature Range"), &DesignDay::dailyDryBulbTemperatureRange,
      &DesignDay::setDailyDryBulbTemperatureRange, &DesignDay::resetDailyDryBulbTemperatureRange,
      &DesignDay::isDailyDryBulbTemperatureRangeDefaulted},
     "K", "K", "R"},
    {{VT_DD_FIELD("Humidity Indicating Conditions At Maximum Dry Bulb"),
      &DesignDay::humidityIndicatingConditionsAtMaximumDryBulb,
      &DesignDay::setHumidityIndicatingConditionsAtMaximumDryBulb,
      &DesignDay::resetHumidityIndicatingConditionsAtMaximumDryBulb,
      &DesignDay::isHumidityIndicatingConditionsAtMaximumDryBulbDefaulted},
     "C", "C", "F"},
    {{VT_DD_FIELD("Barometric Pressure"), &DesignDay::barometricPressure, &DesignDay::setBarometricPressure,
      &DesignDay::resetBarometricPressure, &DesignDay::isBarometricPressureDefaulted},
     "Pa", "Pa", "inHg"},
    {{VT_DD_FIELD("Wind Speed"), &DesignDay::windSpeed, &DesignDay::setWindSpeed, &DesignDay::resetWindSpeed,
      &DesignDay::isWindSpeedDefaulted},
     "m/s", "m/s", "miles/hr"},
  }};

  // Handled by its own branch in addColumn: its column gets just a getter and a setter, while a
  // row of quantityFields must also supply reset and isDefaulted.
  const char* const kWetBulbRangeField = VT_DD_FIELD("Daily Wet Bulb Temperature Range");

  struct ChoiceField
  {
    const char* label;
    std::string (DesignDay::*get)() const;
    bool (DesignDay::*set)(const std::string&);
    void (DesignDay::*reset)();
    bool (DesignDay::*isDefaulted)() const;
    // An ordinary function pointer rather than a pointer to member, since the permitted values
    // come from static functions and do not depend on a particular design day.
    std::vector<std::string> (*values)();
  };

  const std::array<ChoiceField, 4> choiceFields = {{
    {VT_DD_FIELD("Day Type"), &DesignDay::dayType, &DesignDay::setDayType, &DesignDay::resetDayType,
     &DesignDay::isDayTypeDefaulted, &DesignDay::validDayTypeValues},
    {VT_DD_FIELD("Dry Bulb Temperature Range Modifier Type"), &DesignDay::dryBulbTemperatureRangeModifierType,
     &DesignDay::setDryBulbTemperatureRangeModifierType, &DesignDay::resetDryBulbTemperatureRangeModifierType,
     &DesignDay::isDryBulbTemperatureRangeModifierTypeDefaulted,
     &DesignDay::validDryBulbTemperatureRangeModifierTypeValues},
    {VT_DD_FIELD("Humidity Indicating Type"), &DesignDay::humidityConditionType,
     &DesignDay::setHumidityConditionType, &DesignDay::resetHumidityConditionType,
     &DesignDay::isHumidityConditionTypeDefaulted, &DesignDay::validHumidityConditionTypeValues},
    {VT_DD_FIELD("Solar Model Indicator"), &DesignDay::solarModelIndicator, &DesignDay::setSolarModelIndicator,
     &DesignDay::resetSolarModelIndicator, &DesignDay::isSolarModelIndicatorDefaulted,
     &DesignDay::validSolarModelIndicatorValues},
  }};

  struct CheckField
  {
    const char* label;
    // Not translated, as every grid's cell tips.
    const char* toolTip;
    // There is no reset or isDefaulted here, so a check box column offers only the two states and
    // no way back to a default.
    bool (DesignDay::*get)() const;
    bool (DesignDay::*set)(bool);
  };

  const std::array<CheckField, 3> checkFields = {{
    {VT_DD_FIELD("Daylight Saving Time Indicator"), "Check to enable daylight saving time indicator.",
     &DesignDay::daylightSavingTimeIndicator, &DesignDay::setDaylightSavingTimeIndicator},
    {VT_DD_FIELD("Rain Indicator"), "Check to enable rain indicator.", &DesignDay::rainIndicator,
     &DesignDay::setRainIndicator},
    {VT_DD_FIELD("Snow Indicator"), "Check to enable snow indicator.", &DesignDay::snowIndicator,
     &DesignDay::setSnowIndicator},
  }};

  // Only a day schedule is taken; the cell can be cleared.
  struct ScheduleField
  {
    const char* label;
    // An empty optional means that the design day has no schedule for this field. The reset below
    // is what clears the cell.
    std::optional<model::ScheduleDay> (DesignDay::*get)() const;
    bool (DesignDay::*set)(const model::ScheduleDay&);
    void (DesignDay::*reset)();
  };

  const std::array<ScheduleField, 4> scheduleFields = {{
    {VT_DD_FIELD("Dry Bulb Temperature Range Modifier Schedule"),
     &DesignDay::dryBulbTemperatureRangeModifierDaySchedule, &DesignDay::setDryBulbTemperatureRangeModifierDaySchedule,
     &DesignDay::resetDryBulbTemperatureRangeModifierDaySchedule},
    {VT_DD_FIELD("Humidity Indicating Day Schedule"), &DesignDay::humidityConditionDaySchedule,
     &DesignDay::setHumidityConditionDaySchedule, &DesignDay::resetHumidityConditionDaySchedule},
    {VT_DD_FIELD("Beam Solar Day Schedule"), &DesignDay::beamSolarDaySchedule, &DesignDay::setBeamSolarDaySchedule,
     &DesignDay::resetBeamSolarDaySchedule},
    {VT_DD_FIELD("Diffuse Solar Day Schedule"), &DesignDay::diffuseSolarDaySchedule,
     &DesignDay::setDiffuseSolarDaySchedule, &DesignDay::resetDiffuseSolarDaySchedule},
  }};

#undef VT_DD_FIELD
#undef VT_DD_CATEGORY

  // Compares against the translated label, as the grid passes translated text around. The first
  // match wins, and nullptr tells addColumn to try the next table. The pointer stays usable
  // because the tables live as long as the program.
  template <typename Entry, std::size_t N>
  const Entry* findField(const std::array<Entry, N>& table, const QString& label) {
    for (const Entry& entry : table) {
      if (label == fieldLabel(entry.label)) {
        return &entry;
      }
    }
    return nullptr;
  }

  // A separate search is needed because a quantity keeps its label one level deeper, inside its
  // `value` member, where findField does not look.
  const QuantityField* findQuantity(const QString& label) {
    for (const QuantityField& entry : quantityFields) {
      if (label == fieldLabel(entry.value.label)) {
        return &entry;
      }
    }
    return nullptr;
  }

}  // namespace

// ---- Controller -----------------------------------------------------------------

DesignDayGridController::DesignDayGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType,
                                                 model::Model model, std::vector<model::ModelObject> modelObjects)
  : VTGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {
  // Done during construction so that the categories are in place before the view passes this
  // controller to its grid view.
  setCategoriesAndFields();
}

void DesignDayGridController::setCategoriesAndFields() {
  for (const CategoryTable& category : categoryTable()) {
    std::vector<QString> fields;
    for (const char* field : category.fields) {
      fields.push_back(fieldLabel(field));
    }
    // The category label goes through the controller's tr() and the fields through the view's,
    // matching the contexts in which the two macros marked them.
    addCategoryAndFields({tr(category.label), fields});
  }
  // Called after the loop so that Custom follows the five fixed categories.
  addCustomCategory();
}

void DesignDayGridController::addColumns(const QString& /*category*/, std::vector<QString>& fields) {
  // A category with four fields, such as Date, reaches addColumnsFor with six labels. The caller's
  // vector itself is changed, so running this twice on the same vector would put the two leading
  // labels in twice.
  fields.insert(fields.begin(), {fieldLabel(kNameField), fieldLabel(kAllField)});
  addColumnsFor(fields, [this](const QString& field) { return addColumn(field); });
}

// Finds the column kind by trying the labels and tables in turn. Each source label sits in just
// one of them, so the order of the branches does not decide the outcome. The result tells
// addColumnsFor whether a column was made.
bool DesignDayGridController::addColumn(const QString& field) {
  const Heading heading(field, true, true);
  if (field == fieldLabel(kNameField)) {
    // name and setName belong to ModelObject and not to DesignDay, which is why they go through
    // the casting adapter while the other fields use the plain one.
    addParentNameLineEditColumn<DesignDay>(Heading(field, false, false), false,
                                           CastNullAdapter<DesignDay>(&model::ModelObject::name),
                                           CastNullAdapter<DesignDay>(&model::ModelObject::setName));
  } else if (field == fieldLabel(kAllField)) {
    addSelectAllColumn(field);
  } else if (const auto* intField = findField(intFields, field)) {
    addValueEditColumn<int, DesignDay>(heading, {NullAdapter(intField->get),
                                                 NullAdapter(intField->set),
                                                 {.reset = NullAdapter(intField->reset),
                                                  .isDefaulted = NullAdapter(intField->isDefaulted)}});
  } else if (const auto* doubleField = findField(doubleFields, field)) {
    addValueEditColumn<double, DesignDay>(heading, {NullAdapter(doubleField->get),
                                                    NullAdapter(doubleField->set),
                                                    {.reset = NullAdapter(doubleField->reset),
                                                     .isDefaulted = NullAdapter(doubleField->isDefaulted)}});
  } else if (const auto* quantity = findQuantity(field)) {
    // The unit system is read at the moment the column is built and passed along with all three
    // unit names.
    addQuantityEditColumn<DesignDay>(heading, QString::fromUtf8(quantity->modelUnits),
                                     QString::fromUtf8(quantity->siUnits), QString::fromUtf8(quantity->ipUnits), isIP(),
                                     {NullAdapter(quantity->value.get),
                                      NullAdapter(quantity->value.set),
                                      {.reset = NullAdapter(quantity->value.reset),
                                       .isDefaulted = NullAdapter(quantity->value.isDefaulted)}});
  } else if (field == fieldLabel(kWetBulbRangeField)) {
    addQuantityEditColumn<DesignDay>(heading, QStringLiteral("K"), QStringLiteral("K"), QStringLiteral("R"), isIP(),
                                     {NullAdapter(&DesignDay::dailyWetBulbTemperatureRange),
                                      NullAdapter(&DesignDay::setDailyWetBulbTemperatureRange)});
  } else if (const auto* choice = findField(choiceFields, field)) {
    // The column hands over its value by copy while the DesignDay setter takes a const reference,
    // so a lambda bridges the two. It captures the member pointer by value because it is called
    // long after this method has returned.
    const auto set = choice->set;
    addComboBoxColumn<std::string, DesignDay>(
      heading, [](const std::string& value) { return value; }, choice->values,
      {NullAdapter(choice->get),
       [set](DesignDay* designDay, std::string value) { return (designDay->*set)(value); },
       {.reset = NullAdapter(choice->reset), .isDefaulted = NullAdapter(choice->isDefaulted)}});
  } else if (const auto* check = findField(checkFields, field)) {
    addCheckBoxColumn<DesignDay>(heading, check->toolTip, {NullAdapter(check->get), NullAdapter(check->set)});
  } else if (const auto* schedule = findField(scheduleFields, field)) {
    // The reset is what allows a schedule to be taken out of the cell again. No isDefaulted is
    // given, since a schedule is either present or absent.
    addDropZoneColumn<model::ScheduleDay, DesignDay>(
      heading, {NullAdapter(schedule->get), NullAdapter(schedule->set), {.reset = NullAdapter(schedule->reset)}});
  } else {
    // No table knows the label, and nothing has been added to the grid at this point.
    return false;
  }
  return true;
}

void DesignDayGridController::addSelectAllColumn(const QString& field) {
  // Built here rather than with addAllColumn, so that the heading is the
  // translated label the header row shows.
  auto* checkBox = new VTSelectAllCheckBox();
  checkBox->setToolTip(tr("Check to select all rows"));
  // The two connections run in opposite directions. The first carries the box's state to the
  // controller, the second reports changes of the row selection back to the box, so that the
  // heading can follow rows ticked one by one.
  connect(checkBox, &QCheckBox::stateChanged, this, &DesignDayGridController::onSelectAllStateChanged);
  connect(this, &VTGridController::gridRowSelectionChanged, checkBox, &VTSelectAllCheckBox::onGridRowSelectionChanged);
  // The check box was created without a parent, so this shared pointer becomes its owner. The raw
  // pointer must not be wrapped in a second one, or the box would be deleted twice.
  addSelectColumn(Heading(field, false, false, QSharedPointer<QWidget>(checkBox)), "Check to select this row");
}

void DesignDayGridController::refreshModelObjects() {
  // Reads the whole list from the model again and replaces the old one, so design days added or
  // removed elsewhere are picked up without any tracking of changes.
  setModelObjects(modelObjectsByName(model::allDesignDays(model())));
}

void DesignDayGridController::checkSelectedFields() {
  // Until the grid has a horizontal header the call does nothing; after that the base class does
  // the work.
  if (hasHorizontalHeader()) {
    VTGridController::checkSelectedFields();
  }
}

void DesignDayGridController::onItemDropped(const VTItemId& itemId) {
  const boost::optional<model::ModelObject> object = ItemLookups::getModelObject(itemId);
  // The cast serves only as a type test, and the copy is made from the object itself. An id that
  // yields no object, or one of another type, leaves the model unchanged. The object's origin is
  // not checked, so dropping a design day of this same model adds a second one.
  if (object && object->optionalCast<DesignDay>()) {
    object->clone(model());
  }
}

// A choice made in a cell is written by the column's own setter, which leaves nothing to do here.
void DesignDayGridController::onComboBoxIndexChanged(int /*index*/) {}

// ---- View ---------------------------------------------------------------------------

DesignDayGridView::DesignDayGridView(bool isIP, const model::Model& model, QWidget* parent)
  : QWidget(parent), m_isIP(isIP) {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);

  const std::vector<DesignDay> designDays = model::allDesignDays(model);
  // The Custom columns are kept under one key in every language.
  m_gridController =
    new DesignDayGridController(isIP, QStringLiteral("Design Days"), DesignDay::iddObjectType(), model,
                                std::vector<model::ModelObject>(designDays.begin(), designDays.end()));
  // The grid view takes the controller in its constructor, so the controller has to be created
  // first. The grid view is a child of this widget and is destroyed with it.
  m_gridView = new VTGridView(m_gridController, tr("Design Days"), tr("Drop\nZone"), true, this);
  connect(m_gridView, &VTGridView::dropZoneItemClicked, this, &DesignDayGridView::dropZoneItemClicked);
  m_gridView->showDropZone(false);

  // The top alignment and the stretch after it send spare height below the grid instead of
  // spreading the rows.
  layout->addWidget(m_gridView, 0, Qt::AlignTop);
  layout->addStretch(1);

  // Qt runs direct connections in the order they were made. The controller therefore emits its own
  // toggleUnitsClicked, and the listeners of that signal run, before onToggleUnits is called.
  connect(this, &DesignDayGridView::toggleUnitsClicked, m_gridController, &VTGridController::toggleUnitsClicked);
  connect(this, &DesignDayGridView::toggleUnitsClicked, m_gridController, &VTGridController::onToggleUnits);
}

std::set<model::ModelObject> DesignDayGridView::selectedObjects() const {
  return m_gridController->selectedObjects();
}

void DesignDayGridView::onAddClicked() {
  const model::Model model = m_gridController->model();
  const std::set<model::ModelObject> selected = m_gridController->selectedObjects();
  // With nothing selected one day is added; with three rows selected, three are.
  const std::size_t count = selected.empty() ? 1 : selected.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Constructing the object on the model is what adds it. The local variable is not needed
    // afterwards, hence the attribute against the unused warning.
    [[maybe_unused]] const DesignDay added(model);
  }
}

void DesignDayGridView::onCopyClicked() {
  const model::Model model = m_gridController->model();
  for (const model::ModelObject& object : m_gridController->selectedObjects()) {
    // A null handle marks an object that is no longer in a model. It is skipped, and the rest of
    // the selection is still copied.
    if (!object.handle().isNull()) {
      object.clone(model);
    }
  }
}

void DesignDayGridView::onRemoveClicked() {
  // Taken by value because the elements of a set are const and remove() needs an object it may
  // change.
  for (model::ModelObject object : m_gridController->selectedObjects()) {
    // A selected row may already have left the model (removed elsewhere).
    if (!object.handle().isNull()) {
      object.remove();
    }
  }
}

void DesignDayGridView::onPurgeClicked() {
  std::vector<DesignDay> designDays = model::allDesignDays(m_gridController->model());
  // With nothing to purge the user is not asked at all.
  if (designDays.empty()) {
    return;
  }
  // Purge ignores the selection and takes every design day: ask first.
  const auto answer = DialogService::instance().question(
    this, tr("Purge Design Days"),
    tr("Remove every design day of the model?"),
    QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  // No is the default button, and any answer but Yes, including a dismissed dialog, leaves the
  // model untouched.
  if (answer != QMessageBox::Yes) {
    return;
  }
  // The loop walks the list fetched before the question, not the model's own storage, so removing
  // objects does not disturb the iteration.
  for (DesignDay& designDay : designDays) {
    designDay.remove();
  }
}

}  // namespace vantora
