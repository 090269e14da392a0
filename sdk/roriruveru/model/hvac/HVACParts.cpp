/*
 * Keeps the table of parts that units are made of and does the work of filling, replacing and
 * emptying their slots. The table is built once, on first use, and checked against the schema;
 * lookups then go from owner type and role to a field index. Setters link the new part before they
 * remove the old one, so a refused change leaves the unit as it was. The last functions tidy
 * cloned objects and copy plain values between objects of one type.
 */
#include <roriruveru/model/hvac/HVACParts.hpp>

#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelTypeRegistry.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/IddFieldType.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <algorithm>
#include <map>
#include <utility>

namespace vantora::model::detail {

namespace {

  using T = IddObjectType;
  using R = PartRole;

  // Each row gives the owner type, the role, the schema name of the field and the type made by
  // default. The order of an owner's rows is the order in which makeMissingParts creates its
  // parts. A row ending in nullopt is optional: nothing is made for it and resetPart may empty it.
  // For example, a bare VT_ZoneHVAC_PackagedTerminalHeatPump gets a fan, a cooling coil, a heating
  // coil and a supplemental coil, four in all, while a bare VT_AirLoopHVAC_UnitarySystem gets
  // none. An owner should have one row for a role, as lookups go by that pair.
  std::vector<PartSlot> buildSlots() {
    // clang-format off
    return {
      // Air terminals
      {T::VT_AirTerminal_SingleDuct_VAV_Reheat, R::ReheatCoil, "Reheat Coil Name", T::VT_Coil_Heating_Water},
      {T::VT_AirTerminal_SingleDuct_VAV_HeatAndCool_Reheat, R::ReheatCoil, "Reheat Coil Name", T::VT_Coil_Heating_Water},
      {T::VT_AirTerminal_SingleDuct_ConstantVolume_Reheat, R::ReheatCoil, "Reheat Coil Name", T::VT_Coil_Heating_Water},
      {T::VT_AirTerminal_SingleDuct_SeriesPIU_Reheat, R::Fan, "Fan Name", T::VT_Fan_ConstantVolume},
      {T::VT_AirTerminal_SingleDuct_SeriesPIU_Reheat, R::ReheatCoil, "Reheat Coil Name", T::VT_Coil_Heating_Water},
      {T::VT_AirTerminal_SingleDuct_ParallelPIU_Reheat, R::Fan, "Fan Name", T::VT_Fan_ConstantVolume},
      {T::VT_AirTerminal_SingleDuct_ParallelPIU_Reheat, R::ReheatCoil, "Reheat Coil Name", T::VT_Coil_Heating_Water},
      {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeInduction, R::HeatingCoil, "Heating Coil Name", T::VT_Coil_Heating_Water},
      {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeInduction, R::CoolingCoil, "Cooling Coil Name", std::nullopt},
      {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam, R::CoolingCoil, "Cooling Coil Name", std::nullopt},
      {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam, R::HeatingCoil, "Heating Coil Name", std::nullopt},
      {T::VT_AirTerminal_SingleDuct_ConstantVolume_CooledBeam, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_CooledBeam},
      // Zone units
      {T::VT_ZoneHVAC_Baseboard_Convective_Water, R::HeatingCoil, "Heating Coil Name", T::VT_Coil_Heating_Water_Baseboard},
      {T::VT_ZoneHVAC_Baseboard_RadiantConvective_Water, R::HeatingCoil, "Heating Coil Name", T::VT_Coil_Heating_Water_Baseboard_Radiant},
      {T::VT_ZoneHVAC_CoolingPanel_RadiantConvective_Water, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_Water_Panel_Radiant},
      {T::VT_ZoneHVAC_FourPipeFanCoil, R::Fan, "Supply Fan Name", T::VT_Fan_OnOff},
      {T::VT_ZoneHVAC_FourPipeFanCoil, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_Water},
      {T::VT_ZoneHVAC_FourPipeFanCoil, R::HeatingCoil, "Heating Coil Name", T::VT_Coil_Heating_Water},
      {T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_LowTemperatureRadiant_ConstantFlow},
      {T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow, R::HeatingCoil, "Heating Coil Name", T::VT_Coil_Heating_LowTemperatureRadiant_ConstantFlow},
      {T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow, R::CoolingCoil, "Cooling Coil Name", std::nullopt},
      {T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow, R::HeatingCoil, "Heating Coil Name", std::nullopt},
      {T::VT_ZoneHVAC_PackagedTerminalAirConditioner, R::Fan, "Supply Fan Name", T::VT_Fan_ConstantVolume},
      {T::VT_ZoneHVAC_PackagedTerminalAirConditioner, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_DX_SingleSpeed},
      {T::VT_ZoneHVAC_PackagedTerminalAirConditioner, R::HeatingCoil, "Heating Coil Name", T::VT_Coil_Heating_Electric},
      {T::VT_ZoneHVAC_PackagedTerminalHeatPump, R::Fan, "Supply Fan Name", T::VT_Fan_ConstantVolume},
      {T::VT_ZoneHVAC_PackagedTerminalHeatPump, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_DX_SingleSpeed},
      {T::VT_ZoneHVAC_PackagedTerminalHeatPump, R::HeatingCoil, "Heating Coil Name", T::VT_Coil_Heating_DX_SingleSpeed},
      {T::VT_ZoneHVAC_PackagedTerminalHeatPump, R::SupplementalHeatingCoil, "Supplemental Heating Coil Name", T::VT_Coil_Heating_Electric},
      {T::VT_ZoneHVAC_UnitHeater, R::Fan, "Supply Fan Name", T::VT_Fan_ConstantVolume},
      {T::VT_ZoneHVAC_UnitHeater, R::HeatingCoil, "Heating Coil Name", T::VT_Coil_Heating_Electric},
      {T::VT_ZoneHVAC_UnitVentilator, R::Fan, "Supply Fan Name", T::VT_Fan_ConstantVolume},
      {T::VT_ZoneHVAC_UnitVentilator, R::CoolingCoil, "Cooling Coil Name", std::nullopt},
      {T::VT_ZoneHVAC_UnitVentilator, R::HeatingCoil, "Heating Coil Name", std::nullopt},
      {T::VT_ZoneHVAC_WaterToAirHeatPump, R::Fan, "Supply Fan Name", T::VT_Fan_OnOff},
      {T::VT_ZoneHVAC_WaterToAirHeatPump, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_WaterToAirHeatPump_EquationFit},
      {T::VT_ZoneHVAC_WaterToAirHeatPump, R::HeatingCoil, "Heating Coil Name", T::VT_Coil_Heating_WaterToAirHeatPump_EquationFit},
      {T::VT_ZoneHVAC_WaterToAirHeatPump, R::SupplementalHeatingCoil, "Supplemental Heating Coil Name", T::VT_Coil_Heating_Electric},
      {T::VT_ZoneHVAC_TerminalUnit_VariableRefrigerantFlow, R::Fan, "Supply Fan Name", T::VT_Fan_OnOff},
      {T::VT_ZoneHVAC_TerminalUnit_VariableRefrigerantFlow, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_DX_VariableRefrigerantFlow},
      {T::VT_ZoneHVAC_TerminalUnit_VariableRefrigerantFlow, R::HeatingCoil, "Heating Coil Name", T::VT_Coil_Heating_DX_VariableRefrigerantFlow},
      {T::VT_ZoneHVAC_EnergyRecoveryVentilator, R::HeatExchanger, "Heat Exchanger Name", T::VT_HeatExchanger_AirToAir_SensibleAndLatent},
      {T::VT_ZoneHVAC_EnergyRecoveryVentilator, R::Fan, "Supply Air Fan Name", T::VT_Fan_OnOff},
      {T::VT_ZoneHVAC_EnergyRecoveryVentilator, R::ExhaustFan, "Exhaust Air Fan Name", T::VT_Fan_OnOff},
      {T::VT_ZoneHVAC_EnergyRecoveryVentilator, R::Controller, "Controller Name", std::nullopt},
      // Unitary systems: every part optional
      {T::VT_AirLoopHVAC_UnitarySystem, R::Fan, "Supply Fan Name", std::nullopt},
      {T::VT_AirLoopHVAC_UnitarySystem, R::CoolingCoil, "Cooling Coil Name", std::nullopt},
      {T::VT_AirLoopHVAC_UnitarySystem, R::HeatingCoil, "Heating Coil Name", std::nullopt},
      {T::VT_AirLoopHVAC_UnitarySystem, R::SupplementalHeatingCoil, "Supplemental Heating Coil Name", std::nullopt},
      // The packaged unitary types: a fan and the coils of their kind
      {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir, R::Fan, "Supply Fan Name", T::VT_Fan_ConstantVolume},
      {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_DX_SingleSpeed},
      {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir, R::HeatingCoil, "Heating Coil Name", T::VT_Coil_Heating_DX_SingleSpeed},
      {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir, R::SupplementalHeatingCoil, "Supplemental Heating Coil Name", T::VT_Coil_Heating_Electric},
      {T::VT_AirLoopHVAC_UnitaryCoolOnly, R::Fan, "Supply Fan Name", T::VT_Fan_ConstantVolume},
      {T::VT_AirLoopHVAC_UnitaryCoolOnly, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_DX_SingleSpeed},
      {T::VT_AirLoopHVAC_UnitaryCoolOnly, R::HeatingCoil, "Heating Coil Name", std::nullopt},
      {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed, R::Fan, "Supply Fan Name", T::VT_Fan_OnOff},
      {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_DX_MultiSpeed},
      {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed, R::HeatingCoil, "Heating Coil Name", T::VT_Coil_Heating_DX_MultiSpeed},
      {T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed, R::SupplementalHeatingCoil, "Supplemental Heating Coil Name", T::VT_Coil_Heating_Electric},
      {T::VT_AirLoopHVAC_UnitaryHeatCool_VAVChangeoverBypass, R::Fan, "Supply Fan Name", T::VT_Fan_ConstantVolume},
      {T::VT_AirLoopHVAC_UnitaryHeatCool_VAVChangeoverBypass, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_DX_SingleSpeed},
      {T::VT_AirLoopHVAC_UnitaryHeatCool_VAVChangeoverBypass, R::HeatingCoil, "Heating Coil Name", T::VT_Coil_Heating_Gas},
      // Coil systems
      {T::VT_CoilSystem_Cooling_Water_HeatExchangerAssisted, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_Water},
      {T::VT_CoilSystem_Cooling_Water_HeatExchangerAssisted, R::HeatExchanger, "Heat Exchanger Name", T::VT_HeatExchanger_AirToAir_SensibleAndLatent},
      {T::VT_CoilSystem_Cooling_DX_HeatExchangerAssisted, R::CoolingCoil, "Cooling Coil Name", T::VT_Coil_Cooling_DX_SingleSpeed},
      {T::VT_CoilSystem_Cooling_DX_HeatExchangerAssisted, R::HeatExchanger, "Heat Exchanger Name", T::VT_HeatExchanger_AirToAir_SensibleAndLatent},
      // Heat-pump water heaters
      {T::VT_WaterHeater_HeatPump, R::Tank, "Tank Name", T::VT_WaterHeater_Mixed},
      {T::VT_WaterHeater_HeatPump, R::WaterHeatingCoil, "DX Coil Name", T::VT_Coil_WaterHeating_AirToWaterHeatPump},
      {T::VT_WaterHeater_HeatPump, R::Fan, "Fan Name", T::VT_Fan_OnOff},
      {T::VT_WaterHeater_HeatPump_WrappedCondenser, R::Tank, "Tank Name", T::VT_WaterHeater_Stratified},
      {T::VT_WaterHeater_HeatPump_WrappedCondenser, R::WaterHeatingCoil, "DX Coil Name", T::VT_Coil_WaterHeating_AirToWaterHeatPump_Wrapped},
      {T::VT_WaterHeater_HeatPump_WrappedCondenser, R::Fan, "Fan Name", T::VT_Fan_OnOff},
    };
    // clang-format on
  }

