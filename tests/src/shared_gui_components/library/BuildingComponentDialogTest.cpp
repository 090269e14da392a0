// The online library dialog against the loopback stand-in library: opening
// on the first category, paging and searching, searches the library cannot
// answer, and downloads that succeed, fail, or time out.

#include "src/shared_gui_components/ComponentFolder.hpp"
#include "support/FakeOnlineLibrary.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <shared_gui_components/widgets/ProgressBarWithError.hpp>
#include <shared_gui_components/library/BuildingComponentDialog.hpp>
#include <shared_gui_components/library/BuildingComponentDialogCentralWidget.hpp>
#include <shared_gui_components/library/CollapsibleComponent.hpp>
#include <shared_gui_components/library/CollapsibleComponentHeader.hpp>
#include <shared_gui_components/library/CollapsibleComponentList.hpp>
#include <shared_gui_components/library/Component.hpp>
#include <shared_gui_components/library/PageNavigator.hpp>

#include <roriruveru/workflow/qmx/LocalQMX.hpp>
#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

using namespace vantora;
using test::FakeOnlineLibrary;

namespace {

// Makes search results named "prefix 1" up to "prefix count". Each gets fresh ids, so none matches
// a component installed locally and their cards start out unmarked.
std::vector<Json::Value> results(const std::string& prefix, int count, const std::string& type = "component") {
  std::vector<Json::Value> list;
  for (int i = 0; i < count; ++i) {
    list.push_back(FakeOnlineLibrary::searchResult(test::createUUIDText(), test::createUUIDText(),
                                                   prefix + " " + std::to_string(i + 1), type));
  }
  return list;
}

// Covers only the page on show, not all results of the search.
QStringList cardNames(const BuildingComponentDialog& dialog) {
  QStringList names;
  for (Component* card : dialog.centralWidget()->collapsibleComponentList()->components()) {
    names << card->name();
  }
  return names;
}

CollapsibleComponentHeader* header(const BuildingComponentDialog& dialog) {
  return dialog.centralWidget()->collapsibleComponentList()->firstCollapsibleComponent()->header();
}

// Returns the number on the checked page button, counted from 1, or 0 when no button is checked.
// The page in a request is counted from 0, so button 3 goes with page=2.
int checkedPage(const BuildingComponentDialog& dialog) {
  QAbstractButton* checked = header(dialog)->pageNavigator()->buttonGroup()->checkedButton();
  return checked == nullptr ? 0 : checked->text().toInt();
}

// The search starts at the first top-level row and goes down into the children, so subcategories
// are found too. An unknown name gives an invalid index.
QModelIndex category(const BuildingComponentDialog& dialog, const QString& name) {
  const auto matches = dialog.tidTreeView()->model()->match(dialog.tidTreeView()->model()->index(0, 0),
                                                            Qt::DisplayRole, name, 1,
                                                            Qt::MatchExactly | Qt::MatchRecursive);
  return matches.isEmpty() ? QModelIndex() : matches.first();
}

// Making an index current from code does not emit the view's click signal, so the dialog's slot is
// called by hand, after the selection as with a real click.
void click(BuildingComponentDialog& dialog, const QString& name) {
  const QModelIndex index = category(dialog, name);
  dialog.tidTreeView()->setCurrentIndex(index);
  dialog.on_tidClicked(index);
}

// Finds a button by its exact caption, at any depth below the parent. It returns null when there
// is none, and the callers use the result at once.
QPushButton* button(const QWidget& parent, const QString& text) {
  for (QPushButton* candidate : parent.findChildren<QPushButton*>()) {
    if (candidate->text() == text) {
      return candidate;
    }
  }
  return nullptr;
}

class BuildingComponentDialogTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    // The address must be set before a dialog is built, because the constructor already sends the
    // first search.
    RemoteQMX::setBaseUrl(m_online.apiUrl());
    // At ten cards a page, 23 results make three pages, the last with three cards, and the 12
    // windows make two.
    m_online.offerSearch("components", 127, "", results("Assembly", 23));
    m_online.offerSearch("components", 1315, "", results("Window", 12));
    m_online.offerSearch("measures", 953, "", results("Envelope", 4, "measure"));
  }
  void TearDown() override {
    m_online.releaseHeld();
    RemoteQMX::setBaseUrl("");
    // The local library is one instance shared by the whole process. Components installed by a
    // test would stay visible to later ones, so those listed in m_mine are taken out; others are
    // left alone.
    for (const auto& component : LocalQMX::instance().components()) {
      if (m_mine.count(component.uid()) != 0) {
        LocalQMX::instance().removeComponent(component);
      }
    }
  }

  // The search targets the dialog asked for, in order.
  std::vector<std::string> searches() const {
    std::vector<std::string> targets;
    for (const auto& request : m_online.requests()) {
      // Searching backwards from position 0 tests for the prefix only. A target
      // "/api/search?kind=components&tid=127&page=0&q=" is kept as
      // "kind=components&tid=127&page=0&q=", and downloads are skipped.
      if (request.target.rfind("/api/search?", 0) == 0) {
        targets.push_back(request.target.substr(std::string("/api/search?").size()));
      }
    }
    return targets;
  }

  // Runs the download pump until the queue and the download under way are done.
  static bool pumpUntilIdle(BuildingComponentDialogCentralWidget& central, int timeoutMs = 15000) {
    return QTest::qWaitFor(
      [&] {
        // Each poll gives the widget a chance to start the next download, and events are processed
        // between polls so that replies can arrive. The result is false if the time runs out
        // first.
        central.downloadNextComponent();
        return !central.isDownloading() && central.pendingDownloads() == 0;
      },
      timeoutMs);
  }

  FakeOnlineLibrary m_online;
  test::ScratchDir m_dir;
  // Uids to remove from the local library afterwards. A test fills this in itself, and does so
  // before downloading, so that the cleanup also works when an assertion ends the test early.
  // Measures are not covered.
  std::set<std::string> m_mine;
};

}  // namespace

