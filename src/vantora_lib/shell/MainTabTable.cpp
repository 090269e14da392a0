/*
 * Holds the fixed table of vertical tabs and the small functions its rows point to: one that
 * creates the tab's controller, one that makes the connections needing the tab's concrete class,
 * and for HVAC Systems a hook run after the right column is configured. Callers fetch a row by id
 * and hand it to createMainTab, which prefers a replacement factory if one was set for that id.
 * The table is constant; the array of replacements is the only state that changes. The concrete
 * controller and view classes are named here, so callers need only the base class and the row.
 */
#include "MainTabTable.hpp"

#include <vantora_lib/document/VTDocument.hpp>

#include <vantora_lib/constructions/ConstructionsTabController.hpp>
#include <vantora_lib/facility/FacilityTabController.hpp>
#include <vantora_lib/geometry/GeometryTabController.hpp>
#include <vantora_lib/hvac/HVACSystemsTabController.hpp>
#include <vantora_lib/loads/LoadsTabController.hpp>
#include <vantora_lib/loads/SpaceTypesTabController.hpp>
#include <vantora_lib/loads/ThermalZonesTabController.hpp>
#include <vantora_lib/location/LocationTabView.hpp>
#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>
#include <vantora_lib/measures/ScriptsTabView.hpp>
#include <vantora_lib/results/ResultsTabView.hpp>
#include <vantora_lib/run/RunTabView.hpp>
#include <vantora_lib/schedules/SchedulesTabController.hpp>
#include <vantora_lib/simulation/SimSettingsTabController.hpp>
#include <vantora_lib/simulation/VariablesTabView.hpp>
#include <vantora_lib/spaces/SpacesTabController.hpp>

namespace vantora {

namespace {

  using C = TabConnection;

  // The unit choice goes to the controller's own signal, for tabs with no
  // other connection of their own.
  void unitsWiring(TabConnection kind, MainTabController& controller, VTDocument& document) {
    // connectTab also passes RunTools and ResultsTree to a row's wire function. Other kinds are
    // ignored here, which lets a row with no Units entry, such as Output Variables, still point to
    // this function.
    if (kind == C::Units) {
      QObject::connect(&document, &VTDocument::toggleUnitsClicked, &controller, &MainTabController::toggleUnitsClicked);
    }
  }

  // The row parameter is unnamed here and in the factories below because the context is all they
  // need. It has to stay in the signature, so that their addresses fit MainTabFactory.
  std::unique_ptr<MainTabController> hvacSystemsTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    return std::make_unique<HVACSystemsTabController>(context.isIP, context.model, context.viewParent);
  }

  // The HVAC Systems tab clears the selection of its loop scene once the
  // right column is configured for it.
  void hvacSceneSelection(MainTabController& controller) {
    // The cast guards against a controller of another class, for example one made by a replacement
    // factory; such a controller is left alone.
    if (auto* hvac = qobject_cast<HVACSystemsTabController*>(&controller)) {
      hvac->clearSceneSelection();
    }
  }

