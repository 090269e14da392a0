#ifndef TESTS_SUPPORT_FAKEONLINELIBRARY_HPP
#define TESTS_SUPPORT_FAKEONLINELIBRARY_HPP

// An online measure and component library on a loopback port, speaking the
// library protocol: status, paged searches, item packages and the update
// check. Tests publish measures folders and components into it, offer some
// as updates, may make any address answer what they like (garbage, an error,
// a bad package), and may hold an address back until they release it.

#include "sdk/workflow/LoopbackHttpServer.hpp"

#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <json/json.h>

#include <condition_variable>
#include <map>
#include <set>
#include <tuple>
#include <mutex>
#include <string>
#include <vector>

namespace vantora::test {

class FakeOnlineLibrary
{
 public:
  FakeOnlineLibrary();
  // Releases what is held back, so that the server can stop.
  ~FakeOnlineLibrary();

  // The base address RemoteQMX takes.
  std::string apiUrl() const { return m_server.url() + "/api/"; }

  // The measure's folder, packaged, under its uid and its version.
  void publish(const QMXMeasure& measure);
  // Published, and named by the update check as a newer version.
  void offerUpdate(const QMXMeasure& measure);
  // `target` (below /api) answers `answer` from now on, whatever is published.
  void answer(const std::string& target, const HttpAnswer& answer);
  // A package of one file with this path and content.
  static Json::Value packageOf(const std::string& uid, const std::string& versionId, const std::string& filePath,
                               const std::string& content);
  static Json::Value packageOf(const QMXMeasure& measure);
  static std::string text(const Json::Value& value);
  static std::string base64(const std::string& bytes);

  // A component package of one component.xml; the component is published.
  static Json::Value componentPackage(const std::string& uid, const std::string& versionId, const std::string& name);
  void publishComponent(const std::string& uid, const std::string& versionId, const std::string& name);

  // One search result as the library lists it.
  static Json::Value searchResult(const std::string& uid, const std::string& versionId, const std::string& name,
                                  const std::string& componentType);
  // The search of `query` in the category `tid` of `kind` ("components" or
  // "measures") answers these results, `pageSize` to a page; a page past the
  // last one has none.
  void offerSearch(const std::string& kind, unsigned tid, const std::string& query,
                   const std::vector<Json::Value>& results, int pageSize = 10);

  // Requests for `target` wait unanswered until releaseHeld().
  void holdBack(const std::string& target);
  void releaseHeld();

  std::vector<HttpExchange> requests() const { return m_server.requests(); }

 private:
  HttpAnswer serve(const HttpExchange& request);
  HttpAnswer searchPage(const std::string& query) const;

  struct Search
  {
    std::vector<Json::Value> results;
    int pageSize = 10;
  };

  mutable std::mutex m_mutex;
  std::condition_variable m_released;
  std::set<std::string> m_held;
  bool m_releaseAll = false;
  std::map<std::tuple<std::string, unsigned, std::string>, Search> m_searches;
  std::map<std::string, HttpAnswer> m_answers;
  Json::Value m_updates{Json::arrayValue};
  LoopbackHttpServer m_server;
};

}  // namespace vantora::test

#endif  // TESTS_SUPPORT_FAKEONLINELIBRARY_HPP
