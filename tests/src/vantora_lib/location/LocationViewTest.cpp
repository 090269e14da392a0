// The Site page: weather-file import and its failures, where the model's
// weather file is looked for, the site values, the climate-zone tags and the
// weather-data link. Built directly, with scripted dialogs and weather files
// the tests write themselves.

#include "support/StyleChangeCounter.hpp"
#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "sdk/workflow/filetypes/EpwFixture.hpp"
#include "support/RecordingDesktopServices.hpp"
#include "support/ScriptedDialogs.hpp"

#include <vantora_lib/location/DesignDayGridView.hpp>
#include <vantora_lib/location/LocationTabView.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DesktopServices.hpp>

#include <roriruveru/model/site/ClimateZones.hpp>
#include <roriruveru/model/site/DesignDay.hpp>
#include <roriruveru/model/site/SizingPeriod.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/site/WeatherFile.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/workflow/filetypes/EpwFile.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

// Key under which the answer for the weather file dialog is queued. It has to match the wording
// the view uses, or the scripted answer finds no taker.
constexpr const char* kOpenWeather = "Open Weather File";
// Serves twice: as the key for the scripted Ok click on the failure box, and as the title that the
// box is compared with afterwards.
constexpr const char* kFailed = "Failed To Set Weather File";

// Each test gets its own model, scratch folders and dialog script. Nothing is clicked by a person:
// a test queues the answers first, then clicks the view's button, and TearDown checks that the
// answers were used up.
class LocationViewTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    // The view keeps its last paths under this same organization and application name, so they
    // outlast a single test. Clearing both keys stops a path left by an earlier view from being
    // found as the last chosen file.
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    settings.remove("m_lastEpwPathOpened");
    settings.remove("m_lastDdyPathOpened");
    // Installed before a view exists, so that a dialog opened from the constructor onwards goes to
    // the script.
    DialogService::install(&m_dialogs);
  }
  void TearDown() override {
    // The script is a member and dies after TearDown, so the service must let go of it here.
    DialogService::install(nullptr);
    // An answer still pending means that a dialog the test expected did not open. This catches
    // missing warnings without a check in each test.
    EXPECT_EQ(m_dialogs.pending(), 0);
  }

  // The view works on m_model as it is at the time of the call, so a test that replaces the model
  // does so first. The scratch folder stands in for the model's temporary folder, below which
  // accepted weather files are copied. The caller owns the view.
  std::unique_ptr<LocationView> makeView() {
    return std::make_unique<LocationView>(false, m_model, toQString(m_temp.path()));
  }

  // The caption switches between "Set Weather File" and "Change Weather File", so the button is
  // found by the part both share. The result is dereferenced unchecked by the tests, and must be
  // looked up again for each view.
  QPushButton* weatherButton(const LocationView& view) const {
    for (auto* button : view.findChildren<QPushButton*>()) {
      if (button->text().contains("Weather File")) {
        return button;
      }
    }
    return nullptr;
  }

  // Returns the whole text of the first matching label, value included, or a null string if none
  // matches. A label without a value gives back just its caption, which is how the lookup test
  // tells an empty "Latitude: " from a filled one.
  QString labelStarting(const LocationView& view, const QString& caption) const {
    for (auto* label : view.findChildren<QLabel*>()) {
      if (label->text().startsWith(caption)) {
        return label->text();
      }
    }
    return {};
  }

  // Both answers are queued before the click, because the dialogs open while the click is being
  // handled. They go in the order of appearance: the file dialog, then, if the file is to be
  // refused, the failure box with its Ok button.
  void chooseWeatherFile(LocationView& view, const fs::path& file, bool refused = false) {
    m_dialogs.answerPath(ScriptedDialogs::Kind::OpenFileName, kOpenWeather, toQString(file));
    if (refused) {
      m_dialogs.clickButton(kFailed, QMessageBox::Ok);
    }
    // Nothing is waited for here: callers check the model and the folder straight after this
    // returns, so the import has to finish within the click.
    weatherButton(view)->click();
  }

  // Where the copy of an accepted weather file is expected, below the folder given to the view.
  fs::path filesDir() const { return m_temp.path() / "resources" / "files"; }

  // Holds the view's own files. The lookup test also puts its last chosen file here, outside
  // resources/files, so that the two places stay distinct.
  test::ScratchFolder m_temp;
  // Files to import are written here, apart from m_temp, so that a source file can't pass for the
  // copy the view makes.
  test::ScratchFolder m_source;
  model::Model m_model;
  // Whatever the script complains about becomes a failure of the running test.
  ScriptedDialogs m_dialogs{[](const QString& message) { ADD_FAILURE() << message.toStdString(); }};
};

