// The inspector's choice of a component view by the object's type, the
// relays it makes, and the fan step that hides an air-loop fan's
// availability schedule for that one layout.

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <model_editor/AccessPolicyStore.hpp>
#include <model_editor/FieldsGadget.hpp>
#include <shared_gui_components/tabs/LibraryTabWidget.hpp>
#include <vantora_lib/objectpane/EMSPaneView.hpp>
#include <vantora_lib/objectpane/GenericPaneView.hpp>
#include <vantora_lib/objectpane/ObjectPaneRows.hpp>
#include <vantora_lib/objectpane/ObjectPaneView.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace vantora;
using T = IddObjectType;
using Level = model::AccessPolicy::ACCESS_LEVEL;

namespace {

// Checks how the inspector chooses a component view for an object, passes signals to and from it,
// and hides one field while it lays out a fan. The dispatch tests compare the row table with the
// view that lay() brings up; the fan tests compare the rows in the field editor with the levels in
// the access policy store. That store is shared by the whole process, so SetUp clears and refills
// it and TearDown clears it again, which keeps a level set by one test from reaching the next.
// Objects are added to the fixture's model, and the holder widget owns the inspector view.
model::ModelObject add(const model::Model& model, T::domain type) {
  // The parameter is const, so the object is added through a copy. The copy refers to the same
  // model, which is why a fan made here can join a loop built in the caller's model.
  model::Model target = model;
  return target.addObject(IdfObject(T(type)))->cast<model::ModelObject>();
}

class InspectorViewTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    model::AccessPolicyStore::instance().clear();
    // The policies name no fields, so field 2 of these types starts out FREE. A failure here is
    // fatal and gtest then skips the test body.
    ASSERT_TRUE(model::AccessPolicyStore::loadFile(R"(<ROOT>
        <POLICY IddObjectType="VT_Fan_VariableVolume"/>
        <POLICY IddObjectType="VT_Fan_ConstantVolume"/>
        <POLICY IddObjectType="VT_Fan_SystemModel"/>
        <POLICY IddObjectType="VT_Fan_OnOff"/>
        <POLICY IddObjectType="VT_Node"/>
      </ROOT>)"));
    holder = std::make_unique<QWidget>();
    view = new InspectorView();
    holder->setLayout(new QVBoxLayout());
    holder->layout()->addWidget(view);
  }

  void TearDown() override {
    // The widgets go before the store is emptied, so no view is left when its policies disappear.
    holder.reset();
    model::AccessPolicyStore::instance().clear();
  }

  BaseInspectorView* lay(const model::OptionalModelObject& object, bool readOnly = false) {
    // The layout call gets its own optional, leaving the caller's untouched. The returned view is
    // current only until the next lay().
    model::OptionalModelObject copy = object;
    view->layoutModelObject(copy, readOnly, false);
    return view->currentView();
  }

  GenericInspectorView* generic() const { return qobject_cast<GenericInspectorView*>(view->currentView()); }

  // A fan of the type on the supply side of a new air loop.
  model::ModelObject fanOnLoop(T::domain type) {
    // The local is only a handle: the loop stays in the model after this function returns, and the
    // fan stays on it.
    model::AirLoopHVAC loop(model);
    auto fan = add(model, type).cast<model::StraightComponent>();
    auto outlet = loop.supplyOutletNode();
    EXPECT_TRUE(fan.addToNode(outlet));
    return fan;
  }

  static Level scheduleLevel(T::domain type) {
    // The policy is dereferenced unchecked, so call this only for a type loaded in SetUp and not
    // after the store was cleared.
    return model::AccessPolicyStore::instance().getPolicy(T(type))->getAccess(2);
  }

  model::Model model;
  std::unique_ptr<QWidget> holder;
  // Owned by the holder through its layout, and dangling once the holder is reset.
  InspectorView* view = nullptr;
};

// Field 2 of the shown object has a row in the field editor.
bool showsField2(const GenericInspectorView& generic) {
  for (const QWidget* widget : generic.inspectorGadget()->findChildren<QWidget*>()) {
    // Field rows carry their field index in this dynamic property. Other widgets yield an invalid
    // variant and are passed over.
    const QVariant slot = widget->property("indexSlot");
    if (slot.isValid() && slot.toInt() == 2) {
      return true;
    }
  }
  return false;
}

struct DispatchCase
{
  T::domain type;
  // Zero-based index into inspectorRows(). Several types may share one: the three coils all expect
  // row 6, and a space falls through to row 31, the last, together with the on/off fan.
  std::size_t row;
};

