/*
 * Drives a local measure server over HTTP and keeps what the application knows about measures: the
 * user's and the library's lists by UUID, and computed arguments by folder. Requests go through
 * exchange, which pumps events until the reply is in, so members may change between the start of a
 * request and its answer. List requests and the list rebuild share one try-locked mutex, while a
 * generation counter tells a waiting arguments request that its cache was cleared. Arguments are
 * computed against a saved model copy, so saveTempModel belongs before getArguments. Copying a
 * measure into the project first computes its arguments, which keeps a measure whose code fails
 * out of the workflow.
 */
#include "MeasureManager.hpp"

#include "shared_gui_components/BaseApp.hpp"
#include "MeasureSources.hpp"
#include "MeasureLibraryPanel.hpp"
#include "MeasureVersionDialog.hpp"
#include "ProcessEventsProgressBar.hpp"
#include "QMXMeasureDialog.hpp"

#include <model_editor/ApplicationSingleton.hpp>
#include <model_editor/Conversions.hpp>
#include <model_editor/DesktopServices.hpp>
#include <model_editor/DialogService.hpp>
#include <model_editor/HttpClient.hpp>

#include <roriruveru/workflow/measure/MeasureTimeouts.hpp>
#include <roriruveru/workflow/measure/RubyException.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/core/Json.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/filetypes/WorkflowStep.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>
#include <roriruveru/workflow/qmx/QMXSearchResult.hpp>
#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QMessageBox>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSpacerItem>
#include <QThread>

#include <json/json.h>

#include <boost/assert.hpp>
#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>

namespace vantora {

namespace {

  const char* kChannel = "vantora.MeasureManager";

  // The server stops a measure that overruns and answers with its own reason.
  // Waiting longer than it may take, plus what it needs besides the measure
  // (reading and translating the model copy), lets that reason through; a
  // time-out here means the server itself is stuck. Any request may queue
  // behind an arguments request, so all of them wait as long.
  qint64 requestTimeoutMsec() {
    // The one-second floor matters for short limits: with an argumentsTimeout of 10 s the margin
    // is 5 s, while half of a limit under 2 s would leave the server too little time to answer.
    const std::chrono::milliseconds margin =
      std::max<std::chrono::milliseconds>(std::chrono::seconds(1), measure::argumentsTimeout() / 2);
    return (measure::argumentsAnswerLimit() + margin).count();
  }

  // Logs at Fatal and throws the SDK's exception, located at the caller.
  [[noreturn]] void fail(const std::string& message, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    // Callers rely on this not returning: insertReplaceMeasure dereferences its optional right
    // after the check that calls fail.
    logFatalAndThrow(kChannel, message, file, line);
  }

  QByteArray jsonBody(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return QByteArray::fromStdString(Json::writeString(builder, value));
  }

  // Outcome of one exchange. Without an answer, status stays 0, body stays empty and error says
  // why; with an answer outside 2xx, body still holds the server's text.
  struct ServerReply
  {
    bool ok = false;
    int status = 0;
    QByteArray body;
    QString error;
  };

  // One request to `endpoint` of the server at `base`: GET without a body,
  // POST with one. Pumps the calling thread's events until the reply is in or
  // `timeoutMsec` has passed.
  ServerReply exchange(const QUrl& base, const QString& endpoint, const QByteArray* body, qint64 timeoutMsec) {
    ServerReply result;
    QUrl url(base);
    // DecodedMode takes the endpoint literally, so a percent sign in it is not read as an escape.
    // The whole path of the base address is replaced, not extended.
    url.setPath(endpoint, QUrl::DecodedMode);
    // The server is local: no proxy, and no redirect to anywhere else. A
    // client of its own for each request, as requests come from worker threads too.
    HttpClient client;
    client.setLoopbackOnly(true);
    // The clamp keeps a zero or negative time-out from reaching the client.
    client.setTimeout(std::chrono::milliseconds(std::max<qint64>(timeoutMsec, 1)));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("json"));
    // Declared after the client, so the reply is destroyed before it on each return. A null body
    // selects GET; an empty JSON object is still a body and selects POST.
    const std::unique_ptr<QNetworkReply> reply(body ? client.post(request, *body) : client.get(request));
    if (!reply) {
      result.error =
        QStringLiteral("the measure manager's address '%1' is not on the loopback interface").arg(url.toString());
      logFree(Error, kChannel, toString(result.error));
      return result;
    }

    // The loop has no deadline of its own: it ends when the client finishes the reply, by answer,
    // error or time-out. Slots run in here, so callers must reread members they depend on
    // afterwards.
    while (!reply->isFinished()) {
      ApplicationSingleton::instance().processEvents();
    }
    // Tested before status and body are read, so a time-out reaches the caller with status 0 and
    // cannot be taken for an answer from the server.
    if (HttpClient::isTimedOut(reply.get())) {
      result.error = QStringLiteral("no answer from %1 within %2 ms").arg(url.toString()).arg(timeoutMsec);
      logFree(Error, kChannel, toString(result.error));
      return result;
    }

