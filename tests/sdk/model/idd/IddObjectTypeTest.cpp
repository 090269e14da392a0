/*
 * Pins the numbers and names of the schema's generated enumerations, which other code relies on as
 * plain integers. IddObjectType is checked against fixed tables and then against the objects in
 * the loaded Vantora dictionary, so the enumeration and the schema can't drift apart. The field
 * enumerations are checked in two ways: whole tables read by position through row(), and single
 * indices picked from larger objects. Numbers outside an enumeration must throw
 * std::runtime_error, which the tests use to find where an enumeration ends.
 */
#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idd/VT_Building_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_BuildingStory_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Construction_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Construction_InternalSource_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_DefaultConstructionSet_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_DefaultScheduleSet_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_DefaultSubSurfaceConstructions_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_DefaultSurfaceConstructions_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Exterior_Lights_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_InternalMass_Definition_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_ShadingSurface_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_ShadingSurfaceGroup_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_SpaceType_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Surface_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_ThermalZone_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_WaterUse_Equipment_Definition_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_WindowMaterial_Blind_FieldEnums.hpp>
#include <roriruveru/model/idd/IddFile.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vantora;

namespace {

// Integers that the object icon table, the type lists and the editors key on.
const std::vector<int> fixedTypeValues = {
  0,    25,   26,   27,   845,  861,  868,  874,  876,  877,  878,  879,  881,  883,  884,  885,  886,  887,  888,
  889,  890,  891,  892,  893,  894,  895,  896,  897,  903,  904,  905,  906,  907,  908,  910,  911,  912,  913,
  914,  916,  917,  918,  919,  920,  921,  922,  923,  926,  927,  928,  929,  930,  931,  935,  937,  939,  940,
  941,  942,  943,  944,  945,  946,  947,  948,  962,  963,  964,  965,  966,  968,  970,  971,  972,  973,  975,
  976,  977,  978,  979,  980,  984,  985,  986,  987,  988,  989,  993,  994,  995,  998,  1001, 1003, 1005, 1006,
  1007, 1008, 1009, 1010, 1011, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026,
  1027, 1028, 1029, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046,
  1049, 1052, 1055, 1056, 1057, 1058, 1059, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1073, 1074, 1076, 1078, 1079,
  1080, 1083, 1084, 1085, 1086, 1087, 1089, 1092, 1093, 1095, 1097, 1098, 1099, 1100, 1101, 1102, 1105, 1107, 1109,
  1111, 1113, 1115, 1116, 1143, 1145, 1146, 1147, 1148, 1149, 1150, 1151, 1152, 1153, 1154, 1155, 1156, 1157, 1160,
  1162, 1164, 1175, 1176, 1177, 1178, 1179, 1180, 1181, 1182, 1183, 1184, 1185, 1186, 1187, 1188, 1189, 1190, 1191,
  1192, 1193, 1194, 1195, 1196, 1197, 1198, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1212, 1217, 1218,
  1219, 1220, 1221, 1222, 1224, 1225, 1226, 1227, 1228, 1229, 1230, 1231, 1232, 1233, 1235, 1236, 1237, 1238, 1240,
  1241, 1243, 1247, 1249, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 1261, 1263, 1265, 1267, 1277, 1311,
  1377};

// One expected pairing of a type's integer with its schema name. The test unpacks it with
// structured bindings, so the order of the members matters.
struct NamedValue
{
  int value;
  const char* description;
};

// Most rows carry the "VT:" prefix, but 25 does not: it belongs to the other dictionary. It
// differs from 868 by that prefix alone, so a lookup that ignored the prefix would mix up the two
// design day types.
const std::vector<NamedValue> namedValues = {
  {944, "VT:Space"},
  {1212, "VT:ThermalZone"},
  {881, "VT:SpaceType"},
  {874, "VT:BuildingStory"},
  {943, "VT:ShadingSurfaceGroup"},
  {877, "VT:DefaultScheduleSet"},
  {928, "VT:Schedule:Ruleset"},
  {927, "VT:Schedule:Rule"},
  {868, "VT:SizingPeriod:DesignDay"},
  {845, "VT:RunPeriodControl:DaylightSavingTime"},
  {975, "VT:Exterior:Lights"},
  {984, "VT:Refrigeration:Case"},
  {998, "VT:Refrigeration:WalkIn"},
  {1005, "VT:AirLoopHVAC:ReturnPlenum"},
  {1006, "VT:AirLoopHVAC:SupplyPlenum"},
  {1013, "VT:AirLoopHVAC:ZoneMixer"},
  {1014, "VT:AirLoopHVAC:ZoneSplitter"},
  {1162, "VT:Node"},
  {1250, "VT:WaterUse:Equipment:Definition"},
  {1311, "VT:Output:Variable"},
  {25, "SizingPeriod:DesignDay"},
};

}  // namespace

