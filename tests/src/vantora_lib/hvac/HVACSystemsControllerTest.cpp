// The HVAC Systems tab driven as a modeller drives it: the system list, the
// toolbar's Add (through the scripted loop library dialog), Copy and Delete,
// the Layout, Control and Grid pages, zoom, and the deferred rebuilds.

#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "support/DamagedLoops.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/tabs/HorizontalTabWidget.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>
#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/hvac/HVACSystemKeys.hpp>
#include <vantora_lib/hvac/HVACSystemsController.hpp>
#include <vantora_lib/hvac/HVACSystemsTabController.hpp>
#include <vantora_lib/hvac/HVACSystemsView.hpp>
#include <vantora_lib/hvac/LoopLibraryDialog.hpp>
#include <vantora_lib/hvac/HVACControlsViews.hpp>
#include <vantora_lib/hvac/NoControlsView.hpp>
#include <vantora_lib/hvac/ServiceWaterScenes.hpp>
#include <vantora_lib/refrigeration/RefrigerationGridView.hpp>
#include <vantora_lib/refrigeration/RefrigerationView.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace vantora;

namespace {

// Scripted answers are registered under this title, and
// theLoopLibraryDialogOffersTwelveTemplatesAndReportsTheOneChosen compares it with the real
// dialog, so a changed window title fails there by name.
const QString kDialogTitle = QStringLiteral("Add HVAC System");

// SetUp opens a document on m_model but leaves the controller unmade, so a test can fill the model
// first and then call openTab(). The helpers act on the real widgets and then run the queued
// calls, because the controller defers its page builds; a check placed before that run sees the
// old page.
class HVACSystemsControllerTest : public test::DocumentFixture
{
 protected:
  void SetUp() override {
    test::DocumentFixture::SetUp();
    m_document = openDocument(m_model);
  }

  // The controller goes first, and the queued calls it leaves behind run while the document and
  // the model still exist. Dropping the document earlier would let those calls run after it was
  // gone.
  void TearDown() override {
    m_controller.reset();
    test::runQueuedCalls();
    m_document.reset();
    test::DocumentFixture::TearDown();
  }

  // The tab's controller with its page shown, after its first update.
  HVACSystemsController& openTab() {
    m_controller = std::make_unique<HVACSystemsController>(false, m_model);
    page().resize(800, 550);
    page().show();
    // The constructor leaves the first build queued, so without this run the tab would have no
    // page and currentPageView() would be null.
    test::runQueuedCalls();
    return *m_controller;
  }

  // These three accessors dereference m_controller, so they are valid after openTab() and not
  // before it.
  HVACSystemsView& page() const { return *m_controller->hvacSystemsView(); }
  HVACToolbarView& toolbar() const { return *page().hvacToolbarView; }
  VTComboBox2& list() const { return *toolbar().systemComboBox; }

  // Plain strings let a failed comparison print the entries in readable form.
  std::vector<std::string> listTexts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < list().count(); ++i) {
      texts.push_back(list().itemText(i).toStdString());
    }
    return texts;
  }

  // Chooses the entry as the modeller does, and lets the page rebuild.
  void choose(const QString& text) {
    const int index = list().findText(text);
    // A fatal failure in a helper returns from the helper alone: the entry stays unchosen and the
    // calling test carries on, so later failures may follow from this one.
    ASSERT_GE(index, 0) << text.toStdString();
    list().setCurrentIndex(index);
    test::runQueuedCalls();
  }

  // QPushButton::click() does nothing on a disabled button but does work on a hidden one. Requests
  // made by the click are still queued when it returns, hence the run.
  void click(QPushButton* button) {
    button->click();
    test::runQueuedCalls();
  }

  // The dialog's answer: the "Add to Model" button of entry `entry`.
  void scriptLibraryChoice(int entry) {
    // The answer has to be registered before Add is clicked, as the click is what opens the
    // dialog. The entry is a position among the LoopItemView children, counted from 0.
    dialogs().answerDialog(kDialogTitle, [entry](QDialog& dialog) {
      const auto items = dialog.findChildren<LoopItemView*>();
      // An entry past the end clicks nothing, so the dialog's result stays at its initial value,
      // which is Rejected.
      if (entry < items.size()) {
        items.at(entry)->findChild<QPushButton*>()->click();
      }
      return dialog.result();
    });
  }

  // The index is compared with the page enumerators of MainRightColumnController, such as LIBRARY
  // and MY_MODEL.
  int rightColumnPage() const {
    return m_document->mainRightColumnController()->mainRightColumnView()->currentIndex();
  }

  // Members are destroyed in reverse order, so the model declared here outlives the document and
  // the controller even without TearDown.
  model::Model m_model;
  std::shared_ptr<VTDocument> m_document;
  // Null until openTab(); tests that make their own controller or use the document's tab leave it
  // so.
  std::unique_ptr<HVACSystemsController> m_controller;
};

