/*
 * Builds the simulation settings form and binds its editors to the objects of one model. Tables of
 * fields say how an editor is made, where it sits and how it is bound; createWidgets lays them out
 * in page order and queues an attach step for each table but the Radiance one, which is bound at
 * once. The constructor then sorts and runs the steps, so objects are obtained in AttachStep order
 * whatever the page looks like. The run period dates are handled apart by slots that keep start
 * and end in order and write both. Unit and year changes arrive later through slots.
 */
#include "SimSettingsView.hpp"

#include <shared_gui_components/lists/CollapsibleSections.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTIntegerEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <roriruveru/model/simulation/ConvergenceLimits.hpp>
#include <roriruveru/model/simulation/HeatBalanceAlgorithm.hpp>
#include <roriruveru/model/simulation/InsideSurfaceConvectionAlgorithm.hpp>
#include <roriruveru/model/simulation/OutputControlReportingTolerances.hpp>
#include <roriruveru/model/simulation/OutputJSON.hpp>
#include <roriruveru/model/simulation/OutsideSurfaceConvectionAlgorithm.hpp>
#include <roriruveru/model/simulation/ProgramControl.hpp>
#include <roriruveru/model/simulation/RadianceParameters.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>
#include <roriruveru/model/simulation/SizingParameters.hpp>
#include <roriruveru/model/simulation/Timestep.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/model/simulation/ZoneAirContaminantBalance.hpp>
#include <roriruveru/model/simulation/ZoneAirHeatBalanceAlgorithm.hpp>
#include <roriruveru/model/simulation/ZoneCapacitanceMultiplier.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <boost/assert.hpp>

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace vantora {

namespace {

  // ---- Field tables -------------------------------------------------------
  // A field is its label, its place (label row and column; the editor sits one
  // row lower), how its editor is made and how it is bound to the object.
  // Every bound function keeps its own copy of the object handle.

  template <typename T>
  struct Field
  {
    // Shown as written. addFields also derives the accessible name from it by trimming it and
    // dropping the colons, so "Direct Jitter: " is announced as "Direct Jitter".
    QString label;
    // The editor takes row + 1, so two fields in one column must be at least two rows apart.
    // Tables with spacer rows go up in threes: label 0, editor 1, spacer 2, next label 3.
    int row;
    // The tables here use 0 and 2; column 1 is left to the horizontal spacer that fieldGrid can
    // add.
    int column;
    // Makes the editor as a child of the form, with no object behind it yet. It runs while the
    // page is laid out, before the attach steps fetch the objects.
    std::function<QWidget*(SimSettingsView&, bool isIP)> create;
    // Receives the widget that `create` of the same field returned and casts it without a check,
    // so the two functions must agree on the editor type. Pairing them differently compiles but is
    // undefined behaviour at run time.
    std::function<void(QWidget*, const T&, bool isIP)> bind;
  };

  // "none" in a table is nullptr; anything else is called on a copy of the object.
  template <typename R, typename T, typename F, typename... Args>
  std::optional<std::function<R(Args...)>> optionalCall(F f, const T& object) {
    // Decided at compile time, so a nullptr entry never reaches std::invoke, which could not
    // compile for it. Callers dereference the result for getters and setters, so those two must be
    // real callables; only reset and isDefaulted may be nullptr.
    if constexpr (std::is_null_pointer_v<F>) {
      (void)f;
      (void)object;
      return std::nullopt;
    } else {
      // The init-capture drops the const of `object`, and `mutable` lets the call operator pass
      // that copy as non-const, which setters and resets need. std::invoke takes member function
      // pointers and lambdas alike, so a table may mix both.
      return std::function<R(Args...)>([f, o = object](Args... args) mutable -> R {
        if constexpr (std::is_void_v<R>) {
          std::invoke(f, o, args...);
        } else {
          // Brings the callable's own return type to the one the editor expects. A setter used
          // with R = bool must therefore return something convertible to bool, while with R = void
          // its result is dropped.
          return static_cast<R>(std::invoke(f, o, args...));
        }
      });
    }
  }

  // Setters are called as void here, so a switch gets no word of a refused value. Set is spelled
  // out in optionalCall because the argument types follow it in the template list and cannot be
  // given without it. Reset and isDefaulted may be left out for fields that have neither.
  template <typename T, typename Get, typename Set, typename Reset = std::nullptr_t, typename IsDef = std::nullptr_t>
  Field<T> switchField(const char* label, int row, int column, Get get, Set set, Reset reset = nullptr,
                       IsDef isDefaulted = nullptr) {
    return {label, row, column,
            [](SimSettingsView& form, bool) -> QWidget* { return new VTSwitch2(&form); },
            [=](QWidget* editor, const T& object, bool) {
              static_cast<VTSwitch2*>(editor)->bind(
                object, {*optionalCall<bool, T>(get, object), optionalCall<void, T, Set, bool>(set, object),
                         {.reset = optionalCall<void, T>(reset, object),
                          .isDefaulted = optionalCall<bool, T>(isDefaulted, object)}});
            }};
  }

  // Unlike a switch, the setter's result is passed on as bool, so the editor can learn that a
  // value was refused. Reset has no default argument here: a table must name one or write nullptr.
  template <typename T, typename Get, typename Set, typename Reset, typename IsDef = std::nullptr_t>
  Field<T> integerField(const char* label, int row, int column, Get get, Set set, Reset reset,
                        IsDef isDefaulted = nullptr) {
    return {label, row, column,
            [](SimSettingsView& form, bool) -> QWidget* {
              auto* edit = new VTIntegerEdit2(&form);
              edit->setFixedWidth(90);
              return edit;
            },
            [=](QWidget* editor, const T& object, bool) {
              // A plain or an optional getter, as the object has it.
              using Result = std::invoke_result_t<Get, const T&>;
              // Result is whatever the getter returns, a plain number or an optional, and it picks
              // the matching form of the editor's binding. Fixing it to int would not compile for
              // optional getters.
              static_cast<VTIntegerEdit2*>(editor)->bind(
                object, {*optionalCall<Result, T>(get, object), optionalCall<bool, T, Set, int>(set, object),
                         {.reset = optionalCall<void, T>(reset, object),
                          .isDefaulted = optionalCall<bool, T>(isDefaulted, object)}});
            }};
  }

  // Unit strings for one quantity: the unit the object stores, then the units shown in SI and in
  // IP mode. All three are plain strings and are given by position, so swapping two of them still
  // compiles.
  struct Units
  {
    const char* model;
    const char* si;
    const char* ip;
  };
  constexpr Units plainNumber{"", "", ""};

  // The unit system is used twice: when the editor is made and again when it is bound. Both calls
  // take m_isIP, which must not change in between; the two happen within the constructor.
  template <typename T, typename Get, typename Set, typename Reset, typename IsDef>
  Field<T> quantityField(const char* label, int row, int column, Units units, Get get, Set set, Reset reset,
                         IsDef isDefaulted) {
    return {label, row, column,
            [units](SimSettingsView& form, bool isIP) -> QWidget* {
              auto* edit = new VTQuantityEdit2(units.model, units.si, units.ip, isIP, &form);
              // Each quantity editor follows the form's signal itself, so the form keeps no list
              // of editors to update when units are toggled. Both ends are QObjects, and Qt drops
              // the connection when either is destroyed.
              QObject::connect(&form, &SimSettingsView::toggleUnitsClicked, edit, &VTQuantityEdit2::onUnitSystemChange);
              return edit;
            },
            [=](QWidget* editor, const T& object, bool isIP) {
              static_cast<VTQuantityEdit2*>(editor)->bind(
                isIP, object,
                {*optionalCall<double, T>(get, object), optionalCall<bool, T, Set, double>(set, object),
                 {.reset = optionalCall<void, T>(reset, object),
                  .isDefaulted = optionalCall<bool, T>(isDefaulted, object)}});
            }};
  }

  // Has the signature of Field::create, so the choice fields can pass its address directly. The
  // unit flag is ignored because the choices carry no units.
  QWidget* createChoice(SimSettingsView& form, bool) {
    auto* box = new VTComboBox2(&form, false);
    box->setFixedWidth(200);
    return box;
  }

  // The text function for choices whose value is already a string. It is a named function so that
  // both kinds of choice field can pass its address.
  std::string asItself(std::string value) {
    return toString(value);
  }

  // Lists the values only.
  template <typename T, typename Get, typename Set, typename Reset = std::nullptr_t, typename IsDef = std::nullptr_t>
  Field<T> requiredChoice(const char* label, int row, int column, std::vector<std::string> (*values)(), Get get,
                          Set set, Reset reset = nullptr, IsDef isDefaulted = nullptr) {
    // `values` is a plain function pointer, which the static value lists of the model classes
    // convert to, so the list is asked for through a call and not copied into the table. Reset and
    // isDefaulted are passed on as optionals and are empty when the table gives none.
    return {label, row, column, &createChoice, [=](QWidget* editor, const T& object, bool) {
              static_cast<VTComboBox2*>(editor)->bindRequired<std::string>(
                object, &asItself, values, *optionalCall<std::string, T>(get, object),
                *optionalCall<bool, T, Set, std::string>(set, object), optionalCall<void, T>(reset, object),
                optionalCall<bool, T>(isDefaulted, object));
            }};
  }

  // An empty first item, which resets the field.
  template <typename T, typename Get, typename Set, typename Reset>
  Field<T> optionalChoice(const char* label, int row, int column, std::vector<std::string> (*values)(), Get get,
                          Set set, Reset reset) {
    return {label, row, column, &createChoice, [=](QWidget* editor, const T& object, bool) {
              // The getter yields a plain string, but this form of bind wants an optional, so the
              // lambda below wraps it. It captures the whole std::function, and with it the object
              // copy, since the local `value` is gone once bind returns.
              auto value = *optionalCall<std::string, T>(get, object);
              static_cast<VTComboBox2*>(editor)->bind<std::string>(
                object, &asItself, values, [value]() -> std::optional<std::string> { return value(); },
                *optionalCall<bool, T, Set, std::string>(set, object), optionalCall<void, T>(reset, object));
            }};
  }

  // ---- Layout -------------------------------------------------------------

  QLabel* fieldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFixedWidth(400);
    // The object name is what a Qt style sheet selects on (#H2), so changing it changes the
    // label's look, not just an identifier.
    label->setObjectName(QStringLiteral("H2"));
    return label;
  }

  // Filled by position in createWidgets, for example {true, false, {}, false} for a left-aligned
  // grid with no spacers and no stretch. Three of the members are bool, so reordering them would
  // silently change the layouts instead of failing to compile.
  struct GridShape
  {
    bool alignLeft = true;
    bool columnSpacer = true;
    // Rows that get a 15 pixel gap. They must fall between an editor row and the next label row:
    // fields at 0, 3 and 6 use rows 0-1, 3-4 and 6-7, which leaves 2 and 5 free.
    std::vector<int> spacerRows;
    bool stretch = true;
  };

  // The grid is returned without a parent; the caller must put it in a widget or another layout,
  // which then owns it.
  QGridLayout* fieldGrid(const GridShape& shape) {
    auto* grid = new QGridLayout();
    grid->setContentsMargins(7, 7, 7, 7);
    grid->setSpacing(5);
    if (shape.alignLeft) {
      grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // One item in row 0 is enough to hold column 1 open at 70 pixels for the whole grid, since a
    // column is as wide as its widest item.
    if (shape.columnSpacer) {
      grid->addItem(new QSpacerItem(70, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1);
    }
    for (int row : shape.spacerRows) {
      grid->addItem(new QSpacerItem(1, 15, QSizePolicy::Fixed, QSizePolicy::Fixed), row, 0);
    }
    // Row and column 100 lie beyond the cells the tables use, the last editor being at row 19.
    // They take up the spare space, so the fields stay packed at the top left instead of spreading
    // out.
    if (shape.stretch) {
      grid->setRowStretch(100, 100);
      grid->setColumnStretch(100, 100);
    }
    return grid;
  }

  // Adds the labelled editors of a table; the labels go to `labels` when asked.
  template <typename T>
  std::vector<QWidget*> addFields(SimSettingsView& form, bool isIP, QGridLayout* grid,
                                  const std::vector<Field<T>>& fields, std::vector<QWidget*>* labels = nullptr) {
    // Kept in table order, because bindFields later pairs editors and fields by index alone.
    std::vector<QWidget*> editors;
    for (const auto& field : fields) {
      auto* label = fieldLabel(field.label, &form);
      QWidget* editor = field.create(form, isIP);
      // The label is a separate widget, so without this a screen reader would have no name to give
      // for the editor.
      editor->setAccessibleName(field.label.trimmed().remove(QLatin1Char(':')));
      // The widgets start as children of the form. Once the grid belongs to a section's widget, Qt
      // moves them under that widget, which is why hiding a section's content hides its fields as
      // well.
      grid->addWidget(label, field.row, field.column);
      grid->addWidget(editor, field.row + 1, field.column);
      editors.push_back(editor);
      if (labels) {
        labels->push_back(label);
      }
    }
    return editors;
  }

  // `editors` must come from addFields with the same table: entry i of one is used with entry i of
  // the other and the sizes are not compared. Fields are bound in table order, so a row's place in
  // a table matters even where its grid position is the same.
  template <typename T>
  void bindFields(const std::vector<Field<T>>& fields, const std::vector<QWidget*>& editors, const T& object,
                  bool isIP) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      fields[i].bind(editors[i], object, isIP);
    }
  }

  // A date of `year` that the edits can hold: a day the month lacks becomes
  // its nearest day, and a month outside the year becomes 1 January.
  QDate validDate(int year, int month, int day) {
    // Checked before QDate is asked for the month's length, as an invalid date has 0 days and the
    // clamp below would then have its lower bound above its upper one.
    if (month < 1 || month > 12) {
      return {year, 1, 1};
    }
    // For 30 February 2023, last is 28 and the result is 28 February; in 2024 it would be the
    // 29th. A day of 0 is raised to 1.
    const int last = QDate(year, month, 1).daysInMonth();
    return {year, month, std::clamp(day, 1, last)};
  }

  // QDateEdit emits dateChanged for setDate from code too, not just for edits by the user.
  // Blocking it keeps the other edit's slot from running and writing the run period in the middle
  // of a change; the blocker restores the former state on return.
  void setDateQuietly(QDateEdit* edit, const QDate& date) {
    const QSignalBlocker blocker(edit);
    edit->setDate(date);
  }

  // ---- The sections -------------------------------------------------------


  std::vector<Field<model::SizingParameters>> sizingFields() {
    using T = model::SizingParameters;
    // One column with no spacer rows, so the labels step by two: 0, 2, 4. The integer field has no
    // isDefaulted and leaves that entry empty.
    return {
      quantityField<T>("Heating Sizing Factor", 0, 0, plainNumber, &T::heatingSizingFactor, &T::setHeatingSizingFactor,
                       &T::resetHeatingSizingFactor, &T::isHeatingSizingFactorDefaulted),
      quantityField<T>("Cooling Sizing Factor", 2, 0, plainNumber, &T::coolingSizingFactor, &T::setCoolingSizingFactor,
                       &T::resetCoolingSizingFactor, &T::isCoolingSizingFactorDefaulted),
      integerField<T>("Timesteps In Averaging Window", 4, 0, &T::timestepsinAveragingWindow,
                      &T::setTimestepsinAveragingWindow, &T::resetTimestepsinAveragingWindow),
    };
  }

  std::vector<Field<model::Timestep>> timestepFields() {
    using T = model::Timestep;
    return {integerField<T>("Number Of Timesteps Per Hour", 0, 0, &T::numberOfTimestepsPerHour,
                            &T::setNumberOfTimestepsPerHour, &T::resetNumberOfTimestepsPerHour,
                            &T::isNumberOfTimestepsPerHourDefaulted)};
  }

  std::vector<Field<model::RunPeriod>> runPeriodFields() {
    using T = model::RunPeriod;
    // The rows step by three and rely on createWidgets asking for spacers at 2 and 5; a new row of
    // fields at 9 would need 8 added there. These switches have no reset, so the editor is bound
    // without one.
    return {
      switchField<T>("Use Weather File Holidays and Special Days", 0, 0, &T::getUseWeatherFileHolidays,
                     &T::setUseWeatherFileHolidays),
      switchField<T>("Use Weather File Daylight Savings Period", 0, 2, &T::getUseWeatherFileDaylightSavings,
                     &T::setUseWeatherFileDaylightSavings),
      switchField<T>("Use Weather File Rain Indicators", 3, 0, &T::getUseWeatherFileRainInd,
                     &T::setUseWeatherFileRainInd),
      switchField<T>("Use Weather File Snow Indicators", 3, 2, &T::getUseWeatherFileSnowInd,
                     &T::setUseWeatherFileSnowInd),
      switchField<T>("Apply Weekend Holiday Rule", 6, 0, &T::getApplyWeekendHolidayRule,
                     &T::setApplyWeekendHolidayRule),
    };
  }

  std::vector<Field<model::SimulationControl>> simulationControlFields() {
    using T = model::SimulationControl;
    // Two fields per row, with labels at 0, 3, 6, 9, 12 and 15, matching the spacer rows 2, 5, 8,
    // 11 and 14 that createWidgets gives for this table.
    return {
      switchField<T>("Do Zone Sizing Calculation", 0, 0, &T::doZoneSizingCalculation,
                     &T::setDoZoneSizingCalculationNoFail, &T::resetDoZoneSizingCalculation,
                     &T::isDoZoneSizingCalculationDefaulted),
      switchField<T>("Do System Sizing Calculation", 0, 2, &T::doSystemSizingCalculation,
                     &T::setDoSystemSizingCalculationNoFail, &T::resetDoSystemSizingCalculation,
                     &T::isDoSystemSizingCalculationDefaulted),
      switchField<T>("Do Plant Sizing Calculation", 3, 0, &T::doPlantSizingCalculation,
                     &T::setDoPlantSizingCalculationNoFail, &T::resetDoPlantSizingCalculation,
                     &T::isDoPlantSizingCalculationDefaulted),
      switchField<T>("Run Simulation For Sizing Periods", 3, 2, &T::runSimulationforSizingPeriods,
                     &T::setRunSimulationforSizingPeriodsNoFail, &T::resetRunSimulationforSizingPeriods,
                     &T::isRunSimulationforSizingPeriodsDefaulted),
      switchField<T>("Run Simulation For Weather File Run Periods", 6, 0, &T::runSimulationforWeatherFileRunPeriods,
                     &T::setRunSimulationforWeatherFileRunPeriodsNoFail,
                     &T::resetRunSimulationforWeatherFileRunPeriods,
                     &T::isRunSimulationforWeatherFileRunPeriodsDefaulted),
      integerField<T>("Maximum Number Of Warmup Days", 6, 2, &T::maximumNumberofWarmupDays,
                      &T::setMaximumNumberofWarmupDays, &T::resetMaximumNumberofWarmupDays,
                      &T::isMaximumNumberofWarmupDaysDefaulted),
      integerField<T>("Minimum Number Of Warmup Days", 9, 0, &T::minimumNumberofWarmupDays,
                      &T::setMinimumNumberofWarmupDays, &T::resetMinimumNumberofWarmupDays,
                      &T::isMinimumNumberofWarmupDaysDefaulted),
      quantityField<T>("Loads Convergence Tolerance Value", 9, 2, plainNumber, &T::loadsConvergenceToleranceValue,
                       &T::setLoadsConvergenceToleranceValue, &T::resetLoadsConvergenceToleranceValue,
                       &T::isLoadsConvergenceToleranceValueDefaulted),
      quantityField<T>("Temperature Convergence Tolerance Value", 12, 0, Units{"K", "K", "R"},
                       &T::temperatureConvergenceToleranceValue, &T::setTemperatureConvergenceToleranceValue,
                       &T::resetTemperatureConvergenceToleranceValue,
                       &T::isTemperatureConvergenceToleranceValueDefaulted),
      requiredChoice<T>("Solar Distribution", 12, 2, &T::validSolarDistributionValues, &T::solarDistribution,
                        &T::setSolarDistribution, &T::resetSolarDistribution, &T::isSolarDistributionDefaulted),
      switchField<T>("Do HVAC Sizing Simulation for Sizing Periods", 15, 0, &T::doHVACSizingSimulationforSizingPeriods,
                     &T::setDoHVACSizingSimulationforSizingPeriodsNoFail,
                     &T::resetDoHVACSizingSimulationforSizingPeriods,
                     &T::isDoHVACSizingSimulationforSizingPeriodsDefaulted),
      integerField<T>("Maximum Number of HVAC Sizing Simulation Passes", 15, 2,
                      &T::maximumNumberofHVACSizingSimulationPasses, &T::setMaximumNumberofHVACSizingSimulationPasses,
                      &T::resetMaximumNumberofHVACSizingSimulationPasses,
                      &T::isMaximumNumberofHVACSizingSimulationPassesDefaulted),
    };
  }

  std::vector<Field<model::ProgramControl>> programControlFields() {
    using T = model::ProgramControl;
    return {integerField<T>("Number Of Threads Allowed", 0, 0, &T::numberofThreadsAllowed,
                            &T::setNumberofThreadsAllowed, &T::resetNumberofThreadsAllowed)};
  }

  std::vector<Field<model::OutputControlReportingTolerances>> toleranceFields() {
    using T = model::OutputControlReportingTolerances;
    // Tolerances are temperature differences, so they use K and R: 0.5 K is 0.9 R, a plain factor
    // of 1.8. With C and F the offset of 32 would be added and 0.5 would show as 32.9.
    return {
      quantityField<T>("Tolerance For Time Heating Setpoint Not Met", 0, 0, Units{"K", "K", "R"},
                       &T::toleranceforTimeHeatingSetpointNotMet, &T::setToleranceforTimeHeatingSetpointNotMet,
                       &T::resetToleranceforTimeHeatingSetpointNotMet,
                       &T::isToleranceforTimeHeatingSetpointNotMetDefaulted),
      quantityField<T>("Tolerance For Time Cooling Setpoint Not Met", 0, 2, Units{"K", "K", "R"},
                       &T::toleranceforTimeCoolingSetpointNotMet, &T::setToleranceforTimeCoolingSetpointNotMet,
                       &T::resetToleranceforTimeCoolingSetpointNotMet,
                       &T::isToleranceforTimeCoolingSetpointNotMetDefaulted),
    };
  }

  std::vector<Field<model::ConvergenceLimits>> convergenceFields() {
    using T = model::ConvergenceLimits;
    // The last field has a reset but no isDefaulted, unlike the other three, so the editor cannot
    // be told whether its value is a default.
    return {
      integerField<T>("Maximum HVAC Iterations", 0, 0, &T::maximumHVACIterations, &T::setMaximumHVACIterations,
                      &T::resetMaximumHVACIterations, &T::isMaximumHVACIterationsDefaulted),
      integerField<T>("Minimum Plant Iterations", 0, 2, &T::minimumPlantIterations, &T::setMinimumPlantIterations,
                      &T::resetMinimumPlantIterations, &T::isMinimumPlantIterationsDefaulted),
      integerField<T>("Maximum Plant Iterations", 3, 0, &T::maximumPlantIterations, &T::setMaximumPlantIterations,
                      &T::resetMaximumPlantIterations, &T::isMaximumPlantIterationsDefaulted),
      integerField<T>("Minimum System Timestep", 3, 2, &T::minimumSystemTimestep, &T::setMinimumSystemTimestep,
                      &T::resetMinimumSystemTimestep),
    };
  }

  std::vector<Field<model::ShadowCalculation>> shadowFields() {
    using T = model::ShadowCalculation;
    return {
      integerField<T>("Shading Calculation Update Frequency", 0, 0, &T::shadingCalculationUpdateFrequency,
                      &T::setShadingCalculationUpdateFrequency, &T::resetShadingCalculationUpdateFrequency,
                      &T::isShadingCalculationUpdateFrequencyDefaulted),
      integerField<T>("Maximum Figures In Shadow Overlap Calculations", 0, 2,
                      &T::maximumFiguresInShadowOverlapCalculations, &T::setMaximumFiguresInShadowOverlapCalculations,
                      &T::resetMaximumFiguresInShadowOverlapCalculations,
                      &T::isMaximumFiguresInShadowOverlapCalculationsDefaulted),
      optionalChoice<T>("Polygon Clipping Algorithm", 3, 0, &T::validPolygonClippingAlgorithmValues,
                        &T::polygonClippingAlgorithm, &T::setPolygonClippingAlgorithm,
                        &T::resetPolygonClippingAlgorithm),
      optionalChoice<T>("Sky Diffuse Modeling Algorithm", 3, 2, &T::validSkyDiffuseModelingAlgorithmValues,
                        &T::skyDiffuseModelingAlgorithm, &T::setSkyDiffuseModelingAlgorithm,
                        &T::resetSkyDiffuseModelingAlgorithm),
    };
  }

  // The three one-field algorithm sections.
  template <typename T>
  std::vector<Field<T>> algorithmFields() {
    // Works for classes that share these exact member names. The heat balance class names its
    // value list algorithmValues and has more fields, so it has a table of its own.
    return {optionalChoice<T>("Algorithm", 0, 0, &T::validAlgorithmValues, &T::algorithm, &T::setAlgorithm,
                              &T::resetAlgorithm)};
  }

  std::vector<Field<model::HeatBalanceAlgorithm>> heatBalanceFields() {
    using T = model::HeatBalanceAlgorithm;
    // One set of units shared by the minimum and maximum coefficient, so that the two limits are
    // shown alike. The surface temperature limit is a real temperature, hence C and F below: 200 C
    // shows as 392 F.
    const Units coefficient{"W/m^2*K", "W/m^2*K", "Btu/ft^2*hr*R"};
    return {
      // The choice is bound first.
      optionalChoice<T>("Algorithm", 3, 2, &T::algorithmValues, &T::algorithm, &T::setAlgorithm, &T::resetAlgorithm),
      quantityField<T>("Surface Temperature Upper Limit", 0, 0, Units{"C", "C", "F"}, &T::surfaceTemperatureUpperLimit,
                       &T::setSurfaceTemperatureUpperLimit, &T::resetSurfaceTemperatureUpperLimit,
                       &T::isSurfaceTemperatureUpperLimitDefaulted),
      quantityField<T>("Minimum Surface Convection Heat Transfer Coefficient Value", 0, 2, coefficient,
                       &T::minimumSurfaceConvectionHeatTransferCoefficientValue,
                       &T::setMinimumSurfaceConvectionHeatTransferCoefficientValue,
                       &T::resetMinimumSurfaceConvectionHeatTransferCoefficientValue,
                       &T::isMinimumSurfaceConvectionHeatTransferCoefficientValueDefaulted),
      quantityField<T>("Maximum Surface Convection Heat Transfer Coefficient Value", 3, 0, coefficient,
                       &T::maximumSurfaceConvectionHeatTransferCoefficientValue,
                       &T::setMaximumSurfaceConvectionHeatTransferCoefficientValue,
                       &T::resetMaximumSurfaceConvectionHeatTransferCoefficientValue,
                       &T::isMaximumSurfaceConvectionHeatTransferCoefficientValueDefaulted),
    };
  }

  // Schedules offered for the outdoor carbon dioxide: those without limits and
  // those whose limits suit the use, by name ignoring case.
  std::vector<model::Schedule> outdoorCarbonDioxideSchedules(const model::Model& model) {
    // The class and field names are the lookup key in the schedule type registry, so they must
    // match its entries exactly; they are not display text.
    const auto type = model::ScheduleTypeRegistrySingleton::instance().getScheduleType(
      "ZoneAirContaminantBalance", "Outdoor Carbon Dioxide");
    // Compatibility is worked out once per limits object. Testing it again for each schedule would
    // repeat the same check for schedules that share limits.
    std::vector<model::ScheduleTypeLimits> compatible;
    for (const auto& limits : model.getModelObjects<model::ScheduleTypeLimits>()) {
      if (model::isCompatible(type, limits, false)) {
        compatible.push_back(limits);
      }
    }
    // Each name is read once rather than at every comparison: a model may
    // hold thousands of schedules.
    std::vector<std::pair<std::string, model::Schedule>> named;
    for (const auto& schedule : model.getModelObjects<model::Schedule>()) {
      const auto limits = schedule.scheduleTypeLimits();
      // The empty case must come first, since *limits may be read only when there is a value. A
      // schedule whose limits are not in the compatible list is left out.
      if (!limits || std::find(compatible.begin(), compatible.end(), *limits) != compatible.end()) {
        named.emplace_back(schedule.nameString(), schedule);
      }
    }
    // Stable, so names that differ only in case keep the order the model gave them: "b", "A", "a"
    // becomes "A", "a", "b".
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return istringLess(a.first, b.first); });
    std::vector<model::Schedule> result;
    result.reserve(named.size());
    for (auto& entry : named) {
      result.push_back(std::move(entry.second));
    }
    return result;
  }

  std::vector<Field<model::ZoneAirContaminantBalance>> contaminantFields() {
    using T = model::ZoneAirContaminantBalance;
    // The schedule field is written out as a plain Field because its value is a model object and
    // not a string, which the choice helpers above are fixed to.
    return {
      switchField<T>("Carbon Dioxide Concentration", 0, 0, &T::carbonDioxideConcentration,
                     &T::setCarbonDioxideConcentrationNoFail, &T::resetCarbonDioxideConcentration,
                     &T::isCarbonDioxideConcentrationDefaulted),
      {"Outdoor Carbon Dioxide Schedule Name", 0, 2, &createChoice,
       [](QWidget* editor, const T& object, bool) {
         // The schedule list is passed as a function, so each call collects the model's schedules
         // anew and can include ones added after the form was built. Each lambda holds its own
         // copy of the object, as `object` is a reference that ends with this call.
         static_cast<VTComboBox2*>(editor)->bind<model::Schedule>(
           object, [](model::Schedule schedule) { return schedule.nameString(); },
           [o = object]() { return outdoorCarbonDioxideSchedules(o.model()); },
           [o = object]() { return o.outdoorCarbonDioxideSchedule(); },
           [o = object](model::Schedule schedule) mutable { return o.setOutdoorCarbonDioxideSchedule(schedule); },
           std::function<void()>([o = object]() mutable { o.resetOutdoorCarbonDioxideSchedule(); }));
       }},
    };
  }

  std::vector<Field<model::ZoneCapacitanceMultiplierResearchSpecial>> capacitanceFields() {
    using T = model::ZoneCapacitanceMultiplierResearchSpecial;
    return {
      quantityField<T>("Temperature Capacity Multiplier", 0, 0, plainNumber, &T::temperatureCapacityMultiplier,
                       &T::setTemperatureCapacityMultiplier, &T::resetTemperatureCapacityMultiplier,
                       &T::isTemperatureCapacityMultiplierDefaulted),
      quantityField<T>("Humidity Capacity Multiplier", 0, 2, plainNumber, &T::humidityCapacityMultiplier,
                       &T::setHumidityCapacityMultiplier, &T::resetHumidityCapacityMultiplier,
                       &T::isHumidityCapacityMultiplierDefaulted),
      quantityField<T>("Carbon Dioxide Capacity Multiplier", 3, 0, plainNumber, &T::carbonDioxideCapacityMultiplier,
                       &T::setCarbonDioxideCapacityMultiplier, &T::resetCarbonDioxideCapacityMultiplier,
                       &T::isCarbonDioxideCapacityMultiplierDefaulted),
    };
  }

  std::vector<Field<model::OutputJSON>> outputJsonFields() {
    using T = model::OutputJSON;
    // None of these fields has a reset or an isDefaulted, so those entries stay empty for all four
    // editors.
    return {
      requiredChoice<T>("Option Type", 0, 0, &T::optionTypeValues, &T::optionType, &T::setOptionType),
      switchField<T>("Output JSON", 0, 2, &T::outputJSON, &T::setOutputJSON),
      switchField<T>("Output CBOR", 3, 0, &T::outputCBOR, &T::setOutputCBOR),
      switchField<T>("Output MessagePack", 3, 2, &T::outputMessagePack, &T::setOutputMessagePack),
    };
  }

  // On exactly while the list holds "AllSummary".
  std::vector<Field<model::OutputTableSummaryReports>> summaryReportFields() {
    using T = model::OutputTableSummaryReports;
    return {switchField<T>(
      "Enable AllSummary Report", 0, 0, [](const T& o) { return o.summaryReportIndex("AllSummary").has_value(); },
      [](T& o, bool on) {
        // Switching on leaves the change to the model class. Switching off first looks the report
        // up and removes it by the index just found, so nothing happens when it is already absent,
        // and an index is never kept while the list may change.
        if (on) {
          o.enableAllSummaryReport();
        } else if (auto index = o.summaryReportIndex("AllSummary")) {
          o.removeSummaryReport(*index);
        }
      })};
  }

  // On exactly while a key is "DisplayExtraWarnings" in any letter case.
  std::vector<Field<model::OutputDiagnostics>> diagnosticsFields() {
    using T = model::OutputDiagnostics;
    // Static, so the lambdas can use it without capturing it. As a captured local it would have to
    // be copied into each nested lambda as well.
    static const std::string key = "DisplayExtraWarnings";
    return {switchField<T>(
      "Enable DisplayExtraWarnings", 0, 0,
      [](const T& o) {
        // Copied to a local so that begin and end come from the same vector; two separate calls to
        // keys() could return two different temporaries.
        const auto keys = o.keys();
        return std::any_of(keys.begin(), keys.end(), [](const std::string& k) { return istringEqual(k, key); });
      },
      [](T& o, bool on) {
        if (on) {
          o.enableDisplayExtraWarnings();
          return;
        }
        // Edits a copy and writes it back whole. Every key that matches in any letter case goes,
        // and the others keep their order: {"A", "displayextrawarnings", "B"} becomes {"A", "B"}.
        // Removing just one spelling could leave the switch still on.
        auto keys = o.keys();
        keys.erase(std::remove_if(keys.begin(), keys.end(), [](const std::string& k) { return istringEqual(k, key); }),
                   keys.end());
        o.setKeys(keys);
      })};
  }

  std::vector<Field<model::RadianceParameters>> radianceFields() {
    using T = model::RadianceParameters;
    // Fourteen fields in seven rows, labels at 0 to 18 in threes. createRadianceSection gives the
    // matching spacer rows 2 to 17, binds the table itself and enables or disables these editors
    // with the preset.
    return {
      integerField<T>("Accumulated Rays per Record: ", 0, 0, &T::accumulatedRaysperRecord,
                      &T::setAccumulatedRaysperRecord, &T::resetAccumulatedRaysperRecord,
                      &T::isAccumulatedRaysperRecordDefaulted),
      quantityField<T>("Direct Threshold: ", 0, 2, plainNumber, &T::directThreshold, &T::setDirectThreshold,
                       &T::resetDirectThreshold, &T::isDirectThresholdDefaulted),
      quantityField<T>("Direct Certainty: ", 3, 0, plainNumber, &T::directCertainty, &T::setDirectCertainty,
                       &T::resetDirectCertainty, &T::isDirectCertaintyDefaulted),
      quantityField<T>("Direct Jitter: ", 3, 2, plainNumber, &T::directJitter, &T::setDirectJitter,
                       &T::resetDirectJitter, &T::isDirectJitterDefaulted),
      quantityField<T>("Direct Pretest: ", 6, 0, plainNumber, &T::directPretest, &T::setDirectPretest,
                       &T::resetDirectPretest, &T::isDirectPretestDefaulted),
      integerField<T>("Ambient Bounces VMX: ", 6, 2, &T::ambientBouncesVMX, &T::setAmbientBouncesVMX,
                      &T::resetAmbientBouncesVMX, &T::isAmbientBouncesVMXDefaulted),
      integerField<T>("Ambient Bounces DMX: ", 9, 0, &T::ambientBouncesDMX, &T::setAmbientBouncesDMX,
                      &T::resetAmbientBouncesDMX, &T::isAmbientBouncesDMXDefaulted),
      integerField<T>("Ambient Divisions VMX: ", 9, 2, &T::ambientDivisionsVMX, &T::setAmbientDivisionsVMX,
                      &T::resetAmbientDivisionsVMX, &T::isAmbientDivisionsVMXDefaulted),
      integerField<T>("Ambient Divisions DMX: ", 12, 0, &T::ambientDivisionsDMX, &T::setAmbientDivisionsDMX,
                      &T::resetAmbientDivisionsDMX, &T::isAmbientDivisionsDMXDefaulted),
      integerField<T>("Ambient Supersamples: ", 12, 2, &T::ambientSupersamples, &T::setAmbientSupersamples,
                      &T::resetAmbientSupersamples, &T::isAmbientSupersamplesDefaulted),
      quantityField<T>("Limit Weight VMX: ", 15, 0, plainNumber, &T::limitWeightVMX, &T::setLimitWeightVMX,
                       &T::resetLimitWeightVMX, &T::isLimitWeightVMXDefaulted),
      quantityField<T>("Limit Weight DMX: ", 15, 2, plainNumber, &T::limitWeightDMX, &T::setLimitWeightDMX,
                       &T::resetLimitWeightDMX, &T::isLimitWeightDMXDefaulted),
      integerField<T>("Klems Sampling Density: ", 18, 0, &T::klemsSamplingDensity, &T::setKlemsSamplingDensity,
                      &T::resetKlemsSamplingDensity, &T::isKlemsSamplingDensityDefaulted),
      requiredChoice<T>("Sky Discretization Resolution: ", 18, 2, &T::skyDiscretizationResolutionValues,
                        &T::skyDiscretizationResolution, &T::setSkyDiscretizationResolution,
                        &T::resetSkyDiscretizationResolution),
    };
  }

  // Attach steps, in the order the model's objects are obtained.
  enum AttachStep
  {
    // The values are sort keys, not positions on the page. Since obtaining an object may create
    // it, moving an enumerator changes the order in which missing objects are added to the model.
    // Radiance has no step here because it is attached while the page is being laid out.
    RunPeriodStep = 1,
    SimulationControlStep,
    SizingParametersStep,
    ProgramControlStep,
    TimestepStep,
    ReportingTolerancesStep,
    ConvergenceLimitsStep,
    ShadowCalculationStep,
    InsideConvectionStep,
    OutsideConvectionStep,
    HeatBalanceStep,
    ZoneAirHeatBalanceStep,
    ContaminantBalanceStep,
    CapacitanceStep,
    OutputJsonStep,
    SummaryReportsStep,
    DiagnosticsStep,
  };

  // Gets the model's object, or makes one with the SDK's defaults.
  template <typename T>
  std::function<T()> obtainUnique(const model::Model& model) {
    // Nothing is fetched until the returned function is called by its attach step. It captures its
    // own copy of the model, so it does not depend on the reference passed in.
    return [model]() { return model.getUniqueModelObject<T>(); };
  }

  // A section that stays open, unlike collapsibleSection. Adding the grid to the block's layout
  // also moves the grid's widgets under the block.
  QWidget* plainBlock(QWidget* parent, const QString& title, QGridLayout* grid) {
    auto* block = new QWidget(parent);
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(7, 7, 7, 7);
    layout->setSpacing(0);
    auto* heading = new QLabel(title, block);
    heading->setObjectName(QStringLiteral("H1"));
    layout->addWidget(heading);
    layout->addLayout(grid);
    return block;
  }

  // Starts collapsed; the header shows and hides the content.
  QWidget* collapsibleSection(QWidget* parent, const QString& title, QWidget* content) {
    // Hidden explicitly, because Qt shows the children of a widget along with it unless they were
    // hidden themselves. Without this the section would open expanded.
    content->hide();
    return new CollapsibleInspector(title, content, parent);
  }

}  // namespace

