// The Schedule Sets sub-tab: the inspector's ten role zones (drops from the
// model and the library, refusals, resets, refreshes of exactly the zone
// whose field changed), its selection, and what Add, Copy, Remove, Purge and
// library drops of the sub-tab do to the model.

#include "src/shared_gui_components/DropEvents.hpp"
#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/schedules/ScheduleSetsController.hpp>
#include <vantora_lib/schedules/ScheduleSetsRoleControllers.hpp>
#include <vantora_lib/schedules/ScheduleSetsView.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <shared_gui_components/lists/ModelObjectListView.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>

#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vantora;

namespace {

using Names = std::vector<std::string>;

// Common base of the zone tests and the sub-tab tests. Its helpers take the model as an argument,
// so the same schedule can be made in the document's model or in the library, which is the
// difference most drop tests turn on.
class ScheduleSetsFixture : public test::LibraryDocumentFixture
{
 protected:
  ScheduleSetsFixture() : test::LibraryDocumentFixture("schedule_sets.vtm") {}

  // The names a zone shows once its reports arrived.
  static Names shown(const VTDropZone& zone) {
    // Zones learn of their items through queued reports, so the queue has to run before the items
    // are read. Tests that use zone items directly rely on an earlier call of this helper.
    test::runQueuedCalls();
    return test::shownItems(zone);
  }

  // Sets no type limits itself, which lets the same helper supply a schedule that any of the ten
  // roles accepts.
  static model::ScheduleConstant constant(const model::Model& model, const std::string& name) {
    model::ScheduleConstant schedule(model);
    schedule.setName(name);
    return schedule;
  }

  // A ruleset whose temperature limits fit none of a set's roles.
  static model::ScheduleRuleset temperatures(const model::Model& model, const std::string& name) {
    // The limits must live in the same model as the ruleset that refers to them; for a library
    // schedule both are therefore made in the library.
    model::ScheduleTypeLimits limits(model);
    limits.setUnitType("Temperature");
    model::ScheduleRuleset ruleset(model, 20.0);
    ruleset.setName(name);
    EXPECT_TRUE(ruleset.setScheduleTypeLimits(limits));
    return ruleset;
  }
};

// Tests the inspector by itself, without list or buttons. Zones, controllers and
// scheduleSetRoles() run in parallel, so one index from 0 to 9 names the same role in all three.
class ScheduleSetZones : public ScheduleSetsFixture
{
 protected:
  VTDropZone& zone(std::size_t i) { return *inspector.dropZones().at(i); }
  ScheduleSetRoleController& controller(std::size_t i) { return *inspector.vectorControllers().at(i); }

  // What each of the ten roles of the set holds, by name; "" for none.
  static Names roles(const model::DefaultScheduleSet& set) {
    Names names;
    for (const ScheduleSetRole& role : scheduleSetRoles()) {
      // Read from the model, not from the widgets, so a test can tell a field that was written
      // wrongly from a zone that merely shows the wrong thing.
      const auto schedule = role.get(set);
      names.push_back(schedule ? schedule->nameString() : "");
    }
    return names;
  }

  // Gives the full list expected when one role is filled: onlyAt(3, "X") has "X" in fourth place
  // and nine empty strings. Comparing whole lists also catches a drop that wrote to a neighbouring
  // field.
  static Names onlyAt(std::size_t i, const std::string& name) {
    Names names(ScheduleSetRoleCount);
    names[i] = name;
    return names;
  }

  // Initialised while the fixture is being constructed, so m_model has to be usable as soon as the
  // base constructor is done, before SetUp.
  ScheduleSetInspectorView inspector{m_model};
};

// Row and column are the grid cell of the role's label; its zone sits one row below. The field
// index is the role's position in the set's data object.
struct RoleRow
{
  const char* controllerClass;
  const char* label;
  int row;
  int column;
  int fieldIndex;
};

}  // namespace

