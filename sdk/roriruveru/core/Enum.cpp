#include <roriruveru/core/Enum.hpp>

#include <locale>
#include <stdexcept>

namespace vantora::detail {

namespace {

  // Upper-cases byte by byte with the global locale's ctype facet (the classic
  // locale in this program), so only a-z change.
  std::string upper(std::string text) {
    const std::locale locale;
    const auto& facet = std::use_facet<std::ctype<char>>(locale);
    if (!text.empty()) {
      facet.toupper(text.data(), text.data() + text.size());
    }
    return text;
  }

}  // namespace

EnumTables::EnumTables(const char* enumName, const EnumEntry* rows, std::size_t count) : m_enumName(enumName) {
  for (std::size_t i = 0; i < count; ++i) {
    const EnumEntry& row = rows[i];
    // A later row with the same value overwrites the earlier one's texts.
    if (row.name && *row.name) {
      m_names[row.value] = row.name;
    }
    if (row.description && *row.description) {
      m_descriptions[row.value] = row.description;
    }
  }
  // Names first, then descriptions, each in value order: the later text wins.
  for (const auto& [value, name] : m_names) {
    m_textLookup[upper(name)] = value;
  }
  for (const auto& [value, description] : m_descriptions) {
    m_textLookup[upper(description)] = value;
  }
  for (const auto& entry : m_names) {
    m_values.insert(entry.first);
  }
  // Values are small and mostly consecutive; a wide, sparse range keeps the tree only.
  if (!m_values.empty()) {
    const long long span = static_cast<long long>(*m_values.rbegin()) - *m_values.begin() + 1;
    if (span <= 4 * static_cast<long long>(m_values.size()) + 64) {
      m_firstValue = *m_values.begin();
      m_known.assign(static_cast<std::size_t>(span), false);
      for (const int value : m_values) {
        m_known[static_cast<std::size_t>(value - m_firstValue)] = true;
      }
    }
  }
}

int EnumTables::checkedValue(int value) const {
  const long long offset = static_cast<long long>(value) - m_firstValue;
  if (offset >= 0 && offset < static_cast<long long>(m_known.size()) && m_known[static_cast<std::size_t>(offset)]) {
    return value;
  }
  if (m_values.count(value) == 0) {
    throw std::runtime_error("Unknown Vantora Enum Value = " + std::to_string(value) + " for Enum " + m_enumName);
  }
  return value;
}

int EnumTables::valueOfText(const std::string& text) const {
  const std::string key = upper(text);
  auto it = m_textLookup.find(key);
  if (it == m_textLookup.end()) {
    throw std::runtime_error("Unknown Vantora Enum Value '" + key + "' for Enum " + m_enumName);
  }
  return it->second;
}

const std::string& EnumTables::nameOf(int value) const {
  auto it = m_names.find(value);
  if (it == m_names.end()) {
    throw std::runtime_error("Invalid domain for Vantora Enum " + m_enumName);
  }
  return it->second;
}

const std::string& EnumTables::descriptionOf(int value) const {
  auto it = m_descriptions.find(value);
  if (it != m_descriptions.end()) {
    return it->second;
  }
  return nameOf(value);
}

}  // namespace vantora::detail
