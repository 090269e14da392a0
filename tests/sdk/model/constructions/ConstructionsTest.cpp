/*
 * Tests constructions and their materials: layer editing, the tags and colours attached to them,
 * the values new objects start with, and the default sets that give a surface its construction.
 * Layer tests share a fixture with an empty wall and materials of both kinds, and default tests
 * share one with a small furnished space. Announcements listens to an object while it is edited,
 * so many tests check not only the stored result but also which change signals were sent. A
 * listener has to be attached after the preparing edits, or it would count those too.
 */
#include <roriruveru/model/constructions/AirGap.hpp>
#include <roriruveru/model/constructions/Blind.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/CFactorUndergroundWallConstruction.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/ConstructionAirBoundary.hpp>
#include <roriruveru/model/constructions/ConstructionWithInternalSource.hpp>
#include <roriruveru/model/constructions/DaylightRedirectionDevice.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/constructions/DefaultSubSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/FFactorGroundFloorConstruction.hpp>
#include <roriruveru/model/constructions/Gas.hpp>
#include <roriruveru/model/constructions/GasMixture.hpp>
#include <roriruveru/model/constructions/InfraredTransparentMaterial.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/geometry/LightingSimulationZone.hpp>
#include <roriruveru/model/constructions/MasslessOpaqueMaterial.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/constructions/RefractionExtinctionGlazing.hpp>
#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/model/constructions/RoofVegetation.hpp>
#include <roriruveru/model/constructions/Screen.hpp>
#include <roriruveru/model/constructions/Shade.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/constructions/SimpleGlazing.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/constructions/StandardGlazing.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/constructions/StandardsInformationConstruction.hpp>
#include <roriruveru/model/constructions/StandardsInformationMaterial.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/constructions/ThermochromicGlazing.hpp>
#include <roriruveru/model/constructions/WindowDataFile.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/VT_DefaultConstructionSet_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_DefaultSubSurfaceConstructions_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_DefaultSurfaceConstructions_FieldEnums.hpp>

#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <tuple>

using namespace vantora;
using namespace vantora::model;

namespace {

using V = PlanarSurface::Vertex;

using test::Announcements;

// Holds an empty construction, two opaque materials and two window materials, so that a test can
// build a valid stack or try to mix the kinds. Members are built in the order of their
// declaration; the model must stay first because the others are created in it.
class LayerFixture : public ::testing::Test
{
 protected:
  Model model;
  Construction wall{model};
  StandardOpaqueMaterial brick{model, "Rough", 0.1, 0.9, 1900, 800};
  MasslessOpaqueMaterial insulation{model, "Smooth", 2.5};
  StandardGlazing glass{model};
  Gas air{model};
};

}  // namespace

TEST_F(LayerFixture, layersAreInsertedInFrontOfAnIndexAndAnnounced) {
  {
    // The block ends the listener before the next insertions, so the count of one belongs to a
    // single edit. The announced index is that of the first layer field, which directly follows
    // the fixed fields.
    Announcements heard(wall);
    EXPECT_TRUE(wall.insertLayer(0, brick));
    EXPECT_EQ(heard.changes, 1);
    EXPECT_EQ(heard.indices, std::vector<int>{static_cast<int>(wall.numNonextensibleFields())});
  }
  EXPECT_TRUE(wall.insertLayer(1, insulation));
  // Inserting at 0 moves the others back: brick, insulation becomes insulation, brick, insulation.
  // The same material may fill several layers.
  EXPECT_TRUE(wall.insertLayer(0, insulation));
  EXPECT_EQ(wall.layers(), (std::vector<Material>{insulation, brick, insulation}));
  EXPECT_EQ(wall.numLayers(), 3u);
  EXPECT_FALSE(wall.isFenestration());

  Announcements heard(wall);
  // Removes the brick in the middle, and the layer behind it moves up. This still counts as one
  // change, while the number of announced fields is left open.
  EXPECT_TRUE(wall.eraseLayer(1));
  EXPECT_EQ(heard.changes, 1);
  EXPECT_FALSE(heard.indices.empty());
  EXPECT_EQ(wall.layers(), (std::vector<Material>{insulation, insulation}));
}

