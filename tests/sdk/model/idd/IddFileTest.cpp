/*
 * Checks what the schema dictionary says about objects and their fields, from two sources: the
 * dictionaries reached through IddFactory and IddFileAndFactoryWrapper, and short texts parsed by
 * IddFile::loadText. Both lead to IddObject, which answers for fields by index or by name, and for
 * its extensible group. Lookups that find nothing come back empty instead of throwing, and so does
 * loadText for a text that breaks the schema's rules. The last test walks the whole Vantora
 * dictionary to hold its units against those the units code can build.
 */
#include <roriruveru/model/idd/IddFile.hpp>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace vantora;

TEST(IddFileTest, describesTheSpaceObject) {
  const auto space = IddFileAndFactoryWrapper().getObject(IddObjectType::VT_Space);
  ASSERT_TRUE(space);
  EXPECT_EQ(space->name(), "VT:Space");
  // Thirteen fields take the indices 0 to 12, so getField(13) below is the first index past the
  // end and comes back empty. With no extensible group, the field count is also the maximum.
  EXPECT_EQ(space->numFields(), 13u);
  EXPECT_FALSE(space->isExtensible());
  EXPECT_EQ(space->maxFields(), 13u);
  // The name sits at 1 because the handle field takes index 0. In the custom text further down,
  // which has no handle field, the name is at 0.
  EXPECT_EQ(space->nameFieldIndex(), 1u);
  EXPECT_EQ(space->references(), (std::vector<std::string>{"SpaceNames", "SpaceAndSpaceTypeNames"}));
  EXPECT_FALSE(space->getField(13));

  const auto zoneField = space->getField("thermal zone name");
  ASSERT_TRUE(zoneField);
  // Field names are matched without regard to case: the lower-case spelling above and this one
  // find the same field.
  EXPECT_EQ(space->getFieldIndex("Thermal Zone Name"), 10u);
  EXPECT_EQ(zoneField->type(), IddFieldType(IddFieldType::ObjectListType));
  EXPECT_EQ(zoneField->objectLists(), std::vector<std::string>{"ThermalZoneNames"});

  const auto north = space->getField(5);
  ASSERT_TRUE(north);
  EXPECT_EQ(north->name(), "Direction of Relative North");
  EXPECT_EQ(north->unitsText(), "deg");
  EXPECT_EQ(north->defaultDoubleValue(), 0.0);
}

TEST(IddFileTest, mapsExtensibleIndicesIntoTheGroup) {
  const auto surface = IddFactory::instance().getObject(IddObjectType::VT_Surface);
  ASSERT_TRUE(surface);
  EXPECT_TRUE(surface->isExtensible());
  // An extensible object has no upper limit, so maxFields() is empty here. numFields() counts just
  // the 11 fixed fields, 0 to 10, and leaves the group out.
  EXPECT_FALSE(surface->maxFields());
  EXPECT_EQ(surface->numFields(), 11u);
  ASSERT_EQ(surface->extensibleGroup().size(), 3u);
  // Past the fixed fields an index wraps round the group of three by (index - 11) % 3. So 11 gives
  // 0, the X field; 15 gives 1, the Y field; and 1000 gives 989 % 3 = 2, the Z field. No vertices
  // have to exist for this, as the dictionary describes fields and holds no data.
  EXPECT_EQ(surface->getField(11)->name(), "Vertex X-coordinate");
  EXPECT_EQ(surface->getField(15)->name(), "Vertex Y-coordinate");
  EXPECT_EQ(surface->getField(1000)->name(), "Vertex Z-coordinate");
  EXPECT_TRUE(surface->getField(14)->isExtensible());
  EXPECT_TRUE(surface->isExtensibleField(14));
  // Index 10 is the last fixed field, so this and the check of 14 hold the border of the group
  // from both sides.
  EXPECT_FALSE(surface->isExtensibleField(10));

  const auto sun = surface->getField("Sun Exposure");
  ASSERT_TRUE(sun);
  ASSERT_EQ(sun->keys().size(), 2u);
  // Keys ignore case but not spaces: "nosun" finds NoSun, while "No Sun" finds nothing.
  EXPECT_EQ(sun->getKey("nosun")->name(), "NoSun");
  EXPECT_FALSE(sun->getKey("No Sun"));
  EXPECT_EQ(sun->defaultValue(), "SunExposed");

  const auto viewFactor = surface->getField("View Factor to Ground");
  // Autocalculate and autosize are separate properties, and a field with one need not have the
  // other.
  EXPECT_TRUE(viewFactor->isAutocalculatable());
  EXPECT_FALSE(viewFactor->isAutosizable());
  EXPECT_EQ(viewFactor->minBoundValue(), 0.0);
  EXPECT_EQ(viewFactor->maxBoundValue(), 1.0);
}

