#ifndef RORIRUVERU_MODEL_FLOORPLANJSFORWARDTRANSLATOR_HPP
#define RORIRUVERU_MODEL_FLOORPLANJSFORWARDTRANSLATOR_HPP

// Keeps a floor plan in step with a model: the model's stories, spaces,
// thermal zones, space types and construction sets (names, handles, colours,
// and which space uses which) are written into the plan. The plan's drawing
// is left as it is.

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/geometry/FloorplanJS.hpp>

#include <vector>

namespace vantora::model {

class Model;

class FloorplanJSForwardTranslator
{
 public:
  // Entries pair with model objects by handle, then by name; model objects
  // without an entry get one. With removeMissingObjects, entries that name
  // an object the model no longer has are dropped.
  FloorplanJS updateFloorplanJS(const FloorplanJS& floorplan, const Model& model, bool removeMissingObjects);

  std::vector<LogMessage> errors() const { return m_errors; }
  std::vector<LogMessage> warnings() const { return m_warnings; }

 private:
  std::vector<LogMessage> m_errors;
  std::vector<LogMessage> m_warnings;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_FLOORPLANJSFORWARDTRANSLATOR_HPP
