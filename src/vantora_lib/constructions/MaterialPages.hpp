#ifndef VANTORA_LIB_CONSTRUCTIONS_MATERIALPAGES_HPP
#define VANTORA_LIB_CONSTRUCTIONS_MATERIALPAGES_HPP

// The inspector pages of the fifteen material kinds. One frame,
// MaterialPageView, builds a name row, the standards-information block and
// the editors of the page's field table, binds them to the selected material
// and unbinds them when it goes; the fifteen named classes give their table.
// Editors belong to the page's form through Qt; the page holds the attached
// material by handle.

#include "MaterialFields.hpp"

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>

#include <roriruveru/model/idd/IddEnums.hpp>

#include <optional>
#include <vector>

class QGridLayout;

namespace vantora {

class StandardsInformationMaterialWidget;
class VTLineEdit2;

struct MaterialPageTable
{
  IddObjectType materialType;
  // Two label-over-editor fields a row; else each label on a row of its own
  // and its editor on the next, across three columns.
  bool pairStyle = false;
  // The standards block shows its composite-framing boxes.
  bool showComposite = false;
  std::vector<MaterialField> fields;
};

class MaterialPageView : public ModelObjectInspectorView
{
  Q_OBJECT

 public:
  ~MaterialPageView() override;

  bool isIP() const { return m_isIP; }
  bool isAttached() const { return m_material.has_value(); }
  const MaterialPageTable& table() const { return m_table; }
  // The editor of field i of the table; null for a heading alone.
  QWidget* editor(std::size_t i) const { return m_editors.at(i); }
  VTLineEdit2* nameEdit() const { return m_nameEdit; }
  StandardsInformationMaterialWidget* standardsInformation() const { return m_standards; }
  QGridLayout* gridLayout() const { return m_grid; }

 protected:
  // `table` outlives the page.
  MaterialPageView(const MaterialPageTable& table, bool isIP, const model::Model& model, QWidget* parent);

  void onClearSelection() override;
  void onUpdate() override {}
  void onSelectModelObject(const model::ModelObject& modelObject) override;

 protected slots:
  // Kept for a later selection on this page; the editors follow the switch
  // through toggleUnitsClicked.
  void toggleUnits(bool displayIP) override { m_isIP = displayIP; }

 private:
  void createLayout();
  void attach(const model::ModelObject& material);
  void detach();

  const MaterialPageTable& m_table;
  bool m_isIP;
  std::optional<model::ModelObject> m_material;
  QGridLayout* m_grid = nullptr;
  VTLineEdit2* m_nameEdit = nullptr;
  StandardsInformationMaterialWidget* m_standards = nullptr;
  std::vector<QWidget*> m_editors;
};

// Named for the page table and the meta-object; each gives only its table.
class MaterialInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  MaterialInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class MaterialNoMassInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  MaterialNoMassInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class MaterialAirGapInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  MaterialAirGapInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class MaterialInfraredTransparentInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  MaterialInfraredTransparentInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class MaterialRoofVegetationInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  MaterialRoofVegetationInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class WindowMaterialSimpleGlazingSystemInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  WindowMaterialSimpleGlazingSystemInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class WindowMaterialGlazingInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  WindowMaterialGlazingInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class WindowMaterialGlazingRefractionExtinctionMethodInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  WindowMaterialGlazingRefractionExtinctionMethodInspectorView(bool isIP, const model::Model& model,
                                                               QWidget* parent = nullptr);
};

class WindowMaterialGlazingGroupThermochromicInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  WindowMaterialGlazingGroupThermochromicInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class WindowMaterialGasInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  WindowMaterialGasInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class WindowMaterialGasMixtureInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  WindowMaterialGasMixtureInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class WindowMaterialBlindInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  WindowMaterialBlindInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class WindowMaterialScreenInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  WindowMaterialScreenInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class WindowMaterialShadeInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  WindowMaterialShadeInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class WindowMaterialDaylightRedirectionDeviceInspectorView : public MaterialPageView
{
  Q_OBJECT
 public:
  WindowMaterialDaylightRedirectionDeviceInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

}  // namespace vantora

#endif  // VANTORA_LIB_CONSTRUCTIONS_MATERIALPAGES_HPP
