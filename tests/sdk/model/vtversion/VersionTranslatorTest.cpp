/*
 * Checks how VersionTranslator turns model text into a model, from fixture files on disk and from
 * text built in the tests. The helpers build a text with a version object in front, load it
 * through a string stream, and flatten the translator's messages or a loaded object's stored
 * fields for comparison. The tests then look at three results together: whether a model came back,
 * what it holds, and which errors and warnings the translator kept. Expected line numbers rest on
 * the fixed layout the helpers write, so a change to that layout shifts them in many tests.
 */
#include <roriruveru/core/ProgressBar.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>
#include <roriruveru/model/vtversion/VersionUpdate.hpp>
#include "support/BuildPaths.hpp"

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

using namespace vantora;
using vantora::vtversion::VersionTranslator;

namespace {

const path dataDir = path(vantora::test::testDataDir()) / "models";

// Puts each message on its own line, so a test can search all of them for a fragment without
// knowing which message holds it. No messages give an empty string.
std::string joinedMessages(const std::vector<LogMessage>& messages) {
  std::string text;
  for (const auto& message : messages) {
    text += message.logMessage() + "\n";
  }
  return text;
}

std::string fileText(const std::string& version, const std::string& body) {
  return "VT:Version,\n  {00000000-0000-4000-8000-000000000001},\n  " + version + ";\n" + body;
}

// Reads the fields as stored, without defaults filled in. Index 0 is the handle, so an index here
// is one less than the field number in a message: 'Space Type Name' (field 3) is index 2.
std::vector<std::string> fieldsOf(const WorkspaceObject& object) {
  return object.getImpl<detail::WorkspaceObject_Impl>()->storedFields();
}

// Takes the translator by reference because the caller reads its messages and original version
// after the load.
boost::optional<model::Model> loadText(VersionTranslator& translator, const std::string& text) {
  std::istringstream stream(text);
  return translator.loadModel(stream);
}

}  // namespace

TEST(VersionTranslator, carriesAnOlderFileForwardToTheCurrentVersion) {
  VersionTranslator translator;
  auto model = translator.loadModel(dataDir / "version_1_4_0.vtm");
  ASSERT_TRUE(model) << joinedMessages(translator.errors());
  // The translator keeps the version the file was written in, while the version object in the
  // loaded model is rewritten to the current one, as the check of its field 1 below shows.
  EXPECT_EQ(VersionString("1.4.0"), translator.originalVersion());
  EXPECT_TRUE(translator.errors().empty());

  auto version = model->getObjectsByType(IddObjectType::VT_Version);
  ASSERT_EQ(1u, version.size());
  EXPECT_EQ(toUUID("{0b7e4b0e-1c7f-4b53-9a0a-6d1f6f0e0001}"), version[0].handle());
  EXPECT_EQ(vtversion::currentVersion().str(), fieldsOf(version[0])[1]);

  auto stories = model->getObjectsByType(IddObjectType::VT_BuildingStory);
  ASSERT_EQ(1u, stories.size());
  EXPECT_EQ("Ground Floor", stories[0].name().value_or(""));

  auto mass = model->getObjectsByType(IddObjectType::VT_InternalMass_Definition);
  ASSERT_EQ(1u, mass.size());
  // Index 3 is the field whose value the step from 1.4.0 rewrites.
  EXPECT_EQ("SurfaceArea/Area", fieldsOf(mass[0])[3]);

  auto space = model->getObject(toUUID("{0b7e4b0e-1c7f-4b53-9a0a-6d1f6f0e0004}"));
  ASSERT_TRUE(space);
  EXPECT_EQ(toString(stories[0].handle()), fieldsOf(*space)[9]) << "pointers survive the renamed type";

  auto surfaces = model->getObjectsByType(IddObjectType::VT_Surface);
  ASSERT_EQ(1u, surfaces.size());
  // Counts stored fields, so a load that dropped or padded any would no longer give 23.
  EXPECT_EQ(11u + 12u, fieldsOf(surfaces[0]).size());
}

