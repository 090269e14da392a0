#include "support/ScopedVariable.hpp"

#include <roriruveru/core/ExternalPrograms.hpp>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

using namespace vantora;
using vantora::test::ScopedVariable;
namespace fs = boost::filesystem;

namespace {

struct Lookup
{
  const char* variable;
  const char* program;  // what is looked for on PATH
  // The function under test, called afresh in each block because the environment differs.
  std::function<path()> find;
  // What the lookup answers for a program found at `found`.
  std::function<path(const path& found)> expected;
};

class ExternalProgramsTest : public ::testing::TestWithParam<Lookup>
{
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / fs::unique_path("vantora-programs-%%%%-%%%%");
    // Two levels are needed because the Radiance row expects the folder above bin: tool/bin/rtrace
    // must give tool.
    fs::create_directories(m_dir / "tool" / "bin");
  }
  void TearDown() override { fs::remove_all(m_dir); }

  path m_dir;
};

}  // namespace

TEST_P(ExternalProgramsTest, theVariableWinsThenTheSearchPathThenNothing) {
  const Lookup& lookup = GetParam();
  const path program = m_dir / "tool" / "bin" / lookup.program;
  // The temporary stream closes at the end of this statement, so the file exists before any
  // lookup. It gets no execute permission, and the lookup must find it all the same.
  std::ofstream(program.string()) << "#!/bin/sh\n";

  {
    // Nothing is ever created at this path, so the variable's value must come back without a check
    // that it exists.
    ScopedVariable variable(lookup.variable, (m_dir / "named").string());
    // The program can be found here too, which proves that the variable takes precedence.
    ScopedVariable searchPath("PATH", (m_dir / "tool" / "bin").string());
    EXPECT_EQ(m_dir / "named", lookup.find());
  }
  {
    // An empty variable counts as unset.
    ScopedVariable variable(lookup.variable, std::string());
    ScopedVariable searchPath("PATH", (m_dir / "tool" / "bin").string());
    EXPECT_EQ(lookup.expected(program), lookup.find());
  }
  {
    ScopedVariable variable(lookup.variable, std::nullopt);
    // This folder holds the program only two levels down, and the search must not descend into
    // subfolders.
    ScopedVariable searchPath("PATH", m_dir.string());
    EXPECT_TRUE(lookup.find().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
  ExternalPrograms, ExternalProgramsTest,
  ::testing::Values(Lookup{"ENERGYPLUS_EXE_PATH", "energyplus", getEnergyPlusExecutable, [](const path& p) { return p; }},
                    Lookup{"PERL_EXE_PATH", "perl", getPerlExecutable, [](const path& p) { return p; }},
                    // Radiance is a folder: the one above its programs' bin folder.
                    Lookup{"VT_RAYPATH", "rtrace", getRadianceDirectory,
                           [](const path& p) { return p.parent_path().parent_path(); }}),
  [](const ::testing::TestParamInfo<Lookup>& info) { return std::string(info.param.program); });
