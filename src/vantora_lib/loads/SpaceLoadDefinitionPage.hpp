#ifndef VANTORA_LIB_LOADS_SPACELOADDEFINITIONPAGE_HPP
#define VANTORA_LIB_LOADS_SPACELOADDEFINITIONPAGE_HPP

// The pages of the lighting and equipment definitions: a name and a grid of
// quantity editors, laid out and bound from the page's field table. The six
// named classes differ only in their table. The editors belong to the page
// through Qt; the page holds the attached definition by handle.

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>

#include "DefinitionBindings.hpp"

#include <roriruveru/model/idd/IddEnums.hpp>

#include <optional>
#include <vector>

namespace vantora {

class VTLineEdit2;
class VTQuantityEdit2;

struct DefinitionQuantityField
{
  const char* label;
  int row;
  int column;
  const char* modelUnits;
  const char* siUnits;
  const char* ipUnits;
  loads::QuantityBinder bind;
};

struct DefinitionPageTable
{
  IddObjectType definitionType;
  int nameColumnSpan;
  int stretchRow;
  int stretchColumn;
  std::vector<DefinitionQuantityField> fields;
};

class SpaceLoadDefinitionInspectorView : public ModelObjectInspectorView
{
  Q_OBJECT

 public:
  ~SpaceLoadDefinitionInspectorView() override;

  bool isIP() const { return m_isIP; }
  bool isAttached() const { return m_definition.has_value(); }
  // In the order of the page's field table.
  const std::vector<VTQuantityEdit2*>& quantityEdits() const { return m_quantityEdits; }

 protected:
  // `table` outlives the page.
  SpaceLoadDefinitionInspectorView(const DefinitionPageTable& table, bool isIP, const model::Model& model,
                                   QWidget* parent);

  void onClearSelection() override;
  void onUpdate() override;
  void onSelectModelObject(const model::ModelObject& modelObject) override;

 protected slots:
  void toggleUnits(bool displayIP) override;

 private:
  void attach(const model::ModelObject& definition);
  void detach();

  const DefinitionPageTable& m_table;
  VTLineEdit2* m_nameEdit = nullptr;
  std::vector<VTQuantityEdit2*> m_quantityEdits;
  bool m_isIP;
  std::optional<model::ModelObject> m_definition;
};

class LightsDefinitionInspectorView : public SpaceLoadDefinitionInspectorView
{
  Q_OBJECT
 public:
  LightsDefinitionInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class LuminaireDefinitionInspectorView : public SpaceLoadDefinitionInspectorView
{
  Q_OBJECT
 public:
  LuminaireDefinitionInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class ElectricEquipmentDefinitionInspectorView : public SpaceLoadDefinitionInspectorView
{
  Q_OBJECT
 public:
  ElectricEquipmentDefinitionInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class GasEquipmentDefinitionInspectorView : public SpaceLoadDefinitionInspectorView
{
  Q_OBJECT
 public:
  GasEquipmentDefinitionInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class SteamEquipmentDefinitionInspectorView : public SpaceLoadDefinitionInspectorView
{
  Q_OBJECT
 public:
  SteamEquipmentDefinitionInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class OtherEquipmentDefinitionInspectorView : public SpaceLoadDefinitionInspectorView
{
  Q_OBJECT
 public:
  OtherEquipmentDefinitionInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_SPACELOADDEFINITIONPAGE_HPP
