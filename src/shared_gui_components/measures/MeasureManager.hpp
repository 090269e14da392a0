#ifndef SHARED_GUI_COMPONENTS_MEASUREMANAGER_HPP
#define SHARED_GUI_COMPONENTS_MEASUREMANAGER_HPP

// The application's one client of the measure-manager server (the SDK's
// command-line tool, started by the application on a loopback port). It
// waits for the server, asks it to rescan or forget measures, and has it
// compute measure arguments against a saved copy of the open model, keeping
// them per measure folder. Every request runs on the calling thread and
// pumps the event loop until the reply is in, so any slot, and any call of
// this class, may run meanwhile. Requests go to loopback addresses only and
// are abandoned only once the server is past the limits it keeps itself
// (roriruveru/workflow/measure/MeasureTimeouts.hpp), so that a measure that overruns
// is reported in the server's words and costs no other request anything.

#include <roriruveru/workflow/measure/VTArgument.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <QMutex>
#include <QObject>
#include <QUrl>

#include <boost/optional.hpp>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Json {
class Value;
}

namespace vantora {

namespace model {
  class Model;
}

class BaseApp;
class MeasureLibraryPanel;

class MeasureManager : public QObject
{
  Q_OBJECT

 public:
  // `app` answers for the current model; it is not owned and must outlive us.
  explicit MeasureManager(BaseApp* app);
  ~MeasureManager() override;

  // A new address also forgets that the server was up: it may be a new one.
  void setUrl(const QUrl& url);
  QUrl url() const;

  // True once the server at the current address has answered.
  bool isStarted() const;
  // Asks the server every 20 ms for at most about msec; may run on a worker thread.
  bool waitForStarted(int msec = 10000);

  // True when the server took the request. False at once, with nothing sent,
  // while another list request or a list rebuild runs.
  bool postQmxMeasures();
  bool postUpdateMeasures(const path& measureDir, bool forceReload);
  bool postReset();

  // The measure's arguments, computed by the server against the model copy
  // and kept until the copy or the lists change. Throws vantora::Exception
  // when the server fails or any argument cannot be read; a measure whose
  // code fails or overruns throws RubyException with the server's reason.
  std::vector<measure::VTArgument> getArguments(const QMXMeasure& measure);
  // One argument from the server's JSON; empty for a type it cannot build.
  static boost::optional<measure::VTArgument> getArgument(const measure::VTArgumentType& type, const Json::Value& json);

  // Saves the current model as the copy the server computes against, in
  // `modelTempDir`, and forgets the computed arguments. Without a model or
  // folder nothing changes.
  void saveTempModel(const path& modelTempDir);
  path tempModelPath() const;

  // Computes the measure's arguments, then copies it into the current
  // model's workflow: (true, the copy's folder name) or (false, a message for
  // the user). A failing server throws as getArguments does.
  std::pair<bool, std::string> updateMeasure(const QMXMeasure& measure);

  // The project's copy of the measure of `id`, added when the project has
  // none; a differing version asks the user whether to replace it. Throws
  // vantora::Exception for an unknown id and std::runtime_error when the copy
  // fails or the user cancels.
  QMXMeasure insertReplaceMeasure(const UUID& id);
  // Refreshes the project's copies of those measures the project uses. A
  // measure that fails, by result or by exception, is counted with its
  // reason and the others go on.
  void updateMeasures(const std::vector<QMXMeasure>& measures, bool showMessage);
  // The display name, or it with the first number no step name has taken.
  std::string suggestMeasureName(const QMXMeasure& measure) const;

  // Lists rebuilt by updateMeasuresLists, copies in ascending UUID order.
  std::vector<QMXMeasure> userMeasures() const;
  std::vector<QMXMeasure> qmxMeasures() const;
  // The user's measures, then the library's whose UUID no user measure has.
  std::vector<QMXMeasure> combinedMeasures() const;
  // The user's measure wins over the library's of the same UUID.
  boost::optional<QMXMeasure> getMeasure(const UUID& id) const;

  // The panel that shows the lists; the last call wins, null forgets it.
  void setLibraryController(const std::shared_ptr<MeasureLibraryPanel>& panel);
  bool isMeasureSelected() const;

  // With `updateUserMeasures` false the user folder is not read again and
  // the user list stays as it was.
  void updateMeasuresLists(bool updateUserMeasures);

 public slots:
  // Reads the user folder again unless it is on a network share out of reach.
  void updateMeasuresLists();
  // Asks the online library for newer versions of the local library's
  // measures and, when the user agrees, downloads them.
  void checkForRemoteQMXUpdates();
  // The same without the question, ending with what was stored.
  void downloadQMXMeasures();
  // Creates a measure in the user folder through the new-measure form.
  void addMeasure();
  // Copies the library panel's selected measure into the user folder.
  void duplicateSelectedMeasure();

 signals:
  // A measure was created or copied.
  void newMeasure(const QMXMeasure& measure);

 private:
  void updateFromOnlineLibrary(bool askFirst);
  void openMeasureFolder(const QMXMeasure& measure);
  bool postListRequest(const char* endpoint, const Json::Value& body);
  // Marks the server up when `askedUrl` is still the current address.
  void markStarted(const QUrl& askedUrl);
  void clearArguments();
  boost::optional<model::Model> currentModel() const;

  BaseApp* m_app;
  path m_tempModelPath;
  // The model copy last written, while it still holds the open model.
  class SavedModelCopy;
  std::unique_ptr<SavedModelCopy> m_savedCopy;
  std::map<path, std::vector<measure::VTArgument>> m_measureArguments;
  // Bumped whenever the cache is cleared, so that a reply computed against an
  // older model copy is not cached.
  unsigned m_argumentsGeneration = 0;
  // The start-up job reads the address on a worker thread.
  mutable QMutex m_urlMutex;
  QUrl m_url;
  std::atomic<bool> m_started{false};
  std::map<UUID, QMXMeasure> m_myMeasures;
  std::map<UUID, QMXMeasure> m_qmxMeasures;
  std::shared_ptr<MeasureLibraryPanel> m_libraryController;
  // Guards the list requests and the list rebuild; only ever try-locked.
  QMutex m_mutex;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASUREMANAGER_HPP