// The table is written out independently of scheduleSetRoles(), so a role moved or bound to
// another field shows up here. Grid order and field order differ at the end: Steam Equipment is
// field 10, Other Equipment 11 and Infiltration, last in the grid, 9.
TEST_F(ScheduleSetZones, theTenZonesFollowTheRoleTable) {
  const std::vector<RoleRow> table = {
    {"HoursOfOperationVC", "Hours of Operation", 4, 0, 2},
    {"NumberOfPeopleVC", "Number of People", 4, 1, 3},
    {"PeopleActivityScheduleVC", "People Activity", 6, 0, 4},
    {"LightingScheduleVC", "Lighting", 6, 1, 5},
    {"ElectricEquipmentScheduleVC", "Electric Equipment", 8, 0, 6},
    {"GasEquipmentScheduleVC", "Gas Equipment", 8, 1, 7},
    {"HotWaterEquipmentScheduleVC", "Hot Water Equipment", 10, 0, 8},
    {"SteamEquipmentScheduleVC", "Steam Equipment", 10, 1, 10},
    {"OtherEquipmentScheduleVC", "Other Equipment", 12, 0, 11},
    {"InfiltrationScheduleVC", "Infiltration", 12, 1, 9},
  };
  // The sizes are asserted first because the loop uses the table's indices on both lists.
  ASSERT_EQ(inspector.vectorControllers().size(), table.size());
  ASSERT_EQ(inspector.dropZones().size(), table.size());
  const auto* grid = qobject_cast<QGridLayout*>(zone(0).parentWidget()->layout());
  ASSERT_NE(grid, nullptr);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const RoleRow& r = table[i];
    SCOPED_TRACE(r.label);
    // metaObject() gives the most derived class that has its own Q_OBJECT, so a controller class
    // lacking the macro would report its base class and fail here.
    EXPECT_EQ(std::string(controller(i).metaObject()->className()), std::string("vantora::") + r.controllerClass);
    EXPECT_EQ(controller(i).role().fieldIndex, r.fieldIndex);
    // The zone is the controller's parent and so deletes it; nothing else has to free it.
    EXPECT_EQ(controller(i).parent(), &zone(i));
    // A role may be left empty and holds at most one schedule.
    EXPECT_EQ(zone(i).minItems(), 0);
    EXPECT_EQ(zone(i).maxItems(), 1);
    const auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(r.row, r.column)->widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), r.label);
    EXPECT_EQ(label->objectName(), QStringLiteral("H2"));
    // Lighting, for example, has its label in row 6, column 1 and its zone in row 7, column 1.
    EXPECT_EQ(grid->itemAtPosition(r.row + 1, r.column)->widget(), &zone(i));
  }
  EXPECT_EQ(inspector.stackedWidget()->currentIndex(), 0);
}

