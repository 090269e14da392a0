#ifndef VANTORA_LIB_HVAC_SETPOINTICONS_HPP
#define VANTORA_LIB_HVAC_SETPOINTICONS_HPP

// Which mark a node shows for its first setpoint manager. Managers whose
// control variable names a temperature are looked up among the temperature
// rows, all others among the humidity rows; a type without a row in its
// group shows no mark.

#include <roriruveru/model/idd/IddEnums.hpp>

#include <QString>

#include <string>

namespace vantora {

namespace model {
  class Node;
}

// Horizontal nodes and outdoor-air nodes use the left-hand set, vertical
// nodes the right-hand one.
enum class SetpointIconSide
{
  Left,
  Right
};

// The resource path of the mark, or an empty text when there is none.
QString setpointIconPath(const IddObjectType& type, const std::string& controlVariable, SetpointIconSide side);
// For the node's first setpoint manager; empty without one.
QString setpointIconPath(const model::Node& node, SetpointIconSide side);

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_SETPOINTICONS_HPP
