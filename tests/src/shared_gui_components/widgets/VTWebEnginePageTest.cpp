/*
 * Runs real web engine pages against a small report on disk and a local HTTP server, and checks
 * what they do with navigations, settings, a shared profile and request headers. The fixture
 * writes the report, loadAndWait shows it, and runScript clicks its links as a user would. A
 * refused link ends up in the recording desktop, so the navigation tests read the page's answer
 * and the recorded addresses together. Page loads, scripts and clicks finish asynchronously, so
 * each is followed by a wait that runs the event loop before anything is checked.
 */
#include "support/LoopbackHttpServer.hpp"
#include "support/RecordingDesktopServices.hpp"

#include <model_editor/DesktopServices.hpp>
#include <shared_gui_components/widgets/VTUrlRequestInterceptor.hpp>
#include <shared_gui_components/widgets/VTWebEnginePage.hpp>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <gtest/gtest.h>

#include <mutex>
#include <ostream>
#include <vector>

using vantora::RecordingDesktopServices;
using vantora::VTUrlRequestInterceptor;
using vantora::VTWebEnginePage;

namespace {

// An upper bound and not a delay: the waits return as soon as their condition holds.
constexpr int kLoadTimeoutMs = 30000;

// Lets the navigation filter be asked directly.
class ExposedPage : public VTWebEnginePage
{
 public:
  using VTWebEnginePage::acceptNavigationRequest;
};

bool loadAndWait(QWebEnginePage& page, const QUrl& url) {
  // The spy is attached before the load starts, so a load that ends quickly is still counted.
  QSignalSpy finished(&page, &QWebEnginePage::loadFinished);
  page.load(url);
  // On a timeout wait gives false and the rest is skipped, which keeps first() off an empty list.
  // Otherwise the signal's own flag decides, so a failed load gives false too.
  return finished.wait(kLoadTimeoutMs) && finished.first().first().toBool();
}

bool runScript(QWebEnginePage& page, const QString& script) {
  bool done = false;
  // The script's value is dropped: true means the engine called back, not that the script had the
  // wanted effect, so callers check that separately.
  page.runJavaScript(script, [&done](const QVariant&) { done = true; });
  return QTest::qWaitFor([&done] { return done; }, kLoadTimeoutMs);
}

class VTWebEnginePageTest : public ::testing::Test
{
 protected:
  // A report with an in-page anchor and a link to another address.
  QUrl writeReport(const QString& otherAddress) {
    const QString file = m_dir.filePath(QStringLiteral("report.html"));
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QStringLiteral("<html><head><title>Report</title></head><body>"
                             "<a id=\"toc\" href=\"#section\">Section</a>"
                             "<a id=\"away\" href=\"%1\">Elsewhere</a>"
                             "<div style=\"height:3000px\"></div><h2 id=\"section\">Section</h2></body></html>")
                .arg(otherAddress)
                .toUtf8());
    // Closing writes out what is still buffered, so the page loads the whole report.
    out.close();
    return QUrl::fromLocalFile(file);
  }

  QTemporaryDir m_dir;
  // Built before the test body makes its page and destroyed after it, so it is there for the
  // page's whole life.
  RecordingDesktopServices m_desktop;
};

struct NavigationCase
{
  const char* name;
  QWebEnginePage::NavigationType type;
  // Relative to the shown report.
  QString target;
  // False also means that the target must have been handed to the desktop.
  bool accepted;
};

// Lets SCOPED_TRACE name the failing case.
std::ostream& operator<<(std::ostream& os, const NavigationCase& c) {
  return os << c.name;
}

