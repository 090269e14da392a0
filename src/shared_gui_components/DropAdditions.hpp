#ifndef SHARED_GUI_COMPONENTS_DROPADDITIONS_HPP
#define SHARED_GUI_COMPONENTS_DROPADDITIONS_HPP

// What a drop brings into a model before the receiving field decides. Library
// objects come in as a new copy at every drop; online components as
// insertions, or as the model's earlier insertion of the same component (the
// SDK's insertion answers that one). Bringing them is the program's own
// upkeep: a field that takes what came marks the document by its own change,
// and a refused drop takes every new object out again, so that the model and
// its modified mark are as they were.

#include <roriruveru/model/core/ComponentData.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>

#include <optional>
#include <unordered_set>

namespace vantora {

namespace model {
  class Component;
}  // namespace model

class DropAdditions
{
 public:
  explicit DropAdditions(const model::Model& model);

  // A new copy of a library object in the model.
  model::ModelObject copyIn(const model::ModelObject& libraryObject);
  // An online-library component in the model; empty when the model refuses it.
  std::optional<model::ComponentData> insert(const model::Component& component);

  // Removes every object the model gained since construction; what the model
  // held before stays, even when the drop used it.
  void removeAdded();

 private:
  model::Model m_model;
  std::unordered_set<Handle> m_before;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_DROPADDITIONS_HPP
