// The main window: its settings, its relays of the menu, the dropped file,
// the close request and the usage-statistics question.

#include "MenuPath.hpp"
#include "src/vantora_lib/WindowFixture.hpp"

#include <vantora_lib/maintab/MainTabView.hpp>
#include <vantora_lib/window/MainMenu.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>
#include <vantora_lib/window/WindowPlacement.hpp>

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace vantora;
using test::runQueuedCalls;

namespace {

// Builds real MainWindow objects on a test settings store and checks what they read from it, what
// they write back and when, and which signals they pass on. Commands enter through the menu by way
// of trigger, and close and drop events are sent straight to the window. The scripted dialogs
// answer the statistics question, so an answer has to be registered before promptAnalytics asks.
// The placement tests need no window: they call the geometry functions with made-up screens and
// frames. Several tests build a second window on the same store to see what outlived the first.
class MainWindowTest : public test::WindowFixture
{
 protected:
  // A window as the document makes it, after its first event-loop turn.
  static std::unique_ptr<MainWindow> makeWindow() {
    auto window = std::make_unique<MainWindow>(false);
    // The menu announces its units on the first turn. Running that here keeps it out of the spies
    // that the tests attach afterwards.
    runQueuedCalls();
    return window;
  }

  static void trigger(MainWindow& window, const QStringList& path) {
    QAction* action = test::menuAction(*window.mainMenu(), path);
    // ASSERT leaves this helper only, not the calling test, which then goes on and fails at its
    // own count.
    ASSERT_NE(action, nullptr) << path.join(" > ").toStdString();
    action->trigger();
    // Menu entries emit from a queued call, so without this the caller would look too early.
    runQueuedCalls();
  }

  static void close(MainWindow& window) {
    QCloseEvent event;
    QCoreApplication::sendEvent(&window, &event);
    // Qt events start out accepted, so false means the window turned the request down. It does not
    // close by itself but asks through closeClicked.
    EXPECT_FALSE(event.isAccepted());
  }

  static void drop(MainWindow& window, QMimeData& data) {
    // Sent without a drag-enter before it, so the window has to judge the data again at the drop.
    // The event merely points to the data, which the caller keeps alive.
    QDropEvent event(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
  }
};

}  // namespace

TEST_F(MainWindowTest, startsFromDefaultsWithAnEmptySettingsStore) {
  const auto window = makeWindow();
  ASSERT_NE(window->screen(), nullptr);
  EXPECT_TRUE(window->screen()->availableGeometry().contains(window->pos()));
  EXPECT_GE(window->width(), 900);
  EXPECT_GE(window->height(), 658);
  EXPECT_FALSE(window->displayIP());
  EXPECT_FALSE(window->verboseOutput());
  EXPECT_EQ(window->currentLanguage(), "en");
  EXPECT_EQ(window->lastPath(), QDir::homePath());
  EXPECT_TRUE(test::menuAction(*window->mainMenu(), {"&Preferences", "&Units", "Metric (&SI)"})->isChecked());
  // Unticked until the question has been answered.
  EXPECT_FALSE(test::menuAction(*window->mainMenu(), {"&Help", "Allow Analytics"})->isChecked());
  EXPECT_EQ(window->sizeHint(), QSize(1024, 700));
}

// The first window on a screen whose free area and window frame the table
// sets: a share of the area at (200, 200) where the framed window fits there,
// else shrunk to the room left, else moved, never below the minimum.
TEST(MainWindowFirstPlacementTest, takesAShareOfTheScreenAndKeepsItsFrameOnIt) {
  const QPoint position(200, 200);
  const QSize minimum(900, 658);
  const QMargins none;
  // A title bar of 23 and borders of 1 and 4, as a window manager draws them.
  const QMargins framed(1, 23, 1, 4);
  // The position is the corner of the frame, while the size leaves the frame out. The share is
  // four fifths, rounded down: 1920 x 1040 gives 1536 x 832. On 1366 x 728 the height would be 582
  // and is raised to 658, which leaves 728 - 658 = 70 for the top. With the frame on 1600 x 1000,
  // the room below 200 is 800 - 23 - 4 = 773.
  const struct
  {
    QRect available;
    QMargins frame;
    QPoint position;
    QSize size;
  } cases[] = {
    {QRect(0, 0, 1920, 1040), none, position, QSize(1536, 832)},
    {QRect(0, 0, 3840, 2120), none, position, QSize(3072, 1696)},
    {QRect(0, 0, 1280, 1024), none, position, QSize(1024, 819)},
    {QRect(0, 30, 1920, 1050), none, position, QSize(1536, 840)},
    // The room left below (200, 200) is less than the minimum: moved up.
    {QRect(0, 0, 1366, 728), none, QPoint(200, 70), QSize(1092, 658)},
    {QRect(0, 0, 1366, 768), framed, QPoint(200, 83), QSize(1092, 658)},
    // A share that runs off with its frame is shrunk to the room left.
    {QRect(0, 0, 1600, 1000), framed, position, QSize(1280, 773)},
    {QRect(0, 0, 1600, 1000), none, position, QSize(1280, 800)},
    // A panel above the free area.
    {QRect(0, 250, 1920, 1050), framed, QPoint(200, 250), QSize(1536, 840)},
    // Smaller than the minimum: its corner stays on the screen.
    {QRect(0, 0, 800, 600), none, QPoint(0, 0), QSize(900, 658)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.available.width()) + "x" + std::to_string(c.available.height()) + " at "
                 + std::to_string(c.available.top()) + ", frame " + std::to_string(c.frame.top()));
    const WindowPlacement placement = firstWindowPlacement(c.available, c.frame, position, minimum);
    EXPECT_EQ(placement.position, c.position);
    EXPECT_EQ(placement.size, c.size);
    // Adds the margins back on, because it is the framed window that has to fit.
    const QRect frameRect = QRect(placement.position, placement.size + QSize(c.frame.left() + c.frame.right(),
                                                                                c.frame.top() + c.frame.bottom()));
    // The 800 x 600 row is left out here, as the minimum of 900 x 658 cannot fit on it.
    if (c.available.width() >= minimum.width() && c.available.height() >= minimum.height() + c.frame.top()) {
      EXPECT_TRUE(c.available.contains(frameRect));
    }
  }
}

