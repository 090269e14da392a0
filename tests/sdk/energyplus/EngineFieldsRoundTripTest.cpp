// The settings loops, terminals, zone units, unitary systems and heat-pump
// water heaters share with their engine objects: each set away from its
// default reaches the engine text as set and reads back unchanged.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // One object under test. The name links everything: setEverySharedField finds the object by it
  // in the built model, and expectRoundTrip uses it again in the engine text and in the model read
  // back. It must therefore match, to the letter, a name given in building() or grownBuilding().
  struct Case
  {
    const char* name;
    T::domain modelType;
    T::domain engineType;
    // A name given here must be a field of the model type, since its index is taken with value().
    // The initializer lets the entries in cases leave it out, and the walk then starts at field 0.
    const char* firstField = nullptr;  // set only from this field on; none: every field
  };

  // Each of these types carried no setting of its own before, so every field
  // it shares with its engine type by name is one the user now sets.
  const std::vector<Case> cases = {
    {"Hot Water", T::VT_PlantLoop, T::PlantLoop},
    {"Office VAV", T::VT_AirTerminal_SingleDuct_VAV_Reheat, T::AirTerminal_SingleDuct_VAV_Reheat},
    {"Lobby Series PIU", T::VT_AirTerminal_SingleDuct_SeriesPIU_Reheat, T::AirTerminal_SingleDuct_SeriesPIU_Reheat},
    {"Lab Parallel PIU", T::VT_AirTerminal_SingleDuct_ParallelPIU_Reheat, T::AirTerminal_SingleDuct_ParallelPIU_Reheat},
    {"Store CV", T::VT_AirTerminal_SingleDuct_ConstantVolume_Reheat, T::AirTerminal_SingleDuct_ConstantVolume_Reheat},
    {"Hall Heat and Cool", T::VT_AirTerminal_SingleDuct_VAV_HeatAndCool_Reheat,
     T::AirTerminal_SingleDuct_VAV_HeatAndCool_Reheat},
    {"Office PTAC", T::VT_ZoneHVAC_PackagedTerminalAirConditioner, T::ZoneHVAC_PackagedTerminalAirConditioner},
    {"Lab Fan Coil", T::VT_ZoneHVAC_FourPipeFanCoil, T::ZoneHVAC_FourPipeFanCoil},
    {"Store Unit Heater", T::VT_ZoneHVAC_UnitHeater, T::ZoneHVAC_UnitHeater},
    {"Store PTHP", T::VT_ZoneHVAC_PackagedTerminalHeatPump, T::ZoneHVAC_PackagedTerminalHeatPump},
    {"Hall WSHP", T::VT_ZoneHVAC_WaterToAirHeatPump, T::ZoneHVAC_WaterToAirHeatPump},
    {"Hall Unit Ventilator", T::VT_ZoneHVAC_UnitVentilator, T::ZoneHVAC_UnitVentilator},
    {"Unitary", T::VT_AirLoopHVAC_UnitarySystem, T::AirLoopHVAC_UnitarySystem},
    {"Hall Heat Pump Water Heater", T::VT_WaterHeater_HeatPump, T::WaterHeater_HeatPump_PumpedCondenser},
  };

  // Every kind above, placed where the translators write it.
  Model building() {
    // A function that returns a value cannot use the ASSERT macros, which return void, so failures
    // here are recorded with EXPECT and building goes on. A topology that could not be connected
    // shows up first as one of these failures and only later as a missing object or field.
    Model model;
    PlantLoop hot = named(PlantLoop(model), "Hot Water");
    hot.addSupplyBranchForComponent(add(model, T::VT_Boiler_HotWater, "Boiler"));
    PlantLoop chilled = named(PlantLoop(model), "Chilled Water");
    PlantLoop condenser = named(PlantLoop(model), "Condenser Water");
    PlantLoop service = named(PlantLoop(model), "Service Water");

    AirLoopHVAC air = named(AirLoopHVAC(model), "Air");
    auto outlet = air.supplyOutletNode();
    add(model, T::VT_Fan_VariableVolume, "Supply Fan").addToNode(outlet);
    // The order of the names fixes the indices used below: 0 is Office, 1 Lobby, 2 Lab, 3 Store
    // and 4 Hall. Adding a name anywhere but at the end would move terminals and units to other
    // zones.
    std::vector<ThermalZone> zones;
    for (const auto* name : {"Office", "Lobby", "Lab", "Store", "Hall"}) {
      zones.push_back(named(ThermalZone(model), name));
    }
    // Connects both sides of a reheat terminal: its air side to the zone through the air loop, and
    // its reheat coil to the demand side of the hot water loop. The coil is reached through the
    // field "Reheat Coil Name", so one lambda serves five terminal classes. It needs a terminal
    // that has that field and already points to a coil, because the target is dereferenced without
    // a check.
    auto reheat = [&](HVACComponent terminal, ThermalZone& zone) {
      EXPECT_TRUE(air.multiAddBranchForZone(zone, terminal));
      EXPECT_TRUE(hot.addDemandBranchForComponent(
        terminal.getTarget(terminal.iddObject().getFieldIndex("Reheat Coil Name").value())->cast<HVACComponent>()));
    };
    reheat(named(AirTerminalSingleDuctVAVReheat(model), "Office VAV"), zones[0]);
    reheat(named(AirTerminalSingleDuctSeriesPIUReheat(model), "Lobby Series PIU"), zones[1]);
    reheat(named(AirTerminalSingleDuctParallelPIUReheat(model), "Lab Parallel PIU"), zones[2]);
    reheat(named(AirTerminalSingleDuctConstantVolumeReheat(model), "Store CV"), zones[3]);
    reheat(named(AirTerminalSingleDuctVAVHeatAndCoolReheat(model), "Hall Heat and Cool"), zones[4]);

    EXPECT_TRUE(named(ZoneHVACPackagedTerminalAirConditioner(model), "Office PTAC").addToThermalZone(zones[0]));
    // The fan coil needs two plant loops, its heating coil on hot water and its cooling coil on
    // chilled water. It is kept in a variable because its coils are asked for after it has been
    // placed in the zone.
    auto fanCoil = named(ZoneHVACFourPipeFanCoil(model), "Lab Fan Coil");
    EXPECT_TRUE(fanCoil.addToThermalZone(zones[2]));
    EXPECT_TRUE(hot.addDemandBranchForComponent(fanCoil.heatingCoil()));
    EXPECT_TRUE(chilled.addDemandBranchForComponent(fanCoil.coolingCoil()));
    EXPECT_TRUE(named(ZoneHVACUnitHeater(model), "Store Unit Heater").addToThermalZone(zones[3]));
    EXPECT_TRUE(named(ZoneHVACPackagedTerminalHeatPump(model), "Store PTHP").addToThermalZone(zones[3]));
    EXPECT_TRUE(placeWaterToAirHeatPump(named(ZoneHVACWaterToAirHeatPump(model), "Hall WSHP"), zones[4], condenser));
    auto ventilator = named(ZoneHVACUnitVentilator(model), "Hall Unit Ventilator");
    EXPECT_TRUE(ventilator.addToThermalZone(zones[4]));
    // The coil has to be set before the next line, which takes heatingCoil().value() and has
    // nothing to connect until then.
    EXPECT_TRUE(ventilator.setHeatingCoil(named(CoilHeatingWater(model), "Ventilator Coil")));
    EXPECT_TRUE(hot.addDemandBranchForComponent(ventilator.heatingCoil().value()));

    auto waterHeater = named(WaterHeaterHeatPump(model), "Hall Heat Pump Water Heater");
    EXPECT_TRUE(waterHeater.addToThermalZone(zones[4]));
    // The tank is an object of its own that comes with the water heater. It, not the heat pump, is
    // what joins the supply side of the service water loop.
    waterHeater.tank().setName("Hall Tank");
    EXPECT_TRUE(service.addSupplyBranchForComponent(waterHeater.tank()));

    // The unitary system gets a loop and a zone of its own, apart from the loop "Air", which
    // already has its supply fan and the reheat terminals. Its own fan is set on the system itself
    // and not placed on the loop.
    AirLoopHVAC unitaryLoop = named(AirLoopHVAC(model), "Unitary Air");
    ThermalZone shop = named(ThermalZone(model), "Shop");
    AirTerminalSingleDuctConstantVolumeNoReheat shopTerminal(model);
    EXPECT_TRUE(unitaryLoop.multiAddBranchForZone(shop, shopTerminal));
    AirLoopHVACUnitarySystem unitary = named(AirLoopHVACUnitarySystem(model), "Unitary");
    EXPECT_TRUE(unitary.setSupplyFan(FanOnOff(model)));
    auto unitaryOutlet = unitaryLoop.supplyOutletNode();
    EXPECT_TRUE(unitary.addToNode(unitaryOutlet));
    // The loops' set-points, without which the engine refuses them.
    finishLoops(model);
    return model;
  }

  // Types ending in a repeating group: the fixed fields they gained, each
  // from the first of them on.
  const std::vector<Case> grownCases = {
    {"Rooftop Cooling", T::VT_Coil_Cooling_DX_MultiSpeed, T::Coil_Cooling_DX_MultiSpeed,
     "Minimum Outdoor Dry-Bulb Temperature for Compressor Operation"},
    {"Rooftop Heating", T::VT_Coil_Heating_DX_MultiSpeed, T::Coil_Heating_DX_MultiSpeed,
     "Outdoor Dry-Bulb Temperature to Turn On Compressor"},
    {"Split Cooling", T::VT_Coil_Cooling_DX_VariableSpeed, T::Coil_Cooling_DX_VariableSpeed, "Maximum Cycling Rate"},
    {"Split Heating", T::VT_Coil_Heating_DX_VariableSpeed, T::Coil_Heating_DX_VariableSpeed,
     "Outdoor Dry-Bulb Temperature to Turn On Compressor"},
    {"Loop Heat Pump Cooling", T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit,
     T::Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, "Maximum Cycling Rate"},
    {"Lab Outdoor Air Terminal", T::VT_AirTerminal_DualDuct_VAV_OutdoorAir, T::AirTerminal_DualDuct_VAV_OutdoorAir,
     "Maximum Terminal Air Flow Rate"},
    {"Lab Constant Terminal", T::VT_AirTerminal_DualDuct_ConstantVolume, T::AirTerminal_DualDuct_ConstantVolume,
     "Maximum Air Flow Rate"},
    {"Lab VAV Terminal", T::VT_AirTerminal_DualDuct_VAV, T::AirTerminal_DualDuct_VAV, "Maximum Damper Air Flow Rate"},
    {"Washroom", T::VT_WaterUse_Connections, T::WaterUse_Connections, "Hot Water Supply Temperature Schedule Name"},
  };

  // Every type above where the translators write it, and a zone with two units.
  Model grownBuilding() {
    Model model;
    AirLoopHVAC air = named(AirLoopHVAC(model), "Air");
    auto outlet = air.supplyOutletNode();
    add(model, T::VT_Fan_VariableVolume, "Supply Fan").addToNode(outlet);
    // The four coils have different classes, so they are held as StraightComponent, which lets one
    // loop place them all and name the coil that fails.
    for (auto coil : std::vector<StraightComponent>{
           named(CoilCoolingDXMultiSpeed(model), "Rooftop Cooling"), named(CoilHeatingDXMultiSpeed(model), "Rooftop Heating"),
           named(CoilCoolingDXVariableSpeed(model), "Split Cooling"), named(CoilHeatingDXVariableSpeed(model), "Split Heating")}) {
      auto inlet = air.supplyInletNode();
      EXPECT_TRUE(coil.addToNode(inlet)) << coil.nameString();
    }
    ThermalZone office = named(ThermalZone(model), "Office");
    AirTerminalSingleDuctConstantVolumeNoReheat officeTerminal(model);
    EXPECT_TRUE(air.multiAddBranchForZone(office, officeTerminal));

    // The three dual duct terminals below branch from this loop, while the office terminal above
    // stays on "Air". The loop is named in a separate step because it is built directly, with a
    // second constructor argument.
    AirLoopHVAC dual(model, true);
    dual.setName("Dual");
    auto dualInlet = dual.supplyInletNode();
    add(model, T::VT_Fan_ConstantVolume, "Dual Fan").addToNode(dualInlet);
    // Only the first entry spells out its pair type. The compiler deduces the element type of the
    // list from it, as the bare braces that follow have no type of their own.
    for (const auto& [type, name] : {std::pair<T::domain, const char*>{T::VT_AirTerminal_DualDuct_VAV_OutdoorAir, "Lab Outdoor Air Terminal"},
                                     {T::VT_AirTerminal_DualDuct_ConstantVolume, "Lab Constant Terminal"},
                                     {T::VT_AirTerminal_DualDuct_VAV, "Lab VAV Terminal"}}) {
      // Each terminal serves a separate zone named after it, for example "Lab VAV Terminal Zone".
      ThermalZone lab = named(ThermalZone(model), std::string(name) + " Zone");
      auto terminal = add(model, type, name);
      EXPECT_TRUE(dual.multiAddBranchForZone(lab, terminal)) << name;
    }

    PlantLoop condenser = named(PlantLoop(model), "Condenser Water");
    ThermalZone hall = named(ThermalZone(model), "Hall");
    // The first coil name has to stay "Loop Heat Pump Cooling", as the entry in grownCases finds
    // the coil by it. The heating coil has no entry there and is not checked.
    const auto heatPump =
      variableSpeedHeatPump(model, "Hall Heat Pump", "Loop Heat Pump Cooling", "Loop Heat Pump Heating");
    EXPECT_TRUE(placeWaterToAirHeatPump(heatPump, hall, condenser));

    PlantLoop service = named(PlantLoop(model), "Service Water");
    WaterUseEquipmentDefinition sinkDefinition(model);
    EXPECT_TRUE(sinkDefinition.setPeakFlowRate(0.0003));
    auto washroom = named(WaterUseConnections(model), "Washroom");
    EXPECT_TRUE(service.addDemandBranchForComponent(washroom));
    EXPECT_TRUE(washroom.addWaterUseEquipment(named(WaterUseEquipment(sinkDefinition), "Washroom Sink")));

    // The order of the two units matters: theZoneEquipmentListSharesTheLoadAsSet expects the
    // baseboard in the first group of the written list and the door heater in the second.
    ThermalZone store = named(ThermalZone(model), "Store");
    EXPECT_TRUE(named(ZoneHVACBaseboardConvectiveElectric(model), "Store Baseboard").addToThermalZone(store));
    EXPECT_TRUE(named(ZoneHVACBaseboardConvectiveElectric(model), "Store Door Heater").addToThermalZone(store));
    finishLoops(model);
    return model;
  }

  // A value the field holds that is not its default: the next key of a
  // choice, a number inside its limits, a schedule for a schedule.
  std::optional<std::string> otherValue(const IddField& field) {
    // The result is empty where no other value can be offered, and setEverySharedField then leaves
    // the field alone.
    switch (field.type().value()) {
      case IddFieldType::ChoiceType: {
        const auto keys = field.keys();
        // A choice without a default is treated as if its first key were the default, so keys A
        // and B with no default give B. The argument of value_or is evaluated even when there is a
        // default, so a choice field must have at least one key.
        const std::string fallback = field.defaultValue().value_or(keys.front().name());
        for (const auto& key : keys) {
          if (!istringEqual(key.name(), fallback)) {
            return key.name();
          }
        }
        // Reached when each key equals the fallback, as with a choice of a single key.
        return std::nullopt;
      }
      case IddFieldType::RealType:
      case IddFieldType::IntegerType: {
        const auto low = field.minBoundValue();
        const auto high = field.maxBoundValue();
        double value = 7.0;
        if (low && high) {
          // Between two limits the value lies 40 percent of the way up, so 0 to 1 gives 0.4. With
          // one limit it lies 3 inside: a minimum of 0 gives 3 and a maximum of 100 gives 97.
          // Staying off the limit itself also satisfies a field whose limit is exclusive. Without
          // limits the 7.0 above stands.
          value = *low + 0.4 * (*high - *low);
        } else if (low) {
          value = *low + 3.0;
        } else if (high) {
          value = *high - 3.0;
        }
        if (field.type() == IddFieldType(IddFieldType::IntegerType)) {
          // The cast cuts off the fraction, so adding 0.5 first rounds a value that is not
          // negative to the nearest integer. Limits of 1 and 10 give 4.6, then 5.1, and the text
          // "5".
          return std::to_string(static_cast<int>(value + 0.5));
        }
        return vantora::detail::formatDouble(value);
      }
      case IddFieldType::AlphaType:
        // Free text has neither keys nor limits to choose from, so one fixed word serves for it.
        return std::string("Glycol");
      default:
        return std::nullopt;
    }
  }

  // Compares field texts by meaning, since a translator may print a number in another form than it
  // was set. "0.40" equals "0.4", and "autosize" equals "Autosize".
  bool sameValue(const std::string& a, const std::string& b) {
    const auto x = vantora::detail::parseDouble(a);
    const auto y = vantora::detail::parseDouble(b);
    if (x && y) {
      // The tolerance is relative above 1 and absolute below it: 20000 may differ by less than
      // 0.00002, while 0.4 may differ by less than 0.000000001. Without the floor of 1.0, a value
      // of 0 would have no tolerance at all and could never pass the strict comparison.
      return std::abs(*x - *y) < 1e-9 * std::max(1.0, std::abs(*x));
    }
    // Also taken when only one of the two is a number, so "autosize" against "7" is a plain
    // mismatch.
    return istringEqual(a, b);
  }

  // A record of one field that was set, holding what expectRoundTrip needs to find it again. It
  // keeps names and text, not handles or indices, because the engine object and the model read
  // back are different objects with their own field order.
  struct Setting
  {
    std::string object;
    T::domain modelType;
    T::domain engineType;
    std::string field;
    // The text that was set or, for a schedule field, the name of the schedule and not its handle.
    std::string value;
  };

  // Sets every field the case shares with its engine type by name, away
  // from its default.
  std::vector<Setting> setEverySharedField(Model& model, const ScheduleConstant& schedule,
                                           const std::vector<Case>& which = cases) {
    std::vector<Setting> settings;
    for (const auto& c : which) {
      auto object = model.getModelObjectByName<ModelObject>(c.name);
      EXPECT_TRUE(object) << c.name;
      // The failure is already recorded above. Skipping the case avoids dereferencing nothing and
      // lets the remaining cases still be set.
      if (!object) {
        continue;
      }
      EXPECT_EQ(object->iddObjectType(), T(c.modelType)) << c.name;
      const auto engineIdd = IddFactory::instance().getObject(T(c.engineType)).value();
      // Repeating groups are left out here. The fixed fields come before them, so a position in
      // this list is also the index that setPointer and setString take.
      const auto fields = object->iddObject().nonextensibleFields();
      const unsigned first = c.firstField ? object->iddObject().getFieldIndex(c.firstField).value() : 0;
      for (unsigned i = first; i < fields.size(); ++i) {
        const auto& field = fields[i];
        // The name must stay as it is because later lookups depend on it, and handles and ports
        // belong to the object's identity and its connections. A field the engine type does not
        // have under the same name could not be looked up in the engine text.
        if (field.isHandleField() || field.isNameField() || field.isPort() || !engineIdd.getFieldIndex(field.name())) {
          continue;
        }
        std::optional<std::string> value;
        if (field.isObjectListField()) {
          const auto& lists = field.objectLists();
          // A field may accept several lists of objects; it is enough that one of them holds
          // schedules.
          if (std::find(lists.begin(), lists.end(), "ScheduleNames") == lists.end()) {
            continue;  // zones, curves and parts follow from the topology
          }
          EXPECT_TRUE(object->setPointer(i, schedule.handle())) << c.name << ": " << field.name();
          // The model stores a pointer, but the engine text refers to the schedule by name, so the
          // name is what the comparison needs.
          value = schedule.nameString();
        } else {
          value = otherValue(field);
          if (!value) {
            continue;
          }
          EXPECT_TRUE(object->setString(i, *value)) << c.name << ": " << field.name() << " = " << *value;
        }
        // Recorded even when the setter refused the value, so such a field is reported here and is
        // still looked for in the round trip.
        settings.push_back({c.name, c.modelType, c.engineType, field.name(), *value});
      }
    }
    return settings;
  }

}  // namespace

