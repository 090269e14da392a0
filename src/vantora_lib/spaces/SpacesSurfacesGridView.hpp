/*
 * Pairs a controller that defines the surface columns with a view that filters the spaces and
 * hosts the controller's grid; the view makes the controller in its constructor.
 */
#ifndef VANTORA_LIB_SPACES_SPACESSURFACESGRIDVIEW_HPP
#define VANTORA_LIB_SPACES_SPACESSURFACESGRIDVIEW_HPP

// The Surfaces sub-tab: every surface of the model, grouped under its space.

#include "SpacesGridController.hpp"
#include "SpacesSubtabGridView.hpp"

namespace vantora {

class SpacesSurfacesGridController : public SpacesGridController
{
  Q_OBJECT

 public:
  SpacesSurfacesGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType, model::Model model,
                               std::vector<model::ModelObject> modelObjects);
  ~SpacesSurfacesGridController() override = default;

 protected:
  // The same source as the columns use.
  std::optional<DataSource> selectionSource() const override;
  // Returns false, adding nothing, when the title is not one of this grid's.
  bool addColumn(const QString& field) override;

 private:
  // Called by the constructor, before any column is asked for.
  void setCategoriesAndFields();
};

class SpacesSurfacesGridView : public SpacesSubtabGridView
{
  Q_OBJECT

 public:
  SpacesSurfacesGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~SpacesSurfacesGridView() override = default;

 protected slots:
  void onSelectItem() override;
  void onClearSelection() override;

 private:
  void disableButtons();
};

}  // namespace vantora

#endif  // VANTORA_LIB_SPACES_SPACESSURFACESGRIDVIEW_HPP