// Fitted again once framed: a window that fits stays as it is.
TEST(MainWindowFirstPlacementTest, aWindowThatFitsStaysAndOneThatDoesNotMovesFirst) {
  const QRect available(0, 0, 1366, 768);
  const QMargins frame(1, 23, 1, 4);
  const QSize minimum(900, 658);
  // The framed height is 658 + 23 + 4 = 685, and 83 + 685 = 768 ends exactly at the edge, so
  // nothing changes.
  EXPECT_EQ(fitIntoArea(available, frame, QPoint(200, 83), QSize(1092, 658), minimum),
            (WindowPlacement{QPoint(200, 83), QSize(1092, 658)}));
  // The height is already the minimum and cannot shrink, so the window moves up from 110 to 768 -
  // 685 = 83.
  EXPECT_EQ(fitIntoArea(available, frame, QPoint(200, 110), QSize(1092, 658), minimum),
            (WindowPlacement{QPoint(200, 83), QSize(1092, 658)}));
  // Left of the area, so x is brought to 0. The framed height of 727 fits from the top and is
  // kept.
  EXPECT_EQ(fitIntoArea(available, frame, QPoint(-40, 0), QSize(1092, 700), minimum),
            (WindowPlacement{QPoint(0, 0), QSize(1092, 700)}));
  // 50 + 727 = 777 runs 9 past the edge. There is height to spare above the minimum, so the window
  // stays at 50 and shrinks from 700 to 691.
  EXPECT_EQ(fitIntoArea(available, frame, QPoint(200, 50), QSize(1092, 700), minimum),
            (WindowPlacement{QPoint(200, 50), QSize(1092, 691)}));
}

TEST_F(MainWindowTest, aFirstWindowIsPlacedOnItsScreenAndAStoredSizeWins) {
  {
    const auto window = makeWindow();
    ASSERT_NE(window->screen(), nullptr);
    // No margins, since a window that has not been shown has no frame yet.
    const WindowPlacement expected =
      firstWindowPlacement(window->screen()->availableGeometry(), QMargins(), QPoint(200, 200), QSize(900, 658));
    EXPECT_EQ(window->size(), expected.size);
    EXPECT_EQ(window->pos(), expected.position);
  }
  // Only the size is stored. The window then starts at (200, 200) and is not fitted to the screen.
  QSettings().setValue("size", QSize(950, 700));
  const auto window = makeWindow();
  EXPECT_EQ(window->size(), QSize(950, 700));
  EXPECT_EQ(window->pos(), QPoint(200, 200)) << "a stored window stays where it was";
}

