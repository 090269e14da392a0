/*
 * Writes, recognises and removes a small marker file in a run's folder; the marker counts by its
 * exact content, and removal goes through that same check.
 */
#include "StoppedRunMark.hpp"

#include <roriruveru/core/FileHelpers.hpp>

#include <boost/filesystem/operations.hpp>

#include <fstream>

namespace vantora {

namespace {

  constexpr const char* markText = "The run was stopped with the Run Simulation tab's button before it ended.\n";

}  // namespace

path StoppedRunMark::in(const path& folder) {
  return folder / "stopped";
}

bool StoppedRunMark::write(const path& folder) {
  std::ofstream mark(in(folder).string(), std::ios::binary | std::ios::trunc);
  mark << markText;
  mark.close();
  // Closing flushes the text first, so a full disk also yields false here.
  return static_cast<bool>(mark);
}

bool StoppedRunMark::isIn(const path& folder) {
  // A file that cannot be read compares as empty text, so it is no mark.
  return filetypes::readFile(in(folder)).value_or(std::string()) == markText;
}

void StoppedRunMark::remove(const path& folder) {
  if (isIn(folder)) {
    boost::system::error_code ec;
    boost::filesystem::remove(in(folder), ec);
  }
}

}  // namespace vantora
