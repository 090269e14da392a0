// What docs/measure-writing.md shows besides the measures' code, taken from
// the document as it stands: the measure.xml it shows is read by the SDK's
// own reader as the document says.

#include "MeasureHost.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/BuildPaths.hpp"

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::test;
namespace fs = boost::filesystem;

namespace {

std::string guideText() {
  return filetypes::readFile(path(sourceDir()) / "docs" / "measure-writing.md").value_or("");
}

// `text` with each run of blanks and line ends as one space, so that a
// phrase is found however the document wraps it.
std::string flat(const std::string& text) {
  std::istringstream words(text);
  std::string result;
  for (std::string word; words >> word;) {
    result += (result.empty() ? "" : " ") + word;
  }
  return result;
}

// The code block that follows the line "<!-- example: NAME -->" in the guide.
std::string exampleOf(const std::string& name) {
  std::istringstream lines(guideText());
  bool marked = false;
  bool inBlock = false;
  std::string block;
  for (std::string line; std::getline(lines, line);) {
    if (line == "<!-- example: " + name + " -->") {
      marked = true;
    } else if (marked && line.starts_with("```")) {
      if (inBlock) {
        return block;
      }
      inBlock = true;
    } else if (inBlock) {
      block += line + "\n";
    }
  }
  return {};
}

// The guide's lighting measure in `folder`: the measure.xml it shows, with
// the script of tests/data/measures.
void writeGuideMeasure(const path& folder, const std::string& xml) {
  writeText(folder / "measure.xml", xml);
  fs::copy_file(path(testDataDir()) / "measures" / "set_lighting_power_density" / "measure.py", folder / "measure.py",
                fs::copy_options::overwrite_existing);
}

// `xml` without the line that holds `element`.
std::string withoutElement(std::string xml, const std::string& element) {
  const auto begin = xml.find("<" + element + ">");
  if (begin != std::string::npos) {
    const auto lineStart = xml.rfind('\n', begin) + 1;
    xml.erase(lineStart, xml.find('\n', begin) + 1 - lineStart);
  }
  return xml;
}

}  // namespace

TEST(MeasureWritingGuide, itsMeasureXmlIsReadAsItSays) {
  const std::string xml = exampleOf("measure.xml");
  ASSERT_FALSE(xml.empty()) << "the guide shows no measure.xml";
  ScratchDir dir;
  const path folder = dir / "set_lighting_power_density";
  writeGuideMeasure(folder, xml);
  const auto measure = QMXMeasure::load(folder);
  ASSERT_TRUE(measure);
  ASSERT_FALSE(measure->error()) << *measure->error();
  EXPECT_EQ(measure->name(), "set_lighting_power_density");
  EXPECT_EQ(measure->className(), "SetLightingPowerDensity");
  EXPECT_EQ(measure->displayName(), "Set Lighting Power Density");
  EXPECT_EQ(measure->measureType(), MeasureType::ModelMeasure);
  EXPECT_EQ(measure->language(), MeasureLanguage::Python);
  EXPECT_EQ(measure->taxonomyTag(), "Electric Lighting.Lighting Equipment");
  EXPECT_EQ(measure->intendedSoftwareTools(), std::vector<std::string>{"Apply Measure Now"});
  ASSERT_EQ(measure->arguments().size(), 1u);
  const QMXMeasureArgument& density = measure->arguments()[0];
  EXPECT_EQ(density.name(), "watts_per_area");
  EXPECT_EQ(density.type(), measure::VTArgumentType::Double);
  EXPECT_EQ(density.units().value_or(""), "W/m2");
  EXPECT_TRUE(density.required());
  EXPECT_EQ(cli::MeasureHost::scriptOf(*measure), folder / "measure.py");

  // Without its type or its language the measure has the error the guide
  // quotes, whatever script its folder holds.
  const std::string guide = flat(guideText());
  for (const std::string element : {"measure_type", "language"}) {
    SCOPED_TRACE(element);
    writeGuideMeasure(folder, withoutElement(xml, element));
    const QMXMeasure untyped(folder);
    ASSERT_TRUE(untyped.error());
    const std::string error = *untyped.error();
    const std::string lacking = "has no <" + element + ">; it takes ";
    ASSERT_NE(error.find(lacking), std::string::npos) << error;
    if (element == "language") {
      EXPECT_NE(guide.find(error.substr(error.find(lacking))), std::string::npos)
        << "the guide quotes another error than " << error;
    }
  }
}