// The same steps on every role: each acts on its own field only.
TEST_F(ScheduleSetZones, eachZoneSetsItsOwnFieldFromADropAndResetsItFromItsItem) {
  model::DefaultScheduleSet set(m_model);
  inspector.selectModelObject(set);
  ASSERT_EQ(inspector.stackedWidget()->currentIndex(), 1);
  // These sources are made once, before the loop, so that the object counts inside a round change
  // only through the drops being tested.
  const auto libraryConstant = constant(m_library, "Library Constant");
  const auto libraryTemperatures = temperatures(m_library, "Library Temperatures");
  const auto modelTemperatures = temperatures(m_model, "Model Temperatures");
  const model::Construction construction(m_model);
  const model::ScheduleDay day(m_model);
  const model::DefaultScheduleSet otherSet(m_model);

  for (std::size_t i = 0; i < ScheduleSetRoleCount; ++i) {
    const ScheduleSetRole& role = scheduleSetRoles()[i];
    SCOPED_TRACE(role.label);
    // A name of its own for each role tells which schedule ended up in which field.
    const std::string own = std::string(role.label) + " Schedule";
    const auto schedule = constant(m_model, own);

    // A schedule of the model is set as it is (the SDK may give it the
    // role's type limits).
    const auto constants = m_model.getModelObjects<model::ScheduleConstant>().size();
    controller(i).onDrop(idOf(schedule));
    EXPECT_EQ(roles(set), onlyAt(i, own));
    EXPECT_EQ(role.get(set), schedule);
    EXPECT_EQ(m_model.getModelObjects<model::ScheduleConstant>().size(), constants);
    // The baseline is taken after the accepted drop, since giving the schedule its type limits may
    // itself have added an object to the model.
    const auto objects = m_model.numObjects();
    // All ten zones are checked, not just the target. The calls also run the queue, which puts the
    // new item into zone i for the replacement further down.
    for (std::size_t j = 0; j < ScheduleSetRoleCount; ++j) {
      EXPECT_EQ(shown(zone(j)), j == i ? Names{own} : Names{}) << j;
    }

    // Refused: a model schedule stays where it is, a library copy goes again.
    controller(i).onDrop(idOf(modelTemperatures));
    // The library schedule has to be copied in before the set can refuse it, so an unchanged
    // object count proves that the copy was taken out again.
    controller(i).onDrop(idOf(libraryTemperatures));
    EXPECT_EQ(roles(set), onlyAt(i, own));
    EXPECT_EQ(m_model.numObjects(), objects);
    // A removed object has a null handle, so this shows that the refused schedule is still in the
    // model.
    EXPECT_FALSE(modelTemperatures.handle().isNull());

    // Not a schedule, or nothing at all: ignored.
    for (const VTItemId& id : {idOf(construction), idOf(day), idOf(otherSet),
                               VTItemId(QStringLiteral("x"), QStringLiteral("y"), false, QString())}) {
      controller(i).onDrop(id);
    }
    EXPECT_EQ(roles(set), onlyAt(i, own));
    EXPECT_EQ(m_model.numObjects(), objects);

    // A library schedule dropped onto the item is copied in and takes its place.
    ASSERT_EQ(zone(i).items().size(), 1u);
    // A drop on an item takes another path than a drop on the zone: the item being replaced is
    // passed along with the new id.
    controller(i).onReplaceItem(zone(i).items().front(), idOf(libraryConstant));
    const auto copy = role.get(set);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->handle(), libraryConstant.handle());
    EXPECT_EQ(copy->model(), m_model);
    EXPECT_EQ(m_model.numObjects(), objects + 1);
    // The name is read from the copy instead of being spelled out, because the same library
    // schedule comes in again in later rounds and its name may be altered to stay unique.
    EXPECT_EQ(shown(zone(i)), Names{copy->nameString()});

    // The item's remove button resets the field; the zone empties.
    controller(i).onRemoveItem(zone(i).items().front());
    EXPECT_EQ(roles(set), Names(ScheduleSetRoleCount));
    EXPECT_TRUE(shown(zone(i)).empty());
  }
}

// A schedule refused for its type limits says so in the window's status
// bar, whether it came from the model or the library; a taken one says nothing.
TEST_F(ScheduleSetZones, aRefusedScheduleSaysWhyInTheStatusBar) {
  model::DefaultScheduleSet set(m_model);
  inspector.selectModelObject(set);
  QStatusBar* statusBar = m_document->mainWindow()->statusBar();
  const auto& registry = model::ScheduleTypeRegistrySingleton::instance();
  // Three roles stand for the ten: Hours of Operation, Lighting and Infiltration, with the fields
  // 2, 5 and 9.
  for (std::size_t i : {std::size_t(0), std::size_t(3), std::size_t(9)}) {
    const ScheduleSetRole& role = scheduleSetRoles()[i];
    SCOPED_TRACE(role.label);
    // The registry is asked by the set's object type and the role's field, so the expected
    // "needed" text follows the registry and is not fixed here.
    const auto use = registry.findScheduleType(set.iddObjectType(), static_cast<unsigned>(role.fieldIndex));
    ASSERT_TRUE(use);
    const QString needed = QString::fromStdString(registry.getDefaultName(*use));
    const QString name = QString::fromUtf8(role.label) + " Temperatures";
    const auto inModel = temperatures(m_model, name.toStdString());
    // Cleared before each drop, so that a message left from the step before cannot satisfy the
    // check.
    statusBar->clearMessage();
    controller(i).onDrop(idOf(inModel));
    EXPECT_FALSE(role.get(set));
    EXPECT_EQ(statusBar->currentMessage(),
              QStringLiteral("\"%1\" cannot be used here: its schedule type limits \"%2\" do not fit (needed: %3).")
                .arg(name, QString::fromStdString(inModel.scheduleTypeLimits()->nameString()), needed));

    // The library's copy, limits and all, is what was refused.
    statusBar->clearMessage();
    controller(i).onDrop(idOf(temperatures(m_library, name.toStdString())));
    EXPECT_FALSE(role.get(set));
    const QString message = statusBar->currentMessage();
    // The start and the end are compared separately because the name of the copied limits in
    // between is left open.
    EXPECT_TRUE(message.startsWith("\"" + name + "\" cannot be used here: its schedule type limits \""))
      << message.toStdString();
    EXPECT_TRUE(message.endsWith("\" do not fit (needed: " + needed + ").")) << message.toStdString();
    statusBar->clearMessage();
    // The accepted drop comes last in the round: the role must still be empty for the two refusals
    // before it to be visible.
    controller(i).onDrop(idOf(constant(m_model, std::string(role.label) + " Constant")));
    EXPECT_TRUE(role.get(set));
    EXPECT_TRUE(statusBar->currentMessage().isEmpty()) << statusBar->currentMessage().toStdString();
  }
}

