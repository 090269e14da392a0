/*
 * Checks list controllers, the selection they can share, and the view that shows their rows. Rows
 * keeps its items in a vector: it changes the vector first and then emits the signal, and
 * VTListView answers by asking the controller for the item and RowDelegate for a widget. The
 * selection tests need no view and watch the order and number of signals instead. The view tests
 * read the outcome back through labels(), which turns row widgets into names. Replaced widgets are
 * deleted later, so a test that expects them gone calls test::settle() first.
 */
#include "src/shared_gui_components/BoundEditorSupport.hpp"
#include "src/shared_gui_components/ListTestSupport.hpp"

#include <shared_gui_components/lists/VTListController.hpp>
#include <shared_gui_components/lists/VTListView.hpp>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantora;

namespace {

// Passing the controller to the base constructor registers the row with it, even when the row is
// not in the vector of Rows. The name is public so that rename() can change it in place.
class Row : public VTListItem
{
 public:
  Row(const QString& name, VTListController* controller) : VTListItem(controller), name(name) {}
  QString name;
};

// Rows are inserted and removed one at a time; each signal fires once the
// row is in or gone, so count() is already new.
class Rows : public VTListController
{
 public:
  // An index outside the vector throws std::out_of_range instead of reading past the end.
  QSharedPointer<VTListItem> itemAt(int i) override { return m_rows.at(static_cast<std::size_t>(i)); }
  int count() override { return static_cast<int>(m_rows.size()); }

  QSharedPointer<Row> add(const QString& name) {
    // The row gets this controller as its own; the vector and the caller then share ownership of
    // it.
    auto row = QSharedPointer<Row>::create(name, this);
    m_rows.push_back(row);
    emit itemInserted(count() - 1);
    return row;
  }
  void removeAt(int i) {
    // The index is not checked and must lie between 0 and count() - 1. Erasing drops the vector's
    // hold on the row before the signal goes out, so a row that nobody else holds is already
    // destroyed when listeners hear of it.
    m_rows.erase(m_rows.begin() + i);
    emit itemRemoved(i);
  }
  void rename(int i, const QString& name) {
    m_rows.at(static_cast<std::size_t>(i))->name = name;
    emit itemChanged(i);
  }
  // Announces a reset without touching the vector, so a view must come out with the same rows,
  // built anew.
  void reset() { emit modelReset(); }

 private:
  std::vector<QSharedPointer<Row>> m_rows;
};

// A row's widget: a label and a button that removes the row itself.
class RowDelegate : public VTItemDelegate
{
 public:
  explicit RowDelegate(Rows* rows) : m_rows(rows) {}
  // Counts the widgets built, which shows whether a reset made new ones or kept the old.
  int made = 0;

  // The widget is returned without a parent. The label comes from the row's name at this moment,
  // so a later rename shows only when the view asks for a new widget.
  QWidget* view(QSharedPointer<VTListItem> dataSource) override {
    ++made;
    auto* widget = new QWidget();
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(new QLabel(dataSource.staticCast<Row>()->name));
    auto* button = new QPushButton("Remove");
    layout->addWidget(button);
    // A weak pointer, so the click handler does not itself keep the row alive; otherwise the check
    // at its end would prove nothing.
    QPointer<VTListItem> item = dataSource.data();
    // With the widget as context the connection ends when the widget is destroyed. The handler
    // also uses the delegate, which therefore has to outlive the clicks.
    connect(button, &QPushButton::clicked, widget, [this, item, widget] {
      // The row is looked up by identity at click time, because its index shifts when rows before
      // it come or go. The loop stops after the removal, since the indexes it was counting have
      // changed.
      for (int i = 0; i < m_rows->count(); ++i) {
        if (m_rows->itemAt(i) == item.data()) {
          m_rows->removeAt(i);
          break;
        }
      }
      // Still running inside the removed row: it must still be whole.
      widget->setProperty("afterRemoval", true);
      // True only if the row object outlived its own removal from the controller.
      reentered = item.data() != nullptr;
    });
    return widget;
  }
  bool reentered = false;

