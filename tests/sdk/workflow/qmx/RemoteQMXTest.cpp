/*
 * Runs HttpClient and RemoteQMX against servers on the local machine. The fixture points
 * RemoteQMX's static base address at a loopback server that answers from m_packages and
 * m_updatesReply. A test sets the replies, calls the client, then looks at the result, the local
 * library and the requests the server saw. Downloads run on a thread of their own, but their
 * notices reach the owner through waitForMeasureDownload() or deliverDownloads(). Since the
 * address is shared by all clients, a test that changes it must leave it cleared.
 */
#include "sdk/workflow/LoopbackHttpServer.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/FakeOnlineLibrary.hpp"

#include <roriruveru/workflow/qmx/HttpClient.hpp>
#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

using test::FakeOnlineLibrary;

std::string base64(const std::string& bytes) {
  return FakeOnlineLibrary::base64(bytes);
}

std::string toJsonText(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  return Json::writeString(builder, value);
}

// The library's package of a folder: every file, base64 encoded.
Json::Value package(const std::string& uid, const path& folder) {
  Json::Value value(Json::objectValue);
  value["uid"] = uid;
  Json::Value files(Json::arrayValue);
  // The walk goes into subfolders, so tests and resources are packed too. Folders get no entry of
  // their own; the paths of their files imply them.
  for (fs::recursive_directory_iterator it(folder), end; it != end; ++it) {
    if (fs::is_regular_file(it->status())) {
      Json::Value file(Json::objectValue);
      // Paths are relative to the measure's folder and use forward slashes on every platform, as
      // in tests/m_test.rb.
      file["path"] = it->path().lexically_relative(folder).generic_string();
      file["content"] = base64(filetypes::readFile(it->path()).value());
      files.append(file);
    }
  }
  value["files"] = files;
  return value;
}

// Builds one entry of a search or update reply. The type is fixed, so it suits measures only.
Json::Value searchResult(const std::string& uid, const std::string& versionId, const std::string& name) {
  Json::Value result(Json::objectValue);
  result["uid"] = uid;
  result["version_id"] = versionId;
  result["name"] = name;
  result["component_type"] = "measure";
  return result;
}

// An online library that serves the measures and components put into it.
class RemoteQMXTest : public ::testing::Test
{
 protected:
  // Members are built before this body runs, so the server already has its port and can give its
  // address.
  RemoteQMXTest() {
    RemoteQMX::setBaseUrl(m_server.url() + "/api/");
  }
  // The address is static and would otherwise outlive the server, sending a later test to a port
  // that is gone.
  ~RemoteQMXTest() override { RemoteQMX::setBaseUrl(""); }

  // Runs on the server's side while the test waits in the client, so replies must be in place
  // before the request that needs them. Targets are compared whole, query included, except for
  // searches, which match by prefix and get the same page whatever they ask.
  test::HttpAnswer serve(const test::HttpExchange& request) {
    if (request.target == "/api/status") {
      return {200, R"({"status": "ok"})"};
    }
    if (request.target.starts_with("/api/search?")) {
      Json::Value reply(Json::objectValue);
      reply["total_results"] = 23;
      reply["page_size"] = 10;
      // The first append turns the still null "results" value into an array. The second entry is a
      // plain string, which the client has to skip.
      reply["results"].append(searchResult(test::createUUIDText(), test::createUUIDText(), "Wall"));
      reply["results"].append(Json::Value("not a result"));
      return {200, toJsonText(reply)};
    }
    if (request.target == "/api/measures/updates") {
      return {200, m_updatesReply};
    }
    // A request for a given version carries "?version_id=..." in its target, so it needs a key of
    // its own; the plain address does not serve it.
    auto it = m_packages.find(request.target);
    if (it != m_packages.end()) {
      return {200, it->second};
    }
    return {404, "{}"};
  }

  void publish(const std::string& target, const Json::Value& value) { m_packages[target] = toJsonText(value); }