TEST_F(HVACSystemsControllerTest, nothingIsBuiltBeforeTheFirstUpdate) {
  // A local controller is used because openTab() runs the queued calls, and the state before them
  // is what is checked here.
  HVACSystemsController controller(false, m_model);
  EXPECT_EQ(controller.buildCount(), 0);
  EXPECT_EQ(controller.currentPageView(), nullptr);
  EXPECT_EQ(controller.hvacSystemsView()->hvacToolbarView->stackedWidget->currentIndex(), 0)
    << "the label page until the first update";
  EXPECT_TRUE(controller.hvacSystemsView()->hvacToolbarView->label->text().isEmpty());
  test::runQueuedCalls();
  EXPECT_EQ(controller.buildCount(), 1);
  EXPECT_EQ(controller.hvacSystemsView()->hvacToolbarView->stackedWidget->currentIndex(), 1);
  EXPECT_NE(qobject_cast<HVACGraphicsView*>(controller.currentPageView()), nullptr);
}

TEST_F(HVACSystemsControllerTest, listsAirLoopsThenPlantLoopsByNameThenTheFixedSystems) {
  openTab();
  // An empty model still lists the three fixed systems, and the first of them is the one shown.
  EXPECT_EQ(listTexts(), (std::vector<std::string>{"Service Hot Water", "Refrigeration", "VRF"}));
  EXPECT_EQ(list().currentText(), "Service Hot Water");

  // The loops are made with kinds mixed and names out of order, Z before C and B before A, so a
  // list in order of creation would not pass.
  model::PlantLoop plantZ(m_model);
  plantZ.setName("Z Plant");
  model::AirLoopHVAC airB(m_model);
  airB.setName("B Air");
  model::PlantLoop plantC(m_model);
  plantC.setName("C Plant");
  model::AirLoopHVAC airA(m_model);
  airA.setName("A Air");
  test::runQueuedCalls();
  EXPECT_EQ(listTexts(), (std::vector<std::string>{"A Air", "B Air", "C Plant", "Z Plant", "Service Hot Water",
                                                   "Refrigeration", "VRF"}));
  // A loop's entry carries its handle and a fixed system's entry carries its key. Two air loops
  // and two plant loops fill indexes 0 to 3, so the fixed systems start at 4.
  EXPECT_EQ(list().itemData(0).toString(), toQString(airA.handle()));
  EXPECT_EQ(list().itemData(4).toString(), SHW);
  EXPECT_EQ(list().itemData(5).toString(), REFRIGERATION);
  EXPECT_EQ(list().itemData(6).toString(), VRF);

  choose("B Air");
  EXPECT_EQ(m_controller->currentHandle(), toQString(airB.handle()));
  const int builds = m_controller->buildCount();
  // "0" sorts before "A", so the entry moves from index 1 to index 0. The next two checks come
  // before the queued calls run, so the list must change within setName() itself.
  airB.setName("0 Air");
  EXPECT_EQ(list().itemText(0), "0 Air") << "a new name re-sorts the list at once";
  EXPECT_EQ(list().currentText(), "0 Air") << "and keeps the loop chosen";
  test::runQueuedCalls();
  EXPECT_EQ(m_controller->buildCount(), builds) << "without rebuilding the page";
}

TEST_F(HVACSystemsControllerTest, anAddedLoopIsLoggedByItsBriefDescription) {
  openTab();
  StringStreamLogSink log;
  log.setLogLevel(Trace);
  // The channel filter keeps messages of other classes out; the doubled backslashes make the dots
  // literal in the expression.
  log.setChannelRegex("vantora\\.vantora_lib\\.HVACSystemsController");
  const model::PlantLoop plant(m_model);
  test::runQueuedCalls();
  std::vector<std::string> lines;
  for (const LogMessage& line : log.logMessages()) {
    // rfind with position 0 can match at the very start alone, so this is a prefix test.
    if (line.logMessage().rfind("onObjectAdded", 0) == 0) {
      lines.push_back(line.logMessage());
    }
  }
  // The whole vector is compared, so a second onObjectAdded line would fail as well as a missing
  // one.
  EXPECT_EQ(lines, std::vector<std::string>{"onObjectAdded: Attaching name change for " + plant.briefDescription()});
  // The check above would accept whatever briefDescription() returns; this one fixes its form.
  EXPECT_EQ(plant.briefDescription(), "VT:PlantLoop '" + plant.nameString() + "'");
}