  // The slots keep the table's order for walking through it, and the map turns an owner and role
  // into a field index without a search by name.
  struct Table
  {
    Table() : slots(buildSlots()) {
      for (const auto& slot : slots) {
        const auto iddObject = IddFactory::instance().getObject(IddObjectType(slot.owner));
        const auto index = iddObject ? iddObject->getFieldIndex(slot.field) : std::nullopt;
        // A type the schema does not know and a field name it does not have both end here. A
        // mistyped row thus stops the first use of the table, whichever unit asked, and does not
        // show up later as a part that seems to be absent.
        if (!index) {
          throw std::logic_error(std::string("The schema has no field '") + slot.field + "' in "
                                 + IddObjectType(slot.owner).valueName());
        }
        // emplace keeps the first entry for a key, so a second row with the same owner and role
        // would not change the field found for it.
        fields.emplace(std::make_pair(static_cast<int>(slot.owner), slot.role), *index);
      }
    }
    std::vector<PartSlot> slots;
    std::map<std::pair<int, PartRole>, unsigned> fields;
  };

  const Table& table() {
    // Built on the first call and not at program start, so the schema factory is asked only when a
    // part is first needed. If the constructor throws, the static stays uninitialised and the next
    // call tries again.
    static const Table instance;
    return instance;
  }

