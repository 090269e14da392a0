#ifndef SHARED_GUI_COMPONENTS_BOOLFIELD_HPP
#define SHARED_GUI_COMPONENTS_BOOLFIELD_HPP

// What the switch and the check boxes share: the functions one boolean field
// is bound with and the one rule by which a toggled state is written. Each
// of those buttons owns one; the field owns the button's FieldBinding.

#include "FieldAccess.hpp"
#include "FieldBinding.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vantora {

class BoolField
{
 public:
  using Access = FieldAccess<bool>;

  // `showModelValue` follows a setter that throws.
  BoolField(std::string channel, std::function<void()> onChange, std::function<void(const Handle&)> onRemove,
            std::function<void()> showModelValue);

  FieldBinding& binding() { return m_binding; }
  bool isBound() const { return m_binding.isBound(); }

  // Ends a previous binding, stores the functions and connects. Reset is
  // kept as the binding gave it; no button resets through it.
  void bind(const model::ModelObject& modelObject, Access access);
  // Ends the binding and drops the functions.
  void release();

  // The model's value; empty while unbound or when the getter throws.
  std::optional<bool> value() const;
  bool isDefaulted() const;

  // Writes a toggled state: nothing while unbound or without a setter, and
  // nothing when the model already holds it.
  void write(bool checked);

 private:
  FieldBinding m_binding;
  std::optional<Access> m_access;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_BOOLFIELD_HPP