SimSettingsView::SimSettingsView(bool isIP, const model::Model& model, QWidget* parent)
  : QWidget(parent), m_model(model), m_isIP(isIP) {
  // Connected before any editor exists. Qt calls slots in the order they were connected, so m_isIP
  // is already up to date when the quantity editors handle the same signal.
  connect(this, &SimSettingsView::toggleUnitsClicked, this, &SimSettingsView::toggleUnits);

  // Fetching the object also creates it when the model has none, so there is something to listen
  // to from the start. Its change signal keeps the date edits on the model's assumed year.
  auto yearDescription = m_model.getUniqueModelObject<model::YearDescription>();
  if (auto impl = yearDescription.getImpl()) {
    impl->onChange.connect<&SimSettingsView::updateYearDescription>(this);
  }

  createWidgets();

  // The steps were queued in page order, for example sizing (3), timestep (5), then run period
  // (1), and run here as 1, 2, 3 and so on. Sections can therefore be moved on the page without
  // changing the order in which the model gains objects.
  std::stable_sort(m_attachSteps.begin(), m_attachSteps.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [step, attach] : m_attachSteps) {
    attach();
  }
  // Each step runs once. Clearing the list frees the field tables and editor lists held by the
  // lambdas; the bound editors keep what they need themselves.
  m_attachSteps.clear();

  // Must follow createWidgets, which makes the date edits this function uses without a check. It
  // fills in their first range and dates.
  updateYearDescription();
}