TEST_F(HVACSystemsControllerTest, eachTemplateIsAddedThroughTheLoopLibraryDialog) {
  struct Case
  {
    // Position of the template in the dialog, as scriptLibraryChoice() counts it.
    int entry;
    IddObjectType type;
    bool dualDuct;
  };
  // Entries 0 to 9 give air loops, with entry 9 the dual duct one, and entries 10 and 11 give
  // plant loops.
  const std::vector<Case> cases = {
    {0, IddObjectType::VT_AirLoopHVAC, false}, {1, IddObjectType::VT_AirLoopHVAC, false},
    {2, IddObjectType::VT_AirLoopHVAC, false}, {3, IddObjectType::VT_AirLoopHVAC, false},
    {4, IddObjectType::VT_AirLoopHVAC, false}, {5, IddObjectType::VT_AirLoopHVAC, false},
    {6, IddObjectType::VT_AirLoopHVAC, false}, {7, IddObjectType::VT_AirLoopHVAC, false},
    {8, IddObjectType::VT_AirLoopHVAC, false}, {9, IddObjectType::VT_AirLoopHVAC, true},
    {10, IddObjectType::VT_PlantLoop, false},  {11, IddObjectType::VT_PlantLoop, false},
  };
  openTab();
  // The cases share one tab and one model, so the loops pile up and the last check can count them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    scriptLibraryChoice(c.entry);
    click(toolbar().addButton);
    // No answer left pending means that the dialog did open and took the scripted choice.
    EXPECT_EQ(dialogs().pending(), 0);
    const auto loop = m_controller->currentLoop();
    ASSERT_TRUE(loop.has_value()) << "the new loop is shown";
    EXPECT_EQ(loop->iddObjectType(), c.type);
    // A plant loop fails this cast, so its dualDuct value is not looked at.
    if (const auto air = loop->optionalCast<model::AirLoopHVAC>()) {
      EXPECT_EQ(air->isDualDuct(), c.dualDuct);
    }
    EXPECT_EQ(list().currentData().toString(), toQString(loop->handle()));
  }
  // Ten of the twelve cases add an air loop, and nothing else in the loop may add one.
  EXPECT_EQ(m_model.getConcreteModelObjects<model::AirLoopHVAC>().size(), 10U);
}

TEST_F(HVACSystemsControllerTest, aClosedLoopLibraryDialogAddsNothing) {
  openTab();
  dialogs().answerDialog(kDialogTitle, [](QDialog& dialog) {
    dialog.reject();
    return dialog.result();
  });
  click(toolbar().addButton);
  EXPECT_TRUE(m_model.getConcreteModelObjects<model::AirLoopHVAC>().empty());
  EXPECT_TRUE(m_model.getConcreteModelObjects<model::PlantLoop>().empty());
  EXPECT_EQ(list().currentText(), "Service Hot Water");
}

TEST_F(HVACSystemsControllerTest, theLoopLibraryDialogOffersTwelveTemplatesAndReportsTheOneChosen) {
  // The dialog is neither shown nor run: a click on an item's button is enough to accept it.
  LoopLibraryDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), kDialogTitle);
  EXPECT_EQ(dialog.size(), QSize(280, 584));
  const auto items = dialog.findChildren<LoopItemView*>();
  // Fatal, because at(9) below needs the items to be there.
  ASSERT_EQ(items.size(), 12);
  EXPECT_FALSE(dialog.addToModelEnum().has_value());

  QSignalSpy accepted(&dialog, &QDialog::accepted);
  // Index 9 is the same entry that the dual duct case of the test above chooses.
  items.at(9)->findChild<QPushButton*>()->click();
  EXPECT_EQ(accepted.count(), 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_TRUE(dialog.addToModelEnum().has_value());
  EXPECT_EQ(*dialog.addToModelEnum(), DualDuctAirLoop);

  // The second label of an item holds its picture. A resource that failed to load would leave a
  // null pixmap of size 0 by 0.
  auto* picture = items.at(0)->findChildren<QLabel*>().at(1);
  EXPECT_EQ(picture->pixmap().size(), QSize(145, 110)) << "the pictures come from the resources";
}