TEST_F(BuildingComponentDialogTest, opensOnTheFirstPageOfTheFirstCategory) {
  struct Case
  {
    const char* filterType;
    bool isRemote;
    const char* title;
    const char* category;
    const char* search;
    const char* results;
    // At most ten cards fit on a page, so 23 results show 10 and 4 results show 4. The header's
    // number is the total instead.
    int cards;
  };
  const Case cases[] = {
    {"components", true, "Online QMX", "Construction Assembly", "kind=components&tid=127&page=0&q=", "23", 10},
    {"measures", true, "Online QMX", "Envelope", "kind=measures&tid=953&page=0&q=", "4", 4},
    // The local form differs only in its title.
    {"components", false, "Local Library", "Construction Assembly", "kind=components&tid=127&page=0&q=", "23", 10},
  };
  for (const Case& c : cases) {
    // The requests pile up over the cases, so the count is taken anew before each dialog to show
    // that opening sends exactly one search.
    const auto before = searches().size();
    // The search is answered by the time the constructor returns; the checks below run without
    // processing events.
    const BuildingComponentDialog dialog(c.filterType, c.isRemote, nullptr);
    EXPECT_EQ(dialog.windowTitle(), c.title);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.objectName(), "BlueGradientWidget");
    ASSERT_EQ(searches().size(), before + 1) << c.filterType;
    EXPECT_EQ(searches().back(), c.search);
    EXPECT_EQ(header(dialog)->text(), c.category);
    EXPECT_EQ(header(dialog)->numResultsText(), c.results);
    EXPECT_TRUE(header(dialog)->isChecked());
    EXPECT_EQ(checkedPage(dialog), 1);
    EXPECT_EQ(cardNames(dialog).size(), c.cards);
    EXPECT_EQ(dialog.stackedWidget()->currentIndex(), 1);
    // The first card is checked and its details fill the right pane.
    Component* first = dialog.centralWidget()->collapsibleComponentList()->components().front();
    EXPECT_EQ(dialog.centralWidget()->checkedComponent(), first);
    ASSERT_NE(dialog.expandedComponent(), nullptr);
    EXPECT_EQ(dialog.expandedComponent()->name(), first->name());
    // The details pane holds a card of its own with the same name. It cannot be checked, so it has
    // no check box at all.
    EXPECT_FALSE(dialog.expandedComponent()->isCheckable());
    EXPECT_EQ(dialog.expandedComponent()->checkBox(), nullptr);
  }
}