TEST_F(LayerFixture, layersOfTheOtherKindOrOutOfRangeAreRefusedWithoutAChange) {
  // With brick as the only layer, index 1 is the place for appending and index 2 lies beyond the
  // end.
  ASSERT_TRUE(wall.insertLayer(0, brick));
  Model other;
  StandardOpaqueMaterial foreign(other);
  StandardOpaqueMaterial removed(model);
  removed.remove();
  Announcements heard(wall);
  // Each of these calls has a single reason to fail: the kind of material for the glass and the
  // air, the position for the insulation, another model, a removed object, and a layer that does
  // not exist.
  EXPECT_FALSE(wall.insertLayer(1, glass));
  EXPECT_FALSE(wall.insertLayer(0, air));
  EXPECT_FALSE(wall.insertLayer(2, insulation));
  EXPECT_FALSE(wall.insertLayer(1, foreign));
  EXPECT_FALSE(wall.insertLayer(1, removed));
  EXPECT_FALSE(wall.eraseLayer(1));
  EXPECT_EQ(heard.changes, 0);
  EXPECT_EQ(wall.layers(), std::vector<Material>{brick});

  // The generic field editing and group edits meet the same rule.
  ASSERT_TRUE(wall.insertLayer(1, insulation));
  // The insertion above was accepted and announced, so the count starts again before the next
  // refusals.
  heard.changes = 0;
  const unsigned firstLayer = wall.numNonextensibleFields();
  // The second layer is still insulation, so glass in the first would mix the kinds. The same
  // holds for setting it by name and for pushing a new group, which reports its refusal by
  // returning an empty group.
  EXPECT_FALSE(wall.setPointer(firstLayer, glass.handle()));
  EXPECT_FALSE(wall.setString(firstLayer, glass.nameString()));
  EXPECT_TRUE(wall.pushExtensibleGroup({toString(glass.handle())}).empty());
  EXPECT_EQ(heard.changes, 0);
  EXPECT_EQ(wall.layers(), (std::vector<Material>{brick, insulation}));

  // With its only layer replaced, a construction may change its kind.
  ASSERT_TRUE(wall.eraseLayer(1));
  // The brick is now the only layer, so replacing it leaves nothing of the other kind behind.
  EXPECT_TRUE(wall.setPointer(firstLayer, glass.handle()));
  EXPECT_TRUE(wall.isFenestration());
  EXPECT_TRUE(wall.insertLayer(1, air));
  // The position is valid, but the construction has become a window, so opaque layers are the ones
  // refused now.
  EXPECT_FALSE(wall.insertLayer(0, insulation));
}

TEST_F(LayerFixture, removingAMaterialErasesItsLayersFromEveryConstruction) {
  Construction other(model);
  ASSERT_TRUE(wall.insertLayer(0, brick));
  ASSERT_TRUE(wall.insertLayer(1, insulation));
  ASSERT_TRUE(wall.insertLayer(2, brick));
  ASSERT_TRUE(other.insertLayer(0, insulation));
  // Attached after the insertions, so what it hears comes from the removal.
  Announcements heard(wall);
  insulation.remove();
  // The two brick layers close the gap that the insulation leaves: brick, insulation, brick
  // becomes brick, brick with no empty layer between them.
  EXPECT_EQ(wall.layers(), (std::vector<Material>{brick, brick}));
  EXPECT_EQ(wall.numLayers(), 2u);
  EXPECT_EQ(other.numLayers(), 0u);
  // Only a lower limit, since the number of signals sent while the layers close up is not part of
  // the rule.
  EXPECT_GE(heard.changes, 1);
  // One removal has to clear both layers that use the brick.
  brick.remove();
  EXPECT_EQ(wall.numLayers(), 0u);
}

TEST_F(LayerFixture, windowsAreWindowDataFilesOrLayersOfWindowMaterials) {
  // A construction without layers counts as opaque; its kind comes from the layers it holds.
  EXPECT_FALSE(wall.isFenestration());
  ASSERT_TRUE(wall.insertLayer(0, glass));
  ASSERT_TRUE(wall.insertLayer(1, air));
  EXPECT_TRUE(wall.isFenestration());
  // Window data files answer yes without any layers, and the underground wall answers no, so for
  // these two the class decides.
  EXPECT_TRUE(WindowDataFile(model).isFenestration());
  EXPECT_FALSE(CFactorUndergroundWallConstruction(model).isFenestration());
  // The construction with an internal source follows the same layer rules as the plain one,
  // including the refusal of mixed kinds.
  ConstructionWithInternalSource slab(model);
  ASSERT_TRUE(slab.insertLayer(0, brick));
  EXPECT_FALSE(slab.isFenestration());
  EXPECT_FALSE(slab.insertLayer(1, glass));
}

