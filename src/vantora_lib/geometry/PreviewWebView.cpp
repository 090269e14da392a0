/*
 * Shows the model as a 3-D scene in a web page and steers the hand-over between the two. When the
 * page has loaded, the model is translated and packed, unless a packed scene is kept from before,
 * and the bytes are offered under an id. One script makes the page fetch them; the page's notice
 * then triggers a second script that draws the scene, and the answer to that ends the hand-over.
 * The document is disabled meanwhile, and success, failure and destruction each enable it again.
 * Hand-overs are numbered, so that late notices and answers can be told from current ones.
 */
#include "PreviewWebView.hpp"
#include "CurrentDocument.hpp"

#include "PackedScene.hpp"
#include "SceneSchemeHandler.hpp"

#include <shared_gui_components/widgets/ProgressBarWithError.hpp>
#include <shared_gui_components/widgets/VTWebEnginePage.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <roriruveru/model/translators/ThreeJSForwardTranslator.hpp>
#include <roriruveru/core/Logger.hpp>

#include <boost/assert.hpp>
#include <boost/current_function.hpp>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <cmath>
#include <string>

namespace vantora {

namespace {

  constexpr const char* kChannel = "vantora::PreviewWebView";

  // Ids are hex digits; anything else never reaches a script.
  QString checkedId(const QString& sceneId) {
    static const QRegularExpression hexDigits(QStringLiteral("^[0-9a-f]{1,64}$"));
    // Capital letters fail as well: "a1b2" passes, while "A1B2" comes back as an empty string.
    return hexDigits.match(sceneId).hasMatch() ? sceneId : QString();
  }

}  // namespace

const char* const PreviewWebView::pageUrl = "qrc:///library/geometry_preview.html";

// The script returns at once, before anything is read, so its return value says nothing about the
// scene. The outcome comes as a request to the notice address, sent after the scene is stored
// under its id. A failed read gives notice too, with null, so the hand-over goes on without
// waiting for the timer.
QString PreviewWebView::readScript(const QString& sceneId) {
  const QString id = checkedId(sceneId);
  // The page reads without waiting, so the bytes arrive whole and fast; a
  // synchronous read could only take them as text, and the web engine's fetch
  // does not reach the scheme. A packed scene is kept as its bytes, any other
  // as the JSON it holds, one that cannot be read as null; then the page
  // gives notice.
  return QStringLiteral(
           "(function () {\n"
           "  const scenes = window.vantoraScenes || (window.vantoraScenes = {});\n"
           "  const notice = function (scene) {\n"
           "    scenes['%4'] = scene;\n"
           "    const request = new XMLHttpRequest();\n"
           "    request.open('GET', '%2');\n"
           "    request.send();\n"
           "  };\n"
           "  const failed = function (why) {\n"
           "    console.error('The scene could not be read: ' + why);\n"
           "    notice(null);\n"
           "  };\n"
           "  const request = new XMLHttpRequest();\n"
           "  request.open('GET', '%1');\n"
           "  request.responseType = 'arraybuffer';\n"
           "  request.onload = function () {\n"
           "    if (request.status !== 200 || !request.response) return failed('status ' + request.status);\n"
           "    try {\n"
           "      const bytes = new Uint8Array(request.response);\n"
           "      const magic = String.fromCharCode.apply(null, bytes.subarray(0, 4));\n"
           "      notice(bytes.length >= 8 && magic === '%3' ? bytes : JSON.parse(new TextDecoder().decode(bytes)));\n"
           "    } catch (e) {\n"
           "      failed(e && e.message);\n"
           "    }\n"
           "  };\n"
           "  request.onerror = function () {\n"
           "    failed('no answer');\n"
           "  };\n"
           "  request.send();\n"
           "  return true;\n"
           "})();")
    .arg(SceneSchemeHandler::urlOf(id).toString(), SceneSchemeHandler::noticeUrlOf(id).toString(),
         QString::fromLatin1(packedscene::kMagic), id);
}

// Takes the scene out of the page's store before drawing, so the store does not keep a large scene
// alive; one that is absent reaches `init` as null. The script's value comes from its last call,
// so the answer arrives after `init`, `animate` and `initDatGui` have run.
QString PreviewWebView::handOverScript(const QString& sceneId) {
  return QStringLiteral(
           "init((function () {\n"
           "  const scenes = window.vantoraScenes || {};\n"
           "  const scene = scenes['%1'];\n"
           "  delete scenes['%1'];\n"
           "  return scene === undefined ? null : scene;\n"
           "})());\n animate();\n initDatGui();")
    .arg(checkedId(sceneId));
}

PreviewWebView::PreviewWebView(bool isIP, const model::Model& model, QWidget* parent)
  : QWidget(parent), m_isIP(isIP), m_model(model) {
  const std::shared_ptr<VTDocument> document = currentDocumentOfApp();
  // Locked anew at each later use, so a document that has gone by then is passed over.
  m_document = document;

  auto* mainLayout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout();
  row->addStretch();
  m_progressBar = new ProgressBarWithError(this);
  m_progressBar->setRange(0, 100);
  m_progressBar->setValue(0);
  row->addWidget(m_progressBar, 0, Qt::AlignVCenter);
  m_refreshButton = new QPushButton(tr("Refresh"), this);
  m_refreshButton->setObjectName(QStringLiteral("PreviewRefreshButton"));
  row->addWidget(m_refreshButton, 0, Qt::AlignVCenter);
  mainLayout->addLayout(row);

  m_webView = new QWebEngineView(this);
  m_webView->setObjectName(QStringLiteral("PreviewWebView"));
  m_webView->setContextMenuPolicy(Qt::NoContextMenu);
  m_webView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto* page = new VTWebEnginePage(m_webView);
  m_webView->setPage(page);
  m_sceneHandler = SceneSchemeHandler::of(page->profile());
  // The handler is found through the page's profile and also reports scenes of other views, which
  // is why `onSceneTaken` compares ids.
  connect(m_sceneHandler, &SceneSchemeHandler::sceneTaken, this, &PreviewWebView::onSceneTaken);
  mainLayout->addWidget(m_webView, 1);

  m_callbackTimer.setSingleShot(true);
  m_callbackTimer.setInterval(defaultCallbackTimeout);
  connect(&m_callbackTimer, &QTimer::timeout, this, &PreviewWebView::onCallbackTimeout);

  if (document) {
    connect(document.get(), &VTDocument::toggleUnitsClicked, this, &PreviewWebView::onUnitSystemChange);
  }
  connect(m_refreshButton, &QPushButton::clicked, this, &PreviewWebView::refreshClicked);
  connect(page, &QWebEnginePage::loadFinished, this, &PreviewWebView::onLoadFinished);
  connect(page, &QWebEnginePage::renderProcessTerminated, this, &PreviewWebView::onRenderProcessTerminated);

  // Comes last, when the signals are connected, so the end of the first load is not missed.
  m_webView->load(QUrl(QString::fromLatin1(pageUrl)));
}

PreviewWebView::~PreviewWebView() {
  // The page answers a pending script when it goes; that answer must find
  // this view whole and change nothing.
  m_closing = true;
  m_callbackTimer.stop();
  // Deleted here and not left to the base class, which would delete its children only after this
  // class's members are gone.
  delete m_webView;
  m_webView = nullptr;
  withdrawScene();
  // A hand-over may still be pending, and nobody else would lift this view's hold on the document.
  enableDocument();
}

void PreviewWebView::setCallbackTimeout(std::chrono::milliseconds timeout) {
  m_callbackTimer.setInterval(timeout);
}

void PreviewWebView::onUnitSystemChange(bool isIP) {
  logFree(Debug, kChannel, std::string("onUnitSystemChange ") + (isIP ? "1" : "0") + " reloading results");
  m_isIP = isIP;
}

// The reload leads back to `onLoadFinished`. Once a packed scene exists, that hands over the same
// bytes, so refreshing does not translate the model again.
void PreviewWebView::refreshClicked() {
  m_progressBar->setError(false);
  m_webView->triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
}

void PreviewWebView::onLoadFinished(bool ok) {
  if (m_closing) {
    return;
  }
  if (m_translating) {
    // The page reloaded while the translation pumped events: the scene goes
    // to the page as it is once the translation is done.
    m_loadDuringTranslation = ok;
    return;
  }
  if (!ok) {
    fail();
    return;
  }
  m_progressBar->setError(false);
  m_progressBar->setValue(10);
  if (m_packedScene.isEmpty()) {
    // False means that this view was destroyed while events were pumped: nothing of it may be
    // touched any more, not even the progress bar.
    if (!translate()) {
      return;
    }
    // Three states: empty when no reload ended during the translation, else whether it succeeded.
    // An empty optional does not equal false, so only a failed reload gets in here.
    if (m_loadDuringTranslation == false) {
      m_loadDuringTranslation.reset();
      fail();
      return;
    }
    m_loadDuringTranslation.reset();
  } else {
    // The value at which a full translation would have ended: 10 + 0.8 * 100.
    m_progressBar->setValue(90);
  }
  handOver();
}

bool PreviewWebView::translate() {
  // The progress callback pumps events, and one of them may delete this view. The guarded pointer
  // tells whether members may still be used afterwards.
  const QPointer<PreviewWebView> self(this);
  m_translating = true;
  ++m_translationCount;
  logFree(Debug, kChannel, "Translating the model into the preview's scene");
  model::ThreeJSForwardTranslator translator;
  const ThreeScene scene = translator.modelToThreeJS(m_model, true, [self](double percentage) {
    if (self) {
      self->onTranslateProgress(percentage);
    }
  });
  if (!self) {
    return false;
  }
  m_translating = false;
  // Only the packed bytes are kept for later loads; the scene itself goes when the method returns.
  m_packedScene = packScene(scene);
  return true;
}

void PreviewWebView::handOver() {
  disableDocument();
  // Counted from 1, because 0 in `m_pendingHandOver` means that none is pending.
  const unsigned handOver = ++m_lastHandOver;
  m_pendingHandOver = handOver;
  // One time limit covers both the reading and the drawing; starting it again restarts a count
  // still running.
  m_callbackTimer.start();
  // Has to come before the new offer overwrites `m_sceneId`, or an earlier scene could no longer
  // be withdrawn.
  withdrawScene();
  m_sceneId = m_sceneHandler->offer(m_packedScene, QByteArrayLiteral("application/octet-stream"));
  m_webView->page()->runJavaScript(readScript(m_sceneId));
}

void PreviewWebView::onSceneTaken(const QString& sceneId) {
  // Notices of other views' scenes and of hand-overs given up come here too.
  if (m_closing || m_pendingHandOver == 0 || m_handedOn == m_pendingHandOver || sceneId.isEmpty()
      || sceneId != m_sceneId) {
    return;
  }
  const unsigned handOver = m_pendingHandOver;
  // Marks this hand-over as passed on, so a repeated notice does not draw the scene twice.
  m_handedOn = handOver;
  const QPointer<PreviewWebView> self(this);
  m_webView->page()->runJavaScript(handOverScript(sceneId), [self, handOver](const QVariant& result) {
    if (self) {
      self->answered(handOver, result);
    }
  });
}

void PreviewWebView::answered(unsigned handOver, const QVariant& result) {
  // If hand-over 1 times out and a refresh starts number 2, a late answer to 1 no longer matches
  // the pending number and cannot end hand-over 2.
  if (m_closing || handOver != m_pendingHandOver) {
    return;
  }
  onJavaScriptFinished(result);
}

void PreviewWebView::onTranslateProgress(double percentage) {
  // Maps 0 to 100 onto the bar's stretch from 10 to 90: 25 shows as 30. The rest is left for
  // loading and hand-over.
  m_progressBar->setValue(10 + static_cast<int>(0.8 * percentage));
  // Keeps the window alive for up to 200 ms without letting clicks or keys in. Other events still
  // run, among them the end of a page load, which `m_translating` catches. No member is used after
  // this call, as the view may be gone.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 200);
}

// The value does not matter: that an answer came at all means the page has run the script.
void PreviewWebView::onJavaScriptFinished(const QVariant& /*result*/) {
  m_pendingHandOver = 0;
  withdrawScene();
  m_callbackTimer.stop();
  enableDocument();
  m_progressBar->setValue(100);
}

void PreviewWebView::onRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus terminationStatus,
                                               int exitCode) {
  logFree(Warn, kChannel,
          "The preview's renderer ended (status " + std::to_string(static_cast<int>(terminationStatus)) + ", exit code "
            + std::to_string(exitCode) + ")");
  // A renderer that has ended will not answer, so the hand-over is given up now and not when the
  // timer runs out.
  fail();
}

