// Loop controls: set-point managers, availability managers, the mechanical
// ventilation controller and the energy management sensors and actuators.
// Managers and sensors are written as themselves, their nodes and objects by
// the names the engine input gives them. Reading back runs once the loops
// stand, so that managers find their nodes and loops by name.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/HVACTranslationShared.hpp>
#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AvailabilityManagerAssignmentList.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/simulation/EnergyManagementSystem.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include <algorithm>

namespace vantora::energyplus {

using model::ModelObject;
using T = IddObjectType;

namespace {

  // The nodes a manager reads (its side ports) by their engine names.
  void writeNodeFields(ForwardContext& context, const ModelObject& object, IdfObject& engine) {
    // The model and engine types are matched by field name, not by index, since the two layouts
    // may number their fields differently. A port with no target, or one whose name the engine
    // type lacks, is passed over, so the engine field keeps whatever the earlier copy put there.
    // Call this after the object has been copied.
    const auto& idd = object.iddObject();
    for (unsigned i = 0; i < idd.numFields(); ++i) {
      const auto field = idd.getField(i);
      if (!field || !field->isPort()) {
        continue;
      }
      if (const auto target = object.getTarget(i); target && engine.iddObject().getFieldIndex(field->name())) {
        setField(engine, field->name(), context.engineName(*target));
      }
    }
  }

  // A manager type without a Control Variable field counts as not setting minimum humidity. The
  // comparison ignores case. Both the export and the reading back decide through this test which
  // humidifier outlets belong to a manager, so a change here moves both.
  bool setsMinimumHumidity(const ModelObject& manager) {
    const auto variable = manager.iddObject().getFieldIndex("Control Variable");
    return variable && istringEqual(manager.getString(*variable, true).value_or(""), "MinimumHumidityRatio");
  }

  // The outlets of the humidifiers on the loop's supply side and outdoor-air path.
  std::vector<model::Node> humidifierOutletsOf(const model::AirLoopHVAC& air) {
    auto components = air.supplyComponents();
    if (const auto system = air.airLoopHVACOutdoorAirSystem()) {
      const auto outdoor = system->oaComponents();
      components.insert(components.end(), outdoor.begin(), outdoor.end());
    }
    std::vector<model::Node> outlets;
    for (const auto& component : components) {
      const auto type = component.iddObjectType();
      if (type != T::VT_Humidifier_Steam_Electric && type != T::VT_Humidifier_Steam_Gas) {
        continue;
      }
      // The field index is dereferenced unchecked: a type added to the test above must have a
      // field called Outlet Port. A humidifier whose outlet is not connected to a node adds
      // nothing.
      if (auto outlet = component.getModelObjectTarget<model::Node>(*component.iddObject().getFieldIndex("Outlet Port"))) {
        outlets.push_back(std::move(*outlet));
      }
    }
    return outlets;
  }

  // A humidifier works to the minimum humidity set point on its own outlet: a
  // manager that sets one on its loop's supply outlet sets it on the outlets
  // of the loop's humidifiers too. The export lists them beside the manager's
  // node, and reading back leaves them to it.
  std::vector<model::Node> humidifierOutletsSetWith(const ModelObject& manager, const model::Node& node) {
    std::vector<model::Node> outlets;
    const auto air = node.airLoopHVAC();
    if (!air || !setsMinimumHumidity(manager)) {
      return outlets;
    }
    const auto loopOutlets = air->supplyOutletNodes();
    // Only a manager standing on a supply outlet of the loop reaches the humidifiers. One placed
    // further upstream, say between two coils, gets an empty result and controls its own node
    // alone.
    if (std::find(loopOutlets.begin(), loopOutlets.end(), node) == loopOutlets.end()) {
      return outlets;
    }
    for (auto& outlet : humidifierOutletsOf(*air)) {
      // When the humidifier is the last component of the supply side, its outlet is the manager's
      // own node. Leaving it out keeps that node from being listed twice, because the caller
      // already puts it first.
      if (outlet != node) {
        outlets.push_back(std::move(outlet));
      }
    }
    return outlets;
  }

