/*
 * Builds one shared model and drives the inspector over it in a window. The model is made on the
 * first call and kept, so every caller works on the same instance. A pane puts the controller's
 * view in its window and shows it once; each inspect call then lays out an object, turns the event
 * loop and renders the window.
 */
#include "ObjectPaneBenchModel.hpp"

#include "LargeModel.hpp"

#include <roriruveru/model/geometry/Space.hpp>

#include <QCoreApplication>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <string>

namespace vantora::bench {

const InspectorBenchModel& inspectorBenchModel() {
  static const InspectorBenchModel made = [] {
    model::Model model = makeLargeModel({10000, 6, 2000, 2000, 0});
    model::AirLoopHVAC airLoop(model);
    std::vector<model::ThermalZone> zones;
    for (int i = 0; i < 1000; ++i) {
      model::ThermalZone zone(model);
      zone.setName("Zone " + std::to_string(i + 1));
      airLoop.multiAddBranchForZone(zone);
      zones.push_back(zone);
    }
    std::size_t i = 0;
    // The zones are dealt out in turn: space 1,000 gets zone 0 again, so 10,000 spaces put ten in
    // each zone.
    for (model::Space& space : model.getConcreteModelObjects<model::Space>()) {
      space.setThermalZone(zones[i++ % zones.size()]);
    }
    return InspectorBenchModel{model, airLoop, zones};
  }();
  return made;
}

InspectorPane::InspectorPane()
  : m_window(std::make_unique<QWidget>()), m_controller(std::make_unique<InspectorController>()) {
  auto* layout = new QVBoxLayout(m_window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_controller->inspectorView());
  m_window->resize(380, 900);
  m_window->show();
}

void InspectorPane::inspect(const model::ModelObject& object) {
  model::OptionalModelObject optional = object;
  m_controller->layoutModelObject(optional, false);
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::processEvents();
  }
  // Grabbing renders the window at once, so painting is counted even if no paint event has come.
  benchmark::DoNotOptimize(m_window->grab());
}

}  // namespace vantora::bench