// Default content with other dates. The dates go in twice, as values and as header text, and
// actualYear changes just the text: 1 March 2010 becomes "3/1/2010" with it and "3/1" without.
test::EpwContent spanning(Date first, Date last, bool actualYear) {
  test::EpwContent content;
  content.first = first;
  content.last = last;
  const auto text = [actualYear](const Date& d) {
    return std::to_string(month(d.monthOfYear())) + "/" + std::to_string(d.dayOfMonth())
           + (actualYear ? "/" + std::to_string(d.year()) : "");
  };
  content.startText = text(first);
  content.endText = text(last);
  return content;
}

TEST_F(LocationViewTest, AcceptedWeatherFilesSetTheRunPeriodYearAndSite) {
  struct Case
  {
    const char* name;
    std::string fileName;
    test::EpwContent content;
    int endMonth;
    int endDay;
    // Empty when the header dates carry no year, in which case the model must not gain a calendar
    // year either.
    std::optional<int> calendarYear;
  };
  // 2012 is a leap year, so this file spans 366 days, the largest number accepted. The refusal
  // test covers 367.
  auto leap = spanning(test::day(1, 1, 2012), test::day(12, 31, 2012), true);
  // Markup in the city name would vanish or turn bold if the page treated the name as rich text.
  leap.city = "Leap <b>Town</b>";
  const Case cases[] = {
    {"one day without an actual year", "one.epw", spanning(test::day(1, 1, 2009), test::day(1, 1, 2009), false), 1, 1,
     std::nullopt},
    {"a whole leap year", "leap.epw", leap, 12, 31, 2012},
    {"an upper-case extension", "UPPER.EPW", spanning(test::day(3, 1, 2010), test::day(3, 4, 2010), true), 3, 4, 2010},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh model for each case, made before the view, so that run period and year can't be left
    // over from the case before.
    m_model = model::Model();
    const auto source = m_source.write(c.fileName, test::joined(test::epwLines(c.content)));
    auto view = makeView();
    chooseWeatherFile(*view, source);
    // The script outlives the loop passes. The empty check comes first because back() needs an
    // element.
    EXPECT_TRUE(m_dialogs.shown().empty() || m_dialogs.shown().back().title != kFailed);

    EXPECT_EQ(weatherButton(*view)->text(), "Change Weather File");
    EXPECT_TRUE(fs::exists(filesDir() / c.fileName));
    // A .part file beside the copy would be the trace of an unfinished import.
    EXPECT_FALSE(fs::exists(filesDir() / (c.fileName + ".part")));
    const auto weatherFile = model::firstWeatherFile(m_model);
    // Both levels are asserted because the lines below dereference them: a weather file object may
    // exist without a path.
    ASSERT_TRUE(weatherFile);
    ASSERT_TRUE(weatherFile->path());
    // The stored path is the bare file name, with no folder, and keeps its case: "UPPER.EPW" stays
    // as it is. The workflow must name the same file.
    EXPECT_EQ(weatherFile->path()->string(), c.fileName);
    EXPECT_EQ(m_model.workflowJSON().weatherFile()->string(), c.fileName);

    const auto runPeriod = m_model.getUniqueModelObject<model::RunPeriod>();
    EXPECT_EQ(runPeriod.getBeginMonth(), month(c.content.first.monthOfYear()));
    EXPECT_EQ(runPeriod.getEndMonth(), c.endMonth);
    EXPECT_EQ(runPeriod.getEndDayOfMonth(), c.endDay);
    const auto year = m_model.getUniqueModelObject<model::YearDescription>();
    // Compares two optionals, so for the case without a year it passes just when no calendar year
    // is set.
    EXPECT_EQ(year.calendarYear(), c.calendarYear);
    if (!c.calendarYear) {
      // 1 January 2009 was a Thursday, so the Sunday expected here does not follow from the date
      // the case passes in.
      EXPECT_EQ(year.dayofWeekforStartDay(), "Sunday");
    }

    // The city shows as typed, markup included.
    EXPECT_EQ(view->findChild<QLineEdit*>("SiteName")->text(), QString::fromStdString(c.content.city));
    // spanning() leaves the coordinates alone, so these are the fixture's default values for all
    // three cases.
    EXPECT_EQ(labelStarting(*view, "Latitude: "), "Latitude: 40.02");
    EXPECT_EQ(labelStarting(*view, "Elevation: "), "Elevation: 1634");
    // The scratch folder is shared by the cases, so a copy left here could satisfy a later check
    // for a file.
    fs::remove_all(filesDir());
  }
}

