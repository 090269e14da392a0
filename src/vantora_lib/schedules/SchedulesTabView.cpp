/*
 * Passes just the tab's title and the sub-tab style to the base class.
 */
#include "SchedulesTabView.hpp"

#include <roriruveru/model/core/Model.hpp>

namespace vantora {

SchedulesTabView::SchedulesTabView(const model::Model& /*model*/, QWidget* parent)
  : MainTabView(QStringLiteral("Schedules"), MainTabView::SUB_TABS, parent) {}

}  // namespace vantora
