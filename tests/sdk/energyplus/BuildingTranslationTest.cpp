// Geometry, constructions, loads and schedules written as engine input and
// read back: what the engine needs is there and valid, what the model only
// implies (default sets, inherited schedules, space frames) is made explicit.

#include "PrintedTranslation.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/loads/ExteriorLights.hpp>
#include <roriruveru/model/loads/ExteriorLightsDefinition.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/loads/InternalMass.hpp>
#include <roriruveru/model/loads/InternalMassDefinition.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/simulation/OutputVariable.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/site/RunPeriodControlDaylightSavingTime.hpp>
#include <roriruveru/model/schedules/ScheduleCompact.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleFixedInterval.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleVariableInterval.hpp>
#include <roriruveru/model/schedules/ScheduleYear.hpp>
#include <roriruveru/model/constructions/Blind.hpp>
#include <roriruveru/model/constructions/Shade.hpp>
#include <roriruveru/model/geometry/ShadingControl.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/constructions/SimpleGlazing.hpp>
#include <roriruveru/model/simulation/SimulationControl.hpp>
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/SizingZone.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/model/geometry/WindowPropertyFrameAndDivider.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/ValidityReport.hpp>
#include <roriruveru/core/time/Date.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

namespace vantora::test {

using namespace vantora::model;
using Vertex = PlanarSurface::Vertex;
using Vertices = std::vector<Vertex>;

namespace {

  // Reads a field by its name in the engine's data dictionary. A field without a value gives empty
  // text, while a name the type does not have gives a marker with that name in it, so a misspelt
  // field fails an equality check with a readable message instead of passing for an empty one.
  std::string field(const WorkspaceObject& object, const std::string& name) {
    const auto index = object.iddObject().getFieldIndex(name);
    return index ? object.getString(*index).value_or("") : "<no field " + name + ">";
  }

  // Goes through the text of the field, so std::stod throws on an empty field or on the marker for
  // an unknown one. A missing number therefore stops the test with an exception and is never taken
  // for zero.
  double number(const WorkspaceObject& object, const std::string& name) {
    return std::stod(field(object, name));
  }

  std::optional<WorkspaceObject> byName(const Workspace& workspace, IddObjectType type, const std::string& name) {
    return workspace.getObjectByTypeAndName(type, name);
  }

  // Both texts have to stand in the same message: a warning that names the object and another that
  // gives the reason do not add up to a match. Callers pass the object's name first and a part of
  // the reason second.
  bool mentions(const std::vector<LogMessage>& messages, const std::string& a, const std::string& b = "") {
    return std::any_of(messages.begin(), messages.end(), [&](const auto& m) {
      return m.logMessage().find(a) != std::string::npos && m.logMessage().find(b) != std::string::npos;
    });
  }

  // Uses the same strictness as the isValid checks it is printed beside, so a failing check shows
  // the objections of the very level that failed. A change of level in one place needs the same
  // change in the other.
  std::string reportText(const Workspace& workspace) {
    std::ostringstream text;
    text << workspace.validityReport(StrictnessLevel::Draft);
    return text.str();
  }

  // A horizontal square of 10 by 10, so 100 m2, at the given height. The corners as listed run
  // counter-clockwise seen from above, which makes the face look up, as a roof does.
  Vertices square(double z, bool up) {
    Vertices v{{0, 0, z}, {10, 0, z}, {10, 10, z}, {0, 10, z}};
    if (!up) {
      // Turning the order round makes the face look down, as a floor must: the first corner
      // becomes (0, 10, z) and the last (0, 0, z).
      std::reverse(v.begin(), v.end());
    }
    return v;
  }

  // A one-room building holding one object of every translated kind, with a
  // construction and a schedule that reach their users only through default sets.
  struct OneRoom
  {
    // The model has to stay the first member. Members are initialised in the order they are
    // declared, and each of those below is created inside this model.
    Model model;
    Space space{model};
    ThermalZone zone{model};
    // The value 0.2 belongs to the ruleset itself, and the weekday rule made in the constructor
    // puts 0.9 over it for five days. The two values differ so that a week with and without the
    // rule can be told apart.
    ScheduleRuleset occupancy{model, 0.2};
    Construction wallConstruction{model};

