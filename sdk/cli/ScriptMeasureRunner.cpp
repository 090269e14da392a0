#include "ScriptMeasureRunner.hpp"

#include <roriruveru/workflow/measure/Variant.hpp>
#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <json/json.h>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <fstream>
#include <filesystem>
#include <future>
#include <map>
#include <ostream>

namespace fs = boost::filesystem;

namespace vantora::cli {

namespace {

  // The texts of an answer's list member; anything that is not text is shown as JSON.
  std::vector<std::string> textsOf(const Json::Value& answer, const char* key) {
    std::vector<std::string> texts;
    const Json::Value& list = answer[key];
    if (!list.isArray()) {
      return texts;
    }
    for (const auto& entry : list) {
      texts.push_back(entry.isString() ? entry.asString() : entry.toStyledString());
    }
    return texts;
  }

  // The measure's copies live in a scratch folder that goes with the step:
  // they need not wait for the disk.
  bool writeIdf(const Workspace& workspace, const path& file) {
    return writeFileAtomically(file, workspace.idfText(), nullptr, Durability::Unflushed);
  }

  // Whether the two files hold the same bytes; false when either cannot be read.
  bool sameContents(const path& first, const path& second) {
    boost::system::error_code ec;
    const auto size = fs::file_size(first, ec);
    if (ec || fs::file_size(second, ec) != size || ec) {
      return false;
    }
    std::ifstream a(first.string(), std::ios::binary);
    std::ifstream b(second.string(), std::ios::binary);
    constexpr std::streamsize blockSize = 1 << 20;
    std::vector<char> blockA(blockSize);
    std::vector<char> blockB(blockSize);
    while (a && b) {
      const std::streamsize readA = a.rdbuf()->sgetn(blockA.data(), blockSize);
      const std::streamsize readB = b.rdbuf()->sgetn(blockB.data(), blockSize);
      if (readA != readB || !std::equal(blockA.begin(), blockA.begin() + readA, blockB.begin())) {
        return false;
      }
      if (readA < blockSize) {
        return true;
      }
    }
    return false;
  }

  bool isPage(const path& file) {
    const std::string extension = boost::algorithm::to_lower_copy(file.extension().string());
    return extension == ".html" || extension == ".htm";
  }

  // The pages in a folder, each with when it was last written (to the
  // nanosecond, as a page may be written again within a second) and its size.
  using Pages = std::map<path, std::pair<std::filesystem::file_time_type, std::uintmax_t>>;
  Pages pagesIn(const path& folder) {
    Pages pages;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.string(), ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code fileEc;
      const path file(it->path().string());
      if (isPage(file) && it->is_regular_file(fileEc)) {
        pages[file] = {it->last_write_time(fileEc), it->file_size(fileEc)};
      }
    }
    return pages;
  }

  // Pages the measure wrote join the run's reports: those of its scratch
  // folder, and those it wrote or changed in the run folder, where the hosts
  // run a reporting measure. The engine's own pages there stay where they are.
  void collectReports(const path& workDir, const path& runDir, const Pages& before, const MeasureContext& context) {
    std::vector<path> written;
    for (const auto& [page, stamp] : pagesIn(workDir)) {
      written.push_back(page);
    }
    for (const auto& [page, stamp] : pagesIn(runDir)) {
      const auto was = before.find(page);
      if (was == before.end() || was->second != stamp) {
        written.push_back(page);
      }
    }
    if (written.empty()) {
      return;
    }
    boost::system::error_code ec;
    fs::create_directories(context.reportsDir, ec);
    for (const auto& page : written) {
      const std::string name = page.filename().string();
      const std::string target =
        name == "report.html" ? context.measure().name() + ".html" : context.measure().name() + "_" + name;
      fs::copy_file(page, context.reportsDir / target, fs::copy_options::overwrite_existing, ec);
    }
  }

}  // namespace

ScriptMeasureRunner::ScriptMeasureRunner(MeasureHostSettings settings)
  : m_host(std::move(settings)), m_handed(std::make_shared<HandedModel>()) {}

std::optional<std::string> ScriptMeasureRunner::refusal(const QMXMeasure& measure) const {
  return m_host.refusal(measure);
}

