/*
 * Plays the online library for tests by answering HTTP requests from memory. A test publishes
 * measures, offers updates or sets an answer outright, and serve looks the request up by its exact
 * target before falling back to a few built-in replies. The prepared answers and the update list
 * are shared between the test and the server, so both sides take m_mutex.
 */
#include "FakeOnlineLibrary.hpp"

#include <roriruveru/utilities/filetypes/FileHelpers.hpp>

#include <boost/filesystem.hpp>

namespace vantora::test {

// The handler holds this, so the object must stay at its address while the server can call it.
FakeOnlineLibrary::FakeOnlineLibrary() : m_server([this](const HttpExchange& request) { return serve(request); }) {}

std::string FakeOnlineLibrary::base64(const std::string& bytes) {
  static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes form one 24-bit group, cut into four 6-bit digits. The cast keeps a byte above
    // 127 from being sign-extended over its neighbours. A lone "M" (77) gives digits 19 and 16 and
    // becomes "TQ==".
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
    out += table[(n >> 18) & 63];
    out += table[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? table[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? table[n & 63] : '=';
  }
  return out;
}

std::string FakeOnlineLibrary::text(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, value);
}

Json::Value FakeOnlineLibrary::packageOf(const std::string& uid, const std::string& versionId,
                                         const std::string& filePath, const std::string& content) {
  Json::Value value(Json::objectValue);
  value["uid"] = uid;
  value["version_id"] = versionId;
  Json::Value file(Json::objectValue);
  file["path"] = filePath;
  file["content"] = base64(content);
  value["files"].append(file);
  return value;
}

Json::Value FakeOnlineLibrary::packageOf(const QMXMeasure& measure) {
  namespace fs = boost::filesystem;
  Json::Value value(Json::objectValue);
  value["uid"] = measure.uid();
  value["version_id"] = measure.versionId();
  // Set up front so that a measure without files still yields an empty list and not a missing
  // member.
  value["files"] = Json::Value(Json::arrayValue);
  for (fs::recursive_directory_iterator it(measure.directory()), end; it != end; ++it) {
    if (fs::is_regular_file(it->status())) {
      Json::Value file(Json::objectValue);
      // Paths are relative to the measure's directory and use forward slashes on every platform.
      file["path"] = it->path().lexically_relative(measure.directory()).generic_string();
      file["content"] = base64(filetypes::readFile(it->path()).value());
      value["files"].append(file);
    }
  }
  return value;
}

void FakeOnlineLibrary::publish(const QMXMeasure& measure) {
  // Built before the lock is taken, so that reading the files does not hold up requests.
  const HttpAnswer package{200, text(packageOf(measure))};
  const std::lock_guard lock(m_mutex);
  // The measure is found with and without its version. emplace keeps an answer already present for
  // a target, whereas answer() replaces it.
  m_answers.emplace("/measures/" + measure.uid(), package);
  m_answers.emplace("/measures/" + measure.uid() + "?version_id=" + measure.versionId(), package);
}

void FakeOnlineLibrary::offerUpdate(const QMXMeasure& measure) {
  // publish takes the lock itself, so it has to run before this method does.
  publish(measure);
  Json::Value result(Json::objectValue);
  result["uid"] = measure.uid();
  result["version_id"] = measure.versionId();
  result["name"] = measure.displayName();
  result["component_type"] = "measure";
  const std::lock_guard lock(m_mutex);
  m_updates.append(result);
}

void FakeOnlineLibrary::answer(const std::string& target, const HttpAnswer& answer) {
  const std::lock_guard lock(m_mutex);
  m_answers[target] = answer;
}

HttpAnswer FakeOnlineLibrary::serve(const HttpExchange& request) {
  const std::string prefix = "/api";
  // Searching backwards from position 0 can match only at the very start. "/api/status" passes and
  // is looked up as "/status".
  if (request.target.rfind(prefix, 0) != 0) {
    return {404, "{}"};
  }
  const std::string target = request.target.substr(prefix.size());
  const std::lock_guard lock(m_mutex);
  // Prepared answers come first, so a test can override a built-in reply such as "/status". The
  // query string is part of the target and has to match too.
  if (auto it = m_answers.find(target); it != m_answers.end()) {
    return it->second;
  }
  if (target == "/status") {
    return {200, R"({"status": "ok"})"};
  }
  if (target == "/measures/updates") {
    Json::Value reply(Json::objectValue);
    reply["results"] = m_updates;
    return {200, text(reply)};
  }
  if (target.rfind("/search?", 0) == 0) {
    return {200, R"({"total_results": 0, "page_size": 10, "results": []})"};
  }
  return {404, "{}"};
}

}  // namespace vantora::test
