// The VRF editor as a modeller uses it: drops of terminals and zones on the
// diagram, removals and inspection by click, the grid's thumbnails, the
// question before a system with terminals goes, and what it does when the
// model changed elsewhere.

#include "../DocumentFixture.hpp"
#include "../Screenshots.hpp"
#include "DiagramViewFixture.hpp"

#include <model_editor/DialogService.hpp>
#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <shared_gui_components/lists/GridLayoutItem.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/objectpane/ObjectPaneController.hpp>
#include <vantora_lib/refrigeration/RefrigerationView.hpp>
#include <vantora_lib/refrigeration/VRFController.hpp>
#include <vantora_lib/refrigeration/VRFSystemListController.hpp>
#include <vantora_lib/refrigeration/VRFSystemView.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QAbstractButton>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::test;

namespace {

using System = model::AirConditionerVariableRefrigerantFlow;
using Terminal = model::ZoneHVACTerminalUnitVariableRefrigerantFlow;

// Answers every box with `answer` and keeps what it was asked.
class RecordingDialogs : public DialogService
{
 public:
  // The object is the installed dialog service for exactly as long as it lives, so a test declares
  // it before the action that may ask. Two at once would not nest, because the destructor installs
  // null and not the previous one.
  RecordingDialogs() { DialogService::install(this); }
  ~RecordingDialogs() override { DialogService::install(nullptr); }

  // This path returns Ok whatever the answer is set to, and checks that Ok is the sole button
  // offered. It does not add to the recorded buttons, so that list lines up with the texts only
  // when the boxes came through exec.
  QMessageBox::StandardButton information(QWidget* parent, const QString& /*title*/, const QString& text,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton /*defaultButton*/) override {
    parents.push_back(parent);
    texts.push_back(text);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    return QMessageBox::Ok;
  }

  int exec(QMessageBox& box) override {
    parents.push_back(box.parentWidget());
    texts.push_back(box.text());
    buttons.push_back(box.standardButtons());
    // The box is never shown. Clicking the matching button records the choice in the box itself,
    // which is where the caller has to look, since the return value is 0 for either answer. A box
    // without that button gets no click.
    if (QAbstractButton* button = box.button(answer)) {
      button->click();
    }
    return 0;
  }

  QMessageBox::StandardButton answer = QMessageBox::Ok;
  std::vector<QWidget*> parents;
  std::vector<QString> texts;
  std::vector<QMessageBox::StandardButtons> buttons;
};

// The terminal is created in the system's own model. The returned object refers to the same model
// object, so a test can later see through it that the editor removed the terminal.
Terminal addTerminal(System& system, const std::string& name) {
  Terminal terminal(system.model());
  terminal.setName(name);
  EXPECT_TRUE(system.addTerminal(terminal));
  return terminal;
}

model::ThermalZone addZone(const model::Model& model, const std::string& name) {
  model::ThermalZone zone(model);
  zone.setName(name);
  return zone;
}

// Names serve as keys in these tests, so a name has to occur exactly once in the model searched.
// The name is added to the message when it does not.
model::ModelObject named(const model::Model& from, const std::string& name) {
  const auto objects = from.getObjectsByName(name);
  EXPECT_EQ(objects.size(), 1U) << name;
  return objects.front().cast<model::ModelObject>();
}

// The text is what a drag of this object would carry: its id together with the id of the model it
// comes from. That source is how the same kind of object can be accepted from the library and
// refused from elsewhere.
QString dragOf(const model::Model& from, const std::string& name) {
  return itemIdFromModelObject(named(from, name), false).toDragText();
}

// The starting model has two systems. "Current" holds "First", which serves Zone A, and "Second",
// which serves nothing; "Empty" has no terminals. Zone B and the terminal "Loose" are unattached
// and free to be dropped. The library has one system, one terminal and one zone.
class VRFEditorTest : public LibraryDocumentFixture
{
 protected:
  void SetUp() override {
    // The base class provides the document, so it has to run before the two models are taken from
    // it.
    LibraryDocumentFixture::SetUp();
    model = m_document->model();
    library = m_document->componentLibrary();

    // These locals only refer to objects stored in the library model. The objects stay there after
    // SetUp returns and are found again by name.
    System librarySystem(library);
    librarySystem.setName("Library System");
    Terminal libraryTerminal(library);
    libraryTerminal.setName("Library Terminal");
    addZone(library, "Library Zone");

    current.emplace(model);
    current->setName("Current");
    first.emplace(addTerminal(*current, "First"));
    second.emplace(addTerminal(*current, "Second"));
    empty.emplace(model);
    empty->setName("Empty");
    zoneA.emplace(addZone(model, "Zone A"));
    zoneB.emplace(addZone(model, "Zone B"));
    EXPECT_TRUE(first->addToThermalZone(*zoneA));
    looseTerminal.emplace(model);
    looseTerminal->setName("Loose");
    runQueuedCalls();

    // The controller is made after the model is filled and the queued calls have run, so its first
    // grid already has both systems.
    controller = std::make_unique<VRFController>();
    frame = controller->vrfView();
    frame->resize(1200, 900);
    frame->show();
    // Clicks and drops are aimed at viewport positions, so the window has to be shown and laid out
    // before a test computes one.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
    runQueuedCalls();
  }

