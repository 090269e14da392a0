// The Geometry tab's 3-D preview of the generated model of 10,000 spaces
// (60,000 surfaces):
//   BM_HandOverToPage   from the hand-over of the scene to the page's answer
//                       (scene built and first frame drawn); target under 2 s;
//   BM_HandOverSteps    the same, split into the page's read, build (with
//                       the unpacking) and first frame, and the build into
//                       the steps the page logs (unpack, surfaces, drawing,
//                       first frame, panel);
//   BM_WholePreview     the whole path of a new preview: page load,
//                       translation, hand-over and answer, with each part.
// The page draws only where WebGL is; run it under a display, whose software
// GL the program's web-engine flags take, for the figure that counts:
//   xvfb-run -a bench_geometry_preview
// Without WebGL the page shows its message instead and the label says so.

#include "BenchmarkMain.hpp"
#include "LargeModel.hpp"

#include <shared_gui_components/widgets/ProgressBarWithError.hpp>
#include <shared_gui_components/widgets/VTWebEnginePage.hpp>
#include "DocumentBenchApp.hpp"
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/geometry/PackedScene.hpp>
#include <vantora_lib/geometry/PreviewWebView.hpp>
#include <vantora_lib/geometry/SceneSchemeHandler.hpp>

#include <roriruveru/model/translators/ThreeJSForwardTranslator.hpp>

#include <QElapsedTimer>
#include <QMap>
#include <QRegularExpression>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace vantora;

namespace {

constexpr int kGiveUpMs = 600000;

using BenchApplication = bench::DocumentBenchApplication;

const model::Model& largeModel() {
  static const model::Model model = bench::makeLargeModel();
  return model;
}

// The scene as the preview hands it to the page.
const QByteArray& largeScene() {
  static const QByteArray scene = packScene(model::ThreeJSForwardTranslator().modelToThreeJS(largeModel(), true));
  return scene;
}

// The document the preview disables while the page builds its scene.
void ensureDocument() {
  auto* app = bench::documentBenchApp();
  if (!app->document) {
    static const QTemporaryDir folder;
    app->document = std::make_shared<VTDocument>(model::Model(), path(), model::Model(), folder.path() + "/v.vtm");
    QCoreApplication::processEvents();
  }
}

// Runs the event loop until `done` says so (checked whenever `sender` emits `signal`).
template <typename Sender, typename Signal, typename Done>
bool waitFor(Sender* sender, Signal signal, Done done) {
  QEventLoop loop;
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, &loop, [&] { loop.exit(1); });
  QObject::connect(sender, signal, &loop, [&] {
    if (done()) {
      loop.quit();
    }
  });
  giveUp.start(kGiveUpMs);
  return done() || loop.exec() == 0;
}

// Keeps the milliseconds of each step the page logs once it is built
// ("... was built: surfaces 12 ms, drawing 3 ms, ...").
class StepLoggingPage : public VTWebEnginePage
{
 public:
  using VTWebEnginePage::VTWebEnginePage;
  QMap<QString, double> steps;

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int /*line*/,
                                const QString& /*sourceID*/) override {
    if (level == ErrorMessageLevel) {
      std::fprintf(stderr, "page: %s\n", qPrintable(message));
    }
    static const QRegularExpression built(QStringLiteral("was built: (.*)$"));
    static const QRegularExpression step(QStringLiteral("([a-z ]+) (\\d+) ms"));
    const auto match = built.match(message);
    if (!match.hasMatch()) {
      return;
    }
    for (const QString& part : match.captured(1).split(QStringLiteral(", "))) {
      const auto s = step.match(part);
      if (s.hasMatch()) {
        steps[s.captured(1)] += s.captured(2).toDouble();
      }
    }
  }
};

// The preview page in `view`, loaded and waiting for its scene; null when it did not load.
StepLoggingPage* loadPreviewPage(QWebEngineView& view) {
  view.resize(1400, 900);
  auto* page = new StepLoggingPage(&view);
  // Pages loaded before the scheme's handler was there cannot reach it.
  SceneSchemeHandler::of(page->profile());
  view.setPage(page);
  bool loaded = false;
  const auto noted = QObject::connect(page, &QWebEnginePage::loadFinished, [&](bool ok) { loaded = ok; });
  view.load(QUrl(QString::fromLatin1(PreviewWebView::pageUrl)));
  const bool ready = waitFor(page, &QWebEnginePage::loadFinished, [&] { return loaded; });
  QObject::disconnect(noted);
  return ready ? page : nullptr;
}

// Has the page read the scene offered under `id` with `readScript` and runs
// `then` once the page gave notice that it holds it; the answer of `then`.
QVariant readThen(QWebEnginePage& page, SceneSchemeHandler& scenes, const QString& id, const QString& readScript,
                  const QString& then) {
  QVariant answer;
  QEventLoop loop;
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, &loop, [&] {
    std::fprintf(stderr, "the page gave no notice of holding the scene\n");
    loop.quit();
  });
  giveUp.start(kGiveUpMs);
  const auto noticed = QObject::connect(&scenes, &SceneSchemeHandler::sceneTaken, &loop, [&](const QString& taken) {
    if (taken == id) {
      page.runJavaScript(then, [&](const QVariant& result) {
        answer = result;
        loop.quit();
      });
    }
  });
  page.runJavaScript(readScript);
  loop.exec();
  QObject::disconnect(noticed);
  return answer;
}

