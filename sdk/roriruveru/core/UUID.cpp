#include "UUID.hpp"

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <string_view>

#ifndef _WIN32
#include <pthread.h>
#endif

namespace vantora {

namespace {

  // The digits are read as little-endian words.
  static_assert(std::endian::native == std::endian::little);

  // Hex digit positions of the 36-character form; the others hold '-'.
  constexpr std::array<std::size_t, 4> dashPositions{8, 13, 18, 23};

  constexpr std::uint64_t everyByte(std::uint8_t byte) {
    return 0x0101010101010101ULL * byte;
  }

  // Eight hex digits (the first in the lowest byte) as four bytes, the first
  // two digits in the lowest one; `invalid` gets a bit set when a byte is no
  // hex digit. A word at a time and without branches: a pointer's handle text
  // is parsed on every look-up of its target.
  std::uint32_t hexWord(std::uint64_t word, std::uint64_t& invalid) {
    constexpr std::uint64_t high = everyByte(0x80);
    // A byte is within [lo, hi] when adding 0x80 - lo sets its high bit and
    // adding 0x7f - hi does not; with every high bit clear no sum carries
    // into the next byte (a set one is refused anyway).
    const std::uint64_t digit = (word + everyByte(0x80 - '0')) & ~(word + everyByte(0x7f - '9'));
    const std::uint64_t lower = word | everyByte(0x20);
    const std::uint64_t letter = (lower + everyByte(0x80 - 'a')) & ~(lower + everyByte(0x7f - 'f'));
    invalid |= (word & high) | (~(digit | letter) & high);
    // A digit's value is its low four bits, plus nine for a letter (bit 6 set).
    const std::uint64_t values = (word & everyByte(0x0f)) + ((word >> 6) & everyByte(0x01)) * 9;
    // Pairs of digits into bytes, then the bytes side by side.
    std::uint64_t bytes = ((values & 0x000f000f000f000fULL) << 4) | ((values >> 8) & 0x000f000f000f000fULL);
    bytes = (bytes | (bytes >> 8)) & 0x0000ffff0000ffffULL;
    bytes = (bytes | (bytes >> 16)) & 0x00000000ffffffffULL;
    return static_cast<std::uint32_t>(bytes);
  }

  // Four bytes as eight lower-case hex digits, the first byte's high digit
  // in the lowest byte of the word.
  std::uint64_t hexDigits(const std::uint8_t* bytes) {
    std::uint32_t four;
    std::memcpy(&four, bytes, sizeof(four));
    std::uint64_t word = four;
    // Each byte into its own 16-bit lane, then its two digits into the lane's
    // two bytes, the high one first.
    word = (word | (word << 16)) & 0x0000ffff0000ffffULL;
    word = (word | (word << 8)) & 0x00ff00ff00ff00ffULL;
    word = ((word >> 4) & 0x000f000f000f000fULL) | ((word & 0x000f000f000f000fULL) << 8);
    // '0' + digit, and 'a' - '0' - 10 more for a digit of ten or more.
    const std::uint64_t letters = ((word + everyByte(6)) >> 4) & everyByte(1);
    return word + everyByte('0') + letters * ('a' - '0' - 10);
  }

  std::uint64_t loadWord(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof(word));
    return word;
  }

  std::uint64_t loadHalves(const char* first, const char* second) {
    std::uint32_t low;
    std::uint32_t high;
    std::memcpy(&low, first, sizeof(low));
    std::memcpy(&high, second, sizeof(high));
    return (static_cast<std::uint64_t>(high) << 32) | low;
  }

  // Counts the forks that led to this process. A child starts with a copy
  // of its parent's generator: without a new seed it would draw the very
  // handles its parent, and each of the parent's other children, draw next
  // (a measure's process is forked from an interpreter kept for many).
  std::atomic<unsigned> forkCount{0};

  std::mt19937_64 seededGenerator() {
#ifndef _WIN32
    // Registered before any generator is seeded: a fork before that has no
    // seeded state to pass on.
    static const bool countsForks = ::pthread_atfork(nullptr, nullptr, [] {
      forkCount.fetch_add(1, std::memory_order_relaxed);
    }) == 0;
    (void)countsForks;
#endif
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }

  struct HandleGenerator
  {
    unsigned forks = forkCount.load(std::memory_order_relaxed);
    std::mt19937_64 engine = seededGenerator();
  };

}  // namespace

UUID createUUID() {
  // Handles name objects, they guard nothing: a generator seeded once from
  // the system's entropy per thread (and again after a fork) is enough, and
  // spares a system call per object. Two 64-bit draws make the sixteen
  // bytes; drawing them a 32-bit word at a time through a uniform
  // distribution cost more than the rest of making an object. One generator
  // per thread, as it is not thread-safe.
  thread_local HandleGenerator generator;
  if (generator.forks != forkCount.load(std::memory_order_relaxed)) [[unlikely]] {
    generator = HandleGenerator();
  }
  std::mt19937_64& engine = generator.engine;
  const std::array<std::uint64_t, 2> words{engine(), engine()};
  boost::uuids::uuid value{};
  std::memcpy(value.data, words.data(), sizeof(value.data));
  // Version 4 (random) and the standard variant, as the text shows them.
  value.data[6] = static_cast<std::uint8_t>((value.data[6] & 0x0f) | 0x40);
  value.data[8] = static_cast<std::uint8_t>((value.data[8] & 0x3f) | 0x80);
  return UUID(value);
}

UUID toUUID(std::string_view text) {
  std::string_view body = text;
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
  const char* digits = body.data();
  std::uint64_t invalid = 0;
  const std::array<std::uint32_t, 4> words{
    hexWord(loadWord(digits), invalid),
    hexWord(loadHalves(digits + 9, digits + 14), invalid),
    hexWord(loadHalves(digits + 19, digits + 24), invalid),
    hexWord(loadWord(digits + 28), invalid),
  };
  if (invalid != 0) {
    return {};
  }
  boost::uuids::uuid value{};
  std::memcpy(value.data, words.data(), sizeof(value.data));
  return UUID(value);
}

namespace {

  // The 38 characters of the text at `out`.
  void writeText(const UUID& uuid, char* out) {
    // Eight digits a word: every object added gets a text of its handle, and a
    // digit at a time cost as much as the rest of making the text.
    out[0] = '{';
    out[37] = '}';
    out[9] = out[14] = out[19] = out[24] = '-';
    const auto* bytes = uuid.value().data;
    ++out;
    const std::array<std::uint64_t, 4> words{hexDigits(bytes), hexDigits(bytes + 4), hexDigits(bytes + 8),
                                             hexDigits(bytes + 12)};
    std::memcpy(out, &words[0], 8);
    std::memcpy(out + 9, &words[1], 4);
    std::memcpy(out + 14, reinterpret_cast<const char*>(&words[1]) + 4, 4);
    std::memcpy(out + 19, &words[2], 4);
    std::memcpy(out + 24, reinterpret_cast<const char*>(&words[2]) + 4, 4);
    std::memcpy(out + 28, &words[3], 8);
  }

  constexpr std::size_t textLength = 38;

}  // namespace

std::string toString(const UUID& uuid) {
  std::string result(textLength, '-');
  writeText(uuid, result.data());
  return result;
}

void toString(const UUID& uuid, std::string& out) {
  out.resize(textLength);
  writeText(uuid, out.data());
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