    // Read before success is judged, because getArguments needs the body of a failed answer for
    // its error text.
    result.body = reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.status = status;
    // Both tests are needed: a redirect that is not followed can finish without a network error,
    // yet a status such as 302 is no success and is reported as "HTTP status 302".
    result.ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    if (!result.ok) {
      result.error = reply->error() == QNetworkReply::NoError ? QStringLiteral("HTTP status %1").arg(status)
                                                                : reply->errorString();
    }
    return result;
  }

  // Numbers and booleans come out as text through asString. A nested array or object makes it
  // throw, which getArguments records as an error of that argument.
  std::vector<std::string> stringsOf(const Json::Value& array) {
    std::vector<std::string> strings;
    for (const auto& element : array) {
      strings.push_back(element.asString());
    }
    return strings;
  }

}  // namespace

// Writing the copy of a large model takes seconds, and the Measures tab asks
// for it whenever it is shown: a copy stays while the store has not changed
// since it was written and nobody replaced the file.
class MeasureManager::SavedModelCopy : public Nano::Observer
{
 public:
  // Must be built right after the file is written: the size and time taken here are the reference
  // for holds, and store changes count from the connection below onwards.
  SavedModelCopy(const std::shared_ptr<detail::Workspace_Impl>& store, const path& file)
    : m_store(store), m_file(file), m_stamp(stampOf(file)) {
    // The signal keeps a pointer to this object, so it must stay at one address; the manager holds
    // it through a unique_ptr for that reason among others.
    store->onChange.connect<&SavedModelCopy::markChanged>(this);
  }

  // The flag is tested first and the file last, so a changed model costs no disk access. Testing
  // m_stamp matters when the file could not be read: two empty stamps compare equal and would
  // otherwise pass for an unchanged file.
  bool holds(const model::Model& model, const path& file) const {
    return !m_changed && m_stamp && file == m_file && m_store.lock() == model.getImpl<detail::Workspace_Impl>()
           && stampOf(file) == m_stamp;
  }

 private:
  using Stamp = std::pair<std::uintmax_t, std::time_t>;

  // Uses the overloads that report through an error code, so a missing or unreadable file gives an
  // empty stamp instead of an exception.
  static boost::optional<Stamp> stampOf(const path& file) {
    boost::system::error_code sizeError;
    boost::system::error_code timeError;
    const std::uintmax_t size = boost::filesystem::file_size(file, sizeError);
    const std::time_t time = boost::filesystem::last_write_time(file, timeError);
    if (sizeError || timeError) {
      return boost::none;
    }
    return Stamp(size, time);
  }

  // The flag is not cleared again, so a change that was undone counts too. The next successful
  // save builds a new object that starts unmarked.
  void markChanged() { m_changed = true; }

  // Weak, so that this record does not keep a closed model alive. Once that model is gone, lock
  // gives null, which does not match the store of an open model.
  std::weak_ptr<detail::Workspace_Impl> m_store;
  path m_file;
  boost::optional<Stamp> m_stamp;
  bool m_changed = false;
};

MeasureManager::MeasureManager(BaseApp* app) : m_app(app) {}

// Defined here because the unique_ptr member needs the complete SavedModelCopy to destroy it, and
// that class is defined in this file.
MeasureManager::~MeasureManager() = default;

void MeasureManager::setUrl(const QUrl& url) {
  const QMutexLocker lock(&m_urlMutex);
  // Setting the same address again keeps the started state. Address and flag change under one
  // lock, so markStarted cannot slip in between and mark the new address with the old one's
  // answer.
  if (url != m_url) {
    m_url = url;
    m_started = false;
  }
}

QUrl MeasureManager::url() const {
  const QMutexLocker lock(&m_urlMutex);
  return m_url;
}

bool MeasureManager::isStarted() const {
  return m_started;
}

void MeasureManager::markStarted(const QUrl& askedUrl) {
  const QMutexLocker lock(&m_urlMutex);
  // Example: a probe goes to address A, and setUrl switches to B while its events are pumped. The
  // answer from A then finds a different m_url and leaves B unmarked.
  if (askedUrl == m_url) {
    m_started = true;
  }
}