TEST_F(HVACSystemsControllerTest, copyShowsTheCopyAndDeleteShowsTheEntryAbove) {
  model::AirLoopHVAC first(m_model);
  first.setName("A Air");
  model::AirLoopHVAC second(m_model);
  second.setName("B Air");
  openTab();

  choose("B Air");
  click(toolbar().copyButton);
  // Kept for the rest of the test: this loop is the one expected on the page once the two others
  // are deleted.
  const auto copy = m_controller->currentLoop();
  ASSERT_TRUE(copy.has_value());
  EXPECT_NE(copy->handle(), second.handle());
  EXPECT_EQ(m_model.getConcreteModelObjects<model::AirLoopHVAC>().size(), 3U);
  EXPECT_EQ(list().currentData().toString(), toQString(copy->handle()));

  // The page moved to the copy, so B Air has to be chosen again before Delete can act on it.
  choose("B Air");
  click(toolbar().deleteButton);
  // A wrapper whose object has been removed reports a null handle, which is how the tests here
  // tell a removed loop.
  EXPECT_TRUE(second.handle().isNull()) << "the loop is gone";
  EXPECT_EQ(list().currentText(), "A Air") << "the entry above is shown";
  EXPECT_EQ(m_controller->currentHandle(), toQString(first.handle()));

  // A Air now stands at index 0 with no entry above it, so the choice must fall on the entry that
  // takes its place.
  click(toolbar().deleteButton);
  EXPECT_TRUE(first.handle().isNull());
  EXPECT_EQ(list().currentData().toString(), toQString(copy->handle()))
    << "deleting the first entry shows the one that followed it";
}

// A loop the SDK cannot copy (the load left it without an end node) is
// copied nowhere, and the modeller is told why.
TEST_F(HVACSystemsControllerTest, aLoopThatCannotBeCopiedSaysSoAndStaysShown) {
  // The damage is written into the file's text and then loaded, so the loop reaches the model with
  // its supply inlet port naming an object of another type.
  const test::DamagedLoopCase damage{test::DamagedLoopKind::Air, "Supply Inlet Port",
                                     test::LoopPortDamage::NamesAnotherType};
  std::istringstream file(test::damagedLoopFile(damage));
  vtversion::VersionTranslator translator;
  auto model = translator.loadModel(file);
  ASSERT_TRUE(model);
  // The document from SetUp was opened on the former model, so it is replaced along with it, and
  // both come before openTab(), which hands m_model to the controller.
  m_model = *model;
  m_document = openDocument(m_model);
  // The look and the button press are set up before the click, because the message box opens while
  // the click is being handled.
  dialogs().lookAtBoxes([](QMessageBox& box) { test::saveScreenshot(box, "hvac_copy_system_failed"); });
  dialogs().clickButton("Copy System", QMessageBox::Ok);

  openTab();
  choose("Damaged Loop");
  const auto loop = m_controller->currentLoop();
  ASSERT_TRUE(loop) << ::testing::PrintToString(listTexts());
  click(toolbar().copyButton);

  // Still one air loop: a copy that fails partway may not leave a second one behind.
  EXPECT_EQ(m_model.getConcreteModelObjects<model::AirLoopHVAC>().size(), 1u);
  EXPECT_EQ(m_controller->currentLoop(), loop);
  ASSERT_EQ(dialogs().shown().size(), 1u);
  EXPECT_EQ(dialogs().shown().front().text.toStdString(),
            "The system \"Damaged Loop\" could not be copied.\n\nThe loop has no " + damage.missingEnd());
}

// Gives every removal from the model an exception, as a fault deep in the SDK would.
struct ThrowingRemovalObserver : Nano::Observer
{
  // The parameters go unused, but the list has to match the removal signal this is connected to.
  void onRemoved(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> /*impl*/, IddObjectType /*type*/,
                 UUID /*uuid*/) {
    // The text turns up again at the end of the expected message, which shows that the exception's
    // own words reach the modeller.
    throw std::runtime_error("out of cheese");
  }
};

