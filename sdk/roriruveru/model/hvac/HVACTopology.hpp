#ifndef RORIRUVERU_MODEL_HVACTOPOLOGY_HPP
#define RORIRUVERU_MODEL_HVACTOPOLOGY_HPP

// The HVAC topology over the schema's port fields. Each connection is one
// pointer: the port of the component beside a node (or, where two nodes meet
// on an empty side, the downstream node's inlet port; or a branchless
// splitter's outlet naming its mixer). Upstream is read from an object's
// sources, so nothing is stored twice and nothing can disagree. The typed
// loop and component classes plan an edit with these functions, check the
// plan, and only then write the ports.

#include <roriruveru/model/core/ModelTypeRegistry.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantora::detail {
class WorkspaceObject_Impl;
}

namespace vantora::model::detail {

using Impl = vantora::detail::WorkspaceObject_Impl;

// One port of an object: its field index, its direction, its flow path and,
// for ports in extensible groups, the group.
struct Port
{
  unsigned field = 0;
  bool inlet = true;
  std::string path;
  int group = -1;
};

// Where a flow path of a type may be placed.
enum class Placement : unsigned
{
  AirSupply = 1,
  OutdoorAir = 2,
  AirDemandBranch = 4,
  PlantSupply = 8,
  PlantDemand = 16,
};

// An object on a walk, with the flow path it is on ("" for a node).
struct Hop
{
  ImplPtr object;
  std::string path;
  int group = -1;
  friend bool operator==(const Hop& a, const Hop& b) {
    return a.object == b.object && a.path == b.path && a.group == b.group;
  }
};

// The loop an object is on, and on which side.
struct LoopSide
{
  ImplPtr loop;
  bool supply = true;
};

// The ports of the object as it is (extensible groups expanded).
std::vector<Port> portsOf(const Impl& object);
std::vector<Port> portsOf(const Impl& object, bool inlet, const std::string& path);
// The flow paths of a type, in schema order.
std::vector<std::string> pathsOf(IddObjectType type);
// What may hold each path of a type; 0 when the type cannot be placed.
unsigned placementOf(IddObjectType type, const std::string& path);

bool isNode(const Impl& object);
bool isLoop(const Impl& object);

std::vector<Hop> downstream(const Hop& at);
std::vector<Hop> upstream(const Hop& at);

// Objects on the paths from any of `starts` to any of `ends`, ends included,
// in flow order (a splitter's branches in outlet order, then their mixer);
// empty when no end lies downstream.
std::vector<ImplPtr> objectsBetween(const std::vector<ImplPtr>& starts, const std::vector<ImplPtr>& ends);
// Whether the object is among objectsBetween(starts, ends), without copying them.
bool liesBetween(const std::vector<ImplPtr>& starts, const std::vector<ImplPtr>& ends, const ImplPtr& object);

// The loop of the object on `path` (every path when empty).
std::optional<LoopSide> loopOf(const ImplPtr& object, const std::string& path = std::string());
// Every loop the object is on, one per path or zone group.
std::vector<LoopSide> loopsOf(const ImplPtr& object);

// The end nodes a loop names: supply inlet, supply outlets, demand inlets, demand outlet.
struct LoopEnds
{
  ImplPtr supplyInlet;
  std::vector<ImplPtr> supplyOutlets;
  std::vector<ImplPtr> demandInlets;
  ImplPtr demandOutlet;
};
LoopEnds loopEnds(const Impl& loop);
bool isLoopEnd(const Impl& node);

// Writes one port; the only writer of port fields.
bool writePort(const ImplPtr& object, unsigned field, const ImplPtr& target);
// Appends an extensible group holding `target` in the group's port `offset`
// and returns the new port's field index.
unsigned appendPortGroup(const ImplPtr& object, unsigned offset, const ImplPtr& target);
// Removes the extensible group holding the field.
void erasePortGroup(const ImplPtr& object, unsigned field);
// Empties every port of the object (a clone starts unconnected).
void clearPorts(const ImplPtr& object);

// The one pointer that links `from` to `to`: which object holds it and in
// which field; empty when they are not linked.
struct Link
{
  ImplPtr holder;
  unsigned field = 0;
};
std::optional<Link> linkBetween(const ImplPtr& from, const ImplPtr& to);
// Links `from` to `to` through the given ports (-1 where the end is a node).
bool link(const ImplPtr& from, int fromField, const ImplPtr& to, int toField);

// The node a placed component hands the flow on to, on the first of its
// paths that is connected; null while it is unconnected.
ImplPtr placedOutletNode(const ImplPtr& component);

// A new node in the model of `near`.
ImplPtr newNode(const Impl& near);

// What kind of place the node is: a Placement value, 0 for one that takes nothing.
unsigned placementAt(const ImplPtr& node);
// The zone whose air returns through the node on an air loop's demand side;
// null before every zone.
ImplPtr zoneUpstreamOf(const ImplPtr& node);
// The first object of the class met walking from `from` downstream (or upstream).
ImplPtr firstOfClass(const ImplPtr& from, ModelClass modelClass, bool downstreamWalk);

// An air loop's supply side told apart only as its supply fan needs:
// AirLoopHVAC::supplyFan asks by the model's components, the export by the
// members of the branches it wrote.
enum class SupplySideKind
{
  Fan,
  OutdoorAirSystem,
  Other
};
// Among the supply side's components in the order the air passes them, the
// place of the fan that drives the supply air: the first fan after the
// outdoor-air system (a fan before it returns air), else the last fan;
// empty without one.
std::optional<std::size_t> supplyFanAmong(const std::vector<SupplySideKind>& kinds);
// Puts the component's path (ports `inletField`, `outletField`) on the node:
// after it, or before it when the node ends its side.
void insertOnNode(const ImplPtr& component, unsigned inletField, unsigned outletField, const ImplPtr& node);
// Takes the component off the chain of one path, closing the chain; the
// nodes that become spare leave the model. False when it is not connected there.
bool disconnectPath(const ImplPtr& component, const std::string& path);
// The objects of the branch that holds `member`, between `splitter` and `mixer` (both excluded).
std::vector<ImplPtr> branchMembers(const ImplPtr& splitter, const ImplPtr& member, const ImplPtr& mixer);
// Drops the branch of `members` from the splitter and the mixer; a splitter
// left without outlets names the mixer.
void unlinkBranch(const ImplPtr& splitter, const std::vector<ImplPtr>& members, const ImplPtr& mixer);
// A new branch from the splitter to the mixer: splitter -> node -> ... -> node -> mixer.
// Returns the two new nodes.
std::pair<ImplPtr, ImplPtr> newBranch(const ImplPtr& splitter, const ImplPtr& mixer);

// For removal: what leaves with a connected component, and the links that
// put the chain together again once it has gone.
struct RemovalPlan
{
  std::vector<ImplPtr> leaving;
  // Nodes that leave, each with the node that takes its set-point managers.
  std::vector<std::pair<ImplPtr, ImplPtr>> handOvers;
  // Applied before the objects leave.
  std::vector<std::pair<ImplPtr, ImplPtr>> relinks;
};
// Empty `leaving` when the object may not leave alone (a loop's own nodes,
// splitters and mixers).
std::optional<RemovalPlan> removalPlanOf(const ImplPtr& object);
bool isTopologyFixture(const Impl& object);
// The branches of a zone, one per air loop: the loop's zone splitters, its
// zone mixer, and what lies between them on the zone's way, the zone excluded.
struct ZoneBranch
{
  std::vector<ImplPtr> splitters;
  ImplPtr mixer;
  std::vector<ImplPtr> members;
};
std::vector<ZoneBranch> zoneBranches(const ImplPtr& zone);
std::vector<ImplPtr> loopRemovalSet(const ImplPtr& loop);
void applyRemovalPlans(const std::vector<ImplPtr>& removed);

// Set-point managers hang on nodes beside the flow. When a removal takes a
// node away and `survivor` stays in its place, the managers move there,
// except those whose control variable the survivor has already.
std::optional<unsigned> setpointNodeField(IddObjectType type);
std::vector<ImplPtr> setpointManagersOf(const Impl& node);
// The managers that leave with the node (all when nothing survives it).
std::vector<ImplPtr> setpointManagersLeavingWith(const Impl& node, const Impl* survivor);
void handOverSetpointManagers(const ImplPtr& node, const ImplPtr& survivor);

// What breaks the rules of the topology, one text per fault; empty for a sound model.
std::vector<std::string> topologyProblems(const std::vector<ImplPtr>& objects);
// Cuts the links of a loaded model that break those rules; one warning per cut link.
std::vector<std::string> cutBrokenLinks(const std::vector<ImplPtr>& objects);

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_HVACTOPOLOGY_HPP
