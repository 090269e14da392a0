#ifndef RORIRUVERU_MODEL_MODELMERGER_HPP
#define RORIRUVERU_MODEL_MODELMERGER_HPP

// Brings edited or imported geometry into an open model. Objects pair by a
// map of handles (current -> new); paired objects take the new geometry and
// names, new ones are added, and the current stories, spaces, surfaces,
// sub-surfaces and shading that the map leaves out are removed. Resources the
// new objects use are matched by name or copied in.

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/UUID.hpp>

#include <map>
#include <vector>

namespace vantora::model {

class Model;

class ModelMerger
{
 public:
  // Pairs by handle, then by type and name; the unique objects (building,
  // site, facility) always pair.
  std::map<UUID, UUID> suggestHandleMapping(const Model& currentModel, const Model& newModel) const;

  // Changes `currentModel` only; `newModel` is read. A `newModel` without any
  // space or surface changes nothing and warns, so a failed translation never
  // empties the open model.
  void mergeModels(Model& currentModel, const Model& newModel, const std::map<UUID, UUID>& handleMapping);

  std::vector<LogMessage> errors() const { return m_errors; }
  std::vector<LogMessage> warnings() const { return m_warnings; }

 private:
  std::vector<LogMessage> m_errors;
  std::vector<LogMessage> m_warnings;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_MODELMERGER_HPP