TEST_F(BuildingComponentDialogTest, pagesCategoriesAndSearchTextsFollowTheLastSearch) {
  // Fifteen results, so this search has a second page that starts with "Brick 11".
  m_online.offerSearch("components", 127, "brick", results("Brick", 15));
  BuildingComponentDialog dialog("components", true, nullptr);
  // The pointer is used to the end of the test, so the header has to keep the same navigator
  // through searches and changes of category.
  PageNavigator* navigator = header(dialog)->pageNavigator();

  // Page 3 of the category.
  navigator->on_lastPage(false);
  EXPECT_EQ(searches().back(), "kind=components&tid=127&page=2&q=");
  EXPECT_EQ(cardNames(dialog), QStringList({"Assembly 21", "Assembly 22", "Assembly 23"}));
  EXPECT_EQ(checkedPage(dialog), 3);
  EXPECT_EQ(dialog.centralWidget()->pageIdx(), 2);

  // Searching a text there shows its first page, with the navigator on 1.
  dialog.lineEdit()->setText("brick");
  dialog.on_searchButton();
  EXPECT_EQ(searches().back(), "kind=components&tid=127&page=0&q=brick");
  EXPECT_EQ(cardNames(dialog).front(), "Brick 1");
  EXPECT_EQ(checkedPage(dialog), 1);
  EXPECT_EQ(header(dialog)->numResultsText(), "15");

  // A text typed but not searched gives way to the searched one on paging.
  navigator->on_nextPage(false);
  // Typed without pressing search. Going back a page must send the last searched text and put it
  // back in the field, so "stone" never reaches the library.
  dialog.lineEdit()->setText("stone");
  navigator->on_previousPage(false);
  navigator->on_nextPage(false);
  EXPECT_EQ(searches().back(), "kind=components&tid=127&page=1&q=brick");
  EXPECT_EQ(dialog.lineEdit()->text(), "brick");
  EXPECT_EQ(cardNames(dialog).front(), "Brick 11");

  // Another category clears the text and starts on its page 1.
  click(dialog, "Fenestration");
  EXPECT_TRUE(dialog.lineEdit()->text().isEmpty());
  EXPECT_EQ(searches().back(), "kind=components&tid=1315&page=0&q=");
  EXPECT_EQ(header(dialog)->text(), "Construction Assembly");  // the top-level category names the list
  EXPECT_EQ(cardNames(dialog).front(), "Window 1");
  EXPECT_EQ(checkedPage(dialog), 1);
  // Twelve results at ten a page make two pages.
  EXPECT_EQ(header(dialog)->pageNavigator()->numPages(), 2);

  // The same category again fetches the page last asked for.
  navigator->on_nextPage(false);
  const auto count = searches().size();
  // Only a change of category goes back to the first page. Clicking the current one repeats the
  // request, here with page=1, as the navigator had just moved there.
  click(dialog, "Fenestration");
  EXPECT_EQ(searches().size(), count + 1);
  EXPECT_EQ(searches().back(), "kind=components&tid=1315&page=1&q=");
}

