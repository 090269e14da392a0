#ifndef RORIRUVERU_UTILITIES_CORE_ENUM_HPP
#define RORIRUVERU_UTILITIES_CORE_ENUM_HPP

// Enumerations as small value classes over one int, each declared from one
// literal table of (value, name, description) rows. The look-up tables are
// built out of line (Enum.cpp), once per type on first use, and are read-only
// afterwards; a file that only names an enumeration's values pays for its
// `enum` and nothing else.
//
// Declaring a type: define an X-macro of rows X(name, value, "description"),
// one row per line joined with backslashes, then VANTORA_ENUM(MyEnum, MY_ROWS).
// An empty description means the row has none. A type whose rows live in a
// source file (the generated schema enumerations) declares
// `static const ::vantora::detail::EnumTables& tables();` and defines it there.

#include <cstddef>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace vantora {

struct EnumEntry
{
  int value;
  const char* name;
  const char* description;
};

namespace detail {

  // The look-up tables of one enumeration. Later rows win clashes of values and
  // of texts; descriptions win over names that read the same.
  class EnumTables
  {
   public:
    EnumTables(const char* enumName, const EnumEntry* rows, std::size_t count);
    EnumTables(const EnumTables&) = delete;
    EnumTables& operator=(const EnumTables&) = delete;

    // `value` itself; throws std::runtime_error for a value without a row.
    int checkedValue(int value) const;
    // The value whose name or description is `text`, in any case; throws for none.
    int valueOfText(const std::string& text) const;
    const std::string& nameOf(int value) const;
    // The description, or the name for a row without one.
    const std::string& descriptionOf(int value) const;

    const std::map<int, std::string>& names() const { return m_names; }
    const std::map<int, std::string>& descriptions() const { return m_descriptions; }
    const std::map<std::string, int>& textLookup() const { return m_textLookup; }
    const std::set<int>& values() const { return m_values; }

   private:
    std::string m_enumName;
    std::map<int, std::string> m_names;
    std::map<int, std::string> m_descriptions;
    std::map<std::string, int> m_textLookup;
    std::set<int> m_values;
    // Whether each value from m_firstValue on has a row: every construction
    // from an int checks its value, and this spares the tree walk.
    std::vector<bool> m_known;
    int m_firstValue = 0;
  };

  // Whether D is E's own domain, for an E that has one.
  template <typename D, typename E>
  concept DomainOf = requires { typename E::domain; } && std::is_same_v<D, typename E::domain>;

}  // namespace detail

// Everything here forwards to the type's tables, so instantiating it for one
// more enumeration costs a few one-line functions.
template <typename Enum>
class EnumBase
{
 public:
  using ValueMap = std::map<int, std::string>;
  using TextMap = std::map<std::string, int>;
  using ValueSet = std::set<int>;

  EnumBase(int value) : m_value(Enum::tables().checkedValue(value)) {}  // NOLINT: implicit from domain values
  explicit EnumBase(const std::string& text) : m_value(Enum::tables().valueOfText(text)) {}

  std::string valueName() const { return Enum::tables().nameOf(m_value); }
  std::string valueDescription() const { return Enum::tables().descriptionOf(m_value); }

  // Hidden friends over two Enums, so that C++20's reversed candidates cannot
  // make a comparison ambiguous; domain values convert to Enum.
  friend bool operator==(const Enum& a, const Enum& b) {
    return static_cast<const EnumBase&>(a).m_value == static_cast<const EnumBase&>(b).m_value;
  }
  // A domain value compares as it is: made an Enum, it would be checked
  // against the tables, as a search through a table of types would each time.
  template <typename Domain>
    requires detail::DomainOf<Domain, Enum>
  friend bool operator==(const Enum& a, Domain b) {
    return static_cast<const EnumBase&>(a).m_value == static_cast<int>(b);
  }
  friend bool operator<(const Enum& a, const Enum& b) {
    return static_cast<const EnumBase&>(a).m_value < static_cast<const EnumBase&>(b).m_value;
  }

  static const ValueMap& valueNameMap() { return Enum::tables().names(); }
  static const ValueMap& valueDescriptionMap() { return Enum::tables().descriptions(); }
  static const TextMap& textLookupMap() { return Enum::tables().textLookup(); }
  static const ValueSet& validValues() { return Enum::tables().values(); }

  // Builds the tables now rather than on first use.
  static bool registerTables() {
    Enum::tables();
    return true;
  }

 protected:
  int m_value;
};

}  // namespace vantora

#define VANTORA_ENUM_DOMAIN_ROW(name, value, description) name = (value),
#define VANTORA_ENUM_ENTRY_ROW(name, value, description) {(value), #name, (description)},

// Declares enumeration class `Type` from the X-macro `ROWS` (rows X(name, value, "description")).
// Its tables are built on first use; the function-local static makes that safe from any thread.
#define VANTORA_ENUM(Type, ROWS)                                                      \
  class Type : public ::vantora::EnumBase<Type>                                      \
  {                                                                                   \
   public:                                                                            \
    enum domain : int                                                                 \
    {                                                                                 \
      ROWS(VANTORA_ENUM_DOMAIN_ROW)                                                   \
    };                                                                                \
    using ::vantora::EnumBase<Type>::EnumBase;                                        \
    Type(domain value) : ::vantora::EnumBase<Type>(static_cast<int>(value)) {}       \
    domain value() const { return static_cast<domain>(m_value); }                    \
    static std::string enumName() { return #Type; }                                  \
    static const ::vantora::detail::EnumTables& tables() {                           \
      static constexpr ::vantora::EnumEntry rows[] = {ROWS(VANTORA_ENUM_ENTRY_ROW)}; \
      static const ::vantora::detail::EnumTables tables(#Type, rows, std::size(rows)); \
      return tables;                                                                  \
    }                                                                                 \
  };

#endif  // RORIRUVERU_UTILITIES_CORE_ENUM_HPP
