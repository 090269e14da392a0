/*
 * Fills the controls page of the selected air or plant loop and writes the modeller's choices back
 * to the model. A refresh is queued on the event loop, finds the loop by its handle, drops the
 * previous sub-views and builds new ones that fit the loop's equipment and setpoint managers.
 * QPointer members keep track of those sub-views, which the page's view switchers display. The
 * combo box slots look the loop up again before each write, so they hold no loop from an earlier
 * refresh. Selections made during a refresh must not reach those slots, or showing a loop would
 * edit it.
 */
#include "HVACControlsController.hpp"

#include "HVACControlsVectorControllers.hpp"
#include "HVACControlsViews.hpp"
#include "HVACSystemsController.hpp"
#include "LoopEnds.hpp"
#include "NoControlsView.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>

#include <roriruveru/energyplus/PlantOperation.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitaryHeatPumpAirToAir.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <boost/assert.hpp>

#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

#include <vector>

namespace vantora {

namespace {

  // Log channel for the warning a slot gives when it finds nothing to write to.
  constexpr const char* kChannel = "vantora.vantora_lib.HVACControlsController";

  // One row of a lookup table: if the supply side holds a component of this type, the text is a
  // candidate for the label.
  struct Classification
  {
    // The plain enum value; classify wraps it in an IddObjectType for each query.
    IddObjectType::domain type;
    const char* text;
  };

  // Tested in order: the last type the supply side holds wins.
  constexpr Classification kCoolingTypes[] = {
    {IddObjectType::VT_Coil_Cooling_DX_SingleSpeed, "DX Cooling"},
    {IddObjectType::VT_Coil_Cooling_DX_TwoSpeed, "DX Cooling"},
    {IddObjectType::VT_Coil_Cooling_Water, "Chilled Water"},
    {IddObjectType::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir, "DX Cooling"},
  };

  // Row order is the priority, as in the cooling table: a supply side with both a gas coil and a
  // unitary heat pump reads "Air Source Heat Pump", because that row comes later. Moving a row
  // changes the label of mixed systems.
  constexpr Classification kHeatingTypes[] = {
    {IddObjectType::VT_Coil_Heating_Gas, "Gas Heating"},
    {IddObjectType::VT_Coil_Heating_Electric, "Electric Heating"},
    {IddObjectType::VT_Coil_Heating_Water, "Hot Water"},
    {IddObjectType::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir, "Air Source Heat Pump"},
  };

  // Runs through the whole table without stopping at a match, so each later match overwrites the
  // earlier one. With a single-speed DX coil and a water coil in the cooling table, the text goes
  // from the unclassified default to "DX Cooling" and ends as "Chilled Water". N is deduced from
  // the array, so rows can be added without touching a count.
  template <std::size_t N>
  QString classify(const model::AirLoopHVAC& airLoop, const Classification (&table)[N], const char* unclassified) {
    QString text = QString::fromUtf8(unclassified);
    for (const auto& row : table) {
      if (!airLoop.supplyComponents(IddObjectType(row.type)).empty()) {
        text = QString::fromUtf8(row.text);
      }
    }
    return text;
  }

  // How the plant page words and colours one loop type.
  struct PlantLoopTypeLook
  {
    // Compared with the result of energyplus::plantLoopType, so these numbers must stay in step
    // with what that function returns.
    int type;
    const char* text;
    const char* styleSheet;
  };

  constexpr PlantLoopTypeLook kPlantLoopTypes[] = {
    {0, "Heating", "QLabel { color : red; }"},
    {1, "Cooling", "QLabel { color : blue; }"},
    {2, "Both", "QLabel { color : orange; }"},
    {3, "None", "QLabel { color : black; }"},
  };

  // Rich text for a label: one bullet per component, in the order given. No components gives a
  // list without bullets, which clears the names of the loop shown before.
  QString componentList(const std::vector<model::ModelObject>& components) {
    QString text = QStringLiteral("<ul>");
    for (const auto& component : components) {
      text += QStringLiteral("<li>") + toQString(component.nameString()) + QStringLiteral("</li>");
    }
    return text + QStringLiteral("</ul>");
  }

  // Selects the entry carrying `data` exactly, or none, without a signal.
  void selectQuietly(QComboBox& comboBox, const QString& data) {
    // The night cycle combo stays connected across refreshes; without the blocker, selecting the
    // loop's value would run the slot and write to the model. findData gives -1 for a value the
    // combo doesn't offer, and setCurrentIndex(-1) then leaves nothing selected.
    const QSignalBlocker blocker(&comboBox);
    comboBox.setCurrentIndex(comboBox.findData(data));
  }

