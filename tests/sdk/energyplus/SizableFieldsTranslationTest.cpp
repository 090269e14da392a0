// A sizable field's inspector shows "Autosized" or a hard-sized value; the
// engine input carries the same for new objects and for values a modeller
// set, and reading it back gives them again.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // What the inspector shows of each sizable field: "autosize" or the value.
  std::vector<std::pair<std::string, std::string>> shownSizableFields(const ModelObject& object) {
    std::vector<std::pair<std::string, std::string>> shown;
    // The definition and the object share field numbers, so index i reads the same field in both.
    const IddObject idd = object.iddObject();
    for (unsigned i = 0; i < idd.numFields(); ++i) {
      const auto field = idd.getField(i);
      if (field && field->isAutosizable()) {
        // A field without a value is kept as empty text instead of being skipped, so that the
        // comparison later on can report it.
        shown.emplace_back(field->name(), object.getString(i, true).value_or(""));
      }
    }
    return shown;
  }

  // The engine field of a model field, through the type's row.
  std::string engineFieldName(const ModelObject& object, const std::string& modelField) {
    // A type without a row, or a row that does not rename this field, falls through to the model's
    // own name.
    if (const auto* row = energyplus::rowForModelType(object.iddObjectType())) {
      for (const auto& [model, engine] : row->renamedFields) {
        if (model == modelField) {
          return engine;
        }
      }
    }
    return modelField;
  }

  // Takes the fields found by shownSizableFields, turns each name into the engine's and compares
  // the two values. The object is looked up by type and name, so a renamed object counts as not
  // written. ASSERT_TRUE leaves only this function; the calling test goes on with its next object.
  void expectEngineShowsTheSame(const ModelObject& object, const Workspace& engine, T::domain engineType) {
    const auto written = engine.getObjectByTypeAndName(T(engineType), object.nameString());
    ASSERT_TRUE(written) << object.nameString();
    for (const auto& [field, shown] : shownSizableFields(object)) {
      const std::string name = engineFieldName(object, field);
      // Fields that the engine object does not have are passed over, so they are neither compared
      // nor reported.
      if (!written->iddObject().getFieldIndex(name)) {
        continue;
      }
      EXPECT_FALSE(shown.empty()) << object.nameString() << ": " << field << " shows \"Hard Sized\" with nothing";
      // An empty engine field is the engine's default.
      std::string text = fieldOf(*written, name);
      // With a blank field whose default is "autosize", text becomes "autosize" and agrees with a
      // model field that shows the same.
      if (text.empty()) {
        text = written->iddObject().getField(*written->iddObject().getFieldIndex(name))->defaultValue().value_or("");
      }
      if (istringEqual(shown, "autosize")) {
        EXPECT_TRUE(istringEqual(text, "autosize")) << object.nameString() << ": " << field << " gets " << text;
      } else {
        // Comparing numbers rather than text lets "1.50" agree with "1.5". No tolerance is
        // applied, so digits lost in writing would fail here.
        EXPECT_EQ(std::stod(text), std::stod(shown)) << object.nameString() << ": " << field;
      }
    }
  }

  // The terminals' water coils on plant loops of their kind: a terminal whose
  // coil has no water is left out of the engine input with it.
  void waterTheCoils(Model& model) {
    // Both loops belong to the model passed in, and they have to remain there after these local
    // handles go out of scope, because the caller translates the model afterwards.
    PlantLoop hotWater(model);
    PlantLoop chilledWater(model);
    for (auto& coil : model.getModelObjects<WaterToAirComponent>()) {
      // The kind is read from the type name: a coil with "Cooling" in it goes to chilled water,
      // and a coil without it to hot water.
      const bool cooling = coil.iddObject().name().find("Cooling") != std::string::npos;
      EXPECT_TRUE((cooling ? chilledWater : hotWater).addDemandBranchForComponent(coil)) << coil.nameString();
    }
    // The loops' set-points, without which the engine refuses them.
    finishLoops(model);
  }

  // One row drives both halves of the first test: make builds the terminal, and name with
  // engineType finds it again in the model and in the engine input.
  struct TerminalCase
  {
    // Must differ between rows, since the terminal is looked up by it and its zone is called after
    // it, as in "VAV reheat Zone".
    const char* name;
    std::function<HVACComponent(const Model&)> make;
    T::domain engineType;
  };

  const std::vector<TerminalCase>& terminalCases() {
    // Built on the first call and kept, so the returned reference stays valid for both loops of
    // the test.
    static const std::vector<TerminalCase> cases = {
      {"VAV reheat", [](const Model& m) { return HVACComponent(AirTerminalSingleDuctVAVReheat(m)); },
       T::AirTerminal_SingleDuct_VAV_Reheat},
      {"VAV heat and cool reheat",
       [](const Model& m) { return HVACComponent(AirTerminalSingleDuctVAVHeatAndCoolReheat(m)); },
       T::AirTerminal_SingleDuct_VAV_HeatAndCool_Reheat},
      {"constant volume reheat",
       [](const Model& m) { return HVACComponent(AirTerminalSingleDuctConstantVolumeReheat(m)); },
       T::AirTerminal_SingleDuct_ConstantVolume_Reheat},
      {"series PIU", [](const Model& m) { return HVACComponent(AirTerminalSingleDuctSeriesPIUReheat(m)); },
       T::AirTerminal_SingleDuct_SeriesPIU_Reheat},
      {"parallel PIU", [](const Model& m) { return HVACComponent(AirTerminalSingleDuctParallelPIUReheat(m)); },
       T::AirTerminal_SingleDuct_ParallelPIU_Reheat},
      {"four-pipe induction",
       [](const Model& m) { return HVACComponent(AirTerminalSingleDuctConstantVolumeFourPipeInduction(m)); },
       T::AirTerminal_SingleDuct_ConstantVolume_FourPipeInduction},
    };
    return cases;
  }

}  // namespace

