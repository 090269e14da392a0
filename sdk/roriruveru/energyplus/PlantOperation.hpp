#ifndef RORIRUVERU_ENERGYPLUS_PLANTOPERATION_HPP
#define RORIRUVERU_ENERGYPLUS_PLANTOPERATION_HPP

// How the engine operates a plant loop's supply equipment: heating and
// cooling equipment run on the load, set-point equipment to its outlet set
// point, and uncontrolled equipment whenever the loop runs. The role of each
// plant type is one column of a table; the lists follow the supply side in
// flow order.

#include <roriruveru/model/idd/IddEnums.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantora::model {
class ModelObject;
class PlantLoop;
}  // namespace vantora::model

namespace vantora::energyplus {

enum class PlantRole
{
  Heating,
  Cooling,
  Setpoint,
  Uncontrolled,
};

// Empty for a type the engine does not operate (pumps, pipes, demand equipment).
std::optional<PlantRole> plantRole(IddObjectType type);

// The loop types of plant sizing ("Heating", "Cooling", "Condenser",
// "Steam") that fit what a supply component does; empty where any fits.
std::vector<std::string> loopTypesSizedFor(IddObjectType type);

// 0 heating only, 1 cooling only, 2 both, 3 neither.
int plantLoopType(const model::PlantLoop& plantLoop);

std::vector<model::ModelObject> heatingComponents(const model::PlantLoop& plantLoop);
std::vector<model::ModelObject> coolingComponents(const model::PlantLoop& plantLoop);
std::vector<model::ModelObject> setpointComponents(const model::PlantLoop& plantLoop);
std::vector<model::ModelObject> uncontrolledComponents(const model::PlantLoop& plantLoop);

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_PLANTOPERATION_HPP
