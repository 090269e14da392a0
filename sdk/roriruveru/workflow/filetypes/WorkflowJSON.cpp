/*
 * Holds a workflow as an object, reads it from JSON and writes it back, and finds the files and
 * measures it refers to. Text comes in through parse(), which load(), fromString() and clone()
 * share, and goes out through string(), which save() and saveAs() write to disk. The state sits in
 * one WorkflowJSON_Impl, whose `changed` signal is fired by edits to the workflow and passed on
 * from its steps. Relative paths are resolved against absoluteRootDir(), which depends on where
 * the workflow was loaded or saved, so save() and addMeasure() do nothing until there is such a
 * place.
 */
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <roriruveru/core/Json.hpp>

#include <roriruveru/core/UUID.hpp>
#include <roriruveru/core/FileHelpers.hpp>
#include <roriruveru/workflow/filetypes/WorkflowStep_Impl.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <json/json.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace fs = boost::filesystem;

namespace vantora {

namespace detail {

  // The state behind a WorkflowJSON. It listens to the steps it holds and repeats their changes as
  // its own, so one signal covers the workflow and its steps.
  class WorkflowJSON_Impl : public Nano::Observer
  {
   public:
    WorkflowJSON_Impl() = default;
    // The steps' signals are connected to this very object, so a copy would hold steps that it
    // does not listen to.
    WorkflowJSON_Impl(const WorkflowJSON_Impl&) = delete;
    WorkflowJSON_Impl& operator=(const WorkflowJSON_Impl&) = delete;
    // The steps are shared and may live longer than the workflow, so the connections are cut
    // before the members go.
    ~WorkflowJSON_Impl() { disconnectAllSignals(); }

    // Takes `newSteps` as the step list and listens to them; fires unless nothing changed.
    void replaceSteps(std::vector<std::shared_ptr<WorkflowStep_Impl>> newSteps) {
      // Compares pointers and their order, so the same steps in another order do count as a
      // change.
      if (newSteps == steps) {
        return;
      }
      // The old steps are disconnected before the new ones are connected, so a step in both lists
      // ends up connected once. The new list must not hold a step twice, or that step would be
      // connected twice; the public setters refuse such lists.
      for (const auto& step : steps) {
        step->changed.disconnect<&WorkflowJSON_Impl::onStepChanged>(this);
      }
      steps = std::move(newSteps);
      for (const auto& step : steps) {
        step->changed.connect<&WorkflowJSON_Impl::onStepChanged>(this);
      }
      // Fired last, so that a listener already finds the new list in place.
      changed.fire();
    }

    void onStepChanged() { changed.fire(); }

    boost::optional<path> vtwPath;
    // string() leaves "root" out while it has this value, and parse() leaves this value in place
    // when "root" is missing.
    path rootDir = ".";
    boost::optional<path> seedFile;
    boost::optional<path> weatherFile;
    std::vector<path> filePaths;
    std::vector<path> measurePaths;
    std::vector<std::shared_ptr<WorkflowStep_Impl>> steps;
    boost::optional<std::string> completedStatus;
    boost::optional<std::string> completedAt;
    Nano::Signal<void()> changed;
  };

}  // namespace detail

namespace {

  constexpr const char* kDefaultFilesDir = "files";
  constexpr const char* kMeasuresDir = "measures";

  // The order in which the runner applies the measure types.
  const MeasureType::domain kTypeOrder[] = {MeasureType::ModelMeasure, MeasureType::EnergyPlusMeasure,
                                            MeasureType::UtilityMeasure, MeasureType::ReportingMeasure};

  // Why the member `key` of `root` is refused, or empty when it is read or missing.
  std::string readPathList(const Json::Value& root, const char* key, std::vector<path>& out) {
    if (!root.isMember(key)) {
      return {};
    }
    const Json::Value& list = root[key];
    if (!list.isArray()) {
      return jsonMemberRefusal(key, list, "a list of folders");
    }
    for (const auto& entry : list) {
      if (!entry.isString()) {
        return "\"" + std::string(key) + "\" holds " + jsonKind(entry) + ", where each folder is text";
      }
      // Appended as they are read, so `out` may already hold some folders when a later entry is
      // refused; parse() then drops the whole object.
      out.push_back(toPath(entry.asString()));
    }
    return {};
  }

