#ifndef RORIRUVERU_ENERGYPLUS_MIXEDAIRSETPOINTS_HPP
#define RORIRUVERU_ENERGYPLUS_MIXEDAIRSETPOINTS_HPP

// The engine's mixed-air set-points, from the air loops as they are written:
// a mixed-air manager subtracts the rise across its loop's supply fan, and an
// economizer mixes outdoor air toward the set-point at its mixed-air node.

#include <roriruveru/energyplus/ForwardContext.hpp>

namespace vantora::energyplus {

// A mixed-air manager naming no fan follows the supply fan of the loop whose
// supply outlet it follows: a fan inside a unitary system where the loop has
// none of its own, the written nodes of which only the engine input knows.
void completeMixedAirManagers(Workspace& written);

// A mixed-air manager whose fan nodes are no longer written (`goneNode` is
// one, which the warning names) follows its loop's supply fan as written,
// or where there is none, takes its air to cross no fan.
void followWrittenSupplyFan(Workspace& written, WorkspaceObject& manager, ForwardContext& context,
                            const std::string& goneNode);

// An outdoor-air controller that economizes toward a mixed-air node that no
// written manager controls gets the mixed-air manager the loops' coils get,
// following its loop, with a warning: the engine stops without it. Where the
// loop's supply outlet has no temperature set-point for it to follow, the
// warning says that the engine stops.
void giveEconomizersTheirSetpoint(Workspace& written, ForwardContext& context);

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_MIXEDAIRSETPOINTS_HPP
