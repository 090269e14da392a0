#include "UUID.hpp"

#include <boost/uuid/random_generator.hpp>

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vantora {

namespace {

  // Hex digit positions of the 36-character form; the others hold '-'.
  constexpr std::array<std::size_t, 4> dashPositions{8, 13, 18, 23};

  // The value of each byte as a hex digit, -1 for the others: a pointer's
  // handle text is parsed on every look-up of its target, and a table takes
  // the three range tests out of each of its 32 digits.
  constexpr std::array<std::int8_t, 256> hexValues = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (int i = 0; i < 10; ++i) {
      table['0' + i] = static_cast<std::int8_t>(i);
    }
    for (int i = 0; i < 6; ++i) {
      table['a' + i] = static_cast<std::int8_t>(10 + i);
      table['A' + i] = static_cast<std::int8_t>(10 + i);
    }
    return table;
  }();

  int hexValue(char c) {
    return hexValues[static_cast<unsigned char>(c)];
  }

}  // namespace

UUID createUUID() {
  // Handles name objects, they guard nothing: a generator seeded once from
  // the system's entropy per thread is enough, and spares a system call per
  // object (the plain generator asks the kernel every time). One per thread,
  // as the generator is not thread-safe.
  thread_local boost::uuids::random_generator_mt19937 generator;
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
  for (const std::size_t dash : dashPositions) {
    if (body[dash] != '-') {
      return {};
    }
  }
  // Pointer fields hold handle texts that are parsed on every look-up, so
  // the bytes are read straight from their places.
  static constexpr std::array<std::uint8_t, 16> byteAt{0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
  boost::uuids::uuid value{};
  int invalid = 0;
  for (std::size_t byte = 0; byte < value.size(); ++byte) {
    const int high = hexValue(body[byteAt[byte]]);
    const int low = hexValue(body[byteAt[byte] + 1u]);
    invalid |= high | low;
    value.data[byte] = static_cast<std::uint8_t>((high << 4) | low);
  }
  // Any digit that is none has all bits set.
  return invalid < 0 ? UUID() : UUID(value);
}

std::string toString(const UUID& uuid) {
  static constexpr char digits[] = "0123456789abcdef";
  // Written in place rather than appended: every new object and every
  // pointer a store resolves makes one.
  std::string result(38, '-');
  char* out = result.data();
  *out++ = '{';
  const auto& bytes = uuid.value();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) {
      ++out;  // already a dash
    }
    *out++ = digits[bytes.data[i] >> 4];
    *out++ = digits[bytes.data[i] & 0x0f];
  }
  *out = '}';
  return result;
}

std::ostream& operator<<(std::ostream& os, const UUID& uuid) {
  return os << toString(uuid);
}

}  // namespace vantora

std::size_t std::hash<vantora::UUID>::operator()(const vantora::UUID& uuid) const noexcept {
  // The bytes are random already: fold the two halves and mix, instead of
  // combining byte by byte.
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  std::memcpy(&high, uuid.value().data, 8);
  std::memcpy(&low, uuid.value().data + 8, 8);
  std::uint64_t x = high ^ (low * 0x9e3779b97f4a7c15ULL);
  x ^= x >> 32;
  x *= 0xd6e8feb86659fd93ULL;
  x ^= x >> 32;
  return static_cast<std::size_t>(x);
}
