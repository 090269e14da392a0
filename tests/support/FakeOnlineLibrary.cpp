/*
 * Answers HTTP requests from tables that a test fills beforehand or while the server runs. The
 * publishing and offering methods build JSON replies and store them by target, the address without
 * its /api prefix; serve looks the target up on a server thread and falls back to the built-in
 * status, update and search replies. One mutex guards the tables, since tests write them while
 * server threads read. A held target parks its serving thread on a condition variable until a
 * release.
 */
#include "FakeOnlineLibrary.hpp"

#include <roriruveru/core/FileHelpers.hpp>

#include <boost/filesystem.hpp>

namespace vantora::test {

namespace {

  std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // An escape needs two characters after the percent sign, so one cut short at the end of the
      // text stays as it is. "a%20b" and "a+b" both become "a b".
      if (text[i] == '%' && i + 2 < text.size()) {
        out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        out += text[i] == '+' ? ' ' : text[i];
      }
    }
    return out;
  }

  // The query's parameters, decoded.
  std::map<std::string, std::string> queryParameters(const std::string& query) {
    std::map<std::string, std::string> parameters;
    std::size_t start = 0;
    while (start <= query.size()) {
      // Without a further '&' the end is the query's size, and the step past it ends the loop. In
      // "kind=measures&tid=5" the first pair ends at 13 and the next starts at 14. Pieces without
      // '=' are dropped, and a repeated key keeps its last value.
      const std::size_t end = std::min(query.find('&', start), query.size());
      const std::string pair = query.substr(start, end - start);
      const std::size_t equals = pair.find('=');
      if (equals != std::string::npos) {
        parameters[pair.substr(0, equals)] = percentDecoded(pair.substr(equals + 1));
      }
      start = end + 1;
    }
    return parameters;
  }

}  // namespace

// Several serving threads, so that a reply held back holds up no other.
FakeOnlineLibrary::FakeOnlineLibrary()
  : m_server([this](const HttpExchange& request) { return serve(request); }, 4) {}

FakeOnlineLibrary::~FakeOnlineLibrary() {
  {
    // Set under the mutex, so that a thread about to wait cannot miss the wake-up. The server is
    // the last member and thus destroyed first, once this body is done, while the mutex and tables
    // its threads use still exist.
    const std::lock_guard lock(m_mutex);
    m_releaseAll = true;
  }
  m_released.notify_all();
}

Json::Value FakeOnlineLibrary::componentPackage(const std::string& uid, const std::string& versionId,
                                                const std::string& name) {
  const std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<component>\n  <name>" + name
                          + "</name>\n  <uid>" + uid + "</uid>\n  <version_id>" + versionId
                          + "</version_id>\n  <version_modified>2026-03-01T10:00:00Z</version_modified>\n"
                            "  <attributes>\n    <attribute><name>Vantora Type</name><datatype>String</datatype>"
                            "<value>OS:Construction</value></attribute>\n  </attributes>\n</component>\n";
  return packageOf(uid, versionId, "component.xml", xml);
}

void FakeOnlineLibrary::publishComponent(const std::string& uid, const std::string& versionId,
                                         const std::string& name) {
  const HttpAnswer package{200, text(componentPackage(uid, versionId, name))};
  const std::lock_guard lock(m_mutex);
  // Lookup compares the whole target, query included, so the package is stored twice: once for a
  // request by uid alone and once for a request that names the version. Publishing the same uid
  // again replaces the first entry.
  m_answers["/components/" + uid] = package;
  m_answers["/components/" + uid + "?version_id=" + versionId] = package;
}

Json::Value FakeOnlineLibrary::searchResult(const std::string& uid, const std::string& versionId,
                                            const std::string& name, const std::string& componentType) {
  Json::Value result(Json::objectValue);
  result["uid"] = uid;
  result["version_id"] = versionId;
  result["name"] = name;
  result["description"] = name + " from the online library";
  result["component_type"] = componentType;
  return result;
}

void FakeOnlineLibrary::offerSearch(const std::string& kind, unsigned tid, const std::string& query,
                                    const std::vector<Json::Value>& results, int pageSize) {
  const std::lock_guard lock(m_mutex);
  // The query is kept in plain form, with spaces and not "%20", because searchPage decodes a
  // request before it looks here. A second offer for the same three keys replaces the first.
  m_searches[{kind, tid, query}] = Search{results, pageSize};
}

void FakeOnlineLibrary::holdBack(const std::string& target) {
  const std::lock_guard lock(m_mutex);
  m_held.insert(target);
}

