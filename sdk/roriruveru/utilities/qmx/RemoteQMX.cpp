/*
 * Searches the online library, downloads components and measures into a LocalQMX and looks for
 * other versions of the measures held there. Each request takes its address from endpoint, and
 * without a base address nothing is sent. Downloads go through fetch, which requests a package,
 * unpacks it into a staging folder, checks it and installs it. getMeasure and getComponent run
 * fetch on the caller's thread; startDownload runs it on a new thread that hands over its result
 * through Download. updateMeasures works through the list that checkForMeasureUpdates leaves, so
 * the check has to come first.
 */
#include <roriruveru/utilities/qmx/RemoteQMX.hpp>

#include <roriruveru/utilities/core/Logger.hpp>
#include <roriruveru/utilities/filetypes/FileHelpers.hpp>
#include <roriruveru/utilities/qmx/HttpClient.hpp>

#include <json/json.h>

#include <boost/filesystem.hpp>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <thread>

namespace fs = boost::filesystem;

// The library's protocol, relative to the base address:
//   GET  /status                                   200 while the library serves
//   GET  /search?kind=components|measures&tid=&page=&q=
//        -> {"total_results", "page_size", "results": [search result]}
//   GET  /components/<uid>[?version_id=], /measures/<uid>[?version_id=]
//        -> {"uid", "version_id", "files": [{"path", "content" (base64)}]}
//   POST /measures/updates  {"measures": [{"uid", "version_id", "version_modified"}]}
//        -> {"results": [search result of each newer version]}

namespace vantora {

namespace {

  // Settings, read from the environment.
  constexpr const char* kBaseUrlVariable = "VANTORA_QMX_URL";  // the online library's address

  constexpr const char* kChannel = "vantora.RemoteQMX";
  constexpr std::chrono::seconds kOnlineTimeout{5};
  constexpr std::size_t kMaxPackageFiles = 1000;
  constexpr int kDefaultPageSize = 10;

  // Guards the override below. Both are function-local statics, built on first use, so they also
  // work while other static objects are still being built.
  std::mutex& baseUrlMutex() {
    static std::mutex mutex;
    return mutex;
  }

  // Unset means the environment decides. A set value wins even when it is empty, which switches
  // the online library off. Touch it only with baseUrlMutex held.
  boost::optional<std::string>& baseUrlOverride() {
    static boost::optional<std::string> url;
    return url;
  }

  // Trailing slashes are dropped, so a base ending in "lib//" and the path "/status" join as
  // "lib/status". Without a base address the result is empty and not a bare path; callers take
  // that as having no library to ask.
  std::string endpoint(const std::string& path) {
    std::string base = RemoteQMX::baseUrl();
    while (!base.empty() && base.back() == '/') {
      base.pop_back();
    }
    return base.empty() ? base : base + path;
  }

  boost::optional<Json::Value> parseJson(const std::string& text) {
    Json::CharReaderBuilder builder;
    Json::Value value;
    std::string errors;
    std::istringstream stream(text);
    try {
      if (!Json::parseFromStream(builder, stream, &value, &errors)) {
        return boost::none;
      }
    } catch (const Json::Exception&) {
      // Too deep nesting throws; on a download thread that would end the program.
      return boost::none;
    }
    return value;
  }

  std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
  }