// A loop the SDK fails to remove stays, and stays shown; the modeller is told why.
TEST_F(HVACSystemsControllerTest, aLoopThatCannotBeRemovedSaysSoAndStaysShown) {
  model::PlantLoop first(m_model);
  first.setName("A Plant");
  model::PlantLoop second(m_model);
  second.setName("B Plant");
  openTab();
  choose("B Plant");
  dialogs().lookAtBoxes([](QMessageBox& box) { test::saveScreenshot(box, "hvac_remove_system_failed"); });
  dialogs().clickButton("Remove System", QMessageBox::Ok);

  ThrowingRemovalObserver thrower;
  // Connected after the loops and the page are made, so the exception falls on the deletion alone.
  m_model.getImpl()->removeWorkspaceObjectPtr.connect<&ThrowingRemovalObserver::onRemoved>(&thrower);
  click(toolbar().deleteButton);
  // Disconnected at once, so that removals during the checks or the teardown do not throw.
  m_model.getImpl()->removeWorkspaceObjectPtr.disconnect<&ThrowingRemovalObserver::onRemoved>(&thrower);

  // The handle is not null, so the loop is still in the model although its removal had begun.
  EXPECT_FALSE(second.handle().isNull());
  EXPECT_EQ(m_controller->currentHandle().toStdString(), toQString(second.handle()).toStdString());
  EXPECT_EQ(list().currentText().toStdString(), "B Plant");
  ASSERT_EQ(dialogs().shown().size(), 1u);
  EXPECT_EQ(dialogs().shown().front().text.toStdString(), "The system \"B Plant\" could not be removed.\n\nout of cheese");
}

TEST_F(HVACSystemsControllerTest, copyAndDeleteDoNothingOnTheFixedSystems) {
  // The two loops give a wrong Copy or Delete something to act on; with no loops the test could
  // pass by chance.
  model::AirLoopHVAC air(m_model);
  model::PlantLoop plant(m_model);
  openTab();
  for (const QString& text : {QStringLiteral("Service Hot Water"), QStringLiteral("Refrigeration"),
                              QStringLiteral("VRF")}) {
    SCOPED_TRACE(text.toStdString());
    choose(text);
    const QString handle = m_controller->currentHandle();
    // Counting all objects also catches a change to something that is not a loop.
    const std::size_t objects = m_model.objects().size();
    click(toolbar().copyButton);
    click(toolbar().deleteButton);
    EXPECT_EQ(m_model.objects().size(), objects);
    EXPECT_EQ(m_controller->currentHandle(), handle);
    EXPECT_EQ(list().currentText(), text);
  }
}

