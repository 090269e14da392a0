#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/BuildingSurface_Detailed_FieldEnums.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace vantora;
using namespace vantora::energyplus;

namespace {

// Types of a schema of their own: numbers the built-in schema does not use,
// so that every pair shares one type number and only the schema tells them apart.
const IddFile& schema() {
  static const IddFile file = *IddFile::loadText(R"(
\group Tests
Test:Source,
  \id 990001
  \extensible:3
  A1, \field Name
  N1, \field Alpha
  A2, \field Beta
  A3, \field Gamma
      \type choice
      \key One
      \key Two
  N2, \field X
      \begin-extensible
  N3, \field Y
  N4; \field Z
Test:Reordered,
  \id 990002
  \extensible:3
  A1, \field Name
  A2, \field Gamma
      \type choice
      \key One
      \key Two
  A3, \field Beta
  N1, \field Alpha
  N2, \field X
      \begin-extensible
  N3, \field Y
  N4; \field Z
Test:Fewer,
  \id 990003
  A1, \field Name
  A2; \field Beta
Test:More,
  \id 990004
  \extensible:2
  A1, \field Name
  N1, \field Alpha
  A2, \field Beta
  A3, \field Gamma
      \type choice
      \key One
      \key Two
  A4, \field Delta
  N2, \field U
      \begin-extensible
  N3; \field V
Test:Renamed,
  \id 990005
  A1, \field Name
  N1, \field Alpha Renamed
  A2; \field Gamma
      \type choice
      \key One
      \key Zwei
Test:Strict,
  \id 990006
  \extensible:3
  A1, \field Name
  N1, \field Alpha
      \maximum 1
  N2, \field X
      \begin-extensible
  N3, \field Y
  N4; \field Z
      \maximum 5
Test:Capped,
  \id 990007
  \extensible:3
  \max-fields 5
  A1, \field Name
  N1, \field Alpha
  N2, \field X
      \begin-extensible
  N3, \field Y
  N4; \field Z
Test:Floored,
  \id 990008
  \extensible:3
  \min-fields 11
  A1, \field Name
  N1, \field Alpha
  N2, \field X
      \begin-extensible
  N3, \field Y
  N4; \field Z
Test:KeyedSource,
  \id 990009
  \extensible:2
  A1, \field Name
  A2, \field Kind
      \type choice
      \key One
      \key Two
      \begin-extensible
  N1; \field Size
Test:KeyedTarget,
  \id 990010
  \extensible:2
  A1, \field Name
  A2, \field Kind
      \type choice
      \key One
      \key Zwei
      \begin-extensible
  N1; \field Size
      \maximum 5
Test:SizedTarget,
  \id 990011
  \extensible:2
  A1, \field Name
  A2, \field Kind
      \begin-extensible
  N1; \field Size
      \type integer
)");
  return file;
}

IdfObject object(const std::string& type) {
  return IdfObject(*schema().getObject(type));
}

IdfObject source() {
  IdfObject result = object("Test:Source");
  result.setName("Wall 1");
  EXPECT_TRUE(result.setString(1, "2.5"));
  EXPECT_TRUE(result.setString(2, "brick"));
  EXPECT_TRUE(result.setString(3, "two"));
  EXPECT_TRUE(result.setExtensibleGroups({{"1", "2", "3"}, {"4", "5", "6"}}));
  return result;
}

// Field texts by index, groups included.
std::vector<std::string> texts(const IdfObject& object) {
  std::vector<std::string> result;
  for (unsigned i = 0; i < object.numFields(); ++i) {
    result.push_back(object.getString(i).value_or("?"));
  }
  return result;
}

// Rows are kept by address while they are used, like the translation table's.
const TranslationRow plain{IddObjectType::UserCustom, IddObjectType::UserCustom, {}};
const TranslationRow renamed{IddObjectType::UserCustom, IddObjectType::UserCustom, {{"Alpha Renamed", "Alpha"}},
                             {{"Zwei", "Two"}}};

struct Case
{
  const char* target;
  const TranslationRow& row;
  std::vector<std::string> fields;
  std::size_t refused = 0;
};

TEST(FieldCopyTest, copiesEachPairOfTypesByItsOwnFieldNames) {
  // One row for several pairs, as a row reading back more than one engine type.
  const std::vector<Case> cases = {
    {"Test:Source", plain, {"Wall 1", "2.5", "brick", "Two", "1", "2", "3", "4", "5", "6"}},
    {"Test:Reordered", plain, {"Wall 1", "Two", "brick", "2.5", "1", "2", "3", "4", "5", "6"}},
    {"Test:Fewer", plain, {"Wall 1", "brick"}},
    // Groups of another size are the caller's.
    {"Test:More", plain, {"Wall 1", "2.5", "brick", "Two", ""}},
    {"Test:Renamed", renamed, {"Wall 1", "2.5", "Zwei"}},
    // A value above the maximum is left out; one refused group leaves out all.
    {"Test:Strict", plain, {"Wall 1", ""}, 2},
    // More groups than the type takes, or fewer than it needs, leave out all.
    {"Test:Capped", plain, {"Wall 1", "2.5"}, 1},
    {"Test:Floored", plain, {"Wall 1", "2.5", "", "", "", "", "", "", "", "", ""}, 1},
  };
  // Twice over: the second round must not answer from the first's plans of other pairs.
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      IdfObject target = object(c.target);
      const auto refused = copyFieldsByName(source(), target, c.row, false);
      EXPECT_EQ(texts(target), c.fields) << c.target << ", round " << round;
      EXPECT_EQ(refused.size(), c.refused) << c.target << ", round " << round;
      // A new object built in one go holds and refuses the same.
      std::vector<std::string> refusedByCopy;
      const IdfObject copied = copiedByName(source(), *schema().getObject(c.target), c.row, false, refusedByCopy);
      EXPECT_EQ(texts(copied), c.fields) << c.target << ", round " << round;
      EXPECT_EQ(refusedByCopy, refused) << c.target << ", round " << round;
    }
  }
}

