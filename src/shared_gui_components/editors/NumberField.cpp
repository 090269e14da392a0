/*
 * Turns the text of a finished numeric edit into a reset, an autosize or autocalculate action or a
 * typed write to the model, and turns the model's value back into text. finishEdit classifies the
 * text, parses it and runs the bound function through m_binding, which reports a function that
 * threw as a failed call; valueText reads through the same binding. The two directions share
 * m_notation: finishEdit sets it before the write, and the refresh that follows formats with it.
 * When nothing is written, m_refresh puts the model's text back in the edit.
 */
#include "NumberField.hpp"

#include "shared_gui_components/RefusalNotices.hpp"

#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

#include <boost/assert.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>
#include <type_traits>

namespace vantora {

const char* const autoConflictMessage = "A field can only be autosized or autocalculated, it cannot be both.";

// The validator is asked before the keyword, so a text it accepts is a number whatever letters it
// holds. An intermediate verdict counts like an invalid one: the edit is finished and no more
// typing will complete it.
TypedEntry readTypedEntry(const QString& text, const QValidator& validator) {
  if (text.isEmpty()) {
    return TypedEntry::Empty;
  }
  // validate takes its text and cursor by reference and may rewrite both; the copy keeps the
  // caller's text as typed.
  QString copy = text;
  int position = 0;
  if (validator.validate(copy, position) == QValidator::Acceptable) {
    return TypedEntry::Number;
  }
  static const QRegularExpression keyword(QStringLiteral("[aA][uU][tT][oO]"));
  return keyword.match(text).hasMatch() ? TypedEntry::Auto : TypedEntry::Refused;
}

bool showFieldText(QLineEdit* edit, QString& shownText, const QString& text) {
  // Both comparisons are needed. With "5" shown and "abc" typed and refused, the refresh asks for
  // "5" again: it equals shownText, but the edit still shows "abc" and has to be set.
  if (text == shownText && text == edit->text()) {
    return false;
  }
  shownText = text;
  const QSignalBlocker blocker(edit);
  // setText also clears the line edit's modified flag, so hasPendingEdit is false after it.
  edit->setText(text);
  return true;
}

bool hasPendingEdit(const QLineEdit* edit, const QString& shownText) {
  // The flag alone is not enough: a text edited and then typed back to what was shown stays
  // modified, yet holds nothing new.
  return edit->isModified() && edit->text() != shownText;
}

void NumberNotation::takeFrom(const std::string& text, bool withDecimals) {
  // Groups: 1 digits before the point, 2 the point, 3 digits after it (or,
  // without a point, the last digit), 4 the exponent.
  static const QRegularExpression number(QRegularExpression::anchoredPattern(
      QStringLiteral("-?([[:digit:]]*)(\\.)?([[:digit:]]+)([EDed][-\\+]?[[:digit:]]+)?")));
  const QRegularExpressionMatch match = number.match(QString::fromStdString(text));
  if (!match.hasMatch()) {
    m_isScientific = false;
    m_precision.reset();
    return;
  }
  m_isScientific = match.capturedLength(4) > 0;
  if (m_isScientific) {
    // Scientific output has one digit before the point, so the precision is the count of typed
    // digits less one: "1.25e3" gives 1 + 2 - 1 = 2, and "12.5e3" gives 2 + 1 - 1 = 2, shown as
    // 1.25e+04.
    m_precision = static_cast<int>(match.capturedLength(1) + match.capturedLength(3) - 1);
  } else if (withDecimals && match.capturedLength(2) > 0) {
    m_precision = static_cast<int>(match.capturedLength(3));
  } else {
    // Group 3 also matches in "250", where it holds the last digit "0"; that is why the point in
    // group 2 decides whether there are decimals.
    m_precision = 0;
  }
}

std::string NumberNotation::format(double value) {
  std::ostringstream stream;
  stream << (m_isScientific ? std::scientific : std::fixed);
  if (m_precision) {
    if (std::pow(10.0, -*m_precision) > value) {
      // Two digits would show 0.004 as 0.00. Since 0.01 > 0.004 the precision is dropped, and the
      // stream's default of six digits gives 0.004000; 0.01 itself keeps its two digits.
      m_precision.reset();
    } else {
      stream.precision(*m_precision);
    }
  }
  stream << value;
  return stream.str();
}

namespace {