// Run by its own ctest entry, on a screen of 1366 x 768 (many a laptop's).
TEST_F(MainWindowTest, DISABLED_onALaptopScreenTheFirstWindowIsWholeOnIt) {
  const auto window = makeWindow();
  ASSERT_NE(window->screen(), nullptr);
  // The figures below hold for this screen alone, so the test stops on another one.
  ASSERT_EQ(window->screen()->availableGeometry(), QRect(0, 0, 1366, 768));
  window->show();
  runQueuedCalls();
  EXPECT_EQ(window->size(), QSize(1092, 658));
  // Moved up just enough for its frame, whatever the platform draws.
  EXPECT_EQ(window->pos().x(), 200);
  // QRect::bottom is top + height - 1, so a frame that ends at the lower edge of a screen 768 high
  // has its bottom at 767.
  EXPECT_EQ(window->frameGeometry().bottom(), 767);
  EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
}

TEST_F(MainWindowTest, brokenSettingsFallBackToDefaults) {
  QSettings settings;
  // The length is given explicitly, so the array holds the nine bytes without the terminator.
  settings.setValue("geometry", QByteArray("\x01\x02garbage", 9));
  settings.setValue("state", QByteArray("not a window state"));
  settings.setValue("language", QString());
  // A folder that does not exist gives way to the home directory.
  settings.setValue("lastPath", "/no/such/folder/anywhere");
  const auto window = makeWindow();
  EXPECT_EQ(window->currentLanguage(), "en");
  EXPECT_EQ(window->lastPath(), QDir::homePath());
  EXPECT_GE(window->width(), 900);
}

TEST_F(MainWindowTest, refusingStatisticsIsAskedOnceAndSendsNothing) {
  dialogs().answerQuestion("Allow Analytics", QMessageBox::No);
  auto window = makeWindow();
  QSignalSpy hits(window.get(), &MainWindow::sendAnalytics);
  window->promptAnalytics();
  runQueuedCalls();
  EXPECT_EQ(window->analyticsId(), "DISABLED");
  // The refusal is in the store at once, without the window being closed. The second window below
  // depends on it.
  EXPECT_EQ(QSettings().value("analyticsId").toString(), "DISABLED");
  window->onVerticalTabSelected(4);
  EXPECT_EQ(hits.count(), 0);

  // Destroys the first window before the next is built. Assigning alone would construct the second
  // while the first still lived.
  window.reset();
  window = makeWindow();
  window->promptAnalytics();  // not asked again: the script holds no second answer
  EXPECT_FALSE(test::menuAction(*window->mainMenu(), {"&Help", "Allow Analytics"})->isChecked());
}

TEST_F(MainWindowTest, allowingStatisticsMakesAnIdThatEveryTabChangeCarries) {
  dialogs().answerQuestion("Allow Analytics", QMessageBox::Yes);
  const auto window = makeWindow();
  QSignalSpy hits(window.get(), &MainWindow::sendAnalytics);
  window->promptAnalytics();
  const QString id = window->analyticsId();
  EXPECT_FALSE(id.isEmpty());
  EXPECT_NE(id, "DISABLED");
  EXPECT_TRUE(test::menuAction(*window->mainMenu(), {"&Help", "Allow Analytics"})->isChecked());

  // The first argument is the tab's number and need not match its place in the column: Loads is
  // number 3 in second place.
  window->verticalTabWidget()->addTabButton(0, "Site", "", "", "");
  window->verticalTabWidget()->addTabButton(3, "Loads", "", "", "");
  window->verticalTabWidget()->setCurrentIndex(1);
  // One hit for the change of tab and none for adding the buttons. It carries the number 3, not
  // the place 1.
  ASSERT_EQ(hits.count(), 1);
  EXPECT_EQ(hits.at(0).at(0).toString(), id);
  EXPECT_EQ(hits.at(0).at(1).toInt(), 3);

  // Unticking and ticking again makes a fresh id.
  trigger(*window, {"&Help", "Allow Analytics"});
  // Unticking throws the old id away, so consent given again cannot be linked to the earlier hits.
  EXPECT_EQ(window->analyticsId(), "DISABLED");
  trigger(*window, {"&Help", "Allow Analytics"});
  EXPECT_NE(window->analyticsId(), id);
  EXPECT_NE(window->analyticsId(), "DISABLED");
}

TEST_F(MainWindowTest, aStoredIdIsUsedWithoutAsking) {
  QSettings().setValue("analyticsId", "{stored-id}");
  const auto window = makeWindow();
  QSignalSpy hits(window.get(), &MainWindow::sendAnalytics);
  // No answer has been scripted here, so the stored id has to settle the matter.
  window->promptAnalytics();
  EXPECT_TRUE(test::menuAction(*window->mainMenu(), {"&Help", "Allow Analytics"})->isChecked());
  window->onVerticalTabSelected(9);
  ASSERT_EQ(hits.count(), 1);
  EXPECT_EQ(hits.at(0).at(0).toString(), "{stored-id}");
  EXPECT_EQ(hits.at(0).at(1).toInt(), 9);
}

