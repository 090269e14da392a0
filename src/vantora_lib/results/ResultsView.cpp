/*
 * Finds the output a run left on disk, lists its HTML reports and shows the chosen one in a web
 * view. findExistingResults scans the two folders, records the SQL paths through resultsGenerated
 * and hands the sorted reports to fillReportList, which ends in one call of comboBoxChanged to
 * load a page. The page's load signals then drive the progress bar. updateEmptyState shows either
 * the web view or a hint, from the list's count and the stored failed run, so code that changes
 * either must call it afterwards. The recorded SQL paths are used when the Kurvix button is
 * clicked.
 */
#include "ResultsView.hpp"

#include "ResultsPathSorter.hpp"

#include <model_editor/Conversions.hpp>
#include <model_editor/DesktopServices.hpp>
#include <model_editor/DialogService.hpp>
#include <shared_gui_components/widgets/ProgressBarWithError.hpp>
#include <shared_gui_components/widgets/VTWebEnginePage.hpp>
#include <vantora_lib/document/StoppedRunMark.hpp>
#include <vantora_lib/document/VTAppBase.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/optional.hpp>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QXmlStreamReader>

#include <algorithm>

namespace vantora {

namespace {

  constexpr const char* kChannel = "vantora::ResultsView";

  void logDebug(const std::string& message) {
    logFree(Debug, kChannel, message);
  }

  // The text of the report's first title element; empty when the file is no
  // well-formed XML or has no title with text, none when it cannot be read.
  boost::optional<QString> reportTitle(const path& report) {
    QFile file(toQString(report));
    if (!file.open(QIODevice::ReadOnly)) {
      return boost::none;
    }
    QXmlStreamReader xml(&file);
    QString title;
    bool found = false;
    // The loop runs to the end of the file even after the title is found, because an error further
    // down only shows once it is reached. A page with a title and a later unclosed <br> therefore
    // counts as not well-formed and gives an empty title.
    while (!xml.atEnd()) {
      xml.readNext();
      if (!found && xml.isStartElement() && xml.qualifiedName() == QLatin1String("title")) {
        // Text inside nested elements is joined in: <title>A <b>B</b></title> gives "A B". Without
        // this option a child element would count as an error.
        title = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        found = true;
      }
    }
    if (xml.hasError()) {
      return QString();
    }
    return title;
  }

  bool isEnergyPlusReport(const path& report) {
    // The comparison is exact, letter case included; a report under another name is treated as a
    // custom one.
    const std::string name = report.filename().string();
    return name == "eplustbl.html" || name == "eplustbl.htm";
  }

  // The files of `folder` (all depths when `recursive`) that `keep` accepts;
  // unreadable corners are skipped, links to folders are not followed.
  template <typename Keep>
  std::vector<path> filesIn(const path& folder, bool recursive, Keep keep) {
    namespace fs = boost::filesystem;
    std::vector<path> files;
    boost::system::error_code ec;
    // A missing folder, or a path that is no folder, gives an empty list rather than an error.
    if (!fs::is_directory(folder, ec)) {
      return files;
    }
    const auto take = [&](const fs::directory_entry& entry) {
      // Each entry has its own error code. If the loops' `ec` were used here, one entry whose
      // status cannot be read would end the whole scan. The status follows links, so a link to a
      // regular file is taken.
      boost::system::error_code statusError;
      if (fs::is_regular_file(entry.status(statusError)) && keep(entry.path())) {
        files.push_back(entry.path());
      }
    };
    if (recursive) {
      fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
      // An error while advancing ends the walk, and the files found up to then are still returned.
      for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        take(*it);
      }
    } else {
      fs::directory_iterator it(folder, ec);
      for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        take(*it);
      }
    }
    return files;
  }

}  // namespace

