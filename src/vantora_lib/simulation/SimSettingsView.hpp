#ifndef VANTORA_LIB_SIMULATION_SIMSETTINGSVIEW_HPP
#define VANTORA_LIB_SIMULATION_SIMSETTINGSVIEW_HPP

// The Simulation Settings form: one long page over the model's unique
// simulation objects (run period, sizing, time step, radiance, convergence,
// shadow, heat balance, contaminants and output control). Opening it adds
// every such object the model lacks. Each field is a bound editor; the
// sections are described as tables in the source and bound by one routine
// per editor kind. Owners hold it through Qt.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/simulation/OutputDiagnostics.hpp>
#include <roriruveru/model/simulation/OutputTableSummaryReports.hpp>
#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/simulation/ShadowCalculation.hpp>
#include <roriruveru/model/simulation/SimulationControl.hpp>
#include <roriruveru/core/nano/Observer.hpp>

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QDate;
class QDateEdit;
class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace vantora {

class SimSettingsView
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  SimSettingsView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~SimSettingsView() override;

  QDateEdit* startDateEdit() const { return m_startDateEdit; }
  QDateEdit* endDateEdit() const { return m_endDateEdit; }
  QButtonGroup* radianceGroup() const { return m_radianceGroup; }

 signals:
  void toggleUnitsClicked(bool displayIP);

 public slots:
  void toggleUnits(bool displayIP);
  // Re-ranges both date edits to the assumed year and shows the run period.
  void updateYearDescription();
  void on_startDateChanged(const QDate& date);
  void on_endDateChanged(const QDate& date);
  void initStartDateEdit();
  void on_radianceGroupClicked(int id);

 private:
  void createWidgets();
  QWidget* createRunPeriodBlock();
  QWidget* createRadianceSection();
  void writeRunPeriod();
  void enableRadianceParametersWidgets(bool enabled);

  model::Model m_model;
  bool m_isIP;
  std::optional<model::RunPeriod> m_runPeriod;
  std::optional<model::SimulationControl> m_simulationControl;
  std::optional<model::ShadowCalculation> m_shadowCalculation;
  std::optional<model::OutputTableSummaryReports> m_outputTableSummaryReports;
  std::optional<model::OutputDiagnostics> m_outputDiagnostics;

  QLabel* m_dateRangeLabel = nullptr;
  QDateEdit* m_startDateEdit = nullptr;
  QDateEdit* m_endDateEdit = nullptr;
  QButtonGroup* m_radianceGroup = nullptr;
  // The radiance editors and their labels, enabled only for "Custom".
  std::vector<QWidget*> m_radianceWidgets;
  // Filled while the layout is built, run in the model's attach order.
  std::vector<std::pair<int, std::function<void()>>> m_attachSteps;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SIMULATION_SIMSETTINGSVIEW_HPP