  std::map<std::string, std::string> m_packages;
  std::string m_updatesReply = R"({"results": []})";
  test::ScratchDir m_dir;
  LocalQMX m_library{m_dir / "cache", path()};
  // Declared last, so it is destroyed first: its handler uses the members above, which must still
  // exist while it can be called.
  test::LoopbackHttpServer m_server{[this](const test::HttpExchange& request) { return serve(request); }};
};

}  // namespace

TEST(HttpClientTest, readsAddressesAndKeepsPlainHttpLocal) {
  using detail::HttpClient;
  const auto url = HttpClient::parseUrl("https://library.example.org:8443/api/v1?x=1");
  EXPECT_TRUE(url.secure);
  EXPECT_EQ(url.host, "library.example.org");
  EXPECT_EQ(url.port, "8443");
  EXPECT_EQ(url.target, "/api/v1?x=1");
  // The brackets around an IPv6 address belong to the URL syntax and are not part of the host.
  EXPECT_EQ(HttpClient::parseUrl("http://[::1]/").host, "::1");
  EXPECT_EQ(HttpClient::parseUrl("http://localhost").port, "80");
  // An address that cannot be used is reported by an empty host, not by an exception. The cases
  // are a foreign scheme, no host, no scheme, a space in the host, and no text at all.
  for (const char* bad : {"ftp://host/", "http://", "host/path", "http://a b/", ""}) {
    EXPECT_TRUE(HttpClient::parseUrl(bad).host.empty()) << bad;
  }
  for (const char* host : {"127.0.0.1", "127.5.0.1", "localhost", "LOCALHOST", "::1"}) {
    EXPECT_TRUE(HttpClient::isLoopbackHost(host)) << host;
  }
  for (const char* host : {"10.0.0.1", "example.org", "0.0.0.0"}) {
    EXPECT_FALSE(HttpClient::isLoopbackHost(host)) << host;
  }
  const auto refused = HttpClient::request("GET", "http://library.example.org/", "", std::chrono::seconds(1));
  // Status 0 stands for no HTTP answer at all; the reason is in the error text, which points the
  // caller to https.
  EXPECT_EQ(refused.status, 0);
  EXPECT_NE(refused.error.find("https"), std::string::npos);
  // The ampersand and slash must be escaped or they would be read as part of the URL. The é
  // becomes two escapes because it takes two bytes in UTF-8.
  EXPECT_EQ(HttpClient::encodeQueryValue("a b&c/é"), "a%20b%26c%2F%C3%A9");
}

TEST_F(RemoteQMXTest, isOnlineOnlyWhenTheLibraryAnswers) {
  EXPECT_TRUE(RemoteQMX::isOnline());
  RemoteQMX::setBaseUrl("");
  EXPECT_FALSE(RemoteQMX::isOnline());
  // A port nobody listens on refuses at once.
  unsigned short freePort = 0;
  {
    // Starting a server and letting it go at the end of the block yields a port number that was
    // free a moment ago, where a fixed number might be in use.
    const test::LoopbackHttpServer gone([](const test::HttpExchange&) { return test::HttpAnswer{}; });
    freePort = gone.port();
  }
  RemoteQMX::setBaseUrl("http://127.0.0.1:" + std::to_string(freePort));
  EXPECT_FALSE(RemoteQMX::isOnline());
}

TEST_F(RemoteQMXTest, searchesReadPagesAndSkipMalformedResults) {
  RemoteQMX remote(m_library);
  const auto results = remote.searchMeasureLibrary("wall & roof", 953, 2);
  // The server sent two entries, but one is not an object, so a single result remains.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].name(), "Wall");
  EXPECT_EQ(remote.lastTotalResults(), 23);
  // 23 results at 10 a page fill two pages and leave 3 for a third, so the count is rounded up.
  EXPECT_EQ(remote.numResultPages(), 3);
  const auto requests = m_server.requests();
  EXPECT_EQ(requests.back().target, "/api/search?kind=measures&tid=953&page=2&q=wall%20%26%20roof");

  RemoteQMX::setBaseUrl("");
  // Without an address the search gives nothing, and the total falls from 23 to 0 instead of
  // keeping the earlier search's value.
  EXPECT_TRUE(remote.searchComponentLibrary("", 127, 0).empty());
  EXPECT_EQ(remote.lastTotalResults(), 0);
}

