#ifndef VANTORA_LIB_LOADS_PEOPLEDEFINITIONPAGE_HPP
#define VANTORA_LIB_LOADS_PEOPLEDEFINITIONPAGE_HPP

// The page of a people definition: occupancy, heat gains, comfort warnings
// and a growing list of thermal comfort model types, which the definition
// keeps as extensible groups. Widgets belong to the page through Qt.

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>

#include <roriruveru/model/loads/PeopleDefinition.hpp>

#include <optional>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QPushButton;

namespace vantora {

class VTComboBox2;
class VTDoubleEdit2;
class VTLineEdit2;
class VTQuantityEdit2;
class VTSwitch2;

class PeopleDefinitionInspectorView : public ModelObjectInspectorView
{
  Q_OBJECT

 public:
  PeopleDefinitionInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~PeopleDefinitionInspectorView() override;

  bool isIP() const { return m_isIP; }
  bool isAttached() const { return m_definition.has_value(); }
  QPushButton* addButton() const { return m_addButton; }
  QPushButton* removeButton() const { return m_removeButton; }
  const std::vector<VTComboBox2*>& thermalComfortModelTypeBoxes() const { return m_thermalComfortModelTypeBoxes; }
  // People per floor area, floor area per person, carbon dioxide rate.
  std::vector<VTQuantityEdit2*> quantityEdits() const;
  QGridLayout* gridLayout() const { return m_gridLayout; }

 public slots:
  // Both act on the attached definition only.
  void addExtensible();
  void removeExtensible();

 protected:
  void onClearSelection() override;
  void onUpdate() override {}
  void onSelectModelObject(const model::ModelObject& modelObject) override;

 protected slots:
  void toggleUnits(bool displayIP) override;

 private:
  void attach(const model::PeopleDefinition& definition);
  void detach();
  void addThermalComfortModelTypeRow(unsigned groupIndex);
  void updateButtons();

  QGridLayout* m_gridLayout = nullptr;
  int m_lastFixedRow = 6;
  int m_lastRow = 6;
  VTLineEdit2* m_nameEdit = nullptr;
  VTDoubleEdit2* m_numberofPeopleEdit = nullptr;
  VTQuantityEdit2* m_peopleperSpaceFloorAreaEdit = nullptr;
  VTQuantityEdit2* m_spaceFloorAreaperPersonEdit = nullptr;
  VTDoubleEdit2* m_fractionRadiantEdit = nullptr;
  VTDoubleEdit2* m_sensibleHeatFractionEdit = nullptr;
  VTQuantityEdit2* m_carbonDioxideGenerationRateEdit = nullptr;
  VTSwitch2* m_enableASHRAE55ComfortWarningsSwitch = nullptr;
  VTComboBox2* m_meanRadiantTemperatureCalculationTypeBox = nullptr;
  std::vector<VTComboBox2*> m_thermalComfortModelTypeBoxes;
  QPushButton* m_addButton = nullptr;
  QPushButton* m_removeButton = nullptr;
  QHBoxLayout* m_lastRowLayout = nullptr;
  QWidget* m_lastRowWidget = nullptr;
  std::vector<QHBoxLayout*> m_rowLayouts;
  std::vector<QWidget*> m_rowWidgets;
  bool m_isIP;
  std::optional<model::PeopleDefinition> m_definition;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_PEOPLEDEFINITIONPAGE_HPP
