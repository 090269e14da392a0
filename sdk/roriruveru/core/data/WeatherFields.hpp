/*
 * Gives names to positions in two kinds of EPW record, through one row list and one VANTORA_ENUM
 * call for each. WeatherDataField covers the 35 fields of a data line, numbered 0 to 34, and
 * WeatherDesignField covers 68 design condition fields, numbered 0 to 67. In the second list
 * Heating (2), Cooling (18) and Extremes (51) are entries of their own that open a group: 15
 * heating fields follow at 3 to 17, 32 cooling fields at 19 to 50 and 16 extremes at 52 to 67. In
 * its enumerators "pt" stands for the decimal point, so 99pt6 is 99.6%.
 */
#ifndef RORIRUVERU_UTILITIES_DATA_WEATHERFIELDS_HPP
#define RORIRUVERU_UTILITIES_DATA_WEATHERFIELDS_HPP

// The fields of an EPW weather file: those of one data line, in the order
// the line holds them, and those of the design conditions header.

#include <roriruveru/core/Enum.hpp>

namespace vantora {

// The numbers are zero-based positions in the data line. Once a line is split at its commas, part
// 0 is the year, part 6 the dry bulb temperature and part 21 the wind speed, so the seventh column
// has the number 6. The numbers have to stay without gaps and in file order for this to hold:
// giving a new row a number in the middle would shift the meaning of the ones after it. The first
// five rows are the date and time, and row 5 holds flags, so the weather values begin at 6. A
// comment cannot follow a backslash on a row, as the line would no longer be continued.
#define VANTORA_WEATHER_DATA_FIELD_ROWS(X)                                                 \
  X(Year, 0, "Year")                                                                       \
  X(Month, 1, "Month")                                                                     \
  X(Day, 2, "Day")                                                                         \
  X(Hour, 3, "Hour")                                                                       \
  X(Minute, 4, "Minute")                                                                   \
  X(DataSourceandUncertaintyFlags, 5, "Data Source and Uncertainty Flags")                 \
  X(DryBulbTemperature, 6, "Dry Bulb Temperature")                                         \
  X(DewPointTemperature, 7, "Dew Point Temperature")                                       \
  X(RelativeHumidity, 8, "Relative Humidity")                                              \
  X(AtmosphericStationPressure, 9, "Atmospheric Station Pressure")                         \
  X(ExtraterrestrialHorizontalRadiation, 10, "Extraterrestrial Horizontal Radiation")      \
  X(ExtraterrestrialDirectNormalRadiation, 11, "Extraterrestrial Direct Normal Radiation") \
  X(HorizontalInfraredRadiationIntensity, 12, "Horizontal Infrared Radiation Intensity")   \
  X(GlobalHorizontalRadiation, 13, "Global Horizontal Radiation")                          \
  X(DirectNormalRadiation, 14, "Direct Normal Radiation")                                  \
  X(DiffuseHorizontalRadiation, 15, "Diffuse Horizontal Radiation")                        \
  X(GlobalHorizontalIlluminance, 16, "Global Horizontal Illuminance")                      \
  X(DirectNormalIlluminance, 17, "Direct Normal Illuminance")                              \
  X(DiffuseHorizontalIlluminance, 18, "Diffuse Horizontal Illuminance")                    \
  X(ZenithLuminance, 19, "Zenith Luminance")                                               \
  X(WindDirection, 20, "Wind Direction")                                                   \
  X(WindSpeed, 21, "Wind Speed")                                                           \
  X(TotalSkyCover, 22, "Total Sky Cover")                                                  \
  X(OpaqueSkyCover, 23, "Opaque Sky Cover")                                                \
  X(Visibility, 24, "")                                                                    \
  X(CeilingHeight, 25, "Ceiling Height")                                                   \
  X(PresentWeatherObservation, 26, "Present Weather Observation")                          \
  X(PresentWeatherCodes, 27, "Present Weather Codes")                                      \
  X(PrecipitableWater, 28, "Precipitable Water")                                           \
  X(AerosolOpticalDepth, 29, "Aerosol Optical Depth")                                      \
  X(SnowDepth, 30, "Snow Depth")                                                           \
  X(DaysSinceLastSnowfall, 31, "Days Since Last Snowfall")                                 \
  X(Albedo, 32, "")                                                                        \
  X(LiquidPrecipitationDepth, 33, "Liquid Precipitation Depth")                            \
  X(LiquidPrecipitationQuantity, 34, "Liquid Precipitation Quantity")

// This type and WeatherDesignField both start at 0, so a bare number fits either: 6 is
// DryBulbTemperature here and HeatingHumidificationDewPoint99pt6 there. Keep the type with the
// number when passing a position around. The highest value here is 34, so a line needs at least 35
// parts before the last field can be read by its number.
VANTORA_ENUM(WeatherDataField, VANTORA_WEATHER_DATA_FIELD_ROWS)

#define VANTORA_WEATHER_DESIGN_FIELD_ROWS(X)                                                                                 \
  X(TitleOfDesignCondition, 0, "Title of Design Condition")                                                                  \
  X(Blank, 1, "Blank")                                                                                                       \
  X(Heating, 2, "Heating")                                                                                                   \
  X(HeatingColdestMonth, 3, "Heating Coldest Month")                                                                         \
  X(HeatingDryBulb99pt6, 4, "Heating Dry Bulb Temperature 99.6%")                                                            \
  X(HeatingDryBulb99, 5, "Heating Dry Bulb Temperature 99%")                                                                 \
  X(HeatingHumidificationDewPoint99pt6, 6, "Heating Humidification Dew Point Temperature 99.6%")                             \
  X(HeatingHumidificationHumidityRatio99pt6, 7, "Heating Humidification Humidity Ratio 99.6%")                               \
  X(HeatingHumidificationMeanCoincidentDryBulb99pt6, 8, "Heating Humidification Mean Coincident Dry Bulb Temperature 99.6%") \
  X(HeatingHumidificationDewPoint99, 9, "Heating Humidification Dew Point Temperature 99%")                                  \
  X(HeatingHumidificationHumidityRatio99, 10, "Heating Humidification Humidity Ratio 99%")                                   \
  X(HeatingHumidificationMeanCoincidentDryBulb99, 11, "Heating Humidification Mean Coincident Dry Bulb 99%")                 \
  X(HeatingColdestMonthWindSpeed0pt4, 12, "Heating Coldest Month Wind Speed 0.4%")                                           \
  X(HeatingColdestMonthMeanCoincidentDryBulb0pt4, 13, "Heating Coldest Month Mean Coincident Dry Bulb 0.4%")                 \
  X(HeatingColdestMonthWindSpeed1, 14, "Heating Coldest Month Wind Speed 1%")                                                \
  X(HeatingColdestMonthMeanCoincidentDryBulb1, 15, "Heating Coldest Month Mean Coincident Dry Bulb 1%")                      \
  X(HeatingMeanCoincidentWindSpeed99pt6, 16, "Heating Mean Coincident Wind Speed")                                           \
  X(HeatingPrevailingCoincidentWindDirection99pt6, 17, "Heating Prevailing Coincident Wind Direction 99.6%")                 \
  X(Cooling, 18, "Cooling")                                                                                                  \
  X(CoolingHottestMonth, 19, "Cooling Hottest Month")                                                                        \
  X(CoolingDryBulbRange, 20, "Cooling Dry Bulb Range")                                                                       \
  X(CoolingDryBulb0pt4, 21, "Cooling Dry Bulb 0.4%")                                                                         \
  X(CoolingMeanCoincidentWetBulb0pt4, 22, "Cooling Mean Coincident Wet Bulb 0.4%")                                           \
  X(CoolingDryBulb1, 23, "Cooling Dry Bulb 1%")                                                                              \
  X(CoolingMeanCoincidentWetBulb1, 24, "Cooling Mean Coincident Wet Bulb 1%")                                                \
  X(CoolingDryBulb2, 25, "Cooling Dry Bulb 2%")                                                                              \
  X(CoolingMeanCoincidentWetBulb2, 26, "Cooling Mean Coincident Wet Bulb 2%")                                                \
  X(CoolingEvaporationWetBulb0pt4, 27, "Cooling Evaporation Wet Bulb 0.4%")                                                  \
  X(CoolingEvaporationMeanCoincidentDryBulb0pt4, 28, "Cooling Evaporation Mean Coincident Dry Bulb 0.4%")                    \
  X(CoolingEvaporationWetBulb1, 29, "Cooling Evaporation Wet Bulb 1%")                                                       \
  X(CoolingEvaporationMeanCoincidentDryBulb1, 30, "Cooling Evaporation Mean Coincident Dry Bulb 1%")                         \
  X(CoolingEvaporationWetBulb2, 31, "Cooling Evaporation Wet Bulb 2%")                                                       \
  X(CoolingEvaporationMeanCoincidentDryBulb2, 32, "Cooling Evaporation Mean Coincident Dry Bulb 2%")                         \
  X(CoolingMeanCoincidentWindSpeed0pt4, 33, "Cooling Mean Coincident Wind Speed 0.4%")                                       \
  X(CoolingPrevailingCoincidentWindDirection0pt4, 34, "Cooling Prevailing Coincident Wind Direction 0.4%")                   \
  X(CoolingDehumidificationDewPoint0pt4, 35, "Cooling Dehumidification Dew Point 0.4%")                                      \
  X(CoolingDehumidificationHumidityRatio0pt4, 36, "Cooling Dehumidification Humidity Ratio 0.4%")                            \
  X(CoolingDehumidificationMeanCoincidentDryBulb0pt4, 37, "Cooling Dehumidification Mean Coincident Dry Bulb 0.4%")          \
  X(CoolingDehumidificationDewPoint1, 38, "Cooling Dehumidification Dew Point 1%")                                           \
  X(CoolingDehumidificationHumidityRatio1, 39, "Cooling Dehumidification Humidity Ratio 1%")                                 \
  X(CoolingDehumidificationMeanCoincidentDryBulb1, 40, "Cooling Dehumidification Mean Coincident Dry Bulb 1%")               \
  X(CoolingDehumidificationDewPoint2, 41, "Cooling Dehumidification Dew Point 2%")                                           \
  X(CoolingDehumidificationHumidityRatio2, 42, "Cooling Dehumidification Humidity Ratio 2%")                                 \
  X(CoolingDehumidificationMeanCoincidentDryBulb2, 43, "Cooling Dehumidification Mean Coincident Dry Bulb 2%")               \
  X(CoolingEnthalpy0pt4, 44, "Cooling Enthalpy 0.4%")                                                                        \
  X(CoolingEnthalpyMeanCoincidentDryBulb0pt4, 45, "Cooling Enthalpy Mean Coincident Dry Bulb 0.4%")                          \
  X(CoolingEnthalpy1, 46, "Cooling Enthalpy 1%")                                                                             \
  X(CoolingEnthalpyMeanCoincidentDryBulb1, 47, "Cooling Enthalpy Mean Coincident Dry Bulb 1%")                               \
  X(CoolingEnthalpy2, 48, "Cooling Enthalpy 2%")                                                                             \
  X(CoolingEnthalpyMeanCoincidentDryBulb2, 49, "Cooling Enthalpy Mean Coincident Dry Bulb 2%")                               \
  X(CoolingHours8To4AndDryBulb12pt8To20pt6, 50, "Cooling Hours 8 to 4 and Dry Bulb 12.8% to 20.6%")                          \
  X(Extremes, 51, "Extremes")                                                                                                \
  X(ExtremeWindSpeed1, 52, "Extreme Wind Speed 1%")                                                                          \
  X(ExtremeWindSpeed2pt5, 53, "Extreme Wind Speed 2.5%")                                                                     \
  X(ExtremeWindSpeed5, 54, "Extreme Wind Speed 5%")                                                                          \
  X(ExtremeMaxWetBulb, 55, "Extreme Max Wet Bulb")                                                                           \
  X(ExtremeMeanMinDryBulb, 56, "Extreme Mean Min Dry Bulb")                                                                  \
  X(ExtremeMeanMaxDryBulb, 57, "Extreme Mean Max Dry Bulb")                                                                  \
  X(ExtremeStdDevMinDryBulb, 58, "Extreme Std Dev Min Dry Bulb")                                                             \
  X(ExtremeStdDevMaxDryBulb, 59, "Extreme Std Dev Max Dry Bulb")                                                             \
  X(ExtremeN5YearsMinDryBulb, 60, "Extreme N5 Years Min Dry Bulb")                                                           \
  X(ExtremeN5YearsMaxDryBulb, 61, "Extreme N5 Years Max Dry Bulb")                                                           \
  X(ExtremeN10YearsMinDryBulb, 62, "Extreme N10 Years Min Dry Bulb")                                                         \
  X(ExtremeN10YearsMaxDryBulb, 63, "Extreme N10 Years Max Dry Bulb")                                                         \
  X(ExtremeN20YearsMinDryBulb, 64, "Extreme N20 Years Min Dry Bulb")                                                         \
  X(ExtremeN20YearsMaxDryBulb, 65, "Extreme N20 Years Max Dry Bulb")                                                         \
  X(ExtremeN50YearsMinDryBulb, 66, "Extreme N50 Years Min Dry Bulb")                                                         \
  X(ExtremeN50YearsMaxDryBulb, 67, "Extreme N50 Years Max Dry Bulb")

VANTORA_ENUM(WeatherDesignField, VANTORA_WEATHER_DESIGN_FIELD_ROWS)

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_DATA_WEATHERFIELDS_HPP
