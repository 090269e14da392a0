/*
 * Keeps a day's values as text pairs in the object's extensible fields and works on them as
 * (seconds until, value) pairs. Reads go through storedProfile, which parses, and then normalise,
 * which sorts and completes the list. Writes hand the whole list to storeProfile. Nothing is
 * cached, so times() and values() parse the fields afresh on each call, and both see a well-formed
 * day even when the stored text is not.
 */
#include <roriruveru/model/schedules/ScheduleDay.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/Model_Impl.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vantora::model {

namespace {

  constexpr long long wholeDay = 86400;
  // Pairs start here: times sit at fields 4, 6, 8 and values at 5, 7, 9.
  constexpr unsigned firstTimeField = 4;

  // "7:30", "07:30" or "07:30:15"; none for anything else.
  std::optional<long long> secondsOf(std::string_view text) {
    long long parts[3] = {0, 0, 0};
    std::size_t count = 0;
    while (count < 3) {
      const char* begin = text.data();
      const char* end = text.data() + text.size();
      int value = 0;
      const auto [ptr, ec] = std::from_chars(begin, end, value);
      // A number too large for int fails here as well, since from_chars reports it through ec.
      if (ec != std::errc() || ptr == begin || value < 0) {
        return std::nullopt;
      }
      parts[count++] = value;
      text.remove_prefix(static_cast<std::size_t>(ptr - begin));
      if (text.empty()) {
        break;
      }
      if (text.front() != ':') {
        return std::nullopt;
      }
      text.remove_prefix(1);
    }
    // Hours have no bound here, so "24:00" gives 86400; normalise drops what lies beyond. A lone
    // "7" fails for want of minutes.
    if (count < 2 || !text.empty() || parts[1] > 59 || parts[2] > 59) {
      return std::nullopt;
    }
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
  }

}  // namespace

// Static, because the base class is constructed from the finished object. A value that is not
// finite becomes 0, so even the constructors cannot store one.
std::shared_ptr<vantora::detail::WorkspaceObject_Impl> ScheduleDay::newDay(const Model& model, double value) {
  auto impl = model.getImpl<detail::Model_Impl>();
  // The day is heard of only once it holds its value.
  vantora::detail::Workspace_Impl::AdditionBatch batch(*impl);
  auto day = fromImpl(newObject(iddObjectType(), model)).cast<ScheduleDay>();
  day.storeProfile({{wholeDay, std::isfinite(value) ? value : 0.0}});
  return day.getImpl();
}

ScheduleDay::ScheduleDay(const Model& model) : ScheduleBase(newDay(model, 0.0)) {}

ScheduleDay::ScheduleDay(const Model& model, double value) : ScheduleBase(newDay(model, value)) {}