    // Builds the room from the outside in: space and zone, constructions and the building's
    // default set, surfaces, shading, schedules, then loads. The local variables are only handles,
    // and the objects stay in the model after the constructor returns. Tests fetch them again by
    // the names given here, so renaming one breaks lookups further down.
    OneRoom() {
      space.setName("Office");
      space.setThermalZone(zone);
      // An origin away from zero shows whether vertices are moved into the building's frame. The
      // south wall's third corner is at x = 10 in the space, so it has to be written at 100 + 10 =
      // 110.
      space.setXOrigin(100.0);
      zone.setName("Office Zone");

      StandardOpaqueMaterial brick(model);
      brick.setName("Brick");
      StandardOpaqueMaterial board(model);
      board.setName("Board");
      wallConstruction.setName("Wall Construction");
      // The order of the layers is part of what is tested: Brick at 0 and Board at 1 must be
      // written in that order and read back with Brick first.
      wallConstruction.insertLayer(0, brick);
      wallConstruction.insertLayer(1, board);

      // Walls take their construction from the building's set only.
      DefaultSurfaceConstructions exterior(model);
      exterior.setWallConstruction(wallConstruction);
      exterior.setFloorConstruction(wallConstruction);
      exterior.setRoofCeilingConstruction(wallConstruction);
      DefaultConstructionSet set(model);
      set.setDefaultExteriorSurfaceConstructions(exterior);
      // The same surface constructions serve outdoor and ground contact faces, so the floor finds
      // a construction whichever of the two its outside condition is.
      set.setDefaultGroundContactSurfaceConstructions(exterior);
      // The desk below names no construction of its own and can only be written as internal mass
      // through this default.
      set.setInteriorPartitionConstruction(wallConstruction);
      Building building = model.getUniqueModelObject<Building>();
      building.setName("HQ");
      building.setDefaultConstructionSet(set);

      Surface floor(square(0, false), model);
      floor.setName("Floor");
      floor.setSpace(space);
      Surface roof(square(3, true), model);
      roof.setName("Roof");
      roof.setSpace(space);
      // The corners start at the upper left and run counter-clockwise seen from outside, from the
      // side of negative y. The checks on the third vertex count on this order.
      Surface wall({{0, 0, 3}, {0, 0, 0}, {10, 0, 0}, {10, 0, 3}}, model);
      wall.setName("South Wall");
      wall.setSpace(space);
      SubSurface window({{2, 0, 2}, {2, 0, 1}, {4, 0, 1}, {4, 0, 2}}, model);
      window.setName("Window");
      window.setSurface(wall);
      SimpleGlazing glazing(model, 1.8, 0.4);
      glazing.setName("Glazing");
      Construction glazed(model);
      glazed.setName("Glazed");
      glazed.insertLayer(0, glazing);
      // The default set above gives constructions for walls, floors, roofs and partitions but none
      // for windows, so the window has to name its own.
      window.setConstruction(glazed);

      // The frame's outside reveal sets the window back into its wall.
      WindowPropertyFrameAndDivider frame(model);
      frame.setName("Frame");
      frame.setFrameWidth(0.05);
      // The wall lies at y = 0 and faces negative y, so a reveal of 0.1 puts the written window at
      // y = 0.1. Reading back has to undo that: the vertices return to y = 0 and the depth returns
      // to the frame.
      frame.setOutsideRevealDepth(0.1);
      window.setWindowPropertyFrameAndDivider(frame);
      Shade shade(model);
      shade.setName("Shade");
      shade.setThermalHemisphericalEmissivity(0.8);
      Construction shaded(model);
      shaded.setName("Glazed with Shade");
      // The shaded construction repeats the window's own glazing and adds the shade as a second
      // layer. It is a construction beside "Glazed" that the shading control names, and the window
      // itself keeps the unshaded one.
      shaded.insertLayer(0, glazing);
      shaded.insertLayer(1, shade);
      ScheduleFixedInterval shadeHours(model);
      shadeHours.setName("Shade Hours");
      shadeHours.setIntervalLength(720);
      for (const char* value : {"0", "1"}) {
        shadeHours.pushExtensibleGroup({value});
      }
      ShadingControl blinds(model);
      blinds.setName("Blinds");
      blinds.setConstructionWithShading(shaded);
      // No control type is set here, and the written control is expected to be OnIfScheduleAllows.
      // A control of that kind without a schedule is left out, as the "Unscheduled" one in a later
      // test shows, so this line keeps the blinds in the output.
      blinds.setSchedule(shadeHours);
      blinds.addSubSurface(window);
      ScheduleVariableInterval tariff(model);
      tariff.setName("Tariff Hours");
      tariff.pushExtensibleGroup({"6", "1", "12", "0", "1"});

      // The kind of group decides the engine type: the tree in the site group becomes site
      // shading, while the overhang in the space group becomes zone shading, which also has to
      // name a base surface.
      ShadingSurfaceGroup siteShading(model, "Site");
      ShadingSurface tree({{0, -5, 0}, {5, -5, 0}, {5, -5, 5}}, model);
      tree.setName("Tree");
      tree.setShadingSurfaceGroup(siteShading);
      ShadingSurfaceGroup overhangs(model, "Space");
      overhangs.setSpace(space);
      ShadingSurface overhang({{0, 0, 3}, {0, -1, 3}, {10, -1, 3}, {10, 0, 3}}, model);
      overhang.setName("Overhang");
      overhang.setShadingSurfaceGroup(overhangs);

      InteriorPartitionSurfaceGroup furniture(model);
      furniture.setSpace(space);
      // The desk top measures 2 by 1, so its written internal mass has a surface area of 2 m2.
      InteriorPartitionSurface desk({{0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {0, 1, 1}}, model);
      desk.setName("Desk");
      desk.setInteriorPartitionSurfaceGroup(furniture);

      // Loads take their schedules from the space type's schedule set.
      DefaultScheduleSet schedules(model);
      ScheduleRuleset activity(model, 120.0);
      activity.setName("Activity");
      // One ruleset serves people, lighting and infiltration. It reaches them through the space
      // type, whether the load hangs on the space, as Staff does, or on the type, as Office Lights
      // does. Taking the set off the space type takes the schedule from both.
      schedules.setNumberofPeopleSchedule(occupancy);
      schedules.setPeopleActivityLevelSchedule(activity);
      schedules.setLightingSchedule(occupancy);
      schedules.setInfiltrationSchedule(occupancy);
      SpaceType office(model);
      office.setName("Open Office");
      office.setDefaultScheduleSet(schedules);
      space.setSpaceType(office);

      occupancy.setName("Occupancy");
      ScheduleDay weekday(model, 0.9);
      weekday.setName("Weekday Occupancy");
      ScheduleRule rule(occupancy, weekday);
      // Only Monday to Friday are switched on, so the weekend stays with the ruleset's own
      // profile. The test of the written week relies on this when it expects Monday to name the
      // rule's day and Sunday to name another.
      for (const auto& set : {&ScheduleRule::setApplyMonday, &ScheduleRule::setApplyTuesday,
                              &ScheduleRule::setApplyWednesday, &ScheduleRule::setApplyThursday,
                              &ScheduleRule::setApplyFriday}) {
        (rule.*set)(true);
      }

      LightsDefinition lightsDefinition(model);
      // A density of 8 W/m2 with the multiplier of 2 below has to come out as one density of 16
      // W/m2. The lights hang on the space type, so they also test that a type's load reaches the
      // space.
      lightsDefinition.setWattsperSpaceFloorArea(8.0);
      Lights lights(lightsDefinition);
      lights.setName("Office Lights");
      lights.setMultiplier(2.0);
      lights.setSpaceType(office);
      PeopleDefinition peopleDefinition(model);
      peopleDefinition.setNumberofPeople(12.0);
      People people(peopleDefinition);
      people.setName("Staff");
      people.setSpace(space);
      InternalMassDefinition massDefinition(model);
      massDefinition.setConstruction(wallConstruction);
      // Half a square metre of mass for each square metre of floor, on a floor of 100 m2, gives
      // the 50 m2 expected in the output.
      massDefinition.setSurfaceAreaperSpaceFloorArea(0.5);
      InternalMass mass(massDefinition);
      mass.setName("Shelves");
      mass.setSpace(space);
      SpaceInfiltrationDesignFlowRate infiltration(model);
      infiltration.setName("Leaks");
      infiltration.setSpace(space);
      ExteriorLightsDefinition facadeDefinition(model);
      facadeDefinition.setDesignLevel(500.0);
      ExteriorLights facade(facadeDefinition);
      facade.setName("Facade");
      // The facade lights are placed in no space, so there is no space type to take a schedule
      // from and they need one set directly.
      facade.setSchedule(occupancy);

      model.getUniqueModelObject<Site>().setLatitude(47.5);
      model.getUniqueModelObject<RunPeriod>().setEndMonth(6);
      // The fifth Sunday of March does not exist in every year. It stands for the last one and has
      // to be written as "Last Sunday in March".
      model.getUniqueModelObject<RunPeriodControlDaylightSavingTime>().setStartDate(
        NthDayOfWeekInMonth::fifth, DayOfWeek::Sunday, MonthOfYear::Mar);
      // The model keeps this tolerance in its simulation control, while the engine has it as a
      // field of the Building object. The value therefore has to change objects on the way out and
      // change back when read.
      model.getUniqueModelObject<SimulationControl>().setLoadsConvergenceToleranceValue(0.02);
      ScheduleCompact compact(model);
      compact.setName("Compact");
      // Four groups of one text each, which the written schedule must keep as four extensible
      // groups.
      compact.setExtensibleGroups({{"Through: 12/31"}, {"For: AllDays"}, {"Until: 24:00"}, {"1"}});
      OutputVariable request("Zone Mean Air Temperature", model);
      request.setReportingFrequency("Daily");
    }
  };

}  // namespace

// Translates the full room once and checks the output kind by kind. The order follows the fixture,
// so a failing check can be traced to the lines that built its object. Each lookup is asserted
// before it is dereferenced, because going on without the object would be undefined behaviour.
TEST(ForwardTranslation, writesEveryKindValidWithDefaultsMadeExplicit) {
  OneRoom room;
  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(room.model);
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportText(engine);
  EXPECT_TRUE(translator.errors().empty());
  std::string warnings;
  for (const auto& w : translator.warnings()) {
    warnings += w.logMessage() + "\n";
  }
  // Other warnings are allowed, but nothing in this room may be dropped. The gathered texts are
  // printed on failure so that the object left out is named.
  EXPECT_FALSE(mentions(translator.warnings(), "left out")) << warnings;

  const auto building = engine.getObjectsByType(IddObjectType::Building);
  ASSERT_EQ(building.size(), 1u);
  EXPECT_EQ(field(building[0], "Name"), "HQ");
  EXPECT_DOUBLE_EQ(number(building[0], "Loads Convergence Tolerance Value"), 0.02);
  EXPECT_EQ(engine.numObjectsOfType(IddObjectType::GlobalGeometryRules), 1u);

  const auto space = byName(engine, IddObjectType::Space, "Office");
  ASSERT_TRUE(space);
  EXPECT_EQ(field(*space, "Zone Name"), "Office Zone");
  EXPECT_EQ(field(*space, "Space Type"), "Open Office");

  // Vertices move into the building frame; the construction comes from the building's set.
  const auto wall = byName(engine, IddObjectType::BuildingSurface_Detailed, "South Wall");
  ASSERT_TRUE(wall);
  EXPECT_EQ(field(*wall, "Construction Name"), "Wall Construction");
  EXPECT_EQ(field(*wall, "Space Name"), "Office");
  ASSERT_EQ(wall->numExtensibleGroups(), 4u);
  EXPECT_DOUBLE_EQ(*wall->getExtensibleGroup(2).getDouble(0), 110.0);
  EXPECT_EQ(field(*byName(engine, IddObjectType::BuildingSurface_Detailed, "Roof"), "Surface Type"), "Roof");
  const auto window = byName(engine, IddObjectType::FenestrationSurface_Detailed, "Window");
  ASSERT_TRUE(window);
  EXPECT_EQ(field(*window, "Surface Type"), "Window");
  EXPECT_EQ(field(*window, "Building Surface Name"), "South Wall");
  EXPECT_EQ(field(*window, "Construction Name"), "Glazed");
  EXPECT_TRUE(byName(engine, IddObjectType::WindowMaterial_SimpleGlazingSystem, "Glazing"));
  EXPECT_EQ(field(*window, "Frame and Divider Name"), "Frame");
  // The second number of the first vertex is y. The model's window lies at y = 0, and the frame's
  // outside reveal of 0.1 moves it inwards.
  EXPECT_DOUBLE_EQ(*window->getExtensibleGroup(0).getDouble(1), 0.1);
  const auto frame = byName(engine, IddObjectType::WindowProperty_FrameAndDivider, "Frame");
  ASSERT_TRUE(frame);
  EXPECT_DOUBLE_EQ(number(*frame, "Frame Width"), 0.05);
  const auto blinds = byName(engine, IddObjectType::WindowShadingControl, "Blinds");
  ASSERT_TRUE(blinds);
  EXPECT_EQ(field(*blinds, "Zone Name"), "Office Zone");
  // The numbering runs within a zone, and this is the only control in the office.
  EXPECT_EQ(field(*blinds, "Shading Control Sequence Number"), "1");
  EXPECT_EQ(field(*blinds, "Shading Control Type"), "OnIfScheduleAllows");
  EXPECT_EQ(field(*blinds, "Shading Control Is Scheduled"), "Yes");
  EXPECT_EQ(field(*blinds, "Schedule Name"), "Shade Hours");
  EXPECT_EQ(field(*blinds, "Construction with Shading Name"), "Glazed with Shade");
  ASSERT_EQ(blinds->numExtensibleGroups(), 1u);
  EXPECT_EQ(blinds->getExtensibleGroup(0).getString(0), "Window");
  const auto shade = byName(engine, IddObjectType::WindowMaterial_Shade, "Shade");
  ASSERT_TRUE(shade);
  EXPECT_DOUBLE_EQ(number(*shade, "Infrared Hemispherical Emissivity"), 0.8);
  EXPECT_TRUE(byName(engine, IddObjectType::Schedule_Compact, "Shade Hours"));
  EXPECT_TRUE(byName(engine, IddObjectType::Schedule_Compact, "Tariff Hours"));
  const auto compact = byName(engine, IddObjectType::Schedule_Compact, "Compact");
  ASSERT_TRUE(compact);
  EXPECT_EQ(compact->numExtensibleGroups(), 4u);
  const auto construction = byName(engine, IddObjectType::Construction, "Wall Construction");
  ASSERT_TRUE(construction);
  ASSERT_EQ(construction->numExtensibleGroups(), 2u);
  EXPECT_EQ(construction->getExtensibleGroup(1).getString(0), "Board");

  EXPECT_TRUE(byName(engine, IddObjectType::Shading_Site_Detailed, "Tree"));
  const auto overhang = byName(engine, IddObjectType::Shading_Zone_Detailed, "Overhang");
  ASSERT_TRUE(overhang);
  // The fixture names no base surface, so the translator has to find one. The test asks only that
  // there is one and leaves open which.
  EXPECT_FALSE(field(*overhang, "Base Surface Name").empty());

  // Partitions and internal mass are areas of a construction in the zone.
  const auto desk = byName(engine, IddObjectType::InternalMass, "Desk");
  ASSERT_TRUE(desk);
  EXPECT_DOUBLE_EQ(number(*desk, "Surface Area"), 2.0);
  const auto shelves = byName(engine, IddObjectType::InternalMass, "Shelves");
  ASSERT_TRUE(shelves);
  // The area is checked twice on purpose. The fixed 50 would catch a floor area that is itself
  // wrong, and the product below ties the result to what the model says its floor is.
  EXPECT_DOUBLE_EQ(number(*shelves, "Surface Area"), 50.0);
  EXPECT_DOUBLE_EQ(number(*shelves, "Surface Area"), 0.5 * room.space.floorArea()) << "the space's own floor area";

  // A space type's lights reach its space, scaled by the multiplier, with the inherited schedule.
  const auto lights = engine.getObjectsByType(IddObjectType::Lights);
  // One object is expected because the space type has a single space here. A type with three
  // spaces gives three, as a later test shows.
  ASSERT_EQ(lights.size(), 1u);
  EXPECT_EQ(field(lights[0], "Zone or ZoneList or Space or SpaceList Name"), "Office");
  EXPECT_DOUBLE_EQ(number(lights[0], "Watts per Zone Floor Area"), 16.0);
  EXPECT_EQ(field(lights[0], "Design Level Calculation Method"), "Watts/Area");
  EXPECT_EQ(field(lights[0], "Schedule Name"), "Occupancy");
  const auto people = byName(engine, IddObjectType::People, "Staff");
  ASSERT_TRUE(people);
  EXPECT_EQ(field(*people, "Activity Level Schedule Name"), "Activity");
  EXPECT_EQ(engine.numObjectsOfType(IddObjectType::ZoneInfiltration_DesignFlowRate), 1u);
  const auto facade = byName(engine, IddObjectType::Exterior_Lights, "Facade");
  ASSERT_TRUE(facade);
  EXPECT_DOUBLE_EQ(number(*facade, "Design Level"), 500.0);

  // The ruleset becomes a year of weeks whose weekdays follow the rule.
  const auto year = byName(engine, IddObjectType::Schedule_Year, "Occupancy");
  ASSERT_TRUE(year);
  // A year that does not begin on the first day of a week starts with a partial week, so at least
  // one more entry must follow before a whole week can be examined.
  ASSERT_GE(year->numExtensibleGroups(), 2u);
  // The year starts on a Thursday: the first whole week is the second entry.
  const auto week = year->getExtensibleGroup(1).getTarget(0);
  ASSERT_TRUE(week);
  // The rule holds its own copy of the day profile.
  const std::string weekday = room.occupancy.scheduleRules().at(0).daySchedule().nameString();
  EXPECT_EQ(field(*week, "Monday Schedule:Day Name"), weekday);
  EXPECT_NE(field(*week, "Sunday Schedule:Day Name"), weekday);
  // The last entry has to end on 31 December, given by its fields 3 and 4 as month and day.
  // Otherwise the end of the year would have no schedule.
  const auto last = year->getExtensibleGroup(year->numExtensibleGroups() - 1);
  EXPECT_EQ(last.getInt(3), 12);
  EXPECT_EQ(last.getInt(4), 31);

  const auto daylightSaving = engine.getObjectsByType(IddObjectType::RunPeriodControl_DaylightSavingTime);
  ASSERT_EQ(daylightSaving.size(), 1u);
  EXPECT_EQ(field(daylightSaving[0], "Start Date"), "Last Sunday in March");
  const auto site = engine.getObjectsByType(IddObjectType::Site_Location);
  ASSERT_EQ(site.size(), 1u);
  EXPECT_DOUBLE_EQ(number(site[0], "Latitude"), 47.5);
  EXPECT_EQ(field(engine.getObjectsByType(IddObjectType::RunPeriod).at(0), "End Month"), "6");
  const auto request = engine.getObjectsByType(IddObjectType::Output_Variable);
  ASSERT_EQ(request.size(), 1u);
  EXPECT_EQ(field(request[0], "Reporting Frequency"), "Daily");
}

// Runs the library's own example instead of the hand-made room. The count of surfaces guards
// against output that passes the validity check merely because little was written.
TEST(ForwardTranslation, theExampleModelIsValidInput) {
  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(exampleModel());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportText(engine);
  EXPECT_GT(engine.numObjectsOfType(IddObjectType::BuildingSurface_Detailed), 0u);
  EXPECT_TRUE(translator.errors().empty());
}

// What the engine cannot take is left out, each with a warning naming it,
// and the rest stays valid.
TEST(ForwardTranslation, leavesOutWhatTheEngineCannotTakeAndNamesIt) {
  // Adds four objects to a sound room, each wanting one thing: vertices, a space, a schedule or a
  // zone. The room itself gives the control, since its south wall must still be written.
  OneRoom room;
  Surface broken(square(5, true), room.model);
  broken.setName("Two Corners");
  broken.setSpace(room.space);
  // The surface is created with four good corners and then loses two, which leaves it two corners
  // short of its first shape and one short of a polygon.
  broken.popExtensibleGroup();
  broken.popExtensibleGroup();
  LightsDefinition definition(room.model);
  Lights homeless(definition);
  homeless.setName("Homeless Lights");
  PeopleDefinition peopleDefinition(room.model);
  People restless(peopleDefinition);
  restless.setName("Restless");
  restless.setSpace(room.space);
  // The activity schedule is given so that the only one missing is the schedule for the number of
  // people. The warning can then be checked for exactly that field.
  restless.setActivityLevelSchedule(room.occupancy);
  // Schedules can be inherited from the building as well as from the space type, so both sets are
  // taken away. Leaving either could let the people find a schedule again.
  room.model.getUniqueModelObject<Building>().resetDefaultScheduleSet();
  room.space.spaceType()->resetDefaultScheduleSet();
  Space unzoned(room.model);
  unzoned.setName("Unzoned");

  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(room.model);
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportText(engine);
  const auto& warnings = translator.warnings();
  EXPECT_TRUE(mentions(warnings, "Two Corners", "fewer than three vertices"));
  EXPECT_TRUE(mentions(warnings, "Homeless Lights", "no space"));
  EXPECT_TRUE(mentions(warnings, "Restless", "Number of People Schedule Name"));
  EXPECT_TRUE(mentions(warnings, "Unzoned", "no thermal zone"));
  EXPECT_FALSE(byName(engine, IddObjectType::People, "Restless"));
  EXPECT_TRUE(byName(engine, IddObjectType::BuildingSurface_Detailed, "South Wall"));
}

// A window with more corners than the engine takes is left out, after the
// warning about the vertices it refused.
TEST(ForwardTranslation, aWindowWithMoreCornersThanTheEngineTakesIsLeftOutWithBothWarnings) {
  OneRoom room;
  const IddObject engineWindow = *IddFactory::instance().getObject(IddObjectType::FenestrationSurface_Detailed);
  ASSERT_TRUE(engineWindow.maxFields());
  // The limit is worked out from the engine's dictionary: the fields left after the fixed ones,
  // three to a vertex, give the corners it takes, and one more is too many. If 30 fields were
  // left, that would be 10 corners and the ring would have 11. The test thus follows a change in
  // the dictionary.
  const unsigned corners = (*engineWindow.maxFields() - engineWindow.numFields()) / 3 + 1;
  Surface wall({{0, 10, 3}, {0, 10, 0}, {0, 0, 0}, {0, 0, 3}}, room.model);
  wall.setName("West Wall");
  wall.setSpace(room.space);
  Vertices ring;
  for (unsigned i = 0; i < corners; ++i) {
    // Spaces the corners evenly on a circle of radius 1 around y = 5 and z = 1.5. It reaches from
    // 4 to 6 in y and from 0.5 to 2.5 in z, so it lies inside the wall of 10 by 3 and the number
    // of corners is the only thing out of the ordinary.
    const double angle = 2.0 * 3.14159265358979323846 * i / corners;
    ring.push_back({0, 5 + std::cos(angle), 1.5 + std::sin(angle)});
  }
  SubSurface window(ring, room.model);
  window.setName("Round Window");
  window.setSurface(wall);
  // The model must hold every corner itself, so that the refusal tested below comes from the
  // engine's type and not from the model.
  ASSERT_EQ(window.vertices().size(), corners);

  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(room.model);
  std::string text;
  for (const auto& warning : translator.warnings()) {
    text += warning.logMessage() + "\n";
  }
  // The whole message is compared, including the dictionary's name for the first vertex field and
  // the number of groups, so a change of wording in the translator has to be made here too.
  const std::string refused = "'Round Window' keeps a value the engine refuses, left at its default: "
                              + engineWindow.extensibleGroup().front().name() + ": " + std::to_string(corners)
                              + " groups, more than it takes or with a value it refuses\n";
  const auto refusedAt = text.find(refused);
  const auto leftOutAt =
    text.find("'Round Window' is left out: the engine takes at most " + std::to_string(corners - 1) + " vertices");
  // Both positions are asserted before they are compared. A text that is not found gives npos, the
  // largest value, and a missing second message would otherwise pass as coming later.
  ASSERT_NE(refusedAt, std::string::npos) << text;
  ASSERT_NE(leftOutAt, std::string::npos) << text;
  EXPECT_LT(refusedAt, leftOutAt);
  EXPECT_FALSE(byName(engine, IddObjectType::FenestrationSurface_Detailed, "Round Window"));
  EXPECT_TRUE(byName(engine, IddObjectType::BuildingSurface_Detailed, "West Wall"));
}

// Leaving an object out empties the fields naming it, which may leave those
// objects out in turn: each round of the check reaches one step further.
TEST(ForwardTranslation, leavingOutReachesWhatNamedTheObjectsLeftOut) {
  // A wall without a construction goes, and then the window in it, which
  // only the first round's removal leaves without its wall.
  Model model;
  ThermalZone zone(model);
  zone.setName("Shed Zone");
  Space shed(model);
  shed.setName("Shed");
  shed.setThermalZone(zone);
  // This model has no building default set and the wall names no construction, so the wall is left
  // without one. The window below does get a construction, which makes the loss of its wall the
  // only reason for it to go.
  Surface wall({{0, 10, 3}, {0, 10, 0}, {0, 0, 0}, {0, 0, 3}}, model);
  wall.setName("Bare Wall");
  wall.setSpace(shed);
  SubSurface window({{0, 8, 2}, {0, 8, 1}, {0, 6, 1}, {0, 6, 2}}, model);
  window.setName("Window In Bare Wall");
  window.setSurface(wall);
  SimpleGlazing glazing(model, 1.8, 0.4);
  Construction glazed(model);
  glazed.setName("Glazed");
  glazed.insertLayer(0, glazing);
  window.setConstruction(glazed);
  Surface floor(square(0, false), model);
  floor.setName("Floor");
  floor.setSpace(shed);
  // The floor uses the window's construction simply to have one. It has to survive both rounds,
  // which shows that the removal stops at objects that do not depend on the wall.
  floor.setConstruction(glazed);

  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(model);
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportText(engine);
  const auto& warnings = translator.warnings();
  std::string text;
  for (const auto& warning : warnings) {
    text += warning.logMessage() + "\n";
  }
  for (const char* name : {"'Bare Wall'", "'Window In Bare Wall'"}) {
    EXPECT_TRUE(mentions(warnings, name, "is left out")) << name << "\n" << text;
  }
  // The texts are joined in the order of the warnings, so the smaller position means the wall was
  // reported first, in the round before its window.
  EXPECT_LT(text.find("'Bare Wall' is left out"), text.find("'Window In Bare Wall' is left out")) << text;
  EXPECT_FALSE(byName(engine, IddObjectType::BuildingSurface_Detailed, "Bare Wall"));
  EXPECT_FALSE(byName(engine, IddObjectType::FenestrationSurface_Detailed, "Window In Bare Wall"));
  EXPECT_TRUE(byName(engine, IddObjectType::BuildingSurface_Detailed, "Floor"));
  // Removal runs from an object to those that name it and not the other way: the construction
  // named by the lost window stays, as the floor still needs it.
  EXPECT_TRUE(byName(engine, IddObjectType::Construction, "Glazed"));
}

// The engine's shading control serves one zone: a control over windows in
// two zones is written twice, numbered in each zone in the model's order.
TEST(ForwardTranslation, shadingControlsAreWrittenPerZoneAndLeftOutWhenTheEngineCannotFollowThem) {
  OneRoom room;
  const auto glazed = room.model.getModelObjectByName<Construction>("Glazed");
  ASSERT_TRUE(glazed);
  // Makes a window one metre wide and one high, with its left edge at x, and returns its handle
  // for adding to a control. The controls differ in their windows and settings, and the glazing is
  // the same throughout.
  const auto window = [&](const std::string& name, const Surface& wall, double x) {
    SubSurface w({{x, 0, 2}, {x, 0, 1}, {x + 1, 0, 1}, {x + 1, 0, 2}}, room.model);
    w.setName(name);
    w.setSurface(wall);
    w.setConstruction(*glazed);
    return w;
  };
  const auto officeWall = room.model.getModelObjectByName<Surface>("South Wall");
  ASSERT_TRUE(officeWall);
  ThermalZone annexZone(room.model);
  annexZone.setName("Annex Zone");
  Space annex(room.model);
  annex.setName("Annex");
  annex.setThermalZone(annexZone);
  Surface annexWall({{0, 0, 3}, {0, 0, 0}, {10, 0, 0}, {10, 0, 3}}, room.model);
  annexWall.setName("Annex Wall");
  annexWall.setSpace(annex);

  auto blinds = room.model.getModelObjectByName<ShadingControl>("Blinds");
  ASSERT_TRUE(blinds);
  // The blinds already cover the office window. This one lies in the annex zone, so the one
  // control now spans two zones and has to be split.
  ASSERT_TRUE(blinds->addSubSurface(window("Annex Window", annexWall, 2)));
  Blind slats(room.model);
  slats.setName("Slats");
  // The blinds now have a shading material besides their construction with shading. The
  // construction is the one that counts: the material field is expected empty in the output, with
  // a warning that names both the control and the slats.
  ASSERT_TRUE(blinds->setShadingMaterial(slats));
  ShadingControl evening(room.model);
  evening.setName("Evening");
  // This type needs no schedule, so the control is written and marked as not scheduled. The one
  // after it keeps the type it was created with and has no schedule, and is therefore left out.
  ASSERT_TRUE(evening.setShadingControlType("AlwaysOn"));
  evening.setConstructionWithShading(*glazed);
  ASSERT_TRUE(evening.addSubSurface(window("Second Window", *officeWall, 6)));
  ShadingControl unscheduled(room.model);
  unscheduled.setName("Unscheduled");
  unscheduled.setConstructionWithShading(*glazed);
  ASSERT_TRUE(unscheduled.addSubSurface(window("Third Window", annexWall, 6)));

  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(room.model);
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportText(engine);
  const auto controls = engine.getObjectsByType(IddObjectType::WindowShadingControl);
  // Three controls come from three in the model, but not one for one: the blinds give two, Evening
  // gives one and Unscheduled gives none.
  ASSERT_EQ(controls.size(), 3u);
  struct Expected
  {
    std::string zone;
    std::string sequence;
    std::string window;
  };
  std::map<std::string, Expected> byControl;
  for (const auto& control : controls) {
    ASSERT_EQ(control.numExtensibleGroups(), 1u) << control.nameString();
    byControl[control.nameString()] = {field(control, "Zone Name"), field(control, "Shading Control Sequence Number"),
                                       control.getExtensibleGroup(0).getString(0).value_or("")};
    EXPECT_EQ(field(control, "Shading Device Material Name"), "") << control.nameString();
  }
  // Each name is asserted before it is used with the index operator, which would otherwise add an
  // empty entry. The first zone's control keeps the model's name, and the second has its zone's
  // name added, since names within a type must differ.
  ASSERT_EQ(byControl.count("Blinds"), 1u);
  EXPECT_EQ(byControl["Blinds"].zone, "Office Zone");
  EXPECT_EQ(byControl["Blinds"].window, "Window");
  ASSERT_EQ(byControl.count("Blinds Annex Zone"), 1u);
  EXPECT_EQ(byControl["Blinds Annex Zone"].zone, "Annex Zone");
  EXPECT_EQ(byControl["Blinds Annex Zone"].sequence, "1");
  EXPECT_EQ(byControl["Blinds Annex Zone"].window, "Annex Window");
  ASSERT_EQ(byControl.count("Evening"), 1u);
  // Evening follows the blinds in the office zone and so gets 2, while the annex copy of the
  // blinds starts again at 1.
  EXPECT_EQ(byControl["Evening"].sequence, "2");
  EXPECT_EQ(field(*byName(engine, IddObjectType::WindowShadingControl, "Evening"), "Shading Control Is Scheduled"), "No");
  EXPECT_TRUE(mentions(translator.warnings(), "Unscheduled", "has none"));
  EXPECT_TRUE(mentions(translator.warnings(), "Blinds", "Slats"));
  // Leaving a control out must not take its window along: the window is named by the control and
  // does not depend on it.
  EXPECT_TRUE(byName(engine, IddObjectType::FenestrationSurface_Detailed, "Third Window"));
}

TEST(ForwardTranslation, aNameTakenInTheEngineTypeIsChangedEverywhereItIsUsed) {
  OneRoom room;
  room.zone.setName("Office");  // zones and spaces share names in the engine
  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(room.model);
  const auto zones = engine.getObjectsByType(IddObjectType::Zone);
  ASSERT_EQ(zones.size(), 1u);
  const auto space = engine.getObjectsByType(IddObjectType::Space);
  ASSERT_EQ(space.size(), 1u);
  // Compares the names in upper case because the engine ignores case. The test leaves open which
  // of the two was renamed and then checks that the space and the wall refer to the names actually
  // written.
  EXPECT_NE(asciiUpper(zones[0].nameString()), asciiUpper(space[0].nameString()));
  EXPECT_EQ(field(space[0], "Zone Name"), zones[0].nameString());
  const auto wall = byName(engine, IddObjectType::BuildingSurface_Detailed, "South Wall");
  ASSERT_TRUE(wall);
  EXPECT_EQ(field(*wall, "Zone Name"), zones[0].nameString());
  EXPECT_EQ(field(*wall, "Space Name"), space[0].nameString());
  EXPECT_TRUE(mentions(translator.warnings(), "is named"));
}

// The engine compares names blind to case: a space named like its zone in
// any case is renamed, and the zone keeps its name.
TEST(ForwardTranslation, aNameTakenInAnotherCaseIsChangedToo) {
  for (const std::string name : {"OFFICE", "office", "oFFice"}) {
    OneRoom room;
    room.zone.setName(name);
    energyplus::ForwardTranslator translator;
    const Workspace engine = translator.translateModel(room.model);
    const auto zones = engine.getObjectsByType(IddObjectType::Zone);
    ASSERT_EQ(zones.size(), 1u) << name;
    // The zone's name must come through exactly as spelt, so the space is the one that has to give
    // way. Its reference to the zone is then compared with that same spelling.
    EXPECT_EQ(zones[0].nameString(), name);
    const auto space = engine.getObjectsByType(IddObjectType::Space).at(0);
    EXPECT_NE(asciiUpper(space.nameString()), "OFFICE") << name;
    EXPECT_EQ(field(space, "Zone Name"), zones[0].nameString()) << name;
  }
}

// A space type's load is worked out once and copied for each of its spaces:
// each copy is placed and named for its own space, and an edit made between
// two translations shows in every copy of the second.
TEST(ForwardTranslation, aSpaceTypeLoadIsWrittenForEachOfItsSpacesAndFollowsEdits) {
  OneRoom room;
  const auto office = *room.space.spaceType();
  // The two added spaces have no surfaces, and so no floor. That does not matter here, because the
  // lights are given as a density and each copy carries the same figure.
  for (const std::string name : {"Annex", "Lobby"}) {
    Space space(room.model);
    space.setName(name);
    ThermalZone zone(room.model);
    zone.setName(name + " Zone");
    space.setThermalZone(zone);
    space.setSpaceType(office);
  }
  // Sorts the lights by the space they name. A size of three then means three different spaces,
  // which a plain count of objects would not show.
  const auto lightsOf = [](const Workspace& engine) {
    std::map<std::string, WorkspaceObject> bySpace;
    for (const auto& lights : engine.getObjectsByType(IddObjectType::Lights)) {
      bySpace.emplace(field(lights, "Zone or ZoneList or Space or SpaceList Name"), lights);
    }
    return bySpace;
  };

  energyplus::ForwardTranslator translator;
  const Workspace firstEngine = translator.translateModel(room.model);
  const auto first = lightsOf(firstEngine);
  ASSERT_EQ(first.size(), 3u);
  for (const auto& [space, lights] : first) {
    EXPECT_EQ(lights.nameString(), "Office Lights " + space);
    EXPECT_DOUBLE_EQ(number(lights, "Watts per Zone Floor Area"), 16.0) << space;
    EXPECT_EQ(field(lights, "Schedule Name"), "Occupancy") << space;
  }

  // The edits touch the definition, the schedule and a space's name, and the same translator is
  // used again. Anything it kept from the first run would show as 16 W/m2, "Occupancy" or "Lobby".
  // The new density is 5 times the multiplier of 2, so 10.
  auto lights = room.model.getModelObjects<Lights>().at(0);
  lights.lightsDefinition()->setWattsperSpaceFloorArea(5.0);
  ScheduleRuleset night(room.model, 0.1);
  night.setName("Night");
  lights.setSchedule(night);
  room.model.getModelObjectByName<Space>("Lobby")->setName("Foyer");
  const Workspace secondEngine = translator.translateModel(room.model);
  const auto second = lightsOf(secondEngine);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second.count("Lobby"), 0u);
  for (const auto& [space, copy] : second) {
    EXPECT_EQ(copy.nameString(), "Office Lights " + space);
    EXPECT_DOUBLE_EQ(number(copy, "Watts per Zone Floor Area"), 10.0) << space;
    EXPECT_EQ(field(copy, "Schedule Name"), "Night") << space;
  }
}

// A multiplier counts a load's people that many times, whichever way its
// definition gives them: twice the load leaves half the floor to each person,
// and a multiplier of 0 leaves no one, as the engine reads what is written.
TEST(ForwardTranslation, aMultiplierCountsThePeopleItsDefinitionGivesThatManyTimes) {
  struct Case
  {
    const char* method;
    // A plain function pointer is enough, since the lambdas in the table capture nothing. Each
    // sets one of the three ways to give people, and the written method must match it.
    void (*set)(PeopleDefinition&);
    double multiplier;
    const char* field;  // its written value is the people's, multiplied
    double written;
  };
  // Amounts and densities are multiplied, so 3 people become 6 and 0.1 a square metre becomes 0.2,
  // while the area for each person is divided, so 10 m2 becomes 5. With a multiplier of 0 that
  // division has no finite result. The last case therefore names no field and is judged only by
  // the number of people read.
  const std::vector<Case> cases = {
    {"People", [](PeopleDefinition& d) { d.setNumberofPeople(3.0); }, 2.0, "Number of People", 6.0},
    {"People/Area", [](PeopleDefinition& d) { d.setPeopleperSpaceFloorArea(0.1); }, 2.0, "People per Floor Area", 0.2},
    {"Area/Person", [](PeopleDefinition& d) { d.setSpaceFloorAreaperPerson(10.0); }, 2.0, "Floor Area per Person", 5.0},
    {"People", [](PeopleDefinition& d) { d.setNumberofPeople(3.0); }, 0.0, "Number of People", 0.0},
    {"People/Area", [](PeopleDefinition& d) { d.setPeopleperSpaceFloorArea(0.1); }, 0.0, "People per Floor Area", 0.0},
    {"Area/Person", [](PeopleDefinition& d) { d.setSpaceFloorAreaperPerson(10.0); }, 0.0, nullptr, 0.0},
  };
  // How many people the engine reads the load as, on the room's floor.
  const auto peopleRead = [](const WorkspaceObject& people, double floorArea) {
    // Works the number out from the written fields alone. On the room's 100 m2, 0.2 a square metre
    // gives 20 people, and so does 5 m2 a person.
    const std::string method = field(people, "Number of People Calculation Method");
    if (method == "People/Area") {
      return number(people, "People per Floor Area") * floorArea;
    }
    if (method == "Area/Person") {
      return floorArea / number(people, "Floor Area per Person");
    }
    return number(people, "Number of People");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.method << " times " << c.multiplier);
    OneRoom room;
    // The room comes with 12 staff. They are removed so that the space's own count is that of the
    // crowd alone and can be compared with it.
    for (auto people : room.model.getModelObjects<People>()) {
      people.remove();
    }
    PeopleDefinition definition(room.model);
    c.set(definition);
    People people(definition);
    people.setName("Crowd");
    people.setMultiplier(c.multiplier);
    people.setSpace(room.space);
    energyplus::ForwardTranslator translator;
    const Workspace engine = translator.translateModel(room.model);
    const auto crowd = byName(engine, IddObjectType::People, "Crowd");
    ASSERT_TRUE(crowd);
    if (c.field != nullptr) {
      EXPECT_EQ(field(*crowd, "Number of People Calculation Method"), c.method);
      EXPECT_DOUBLE_EQ(number(*crowd, c.field), c.written);
    }
    EXPECT_NEAR(peopleRead(*crowd, room.space.floorArea()), room.space.numberOfPeople(), 1e-9);
    // Agreement alone would also hold if both sides were wrongly zero. This demands people for a
    // multiplier of 2 and none for 0.
    EXPECT_EQ(room.space.numberOfPeople() > 0.0, c.multiplier > 0.0);
  }
}

