// Refrigeration systems and VRF systems. A refrigeration system writes the
// engine's lists it needs (its cases and walk-ins, its compressors, the
// cascade condensers it cools); a walk-in writes its zone boundaries as its
// own groups; both sub-cooler kinds are the engine's one sub-cooler type. A
// VRF system writes its terminal list; a terminal that serves a zone writes
// its fan and coils in a row between its two nodes and joins the zone's
// equipment. Reading back, the objects come in by their fields, and the
// relations are set once they all stand.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include <algorithm>

namespace vantora::energyplus {

using model::ModelObject;
using T = IddObjectType;

namespace {

  using Groups = std::vector<std::vector<std::string>>;

  // A list object of one name per group; answers its name, empty for no names.
  std::string writeNameList(ForwardContext& context, IddObjectType type, const std::string& baseName,
                            const std::vector<std::string>& names) {
    // No names make no list object; the empty answer then goes into the caller's field in place of
    // a list's name.
    if (names.empty()) {
      return std::string();
    }
    IdfObject list(type);
    // The name may differ from baseName where that is taken already, so callers must write the
    // answered name into their field, not the one they asked for.
    const std::string name = context.uniqueName(type, baseName);
    list.setName(name);
    Groups groups;
    for (const auto& member : names) {
      groups.push_back({member});
    }
    list.setExtensibleGroups(groups);
    context.add(list);
    return name;
  }

  // The names an object list has in the engine input, in the same order as the objects. It takes
  // engineName and not the model's name, so that the lists name the objects as they are written.
  template <typename Object>
  std::vector<std::string> engineNames(ForwardContext& context, const std::vector<Object>& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) {
      names.push_back(context.engineName(object));
    }
    return names;
  }

  // The first field of each group, in the list's order. Blank groups are skipped, so the answer
  // can be shorter than the number of groups.
  std::vector<std::string> groupNames(const WorkspaceObject& list) {
    std::vector<std::string> names;
    for (unsigned g = 0; g < list.numExtensibleGroups(); ++g) {
      if (const auto name = list.getExtensibleGroup(g).getString(0); name && !name->empty()) {
        names.push_back(*name);
      }
    }
    return names;
  }

  // The names of the list the field names, or the one object it names itself.
  // The names the field gives, itself or through a list of the type, which
  // is then read into `system`.
  std::vector<std::string> namesIn(ReverseContext& context, const WorkspaceObject& object, const std::string& field,
                                   IddObjectType listType, const ModelObject& system) {
    // An absent field and a blank one are the same here: no names, and nothing marked as read.
    const auto name = getField(object, field).value_or("");
    if (name.empty()) {
      return {};
    }
    context.readField(object, field);
    // The list is looked for first, so a name that both a list and a single object bear is taken
    // as the list's. A list found without any names gives no names, not its own name.
    if (const auto list = context.workspace().getObjectByTypeAndName(listType, name)) {
      context.readInto(*list, system);
      return groupNames(*list);
    }
    return {name};
  }

  // Node names are made from the terminal's engine name: a terminal 'VRF 1' gets 'VRF 1 Inlet
  // Node' and 'VRF 1 Outlet Node'.
  std::string nodeOf(ForwardContext& context, const model::ZoneHVACTerminalUnitVariableRefrigerantFlow& terminal,
                     const char* which) {
    return context.engineName(terminal) + " " + which + " Node";
  }

}  // namespace

// ---------------------------------------------------------------- forward

void forwardRefrigerationSystem(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  // Each writeNameList call adds its list to the context at once and gives back the name the
  // system must hold, so the lists stand before the system is added. The members themselves are
  // only named here, not written.
  const auto system = object.cast<model::RefrigerationSystem>();
  IdfObject engine = context.copied(system, row, row.engineType);
  const std::string name = context.engineName(system);
  auto loads = engineNames(context, system.cases());
  // The walk-ins go behind the cases in one list, as the engine has a single field for both. A
  // system 'Rack' with case 'A' and walk-in 'B' gets the list 'Rack Cases and Walk-ins' of A, B,
  // if that name is free.
  for (const auto& walkin : engineNames(context, system.walkins())) {
    loads.push_back(walkin);
  }
  setField(engine, "Refrigerated Case or Walkin or CaseAndWalkInList Name",
           writeNameList(context, T::Refrigeration_CaseAndWalkInList, name + " Cases and Walk-ins", loads));
  setField(engine, "Compressor or CompressorList Name",
           writeNameList(context, T::Refrigeration_CompressorList, name + " Compressors",
                         engineNames(context, system.compressors())));
  setField(engine, "Refrigeration Transfer Load or TransferLoad List Name",
           writeNameList(context, T::Refrigeration_TransferLoadList, name + " Transfer Loads",
                         engineNames(context, system.cascadeCondenserLoads())));
  context.add(engine);
}