void BM_HandOverToPage(benchmark::State& state) {
  const QByteArray& sceneBytes = largeScene();
  bool drawn = false;
  for (auto _ : state) {
    state.PauseTiming();
    QWebEngineView view;
    QWebEnginePage* page = loadPreviewPage(view);
    if (!page) {
      state.SkipWithError("the preview page did not load");
      return;
    }
    SceneSchemeHandler* scenes = SceneSchemeHandler::of(page->profile());
    state.ResumeTiming();

    QElapsedTimer clock;
    clock.start();
    const QString id = scenes->offer(sceneBytes, QByteArrayLiteral("application/octet-stream"));
    drawn = readThen(*page, *scenes, id, PreviewWebView::readScript(id), PreviewWebView::handOverScript(id)).toBool();
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
  }
  state.counters["scene_MB"] = static_cast<double>(sceneBytes.size()) / 1e6;
  state.SetLabel(drawn ? "drawn with WebGL" : "no WebGL: the page showed its message");
}
BENCHMARK(BM_HandOverToPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The hand-over's steps inside the page: reading the packed scene from the
// scheme until the page holds its bytes, building the page (init, which
// unpacks it) and drawing the first frame with the panel (animate,
// initDatGui). Milliseconds from the page's own clock.
void BM_HandOverSteps(benchmark::State& state) {
  const QByteArray& sceneBytes = largeScene();
  QList<double> sums(3, 0.0);
  QMap<QString, double> pageSteps;
  for (auto _ : state) {
    state.PauseTiming();
    QWebEngineView view;
    StepLoggingPage* page = loadPreviewPage(view);
    if (!page) {
      state.SkipWithError("the preview page did not load");
      return;
    }
    SceneSchemeHandler* scenes = SceneSchemeHandler::of(page->profile());
    state.ResumeTiming();
    const QString id = scenes->offer(sceneBytes, QByteArrayLiteral("application/octet-stream"));
    QElapsedTimer clock;
    clock.start();
    // The preview's own read, timed by the page until it holds the bytes.
    const QString read = QStringLiteral("window.readStarted = performance.now();") + PreviewWebView::readScript(id)
                           .replace(QStringLiteral("scenes['%1'] = scene;").arg(id),
                                    QStringLiteral("scenes['%1'] = scene; window.readMs = performance.now() - "
                                                   "window.readStarted;")
                                      .arg(id));
    const QVariantList steps =
      readThen(*page, *scenes, id, read,
               QStringLiteral("(function () {"
                              "  const scene = window.vantoraScenes['%1'];"
                              "  const t1 = performance.now();"
                              "  init(scene);"
                              "  const t2 = performance.now();"
                              "  animate(); initDatGui();"
                              "  const t3 = performance.now();"
                              "  return [window.readMs, t2 - t1, t3 - t2];"
                              "})()")
                 .arg(id))
        .toList();
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    for (qsizetype i = 0; i < sums.size() && i < steps.size(); ++i) {
      sums[i] += steps[i].toDouble();
    }
    for (auto it = page->steps.cbegin(); it != page->steps.cend(); ++it) {
      pageSteps[it.key()] += it.value();
    }
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["read_ms"] = sums[0] / runs;
  state.counters["init_ms"] = sums[1] / runs;
  state.counters["first_frame_ms"] = sums[2] / runs;
  state.counters["scene_MB"] = static_cast<double>(sceneBytes.size()) / 1e6;
  for (auto it = pageSteps.cbegin(); it != pageSteps.cend(); ++it) {
    state.counters["page_" + QString(it.key()).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString() + "_ms"] =
      it.value() / runs;
  }
}
BENCHMARK(BM_HandOverSteps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WholePreview(benchmark::State& state) {
  ensureDocument();
  static_cast<void>(largeModel());
  double load = 0.0;
  double translation = 0.0;
  double handOver = 0.0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    qint64 atLoad = 0;
    qint64 atTranslated = 0;
    PreviewWebView view(true, largeModel());
    view.resize(1400, 900);
    QObject::connect(view.progressBar(), &QProgressBar::valueChanged, [&](int value) {
      if (value == 10 && atLoad == 0) {
        atLoad = clock.nsecsElapsed();
      } else if (value >= 90 && atTranslated == 0) {
        atTranslated = clock.nsecsElapsed();
      }
    });
    const bool answered = waitFor(view.progressBar(), &QProgressBar::valueChanged,
                                  [&] { return view.progressBar()->value() == 100 && !view.isWaitingForPage(); });
    const qint64 end = clock.nsecsElapsed();
    if (!answered || !view.progressBar()->styleSheet().isEmpty()) {
      state.SkipWithError("the preview did not finish");
      return;
    }
    state.SetIterationTime(static_cast<double>(end) * 1e-9);
    load += static_cast<double>(atLoad) * 1e-9;
    translation += static_cast<double>(atTranslated - atLoad) * 1e-9;
    handOver += static_cast<double>(end - atTranslated) * 1e-9;
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["page_load_s"] = load / runs;
  state.counters["translation_s"] = translation / runs;
  state.counters["handover_answer_s"] = handOver / runs;
}
BENCHMARK(BM_WholePreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  const QTemporaryDir home;
  bench::prepareDocumentBench(home, QStringLiteral("bench_geometry_preview"));
  BenchApplication app(argc, argv);
  return bench::runSelectedBenchmarks(argc, argv);
}