// Coordinates are formatted once per translation and kept in a table of
// fixed size: with far more distinct numbers than it holds, every vertex
// must still come out as its own.
TEST(ForwardTranslation, everyVertexKeepsItsOwnCoordinatesAmongManyDistinctOnes) {
  OneRoom room;
  // A quarter has an exact binary form, and the expected x is formed by the same addition, so the
  // comparison below can be exact.
  room.space.setXOrigin(0.25);
  constexpr int count = 1500;
  std::vector<Vertices> panels;
  for (int i = 0; i < count; ++i) {
    // Sevenths and elevenths mostly have no exact binary form and need many digits in print. Over
    // 1500 panels they give well over two thousand different numbers, and neighbouring panels
    // differ by small steps, so a mixed-up table entry would show.
    const double a = 1.0 + i / 7.0;
    const double z = 3.0 + i / 11.0;
    panels.push_back({{a, 0, z + 1}, {a, 0, z}, {a + 1, 0, z}, {a + 1, 0, z + 1}});
    Surface panel(panels.back(), room.model);
    panel.setName("Panel " + std::to_string(i));
    panel.setSpace(room.space);
  }
  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(room.model);
  for (int i = 0; i < count; ++i) {
    const auto panel = byName(engine, IddObjectType::BuildingSurface_Detailed, "Panel " + std::to_string(i));
    ASSERT_TRUE(panel) << i;
    const auto groups = panel->extensibleGroups();
    ASSERT_EQ(groups.size(), panels[i].size()) << i;
    for (std::size_t k = 0; k < groups.size(); ++k) {
      // Compares for exact equality, so the written text has to carry enough digits to give the
      // same double again. No expected coordinate is negative, which lets -1 stand for a missing
      // one and fail.
      EXPECT_EQ(groups[k].getDouble(0).value_or(-1.0), 0.25 + panels[i][k].x) << i << " " << k;
      EXPECT_EQ(groups[k].getDouble(1).value_or(-1.0), 0.0) << i << " " << k;
      EXPECT_EQ(groups[k].getDouble(2).value_or(-1.0), panels[i][k].z) << i << " " << k;
    }
  }
}

