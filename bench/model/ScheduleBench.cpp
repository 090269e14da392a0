// The year overview asks a ruleset for the rule of every day of the year.
// Target: a whole year for 1,000 rulesets of five rules each under 20 ms in
// total. Each ruleset has five rules with different weekdays and date ranges
// (one wrapping over the new year), so every window check does real work.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>

#include <benchmark/benchmark.h>

#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

constexpr int rulesetCount = 1000;
constexpr int rulesPerRuleset = 5;

std::vector<ScheduleRuleset> makeRulesets(const Model& model) {
  std::vector<ScheduleRuleset> rulesets;
  rulesets.reserve(rulesetCount);
  for (int i = 0; i < rulesetCount; ++i) {
    ScheduleRuleset ruleset(model);
    for (int r = 0; r < rulesPerRuleset; ++r) {
      ScheduleRule rule(ruleset);
      rule.setString(ScheduleRule::applySundayIndex + static_cast<unsigned>((i + r) % 7), "Yes");
      rule.setString(ScheduleRule::applySundayIndex + static_cast<unsigned>((i + 3 * r) % 7), "Yes");
      const int from = 1 + (i + r) % 12;
      rule.setStartDate(Date(monthOfYear(from), 1 + static_cast<unsigned>(r), 2009));
      rule.setEndDate(Date(monthOfYear(r == 0 ? 1 + (from + 10) % 12 : 12), 28, 2009));
    }
    rulesets.push_back(ruleset);
  }
  return rulesets;
}

void activeRuleIndicesOfAYear(benchmark::State& state) {
  const Model model;
  const auto rulesets = makeRulesets(model);
  const Date first(MonthOfYear::Jan, 1, 2009);
  const Date last(MonthOfYear::Dec, 31, 2009);
  for (auto _ : state) {
    std::size_t days = 0;
    for (const auto& ruleset : rulesets) {
      const auto indices = ruleset.getActiveRuleIndices(first, last);
      days += indices.size();
      benchmark::DoNotOptimize(indices.data());
    }
    benchmark::DoNotOptimize(days);
  }
  state.counters["rulesets"] = rulesetCount;
}

}  // namespace

BENCHMARK(activeRuleIndicesOfAYear)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
