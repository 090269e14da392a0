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

  // The log of the last run kept in `companionFolder` when that run failed:
  // its workflow ended in "Fail", or it ended before it said how (its output
  // is there, its outcome is not). Empty after a run that did not fail, or
  // before any run.
  static std::optional<path> failedRunLog(const path& companionFolder);
  // Without reports, the view says that the last run failed and where its
  // log is, in place of how to get results; an empty path takes that back.
  void setFailedRunLog(const std::optional<path>& log);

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
  std::optional<path> m_failedRunLog;
};

}  // namespace vantora

#endif  // VANTORA_LIB_RESULTS_RESULTSVIEW_HPP
