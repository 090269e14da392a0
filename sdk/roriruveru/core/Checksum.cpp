#include <roriruveru/core/Checksum.hpp>

#include <roriruveru/core/Exception.hpp>

#include <boost/crc.hpp>
#include <boost/filesystem/fstream.hpp>

#include <cstdio>
#include <iterator>

namespace vantora {

// CRC-32 in eight upper-case hexadecimal digits: the form measure files
// already carry, so stored measures keep their checksums.
std::string checksumOf(std::string_view bytes) {
  boost::crc_32_type crc;
  crc.process_bytes(bytes.data(), bytes.size());
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(crc.checksum()));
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