// Rows by position in the table; a type under several rows takes the first.
const DispatchCase kDispatchCases[] = {
  {T::VT_AirLoopHVAC_ZoneSplitter, 0},
  {T::VT_ThermalZone, 1},
  {T::VT_AirLoopHVAC_ZoneMixer, 2},
  {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeInduction, 3},
  {T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam, 4},
  {T::VT_AirLoopHVAC_UnitarySystem, 5},
  {T::VT_Coil_Cooling_Water, 6},
  {T::VT_Coil_Heating_Water, 6},
  {T::VT_Coil_Heating_WaterToAirHeatPump_EquationFit, 6},
  {T::VT_AirTerminal_SingleDuct_ConstantVolume_CooledBeam, 7},
  {T::VT_AirTerminal_SingleDuct_ConstantVolume_Reheat, 8},
  {T::VT_AirTerminal_SingleDuct_VAV_Reheat, 9},
  {T::VT_AirTerminal_SingleDuct_ParallelPIU_Reheat, 10},
  {T::VT_AirTerminal_SingleDuct_SeriesPIU_Reheat, 11},
  {T::VT_AirTerminal_SingleDuct_VAV_HeatAndCool_Reheat, 12},
  {T::VT_ZoneHVAC_Baseboard_Convective_Water, 13},
  {T::VT_ZoneHVAC_Baseboard_RadiantConvective_Water, 14},
  {T::VT_ZoneHVAC_CoolingPanel_RadiantConvective_Water, 15},
  {T::VT_ZoneHVAC_FourPipeFanCoil, 16},
  {T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow, 17},
  {T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow, 18},
  {T::VT_ZoneHVAC_WaterToAirHeatPump, 19},
  {T::VT_ZoneHVAC_PackagedTerminalAirConditioner, 20},
  {T::VT_ZoneHVAC_PackagedTerminalHeatPump, 21},
  {T::VT_WaterHeater_HeatPump, 22},
  {T::VT_ZoneHVAC_UnitHeater, 23},
  {T::VT_ZoneHVAC_UnitVentilator, 24},
  {T::VT_Connector_Splitter, 25},
  {T::VT_Connector_Mixer, 25},
  {T::VT_Refrigeration_WalkIn, 26},
  {T::VT_Schedule_Ruleset, 27},
  {T::VT_Fan_VariableVolume, 28},
  {T::VT_Fan_ConstantVolume, 29},
  {T::VT_Fan_SystemModel, 30},
  {T::VT_Fan_OnOff, 31},
  {T::VT_Space, 31},
};

}  // namespace

TEST_F(InspectorViewTest, eachObjectGetsTheViewOfTheFirstRowThatNamesIt) {
  const auto rows = inspectorRows();
  // Fatal on purpose, because the cases index the table up to 31 and would read past the end of a
  // shorter one.
  ASSERT_EQ(rows.size(), 32U);
  for (const DispatchCase& c : kDispatchCases) {
    const std::string name = T(c.type).valueName();
    const model::ModelObject object = add(model, c.type);
    // Compares addresses, so it must be this very row and not merely one that makes the same kind
    // of view.
    ASSERT_EQ(findInspectorRow(object), &rows[c.row]) << name;

    // Made only to learn its class name. It has no parent, so the unique_ptr has to delete it.
    const std::unique_ptr<BaseInspectorView> expected(rows[c.row].makeView());
    const BaseInspectorView* shown = lay(object);
    ASSERT_NE(shown, nullptr) << name;
    EXPECT_STREQ(shown->metaObject()->className(), expected->metaObject()->className()) << name;
    EXPECT_EQ(shown->parentWidget(), view) << name;
    // isHidden() looks at the view's own flag; isVisible() would be false here anyway because the
    // holder is never shown.
    EXPECT_FALSE(shown->isHidden()) << name;
  }
}

TEST_F(InspectorViewTest, theFirstRowThatMatchesWins) {
  // The unary plus turns a lambda without captures into a plain function pointer.
  const auto isComponent =
    +[](const model::ModelObject& o) { return o.optionalCast<model::HVACComponent>().has_value(); };
  const auto isFan = +[](const model::ModelObject& o) { return o.optionalCast<model::FanOnOff>().has_value(); };
  const auto makeNone = +[]() -> BaseInspectorView* { return nullptr; };
  const InspectorRow rows[] = {{.matches = isComponent, .makeView = makeNone},
                               {.matches = isFan, .makeView = makeNone}};
  // An on/off fan satisfies both predicates and must get the first row, although the second is
  // more specific. A space satisfies neither and gives null.
  EXPECT_EQ(findInspectorRow(add(model, T::VT_Fan_OnOff), rows), &rows[0]);
  EXPECT_EQ(findInspectorRow(add(model, T::VT_Space), rows), nullptr);
}