// A library schedule a zone refuses takes all it brought (its type limits
// too) back out, and leaves the document as unmodified as it was.
TEST_F(ScheduleSetZones, aRefusedLibraryScheduleLeavesTheDocumentUnmodified) {
  model::DefaultScheduleSet set(m_model);
  inspector.selectModelObject(set);
  const auto refused = temperatures(m_library, "Library Temperatures");
  // Calls still waiting from the setup could modify the document later, so they run before it is
  // marked as unmodified.
  test::runQueuedCalls();
  m_document->markAsUnmodified();
  const auto objects = m_model.numObjects();

  // Sends the drag text to the inner drop widget instead of calling onDrop, which takes the whole
  // path from the drop event to the controller.
  test::dragAndDrop(zone(0).findChild<VTItemDropZone*>(), idOf(refused).toDragText());
  test::runQueuedCalls();
  EXPECT_FALSE(scheduleSetRoles()[0].get(set));
  EXPECT_EQ(m_model.numObjects(), objects);
  EXPECT_FALSE(m_document->modified());
}

TEST_F(ScheduleSetZones, aChangeMadeElsewhereRefreshesOnlyTheZoneOfItsField) {
  model::DefaultScheduleSet set(m_model);
  inspector.selectModelObject(set);
  test::runQueuedCalls();
  std::vector<std::unique_ptr<QSignalSpy>> reports;
  for (std::size_t i = 0; i < ScheduleSetRoleCount; ++i) {
    // QSignalSpy is a QObject and cannot be copied or moved, hence the pointers. The spies are
    // attached after the queue has run, so reports caused by the selection are not counted.
    reports.push_back(std::make_unique<QSignalSpy>(&controller(i), &VTVectorController::itemIds));
  }
  // Infiltration sits last in the grid but is field 9.
  ASSERT_TRUE(set.setInfiltrationSchedule(constant(m_model, "Drafts")));
  // The counts are read without running the queue first: the controller reports its ids as soon as
  // the field changes, and once per change.
  for (std::size_t i = 0; i < ScheduleSetRoleCount; ++i) {
    EXPECT_EQ(reports[i]->count(), i == ScheduleSetRoleCount - 1 ? 1 : 0) << i;
  }
  EXPECT_EQ(shown(zone(ScheduleSetRoleCount - 1)), Names{"Drafts"});
  set.setName("Renamed");
  // The name is a field of the set too, but belongs to no zone, so the count stays at 1.
  EXPECT_EQ(reports.back()->count(), 1);
}

