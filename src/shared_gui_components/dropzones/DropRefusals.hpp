#ifndef SHARED_GUI_COMPONENTS_DROPREFUSALS_HPP
#define SHARED_GUI_COMPONENTS_DROPREFUSALS_HPP

// Why a drop changed nothing. Drop zones and the controllers behind them
// report a refusal here in words a modeller understands; the window that
// shows messages listens, so the lists and zones need not know of it.

#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>

#include <QObject>
#include <QString>

#include <optional>

namespace vantora {

namespace model {
  class ModelObject;
}  // namespace model

class DropRefusals : public QObject
{
  Q_OBJECT

 public:
  static DropRefusals& instance();

  // Emits dropRefused with the reason; an empty reason says nothing.
  static void report(const QString& reason);

  // Why `dropped` was not taken. A schedule whose type limits do not fit
  // says so, naming the values the use needs when `use` is known.
  static QString reasonFor(const model::ModelObject& dropped,
                           const std::optional<model::ScheduleType>& use = std::nullopt);

 signals:
  void dropRefused(const QString& reason);

 private:
  DropRefusals() = default;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_DROPREFUSALS_HPP