TEST_F(MainWindowTest, choicesReachTheStoreOnlyWhenTheWindowCloses) {
  test::WindowFixture::refuseAnalytics();
  {
    // This window is destroyed without a close event, so its choices must be lost with it.
    const auto window = makeWindow();
    QSignalSpy units(window.get(), &MainWindow::toggleUnitsClicked);
    trigger(*window, {"&Preferences", "&Units", "English (&I-P)"});
    EXPECT_TRUE(window->displayIP());
    ASSERT_EQ(units.count(), 1);
    EXPECT_TRUE(units.at(0).at(0).toBool());
    window->toggleVerboseOutput(true);
  }
  EXPECT_FALSE(QSettings().value("displayIP").toBool());

  const auto window = makeWindow();
  QSignalSpy closeRequests(window.get(), &MainWindow::closeClicked);
  // The same choices as before, this time followed by a close request. Units are still metric at
  // this point because the first window stored nothing.
  trigger(*window, {"&Preferences", "&Units", "English (&I-P)"});
  window->toggleVerboseOutput(true);
  close(*window);
  // The choices are written although the request itself is refused, so the store is up to date
  // before the document decides about closing.
  EXPECT_EQ(closeRequests.count(), 1);
  EXPECT_TRUE(QSettings().value("displayIP").toBool());
  EXPECT_TRUE(QSettings().value("verboseOutput").toBool());
  EXPECT_TRUE(QSettings().contains("geometry"));
  EXPECT_EQ(QSettings().value("analyticsId").toString(), "DISABLED");
}

TEST_F(MainWindowTest, aDisabledWindowIgnoresCloseRequestsSilently) {
  const auto window = makeWindow();
  QSignalSpy closeRequests(window.get(), &MainWindow::closeClicked);
  window->setEnabled(false);
  // The helper also checks that the event is refused, so a disabled window stays open, tells
  // nobody and stores nothing.
  close(*window);
  EXPECT_EQ(closeRequests.count(), 0);
  EXPECT_FALSE(QSettings().contains("pos"));
}

TEST_F(MainWindowTest, aLanguageIsStoredBeforeTheRelayCarriesIt) {
  const auto window = makeWindow();
  QString storedWhenRelayed;
  // Reads the store from inside the relayed signal. Checking after the trigger would not tell
  // whether the language was stored before or after the signal went out.
  QObject::connect(window.get(), &MainWindow::changeLanguageClicked, window.get(),
          [&] { storedWhenRelayed = QSettings().value("language").toString(); });
  trigger(*window, {"&Preferences", "&Language", "German"});
  EXPECT_EQ(window->currentLanguage(), "de");
  EXPECT_EQ(storedWhenRelayed, "de");
}

TEST_F(MainWindowTest, aDropHandsOnTheFirstLocalFileOnly) {
  const auto window = makeWindow();
  QSignalSpy dropped(window.get(), &MainWindow::vtmDropped);

  QMimeData files;
  files.setUrls({QUrl::fromLocalFile("/models/first.vtm"), QUrl::fromLocalFile("/models/second.vtm"),
                 QUrl::fromLocalFile("/models/third.vtm")});
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  drop(*window, files);
  // Three files make one signal, not three.
  ASSERT_EQ(dropped.count(), 1);
  EXPECT_EQ(dropped.at(0).at(0).toString(), "/models/first.vtm");

  QMimeData text;
  // Text that happens to name a model file is not a file: the drag is refused, and a drop sent
  // anyway has no effect.
  text.setText("/models/first.vtm");
  QDragEnterEvent enterText(QPoint(20, 20), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.get(), &enterText);
  EXPECT_FALSE(enterText.isAccepted());
  drop(*window, text);

  QMimeData web;
  // A web address is a URL but not a local file.
  web.setUrls({QUrl("https://example.org/model.vtm")});
  drop(*window, web);

  QMimeData none;
  none.setUrls({});
  drop(*window, none);
  // Still the one signal from the first drop, so the text, the web address and the empty list have
  // added nothing.
  EXPECT_EQ(dropped.count(), 1);
}

