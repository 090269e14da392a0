#ifndef VANTORA_LIB_REFRIGERATION_MODELEDIT_HPP
#define VANTORA_LIB_REFRIGERATION_MODELEDIT_HPP

// What the refrigeration editor's edits of the model share: the current
// document, preconditions that are reported and then leave the slot, and an
// edit that takes out again what it made when the SDK throws.

#include <roriruveru/model/ModelObject.hpp>

#include <boost/assert.hpp>
#include <boost/current_function.hpp>

#include <exception>
#include <memory>
#include <vector>

namespace vantora {

class VTDocument;

// The application's current document; null without one.
std::shared_ptr<VTDocument> currentDocument();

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
