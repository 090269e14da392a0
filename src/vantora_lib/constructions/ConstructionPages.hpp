#ifndef VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONPAGES_HPP
#define VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONPAGES_HPP

// The inspector pages of the six construction kinds. One frame,
// ConstructionPageView, builds the name rows, the standards block, the
// layers zone and the editors of the page's table, binds them to the
// selected construction and releases them when it goes; the six named
// classes give their table. Widgets belong to the page through Qt.

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>

#include "RemovalWatch.hpp"

#include <roriruveru/model/idd/IddEnums.hpp>

#include <optional>
#include <vector>

class QGridLayout;

namespace vantora {


class ConstructionObjectVectorController;
class StandardsInformationConstructionWidget;
class VTComboBox2;
class VTDropZone;
class VTIntegerEdit2;
class VTLineEdit2;
class VTQuantityEdit2;

enum class ConstructionEditor
{
  Quantity,
  Integer,
  Choice
};

struct ConstructionField
{
  const char* label;
  int labelSpan;
  ConstructionEditor editor;
  // Model, SI and IP units of a quantity.
  const char* modelUnits;
  const char* siUnits;
  const char* ipUnits;
  // Binds the editor to the construction; the editor's class follows `editor`.
  void (*bind)(QWidget& editor, bool isIP, const model::ModelObject& construction);
};

enum class StandardsRows
{
  None,
  WithFenestration,
  WithoutFenestration
};

struct ConstructionPageTable
{
  IddObjectType type;
  bool addScrollArea = true;
  StandardsRows standards = StandardsRows::WithoutFenestration;
  // The most layers; 0 for a page without a layers zone.
  int maxLayers = 0;
  // Layers can be dragged to another place in the zone.
  bool layersDraggable = false;
  // The fenestration rows follow isFenestration on every update.
  bool fenestrationFollowsLayers = false;
  // An unbound "URL: " row after the name.
  bool urlRow = false;
  std::vector<ConstructionField> fields;
};

class ConstructionPageView : public ModelObjectInspectorView
{
  Q_OBJECT

 public:
  ~ConstructionPageView() override;

  bool isIP() const { return m_isIP; }
  bool isAttached() const { return m_construction.has_value(); }
  const ConstructionPageTable& table() const { return m_table; }
  VTLineEdit2* nameEdit() const { return m_nameEdit; }
  // Null on the window data file page.
  StandardsInformationConstructionWidget* standardsInformation() const { return m_standards; }
  // Null on pages without layers.
  VTDropZone* layersZone() const { return m_layersZone; }
  ConstructionObjectVectorController* layersController() const { return m_layersController; }
  // The editor of field i of the table.
  QWidget* editor(std::size_t i) const { return m_editors.at(i); }
  VTLineEdit2* urlEdit() const { return m_urlEdit; }
  QGridLayout* gridLayout() const { return m_grid; }

 protected:
  // `table` outlives the page.
  ConstructionPageView(const ConstructionPageTable& table, bool isIP, const model::Model& model, QWidget* parent);

  void onClearSelection() override;
  void onUpdate() override;
  void onSelectModelObject(const model::ModelObject& modelObject) override;

 protected slots:
  void toggleUnits(bool displayIP) override { m_isIP = displayIP; }

 private:
  void createLayout();
  void attach(const model::ModelObject& construction);
  void detach();
  void followFenestration();

  const ConstructionPageTable& m_table;
  bool m_isIP;
  std::optional<model::ModelObject> m_construction;
  QGridLayout* m_grid = nullptr;
  VTLineEdit2* m_nameEdit = nullptr;
  VTLineEdit2* m_urlEdit = nullptr;
  StandardsInformationConstructionWidget* m_standards = nullptr;
  VTDropZone* m_layersZone = nullptr;
  ConstructionObjectVectorController* m_layersController = nullptr;
  std::vector<QWidget*> m_editors;
  // A removed construction leaves the page blank.
  RemovalWatch m_removal;
};

// Named for the page table and the meta-object; each gives only its table.
class ConstructionInspectorView : public ConstructionPageView
{
  Q_OBJECT
 public:
  ConstructionInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class ConstructionCfactorUndergroundWallInspectorView : public ConstructionPageView
{
  Q_OBJECT
 public:
  ConstructionCfactorUndergroundWallInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class ConstructionFfactorGroundFloorInspectorView : public ConstructionPageView
{
  Q_OBJECT
 public:
  ConstructionFfactorGroundFloorInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class ConstructionAirBoundaryInspectorView : public ConstructionPageView
{
  Q_OBJECT
 public:
  ConstructionAirBoundaryInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class ConstructionInternalSourceInspectorView : public ConstructionPageView
{
  Q_OBJECT
 public:
  ConstructionInternalSourceInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

class ConstructionWindowDataFileInspectorView : public ConstructionPageView
{
  Q_OBJECT
 public:
  ConstructionWindowDataFileInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
};

}  // namespace vantora

#endif  // VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONPAGES_HPP
