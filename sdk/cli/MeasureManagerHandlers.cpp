/*
 * Turns a method, path and body into a finished HttpReply with no network involved: handle() picks
 * the endpoint, checks the body and calls the private method for it. Helpers that can fail fill an
 * HttpReply and return an empty or false result, and the caller sends that reply. Measures,
 * computed arguments, checked models and translations sit in maps keyed by path, and their stamps
 * are compared with the files on disk before reuse. The maps have no lock, so calls to handle()
 * must not overlap.
 */
#include "MeasureManagerHandlers.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/core/Checksum.hpp>
#include <roriruveru/core/Json.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <json/json.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <sstream>

namespace fs = boost::filesystem;

namespace vantora::cli {

namespace {

  HttpReply jsonReply(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return HttpReply{200, "application/json", Json::writeString(builder, value), {}};
  }

  // One line that says what was wrong with the request.
  HttpReply errorReply(int status, std::string reason) {
    for (char& c : reason) {
      if (c == '\n' || c == '\r') {
        c = ' ';
      }
    }
    return HttpReply{status, "text/plain; charset=utf-8", reason, {}};
  }

  Json::Value measureSummary(const QMXMeasure& measure) {
    Json::Value value(Json::objectValue);
    value["measure_dir"] = toString(measure.directory());
    value["uid"] = measure.uid();
    value["version_id"] = measure.versionId();
    value["name"] = measure.name();
    value["display_name"] = measure.displayName();
    value["class_name"] = measure.className();
    value["measure_type"] = measure.measureType().valueName();
    if (measure.error()) {
      value["error"] = *measure.error();
    }
    return value;
  }

  Json::Value argumentJson(const QMXMeasureArgument& declared) {
    using measure::VTArgumentType;
    const measure::VTArgument argument = declared.toVTArgument();
    Json::Value value(Json::objectValue);
    value["name"] = argument.name();
    value["display_name"] = argument.displayName();
    if (argument.description()) {
      value["description"] = *argument.description();
    }
    value["type"] = declared.type().valueName();
    if (argument.units()) {
      value["units"] = *argument.units();
    }
    value["required"] = argument.required();
    value["model_dependent"] = argument.modelDependent();
    if (argument.hasDefaultValue()) {
      // The default keeps its JSON type: true for a Boolean, 0.5 for a Double or Quantity, 3 for
      // an Integer. Choice, Path and the remaining types are sent as text, so a new numeric type
      // needs its own case here.
      switch (argument.type().value()) {
        case VTArgumentType::Boolean:
          value["default_value"] = argument.defaultValueAsBool();
          break;
        case VTArgumentType::Double:
        case VTArgumentType::Quantity:
          value["default_value"] = argument.defaultValueAsDouble();
          break;
        case VTArgumentType::Integer:
          value["default_value"] = argument.defaultValueAsInteger();
          break;
        default:
          value["default_value"] = argument.defaultValueAsString();
          break;
      }
    }
    if (argument.type() == VTArgumentType::Choice) {
      Json::Value values(Json::arrayValue);
      Json::Value names(Json::arrayValue);
      for (const auto& choice : argument.choiceValues()) {
        values.append(choice);
      }
      for (const auto& name : argument.choiceValueDisplayNames()) {
        names.append(name);
      }
      value["choice_values"] = values;
      value["choice_display_names"] = names;
    }
    if (argument.type() == VTArgumentType::Path) {
      value["is_read"] = argument.isRead();
      value["extension"] = argument.extension();
    }
    return value;
  }

