// The repairs of the model a floor plan becomes: plenums drawn in zones of
// their own lose them and join the zones their open-model counterparts use,
// and the unique objects always pair with the open model's.

#include <vantora_lib/geometry/FloorplanExportRepair.hpp>

#include <algorithm>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/Facility.hpp>
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

using namespace vantora;

namespace {

// Both surfaces of a pair take these same corners in the same order, so ceilingInto names their
// types outright instead of leaving them to the direction the square faces.
const std::vector<model::PlanarSurface::Vertex> square = {{0, 0, 3}, {4, 0, 3}, {4, 4, 3}, {0, 4, 3}};

// `space` looks through its ceiling into `plenum`.
void ceilingInto(const model::Model& model, const model::Space& space, const model::Space& plenum) {
  // The test counts on both surfaces staying in the model after these two local objects go out of
  // scope.
  model::Surface ceiling(square, model);
  model::Surface floor(square, model);
  // A failed ASSERT leaves only this helper; the calling test goes on with a half-built pair.
  ASSERT_TRUE(ceiling.setSpace(space));
  ASSERT_TRUE(floor.setSpace(plenum));
  ASSERT_TRUE(ceiling.setSurfaceType("RoofCeiling"));
  ASSERT_TRUE(floor.setSurfaceType("Floor"));
  ASSERT_TRUE(ceiling.setAdjacentSurface(floor));
}

model::Space namedSpace(const model::Model& model, const std::string& name, const model::ThermalZone& zone) {
  model::Space space(model);
  space.setName(name);
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function must return a
  // space.
  EXPECT_TRUE(space.setThermalZone(zone));
  return space;
}

// One row of the plenum test: the names and zone sharing that differ, then the two outcomes
// expected of them.
struct PlenumCase
{
  const char* what;
  std::string exportPlenumName;
  bool shareItsZone;     // the export plenum's zone holds another space too
  std::string openPlenumName;
  bool zoneRemoved;
  bool joinsMappedZone;
};

}  // namespace

TEST(FloorplanExportRepair, plenumZonesGoAndThePlenumsJoinTheZonesOfTheirCounterparts) {
  // removePlenumZones is given the exported model and the mapping but not the open model, so the
  // open-model name can change only the second outcome. In the last row the drawn zone goes, yet
  // "Attic" leads to no mapped zone.
  const PlenumCase cases[] = {
    {"a plenum alone in its zone joins the mapped zone", "Level 1 Plenum", false, "Level 1 Plenum", true, true},
    {"another letter case is no plenum", "level 1 plenum", false, "Level 1 Plenum", false, false},
    {"a shared zone stays", "Level 1 Plenum", true, "Level 1 Plenum", false, false},
    {"an open-model space that is no plenum gives no zone", "Level 1 Plenum", false, "Attic", true, false},
  };
  for (const PlenumCase& c : cases) {
    SCOPED_TRACE(c.what);
    model::Model open;
    const model::ThermalZone officeZone(open);
    const model::ThermalZone plenumZone(open);
    const model::Space office = namedSpace(open, "Office", officeZone);
    ceilingInto(open, office, namedSpace(open, c.openPlenumName, plenumZone));

    model::Model exported;
    const model::ThermalZone exportOfficeZone(exported);
    // No space is in this zone at first, so the plenum can be found there only if the repair moved
    // it.
    const model::ThermalZone mappedPlenumZone(exported);
    const model::ThermalZone drawnZone(exported);
    const model::Space exportOffice = namedSpace(exported, "Office", exportOfficeZone);
    const model::Space plenum = namedSpace(exported, c.exportPlenumName, drawnZone);
    ceilingInto(exported, exportOffice, plenum);
    if (c.shareItsZone) {
      // The returned space is dropped on purpose; what counts is that the model now has a second
      // space in the drawn zone.
      namedSpace(exported, "Closet", drawnZone);
    }
    // The translator may have paired the drawn zone with one of the open model.
    const UUID drawnZoneHandle = drawnZone.handle();
    // The offices are paired but the plenums are not, so the plenum's counterpart has to be found
    // by way of the office below it. The random key stands for some open-model zone paired with
    // the drawn one.
    std::map<UUID, UUID> mapping = {{office.handle(), exportOffice.handle()},
                                    {plenumZone.handle(), mappedPlenumZone.handle()},
                                    {createUUID(), drawnZoneHandle}};

    const bool removed = floorplanexport::removePlenumZones(exported, mapping);
    EXPECT_EQ(removed, c.zoneRemoved);
    // Once its object is removed from the model, drawnZone reports a null handle; the copy taken
    // earlier is what the mapping is searched for.
    EXPECT_EQ(drawnZone.handle().isNull(), c.zoneRemoved);
    EXPECT_EQ(std::ranges::any_of(mapping, [&](const auto& pair) { return pair.second == drawnZoneHandle; }),
              !c.zoneRemoved);
    // Plenums are reattached only after a removal, so in the rows without one the plenum must
    // still be in its drawn zone.
    if (removed) {
      floorplanexport::reattachPlenums(open, exported, mapping);
    }
    // A plenum without a zone gives an empty optional, which is unequal to one holding the mapped
    // zone; that is how the "Attic" row comes out false.
    EXPECT_EQ(plenum.thermalZone() == std::optional<model::ThermalZone>(mappedPlenumZone), c.joinsMappedZone);
    EXPECT_EQ(exportOffice.thermalZone(), exportOfficeZone);
  }
}

TEST(FloorplanExportRepair, theUniqueObjectsPairWithTheOpenModelsWhateverWasPairedBefore) {
  model::Model open;
  const model::Site site = open.getUniqueModelObject<model::Site>();
  const model::Facility facility = open.getUniqueModelObject<model::Facility>();
  const model::Building building = open.getUniqueModelObject<model::Building>();
  model::Model exported;
  const model::Space stray(exported);
  // The building starts out paired with a space, a wrong partner that has to be replaced, while
  // site and facility have no pair yet.
  std::map<UUID, UUID> mapping = {{building.handle(), stray.handle()}};

  floorplanexport::pairUniqueObjects(open, exported, mapping);
  // The whole map is compared, so the stray pair must be gone and no fourth entry may appear.
  EXPECT_EQ(mapping, (std::map<UUID, UUID>{
                       {site.handle(), exported.getUniqueModelObject<model::Site>().handle()},
                       {facility.handle(), exported.getUniqueModelObject<model::Facility>().handle()},
                       {building.handle(), exported.getUniqueModelObject<model::Building>().handle()}}));
}
