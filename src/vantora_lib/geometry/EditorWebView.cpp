/*
 * Runs the geometry tab: it picks a geometry source, makes the adapter for it, and turns button
 * clicks and document signals into exports, previews and merges. The constructor opens a source
 * file found in the document's temporary directory, otherwise newImportClicked starts one; both go
 * through createEditor. When the page has loaded, loadIntoPage has the adapter feed it and then
 * enables preview and merge. m_geometryChanged records geometry not yet merged into m_model. Waits
 * and message boxes handle events, so the view or its adapter can be destroyed under a running
 * method, which is why QPointers are tested afterwards.
 */
#include "EditorWebView.hpp"
#include "CurrentDocument.hpp"

#include "DebugWebView.hpp"
#include "DocumentBusy.hpp"
#include "FileEditors.hpp"
#include "PlandraftEditor.hpp"
#include "PreviewWebView.hpp"

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>
#include <model_editor/SettingEntry.hpp>
#include <shared_gui_components/widgets/ProgressBarWithError.hpp>
#include <shared_gui_components/widgets/VTWebEnginePage.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <roriruveru/model/translators/ModelMerger.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>

#include <boost/assert.hpp>
#include <boost/current_function.hpp>
#include <boost/filesystem/operations.hpp>

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <array>
#include <functional>

namespace vantora {

namespace {

  // Choosing Ignore in askToMerge writes false here, and while it reads false askToMerge returns
  // without a question and without merging.
  const SettingEntry kGeometryMergeWarn{"geometryMergeWarn", QMetaType::Bool, true};

  // The values serve as row numbers of sourceTable and as positions in the combo box: Idf is 2, so
  // row 2 and combo index 2 both mean resources/geometry.idf. A new source needs its value and its
  // row at the same place, and the constructor's search loop ends at Vtm.
  enum Source
  {
    Floorplan,
    GbXml,
    Idf,
    Vtm
  };

  using EditorMaker = std::function<BaseEditor*(const path& file, bool imported, bool isIP, const model::Model& model,
                                                QWebEngineView* view, QWidget* parent, const EditorTimeouts& timeouts)>;

  // One row per geometry source, in the order of the combo box; the first
  // existing file, in this order, picks the source when the view is built.
  struct SourceRow
  {
    const char* comboText;
    const char* relativePath;
    const char* buttonText;
    // Empty for a source drawn here rather than imported.
    const char* fileFilter;
    EditorMaker make;
  };

  // The texts are only marked for translation here, under the class's own context; tr() looks them
  // up when they are used, so the table can be built once and kept.
  const std::array<SourceRow, 4>& sourceTable() {
    static const std::array<SourceRow, 4> table = {{
      {"PlandraftJS", "resources/floorplan.json", QT_TRANSLATE_NOOP("vantora::EditorWebView", "New"), "",
       [](const path& file, bool, bool isIP, const model::Model& model, QWebEngineView* view, QWidget* parent,
          const EditorTimeouts& timeouts) -> BaseEditor* {
         return new PlandraftEditor(file, isIP, model, view, parent, timeouts);
       }},
      {"gbXML", "resources/gbXML.xml", QT_TRANSLATE_NOOP("vantora::EditorWebView", "Import"),
       QT_TRANSLATE_NOOP("vantora::EditorWebView", "gbXML (*.xml *.gbxml)"),
       [](const path& file, bool, bool isIP, const model::Model& model, QWebEngineView* view, QWidget* parent,
          const EditorTimeouts& timeouts) -> BaseEditor* {
         return new GbXmlEditor(file, isIP, model, view, parent, timeouts);
       }},
      // A new import is always converted again.
      {"IDF", "resources/geometry.idf", QT_TRANSLATE_NOOP("vantora::EditorWebView", "Import"),
       QT_TRANSLATE_NOOP("vantora::EditorWebView", "IDF (*.idf)"),
       [](const path& file, bool imported, bool isIP, const model::Model& model, QWebEngineView* view,
          QWidget* parent, const EditorTimeouts& timeouts) -> BaseEditor* {
         return new IdfEditor(file, imported, isIP, model, view, parent, timeouts);
       }},
      {"VTM", "resources/geometry.vtm", QT_TRANSLATE_NOOP("vantora::EditorWebView", "Import"),
       QT_TRANSLATE_NOOP("vantora::EditorWebView", "VTM (*.vtm)"),
       [](const path& file, bool, bool isIP, const model::Model& model, QWebEngineView* view, QWidget* parent,
          const EditorTimeouts& timeouts) -> BaseEditor* {
         return new VtmEditor(file, isIP, model, view, parent, timeouts);
       }},
    }};
    return table;
  }

