/*
 * Decides which outputs in a workflow's folder a run may replace, and writes and reads the marker
 * that the decision rests on. strangers() asks folderStranger() about the two folders and
 * resultStranger() about the result file, and an empty optional from either means that nothing
 * stands in the way. mark() writes the JSON that markedRun() later reads back, while
 * folderStranger() only looks for the marker file and not at what it says.
 */
#include "RunOutputs.hpp"

#include <roriruveru/core/FileHelpers.hpp>
#include <roriruveru/core/Json.hpp>

#include <boost/filesystem/operations.hpp>

#include <json/json.h>

#include <fstream>

namespace fs = boost::filesystem;

namespace vantora {

const char* const RunOutputs::markerName = ".vantora-run";

namespace {

  constexpr const char* runLogName = "run.log";

  // Looks at the entry itself without following links, so a link to a regular file does not count
  // as one.
  bool isFile(const path& file) {
    boost::system::error_code ec;
    return fs::is_regular_file(fs::symlink_status(file, ec));
  }

}  // namespace

RunOutputs::RunOutputs(path folder) : m_folder(std::move(folder)) {}

std::vector<RunOutputs::Stranger> RunOutputs::strangers() const {
  std::vector<Stranger> found;
  for (const char* name : {"run", "reports"}) {
    if (auto why = folderStranger(name)) {
      found.push_back({name, m_folder / name, std::move(*why)});
    }
  }
  if (auto why = resultStranger()) {
    found.push_back({"out.vtw", m_folder / "out.vtw", std::move(*why)});
  }
  return found;
}

std::optional<std::string> RunOutputs::folderStranger(const std::string& name) const {
  boost::system::error_code ec;
  const path target = m_folder / name;
  const auto status = fs::symlink_status(target, ec);
  if (!fs::exists(status)) {
    return std::nullopt;
  }
  // Emptying a link would empty what it leads to.
  if (fs::is_symlink(status)) {
    return std::string("is a link");
  }
  if (!fs::is_directory(status)) {
    return std::string("is a file, not a folder a run made");
  }
  // Resolves both paths before comparing them, so that a workflow folder which is itself reached
  // through a link still matches. When either cannot be resolved, the target counts as leading
  // outside.
  const path home = fs::canonical(m_folder, ec);
  const path real = fs::canonical(target, ec);
  if (ec || real.parent_path() != home) {
    return std::string("leads outside the workflow's folder");
  }
  if (fs::is_empty(target, ec) && !ec) {
    return std::nullopt;
  }
  if (isFile(target / markerName)) {
    return std::nullopt;
  }
  // True only while run/ has a log and no marker. Once run/ carries a marker, a reports/ that
  // holds files but no marker is no longer taken for a run's.
  const bool olderRun = isFile(m_folder / "run" / runLogName) && !isFile(m_folder / "run" / markerName);
  if (name == "run" ? isFile(target / runLogName) : olderRun) {
    return std::nullopt;
  }
  return std::string("holds files no run wrote");
}

std::optional<std::string> RunOutputs::resultStranger() const {
  boost::system::error_code ec;
  const path result = m_folder / "out.vtw";
  const auto status = fs::symlink_status(result, ec);
  if (!fs::exists(status)) {
    return std::nullopt;
  }
  if (fs::is_symlink(status)) {
    return std::string("is a link");
  }
  if (!fs::is_regular_file(status)) {
    return std::string("is no file");
  }
  return hasRunResult() ? std::nullopt : std::optional<std::string>("is no result of a run");
}

bool RunOutputs::hasRunResult() const {
  const path result = m_folder / "out.vtw";
  if (!isFile(result)) {
    return false;
  }
  const auto text = filetypes::readFile(result);
  const auto parsed = text ? parseJson(*text) : std::nullopt;
  // The member only has to be there; its value is not looked at. A file that does not parse is no
  // result.
  return parsed && findJsonMember(*parsed, "completed_status") != nullptr;
}

std::optional<RunOutputs::MarkedRun> RunOutputs::markedRun() const {
  const auto text = filetypes::readFile(m_folder / "run" / markerName);
  const auto parsed = text ? parseJson(*text) : std::nullopt;
  if (!parsed || !parsed->isObject()) {
    return std::nullopt;
  }
  const auto workflow = jsonString(*parsed, "workflow");
  const Json::Value* process = findJsonMember(*parsed, "process");
  // Both members must be usable, or the marker names no run: the workflow may not be empty and the
  // process number must be above zero.
  if (!workflow || workflow->empty() || process == nullptr || !process->isIntegral() || process->asLargestInt() <= 0) {
    return std::nullopt;
  }
  return MarkedRun{toPath(*workflow), static_cast<long>(process->asLargestInt())};
}

bool RunOutputs::mark(const path& outputFolder, const path& workflow, long process, std::string& error) {
  // JSON, so that a path holding a line break reads back as itself.
  Json::Value root(Json::objectValue);
  root["note"] = "This folder holds what a run of vantora wrote. The next run of a workflow in the folder above "
                 "empties it: keep no files of your own here.";
  root["workflow"] = toString(workflow);
  root["process"] = static_cast<Json::Int64>(process);
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "  ";
  builder["emitUTF8"] = true;
  const path marker = outputFolder / markerName;
  std::ofstream file(marker.string(), std::ios::binary);
  file << Json::writeString(builder, root) << "\n";
  // Closing flushes what is still buffered, so the test after it also catches a write that fails
  // late, as on a full disk.
  file.close();
  if (!file) {
    error = "Cannot write " + toString(marker) + ".";
    return false;
  }
  return true;
}

}  // namespace vantora
