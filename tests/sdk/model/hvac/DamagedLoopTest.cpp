// A loop read from a file whose end port is empty, names no node or names
// nothing: the load says what it changed, and the loop's calls answer or
// throw vantora::Exception instead of reading past an empty list.

#include "support/DamagedLoops.hpp"

#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <sstream>

using namespace vantora;
using namespace vantora::test;

namespace {

// One message per line, so a warning can be searched for wherever it stands and a failure can
// print the whole list.
std::string joined(const std::vector<LogMessage>& messages) {
  std::string text;
  for (const auto& message : messages) {
    text += message.logMessage() + "\n";
  }
  return text;
}

class DamagedLoop : public ::testing::TestWithParam<DamagedLoopCase>
{
 protected:
  void SetUp() override {
    // The damaged loop is written as file text and read back, because the damage has to pass
    // through the load that repairs and reports it.
    std::istringstream file(damagedLoopFile(GetParam()));
    auto loaded = m_translator.loadModel(file);
    ASSERT_TRUE(loaded) << joined(m_translator.errors());
    m_model = *loaded;
    const auto loops = m_model.getModelObjects<model::Loop>();
    // The translator's warnings are read later by the tests, so it is a member and outlives the
    // load. A single loop is expected, which makes the front one the damaged one.
    ASSERT_EQ(1u, loops.size());
    m_loop = loops.front();
  }

  // Compares the text and not the pointers, since the port names are C strings.
  bool is(const char* port) const { return std::string(GetParam().port) == port; }

  vtversion::VersionTranslator m_translator;
  model::Model m_model;
  std::optional<model::Loop> m_loop;
};

// Runs `call`, which must end in vantora::Exception naming `what`.
template <typename Call>
void expectThrowsNaming(Call call, const std::string& what) {
  // Exceptions of other types are not caught here; they reach the test framework and fail the
  // test.
  try {
    call();
    ADD_FAILURE() << "no exception; expected one naming " << what;
  } catch (const Exception& e) {
    EXPECT_NE(std::string::npos, std::string(e.what()).find(what)) << e.what();
  }
}

TEST_P(DamagedLoop, loadsSayingWhatItChanged) {
  const std::string warnings = joined(m_translator.warnings());
  EXPECT_NE(std::string::npos, warnings.find("'Damaged Loop' is left without its " + GetParam().missingEnd()))
    << warnings;
  // The first check holds for all cases; these add the wording for how the port was damaged. An
  // emptied port has no bad link to report.
  switch (GetParam().damage) {
    case LoopPortDamage::Emptied:
      break;
    case LoopPortDamage::NamesANonNode:
      EXPECT_NE(std::string::npos, warnings.find("Cut the link from")) << warnings;
      break;
    case LoopPortDamage::NamesAnotherType:
      EXPECT_NE(std::string::npos, warnings.find("field '" + std::string(GetParam().port) + "' named the"))
        << warnings;
      EXPECT_NE(std::string::npos, warnings.find("which it does not take; the field is emptied")) << warnings;
      break;
    case LoopPortDamage::NamesAMissingHandle:
      EXPECT_NE(std::string::npos, warnings.find("which is not in the file")) << warnings;
      break;
  }
  // The load repairs the loop, so the damage must show up as warnings and not as errors.
  EXPECT_TRUE(m_translator.errors().empty()) << joined(m_translator.errors());
}

TEST_P(DamagedLoop, namesTheMissingEndAndThrowsForItInsteadOfReadingPastIt) {
  // Exactly one name is expected: losing one end must not make the loop report the others.
  EXPECT_EQ(std::vector<std::string>{GetParam().missingEnd()}, m_loop->missingEndNodes());
  const auto air = m_loop->optionalCast<model::AirLoopHVAC>();
  const auto plant = m_loop->optionalCast<model::PlantLoop>();

  // Splitters and mixers are found through the end nodes, so a missing end takes them along. Calls
  // returning a list answer with an empty one, while those that must return one object throw.
  if (is("Supply Inlet Port")) {
    expectThrowsNaming([&] { m_loop->supplyInletNode(); }, "supply inlet node");
    if (plant) {
      expectThrowsNaming([&] { plant->supplySplitter(); }, "supply splitter");
    }
  }
  if (is("Supply Outlet Port")) {
    EXPECT_TRUE(m_loop->supplyOutletNodes().empty());
    if (air) {
      expectThrowsNaming([&] { air->supplyOutletNode(); }, "supply outlet node");
    }
    if (plant) {
      expectThrowsNaming([&] { plant->supplyMixer(); }, "supply mixer");
    }
  }
  if (is("Demand Inlet Port")) {
    EXPECT_TRUE(m_loop->demandInletNodes().empty());
    expectThrowsNaming([&] { m_loop->demandSplitter(); }, "demand splitter");
  }
  if (is("Demand Outlet Port")) {
    expectThrowsNaming([&] { m_loop->demandOutletNode(); }, "demand outlet node");
    expectThrowsNaming([&] { m_loop->demandMixer(); }, "demand mixer");
  }
  // A copy needs both ends, so it is refused with the name of the missing one. The count of loops
  // then shows that no half-made copy was left in the model.
  expectThrowsNaming([&] { m_loop->clone(m_model); }, GetParam().missingEnd());
  EXPECT_EQ(1u, m_model.getModelObjects<model::Loop>().size()) << "a refused copy leaves nothing behind";

  // What the views ask of any loop answers without the end.
  m_loop->supplyComponents();
  m_loop->demandComponents();
  if (air) {
    EXPECT_FALSE(air->supplySplitter());
    EXPECT_TRUE(air->thermalZones().empty());
  }
}

// The way out that the pages offer.
TEST_P(DamagedLoop, canBeRemoved) {
  m_loop->remove();
  EXPECT_TRUE(m_model.getModelObjects<model::Loop>().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryEndPort, DamagedLoop, ::testing::ValuesIn(allDamagedLoopCases()),
                         [](const ::testing::TestParamInfo<DamagedLoopCase>& info) {
                           // The name is taken from the case's stream output, so that output must
                           // stay unique and limited to characters a test name may hold.
                           std::ostringstream name;
                           name << info.param;
                           return name.str();
                         });

// The counterpart to the damaged cases: a newly made loop reports nothing missing, whichever of
// the two air loop constructors built it.
TEST(DamagedLoop, aSoundLoopMissesNoEnd) {
  model::Model model;
  EXPECT_TRUE(model::AirLoopHVAC(model).missingEndNodes().empty());
  EXPECT_TRUE(model::AirLoopHVAC(model, true).missingEndNodes().empty());
  EXPECT_TRUE(model::PlantLoop(model).missingEndNodes().empty());
}

}  // namespace