  void TearDown() override {
    // The controller goes first, while the document it works on still exists, and its queued calls
    // are run before the base class tears that document down.
    controller.reset();
    runQueuedCalls();
    LibraryDocumentFixture::TearDown();
  }

  QGraphicsView* graphicsView() const { return frame->graphicsView; }
  VRFSystemView* diagram() const { return controller->detailView(); }

  QPoint at(const QGraphicsItem* item) const {
    // The item's centre is mapped to the scene and from there to the viewport, the coordinates
    // QTest expects. It has to be computed anew for each action, because a rebuild can move or
    // replace items.
    return graphicsView()->mapFromScene(item->mapToScene(item->boundingRect().center()));
  }

  void click(const QGraphicsItem* item) {
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(graphicsView()->viewport(), Qt::LeftButton, Qt::NoModifier, at(item));
    // The editor's reaction may be queued, so it is run here and the caller can check the result
    // at once. Row pointers taken before a click should be fetched again afterwards.
    runQueuedCalls();
  }

  void drop(const QGraphicsItem* target, const QString& dragText, Qt::DropAction action = Qt::CopyAction) {
    dragAndDrop(graphicsView()->viewport(), at(target), dragText, action);
    runQueuedCalls();
  }

  std::vector<VRFSystemMiniView*> thumbnails() const {
    std::vector<VRFSystemMiniView*> result;
    // Cells holding something else, such as the drop target in the first cell, fail the cast and
    // are skipped, so the result has one entry for each system shown.
    for (const auto& [cell, view] : controller->gridLayoutItem()->viewsByCell()) {
      if (auto* thumbnail = qobject_cast<VRFSystemMiniView*>(view)) {
        result.push_back(thumbnail);
      }
    }
    return result;
  }

  VRFSystemMiniView* thumbnail(const QString& name) const {
    for (VRFSystemMiniView* view : thumbnails()) {
      if (view->name() == name) {
        return view;
      }
    }
    // Null is a valid answer: tests use it to check that a removed system has left the grid.
    return nullptr;
  }

  QGraphicsObject* gridDropTarget() const { return controller->gridLayoutItem()->viewAt({0, 0}); }

  // Zooming in goes through the thumbnail's button as a user would, so the system needs a
  // thumbnail in the grid. A system added straight to the model gets one only after the grid is
  // rebuilt.
  void zoomInOn(const QString& name) {
    VRFSystemMiniView* view = thumbnail(name);
    ASSERT_NE(view, nullptr) << name.toStdString();
    click(view->zoomInButton);
    ASSERT_NE(diagram(), nullptr);
  }

  // Terminal names of a system, in the SDK's order, each with its zone.
  static std::vector<std::string> terminalsOf(const System& system) {
    // This reads the model and not the view. A terminal with a zone gives "First@Zone A"; one
    // without gives just "Second", and so does one served by an air loop.
    std::vector<std::string> result;
    for (const Terminal& terminal : system.terminals()) {
      const auto zone = terminal.thermalZone();
      result.push_back(terminal.nameString() + (zone ? "@" + zone->nameString() : ""));
    }
    return result;
  }

