/*
 * Collects the spaces of a model, lays out a bar of filters above a grid and joins their choices
 * into one object filter on the controller. A derived view adds its filters, creates the
 * controller and then calls installSpacesGrid, which gives the combo boxes the fills they run at
 * first use. Each filter has its own set of hidden handles: a change recomputes that set alone,
 * and filterChanged unites them all, so an object shows only if no filter hides it. Filters on
 * story, zone, space type and name test the rows; the others test the objects of the controller's
 * selector.
 */
#include "SpacesSubtabGridView.hpp"

#include <vantora_lib/loads/LoadKinds.hpp>

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/grid/VTGridController.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/NameOrder.hpp>

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <boost/assert.hpp>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace vantora {

namespace {

  // Position counts as well as text: isEntry expects "All" at index 0 and "Unassigned" at index 1,
  // so a fill must add them first and in this order.
  const QString allEntry = QStringLiteral("All");
  const QString unassignedEntry = QStringLiteral("Unassigned");
  constexpr int filterWidth = 150;
  constexpr int loadTypeFilterWidth = 225;

  // "All", then every object of the type in name order, each carrying its
  // handle: equal names and names like "All" stay apart.
  template <typename T>
  void fillObjects(QComboBox* combo, const model::Model& model, bool withUnassigned) {
    combo->clear();
    combo->addItem(QIcon(), allEntry);
    if (withUnassigned) {
      combo->addItem(QIcon(), unassignedEntry);
    }
    std::vector<T> objects = model.getConcreteModelObjects<T>();
    sortByName(objects);
    for (const T& object : objects) {
      const std::optional<std::string> name = object.name();
      // The handle travels as the entry's user data, which chosenHandle reads back. An object
      // without a name still gets an entry, so it can be chosen.
      combo->addItem(QIcon(), name ? toQString(*name) : QStringLiteral("unnamed"), toQString(object.handle()));
    }
  }

  // Plain texts without a handle; these filters compare by text. It only appends, so the list has
  // to be empty beforehand, or "All" would stand in it twice.
  void fillValues(QComboBox* combo, const std::vector<std::string>& values) {
    combo->addItem(QIcon(), allEntry);
    for (const std::string& value : values) {
      combo->addItem(QIcon(), toQString(value));
    }
  }

  // The handle the combo's current entry stands for; empty for "All" and
  // "Unassigned".
  QString chosenHandle(const QComboBox* combo) {
    // The two fixed entries carry no user data, so they give an empty string, as does a missing
    // combo.
    return combo ? combo->currentData().toString() : QString();
  }

  // With a combo the index decides, so a story that is itself named "All" at index 5 is not taken
  // for the fixed entry. Without one, the text is all there is to compare.
  bool isEntry(const QComboBox* combo, const QString& text, int index, const QString& entry) {
    return combo ? combo->currentIndex() == index : text == entry;
  }

  // A filter that lists its entries when first opened, stepped through or
  // asked for: thousands of space types cost nothing to a switch that never
  // looks at them. Until then it holds "All", the first entry of every fill.
  class FilterComboBox : public QComboBox
  {
   public:
    void setFill(std::function<void()> fill) { m_fill = std::move(fill); }
    void fill() {
      if (m_fill) {
        // The function is moved out before it runs, so the member is already empty during the
        // call. A second or nested call does nothing, and the list is filled once.
        std::exchange(m_fill, nullptr)();
      }
    }

    // The entries must be there before the base class opens the list, or the popup would show
    // "All" alone.
    void showPopup() override {
      fill();
      QComboBox::showPopup();
    }

   protected:
    // Filled before the key is handled, so that an arrow key pressed on "All" has a next entry to
    // move to.
    void keyPressEvent(QKeyEvent* event) override {
      fill();
      QComboBox::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override {
      fill();
      QComboBox::wheelEvent(event);
    }

   private:
    // Empty until setFill is called and again after the first fill.
    std::function<void()> m_fill;
  };

  // Gives the handle as text, the form in which the combo entries store it, so the two can be
  // compared directly.
  template <typename T>
  std::optional<QString> handleOf(const std::optional<T>& object) {
    if (!object) {
      return std::nullopt;
    }
    return toQString(object->handle());
  }

}  // namespace

// The filter layout starts without a parent widget; installSpacesGrid later hands it to the grid
// view. The spaces gathered here are the rows a derived view passes to its controller.
SpacesSubtabGridView::SpacesSubtabGridView(bool isIP, const model::Model& model, QWidget* parent)
  : GridViewSubTab(isIP, model, parent), m_filtersLayout(new QGridLayout()) {
  // Tens of thousands on a large model: taken over, not copied.
  std::vector<model::Space> spaces = model.getConcreteModelObjects<model::Space>();
  // Reserved once, so the list does not grow step by step while the spaces are moved in.
  m_spaces.reserve(spaces.size());
  for (model::Space& space : spaces) {
    m_spaces.emplace_back(std::move(space));
  }
  m_filtersLayout->setContentsMargins(7, 4, 0, 8);
  m_filtersLayout->setSpacing(5);
  auto* heading = new QLabel(QStringLiteral("Filters:"));
  heading->setObjectName(QStringLiteral("H2"));
  // An empty grid layout already counts one row and one column: the
  // heading goes to the first cell itself.
  m_filtersLayout->addWidget(heading, 0, 0, Qt::AlignLeft | Qt::AlignTop);
}

// Puts a title above its control and adds the pair as a new column in the last row. With only the
// heading in cell 0, 0, the first block goes to row 0, column 1 and the next to column 2.
void SpacesSubtabGridView::addFilterBlock(const QString& label, QWidget* control) {
  auto* box = new QVBoxLayout();
  auto* title = new QLabel(label);
  title->setObjectName(QStringLiteral("H3"));
  box->addWidget(title, 0, Qt::AlignLeft | Qt::AlignTop);
  box->addWidget(control, 0, Qt::AlignLeft | Qt::AlignTop);
  // Takes up the spare height, so that title and control stay together at the top of the cell.
  box->addStretch(0);
  m_filtersLayout->addLayout(box, m_filtersLayout->rowCount() - 1, m_filtersLayout->columnCount());
}

// Makes the combo, notes its fill for later and connects its slot. The combo stays empty until
// installSpacesGrid, so the slot does not run before the caller has stored the returned pointer.
QComboBox* SpacesSubtabGridView::addComboFilter(const QString& label, int width,
                                                void (SpacesSubtabGridView::*fill)(QComboBox*),
                                                void (SpacesSubtabGridView::*slot)(const QString&)) {
  // Has to be a FilterComboBox: listed and installSpacesGrid cast the pointer back to that type
  // without a check.
  auto* combo = new FilterComboBox();
  // Filled once the bar sits in the grid: moving a combo of thousands of
  // entries lays all of them out again. The fill is silent, so it hides nothing.
  m_unfilledFilters.emplace_back(combo, fill);
  combo->setFixedWidth(width);
  // The width is fixed: measuring the text of every entry for a width hint,
  // thousands of them on a large model, would be wasted at every layout.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // By index: two entries of equal text are still two choices.
  connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, slot](int /*index*/) {
    (this->*slot)(combo->currentText());
  });
  addFilterBlock(label, combo);
  return combo;
}