 private:
  Rows* m_rows;
};

// A controller whose model resets again while its rows are being built.
class ResettingRows : public Rows
{
 public:
  // The first call after resetOnce is set emits modelReset from inside the pass that is asking for
  // the item. The flag is cleared before the reset, so a nested pass that asks again cannot start
  // another one.
  QSharedPointer<VTListItem> itemAt(int i) override {
    ++asked;
    if (resetOnce) {
      resetOnce = false;
      reset();
    }
    return Rows::itemAt(i);
  }
  bool resetOnce = false;
  int asked = 0;
};

// Takes the first label found in each row widget, in the order the view lists them. A widget
// without a label, as the plain delegate makes, becomes "(plain)".
std::vector<QString> labels(const VTListView& view) {
  std::vector<QString> result;
  for (QWidget* widget : view.rowWidgets()) {
    auto* label = widget->findChild<QLabel*>();
    result.push_back(label != nullptr ? label->text() : "(plain)");
  }
  return result;
}

using Names = std::vector<QString>;

// Plain pointers can be compared with a literal vector in one EXPECT_EQ. An item that has been
// destroyed turns into a null entry, so it still counts as a difference.
std::vector<VTListItem*> raw(const std::vector<QPointer<VTListItem>>& items) {
  std::vector<VTListItem*> result;
  for (const auto& item : items) {
    result.push_back(item.data());
  }
  return result;
}

}  // namespace

// One log takes the signals of the selection and of both items, so the order between different
// senders can be checked, which separate spies would not show.
TEST(VTListSelection, selectingAnotherItemFirstDeselectsTheSelectedOneInThisOrder) {
  auto rows = QSharedPointer<Rows>::create();
  auto a = rows->add("A");
  auto b = rows->add("B");
  auto selection = rows->selectionController();
  std::vector<std::string> order;
  QObject::connect(selection.data(), &VTItemSelectionController::selectionChanged,
                   [&](std::vector<QPointer<VTListItem>> items) { order.push_back("selection " + std::to_string(items.size())); });
  QObject::connect(a.data(), &VTListItem::selectedChanged, [&](bool on) { order.push_back(on ? "A on" : "A off"); });
  QObject::connect(b.data(), &VTListItem::selectedChanged, [&](bool on) { order.push_back(on ? "B on" : "B off"); });

  a->setSelected(true);
  // Drops what selecting A logged, leaving only the switch from A to B.
  order.clear();
  b->setSelected(true);
  // The switch passes through an empty selection: listeners hear of 0 items before A reports off,
  // and of 1 item before B reports on.
  EXPECT_EQ(order, (std::vector<std::string>{"selection 0", "A off", "selection 1", "B on"}));
  EXPECT_EQ(raw(selection->selectedItems()), std::vector<VTListItem*>{b.data()});
  EXPECT_FALSE(a->isSelected());
  EXPECT_TRUE(b->isSelected());

  order.clear();
  // Both calls ask for the state the item already has, so neither may emit anything.
  b->setSelected(true);
  a->setSelected(false);
  EXPECT_TRUE(order.empty());

  b->toggleSelected();
  EXPECT_FALSE(b->isSelected());
  EXPECT_EQ(order, (std::vector<std::string>{"selection 0", "B off"}));
}