TEST_F(LocationViewTest, RefusedWeatherFilesLeaveTheModelAndTheCurrentCopyAlone) {
  struct Case
  {
    const char* name;
    std::string bytes;
    // An empty detail asks just that the box has some detailed text. Otherwise the text must
    // contain these words.
    std::string detail;
  };
  // The truncated case is made from the first two of these lines, which ends the file before the
  // data begins.
  auto lines = test::epwLines(test::EpwContent{});
  auto badLatitude = test::EpwContent{};
  badLatitude.latitude = "north";
  // The binary case gives its length, 12, because the literal starts with a zero byte and would
  // otherwise end there and repeat the empty case. The last case runs from 1 January 2012 to 1
  // January 2013: 366 days of the leap year plus one makes 367.
  const Case cases[] = {
    {"empty", "", ""},
    {"binary", std::string("\0\x01\xff\xfe\x00garbage", 12), ""},
    {"a truncated header", lines[0] + "\r\n" + lines[1] + "\r\n", ""},
    {"a latitude that is no number", test::joined(test::epwLines(badLatitude)), ""},
    {"367 days", test::joined(test::epwLines(spanning(test::day(1, 1, 2012), test::day(1, 1, 2013), true))),
     "Cannot accept weather file with more than 366 days of data"},
  };

  // The model starts with an accepted weather file.
  const auto good = m_source.write("current.epw", test::joined(test::epwLines(test::EpwContent{})));
  // One view serves all the cases, so each refusal meets the state that the accepted file and the
  // refusals before it left behind.
  auto view = makeView();
  chooseWeatherFile(*view, good);
  ASSERT_TRUE(fs::exists(filesDir() / "current.epw"));
  // Taken before the first refusal and read again after each one, to show that the site keeps the
  // accepted file's name.
  const auto site = m_model.getUniqueModelObject<model::Site>();

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bad = m_source.write("bad.epw", c.bytes);
    chooseWeatherFile(*view, bad, true);
    ASSERT_FALSE(m_dialogs.shown().empty());
    const auto& box = m_dialogs.shown().back();
    EXPECT_EQ(box.title, kFailed);
    // The message names the file the user chose, in the source folder, and not the place it would
    // have been copied to.
    EXPECT_EQ(box.text, "Failed To Set Weather File To " + toQString(bad));
    EXPECT_FALSE(box.detailedText.isEmpty());
    if (!c.detail.empty()) {
      EXPECT_TRUE(box.detailedText.contains(QString::fromStdString(c.detail))) << box.detailedText.toStdString();
    }

    EXPECT_TRUE(fs::exists(filesDir() / "current.epw"));
    // Neither the finished copy nor a partial one may remain, while current.epw stays in place.
    EXPECT_FALSE(fs::exists(filesDir() / "bad.epw"));
    EXPECT_FALSE(fs::exists(filesDir() / "bad.epw.part"));
    const auto weatherFile = model::firstWeatherFile(m_model);
    ASSERT_TRUE(weatherFile);
    EXPECT_EQ(weatherFile->path()->string(), "current.epw");
    EXPECT_EQ(site.name().value_or(""), "Boulder");
    // Day 3 is the last day of the default content that was accepted first. The 367-day file would
    // have made it 1.
    EXPECT_EQ(m_model.getUniqueModelObject<model::RunPeriod>().getEndDayOfMonth(), 3);
    EXPECT_EQ(weatherButton(*view)->text(), "Change Weather File");
  }
}

