#ifndef VANTORA_LIB_SPACES_SPACESSHADINGGRIDVIEW_HPP
#define VANTORA_LIB_SPACES_SPACESSHADINGGRIDVIEW_HPP

// The Shading sub-tab: the shading surfaces of every space's shading
// surface groups, with their group, construction and transmittance.

#include "SpacesGridController.hpp"
#include "SpacesSubtabGridView.hpp"

namespace vantora {

class SpacesShadingGridController : public SpacesGridController
{
  Q_OBJECT

 public:
  SpacesShadingGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType, model::Model model,
                              std::vector<model::ModelObject> modelObjects);
  ~SpacesShadingGridController() override = default;

  // A shading surface belongs to the space of its group.
  bool belongsToRow(const model::ModelObject& object, const model::ModelObject& rowObject) const override;

 protected:
  std::optional<DataSource> selectionSource() const override;
  bool addColumn(const QString& field) override;
  bool ignoresField(const QString& field) const override;

 private:
  void setCategoriesAndFields();
};

class SpacesShadingGridView : public SpacesSubtabGridView
{
  Q_OBJECT

 public:
  SpacesShadingGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~SpacesShadingGridView() override = default;

 protected slots:
  void onSelectItem() override;
  void onClearSelection() override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SPACES_SPACESSHADINGGRIDVIEW_HPP
