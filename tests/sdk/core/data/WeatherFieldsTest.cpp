/*
 * Checks the two weather enumerations against their expected tables. The data fields are written
 * out row by row, while the design fields are built from a list of names: describedName derives
 * each description, and a map of exceptions overrides it where the rule does not hold. Both tables
 * then go through expectEnumTable. A last test compares some descriptions with literal text, so
 * that the naming rule itself is checked and not only used.
 */
#include "sdk/core/data/EnumTableCheck.hpp"

#include <roriruveru/core/Regex.hpp>
#include <roriruveru/core/data/WeatherFields.hpp>

#include <gtest/gtest.h>

#include <cctype>
#include <map>

using vantora::test::EnumRow;
using vantora::test::expectEnumTable;

namespace {

// The position in the list is the expected enum value, so order matters: inserting or removing a
// name shifts every later value and also the keys of designFieldExceptions.
const std::vector<std::string> designFieldNames = {
  "TitleOfDesignCondition",
  "Blank",
  "Heating",
  "HeatingColdestMonth",
  "HeatingDryBulb99pt6",
  "HeatingDryBulb99",
  "HeatingHumidificationDewPoint99pt6",
  "HeatingHumidificationHumidityRatio99pt6",
  "HeatingHumidificationMeanCoincidentDryBulb99pt6",
  "HeatingHumidificationDewPoint99",
  "HeatingHumidificationHumidityRatio99",
  "HeatingHumidificationMeanCoincidentDryBulb99",
  "HeatingColdestMonthWindSpeed0pt4",
  "HeatingColdestMonthMeanCoincidentDryBulb0pt4",
  "HeatingColdestMonthWindSpeed1",
  "HeatingColdestMonthMeanCoincidentDryBulb1",
  "HeatingMeanCoincidentWindSpeed99pt6",
  "HeatingPrevailingCoincidentWindDirection99pt6",
  "Cooling",
  "CoolingHottestMonth",
  "CoolingDryBulbRange",
  "CoolingDryBulb0pt4",
  "CoolingMeanCoincidentWetBulb0pt4",
  "CoolingDryBulb1",
  "CoolingMeanCoincidentWetBulb1",
  "CoolingDryBulb2",
  "CoolingMeanCoincidentWetBulb2",
  "CoolingEvaporationWetBulb0pt4",
  "CoolingEvaporationMeanCoincidentDryBulb0pt4",
  "CoolingEvaporationWetBulb1",
  "CoolingEvaporationMeanCoincidentDryBulb1",
  "CoolingEvaporationWetBulb2",
  "CoolingEvaporationMeanCoincidentDryBulb2",
  "CoolingMeanCoincidentWindSpeed0pt4",
  "CoolingPrevailingCoincidentWindDirection0pt4",
  "CoolingDehumidificationDewPoint0pt4",
  "CoolingDehumidificationHumidityRatio0pt4",
  "CoolingDehumidificationMeanCoincidentDryBulb0pt4",
  "CoolingDehumidificationDewPoint1",
  "CoolingDehumidificationHumidityRatio1",
  "CoolingDehumidificationMeanCoincidentDryBulb1",
  "CoolingDehumidificationDewPoint2",
  "CoolingDehumidificationHumidityRatio2",
  "CoolingDehumidificationMeanCoincidentDryBulb2",
  "CoolingEnthalpy0pt4",
  "CoolingEnthalpyMeanCoincidentDryBulb0pt4",
  "CoolingEnthalpy1",
  "CoolingEnthalpyMeanCoincidentDryBulb1",
  "CoolingEnthalpy2",
  "CoolingEnthalpyMeanCoincidentDryBulb2",
  "CoolingHours8To4AndDryBulb12pt8To20pt6",
  "Extremes",
  "ExtremeWindSpeed1",
  "ExtremeWindSpeed2pt5",
  "ExtremeWindSpeed5",
  "ExtremeMaxWetBulb",
  "ExtremeMeanMinDryBulb",
  "ExtremeMeanMaxDryBulb",
  "ExtremeStdDevMinDryBulb",
  "ExtremeStdDevMaxDryBulb",
  "ExtremeN5YearsMinDryBulb",
  "ExtremeN5YearsMaxDryBulb",
  "ExtremeN10YearsMinDryBulb",
  "ExtremeN10YearsMaxDryBulb",
  "ExtremeN20YearsMinDryBulb",
  "ExtremeN20YearsMaxDryBulb",
  "ExtremeN50YearsMinDryBulb",
  "ExtremeN50YearsMaxDryBulb",
};

// The design-field rows whose descriptions do not follow from their names.
const std::map<int, std::string> designFieldExceptions = {
  {0, "Title of Design Condition"},
  {4, "Heating Dry Bulb Temperature 99.6%"},
  {5, "Heating Dry Bulb Temperature 99%"},
  {6, "Heating Humidification Dew Point Temperature 99.6%"},
  {8, "Heating Humidification Mean Coincident Dry Bulb Temperature 99.6%"},
  {9, "Heating Humidification Dew Point Temperature 99%"},
  {16, "Heating Mean Coincident Wind Speed"},
  {50, "Cooling Hours 8 to 4 and Dry Bulb 12.8% to 20.6%"},
};

// Words start at capitals and digit runs ("N" with digits is one word);
// "pt" between numbers becomes a decimal point; a trailing number is a percentage.
std::string describedName(const std::string& name) {
  // The N form and the pt form stand before the shorter alternatives, so that N5 and 99pt6 stay
  // whole where alternatives are tried from left to right. Being static, the pattern is built once
  // and reused for all names.
  static const vantora::Regex word("N[0-9]+|[A-Z][a-z]*|[0-9]+pt[0-9]+|[0-9]+|[a-z]+");
  std::string text;
  for (std::string w : word.findAll(name)) {
    const auto pt = w.find("pt");
    // Only words that begin with a digit are changed, so the letters pt inside an ordinary word
    // would stay. Each alternative of the pattern matches at least one character, so front() has
    // something to read. 99pt6 becomes 99.6.
    if (std::isdigit(static_cast<unsigned char>(w.front())) && pt != std::string::npos) {
      w.replace(pt, 2, ".");
    }
    // The space goes before each word except the first, so the text never ends in a space and the
    // digit test below sees the last real character.
    text += (text.empty() ? "" : " ") + w;
  }
  // Only the end of the text counts: ExtremeWindSpeed2pt5 becomes Extreme Wind Speed 2.5%, but the
  // 5 in ExtremeN5YearsMinDryBulb gets no percent sign. The name must yield at least one word,
  // because back() needs a non-empty string.
  if (std::isdigit(static_cast<unsigned char>(text.back()))) {
    text += "%";
  }
  return text;
}

}  // namespace