TEST_F(LayerFixture, standardsTagsAreMadeOnceAndLeaveAndCopyWithTheirOwner) {
  // The first call makes the tags, later calls find the same object. The count below makes sure
  // that asking twice did not leave a second one in the model.
  const auto tags = wall.standardsInformation();
  EXPECT_EQ(wall.standardsInformation(), tags);
  EXPECT_EQ(tags.construction(), wall);
  EXPECT_EQ(model.getConcreteModelObjects<StandardsInformationConstruction>().size(), 1u);
  // A second handle is needed because the first is const. Both refer to one object, so the value
  // set through this one is read through the other.
  auto tagsCopy = tags;
  // Keys are matched without regard to case and stored in the schema's spelling: "exteriorwall"
  // reads back as "ExteriorWall".
  ASSERT_TRUE(tagsCopy.setIntendedSurfaceType("exteriorwall"));
  EXPECT_EQ(tags.intendedSurfaceType(), "ExteriorWall");

  // Copied before the wall is removed. The copy has tags of its own that carry the value over, so
  // they do not depend on the original.
  const auto copy = wall.clone().cast<Construction>();
  EXPECT_NE(copy.standardsInformation(), tags);
  EXPECT_EQ(copy.standardsInformation().intendedSurfaceType(), "ExteriorWall");
  wall.remove();
  // The handle is still here, but the tags went with the wall and it no longer refers to a live
  // object.
  EXPECT_FALSE(tags.initialized());

  const auto materialTags = brick.standardsInformation();
  EXPECT_EQ(brick.standardsInformation(), materialTags);
  EXPECT_EQ(materialTags.material(), brick);
  brick.remove();
  EXPECT_FALSE(materialTags.initialized());
}

TEST_F(LayerFixture, constructionsAndLightingZonesKeepARenderingColour) {
  RenderingColor first(model);
  RenderingColor second(model);
  // Compared as whole triples: two new colours may share one or two channels as long as they are
  // not the same in all three.
  EXPECT_NE(std::make_tuple(first.renderingRedValue(), first.renderingGreenValue(), first.renderingBlueValue()),
            std::make_tuple(second.renderingRedValue(), second.renderingGreenValue(), second.renderingBlueValue()));
  EXPECT_EQ(first.renderingAlphaValue(), 255);
  // One step beyond each end of the range from 0 to 255 is refused, while 0 itself is accepted.
  EXPECT_FALSE(first.setRenderingRedValue(256));
  EXPECT_FALSE(first.setRenderingAlphaValue(-1));
  EXPECT_TRUE(first.setRenderingGreenValue(0));

  // Four different classes share the colour through their common base, so the rule is tested there
  // and not only for layered constructions.
  const std::vector<ConstructionBase> constructions = {wall, WindowDataFile(model), ConstructionAirBoundary(model),
                                                       FFactorGroundFloorConstruction(model)};
  // Taken by value because the setters need a handle that is not const; the edits still reach the
  // object in the model.
  for (ConstructionBase construction : constructions) {
    EXPECT_FALSE(construction.renderingColor());
    EXPECT_TRUE(construction.setRenderingColor(first));
    EXPECT_EQ(construction.renderingColor(), first);
    construction.resetRenderingColor();
    EXPECT_FALSE(construction.renderingColor());
  }
  LightingSimulationZone zone(model);
  EXPECT_TRUE(zone.setRenderingColor(second));
  EXPECT_EQ(zone.renderingColor(), second);
  Model other;
  EXPECT_FALSE(zone.setRenderingColor(RenderingColor(other)));
}

namespace {

// Lets objects of unrelated classes run through one parameterized test, with the class hidden
// inside the two functions.
struct StartingValuesCase
{
  std::string what;
  std::function<ModelObject(const Model&)> make;
  std::function<bool(const ModelObject&)> holds;
};

class StartingValues : public ::testing::TestWithParam<StartingValuesCase>
{
};

// The class has to be named at the call, since it cannot be deduced from a lambda. Naming it also
// fixes the argument type for checks written with auto.
template <typename T>
StartingValuesCase startingValues(std::string what, std::function<T(const Model&)> make,
                                  std::function<bool(const T&)> holds) {
  // Both functions are captured by value, because the case outlives this call.
  return StartingValuesCase{std::move(what), [make](const Model& model) { return ModelObject(make(model)); },
                            [holds](const ModelObject& object) { return holds(object.cast<T>()); }};
}

}  // namespace