// Group values go through the row's key pairs and the target's reading of
// each field, as the field copy sets them: a key is renamed, a number loses
// its plus sign, and one value the target refuses leaves out every group.
// The source's choice field stores its own spelling of a key.
TEST(FieldCopyTest, copiesGroupValuesAsTheTargetReadsThem) {
  struct GroupCase
  {
    const char* target;
    std::vector<std::vector<std::string>> groups;
    std::vector<std::string> fields;
    std::size_t refused = 0;
  };
  const std::vector<GroupCase> cases = {
    {"Test:KeyedTarget", {{"two", "+1"}, {"One", "2.50"}}, {"Keyed", "Zwei", "1", "One", "2.50"}},
    {"Test:KeyedTarget", {{"One", "1"}, {"Two", "6"}}, {"Keyed"}, 1},
    {"Test:KeyedTarget", {{"One", ""}, {"", "3"}}, {"Keyed", "One", "", "", "3"}},
    // The source's keys are renamed where the target's field is no choice too; an integer field refuses a fraction.
    {"Test:SizedTarget", {{"Two", "4"}}, {"Keyed", "Zwei", "4"}},
    {"Test:SizedTarget", {{"Two", "4.5"}}, {"Keyed"}, 1},
  };
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      IdfObject keyed = object("Test:KeyedSource");
      keyed.setName("Keyed");
      ASSERT_TRUE(keyed.setExtensibleGroups(c.groups));
      IdfObject target = object(c.target);
      const auto refused = copyFieldsByName(keyed, target, renamed, false);
      EXPECT_EQ(texts(target), c.fields) << c.target << ", round " << round;
      EXPECT_EQ(refused.size(), c.refused) << c.target << ", round " << round;
      std::vector<std::string> refusedByCopy;
      const IdfObject copied = copiedByName(keyed, *schema().getObject(c.target), renamed, false, refusedByCopy);
      EXPECT_EQ(texts(copied), c.fields) << c.target << ", round " << round;
      EXPECT_EQ(refusedByCopy, refused) << c.target << ", round " << round;
    }
  }
}