  // The model's value for an entry is kept in its item data, apart from the text on screen; the
  // slots write this data, never the caption.
  QString entryData(const QComboBox& comboBox, int index) { return comboBox.itemData(index).toString(); }

  // Says what the loop lacks, or hides itself for a sound loop.
  void showMissingEndNodes(QLabel& label, const model::Loop& loop) {
    // An empty text means nothing is missing. The label then still gets the fixed advice as its
    // text, but is hidden, so its visibility is what counts.
    const QString missing = missingEndNodesText(loop);
    label.setText(missing + QStringLiteral(" It cannot be drawn on the Layout page. Delete it and add a new loop to "
                                           "replace it."));
    label.setVisible(!missing.isEmpty());
  }

  // The managers on the loop's supply outlet node; none when the loop lacks that node.
  std::vector<model::SetpointManager> supplyOutletSetpointManagers(const model::AirLoopHVAC& airLoop) {
    // front() on an empty vector is undefined, hence the test. Callers can loop over the result
    // without checking for the node themselves.
    const auto outlets = airLoop.supplyOutletNodes();
    return outlets.empty() ? std::vector<model::SetpointManager>() : outlets.front().setpointManagers();
  }

  // The loop's zones, an empty entry for none, and the zone set when it is not
  // on the loop; the set zone (or the empty entry) selected, without a signal.
  void fillControlZoneComboBox(VTComboBox2& comboBox, const model::AirLoopHVAC& airLoop,
                               const std::optional<model::ThermalZone>& zone) {
    // Entries are appended in a fixed order: the loop's zones, the empty entry, then a set zone
    // that isn't on the loop. With two loop zones, they take indexes 0 and 1, the empty entry 2
    // and a foreign set zone 3. Each entry carries the zone's handle as data, which zoneOfEntry
    // later turns back into a zone, so zones with equal names stay distinct.
    const QSignalBlocker blocker(&comboBox);
    for (const auto& loopZone : airLoop.thermalZones()) {
      comboBox.insertItem(comboBox.count(), QIcon(), toQString(loopZone.nameString()), toQString(loopZone.handle()));
    }
    const QString none = toQString(UUID());
    comboBox.insertItem(comboBox.count(), QIcon(), QString(), none);
    if (zone) {
      int index = comboBox.findData(toQString(zone->handle()));
      // A set zone that isn't on the loop gets its own entry; otherwise the combo would show a
      // different zone from the one the model holds.
      if (index < 0) {
        comboBox.insertItem(comboBox.count(), QIcon(), toQString(zone->nameString()), toQString(zone->handle()));
        index = comboBox.count() - 1;
      }
      comboBox.setCurrentIndex(index);
      return;
    }
    // Qt selects the first entry added to an empty combo, which here may be a loop zone. Without
    // this step a loop with no zone set would look as if its first zone were chosen.
    const int index = comboBox.findData(none);
    BOOST_ASSERT(index > -1);
    if (index > -1) {
      comboBox.setCurrentIndex(index);
    }
  }

  // A drop zone for exactly one schedule: with the minimum and maximum both 1 and removal off, a
  // schedule can be replaced by a drop but not taken away. Used for the system availability and
  // for the supply air temperature schedule.
  VTDropZone* makeScheduleDropZone(HVACControlsVectorController* vectorController) {
    auto* zone = new VTDropZone(vectorController, QStringLiteral("Drag From Library"), QSize(0, 0), true);
    zone->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    zone->setMinItems(1);
    zone->setMaxItems(1);
    zone->setItemsRemoveable(false);
    zone->setAcceptDrops(true);
    zone->setItemsAcceptDrops(true);
    zone->setEnabled(true);
    QObject::connect(zone, &VTDropZone::itemClicked, vectorController,
                     &HVACControlsVectorController::onDropZoneItemClicked);
    return zone;
  }

  // Serves both loop kinds, since it takes the base Loop. Unlike the schedule zone it may be
  // empty, and it holds up to maxManagers items that can be removed and dragged. The vector
  // controller is attached to the loop before the zone is built on it.
  VTDropZone* makeAvailabilityManagerDropZone(const model::Loop& loop) {
    auto* vectorController = new AvailabilityManagerObjectVectorController();
    vectorController->attach(loop);
    auto* zone = new VTDropZone(vectorController, QStringLiteral("Drag From Library"), QSize(0, 0), false);
    zone->setFixedSize(QSize(170, 500));
    zone->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    zone->setMinItems(0);
    zone->setMaxItems(AvailabilityManagerObjectVectorController::maxManagers);
    zone->setItemsRemoveable(true);
    zone->setAcceptDrops(true);
    zone->setItemsAcceptDrops(true);
    zone->setEnabled(true);
    zone->setItemsDraggable(true);
    QObject::connect(zone, &VTDropZone::itemClicked, vectorController,
                     &HVACControlsVectorController::onDropZoneItemClicked);
    return zone;
  }

