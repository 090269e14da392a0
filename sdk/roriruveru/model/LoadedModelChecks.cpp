/*
 * Repairs a freshly loaded model in place and returns one warning for each repair. Schedule rules
 * come first, then rulesets, then day profiles, and last the links of the loops.
 */
#include <roriruveru/model/LoadedModelChecks.hpp>

#include <roriruveru/model/HVACTopology.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/ScheduleDay.hpp>
#include <roriruveru/model/ScheduleRule.hpp>
#include <roriruveru/model/ScheduleRuleset.hpp>
#include <roriruveru/utilities/idf/Workspace_Impl.hpp>

namespace vantora::model::detail {

std::vector<std::string> mendLoadedModel(const Model& model) {
  std::vector<std::string> warnings;
  for (auto& rule : model.getConcreteModelObjects<ScheduleRule>()) {
    // A rule without a ruleset is removed before its day is looked at, so no day profile is
    // created for a rule that leaves. The warning is built first, while the name can still be
    // read.
    if (!rule.getTarget(ScheduleRule::rulesetIndex)) {
      warnings.push_back("Schedule rule '" + rule.nameString() + "' belongs to no ruleset and is left out");
      rule.remove();
    } else if (!rule.getTarget(ScheduleRule::dayScheduleIndex)) {
      warnings.push_back("Schedule rule '" + rule.nameString() + "' has no day profile; it gets one holding 0");
      rule.setPointer(ScheduleRule::dayScheduleIndex, ScheduleDay(model).handle());
    }
  }
  for (auto& ruleset : model.getConcreteModelObjects<ScheduleRuleset>()) {
    if (!ruleset.getTarget(ScheduleRuleset::defaultDayIndex)) {
      warnings.push_back("Schedule ruleset '" + ruleset.nameString() + "' has no default day; it gets one holding 0");
      ruleset.setPointer(ScheduleRuleset::defaultDayIndex, ScheduleDay(model).handle());
    }
  }
  // This pass runs after the two above, so the days they created are checked as well.
  for (auto& day : model.getConcreteModelObjects<ScheduleDay>()) {
    // A true result means that the profile was changed, and only then is a warning due.
    if (day.mendStoredProfile()) {
      warnings.push_back("Day profile '" + day.nameString()
                         + "' had times out of order, repeated or not ending at 24:00; they are put right");
    }
  }
  // Loops: links that break the topology are cut, each named.
  for (auto& warning : cutBrokenLinks(model.getImpl<vantora::detail::Workspace_Impl>()->objects())) {
    warnings.push_back(std::move(warning));
  }
  return warnings;
}

}  // namespace vantora::model::detail