  // The folder named by the member `key`: an absolute path that exists.
  boost::optional<path> folderMember(const Json::Value& request, const char* key, HttpReply& error) {
    // A missing member of a const Json::Value reads as null and fails isString(), so an absent key
    // and one of the wrong type get the same reply. The lookup needs an object, which handle() has
    // made sure of.
    if (!request[key].isString() || request[key].asString().empty()) {
      error = errorReply(400, std::string("the request has no \"") + key + "\" text");
      return boost::none;
    }
    const path folder = toPath(request[key].asString());
    if (!folder.is_absolute()) {
      error = errorReply(400, "the measure folder '" + request[key].asString() + "' is not an absolute path");
      return boost::none;
    }
    boost::system::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      error = errorReply(400, "cannot find the measure folder '" + request[key].asString() + "'");
      return boost::none;
    }
    // The same function is applied wherever a folder becomes a cache key, so lookups from a
    // request agree with entries made from a measure's directory().
    return completeAndNormalize(folder);
  }

  // A template because XmlStamp is a private type of MeasureManagerHandlers, which this free
  // function cannot name; the members pass it in.
  template <typename Stamp>
  Stamp xmlStampOf(const path& folder) {
    std::error_code ec;
    const std::filesystem::path xml = std::filesystem::path((folder / "measure.xml").native());
    Stamp stamp;
    stamp.time = std::filesystem::last_write_time(xml, ec);
    // Neither call throws, and a failure gives a fixed time and size, so a measure.xml that stays
    // missing compares equal to itself on the next request.
    stamp.size = ec ? 0 : std::filesystem::file_size(xml, ec);
    return stamp;
  }

  // What tells a changed measure folder: every file's name, size and time.
  std::string folderStampOf(const path& folder) {
    std::error_code ec;
    std::vector<std::string> entries;
    const std::filesystem::path root(folder.native());
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code fileError;
      if (!it->is_regular_file(fileError)) {
        continue;
      }
      const auto size = it->file_size(fileError);
      const auto time = it->last_write_time(fileError).time_since_epoch().count();
      // A file lib/a.rb of 120 bytes gives its relative name, 120 and its time as a tick count.
      // Saving it with 121 bytes, renaming it or removing it changes the stamp, and arguments
      // cached under the old one are no longer used.
      entries.push_back(it->path().lexically_relative(root).string() + "\t" + std::to_string(size) + "\t"
                        + std::to_string(time));
    }
    // Directory iteration has no specified order, so without the sort an unchanged folder could
    // give two different stamps.
    std::sort(entries.begin(), entries.end());
    std::string stamp;
    for (const auto& entry : entries) {
      stamp += entry + "\n";
    }
    return stamp;
  }

  // The arguments a child answered, each an object with a name and a type.
  bool wellFormedArguments(const Json::Value& arguments) {
    if (!arguments.isArray()) {
      return false;
    }
    for (const auto& argument : arguments) {
      // isObject() must be tested first, since looking up a member in a number or a text makes
      // jsoncpp raise an error. An empty array passes, as a measure may have no arguments.
      if (!argument.isObject() || !argument["name"].isString() || !argument["type"].isString()) {
        return false;
      }
    }
    return true;
  }

  // A measure whose code failed: the reply carries the failure's own words,
  // which the application shows as the measure's error.
  constexpr int kMeasureFailed = 422;

}  // namespace

MeasureManagerHandlers::MeasureManagerHandlers(LocalQMX& library, const MeasureHost* scripts,
                                               const BuiltInMeasures* builtIns)
  : m_library(library), m_scripts(scripts), m_builtIns(builtIns) {}

