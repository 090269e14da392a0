#ifndef VANTORA_LIB_GEOMETRY_BASEEDITOR_HPP
#define VANTORA_LIB_GEOMETRY_BASEEDITOR_HPP

// The adapter between the geometry editor view and the web page of one
// geometry source: it loads the page into the view's shared web view, feeds
// it the source's data through script calls, and keeps the model that the
// source's geometry becomes (the export model) with the map that pairs the
// open model's objects with it. The view owns the adapter; the web view is
// the view's.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/UUID.hpp>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QWebEngineView;
class QWidget;

namespace vantora {

class VTDocument;

// How long the adapters wait. A page that does not answer a call in time
// has failed that call; the window is given back either way.
struct EditorTimeouts
{
  std::chrono::milliseconds call{30000};
  // The floor-plan editor's change poll gives up sooner: it comes again.
  std::chrono::milliseconds poll{2500};
  // The conversion of an imported IDF file by the engine.
  std::chrono::milliseconds conversion{30000};
};

class BaseEditor : public QObject
{
  Q_OBJECT

 public:
  BaseEditor(bool isIP, const model::Model& model, QWebEngineView* view, QWidget* parent,
             const EditorTimeouts& timeouts = EditorTimeouts());
  ~BaseEditor() override;

  // True once loadEditor has handed the page its data.
  bool editorLoaded() const { return m_editorLoaded; }
  // False when the adapter shows a message in place of its page: there is
  // nothing for loadEditor to load then.
  virtual bool showsPage() const { return true; }
  bool javascriptRunning() const { return m_javascriptRunning; }
  model::Model exportModel() const { return m_exportModel; }
  std::map<UUID, UUID> exportModelHandleMapping() const { return m_exportModelHandleMapping; }
  QTimer* checkUpdateTimer() const { return m_checkUpdateTimer; }
  const EditorTimeouts& timeouts() const { return m_timeouts; }
  void setTimeouts(const EditorTimeouts& timeouts) { m_timeouts = timeouts; }

  // The page shipped as "qrc:///library/<fileName>", or the file of that
  // name beside the executable, which overrides it.
  static QUrl libraryPageUrl(const QString& fileName);

 public slots:
  // Runs once the page has loaded, from the event loop.
  virtual void loadEditor() = 0;
  // Reads the geometry back from the page; false when the page did not give
  // it (no answer in time, or still busy with an earlier call), and then
  // the geometry read last stays.
  virtual bool doExport() = 0;
  // Writes what doExport read to the source's file.
  virtual void saveExport() = 0;
  // Builds the export model and the handle map from the source.
  virtual void translateExport() = 0;
  // Brings the source in step with the model after a merge.
  virtual void updateModel(const model::Model& model) = 0;
  // Notices edits made in the page.
  virtual void checkForUpdate() = 0;
  void onChanged();

 signals:
  // The geometry in the page or in its file changed.
  void changed();

 protected:
  // Runs `script` on the page and waits for its answer, handling events but
  // no user input, for at most `timeout`. `onAnswer` gets the answer
  // whenever it comes while this adapter lives, late or not. True when it
  // came in time; false, with the miss logged, when not, and false also when
  // this adapter was destroyed meanwhile: the caller then returns at once.
  // A call that was not answered stays running until its answer comes, and
  // no other call goes out meanwhile (false at once): the page answers in
  // order, and a second call would only act on a page still busy with the
  // first.
  bool runAndWait(const QString& script, std::chrono::milliseconds timeout,
                  std::function<void(const QVariant&)> onAnswer);
  // The answer to `script` within the call time-out; empty as runAndWait
  // says, and then the caller returns at once.
  std::optional<QVariant> callJavaScript(const QString& script);

  void loadPage(const QString& fileName);
  // The export model and map from a source file's translation, or an empty
  // model and map when none came back; the messages shown under `title`.
  void takeTranslation(std::optional<model::Model> translated, QString messages, const QString& title);
  // A warning box with `text` over the adapter's parent widget, when there is text.
  void reportMessages(const QString& title, const QString& text) const;

  bool m_editorLoaded = false;
  bool m_javascriptRunning = false;
  unsigned m_versionNumber = 0;
  bool m_isIP;
  model::Model m_model;
  QWebEngineView* m_view;
  model::Model m_exportModel;
  std::map<UUID, UUID> m_exportModelHandleMapping;
  std::weak_ptr<VTDocument> m_document;
  QTimer* m_checkUpdateTimer;

 private:
  // A new page owes none of the old page's answers.
  void forgetOwedAnswer();

  QPointer<QWidget> m_parentWidget;
  EditorTimeouts m_timeouts;
  // Numbers the calls, so that an answer the old page owed is told apart.
  unsigned m_callNumber = 0;
};

// Errors then warnings, each followed by a line break.
QString messagesText(const std::vector<LogMessage>& errors, const std::vector<LogMessage>& warnings);
// The messages in a warning box titled `title`, shown as plain text; no box without text.
void showMessages(QWidget* parent, const QString& title, const QString& text);

// The whole file as UTF-8 text; empty, with a failed assertion logged, when it cannot be read.
std::string readWholeFile(const path& file);

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_BASEEDITOR_HPP
