#ifndef RORIRUVERU_ENERGYPLUS_WRITTENNODES_HPP
#define RORIRUVERU_ENERGYPLUS_WRITTENNODES_HPP

// The nodes of the engine input once what the engine would refuse is left
// out: the engine stops on a node that only lists, watchers and the joints
// of its air paths name.

#include <roriruveru/energyplus/ForwardContext.hpp>

namespace vantora::energyplus {

// Whether the engine places the type's objects on the nodes they name: not
// node lists, set-point managers, controllers or availability managers,
// which only watch theirs.
bool placesNodes(const IddObject& idd);

// Mends what names a node that no loop, component or zone has: node lists
// drop such nodes (an outdoor-air node list keeps those a controller or
// manager watches) and go once they list none, zones take in and let out air
// at none of them, and a zone splitter, zone mixer or plenum joins none of
// them, going with a warning once it joins nothing (a terminal left out
// takes its splitter outlet with it, its zone its mixer or plenum inlet). A
// set-point manager, controller or availability manager naming one goes,
// told of, but a mixed-air manager that lost only its fan's nodes, which
// follows the fan its loop has as written (see followWrittenSupplyFan). What
// goes is left out as leaveOut does, and so on until no such node is named.
void dropNodesNothingHas(Workspace& written, ForwardContext& context);

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_WRITTENNODES_HPP