TEST_F(VTWebEnginePageTest, opensClickedLinksOnTheDesktopButKeepsAnchorsAndEveryOtherNavigation) {
  const QUrl report = writeReport(QStringLiteral("http://127.0.0.1:9/"));
  ExposedPage page;
  ASSERT_TRUE(loadAndWait(page, report));

  // A clicked link is accepted only if it has a fragment and stays in the shown report. Thus
  // "report.html" is refused for want of a fragment, and "other.html#section" because it is
  // another file.
  const std::vector<NavigationCase> cases = {
    {"anchor in the shown report", QWebEnginePage::NavigationTypeLinkClicked, QStringLiteral("#section"), true},
    {"another file", QWebEnginePage::NavigationTypeLinkClicked, QStringLiteral("other.html"), false},
    {"another file's anchor", QWebEnginePage::NavigationTypeLinkClicked, QStringLiteral("other.html#section"), false},
    {"the same report again", QWebEnginePage::NavigationTypeLinkClicked, QStringLiteral("report.html"), false},
    {"a web address", QWebEnginePage::NavigationTypeLinkClicked, QStringLiteral("http://127.0.0.1:9/page"), false},
    {"typed", QWebEnginePage::NavigationTypeTyped, QStringLiteral("http://127.0.0.1:9/page"), true},
    {"form", QWebEnginePage::NavigationTypeFormSubmitted, QStringLiteral("other.html"), true},
    {"back or forward", QWebEnginePage::NavigationTypeBackForward, QStringLiteral("other.html"), true},
    {"reload", QWebEnginePage::NavigationTypeReload, QStringLiteral("report.html"), true},
    {"redirect", QWebEnginePage::NavigationTypeRedirect, QStringLiteral("http://127.0.0.1:9/page"), true},
    {"other", QWebEnginePage::NavigationTypeOther, QStringLiteral("other.html"), true},
  };
  for (const NavigationCase& c : cases) {
    SCOPED_TRACE(c);
    // "#section" becomes the report's own address with a fragment, "other.html" a neighbour in the
    // same folder, and a full http address stays as it is.
    const QUrl target = report.resolved(QUrl(c.target));
    // The recorder keeps adding up over the cases, so only the entries past this count belong to
    // the current one.
    const auto openedBefore = m_desktop.openedUrls().size();
    for (const bool mainFrame : {true, false}) {
      EXPECT_EQ(c.accepted, page.acceptNavigationRequest(target, c.type, mainFrame));
    }
    const auto opened = m_desktop.openedUrls().mid(openedBefore);
    if (c.accepted) {
      EXPECT_TRUE(opened.isEmpty());
    } else {
      // Two entries, one for the main frame and one for the subframe call.
      EXPECT_EQ(opened, QList<QUrl>({target, target}));
    }
  }
}

TEST_F(VTWebEnginePageTest, aClickedAnchorMovesWithinTheReportAndAClickedLinkLeavesItShown) {
  const QUrl away(QStringLiteral("http://127.0.0.1:9/elsewhere"));
  const QUrl report = writeReport(away.toString());
  VTWebEnginePage page;
  ASSERT_TRUE(loadAndWait(page, report));

  ASSERT_TRUE(runScript(page, QStringLiteral("document.getElementById('away').click()")));
  // The hand-off may come after the script has returned, so it is polled for.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !m_desktop.openedUrls().isEmpty(); }, kLoadTimeoutMs));
  EXPECT_EQ(m_desktop.openedUrls(), QList<QUrl>{away});
  EXPECT_EQ(page.url(), report);

  ASSERT_TRUE(runScript(page, QStringLiteral("document.getElementById('toc').click()")));
  EXPECT_TRUE(QTest::qWaitFor([&page] { return page.url().fragment() == QLatin1String("section"); }, kLoadTimeoutMs));
  // Still the one entry from the first link: the anchor added none.
  EXPECT_EQ(m_desktop.openedUrls().size(), 1);
}

TEST_F(VTWebEnginePageTest, loadingAndReloadingFromCodeAreNotRefused) {
  const QUrl report = writeReport(QStringLiteral("http://127.0.0.1:9/"));
  VTWebEnginePage page;
  ASSERT_TRUE(loadAndWait(page, report));
  // A new spy, so its first entry is the reload's and not the first load's.
  QSignalSpy reloaded(&page, &QWebEnginePage::loadFinished);
  page.triggerAction(QWebEnginePage::ReloadAndBypassCache);
  ASSERT_TRUE(reloaded.wait(kLoadTimeoutMs));
  EXPECT_TRUE(reloaded.first().first().toBool());
  EXPECT_EQ(page.url(), report);
  EXPECT_TRUE(m_desktop.openedUrls().isEmpty());
}

