/*
 * Asks the online library over HTTP for search results, packages and newer measure versions, and
 * stores packages in a LocalQMX. A package passes through fetchPackage(), unpack() and the
 * library's install call, either on the caller's thread (getMeasure(), getComponent()) or on a
 * background thread, of which a client runs one at a time. The outcome of a background download
 * waits in the shared Download until the owner calls deliverDownloads(), directly or through
 * finishDownload(), and the notice fires on that caller's thread. The base address is shared by
 * all clients under a mutex.
 */
#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/FileHelpers.hpp>
#include <roriruveru/core/Json.hpp>
#include <roriruveru/workflow/qmx/HttpClient.hpp>
#include <roriruveru/workflow/qmx/QMXPackage.hpp>

#include <json/json.h>

#include <boost/filesystem.hpp>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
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
  constexpr int kDefaultPageSize = 10;

  // A local static is built on first use, and the language makes that safe between threads, so the
  // address can be asked for during static initialisation too.
  std::mutex& baseUrlMutex() {
    static std::mutex mutex;
    return mutex;
  }

  // To be touched only while baseUrlMutex() is held. Once set, even to an empty text, it hides the
  // environment variable, and nothing here unsets it again.
  boost::optional<std::string>& baseUrlOverride() {
    static boost::optional<std::string> url;
    return url;
  }

  // Trailing slashes are cut because `path` brings its own: "base/" and "/search" give
  // "base/search". The result is empty when no address is set, and callers test for that before
  // sending a request.
  std::string endpoint(const std::string& path) {
    std::string base = RemoteQMX::baseUrl();
    while (!base.empty() && base.back() == '/') {
      base.pop_back();
    }
    return base.empty() ? base : base + path;
  }

  std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    // An empty indentation makes the writer put everything on one line.
    builder["indentation"] = "";
    return Json::writeString(builder, value);
  }

  // Writes the package's files into a new folder below the library; the
  // folder when every file was written, else nothing (and no folder).
  boost::optional<path> unpack(const std::string& text, const std::string& uid, LocalQMX& library) {
    const auto files = detail::readQMXPackage(text, uid);
    if (!files) {
      return boost::none;
    }
    // The new uid in the name keeps this download apart from other staging folders in the same
    // library.
    const path staging = library.libraryDir() / (".~download-" + filetypes::newUid());
    boost::system::error_code ec;
    fs::create_directories(staging, ec);
    for (const auto& file : *files) {
      const path target = staging / file.path;
      fs::create_directories(target.parent_path(), ec);
      // Errors from creating folders are not read from `ec`; the directory test shows whether it
      // worked. The status call does not follow links, so a dangling link counts as present too. A
      // path listed twice in the package fails here on its second turn.
      if (!fs::is_directory(target.parent_path(), ec) || fs::exists(fs::symlink_status(target, ec))
          || !writeFileAtomically(target, file.content)) {
        // One failed file discards everything written so far, so no partial package reaches the
        // install step.
        removeFolder(staging);
        return boost::none;
      }
    }
    // The caller now owns the folder and has to install or remove it.
    return staging;
  }

}  // namespace

namespace {

  // The package text of one version of an item; empty when the library
  // cannot be asked or refuses.
  boost::optional<std::string> fetchPackage(const std::string& kind, const std::string& uid,
                                            const std::string& versionId, std::chrono::seconds timeout) {
    // An empty `versionId` is allowed and means that the request names no version; any other text
    // must be a UUID before it goes into the address.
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
      // The transport's error text is preferred; without one the HTTP status is logged, for
      // example 404.
      logFree(Warn, kChannel, "Cannot download " + uid + ": " + (reply.error.empty() ? std::to_string(reply.status) : reply.error));
      return boost::none;
    }
    return reply.body;
  }

  // Stores a package in the library; the stored folder.
  boost::optional<path> storePackage(const std::string& text, const std::string& kind, const std::string& uid,
                                     LocalQMX& library) {
    auto staging = unpack(text, uid, library);
    if (!staging) {
      logFree(Warn, kChannel, "The download of " + uid + " is no valid package");
      return boost::none;
    }
    if (kind == "measures") {
      auto measure = QMXMeasure::load(*staging);
      // readQMXPackage() compared the uid the package claims; this compares the one in the
      // unpacked measure itself, which could differ. The component branch does the same.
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
    // Reached only when loading, the uid comparison or the install failed. After a successful
    // install the function has returned, and the staging folder is left to the library.
    removeFolder(*staging);
    return boost::none;
  }

  // Does both steps on the caller's thread, so it blocks for the whole request. Download::run()
  // calls the two steps itself because it has to take its lock between them.
  boost::optional<path> fetch(const std::string& kind, const std::string& uid, const std::string& versionId,
                              std::chrono::seconds timeout, LocalQMX& library) {
    const auto text = fetchPackage(kind, uid, versionId, timeout);
    return text ? storePackage(*text, kind, uid, library) : boost::none;
  }

}  // namespace

