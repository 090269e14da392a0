#ifndef RORIRUVERU_MODEL_SCHEDULEDAY_HPP
#define RORIRUVERU_MODEL_SCHEDULEDAY_HPP

// One day's profile: values each holding until its time. The times ascend
// and the last is always 24:00, so a day is never empty; a new or cleared day
// holds 0 all day. Day profiles belong to a ruleset or a rule, or stand free.

#include <roriruveru/model/schedules/ScheduleBase.hpp>
#include <roriruveru/model/generated/ScheduleDayAccessors.hpp>
#include <roriruveru/core/time/Time.hpp>

#include <string>
#include <utility>
#include <vector>

namespace vantora::model {

namespace detail {
  std::vector<std::string> mendLoadedModel(const Model& model);
}

class ScheduleDay : public ScheduleBase
{
  VANTORA_MODEL_CONCRETE_CLASS(ScheduleDay, ScheduleBase, VT_Schedule_Day)
  VANTORA_GENERATED_ACCESSORS(ScheduleDay)

 public:
  explicit ScheduleDay(const Model& model);
  // Holding `value` all day.
  ScheduleDay(const Model& model, double value);

  std::vector<Time> times() const;
  // One SI value per time.
  std::vector<double> values() const;

  // Back to one value, 0, until 24:00.
  void clearValues();
  // Sets the value until `untilTime`: the interval holding that time is split
  // there, and a value at an existing time is replaced. False, with the day
  // unchanged, for a time at or before 0:00 or after 24:00 and for a value
  // that is not finite. The type limits do not clamp the value.
  bool addValue(const Time& untilTime, double value);
  // The whole day at once, as one change: each value holds until its time.
  // False, with the day unchanged, unless the lists are as long as each
  // other, the times ascend strictly from after 0:00 to exactly 24:00 and
  // every value is finite. The type limits do not clamp the values.
  bool setValues(const std::vector<Time>& times, const std::vector<double>& values);

  // One day profile as (seconds until, value) pairs, put right: sorted, the
  // first of equal times kept, times outside (0, 24:00] and values that are
  // not finite dropped, the last value held to 24:00. True when `profile`
  // had to change.
  static bool normalise(std::vector<std::pair<long long, double>>& profile);

 private:
  friend std::vector<std::string> detail::mendLoadedModel(const Model& model);

  static std::shared_ptr<vantora::detail::WorkspaceObject_Impl> newDay(const Model& model, double value);
  // The stored groups as read, dropping those that do not parse; `dropped`
  // says whether any did not.
  std::vector<std::pair<long long, double>> storedProfile(bool* dropped = nullptr) const;
  std::vector<std::pair<long long, double>> profile() const;
  // Rewrites a profile that a file gave out of order; true when it did.
  bool mendStoredProfile();
  void storeProfile(const std::vector<std::pair<long long, double>>& profile);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SCHEDULEDAY_HPP
