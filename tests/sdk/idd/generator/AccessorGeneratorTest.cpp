/*
 * Feeds small schema texts through the parser and the accessor generator and searches the C++ text
 * that comes out; the generated text is compared as a string and not compiled here. Most tests go
 * through holder(), which puts the fields under test into a VT:Holder type, and then header() or
 * source(), which pick one generated file. Parameterized suites cover the declarations per kind of
 * field and the schemas that must be refused. Later groups do the same for the tables of schedule
 * uses, output variables and actuators. One test instead checks the enumerations compiled from the
 * real schema.
 */
#include <roriruveru/idd/generator/AccessorGenerator.hpp>
#include <roriruveru/model/idd/BuildingField.hpp>
#include <roriruveru/model/idd/DefaultScheduleSetField.hpp>
#include <roriruveru/model/idd/IddParser.hpp>
#include <roriruveru/model/idd/ShadingSurfaceVertexField.hpp>
#include <roriruveru/model/idd/WindowMaterialBlindField.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <string>

using namespace vantora;

namespace {

// A small schema: a holder with one field of every kind, and two targets.
const char* baseSchema = R"(
VT:Target,
       \id 2001
       \cpp-class Target
  A1,   \field Handle
       \type handle
  A2;   \field Name
       \type alpha
       \reference TargetNames
       \reference AnyNames

VT:Other,
       \id 2002
       \cpp-class Other
  A1,   \field Handle
       \type handle
  A2;   \field Name
       \type alpha
       \reference AnyNames
)";

// Handle has index 0 and Name index 1, so the first field passed in has index 2; the indices
// expected in generated code count from there. Name ends in a comma, so at least one field must
// follow, and the last one must end in a semicolon to close the object. TargetNames is carried by
// VT:Target alone, AnyNames by both VT:Target and VT:Other.
std::string holder(const std::string& fields) {
  return std::string(baseSchema) + R"(
VT:Holder,
       \id 2000
       \cpp-class Holder
  A1,   \field Handle
       \type handle
  A2,   \field Name
       \type alpha
)" + fields;
}

// Parsing and generating both happen here, so an exception from either step reaches the caller.
std::vector<generator::GeneratedFile> generate(const std::string& schema) {
  return generator::accessorFiles(detail::parseIddText(schema, "test.idd"));
}

std::string generatedFile(const std::string& schema, const std::string& path) {
  for (const auto& file : generate(schema)) {
    if (file.relativePath == path) {
      return file.content;
    }
  }
  // Unlike the fatal GoogleTest macros, ADD_FAILURE works in a function that returns a value. The
  // empty text returned after it makes searches for expected code fail as well.
  ADD_FAILURE() << "no file " << path;
  return {};
}

std::string header(const std::string& fields) {
  return generatedFile(holder(fields), "roriruveru/model/generated/HolderAccessors.hpp");
}

std::string source(const std::string& fields) {
  return generatedFile(holder(fields), "roriruveru/model/generated/HolderAccessors.cpp");
}

// One field description with the declarations it must and must not lead to. An empty list checks
// nothing on its side.
struct DeclarationCase
{
  const char* what;
  const char* field;  // the last field of VT:Holder
  // Full declarations without indentation and semicolon, which the test adds.
  std::vector<std::string> declared;
  // Bare fragments, so a stem such as "resetThickness" rules out any signature of that name.
  std::vector<std::string> absent;
};

class AccessorDeclarations : public ::testing::TestWithParam<DeclarationCase>
{
};

}  // namespace

TEST_P(AccessorDeclarations, followTheField) {
  const auto& c = GetParam();
  const std::string text = header(c.field);
  for (const auto& declaration : c.declared) {
    // The two leading spaces and the semicolon tie the match to a whole declaration. "double
    // volume() const" could otherwise be found in other text, such as a longer return type that
    // ends the same way.
    EXPECT_NE(text.find("  " + declaration + ";"), std::string::npos) << c.what << ": missing " << declaration;
  }
  for (const auto& declaration : c.absent) {
    EXPECT_EQ(text.find(declaration), std::string::npos) << c.what << ": unexpected " << declaration;
  }
}