TEST(IddFileTest, wrapperAnswersFromItsDictionary) {
  // The default wrapper answers from the Vantora dictionary, the other from the file type with
  // value 2. Type 944 is found just in the first and type 25 just in the second, so a wrapper that
  // searched both would fail here.
  const IddFileAndFactoryWrapper vantora;
  const IddFileAndFactoryWrapper energyPlus(IddFileType(2));
  EXPECT_TRUE(vantora.getObject(IddObjectType(944)));
  EXPECT_FALSE(vantora.getObject(IddObjectType(25)));
  EXPECT_TRUE(energyPlus.getObject(IddObjectType(25)));
  EXPECT_FALSE(energyPlus.getObject(IddObjectType(944)));
  EXPECT_FALSE(vantora.getObject(IddObjectType::Catchall));
  EXPECT_EQ(vantora.getObject("vt:thermalzone")->type(), IddObjectType(1212));
  EXPECT_TRUE(IddFactory::instance().getObject(IddObjectType::VT_Building)->isUnique());
}

TEST(IddFileTest, displayNamesReadAsWords) {
  // The schema prefix is dropped, separators become spaces and joined words are split at their
  // capitals. A run of capitals stays whole, so AirLoopHVAC reads "Air Loop HVAC" and not "Air
  // Loop H V A C".
  const std::vector<std::pair<IddObjectType, std::string>> cases{
    {IddObjectType::VT_ThermalZone, "Thermal Zone"},
    {IddObjectType::VT_Coil_Heating_Water, "Coil Heating Water"},
    {IddObjectType::VT_AirLoopHVAC, "Air Loop HVAC"},
    {IddObjectType::VT_AvailabilityManager_ScheduledOn, "Availability Manager Scheduled On"},
    {IddObjectType::VT_ZoneHVAC_PackagedTerminalAirConditioner, "Zone HVAC Packaged Terminal Air Conditioner"},
  };
  for (const auto& [type, expected] : cases) {
    const auto object = IddFactory::instance().getObject(type);
    ASSERT_TRUE(object) << expected;
    EXPECT_EQ(object->displayName(), expected);
  }
  // The schema's own names never show through.
  EXPECT_EQ(IddObject().displayName().find("VT:"), std::string::npos);
}

TEST(IddFileTest, defaultObjectIsCatchall) {
  const IddObject catchall;
  EXPECT_EQ(catchall.type(), IddObjectType(IddObjectType::Catchall));
  EXPECT_EQ(catchall.numFields(), 0u);
  // With no fields at all, even index 0 is out of range and gives an empty result.
  EXPECT_FALSE(catchall.getField(0));
}

TEST(IddFileTest, loadsCustomText) {
  // The extensible group starts at the field marked \begin-extensible, so Name and Size are fixed
  // and the two Pair fields form the group. Its size has to agree with \extensible:2.
  const auto file = IddFile::loadText(R"(
\group Tests
Test:Object,
  \id 944
  \extensible:2
  A1, \field Name
      \reference TestNames
  N1, \field Size
      \units m
      \ip-units ft
      \minimum> 0
      \autosizable
  A2, \field Pair Key
      \begin-extensible
      \type choice
      \key One
  N2; \field Pair Value
)");
  ASSERT_TRUE(file);
  ASSERT_EQ(file->objects().size(), 1u);
  const IddObject& object = file->objects()[0];
  EXPECT_EQ(object.numFields(), 2u);
  EXPECT_EQ(object.extensibleGroup().size(), 2u);
  EXPECT_EQ(object.group(), "Tests");
  EXPECT_EQ(object.nameFieldIndex(), 0u);
  // Passing true asks for the inch-pound unit, here "ft" where the plain unit is "m".
  EXPECT_EQ(object.getField(1)->unitsText(true), "ft");
  // The ">" after \minimum makes the bound exclusive: a size of exactly 0 is outside it.
  EXPECT_TRUE(object.getField(1)->isMinBoundExclusive());
  EXPECT_TRUE(file->getObject("TEST:OBJECT"));
}

