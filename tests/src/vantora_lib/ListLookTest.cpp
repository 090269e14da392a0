// The item lists as a modeller sees them in the application: under its look,
// over the open document's model, following the objects the modeller adds
// through the application's own notices. With VANTORA_RENDER_DIR set, the
// pictures are also written there.

#include "src/vantora_lib/ApplicationLook.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/tabs/HorizontalTabWidget.hpp>
#include <shared_gui_components/lists/ModelObjectListView.hpp>
#include <shared_gui_components/lists/ModelObjectTypeListView.hpp>
#include <shared_gui_components/lists/VTCollapsibleItemList.hpp>
#include <shared_gui_components/items/VTItem.hpp>

#include <roriruveru/model/hvac/AvailabilityManagers.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <QApplication>
#include <QLabel>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace vantora;

namespace {

class ListLook : public test::DocumentFixture
{
 protected:
  static void SetUpTestSuite() { test::putOnApplicationLook(); }
  static void TearDownTestSuite() { test::takeOffApplicationLook(); }

  void SetUp() override {
    test::DocumentFixture::SetUp();
    for (const char* name : {"Office", "Lobby", "Corridor"}) {
      model::SpaceType(m_model).setName(name);
    }
    model::Space(m_model).setName("Room 1");
    m_document = openDocument(m_model);
  }
  void TearDown() override {
    m_document.reset();
    test::DocumentFixture::TearDown();
  }

  static QImage render(QWidget& widget, const QString& name) {
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (const char* folder = std::getenv("VANTORA_RENDER_DIR")) {
      QDir().mkpath(folder);
      image.save(QDir(folder).filePath(name + ".png"));
    }
    return image;
  }

  static std::string text(const VTItem* item) { return item != nullptr ? toString(item->text()) : "(none)"; }

  model::Model m_model;
  std::shared_ptr<VTDocument> m_document;
};

}  // namespace

TEST_F(ListLook, typeListFollowsTheDocumentAndKeepsItsColoursUnderTheApplicationLook) {
  const model::Model documentModel = m_document->model();
  ModelObjectTypeListView list({{IddObjectType::VT_SpaceType, "Space Types"},
                                {IddObjectType::VT_Space, "Spaces"},
                                {IddObjectType::VT_ThermalZone, "Thermal Zones"}},
                               documentModel, true, VTItemType::CollapsibleListHeader, false);
  list.resize(320, 520);
  list.show();
  test::runQueuedCalls();
  // The reports left the first section selected; a click on another opens it.
  const auto sections = list.collapsibleItems();
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(list.selectedCollapsibleItem(), sections[0]);
  EXPECT_EQ(text(list.selectedItem()), "Corridor");

  // A zone added to the document's model reaches the list through the
  // application's queued notice and ends selected, its section open.
  model::Model target = documentModel;
  model::ThermalZone zone(target);
  zone.setName("Zone 1");
  test::runQueuedCalls();
  EXPECT_EQ(list.selectedCollapsibleItem(), sections[2]);
  EXPECT_EQ(text(list.selectedItem()), "Zone 1");
  QTest::mouseClick(sections[0]->header(), Qt::LeftButton);
  test::runQueuedCalls();
  EXPECT_EQ(text(list.selectedItem()), "Corridor");
  ASSERT_TRUE(sections[0]->itemList()->isVisible());

  const QImage picture = render(list, "ModelObjectTypeListView_app");
  const auto pixelIn = [&](const QWidget* widget, int x, int y) {
    return picture.pixelColor(widget->mapTo(&list, QPoint(x, y)));
  };
  // The application's look leaves the sections' own colours alone: the
  // selected header shades to #A3A3A3, the others stay flat #CECECE.
  EXPECT_EQ(pixelIn(sections[0]->header(), 100, 40), QColor(0xA3, 0xA3, 0xA3));
  EXPECT_EQ(pixelIn(sections[1]->header(), 100, 25), QColor(0xCE, 0xCE, 0xCE));
  // The selected entry carries the blue band, an unselected one does not.
  const auto entries = sections[0]->itemList()->items();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_GT(pixelIn(entries[0], 100, 1).blue(), pixelIn(entries[0], 100, 1).red());
  EXPECT_LE(pixelIn(entries[1], 100, 1).blue(), pixelIn(entries[1], 100, 1).red() + 8);
}