  // Strict decoding: whole groups of four, no blanks or line breaks, and none for the entire text
  // at the first bad character. Empty text gives empty content.
  boost::optional<std::string> decodeBase64(const std::string& text) {
    auto valueOf = [](char c) -> int {
      if (c >= 'A' && c <= 'Z') return c - 'A';
      if (c >= 'a' && c <= 'z') return c - 'a' + 26;
      if (c >= '0' && c <= '9') return c - '0' + 52;
      if (c == '+') return 62;
      if (c == '/') return 63;
      return -1;
    };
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
        // Padding may stand only in the last two places of the last group, and nothing but another
        // '=' may follow it: "QQ==" passes, "QQ=A" fails.
        if (c == '=' && i + 4 == text.size() && j >= 2) {
          values[j] = 0;
          ++padding;
        } else if (padding > 0 || (values[j] = valueOf(c)) < 0) {
          return boost::none;
        }
      }
      // Four 6-bit values make three bytes, and each '=' drops one of them. "QUI=" has the values
      // 16, 20, 8 and 0, so the triple is 0x414200 and the two bytes "AB" come out.
      const unsigned triple = (values[0] << 18) | (values[1] << 12) | (values[2] << 6) | values[3];
      out += static_cast<char>((triple >> 16) & 0xFF);
      if (padding < 2) out += static_cast<char>((triple >> 8) & 0xFF);
      if (padding < 1) out += static_cast<char>(triple & 0xFF);
    }
    return out;
  }

  // A relative path of plain names that stays inside the folder it is written to.
  bool isSafeRelativePath(const std::string& text) {
    // Backslash and colon are refused on every platform, as they mean separators and drives on
    // Windows. A NUL would cut the name short in system calls.
    if (text.empty() || text.find('\\') != std::string::npos || text.find(':') != std::string::npos
        || text.find('\0') != std::string::npos) {
      return false;
    }
    const fs::path p(text);
    if (p.has_root_path()) {
      return false;
    }
    for (const auto& part : p) {
      // A trailing slash also shows up as "." or an empty part, so a path that names a folder
      // instead of a file is refused too.
      if (part == "." || part == ".." || part.empty()) {
        return false;
      }
    }
    return true;
  }

  // Writes the package's files into a new folder below the library; the
  // folder when every file was written, else nothing (and no folder).
  boost::optional<path> unpack(const Json::Value& package, const std::string& uid, LocalQMX& library) {
    // The package must name the requested item. The ids are compared as UUIDs, so braces and
    // letter case make no difference, and the file count is checked before anything is written.
    if (!package.isObject() || !package["uid"].isString() || toUUID(package["uid"].asString()) != toUUID(uid)
        || !package["files"].isArray() || package["files"].size() > kMaxPackageFiles) {
      return boost::none;
    }
    // A new random name gives downloads that run at the same time separate folders.
    const path staging = library.libraryDir() / (".~download-" + filetypes::newUid());
    boost::system::error_code ec;
    fs::create_directories(staging, ec);
    for (const auto& file : package["files"]) {
      const bool valid = file.isObject() && file["path"].isString() && file["content"].isString()
                         && isSafeRelativePath(file["path"].asString());
      auto content = valid ? decodeBase64(file["content"].asString()) : boost::none;
      const path target = staging / file["path"].asString();
      if (content) {
        fs::create_directories(target.parent_path(), ec);
      }
      // A target that already exists fails the package, so listing the same path twice is refused.
      // One bad entry gives up the whole package, and the files written before it are removed with
      // the staging folder.
      if (!content || !fs::is_directory(target.parent_path(), ec) || fs::exists(fs::symlink_status(target, ec))
          || !writeFileAtomically(target, *content)) {
        filetypes::removeFolder(staging);
        return boost::none;
      }
    }
    return staging;
  }

}  // namespace

// State shared by a client and its download thread. Both hold it through a shared_ptr, so it lasts
// until the later of them lets go. The thread writes component or measure first and sets done
// afterwards; others read the result after retire.
struct RemoteQMX::Download
{
  std::thread thread;
  std::atomic<bool> done{false};
  boost::optional<QMXComponent> component;
  boost::optional<QMXMeasure> measure;

  // A download thread may end its own client from inside its notice.
  void retire() {
    // A thread already joined or detached is no longer joinable, so retire can be called again, as
    // two waits in a row do.
    if (!thread.joinable()) {
      return;
    }
    // A thread cannot join itself; std::thread reports that as an error. Detached, it runs to its
    // end alone.
    if (thread.get_id() == std::this_thread::get_id()) {
      thread.detach();
    } else {
      thread.join();
    }
  }
};

namespace {

  // Fetches one version of an item and stores it in the library; the stored folder.
  boost::optional<path> fetch(const std::string& kind, const std::string& uid, const std::string& versionId,
                              std::chrono::seconds timeout, LocalQMX& library) {
    // An empty versionId leaves the choice of version to the online library; any other text must
    // be a UUID. Bad ids are turned away before a request is made.
    if (toUUID(uid).isNull() || (!versionId.empty() && toUUID(versionId).isNull())) {
      return boost::none;
    }
    std::string url = endpoint("/" + kind + "/" + detail::HttpClient::encodeQueryValue(uid));
    if (url.empty()) {
      return boost::none;
    }
    if (!versionId.empty()) {
      url += "?version_id=" + detail::HttpClient::encodeQueryValue(versionId);
    }
    const auto reply = detail::HttpClient::request("GET", url, "", timeout);
    if (!reply.ok()) {
      logFree(Warn, kChannel, "Cannot download " + uid + ": " + (reply.error.empty() ? std::to_string(reply.status) : reply.error));
      return boost::none;
    }
    auto package = parseJson(reply.body);
    auto staging = package ? unpack(*package, uid, library) : boost::none;
    if (!staging) {
      logFree(Warn, kChannel, "The download of " + uid + " is no valid package");
      return boost::none;
    }
    if (kind == "measures") {
      auto measure = QMXMeasure::load(*staging);
      // unpack compared only the uid stated in the reply. This one comes from the unpacked files,
      // so a package whose contents belong to another item is not installed.
      if (measure && measure->uuid() == toUUID(uid)) {
        if (auto stored = library.installMeasure(*staging)) {
          return stored->directory();
        }
      }
    } else {
      auto component = QMXComponent::load(*staging);
      if (component && component->uuid() == toUUID(uid)) {
        if (auto stored = library.installComponent(*staging)) {
          return stored->directory();
        }
      }
    }
    // Reached only when loading, the uid test or the install failed.
    filetypes::removeFolder(*staging);
    return boost::none;
  }

}  // namespace