bool MeasureManager::waitForStarted(int msec) {
  if (m_started) {
    return true;
  }
  // 10000 ms gives 500 tries, and less than 20 ms gives none, so such a call fails at once unless
  // the server is already marked up. The clock bounds the loop as well, since a try takes longer
  // than its sleep.
  const int tries = msec / 20;
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < tries; ++i) {
    // A server that takes connections and never answers would otherwise hold
    // every try for a whole request time-out.
    const qint64 remaining = msec - clock.elapsed();
    if (remaining <= 0) {
      break;
    }
    // url releases the lock before the exchange starts. Holding it across the request would
    // deadlock when a pumped event calls setUrl on this thread, as the mutex is not recursive.
    const QUrl asked = url();
    if (exchange(asked, QStringLiteral("/"), nullptr, std::min(requestTimeoutMsec(), remaining)).ok) {
      markStarted(asked);
      // A good answer is not enough: markStarted ignores it when the address changed meanwhile,
      // and the next try then asks the new one.
      if (m_started) {
        return true;
      }
    }
    QThread::msleep(20);
  }
  QUrl looked = url();
  looked.setPath(QStringLiteral("/"));
  logFree(Error, kChannel, "Measure manager server failed to start. Was looking at URL=" + toString(looked.toString()));
  // Returns the flag rather than false, as another call may have reached the server in the
  // meantime.
  return m_started;
}

bool MeasureManager::postListRequest(const char* endpoint, const Json::Value& body) {
  // The wait comes before the lock, so the mutex is not held for up to ten seconds of probing. Its
  // result is not used: if the server is still down, the request below fails and is logged.
  waitForStarted(10000);
  // Held until the reply is in. Pumped events may lead back here on the same thread, where a
  // blocking lock would wait for itself; the try-lock turns that nested call away with false.
  std::unique_lock<QMutex> lock(m_mutex, std::try_to_lock);
  if (!lock.owns_lock()) {
    return false;
  }
  const QByteArray data = jsonBody(body);
  const ServerReply reply = exchange(url(), QString::fromLatin1(endpoint), &data, requestTimeoutMsec());
  if (!reply.ok) {
    logFree(Warn, kChannel, std::string(endpoint) + " failed: " + toString(reply.error));
  }
  return reply.ok;
}

bool MeasureManager::postQmxMeasures() {
  return postListRequest("/qmx_measures", Json::Value(Json::objectValue));
}

bool MeasureManager::postUpdateMeasures(const path& measureDir, bool forceReload) {
  Json::Value body(Json::objectValue);
  body["measure_dir"] = toString(measureDir);
  // Sent as a string holding the word true or false, not as a JSON boolean.
  body["force_reload"] = forceReload ? "true" : "false";
  return postListRequest("/update_measures", body);
}

bool MeasureManager::postReset() {
  return postListRequest("/reset", Json::Value(Json::objectValue));
}

std::vector<measure::VTArgument> MeasureManager::getArguments(const QMXMeasure& measure) {
  const path folder = measure.directory();
  // The key is the folder alone. A measure edited in place therefore gets the kept arguments until
  // clearArguments runs, which saving a new model copy and rebuilding the lists both do.
  if (auto cached = m_measureArguments.find(folder); cached != m_measureArguments.end()) {
    return cached->second;
  }

  Json::Value request(Json::objectValue);
  request["measure_dir"] = toString(folder);
  request["vtm_path"] = toString(m_tempModelPath);
  const QByteArray data = jsonBody(request);
  // Taken before the request because the cache may be cleared while events are pumped. If it is 4
  // here and a list rebuild makes it 5, the caller still gets this reply but it is not cached.
  const unsigned generation = m_argumentsGeneration;
  const ServerReply reply = exchange(url(), QStringLiteral("/compute_arguments"), &data, requestTimeoutMsec());
  const std::string text = reply.body.toStdString();
  // The server's answer when the measure's own code failed: its words are the error.
  constexpr int measureCodeFailed = 422;
  // Must come before the general failure test, which would catch this status too. updateMeasure
  // turns a RubyException into a message for the user and lets the SDK's exception through.
  if (reply.status == measureCodeFailed) {
    logFree(Error, kChannel, "Error computing arguments: " + text);
    throw RubyException(text);
  }
  if (!reply.ok) {
    fail("Error computing arguments: " + (text.empty() ? toString(reply.error) : text));
  }

  const std::optional<Json::Value> root = parseJson(text);
  // nullSingleton gives the reference something to bind to when the text is not JSON, so the
  // single test below covers unparsable text, a root that is no object and a list of the wrong
  // kind. A null list passes and yields no arguments.
  const Json::Value& list = root ? jsonMember(*root, "arguments") : Json::Value::nullSingleton();
  if (!root || !root->isObject() || !(list.isNull() || list.isArray())) {
    fail("Error computing arguments: " + text);
  }

  std::vector<measure::VTArgument> arguments;
  // Collects the errors of the whole list before failing. With three arguments and a bad second
  // one, the third is still read, then the call throws; no partial list is returned or cached.
  std::string errors;
  for (const Json::Value& element : list) {
    try {
      const measure::VTArgumentType type(element.get("type", "").asString());
      if (auto argument = getArgument(type, element)) {
        arguments.push_back(*argument);
      } else {
        errors += "Could not convert argument.";
      }
    } catch (const std::exception& e) {
      errors += std::string("Error occurred: ") + e.what();
    }
  }
  if (!errors.empty()) {
    fail(errors);
  }
  if (generation == m_argumentsGeneration) {
    // emplace leaves an entry alone that a nested call for the same folder stored while this one
    // was waiting.
    m_measureArguments.emplace(folder, arguments);
  }
  return arguments;
}