  // Leaves `out` untouched when the member is missing. A member that is there but is not text,
  // null included, is refused rather than taken for missing.
  template <typename T>
  std::string readOptional(const Json::Value& root, const char* key, boost::optional<T>& out) {
    if (!root.isMember(key)) {
      return {};
    }
    if (!root[key].isString()) {
      return jsonMemberRefusal(key, root[key], "text");
    }
    if constexpr (std::is_same_v<T, path>) {
      out = toPath(root[key].asString());
    } else {
      out = root[key].asString();
    }
    return {};
  }

  Json::Value pathList(const std::vector<path>& paths) {
    Json::Value list(Json::arrayValue);
    for (const auto& p : paths) {
      list.append(toString(p));
    }
    return list;
  }

  bool isOneOf(const std::string& key, const std::vector<std::string>& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }

  // Where a step stands, as a message names it: "step 2 (measure folder 'x')".
  std::string stepPlace(Json::ArrayIndex index, const Json::Value& step) {
    const auto dirName = jsonString(step, "measure_dir_name");
    return "step " + std::to_string(index + 1)
           + (dirName && !dirName->empty() ? " (measure folder '" + *dirName + "')" : " (which names no measure folder)");
  }

  // The reader's error text on one line.
  std::string oneLine(const std::string& text) {
    // Reading word by word drops line breaks and runs of blanks, so "a", a line break and "  b"
    // become "a b".
    std::istringstream words(text);
    std::string line;
    for (std::string word; words >> word;) {
      line += (line.empty() ? "" : " ") + word;
    }
    return line;
  }

  // Builds a complete state or none: the first refusal gives a null pointer, with the reason in
  // `whyNot` when the caller passed one. Unknown members are not refused here; unknownKeys() lists
  // them.
  std::shared_ptr<detail::WorkflowJSON_Impl> parse(const std::string& text, std::string* whyNot) {
    const auto refuse = [whyNot](std::string why) -> std::shared_ptr<detail::WorkflowJSON_Impl> {
      if (whyNot) {
        *whyNot = std::move(why);
      }
      return nullptr;
    };
    std::string error;
    const auto parsed = parseJson(text, &error);
    if (!parsed) {
      return refuse("it is not JSON (" + oneLine(error) + ")");
    }
    if (!parsed->isObject()) {
      return refuse("it is " + jsonKind(*parsed) + ", not a workflow object");
    }
    const Json::Value& root = *parsed;
    auto impl = std::make_shared<detail::WorkflowJSON_Impl>();
    // Read into an optional of its own because the member is a plain path, whose default has to
    // stand when "root" is missing.
    boost::optional<path> rootDir;
    // The braced list is evaluated in full, from left to right, before the loop starts. All
    // members are therefore read first, and the refusal reported is the first in this order.
    for (std::string why : {readOptional(root, "root", rootDir), readOptional(root, "seed_file", impl->seedFile),
                            readOptional(root, "weather_file", impl->weatherFile),
                            readPathList(root, "file_paths", impl->filePaths),
                            readPathList(root, "measure_paths", impl->measurePaths),
                            readOptional(root, "completed_status", impl->completedStatus),
                            readOptional(root, "completed_at", impl->completedAt)}) {
      if (!why.empty()) {
        return refuse(std::move(why));
      }
    }
    if (rootDir) {
      impl->rootDir = *rootDir;
    }
    if (root.isMember("steps")) {
      const Json::Value& entries = root["steps"];
      if (!entries.isArray()) {
        return refuse(jsonMemberRefusal("steps", entries, "a list"));
      }
      std::vector<std::shared_ptr<detail::WorkflowStep_Impl>> steps;
      for (Json::ArrayIndex i = 0; i < entries.size(); ++i) {
        std::string why;
        auto step = WorkflowStep::fromJSON(entries[i], &why);
        if (!step) {
          return refuse("in " + stepPlace(i, entries[i]) + ", " + why);
        }
        steps.push_back(step->impl());
      }
      // Goes through replaceSteps() so that the steps are connected; nobody can be listening to
      // the new object yet. A workflow without "steps" simply has none.
      impl->replaceSteps(std::move(steps));
    }
    return impl;
  }