  // What the rows show: the zone area's caption, or "-" when empty.
  std::vector<std::string> rowCaptions() const {
    std::vector<std::string> result;
    for (const VRFTerminalView* row : diagram()->terminalViews()) {
      // The check runs for each row whenever the captions are read: the remove button has to be
      // visible exactly when the zone area is filled. An air loop counts as filled too.
      EXPECT_EQ(row->zoneDropZone->hasZone(), row->removeZoneButton->isVisible());
      result.push_back(row->zoneDropZone->hasZone() ? row->zoneDropZone->text().toStdString() : "-");
    }
    return result;
  }

  boost::optional<model::ModelObject> inspected() const {
    return m_document->mainRightColumnController()->inspectorController()->modelObject();
  }

  model::Model model;
  model::Model library;
  // The SDK objects need a model to be constructed, and that exists only once SetUp runs, hence
  // the optionals.
  std::optional<System> current;
  std::optional<System> empty;
  std::optional<Terminal> first;
  std::optional<Terminal> second;
  std::optional<Terminal> looseTerminal;
  std::optional<model::ThermalZone> zoneA;
  std::optional<model::ThermalZone> zoneB;
  std::unique_ptr<VRFController> controller;
  VRFView* frame = nullptr;
};

TEST_F(VRFEditorTest, TheGridShowsEverySystemWithItsCounts) {
  const auto views = thumbnails();
  ASSERT_EQ(views.size(), 2U);
  EXPECT_EQ(views[0]->name(), "Current");
  EXPECT_EQ(views[0]->numberOfTerminals(), 2);
  // Two terminals but one zone, because "Second" serves none.
  EXPECT_EQ(views[0]->numberOfZones(), 1);
  EXPECT_EQ(views[1]->name(), "Empty");
  EXPECT_EQ(views[1]->numberOfTerminals(), 0);
  EXPECT_TRUE(qobject_cast<VRFSystemDropZoneView*>(gridDropTarget()));
  EXPECT_TRUE(frame->header->isHidden());
  saveScreenshot(*frame, QStringLiteral("vrf_editor_grid"));

  zoomInOn("Current");
  EXPECT_FALSE(frame->header->isHidden());
  // The one graphics view switches between two scenes, so the scene it holds tells whether the
  // grid or a single system is shown.
  EXPECT_EQ(graphicsView()->scene(), controller->detailScene());
  EXPECT_EQ(rowCaptions(), (std::vector<std::string>{"Zone A", "-"}));
  EXPECT_EQ(diagram()->id(), VTItemId(toQString(current->handle()), sourceIdOfModel(model), false, QString()));
  saveScreenshot(*frame, QStringLiteral("vrf_editor_system"));

  frame->zoomOutButton->click();
  runQueuedCalls();
  EXPECT_FALSE(controller->currentSystem());
  EXPECT_EQ(graphicsView()->scene(), controller->gridScene());
}

// The table names its target by kind because the diagram's items do not exist until the test has
// zoomed in.
enum class Target
{
  Terminals,
  Zones,
  SecondRow
};

// The drag text is made by a function, since handles are known only after SetUp. The expected list
// has the form terminalsOf returns and describes the system after the drop; messages is the number
// of boxes the drop may raise.
struct DropCase
{
  const char* what;
  const char* system;
  Target target;
  std::function<QString(const model::Model& model, const model::Model& library)> drag;
  Qt::DropAction action;
  std::vector<std::string> expected;
  int messages;
};

// The source id here belongs to neither the model nor the library, so the drop is expected to
// leave the system as it was.
QString onlineDrag() {
  return VTItemId(QStringLiteral("{5b0fd7e2-1111-4f5e-9c61-0a6b8a7d2c33}"), QStringLiteral("QMX"), false, QString())
    .toDragText();
}

class VRFDropTest
  : public VRFEditorTest
  , public ::testing::WithParamInterface<DropCase>
{
};

// Where a zone lands matters: on a row it goes to that row's terminal, giving "Second@Zone B",
// while on the zones area it comes with a further terminal, "Second 1@Zone B". On a system without
// terminals it raises the message instead. A terminal may come from the library, a zone may not,
// and a move is ignored where the same copy is accepted.
const DropCase dropCases[] = {
    {"library terminal", "Current", Target::Terminals,
     []([[maybe_unused]] const model::Model& m, [[maybe_unused]] const model::Model& l) { return dragOf(l, "Library Terminal"); }, Qt::CopyAction,
     {"First@Zone A", "Second", "Library Terminal"}, 0},
    {"model terminal", "Current", Target::Terminals, []([[maybe_unused]] const model::Model& m, [[maybe_unused]] const model::Model& l) { return dragOf(m, "Loose"); },
     Qt::CopyAction, {"First@Zone A", "Second", "Loose"}, 0},
    {"online terminal", "Current", Target::Terminals, [](const model::Model&, const model::Model&) { return onlineDrag(); }, Qt::CopyAction,
     {"First@Zone A", "Second"}, 0},
    {"zone on empty system", "Empty", Target::Zones, []([[maybe_unused]] const model::Model& m, [[maybe_unused]] const model::Model& l) { return dragOf(m, "Zone B"); },
     Qt::CopyAction, {}, 1},
    {"zone on system", "Current", Target::Zones, []([[maybe_unused]] const model::Model& m, [[maybe_unused]] const model::Model& l) { return dragOf(m, "Zone B"); },
     Qt::CopyAction, {"First@Zone A", "Second", "Second 1@Zone B"}, 0},
    {"library zone", "Current", Target::Zones, []([[maybe_unused]] const model::Model& m, [[maybe_unused]] const model::Model& l) { return dragOf(l, "Library Zone"); },
     Qt::CopyAction, {"First@Zone A", "Second"}, 0},
    {"zone on a row", "Current", Target::SecondRow, []([[maybe_unused]] const model::Model& m, [[maybe_unused]] const model::Model& l) { return dragOf(m, "Zone B"); },
     Qt::CopyAction, {"First@Zone A", "Second@Zone B"}, 0},
    {"moved zone", "Current", Target::SecondRow, []([[maybe_unused]] const model::Model& m, [[maybe_unused]] const model::Model& l) { return dragOf(m, "Zone B"); },
     Qt::MoveAction, {"First@Zone A", "Second"}, 0},
    {"foreign text", "Current", Target::Terminals, [](const model::Model&, const model::Model&) { return QStringLiteral("hello"); },
     Qt::CopyAction, {"First@Zone A", "Second"}, 0},
    {"id of nothing", "Current", Target::SecondRow,
     []([[maybe_unused]] const model::Model& m, [[maybe_unused]] const model::Model& l) {
       // The source is the open model but the handle is newly made, so the id looks local and yet
       // matches no object.
       return VTItemId(toQString(createUUID()), sourceIdOfModel(m), false, QString()).toDragText();
     },
     Qt::CopyAction, {"First@Zone A", "Second"}, 0},
    {"terminal on zones", "Current", Target::Zones, []([[maybe_unused]] const model::Model& m, [[maybe_unused]] const model::Model& l) { return dragOf(m, "Loose"); },
     Qt::CopyAction, {"First@Zone A", "Second"}, 0},
    {"zone on terminals", "Current", Target::Terminals, []([[maybe_unused]] const model::Model& m, [[maybe_unused]] const model::Model& l) { return dragOf(m, "Zone B"); },
     Qt::CopyAction, {"First@Zone A", "Second"}, 0},
};

// The cases get numbers for names, so the trace in the test body is what tells which one failed.
INSTANTIATE_TEST_SUITE_P(Drops, VRFDropTest, ::testing::ValuesIn(dropCases));

TEST_P(VRFDropTest, ChangesTheModelAsItsSourceSays) {
  const DropCase& c = GetParam();
  SCOPED_TRACE(c.what);
  RecordingDialogs dialogs;
  const std::size_t libraryObjects = library.numObjects();
  zoomInOn(c.system);
  // The three targets have different types, so the first is cast to give the conditional a common
  // one. "SecondRow" needs a system with two terminals, which "Current" has.
  QGraphicsItem* target = c.target == Target::Terminals ? static_cast<QGraphicsItem*>(diagram()->terminalDropZone)
                          : c.target == Target::Zones   ? diagram()->zoneDropZone
                                                        : diagram()->terminalViews().at(1)->zoneDropZone;
  drop(target, c.drag(model, library), c.action);
  // Converting to std::string makes this compare the characters; two char pointers would compare
  // addresses.
  const System& system = std::string(c.system) == "Empty" ? *empty : *current;
  EXPECT_EQ(terminalsOf(system), c.expected);
  // The model was checked above; this confirms that the diagram was rebuilt to match it.
  EXPECT_EQ(diagram()->terminalViews().size(), c.expected.size());
  // This has to be an assertion, because the lines below index the first recorded text.
  ASSERT_EQ(dialogs.texts.size(), static_cast<std::size_t>(c.messages));
  if (c.messages > 0) {
    EXPECT_EQ(dialogs.texts[0], "You must add a VRF terminal before assigning zones.");
    EXPECT_EQ(dialogs.parents[0], frame);
  }
  // A library object may be copied into the model, but the drop must neither add to the library
  // nor take from it.
  EXPECT_EQ(library.numObjects(), libraryObjects);
}

TEST_F(VRFEditorTest, ARowShowsTheZoneOrAirLoopItServes) {
  zoomInOn("Current");
  drop(diagram()->terminalViews().at(1)->zoneDropZone, dragOf(model, "Zone B"));
  const VRFTerminalView* row = diagram()->terminalViews().at(1);
  EXPECT_EQ(row->zoneDropZone->text(), "Zone B");
  EXPECT_EQ(row->zoneDropZone->toolTip(), "Zone B");
  EXPECT_TRUE(row->removeZoneButton->isVisible());

  // The terminal is released from Zone B first, so that the row has only the air loop to show.
  // These changes bypass the editor, which is why it is told to refresh.
  second->removeFromThermalZone();
  model::AirLoopHVAC loop(model);
  loop.setName("Main Loop");
  model::Node outlet = loop.supplyOutletNode();
  ASSERT_TRUE(second->addToNode(outlet));
  controller->refresh();
  runQueuedCalls();
  // The refresh rebuilt the rows, so the earlier pointer must not be used any more.
  row = diagram()->terminalViews().at(1);
  EXPECT_EQ(row->zoneDropZone->text(), "AirLoopHVAC: Main Loop");
  EXPECT_EQ(row->zoneDropZone->toolTip(), "AirLoopHVAC named Main Loop");
  EXPECT_EQ(rowCaptions(), (std::vector<std::string>{"Zone A", "AirLoopHVAC: Main Loop"}));
}

TEST_F(VRFEditorTest, RemoveButtonsDetachTheZoneOrRemoveTheTerminal) {
  zoomInOn("Current");
  // Removing the zone only detaches it: "First" stays in the system and its row becomes empty.
  click(diagram()->terminalViews().at(0)->removeZoneButton);
  EXPECT_EQ(terminalsOf(*current), (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(rowCaptions(), (std::vector<std::string>{"-", "-"}));

  click(diagram()->terminalViews().at(0)->removeTerminalButton);
  EXPECT_EQ(terminalsOf(*current), (std::vector<std::string>{"Second"}));
  // The terminal is gone from the model itself, not merely from the system's list.
  EXPECT_FALSE(first->initialized());
  EXPECT_EQ(diagram()->terminalViews().size(), 1U);
}

TEST_F(VRFEditorTest, PicturesInspectOncePerClickAfterRebuilds) {
  zoomInOn("Current");
  // If a rebuild connected the same button again, one click would emit more than once and the
  // count below would exceed 1.
  for (int i = 0; i < 3; ++i) {
    controller->refresh();
    runQueuedCalls();
  }
  QSignalSpy inspects(diagram(), &VRFSystemView::inspectClicked);
  click(diagram()->vrfIconButton);
  EXPECT_EQ(inspects.count(), 1);
  ASSERT_TRUE(inspected());
  EXPECT_EQ(inspected()->handle(), current->handle());

  click(diagram()->terminalViews().at(1)->terminalIconButton);
  ASSERT_TRUE(inspected());
  EXPECT_EQ(inspected()->handle(), second->handle());
  // One connection to the controller however often the diagram was rebuilt.
  EXPECT_TRUE(QObject::disconnect(diagram(), &VRFSystemView::inspectClicked, controller.get(),
                                  &VRFController::inspectVTItem));
  EXPECT_FALSE(QObject::disconnect(diagram(), &VRFSystemView::inspectClicked, controller.get(),
                                   &VRFController::inspectVTItem));
}

TEST_F(VRFEditorTest, RowsOfObjectsRemovedElsewhereChangeNothing) {
  zoomInOn("Current");
  VRFTerminalView* row = diagram()->terminalViews().at(0);
  // No refresh follows the removal, so the diagram still has the row and the drop lands on a view
  // whose terminal no longer exists.
  first->remove();
  drop(row->zoneDropZone, dragOf(model, "Zone B"));
  EXPECT_EQ(terminalsOf(*current), (std::vector<std::string>{"Second"}));
  EXPECT_FALSE(model.getObjectsByName("Zone B").empty());

  zoomInOn("Current");
  // With "First" gone, "Second" is now in row 0.
  row = diagram()->terminalViews().at(0);
  second->remove();
  click(row->removeTerminalButton);
  EXPECT_TRUE(terminalsOf(*current).empty());
}

TEST_F(VRFEditorTest, ASystemRemovedElsewhereZoomsOutAtTheNextRebuild) {
  zoomInOn("Current");
  current->remove();
  controller->refresh();
  runQueuedCalls();
  EXPECT_FALSE(controller->currentSystem());
  EXPECT_EQ(graphicsView()->scene(), controller->gridScene());
  // Only "Empty" is left.
  EXPECT_EQ(thumbnails().size(), 1U);
}

TEST_F(VRFEditorTest, RemovingASystemWithTerminalsAsksFirst) {
  System three(model);
  three.setName("Three");
  addTerminal(three, "A");
  addTerminal(three, "B");
  addTerminal(three, "C");
  System one(model);
  one.setName("One");
  addTerminal(one, "D");
  // The new systems were added behind the editor's back. Returning to the grid rebuilds it and
  // gives them thumbnails to click.
  controller->zoomOutToSystemGridView();
  runQueuedCalls();

  RecordingDialogs dialogs;
  // Both systems are tried with Cancel first, which covers the plural and singular wording and
  // shows that nothing is removed.
  dialogs.answer = QMessageBox::Cancel;
  click(thumbnail("Three")->removeButton);
  click(thumbnail("One")->removeButton);
  ASSERT_EQ(dialogs.texts.size(), 2U);
  EXPECT_EQ(dialogs.texts[0], "There are 3 terminals attached to this system which will be removed if you continue.");
  EXPECT_EQ(dialogs.texts[1], "There is 1 terminal attached to this system which will be removed if you continue.");
  EXPECT_EQ(dialogs.parents[0], frame);
  EXPECT_EQ(dialogs.buttons[0], QMessageBox::Cancel | QMessageBox::Ok);
  EXPECT_TRUE(three.initialized());
  EXPECT_EQ(three.terminals().size(), 3U);
  // The four are "Current", "Empty", "Three" and "One".
  EXPECT_EQ(thumbnails().size(), 4U);

  QSignalSpy removed(controller->listController(), &VTListController::itemRemoved);
  dialogs.answer = QMessageBox::Ok;
  // The row has to be read before the click, because the system cannot be looked up once it is
  // removed.
  const int row = controller->listController()->systemIndex(three);
  click(thumbnail("Three")->removeButton);
  EXPECT_FALSE(three.initialized());
  // The attached terminals are removed together with their system.
  EXPECT_TRUE(model.getObjectsByName("A").empty());
  ASSERT_EQ(removed.count(), 1);
  EXPECT_EQ(removed[0][0].toInt(), row);
  EXPECT_FALSE(thumbnail("Three"));

  click(thumbnail("Empty")->removeButton);
  // Still three texts, two cancelled and one accepted: a system without terminals is removed
  // without a question.
  EXPECT_EQ(dialogs.texts.size(), 3U);
  EXPECT_FALSE(empty->initialized());
}

TEST_F(VRFEditorTest, ALibrarySystemDroppedOnTheGridIsClonedAndShownAtOnce) {
  QSignalSpy inserted(controller->listController(), &VTListController::itemInserted);
  const std::size_t libraryObjects = library.numObjects();
  drop(gridDropTarget(), dragOf(library, "Library System"));
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted[0][0].toInt(), 3);  // after "Current" and "Empty"
  EXPECT_TRUE(thumbnail("Library System"));
  EXPECT_EQ(library.numObjects(), libraryObjects);

  // Neither drop may insert anything: the first is not a system, and the second is a system that
  // already belongs to this model.
  drop(gridDropTarget(), dragOf(library, "Library Terminal"));
  drop(gridDropTarget(), dragOf(model, "Current"));
  EXPECT_EQ(inserted.count(), 1);
  // "Current", "Empty" and the one clone.
  EXPECT_EQ(model.getConcreteModelObjects<System>().size(), 3U);
}

}  // namespace
