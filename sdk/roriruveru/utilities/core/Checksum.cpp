/*
 * Turns bytes, or a whole file read into memory, into a 16-digit hexadecimal text, so equal
 * contents give equal checksums; a file that cannot be read throws instead.
 */
#include <roriruveru/utilities/core/Checksum.hpp>

#include <roriruveru/utilities/core/Exception.hpp>

#include <boost/filesystem/fstream.hpp>

#include <cstdint>
#include <cstdio>
#include <iterator>

namespace vantora {

// FNV-1a: cheap, and enough to notice a changed copy.
std::string checksumOf(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : bytes) {
    // Without the cast, bytes from 0x80 up would sign-extend into the upper hash bits where char
    // is signed.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  // Sixteen zero-padded digits and the terminating null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string checksum(const path& file) {
  boost::system::error_code error;
  boost::filesystem::ifstream in(file, std::ios::binary);
  if (!in.is_open() || boost::filesystem::is_directory(file, error)) {
    throw Exception("Cannot read " + toString(file));
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    throw Exception("Cannot read " + toString(file));
  }
  return checksumOf(bytes);
}

}  // namespace vantora
