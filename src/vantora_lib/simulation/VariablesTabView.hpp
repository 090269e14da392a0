#ifndef VANTORA_LIB_SIMULATION_VARIABLESTABVIEW_HPP
#define VANTORA_LIB_SIMULATION_VARIABLESTABVIEW_HPP

// The Output Variables main tab: one row per variable name that the model's
// objects can report, plus one per request the model holds for a particular
// key. A row's switch adds or removes the request; its combo box sets the
// reporting frequency. The list rebuilds once per burst of model additions
// and removals.

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/simulation/OutputVariable.hpp>
#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QVBoxLayout;

namespace vantora {

class VTComboBox2;
class VTSwitch2;

class VariableListItem
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // Never touches the model when destroyed: the request stays.
  VariableListItem(const std::string& name, const std::string& keyValue,
                   const std::optional<model::OutputVariable>& variable, const model::Model& model);
  ~VariableListItem() override = default;

  const std::string& name() const { return m_name; }
  const std::string& keyValue() const { return m_keyValue; }
  const std::optional<model::OutputVariable>& variable() const { return m_variable; }
  VTSwitch2* onOffButton() const { return m_onOffButton; }
  VTComboBox2* frequencyComboBox() const { return m_frequencyComboBox; }

 public slots:
  void setVariableEnabled(bool enabled);
  void onOffClicked(bool on);
  void indexChanged(const QString& frequency);

 private:
  void bindFrequency();
  // Enables the frequency box with the row, and tells why it is disabled.
  void showFrequencyState(bool on);
  // Whether the held request is still in the model; forgets it when not.
  bool holdsLiveRequest();

  std::string m_name;
  std::string m_keyValue;
  std::optional<model::OutputVariable> m_variable;
  model::Model m_model;
  VTComboBox2* m_frequencyComboBox;
  VTSwitch2* m_onOffButton;
};

class VariablesList
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  explicit VariablesList(model::Model model, QWidget* parent = nullptr);
  ~VariablesList() override;

  const std::vector<VariableListItem*>& variableListItems() const { return m_variableListItems; }

 public slots:
  void onAdded(const WorkspaceObject& object, const IddObjectType& type, const UUID& handle);
  void onRemoved(const WorkspaceObject& object, const IddObjectType& type, const UUID& handle);
  void allOnClicked();
  void allOffClicked();
  void enableAll(bool on);
  void updateVariableList();

 private:
  void scheduleRefresh(const IddObjectType& type);

  model::Model m_model;
  QPushButton* m_allOnButton;
  QPushButton* m_allOffButton;
  QVBoxLayout* m_listLayout;
  bool m_dirty;
  std::vector<VariableListItem*> m_variableListItems;
};

class VariablesTabView : public MainTabView
{
  Q_OBJECT

 public:
  explicit VariablesTabView(model::Model model, QWidget* parent = nullptr);
  ~VariablesTabView() override = default;

  VariablesList* variablesList() const { return m_variablesList; }

 private:
  VariablesList* m_variablesList = nullptr;
};

class VariablesTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  explicit VariablesTabController(const model::Model& model, QWidget* viewParent = nullptr);
  ~VariablesTabController() override = default;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SIMULATION_VARIABLESTABVIEW_HPP
