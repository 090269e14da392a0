#ifndef VANTORA_LIB_SIMULATION_SIMSETTINGSTABCONTROLLER_HPP
#define VANTORA_LIB_SIMULATION_SIMSETTINGSTABCONTROLLER_HPP

// The Simulation Settings main tab: the settings form in a scroll area,
// built afresh each time the tab is opened; unit changes reach the form.

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <roriruveru/model/core/Model.hpp>

namespace vantora {

class SimSettingsView;

class SimSettingsTabView : public MainTabView
{
  Q_OBJECT

 public:
  SimSettingsTabView(bool isIP, const model::Model& model, const QString& tabLabel, MainTabView::TabType tabType,
                     QWidget* parent = nullptr);
  ~SimSettingsTabView() override = default;

  SimSettingsView* simSettingsView() const { return m_simSettingsView; }

 public slots:
  // The form follows the relayed toggleUnitsClicked instead.
  void toggleUnits(bool displayIP);

 private:
  SimSettingsView* m_simSettingsView = nullptr;
};

class SimSettingsTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  SimSettingsTabController(bool isIP, const model::Model& model, QWidget* viewParent = nullptr);
  ~SimSettingsTabController() override = default;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SIMULATION_SIMSETTINGSTABCONTROLLER_HPP