void forwardRefrigerationWalkIn(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  const auto walkin = object.cast<model::RefrigerationWalkIn>();
  IdfObject engine = context.copied(walkin, row, row.engineType);
  // The engine type's own group decides which fields are written and in what order; the boundary's
  // fields are found by name, so their order in the model's type does not matter.
  const auto groupFields = engine.iddObject().extensibleGroup();
  Groups groups;
  for (const auto& boundary : walkin.zoneBoundaries()) {
    std::vector<std::string> group;
    for (const auto& field : groupFields) {
      const auto index = boundary.iddObject().getFieldIndex(field.name());
      std::string text;
      // A field the boundary lacks still puts an empty text into the group. Leaving it out would
      // shift every later value of the group by one field.
      if (index) {
        // A field that points at an object is written by that object's engine name, the other
        // fields by their text. Only the first way follows a name that was changed for the engine.
        if (const auto target = boundary.getTarget(*index)) {
          text = context.engineName(*target);
        } else {
          text = boundary.getString(*index).value_or("");
        }
      }
      group.push_back(text);
    }
    groups.push_back(group);
  }
  engine.setExtensibleGroups(groups);
  context.add(engine);
}

// Writes one engine type for two model types, so the kind has to go into a field.
// reverseRefrigerationSubcooler reads that same field to choose the model's type again; the two
// words must match on both sides.
void forwardRefrigerationSubcooler(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  IdfObject engine = context.copied(object, row, row.engineType);
  setField(engine, "Subcooler Type",
           object.iddObjectType() == T::VT_Refrigeration_Subcooler_Mechanical ? "Mechanical" : "LiquidSuction");
  context.add(engine);
}

void forwardVRFSystem(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  const auto system = object.cast<model::AirConditionerVariableRefrigerantFlow>();
  std::vector<std::string> terminals;
  for (const auto& terminal : system.terminals()) {
    // The same test as in forwardVRFTerminal, which writes only terminals with a zone. A terminal
    // listed here without one would be a name with no object behind it.
    if (terminal.thermalZone()) {
      terminals.push_back(context.engineName(terminal));
    }
  }
  // Checked before anything is copied or listed, so a system left out leaves no list behind in the
  // context.
  if (terminals.empty()) {
    context.leaveOut(object, "none of its terminals serves a zone");
    return;
  }
  IdfObject engine = context.copied(system, row, row.engineType);
  setField(engine, "Zone Terminal Unit List Name",
           writeNameList(context, T::ZoneTerminalUnitList, context.engineName(system) + " Terminals", terminals));
  context.add(engine);
}

