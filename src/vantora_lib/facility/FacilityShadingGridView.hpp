#ifndef VANTORA_LIB_FACILITY_FACILITYSHADINGGRIDVIEW_HPP
#define VANTORA_LIB_FACILITY_FACILITYSHADINGGRIDVIEW_HPP

// The Facility tab's "Shading" sub-tab: the site and building shading
// groups in a grid, one row per group, its shading surfaces listed inside
// the row, under a filter bar of surface name, group type, tilt and
// orientation. Spaces' own shading groups belong to the Spaces tab.

#include "FacilityFilterBar.hpp"

#include <shared_gui_components/grid/GridViewSubTab.hpp>
#include <shared_gui_components/grid/VTGridController.hpp>

#include <roriruveru/core/UUID.hpp>

#include <set>

class QComboBox;
class QLineEdit;

namespace vantora {

class FacilityShadingGridController : public VTGridController
{
  Q_OBJECT

 public:
  FacilityShadingGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType,
                                const model::Model& model, const std::vector<model::ModelObject>& modelObjects);
  ~FacilityShadingGridController() override = default;

  // The model's shading groups that are not a space's, by name.
  static std::vector<model::ModelObject> groupsByName(const model::Model& model);

  void refreshModelObjects() override;
  void addColumns(const QString& category, std::vector<QString>& fields) override;

 public slots:
  void onCategorySelected(int index) override;
  // Groups come from the right column's lists, not from the grid's zone.
  void onItemDropped(const VTItemId& itemId) override;

 private:
  void setCategoriesAndFields();
  bool addColumn(const QString& field);
};

class FacilityShadingGridView : public GridViewSubTab
{
  Q_OBJECT

 public:
  FacilityShadingGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~FacilityShadingGridView() override = default;

  QLineEdit* nameFilter() const { return m_nameFilter; }
  QComboBox* typeFilter() const { return m_typeFilter; }
  QLineEdit* tiltGreaterThanFilter() const { return m_tiltFilter.lowerEdit(); }
  QLineEdit* tiltLessThanFilter() const { return m_tiltFilter.upperEdit(); }
  QLineEdit* orientationGreaterThanFilter() const { return m_orientationFilter.lowerEdit(); }
  QLineEdit* orientationLessThanFilter() const { return m_orientationFilter.upperEdit(); }
  QGridLayout* filtersLayout() const { return m_filtersLayout; }

 protected:
  using GridViewSubTab::addObject;
  // One new group for the group type; nothing for any other.
  void addObject(const IddObjectType& type) override;
  // Removes the empty site and building groups and the surfaces of no
  // group; a space's groups stay with their space.
  void purgeObjects(const IddObjectType& type) override;

 public slots:
  void tiltFilterChanged();
  void orientationFilterChanged();
  void nameFilterChanged();
  void typeFilterChanged(const QString& text);

 protected slots:
  // The selection is of shading surfaces: they may be copied and removed.
  void onSelectItem() override;
  void onClearSelection() override;

 private:
  using Hidden = std::set<UUID>;

  // Fills `hidden` with the surfaces `rejects` turns away, then filters.
  template <typename Rejects>
  void refill(Hidden& hidden, bool inForce, Rejects rejects);
  template <typename Angle>
  void angleFilterChanged(const RangeFilter& filter, Hidden& hidden, Angle angle);
  void filterChanged();

  QLineEdit* m_nameFilter = nullptr;
  QComboBox* m_typeFilter = nullptr;
  RangeFilter m_tiltFilter;
  RangeFilter m_orientationFilter;
  QGridLayout* m_filtersLayout = nullptr;

  // Keyed by handle value: a removed object's own handle no longer orders it.
  Hidden m_objectsFilteredByName;
  Hidden m_objectsFilteredByTilt;
  Hidden m_objectsFilteredByType;
  Hidden m_objectsFilteredByOrientation;
};

}  // namespace vantora

#endif  // VANTORA_LIB_FACILITY_FACILITYSHADINGGRIDVIEW_HPP