// What a download thread and its client share. The thread touches nothing
// else of the client, so the client may go while a download runs.
struct RemoteQMX::Download
{
  // This and `uid` are set before the thread starts and not changed afterwards, so both threads
  // read them without the lock.
  std::string kind;
  std::string uid;
  // Handled by the owner only, which joins it in finishDownload() or detaches it in abandon();
  // run() does not touch it.
  std::thread thread;
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;       // under `mutex`
  bool cancelled = false;  // under `mutex`; set when the client goes
  bool delivered = false;  // the owner's thread only
  // Written under `mutex` together with `done`; once isDone() has returned true the owner may read
  // it without the lock. Empty means the download failed.
  boost::optional<path> folder;

  // Runs on the download thread: the network part unlocked, the library
  // part under the lock, so that a client going away waits at most for that.
  static void run(const std::shared_ptr<Download>& self, LocalQMX* library, std::chrono::seconds timeout) {
    boost::optional<path> folder;
    // An exception that leaves a thread's function ends the program, so every one is caught and
    // logged here.
    try {
      const auto text = fetchPackage(self->kind, self->uid, "", timeout);
      // The lock is held from the test of `cancelled` until the package is stored. abandon() needs
      // the same lock, so `library` is either finished with before the client goes or not used at
      // all.
      std::unique_lock<std::mutex> lock(self->mutex);
      if (text && !self->cancelled) {
        folder = storePackage(*text, self->kind, self->uid, *library);
      }
    } catch (const std::exception& e) {
      logFree(Error, kChannel, "The download of " + self->uid + " failed: " + e.what());
    } catch (...) {
      logFree(Error, kChannel, "The download of " + self->uid + " failed");
    }
    // The earlier lock ended with the try block, so taking the mutex again cannot deadlock.
    // Failures come through here as well: without `done`, waitUntilDone() would never return.
    const std::lock_guard<std::mutex> lock(self->mutex);
    self->folder = folder;
    self->done = true;
    self->finished.notify_all();
  }

  bool isDone() {
    const std::lock_guard<std::mutex> lock(mutex);
    return done;
  }

  void waitUntilDone() {
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate covers spurious wake-ups and a download that finished before the wait began.
    finished.wait(lock, [this] { return done; });
  }

  // The client goes: the thread finishes on its own and stores nothing.
  void abandon() {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      cancelled = true;
    }
    // Destroying a joinable std::thread ends the program, and joining could last the whole network
    // timeout, so the thread is detached. Its own shared pointer keeps this object alive until
    // run() returns.
    if (thread.joinable()) {
      thread.detach();
    }
  }
};

RemoteQMX::RemoteQMX() : RemoteQMX(LocalQMX::instance()) {}

RemoteQMX::RemoteQMX(LocalQMX& localLibrary) : m_localLibrary(localLibrary) {}

RemoteQMX::~RemoteQMX() {
  if (m_download) {
    m_download->abandon();
  }
}

std::string RemoteQMX::baseUrl() {
  std::lock_guard<std::mutex> lock(baseUrlMutex());
  // An override wins over the environment, which is read anew on each call. The text is copied
  // while the lock is held.
  if (baseUrlOverride()) {
    return *baseUrlOverride();
  }
  const char* value = std::getenv(kBaseUrlVariable);
  return value ? std::string(value) : std::string();
}

void RemoteQMX::setBaseUrl(const std::string& url) {
  std::lock_guard<std::mutex> lock(baseUrlMutex());
  baseUrlOverride() = url;
}