  // Takes a list of WorkflowStep as well as one of MeasureStep, since both give their shared state
  // through impl().
  std::vector<std::shared_ptr<detail::WorkflowStep_Impl>> implsOf(const auto& steps) {
    std::vector<std::shared_ptr<detail::WorkflowStep_Impl>> impls;
    for (const auto& step : steps) {
      impls.push_back(step.impl());
    }
    return impls;
  }

  // Takes the list by value because sorting must not disturb the caller's order. It compares
  // pointers, so two separate steps for the same measure are no duplicates.
  bool hasDuplicates(std::vector<std::shared_ptr<detail::WorkflowStep_Impl>> impls) {
    std::sort(impls.begin(), impls.end());
    return std::adjacent_find(impls.begin(), impls.end()) != impls.end();
  }

  // A folder name for a measure's project copy: its own name when that is a
  // plain folder name, else its source folder's name.
  std::string copyFolderName(const QMXMeasure& measure) {
    if (isPlainFolderName(measure.name()) && measure.name().front() != '.') {
      return measure.name();
    }
    const std::string source = measure.directory().filename().string();
    if (isPlainFolderName(source) && source.front() != '.') {
      return source;
    }
    return "measure";
  }

  // Stamps or clears a value and fires, unless nothing changes.
  template <typename T>
  void assignAndNotify(detail::WorkflowJSON_Impl& impl, T& field, const T& value) {
    if (field == value) {
      return;
    }
    field = value;
    impl.changed.fire();
  }

}  // namespace

WorkflowJSON::WorkflowJSON() : m_impl(std::make_shared<detail::WorkflowJSON_Impl>()) {}

WorkflowJSON::WorkflowJSON(std::shared_ptr<detail::WorkflowJSON_Impl> impl) : m_impl(std::move(impl)) {}

boost::optional<WorkflowJSON> WorkflowJSON::load(const path& vtwPath, std::string* whyNot) {
  auto text = filetypes::readFile(vtwPath);
  if (!text) {
    if (whyNot) {
      *whyNot = "the file cannot be read";
    }
    return boost::none;
  }
  auto impl = parse(*text, whyNot);
  if (!impl) {
    return boost::none;
  }
  // Set only once the text has parsed. A workflow from fromString() never gets here and has no
  // path until saveAs().
  impl->vtwPath = completeAndNormalize(vtwPath);
  return WorkflowJSON(impl);
}

boost::optional<WorkflowJSON> WorkflowJSON::fromString(const std::string& text, std::string* whyNot) {
  auto impl = parse(text, whyNot);
  if (!impl) {
    return boost::none;
  }
  return WorkflowJSON(impl);
}

// Writes members only where they differ from the default, except "steps", which is there even when
// empty. The stored file paths are written and not filePaths(), so the default folder does not
// find its way into the file.
std::string WorkflowJSON::string() const {
  const auto& impl = *m_impl;
  Json::Value root(Json::objectValue);
  if (impl.rootDir != ".") {
    root["root"] = toString(impl.rootDir);
  }
  if (impl.seedFile) {
    root["seed_file"] = toString(*impl.seedFile);
  }
  if (impl.weatherFile) {
    root["weather_file"] = toString(*impl.weatherFile);
  }
  if (!impl.filePaths.empty()) {
    root["file_paths"] = pathList(impl.filePaths);
  }
  if (!impl.measurePaths.empty()) {
    root["measure_paths"] = pathList(impl.measurePaths);
  }
  Json::Value steps(Json::arrayValue);
  for (const auto& step : workflowSteps()) {
    steps.append(step.toJSON());
  }
  root["steps"] = steps;
  if (impl.completedStatus) {
    root["completed_status"] = *impl.completedStatus;
  }
  if (impl.completedAt) {
    root["completed_at"] = *impl.completedAt;
  }
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "  ";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, root) + "\n";
}

