#ifndef RORIRUVERU_MEASURE_VTARGUMENT_HPP
#define RORIRUVERU_MEASURE_VTARGUMENT_HPP

// One argument of a measure: its type, texts, flags, default and current
// value. A value type: editors work on their own copies and hand them back.
// Values are checked against the type; a refused value changes nothing.

#include <roriruveru/workflow/measure/MeasureEnums.hpp>
#include <roriruveru/workflow/measure/Variant.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantora::measure {

class VTArgument
{
 public:
  static VTArgument makeBoolArgument(const std::string& name, bool required = true, bool modelDependent = false);
  static VTArgument makeDoubleArgument(const std::string& name, bool required = true, bool modelDependent = false);
  static VTArgument makeIntegerArgument(const std::string& name, bool required = true, bool modelDependent = false);
  static VTArgument makeStringArgument(const std::string& name, bool required = true, bool modelDependent = false);
  // A display name list of another length than `choices` is replaced by the choices themselves.
  static VTArgument makeChoiceArgument(const std::string& name, const std::vector<std::string>& choices,
                                       const std::vector<std::string>& displayNames, bool required = true,
                                       bool modelDependent = false);
  static VTArgument makeChoiceArgument(const std::string& name, const std::vector<std::string>& choices,
                                       bool required = true, bool modelDependent = false);
  // `extension` filters the file dialog, e.g. "*.epw"; "*" takes any file.
  static VTArgument makePathArgument(const std::string& name, bool isRead, const std::string& extension,
                                     bool required = true, bool modelDependent = false);
  // A heading between groups of arguments; it is never required and holds no value.
  static VTArgument makeSeparatorArgument(const std::string& name, bool modelDependent = false);

  const std::string& name() const { return m_name; }
  // The name until a display name is set.
  const std::string& displayName() const;
  const std::optional<std::string>& description() const { return m_description; }
  const std::optional<std::string>& units() const { return m_units; }
  VTArgumentType type() const { return m_type; }
  bool required() const { return m_required; }
  bool modelDependent() const { return m_modelDependent; }
  bool isRead() const { return m_isRead; }
  const std::string& extension() const { return m_extension; }
  const std::vector<std::string>& choiceValues() const { return m_choices; }
  const std::vector<std::string>& choiceValueDisplayNames() const { return m_displayNames; }

  void setDisplayName(const std::string& displayName);
  void setDescription(const std::string& description);
  void setUnits(const std::string& units);

  bool hasValue() const { return m_value.has_value(); }
  bool hasDefaultValue() const { return m_defaultValue.has_value(); }

  // Each throws vantora::Exception when there is no value or the type does
  // not read that way; valueAsString reads every type as text.
  bool valueAsBool() const;
  double valueAsDouble() const;
  int valueAsInteger() const;
  std::string valueAsString() const;
  bool defaultValueAsBool() const;
  double defaultValueAsDouble() const;
  int defaultValueAsInteger() const;
  std::string defaultValueAsString() const;

  // Answer false, and keep the old value, for a value the type refuses. Texts
  // are parsed for the numeric and bool types; a choice takes one of its
  // values or display names.
  bool setValue(bool value);
  bool setValue(double value);
  bool setValue(int value);
  bool setValue(const std::string& value);
  bool setValue(const char* value);
  void clearValue();

  // As setValue, except that a choice default may name no choice: measures
  // ship such defaults and the editor shows them as unset.
  bool setDefaultValue(bool value);
  bool setDefaultValue(double value);
  bool setDefaultValue(int value);
  bool setDefaultValue(const std::string& value);
  bool setDefaultValue(const char* value);

  bool operator==(const VTArgument& other) const = default;

 private:
  VTArgument(const std::string& name, VTArgumentType type, bool required, bool modelDependent);

  std::optional<Variant> convert(const Variant& value, bool forDefault) const;
  bool assign(std::optional<Variant>& slot, const Variant& value, bool forDefault) const;

  std::string m_name;
  std::string m_displayName;
  std::optional<std::string> m_description;
  std::optional<std::string> m_units;
  VTArgumentType m_type;
  bool m_required;
  bool m_modelDependent;
  bool m_isRead = false;
  std::string m_extension;
  std::vector<std::string> m_choices;
  std::vector<std::string> m_displayNames;
  std::optional<Variant> m_value;
  std::optional<Variant> m_defaultValue;
};

}  // namespace vantora::measure

#endif  // RORIRUVERU_MEASURE_VTARGUMENT_HPP
