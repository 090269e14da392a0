#ifndef RORIRUVERU_MODEL_PLANTLOOP_HPP
#define RORIRUVERU_MODEL_PLANTLOOP_HPP

// A plant loop: each side runs from its inlet node through a splitter, its
// branches and a mixer to its outlet node.

#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/generated/PlantLoopAccessors.hpp>

namespace vantora::model {

class ConnectorMixer;
class ConnectorSplitter;
class SizingPlant;

class PlantLoop : public Loop
{
  VANTORA_MODEL_CONCRETE_CLASS(PlantLoop, Loop, VT_PlantLoop)
  VANTORA_GENERATED_ACCESSORS(PlantLoop)

 public:
  explicit PlantLoop(const Model& model);

  // Throw vantora::Exception when the supply side's end node is missing.
  Splitter supplySplitter() const;
  Mixer supplyMixer() const;

  // A new branch between the side's splitter and mixer holding the
  // component; false when it may not go on that side or is connected there.
  bool addSupplyBranchForComponent(HVACComponent component);
  // `tertiary`: through the component's third pair of ports (a chiller's heat recovery).
  bool addDemandBranchForComponent(HVACComponent component, bool tertiary = false);
  // The component's branch leaves, and the component with it unless it is
  // still on another loop or is a part of a unit: then it only leaves this
  // loop. False when the component is on no branch of that side.
  bool removeSupplyBranchWithComponent(HVACComponent component);
  bool removeDemandBranchWithComponent(HVACComponent component);

  // Made with the loop; throws vantora::Exception only for a loop made field by field.
  SizingPlant sizingPlant() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_PLANTLOOP_HPP
