#ifndef TESTS_SDK_WORKFLOW_WORKFLOWTESTSUPPORT_HPP
#define TESTS_SDK_WORKFLOW_WORKFLOWTESTSUPPORT_HPP

// Scratch folders and measure folders for the workflow and library tests.

#include <roriruveru/utilities/core/Exception.hpp>
#include <roriruveru/utilities/filetypes/FileHelpers.hpp>
#include <roriruveru/utilities/qmx/QMXMeasure.hpp>

#include <json/json.h>

#include <boost/filesystem.hpp>
#include <boost/optional/optional_io.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace vantora::test {

// A fresh folder, removed with everything in it when the object goes.
class ScratchDir
{
 public:
  ScratchDir()
    : m_path(boost::filesystem::temp_directory_path() / ("vantora-test-" + filetypes::newUid())) {
    boost::filesystem::create_directories(m_path);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  ~ScratchDir() {
    boost::system::error_code ec;
    boost::filesystem::remove_all(m_path, ec);
  }

  const vantora::path& path() const { return m_path; }
  vantora::path operator/(const std::string& name) const { return m_path / name; }

 private:
  vantora::path m_path;
};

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

inline void writeText(const path& file, const std::string& text) {
  boost::filesystem::create_directories(file.parent_path());
  std::ofstream out(file.string(), std::ios::binary);
  out << text;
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
  measure.save();
  return measure;
}

}  // namespace vantora::test

#endif  // TESTS_SDK_WORKFLOW_WORKFLOWTESTSUPPORT_HPP
