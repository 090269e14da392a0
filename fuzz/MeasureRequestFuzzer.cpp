// Feeds arbitrary requests to the measure-manager server's handlers, as the
// server hands them over: an input is "METHOD TARGET", a line end and the
// body, where "@MEASURE@" and "@MEASURES@" in the body stand for a measure
// folder and a folder of measures made at start. An input that starts with
// '<' is a measure.xml instead, which a measure folder gets before it is
// asked for by an update and an argument request. The handlers never throw,
// answer a known status, explain a refusal on one line and answer JSON.

#include "FuzzChecks.hpp"
#include "FuzzScratch.hpp"

#include "MeasureManagerHandlers.hpp"

#include <roriruveru/core/Json.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

namespace fs = boost::filesystem;
using vantora::cli::HttpReply;

fs::path measuresFolder() {
  return fuzz::ScratchFolder::path() / "measures";
}

fs::path measureFolder() {
  return measuresFolder() / "every_type";
}

fs::path editedFolder() {
  return fuzz::ScratchFolder::path() / "edited";
}

void makeMeasures() {
  using vantora::measure::VTArgumentType;
  vantora::QMXMeasure measure("Every Type", "EveryType", measureFolder(), "Envelope.Form",
                              vantora::MeasureType::ModelMeasure, "Does it all", "Models it all",
                              vantora::MeasureLanguage::Ruby);
  vantora::QMXMeasureArgument depth("depth", VTArgumentType::Double);
  depth.setUnits("m");
  depth.setDefaultValue("2.5");
  vantora::QMXMeasureArgument side("side", VTArgumentType::Choice, false);
  side.setChoices({"n", "s"}, {"North", "South"});
  vantora::QMXMeasureArgument count("count", VTArgumentType::Integer);
  count.setDefaultValue("3");
  vantora::QMXMeasureArgument flag("flag", VTArgumentType::Boolean, false, true);
  flag.setDefaultValue("true");
  vantora::QMXMeasureArgument weather("weather", VTArgumentType::Path);
  weather.setPathOptions(true, "*.epw");
  measure.setArguments({depth, side, count, flag, weather});
  measure.save();
  vantora::QMXMeasure second("Second", "Second", measuresFolder() / "second", "Envelope.Form",
                             vantora::MeasureType::ReportingMeasure, "Reports", "Reports", vantora::MeasureLanguage::Python);
  (void)second;
  vantora::QMXMeasure edited("Edited", "Edited", editedFolder(), "Envelope.Form", vantora::MeasureType::ModelMeasure,
                             "Is edited", "Is edited", vantora::MeasureLanguage::Ruby);
  (void)edited;
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

void check(const HttpReply& reply) {
  switch (reply.status) {
    case 200:
      if (!vantora::parseJson(reply.body)) {
        std::fprintf(stderr, "not JSON: %s\n", reply.body.c_str());
        std::abort();
      }
      return;
    case 405:
      if (reply.allow.empty()) {
        std::abort();
      }
      [[fallthrough]];
    case 400:
    case 404:
    case 500:
      if (reply.body.empty() || reply.body.find_first_of("\r\n") != std::string::npos) {
        std::fprintf(stderr, "refusal: %s\n", reply.body.c_str());
        std::abort();
      }
      return;
    default:
      std::fprintf(stderr, "status %d\n", reply.status);
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vantora::Logger::instance().standardOutLogger().disable();
  makeMeasures();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static vantora::LocalQMX library(fuzz::ScratchFolder::path() / "cache", fuzz::ScratchFolder::path() / "shipped");
  // One server answers many requests; so do the handlers here, caches and all.
  static vantora::cli::MeasureManagerHandlers handlers(library);
  const std::string input(reinterpret_cast<const char*>(data), size);
  return fuzz::runChecks([&] {
    if (!input.empty() && input.front() == '<') {
      fuzz::ScratchFolder::write("edited/measure.xml", data, size);
      // The scratch folder's name needs no escapes.
      const std::string folder = "{\"measure_dir\": \"" + vantora::toString(editedFolder()) + "\"";
      check(handlers.handle("POST", "/update_measures", folder + ", \"force_reload\": true}"));
      check(handlers.handle("POST", "/compute_arguments", folder + "}"));
      return;
    }
    const std::size_t lineEnd = input.find('\n');
    const std::string requestLine = input.substr(0, lineEnd);
    std::string body = lineEnd == std::string::npos ? std::string() : input.substr(lineEnd + 1);
    const std::size_t space = requestLine.find(' ');
    const std::string method = requestLine.substr(0, space);
    const std::string target = space == std::string::npos ? std::string("/") : requestLine.substr(space + 1);
    replaceAll(body, "@MEASURES@", vantora::toString(measuresFolder()));
    replaceAll(body, "@MEASURE@", vantora::toString(measureFolder()));
    check(handlers.handle(method, target, body));
  });
}
