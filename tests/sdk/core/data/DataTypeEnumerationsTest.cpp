/*
 * Checks the unit, shape, library, value-type, scope, validity-error and air-film enumerations
 * against fixed tables through the shared expectEnumTable. A second test then looks at the edges
 * of UnitSystem: its zero value, a row without a description, and the first integer past the end.
 */
#include "sdk/core/data/EnumTableCheck.hpp"

#include <roriruveru/core/data/AirFilmType.hpp>
#include <roriruveru/core/data/LibraryXmlType.hpp>
#include <roriruveru/core/data/ShapeType.hpp>
#include <roriruveru/core/data/UnitSystem.hpp>
#include <roriruveru/core/data/ValidityErrorType.hpp>
#include <roriruveru/core/data/ValueDomainType.hpp>

#include <gtest/gtest.h>

using vantora::test::EnumRow;
using vantora::test::errorText;
using vantora::test::expectEnumTable;

TEST(DataTypeEnumerations, everyTypeMatchesItsTable) {
  // Values run without gaps from 0 to 11, so -2, -1, 12 and 13 are the integers expected to throw.
  expectEnumTable<vantora::UnitSystem>("UnitSystem", {
                                                         {0, "Mixed", ""},
                                                         {1, "SI", ""},
                                                         {2, "IP", ""},
                                                         {3, "BTU", ""},
                                                         {4, "CFM", ""},
                                                         {5, "GPD", ""},
                                                         {6, "MPH", ""},
                                                         {7, "Wh", ""},
                                                         {8, "Therm", ""},
                                                         {9, "Misc1", ""},
                                                         {10, "Celsius", ""},
                                                         {11, "Fahrenheit", ""},
                                                     });
  expectEnumTable<vantora::ShapeType>("ShapeType", {{0, "Square", ""}, {1, "Rectangle", ""}});
  // The descriptions equal the names but must exist as entries, unlike the empty ones of
  // ShapeType.
  expectEnumTable<vantora::LibraryXmlType>("LibraryXmlType", {
                                                                 {0, "ComponentXML", "ComponentXML"},
                                                                 {1, "MeasureXML", "MeasureXML"},
                                                             });
  // The second row answers to both Enumeration and the shorter Enum, in any case.
  expectEnumTable<vantora::ValueDomainType>("ValueDomainType", {{0, "Interval", ""}, {1, "Enumeration", "Enum"}});
  // The value 2 is left out on purpose of the table: the check walks from -2 to 6 and expects an
  // error for each integer that is not a row, so 2 must throw although it lies between valid
  // values. Renumbering Integer to close the gap would fail here.
  expectEnumTable<vantora::BasicValueType>("BasicValueType", {
                                                                 {0, "Boolean", "Bool"},
                                                                 {1, "Double", "Double"},
                                                                 {3, "Integer", "Int"},
                                                                 {4, "String", "String"},
                                                             });
  expectEnumTable<vantora::DataScopeType>("DataScopeType", {
                                                               {0, "Field", ""},
                                                               {1, "Object", ""},
                                                               {2, "Collection", ""},
                                                           });
  // Whole sentences serve as descriptions, and each must also work as look-up text in any case.
  // Rewording a message therefore changes which texts the type accepts.
  expectEnumTable<vantora::ValidityErrorType>(
    "ValidityErrorType",
    {
      {0, "NoIdd", "input data definition is missing or empty"},
      {1, "NotInitialized", "data is not ready for use or has been removed from collection"},
      {2, "DataType", "field-level data is of an incorrect type"},
      {3, "NumericBound", "numeric data violates a min or max bound"},
      {4, "NameConflict", "two objects of the same type or with overlapping references also have the same name"},
      {5, "NullAndRequired", "required data is missing"},
      {6, "NumberOfFields", "object has too few or too many fields"},
      {7, "Duplicate", "unique data is duplicated"},
    });
  // The digits and underscores in the names are part of the look-up text; only the case of letters
  // may vary.
  expectEnumTable<vantora::AirFilmType>("AirFilmType", {
                                                           {0, "StillAir_HorizontalSurface_HeatFlowsUpward", ""},
                                                           {1, "StillAir_45DegreeSurface_HeatFlowsUpward", ""},
                                                           {2, "StillAir_VerticalSurface", ""},
                                                           {3, "StillAir_45DegreeSurface_HeatFlowsDownward", ""},
                                                           {4, "StillAir_HorizontalSurface_HeatFlowsDownward", ""},
                                                           {5, "MovingAir_15mph", ""},
                                                           {6, "MovingAir_7p5mph", ""},
                                                       });
}

TEST(DataTypeEnumerations, unitSystemOfAnEmptyQuantityIsMixed) {
  // Zero is a valid value and selects Mixed; it is not treated as unset.
  EXPECT_EQ(vantora::UnitSystem(0).value(), vantora::UnitSystem::Mixed);
  // SI has no description entry, so its name is returned instead.
  EXPECT_EQ(vantora::UnitSystem(vantora::UnitSystem::SI).valueDescription(), "SI");
  // The last row is 11, so 12 is the first value past the end. Errors for integers show the number
  // after an equals sign, while errors for texts show it in quotes.
  EXPECT_EQ(errorText([] { vantora::UnitSystem{12}; }), "Unknown Vantora Enum Value = 12 for Enum UnitSystem");
}
