// The Site page, 1400 x 900 offscreen, with files the benchmark writes
// itself: a weather-file import of a whole year (8,760 hours) and of a leap
// year (8,784 hours), from the chosen path to the refreshed page; a
// design-day import of 60 design days and 20 other sizing periods until the
// grid shows the new rows; and the page opening on the generated model of
// 10,000 spaces until its grid is filled and a frame is drawn. Dialogs are
// answered at once. A benchmark, not a test: it prints its figures.

#include "BenchmarkMain.hpp"
#include "FakeAppBench.hpp"
#include "LargeModel.hpp"

#include <vantora_lib/location/DesignDayGridView.hpp>
#include <vantora_lib/location/LocationTabView.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>

#include <shared_gui_components/grid/VTGridView.hpp>

#include <roriruveru/model/site/DesignDay.hpp>
#include <roriruveru/model/site/SizingPeriod.hpp>
#include <roriruveru/model/site/WeatherFile.hpp>

#include <QCoreApplication>
#include <QMetaObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

using namespace vantora;

namespace {

using bench::settle;

// Picks the file it was given and acknowledges every box.
class AnsweringDialogs : public DialogService
{
 public:
  QString path;

  QString getOpenFileName(QWidget* /*parent*/, const QString& /*caption*/, const QString& /*dir*/,
                          const QString& /*filter*/, QString* /*selectedFilter*/,
                          QFileDialog::Options /*options*/) override {
    return path;
  }
  QMessageBox::StandardButton warning(QWidget* /*parent*/, const QString& /*title*/, const QString& /*text*/,
                                      QMessageBox::StandardButtons /*buttons*/,
                                      QMessageBox::StandardButton /*defaultButton*/) override {
    ++boxes;
    return QMessageBox::Ok;
  }
  int exec(QMessageBox& /*box*/) override {
    ++boxes;
    return QMessageBox::Ok;
  }

  int boxes = 0;
};

// A year of hourly records from 1 January; 366 days in a leap year.
std::string weatherYear(int year, bool leap) {
  static const std::array<int, 12> monthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::string text =
    "LOCATION,Bench City,CO,USA,TMY3,724699,40.02,-105.25,-7.0,1634.0\r\n"
    "DESIGN CONDITIONS,0\r\nTYPICAL/EXTREME PERIODS,0\r\nGROUND TEMPERATURES,0\r\n"
    "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\r\nCOMMENTS 1,written by the benchmark\r\nCOMMENTS 2,\r\n"
    "DATA PERIODS,1,1,Data,Sunday,1/1/"
    + std::to_string(year) + ",12/31/" + std::to_string(year) + "\r\n";
  const std::string values =
    ",?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9,-3.0,-9.0,62,83200,0,0,240,0,0,0,0,0,0,0,170,2.1,0,0,"
    "16.1,77777,9,999999999,0,0.06,0,88,0.0,0.0,0.0\r\n";
  for (int month = 1; month <= 12; ++month) {
    const int days = monthDays[month - 1] + (leap && month == 2 ? 1 : 0);
    for (int day = 1; day <= days; ++day) {
      for (int hour = 1; hour <= 24; ++hour) {
        text += std::to_string(year) + "," + std::to_string(month) + "," + std::to_string(day) + ","
                + std::to_string(hour) + ",60" + values;
      }
    }
  }
  return text;
}

// 30 heating and 30 cooling design days, whose percentiles the import keeps
// all, and 20 weather-file sizing periods.
std::string designDayFile() {
  std::string text = "Version, 9.0;\nSite:Location, Bench City, 40.02, -105.25, -7, 1634;\n";
  for (int i = 1; i <= 30; ++i) {
    const int month = (i - 1) % 12 + 1;
    text += "SizingPeriod:DesignDay, Bench City Htg 99.6% Condns DB " + std::to_string(i) + ", " +
            std::to_string(month) + ", 21, WinterDesignDay, -17.3;\n";
    text += "SizingPeriod:DesignDay, Bench City Clg .4% Condns DB=>MWB " + std::to_string(i) + ", " +
            std::to_string(month) + ", 21, SummerDesignDay, 33.2;\n";
  }
  for (int i = 1; i <= 10; ++i) {
    text += "SizingPeriod:WeatherFileDays, Bench Days " + std::to_string(i) + ";\n";
    text += "SizingPeriod:WeatherFileConditionType, Bench Condition " + std::to_string(i) + ";\n";
  }
  return text;
}

void write(const QString& file, const std::string& text) {
  std::ofstream out(file.toStdString(), std::ios::binary);
  out << text;
}

struct Page
{
  QTemporaryDir modelTempDir;
  std::unique_ptr<LocationView> view;

