/*
 * Decides which view an object gets. Each table row pairs a test on the object with a function
 * that makes the view and, where the view sends requests, one that connects them to the
 * InspectorView. findInspectorRow walks the rows from the top and takes the first that accepts the
 * object, so their order is part of the meaning and the catch-all stands last. For fans on an air
 * loop, withFanScheduleHidden runs a layout with the schedule field hidden through a shared
 * policy, and puts the policy back afterwards.
 */
#include "ObjectPaneRows.hpp"

#include "ObjectPaneView.hpp"

#include <model_editor/AccessPolicyStore.hpp>
#include <vantora_lib/objectpane/CoilLoopsPaneView.hpp>
#include <vantora_lib/objectpane/GenericPaneView.hpp>
#include <vantora_lib/objectpane/RefrigerationWalkinPaneView.hpp>
#include <vantora_lib/objectpane/ScheduleRulesetPaneView.hpp>
#include <vantora_lib/objectpane/SplitterMixerPaneView.hpp>
#include <vantora_lib/objectpane/ThermalZonePaneView.hpp>
#include <vantora_lib/objectpane/WaterToAirPaneView.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/ConnectorMixer.hpp>
#include <roriruveru/model/hvac/ConnectorSplitter.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include <boost/assert.hpp>

#include <QScopeGuard>

#include <array>

namespace vantora {

namespace {

  // Turns a cast into a yes-or-no test that a row can store as its `matches`, so a new type needs
  // no function of its own.
  template <class T>
  bool isA(const model::ModelObject& object) {
    return object.optionalCast<T>().has_value();
  }

  // Lets one row cover both connector types, as they are treated alike.
  bool isConnector(const model::ModelObject& object) {
    return isA<model::ConnectorSplitter>(object) || isA<model::ConnectorMixer>(object);
  }

  // Belongs in the last row alone: rows placed below it would never be reached.
  bool isAnything(const model::ModelObject& /*object*/) {
    return true;
  }

  // Each call creates a new view and returns it through the base pointer, so rows with different
  // views share one function type. The caller takes charge of the view.
  template <class View>
  BaseInspectorView* make() {
    return new View();
  }

  // The zone chooser of the splitter and mixer view.
  template <class View>
  void relayZoneChooser(BaseInspectorView& view, InspectorView& inspector) {
    // The cast is unchecked: a row's `relay` must be instantiated for the class its `makeView`
    // creates, or for a base of it. The typed reference is needed because these signals are
    // declared in View, not in BaseInspectorView.
    auto& typed = static_cast<View&>(view);
    // Signal to signal: the InspectorView emits its own signal in turn, so whoever listens there
    // need not know which view is shown.
    QObject::connect(&typed, &View::addZoneClicked, &inspector, &InspectorView::addZoneClicked);
    QObject::connect(&typed, &View::removeZoneClicked, &inspector, &InspectorView::removeZoneClicked);
  }

  // The plant-loop pages of views with water coils or tanks.
  template <class View>
  void relayLoopChoosers(BaseInspectorView& view, InspectorView& inspector) {
    // For `coilLoops`, View is the shared base CoilLoopsInspectorView, so that relay fits only
    // rows whose view derives from it. The WaterToAirComponent and WaterHeaterHeatPump rows
    // instantiate this function with their own view class instead.
    auto& typed = static_cast<View&>(view);
    QObject::connect(&typed, &View::addToLoopClicked, &inspector, &InspectorView::addToLoopClicked);
    QObject::connect(&typed, &View::removeFromLoopClicked, &inspector, &InspectorView::removeFromLoopClicked);
  }

  // The thermal zone's plenum choices.
  template <class View>
  void relayPlenums(BaseInspectorView& view, InspectorView& inspector) {
    // The same rule holds here: the row that uses this must make a View, as the cast does not
    // check it.
    auto& typed = static_cast<View&>(view);
    QObject::connect(&typed, &View::moveBranchForZoneSupplySelected, &inspector,
                     &InspectorView::moveBranchForZoneSupplySelected);
    QObject::connect(&typed, &View::moveBranchForZoneReturnSelected, &inspector,
                     &InspectorView::moveBranchForZoneReturnSelected);
  }