  // The engine names of the humidifier outlets the manager sets beside its
  // node, but those a manager of the outlet's own sets.
  std::vector<std::string> humidifierOutlets(ForwardContext& context, const ModelObject& manager,
                                             const model::Node& node) {
    std::vector<std::string> outlets;
    for (const auto& outlet : humidifierOutletsSetWith(manager, node)) {
      const auto managers = outlet.setpointManagers();
      // A manager of the outlet's own takes precedence, otherwise two managers would set the same
      // humidity on one node. With humidifier outlets A and B, where B carries its own minimum
      // humidity manager, only A is returned. A temperature manager on B would not hold it back.
      if (std::none_of(managers.begin(), managers.end(), [](const auto& own) { return setsMinimumHumidity(own); })) {
        outlets.push_back(context.engineName(outlet));
      }
    }
    return outlets;
  }

  // Gives the type as the text that stands in an availability list. readAvailabilityManagers turns
  // the same text back into a type, so the two must keep to one spelling.
  std::string engineTypeName(IddObjectType type) {
    return type.valueDescription();
  }

  // The model object the engine's name stands for: the first of that name
  // that offers the actuator, else the first of that name.
  std::optional<ModelObject> actuatedObject(const model::Model& model, const std::string& name,
                                            const model::EMSActuatorNames& names) {
    // Names need not be unique across object types, so the component type and control type decide
    // between objects that share one. If the first object of the name does not offer the pair and
    // the second does, the second is returned; if neither does, the first is. The result is empty
    // only when no model object has the name.
    std::optional<ModelObject> first;
    for (const auto& object : model.getObjectsByName(name)) {
      const auto candidate = object.optionalCast<ModelObject>();
      if (!candidate) {
        continue;
      }
      const auto& offered = candidate->emsActuatorNames();
      if (std::find(offered.begin(), offered.end(), names) != offered.end()) {
        return candidate;
      }
      if (!first) {
        first = candidate;
      }
    }
    return first;
  }

  // The row that reads the engine type back as a model object of the class.
  const TranslationRow* rowOfClass(IddObjectType engineType, model::detail::ModelClass modelClass) {
    // Several rows may share an engine type, so the class of the model type settles which one is
    // meant, and the first match in table order wins. Callers must handle null, which means that
    // no row of that class reads the type.
    for (const auto& row : translationRows()) {
      if (row.engineType == engineType && model::detail::isA(row.modelType, modelClass)) {
        return &row;
      }
    }
    return nullptr;
  }

  // A manager's node fields are the topology's ports: the reading places
  // them on the model's nodes below rather than copying their names.
  std::vector<GivenField> portsLeftToPlacing(IddObjectType modelType) {
    // Collects the index of each port field of the model type for the copy to treat as already
    // given. A type the factory does not know yields an empty list.
    std::vector<GivenField> given;
    if (const auto idd = IddFactory::instance().getObject(modelType)) {
      for (unsigned i = 0; i < idd->numFields(); ++i) {
        if (const auto field = idd->getField(i); field && field->isPort()) {
          given.emplace_back(i, std::string_view());
        }
      }
    }
    return given;
  }

  // Makes the model object for one engine object, leaving its ports to the caller: the copy is
  // built outside the model first and then added. The result is typed loosely because set-point
  // and availability managers share this step, and each caller casts it to the class its row was
  // chosen for. When the model refuses the object, the warning is already given and the caller
  // only has to skip it.
  std::optional<IdfObject> readBack(ReverseContext& context, model::Model& model, const WorkspaceObject& engine,
                                    const TranslationRow& row) {
    const IdfObject free = context.copied(engine, row, row.modelType, portsLeftToPlacing(row.modelType));
    if (auto added = model.addObject(free)) {
      context.readInto(engine, *added);
      return added->cast<IdfObject>();
    }
    context.warn(describe(engine) + " is left out: the model refuses it");
    return std::nullopt;
  }

  // A humidity manager names its zone by the zone's air node.
  void readControlZone(ReverseContext& context, model::Model& model, const WorkspaceObject& engine,
                       model::SetpointManager& manager) {
    // The engine names the air node while the model points at the zone, so the way back goes
    // through the equipment connections. A node name such as 'Zone 1 Air' is looked up among them,
    // and the Zone Name of the matching entry, 'Zone 1', finds the model's zone. If any step fails
    // the pointer stays unset, and a later export falls back on the loop's first zone in
    // controlZone.
    const auto zoneNode = getField(engine, "Control Zone Air Node Name");
    const auto field = manager.iddObject().getFieldIndex("Control Zone Name");
    if (!zoneNode || zoneNode->empty() || !field) {
      return;
    }
    for (const auto& connections : context.workspace().getObjectsByType(T(T::ZoneHVAC_EquipmentConnections))) {
      if (istringEqual(getField(connections, "Zone Air Node Name").value_or(""), *zoneNode)) {
        if (const auto zone = model.getModelObjectByName<model::ThermalZone>(getField(connections, "Zone Name").value_or(""))) {
          manager.setPointer(*field, zone->handle());
        }
        // The search ends at the first connection with this air node, whether or not the model
        // holds its zone.
        return;
      }
    }
  }

