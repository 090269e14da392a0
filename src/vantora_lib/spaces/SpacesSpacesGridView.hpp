#ifndef VANTORA_LIB_SPACES_SPACESSPACESGRIDVIEW_HPP
#define VANTORA_LIB_SPACES_SPACESSPACESGRIDVIEW_HPP

// The Properties sub-tab: one row per space, assigning its story, zone,
// space type, default sets and outdoor air, and listing its infiltration.

#include "SpacesGridController.hpp"
#include "SpacesSubtabGridView.hpp"

namespace vantora {

namespace model {
  class Space;
  class SpaceInfiltrationDesignFlowRate;
  class SpaceInfiltrationEffectiveLeakageArea;
}  // namespace model

class SpacesSpacesGridController : public SpacesGridController
{
  Q_OBJECT

 public:
  SpacesSpacesGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType, model::Model model,
                             std::vector<model::ModelObject> modelObjects);
  ~SpacesSpacesGridController() override = default;

  // Gives the row's space an infiltration object like `dropped`: a copy
  // when it belongs to a space or space type or to another model, so the
  // original keeps its place; a free object of the space's model itself.
  static bool dropDesignFlowRateOnSpace(model::Space* space, model::SpaceInfiltrationDesignFlowRate dropped);
  static bool dropLeakageAreaOnSpace(model::Space* space, model::SpaceInfiltrationEffectiveLeakageArea dropped);

 public slots:
  void onCategorySelected(int index) override;

 protected:
  bool addColumn(const QString& field) override;

 private:
  void setCategoriesAndFields();
  // The names of the space's own infiltration objects of type T, then an
  // empty target that takes a dropped one.
  template <typename T, typename List>
  void addInfiltrationColumn(const QString& field, List list, bool (*drop)(model::Space*, T));
};

class SpacesSpacesGridView : public SpacesSubtabGridView
{
  Q_OBJECT

 public:
  SpacesSpacesGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~SpacesSpacesGridView() override = default;

 protected slots:
  void onSelectItem() override;
  void onClearSelection() override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SPACES_SPACESSPACESGRIDVIEW_HPP
