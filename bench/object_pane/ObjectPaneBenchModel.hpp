#ifndef VANTORA_BENCH_OBJECTPANE_OBJECTPANEBENCHMODEL_HPP
#define VANTORA_BENCH_OBJECTPANE_OBJECTPANEBENCHMODEL_HPP

// What the inspector benchmarks share: the generated model with 1,000 zones,
// all on the branches of one air loop, and the right column's inspector in a
// window of the column's size.

#include <vantora_lib/objectpane/ObjectPaneController.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QWidget>

#include <memory>

namespace vantora::bench {

struct InspectorBenchModel
{
  model::Model model;
  model::AirLoopHVAC airLoop;
  // The zones, made by the SDK, in the order they joined the air loop.
  std::vector<model::ThermalZone> zones;
};

// Made once, on first use: the generated spaces share the zones in turn.
const InspectorBenchModel& inspectorBenchModel();

// The inspector as the right column holds it, shown offscreen.
class InspectorPane
{
 public:
  InspectorPane();

  InspectorController& controller() { return *m_controller; }
  QWidget& window() { return *m_window; }

  // Lays `object` out and runs the event loop until the view is painted.
  void inspect(const model::ModelObject& object);

 private:
  std::unique_ptr<QWidget> m_window;
  std::unique_ptr<InspectorController> m_controller;
};

}  // namespace vantora::bench

#endif  // VANTORA_BENCH_OBJECTPANE_OBJECTPANEBENCHMODEL_HPP