  // Deletion waits until control is back in the event loop, so a widget whose signal is still
  // being handled isn't destroyed under its own call. The pointer is cleared at once, so the
  // accessors stop returning the old view even while it still exists.
  template <typename T>
  void deleteLaterIfAlive(QPointer<T>& pointer) {
    if (pointer) {
      pointer->deleteLater();
    }
    pointer = nullptr;
  }

  // For the destructor, which deletes at once. A widget already destroyed with its parent has
  // cleared its QPointer, and deleting null does nothing, so nothing is deleted twice.
  template <typename T>
  void deleteIfAlive(QPointer<T>& pointer) {
    delete pointer.data();
  }

}  // namespace

// What decides the supply air temperature view: the first temperature
// setpoint manager on the supply outlet node, and the supply side's
// unitary heat pumps.
struct SupplyAirTempControl
{
  // Held for the zone lists: the views with a control zone combo offer this loop's zones.
  model::AirLoopHVAC airLoop;
  std::optional<model::SetpointManager> manager;
  std::vector<model::ModelObject> heatPumps;

  // False without a manager, so the predicates in the table can ask for a type without testing for
  // one first.
  template <typename T>
  bool managerIs() const {
    return manager && manager->optionalCast<T>().has_value();
  }
};

// Pairs a test with the member function that builds the matching view. The tests capture nothing,
// which lets them convert to plain function pointers.
struct SupplyAirTempRow
{
  bool (*applies)(const SupplyAirTempControl& control);
  QWidget* (HVACControlsController::*show)(const SupplyAirTempControl& control);