  // The nodes a manager reads are the model's nodes the input names. A
  // mixed-air manager takes its fan's two nodes together or neither, and
  // then follows its loop's supply fan, as one placed by hand does.
  void readSensorNodes(ReverseContext& context, const model::Model& model, const WorkspaceObject& engine,
                       const ModelObject& manager) {
    const auto impl = manager.getImpl<model::detail::Impl>();
    const bool mixedAir = manager.iddObjectType() == T::VT_SetpointManager_MixedAir;
    struct Found
    {
      unsigned field;
      model::Node node;
      bool fan;
    };
    // Nodes are gathered first and written afterwards, because whether a fan node may be written
    // depends on the other one, which may come later in the field order.
    std::vector<Found> found;
    std::vector<std::string> missing;
    bool fanMissing = false;
    const auto& fields = manager.iddObject().impl().data.fields;
    for (unsigned index = 0; index < fields.size(); ++index) {
      // Only ports marked as sensors are handled here. The node a manager controls is placed
      // through addToNode instead.
      if (fields[index].portPath != "sensor") {
        continue;
      }
      const std::string& fieldName = fields[index].name;
      const std::string node = getField(engine, fieldName).value_or("");
      if (node.empty()) {
        continue;
      }
      const bool fan = fieldName.starts_with("Fan ");
      if (auto modelNode = model.getModelObjectByName<model::Node>(node)) {
        found.push_back({index, *modelNode, fan});
        continue;
      }
      missing.push_back(fieldName + " '" + node + "'");
      fanMissing = fanMissing || fan;
    }
    // If a mixed-air manager names a fan inlet the model holds and a fan outlet it does not, the
    // inlet sits in the list but is not written, so both fan fields stay open. followTheLoop fills
    // the pair only when both are empty; writing one half would stop it. A reference node that was
    // found is written all the same, and other manager types keep each node found.
    for (const auto& [field, node, fan] : found) {
      if (!(mixedAir && fanMissing && fan)) {
        model::detail::writePort(impl, field, node.getImpl());
      }
    }
    if (missing.empty()) {
      return;
    }
    context.warn(describe(engine) + " names " + commaJoined(missing) + ", which the model holds no node of"
                 + (mixedAir && fanMissing ? ": it follows the supply fan of its loop" : ""));
  }

  // Whether the export lists the node beside the manager's own itself (see
  // humidifierOutletsSetWith).
  bool isHumidifierOutletFor(const model::SetpointManager& manager, const model::Node& node) {
    // The manager must already stand on its node, because the loop and its humidifiers are reached
    // from there. Without a node the answer is false.
    const auto own = manager.setpointNode();
    const auto outlets = own ? humidifierOutletsSetWith(manager, *own) : std::vector<model::Node>();
    return std::find(outlets.begin(), outlets.end(), node) != outlets.end();
  }

  // A manager controls every node of its node list: the model holds one
  // manager a node, so each node after the manager's own (`nodeNames`
  // begins with it) gets a copy named after it.
  void readFurtherNodes(ReverseContext& context, model::Model& model, const WorkspaceObject& engine,
                        const model::SetpointManager& manager, const std::vector<std::string>& nodeNames) {
    std::vector<std::string> copies;
    for (std::size_t i = 1; i < nodeNames.size(); ++i) {
      auto node = model.getModelObjectByName<model::Node>(nodeNames[i]);
      // The export adds these outlets again by itself. A copy placed here would become a manager
      // of the outlet's own, and the next export would then write two managers where the input had
      // one. No warning is given, as nothing is lost.
      if (node && isHumidifierOutletFor(manager, *node)) {
        continue;
      }
      // The copy is cloned before its node is known to be usable, and removed again when the node
      // is missing or refuses it, so that no unplaced copy is left in the model. Its sensor nodes
      // are read only once it stands on a node.
      auto copy = manager.clone(model).cast<model::SetpointManager>();
      copy.setName(manager.nameString() + " " + nodeNames[i]);
      if (!node || !copy.addToNode(*node)) {
        copy.remove();
        context.warn(describe(engine) + " controls '" + nodeNames[i] + "', which is no free node of a loop");
        continue;
      }
      readSensorNodes(context, model, engine, copy);
      context.readInto(engine, copy);
      copies.push_back("'" + copy.nameString() + "'");
    }
    // One message covers all copies of the list, so the modeller learns why there are more
    // managers than the input had. A list whose further nodes are all humidifier outlets or
    // refused makes no copies and gets no such message.
    if (!copies.empty()) {
      context.warn(describe(engine) + " controls the nodes of NodeList '"
                   + getField(engine, "Setpoint Node or NodeList Name").value_or("")
                   + "': the model holds a manager on each, " + commaJoined(copies) + " beside it");
    }
  }