// The signal comes when Return is pressed or the field loses focus, not at each keystroke, so the
// rows are searched once per finished text.
void SpacesSubtabGridView::addSpaceNameFilter() {
  m_spaceNameFilter = new QLineEdit();
  m_spaceNameFilter->setFixedWidth(filterWidth);
  connect(m_spaceNameFilter, &QLineEdit::editingFinished, this, &SpacesSubtabGridView::spaceNameFilterChanged);
  addFilterBlock(QStringLiteral("Space Name"), m_spaceNameFilter);
}

// The combo is kept in a member because the slot needs its index and the handle of the entry, not
// just the text it is given.
void SpacesSubtabGridView::addStoryFilter() {
  m_storyFilter = addComboFilter(QStringLiteral("Story"), filterWidth, &SpacesSubtabGridView::fillStories,
                                 &SpacesSubtabGridView::storyFilterChanged);
}

void SpacesSubtabGridView::addThermalZoneFilter() {
  m_thermalZoneFilter = addComboFilter(QStringLiteral("Thermal Zone"), filterWidth,
                                       &SpacesSubtabGridView::fillThermalZones,
                                       &SpacesSubtabGridView::thermalZoneFilterChanged);
}

void SpacesSubtabGridView::addSpaceTypeFilter() {
  m_spaceTypeFilter = addComboFilter(QStringLiteral("Space Type"), filterWidth, &SpacesSubtabGridView::fillSpaceTypes,
                                     &SpacesSubtabGridView::spaceTypeFilterChanged);
}

