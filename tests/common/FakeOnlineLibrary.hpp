#ifndef TESTS_COMMON_FAKEONLINELIBRARY_HPP
#define TESTS_COMMON_FAKEONLINELIBRARY_HPP

// An online measure library on a loopback port, speaking the library
// protocol: status, search, item packages and the update check. Tests
// publish measures folders into it, offer some as updates, and may make any
// address answer what they like (garbage, an error, a bad package).

#include "sdk/workflow/LoopbackHttpServer.hpp"

#include <roriruveru/utilities/qmx/QMXMeasure.hpp>

#include <json/json.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace vantora::test {

class FakeOnlineLibrary
{
 public:
  FakeOnlineLibrary();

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

  std::vector<HttpExchange> requests() const { return m_server.requests(); }

 private:
  HttpAnswer serve(const HttpExchange& request);

  mutable std::mutex m_mutex;
  std::map<std::string, HttpAnswer> m_answers;
  Json::Value m_updates{Json::arrayValue};
  LoopbackHttpServer m_server;
};

}  // namespace vantora::test

#endif  // TESTS_COMMON_FAKEONLINELIBRARY_HPP