// Works on a copy so that the outcome can be compared with the input. For example, (43200, 5),
// (21600, 2) becomes (21600, 2), (43200, 5), (86400, 5) and the answer is true.
bool ScheduleDay::normalise(std::vector<std::pair<long long, double>>& profile) {
  auto result = profile;
  result.erase(std::remove_if(result.begin(), result.end(),
                              [](const auto& entry) {
                                return entry.first <= 0 || entry.first > wholeDay || !std::isfinite(entry.second);
                              }),
               result.end());
  // The sort must be stable: unique keeps the first of equal times, which is then the one that
  // came first in the input.
  std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  result.erase(std::unique(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
               result.end());
  if (result.empty()) {
    result.emplace_back(wholeDay, 0.0);
  } else if (result.back().first != wholeDay) {
    result.emplace_back(wholeDay, result.back().second);
  }
  const bool changed = result != profile;
  profile = std::move(result);
  return changed;
}

std::vector<std::pair<long long, double>> ScheduleDay::storedProfile(bool* dropped) const {
  std::vector<std::pair<long long, double>> result;
  const auto& fields = m_impl->storedFields();
  // The bound i + 1 leaves out a last time that has no value field.
  for (std::size_t i = firstTimeField; i + 1 < fields.size(); i += 2) {
    const auto seconds = secondsOf(fields[i]);
    double value = 0;
    const auto& text = fields[i + 1];
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field; "5x" parses as 5 but stops early and is dropped.
    if (seconds && ec == std::errc() && ptr == text.data() + text.size()) {
      result.emplace_back(*seconds, value);
    } else if (dropped) {
      *dropped = true;
    }
  }
  return result;
}

std::vector<std::pair<long long, double>> ScheduleDay::profile() const {
  auto result = storedProfile();
  normalise(result);
  return result;
}

bool ScheduleDay::mendStoredProfile() {
  bool dropped = false;
  auto entries = storedProfile(&dropped);
  // normalise has to run first: were `dropped` tested before it, a day with an unreadable group
  // would be stored without being sorted and completed.
  if (!normalise(entries) && !dropped) {
    return false;
  }
  storeProfile(entries);
  return true;
}

void ScheduleDay::storeProfile(const std::vector<std::pair<long long, double>>& profile) {
  std::vector<std::vector<std::string>> groups;
  groups.reserve(profile.size());
  for (const auto& [seconds, value] : profile) {
    char number[32];
    // Gives the shortest text that reads back as the same double, at most 24 characters, so the
    // buffer suffices and a rewrite loses no precision.
    const auto [ptr, ec] = std::to_chars(number, number + sizeof(number), value);
    groups.push_back({Time(0, 0, 0, static_cast<int>(seconds)).toString(), std::string(number, ptr)});
  }
  setExtensibleGroups(groups);
}

std::vector<Time> ScheduleDay::times() const {
  std::vector<Time> result;
  for (const auto& entry : profile()) {
    result.emplace_back(0, 0, 0, static_cast<int>(entry.first));
  }
  return result;
}

std::vector<double> ScheduleDay::values() const {
  std::vector<double> result;
  for (const auto& entry : profile()) {
    result.push_back(entry.second);
  }
  return result;
}

void ScheduleDay::clearValues() {
  storeProfile({{wholeDay, 0.0}});
}

bool ScheduleDay::addValue(const Time& untilTime, double value) {
  const long long seconds = untilTime.totalSeconds();
  if (seconds <= 0 || seconds > wholeDay || !std::isfinite(value)) {
    return false;
  }
  // Starts from the normalised day, so the first edit also puts a disordered stored profile right.
  auto entries = profile();
  // The last entry is at 24:00 and `seconds` is no later, so an entry is found. With 0 until
  // 24:00, adding 1 until 8:00 gives (28800, 1), (86400, 0): the new value covers the time before
  // 8:00 and the old one the rest.
  auto it = std::lower_bound(entries.begin(), entries.end(), seconds,
                             [](const auto& entry, long long time) { return entry.first < time; });
  if (it != entries.end() && it->first == seconds) {
    it->second = value;
  } else {
    entries.insert(it, {seconds, value});
  }
  storeProfile(entries);
  return true;
}

bool ScheduleDay::setValues(const std::vector<Time>& times, const std::vector<double>& values) {
  if (times.empty() || times.size() != values.size() || times.back().totalSeconds() != wholeDay) {
    return false;
  }
  std::vector<std::pair<long long, double>> entries;
  entries.reserve(times.size());
  // Starting at 0 makes the strict test below refuse a first time of 0:00 too. As the last time is
  // 24:00, ascending order also keeps the others within the day.
  long long previous = 0;
  for (std::size_t i = 0; i < times.size(); ++i) {
    const long long seconds = times[i].totalSeconds();
    if (seconds <= previous || !std::isfinite(values[i])) {
      return false;
    }
    entries.emplace_back(seconds, values[i]);
    previous = seconds;
  }
  storeProfile(entries);
  return true;
}

}  // namespace vantora::model