TEST_F(BuildingComponentDialogTest, searchTextsTravelWhole) {
  // The characters &, =, +, % and ? have a meaning in a query and must be encoded. The "%20" is
  // literal text here and must not arrive as a space, nor the plus sign as one.
  const std::vector<std::string> texts{"\"Wall\" & roof", "Brück ß 東京", "a+b=c%20?"};
  for (const std::string& text : texts) {
    // Each text is offered separately, so its card appears only if the text reaches the library
    // exactly as typed.
    m_online.offerSearch("components", 127, text, results("Found", 1));
  }
  BuildingComponentDialog dialog("components", true, nullptr);
  for (const std::string& text : texts) {
    dialog.lineEdit()->setText(QString::fromStdString(text));
    dialog.on_searchButton();
    EXPECT_EQ(cardNames(dialog), QStringList({"Found 1"})) << text;
    EXPECT_EQ(dialog.lineEdit()->text().toStdString(), text);
  }
}

TEST_F(BuildingComponentDialogTest, unansweredSearchesSayTheLibraryCouldNotBeReached) {
  // The status is a success, so only the body shows that the answer is not a search result.
  m_online.answer("/search?kind=components&tid=1315&page=0&q=", {200, "<html>maintenance</html>"});
  // This request gets no answer until TearDown() lets it go, long after the time-out below.
  m_online.holdBack("/search?kind=components&tid=152&page=0&q=");
  BuildingComponentDialog dialog("components", true, nullptr);
  // Set after the dialog has opened, so the opening search still ran with the default. One second
  // keeps the wait for the held search short.
  dialog.centralWidget()->setTimeoutSeconds(1);

  struct Case
  {
    const char* category;
    bool reached;
  };
  const Case cases[] = {
    {"Fenestration", false},  // not JSON
    {"Floor", false},         // slower than the time-out
    {"Door", true},           // an empty category
  };
  for (const Case& c : cases) {
    click(dialog, c.category);
    EXPECT_TRUE(cardNames(dialog).isEmpty()) << c.category;
    // An empty category and a failed search both show no cards and a count of 0, so the header
    // text is the only thing that tells them apart.
    EXPECT_EQ(header(dialog)->text().contains("could not be reached"), !c.reached) << c.category;
    EXPECT_EQ(header(dialog)->numResultsText(), "0") << c.category;
    EXPECT_EQ(header(dialog)->pageNavigator()->numPagesListed(), 0) << c.category;
    // The details pane shows an empty card.
    ASSERT_NE(dialog.expandedComponent(), nullptr);
    EXPECT_TRUE(dialog.expandedComponent()->name().isEmpty());
    EXPECT_EQ(dialog.stackedWidget()->currentIndex(), 1);
  }

  RemoteQMX::setBaseUrl("");
  click(dialog, "Construction Assembly");
  // The loop only looks for a few words of the message. Here the whole header is compared, with
  // the category's name in front.
  EXPECT_EQ(header(dialog)->text(), "Construction Assembly: the online library could not be reached");
}

TEST_F(BuildingComponentDialogTest, anUnknownLibraryHasNoTaxonomyAndSearchesNothing) {
  const auto before = searches().size();
  // With no taxonomy there is no first category to open on, so the constructor has to finish
  // without a selection and without a search.
  const BuildingComponentDialog dialog("scripts", true, nullptr);
  EXPECT_EQ(dialog.tidTreeView()->model()->rowCount(), 0);
  EXPECT_EQ(searches().size(), before);
  EXPECT_TRUE(cardNames(dialog).isEmpty());
  EXPECT_EQ(header(dialog)->text(), "");
}