TEST_F(HVACSystemsControllerTest, theViewButtonsChooseThePage) {
  model::AirLoopHVAC air(m_model);
  air.setName("Air");
  model::PlantLoop plant(m_model);
  plant.setName("Plant");
  openTab();
  using Check = std::function<bool(QWidget*)>;
  // qobject_cast needs the target class to declare Q_OBJECT, while dynamic_cast does not; a check
  // for a new page has to use the one its class supports.
  const Check diagram = [](QWidget* view) { return qobject_cast<HVACGraphicsView*>(view) != nullptr; };
  const Check noControls = [](QWidget* view) { return dynamic_cast<NoControlsView*>(view) != nullptr; };
  const Check airControls = [](QWidget* view) { return qobject_cast<HVACAirLoopControlsView*>(view) != nullptr; };
  const Check plantControls = [](QWidget* view) { return qobject_cast<HVACPlantLoopControlsView*>(view) != nullptr; };
  const Check refrigerationGrids = [](QWidget* view) { return qobject_cast<RefrigerationGridView*>(view) != nullptr; };
  const Check vrfEditor = [](QWidget* view) { return qobject_cast<VRFView*>(view) != nullptr; };
  const Check refrigerationEditor = [](QWidget* view) { return qobject_cast<RefrigerationView*>(view) != nullptr; };
  const Check noRefrigeration = [](QWidget* view) { return dynamic_cast<NoRefrigerationView*>(view) != nullptr; };
  struct Case
  {
    const char* system;
    // A pointer to member lets the table name a button without a toolbar at hand; it is bound to
    // the current toolbar when the case runs.
    GrayButton* HVACToolbarView::*button;
    Check page;
    bool zoomEnabled;
    bool toolbarButtonsShown;
  };
  // The order of the rows matters, since the zoom state of one page can carry over to the next.
  const std::vector<Case> cases = {
    {"Air", &HVACToolbarView::topologyButton, diagram, true, true},
    {"Air", &HVACToolbarView::controlsButton, airControls, false, true},
    {"Air", &HVACToolbarView::gridButton, noRefrigeration, false, true},
    {"Plant", &HVACToolbarView::controlsButton, plantControls, false, true},
    {"Plant", &HVACToolbarView::topologyButton, diagram, true, true},
    // No loop: the zoom buttons keep the state the plant loop's controls left.
    {"Service Hot Water", &HVACToolbarView::controlsButton, noControls, false, true},
    {"Refrigeration", &HVACToolbarView::topologyButton, refrigerationEditor, false, true},
    {"Refrigeration", &HVACToolbarView::gridButton, refrigerationGrids, false, false},
    {"Refrigeration", &HVACToolbarView::controlsButton, noControls, false, true},
    {"VRF", &HVACToolbarView::topologyButton, vrfEditor, false, true},
    {"VRF", &HVACToolbarView::gridButton, noRefrigeration, false, true},
    {"VRF", &HVACToolbarView::controlsButton, noControls, false, true},
    {"Service Hot Water", &HVACToolbarView::topologyButton, diagram, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + (toolbar().*c.button)->text().toStdString());
    // The button comes before the system, so the former system is first rebuilt in the new view.
    // In the first Service Hot Water row this shows Plant's controls, which turn zoom off, and
    // choosing the system then leaves it off.
    click(toolbar().*c.button);
    choose(QString::fromLatin1(c.system));
    EXPECT_TRUE((toolbar().*c.button)->isChecked());
    QWidget* shown = m_controller->currentPageView();
    EXPECT_TRUE(c.page(shown));
    // The controller's record of the page and the widget really on show must be the same object.
    EXPECT_EQ(page().mainViewSwitcher->view(), shown);
    EXPECT_EQ(toolbar().zoomInButton->isEnabled(), c.zoomEnabled);
    EXPECT_EQ(toolbar().zoomOutButton->isEnabled(), c.zoomEnabled);
    // The cast gives the braced list a single element type. isVisibleTo() asks whether the button
    // would show if the page did, so the answer does not depend on the window.
    for (QPushButton* button : {toolbar().addButton, toolbar().copyButton, toolbar().deleteButton,
                                static_cast<QPushButton*>(toolbar().zoomInButton)}) {
      EXPECT_EQ(button->isVisibleTo(&page()), c.toolbarButtonsShown);
    }
  }
}

TEST_F(HVACSystemsControllerTest, theRightColumnFollowsThePage) {
  model::AirLoopHVAC air(m_model);
  air.setName("Air");
  openTab();
  choose("Air");
  EXPECT_EQ(rightColumnPage(), MainRightColumnController::LIBRARY) << "Layout offers the library";
  click(toolbar().controlsButton);
  EXPECT_EQ(rightColumnPage(), MainRightColumnController::MY_MODEL) << "Control on a loop shows My Model";
}

TEST_F(HVACSystemsControllerTest, aClickedViewButtonStaysChecked) {
  openTab();
  click(toolbar().controlsButton);
  // The second click lands on a button already checked, where an ordinary checkable button would
  // switch itself off.
  click(toolbar().controlsButton);
  EXPECT_TRUE(toolbar().controlsButton->isChecked());
  EXPECT_FALSE(toolbar().topologyButton->isChecked());
}

TEST_F(HVACSystemsControllerTest, theZoomButtonsScaleTheDiagram) {
  model::AirLoopHVAC air(m_model);
  openTab();
  // The pointer is kept across the clicks below, which holds because zooming scales this view and
  // does not replace the page.
  auto* view = qobject_cast<HVACGraphicsView*>(m_controller->currentPageView());
  ASSERT_NE(view, nullptr);
  EXPECT_DOUBLE_EQ(view->transform().m11(), 0.65);
  click(toolbar().zoomInButton);
  click(toolbar().zoomInButton);
  // 0.65 becomes 0.8125 after one step and 1.015625 after two.
  EXPECT_DOUBLE_EQ(view->transform().m11(), 0.65 * 1.25 * 1.25) << "zooming compounds";
  click(toolbar().zoomOutButton);
  // m22 is the vertical scale; together with the m11 checks it shows that both directions are
  // zoomed.
  EXPECT_DOUBLE_EQ(view->transform().m22(), 0.65 * 1.25);
  click(toolbar().zoomOutButton);
  // Scaling up and down again can leave a rounding error, hence the tolerance. The reset below is
  // held to a tighter comparison.
  EXPECT_NEAR(view->transform().m11(), 0.65, 1e-12) << "in and out again is where it started";
  view->zoomIn();
  view->zoomIn();
  view->resetZoom();
  EXPECT_DOUBLE_EQ(view->transform().m11(), 0.65);
}