// Puts one terminal of each case on a single air loop and translates once, so the cases are also
// written side by side. Nothing is sized by hand; the loop and the terminals are compared as they
// were created.
TEST(SizableFieldsTranslation, newLoopsAndTerminalsShowWhatTheEngineGets) {
  Model model;
  AirLoopHVAC loop = named(AirLoopHVAC(model), "Air");
  for (const auto& c : terminalCases()) {
    auto terminal = named(c.make(model), c.name);
    ThermalZone zone = named(ThermalZone(model), std::string(c.name) + " Zone");
    ASSERT_TRUE(loop.multiAddBranchForZone(zone, terminal)) << c.name;
  }
  // Has to come after the terminals are made, because it collects their coils from the model, and
  // before the translation, which needs the water loops.
  waterTheCoils(model);
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());

  EXPECT_TRUE(loop.isDesignSupplyAirFlowRateAutosized());
  expectEngineShowsTheSame(loop, engine, T::AirLoopHVAC);
  for (const auto& c : terminalCases()) {
    SCOPED_TRACE(c.name);
    // The first loop kept no handles, so the terminal is fetched by the name it was given there.
    expectEngineShowsTheSame(*model.getModelObjectByName<ModelObject>(c.name), engine, c.engineType);
  }
}

TEST(SizableFieldsTranslation, hardSizedLoopFlowsReachTheEngineAndComeBack) {
  Model model;
  AirLoopHVAC loop = named(AirLoopHVAC(model), "Air");
  ThermalZone zone = named(ThermalZone(model), "Zone");
  AirTerminalSingleDuctVAVReheat terminal(model);
  ASSERT_TRUE(loop.multiAddBranchForZone(zone, terminal));
  ASSERT_TRUE(loop.setDesignSupplyAirFlowRate(1.5));
  ASSERT_TRUE(loop.setDesignReturnAirFlowFractionofSupplyAirFlow(0.8));
  // A small flow on the terminal itself sends its comparison through the numeric branch too, not
  // just the "autosize" one.
  ASSERT_TRUE(terminal.setMaximumHotWaterorSteamFlowRate(0.002));
  waterTheCoils(model);

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  const auto written = engine.getObjectByTypeAndName(T(T::AirLoopHVAC), "Air");
  ASSERT_TRUE(written);
  // Here the text itself is compared: "1.50" would fail, although it is the same number.
  EXPECT_EQ(fieldOf(*written, "Design Supply Air Flow Rate"), "1.5");
  EXPECT_EQ(fieldOf(*written, "Design Return Air Flow Fraction of Supply Air Flow"), "0.8");
  expectEngineShowsTheSame(terminal, engine, T::AirTerminal_SingleDuct_VAV_Reheat);

  // Reading back starts from the printed translation of the model, not from the workspace above,
  // so the values pass through text on the way.
  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
  const auto backLoop = back.getModelObjectByName<AirLoopHVAC>("Air");
  ASSERT_TRUE(backLoop);
  EXPECT_EQ(backLoop->designSupplyAirFlowRate(), 1.5);
  EXPECT_EQ(backLoop->designReturnAirFlowFractionofSupplyAirFlow(), 0.8);
}

}  // namespace vantora::test
