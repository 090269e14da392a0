/*
 * Fetches a repository's release list with one HTTP GET, started in the constructor, and turns the
 * JSON answer into release records. The handlers run on a client thread: processReply fills
 * m_releases, and fail stores a reason. Callers read from another thread, so m_releases, m_failure
 * and m_gaveUpAfterMsec are guarded by m_mutex, while m_request changes only in the constructor
 * and destructor. An empty list does not tell whether the repository has no releases or the
 * request went wrong; failure() does.
 */
#include "GithubReleases.hpp"

#include "Conversions.hpp"
#include "HttpGetTask.hpp"
#include "SettingEntry.hpp"

#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/core/Json.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/VersionString.hpp>

#include <QSettings>
#include <QUrl>

#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

namespace modeleditor {

using vantora::logFree;

namespace {

  // The release service's addresses: only the paths below them are fixed.
  using vantora::SettingEntry;

  const SettingEntry kApiBaseUrl{"updateCheck/apiBaseUrl", QMetaType::QString, QStringLiteral("https://api.github.com/")};
  const SettingEntry kWebBaseUrl{"updateCheck/webBaseUrl", QMetaType::QString, QStringLiteral("https://github.com/")};
  const SettingEntry kRequestTimeout{"updateCheck/requestTimeoutSeconds", QMetaType::Int, 30};

  const char* kChannel = "GithubReleases";

  QVariant readSetting(const SettingEntry& entry) {
    return entry.read(QSettings());
  }

  // Ends the address in a slash whether or not the setting has one, so that callers can append
  // path elements directly. The setting is read anew on each call.
  std::string baseUrl(const SettingEntry& entry) {
    std::string url = vantora::toString(readSetting(entry).toString());
    if (url.empty() || url.back() != '/') {
      url += '/';
    }
    return url;
  }

  // " (reason)" on one line; nothing without a reason.
  std::string withReason(const std::string& reason) {
    // simplified() folds line breaks and runs of blanks into single spaces, so a reason of nothing
    // but whitespace counts as none.
    const std::string line = vantora::toString(vantora::toQString(reason).simplified());
    return line.empty() ? std::string() : " (" + line + ")";
  }

  // Names from the caller become single path elements, whatever they hold.
  std::string pathElement(const std::string& name) {
    // A slash is encoded too: the name a/b becomes a%2Fb and cannot add a level to the path.
    return QUrl::toPercentEncoding(vantora::toQString(name)).toStdString();
  }

}  // namespace

GithubRelease::GithubRelease(std::string tagName, bool preRelease, int downloadCount, std::string url)
  : m_tagName(std::move(tagName)), m_preRelease(preRelease), m_downloadCount(downloadCount), m_url(std::move(url)) {}

// Defined here so that the header needs no HttpGetTask. Once the constructor is done, a non-null
// m_request has a non-null get, which the other methods rely on.
struct GithubReleases::Request
{
  std::unique_ptr<HttpGetTask> get;
};

GithubReleases::GithubReleases(const std::string& orgName, const std::string& repoName)
  : m_orgName(orgName), m_repoName(repoName), m_request(std::make_unique<Request>()) {
  const std::string url = baseUrl(kApiBaseUrl) + "repos/" + pathElement(orgName) + "/" + pathElement(repoName) + "/releases";
  // At least one second, even when the setting reads as zero or negative.
  const std::chrono::seconds timeout(std::max(1, readSetting(kRequestTimeout).toInt()));

  try {
    // A reply may arrive before this assignment is done, so the handlers leave m_request alone and
    // touch only state behind m_mutex.
    m_request->get = std::make_unique<HttpGetTask>(
      url, timeout, [this](const std::string& body) { processReply(body); },
      [this, url](const std::string& reason) {
        logFree(vantora::Error, kChannel,
                "GithubReleases request to '" + url + "' failed" + (reason.empty() ? "" : ": " + reason));
        fail("the release list was not received" + withReason(reason));
      });
  } catch (const std::exception& e) {
    // A malformed address from the settings: no request, nothing to wait for.
    logFree(vantora::Error, kChannel, "GithubReleases cannot request '" + url + "': " + e.what());
    fail("the address " + url + " cannot be asked" + withReason(e.what()));
    // With m_request null, waitForFinished returns false at once and failure() gives the reason
    // stored above.
    m_request.reset();
  }
}

// When processReply throws partway it has stored its own reason; HttpGetTask then passes the same
// exception to the failure handler, whose call here changes nothing.
void GithubReleases::fail(const std::string& why) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  // The first failure says why; what follows from it adds nothing.
  if (m_failure.empty()) {
    m_failure = why;
  }
}