const std::vector<std::string>& WorkflowJSON::keys() {
  // Those parse() reads and string() writes.
  static const std::vector<std::string> keys = {"root",          "seed_file", "weather_file",     "file_paths",
                                                "measure_paths", "steps",     "completed_status", "completed_at"};
  return keys;
}

// Names the members that loading a text would pass over without complaint. Text that is not a JSON
// object gives an empty list, so an empty result does not mean that the text can be loaded.
std::vector<WorkflowUnknownKey> WorkflowJSON::unknownKeys(const std::string& text) {
  std::vector<WorkflowUnknownKey> unknown;
  const auto parsed = parseJson(text);
  if (!parsed || !parsed->isObject()) {
    return unknown;
  }
  for (const auto& key : parsed->getMemberNames()) {
    if (!isOneOf(key, keys())) {
      unknown.push_back({key, boost::none, {}});
    }
  }
  const Json::Value& steps = jsonMember(*parsed, "steps");
  if (!steps.isArray()) {
    return unknown;
  }
  for (Json::ArrayIndex i = 0; i < steps.size(); ++i) {
    if (!steps[i].isObject()) {
      continue;
    }
    const std::string dirName = jsonString(steps[i], "measure_dir_name").value_or("");
    for (const auto& key : steps[i].getMemberNames()) {
      if (!isOneOf(key, MeasureStep::keys())) {
        // The step's index counts from 0 here, unlike in the messages of stepPlace(). Members of
        // the workflow itself carry no index.
        unknown.push_back({key, std::size_t{i}, dirName});
      }
    }
  }
  return unknown;
}

// Copies by writing the workflow out and reading it back, so the copy has steps of its own and no
// listeners. It also has no path: save() returns false on it, and a relative root is taken from
// the current folder.
WorkflowJSON WorkflowJSON::clone() const {
  auto copy = parse(string(), nullptr);
  return copy ? WorkflowJSON(copy) : WorkflowJSON();
}

bool WorkflowJSON::save() const {
  if (!m_impl->vtwPath) {
    return false;
  }
  return writeFileAtomically(*m_impl->vtwPath, string());
}

bool WorkflowJSON::saveAs(const path& vtwPath) {
  const path target = completeAndNormalize(vtwPath);
  boost::system::error_code ec;
  // The error is not looked at, because without the folder the write below fails and reports it.
  fs::create_directories(target.parent_path(), ec);
  if (!writeFileAtomically(target, string())) {
    return false;
  }
  // Changed only after the write has succeeded, so a failed saveAs() leaves the workflow tied to
  // its old file. From here on a relative root is resolved against the new folder.
  m_impl->vtwPath = target;
  return true;
}

boost::optional<path> WorkflowJSON::vtwPath() const {
  return m_impl->vtwPath;
}

path WorkflowJSON::rootDir() const {
  return m_impl->rootDir;
}

bool WorkflowJSON::setRootDir(const path& rootDir) {
  if (rootDir.empty()) {
    return false;
  }
  assignAndNotify(*m_impl, m_impl->rootDir, rootDir);
  return true;
}

path WorkflowJSON::absoluteRootDir() const {
  if (m_impl->rootDir.is_absolute()) {
    return completeAndNormalize(m_impl->rootDir);
  }
  // A workflow at /work/a/flow.vtw with the root "../b" gives /work/a/../b, which is then
  // normalized. A workflow without a path starts from the process's current folder, so its answer
  // can change while it runs.
  const path base = m_impl->vtwPath ? m_impl->vtwPath->parent_path() : fs::current_path();
  return completeAndNormalize(base / m_impl->rootDir);
}

boost::optional<path> WorkflowJSON::seedFile() const {
  return m_impl->seedFile;
}

