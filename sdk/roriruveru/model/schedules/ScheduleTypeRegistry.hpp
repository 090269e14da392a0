#ifndef RORIRUVERU_MODEL_SCHEDULETYPEREGISTRY_HPP
#define RORIRUVERU_MODEL_SCHEDULETYPEREGISTRY_HPP

// Which schedule fits which use. Every schedule field of the schema names its
// use (class, use name) with the unit type, limits and numeric type that its
// values need; the registry is made from those and answers, per class, the
// uses and the limits objects that fit them. Schedule setters refuse a
// schedule whose limits do not fit, and give a schedule without limits the
// use's own.

#include <roriruveru/model/schedules/Schedule.hpp>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantora::model {

class ScheduleTypeLimits;

struct ScheduleType
{
  std::string className;                 // "Lights"
  std::string scheduleDisplayName;       // "Lighting"
  std::string scheduleRelationshipName;  // the accessor stem, "schedule"
  bool isContinuous = true;
  std::string unitType;
  std::optional<double> lowerLimitValue;
  std::optional<double> upperLimitValue;
};

class ScheduleTypeRegistrySingleton
{
 public:
  // Made on first use from the schema's table; read-only afterwards.
  static const ScheduleTypeRegistrySingleton& instance();

  // Every class with a schedule use, in schema order.
  std::vector<std::string> classNames() const;
  // The class's uses in field order; empty for a class without any.
  std::vector<ScheduleType> getScheduleTypesByClassName(const std::string& className) const;
  // Names match ignoring letter case and repeated blanks. Throws
  // vantora::Exception for a use the schema does not have.
  ScheduleType getScheduleType(const std::string& className, const std::string& scheduleDisplayName) const;
  // Empty instead of throwing.
  std::optional<ScheduleType> findScheduleType(const std::string& className,
                                               const std::string& scheduleDisplayName) const;
  // The use of an object's field; empty for a field without one.
  std::optional<ScheduleType> findScheduleType(IddObjectType type, unsigned fieldIndex) const;

  // The text of a kind of schedule: "Fractional", "On/Off", else the unit
  // type in words with its limits ("Temperature", "Dimensionless 0 to 2").
  std::string getDefaultName(const ScheduleType& scheduleType) const;
  // The model's first limits object that is exactly the kind (unit type,
  // limits and numeric type), or a new one named getDefaultName.
  ScheduleTypeLimits getOrCreateScheduleTypeLimits(const ScheduleType& scheduleType, const Model& model) const;

 private:
  ScheduleTypeRegistrySingleton();

  std::vector<ScheduleType> m_types;
  std::vector<std::string> m_classNames;
  std::unordered_map<std::string, std::size_t> m_byName;       // normalised "class\nuse"
  std::unordered_map<long long, std::size_t> m_byField;        // type value << 16 | field index
};

// Whether schedules with `candidate` limits may serve `scheduleType`: the same
// unit type (ignoring case); every limit the type sets is kept by a limit of
// the candidate at least as narrow; a discrete type needs discrete limits.
// With `exactMatch`, the candidate must be the type's own limits: same unit
// type, the same limits and the same numeric type.
bool isCompatible(const ScheduleType& scheduleType, const ScheduleTypeLimits& candidate, bool exactMatch);

// The model's schedules that may serve the use: those without limits and
// those whose limits fit; in model order. Empty, with a warning logged, for
// a use the schema does not have.
std::vector<Schedule> getCompatibleSchedules(const Model& model, const std::string& className,
                                             const std::string& scheduleDisplayName);

namespace detail {

  // Whether every use `schedule` serves now would accept `limits`.
  bool usesAccept(const ScheduleBase& schedule, const ScheduleTypeLimits& limits);

}  // namespace detail

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULETYPEREGISTRY_HPP