TEST_F(InspectorViewTest, noObjectGivesABlankGenericViewThatStillRelays) {
  EXPECT_EQ(view->currentView(), nullptr);
  // Called before any layout, so update() has to cope with having no current view; it is called
  // again below on a blank one.
  view->update();
  lay(boost::none);
  ASSERT_NE(generic(), nullptr);
  EXPECT_TRUE(generic()->inspectorGadget()->findChildren<QLabel*>().isEmpty());
  EXPECT_TRUE(generic()->emsActuatorView()->findChildren<QCheckBox*>().isEmpty());
  EXPECT_TRUE(generic()->emsSensorView()->findChildren<QLabel*>(QStringLiteral("IGHeader")).isEmpty());
  view->update();

  QSignalSpy units(generic(), &BaseInspectorView::toggleUnitsClicked);
  QSignalSpy removeClicked(view, &InspectorView::removeButtonClicked);
  QSignalSpy removed(view, &InspectorView::workspaceObjectRemoved);
  // One signal travels down to the component view and two travel up. The removal is emitted by
  // hand, since a blank view has no object to remove.
  emit view->toggleUnitsClicked(true);
  generic()->libraryTabWidget()->removeButton()->click();
  emit generic()->workspaceObjectRemoved();
  EXPECT_EQ(units.count(), 1);
  EXPECT_EQ(removeClicked.count(), 1);
  EXPECT_EQ(removed.count(), 1);
}

TEST_F(InspectorViewTest, aConnectorIsShownBlank) {
  for (const T::domain type : {T::VT_Connector_Splitter, T::VT_Connector_Mixer}) {
    // The object is real and has a table row of its own, so the blank page is the connector's
    // chosen display and not the result of a missing object.
    lay(add(model, type));
    ASSERT_NE(generic(), nullptr);
    EXPECT_TRUE(generic()->inspectorGadget()->findChildren<QLabel*>().isEmpty());
    EXPECT_TRUE(generic()->emsActuatorView()->findChildren<QLabel*>(QStringLiteral("IGHeader")).isEmpty());
  }
}

TEST_F(InspectorViewTest, theGenericViewShowsTheFieldsThenTheEmsPages) {
  auto fan = add(model, T::VT_Fan_ConstantVolume);
  // Named before the layout because the titles of both EMS pages are built from the name.
  fan.setName("Supply Fan");
  lay(fan);
  ASSERT_NE(generic(), nullptr);
  const LibraryTabWidget& tabs = *generic()->libraryTabWidget();
  ASSERT_EQ(tabs.tabButtons().size(), 3U);
  EXPECT_EQ(tabs.currentIndex(), 0);
  EXPECT_FALSE(tabs.removeButton()->isVisibleTo(generic()));
  const auto actuatorTitles = generic()->emsActuatorView()->findChildren<QLabel*>(QStringLiteral("IGHeader"));
  // Fatal, since front() on an empty list is undefined.
  ASSERT_FALSE(actuatorTitles.isEmpty());
  EXPECT_EQ(actuatorTitles.front()->text(), "Supply Fan Actuators");
  const auto sensorTitles = generic()->emsSensorView()->findChildren<QLabel*>(QStringLiteral("IGHeader"));
  ASSERT_FALSE(sensorTitles.isEmpty());
  EXPECT_EQ(sensorTitles.front()->text(), "Supply Fan Sensors");

  holder->resize(360, 700);
  holder->show();
  test::saveScreenshot(*holder, QStringLiteral("inspector_generic_fan"));
  generic()->libraryTabWidget()->setCurrentIndex(1);
  test::saveScreenshot(*holder, QStringLiteral("inspector_generic_fan_actuators"));
}

TEST_F(InspectorViewTest, theOldViewFallsSilentAtOnceAndIsDeletedLater) {
  lay(add(model, T::VT_Space));
  const QPointer<BaseInspectorView> old = view->currentView();
  QSignalSpy removeClicked(view, &InspectorView::removeButtonClicked);
  // Same type as before, yet the old view is not reused.
  lay(add(model, T::VT_Space));
  ASSERT_TRUE(old);
  EXPECT_NE(view->currentView(), old.data());
  EXPECT_TRUE(old->isHidden());
  // Without a parent the retired view is out of the widget tree, so its pending deletion no longer
  // depends on the inspector view.
  EXPECT_EQ(old->parentWidget(), nullptr);
  emit old->removeButtonClicked(false);
  EXPECT_EQ(removeClicked.count(), 0);
  QSignalSpy oldUnits(old.data(), &BaseInspectorView::toggleUnitsClicked);
  emit view->toggleUnitsClicked(false);
  EXPECT_EQ(oldUnits.count(), 0);
  // No event loop is running, so the deferred deletion has to be delivered explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(old);
}