TEST_P(StartingValues, newObjectsTakeTheirStartingValues) {
  Model model;
  const auto object = GetParam().make(model);
  EXPECT_TRUE(GetParam().holds(object)) << GetParam().what;
  // Making the object must add exactly one of its type, so a constructor that left a spare behind
  // would be noticed.
  EXPECT_EQ(model.numObjectsOfType(object.iddObjectType()), 1u);
}

// Each case reads back values handed to the constructor or values that a new object has without
// being given any. Where a check negates an optional value, that field must have been left unset.
// The infrared material only has to be created.
INSTANTIATE_TEST_SUITE_P(
  Kinds, StartingValues,
  ::testing::Values(
    startingValues<StandardOpaqueMaterial>(
      "opaque", [](const Model& m) { return StandardOpaqueMaterial(m, "Smooth", 0.1, 0.1, 0.1, 1400); },
      [](const auto& o) {
        return o.roughness() == "Smooth" && o.thickness() == 0.1 && o.density() == 0.1 && o.specificHeat() == 1400;
      }),
    startingValues<AirGap>(
      "air gap", [](const Model& m) { return AirGap(m, 0.1); },
      [](const auto& o) { return o.thermalResistance() == 0.1; }),
    startingValues<InfraredTransparentMaterial>(
      "infrared", [](const Model& m) { return InfraredTransparentMaterial(m); }, [](const auto&) { return true; }),
    startingValues<MasslessOpaqueMaterial>(
      "no mass", [](const Model& m) { return MasslessOpaqueMaterial(m, "Smooth", 0.1); },
      [](const auto& o) { return o.thermalResistance() == 0.1 && !o.thermalAbsorptance(); }),
    startingValues<RoofVegetation>(
      "vegetation", [](const Model& m) { return RoofVegetation(m, "Smooth"); },
      [](const auto& o) { return o.roughness() == "Smooth" && o.isThicknessDefaulted(); }),
    startingValues<Blind>(
      "blind", [](const Model& m) { return Blind(m, 0.025, 0.01875, 0.5, 0.5, 0.5, 0.5, 0); },
      [](const auto& o) {
        // The transmittance has a starting value of zero, while the reflectance has none and stays
        // empty; the two must not be confused.
        return o.slatWidth() == 0.025 && o.slatSeparation() == 0.01875 && o.slatBeamVisibleTransmittance() == 0.0
               && !o.frontSideSlatBeamVisibleReflectance();
      }),
    startingValues<DaylightRedirectionDevice>(
      "redirection", [](const Model& m) { return DaylightRedirectionDevice(m); },
      [](const auto& o) { return o.daylightRedirectionDeviceType() == "Louver"; }),
    startingValues<Gas>(
      "gas", [](const Model& m) { return Gas(m, "Air", 0.003); },
      [](const auto& o) { return o.gasType() == "Air" && o.thickness() == 0.003 && !o.molecularWeight(); }),
    startingValues<GasMixture>(
      "gas mixture",
      [](const Model& m) {
        // The leading 4 is the number of gases, and a type and fraction follow for each. The
        // fractions add up to one: 0.97 and three times 0.01.
        return GasMixture(m, 4, 0.003, "Air", 0.97, "Argon", 0.01, "Krypton", 0.01, "Xenon", 0.01);
      },
      [](const auto& o) {
        return o.numberofGasesinMixture() == 4 && o.gas1Fraction() == 0.97 && o.gas4Type() == "Xenon"
               && o.gas4Fraction() == 0.01;
      }),
    startingValues<StandardGlazing>(
      "glazing", [](const Model& m) { return StandardGlazing(m, "SpectralAverage", 0.1); },
      [](const auto& o) {
        return o.opticalDataType() == "SpectralAverage" && o.thickness() == 0.1 && !o.solarDiffusing()
               && !o.solarTransmittanceatNormalIncidence();
      }),
    startingValues<ThermochromicGlazing>(
      "thermochromic", [](const Model& m) { return ThermochromicGlazing(m, 80); },
      [](const auto& o) { return o.numExtensibleGroups() == 1 && o.getExtensibleGroup(0).getDouble(0) == 80.0; }),
    startingValues<RefractionExtinctionGlazing>(
      "refraction", [](const Model& m) { return RefractionExtinctionGlazing(m, 0.1, 1.1, 0.1, 1.1, 0.1); },
      [](const auto& o) { return o.solarIndexofRefraction() == 1.1 && o.visibleExtinctionCoefficient() == 0.1; }),
    startingValues<Screen>(
      "screen", [](const Model& m) { return Screen(m, 0.08, 0.08, 0.00157, 0.000381); },
      [](const auto& o) {
        // The angle is read back as text, not as a number, hence the quotes.
        return o.screenMaterialSpacing() == 0.00157 && o.screenMaterialDiameter() == 0.000381
               && o.angleofResolutionforScreenTransmittanceOutputMap() == "0";
      }),
    startingValues<Shade>(
      "shade", [](const Model& m) { return Shade(m, 0.4, 0.5, 0.4, 0.5, 0.9, 0, 0.005, 0.1); },
      [](const auto& o) {
        return o.thermalHemisphericalEmissivity() == 0.9 && o.thickness() == 0.005
               && o.leftSideOpeningMultiplier() == 0.5;
      }),
    startingValues<SimpleGlazing>(
      "simple glazing", [](const Model& m) { return SimpleGlazing(m, 0.1, 0.1); },
      [](const auto& o) { return o.uFactor() == 0.1 && !o.visibleTransmittance(); }),
    startingValues<CFactorUndergroundWallConstruction>(
      "C-factor wall", [](const Model& m) { return CFactorUndergroundWallConstruction(m, 0.1, 0.1); },
      [](const auto& o) { return o.cFactor() == 0.1 && o.height() == 0.1; }),
    startingValues<FFactorGroundFloorConstruction>(
      "F-factor floor", [](const Model& m) { return FFactorGroundFloorConstruction(m, 0.1, 0.1, 0.1); },
      [](const auto& o) { return o.fFactor() == 0.1 && o.area() == 0.1 && o.perimeterExposed() == 0.1; }),
    startingValues<ConstructionWithInternalSource>(
      "internal source", [](const Model& m) { return ConstructionWithInternalSource(m); },
      [](const auto& o) { return o.dimensionsForTheCTFCalculation() == 1 && o.sourcePresentAfterLayerNumber() == 1; }),
    startingValues<ConstructionAirBoundary>(
      "air boundary", [](const Model& m) { return ConstructionAirBoundary(m); },
      [](const auto& o) {
        // Neither value is passed to the constructor, so this pins what the class starts with. The
        // number of methods is fixed as well, so a new key in the schema makes this case fail.
        return o.airExchangeMethod() == "None" && o.simpleMixingAirChangesPerHour() == 0.5
               && ConstructionAirBoundary::airExchangeMethodValues().size() == 2;
      })),
  [](const auto& info) { return test::caseName(info.param.what); });

