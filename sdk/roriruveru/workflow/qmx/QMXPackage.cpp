/*
 * Turns the JSON text of a downloaded package into files in memory, and writes nothing to disk.
 * readQMXPackage() checks identity, shape and file count first, then passes each content through
 * decodeBase64(); one bad entry discards the whole result, so callers get all files or none.
 */
#include <roriruveru/workflow/qmx/QMXPackage.hpp>

#include <roriruveru/core/Json.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/UUID.hpp>

namespace vantora::detail {

namespace {

  constexpr std::size_t kMaxPackageFiles = 1000;

}  // namespace

boost::optional<std::string> decodeBase64(const std::string& text) {
  auto valueOf = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  // Empty text passes and decodes to empty content, which differs from the empty optional of a
  // refusal.
  if (text.size() % 4 != 0) {
    return boost::none;
  }
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    int values[4];
    int padding = 0;
    for (int j = 0; j < 4; ++j) {
      const char c = text[i + j];
      // Padding may fill only the last two places of the final group: "TWE=" passes, "TW=E" fails
      // because a letter follows the padding.
      if (c == '=' && i + 4 == text.size() && j >= 2) {
        values[j] = 0;
        ++padding;
      } else if (padding > 0 || (values[j] = valueOf(c)) < 0) {
        return boost::none;
      }
    }
    // "TWE=" gives 19, 22, 4, 0, so triple is 0x4D6100; with one padding sign the bytes 0x4D and
    // 0x61 are kept.
    const unsigned triple = (values[0] << 18) | (values[1] << 12) | (values[2] << 6) | values[3];
    out += static_cast<char>((triple >> 16) & 0xFF);
    if (padding < 2) out += static_cast<char>((triple >> 8) & 0xFF);
    if (padding < 1) out += static_cast<char>(triple & 0xFF);
  }
  return out;
}

boost::optional<std::vector<QMXPackageFile>> readQMXPackage(const std::string& text, const std::string& uid) {
  const auto package = parseJson(text);
  if (!package) {
    return boost::none;
  }
  const auto packageUid = jsonString(*package, "uid");
  const Json::Value& files = jsonMember(*package, "files");
  // Both ids are compared as UUIDs; since a null one is refused first, an invalid `uid` matches no
  // package.
  if (!packageUid || toUUID(*packageUid).isNull() || toUUID(*packageUid) != toUUID(uid) || !files.isArray()
      || files.size() > kMaxPackageFiles) {
    return boost::none;
  }
  std::vector<QMXPackageFile> result;
  result.reserve(files.size());
  for (const Json::Value& file : files) {
    auto filePath = jsonString(file, "path");
    const auto content = jsonString(file, "content");
    if (!filePath || !content || !staysInsideFolder(*filePath)) {
      return boost::none;
    }
    auto bytes = decodeBase64(*content);
    if (!bytes) {
      return boost::none;
    }
    result.push_back({std::move(*filePath), std::move(*bytes)});
  }
  return result;
}

}  // namespace vantora::detail