TEST_F(HVACSystemsControllerTest, aBurstOfRequestsBuildsOnceAndEveryReplacedPageIsDeleted) {
  model::AirLoopHVAC air(m_model);
  openTab();
  const int builds = m_controller->buildCount();
  // A QPointer turns null when its widget is destroyed, so the check below does not touch freed
  // memory.
  QPointer<QWidget> before = m_controller->currentPageView();
  for (int i = 0; i < 10; ++i) {
    // The queued calls do not run between these requests, so all ten are waiting together and must
    // merge into one build.
    m_controller->updateLater();
  }
  test::runQueuedCalls();
  EXPECT_EQ(m_controller->buildCount(), builds + 1);
  EXPECT_TRUE(before.isNull()) << "the page it replaced is deleted";

  const QString handle = toQString(air.handle());
  m_controller->showSystem(handle);
  m_controller->showSystem(handle);
  // click() runs the queue after its own request is made, so two showSystem() calls and a view
  // change share one build, the second since the count was taken.
  click(toolbar().controlsButton);
  EXPECT_EQ(m_controller->buildCount(), builds + 2);
}

// Runs a call once, when the next page joins the page switcher: inside a build.
class DuringBuild : public QObject
{
 public:
  // Empty when there is nothing to run or once it has run; the test reads it afterwards to see
  // which.
  std::function<void()> call;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded && call) {
      // The function is emptied before it is called, so a child added during the call, or later,
      // does not run it again.
      std::exchange(call, {})();
    }
    // False passes the event on, so the stack still takes in its new page.
    return false;
  }
};

TEST_F(HVACSystemsControllerTest, aBuildNeverStartsInsideAnotherAndARequestMadeDuringItRunsAfter) {
  openTab();
  // Direct children alone are searched, so a stacked widget inside the page itself cannot be taken
  // for the switcher's own.
  auto* stack = page().mainViewSwitcher->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(stack, nullptr);
  DuringBuild duringBuild;
  stack->installEventFilter(&duringBuild);
  const int builds = m_controller->buildCount();
  // Stays at -1 if the call is not reached, which cannot equal a build count.
  int buildsSeenInside = -1;
  duringBuild.call = [&] {
    m_controller->updateLater();
    // Called by name in the object's own thread, update() runs at once, inside the build in
    // progress; updateLater() above it leaves a queued request.
    QMetaObject::invokeMethod(m_controller.get(), "update");
    buildsSeenInside = m_controller->buildCount();
  };
  m_controller->updateLater();
  test::runQueuedCalls();
  EXPECT_TRUE(!duringBuild.call) << "the call ran inside the build";
  EXPECT_EQ(buildsSeenInside, builds) << "the nested update built nothing";
  // One build for the outer request and one for what was asked inside it. The refused update()
  // must not add a third.
  EXPECT_EQ(m_controller->buildCount(), builds + 2) << "the request made during the build ran after it";
  stack->removeEventFilter(&duringBuild);
}

TEST_F(HVACSystemsControllerTest, theShownLoopRemovedElsewhereLeavesServiceHotWater) {
  model::AirLoopHVAC air(m_model);
  air.setName("Air");
  openTab();
  choose("Air");
  const int builds = m_controller->buildCount();
  // The temporary refers to the same loop, so this removes it from the model without going through
  // the toolbar.
  model::AirLoopHVAC(air).remove();
  test::runQueuedCalls();
  EXPECT_EQ(m_controller->buildCount(), builds + 1) << "one rebuild";
  EXPECT_EQ(listTexts(), (std::vector<std::string>{"Service Hot Water", "Refrigeration", "VRF"}));
  EXPECT_EQ(list().currentText(), "Service Hot Water");
  EXPECT_FALSE(m_controller->currentLoop().has_value());
}

