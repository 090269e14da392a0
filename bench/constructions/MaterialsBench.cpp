// The Materials sub-tab over a generated library of 3,000 tagged materials:
// building the sub-tab until it is painted, selecting a blind (the largest
// page) until its page is painted, and one keystroke in the "Standard: " box
// with the deferred refill of its nine lists. Runs on Qt's offscreen
// platform; prints its figures.

#include "BenchmarkMain.hpp"
#include "FakeAppBench.hpp"
#include "FakeItemResolver.hpp"
#include "LargeModel.hpp"
#include "NotifierFeed.hpp"

#include <vantora_lib/constructions/MaterialPages.hpp>
#include <vantora_lib/constructions/MaterialsView.hpp>
#include <vantora_lib/constructions/StandardsInformationMaterialWidget.hpp>

#include <roriruveru/model/constructions/Blind.hpp>
#include <roriruveru/model/constructions/Material.hpp>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vantora;

namespace {

using bench::BenchApplication;
using bench::benchApp;
using bench::settle;

constexpr std::size_t materialCount = 3000;

struct Library;
// Made with the application, and gone before it.
Library* currentLibrary = nullptr;

// One library for all three benchmarks, with the application watching it.
struct Library
{
  // Fills the model before the feed is made over it, and publishes the pointer last, once
  // everything the benchmarks use is ready.
  Library() {
    bench::addMaterialLibrary(model, materialCount);
    auto resolver = std::make_shared<test::FakeItemResolver>();
    resolver->model = model;
    benchApp()->resolver = resolver;
    feed = std::make_unique<test::NotifierFeed>(model, *benchApp());
    currentLibrary = this;
  }
  // Drops the feed and the resolver before settling, so what is still queued runs without them but
  // with the model alive, as members go after this body.
  ~Library() {
    currentLibrary = nullptr;
    feed.reset();
    benchApp()->resolver.reset();
    settle();
  }

  model::Model model;
  std::unique_ptr<test::NotifierFeed> feed;
};

Library& library() {
  return *currentLibrary;
}

// Returns the view with its queued work done and its first painting finished, so a caller that
// times this call times all of that, and one that calls it before its loop starts from a settled
// view.
std::unique_ptr<MaterialsView> shownView(const model::Model& model) {
  auto view = std::make_unique<MaterialsView>(false, model);
  view->resize(1100, 800);
  view->show();
  settle();
  view->repaint();
  return view;
}

void BM_BuildMaterialsSubTabAndPaint(benchmark::State& state) {
  const model::Model& model = library().model;
  for (auto _ : state) {
    auto view = shownView(model);
    state.PauseTiming();
    // Untimed, with the settling that carries out deferred deletions, so that each build starts
    // with nothing left over from the last.
    view.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["materials"] = static_cast<double>(model.getModelObjects<model::Material>().size());
}
BENCHMARK(BM_BuildMaterialsSubTabAndPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SelectBlindUntilPagePainted(benchmark::State& state) {
  const model::Model& model = library().model;
  // The library must hold at least one blind, since the count is the divisor that makes the
  // selection start over at the end of the list.
  const auto blinds = model.getConcreteModelObjects<model::Blind>();
  auto view = shownView(model);
  auto* inspector = static_cast<MaterialsInspectorView*>(view->modelObjectInspectorView());
  std::size_t next = 0;
  for (auto _ : state) {
    inspector->selectModelObject(blinds[next++ % blinds.size()]);
    // Paints straight after the selection, before queued work runs; the settling that follows is
    // still inside the timing.
    inspector->currentPage()->repaint();
    settle();
  }
  state.counters["fields"] = static_cast<double>(
    static_cast<MaterialPageView*>(inspector->currentPage())->table().fields.size());
}
BENCHMARK(BM_SelectBlindUntilPagePainted)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_KeystrokeInStandardBox(benchmark::State& state) {
  const model::Model& model = library().model;
  auto view = shownView(model);
  auto* inspector = static_cast<MaterialsInspectorView*>(view->modelObjectInspectorView());
  inspector->selectModelObject(model.getConcreteModelObjects<model::Blind>().front());
  settle();
  auto* page = static_cast<MaterialPageView*>(inspector->currentPage());
  // A QComboBox has a line edit only while it is editable, so this relies on the first box being
  // so.
  QLineEdit* line = page->standardsInformation()->comboBox(0)->lineEdit();
  // Puts the cursor at the end without selecting anything, so each keystroke appends an "a"
  // instead of replacing text, and the text differs every time.
  line->end(false);
  const int refillsBefore = page->standardsInformation()->refillCount();
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // sendEvent delivers at once and does not take ownership, which is why the events can live on
    // the stack.
    QApplication::sendEvent(line, &press);
    QApplication::sendEvent(line, &release);
    // Keeps the deferred refill inside the timed part; without it only the key handling would be
    // measured.
    settle();
  }
  // Only the refills since the loop began: one for each keystroke would give 50.
  state.counters["refills"] = page->standardsInformation()->refillCount() - refillsBefore;
}
BENCHMARK(BM_KeystrokeInStandardBox)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication<Library>(argc, argv);
}
