// The right column's inspector: a fresh component view per layout, the
// field editor in it, the relays up and down, and who deletes the view.

#include "src/vantora_lib/DocumentFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <model_editor/FieldsGadget.hpp>
#include <shared_gui_components/LibraryTabWidget.hpp>
#include <vantora_lib/hvac/BaseInspectorView.hpp>
#include <vantora_lib/inspector/InspectorController.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <roriruveru/model/Space.hpp>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantora;
using test::runQueuedCalls;

namespace {

// Lays out objects of a real document in an InspectorController and checks what comes out at both
// ends: the field editor in the current component view and the signals the controller sends on.
// The holder stands in for the column, since adding the inspector view to its layout makes it the
// view's parent, so either the holder or the controller may be destroyed first. Every layout swaps
// the component view, so generic() and shownValues() look it up at each call, and a pointer or spy
// taken from one view says nothing about the next.
class InspectorControllerTest : public test::DocumentFixture
{
 protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "inspector.vtm"));
    holder = std::make_unique<QWidget>();
    controller = std::make_unique<InspectorController>();
    holder->setLayout(new QVBoxLayout());
    holder->layout()->addWidget(controller->inspectorView());
  }

  // Undoes SetUp in reverse, so the views go before the document whose model they show. Resetting
  // an empty pointer does nothing, which lets a test destroy the holder or the controller itself.
  void TearDown() override {
    controller.reset();
    holder.reset();
    document.reset();
    DocumentFixture::TearDown();
  }

  // Null before the first layout, and also when the current view is of another class, because
  // qobject_cast accepts a null pointer and fails softly.
  GenericInspectorView* generic() const {
    return qobject_cast<GenericInspectorView*>(controller->inspectorView()->currentView());
  }

  // The texts of the field editor's line edits, which show the field values.
  std::vector<QString> shownValues() const {
    // Needs a layout first, as the gadget is reached through the current view.
    std::vector<QString> values;
    for (auto* edit : generic()->inspectorGadget()->findChildren<QLineEdit*>()) {
      values.push_back(edit->text());
    }
    return values;
  }

  std::shared_ptr<VTDocument> document;
  std::unique_ptr<QWidget> holder;
  std::unique_ptr<InspectorController> controller;
};

}  // namespace

TEST_F(InspectorControllerTest, everyLayoutBuildsAFreshGenericViewWithTheFieldEditor) {
  EXPECT_EQ(controller->inspectorView()->currentView(), nullptr);
  model::OptionalModelObject none;
  controller->layoutModelObject(none, false);
  ASSERT_NE(generic(), nullptr);
  // Belongs to the first view, so it must not be used after the second layout below.
  LibraryTabWidget& tabs = *generic()->libraryTabWidget();
  EXPECT_EQ(tabs.tabButtons().size(), 1U);
  // The holder is never shown, so isVisible() would be false whatever the button's state;
  // isVisibleTo() tells whether the button itself was hidden.
  EXPECT_FALSE(tabs.removeButton()->isVisibleTo(generic()));
  EXPECT_TRUE(shownValues().empty());

  model::Space space(document->model());
  space.setName("Lobby");
  model::OptionalModelObject object = space;
  // A QPointer turns null when its object is destroyed. No event loop runs between the layout and
  // the check, so the old view has to be deleted within the call.
  const QPointer<BaseInspectorView> first = generic();
  controller->layoutModelObject(object, true);
  EXPECT_FALSE(first);
  EXPECT_TRUE(controller->modelObject() == object);
  const auto values = shownValues();
  EXPECT_NE(std::find(values.begin(), values.end(), "Lobby"), values.end());
  // Painting that is suspended during a swap has to be on again when the layout returns.
  EXPECT_TRUE(holder->updatesEnabled());

  // The same object again still gets a view of its own.
  const QPointer<BaseInspectorView> second = generic();
  controller->layoutModelObject(object, false);
  EXPECT_FALSE(second);
  // The search is recursive, so a replaced view left anywhere under the inspector view would make
  // this two.
  EXPECT_EQ(controller->inspectorView()->findChildren<BaseInspectorView*>().size(), 1U);
}

TEST_F(InspectorControllerTest, laysOutInTheDocumentsUnitsAndRelaysTheUnitChoice) {
  model::OptionalModelObject object = model::Space(document->model());
  controller->layoutModelObject(object, false);
  // Made after the layout, because it listens to the gadget of this one view.
  QSignalSpy gadgetUnits(generic()->inspectorGadget(), &InspectorGadget::toggleUnitsClicked);
  emit controller->toggleUnitsClicked(false);
  ASSERT_EQ(gadgetUnits.count(), 1);
  EXPECT_FALSE(gadgetUnits.at(0).at(0).toBool());
  // The next view hears it too.
  controller->layoutModelObject(object, false);
  QSignalSpy nextUnits(generic()->inspectorGadget(), &InspectorGadget::toggleUnitsClicked);
  emit controller->toggleUnitsClicked(true);
  EXPECT_EQ(nextUnits.count(), 1);
}

TEST_F(InspectorControllerTest, relaysTheRemoveButtonAndTheRemovalOfTheObject) {
  model::Space space(document->model());
  model::OptionalModelObject object = space;
  controller->layoutModelObject(object, false);
  QSignalSpy removeClicked(controller.get(), &InspectorController::removeButtonClicked);
  QSignalSpy removed(controller.get(), &InspectorController::workspaceObjectRemoved);
  generic()->libraryTabWidget()->showRemoveButton();
  generic()->libraryTabWidget()->removeButton()->click();
  EXPECT_EQ(removeClicked.count(), 1);
  // Both space and object are handles to the same model object, so removing it through one is a
  // removal of what the inspector shows.
  space.remove();
  EXPECT_EQ(removed.count(), 1);
}

TEST_F(InspectorControllerTest, aRemovalHeardWhileItIsRelayedLeavesTheOldViewUntilItIsOver) {
  model::Space space(document->model());
  model::OptionalModelObject object = space;
  controller->layoutModelObject(object, false);
  const QPointer<BaseInspectorView> shown = generic();
  // The listener empties the inspector at once, as the right column does.
  QObject::connect(controller.get(), &InspectorController::workspaceObjectRemoved, controller.get(), [this] {
    model::OptionalModelObject none;
    controller->layoutModelObject(none, false);
  });
  space.remove();
  // The old view is still on the call stack while its signal is relayed, so deleting it at once
  // would return into a destroyed object. It is hidden and replaced now, and goes when the queued
  // calls run.
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->isVisible());
  EXPECT_NE(generic(), shown.data());
  runQueuedCalls();
  EXPECT_FALSE(shown);
}

TEST_F(InspectorControllerTest, theViewIsDeletedOnceWhoeverGoesFirst) {
  const QPointer<InspectorView> view = controller->inspectorView();
  // Deleting the parent deletes the view. The controller must notice, answer null, and not delete
  // the view again in its own destructor.
  holder.reset();
  EXPECT_FALSE(view);
  EXPECT_EQ(controller->inspectorView(), nullptr);
  controller.reset();

  // This view never gets a parent, so the controller is the one that has to delete it.
  auto lone = std::make_unique<InspectorController>();
  const QPointer<InspectorView> loneView = lone->inspectorView();
  lone.reset();
  EXPECT_FALSE(loneView);
}
