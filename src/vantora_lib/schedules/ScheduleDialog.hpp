#ifndef VANTORA_LIB_SCHEDULES_SCHEDULEDIALOG_HPP
#define VANTORA_LIB_SCHEDULES_SCHEDULEDIALOG_HPP

// "Define New Schedule": lists each distinct kind of schedule the SDK's
// registry knows, shows the chosen kind's numeric type and limits in the
// units shown, and on Apply adds a ruleset of that kind holding its default
// level all day. The tab controller makes it once and shows it again.

#include <shared_gui_components/widgets/VTDialog.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>

#include <optional>

class QComboBox;
class QLabel;

namespace vantora {

class ScheduleDialog : public VTDialog
{
  Q_OBJECT

 public:
  // A top-level window with application-wide modality whatever `parent`.
  ScheduleDialog(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~ScheduleDialog() override = default;

  QComboBox* scheduleTypeComboBox() const { return m_scheduleTypeComboBox; }
  QLabel* numericTypeLabel() const { return m_numericTypeLabel; }
  QLabel* lowerLimitLabel() const { return m_lowerLimitLabel; }
  QLabel* upperLimitLabel() const { return m_upperLimitLabel; }
  const std::optional<model::ScheduleTypeLimits>& scheduleTypeLimits() const { return m_scheduleTypeLimits; }

 public slots:
  void onCurrentIndexChanged(int index);
  // Adds the ruleset, then hides the dialog as accepted.
  void on_okButton(bool checked) override;
  // Shows the labels of the chosen kind in the new units at once.
  void toggleUnits(bool displayIP) override;

 protected:
  void createLayout() override;

 private:
  model::Model m_model;
  std::optional<model::ScheduleTypeLimits> m_scheduleTypeLimits;
  QComboBox* m_scheduleTypeComboBox = nullptr;
  QLabel* m_numericTypeLabel = nullptr;
  QLabel* m_lowerLimitLabel = nullptr;
  QLabel* m_upperLimitLabel = nullptr;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_SCHEDULEDIALOG_HPP
