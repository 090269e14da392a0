#ifndef RORIRUVERU_UTILITIES_CORE_CHECKSUM_HPP
#define RORIRUVERU_UTILITIES_CORE_CHECKSUM_HPP

// Checksums of file contents: equal bytes give equal texts, and a changed
// copy all but surely another. Weather files are compared by them.

#include <roriruveru/core/Path.hpp>

#include <string>
#include <string_view>

namespace vantora {

// CRC-32, as eight upper-case hexadecimal digits.
std::string checksumOf(std::string_view bytes);
// The checksum of the file's bytes; throws vantora::Exception naming the
// file when it cannot be read.
std::string checksum(const path& file);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_CHECKSUM_HPP