ResultsView::ResultsView(QWidget* parent) : QWidget(parent) {
  auto* mainLayout = new QVBoxLayout(this);

  auto* row = new QHBoxLayout();
  auto* label = new QLabel(tr("Reports: "), this);
  label->setObjectName(QStringLiteral("H2"));
  row->addWidget(label, 0, Qt::AlignLeft | Qt::AlignVCenter);

  m_reportList = new QComboBox(this);
  m_reportList->setObjectName(QStringLiteral("ResultsReportList"));
  row->addWidget(m_reportList, 0, Qt::AlignLeft | Qt::AlignVCenter);
  row->addStretch();

  m_progressBar = new ProgressBarWithError(this);
  m_progressBar->setRange(0, 100);
  m_progressBar->setValue(0);
  row->addWidget(m_progressBar, 0, Qt::AlignVCenter);

  m_refreshButton = new QPushButton(tr("Refresh"), this);
  m_refreshButton->setObjectName(QStringLiteral("ResultsRefreshButton"));
  row->addWidget(m_refreshButton, 0, Qt::AlignVCenter);

  m_kurvixButton = new QPushButton(tr("Open Kurvix for\nDetailed Reports"), this);
  m_kurvixButton->setObjectName(QStringLiteral("ResultsKurvixButton"));
  row->addWidget(m_kurvixButton, 0, Qt::AlignVCenter);
  mainLayout->addLayout(row);

  m_webView = new QWebEngineView(this);
  m_webView->setObjectName(QStringLiteral("ResultsWebView"));
  m_webView->setContextMenuPolicy(Qt::NoContextMenu);
  m_webView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto* page = new VTWebEnginePage(m_webView);
  // Reports are pages that measures write: they may read files beside them,
  // but nothing they hold may reach out to the network.
  page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  m_webView->setPage(page);
  mainLayout->addWidget(m_webView, 1);

  m_emptyResultsLabel = new QLabel(this);
  m_emptyResultsLabel->setObjectName(QStringLiteral("ResultsEmptyHint"));
  m_emptyResultsLabel->setWordWrap(true);
  // The log's path can be copied.
  m_emptyResultsLabel->setTextFormat(Qt::PlainText);
  m_emptyResultsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_emptyResultsLabel->setAlignment(Qt::AlignCenter);
  m_emptyResultsLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  mainLayout->addWidget(m_emptyResultsLabel, 1);
  // This needs the list, the web view and the label, so it comes after all three are built. The
  // list is still empty, so the hint shows from the start.
  updateEmptyState();

  connect(page, &QWebEnginePage::loadStarted, this, &ResultsView::onLoadStarted);
  connect(page, &QWebEnginePage::loadProgress, this, &ResultsView::onLoadProgress);
  connect(page, &QWebEnginePage::loadFinished, this, &ResultsView::onLoadFinished);
  connect(page, &QWebEnginePage::renderProcessTerminated, this, &ResultsView::onRenderProcessTerminated);
  // This also fires when code changes the index, which is why fillReportList blocks the list's
  // signals while it fills it.
  connect(m_reportList, &QComboBox::currentIndexChanged, this, &ResultsView::comboBoxChanged);
  connect(m_refreshButton, &QPushButton::clicked, this, &ResultsView::refreshClicked);

  VTAppBase* app = VTAppBase::instance();
  if (app != nullptr) {
    // The path is read once, here; without an application it stays empty and the button below gets
    // its other text and no action.
    m_kurvixPath = app->kurvixPath();
  }
  if (!m_kurvixPath.empty()) {
    connect(m_kurvixButton, &QPushButton::clicked, this, &ResultsView::openKurvixClicked);
  } else {
    // A path set there counts from the next visit of the tab.
    m_kurvixButton->setText(tr("Set Path to Kurvix\nin Preferences"));
    if (app != nullptr) {
      connect(m_kurvixButton, &QPushButton::clicked, app, &VTAppBase::configureExternalTools);
    }
  }
}

ResultsView::~ResultsView() = default;

void ResultsView::findExistingResults(const path& runFolder, const path& reportsFolder) {
  logDebug("Looking for existing results in: " + runFolder.string());
  std::vector<path> sqlFiles;
  std::vector<path> radianceFiles;
  // One walk collects both kinds of file. The filter lets only these two names through, so
  // whatever is not eplusout.sql below is radout.sql.
  for (const path& file : filesIn(runFolder, true, [](const path& candidate) {
         const std::string name = candidate.filename().string();
         return name == "eplusout.sql" || name == "radout.sql";
       })) {
    (file.filename() == "eplusout.sql" ? sqlFiles : radianceFiles).push_back(file);
  }

  logDebug("Looking for existing results in: " + reportsFolder.string());
  std::vector<path> reports = filesIn(reportsFolder, false, [](const path& candidate) {
    const std::string extension = candidate.extension().string();
    return extension == ".html" || extension == ".htm";
  });

  // The sorter's order decides which SQL file is used and how the reports are listed. When several
  // folders below the run folder hold an eplusout.sql, only the one sorted last is kept.
  std::sort(sqlFiles.begin(), sqlFiles.end(), ResultsPathSorter());
  std::sort(radianceFiles.begin(), radianceFiles.end(), ResultsPathSorter());
  std::sort(reports.begin(), reports.end(), ResultsPathSorter());

  // Where nothing was found an empty path is recorded, which also clears the path of an earlier
  // run.
  resultsGenerated(sqlFiles.empty() ? path() : sqlFiles.back(),
                   radianceFiles.empty() ? path() : radianceFiles.back());
  fillReportList(reports);
}

