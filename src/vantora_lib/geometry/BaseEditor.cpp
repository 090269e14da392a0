/*
 * Gives an editor hosted in a web page blocking JavaScript calls with a time limit, and keeps the
 * model translated from that page. runAndWait sends a script and turns the event loop until the
 * answer, the timeout or the editor's end. The running flag admits one call at a time, and the
 * call number tells a current answer from one owed by a page since replaced. Translation results
 * and their log messages end in a single message box.
 */
#include "BaseEditor.hpp"
#include "CurrentDocument.hpp"

#include <model_editor/DialogService.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <roriruveru/model/translators/ModelMerger.hpp>

#include <boost/assert.hpp>
#include <boost/current_function.hpp>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

#include <fstream>
#include <iterator>

namespace vantora {

namespace {

  constexpr const char* kChannel = "vantora::BaseEditor";

  // The script's first line, enough to tell which call failed.
  std::string firstLine(const QString& script) {
    return script.section(QLatin1Char('\n'), 0, 0).left(80).toStdString();
  }

}  // namespace

BaseEditor::BaseEditor(bool isIP, const model::Model& model, QWebEngineView* view, QWidget* parent,
                       const EditorTimeouts& timeouts)
  : QObject(parent),
    m_isIP(isIP),
    m_model(model),
    m_view(view),
    m_checkUpdateTimer(new QTimer(this)),
    m_parentWidget(parent),
    m_timeouts(timeouts) {
  connect(m_checkUpdateTimer, &QTimer::timeout, this, &BaseEditor::checkForUpdate);
  // A reload drops whatever answer the old page still owed, so the new page can be called at once.
  if (m_view != nullptr && m_view->page() != nullptr) {
    connect(m_view->page(), &QWebEnginePage::loadStarted, this, &BaseEditor::forgetOwedAnswer);
  }
  m_document = currentDocumentOfApp();
}

BaseEditor::~BaseEditor() = default;

// A file beside the executable takes precedence over the copy built into the resources.
QUrl BaseEditor::libraryPageUrl(const QString& fileName) {
  const QFileInfo beside(QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName);
  if (beside.exists() && beside.isFile()) {
    return QUrl::fromLocalFile(beside.absoluteFilePath());
  }
  return QUrl(QStringLiteral("qrc:///library/") + fileName);
}

void BaseEditor::onChanged() {
  emit changed();
}

// Returns true only if the answer came in time and the editor still exists. After a timeout the
// flag stays set, so further calls are refused until the late answer arrives or a page load
// starts. That late answer still reaches onAnswer, which must therefore own everything it
// captures.
bool BaseEditor::runAndWait(const QString& script, std::chrono::milliseconds timeout,
                            std::function<void(const QVariant&)> onAnswer) {
  if (m_javascriptRunning) {
    logFree(Warn, kChannel, "The page has not answered an earlier call yet, so this one is not sent: " + firstLine(script));
    return false;
  }
  m_javascriptRunning = true;
  const unsigned call = ++m_callNumber;
  // Shared with the callback, which may come after this call gave up, or
  // when the page goes.
  auto answered = std::make_shared<bool>(false);
  const QPointer<BaseEditor> self(this);
  m_view->page()->runJavaScript(script, [answered, self, call, onAnswer = std::move(onAnswer)](const QVariant& result) {
    *answered = true;
    // If call 7 is pending when the page reloads, the counter moves to 8. The answer to 7 then
    // stops here, without clearing the flag of a newer call or reaching onAnswer.
    if (!self || self->m_callNumber != call) {
      return;
    }
    self->m_javascriptRunning = false;
    if (onAnswer) {
      onAnswer(result);
    }
  });
  // Rounds of at most 200 ms, so that the answer is seen soon after it came.
  QElapsedTimer clock;
  clock.start();
  while (!*answered && self && clock.elapsed() < timeout.count()) {
    // User input is held back, but timers and other events still run, and one of them may delete
    // this editor. Hence the guarded pointer in the loop condition and the check before any member
    // is used again.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 200);
  }
  if (!self) {
    return false;
  }
  if (!*answered) {
    logFree(Warn, kChannel,
            "The page did not answer within " + std::to_string(timeout.count()) + " ms: " + firstLine(script));
  }
  return *answered;
}

void BaseEditor::forgetOwedAnswer() {
  ++m_callNumber;
  m_javascriptRunning = false;
}

std::optional<QVariant> BaseEditor::callJavaScript(const QString& script) {
  // Shared with the callback, because an answer after the timeout writes to it when this function
  // has already returned.
  auto result = std::make_shared<QVariant>();
  if (!runAndWait(script, m_timeouts.call, [result](const QVariant& value) { *result = value; })) {
    return std::nullopt;
  }
  return *result;
}

void BaseEditor::loadPage(const QString& fileName) {
  m_view->load(libraryPageUrl(fileName));
}

void BaseEditor::takeTranslation(std::optional<model::Model> translated, QString messages, const QString& title) {
  if (translated) {
    m_exportModel = *translated;
    // The mapping is computed from the new export model, so it must follow the assignment. On
    // failure both are emptied together, so no stale handles remain.
    m_exportModelHandleMapping = model::ModelMerger().suggestHandleMapping(m_model, m_exportModel);
  } else {
    messages += QStringLiteral("Model could not be loaded\n");
    m_exportModel = model::Model();
    m_exportModelHandleMapping.clear();
  }
  reportMessages(title, messages);
}

void BaseEditor::reportMessages(const QString& title, const QString& text) const {
  showMessages(m_parentWidget, title, text);
}

// Errors come before warnings, one message to a line. Two empty lists give an empty text, for
// which showMessages opens no box.
QString messagesText(const std::vector<LogMessage>& errors, const std::vector<LogMessage>& warnings) {
  QString text;
  for (const auto* messages : {&errors, &warnings}) {
    for (const LogMessage& message : *messages) {
      text += QString::fromStdString(message.logMessage()) + QLatin1Char('\n');
    }
  }
  return text;
}

void showMessages(QWidget* parent, const QString& title, const QString& text) {
  if (!text.isEmpty()) {
    DialogService::instance().plainTextBox(QMessageBox::Warning, parent, title, text, QMessageBox::Ok);
  }
}

std::string readWholeFile(const path& file) {
  std::ifstream ifs(file.string());
  if (!ifs.is_open()) {
    // Called directly and not through the assert macro, so it also runs where asserts are compiled
    // out. If the handler returns, the caller gets an empty string, just as for an empty file.
    boost::assertion_failed("ifs.is_open()", BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
    return {};
  }
  return std::string(std::istreambuf_iterator<char>(ifs), std::istreambuf_iterator<char>());
}

}  // namespace vantora
