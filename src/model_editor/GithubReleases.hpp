#ifndef MODEL_EDITOR_GITHUBRELEASES_HPP
#define MODEL_EDITOR_GITHUBRELEASES_HPP

// Asks the release-listing service for the releases of one repository and
// tells whether one is newer than the running application. The request runs
// on the HTTP client's own threads and fills the list once; the GUI thread
// polls with waitForFinished and reads the list only after that. The service
// addresses and the request time-out are settings (see the .cpp).

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace modeleditor {

class GithubRelease
{
 public:
  GithubRelease(std::string tagName, bool preRelease, int downloadCount, std::string url);

  const std::string& tagName() const { return m_tagName; }
  bool preRelease() const { return m_preRelease; }
  // Summed over the release's assets.
  int downloadCount() const { return m_downloadCount; }
  const std::string& url() const { return m_url; }

 private:
  std::string m_tagName;
  bool m_preRelease;
  int m_downloadCount;
  std::string m_url;
};

class GithubReleases
{
 public:
  // Starts the request at once and does not wait.
  GithubReleases(const std::string& orgName, const std::string& repoName);
  // Cancels a request still running and waits for its end, since the reply
  // is written into this object.
  virtual ~GithubReleases();

  GithubReleases(const GithubReleases&) = delete;
  GithubReleases& operator=(const GithubReleases&) = delete;

  // Sleeps in 20 ms steps, without handling events, until the request has
  // ended (replied, failed or timed out): true then. False after about msec.
  bool waitForFinished(int msec = 120000);

  bool finished() const;

  // Whether a listed release is newer than the running application;
  // pre-releases only count with `includePrereleases`. Never throws.
  bool newerReleaseAvailable(bool includePrereleases) const;

  // Why the release list was not had in full: not received (no network, an
  // HTTP error, no answer yet or within the last wait), not readable, or not
  // asked for at all. Empty once it was received and read.
  std::string failure() const;

  // The service's web page listing the repository's releases.
  std::string releasesUrl() const;

  std::vector<GithubRelease> releases() const;

  const std::string& orgName() const { return m_orgName; }
  const std::string& repoName() const { return m_repoName; }

 private:
  struct Request;

  void processReply(const std::string& body);
  void fail(const std::string& why);

  std::string m_orgName;
  std::string m_repoName;
  mutable std::mutex m_mutex;
  std::vector<GithubRelease> m_releases;
  std::string m_failure;
  // The time of the last wait that gave up; -1 before one did.
  int m_gaveUpAfterMsec = -1;
  std::unique_ptr<Request> m_request;
};

}  // namespace modeleditor

#endif  // MODEL_EDITOR_GITHUBRELEASES_HPP
