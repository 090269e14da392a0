#ifndef RORIRUVERU_MODEL_THREEJSREVERSETRANSLATOR_HPP
#define RORIRUVERU_MODEL_THREEJSREVERSETRANSLATOR_HPP

// Builds a new model from a three.js scene, as the floor-plan editor's plan
// becomes one: each mesh's outline is a surface, its user data says what it
// belongs to. The handles the scene carries are those of the open model;
// handleMapping pairs them with the new model's objects for the merge.

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/UUID.hpp>

#include <map>
#include <optional>
#include <vector>

namespace vantora {
class ThreeScene;
}

namespace vantora::model {

class Model;

class ThreeJSReverseTranslator
{
 public:
  // Empty, with errors, when a mesh's geometry is broken (no numbers, no
  // area, no closed outline).
  std::optional<Model> modelFromThreeJS(const ThreeScene& scene);

  // Scene handle (open model) -> handle of the new model's object, for the
  // last translation.
  std::map<UUID, UUID> handleMapping() const { return m_handleMapping; }

  std::vector<LogMessage> errors() const { return m_errors; }
  std::vector<LogMessage> warnings() const { return m_warnings; }

 private:
  std::map<UUID, UUID> m_handleMapping;
  std::vector<LogMessage> m_errors;
  std::vector<LogMessage> m_warnings;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_THREEJSREVERSETRANSLATOR_HPP
