/*
 * Reads whole files and makes time stamps and identifiers as text.
 */
#include <roriruveru/core/FileHelpers.hpp>

#include <roriruveru/core/UUID.hpp>

#include <boost/filesystem.hpp>

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

namespace fs = boost::filesystem;

namespace vantora::filetypes {

boost::optional<std::string> readFile(const path& file) {
  boost::system::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    return boost::none;
  }
  std::ifstream in(file.string(), std::ios::binary);
  if (!in) {
    return boost::none;
  }
  // An empty file sets the fail bit on `text`, not the bad bit on `in`, so it gives an empty
  // string rather than none.
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    return boost::none;
  }
  return text.str();
}

std::string currentDateTime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
#ifdef _WIN32
  // The two platforms take these arguments in opposite order; both fill a local struct, so no
  // buffer is shared between threads.
  gmtime_s(&utc, &now);
#else
  gmtime_r(&now, &utc);
#endif
  char buffer[32];
  std::strftime(buffer, sizeof(buffer), "%Y-%m-%dT%H:%M:%SZ", &utc);
  return buffer;
}

std::string newUid() {
  std::string text = toString(createUUID());
  // toString writes braces around the 36 characters.
  return text.substr(1, 36);
}

}  // namespace vantora::filetypes