bool RemoteQMX::isOnline() {
  const std::string url = endpoint("/status");
  // Uses its own fixed five seconds, whatever setTimeOutSeconds() was given, and is false without
  // a request when no address is set.
  return !url.empty() && detail::HttpClient::request("GET", url, "", kOnlineTimeout).ok();
}

void RemoteQMX::setTimeOutSeconds(unsigned seconds) {
  // Applies to requests started later; a running download keeps the value it was started with.
  m_timeOutSeconds = seconds;
}

std::vector<QMXSearchResult> RemoteQMX::search(const std::string& kind, const std::string& searchTerm, unsigned tid,
                                               unsigned page) {
  // The state starts as a failed search without results, so each early return below leaves it
  // right; only a well-formed reply clears the flag.
  m_lastTotalResults = 0;
  m_numResultPages = 0;
  m_lastSearchFailed = true;
  std::vector<QMXSearchResult> results;
  const std::string base = endpoint("/search");
  if (base.empty()) {
    return results;
  }
  // Only the search term is free text and needs encoding; the two callers below pass fixed kinds.
  const std::string url = base + "?kind=" + kind + "&tid=" + std::to_string(tid) + "&page=" + std::to_string(page)
                          + "&q=" + detail::HttpClient::encodeQueryValue(searchTerm);
  const auto reply = detail::HttpClient::request("GET", url, "", std::chrono::seconds(m_timeOutSeconds));
  auto value = reply.ok() ? parseJson(reply.body) : std::nullopt;
  // The object test has to precede the member access, which JsonCpp allows only on objects and
  // null.
  if (!value || !value->isObject() || !(*value)["results"].isArray()) {
    logFree(Warn, kChannel, "The library search failed: " + (reply.error.empty() ? reply.body : reply.error));
    return results;
  }
  m_lastSearchFailed = false;
  for (const auto& entry : (*value)["results"]) {
    // An entry that cannot be read is skipped, so the list may be shorter than the page the
    // library sent.
    if (auto result = QMXSearchResult::fromJSON(entry)) {
      results.push_back(*result);
    }
  }
  const Json::Value& total = (*value)["total_results"];
  const Json::Value& pageSize = (*value)["page_size"];
  m_lastTotalResults = total.isInt() && total.asInt() >= 0 ? total.asInt() : static_cast<int>(results.size());
  // Anything but a positive page size falls back to the default, which also keeps the division
  // below from dividing by zero.
  const int size = pageSize.isInt() && pageSize.asInt() > 0 ? pageSize.asInt() : kDefaultPageSize;
  // Rounds up: 23 results at 10 a page give (23 + 9) / 10 = 3 pages, and 0 results give 0.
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
  // False means that nothing was started: the uid is no UUID, or the previous download is still
  // running.
  if (toUUID(uid).isNull() || (m_download && !m_download->isDone())) {
    return false;
  }
  // A previous download that is done but not yet delivered gets its notice here, before its record
  // is replaced.
  finishDownload();
  auto download = std::make_shared<Download>();
  download->kind = kind;
  download->uid = uid;
  m_download = download;
  // The thread gets its own shared pointer to the record and a copy of the timeout, so it needs
  // nothing from this client but the library.
  download->thread = std::thread(&Download::run, download, &m_localLibrary, std::chrono::seconds(m_timeOutSeconds));
  return true;
}

void RemoteQMX::finishDownload() {
  if (!m_download) {
    return;
  }
  // Blocks until run() has reported. The join is still needed, as `done` is set shortly before the
  // thread ends. A second call finds nothing to join or deliver.
  m_download->waitUntilDone();
  if (m_download->thread.joinable()) {
    m_download->thread.join();
  }
  deliverDownloads();
}

bool RemoteQMX::deliverDownloads() {
  // The notice may end this client; keep what it needs.
  const auto download = m_download;
  // True is returned only by the call that fires the notice; before the end of the download, or
  // after delivery, nothing happens.
  if (!download || download->delivered || !download->isDone()) {
    return false;
  }
  // Set before firing, so a listener that calls back into this client does not cause a second
  // notice for the same download.
  download->delivered = true;
  if (download->kind == "measures") {
    // Listeners also hear of a failure: they get the uid with an empty measure.
    measureDownloaded.fire(download->uid, download->folder ? QMXMeasure::load(*download->folder) : boost::none);
  } else {
    componentDownloaded.fire(download->uid, download->folder ? QMXComponent::load(*download->folder) : boost::none);
  }
  return true;
}

