#ifndef TESTS_SDK_CORE_DATA_ENUMTABLECHECK_HPP
#define TESTS_SDK_CORE_DATA_ENUMTABLECHECK_HPP

// Checks an enumeration type against its expected table, row by row: values,
// names, descriptions, text look-ups in any case, and the exact errors for
// values and texts that are not in the table. Shared by the SDK and the
// application enumeration tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantora::test {

// An empty description means that the row has none.
struct EnumRow
{
  int value;
  std::string name;
  std::string description;
};

inline std::string lowerText(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

inline std::string upperText(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Every other letter flipped, so that neither all-upper nor all-lower case.
inline std::string alternatingCase(std::string text) {
  bool flip = false;
  for (auto& c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) {
      c = static_cast<char>(flip ? std::toupper(u) : std::tolower(u));
      flip = !flip;
    }
  }
  return text;
}

template <typename Construct>
std::string errorText(Construct&& construct) {
  try {
    construct();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no error";
}

template <typename T>
void expectTextLooksUp(const std::string& text, int value) {
  for (const auto& variant : {text, lowerText(text), upperText(text), alternatingCase(text)}) {
    SCOPED_TRACE("text '" + variant + "'");
    try {
      EXPECT_EQ(static_cast<int>(T(variant).value()), value);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

template <typename T>
void expectEnumTable(const std::string& enumName, const std::vector<EnumRow>& rows) {
  SCOPED_TRACE("enumeration " + enumName);
  EXPECT_EQ(T::enumName(), enumName);

  std::set<int> values;
  std::size_t describedRows = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE("row " + std::to_string(row.value) + " " + row.name);
    values.insert(row.value);
    T fromValue(row.value);
    EXPECT_EQ(static_cast<int>(fromValue.value()), row.value);
    EXPECT_EQ(fromValue.valueName(), row.name);
    EXPECT_EQ(fromValue.valueDescription(), row.description.empty() ? row.name : row.description);
    const auto& descriptions = T::valueDescriptionMap();
    if (row.description.empty()) {
      EXPECT_EQ(descriptions.count(row.value), 0u);
    } else {
      ++describedRows;
      EXPECT_EQ(descriptions.count(row.value), 1u);
      expectTextLooksUp<T>(row.description, row.value);
    }
    expectTextLooksUp<T>(row.name, row.value);
    EXPECT_TRUE(T(row.value) == T(row.name));
  }

  EXPECT_EQ(T::validValues(), values);
  EXPECT_EQ(T::valueNameMap().size(), rows.size());
  EXPECT_EQ(T::valueDescriptionMap().size(), describedRows);

  // Every integer around and between the table's values that is not a row.
  for (int v = *values.begin() - 2; v <= *values.rbegin() + 2; ++v) {
    if (values.count(v) == 0) {
      EXPECT_EQ(errorText([v] { T{v}; }),
                "Unknown Vantora Enum Value = " + std::to_string(v) + " for Enum " + enumName);
    }
  }
  const std::string unknown = rows.front().name + "s";
  EXPECT_EQ(errorText([&] { T{unknown}; }),
            "Unknown Vantora Enum Value '" + upperText(unknown) + "' for Enum " + enumName);
  EXPECT_EQ(errorText([&] { T{" " + rows.front().name}; }),
            "Unknown Vantora Enum Value ' " + upperText(rows.front().name) + "' for Enum " + enumName);
  EXPECT_EQ(errorText([] { T{std::string()}; }), "Unknown Vantora Enum Value '' for Enum " + enumName);
}

}  // namespace vantora::test

#endif  // TESTS_SDK_CORE_DATA_ENUMTABLECHECK_HPP