TEST(IddObjectTypeTest, knowsEveryFixedTypeValue) {
  for (const int value : fixedTypeValues) {
    EXPECT_NO_THROW(IddObjectType{value}) << value;
    // Reading the value back shows that the constructor keeps the number it was given and does not
    // map it to another type.
    EXPECT_EQ(static_cast<int>(IddObjectType(value).value()), value);
  }
  // The values have gaps, and a number in a gap must be refused like one past the end. 1002 lies
  // between the known 1001 and 1003, while 5000 is far above the highest value in the table, 1377.
  EXPECT_THROW(IddObjectType{1002}, std::runtime_error);
  EXPECT_THROW(IddObjectType{5000}, std::runtime_error);
}

TEST(IddObjectTypeTest, namesAreEnumeratorsAndDescriptionsAreSchemaNames) {
  for (const auto& [value, description] : namedValues) {
    const IddObjectType type(value);
    EXPECT_EQ(type.valueDescription(), description) << value;
    // The way back: the schema name alone must lead to the same type as the number, so
    // descriptions have to be unique among these rows.
    EXPECT_EQ(IddObjectType(std::string(description)), type);
  }
  // The enumerator's name has underscores where the schema name has colons, since a colon can't be
  // part of a C++ identifier: VT_Space stands for VT:Space.
  EXPECT_EQ(IddObjectType(944).valueName(), "VT_Space");
  EXPECT_EQ(IddObjectType(IddObjectType::VT_ThermalZone).value(), 1212);
  // The string constructor takes enumerator names as well as schema names, and ignores case in
  // them.
  EXPECT_EQ(IddObjectType("vt_fan_constantvolume").valueDescription(), "VT:Fan:ConstantVolume");
}

TEST(IddObjectTypeTest, specialValuesAndDefault) {
  // A default-constructed type is Catchall, whose value is 0, so an unset type and a zero integer
  // mean the same thing.
  EXPECT_EQ(IddObjectType().value(), IddObjectType::Catchall);
  EXPECT_EQ(IddObjectType("Catchall").value(), 0);
  EXPECT_EQ(IddObjectType(0).valueDescription(), "Catchall");
  // For these two the name has to be known, but no integer is pinned.
  EXPECT_NO_THROW(IddObjectType("CommentOnly"));
  EXPECT_NO_THROW(IddObjectType("UserCustom"));
}

TEST(IddObjectTypeTest, everySchemaTypeHasItsEnumerator) {
  const auto& factory = IddFactory::instance();
  for (const auto& object : factory.getFile(IddFileType::Vantora).objects()) {
    // The enumeration and the dictionary are separate sources, and this comparison ties them
    // together: a schema object whose type has a different description fails here.
    EXPECT_EQ(object.type().valueDescription(), object.name());
    EXPECT_EQ(object.fileType(), IddFileType(IddFileType::Vantora));
    // Asserted and not just expected, because the next line dereferences field 0. The field code
    // counts on the handle being there, which is why names start at index 1 in these objects.
    ASSERT_TRUE(object.hasHandleField()) << object.name();
    EXPECT_TRUE(object.getField(0)->isHandleField());
  }
  // The loop above would pass without checking anything if the dictionary were empty, so a lower
  // bound on its size is needed as well. It is a minimum, so that new objects can be added without
  // changing the test.
  EXPECT_GE(factory.getFile(IddFileType::Vantora).objects().size(), 300u);
}

namespace {

// The expected content of one field enumeration. The enumerations are unrelated classes, so
// `lookup` hides the class behind a function from index to texts, and cases for different classes
// fit in one vector.
struct FieldEnumCase
{
  // Used in failure messages alone; nothing is looked up by it.
  std::string name;
  std::vector<std::pair<std::string, std::string>> rows;  // enumerator, description
  std::function<std::pair<std::string, std::string>(int)> lookup;
};

// Turns an index into its enumerator name and description, in the order of FieldEnumCase::rows. An
// index outside the enumeration throws from the constructor of Fields, before a pair is made, and
// the test below relies on that.
template <typename Fields>
std::pair<std::string, std::string> row(int i) {
  const Fields field(i);
  return {field.valueName(), field.valueDescription()};
}

}  // namespace

