#include "ComponentItemFactory.hpp"

#include "LoopItemKinds.hpp"
#include "OASystemItem.hpp"
#include "ServiceWaterItems.hpp"

#include <vantora_lib/schedules/SchedulePalette.hpp>

#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/WaterToWaterComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>

#include <array>

namespace vantora {

namespace {

  bool componentRemovable(const model::ModelObject& object) {
    auto component = object.optionalCast<model::HVACComponent>();
    return component && component->isRemovable();
  }

  // The drawing four levels up: branch, group, demand side, drawing.
  const PlenumColorSource* plenumColorSource(const QGraphicsItem* item) {
    const QGraphicsItem* ancestor = item;
    for (int level = 0; level < 4 && ancestor != nullptr; ++level) {
      ancestor = ancestor->parentItem();
    }
    return ancestor != nullptr ? dynamic_cast<const PlenumColorSource*>(ancestor) : nullptr;
  }

  template <typename Item>
  GridItem* makeCell(const model::ModelObject& object, QGraphicsItem* parent) {
    auto* item = new Item(parent);
    item->setModelObject(object);
    return item;
  }

  GridItem* makeStraightCell(const model::ModelObject& object, QGraphicsItem* parent) {
    auto* item = new OneThreeStraightItem(parent, false);
    item->setModelObject(object);
    return item;
  }

  template <typename Item>
  GridItem* makePlenumCell(const model::ModelObject& object, QGraphicsItem* parent) {
    auto* item = new Item(parent);
    item->setModelObjectInternal(object);
    const PlenumColorSource* source = plenumColorSource(item);
    item->setColor(source != nullptr ? source->plenumColor(object.handle()) : defaultPlenumColor());
    return item;
  }

  // The system item carries no object of its own: its mixer cell holds the
  // system and the system's remove button.
  GridItem* makeOutdoorAirSystem(const model::ModelObject& object, QGraphicsItem* parent) {
    auto system = object.cast<model::AirLoopHVACOutdoorAirSystem>();
    return new OASystemItem(system, parent);
  }

  template <typename T>
  bool isA(const model::ModelObject& object) {
    return static_cast<bool>(object.optionalCast<T>());
  }

  struct ItemRule
  {
    bool (*matches)(const model::ModelObject& object);
    GridItem* (*make)(const model::ModelObject& object, QGraphicsItem* parent);
    // Null: the item asks for no remove button beyond what its object gives it.
    bool (*removable)(const model::ModelObject& object);
  };

  // First match wins. The types overlap: a node is a straight component, a
  // supply plenum a splitter, a return plenum a mixer, water use
  // connections a straight component.
  const std::array<ItemRule, 11> itemRules{{
    {isA<model::Node>, makeCell<OneThreeNodeItem>, componentRemovable},
    {isA<model::AirLoopHVACOutdoorAirSystem>, makeOutdoorAirSystem, nullptr},
    {isA<model::ThermalZone>, makeStraightCell,
     [](const model::ModelObject& object) { return object.cast<model::ThermalZone>().isRemovable(); }},
    {isA<model::AirLoopHVACSupplyPlenum>, makePlenumCell<SupplyPlenumItem>, componentRemovable},
    {isA<model::AirLoopHVACReturnPlenum>, makePlenumCell<ReturnPlenumItem>, componentRemovable},
    {isA<model::WaterUseConnections>, makeCell<WaterUseConnectionsItem>, nullptr},
    {isA<model::StraightComponent>, makeStraightCell, componentRemovable},
    {isA<model::WaterToAirComponent>, makeCell<OneThreeWaterToAirItem>, componentRemovable},
    {isA<model::WaterToWaterComponent>, makeCell<OneThreeWaterToWaterItem>, componentRemovable},
    {isA<model::ZoneHVACComponent>, makeStraightCell, componentRemovable},
    {isA<model::Mixer>, makeCell<OneThreeDualDuctMixerItem>, componentRemovable},
  }};

}  // namespace

QColor defaultPlenumColor() {
  return colorPalette().front();
}

std::vector<GridItem*> makeItemsForModelObjects(const std::vector<model::ModelObject>& modelObjects,
                                                QGraphicsItem* parent) {
  std::vector<GridItem*> items;
  items.reserve(modelObjects.size());
  for (const auto& object : modelObjects) {
    // An object that left the model while the branch was read has nothing to show.
    if (object.handle().isNull()) {
      continue;
    }
    for (const ItemRule& rule : itemRules) {
      if (!rule.matches(object)) {
        continue;
      }
      GridItem* item = rule.make(object, parent);
      if (rule.removable != nullptr && rule.removable(object)) {
        item->setDeletable(true);
      }
      items.push_back(item);
      break;
    }
  }
  return items;
}

}  // namespace vantora
