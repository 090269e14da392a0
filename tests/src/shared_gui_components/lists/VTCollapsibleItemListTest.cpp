/*
 * Checks a list of collapsible sections, one for each object type, by building it over the
 * fixture's model, clicking its headers and entries, and comparing titles, looks, open states and
 * selected entries. Objects usually go into the model first, then the list is built, and
 * test::settle() lets the sections report their contents, which is when the first selections
 * happen. Signals land in one shared vector, so whether a test starts recording before or after
 * settling decides if it hears that opening sequence or just what follows. Some tests use a bare
 * header or a plain object list instead of the whole widget.
 */
#include "src/shared_gui_components/ListTestSupport.hpp"
#include "support/BuildPaths.hpp"

#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/lists/ModelObjectListView.hpp>
#include <shared_gui_components/lists/ModelObjectTypeListView.hpp>
#include <shared_gui_components/lists/VTCollapsibleItemList.hpp>

#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTest>

#include <boost/optional.hpp>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace vantora;

namespace {

using Texts = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so the model and the recorded signals never carry
// over from one test to the next. Within a test they do, which matters where one body loops over
// several cases.
class TypeListTest : public test::WithModelDocument
{
 protected:
  // Alpha lists space types, Beta spaces, Gamma thermal zones.
  std::unique_ptr<ModelObjectTypeListView> typeList(bool isLibrary = false) {
    // The order of the pairs is the order of the sections from the top, so the tests index
    // sections as 0 for Alpha, 1 for Beta and 2 for Gamma.
    return std::make_unique<ModelObjectTypeListView>(
      std::vector<std::pair<IddObjectType, std::string>>{{IddObjectType::VT_SpaceType, "Alpha"},
                                                         {IddObjectType::VT_Space, "Beta"},
                                                         {IddObjectType::VT_ThermalZone, "Gamma"}},
      model, false, VTItemType::CollapsibleListHeader, isLibrary);
  }

  // The names are given in any order, since the lists show their entries by name: "Room 2", "Room
  // 1" comes out with Room 1 on top. A failed ASSERT leaves this helper but not the calling test,
  // which then runs on with the failure recorded.
  void addObjects(IddObjectType type, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      auto object = model.addObject(IdfObject(type));
      ASSERT_TRUE(object);
      ASSERT_TRUE(object->setName(name));
    }
  }

  // Depends on the header having a QLabel whose object name is H2 somewhere below it; findChild
  // searches all levels. Renaming that label means changing this helper too.
  static std::string title(const VTCollapsibleItem* section) {
    return toString(section->header()->findChild<QLabel*>(QStringLiteral("H2"))->text());
  }

  // Reads the dynamic property that goes with the header's selected state: "1" when selected, "0"
  // when not. A property that was never set would read as an empty string, so comparing with "0"
  // also proves that it was set.
  static std::string look(const VTCollapsibleItem* section) {
    return toString(section->header()->property("style").toString());
  }

  // The "(none)" text lets a comparison fail with a readable message instead of dereferencing a
  // null item.
  static std::string selectedText(const VTItemSelector& selector) {
    return selector.selectedItem() ? toString(selector.selectedItem()->text()) : "(none)";
  }

  // Every selection signal of the list, in order.
  void record(VTItemSelector& selector) {
    // The text is copied when the signal arrives, so the record does not depend on the item living
    // on. With the selector as context object the connection ends when the list goes, while the
    // captured fixture outlives the lists local to a test body.
    QObject::connect(&selector, &VTItemSelector::itemSelected, &selector,
                     [this](VTItem* item) { heard.push_back("selected " + toString(item->text())); });
    QObject::connect(&selector, &VTItemSelector::selectionCleared, &selector,
                     [this] { heard.push_back("cleared"); });
  }

  // Filled through record() and emptied by a test between two steps, so that each comparison
  // covers one step.
  Texts heard;
};

}  // namespace