  int sourceOf(const QString& comboText) {
    const auto& table = sourceTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (comboText == QLatin1String(table[i].comboText)) {
        return static_cast<int>(i);
      }
    }
    // Must be ruled out before the value reaches sourceTable().at() or sourcePath(), since at()
    // throws for an index outside the table.
    return -1;
  }

  // Disables a button for as long as it lives.
  class ButtonBusy
  {
   public:
    explicit ButtonBusy(QPushButton* button) : m_button(button) { m_button->setEnabled(false); }
    // The view may have been destroyed while this object waited on the stack, taking the button
    // with it; the QPointer is null then.
    ~ButtonBusy() {
      if (m_button) {
        m_button->setEnabled(true);
      }
    }
    ButtonBusy(const ButtonBusy&) = delete;
    ButtonBusy& operator=(const ButtonBusy&) = delete;

   private:
    QPointer<QPushButton> m_button;
  };

  // Holds the change poll of an adapter for as long as it lives.
  class PollPause
  {
   public:
    // The timer keeps running, but its timeout signal is not delivered. blockSignals returns the
    // earlier state, and the destructor puts that back, so a pause inside another pause does not
    // release the poll too soon.
    explicit PollPause(QTimer* poll) : m_poll(poll), m_wasBlocked(poll != nullptr && poll->blockSignals(true)) {}
    ~PollPause() {
      if (m_poll) {
        m_poll->blockSignals(m_wasBlocked);
      }
    }
    PollPause(const PollPause&) = delete;
    PollPause& operator=(const PollPause&) = delete;

   private:
    QPointer<QTimer> m_poll;
    bool m_wasBlocked;
  };

  // Only these three kinds of object count; a model with none of them may still start a new
  // source.
  bool hasGeometry(const model::Model& model) {
    return !model.objectsOfType<model::Surface>().empty() || !model.objectsOfType<model::SubSurface>().empty()
           || !model.objectsOfType<model::ShadingSurface>().empty();
  }

}  // namespace

const QStringList& EditorWebView::geometrySources() {
  static const QStringList sources = [] {
    QStringList texts;
    for (const SourceRow& row : sourceTable()) {
      texts << QString::fromLatin1(row.comboText);
    }
    return texts;
  }();
  return sources;
}