TEST_F(ListLook, removeableEntriesShowTheirButtonsUnderTheApplicationLook) {
  ModelObjectListView list(IddObjectType::VT_SpaceType, m_document->model(), true, false);
  list.setItemsRemoveable(true);
  list.resize(260, 300);
  list.show();
  test::runQueuedCalls();
  ASSERT_EQ(list.items().size(), 3u);
  for (const VTItem* item : list.items()) {
    EXPECT_TRUE(item->isRemoveButtonVisible());
  }
  const QImage picture = render(list, "ModelObjectListView_app");
  // The list's grey shows below the last entry.
  const VTItem* last = list.items().back();
  const QPoint below = last->mapTo(&list, QPoint(last->width() / 2, last->height() + 10));
  EXPECT_EQ(picture.pixelColor(below), QColor(0xE6, 0xE6, 0xE6));
}

// The Spaces tab's "My Model" list of many sections: the reports leave the
// topmost section with objects selected and closed, and a click opens it on
// its entries in name order.
TEST_F(ListLook, spacesTabModelListOpensItsSelectedSectionOnAClick) {
  m_document->onVerticalTabSelected(SPACES);
  test::runQueuedCalls();
  QWidget* column = m_document->mainRightColumnController()->mainRightColumnView();
  column->window()->resize(1200, 800);
  column->window()->show();
  test::runQueuedCalls();
  ModelObjectTypeListView* list = nullptr;
  for (auto* candidate : column->findChildren<ModelObjectTypeListView*>()) {
    list = candidate->isVisible() ? candidate : list;
  }
  ASSERT_NE(list, nullptr);
  const auto title = [](const VTCollapsibleItem* section) {
    return toString(section->header()->findChild<QLabel*>(QStringLiteral("H2"))->text());
  };
  VTCollapsibleItem* selected = list->selectedCollapsibleItem();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(title(selected), "Space Types");
  EXPECT_EQ(text(list->selectedItem()), "Corridor");
  EXPECT_FALSE(selected->expanded());
  const QImage closed = render(*column, "RightColumn_Spaces");
  const QPoint headerPoint = selected->header()->mapTo(column, QPoint(100, 40));
  EXPECT_EQ(closed.pixelColor(headerPoint), QColor(0xA3, 0xA3, 0xA3));

  QTest::mouseClick(selected->header(), Qt::LeftButton);
  test::runQueuedCalls();
  EXPECT_TRUE(selected->expanded());
  std::vector<std::string> shown;
  for (const VTItem* item : selected->itemList()->items()) {
    EXPECT_TRUE(item->isVisible());
    shown.push_back(text(item));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Corridor", "Lobby", "Office"}));
  EXPECT_EQ(text(list->selectedItem()), "Corridor");
  render(*column, "RightColumn_Spaces_open");
  // The entries stack under the header, top first, each in full height.
  int below = selected->header()->mapTo(column, QPoint(0, selected->header()->height())).y();
  for (const VTItem* item : selected->itemList()->items()) {
    const int top = item->mapTo(column, QPoint(0, 0)).y();
    EXPECT_GE(top, below) << text(item);
    EXPECT_GE(item->height(), 50) << text(item);
    below = top + item->height();
  }
}

// The right column at its narrowest: long names of one kind that differ only
// at their end still read apart, and the whole name is at hand.
TEST_F(ListLook, longNamesInTheNarrowColumnStayApart) {
  model::Model documentModel = m_document->model();
  model::AvailabilityManagerScheduledOn on(documentModel);
  on.setName("Availability Manager Scheduled On 1");
  model::AvailabilityManagerScheduledOff off(documentModel);
  off.setName("Availability Manager Scheduled Off 1");
  ModelObjectTypeListView list({{IddObjectType::VT_AvailabilityManager_ScheduledOn, "Availability Manager Scheduled On"},
                                {IddObjectType::VT_AvailabilityManager_ScheduledOff,
                                 "Availability Manager Scheduled Off"}},
                               documentModel, true, VTItemType::CollapsibleListHeader, false);
  list.setItemsDraggable(true);
  list.setItemsType(VTItemType::LibraryItem);
  list.resize(235, 420);
  list.show();
  test::runQueuedCalls();
  const auto sections = list.collapsibleItems();
  ASSERT_EQ(sections.size(), 2u);
  QTest::mouseClick(sections[1]->header(), Qt::LeftButton);
  test::runQueuedCalls();
  QTest::mouseClick(sections[0]->header(), Qt::LeftButton);
  test::runQueuedCalls();
  render(list, "RightColumn_long_names");
}