  // Goes through the translation table rather than a fixed list of types, so a new set-point
  // manager type needs only its row. For each object the order matters: it is created, given its
  // zone, placed on a node, and only then given its sensors and its copies, since the copies are
  // judged by the node the manager stands on.
  void readSetpointManagers(ReverseContext& context, model::Model& model) {
    for (const auto& row : translationRows()) {
      if (!model::detail::isA(row.modelType, model::detail::ModelClass::SetpointManager)) {
        continue;
      }
      for (const auto& engine : context.workspace().getObjectsByType(row.engineType)) {
        auto made = readBack(context, model, engine, row);
        if (!made) {
          continue;
        }
        auto manager = made->cast<model::SetpointManager>();
        readControlZone(context, model, engine, manager);
        const std::string controlled = getField(engine, "Setpoint Node or NodeList Name").value_or("");
        std::optional<WorkspaceObject> list;
        std::vector<std::string> nodeNames = nodesNamed(context.workspace(), controlled, &list);
        if (nodeNames.empty()) {
          nodeNames = {controlled};  // an empty list: told of below as no node of a loop
        } else if (list) {
          context.readInto(*list, manager);
        }
        // The manager stands on the first node of its list the model holds
        // free, the nodes after it get copies.
        std::size_t first = 0;
        // For a list of A, B and C where the model holds no A, the loop warns of A, places the
        // manager on B and stops with the index at 1. The names from B onward go to
        // readFurtherNodes, which skips its first entry and gives C a copy. Nodes passed over here
        // have had their warning and are not tried again.
        for (; first < nodeNames.size(); ++first) {
          auto node = model.getModelObjectByName<model::Node>(nodeNames[first]);
          if (node && manager.addToNode(*node)) {
            break;
          }
          context.warn(describe(engine) + " controls '" + nodeNames[first] + "', which is no free node of a loop");
        }
        // No node took the manager, and each name has been warned of, so there is nothing to read
        // sensors or copies for.
        if (first == nodeNames.size()) {
          continue;
        }
        readSensorNodes(context, model, engine, manager);
        readFurtherNodes(context, model, engine, manager, {nodeNames.begin() + static_cast<std::ptrdiff_t>(first), nodeNames.end()});
      }
    }
  }