TEST(WeatherFields, everyTypeMatchesItsTable) {
  // Visibility and Albedo have no description entry and fall back to their names, unlike Year or
  // Month, whose descriptions repeat the name as real entries.
  expectEnumTable<vantora::WeatherDataField>(
    "WeatherDataField", {
                          {0, "Year", "Year"},
                          {1, "Month", "Month"},
                          {2, "Day", "Day"},
                          {3, "Hour", "Hour"},
                          {4, "Minute", "Minute"},
                          {5, "DataSourceandUncertaintyFlags", "Data Source and Uncertainty Flags"},
                          {6, "DryBulbTemperature", "Dry Bulb Temperature"},
                          {7, "DewPointTemperature", "Dew Point Temperature"},
                          {8, "RelativeHumidity", "Relative Humidity"},
                          {9, "AtmosphericStationPressure", "Atmospheric Station Pressure"},
                          {10, "ExtraterrestrialHorizontalRadiation", "Extraterrestrial Horizontal Radiation"},
                          {11, "ExtraterrestrialDirectNormalRadiation", "Extraterrestrial Direct Normal Radiation"},
                          {12, "HorizontalInfraredRadiationIntensity", "Horizontal Infrared Radiation Intensity"},
                          {13, "GlobalHorizontalRadiation", "Global Horizontal Radiation"},
                          {14, "DirectNormalRadiation", "Direct Normal Radiation"},
                          {15, "DiffuseHorizontalRadiation", "Diffuse Horizontal Radiation"},
                          {16, "GlobalHorizontalIlluminance", "Global Horizontal Illuminance"},
                          {17, "DirectNormalIlluminance", "Direct Normal Illuminance"},
                          {18, "DiffuseHorizontalIlluminance", "Diffuse Horizontal Illuminance"},
                          {19, "ZenithLuminance", "Zenith Luminance"},
                          {20, "WindDirection", "Wind Direction"},
                          {21, "WindSpeed", "Wind Speed"},
                          {22, "TotalSkyCover", "Total Sky Cover"},
                          {23, "OpaqueSkyCover", "Opaque Sky Cover"},
                          {24, "Visibility", ""},
                          {25, "CeilingHeight", "Ceiling Height"},
                          {26, "PresentWeatherObservation", "Present Weather Observation"},
                          {27, "PresentWeatherCodes", "Present Weather Codes"},
                          {28, "PrecipitableWater", "Precipitable Water"},
                          {29, "AerosolOpticalDepth", "Aerosol Optical Depth"},
                          {30, "SnowDepth", "Snow Depth"},
                          {31, "DaysSinceLastSnowfall", "Days Since Last Snowfall"},
                          {32, "Albedo", ""},
                          {33, "LiquidPrecipitationDepth", "Liquid Precipitation Depth"},
                          {34, "LiquidPrecipitationQuantity", "Liquid Precipitation Quantity"},
                        });

  std::vector<EnumRow> designRows;
  // The size is cast to int because the index doubles as the row's value and as the key into the
  // exceptions, both of which are int.
  for (int value = 0; value < static_cast<int>(designFieldNames.size()); ++value) {
    const auto& name = designFieldNames[value];
    const auto exception = designFieldExceptions.find(value);
    // An exception wins over the rule: row 4 would come out as Heating Dry Bulb 99.6%, but the
    // expected text has Temperature before the number.
    designRows.push_back(
      {value, name, exception != designFieldExceptions.end() ? exception->second : describedName(name)});
  }
  // Stops the test here on a wrong count, since a missing name would shift the later rows and bury
  // the cause under many failures.
  ASSERT_EQ(designRows.size(), 68u);
  expectEnumTable<vantora::WeatherDesignField>("WeatherDesignField", designRows);
}

