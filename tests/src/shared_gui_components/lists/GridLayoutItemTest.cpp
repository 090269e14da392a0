/*
 * Feeds a two-column grid of graphics items from a small list controller and checks where each
 * view ends up after rows are added, removed or reset. A test fills Rows, attaches it to the
 * layout and then changes it; Rows alters its vector first and emits its signal afterwards, and
 * the layout answers by making, moving or dropping views through the delegate. The outcome is read
 * in two ways: positions() gives the place of each view by row name, and
 * expectConsistentBookkeeping() compares the layout's two maps with each other and with those
 * places. Cells are pairs of grid row and column, both from 0.
 */
#include <shared_gui_components/lists/GridLayoutItem.hpp>
#include <shared_gui_components/lists/VTListController.hpp>
#include <shared_gui_components/lists/VTListView.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPointer>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace vantora;

namespace {

class Row : public VTListItem
{
 public:
  Row(const QString& name, VTListController* controller) : VTListItem(controller), name(name) {}
  QString name;
};

class Rows : public VTListController
{
 public:
  // at() throws on a bad index, so a layout that asks for a row already removed fails the test
  // instead of reading past the end.
  QSharedPointer<VTListItem> itemAt(int i) override { return m_rows.at(static_cast<std::size_t>(i)); }
  int count() override { return static_cast<int>(m_rows.size()); }

  // The vector has to change before the signal goes out, because the layout reads count() and
  // itemAt() while it handles it. An index equal to count() appends.
  void insert(int i, const QString& name) {
    m_rows.insert(m_rows.begin() + i, QSharedPointer<Row>::create(name, this));
    emit itemInserted(i);
  }
  void append(const QString& name) { insert(count(), name); }
  void removeAt(int i) {
    m_rows.erase(m_rows.begin() + i);
    emit itemRemoved(i);
  }
  void reset() { emit modelReset(); }

 private:
  std::vector<QSharedPointer<Row>> m_rows;
};

// The tile is as large as the default cell, and its object name is the row's name, by which
// positions() reports it.
class Tile : public QGraphicsObject
{
 public:
  explicit Tile(const QString& name) { setObjectName(name); }
  QRectF boundingRect() const override { return QRectF(0, 0, 100, 100); }
  void paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) override {}
};

// Makes no view for rows named "broken", as a faulty delegate would.
class TileDelegate : public VTGraphicsItemDelegate
{
 public:
  QGraphicsObject* view(QSharedPointer<VTListItem> dataSource) override {
    // The cast holds because Rows, the one controller used with this delegate, stores nothing but
    // Row objects.
    const QString name = static_cast<Row*>(dataSource.data())->name;
    return name == "broken" ? nullptr : new Tile(name);
  }
};

// processEvents() on its own does not carry out deleteLater() when no event loop is running, so
// the deferred deletions are sent explicitly.
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class GridLayout : public ::testing::Test
{
 protected:
  void SetUp() override {
    // The scene takes ownership of the layout, so the raw pointer is never deleted here. With a
    // delegate but no controller the layout stays empty until attach().
    m_scene.addItem(m_layout);
    m_layout->setDelegate(m_delegate);
  }

  void attach() { m_layout->setListController(m_rows); }

  void fill(const QStringList& names) {
    for (const QString& name : names) {
      m_rows->append(name);
    }
  }

  // Each shown view's position, by its row's name.
  std::map<QString, QPointF> positions() const {
    std::map<QString, QPointF> result;
    for (QGraphicsItem* child : m_layout->childItems()) {
      // A removed view can still be a child item while it waits for its deletion, so only views
      // that the layout still tracks are reported. The map is keyed by name, so the rows of a test
      // need different names.
      if (QGraphicsObject* view = child->toGraphicsObject(); view && m_layout->cellsByView().count(view) != 0) {
        result[view->objectName()] = view->pos();
      }
    }
    return result;
  }

  // The two maps are inverse to each other and every view sits where its cell is.
  void expectConsistentBookkeeping() const {
    const auto byCell = m_layout->viewsByCell();
    const auto byView = m_layout->cellsByView();
    EXPECT_EQ(byCell.size(), byView.size());
    // rowObjectCount() counts the rows that have a view, so a row for which the delegate made none
    // is in neither map nor in this number.
    EXPECT_EQ(byCell.size(), m_layout->rowObjectCount());
    for (const auto& [cell, object] : byCell) {
      ASSERT_EQ(byView.count(object), 1U);
      EXPECT_EQ(byView.at(object), cell);
      auto* view = qobject_cast<QGraphicsObject*>(object);
      ASSERT_NE(view, nullptr);
      // Steps of 110 are a cell of 100 plus a spacing of 10, after a margin of 10. Cell {1, 0}
      // therefore lies at (10, 120); the column gives x and the row gives y.
      EXPECT_EQ(view->pos(), QPointF(10 + 110 * cell.second, 10 + 110 * cell.first));
    }
  }

  QGraphicsScene m_scene;
  GridLayoutItem* m_layout = new GridLayoutItem;
  QSharedPointer<Rows> m_rows = QSharedPointer<Rows>::create();
  QSharedPointer<TileDelegate> m_delegate = QSharedPointer<TileDelegate>::create();
};

