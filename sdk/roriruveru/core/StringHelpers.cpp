#include "StringHelpers.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vantora {

namespace {

  char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }

  // a-z made A-Z in each byte of a word; a byte of 0x80 or more stays as it is.
  std::uint64_t upperWord(std::uint64_t word) {
    constexpr std::uint64_t heptetMask = 0x7f7f7f7f7f7f7f7fULL;
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    const std::uint64_t heptets = word & heptetMask;
    const std::uint64_t fromA = heptets + 0x1f1f1f1f1f1f1f1fULL;  // high bit set from 'a' (0x61) on
    const std::uint64_t pastZ = heptets + 0x0505050505050505ULL;  // high bit set from '{' (0x7b) on
    const std::uint64_t lower = fromA & ~pastZ & ~word & highBits;
    return word - (lower >> 2);
  }

  // Up to eight bytes from `at`, the rest zero.
  std::uint64_t loadWord(const char* at, std::size_t count) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, count);
    return word;
  }

}  // namespace

bool istringEqual(std::string_view a, std::string_view b) {
  // Eight bytes at a time: names are compared on every look-up and join, and
  // most pairs are equal byte for byte or differ early.
  if (a.size() != b.size()) {
    return false;
  }
  std::size_t at = 0;
  for (; at + 8 <= a.size(); at += 8) {
    const std::uint64_t x = loadWord(a.data() + at, 8);
    const std::uint64_t y = loadWord(b.data() + at, 8);
    if (x != y && upperWord(x) != upperWord(y)) {
      return false;
    }
  }
  for (; at < a.size(); ++at) {
    if (a[at] != b[at] && asciiLower(a[at]) != asciiLower(b[at])) {
      return false;
    }
  }
  return true;
}

std::string asciiUpper(std::string_view text) {
  std::string result(text);
  std::size_t at = 0;
  for (; at + 8 <= result.size(); at += 8) {
    const std::uint64_t word = upperWord(loadWord(result.data() + at, 8));
    std::memcpy(result.data() + at, &word, 8);
  }
  for (; at < result.size(); ++at) {
    if (result[at] >= 'a' && result[at] <= 'z') {
      result[at] = static_cast<char>(result[at] - 'a' + 'A');
    }
  }
  return result;
}

std::size_t CaseBlindHash::operator()(std::string_view text) const noexcept {
  // Eight bytes at a time, with a-z made A-Z inside the word: a large store
  // hashes a name on every look-up.
  const auto mix = [](std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9e3779b97f4a7c15ULL;
    return hash ^ (hash >> 29);
  };
  std::uint64_t hash = 0xcbf29ce484222325ULL ^ text.size();
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    hash = mix(hash, upperWord(word));
  }
  if (at < text.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, text.size() - at);
    hash = mix(hash, upperWord(word));
  }
  return static_cast<std::size_t>(hash);
}

bool istringLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(asciiLower(x)) < static_cast<unsigned char>(asciiLower(y));
  });
}

bool isUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
      ++i;
      // Model files are nearly all ASCII: skip it eight bytes at a time.
      while (text.size() - i >= sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof(word));
        if ((word & 0x8080808080808080ULL) != 0) {
          break;
        }
        i += sizeof(word);
      }
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      codePoint = lead & 0x1F;
      minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      codePoint = lead & 0x0F;
      minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      codePoint = lead & 0x07;
      minimum = 0x10000;
    } else {
      return false;
    }
    if (text.size() - i < length) {
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        return false;
      }
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

}  // namespace vantora
