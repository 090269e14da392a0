#ifndef SHARED_GUI_COMPONENTS_VTSWITCH2_HPP
#define SHARED_GUI_COMPONENTS_VTSWITCH2_HPP

// Push buttons bound to one boolean field of a model object: VTSwitch2, the
// on/off slider of the inspectors, and VTGreyCheckBox2, a grey toggle button.
// A click writes the new state through the setter when the model holds
// another; a change of the object shows its value; its removal unbinds.
// Both are styled by object name in the application's style sheet. Owners
// hold them through Qt.

#include "BoolField.hpp"

#include <roriruveru/core/nano/Observer.hpp>

#include <QPushButton>

#include <functional>
#include <optional>

namespace vantora {

class VTSwitch2
  : public QPushButton
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // Always enabled: unbound, a click changes only the button.
  explicit VTSwitch2(QWidget* parent = nullptr);

  // Shows true and false instead of on and off.
  void makeTrueFalse();

  // Ends a previous binding first. Reset and isDefaulted are kept, not used.
  void bind(const model::ModelObject& modelObject, FieldAccess<bool> access);
  // Nothing while unbound; the button keeps its state.
  void unbind();

 public slots:
  void onClicked(bool checked);
  void onModelObjectChange();
  void onModelObjectRemove(const Handle& handle);

 private:
  BoolField m_field;
};

class VTGreyCheckBox2
  : public QPushButton
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // Disabled until bound.
  explicit VTGreyCheckBox2(QWidget* parent = nullptr);

  // Ends a previous binding first.
  void bind(const model::ModelObject& modelObject, FieldAccess<bool> access);
  // Disables the button; nothing while unbound.
  void unbind();

 public slots:
  void onToggled(bool checked);
  void onModelObjectChange();
  void onModelObjectRemove(const Handle& handle);

 private:
  BoolField m_field;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTSWITCH2_HPP