boost::optional<measure::VTArgument> MeasureManager::getArgument(const measure::VTArgumentType& type,
                                                                 const Json::Value& json) {
  using measure::VTArgument;
  using measure::VTArgumentType;

  const std::string name = json.get("name", "").asString();
  const bool required = json.get("required", false).asBool();
  const bool modelDependent = json.get("model_dependent", false).asBool();

  boost::optional<VTArgument> result;
  // Has no default case, so a type not listed leaves result empty and ends in the check further
  // down.
  switch (type.value()) {
    case VTArgumentType::Boolean:
      result = VTArgument::makeBoolArgument(name, required, modelDependent);
      break;
    // Built as a Double, so the default value of a Quantity is later read as a double as well.
    case VTArgumentType::Quantity:
      logFree(Warn, kChannel, "Mapping deprecated VTArgumentType::Quantity to Double");
      [[fallthrough]];
    case VTArgumentType::Double:
      result = VTArgument::makeDoubleArgument(name, required, modelDependent);
      break;
    case VTArgumentType::Integer:
      result = VTArgument::makeIntegerArgument(name, required, modelDependent);
      break;
    case VTArgumentType::String:
      result = VTArgument::makeStringArgument(name, required, modelDependent);
      break;
    case VTArgumentType::Choice: {
      std::vector<std::string> values = stringsOf(json.get("choice_values", Json::Value(Json::arrayValue)));
      std::vector<std::string> displayNames =
        stringsOf(json.get("choice_display_names", Json::Value(Json::arrayValue)));
      // Names are matched to values by position, so a list of another length is dropped as a
      // whole: three values with two names, or with none, show the three values themselves.
      if (displayNames.size() != values.size()) {
        displayNames = values;
      }
      result = VTArgument::makeChoiceArgument(name, values, displayNames, required, modelDependent);
      break;
    }
    case VTArgumentType::Path:
      result = VTArgument::makePathArgument(name, json.get("is_read", false).asBool(),
                                            json.get("extension", "*").asString(), required, modelDependent);
      break;
    case VTArgumentType::Separator:
      result = VTArgument::makeSeparatorArgument(name, modelDependent);
      break;
  }

  // The default is read the way the built type takes it; a separator has none.
  if (result && json.isMember("default_value")) {
    const Json::Value& defaultValue = json["default_value"];
    // Switches on the type of the built argument, not on the type asked for. The default branch
    // serves String, Choice and Path, whose defaults are text.
    switch (result->type().value()) {
      case VTArgumentType::Boolean:
        result->setDefaultValue(defaultValue.asBool());
        break;
      case VTArgumentType::Double:
        result->setDefaultValue(defaultValue.asDouble());
        break;
      case VTArgumentType::Integer:
        result->setDefaultValue(defaultValue.asInt());
        break;
      case VTArgumentType::Separator:
        break;
      default:
        result->setDefaultValue(defaultValue.asString());
        break;
    }
  }

  // Debug builds stop here; in release builds the empty result goes back to getArguments, which
  // records it as an argument it could not convert.
  BOOST_ASSERT(result);
  if (!result) {
    return result;
  }
  if (json.isMember("display_name")) {
    result->setDisplayName(json["display_name"].asString());
  }
  if (json.isMember("description")) {
    result->setDescription(json["description"].asString());
  }
  if (json.isMember("units")) {
    result->setUnits(json["units"].asString());
  }
  return result;
}

boost::optional<model::Model> MeasureManager::currentModel() const {
  return m_app ? m_app->currentModel() : boost::none;
}

void MeasureManager::clearArguments() {
  // Clearing and counting belong together: without the increment, a request in flight would put
  // its outdated reply back into the emptied cache. Wrap-around of the unsigned counter is
  // harmless, as it is tested for equality only.
  m_measureArguments.clear();
  ++m_argumentsGeneration;
}

