/*
 * Checks the model as a store of typed objects: what a new one holds, how copies share it, when
 * unique objects come to be, and how queries by class, name and handle pick from it. Each test
 * builds its own model, so none leans on another's objects. Two tests reach below the model's
 * public calls: one listens to the store's signals, the other holds the schema's class lists
 * against the classifier.
 */
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/core/Version.hpp>
#include <roriruveru/model/core/Model_Impl.hpp>
#include <roriruveru/model/core/ModelTypeRegistry.hpp>
#include <roriruveru/model/idd/IddFile.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;

TEST(ModelTest, startsWithItsVersionObjectOnly) {
  Model model;
  EXPECT_EQ(model.numObjects(), 1u);
  const auto version = model.getOptionalUniqueModelObject<Version>();
  ASSERT_TRUE(version);
  EXPECT_EQ(version->versionIdentifier(), "1.6.0");
  // The raw field is read beside the getter, so that the two cannot drift apart unseen.
  EXPECT_EQ(version->storedFields()[1], "1.6.0");
}

// A copy is another handle on the same store: the space is made through the copy and found through
// the first model.
TEST(ModelTest, copiesShareOneStore) {
  Model model;
  Model copy = model;
  Space space(copy);
  EXPECT_EQ(model.getConcreteModelObjects<Space>().size(), 1u);
  EXPECT_EQ(copy, model);
  EXPECT_NE(Model(), model);
  EXPECT_EQ(space.model(), model);
  // Equal models must hash alike, or a hashed container would hold one store under two keys.
  EXPECT_EQ(std::hash<Model>()(copy), std::hash<Model>()(model));
}

TEST(ModelTest, uniqueObjectsAreMadeOnce) {
  Model model;
  // The optional query comes first because it must not create the building; the call after it
  // does.
  EXPECT_FALSE(model.getOptionalUniqueModelObject<Building>());
  const auto building = model.getUniqueModelObject<Building>();
  EXPECT_EQ(model.getUniqueModelObject<Building>(), building);
  EXPECT_EQ(model.getConcreteModelObjects<Building>().size(), 1u);
  EXPECT_EQ(building.nameString(), "Building 1");
}

TEST(ModelTest, typedQueriesAnswerTypedHandles) {
  Model model;
  Space office(model);
  office.setName("Office");
  Space lobby(model);
  ThermalZone zone(model);
  Surface wall({{0, 0, 3}, {0, 0, 0}, {5, 0, 0}, {5, 0, 3}}, model);

  // The order counts here too: office was made before lobby and must come first.
  EXPECT_EQ(model.getConcreteModelObjects<Space>(), (std::vector<Space>{office, lobby}));
  EXPECT_EQ(model.objectsOfType<Space>().size(), 2u);
  // Names match without regard to case, but the type still filters: the zone query below finds no
  // "Office", since that name belongs to a space.
  EXPECT_EQ(model.getModelObjectByName<Space>("OFFICE"), office);
  EXPECT_FALSE(model.getModelObjectByName<ThermalZone>("Office"));
  EXPECT_EQ(model.getModelObject<ThermalZone>(zone.handle()), zone);
  EXPECT_FALSE(model.getModelObject<Space>(zone.handle()));
  EXPECT_EQ(model.objectByHandle<Surface>(wall.handle()), wall);

  // ParentObject is a base class, so the query gathers several concrete types; a count of exactly
  // one also catches an object listed twice.
  const auto parents = model.getModelObjects<ParentObject>();
  EXPECT_EQ(std::count(parents.begin(), parents.end(), office), 1);
  EXPECT_EQ(std::count(parents.begin(), parents.end(), wall), 1);
  EXPECT_EQ(model.getModelObjects<PlanarSurface>().size(), 1u);
  EXPECT_EQ(model.modelObjects().size(), model.numObjects());
}

TEST(ModelTest, reportsAddedAndRemovedObjects) {
  Model model;
  std::vector<std::tuple<std::string, IddObjectType, UUID>> events;
  auto impl = model.getImpl<vantora::model::detail::Model_Impl>();
  // Both slots are connected before the space exists, or its "added" event would be missed.
  impl->addWorkspaceObjectPtr.connect([&](std::shared_ptr<vantora::detail::WorkspaceObject_Impl> object,
                                          IddObjectType type, UUID handle) {
    EXPECT_EQ(object->handle(), handle);
    events.emplace_back("added", type, handle);
  });
  // The object still answers its handle inside this slot, so the signal has to go out before the
  // handle is cleared.
  impl->removeWorkspaceObject.connect([&](const WorkspaceObject& object, const IddObjectType& type, const UUID& handle) {
    EXPECT_EQ(object.handle(), handle);
    events.emplace_back("removed", type, handle);
  });
  Space space(model);
  // Copied before the removal, since the handles of removed objects read null.
  const Handle handle = space.handle();
  space.remove();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], std::make_tuple(std::string("added"), Space::iddObjectType(), handle));
  EXPECT_EQ(events[1], std::make_tuple(std::string("removed"), Space::iddObjectType(), handle));
}

