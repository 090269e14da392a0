/*
 * Lets the user pick a model measure, runs it with the command-line tool and offers the result for
 * loading. The page shown by the main pane is the dialog's state, and the button handlers act by
 * it: input, running or output. Choosing a measure writes a one-step temporary workflow, OK starts
 * a process on it, and the end of that process leads to the output page, where OK asks for the
 * reload. m_cliProcess marks the current run, and signals of other processes are ignored. Showing
 * the dialog lends the temporary workflow to the model; hiding it takes it back.
 */
#include "ApplyMeasureNowDialog.hpp"

#include "DataPointJobItemView.hpp"

#include <vantora_lib/document/RightColumn.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <shared_gui_components/widgets/BusyWidget.hpp>
#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>
#include <shared_gui_components/library/LibraryTree.hpp>
#include <shared_gui_components/library/LocalLibraryController.hpp>
#include <shared_gui_components/library/LocalLibraryView.hpp>
#include <shared_gui_components/measures/EditController.hpp>
#include <shared_gui_components/measures/TextEditDialog.hpp>
#include <shared_gui_components/measures/WorkflowController.hpp>
#include <shared_gui_components/UnmarkedChanges.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>

#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/core/Folders.hpp>
#include <roriruveru/core/Logger.hpp>

#include <boost/assert.hpp>
#include <boost/filesystem/operations.hpp>

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace vantora {

namespace {

  const char* const kChannel = "vantora::ApplyMeasureNowDialog";
  // Start of the failure text, in HTML. displayMeasure appends the reason in escaped form.
  const QString kFailedToShowArguments = QStringLiteral(
    "<FONT COLOR = RED>Failed to Show Arguments<FONT COLOR = BLACK> <br> <br>Reason(s): <br> <br>");
  // How long the destructor and a new run wait for a killed tool to end.
  constexpr int kStopWaitMs = 5000;

  // Null when no application object exists, so callers test it before calling into it.
  BaseApp* baseApp() {
    return VTAppBase::instance();
  }

  std::shared_ptr<VTDocument> currentDocument() {
    VTAppBase* app = VTAppBase::instance();
    return app ? app->currentDocument() : nullptr;
  }

  // The error code overload does not throw: a missing or unreadable path simply counts as no file.
  bool isFile(const path& p) {
    boost::system::error_code ec;
    return boost::filesystem::is_regular_file(p, ec);
  }

  // A file that cannot be opened reads as empty text, so a run without a run.log still gets its
  // advanced output.
  QString readText(const path& file) {
    QFile input(toQString(file));
    return input.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(input.readAll()) : QString();
  }

  // Disconnects, kills and reaps the tool, so that nothing it says reaches the dialog.
  void endProcess(QProcess* process) {
    process->disconnect();
    if (process->state() != QProcess::NotRunning) {
      process->kill();
      process->waitForFinished(kStopWaitMs);
    }
  }

}  // namespace

// Keeps the model's own workflow before apply() puts the temporary one in; read any later, it
// would be the temporary one and restore() could not bring the model's back. Without a model both
// calls do nothing.
ModelWorkflowSwap::ModelWorkflowSwap(boost::optional<model::Model> model, WorkflowJSON temporary,
                                     std::weak_ptr<VTDocument> document)
  : m_model(std::move(model)), m_document(std::move(document)), m_tempWorkflow(std::move(temporary)) {
  if (m_model) {
    m_modelWorkflow = m_model->workflowJSON();
  }
  apply();
}

ModelWorkflowSwap::~ModelWorkflowSwap() {
  restore();
}

// m_applied makes a repeated call do nothing, so the constructor and showEvent can both call this.
void ModelWorkflowSwap::apply() {
  if (m_model && !m_applied) {
    // Lent to the dialog and given back: no change of the user's.
    const UnmarkedChanges lent;
    m_model->setWorkflowJSON(m_tempWorkflow);
    m_applied = true;
    if (const auto document = m_document.lock()) {
      document->setWorkflowLent(true);
    }
  }
}

// Mirror of apply(): the lent flag is cleared before the model's own workflow returns, while
// apply() sets it after the swap, so it is true only while the temporary one is in place. If the
// document is already gone, the model still gets its workflow back.
void ModelWorkflowSwap::restore() {
  if (m_model && m_applied) {
    if (const auto document = m_document.lock()) {
      document->setWorkflowLent(false);
    }
    const UnmarkedChanges lent;
    m_model->setWorkflowJSON(m_modelWorkflow);
    m_applied = false;
  }
}

// The temporary workflow is filled in before the swap is made, because the swap lends it to the
// model as soon as it is constructed. A null locateProgram falls back to getCLIPath.
ApplyMeasureNowDialog::ApplyMeasureNowDialog(QWidget* parent, ProgramLocator locateProgram)
  : VTDialog(false, parent), m_locateProgram(locateProgram != nullptr ? locateProgram : &getCLIPath) {
  setWindowTitle(tr("Apply Measure Now"));
  setWindowModality(Qt::ApplicationModal);
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
  setSizeGripEnabled(true);

  createWidgets();

  if (VTAppBase* app = VTAppBase::instance()) {
    // A direct call would load the file inside requestReload, while the model still has the
    // temporary workflow.
    connect(this, &ApplyMeasureNowDialog::reloadFile, app, &VTAppBase::reloadFile, Qt::QueuedConnection);
  }

  m_advancedDialog = new TextEditDialog(tr("Advanced Output"), QString());

  if (const auto document = currentDocument()) {
    m_modelTempDir = toPath(document->modelTempDir());
  }
  // With "/tmp/m" as the temporary folder, the run works in "/tmp/m/ApplyMeasureNow" and its
  // generated files go into "generated_files" below that. An empty folder leaves both paths empty
  // instead of relative to the current directory.
  m_workDir = m_modelTempDir.empty() ? path() : m_modelTempDir / "ApplyMeasureNow";
  m_workFilesDir = m_workDir.empty() ? path() : m_workDir / "generated_files";

  const boost::optional<model::Model> model = baseApp() ? baseApp()->currentModel() : boost::none;
  if (model) {
    m_modelWorkflow = model->workflowJSON();
  }
  if (baseApp() != nullptr) {
    const path seed = baseApp()->measureManager().tempModelPath();
    if (!seed.empty()) {
      m_tempWorkflow.setSeedFile(seed);
    }
  }
  if (const auto weatherFile = m_modelWorkflow.weatherFile()) {
    m_tempWorkflow.setWeatherFile(*weatherFile);
  }
  // The list starts empty and gets generated_files first, then the model's own paths in their
  // order. requestReload later copies generated_files into the first of the model's own.
  m_tempWorkflow.resetFilePaths();
  if (!m_workFilesDir.empty()) {
    m_tempWorkflow.addFilePath(m_workFilesDir);
  }
  for (const path& filePath : m_modelWorkflow.absoluteFilePaths()) {
    m_tempWorkflow.addFilePath(filePath);
  }
  // Never beside the program: only inside the model's own temporary folder.
  if (workDirProblem().isEmpty()) {
    m_tempWorkflow.saveAs(m_workDir / "temp.vtw");
  }

  m_workflowSwap = std::make_unique<ModelWorkflowSwap>(model, m_tempWorkflow, currentDocument());
}

void ApplyMeasureNowDialog::restoreModelWorkflow() {
  if (!m_workflowSwap) {
    return;
  }
  m_workflowSwap->restore();
}

// The tool goes first, so that none of its signals arrives half-way. The measure manager was given
// this dialog's library in createWidgets and now gets the document's, or null without one. Then
// the model gets its workflow back, and the editor lets go of the step item before the members are
// destroyed.
ApplyMeasureNowDialog::~ApplyMeasureNowDialog() {
  stopRun();
  if (BaseApp* app = baseApp()) {
    const auto document = currentDocument();
    const auto column = document ? document->mainRightColumnController() : nullptr;
    app->measureManager().setLibraryController(column ? column->measuresLibraryController() : nullptr);
  }
  restoreModelWorkflow();
  m_workflowSwap.reset();
  // The editor's views go with the panes; the step must not outlive the editor's hold on it.
  if (m_editController) {
    m_editController->reset();
  }
  delete m_advancedDialog;
}

// Builds the three pages and keeps the index that each addWidget returns, since the handlers
// compare it with the current page. Widgets made here without a parent get one when they join a
// layout, a stack or the scroll area.
void ApplyMeasureNowDialog::createWidgets() {
  m_mainPane = new QStackedWidget();
  upperLayout()->addWidget(m_mainPane);

  m_failureText = new QTextEdit();
  m_failureText->setReadOnly(true);
  m_failureText->setText(kFailedToShowArguments);

  m_editController = std::make_shared<EditController>(true);
  m_libraryController = std::make_shared<LocalLibraryController>(baseApp(), true);
  QPointer<LocalLibraryView> libraryView = m_libraryController->localLibraryView();
  if (libraryView) {
    libraryView->setStyleSheet(QStringLiteral("QStackedWidget { border-top: 0px; }"));
    libraryView->qmxDownloadButton->hide();
  }

  if (BaseApp* app = baseApp()) {
    // The manager gets this dialog's library before the refresh, so that updateMeasuresLists()
    // works with the one shown here. The document is disabled only for the length of that call.
    app->measureManager().setLibraryController(m_libraryController);
    const auto document = currentDocument();
    if (document) {
      document->disable();
    }
    app->measureManager().updateMeasuresLists();
    if (document) {
      document->enable();
    }
  }

  m_argumentsPane = new QStackedWidget();
  m_argumentsFailedPageIdx = m_argumentsPane->addWidget(m_failureText);
  auto* editorSwitcher = new VTViewSwitcher();
  editorSwitcher->setView(m_editController->editView());
  m_argumentsOkPageIdx = m_argumentsPane->addWidget(editorSwitcher);

  // Input page: the library beside the arguments.
  auto* inputPage = new QWidget();
  auto* inputLayout = new QHBoxLayout(inputPage);
  inputLayout->setContentsMargins(0, 0, 0, 0);
  if (libraryView) {
    inputLayout->addWidget(libraryView);
  }
  inputLayout->addWidget(m_argumentsPane);
  m_inputPageIdx = m_mainPane->addWidget(inputPage);

  // Running page: a turning busy indicator.
  auto* runningPage = new QWidget();
  auto* runningLayout = new QVBoxLayout(runningPage);
  runningLayout->addStretch();
  auto* runningLabel = new QLabel(tr("Running Measure"));
  runningLabel->setObjectName(QStringLiteral("H2"));
  runningLayout->addWidget(runningLabel, 0, Qt::AlignCenter);
  auto* busyWidget = new BusyWidget();
  runningLayout->addWidget(busyWidget, 0, Qt::AlignCenter);
  runningLayout->addStretch();
  m_runningPageIdx = m_mainPane->addWidget(runningPage);
  // Owned by the dialog and started by runMeasure; stopRun, displayResults and showInputPage stop
  // it. At 50 ms the indicator turns about 20 times a second.
  m_busyTimer = new QTimer(this);
  connect(m_busyTimer, &QTimer::timeout, busyWidget, &BusyWidget::rotate);

  // Output page: the measure's messages.
  auto* outputWidget = new QWidget();
  auto* outputLayout = new QVBoxLayout(outputWidget);
  auto* outputLabel = new QLabel(tr("Measure Output"));
  outputLabel->setObjectName(QStringLiteral("H1"));
  outputLayout->addWidget(outputLabel);
  m_runProblemLabel = new QLabel();
  // Plain text, since a problem can quote the system's error string, which must not be read as
  // markup.
  m_runProblemLabel->setTextFormat(Qt::PlainText);
  m_runProblemLabel->setWordWrap(true);
  m_runProblemLabel->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
  m_runProblemLabel->hide();
  outputLayout->addWidget(m_runProblemLabel);
  m_jobItemView = new DataPointJobItemView();
  outputLayout->addWidget(m_jobItemView, 0, Qt::AlignTop);
  outputLayout->addStretch();
  auto* advancedRow = new QHBoxLayout();
  m_advancedButton = new QPushButton(tr("Advanced Output"));
  connect(m_advancedButton, &QPushButton::clicked, this, &ApplyMeasureNowDialog::showAdvancedOutput);
  advancedRow->addWidget(m_advancedButton);
  advancedRow->addStretch();
  outputLayout->addLayout(advancedRow);
  auto* outputPage = new QScrollArea();
  outputPage->setWidgetResizable(true);
  outputPage->setWidget(outputWidget);
  m_outputPageIdx = m_mainPane->addWidget(outputPage);

  m_argumentsPane->setCurrentIndex(m_argumentsOkPageIdx);
  m_mainPane->setCurrentIndex(m_inputPageIdx);
  okButton()->setText(tr("Apply Measure"));
  // Stays off until displayMeasure finds a measure whose arguments are complete.
  okButton()->setEnabled(false);
  backButton()->show();
  backButton()->setEnabled(false);

  setWindowFlags(Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

QSize ApplyMeasureNowDialog::sizeHint() const {
  return {770, 560};
}

// Drops what is kept of the previous measure before it looks at the selection, so that with
// nothing selected the OK button stays off and no earlier result can be accepted. Otherwise the
// measure becomes the single step of the temporary workflow and its arguments go into the editor.
void ApplyMeasureNowDialog::displayMeasure() {
  okButton()->setText(tr("Apply Measure"));
  okButton()->show();
  okButton()->setEnabled(false);
  m_argumentsPane->setCurrentIndex(m_argumentsOkPageIdx);

  // A run of the measure shown so far would end on another measure's page.
  stopRun();
  m_qmxMeasure.reset();
  // The editor was given a bare pointer to the step item, so it lets go before the item is
  // released.
  m_editController->reset();
  m_stepItem.reset();
  m_reloadPath.reset();

  const QPointer<LibraryItem> item = m_libraryController->selectedItem();
  BaseApp* app = baseApp();
  if (!item || app == nullptr) {
    return;
  }

  try {
    m_qmxMeasure = app->measureManager().getMeasure(item->uuid());
    BOOST_ASSERT(m_qmxMeasure);
    if (!m_qmxMeasure) {
      throw std::runtime_error("The measure is no longer in the library.");
    }
    BOOST_ASSERT(m_qmxMeasure->measureType() == MeasureType::ModelMeasure);

    m_tempWorkflow.resetMeasurePaths();
    // The step holds just the name of the measure's folder, and the path list holds its parent:
    // "/lib/AddWall" gives the path "/lib" and the step "AddWall".
    m_tempWorkflow.addMeasurePath(m_qmxMeasure->directory().parent_path());
    MeasureStep step(getLastLevelDirectoryName(m_qmxMeasure->directory()));
    m_tempWorkflow.setWorkflowSteps({step});
    m_tempWorkflow.save();

    m_stepItem = QSharedPointer<measuretab::MeasureStepItem>::create(MeasureType::ModelMeasure, step, app);
    connect(m_stepItem.data(), &measuretab::MeasureStepItem::argumentsChanged, this,
            &ApplyMeasureNowDialog::disableOkButton);
    // The signal connected above reports later edits; the arguments as they stand now are read
    // once here.
    okButton()->setEnabled(!m_stepItem->hasIncompleteArguments());
    m_stepItem->setName(toQString(m_qmxMeasure->displayName()));
    m_stepItem->setDescription(toQString(m_qmxMeasure->description()));
    m_editController->setMeasureStepItem(m_stepItem.data(), app);
  } catch (const std::exception& e) {
    // The reason comes from the server or the measure's files: shown as written.
    m_failureText->setText(kFailedToShowArguments + QStringLiteral("Failed to display measure: <br><br>")
                           + QString::fromUtf8(e.what()).toHtmlEscaped());
    m_argumentsPane->setCurrentIndex(m_argumentsFailedPageIdx);
    okButton()->setEnabled(false);
  }
}

// Guards the removing and writing done in the working folder. Both paths are normalised before
// they are compared, so that ".." cannot lead outside. With "/tmp/m" as the temporary folder,
// "/tmp/m/ApplyMeasureNow" passes, while "/tmp/m" itself is refused, because removing it would
// take the document's whole temporary folder along.
QString ApplyMeasureNowDialog::workDirProblem() const {
  if (m_modelTempDir.empty()) {
    return tr("The model has no temporary folder to apply the measure in.");
  }
  boost::system::error_code ec;
  if (!m_modelTempDir.is_absolute() || !boost::filesystem::is_directory(m_modelTempDir, ec)) {
    return tr("The model's temporary folder \"%1\" does not exist.").arg(toQString(m_modelTempDir));
  }
  const path tempDir = completeAndNormalize(m_modelTempDir);
  const path workDir = completeAndNormalize(m_workDir);
  if (workDir == tempDir || !pathBeginsWith(tempDir, workDir)) {
    return tr("The working folder \"%1\" is not inside the model's temporary folder.").arg(toQString(m_workDir));
  }
  return {};
}

void ApplyMeasureNowDialog::removeWorkingDir() {
  const bool test = removeDirectory(m_workDir);
  BOOST_ASSERT(test);
}

// The trailing "." makes the folder itself the parent to be created: the parent of "a/." is "a".
void ApplyMeasureNowDialog::createWorkingDir() {
  bool test = makeParentFolder(m_workDir / ".");
  BOOST_ASSERT(test);
  test = makeParentFolder(m_workFilesDir / ".");
  BOOST_ASSERT(test);
}

// Starts the tool and returns without waiting for it; displayResults takes over when it ends. The
// folder check comes before everything else, so a refusal leaves the page, an earlier run and the
// disk as they were.
void ApplyMeasureNowDialog::runMeasure() {
  const QString problem = workDirProblem();
  if (!problem.isEmpty()) {
    DialogService::instance().plainTextBox(QMessageBox::Warning, this, tr("Apply Measure Now"),
                                           problem + QStringLiteral("\n") + tr("The measure was not applied."));
    return;
  }
  // The earlier run must not write into the folder the new one starts from.
  stopRun();

  m_mainPane->setCurrentIndex(m_runningPageIdx);
  m_busyTimer->start(50);
  okButton()->hide();
  backButton()->hide();

  // An out.vtw or run/in.vtm left by an earlier run would be taken for this run's result, so the
  // folder is emptied. That removes temp.vtw too, which is why the workflow is saved only once the
  // folder exists again.
  removeWorkingDir();
  createWorkingDir();
  m_tempWorkflow.save();

  const bool hasIncompleteArguments = m_stepItem && m_stepItem->hasIncompleteArguments();
  BOOST_ASSERT(!hasIncompleteArguments);

  m_startError.clear();
  auto* process = new QProcess(this);
  m_cliProcess = process;
  // Both handlers compare their process with m_cliProcess, so one that has been replaced or
  // stopped cannot show results. They are connected before start(), because a failure to start can
  // be reported from within that call.
  connect(process, &QProcess::finished, this, [this, process]() {
    if (process == m_cliProcess) {
      displayResults();
    }
  });
  connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
    // A tool that never started reports no end of its own.
    if (error == QProcess::FailedToStart && process == m_cliProcess) {
      m_startError = process->errorString();
      displayResults();
    }
  });

  const QString program = toQString(m_locateProgram());
  const auto tempWorkflowJSONPath = m_tempWorkflow.vtwPath();
  BOOST_ASSERT(tempWorkflowJSONPath);
  const QStringList arguments{QStringLiteral("run"), QStringLiteral("-m"), QStringLiteral("-w"),
                              tempWorkflowJSONPath ? toQString(*tempWorkflowJSONPath) : QString()};
  logFree(Debug, kChannel, "vantoraExePath='" + toString(program) + "'");
  logFree(Debug, kChannel, "run arguments" + toString(arguments.join(QStringLiteral(";"))));
  process->start(program, arguments, QIODevice::ReadWrite);
}

// m_cliProcess is cleared before the kill, so that the run no longer counts as current. The
// process can be deleted directly here, unlike in displayResults, which runs inside its signal.
void ApplyMeasureNowDialog::stopRun() {
  if (QProcess* process = m_cliProcess) {
    m_cliProcess = nullptr;
    endProcess(process);
    delete process;
  }
  if (m_busyTimer != nullptr) {
    m_busyTimer->stop();
  }
}

// Takes the output, exit state and error text from the process, lets go of it, and then judges the
// run by these and by the files it left.
void ApplyMeasureNowDialog::displayResults() {
  QProcess* process = m_cliProcess;
  if (process == nullptr) {
    return;
  }
  m_cliProcess = nullptr;
  process->disconnect(this);
  const QString standardOutput = QString::fromUtf8(process->readAllStandardOutput());
  const QString standardError = QString::fromUtf8(process->readAllStandardError());
  const bool started = m_startError.isEmpty();
  const bool crashed = started && process->exitStatus() == QProcess::CrashExit;
  // The exit code has a meaning only after a normal end; a tool that crashed or never started gets
  // -1 instead.
  const int exitCode = started && !crashed ? process->exitCode() : -1;
  const QString processError = started ? process->errorString() : m_startError;
  // This runs inside the process's own signal.
  process->deleteLater();

  m_reloadPath = m_workDir / "run" / "in.vtm";
  const path outWorkflowPath = m_workDir / "out.vtw";

  m_mainPane->setCurrentIndex(m_outputPageIdx);
  m_busyTimer->stop();

  okButton()->setText(tr("Accept Changes"));
  okButton()->show();
  backButton()->show();
  backButton()->setEnabled(true);
  cancelButton()->setEnabled(true);

  const bool modelWritten = isFile(*m_reloadPath);
  const boost::optional<WorkflowJSON> outWorkflow = started ? WorkflowJSON::load(outWorkflowPath) : boost::none;
  if (m_qmxMeasure) {
    m_jobItemView->update(*m_qmxMeasure, outWorkflow);
  }
  m_jobItemView->setExpanded(true);
  const auto status = outWorkflow ? outWorkflow->completedStatus() : boost::none;
  const bool succeeded = status && *status == "Success";

  QStringList problems;
  // One cause is named, tested in the order not started, crashed, bad exit code. Exit code 1 with
  // the status "Fail" adds no line, because the measure's own messages tell of it; exit code 1
  // without a status does.
  if (!started) {
    problems << tr("The command-line tool could not be started: %1").arg(m_startError);
  } else if (crashed) {
    problems << tr("The command-line tool stopped unexpectedly.");
  } else if (exitCode != 0 && !(status && *status == "Fail")) {
    problems << tr("The command-line tool ended with exit code %1.").arg(exitCode);
  }
  // Missing files are worth a line only if the tool ran at all; otherwise the start error already
  // explains them.
  if (started) {
    if (!isFile(outWorkflowPath)) {
      problems << tr("The run left no output workflow (out.vtw).");
    } else if (!outWorkflow) {
      problems << tr("The run's output workflow (out.vtw) cannot be read.");
    }
    if (succeeded && !modelWritten) {
      problems << tr("The run left no changed model (run/in.vtm).");
    }
  }
  m_runProblemLabel->setText(problems.join(QStringLiteral("\n")));
  m_runProblemLabel->setVisible(!problems.isEmpty());

  // All the signs must agree: exit code 0 and "Success" without a run/in.vtm still leave the
  // button off, as there would be no file to load.
  okButton()->setEnabled(started && !crashed && exitCode == 0 && modelWritten && succeeded);

  try {
    QString text;
    if (!started || crashed) {
      text += QStringLiteral("<b>Process Error:</b>\n") + processError + QStringLiteral("\n");
    }
    text += QStringLiteral("<b>Standard Output:</b>\n") + standardOutput + QStringLiteral("\n");
    text += QStringLiteral("<b>Standard Error:</b>\n") + standardError + QStringLiteral("\n");
    text += QStringLiteral("<b>run.log:</b>\n") + readText(m_workDir / "run" / "run.log") + QStringLiteral("\n");
    // The text carries HTML tags, and in HTML a line feed is only a blank, so each becomes a break
    // tag.
    text.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
    m_advancedText = text;
  } catch (const std::exception&) {
    // The output page stands without it.
  }
}

void ApplyMeasureNowDialog::disableOkButton(bool disable) {
  okButton()->setEnabled(!disable);
}

// The generated files are copied before the reload is asked for, so a failed copy keeps the dialog
// open and the model as it was. A model without file paths skips the copy and is still reloaded.
void ApplyMeasureNowDialog::requestReload() {
  BOOST_ASSERT(m_reloadPath);
  if (!m_reloadPath) {
    return;
  }
  const std::vector<path> filePaths = m_modelWorkflow.absoluteFilePaths();
  if (!filePaths.empty() && !copyDirectory(m_workFilesDir, filePaths.front())) {
    DialogService::instance().plainTextBox(
      QMessageBox::Warning, this, tr("Apply Measure Now"),
      tr("The files the measure generated could not be copied into \"%1\".").arg(toQString(filePaths.front()))
        + QStringLiteral("\n") + tr("The model was not changed."));
    return;
  }
  // This only queues the load. The base class's OK handler then closes the dialog, and hiding it
  // puts the model's own workflow back before the load runs.
  emit reloadFile(toQString(*m_reloadPath), true, true);
  VTDialog::on_okButton(false);
}

void ApplyMeasureNowDialog::showAdvancedOutput() {
  if (m_advancedText.isEmpty()) {
    DialogService::instance().information(this, tr("Advanced Output"), tr("No advanced output."), QMessageBox::Ok);
    return;
  }
  m_advancedDialog->setText(m_advancedText);
  // Opens the output at the current size of this dialog.
  m_advancedDialog->setSizeHint(QSize(width(), height()));
  DialogService::instance().exec(*m_advancedDialog);
  m_advancedDialog->raise();
}

// Does not end a run: m_cliProcess still points to the tool, so pressing OK here would stop that
// run and start another.
void ApplyMeasureNowDialog::showInputPage() {
  m_mainPane->setCurrentIndex(m_inputPageIdx);
  m_busyTimer->stop();
  okButton()->show();
  backButton()->show();
}

// OK runs the measure on the input page and accepts the result on the output page. runMeasure
// hides the button, so no press is expected on the running page.
void ApplyMeasureNowDialog::on_okButton(bool /*checked*/) {
  const int page = m_mainPane->currentIndex();
  if (page == m_inputPageIdx) {
    runMeasure();
  } else if (page == m_runningPageIdx) {
    BOOST_ASSERT(false);
  } else if (page == m_outputPageIdx) {
    requestReload();
  }
}

// Leaves the chosen measure and its step item alone, so the same measure can be run again.
void ApplyMeasureNowDialog::on_backButton(bool /*checked*/) {
  if (m_mainPane->currentIndex() != m_outputPageIdx) {
    return;
  }
  okButton()->setEnabled(true);
  okButton()->setText(tr("Apply Measure"));
  backButton()->setEnabled(false);
  m_mainPane->setCurrentIndex(m_inputPageIdx);
}

void ApplyMeasureNowDialog::on_cancelButton(bool checked) {
  const int page = m_mainPane->currentIndex();
  if (page == m_runningPageIdx) {
    // The tool goes on; its end still shows the output page.
    showInputPage();
    return;
  }
  if (page == m_outputPageIdx) {
    // Turned back before closing, so that a dialog shown again starts on the input page.
    m_mainPane->setCurrentIndex(m_inputPageIdx);
  }
  VTDialog::on_cancelButton(checked);
}

// Qt calls this for the Escape key as well; while the tool runs, the way off the page is Cancel,
// which goes through on_cancelButton.
void ApplyMeasureNowDialog::reject() {
  if (m_mainPane->currentIndex() == m_runningPageIdx) {
    return;
  }
  VTDialog::reject();
}

// An ignored close event keeps the window open, which does for the title bar's button what
// reject() does for the key.
void ApplyMeasureNowDialog::closeEvent(QCloseEvent* event) {
  if (m_mainPane->currentIndex() == m_runningPageIdx) {
    event->ignore();
    return;
  }
  VTDialog::closeEvent(event);
}

void ApplyMeasureNowDialog::resizeEvent(QResizeEvent* event) {
  // The base ignores resizes; this dialog has a size grip.
  QDialog::resizeEvent(event);
}

// The first time, the constructor has already applied the swap and this does nothing; it counts
// when the dialog is shown again after hideEvent gave the workflow back.
void ApplyMeasureNowDialog::showEvent(QShowEvent* event) {
  if (m_workflowSwap) {
    m_workflowSwap->apply();
  }
  VTDialog::showEvent(event);
}

void ApplyMeasureNowDialog::hideEvent(QHideEvent* event) {
  // Closed by any button or key: the model has its own workflow again.
  if (!event->spontaneous()) {
    restoreModelWorkflow();
  }
  VTDialog::hideEvent(event);
}

}  // namespace vantora
