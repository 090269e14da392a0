// The settings of the whole simulation that need more than a copy by field
// name, and those the engine has no object for.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/EngineReleases.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>
#include <roriruveru/model/idd/VT_SimulationControl_FieldEnums.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/simulation/AutosizedField.hpp>
#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/simulation/SimulationControl.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/core/time/Date.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vantora::energyplus {

using T = IddObjectType;

namespace {

  // A contaminant the zone air balance follows only with its outdoor level,
  // which the engine then requires.
  struct Contaminant
  {
    const char* followed;
    const char* outdoorSchedule;
    const char* what;
    // The outdoor level the engine gets where the model names no schedule, in ppm.
    double standIn;
  };
  const Contaminant contaminants[] = {
    {"Carbon Dioxide Concentration", "Outdoor Carbon Dioxide Schedule Name", "carbon dioxide", 400.0},
    {"Generic Contaminant Concentration", "Outdoor Generic Contaminant Schedule Name", "a generic contaminant", 0.0},
  };

  std::string engineRelease() {
    return "release " + dictionaryReleaseText() + " of the engine";
  }

  // Settings the engine release we write has no object for, and why.
  const std::vector<std::pair<T::domain, std::string>>& withoutEngineType() {
    static const std::vector<std::pair<T::domain, std::string>> rows = {
      {T::VT_ProgramControl, engineRelease()
                               + " has no program control, so its number of threads allowed is not passed on"},
      {T::VT_RadianceParameters, "the engine has no radiance parameters: they serve a ray-traced daylight "
                                 "calculation, which only a measure reading them from the model performs"},
    };
    return rows;
  }

  // A sizing run of the simulation control: its model field, its getter,
  // its engine field and how the modeller knows it.
  struct SizingSwitch
  {
    unsigned modelField;
    bool (model::SimulationControl::*isOn)() const;
    const char* engineField;
    model::detail::SizingRun run;
    const char* what;
  };
  const SizingSwitch sizingSwitches[] = {
    {VT_SimulationControlFields::DoZoneSizingCalculation, &model::SimulationControl::doZoneSizingCalculation,
     "Do Zone Sizing Calculation", model::detail::SizingRun::Zone, "zone sizing"},
    {VT_SimulationControlFields::DoSystemSizingCalculation, &model::SimulationControl::doSystemSizingCalculation,
     "Do System Sizing Calculation", model::detail::SizingRun::System, "system sizing"},
    {VT_SimulationControlFields::DoPlantSizingCalculation, &model::SimulationControl::doPlantSizingCalculation,
     "Do Plant Sizing Calculation", model::detail::SizingRun::Plant, "plant sizing"},
  };

  // Whether every value the object holds is its field's default: then leaving
  // it out loses nothing. Numbers compare as numbers, so "1" matches "1.0".
  bool holdsOnlyDefaults(const model::ModelObject& object) {
    const IddObject idd = object.iddObject();
    for (unsigned i = idd.hasHandleField() ? 1 : 0; i < object.numFields(); ++i) {
      const std::string held = object.getString(i).value_or("");
      if (held.empty()) {
        continue;
      }
      const auto field = idd.getField(i);
      if (!field || !isFieldDefault(*field, held)) {
        return false;
      }
    }
    return true;
  }

}  // namespace

void forwardRunPeriod(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  IdfObject engine = context.copied(object, row, row.engineType);
  const auto runPeriod = object.cast<model::RunPeriod>();
  const auto description = context.model().getOptionalUniqueModelObject<model::YearDescription>();
  const int year = model::detail::assumedYearOf(context.model());
  try {
    const Date begin(monthOfYear(runPeriod.getBeginMonth()), static_cast<unsigned>(runPeriod.getBeginDayOfMonth()),
                     year);
    const Date end(monthOfYear(runPeriod.getEndMonth()), static_cast<unsigned>(runPeriod.getEndDayOfMonth()), year);
    const bool calendarYear = description && description->calendarYear();
    // Without a year the engine takes a common one: a leap year goes as its number.
    if (calendarYear || isLeapYear(year)) {
      setField(engine, "Begin Year", std::to_string(year));
      setField(engine, "End Year", std::to_string(end < begin ? year + 1 : year));
      if (!calendarYear) {
        context.warn(describe(*description) + " asks for a leap year beginning on a "
                     + Date(MonthOfYear::Jan, 1, year).dayOfWeek().valueName() + ", which " + engineRelease()
                     + " takes only as a calendar year: the run period is written for " + std::to_string(year));
      }
    } else {
      const std::string weekday = begin.dayOfWeek().valueName();
      setField(engine, "Day of Week for Start Day", weekday);
      if (description && istringEqual(description->dayofWeekforStartDay(), "UseWeatherFile")) {
        context.warn(describe(*description) + " takes the year's first day from the weather file, which "
                     + engineRelease() + " cannot: the run period begins on a " + weekday
                     + ", as the schedules written for the engine do");
      }
    }
  } catch (const std::exception&) {
    context.warn(describe(object) + " begins or ends on a day its year does not have: the engine begins it on a "
                 "Sunday, whatever weekday the schedules begin the year on");
  }
  context.add(engine);
}