// Accessor names join the words of the field name and keep their case apart from the first letter:
// "Number of People" gives numberofPeople. A getter returns a plain value when the field is
// required or has a usable default, and an optional otherwise; "autocalculate" as default still
// gives an optional, since it is no number. Pointers drop the trailing "Name", so "Target Name"
// gives target(). The design level case shows that the method can change only through the level
// setters, as setMethod and resetMethod must be absent.
INSTANTIATE_TEST_SUITE_P(
  Fields, AccessorDeclarations,
  ::testing::Values(
    DeclarationCase{"a number with a default is a value",
                    "  N1;   \\field Fraction Radiant\n       \\type real\n       \\minimum 0\n       \\default 0.3\n",
                    {"double fractionRadiant() const", "bool setFractionRadiant(double value)",
                     "void resetFractionRadiant()", "bool isFractionRadiantDefaulted() const"},
                    {"optional<double> fractionRadiant"}},
    DeclarationCase{"a number without default or requirement is optional",
                    "  N1;   \\field Number of People\n       \\type real\n",
                    {"std::optional<double> numberofPeople() const", "bool setNumberofPeople(double value)"},
                    {}},
    DeclarationCase{"a required number has no reset",
                    "  N1;   \\field Thickness\n       \\type real\n       \\required-field\n",
                    {"double thickness() const", "bool setThickness(double value)"},
                    {"resetThickness", "isThicknessDefaulted"}},
    DeclarationCase{
      "an autocalculated number is empty while automatic",
      "  N1;   \\field Volume\n       \\type real\n       \\autocalculatable\n       \\default autocalculate\n",
      {"std::optional<double> volume() const", "void autocalculateVolume()", "bool isVolumeAutocalculated() const"},
      {"autosizeVolume"}},
    DeclarationCase{"an autosized integer",
                    "  N1;   \\field Count\n       \\type integer\n       \\autosizable\n",
                    {"std::optional<int> count() const", "bool setCount(int value)", "void autosizeCount()",
                     "bool isCountAutosized() const"},
                    {}},
    DeclarationCase{"a choice lists its keys",
                    "  A3;   \\field Roughness\n       \\type choice\n       \\key Rough\n       \\key Smooth\n"
                    "       \\required-field\n",
                    {"std::string roughness() const", "bool setRoughness(const std::string& value)",
                     "static std::vector<std::string> roughnessValues()"},
                    {"resetRoughness"}},
    DeclarationCase{
      "a key list may have another name",
      "  A3;   \\field Gas Type\n       \\type choice\n       \\key Air\n       \\values-function validGasTypes\n",
      {"std::optional<std::string> gasType() const", "static std::vector<std::string> validGasTypes()"},
      {"gasTypeValues"}},
    DeclarationCase{"a Yes/No choice is a flag",
                    "  A3;   \\field Solar Diffusing\n       \\type choice\n       \\key No\n       \\key Yes\n"
                    "       \\default No\n",
                    {"bool solarDiffusing() const", "bool setSolarDiffusing(bool value)",
                     "void setSolarDiffusingNoFail(bool value)", "void resetSolarDiffusing()"},
                    {"solarDiffusingValues"}},
    DeclarationCase{"a pointer takes the class of the objects of its list",
                    "  A3;   \\field Target Name\n       \\type object-list\n       \\object-list TargetNames\n",
                    {"std::optional<Target> target() const", "bool setTarget(const Target& target)",
                     "void resetTarget()", "bool isTargetDefaulted() const"},
                    {}},
    DeclarationCase{"a pointer's class and stem may be given",
                    "  A3;   \\field Any Object\n       \\type object-list\n       \\object-list AnyNames\n"
                    "       \\accessor-class Base\n       \\accessor-name anything\n",
                    {"std::optional<Base> anything() const", "bool setAnything(const Base& target)"},
                    {}},
    DeclarationCase{"hand-written accessors are left out",
                    "  A3;   \\field Target Name\n       \\type object-list\n       \\object-list TargetNames\n"
                    "       \\hand-written get set\n",
                    {"void resetTarget()"},
                    {" target() const", " setTarget("}},
    DeclarationCase{
      "nodes have no plain accessors", "  A3;   \\field Inlet Node Name\n       \\type node\n", {}, {"inletNode"}},
    DeclarationCase{"a design level sets its method; the method has no setter",
                    "  A3,   \\field Method\n       \\type choice\n       \\key PerArea\n       \\key PerPerson\n"
                    "       \\default PerArea\n       \\design-level-method\n"
                    "  N1,   \\field Per Area\n       \\type real\n       \\design-level PerArea\n"
                    "  N2;   \\field Per Person\n       \\type real\n       \\design-level PerPerson\n",
                    {"std::string method() const", "bool setPerArea(double value)", "bool setPerPerson(double value)",
                     "static std::vector<std::string> methodValues()"},
                    {"setMethod", "resetMethod", "resetPerArea"}}));

