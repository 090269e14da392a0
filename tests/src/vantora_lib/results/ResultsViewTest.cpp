// The Results Summary tab: report names and order, the SQL outputs handed to
// Kurvix, the web view's load state, and the tab opened from the document.

#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "src/vantora_lib/TestVTApp.hpp"
#include "src/vantora_lib/WindowFixture.hpp"
#include "support/RecordingDesktopServices.hpp"
#include "support/ScriptedDialogs.hpp"

#include <model_editor/Conversions.hpp>
#include <model_editor/DesktopServices.hpp>
#include <shared_gui_components/widgets/ProgressBarWithError.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/results/ResultsTabView.hpp>
#include <vantora_lib/document/StoppedRunMark.hpp>
#include <vantora_lib/results/ResultsView.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <boost/filesystem.hpp>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

// The upper bound for one page load. QSignalSpy::wait returns as soon as the signal arrives, so a
// large value costs time only when a load never finishes.
constexpr int kLoadTimeoutMs = 30000;

// Missing parent folders are created and an existing file is overwritten. The ASSERT needs a void
// function and leaves only this helper, so a test carries on after a failed write, though it is
// marked as failed.
void writeFile(const path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  QFile out(toQString(file));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file;
  out.write(content.data(), static_cast<qint64>(content.size()));
}

// The title goes into the page as it stands, so a caller has to escape it for XML: "Heat &amp;
// Cool" is read back as "Heat & Cool".
std::string titled(const std::string& title) {
  return "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>" + title
         + "</title></head><body><p>" + title + "</p></body></html>\n";
}

// Well-formed but without a title element, so a report with this content shows how the list names
// a file from its place or its file name alone.
const std::string kUntitled = "<html><head></head><body><p>No title here</p></body></html>";

// The texts come in list order, so comparing them with an expected list checks the order as well
// as the names.
QStringList entries(const ResultsView& view) {
  QStringList names;
  for (int i = 0; i < view.reportList()->count(); ++i) {
    names << view.reportList()->itemText(i);
  }
  return names;
}

// A desktop whose every program fails to start.
class FailingDesktop : public DesktopServices
{
 public:
  // The object is the installed desktop for exactly as long as it lives. The destructor installs
  // null rather than whatever was there before, so two such objects must not overlap.
  FailingDesktop() { DesktopServices::install(this); }
  ~FailingDesktop() override { DesktopServices::install(nullptr); }
  bool startDetached(const QString& /*program*/, const QStringList& /*arguments*/,
                     const QString& /*workingDirectory*/) override {
    return false;
  }
};

class ResultsViewTest : public test::WindowFixture
{
 protected:
  // The Kurvix path is held by the application object, which outlives a single test. It is emptied
  // here because the test of the button without a path sets none itself and would otherwise see
  // the one left by an earlier test.
  void TearDown() override {
    test::TestVTApp::instance()->setKurvixPath(path());
    test::WindowFixture::TearDown();
  }

  path folder() const { return toPath(m_dir.path()); }

  QTemporaryDir m_dir;
};

// The contents are borrowed pointers, so the strings they point into must outlive the case.
struct ReportCase
{
  const char* name;
  // File name and content, in path order; a null content names a file that is not there.
  std::vector<std::pair<std::string, const char*>> files;
  QStringList expected;
  QString selected;
};

std::ostream& operator<<(std::ostream& os, const ReportCase& c) {
  return os << c.name;
}