  std::unique_ptr<MainTabController> constructionsTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    return std::make_unique<ConstructionsTabController>(context.isIP, context.model, context.viewParent);
  }

  std::unique_ptr<MainTabController> facilityTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    return std::make_unique<FacilityTabController>(context.isIP, context.model, context.viewParent);
  }

  std::unique_ptr<MainTabController> geometryTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    return std::make_unique<GeometryTabController>(context.isIP, context.model, context.viewParent);
  }

  std::unique_ptr<MainTabController> loadsTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    return std::make_unique<LoadsTabController>(context.isIP, context.model, context.viewParent);
  }

  std::unique_ptr<MainTabController> spaceTypesTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    return std::make_unique<SpaceTypesTabController>(context.isIP, context.model, context.viewParent);
  }

  std::unique_ptr<MainTabController> siteTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    // The Site tab is the one factory that hands on modelTempDir.
    return std::make_unique<LocationTabController>(context.isIP, context.model, context.modelTempDir,
                                                   context.viewParent);
  }

  std::unique_ptr<MainTabController> variablesTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    // No unit choice is passed, and the tab's row has no Units entry either.
    return std::make_unique<VariablesTabController>(context.model, context.viewParent);
  }

  std::unique_ptr<MainTabController> measuresTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    return std::make_unique<ScriptsTabController>(context.viewParent);
  }

  std::unique_ptr<MainTabController> runTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    return std::make_unique<RunTabController>(context.model, context.viewParent);
  }

  // The run controller's tool changes mark the document.
  void runWiring(TabConnection kind, MainTabController& controller, VTDocument& document) {
    // No unique connection is needed: the sender is the tab's own controller, so a rebuilt tab
    // brings a new sender and the old connection ends with the old one.
    if (kind == C::RunTools) {
      if (auto* run = qobject_cast<RunTabController*>(&controller)) {
        QObject::connect(run, &RunTabController::toolsUpdated, &document, &VTDocument::markAsModified);
      }
    }
  }

  std::unique_ptr<MainTabController> schedulesTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    return std::make_unique<SchedulesTabController>(context.isIP, context.model, context.viewParent);
  }

  std::unique_ptr<MainTabController> simSettingsTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    return std::make_unique<SimSettingsTabController>(context.isIP, context.model, context.viewParent);
  }

  std::unique_ptr<MainTabController> spacesTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    return std::make_unique<SpacesTabController>(context.isIP, context.model, context.viewParent);
  }

  std::unique_ptr<MainTabController> thermalZonesTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    return std::make_unique<ThermalZonesTabController>(context.isIP, context.model, context.viewParent);
  }

  std::unique_ptr<MainTabController> resultsTab(const MainTabRow& /*row*/, const MainTabContext& context) {
    // The controller gets neither the model nor the unit choice; unit changes and the results tree
    // reach it through the connections of resultsWiring.
    return std::make_unique<ResultsTabController>(context.viewParent);
  }

  // Units reach the results view through its controller's slot; the document's
  // results tree goes to the view's signal.
  void resultsWiring(TabConnection kind, MainTabController& controller, VTDocument& document) {
    auto* results = qobject_cast<ResultsTabController*>(&controller);
    // A controller of another class, as a replacement factory may return, still gets the unit
    // choice through the base class's signal. ResultsTree is then dropped, since unitsWiring
    // ignores it.
    if (results == nullptr) {
      unitsWiring(kind, controller, document);
    } else if (kind == C::Units) {
      QObject::connect(&document, &VTDocument::toggleUnitsClicked, results, &ResultsTabController::onUnitSystemChange);
    } else if (kind == C::ResultsTree) {
      QObject::connect(&document, &VTDocument::treeChanged, results->resultsTabView(), &ResultsTabView::treeChanged);
    }
  }

  // mainTabRow uses the id as index, so the rows must stand in the order of the VerticalTabID
  // values and a new tab needs its row at exactly that position. Too many rows do not compile, but
  // too few do: the missing ones at the end are zero-filled, with null label and factory. The
  // order inside each connection list counts as well, because connectTab follows it. The image
  // stem need not resemble the label: Facility uses "building" and Measures "scripts".
  const std::array<MainTabRow, verticalTabCount> kRows = {{
    {SITE, "Site", "location", "configureForSiteSubTab",
     {C::RightColumn, C::SubTabMemory, C::Units}, &siteTab, &unitsWiring, nullptr},
    {SCHEDULES, "Schedules", "schedules", "configureForSchedulesSubTab",
     {C::Units, C::Inspect, C::OnlineLibrary, C::LibraryDialog, C::RightColumn, C::SubTabMemory}, &schedulesTab,
     &unitsWiring, nullptr},
    {CONSTRUCTIONS, "Constructions", "constructions", "configureForConstructionsSubTab",
     {C::Units, C::OnlineLibrary, C::LibraryDialog, C::RightColumn, C::SubTabMemory}, &constructionsTab,
     &unitsWiring, nullptr},
    {LOADS, "Loads", "loads", "configureForLoadsSubTab",
     {C::Units, C::OnlineLibrary, C::LibraryDialog, C::RightColumn, C::SubTabMemory}, &loadsTab,
     &unitsWiring, nullptr},
    {SPACE_TYPES, "Space Types", "space_types", "configureForSpaceTypesSubTab",
     {C::Inspect, C::InspectItem, C::OnlineLibrary, C::LibraryDialog, C::Remove, C::RightColumn, C::SubTabMemory},
     &spaceTypesTab, &unitsWiring, nullptr},
    {GEOMETRY, "Geometry", "geometry", "configureForGeometrySubTab",
     {C::Units, C::OnlineLibrary, C::LibraryDialog, C::RightColumn, C::SubTabMemory}, &geometryTab,
     &unitsWiring, nullptr},
    {FACILITY, "Facility", "building", "configureForFacilitySubTab",
     {C::Units, C::Inspect, C::InspectItem, C::OnlineLibrary, C::LibraryDialog, C::Remove, C::RightColumn,
      C::SubTabMemory},
     &facilityTab, &unitsWiring, nullptr},
    {SPACES, "Spaces", "spaces", "configureForSpacesSubTab",
     {C::Units, C::Inspect, C::InspectItem, C::OnlineLibrary, C::LibraryDialog, C::Remove, C::RightColumn,
      C::SubTabMemory},
     &spacesTab, &unitsWiring, nullptr},
    {THERMAL_ZONES, "Thermal Zones", "thermal_zone", "configureForThermalZonesSubTab",
     {C::Inspect, C::InspectItem, C::Units, C::RightColumn, C::SubTabMemory}, &thermalZonesTab, &unitsWiring,
     nullptr},
    {HVAC_SYSTEMS, "HVAC Systems", "hvac", "configureForHVACSystemsSubTab",
     {C::Units, C::Inspect, C::RightColumn, C::SubTabMemory}, &hvacSystemsTab, &unitsWiring,
     &hvacSceneSelection},
    {OUTPUT_VARIABLES, "Output Variables", "var", "configureForOutputVariablesSubTab",
     {C::RightColumn, C::SubTabMemory}, &variablesTab, &unitsWiring, nullptr},
    {SIMULATION_SETTINGS, "Simulation Settings", "sim_settings", "configureForSimulationSettingsSubTab",
     {C::Units, C::RightColumn, C::SubTabMemory}, &simSettingsTab, &unitsWiring, nullptr},
    {MEASURES, "Measures", "scripts", "configureForScriptsSubTab", {C::RightColumn, C::SubTabMemory},
     &measuresTab, &unitsWiring, nullptr},
    {RUN_SIMULATION, "Run Simulation", "run", "configureForRunSimulationSubTab",
     {C::RunTools, C::ToolsModified, C::RightColumn, C::SubTabMemory}, &runTab, &runWiring, nullptr},
    {RESULTS_SUMMARY, "Results Summary", "results", "configureForResultsSummarySubTab",
     {C::Units, C::ResultsTree, C::RightColumn, C::SubTabMemory}, &resultsTab, &resultsWiring, nullptr},
  }};

  std::array<MainTabFactory, verticalTabCount>& replacedFactories() {
    // The braces set every entry to null, meaning that the row's own factory applies. As a local
    // static the array is ready at the first call, even one made during start-up. Reads and writes
    // of its entries take no lock, so they belong on one thread.
    static std::array<MainTabFactory, verticalTabCount> factories{};
    return factories;
  }

}  // namespace