// The pointer's class is declared ahead and not included, which is enough for a header that merely
// names it in signatures.
TEST(AccessorGenerator, theHeaderDeclaresThePointerClassesAndOneMacro) {
  const std::string text =
    header("  A3;   \\field Target Name\n       \\type object-list\n       \\object-list TargetNames\n");
  EXPECT_NE(text.find("namespace vantora::model {\nclass Target;\n}"), std::string::npos) << text;
  // The backslash before the line break belongs to the expected text: it continues the macro onto
  // the line with public:.
  EXPECT_NE(text.find("#define VANTORA_GENERATED_ACCESSORS_Holder \\\n public:"), std::string::npos) << text;
}

// Method is field 2, Per Area 3 and Per Person 4. The call therefore reads: store the value in
// field 3, set field 2 to "PerArea", and empty the other levels, here {4}. For Per Person the
// roles of 3 and 4 swap. A level missing from the braces would keep its old value beside the new
// one.
TEST(AccessorGenerator, designLevelSettersNameTheirMethodAndEmptyTheOthers) {
  const std::string text = source(
    "  A3,   \\field Method\n       \\type choice\n       \\key PerArea\n       \\key PerPerson\n"
    "       \\design-level-method\n"
    "  N1,   \\field Per Area\n       \\type real\n       \\design-level PerArea\n"
    "  N2;   \\field Per Person\n       \\type real\n       \\design-level PerPerson\n");
  EXPECT_NE(
    text.find("bool Holder::setPerArea(double value) {\n  return storeDesignLevel(3, value, 2, \"PerArea\", {4});"),
    std::string::npos)
    << text;
  EXPECT_NE(text.find("return storeDesignLevel(4, value, 2, \"PerPerson\", {3});"), std::string::npos);
}

// Width comes first and so has index 2, Target Name index 3. Moving a field in the schema changes
// these numbers in the generated code.
TEST(AccessorGenerator, definitionsCallTheGenericFieldApiAtTheFieldsIndex) {
  const std::string text = source(
    "  N1,   \\field Width\n       \\type real\n       \\default 0.5\n"
    "  A3;   \\field Target Name\n       \\type object-list\n       \\object-list TargetNames\n");
  EXPECT_NE(text.find("#include <roriruveru/model/Holder.hpp>"), std::string::npos);
  // The source needs the full class of the pointer target, which the header only declares.
  EXPECT_NE(text.find("#include <roriruveru/model/Target.hpp>"), std::string::npos);
  // The schema's default is written into the getter as a literal, so the function has a value to
  // return when the field yields none.
  EXPECT_NE(text.find("double Holder::width() const {\n  return getDouble(2, true).value_or(0.5);"), std::string::npos);
  EXPECT_NE(text.find("bool Holder::setTarget(const Target& target) {\n  return setPointerTo(3, target);"),
            std::string::npos);
}

// Fields for VT:Holder that must stop the generator, with a part of the message expected.
struct SchemaErrorCase
{
  const char* what;
  const char* fields;
  const char* message;
};

// Instantiated twice in this file, under the prefixes Schemas and ScheduleUses.
class AccessorSchemaErrors : public ::testing::TestWithParam<SchemaErrorCase>
{
};

