#ifndef TESTS_SDK_ENERGYPLUS_TRANSLATIONTESTSUPPORT_HPP
#define TESTS_SDK_ENERGYPLUS_TRANSLATIONTESTSUPPORT_HPP

// Small helpers the translator tests share: naming what a test builds, and
// reading what the translators wrote.

#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

template <typename Object>
Object named(Object object, const std::string& name) {
  object.setName(name);
  return object;
}

// A component made straight from its type, as files and libraries make them.
inline model::HVACComponent add(model::Model& model, IddObjectType::domain type, const std::string& name) {
  auto object = model.addObject(IdfObject(IddObjectType(type)))->cast<model::HVACComponent>();
  object.setName(name);
  return object;
}

// What a modeller gives a loop before a run, where a test that writes one
// component leaves its loop unfinished: a zone to serve for an air loop
// ("<loop> Zone"), a set-point at the supply outlet of a plant loop. Only the
// loops the translation would leave out get them.
inline void finishLoops(model::Model& model) {
  for (const auto& [loop, reason] : energyplus::unfinishedLoops(model)) {
    if (auto air = loop.optionalCast<model::AirLoopHVAC>()) {
      model::ThermalZone zone(model);
      zone.setName(loop.nameString() + " Zone");
      air->multiAddBranchForZone(zone);
      continue;
    }
    model::ScheduleConstant temperature(model);
    temperature.setName(loop.nameString() + " Supply Temperature");
    temperature.setValue(20.0);
    auto outlet = loop.supplyOutletNodes().front();
    model::SetpointManagerScheduled(model, temperature).addToNode(outlet);
  }
}

// A zone's water-to-air heat pump placed in its zone, both coils on the condenser loop.
inline bool placeWaterToAirHeatPump(model::ZoneHVACWaterToAirHeatPump unit, model::ThermalZone zone,
                                    model::PlantLoop condenser) {
  return unit.addToThermalZone(zone) && condenser.addDemandBranchForComponent(unit.coolingCoil())
         && condenser.addDemandBranchForComponent(unit.heatingCoil());
}

// A zone's water-to-air heat pump with variable-speed coils of these names.
inline model::ZoneHVACWaterToAirHeatPump variableSpeedHeatPump(model::Model& model, const std::string& name,
                                                              const std::string& cooling, const std::string& heating) {
  auto unit = named(model::ZoneHVACWaterToAirHeatPump(model), name);
  unit.setCoolingCoil(named(model::CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit(model), cooling));
  unit.setHeatingCoil(named(model::CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit(model), heating));
  return unit;
}

// The field's text; empty when the object has no such field.
inline std::string fieldOf(const IdfObject& object, const std::string& field) {
  const auto index = object.iddObject().getFieldIndex(field);
  return index ? object.getString(*index).value_or("") : std::string();
}

// What the engine dictionary finds wrong with a translated workspace.
inline std::string reportOf(const Workspace& workspace) {
  std::ostringstream text;
  text << workspace.validityReport(StrictnessLevel::Draft);
  return text.str();
}

// The (type, name, inlet, outlet) of every branch member of a plant loop, both sides.
inline std::vector<std::vector<std::string>> plantBranchMembers(const Workspace& engine, const std::string& loopName) {
  std::vector<std::vector<std::string>> members;
  const auto loop = engine.getObjectByTypeAndName(IddObjectType(IddObjectType::PlantLoop), loopName);
  for (const char* side : {"Plant Side Branch List Name", "Demand Side Branch List Name"}) {
    const auto list = loop ? engine.getObjectByTypeAndName(IddObjectType(IddObjectType::BranchList), fieldOf(*loop, side)) : std::nullopt;
    for (unsigned g = 0; list && g < list->numExtensibleGroups(); ++g) {
      const auto branch = engine.getObjectByTypeAndName(IddObjectType(IddObjectType::Branch), list->getExtensibleGroup(g).getString(0).value_or(""));
      for (unsigned m = 0; branch && m < branch->numExtensibleGroups(); ++m) {
        const auto group = branch->getExtensibleGroup(m);
        members.push_back({group.getString(0).value_or(""), group.getString(1).value_or(""),
                           group.getString(2).value_or(""), group.getString(3).value_or("")});
      }
    }
  }
  return members;
}

// Each loop's named components by side, in flow order.
inline std::string plantLoopsStructure(const model::Model& model) {
  std::string text;
  auto loops = model.getConcreteModelObjects<model::PlantLoop>();
  std::sort(loops.begin(), loops.end(), [](const auto& a, const auto& b) { return a.nameString() < b.nameString(); });
  for (const auto& loop : loops) {
    for (const bool supply : {true, false}) {
      text += loop.nameString() + (supply ? " supply:" : " demand:");
      for (const auto& component : supply ? loop.supplyComponents() : loop.demandComponents()) {
        const auto type = component.iddObjectType();
        if (type != IddObjectType::VT_Node && type != IddObjectType::VT_Connector_Splitter && type != IddObjectType::VT_Connector_Mixer
            && type != IddObjectType::VT_Pipe_Adiabatic) {
          text += " " + component.nameString() + "(" + type.valueName() + ")";
        }
      }
      text += "\n";
    }
  }
  return text;
}

}  // namespace vantora::test

#endif  // TESTS_SDK_ENERGYPLUS_TRANSLATIONTESTSUPPORT_HPP
