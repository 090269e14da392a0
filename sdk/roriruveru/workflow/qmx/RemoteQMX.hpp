#ifndef RORIRUVERU_UTILITIES_QMX_REMOTEQMX_HPP
#define RORIRUVERU_UTILITIES_QMX_REMOTEQMX_HPP

// The client of the online component and measure library. Its address is a
// setting (VANTORA_QMX_URL, or setBaseUrl); without one the library counts
// as offline. Searches and checks block the caller for at most the time-out;
// a download runs on a thread of its own and lands in the local library. The
// signals are single-threaded: a download's notice fires on the thread that
// owns the client, when it calls deliverDownloads() or waits for the download.

#include <roriruveru/core/nano/Signal.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>
#include <roriruveru/workflow/qmx/QMXComponent.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>
#include <roriruveru/workflow/qmx/QMXSearchResult.hpp>

#include <boost/optional.hpp>

#include <memory>
#include <string>
#include <vector>

namespace vantora {

class RemoteQMX
{
 public:
  // Downloads go into LocalQMX::instance(), or into `localLibrary`, which must outlive the client.
  RemoteQMX();
  explicit RemoteQMX(LocalQMX& localLibrary);
  RemoteQMX(const RemoteQMX&) = delete;
  RemoteQMX& operator=(const RemoteQMX&) = delete;
  // Does not wait for a download under way: it ends on its own, stores
  // nothing and notices nobody.
  ~RemoteQMX();

  // "https://host/path"; plain "http" only for the local machine.
  static std::string baseUrl();
  static void setBaseUrl(const std::string& url);
  // True when the library answers within a few seconds.
  static bool isOnline();

  // Bounds every request of this client; 60 s unless set.
  void setTimeOutSeconds(unsigned seconds);

  // One page (from 0) of the results for `searchTerm` in the category
  // `componentTypeTID`; empty when the library cannot be asked, which
  // lastSearchFailed() tells apart from a page without results.
  std::vector<QMXSearchResult> searchComponentLibrary(const std::string& searchTerm, unsigned componentTypeTID,
                                                      unsigned page);
  std::vector<QMXSearchResult> searchMeasureLibrary(const std::string& searchTerm, unsigned componentTypeTID,
                                                    unsigned page);
  // Of the last search, over all its pages.
  int lastTotalResults() const { return m_lastTotalResults; }
  int numResultPages() const { return m_numResultPages; }
  // True when the last search got no usable answer: no address, no
  // connection, a time-out, an error status or a reply that is not a page.
  bool lastSearchFailed() const { return m_lastSearchFailed; }

  // Starts a download; false when one is under way or `uid` is no
  // identifier. Its end fires the matching notice once, on the owner's
  // thread (below). The item is present once stored in the local library.
  bool downloadComponent(const std::string& uid);
  bool downloadMeasure(const std::string& uid);
  Nano::Signal<void(const std::string& uid, const boost::optional<QMXComponent>& component)> componentDownloaded;
  Nano::Signal<void(const std::string& uid, const boost::optional<QMXMeasure>& measure)> measureDownloaded;
  // Called by the owner (a timer of its event loop, say): fires the notice of
  // a download that has ended and was not yet noticed; true when it did.
  bool deliverDownloads();
  // Block until the download under way has ended, fire its notice if not yet
  // done, and answer its item.
  boost::optional<QMXComponent> waitForComponentDownload();
  boost::optional<QMXMeasure> waitForMeasureDownload();

  // Download and store one version (an empty version id: the newest) and wait for it.
  boost::optional<QMXMeasure> getMeasure(const std::string& uid, const std::string& versionId);
  boost::optional<QMXComponent> getComponent(const std::string& uid, const std::string& versionId);

  // Asks which measures of the local library have a newer version online;
  // answers how many.
  unsigned checkForMeasureUpdates();
  std::vector<QMXSearchResult> measuresWithUpdates() const { return m_measuresWithUpdates; }
  // Downloads the newer versions found by the last check; answers those stored.
  std::vector<QMXMeasure> updateMeasures();

 private:
  struct Download;

  std::vector<QMXSearchResult> search(const std::string& kind, const std::string& searchTerm, unsigned tid,
                                      unsigned page);
  bool startDownload(const std::string& kind, const std::string& uid);
  void finishDownload();

  LocalQMX& m_localLibrary;
  unsigned m_timeOutSeconds = 60;
  int m_lastTotalResults = 0;
  int m_numResultPages = 0;
  bool m_lastSearchFailed = false;
  std::vector<QMXSearchResult> m_measuresWithUpdates;
  std::shared_ptr<Download> m_download;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_QMX_REMOTEQMX_HPP
