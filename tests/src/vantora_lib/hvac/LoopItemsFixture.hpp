#ifndef TESTS_SRC_VANTORA_LIB_HVAC_LOOPITEMSFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_HVAC_LOOPITEMSFIXTURE_HPP

// A small model with the objects the diagram items stand for: an air loop,
// a hot-water loop and a condenser loop, water coils and chillers on one or
// both of their loops, nodes with and without setpoint managers, and
// plenums with zones. Items are drawn into images the way a view draws them.

#include <vantora_lib/hvac/ModelObjectGraphicsItem.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <typeinfo>

namespace vantora::test {

struct LoopObjects
{
  LoopObjects() {
    coilOnBoth.setName("Hot Water Coil");
    EXPECT_TRUE(coilOnBoth.addToNode(airOutlet));
    EXPECT_TRUE(hotWater.addDemandBranchForComponent(coilOnBoth));
    auto inlet = air.supplyInletNode();
    EXPECT_TRUE(coilOnAirOnly.addToNode(inlet));
    EXPECT_TRUE(hotWater.addSupplyBranchForComponent(chillerOnBoth));
    EXPECT_TRUE(condenser.addDemandBranchForComponent(chillerOnBoth));
    EXPECT_TRUE(hotWater.addSupplyBranchForComponent(chillerOnOne));
    EXPECT_TRUE(scheduled.addToNode(airOutlet));
    supplyZone.setName("Supply Plenum Zone");
    returnZone.setName("Return Plenum Zone");
    EXPECT_TRUE(supplyPlenum.setThermalZone(supplyZone));
    EXPECT_TRUE(returnPlenum.setThermalZone(returnZone));
  }

  model::Model model;
  model::AirLoopHVAC air{model};
  model::PlantLoop hotWater{model};
  model::PlantLoop condenser{model};
  model::Node airOutlet = air.supplyOutletNode();
  model::Node bareNode = hotWater.supplyOutletNodes().front();
  model::CoilHeatingWater coilOnBoth{model};
  model::CoilHeatingWater coilOnAirOnly{model};
  model::ChillerElectricEIR chillerOnBoth{model};
  model::ChillerElectricEIR chillerOnOne{model};
  model::ScheduleConstant temperature{model};
  model::SetpointManagerScheduled scheduled{model, temperature};
  model::ThermalZone supplyZone{model};
  model::ThermalZone returnZone{model};
  model::AirLoopHVACSupplyPlenum supplyPlenum{model};
  model::AirLoopHVACReturnPlenum returnPlenum{model};
};

// The most derived class of an item.
inline const std::type_info& kindOf(const QGraphicsItem* item) {
  return typeid(*item);
}

// The item and its children as a view paints them, on white.
inline QImage rendered(QGraphicsItem& item) {
  QImage image(item.boundingRect().size().toSize(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QStyleOptionGraphicsItem option;
  item.paint(&painter, &option);
  return image;
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_HVAC_LOOPITEMSFIXTURE_HPP