TEST_F(ScheduleSetZones, aRemovedScheduleEmptiesTheZonesThatShowedIt) {
  model::DefaultScheduleSet set(m_model);
  auto shared = constant(m_model, "Shared");
  const auto kept = constant(m_model, "Kept");
  // One schedule fills two roles, so a single removal has to empty two zones. Gas Equipment holds
  // another one to show that its zone is left alone.
  ASSERT_TRUE(set.setLightingSchedule(shared));
  ASSERT_TRUE(set.setElectricEquipmentSchedule(shared));
  ASSERT_TRUE(set.setGasEquipmentSchedule(kept));
  inspector.selectModelObject(set);
  EXPECT_EQ(shown(zone(3)), Names{"Shared"});
  EXPECT_EQ(shown(zone(4)), Names{"Shared"});

  shared.remove();
  // Removing the schedule clears the fields that pointed to it, so the set is checked first and
  // the zones after it.
  EXPECT_FALSE(set.lightingSchedule());
  EXPECT_FALSE(set.electricEquipmentSchedule());
  EXPECT_TRUE(shown(zone(3)).empty());
  EXPECT_TRUE(shown(zone(4)).empty());
  EXPECT_EQ(shown(zone(5)), Names{"Kept"});
}

TEST_F(ScheduleSetZones, selectionShowsTheSetOrTheEmptyPageAndNeverThrows) {
  model::DefaultScheduleSet set(m_model);
  set.setName("Office Schedules");
  ASSERT_TRUE(set.setHoursofOperationSchedule(constant(m_model, "Open")));

  inspector.selectModelObject(set);
  EXPECT_EQ(inspector.stackedWidget()->currentIndex(), 1);
  EXPECT_EQ(inspector.nameEdit()->text(), QStringLiteral("Office Schedules"));
  EXPECT_EQ(shown(zone(0)), Names{"Open"});
  inspector.nameEdit()->setText(QStringLiteral("Renamed"));
  // The edit is committed by editingFinished, which setText alone does not emit.
  emit inspector.nameEdit()->editingFinished();
  EXPECT_EQ(set.nameString(), "Renamed");

  // Another class is logged and leaves the page empty, the zones detached.
  StringStreamLogSink log;
  // Limits the sink to the inspector's own channel at error level, so that exactly one message can
  // be expected.
  log.setChannelRegex("ScheduleSetInspectorView");
  log.setLogLevel(Error);
  const model::Construction construction(m_model);
  EXPECT_NO_THROW(inspector.selectModelObject(construction));
  EXPECT_EQ(log.logMessages().size(), 1u);
  EXPECT_EQ(inspector.stackedWidget()->currentIndex(), 0);
  EXPECT_FALSE(inspector.scheduleSet());
  EXPECT_TRUE(shown(zone(0)).empty());
  // The controller must have let go of the old set along with the page; otherwise this drop would
  // replace "Open" in a set that is no longer shown.
  controller(0).onDrop(idOf(constant(m_model, "Late")));
  EXPECT_EQ(set.hoursofOperationSchedule()->nameString(), "Open");

  // A set without schedules: ten empty zones.
  const model::DefaultScheduleSet empty(m_model);
  inspector.selectModelObject(empty);
  EXPECT_EQ(inspector.stackedWidget()->currentIndex(), 1);
  for (std::size_t i = 0; i < ScheduleSetRoleCount; ++i) {
    EXPECT_TRUE(shown(zone(i)).empty()) << i;
  }
  inspector.clearSelection();
  EXPECT_EQ(inspector.stackedWidget()->currentIndex(), 0);

  // A removed set leaves the page blank.
  inspector.selectModelObject(set);
  // The set is removed while it is selected, so the inspector has to notice by itself; no call
  // tells it to clear.
  set.remove();
  test::runQueuedCalls();
  EXPECT_EQ(inspector.stackedWidget()->currentIndex(), 0);
  EXPECT_FALSE(inspector.scheduleSet());
}