  // An index into the fan's IDD fields. withFanScheduleHidden compares the name found there before
  // using it, so an index that no longer fits hides nothing.
  constexpr unsigned kFanScheduleField = 2;

  const auto generic = make<GenericInspectorView>;
  // Every view with plant-loop pages for its coils declares the requests in one base.
  const auto coilLoops = relayLoopChoosers<CoilLoopsInspectorView>;
  const auto zoneChooser = relayZoneChooser<SplitterMixerInspectorView>;

  // When two rows would accept an object, the upper one wins: a FanConstantVolume also passes
  // isAnything, but its own row comes first and so `hidesFanSchedule` applies. Put a new row above
  // any broader test that would also accept its type. Fields a row does not name keep the defaults
  // of InspectorRow, and those it names must follow their declared order. The array's size is
  // deduced, so adding a row needs no count changed.
  const std::array kRows{
    InspectorRow{.matches = isA<model::AirLoopHVACZoneSplitter>,
                 .makeView = make<SplitterMixerInspectorView>,
                 .relay = zoneChooser},
    InspectorRow{.matches = isA<model::ThermalZone>,
                 .makeView = make<ThermalZoneInspectorView>,
                 .relay = relayPlenums<ThermalZoneInspectorView>,
                 .relayTime = InspectorRow::RelayTime::BeforeLayout},
    InspectorRow{.matches = isA<model::AirLoopHVACZoneMixer>,
                 .makeView = make<SplitterMixerInspectorView>,
                 .relay = zoneChooser},
    InspectorRow{.matches = isA<model::AirTerminalSingleDuctConstantVolumeFourPipeInduction>,
                 .makeView = make<AirTerminalSingleDuctConstantVolumeFourPipeInductionInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::AirTerminalSingleDuctConstantVolumeFourPipeBeam>,
                 .makeView = make<AirTerminalSingleDuctConstantVolumeFourPipeBeamInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::AirLoopHVACUnitarySystem>,
                 .makeView = make<AirLoopHVACUnitarySystemInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::WaterToAirComponent>,
                 .makeView = make<WaterToAirInspectorView>,
                 .relay = relayLoopChoosers<WaterToAirInspectorView>},
    InspectorRow{.matches = isA<model::AirTerminalSingleDuctConstantVolumeCooledBeam>,
                 .makeView = make<AirTerminalSingleDuctConstantVolumeCooledBeamInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::AirTerminalSingleDuctConstantVolumeReheat>,
                 .makeView = make<AirTerminalSingleDuctConstantVolumeReheatInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::AirTerminalSingleDuctVAVReheat>,
                 .makeView = make<AirTerminalSingleDuctVAVReheatInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::AirTerminalSingleDuctParallelPIUReheat>,
                 .makeView = make<AirTerminalSingleDuctParallelPIUReheatInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::AirTerminalSingleDuctSeriesPIUReheat>,
                 .makeView = make<AirTerminalSingleDuctSeriesPIUReheatInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::AirTerminalSingleDuctVAVHeatAndCoolReheat>,
                 .makeView = make<AirTerminalSingleDuctVAVHeatAndCoolReheatInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::ZoneHVACBaseboardConvectiveWater>,
                 .makeView = make<ZoneHVACBaseboardConvectiveWaterInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::ZoneHVACBaseboardRadiantConvectiveWater>,
                 .makeView = make<ZoneHVACBaseboardRadiantConvectiveWaterInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::ZoneHVACCoolingPanelRadiantConvectiveWater>,
                 .makeView = make<ZoneHVACCoolingPanelRadiantConvectiveWaterInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::ZoneHVACFourPipeFanCoil>,
                 .makeView = make<ZoneHVACFourPipeFanCoilInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::ZoneHVACLowTempRadiantConstFlow>,
                 .makeView = make<ZoneHVACLowTempRadiantConstFlowInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::ZoneHVACLowTempRadiantVarFlow>,
                 .makeView = make<ZoneHVACLowTempRadiantVarFlowInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::ZoneHVACWaterToAirHeatPump>,
                 .makeView = make<ZoneHVACWaterToAirHeatPumpInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::ZoneHVACPackagedTerminalAirConditioner>,
                 .makeView = make<ZoneHVACPackagedTerminalAirConditionerInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::ZoneHVACPackagedTerminalHeatPump>,
                 .makeView = make<ZoneHVACPackagedTerminalHeatPumpInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::WaterHeaterHeatPump>,
                 .makeView = make<WaterHeaterHeatPumpInspectorView>,
                 .relay = relayLoopChoosers<WaterHeaterHeatPumpInspectorView>},
    InspectorRow{.matches = isA<model::ZoneHVACUnitHeater>,
                 .makeView = make<ZoneHVACUnitHeaterInspectorView>,
                 .relay = coilLoops},
    InspectorRow{.matches = isA<model::ZoneHVACUnitVentilator>,
                 .makeView = make<ZoneHVACUnitVentilatorInspectorView>,
                 .relay = coilLoops},
    // Connectors are shown blank: their fields are the loop's business.
    InspectorRow{.matches = isConnector, .makeView = generic, .laysOut = false},
    InspectorRow{.matches = isA<model::RefrigerationWalkIn>, .makeView = make<RefrigerationWalkinInspectorView>},
    InspectorRow{.matches = isA<model::ScheduleRuleset>,
                 .makeView = make<ScheduleRulesetInspectorView>,
                 .hearsUnits = false},
    InspectorRow{.matches = isA<model::FanVariableVolume>, .makeView = generic, .hidesFanSchedule = true},
    InspectorRow{.matches = isA<model::FanConstantVolume>, .makeView = generic, .hidesFanSchedule = true},
    InspectorRow{.matches = isA<model::FanSystemModel>, .makeView = generic, .hidesFanSchedule = true},
    InspectorRow{.matches = isAnything, .makeView = generic},
  };

}  // namespace

// The span refers to the table itself, which lives until the program ends, so pointers found
// through it may be kept.
std::span<const InspectorRow> inspectorRows() {
  return kRows;
}

// Returns a pointer into `rows`, valid as long as that storage is. With the rows of
// inspectorRows() there is always a match, thanks to the catch-all; null is possible for a table
// without one, or an empty one.
const InspectorRow* findInspectorRow(const model::ModelObject& object, std::span<const InspectorRow> rows) {
  for (const InspectorRow& row : rows) {
    if (row.matches(object)) {
      return &row;
    }
  }
  return nullptr;
}

// Calls `layout` exactly once on each path; the early returns differ only in leaving the schedule
// field as it is.
void withFanScheduleHidden(const model::ModelObject& fan, const std::function<void()>& layout) {
  const auto component = fan.optionalCast<model::HVACComponent>();
  // A fan on no air loop, for example one inside a zone unit, is laid out with its schedule field
  // as the policy has it.
  if (!component || !component->airLoopHVAC()) {
    layout();
    return;
  }
  const IddObject iddObject = fan.iddObject();
  // The policy is looked up by type, so a change to it affects each fan of that type and not just
  // this one.
  model::AccessPolicy* policy = model::AccessPolicyStore::instance().getPolicy(iddObject.type());
  const auto field = iddObject.getField(kFanScheduleField);
  // Tests that the field exists before reading its name, and ignores case in the comparison.
  const bool isSchedule = field && istringEqual(field->name(), "Availability Schedule Name");
  // Debug builds stop here if the index and the name disagree; with assertions off, the next check
  // falls back to a plain layout.
  BOOST_ASSERT(isSchedule);
  if (policy == nullptr || !isSchedule) {
    layout();
    return;
  }
  // The present level is read rather than assumed, so a field that was already HIDDEN is still
  // hidden afterwards.
  const model::AccessPolicy::ACCESS_LEVEL remembered = policy->getAccess(kFanScheduleField);
  policy->setAccess(kFanScheduleField, model::AccessPolicy::HIDDEN);
  // The policy is every editor's: the field must not stay hidden for them.
  const auto restore = qScopeGuard([policy, remembered] { policy->setAccess(kFanScheduleField, remembered); });
  // The guard restores the level when this function ends, even if `layout` throws. `layout` must
  // therefore read the policy before it returns: work it puts off until later would find the old
  // level.
  layout();
}

}  // namespace vantora