TEST_F(RemoteQMXTest, getMeasureStoresTheDownloadInTheLocalLibrary) {
  // The online copy lies outside the cache folder, so finding the measure in m_library afterwards
  // shows that the download put it there.
  const QMXMeasure online = test::makeMeasure(m_dir / "online" / "m", "Online Measure");
  // getMeasure is called with an empty version, which requests the plain address without a version
  // query.
  publish("/api/measures/" + online.uid(), package(online.uid(), online.directory()));
  RemoteQMX remote(m_library);
  auto measure = remote.getMeasure(online.uid(), "");
  ASSERT_TRUE(measure);
  EXPECT_EQ(measure->versionId(), online.versionId());
  EXPECT_TRUE(m_library.getMeasure(online.uid(), online.versionId()));
  EXPECT_FALSE(remote.getMeasure(test::createUUIDText(), ""));
}

TEST_F(RemoteQMXTest, downloadsEndWithOneNotice) {
  const QMXMeasure online = test::makeMeasure(m_dir / "online" / "m", "Online Measure");
  publish("/api/measures/" + online.uid(), package(online.uid(), online.directory()));
  RemoteQMX remote(m_library);
  std::atomic<int> notices{0};
  boost::optional<QMXMeasure> noticed;
  remote.measureDownloaded.connect([&](const std::string& uid, const boost::optional<QMXMeasure>& measure) {
    EXPECT_EQ(uid, online.uid());
    noticed = measure;
    ++notices;
  });
  // The return value says only that a download was started. Its outcome comes from the wait, which
  // also delivers the notice before it returns, so the counter can be checked right after.
  ASSERT_TRUE(remote.downloadMeasure(online.uid()));
  auto result = remote.waitForMeasureDownload();
  ASSERT_TRUE(result);
  EXPECT_EQ(notices, 1);
  ASSERT_TRUE(noticed);
  EXPECT_EQ(noticed->uid(), online.uid());

  // A failed download notices with no item; a uid that is no identifier starts nothing.
  const std::string missing = test::createUUIDText();
  // The first handler insists on the uid of the online measure and would fail on the next notice,
  // so it has to go first.
  remote.measureDownloaded.disconnectAll();
  remote.measureDownloaded.connect([&](const std::string&, const boost::optional<QMXMeasure>& measure) {
    noticed = measure;
    ++notices;
  });
  ASSERT_TRUE(remote.downloadMeasure(missing));
  EXPECT_FALSE(remote.waitForMeasureDownload());
  EXPECT_EQ(notices, 2);
  // `noticed` still held the first measure, so finding it empty shows that the second notice
  // really passed no item.
  EXPECT_FALSE(noticed);
  EXPECT_FALSE(remote.downloadMeasure("../../etc"));
}

TEST_F(RemoteQMXTest, packagesThatLeaveTheirFolderOrNameAnotherItemAreRefused) {
  const QMXMeasure online = test::makeMeasure(m_dir / "online" / "m", "Online Measure");
  // The rest of the package is good, so the one path leading out of the folder must be enough to
  // refuse it as a whole.
  Json::Value escaping = package(online.uid(), online.directory());
  Json::Value evil(Json::objectValue);
  evil["path"] = "../../evil.rb";
  evil["content"] = base64("puts 'hi'");
  escaping["files"].append(evil);
  publish("/api/measures/" + online.uid(), escaping);

  const std::string other = test::createUUIDText();
  // The package is sound, but it names a different uid from the one in its address. The client has
  // to compare the two before it installs anything.
  publish("/api/measures/" + other, package(online.uid(), online.directory()));

  RemoteQMX remote(m_library);
  EXPECT_FALSE(remote.getMeasure(online.uid(), ""));
  EXPECT_FALSE(remote.getMeasure(other, ""));
  // Where two steps up would land depends on how deep the package is unpacked, so both likely
  // places are checked.
  EXPECT_FALSE(fs::exists(m_dir / "evil.rb"));
  EXPECT_FALSE(fs::exists(m_dir / "cache" / "evil.rb"));
  EXPECT_TRUE(m_library.measures().empty());
  // No download leftovers stay in the library.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "cache"), fs::directory_iterator()), 2);
}

