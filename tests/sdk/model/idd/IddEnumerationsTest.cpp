// The schema's small enumerations: a field's data type, which the generic
// inspector picks its editors by, and the validation strictness.

#include "sdk/core/data/EnumTableCheck.hpp"

#include <roriruveru/model/idd/IddFieldType.hpp>

#include <gtest/gtest.h>

#include <string>

using vantora::test::expectEnumTable;

// Each row gives the integer value, the enumerator's name and its description. The integers run
// from 0 without gaps, so a type put in the middle shifts the later ones, and the table then no
// longer agrees.
TEST(IddEnumerations, everyTypeMatchesItsTable) {
  expectEnumTable<vantora::IddFieldType>("IddFieldType", {
                                                             {0, "UnknownType", "unknown"},
                                                             {1, "IntegerType", "integer"},
                                                             {2, "RealType", "real"},
                                                             {3, "AlphaType", "alpha"},
                                                             {4, "ChoiceType", "choice"},
                                                             {5, "NodeType", "node"},
                                                             {6, "ObjectListType", "object-list"},
                                                             {7, "ExternalListType", "external-list"},
                                                             {8, "URLType", "url"},
                                                             {9, "HandleType", "handle"},
                                                         });
  // Strictness runs upward from None at 0 to Final at 3, so the numbers follow the order of the
  // levels.
  expectEnumTable<vantora::StrictnessLevel>("StrictnessLevel", {
                                                                   {0, "None", ""},
                                                                   {1, "Minimal", ""},
                                                                   {2, "Draft", ""},
                                                                   {3, "Final", ""},
                                                               });
}

// As the inspector meets them: the description is the schema's own word.
TEST(IddEnumerations, theSchemasWordsLookUpTheirTypes) {
  // The text is the description and not the enumerator's name: "object-list" has a hyphen that
  // ObjectListType lacks, so a match here means the string constructor searches the descriptions.
  EXPECT_EQ(vantora::IddFieldType(std::string("object-list")).value(), vantora::IddFieldType::ObjectListType);
  // The other direction keeps the two texts apart: valueName() gives the enumerator's spelling,
  // where the description of the same value is "url".
  EXPECT_EQ(vantora::IddFieldType(vantora::IddFieldType::URLType).valueName(), "URLType");
  // For this level the description reads the same as the enumerator's name, unlike the field types
  // above.
  EXPECT_EQ(vantora::StrictnessLevel(vantora::StrictnessLevel::Draft).valueDescription(), "Draft");
}
