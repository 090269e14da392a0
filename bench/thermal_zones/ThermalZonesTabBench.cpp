// The Thermal Zones tab over the generated model (10,000 spaces, 2,000 space
// types with 6,000 loads, 1,000 zones, each with a thermostat, a humidistat
// and one zone equipment unit), 1400 x 800 offscreen: opening the tab until
// the first screen of rows is painted, and choosing each category of its
// grid until the frame after it. Target: each under 0.3 s. A benchmark, not
// a test: it prints its figures.

#include "FakeAppBench.hpp"
#include "LargeModel.hpp"

#include <vantora_lib/loads/ThermalZonesController.hpp>
#include <vantora_lib/loads/ThermalZonesGridView.hpp>
#include <vantora_lib/loads/ThermalZonesTabController.hpp>

#include <shared_gui_components/grid/VTGridView.hpp>

#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/loads/ZoneControlHumidistat.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace vantora;

namespace {

using bench::settle;

// The generator writes zones field by field, without the sizing object and
// equipment list a zone made by the SDK has: the zones here are the SDK's,
// each with the controls and equipment a modeller adds, and serve the
// generator's spaces in turn.
const model::Model& zonesModel() {
  static const model::Model model = [] {
    model::Model made = bench::makeLargeModel({10000, 6, 2000, 2000, 0});
    model::ScheduleConstant heating(made);
    model::ScheduleConstant cooling(made);
    model::ScheduleConstant humidity(made);
    std::vector<model::ThermalZone> zones;
    for (int i = 0; i < 1000; ++i) {
      model::ThermalZone zone(made);
      zone.setName("Zone " + std::to_string(i + 1));
      model::ThermostatSetpointDualSetpoint thermostat(made);
      thermostat.setHeatingSetpointTemperatureSchedule(heating);
      thermostat.setCoolingSetpointTemperatureSchedule(cooling);
      zone.setThermostatSetpointDualSetpoint(thermostat);
      model::ZoneControlHumidistat humidistat(made);
      humidistat.setHumidifyingRelativeHumiditySetpointSchedule(humidity);
      zone.setZoneControlHumidistat(humidistat);
      model::ZoneHVACUnitHeater heater(made);
      heater.addToThermalZone(zone);
      zones.push_back(zone);
    }
    std::size_t i = 0;
    for (model::Space& space : made.getConcreteModelObjects<model::Space>()) {
      space.setThermalZone(zones[i++ % zones.size()]);
    }
    return made;
  }();
  return model;
}

ThermalZonesGridView& gridOf(ThermalZonesTabController& tab) {
  auto* inspector =
    static_cast<ThermalZoneView*>(tab.thermalZonesController()->thermalZonesView()->modelObjectInspectorView());
  return *inspector->gridView();
}

void BM_OpenThermalZonesTab(benchmark::State& state) {
  const model::Model& model = zonesModel();
  for (auto _ : state) {
    auto tab = std::make_unique<ThermalZonesTabController>(false, model);
    QWidget* view = tab->mainTabView();
    view->resize(1400, 800);
    view->show();
    const VTGridView& grid = *gridOf(*tab).gridView();
    while (!grid.isRowBuilt(1)) {
      QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(view->grab());
    state.PauseTiming();
    tab.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["zones"] = static_cast<double>(model.getConcreteModelObjects<model::ThermalZone>().size());
}
BENCHMARK(BM_OpenThermalZonesTab)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each iteration times one category's first screen; the category it
// starts from is chosen untimed.
void chooseCategory(benchmark::State& state) {
  const int category = static_cast<int>(state.range(0));
  ThermalZonesTabController tab(false, zonesModel());
  QWidget* view = tab.mainTabView();
  view->resize(1400, 800);
  view->show();
  settle();
  ThermalZonesGridView& page = gridOf(tab);
  for (auto _ : state) {
    state.PauseTiming();
    page.gridController()->onCategorySelected(category == 0 ? 1 : 0);
    settle();
    state.ResumeTiming();
    page.gridController()->onCategorySelected(category);
    while (!page.gridView()->isRowBuilt(1)) {
      QCoreApplication::processEvents();
    }
    for (int i = 0; i < 4; ++i) {
      QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(view->grab());
  }
}
BENCHMARK(chooseCategory)->Name("BM_ChooseCategory")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication(argc, argv);
}
