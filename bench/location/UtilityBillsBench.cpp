// The Utility Bills page over a model with 20 bills of each of the twelve
// listed fuels, 36 billing periods a bill: opening the page until it is
// painted, and selecting a bill until its 36 rows are painted. Runs on Qt's
// offscreen platform; prints its figures.

#include "BenchmarkMain.hpp"
#include "FakeAppBench.hpp"
#include "FakeItemResolver.hpp"
#include "NotifierFeed.hpp"

#include <vantora_lib/location/UtilityBillAllFuelTypesListView.hpp>
#include <vantora_lib/location/UtilityBillsController.hpp>
#include <vantora_lib/location/UtilityBillsView.hpp>

#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/site/UtilityBill.hpp>
#include <roriruveru/model/site/WeatherFile.hpp>
#include <roriruveru/model/site/YearDescription.hpp>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace vantora;

namespace {

using bench::benchApp;
using bench::settle;

constexpr int billsPerFuel = 20;
constexpr int periodsPerBill = 36;

// Declared ahead so that the pointer below can exist before the struct whose constructor and
// destructor set it.
struct Bills;
// Made with the application, and gone before it.
Bills* currentBills = nullptr;

// Benchmark functions receive only their state, so they reach this shared model through
// currentBills, which is valid only between the end of the constructor and the start of the
// destructor.
struct Bills
{
  Bills() {
    model.getUniqueModelObject<model::YearDescription>().setCalendarYear(2021);
    model.getUniqueModelObject<model::WeatherFile>();
    model.getUniqueModelObject<model::RunPeriod>();
    // With twelve fuels this makes 240 bills and 8,640 billing periods. Values rise with the
    // period, so consumption runs from 1000 to 1035 within a bill, and only electricity bills get
    // a peak demand.
    for (const auto& [fuel, name] : utilityBillFuelTypes()) {
      for (int b = 0; b < billsPerFuel; ++b) {
        model::UtilityBill bill(fuel, model);
        bill.setName(name + " " + std::to_string(b));
        for (int p = 0; p < periodsPerBill; ++p) {
          auto period = bill.addBillingPeriod();
          period.setConsumption(1000.0 + p);
          period.setTotalCost(150.0 + p);
          if (fuel == FuelType::Electricity) {
            period.setPeakDemand(40.0 + p);
          }
        }
      }
    }
    auto resolver = std::make_shared<test::FakeItemResolver>();
    resolver->model = model;
    benchApp()->resolver = resolver;
    feed = std::make_unique<test::NotifierFeed>(model, *benchApp());
    currentBills = this;
  }
  ~Bills() {
    currentBills = nullptr;
    // The feed goes before the resolver, and the settling runs while the model still exists,
    // because members are destroyed only after this body.
    feed.reset();
    benchApp()->resolver.reset();
    settle();
  }

  // Declared before the feed, so the feed is destroyed first even if the constructor throws.
  model::Model model;
  std::unique_ptr<test::NotifierFeed> feed;
};

std::unique_ptr<UtilityBillsController> shownPage(const model::Model& model) {
  auto page = std::make_unique<UtilityBillsController>(model);
  UtilityBillsView* view = page->utilityBillsView();
  view->resize(1400, 900);
  view->show();
  settle();
  // Paints at once instead of queueing an update, so the painting falls inside the caller's
  // timing.
  view->repaint();
  return page;
}

void BM_OpenUtilityBillsPage(benchmark::State& state) {
  const model::Model& model = currentBills->model;
  std::size_t rows = 0;
  for (auto _ : state) {
    auto page = shownPage(model);
    state.PauseTiming();
    // The bill the page settles on is loaded, rows and all.
    rows = static_cast<UtilityBillsInspectorView*>(page->utilityBillsView()->modelObjectInspectorView())
             ->billingPeriodWidgets()
             .size();
    page.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["bills"] = static_cast<double>(model.getConcreteModelObjects<model::UtilityBill>().size());
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_OpenUtilityBillsPage)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SelectBillUntilRowsPainted(benchmark::State& state) {
  auto page = shownPage(currentBills->model);
  UtilityBillsView* view = page->utilityBillsView();
  auto* list = static_cast<UtilityBillAllFuelTypesListView*>(view->itemSelector());
  auto* inspector = static_cast<UtilityBillsInspectorView*>(view->modelObjectInspectorView());
  VTCollapsibleItem* electric = list->collapsibleItems().front();
  // Expanded and settled before the loop, so the timing covers selection alone.
  electric->setExpanded(true);
  settle();
  const auto items = electric->itemList()->items();
  std::size_t next = 0;
  for (auto _ : state) {
    // The index wraps round the list, which must not be empty. With 20 bills and 20 iterations it
    // runs from 0 to 19 and takes each bill once.
    electric->itemList()->selectItem(items[next++ % items.size()]);
    settle();
    inspector->repaint();
  }
  // Counts the rows of the bill selected last.
  state.counters["rows"] = static_cast<double>(inspector->billingPeriodWidgets().size());
}
BENCHMARK(BM_SelectBillUntilRowsPainted)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication<Bills>(argc, argv);
}
