/*
 * Runs a tab in which the rows ticked in a grid stand in for a list selection. The view is put
 * together in a fixed order: list and inspector, then the grid inside the inspector, then the
 * wiring from the grid's ticks to the Copy and Remove buttons. The controller turns button presses
 * and drops into edits of the model: it adds, clones, removes and purges space types, and adds
 * loads beside a selected one. It works on the model alone and does not call the grid.
 */
#include "SpaceTypesController.hpp"

#include "SpaceTypesGridView.hpp"

#include <shared_gui_components/lists/ModelObjectListView.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>
#include <roriruveru/model/loads/GasEquipment.hpp>
#include <roriruveru/model/loads/GasEquipmentDefinition.hpp>
#include <roriruveru/model/loads/HotWaterEquipment.hpp>
#include <roriruveru/model/loads/HotWaterEquipmentDefinition.hpp>
#include <roriruveru/model/loads/InternalMass.hpp>
#include <roriruveru/model/loads/InternalMassDefinition.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/Luminaire.hpp>
#include <roriruveru/model/loads/LuminaireDefinition.hpp>
#include <roriruveru/model/loads/OtherEquipment.hpp>
#include <roriruveru/model/loads/OtherEquipmentDefinition.hpp>
#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/loads/SteamEquipment.hpp>
#include <roriruveru/model/loads/SteamEquipmentDefinition.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QStackedWidget>

#include <boost/assert.hpp>

#include <array>
#include <set>

namespace vantora {

namespace {

  // A new load of one kind, on a new definition of its own.
  struct NewLoad
  {
    // The key that newLoadFor() compares with the selected object's type.
    IddObjectType loadType;
    // A plain function pointer is enough because the lambda behind it captures nothing; the model
    // comes in as an argument.
    model::ModelObject (*make)(const model::Model& model);
  };

  // The definition is made first because the load is constructed from it. The load comes back
  // without a parent, which the caller must set.
  template <typename Definition, typename Load>
  NewLoad newLoad() {
    return {Load::iddObjectType(), [](const model::Model& model) -> model::ModelObject {
              const Definition definition(model);
              return Load(definition);
            }};
  }

