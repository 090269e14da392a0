#ifndef RORIRUVERU_MODEL_THREEJSFORWARDTRANSLATOR_HPP
#define RORIRUVERU_MODEL_THREEJSFORWARDTRANSLATOR_HPP

// Draws a model as a three.js scene: one mesh per surface, sub-surface,
// shading and interior partition surface, in world coordinates, with the
// materials and user data the preview page colours and filters by.

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/geometry/ThreeJS.hpp>

#include <functional>
#include <vector>

namespace vantora::model {

class Model;

class ThreeJSForwardTranslator
{
 public:
  // With triangulateSurfaces each surface's sub-surfaces are cut out of it;
  // without, a surface is drawn whole and its openings lie over it.
  // `progress` hears percentages from 0 to 100.
  ThreeScene modelToThreeJS(const Model& model, bool triangulateSurfaces = true,
                            const std::function<void(double)>& progress = {});

  std::vector<LogMessage> errors() const { return m_errors; }
  std::vector<LogMessage> warnings() const { return m_warnings; }

 private:
  std::vector<LogMessage> m_errors;
  std::vector<LogMessage> m_warnings;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_THREEJSFORWARDTRANSLATOR_HPP