TEST_F(LocationViewTest, ANewWeatherFileReplacesThePreviousCopyOnlyOnceAccepted) {
  auto view = makeView();
  chooseWeatherFile(*view, m_source.write("first.epw", test::joined(test::epwLines(test::EpwContent{}))));
  ASSERT_TRUE(fs::exists(filesDir() / "first.epw"));

  // Choosing the copy already in place reads it where it is.
  chooseWeatherFile(*view, filesDir() / "first.epw");
  // Here source and target are the same file. Clearing out the previous copy as for any other
  // import would delete the file being read.
  EXPECT_TRUE(fs::exists(filesDir() / "first.epw"));
  EXPECT_EQ(weatherButton(*view)->text(), "Change Weather File");

  auto other = test::EpwContent{};
  other.city = "Denver";
  chooseWeatherFile(*view, m_source.write("second.epw", test::joined(test::epwLines(other))));
  // The old copy goes once the new file is in, so two weather files don't pile up in the folder.
  EXPECT_FALSE(fs::exists(filesDir() / "first.epw"));
  EXPECT_TRUE(fs::exists(filesDir() / "second.epw"));
  EXPECT_EQ(m_model.getUniqueModelObject<model::Site>().name().value_or(""), "Denver");
  EXPECT_EQ(model::firstWeatherFile(m_model)->path()->string(), "second.epw");

  // A cancelled dialog changes nothing.
  m_dialogs.answerPath(ScriptedDialogs::Kind::OpenFileName, kOpenWeather, QString());
  // An empty path is what a file dialog returns when it is cancelled. No failure box is queued,
  // since cancelling isn't an error.
  weatherButton(*view)->click();
  EXPECT_TRUE(fs::exists(filesDir() / "second.epw"));
}

TEST_F(LocationViewTest, TheWeatherFileIsLookedForWhereItCanBe) {
  struct Case
  {
    const char* name;
    // Where a file of the model's weather file name is put, relative to the scratch folders.
    enum class Place
    {
      Nowhere,
      // These two differ in the file name alone: the model asks for x.epw, and the remembered path
      // ends in x.epw or y.epw. A remembered file of another name must not be taken for the
      // model's.
      LastPathSameName,
      LastPathOtherName,
      TemporaryFolder,
    } place;
    bool found;
  };
  const Case cases[] = {
    {"nowhere", Case::Place::Nowhere, false},
    {"the last chosen file of the same name", Case::Place::LastPathSameName, true},
    {"the last chosen file of another name", Case::Place::LastPathOtherName, false},
    {"the temporary model folder", Case::Place::TemporaryFolder, true},
  };
  // Stays in the source folder throughout, a place that the view is not told about. The "nowhere"
  // case therefore fails to find it although the file exists.
  const auto epw = m_source.write("x.epw", test::joined(test::epwLines(test::EpwContent{})));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_model = model::Model();
    auto site = m_model.getUniqueModelObject<model::Site>();
    // A name already in the model shows whether the page displays the site: it appears with a
    // found weather file and stays blank without one.
    site.setName("Named Site");
    auto weatherFile = model::WeatherFile::setWeatherFile(m_model, EpwFile(epw));
    ASSERT_TRUE(weatherFile);
    // Stored relative: never looked up against the working folder.
    weatherFile->makeUrlRelative(m_source.path());
    // Clears the copy a case may have put there, so that the temporary folder counts just for the
    // case that fills it.
    fs::remove_all(filesDir());
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    settings.remove("m_lastEpwPathOpened");
    if (c.place == Case::Place::LastPathSameName || c.place == Case::Place::LastPathOtherName) {
      const auto name = c.place == Case::Place::LastPathSameName ? "x.epw" : "y.epw";
      // The content is no weather file at all, yet the case expects it to be found. The lookup
      // goes by name and existence.
      settings.setValue("m_lastEpwPathOpened", toQString(m_temp.write(name, "anything")));
    } else if (c.place == Case::Place::TemporaryFolder) {
      fs::create_directories(filesDir());
      fs::copy_file(epw, filesDir() / "x.epw");
    }
    // Written out before the view is built, since the view has to start from the remembered path.
    settings.sync();
    auto view = makeView();
    EXPECT_EQ(weatherButton(*view)->text(), c.found ? "Change Weather File" : "Set Weather File");
    EXPECT_EQ(view->findChild<QLineEdit*>("SiteName")->text(), c.found ? "Named Site" : "");
    // The label equals its bare caption exactly when no file was found, so both sides must agree.
    EXPECT_EQ(labelStarting(*view, "Latitude: ") == "Latitude: ", !c.found);
    // A view writes its last paths back when it is destroyed. It has to go before the next pass
    // clears the key, or the old path would return.
    view.reset();
    fs::remove(m_temp.path() / "x.epw");
    fs::remove(m_temp.path() / "y.epw");
  }
}