TEST(VTListSelection, selectAllNeedsMultipleSelectionsAndFollowsRegistrationOrder) {
  auto first = QSharedPointer<Rows>::create();
  auto second = QSharedPointer<Rows>::create();
  // The second controller joins the first one's selection before any item exists. The items are
  // then added as A, C, B across the two controllers.
  second->setSelectionController(first->selectionController());
  auto a = first->add("A");
  auto c = second->add("C");
  auto b = first->add("B");
  auto selection = first->selectionController();

  // While only one item may be selected, selecting all is ignored and does not pick one item.
  selection->selectAllItems();
  EXPECT_TRUE(selection->selectedItems().empty());

  selection->setAllowMultipleSelections(true);
  selection->selectAllItems();
  // Order goes by controller first and by item within it: A and B of the first come before C of
  // the second, although C was added before B.
  EXPECT_EQ(raw(selection->selectedItems()), (std::vector<VTListItem*>{a.data(), b.data(), c.data()}));

  QSignalSpy changes(selection.data(), &VTItemSelectionController::selectionChanged);
  selection->unselectAllItems();
  // Unselecting goes item by item, with one signal for each of the 3, and the last one carries an
  // empty list.
  EXPECT_EQ(changes.count(), 3);
  EXPECT_TRUE(changes.last().at(0).value<std::vector<QPointer<VTListItem>>>().empty());
  // Emits on demand though nothing changed, which takes the count from 3 to 4.
  selection->emitSelectionChanged();
  EXPECT_EQ(changes.count(), 4);
}

TEST(VTListSelection, controllersSharingASelectionShareOneSelectedItem) {
  auto first = QSharedPointer<Rows>::create();
  auto second = QSharedPointer<Rows>::create();
  auto a = first->add("A");
  auto c = second->add("C");
  // C is selected in the second controller's own selection, before that is replaced by the shared
  // one.
  c->setSelected(true);

  QSignalSpy reset(second.data(), &VTListController::modelReset);
  second->setSelectionController(first->selectionController());
  // Swapping the selection counts as a model reset, so that a view of the second controller builds
  // its rows again.
  EXPECT_EQ(reset.count(), 1);
  // A and C belong to different controllers, yet selecting C must take A out, because the
  // selection they now share allows one item.
  a->setSelected(true);
  c->setSelected(true);
  EXPECT_FALSE(a->isSelected());
  EXPECT_EQ(raw(first->selectionController()->selectedItems()), std::vector<VTListItem*>{c.data()});

  // The same one again changes nothing.
  second->setSelectionController(first->selectionController());
  EXPECT_EQ(reset.count(), 1);
}

TEST(VTListSelection, aDyingItemLeavesTheSelectionAndItsController) {
  auto rows = QSharedPointer<Rows>::create();
  auto selection = rows->selectionController();
  // These rows are made with plain new and not through add(), so the test alone decides when each
  // one dies.
  auto* item = new Row("A", rows.data());
  auto* other = new Row("B", rows.data());
  item->setSelected(true);
  QSignalSpy changes(selection.data(), &VTItemSelectionController::selectionChanged);
  delete item;
  // Destroying a selected item is a change of the selection and is announced once; the other item
  // stays registered.
  ASSERT_EQ(changes.count(), 1);
  EXPECT_TRUE(selection->selectedItems().empty());
  EXPECT_EQ(raw(rows->registeredItems()), std::vector<VTListItem*>{other});

  // A controller that dies first leaves its items unselectable.
  rows.reset();
  // The reset above is that of the shared pointer, not Rows::reset(): it destroys the controller,
  // and the row's link to it turns null instead of dangling.
  EXPECT_TRUE(other->controller().isNull());
  other->setSelected(true);
  EXPECT_FALSE(other->isSelected());
  delete other;
}

TEST(VTListSelection, withoutASelectionControllerItemsAreNeverSelected) {
  auto rows = QSharedPointer<Rows>::create();
  auto a = rows->add("A");
  rows->setSelectionController({});
  EXPECT_FALSE(rows->selectionController());
  a->setSelected(true);
  // Toggling has to be ignored just as setting is; without a selection controller there is nothing
  // to keep the state.
  a->toggleSelected();
  EXPECT_FALSE(a->isSelected());
  // A new one restores selection.
  rows->setSelectionController(QSharedPointer<VTItemSelectionController>::create());
  a->setSelected(true);
  EXPECT_TRUE(a->isSelected());
}