EditorWebView::EditorWebView(bool isIP, const model::Model& model, QWidget* parent, const EditorTimeouts& timeouts)
  : QWidget(parent), m_isIP(isIP), m_model(model), m_timeouts(timeouts) {
  m_geometrySourceComboBox = new QComboBox(this);
  m_newImportGeometry = new QPushButton(tr("New"), this);
  m_progressBar = new ProgressBarWithError(this);
  m_refreshBtn = new QPushButton(tr("Refresh"), this);
  m_previewBtn = new QPushButton(tr("Preview VTM"), this);
  m_mergeBtn = new QPushButton(tr("Merge with Current VTM"), this);
  m_debugBtn = new QPushButton(tr("Debug"), this);

  const std::shared_ptr<VTDocument> document = currentDocumentOfApp();
  m_document = document;
  m_debugPort = qEnvironmentVariable("QTWEBENGINE_REMOTE_DEBUGGING");

  auto* mainLayout = new QVBoxLayout(this);
  if (document) {
    // The signals are connected only when there is a document; without one the tab still builds,
    // but sourcePath yields empty paths and no source can be opened or imported.
    connect(document.get(), &VTDocument::toggleUnitsClicked, this, &EditorWebView::onUnitSystemChange);
  }
  connect(m_geometrySourceComboBox, &QComboBox::currentTextChanged, this, &EditorWebView::geometrySourceChanged);
  connect(m_newImportGeometry, &QPushButton::clicked, this, &EditorWebView::newImportClicked);
  connect(m_refreshBtn, &QPushButton::clicked, this, &EditorWebView::refreshClicked);
  connect(m_previewBtn, &QPushButton::clicked, this, &EditorWebView::previewClicked);
  connect(m_mergeBtn, &QPushButton::clicked, this, &EditorWebView::mergeClicked);
  connect(m_debugBtn, &QPushButton::clicked, this, &EditorWebView::debugClicked);

  auto* toolbar = new QHBoxLayout();
  toolbar->addWidget(new QLabel(tr("Geometry Type"), this));
  // The text-changed signal is connected already, so filling the box and each later change of
  // index pass through geometrySourceChanged, which keeps the New or Import label in step. The
  // button therefore has to exist before this point.
  m_geometrySourceComboBox->addItems(geometrySources());
  m_geometrySourceComboBox->setCurrentIndex(0);
  toolbar->addWidget(m_geometrySourceComboBox);
  toolbar->addWidget(m_newImportGeometry);
  toolbar->addStretch();
  m_progressBar->setRange(0, 100);
  m_progressBar->setValue(0);
  toolbar->addWidget(m_progressBar, 0, Qt::AlignVCenter);
  // All four start disabled: onLoadFinished turns on refresh and debug once a page has loaded for
  // an adapter, while loadIntoPage turns on preview and merge after the data is in.
  for (QPushButton* button : {m_refreshBtn, m_previewBtn, m_mergeBtn, m_debugBtn}) {
    button->setEnabled(false);
    toolbar->addWidget(button, 0, Qt::AlignVCenter);
  }
  m_refreshBtn->setVisible(false);
  m_debugBtn->setVisible(false);
  mainLayout->addLayout(toolbar);

  m_view = new QWebEngineView(this);
  m_view->setObjectName(QStringLiteral("GeometryEditorWebView"));
  m_page = new VTWebEnginePage(m_view);
  m_view->setPage(m_page);
  // Connected before any page is loaded, because createEditor and the start page below both depend
  // on these signals to carry on.
  connect(m_page, &QWebEnginePage::loadFinished, this, &EditorWebView::onLoadFinished);
  connect(m_page, &QWebEnginePage::loadProgress, this, &EditorWebView::onLoadProgress);
  connect(m_page, &QWebEnginePage::loadStarted, this, &EditorWebView::onLoadStarted);
  connect(m_page, &QWebEnginePage::renderProcessTerminated, this, &EditorWebView::onRenderProcessTerminated);
  m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  m_view->setContextMenuPolicy(Qt::NoContextMenu);
  mainLayout->addWidget(m_view, 1);

  if (document) {
    connect(document.get(), &VTDocument::modelSaving, this, &EditorWebView::saveClickedBlocking);
    connect(document.get(), &VTDocument::aboutToClose, this, &EditorWebView::onDocumentClosing);
  }

  // The first file found wins. With geometry.idf and geometry.vtm both present, the loop stops at
  // 2: the box shows IDF and is locked, the import button stays enabled, and the adapter is told
  // that the file is not a new import.
  for (int source = Floorplan; source <= Vtm; ++source) {
    boost::system::error_code error;
    const path file = sourcePath(source);
    if (!file.empty() && boost::filesystem::exists(file, error)) {
      m_geometrySourceComboBox->setCurrentIndex(source);
      m_geometrySourceComboBox->setEnabled(false);
      // A floor plan, once begun, is not started anew; an import may be replaced.
      m_newImportGeometry->setEnabled(source != Floorplan);
      createEditor(source, false);
      return;
    }
  }
  // A model that has geometry already cannot start a new source here.
  if (hasGeometry(m_model)) {
    m_newImportGeometry->setEnabled(false);
  }
  // No adapter exists for the start page, so onLoadFinished just clears the error mark for it and
  // loads no data.
  m_view->load(BaseEditor::libraryPageUrl(QStringLiteral("geometry_editor_start.html")));
}

