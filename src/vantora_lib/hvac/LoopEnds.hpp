#ifndef VANTORA_LIB_HVAC_LOOPENDS_HPP
#define VANTORA_LIB_HVAC_LOOPENDS_HPP

// A loop read from a damaged file may lack an end node. It cannot be drawn,
// and what hangs on the missing node cannot be reached; the pages say so in
// place of what they cannot show.

#include <roriruveru/model/hvac/Loop.hpp>

#include <QString>

namespace vantora {

// "The loop has no supply inlet node and no demand outlet node.", or empty
// for a loop that has all its end nodes.
QString missingEndNodesText(const model::Loop& loop);

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_LOOPENDS_HPP
