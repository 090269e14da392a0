/*
 * Talks JSON over HTTP to a measure server on the local machine, one blocking exchange at a time
 * per call, while the calling thread's events keep running. Because events run during a request,
 * the address, the argument cache and the document can change under a waiting method, so results
 * are checked against the address or cache generation they were asked for. saveTempModel writes
 * the model copy that getArguments then names to the server, and it empties the cache of arguments
 * computed from the former copy.
 */
#include "MeasureManager.hpp"

#include "BaseApp.hpp"

#include <model_editor/ApplicationSingleton.hpp>
#include <model_editor/Conversions.hpp>
#include <model_editor/SettingEntry.hpp>

#include <roriruveru/measure/RubyException.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/utilities/core/Exception.hpp>
#include <roriruveru/utilities/core/Logger.hpp>
#include <roriruveru/utilities/filetypes/WorkflowJSON.hpp>
#include <roriruveru/utilities/idf/VtmWorkspace.hpp>
#include <roriruveru/utilities/qmx/QMXMeasure.hpp>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QThread>

#include <json/json.h>

#include <boost/assert.hpp>
#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <memory>
#include <mutex>
#include <source_location>
#include <sstream>

namespace vantora {

namespace {

  const char* kChannel = "vantora.MeasureManager";

  // A server that takes a request and never answers must not freeze the window.
  const SettingEntry kRequestTimeout{"measureManager/requestTimeoutSeconds", QMetaType::Int, 60};

  // At least one second, so a stored 0 or negative number gives 1000 ms; the default 60 gives
  // 60000. The cast comes before the multiplication so that a large setting does not overflow an
  // int.
  qint64 requestTimeoutMsec() {
    const int seconds =
      kRequestTimeout.read(QSettings()).toInt();
    return static_cast<qint64>(std::max(1, seconds)) * 1000;
  }

  // Logs at Fatal and throws the SDK's exception, located at the caller.
  [[noreturn]] void fail(const std::string& message,
                         const std::source_location where = std::source_location::current()) {
    logFree(Fatal, kChannel, message);
    throw Exception(std::string(where.file_name()) + ":" + std::to_string(where.line()) + " : " + message);
  }

  // The empty indentation puts the document on one line, and emitUTF8 writes non-ASCII characters,
  // as in folder names, unescaped.
  QByteArray jsonBody(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return QByteArray::fromStdString(Json::writeString(builder, value));
  }

  // Starts as a failure, so an early return needs to fill in only the error. The body is kept for
  // a failed HTTP status too, because getArguments reports it.
  struct ServerReply
  {
    bool ok = false;
    QByteArray body;
    QString error;
  };

  bool isLoopback(const QUrl& url) {
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
  }

  // One request to `endpoint` of the server at `base`: GET without a body,
  // POST with one. Pumps the calling thread's events until the reply is in or
  // `timeoutMsec` has passed.
  ServerReply exchange(const QUrl& base, const QString& endpoint, const QByteArray* body, qint64 timeoutMsec) {
    ServerReply result;
    QUrl url(base);
    url.setPath(endpoint, QUrl::DecodedMode);
    if (!url.isValid() || !isLoopback(url)) {
      result.error =
        QStringLiteral("the measure manager's address '%1' is not on the loopback interface").arg(url.toString());
      logFree(Error, kChannel, toString(result.error));
      return result;
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("json"));
    // The server is local: no proxy, and no redirect to anywhere else.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    // Declared after the manager, which is the reply's parent, so the reply is destroyed first and
    // is not deleted twice.
    const std::unique_ptr<QNetworkReply> reply(body ? manager.post(request, *body) : manager.get(request));

    QElapsedTimer clock;
    clock.start();
    // Handlers run from this loop can call back into this class, so callers must not assume that
    // members are unchanged after an exchange.
    while (!reply->isFinished()) {
      if (clock.elapsed() >= timeoutMsec) {
        reply->abort();
        result.error = QStringLiteral("no answer from %1 within %2 ms").arg(url.toString()).arg(timeoutMsec);
        logFree(Error, kChannel, toString(result.error));
        return result;
      }
      ApplicationSingleton::instance().processEvents();
    }

    result.body = reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The status is tested as well as the error because a redirect that is not followed is no
    // network error: a 302 arrives with NoError and ends as "HTTP status 302". With no HTTP answer
    // the status reads 0, which also fails.
    result.ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    if (!result.ok) {
      result.error = reply->error() == QNetworkReply::NoError ? QStringLiteral("HTTP status %1").arg(status)
                                                                : reply->errorString();
    }
    return result;
  }