void SpacesSubtabGridView::addSubSurfaceTypeFilter() {
  m_subSurfaceTypeFilter = addComboFilter(QStringLiteral("SubSurface Type"), filterWidth,
                                          &SpacesSubtabGridView::fillSubSurfaceTypes,
                                          &SpacesSubtabGridView::subSurfaceTypeFilterChanged);
}

void SpacesSubtabGridView::addLoadTypeFilter() {
  m_loadTypeFilter = addComboFilter(QStringLiteral("Load Type"), loadTypeFilterWidth,
                                    &SpacesSubtabGridView::fillLoadTypes,
                                    &SpacesSubtabGridView::loadTypeFilterChanged);
}

void SpacesSubtabGridView::addWindExposureFilter() {
  m_windExposureFilter = addComboFilter(QStringLiteral("Wind Exposure"), filterWidth,
                                        &SpacesSubtabGridView::fillWindExposures,
                                        &SpacesSubtabGridView::windExposureFilterChanged);
}

void SpacesSubtabGridView::addSunExposureFilter() {
  m_sunExposureFilter = addComboFilter(QStringLiteral("Sun Exposure"), filterWidth,
                                       &SpacesSubtabGridView::fillSunExposures,
                                       &SpacesSubtabGridView::sunExposureFilterChanged);
}

void SpacesSubtabGridView::addOutsideBoundaryConditionFilter() {
  m_outsideBoundaryConditionFilter = addComboFilter(QStringLiteral("Outside Boundary Condition"), filterWidth,
                                                    &SpacesSubtabGridView::fillOutsideBoundaryConditions,
                                                    &SpacesSubtabGridView::outsideBoundaryConditionFilterChanged);
}

void SpacesSubtabGridView::addSurfaceTypeFilter() {
  m_surfaceTypeFilter = addComboFilter(QStringLiteral("Surface Type"), filterWidth,
                                       &SpacesSubtabGridView::fillSurfaceTypes,
                                       &SpacesSubtabGridView::surfaceTypeFilterChanged);
}

void SpacesSubtabGridView::addInteriorPartitionGroupFilter() {
  m_interiorPartitionGroupFilter = addComboFilter(QStringLiteral("Interior Partition Group"), filterWidth,
                                                  &SpacesSubtabGridView::fillInteriorPartitionGroups,
                                                  &SpacesSubtabGridView::interiorPartitionGroupFilterChanged);
}

// The last argument adds "Unassigned", since a space may have no story.
void SpacesSubtabGridView::fillStories(QComboBox* combo) {
  fillObjects<model::BuildingStory>(combo, m_model, true);
}

void SpacesSubtabGridView::fillThermalZones(QComboBox* combo) {
  fillObjects<model::ThermalZone>(combo, m_model, true);
}

void SpacesSubtabGridView::fillSpaceTypes(QComboBox* combo) {
  fillObjects<model::SpaceType>(combo, m_model, true);
}

// No "Unassigned" here, so index 1 is already the first group.
void SpacesSubtabGridView::fillInteriorPartitionGroups(QComboBox* combo) {
  fillObjects<model::InteriorPartitionSurfaceGroup>(combo, m_model, false);
}

// The label is also the key by which loadTypeFilterChanged finds the kind again, so both must read
// the same list.
void SpacesSubtabGridView::fillLoadTypes(QComboBox* combo) {
  combo->addItem(QIcon(), allEntry);
  for (const LoadKind& kind : loadKinds()) {
    combo->addItem(QIcon(QPixmap(QString::fromLatin1(kind.icon))), QString::fromLatin1(kind.label));
  }
}

void SpacesSubtabGridView::fillSubSurfaceTypes(QComboBox* combo) {
  combo->clear();
  fillValues(combo, model::SubSurface::validSubSurfaceTypeValues());
}

void SpacesSubtabGridView::fillSurfaceTypes(QComboBox* combo) {
  fillValues(combo, model::Surface::validSurfaceTypeValues());
}