  // The pointer goes into the static table, which never changes after it is built, so it stays
  // valid for callers. Null means that the type has no such role.
  const PartSlot* slotOf(IddObjectType owner, PartRole role) {
    for (const auto& slot : table().slots) {
      if (slot.owner == owner.value() && slot.role == role) {
        return &slot;
      }
    }
    return nullptr;
  }

  // Called once the part's slot no longer holds it, so nothing keeps it.
  void removePart(std::optional<HVACComponent> part) {
    if (part) {
      part->remove();
    }
  }

}  // namespace

const std::vector<PartSlot>& partSlots() {
  return table().slots;
}

std::optional<unsigned> partField(IddObjectType owner, PartRole role) {
  const auto& fields = table().fields;
  // The key holds the plain enum value of the owner type, in the same form in which the Table
  // constructor stored it.
  const auto it = fields.find({owner.value(), role});
  return it == fields.end() ? std::nullopt : std::optional<unsigned>(it->second);
}

// An empty result does not tell an unfilled slot from a role the type lacks; a caller that must
// know the difference asks partField.
std::optional<HVACComponent> partOf(const ModelObject& owner, PartRole role) {
  if (const auto field = partField(owner.iddObjectType(), role)) {
    return owner.getModelObjectTarget<HVACComponent>(*field);
  }
  return std::nullopt;
}

// Required getters return a component and not an optional, so an absent part can only be reported
// by throwing. Code that handles units which may be incomplete should call partOf.
HVACComponent requiredPartOf(const ModelObject& owner, PartRole role) {
  if (auto part = partOf(owner, role)) {
    return *part;
  }
  throw Exception(owner.iddObjectType().valueDescription() + " '" + owner.nameString() + "' lacks a part it needs");
}

bool setPart(ModelObject& owner, PartRole role, const HVACComponent& part) {
  const auto field = partField(owner.iddObjectType(), role);
  const auto ownerImpl = owner.getImpl();
  const auto partImpl = part.getImpl();
  // These conditions are tested before anything is written: the type must have the role, both
  // objects must be in the same workspace, and a unit cannot be its own part.
  if (!field || !ownerImpl->workspace() || partImpl->workspace() != ownerImpl->workspace() || partImpl == ownerImpl) {
    return false;
  }
  // Read before the pointer is overwritten. Afterwards the owner no longer leads to the old part,
  // and it could not be found for removal.
  const auto old = partOf(owner, role);
  // Setting the part already in place succeeds at once. Without this return, the containment test
  // below would refuse it, because the part sits inside this very owner.
  if (old && *old == part) {
    return true;
  }
  // A part belongs to one unit, and its unit stands for it on the air loop. The loop test asks
  // about air loops alone, so being connected to a plant loop does not bar a part.
  if (part.containingHVACComponent() || part.containingZoneHVACComponent() || part.airLoopHVAC()) {
    return false;
  }
  // The field itself may reject the part, for instance when its type does not fit. The old part is
  // still linked and in the model at that point, so returning is enough to leave the unit
  // unchanged.
  if (!owner.setPointer(*field, part.handle())) {
    return false;
  }
  // With the new pointer stored, the owner no longer holds the old part. Removing it earlier would
  // lose it if the new one were then refused.
  removePart(old);
  return true;
}

void resetPart(ModelObject& owner, PartRole role) {
  const auto slot = slotOf(owner.iddObjectType(), role);
  const auto field = partField(owner.iddObjectType(), role);
  // A slot with a default type is one the unit must keep filled, so a reset of it does nothing.
  // Reset of a PackagedTerminalHeatPump fan is ignored, for example, while a unitary system's fan
  // can be taken out.
  if (!slot || !field || slot->made) {
    return;
  }
  const auto old = partOf(owner, role);
  // The part is removed only once the field has been emptied; if the field refuses, the part stays
  // where it is.
  if (old && owner.setString(*field, "")) {
    removePart(old);
  }
}

// Filled slots are skipped, so calling this again on a complete unit makes nothing and returns 0.
// A fan coil that already has its fan gets only its two coils and returns 2.
unsigned makeMissingParts(ModelObject& owner) {
  unsigned made = 0;
  Model model = owner.model();
  for (const auto& slot : table().slots) {
    if (slot.owner != owner.iddObjectType().value() || !slot.made || partOf(owner, slot.role)) {
      continue;
    }
    auto part = model.addObject(IdfObject(IddObjectType(*slot.made)));
    if (part) {
      // This inner name is the new part and hides the counter of the same name until the block
      // ends. The defaults are given before the part is linked to its owner.
      auto made = part->cast<ModelObject>();
      giveDXCoilDefaults(made);
    }
    // Only a part that the owner's field accepted is counted.
    if (part && owner.setPointer(*partField(owner.iddObjectType(), slot.role), part->handle())) {
      ++made;
    }
  }
  return made;
}

ImplPtr sizingChild(const ModelObject& owner, IddObjectType type) {
  // The loop body returns at once, so the first child of the type is the answer. The exception
  // below is reached only when there is no such child.
  for (auto& child : childrenOf(*owner.getImpl(), type)) {
    return child;
  }
  throw Exception(owner.iddObjectType().valueDescription() + " '" + owner.nameString() + "' has no sizing object");
}

void settleCopies(const std::vector<ImplPtr>& copies) {
  for (const auto& copy : copies) {
    // A copy that is no longer in a workspace is skipped, since the removal further down can take
    // objects out while the list is still being walked.
    if (!copy->workspace()) {
      continue;
    }
    const auto type = copy->iddObjectType();
    auto object = IdfObject::optionalCastImpl<ModelObject>(copy);
    // Equipment serves one zone and fixtures hang on one connections object,
    // so the copy of a list starts empty.
    if (type == IddObjectType::VT_ZoneHVAC_EquipmentList || type == IddObjectType::VT_WaterUse_Connections) {
      object->clearExtensibleGroups();
    } else if (type == IddObjectType::VT_Controller_WaterCoil && copy != copies.front()) {
      // The first copy in the list is exempt: a list that starts with the controller keeps it,
      // while one copied along behind another object is removed. The coil it would serve starts on
      // no plant loop.
      object->remove();
    } else if (const auto field = setpointNodeField(type)) {
      // A node takes one manager of a variable: the copy starts on none.
      writePort(copy, *field, nullptr);
    }
  }
}

// Both objects must have the same type, because the schema of the source decides which index means
// what on both sides.
void copyFieldValues(const ImplPtr& from, const ImplPtr& to) {
  const auto& idd = from->iddObject();
  const auto name = idd.nameFieldIndex();
  // The smaller count bounds the loop, so a source that stores fewer fields than the schema
  // declares is not read past its end. Values beyond the schema's own field count are not copied.
  for (unsigned i = 0; i < std::min(from->numFields(), idd.numFields()); ++i) {
    const auto field = idd.getField(i);
    // Handle and name identify one object, and a field with object lists refers to another object.
    // Copying them would confuse the two objects or make them share what only one should hold, so
    // the target keeps its own.
    if (!field || field->type() == IddFieldType::HandleType || (name && *name == i) || !field->objectLists().empty()) {
      continue;
    }
    // The stored text is passed on as it is, empty text included, so a blank in the source can
    // clear a value in the target. The result is not checked, and a refused field does not stop
    // the rest.
    IdfObject::optionalCastImpl<ModelObject>(to)->setString(i, from->storedFields()[i]);
  }
}

}  // namespace vantora::model::detail
