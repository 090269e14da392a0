// An object of a release the reader knows may hold more of the engine's
// fields than our dictionary describes: it is kept with ours, and each
// further value is named as dropped. A file of a newer or unknown release
// still has such an object left out; one of a release older than the steps
// know is not read at all.

#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

namespace {

  using Reason = IdfFile::LeftOutObject::Reason;

  // A chilled-water loop as tools write it, with `extra` after the engine's 24 fields.
  std::string plantLoop(const std::string& version, const std::string& extra) {
    return (version.empty() ? std::string() : "Version, " + version + ";\n")
           + "PlantLoop, Chilled Water Loop, Water, , CW Operation, CW Supply Outlet, 98, 1, autosize, 0, "
             "autocalculate, CW Supply Inlet, CW Supply Outlet, CW Supply Branches, CW Supply Connectors, "
             "CW Demand Inlet, CW Demand Outlet, CW Demand Branches, CW Demand Connectors, SequentialLoad, , "
             "SingleSetpoint, CommonPipe, None, 2"
           + extra + ";\n";
  }

  struct LongObjectCase
  {
    const char* name;
    std::string text;
    std::size_t fieldsKept;  // 0: the object is left out
    std::vector<std::string> dropped;  // messages naming each dropped value
    // Why the object is left out; none: the whole file is refused for its release.
    std::optional<Reason> leftOut = std::nullopt;
  };

  std::ostream& operator<<(std::ostream& out, const LongObjectCase& c) {
    return out << c.name;
  }

  class LongObjects : public ::testing::TestWithParam<LongObjectCase>
  {
  };

}  // namespace

TEST_P(LongObjects, areKeptWithOurFieldsWhereTheReleaseIsKnown) {
  const LongObjectCase& c = GetParam();
  std::istringstream input(c.text);
  const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  std::vector<IdfObject> kept;
  for (const auto& object : file->objects()) {
    if (object.iddObjectType() != IddObjectType::Version) {
      kept.push_back(object);
    }
  }
  std::string warnings;
  for (const auto& warning : file->releaseWarnings()) {
    warnings += warning + "\n";
  }
  if (c.fieldsKept == 0) {
    EXPECT_TRUE(kept.empty());
    if (!c.leftOut) {
      EXPECT_TRUE(file->releaseOutOfReach());
      EXPECT_TRUE(file->objects().empty());
      return;
    }
    ASSERT_EQ(file->leftOutObjects().size(), 1u);
    EXPECT_EQ(file->leftOutObjects().front().reason, *c.leftOut);
    return;
  }
  ASSERT_EQ(kept.size(), 1u) << warnings;
  EXPECT_TRUE(file->leftOutObjects().empty());
  EXPECT_EQ(kept.front().numFields(), c.fieldsKept);
  for (const auto& message : c.dropped) {
    EXPECT_NE(warnings.find(message), std::string::npos) << message << "\n" << warnings;
  }
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'),
            static_cast<std::ptrdiff_t>(c.dropped.size() + (c.text.starts_with("Version, 22.2") ? 0 : 1)))
    << warnings;
}

INSTANTIATE_TEST_SUITE_P(
  IdfFile, LongObjects,
  ::testing::Values(
    LongObjectCase{"olderReleaseWithTheEnginesFields", plantLoop("9.4", ""), 24, {}},
    LongObjectCase{"olderReleaseBeyondOurFields", plantLoop("9.4", ", 7, , Extra"), 24,
                   {"Line 2: the PlantLoop named 'Chilled Water Loop' of release 9.4: field 25 ('7') is dropped: "
                    "release 22.2's PlantLoop has 24 fields",
                    "Line 2: the PlantLoop named 'Chilled Water Loop' of release 9.4: field 27 ('Extra') is dropped"}},
    LongObjectCase{"ourReleaseBeyondOurFields", plantLoop("22.2", ", 7"), 24,
                   {"field 25 ('7') is dropped: release 22.2's PlantLoop has 24 fields"}},
    LongObjectCase{"ourReleaseRunPeriodOfTheLastHour",
                   "Version, 22.2;\nRunPeriod, Annual, 1, 1, , 12, 31, , Sunday, Yes, Yes, No, Yes, Yes, No, Hour24;\n",
                   15, {}},
    LongObjectCase{"newerRelease", plantLoop("24.2", ", 7"), 0, {}, Reason::OtherRelease},
    LongObjectCase{"noRelease", plantLoop("", ", 7"), 0, {}, Reason::MoreFields},
    LongObjectCase{"releaseOlderThanTheStepsKnow", plantLoop("8.0", ", 7"), 0, {}}),
  [](const auto& info) { return std::string(info.param.name); });

}  // namespace vantora::test