TEST(VersionTranslator, refusesNewerFileVersionOnlyWhenAsked) {
  const std::string text = fileText("9.1.0",
                                    "VT:Space,{00000000-0000-4000-8000-000000000002},Lobby;\n"
                                    "VT:Hologram,{00000000-0000-4000-8000-000000000003},Future;\n"
                                    "VT:BuildingStory,{00000000-0000-4000-8000-000000000004},S,0,3,,,,3,extra;\n");
  VersionTranslator strict;
  // Has to be set before loading, since the default accepts newer files.
  strict.setAllowNewerVersions(false);
  EXPECT_FALSE(loadText(strict, text));
  // The version is known even when the load is refused for it.
  EXPECT_EQ(VersionString("9.1.0"), strict.originalVersion());
  ASSERT_EQ(1u, strict.errors().size());
  EXPECT_NE(std::string::npos, strict.errors()[0].logMessage().find("9.1.0, newer than"));

  VersionTranslator lenient;
  EXPECT_TRUE(lenient.allowNewerVersions()) << "newer files are accepted unless refused";
  // In a newer file an unknown type or a surplus field costs only a warning and the loss of that
  // part, so the story still loads. The same surplus field in a 1.5.0 file is an error, as the
  // next test expects.
  auto model = loadText(lenient, text);
  ASSERT_TRUE(model) << joinedMessages(lenient.errors());
  EXPECT_EQ(1u, model->getObjectsByType(IddObjectType::VT_Space).size());
  EXPECT_EQ(1u, model->getObjectsByType(IddObjectType::VT_BuildingStory).size());
  const std::string warnings = joinedMessages(lenient.warnings());
  EXPECT_NE(std::string::npos, warnings.find("newer than this version"));
  EXPECT_NE(std::string::npos, warnings.find("line 5: unknown object type 'VT:Hologram'; the object is dropped"));
  EXPECT_NE(std::string::npos, warnings.find("line 6: VT:BuildingStory has 9 fields, more than its 8"));
}

TEST(VersionTranslator, refusesBrokenFilesSayingWhatAndWhere) {
  // Left without its closing semicolon so that each case can end it differently: cut off, closed,
  // or continued with more fields. Two fields are already there, so four more commas put 'north'
  // in field 6 and ten put 'Maybe' in field 12.
  const std::string space = "VT:Space,\n  {00000000-0000-4000-8000-000000000002},\n  Lobby";
  struct Case
  {
    std::string text;
    // A fragment that must occur somewhere in the errors, not the whole message.
    std::string words;
  };
  const std::vector<Case> cases = {
    {fileText("1.5.0", space), "line 6: the text ends inside VT:Space (which starts on line 4)"},
    {std::string("VT:Version,{h},1.5.0;\0\x01", 23), "binary data"},
    {fileText("1.5.0", "VT:Space,{00000000-0000-4000-8000-000000000002},Caf\xe9;"), "line 4: the text is not valid UTF-8"},
    {"", "holds no objects"},
    {"\nVT:Space,{00000000-0000-4000-8000-000000000002},Lobby;\n", "line 2: the first object is VT:Space"},
    {fileText("one.five", ""), "line 1: 'one.five' is not a version"},
    {fileText("1.2.0", ""), "1.2.0 is older than 1.4.0"},
    {fileText("1.5.0", space + ";\nVT:Bogus,{00000000-0000-4000-8000-000000000003};"), "line 7: unknown object type 'VT:Bogus'"},
    {fileText("1.5.0", "VT:Space,not-a-handle,Lobby;"), "line 4: VT:Space has no valid handle ('not-a-handle')"},
    {fileText("1.5.0", space + ";\n" + space + " 2;"), "line 7: the handle {00000000-0000-4000-8000-000000000002} is used again (first on line 4)"},
    // The first fault in the file is told, though handles are checked together.
    {fileText("1.5.0", space + ";\n" + space + " 2;\nVT:Bogus,{00000000-0000-4000-8000-000000000003};"),
     "line 7: the handle {00000000-0000-4000-8000-000000000002} is used again (first on line 4)"},
    {fileText("1.5.0", "VT:Bogus,{00000000-0000-4000-8000-000000000003};\n" + space + ";\n" + space + " 2;"),
     "line 4: unknown object type 'VT:Bogus'"},
    {fileText("1.5.0", "VT:Space,{00000000-0000-4000-8000-000000000005},A;\n" + space + ";\n"
                         + "VT:Space,{00000000-0000-4000-8000-000000000002},B;\n"
                         + "VT:Space,{00000000-0000-4000-8000-000000000005},C;"),
     "line 8: the handle {00000000-0000-4000-8000-000000000002} is used again (first on line 5)"},
    {fileText("1.5.0", "VT:Version,{00000000-0000-4000-8000-000000000009},1.5.0;"), "line 4: a second VT:Version (the first is on line 1)"},
    {fileText("1.5.0", space + ",,,,north;"), "line 4: VT:Space 'Direction of Relative North' (field 6) cannot hold 'north'"},
    {fileText("1.5.0", space + ",,,,,,,,,,Maybe;"), "'Part of Total Floor Area' (field 12) cannot hold 'Maybe'"},
    {fileText("1.5.0", space + ",Office;"), "'Space Type Name' (field 3) must hold the handle of an object, not 'Office'"},
    {fileText("1.5.0", "VT:BuildingStory,{00000000-0000-4000-8000-000000000002},S,0,3,,,,3,extra;"),
     "line 4: VT:BuildingStory has 9 fields, more than its 8"},
  };
  for (const auto& c : cases) {
    // A new translator for each case, so an error left by an earlier one cannot satisfy the
    // search.
    VersionTranslator translator;
    EXPECT_FALSE(loadText(translator, c.text)) << c.text;
    ASSERT_FALSE(translator.errors().empty()) << c.text;
    const std::string errors = joinedMessages(translator.errors());
    EXPECT_NE(std::string::npos, errors.find(c.words)) << c.text << "\n -> " << errors;
  }
}