namespace {

// `run` throws a std::runtime_error that says `message`.
void expectGeneratorError(const std::function<void()>& run, const std::string& what, const std::string& message) {
  try {
    run();
    // Reached only if run() returned normally, which means the bad schema was accepted.
    ADD_FAILURE() << what << ": no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << what << ": " << e.what();
  }
}

}  // namespace

TEST_P(AccessorSchemaErrors, stopTheGenerator) {
  const auto& c = GetParam();
  // The schema is put together inside the lambda, so whatever parsing or generating throws lands
  // in the handler of expectGeneratorError.
  expectGeneratorError([&] { generate(holder(c.fields)); }, c.what, c.message);
}

// The first case uses AnyNames, which two classes carry; the declaration cases above resolve the
// same list by giving \accessor-class. "Default" is refused because its first letter is lowered
// and gives the C++ keyword default. In the last case the method lists PerArea while the level
// asks for PerPerson.
INSTANTIATE_TEST_SUITE_P(
  Schemas, AccessorSchemaErrors,
  ::testing::Values(
    SchemaErrorCase{"objects of two classes behind a pointer",
                    "  A3;   \\field Any Name\n       \\type object-list\n       \\object-list AnyNames\n",
                    "several classes"},
    SchemaErrorCase{"a list no object carries",
                    "  A3;   \\field Lost Name\n       \\type object-list\n       \\object-list LostNames\n",
                    "which no object carries"},
    SchemaErrorCase{"two fields making one accessor",
                    "  N1,   \\field Width\n       \\type real\n"
                    "  N2;   \\field Depth\n       \\type real\n       \\accessor-name width\n",
                    "a second time"},
    SchemaErrorCase{"an accessor named by a keyword", "  N1;   \\field Default\n       \\type real\n", "a keyword"},
    SchemaErrorCase{"a design level without a method",
                    "  N1;   \\field Per Area\n       \\type real\n       \\design-level PerArea\n",
                    "without \\design-level-method"},
    SchemaErrorCase{"a design level its method does not list",
                    "  A3,   \\field Method\n       \\type choice\n       \\key PerArea\n       \\design-level-method\n"
                    "  N1;   \\field Per Person\n       \\type real\n       \\design-level PerPerson\n",
                    "which is no key"}));

// These mistakes show in the annotation alone, so the parser refuses them before any generating:
// "sometimes" is no accessor kind that can be left out, and 2wide starts with a digit and can't be
// a C++ name.
TEST(AccessorGenerator, annotationsMustBeWellFormed) {
  EXPECT_THROW(detail::parseIddText(
                 holder("  N1;   \\field Width\n       \\type real\n       \\hand-written sometimes\n"), "test.idd"),
               detail::IddParseError);
  EXPECT_THROW(detail::parseIddText(holder("  N1;   \\field Width\n       \\type real\n       \\accessor-name 2wide\n"),
                                    "test.idd"),
               detail::IddParseError);
}

// A type can give one alias for its fixed fields and another for the fields of its extensible
// group. Each alias becomes a header of its own, the fixed one first.
TEST(AccessorGenerator, enumerationAliasesNameTheTypesEnumerations) {
  const auto objects = detail::parseIddText(R"(
VT:Wall,
       \id 2003
       \field-enum-alias WallField
       \extensible-enum-alias WallVertexField
       \extensible:1
  A1,   \field Handle
       \type handle
  N1;   \field Vertex
       \type real
       \begin-extensible
)",
                                            "test.idd");
  const auto files = generator::enumAliasFiles(objects);
  // Asserted first because the checks below index both files.
  ASSERT_EQ(files.size(), 2u);
  // The file takes its name from the alias, while the enumeration it stands for is named after the
  // type, with the colon of VT:Wall turned into an underscore.
  EXPECT_EQ(files[0].relativePath, "roriruveru/model/idd/WallField.hpp");
  EXPECT_NE(files[0].content.find("using WallField = VT_WallFields;"), std::string::npos);
  EXPECT_NE(files[0].content.find("#include <roriruveru/model/idd/VT_Wall_FieldEnums.hpp>"), std::string::npos);
  EXPECT_NE(files[1].content.find("using WallVertexField = VT_WallExtensibleFields;"), std::string::npos);
}