TEST(FieldCopyTest, setsGivenValuesInPlaceOfTheSources) {
  struct GivenCase
  {
    const char* target;
    GivenField given;
    std::vector<std::string> fields;
    std::size_t refused = 0;
  };
  const std::vector<GivenCase> cases = {
    {"Test:Source", {2, "stone"}, {"Wall 1", "2.5", "stone", "Two", "1", "2", "3", "4", "5", "6"}},
    // Copied field by field, as a refused group sends it; the source's own value is not heard of.
    {"Test:Strict", {1, "0.5"}, {"Wall 1", "0.5"}, 1},
    // A given value the type refuses leaves the source's.
    {"Test:Source", {1, "wide"}, {"Wall 1", "2.5", "brick", "Two", "1", "2", "3", "4", "5", "6"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> refused;
    const IdfObject copied = copiedByName(source(), *schema().getObject(c.target), plain, false, refused, {c.given});
    EXPECT_EQ(texts(copied), c.fields) << c.target << ", " << c.given.second;
    EXPECT_EQ(refused.size(), c.refused) << c.target << ", " << c.given.second;
  }
}

TEST(FieldCopyTest, leavesTheGroupsToTheCallerWhenAsked) {
  IdfObject target = object("Test:Reordered");
  EXPECT_TRUE(copyFieldsByName(source(), target, plain, false, {}, false).empty());
  EXPECT_EQ(target.numExtensibleGroups(), 0u);
  EXPECT_EQ(target.getString(3), "2.5");
}

// Read back from an engine input: pointers give their targets' names, and a
// surface with too few vertices for the model is copied as the field copy
// would copy it.
TEST(FieldCopyTest, copiesAnInputObjectAsTheFieldCopyWould) {
  Workspace workspace(StrictnessLevel::None, IddFileType::EnergyPlus);
  IdfObject zone(IddObjectType::Zone);
  zone.setName("Zone 1");
  IdfObject construction(IddObjectType::Construction);
  construction.setName("Brick");
  std::vector<IdfObject> objects = {zone, construction};
  for (const int vertices : {4, 2, 0}) {
    IdfObject surface(IddObjectType::BuildingSurface_Detailed);
    surface.setName("Wall of " + std::to_string(vertices));
    surface.setString(BuildingSurface_DetailedFields::SurfaceType, "Wall");
    surface.setString(BuildingSurface_DetailedFields::ConstructionName, "Brick");
    surface.setString(BuildingSurface_DetailedFields::ZoneName, "Zone 1");
    surface.setString(BuildingSurface_DetailedFields::OutsideBoundaryCondition, "Outdoors");
    for (int v = 0; v < vertices; ++v) {
      surface.pushExtensibleGroup({std::to_string(v), "0.5", "3"});
    }
    objects.push_back(surface);
  }
  ASSERT_EQ(workspace.addObjects(objects).size(), objects.size());
  const TranslationRow& row = *rowForEngineType(IddObjectType::BuildingSurface_Detailed);
  const IddObject modelType = *IddFactory::instance().getObject(row.modelType);
  const auto constructionField = modelType.getFieldIndex("Construction Name");
  ASSERT_TRUE(constructionField);
  for (const auto& surface : workspace.getObjectsByType(IddObjectType::BuildingSurface_Detailed)) {
    IdfObject byField(modelType);
    const auto refused = copyFieldsByName(surface, byField, row, false);
    std::vector<std::string> refusedByCopy;
    const IdfObject copied = copiedByName(surface, modelType, row, false, refusedByCopy);
    EXPECT_EQ(copied.getString(*constructionField), "Brick") << surface.nameString();
    // Every field but the handle, which is each object's own.
    std::vector<std::string> expected = texts(byField);
    std::vector<std::string> actual = texts(copied);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(actual.size(), expected.size()) << surface.nameString();
    EXPECT_NE(actual.front(), expected.front());
    expected.erase(expected.begin());
    actual.erase(actual.begin());
    EXPECT_EQ(actual, expected) << surface.nameString();
    EXPECT_EQ(refusedByCopy, refused) << surface.nameString();
  }
}

// A value left at its default is told apart from one set away from it however
// it is spelt: what is left out or kept back for holding only defaults rests on it.
TEST(FieldCopyTest, tellsAFieldsDefaultHoweverItIsSpelt) {
  const IddObject control = *IddFactory::instance().getObject(IddObjectType::SimulationControl);
  const IddField sizing = *control.getField(*control.getFieldIndex("Do Zone Sizing Calculation"));  // No
  const IddObject timestep = *IddFactory::instance().getObject(IddObjectType::Timestep);
  const IddField perHour = *timestep.getField(*timestep.getFieldIndex("Number of Timesteps per Hour"));  // 6
  const IddObject zone = *IddFactory::instance().getObject(IddObjectType::Zone);
  const IddField name = *zone.getField(*zone.getFieldIndex("Name"));  // none
  struct Case
  {
    const IddField& field;
    const char* value;
    bool isDefault;
  };
  const std::vector<Case> cases = {
    {sizing, "No", true},   {sizing, "no", true},     {sizing, "Yes", false},
    {perHour, "6", true},   {perHour, "6.0", true},   {perHour, "4", false},
    {perHour, "six", false}, {name, "", false},       {name, "Zone 1", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isFieldDefault(c.field, c.value), c.isDefault) << c.field.name() << " '" << c.value << "'";
  }
  EXPECT_TRUE(sameFieldValue("1e3", "1000"));
  EXPECT_FALSE(sameFieldValue("1000", "100"));
}

}  // namespace
