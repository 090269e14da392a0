#ifndef RORIRUVERU_UTILITIES_CORE_ENUM_HPP
#define RORIRUVERU_UTILITIES_CORE_ENUM_HPP

// Enumerations as small value classes over one int, each declared from one
// literal table of (value, name, description) rows. The derived look-up tables
// belong to the type, are built once per process (before main, through the
// registration below) and are read-only afterwards.
//
// Declaring a type: define an X-macro of rows X(name, value, "description"),
// one row per line joined with backslashes, then VANTORA_ENUM(MyEnum, MY_ROWS).
// An empty description means the row has none.

#include <cstdint>
#include <locale>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace vantora {

struct EnumEntry
{
  int value;
  const char* name;
  const char* description;
};

namespace detail {

  // Upper-cases byte by byte with the global locale's ctype facet (the classic
  // locale in this program), so only a-z change.
  inline void upperInPlace(std::string& text) {
    const std::locale locale;
    const auto& facet = std::use_facet<std::ctype<char>>(locale);
    if (!text.empty()) {
      facet.toupper(text.data(), text.data() + text.size());
    }
  }

}  // namespace detail

template <typename Enum>
class EnumBase
{
 public:
  using ValueMap = std::map<int, std::string>;
  using TextMap = std::map<std::string, int>;
  using ValueSet = std::set<int>;

  EnumBase(int value) : m_value(lookupValue(value)) {}  // NOLINT: implicit from domain values
  explicit EnumBase(const std::string& text) : m_value(lookupText(text)) {}

  std::string valueName() const {
    const auto& names = valueNameMap();
    auto it = names.find(m_value);
    if (it == names.end()) {
      throw std::runtime_error("Invalid domain for Vantora Enum " + Enum::enumName());
    }
    return it->second;
  }

  std::string valueDescription() const {
    const auto& descriptions = valueDescriptionMap();
    auto it = descriptions.find(m_value);
    if (it != descriptions.end()) {
      return it->second;
    }
    return valueName();
  }

  // Hidden friends over two Enums, so that C++20's reversed candidates cannot
  // make a comparison ambiguous; domain values convert to Enum.
  friend bool operator==(const Enum& a, const Enum& b) {
    return static_cast<const EnumBase&>(a).m_value == static_cast<const EnumBase&>(b).m_value;
  }
  friend bool operator<(const Enum& a, const Enum& b) {
    return static_cast<const EnumBase&>(a).m_value < static_cast<const EnumBase&>(b).m_value;
  }

  static const ValueMap& valueNameMap() {
    static const ValueMap map = buildTextMap(false);
    return map;
  }

  static const ValueMap& valueDescriptionMap() {
    static const ValueMap map = buildTextMap(true);
    return map;
  }

  static const TextMap& textLookupMap() {
    static const TextMap map = buildTextLookupMap();
    return map;
  }

  static const ValueSet& validValues() {
    static const ValueSet set = buildValidValues();
    return set;
  }

  // Builds every table in the order construction requests them.
  static bool registerTables() {
    validValues();
    textLookupMap();
    valueNameMap();
    valueDescriptionMap();
    return true;
  }

 protected:
  int m_value;

 private:
  static int lookupValue(int value) {
    registerTables();
    if (validValues().count(value) == 0) {
      throw std::runtime_error("Unknown Vantora Enum Value = " + std::to_string(value) + " for Enum "
                               + Enum::enumName());
    }
    return value;
  }

  static int lookupText(const std::string& text) {
    registerTables();
    std::string key = text;
    detail::upperInPlace(key);
    const auto& lookup = textLookupMap();
    auto it = lookup.find(key);
    if (it == lookup.end()) {
      throw std::runtime_error("Unknown Vantora Enum Value '" + key + "' for Enum " + Enum::enumName());
    }
    return it->second;
  }

  static ValueMap buildTextMap(bool descriptions) {
    ValueMap map;
    for (const EnumEntry* row = Enum::entries(); row->value != 0 || row->name || row->description; ++row) {
      const char* text = descriptions ? row->description : row->name;
      if (text && *text) {
        map[row->value] = text;
      }
    }
    return map;
  }

  static TextMap buildTextLookupMap() {
    TextMap map;
    for (const auto& [value, name] : valueNameMap()) {
      std::string key = name;
      detail::upperInPlace(key);
      map[key] = value;
    }
    for (const auto& [value, description] : valueDescriptionMap()) {
      std::string key = description;
      detail::upperInPlace(key);
      map[key] = value;
    }
    return map;
  }

  static ValueSet buildValidValues() {
    ValueSet set;
    for (const auto& entry : valueNameMap()) {
      set.insert(entry.first);
    }
    return set;
  }
};

}  // namespace vantora

#define VANTORA_ENUM_DOMAIN_ROW(name, value, description) name = (value),
#define VANTORA_ENUM_ENTRY_ROW(name, value, description) {(value), #name, (description)},

// Declares enumeration class `Type` from the X-macro `ROWS` (rows X(name, value, "description")),
// and registers its tables during static initialisation.
#define VANTORA_ENUM(Type, ROWS)                                                  \
  class Type : public ::vantora::EnumBase<Type>                                  \
  {                                                                               \
   public:                                                                        \
    enum domain : int                                                             \
    {                                                                             \
      ROWS(VANTORA_ENUM_DOMAIN_ROW)                                               \
    };                                                                            \
    using ::vantora::EnumBase<Type>::EnumBase;                                    \
    Type(domain value) : ::vantora::EnumBase<Type>(static_cast<int>(value)) {}   \
    domain value() const { return static_cast<domain>(m_value); }                \
    static std::string enumName() { return #Type; }                              \
    static const ::vantora::EnumEntry* entries() {                               \
      static constexpr ::vantora::EnumEntry table[] = {                           \
        ROWS(VANTORA_ENUM_ENTRY_ROW){0, nullptr, nullptr}};                       \
      return table;                                                               \
    }                                                                             \
  };                                                                              \
  inline const bool Type##_tablesRegistered = Type::registerTables();

#endif  // RORIRUVERU_UTILITIES_CORE_ENUM_HPP