// Works on the headers included at the top and not on a schema text. The static_asserts stop the
// build if an alias ever becomes a type of its own, which would break code that mixes the two
// names.
TEST(AccessorGenerator, theSchemasOtherEnumerationNamesAreTheSameEnumerations) {
  static_assert(std::is_same_v<BuildingField, VT_BuildingFields>);
  static_assert(std::is_same_v<ShadingSurfaceVertexField, VT_ShadingSurfaceExtensibleFields>);
  // These numbers pin field positions of the real schema, so a field inserted before one of them
  // makes the test fail.
  EXPECT_EQ(BuildingField::StandardsNumberofStories, 8);
  EXPECT_EQ(BuildingField::NominalFloortoCeilingHeight, 14);
  EXPECT_EQ(DefaultScheduleSetField::NumberofPeopleScheduleName, 3);
  EXPECT_EQ(WindowMaterialBlindField::MaximumSlatAngle, 29);
  // Positions in the group count from zero, so 2 is the third field, after the X and Y
  // coordinates.
  EXPECT_EQ(ShadingSurfaceVertexField(2).valueDescription(), "Vertex Z-coordinate");
}

// ------------------------------------------------------------ schedule uses

namespace {

// Ends in a line break and already closes the object, so a caller can append further annotation
// lines, which then belong to this field.
const char* scheduleField = "  A3;   \\field Schedule Name\n       \\type object-list\n       \\object-list TargetNames\n";

// Runs the generator of the schedule table, which is separate from the one behind generate(); the
// two refuse different mistakes.
std::string scheduleTable(const std::string& schema) {
  return generator::scheduleTypeFile(detail::parseIddText(schema, "test.idd")).content;
}

}  // namespace

// \schedule-type changes the setter, which then passes the class and the use, "Holder" and
// "Lighting", along with index 2. \schedule-role changes the getter, which falls back to an
// inherited schedule.
TEST(AccessorGenerator, aScheduleFieldsSetterAsksTheRegistryAndItsGetterMayInherit) {
  const std::string text = source(std::string(scheduleField)
                                  + "       \\schedule-type Lighting: Dimensionless 0 1 Continuous\n"
                                    "       \\schedule-role LightingSchedule\n");
  EXPECT_NE(text.find("bool Holder::setSchedule(const Target& target) {\n  return setScheduleTo(2, target, \"Holder\", "
                      "\"Lighting\");"),
            std::string::npos)
    << text;
  // The order matters: the object's own schedule wins, and the inherited one is asked for only
  // when the field points at nothing.
  EXPECT_NE(text.find("if (auto own = getModelObjectTarget<Target>(2)) {\n    return own;\n  }\n  return "
                      "inheritedSchedule(DefaultScheduleRole::LightingSchedule);"),
            std::string::npos)
    << text;
  // This header supplies the role's enumeration, and a class without roles must not mention it, as
  // the last check shows.
  EXPECT_NE(text.find("#include <roriruveru/core/data/DefaultScheduleRole.hpp>"), std::string::npos);
  // Without a role the getter answers the field alone.
  const std::string plain =
    source(std::string(scheduleField) + "       \\schedule-type Lighting: Dimensionless 0 1 Continuous\n");
  EXPECT_NE(plain.find("return getModelObjectTarget<Target>(2);"), std::string::npos);
  EXPECT_EQ(plain.find("DefaultScheduleRole"), std::string::npos);
}

