// A loop that a damaged file left without an end node is left out of the
// engine's input with an error naming it; the translation does not read
// past its missing node.

#include "LogText.hpp"

#include "support/DamagedLoops.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace vantora::test {

namespace {

class DamagedLoopTranslation : public ::testing::TestWithParam<DamagedLoopCase>
{};

TEST_P(DamagedLoopTranslation, leavesTheLoopOutWithAnErrorNamingItsMissingEnd) {
  std::istringstream file(damagedLoopFile(GetParam()));
  vtversion::VersionTranslator loader;
  const auto model = loader.loadModel(file);
  ASSERT_TRUE(model);

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(*model);
  const std::string errors = textOf(forward.errors());
  EXPECT_NE(std::string::npos, errors.find("'Damaged Loop' has no " + GetParam().missingEnd() + "; the loop is left out"))
    << errors;
  EXPECT_EQ(std::string::npos, errors.find("The translation stopped")) << errors;
  const auto type = GetParam().kind == DamagedLoopKind::Air ? IddObjectType::AirLoopHVAC : IddObjectType::PlantLoop;
  EXPECT_TRUE(engine.getObjectsByType(IddObjectType(type)).empty());
}

INSTANTIATE_TEST_SUITE_P(EveryEndPort, DamagedLoopTranslation,
                         ::testing::ValuesIn(allDamagedLoopCases()),
                         [](const ::testing::TestParamInfo<DamagedLoopCase>& info) {
                           std::ostringstream name;
                           name << info.param;
                           return name.str();
                         });

}  // namespace

}  // namespace vantora::test
