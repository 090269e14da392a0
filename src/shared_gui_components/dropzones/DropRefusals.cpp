/*
 * Words a refusal as precisely as the dropped object allows: with the schedule's limits and the
 * needed ones, with its limits alone, or with just its name.
 */
#include "DropRefusals.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/schedules/ScheduleBase.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>

namespace vantora {

QString DropRefusals::reasonFor(const model::ModelObject& dropped, const std::optional<model::ScheduleType>& use) {
  const QString name = toQString(dropped.nameString());
  if (const auto schedule = dropped.optionalCast<model::ScheduleBase>()) {
    if (const auto limits = schedule->scheduleTypeLimits()) {
      const QString limitsName = toQString(limits->nameString());
      if (use) {
        const QString wanted = toQString(model::ScheduleTypeRegistrySingleton::instance().getDefaultName(*use));
        // One arg call fills all places in a single pass, so a name that contains "%2" is shown as
        // it is.
        return tr("\"%1\" cannot be used here: its schedule type limits \"%2\" do not fit (needed: %3).")
          .arg(name, limitsName, wanted);
      }
      return tr("\"%1\" cannot be used here: its schedule type limits \"%2\" do not fit.").arg(name, limitsName);
    }
  }
  // Reached by objects that are no schedule and by schedules without type limits.
  return tr("\"%1\" cannot be used here.").arg(name);
}

}  // namespace vantora