// A row holds the class, the use, the accessor stem, the type's id, the field index, the unit
// type, the lower and upper limit, and whether values are continuous. "as Holder Lighting" borrows
// the last four, so both rows end in "Dimensionless", 0, 1, true, while the second keeps its own
// stem and index 3.
TEST(AccessorGenerator, theScheduleTableHasARowPerUseWithLimitsAndBorrowedValues) {
  const std::string text = scheduleTable(holder(
    "  A3,   \\field Schedule Name\n       \\type object-list\n       \\object-list TargetNames\n"
    "       \\schedule-type Lighting: Dimensionless 0 1 Continuous\n"
    "  A4;   \\field Other Schedule Name\n       \\type object-list\n       \\object-list TargetNames\n"
    "       \\schedule-type Other Light: as Holder Lighting\n"));
  EXPECT_NE(text.find("{\"Holder\", \"Lighting\", \"schedule\", 2000, 2, \"Dimensionless\", 0, 1, true},"),
            std::string::npos)
    << text;
  EXPECT_NE(text.find("{\"Holder\", \"Other Light\", \"otherSchedule\", 2000, 3, \"Dimensionless\", 0, 1, true},"),
            std::string::npos)
    << text;
  // An object without a typed class is registered under its type's name.
  const std::string untyped = scheduleTable(std::string(baseSchema) + R"(
VT:Exterior:Lamp,
       \id 2005
  A1,   \field Handle
       \type handle
  A2;   \field Schedule Name
       \type object-list
       \object-list TargetNames
       \schedule-type Lamp: Availability - 1 Discrete
)");
  // VT:Exterior:Lamp loses its prefix and colon to become ExteriorLamp. The dash for the lower
  // limit turns into std::nullopt, meaning no limit, and Discrete into false. The field index is 1
  // because this type has no Name field.
  EXPECT_NE(untyped.find("{\"ExteriorLamp\", \"Lamp\", \"schedule\", 2005, 1, \"Availability\", std::nullopt, 1, false}"),
            std::string::npos)
    << untyped;
  // A schema without uses still makes the table.
  EXPECT_NE(scheduleTable(baseSchema).find("return {};"), std::string::npos);
}

// A second prefix is needed because GoogleTest requires the instantiations of one suite to have
// different names. These errors arise while accessors are generated, through generate(), and not
// from the schedule table.
INSTANTIATE_TEST_SUITE_P(
  ScheduleUses, AccessorSchemaErrors,
  ::testing::Values(
    SchemaErrorCase{"a schedule use on a number",
                    "  N1;   \\field Level\n       \\type real\n       \\schedule-type Level: Dimensionless 0 1 Continuous\n",
                    "points at nothing"},
    SchemaErrorCase{"a role without a use",
                    "  A3;   \\field Schedule Name\n       \\type object-list\n       \\object-list TargetNames\n"
                    "       \\schedule-role LightingSchedule\n",
                    "no \\schedule-type"}));

// Two annotations are needed per case because some mistakes, such as a repeated use, show only
// between two fields.
struct ScheduleTableErrorCase
{
  const char* what;
  const char* annotations;  // of the two schedule fields, joined by '|'
  const char* message;
};

class ScheduleTableErrors : public ::testing::TestWithParam<ScheduleTableErrorCase>
{};

TEST_P(ScheduleTableErrors, stopTheGenerator) {
  const auto& c = GetParam();
  const std::string annotations = c.annotations;
  // The bar must be present. Without it find() gives npos, and since npos + 1 wraps round to 0,
  // both fields would receive the whole text.
  const auto bar = annotations.find('|');
  // The appended VT:ScheduleTypeLimits supplies the known unit types through the keys of its Unit
  // Type field. Without that type the name isn't checked against a list: the table test above
  // accepts "Availability" with no such type in its schema.
  const std::string schema =
    holder("  A3,   \\field Schedule Name\n       \\type object-list\n       \\object-list TargetNames\n       "
           + annotations.substr(0, bar) + "\n  A4;   \\field Other Schedule Name\n       \\type object-list\n"
           + "       \\object-list TargetNames\n       " + annotations.substr(bar + 1) + "\n")
    + R"(
VT:ScheduleTypeLimits,
       \id 2010
  A1,   \field Handle
       \type handle
  A2;   \field Unit Type
       \type choice
       \key Dimensionless
       \key Temperature
)";
  expectGeneratorError([&] { scheduleTable(schema); }, c.what, c.message);
}

