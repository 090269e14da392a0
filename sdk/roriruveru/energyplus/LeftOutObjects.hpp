#ifndef RORIRUVERU_ENERGYPLUS_LEFTOUTOBJECTS_HPP
#define RORIRUVERU_ENERGYPLUS_LEFTOUTOBJECTS_HPP

// What the engine would refuse as written is left out at the end of the
// translation, and what named it is mended: a list drops the entry, a branch
// passes straight through in its place, the parts only it used go with it,
// and a surface faces only what is written.

#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <string>
#include <utility>
#include <vector>

namespace vantora::energyplus {

// Leaves out what the engine would refuse, with a warning each, until what
// stays is whole: leaving a construction out empties the surfaces naming it,
// and what names a left-out object by its type and name is mended or goes
// too (see mendsFor). Only those that pointed at or named an object just
// left out can have changed, so after the first round only they are looked
// at again, in the store's order. The objects set aside take their places
// in the first round. Once nothing more goes, what faces a surface left out
// is turned away from it (see faceOnlyWhatIsWritten).
void leaveOutIncomplete(Workspace& workspace, ForwardContext& context,
                        const std::vector<ForwardContext::SetAside>& setAside);

// Leaves out each of `objects`, with a warning giving its reason, and mends
// or leaves out what named them, as leaveOutIncomplete does.
void leaveOut(Workspace& workspace, ForwardContext& context,
              std::vector<std::pair<WorkspaceObject, std::string>> objects);

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_LEFTOUTOBJECTS_HPP