  // The managers of each loop's list after the availability schedule's own.
  void readAvailabilityManagers(ReverseContext& context, model::Model& model) {
    // Works from the engine's loops to their lists, so a manager that no loop's list names is not
    // read here. Loops are matched to the model by name and must exist already; a loop without a
    // list is skipped.
    const auto& input = context.workspace();
    for (const auto loopType : {T::AirLoopHVAC, T::PlantLoop}) {
      for (const auto& engineLoop : input.getObjectsByType(T(loopType))) {
        auto loop = model.getModelObjectByName<model::Loop>(engineLoop.nameString());
        const auto list = input.getObjectByTypeAndName(
          T(T::AvailabilityManagerAssignmentList), getField(engineLoop, "Availability Manager List Name").value_or(""));
        if (!loop || !list) {
          continue;
        }
        bool scheduleRead = false;
        for (const auto& group : list->extensibleGroups()) {
          const auto type = group.getString(0).value_or("");
          const auto name = group.getString(1).value_or("");
          const auto engine = input.getObjectByTypeAndName(T(type), name);
          if (!engine) {
            continue;
          }
          // Only the first scheduled manager of a list stands for the loop's availability
          // schedule. A second one in the same list goes on to be read as a manager of its own.
          if (!scheduleRead && engine->iddObjectType() == T(T::AvailabilityManager_Scheduled)) {
            scheduleRead = true;  // the loop's availability schedule
            continue;
          }
          auto air = loop->optionalCast<model::AirLoopHVAC>();
          const auto controlType = getField(*engine, "Control Type").value_or("");
          // The export writes an air loop's night cycle setting as a manager named after the loop,
          // so for a loop 'Main' an entry 'Main Night Cycle' goes back into the setting. The
          // setter comes last in the condition because it changes the loop: it must run only once
          // the type and name agree. If it refuses the control type, or the name differs, the
          // entry is read as a separate manager below.
          if (air && engine->iddObjectType() == T(T::AvailabilityManager_NightCycle)
              && istringEqual(name, engineLoop.nameString() + " Night Cycle")
              && air->setNightCycleControlType(controlType)) {
            context.readInto(*engine, *air);
            continue;
          }
          std::optional<model::AvailabilityManager> manager;
          const TranslationRow* row =
            rowOfClass(engine->iddObjectType(), model::detail::ModelClass::AvailabilityManager);
          if (row != nullptr) {
            // Several loops may list the same engine manager. The first loop to name it creates
            // the model object, and later loops find that object by name and share it. The type is
            // checked as well, so that an unrelated availability manager of the same name is not
            // taken instead.
            manager = model.getModelObjectByName<model::AvailabilityManager>(name);
            if (!manager || manager->iddObjectType() != row->modelType) {
              if (auto made = readBack(context, model, *engine, *row)) {
                manager = made->cast<model::AvailabilityManager>();
                readSensorNodes(context, model, *engine, *manager);
              }
            }
          }
          if (manager) {
            loop->addAvailabilityManager(*manager);
          }
        }
      }
    }
  }

  // Starts from the outdoor air controllers, because a ventilation object is tied to a loop only
  // through the controller that names it. The values go to the ventilation object the model's
  // controller already has, rather than to a new one, so the controllers must have been read
  // before.
  void readMechanicalVentilation(ReverseContext& context, model::Model& model) {
    const auto& input = context.workspace();
    const TranslationRow* row = rowForModelType(T(T::VT_Controller_MechanicalVentilation));
    for (const auto& engine : input.getObjectsByType(T(T::Controller_OutdoorAir))) {
      const auto ventilation = input.getObjectByTypeAndName(
        T(T::Controller_MechanicalVentilation), getField(engine, "Mechanical Ventilation Controller Name").value_or(""));
      const auto controller = model.getModelObjectByName<model::ControllerOutdoorAir>(engine.nameString());
      if (!ventilation || !controller || row == nullptr) {
        continue;
      }
      auto target = controller->controllerMechanicalVentilation();
      IdfObject values = target;
      context.copyInto(*ventilation, values, *row);
      context.readField(engine, "Mechanical Ventilation Controller Name");
    }
  }

  // Actuators need their component in the model before they can be built, so one whose component
  // cannot be found is warned of and reported as untranslated. Sensors are built from the output
  // variable's name and need no object to exist.
  void readEnergyManagement(ReverseContext& context, model::Model& model) {
    const auto& input = context.workspace();
    for (const auto& engine : input.getObjectsByType(T(T::EnergyManagementSystem_Actuator))) {
      const model::EMSActuatorNames names(getField(engine, "Actuated Component Type").value_or(""),
                                          getField(engine, "Actuated Component Control Type").value_or(""));
      const auto object =
        actuatedObject(model, getField(engine, "Actuated Component Unique Name").value_or(""), names);
      if (!object) {
        context.warn(describe(engine) + " actuates an object the model does not have");
        context.untranslated(engine);
        continue;
      }
      model::EnergyManagementSystemActuator actuator(*object, names.componentTypeName(), names.controlTypeName());
      actuator.setName(engine.nameString());
      context.readInto(engine, actuator);
    }
    for (const auto& engine : input.getObjectsByType(T(T::EnergyManagementSystem_Sensor))) {
      model::EnergyManagementSystemSensor sensor(model,
                                                 getField(engine, "Output:Variable or Output:Meter Name").value_or(""));
      sensor.setName(engine.nameString());
      // A key that names a model object is kept as its handle, as the inspector writes it.
      const auto key = getField(engine, "Output:Variable or Output:Meter Index Key Name").value_or("");
      const auto named = model.getObjectsByName(key);
      // Held as a handle, the key still points to the object after a rename, and
      // forwardEnergyManagementSensor turns it back into a name. If several objects share the
      // name, the first is taken. A key that names nothing in the model is kept as plain text.
      sensor.setKeyName(named.empty() ? key : toString(named.front().handle()));
      context.readInto(engine, sensor);
    }
  }

}  // namespace

namespace {