TEST_F(LocationViewTest, TheLastPathsSeedEachOthersDialogAndSurviveTheView) {
  const auto ddy = m_source.path() / "city.ddy";
  {
    // The inner block ends this settings object, and so writes the value, before the view is
    // built.
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    settings.setValue("m_lastDdyPathOpened", toQString(ddy));
  }
  auto view = makeView();
  m_dialogs.answerPath(ScriptedDialogs::Kind::OpenFileName, kOpenWeather, QString());
  weatherButton(*view)->click();
  // The scripted dialog does not report its start folder; the value written
  // back on destruction shows the paths were kept.
  const auto epw = m_source.write("city.epw", test::joined(test::epwLines(test::EpwContent{})));
  // The cancelled dialog above must not overwrite the remembered paths, and this real choice must
  // replace the weather path alone.
  chooseWeatherFile(*view, epw);
  // The paths are written on destruction, so the settings are read after the view is gone.
  view.reset();
  QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
  EXPECT_EQ(settings.value("m_lastEpwPathOpened").toString(), toQString(epw));
  EXPECT_EQ(settings.value("m_lastDdyPathOpened").toString(), toQString(ddy));
}

TEST_F(LocationViewTest, ClimateZoneChoicesReadAndWriteTheModelsTags) {
  // Started before the view is built, so that assertions raised while missing zone entries are
  // filled in are recorded. None may occur.
  test::AssertionLog assertions;
  auto zones = m_model.getUniqueModelObject<model::ClimateZones>();
  auto view = makeView();
  auto* ashrae = view->findChild<QComboBox*>("AshraeClimateZone");
  auto* cec = view->findChild<QComboBox*>("CecClimateZone");
  ASSERT_TRUE(ashrae && cec);

  // Missing entries are added empty and show the empty choice.
  const auto ashraeZone =
    [&] { return zones.getClimateZone(model::ClimateZones::ashraeInstitutionName(), model::ClimateZones::ashraeDefaultYear()); };
  // Like the one above, this reads the model anew at each call, so the checks after a choice don't
  // see an earlier value.
  const auto cecZone =
    [&] { return zones.getClimateZone(model::ClimateZones::cecInstitutionName(), model::ClimateZones::cecDefaultYear()); };
  EXPECT_FALSE(ashraeZone().empty());
  EXPECT_EQ(ashrae->currentIndex(), 0);
  EXPECT_FALSE(cecZone().empty());
  EXPECT_EQ(cec->currentIndex(), 0);
  EXPECT_TRUE(assertions.expressions().empty());

  // Index 0 is the empty choice, so index 2 exists, with a real zone, from three entries up.
  ASSERT_GT(ashrae->count(), 2);
  const QString chosen = ashrae->itemText(2);
  // Setting the index in code emits the same change signal as a choice by hand, and that signal is
  // what carries the zone to the model.
  ashrae->setCurrentIndex(2);
  EXPECT_EQ(toQString(ashraeZone().value()), chosen);
  ashrae->setCurrentIndex(0);
  // Going back to the empty choice writes an empty value.
  EXPECT_EQ(ashraeZone().value(), "");
  cec->setCurrentIndex(1);
  EXPECT_EQ(toQString(cecZone().value()), cec->itemText(1));
}