TEST_F(BuildingComponentDialogTest, downloadsStoreWhatArrivesAndReportWhatFails) {
  // A component here in an old version, one new, one whose package leaves
  // its folder, one that is not served at all.
  const std::string updated = test::createUUIDText();
  test::writeComponentFolder(m_dir / "old", updated, "Old Wall", "OS:Construction");
  // Modified later than the download, so that the library's lookup names it.
  const std::string oldXml = filetypes::readFile(m_dir / "old" / "component.xml").value();
  // Only the date in the file is changed, and this has to happen before the folder is installed.
  test::writeText(m_dir / "old" / "component.xml",
                  QString::fromStdString(oldXml).replace("2026-02-01", "2026-12-01").toStdString());
  ASSERT_TRUE(LocalQMX::instance().installComponent(m_dir / "old"));
  const std::string fresh = test::createUUIDText();
  const std::string escaping = test::createUUIDText();
  const std::string missing = test::createUUIDText();
  const std::string here = test::createUUIDText();
  test::writeComponentFolder(m_dir / "here", here, "Here Wall", "OS:Construction");
  ASSERT_TRUE(LocalQMX::instance().installComponent(m_dir / "here"));
  // The list names all five, including the two that should never arrive, so that the cleanup also
  // covers a download that wrongly succeeds.
  m_mine = {updated, fresh, escaping, missing, here};
  const std::string newVersion = test::createUUIDText();
  m_online.publishComponent(updated, newVersion, "New Wall");
  m_online.publishComponent(fresh, test::createUUIDText(), "Fresh Wall");
  // The package has one entry whose path climbs out of the component's own folder. It has to be
  // refused as a whole, not unpacked elsewhere.
  m_online.answer("/components/" + escaping,
                  {200, FakeOnlineLibrary::text(FakeOnlineLibrary::packageOf(escaping, test::createUUIDText(),
                                                                             "../outside.xml", "<component/>"))});
  // The order here is the order of the cards below. The last result names the version that is
  // already installed, so its card cannot be checked.
  m_online.offerSearch(
    "components", 127, "",
    {FakeOnlineLibrary::searchResult(updated, newVersion, "Updated", "component"),
     FakeOnlineLibrary::searchResult(fresh, test::createUUIDText(), "Fresh", "component"),
     FakeOnlineLibrary::searchResult(escaping, test::createUUIDText(), "Escaping", "component"),
     FakeOnlineLibrary::searchResult(missing, test::createUUIDText(), "Missing", "component"),
     FakeOnlineLibrary::searchResult(here, "6b1c9d1e-3a52-4c43-9d4f-2f6e0b7a1c55", "Here", "component")});

  BuildingComponentDialog dialog("components", true, nullptr);
  BuildingComponentDialogCentralWidget& central = *dialog.centralWidget();
  // The cards are kept across the downloads, since their state is updated in place and the list is
  // not rebuilt.
  const auto cards = central.collapsibleComponentList()->components();
  ASSERT_EQ(cards.size(), 5u);
  EXPECT_FALSE(cards[4]->isCheckBoxEnabled());

  // Nothing checked: nothing queued.
  button(central, "Download")->click();
  EXPECT_EQ(central.pendingDownloads(), 0u);

  // Checks the cards that can be checked. The fifth is disabled, which is why four downloads are
  // queued below and not five.
  button(central, "Check All")->click();
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(cards[i]->isCheckBoxChecked()) << i;
  }
  // Each value the bar takes, with the total it then shows.
  std::vector<std::pair<int, int>> shown;
  // The maximum is read inside the signal, because it may change again before the test gets to
  // look at it.
  QObject::connect(central.progressBar(), &QProgressBar::valueChanged, central.progressBar(),
                   [&](int value) { shown.emplace_back(value, central.progressBar()->maximum()); });
  button(central, "Download")->click();
  EXPECT_EQ(central.pendingDownloads(), 4u);
  // A queued card is disabled at once, so a second press of the button cannot queue it twice.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(cards[i]->isCheckBoxEnabled()) << i;
  }
  ASSERT_TRUE(pumpUntilIdle(central));
  // One more call with an empty queue must change nothing. A bar already at 0 does not signal the
  // same value again, so the record stays as it is.
  central.downloadNextComponent();

  // The maximum is set after the value, so each start shows the total set by the one before.
  ASSERT_EQ(shown.size(), 5u);
  std::vector<int> values;
  for (const auto& [value, maximum] : shown) {
    values.push_back(value);
  }
  // The bar counts downloads as they start, failed ones included, and falls back to 0 when the
  // queue is empty.
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 0}));
  EXPECT_EQ(shown[1].second, 5);
  EXPECT_EQ(central.progressBar()->maximum(), 0);
  EXPECT_TRUE(central.progressBar()->isHidden());

  // The new versions arrived; the old one went.
  EXPECT_TRUE(LocalQMX::instance().getComponent(updated, newVersion));
  EXPECT_FALSE(LocalQMX::instance().getComponent(updated, "6b1c9d1e-3a52-4c43-9d4f-2f6e0b7a1c55"));
  EXPECT_TRUE(LocalQMX::instance().getComponent(fresh, ""));
  EXPECT_TRUE(dialog.hasNewComponents());
  dialog.setHasNewComponents(false);
  EXPECT_FALSE(dialog.hasNewComponents());

  // The failed ones are refused, reported on their card, and can be queued again.
  EXPECT_FALSE(LocalQMX::instance().getComponent(escaping, ""));
  // Depending on the folder a package is unpacked in, the climbing path could end in the library
  // folder or one level above, so both places are checked.
  EXPECT_FALSE(boost::filesystem::exists(LocalQMX::instance().libraryDir() / "outside.xml"));
  EXPECT_FALSE(boost::filesystem::exists(LocalQMX::instance().libraryDir().parent_path() / "outside.xml"));
  for (Component* failed : {cards[2], cards[3]}) {
    EXPECT_TRUE(failed->isCheckBoxEnabled()) << failed->name().toStdString();
    // The check mark stays on a failed card, so pressing Download again is enough to retry it.
    EXPECT_TRUE(failed->isCheckBoxChecked());
    EXPECT_EQ(failed->checkBox()->objectName(), "Enabled");
    EXPECT_FALSE(failed->msg()->isHidden());
    EXPECT_EQ(failed->msg()->text(), "The download failed");
  }
  for (Component* done : {cards[0], cards[1]}) {
    EXPECT_FALSE(done->isCheckBoxEnabled()) << done->name().toStdString();
    EXPECT_TRUE(done->msg()->isHidden());
  }
  button(central, "Download")->click();
  // Only the two failed cards are still checked and enabled. The stored ones stay disabled and are
  // not fetched again.
  EXPECT_EQ(central.pendingDownloads(), 2u);
  // They fail once more, but the queue must still run empty, so the dialog is not closed with work
  // left.
  ASSERT_TRUE(pumpUntilIdle(central));
}

