#ifndef RORIRUVERU_UTILITIES_CORE_UUID_HPP
#define RORIRUVERU_UTILITIES_CORE_UUID_HPP

// Universally unique identifiers, the handles of model objects. A value type;
// the default value is the null UUID, which names nothing.

#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace vantora {

class UUID
{
 public:
  UUID() = default;
  explicit UUID(const boost::uuids::uuid& value) : m_value(value) {}

  bool isNull() const { return m_value.is_nil(); }
  const boost::uuids::uuid& value() const { return m_value; }

  friend bool operator==(const UUID& a, const UUID& b) { return a.m_value == b.m_value; }
  friend bool operator!=(const UUID& a, const UUID& b) { return a.m_value != b.m_value; }
  friend bool operator<(const UUID& a, const UUID& b) { return a.m_value < b.m_value; }

 private:
  boost::uuids::uuid m_value{};
};

using Handle = UUID;

// A random (version 4) UUID; safe to call from any thread. A process forked
// from another draws UUIDs of its own, whoever forked it.
UUID createUUID();

// Reads "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", with or without surrounding
// braces, hex digits in any case. Never throws: any other text, including
// text with blanks around it, gives the null UUID.
UUID toUUID(std::string_view text);

// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" in lower case; toUUID reads it back.
std::string toString(const UUID& uuid);
// The same text written over `out`, which keeps its storage where it is large enough.
void toString(const UUID& uuid, std::string& out);

std::ostream& operator<<(std::ostream& os, const UUID& uuid);

}  // namespace vantora

template <>
struct std::hash<vantora::UUID>
{
  std::size_t operator()(const vantora::UUID& uuid) const noexcept;
};

#endif  // RORIRUVERU_UTILITIES_CORE_UUID_HPP