namespace {

// The using declarations make onAddObject and onDrop callable from the tests, which can then pass
// types and ids that the list itself would not produce.
class OpenScheduleSetsController : public ScheduleSetsController
{
 public:
  using ScheduleSetsController::ScheduleSetsController;
  using ScheduleSetsController::onAddObject;
  using ScheduleSetsController::onDrop;
};

// Tests the sub-tab as a whole: actions go through the list and its buttons, and results are read
// from the model and the inspector.
class ScheduleSetsSubTab : public ScheduleSetsFixture
{
 protected:
  // The controller needs the model from the base SetUp. The view is sized and shown so that its
  // layout is real, and the queue runs so that the list is filled before a test selects from it.
  void SetUp() override {
    ScheduleSetsFixture::SetUp();
    controller = std::make_unique<OpenScheduleSetsController>(m_model);
    view().resize(900, 640);
    view().show();
    test::runQueuedCalls();
  }

  void TearDown() override {
    // Deleting the controller deletes the page too, so the widgets are gone before the fixture
    // takes down the document.
    controller.reset();
    ScheduleSetsFixture::TearDown();
  }

  // The casts here and in the next two accessors are unchecked. The first test below compares the
  // class names of the view and the inspector, so a changed type shows up there.
  ScheduleSetsView& view() const { return *static_cast<ScheduleSetsView*>(controller->subTabView()); }
  ScheduleSetInspectorView& inspector() const {
    return *static_cast<ScheduleSetInspectorView*>(view().modelObjectInspectorView());
  }
  ModelObjectListView& list() const { return *static_cast<ModelObjectListView*>(view().itemSelector()); }
  VTItemSelectorButtons& buttons() const { return *view().itemSelectorButtons(); }

  // The selection reaches the inspector through queued calls, so it can be read as soon as this
  // returns.
  void select(const model::ModelObject& object) {
    list().selectItemId(idOf(object));
    test::runQueuedCalls();
  }

  static void click(QPushButton* button) {
    // click() does nothing on a disabled button, so Copy and Remove need a selection that enables
    // them.
    button->click();
    test::runQueuedCalls();
  }

  std::size_t sets() const { return m_model.getModelObjects<model::DefaultScheduleSet>().size(); }

  std::unique_ptr<OpenScheduleSetsController> controller;
};

}  // namespace

TEST_F(ScheduleSetsSubTab, isBuiltFromTheListOfSetsAndTheSetInspector) {
  EXPECT_EQ(std::string(view().metaObject()->className()), "vantora::ScheduleSetsView");
  EXPECT_EQ(std::string(inspector().metaObject()->className()), "vantora::ScheduleSetInspectorView");
  EXPECT_EQ(list().iddObjectType(), model::DefaultScheduleSet::iddObjectType());
  EXPECT_FALSE(inspector().supportsMultipleObjectSelection());

  // The Schedules tab relays the two library signals and drops the whole
  // sub-tab by deleting the controller.
  QSignalSpy library(controller.get(), &SubTabController::openLibDlgClicked);
  // Emitted on the view and counted on the controller, which proves the relay between the two.
  emit view().openLibDlgClicked();
  EXPECT_EQ(library.count(), 1);
  // A QPointer turns null when its object is deleted, which makes the page's end visible without
  // touching freed memory. TearDown resets the controller again, which is harmless on an empty
  // pointer.
  QPointer<SubTabView> page = controller->subTabView();
  controller.reset();
  EXPECT_TRUE(page.isNull());
}