  // Returns null for a type that is not in the table. The pointer leads into a static array, so it
  // stays valid after the call. A new kind of load needs a row here and a larger array size.
  const NewLoad* newLoadFor(const IddObjectType& type) {
    static const std::array<NewLoad, 10> table = {
      newLoad<model::InternalMassDefinition, model::InternalMass>(),
      newLoad<model::PeopleDefinition, model::People>(),
      newLoad<model::LightsDefinition, model::Lights>(),
      newLoad<model::LuminaireDefinition, model::Luminaire>(),
      newLoad<model::ElectricEquipmentDefinition, model::ElectricEquipment>(),
      newLoad<model::GasEquipmentDefinition, model::GasEquipment>(),
      // The grid lists hot-water loads, so Add on one makes another rather than failing.
      newLoad<model::HotWaterEquipmentDefinition, model::HotWaterEquipment>(),
      newLoad<model::SteamEquipmentDefinition, model::SteamEquipment>(),
      newLoad<model::OtherEquipmentDefinition, model::OtherEquipment>(),
      newLoad<model::WaterUseEquipmentDefinition, model::WaterUseEquipment>(),
    };
    for (const NewLoad& row : table) {
      if (row.loadType == type) {
        return &row;
      }
    }
    return nullptr;
  }

}  // namespace

// ---- Inspector --------------------------------------------------------------------

SpaceTypeInspectorView::SpaceTypeInspectorView(bool isIP, const model::Model& model, QWidget* parent)
  : ModelObjectInspectorView(model, true, parent), m_isIP(isIP) {}

// A second call returns at once; without that check it would add another grid and connect the
// signals again.
void SpaceTypeInspectorView::buildGrid() {
  if (m_gridView != nullptr) {
    return;
  }
  // Made in the page that shows it, so that the grid is styled once.
  m_gridView = new SpaceTypesGridView(m_isIP, m_model, m_stackedWidget);
  m_stackedWidget->addWidget(m_gridView);
  // Drop-zone clicks travel out from the grid to the inspector, while cleared selections and unit
  // changes travel in.
  connect(m_gridView, &SpaceTypesGridView::dropZoneItemClicked, this, &ModelObjectInspectorView::dropZoneItemClicked);
  connect(this, &ModelObjectInspectorView::selectionCleared, m_gridView, &SpaceTypesGridView::selectionCleared);
  connect(this, &ModelObjectInspectorView::toggleUnitsClicked, m_gridView, &SpaceTypesGridView::toggleUnitsClicked);
}

// Gives an empty set until buildGrid() has run, so callers need no null check.
std::set<model::ModelObject> SpaceTypeInspectorView::selectedObjects() const {
  return m_gridView ? m_gridView->selectedObjects() : std::set<model::ModelObject>();
}

// Records the unit system that buildGrid() passes to a new grid; a grid already built gets the
// change through toggleUnitsClicked.
void SpaceTypeInspectorView::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

// ---- Sub-tab view -------------------------------------------------------------------

SpaceTypesView::SpaceTypesView(bool isIP, const model::Model& model, QWidget* parent)
  : ModelSubTabView(new ModelObjectListView(model::SpaceType::iddObjectType(), model, true, false),
                    new SpaceTypeInspectorView(isIP, model, parent), true, parent) {
  // Only now that the inspector sits in this view.
  static_cast<SpaceTypeInspectorView*>(modelObjectInspectorView())->buildGrid();
  auto* list = qobject_cast<ModelObjectListView*>(itemSelector());
  // The assertion can be compiled out, so the null check below still guards the list in such
  // builds.
  BOOST_ASSERT(list);
  if (list != nullptr) {
    list->setItemsDraggable(false);
    connect(list, &VTItemSelector::selectionCleared, modelObjectInspectorView(), &VTInspectorView::clearSelection);
  }
  connect(modelObjectInspectorView(), &VTInspectorView::dropZoneItemClicked, this,
          &ModelSubTabView::dropZoneItemClicked);

  // The list is off the page, so the grid's ticks are the selection that
  // Copy and Remove act on: they are usable while a row is ticked.
  auto* inspector = static_cast<SpaceTypeInspectorView*>(modelObjectInspectorView());
  // Reaching the grid's inner view needs buildGrid() to have run, as gridView() is null before it.
  VTItemSelectorButtons* buttons = itemSelectorButtons();
  // Passing the buttons as the context object makes Qt drop the connection when they are
  // destroyed, so the captured pointer is not used after that.
  connect(inspector->gridView()->gridView(), &VTGridView::gridRowSelectionChanged, buttons,
          [buttons](int numSelected, int /*numSelectable*/) {
            // With three rows ticked both buttons are enabled; unticking the last one reports 0
            // and disables them.
            if (numSelected != 0) {
              buttons->enableCopyButton();
              buttons->enableRemoveButton();
            } else {
              buttons->disableCopyButton();
              buttons->disableRemoveButton();
            }
          });
}

// ---- Controller -----------------------------------------------------------------------

SpaceTypesController::SpaceTypesController(bool isIP, const model::Model& model, QWidget* viewParent)
  : ModelSubTabController(new SpaceTypesView(isIP, model, viewParent), model) {}

// Constructing the space type on the model is what adds it; the local handle itself is not needed
// afterwards.
void SpaceTypesController::onAddObject(const IddObjectType& iddObjectType) {
  BOOST_ASSERT(IddObjectType::VT_SpaceType == iddObjectType.value());
  [[maybe_unused]] const model::SpaceType spaceType(m_model);
}

// With a space type selected the result is a fresh one, not a copy. For a load, the parent and the
// table row are both checked before anything is created, so an early return leaves the model
// unchanged.
void SpaceTypesController::onAddObject(const model::ModelObject& modelObject) {
  if (modelObject.optionalCast<model::SpaceType>()) {
    [[maybe_unused]] const model::SpaceType spaceType(m_model);
    return;
  }
  const auto parent = modelObject.parent();
  BOOST_ASSERT(parent);
  if (!parent) {
    // Nothing to hang the new load on.
    return;
  }
  const NewLoad* row = newLoadFor(modelObject.iddObjectType());
  // An unlisted type stops a build with assertions on; otherwise it is logged and the model is
  // left as it was.
  if (row == nullptr) {
    BOOST_ASSERT(false);
    logFree(Error, "LoadsController", "Unknown IddObjectType '" + modelObject.iddObjectType().valueName() + "'");
    return;
  }
  // For a selected lights load this makes a lights definition and a lights load on it, then puts
  // the load under the same parent as the selected one. The selected load's own definition is not
  // shared.
  model::ModelObject load = row->make(m_model);
  load.setParent(*parent);
}

// The clone goes into the tab's own model, and the returned handle is not needed.
void SpaceTypesController::onCopyObject(const model::ModelObject& modelObject) {
  modelObject.clone(m_model);
}

void SpaceTypesController::onRemoveObject(model::ModelObject modelObject) {
  modelObject.remove();
}

void SpaceTypesController::onReplaceObject(model::ModelObject /*modelObject*/, const VTItemId& /*replacementItemId*/) {}

// Works by handle in two steps: collect the used space types, then remove the rest. If the
// building uses A, two spaces use B and nothing uses C, the set holds A and B and just C is
// removed. The type argument plays no part.
void SpaceTypesController::onPurgeObjects(const IddObjectType& /*iddObjectType*/) {
  // One pass over the spaces collects what is used; the building's own
  // space type stays even while no space takes it.
  std::set<UUID> used;
  // A model without a building, or a building without a space type, adds nothing to the set.
  if (const auto building = m_model.getOptionalUniqueModelObject<model::Building>()) {
    if (const auto spaceType = building->spaceType()) {
      used.insert(spaceType->handle());
    }
  }
  for (const model::Space& space : m_model.getConcreteModelObjects<model::Space>()) {
    if (const auto spaceType = space.spaceType()) {
      used.insert(spaceType->handle());
    }
  }
  // Starts after the set is complete, since a space type removed earlier might still turn out to
  // be used by a later space.
  for (model::SpaceType& spaceType : m_model.getConcreteModelObjects<model::SpaceType>()) {
    if (used.count(spaceType.handle()) == 0) {
      spaceType.remove();
    }
  }
}

// An item is looked up as a model object first and as a component second. Once it resolves to an
// object the component lookup is skipped, even if the object is not taken.
void SpaceTypesController::onDrop(const VTItemId& itemId) {
  if (const auto object = getModelObject(itemId)) {
    // Both conditions are needed: a space type that does not come from the component library is
    // ignored, so dropping one from elsewhere makes no duplicate.
    if (object->optionalCast<model::SpaceType>() && fromComponentLibrary(itemId)) {
      object->clone(m_model);
    }
    return;
  }
  if (const auto component = getComponent(itemId)) {
    // The component's primary object decides; a component built around another kind of object is
    // ignored.
    if (component->primaryObject().optionalCast<model::SpaceType>()) {
      m_model.insertComponent(*component);
    }
  }
}

void SpaceTypesController::onInspectItem(VTItem* /*item*/) {}

}  // namespace vantora
