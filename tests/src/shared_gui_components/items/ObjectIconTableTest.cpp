/*
 * Pins down the table that maps a type number to a full-size and a mini pixmap. A hand-written
 * list of keys and image names is the reference, and two map descriptions let the same loops run
 * over both lookups. The tests compare the pixmaps with images read straight from the Qt
 * resources, and scan the whole key range so that an entry absent from the list is noticed too.
 * Key 0 yields the missing icon, and a pointer equal to that pixmap is how the tests recognise a
 * key without an entry of its own.
 */
#include <shared_gui_components/items/ObjectIconTable.hpp>

#include <QCryptographicHash>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using vantora::ObjectIconTable;

namespace {

// Every key of the table with its full-size and mini image; "" where the map
// has no entry for the key.
struct ExpectedIcons
{
  // The number passed to icon() and miniIcon(). Key 0 is the fallback and names no listed object
  // type.
  std::uint32_t type;
  // Image name without folder and extension, so "boiler" is read from ":/images/boiler.png".
  std::string full;
  // Image name below the mini_icons folder. It often differs from the full-size name, so neither
  // can be derived from the other.
  std::string mini;
};

// The two columns are independent: 944 has only a mini image, 1005 only a full-size one, 1043
// both. Names may repeat, as "mixer" does for 1005, 1013 and 1115. Adding or removing an entry in
// the table means changing the row here and the expected totals in hasTheKeysAndImagesItIsKnownBy.
const std::vector<ExpectedIcons> expectedIcons = {
  {0, "missing_icon", "missing_icon"},
  {861, "", "site"},
  {874, "", "building_story"},
  {876, "", "default_construction_set"},
  {877, "", "default_schedule_set"},
  {878, "", "default_subsurface_constructions"},
  {879, "", "default_surface_constructions"},
  {881, "", "space_type"},
  {883, "", "material"},
  {884, "", "material_airgap"},
  {885, "", "material_infrared_transparent"},
  {886, "", "insulation"},
  {887, "", "grassanddirt"},
  {888, "", "mini_window_blinds"},
  {889, "", "mini_window_daylightredirectiondevice"},
  {890, "", "window_material_glazing"},
  {891, "", "window_material_glazing"},
  {892, "", "window_material_glazing"},
  {893, "", "mini_window_thermoc"},
  {894, "", "mini_window_refraction"},
  {895, "", "mini_window_screen"},
  {896, "", "mini-window-shade"},
  {897, "", "min_window_simple_glazing"},
  {903, "", "construction"},
  {904, "", "construction_undergnd"},
  {905, "", "construction_gnd"},
  {906, "", "construct_inter_source"},
  {907, "", "construction_air_boundary"},
  {908, "", "min_window_data"},
  {910, "", "internal_mass_definition"},
  {911, "", "people_definition"},
  {912, "", "lights_definition"},
  {913, "", "luminaire_definition"},
  {914, "", "electric_equipment_definition"},
  {916, "", "gas_equipment_definition"},
  {918, "", "steam_equipment_definition"},
  {919, "", "other_equipment_definition"},
  {923, "", "schedule"},
  {928, "", "schedule"},
  {929, "", "schedule"},
  {930, "", "schedule"},
  {931, "", "schedule"},
  {935, "", "building"},
  {939, "", "facility"},
  {940, "", "interior_partition_surface"},
  {941, "", "interior_partition_surface_group"},
  {942, "", "shading_surface"},
  {943, "", "shading_surface_group"},
  {944, "", "space"},
  {945, "", "surface"},
  {946, "", "subsurface"},
  {962, "", "internal_mass"},
  {963, "", "people"},
  {964, "", "lights"},
  {965, "", "luminaire"},
  {966, "", "electric_equipment"},
  {968, "", "gas_equipment"},
  {970, "", "steam_equipment"},
  {971, "", "other_equipment"},
  {972, "", "infiltration"},
  {973, "", "mini_infiltration_leak"},
  {978, "", "daylighting_control"},
  {979, "", "glare_sensor"},
  {980, "", "illuminance_map"},
  {984, "", "mini_display_case"},
  {985, "air_cooled", "mini_air_cooled"},
  {986, "evap_cooled", "mini_evap_cooled"},
  {987, "water_cooled", "mini_water_cooled"},
  {988, "condenser_cascade", "mini_condenser_cascade"},
  {989, "", "mini_compressor"},
  {993, "", "mini_mechanical-sub-cooler"},
  {994, "", "mini_slhx"},
  {995, "", "mini_refrigeration_system"},
  {998, "", "mini_walkin_case"},
  {1001, "vrf_outdoor", "mini_vrf_outdoor"},
  {1003, "OAMixer", "OAMixer"},
  {1005, "mixer", ""},
  {1006, "splitter", ""},
  {1007, "heat_pump3", "heat_pump3"},
  {1008, "DXCoolingCoil", ""},
  {1009, "heat_pump3", "heat_pump3"},
  {1010, "unitary_system", "mini_unitary_system"},
  {1011, "unitary_system", "mini_unitary_system"},
  {1013, "mixer", ""},
  {1014, "splitter", ""},
  {1015, "vav_noreheat", "vav_noreheat"},
  {1016, "vav-reheat", "vav-reheat"},
  {1017, "air_terminal_inlet_mixer", "mini_air_terminal_inlet_mixer"},
  {1018, "cav_reheat", "cav_reheat"},
  {1019, "series_fan_terminal", "series_fan_terminal"},
  {1020, "parallel_fan_terminal", "parallel_fan_terminal"},
  {1021, "single_ducts_constant_vol_4pipe", "four_pipe_induction_terminal"},
  {1022, "airterminal_fourpipebeam", "airterminal_fourpipebeam"},
  {1023, "chilled_beam", "chilled_beam"},
  {1024, "direct-air", "direct-air"},
  {1025, "vav_noreheat", "vav_noreheat"},
  {1026, "vav-reheat", "vav-reheat"},
  {1027, "airterminal_dualduct_vav_outdoorair", "airterminal_dualduct_vav_outdoorair"},
  {1028, "airterminal_dualduct_constantvolume", "airterminal_dualduct_constantvolume"},
  {1029, "airterminal_dualduct_vav", "airterminal_dualduct_vav"},
  {1031, "hvac-icon", "setpoint_mixed"},
  {1032, "hvac-icon", "setpoint_mixed"},
  {1033, "hvac-icon", "setpoint_mixed"},
  {1034, "hvac-icon", "setpoint_mixed"},
  {1035, "hvac-icon", "setpoint_mixed"},
  {1036, "hvac-icon", "setpoint_mixed"},
  {1037, "hvac-icon", "setpoint_mixed"},
  {1038, "hvac-icon", "setpoint_mixed"},
  {1039, "hvac-icon", "setpoint_mixed"},
  {1040, "hvac-icon", "setpoint_mixed"},
  {1041, "hvac-icon", "setpoint_mixed"},
  {1042, "hvac-icon", "setpoint_mixed"},
  {1043, "boiler", "boiler"},
  {1044, "boiler_steam", "boiler_steam"},
  {1045, "heatpump_watertowater_equationfit_heating", "heatpump_watertowater_equationfit_heating"},
  {1046, "heatpump_watertowater_equationfit_cooling", "heatpump_watertowater_equationfit_cooling"},
  {1049, "chiller_air", "chiller_air"},
  {1052, "centralheatpumpsystem", "centralheatpumpsystem"},
  {1055, "chiller_absorption_indirect", "mini_chiller_absorption_indirect"},
  {1056, "chiller_absorption_direct", "mini_chiller_absorption_direct"},
  {1057, "cooling_tower", "mini_cooling_tower"},
  {1058, "cooling_tower_2speed", "mini_cooling_tower_2speed"},
  {1059, "cooling_tower_variable", "mini_cooling_tower_variable"},
  {1062, "districtcooling", "districtcooling"},
  {1063, "districtheating", "districtheating"},
  {1064, "ground_heat_exchanger_vertical", "ground_heat_exchanger_vertical"},
  {1065, "ground_heat_exchanger_horizontal", "mini_ground_heat_exchanger_horizontal"},
  {1066, "coilcoolingchilledbeam", "coilcoolingchilledbeam_mini"},
  {1067, "coilcoolingfourpipebeam", "coilcoolingfourpipebeam"},
  {1068, "coilheatingfourpipebeam", "coilheatingfourpipebeam"},
  {1073, "dxcoolingcoil_singlespeed", "mini_dxcoolingcoil_singlespeed"},
  {1074, "dxcoolingcoil_2stage_humidity", "mini_dxcoolingcoil_2stage_humidity"},
  {1076, "dx_cooling_multispeed", "mini_dx_cooling_coil_multispeed"},
  {1078, "dxcoolingcoil_2speed", "mini-dxcoolingcoil_2speed"},
  {1079, "coil_system_coolingwater_heat_exchanger", "mini_coil_system_water"},
  {1080, "coilsystem_cooling_dx", "mini_coilsystem_cooling_DX"},
  {1083, "coilcoolinglowtemprad_constflow", "coilcoolinglowtemprad_constflow"},
  {1084, "coilcoolinglowtemprad_varflow", "coilcoolinglowtemprad_varflow"},
  {1085, "cool_coil", "cool_coil"},
  {1086, "wahpDXCC", "wahpDXCC_mini"},
  {1087, "coil_ht_dx_singlespeed", "coil_ht_dx_singlespeed_mini"},
  {1089, "electric_furnace", "electric_furnace_mini"},
  {1092, "furnace", "furnace"},
  {1093, "furnace_multi_stage", "mini_furnace_multi_stage"},
  {1095, "coilheatingdesuperheater", "coilheatingdesuperheater"},
  {1097, "coilheatinglowtemprad_constflow", "coilheatinglowtemprad_constflow"},
  {1098, "coilheatinglowtemprad_varflow", "coilheatinglowtemprad_varflow"},
  {1099, "heat_coil", "heat_coil"},
  {1100, "coilheatingwater_baseboard", "coilheatingwater_baseboard_mini"},
  {1101, "Coil_Heating_Water_Baseboard_Radiant", "Coil_Heating_Water_Baseboard_Radiant"},
  {1102, "wahpDXHC", "wahpDXHC_mini"},
  {1105, "ht_coil_dx_vari", "mini_ht_coil_dx_vari"},
  {1107, "cool_coil_dx_vari_speed", "mini_cool_coil_dx_vari_speed"},
  {1109, "Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit", "Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit"},
  {1111, "Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit", "Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit"},
  {1113, "coilcooling_water_panel_radiant", "coilcooling_water_panel_radiant"},
  {1115, "mixer", ""},
  {1116, "splitter", ""},
  {1143, "", "outdoor_air"},
  {1145, "electric_humidifier", "mini_electric_humidifier"},
  {1146, "gas_humidifier", "gas_humidifier"},
  {1147, "indirectEvap", "indirectEvap"},
  {1148, "directEvap", "directEvap"},
  {1149, "evap_fluid_cooler", "evap_fluid_cooler"},
  {1150, "evap_fluid_cooler_two_speed", "evap_fluid_cooler_two_speed"},
  {1151, "fan_systemmodel", "fan_systemmodel"},
  {1152, "fan_constant", "fan_constant"},
  {1153, "fan_variable", "fan_variable"},
  {1154, "fan_on_off", "fan_on_off_mini"},
  {1155, "fan_componentmodel", "fan_componentmodel"},
  {1156, "fan_zoneexhaust", "fan_zoneexhaust"},
  {1157, "heat_transfer_outdoorair", "heat_transfer_mini"},
  {1160, "fluid_hx", "fluid_hx_mini"},
  {1164, "pipe", "pipe"},
  {1175, "plant_temp_source", "mini_plant_temp_source"},
  {1176, "plant_profile", "mini_plant_profile"},
  {1177, "pump_constant", "pump_constant"},
  {1178, "pump_variable", "pump_variable"},
  {1179, "headered_pumps_constant", "mini_headered_pumps_constant"},
  {1180, "headered_pumps_variable", "mini_headered_pumps_variable"},
  {1181, "tempering_valve", "mini_tempering_valve"},
  {1182, "", "setpoint_follow_outdoorair"},
  {1183, "", "setpoint_mixed"},
  {1184, "", "setpoint_outdoorair"},
  {1185, "", "setpoint_pretreat"},
  {1186, "", "setpoint_singlezone"},
  {1187, "", "setpoint_singlezone_humidity_min"},
  {1188, "", "setpoint_multizone_minhumidity_avg"},
  {1189, "", "setpoint_multizone_humidity_min"},
  {1190, "", "setpoint_scheduled"},
  {1191, "", "setpoint_dual"},
  {1192, "", "setpoint_warmest"},
  {1193, "", "setpoint_warmest_tempflow"},
  {1194, "", "setpoint_coldest"},
  {1195, "", "setpoint_follow_ground_temp"},
  {1196, "", "setpoint_follow_system_node"},
  {1197, "", "setpoint_multizone_cooling"},
  {1198, "", "setpoint_multizone_heating"},
  {1199, "", "setpoint_multizone_humidity_max"},
  {1200, "", "setpoint_multizone_maxhumidity_avg"},
  {1201, "", "setpoint_onestage_cooling"},
  {1202, "", "setpoint_onestage_heating"},
  {1203, "", "setpoint_singlezone_humidity_max"},
  {1204, "", "setpoint_singlezone"},
  {1205, "", "setpoint_singlezone"},
  {1206, "", "setpoint_systemnodereset_temperature"},
  {1207, "", "setpoint_systemnodereset_humidity"},
  {1212, "zone", "thermal_zone"},
  {1219, "baseboard_electric", "baseboard_electric"},
  {1220, "baseboard_water", "baseboard_water"},
  {1221, "hightempradiant", "hightempradiant"},
  {1222, "", "zonehvac_low_temperature_radiant_electric"},
  {1224, "four_pipe_fan_coil", "four_pipe_fan_coil"},
  {1225, "lowtempradiant_constflow", "lowtempradiant_constflow"},
  {1226, "lowtempradiant_varflow", "lowtempradiant_varflow"},
  {1227, "system_type_2", "system_type_2"},
  {1228, "system_type_1", "system_type_1"},
  {1229, "vrf_unit", "mini_vrf_unit"},
  {1230, "watertoairHP", "watertoairHP"},
  {1231, "heat_coil-uht", "heat_coil-uht"},
  {1232, "dehumidifier_dx", "mini_dehumidifier_dx"},
  {1233, "energy_recov_vent", "mini_energy_recov_vent"},
  {1235, "unit_ventilator", "mini_unit_ventilator"},
  {1236, "baseboard_rad_convect_water", "mini_baseboard_rad_convect_water"},
  {1237, "baseboard_rad_convect_electric", "mini_baseboard_rad_convect_electric"},
  {1238, "zonehvac_coolingpanel_radiantconvective_water", "zonehvac_coolingpanel_radiantconvective_water"},
  {1240, "water_heater_mixed", "water_heater_mixed"},
  {1241, "water_heater", "water_heater"},
  {1247, "water_heater_stratified", "water_heater_stratified"},
  {1249, "sink", "sinkmini_icon_definition"},
  {1250, "", "sink"},
  {1251, "water_connection", "water_connection"},
  {1252, "thermal_storage_ice", "mini_thermal_storage_ice"},
  {1253, "thermal_storage_strat", "mini_thermal_storage_strat"},
  {1254, "duct", "mini_duct"},
  {1255, "fluid_cooler_single", "mini_fluid_cooler_single"},
  {1256, "fluid_cooler_two", "mini_fluid_cooler_two"},
  {1257, "pipe_indoor", "mini_pipe_indoor"},
  {1258, "pipe_outdoor", "mini_pipe_outdoor"},
  {1261, "solarcollector_flatplate_water", "solarcollector_flatplate_water"},
  {1263, "solarcollector_integralstorage", "solarcollector_integralstorage"},
  {1265, "solarcollector_flatplate_photovoltaicthermal", "solarcollector_flatplate_photovoltaicthermal"},
  {1267, "generator_microturbine_heatrecovery", "generator_microturbine_heatrecovery"},
  {1277, "generator_fuelcell_exhaustgastowaterheatexchanger", "generator_fuelcell_exhaustgastowaterheatexchanger"},
  {1377, "user_defined", "user_defined"},
};

// Expected size of a full-size image. The type is tested before the name, and whatever matches
// neither is 100 by 100. So 1003 gives 200x100, 1010 gives 80x80 through its name
// "unitary_system", 1031 gives 30x30 through "hvac-icon", and 1043 falls through to 100x100.
// Callers skip empty names first, because a key without an image would also get the default size.
QSize fullSize(std::uint32_t type, const std::string& name) {
  if (type == 1003 || type == 1157 || type == 1249 || type == 1251) {
    return {200, 100};
  }
  if (name == "unitary_system") {
    return {80, 80};
  }
  if (name == "hvac-icon") {
    return {30, 30};
  }
  return {100, 100};
}

// Expected size of a mini image, with 24 by 24 as the default. The exceptions are not those of
// fullSize: 1249 is wide in both maps but is only 24x12 here, found by its image name, and 1062 is
// 40x40 here although its full-size image has the usual 100x100. 1193 gets 25x25 through its name.
QSize miniSize(std::uint32_t type, const std::string& name) {
  if (type == 1003 || type == 1157 || type == 1251) {
    return {48, 24};
  }
  if (type == 1062 || type == 1063) {
    return {40, 40};
  }
  if (name == "sinkmini_icon_definition") {
    return {24, 12};
  }
  if (name == "setpoint_warmest_tempflow") {
    return {25, 25};
  }
  return {24, 24};
}

QString resourcePath(const std::string& folder, const std::string& name, const char* suffix = "") {
  return QString::fromStdString(folder + name) + suffix + ".png";
}

// Comparing QImages takes the pixel format into account, so both sides of a comparison are brought
// to ARGB32 first. The pointer must not be null.
QImage imageOf(const QPixmap* pixmap) {
  return pixmap->toImage().convertToFormat(QImage::Format_ARGB32);
}

// Digest of the pixels, used as a set or map key to find images that look the same. A null image
// has no rows and hashes as empty input, so all null images share one digest.
QByteArray pixelHash(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash hash(QCryptographicHash::Sha1);
  // Goes row by row and takes only width times 4 bytes, the four bytes per pixel of ARGB32, so the
  // result does not depend on how long a scan line is in memory.
  for (int y = 0; y < argb.height(); ++y) {
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4));
  }
  return hash.result();
}

