#include "RunTestSupport.hpp"

#include <roriruveru/model/Building.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/utilities/idf/VtmWorkspace.hpp>
#include <roriruveru/utilities/qmx/LocalQMX.hpp>

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = boost::filesystem;

namespace vantora::test {

const char* const standInEngine = VANTORA_TEST_SIMULATOR;

ScopedVariable::ScopedVariable(std::string name, const std::optional<std::string>& value) : m_name(std::move(name)) {
  if (const char* old = std::getenv(m_name.c_str())) {
    m_old = old;
  }
  if (value) {
    setenv(m_name.c_str(), value->c_str(), 1);
  } else {
    unsetenv(m_name.c_str());
  }
}

ScopedVariable::~ScopedVariable() {
  if (m_old) {
    setenv(m_name.c_str(), m_old->c_str(), 1);
  } else {
    unsetenv(m_name.c_str());
  }
}

RunFolder::RunFolder() {
  if (!m_workflow.saveAs(workflowFile())) {
    throw std::runtime_error("cannot write the workflow");
  }
}

void RunFolder::writeSeed(const std::string& buildingName) {
  model::Model model;
  model.getUniqueModelObject<model::Building>().setName(buildingName);
  if (!saveVtmFile(model, m_dir / "seed.vtm")) {
    throw std::runtime_error("cannot write the seed");
  }
  m_workflow.setSeedFile(toPath("seed.vtm"));
  save();
}

void RunFolder::addStep(const std::string& measureDirName, const std::string& stepName) {
  const path source = measureDirName == "vantora_results"
                        ? fs::path(VANTORA_SHIPPED_LIBRARY) / "measures" / standardReportsMeasureUID
                            / "19e59649-b1c2-4d1f-a64e-b300041f78cc"
                        : fs::path(VANTORA_TEST_DATA_DIR) / "cli" / "measures" / measureDirName;
  const path target = m_dir / "measures" / measureDirName;
  fs::create_directories(target);
  for (fs::directory_iterator it(source), end; it != end; ++it) {
    fs::copy_file(it->path(), target / it->path().filename(), fs::copy_options::overwrite_existing);
  }
  MeasureStep step(measureDirName);
  if (!stepName.empty()) {
    step.setName(stepName);
  }
  auto steps = m_workflow.workflowSteps();
  steps.push_back(step);
  m_workflow.setWorkflowSteps(steps);
  save();
}

void RunFolder::save() {
  if (!m_workflow.save()) {
    throw std::runtime_error("cannot write the workflow");
  }
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) {
    lines.push_back(line);
  }
  return lines;
}

bool isLogRecord(const std::string& line) {
  static const std::regex record(R"(^\[\d\d:\d\d:\d\d\.\d\d\d\] <-?\d> \[[a-z.]+\] .+$)");
  return std::regex_match(line, record);
}

std::vector<std::string> progressLines(const std::string& text) {
  std::vector<std::string> lines;
  for (const auto& line : linesOf(text)) {
    if (!isLogRecord(line)) {
      lines.push_back(line);
    }
  }
  return lines;
}

}  // namespace vantora::test