EditorWebView::~EditorWebView() {
  // Set before anything else, because the waits and the question below handle events, and the load
  // handlers must then leave the half-closed view alone.
  m_closing = true;
  // Closing with its document: the document asked about unmerged changes in
  // its close path, its own "Save Changes?" decides, and its save writes the
  // floor plan.
  if (documentIsCurrent()) {
    // Each step below can handle events, so the adapter is tested again before the next one. The
    // poll is blocked without being restored, since the adapter is deleted at the end.
    const QPointer<BaseEditor> editor(m_baseEditor);
    if (editorReady()) {
      m_baseEditor->checkUpdateTimer()->blockSignals(true);
    }
    checkForLastEdits();
    if (m_geometryChanged) {
      askToMerge();
    }
    if (editor && editorReady()) {
      m_baseEditor->doExport();
    }
    if (editor && editorReady()) {
      m_baseEditor->saveExport();
    }
  }
  // The adapter goes first because it works on m_view, then the page, then the view that holds it.
  delete m_baseEditor;
  m_baseEditor = nullptr;
  delete m_page;
  m_page = nullptr;
  delete m_view;
  m_view = nullptr;
}

// Compares the application's current document with the one this view was made for; an expired
// document, or another one opened since, gives false, and the destructor then neither asks nor
// exports.
bool EditorWebView::documentIsCurrent() const {
  const std::shared_ptr<VTDocument> document = m_document.lock();
  VTAppBase* app = VTAppBase::instance();
  return document && app != nullptr && app->currentDocument() == document;
}

void EditorWebView::checkForLastEdits() {
  if (editorReady()) {
    // An edit noticed by this check is reported through the adapter's changed signal, and
    // onChanged then sets m_geometryChanged, so callers read that flag after this call.
    m_baseEditor->checkForUpdate();
  }
}

void EditorWebView::onDocumentClosing() {
  if (m_closing) {
    return;
  }
  // The final check is made by hand below, so the regular poll is held back until the question has
  // been answered.
  const PollPause pause(m_baseEditor != nullptr ? m_baseEditor->checkUpdateTimer() : nullptr);
  const QPointer<EditorWebView> alive(this);
  checkForLastEdits();
  if (alive && m_geometryChanged) {
    askToMerge();
  }
}

void EditorWebView::askToMerge() {
  QSettings settings;
  if (!kGeometryMergeWarn.read(settings).toBool()) {
    return;
  }
  QMessageBox box(QMessageBox::Question, tr("Unmerged Changes"),
                  tr("Your geometry may include unmerged changes.  Merge with Current VTM now?  Choose Ignore to "
                     "skip this message in the future."),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Ignore, this);
  box.setDefaultButton(QMessageBox::No);
  // Closing the box with Escape counts as No: nothing is merged, and m_geometryChanged stays set.
  box.setEscapeButton(QMessageBox::No);
  const QPointer<EditorWebView> alive(this);
  DialogService::instance().exec(box);
  // The box ran an event loop: the view, and its adapter, may be gone.
  if (!alive) {
    return;
  }
  const QMessageBox::StandardButton answer = box.standardButton(box.clickedButton());
  if (answer == QMessageBox::Yes) {
    if (!editorReady()) {
      m_geometryChanged = false;
      return;
    }
    // A merge stopped because the page kept its plan leaves the edits unmerged.
    const bool merged = exportFromPage(Operation::Merge) && mergeExport();
    // mergeExport returns true even when its message box outlived the view, so a true result alone
    // does not allow access to the members; alive has to be tested first.
    if (alive && merged) {
      m_geometryChanged = false;
    }
  } else if (answer == QMessageBox::Ignore) {
    kGeometryMergeWarn.write(settings, false);
  }
}

// Gives the place of a source's file below the document's temporary directory, for example
// resources/gbXML.xml there for source 1. The path is empty when the document is gone or has no
// such directory, and callers that open or import test for that.
path EditorWebView::sourcePath(int source) const {
  const std::shared_ptr<VTDocument> document = m_document.lock();
  if (!document || document->modelTempDir().isEmpty()) {
    return {};
  }
  return toPath(document->modelTempDir()) / toPath(QString::fromLatin1(sourceTable().at(source).relativePath));
}

path EditorWebView::floorplanPath() const {
  return sourcePath(Floorplan);
}

path EditorWebView::gbXMLPath() const {
  return sourcePath(GbXml);
}

path EditorWebView::idfPath() const {
  return sourcePath(Idf);
}

path EditorWebView::vtmPath() const {
  return sourcePath(Vtm);
}