HttpReply MeasureManagerHandlers::handle(const std::string& method, const std::string& target,
                                         const std::string& body) {
  const std::string route = target.substr(0, target.find('?'));
  // A new POST endpoint needs an entry here and a branch at the end; with the entry alone it would
  // fall through to computeArguments(). The path is judged before the method, so an unknown path
  // gives 404 even for GET, while GET on /reset gives 405.
  const bool knownPost = route == "/qmx_measures" || route == "/update_measures" || route == "/reset"
                         || route == "/compute_arguments";
  if (route == "/") {
    if (method != "GET") {
      HttpReply reply = errorReply(405, "use GET for /");
      reply.allow = "GET";
      return reply;
    }
    return status();
  }
  if (!knownPost) {
    return errorReply(404, "there is no endpoint " + route);
  }
  if (method != "POST") {
    HttpReply reply = errorReply(405, "use POST for " + route);
    reply.allow = "POST";
    return reply;
  }

  // An empty body counts as an empty object, so /qmx_measures and /reset can be posted without
  // one. A body that is present must be a JSON object even for those two, which do not read it.
  Json::Value request(Json::objectValue);
  if (!body.empty()) {
    auto parsed = parseJson(body);
    if (!parsed) {
      return errorReply(400, "the request body is not JSON");
    }
    if (!parsed->isObject()) {
      return errorReply(400, "the request body is not a JSON object");
    }
    request = std::move(*parsed);
  }
  if (route == "/qmx_measures") {
    return qmxMeasures();
  }
  if (route == "/update_measures") {
    return updateMeasures(request);
  }
  if (route == "/reset") {
    return reset();
  }
  return computeArguments(request);
}

HttpReply MeasureManagerHandlers::status() const {
  Json::Value value(Json::objectValue);
  value["status"] = "running";
  return jsonReply(value);
}

HttpReply MeasureManagerHandlers::qmxMeasures() {
  Json::Value list(Json::arrayValue);
  for (const auto& measure : m_library.measures()) {
    const path folder = completeAndNormalize(measure.directory());
    m_measures.insert_or_assign(folder, CachedMeasure{measure, xmlStampOf<XmlStamp>(folder)});
    list.append(measureSummary(measure));
  }
  Json::Value value(Json::objectValue);
  value["measures"] = list;
  return jsonReply(value);
}

HttpReply MeasureManagerHandlers::updateMeasures(const Json::Value& request) {
  HttpReply error;
  auto folder = folderMember(request, "measure_dir", error);
  if (!folder) {
    return error;
  }
  bool forceReload = false;
  const Json::Value& force = request["force_reload"];
  if (force.isBool()) {
    forceReload = force.asBool();
  } else if (force.isString() && (force.asString() == "true" || force.asString() == "false")) {
    forceReload = force.asString() == "true";
  } else if (!force.isNull()) {
    return errorReply(400, "\"force_reload\" must be true or false");
  }

  Json::Value list(Json::arrayValue);
  boost::system::error_code ec;
  // A measure.xml directly in the folder makes it a single measure, whose load error fails the
  // request. In a folder of measures, one that carries an error is listed with it in its summary,
  // and the others are still returned.
  if (fs::exists(*folder / "measure.xml", ec)) {
    const QMXMeasure& measure = measureIn(*folder, forceReload);
    if (measure.error()) {
      return errorReply(400, *measure.error());
    }
    list.append(measureSummary(measure));
  } else {
    // A folder of measures, such as the user's own.
    for (const auto& found : QMXMeasure::getMeasuresInDir(*folder)) {
      list.append(measureSummary(measureIn(completeAndNormalize(found.directory()), forceReload)));
    }
  }
  Json::Value value(Json::objectValue);
  value["measures"] = list;
  return jsonReply(value);
}

// Translated models stay, as translatedModel() compares their stamp before using them. References
// returned by measureIn() must not be used after this.
HttpReply MeasureManagerHandlers::reset() {
  m_measures.clear();
  m_arguments.clear();
  m_checkedModels.clear();
  return jsonReply(Json::Value(Json::objectValue));
}