TEST(ModelTest, exampleModelHoldsAConnectedBuilding) {
  Model model = exampleModel();
  const auto spaces = model.getConcreteModelObjects<Space>();
  ASSERT_EQ(spaces.size(), 2u);
  EXPECT_EQ(model.getConcreteModelObjects<Surface>().size(), 12u);
  EXPECT_EQ(model.getConcreteModelObjects<SubSurface>().size(), 1u);
  const auto zone = model.getConcreteModelObjects<ThermalZone>().front();
  EXPECT_EQ(zone.spaces(), spaces);
  EXPECT_EQ(model.getConcreteModelObjects<BuildingStory>().front().spaces(), spaces);
  EXPECT_EQ(spaces[0].spaceType(), model.getUniqueModelObject<Building>().spaceType());
  EXPECT_TRUE(spaces[0].isSpaceTypeDefaulted());
  // Index 1 must be the wall between the two spaces, so the order in which the example makes its
  // surfaces is part of this check.
  const auto shared = spaces[0].surfaces()[1];
  ASSERT_TRUE(shared.adjacentSurface());
  EXPECT_EQ(shared.adjacentSurface()->space(), spaces[1]);

  // Every surface takes its construction from the building's set.
  for (const auto& surface : model.getModelObjects<PlanarSurface>()) {
    EXPECT_TRUE(surface.isConstructionDefaulted());
  }
  EXPECT_EQ(spaces[0].surfaces()[0].construction()->nameString(), "Exterior Wall");
  EXPECT_EQ(spaces[0].surfaces()[4].construction()->nameString(), "Slab");
  EXPECT_TRUE(model.getConcreteModelObjects<SubSurface>().front().construction()->isFenestration());
  const auto spaceType = *spaces[1].spaceType();
  EXPECT_EQ(spaceType.people().size(), 1u);
  EXPECT_EQ(spaceType.lights().size(), 1u);
  // People and lights hang on the space type, while this equipment belongs to the first space
  // alone.
  EXPECT_EQ(spaces[0].electricEquipment().size(), 1u);
  EXPECT_TRUE(spaces[1].electricEquipment().empty());
}

TEST(ModelTest, theSchemaPutsTypesInTheModelsClasses) {
  using vantora::model::detail::ModelClass;
  // Counts the class names seen, so the loop cannot pass by finding none.
  int annotated = 0;
  for (const auto& object : IddFactory::instance().getFile(IddFileType::Vantora).objects()) {
    for (const auto& name : object.modelClasses()) {
      ++annotated;
      const auto modelClass = vantora::model::detail::modelClassNamed(name);
      // Fatal on purpose: the next line dereferences the result.
      ASSERT_TRUE(modelClass) << object.name() << " names the unknown class " << name;
      EXPECT_TRUE(vantora::model::detail::isA(object.type(), *modelClass)) << object.name() << " " << name;
    }
  }
  EXPECT_GT(annotated, 0);
  // Classification follows the schema's word, not the title of the group a type stands in.
  const auto boiler = IddFactory::instance().getObject(IddObjectType::VT_Boiler_HotWater);
  ASSERT_TRUE(boiler);
  EXPECT_EQ(boiler->modelClasses(), (std::vector<std::string>{"ParentObject", "HVACComponent", "StraightComponent"}));
  EXPECT_TRUE(vantora::model::detail::isA(IddObjectType::VT_SetpointManager_Scheduled, ModelClass::SetpointManager));
  EXPECT_TRUE(vantora::model::detail::isA(IddObjectType::VT_ZoneHVAC_PackagedTerminalHeatPump,
                                          ModelClass::ZoneHVACComponent));
  // The equipment list shares the ZoneHVAC prefix with the heat pump, yet is no component, so
  // classing by name prefix would fail here.
  EXPECT_FALSE(vantora::model::detail::isA(IddObjectType::VT_ZoneHVAC_EquipmentList, ModelClass::ZoneHVACComponent));
  // A \model-class line without a class name makes the whole text fail to load.
  EXPECT_FALSE(IddFile::loadText("Test:Classless,\n  \\id 944\n  \\model-class\n  A1; \\field Name\n"));
}
