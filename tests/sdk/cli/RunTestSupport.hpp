#ifndef TESTS_SDK_CLI_RUNTESTSUPPORT_HPP
#define TESTS_SDK_CLI_RUNTESTSUPPORT_HPP

// A workflow folder for runner tests: a saved seed model, measure folders
// copied from tests/data, and the stand-in engine named by ENERGYPLUS_EXE_PATH.

#include "support/ScopedVariable.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantora::model {
class Model;
}

namespace vantora::test {

extern const char* const standInEngine;

class RunFolder
{
 public:
  RunFolder();

  const path& folder() const { return m_dir.path(); }
  // Room for files beside the workflow folder, such as a program's output.
  const ScratchDir& scratch() const { return m_scratch; }
  path operator/(const std::string& name) const { return m_dir / name; }
  path workflowFile() const { return m_dir / "workflow.vtw"; }

  // A model named `buildingName`, with a design day for the engine to run
  // without a weather file, saved as seed.vtm.
  void writeSeed(const std::string& buildingName = "Seed Building");
  void writeSeed(const model::Model& model);
  // Copies a measure folder of tests/data/cli/measures (or "vantora_results",
  // the shipped standard reporting measure) into measures/ and adds a step.
  void addStep(const std::string& measureDirName, const std::string& stepName = {});
  WorkflowJSON& workflow() { return m_workflow; }
  void save();

 private:
  ScratchDir m_dir;
  ScratchDir m_scratch;
  WorkflowJSON m_workflow;
};

// Listens on a free port of 127.0.0.1, takes one connection and keeps what it sends.
class ProgressListener
{
 public:
  ProgressListener();
  ProgressListener(const ProgressListener&) = delete;
  ProgressListener& operator=(const ProgressListener&) = delete;
  ~ProgressListener();

  unsigned short port() const { return m_port; }
  // Once the runner has ended: everything received.
  std::string text();

 private:
  int m_listener = -1;
  unsigned short m_port = 0;
  std::string m_text;
  std::atomic<bool> m_stop = false;
  std::thread m_thread;
};

// The lines of `text`, and those of them that are no log record (the progress lines).
std::vector<std::string> linesOf(const std::string& text);
std::vector<std::string> progressLines(const std::string& text);
bool isLogRecord(const std::string& line);

}  // namespace vantora::test

#endif  // TESTS_SDK_CLI_RUNTESTSUPPORT_HPP