// Overwrites m_baseEditor without deleting what it held, so a caller replacing an adapter deletes
// the old one first. The unit system is handed over here once, which is why onUnitSystemChange
// refuses a change while an adapter exists. Of the table's rows, only the IDF one passes
// `imported` on.
void EditorWebView::createEditor(int source, bool imported) {
  m_baseEditor = sourceTable().at(source).make(sourcePath(source), imported, m_isIP, m_model, m_view, this, m_timeouts);
  connect(m_baseEditor, &BaseEditor::changed, this, &EditorWebView::onChanged);
  // Nothing to preview or merge until its page has its data.
  m_previewBtn->setEnabled(false);
  m_mergeBtn->setEnabled(false);
}

void EditorWebView::loadIntoPage(const QPointer<BaseEditor>& editor) {
  // Between the load signal and this call, or during loadEditor, a new import may have replaced
  // the adapter; an answer meant for the old one must not switch the buttons for the new one.
  const auto current = [this, &editor] { return !m_closing && editor && editor == m_baseEditor; };
  if (!current()) {
    return;
  }
  const QPointer<EditorWebView> alive(this);
  editor->loadEditor();
  // The order matters: current() reads members of this view, so it may run only after alive has
  // shown that the view still exists.
  if (!alive || !current()) {
    return;
  }
  const bool loaded = editor->editorLoaded();
  m_previewBtn->setEnabled(loaded);
  m_mergeBtn->setEnabled(loaded);
  // An adapter that shows a message in place of its page has nothing to load, so it ends here with
  // both buttons off and no offer to reload.
  if (loaded || !editor->showsPage()) {
    return;
  }
  m_progressBar->setError(true);
  offerReload();
}

