#ifndef RORIRUVERU_ENERGYPLUS_HVACTRANSLATIONSHARED_HPP
#define RORIRUVERU_ENERGYPLUS_HVACTRANSLATIONSHARED_HPP

// What the loops' translation and the zone equipment's translation both
// need: the engine type a component is written as, the unit that stands for
// a part on a branch, the water sides a unit's own object holds, and the
// small writers of node names and lists.

#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantora::model {
class HVACComponent;
class ModelObject;
class ThermalZone;
}  // namespace vantora::model

namespace vantora {
class WorkspaceObject;
}

namespace vantora::energyplus {

using Groups = std::vector<std::vector<std::string>>;

// An air loop's design flows, named alike in the model and the engine.
inline constexpr const char* loopDesignFields[] = {"Design Supply Air Flow Rate",
                                                   "Design Return Air Flow Fraction of Supply Air Flow"};

// Whether a set-point manager, of the model or the engine, sets a
// temperature: its control variable names one, or, where its type has none,
// it is no humidity manager.
bool setsTemperature(const IdfObject& manager);

// The engine type a model component is written as; empty when it is not written.
std::optional<IddObjectType> engineTypeOf(const model::ModelObject& component);
std::string typeName(IddObjectType type);
bool isTerminal(const model::ModelObject& object);
std::string zoneAirNode(ForwardContext& context, const model::ThermalZone& zone);
// A node name for one or more nodes: the node itself, or a node list.
std::string nodeOrList(ForwardContext& context, const std::vector<std::string>& nodes, const std::string& listName);
// The nodes a node or node list name stands for, in the input or in what
// is written: those of the node list of that name (`list` set to it, where
// given), else the node of that name.
std::vector<std::string> nodesNamed(const Workspace& workspace, const std::string& nodeOrList,
                                    std::optional<WorkspaceObject>* list = nullptr);
std::string writeList(ForwardContext& context, IddObjectType type, const std::string& baseName, const Groups& groups);

// The water sides a unit's own engine object holds: the unit stands for the
// part on its plant loop's branch, between these two nodes of its own, and
// carries the part's values.
struct WaterSide
{
  IddObjectType::domain unitType;
  model::detail::PartRole role;
  IddObjectType::domain partType;  // what reading back makes of the side
  const char* inletField;
  const char* outletField;
};
extern const std::span<const WaterSide> waterSides;
std::vector<const WaterSide*> waterSidesOf(IddObjectType type);

// The engine's release keeps a heat pump's cycling on the unit that runs its
// cooling coil; the model keeps it on the coil: (coil field, unit field).
struct CoilCyclingField
{
  const char* coilField;
  const char* unitField;
};
extern const std::span<const CoilCyclingField> coilCyclingFields;
// Whether the engine type holds its cooling coil's cycling.
bool holdsCoilCycling(IddObjectType engineType);
// The unit's engine object takes its cooling coil's cycling values.
void writeCoilCycling(const model::ModelObject& unit, IdfObject& engine);
// A cooling coil read back takes its cycling from the input unit that runs it.
void readCoilCycling(ReverseContext& context, const WorkspaceObject& input, IdfObject& coil);
// Warns of each value the model sets on an object written to the engine that
// the engine's release has no field for (a later release's), as dropped.
void warnOfValuesWithoutField(ForwardContext& context, const Workspace& written);

// A heat-pump water heater: its condenser pumps tank water, or wraps the tank.
bool isHeatPumpWaterHeater(IddObjectType type);
// The zone a terminal feeds, as its zone's equipment.
std::optional<model::ThermalZone> zoneFedBy(const model::ModelObject& terminal);

// Why a unit that holds its coils' water sides has none to write (no coil, or
// none on a plant loop), or empty; a side off every loop is written without water.
std::optional<std::string> whyNoWater(const model::ModelObject& unit);

// The terminal, zone unit or other unit that holds the part.
std::optional<model::HVACComponent> unitHolding(const model::HVACComponent& part);

// Whether a unit writes the object itself (its fan, coils, tank).
bool isWrittenWithItsUnit(const model::ModelObject& object);

// Leaves out a component that is on no loop, with a warning unless it is an
// air loop's design terminal: only the pattern of the terminals its new
// zones get.
void leaveOutOffTheLoops(ForwardContext& context, const model::ModelObject& component);
// Whether an air terminal goes to the engine: one on no loop is left out as
// above, one on a return path with an error.
bool isWrittenOnItsLoop(ForwardContext& context, const model::ModelObject& terminal);

// The unit a loop's branch names in the object's place.
std::optional<model::ModelObject> branchStandIn(const model::ModelObject& object);

// Reading back: the part of a unit a branch names that goes on the loop in its
// place; the unit's input object and the branch's inlet node tell its sides apart.
std::optional<model::HVACComponent> branchMemberOf(const model::HVACComponent& component,
                                                   const std::optional<WorkspaceObject>& input,
                                                   const std::string& inletNode);

// The outdoor-air requirement a terminal names: its zone's, else one at the engine's default rate.
std::string outdoorAirRequirementFor(ForwardContext& context, const model::ModelObject& terminal);

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_HVACTRANSLATIONSHARED_HPP