namespace {

  // Each setting in the printed engine text, and in the model read back from it.
  void expectRoundTrip(const Model& model, const std::vector<Setting>& settings) {
    // The comparison runs on the printed text read in again, not on the translator's objects in
    // memory, so a value lost in printing is caught too. This function returns void and may use
    // ASSERT, which leaves only this function and not the test that called it.
    const auto file = printedTranslation(model);
    ASSERT_TRUE(file);
    // With strictness None the workspace takes the file without validity checks, so a doubtful
    // value shows up as a mismatch of one named field below.
    const Workspace engine(*file, StrictnessLevel::None);
    for (const auto& s : settings) {
      // Looked up by type as well as name, so the setting must arrive on the engine type the case
      // names, not just on some object of that name.
      const auto written = engine.getObjectByTypeAndName(T(s.engineType), s.object);
      ASSERT_TRUE(written) << s.object;
      // The predicate form prints both values when they differ, which a plain EXPECT_TRUE would
      // not.
      EXPECT_PRED2(sameValue, fieldOf(*written, s.field), s.value) << s.object << ": " << s.field;
    }

    energyplus::ReverseTranslator reverse;
    const Model back = reverse.translateWorkspace(engine);
    // Checked before the fields, so a failed reading shows its own messages instead of a row of
    // missing values.
    ASSERT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
    for (const auto& s : settings) {
      const auto object = back.getModelObjectByName<ModelObject>(s.object);
      ASSERT_TRUE(object) << s.object;
      // The index is looked up again by field name, as the field is known here only by the name
      // recorded in the setting.
      const auto index = object->iddObject().getFieldIndex(s.field).value();
      const auto target = object->getTarget(index);
      // A field that points to an object is compared by that object's name, here "Tuesday
      // Pattern"; any other field is compared by its text. An unset field becomes an empty string,
      // which matches none of the values set.
      const std::string value = target ? target->nameString() : object->getString(index).value_or("");
      EXPECT_PRED2(sameValue, value, s.value) << s.object << ": " << s.field;
    }
  }

}  // namespace