TEST_F(HVACSystemsControllerTest, aHandleOfNoLoopShowsNoLoop) {
  model::ThermalZone zone(m_model);
  model::AirLoopHVAC gone(m_model);
  // Taken as text before the removal, since the wrapper's handle is null afterwards.
  const QString goneHandle = toQString(gone.handle());
  model::AirLoopHVAC(gone).remove();
  openTab();
  // The three strings stand for an object that is no loop, an object no longer in the model, and
  // text that is not a handle at all.
  for (const QString& handle : {toQString(zone.handle()), goneHandle, QStringLiteral("not a handle")}) {
    SCOPED_TRACE(handle.toStdString());
    m_controller->showSystem(handle);
    test::runQueuedCalls();
    EXPECT_FALSE(m_controller->currentLoop().has_value());
    EXPECT_EQ(m_controller->currentHandle(), handle) << "the handle is kept as it was";
    EXPECT_EQ(list().currentText(), "Service Hot Water");
    auto* view = qobject_cast<HVACGraphicsView*>(m_controller->currentPageView());
    ASSERT_NE(view, nullptr);
    // No object: the service water systems; an object of another kind: nothing.
    EXPECT_TRUE(view->scene() == nullptr || qobject_cast<ServiceWaterScene*>(view->scene()) != nullptr);
    const std::size_t objects = m_model.objects().size();
    // The list reads Service Hot Water while the controller holds a handle of no loop; Copy and
    // Delete must change nothing in that state either.
    click(toolbar().copyButton);
    click(toolbar().deleteButton);
    EXPECT_EQ(m_model.objects().size(), objects);
  }

  // An object that is no loop and no water use connections draws nothing.
  m_controller->showSystem(toQString(zone.handle()));
  test::runQueuedCalls();
  auto* view = qobject_cast<HVACGraphicsView*>(m_controller->currentPageView());
  ASSERT_NE(view, nullptr);
  // Stricter than the check in the loop above: a scene may exist, but it must hold no items.
  EXPECT_TRUE(view->scene() == nullptr || view->scene()->items().isEmpty());
}

TEST_F(HVACSystemsControllerTest, theTabClearsTheSelectionOfTheDiagramShown) {
  openTab();
  auto* view = qobject_cast<HVACGraphicsView*>(m_controller->currentPageView());
  ASSERT_NE(view, nullptr);
  QGraphicsScene scene;
  auto* item = scene.addRect(0, 0, 10, 10);
  item->setFlag(QGraphicsItem::ItemIsSelectable);
  item->setSelected(true);
  QGraphicsScene* drawn = view->scene();
  view->setScene(&scene);
  m_controller->clearSceneSelection();
  EXPECT_TRUE(scene.selectedItems().isEmpty());
  view->setScene(drawn);

  click(toolbar().controlsButton);
  m_controller->clearSceneSelection();  // no diagram: nothing to do
}

TEST_F(HVACSystemsControllerTest, theTabShowsThePageAndRelaysTheUnits) {
  // The fixture's reference is dropped before the document is closed. The new one opens on the
  // HVAC tab, whose own controller is tested here, so m_controller stays null.
  m_document.reset();
  closeDocument();
  m_document = openDocument(m_model, QString(), HVAC_SYSTEMS);
  auto* tab = qobject_cast<HVACSystemsTabController*>(m_document->mainTabController());
  ASSERT_NE(tab, nullptr);
  HVACSystemsController* controller = tab->hvacSystemsController();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(tab->mainTabView()->isAncestorOf(controller->hvacSystemsView()));
  EXPECT_EQ(controller->buildCount(), 1);
  const bool isIP = controller->isIP();
  // The signal carries the wanted state, not a request to flip, so the opposite of the current
  // units is sent.
  emit m_document->toggleUnitsClicked(!isIP);
  EXPECT_EQ(controller->isIP(), !isIP);
}

TEST_F(HVACSystemsControllerTest, picturesOfThePageAndTheLoopLibraryDialog) {
  model::AirLoopHVAC air(m_model);
  air.setName("Main Air Loop");
  openTab();
  choose("Main Air Loop");
  test::saveScreenshot(page(), QStringLiteral("hvac_systems_page"));

  LoopLibraryDialog dialog;
  // show() returns at once, unlike exec(), so the test can go on to measure the dialog and take
  // its picture.
  dialog.show();
  test::runQueuedCalls();
  auto* scrollArea = dialog.findChild<QScrollArea*>();
  ASSERT_NE(scrollArea, nullptr);
  // A maximum above 0 means there is something to scroll to; it is read after the queued calls
  // have run, once the dialog is on show.
  EXPECT_GT(scrollArea->verticalScrollBar()->maximum(), 0) << "the list is taller than the dialog";
  test::saveScreenshot(dialog, QStringLiteral("hvac_loop_library_dialog"));
}

}  // namespace