const MainTabRow* mainTabRow(int id) {
  // The range check comes before the cast, because a negative id would turn into a huge index. The
  // row has static storage, so callers may keep the pointer.
  return isVerticalTabId(id) ? &kRows[static_cast<std::size_t>(id)] : nullptr;
}

const std::array<MainTabRow, verticalTabCount>& mainTabRows() {
  return kRows;
}

QString tabImagePath(const MainTabRow& row, TabImage image) {
  // For the stem "space_types" the results are ":/images/on_space_types_tab.png",
  // ":/images/off_space_types_tab.png" and ":/images/disabled_space_types_tab.png". The last
  // prefix is also the fallback for any value beyond the first two.
  const char* prefix = image == TabImage::Selected ? "on_" : image == TabImage::Unselected ? "off_" : "disabled_";
  return QStringLiteral(":/images/%1%2_tab.png").arg(QLatin1String(prefix), QLatin1String(row.imageStem));
}

std::unique_ptr<MainTabController> createMainTab(const MainTabRow& row, const MainTabContext& context) {
  // The id is used as index without a check, so the row has to come from the table or carry a
  // valid id. The replacement is read at each call: setting one affects tabs built afterwards, not
  // those already open.
  const MainTabFactory replaced = replacedFactories()[static_cast<std::size_t>(row.id)];
  return replaced != nullptr ? replaced(row, context) : row.create(row, context);
}

void replaceMainTabFactory(int id, MainTabFactory factory) {
  // An id outside the table is ignored silently. Passing nullptr as factory brings the row's own
  // one back.
  if (isVerticalTabId(id)) {
    replacedFactories()[static_cast<std::size_t>(id)] = factory;
  }
}

}  // namespace vantora