// Describes one of the two maps, so that a test can loop over both. The member pointers select the
// lookup method of the table and the matching column of ExpectedIcons; they must belong to the
// same map, or the expectations would be checked against the wrong images.
struct MapCase
{
  // Shown through SCOPED_TRACE, to tell which map a failure belongs to.
  const char* name;
  // Called as (table->*map.lookup)(key); the parentheses are needed because the call binds tighter
  // than ->*.
  const QPixmap* (ObjectIconTable::*lookup)(std::uint32_t) const;
  // Read as expected.*map.image; an empty string means that this map has no entry for the row's
  // key.
  std::string ExpectedIcons::*image;
  const char* folder;
  QSize (*size)(std::uint32_t, const std::string&);
};

// The order matters: hasTheKeysAndImagesItIsKnownBy uses the same index for its expected totals,
// full-size first and mini second.
const MapCase maps[] = {
  {"full-size", &ObjectIconTable::icon, &ExpectedIcons::full, ":/images/", &fullSize},
  {"mini", &ObjectIconTable::miniIcon, &ExpectedIcons::mini, ":/images/mini_icons/", &miniSize},
};

}  // namespace

TEST(ObjectIconTable, everyKeyShowsItsImageAtItsSize) {
  const auto* table = ObjectIconTable::instance();
  for (const auto& map : maps) {
    SCOPED_TRACE(map.name);
    // Key 0 returns the missing icon's own pixmap. Comparing pointers with it, not pixels, tells
    // whether a key has an entry.
    const QPixmap* fallback = (table->*map.lookup)(0);
    for (const auto& expected : expectedIcons) {
      SCOPED_TRACE("type " + std::to_string(expected.type));
      const QPixmap* pixmap = (table->*map.lookup)(expected.type);
      // Asserts rather than expectations, since the lines below dereference the pixmap and compare
      // its contents.
      ASSERT_NE(pixmap, nullptr);
      ASSERT_FALSE(pixmap->isNull());
      const std::string& name = expected.*map.image;
      // No name means no entry, so the lookup must hand back the very same fallback pixmap, not a
      // copy of it.
      if (name.empty()) {
        EXPECT_EQ(pixmap, fallback);
        continue;
      }
      // Row 0 is the fallback itself and would fail this check, but its size and pixels are still
      // verified below.
      if (expected.type != 0) {
        EXPECT_NE(pixmap, fallback);
      }
      EXPECT_EQ(pixmap->size(), map.size(expected.type, name));
      // The file is loaded afresh from the resources, so an entry that shows another key's image
      // is caught even when the sizes agree.
      EXPECT_EQ(imageOf(pixmap), QImage(resourcePath(map.folder, name)).convertToFormat(QImage::Format_ARGB32));
    }
  }
}

