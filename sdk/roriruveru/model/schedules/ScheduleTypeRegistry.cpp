/*
 * Answers which values each schedule field of each class accepts, and keeps schedules and their
 * limits in line with that. The singleton loads the type table once and finds rows by class and
 * schedule name or by object type and field index. isCompatible is the shared test:
 * getOrCreateScheduleTypeLimits uses its exact form, while the search for compatible schedules,
 * usesAccept and setScheduleTo use the looser one. setScheduleTo is where a schedule gets
 * attached, and it gives limits to a schedule that has none.
 */
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelTypeRegistry.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/schedules/ScheduleTypeTable.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <cctype>
#include <cmath>
#include <sstream>

namespace vantora::model {

namespace {

  // Upper case with runs of blanks made one blank and the ends trimmed.
  std::string normalisedName(const std::string& text) {
    std::string result;
    bool blank = false;
    for (const char c : text) {
      if (std::isspace(static_cast<unsigned char>(c))) {
        // A blank is only noted here and written before the next visible character, so blanks at
        // either end leave no trace: "  Heating   setpoint " becomes "HEATING SETPOINT".
        blank = !result.empty();
        continue;
      }
      if (blank) {
        result.push_back(' ');
        blank = false;
      }
      result.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return result;
  }

  std::string nameKey(const std::string& className, const std::string& scheduleName) {
    // Normalising turns line breaks into blanks, so the separator cannot occur inside either name,
    // and "AB" with "C" stays distinct from "A" with "BC".
    return normalisedName(className) + "\n" + normalisedName(scheduleName);
  }

  long long fieldKey(int type, unsigned index) {
    // Type 3 with field 5 gives 3 * 65536 + 5 = 196613. Keys stay unique while field indices are
    // below 65536.
    return (static_cast<long long>(type) << 16) | index;
  }

  // "DeltaTemperature" -> "Delta Temperature".
  std::string inWords(const std::string& unitType) {
    std::string result;
    for (std::size_t i = 0; i < unitType.size(); ++i) {
      // Breaks only where a capital follows a small letter, so a run of capitals stays together.
      if (i > 0 && std::isupper(static_cast<unsigned char>(unitType[i]))
          && std::islower(static_cast<unsigned char>(unitType[i - 1]))) {
        result.push_back(' ');
      }
      result.push_back(unitType[i]);
    }
    return result;
  }

  std::string numberText(double value) {
    std::ostringstream out;
    // Default stream format: 1.0 prints as "1", and longer values are rounded to six significant
    // digits. Fit for names, not for storing limits.
    out << value;
    return out.str();
  }

  bool sameLimit(const std::optional<double>& a, const std::optional<double>& b) {
    // A missing limit equals only another missing one; it does not count as 0.
    return a.has_value() == b.has_value() && (!a || *a == *b);
  }

  constexpr const char* logChannel = "vantora.model.ScheduleTypeRegistry";

}  // namespace

ScheduleTypeRegistrySingleton::ScheduleTypeRegistrySingleton() {
  for (const auto& row : detail::scheduleTypeRows()) {
    ScheduleType type{row.className,       row.scheduleName, row.relationship, row.isContinuous,
                      row.unitType,        row.lowerLimit,   row.upperLimit};
    if (std::find(m_classNames.begin(), m_classNames.end(), type.className) == m_classNames.end()) {
      m_classNames.push_back(type.className);
    }
    // Both maps store the position the row is about to take, so they must be filled before the
    // push_back. emplace keeps the first entry when a key repeats, though the later row still
    // joins m_types.
    m_byName.emplace(nameKey(type.className, type.scheduleDisplayName), m_types.size());
    m_byField.emplace(fieldKey(row.objectType, row.fieldIndex), m_types.size());
    m_types.push_back(std::move(type));
  }
}

const ScheduleTypeRegistrySingleton& ScheduleTypeRegistrySingleton::instance() {
  // Built on first use and const from then on; the language makes that first construction happen
  // once even with several threads.
  static const ScheduleTypeRegistrySingleton registry;
  return registry;
}

std::vector<std::string> ScheduleTypeRegistrySingleton::classNames() const {
  return m_classNames;
}

std::vector<ScheduleType> ScheduleTypeRegistrySingleton::getScheduleTypesByClassName(const std::string& className) const {
  std::vector<ScheduleType> result;
  const std::string wanted = normalisedName(className);
  for (const auto& type : m_types) {
    // Compares normalised names, so letter case and extra blanks in the asked name do not matter.
    // An unknown class gives an empty list.
    if (normalisedName(type.className) == wanted) {
      result.push_back(type);
    }
  }
  return result;
}

std::optional<ScheduleType> ScheduleTypeRegistrySingleton::findScheduleType(
  const std::string& className, const std::string& scheduleDisplayName) const {
  const auto it = m_byName.find(nameKey(className, scheduleDisplayName));
  if (it == m_byName.end()) {
    return std::nullopt;
  }
  return m_types[it->second];
}

std::optional<ScheduleType> ScheduleTypeRegistrySingleton::findScheduleType(IddObjectType type,
                                                                            unsigned fieldIndex) const {
  const auto it = m_byField.find(fieldKey(static_cast<int>(type.value()), fieldIndex));
  if (it == m_byField.end()) {
    return std::nullopt;
  }
  // Returns a copy of the row, so callers cannot alter the registry.
  return m_types[it->second];
}

// For callers that take the name to exist: a miss throws here, where findScheduleType answers
// none.
ScheduleType ScheduleTypeRegistrySingleton::getScheduleType(const std::string& className,
                                                            const std::string& scheduleDisplayName) const {
  if (auto type = findScheduleType(className, scheduleDisplayName)) {
    return *type;
  }
  throw Exception("No schedule of " + className + " is named '" + scheduleDisplayName + "'");
}

std::string ScheduleTypeRegistrySingleton::getDefaultName(const ScheduleType& scheduleType) const {
  // A missing limit compares unequal to any number, so a type open at either end does not count as
  // zero to one.
  const bool zeroToOne = scheduleType.lowerLimitValue == 0.0 && scheduleType.upperLimitValue == 1.0;
  if (istringEqual(scheduleType.unitType, "Dimensionless") && zeroToOne && scheduleType.isContinuous) {
    return "Fractional";
  }
  if (istringEqual(scheduleType.unitType, "Availability") && zeroToOne && !scheduleType.isContinuous) {
    return "On/Off";
  }
  // Otherwise the name is put together from unit type, range and kind: a discrete Percent type
  // from 0 to 100 becomes "Percent 0 to 100 Discrete", and a continuous DeltaTemperature with only
  // a lower limit of 0 becomes "Delta Temperature from 0".
  std::string name = inWords(scheduleType.unitType);
  if (scheduleType.lowerLimitValue && scheduleType.upperLimitValue) {
    name += " " + numberText(*scheduleType.lowerLimitValue) + " to " + numberText(*scheduleType.upperLimitValue);
  } else if (scheduleType.lowerLimitValue) {
    name += " from " + numberText(*scheduleType.lowerLimitValue);
  } else if (scheduleType.upperLimitValue) {
    name += " up to " + numberText(*scheduleType.upperLimitValue);
  }
  if (!scheduleType.isContinuous) {
    name += " Discrete";
  }
  return name;
}

ScheduleTypeLimits ScheduleTypeRegistrySingleton::getOrCreateScheduleTypeLimits(const ScheduleType& scheduleType,
                                                                                 const Model& model) const {
  // Reuses the first limits that match exactly, so repeated calls do not pile up equal objects.
  // Names play no part in the match.
  for (const auto& limits : model.getConcreteModelObjects<ScheduleTypeLimits>()) {
    if (isCompatible(scheduleType, limits, true)) {
      return limits;
    }
  }
  ScheduleTypeLimits limits(model);
  limits.setName(getDefaultName(scheduleType));
  limits.setUnitType(scheduleType.unitType);
  // A limit the type lacks is left unset, which the exact match needs to find this object again
  // next time.
  if (scheduleType.lowerLimitValue) {
    limits.setLowerLimitValue(*scheduleType.lowerLimitValue);
  }
  if (scheduleType.upperLimitValue) {
    limits.setUpperLimitValue(*scheduleType.upperLimitValue);
  }
  limits.setNumericType(scheduleType.isContinuous ? "Continuous" : "Discrete");
  return limits;
}

// The exact form asks for the same limits and kind. The loose form asks that all values the
// candidate allows be allowed by the type: for a type of 0 to 1, limits of 0.2 to 0.8 fit, but 0
// to 2 does not. The unit type must agree in both.
bool isCompatible(const ScheduleType& scheduleType, const ScheduleTypeLimits& candidate, bool exactMatch) {
  if (!istringEqual(scheduleType.unitType, candidate.unitType())) {
    return false;
  }
  const auto lower = candidate.lowerLimitValue();
  const auto upper = candidate.upperLimitValue();
  const auto numericType = candidate.numericType();
  const bool discrete = numericType && istringEqual(*numericType, "Discrete");
  if (exactMatch) {
    return sameLimit(lower, scheduleType.lowerLimitValue) && sameLimit(upper, scheduleType.upperLimitValue)
           && numericType.has_value() && discrete == !scheduleType.isContinuous;
  }
  // A candidate open at an end where the type is bounded fails, since it would admit values out of
  // range. Where the type itself is open, any candidate limit will do.
  if (scheduleType.lowerLimitValue && (!lower || *lower < *scheduleType.lowerLimitValue)) {
    return false;
  }
  if (scheduleType.upperLimitValue && (!upper || *upper > *scheduleType.upperLimitValue)) {
    return false;
  }
  // A continuous type takes discrete limits too, but a discrete type takes only limits marked
  // Discrete.
  return scheduleType.isContinuous || discrete;
}

std::vector<Schedule> getCompatibleSchedules(const Model& model, const std::string& className,
                                             const std::string& scheduleDisplayName) {
  const auto type = ScheduleTypeRegistrySingleton::instance().findScheduleType(className, scheduleDisplayName);
  if (!type) {
    logFree(Warn, logChannel, "No schedule of " + className + " is named '" + scheduleDisplayName + "'");
    return {};
  }
  std::vector<Schedule> result;
  for (auto& schedule : model.getModelObjects<Schedule>()) {
    const auto limits = schedule.scheduleTypeLimits();
    // Schedules without limits are offered as well, because setScheduleTo can give them fitting
    // ones.
    if (!limits || isCompatible(*type, *limits, false)) {
      result.push_back(std::move(schedule));
    }
  }
  return result;
}

namespace detail {

