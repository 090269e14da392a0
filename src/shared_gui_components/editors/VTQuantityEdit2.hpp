#ifndef SHARED_GUI_COMPONENTS_VTQUANTITYEDIT2_HPP
#define SHARED_GUI_COMPONENTS_VTQUANTITYEDIT2_HPP

// An edit of one numeric field of a model object in the unit system the user
// chose: the model stores the field in its model units, the edit shows it
// converted to the SI or the IP display units with a units label beside it,
// and converts what the user types back before it calls the setter. Empty
// text resets the field, the keyword auto autosizes or autocalculates it.
// It follows the object's changes and unbinds itself when the object goes.
// Inspectors and grid cells own it through Qt; it owns its line edit and label.

#include "NumberField.hpp"

#include <roriruveru/core/nano/Observer.hpp>

#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QDoubleValidator;
class QLabel;

namespace vantora {

class VTQuantityEdit2;

// The text field of a VTQuantityEdit2. It carries the "style" property
// (locked, focused, automatic, defaulted) and reports mouse focus.
class QuantityLineEdit : public QLineEdit
{
  Q_OBJECT

 public:
  explicit QuantityLineEdit(QWidget* parent = nullptr);

 signals:
  // Mouse focus gained or lost while click focus is enabled; hasData is
  // whether the field shows text, false when focus is lost.
  void inFocus(bool inFocus, bool hasData);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  friend class VTQuantityEdit2;

  void updateStyle();

  bool m_hasClickFocus = false;
  bool m_isDefaulted = false;
  bool m_isAuto = false;
  bool m_focused = false;
  bool m_locked = false;
};

class VTQuantityEdit2
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // Units in the SDK's notation; the empty string is a plain number. Units
  // that do not convert from the model units are a failed assertion.
  VTQuantityEdit2(const std::string& modelUnits, const std::string& siUnits, const std::string& ipUnits, bool isIP,
                  QWidget* parent = nullptr);
  ~VTQuantityEdit2() override;

  // Each bind first writes what the user typed for the previous binding and
  // ends it. A binding given isAutosized with isAutocalculated or with
  // autocalculate, or isAutocalculated with autosize, logs, leaves the edit
  // unbound and throws vantora::Exception; nothing is called. The six
  // optionals after the setter are reset, autosize, autocalculate,
  // isDefaulted, isAutosized, isAutocalculated.
  void bind(bool isIP, const model::ModelObject& modelObject, FieldAccess<double> access);

  // Writes what the user typed and has not finished, then disconnects, drops
  // the object and the functions and locks the line edit; the text stays and
  // the edit stays enabled. Nothing while unbound.
  void unbind();

  // Views narrow the accepted range (a length that cannot be negative).
  QDoubleValidator* doubleValidator() const { return m_doubleValidator.get(); }

  void enableClickFocus() { m_lineEdit->m_hasClickFocus = true; }
  bool locked() const { return m_lineEdit->m_locked; }
  // Read-only while locked.
  void setLocked(bool locked);

 signals:
  // The line edit's mouse focus, and the start of every finished edit.
  void inFocus(bool inFocus, bool hasData);

 public slots:
  // Shows the value and the units label in the other unit system.
  void onUnitSystemChange(bool isIP);

 private slots:
  void onEditingFinished();
  void onModelObjectChange();
  void onModelObjectRemove(const Handle& handle);

 private:
  void commitEdit();
  void endBinding();
  void refreshTextAndLabel();
  // The automatic and defaulted states into the line edit's style.
  void showFieldState();
  const std::string& displayUnits() const { return m_isIP ? m_ipUnits : m_siUnits; }

  QuantityLineEdit* m_lineEdit;
  QLabel* m_units;
  QString m_text;
  std::string m_unitsStr;
  std::unique_ptr<QDoubleValidator> m_doubleValidator;
  bool m_isIP;
  std::string m_modelUnits;
  std::string m_siUnits;
  std::string m_ipUnits;
  NumberField<double> m_field;
  NumberField<double>::ToModel m_toModel;
  NumberField<double>::ToModel m_toDisplay;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTQUANTITYEDIT2_HPP
