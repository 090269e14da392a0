#ifndef VANTORA_LIB_SPACES_SPACESSUBSURFACESGRIDVIEW_HPP
#define VANTORA_LIB_SPACES_SPACESSUBSURFACESGRIDVIEW_HPP

// The Subsurfaces sub-tab: every subsurface of the model under its space,
// with what it refers to (its parent surface, shading control, frame and
// divider, daylighting shelf) edited in the same sub-row.

#include "SpacesGridController.hpp"
#include "SpacesSubtabGridView.hpp"

namespace vantora {

class SpacesSubsurfacesGridController : public SpacesGridController
{
  Q_OBJECT

 public:
  SpacesSubsurfacesGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType,
                                  model::Model model, std::vector<model::ModelObject> modelObjects);
  ~SpacesSubsurfacesGridController() override = default;

  // A subsurface, its shelf or its surface belongs to the space of the surface.
  bool belongsToRow(const model::ModelObject& object, const model::ModelObject& rowObject) const override;

 protected:
  std::optional<DataSource> selectionSource() const override;
  bool addColumn(const QString& field) override;
  bool ignoresField(const QString& field) const override;
  // The selection lists subsurfaces; a column of their shading controls,
  // frames or shelves writes the selected subsurface's own, and skips one
  // that has none.
  std::optional<model::ModelObject> applyTarget(const model::ModelObject& selected,
                                                const model::ModelObject& focused) const override;

 private:
  void setCategoriesAndFields();
  bool addGeneralColumn(const QString& field);
  bool addShadingControlColumn(const QString& field);
  bool addFrameAndDividerColumn(const QString& field);
  bool addShelfColumn(const QString& field);
};

class SpacesSubsurfacesGridView : public SpacesSubtabGridView
{
  Q_OBJECT

 public:
  SpacesSubsurfacesGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~SpacesSubsurfacesGridView() override = default;

 protected:
  using SpacesSubtabGridView::addObject;
  // The subsurface on the other side of an adjacent pair goes too.
  void removeObject(model::ModelObject object) override;

 protected slots:
  void onSelectItem() override;
  void onClearSelection() override;

 private:
  void disableButtons();
};

}  // namespace vantora

#endif  // VANTORA_LIB_SPACES_SPACESSUBSURFACESGRIDVIEW_HPP