TEST_F(LocationViewTest, SiteNameAndLinkAndButtons) {
  // In place before the link is followed, so that the address is recorded for the checks below.
  RecordingDesktopServices desktop;
  const auto epw = m_source.write("named.epw", test::joined(test::epwLines(test::EpwContent{})));
  auto view = makeView();
  chooseWeatherFile(*view, epw);
  auto* name = view->findChild<QLineEdit*>("SiteName");
  // The name reaches the model with the keystroke: neither Enter nor a loss of focus comes before
  // the check.
  QTest::keyClicks(name, "X");
  EXPECT_EQ(m_model.getUniqueModelObject<model::Site>().name().value_or(""), "BoulderX");
  EXPECT_EQ(name->text(), "BoulderX");

  auto* link = view->findChild<QLabel*>("WeatherDataLink");
  ASSERT_NE(link, nullptr);
  // The signal is emitted directly, which spares the test from finding the link's position within
  // the label.
  emit link->linkActivated(LocationView::weatherDataUrl());
  ASSERT_EQ(desktop.openedUrls().size(), 1);
  EXPECT_EQ(desktop.openedUrls().front(), QUrl(LocationView::weatherDataUrl()));

  // Copy, remove and purge follow the selection.
  ASSERT_TRUE(QMetaObject::invokeMethod(view.get(), "onClearSelection"));
  // Called by name, as slots can be from outside the class. invokeMethod returns false if the slot
  // does not exist.
  ASSERT_TRUE(QMetaObject::invokeMethod(view.get(), "onSelectItem"));

  view->resize(900, 600);
  test::saveScreenshot(*view, "site_location_view");
}

// One design day in input file form, on 21 July, with the name as the part that varies. The name
// goes in unescaped, so it must contain no comma or semicolon.
std::string designDay(const std::string& name) {
  return "SizingPeriod:DesignDay, " + name + ", 7, 21, SummerDesignDay, 31.5;\n";
}