// Most cases spoil one annotation and keep the other good, so the message can only come from the
// bad one. "Lighting" and "lighting" count as the same use, which shows that names are compared
// without regard to case. An "as" must lead to a use that states its own values; Holder has no use
// named Heating.
INSTANTIATE_TEST_SUITE_P(
  Schemas, ScheduleTableErrors,
  ::testing::Values(
    ScheduleTableErrorCase{"a use named twice",
                           "\\schedule-type Lighting: Dimensionless 0 1 Continuous|"
                           "\\schedule-type lighting: Temperature - - Continuous",
                           "twice"},
    ScheduleTableErrorCase{"an unknown unit type",
                           "\\schedule-type Lighting: Furlongs 0 1 Continuous|"
                           "\\schedule-type Heat: Temperature - - Continuous",
                           "unknown unit type"},
    ScheduleTableErrorCase{"a limit that is no number",
                           "\\schedule-type Lighting: Dimensionless zero 1 Continuous|"
                           "\\schedule-type Heat: Temperature - - Continuous",
                           "no number"},
    ScheduleTableErrorCase{"no numeric type",
                           "\\schedule-type Lighting: Dimensionless 0 1|"
                           "\\schedule-type Heat: Temperature - - Continuous",
                           "reads 'Name:"},
    ScheduleTableErrorCase{"no name",
                           "\\schedule-type Dimensionless 0 1 Continuous|"
                           "\\schedule-type Heat: Temperature - - Continuous",
                           "reads 'Name:"},
    ScheduleTableErrorCase{"an as that names no use",
                           "\\schedule-type Lighting: Dimensionless 0 1 Continuous|"
                           "\\schedule-type Heat: as Holder Heating",
                           "no use with values of its own"}));

// ------------------------------------------------------------ output variables

TEST(AccessorGenerator, theOutputVariableTableHasARowPerOfferingTypeInOrder) {
  const auto objects = detail::parseIddText(R"(
VT:Wall,
       \id 2003
       \output-variable Wall Inside Temperature
       \output-variable Wall Heat "Gain"
  A1;   \field Handle
       \type handle

VT:Door,
       \id 2004
  A1;   \field Handle
       \type handle
)",
                                            "test.idd");
  // The parser keeps the order of the schema and leaves the quotation marks as they are; escaping
  // them is left to the generator.
  ASSERT_EQ(objects.front().outputVariables,
            (std::vector<std::string>{"Wall Inside Temperature", "Wall Heat \"Gain\""}));
  const auto file = generator::outputVariableFile(objects);
  EXPECT_EQ(file.relativePath, "roriruveru/model/generated/OutputVariableTable.cpp");
  EXPECT_NE(file.content.find(R"({"Wall Inside Temperature", "Wall Heat \"Gain\""})"), std::string::npos);
  // The row points to an array named after the type's id and takes its length with std::size, so
  // the count can't drift from the names.
  EXPECT_NE(file.content.find("{2003, names2003, std::size(names2003)}"), std::string::npos);
  // VT:Door offers no variable and so must leave no trace of its id, not even an empty row.
  EXPECT_EQ(file.content.find("2004"), std::string::npos);

  EXPECT_NE(generator::outputVariableFile({}).content.find("return {};"), std::string::npos);
}

// Both mistakes are found while parsing. The annotation describes the type and not a field, so it
// is placed between the head and the first field.
TEST(AccessorGenerator, anOutputVariableIsListedOnceAndNamed) {
  const std::string head = "VT:Wall,\n       \\id 2003\n";
  const std::string field = "  A1;   \\field Handle\n       \\type handle\n";
  EXPECT_THROW(detail::parseIddText(head + "       \\output-variable A\n       \\output-variable A\n" + field, "test.idd"),
               detail::IddParseError);
  EXPECT_THROW(detail::parseIddText(head + "       \\output-variable\n" + field, "test.idd"), detail::IddParseError);
}

// ------------------------------------------------------------ energy management actuators