  explicit Page(const model::Model& model)
    : view(std::make_unique<LocationView>(false, model, modelTempDir.path())) {
    view->resize(1400, 900);
    view->show();
  }
};

VTGridController& gridOf(const LocationView& view) {
  return *view.designDayGridView()->gridController();
}

void importWeather(benchmark::State& state, bool leap) {
  const QTemporaryDir source;
  AnsweringDialogs dialogs;
  DialogService::install(&dialogs);
  dialogs.path = source.filePath(leap ? QStringLiteral("leap.epw") : QStringLiteral("year.epw"));
  write(dialogs.path, weatherYear(leap ? 2012 : 2009, leap));
  model::Model model;
  Page page(model);
  settle();
  for (auto _ : state) {
    QMetaObject::invokeMethod(page.view.get(), "onWeatherFileBtnClicked");
    QCoreApplication::processEvents();
  }
  if (dialogs.boxes != 0 || !model::firstWeatherFile(model)) {
    state.SkipWithError("the weather file was refused");
  }
  state.counters["hours"] = leap ? 8784 : 8760;
  page.view.reset();
  DialogService::install(nullptr);
  settle();
}

void BM_WeatherFileImport8760(benchmark::State& state) {
  importWeather(state, false);
}
BENCHMARK(BM_WeatherFileImport8760)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WeatherFileImport8784(benchmark::State& state) {
  importWeather(state, true);
}
BENCHMARK(BM_WeatherFileImport8784)->Unit(benchmark::kMillisecond)->Iterations(10);

// Each iteration imports into a fresh model on a fresh page, made untimed.
void BM_DesignDayImport(benchmark::State& state) {
  const QTemporaryDir source;
  AnsweringDialogs dialogs;
  DialogService::install(&dialogs);
  dialogs.path = source.filePath(QStringLiteral("bench.ddy"));
  write(dialogs.path, designDayFile());
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    model::Model model;
    auto page = std::make_unique<Page>(model);
    settle();
    state.ResumeTiming();
    QMetaObject::invokeMethod(page->view.get(), "onDesignDayBtnClicked");
    // Until the grid lists the new rows and has built the first of them.
    VTGridController& grid = gridOf(*page->view);
    while (grid.rowCount() < 61 || !page->view->designDayGridView()->gridView()->isRowBuilt(1)) {
      QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(page->view->grab());
    state.PauseTiming();
    rows = grid.rowCount() - 1;
    page.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
  state.counters["boxes"] = dialogs.boxes;
  DialogService::install(nullptr);
}
BENCHMARK(BM_DesignDayImport)->Unit(benchmark::kMillisecond)->Iterations(10);

const model::Model& largeModel() {
  static const model::Model model = [] {
    model::Model made = bench::makeLargeModel({10000, 6, 2000, 2000, 500});
    for (int i = 0; i < 60; ++i) {
      model::DesignDay day(made);
      day.setName("Bench design day " + std::to_string(i));
    }
    return made;
  }();
  return model;
}

void BM_OpenSitePage(benchmark::State& state) {
  const model::Model& model = largeModel();
  for (auto _ : state) {
    auto page = std::make_unique<Page>(model);
    while (!page->view->designDayGridView()->gridView()->isRowBuilt(1)) {
      QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(page->view->grab());
    state.PauseTiming();
    page.reset();
    settle();
    state.ResumeTiming();
  }
  state.counters["design days"] = static_cast<double>(model::allDesignDays(model).size());
}
BENCHMARK(BM_OpenSitePage)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return bench::runUnderFakeApplication(argc, argv);
}