bool RemoteQMX::downloadComponent(const std::string& uid) {
  return startDownload("components", uid);
}

bool RemoteQMX::downloadMeasure(const std::string& uid) {
  return startDownload("measures", uid);
}

boost::optional<QMXComponent> RemoteQMX::waitForComponentDownload() {
  // Holds on to the record, because a listener called from finishDownload() may start another
  // download and replace m_download.
  const auto download = m_download;
  if (!download) {
    return boost::none;
  }
  finishDownload();
  // A download of the other kind is still waited for and delivered, but the answer is empty.
  // waitForMeasureDownload() works the same way.
  return download->kind == "components" && download->folder ? QMXComponent::load(*download->folder) : boost::none;
}

boost::optional<QMXMeasure> RemoteQMX::waitForMeasureDownload() {
  const auto download = m_download;
  if (!download) {
    return boost::none;
  }
  finishDownload();
  return download->kind == "measures" && download->folder ? QMXMeasure::load(*download->folder) : boost::none;
}

boost::optional<QMXMeasure> RemoteQMX::getMeasure(const std::string& uid, const std::string& versionId) {
  // Independent of a background download: it blocks, fires no notice here and leaves m_download
  // alone.
  auto folder = fetch("measures", uid, versionId, std::chrono::seconds(m_timeOutSeconds), m_localLibrary);
  return folder ? QMXMeasure::load(*folder) : boost::none;
}

boost::optional<QMXComponent> RemoteQMX::getComponent(const std::string& uid, const std::string& versionId) {
  auto folder = fetch("components", uid, versionId, std::chrono::seconds(m_timeOutSeconds), m_localLibrary);
  return folder ? QMXComponent::load(*folder) : boost::none;
}

unsigned RemoteQMX::checkForMeasureUpdates() {
  // The old list goes first, so a failed check leaves no stale entries for updateMeasures(). The
  // return value 0 stands for both failure and no updates; a failed request is also logged.
  m_measuresWithUpdates.clear();
  const std::string url = endpoint("/measures/updates");
  if (url.empty()) {
    return 0;
  }
  Json::Value request(Json::objectValue);
  Json::Value list(Json::arrayValue);
  std::map<UUID, std::string> localVersions;
  for (const auto& measure : m_localLibrary.measures()) {
    Json::Value entry(Json::objectValue);
    entry["uid"] = measure.uid();
    entry["version_id"] = measure.versionId();
    if (measure.versionModified()) {
      entry["version_modified"] = *measure.versionModified();
    }
    list.append(entry);
    // Keyed by UUID, so if two local measures share a uid, the later one's version is used for the
    // comparison.
    localVersions[measure.uuid()] = measure.versionId();
  }
  request["measures"] = list;
  const auto reply = detail::HttpClient::request("POST", url, writeJson(request), std::chrono::seconds(m_timeOutSeconds));
  auto value = reply.ok() ? parseJson(reply.body) : std::nullopt;
  if (!value || !value->isObject() || !(*value)["results"].isArray()) {
    logFree(Warn, kChannel, "The update check failed: " + (reply.error.empty() ? reply.body : reply.error));
    return 0;
  }
  for (const auto& entry : (*value)["results"]) {
    auto result = QMXSearchResult::fromJSON(entry);
    // Only measures held here, in a version other than the one held.
    if (result) {
      auto local = localVersions.find(toUUID(result->uid()));
      // Tests for a different version id, not a later one, since the ids are only compared for
      // equality; which versions are newer is the library's decision.
      if (local != localVersions.end() && toUUID(local->second) != toUUID(result->versionId())) {
        m_measuresWithUpdates.push_back(*result);
      }
    }
  }
  return static_cast<unsigned>(m_measuresWithUpdates.size());
}

std::vector<QMXMeasure> RemoteQMX::updateMeasures() {
  std::vector<QMXMeasure> updated;
  // Works on the list of the last checkForMeasureUpdates() and does not clear it, so calling again
  // without a new check downloads the same versions again. Measures that fail are missing from the
  // returned list.
  for (const auto& result : m_measuresWithUpdates) {
    if (auto measure = getMeasure(result.uid(), result.versionId())) {
      updated.push_back(*measure);
    }
  }
  return updated;
}

}  // namespace vantora
