#ifndef VANTORA_LIB_RESULTS_RESULTSVIEW_HPP
#define VANTORA_LIB_RESULTS_RESULTSVIEW_HPP

// The content of the Results Summary tab: a list of the HTML reports a run
// left in the reports folder, the chosen one shown in a web view, and a
// button that hands the run's SQL output to the external results viewer
// (Kurvix). It never opens the SQL files itself; it only finds them.

#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/UUID.hpp>

#include <QWebEnginePage>
#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QWebEngineView;

namespace vantora {

class ProgressBarWithError;

class ResultsView : public QWidget
{
  Q_OBJECT

 public:
  explicit ResultsView(QWidget* parent = nullptr);
  ~ResultsView() override;

  // Collects the SQL outputs anywhere below `runFolder` and the reports
  // directly in `reportsFolder`; missing folders give empty lists.
  void findExistingResults(const path& runFolder, const path& reportsFolder);
  // Fills the report list in the given order and shows the standard report
  // when it is there, else the first.
  void fillReportList(const std::vector<path>& reports);

  // A run that left no results, and the file that tells most about it.
  struct FailedRun
  {
    // Stopped with the Run Simulation tab's button, rather than failed.
    bool stopped = false;
    // The run's log where it wrote one, else what it printed.
    path log;
  };

  // The last run kept in `companionFolder` when it left no results: its
  // workflow ended in "Fail", it was stopped, or it ended before it said how
  // (its output is there, its outcome is not). Empty after a run that did
  // not fail, or before any run.
  static std::optional<FailedRun> failedRun(const path& companionFolder);
  // Without reports, the view says how the last run ended and where to read
  // about it, in place of how to get results; none takes that back.
  void setFailedRun(const std::optional<FailedRun>& run);

  path sqlFilePath() const { return m_sqlFilePath; }
  path radianceResultsPath() const { return m_radianceResultsPath; }
  bool isIP() const { return m_isIP; }

  QComboBox* reportList() const { return m_reportList; }
  ProgressBarWithError* progressBar() const { return m_progressBar; }
  QPushButton* refreshButton() const { return m_refreshButton; }
  QPushButton* kurvixButton() const { return m_kurvixButton; }
  QWebEngineView* webView() const { return m_webView; }
  // Stands in for the report while there is none to show.
  QLabel* emptyResultsLabel() const { return m_emptyResultsLabel; }

 public slots:
  void resultsGenerated(const vantora::path& t_sqlFile, const vantora::path& t_radianceResultsPath);
  void onUnitSystemChange(bool t_isIP);
  void treeChanged(const vantora::UUID& t_uuid);
  void refreshClicked();
  void openKurvixClicked();
  void comboBoxChanged(int index);
  void onLoadFinished(bool ok);
  void onLoadProgress(int progress);
  void onLoadStarted();
  void onRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus terminationStatus, int exitCode);

 private:
  void updateEmptyState();

  bool m_isIP = true;
  QComboBox* m_reportList = nullptr;
  ProgressBarWithError* m_progressBar = nullptr;
  QPushButton* m_refreshButton = nullptr;
  QPushButton* m_kurvixButton = nullptr;
  QWebEngineView* m_webView = nullptr;
  QLabel* m_emptyResultsLabel = nullptr;
  path m_kurvixPath;
  path m_sqlFilePath;
  path m_radianceResultsPath;
  std::optional<FailedRun> m_failedRun;
};

}  // namespace vantora

#endif  // VANTORA_LIB_RESULTS_RESULTSVIEW_HPP