  // A node without managers gives false, as does one with humidity managers alone.
  bool controlsTemperature(const model::Node& node) {
    const auto managers = node.setpointManagers();
    return std::any_of(managers.begin(), managers.end(),
                       [](const model::SetpointManager& manager) { return setsTemperature(manager); });
  }

  // The engine names of the nodes before and after the loop's supply fan.
  std::optional<std::pair<std::string, std::string>> supplyFanNodes(ForwardContext& context,
                                                                    const model::AirLoopHVAC& loop) {
    const auto fan = loop.supplyFan();
    // Both nodes or none: a mixed-air manager works from the difference between them, so a fan
    // connected on one side only counts as no fan.
    const auto inlet = fan ? fan->inletModelObject() : std::nullopt;
    const auto outlet = fan ? fan->outletModelObject() : std::nullopt;
    if (!inlet || !outlet) {
      return std::nullopt;
    }
    return std::pair{context.engineName(*inlet), context.engineName(*outlet)};
  }

  // What a mixed-air manager leaves unnamed follows its loop: the set-point
  // of the supply outlet, the rise across the supply fan.
  void followTheLoop(ForwardContext& context, const model::AirLoopHVAC& loop, IdfObject& engine) {
    // Fills only what is empty, so nodes the modeller chose are kept. It must therefore run after
    // the manager's own nodes have been written.
    if (getField(engine, "Reference Setpoint Node Name").value_or("").empty()) {
      setField(engine, "Reference Setpoint Node Name", context.engineName(loop.supplyOutletNode()));
    }
    const auto fan = supplyFanNodes(context, loop);
    // The two fan nodes are filled as a pair. If the manager names just one, neither is touched,
    // since a node of its own beside one of the loop's fan would give the temperature rise across
    // something else.
    if (fan && getField(engine, "Fan Inlet Node Name").value_or("").empty()
        && getField(engine, "Fan Outlet Node Name").value_or("").empty()) {
      setField(engine, "Fan Inlet Node Name", fan->first);
      setField(engine, "Fan Outlet Node Name", fan->second);
    }
  }

  // The zone a single-zone manager works for: the model's, or where the model
  // leaves it without one, the first zone of its loop; where the loop serves
  // several, the modeller hears which one was taken.
  std::optional<model::ThermalZone> controlZone(ForwardContext& context, const ModelObject& manager,
                                                const model::AirLoopHVAC& loop) {
    // A manager type without this field gets no zone at all, which makes giveZoneAndLoop leave out
    // every zone field for it.
    const auto field = manager.iddObject().getFieldIndex("Control Zone Name");
    if (!field) {
      return std::nullopt;
    }
    if (auto zone = manager.getModelObjectTarget<model::ThermalZone>(*field)) {
      return zone;
    }
    const auto zones = loop.thermalZones();
    if (zones.empty()) {
      return std::nullopt;
    }
    // A loop with one zone leaves no doubt, so nothing is said. With three zones the first is
    // taken and the warning names it along with the count of 3.
    if (zones.size() > 1) {
      context.warn(describe(manager) + " names no control zone: it controls '" + context.engineName(zones.front())
                   + "', the first of the " + std::to_string(zones.size()) + " zones of '"
                   + context.engineName(loop) + "'");
    }
    return zones.front();
  }