void ResultsView::fillReportList(const std::vector<path>& reports) {
  // Remembered before the list is cleared: a list that goes from some entries to none must still
  // trigger a load, or the old report would stay in the web view.
  const bool hadEntries = m_reportList->count() > 0;
  {
    // One load, of the report finally chosen, rather than one per step.
    const QSignalBlocker blocker(m_reportList);
    m_reportList->clear();
    // Counts the custom reports met, titled and unreadable ones too, not just those named by
    // number. Of three custom reports where only the second has a title, the others are called
    // "Custom Report 1" and "Custom Report 3".
    int customReports = 0;
    for (const path& report : reports) {
      const QString url = QUrl::fromLocalFile(toQString(report)).toString();
      if (isEnergyPlusReport(report)) {
        m_reportList->addItem(tr("EnergyPlus Results"), url);
        continue;
      }
      ++customReports;
      const boost::optional<QString> title = reportTitle(report);
      // A report that cannot be opened is left out of the list, since the web view could not show
      // it either.
      if (!title) {
        continue;
      }
      const QString name = title->isEmpty() ? tr("Custom Report %1").arg(customReports) : *title;
      m_reportList->addItem(name, url);
    }
    if (m_reportList->count() > 0) {
      const int standard = m_reportList->findText(QString::fromUtf8(standardReportsTitle),
                                                  Qt::MatchExactly | Qt::MatchCaseSensitive);
      // findText gives -1 when the standard report is absent, and max(-1, 0) then selects the
      // first entry; a standard report at index 2 is selected as it is.
      m_reportList->setCurrentIndex(std::max(standard, 0));
      m_reportList->setMinimumWidth(m_reportList->minimumSizeHint().width() + 20);
    }
  }
  // The signals were blocked above, so the load is started by hand. For a list just emptied the
  // index is -1 and a blank address is loaded; a list that was and stays empty loads nothing.
  if (hadEntries || m_reportList->count() > 0) {
    comboBoxChanged(m_reportList->currentIndex());
  }
  updateEmptyState();
}

// The checks go from the strongest evidence to the weakest: the outcome file, then the stop mark,
// then the mere presence of printed output. A run that wrote its outcome is judged by it even when
// a stop mark lies beside it.
std::optional<ResultsView::FailedRun> ResultsView::failedRun(const path& companionFolder) {
  namespace fs = boost::filesystem;
  boost::system::error_code ec;
  const auto holdsText = [&](const path& file) { return fs::is_regular_file(file, ec) && fs::file_size(file, ec) > 0; };
  // A run that ended early left its run.log empty: what it printed says more.
  const path printed =
    !holdsText(companionFolder / "stdout") && holdsText(companionFolder / "stderr") ? companionFolder / "stderr"
                                                                                    : companionFolder / "stdout";
  const path runLog = companionFolder / "run" / "run.log";
  // With an empty run.log, an empty stdout and some text in stderr, the result is stderr. When
  // none of the three holds text it is stdout, whether or not that file exists.
  const path log = holdsText(runLog) ? runLog : printed;
  const path outcome = companionFolder / "out.vtw";
  if (fs::exists(outcome, ec)) {
    const auto workflow = WorkflowJSON::load(outcome);
    // An outcome that cannot be loaded or carries no status counts as "Fail"; any other status
    // means the run did not fail.
    if (workflow && workflow->completedStatus().value_or("Fail") != "Fail") {
      return std::nullopt;
    }
    return FailedRun{false, log};
  }
  if (StoppedRunMark::isIn(companionFolder)) {
    // A stopped run points to what it printed even when run.log has text, as the hint for stopped
    // runs says.
    return FailedRun{true, printed};
  }
  // RunView creates stdout, at first empty, before it starts the runner, so its absence is read as
  // no run at all.
  if (!fs::exists(companionFolder / "stdout", ec)) {
    return std::nullopt;
  }
  return FailedRun{false, log};
}