TEST_F(BuildingComponentDialogTest, aDownloadPastTheTimeOutFailsAndTheNextGoesOn) {
  const std::string slow = test::createUUIDText();
  const std::string quick = test::createUUIDText();
  m_mine = {slow, quick};
  m_online.publishComponent(slow, test::createUUIDText(), "Slow Wall");
  m_online.publishComponent(quick, test::createUUIDText(), "Quick Wall");
  // The slow component comes first in the list, so the quick one can only arrive if the queue
  // moves on after the time-out.
  m_online.holdBack("/components/" + slow);
  m_online.offerSearch("components", 127, "",
                       {FakeOnlineLibrary::searchResult(slow, test::createUUIDText(), "Slow", "component"),
                        FakeOnlineLibrary::searchResult(quick, test::createUUIDText(), "Quick", "component")});

  BuildingComponentDialog dialog("components", true, nullptr);
  BuildingComponentDialogCentralWidget& central = *dialog.centralWidget();
  central.setTimeoutSeconds(1);
  button(central, "Check All")->click();
  button(central, "Download")->click();
  // The pump waits up to 15 seconds, well beyond the one second a download is given, so the
  // time-out ends the slow download and not the test.
  ASSERT_TRUE(pumpUntilIdle(central));

  const auto cards = central.collapsibleComponentList()->components();
  EXPECT_TRUE(cards[0]->isCheckBoxEnabled());
  EXPECT_EQ(cards[0]->msg()->text(), "The download failed");
  EXPECT_FALSE(LocalQMX::instance().getComponent(slow, ""));
  EXPECT_TRUE(LocalQMX::instance().getComponent(quick, ""));
  EXPECT_FALSE(cards[1]->isCheckBoxEnabled());
}

