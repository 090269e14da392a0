#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/simulation/OutputControlReportingTolerances.hpp>
#include <roriruveru/model/simulation/OutputDiagnostics.hpp>
#include <roriruveru/model/simulation/OutputJSON.hpp>
#include <roriruveru/model/simulation/OutputTableSummaryReports.hpp>
#include <roriruveru/model/simulation/OutputVariable.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/Exception.hpp>

#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

using Texts = std::vector<std::string>;

TEST(OutputSettings, ReportingTolerancesAndJsonKeepTheirLimitsAndKeys) {
  const Model model;
  auto tolerances = model.getUniqueModelObject<OutputControlReportingTolerances>();
  EXPECT_DOUBLE_EQ(tolerances.toleranceforTimeHeatingSetpointNotMet(), 0.2);
  EXPECT_TRUE(tolerances.setToleranceforTimeCoolingSetpointNotMet(1.5));
  EXPECT_FALSE(tolerances.setToleranceforTimeCoolingSetpointNotMet(-0.1));
  EXPECT_FALSE(tolerances.setToleranceforTimeHeatingSetpointNotMet(10.5));
  EXPECT_DOUBLE_EQ(tolerances.toleranceforTimeCoolingSetpointNotMet(), 1.5);

  auto json = model.getUniqueModelObject<OutputJSON>();
  EXPECT_EQ(json.optionType(), "TimeSeriesAndTabular");
  EXPECT_TRUE(json.outputJSON());
  EXPECT_FALSE(json.outputCBOR());
  EXPECT_TRUE(json.setOutputJSON(false));
  EXPECT_FALSE(json.outputJSON());
  EXPECT_FALSE(json.setOptionType("Everything"));
  EXPECT_EQ(OutputJSON::optionTypeValues(), (Texts{"TimeSeries", "TimeSeriesAndTabular"}));
}

TEST(OutputSettings, SummaryReportsHoldEachReportOnce) {
  const Model model;
  EXPECT_FALSE(model.outputTableSummaryReports());
  auto reports = model.getUniqueModelObject<OutputTableSummaryReports>();
  ASSERT_TRUE(model.outputTableSummaryReports());
  EXPECT_TRUE(reports.summaryReports().empty());

  EXPECT_TRUE(reports.addSummaryReport("EnvelopeSummary"));
  EXPECT_TRUE(reports.enableAllSummaryReport());
  EXPECT_TRUE(reports.enableAllSummaryReport());
  EXPECT_EQ(reports.summaryReports(), (Texts{"EnvelopeSummary", "AllSummary"}));
  // Lookups ignore letter case; an added report is stored as the schema spells it.
  EXPECT_EQ(reports.summaryReportIndex("allsummary"), 1u);
  EXPECT_FALSE(reports.addSummaryReport("ENVELOPESUMMARY"));
  EXPECT_FALSE(reports.addSummaryReport("NoSuchReport"));
  EXPECT_FALSE(reports.addSummaryReport(""));
  EXPECT_FALSE(reports.summaryReportIndex("LightingSummary"));

  // An index that does not exist changes nothing.
  const int changes = test::changesDuring(reports, [&] { reports.removeSummaryReport(7); });
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(reports.summaryReports().size(), 2u);

  reports.removeSummaryReport(*reports.summaryReportIndex("AllSummary"));
  EXPECT_EQ(reports.summaryReports(), (Texts{"EnvelopeSummary"}));
  EXPECT_FALSE(reports.summaryReportIndex("AllSummary"));
  EXPECT_EQ(OutputTableSummaryReports::summaryReportValues().front(), "AllSummary");
}