TEST_F(ScheduleSetsSubTab, addCopyRemoveAndPurgeActOnTheSetsOfTheModel) {
  click(buttons().addButton());
  ASSERT_EQ(sets(), 1u);
  model::DefaultScheduleSet first = m_model.getModelObjects<model::DefaultScheduleSet>().front();
  ASSERT_TRUE(first.setLightingSchedule(constant(m_model, "Lights On")));

  // The selected set reaches the inspector; Copy clones it with its roles.
  select(first);
  ASSERT_EQ(inspector().scheduleSet(), first);
  click(buttons().copyButton());
  ASSERT_EQ(sets(), 2u);
  // Both the original and the clone are visited, so Copy must neither lose the role in the new set
  // nor take it from the old one.
  for (const auto& set : m_model.getModelObjects<model::DefaultScheduleSet>()) {
    ASSERT_TRUE(set.lightingSchedule());
    EXPECT_EQ(set.lightingSchedule()->nameString(), "Lights On");
  }

  // Purge keeps the sets in use.
  model::SpaceType office(m_model);
  // This is the sole use of any set, so it decides what Purge may keep.
  ASSERT_TRUE(office.setDefaultScheduleSet(first));
  click(buttons().addButton());
  // The three are the first set, its copy and the one just added. Purge then takes the two that no
  // space type refers to.
  EXPECT_EQ(sets(), 3u);
  click(buttons().purgeButton());
  ASSERT_EQ(sets(), 1u);
  // The count alone would not tell which set survived; a live handle shows that it is the one in
  // use.
  EXPECT_FALSE(first.handle().isNull());

  select(first);
  // Unlike Purge, Remove also takes a set that is in use, and the space type's reference is
  // cleared with it.
  click(buttons().removeButton());
  EXPECT_EQ(sets(), 0u);
  EXPECT_FALSE(office.defaultScheduleSet());
  EXPECT_EQ(inspector().stackedWidget()->currentIndex(), 0);

  // A type the list never offers is logged at fatal level, not thrown.
  StringStreamLogSink log;
  log.setChannelRegex("ScheduleSetsController");
  log.setLogLevel(Fatal);
  // Called directly because the Add button passes the list's own type. The message must name the
  // type, and no object may be created.
  EXPECT_NO_THROW(controller->onAddObject(model::ScheduleConstant::iddObjectType()));
  ASSERT_EQ(log.logMessages().size(), 1u);
  EXPECT_EQ(log.logMessages().front().logMessage(),
            "Unknown IddObjectType '" + model::ScheduleConstant::iddObjectType().valueName() + "'");
  EXPECT_EQ(sets(), 0u);
  // The one schedule is "Lights On": Copy shared it between the sets instead of cloning it, and
  // removing the sets left it in the model.
  EXPECT_EQ(m_model.getModelObjects<model::ScheduleConstant>().size(), 1u);
}

TEST_F(ScheduleSetsSubTab, onlyALibrarySetDroppedOnTheListIsCopiedIn) {
  model::DefaultScheduleSet librarySet(m_library);
  librarySet.setName("Library Set");
  const model::DefaultScheduleSet modelSet(m_model);
  const auto librarySchedule = constant(m_library, "Library Schedule");
  // Counting every object, not just the sets, also catches a refused drop that leaves a schedule
  // or other part behind.
  const auto objects = m_model.numObjects();

  // These three must be ignored for different reasons: a set that is already in the model, a
  // library object of another class, and an id that names nothing.
  controller->onDrop(idOf(modelSet));
  controller->onDrop(idOf(librarySchedule));
  controller->onDrop(VTItemId(QStringLiteral("x"), QStringLiteral("y"), false, QString()));
  EXPECT_EQ(m_model.numObjects(), objects);

  controller->onDrop(idOf(librarySet));
  // The two are modelSet and the copy of the library's set.
  EXPECT_EQ(sets(), 2u);
}

TEST_F(ScheduleSetsSubTab, aSelectedSetIsShownWithItsSchedules) {
  model::DefaultScheduleSet set(m_model);
  set.setName("Office Schedules");
  ASSERT_TRUE(set.setHoursofOperationSchedule(constant(m_model, "Office Hours")));
  ASSERT_TRUE(set.setNumberofPeopleSchedule(constant(m_model, "Office Occupancy")));
  ASSERT_TRUE(set.setLightingSchedule(constant(m_model, "Office Lighting")));
  ASSERT_TRUE(set.setInfiltrationSchedule(constant(m_model, "Always On")));
  // A second, empty set gives the list another row, so the picture shows one selected entry beside
  // an unselected one.
  model::DefaultScheduleSet retail(m_model);
  retail.setName("Retail Schedules");
  test::runQueuedCalls();
  select(set);
  EXPECT_EQ(inspector().stackedWidget()->currentIndex(), 1);
  EXPECT_EQ(shown(*inspector().dropZones()[0]), Names{"Office Hours"});
  test::saveScreenshot(view(), QStringLiteral("ScheduleSetsView"));
}