TEST(ConstructionsTest, materialNumbersRefuseWhatIsNoFiniteNumberWithoutAChange) {
  Model model;
  StandardOpaqueMaterial concrete(model);
  Blind blind(model);
  SimpleGlazing window(model);
  RoofVegetation roof(model);
  // NaN compares false with any limit, so a plain test for "below the minimum" or "above the
  // maximum" would let it through. Infinity likewise passes where a field has no upper limit.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The calls are stored, not made, so that they run only once the listeners below are attached.
  const std::vector<std::pair<std::string, std::function<bool()>>> refused = {
    {"NaN thickness", [&] { return concrete.setThickness(nan); }},
    {"infinite conductivity", [&] { return concrete.setConductivity(inf); }},
    {"minus infinite density", [&] { return concrete.setDensity(-inf); }},
    {"zero thickness", [&] { return concrete.setThickness(0.0); }},
    {"NaN absorptance", [&] { return concrete.setSolarAbsorptance(nan); }},
    {"NaN slat width", [&] { return blind.setSlatWidth(nan); }},
    {"infinite slat angle", [&] { return blind.setSlatAngle(inf); }},
    {"infinite U-factor", [&] { return window.setUFactor(inf); }},
    {"NaN leaf area index", [&] { return roof.setLeafAreaIndex(nan); }},
    {"a roughness that is none", [&] { return concrete.setRoughness("Fluffy"); }},
  };
  // Held by pointer because a listener cannot be copied and its connected functions keep its
  // address, which must not change when the vector grows.
  std::vector<std::unique_ptr<Announcements>> heard;
  for (const ModelObject& object : std::vector<ModelObject>{concrete, blind, window, roof}) {
    heard.push_back(std::make_unique<Announcements>(object));
  }
  for (const auto& [what, set] : refused) {
    EXPECT_FALSE(set()) << what;
  }
  for (const auto& object : heard) {
    EXPECT_EQ(object->changes, 0);
  }
  // These are the starting values; nothing in this test has set them.
  EXPECT_EQ(concrete.thickness(), 0.1);
  EXPECT_EQ(blind.slatAngle(), 45.0);
  // Reading 45 is not enough: the field must still be empty, not hold a stored number that happens
  // to equal the default.
  EXPECT_TRUE(blind.isSlatAngleDefaulted());
  EXPECT_EQ(window.uFactor(), 0.1);
  // An accepted key after the refusals shows that the setter works, and that the case of the
  // letters does not matter.
  EXPECT_TRUE(concrete.setRoughness("veryrough"));
  EXPECT_EQ(concrete.roughness(), "VeryRough");
  EXPECT_EQ(StandardOpaqueMaterial::roughnessValues().size(), 6u);
}

