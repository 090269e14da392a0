#ifndef VANTORA_LIB_GEOMETRY_EDITORWEBVIEW_HPP
#define VANTORA_LIB_GEOMETRY_EDITORWEBVIEW_HPP

// The geometry editor: a toolbar (geometry source, "New"/"Import", the page's
// progress, "Preview VTM", "Merge with Current VTM") above one web view that
// shows the chosen source's page through its adapter. The source's file in
// the document's temporary folder records the choice, so the model keeps it;
// the open model changes only through "Merge with Current VTM".

#include "BaseEditor.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Path.hpp>

#include <QPointer>
#include <QString>
#include <QWebEnginePage>
#include <QWidget>

#include <memory>

class QComboBox;
class QPushButton;
class QWebEngineView;

namespace vantora {

class ProgressBarWithError;
class VTDocument;
class VTWebEnginePage;

class EditorWebView : public QWidget
{
  Q_OBJECT

 public:
  // `timeouts` bound every adapter this view makes.
  EditorWebView(bool isIP, const model::Model& model, QWidget* parent = nullptr,
                const EditorTimeouts& timeouts = EditorTimeouts());
  // Asks about unmerged changes and writes the floor plan, unless the
  // document is closing (no longer the application's current one): it asked
  // in its close path already, and its own save question decides then.
  ~EditorWebView() override;

  // The four sources, in the order of the combo box and of the start-up choice.
  static const QStringList& geometrySources();

  // Null until a source is chosen; owned by this view.
  BaseEditor* baseEditor() const { return m_baseEditor; }
  bool isIP() const { return m_isIP; }
  bool geometryChanged() const { return m_geometryChanged; }
  void setTimeouts(const EditorTimeouts& timeouts) { m_timeouts = timeouts; }

  QComboBox* geometrySourceComboBox() const { return m_geometrySourceComboBox; }
  QPushButton* newImportButton() const { return m_newImportGeometry; }
  ProgressBarWithError* progressBar() const { return m_progressBar; }
  QPushButton* refreshButton() const { return m_refreshBtn; }
  QPushButton* previewButton() const { return m_previewBtn; }
  QPushButton* mergeButton() const { return m_mergeBtn; }
  QPushButton* debugButton() const { return m_debugBtn; }
  QWebEngineView* webView() const { return m_view; }

  path floorplanPath() const;
  path gbXMLPath() const;
  path idfPath() const;
  path vtmPath() const;

 public slots:
  void onUnitSystemChange(bool isIP);
  void geometrySourceChanged(const QString& text);
  void newImportClicked();
  void refreshClicked();
  void saveClickedBlocking(const vantora::path& savePath);
  void previewClicked();
  void mergeClicked();
  void debugClicked();
  void previewExport();
  // True when the export model was merged into the open model.
  bool mergeExport();
  void onChanged();
  // The document is about to close: edits not merged yet are asked about
  // now, before its save question, while they can still reach the model.
  void onDocumentClosing();
  void onLoadFinished(bool ok);
  void onLoadProgress(int progress);
  void onLoadStarted();
  void onRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus terminationStatus, int exitCode);

 private:
  // The source's file under the temporary folder, by its row of the table.
  path sourcePath(int source) const;
  // Makes the adapter of `source` on its file; `imported`: the file was just chosen.
  void createEditor(int source, bool imported);
  // Hands the loaded page its data through `editor`, when it is still the
  // current adapter. Until that has worked the page cannot be previewed or
  // merged; a page that did not answer is reported, with a reload offered.
  void loadIntoPage(const QPointer<BaseEditor>& editor);
  void offerReload();
  bool editorReady() const { return m_baseEditor != nullptr && m_baseEditor->editorLoaded(); }
  enum class Operation
  {
    Preview,
    Merge
  };
  // The page's geometry read back for `operation`; false when this view went
  // away meanwhile, or when the page did not give it, which the user is told:
  // going on would act on an older plan than the page shows.
  bool exportFromPage(Operation operation);
  // The same, then translated into the export model.
  bool exportAndTranslate(Operation operation);
  bool documentIsCurrent() const;
  // A last look for edits the change poll has not seen yet.
  void checkForLastEdits();
  // "Unmerged Changes", when the setting asks for it.
  void askToMerge();

  BaseEditor* m_baseEditor = nullptr;
  bool m_isIP;
  bool m_geometryChanged = false;
  model::Model m_model;
  QString m_debugPort;
  QComboBox* m_geometrySourceComboBox = nullptr;
  QPushButton* m_newImportGeometry = nullptr;
  ProgressBarWithError* m_progressBar = nullptr;
  QPushButton* m_refreshBtn = nullptr;
  QPushButton* m_previewBtn = nullptr;
  QPushButton* m_mergeBtn = nullptr;
  QPushButton* m_debugBtn = nullptr;
  QWebEngineView* m_view = nullptr;
  VTWebEnginePage* m_page = nullptr;
  // Weak: the document owns the window this view lives in.
  std::weak_ptr<VTDocument> m_document;
  EditorTimeouts m_timeouts;
  bool m_closing = false;
};

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_EDITORWEBVIEW_HPP