TEST(IddFileTest, readsPortsWithTheirDirectionAndPath) {
  // A \port line gives the direction first and the path second. Name belongs to the same reference
  // list as the ports point to, but without a \port line it is no port itself.
  const auto file = IddFile::loadText(R"(
Test:Coil,
  \id 944
  A1, \field Name
      \reference ConnectionObjectNames
  A2, \field Air Inlet
      \type object-list
      \object-list ConnectionObjectNames
      \port inlet air
  A3; \field Water Outlet
      \type object-list
      \object-list ConnectionObjectNames
      \port outlet water
)");
  ASSERT_TRUE(file);
  const IddObject& object = file->objects()[0];
  EXPECT_FALSE(object.getField(0)->isPort());
  EXPECT_TRUE(object.getField(1)->isPort());
  EXPECT_EQ(object.getField(1)->properties().portDirection, "inlet");
  EXPECT_EQ(object.getField(1)->properties().portPath, "air");
  EXPECT_EQ(object.getField(2)->properties().portDirection, "outlet");
  EXPECT_EQ(object.getField(2)->properties().portPath, "water");
}

TEST(IddFileTest, refusesBrokenText) {
  // Each text breaks a rule named beside it. In the group size case, \extensible:2 promises two
  // fields but the group begins at the last one, B, and so holds one. The port cases use an
  // unknown direction, leave out the path, point to a list other than ConnectionObjectNames, or
  // have a type that is no object list.
  const std::vector<std::string> broken = {
    "Obj,\n  A1; \\field Name\n",                                       // no \id
    "Obj,\n \\id 3\n  A1, \\field Name\n",                              // no closing ';'
    "Obj,\n \\id 3\n  A1, \\field Name\n  A2; \\field name\n",          // field names clash
    "Obj,\n \\id 3\n  A1; \\field Kind\n \\type choice\n",              // choice without keys
    "Obj,\n \\id 3\n  A1; \\field Kind\n \\type colour\n",              // unknown type
    "Obj,\n \\id 3\n \\extensible:2\n  A1, \\field A\n  A2; \\field B\n \\begin-extensible\n",  // group size
    "Obj,\n \\id 3\n  A1; \\field A\nObj,\n \\id 4\n  A1; \\field A\n",  // object twice
    "Obj,\n \\id 3\n  N1; \\field A\n \\minimum abc\n",                 // bad bound
    "Obj,\n \\id 3\n  A1; \\field Handle\n",                            // handle not typed as such
    "Obj,\n \\id 3\n  A1; \\field In\n \\type object-list\n \\object-list ConnectionObjectNames\n \\port in air\n",
    "Obj,\n \\id 3\n  A1; \\field In\n \\type object-list\n \\object-list ConnectionObjectNames\n \\port inlet\n",
    "Obj,\n \\id 3\n  A1; \\field In\n \\type object-list\n \\object-list ScheduleNames\n \\port inlet air\n",
    "Obj,\n \\id 3\n  A1; \\field In\n \\type alpha\n \\port outlet air\n",  // a port points at a connection
  };
  for (const auto& text : broken) {
    EXPECT_FALSE(IddFile::loadText(text)) << text;
  }
}

TEST(IddFileTest, everyUnitOfTheSchemaIsOneTheUnitsKnow) {
  for (const auto& object : IddFactory::instance().getFile(IddFileType::Vantora).objects()) {
    auto fields = object.nonextensibleFields();
    const auto group = object.extensibleGroup();
    // Extensible fields are kept apart from the fixed ones, so they are added here to have their
    // units checked too. The insertion goes into the local vector `fields`.
    fields.insert(fields.end(), group.begin(), group.end());
    for (const auto& field : fields) {
      for (const bool ip : {false, true}) {
        // Fields without a unit text are passed over, since there is nothing to look up. Both the
        // SI and the inch-pound text are tried, as one can be known while the other is not.
        if (const auto text = field.unitsText(ip); text && !text->empty()) {
          EXPECT_TRUE(field.getUnits(ip)) << object.name() << " '" << field.name() << "': " << *text;
        }
      }
    }
  }
}