// The number in "Custom Report N" is the file's place in the list, not a count of the untitled
// ones: after a titled a.html, the untitled b.html becomes "Custom Report 2". A file that cannot
// be opened gets no entry but still uses up its number. The first entry is selected unless one
// bears the standard title.
TEST_F(ResultsViewTest, namesEachReportByItsTitleOrByItsPlaceAmongTheCustomReports) {
  const std::string alpha = titled("Alpha");
  const std::string standard = titled(standardReportsTitle);
  const std::string escaped = titled("Heat &amp; Cool");
  const std::string lowerStandard = titled("vantora results");
  // The unclosed paragraph makes the page malformed XML, so its title is not used although it
  // comes before the error, and the report is named by its place.
  const std::string broken = "<html><head><title>Broken</title></head><body><p>unclosed</body></html>";
  const std::string emptyTitle = "<html><head><title></title></head></html>";
  const std::string xhtmlPrefix =
    "<h:html xmlns:h=\"http://www.w3.org/1999/xhtml\"><h:title>Prefixed</h:title></h:html>";
  const std::string empty;
  const std::vector<ReportCase> cases = {
    {"titled, untitled and the engine's table",
     {{"a.html", alpha.c_str()}, {"b.html", kUntitled.c_str()}, {"eplustbl.htm", kUntitled.c_str()}},
     {"Alpha", "Custom Report 2", "EnergyPlus Results"},
     "Alpha"},
    {"the standard report is shown first",
     {{"a.html", alpha.c_str()}, {"eplustbl.html", empty.c_str()}, {"report.html", standard.c_str()}},
     {"Alpha", "EnergyPlus Results", standardReportsTitle},
     standardReportsTitle},
    {"the standard title must match exactly",
     {{"a.html", lowerStandard.c_str()}, {"b.html", alpha.c_str()}},
     {"vantora results", "Alpha"},
     "vantora results"},
    {"not well-formed, empty or without title text",
     {{"a.html", broken.c_str()}, {"b.html", empty.c_str()}, {"c.html", emptyTitle.c_str()}},
     {"Custom Report 1", "Custom Report 2", "Custom Report 3"},
     "Custom Report 1"},
    {"a report that cannot be opened still counts",
     {{"a.html", nullptr}, {"b.html", kUntitled.c_str()}, {"c.html", escaped.c_str()}},
     {"Custom Report 2", "Heat & Cool"},
     "Custom Report 2"},
    {"only a plain title element names a report",
     {{"a.html", xhtmlPrefix.c_str()}},
     {"Custom Report 1"},
     "Custom Report 1"},
    {"no reports", {}, {}, QString()},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c);
    QTemporaryDir dir;
    std::vector<path> reports;
    for (const auto& [name, content] : c.files) {
      // The path is handed over even when no file is written for it, which is how a report that
      // has gone missing gets into the list.
      reports.push_back(toPath(dir.path()) / name);
      if (content != nullptr) {
        writeFile(reports.back(), content);
      }
    }
    ResultsView view;
    view.fillReportList(reports);
    EXPECT_EQ(entries(view), c.expected);
    EXPECT_EQ(view.reportList()->currentText(), c.selected);
    if (!c.expected.isEmpty()) {
      // Each entry carries its file's address, three slashes and all.
      for (int i = 0; i < view.reportList()->count(); ++i) {
        const QString url = view.reportList()->itemData(i, Qt::UserRole).toString();
        EXPECT_TRUE(url.startsWith(QStringLiteral("file:///"))) << url.toStdString();
        EXPECT_FALSE(url.startsWith(QStringLiteral("file:////"))) << url.toStdString();
        EXPECT_NE(std::find(reports.begin(), reports.end(), toPath(QUrl(url).toLocalFile())), reports.end())
          << url.toStdString();
      }
      EXPECT_GE(view.reportList()->minimumWidth(), view.reportList()->minimumSizeHint().width() + 20);
    }
  }
}

