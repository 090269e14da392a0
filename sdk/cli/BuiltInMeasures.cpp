/*
 * Runs measures that are compiled in and refuses those that would need a script. A table maps a
 * measure's uid to a function, which reads its arguments from a MeasureContext and registers its
 * conditions, infos and errors there. An argument comes from the step first, then from the
 * measure's declared default, and for booleans last from the caller's fallback.
 */
#include "BuiltInMeasures.hpp"

#include "StandardReport.hpp"

#include <roriruveru/workflow/measure/Variant.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <boost/algorithm/string/case_conv.hpp>

#include <cstdio>

namespace vantora::cli {

namespace {

  // Booleans become "true" or "false", the spelling boolArgument reads back.
  std::string variantText(const Variant& value) {
    switch (value.variantType().value()) {
      case VariantType::Boolean:
        return value.valueAsBoolean() ? "true" : "false";
      case VariantType::Double: {
        char text[32];
        // Seventeen significant digits bring a double back exactly: 0.1 is written as
        // 0.10000000000000001. The longest such text fits the buffer.
        std::snprintf(text, sizeof text, "%.17g", value.valueAsDouble());
        return text;
      }
      case VariantType::Integer:
        return std::to_string(value.valueAsInteger());
      default:
        return value.valueAsString();
    }
  }

  bool writeStandardResults(MeasureContext& context) {
    ReportSections sections;
    sections.buildingSummary = context.boolArgument("building_summary_section", true);
    sections.annualOverview = context.boolArgument("annual_overview_section", true);
    sections.monthlyOverview = context.boolArgument("monthly_overview_section", true);
    sections.envelope = context.boolArgument("envelope_section", true);
    sections.spaceTypeDetails = context.boolArgument("space_type_details_section", true);
    context.registerInitialCondition("Gathering results for the report.");
    const path report = context.reportsDir / (context.measure().name() + ".html");
    std::string error;
    // On failure the error is registered and the final condition is not, so the result never
    // claims a written report.
    if (!writeStandardReport(context.runDir / "eplusout.sql", report, sections, error)) {
      context.registerError(error);
      return false;
    }
    context.registerInfo("Wrote " + toString(report.filename()) + ".");
    context.registerFinalCondition("Report written.");
    return true;
  }

}  // namespace

std::optional<std::string> MeasureContext::argument(const std::string& name) const {
  if (const auto value = m_step.getArgument(name)) {
    return variantText(*value);
  }
  for (const auto& declared : m_measure.arguments()) {
    // A declared argument without a default falls through to the empty answer.
    if (declared.name() == name && declared.defaultValue()) {
      return *declared.defaultValue();
    }
  }
  return std::nullopt;
}

bool MeasureContext::boolArgument(const std::string& name, bool fallback) const {
  const auto text = argument(name);
  if (!text) {
    return fallback;
  }
  // "TRUE" and "1" both give true, while "yes" gives the fallback rather than false.
  const std::string lower = boost::algorithm::to_lower_copy(*text);
  if (lower == "true" || lower == "1") {
    return true;
  }
  if (lower == "false" || lower == "0") {
    return false;
  }
  return fallback;
}

void MeasureContext::registerAsNotApplicable(const std::string& text) {
  m_result.setStepResult(StepResult::NA);
  m_result.addStepInfo(text);
}

BuiltInMeasures BuiltInMeasures::standard() {
  BuiltInMeasures measures;
  measures.add(standardReportsMeasureUID, writeStandardResults);
  return measures;
}

const MeasureFunction* BuiltInMeasures::find(const std::string& uid) const {
  const auto it = m_measures.find(uid);
  // Null means no built-in has this uid. Otherwise the pointer refers into the table and must not
  // outlive it.
  return it == m_measures.end() ? nullptr : &it->second;
}

std::optional<std::string> NoMeasureScripts::refusal(const QMXMeasure& measure) const {
  return "Measure '" + measure.name()
         + "' was not run: vantora runs only its built-in measures, not Ruby or Python measure scripts.";
}

bool NoMeasureScripts::run(MeasureContext& context) const {
  // The refusal above returns a text for every measure, so it is dereferenced without a test.
  context.registerError(*refusal(context.measure()));
  return false;
}

}  // namespace vantora::cli
