#ifndef SHARED_GUI_COMPONENTS_DROPREFUSALS_HPP
#define SHARED_GUI_COMPONENTS_DROPREFUSALS_HPP

// Why a drop changed nothing, in words a modeller understands. Drop zones and
// the controllers behind them report it through RefusalNotices.

#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace vantora {

namespace model {
  class ModelObject;
}  // namespace model

class DropRefusals
{
  Q_DECLARE_TR_FUNCTIONS(vantora::DropRefusals)

 public:
  // Why `dropped` was not taken. A schedule whose type limits do not fit
  // says so, naming the values the use needs when `use` is known.
  static QString reasonFor(const model::ModelObject& dropped,
                           const std::optional<model::ScheduleType>& use = std::nullopt);
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_DROPREFUSALS_HPP