  // The first row that applies chooses the view.
  static const std::vector<SupplyAirTempRow>& table() {
    // Manager types come before the heat pump row, so a scheduled manager on a loop with a unitary
    // heat pump gives the scheduled view. A manager of a type not listed falls through to the heat
    // pump row, or to the last one. That last row accepts everything and must stay last: a row
    // after it would never be reached.
    static const std::vector<SupplyAirTempRow> rows = {
      {[](const SupplyAirTempControl& c) { return c.managerIs<model::SetpointManagerSingleZoneReheat>(); },
       &HVACControlsController::showSingleZoneReheat},
      {[](const SupplyAirTempControl& c) { return c.managerIs<model::SetpointManagerScheduled>(); },
       &HVACControlsController::showScheduled},
      {[](const SupplyAirTempControl& c) { return c.managerIs<model::SetpointManagerFollowOutdoorAirTemperature>(); },
       &HVACControlsController::showFollowOATemp},
      {[](const SupplyAirTempControl& c) { return c.managerIs<model::SetpointManagerOutdoorAirReset>(); },
       &HVACControlsController::showOAReset},
      {[](const SupplyAirTempControl& c) { return !c.heatPumps.empty(); },
       &HVACControlsController::showUnitaryHeatPump},
      {[](const SupplyAirTempControl& /*c*/) { return true; }, &HVACControlsController::showNoSupplyAirTempControl},
    };
    return rows;
  }
};

// The delegated constructor has already queued an update when this body runs. The update starts
// only from the event loop, so it finds the systems controller set.
HVACControlsController::HVACControlsController(HVACSystemsController* hvacSystemsController)
  : HVACControlsController(std::nullopt, QString()) {
  m_hvacSystemsController = hvacSystemsController;
}

// The explicit optional selects the constructor below; passing the bare model would match this
// same constructor and recurse.
HVACControlsController::HVACControlsController(const model::Model& model, const QString& currentHandle)
  : HVACControlsController(std::optional<model::Model>(model), currentHandle) {}

// Shared by both public constructors. The three top-level views live as long as the controller,
// while the sub-views are made and replaced by the refreshes.
HVACControlsController::HVACControlsController(std::optional<model::Model> model, const QString& currentHandle)
  : m_hvacAirLoopControlsView(new HVACAirLoopControlsView()),
    m_hvacPlantLoopControlsView(new HVACPlantLoopControlsView()),
    m_noControlsView(new NoControlsView()),
    m_model(std::move(model)),
    m_currentHandle(currentHandle) {
  // Once for the page's life: every refresh selects with signals blocked.
  connect(m_hvacAirLoopControlsView->nightCycleComboBox, &QComboBox::currentIndexChanged, this,
          &HVACControlsController::onNightCycleComboBoxIndexChanged);
  // Building the page is put off until the event loop runs, after construction is complete. With
  // this as the context object, Qt drops the call if the controller is destroyed first.
  QTimer::singleShot(0, this, &HVACControlsController::update);
}

// The pages go first and take with them any sub-views parented to them, which clears those
// QPointers. The calls that follow then delete just what is still alive, such as a view that never
// got a parent.
HVACControlsController::~HVACControlsController() {
  deleteIfAlive(m_hvacAirLoopControlsView);
  deleteIfAlive(m_hvacPlantLoopControlsView);
  deleteIfAlive(m_noControlsView);
  deleteIfAlive(m_mechanicalVentilationView);
  deleteIfAlive(m_singleZoneReheatSPMView);
  deleteIfAlive(m_noSupplyAirTempControlView);
  deleteIfAlive(m_noMechanicalVentilationView);
  deleteIfAlive(m_systemAvailabilityDropZone);
  deleteIfAlive(m_supplyAirTempScheduleDropZone);
  deleteIfAlive(m_availabilityManagerDropZone);
  deleteIfAlive(m_followOATempSPMView);
  deleteIfAlive(m_oaResetSPMView);
  deleteIfAlive(m_airLoopHVACUnitaryHeatPumpAirToAirControlView);
  deleteIfAlive(m_scheduledSPMView);
}

// The two pointers are alternatives: showMechanicalVentilation sets one of them after a refresh
// has cleared both. The result is null until an air loop has been shown.
QWidget* HVACControlsController::mechanicalVentilationView() const {
  if (m_mechanicalVentilationView) {
    return m_mechanicalVentilationView;
  }
  return m_noMechanicalVentilationView;
}

VTDropZone* HVACControlsController::systemAvailabilityDropZone() const {
  return m_systemAvailabilityDropZone;
}

// Set by showScheduled alone, so it is null while another supply air temperature view is shown.
VTDropZone* HVACControlsController::supplyAirTempScheduleDropZone() const {
  return m_supplyAirTempScheduleDropZone;
}

VTDropZone* HVACControlsController::availabilityManagerDropZone() const {
  return m_availabilityManagerDropZone;
}

// An air loop refresh clears all six pointers and then creates one view, so the order of the
// candidates doesn't decide the result. Null before the first air loop refresh.
QWidget* HVACControlsController::supplyAirTemperatureView() const {
  QWidget* const candidates[] = {m_singleZoneReheatSPMView.data(),
                                 m_scheduledSPMView.data(),
                                 m_followOATempSPMView.data(),
                                 m_oaResetSPMView.data(),
                                 m_airLoopHVACUnitaryHeatPumpAirToAirControlView.data(),
                                 m_noSupplyAirTempControlView.data()};
  for (QWidget* view : candidates) {
    if (view != nullptr) {
      return view;
    }
  }
  return nullptr;
}

// Several calls in a row queue several updates, but the first to run refreshes the page and clears
// the flag, and the rest return at once. A burst of model changes thus costs one rebuild.
void HVACControlsController::updateLater() {
  m_dirty = true;
  QTimer::singleShot(0, this, &HVACControlsController::update);
}

void HVACControlsController::update() {
  if (!m_dirty) {
    return;
  }
  // The selected object is tried as an air loop, then as a plant loop. For anything else, or no
  // object, the pages are left as they are and the flag is still cleared.
  if (const auto loop = airLoop()) {
    refreshAirLoop(*loop);
  } else if (const auto loop = plantLoop()) {
    refreshPlantLoop(*loop);
  }
  m_dirty = false;
}

// A model given at construction takes precedence; otherwise the systems controller is asked on
// each call, so a change of its model is picked up.
std::optional<model::Model> HVACControlsController::shownModel() const {
  if (m_model) {
    return m_model;
  }
  if (m_hvacSystemsController) {
    return m_hvacSystemsController->model();
  }
  return std::nullopt;
}

// Must choose its source by the same test as shownModel, or a handle from one model would be
// looked up in another.
QString HVACControlsController::shownHandle() const {
  if (m_model) {
    return m_currentHandle;
  }
  return m_hvacSystemsController ? m_hvacSystemsController->currentHandle() : QString();
}

// Looks the object up by handle on every call and caches nothing. An object deleted since the last
// refresh therefore gives none instead of a stale object.
std::optional<model::ModelObject> HVACControlsController::shownObject() const {
  if (const auto model = shownModel()) {
    if (const auto object = model->getObject(toUUID(shownHandle()))) {
      return object->optionalCast<model::ModelObject>();
    }
  }
  return std::nullopt;
}

std::optional<model::AirLoopHVAC> HVACControlsController::airLoop() const {
  if (const auto object = shownObject()) {
    return object->optionalCast<model::AirLoopHVAC>();
  }
  return std::nullopt;
}

std::optional<model::PlantLoop> HVACControlsController::plantLoop() const {
  if (const auto object = shownObject()) {
    return object->optionalCast<model::PlantLoop>();
  }
  return std::nullopt;
}

// Clears every sub-view, including those the next loop won't need. The show functions set just the
// pointers they use, so a leftover pointer would make an accessor return a view of the previous
// loop.
void HVACControlsController::discardSubViews() {
  deleteLaterIfAlive(m_mechanicalVentilationView);
  deleteLaterIfAlive(m_singleZoneReheatSPMView);
  deleteLaterIfAlive(m_noSupplyAirTempControlView);
  deleteLaterIfAlive(m_noMechanicalVentilationView);
  deleteLaterIfAlive(m_systemAvailabilityDropZone);
  deleteLaterIfAlive(m_supplyAirTempScheduleDropZone);
  deleteLaterIfAlive(m_availabilityManagerDropZone);
  deleteLaterIfAlive(m_followOATempSPMView);
  deleteLaterIfAlive(m_oaResetSPMView);
  deleteLaterIfAlive(m_scheduledSPMView);
  deleteLaterIfAlive(m_airLoopHVACUnitaryHeatPumpAirToAirControlView);
}

// Rebuilds the air loop page from scratch: old sub-views out, labels filled, then new sub-views
// placed in the switchers. Running it again for the same loop picks up changed equipment or
// managers.
void HVACControlsController::refreshAirLoop(const model::AirLoopHVAC& airLoop) {
  auto* page = m_hvacAirLoopControlsView.data();
  if (page == nullptr) {
    return;
  }
  // Painting is off until the end, so the half-built page isn't drawn. The two calls must stay
  // paired: a return added between them would leave the page frozen.
  page->setUpdatesEnabled(false);
  discardSubViews();
  page->nightCycleComboBox->setEnabled(false);
  page->systemNameLabel->setText(toQString(airLoop.nameString()));
  showMissingEndNodes(*page->missingEndNodesLabel, airLoop);
  page->coolingTypeLabel->setText(classify(airLoop, kCoolingTypes, "Unclassified Cooling Type"));
  page->heatingTypeLabel->setText(classify(airLoop, kHeatingTypes, "Unclassified Heating Type"));

  // Attached to the loop before the drop zone is built on it, the same order as for the other drop
  // zones here.
  auto* availability = new SystemAvailabilityVectorController();
  availability->attach(airLoop);
  m_systemAvailabilityDropZone = makeScheduleDropZone(availability);
  page->timeOfOperationViewSwitcher->setView(m_systemAvailabilityDropZone);

  page->nightCycleComboBox->setEnabled(true);
  selectQuietly(*page->nightCycleComboBox, toQString(airLoop.nightCycleControlType()));

  showMechanicalVentilation(airLoop);
  showSupplyAirTemperature(airLoop);

  m_availabilityManagerDropZone = makeAvailabilityManagerDropZone(airLoop);
  page->availabilityManagerViewSwitcher->setView(m_availabilityManagerDropZone);
  page->setUpdatesEnabled(true);
}

// Without an outdoor air system there is nothing to edit, so a placeholder view is shown and no
// slots are connected. Otherwise the economizer setting comes from the outdoor air controller, and
// the calculation method and demand control from its mechanical ventilation object.
void HVACControlsController::showMechanicalVentilation(const model::AirLoopHVAC& airLoop) {
  auto* page = m_hvacAirLoopControlsView.data();
  const auto oaSystem = airLoop.airLoopHVACOutdoorAirSystem();
  if (!oaSystem) {
    m_noMechanicalVentilationView = new NoMechanicalVentilationView();
    page->ventilationViewSwitcher->setView(m_noMechanicalVentilationView);
    return;
  }
  const auto controllerOutdoorAir = oaSystem->getControllerOutdoorAir();
  const auto ventilation = controllerOutdoorAir.controllerMechanicalVentilation();
  m_mechanicalVentilationView = new MechanicalVentilationView();
  page->ventilationViewSwitcher->setView(m_mechanicalVentilationView);

  // Selected before they are connected: showing the page writes nothing back.
  selectQuietly(*m_mechanicalVentilationView->economizerComboBox,
                toQString(controllerOutdoorAir.getEconomizerControlType()));
  selectQuietly(*m_mechanicalVentilationView->ventilationCalcMethodComboBox,
                toQString(ventilation.systemOutdoorAirMethod()));
  // These combos are new on each refresh, so connecting here doesn't pile up connections; the old
  // ones end with their deleted widgets.
  connect(m_mechanicalVentilationView->economizerComboBox, &QComboBox::currentIndexChanged, this,
          &HVACControlsController::onEconomizerComboBoxIndexChanged);
  connect(m_mechanicalVentilationView->ventilationCalcMethodComboBox, &QComboBox::currentIndexChanged, this,
          &HVACControlsController::onVentilationCalcMethodComboBoxIndexChanged);

  // A non-const copy is needed: capturing the const ventilation by value would give the closures a
  // const member, and even a mutable lambda couldn't call the setters on it. Each closure holds
  // its own copy, so the switch doesn't depend on this function's locals.
  model::ControllerMechanicalVentilation bound = ventilation;
  m_mechanicalVentilationView->demandControlledVentilationSwitch->bind(
    bound, {[bound] { return bound.demandControlledVentilation(); },
            [bound](bool value) mutable { bound.setDemandControlledVentilationNoFail(value); },
            {.reset = [bound]() mutable { bound.resetDemandControlledVentilation(); },
             .isDefaulted = [bound] { return bound.isDemandControlledVentilationDefaulted(); }}});
}

// Gathers the facts first and then lets the table decide. Only the first manager that controls
// temperature counts, compared without regard to case: with a humidity manager before a scheduled
// temperature manager, the first is passed over and the scheduled view appears.
void HVACControlsController::showSupplyAirTemperature(const model::AirLoopHVAC& airLoop) {
  SupplyAirTempControl control{airLoop, std::nullopt,
                               airLoop.supplyComponents(IddObjectType::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir)};
  for (const auto& manager : supplyOutletSetpointManagers(airLoop)) {
    if (istringEqual(manager.controlVariable(), "Temperature")) {
      control.manager = manager;
      break;
    }
  }
  // Stops at the first match, so one view is built per refresh. The closing catch-all row makes
  // sure the switcher gets a view.
  for (const auto& row : SupplyAirTempRow::table()) {
    if (row.applies(control)) {
      m_hvacAirLoopControlsView->supplyAirTemperatureViewSwitcher->setView((this->*row.show)(control));
      return;
    }
  }
}

// control.manager can be dereferenced without a test because the row's predicate already found a
// manager of this type. Calling this outside the table needs the same check first.
QWidget* HVACControlsController::showSingleZoneReheat(const SupplyAirTempControl& control) {
  m_singleZoneReheatSPMView = new SingleZoneReheatSPMView();
  const auto manager = control.manager->cast<model::SetpointManagerSingleZoneReheat>();
  fillControlZoneComboBox(*m_singleZoneReheatSPMView->controlZoneComboBox, control.airLoop, manager.controlZone());
  // Connected after the combo is filled, and from then on a change means the modeller picked an
  // entry.
  connect(m_singleZoneReheatSPMView->controlZoneComboBox, &QComboBox::currentIndexChanged, this,
          &HVACControlsController::onControlZoneComboBoxChanged);
  return m_singleZoneReheatSPMView;
}

// Two levels deep: the schedule drop zone goes into the scheduled view's own switcher, and that
// view is returned for the page's switcher. The vector controller edits the manager that was
// found, not the loop.
QWidget* HVACControlsController::showScheduled(const SupplyAirTempControl& control) {
  m_scheduledSPMView = new ScheduledSPMView();
  auto* vectorController = new SupplyAirTempScheduleVectorController();
  vectorController->attach(*control.manager);
  m_supplyAirTempScheduleDropZone = makeScheduleDropZone(vectorController);
  m_scheduledSPMView->supplyAirTemperatureViewSwitcher->setView(m_supplyAirTempScheduleDropZone);
  return m_scheduledSPMView;
}

// Nothing is bound or connected here, nor in showOAReset and showNoSupplyAirTempControl: these
// views are created and displayed without reading the control.
QWidget* HVACControlsController::showFollowOATemp(const SupplyAirTempControl& /*control*/) {
  m_followOATempSPMView = new FollowOATempSPMView();
  return m_followOATempSPMView;
}

QWidget* HVACControlsController::showOAReset(const SupplyAirTempControl& /*control*/) {
  m_oaResetSPMView = new OAResetSPMView();
  return m_oaResetSPMView;
}

// Takes the last heat pump, and onUnitaryHeatPumpControlZoneChanged must take the same one, or the
// combo would show one unit's zone and edit another's. The vector can't be empty here, since the
// row's predicate tested it.
QWidget* HVACControlsController::showUnitaryHeatPump(const SupplyAirTempControl& control) {
  m_airLoopHVACUnitaryHeatPumpAirToAirControlView = new AirLoopHVACUnitaryHeatPumpAirToAirControlView();
  const auto heatPump = control.heatPumps.back().cast<model::AirLoopHVACUnitaryHeatPumpAirToAir>();
  fillControlZoneComboBox(*m_airLoopHVACUnitaryHeatPumpAirToAirControlView->controlZoneComboBox, control.airLoop,
                          heatPump.controllingZone());
  connect(m_airLoopHVACUnitaryHeatPumpAirToAirControlView->controlZoneComboBox, &QComboBox::currentIndexChanged, this,
          &HVACControlsController::onUnitaryHeatPumpControlZoneChanged);
  return m_airLoopHVACUnitaryHeatPumpAirToAirControlView;
}

QWidget* HVACControlsController::showNoSupplyAirTempControl(const SupplyAirTempControl& /*control*/) {
  m_noSupplyAirTempControlView = new NoSupplyAirTempControlView();
  return m_noSupplyAirTempControlView;
}

void HVACControlsController::refreshPlantLoop(const model::PlantLoop& plantLoop) {
  auto* page = m_hvacPlantLoopControlsView.data();
  if (page == nullptr) {
    return;
  }
  page->setUpdatesEnabled(false);
  // The availability manager drop zone is the one sub-view this page rebuilds, so the air loop's
  // other sub-views needn't be touched.
  deleteLaterIfAlive(m_availabilityManagerDropZone);
  page->systemNameLabel->setText(toQString(plantLoop.nameString()));
  showMissingEndNodes(*page->missingEndNodesLabel, plantLoop);

  // The type is worked out from the loop on each refresh. For example, a result of 1 shows
  // "Cooling" in blue; a number without a row leaves the label unchanged.
  const int type = energyplus::plantLoopType(plantLoop);
  for (const auto& look : kPlantLoopTypes) {
    if (look.type == type) {
      page->plantLoopTypeLabel->setText(QString::fromUtf8(look.text));
      page->plantLoopTypeLabel->setStyleSheet(QString::fromUtf8(look.styleSheet));
    }
  }
  // The four lists come from separate queries on the loop, and each label is replaced whole.
  page->heatingComponentsLabel->setText(componentList(energyplus::heatingComponents(plantLoop)));
  page->coolingComponentsLabel->setText(componentList(energyplus::coolingComponents(plantLoop)));
  page->setpointComponentsLabel->setText(componentList(energyplus::setpointComponents(plantLoop)));
  page->uncontrolledComponentsLabel->setText(componentList(energyplus::uncontrolledComponents(plantLoop)));

  m_availabilityManagerDropZone = makeAvailabilityManagerDropZone(plantLoop);
  page->availabilityManagerViewSwitcher->setView(m_availabilityManagerDropZone);
  page->setUpdatesEnabled(true);
}

// The air loop a slot edits; logged when it is gone.
std::optional<model::AirLoopHVAC> HVACControlsController::editedAirLoop() const {
  // The loop is looked up anew at the time of the edit. Where BOOST_ASSERT compiles to nothing, a
  // missing loop comes back as none, so callers must test the result.
  auto t_airLoopHVAC = airLoop();
  BOOST_ASSERT(t_airLoopHVAC);
  return t_airLoopHVAC;
}

// The outdoor-air controller the ventilation view edits; logged when the
// loop, its outdoor-air system or the view is gone.
std::optional<model::ControllerOutdoorAir> HVACControlsController::editedOutdoorAirController() const {
  const auto t_airLoopHVAC = editedAirLoop();
  if (!t_airLoopHVAC) {
    return std::nullopt;
  }
  const auto oaSystem = t_airLoopHVAC->airLoopHVACOutdoorAirSystem();
  BOOST_ASSERT(oaSystem);
  BOOST_ASSERT(m_mechanicalVentilationView);
  // Testing the view here lets the two slots that use this function read its combo boxes without a
  // test of their own.
  if (!oaSystem || !m_mechanicalVentilationView) {
    return std::nullopt;
  }
  return oaSystem->getControllerOutdoorAir();
}

// A negative index means no entry is selected, so there is no value to write; the other combo
// slots have the same guard.
void HVACControlsController::onNightCycleComboBoxIndexChanged(int index) {
  if (index < 0 || !m_hvacAirLoopControlsView) {
    return;
  }
  if (auto loop = editedAirLoop()) {
    loop->setNightCycleControlType(entryData(*m_hvacAirLoopControlsView->nightCycleComboBox, index).toStdString());
  }
}

void HVACControlsController::onEconomizerComboBoxIndexChanged(int index) {
  if (index < 0) {
    return;
  }
  if (auto controller = editedOutdoorAirController()) {
    controller->setEconomizerControlType(
      entryData(*m_mechanicalVentilationView->economizerComboBox, index).toStdString());
  }
}

void HVACControlsController::onVentilationCalcMethodComboBoxIndexChanged(int index) {
  if (index < 0) {
    return;
  }
  // Follows the same path as the refresh, from the outdoor air controller to its mechanical
  // ventilation object, so the method is written where it was read.
  if (const auto controller = editedOutdoorAirController()) {
    auto ventilation = controller->controllerMechanicalVentilation();
    ventilation.setSystemOutdoorAirMethod(
      entryData(*m_mechanicalVentilationView->ventilationCalcMethodComboBox, index).toStdString());
  }
}

// The zone an entry of a control-zone combo names; none for the empty entry
// and for a zone that has left the model since.
std::optional<model::ThermalZone> HVACControlsController::zoneOfEntry(const QWidget* view, int index) const {
  // The two views share no base that offers the combo, so it is found by trying each type. A null
  // or different view leaves it null, and the result is none.
  const VTComboBox2* comboBox = nullptr;
  if (const auto* reheat = dynamic_cast<const SingleZoneReheatSPMView*>(view)) {
    comboBox = reheat->controlZoneComboBox;
  } else if (const auto* heatPump = dynamic_cast<const AirLoopHVACUnitaryHeatPumpAirToAirControlView*>(view)) {
    comboBox = heatPump->controlZoneComboBox;
  }
  if (comboBox == nullptr) {
    return std::nullopt;
  }
  const auto model = shownModel();
  if (!model) {
    return std::nullopt;
  }
  // The entry's handle is resolved in the current model. Both callers take none as an instruction
  // to reset the zone, not as a failure.
  if (const auto object = model->getObject(toUUID(entryData(*comboBox, index)))) {
    return object->optionalCast<model::ThermalZone>();
  }
  return std::nullopt;
}

void HVACControlsController::onControlZoneComboBoxChanged(int index) {
  if (index < 0 || !m_singleZoneReheatSPMView) {
    return;
  }
  // Read before the loop is looked up, while the view is known to exist from the guard above.
  const auto zone = zoneOfEntry(m_singleZoneReheatSPMView, index);
  const auto loop = editedAirLoop();
  if (!loop) {
    return;
  }
  // The manager is searched for again instead of being remembered from the refresh, as it may have
  // been removed since. The first single zone reheat manager is written to and the function
  // returns, so the warning below is reached only if there was none.
  for (const auto& manager : supplyOutletSetpointManagers(*loop)) {
    if (auto reheat = manager.optionalCast<model::SetpointManagerSingleZoneReheat>()) {
      if (zone) {
        reheat->setControlZone(*zone);
      } else {
        reheat->resetControlZone();
      }
      return;
    }
  }
  logFree(Warn, kChannel,
          "The supply outlet node has no single zone reheat setpoint manager, or the loop has no supply outlet node; "
          "no control zone is set");
}

void HVACControlsController::onUnitaryHeatPumpControlZoneChanged(int index) {
  if (index < 0 || !m_airLoopHVACUnitaryHeatPumpAirToAirControlView) {
    return;
  }
  const auto zone = zoneOfEntry(m_airLoopHVACUnitaryHeatPumpAirToAirControlView, index);
  const auto loop = editedAirLoop();
  if (!loop) {
    return;
  }
  // The heat pumps are queried again too, since the unit may have been removed after the view was
  // built. The test below keeps back() from being called on an empty vector where the assert is
  // compiled out.
  const auto modelObjects = loop->supplyComponents(IddObjectType::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir);
  BOOST_ASSERT(!modelObjects.empty());
  if (modelObjects.empty()) {
    return;
  }
  // The same choice as in showUnitaryHeatPump: with two units on the supply side, the second is
  // both shown and edited.
  auto heatPump = modelObjects.back().cast<model::AirLoopHVACUnitaryHeatPumpAirToAir>();
  if (zone) {
    heatPump.setControllingZone(*zone);
  } else {
    heatPump.resetControllingZone();
  }
}

}  // namespace vantora