void MeasureManager::saveTempModel(const path& modelTempDir) {
  // Comes before the model is read, because the events pumped while waiting may open or close a
  // model. The result is not used; the copy can be written without a server.
  waitForStarted(10000);
  const boost::optional<model::Model> model = currentModel();
  boost::system::error_code ec;
  // The error code form does not throw, and a folder that cannot be examined counts as missing.
  // Returning here leaves the earlier path, copy and arguments in place.
  if (!model || !boost::filesystem::exists(modelTempDir, ec)) {
    return;
  }
  m_tempModelPath = modelTempDir / "temp_measure_manager.vtm";
  // The arguments computed against a copy that still stands stay valid too.
  if (m_savedCopy && m_savedCopy->holds(*model, m_tempModelPath)) {
    return;
  }
  // Dropped before writing, so that after a failed save no record vouches for a file that may have
  // been overwritten. The next call then saves again.
  m_savedCopy.reset();
  const auto store = model->getImpl<detail::Workspace_Impl>();
  if (saveVtmFile(*model, m_tempModelPath) && store) {
    m_savedCopy = std::make_unique<SavedModelCopy>(store, m_tempModelPath);
  }
  // Runs after a failed save too, since the file may no longer match what the cached arguments
  // were computed from.
  clearArguments();
}

path MeasureManager::tempModelPath() const {
  return m_tempModelPath;
}

std::pair<bool, std::string> MeasureManager::updateMeasure(const QMXMeasure& measure) {
  std::pair<bool, std::string> result(true, std::string());
  try {
    // Called for its exceptions; the list itself is not used. If the measure's code fails, control
    // leaves before addMeasure and the project's copy stays untouched. A success also fills the
    // cache for later calls.
    getArguments(measure);
    // Read after the arguments request, whose pumped events may have changed the open model.
    // Without a model, copy stays empty and the failure message below is returned.
    const boost::optional<model::Model> model = currentModel();
    boost::optional<QMXMeasure> copy;
    if (model) {
      WorkflowJSON workflow = model->workflowJSON();
      copy = workflow.addMeasure(measure);
    }
    if (copy) {
      result.second = toString(completeAndNormalize(copy->directory()).filename());
    } else {
      result = {false, "An error occurred while adding measure '" + measure.displayName() + "' to the project."};
      logFree(Error, kChannel, result.second);
    }
  } catch (const RubyException& e) {
    result = {false,
              "An error occurred while updating measure '" + measure.displayName() + "':\n  " + std::string(e.what())};
    logFree(Error, kChannel, result.second);
  }
  return result;
}

std::vector<QMXMeasure> MeasureManager::userMeasures() const {
  std::vector<QMXMeasure> result;
  for (const auto& entry : m_myMeasures) {
    result.push_back(entry.second);
  }
  return result;
}

std::vector<QMXMeasure> MeasureManager::qmxMeasures() const {
  std::vector<QMXMeasure> result;
  for (const auto& entry : m_qmxMeasures) {
    result.push_back(entry.second);
  }
  return result;
}

std::vector<QMXMeasure> MeasureManager::combinedMeasures() const {
  std::vector<QMXMeasure> result = userMeasures();
  for (const auto& [id, measure] : m_qmxMeasures) {
    // For a UUID present in both lists the user's measure is already in the result, so the
    // library's is logged and left out; the result holds one measure per UUID.
    if (m_myMeasures.count(id) == 0) {
      result.push_back(measure);
    } else {
      logFree(Error, kChannel,
              "UUID of qmx measure at '" + toString(measure.directory())
                + "' conflicts with other measure, other measure will be used instead");
    }
  }
  return result;
}

boost::optional<QMXMeasure> MeasureManager::getMeasure(const UUID& id) const {
  const auto mine = m_myMeasures.find(id);
  // Looked up even when the user's list has the measure, so that a clash can be logged with both
  // folders.
  const auto library = m_qmxMeasures.find(id);
  if (mine != m_myMeasures.end()) {
    if (library != m_qmxMeasures.end()) {
      logFree(Error, kChannel,
              "UUID of qmx measure at '" + toString(library->second.directory())
                + "' conflicts with other measure, measure at '" + toString(mine->second.directory())
                + "' will be used instead");
    }
    return mine->second;
  }
  if (library != m_qmxMeasures.end()) {
    return library->second;
  }
  return boost::none;
}

void MeasureManager::setLibraryController(const std::shared_ptr<MeasureLibraryPanel>& panel) {
  m_libraryController = panel;
}

bool MeasureManager::isMeasureSelected() const {
  return m_libraryController && static_cast<bool>(m_libraryController->selectedMeasureUUID());
}

void MeasureManager::updateMeasuresLists() {
  const path dir = userMeasuresDir();
  // The reachability check runs for network paths alone; a local folder is read without it.
  updateMeasuresLists(!isNetworkPath(dir) || isNetworkPathAvailable(dir));
}