TEST_F(VTWebEnginePageTest, turnsOnTheLocalAccessAndInsecureOriginSettings) {
  VTWebEnginePage page;
  for (const auto attribute :
       {QWebEngineSettings::LocalContentCanAccessRemoteUrls, QWebEngineSettings::LocalContentCanAccessFileUrls,
        QWebEngineSettings::AllowRunningInsecureContent, QWebEngineSettings::AllowGeolocationOnInsecureOrigins,
        QWebEngineSettings::SpatialNavigationEnabled}) {
    EXPECT_TRUE(page.settings()->testAttribute(attribute)) << attribute;
  }
}

TEST_F(VTWebEnginePageTest, pagesOfOneProfileShareOneInterceptor) {
  VTWebEnginePage first;
  VTWebEnginePage second;
  VTWebEnginePage third;
  EXPECT_EQ(first.profile(), second.profile());
  // Three pages exist by now; had each added its own interceptor to the profile, there would be
  // three children.
  const auto interceptors =
    first.profile()->findChildren<VTUrlRequestInterceptor*>(QString(), Qt::FindDirectChildrenOnly);
  EXPECT_EQ(interceptors.size(), 1);
}

TEST(VTUrlRequestInterceptorTest, everyRequestOfAPageCarriesTheLanguageAndOriginHeaders) {
  struct Seen
  {
    QByteArray path;
    QByteArray headers;
  };
  // The server's handler fills the list while the test reads it, so both sides lock. Both objects
  // are declared before the server and so outlive it.
  std::mutex mutex;
  std::vector<Seen> seen;
  LoopbackHttpServer server([&](const LoopbackHttpServer::Request& request) {
    {
      const std::lock_guard lock(mutex);
      seen.push_back({request.path, request.headers});
    }
    LoopbackHttpServer::Reply reply;
    if (request.path == "/page") {
      reply.contentType = "text/html";
      // The image and the script make the page send further requests, so subresources are checked
      // as well as the page itself.
      reply.body = "<html><body><img src=\"/pixel.svg\"><script src=\"/code.js\"></script></body></html>";
    } else if (request.path == "/pixel.svg") {
      reply.contentType = "image/svg+xml";
      reply.body = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\" height=\"1\"/>";
    } else if (request.path == "/code.js") {
      reply.contentType = "text/javascript";
      reply.body = "var loaded = true;";
    } else {
      // Other paths the browser may ask for are refused, but they are already recorded and must
      // carry the headers too.
      reply.status = 404;
    }
    return reply;
  });
  VTWebEnginePage page;
  ASSERT_TRUE(loadAndWait(page, QUrl(server.baseUrl() + QStringLiteral("page"))));
  const auto served = [&](const QByteArray& path) {
    const std::lock_guard lock(mutex);
    return std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return s.path == path; });
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return served("/pixel.svg") && served("/code.js"); }, kLoadTimeoutMs));

  // Held to the end of the test, so a late request cannot grow the list during the loop.
  const std::lock_guard lock(mutex);
  for (const Seen& request : seen) {
    SCOPED_TRACE(request.path.toStdString());
    QList<QByteArray> languages;
    QList<QByteArray> origins;
    for (const QByteArray& line : request.headers.split('\n')) {
      const QByteArray header = line.trimmed();
      // Splits at the first colon, so a value with colons stays whole; the trimming above removes
      // the '\r' of each line.
      const qsizetype colon = header.indexOf(':');
      const QByteArray name = header.left(colon).toLower();
      const QByteArray value = header.mid(colon + 1).trimmed();
      if (name == "accept-language") {
        languages << value;
      } else if (name == "access-control-allow-origin") {
        origins << value;
      }
    }
    // Comparing whole lists demands exactly one such header: a missing one gives an empty list and
    // a repeated one gives two entries.
    EXPECT_EQ(languages, QList<QByteArray>{"en-US,en;q=0.9,es;q=0.8,de;q=0.7"});
    EXPECT_EQ(origins, QList<QByteArray>{"*"});
  }
}

}  // namespace
