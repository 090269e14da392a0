// The stand-in engine's conversion of an input file, which the IDF viewer's tests use.

#include "RunTestSupport.hpp"
#include "VantoraProcess.hpp"

#include <roriruveru/core/FileHelpers.hpp>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::test;
using namespace std::chrono_literals;

TEST(TestSimulatorTest, convertsAnInputFileToEpJsonBesideIt) {
  ScratchDir dir;
  writeText(dir / "model.idf", "Version,\n  24.1;\n\nOutput:Variable,\n  *,\n  Zone Mean Air Temperature,\n  Hourly;\n");
  VantoraProcess simulator(dir, {"-c", (dir / "model.idf").string()}, {}, standInEngine);
  ASSERT_EQ(0, simulator.waitForExit(30s).value_or(-1)) << simulator.standardError();
  const Json::Value converted = parseJson(filetypes::readFile(dir / "model.epJSON").value_or(""));
  EXPECT_EQ("Zone Mean Air Temperature",
            converted["Output:Variable"]["Output:Variable 1"]["variable_name"].asString());
  EXPECT_EQ("Hourly", converted["Output:Variable"]["Output:Variable 1"]["reporting_frequency"].asString());
}
