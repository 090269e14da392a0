#ifndef SHARED_GUI_COMPONENTS_VTCHECKBOX3_HPP
#define SHARED_GUI_COMPONENTS_VTCHECKBOX3_HPP

// Check boxes of grids and forms. VTCheckBox3, the grid cell's box, and
// VTCheckBox2, a flat push button, are bound to one boolean field of a model
// object: toggling writes the new state when the model holds another, a
// change of the object shows its value, its removal unbinds. Both show their
// state (locked, focused, defaulted) through the "style" property of their
// own style sheet. VTSelectAllCheckBox shows how many rows of a grid are
// selected. Owners hold them through Qt.

#include "BoolField.hpp"

#include <roriruveru/core/nano/Observer.hpp>

#include <QCheckBox>
#include <QPushButton>

#include <functional>
#include <optional>

namespace vantora {

class VTCheckBox3
  : public QCheckBox
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // Disabled and without focus until bound.
  explicit VTCheckBox3(QWidget* parent = nullptr);

  // Ends a previous binding first. The style follows once the event loop
  // has turned. Reset is kept, not used; so is the setter's verdict.
  void bind(const model::ModelObject& modelObject, FieldAccess<bool> access);
  // Disables the box; nothing while unbound.
  void unbind();

  // Mouse focus restyles the box and is announced.
  void enableClickFocus();
  bool locked() const { return m_locked; }
  // Disabled and drawn with the locked images while locked.
  void setLocked(bool locked);

 signals:
  // Mouse focus gained or lost (with click focus enabled), and every toggle.
  void inFocus(bool inFocus, bool hasData);

 public slots:
  void onToggled(bool checked);
  void onModelObjectChange();
  void onModelObjectRemove(const Handle& handle);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void completeBind();
  void updateStyle();

  BoolField m_field;
  bool m_hasClickFocus = false;
  bool m_focused = false;
  bool m_locked = false;
};

class VTCheckBox2
  : public QPushButton
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // Disabled and without focus until bound.
  explicit VTCheckBox2(QWidget* parent = nullptr);

  // Ends a previous binding first. Reset is kept, not used.
  void bind(const model::ModelObject& modelObject, FieldAccess<bool> access);
  // Disables the button; nothing while unbound.
  void unbind();

 signals:
  void inFocus(bool inFocus, bool hasData);

 public slots:
  void onToggled(bool checked);
  void onModelObjectChange();
  void onModelObjectRemove(const Handle& handle);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void updateStyle();

  BoolField m_field;
  bool m_hasClickFocus = false;
  bool m_focused = false;
  bool m_locked = false;
};

class VTSelectAllCheckBox : public QCheckBox
{
  Q_OBJECT

 public:
  // Tri-state.
  explicit VTSelectAllCheckBox(QWidget* parent = nullptr);

 public slots:
  // Unchecked for none, checked for all, partially checked for some; emits
  // none of the box's own signals.
  void onGridRowSelectionChanged(int numSelected, int numSelectable);
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTCHECKBOX3_HPP