bool WorkflowJSON::setSeedFile(const path& seedFile) {
  if (seedFile.empty()) {
    return false;
  }
  assignAndNotify(*m_impl, m_impl->seedFile, boost::optional<path>(seedFile));
  return true;
}

void WorkflowJSON::resetSeedFile() {
  assignAndNotify(*m_impl, m_impl->seedFile, boost::optional<path>());
}

boost::optional<path> WorkflowJSON::weatherFile() const {
  return m_impl->weatherFile;
}

bool WorkflowJSON::setWeatherFile(const path& weatherFile) {
  if (weatherFile.empty()) {
    return false;
  }
  assignAndNotify(*m_impl, m_impl->weatherFile, boost::optional<path>(weatherFile));
  return true;
}

void WorkflowJSON::resetWeatherFile() {
  assignAndNotify(*m_impl, m_impl->weatherFile, boost::optional<path>());
}

// The default folder stands in only while nothing is stored. The first addFilePath() therefore
// replaces it: after adding "data" the result is "data" alone, without "files".
std::vector<path> WorkflowJSON::filePaths() const {
  if (m_impl->filePaths.empty()) {
    return {path(kDefaultFilesDir)};
  }
  return m_impl->filePaths;
}

std::vector<path> WorkflowJSON::absoluteFilePaths() const {
  std::vector<path> result;
  const path root = absoluteRootDir();
  for (const auto& filePath : filePaths()) {
    result.push_back(filePath.is_absolute() ? completeAndNormalize(filePath) : completeAndNormalize(root / filePath));
  }
  return result;
}

bool WorkflowJSON::addFilePath(const path& filePath) {
  if (filePath.empty()) {
    return false;
  }
  m_impl->filePaths.push_back(filePath);
  m_impl->changed.fire();
  return true;
}

void WorkflowJSON::resetFilePaths() {
  if (m_impl->filePaths.empty()) {
    return;
  }
  m_impl->filePaths.clear();
  m_impl->changed.fire();
}

// An absolute path is only checked, never searched for. A relative one is tried in each folder in
// order and the first regular file wins, so the order of the file paths decides between files of
// one name.
boost::optional<path> WorkflowJSON::findFile(const path& file) const {
  boost::system::error_code ec;
  if (file.empty()) {
    return boost::none;
  }
  if (file.is_absolute()) {
    if (fs::is_regular_file(file, ec)) {
      return completeAndNormalize(file);
    }
    return boost::none;
  }
  for (const auto& folder : absoluteFilePaths()) {
    const path candidate = folder / file;
    if (fs::is_regular_file(candidate, ec)) {
      return completeAndNormalize(candidate);
    }
  }
  return boost::none;
}

std::vector<path> WorkflowJSON::measurePaths() const {
  return m_impl->measurePaths;
}

std::vector<path> WorkflowJSON::absoluteMeasurePaths() const {
  std::vector<path> result;
  const path root = absoluteRootDir();
  for (const auto& measurePath : m_impl->measurePaths) {
    result.push_back(measurePath.is_absolute() ? completeAndNormalize(measurePath)
                                               : completeAndNormalize(root / measurePath));
  }
  // The workflow's own measures folder comes last unless it is listed already, so a measure in a
  // listed folder hides one with the same folder name here.
  const path own = absoluteMeasureDir();
  if (std::find(result.begin(), result.end(), own) == result.end()) {
    result.push_back(own);
  }
  return result;
}

bool WorkflowJSON::addMeasurePath(const path& measurePath) {
  if (measurePath.empty()) {
    return false;
  }
  m_impl->measurePaths.push_back(measurePath);
  m_impl->changed.fire();
  return true;
}

void WorkflowJSON::resetMeasurePaths() {
  if (m_impl->measurePaths.empty()) {
    return;
  }
  m_impl->measurePaths.clear();
  m_impl->changed.fire();
}

path WorkflowJSON::absoluteMeasureDir() const {
  return absoluteRootDir() / kMeasuresDir;
}

namespace {