// Forward, print, read and reverse keep geometry, constructions, loads,
// zones and schedules.
TEST(ReverseTranslation, aWrittenBuildingReadsBackWithItsContent) {
  OneRoom room;
  const auto file = printedTranslation(room.model);
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->isValid(StrictnessLevel::Draft));

  energyplus::ReverseTranslator reverse;
  const Model model = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::Minimal), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty());
  std::string untranslated;
  for (const auto& object : reverse.untranslatedIdfObjects()) {
    untranslated += object.iddObject().name() + " ";
  }
  // Every object of the written file has to find its way back into the model. The type names
  // gathered above show on failure which kinds did not.
  EXPECT_TRUE(reverse.untranslatedIdfObjects().empty()) << untranslated;

  const auto space = model.getModelObjectByName<Space>("Office");
  ASSERT_TRUE(space);
  ASSERT_TRUE(space->thermalZone());
  EXPECT_EQ(space->thermalZone()->nameString(), "Office Zone");
  // The three are the floor, the roof and the south wall. The window belongs to its wall, and the
  // desk comes back as internal mass.
  EXPECT_EQ(space->surfaces().size(), 3u);
  const auto wall = model.getModelObjectByName<Surface>("South Wall");
  ASSERT_TRUE(wall);
  // The corner stays at x = 110: the space's origin was worked into the vertices when they were
  // written and is not taken out again.
  EXPECT_EQ(wall->vertices()[2], (Vertex{110, 0, 0}));
  ASSERT_TRUE(wall->construction());
  EXPECT_EQ(wall->construction()->nameString(), "Wall Construction");
  // Types are translated both ways and not always to the same word: the engine's "Roof" is the
  // model's "RoofCeiling", and its "Window" comes back as "FixedWindow".
  EXPECT_EQ(model.getModelObjectByName<Surface>("Roof")->surfaceType(), "RoofCeiling");
  const auto window = model.getModelObjectByName<SubSurface>("Window");
  ASSERT_TRUE(window);
  ASSERT_TRUE(window->surface());
  EXPECT_EQ(window->surface()->nameString(), "South Wall");
  EXPECT_EQ(window->subSurfaceType(), "FixedWindow");
  ASSERT_TRUE(window->construction());
  EXPECT_EQ(window->construction()->nameString(), "Glazed");
  ASSERT_TRUE(window->windowPropertyFrameAndDivider());
  EXPECT_EQ(window->windowPropertyFrameAndDivider()->nameString(), "Frame");
  EXPECT_DOUBLE_EQ(window->windowPropertyFrameAndDivider()->frameWidth(), 0.05);
  // The set-back window returns to its wall, its depth to the frame.
  EXPECT_NEAR(window->windowPropertyFrameAndDivider()->outsideRevealDepth(), 0.1, 1e-9);
  for (const auto& v : window->vertices()) {
    EXPECT_NEAR(v.y, 0.0, 1e-9);
  }
  const auto blinds = window->shadingControl();
  ASSERT_TRUE(blinds);
  EXPECT_EQ(blinds->nameString(), "Blinds");
  ASSERT_TRUE(blinds->constructionWithShading());
  EXPECT_EQ(blinds->constructionWithShading()->nameString(), "Glazed with Shade");
  ASSERT_TRUE(blinds->schedule());
  EXPECT_EQ(blinds->schedule()->nameString(), "Shade Hours");
  const auto shade = model.getModelObjectByName<Shade>("Shade");
  ASSERT_TRUE(shade);
  EXPECT_DOUBLE_EQ(shade->thermalHemisphericalEmissivity(), 0.8);
  // Interval schedules come back as the compact schedules the engine reads.
  for (const char* name : {"Compact", "Shade Hours", "Tariff Hours"}) {
    EXPECT_TRUE(model.getModelObjectByName<ScheduleCompact>(name)) << name;
  }
  const auto construction = model.getModelObjectByName<Construction>("Wall Construction");
  ASSERT_TRUE(construction);
  ASSERT_EQ(construction->numLayers(), 2u);
  EXPECT_EQ(construction->layers()[0].nameString(), "Brick");
  EXPECT_EQ(model.getModelObjects<ShadingSurface>().size(), 2u);

  const auto lights = model.getModelObjects<Lights>();
  ASSERT_EQ(lights.size(), 1u);
  ASSERT_TRUE(lights[0].space());
  EXPECT_EQ(lights[0].space()->nameString(), "Office");
  ASSERT_TRUE(lights[0].lightsDefinition());
  // The definition comes back with the product of 16 and not with 8 and a multiplier of 2, because
  // only the product was written. For the same reason the lights now belong to the space and no
  // longer to the space type.
  EXPECT_DOUBLE_EQ(*lights[0].lightsDefinition()->wattsperSpaceFloorArea(), 16.0);
  ASSERT_TRUE(lights[0].schedule());
  EXPECT_EQ(lights[0].schedule()->nameString(), "Occupancy");
  const auto people = model.getModelObjectByName<People>("Staff");
  ASSERT_TRUE(people);
  EXPECT_DOUBLE_EQ(*people->peopleDefinition()->numberofPeople(), 12.0);
  // The two are the shelves and the desk: an interior partition is written as internal mass and
  // cannot be told from it afterwards.
  EXPECT_EQ(model.getModelObjects<InternalMass>().size(), 2u);
  EXPECT_EQ(model.getModelObjects<ExteriorLights>().size(), 1u);
  EXPECT_EQ(model.getModelObjects<SpaceInfiltrationDesignFlowRate>().size(), 1u);

  const auto days = model.getModelObjects<ScheduleDay>();
  const std::string weekday = room.occupancy.scheduleRules().at(0).daySchedule().nameString();
  EXPECT_TRUE(std::any_of(days.begin(), days.end(), [&](const auto& d) { return d.nameString() == weekday; }));
  // The ruleset returns as a year schedule of weeks and days, the form in which it was written.
  // Its name is kept, so the loads still find it.
  EXPECT_TRUE(model.getModelObjectByName<ScheduleYear>("Occupancy"));
  EXPECT_DOUBLE_EQ(model.getUniqueModelObject<SimulationControl>().loadsConvergenceToleranceValue(), 0.02);
  EXPECT_EQ(model.getUniqueModelObject<Building>().nameString(), "HQ");
}