TEST(OutputSettings, DiagnosticKeysKeepOrderAndDropRepeats) {
  const Model model;
  auto diagnostics = model.getUniqueModelObject<OutputDiagnostics>();
  EXPECT_TRUE(diagnostics.setKeys({"ReportDuringWarmup", "DisplayAllWarnings", "ReportDuringWarmup", "DisplayUnusedSchedules"}));
  EXPECT_EQ(diagnostics.keys(), (Texts{"ReportDuringWarmup", "DisplayAllWarnings", "DisplayUnusedSchedules"}));

  // One text that is no key refuses the whole list.
  EXPECT_FALSE(diagnostics.setKeys({"DisplayAllWarnings", "ShowEverything"}));
  EXPECT_EQ(diagnostics.keys().size(), 3u);

  EXPECT_TRUE(diagnostics.enableDisplayExtraWarnings());
  EXPECT_TRUE(diagnostics.enableDisplayExtraWarnings());
  EXPECT_EQ(diagnostics.keys().back(), "DisplayExtraWarnings");
  EXPECT_EQ(diagnostics.keys().size(), 4u);

  EXPECT_TRUE(diagnostics.setKeys({"displayextrawarnings", "DisplayExtraWarnings"}));
  EXPECT_EQ(diagnostics.keys(), (Texts{"DisplayExtraWarnings"}));
  EXPECT_FALSE(diagnostics.addKey("DISPLAYEXTRAWARNINGS"));

  EXPECT_TRUE(diagnostics.setKeys({}));
  EXPECT_TRUE(diagnostics.keys().empty());
}

TEST(OutputVariables, RequestHasItsNameKeyAndFrequency) {
  const Model model;
  OutputVariable request("Zone Mean Air Temperature", model);
  EXPECT_EQ(request.variableName(), "Zone Mean Air Temperature");
  EXPECT_EQ(request.keyValue(), "*");
  EXPECT_EQ(request.reportingFrequency(), "Hourly");
  EXPECT_TRUE(request.isReportingFrequencyDefaulted());
  EXPECT_EQ(request.iddObjectType().value(), 1311);

  EXPECT_TRUE(request.setKeyValue("Zone 1"));
  EXPECT_EQ(request.keyValue(), "Zone 1");
  EXPECT_TRUE(request.setReportingFrequency("timestep"));
  EXPECT_EQ(request.reportingFrequency(), "Timestep");
  EXPECT_FALSE(request.setReportingFrequency("Fortnightly"));
  EXPECT_EQ(request.reportingFrequency(), "Timestep");
  request.resetReportingFrequency();
  EXPECT_EQ(request.reportingFrequency(), "Hourly");
  EXPECT_EQ(OutputVariable::reportingFrequencyValues(),
            (Texts{"Detailed", "Timestep", "Hourly", "Daily", "Monthly", "RunPeriod", "Annual"}));

  EXPECT_THROW(OutputVariable("", model), vantora::Exception);
  EXPECT_EQ(model.getObjectsByType(OutputVariable::iddObjectType()).size(), 1u);
}

TEST(OutputVariables, RemovingARemovedRequestIsHarmless) {
  const Model model;
  OutputVariable request("Zone Mean Air Temperature", model);
  OutputVariable elsewhere = request;
  EXPECT_EQ(request.remove().size(), 1u);
  std::vector<IdfObject> again;
  EXPECT_NO_THROW(again = elsewhere.remove());
  EXPECT_TRUE(again.empty());
  EXPECT_TRUE(model.getObjectsByType(OutputVariable::iddObjectType()).empty());
}

TEST(OutputVariables, NamesAreOfferedByTypeInOrder) {
  const Model model;
  const Space space(model);
  const ThermalZone zone(model);
  LightsDefinition definition(model);
  const Lights lights(definition);

  const auto& spaceNames = space.outputVariableNames();
  ASSERT_FALSE(spaceNames.empty());
  EXPECT_EQ(spaceNames.front(), "Space Air Temperature");
  EXPECT_EQ(zone.outputVariableNames().front(), "Zone Mean Air Temperature");
  EXPECT_EQ(lights.outputVariableNames().at(1), "Lights Electricity Energy");
  // Every object of a type offers the same list; types without any offer none.
  EXPECT_EQ(&Space(model).outputVariableNames(), &spaceNames);
  EXPECT_TRUE(definition.outputVariableNames().empty());
  EXPECT_TRUE(OutputVariable("Zone Mean Air Temperature", model).outputVariableNames().empty());
}

}  // namespace