  // The folder `measureDirName` in the first of `measurePaths` that has it.
  boost::optional<path> findMeasureIn(const std::vector<path>& measurePaths, const std::string& measureDirName) {
    // A name that is no plain folder name finds nothing, whatever the folders hold.
    if (!isPlainFolderName(measureDirName)) {
      return boost::none;
    }
    boost::system::error_code ec;
    for (const auto& folder : measurePaths) {
      const path candidate = folder / measureDirName;
      if (fs::is_directory(candidate, ec)) {
        return candidate;
      }
    }
    return boost::none;
  }

}  // namespace

boost::optional<path> WorkflowJSON::findMeasure(const std::string& measureDirName) const {
  // Tested here as well, so that no list of folders is worked out for a name that cannot be found.
  if (!isPlainFolderName(measureDirName)) {
    return boost::none;
  }
  return findMeasureIn(absoluteMeasurePaths(), measureDirName);
}

// The steps returned share their state with the workflow: a change made through one of them
// reaches the workflow, and setWorkflowSteps() knows them again by their pointers.
std::vector<WorkflowStep> WorkflowJSON::workflowSteps() const {
  std::vector<WorkflowStep> steps;
  for (const auto& impl : m_impl->steps) {
    steps.push_back(WorkflowStep(impl));
  }
  return steps;
}

bool WorkflowJSON::setWorkflowSteps(const std::vector<WorkflowStep>& steps) {
  auto impls = implsOf(steps);
  // Checked before anything is touched, so a refused list leaves the workflow as it was.
  if (hasDuplicates(impls)) {
    return false;
  }
  m_impl->replaceSteps(std::move(impls));
  return true;
}

void WorkflowJSON::resetWorkflowSteps() {
  m_impl->replaceSteps({});
}

namespace {

  // The type of the step's measure when it is found and read without error.
  boost::optional<MeasureType> readMeasureType(const path& folder) {
    auto measure = QMXMeasure::load(folder);
    if (!measure || measure->error()) {
      return boost::none;
    }
    return measure->measureType();
  }

  // Listing the steps of one type reads the type of every step's measure, and
  // views list them once per row: without this, showing n steps parsed n * n
  // measure.xml files. A type is remembered with its file's time stamp and
  // size, and only for files older than the stamps' coarseness, so that two
  // quick saves of one size cannot pass for one.
  class MeasureTypeCache
  {
   public:
    boost::optional<MeasureType> typeOf(const path& folder) {
      // The stamp and the size are taken before the measure is read. If the file is saved in
      // between, the entry keeps the old stamp, does not match the next time, and the type is read
      // again.
      const std::filesystem::path xml((folder / "measure.xml").native());
      std::error_code ec;
      const auto written = std::filesystem::last_write_time(xml, ec);
      const auto size = ec ? 0 : std::filesystem::file_size(xml, ec);
      // Without a stamp or a size there is nothing to compare later, so the type is read and not
      // remembered.
      if (ec) {
        return readMeasureType(folder);
      }
      {
        // The lock is held for the lookup and for the store, but not while the measure is read.
        // Two threads may thus read one file at the same time, and the later store replaces the
        // earlier.
        const std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(xml);
        if (found != m_entries.end() && found->second.written == written && found->second.size == size) {
          return found->second.type;
        }
      }
      const auto type = readMeasureType(folder);
      // A file saved one second ago is read but not remembered; the first listing more than two
      // seconds after the save stores it. A stamp in the future gives a negative age and is not
      // stored either. A type that could not be told is remembered like any other.
      if (std::filesystem::file_time_type::clock::now() - written > std::chrono::seconds(2)) {
        const std::lock_guard lock(m_mutex);
        m_entries[xml] = Entry{written, size, type};
      }
      return type;
    }

   private:
    struct Entry
    {
      std::filesystem::file_time_type written;
      std::uintmax_t size = 0;
      boost::optional<MeasureType> type;
    };

    std::mutex m_mutex;
    std::map<std::filesystem::path, Entry> m_entries;
  };

