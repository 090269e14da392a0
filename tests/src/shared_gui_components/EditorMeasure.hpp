#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_EDITORMEASURE_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_EDITORMEASURE_HPP

// A model measure whose measure.xml declares one argument of each kind the
// measure-step editor treats apart, in this order: depth (Double, required,
// units and description), count (Integer, default 3), label (String), side
// (Choice n/s shown North/South, no default), roof (Choice whose default
// "flat" is no longer offered), heated (Boolean, required), weather (Path,
// required) and more (Separator). It has no script, so the measure-manager
// server reads the arguments from measure.xml.

#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <boost/filesystem.hpp>

#include <string>

namespace vantora::test {

inline QMXMeasureArgument editorArgument(const std::string& name, measure::VTArgumentType type, bool required,
                                         const std::string& defaultValue = {}) {
  QMXMeasureArgument argument(name, type, required);
  argument.setDisplayName(name == "depth" ? "Depth" : name);
  if (!defaultValue.empty()) {
    argument.setDefaultValue(defaultValue);
  }
  return argument;
}

inline QMXMeasure makeEditorMeasure(const path& folder) {
  using measure::VTArgumentType;
  QMXMeasure measure("Edit Me", "EditMe", folder, "Envelope.Form", MeasureType::ModelMeasure, "Edits things",
                     "Models things", MeasureLanguage::Ruby);
  boost::filesystem::remove(folder / "measure.rb");
  QMXMeasureArgument depth = editorArgument("depth", VTArgumentType::Double, true);
  depth.setUnits("m");
  depth.setDescription("How deep");
  QMXMeasureArgument side = editorArgument("side", VTArgumentType::Choice, false);
  side.setChoices({"n", "s"}, {"North", "South"});
  QMXMeasureArgument roof = editorArgument("roof", VTArgumentType::Choice, false, "flat");
  roof.setChoices({"gable", "hip"}, {"Gable", "Hip"});
  QMXMeasureArgument weather = editorArgument("weather", VTArgumentType::Path, true);
  weather.setPathOptions(true, "*.epw");
  measure.setArguments({depth, editorArgument("count", VTArgumentType::Integer, true, "3"),
                        editorArgument("label", VTArgumentType::String, false), side, roof,
                        editorArgument("heated", VTArgumentType::Boolean, true), weather,
                        editorArgument("more", VTArgumentType::Separator, false)});
  measure.checkForUpdatesFiles();
  measure.save();
  return measure;
}

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_EDITORMEASURE_HPP