// The values of surfaces, although the filter also tests subsurfaces against them.
void SpacesSubtabGridView::fillOutsideBoundaryConditions(QComboBox* combo) {
  fillValues(combo, model::Surface::validOutsideBoundaryConditionValues());
}

void SpacesSubtabGridView::fillSunExposures(QComboBox* combo) {
  fillValues(combo, model::Surface::validSunExposureValues());
}

void SpacesSubtabGridView::fillWindExposures(QComboBox* combo) {
  fillValues(combo, model::Surface::validWindExposureValues());
}

// Returns the combo with its list filled, for callers that need the entries without opening it.
// Null passes through. The cast holds for combos made by addComboFilter.
QComboBox* SpacesSubtabGridView::listed(QComboBox* combo) {
  if (combo != nullptr) {
    static_cast<FilterComboBox*>(combo)->fill();
  }
  return combo;
}

// Falls back to the spaces collected at construction while there is no controller yet.
std::vector<model::ModelObject> SpacesSubtabGridView::rowObjects() const {
  return m_gridController ? m_gridController->modelObjects() : m_spaces;
}

std::set<model::ModelObject> SpacesSubtabGridView::selectorObjects() const {
  return m_gridController ? m_gridController->selectorObjects() : std::set<model::ModelObject>();
}

// Shared by the three filters on what a space refers to. It tests each row and hides those whose
// story, zone or space type is not the chosen one.
void SpacesSubtabGridView::relationFilterChanged(Relation relation, QComboBox* combo, const QString& text,
                                                 Hidden& hidden) {
  // Starts afresh, so handles from the earlier choice do not stay hidden. With "All" the set is
  // left empty.
  hidden.clear();
  if (!isEntry(combo, text, 0, allEntry)) {
    const bool unassigned = isEntry(combo, text, 1, unassignedEntry);
    const QString wanted = chosenHandle(combo);
    for (const model::ModelObject& row : rowObjects()) {
      const auto space = row.optionalCast<model::Space>();
      // A row that is not a space has none of these relations and stays visible.
      if (!space) {
        continue;
      }
      std::optional<QString> handle;
      std::optional<std::string> name;
      switch (relation) {
        case Relation::Story:
          handle = handleOf(space->buildingStory());
          // The object may be absent, so its name is read only when it is there. The name matters
          // only if there is no combo.
          name = space->buildingStory() ? space->buildingStory()->name() : std::nullopt;
          break;
        case Relation::ThermalZone:
          handle = handleOf(space->thermalZone());
          name = space->thermalZone() ? space->thermalZone()->name() : std::nullopt;
          break;
        case Relation::SpaceType:
          handle = handleOf(space->spaceType());
          name = space->spaceType() ? space->spaceType()->name() : std::nullopt;
          break;
      }
      bool shown = false;
      // "Unassigned" shows only spaces without the relation. With Story 2 chosen, a space on Story
      // 1 is hidden, and so is a space with no story.
      if (unassigned) {
        shown = !handle;
      } else if (combo) {
        shown = handle && *handle == wanted;
      } else {
        // Without the combo only the text is known.
        shown = name && toQString(*name) == text;
      }
      if (!shown) {
        hidden.insert(row.handle());
      }
    }
  }
  filterChanged();
}

// Shared by the filters on a fixed value. The test returns true to hide an object and must return
// false for types it does not judge, or choosing a window type would hide other objects as well.
template <typename Test>
void SpacesSubtabGridView::valueFilterChanged(const QString& text, Hidden& hidden, Test excludes) {
  hidden.clear();
  if (text != allEntry) {
    const std::string value = toString(text);
    // Goes over the objects of the selector, not over rowObjects(), so it can hide single entries
    // within a space.
    for (const model::ModelObject& object : selectorObjects()) {
      if (excludes(object, value)) {
        hidden.insert(object.handle());
      }
    }
  }
  filterChanged();
}

// Keeps rows whose name contains the text anywhere, in any case: "off" keeps "Open Office 2". An
// empty text hides nothing.
void SpacesSubtabGridView::spaceNameFilterChanged() {
  m_hiddenBySpaceName.clear();
  const QString text = m_spaceNameFilter ? m_spaceNameFilter->text() : QString();
  if (!text.isEmpty()) {
    for (const model::ModelObject& row : rowObjects()) {
      // A row without a name counts as an empty string, so any text typed hides it.
      const QString name = toQString(row.name().value_or(std::string()));
      if (name.indexOf(text, 0, Qt::CaseInsensitive) == -1) {
        m_hiddenBySpaceName.insert(row.handle());
      }
    }
  }
  filterChanged();
}