  // Tells whether every known use of the schedule would still be allowed under `limits`. It goes
  // through the objects that point to the schedule and looks up each pointing field in the
  // registry.
  bool usesAccept(const ScheduleBase& schedule, const ScheduleTypeLimits& limits) {
    const auto& registry = ScheduleTypeRegistrySingleton::instance();
    const auto self = schedule.getImpl();
    for (const auto& user : self->sources()) {
      // Scans all fields without stopping at the first hit, as one object may use the same
      // schedule in several places with different demands.
      for (unsigned index = 0; index < user->numFields(); ++index) {
        if (user->getTarget(index) != self) {
          continue;
        }
        const auto type = registry.findScheduleType(user->iddObjectType(), index);
        // Fields the registry does not list set no demands and are passed over.
        if (type && !isCompatible(*type, limits, false)) {
          return false;
        }
      }
    }
    return true;
  }

}  // namespace detail

bool ModelObject::setScheduleTo(unsigned index, const ModelObject& schedule, const std::string& className,
                                const std::string& scheduleDisplayName) {
  const auto target = schedule.getImpl();
  // Refuses a removed schedule and one from another workspace. Testing for null first keeps two
  // removed objects from passing as equal.
  if (!target->workspace() || target->workspace() != m_impl->workspace()) {
    return false;
  }
  const auto base = schedule.optionalCast<ScheduleBase>();
  if (!base) {
    return false;
  }
  const auto type = ScheduleTypeRegistrySingleton::instance().findScheduleType(className, scheduleDisplayName);
  // Names unknown to the registry skip the limits check, and the pointer is then set without one.
  if (type) {
    if (const auto limits = base->scheduleTypeLimits()) {
      if (!isCompatible(*type, *limits, false)) {
        return false;
      }
    } else {
      auto copy = *base;
      // The schedule takes the exact limits of this first use, so later uses are checked against
      // them. This comes before the pointer is set, so a refusal leaves the field as it was.
      if (!copy.setScheduleTypeLimits(
            ScheduleTypeRegistrySingleton::instance().getOrCreateScheduleTypeLimits(*type, model()))) {
        return false;
      }
    }
  }
  return setPointerTo(index, schedule);
}

}  // namespace vantora::model