void addSimulationControl(ForwardContext& context) {
  const TranslationRow& row = *rowForModelType(IddObjectType::VT_SimulationControl);
  const auto control = context.model().getOptionalUniqueModelObject<model::SimulationControl>();
  IdfObject engine(row.engineType);
  if (control) {
    context.copyInto(*control, engine, row);
  }
  bool needed = false;
  for (const SizingSwitch& sizing : sizingSwitches) {
    const bool defaulted = !control || control->isEmpty(sizing.modelField);
    // Without a control every run is at its default, which its getter would answer so.
    const bool on = control ? (*control.*sizing.isOn)()
                            : model::detail::autosizedFieldNeeding(context.model(), sizing.run).has_value();
    if (on || defaulted) {
      // A run set by hand is copied as set; one left off is off by the engine's default too.
      if (on && defaulted) {
        setField(engine, sizing.engineField, "Yes");
        needed = true;
      }
      continue;
    }
    if (const auto autosized = model::detail::autosizedFieldNeeding(context.model(), sizing.run)) {
      context.warn(describe(*control) + " switches " + sizing.what + " off, which " + describe(autosized->object)
                   + " needs for its autosized " + autosized->field + ": the engine stops before it simulates");
    } else if (sizing.run == model::detail::SizingRun::Zone && control->doSystemSizingCalculation()) {
      context.warn(describe(*control) + " switches zone sizing off, which its system sizing works from: the engine "
                   "sizes no system without the zones' sizing");
    }
  }
  // A model that has none and needs no sizing run leaves the run to the engine's defaults.
  if (control || needed) {
    context.add(engine);
  }
}

void forwardSimulationControl(ForwardContext& /*context*/, const model::ModelObject& /*object*/,
                              const TranslationRow& /*row*/) {
  // Written once by addSimulationControl, whether the model has one or not.
}

void reverseRunPeriod(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  // The model holds one run period: the input's first. Another would fill it in.
  const auto& read = context.objects();
  const auto first = std::find_if(read.begin(), read.end(),
                                  [&](const IdfObject& made) { return made.iddObjectType() == row.modelType; });
  if (first != read.end()) {
    context.warn(describe(object) + " is left out: the model holds one run period, the input's first ('"
                 + first->nameString() + "')");
    context.untranslated(object);
    return;
  }
  context.add(context.copied(object, row, row.modelType));
  // The year and weekday go into the model's year, or say what its calendar
  // year says already; the model's run ends in the year it begins.
  context.readField(object, "Begin Year");
  context.readField(object, "Day of Week for Start Day");
  if (getIntField(object, "End Year") == getIntField(object, "Begin Year")) {
    context.readField(object, "End Year");
  }
  IdfObject description(IddObjectType::VT_YearDescription);
  if (const auto calendarYear = getIntField(object, "Begin Year")) {
    setField(description, "Calendar Year", std::to_string(*calendarYear));
  } else {
    // A run period that names no weekday begins on a Sunday.
    const std::string named = getField(object, "Day of Week for Start Day").value_or("");
    const auto year = engineYearBeginningOn(getIntField(object, "Begin Month").value_or(1),
                                            getIntField(object, "Begin Day of Month").value_or(1),
                                            named.empty() ? std::string("Sunday") : named);
    if (!year) {
      context.warn(describe(object) + " begins on a day no year has: the model keeps its own year");
      return;
    }
    setField(description, "Day of Week for Start Day", Date(MonthOfYear::Jan, 1, *year).dayOfWeek().valueName());
    setField(description, "Is Leap Year", isLeapYear(*year) ? "Yes" : "No");
  }
  context.add(description);
}

void forwardContaminantBalance(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  IdfObject engine = context.copied(object, row, row.engineType);
  for (const Contaminant& contaminant : contaminants) {
    if (!istringEqual(getField(engine, contaminant.followed).value_or(""), "Yes")
        || !getField(engine, contaminant.outdoorSchedule).value_or("").empty()) {
      continue;
    }
    const std::string schedule =
      constantScheduleFor(context, std::string("Outdoor ") + contaminant.what, contaminant.standIn);
    setField(engine, contaminant.outdoorSchedule, schedule);
    context.warn(describe(object) + " follows " + contaminant.what + " without an outdoor schedule: the engine gets '"
                 + schedule + "', a constant " + vantora::detail::formatDouble(contaminant.standIn) + " ppm");
  }
  context.add(engine);
}

void forwardCapacitanceMultiplier(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  IdfObject engine = context.copied(object, row, row.engineType);
  // The model's one set serves every zone, as an engine object naming no zone does.
  engine.setName(context.uniqueName(row.engineType, "Zone Capacitance Multiplier"));
  context.add(engine);
}

void reverseCapacitanceMultiplier(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  const std::string zones = getField(object, "Zone or ZoneList Name").value_or("");
  if (!zones.empty()) {
    context.warn(describe(object) + " is left out: it serves '" + zones
                 + "' only, and the model holds one set of multipliers for every zone");
    context.untranslated(object);
    return;
  }
  context.add(context.copied(object, row, row.modelType));
}

void reverseShadowCalculation(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  context.add(context.copied(object, row, row.modelType));
  std::string groups;
  for (const auto& group : object.extensibleGroups()) {
    const std::string zoneList = group.getString(0).value_or("");
    if (!zoneList.empty()) {
      groups += (groups.empty() ? "'" : ", '") + zoneList + "'";
    }
  }
  if (!groups.empty()) {
    context.warn(describe(object) + ": its shading zone groups " + groups + " are left out, as the model holds none");
  }
}

std::optional<std::string> whySettingIsNotWritten(const model::ModelObject& object) {
  const auto type = object.iddObjectType();
  const auto& rows = withoutEngineType();
  const auto setting =
    std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return IddObjectType(row.first) == type; });
  if (setting == rows.end() || holdsOnlyDefaults(object)) {
    return std::nullopt;
  }
  return setting->second;
}

}  // namespace vantora::energyplus