void ResultsView::setFailedRun(const std::optional<FailedRun>& run) {
  m_failedRun = run;
  updateEmptyState();
}

// Only the number of listed reports decides which of the two widgets is visible; the failed run
// changes just the wording. A failure recorded while reports are listed leaves the web view in
// place.
void ResultsView::updateEmptyState() {
  const bool empty = m_reportList->count() == 0;
  if (m_failedRun && m_failedRun->stopped) {
    m_emptyResultsLabel->setText(
      tr("The last simulation was stopped before it ended, so it left no results. What it printed is at\n%1\nRun the "
         "simulation again on the Run Simulation tab.")
        .arg(QDir::toNativeSeparators(toQString(m_failedRun->log))));
  } else if (m_failedRun) {
    m_emptyResultsLabel->setText(
      tr("The last simulation failed, so it left no results. Its log is at\n%1\nMend what the log names, then run the "
         "simulation again on the Run Simulation tab.")
        .arg(QDir::toNativeSeparators(toQString(m_failedRun->log))));
  } else {
    m_emptyResultsLabel->setText(tr("No results yet. Results appear here after a simulation has run: open the Run "
                                    "Simulation tab and click Run."));
  }
  m_emptyResultsLabel->setVisible(empty);
  m_webView->setVisible(!empty);
}

// Only records the paths: it neither fills the list nor loads a page. An empty path means there is
// no such file.
void ResultsView::resultsGenerated(const path& t_sqlFile, const path& t_radianceResultsPath) {
  m_sqlFilePath = t_sqlFile;
  m_radianceResultsPath = t_radianceResultsPath;
  logDebug("resultsGenerated " + t_sqlFile.string() + " " + t_radianceResultsPath.string());
}

void ResultsView::onUnitSystemChange(bool t_isIP) {
  logDebug(std::string("onUnitSystemChange ") + (t_isIP ? "1" : "0") + " reloading results");
  m_isIP = t_isIP;
  // The arguments are the members themselves, so both paths keep their values.
  resultsGenerated(m_sqlFilePath, m_radianceResultsPath);
}

void ResultsView::treeChanged(const UUID& /*t_uuid*/) {}

void ResultsView::refreshClicked() {
  // Reads the shown page again from disk, past the cache, so a report rewritten under the same
  // name appears. It does not look for new files; findExistingResults does that.
  m_webView->triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
}

void ResultsView::openKurvixClicked() {
  logDebug("openKurvixClicked");
  QStringList arguments;
  // Unknown paths are left out rather than passed as empty arguments, so the second file comes
  // first when it is the only one known.
  if (!m_sqlFilePath.empty()) {
    arguments << toQString(m_sqlFilePath);
  }
  if (!m_radianceResultsPath.empty()) {
    arguments << toQString(m_radianceResultsPath);
  }
  if (!DesktopServices::instance().startDetached(toQString(m_kurvixPath), arguments, QString())) {
    DialogService::instance().plainTextBox(
      QMessageBox::Critical, this, tr("Unable to launch Kurvix"),
      tr("Kurvix was not found in the expected location:\n") + toQString(m_kurvixPath), QMessageBox::Ok);
  }
}

void ResultsView::comboBoxChanged(int index) {
  // The item's data is the file URL that fillReportList stored. An index of -1, from an empty
  // list, gives a blank address.
  const QString url = index >= 0 ? m_reportList->itemData(index).toString() : QString();
  m_progressBar->setError(false);
  m_webView->load(QUrl(url));
}

void ResultsView::onLoadFinished(bool ok) {
  m_progressBar->setError(!ok);
}

void ResultsView::onLoadProgress(int progress) {
  m_progressBar->setError(false);
  // The percentage fits the bar's range of 0 to 100 as it comes.
  m_progressBar->setValue(progress);
}

void ResultsView::onLoadStarted() {
  m_progressBar->setError(false);
}

void ResultsView::onRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus /*terminationStatus*/,
                                            int /*exitCode*/) {
  // The error stays until another load starts, such as by Refresh or another choice in the list.
  m_progressBar->setError(true);
}

}  // namespace vantora
