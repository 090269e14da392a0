/*
 * Checks how workspaces, objects and files report broken rules at rising strictness levels, and
 * how quantities are converted on their way into and out of a field. The first test puts its
 * faults into one loose workspace and then asks it for reports at four levels, so the faults must
 * be in place before the first check. The others turn on a removed object, a file against a
 * workspace, and unset fields. typesOf reduces a report to its error types, in report order, for
 * comparison with plain vectors.
 */
#include "StoreFixture.hpp"

#include <roriruveru/model/idd/VT_Space_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Surface_FieldEnums.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <sstream>

using namespace vantora;
using vantora::test::addNew;

namespace {

std::vector<ValidityErrorType> typesOf(const ValidityReport& report) {
  std::vector<ValidityErrorType> result;
  for (const auto& error : report.errors()) {
    result.push_back(error.type);
  }
  return result;
}

}  // namespace

TEST(ValidityTest, eachLevelAddsItsChecks) {
  // A loose store takes what a stricter check then reports.
  Workspace workspace(StrictnessLevel::None, IddFileType::Vantora);
  auto surface = addNew(workspace, IddObjectType::VT_Surface);
  ASSERT_TRUE(surface.setName("Wall"));
  ASSERT_TRUE(surface.setString(VT_SurfaceFields::ViewFactortoGround, "2"));
  ASSERT_TRUE(surface.setString(VT_SurfaceFields::SunExposure, "Sunny"));
  auto twin = addNew(workspace, IddObjectType::VT_Surface);
  ASSERT_TRUE(twin.setName(surface.nameString()));
  addNew(workspace, IddObjectType::VT_Building);
  addNew(workspace, IddObjectType::VT_Building);

  EXPECT_TRUE(workspace.isValid(StrictnessLevel::None));
  EXPECT_TRUE(workspace.isValid(StrictnessLevel::Minimal));
  // Whole vectors are compared, so an extra error fails the test, and so do the same two in the
  // other order.
  EXPECT_EQ(typesOf(workspace.validityReport(StrictnessLevel::Draft)),
            (std::vector<ValidityErrorType>{ValidityErrorType::DataType, ValidityErrorType::NumericBound}));

  const auto final = workspace.validityReport(StrictnessLevel::Final);
  const auto types = typesOf(final);
  // Counts are compared here because the report also holds the errors of lower levels, such as the
  // NumericBound looked for below.
  EXPECT_EQ(std::count(types.begin(), types.end(), ValidityErrorType(ValidityErrorType::NameConflict)), 2);
  EXPECT_EQ(std::count(types.begin(), types.end(), ValidityErrorType(ValidityErrorType::Duplicate)), 1);
  // Surface type and boundary are required in both surfaces.
  EXPECT_EQ(std::count(types.begin(), types.end(), ValidityErrorType(ValidityErrorType::NullAndRequired)), 4);

  std::ostringstream text;
  text << final;
  EXPECT_NE(text.str().find("Validity report at strictness Final"), std::string::npos);
  EXPECT_NE(text.str().find("NumericBound"), std::string::npos);
}

TEST(ValidityTest, objectsReportFieldCountsAndRemoval) {
  Workspace workspace;
  auto surface = addNew(workspace, IddObjectType::VT_Surface);
  EXPECT_TRUE(surface.isValid(StrictnessLevel::Draft));
  surface.remove();
  // The variable outlives the object it stood for, and asking it for a report must still work.
  EXPECT_EQ(typesOf(surface.validityReport(StrictnessLevel::Minimal)),
            std::vector<ValidityErrorType>{ValidityErrorType::NotInitialized});

  IdfFile file(IddFileType::Vantora);
  IdfObject space(IddObjectType::VT_Space);
  space.setString(VT_SpaceFields::ThermalZoneName, "Zone Nowhere");
  file.addObject(space);
  // A file names its targets; only a workspace can tell that one is missing.
  EXPECT_TRUE(file.isValid(StrictnessLevel::Draft));
  EXPECT_FALSE(file.addObject(IdfObject(IddObjectType(25))));
}

TEST(ValidityTest, quantitiesConvertBetweenFieldUnits) {
  Workspace workspace;
  auto space = addNew(workspace, IddObjectType::VT_Space);
  const auto feet = createUnit("ft");
  ASSERT_TRUE(feet);
  ASSERT_TRUE(space.setQuantity(VT_SpaceFields::XOrigin, Quantity(10.0, *feet)));
  // 10 ft times 0.3048 is 3.048 m, the field's own unit; the third argument of getQuantity below
  // brings back the 10 ft.
  EXPECT_NEAR(*space.getDouble(VT_SpaceFields::XOrigin), 3.048, 1e-12);
  const auto ip = space.getQuantity(VT_SpaceFields::XOrigin, false, true);
  ASSERT_TRUE(ip);
  EXPECT_NEAR(ip->value(), 10.0, 1e-9);
  EXPECT_EQ(space.getQuantity(VT_SpaceFields::XOrigin)->units(), *createUnit("m"));
  EXPECT_FALSE(space.setQuantity(VT_SpaceFields::XOrigin, Quantity(1.0, *createUnit("W"))));
  // YOrigin was not set, so it gives no quantity unless the second argument is true, which yields
  // 0.0.
  EXPECT_FALSE(space.getQuantity(VT_SpaceFields::YOrigin));
  EXPECT_EQ(space.getQuantity(VT_SpaceFields::YOrigin, true)->value(), 0.0);
}