  // `measurePaths` are the workflow's absoluteMeasurePaths(), worked out once per listing.
  boost::optional<MeasureType> measureTypeOfMeasure(const std::vector<path>& measurePaths,
                                                    const detail::WorkflowStep_Impl& step) {
    // One cache for all workflows in the process, which is why it has a lock.
    static MeasureTypeCache cache;
    auto folder = findMeasureIn(measurePaths, step.measureDirName);
    if (!folder) {
      return boost::none;
    }
    return cache.typeOf(*folder);
  }

  // The measure's own type comes first, and the type kept in the step serves only when the measure
  // is not found or cannot be read.
  boost::optional<MeasureType> stepType(const std::vector<path>& measurePaths, const detail::WorkflowStep_Impl& step) {
    if (auto type = measureTypeOfMeasure(measurePaths, step)) {
      return type;
    }
    return step.measureType;
  }

}  // namespace

std::vector<MeasureStep> WorkflowJSON::getMeasureSteps(const MeasureType& measureType) const {
  std::vector<MeasureStep> steps;
  const std::vector<path> measurePaths = absoluteMeasurePaths();
  for (const auto& impl : m_impl->steps) {
    auto type = stepType(measurePaths, *impl);
    if (type && *type == measureType) {
      steps.push_back(MeasureStep(impl));
    }
  }
  return steps;
}

// Replaces all steps of one type and puts the whole list in runner order. With steps M1, E1, R1 of
// the model, EnergyPlus and reporting types, setting the model steps to M2, M3 gives M2, M3, E1,
// R1. A step given twice, or one whose measure is of another type, is refused before anything
// changes.
bool WorkflowJSON::setMeasureSteps(const MeasureType& measureType, const std::vector<MeasureStep>& steps) {
  auto given = implsOf(steps);
  if (hasDuplicates(given)) {
    return false;
  }
  const std::vector<path> measurePaths = absoluteMeasurePaths();
  for (const auto& impl : given) {
    auto type = measureTypeOfMeasure(measurePaths, *impl);
    // A step whose measure cannot be found or read has no type to contradict and is let through.
    if (type && !(*type == measureType)) {
      return false;
    }
  }
  const std::set<std::shared_ptr<detail::WorkflowStep_Impl>> givenSet(given.begin(), given.end());
  // The type of each remaining step is worked out once here, since the loop below goes through
  // this list again for each of the other types.
  std::vector<std::pair<std::shared_ptr<detail::WorkflowStep_Impl>, boost::optional<MeasureType>>> others;
  for (const auto& impl : m_impl->steps) {
    if (givenSet.count(impl) == 0) {
      others.emplace_back(impl, stepType(measurePaths, *impl));
    }
  }
  std::vector<std::shared_ptr<detail::WorkflowStep_Impl>> ordered;
  for (const auto type : kTypeOrder) {
    // Only the given steps are taken for this type. Those of the same type in `others` are passed
    // over, which is how the old ones leave the list.
    if (measureType == type) {
      ordered.insert(ordered.end(), given.begin(), given.end());
      continue;
    }
    for (const auto& [impl, otherType] : others) {
      if (otherType && *otherType == type) {
        ordered.push_back(impl);
      }
    }
  }
  // Steps whose type is not known stay, after the others.
  for (const auto& [impl, otherType] : others) {
    if (!otherType) {
      ordered.push_back(impl);
    }
  }
  for (const auto& impl : given) {
    // Done after the last refusal and before replaceSteps() fires, so that a listener finds the
    // given steps with their type.
    impl->measureType = measureType;
  }
  m_impl->replaceSteps(std::move(ordered));
  return true;
}

boost::optional<QMXMeasure> WorkflowJSON::getQMXMeasureByUUID(const UUID& uuid) const {
  if (uuid.isNull()) {
    return boost::none;
  }
  // Goes through the folders in search order and returns the first match, so a listed folder comes
  // before the workflow's own. A null UUID finds nothing.
  for (const auto& folder : absoluteMeasurePaths()) {
    for (const auto& measure : QMXMeasure::getMeasuresInDir(folder)) {
      if (measure.uuid() == uuid) {
        return measure;
      }
    }
  }
  return boost::none;
}