HttpReply MeasureManagerHandlers::computeArguments(const Json::Value& request) {
  HttpReply error;
  auto folder = folderMember(request, "measure_dir", error);
  if (!folder) {
    return error;
  }
  if (!request["vtm_path"].isNull() && !request["vtm_path"].isString()) {
    return errorReply(400, "\"vtm_path\" must be a text");
  }
  // A copy, because measureIn() returns an element of m_measures that a later reload of the same
  // folder overwrites.
  const QMXMeasure measure = measureIn(*folder, false);
  if (measure.error()) {
    return errorReply(400, *measure.error());
  }
  Json::Value value = measureSummary(measure);
  value["description"] = measure.description();
  value["modeler_description"] = measure.modelerDescription();
  // The child is asked when there is a script host, the measure is not built in and the host has
  // no refusal. Otherwise the arguments declared by the measure are sent, and vtm_path matters no
  // further than its type check above.
  const bool builtIn = m_builtIns && m_builtIns->find(measure.uid());
  if (m_scripts && !builtIn && !m_scripts->refusal(measure)) {
    boost::optional<path> model;
    if (request["vtm_path"].isString() && !request["vtm_path"].asString().empty()) {
      model = toPath(request["vtm_path"].asString());
    }
    Json::Value arguments;
    if (!scriptArguments(measure, model, arguments, error)) {
      return error;
    }
    value["arguments"] = arguments;
    return jsonReply(value);
  }
  Json::Value arguments(Json::arrayValue);
  for (const auto& argument : measure.arguments()) {
    arguments.append(argumentJson(argument));
  }
  value["arguments"] = arguments;
  return jsonReply(value);
}

std::optional<std::string> MeasureManagerHandlers::checkModel(const path& file, std::string& stamp) {
  boost::system::error_code ec;
  if (!file.is_absolute() || !fs::is_regular_file(file, ec)) {
    return "cannot find the model '" + toString(file) + "'";
  }
  try {
    // The stamp is made before the lookup in m_checkedModels because the caller needs it for the
    // argument and translation caches even when the model is already known. The checksum is
    // computed on each call, so a change that keeps size and time can still show.
    stamp = std::to_string(fs::file_size(file, ec)) + ":" + std::to_string(fs::last_write_time(file, ec)) + ":"
            + checksum(file);
  } catch (const std::exception& e) {
    return "cannot read the model '" + toString(file) + "': " + e.what();
  }
  const auto checked = m_checkedModels.find(file);
  if (checked != m_checkedModels.end() && checked->second == stamp) {
    return std::nullopt;
  }
  vtversion::VersionTranslator translator;
  translator.setAllowNewerVersions(false);
  if (!translator.loadModel(file)) {
    std::string reasons;
    for (const auto& message : translator.errors()) {
      reasons += (reasons.empty() ? "" : "; ") + message.logMessage();
    }
    return "the model '" + toString(file) + "' cannot be loaded: " + (reasons.empty() ? "unknown error" : reasons);
  }
  // Reached by loadable models alone, so one that failed is loaded again, and its errors reported
  // afresh, at the next request.
  m_checkedModels[file] = stamp;
  return std::nullopt;
}

std::optional<path> MeasureManagerHandlers::translatedModel(const path& file, const std::string& stamp) {
  const auto known = m_translations.find(file);
  if (known != m_translations.end() && known->second.first == stamp) {
    return known->second.second;
  }
  if (!m_translationFolder) {
    // Made at the first translation and kept as a member, since the cached input files inside must
    // outlast the request; they go when the handlers are destroyed.
    m_translationFolder = std::make_unique<ScratchFolder>("vantora-translations");
  }
  if (!m_translationFolder->ok()) {
    return std::nullopt;
  }
  vtversion::VersionTranslator loader;
  const auto model = loader.loadModel(file);
  if (!model) {
    return std::nullopt;
  }
  const Workspace workspace = energyplus::ForwardTranslator().translateModel(*model);
  const path idf = m_translationFolder->path() / (std::to_string(m_translations.size()) + ".idf");
  const bool written = writeFileAtomically(idf, [&workspace](AtomicOutput& out) {
    std::ostringstream text;
    workspace.printIdf(text);
    return out.write(text.str());
  });
  if (!written) {
    return std::nullopt;
  }
  // Recorded after the file is written, so a failed write leaves no entry under the new stamp and
  // the next request translates again.
  m_translations[file] = {stamp, idf};
  return idf;
}

