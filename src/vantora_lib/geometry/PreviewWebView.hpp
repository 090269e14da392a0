#ifndef VANTORA_LIB_GEOMETRY_PREVIEWWEBVIEW_HPP
#define VANTORA_LIB_GEOMETRY_PREVIEWWEBVIEW_HPP

// The 3-D preview of a model: a web view showing the preview page shipped in
// the resources, a progress bar and a Refresh button. Once the page has
// loaded, the model is translated into the page's three.js scene (once per
// view; a reload reuses it) and handed to the page, while the document is
// disabled until the page answers. It draws whatever model it is given, not
// only the document's.

#include <roriruveru/model/Model.hpp>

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

  // The script that hands `sceneJson` to the page. The scene travels as a
  // string literal that the page parses as JSON, so that no name or text in
  // the model can run as script.
  static QString handOverScript(const QString& sceneJson);

  void setCallbackTimeout(std::chrono::milliseconds timeout);

  bool isIP() const { return m_isIP; }
  // Empty until the first translation.
  const QString& sceneJson() const { return m_sceneJson; }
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

 private:
  // False when the view went away while the translation pumped events.
  bool translate();
  void handOver();
  void answered(unsigned handOver, const QVariant& result);
  // Bar at 100 in red; the document back to the modeller if this view took it.
  void fail();
  void disableDocument();
  void enableDocument();

  bool m_isIP;
  model::Model m_model;
  // Weak: the document owns the window this view lives in.
  std::weak_ptr<VTDocument> m_document;
  ProgressBarWithError* m_progressBar = nullptr;
  QPushButton* m_refreshButton = nullptr;
  QWebEngineView* m_webView = nullptr;
  QString m_sceneJson;
  int m_translationCount = 0;
  bool m_translating = false;
  // A load that finished while the translation ran, and whether it succeeded.
  std::optional<bool> m_loadDuringTranslation;
  bool m_documentDisabled = false;
  // The hand-over the page has not answered yet (0 for none); an answer to an
  // older one is late and changes nothing.
  unsigned m_pendingHandOver = 0;
  unsigned m_lastHandOver = 0;
  bool m_closing = false;
  QTimer m_callbackTimer;
};

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_PREVIEWWEBVIEW_HPP
