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
  FieldAccess<double> access([typed] { return (typed.*Get)(); },
                             [typed](double value) mutable { return (typed.*Set)(value); });
  if constexpr (!std::is_same_v<decltype(Reset), std::nullptr_t>) {
    access.reset = [typed]() mutable { (typed.*Reset)(); };
  }
  if constexpr (!std::is_same_v<decltype(IsDefaulted), std::nullptr_t>) {
    access.isDefaulted = [typed] { return (typed.*IsDefaulted)(); };
  }
  edit.bind(isIP, typed, std::move(access));
}

}  // namespace vantora::loads

#endif  // VANTORA_LIB_LOADS_DEFINITIONBINDINGS_HPP