bool MeasureManagerHandlers::scriptArguments(const QMXMeasure& measure, const boost::optional<path>& model,
                                             Json::Value& arguments, HttpReply& error) {
  // Stays empty without a model. A stamp from checkModel() contains colons, so arguments computed
  // without a model are not taken for those of a request with one, or the reverse.
  std::string modelStamp;
  if (model) {
    if (const auto why = checkModel(*model, modelStamp)) {
      error = errorReply(400, *why);
      return false;
    }
  }
  // An EnergyPlus measure's arguments see the engine's input translated from
  // the model, or an empty workspace without one.
  std::optional<path> workspace;
  if (model && measure.measureType() == MeasureType::EnergyPlusMeasure) {
    workspace = translatedModel(*model, modelStamp);
    if (!workspace) {
      error = errorReply(500, "cannot translate the model '" + toString(*model) + "' for the measure");
      return false;
    }
  }
  const path folder = completeAndNormalize(measure.directory());
  // Taken before the child runs: if a file is edited meanwhile, the stored stamp is the older one
  // and the next request computes again.
  const std::string folderStamp = folderStampOf(folder);
  const auto cached = m_arguments.find(folder);
  if (cached != m_arguments.end() && cached->second.folderStamp == folderStamp
      && cached->second.modelStamp == modelStamp) {
    arguments = cached->second.arguments;
    return true;
  }

  // Serves the child as both exchange and working folder and is removed on return; by then the
  // answer is held in memory.
  ScratchFolder scratch("vantora-arguments");
  if (!scratch.ok()) {
    error = errorReply(500, "cannot make a scratch folder");
    return false;
  }
  Json::Value request = MeasureHost::request("arguments", measure);
  // The request names the translated workspace or the model, not both. An EnergyPlus measure
  // without a model gets neither member.
  if (workspace) {
    request["workspace_path"] = toString(*workspace);
  } else if (model) {
    request["model_path"] = toString(*model);
  }
  const HostAnswer host =
    m_scripts->call(measure, request, scratch.path(), scratch.path(), m_scripts->settings().argumentsTimeout);
  // No answer means the child gave no JSON object, and the host says why. An answer whose "ok" is
  // not true means the script ran and reported an error itself. Both end as kMeasureFailed, and
  // neither is cached.
  if (!host.answer) {
    error = errorReply(kMeasureFailed, host.failure);
    return false;
  }
  const Json::Value& answer = *host.answer;
  if (!(answer["ok"].isBool() && answer["ok"].asBool())) {
    const std::string why = answer["error"].isString() && !answer["error"].asString().empty()
                              ? answer["error"].asString()
                              : "the measure's arguments could not be computed";
    error = errorReply(kMeasureFailed, why);
    return false;
  }
  if (!wellFormedArguments(answer["arguments"])) {
    error = errorReply(kMeasureFailed, "the measure's arguments came back malformed (each needs a name and a type)");
    return false;
  }
  arguments = answer["arguments"];
  // There is one entry per measure folder: asking with model A, then B, then A again runs the
  // child three times, because the result for B replaces that for A.
  m_arguments[folder] = CachedArguments{folderStamp, modelStamp, arguments};
  return true;
}

const QMXMeasure& MeasureManagerHandlers::measureIn(const path& folder, bool forceReload) {
  // Read before the measure is loaded, so an edit during loading leaves an older stamp in the
  // cache and causes a reload next time.
  const XmlStamp stamp = xmlStampOf<XmlStamp>(folder);
  auto it = m_measures.find(folder);
  if (it != m_measures.end() && !forceReload && it->second.stamp == stamp) {
    return it->second.measure;
  }
  // insert_or_assign replaces an outdated entry, which insert would keep. The returned reference
  // points into the map; loading other folders does not disturb it, but replacing this entry
  // changes what it shows.
  return m_measures.insert_or_assign(folder, CachedMeasure{QMXMeasure(folder), stamp}).first->second.measure;
}

}  // namespace vantora::cli