  // An optional sign and decimal digits, nothing else, within the int range.
  std::optional<long long> parseInteger(const std::string& text) {
    // The sign is taken off by hand because from_chars reads no '+'. Reading into long long leaves
    // room to test the int range afterwards: 2147483648 is refused, while -2147483648 passes.
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
      negative = digits.front() == '-';
      digits.remove_prefix(1);
    }
    // A second sign must be stopped here: after the '+' of "+-5" is removed, from_chars would read
    // "-5" as a number.
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') {
      return std::nullopt;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end must be reached as well: "1.5" and "12 " parse without an error but stop at the
    // point and at the blank. A number too long for long long comes back as an error.
    if (error != std::errc() || end != digits.data() + digits.size()) {
      return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return value;
  }

}  // namespace

template <>
std::optional<int> parseTypedNumber<int>(const std::string& text) {
  if (auto value = parseInteger(text)) {
    return static_cast<int>(*value);
  }
  return std::nullopt;
}

template <>
std::optional<unsigned> parseTypedNumber<unsigned>(const std::string& text) {
  // Read as an int first, as the integer edit reads it; a negative number is
  // no unsigned value whatever the validator allowed.
  if (auto value = parseInteger(text); value && *value >= 0) {
    // The int range of parseInteger holds here too, so 3000000000 is refused.
    return static_cast<unsigned>(*value);
  }
  return std::nullopt;
}

template <>
std::optional<double> parseTypedNumber<double>(const std::string& text) {
  // from_chars reads a leading '-' but no '+'.
  std::string_view number = text;
  if (number.starts_with('+')) {
    number.remove_prefix(1);
    if (number.starts_with('+') || number.starts_with('-')) {
      return std::nullopt;
    }
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars also reads "inf" and "nan" without an error, so finiteness needs its own test.
  if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

QString typedNumberRefusal(const QString& text, bool wholeNumbers) {
  const char* const context = "vantora::NumberField";
  const QString typed = text.trimmed();
  // Read as a double even for whole-number fields, so that "2.5" is told it is not whole instead
  // of not a number. What passes both tests, such as 3000000000 in an int field, is left with the
  // range message.
  const std::optional<double> number = parseTypedNumber<double>(typed.toStdString());
  if (!number) {
    return QCoreApplication::translate(context, "\"%1\" is not a number; the field keeps its value.").arg(typed);
  }
  if (wholeNumbers && std::trunc(*number) != *number) {
    return QCoreApplication::translate(context, "%1 is not a whole number; the field keeps its value.").arg(typed);
  }
  return QCoreApplication::translate(context, "%1 is outside the values this field takes; the field keeps its value.")
    .arg(typed);
}

template <typename T>
NumberField<T>::NumberField(std::string channel, std::function<void()> onChange,
                            std::function<void(const Handle&)> onRemove, std::function<void()> refresh)
  : m_binding(std::move(channel), std::move(onChange), std::move(onRemove), refresh),
    m_refresh(refresh) {}

template <typename T>
bool NumberField<T>::conflictsByResults(const Extras& extras, const FieldBinding& guard) {
  const auto answers = [&guard](const std::optional<Query>& query) {
    // A query that throws counts as a no. The second query is not called when the first answers
    // false.
    bool answer = false;
    return query && guard.read([&] { answer = (*query)(); }) && answer;
  };
  return answers(extras.isAutosized) && answers(extras.isAutocalculated);
}

template <typename T>
bool NumberField<T>::conflictsByPresence(const Extras& extras) {
  // Two actions without a query are no conflict, since finishEdit picks an action by the query
  // bound beside it.
  return (extras.isAutosized && (extras.isAutocalculated || extras.autocalculate))
         || (extras.isAutocalculated && extras.autosize);
}

template <typename T>
void NumberField<T>::refuseConflict(const char* file, int line) const {
  logFree(Fatal, m_binding.channel(), autoConflictMessage);
  throw Exception(std::string(file) + "@" + std::to_string(line) + " : " + autoConflictMessage);
}

template <typename T>
const FieldExtras& NumberField<T>::extras() const {
  static const FieldExtras none;
  // The shared empty set lets callers test a function without first asking whether functions were
  // set.
  return m_access ? *m_access : none;
}

template <typename T>
void NumberField<T>::release() {
  m_binding.unbind();
  // References into extras() are invalid from here on, and extras() returns the empty set.
  m_access.reset();
}

template <typename T>
bool NumberField<T>::ask(const std::optional<Query>& query) const {
  bool answer = false;
  return isBound() && query && m_binding.read([&] { answer = (*query)(); }) && answer;
}

template <typename T>
void NumberField<T>::runAction(const std::optional<Action>& action) {
  // A copy: the action may end the binding that holds it.
  const Action call = *action;
  m_binding.write(call);
}

template <typename T>
QString NumberField<T>::valueText(bool namesAutomaticState, const ToModel* toDisplay) {
  std::optional<T> value;
  bool readable = false;
  if (m_access) {
    // A failed read and a getter that gives no value are kept apart: only the latter may show as
    // "autosize" or "autocalculate".
    readable = m_binding.read([&] { value = m_access->get(); });
  } else {
    BOOST_ASSERT(m_access);
  }
  if (!readable) {
    return QString();
  }
  if (!value) {
    if (namesAutomaticState && isAutosized()) {
      return QStringLiteral("autosize");
    }
    if (namesAutomaticState && isAutocalculated()) {
      return QStringLiteral("autocalculate");
    }
    return QString();
  }
  if (toDisplay != nullptr) {
    const std::optional<T> displayValue = (*toDisplay)(*value);
    BOOST_ASSERT(displayValue);
    if (!displayValue) {
      return QString();
    }
    value = displayValue;
  }
  if constexpr (std::is_floating_point_v<T>) {
    // format may drop the digits kept in m_notation, which is why valueText is not const. Integers
    // bypass the notation.
    return QString::fromStdString(m_notation.format(*value));
  } else {
    return QString::number(*value);
  }
}

template <typename T>
void NumberField<T>::finishEdit(const QString& text, const QValidator& validator, const ToModel* toModel) {
  const TypedEntry entry = readTypedEntry(text, validator);
  // Tested before the binding, so that an unbound field also loses the refused text, though
  // without a notice.
  if (entry == TypedEntry::Refused) {
    m_refresh();
    if (isBound()) {
      RefusalNotices::report(typedNumberRefusal(text, !std::is_floating_point_v<T>));
    }
    return;
  }
  if (!isBound()) {
    return;
  }
  switch (entry) {
    case TypedEntry::Empty:
      extras().reset ? runAction(extras().reset) : m_refresh();
      return;
    case TypedEntry::Auto: {
      // Which query is bound decides, not what it answers.
      const std::optional<Action>& automatic = extras().isAutosized        ? extras().autosize
                                               : extras().isAutocalculated ? extras().autocalculate
                                                                           : std::optional<Action>();
      if (automatic) {
        runAction(automatic);
      } else if ((extras().isAutosized || extras().isAutocalculated) && extras().reset) {
        // A bound query without its action falls back to reset: with isAutosized and reset but no
        // autosize, typing "auto" resets the field.
        runAction(extras().reset);
      } else {
        m_refresh();
      }
      return;
    }
    default:
      break;
  }

  const std::string typed = text.toStdString();
  // The validator's approval does not settle this: a validator may follow a locale, while
  // from_chars stops at the comma of "1,5".
  std::optional<T> value = parseTypedNumber<T>(typed);
  if (!value) {
    m_refresh();
    RefusalNotices::report(typedNumberRefusal(text, !std::is_floating_point_v<T>));
    return;
  }
  if (toModel != nullptr) {
    const std::optional<T> modelValue = (*toModel)(*value);
    BOOST_ASSERT(modelValue);
    if (!modelValue) {
      m_refresh();
      return;
    }
    value = modelValue;
  }
  // The model's change signal shows the value during the set, in the
  // notation typed; a refused value shows the stored one as it was shown.
  const NumberNotation shownNotation = m_notation;
  m_notation.takeFrom(typed, std::is_floating_point_v<T>);
  if (m_access && m_access->set) {
    // A copy, because signals sent during the set may end the binding and destroy m_access with
    // the setter in it.
    const typename Access::Setter set = *m_access->set;
    bool accepted = false;
    const bool ran = m_binding.write([&] { accepted = set(*value); });
    if (!ran || !accepted) {
      // Put back before the refresh, which formats with it. If "9e3" is refused where 2.00 was
      // shown, the stored 2 would otherwise come back as 2e+00.
      m_notation = shownNotation;
      m_refresh();
    }
    // A setter that threw failed, which the log tells; one that answered no refused the value.
    if (ran && !accepted) {
      RefusalNotices::report(typedNumberRefusal(text, !std::is_floating_point_v<T>));
    }
  } else {
    // Bound without a setter: nothing is written, so the model's value returns.
    m_refresh();
  }
}

// The member bodies are in this source file, so a field of another number type needs its own
// instantiation here and its extern declaration in the header.
template class NumberField<int>;
template class NumberField<unsigned>;
template class NumberField<double>;

}  // namespace vantora
