// The model-wide change notification, which a document's modified mark
// follows, and the completion of a model's objects once it is installed.

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/core/InitializeModelObjects.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/simulation/SimulationControl.hpp>
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/core/Version.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

// An action and the exact number of model-wide notifications it must cause; too many fails just as
// too few does.
struct ChangeCase
{
  // Doubles as the test's name once its spaces are replaced, so it must be unique among the cases
  // and use only letters, digits and spaces.
  std::string what;
  std::function<void(Model&, Space&)> act;
  int notifications;
};

// GoogleTest finds this through the argument's namespace and prints the label; without it a
// failure would show the struct's raw bytes.
void PrintTo(const ChangeCase& change, std::ostream* out) {
  *out << change.what;
}

class ModelChangeTest : public ::testing::TestWithParam<ChangeCase>
{};

}  // namespace

TEST_P(ModelChangeTest, notifiesOncePerEditAdditionAndRemoval) {
  Model model;
  Space space(model);
  SpaceType spaceType(model);
  space.setSpaceType(spaceType);
  int notifications = 0;
  // Connected only after the space and its type are set up, so those additions and the link are
  // not counted.
  const auto id = model.onChange().connect([&] { ++notifications; });

  GetParam().act(model, space);
  EXPECT_EQ(notifications, GetParam().notifications);
  // The slot refers to a local counter that is destroyed before the model, so it has to be
  // disconnected first.
  model.onChange().disconnect(id);
}

// Setting a value equal to the present one gives no notification. The objects made inside the
// actions are handles: when they go out of scope the model keeps its object, so "addition" counts
// 1 and not a removal too.
INSTANTIATE_TEST_SUITE_P(
  Edits, ModelChangeTest,
  ::testing::Values(
    ChangeCase{"rename", [](Model&, Space& space) { space.setName("Office"); }, 1},
    ChangeCase{"same name again", [](Model&, Space& space) { space.setName(space.nameString()); }, 0},
    ChangeCase{"pointer set", [](Model& model, Space& space) {
                 // Three additions and two links: the zone comes with its equipment list and sizing.
                 ThermalZone zone(model);
                 // Adds one edit of the space to the five from making the zone: 3 + 2 + 1 = 6.
                 space.setThermalZone(zone);
               }, 6},
    ChangeCase{"comment", [](Model&, Space& space) { space.setComment("checked"); }, 1},
    ChangeCase{"field comment", [](Model&, Space& space) { space.setFieldComment(1, "by hand"); }, 1},
    ChangeCase{"addition", [](Model& model, Space&) { Space other(model); }, 1},
    // The space keeps its pointer to the removed type emptied: one edit, one removal.
    ChangeCase{"removal of a target",
               [](Model& model, Space&) { model.getConcreteModelObjects<SpaceType>().front().remove(); }, 2},
    ChangeCase{"removal with children", [](Model& model, Space& space) {
                 // Joins, then takes its vertices in one edit.
                 Surface surface({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, model);
                 // The surface's own making counts 2, this link 1 and the joint removal 1, which
                 // gives 4.
                 surface.setSpace(space);
                 space.remove();  // the space and its surface leave together
               }, 4}),
  [](const auto& info) {
    // GoogleTest allows only letters, digits and underscores here, so "pointer set" becomes
    // "pointer_set".
    std::string name = info.param.what;
    for (char& c : name) {
      if (c == ' ') {
        c = '_';
      }
    }
    return name;
  });

// Both slots read the name back while they run, which proves that the new value is in place before
// anyone is told, and that the object's own listeners come before the model's.
TEST(ModelChangeTest, storeHearsAfterTheObjectReadsBack) {
  Model model;
  Space space(model);
  std::vector<std::string> heard;
  const auto objectId = space.getImpl()->onChange.connect([&] { heard.push_back("object " + space.nameString()); });
  const auto storeId = model.onChange().connect([&] { heard.push_back("model " + space.nameString()); });

  space.setName("Lab");
  EXPECT_EQ(heard, (std::vector<std::string>{"object Lab", "model Lab"}));
  space.getImpl()->onChange.disconnect(objectId);
  model.onChange().disconnect(storeId);
}

// The slot runs inside setName and removes the very object being edited. The emission must survive
// that and still reach the model afterwards.
TEST(ModelChangeTest, aSlotMayRemoveTheObjectItHearsAbout) {
  Model model;
  Space space(model);
  int modelChanges = 0;
  space.getImpl()->onChange.connect([&] { space.remove(); });
  const auto storeId = model.onChange().connect([&] { ++modelChanges; });

  space.setName("Gone");
  // The removal inside the slot, then the edit itself.
  EXPECT_EQ(modelChanges, 2);
  EXPECT_TRUE(model.getConcreteModelObjects<Space>().empty());
  model.onChange().disconnect(storeId);
}

TEST(InitializeModelObjectsTest, leavesACompleteModelAlone) {
  Model model;
  const Space space(model);
  int changes = 0;
  const auto id = model.onChange().connect([&] { ++changes; });

  initializeModelObjects(model);
  EXPECT_EQ(changes, 0);
  // The space and the version object that a new model already has. Were the latter absent, the
  // call would have added it and changes would not be 0.
  EXPECT_EQ(model.numObjects(), 2u);
  model.onChange().disconnect(id);
}

TEST(InitializeModelObjectsTest, givesAModelBackItsVersionObject) {
  Model model;
  model.getUniqueModelObject<Version>().remove();
  // Asks through the optional form, since getUniqueModelObject creates the object when there is
  // none.
  ASSERT_FALSE(model.getOptionalUniqueModelObject<Version>());

  initializeModelObjects(model);
  const auto version = model.getOptionalUniqueModelObject<Version>();
  ASSERT_TRUE(version);
  // Compares with a fresh model instead of a fixed string, so the test holds when the version
  // changes.
  EXPECT_EQ(version->versionIdentifier(), Model().getUniqueModelObject<Version>().versionIdentifier());
}

TEST(InitializeModelObjectsTest, aNewModelGetsItsBuildingSiteAndSimulationControlOnce) {
  Model model;
  Building existing = model.getUniqueModelObject<Building>();
  existing.setName("Kept");
  // Called twice on purpose: the second call must add nothing, and neither may replace the
  // building that was there before, which the kept name shows.
  addNewModelObjects(model);
  addNewModelObjects(model);
  EXPECT_EQ(model.getConcreteModelObjects<Building>().size(), 1u);
  EXPECT_EQ(model.getUniqueModelObject<Building>().nameString(), "Kept");
  EXPECT_EQ(model.getConcreteModelObjects<Site>().size(), 1u);
  EXPECT_EQ(model.getConcreteModelObjects<SimulationControl>().size(), 1u);
}
