#ifndef VANTORA_LIB_MEASURES_APPLYMEASURENOWDIALOG_HPP
#define VANTORA_LIB_MEASURES_APPLYMEASURENOWDIALOG_HPP

// "Apply Measure Now": one model measure from the local library, its
// arguments filled in, run at once by the command-line tool on a copy of the
// open model in a working folder inside the document's temporary folder.
// The open model changes only when the user accepts the result, through the
// application's reloadFile. While the dialog shows, the model's workflow is
// a temporary one naming the chosen measure. The dialog owns its library
// controller, its argument editor and the running tool.

#include <shared_gui_components/widgets/VTDialog.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <boost/optional.hpp>

#include <QSharedPointer>

#include <memory>

class QLabel;
class QProcess;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QTimer;

namespace vantora {

class DataPointJobItemView;
class EditController;
class LocalLibraryController;
class TextEditDialog;
class VTDocument;

namespace measuretab {
  class MeasureStepItem;
}

// Makes a temporary workflow the model's while applied; the model's own
// comes back on restore() and, whatever happens, when the swap goes.
class ModelWorkflowSwap
{
 public:
  // The document, when given, hears that the model's workflow is lent.
  ModelWorkflowSwap(boost::optional<model::Model> model, WorkflowJSON temporary,
                    std::weak_ptr<VTDocument> document = {});
  ~ModelWorkflowSwap();
  ModelWorkflowSwap(const ModelWorkflowSwap&) = delete;
  ModelWorkflowSwap& operator=(const ModelWorkflowSwap&) = delete;

  void apply();
  void restore();

  // The model's own workflow, as it was before the swap.
  const WorkflowJSON& modelWorkflow() const { return m_modelWorkflow; }

 private:
  boost::optional<model::Model> m_model;
  std::weak_ptr<VTDocument> m_document;
  WorkflowJSON m_modelWorkflow;
  WorkflowJSON m_tempWorkflow;
  bool m_applied = false;
};

class ApplyMeasureNowDialog : public VTDialog
{
  Q_OBJECT

 public:
  // Where the command-line tool is; the application's own search by default.
  using ProgramLocator = path (*)();

  explicit ApplyMeasureNowDialog(QWidget* parent = nullptr, ProgramLocator locateProgram = nullptr);
  // Stops a run still going and waits for the tool to end.
  ~ApplyMeasureNowDialog() override;

  QSize sizeHint() const override;

  // Shows the measure selected in the dialog's library with its arguments.
  void displayMeasure();

  std::shared_ptr<LocalLibraryController> libraryController() const { return m_libraryController; }
  std::shared_ptr<EditController> editController() const { return m_editController; }
  measuretab::MeasureStepItem* stepItem() const { return m_stepItem.data(); }
  QStackedWidget* mainPane() const { return m_mainPane; }
  QStackedWidget* argumentsPane() const { return m_argumentsPane; }
  QTextEdit* failureText() const { return m_failureText; }
  DataPointJobItemView* jobItemView() const { return m_jobItemView; }
  QPushButton* advancedButton() const { return m_advancedButton; }
  TextEditDialog* advancedDialog() const { return m_advancedDialog; }
  // What went wrong with the last run beyond the measure's own messages.
  QLabel* runProblemLabel() const { return m_runProblemLabel; }
  QString advancedText() const { return m_advancedText; }
  path workDir() const { return m_workDir; }
  WorkflowJSON tempWorkflow() const { return m_tempWorkflow; }
  // True while the tool of the last run has not ended.
  bool isRunning() const { return m_cliProcess != nullptr; }

  int inputPageIdx() const { return m_inputPageIdx; }
  int runningPageIdx() const { return m_runningPageIdx; }
  int outputPageIdx() const { return m_outputPageIdx; }
  int argumentsFailedPageIdx() const { return m_argumentsFailedPageIdx; }
  int argumentsOkPageIdx() const { return m_argumentsOkPageIdx; }

 public slots:
  // Refused while the running page shows, as closing the window is.
  void reject() override;

 signals:
  // Asks the application to load `fileToLoad` into the open document; it
  // arrives queued, once the dialog has closed.
  void reloadFile(const QString& fileToLoad, bool modified, bool saveCurrentTabs);
  void toolsUpdated();

 protected slots:
  void on_cancelButton(bool checked) override;
  void on_backButton(bool checked) override;
  void on_okButton(bool checked) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private slots:
  void disableOkButton(bool disable);
  void requestReload();
  void showAdvancedOutput();
  // The tool of the current run has ended or could not start.
  void displayResults();

 private:
  void createWidgets();
  void createWorkingDir();
  void removeWorkingDir();
  void runMeasure();
  // Why nothing may be written or removed in the working folder; empty when
  // the folder lies inside the document's existing temporary folder.
  QString workDirProblem() const;
  // Ends the run in progress, if any, without showing its results.
  void stopRun();
  void showInputPage();
  // Puts the model's own workflow back; swapping and editing the temporary
  // one changed nothing of the model, so an unmodified document stays so.
  void restoreModelWorkflow();

  std::shared_ptr<EditController> m_editController;
  std::shared_ptr<LocalLibraryController> m_libraryController;
  boost::optional<QMXMeasure> m_qmxMeasure;
  QSharedPointer<measuretab::MeasureStepItem> m_stepItem;
  boost::optional<path> m_reloadPath;
  QStackedWidget* m_mainPane = nullptr;
  QStackedWidget* m_argumentsPane = nullptr;
  QTextEdit* m_failureText = nullptr;
  DataPointJobItemView* m_jobItemView = nullptr;
  QLabel* m_runProblemLabel = nullptr;
  QTimer* m_busyTimer = nullptr;
  int m_inputPageIdx = -1;
  int m_runningPageIdx = -1;
  int m_outputPageIdx = -1;
  int m_argumentsFailedPageIdx = -1;
  int m_argumentsOkPageIdx = -1;
  QProcess* m_cliProcess = nullptr;
  // Set when the current run's tool could not be started.
  QString m_startError;
  QPushButton* m_advancedButton = nullptr;
  QString m_advancedText;
  path m_modelTempDir;
  path m_workDir;
  path m_workFilesDir;
  TextEditDialog* m_advancedDialog = nullptr;
  WorkflowJSON m_modelWorkflow;
  WorkflowJSON m_tempWorkflow;
  std::unique_ptr<ModelWorkflowSwap> m_workflowSwap;
  ProgramLocator m_locateProgram;
};

}  // namespace vantora

#endif  // VANTORA_LIB_MEASURES_APPLYMEASURENOWDIALOG_HPP
