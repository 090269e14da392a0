// The stand-in engine's conversion of an input file, which the IDF viewer's tests use.

#include "RunTestSupport.hpp"
#include "VantoraProcess.hpp"

#include <roriruveru/core/FileHelpers.hpp>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::test;
using namespace std::chrono_literals;

// The input's object has no name, so the converted file is searched by its type and then by the
// type with a number, "Output:Variable 1".
TEST(TestSimulatorTest, convertsAnInputFileToEpJsonBesideIt) {
  ScratchDir dir;
  writeText(dir / "model.idf", "Version,\n  24.1;\n\nOutput:Variable,\n  *,\n  Zone Mean Air Temperature,\n  Hourly;\n");
  VantoraProcess simulator(dir, {"-c", (dir / "model.idf").string()}, {}, standInEngine);
  // A run that does not end within 30 seconds counts as -1 and so fails here as well.
  ASSERT_EQ(0, simulator.waitForExit(30s).value_or(-1)) << simulator.standardError();
  const Json::Value converted = parseJson(filetypes::readFile(dir / "model.epJSON").value_or(""));
  EXPECT_EQ("Zone Mean Air Temperature",
            converted["Output:Variable"]["Output:Variable 1"]["variable_name"].asString());
  EXPECT_EQ("Hourly", converted["Output:Variable"]["Output:Variable 1"]["reporting_frequency"].asString());
}

// Like the engine, it stops when the input asks for weather-file run periods
// and it is given no weather file: the runner's tests rely on that.
TEST(TestSimulatorTest, weatherFileRunPeriodsWithoutAWeatherFileStopIt) {
  struct Case
  {
    const char* what;
    // Appended to the input; left empty, the input has no SimulationControl at all.
    std::string control;
    std::vector<std::string> weather;
    int exitCode;
  };
  // The fifth value of SimulationControl decides: Yes stops the engine with exit code 1, No lets
  // it end with 0. Leaving the object out counts as Yes.
  const Case cases[] = {
    {"asked for by default", "", {}, 1},
    {"asked for", "SimulationControl, No, No, No, Yes, Yes;\n", {}, 1},
    {"not asked for", "SimulationControl, No, No, No, Yes, No;\n", {}, 0},
    {"given a weather file", "", {"-w", "site.epw"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    writeText(dir / "in.idf", "Version, 22.2;\nRunPeriod, Run, 1, 1, , 12, 31, , Tuesday;\n" + c.control);
    std::vector<std::string> args = c.weather;
    // The input file comes last, after the options.
    args.insert(args.end(), {"-d", dir.path().string(), (dir / "in.idf").string()});
    VantoraProcess simulator(dir, args, {}, standInEngine);
    ASSERT_EQ(c.exitCode, simulator.waitForExit(30s).value_or(-1)) << simulator.standardOutput();
    // The message must be there exactly when the run fails; an absent error file reads as empty
    // text and so counts as having none.
    EXPECT_EQ(c.exitCode != 0, filetypes::readFile(dir / "eplusout.err").value_or("").find("no weather file")
                                 != std::string::npos);
  }
}