void EditorWebView::offerReload() {
  QMessageBox box(QMessageBox::Warning, tr("Geometry Editor"),
                  tr("The editor page did not answer in time, so it has not loaded."), QMessageBox::NoButton, this);
  box.setInformativeText(tr("\"Preview VTM\" and \"Merge with Current VTM\" stay off until the page has loaded. "
                            "Reload the page now?"));
  QPushButton* reload = box.addButton(tr("Reload"), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(reload);
  const QPointer<EditorWebView> alive(this);
  DialogService::instance().exec(box);
  // A reload ends in onLoadFinished again and so in another loadIntoPage, which may bring this box
  // back; Cancel leaves the page as it is, with preview and merge off.
  if (alive && !m_closing && box.clickedButton() == reload) {
    refreshClicked();
  }
}

void EditorWebView::onUnitSystemChange(bool isIP) {
  if (m_baseEditor != nullptr) {
    DialogService::instance().warning(
      this, tr("Units Change"),
      tr("Changing unit system for existing floorplan is not currently supported.  Reload tab to change units."),
      QMessageBox::Ok);
    return;
  }
  // Without an adapter the new unit system is just remembered, and the next createEditor passes it
  // on.
  m_isIP = isIP;
}

void EditorWebView::geometrySourceChanged(const QString& text) {
  const int source = sourceOf(text);
  if (source >= 0) {
    m_newImportGeometry->setText(tr(sourceTable().at(source).buttonText));
  }
}

// Starts a source on request. A floor plan needs no file, so its adapter is made at once and the
// button is locked; for the other sources the user picks a file, which is copied to the source's
// fixed path before the adapter is made for it.
void EditorWebView::newImportClicked() {
  const int source = sourceOf(m_geometrySourceComboBox->currentText());
  const path destination = source >= 0 ? sourcePath(source) : path();
  if (destination.empty()) {
    return;
  }
  if (source == Floorplan) {
    delete m_baseEditor;
    m_baseEditor = nullptr;
    m_geometrySourceComboBox->setEnabled(false);
    m_newImportGeometry->setEnabled(false);
  } else {
    const std::shared_ptr<VTDocument> document = m_document.lock();
    const QString chosen = DialogService::instance().getOpenFileName(
      this, tr("Open File"), document ? document->savePath() : QString(), tr(sourceTable().at(source).fileFilter));
    // Cancelled: the source shown so far stays.
    if (chosen.isEmpty()) {
      return;
    }
    // Deleted only after a file has been chosen, so that cancelling keeps the present source, and
    // before the file at that path is replaced.
    delete m_baseEditor;
    m_baseEditor = nullptr;
    const QString target = toQString(destination);
    // QFile::copy does not overwrite an existing file, so an earlier import has to be removed
    // first.
    if (QFile::exists(target)) {
      QFile::remove(target);
    }
    boost::system::error_code error;
    boost::filesystem::create_directories(destination.parent_path(), error);
    QFile::copy(chosen, target);
    m_geometrySourceComboBox->setEnabled(false);
    m_newImportGeometry->setEnabled(true);
  }
  createEditor(source, true);
  // New geometry counts as unmerged from the start, even before any edit, so closing the document
  // asks about it.
  m_geometryChanged = true;
  if (const std::shared_ptr<VTDocument> document = m_document.lock()) {
    document->markAsModified();
  }
}

void EditorWebView::refreshClicked() {
  m_view->triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
}

void EditorWebView::saveClickedBlocking(const vantora::path& /*savePath*/) {
  if (!editorReady()) {
    return;
  }
  const QPointer<BaseEditor> editor(m_baseEditor);
  // The result is not tested: when the page gives no answer, the geometry read last stays and is
  // what saveExport writes. The wait handles events, hence the test of the adapter before writing.
  m_baseEditor->doExport();
  if (editor) {
    m_baseEditor->saveExport();
  }
}

void EditorWebView::previewClicked() {
  if (!editorReady()) {
    return;
  }
  // These two guards look at their button and document through QPointers, so they can be unwound
  // even when the view was destroyed during the export.
  const ButtonBusy button(m_previewBtn);
  const DocumentBusy busy(m_document);
  if (exportFromPage(Operation::Preview)) {
    previewExport();
  }
}

void EditorWebView::mergeClicked() {
  if (!editorReady()) {
    return;
  }
  const ButtonBusy button(m_mergeBtn);
  // mergeExport takes the document a second time, which brings the count to 2; the document is
  // enabled again only when this outer holder goes.
  const DocumentBusy busy(m_document);
  const QPointer<EditorWebView> alive(this);
  // Stopped, the edits stay unmerged.
  if (!exportFromPage(Operation::Merge)) {
    return;
  }
  const bool merged = mergeExport();
  if (alive && merged) {
    m_geometryChanged = false;
  }
}

void EditorWebView::debugClicked() {
  const std::shared_ptr<VTDocument> document = m_document.lock();
  DebugWebView dialog(m_debugPort, document ? static_cast<QWidget*>(document->mainWindow()) : this);
  DialogService::instance().exec(dialog);
}

bool EditorWebView::exportFromPage(Operation operation) {
  // The export waits for the page, and this view may be gone when it returns.
  const QPointer<EditorWebView> alive(this);
  const bool exported = m_baseEditor->doExport();
  // False here comes without a warning, because there is no view left to show it over. A caller
  // that gets false therefore cannot assume that its members still exist.
  if (!alive) {
    return false;
  }
  if (!exported) {
    const bool merge = operation == Operation::Merge;
    DialogService::instance().warning(
      this, merge ? tr("Merge with Current VTM") : tr("Preview VTM"),
      merge ? tr("The floor plan editor did not give back its floor plan (it may still be busy), so nothing was "
                 "merged. Your drawing stays in the editor; try again in a moment.")
            : tr("The floor plan editor did not give back its floor plan (it may still be busy), so there is "
                 "nothing new to preview. Your drawing stays in the editor; try again in a moment."),
      QMessageBox::Ok);
  }
  return exported;
}

// Translates only after a successful export, so exportModel() and its handle map are not rebuilt
// from a plan older than the page's.
bool EditorWebView::exportAndTranslate(Operation operation) {
  if (!exportFromPage(operation)) {
    return false;
  }
  m_baseEditor->translateExport();
  return true;
}

void EditorWebView::previewExport() {
  if (!editorReady()) {
    return;
  }
  const ButtonBusy button(m_previewBtn);
  const DocumentBusy busy(m_document);
  if (!exportAndTranslate(Operation::Preview)) {
    return;
  }
  // A copy that keeps the handles, so that the map pairs its objects too.
  model::Model preview = m_model.clone(true);
  model::ModelMerger merger;
  // Merges into the copy, so a preview leaves m_model as it was.
  merger.mergeModels(preview, m_baseEditor->exportModel(), m_baseEditor->exportModelHandleMapping());
  const QPointer<EditorWebView> alive(this);
  showMessages(this, tr("Merging Models"), messagesText(merger.errors(), merger.warnings()));
  if (!alive) {
    return;
  }
  // Reached only after a successful export, so the file receives the plan that the preview shows.
  m_baseEditor->saveExport();

  // No polls while the preview runs its own event loop.
  const PollPause pause(m_baseEditor->checkUpdateTimer());
  QDialog dialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  dialog.setWindowTitle(tr("Geometry Preview"));
  auto* layout = new QVBoxLayout(&dialog);
  // Made without a parent; adding it to the layout hands it to the dialog, which deletes it on
  // leaving this method.
  layout->addWidget(new PreviewWebView(m_isIP, preview, nullptr));
  DialogService::instance().exec(dialog);
}

// Returns true once the translated geometry has been merged into m_model, even if the view is
// destroyed afterwards, and false when nothing was merged. Callers clear m_geometryChanged on
// true, after checking that the view still exists.
bool EditorWebView::mergeExport() {
  if (!editorReady()) {
    return false;
  }
  const ButtonBusy button(m_mergeBtn);
  const DocumentBusy busy(m_document);
  // Never an older plan than the page shows: merged, it would be reopened over the page.
  if (!exportAndTranslate(Operation::Merge)) {
    return false;
  }
  const QPointer<EditorWebView> alive(this);
  model::ModelMerger merger;
  merger.mergeModels(m_model, m_baseEditor->exportModel(), m_baseEditor->exportModelHandleMapping());
  const QString messages = messagesText(merger.errors(), merger.warnings());
  if (!messages.isEmpty()) {
    showMessages(this, tr("Merging Models"), messages);
  } else {
    DialogService::instance().information(this, tr("Merging Models"), tr("Models Merged"), QMessageBox::Ok);
  }
  // The box ran an event loop: the view, and its adapter, may be gone; the
  // merge is in the model all the same.
  if (!alive) {
    return true;
  }
  // Comes after the merge and before the export below, so that what is read back from the page
  // already reflects the merged model.
  m_baseEditor->updateModel(m_model);
  if (!alive) {
    return true;
  }
  // The plan as the page shows it after the merge; kept unwritten when the page did not give it.
  if (m_baseEditor->doExport() && alive) {
    m_baseEditor->saveExport();
  }
  return true;
}

// Marks the geometry as unmerged and the document as modified, so that both the merge question and
// the document's own save question can follow.
void EditorWebView::onChanged() {
  m_geometryChanged = true;
  if (const std::shared_ptr<VTDocument> document = m_document.lock()) {
    document->markAsModified();
  }
}

void EditorWebView::onLoadFinished(bool ok) {
  if (m_closing) {
    return;
  }
  if (!ok) {
    m_progressBar->setError(true);
    return;
  }
  // The queued call carries a QPointer to the present adapter: if that one is deleted or replaced
  // before the call runs, loadIntoPage does nothing. With this view as its context, the timer also
  // drops the call when the view is destroyed.
  if (m_baseEditor != nullptr) {
    // From the event loop, never inside the load signal.
    QTimer::singleShot(0, this, [this, editor = QPointer<BaseEditor>(m_baseEditor)] { loadIntoPage(editor); });
    m_refreshBtn->setEnabled(true);
    m_debugBtn->setEnabled(true);
  }
  m_progressBar->setError(false);
}

void EditorWebView::onLoadProgress(int progress) {
  if (m_closing) {
    return;
  }
  m_progressBar->setError(false);
  m_progressBar->setValue(progress);
}

void EditorWebView::onLoadStarted() {
  if (m_closing) {
    return;
  }
  // Clears the mark of an earlier failure, so that a reload starts with a clean bar.
  m_progressBar->setError(false);
  m_progressBar->setVisible(true);
}

void EditorWebView::onRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus /*terminationStatus*/,
                                              int /*exitCode*/) {
  if (m_closing) {
    return;
  }
  // Only marks the failure; the adapter and the source stay in place.
  m_progressBar->setError(true);
}

}  // namespace vantora
