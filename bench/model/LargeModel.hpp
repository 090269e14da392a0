#ifndef VANTORA_BENCH_MODEL_LARGEMODEL_HPP
#define VANTORA_BENCH_MODEL_LARGEMODEL_HPP

// Builds big models for the benchmarks straight from the schema, so the
// generator keeps working as object types gain fields.

#include <roriruveru/model/core/Model.hpp>

#include <cstddef>

namespace vantora::bench {

struct LargeModelSize
{
  std::size_t spaces = 10000;
  std::size_t surfacesPerSpace = 6;
  std::size_t spaceTypes = 2000;
  // Year schedules with a weekday rule each; the loads of the space types follow them.
  std::size_t scheduleRulesets = 2000;
  // Spaces share zones in turn; none leaves every space without one.
  std::size_t thermalZones = 0;
  // Fixed windows in each wall of every space.
  std::size_t windowsPerWall = 0;
};

// Spaces on stories, each a box of surfaces with four vertices, pointing at
// space types that carry people, lights and equipment on schedule rulesets.
model::Model makeLargeModel(const LargeModelSize& size = LargeModelSize());

// `count` objects of `type`, named "<prefix> <i>", added to `model`.
void addNamedObjects(model::Model& model, IddObjectType type, const std::string& prefix, std::size_t count);

// A library of `count` materials spread evenly over the fifteen material
// kinds, named "<kind> <i>", each tagged with a standard, a source, a
// category and an identifier (a third of them a composite framing too).
void addMaterialLibrary(model::Model& model, std::size_t count = 3000);

}  // namespace vantora::bench

#endif  // VANTORA_BENCH_MODEL_LARGEMODEL_HPP