// The table itself rather than the rows above: every key that has an entry of
// its own is a type the schema knows, every entry's image loaded, and the
// entries, their distinct images and their keys are the ones listed above.
TEST(ObjectIconTable, hasTheKeysAndImagesItIsKnownBy) {
  const auto* table = ObjectIconTable::instance();
  const auto& known = vantora::IddObjectType::validValues();
  // Past the schema's numbering too: an entry there would name no type.
  const auto lastKey = static_cast<std::uint32_t>(*known.rbegin()) + 1000u;
  // Number of entries per map, in the order of maps. Key 0 is included, since the set of keys
  // below starts with it.
  const std::size_t entries[] = {147, 238};
  // Number of distinct pictures per map, smaller than the entries because several keys share an
  // image. The missing icon counts as one.
  const std::size_t images[] = {128, 214};
  for (std::size_t m = 0; m < std::size(maps); ++m) {
    const auto& map = maps[m];
    SCOPED_TRACE(map.name);
    const QPixmap* fallback = (table->*map.lookup)(0);
    // The loop starts at 1 and skips whatever returns the fallback, so key 0 and its picture have
    // to be put in by hand to be counted.
    std::set<std::uint32_t> keys{0};
    std::set<QByteArray> looks{pixelHash(fallback->toImage())};
    for (std::uint32_t key = 1; key <= lastKey; ++key) {
      const QPixmap* pixmap = (table->*map.lookup)(key);
      // Same pointer as key 0: this key has no entry. An entry that repeats another key's picture
      // still has a pixmap of its own and is counted.
      if (pixmap == fallback) {
        continue;
      }
      keys.insert(key);
      EXPECT_EQ(known.count(static_cast<int>(key)), 1u) << key;
      EXPECT_FALSE(pixmap->isNull()) << key;
      // Equal pictures collapse into one digest. Images that failed to load would collapse too and
      // lower the total.
      looks.insert(pixelHash(pixmap->toImage()));
    }
    EXPECT_EQ(keys.size(), entries[m]);
    EXPECT_EQ(looks.size(), images[m]);
    // The first element is always 0, so the one after it is the lowest real key. The listed mini
    // images start at 861 and the full-size ones at 985; both end at 1377.
    EXPECT_GE(*std::next(keys.begin()), 861u);
    EXPECT_LE(*keys.rbegin(), 1377u);
    // The keys that the list gives an image in this map. Comparing whole sets finds an entry
    // missing from the table as well as one missing from the list, which the totals alone could
    // confuse when one of each occurs.
    std::set<std::uint32_t> listed;
    for (const auto& expected : expectedIcons) {
      if (!(expected.*map.image).empty()) {
        listed.insert(expected.type);
      }
    }
    EXPECT_EQ(keys, listed);
  }
}