TEST(ReverseTranslation, zonesWithoutSpacesGetOneAndClockwiseVerticesAreTurned) {
  // The input is deliberately sparse: a zone without a space, surfaces without constructions, a
  // schedule that is named but not defined, and a wall in no zone. It is therefore loaded into a
  // workspace with no strictness.
  std::istringstream input(
    "Version, 22.2;\n"
    "GlobalGeometryRules, UpperLeftCorner, Clockwise, Relative;\n"
    "Zone, Lobby, 0, 5, 0, 0;\n"
    "BuildingSurface:Detailed, Lobby Floor, Floor, , Lobby, , Ground, , NoSun, NoWind, , 4,"
    " 0,0,0, 0,10,0, 10,10,0, 10,0,0;\n"
    "BuildingSurface:Detailed, Nowhere Wall, Wall, , , , Outdoors, , , , , 3, 0,0,0, 1,0,0, 1,0,1;\n"
    "Lights, Lobby Lights, Lobby, Always, LightingLevel, 300;\n");
  const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model model = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
  const auto spaces = model.getModelObjects<Space>();
  ASSERT_EQ(spaces.size(), 1u);
  // The zone's origin of 5 passes to the space made for it, and the vertices stay relative to
  // that. This is why the floor's first corner below is at x = 10 and not at 15. That corner was
  // the last in the clockwise input, so the order has been turned.
  EXPECT_DOUBLE_EQ(spaces[0].xOrigin(), 5.0);
  ASSERT_TRUE(spaces[0].thermalZone());
  const auto floor = model.getModelObjectByName<Surface>("Lobby Floor");
  ASSERT_TRUE(floor);
  EXPECT_EQ(floor->vertices().front(), (Vertex{10, 0, 0}));
  // A wall that names neither zone nor space has nowhere to go. It is not made, and it is kept in
  // the list of untranslated objects so that the loss can be reported.
  EXPECT_FALSE(model.getModelObjectByName<Surface>("Nowhere Wall"));
  const auto untranslated = reverse.untranslatedIdfObjects();
  EXPECT_TRUE(std::any_of(untranslated.begin(), untranslated.end(),
                          [](const auto& o) { return o.nameString() == "Nowhere Wall"; }));
  EXPECT_EQ(model.getModelObjects<Lights>().size(), 1u);
}