void FakeOnlineLibrary::releaseHeld() {
  {
    const std::lock_guard lock(m_mutex);
    m_held.clear();
  }
  m_released.notify_all();
}

// Runs with m_mutex already held by serve. It must not lock the mutex itself, which is not
// recursive.
HttpAnswer FakeOnlineLibrary::searchPage(const std::string& query) const {
  auto parameters = queryParameters(query);
  // Indexing the map adds an empty string for a missing parameter, which then counts as 0; the
  // page below is read the same way.
  const unsigned tid = static_cast<unsigned>(std::stoul(parameters["tid"].empty() ? "0" : parameters["tid"]));
  const auto found = m_searches.find({parameters["kind"], tid, parameters["q"]});
  if (found == m_searches.end()) {
    return {200, R"({"total_results": 0, "page_size": 10, "results": []})"};
  }
  const Search& search = found->second;
  const std::size_t page = std::stoul(parameters["page"].empty() ? "0" : parameters["page"]);
  Json::Value reply(Json::objectValue);
  reply["total_results"] = static_cast<int>(search.results.size());
  reply["page_size"] = search.pageSize;
  reply["results"] = Json::Value(Json::arrayValue);
  // Pages count from 0. With 23 results, 10 to a page, page 2 starts at 20 and holds three, and
  // page 3 starts at 30 and holds none; total_results stays 23 on each.
  const std::size_t first = page * static_cast<std::size_t>(search.pageSize);
  for (std::size_t i = first; i < search.results.size() && i < first + search.pageSize; ++i) {
    reply["results"].append(search.results[i]);
  }
  return {200, text(reply)};
}

std::string FakeOnlineLibrary::base64(const std::string& bytes) {
  static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes fill 24 bits, read back as four groups of 6. Missing bytes count as zero bits,
    // and '=' stands in for the groups they leave empty: "M" is 77, giving indexes 19 and 16, so
    // "TQ==". The casts to unsigned char keep bytes above 127 from turning negative.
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
  // Set as an array at once, so that a folder without files still gives an empty list and not a
  // missing key.
  value["files"] = Json::Value(Json::arrayValue);
  for (fs::recursive_directory_iterator it(measure.directory()), end; it != end; ++it) {
    if (fs::is_regular_file(it->status())) {
      Json::Value file(Json::objectValue);
      // Paths are relative to the measure's folder and use forward slashes on every platform.
      file["path"] = it->path().lexically_relative(measure.directory()).generic_string();
      file["content"] = base64(filetypes::readFile(it->path()).value());
      value["files"].append(file);
    }
  }
  return value;
}

void FakeOnlineLibrary::publish(const QMXMeasure& measure) {
  const HttpAnswer package{200, text(packageOf(measure))};
  const std::lock_guard lock(m_mutex);
  // Unlike an assignment, emplace leaves an existing entry alone, so an answer a test has set for
  // this target beforehand stays.
  m_answers.emplace("/measures/" + measure.uid(), package);
  m_answers.emplace("/measures/" + measure.uid() + "?version_id=" + measure.versionId(), package);
}

void FakeOnlineLibrary::offerUpdate(const QMXMeasure& measure) {
  publish(measure);
  Json::Value result(Json::objectValue);
  result["uid"] = measure.uid();
  result["version_id"] = measure.versionId();
  result["name"] = measure.displayName();
  result["component_type"] = "measure";
  // Locked only now, because publish takes the same mutex and has let go of it on return.
  const std::lock_guard lock(m_mutex);
  m_updates.append(result);
}

void FakeOnlineLibrary::answer(const std::string& target, const HttpAnswer& answer) {
  const std::lock_guard lock(m_mutex);
  m_answers[target] = answer;
}

HttpAnswer FakeOnlineLibrary::serve(const HttpExchange& request) {
  const std::string prefix = "/api";
  if (request.target.rfind(prefix, 0) != 0) {
    return {404, "{}"};
  }
  const std::string target = request.target.substr(prefix.size());
  std::unique_lock lock(m_mutex);
  // Waiting gives up the mutex, so other threads can serve and tests can change the tables
  // meanwhile. The reply is looked up after the wait and so reflects what is stored at that
  // moment.
  m_released.wait(lock, [&] { return m_releaseAll || m_held.count(target) == 0; });
  // Stored answers come before the built-in ones, which lets a test replace even the status, the
  // update check or one exact search address.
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
    return searchPage(target.substr(std::string("/search?").size()));
  }
  return {404, "{}"};
}

}  // namespace vantora::test