  // A null value yields an empty list. An element that is an object or array makes asString throw,
  // which getArguments catches for each argument.
  std::vector<std::string> stringsOf(const Json::Value& array) {
    std::vector<std::string> strings;
    for (const auto& element : array) {
      strings.push_back(element.asString());
    }
    return strings;
  }

}  // namespace

MeasureManager::MeasureManager(BaseApp* app) : m_app(app) {}

MeasureManager::~MeasureManager() = default;

void MeasureManager::setUrl(const QUrl& url) {
  const QMutexLocker lock(&m_urlMutex);
  // Setting the same address again keeps the started state; another address has to answer before
  // it counts as started.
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

// The address may have been replaced while the request ran. Comparing under the lock that setUrl
// takes keeps an answer from the old server from marking the new one as started.
void MeasureManager::markStarted(const QUrl& askedUrl) {
  const QMutexLocker lock(&m_urlMutex);
  if (askedUrl == m_url) {
    m_started = true;
  }
}

bool MeasureManager::waitForStarted(int msec) {
  if (m_started) {
    return true;
  }
  // Both the number of tries and the clock limit the wait: 10000 ms allows up to 500 tries, fewer
  // when requests are slow. Below 20 ms there is no try at all, and only the current state is
  // returned.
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
    // Read anew for each try, so a wait already under way follows an address set in the meantime.
    const QUrl asked = url();
    if (exchange(asked, QStringLiteral("/"), nullptr, std::min(requestTimeoutMsec(), remaining)).ok) {
      markStarted(asked);
      // Still false when the address changed during the request; the loop then goes on with the
      // new one.
      if (m_started) {
        return true;
      }
    }
    QThread::msleep(20);
  }
  QUrl looked = url();
  looked.setPath(QStringLiteral("/"));
  logFree(Error, kChannel, "Measure manager server failed to start. Was looking at URL=" + toString(looked.toString()));
  return m_started;
}

bool MeasureManager::postListRequest(const char* endpoint, const Json::Value& body) {
  // The result is not needed here: if the server is still silent, the post below fails and is
  // logged with its own error.
  waitForStarted(10000);
  // Only tries the lock. A second list request can arrive from an event handled inside exchange on
  // this same thread, and waiting there would block the very call that holds the lock. Such a
  // request returns false without being sent.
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
  // Sent as the string "true" or "false", not as a JSON boolean.
  body["force_reload"] = forceReload ? "true" : "false";
  return postListRequest("/update_measures", body);
}

bool MeasureManager::postReset() {
  return postListRequest("/reset", Json::Value(Json::objectValue));
}

// Answers from the cache by measure folder, otherwise asks the server, which reads the model from
// the file saveTempModel last wrote. Failures of the request, of parsing or of a single argument
// are thrown through fail, and nothing is cached for them.
std::vector<measure::VTArgument> MeasureManager::getArguments(const QMXMeasure& measure) {
  const path folder = measure.directory();
  if (auto cached = m_measureArguments.find(folder); cached != m_measureArguments.end()) {
    return cached->second;
  }

  Json::Value request(Json::objectValue);
  request["measure_dir"] = toString(folder);
  request["vtm_path"] = toString(m_tempModelPath);
  const QByteArray data = jsonBody(request);
  // Noted before the request so that a clearArguments run by an event during it can be detected
  // afterwards.
  const unsigned generation = m_argumentsGeneration;
  const ServerReply reply = exchange(url(), QStringLiteral("/compute_arguments"), &data, requestTimeoutMsec());
  const std::string text = reply.body.toStdString();
  if (!reply.ok) {
    // The server's own text tells more than the network error, so it is preferred when there is
    // one.
    fail("Error computing arguments: " + (text.empty() ? toString(reply.error) : text));
  }

  Json::Value root;
  bool parsed = false;
  try {
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream stream(text);
    parsed = Json::parseFromStream(builder, stream, &root, &errors);
  } catch (const Json::Exception&) {
    // Too deep a nesting throws instead of failing.
  }
  // isObject has to come first, since indexing an array or a string by name throws. A missing
  // "arguments" member reads as null and means a measure without arguments.
  if (!parsed || !root.isObject() || !(root["arguments"].isNull() || root["arguments"].isArray())) {
    fail("Error computing arguments: " + text);
  }

  std::vector<measure::VTArgument> arguments;
  // Problems are collected so that one message covers the whole list. With three arguments and a
  // bad second one, the third is still tried, but the call fails and returns none of them.
  std::string errors;
  for (const Json::Value& element : root["arguments"]) {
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
  // If the cache was cleared meanwhile, say generation 4 became 5, this answer may belong to the
  // former model: it is returned but not stored.
  if (generation == m_argumentsGeneration) {
    m_measureArguments.emplace(folder, arguments);
  }
  return arguments;
}

// Builds the argument by type, then adds the default and the display texts that the JSON carries.
// A value of an unconvertible JSON type throws, and getArguments adds that to its errors.
boost::optional<measure::VTArgument> MeasureManager::getArgument(const measure::VTArgumentType& type,
                                                                 const Json::Value& json) {
  using measure::VTArgument;
  using measure::VTArgumentType;

  const std::string name = json.get("name", "").asString();
  const bool required = json.get("required", false).asBool();
  const bool modelDependent = json.get("model_dependent", false).asBool();

  boost::optional<VTArgument> result;
  switch (type.value()) {
    case VTArgumentType::Boolean:
      result = VTArgument::makeBoolArgument(name, required, modelDependent);
      break;
    // Ends as a Double argument, which is why the switch for the default asks the result for its
    // type instead of using the one passed in.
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
      // Names pair with values by position, so a list of another length is useless: three values
      // with two names show the three values themselves.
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
      // String, Choice and Path all keep their default as text.
      default:
        result->setDefaultValue(defaultValue.asString());
        break;
    }
  }

  BOOST_ASSERT(result);
  // Reached without a result when no case matched the type; where asserts are compiled out,
  // getArguments reports it as an argument it could not convert.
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
  m_measureArguments.clear();
  // Counted up even when the cache is empty, so that a request still under way does not store its
  // outdated answer.
  ++m_argumentsGeneration;
}

void MeasureManager::saveTempModel(const path& modelTempDir) {
  waitForStarted(10000);
  // Fetched after the wait, not before, because events handled during it may have changed the open
  // document.
  const boost::optional<model::Model> model = currentModel();
  boost::system::error_code ec;
  // Without a model or the folder, the former path and the cached arguments stay as they are. The
  // error code keeps exists from throwing.
  if (!model || !boost::filesystem::exists(modelTempDir, ec)) {
    return;
  }
  m_tempModelPath = modelTempDir / "temp_measure_manager.vtm";
  saveVtmFile(*model, m_tempModelPath);
  // The cached arguments were computed from the former content of the file.
  clearArguments();
}

path MeasureManager::tempModelPath() const {
  return m_tempModelPath;
}

// On success the second value is the folder name of the project's copy, such as "AddOverhangs" for
// a copy in "measures/AddOverhangs"; on failure it is the message to show.
std::pair<bool, std::string> MeasureManager::updateMeasure(const QMXMeasure& measure) {
  std::pair<bool, std::string> result(true, std::string());
  try {
    // Called for its exception, not its result: a measure whose arguments cannot be computed
    // throws here, before the workflow is touched.
    getArguments(measure);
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

}  // namespace vantora
