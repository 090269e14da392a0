#ifndef VANTORA_LIB_LOADS_DEFINITIONBINDINGS_HPP
#define VANTORA_LIB_LOADS_DEFINITIONBINDINGS_HPP

// Binds the load definition pages' editors to SDK member functions given at
// compile time, so that a page's field table holds one plain function per
// field. Each binding works on its own copy of the definition's handle.

#include <shared_gui_components/VTLineEdit2.hpp>
#include <shared_gui_components/VTQuantityEdit2.hpp>

#include <roriruveru/model/ModelObject.hpp>
#include <roriruveru/utilities/core/Logger.hpp>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace vantora::loads {

using QuantityBinder = void (*)(VTQuantityEdit2& edit, bool isIP, const model::ModelObject& definition);

// Reset and IsDefaulted are nullptr where the field has none.
template <typename D, auto Get, auto Set, auto Reset = nullptr, auto IsDefaulted = nullptr>
void bindQuantity(VTQuantityEdit2& edit, bool isIP, const model::ModelObject& definition) {
  D typed = definition.cast<D>();
  using Value = std::invoke_result_t<decltype(Get), const D&>;
  std::function<Value()> get = [typed] { return (typed.*Get)(); };
  std::optional<std::function<bool(double)>> set = [typed](double value) mutable { return (typed.*Set)(value); };
  VTQuantityEdit2::OptionalAction reset;
  VTQuantityEdit2::OptionalQuery isDefaulted;
  if constexpr (!std::is_same_v<decltype(Reset), std::nullptr_t>) {
    reset = [typed]() mutable { (typed.*Reset)(); };
  }
  if constexpr (!std::is_same_v<decltype(IsDefaulted), std::nullptr_t>) {
    isDefaulted = [typed] { return (typed.*IsDefaulted)(); };
  }
  edit.bind(isIP, typed, std::move(get), std::move(set), std::move(reset), std::nullopt, std::nullopt,
            std::move(isDefaulted), std::nullopt, std::nullopt);
}

// The definition's name, as every page shows it.
inline void bindName(VTLineEdit2& edit, const model::ModelObject& definition) {
  model::ModelObject held = definition;
  edit.bind(
    held, std::function<std::optional<std::string>(bool)>([held](bool returnDefault) { return held.name(returnDefault); }),
    std::optional<std::function<std::optional<std::string>(const std::string&)>>(
      [held](const std::string& name) mutable { return held.setName(name); }),
    std::nullopt, std::nullopt);
}

// Pages never throw into the selection slot: an object of another class
// leaves them detached, with a line in the log.
inline void logOtherClass(const model::ModelObject& object, const char* page) {
  logFree(Error, page, "Cannot show a " + object.iddObjectType().valueDescription() + " on this page");
}

template <typename D>
std::optional<D> definitionFor(const model::ModelObject& object, const char* page) {
  auto definition = object.optionalCast<D>();
  if (!definition) {
    logOtherClass(object, page);
  }
  return definition;
}

}  // namespace vantora::loads

#endif  // VANTORA_LIB_LOADS_DEFINITIONBINDINGS_HPP