TEST_F(GridLayout, placesRowsTwoToAGridRow) {
  fill({"a", "b", "c", "d", "e"});
  attach();
  // Five rows need three grid rows: the height is 3 * 100 + 4 * 10 = 340 and the width 2 * 100 + 3
  // * 10 = 230.
  EXPECT_EQ(m_layout->boundingRect(), QRectF(0, 0, 230, 340));
  const std::map<QString, QPointF> expected{{"a", {10, 10}},   {"b", {120, 10}}, {"c", {10, 120}},
                                            {"d", {120, 120}}, {"e", {10, 230}}};
  EXPECT_EQ(positions(), expected);
  expectConsistentBookkeeping();
}

TEST_F(GridLayout, boundingRectangleFollowsCellSizeAndSpacing) {
  struct Case
  {
    int rows;
    QSizeF cell;
    int spacing;
    QRectF expected;
  };
  // With no rows just one spacing of height is left. Three cells of 350 by 400 with spacing 20
  // give 2 * 350 + 3 * 20 = 760 by 2 * 400 + 3 * 20 = 860. In the last case 2 * 450.5 is exactly
  // 901, while the height of 150.5 loses its fraction.
  const std::vector<Case> cases{
    {0, {100, 100}, 10, {0, 0, 230, 10}},    {1, {100, 100}, 10, {0, 0, 230, 120}},
    {2, {100, 100}, 10, {0, 0, 230, 120}},   {3, {100, 100}, 10, {0, 0, 230, 230}},
    {3, {350, 400}, 20, {0, 0, 760, 860}},   {1, {450.5, 150.5}, 0, {0, 0, 901, 150}},
  };
  for (const Case& c : cases) {
    GridLayoutItem layout;
    auto rows = QSharedPointer<Rows>::create();
    for (int i = 0; i < c.rows; ++i) {
      rows->append(QString::number(i));
    }
    layout.setCellSize(c.cell);
    layout.setSpacing(c.spacing);
    // No delegate is set on these layouts, so the rectangle has to come from the controller's
    // count and not from the views.
    layout.setListController(rows);
    EXPECT_EQ(layout.boundingRect(), c.expected) << c.rows << " rows";
  }
  EXPECT_EQ(GridLayoutItem().boundingRect(), QRectF(0, 0, 230, 10));
}

// Controller and delegate may arrive in either order: the local layout gets the controller first,
// the fixture's layout the delegate.
TEST_F(GridLayout, showsNothingUntilItHasBothControllerAndDelegate) {
  GridLayoutItem layout;
  auto rows = QSharedPointer<Rows>::create();
  rows->append("a");
  rows->append("b");
  layout.setListController(rows);
  EXPECT_TRUE(layout.childItems().isEmpty());
  layout.setDelegate(m_delegate);
  EXPECT_EQ(layout.childItems().size(), 2);

  fill({"a", "b"});
  EXPECT_TRUE(m_layout->childItems().isEmpty());
  attach();
  EXPECT_EQ(m_layout->childItems().size(), 2);
}

