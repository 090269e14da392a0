/*
 * Makes random UUIDs, parses their text form and writes it back in lower case with braces. toUUID
 * takes the 36-character form with or without braces and in either letter case, and answers a
 * default-constructed UUID for anything else, so callers test the result instead of catching an
 * error. Whatever toString writes, toUUID reads back as the same value.
 */
#include "UUID.hpp"

#include <boost/uuid/random_generator.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace vantora {

namespace {

  // Hex digit positions of the 36-character form; the others hold '-'.
  constexpr std::array<std::size_t, 4> dashPositions{8, 13, 18, 23};

  int hexValue(char c) {
    if (c >= '0' && c <= '9') {
      return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
      return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
      return c - 'A' + 10;
    }
    return -1;
  }

}  // namespace

UUID createUUID() {
  // The generator is not thread-safe; one per thread avoids a lock.
  thread_local boost::uuids::random_generator generator;
  return UUID(generator());
}

UUID toUUID(const std::string& text) {
  std::string_view body(text);
  if (body.size() == 38 && body.front() == '{' && body.back() == '}') {
    body = body.substr(1, 36);
  }
  if (body.size() != 36) {
    return {};
  }
  boost::uuids::uuid value{};
  std::size_t byte = 0;
  // Two digits fill one byte, high half first: "3f" stores 0x30, then ORs in 0x0f and moves on.
  // The 32 places left beside the four dashes fill exactly 16 bytes, so `byte` cannot run past the
  // array.
  bool high = true;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const bool dashHere = std::find(dashPositions.begin(), dashPositions.end(), i) != dashPositions.end();
    if (dashHere) {
      if (body[i] != '-') {
        return {};
      }
      continue;
    }
    const int digit = hexValue(body[i]);
    if (digit < 0) {
      return {};
    }
    if (high) {
      value.data[byte] = static_cast<std::uint8_t>(digit << 4);
    } else {
      value.data[byte++] |= static_cast<std::uint8_t>(digit);
    }
    high = !high;
  }
  return UUID(value);
}

std::string toString(const UUID& uuid) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string result;
  result.reserve(38);
  result += '{';
  std::size_t i = 0;
  for (std::uint8_t byte : uuid.value()) {
    // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
    if (i == 4 || i == 6 || i == 8 || i == 10) {
      result += '-';
    }
    result += digits[byte >> 4];
    result += digits[byte & 0x0f];
    ++i;
  }
  result += '}';
  return result;
}

std::ostream& operator<<(std::ostream& os, const UUID& uuid) {
  return os << toString(uuid);
}

}  // namespace vantora

std::size_t std::hash<vantora::UUID>::operator()(const vantora::UUID& uuid) const noexcept {
  return boost::uuids::hash_value(uuid.value());
}