// Each surface and load lands in the space its own fields name, its space
// field before its zone field. A zone of several spaces holds the surfaces
// that name none of them in a remainder space, and shares a load given as an
// amount among its spaces by floor area, as the engine does. Each load gets a
// definition of its own under a name no space or definition has.
TEST(ReverseTranslation, surfacesAndLoadsLandInTheSpacesTheyNameWithDefinitionsOfTheirOwn) {
  // East has three spaces and a floor that names none of them, and West has no space at all, so
  // the input covers a named space, a remainder and a space made for its zone. The space called
  // "Staff Definition" takes the name that the definition for Staff would otherwise get.
  std::istringstream input(
    "Version, 22.2;\n"
    "Zone, East;\n"
    "Zone, West;\n"
    "Space, East Office, East;\n"
    "Space, East Store, East;\n"
    "Space, Staff Definition, East;\n"
    "Schedule:Constant, Always, , 1;\n"
    "BuildingSurface:Detailed, Office Floor, Floor, , East, , Ground, , NoSun, NoWind, , 3, 0,0,0, 1,0,0, 1,1,0;\n"
    "BuildingSurface:Detailed, Store Floor, Floor, , East, East Store, Ground, , NoSun, NoWind, , 3,"
    " 0,0,0, 1,0,0, 1,1,0;\n"
    "BuildingSurface:Detailed, West Floor, Floor, , West, , Ground, , NoSun, NoWind, , 3, 0,0,0, 1,0,0, 1,1,0;\n"
    "Lights, Office Lights, East, Always, LightingLevel, 100;\n"
    "Lights, Store Lights, East Store, Always, LightingLevel, 200;\n"
    "Lights, West Lights, West, Always, LightingLevel, 300;\n"
    "Lights, Lost Lights, , Always, LightingLevel, 400;\n"
    "People, Staff, East Store, Always, People, 5;\n");
  const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model model = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));

  // One row for each object expected in the model. Surfaces and loads keep their place in fields
  // of different names, so the row says which to read, and a null definition marks a surface,
  // which has none.
  struct Case
  {
    IddObjectType type;
    const char* name;
    const char* placeField;
    const char* space;
    const char* definition;
  };
  const std::vector<Case> cases = {
    {IddObjectType::VT_Surface, "Office Floor", "Space Name", "East-Remainder", nullptr},
    {IddObjectType::VT_Surface, "Store Floor", "Space Name", "East Store", nullptr},
    {IddObjectType::VT_Surface, "West Floor", "Space Name", "West", nullptr},
    {IddObjectType::VT_Lights, "Office Lights East Store", "Space or SpaceType Name", "East Store",
     "Office Lights Definition"},
    {IddObjectType::VT_Lights, "Office Lights East-Remainder", "Space or SpaceType Name", "East-Remainder",
     "Office Lights Definition"},
    {IddObjectType::VT_Lights, "Store Lights", "Space or SpaceType Name", "East Store", "Store Lights Definition"},
    {IddObjectType::VT_Lights, "West Lights", "Space or SpaceType Name", "West", "West Lights Definition"},
    // A space has the name the definition would have.
    {IddObjectType::VT_People, "Staff", "Space or SpaceType Name", "East Store", "Staff Definition 1"},
  };
  for (const auto& c : cases) {
    const auto object = model.getObjectByTypeAndName(c.type, c.name);
    ASSERT_TRUE(object) << c.name;
    EXPECT_EQ(object->getString(*object->iddObject().getFieldIndex(c.placeField)), c.space) << c.name;
    if (c.definition != nullptr) {
      // Field 2 of a load names its definition. It is followed as a reference here and read as
      // text below, and the two must agree even where the name had to be changed to "Staff
      // Definition 1".
      const auto definition = object->getTarget(2);
      ASSERT_TRUE(definition) << c.name;
      EXPECT_EQ(definition->nameString(), c.definition) << c.name;
      EXPECT_EQ(object->getString(2), c.definition) << c.name;
    }
  }
  // The two floors are alike: each space with one takes half the zone's lights.
  for (const char* name : {"Office Lights East Store", "Office Lights East-Remainder"}) {
    ASSERT_TRUE(model.getModelObjectByName<Lights>(name)) << name;
    // East's lights of 100 W stay whole in the shared definition, and each copy counts half of it,
    // 50 W. The spaces East Office and Staff Definition have no floor, so they get no share and no
    // lights.
    EXPECT_DOUBLE_EQ(model.getModelObjectByName<Lights>(name)->multiplier(), 0.5) << name;
  }
  // Two copies of the office lights, the store's and the west zone's make four. They use three
  // definitions, because the two copies share one.
  EXPECT_EQ(model.getModelObjects<Lights>().size(), 4u);
  EXPECT_EQ(model.getModelObjects<LightsDefinition>().size(), 3u);
  // Read without a place, the lights are not read further: no definition is made for them.
  EXPECT_TRUE(mentions(reverse.warnings(), "Lost Lights", "names no zone or space"));
  EXPECT_FALSE(model.getObjectByTypeAndName(IddObjectType::VT_Lights_Definition, "Lost Lights Definition"));
  const auto untranslated = reverse.untranslatedIdfObjects();
  EXPECT_TRUE(std::any_of(untranslated.begin(), untranslated.end(),
                          [](const auto& o) { return o.nameString() == "Lost Lights"; }));

  // Every zone has one equipment list and one sizing, in the order of the zones.
  const auto zones = model.getConcreteModelObjects<ThermalZone>();
  const auto lists = model.getConcreteModelObjects<ZoneHVACEquipmentList>();
  const auto sizings = model.getConcreteModelObjects<SizingZone>();
  ASSERT_EQ(zones.size(), 2u);
  ASSERT_EQ(lists.size(), zones.size());
  ASSERT_EQ(sizings.size(), zones.size());
  // Matches the three lists by position, so it checks the order as well as the pairing: the list
  // and the sizing at an index must belong to the zone at that index.
  for (std::size_t i = 0; i < zones.size(); ++i) {
    EXPECT_EQ(lists[i].thermalZone(), zones[i]) << zones[i].nameString();
    EXPECT_EQ(sizings[i].thermalZone(), zones[i]) << zones[i].nameString();
    EXPECT_FALSE(lists[i].nameString().empty()) << zones[i].nameString();
  }
}

