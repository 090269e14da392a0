#ifndef SHARED_GUI_COMPONENTS_VTLINEEDIT2_HPP
#define SHARED_GUI_COMPONENTS_VTLINEEDIT2_HPP

// The single-line text editor bound to one text field of a model object,
// usually its name, and the interface through which name columns and
// inspectors drive it. It writes the typed text when editing finishes,
// follows every change of the object and unbinds itself when the object is
// removed. It also stands for the object as a list item: a left click, or a
// change of the value that came from the model, emits itemClicked with a
// VTItem for the object after a short delay. VTLoadNamePixmapLineEdit shows
// the object type's mini icon beside one. Owners hold them through Qt.

#include "FieldAccess.hpp"
#include "FieldBinding.hpp"

#include <roriruveru/core/nano/Observer.hpp>

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

class QLabel;

// Signals here carry VTItem*: moc needs the class to register the pointer type.
Q_MOC_INCLUDE(<shared_gui_components/items/VTItem.hpp>)

namespace vantora {

class VTItem;

class VTLineEdit2Interface
{
 public:
  virtual ~VTLineEdit2Interface() = default;

  // From now on, focus changes made with the mouse restyle the editor and
  // emit inFocus.
  virtual void enableClickFocus() = 0;
  // The editor's text is not empty.
  virtual bool hasData() const = 0;
  virtual bool locked() const = 0;
  virtual void setLocked(bool locked) = 0;
  // Empty while unbound.
  virtual std::optional<model::ModelObject> modelObject() const = 0;

  // A field without a setter is read-only; a setter that answers false brings
  // the model's value back. Each bind first writes what the user typed for
  // the previous binding and ends it. Of the extras only reset (the item's
  // remove button) and isDefaulted (the style) are used.
  virtual void bind(const model::ModelObject& modelObject, FieldAccess<std::string> access) = 0;

  // Writes what the user typed and has not finished, then ends the binding:
  // empty text, locked, no click focus. Nothing while unbound.
  virtual void unbind() = 0;

  // The editor itself as a widget.
  virtual QWidget* widget() = 0;
};

class VTLineEdit2
  : public QLineEdit
  , public VTLineEdit2Interface
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // How long after a click or a change from the model itemClicked follows;
  // clicks and changes within it give one emission.
  static constexpr std::chrono::milliseconds defaultItemClickDelay{500};
  static std::chrono::milliseconds itemClickDelay();
  // For tests, which do not wait half a second.
  static void setItemClickDelay(std::chrono::milliseconds delay);

  explicit VTLineEdit2(QWidget* parent = nullptr);
  ~VTLineEdit2() override;

  void enableClickFocus() override { m_hasClickFocus = true; }
  bool hasData() const override { return !text().isEmpty(); }
  bool locked() const override { return m_locked; }
  // Read-only while locked.
  void setLocked(bool locked) override;
  std::optional<model::ModelObject> modelObject() const override { return m_binding.modelObject(); }

  void bind(const model::ModelObject& modelObject, FieldAccess<std::string> access) override;

  void unbind() override;

  QWidget* widget() override { return this; }

 signals:
  // The item that stands for the bound object; null for a click that chose
  // nothing (mouse focus lost elsewhere) or an object no document resolves.
  // The item is a child of the editor.
  void itemClicked(VTItem* item);
  // Mouse focus gained or lost (with click focus enabled), and every written
  // edit; hasData is whether the editor shows text, false when focus is lost.
  void inFocus(bool inFocus, bool hasData);

 public slots:
  // The item's remove button: resets the field when a reset is bound.
  void onItemRemoveClicked();

 private slots:
  void onEditingFinished();
  void onModelObjectChange();
  void onModelObjectRemove(Handle handle);
  void emitItemClicked();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Ends a previous binding (writing a pending edit) before a new one.
  void prepareBind();
  // Drops the object, the functions and the item; the text stays.
  void releaseBinding();
  void completeBind();
  // Writes the typed text; false when nothing was written.
  bool commitEdit();
  void endBinding();
  void onModelObjectChangeInternal(bool bindTime);
  bool isDefaulted() const;
  void updateStyle();

  FieldBinding m_binding;
  std::optional<FieldAccess<std::string>> m_access;
  // Made on first demand for the current binding; a child of the editor.
  QPointer<VTItem> m_item;
  // The text last shown by a refresh or accepted from the user.
  std::string m_text;
  QTimer m_timer;
  bool m_hasClickFocus = false;
  bool m_locked = false;
  bool m_focused = false;
};

class VTLoadNamePixmapLineEdit
  : public QWidget
  , public VTLineEdit2Interface
{
  Q_OBJECT

 public:
  explicit VTLoadNamePixmapLineEdit(QWidget* parent = nullptr);
  ~VTLoadNamePixmapLineEdit() override;

  void enableClickFocus() override;
  bool hasData() const override;
  bool locked() const override;
  void setLocked(bool locked) override;
  std::optional<model::ModelObject> modelObject() const override;

  // Each also shows the mini icon of the bound object's type; unbind keeps it.
  void bind(const model::ModelObject& modelObject, FieldAccess<std::string> access) override;

  void unbind() override;

  QWidget* widget() override { return this; }

 signals:
  // The line edit's signals, passed on.
  void itemClicked(VTItem* item);
  void inFocus(bool inFocus, bool hasData);

 private:
  void setIcon();

  VTLineEdit2* m_lineEdit;
  QLabel* m_label;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTLINEEDIT2_HPP
