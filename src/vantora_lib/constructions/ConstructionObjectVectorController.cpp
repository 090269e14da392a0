/*
 * Turns drops, replacements and remove clicks on the layer list into edits of the construction's
 * layers. onDrop and onReplaceItem work out where the material goes and whether it leaves an old
 * place, then both end in insert. There the kind and the layer limit are checked before a material
 * is brought into the model, and a late failure is rolled back. The edits do not refresh the list
 * themselves: the model's change notices ask for a report, and makeVector reads the layers anew.
 */
#include "ConstructionObjectVectorController.hpp"

#include <shared_gui_components/DropAdditions.hpp>

#include <model_editor/DialogService.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/ComponentData.hpp>
#include <roriruveru/model/constructions/LayeredConstruction.hpp>
#include <roriruveru/model/constructions/Material.hpp>

#include <boost/assert.hpp>


namespace vantora {

namespace {

  // The kind of material behind a dropped id, read without copying anything
  // into the model: a refused drop must leave nothing behind.
  std::optional<IddObjectType> droppedMaterialType(const VTItemId& itemId) {
    if (const auto object = ItemLookups::getModelObject(itemId)) {
      if (!object->optionalCast<model::Material>()) {
        return std::nullopt;
      }
      return object->iddObjectType();
    }
    if (const auto component = ItemLookups::getComponent(itemId)) {
      const auto primary = component->primaryObject();
      if (primary.optionalCast<model::Material>()) {
        return primary.iddObjectType();
      }
    }
    return std::nullopt;
  }

