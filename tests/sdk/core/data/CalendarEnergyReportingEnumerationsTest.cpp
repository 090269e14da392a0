/*
 * Pins the numeric values, names and descriptions of the calendar, fuel, end-use, reporting,
 * sector and psychrometric enumerations. Each table goes through expectEnumTable, which builds the
 * type from every value and text, compares the type's own maps with the rows, and then expects
 * errors for integers that are not rows. The later tests cover what a single table cannot show:
 * the same text meaning different things in different types, and the ordering of values.
 */
#include "sdk/core/data/EnumTableCheck.hpp"

#include <roriruveru/core/data/Calendar.hpp>
#include <roriruveru/core/data/EndUse.hpp>
#include <roriruveru/core/data/FuelType.hpp>
#include <roriruveru/core/data/PsychrometricQuantity.hpp>
#include <roriruveru/core/data/Reporting.hpp>
#include <roriruveru/core/data/SectorType.hpp>

#include <gtest/gtest.h>

using vantora::test::errorText;
using vantora::test::expectEnumTable;

TEST(CalendarEnergyReportingEnumerations, everyTypeMatchesItsTable) {
  // A description equal to the name is still a real entry: the check then wants one entry in the
  // description map, whereas an empty string here would demand that there be none. Days count from
  // 0, so the integers tried as errors are -2, -1, 7 and 8.
  expectEnumTable<vantora::DayOfWeek>("DayOfWeek", {
                                                     {0, "Sunday", "Sunday"},
                                                     {1, "Monday", "Monday"},
                                                     {2, "Tuesday", "Tuesday"},
                                                     {3, "Wednesday", "Wednesday"},
                                                     {4, "Thursday", "Thursday"},
                                                     {5, "Friday", "Friday"},
                                                     {6, "Saturday", "Saturday"},
                                                   });
  // Months start at 1, so 0 must throw. NotAMonth and NumMonths are ordinary valid rows, which
  // makes 15 the first invalid value above the table, not 13. NumMonths has the value 14 and is
  // therefore no count of the twelve real months.
  expectEnumTable<vantora::MonthOfYear>("MonthOfYear", {
                                                         {1, "Jan", "January"},
                                                         {2, "Feb", "February"},
                                                         {3, "Mar", "March"},
                                                         {4, "Apr", "April"},
                                                         {5, "May", "May"},
                                                         {6, "Jun", "June"},
                                                         {7, "Jul", "July"},
                                                         {8, "Aug", "August"},
                                                         {9, "Sep", "September"},
                                                         {10, "Oct", "October"},
                                                         {11, "Nov", "November"},
                                                         {12, "Dec", "December"},
                                                         {13, "NotAMonth", "Not a month"},
                                                         {14, "NumMonths", "Number of months"},
                                                       });
  // The names are lower case and must come back that way from valueName, although look-ups accept
  // any case. Counting starts at 1, so 0 and 6 are both refused.
  expectEnumTable<vantora::NthDayOfWeekInMonth>("NthDayOfWeekInMonth", {
                                                                         {1, "first", "first"},
                                                                         {2, "second", "second"},
                                                                         {3, "third", "third"},
                                                                         {4, "fourth", "fourth"},
                                                                         {5, "fifth", "fifth"},
                                                                       });
  // Only five of the fifteen rows have a description, and the size of the description map must be
  // exactly five. For the others valueDescription falls back to the name, so Coal describes itself
  // as Coal.
  expectEnumTable<vantora::FuelType>("FuelType", {
                                                   {0, "Electricity", ""},
                                                   {1, "Gas", "NaturalGas"},
                                                   {2, "Gasoline", ""},
                                                   {3, "Diesel", ""},
                                                   {4, "Coal", ""},
                                                   {5, "FuelOil_1", "FuelOilNo1"},
                                                   {6, "FuelOil_2", "FuelOilNo2"},
                                                   {7, "Propane", ""},
                                                   {8, "Water", ""},
                                                   {9, "Steam", ""},
                                                   {10, "DistrictCooling", ""},
                                                   {11, "DistrictHeating", ""},
                                                   {12, "OtherFuel_1", "OtherFuel1"},
                                                   {13, "OtherFuel_2", "OtherFuel2"},
                                                   {14, "EnergyTransfer", ""},
                                                 });
  // The numbers agree with FuelType only in part: Water is 12 here but 8 there, and OtherFuel_1 is
  // 8 here but 12 there. An integer taken from one type must not be used to build the other.
  expectEnumTable<vantora::EndUseFuel>("EndUseFuel", {
                                                       {0, "Electricity", "Electricity"},
                                                       {1, "Gas", "Natural Gas"},
                                                       {2, "Gasoline", ""},
                                                       {3, "Diesel", ""},
                                                       {4, "Coal", ""},
                                                       {5, "FuelOil_1", "Fuel Oil No 1"},
                                                       {6, "FuelOil_2", "Fuel Oil No 2"},
                                                       {7, "Propane", ""},
                                                       {8, "OtherFuel_1", "Other Fuel 1"},
                                                       {9, "OtherFuel_2", "Other Fuel 2"},
                                                       {10, "DistrictCooling", "District Cooling"},
                                                       {11, "DistrictHeating", "District Heating"},
                                                       {12, "Water", ""},
                                                     });
  // Descriptions cannot be derived from the names by inserting spaces: InteriorLights reads
  // Interior Lighting and Humidifier reads Humidification. Both spellings must find the same row.
  expectEnumTable<vantora::EndUseCategory>("EndUseCategory", {
                                                               {0, "Heating", "Heating"},
                                                               {1, "Cooling", "Cooling"},
                                                               {2, "InteriorLights", "Interior Lighting"},
                                                               {3, "ExteriorLights", "Exterior Lighting"},
                                                               {4, "InteriorEquipment", "Interior Equipment"},
                                                               {5, "ExteriorEquipment", "Exterior Equipment"},
                                                               {6, "Fans", "Fans"},
                                                               {7, "Pumps", "Pumps"},
                                                               {8, "HeatRejection", "Heat Rejection"},
                                                               {9, "Humidifier", "Humidification"},
                                                               {10, "HeatRecovery", "Heat Recovery"},
                                                               {11, "WaterSystems", "Water Systems"},
                                                               {12, "Refrigeration", "Refrigeration"},
                                                               {13, "Generators", "Generators"},
                                                             });
  // Shares many names with EndUseCategory but numbers them differently: Heating is 6 here and 0
  // there. Cogeneration is the only row with a description, so the description map must hold a
  // single entry.
  expectEnumTable<vantora::EndUseKind>("EndUseKind", {
                                                       {0, "InteriorLights", ""},
                                                       {1, "ExteriorLights", ""},
                                                       {2, "InteriorEquipment", ""},
                                                       {3, "ExteriorEquipment", ""},
                                                       {4, "Fans", ""},
                                                       {5, "Pumps", ""},
                                                       {6, "Heating", ""},
                                                       {7, "Cooling", ""},
                                                       {8, "HeatRejection", ""},
                                                       {9, "Humidifier", ""},
                                                       {10, "HeatRecovery", ""},
                                                       {11, "WaterSystems", ""},
                                                       {12, "Cogeneration", "Generators"},
                                                       {13, "Refrigeration", ""},
                                                       {14, "HeatingCoils", ""},
                                                       {15, "CoolingCoils", ""},
                                                       {16, "Boilers", ""},
                                                       {17, "Baseboard", ""},
                                                       {18, "HeatRecoveryForCooling", ""},
                                                       {19, "HeatRecoveryForHeating", ""},
                                                     });
  // Texts match as a whole, not by part: Timestep must give 2 even though the description of
  // Detailed, HVAC System Timestep, ends in the same word. Zone Timestep is the second text for
  // value 2.
  expectEnumTable<vantora::ReportingInterval>("ReportingInterval", {
                                                                     {1, "Detailed", "HVAC System Timestep"},
                                                                     {2, "Timestep", "Zone Timestep"},
                                                                     {3, "Hourly", ""},
                                                                     {4, "Daily", ""},
                                                                     {5, "Monthly", ""},
                                                                     {6, "RunPeriod", "Run Period"},
                                                                     {7, "Annual", ""},
                                                                   });
  // DesignDay has a description entry that repeats its name, while the other two have none. The
  // text read back would be the same either way, but the count of map entries tells the two cases
  // apart.
  expectEnumTable<vantora::EnvironmentKind>("EnvironmentKind", {
                                                                 {1, "DesignDay", "DesignDay"},
                                                                 {2, "DesignRunPeriod", ""},
                                                                 {3, "WeatherRunPeriod", ""},
                                                               });
  // With no descriptions at all, the description map must be empty and each valueDescription must
  // return the name.
  expectEnumTable<vantora::MeterLocation>("MeterLocation", {
                                                             {0, "Facility", ""},
                                                             {1, "Building", ""},
                                                             {2, "HVAC", ""},
                                                             {3, "Zone", ""},
                                                             {4, "System", ""},
                                                             {5, "Plant", ""},
                                                           });
  // NonResidential selects Commercial although it contains the name of the other row, so a look-up
  // by partial text would give the wrong sector.
  expectEnumTable<vantora::SectorType>("SectorType", {{0, "Commercial", "NonResidential"}, {1, "Residential", ""}});
  // One-word names such as Enthalpy and Density also carry explicit descriptions, so all six rows
  // must appear in the description map.
  expectEnumTable<vantora::PsychrometricQuantity>("PsychrometricQuantity",
                                                  {
                                                    {0, "SaturationPressure", "Saturation Pressure"},
                                                    {1, "Enthalpy", "Enthalpy"},
                                                    {2, "HumidityRatio", "Humidity Ratio"},
                                                    {3, "WetBulbTemperature", "Wet Bulb Temperature"},
                                                    {4, "Density", "Density"},
                                                    {5, "SpecificVolume", "Specific Volume"},
                                                  });
}