TEST(EngineFieldsRoundTrip, everySharedSettingReachesTheEngineTextAndReadsBack) {
  Model model = building();
  // The schedule must live in the same model as the objects, which will point to it by handle. Its
  // distinctive name shows that a schedule field was set by this test and not filled in by a
  // translator.
  ScheduleConstant schedule(model);
  schedule.setName("Tuesday Pattern");
  const auto settings = setEverySharedField(model, schedule);
  // Guards against a test that passes without checking anything: expectRoundTrip only loops over
  // the settings, so an empty list would succeed.
  ASSERT_GT(settings.size(), 100u);
  for (const auto& c : cases) {
    // The total above could still be reached if one type contributed nothing, so each case is also
    // checked by itself.
    EXPECT_TRUE(std::any_of(settings.begin(), settings.end(), [&](const Setting& s) { return s.object == c.name; }))
      << c.name << " has no setting of its own";
  }

  expectRoundTrip(model, settings);
}

TEST(EngineFieldsRoundTrip, fieldsBeforeARepeatingGroupReachTheEngineTextAndReadBack) {
  Model model = grownBuilding();
  ScheduleConstant schedule(model);
  schedule.setName("Tuesday Pattern");
  // Passing grownCases makes each walk start at the entry's firstField; fields in front of it stay
  // at what the model gave them.
  const auto settings = setEverySharedField(model, schedule, grownCases);
  for (const auto& c : grownCases) {
    // At least one setting per entry, for the same reason as in the test above: a type whose
    // fields were all skipped would otherwise go unnoticed.
    EXPECT_GE(std::count_if(settings.begin(), settings.end(), [&](const Setting& s) { return s.object == c.name; }), 1)
      << c.name;
  }
  expectRoundTrip(model, settings);
}