boost::optional<QMXMeasure> WorkflowJSON::getQMXMeasure(const MeasureStep& step) const {
  auto folder = findMeasure(step.measureDirName());
  if (!folder) {
    return boost::none;
  }
  return QMXMeasure::load(*folder);
}

// Brings a copy of the measure into the workflow's own measures folder, or replaces the copy with
// the same UUID there, and returns the measure read from that folder. It adds no step. A workflow
// without a path is refused, since a relative root would then point into the current folder.
boost::optional<QMXMeasure> WorkflowJSON::addMeasure(const QMXMeasure& measure) {
  boost::system::error_code ec;
  if (!m_impl->vtwPath || measure.error() || !fs::is_directory(measure.directory(), ec)) {
    return boost::none;
  }
  const path measuresDir = absoluteMeasureDir();
  fs::create_directories(measuresDir, ec);
  if (!fs::is_directory(measuresDir, ec)) {
    return boost::none;
  }
  const path source = completeAndNormalize(measure.directory());
  boost::optional<path> existing;
  for (const auto& copy : QMXMeasure::getMeasuresInDir(measuresDir)) {
    if (copy.uuid() == measure.uuid()) {
      existing = completeAndNormalize(copy.directory());
      break;
    }
  }
  // The measure given is already the workflow's copy, and replacing a folder with itself is
  // pointless, so it is only loaded.
  if (existing && fs::equivalent(*existing, source, ec)) {
    return QMXMeasure::load(*existing);
  }

  path target;
  if (existing) {
    target = *existing;
  } else {
    const std::string base = copyFolderName(measure);
    target = measuresDir / base;
    // Takes the first free name: "x", then "x 1", then "x 2". symlink_status() does not follow
    // links, so a link that leads nowhere still counts as taken.
    for (int n = 1; fs::exists(fs::symlink_status(target, ec)); ++n) {
      target = measuresDir / (base + " " + std::to_string(n));
    }
  }

  // Copy beside the target first, so that a failed copy leaves the old version in place.
  const path staging = measuresDir / (".~copy-" + filetypes::newUid());
  if (!copyFolder(source, staging)) {
    return boost::none;
  }
  const path retired = measuresDir / (".~old-" + filetypes::newUid());
  if (existing) {
    // The old version is moved aside rather than deleted, so that it can be put back if the new
    // one cannot take its place.
    fs::rename(*existing, retired, ec);
    if (ec) {
      removeFolder(staging);
      return boost::none;
    }
  }
  fs::rename(staging, target, ec);
  if (ec) {
    removeFolder(staging);
    if (existing) {
      // Puts the old version back under its name after the swap has failed.
      fs::rename(retired, *existing, ec);
    }
    return boost::none;
  }
  if (existing) {
    removeFolder(retired);
  }
  auto copy = QMXMeasure::load(target);
  // Fired although no member has changed: the folder's contents have, and the types of the steps
  // are read from there.
  m_impl->changed.fire();
  return copy;
}

boost::optional<std::string> WorkflowJSON::completedStatus() const {
  return m_impl->completedStatus;
}

// Fires even when the status is the same as before, because the time is stamped anew with each
// call.
void WorkflowJSON::setCompletedStatus(const std::string& status) {
  m_impl->completedStatus = status;
  m_impl->completedAt = filetypes::currentDateTime();
  m_impl->changed.fire();
}

void WorkflowJSON::resetCompletedStatus() {
  // Status and time are cleared together; a file may have given only one of them, so both are
  // tested.
  if (!m_impl->completedStatus && !m_impl->completedAt) {
    return;
  }
  m_impl->completedStatus.reset();
  m_impl->completedAt.reset();
  m_impl->changed.fire();
}

boost::optional<std::string> WorkflowJSON::completedAt() const {
  return m_impl->completedAt;
}

// Listeners connect to the signal itself. It carries no arguments, so a listener has to read from
// the workflow what changed.
Nano::Signal<void()>& WorkflowJSON::onChange() const {
  return m_impl->changed;
}

}  // namespace vantora
