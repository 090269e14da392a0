// The bound field editors over the spaces of a generated model: creating and
// binding a line edit (the name), a double edit and a quantity edit (the x
// origin) for each of 1,000 spaces, and the time from a field set through the
// SDK to the new value in a bound editor's text. Runs on Qt's offscreen
// platform under the application's style sheet; the editors are not shown.

#include "BenchmarkMain.hpp"
#include "LargeModel.hpp"

#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>
#include <vantora_lib/ApplicationResources.hpp>

#include <roriruveru/model/geometry/Space.hpp>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace vantora;

namespace {

constexpr std::size_t spaceCount = 1000;

const std::vector<model::Space>& benchSpaces() {
  static const model::Model model = bench::makeLargeModel({spaceCount, 6, 50});
  static const std::vector<model::Space> spaces = model.getConcreteModelObjects<model::Space>();
  return spaces;
}

void bindName(VTLineEdit2& edit, const model::Space& space) {
  edit.bind(space, {[space] { return space.nameString(); },
                    [target = space](std::string name) mutable { return target.setName(name).has_value(); }});
}

void bindOrigin(VTDoubleEdit2& edit, const model::Space& space) {
  edit.bind(space, {[space] { return space.xOrigin(); },
                    [target = space](double x) mutable { return target.setXOrigin(x); },
                    {.reset = [target = space]() mutable { target.resetXOrigin(); },
                     .isDefaulted = [space] { return space.isXOriginDefaulted(); }}});
}

void bindOrigin(VTQuantityEdit2& edit, const model::Space& space) {
  edit.bind(true, space, {[space] { return space.xOrigin(); },
                          [target = space](double x) mutable { return target.setXOrigin(x); },
                          {.reset = [target = space]() mutable { target.resetXOrigin(); },
                           .isDefaulted = [space] { return space.isXOriginDefaulted(); }}});
}

// The headline: 3,000 editors made and bound, as a grid of spaces would.
void BM_CreateAndBindEditors(benchmark::State& state) {
  const auto& spaces = benchSpaces();
  for (auto _ : state) {
    auto page = std::make_unique<QWidget>();
    for (const model::Space& space : spaces) {
      bindName(*new VTLineEdit2(page.get()), space);
      bindOrigin(*new VTDoubleEdit2(page.get()), space);
      bindOrigin(*new VTQuantityEdit2("m", "m", "ft", true, page.get()), space);
    }
    state.PauseTiming();  // tearing the editors down is not part of showing them
    page.reset();
    state.ResumeTiming();
  }
  state.counters["editors"] = static_cast<double>(3 * spaces.size());
}
BENCHMARK(BM_CreateAndBindEditors)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor under the headline: the bare Qt widgets the 3,000 editors are
// made of, disabled as the editors start, without binding or style sheets.
void BM_PlainQtWidgets(benchmark::State& state) {
  for (auto _ : state) {
    auto page = std::make_unique<QWidget>();
    for (std::size_t i = 0; i < spaceCount; ++i) {
      for (int edit = 0; edit < 2; ++edit) {
        (new QLineEdit(page.get()))->setEnabled(false);
      }
      auto* composite = new QWidget(page.get());
      auto* layout = new QHBoxLayout(composite);
      layout->addWidget(new QLineEdit(composite));
      layout->addWidget(new QLabel(composite));
      composite->setEnabled(false);
    }
    state.PauseTiming();
    page.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlainQtWidgets)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same, one kind at a time, to see where the time goes.
template <typename Edit>
void BM_CreateAndBindOneKind(benchmark::State& state) {
  const auto& spaces = benchSpaces();
  const bool bind = state.range(0) != 0;
  for (auto _ : state) {
    auto page = std::make_unique<QWidget>();
    for (const model::Space& space : spaces) {
      if constexpr (std::is_same_v<Edit, VTQuantityEdit2>) {
        auto* edit = new Edit("m", "m", "ft", true, page.get());
        if (bind) {
          bindOrigin(*edit, space);
        }
      } else if constexpr (std::is_same_v<Edit, VTLineEdit2>) {
        auto* edit = new Edit(page.get());
        if (bind) {
          bindName(*edit, space);
        }
      } else {
        auto* edit = new Edit(page.get());
        if (bind) {
          bindOrigin(*edit, space);
        }
      }
    }
    state.PauseTiming();
    page.reset();
    state.ResumeTiming();
  }
  state.SetLabel(bind ? "created and bound" : "created");
}
BENCHMARK(BM_CreateAndBindOneKind<VTLineEdit2>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CreateAndBindOneKind<VTDoubleEdit2>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CreateAndBindOneKind<VTQuantityEdit2>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// A field set through the SDK until the bound editor shows it.
template <typename Edit>
void BM_SetReachesEditor(benchmark::State& state) {
  model::Space space = benchSpaces().front();
  std::unique_ptr<Edit> edit;
  if constexpr (std::is_same_v<Edit, VTQuantityEdit2>) {
    edit = std::make_unique<Edit>("m", "m", "ft", true);
  } else {
    edit = std::make_unique<Edit>();
  }
  bindOrigin(*edit, space);
  const QLineEdit* shown = nullptr;
  if constexpr (std::is_same_v<Edit, VTQuantityEdit2>) {
    shown = edit->template findChild<QLineEdit*>();
  } else {
    shown = edit.get();
  }
  double x = 0.0;
  for (auto _ : state) {
    x += 0.25;
    space.setXOrigin(x);
    benchmark::DoNotOptimize(shown->text());
  }
}
BENCHMARK(BM_SetReachesEditor<VTDoubleEdit2>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetReachesEditor<VTQuantityEdit2>)->Unit(benchmark::kMicrosecond);

void BM_RenameReachesLineEdit(benchmark::State& state) {
  model::Space space = benchSpaces().front();
  VTLineEdit2 edit;
  bindName(edit, space);
  int i = 0;
  for (auto _ : state) {
    space.setName("Renamed " + std::to_string(++i));
    benchmark::DoNotOptimize(edit.text());
  }
}
BENCHMARK(BM_RenameReachesLineEdit)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  vantora::bench::useApplicationEnvironment();
  QApplication app(argc, argv);
  app.setStyleSheet(applicationStyleSheet());
  return vantora::bench::runSelectedBenchmarks(argc, argv);
}
