#ifndef TESTS_SUPPORT_DAMAGEDLOOPS_HPP
#define TESTS_SUPPORT_DAMAGEDLOOPS_HPP

// Model files whose one air or plant loop has a damaged end port: left
// empty, naming a connection object that is no node, naming an object of a
// type the port does not take, or naming a handle that is not in the file.
// The loop is named "Damaged Loop".

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantora::test {

enum class DamagedLoopKind
{
  Air,
  Plant
};

enum class LoopPortDamage
{
  Emptied,
  NamesANonNode,
  NamesAnotherType,
  NamesAMissingHandle
};

struct DamagedLoopCase
{
  DamagedLoopKind kind;
  // "Supply Inlet Port", "Supply Outlet Port", "Demand Inlet Port" or "Demand Outlet Port".
  const char* port;
  LoopPortDamage damage;

  // The end the loader leaves the loop without: "supply inlet node" for the supply inlet port.
  std::string missingEnd() const {
    std::string end(port);
    end.replace(end.size() - 4, 4, "node");
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end;
  }

  friend std::ostream& operator<<(std::ostream& out, const DamagedLoopCase& c) {
    static const char* const damages[] = {"Emptied", "NamesANonNode", "NamesAnotherType", "NamesAMissingHandle"};
    std::string port(c.port);
    port.erase(std::remove(port.begin(), port.end(), ' '), port.end());
    return out << (c.kind == DamagedLoopKind::Air ? "AirLoop" : "PlantLoop") << port
               << damages[static_cast<int>(c.damage)];
  }
};

inline std::vector<DamagedLoopCase> allDamagedLoopCases() {
  std::vector<DamagedLoopCase> cases;
  for (const auto kind : {DamagedLoopKind::Air, DamagedLoopKind::Plant}) {
    for (const char* port : {"Supply Inlet Port", "Supply Outlet Port", "Demand Inlet Port", "Demand Outlet Port"}) {
      for (const auto damage : {LoopPortDamage::Emptied, LoopPortDamage::NamesANonNode,
                                LoopPortDamage::NamesAnotherType, LoopPortDamage::NamesAMissingHandle}) {
        cases.push_back({kind, port, damage});
      }
    }
  }
  return cases;
}

// The text of a model that holds the damaged loop and nothing else of note.
inline std::string damagedLoopFile(const DamagedLoopCase& c) {
  model::Model model;
  std::optional<model::Loop> loop;
  std::string nonNode;
  if (c.kind == DamagedLoopKind::Air) {
    model::AirLoopHVAC air(model);
    nonNode = toString(air.zoneSplitter().handle());
    loop = air;
  } else {
    model::PlantLoop plant(model);
    nonNode = toString(plant.demandSplitter().handle());
    loop = plant;
  }
  loop->setName("Damaged Loop");
  const std::string replacement = c.damage == LoopPortDamage::Emptied         ? std::string()
                                  : c.damage == LoopPortDamage::NamesANonNode  ? nonNode
                                  : c.damage == LoopPortDamage::NamesAnotherType
                                    ? toString(loop->availabilitySchedule().handle())
                                    : std::string("{00000000-0000-4000-8000-0000000000ee}");

  std::string text = toVtmText(model);
  const std::string type = c.kind == DamagedLoopKind::Air ? "VT:AirLoopHVAC," : "VT:PlantLoop,";
  const auto block = text.find(type + "\n  " + toString(loop->handle()));
  const auto comment = text.find(std::string("!- ") + c.port + "\n", block);
  if (block == std::string::npos || comment == std::string::npos) {
    throw std::logic_error("no port line to damage");
  }
  const auto valueStart = text.rfind('\n', comment) + 3;
  const auto valueEnd = text.find_first_of(",;", valueStart);
  text.replace(valueStart, valueEnd - valueStart, replacement);
  return text;
}

}  // namespace vantora::test

#endif  // TESTS_SUPPORT_DAMAGEDLOOPS_HPP