TEST_F(MainWindowTest, theRightColumnShowsOneViewAndKeepsTheOneItReplaces) {
  const auto window = makeWindow();
  auto* first = new QLabel("first");
  auto* second = new QLabel("second");
  // Turns null if the window deletes the view when it is replaced.
  const QPointer<QLabel> firstAlive(first);
  window->setMainRightColumnView(first);
  window->setMainRightColumnView(second);
  // isVisible is false for a child as long as its window is hidden, so the window has to be shown
  // first.
  window->show();
  EXPECT_TRUE(firstAlive);
  EXPECT_TRUE(second->isVisible());
  EXPECT_FALSE(first->isVisible());
  // The replaced view is left to the caller, so the test deletes it.
  delete first;

  auto* splitter = qobject_cast<QSplitter*>(window->centralWidget());
  ASSERT_NE(splitter, nullptr);
  window->closeSidebar();
  // Pane 1 is the right column. Closing the sidebar shrinks it to nothing and opening gives it
  // width again.
  EXPECT_EQ(splitter->sizes().at(1), 0);
  window->openSidebar();
  EXPECT_GT(splitter->sizes().at(1), 0);
}

TEST_F(MainWindowTest, relaysTheMenuCommands) {
  const auto window = makeWindow();
  // Signals of the window, not of the menu. Each pair fails if the window does not pass that menu
  // command on.
  const std::vector<std::pair<QStringList, void (MainWindow::*)()>> relays = {
    {{"&File", "&New"}, &MainWindow::newClicked},
    {{"&File", "&Open"}, &MainWindow::loadFileClicked},
    {{"&File", "&Revert to Saved"}, &MainWindow::revertFileClicked},
    {{"&File", "&Save"}, &MainWindow::saveFileClicked},
    {{"&File", "Save &As"}, &MainWindow::saveAsFileClicked},
    {{"&File", "&Import", "&IDF"}, &MainWindow::importClicked},
    {{"&File", "&Import", "&gbXML"}, &MainWindow::importgbXMLClicked},
    {{"&File", "&Import", "&SDD"}, &MainWindow::importSDDClicked},
    {{"&File", "&Import", "I&FC"}, &MainWindow::importIFCClicked},
    {{"&File", "&Export", "&IDF"}, &MainWindow::exportClicked},
    {{"&File", "&Export", "&gbXML"}, &MainWindow::exportgbXMLClicked},
    {{"&File", "&Export", "&SDD"}, &MainWindow::exportSDDClicked},
    {{"&File", "&Load Library"}, &MainWindow::loadLibraryClicked},
    {{"&File", "E&xamples", "&Example Model"}, &MainWindow::loadExampleModelClicked},
    {{"&File", "E&xit"}, &MainWindow::exitClicked},
    {{"&Preferences", "&Change My Measures Directory"}, &MainWindow::changeMyMeasuresDir},
    {{"&Preferences", "&Change Default Libraries"}, &MainWindow::changeDefaultLibrariesClicked},
    {{"&Preferences", "&Configure External Tools"}, &MainWindow::configureExternalToolsClicked},
    {{"&Components && Measures", "&Apply Measure Now"}, &MainWindow::applyMeasureClicked},
    {{"&Components && Measures", "Find &Measures"}, &MainWindow::downloadMeasuresClicked},
    {{"&Components && Measures", "Find &Components"}, &MainWindow::downloadComponentsClicked},
    {{"&Help", "Vantora &Help"}, &MainWindow::helpClicked},
    {{"&Help", "Check For &Update"}, &MainWindow::checkForUpdateClicked},
    {{"&Help", "&About"}, &MainWindow::aboutClicked}};
  for (const auto& [path, signal] : relays) {
    // A new spy for each command, so counts do not carry over from one to the next.
    QSignalSpy spy(window.get(), signal);
    trigger(*window, path);
    EXPECT_EQ(spy.count(), 1) << path.join(" > ").toStdString();
  }
}

TEST_F(MainWindowTest, tabChangesSwitchTheMenuGroups) {
  const auto window = makeWindow();
  // These are the window's own signals, emitted here in the document's place. The menu reacts
  // within the call, as no queued calls are run before the checks.
  emit window->enableFileImports(false);
  emit window->enablePreferences(false);
  emit window->enableComponentsMeasures(false);
  EXPECT_FALSE(test::menuAction(*window->mainMenu(), {"&File", "&Load Library"})->isEnabled());
  EXPECT_FALSE(test::menuAction(*window->mainMenu(), {"&Help", "Allow Analytics"})->isEnabled());
  EXPECT_FALSE(test::menuAction(*window->mainMenu(), {"&Components && Measures", "Find &Measures"})->isEnabled());
  // Save belongs to none of the three groups and has to stay available.
  EXPECT_TRUE(test::menuAction(*window->mainMenu(), {"&File", "&Save"})->isEnabled());
}
