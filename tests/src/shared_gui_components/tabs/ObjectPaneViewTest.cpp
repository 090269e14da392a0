/*
 * Tests the base class of the model object inspectors through a small subclass that records which
 * hooks the base calls and with what. The tests select, rename and remove objects of a real model,
 * then compare the recorded names, the change signals and the connections left on the objects. A
 * connection must exist only for the object being inspected, and must end with the selection or
 * the inspector.
 */
#include "src/shared_gui_components/BoundEditorSupport.hpp"
#include "src/shared_gui_components/ListTestSupport.hpp"

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/items/VTItemType.hpp>

#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vantora;

namespace {

// An entry that stands for no model object.
class PlainItem : public VTItem
{
 public:
  using VTItem::VTItem;
  // Never equal, not even to itself; the tests need only an item that is not a ModelObjectItem.
  bool equal(const VTItem* /*other*/) const override { return false; }
};

// Records what the base asks of it.
class RecordingInspector : public ModelObjectInspectorView
{
 public:
  using ModelObjectInspectorView::ModelObjectInspectorView;

  std::vector<std::string> shown;
  std::vector<bool> units;
  int updates = 0;

  // Gives the tests a public way to call update(), which ends in onUpdate() and raises the
  // counter.
  void refresh() { update(); }

 protected:
  void onSelectModelObject(const model::ModelObject& modelObject) override { shown.push_back(modelObject.nameString()); }
  void onUpdate() override { ++updates; }
  void toggleUnits(bool displayIP) override { units.push_back(displayIP); }
};

class InspectorViewTest : public test::WithModelDocument
{
 protected:
  model::SpaceType a{model};
  model::SpaceType b{model};

  void SetUp() override {
    test::WithModelDocument::SetUp();
    a.setName("A");
    b.setName("B");
  }
};

}  // namespace

TEST_F(InspectorViewTest, followsOnlyTheObjectItInspectsWithOneConnection) {
  RecordingInspector inspector(model, true);
  QSignalSpy changes(&inspector, &ModelObjectInspectorView::onChange);

  inspector.selectModelObject(a);
  inspector.selectModelObject(b);
  a.setName("A2");
  // Selecting B must have cut the connection to A, so renaming A is not reported.
  EXPECT_EQ(changes.count(), 0);
  b.setName("B2");
  EXPECT_EQ(changes.count(), 1);

  // The same object again keeps one connection.
  inspector.selectModelObject(b);
  changes.clear();
  b.setName("B3");
  // Two signals here would mean that selecting the same object again had added a second
  // connection.
  EXPECT_EQ(changes.count(), 1);
  // The last entry is "B2" because the object already had that name when it was selected again.
  // Selecting the same object still calls the hook.
  EXPECT_EQ(inspector.shown, (std::vector<std::string>{"A", "B", "B2"}));
  ASSERT_TRUE(inspector.modelObject());
  EXPECT_EQ(*inspector.modelObject(), b);

  inspector.clearSelection();
  changes.clear();
  b.setName("B4");
  EXPECT_EQ(changes.count(), 0);
  EXPECT_FALSE(inspector.modelObject());
}

TEST_F(InspectorViewTest, selectsTheObjectOfAModelObjectItemAndRefusesOtherItems) {
  RecordingInspector inspector(model, false);
  ModelObjectItem item(a, false, VTItemType::ListItem);
  inspector.selectItem(&item);
  EXPECT_EQ(inspector.shown, std::vector<std::string>{"A"});

  test::LogCapture log("BOOST_ASSERT");
  PlainItem plain(VTItemId("x", "y", false, ""), VTItemType::ListItem);
  inspector.selectItem(&plain);
  // Neither a foreign item nor null may replace the inspected object, so A stays selected after
  // both.
  inspector.selectItem(nullptr);
  EXPECT_TRUE(log.contains(Fatal, "modelObjectItem"));
  EXPECT_EQ(inspector.shown, std::vector<std::string>{"A"});
  EXPECT_EQ(*inspector.modelObject(), a);

  // The object type travels through queued calls too.
  ASSERT_TRUE(QMetaObject::invokeMethod(&inspector, "selectModelObject", Qt::QueuedConnection,
                                        Q_ARG(vantora::model::ModelObject, b)));
  // The queued call runs only when events are processed; before that, B has not been selected.
  test::settle();
  EXPECT_EQ(inspector.shown, (std::vector<std::string>{"A", "B"}));
}

TEST_F(InspectorViewTest, leavesNoConnectionBehindWhenDestroyedOrWhenTheObjectGoes) {
  auto inspector = std::make_unique<RecordingInspector>(model, true);
  inspector->selectModelObject(a);
  EXPECT_FALSE(a.getImpl()->onChange.isEmpty());
  inspector.reset();
  EXPECT_TRUE(a.getImpl()->onChange.isEmpty());
  // With a connection left behind, this rename would call into the destroyed inspector.
  a.setName("after the inspector");

  // An inspected object removed: the inspector clears and dies quietly.
  RecordingInspector other(model, true);
  other.selectModelObject(b);
  // Holding the implementation keeps its signal available for the check after the object has left
  // the model.
  auto impl = b.getImpl();
  b.remove();
  other.clearSelection();
  EXPECT_TRUE(impl->onChange.isEmpty());
  // Leaves the inspector with a live object, so its destructor at the end of the test has a
  // connection to cut.
  other.selectModelObject(a);
}

TEST_F(InspectorViewTest, relaysTheUnitChoiceAndTheRefreshToTheSubclass) {
  RecordingInspector inspector(model, true);
  emit inspector.toggleUnitsClicked(true);
  emit inspector.toggleUnitsClicked(false);
  EXPECT_EQ(inspector.units, (std::vector<bool>{true, false}));
  inspector.refresh();
  EXPECT_EQ(inspector.updates, 1);
  EXPECT_FALSE(inspector.supportsMultipleObjectSelection());
  EXPECT_TRUE(inspector.selectedObjects().empty());
  EXPECT_EQ(inspector.objectName(), "GrayWidget");
}

TEST_F(InspectorViewTest, putsThePagesInAScrollAreaWithTheVerticalBarAlwaysOnOnlyWhenAsked) {
  for (bool scroll : {false, true}) {
    SCOPED_TRACE(scroll);
    RecordingInspector inspector(model, scroll);
    inspector.stackedWidget()->addWidget(new QLabel("page"));
    inspector.resize(300, 200);
    inspector.show();
    QCoreApplication::processEvents();
    if (scroll) {
      ASSERT_NE(inspector.scrollArea(), nullptr);
      EXPECT_EQ(inspector.scrollArea()->widget(), inspector.stackedWidget());
      // The page is a single short label that fits into the 200 pixels, so the bar is visible
      // because it is always on, not because there is something to scroll.
      EXPECT_TRUE(inspector.scrollArea()->verticalScrollBar()->isVisible());
      EXPECT_EQ(inspector.scrollArea()->frameShape(), QFrame::NoFrame);
    } else {
      EXPECT_EQ(inspector.scrollArea(), nullptr);
      EXPECT_EQ(inspector.stackedWidget()->parentWidget(), &inspector);
      // Without a scroll area the pages fill the whole inspector, with no margin around them.
      EXPECT_EQ(inspector.stackedWidget()->geometry(), inspector.rect());
    }
  }
}
