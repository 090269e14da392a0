/*
 * Turns a table of rows into inspector views. A row gives the coil test and, for each loop page, a
 * role and a getter stamped out from coilOf. The view's constructor makes one LoopChooserView per
 * page and chains its signals to the view's own; layoutModelObject later runs the getters on the
 * shown object and either fills a page or hides its tab. The macro at the end writes the
 * constructors that tie each unit class to its row. Views keep only a reference to the row, which
 * holds because the rows live at namespace scope.
 */
#include "CoilLoopsPaneView.hpp"

#include "ObjectPanePages.hpp"
#include "vantora_lib/hvac/LoopChooserView.hpp"

#include <model_editor/FieldsGadget.hpp>
#include <shared_gui_components/tabs/LibraryTabWidget.hpp>

#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

#include <exception>

namespace vantora {

namespace {

  // The getter of a coil slot of `Unit`, for objects of any class. A unit
  // read from a file may lack a coil it always has, which the getter throws.
  template <typename Unit, auto getter>
  std::optional<model::HVACComponent> coilOf(const model::ModelObject& object) {
    // The class and the getter are both template arguments, so each instantiation is a plain
    // function with no state, and its address fits the CoilGetter pointer in a row. An object of
    // another class fails the cast and ends at the empty result below.
    if (const auto unit = object.optionalCast<Unit>()) {
      try {
        // The explicit conversion accepts a getter that returns a component as well as one that
        // returns a std::optional of it, so required and optional slots share this template; an
        // empty optional stays empty.
        return std::optional<model::HVACComponent>(((*unit).*getter)());
      } catch (const std::exception&) {
        // A getter that throws counts as an empty slot, so the page loses its tab and the rest of
        // the layout carries on.
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // Expects a coil that is present; the caller checks that first. AnyComponent and None share a
  // branch because the getter has already produced an HVACComponent, leaving WaterToAir as the one
  // test that can reject a coil. The final return is reached only by a value outside the
  // enumerators.
  bool passes(CoilTest test, const model::HVACComponent& coil) {
    switch (test) {
      case CoilTest::WaterToAir:
        return coil.optionalCast<model::WaterToAirComponent>().has_value();
      case CoilTest::AnyComponent:
      case CoilTest::None:
        return true;
    }
    return false;
  }

  using R = CoilPageRole;
  using T = CoilTest;
  namespace m = model;

  // One row per unit type: its coil test and its coil pages in tab order.
  const CoilViewRow constantVolumeReheat{
    T::WaterToAir,
    {{R::Only, &coilOf<m::AirTerminalSingleDuctConstantVolumeReheat,
                       &m::AirTerminalSingleDuctConstantVolumeReheat::reheatCoil>}}};
  // Rows hold vectors and are therefore built during static initialisation, so a view must not be
  // created before that has finished.
  const CoilViewRow parallelPIUReheat{
    T::WaterToAir,
    {{R::Only,
      &coilOf<m::AirTerminalSingleDuctParallelPIUReheat, &m::AirTerminalSingleDuctParallelPIUReheat::reheatCoil>}}};
  const CoilViewRow seriesPIUReheat{
    T::WaterToAir,
    {{R::Only, &coilOf<m::AirTerminalSingleDuctSeriesPIUReheat, &m::AirTerminalSingleDuctSeriesPIUReheat::reheatCoil>}}};
  const CoilViewRow vavHeatAndCoolReheat{
    T::WaterToAir,
    {{R::Only, &coilOf<m::AirTerminalSingleDuctVAVHeatAndCoolReheat,
                       &m::AirTerminalSingleDuctVAVHeatAndCoolReheat::reheatCoil>}}};
  const CoilViewRow vavReheat{
    T::WaterToAir,
    {{R::Only, &coilOf<m::AirTerminalSingleDuctVAVReheat, &m::AirTerminalSingleDuctVAVReheat::reheatCoil>}}};
  // With None, whatever coil the getter finds gets a page; the tab goes only when the slot comes
  // back empty.
  const CoilViewRow cooledBeam{
    T::None,
    {{R::Only, &coilOf<m::AirTerminalSingleDuctConstantVolumeCooledBeam,
                       &m::AirTerminalSingleDuctConstantVolumeCooledBeam::coilCoolingCooledBeam>}}};
  // Page order is tab order: fields at index 0, heating at 1, cooling at 2.
  const CoilViewRow fourPipeBeam{
    T::None,
    {{R::Heating, &coilOf<m::AirTerminalSingleDuctConstantVolumeFourPipeBeam,
                          &m::AirTerminalSingleDuctConstantVolumeFourPipeBeam::heatingCoil>},
     {R::Cooling, &coilOf<m::AirTerminalSingleDuctConstantVolumeFourPipeBeam,
                          &m::AirTerminalSingleDuctConstantVolumeFourPipeBeam::coolingCoil>}}};
  // Same two roles as the four-pipe beam, but here each coil must also be a WaterToAirComponent,
  // so one page can be filled while the other is hidden.
  const CoilViewRow fourPipeInduction{
    T::WaterToAir,
    {{R::Heating, &coilOf<m::AirTerminalSingleDuctConstantVolumeFourPipeInduction,
                          &m::AirTerminalSingleDuctConstantVolumeFourPipeInduction::heatingCoil>},
     {R::Cooling, &coilOf<m::AirTerminalSingleDuctConstantVolumeFourPipeInduction,
                          &m::AirTerminalSingleDuctConstantVolumeFourPipeInduction::coolingCoil>}}};
  const CoilViewRow baseboardConvectiveWater{
    T::None,
    {{R::Only, &coilOf<m::ZoneHVACBaseboardConvectiveWater, &m::ZoneHVACBaseboardConvectiveWater::heatingCoil>}}};
  const CoilViewRow baseboardRadiantConvectiveWater{
    T::None,
    {{R::Only, &coilOf<m::ZoneHVACBaseboardRadiantConvectiveWater,
                       &m::ZoneHVACBaseboardRadiantConvectiveWater::heatingCoil>}}};
  // Only says that the row has a single page, not what the coil does: this one is a cooling coil,
  // the baseboards' are heating coils, and all use the same member.
  const CoilViewRow coolingPanel{
    T::None,
    {{R::Only, &coilOf<m::ZoneHVACCoolingPanelRadiantConvectiveWater,
                       &m::ZoneHVACCoolingPanelRadiantConvectiveWater::coolingCoil>}}};
  const CoilViewRow fourPipeFanCoil{
    T::WaterToAir,
    {{R::Heating, &coilOf<m::ZoneHVACFourPipeFanCoil, &m::ZoneHVACFourPipeFanCoil::heatingCoil>},
     {R::Cooling, &coilOf<m::ZoneHVACFourPipeFanCoil, &m::ZoneHVACFourPipeFanCoil::coolingCoil>}}};
  const CoilViewRow lowTempRadiantConstFlow{
    T::AnyComponent,
    {{R::Heating, &coilOf<m::ZoneHVACLowTempRadiantConstFlow, &m::ZoneHVACLowTempRadiantConstFlow::heatingCoil>},
     {R::Cooling, &coilOf<m::ZoneHVACLowTempRadiantConstFlow, &m::ZoneHVACLowTempRadiantConstFlow::coolingCoil>}}};
  const CoilViewRow lowTempRadiantVarFlow{
    T::AnyComponent,
    {{R::Heating, &coilOf<m::ZoneHVACLowTempRadiantVarFlow, &m::ZoneHVACLowTempRadiantVarFlow::heatingCoil>},
     {R::Cooling, &coilOf<m::ZoneHVACLowTempRadiantVarFlow, &m::ZoneHVACLowTempRadiantVarFlow::coolingCoil>}}};
  const CoilViewRow packagedTerminalAirConditioner{
    T::WaterToAir,
    {{R::Only, &coilOf<m::ZoneHVACPackagedTerminalAirConditioner,
                       &m::ZoneHVACPackagedTerminalAirConditioner::heatingCoil>}}};
  // The page belongs to the supplemental coil but has the role Only, so it is found with
  // loopChooserView(CoilPageRole::Only); asking for SupplementalHeating gives null.
  const CoilViewRow packagedTerminalHeatPump{
    T::WaterToAir,
    {{R::Only, &coilOf<m::ZoneHVACPackagedTerminalHeatPump,
                       &m::ZoneHVACPackagedTerminalHeatPump::supplementalHeatingCoil>}}};
  const CoilViewRow unitHeater{
    T::WaterToAir, {{R::Only, &coilOf<m::ZoneHVACUnitHeater, &m::ZoneHVACUnitHeater::heatingCoil>}}};
  const CoilViewRow unitVentilator{
    T::WaterToAir,
    {{R::Heating, &coilOf<m::ZoneHVACUnitVentilator, &m::ZoneHVACUnitVentilator::heatingCoil>},
     {R::Cooling, &coilOf<m::ZoneHVACUnitVentilator, &m::ZoneHVACUnitVentilator::coolingCoil>}}};
  const CoilViewRow waterToAirHeatPump{
    T::WaterToAir,
    {{R::Heating, &coilOf<m::ZoneHVACWaterToAirHeatPump, &m::ZoneHVACWaterToAirHeatPump::heatingCoil>},
     {R::Cooling, &coilOf<m::ZoneHVACWaterToAirHeatPump, &m::ZoneHVACWaterToAirHeatPump::coolingCoil>},
     {R::SupplementalHeating,
      &coilOf<m::ZoneHVACWaterToAirHeatPump, &m::ZoneHVACWaterToAirHeatPump::supplementalHeatingCoil>}}};
  // Each page is judged by itself. If just the cooling coil is a WaterToAirComponent, the cooling
  // page is filled and the heating and supplemental tabs are hidden.
  const CoilViewRow unitarySystem{
    T::WaterToAir,
    {{R::Heating, &coilOf<m::AirLoopHVACUnitarySystem, &m::AirLoopHVACUnitarySystem::heatingCoil>},
     {R::Cooling, &coilOf<m::AirLoopHVACUnitarySystem, &m::AirLoopHVACUnitarySystem::coolingCoil>},
     {R::SupplementalHeating,
      &coilOf<m::AirLoopHVACUnitarySystem, &m::AirLoopHVACUnitarySystem::supplementalHeatingCoil>}}};

}  // namespace

// makeFieldsPage receives the view when its base and tab widget are ready but before the chooser
// pointers have been initialised. They are null by the time the body runs, and those the row
// doesn't name stay null.
CoilLoopsInspectorView::CoilLoopsInspectorView(const CoilViewRow& row, QWidget* parent)
  : BaseInspectorView(parent), m_row(row), m_inspectorGadget(makeFieldsPage(*this)) {
  for (const CoilPage& page : m_row.pages) {
    // Assigns through the reference that member() returns. Roles must be unique within a row: with
    // two Heating pages the second chooser would replace the first, which nothing could reach any
    // more, and would then be added and connected twice.
    member(page.role) = new LoopChooserView();
  }
  addPage(*this, m_inspectorGadget, tabImages::properties);
  for (const CoilPage& page : m_row.pages) {
    addPage(*this, member(page.role), tabImages::link);
  }
  // Set once all pages are in, so the view opens on the fields page whatever adding the others did
  // to the current tab.
  libraryTabWidget()->setCurrentIndex(0);
  for (const CoilPage& page : m_row.pages) {
    LoopChooserView* chooser = member(page.role);
    // Both connections chain signal to signal, so the loop and component references reach the
    // view's receivers while the chooser is still emitting.
    connect(chooser, &LoopChooserView::addToLoopClicked, this, &CoilLoopsInspectorView::addToLoopClicked);
    connect(chooser, &LoopChooserView::removeFromLoopClicked, this, &CoilLoopsInspectorView::removeFromLoopClicked);
  }
}

// Maps a role to the pointer that stores its page, by reference so that the constructor can fill
// it in. Only leaves the switch for the last return, as would a value outside the enumerators.
LoopChooserView*& CoilLoopsInspectorView::member(CoilPageRole role) {
  switch (role) {
    case CoilPageRole::Heating:
      return m_heatingLoopChooserView;
    case CoilPageRole::Cooling:
      return m_coolingLoopChooserView;
    case CoilPageRole::SupplementalHeating:
      return m_supplementalHeatingLoopChooserView;
    case CoilPageRole::Only:
      break;
  }
  return m_loopChooserView;
}

// member() is not const because it hands out a writable reference; the cast is sound here since
// the pointer is only copied out.
LoopChooserView* CoilLoopsInspectorView::loopChooserView(CoilPageRole role) const {
  return const_cast<CoilLoopsInspectorView*>(this)->member(role);
}

void CoilLoopsInspectorView::layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) {
  layoutFieldsPage(*m_inspectorGadget, modelObject, readOnly, displayIP);

  // Pages without a fitting coil are gathered first and their tabs hidden after the loop, so no
  // tab goes away until every coil has been read and the matching pages filled.
  std::vector<LoopChooserView*> unfilled;
  for (const CoilPage& page : m_row.pages) {
    LoopChooserView* chooser = member(page.role);
    // Read afresh from the object on each layout. An object of a class other than the row's gives
    // an empty result for every page, so all loop tabs are hidden.
    const auto coil = page.getter(modelObject);
    // The presence check must come first, as passes() is handed the dereferenced coil.
    if (coil && passes(m_row.test, *coil)) {
      // Rewraps the coil from the getter's std::optional as a boost::optional of the base class
      // ModelObject, the form handed to the chooser.
      boost::optional<model::ModelObject> shown(*coil);
      chooser->layoutModelObject(shown);
    } else {
      unfilled.push_back(chooser);
    }
  }
  for (LoopChooserView* chooser : unfilled) {
    libraryTabWidget()->hideTab(chooser, true);
  }
}

// Defines one constructor per use. Base has to be the direct base named in the class declaration,
// since a constructor can't initialise a more distant one; the reheat terminals therefore name
// AirTerminalInspectorView, which passes row and parent on through its inherited constructor.
#define VANTORA_COIL_VIEW(View, Base, row) \
  View::View(QWidget* parent) : Base(row, parent) {}

// A new unit type needs a row above, a class in the header and a line here. Pairing a class with
// another unit's row would still compile, but its getters would find no coil and every loop tab
// would be hidden.
VANTORA_COIL_VIEW(AirTerminalSingleDuctConstantVolumeReheatInspectorView, AirTerminalInspectorView, constantVolumeReheat)
VANTORA_COIL_VIEW(AirTerminalSingleDuctParallelPIUReheatInspectorView, AirTerminalInspectorView, parallelPIUReheat)
VANTORA_COIL_VIEW(AirTerminalSingleDuctSeriesPIUReheatInspectorView, AirTerminalInspectorView, seriesPIUReheat)
VANTORA_COIL_VIEW(AirTerminalSingleDuctVAVHeatAndCoolReheatInspectorView, AirTerminalInspectorView,
                  vavHeatAndCoolReheat)
VANTORA_COIL_VIEW(AirTerminalSingleDuctVAVReheatInspectorView, AirTerminalInspectorView, vavReheat)
VANTORA_COIL_VIEW(AirTerminalSingleDuctConstantVolumeCooledBeamInspectorView, CoilLoopsInspectorView, cooledBeam)
VANTORA_COIL_VIEW(AirTerminalSingleDuctConstantVolumeFourPipeBeamInspectorView, CoilLoopsInspectorView, fourPipeBeam)
VANTORA_COIL_VIEW(AirTerminalSingleDuctConstantVolumeFourPipeInductionInspectorView, CoilLoopsInspectorView,
                  fourPipeInduction)
VANTORA_COIL_VIEW(ZoneHVACBaseboardConvectiveWaterInspectorView, CoilLoopsInspectorView, baseboardConvectiveWater)
VANTORA_COIL_VIEW(ZoneHVACBaseboardRadiantConvectiveWaterInspectorView, CoilLoopsInspectorView,
                  baseboardRadiantConvectiveWater)
VANTORA_COIL_VIEW(ZoneHVACCoolingPanelRadiantConvectiveWaterInspectorView, CoilLoopsInspectorView, coolingPanel)
VANTORA_COIL_VIEW(ZoneHVACFourPipeFanCoilInspectorView, CoilLoopsInspectorView, fourPipeFanCoil)
VANTORA_COIL_VIEW(ZoneHVACLowTempRadiantConstFlowInspectorView, CoilLoopsInspectorView, lowTempRadiantConstFlow)
VANTORA_COIL_VIEW(ZoneHVACLowTempRadiantVarFlowInspectorView, CoilLoopsInspectorView, lowTempRadiantVarFlow)
VANTORA_COIL_VIEW(ZoneHVACPackagedTerminalAirConditionerInspectorView, CoilLoopsInspectorView,
                  packagedTerminalAirConditioner)
VANTORA_COIL_VIEW(ZoneHVACPackagedTerminalHeatPumpInspectorView, CoilLoopsInspectorView, packagedTerminalHeatPump)
VANTORA_COIL_VIEW(ZoneHVACUnitHeaterInspectorView, CoilLoopsInspectorView, unitHeater)
VANTORA_COIL_VIEW(ZoneHVACUnitVentilatorInspectorView, CoilLoopsInspectorView, unitVentilator)
VANTORA_COIL_VIEW(ZoneHVACWaterToAirHeatPumpInspectorView, CoilLoopsInspectorView, waterToAirHeatPump)
VANTORA_COIL_VIEW(AirLoopHVACUnitarySystemInspectorView, CoilLoopsInspectorView, unitarySystem)

#undef VANTORA_COIL_VIEW

}  // namespace vantora