  // What the engine reads of the zone and the loop a manager works for, by
  // the names the engine input gives them: the zone, its air node, and the
  // node at which the zone takes in the loop's air.
  void giveZoneAndLoop(ForwardContext& context, const ModelObject& manager, const model::Node& node, IdfObject& engine) {
    const auto loop = node.airLoopHVAC();
    if (!loop) {
      return;
    }
    // Written before the zone is looked up, so a manager gets its loop's name even when no zone
    // can be found for it.
    if (engine.iddObject().getFieldIndex("HVAC Air Loop Name")) {
      setField(engine, "HVAC Air Loop Name", context.engineName(*loop));
    }
    const auto zone = controlZone(context, manager, *loop);
    if (!zone) {
      return;
    }
    const std::vector<std::pair<const char*, std::string>> zoneFields = {
      {"Control Zone Name", context.engineName(*zone)},
      {"Zone Node Name", zoneAirNode(context, *zone)},
      {"Control Zone Air Node Name", zoneAirNode(context, *zone)},
      {"Zone Inlet Node Name", zoneInletNode(context, *loop, *zone)},
    };
    // Engine types differ in which of these fields they have, and two of the names stand for the
    // same air node. Each value is offered to the engine object and written only where its type
    // has the field.
    for (const auto& [field, value] : zoneFields) {
      if (engine.iddObject().getFieldIndex(field)) {
        setField(engine, field, value);
      }
    }
  }

}  // namespace

// Gives a coil's outlet a temperature set point derived from the loop's, written straight to the
// engine input without a model object. With 13 degrees at the supply outlet and a rise of 1 degree
// across a fan after the coil, the coil has to deliver 12. Nothing is written if the outlet
// already has a temperature manager, the supply outlet has none to follow, or no connected supply
// fan is found.
void giveCoilOutletSetpoint(ForwardContext& context, const model::HVACComponent& coil) {
  const auto loop = coil.airLoopHVAC();
  // The air-side name is tried first, because a coil that also has a water side names its outlets
  // separately.
  auto outletField = coil.iddObject().getFieldIndex("Air Outlet Port");
  if (!outletField) {
    outletField = coil.iddObject().getFieldIndex("Outlet Port");
  }
  const auto outlet = outletField ? coil.getModelObjectTarget<model::Node>(*outletField) : std::nullopt;
  // The loop and outlet are tested first since the later conditions dereference them.
  if (!loop || !outlet || controlsTemperature(*outlet) || !controlsTemperature(loop->supplyOutletNode())
      || !supplyFanNodes(context, *loop)) {
    return;
  }
  IdfObject manager(T::SetpointManager_MixedAir);
  manager.setName(context.uniqueName(T::SetpointManager_MixedAir, context.engineName(coil) + " Outlet Setpoint"));
  setField(manager, "Control Variable", "Temperature");
  setField(manager, "Setpoint Node or NodeList Name", context.engineName(*outlet));
  followTheLoop(context, *loop, manager);
  context.add(manager);
}

void forwardSetpointManager(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const auto manager = object.cast<model::SetpointManager>();
  const auto node = manager.setpointNode();
  // Checked before anything is copied: the node's name, the humidifiers, the loop and the zone
  // below are all reached through this node.
  if (!node || model::detail::loopsOf(node->getImpl()).empty()) {
    context.leaveOut(object, "it controls no node of a loop");
    return;
  }
  IdfObject engine = context.copied(object, row, row.engineType);
  writeNodeFields(context, object, engine);
  std::string controlled = context.engineName(*node);
  if (const auto outlets = humidifierOutlets(context, object, *node); !outlets.empty()) {
    IdfObject list(T::NodeList);
    const std::string listName = context.uniqueName(T::NodeList, context.engineName(object) + " Nodes");
    list.setName(listName);
    // The manager's own node goes first. Reading back places the manager on the first node of the
    // list it can use, and recognises the outlets after it as the humidifiers' from there. The
    // list is added to the output before the manager that refers to it.
    std::vector<std::vector<std::string>> groups = {{controlled}};
    for (const auto& outlet : outlets) {
      groups.push_back({outlet});
    }
    list.setExtensibleGroups(groups);
    context.add(list);
    controlled = listName;
  }
  setField(engine, "Setpoint Node or NodeList Name", controlled);
  // Follows writeNodeFields, because only the nodes still empty after it are taken from the loop.
  if (const auto air = node->airLoopHVAC(); air && object.iddObjectType() == T(T::VT_SetpointManager_MixedAir)) {
    followTheLoop(context, *air, engine);
  }
  giveZoneAndLoop(context, object, *node, engine);
  context.add(engine);
}

// Writes the manager alone. Its place in a loop's list comes from availabilityGroups, which names
// it through the same context.
void forwardAvailabilityManager(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  IdfObject engine = context.copied(object, row, row.engineType);
  writeNodeFields(context, object, engine);
  context.add(engine);
}

// Builds the entries of a loop's availability list as pairs of type and name, in the order
// readAvailabilityManagers reads them. The manager for the loop's availability schedule is not
// among them. A manager whose type has no translation row is left out, so the list does not name
// an object that was not translated.
std::vector<std::vector<std::string>> availabilityGroups(ForwardContext& context, const model::Loop& loop,
                                                         const std::string& loopName) {
  std::vector<std::vector<std::string>> groups;
  for (const auto& manager : loop.availabilityManagers()) {
    if (const TranslationRow* row = rowForModelType(manager.iddObjectType())) {
      groups.push_back({engineTypeName(row->engineType), context.engineName(manager)});
    }
  }
  const auto air = loop.optionalCast<model::AirLoopHVAC>();
  // The night cycle is a setting of the air loop in the model but an object of its own in the
  // engine, so it is made here and listed last. StayOff means that no object is needed. Its name
  // is built from the loop's, which is how the reading back tells it from a manager added by hand.
  if (air && !istringEqual(air->nightCycleControlType(), "StayOff")) {
    IdfObject nightCycle(T::AvailabilityManager_NightCycle);
    const std::string name = context.uniqueName(T::AvailabilityManager_NightCycle, loopName + " Night Cycle");
    nightCycle.setName(name);
    setField(nightCycle, "Applicability Schedule Name", context.engineName(loop.availabilitySchedule()));
    setField(nightCycle, "Fan Schedule Name", context.engineName(loop.availabilitySchedule()));
    setField(nightCycle, "Control Type", air->nightCycleControlType());
    context.add(nightCycle);
    groups.push_back({"AvailabilityManager:NightCycle", name});
  }
  return groups;
}

// Returns the name of the object written, for the controller to refer to, or an empty string when
// the controller has no ventilation object.
std::string writeMechanicalVentilation(ForwardContext& context, const model::ControllerOutdoorAir& controller,
                                       const model::AirLoopHVAC& loop) {
  const auto ventilation = controller.getModelObjectTarget<model::ControllerMechanicalVentilation>(
    *controller.iddObject().getFieldIndex("Controller Mechanical Ventilation Name"));
  const TranslationRow* row = rowForModelType(T(T::VT_Controller_MechanicalVentilation));
  if (!ventilation || row == nullptr) {
    return {};
  }
  IdfObject engine = context.copied(*ventilation, *row, row->engineType);
  std::vector<std::vector<std::string>> zones;
  // The zones are taken from the loop as it stands, one group for each, with the fields after the
  // zone name left blank. A loop serving two zones gives two groups.
  for (const auto& zone : loop.thermalZones()) {
    zones.push_back({context.engineName(zone), "", ""});
  }
  engine.setExtensibleGroups(zones);
  context.add(engine);
  return engine.nameString();
}

void forwardEnergyManagementActuator(ForwardContext& context, const model::ModelObject& object,
                                     const TranslationRow& row) {
  const auto actuator = object.cast<model::EnergyManagementSystemActuator>();
  const auto target = actuator.actuatedComponent();
  if (!target) {
    context.leaveOut(object, "it actuates nothing");
    return;
  }
  IdfObject engine = context.copied(object, row, row.engineType);
  // The engine finds the component by name, so this must be the name the component itself is
  // written under. Reading back looks the object up by this name together with its two actuator
  // type names.
  setField(engine, "Actuated Component Unique Name", context.engineName(*target));
  context.add(engine);
}

void forwardEnergyManagementSensor(ForwardContext& context, const model::ModelObject& object,
                                   const TranslationRow& row) {
  const auto sensor = object.cast<model::EnergyManagementSystemSensor>();
  IdfObject engine = context.copied(object, row, row.engineType);
  // A key that is an object's handle names the object.
  std::string key = sensor.keyName().value_or("");
  // Text that is not a handle gives a null UUID and passes through unchanged, so keys typed by the
  // modeller are kept. A handle is exchanged for the name its object has in the engine input, the
  // reverse of what readEnergyManagement does.
  const UUID handle = toUUID(key);
  if (!handle.isNull()) {
    if (const auto keyed = context.model().getObject(handle)) {
      key = context.engineName(*keyed);
    }
  }
  setField(engine, "Output:Variable or Output:Meter Index Key Name", key);
  context.add(engine);
}

// Energy management comes last because an actuator looks up its component among the objects
// already in the model, which may include managers made by the steps before it.
void reverseHVACControls(ReverseContext& context, model::Model& model) {
  readSetpointManagers(context, model);
  readAvailabilityManagers(context, model);
  readMechanicalVentilation(context, model);
  readEnergyManagement(context, model);
}

}  // namespace vantora::energyplus