  // The material for the construction's model: its own, a copy of a library
  // material, or the material of an inserted library component, both brought
  // through `additions`.
  std::optional<model::Material> materialFromItemId(const VTItemId& itemId, DropAdditions& additions) {
    if (auto object = ItemLookups::getModelObject(itemId)) {
      if (!object->optionalCast<model::Material>()) {
        return std::nullopt;
      }
      // A library material belongs to another model and is copied; any other object id yields the
      // object itself, so moving a layer makes no new material.
      if (ItemLookups::fromComponentLibrary(itemId)) {
        object = additions.copyIn(*object);
      }
      return object->optionalCast<model::Material>();
    }
    const auto component = ItemLookups::getComponent(itemId);
    if (!component || !component->primaryObject().optionalCast<model::Material>()) {
      return std::nullopt;
    }
    if (const auto data = additions.insert(*component)) {
      return data->primaryComponentObject().optionalCast<model::Material>();
    }
    return std::nullopt;
  }

}  // namespace

ConstructionObjectVectorController::ConstructionObjectVectorController(QWidget* parentWidget)
  : m_parentWidget(parentWidget) {}

ConstructionObjectVectorController::~ConstructionObjectVectorController() = default;

// Sorts materials by an explicit list. A type outside it stops at the assertion, or comes back as
// Other where assertions are compiled out, so a new material type has to be added here.
ConstructionObjectVectorController::LayerType ConstructionObjectVectorController::getLayerType(
  const IddObjectType& type) {
  switch (type.value()) {
    case IddObjectType::VT_WindowMaterial_Blind:
    case IddObjectType::VT_WindowMaterial_DaylightRedirectionDevice:
    case IddObjectType::VT_WindowMaterial_Gas:
    case IddObjectType::VT_WindowMaterial_GasMixture:
    case IddObjectType::VT_WindowMaterial_Glazing:
    case IddObjectType::VT_WindowMaterial_GlazingGroup_Thermochromic:
    case IddObjectType::VT_WindowMaterial_Glazing_RefractionExtinctionMethod:
    case IddObjectType::VT_WindowMaterial_Screen:
    case IddObjectType::VT_WindowMaterial_Shade:
    case IddObjectType::VT_WindowMaterial_SimpleGlazingSystem:
      return Fenestration;
    case IddObjectType::VT_Material:
    case IddObjectType::VT_Material_AirGap:
    case IddObjectType::VT_Material_InfraredTransparent:
    case IddObjectType::VT_Material_NoMass:
    case IddObjectType::VT_Material_RoofVegetation:
      return Opaque;
    default:
      break;
  }
  BOOST_ASSERT(false);
  return Other;
}

// Empty when nothing is attached, when the object's handle is null or when it is no layered
// construction; callers then do nothing.
std::optional<model::LayeredConstruction> ConstructionObjectVectorController::construction() const {
  if (!m_modelObject || m_modelObject->handle().isNull()) {
    return std::nullopt;
  }
  return m_modelObject->optionalCast<model::LayeredConstruction>();
}

// Tells a move from an addition. The position alone is not enough: the layer found there must also
// have the id's handle, which rules out a position that has gone stale.
std::optional<int> ConstructionObjectVectorController::layerPosition(const VTItemId& itemId) const {
  const auto position = itemId.position();
  if (!position || fromComponentLibrary(itemId)) {
    return std::nullopt;
  }
  const auto c = construction();
  const auto object = getModelObject(itemId);
  if (!c || !object) {
    return std::nullopt;
  }
  const auto layers = c->layers();
  if (*position < 0 || *position >= static_cast<int>(layers.size())
      || layers[static_cast<std::size_t>(*position)].handle() != object->handle()) {
    return std::nullopt;
  }
  return position;
}

std::vector<VTItemId> ConstructionObjectVectorController::makeVector() {
  std::vector<VTItemId> result;
  if (const auto c = construction()) {
    // A material used twice gives two ids, so item positions line up with layer indexes.
    for (const auto& layer : c->layers()) {
      result.push_back(itemIdFromModelObject(layer, false));
    }
  }
  return result;
}

void ConstructionObjectVectorController::insert(const VTItemId& itemId, int position,
                                                std::optional<int> removalPosition) {
  auto c = construction();
  if (!c) {
    return;
  }
  const auto type = droppedMaterialType(itemId);
  if (!type) {
    return;
  }
  const unsigned count = c->numLayers();
  // An empty construction takes either kind. Otherwise the first layer speaks for all, since this
  // check keeps them alike.
  if (count > 0) {
    BOOST_ASSERT(this->parentWidget());
    if (getLayerType(c->layers().front().iddObjectType()) != getLayerType(*type)) {
      DialogService::instance().warning(parentWidget(), QStringLiteral("Error Adding Layer"),
                                        QStringLiteral("New layer type must match existing layer type."),
                                        QMessageBox::Ok, QMessageBox::NoButton);
      return;
    }
  }
  // A negative maximum means no limit. A move is let through even at 12 of 12 layers, because the
  // erase below brings the count back.
  if (!removalPosition && m_maximumLayers >= 0 && static_cast<int>(count) >= m_maximumLayers) {
    return;
  }
  // Records what this drop brings into the model, so the two failure exits below can take it out
  // again.
  DropAdditions additions(c->model());
  const auto material = materialFromItemId(itemId, additions);
  if (!material) {
    additions.removeAdded();
    return;
  }
  const unsigned at = position < 0 ? count : static_cast<unsigned>(position);
  if (!c->insertLayer(at, *material)) {
    additions.removeAdded();
    return;
  }
  // Erasing comes last, so a refused insertion loses no layer. removalPosition therefore counts in
  // the list that already holds the new layer.
  if (removalPosition) {
    c->eraseLayer(static_cast<unsigned>(*removalPosition));
  }
}

// Appending shifts no index, so the old position can be passed as it is: A B C with A dropped
// becomes A B C A, then B C A.
void ConstructionObjectVectorController::onDrop(const VTItemId& itemId) {
  insert(itemId, -1, layerPosition(itemId));
}

void ConstructionObjectVectorController::onReplaceItem(VTItem* currentItem, const VTItemId& replacementItemId) {
  if (!construction() || currentItem == nullptr) {
    return;
  }
  const auto target = currentItem->position();
  auto removal = layerPosition(replacementItemId);
  if (!target || *target < 0) {
    insert(replacementItemId, -1, removal);
    return;
  }
  if (removal) {
    if (*removal == *target) {
      return;
    }
    if (*removal > *target) {
      // The insertion in front pushes the old layer back by one. In A B C D, dragging D onto B has
      // removal 3 and target 1: inserting gives A D B C D, and erasing index 4 leaves A D B C.
      ++*removal;
    }
  }
  insert(replacementItemId, *target, removal);
}

void ConstructionObjectVectorController::onRemoveItem(VTItem* item) {
  auto c = construction();
  if (!c || item == nullptr) {
    return;
  }
  const auto object = getModelObject(item->itemId());
  if (!object) {
    return;
  }
  const auto layers = c->layers();
  // The clicked layer when it holds the material; a material used twice
  // loses the layer the modeller pointed at, not its first one.
  if (const auto position = item->position();
      position && *position >= 0 && *position < static_cast<int>(layers.size())
      && layers[static_cast<std::size_t>(*position)].handle() == object->handle()) {
    c->eraseLayer(static_cast<unsigned>(*position));
    return;
  }
  // The item's position is missing or out of date, so the first layer with this material goes; no
  // match changes nothing.
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].handle() == object->handle()) {
      c->eraseLayer(static_cast<unsigned>(i));
      return;
    }
  }
}

// The arguments are not needed, as makeVector reads the whole layer list again.
void ConstructionObjectVectorController::onChangeRelationship(const model::ModelObject& /*modelObject*/,
                                                              int /*index*/, Handle /*newHandle*/,
                                                              Handle /*oldHandle*/) {
  reportItemsLater();
}

void ConstructionObjectVectorController::onDataChange(const model::ModelObject& /*modelObject*/) {
  reportItemsLater();
}

void ConstructionObjectVectorController::onChange(const model::ModelObject& /*modelObject*/) {
  reportItemsLater();
}

}  // namespace vantora
