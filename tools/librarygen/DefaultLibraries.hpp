#ifndef VANTORA_TOOLS_LIBRARYGEN_DEFAULTLIBRARIES_HPP
#define VANTORA_TOOLS_LIBRARYGEN_DEFAULTLIBRARIES_HPP

// The content of the two default library files: office space types with what
// they use, and the schedules HVAC systems use.

#include <roriruveru/model/core/Model.hpp>

namespace vantora::librarygen {

// Office space types with their loads, schedule set, outdoor air and
// construction set, and the schedules, constructions and materials these use.
model::Model officeLibrary();

// Always-on and always-off schedules, the setpoint schedules of HVAC systems,
// and one whole object of every type the HVAC and zone library lists offer.
model::Model hvacLibrary();

}  // namespace vantora::librarygen

#endif  // VANTORA_TOOLS_LIBRARYGEN_DEFAULTLIBRARIES_HPP