// Folders rank by their leading number, not as text: "10-y" beats "2-x" though it sorts before it
// alphabetically, and "4-deep" beats "3-z" although it lies one level further down. The two kinds
// of SQL output are chosen independently, so they may come from different folders.
TEST_F(ResultsViewTest, findsTheNewestSqlOutputsAnywhereInTheRunFolderAndReportsOnlyInTheReportsFolder) {
  const path run = folder() / "run";
  const path reports = folder() / "reports";
  writeFile(run / "2-x" / "eplusout.sql", "");
  // The content is no database, yet the file is still chosen and no dialog appears: the choice
  // goes by name and folder, not by what the file holds.
  writeFile(run / "10-y" / "eplusout.sql", "not a database at all");
  writeFile(run / "3-z" / "radout.sql", "");
  writeFile(run / "sub" / "4-deep" / "radout.sql", "");
  writeFile(run / "1-z" / "radout.sql", "");
  writeFile(run / "10-y" / "eplusout.sql.bak", "");
  writeFile(run / "10-y" / "EPLUSOUT.SQL", "");
  writeFile(run / "inner.html", titled("Inside the run"));
  writeFile(reports / "b.htm", titled("Beta"));
  writeFile(reports / "a.html", titled("Alpha"));
  writeFile(reports / "notes.txt", "");
  // None of these belongs in the list: the extension must be in lower case, subfolders are not
  // searched, and a folder does not count as a report even if its name ends in ".html".
  writeFile(reports / "page.HTML", titled("Capitals"));
  writeFile(reports / "nested" / "c.html", titled("Nested"));
  fs::create_directories(reports / "folder.html");

  ResultsView view;
  view.findExistingResults(run, reports);
  EXPECT_EQ(view.sqlFilePath(), run / "10-y" / "eplusout.sql");
  EXPECT_EQ(view.radianceResultsPath(), run / "sub" / "4-deep" / "radout.sql");
  EXPECT_EQ(entries(view), QStringList({"Alpha", "Beta"}));
  EXPECT_TRUE(dialogs().shown().empty());
}

// Before any run the tab says that results come from a run and where to
// start one; the report takes its place once there is one, and the hint comes
// back when a later look finds none.
TEST_F(ResultsViewTest, withoutReportsTheViewSaysHowToGetThem) {
  ResultsView view;
  view.resize(900, 600);
  // The view has to be shown first, because isVisible() is false for a child of a hidden window
  // whatever the child's own state is.
  view.show();
  const QLabel* hint = view.emptyResultsLabel();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_FALSE(view.webView()->isVisible());
  EXPECT_TRUE(hint->text().contains("Run Simulation")) << hint->text().toStdString();
  test::saveScreenshot(view, QStringLiteral("results_summary_empty"));

  // Neither folder exists at this point, so looking for results finds nothing and must leave the
  // hint in place.
  view.findExistingResults(folder() / "run", folder() / "reports");
  EXPECT_TRUE(hint->isVisible());

  writeFile(folder() / "reports" / "a.html", titled("Alpha"));
  view.findExistingResults(folder() / "run", folder() / "reports");
  EXPECT_FALSE(hint->isVisible());
  EXPECT_TRUE(view.webView()->isVisible());

  view.fillReportList({});
  EXPECT_TRUE(hint->isVisible());
  EXPECT_FALSE(view.webView()->isVisible());
}

