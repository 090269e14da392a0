#ifndef VANTORA_LIB_FACILITY_FACILITYSTORIESGRIDVIEW_HPP
#define VANTORA_LIB_FACILITY_FACILITYSTORIESGRIDVIEW_HPP

// The Facility tab's "Stories" sub-tab: every building story in a grid, one
// row each, under a filter bar that keeps the stories whose nominal Z
// coordinate lies between two bounds typed in the units shown.

#include "FacilityFilterBar.hpp"

#include <shared_gui_components/grid/GridViewSubTab.hpp>
#include <shared_gui_components/grid/VTGridController.hpp>

class QLineEdit;

namespace vantora {

class FacilityStoriesGridController : public VTGridController
{
  Q_OBJECT

 public:
  FacilityStoriesGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType,
                                const model::Model& model, const std::vector<model::ModelObject>& modelObjects);
  ~FacilityStoriesGridController() override = default;

  // The model's stories by name.
  static std::vector<model::ModelObject> storiesByName(const model::Model& model);

  void refreshModelObjects() override;
  void addColumns(const QString& category, std::vector<QString>& fields) override;

 public slots:
  void onCategorySelected(int index) override;
  // Stories come from the right column's lists, not from the grid's zone.
  void onItemDropped(const VTItemId& itemId) override;

 private:
  void setCategoriesAndFields();
  bool addColumn(const QString& field);
};

class FacilityStoriesGridView : public GridViewSubTab
{
  Q_OBJECT

 public:
  FacilityStoriesGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~FacilityStoriesGridView() override = default;

  QLineEdit* greaterThanFilter() const { return m_zFilter.lowerEdit(); }
  QLineEdit* lessThanFilter() const { return m_zFilter.upperEdit(); }
  QGridLayout* filtersLayout() const { return m_filtersLayout; }

 protected:
  using GridViewSubTab::addObject;
  // One new story for the story type; nothing for any other.
  void addObject(const IddObjectType& type) override;
  // Removes every story that no space names.
  void purgeObjects(const IddObjectType& type) override;

 public slots:
  void greaterThanFilterChanged();
  void lessThanFilterChanged();

 protected slots:
  void onSelectItem() override;
  void onClearSelection() override;

 private:
  void filterChanged();
  // The bounds are read in the units shown: a unit change reads them anew.
  void onUnitsToggled(bool displayIP);

  RangeFilter m_zFilter;
  QGridLayout* m_filtersLayout = nullptr;
  bool m_filterInstalled = false;
};

}  // namespace vantora

#endif  // VANTORA_LIB_FACILITY_FACILITYSTORIESGRIDVIEW_HPP