void SpacesSubtabGridView::storyFilterChanged(const QString& text) {
  relationFilterChanged(Relation::Story, m_storyFilter, text, m_hiddenByStory);
}

void SpacesSubtabGridView::thermalZoneFilterChanged(const QString& text) {
  relationFilterChanged(Relation::ThermalZone, m_thermalZoneFilter, text, m_hiddenByThermalZone);
}

void SpacesSubtabGridView::spaceTypeFilterChanged(const QString& text) {
  relationFilterChanged(Relation::SpaceType, m_spaceTypeFilter, text, m_hiddenBySpaceType);
}

void SpacesSubtabGridView::subSurfaceTypeFilterChanged(const QString& text) {
  valueFilterChanged(text, m_hiddenBySubSurfaceType, [](const model::ModelObject& object, const std::string& value) {
    const auto subSurface = object.optionalCast<model::SubSurface>();
    // The comparison ignores case, so a value stored in another case than the list's still
    // matches. An object of another type gives false and stays visible.
    return subSurface && !istringEqual(subSurface->subSurfaceType(), value);
  });
}

void SpacesSubtabGridView::surfaceTypeFilterChanged(const QString& text) {
  valueFilterChanged(text, m_hiddenBySurfaceType, [](const model::ModelObject& object, const std::string& value) {
    const auto surface = object.optionalCast<model::Surface>();
    return surface && !istringEqual(surface->surfaceType(), value);
  });
}

void SpacesSubtabGridView::outsideBoundaryConditionFilterChanged(const QString& text) {
  valueFilterChanged(text, m_hiddenByOutsideBoundaryCondition,
                     [](const model::ModelObject& object, const std::string& value) {
                       // Both types have this value, so both are tested. Other objects fall
                       // through to false and are not hidden.
                       if (const auto surface = object.optionalCast<model::Surface>()) {
                         return !istringEqual(surface->outsideBoundaryCondition(), value);
                       }
                       if (const auto subSurface = object.optionalCast<model::SubSurface>()) {
                         return !istringEqual(subSurface->outsideBoundaryCondition(), value);
                       }
                       return false;
                     });
}

void SpacesSubtabGridView::sunExposureFilterChanged(const QString& text) {
  valueFilterChanged(text, m_hiddenBySunExposure, [](const model::ModelObject& object, const std::string& value) {
    const auto surface = object.optionalCast<model::Surface>();
    return surface && !istringEqual(surface->sunExposure(), value);
  });
}

void SpacesSubtabGridView::windExposureFilterChanged(const QString& text) {
  valueFilterChanged(text, m_hiddenByWindExposure, [](const model::ModelObject& object, const std::string& value) {
    const auto surface = object.optionalCast<model::Surface>();
    return surface && !istringEqual(surface->windExposure(), value);
  });
}

// Finds the kind by its label and hides what is of another type.
void SpacesSubtabGridView::loadTypeFilterChanged(const QString& text) {
  m_hiddenByLoadType.clear();
  if (text != allEntry) {
    const auto& kinds = loadKinds();
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [&text](const LoadKind& candidate) { return text == candidate.label; });
    // The text comes from a list built from these same kinds, so it should be found. Where asserts
    // are off, an unknown text leaves the set empty and hides nothing.
    BOOST_ASSERT(kind != kinds.end());
    if (kind != kinds.end()) {
      for (const model::ModelObject& object : selectorObjects()) {
        // No cast comes first, unlike in the filters above: whatever is not of this exact type is
        // hidden.
        if (object.iddObjectType() != kind->loadType) {
          m_hiddenByLoadType.insert(object.handle());
        }
      }
    }
  }
  filterChanged();
}