std::string GithubReleases::failure() const {
  // Asked before m_failure is read: once the request has finished its handlers have run, so an
  // empty m_failure then means success. In the other order a failure stored in between would be
  // missed.
  const bool stillAsking = m_request && !m_request->get->finished();
  const std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_failure.empty() || !stillAsking) {
    return m_failure;
  }
  if (m_gaveUpAfterMsec < 0) {
    return "no answer yet";
  }
  const int msec = m_gaveUpAfterMsec;
  // Whole seconds are shown as such: 120000 gives "120 s", 1500 gives "1500 ms".
  return "no answer within " + (msec % 1000 == 0 ? std::to_string(msec / 1000) + " s" : std::to_string(msec) + " ms");
}

GithubReleases::~GithubReleases() {
  // The request writes into this object until it has ended.
  m_request.reset();
}

// Stays false when no request could be made, so a caller that polls this must also look at
// failure().
bool GithubReleases::finished() const {
  return m_request && m_request->get->finished();
}

bool GithubReleases::waitForFinished(int msec) {
  // The loop sleeps rounds + 2 times before it gives up: for msec 100, rounds is 5 and it sleeps
  // seven times, at least 140 ms.
  const int rounds = msec / 20;
  if (!m_request) {
    return false;
  }
  for (int i = 0;; ++i) {
    if (m_request->get->finished()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (i > rounds) {
      break;
    }
  }
  logFree(vantora::Warn, kChannel, "waitForFinished timeout");
  const std::lock_guard<std::mutex> lock(m_mutex);
  // Clamped because a negative value means that no wait has given up yet.
  m_gaveUpAfterMsec = std::max(0, msec);
  return false;
}

void GithubReleases::processReply(const std::string& body) {
  std::string errors;
  const auto parsed = vantora::parseJson(body, &errors);
  if (!parsed) {
    logFree(vantora::Error, kChannel, "GithubReleases reply: '" + body + "' cannot be processed, " + errors);
    fail("the release list could not be read" + withReason(errors));
    return;
  }
  const Json::Value& root = *parsed;
  if (!root.isArray()) {
    logFree(vantora::Error, kChannel, "GithubReleases reply: '" + body + "' is not a list of releases");
    fail("the reply is not a list of releases");
    return;
  }
  // A malformed entry throws out of here; the releases read before it stay.
  try {
    for (const Json::Value& element : root) {
      const Json::Value& tag = element["tag_name"];
      const Json::Value& preRelease = element["prerelease"];
      const Json::Value& url = element["url"];
      unsigned int downloads = 0;
      for (const Json::Value& asset : element.get("assets", Json::Value(Json::arrayValue))) {
        const Json::Value& count = asset["download_count"];
        if (count.isNumeric()) {
          // asUInt throws for a negative or too large count, which ends the reading at this
          // release.
          downloads += count.asUInt();
        }
      }
      // A release that does not say whether it is a pre-release counts as one, so it is offered
      // only to callers who include those.
      GithubRelease release(tag.isString() ? tag.asString() : std::string(),
                            preRelease.isBool() ? preRelease.asBool() : true, static_cast<int>(downloads),
                            url.isString() ? url.asString() : std::string());
      // Locked per release, not around the parsing, so readers wait only for the append.
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_releases.push_back(std::move(release));
    }
  } catch (const std::exception& e) {
    fail("the release list could not be read to its end" + withReason(e.what()));
    // Passed on so that HttpGetTask reports it to the failure handler, which logs it.
    throw;
  }
}

std::vector<GithubRelease> GithubReleases::releases() const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_releases;
}

bool GithubReleases::newerReleaseAvailable(bool includePrereleases) const {
  try {
    const vantora::VersionString running(vantora::applicationVersionString());
    // releases() returns a copy, so the lock is not held while versions are compared.
    for (const GithubRelease& release : releases()) {
      if (release.preRelease() && !includePrereleases) {
        continue;
      }
      std::string tag = release.tagName();
      // Tags such as v1.2.0 are compared as 1.2.0; only one leading v is dropped.
      if (!tag.empty() && tag.front() == 'v') {
        tag.erase(0, 1);
      }
      try {
        if (vantora::VersionString(tag) > running) {
          return true;
        }
      } catch (const std::exception&) {
        // Not a version: this release cannot be newer.
      }
    }
  } catch (const std::exception&) {
    return false;
  }
  return false;
}

std::string GithubReleases::releasesUrl() const {
  return baseUrl(kWebBaseUrl) + pathElement(m_orgName) + "/" + pathElement(m_repoName) + "/releases";
}

}  // namespace modeleditor