RemoteQMX::RemoteQMX() : RemoteQMX(LocalQMX::instance()) {}

RemoteQMX::RemoteQMX(LocalQMX& localLibrary) : m_localLibrary(localLibrary) {}

RemoteQMX::~RemoteQMX() {
  if (m_download) {
    // Waits for a running download, so destroying a client can block. The thread still uses this
    // object's library and notices, which must not go away under it.
    m_download->retire();
  }
}

std::string RemoteQMX::baseUrl() {
  std::lock_guard<std::mutex> lock(baseUrlMutex());
  if (baseUrlOverride()) {
    return *baseUrlOverride();
  }
  const char* value = std::getenv(kBaseUrlVariable);
  // getenv answers null for an unset variable, and a std::string must not be built from null.
  return value ? std::string(value) : std::string();
}

void RemoteQMX::setBaseUrl(const std::string& url) {
  std::lock_guard<std::mutex> lock(baseUrlMutex());
  baseUrlOverride() = url;
}

bool RemoteQMX::isOnline() {
  const std::string url = endpoint("/status");
  // Uses the fixed limit of 5 seconds, not the one from setTimeOutSeconds.
  return !url.empty() && detail::HttpClient::request("GET", url, "", kOnlineTimeout).ok();
}

void RemoteQMX::setTimeOutSeconds(unsigned seconds) {
  m_timeOutSeconds = seconds;
}

std::vector<QMXSearchResult> RemoteQMX::search(const std::string& kind, const std::string& searchTerm, unsigned tid,
                                               unsigned page) {
  // Reset before anything can fail, so the counts of an earlier search do not outlive a failed
  // one.
  m_lastTotalResults = 0;
  m_numResultPages = 0;
  std::vector<QMXSearchResult> results;
  const std::string base = endpoint("/search");
  if (base.empty()) {
    return results;
  }
  const std::string url = base + "?kind=" + kind + "&tid=" + std::to_string(tid) + "&page=" + std::to_string(page)
                          + "&q=" + detail::HttpClient::encodeQueryValue(searchTerm);
  const auto reply = detail::HttpClient::request("GET", url, "", std::chrono::seconds(m_timeOutSeconds));
  auto value = reply.ok() ? parseJson(reply.body) : boost::none;
  if (!value || !value->isObject() || !(*value)["results"].isArray()) {
    logFree(Warn, kChannel, "The library search failed: " + (reply.error.empty() ? reply.body : reply.error));
    return results;
  }
  for (const auto& entry : (*value)["results"]) {
    if (auto result = QMXSearchResult::fromJSON(entry)) {
      results.push_back(*result);
    }
  }
  const Json::Value& total = (*value)["total_results"];
  const Json::Value& pageSize = (*value)["page_size"];
  // Without a usable total, the number of results on this page stands in. A missing or
  // non-positive page size becomes 10, which also keeps the division below from dividing by zero.
  m_lastTotalResults = total.isInt() && total.asInt() >= 0 ? total.asInt() : static_cast<int>(results.size());
  const int size = pageSize.isInt() && pageSize.asInt() > 0 ? pageSize.asInt() : kDefaultPageSize;
  // Rounds up: 21 results at 10 a page give (21 + 9) / 10 = 3 pages, and no results give 0.
  m_numResultPages = (m_lastTotalResults + size - 1) / size;
  return results;
}

std::vector<QMXSearchResult> RemoteQMX::searchComponentLibrary(const std::string& searchTerm,
                                                               unsigned componentTypeTID, unsigned page) {
  return search("components", searchTerm, componentTypeTID, page);
}

std::vector<QMXSearchResult> RemoteQMX::searchMeasureLibrary(const std::string& searchTerm, unsigned componentTypeTID,
                                                             unsigned page) {
  return search("measures", searchTerm, componentTypeTID, page);
}

