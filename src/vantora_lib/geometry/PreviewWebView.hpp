#ifndef VANTORA_LIB_GEOMETRY_PREVIEWWEBVIEW_HPP
#define VANTORA_LIB_GEOMETRY_PREVIEWWEBVIEW_HPP

// The 3-D preview of a model: a web view showing the preview page shipped in
// the resources, a progress bar and a Refresh button. Once the page has
// loaded, the model is translated into the page's three.js scene (once per
// view; a reload reuses it) and handed to the page, while the document is
// disabled until the page answers. It draws whatever model it is given, not
// only the document's.

#include <roriruveru/model/core/Model.hpp>

#include <QByteArray>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class QPushButton;
class QWebEngineView;

namespace vantora {

class ProgressBarWithError;
class SceneSchemeHandler;
class VTDocument;

class PreviewWebView : public QWidget
{
  Q_OBJECT

 public:
  PreviewWebView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~PreviewWebView() override;

  // The page every preview shows.
  static const char* const pageUrl;
  // How long the page may take to build its scene before the document is
  // given back to the modeller.
  static constexpr std::chrono::milliseconds defaultCallbackTimeout{120000};

  // The hand-over of the scene offered under `sceneId` (see
  // SceneSchemeHandler) takes two scripts. The first has the page read the
  // scene as data, so that no name or text in the model can run as script,
  // and give notice when it holds it (SceneSchemeHandler::sceneTaken). The
  // second gives it to init, then calls animate and initDatGui; its answer
  // ends the hand-over. A packed scene (see packScene) reaches init as its
  // bytes, any other as the JSON it holds, one that could not be read as null.
  static QString readScript(const QString& sceneId);
  static QString handOverScript(const QString& sceneId);

  void setCallbackTimeout(std::chrono::milliseconds timeout);

  bool isIP() const { return m_isIP; }
  // The translated scene as the page takes it (see packScene); empty until
  // the first translation.
  const QByteArray& packedScene() const { return m_packedScene; }
  // The id the scene is offered under until the page reads it; empty when
  // none is.
  const QString& offeredSceneId() const { return m_sceneId; }
  // How many times this view translated its model.
  int translationCount() const { return m_translationCount; }
  // Whether the page is building its scene with the document disabled.
  bool isWaitingForPage() const { return m_pendingHandOver != 0; }

  ProgressBarWithError* progressBar() const { return m_progressBar; }
  QPushButton* refreshButton() const { return m_refreshButton; }
  QWebEngineView* webView() const { return m_webView; }

 public slots:
  void onUnitSystemChange(bool isIP);
  void refreshClicked();
  void onLoadFinished(bool ok);
  void onTranslateProgress(double percentage);
  void onJavaScriptFinished(const QVariant& result);
  void onRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus terminationStatus, int exitCode);

 private slots:
  void onCallbackTimeout();
  void onSceneTaken(const QString& sceneId);

 private:
  // False when the view went away while the translation pumped events.
  bool translate();
  void handOver();
  void answered(unsigned handOver, const QVariant& result);
  // Bar at 100 in red; the document back to the modeller if this view took it.
  void fail();
  void disableDocument();
  void enableDocument();
  void withdrawScene();

  bool m_isIP;
  model::Model m_model;
  // Weak: the document owns the window this view lives in.
  std::weak_ptr<VTDocument> m_document;
  ProgressBarWithError* m_progressBar = nullptr;
  QPushButton* m_refreshButton = nullptr;
  QWebEngineView* m_webView = nullptr;
  // Shared with the scheme handler while offered.
  QByteArray m_packedScene;
  QString m_sceneId;
  QPointer<SceneSchemeHandler> m_sceneHandler;
  int m_translationCount = 0;
  bool m_translating = false;
  // A load that finished while the translation ran, and whether it succeeded.
  std::optional<bool> m_loadDuringTranslation;
  bool m_documentDisabled = false;
  // The hand-over the page has not answered yet (0 for none); an answer to an
  // older one is late and changes nothing.
  unsigned m_pendingHandOver = 0;
  unsigned m_lastHandOver = 0;
  // The last hand-over whose scene the page holds and was given to init.
  unsigned m_handedOn = 0;
  bool m_closing = false;
  QTimer m_callbackTimer;
};

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_PREVIEWWEBVIEW_HPP
