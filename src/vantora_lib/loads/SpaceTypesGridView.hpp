#ifndef VANTORA_LIB_LOADS_SPACETYPESGRIDVIEW_HPP
#define VANTORA_LIB_LOADS_SPACETYPESGRIDVIEW_HPP

// The page of the Space Types sub-tab: a grid of the model's space types,
// with their loads in sub-rows, under a "Load Type" filter that hides the
// load sub-rows of the other kinds. The page owns the grid view, which owns
// the controller.

#include <shared_gui_components/grid/VTGridController.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>

#include <QWidget>

#include <optional>
#include <set>
#include <vector>

class QComboBox;
class QLabel;

namespace vantora {

namespace model {
  class SpaceLoadDefinition;
  class SpaceInfiltrationDesignFlowRate;
  class SpaceInfiltrationEffectiveLeakageArea;
  class SpaceType;
}  // namespace model

class SpaceTypesGridView;
class VTGridView;
class VTItem;

class SpaceTypesGridController : public VTGridController
{
  Q_OBJECT

 public:
  SpaceTypesGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType, model::Model model,
                           std::vector<model::ModelObject> modelObjects);
  ~SpaceTypesGridController() override = default;

  void setCategoriesAndFields();

  // Space types by name (equal names by handle).
  void refreshModelObjects() override;
  void addColumns(const QString& category, std::vector<QString>& fields) override;
  void checkSelectedFields() override;

  static std::vector<model::ModelObject> spaceTypesByName(const model::Model& model);

  // What the cells' setters and drops do, on the row's space type.
  // A new load of the dropped definition's kind; false for a definition
  // of no kind a space type holds.
  static bool addLoadFromDefinition(model::SpaceType* spaceType, const model::SpaceLoadDefinition& definition);
  static bool dropDesignFlowRate(model::SpaceType* spaceType, const model::SpaceInfiltrationDesignFlowRate& dropped);
  static bool dropLeakageArea(model::SpaceType* spaceType,
                              const model::SpaceInfiltrationEffectiveLeakageArea& dropped);
  // Each setter writes first and clears the fields that depend on the
  // value only once the model took it.
  bool setStandardsTemplate(model::SpaceType* spaceType, const std::string& value);
  bool setStandardsBuildingType(model::SpaceType* spaceType, const std::string& value);

 public slots:
  void onCategorySelected(int index) override;
  // Copies a space type dropped from the model or the component library.
  void onItemDropped(const VTItemId& itemId) override;
  void onComboBoxIndexChanged(int index) override;
  // Hides the load sub-rows of every kind but the chosen one.
  void filterChanged(const QString& text);

 private:
  // Null unless the controller sits in a SpaceTypesGridView.
  SpaceTypesGridView* spaceTypesGridView() const;
  VTGridView* ownGridView() const;
  // Makes the row's combo boxes of these fields list their choices again.
  void refreshChoices(const model::SpaceType& spaceType, const std::vector<QString>& fields);

  template <typename T>
  void addInfiltrationColumn(const QString& field, bool (*drop)(model::SpaceType*, const T&));

  // The load kind that the load columns of "Custom" list; none for every kind.
  std::optional<IddObjectType> m_customLoadType;
};

class SpaceTypesGridView : public QWidget
{
  Q_OBJECT

 public:
  SpaceTypesGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~SpaceTypesGridView() override = default;

  std::set<model::ModelObject> selectedObjects() const;

  SpaceTypesGridController* gridController() const { return m_gridController; }
  VTGridView* gridView() const { return m_gridView; }
  QComboBox* loadTypeFilter() const { return m_loadTypeFilter; }
  QLabel* loadTypeLabel() const { return m_loadTypeLabel; }

 signals:
  // Inputs the page's owner drives; passed to the controller.
  void toggleUnitsClicked(bool displayIP);
  // An inspectable name in the grid was clicked.
  void dropZoneItemClicked(vantora::VTItem* item);
  void selectionCleared();

 private:
  QComboBox* m_loadTypeFilter = nullptr;
  bool m_isIP;
  SpaceTypesGridController* m_gridController = nullptr;
  QLabel* m_loadTypeLabel = nullptr;
  VTGridView* m_gridView = nullptr;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_SPACETYPESGRIDVIEW_HPP