// The zone's list: how the load is shared and each unit's share, by schedule.
TEST(EngineFieldsRoundTrip, theZoneEquipmentListSharesTheLoadAsSet) {
  Model model = grownBuilding();
  ScheduleConstant share(model);
  share.setName("Half Share");
  EXPECT_TRUE(share.setValue(0.5));
  auto list = model.getModelObjectByName<ThermalZone>("Store")->zoneHVACEquipmentList().value();
  const auto baseboard = model.getModelObjectByName<ModelObject>("Store Baseboard").value();
  const auto doorHeater = model.getModelObjectByName<ModelObject>("Store Door Heater").value();
  ASSERT_TRUE(list.setString(list.iddObject().getFieldIndex("Load Distribution Scheme").value(), "SequentialUniformPLR"));
  // One unit gets only a cooling share and the other only a heating share. Any mix-up, between the
  // units or between cooling and heating, then puts "Half Share" in a place where the test expects
  // nothing.
  ASSERT_TRUE(list.setSequentialCoolingFractionSchedule(baseboard, share));
  ASSERT_TRUE(list.setSequentialHeatingFractionSchedule(doorHeater, share));
  EXPECT_FALSE(list.setSequentialHeatingFractionSchedule(share, share)) << "the schedule is no equipment of the list";

  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  const Workspace engine(*file, StrictnessLevel::None);
  const auto written = engine.getObjectByTypeAndName(T(T::ZoneHVAC_EquipmentList), "Store Equipment");
  ASSERT_TRUE(written);
  EXPECT_EQ(fieldOf(*written, "Load Distribution Scheme"), "SequentialUniformPLR");
  // One row per unit: its name, its cooling share and its heating share. The positions count from
  // 0 within a group, so 1, 4 and 5 are the second, fifth and sixth field. Reading them as empty
  // when unset lets a missing share be compared as well.
  std::vector<std::vector<std::string>> shares;
  for (const auto& group : written->extensibleGroups()) {
    shares.push_back({group.getString(1).value_or(""), group.getString(4).value_or(""), group.getString(5).value_or("")});
  }
  // Compares the whole list at once, which also checks that there are exactly two units and that
  // they keep the order in which they were added to the zone.
  EXPECT_EQ(shares, (std::vector<std::vector<std::string>>{{"Store Baseboard", "Half Share", ""},
                                                           {"Store Door Heater", "", "Half Share"}}));

  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(engine);
  ASSERT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  const auto backList = back.getModelObjectByName<ThermalZone>("Store")->zoneHVACEquipmentList().value();
  EXPECT_EQ(fieldOf(backList, "Load Distribution Scheme"), "SequentialUniformPLR");
  // The units are looked up anew in the model read back, since its objects are not those of the
  // first model and the list has to be asked about its own equipment.
  const auto backBaseboard = back.getModelObjectByName<ModelObject>("Store Baseboard").value();
  const auto backDoorHeater = back.getModelObjectByName<ModelObject>("Store Door Heater").value();
  ASSERT_TRUE(backList.sequentialCoolingFractionSchedule(backBaseboard));
  EXPECT_EQ(backList.sequentialCoolingFractionSchedule(backBaseboard)->nameString(), "Half Share");
  // The shares never set must come back empty. A reverse translation that filled them with some
  // schedule would pass the checks on names alone.
  EXPECT_FALSE(backList.sequentialHeatingFractionSchedule(backBaseboard));
  EXPECT_FALSE(backList.sequentialCoolingFractionSchedule(backDoorHeater));
  ASSERT_TRUE(backList.sequentialHeatingFractionSchedule(backDoorHeater));
  EXPECT_EQ(backList.sequentialHeatingFractionSchedule(backDoorHeater)->nameString(), "Half Share");
}

