#ifndef VANTORA_LIB_SPACES_SPACESLOADSGRIDVIEW_HPP
#define VANTORA_LIB_SPACES_SPACESLOADSGRIDVIEW_HPP

// The Loads sub-tab: under each space its own loads, then those it takes
// from its space type, which are shown locked. A drop zone after each
// space's loads makes a new load of a dropped definition.

#include "SpacesGridController.hpp"
#include "SpacesSubtabGridView.hpp"

namespace vantora {

namespace model {
  class Space;
  class SpaceLoadDefinition;
}  // namespace model

class SpacesLoadsGridController : public SpacesGridController
{
  Q_OBJECT

 public:
  SpacesLoadsGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType, model::Model model,
                            std::vector<model::ModelObject> modelObjects);
  ~SpacesLoadsGridController() override = default;

  // The space's own loads kind by kind, then its space type's.
  static std::vector<model::ModelObject> loadsOfSpace(const model::Space& space);
  // A load of a space type: read-only here, and never selected.
  static bool isLoadFromSpaceType(const model::ModelObject& object);
  // A new load of the definition's kind in the space; a definition of
  // another model is copied in first. False, with nothing made, for a
  // definition of a kind a space does not hold or a load the space refuses.
  static bool addLoadFromDefinition(model::Space* space, const model::SpaceLoadDefinition& definition);

  // A load added to the space or to its space type is listed by the row.
  bool belongsToRow(const model::ModelObject& object, const model::ModelObject& rowObject) const override;

 public slots:
  // The space type's loads stay locked in every category.
  void onCategorySelected(int index) override;

 protected:
  std::optional<DataSource> selectionSource() const override;
  bool addColumn(const QString& field) override;

 private:
  void setCategoriesAndFields();
};

class SpacesLoadsGridView : public SpacesSubtabGridView
{
  Q_OBJECT

 public:
  SpacesLoadsGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~SpacesLoadsGridView() override = default;

 protected slots:
  // Purge stays disabled: here it would remove spaces, not loads.
  void onSelectItem() override;
  void onClearSelection() override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SPACES_SPACESLOADSGRIDVIEW_HPP