bool RemoteQMX::startDownload(const std::string& kind, const std::string& uid) {
  // A second download is refused, not queued, while the first has yet to set done.
  if (toUUID(uid).isNull() || (m_download && !m_download->done)) {
    return false;
  }
  if (m_download) {
    // done is set before the notice is fired, so the old thread may still be inside its handler.
    // It is joined, or detached if that handler made this call, before m_download is replaced,
    // because destroying a joinable std::thread ends the program.
    m_download->retire();
  }
  auto download = std::make_shared<Download>();
  m_download = download;
  // Read on the caller's thread, so a later setTimeOutSeconds does not affect the download under
  // way.
  const auto timeout = std::chrono::seconds(m_timeOutSeconds);
  download->thread = std::thread([this, download, kind, uid, timeout] {
    auto folder = fetch(kind, uid, "", timeout, m_localLibrary);
    if (kind == "measures") {
      download->measure = folder ? QMXMeasure::load(*folder) : boost::none;
      // The order matters: the result is in place before done tells other threads so, and done is
      // set before the notice so that a handler can start the next download.
      download->done = true;
      // Last use of this client: the notice may end it.
      measureDownloaded.fire(uid, download->measure);
    } else {
      download->component = folder ? QMXComponent::load(*folder) : boost::none;
      download->done = true;
      componentDownloaded.fire(uid, download->component);
    }
  });
  return true;
}

bool RemoteQMX::downloadComponent(const std::string& uid) {
  return startDownload("components", uid);
}

bool RemoteQMX::downloadMeasure(const std::string& uid) {
  return startDownload("measures", uid);
}

boost::optional<QMXComponent> RemoteQMX::waitForComponentDownload() {
  if (!m_download) {
    return boost::none;
  }
  // Blocks until the thread has ended, its notice included; called from within the notice it
  // returns at once, with the result already stored. None means that the download failed or was
  // one of a measure.
  m_download->retire();
  return m_download->component;
}

boost::optional<QMXMeasure> RemoteQMX::waitForMeasureDownload() {
  if (!m_download) {
    return boost::none;
  }
  m_download->retire();
  return m_download->measure;
}

boost::optional<QMXMeasure> RemoteQMX::getMeasure(const std::string& uid, const std::string& versionId) {
  // Runs on the caller's thread and leaves m_download alone, so no notice is fired. The measure is
  // then loaded from the folder the library stored it in, not from the staging folder.
  auto folder = fetch("measures", uid, versionId, std::chrono::seconds(m_timeOutSeconds), m_localLibrary);
  return folder ? QMXMeasure::load(*folder) : boost::none;
}

boost::optional<QMXComponent> RemoteQMX::getComponent(const std::string& uid, const std::string& versionId) {
  auto folder = fetch("components", uid, versionId, std::chrono::seconds(m_timeOutSeconds), m_localLibrary);
  return folder ? QMXComponent::load(*folder) : boost::none;
}

unsigned RemoteQMX::checkForMeasureUpdates() {
  // Emptied first, so after a failed check updateMeasures finds nothing to fetch.
  m_measuresWithUpdates.clear();
  const std::string url = endpoint("/measures/updates");
  if (url.empty()) {
    return 0;
  }
  Json::Value request(Json::objectValue);
  Json::Value list(Json::arrayValue);
  // Keyed by UUID instead of text, so an id the server writes in another form still finds its
  // measure. If the library lists a uid twice, the later entry's version is the one compared.
  std::map<UUID, std::string> localVersions;
  for (const auto& measure : m_localLibrary.measures()) {
    Json::Value entry(Json::objectValue);
    entry["uid"] = measure.uid();
    entry["version_id"] = measure.versionId();
    if (measure.versionModified()) {
      entry["version_modified"] = *measure.versionModified();
    }
    list.append(entry);
    localVersions[measure.uuid()] = measure.versionId();
  }
  request["measures"] = list;
  const auto reply = detail::HttpClient::request("POST", url, writeJson(request), std::chrono::seconds(m_timeOutSeconds));
  auto value = reply.ok() ? parseJson(reply.body) : boost::none;
  if (!value || !value->isObject() || !(*value)["results"].isArray()) {
    logFree(Warn, kChannel, "The update check failed: " + (reply.error.empty() ? reply.body : reply.error));
    return 0;
  }
  for (const auto& entry : (*value)["results"]) {
    auto result = QMXSearchResult::fromJSON(entry);
    // Only measures held here, in a version other than the one held.
    if (result) {
      auto local = localVersions.find(toUUID(result->uid()));
      if (local != localVersions.end() && toUUID(local->second) != toUUID(result->versionId())) {
        m_measuresWithUpdates.push_back(*result);
      }
    }
  }
  return static_cast<unsigned>(m_measuresWithUpdates.size());
}

std::vector<QMXMeasure> RemoteQMX::updateMeasures() {
  std::vector<QMXMeasure> updated;
  // The list is not emptied here, so a second call fetches the same versions again until the next
  // check. A measure that cannot be fetched is left out of the answer, and the others still go
  // ahead.
  for (const auto& result : m_measuresWithUpdates) {
    if (auto measure = getMeasure(result.uid(), result.versionId())) {
      updated.push_back(*measure);
    }
  }
  return updated;
}

}  // namespace vantora