TEST(ObjectIconTable, typesWithoutAnImageGetTheMissingIcon) {
  const auto* table = ObjectIconTable::instance();
  const QImage missingFull(":/images/missing_icon.png");
  const QImage missingMini(":/images/mini_icons/missing_icon.png");
  // Two null images compare equal, so without these checks a missing resource could pass the
  // comparisons below.
  ASSERT_FALSE(missingFull.isNull());
  ASSERT_FALSE(missingMini.isNull());
  EXPECT_EQ(imageOf(table->icon(0)), missingFull.convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(imageOf(table->miniIcon(0)), missingMini.convertToFormat(QImage::Format_ARGB32));

  // 944 has a mini icon only, 1005 a full-size icon only; 1002 and 5000 are no keys.
  EXPECT_EQ(table->icon(944), table->icon(0));
  EXPECT_NE(table->miniIcon(944), table->miniIcon(0));
  EXPECT_EQ(table->miniIcon(1005), table->miniIcon(0));
  EXPECT_NE(table->icon(1005), table->icon(0));
  // 860 and 1378 lie directly outside the range of keys, 1 comes right after the fallback key, and
  // 1002 is a gap inside the range. All of them must reach the same fallback pixmap in both maps.
  for (std::uint32_t unknown : {1002u, 5000u, 1u, 860u, 1378u}) {
    EXPECT_EQ(table->icon(unknown), table->icon(0)) << unknown;
    EXPECT_EQ(table->miniIcon(unknown), table->miniIcon(0)) << unknown;
  }
}

TEST(ObjectIconTable, eachEntryOwnsItsPixmapAndLookupsAreStable) {
  const auto* table = ObjectIconTable::instance();
  // Repeated calls return the same table, and repeated lookups the same pixmap, so a caller may
  // compare the pointers as the tests here do.
  EXPECT_EQ(ObjectIconTable::instance(), table);
  EXPECT_EQ(table->icon(1043), table->icon(1043));
  EXPECT_EQ(table->miniIcon(985), table->miniIcon(985));
  // 1005 and 1013 both show "mixer".
  EXPECT_NE(table->icon(1005), table->icon(1013));
  // The pointers differ but the pixels agree: sharing an image name does not mean sharing a
  // pixmap. The scan for keys relies on this kind of distinction when it counts entries and
  // pictures separately.
  EXPECT_EQ(imageOf(table->icon(1005)), imageOf(table->icon(1013)));
  EXPECT_EQ(imageOf(table->miniIcon(985)), QImage(":/images/mini_icons/mini_air_cooled.png").convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(table->icon(1043)->size(), QSize(100, 100));
  EXPECT_EQ(table->miniIcon(1043)->size(), QSize(24, 24));
}

// Images with different names stand for different things and must not look alike.
TEST(ObjectIconTable, differentImagesLookDifferent) {
  for (const auto& map : maps) {
    SCOPED_TRACE(map.name);
    // Declared inside the loop, so pictures are compared within one map only; a mini image may
    // repeat the look of a full-size one.
    std::map<QByteArray, std::string> seen;
    std::set<std::string> names;
    for (const auto& expected : expectedIcons) {
      const std::string& name = expected.*map.image;
      // Each name is examined once. For "mixer", 1005 inserts the name, while 1013 and 1115 find
      // it present and are skipped; otherwise they would be reported as looking like themselves.
      if (!name.empty() && names.insert(name).second) {
        const QImage image(resourcePath(map.folder, name));
        // emplace leaves an existing element alone, so on a collision the iterator points at the
        // earlier image and the message can name both.
        const auto [it, inserted] = seen.emplace(pixelHash(image), name);
        EXPECT_TRUE(inserted) << name << " looks exactly like " << it->second;
      }
    }
  }
}

TEST(ObjectIconTable, everyImageHasADoubleSizeVariant) {
  for (const auto& map : maps) {
    SCOPED_TRACE(map.name);
    for (const auto& expected : expectedIcons) {
      const std::string& name = expected.*map.image;
      if (name.empty()) {
        continue;
      }
      // Qt looks for an "@2x" file next to an image on high-density screens. Here it is opened by
      // its full name, so its size is read in plain pixels.
      const QImage twice(resourcePath(map.folder, name, "@2x"));
      ASSERT_FALSE(twice.isNull()) << name;
      // Both dimensions double: the mini image of 1003 is 48x24, so its variant must be 96x48, and
      // the one of 1193 goes from 25x25 to 50x50.
      EXPECT_EQ(twice.size(), map.size(expected.type, name) * 2) << name;
    }
  }
}

// The keys are the SDK's type numbers; a renumbered type would show another's image.
TEST(ObjectIconTable, keysAreTheTypesTheImagesShow) {
  // A sample spread over the key range, from the lowest key 861 to the highest 1377, so that a
  // shift in the numbering between them is likely to show.
  const std::pair<std::uint32_t, const char*> types[] = {
    {861, "VT:Site"},          {944, "VT:Space"},
    {985, "VT:Refrigeration:Condenser:AirCooled"},
    {1003, "VT:AirLoopHVAC:OutdoorAirSystem"},
    {1043, "VT:Boiler:HotWater"}, {1212, "VT:ThermalZone"},
    {1224, "VT:ZoneHVAC:FourPipeFanCoil"}, {1377, "VT:PlantComponent:UserDefined"},
  };
  for (const auto& [type, name] : types) {
    EXPECT_EQ(vantora::IddObjectType(static_cast<int>(type)).valueDescription(), name);
  }
  const auto* table = ObjectIconTable::instance();
  // The lookups also take an IddObjectType, which converts to its number. The named constants must
  // therefore lead to the same pixmaps as the literal keys.
  EXPECT_EQ(table->icon(vantora::IddObjectType(vantora::IddObjectType::VT_ThermalZone)), table->icon(1212));
  EXPECT_EQ(table->miniIcon(vantora::IddObjectType(vantora::IddObjectType::VT_Space)), table->miniIcon(944));
  // A default-constructed type has to end at the missing icon, just as key 0 does.
  EXPECT_EQ(table->icon(vantora::IddObjectType()), table->icon(0));
}
