#include "MeasureManagerHandlers.hpp"

#include <roriruveru/utilities/core/Json.hpp>

#include <json/json.h>

#include <boost/filesystem.hpp>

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
    return completeAndNormalize(folder);
  }

  template <typename Stamp>
  Stamp xmlStampOf(const path& folder) {
    std::error_code ec;
    const std::filesystem::path xml = std::filesystem::path((folder / "measure.xml").native());
    Stamp stamp;
    stamp.time = std::filesystem::last_write_time(xml, ec);
    stamp.size = ec ? 0 : std::filesystem::file_size(xml, ec);
    return stamp;
  }

}  // namespace

MeasureManagerHandlers::MeasureManagerHandlers(LocalQMX& library) : m_library(library) {}

HttpReply MeasureManagerHandlers::handle(const std::string& method, const std::string& target,
                                         const std::string& body) {
  const std::string route = target.substr(0, target.find('?'));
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

HttpReply MeasureManagerHandlers::reset() {
  m_measures.clear();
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
  const QMXMeasure& measure = measureIn(*folder, false);
  if (measure.error()) {
    return errorReply(400, *measure.error());
  }
  Json::Value value = measureSummary(measure);
  value["description"] = measure.description();
  value["modeler_description"] = measure.modelerDescription();
  Json::Value arguments(Json::arrayValue);
  for (const auto& argument : measure.arguments()) {
    arguments.append(argumentJson(argument));
  }
  value["arguments"] = arguments;
  return jsonReply(value);
}

const QMXMeasure& MeasureManagerHandlers::measureIn(const path& folder, bool forceReload) {
  const XmlStamp stamp = xmlStampOf<XmlStamp>(folder);
  auto it = m_measures.find(folder);
  if (it != m_measures.end() && !forceReload && it->second.stamp == stamp) {
    return it->second.measure;
  }
  return m_measures.insert_or_assign(folder, CachedMeasure{QMXMeasure(folder), stamp}).first->second.measure;
}

}  // namespace vantora::cli