void MeasureManager::updateMeasuresLists(bool updateUserMeasures) {
  // The requests go out before the lock below is taken: postListRequest try-locks the same mutex
  // and would be refused inside. Their results are not used, so the rebuild goes ahead even when
  // the server did not answer.
  postQmxMeasures();
  if (updateUserMeasures) {
    postUpdateMeasures(userMeasuresDir(), false);
  }

  {
    std::unique_lock<QMutex> lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock()) {
      // Reached when a list request or another rebuild holds the mutex, also when this call came
      // from its pumped events. Lists, cached arguments and panel stay as they are.
      return;
    }
    clearArguments();

    // Without a fresh read the user's measures stay listed: emptying the list
    // would hide them until the next full refresh.
    if (updateUserMeasures) {
      m_myMeasures.clear();
      for (QMXMeasure measure : readUserMeasures()) {
        // Of two measures with one UUID, the first read keeps it. The second gets a new UUID and
        // version, is saved, and is then entered under the new UUID, so both stay listed even if
        // the save failed.
        if (const auto clash = m_myMeasures.find(measure.uuid()); clash != m_myMeasures.end()) {
          const path keptDir = clash->second.directory();
          measure.changeUID();
          measure.incrementVersionId();
          const bool saved = measure.save();
          logFree(Warn, kChannel,
                  "Measure at '" + toString(measure.directory()) + "' had the UUID of the measure at '"
                    + toString(keptDir) + "'; it was given a new UUID"
                    + (saved ? " and saved" : ", which could not be saved"));
        }
        m_myMeasures.emplace(measure.uuid(), measure);
      }
    }

    m_qmxMeasures.clear();
    for (const QMXMeasure& measure : localQmxMeasures()) {
      // Unlike the user's measures, a clashing library measure is not changed: the first read
      // stays and the later one is logged and left out.
      const auto [kept, inserted] = m_qmxMeasures.emplace(measure.uuid(), measure);
      if (!inserted) {
        logFree(Error, kChannel,
                "UUID of qmx measure at '" + toString(measure.directory())
                  + "' conflicts with other qmx measure, measure at '" + toString(kept->second.directory())
                  + "' will be used instead");
      }
    }
  }

  // Runs after the lock's block has ended, so a list request made from within reset is not refused
  // on account of this rebuild.
  if (m_libraryController) {
    m_libraryController->reset();
  }
}

QMXMeasure MeasureManager::insertReplaceMeasure(const UUID& id) {
  const boost::optional<QMXMeasure> measure = getMeasure(id);
  if (!measure) {
    fail("Cannot find measure '" + toString(id) + "'");
  }
  const boost::optional<model::Model> model = currentModel();
  if (!model) {
    throw std::runtime_error("Failed to add measure to the project");
  }
  WorkflowJSON workflow = model->workflowJSON();
  // Three ways on from here: no copy in the project adds one, a copy of the same version is
  // returned as it is, and a differing version puts the choice to the user.
  const boost::optional<QMXMeasure> existing = workflow.getQMXMeasureByUUID(id);
  if (!existing) {
    if (auto copy = workflow.addMeasure(*measure)) {
      return *copy;
    }
    logFree(Info, kChannel, "WorkflowJSON::addMeasure failed");
    throw std::runtime_error("Failed to add measure to the project");
  }
  if (existing->versionUUID() == measure->versionUUID()) {
    return *existing;
  }

  QWidget* parent = m_app ? m_app->mainWidget() : nullptr;
  MeasureVersionDialog dialog(parent);
  if (DialogService::instance().exec(dialog) != QDialog::Accepted) {
    logFree(Info, kChannel, "User canceled drop event for mismatched measure version");
    throw std::runtime_error("User canceled update / insert of measure");
  }
  if (!dialog.replaceChosen()) {
    logFree(Info, kChannel, "User chose to use existing copy of measure for new instance");
    return *existing;
  }

  logFree(Info, kChannel, "User chose to replace existing instances with new version of measure");
  const auto [ok, text] = updateMeasure(*measure);
  if (!ok) {
    // The user sees the real reason here; the exception that follows carries a fixed text and
    // serves to stop the caller. Exceptions out of updateMeasure itself pass by without this box.
    DialogService::instance().plainTextBox(QMessageBox::Critical, parent, QStringLiteral("Error Updating Measure"),
                                           toQString(text));
    throw std::runtime_error("Unknown error occurred in updateMeasure");
  }
  // Fetched again because existing was read before the update and describes the replaced copy.
  const boost::optional<QMXMeasure> updatedMeasure = model->workflowJSON().getQMXMeasureByUUID(id);
  BOOST_ASSERT(updatedMeasure);
  if (!updatedMeasure) {
    // Reported rather than handing back a copy the project does not hold.
    throw std::runtime_error("Failed to add measure to the project");
  }
  return *updatedMeasure;
}