void SpacesSubtabGridView::interiorPartitionGroupFilterChanged(const QString& text) {
  m_hiddenByInteriorPartitionGroup.clear();
  if (!isEntry(m_interiorPartitionGroupFilter, text, 0, allEntry)) {
    // Groups are compared by handle, so two groups with the same name remain two choices.
    const QString wanted = chosenHandle(m_interiorPartitionGroupFilter);
    for (const model::ModelObject& object : selectorObjects()) {
      const auto partition = object.optionalCast<model::InteriorPartitionSurface>();
      if (!partition) {
        continue;
      }
      const std::optional<QString> group = handleOf(partition->interiorPartitionSurfaceGroup());
      // A partition without a group is hidden as soon as one group is chosen.
      if (!group || *group != wanted) {
        m_hiddenByInteriorPartitionGroup.insert(object.handle());
      }
    }
  }
  filterChanged();
}

// Unites the sets of all filters, so one filter is enough to hide an object: a space that fits the
// name but not the story stays hidden. Every change handler ends with this call.
void SpacesSubtabGridView::filterChanged() {
  Hidden hidden;
  for (const Hidden* part :
       {&m_hiddenByStory, &m_hiddenByThermalZone, &m_hiddenBySpaceType, &m_hiddenBySubSurfaceType,
        &m_hiddenBySpaceName, &m_hiddenByWindExposure, &m_hiddenBySunExposure, &m_hiddenByOutsideBoundaryCondition,
        &m_hiddenBySurfaceType, &m_hiddenByInteriorPartitionGroup, &m_hiddenByLoadType}) {
    hidden.insert(part->begin(), part->end());
  }
  // Without a controller the sets are kept but not applied.
  if (m_gridController) {
    // The filter owns its own united set. Later changes to the single sets take effect only when
    // filterChanged runs again.
    m_gridController->setObjectFilter(
      [hidden = std::move(hidden)](const model::ModelObject& object) { return hidden.count(object.handle()) == 0; });
  }
}

// Only a space can be added here; a request for another type is ignored.
void SpacesSubtabGridView::addObject(const IddObjectType& type) {
  if (type == model::Space::iddObjectType()) {
    // The grid shows it through the model's notice.
    [[maybe_unused]] const model::Space space(m_model);
  }
}

// Removes spaces that have neither a thermal zone nor surfaces; one of the two is enough to keep a
// space. The list is fetched before the loop, so removing a space does not disturb it.
void SpacesSubtabGridView::purgeObjects(const IddObjectType& /*type*/) {
  for (model::Space space : m_model.getConcreteModelObjects<model::Space>()) {
    if (!space.thermalZone() && space.surfaces().empty()) {
      space.remove();
    }
  }
}

// Run once by a derived view, after its filters and its controller are in place.
void SpacesSubtabGridView::installSpacesGrid() {
  // The row and column just past the last ones take the spare room and keep the filters at the top
  // left. A filter added after this would be placed behind the stretch.
  m_filtersLayout->setRowStretch(m_filtersLayout->rowCount(), 100);
  m_filtersLayout->setColumnStretch(m_filtersLayout->columnCount(), 100);
  // Made where it shows: a move would restyle all of it.
  m_gridView = new VTGridView(m_gridController, QStringLiteral("Space"), QStringLiteral("Drop\nSpace"), false,
                              m_scrollLayout->parentWidget());
  installGridView(m_gridView);
  m_gridView->addLayoutToContentLayout(m_filtersLayout);
  // The list is taken out and the member left empty, so no combo could be prepared a second time
  // from it.
  for (const auto& [combo, fill] : std::exchange(m_unfilledFilters, {})) {
    // Styled while empty: its first polish changes its font, and a combo
    // lays out every entry of its list on a font change.
    combo->ensurePolished();
    // The first entry of an empty combo becomes the current one and would signal a change;
    // blocked, it does not run the filter's slot.
    const QSignalBlocker blocker(combo);
    combo->addItem(QIcon(), allEntry);
    // The captures copy the pointer and the fill out of the bindings. These refer to a temporary
    // list that is gone after the loop, long before the combo may be opened.
    static_cast<FilterComboBox*>(combo)->setFill([this, combo = combo, fill = fill] {
      // Silent: "All" stays the choice, so nothing is hidden anew.
      const QSignalBlocker silent(combo);
      // Removes the "All" added above, because the fill puts in its own as the first entry.
      combo->clear();
      (this->*fill)(combo);
    });
  }
  m_gridView->addSpacingToContentLayout(7);
  m_gridView->showDropZone(false);
}

}  // namespace vantora