TEST(CalendarEnergyReportingEnumerations, fuelDescriptionsDifferBetweenBillsAndEndUses) {
  // FuelType describes Gas without a space, so this text is found through the description and not
  // through the name.
  EXPECT_EQ(vantora::FuelType("NaturalGas").value(), vantora::FuelType::Gas);
  // With a space the text matches neither the name Gas nor the description NaturalGas. The message
  // shows the text in upper case, not as the caller wrote it. Had the constructor accepted it,
  // errorText would return "no error" and the comparison would fail.
  EXPECT_EQ(errorText([] { vantora::FuelType{std::string("Natural Gas")}; }),
            "Unknown Vantora Enum Value 'NATURAL GAS' for Enum FuelType");
  // EndUseFuel is the reverse: the spaced form is its description, and the joined form below is
  // refused. Text that is valid for one fuel type therefore cannot be passed on to the other
  // unchanged.
  EXPECT_EQ(vantora::EndUseFuel("Natural Gas").value(), vantora::EndUseFuel::Gas);
  EXPECT_EQ(errorText([] { vantora::EndUseFuel{std::string("NaturalGas")}; }),
            "Unknown Vantora Enum Value 'NATURALGAS' for Enum EndUseFuel");
  // The same text names different rows of different types.
  EXPECT_EQ(vantora::EndUseKind("generators").value(), vantora::EndUseKind::Cogeneration);
  // Here the text is the row's own name, value 13, while EndUseKind reaches value 12 through a
  // description.
  EXPECT_EQ(vantora::EndUseCategory("generators").value(), vantora::EndUseCategory::Generators);
}

TEST(CalendarEnergyReportingEnumerations, calendarValuesOrderLikeTheCalendar) {
  // Ordering follows the numeric values, 1 before 12. By name, Dec would come before Jan.
  EXPECT_TRUE(vantora::MonthOfYear(vantora::MonthOfYear::Jan) < vantora::MonthOfYear(vantora::MonthOfYear::Dec));
  // NotAMonth is 13 and so sorts after every real month; code that compares months must allow for
  // it.
  EXPECT_TRUE(vantora::MonthOfYear(vantora::MonthOfYear::Dec) < vantora::MonthOfYear(vantora::MonthOfYear::NotAMonth));
  // Both days are built from text in different case, yet compare as 0 and 6. Comparing the texts
  // alphabetically would put Saturday first.
  EXPECT_TRUE(vantora::DayOfWeek("sunday") < vantora::DayOfWeek("Saturday"));
  // The comparison is strict, as sorted containers require: a value is not less than itself.
  EXPECT_FALSE(vantora::DayOfWeek(3) < vantora::DayOfWeek(3));
}