void forwardVRFTerminal(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  const auto terminal = object.cast<model::ZoneHVACTerminalUnitVariableRefrigerantFlow>();
  const auto zone = terminal.thermalZone();
  // Only a terminal without a zone is refused for its air loop; one that has a zone is written
  // even if it is on a loop too. This test must come before the plain one for a missing zone,
  // which would otherwise take the loop's case and report it as merely left out.
  if (!zone && terminal.airLoopHVAC()) {
    // The engine would want the terminal under a set-point or a controlling
    // zone of its loop, which the model does not give it: refused, not guessed.
    context.error(describe(object) + " is on air loop '" + terminal.airLoopHVAC()->nameString()
                  + "': a VRF terminal is written for the engine only where it serves a zone");
    return;
  }
  if (!zone) {
    context.leaveOut(object, "it serves no zone");
    return;
  }
  IdfObject engine = context.copied(terminal, row, row.engineType);
  // The two outer nodes are used twice: in the terminal's own fields here and as the ends of the
  // row of parts below. Both must be the same text for the air path to join up.
  const std::string inlet = nodeOf(context, terminal, "Inlet");
  const std::string outlet = nodeOf(context, terminal, "Outlet");
  setField(engine, "Terminal Unit Air Inlet Node Name", inlet);
  setField(engine, "Terminal Unit Air Outlet Node Name", outlet);
  const auto fan = terminal.supplyAirFan();
  const auto cooling = terminal.coolingCoil();
  const auto heating = terminal.heatingCoil();
  // The fan can be of several types, so the engine's type name comes from the fan's translation
  // row; a fan type without a row leaves the field empty. The coils' types are fixed.
  setField(engine, "Supply Air Fan Object Type", rowForModelType(fan.iddObjectType())
                                                   ? rowForModelType(fan.iddObjectType())->engineType.valueDescription()
                                                   : std::string());
  setField(engine, "Supply Air Fan Object Name", context.engineName(fan));
  setField(engine, "Cooling Coil Object Type", "Coil:Cooling:DX:VariableRefrigerantFlow");
  setField(engine, "Cooling Coil Object Name", context.engineName(cooling));
  setField(engine, "Heating Coil Object Type", "Coil:Heating:DX:VariableRefrigerantFlow");
  setField(engine, "Heating Coil Object Name", context.engineName(heating));
  const IddObject idd = engine.iddObject();
  // Goes over the fixed fields after all the others are set, so that only what is still blank is
  // touched. A blank field that can be sized and has no default becomes 'autosize'; one with a
  // default stays blank, so that the default holds.
  for (unsigned i = 0; i < idd.numFields(); ++i) {
    const auto field = idd.getField(i);
    if (field && engine.isEmpty(i) && field->isAutosizable() && !field->defaultValue()) {
      engine.setString(i, "autosize");
    }
  }
  context.add(engine);

  // The air passes the fan first when it blows through, last when it draws through.
  const std::string name = context.engineName(terminal);
  // Anything but 'DrawThrough', a blank placement included, counts as blowing through.
  const bool blowThrough = !istringEqual(terminal.supplyAirFanPlacement(), "DrawThrough");
  std::vector<ModelObject> parts = {cooling, heating};
  // Blowing through gives fan, cooling, heating; drawing through gives cooling, heating, fan. The
  // cooling coil comes before the heating coil either way.
  parts.insert(blowThrough ? parts.begin() : parts.end(), fan);
  std::string from = inlet;
  // Each part's outlet is the next part's inlet. For a terminal 'T' with three parts the nodes run
  // 'T Inlet Node', 'T Node 1', 'T Node 2', 'T Outlet Node'; the last part takes the terminal's
  // outlet instead of a numbered node.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string to = i + 1 == parts.size() ? outlet : name + " Node " + std::to_string(i + 1);
    // unitPart may give no object. The node still moves on, so the names depend only on a part's
    // place in the row.
    if (auto engine = unitPart(context, parts[i], from, to)) {
      context.add(*engine);
    }
    from = to;
  }
}

// ---------------------------------------------------------------- reverse

void reverseWithItsSystem(ReverseContext& /*context*/, const WorkspaceObject& /*object*/, const TranslationRow& /*row*/) {}

void reverseRefrigerationSubcooler(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  // Any other word, a blank one included, makes the liquid suction kind.
  const bool mechanical = istringEqual(getField(object, "Subcooler Type").value_or(""), "Mechanical");
  const IddObjectType type(mechanical ? T::VT_Refrigeration_Subcooler_Mechanical
                                      : T::VT_Refrigeration_Subcooler_LiquidSuction);
  // The row of the chosen model type is preferred to the one handed in, since both kinds come from
  // the same engine type and the row steers the field copy.
  const TranslationRow* own = rowForModelType(type);
  context.add(context.copied(object, own != nullptr ? *own : row, type));
  // The kind lives on as the model object's type, not as a field of it, so the field is marked as
  // read by hand.
  context.readField(object, "Subcooler Type");
}

