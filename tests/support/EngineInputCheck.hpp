#ifndef TESTS_SUPPORT_ENGINEINPUTCHECK_HPP
#define TESTS_SUPPORT_ENGINEINPUTCHECK_HPP

// A check of engine input that stands for the engine, which is not on our
// machines: it reads the input with the SDK's reader and the engine
// dictionary, and names each object the engine would stop at.
//
// What the dictionary cannot take in (a type it does not hold, an object
// with more fields than it describes) is listed as not checked, and names
// pointing at such objects are not counted as unresolved. A type that could
// be no engine type's name is a fault: it is what is left when a value
// holding a separator split an object.

#include <roriruveru/core/Path.hpp>

#include <iosfwd>
#include <string>
#include <vector>

namespace vantora {
class Workspace;
}

namespace vantora::test {

enum class EngineInputFault
{
  Unreadable,          // the reader refuses an object: a value its field does not take
  RequiredField,       // a field the dictionary marks required is empty
  Reference,           // a list, connector, surface's outside boundary or other name that resolves to nothing it
                       // may name
  BranchChain,         // a branch member that does not take in what the one before lets out
  LoopSide,            // a loop side that does not begin and end at its loop's nodes; a splitter's outlet that
                       // feeds no terminal, zone or plenum, a mixer's inlet that is no zone's return
  Connector,           // a splitter or mixer joining branches that are not its side's
  SetpointManager,     // a set-point manager left incomplete, or naming nodes that are not its loop's or zone's
  ListedNode,          // a node that a node list names and no loop or component has
  WatchedNode,         // a node that a controller or availability manager names and no loop or component has
  ControllerSetpoint,  // a water coil's controller, a coil or system straight on an air loop, a plant loop, or
                       // an outdoor-air controller with an economizer, whose node no set-point manager controls
  PlantSizing,         // plant sizing that contradicts the loop's supply equipment
  SizingDesignValue,   // a sizing object without one of its design values
  AirLoopComponent,    // an air loop's branch holding what the engine takes there only inside a system
  RunPeriod,           // a run period on days its year does not have, or whose start weekday its year contradicts
  SurfaceConstruction,  // a construction the engine refuses where it is: an F- or C-factor construction but on a
                        // floor or wall meeting the ground by that method, which takes no other; an air boundary
                        // but between two zones
  SizingRun,            // an autosized field whose sizing run the simulation control switches off
  ObjectType            // an object whose type is no engine type's name: words of letters and digits joined by
                        // colons; what is left where a value split an object
};

// "branch chain", "set-point manager", …
std::string faultName(EngineInputFault fault);

struct EngineInputFinding
{
  EngineInputFault fault;
  std::string objectType;
  std::string objectName;
  std::string message;
};

struct EngineInputReport
{
  std::vector<EngineInputFinding> findings;
  // What the reader left out because the dictionary does not describe it.
  std::vector<std::string> notChecked;

  bool passes() const { return findings.empty(); }
  std::vector<EngineInputFinding> of(EngineInputFault fault) const;
  // One line per finding: "<fault>: <type> '<name>': <message>".
  std::string text() const;
};

std::ostream& operator<<(std::ostream& out, const EngineInputReport& report);

EngineInputReport checkEngineInput(std::istream& input);
EngineInputReport checkEngineInputText(const std::string& text);
EngineInputReport checkEngineInputFile(const path& file);
// The workspace as it is written for the engine, printed and read back.
EngineInputReport checkEngineInput(const Workspace& engineInput);

}  // namespace vantora::test

#endif  // TESTS_SUPPORT_ENGINEINPUTCHECK_HPP