// A well-formed handle that no object has is forgiven: the load succeeds with a warning and an
// empty field. Text that is no handle at all, such as 'Office' in the test above, refuses the
// file.
TEST(VersionTranslator, emptiesPointersToObjectsThatAreNotInTheFile) {
  VersionTranslator translator;
  auto model = loadText(translator, fileText("1.5.0",
                                              "VT:Space,{00000000-0000-4000-8000-000000000002},Lobby,"
                                              "{00000000-0000-4000-8000-0000000000ff};"));
  ASSERT_TRUE(model) << joinedMessages(translator.errors());
  EXPECT_NE(std::string::npos, joinedMessages(translator.warnings()).find("line 4: VT:Space 'Space Type Name'"));
  auto space = model->getObjectsByType(IddObjectType::VT_Space);
  ASSERT_EQ(1u, space.size());
  EXPECT_EQ("", fieldsOf(space[0])[2]);
}

// A value the schema writes another way is stored the schema's way; one
// already in that form is stored as written.
TEST(VersionTranslator, storesValuesInTheFormTheSchemaWritesThem) {
  struct Case
  {
    std::string object;
    // Zero-based index into the stored fields, with the handle at 0.
    unsigned field;
    // An empty string means that the file must be refused, not that an empty value is stored.
    std::string stored;
  };
  // Ends where index 5 begins, so six more commas reach index 11. The zone prefix below ends where
  // index 2 begins.
  const std::string space = "VT:Space,{00000000-0000-4000-8000-000000000002},Lobby,,,,";
  const std::string zone = "VT:ThermalZone,{00000000-0000-4000-8000-000000000003},Core,";
  // A leading plus sign or leading zeros are removed and a choice takes the schema's letter case,
  // but '1e2' stays as written because it is already a valid form. The last two cases differ by
  // field: AutoCalculate is refused at index 2 and accepted, in lower case, at index 3.
  const std::vector<Case> cases = {
    {space + "+12.5;", 5, "12.5"},
    {space + "-0.25;", 5, "-0.25"},
    {space + "1e2;", 5, "1e2"},
    {space + ",,,,,,yes;", 11, "Yes"},
    {space + ",,,,,,No;", 11, "No"},
    {zone + "007;", 2, "7"},
    {zone + "+3;", 2, "3"},
    {zone + "2;", 2, "2"},
    {zone + "AutoCalculate;", 2, ""},
    {zone + "1,AutoCalculate;", 3, "autocalculate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    VersionTranslator translator;
    auto model = loadText(translator, fileText("1.5.0", c.object));
    if (c.stored.empty()) {
      EXPECT_FALSE(model);
      continue;
    }
    ASSERT_TRUE(model) << joinedMessages(translator.errors());
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    const auto type = c.object.rfind("VT:Space,", 0) == 0 ? IddObjectType::VT_Space : IddObjectType::VT_ThermalZone;
    const auto objects = model->getObjectsByType(type);
    ASSERT_EQ(1u, objects.size());
    EXPECT_EQ(c.stored, fieldsOf(objects[0])[c.field]);
  }
}

// Covers a path with nothing at it and a path that is a folder. The checks are EXPECT and not
// ASSERT, so a failed one still reaches the removal of the folder at the end.
TEST(VersionTranslator, refusesWhatIsNoModelFile) {
  // Each percent sign becomes a random hexadecimal digit, so test runs at the same time get
  // separate folders.
  const auto dir = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vt-%%%%-%%%%");
  boost::filesystem::create_directories(dir);
  VersionTranslator translator;
  EXPECT_FALSE(translator.loadModel(dir / "missing.vtm"));
  EXPECT_NE(std::string::npos, joinedMessages(translator.errors()).find("no file at"));
  EXPECT_FALSE(translator.loadModel(dir));
  EXPECT_NE(std::string::npos, joinedMessages(translator.errors()).find("is a folder"));
  // Neither attempt got as far as reading a version, which leaves it at 0.0.0.
  EXPECT_EQ(VersionString("0.0.0"), translator.originalVersion());
  boost::filesystem::remove_all(dir);
}

TEST(VersionTranslator, drivesTheProgressBarToTheEnd) {
  // Records each percentage it is told, in order, so the whole course of the load can be checked
  // afterwards.
  struct Bar : ProgressBar
  {
    std::vector<double> seen;
    void onPercentageChanged(double percentage) override { seen.push_back(percentage); }
  } bar;
  VersionTranslator translator;
  ASSERT_TRUE(translator.loadModel(dataDir / "version_1_4_0.vtm", &bar));
  ASSERT_FALSE(bar.seen.empty());
  EXPECT_EQ(100.0, bar.seen.back());
  // Equal neighbours count as sorted, so the bar may repeat a value but must not go back.
  EXPECT_TRUE(std::is_sorted(bar.seen.begin(), bar.seen.end()));
}

// The same fixture loads as a model in the first test, so what is refused here is a sound file
// that merely holds no component.
TEST(VersionTranslator, loadsAComponentOnlyFromAFileThatHoldsOne) {
  VersionTranslator translator;
  EXPECT_FALSE(translator.loadComponent(dataDir / "version_1_4_0.vtm"));
  EXPECT_NE(std::string::npos, joinedMessages(translator.errors()).find("no component"));
}

// Inputs the fuzzers found faults with: each must load and round-trip, or be
// refused with a reason.
TEST(VersionTranslator, fuzzFindingsLoadAndRoundTripOrAreRefused) {
  // Counted because an empty folder would skip the loop and let the test pass without having
  // checked anything.
  std::size_t files = 0;
  for (const auto& entry : boost::filesystem::directory_iterator(dataDir / "fuzz")) {
    ++files;
    VersionTranslator translator;
    auto model = translator.loadModel(entry.path());
    // Refusal is an accepted outcome for these files, but not a silent one.
    if (!model) {
      EXPECT_FALSE(translator.errors().empty()) << entry.path();
      continue;
    }
    // Saves the loaded model and reads it back with a second translator. Comparing the two saved
    // texts, not the input with the output, allows the first load to normalize values as long as a
    // second load changes nothing more.
    std::istringstream saved(toVtmText(*model));
    VersionTranslator again;
    auto reloaded = again.loadModel(saved);
    ASSERT_TRUE(reloaded) << entry.path() << "\n" << joinedMessages(again.errors());
    EXPECT_EQ(toVtmText(*model), toVtmText(*reloaded)) << entry.path();
  }
  EXPECT_GT(files, 0u);
}

// Fields a type gained after a file was written read as their defaults, and
// the file's own values keep their places.
TEST(VersionTranslator, readsFieldsAFileLacksAsTheirDefaults) {
  VersionTranslator translator;
  auto model = translator.loadModel(dataDir / "hvac_units_before_engine_settings.vtm");
  ASSERT_TRUE(model) << joinedMessages(translator.errors());
  // The loop has no nodes in this file, which only warns.
  EXPECT_TRUE(translator.errors().empty()) << joinedMessages(translator.errors());

  // One object of the fixture, with the number of fields the file holds for it. As indexes start
  // at 0, that number is also the index of the first missing field: with 7 stored, the check
  // starts at index 7.
  struct Stored
  {
    IddObjectType::domain type;
    const char* name;
    std::size_t storedFields;
  };
  for (const auto& stored : {Stored{IddObjectType::VT_PlantLoop, "Hot Water Loop", 7},
                             Stored{IddObjectType::VT_ZoneHVAC_FourPipeFanCoil, "Lab Fan Coil", 5},
                             Stored{IddObjectType::VT_AirTerminal_SingleDuct_VAV_Reheat, "Office VAV", 6}}) {
    const auto objects = model->getObjectsByType(IddObjectType(stored.type));
    ASSERT_EQ(1u, objects.size()) << stored.name;
    const auto& object = objects.front();
    EXPECT_EQ(stored.name, object.nameString());
    const auto& idd = object.iddObject();
    // Without a gained field the loop below would not run and would prove nothing.
    ASSERT_GT(idd.numFields(), stored.storedFields) << stored.name << " has gained no field";
    for (unsigned i = static_cast<unsigned>(stored.storedFields); i < idd.numFields(); ++i) {
      // Both checks are needed: the field itself must stay empty, and only a read that asks for
      // defaults, with true as the second argument, may give the schema's value. A default written
      // into the object would fail the first.
      EXPECT_TRUE(object.isEmpty(i)) << stored.name << ": " << idd.getField(i)->name();
      EXPECT_EQ(idd.getField(i)->defaultValue().value_or(""), object.getString(i, true).value_or(""))
        << stored.name << ": " << idd.getField(i)->name();
    }
  }
  const auto fanCoil = model->getObjectsByType(IddObjectType::VT_ZoneHVAC_FourPipeFanCoil).front();
  // Looks the field up by name and follows its pointer, which shows that the value still sits
  // under the field it was written for. A name the schema lacks would throw at value().
  const auto fan = fanCoil.getTarget(fanCoil.iddObject().getFieldIndex("Supply Fan Name").value());
  ASSERT_TRUE(fan);
  EXPECT_EQ("Fan Coil Fan", fan->nameString());
  const auto loop = model->getObjectsByType(IddObjectType::VT_PlantLoop).front();
  EXPECT_EQ("100", loop.getString(loop.iddObject().getFieldIndex("Maximum Loop Temperature").value(), true).value_or(""));
  EXPECT_EQ("Water", loop.getString(loop.iddObject().getFieldIndex("Fluid Type").value(), true).value_or(""));
}

// Types ending in a repeating group that gained fixed fields: an older file's
// groups move behind the new fields, which read as their defaults, and every
// value the file held keeps its meaning.
TEST(VersionTranslator, movesOlderGroupsBehindTheFieldsTheirTypesGained) {
  VersionTranslator translator;
  auto model = translator.loadModel(dataDir / "hvac_groups_before_their_fixed_fields.vtm");
  ASSERT_TRUE(model) << joinedMessages(translator.errors());
  EXPECT_TRUE(translator.errors().empty()) << joinedMessages(translator.errors());

  // One object whose type gained fixed fields, described by what must stay as it was: its last
  // older fixed field and the first field of each group.
  struct Grown
  {
    IddObjectType::domain type;
    const char* name;
    const char* lastOldField;  // the type's last fixed field before
    // For a pointer field this is the name of the object it points to; empty means that the field
    // is not set.
    const char* lastOldValue;
    std::vector<std::string> groupTargets;  // the first field of each group, by name; empty: not set
  };
  // A pair of empty strings still demands two groups, each with its first field unset, so groups
  // lost from the dual duct terminals would show.
  const Grown table[] = {
    {IddObjectType::VT_Coil_Cooling_DX_MultiSpeed, "Rooftop Cooling Coil", "Fuel Type", "NaturalGas",
     {"Rooftop Stage 1", "Rooftop Stage 2"}},
    {IddObjectType::VT_Coil_Heating_DX_MultiSpeed, "Rooftop Heating Coil", "Fuel Type", "Propane",
     {"Rooftop Heating Stage 1", "Rooftop Heating Stage 2"}},
    {IddObjectType::VT_Coil_Cooling_DX_VariableSpeed, "Split Cooling Coil",
     "Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation", "11", {"Split Speed 1", "Split Speed 2"}},
    {IddObjectType::VT_Coil_Heating_DX_VariableSpeed, "Split Heating Coil",
     "Maximum Outdoor Dry-Bulb Temperature for Crankcase Heater Operation", "8", {"Split Heating Speed 1"}},
    {IddObjectType::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, "Loop Heat Pump Cooling Coil",
     "Initial Moisture Evaporation Rate Divided by Steady-State AC Latent Capacity", "1.5", {"Loop Heat Pump Speed 1"}},
    {IddObjectType::VT_AirTerminal_DualDuct_VAV_OutdoorAir, "Lab Outdoor Air Terminal", "Outlet Port", "", {"", ""}},
    {IddObjectType::VT_AirTerminal_DualDuct_ConstantVolume, "Lab Constant Terminal", "Outlet Port", "", {"", ""}},
    {IddObjectType::VT_AirTerminal_DualDuct_VAV, "Lab VAV Terminal", "Outlet Port", "", {"", ""}},
    {IddObjectType::VT_WaterUse_Connections, "Sink Connections", "Outlet Port", "", {"Kitchen Sink", "Staff Sink"}},
    {IddObjectType::VT_ZoneHVAC_EquipmentList, "Office Zone Equipment List", "Thermal Zone Name", "Office Zone",
     {"Office Baseboard", "Office Trim Baseboard"}},
  };
  for (const auto& grown : table) {
    SCOPED_TRACE(grown.name);
    const auto object = model->getObjectByTypeAndName(IddObjectType(grown.type), grown.name);
    ASSERT_TRUE(object);
    const auto& idd = object->iddObject();
    const unsigned lastOld = idd.getFieldIndex(grown.lastOldField).value();
    // The older layout ended at lastOld, so at least one fixed field must follow it for the loop
    // below to check anything.
    ASSERT_LT(lastOld + 1, idd.numFields()) << "the type gained no field";
    // The field may be a pointer or a plain value. 'Thermal Zone Name' resolves to the object
    // named 'Office Zone', while 'Fuel Type' has no target and is read as text.
    const auto target = object->getTarget(lastOld);
    EXPECT_EQ(grown.lastOldValue, target ? target->nameString() : object->getString(lastOld).value_or(""));
    // These are the gained fields. Had the groups not moved, their first values would sit here and
    // the fields would not be empty.
    for (unsigned i = lastOld + 1; i < idd.numFields(); ++i) {
      EXPECT_TRUE(object->isEmpty(i)) << idd.getField(i)->name();
      EXPECT_EQ(idd.getField(i)->defaultValue().value_or(""), object->getString(i, true).value_or(""))
        << idd.getField(i)->name();
    }
    std::vector<std::string> targets;
    for (const auto& group : object->extensibleGroups()) {
      const auto member = group.getTarget(0);
      targets.push_back(member ? member->nameString() : group.getString(0).value_or(""));
    }
    // Compares the vectors whole, so the number and the order of the groups count as well as their
    // members.
    EXPECT_EQ(grown.groupTargets, targets);
  }

  // The equipment list's entries kept their order numbers and grew empty schedules.
  const auto list = model->getObjectByTypeAndName(IddObjectType::VT_ZoneHVAC_EquipmentList, "Office Zone Equipment List");
  ASSERT_TRUE(list);
  const auto groups = list->extensibleGroups();
  ASSERT_EQ(2u, groups.size());
  // Leaves out the first field, the pointer to the equipment checked above, so that only the order
  // numbers and the gained schedules are compared.
  const auto entry = [&](std::size_t index) {
    const auto fields = groups[index].fields();
    return std::vector<std::string>(fields.begin() + 1, fields.end());
  };
  // The two entries hold their numbers in opposite order, so swapped entries or swapped fields
  // would both fail.
  EXPECT_EQ(std::vector<std::string>({"2", "1", "", ""}), entry(0));
  EXPECT_EQ(std::vector<std::string>({"1", "2", "", ""}), entry(1));
}

namespace {

// A file of `count` spaces, one a line from line 4 on, with some lines put in
// place of theirs: enough objects that several threads check a share each.
std::string manySpaces(const std::string& version, std::size_t count,
                       const std::map<std::size_t, std::string>& replaced) {
  std::string body;
  // A handle has 38 characters, and the closing zero makes 39.
  char handle[40];
  for (std::size_t i = 0; i < count; ++i) {
    // The replacement takes the place of one line, so it must hold no line break itself; otherwise
    // the objects after it would no longer be on line index + 4.
    if (const auto it = replaced.find(i); it != replaced.end()) {
      body += it->second + "\n";
      continue;
    }
    // The offset of 16 keeps these handles clear of the version object's, which ends in 1. Object
    // 0 ends in 010 and object 100 in 074, since 116 is 74 in hexadecimal.
    std::snprintf(handle, sizeof(handle), "{00000000-0000-4000-8000-%012zx}", i + 16);
    body += "VT:Space," + std::string(handle) + ",Space " + std::to_string(i) + ";\n";
  }
  return fileText(version, body);
}

std::string lineOf(std::size_t object) {
  return "line " + std::to_string(object + 4) + ": ";
}

// Lists all errors before the warnings, whatever their lines. Expected sequences therefore name
// the error first even when its line comes after those of the warnings.
std::vector<std::string> messagesOf(const VersionTranslator& translator) {
  std::vector<std::string> texts;
  for (const auto& message : translator.errors()) {
    texts.push_back("error " + message.logMessage());
  }
  for (const auto& message : translator.warnings()) {
    texts.push_back("warning " + message.logMessage());
  }
  return texts;
}

}  // namespace

// However many threads check a file, it loads into the same model with the
// same messages in the same order, and a fault ends the check where one
// thread would have ended it.
TEST(VersionTranslator, loadsTheSameOnOneThreadAndOnSeveral) {
  constexpr std::size_t count = 9000;  // four shares of 2,250 objects on four threads
  // The generated handles end at 9015, far below this one, so no object has it and the pointer
  // causes a warning.
  const std::string dangling = ",{00000000-0000-4000-8000-0000ffffffff};";
  const auto space = [](std::size_t i, const std::string& rest) {
    char handle[40];
    std::snprintf(handle, sizeof(handle), "{00000000-0000-4000-8000-%012zx}", i + 16);
    return "VT:Space," + std::string(handle) + ",Space " + std::to_string(i) + rest;
  };
  struct Case
  {
    std::string name;
    std::string version;
    // Keyed by the index of the object whose line is replaced.
    std::map<std::size_t, std::string> faults;
    bool loads;
    std::vector<std::string> inOrder;  // each found after the one before
    std::vector<std::string> absent;
  };
  // With shares of 2,250, object 10 is in the first, 3000 in the second, 5000 in the third and
  // 8000 in the fourth. A fault at 5000 must keep the warnings for 10 and 3000, which one thread
  // would have met before it, and leave out the one for 8000, although another thread may already
  // have checked that object.
  const std::vector<Case> cases = {
    {"dangling pointers in every share",
     "1.5.0",
     {{10, space(10, dangling)}, {3000, space(3000, dangling)}, {5000, space(5000, dangling)}, {8999, space(8999, dangling)}},
     true,
     {lineOf(10) + "VT:Space 'Space Type Name'", lineOf(3000), lineOf(5000), lineOf(8999)},
     {}},
    {"a bad number in the third share ends the check there",
     "1.5.0",
     {{10, space(10, dangling)}, {3000, space(3000, dangling)}, {5000, space(5000, ",,,,north;")},
      {8000, space(8000, dangling)}, {8500, space(8500, ",,,,south;")}},
     false,
     {"error " + lineOf(5000) + "VT:Space 'Direction of Relative North' (field 6) cannot hold 'north'",
      "warning " + lineOf(10), "warning " + lineOf(3000)},
     {lineOf(8000), "south"}},
    {"the earliest of faults in several shares is told",
     "1.5.0",
     {{2000, space(2000, dangling)}, {3000, space(3000, ",Office;")}, {7000, space(7000, ",,,,north;")}},
     false,
     {"error " + lineOf(3000) + "VT:Space 'Space Type Name' (field 3) must hold the handle of an object, not 'Office'",
      "warning " + lineOf(2000)},
     {"north"}},
    {"an unknown type",
     "1.5.0",
     {{6000, "VT:Bogus,{00000000-0000-4000-8000-0000fffffffe};"}, {7000, space(7000, ",,,,north;")}},
     false,
     {"error " + lineOf(6000) + "unknown object type 'VT:Bogus'"},
     {"north"}},
    {"a repeated handle before a bad number",
     "1.5.0",
     {{4000, space(100, ",,,,0;")}, {8000, space(8000, ",,,,north;")}},
     false,
     {"error " + lineOf(4000) + "the handle {00000000-0000-4000-8000-000000000074} is used again (first on line "
        + std::to_string(100 + 4) + ")"},
     {"north"}},
    {"a unique type twice",
     "1.5.0",
     {{7000, "VT:Version,{00000000-0000-4000-8000-0000fffffffd},1.5.0;"}},
     false,
     {"error " + lineOf(7000) + "a second VT:Version (the first is on line 1)"},
     {}},
    {"what a newer version's file holds that this one does not know",
     "9.1.0",
     {{500, "VT:Hologram,{00000000-0000-4000-8000-0000fffffffc},Future;"},
      {3000, "VT:BuildingStory,{00000000-0000-4000-8000-0000fffffffb},S,0,3,,,,3,extra;"},
      {5000, space(5000, ",,,,north;")},
      {8000, space(8000, dangling)}},
     true,
     {"warning " + lineOf(500) + "unknown object type 'VT:Hologram'; the object is dropped",
      "warning " + lineOf(3000) + "VT:BuildingStory has 9 fields, more than its 8; the others are dropped",
      "warning " + lineOf(5000) + "VT:Space 'Direction of Relative North' (field 6) cannot hold 'north'; the field is emptied",
      "warning " + lineOf(8000) + "VT:Space 'Space Type Name'"},
     {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = manySpaces(c.version, count, c.faults);
    VersionTranslator one;
    // The single-threaded load is the reference that the load on four threads is measured against.
    one.setLoadThreads(1);
    VersionTranslator several;
    several.setLoadThreads(4);
    const auto fromOne = loadText(one, text);
    const auto fromSeveral = loadText(several, text);
    EXPECT_EQ(c.loads, bool(fromOne)) << joinedMessages(one.errors());
    EXPECT_EQ(c.loads, bool(fromSeveral)) << joinedMessages(several.errors());
    // Compares complete lists, so a missing, extra or reordered message fails even if the case
    // does not name it.
    EXPECT_EQ(messagesOf(one), messagesOf(several));
    if (fromOne && fromSeveral) {
      EXPECT_EQ(toVtmText(*fromOne), toVtmText(*fromSeveral));
    }
    std::string told;
    for (const auto& message : messagesOf(several)) {
      told += message + "\n";
    }
    std::size_t at = 0;
    for (const auto& words : c.inOrder) {
      const std::size_t found = told.find(words, at);
      EXPECT_NE(std::string::npos, found) << "'" << words << "' in order in:\n" << told;
      // Moves past the match so that the next words must come later. After a miss the position
      // stays, and the remaining words are still checked.
      at = found == std::string::npos ? at : found + words.size();
    }
    for (const auto& words : c.absent) {
      EXPECT_EQ(std::string::npos, told.find(words)) << "'" << words << "' should not be told:\n" << told;
    }
  }
}