TEST(IddObjectTypeTest, fieldEnumerationsFollowTheSchema) {
  // A row's position is its expected index, so rows must stay in schema order: in the first case
  // Name is 1 because it comes second. Enumerator names are the descriptions without spaces and
  // hyphens, with the case of the letters kept, so "Surface Area per Person" becomes
  // SurfaceAreaperPerson. The two Extensible cases count inside the group and start at 0 without a
  // handle, so the X-coordinate is 0 here although it is field 11 of a whole surface.
  const std::vector<FieldEnumCase> cases = {
    {"VT_SpaceTypeFields",
     {{"Handle", "Handle"},
      {"Name", "Name"},
      {"DefaultConstructionSetName", "Default Construction Set Name"},
      {"DefaultScheduleSetName", "Default Schedule Set Name"},
      {"GroupRenderingName", "Group Rendering Name"},
      {"DesignSpecificationOutdoorAirObjectName", "Design Specification Outdoor Air Object Name"},
      {"StandardsTemplate", "Standards Template"},
      {"StandardsBuildingType", "Standards Building Type"},
      {"StandardsSpaceType", "Standards Space Type"}},
     row<VT_SpaceTypeFields>},
    {"VT_InternalMass_DefinitionFields",
     {{"Handle", "Handle"},
      {"Name", "Name"},
      {"ConstructionName", "Construction Name"},
      {"DesignLevelCalculationMethod", "Design Level Calculation Method"},
      {"SurfaceArea", "Surface Area"},
      {"SurfaceAreaperSpaceFloorArea", "Surface Area per Space Floor Area"},
      {"SurfaceAreaperPerson", "Surface Area per Person"}},
     row<VT_InternalMass_DefinitionFields>},
    {"VT_WaterUse_Equipment_DefinitionFields",
     {{"Handle", "Handle"},
      {"Name", "Name"},
      {"EndUseSubcategory", "End-Use Subcategory"},
      {"PeakFlowRate", "Peak Flow Rate"},
      {"TargetTemperatureScheduleName", "Target Temperature Schedule Name"},
      {"SensibleFractionScheduleName", "Sensible Fraction Schedule Name"},
      {"LatentFractionScheduleName", "Latent Fraction Schedule Name"}},
     row<VT_WaterUse_Equipment_DefinitionFields>},
    {"VT_DefaultSurfaceConstructionsFields",
     {{"Handle", "Handle"},
      {"Name", "Name"},
      {"FloorConstructionName", "Floor Construction Name"},
      {"WallConstructionName", "Wall Construction Name"},
      {"RoofCeilingConstructionName", "Roof Ceiling Construction Name"}},
     row<VT_DefaultSurfaceConstructionsFields>},
    {"VT_ConstructionExtensibleFields", {{"Layer", "Layer"}}, row<VT_ConstructionExtensibleFields>},
    {"VT_SurfaceExtensibleFields",
     {{"VertexXcoordinate", "Vertex X-coordinate"},
      {"VertexYcoordinate", "Vertex Y-coordinate"},
      {"VertexZcoordinate", "Vertex Z-coordinate"}},
     row<VT_SurfaceExtensibleFields>},
  };
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(c.lookup(static_cast<int>(i)), c.rows[i]) << c.name << " " << i;
    }
    // The first index after the rows must throw; otherwise the enumeration has a field that the
    // table lacks. For the space type's nine rows, 0 to 8, that index is 9.
    EXPECT_THROW(c.lookup(static_cast<int>(c.rows.size())), std::runtime_error) << c.name;
  }
}

TEST(IddObjectTypeTest, fieldEnumerationsGiveTheFixedIndices) {
  // The enumerators convert to int on their own, so fields of different classes can share this
  // list. Many of the indices lie deep in their object, where a field added or removed earlier
  // would show as a shift.
  const std::vector<std::pair<int, int>> indices = {
    {VT_ThermalZoneFields::Multiplier, 2},
    {VT_ThermalZoneFields::FractionofZoneControlledbyPrimaryDaylightingControl, 14},
    {VT_ThermalZoneFields::DaylightingControlsAvailabilityScheduleName, 22},
    {VT_BuildingFields::NorthAxis, 3},
    {VT_BuildingFields::Relocatable, 13},
    {VT_BuildingFields::NominalFloortoCeilingHeight, 14},
    {VT_BuildingStoryFields::NominalFloortoCeilingHeight, 7},
    {VT_DefaultConstructionSetFields::AdiabaticSurfaceConstructionName, 11},
    {VT_DefaultSubSurfaceConstructionsFields::TubularDaylightDiffuserConstructionName, 9},
    {VT_DefaultScheduleSetFields::OtherEquipmentScheduleName, 11},
    {VT_Construction_InternalSourceFields::SurfaceRenderingName, 7},
    {VT_ShadingSurfaceFields::NumberofVertices, 5},
    {VT_ShadingSurfaceGroupFields::ShadedObjectName, 8},
    {VT_Exterior_LightsFields::EndUseSubcategory, 6},
    {VT_WindowMaterial_BlindFields::MaximumSlatAngle, 29},
  };
  for (const auto& [actual, expected] : indices) {
    EXPECT_EQ(actual, expected);
  }
  // Index 22 in the list above is the last field of a thermal zone, so 23 is the first number that
  // has to be refused.
  EXPECT_THROW(VT_ThermalZoneFields(23), std::runtime_error);
}