// There is no settle() here: the test pins the state straight after construction, before any
// section has reported its objects.
TEST_F(TypeListTest, sectionsFollowThePairsAndTheFirstIsSelectedAndOpen) {
  auto list = typeList();
  const auto sections = list->collapsibleItems();
  ASSERT_EQ(sections.size(), 3u);
  Texts titles;
  for (const auto* section : sections) {
    titles.push_back(title(section));
  }
  EXPECT_EQ(titles, (Texts{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(list->selectedCollapsibleItem(), sections[0]);
  EXPECT_TRUE(sections[0]->expanded());
  EXPECT_EQ(look(sections[0]), "1");
  for (const auto* section : {sections[1], sections[2]}) {
    EXPECT_FALSE(section->expanded());
    // The list is not shown in this test, so isVisible() would be false whatever the section did;
    // isHidden() looks at the widget's own flag.
    EXPECT_TRUE(section->itemList()->isHidden());
    EXPECT_EQ(look(section), "0");
  }
  EXPECT_EQ(list->currentIddObjectType(), IddObjectType(IddObjectType::VT_SpaceType));
  // The section carries its own type, and currentIddObjectType() above gives the type of whichever
  // section is selected. The cast would yield null for a section of another class.
  EXPECT_EQ(qobject_cast<ModelObjectTypeItem*>(sections[1])->iddObjectType(), IddObjectType(IddObjectType::VT_Space));
  EXPECT_EQ(list->objectName(), QStringLiteral("GrayWidget"));
  EXPECT_EQ(sections[0]->header()->sizeHint(), QSize(150, 50));
  EXPECT_EQ(sections[0]->header()->height(), 50);
}

// The sections report from the bottom up. Gamma and Beta are empty and clear the selection without
// taking it from Alpha, then Alpha picks its top entry by name, Lobby. Since Alpha never lost the
// selection, it is still open from construction.
TEST_F(TypeListTest, whenOnlyTheFirstTypeHasObjectsItStaysOpenWithItsTopSelected) {
  addObjects(IddObjectType::VT_SpaceType, {"Office", "Lobby"});
  auto list = typeList();
  record(*list);
  test::settle();
  EXPECT_EQ(heard, (Texts{"cleared", "cleared", "selected Lobby"}));
  const auto sections = list->collapsibleItems();
  EXPECT_EQ(list->selectedCollapsibleItem(), sections[0]);
  EXPECT_TRUE(sections[0]->expanded());
  EXPECT_EQ(selectedText(*list), "Lobby");
  ASSERT_TRUE(list->selectedModelObject());
  EXPECT_EQ(list->selectedModelObject()->nameString(), "Lobby");
}

// Again the reports run from the bottom up, but now each one selects an entry and with it its
// section. Alpha loses the selection to Gamma and closes; when its own report wins it back, it is
// selected without being opened. Tests that need an open first section after this sequence must
// click its header.
TEST_F(TypeListTest, whenEveryTypeHasObjectsTheFirstEndsSelectedButClosed) {
  addObjects(IddObjectType::VT_SpaceType, {"Office"});
  addObjects(IddObjectType::VT_Space, {"Room 2", "Room 1"});
  addObjects(IddObjectType::VT_ThermalZone, {"Zone"});
  auto list = typeList();
  record(*list);
  test::settle();
  EXPECT_EQ(heard, (Texts{"selected Zone", "selected Room 1", "selected Office"}));
  const auto sections = list->collapsibleItems();
  EXPECT_EQ(list->selectedCollapsibleItem(), sections[0]);
  EXPECT_EQ(look(sections[0]), "1");
  EXPECT_FALSE(sections[0]->expanded());
  EXPECT_EQ(selectedText(*list), "Office");
  for (const auto* section : {sections[1], sections[2]}) {
    EXPECT_FALSE(section->expanded());
    EXPECT_EQ(look(section), "0");
    // Just one entry may be selected in the whole list, so the sections that lost the selection
    // must have dropped their own entry as well, both in the list's record and in the item's flag.
    EXPECT_EQ(section->itemList()->selectedItem(), nullptr);
    for (const VTItem* item : section->itemList()->items()) {
      EXPECT_FALSE(item->selected());
    }
  }
}

TEST_F(TypeListTest, clickingAnotherHeaderSelectsAndOpensThatSection) {
  addObjects(IddObjectType::VT_SpaceType, {"Office"});
  addObjects(IddObjectType::VT_Space, {"Room 2", "Room 1"});
  auto list = typeList();
  // The clicks go to the centre of a widget, so the list gets a size and is shown to have its
  // sections laid out first.
  list->resize(300, 600);
  list->show();
  test::settle();
  const auto sections = list->collapsibleItems();
  ASSERT_EQ(selectedText(*list), "Office");
  // Connected after settling, so the opening sequence is not heard and the next comparison holds
  // the click's signals alone.
  record(*list);

  QTest::mouseClick(sections[1]->header(), Qt::LeftButton);
  EXPECT_EQ(list->selectedCollapsibleItem(), sections[1]);
  EXPECT_TRUE(sections[1]->expanded());
  EXPECT_EQ(look(sections[1]), "1");
  EXPECT_FALSE(sections[0]->expanded());
  EXPECT_EQ(look(sections[0]), "0");
  EXPECT_EQ(sections[0]->itemList()->selectedItem(), nullptr);
  EXPECT_EQ(selectedText(*list), "Room 1");
  // One signal for the whole move: dropping Office in the old section must not be heard as an
  // extra "cleared".
  EXPECT_EQ(heard, (Texts{"selected Room 1"}));
  EXPECT_EQ(list->currentIddObjectType(), IddObjectType(IddObjectType::VT_Space));

  // An empty section clears the selection; the type is its type all the same.
  heard.clear();
  QTest::mouseClick(sections[2]->header(), Qt::LeftButton);
  EXPECT_EQ(heard, (Texts{"cleared"}));
  EXPECT_EQ(list->selectedItem(), nullptr);
  EXPECT_FALSE(list->selectedModelObject());
  EXPECT_EQ(list->currentIddObjectType(), IddObjectType(IddObjectType::VT_ThermalZone));
}

// A click on the section already selected opens or closes it and leaves its
// entry alone, even where the entry is not the top one.
TEST_F(TypeListTest, clickingTheSelectedHeaderOnlyTogglesIt) {
  addObjects(IddObjectType::VT_SpaceType, {"Office", "Lobby"});
  auto list = typeList();
  list->resize(300, 600);
  list->show();
  test::settle();
  // With objects in the first type alone the section is still open after settling, so its entries
  // can be clicked. By name the order is Lobby, Office, which makes the last item Office, not the
  // default choice.
  VTCollapsibleItem* first = list->collapsibleItems()[0];
  QTest::mouseClick(first->itemList()->items().back(), Qt::LeftButton);
  ASSERT_EQ(selectedText(*list), "Office");
  record(*list);

  QTest::mouseClick(first->header(), Qt::LeftButton);
  EXPECT_FALSE(first->expanded());
  EXPECT_TRUE(first->itemList()->isHidden());
  EXPECT_EQ(list->selectedCollapsibleItem(), first);
  QTest::mouseClick(first->header(), Qt::LeftButton);
  EXPECT_TRUE(first->expanded());
  EXPECT_EQ(selectedText(*list), "Office");
  // Closing and reopening must emit nothing at all, not even a repeated selection of the same
  // entry.
  EXPECT_TRUE(heard.empty());
}

TEST_F(TypeListTest, aPressThatLeavesTheHeaderIsNoClick) {
  VTCollapsibleItemHeader header("Alpha", VTItemId(), VTItemType::CollapsibleListHeader);
  header.resize(200, 50);
  header.show();
  QSignalSpy clicked(&header, &VTCollapsibleItemHeader::clicked);

  QTest::mousePress(&header, Qt::LeftButton, {}, QPoint(10, 10));
  // The release below comes at the same point inside the header as the press, so its position
  // alone would make it a click. It is the leave event in between that must cancel the press.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&header, &leave);
  QTest::mouseRelease(&header, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_FALSE(header.selected());

  QTest::mouseClick(&header, Qt::RightButton);
  EXPECT_EQ(clicked.count(), 0);

  QTest::mouseClick(&header, Qt::LeftButton);
  // The header is on its own here, without a list, so the checks below show that it selects itself
  // on a click and passes itself as the signal's argument.
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).value<VTCollapsibleItemHeader*>(), &header);
  EXPECT_TRUE(header.selected());
  EXPECT_EQ(header.property("style").toString(), QStringLiteral("1"));
}

namespace {

// Counts how often widgets are polished, that is restyled.
class PolishCounter : public QProxyStyle
{
 public:
  using QProxyStyle::polish;
  // Counts and then passes the call on, so the widget is still styled. The using declaration keeps
  // the base class's other polish overloads visible, which this override would otherwise hide.
  void polish(QWidget* widget) override {
    ++polished;
    QProxyStyle::polish(widget);
  }
  int polished = 0;
};

}  // namespace

TEST(VTCollapsibleItemHeader, restylesOnlyWhenItsLookChanges) {
  // Declared before the header so that it is destroyed after it: setStyle() does not take
  // ownership, and the header must not outlive its style.
  PolishCounter counter;
  VTCollapsibleItemHeader header("Alpha", VTItemId(), VTItemType::CollapsibleListHeader);
  header.setStyle(&counter);
  // Read after setStyle(), since installing a style may polish the widget too. From here the count
  // must go start, start + 1, start + 1: a new header is unselected, so the first call changes
  // nothing, and the last repeats the state already set.
  const int start = counter.polished;
  header.setSelected(false);
  EXPECT_EQ(counter.polished, start);
  header.setSelected(true);
  EXPECT_EQ(counter.polished, start + 1);
  header.setSelected(true);
  EXPECT_EQ(counter.polished, start + 1);
  EXPECT_EQ(header.property("style").toString(), QStringLiteral("1"));

  header.setExpanded(true);
  // The last label shows the picture that changes with the open state. It is compared as QImage,
  // whose operators compare the pixels.
  const QImage open = header.findChildren<QLabel*>().back()->pixmap().toImage();
  header.setExpanded(false);
  EXPECT_TRUE(header.expanded() == false);
  EXPECT_NE(header.findChildren<QLabel*>().back()->pixmap().toImage(), open);
  // Without this, a missing picture for the open state would also differ from the closed one and
  // pass the check above.
  EXPECT_FALSE(open.isNull());
}

TEST_F(TypeListTest, selectedModelObjectIsNoneForLibraryEntries) {
  addComponent("1a1b1c1d-0000-4000-8000-00000000000a", "Cached type", IddObjectType::VT_SpaceType);
  auto list = typeList(true);
  test::settle();
  // Makes sure that an entry is selected, so the missing model object below is due to the entry
  // coming from the library and not to an empty selection.
  ASSERT_EQ(selectedText(*list), "Cached type");
  EXPECT_FALSE(list->selectedModelObject());
}

TEST_F(TypeListTest, sectionsAddedLaterGoOnTopAndTakeTheSelection) {
  ModelObjectTypeListView list(model, true, VTItemType::CollapsibleListHeader, false);
  // With no section there is none to ask for a type, so the call logs a failed assertion and
  // returns a default IddObjectType. The sink is created first to catch that message.
  StringStreamLogSink log;
  EXPECT_EQ(list.currentIddObjectType(), IddObjectType());
  EXPECT_NE(log.string().find("Assertion modelObjectTypeItem failed"), std::string::npos) << log.string();
  EXPECT_EQ(list.selectedItem(), nullptr);
  EXPECT_FALSE(list.selectedModelObject());

  // Set while the list has no sections, so it must be remembered and handed to those added later.
  // The drag setting and the item type further down are set afterwards and must reach the sections
  // already there.
  list.setItemsRemoveable(true);
  list.addModelObjectType(IddObjectType::VT_Space, "Spaces");
  list.addModelObjectType(IddObjectType::VT_ThermalZone, "Zones");
  // Each added section goes on top and becomes the selected one: Spaces first, then Zones above
  // it.
  EXPECT_EQ(title(list.collapsibleItems()[0]), "Zones");
  EXPECT_EQ(list.currentIddObjectType(), IddObjectType(IddObjectType::VT_ThermalZone));
  for (auto* section : list.collapsibleItems()) {
    EXPECT_TRUE(section->itemList()->itemsRemoveable());
    EXPECT_FALSE(section->itemList()->itemsDraggable());
  }
  list.setItemsDraggable(true);
  list.setItemsType(VTItemType::LibraryItem);
  for (auto* section : list.collapsibleItems()) {
    EXPECT_TRUE(section->itemList()->itemsDraggable());
    EXPECT_EQ(section->itemList()->itemsType(), VTItemType(VTItemType::LibraryItem));
  }

  // Emptied so that the next search sees only what the null section logs. The null is refused, and
  // the count stays at 2.
  log.resetStringStream();
  list.addCollapsibleItem(nullptr);
  EXPECT_EQ(list.collapsibleItems().size(), 2u);
  EXPECT_NE(log.string().find("Assertion collapsibleItem failed"), std::string::npos) << log.string();
}

TEST_F(TypeListTest, aNewObjectInAClosedSectionSelectsThatSection) {
  // Here and in the refill test, objects join the model after a list has settled, and a
  // ModelNotices for the model is kept alive throughout.
  test::ModelNotices feed(model);
  addObjects(IddObjectType::VT_SpaceType, {"Office"});
  auto list = typeList();
  test::settle();
  ASSERT_EQ(selectedText(*list), "Office");
  record(*list);

  // The zone is named before settle(), so the single signal heard already carries the final name.
  model::ThermalZone zone(model);
  zone.setName("Zone");
  test::settle();
  const auto sections = list->collapsibleItems();
  EXPECT_EQ(list->selectedCollapsibleItem(), sections[2]);
  EXPECT_EQ(selectedText(*list), "Zone");
  EXPECT_EQ(sections[0]->itemList()->selectedItem(), nullptr);
  EXPECT_EQ(look(sections[0]), "0");
  EXPECT_EQ(heard, (Texts{"selected Zone"}));
}

// A drop brings objects into the model, and the list of each of their types
// fills anew and picks one; the section the modeller opened stays open, and
// the closed ones stay closed, whichever lists refill.
TEST_F(TypeListTest, aSectionTheModellerOpenedStaysOpenWhileListsRefill) {
  using T = IddObjectType;
  struct Case
  {
    const char* what;
    // Index of the section to open, counted from the top.
    std::size_t opened;
    // One new object is added for each type named here, all before the lists settle again.
    std::vector<T::domain> added;
  };
  const std::vector<Case> cases = {
    {"a list below the open one", 0, {T::VT_ThermalZone}},
    {"a list above the open one", 2, {T::VT_SpaceType}},
    {"two lists in one turn", 0, {T::VT_Space, T::VT_ThermalZone}},
    {"the open list itself", 1, {T::VT_Space}},
    {"the open list and another", 1, {T::VT_Space, T::VT_SpaceType}},
  };
  test::ModelNotices feed(model);
  // The model is shared by all cases and keeps its objects, so the counter runs on to keep names
  // unique: 1, then 2, then 3 and 4, then 5, then 6 and 7.
  int serial = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto list = typeList();
    list->resize(300, 600);
    list->show();
    // The first reports must be over before a section is opened, or they would mix with the refill
    // under test.
    test::settle();
    const auto sections = list->collapsibleItems();
    VTCollapsibleItem* opened = sections[c.opened];
    // A click opens a closed section; on the selected, open one it closes it.
    QTest::mouseClick(opened->header(), Qt::LeftButton);
    // In the first case the model is still empty, so Alpha is open and selected from the start;
    // the first click closes it and this second one opens it again.
    if (!opened->expanded()) {
      QTest::mouseClick(opened->header(), Qt::LeftButton);
    }
    ASSERT_TRUE(opened->expanded());

    // When two lists refill, either new entry may end up selected, so any of these names is
    // accepted. In the fourth case only "Dropped 5" will do, although Beta already holds "Dropped
    // 3", which comes first by name.
    Texts addedNames;
    for (const T::domain type : c.added) {
      addedNames.push_back("Dropped " + std::to_string(++serial));
      auto object = model.addObject(IdfObject(IddObjectType(type)));
      ASSERT_TRUE(object);
      ASSERT_TRUE(object->setName(addedNames.back()));
    }
    test::settle();

    // Collecting the titles of the open sections lets one comparison prove both that the opened
    // one stayed open and that no other joined it.
    Texts open;
    for (const auto* section : sections) {
      if (section->expanded()) {
        open.push_back(title(section));
      }
    }
    EXPECT_EQ(open, Texts{title(opened)});
    EXPECT_FALSE(opened->itemList()->isHidden());
    // The selection still follows what came in.
    EXPECT_NE(std::find(addedNames.begin(), addedNames.end(), selectedText(*list)), addedNames.end())
      << selectedText(*list);
  }
}

// Renders the lists as a modeller sees them and checks the colours that
// tell selected from unselected; the pictures stay in the build folder.
TEST_F(TypeListTest, rendersHeadersAndEntriesInTheirColours) {
  addObjects(IddObjectType::VT_SpaceType, {"Office", "Lobby", "Corridor"});
  addObjects(IddObjectType::VT_Space, {"Room 1"});
  auto list = typeList();
  list->resize(320, 520);
  list->show();
  test::settle();
  // The reports left the first section selected but closed; a click opens it.
  QTest::mouseClick(list->collapsibleItems()[0]->header(), Qt::LeftButton);
  test::settle();
  const QImage picture = list->grab().toImage();
  const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + QStringLiteral("/renders");
  // QImage::save() does not create folders. mkpath() makes missing parents too and also succeeds
  // if the folder exists.
  QDir().mkpath(folder);
  EXPECT_TRUE(picture.save(folder + QStringLiteral("/ModelObjectTypeListView.png")));

  const auto sections = list->collapsibleItems();
  // Maps a point in a nested widget to the grabbed picture. This takes one picture pixel for each
  // widget unit, so it holds at a device pixel ratio of 1.
  const auto pixelIn = [&](const QWidget* widget, int x, int y) {
    return picture.pixelColor(widget->mapTo(list.get(), QPoint(x, y)));
  };
  // The selected header shades to #A3A3A3, the others are flat #CECECE.
  EXPECT_EQ(pixelIn(sections[0]->header(), 100, 40), QColor(0xA3, 0xA3, 0xA3));
  EXPECT_EQ(pixelIn(sections[1]->header(), 100, 25), QColor(0xCE, 0xCE, 0xCE));
  // The selected entry has the blue selection band at its top.
  const VTItem* top = sections[0]->itemList()->firstItem();
  ASSERT_TRUE(top->selected());
  // Grey has equal red and blue, so any blue tint passes and an unselected grey band does not; the
  // exact shade is left free. The sample lies one pixel below the entry's top edge.
  EXPECT_GT(pixelIn(top, 100, 1).blue(), pixelIn(top, 100, 1).red());

  // A library pane's list: the cached component below the objects carries
  // its badge, and removeable entries show their remove button.
  addComponent("1a1b1c1d-0000-4000-8000-00000000000b", "Cached office", IddObjectType::VT_SpaceType);
  auto plain = std::make_unique<ModelObjectListView>(IddObjectType::VT_SpaceType, model, true, true);
  plain->setItemsRemoveable(true);
  plain->resize(260, 300);
  plain->show();
  test::settle();
  const QImage listPicture = plain->grab().toImage();
  EXPECT_TRUE(listPicture.save(folder + QStringLiteral("/ModelObjectListView.png")));
  // Three space types from the model and one cached component.
  ASSERT_EQ(plain->items().size(), 4u);
  for (const VTItem* item : plain->items()) {
    EXPECT_TRUE(item->isRemoveButtonVisible());
  }
  // By name "Cached office" would come before "Corridor", so finding it last shows that components
  // follow the model's objects instead of being sorted among them.
  EXPECT_EQ(toString(plain->items().back()->text()), "Cached office");
}

// Closed sections hold their entries without widgets, except the entry that
// the selection sequence selected; a section makes the rest once opened.
TEST_F(TypeListTest, closedSectionsMakeTheirEntriesOnlyWhenOpened) {
  addObjects(IddObjectType::VT_SpaceType, {"Office", "Lobby"});
  addObjects(IddObjectType::VT_Space, {"Room 3", "Room 1", "Room 2"});
  addObjects(IddObjectType::VT_ThermalZone, {"Zone 2", "Zone 1"});
  auto list = typeList();
  list->resize(320, 700);
  list->show();
  record(*list);
  test::settle();
  EXPECT_EQ(heard, (Texts{"selected Zone 1", "selected Room 1", "selected Lobby"}));
  const auto sections = list->collapsibleItems();
  // Lists the entries that exist as widgets, by searching the child objects. The result follows
  // the order of the children, not the order shown, so it is compared by text just where one entry
  // is expected.
  const auto made = [](const VTCollapsibleItem* section) {
    Texts result;
    for (const VTItem* item : section->itemList()->findChildren<VTItem*>()) {
      result.push_back(toString(item->text()));
    }
    return result;
  };
  EXPECT_EQ(made(sections[0]), (Texts{"Lobby"}));
  EXPECT_EQ(made(sections[1]), (Texts{"Room 1"}));
  EXPECT_EQ(made(sections[2]), (Texts{"Zone 1"}));

  heard.clear();
  QTest::mouseClick(sections[1]->header(), Qt::LeftButton);
  test::settle();
  EXPECT_EQ(heard, (Texts{"selected Room 1"}));
  Texts shown;
  for (const VTItem* item : sections[1]->itemList()->items()) {
    EXPECT_TRUE(item->isVisible());
    shown.push_back(toString(item->text()));
  }
  EXPECT_EQ(shown, (Texts{"Room 1", "Room 2", "Room 3"}));
  // One entry was made by the opening sequence and two on opening. A second widget for Room 1
  // would raise the count to 4.
  EXPECT_EQ(made(sections[1]).size(), 3u);
  EXPECT_EQ(selectedText(*list), "Room 1");
  EXPECT_EQ(made(sections[2]), (Texts{"Zone 1"}));

  // A click on an entry of the open section selects it as before.
  QTest::mouseClick(sections[1]->itemList()->items().back(), Qt::LeftButton);
  EXPECT_EQ(selectedText(*list), "Room 3");
  EXPECT_EQ(list->selectedCollapsibleItem(), sections[1]);
}

// Sections added in one batch end as they would one by one: the last on top,
// selected and open, the others closed, with the same entry selected once
// the lists have their objects.
TEST_F(TypeListTest, sectionsAddedInABatchEndAsIfAddedOneByOne) {
  struct Case {
    const char* what;
    // The objects to put in the model before the two lists are built, grouped by type.
    std::vector<std::pair<IddObjectType, std::vector<const char*>>> objects;
  };
  const std::vector<Case> cases{
    {"no objects", {}},
    {"objects in the top section only", {{IddObjectType::VT_ThermalZone, {"Zone"}}}},
    {"objects below the top only", {{IddObjectType::VT_Space, {"Room 2", "Room 1"}}}},
    {"objects everywhere",
     {{IddObjectType::VT_SpaceType, {"Office"}},
      {IddObjectType::VT_Space, {"Room 1"}},
      {IddObjectType::VT_ThermalZone, {"Zone"}}}},
  };
  // Sections added after construction go on top, so this order ends with Gamma first, the reverse
  // of what the same pairs give when passed to the constructor.
  const std::vector<std::pair<IddObjectType, std::string>> types{
    {IddObjectType::VT_SpaceType, "Alpha"}, {IddObjectType::VT_Space, "Beta"}, {IddObjectType::VT_ThermalZone, "Gamma"}};

  // Titles, looks, open sections and each section's selected entry.
  const auto state = [](const ModelObjectTypeListView& list) {
    // With no objects the result is "Gamma 1 open -", "Beta 0 closed -", "Alpha 0 closed -" and
    // "selected (none)".
    Texts texts;
    for (const VTCollapsibleItem* section : list.collapsibleItems()) {
      const VTItem* selected = section->itemList()->selectedItem();
      texts.push_back(title(section) + " " + look(section) + (section->expanded() ? " open " : " closed ") +
                      (selected != nullptr ? toString(selected->text()) : "-"));
    }
    texts.push_back("selected " + selectedText(list));
    return texts;
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::function<void()>> removals;
    for (const auto& [type, names] : c.objects) {
      for (const char* name : names) {
        auto object = model.addObject(IdfObject(type));
        ASSERT_TRUE(object);
        ASSERT_TRUE(object->setName(name));
        // The lambda holds its own copy of the object and is mutable because remove() changes it.
        removals.emplace_back([object]() mutable { object->remove(); });
      }
    }
    // Both lists watch the same model at the same time, so they can differ only through the way
    // their sections were added.
    ModelObjectTypeListView single(model, false, VTItemType::CollapsibleListHeader, false);
    for (const auto& [type, name] : types) {
      single.addModelObjectType(type, name);
    }
    ModelObjectTypeListView batch(model, false, VTItemType::CollapsibleListHeader, false);
    batch.addModelObjectTypes(types);
    // Compared twice: here before the sections have reported, and again after settling, when the
    // reports have chosen the entries.
    EXPECT_EQ(state(batch), state(single));
    EXPECT_EQ(batch.currentIddObjectType(), IddObjectType(IddObjectType::VT_ThermalZone));
    test::settle();
    EXPECT_EQ(state(batch), state(single));
    EXPECT_EQ(batch.currentIddObjectType(), single.currentIddObjectType());

    // The next case needs an empty model. The removals are settled while both lists still exist,
    // since they are destroyed at the end of this pass.
    for (const auto& remove : removals) {
      remove();
    }
    test::settle();
  }
}