// A surface is read back with the texts of its vertices when each has three
// finite coordinates, and left out, with a warning, otherwise.
TEST(ReverseTranslation, readsSurfacesWithThreeFiniteVerticesAndLeavesOutTheRest) {
  struct Case
  {
    const char* name;
    const char* vertices;
    bool read;
  };
  // The numbers are spelt in unusual ways, "1.50" and "+0", so that keeping the text can be told
  // from printing the value afresh. The gap lacks the z of its second vertex.
  const std::vector<Case> cases = {
    {"Square", "4, 0,0,0, 0,1.50,0, 1.50,1.50,0, 1.50,0,+0", true},
    {"Triangle", "3, 0,0,0, 1,0,0, 1,0,1", true},
    {"Gap", "3, 0,0,0, 1,0,, 1,0,1", false},
    // Read as a number, then made a word in the loose store: the reader refuses words.
    {"Word", "3, 0,0,0, 1,0,2, 1,0,1", false},
  };
  std::string text = "Version, 22.2;\nZone, Lobby;\n";
  for (const auto& c : cases) {
    // All the surfaces go into one input, so the ones left out sit among good ones and must not
    // disturb them.
    text += std::string("BuildingSurface:Detailed, ") + c.name + ", Wall, , Lobby, , Outdoors, , , , , " + c.vertices
            + ";\n";
  }
  std::istringstream input(text);
  const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  Workspace workspace(*file, StrictnessLevel::None);
  auto word = workspace.getObjectByTypeAndName(IddObjectType::BuildingSurface_Detailed, "Word");
  ASSERT_TRUE(word);
  // The word is put in after loading and before the translation. The assertion makes sure that the
  // store has taken it, since the case would otherwise test an ordinary triangle.
  ASSERT_TRUE(word->getExtensibleGroup(1).setString(2, "up"));
  energyplus::ReverseTranslator reverse;
  const Model model = reverse.translateWorkspace(workspace);
  for (const auto& c : cases) {
    const auto surface = model.getModelObjectByName<Surface>(c.name);
    EXPECT_EQ(surface.has_value(), c.read) << c.name;
    // The warning has to appear exactly when the surface is missing. A surface dropped without a
    // word fails here, and so does a good one that draws a complaint.
    EXPECT_EQ(mentions(reverse.warnings(), c.name, "finite coordinates"), !c.read) << c.name;
  }
  const auto square = model.getModelObjectByName<Surface>("Square");
  ASSERT_TRUE(square);
  ASSERT_EQ(square->numExtensibleGroups(), 4u);
  // The second corner's y must still read "1.50" and not "1.5", which shows that the text was
  // carried over. The last corner is then compared as numbers, where "+0" counts as 0.
  EXPECT_EQ(square->getExtensibleGroup(1).getString(1), "1.50");
  EXPECT_EQ(square->vertices().back(), (Vertex{1.5, 0, 0}));
}

}  // namespace vantora::test