TEST_F(BuildingComponentDialogTest, closingWithADownloadUnderWayWaitsForItQuietly) {
  const std::string uid = test::createUUIDText();
  m_mine = {uid};
  m_online.publishComponent(uid, test::createUUIDText(), "Wall");
  m_online.offerSearch("components", 127, "",
                       {FakeOnlineLibrary::searchResult(uid, test::createUUIDText(), "Wall", "component")});
  // Held by pointer so that the test can destroy the dialog in the middle of a download.
  auto dialog = std::make_unique<BuildingComponentDialog>("components", true, nullptr);
  button(*dialog->centralWidget(), "Check All")->click();
  button(*dialog->centralWidget(), "Download")->click();
  // A single call starts the download. No events are processed afterwards, so it is still under
  // way when the dialog goes.
  dialog->centralWidget()->downloadNextComponent();
  EXPECT_TRUE(dialog->centralWidget()->isDownloading());
  dialog.reset();
  // The download was let finish; nothing was left half-written.
  EXPECT_TRUE(QTest::qWaitFor([&] { return LocalQMX::instance().getComponent(uid, "").has_value(); }, 5000));
}

TEST_F(BuildingComponentDialogTest, measureDownloadsReplaceTheOlderVersion) {
  const QMXMeasure older = test::makeMeasure(m_dir / "older", "Shading");
  auto installed = LocalQMX::instance().installMeasure(older.directory());
  ASSERT_TRUE(installed);
  // The copy keeps the measure's uid. Together with the new version id set below, it becomes
  // another version of the same measure and not a second one.
  ASSERT_TRUE(installed->clone(m_dir / "newer"));
  QMXMeasure newer = *QMXMeasure::load(m_dir / "newer");
  newer.incrementVersionId();
  ASSERT_TRUE(newer.save());
  // Dated before the local version, so that the library's lookup names the local one.
  const std::string xml = filetypes::readFile(m_dir / "newer" / "measure.xml").value();
  // The date is replaced in the file's text, whatever it was, after the measure was saved. It is
  // then loaded again so that the object matches the file before it is published.
  test::writeText(m_dir / "newer" / "measure.xml",
                  std::regex_replace(xml, std::regex("<version_modified>[^<]*</version_modified>"),
                                     "<version_modified>2000-01-01T00:00:00Z</version_modified>"));
  newer = *QMXMeasure::load(m_dir / "newer");
  m_online.publish(newer);
  m_online.offerSearch("measures", 953, "",
                       {FakeOnlineLibrary::searchResult(newer.uid(), newer.versionId(), "Shading", "measure")});

  BuildingComponentDialog dialog("measures", true, nullptr);
  BuildingComponentDialogCentralWidget& central = *dialog.centralWidget();
  const auto cards = central.collapsibleComponentList()->components();
  ASSERT_EQ(cards.size(), 1u);
  // The published measure carries the older date and still counts as an update, so a differing
  // version id decides this and not the date.
  EXPECT_EQ(cards[0]->checkBox()->objectName(), "UpdateAvailable");
  EXPECT_EQ(cards[0]->msg()->text(), "An update is available for this measure");
  button(central, "Check All")->click();
  button(central, "Download")->click();
  // Queueing the download already clears the notice, before anything has been fetched.
  EXPECT_TRUE(cards[0]->msg()->isHidden());
  ASSERT_TRUE(pumpUntilIdle(central));

  EXPECT_TRUE(LocalQMX::instance().getMeasure(newer.uid(), newer.versionId()));
  EXPECT_FALSE(LocalQMX::instance().getMeasure(newer.uid(), older.versionId()));
  EXPECT_TRUE(dialog.hasNewComponents());
  // TearDown() removes components only, so the measure is taken out here. Otherwise it would stay
  // in the shared library for later tests.
  if (auto stored = LocalQMX::instance().getMeasure(newer.uid(), "")) {
    LocalQMX::instance().removeMeasure(*stored);
  }
}