// A model that leaves them alone translates as before: the loop's limits and
// flow, the fan coil's control and the water heater's set point.
TEST(EngineFieldsRoundTrip, defaultsWriteWhatTheEngineWasGivenBefore) {
  // The same building as in the first test, but without the call to setEverySharedField, so these
  // values come from the defaults and the translator.
  const Model model = building();
  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  const Workspace engine(*file, StrictnessLevel::None);
  const auto loop = engine.getObjectByTypeAndName(T(T::PlantLoop), "Hot Water").value();
  // Compared as exact text, so "100.0" would fail here; only the autosize checks ignore upper and
  // lower case.
  EXPECT_EQ(fieldOf(loop, "Maximum Loop Temperature"), "100");
  EXPECT_EQ(fieldOf(loop, "Minimum Loop Temperature"), "0");
  EXPECT_TRUE(istringEqual(fieldOf(loop, "Maximum Loop Flow Rate"), "autosize"));
  const auto fanCoil = engine.getObjectByTypeAndName(T(T::ZoneHVAC_FourPipeFanCoil), "Lab Fan Coil").value();
  EXPECT_EQ(fieldOf(fanCoil, "Capacity Control Method"), "ConstantFanVariableFlow");
  EXPECT_TRUE(istringEqual(fieldOf(fanCoil, "Maximum Supply Air Flow Rate"), "autosize"));
  const auto heater =
    engine.getObjectByTypeAndName(T(T::WaterHeater_HeatPump_PumpedCondenser), "Hall Heat Pump Water Heater").value();
  // The heater holds only the name of its set-point schedule, so the temperature is checked in two
  // steps: the name leads to a constant schedule in the engine text, and that schedule must hold
  // 60.
  const auto setpoint = engine.getObjectByTypeAndName(T(T::Schedule_Constant),
                                                      fieldOf(heater, "Compressor Setpoint Temperature Schedule Name"));
  ASSERT_TRUE(setpoint);
  EXPECT_EQ(fieldOf(*setpoint, "Hourly Value"), "60");
}

}  // namespace vantora::test