TEST(AccessorGenerator, theActuatorTableHasARowPerOfferingTypeWithItsPairs) {
  // The two lines differ in the space after the comma, and both must give names without
  // surrounding blanks.
  const auto objects = detail::parseIddText(R"(
VT:Pump,
       \id 2005
       \ems-actuator Pump, Pump Mass Flow Rate
       \ems-actuator Plant Component Pump,On/Off Supervisory
  A1;   \field Handle
       \type handle

VT:Pipe,
       \id 2006
  A1;   \field Handle
       \type handle
)",
                                            "test.idd");
  using Pair = std::pair<std::string, std::string>;
  // The text before the comma is the first name of the pair and the text after it the second.
  ASSERT_EQ(objects.front().emsActuators, (std::vector<Pair>{{"Pump", "Pump Mass Flow Rate"},
                                                             {"Plant Component Pump", "On/Off Supervisory"}}));
  const auto file = generator::emsActuatorFile(objects);
  EXPECT_EQ(file.relativePath, "roriruveru/model/generated/EMSActuatorTable.cpp");
  EXPECT_NE(file.content.find(R"({"Pump", "Pump Mass Flow Rate", "Plant Component Pump", "On/Off Supervisory"})"),
            std::string::npos);
  // The pairs are stored flat, as four strings in a row, so the size is halved to give 2
  // actuators.
  EXPECT_NE(file.content.find("{2005, actuators2005, std::size(actuators2005) / 2}"), std::string::npos);
  // A type that offers no actuator gets no row.
  EXPECT_EQ(file.content.find("2006"), std::string::npos);
  EXPECT_NE(generator::emsActuatorFile({}).content.find("return {};"), std::string::npos);
}

TEST(AccessorGenerator, anActuatorNeedsBothNamesAndIsListedOnce) {
  const std::string head = "VT:Pump,\n       \\id 2005\n";
  const std::string field = "  A1;   \\field Handle\n       \\type handle\n";
  // In turn: no comma at all, nothing before the comma, nothing after it, and the same pair given
  // twice.
  for (const std::string bad : {"       \\ems-actuator Pump\n", "       \\ems-actuator , Flow\n",
                                "       \\ems-actuator Pump,\n",
                                "       \\ems-actuator Pump, Flow\n       \\ems-actuator Pump, Flow\n"}) {
    EXPECT_THROW(detail::parseIddText(head + bad + field, "test.idd"), detail::IddParseError) << bad;
  }
}

// A class declared in a family header is included from there, by its own
// source and by the sources that point at it.
TEST(AccessorGenerator, includesAClassFromItsFamilyHeader) {
  std::string schema = holder("  A3;   \\field Target Name\n       \\type object-list\n       \\object-list TargetNames\n");
  // Adds \cpp-header below the class line of VT:Target. The line break in the searched text makes
  // it match that whole line; the length given is that of the searched text, so just the line
  // itself is replaced.
  schema.replace(schema.find("\\cpp-class Target\n"), std::string("\\cpp-class Target\n").size(),
                 "\\cpp-class Target\n       \\cpp-header Targets\n");
  const auto own = generatedFile(schema, "roriruveru/model/generated/TargetAccessors.cpp");
  EXPECT_NE(own.find("#include <roriruveru/model/Targets.hpp>"), std::string::npos);
  const auto user = generatedFile(schema, "roriruveru/model/generated/HolderAccessors.cpp");
  EXPECT_NE(user.find("#include <roriruveru/model/Targets.hpp>"), std::string::npos);
  // "Target.hpp" isn't contained in "Targets.hpp", so this check is independent of the one before
  // it.
  EXPECT_EQ(user.find("#include <roriruveru/model/Target.hpp>"), std::string::npos);
  // The next schema starts afresh.
  EXPECT_EQ(generatedFile(holder("  A3;   \\field Target Name\n       \\type object-list\n       \\object-list TargetNames\n"),
                          "roriruveru/model/generated/HolderAccessors.cpp")
              .find("Targets.hpp"),
            std::string::npos);

  // \cpp-header says where a class is declared, so a type that names no class with \cpp-class may
  // not use it.
  EXPECT_THROW(generate("VT:Lonely,\n       \\id 2003\n       \\cpp-header Family\n  A1;   \\field Handle\n       \\type handle\n"),
               std::runtime_error);
}