TEST_F(GridLayout, insertionMovesLaterViewsOneCellOn) {
  fill({"a", "b", "c"});
  attach();
  // Inserting at the front makes every view move, and "b" also wraps from the end of the first
  // grid row, (120, 10), to the start of the second, (10, 120).
  m_rows->insert(0, "new");
  const std::map<QString, QPointF> expected{{"new", {10, 10}}, {"a", {120, 10}}, {"b", {10, 120}}, {"c", {120, 120}}};
  EXPECT_EQ(positions(), expected);
  expectConsistentBookkeeping();
  EXPECT_EQ(m_scene.sceneRect(), QRectF(0, 0, 230, 230));
}

TEST_F(GridLayout, removalMovesLaterViewsBackAndDeletesTheViewLater) {
  fill({"a", "b", "c"});
  attach();
  // QPointer turns null when its object is destroyed, which lets the test tell a view that is
  // merely detached from one that is deleted.
  QPointer<QGraphicsObject> removed = m_layout->viewAt({0, 1});
  ASSERT_TRUE(removed);
  m_rows->removeAt(1);
  const std::map<QString, QPointF> expected{{"a", {10, 10}}, {"c", {120, 10}}};
  EXPECT_EQ(positions(), expected);
  expectConsistentBookkeeping();
  // The two remaining rows fit in one grid row, so the scene shrinks from 230 to 120 in height.
  EXPECT_EQ(m_scene.sceneRect(), QRectF(0, 0, 230, 120));
  EXPECT_TRUE(removed);
  settle();
  EXPECT_FALSE(removed);
  expectConsistentBookkeeping();
}

TEST_F(GridLayout, resetRebuildsEveryViewInItsCell) {
  fill({"a", "b", "c"});
  attach();
  QPointer<QGraphicsObject> old = m_layout->viewAt({0, 0});
  m_rows->reset();
  // Unlike a single removal, a reset deletes the old views at once, before any event is processed.
  EXPECT_FALSE(old);
  const std::map<QString, QPointF> expected{{"a", {10, 10}}, {"b", {120, 10}}, {"c", {10, 120}}};
  EXPECT_EQ(positions(), expected);
  expectConsistentBookkeeping();
}

TEST_F(GridLayout, aViewDeletedElsewhereIsForgotten) {
  fill({"a", "b"});
  attach();
  // The view is deleted behind the layout's back. Both maps have to drop it immediately, or they
  // would keep a dangling pointer.
  delete m_layout->viewAt({0, 1});
  EXPECT_EQ(m_layout->viewAt({0, 1}), nullptr);
  expectConsistentBookkeeping();
}

// A row without a view leaves its cell empty; the other rows keep theirs,
// through insertions and through the removal of that row.
TEST_F(GridLayout, rowWithoutViewLeavesItsCellEmpty) {
  // The sink has to exist before attach(), since that is when the delegate returns null and the
  // layout logs it.
  StringStreamLogSink log;
  log.setChannelRegex("BOOST_ASSERT");
  fill({"a", "broken", "c", "d"});
  attach();
  EXPECT_FALSE(log.logMessages().empty());
  EXPECT_EQ(m_layout->viewAt({0, 1}), nullptr);
  std::map<QString, QPointF> expected{{"a", {10, 10}}, {"c", {10, 120}}, {"d", {120, 120}}};
  EXPECT_EQ(positions(), expected);
  expectConsistentBookkeeping();

  // The removed row had no view, yet the later rows still move up by one cell: "c" goes to (120,
  // 10) and "d" wraps back to (10, 120).
  m_rows->removeAt(1);
  expected = {{"a", {10, 10}}, {"c", {120, 10}}, {"d", {10, 120}}};
  EXPECT_EQ(positions(), expected);
  expectConsistentBookkeeping();
}

TEST_F(GridLayout, changedControllerIsNoLongerFollowed) {
  fill({"a"});
  attach();
  auto other = QSharedPointer<Rows>::create();
  other->append("x");
  m_layout->setListController(other);
  // The old controller still emits its signal here, and neither its new row "b" nor its former row
  // "a" may appear.
  m_rows->append("b");
  const std::map<QString, QPointF> expected{{"x", {10, 10}}};
  EXPECT_EQ(positions(), expected);
}

}  // namespace
