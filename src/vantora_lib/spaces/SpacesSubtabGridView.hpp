#ifndef VANTORA_LIB_SPACES_SPACESSUBTABGRIDVIEW_HPP
#define VANTORA_LIB_SPACES_SPACESSUBTABGRIDVIEW_HPP

// The base of the Spaces tab's grid sub-tabs: a grid of the model's spaces
// under a bar of filters that the derived view picks. Each filter keeps the
// handles of the objects it hides; the grid shows what no filter hides.

#include <shared_gui_components/grid/GridViewSubTab.hpp>

#include <roriruveru/core/UUID.hpp>

#include <set>
#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QString;

namespace vantora {

class SpacesSubtabGridView : public GridViewSubTab
{
  Q_OBJECT

 public:
  SpacesSubtabGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~SpacesSubtabGridView() override = default;

  // The filters, with all their entries: a combo lists them when first opened or asked for.
  QComboBox* storyFilter() const { return listed(m_storyFilter); }
  QComboBox* thermalZoneFilter() const { return listed(m_thermalZoneFilter); }
  QComboBox* spaceTypeFilter() const { return listed(m_spaceTypeFilter); }
  QComboBox* subSurfaceTypeFilter() const { return listed(m_subSurfaceTypeFilter); }
  QComboBox* loadTypeFilter() const { return listed(m_loadTypeFilter); }
  QComboBox* windExposureFilter() const { return listed(m_windExposureFilter); }
  QComboBox* sunExposureFilter() const { return listed(m_sunExposureFilter); }
  QComboBox* outsideBoundaryConditionFilter() const { return listed(m_outsideBoundaryConditionFilter); }
  QComboBox* surfaceTypeFilter() const { return listed(m_surfaceTypeFilter); }
  QComboBox* interiorPartitionGroupFilter() const { return listed(m_interiorPartitionGroupFilter); }
  QLineEdit* spaceNameFilter() const { return m_spaceNameFilter; }
  QGridLayout* filtersLayout() const { return m_filtersLayout; }

 protected:
  void addSpaceNameFilter();
  void addStoryFilter();
  void addThermalZoneFilter();
  void addSpaceTypeFilter();
  void addSubSurfaceTypeFilter();
  void addLoadTypeFilter();
  void addWindExposureFilter();
  void addSunExposureFilter();
  void addOutsideBoundaryConditionFilter();
  void addSurfaceTypeFilter();
  void addInteriorPartitionGroupFilter();

  // Unites the hidden sets and installs the grid's row filter.
  void filterChanged();

  // A new space for the Spaces object type; nothing for any other.
  void addObject(const IddObjectType& type) override;
  using GridViewSubTab::addObject;
  // Removes every space that has neither a thermal zone nor surfaces.
  void purgeObjects(const IddObjectType& type) override;

  // Stretches the row below and the column after the bar, then creates the
  // grid view on m_gridController, installs it and puts the bar above it.
  void installSpacesGrid();

  QGridLayout* m_filtersLayout;
  // Every space of the model, in the model's order.
  std::vector<model::ModelObject> m_spaces;

 public slots:
  virtual void spaceNameFilterChanged();
  virtual void subSurfaceTypeFilterChanged(const QString& text);
  virtual void storyFilterChanged(const QString& text);
  virtual void thermalZoneFilterChanged(const QString& text);
  virtual void spaceTypeFilterChanged(const QString& text);
  virtual void loadTypeFilterChanged(const QString& text);
  virtual void windExposureFilterChanged(const QString& text);
  virtual void sunExposureFilterChanged(const QString& text);
  virtual void outsideBoundaryConditionFilterChanged(const QString& text);
  virtual void surfaceTypeFilterChanged(const QString& text);
  virtual void interiorPartitionGroupFilterChanged(const QString& text);

 private:
  using Hidden = std::set<UUID>;
  enum class Relation
  {
    Story,
    ThermalZone,
    SpaceType
  };

  QComboBox* addComboFilter(const QString& label, int width, void (SpacesSubtabGridView::*fill)(QComboBox*),
                            void (SpacesSubtabGridView::*slot)(const QString&));
  void addFilterBlock(const QString& label, QWidget* control);

  void fillStories(QComboBox* combo);
  void fillThermalZones(QComboBox* combo);
  void fillSpaceTypes(QComboBox* combo);
  void fillInteriorPartitionGroups(QComboBox* combo);
  void fillLoadTypes(QComboBox* combo);
  void fillSubSurfaceTypes(QComboBox* combo);
  void fillSurfaceTypes(QComboBox* combo);
  void fillOutsideBoundaryConditions(QComboBox* combo);
  void fillSunExposures(QComboBox* combo);
  void fillWindExposures(QComboBox* combo);

  void relationFilterChanged(Relation relation, QComboBox* combo, const QString& text, Hidden& hidden);

  // Fills a combo filter whose entries are still to come; null stays null.
  static QComboBox* listed(QComboBox* combo);

  // The combo filters made but not in the bar yet, with how each is filled.
  std::vector<std::pair<QComboBox*, void (SpacesSubtabGridView::*)(QComboBox*)>> m_unfilledFilters;
  template <typename Test>
  void valueFilterChanged(const QString& text, Hidden& hidden, Test excludes);

  std::vector<model::ModelObject> rowObjects() const;
  std::set<model::ModelObject> selectorObjects() const;

  QLineEdit* m_spaceNameFilter = nullptr;
  QComboBox* m_storyFilter = nullptr;
  QComboBox* m_thermalZoneFilter = nullptr;
  QComboBox* m_spaceTypeFilter = nullptr;
  QComboBox* m_subSurfaceTypeFilter = nullptr;
  QComboBox* m_loadTypeFilter = nullptr;
  QComboBox* m_windExposureFilter = nullptr;
  QComboBox* m_sunExposureFilter = nullptr;
  QComboBox* m_outsideBoundaryConditionFilter = nullptr;
  QComboBox* m_surfaceTypeFilter = nullptr;
  QComboBox* m_interiorPartitionGroupFilter = nullptr;

  // Keyed by handle value: a removed object's own handle no longer orders it.
  Hidden m_hiddenByStory;
  Hidden m_hiddenByThermalZone;
  Hidden m_hiddenBySpaceType;
  Hidden m_hiddenBySubSurfaceType;
  Hidden m_hiddenBySpaceName;
  Hidden m_hiddenByWindExposure;
  Hidden m_hiddenBySunExposure;
  Hidden m_hiddenByOutsideBoundaryCondition;
  Hidden m_hiddenBySurfaceType;
  Hidden m_hiddenByInteriorPartitionGroup;
  Hidden m_hiddenByLoadType;

 protected slots:
  void onSelectItem() override = 0;
  void onClearSelection() override = 0;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SPACES_SPACESSUBTABGRIDVIEW_HPP