void MeasureManager::updateMeasures(const std::vector<QMXMeasure>& measures, bool showMessage) {
  std::vector<QMXMeasure> used;
  if (const boost::optional<model::Model> model = currentModel()) {
    const WorkflowJSON workflow = model->workflowJSON();
    for (const QMXMeasure& measure : measures) {
      // Matches by UUID and not by version, so a measure the project holds in another version is
      // refreshed, while one it does not use is skipped rather than added.
      if (workflow.getQMXMeasureByUUID(measure.uuid())) {
        used.push_back(measure);
      }
    }
  }

  std::vector<std::string> failures;
  {
    // The block ends the progress bar before the message box opens.
    ProcessEventsProgressBar progress;
    progress.setMaximum(std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < used.size(); ++i) {
      progress.setValue(static_cast<int>(i));
      // A server failure is one measure's failure, not the end of the others.
      try {
        const auto [ok, text] = updateMeasure(used[i]);
        if (!ok) {
          failures.push_back(text);
        }
      } catch (const std::exception& e) {
        failures.push_back("An error occurred while updating measure '" + used[i].displayName() + "':\n  " + e.what());
        logFree(Error, kChannel, failures.back());
      }
    }
    progress.setValue(static_cast<int>(used.size()));
  }

  if (!showMessage) {
    return;
  }
  // A measure adds at most one entry to failures, so this cannot go below zero. With five used and
  // two failed the text reads "3 measures updated" and, on a second line, "2 measure updates
  // failed".
  const std::size_t updated = used.size() - failures.size();
  QString text = QString::number(updated) + QStringLiteral(" measure") + (updated == 1 ? QString() : QStringLiteral("s"))
                 + QStringLiteral(" updated");
  QWidget* parent = m_app ? m_app->mainWidget() : nullptr;
  if (failures.empty()) {
    DialogService::instance().information(parent, QStringLiteral("Measures Updated"), text, QMessageBox::Ok);
    return;
  }
  text += QStringLiteral("\n") + QString::number(failures.size()) + QStringLiteral(" measure update")
          + (failures.size() > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(" failed");
  QString details;
  for (const std::string& failure : failures) {
    details += toQString(failure) + QStringLiteral("\n\n");
  }
  QMessageBox box(parent);
  box.setWindowTitle(QStringLiteral("Measures Updated"));
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setDetailedText(details);
  box.setStandardButtons(QMessageBox::Ok);
  // The spacer, 330 pixels wide in a new last row across the columns, keeps the box from being
  // narrow. The layout takes ownership of it; a box with another kind of layout is left alone.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(330, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  DialogService::instance().exec(box);
}

std::string MeasureManager::suggestMeasureName(const QMXMeasure& measure) const {
  const std::string base = measure.displayName();
  std::set<std::string> taken;
  if (const boost::optional<model::Model> model = currentModel()) {
    for (const WorkflowStep& step : model->workflowJSON().workflowSteps()) {
      // Steps that are not measure steps, and measure steps without a name, take no name.
      if (const auto measureStep = step.optionalCast<MeasureStep>()) {
        if (const auto name = measureStep->name()) {
          taken.insert(*name);
        }
      }
    }
  }
  if (taken.count(base) == 0) {
    return base;
  }
  // If "Add Shade" and "Add Shade 1" are taken, the first free candidate is "Add Shade 2". The
  // loop ends because the set of taken names is finite.
  for (unsigned number = 1;; ++number) {
    std::string candidate = base + " " + std::to_string(number);
    if (taken.count(candidate) == 0) {
      return candidate;
    }
  }
}

void MeasureManager::checkForRemoteQMXUpdates() {
  updateFromOnlineLibrary(true);
}

void MeasureManager::downloadQMXMeasures() {
  updateFromOnlineLibrary(false);
}

void MeasureManager::updateFromOnlineLibrary(bool askFirst) {
  QWidget* parent = m_app ? m_app->mainWidget() : nullptr;
  DialogService& dialogs = DialogService::instance();
  const QString title = askFirst ? tr("Measures Updated") : QStringLiteral("Measures Updated");
  // An unreachable library would otherwise read as "all up-to-date".
  if (!RemoteQMX::isOnline()) {
    dialogs.information(parent, QStringLiteral("Offline"),
                        QStringLiteral("You appear to be offline, please connect to the internet to access the QMX."),
                        QMessageBox::Ok);
    return;
  }

  RemoteQMX remote(LocalQMX::instance());
  const unsigned found = remote.checkForMeasureUpdates();
  if (found == 0) {
    dialogs.information(parent, title,
                        askFirst ? tr("All measures are up-to-date.") : QStringLiteral("All measures are up-to-date."),
                        QMessageBox::Ok);
    return;
  }

  const std::vector<QMXSearchResult> updates = remote.measuresWithUpdates();
  std::string details;
  std::vector<QMXMeasure> oldVersions;
  for (const QMXSearchResult& result : updates) {
    details += "* name: " + result.name() + "\n";
    details += " - uid: " + result.uid() + "\n";
    // Old versions are collected from the current list, before the rebuild at the end replaces it.
    // A result that is not listed lacks the old version line and leads to no removal.
    if (const auto old = m_qmxMeasures.find(toUUID(result.uid())); old != m_qmxMeasures.end()) {
      details += " - old versionId: " + old->second.versionId() + "\n";
      oldVersions.push_back(old->second);
    }
    details += " - new versionId: " + result.versionId() + "\n\n";
  }

  if (askFirst) {
    QMessageBox box(QMessageBox::Question, title,
                    QString::number(found)
                      + tr(" measures have been updated on QMX compared to your local QMX directory.\n")
                      + tr("Would you like update them?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDetailedText(toQString(details));
    // Closing the box counts as No, as nothing but Yes goes on to the download.
    if (dialogs.exec(box) != QMessageBox::Yes) {
      return;
    }
  }

  const std::vector<QMXMeasure> stored = remote.updateMeasures();
  const auto arrived = [&](const std::string& uid) {
    return std::any_of(stored.begin(), stored.end(), [&](const QMXMeasure& m) { return m.uid() == uid; });
  };
  // An old version goes only once its successor is in the library.
  for (const QMXMeasure& old : oldVersions) {
    if (std::any_of(stored.begin(), stored.end(), [&](const QMXMeasure& m) {
          // The version must differ as well: if the stored measure had the old version id,
          // removing that version would delete the copy just counted as arrived.
          return m.uid() == old.uid() && m.versionId() != old.versionId();
        })) {
      LocalQMX::instance().removeMeasure(old);
    }
  }
  std::string failed;
  for (const QMXSearchResult& result : updates) {
    // Whatever was announced but not stored is reported: with three updates and two stored, the
    // third is listed by name and uid.
    if (!arrived(result.uid())) {
      failed += "* name: " + result.name() + "\n - uid: " + result.uid() + "\n";
    }
  }
  if (!failed.empty()) {
    details += "Not updated, the old version is kept:\n" + failed;
    logFree(Warn, kChannel, "Measures not updated from the online library:\n" + failed);
  }

  // Runs after the removals, so the lists show the library's final state. The argument false skips
  // the user's folder, which the download did not touch.
  updateMeasuresLists(false);

  // A confirmed update that fully succeeded ends without another box; a failure is shown either
  // way.
  if (askFirst && failed.empty()) {
    return;
  }
  const std::size_t count = stored.size();
  QMessageBox box(parent);
  box.setIcon(failed.empty() ? QMessageBox::Information : QMessageBox::Warning);
  box.setWindowTitle(QStringLiteral("Measures Updated"));
  box.setText(count == 1 ? QStringLiteral("1 measure has been updated.")
                         : QString::number(count) + QStringLiteral(" measures have been updated."));
  box.setDetailedText(toQString(details));
  box.setStandardButtons(QMessageBox::Ok);
  dialogs.exec(box);
}

void MeasureManager::openMeasureFolder(const QMXMeasure& measure) {
  DesktopServices::instance().openUrl(QUrl::fromLocalFile(QDir::toNativeSeparators(toQString(measure.directory()))));
}

void MeasureManager::addMeasure() {
  QMXMeasureDialog dialog;
  if (DialogService::instance().exec(dialog) != QDialog::Accepted) {
    return;
  }
  const boost::optional<QMXMeasure> created = dialog.createMeasure();
  if (!created) {
    return;
  }
  openMeasureFolder(*created);
  updateMeasuresLists();
  // Looked up after the rebuild, so the signal carries the measure as listed. If the rebuild was
  // turned away by the mutex, the new measure may not be listed yet and no signal is sent.
  const boost::optional<QMXMeasure> measure = getMeasure(created->uuid());
  BOOST_ASSERT(measure);
  if (measure) {
    emit newMeasure(*measure);
  }
}

void MeasureManager::duplicateSelectedMeasure() {
  BOOST_ASSERT(m_libraryController);
  if (!m_libraryController) {
    return;
  }
  const boost::optional<UUID> selected = m_libraryController->selectedMeasureUUID();
  if (!selected) {
    return;
  }
  const boost::optional<QMXMeasure> measure = getMeasure(*selected);
  if (!measure) {
    return;
  }
  // Has the server reload this one folder before the form opens. A refused or failed request does
  // not stop the copying.
  postUpdateMeasures(measure->directory(), true);

  QMXMeasureDialog dialog(*measure);
  if (DialogService::instance().exec(dialog) != QDialog::Accepted) {
    return;
  }
  const boost::optional<QMXMeasure> copy = dialog.createMeasure();
  if (!copy) {
    return;
  }
  openMeasureFolder(*copy);
  updateMeasuresLists();
  // Sends the created copy itself, without looking it up, so the signal goes out even if the
  // rebuild was turned away.
  emit newMeasure(*copy);
}

}  // namespace vantora
