#ifndef VANTORA_LIB_SPACES_SPACESINTERIORPARTITIONSGRIDVIEW_HPP
#define VANTORA_LIB_SPACES_SPACESINTERIORPARTITIONSGRIDVIEW_HPP

// The Interior Partitions sub-tab: under each space the surfaces of all its
// interior partition groups, with the group each belongs to.

#include "SpacesGridController.hpp"
#include "SpacesSubtabGridView.hpp"

namespace vantora {

namespace model {
  class Space;
}  // namespace model

class SpacesInteriorPartitionsGridController : public SpacesGridController
{
  Q_OBJECT

 public:
  SpacesInteriorPartitionsGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType,
                                         model::Model model, std::vector<model::ModelObject> modelObjects);
  ~SpacesInteriorPartitionsGridController() override = default;

  // The surfaces of the space's groups, group by group in the SDK's order.
  static std::vector<model::ModelObject> partitionSurfacesOfSpace(const model::Space& space);
  // The group of each of those surfaces, on the same sub-row.
  static std::vector<std::optional<model::ModelObject>> partitionGroupsOfSpace(const model::Space& space);

  // The subsurfaces grid's shelf column shares the Custom list; it is no
  // column here and goes without a report.
  void addColumns(const QString& category, std::vector<QString>& fields) override;
  // A surface added to one of the space's groups is listed by the row.
  bool belongsToRow(const model::ModelObject& object, const model::ModelObject& rowObject) const override;

 protected:
  std::optional<DataSource> selectionSource() const override;
  bool addColumn(const QString& field) override;

 private:
  void setCategoriesAndFields();
};

class SpacesInteriorPartitionsGridView : public SpacesSubtabGridView
{
  Q_OBJECT

 public:
  SpacesInteriorPartitionsGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~SpacesInteriorPartitionsGridView() override = default;

 protected slots:
  // No button acts here: the selection serves "Apply to Selected".
  void onSelectItem() override;
  void onClearSelection() override;

 private:
  void disableButtons();
};

}  // namespace vantora

#endif  // VANTORA_LIB_SPACES_SPACESINTERIORPARTITIONSGRIDVIEW_HPP