void PreviewWebView::onCallbackTimeout() {
  logFree(Warn, kChannel, "The preview page did not answer in time");
  fail();
}

// Ends a hand-over like a success does, but leaves the bar in its error state. It may also run
// with nothing pending, as after a failed load. The packed scene is kept, so Refresh can try again
// without translating.
void PreviewWebView::fail() {
  m_pendingHandOver = 0;
  withdrawScene();
  m_callbackTimer.stop();
  m_progressBar->setValue(100);
  m_progressBar->setError(true);
  enableDocument();
}

void PreviewWebView::withdrawScene() {
  if (m_sceneHandler != nullptr && !m_sceneId.isEmpty()) {
    m_sceneHandler->withdraw(m_sceneId);
  }
  // Cleared so that a second call does nothing; `onSceneTaken` also refuses an empty id.
  m_sceneId.clear();
}

void PreviewWebView::disableDocument() {
  if (const auto document = m_document.lock()) {
    document->disable();
    m_documentDisabled = true;
  }
}

// Acts only if this view disabled the document, so calls from `fail` or the destructor do not
// enable one that something else has disabled.
void PreviewWebView::enableDocument() {
  if (!m_documentDisabled) {
    return;
  }
  m_documentDisabled = false;
  if (const auto document = m_document.lock()) {
    document->enable();
  }
}

}  // namespace vantora
