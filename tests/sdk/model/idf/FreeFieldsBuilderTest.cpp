// The bulk paths (reading input, copying a workspace out as input) build a
// free object's fields in one go; they must store exactly what setString,
// called field by field, would store, and refuse the same values.

#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/VT_Space_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_ThermalZone_FieldEnums.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace vantora;

namespace {

// Values that touch every rule: empty, text, numbers with and without a
// sign, out of range, the automatic words in odd case, choice keys in odd case.
const std::vector<std::string> probeValues = {
  "", "Office", "+1.5", "3", "-1e300", "1e400", "abc", "AutoSize", "AUTOCALCULATE", "yes", "CLOCKWISE", "0.5"};

class FreeFieldsBuilderTest : public ::testing::TestWithParam<IddObjectType>
{};

TEST_P(FreeFieldsBuilderTest, storesAndRefusesWhatSetStringWould) {
  const IddObject idd = *IddFactory::instance().getObject(GetParam());
  // Past the non-extensible fields by two groups, and past any limit.
  const unsigned last = idd.numFields() + 2 * std::max(1u, idd.extensibleGroupSize()) + 1;
  for (const auto& value : probeValues) {
    for (unsigned index = 0; index <= last; ++index) {
      SCOPED_TRACE(idd.name() + " field " + std::to_string(index) + " '" + value + "'");
      IdfObject bySetter(idd);
      detail::FreeFieldsBuilder builder(idd);
      ASSERT_EQ(builder.set(index, value), bySetter.setString(index, value));
      auto expected = bySetter.storedFields();
      auto built = builder.take();
      if (idd.hasHandleField()) {
        ASSERT_FALSE(expected.empty());
        ASSERT_FALSE(built.empty());
        expected[0].clear();  // the handle text is written when the object is made
      }
      EXPECT_EQ(built, expected);
    }
  }
  // One field after another, as the reader does.
  IdfObject bySetter(idd);
  detail::FreeFieldsBuilder builder(idd);
  for (unsigned index = idd.hasHandleField() ? 1 : 0; index <= last; ++index) {
    const auto& value = probeValues[index % probeValues.size()];
    EXPECT_EQ(builder.set(index, value), bySetter.setString(index, value)) << "field " << index;
  }
  auto expected = bySetter.storedFields();
  if (idd.hasHandleField()) {
    expected[0].clear();
  }
  EXPECT_EQ(builder.take(), expected);
}

// A name field, choices, numbers with limits, extensible groups, a handle and
// ports among them.
INSTANTIATE_TEST_SUITE_P(Types, FreeFieldsBuilderTest,
                         ::testing::Values(IddObjectType::BuildingSurface_Detailed, IddObjectType::Lights,
                                           IddObjectType::Schedule_Compact, IddObjectType::VT_Space,
                                           IddObjectType::VT_ThermalZone));

// A loose store keeps the probe values as given, in every field; printing it
// as input writes what its copy would, whichever way it is printed.
class FreeCopyTextTest : public ::testing::TestWithParam<IddObjectType>
{};

TEST_P(FreeCopyTextTest, printsWhatTheCopyWould) {
  const IddObject idd = *IddFactory::instance().getObject(GetParam());
  const IddFileType fileType = idd.name().rfind("VT:", 0) == 0 ? IddFileType::Vantora : IddFileType::EnergyPlus;
  const unsigned last = idd.numFields() + 2 * std::max(1u, idd.extensibleGroupSize()) + 1;
  for (std::size_t shift = 0; shift < probeValues.size(); ++shift) {
    SCOPED_TRACE(idd.name() + " probes from " + std::to_string(shift));
    Workspace workspace(StrictnessLevel::None, fileType);
    auto object = workspace.addObject(IdfObject(idd));
    ASSERT_TRUE(object);
    for (unsigned index = idd.hasHandleField() ? 1 : 0; index <= last; ++index) {
      object->setString(index, probeValues[(index + shift) % probeValues.size()]);
    }
    // Fewer fields than the copy starts with.
    auto shortObject = workspace.addObject(IdfObject(idd));
    ASSERT_TRUE(shortObject);
    std::ostringstream copied;
    workspace.toIdfFile().print(copied);
    std::ostringstream direct;
    workspace.printIdf(direct);
    EXPECT_EQ(direct.str(), copied.str());
    EXPECT_EQ(workspace.idfText(), copied.str());
  }
}

INSTANTIATE_TEST_SUITE_P(Types, FreeCopyTextTest,
                         ::testing::Values(IddObjectType::BuildingSurface_Detailed, IddObjectType::Lights,
                                           IddObjectType::Schedule_Compact, IddObjectType::VT_Space,
                                           IddObjectType::VT_ThermalZone, IddObjectType::Zone));

// Pointers print as their targets' names, including targets without a name
// and targets whose name is itself empty; a large store spans several blocks.
TEST(WorkspaceToIdfFileCopy, printsPointersAndLargeStoresAsTheCopyWould) {
  Workspace workspace(StrictnessLevel::Draft, IddFileType::EnergyPlus);
  std::vector<IdfObject> objects;
  for (int i = 0; i < 2000; ++i) {
    IdfObject zone(IddObjectType::Zone);
    zone.setName("Zone " + std::to_string(i));
    zone.setString(2, "1.5");
    IdfObject surface(IddObjectType::BuildingSurface_Detailed);
    surface.setName("Wall " + std::to_string(i) + " with a name long enough to leave the short string");
    surface.setString(1, "wall");
    surface.setString(3, "Zone " + std::to_string(i));
    for (int v = 0; v < 4; ++v) {
      surface.pushExtensibleGroup({std::to_string(v), "-0.25", "+3"});
    }
    objects.push_back(zone);
    objects.push_back(surface);
  }
  workspace.addObjects(objects);
  std::ostringstream copied;
  workspace.toIdfFile().print(copied);
  ASSERT_GT(copied.str().size(), std::size_t{1} << 20);
  EXPECT_NE(copied.str().find("  Zone 1999,  !- Zone Name\n"), std::string::npos);
  std::ostringstream direct;
  workspace.printIdf(direct);
  EXPECT_EQ(direct.str(), copied.str());
  EXPECT_EQ(workspace.idfText(), copied.str());
}

// The copy of a workspace as input matches the copy made through the setters.
TEST(WorkspaceToIdfFileCopy, matchesTheFieldByFieldCopy) {
  Workspace workspace(StrictnessLevel::None, IddFileType::EnergyPlus);
  IdfObject zone(IddObjectType::Zone);
  zone.setName("Zone A");
  IdfObject surface(IddObjectType::BuildingSurface_Detailed);
  surface.setName("Wall");
  surface.setString(1, "wall");
  surface.setString(3, "Zone A");
  surface.pushExtensibleGroup({"0", "0", "0"});
  surface.pushExtensibleGroup({"1", "0", "0"});
  workspace.addObjects({zone, surface});
  // A loose store keeps values its fields refuse; the copy leaves them out.
  auto stored = workspace.getObjectsByName("Wall").front();
  ASSERT_TRUE(stored.setString(5, "not a choice"));

  const IdfFile file = workspace.toIdfFile();
  ASSERT_EQ(file.objects().size(), 2u);
  for (std::size_t i = 0; i < file.objects().size(); ++i) {
    const auto original = workspace.objects()[i];
    IdfObject bySetter(original.iddObject());
    for (unsigned f = 0; f < original.numFields(); ++f) {
      bySetter.setString(f, original.getString(f).value_or(""));
    }
    EXPECT_EQ(file.objects()[i].storedFields(), bySetter.storedFields()) << original.nameString();
  }
  EXPECT_EQ(file.objects()[1].getString(3).value_or(""), "Zone A");
  EXPECT_TRUE(file.objects()[1].isEmpty(5));

  // Printing the store as input writes that copy's text without making it.
  std::ostringstream copied;
  file.print(copied);
  std::ostringstream direct;
  workspace.printIdf(direct);
  EXPECT_EQ(direct.str(), copied.str());
}

// The same for a model store: handles left out, pointers by name, and the
// store's own comments not carried into the input.
TEST(WorkspaceToIdfFileCopy, printsAModelStoreAsItsCopyWould) {
  Workspace workspace;
  auto zone = workspace.addObject(IdfObject(IddObjectType::VT_ThermalZone));
  auto space = workspace.addObject(IdfObject(IddObjectType::VT_Space));
  ASSERT_TRUE(zone && space);
  ASSERT_TRUE(space->setPointer(VT_SpaceFields::ThermalZoneName, zone->handle()));
  ASSERT_TRUE(zone->setFieldComment(VT_ThermalZoneFields::Multiplier, "! three floors"));
  zone->setComment("! the core");

  std::ostringstream copied;
  workspace.toIdfFile().print(copied);
  std::ostringstream direct;
  workspace.printIdf(direct);
  EXPECT_EQ(direct.str(), copied.str());
  EXPECT_NE(direct.str().find("  " + zone->nameString() + ",  !- Thermal Zone Name\n"), std::string::npos);
  EXPECT_EQ(direct.str().find(toString(zone->handle())), std::string::npos);
}

}  // namespace