TEST(ConstructionsTest, refusedStartingValuesLeaveNoObjectBehind) {
  Model model;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each call has one unacceptable argument: an unknown roughness, a negative thickness, a NaN
  // thickness, more gases than a mixture holds, and two numbers outside their limits.
  EXPECT_THROW(StandardOpaqueMaterial(model, "Bumpy"), Exception);
  EXPECT_THROW(StandardOpaqueMaterial(model, "Smooth", -0.1), Exception);
  EXPECT_THROW(Gas(model, "Air", nan), Exception);
  EXPECT_THROW(GasMixture(model, 5), Exception);
  EXPECT_THROW(SimpleGlazing(model, 0.1, 1.0), Exception);
  EXPECT_THROW(Shade(model, 1.5), Exception);
  // Asking for the base class covers the five kinds at once, so a half-made object of any of them
  // would show up here.
  EXPECT_EQ(model.getModelObjects<Material>().size(), 0u);
}

namespace {

// A space of a space type on a story, one wall with a window, a partition
// and a shading surface of each group type, none with a construction of its own.
class DefaultsFixture : public ::testing::Test
{
 protected:
  // Stays the first member, since the building and everything after it are created in it.
  Model model;
  Building building = model.getUniqueModelObject<Building>();
  BuildingStory story{model};
  SpaceType spaceType{model};
  Space space{model};
  // The corners run so that the wall faces away from the space, towards negative y, and the floor
  // below faces down. The tests set no surface type for either, so the order of the corners
  // matters.
  Surface wall{std::vector<V>{{0, 0, 3}, {0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, model};
  Surface floor{std::vector<V>{{0, 4, 0}, {4, 4, 0}, {4, 0, 0}, {0, 0, 0}}, model};
  // Lies within the wall's own plane and outline: from 1 to 3 along a width of 4, and from 1 to 2
  // in a height of 3.
  SubSurface window{std::vector<V>{{1, 0, 2}, {1, 0, 1}, {3, 0, 1}, {3, 0, 2}}, model};
  InteriorPartitionSurfaceGroup partitions{model};
  InteriorPartitionSurface partition{std::vector<V>{{1, 1, 2}, {1, 1, 0}, {2, 1, 0}, {2, 1, 2}}, model};
  ShadingSurfaceGroup siteShades{model, "Site"};
  ShadingSurface siteShade{std::vector<V>{{9, 0, 2}, {9, 0, 0}, {10, 0, 0}, {10, 0, 2}}, model};

  // The returned handle may be dropped at once, as the construction itself stays in the model.
  // Distinct names let a test see which slot supplied it.
  Construction named(const std::string& name) {
    Construction construction(model);
    construction.setName(name);
    return construction;
  }

  // Links the objects here and not in a constructor, where the stopping assertions cannot be used.
  // Each step matters for the search, which gets from a window to its wall, then to the space, its
  // type and its story.
  void SetUp() override {
    ASSERT_TRUE(space.setSpaceType(spaceType));
    ASSERT_TRUE(space.setBuildingStory(story));
    ASSERT_TRUE(wall.setSpace(space));
    ASSERT_TRUE(floor.setSpace(space));
    ASSERT_TRUE(window.setSurface(wall));
    ASSERT_TRUE(partitions.setSpace(space));
    ASSERT_TRUE(partition.setInteriorPartitionSurfaceGroup(partitions));
    ASSERT_TRUE(siteShade.setShadingSurfaceGroup(siteShades));
  }
};

}  // namespace

TEST_F(DefaultsFixture, aSurfaceWithoutItsOwnConstructionTakesTheNearestSetsDefault) {
  EXPECT_FALSE(wall.construction());
  // Means only that the wall has no construction of its own; it is true even when no set offers a
  // default.
  EXPECT_TRUE(wall.isConstructionDefaulted());

  DefaultConstructionSet buildingSet(model);
  DefaultSurfaceConstructions exterior(model);
  const auto buildingWall = named("Building Wall");
  // A default is reached through three links: the building names the set, the set names the group
  // for exterior surfaces, and the group names the wall construction. If one is absent, nothing is
  // found.
  ASSERT_TRUE(exterior.setWallConstruction(buildingWall));
  ASSERT_TRUE(buildingSet.setDefaultExteriorSurfaceConstructions(exterior));
  ASSERT_TRUE(building.setDefaultConstructionSet(buildingSet));
  EXPECT_EQ(wall.construction(), buildingWall);
  EXPECT_TRUE(wall.isConstructionDefaulted());

  // A nearer set that has no wall passes the question on; one that has wins.
  DefaultConstructionSet typeSet(model);
  // This set is still empty, so the answer has to come from the building's set as before.
  ASSERT_TRUE(spaceType.setDefaultConstructionSet(typeSet));
  EXPECT_EQ(wall.construction(), buildingWall);
  DefaultSurfaceConstructions typeExterior(model);
  const auto typeWall = named("Type Wall");
  typeExterior.setWallConstruction(typeWall);
  typeSet.setDefaultExteriorSurfaceConstructions(typeExterior);
  EXPECT_EQ(wall.construction(), typeWall);

  DefaultConstructionSet storySet(model);
  // The story's set offers "Building Wall" through the shared group, so the result would visibly
  // change if the story were asked before the space type.
  storySet.setDefaultExteriorSurfaceConstructions(exterior);
  story.setDefaultConstructionSet(storySet);
  EXPECT_EQ(wall.construction(), typeWall) << "the space type's set comes before the story's";

  const auto own = named("Own Wall");
  ASSERT_TRUE(wall.setConstruction(own));
  EXPECT_EQ(wall.construction(), own);
  EXPECT_FALSE(wall.isConstructionDefaulted());
  // Dropping its own construction brings the wall back to the nearest default, not to an empty
  // answer.
  wall.resetConstruction();
  EXPECT_EQ(wall.construction(), typeWall);
}

TEST_F(DefaultsFixture, theDefaultFollowsTheKindOfSurfaceAndItsBoundary) {
  DefaultConstructionSet set(model);
  // Set on the space itself, so the lookup needs neither the space type nor the story in this
  // test.
  ASSERT_TRUE(space.setDefaultConstructionSet(set));
  DefaultSurfaceConstructions exterior(model);
  DefaultSurfaceConstructions interior(model);
  DefaultSurfaceConstructions ground(model);
  DefaultSubSurfaceConstructions exteriorOpenings(model);
  DefaultSubSurfaceConstructions interiorOpenings(model);
  set.setDefaultExteriorSurfaceConstructions(exterior);
  set.setDefaultInteriorSurfaceConstructions(interior);
  set.setDefaultGroundContactSurfaceConstructions(ground);
  set.setDefaultExteriorSubSurfaceConstructions(exteriorOpenings);
  set.setDefaultInteriorSubSurfaceConstructions(interiorOpenings);
  // Each slot gets a construction with a different name, so that a default taken from the wrong
  // slot cannot pass by chance.
  exterior.setWallConstruction(named("Exterior Wall"));
  interior.setWallConstruction(named("Interior Wall"));
  ground.setFloorConstruction(named("Slab"));
  exteriorOpenings.setFixedWindowConstruction(named("Exterior Window"));
  exteriorOpenings.setSkylightConstruction(named("Skylight"));
  interiorOpenings.setFixedWindowConstruction(named("Interior Window"));
  set.setInteriorPartitionConstruction(named("Partition"));
  set.setSiteShadingConstruction(named("Site Shade"));
  set.setAdiabaticSurfaceConstruction(named("Adiabatic"));
  building.setDefaultConstructionSet(set);  // site shading has no space

  // Gives "none" when there is no construction, so a failed lookup prints as text and can be
  // expected like any other answer.
  auto nameOf = [](const PlanarSurface& surface) {
    const auto construction = surface.construction();
    return construction ? construction->nameString() : std::string("none");
  };
  EXPECT_EQ(nameOf(wall), "Exterior Wall");
  // The fixture sets no boundary for the floor, which still takes the ground slot: its corners lie
  // at height zero.
  EXPECT_EQ(nameOf(floor), "Slab");
  EXPECT_EQ(nameOf(window), "Exterior Window");
  EXPECT_EQ(nameOf(partition), "Partition");
  EXPECT_EQ(nameOf(siteShade), "Site Shade");
  ASSERT_TRUE(window.setSubSurfaceType("Skylight"));
  EXPECT_EQ(nameOf(window), "Skylight");
  // The set has no construction for doors. The answer is then empty and does not fall back to the
  // window or the wall.
  ASSERT_TRUE(window.setSubSurfaceType("Door"));
  EXPECT_EQ(nameOf(window), "none");

  Space neighbour(model);
  // The wall's corners in reverse order, so the two surfaces cover the same area and face opposite
  // ways.
  Surface otherSide({{4, 0, 3}, {4, 0, 0}, {0, 0, 0}, {0, 0, 3}}, model);
  otherSide.setSpace(neighbour);
  ASSERT_TRUE(wall.setAdjacentSurface(otherSide));
  // Back to a type whose slot is filled; as a door the window would answer "none" with either
  // boundary.
  ASSERT_TRUE(window.setSubSurfaceType("FixedWindow"));
  EXPECT_EQ(nameOf(wall), "Interior Wall");
  // The window's own boundary was not touched: it follows the wall it sits in and moves to the
  // interior openings with it.
  EXPECT_EQ(nameOf(window), "Interior Window");
  // Adiabatic surfaces have one slot in the set itself, which takes precedence over the wall slots
  // of the groups.
  ASSERT_TRUE(wall.setOutsideBoundaryCondition("Adiabatic"));
  EXPECT_EQ(nameOf(wall), "Adiabatic");
}

TEST(ConstructionsTest, aConstructionSetSlotAnnouncesItsOwnFieldIndex) {
  Model model;
  DefaultSurfaceConstructions surfaces(model);
  Construction construction(model);
  Announcements heard(surfaces);
  ASSERT_TRUE(surfaces.setWallConstruction(construction));
  surfaces.resetWallConstruction();
  // One entry for setting and one for clearing, both with the index of the wall field, so a
  // listener can tell which slot changed.
  EXPECT_EQ(heard.indices, (std::vector<int>{VT_DefaultSurfaceConstructionsFields::WallConstructionName,
                                             VT_DefaultSurfaceConstructionsFields::WallConstructionName}));
  EXPECT_FALSE(surfaces.wallConstruction());
  // The construction must belong to the same model as the group that refers to it.
  Model other;
  EXPECT_FALSE(surfaces.setFloorConstruction(Construction(other)));
}

TEST(ConstructionsTest, removingAConstructionEmptiesEverySlotThatNamedItAndTellsEachHolder) {
  Model model;
  Construction door(model);
  DefaultSubSurfaceConstructions first(model);
  DefaultSubSurfaceConstructions second(model);
  DefaultConstructionSet set(model);
  // The same construction goes into three slots of three objects, under different fields and in
  // two classes, so the removal has to find each reference by itself.
  ASSERT_TRUE(first.setDoorConstruction(door));
  ASSERT_TRUE(second.setGlassDoorConstruction(door));
  ASSERT_TRUE(set.setSiteShadingConstruction(door));
  // The listeners come after the slots were filled, which leaves the removal as the only edit they
  // hear.
  Announcements firstHeard(first);
  Announcements secondHeard(second);
  Announcements setHeard(set);
  door.remove();
  EXPECT_FALSE(first.doorConstruction());
  EXPECT_FALSE(second.glassDoorConstruction());
  EXPECT_FALSE(set.siteShadingConstruction());
  // Exactly one entry per holder, with the field that was emptied: a holder is neither told twice
  // nor told about slots that did not change.
  EXPECT_EQ(firstHeard.indices, std::vector<int>{VT_DefaultSubSurfaceConstructionsFields::DoorConstructionName});
  EXPECT_EQ(secondHeard.indices,
            std::vector<int>{VT_DefaultSubSurfaceConstructionsFields::GlassDoorConstructionName});
  EXPECT_EQ(setHeard.indices, std::vector<int>{VT_DefaultConstructionSetFields::SiteShadingConstructionName});
}
