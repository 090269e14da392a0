#ifndef VANTORA_LIB_REFRIGERATION_MODELEDIT_HPP
#define VANTORA_LIB_REFRIGERATION_MODELEDIT_HPP

// What the refrigeration editor's edits of the model share: the current
// document, preconditions that are reported and then leave the slot, and an
// edit that takes out again what it made when the SDK throws.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <boost/optional.hpp>

#include <boost/assert.hpp>
#include <boost/current_function.hpp>

#include <algorithm>
#include <exception>
#include <optional>
#include <memory>
#include <vector>

namespace vantora {

class VTDocument;

// The application's current document; null without one.
std::shared_ptr<VTDocument> currentDocument();
// The application's current model; none without one.
boost::optional<model::Model> currentModel();

// Shows `object` in the right column's inspector, not read-only; an empty
// one empties it. Nothing without a document.
void inspectInRightColumn(const std::optional<model::ModelObject>& object);

// The systems of the grids: the current model's objects of type T by name,
// empty without a model, and the grid row of one of them (row 0 is the drop
// target; one past the last system when it is not among them).
template <typename T>
std::vector<T> systemsByName() {
  const auto model = currentModel();
  if (!model) {
    return {};
  }
  std::vector<T> result = model->template getConcreteModelObjects<T>();
  std::sort(result.begin(), result.end(), WorkspaceObjectNameLess());
  return result;
}

template <typename T>
int gridRowOf(const std::vector<T>& systems, const T& system) {
  const auto found = std::find(systems.begin(), systems.end(), system);
  return static_cast<int>(found - systems.begin()) + 1;
}

// The objects one edit made, for taking them out again.
class MadeObjects
{
 public:
  void add(const model::ModelObject& object) { m_objects.push_back(object); }
  // Removes, last first, those still in their model; never throws.
  void removeAll() noexcept;

 private:
  std::vector<model::ModelObject> m_objects;
};

void logFailedEdit(const char* what, const char* reason);

// Runs `edit`; an exception is logged and what the edit made is removed.
template <typename Edit>
void guardedEdit(const char* what, MadeObjects& made, Edit&& edit) {
  try {
    edit();
  } catch (const std::exception& e) {
    logFailedEdit(what, e.what());
    made.removeAll();
  }
}

}  // namespace vantora

// A failed precondition goes to the assertion handler, which logs it, and the
// calling function returns without changing anything.
#define VANTORA_REQUIRE(condition)                                                         \
  do {                                                                                     \
    if (!(condition)) {                                                                    \
      ::boost::assertion_failed(#condition, BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);   \
      return;                                                                              \
    }                                                                                      \
  } while (false)

#endif  // VANTORA_LIB_REFRIGERATION_MODELEDIT_HPP