TEST(WeatherFields, designDescriptionsFollowTheNamingRule) {
  using vantora::WeatherDesignField;
  // The expected text is spelled out instead of computed, so a mistake in describedName cannot
  // hide itself.
  EXPECT_EQ(WeatherDesignField(WeatherDesignField::HeatingColdestMonthWindSpeed0pt4).valueDescription(),
            "Heating Coldest Month Wind Speed 0.4%");
  EXPECT_EQ(WeatherDesignField(WeatherDesignField::ExtremeWindSpeed2pt5).valueDescription(), "Extreme Wind Speed 2.5%");
  // N5 stays one word, and no percent sign follows because the name ends in a letter.
  EXPECT_EQ(WeatherDesignField(WeatherDesignField::ExtremeN5YearsMinDryBulb).valueDescription(),
            "Extreme N5 Years Min Dry Bulb");
  EXPECT_EQ(WeatherDesignField(1).valueDescription(), "Blank");
  // Row 11 follows the rule and has no Temperature, whereas row 8, the same quantity at 99.6%, is
  // listed as an exception that has it.
  EXPECT_EQ(WeatherDesignField(11).valueDescription(), "Heating Humidification Mean Coincident Dry Bulb 99%");
  // Many design names begin with Heating, but the whole text must match, which gives the row with
  // value 2.
  EXPECT_EQ(WeatherDesignField("Heating").value(), WeatherDesignField::Heating);
  // Look-up by description works for the data fields too, with the spaces included.
  EXPECT_EQ(vantora::WeatherDataField("Dry Bulb Temperature").value(), vantora::WeatherDataField::DryBulbTemperature);
}
