#ifndef VANTORA_LIB_LOADS_DEFINITIONBINDINGS_HPP
#define VANTORA_LIB_LOADS_DEFINITIONBINDINGS_HPP

// Binds the load definition pages' editors to SDK member functions given at
// compile time, so that a page's field table holds one plain function per
// field. Each binding works on its own copy of the definition's handle; the
// name and the other parts every page shares are in PageParts.hpp.

#include <shared_gui_components/editors/VTQuantityEdit2.hpp>

#include <roriruveru/model/core/ModelObject.hpp>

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

}  // namespace vantora::loads

#endif  // VANTORA_LIB_LOADS_DEFINITIONBINDINGS_HPP