bool ScriptMeasureRunner::run(MeasureContext& context) const {
  const QMXMeasure& measure = context.measure();
  ScratchFolder scratch("vantora-measure");
  if (!scratch.ok()) {
    context.registerError("Cannot make a scratch folder for the measure.");
    return false;
  }
  const path dir = scratch.path();
  const path workDir = dir / "work";
  boost::system::error_code ec;
  fs::create_directories(workDir, ec);

  Json::Value request = MeasureHost::request("run", measure);
  Json::Value arguments(Json::objectValue);
  for (const auto& [name, value] : context.step().arguments()) {
    arguments[name] = variantToJSON(value);
  }
  request["arguments"] = arguments;

  const MeasureType type = measure.measureType();
  if (type == MeasureType::ModelMeasure) {
    if (!context.model) {
      context.registerError("There is no model for the measure to work on.");
      return false;
    }
    // The model is written only when it changed since the last measure had
    // it. A large model takes as long to write as the interpreter takes to
    // start: the two go side by side. The interpreter starts on this thread,
    // which outlives it (a child ends with the thread that started it).
    if (!m_handed->isCurrent(*context.model)) {
      std::string error;
      auto saving = std::async(std::launch::async, [this, &context, &error] {
        return m_handed->write(*context.model, error);
      });
      m_host.warmUp(measure);
      if (!saving.get()) {
        context.registerError("Cannot save the model for the measure: " + error);
        return false;
      }
    }
    // The kept interpreter loads it once and each child starts with a copy;
    // where that fails, the child loads the file itself.
    m_host.holdModel(measure, m_handed->file(), m_handed->generation());
    request["model_path"] = toString(m_handed->file());
    request["output_model_path"] = toString(dir / "out.vtm");
  } else if (type == MeasureType::EnergyPlusMeasure) {
    if (!context.workspace) {
      context.registerError("There is no EnergyPlus input for the measure to work on.");
      return false;
    }
    if (!writeIdf(*context.workspace, dir / "in.idf")) {
      context.registerError("Cannot save the EnergyPlus input for the measure.");
      return false;
    }
    request["workspace_path"] = toString(dir / "in.idf");
    request["output_workspace_path"] = toString(dir / "out.idf");
  } else if (type == MeasureType::ReportingMeasure) {
    request["run_dir"] = toString(context.runDir);
    if (fs::is_regular_file(context.runDir / "eplusout.sql", ec)) {
      request["sql_path"] = toString(context.runDir / "eplusout.sql");
    }
    if (fs::is_regular_file(context.runDir / "in.vtm", ec)) {
      request["model_path"] = toString(context.runDir / "in.vtm");
    }
  } else {
    context.registerError("Measure '" + measure.name() + "' is a " + type.valueDescription()
                          + "; it does not run in a simulation workflow.");
    return false;
  }

  const Pages pagesBefore = type == MeasureType::ReportingMeasure ? pagesIn(context.runDir) : Pages();
  const HostAnswer host = m_host.call(measure, request, dir, workDir, m_host.settings().runTimeout);
  if (context.output) {
    for (const auto& line : host.output) {
      context.output(line);
    }
  }
  if (!host.answer) {
    context.registerError(host.failure);
    return false;
  }
  const Json::Value& answer = *host.answer;
  WorkflowStepResult& result = context.result();
  for (const auto& text : textsOf(answer, "info")) {
    result.addStepInfo(text);
  }
  for (const auto& text : textsOf(answer, "warnings")) {
    result.addStepWarning(text);
  }
  for (const auto& text : textsOf(answer, "errors")) {
    result.addStepError(text);
  }
  if (answer["initial_condition"].isString()) {
    result.setInitialCondition(answer["initial_condition"].asString());
  }
  if (answer["final_condition"].isString()) {
    result.setFinalCondition(answer["final_condition"].asString());
  }
  if (answer["values"].isArray()) {
    for (const auto& value : answer["values"]) {
      if (!result.addStepValue(value)) {
        result.addStepWarning("The measure registered a value that is not a name with a bool, number or text: "
                              + value.toStyledString());
      }
    }
  }

  const std::string outcome = answer["result"].isString() ? answer["result"].asString() : std::string();
  const bool ok = answer["ok"].isBool() && answer["ok"].asBool();
  if (answer["error"].isString() && !answer["error"].asString().empty()) {
    result.addStepError(answer["error"].asString());
  }
  if (outcome == "NA" && ok) {
    result.setStepResult(StepResult::NA);
    return true;
  }
  if (!ok || outcome != "Success" || !result.stepErrors().empty()) {
    if (result.stepErrors().empty()) {
      result.addStepError(outcome.empty() || outcome == "Success" ? "The measure failed without saying why."
                                                                  : "The measure failed.");
    }
    return false;
  }

  // The changed model or workspace takes the place of the run's own only now
  // that the measure has succeeded. One the child found unchanged since it
  // loaded it was not saved back: the run's own stays.
  if (type != MeasureType::ReportingMeasure && answer["unchanged"].isBool() && answer["unchanged"].asBool()) {
    return true;
  }
  if (type == MeasureType::ModelMeasure) {
    // A measure that left the model as it was gives back the very bytes it
    // was given: the run's model stays, and is not read again.
    if (sameContents(m_handed->file(), dir / "out.vtm")) {
      return true;
    }
    vtversion::VersionTranslator translator;
    translator.setAllowNewerVersions(false);
    auto changed = translator.loadModel(dir / "out.vtm");
    if (!changed) {
      std::string reasons;
      for (const auto& message : translator.errors()) {
        reasons += " " + message.logMessage();
      }
      result.addStepError("The measure's changed model cannot be loaded:" + reasons);
      return false;
    }
    *context.model = *changed;
    // The measure's file holds the model now: the next measure takes it as it is.
    m_handed->adopt(*context.model, dir / "out.vtm");
  } else if (type == MeasureType::EnergyPlusMeasure) {
    auto changed = IdfFile::load(dir / "out.idf", context.workspace->iddFileType());
    if (!changed) {
      result.addStepError("The measure's changed EnergyPlus input cannot be loaded.");
      return false;
    }
    if (const auto& outOfReach = changed->releaseOutOfReach()) {
      result.addStepError("The measure's changed EnergyPlus input cannot be loaded: " + *outOfReach);
      return false;
    }
    *context.workspace = Workspace(*changed, context.workspace->strictnessLevel());
  } else {
    collectReports(workDir, context.runDir, pagesBefore, context);
  }
  return true;
}

}  // namespace vantora::cli