TEST(VTListSelection, itemsMoveBetweenControllers) {
  auto first = QSharedPointer<Rows>::create();
  auto second = QSharedPointer<Rows>::create();
  // The row lives on the stack and is declared after both controllers, so it is destroyed before
  // them.
  Row item("A", first.data());
  item.setController(second.data());
  EXPECT_TRUE(first->registeredItems().empty());
  EXPECT_EQ(raw(second->registeredItems()), std::vector<VTListItem*>{&item});
  // Setting the controller it already has must not register the item a second time.
  item.setController(second.data());
  EXPECT_EQ(second->registeredItems().size(), 1u);
  item.setController(nullptr);
  EXPECT_TRUE(second->registeredItems().empty());

  test::LogCapture log("BOOST_ASSERT");
  // The item has just left this controller, so unregistering it once more trips the assertion,
  // which here ends up in the log where it can be read.
  second->unregisterItem(&item);
  EXPECT_TRUE(log.contains(Fatal, "it != m_registeredItems.end()"));
}

TEST(VTListView, followsInsertsRemovalsChangesAndResetsRowByRow) {
  auto rows = QSharedPointer<Rows>::create();
  rows->add("A");
  rows->add("B");
  VTListView view(true);
  auto delegate = QSharedPointer<RowDelegate>::create(rows.data());
  view.setDelegate(delegate);
  view.setListController(rows);
  EXPECT_EQ(labels(view), (Names{"A", "B"}));

  rows->add("C");
  rows->removeAt(0);
  rows->rename(1, "C2");
  // From A, B the three steps give A, B, C, then B, C, then B, C2: the index 1 in the rename
  // counts after the removal.
  EXPECT_EQ(labels(view), (Names{"B", "C2"}));
  // Counting from here leaves out the widgets made so far; the reset then has to build exactly one
  // for each of the 2 rows.
  const int made = delegate->made;
  rows->reset();
  EXPECT_EQ(labels(view), (Names{"B", "C2"}));
  EXPECT_EQ(delegate->made, made + 2);

  // Another controller: the old one is no longer followed.
  auto other = QSharedPointer<Rows>::create();
  other->add("X");
  view.setListController(other);
  rows->add("D");
  // The row D went into the old controller. Were it still followed, a second label would show up
  // here.
  EXPECT_EQ(labels(view), Names{"X"});
  EXPECT_EQ(view.listController(), other);

  // A null delegate is ignored; the plain one makes empty rows.
  view.setDelegate({});
  EXPECT_EQ(labels(view), Names{"X"});
  view.setDelegate(QSharedPointer<VTItemDelegate>::create());
  // Setting a delegate rebuilds the rows at once, without a signal from the controller.
  EXPECT_EQ(labels(view), Names{"(plain)"});
  test::settle();
  // The labels of the replaced rows stay children of the view until their deferred deletion has
  // run, hence the settling first.
  EXPECT_EQ(view.findChildren<QLabel*>().size(), 0);
}

TEST(VTListView, aRowRemovedByItsOwnButtonStaysWholeUntilItsHandlerReturns) {
  auto rows = QSharedPointer<Rows>::create();
  rows->add("A");
  rows->add("B");
  VTListView view(false);
  auto delegate = QSharedPointer<RowDelegate>::create(rows.data());
  view.setDelegate(delegate);
  view.setListController(rows);
  view.show();
  // Tracks the widget weakly, so the test can tell a widget that is merely hidden from one that
  // has been deleted.
  QPointer<QWidget> first = view.rowWidgets()[0];
  // click() runs the handler before it returns, so the row has already been removed from the
  // controller and the view on the next line.
  first->findChild<QPushButton*>()->click();
  EXPECT_EQ(labels(view), Names{"B"});
  ASSERT_FALSE(first.isNull());
  // The removed widget is hidden straight away but deleted only later; deleting it at once would
  // destroy the button in the middle of its own signal.
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(first->property("afterRemoval").toBool());
  // The row object stayed alive for its widget's handler.
  EXPECT_TRUE(delegate->reentered);
  test::settle();
  EXPECT_TRUE(first.isNull());
}