TEST_F(RemoteQMXTest, malformedPackagesAreRefusedWithoutThrowing) {
  const QMXMeasure online = test::makeMeasure(m_dir / "online" / "m", "Online Measure");
  const std::string uid = online.uid();
  // A well-formed entry. It follows a null entry in one reply below, to show that a good file does
  // not save a package with a bad one.
  const std::string good = R"({"path": "measure.rb", "content": "cHV0cw=="})";
  // The replies about the file list carry the right uid, so a mismatch of identity cannot be what
  // refuses them. Others have a wrong or absent uid, or a root that is not an object. The last two
  // are arrays nested 100000 deep and text that is not JSON.
  const std::vector<std::string> replies = {
    R"({"uid": ")" + uid + R"(", "files": [42]})",
    R"({"uid": ")" + uid + R"(", "files": ["measure.rb"]})",
    R"({"uid": ")" + uid + R"(", "files": [null, )" + good + "]}",
    R"({"uid": ")" + uid + R"(", "files": [[1, 2]]})",
    R"({"uid": ")" + uid + R"(", "files": [{"path": 42, "content": "cHV0cw=="}]})",
    R"({"uid": ")" + uid + R"(", "files": [{"path": "measure.rb", "content": 42}]})",
    R"({"uid": ")" + uid + R"(", "files": [{"path": "measure.rb", "content": "not base64!"}]})",
    R"({"uid": ")" + uid + R"(", "files": [{"path": "C:\evil.rb", "content": "cHV0cw=="}]})",
    R"({"uid": ")" + uid + R"(", "files": {"path": "measure.rb"}})",
    R"({"uid": ")" + uid + R"(", "files": 42})",
    R"({"uid": 42, "files": []})",
    R"({"files": []})",
    R"([42])",
    R"("just text")",
    std::string(100000, '[') + std::string(100000, ']'),
    "{ not json",
  };
  RemoteQMX remote(m_library);
  for (const auto& reply : replies) {
    // Stored directly, because publish() takes a JSON value and some of these replies are not
    // valid JSON.
    m_packages["/api/measures/" + uid] = reply;
    boost::optional<QMXMeasure> measure;
    // Only the first 80 characters go into the message, since the nested reply is 200000
    // characters long.
    EXPECT_NO_THROW(measure = remote.getMeasure(uid, "")) << reply.substr(0, 80);
    EXPECT_FALSE(measure) << reply.substr(0, 80);
  }
  EXPECT_TRUE(m_library.measures().empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "cache"), fs::directory_iterator()), 2)
    << "no download leftovers";

  // On the download thread the same reply must end the download, not the program.
  m_packages["/api/measures/" + uid] = replies.front();
  // An exception leaving a thread's function ends the whole program through std::terminate, and no
  // check on this thread could catch it. The failure must therefore arrive as an empty result from
  // the wait.
  ASSERT_TRUE(remote.downloadMeasure(uid));
  EXPECT_FALSE(remote.waitForMeasureDownload());
}