// Sorted, so that the comparison does not depend on the order in which the model returns its
// objects. Expected lists must be in plain character order too: "Heat 99%" comes before "Heat
// 99.6%" because '%' sorts before '.'.
std::vector<std::string> designDayNames(const model::Model& model) {
  std::vector<std::string> names;
  for (const auto& day : model::allDesignDays(model)) {
    names.push_back(day.name().value_or(""));
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(LocationViewTest, ADdyImportKeepsTheStricterDesignDaysAndNothingElse) {
  struct Case
  {
    const char* name;
    std::string bytes;
    std::vector<std::string> kept;
    bool warned;
  };
  // Two heating and three cooling percentiles. Of these the import should keep the strictest of
  // each kind, 99.6% and .4%.
  const std::string all = designDay("Heat 99.6%") + designDay("Heat 99%") + designDay("Cool .4%")
                          + designDay("Cool 1%") + designDay("Cool 2%");
  // Without the strictest day the next one stands in: 99% for heating, 1% for cooling. A single
  // name that fits no percentile keeps all six. "Cool 12%" is read as a 2% day and so gives way to
  // 1%. The last three cases yield no design day and expect the warning.
  const Case cases[] = {
    {"every percentile", "Site:Location, Somewhere, 45, -73, -5, 50;\nVersion, 9.0;\n" + all,
     {"Cool .4%", "Heat 99.6%"}, false},
    {"no 0.4% and no 99.6%", designDay("Heat 99%") + designDay("Cool 1%") + designDay("Cool 2%"),
     {"Cool 1%", "Heat 99%"}, false},
    {"an unknown naming keeps all", all + designDay("Odd day"),
     {"Cool .4%", "Cool 1%", "Cool 2%", "Heat 99%", "Heat 99.6%", "Odd day"}, false},
    {"12% counts as 2%", designDay("Cool 12%") + designDay("Cool 1%"), {"Cool 1%"}, false},
    {"no sizing periods", "Site:Location, Somewhere, 45, -73, -5, 50;\n", {}, true},
    {"unparsable", "this is { not an input file", {}, true},
    {"binary", std::string("\0\x01\xff\xfe", 4), {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_model = model::Model();
    auto view = makeView();
    // Counted before the import, since the model may already hold such objects. What matters is
    // that the file's Version and Site:Location add none.
    const auto versions = m_model.getObjectsByType(IddObjectType(IddObjectType::VT_Version)).size();
    const auto sites = m_model.getObjectsByType(model::Site::iddObjectType()).size();
    const auto ddy = m_source.write("days.ddy", c.bytes);
    m_dialogs.answerPath(ScriptedDialogs::Kind::OpenFileName, "Open DDY File", toQString(ddy));
    if (c.warned) {
      m_dialogs.acknowledge(ScriptedDialogs::Kind::Warning, "No Design Days in DDY File");
    }
    for (auto* button : view->findChildren<QPushButton*>()) {
      if (button->text() == "Import From DDY") {
        button->click();
      }
    }
    // Runs the event loop until the script is used up, because the import may go on after the
    // click has returned.
    QTRY_COMPARE(m_dialogs.pending(), 0);
    // The last dialog may be answered before the import has finished, so the remaining events are
    // handled before the model is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(designDayNames(m_model), c.kept);
    // Nothing but sizing periods and their day schedules joins the model.
    EXPECT_EQ(m_model.getObjectsByType(IddObjectType(IddObjectType::VT_Version)).size(), versions);
    EXPECT_EQ(m_model.getObjectsByType(model::Site::iddObjectType()).size(), sites);
    // Counts sizing periods of all types, so one that is not a design day would show up here.
    EXPECT_EQ(model::allSizingPeriods(m_model).size(), c.kept.size());
  }
}

TEST_F(LocationViewTest, ADesignDayTheReaderRefusesIsLeftOutAndNamed) {
  struct Case
  {
    const char* name;
    std::string refusedDay;
  };
  // Each case spoils one field of an otherwise normal day: month 13, or a day type that does not
  // exist.
  const Case cases[] = {
    {"month out of range", "SizingPeriod:DesignDay, Cool <b>1%</b>, 13, 21, SummerDesignDay, 31.5;\n"},
    {"unknown day type", "SizingPeriod:DesignDay, Cool <b>1%</b>, 7, 21, Someday, 31.5;\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_model = model::Model();
    auto view = makeView();
    // A good day comes first, so the test shows both that it goes in and that the report leaves it
    // out.
    const auto ddy = m_source.write("days.ddy", designDay("Heat 99.6%") + c.refusedDay);
    m_dialogs.answerPath(ScriptedDialogs::Kind::OpenFileName, "Open DDY File", toQString(ddy));
    m_dialogs.clickButton("Design Days Left Out Or Changed", QMessageBox::Ok);
    for (auto* button : view->findChildren<QPushButton*>()) {
      if (button->text() == "Import From DDY") {
        button->click();
      }
    }
    QTRY_COMPARE(m_dialogs.pending(), 0);
    QCoreApplication::processEvents();
    ASSERT_FALSE(m_dialogs.shown().empty());
    const auto& box = m_dialogs.shown().back();
    // The message names the file, while the days left out are listed in the detailed text.
    EXPECT_TRUE(box.text.contains(toQString(ddy))) << box.text.toStdString();
    // The name shows as typed, markup and all.
    EXPECT_TRUE(box.detailedText.contains("Cool <b>1%</b>")) << box.detailedText.toStdString();
    EXPECT_FALSE(box.detailedText.contains("Heat 99.6%")) << box.detailedText.toStdString();
    // The refused design day is left out; the others go in.
    EXPECT_EQ(designDayNames(m_model), std::vector<std::string>{"Heat 99.6%"});
  }
}

TEST_F(LocationViewTest, SizingPeriodsTheModelDoesNotHoldAreNamedAsLeftOut) {
  auto view = makeView();
  // One design day and two sizing periods of other types. The names of those two must appear in
  // the report, one of them with markup.
  const auto ddy = m_source.write("days.ddy", designDay("Heat 99.6%")
                                                + "SizingPeriod:WeatherFileDays, Whole <i>January</i>;\n"
                                                + "SizingPeriod:WeatherFileConditionType, Hot Week;\n");
  m_dialogs.answerPath(ScriptedDialogs::Kind::OpenFileName, "Open DDY File", toQString(ddy));
  m_dialogs.clickButton("Design Days Left Out Or Changed", QMessageBox::Ok);
  for (auto* button : view->findChildren<QPushButton*>()) {
    if (button->text() == "Import From DDY") {
      button->click();
    }
  }
  QTRY_COMPARE(m_dialogs.pending(), 0);
  QCoreApplication::processEvents();
  ASSERT_FALSE(m_dialogs.shown().empty());
  const QString details = m_dialogs.shown().back().detailedText;
  EXPECT_TRUE(details.contains("Whole <i>January</i>")) << details.toStdString();
  // The report also gives the type, which tells the reader why the period was left out.
  EXPECT_TRUE(details.contains("SizingPeriod:WeatherFileDays")) << details.toStdString();
  EXPECT_TRUE(details.contains("Hot Week")) << details.toStdString();
  EXPECT_EQ(designDayNames(m_model), std::vector<std::string>{"Heat 99.6%"});
  EXPECT_EQ(model::allSizingPeriods(m_model).size(), 1u);
}

TEST_F(LocationViewTest, NoSizingPeriodWarnsOnce) {
  auto view = makeView();
  // One answer is queued for one warning. TearDown fails if the warning does not come.
  m_dialogs.acknowledge(ScriptedDialogs::Kind::Warning, "No Design Days in DDY File");
  ASSERT_TRUE(QMetaObject::invokeMethod(view.get(), "checkNumDesignDays"));
}

}  // namespace

// The tab's view and each page are built where they are shown, so that the
// climate-zone choices and the design-day grid, with its combo boxes, are not
// styled a second time as the page moves in, which rebuilds their popups.
TEST_F(LocationViewTest, eachPageIsBuiltWhereItIsShown) {
  // Gives the grid a row to show, so that it is not built empty.
  model::DesignDay(m_model).setName("Summer");
  // The style sheet belongs to the whole application, so it is saved here and put back at the end
  // for the tests that follow.
  const QString oldSheet = qApp->styleSheet();
  qApp->setStyleSheet(QStringLiteral("QComboBox { color: #123456; }"));
  // Declared before the tab, so it is still alive when the tab goes.
  QWidget viewParent;
  const auto expectInPlace = [&](const LocationTabController& tab, const test::StyleChangeCounter& counter) {
    ASSERT_NE(tab.currentView(), nullptr);
    EXPECT_EQ(tab.mainTabView()->parentWidget(), &viewParent);
    EXPECT_EQ(tab.currentView()->parentWidget(), tab.mainTabView()->contentParent());
    // The page at index 1 has no design-day grid. For such a page the parent checks are all that
    // apply.
    auto* grid = tab.currentView()->findChild<DesignDayGridView*>();
    if (grid == nullptr) {
      return;
    }
    // One styling is the page being built in place. A second would mean that it was built
    // elsewhere and then moved.
    EXPECT_EQ(counter.count(grid), 1);
    for (const char* name : {"AshraeClimateZone", "CecClimateZone"}) {
      const auto* combo = tab.currentView()->findChild<QComboBox*>(QString::fromLatin1(name));
      ASSERT_NE(combo, nullptr);
      EXPECT_EQ(counter.count(combo), 1) << name;
    }
  };
  std::unique_ptr<LocationTabController> tab;
  {
    // Must exist before the tab, since the first page is built inside the tab's constructor.
    const test::StyleChangeCounter counter;
    tab = std::make_unique<LocationTabController>(false, m_model, toQString(m_temp.path()), &viewParent);
    expectInPlace(*tab, counter);
  }
  // Goes to the other page and back, so the first page is checked again when it is rebuilt by a
  // switch.
  for (const int page : {1, 0}) {
    SCOPED_TRACE(page);
    // A new counter for each switch, so that stylings from the step before don't add to the count.
    const test::StyleChangeCounter counter;
    tab->setSubTab(page);
    expectInPlace(*tab, counter);
  }
  // The tab goes before the old style sheet returns, as a change of sheet would restyle its
  // widgets once more.
  tab.reset();
  qApp->setStyleSheet(oldSheet);
}
