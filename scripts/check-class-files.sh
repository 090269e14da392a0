#!/usr/bin/env bash
# Fails when a header of src/ or sdk/ declares classes and none of them has
# the header's name, so that a search for a class opens the right file first.
# Headers named for a family of classes or for a table or a set of functions
# are listed below, each with the reason it keeps its name.
# Usage: scripts/check-class-files.sh [repository root]
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"

exec python3 - "$root" <<'PYTHON'
import os
import re
import sys

root = sys.argv[1]

# path: reason
EXCEPTIONS = {
    # Families: one header for the classes of one kind, named for the kind.
    'sdk/roriruveru/model/hvac/AirCoils.hpp': 'the coils of air loops, one family',
    'sdk/roriruveru/model/hvac/AirEquipment.hpp': 'humidifiers, evaporative coolers and ducts of air loops, one family',
    'sdk/roriruveru/model/hvac/AirTerminals.hpp': 'the air terminals, one family',
    'sdk/roriruveru/model/hvac/AvailabilityManagers.hpp': 'the availability managers, one family',
    'sdk/roriruveru/model/hvac/CoilSystems.hpp': 'the coil systems and their heat exchanger, one family',
    'sdk/roriruveru/model/hvac/Curves.hpp': 'the performance curves and tables, one family',
    'sdk/roriruveru/model/hvac/Fans.hpp': 'the fans, one family',
    'sdk/roriruveru/model/hvac/PlantComponents.hpp': 'the plant components without a family of their own',
    'sdk/roriruveru/model/hvac/PlantEquipment.hpp': 'boilers, chillers, towers and heat pumps of plant loops, one family',
    'sdk/roriruveru/model/hvac/UnitaryHVAC.hpp': 'the unitary systems besides the unitary system itself, one family',
    'sdk/roriruveru/model/hvac/WaterCoils.hpp': 'the water coils, one family',
    'sdk/roriruveru/model/hvac/ZoneCoils.hpp': 'the coils of zone units and beams, one family',
    'sdk/roriruveru/model/hvac/ZoneHVACUnits.hpp': 'the zone units, one family',
    'sdk/roriruveru/model/simulation/EnergyManagementSystem.hpp': 'the energy management actuator and sensor, one family',
    'src/model_editor/IGWidgets.hpp': "the generic inspector's editor widgets, one family",
    'src/shared_gui_components/GraphicsItems/ButtonItems.hpp': 'the graphics buttons, one family',
    'src/shared_gui_components/editors/VTConcepts.hpp': "the bound editors' concepts, one family",
    'src/shared_gui_components/library/LibraryTree.hpp': "the library tree's items and controllers, one family",
    'src/shared_gui_components/measures/EditViews.hpp': "the measure editor's views, one family",
    'src/shared_gui_components/measures/InputViews.hpp': "the measure argument inputs, one family",
    'src/shared_gui_components/measures/WorkflowViews.hpp': "the workflow list's views and delegates, one family",
    'src/shared_gui_components/widgets/Buttons.hpp': 'the styled push buttons, one family',
    'src/vantora_lib/constructions/ConstructionPages.hpp': 'the construction inspector pages, one family',
    'src/vantora_lib/constructions/ConstructionSetControllers.hpp': "the construction set's slot controllers, one family",
    'src/vantora_lib/constructions/MaterialPages.hpp': 'the material inspector pages, one family',
    'src/vantora_lib/geometry/FileEditors.hpp': 'the gbXML, IDF and model file editors, one family',
    'src/vantora_lib/hvac/HVACControlsVectorControllers.hpp': "the HVAC controls' drop zone controllers, one family",
    'src/vantora_lib/hvac/HVACControlsViews.hpp': 'the HVAC controls views, one family',
    'src/vantora_lib/hvac/LoopItemKinds.hpp': 'the loop scene items by kind, one family',
    'src/vantora_lib/hvac/LoopSideItems.hpp': 'the supply and demand side items, one family',
    'src/vantora_lib/hvac/ServiceWaterItems.hpp': 'the service water scene items, one family',
    'src/vantora_lib/hvac/ServiceWaterScenes.hpp': 'the service water scenes, one family',
    'src/vantora_lib/refrigeration/RefrigerationDropZoneViews.hpp': 'the refrigeration drop zones, one family',
    'src/vantora_lib/refrigeration/RefrigerationGridColumns.hpp': "the refrigeration grids' column kinds, one family",
    'src/vantora_lib/refrigeration/RefrigerationListViews.hpp': 'the refrigeration compressor and case lists, one family',
    'src/vantora_lib/refrigeration/RefrigerationSlotViews.hpp': 'the refrigeration component slots, one family',
    'src/vantora_lib/run/RunOutputLines.hpp': "the run log's line kinds and splitter, one family",
    'src/vantora_lib/schedules/ScheduleSetsRoleControllers.hpp': "the schedule set's role controllers, one family",
    # Older names kept: the object pane's files (Pane, Page) hold its inspector classes, and two
    # model classes keep the shorter names the accessor generator gives their headers.
    'sdk/roriruveru/model/loads/OutdoorAirDesign.hpp': 'holds DesignSpecificationOutdoorAir',
    'sdk/roriruveru/model/simulation/ZoneCapacitanceMultiplier.hpp': 'holds ZoneCapacitanceMultiplierResearchSpecial',
    'src/model_editor/FieldsGadget.hpp': 'holds InspectorGadget',
    'src/shared_gui_components/lists/CollapsibleSections.hpp': 'holds CollapsibleInspector',
    'src/shared_gui_components/tabs/ModelObjectPaneView.hpp': 'holds ModelObjectInspectorView',
    'src/shared_gui_components/tabs/VTObjectPaneView.hpp': 'holds VTInspectorView',
    'src/vantora_lib/constructions/PageTableView.hpp': 'holds PageTableInspectorView',
    'src/vantora_lib/facility/BuildingView.hpp': 'holds BuildingInspectorView',
    'src/vantora_lib/loads/InternalMassDefinitionPage.hpp': 'holds InternalMassDefinitionInspectorView',
    'src/vantora_lib/loads/PeopleDefinitionPage.hpp': 'holds PeopleDefinitionInspectorView',
    'src/vantora_lib/loads/SpaceLoadDefinitionPage.hpp': 'holds SpaceLoadDefinitionInspectorView',
    'src/vantora_lib/objectpane/BaseObjectPaneView.hpp': 'holds BaseInspectorView',
    'src/vantora_lib/objectpane/CoilLoopsPaneView.hpp': 'holds CoilLoopsInspectorView',
    'src/vantora_lib/objectpane/EMSPaneView.hpp': 'holds EMSInspectorView',
    'src/vantora_lib/objectpane/GenericPaneView.hpp': 'holds GenericInspectorView',
    'src/vantora_lib/objectpane/ObjectPaneController.hpp': 'holds InspectorController',
    'src/vantora_lib/objectpane/ObjectPaneRows.hpp': 'holds InspectorRow',
    'src/vantora_lib/objectpane/ObjectPaneView.hpp': 'holds InspectorView',
    'src/vantora_lib/objectpane/RefrigerationWalkinPaneView.hpp': 'holds RefrigerationWalkinInspectorView',
    'src/vantora_lib/objectpane/ScheduleRulesetPaneView.hpp': 'holds ScheduleRulesetInspectorView',
    'src/vantora_lib/objectpane/SplitterMixerPaneView.hpp': 'holds SplitterMixerInspectorView',
    'src/vantora_lib/objectpane/ThermalZonePaneView.hpp': 'holds ThermalZoneInspectorView',
    'src/vantora_lib/objectpane/WaterToAirPaneView.hpp': 'holds WaterToAirInspectorView',
    # Tables: the header holds a table and is named for it; the classes are its rows.
    'sdk/roriruveru/energyplus/TranslationTable.hpp': 'the translation table; TranslationRow is its row',
    'sdk/roriruveru/model/core/ModelTypeRegistry.hpp': 'the type registry; ModelTypeRule is its row',
    'sdk/roriruveru/model/hvac/HVACParts.hpp': "the units' parts table; PartSlot is its row",
    'sdk/roriruveru/model/schedules/ScheduleTypeRegistry.hpp': 'the schedule type registry; its rows and singleton',
    'sdk/roriruveru/model/schedules/ScheduleTypeTable.hpp': 'the generated schedule type table; ScheduleTypeRow is its row',
    'sdk/roriruveru/model/simulation/EMSActuatorTable.hpp': 'the generated actuator table; EMSActuatorRow is its row',
    'sdk/roriruveru/model/simulation/OutputVariableTable.hpp': 'the generated output variable table; OutputVariableRow is its row',
    'sdk/roriruveru/core/units/UnitTable.hpp': 'the unit table; UnitSymbol is its row',
    'src/vantora_lib/shell/MainTabTable.hpp': 'the main tab table; MainTabRow is its row',
    'src/vantora_lib/document/ModelFormatTable.hpp': 'the model format table, its rows and reports',
    'src/vantora_lib/shell/RightColumnTypeLists.hpp': "the right column's type lists; TypeListRow is its row",
    'src/vantora_lib/loads/LoadKinds.hpp': 'the table of load kinds; LoadKind is its row',
    'src/vantora_lib/constructions/MaterialFields.hpp': "the materials' field table; MaterialField is its row",
    # Functions: the header is a set of functions; the classes are their arguments or results.
    'sdk/roriruveru/energyplus/HVACTranslationShared.hpp': 'what the loop and zone equipment translators share; WaterSide is a row of its table',
    'sdk/roriruveru/model/hvac/HVACTopologyInternal.hpp': 'the internals the topology sources share: port tables and the walk cache',
    'sdk/cli/EngineProcess.hpp': 'running the engine; the outcome and child process types it uses',
    'sdk/cli/StandardReport.hpp': 'writing the standard report; ReportSections selects its parts',
    'sdk/roriruveru/core/AtomicFile.hpp': 'writing files atomically; AtomicOutput is the open file',
    'sdk/roriruveru/core/Enum.hpp': 'the enumeration support the generated enumerations build on',
    'sdk/roriruveru/core/Json.hpp': 'the JSON helpers; JsonLimits are their limits',
    'sdk/roriruveru/core/Logger.hpp': 'the logging functions, their sinks and messages',
    'sdk/roriruveru/core/StringHelpers.hpp': 'the string functions and their case-blind hash and comparison',
    'sdk/roriruveru/core/geometry/ThreeJS.hpp': 'the preview scene format, many small record types',
    'sdk/roriruveru/core/geometry/Triangulation.hpp': 'the triangulation functions; Point3d is their point',
    'sdk/roriruveru/core/units/UnitConversion.hpp': 'the unit conversion functions; UnitDescription is their result',
    'sdk/roriruveru/energyplus/FieldCopy.hpp': 'the field copy functions; CopiedFields tells what a copy takes',
    'sdk/roriruveru/exchange/gbxml/BuildingExchange.hpp': 'the building exchange records shared by gbXML and SDD',
    'sdk/roriruveru/idd/generator/AccessorGenerator.hpp': "the accessor generator's functions; GeneratedFile is their result",
    'sdk/roriruveru/model/hvac/HVACTopology.hpp': 'the HVAC topology functions and their ports, hops and links',
    'sdk/roriruveru/model/hvac/PlantCurves.hpp': 'the makers of plant performance curves; CurveRange is their argument',
    'sdk/roriruveru/model/idd/IddEmbedded.hpp': 'the embedded schema text; EmbeddedIddSource is one file of it',
    'sdk/roriruveru/model/idd/IddParser.hpp': "the schema parser's functions and records",
    'sdk/roriruveru/model/idf/EngineReleases.hpp': 'the engine release differences, as a table and functions',
    'sdk/roriruveru/model/idf/VtmFormat.hpp': "the model file format's reader, writer and records",
    'sdk/roriruveru/model/translators/ThreeJSPlacement.hpp': 'placing scene objects; Placement is their result',
    'sdk/roriruveru/model/vtversion/VersionUpdate.hpp': 'the version update steps; UpdateReport is their result',
    'sdk/roriruveru/workflow/http/HttpMessage.hpp': 'HTTP message text and the reader of one message',
    'sdk/roriruveru/workflow/qmx/QMXPackage.hpp': 'checking a library package; QMXPackageFile is one of its files',
    'src/shared_gui_components/grid/NameOrder.hpp': "the grids' row order functions; Named is their key",
    'src/vantora_app/ProgramEntry.hpp': "the program's start functions, options and process set-up",
    'src/vantora_lib/hvac/ComponentItemFactory.hpp': 'the factory of loop scene items; PlenumColorSource feeds it',
    'src/vantora_lib/hvac/HVACSystemPages.hpp': 'making the HVAC Systems pages; HVACSystemPage is what they make',
    'src/vantora_lib/objectpane/ObjectPanePages.hpp': 'adding pages to component views; TabImages is their image pair',
    'src/vantora_lib/refrigeration/ModelEdit.hpp': 'the refrigeration model edits; MadeObjects is their result',
    'src/vantora_lib/schedules/DayProfileWriteBack.hpp': 'writing drawn day profiles back; DrawnSegment is their input',
}

DEFINITION = re.compile(
    r'^[ \t]*(?:template\s*<[^;{]*?>\s*)?(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)'
    r'\s*(?:<[^;{]*?>\s*)?(?:final\s*)?(?::[^;{]*)?\{', re.M)


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


failures = []
checked = 0
for top in ('src', 'sdk'):
    for folder, dirs, files in os.walk(os.path.join(root, top)):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith('.hpp'):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root).replace(os.sep, '/')
            with open(path, encoding='utf-8', errors='replace') as fh:
                classes = set(DEFINITION.findall(strip_comments(fh.read())))
            if not classes:
                continue
            checked += 1
            if name[:-len('.hpp')] in classes or relative in EXCEPTIONS:
                continue
            failures.append(f'{relative}: declares {", ".join(sorted(classes))}')

stale = [path for path in EXCEPTIONS if not os.path.isfile(os.path.join(root, path))]
for path in stale:
    failures.append(f'{path}: listed as an exception but missing')

if failures:
    print('Headers that declare classes but none of the header\'s name (rename the file after its main class):')
    print('\n'.join('  ' + failure for failure in failures))
    sys.exit(1)
print(f'{checked} headers checked, {len(EXCEPTIONS)} named for a family, table or set of functions')
PYTHON