TEST_F(RemoteQMXTest, downloadNoticesFireOnTheOwnersThreadWhenItDrains) {
  const QMXMeasure online = test::makeMeasure(m_dir / "online" / "m", "Online Measure");
  publish("/api/measures/" + online.uid(), package(online.uid(), online.directory()));
  RemoteQMX remote(m_library);
  // Needs no lock, because the handler is expected to run on this same thread, inside
  // deliverDownloads().
  std::vector<std::thread::id> noticedOn;
  remote.measureDownloaded.connect([&](const std::string&, const boost::optional<QMXMeasure>& measure) {
    EXPECT_TRUE(measure);
    noticedOn.push_back(std::this_thread::get_id());
  });
  ASSERT_TRUE(remote.downloadMeasure(online.uid()));
  // The owner's event loop, in short: drain until the notice came.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // deliverDownloads() returns at once, with true only when it delivered a notice, so it can be
  // polled. The deadline ends the test if no notice comes.
  while (!remote.deliverDownloads() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  ASSERT_EQ(noticedOn.size(), 1u);
  EXPECT_EQ(noticedOn[0], std::this_thread::get_id());
  EXPECT_FALSE(remote.deliverDownloads()) << "one notice per download";
  // The result can still be fetched after the notice was drained, but fetching it must not fire a
  // second one.
  EXPECT_TRUE(remote.waitForMeasureDownload());
  EXPECT_EQ(noticedOn.size(), 1u);
}

TEST_F(RemoteQMXTest, closingTheClientDoesNotWaitForADownload) {
  // These are declared before the server because its handler uses them: locals are destroyed in
  // reverse order, so they outlive it.
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
  std::atomic<bool> answered{false};
  test::LoopbackHttpServer slow([&](const test::HttpExchange&) {
    std::unique_lock<std::mutex> lock(mutex);
    // Bounded, so that a client that does wait still ends the test.
    released.wait_for(lock, std::chrono::seconds(30), [&] { return release; });
    answered = true;
    return test::HttpAnswer{404, "{}"};
  });
  // The handler answers any target alike, so the address needs no /api/ path here.
  RemoteQMX::setBaseUrl(slow.url());
  int notices = 0;
  {
    // Destroyed at the end of this block, while the server still holds back its answer.
    RemoteQMX remote(m_library);
    remote.measureDownloaded.connect([&](const std::string&, const boost::optional<QMXMeasure>&) { ++notices; });
    ASSERT_TRUE(remote.downloadMeasure(test::createUUIDText()));
  }
  // Had the client's destructor waited for the reply, the handler would have finished by now and
  // set the flag.
  EXPECT_FALSE(answered) << "the client waited for the download";
  {
    // The flag is set under the mutex the handler waits with, so the change cannot slip in between
    // its test of the flag and its sleep.
    const std::lock_guard<std::mutex> lock(mutex);
    release = true;
  }
  released.notify_all();
  // A download whose client is gone gives no notice. The handler's reference to this counter is
  // therefore not used after the block.
  EXPECT_EQ(notices, 0);
}

TEST_F(RemoteQMXTest, tooDeeplyNestedRepliesAreRefusedNotThrown) {
  const QMXMeasure local = test::makeMeasure(m_dir / "local", "Local");
  // A measure has to be installed for the update check to have something to ask about.
  ASSERT_TRUE(m_library.installMeasure(local.directory()));
  // JsonCpp throws when nesting passes its stack limit, 1000 by default, instead of just reporting
  // a parse error. With 5000 open brackets the client must turn that into "no updates".
  m_updatesReply = std::string(5000, '[');
  RemoteQMX remote(m_library);
  EXPECT_EQ(remote.checkForMeasureUpdates(), 0u);
  EXPECT_TRUE(remote.measuresWithUpdates().empty());
}

TEST_F(RemoteQMXTest, updateCheckCountsOnlyNewerVersionsOfLocalMeasures) {
  const QMXMeasure local = test::makeMeasure(m_dir / "local", "Local");
  ASSERT_TRUE(m_library.installMeasure(local.directory()));
  // Same uid as the local one, a new version.
  QMXMeasure newer = test::makeMeasure(m_dir / "newer", "Local");
  {
    std::string xml = filetypes::readFile(newer.directory() / "measure.xml").value();
    // test::makeMeasure gave this measure a uid of its own. Replacing it in the file makes the
    // folder a second version of the local measure.
    xml.replace(xml.find(newer.uid()), newer.uid().size(), local.uid());
    test::writeText(newer.directory() / "measure.xml", xml);
  }
  // `newer` still holds the old uid in memory, so the folder is read again to get the identity now
  // on disk.
  const auto newerRead = *QMXMeasure::load(newer.directory());
  ASSERT_EQ(newerRead.uid(), local.uid());
  publish("/api/measures/" + local.uid() + "?version_id=" + newerRead.versionId(),
          package(local.uid(), newer.directory()));

  Json::Value reply(Json::objectValue);
  // Three entries, of which one counts: a different version of the installed measure. The second
  // names the version already installed, and the third a measure the library does not hold.
  reply["results"].append(searchResult(local.uid(), newerRead.versionId(), "Local"));
  reply["results"].append(searchResult(local.uid(), local.versionId(), "Local"));
  reply["results"].append(searchResult(test::createUUIDText(), test::createUUIDText(), "Unknown"));
  m_updatesReply = toJsonText(reply);

  RemoteQMX remote(m_library);
  EXPECT_EQ(remote.checkForMeasureUpdates(), 1u);
  ASSERT_EQ(remote.measuresWithUpdates().size(), 1u);
  // Read before updateMeasures() runs, because its download would then be the latest request.
  const auto sent = test::parseJson(m_server.requests().back().body);
  ASSERT_EQ(sent["measures"].size(), 1u);
  EXPECT_EQ(sent["measures"][0]["uid"].asString(), local.uid());

  const auto updated = remote.updateMeasures();
  ASSERT_EQ(updated.size(), 1u);
  EXPECT_EQ(updated[0].versionId(), newerRead.versionId());
  // An update is stored beside the installed version and does not replace it, so both can be
  // found.
  EXPECT_TRUE(m_library.getMeasure(local.uid(), local.versionId()));
  EXPECT_TRUE(m_library.getMeasure(local.uid(), newerRead.versionId()));
}

// A search the library cannot answer is told apart from an empty page.
TEST(RemoteQMXSearchTest, failedSearchesAreNotEmptyPages) {
  test::FakeOnlineLibrary online;
  test::ScratchDir dir;
  LocalQMX library(dir / "cache", path());
  // Category 127 has a single result, on page 0. The other searches that were given no answer here
  // count as empty pages, not as failures.
  online.offerSearch("components", 127, "",
                     {FakeOnlineLibrary::searchResult(test::createUUIDText(), test::createUUIDText(), "Wall",
                                                      "component")});
  // Each answer is tied to the exact target, so the order of kind, tid, page and q must match what
  // the client sends.
  online.answer("/search?kind=components&tid=1&page=0&q=", {200, "not json"});
  online.answer("/search?kind=components&tid=2&page=0&q=", {200, R"({"results": "none"})"});
  online.answer("/search?kind=components&tid=3&page=0&q=", {500, "{}"});
  online.holdBack("/search?kind=components&tid=4&page=0&q=");

  struct Case
  {
    const char* name;
    std::string url;
    unsigned tid;
    unsigned page;
    bool failed;
    std::size_t results;
  };
  // The rows with no results and failed set to false are the point of the test: they look like the
  // failures from the list alone, and only lastSearchFailed() tells them apart.
  const std::vector<Case> cases{
    {"a page of results", online.apiUrl(), 127, 0, false, 1},
    {"an empty category", online.apiUrl(), 900, 0, false, 0},
    {"a page past the last one", online.apiUrl(), 127, 5, false, 0},
    {"a reply that is not JSON", online.apiUrl(), 1, 0, true, 0},
    {"a reply that is no page", online.apiUrl(), 2, 0, true, 0},
    {"an error status", online.apiUrl(), 3, 0, true, 0},
    {"a reply slower than the time-out", online.apiUrl(), 4, 0, true, 0},
    {"no address", "", 127, 0, true, 0},
  };
  for (const Case& c : cases) {
    RemoteQMX::setBaseUrl(c.url);
    // A new client for each case, so that its flags and totals cannot come from the case before.
    RemoteQMX remote(library);
    // One second keeps the held-back case short; the replies that are not held back are expected
    // well within it.
    remote.setTimeOutSeconds(1);
    const auto results = remote.searchComponentLibrary("", c.tid, c.page);
    EXPECT_EQ(remote.lastSearchFailed(), c.failed) << c.name;
    EXPECT_EQ(results.size(), c.results) << c.name;
    if (c.failed) {
      EXPECT_EQ(remote.lastTotalResults(), 0) << c.name;
      EXPECT_EQ(remote.numResultPages(), 0) << c.name;
    }
  }
  // Lets the request that timed out be answered, so that it is not still held when the server is
  // destroyed.
  online.releaseHeld();
  // This test has no fixture to clear the shared address, so it does so itself.
  RemoteQMX::setBaseUrl("");
}