SimSettingsView::~SimSettingsView() = default;

void SimSettingsView::createWidgets() {
  setContentsMargins(0, 0, 0, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // Builds a grid from a table and queues its attach step.
  auto section = [this](int step, auto fields, const GridShape& shape, auto obtain, auto afterObtain) {
    // The widgets are made at once, in page order, while the object is left to the queued step. A
    // table and its shape must agree on the spacer rows, as nothing here checks them against each
    // other.
    auto* grid = fieldGrid(shape);
    auto editors = addFields(*this, m_isIP, grid, fields);
    // The lambda owns the table and the editor pointers, because both locals are gone by the time
    // the constructor runs it. The object is handed to afterObtain before binding, so a member
    // that remembers it is set before the editors are attached.
    m_attachSteps.emplace_back(step, [this, fields = std::move(fields), editors, obtain, afterObtain]() {
      auto object = obtain();
      afterObtain(object);
      bindFields(fields, editors, object, m_isIP);
    });
    return grid;
  };
  // Stands in for afterObtain in sections whose object no member needs to remember.
  auto nothing = [](const auto&) {};

  layout->addWidget(createRunPeriodBlock());

  layout->addWidget(plainBlock(this, tr("Sizing Parameters"),
                               section(SizingParametersStep, sizingFields(), {true, false, {}, false},
                                       obtainUnique<model::SizingParameters>(m_model), nothing)));
  layout->addWidget(plainBlock(this, tr("Timestep"),
                               section(TimestepStep, timestepFields(), {true, false, {}, false},
                                       obtainUnique<model::Timestep>(m_model), nothing)));

  // Captures locals by reference, which is fine only because it is used within this function.
  // setLayout gives the grid to `content`, and the grid's widgets move there with it, so the
  // collapsible header can hide them together.
  auto addSection = [&](const QString& title, QGridLayout* grid) {
    auto* content = new QWidget(this);
    content->setLayout(grid);
    layout->addWidget(collapsibleSection(this, title, content));
  };

  // Edits the same RunPeriod object as the date block at the top of the page; only the fields are
  // split between the two places.
  addSection(tr("Advanced RunPeriod Parameters"),
             section(RunPeriodStep, runPeriodFields(), {false, true, {2, 5}, true}, obtainUnique<model::RunPeriod>(m_model),
                     [this](const model::RunPeriod& runPeriod) { m_runPeriod = runPeriod; }));

  // Called while the page is being laid out, so RadianceParameters is obtained, and created if
  // missing, before the queued steps touch their objects.
  layout->addWidget(collapsibleSection(this, tr("Radiance Parameters"), createRadianceSection()));

  addSection(tr("Simulation Control"),
             section(SimulationControlStep, simulationControlFields(), {false, true, {2, 5, 8, 11, 14}, true},
                     obtainUnique<model::SimulationControl>(m_model),
                     [this](const model::SimulationControl& control) { m_simulationControl = control; }));
  addSection(tr("Program Control"),
             section(ProgramControlStep, programControlFields(), {true, false, {}, false},
                     [this]() { return model::ProgramControl(m_model); }, nothing));
  addSection(tr("Output Control Reporting Tolerances"),
             section(ReportingTolerancesStep, toleranceFields(), {true, true, {}, false},
                     obtainUnique<model::OutputControlReportingTolerances>(m_model), nothing));
  addSection(tr("Convergence Limits"), section(ConvergenceLimitsStep, convergenceFields(), {false, true, {2}, true},
                                               obtainUnique<model::ConvergenceLimits>(m_model), nothing));
  addSection(tr("Shadow Calculation"),
             section(ShadowCalculationStep, shadowFields(), {true, true, {2}, true}, obtainUnique<model::ShadowCalculation>(m_model),
                     [this](const model::ShadowCalculation& shadow) { m_shadowCalculation = shadow; }));
  addSection(tr("Inside Surface Convection Algorithm"),
             section(InsideConvectionStep, algorithmFields<model::InsideSurfaceConvectionAlgorithm>(),
                     {true, false, {}, false}, obtainUnique<model::InsideSurfaceConvectionAlgorithm>(m_model), nothing));
  addSection(tr("Outside Surface Convection Algorithm"),
             section(OutsideConvectionStep, algorithmFields<model::OutsideSurfaceConvectionAlgorithm>(),
                     {true, false, {}, false}, obtainUnique<model::OutsideSurfaceConvectionAlgorithm>(m_model), nothing));
  addSection(tr("Heat Balance Algorithm"), section(HeatBalanceStep, heatBalanceFields(), {false, true, {2}, true},
                                                   obtainUnique<model::HeatBalanceAlgorithm>(m_model), nothing));
  addSection(tr("Zone Air Heat Balance Algorithm"),
             section(ZoneAirHeatBalanceStep, algorithmFields<model::ZoneAirHeatBalanceAlgorithm>(),
                     {true, false, {}, false}, obtainUnique<model::ZoneAirHeatBalanceAlgorithm>(m_model), nothing));
  addSection(tr("Zone Air Contaminant Balance"),
             section(ContaminantBalanceStep, contaminantFields(), {false, true, {}, true},
                     obtainUnique<model::ZoneAirContaminantBalance>(m_model), nothing));
  addSection(tr("Zone Capacitance Multiple Research Special"),
             section(CapacitanceStep, capacitanceFields(), {true, true, {2}, false},
                     obtainUnique<model::ZoneCapacitanceMultiplierResearchSpecial>(m_model), nothing));
  // A JSON output object made here starts with the JSON output off.
  addSection(tr("Output JSON"),
             section(OutputJsonStep, outputJsonFields(), {true, true, {2}, true},
                     [this]() {
                       // Has to be asked first: getUniqueModelObject creates a missing object,
                       // after which the answer would always be yes. An object that was already in
                       // the model keeps its setting, and the change below comes before binding,
                       // so the switch shows off from the start.
                       const bool existed = m_model.getOptionalUniqueModelObject<model::OutputJSON>().has_value();
                       auto object = m_model.getUniqueModelObject<model::OutputJSON>();
                       if (!existed) {
                         object.setOutputJSON(false);
                       }
                       return object;
                     },
                     nothing));
  // Table summary reports made here ask for every summary report.
  addSection(tr("Output Table Summary Reports"),
             section(SummaryReportsStep, summaryReportFields(), {true, false, {}, false},
                     [this]() {
                       // The same order as for the JSON output: look, then create, then set up a
                       // new object. A user who switched the report off earlier still has the
                       // object, so reopening the form does not switch it on again.
                       const bool existed = m_model.outputTableSummaryReports().has_value();
                       auto object = m_model.getUniqueModelObject<model::OutputTableSummaryReports>();
                       if (!existed) {
                         object.enableAllSummaryReport();
                       }
                       return object;
                     },
                     [this](const model::OutputTableSummaryReports& reports) { m_outputTableSummaryReports = reports; }));
  addSection(tr("Output Diagnostics"),
             section(DiagnosticsStep, diagnosticsFields(), {true, false, {}, false},
                     obtainUnique<model::OutputDiagnostics>(m_model),
                     [this](const model::OutputDiagnostics& diagnostics) { m_outputDiagnostics = diagnostics; }));

  // Takes the spare height below the last section, so that collapsed sections stay at the top and
  // do not spread over the page.
  layout->addStretch();
}

// Builds the two date edits but gives them no dates; the constructor does that through
// updateYearDescription once the attach steps are done.
QWidget* SimSettingsView::createRunPeriodBlock() {
  auto* block = new QWidget(this);
  auto* outer = new QVBoxLayout(block);
  outer->setContentsMargins(7, 0, 0, 0);
  outer->setSpacing(0);
  auto* heading = new QLabel(tr("Run Period"), block);
  heading->setObjectName(QStringLiteral("H1"));
  outer->addWidget(heading);

  auto* row = new QHBoxLayout();
  row->setContentsMargins(7, 7, 7, 7);
  row->setSpacing(0);
  auto* column = new QVBoxLayout();
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  m_dateRangeLabel = new QLabel(tr("Date Range"), block);
  m_dateRangeLabel->setObjectName(QStringLiteral("H2"));
  column->addWidget(m_dateRangeLabel);
  auto* dates = new QHBoxLayout();
  dates->setContentsMargins(0, 0, 0, 0);
  dates->setSpacing(10);
  // Loops over the addresses of the two members so that both edits are set up alike. The display
  // format shows month and day only, but each edit still holds a full date with a year, which
  // comparisons and ranges rely on.
  for (QDateEdit** edit : {&m_startDateEdit, &m_endDateEdit}) {
    *edit = new QDateEdit(block);
    (*edit)->setDisplayFormat(QStringLiteral("MMMM d"));
    (*edit)->setCalendarPopup(true);
    dates->addWidget(*edit);
  }
  m_startDateEdit->setAccessibleName(tr("Start Date"));
  m_endDateEdit->setAccessibleName(tr("End Date"));
  column->addLayout(dates);
  row->addLayout(column);
  row->addStretch();
  outer->addLayout(row);

  // From here on any unblocked setDate would write to the model, so code that fills these edits
  // must block their signals first, as setDateQuietly and updateYearDescription do.
  connect(m_startDateEdit, &QDateEdit::dateChanged, this, &SimSettingsView::on_startDateChanged);
  connect(m_endDateEdit, &QDateEdit::dateChanged, this, &SimSettingsView::on_endDateChanged);
  return block;
}

QWidget* SimSettingsView::createRadianceSection() {
  auto* content = new QWidget(this);
  auto* box = new QVBoxLayout(content);

  m_radianceGroup = new QButtonGroup(this);
  const QString presets[] = {tr("Coarse (Fast, less accurate)"), tr("Fine (Slow, more accurate)"), tr("Custom")};
  // The button id is the index in `presets`, and on_radianceGroupClicked and the preset lookup
  // below use the same numbers: 0 coarse, 1 fine, 2 custom. Reordering the texts alone would apply
  // the wrong settings.
  for (int id = 0; id < 3; ++id) {
    auto* button = new QRadioButton(presets[id], content);
    m_radianceGroup->addButton(button, id);
    box->addWidget(button);
  }
  connect(m_radianceGroup, &QButtonGroup::idClicked, this, &SimSettingsView::on_radianceGroupClicked);

  auto* grid = fieldGrid({false, true, {2, 5, 8, 11, 14, 17}, true});
  const auto fields = radianceFields();
  std::vector<QWidget*> labels;
  const auto editors = addFields(*this, m_isIP, grid, fields, &labels);
  box->addLayout(grid);
  // Editors and labels go into one list so that they are enabled and disabled together. It has to
  // be filled before enableRadianceParametersWidgets is called below, or that call would have
  // nothing to act on.
  m_radianceWidgets = editors;
  m_radianceWidgets.insert(m_radianceWidgets.end(), labels.begin(), labels.end());

  auto radiance = m_model.getUniqueModelObject<model::RadianceParameters>();
  bindFields(fields, editors, radiance, m_isIP);

  // Checking a button here emits no click, so nothing is written.
  const int preset = radiance.isCoarseSettings() ? 0 : radiance.isFineSettings() ? 1 : 2;
  // The preset is not read from a stored choice but worked out from the object: coarse is tested
  // first, then fine, and values that match neither count as custom.
  m_radianceGroup->button(preset)->setChecked(true);
  // Single values can be edited only under Custom; with a preset chosen they are shown but
  // disabled.
  enableRadianceParametersWidgets(preset == 2);
  return content;
}

void SimSettingsView::enableRadianceParametersWidgets(bool enabled) {
  for (auto* widget : m_radianceWidgets) {
    widget->setEnabled(enabled);
  }
}

void SimSettingsView::on_radianceGroupClicked(int id) {
  // Fetched anew on each click instead of being kept in a member, so the click acts on the object
  // the model holds now.
  auto radiance = m_model.getUniqueModelObject<model::RadianceParameters>();
  switch (id) {
    case 0:
      // The fields are locked before the preset is written, so they cannot be edited while they
      // stand for a preset.
      enableRadianceParametersWidgets(false);
      radiance.applyCoarseSettings();
      break;
    case 1:
      enableRadianceParametersWidgets(false);
      radiance.applyFineSettings();
      break;
    case 2:
      // Writes nothing: the current values become the starting point for editing. Custom itself is
      // not stored either, so a form built later picks its button from the object's values again.
      enableRadianceParametersWidgets(true);
      break;
    default:
      BOOST_ASSERT(false);
  }
}

// Only records the state. The quantity editors convert themselves through their own connection to
// the same signal.
void SimSettingsView::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

// Reads the stored run period afresh, so it also discards nothing but the edits' display. A stored
// 29 February shows as the 28th in a common year while the model keeps 29, until one of the dates
// is edited and both shown dates are written.
void SimSettingsView::updateYearDescription() {
  const int year = m_model.getUniqueModelObject<model::YearDescription>().assumedYear();
  const auto runPeriod = m_model.getUniqueModelObject<model::RunPeriod>();
  // Ranges and dates are set with the signals blocked: nothing is written.
  const std::pair<QDateEdit*, QDate> edits[] = {
    {m_startDateEdit, validDate(year, runPeriod.getBeginMonth(), runPeriod.getBeginDayOfMonth())},
    {m_endDateEdit, validDate(year, runPeriod.getEndMonth(), runPeriod.getEndDayOfMonth())},
  };
  for (const auto& [edit, date] : edits) {
    // Blocks before the range is set, not just before the date: a new range can push the old date
    // inside it, and that would emit dateChanged and write a half-updated run period.
    const QSignalBlocker blocker(edit);
    edit->setDateRange(QDate(year, 1, 1), QDate(year, 12, 31));
    edit->setDate(date);
  }
}

void SimSettingsView::on_startDateChanged(const QDate& date) {
  // A start moved past the end takes the end with it: with an end of 5 March, choosing 10 March as
  // start makes both 10 March. Equal dates are allowed and give a one-day period.
  if (date > m_endDateEdit->date()) {
    setDateQuietly(m_endDateEdit, date);
  }
  // Runs once, after both edits are settled. The end was moved with its signals blocked, so its
  // own slot does not write a second time.
  writeRunPeriod();
}

void SimSettingsView::on_endDateChanged(const QDate& date) {
  // The mirror case: an end moved before the start pulls the start back to the same day, so the
  // pair that is written is in order.
  if (m_startDateEdit->date() > date) {
    setDateQuietly(m_startDateEdit, date);
  }
  writeRunPeriod();
}

// The SDK shortens a day that a new month lacks, so month then day always
// lands on the chosen date.
void SimSettingsView::writeRunPeriod() {
  // Obtained again on each write, so the values go to the model's present run period and
  // m_runPeriod is brought up to date along with it.
  m_runPeriod = m_model.getUniqueModelObject<model::RunPeriod>();
  const QDate begin = m_startDateEdit->date();
  const QDate end = m_endDateEdit->date();
  // Going from 28 February to 31 March works only in this order: the month is 3 by the time day 31
  // is set. With the day first, 31 would be applied to February.
  m_runPeriod->setBeginMonth(begin.month());
  m_runPeriod->setBeginDayOfMonth(begin.day());
  m_runPeriod->setEndMonth(end.month());
  m_runPeriod->setEndDayOfMonth(end.day());
}

void SimSettingsView::initStartDateEdit() {
  m_runPeriod = m_model.getUniqueModelObject<model::RunPeriod>();
  // Puts the stored start back in the year the edit already shows, limited by validDate to a day
  // that exists there. The signals are blocked, so nothing is written, and the end edit is neither
  // checked nor moved.
  setDateQuietly(m_startDateEdit, validDate(m_startDateEdit->date().year(), m_runPeriod->getBeginMonth(),
                                            m_runPeriod->getBeginDayOfMonth()));
}

}  // namespace vantora
