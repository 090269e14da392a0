// A VAV system with reheat built from Python, by hand and with
// addSystemType7, on three zones with thermostats: the engine input the
// measure writes through the bound translator passes the check that stands
// for the engine, and nothing is left out on the way.

#include "MeasureHostProcess.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>

#include <gtest/gtest.h>

#include <json/json.h>

#include <string>

namespace vantora::test {
namespace {

  class SystemFromPythonEngineInput : public ::testing::TestWithParam<const char*>
  {
   protected:
    void SetUp() override {
      if (auto missing = missingBindings(ScriptLanguage::Python)) {
        GTEST_SKIP() << *missing;
      }
    }

    ScratchDir m_dir;
    HostRun m_run;
  };

  TEST_P(SystemFromPythonEngineInput, passesTheCheckWithNothingLeftOut) {
    const path input = m_dir / "in.vtm";
    const path engineInput = m_dir / "in.idf";
    model::Model model;
    addThermostatZones(model, 3);
    ASSERT_TRUE(saveVtmFile(model, input));
    Json::Value request;
    request["action"] = "run";
    request["language"] = "Python";
    request["script"] = (testMeasuresDir() / "build_vav_reheat" / "measure.py").string();
    request["class_name"] = "BuildVavReheat";
    request["measure_type"] = "ModelMeasure";
    request["result_path"] = (m_dir / "answer.json").string();
    request["model_path"] = input.string();
    request["output_model_path"] = (m_dir / "out.vtm").string();
    request["arguments"]["method"] = GetParam();
    request["arguments"]["engine_input"] = engineInput.string();
    const Json::Value reply = askMeasureHost(ScriptLanguage::Python, request, m_dir.path(), m_run);

    ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
    EXPECT_EQ(reply["info"][0].asString().rfind("3 zones on ", 0), 0u) << reply.toStyledString();
    EXPECT_TRUE(reply["warnings"].empty()) << reply.toStyledString();
    const auto report = checkEngineInputFile(engineInput);
    EXPECT_TRUE(report.passes()) << report;
  }

  INSTANTIATE_TEST_SUITE_P(Built, SystemFromPythonEngineInput, ::testing::Values("by hand", "addSystemType7"),
                           [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param == std::string("by hand") ? "ByHand" : "WithTemplate");
                           });

}  // namespace
}  // namespace vantora::test
