/*
 * Gives tests throwaway folders, fills them with measures and text files, and builds a workflow
 * with its keys set. A test makes a ScratchDir first and joins names to it; writeText and
 * makeMeasure then put files under those paths, creating parent folders as they go. Only
 * ScratchDir's destructor cleans up, so the object has to outlive whatever still reads its files.
 */
#ifndef TESTS_SDK_WORKFLOW_WORKFLOWTESTSUPPORT_HPP
#define TESTS_SDK_WORKFLOW_WORKFLOWTESTSUPPORT_HPP

// Scratch folders and measure folders for the workflow and library tests.

#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/FileHelpers.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <json/json.h>

#include <boost/filesystem.hpp>
#include <boost/optional/optional_io.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vantora::test {

// A fresh folder, removed with everything in it when the object goes.
class ScratchDir
{
 public:
  // The new uid in the name keeps tests that run at the same time, and folders left by earlier
  // runs, from sharing files.
  ScratchDir()
    : m_path(boost::filesystem::temp_directory_path() / ("vantora-test-" + filetypes::newUid())) {
    boost::filesystem::create_directories(m_path);
  }
  // A copy would name the same folder, and the first of the two to go would delete it under the
  // other.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir() {
    // With an error code, remove_all reports a failure instead of throwing out of the destructor.
    // The code is dropped, so a folder that cannot be removed fails no test.
    boost::system::error_code ec;
    boost::filesystem::remove_all(m_path, ec);
  }

  // Inside the class `path` names this method, so the type has to be written vantora::path.
  const vantora::path& path() const { return m_path; }
  vantora::path operator/(const std::string& name) const { return m_path / name; }

 private:
  vantora::path m_path;
};

// Hands back the value alone and reports no parse error, so it is for text already known to be
// JSON.
inline Json::Value parseJson(const std::string& text) {
  Json::CharReaderBuilder builder;
  Json::Value value;
  std::string errors;
  std::istringstream stream(text);
  Json::parseFromStream(builder, stream, &value, &errors);
  return value;
}

inline std::string createUUIDText() {
  return filetypes::newUid();
}

// Replaces a file that exists. Binary mode keeps line ends as given, and the stream closes on
// return, so the caller can read the file back at once.
inline void writeText(const path& file, const std::string& text) {
  boost::filesystem::create_directories(file.parent_path());
  std::ofstream out(file.string(), std::ios::binary);
  out << text;
}

// `xml` without the line that holds `element` ("language" takes out
// "  <language>Ruby</language>"); as it is when it has none.
inline std::string withoutElement(std::string xml, const std::string& element) {
  const auto begin = xml.find("<" + element + ">");
  if (begin != std::string::npos) {
    // On the first line rfind gives npos, and npos + 1 wraps to 0, the start of the text.
    const auto lineStart = xml.rfind('\n', begin) + 1;
    const auto lineEnd = xml.find('\n', begin);
    // The line end goes too, so no empty line stays. If the line starts at 4 and its line end is
    // at 31, 31 + 1 - 4 = 28 characters go. A last line without a line end goes up to the end of
    // the text.
    xml.erase(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd + 1 - lineStart);
  }
  return xml;
}

// A new Ruby measure in `folder` with a double argument "depth" (default 2.5)
// and a choice argument "side".
inline QMXMeasure makeMeasure(const path& folder, const std::string& displayName,
                              const MeasureType& type = MeasureType::ModelMeasure) {
  QMXMeasure measure(displayName, QMXMeasure::makeClassName(displayName), folder, "Envelope.Form", type,
                     "Does " + displayName, "Models " + displayName, MeasureLanguage::Ruby);
  QMXMeasureArgument depth("depth", measure::VTArgumentType::Double);
  depth.setDisplayName("Depth");
  depth.setUnits("m");
  depth.setDefaultValue("2.5");
  QMXMeasureArgument side("side", measure::VTArgumentType::Choice, false);
  side.setChoices({"n", "s"}, {"North", "South"});
  measure.setArguments({depth, side});
  // The script declares the same arguments, so they are the same whether the
  // server reads them from measure.xml or computes them from the code.
  const std::string base = type == MeasureType::EnergyPlusMeasure ? "EnergyPlusMeasure"
                           : type == MeasureType::ReportingMeasure ? "ReportingMeasure"
                                                                    : "ModelMeasure";
  // The display name goes between Ruby single quotes unescaped, so it must hold no single quote
  // itself. Types other than the EnergyPlus and reporting ones get ModelMeasure as the base class.
  writeText(folder / "measure.rb",
            "class " + measure.className() + " < Vantora::Measure::" + base + "\n"
            "  def name\n    '" + displayName + "'\n  end\n\n"
            "  def arguments(*)\n"
            "    args = Vantora::Measure::VTArgumentVector.new\n"
            "    depth = Vantora::Measure::VTArgument.makeDoubleArgument('depth', true)\n"
            "    depth.setDisplayName('Depth')\n    depth.setUnits('m')\n    depth.setDefaultValue(2.5)\n"
            "    args << depth\n"
            "    side = Vantora::Measure::VTArgument.makeChoiceArgument('side', %w[n s], %w[North South], false)\n"
            "    side.setDisplayName('side')\n"
            "    args << side\n    args\n  end\n\n"
            "  def run(*)\n    true\n  end\nend\n");
  // Comes after measure.rb is on disk, so that a look at the measure's files can find the script.
  measure.checkForUpdatesFiles();
  measure.save();
  return measure;
}

// A workflow that holds every key a workflow file takes, a run's results too.
inline WorkflowJSON workflowWithEveryKey() {
  WorkflowJSON workflow;
  MeasureStep step("a_measure");
  step.setName("A step");
  step.setDescription("What it does.");
  step.setModelerDescription("How.");
  step.setArgument("depth", 1.5);
  WorkflowStepResult result;
  result.setStepResult(StepResult::Success);
  result.setInitialCondition("Before.");
  result.setFinalCondition("After.");
  result.addStepError("An error.");
  result.addStepWarning("A warning.");
  result.addStepInfo("Some info.");
  result.setStartedAt("2024-05-01T12:00:00Z");
  result.setCompletedAt("2024-05-01T12:00:01Z");
  // The chain stops at the first setter that refuses, and the check below then throws instead of
  // handing out a workflow that lacks a key.
  const bool set =
    workflow.setRootDir(path("project")) && workflow.setSeedFile(path("office.vtm"))
    && workflow.setWeatherFile(path("weather.epw")) && workflow.addFilePath(path("files"))
    && workflow.addMeasurePath(path("measures"))
    && result.addStepValue(parseJson(R"({"name": "area", "value": 2.5, "type": "Double", "units": "m2"})"));
  step.setResult(result);
  if (!set || !workflow.setWorkflowSteps({step}) || !workflow.setMeasureSteps(MeasureType::ModelMeasure, {step})) {
    // A throw, because gtest's ASSERT macros work only in functions that return void, and this one
    // returns the workflow.
    throw std::runtime_error("the workflow with every key cannot be made");
  }
  workflow.setCompletedStatus("Success");
  return workflow;
}

}  // namespace vantora::test

#endif  // TESTS_SDK_WORKFLOW_WORKFLOWTESTSUPPORT_HPP