// What a run left in the companion folder tells whether it failed or was
// stopped, and which of its files tells why: its log where it wrote one,
// else what it printed.
TEST_F(ResultsViewTest, aFailedRunIsKnownByItsOutcomeOrByItsMissingOne) {
  struct Case
  {
    const char* name;
    std::optional<std::string> outcome;  // out.vtw's completed status; "" for none, "?" for no workflow
    bool stdoutFile;
    const char* runLog;  // its text; none for no run.log
    std::optional<std::string> log;  // expected, relative to the folder
    bool stopped = false;            // the Run tab marked the run stopped; expected too
    const char* standardError = nullptr;
  };
  const char* const logged = "[vantora] <1> the engine failed\n";
  // A run with "Success" yields nothing, and neither does a folder without any output. Otherwise
  // run/run.log is named if it has text, then stdout if it has text, then stderr. An empty run.log
  // is passed over: with "" as the log and text in stdout, the answer is stdout.
  const std::vector<Case> cases = {
    {"no run yet", std::nullopt, false, nullptr, std::nullopt},
    {"a run that succeeded", "Success", true, logged, std::nullopt},
    {"a run that failed", "Fail", true, logged, "run/run.log"},
    {"a run that failed before it had a log", "Fail", true, nullptr, "stdout"},
    {"a run that ended before it told its outcome", std::nullopt, true, nullptr, "stdout"},
    {"an outcome that cannot be read", "?", true, logged, "run/run.log"},
    {"an outcome without a status", "", true, logged, "run/run.log"},
    {"a run that died with its log still empty", std::nullopt, true, "", "stdout"},
    {"a run that died printing only to its standard error", std::nullopt, false, "", "stderr", false,
     "terminate called after throwing an instance of 'std::bad_alloc'\n"},
    {"a run stopped with the Run tab's button", std::nullopt, true, "", "stdout", true},
    {"a run that ended with its outcome as it was stopped", "Fail", true, logged, "run/run.log", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const path companion = toPath(dir.path());
    // An optional without a value is unequal to any string, so a case with no outcome passes both
    // branches and no out.vtw is written.
    if (c.outcome == std::string("?")) {
      writeFile(companion / "out.vtw", "not a workflow");
    } else if (c.outcome) {
      WorkflowJSON outcome;
      if (!c.outcome->empty()) {
        outcome.setCompletedStatus(*c.outcome);
      }
      ASSERT_TRUE(outcome.saveAs(companion / "out.vtw"));
    }
    if (c.stdoutFile) {
      writeFile(companion / "stdout", "Starting state initialization\n");
    }
    // An empty stdout is written beside the error text, so the case shows that a file which exists
    // but is empty does not hide stderr.
    if (c.standardError) {
      writeFile(companion / "stdout", "");
      writeFile(companion / "stderr", c.standardError);
    }
    if (c.runLog) {
      writeFile(companion / "run" / "run.log", c.runLog);
    }
    if (c.stopped) {
      ASSERT_TRUE(StoppedRunMark::write(companion));
    }
    const std::optional<ResultsView::FailedRun> run = ResultsView::failedRun(companion);
    // Both sides must agree on whether there is a failed run before either optional is read below;
    // a mismatch ends the test here.
    ASSERT_EQ(run.has_value(), c.log.has_value());
    if (run) {
      EXPECT_EQ(run->log, companion / *c.log);
      // The mark counts only where the run left no outcome. In the last case the run is marked as
      // stopped but out.vtw says "Fail", so it is reported as failed.
      EXPECT_EQ(run->stopped, c.stopped && !c.outcome);
    }
  }
  // A file of the user's that bears the mark's name is no mark.
  QTemporaryDir dir;
  const path companion = toPath(dir.path());
  writeFile(companion / "stdout", "Starting state initialization\n");
  // The file has the mark's name but other content than StoppedRunMark::write gives it, so the
  // name alone must not be taken as proof. The run itself is still found, because stdout has text
  // and there is no outcome.
  writeFile(StoppedRunMark::in(companion), "stopped: my notes\n");
  const auto run = ResultsView::failedRun(companion);
  ASSERT_TRUE(run);
  EXPECT_FALSE(run->stopped);
}

// A stopped run is named as stopped, a failed one as failed, each with the
// file to read.
TEST_F(ResultsViewTest, aRunWithoutResultsSaysHowItEnded) {
  ResultsView view;
  view.resize(900, 400);
  view.show();
  // The first member says whether the run was stopped, the second names the file to read. The path
  // is only shown, with the platform's separators, so no such file is needed.
  view.setFailedRun(ResultsView::FailedRun{true, path("/models/office/stdout")});
  EXPECT_EQ(view.emptyResultsLabel()->text(),
            "The last simulation was stopped before it ended, so it left no results. What it printed is at\n"
              + QDir::toNativeSeparators("/models/office/stdout")
              + "\nRun the simulation again on the Run Simulation tab.");
  view.setFailedRun(ResultsView::FailedRun{false, path("/models/office/run/run.log")});
  EXPECT_EQ(view.emptyResultsLabel()->text(),
            "The last simulation failed, so it left no results. Its log is at\n"
              + QDir::toNativeSeparators("/models/office/run/run.log")
              + "\nMend what the log names, then run the simulation again on the Run Simulation tab.");
  // Passing no run takes the message back to the plain hint, so a failure does not linger once it
  // no longer applies.
  view.setFailedRun(std::nullopt);
  EXPECT_TRUE(view.emptyResultsLabel()->text().startsWith("No results yet."));
}

TEST_F(ResultsViewTest, missingFoldersLeaveTheListsEmptyWithoutAMessage) {
  writeFile(folder() / "reports" / "a.html", titled("Alpha"));
  // The first pair lacks only the run folder, so its one report is still listed. The last pair
  // names a file where a folder is expected, which has to be treated like a missing folder.
  for (const auto& [run, reports] : std::vector<std::pair<path, path>>{
         {folder() / "run", folder() / "reports"},
         {folder() / "nothing", folder() / "none"},
         {folder() / "reports" / "a.html", folder() / "reports" / "a.html"}}) {
    ResultsView view;
    view.findExistingResults(run, reports);
    EXPECT_TRUE(view.sqlFilePath().empty());
    EXPECT_TRUE(view.radianceResultsPath().empty());
    EXPECT_EQ(entries(view).size(), reports == folder() / "reports" ? 1 : 0);
  }
  EXPECT_TRUE(dialogs().shown().empty());
}

TEST_F(ResultsViewTest, kurvixGetsTheNewestSqlOutputsAsFound) {
  // The path is set before any view is built, because a view words its button when it is created
  // and does not follow later changes.
  test::TestVTApp::instance()->setKurvixPath("/opt/kurvix/Kurvix");
  const path run = folder() / "run";
  writeFile(run / "1-a" / "eplusout.sql", "");
  writeFile(run / "1-a" / "radout.sql", "corrupt");
  struct KurvixCase
  {
    const char* name;
    path run;
    QStringList arguments;
  };
  // The energy results come first and the daylight results second, even when the content is
  // corrupt. Without any output Kurvix is still started, just with no arguments.
  const std::vector<KurvixCase> cases = {
    {"both outputs", run, {toQString(run / "1-a" / "eplusout.sql"), toQString(run / "1-a" / "radout.sql")}},
    {"no run", folder() / "missing", {}},
  };
  for (const KurvixCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDesktopServices desktop;
    ResultsView view;
    EXPECT_EQ(view.kurvixButton()->text(), QStringLiteral("Open Kurvix for\nDetailed Reports"));
    view.findExistingResults(c.run, folder() / "reports");
    QTest::mouseClick(view.kurvixButton(), Qt::LeftButton);
    ASSERT_EQ(desktop.started().size(), 1U);
    EXPECT_EQ(desktop.started().front().program, QStringLiteral("/opt/kurvix/Kurvix"));
    EXPECT_EQ(desktop.started().front().arguments, c.arguments);
    EXPECT_TRUE(desktop.started().front().workingDirectory.isEmpty());
  }

  // Only the paths recorded last count, also after a unit change.
  RecordingDesktopServices desktop;
  ResultsView view;
  // The second path is empty and must be left out rather than passed on as an empty argument. The
  // files need not exist, since the recorded paths are handed over unchecked.
  view.resultsGenerated(path("/a/eplusout.sql"), path());
  view.onUnitSystemChange(false);
  EXPECT_FALSE(view.isIP());
  view.openKurvixClicked();
  ASSERT_EQ(desktop.started().size(), 1U);
  EXPECT_EQ(desktop.started().front().arguments, QStringList{"/a/eplusout.sql"});
  EXPECT_TRUE(dialogs().shown().empty());
}

TEST_F(ResultsViewTest, aKurvixThatDoesNotStartIsReportedWithItsPath) {
  // The tags in the path check that it reaches the message unchanged, neither stripped nor
  // escaped.
  test::TestVTApp::instance()->setKurvixPath("/opt/kurvix/<b>Kurvix</b>");
  const FailingDesktop desktop;
  ResultsView view;
  // The answer is queued before the click, because the dialog opens while the click is being
  // handled. That none is pending at the end shows that this very dialog took it.
  dialogs().clickButton(QStringLiteral("Unable to launch Kurvix"), QMessageBox::Ok);
  QTest::mouseClick(view.kurvixButton(), Qt::LeftButton);
  ASSERT_EQ(dialogs().shown().size(), 1U);
  EXPECT_EQ(dialogs().shown().front().text,
            QStringLiteral("Kurvix was not found in the expected location:\n/opt/kurvix/<b>Kurvix</b>"));
  EXPECT_EQ(dialogs().pending(), 0);
}

TEST_F(ResultsViewTest, withoutAKurvixPathTheButtonOpensTheExternalToolsSettings) {
  RecordingDesktopServices desktop;
  ResultsView view;
  EXPECT_EQ(view.kurvixButton()->text(), QStringLiteral("Set Path to Kurvix\nin Preferences"));
  // The counter belongs to the application object shared by the tests, so the check compares with
  // its value before the click and not with a fixed number.
  const int before = test::TestVTApp::instance()->externalToolsConfigured;
  QTest::mouseClick(view.kurvixButton(), Qt::LeftButton);
  EXPECT_EQ(test::TestVTApp::instance()->externalToolsConfigured, before + 1);
  EXPECT_TRUE(desktop.started().empty());
  // A path set meanwhile counts from the next visit of the tab.
  test::TestVTApp::instance()->setKurvixPath("/opt/kurvix/Kurvix");
  EXPECT_EQ(view.kurvixButton()->text(), QStringLiteral("Set Path to Kurvix\nin Preferences"));
}

TEST_F(ResultsViewTest, reportsStayLocalAndTheBarTurnsRedOnlyWhileALoadFailed) {
  writeFile(folder() / "reports" / "a.html", titled("Alpha"));
  ResultsView view;
  const auto* settings = view.webView()->page()->settings();
  EXPECT_FALSE(settings->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
  EXPECT_TRUE(settings->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
  EXPECT_EQ(view.webView()->contextMenuPolicy(), Qt::NoContextMenu);
  EXPECT_FALSE(view.progressBar()->isTextVisible());

  // The spy is connected before the search, since filling the list selects a report and starts
  // loading it. Each wait below then needs a further signal, and last() reads the newest result.
  QSignalSpy finished(view.webView()->page(), &QWebEnginePage::loadFinished);
  view.findExistingResults(folder() / "run", folder() / "reports");
  ASSERT_TRUE(finished.wait(kLoadTimeoutMs));
  EXPECT_TRUE(finished.last().first().toBool());
  EXPECT_EQ(view.webView()->url(), QUrl::fromLocalFile(toQString(folder() / "reports" / "a.html")));
  EXPECT_EQ(view.progressBar()->value(), 100);
  EXPECT_TRUE(view.progressBar()->styleSheet().isEmpty());

  // The report went away since the list was filled.
  fs::remove(folder() / "reports" / "a.html");
  // The list still holds the entry, so the reload goes to a file that no longer exists. The load
  // then finishes with false, and that turns the bar red.
  view.refreshClicked();
  ASSERT_TRUE(finished.wait(kLoadTimeoutMs));
  EXPECT_FALSE(finished.last().first().toBool());
  EXPECT_EQ(view.progressBar()->styleSheet(), QStringLiteral("QProgressBar::chunk{background-color: #FF0000;}"));

  // From here the slots are called directly, so each change of colour is checked without waiting
  // for the engine. A new load clears the red, a crashed render process brings it back, and the
  // next progress report clears it again and sets the value.
  view.onLoadStarted();
  EXPECT_TRUE(view.progressBar()->styleSheet().isEmpty());
  view.onRenderProcessTerminated(QWebEnginePage::CrashedTerminationStatus, 1);
  EXPECT_FALSE(view.progressBar()->styleSheet().isEmpty());
  view.onLoadProgress(40);
  EXPECT_TRUE(view.progressBar()->styleSheet().isEmpty());
  EXPECT_EQ(view.progressBar()->value(), 40);
}

class ResultsTabInDocument : public test::DocumentFixture
{
 protected:
  // The controller exists only after the queued calls have run, so they are run before it is
  // fetched. The result is null when the current tab has another kind of controller, and callers
  // assert on that before using it.
  ResultsTabView* showResults(VTDocument& document) {
    document.onVerticalTabSelected(RESULTS_SUMMARY);
    test::runQueuedCalls();
    auto* controller = qobject_cast<ResultsTabController*>(document.mainTabController());
    return controller != nullptr ? controller->resultsTabView() : nullptr;
  }

  QTemporaryDir m_dir;
};

TEST_F(ResultsTabInDocument, theTabListsWhatTheSavedModelsCompanionFolderHolds) {
  const QString modelFile = m_dir.filePath(QStringLiteral("office.vtm"));
  const path companion = getCompanionFolder(toPath(modelFile));
  // The companion folder is derived from the model's path and filled before the document opens,
  // because the tab looks for results when it is shown.
  writeFile(companion / "run" / "1-run" / "eplusout.sql", "");
  writeFile(companion / "reports" / "eplustbl.htm", kUntitled);
  writeFile(companion / "reports" / "report.html", titled(standardReportsTitle));
  model::Model model;
  const auto document = std::make_shared<VTDocument>(model::Model(), path(), model, modelFile);
  app().setCurrentDocument(document);
  test::runQueuedCalls();
  ASSERT_EQ(document->savePath(), modelFile);

  ResultsTabView* tab = showResults(*document);
  ASSERT_NE(tab, nullptr);
  ResultsView* view = tab->resultsView();
  // The entries follow the file names, "eplustbl.htm" before "report.html", while the selection
  // goes to the standard report although it is second.
  EXPECT_EQ(entries(*view), QStringList({"EnergyPlus Results", standardReportsTitle}));
  EXPECT_EQ(view->reportList()->currentText(), QString::fromUtf8(standardReportsTitle));
  EXPECT_EQ(view->sqlFilePath(), companion / "run" / "1-run" / "eplusout.sql");
  // The load was started by opening the tab, so this relies on it still being under way when the
  // spy connects; a signal sent earlier would be missed and the wait would time out.
  QSignalSpy finished(view->webView()->page(), &QWebEnginePage::loadFinished);
  ASSERT_TRUE(finished.wait(kLoadTimeoutMs));

  // The unit choice reaches the view and leaves list and page as they are.
  const QUrl shown = view->webView()->url();
  emit document->toggleUnitsClicked(false);
  EXPECT_FALSE(view->isIP());
  EXPECT_EQ(entries(*view).size(), 2);
  EXPECT_EQ(view->webView()->url(), shown);

  // The tab passes the document's signal on. Exactly one is expected, so connecting the two twice
  // would show up here as a count of 2.
  QSignalSpy tree(tab, &ResultsTabView::treeChanged);
  emit document->treeChanged(UUID());
  EXPECT_EQ(tree.count(), 1);

  QWidget* window = document->mainWindow();
  window->resize(1400, 800);
  test::runQueuedCalls();
  test::saveScreenshot(*window, QStringLiteral("results_tab"));
}

TEST_F(ResultsTabInDocument, theControllerLogsEachUnitChangeOnItsOwnChannel) {
  const auto document = openDocument();
  ASSERT_NE(showResults(*document), nullptr);
  auto* controller = qobject_cast<ResultsTabController*>(document->mainTabController());
  StringStreamLogSink log;
  // The sink has to accept Debug messages, as that is the level the controller logs at. The
  // channel filter keeps out what other parts log meanwhile, so the exact count of two lines
  // holds.
  log.setLogLevel(Debug);
  log.setChannelRegex("vantora::ResultsTabController");
  // The flag is written as a number, so true gives "isIP 1" and false gives "isIP 0".
  controller->onUnitSystemChange(true);
  controller->onUnitSystemChange(false);
  const std::vector<LogMessage> lines = log.logMessages();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].logLevel(), Debug);
  EXPECT_EQ(lines[0].logMessage(), "onUnitSystemChange isIP 1");
  EXPECT_EQ(lines[1].logMessage(), "onUnitSystemChange isIP 0");
}

TEST_F(ResultsTabInDocument, aModelNeverSavedShowsAnEmptyTab) {
  const auto document = openDocument();
  // Without a save path there is no companion folder to search, so the list, the page address and
  // the SQL path all stay empty, and no dialog reports this as an error.
  ASSERT_TRUE(document->savePath().isEmpty());
  ResultsTabView* tab = showResults(*document);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->resultsView()->reportList()->count(), 0);
  EXPECT_TRUE(tab->resultsView()->webView()->url().isEmpty());
  EXPECT_TRUE(tab->resultsView()->sqlFilePath().empty());
  EXPECT_TRUE(dialogs().shown().empty());
}

}  // namespace