TEST_F(InspectorViewTest, aFanOnAnAirLoopHidesItsScheduleForThatLayoutOnly) {
  struct FanCase
  {
    T::domain type;
    // Being on an air loop is one of two conditions. The on/off fan is on a loop and keeps its
    // field, so the type counts as well.
    bool onLoop;
    bool hidden;
  };
  const FanCase cases[] = {
    {T::VT_Fan_VariableVolume, true, true},   {T::VT_Fan_ConstantVolume, true, true},
    {T::VT_Fan_SystemModel, true, true},      {T::VT_Fan_VariableVolume, false, false},
    {T::VT_Fan_ConstantVolume, false, false}, {T::VT_Fan_OnOff, true, false},
  };
  for (const FanCase& c : cases) {
    const std::string name = T(c.type).valueName();
    // A level other than free shows that the remembered one comes back.
    model::AccessPolicyStore::instance().getPolicy(T(c.type))->setAccess(2, model::AccessPolicy::LOCKED);
    const model::ModelObject fan = c.onLoop ? fanOnLoop(c.type) : add(model, c.type);
    lay(fan);
    ASSERT_NE(generic(), nullptr) << name;
    // The two checks belong together. For a system model fan on a loop the row is absent although
    // the level already reads LOCKED again, so the hiding lasted only while the rows were built.
    EXPECT_EQ(showsField2(*generic()), !c.hidden) << name;
    EXPECT_EQ(scheduleLevel(c.type), model::AccessPolicy::LOCKED) << name;

    // The next rebuild of the same view reads the policy as it is again.
    emit view->toggleUnitsClicked(true);
    EXPECT_TRUE(showsField2(*generic())) << name;
  }
}

TEST_F(InspectorViewTest, aFanTypeWithoutAPolicyIsLaidOutAsItIs) {
  const model::ModelObject fan = fanOnLoop(T::VT_Fan_VariableVolume);
  // Cleared only now, after the fan is on its loop. It would otherwise qualify for hiding, so its
  // visible field shows that the step was skipped for lack of a policy.
  model::AccessPolicyStore::instance().clear();
  lay(fan);
  ASSERT_NE(generic(), nullptr);
  EXPECT_TRUE(showsField2(*generic()));
}

TEST_F(InspectorViewTest, theFanStepPutsTheLevelBackWhenTheLayoutThrows) {
  const model::ModelObject fan = fanOnLoop(T::VT_Fan_ConstantVolume);
  // Starts at a value other than the expected one, so HIDDEN can only have been read inside the
  // callback.
  Level during = model::AccessPolicy::FREE;
  EXPECT_THROW(withFanScheduleHidden(fan,
                                     [&] {
                                       during = scheduleLevel(T::VT_Fan_ConstantVolume);
                                       throw std::runtime_error("layout failed");
                                     }),
               std::runtime_error);
  EXPECT_EQ(during, model::AccessPolicy::HIDDEN);
  // The level goes FREE, HIDDEN, FREE although the callback never returns normally, so putting it
  // back has to happen while the exception unwinds. It must also let the exception through to the
  // caller.
  EXPECT_EQ(scheduleLevel(T::VT_Fan_ConstantVolume), model::AccessPolicy::FREE);
}

TEST_F(InspectorViewTest, anObjectWhoseField2IsNoScheduleKeepsIt) {
  model::AirLoopHVAC loop(model);
  const model::Node node = loop.supplyOutletNode();
  // The node has to be on an air loop, or the step could pass it over before it ever looks at
  // field 2.
  ASSERT_TRUE(node.airLoopHVAC());
  test::AssertionLog assertions;
  // Starts as HIDDEN so that FREE afterwards proves two things: the callback did run, and the
  // level was left alone while it ran.
  Level during = model::AccessPolicy::HIDDEN;
  withFanScheduleHidden(node, [&] { during = scheduleLevel(T::VT_Node); });
  EXPECT_EQ(during, model::AccessPolicy::FREE);
  // The field that is not a schedule is reported exactly once, as a failed check, and the layout
  // goes ahead regardless.
  EXPECT_EQ(assertions.expressions(), std::vector<std::string>{"isSchedule"});
}