TEST(VTListView, aResetDuringAResetRunsOnceAfterIt) {
  auto rows = QSharedPointer<ResettingRows>::create();
  rows->add("A");
  rows->add("B");
  VTListView view(false);
  view.setDelegate(QSharedPointer<RowDelegate>::create(rows.data()));
  view.setListController(rows);
  // Setting the controller has already asked for both rows, so the count starts again from zero
  // here.
  rows->asked = 0;
  // Armed only now, so that the nested reset falls on the first item of the pass started below.
  rows->resetOnce = true;
  rows->reset();
  // Two rows of the outer pass, two of the one repeat.
  EXPECT_EQ(rows->asked, 4);
  EXPECT_EQ(labels(view), (Names{"A", "B"}));
}

TEST(VTListView, aChangedRowBeyondTheShownOnesIsAppendedWithATrace) {
  auto rows = QSharedPointer<Rows>::create();
  for (const char* name : {"A", "B", "C"}) {
    rows->add(name);
  }
  VTListView view(false);
  view.setDelegate(QSharedPointer<RowDelegate>::create(rows.data()));
  view.setListController(rows);
  StringStreamLogSink sink;
  // The message is written at trace level, so the sink has to be opened that far to catch it.
  sink.setLogLevel(Trace);
  sink.setChannelRegex("vantora.shared_gui_components.VTListView");
  {
    // With the signals blocked the view does not hear of D: the controller has 4 rows while the
    // view still shows 3.
    QSignalBlocker blocker(rows.data());
    rows->add("D");
  }
  // Index 3 is one past the view's last row, so there is no widget to remove and the new one is
  // simply appended.
  rows->rename(3, "D");
  ASSERT_EQ(sink.logMessages().size(), 1u);
  EXPECT_EQ(sink.logMessages()[0].logMessage(),
            "Not calling removeItemView(3), because the list is not that long.");
  EXPECT_EQ(labels(view), (Names{"A", "B", "C", "D"}));
}

TEST(VTListView, withoutScrollingTheRowsLayoutIsTheViewsOwn) {
  VTListView plain(false);
  EXPECT_EQ(plain.scrollArea(), nullptr);
  // Without a scroll area the rows sit directly in the view's layout, so spacing and margins set
  // on the view must show up in it.
  auto* layout = qobject_cast<QVBoxLayout*>(plain.layout());
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->contentsMargins(), QMargins(5, 5, 5, 5));
  EXPECT_EQ(layout->spacing(), 5);
  plain.setSpacing(2);
  plain.setContentsMargins(1, 2, 3, 4);
  EXPECT_EQ(layout->spacing(), 2);
  EXPECT_EQ(layout->contentsMargins(), QMargins(1, 2, 3, 4));

  VTListView scrolling(true);
  ASSERT_NE(scrolling.scrollArea(), nullptr);
  EXPECT_EQ(scrolling.scrollArea()->frameStyle(), 0);
  EXPECT_TRUE(scrolling.scrollArea()->widgetResizable());
  EXPECT_EQ(scrolling.scrollArea()->widget()->objectName(), "ScrollWidget");
  // With a scroll area the outer layout only holds that area and has no margins of its own.
  EXPECT_EQ(scrolling.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
}

TEST(VTGraphicsItemDelegate, theBaseMakesNoItem) {
  VTGraphicsItemDelegate delegate;
  // The base returns null even for an empty item, so a caller has to be ready for no graphics
  // item.
  EXPECT_EQ(delegate.view({}), nullptr);
}