// Sets the links between objects that stand in the model already, finding both ends by name; it
// must run after they have been loaded. Systems and walk-ins that did not reach the model are
// passed over without a word, while a name that leads nowhere is warned of and costs only its own
// link.
void reverseRefrigeration(ReverseContext& context, model::Model& model) {
  const Workspace& input = context.workspace();
  auto warnMissing = [&](const WorkspaceObject& object, const std::string& name) {
    context.warn(describe(object) + " names '" + name + "', which the model does not hold; the link is left out");
  };
  for (const auto& engine : input.getObjectsByType(T(T::Refrigeration_System))) {
    auto system = model.getModelObjectByName<model::RefrigerationSystem>(engine.nameString());
    if (!system) {
      continue;
    }
    for (const auto& name :
         namesIn(context, engine, "Refrigerated Case or Walkin or CaseAndWalkInList Name", T::Refrigeration_CaseAndWalkInList,
                 *system)) {
      // The field gives bare names without a type, so cases are tried first and then walk-ins; a
      // name that both bear goes to the case.
      if (const auto refrigerationCase = model.getModelObjectByName<model::RefrigerationCase>(name)) {
        system->addCase(*refrigerationCase);
      } else if (const auto walkin = model.getModelObjectByName<model::RefrigerationWalkIn>(name)) {
        system->addWalkin(*walkin);
      } else {
        warnMissing(engine, name);
      }
    }
    for (const auto& name : namesIn(context, engine, "Compressor or CompressorList Name", T::Refrigeration_CompressorList, *system)) {
      if (const auto compressor = model.getModelObjectByName<model::RefrigerationCompressor>(name)) {
        system->addCompressor(*compressor);
      } else {
        warnMissing(engine, name);
      }
    }
  }
  // Loads after every system has its condenser, so that circles show.
  for (const auto& engine : input.getObjectsByType(T(T::Refrigeration_System))) {
    auto system = model.getModelObjectByName<model::RefrigerationSystem>(engine.nameString());
    if (!system) {
      continue;
    }
    for (const auto& name : namesIn(context, engine, "Refrigeration Transfer Load or TransferLoad List Name",
                                    T::Refrigeration_TransferLoadList, *system)) {
      const auto condenser = model.getModelObjectByName<model::RefrigerationCondenserCascade>(name);
      if (!condenser) {
        warnMissing(engine, name);
      } else if (!system->addCascadeCondenserLoad(*condenser)) {
        context.warn(describe(engine) + " cannot cool the system of '" + name
                     + "': that would make systems cool each other in a circle or give the condenser two loads");
      }
    }
  }
  for (const auto& engine : input.getObjectsByType(T(T::Refrigeration_WalkIn))) {
    auto walkin = model.getModelObjectByName<model::RefrigerationWalkIn>(engine.nameString());
    if (!walkin) {
      continue;
    }
    const auto groupFields = engine.iddObject().extensibleGroup();
    // One boundary is made for each group of the walk-in, in the input's order, even where the
    // group's fields are all blank.
    for (unsigned g = 0; g < engine.numExtensibleGroups(); ++g) {
      const auto group = engine.getExtensibleGroup(g);
      model::RefrigerationWalkInZoneBoundary boundary(*walkin);
      // The position in the group finds the value, the field's name finds its place in the
      // boundary, the reverse of how forwardRefrigerationWalkIn builds the groups.
      for (unsigned f = 0; f < groupFields.size(); ++f) {
        const auto text = group.getString(f).value_or("");
        // Blank values are not set, so the boundary keeps what it was made with. A refused value
        // is warned of and the boundary's other fields are still filled.
        if (!text.empty() && !setField(boundary, groupFields[f].name(), text)) {
          context.warn(describe(engine) + ": its zone boundary refuses " + groupFields[f].name() + " '" + text + "'");
        }
      }
    }
  }
}

// As with the refrigeration systems, needs the systems and terminals to stand in the model first.
// Each system takes its terminals in the list's order; a name the model does not hold is warned of
// and skipped.
void reverseVariableRefrigerantFlow(ReverseContext& context, model::Model& model) {
  const Workspace& input = context.workspace();
  for (const auto& engine : input.getObjectsByType(T(T::AirConditioner_VariableRefrigerantFlow))) {
    auto system = model.getModelObjectByName<model::AirConditionerVariableRefrigerantFlow>(engine.nameString());
    if (!system) {
      continue;
    }
    // namesIn also accepts a terminal named directly in the field, without a list.
    for (const auto& name : namesIn(context, engine, "Zone Terminal Unit List Name", T::ZoneTerminalUnitList, *system)) {
      if (const auto terminal = model.getModelObjectByName<model::ZoneHVACTerminalUnitVariableRefrigerantFlow>(name)) {
        system->addTerminal(*terminal);
      } else {
        context.warn(describe(engine) + " names terminal '" + name + "', which the model does not hold");
      }
    }
  }
}

}  // namespace vantora::energyplus
