#ifndef SHARED_GUI_COMPONENTS_NUMBERFIELD_HPP
#define SHARED_GUI_COMPONENTS_NUMBERFIELD_HPP

// What the integer, unsigned, double and quantity edits share: the functions
// one numeric field is bound with, the reading of what the user typed (empty
// text resets, the keyword auto autosizes or autocalculates, a number is
// written) and the notation and digits in which the field's value shows. Each
// edit owns one NumberField; the field owns the edit's FieldBinding.

#include "FieldAccess.hpp"
#include "FieldBinding.hpp"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QValidator;

namespace vantora {

// What the text of a finished edit asks for. A text the validator accepts is
// a number; any other text that contains "auto" in any letter case (so also
// "Autosize" and " auto ") is the keyword; the rest is refused.
enum class TypedEntry
{
  Empty,
  Auto,
  Number,
  Refused
};

TypedEntry readTypedEntry(const QString& text, const QValidator& validator);

// Why a field kept its value instead of the number typed as `text`: no
// number, no whole number where the field takes only those, or a number
// outside what the field takes.
QString typedNumberRefusal(const QString& text, bool wholeNumbers);

// Notation and digits taken from the last number the user typed, so that a
// value shows back as it was typed: "2.50" as 2.50, "1.25e3" as 1.25e+03.
class NumberNotation
{
 public:
  // A text outside the plain number pattern (a leading '+', a trailing
  // point, blanks) leaves fixed notation without digits. Without an exponent
  // an integer edit (`withDecimals` false) always takes 0 digits.
  void takeFrom(const std::string& text, bool withDecimals);

  // Fixed or scientific with the digits taken; 6 digits without. A value
  // below 10^-digits (zero and negative values included) drops the digits
  // for good.
  std::string format(double value);

  bool isScientific() const { return m_isScientific; }
  std::optional<int> precision() const { return m_precision; }

 private:
  bool m_isScientific = false;
  std::optional<int> m_precision;
};

// The whole text as a number of the edit's kind: an optional sign and decimal
// digits within the range for int and unsigned, a finite double for double.
template <typename T>
std::optional<T> parseTypedNumber(const std::string& text);

// Shows `text` in `edit` with its signals blocked when it differs from
// `shownText` or from what the edit shows, and remembers it in `shownText`;
// false when nothing changed.
bool showFieldText(QLineEdit* edit, QString& shownText, const QString& text);

// What the user typed and has not finished: the text was edited since it was
// last shown and differs from it.
bool hasPendingEdit(const QLineEdit* edit, const QString& shownText);

// The message of a binding that would both autosize and autocalculate.
extern const char* const autoConflictMessage;

template <typename T>
class NumberField
{
 public:
  using Access = FieldAccess<T>;
  using Action = std::function<void()>;
  using Query = std::function<bool()>;
  // Turns a typed number into the value to write; none writes nothing.
  using ToModel = std::function<std::optional<T>(T)>;
  // The six optional functions every numeric binding takes besides get and set.
  using Extras = FieldExtras;

  // `refresh` shows the model's value; it also follows every edit that
  // writes nothing and every bound function that throws.
  NumberField(std::string channel, std::function<void()> onChange, std::function<void(const Handle&)> onRemove,
              std::function<void()> refresh);

  FieldBinding& binding() { return m_binding; }
  const FieldBinding& binding() const { return m_binding; }
  bool isBound() const { return m_binding.isBound(); }

  // Both queries are bound and both answer true.
  static bool conflictsByResults(const Extras& extras, const FieldBinding& guard);
  // isAutosized with isAutocalculated or with autocalculate, or
  // isAutocalculated with autosize; nothing is called.
  static bool conflictsByPresence(const Extras& extras);
  // Logs the conflict as fatal on the channel and throws vantora::Exception,
  // whose text names the file and line.
  [[noreturn]] void refuseConflict(const char* file, int line) const;

  // Replaces every function.
  void setFunctions(Access access) {
    release();
    m_access = std::move(access);
  }

  // Ends the binding and drops every function; notation and digits stay.
  void release();

  bool hasSetter() const { return m_access && m_access->set; }
  const std::optional<Action>& resetFunction() const { return extras().reset; }

  // The states the style shows; false when unbound, not bound or throwing.
  bool isAutosized() const { return ask(extras().isAutosized); }
  bool isAutocalculated() const { return ask(extras().isAutocalculated); }
  bool isAuto() const { return isAutosized() || isAutocalculated(); }
  bool isDefaulted() const { return ask(extras().isDefaulted); }

  // The model's value as text: empty when the optional getter gives none
  // (with `namesAutomaticState`, "autosize" or "autocalculate" when the
  // field is so), when reading fails, or when `toDisplay` gives none.
  QString valueText(bool namesAutomaticState = false, const ToModel* toDisplay = nullptr);

  // Carries out a finished edit whose text differs from the shown one: resets
  // on empty text, autosizes or autocalculates on the keyword (which query
  // is bound decides), writes a number through the setter. Every path that
  // writes nothing, and a setter that refuses or throws, refreshes; a text
  // that is no number the field takes, and a number the setter refuses, also
  // say why (RefusalNotices).
  void finishEdit(const QString& text, const QValidator& validator, const ToModel* toModel = nullptr);

 private:
  const Extras& extras() const;
  bool ask(const std::optional<Query>& query) const;
  void runAction(const std::optional<Action>& action);

  FieldBinding m_binding;
  std::function<void()> m_refresh;
  std::optional<Access> m_access;
  NumberNotation m_notation;
};

extern template class NumberField<int>;
extern template class NumberField<unsigned>;
extern template class NumberField<double>;

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_NUMBERFIELD_HPP
