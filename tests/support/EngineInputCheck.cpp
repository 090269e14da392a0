/*
 * Reads a building model in the engine's own input format and reports, without running the engine,
 * where the input contradicts itself: names that resolve to nothing, nodes that do not meet,
 * sizing that is switched off. The entry points at the end turn a stream, text, file or workspace
 * into one IdfFile and hand it to Check, whose run() first sorts out what the reader left out,
 * then builds lookup tables, then lets each check add findings to a shared report. The tables must
 * be complete before the checks start, since those mostly look names up in them. Names are
 * compared without regard to letter case throughout.
 */
#include "support/EngineInputCheck.hpp"

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/time/Date.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/simulation/GovernedField.hpp>

#include <boost/filesystem/fstream.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace vantora::test {

namespace {

  using Fault = EngineInputFault;
  using Names = std::unordered_set<std::string>;

  // Every table and set below is filled and searched through this upper-cased form, so "Fan 1" and
  // "FAN 1" are one entry. A lookup with the raw text would miss.
  std::string key(std::string_view text) {
    return asciiUpper(text);
  }

  // The size test comes first because the comparison is made on a cut of exactly the head's
  // length; a shorter text can never match.
  bool startsWith(std::string_view text, std::string_view head) {
    return text.size() >= head.size() && istringEqual(text.substr(0, head.size()), head);
  }

  // The size test also keeps the subtraction from wrapping below zero when the tail is longer than
  // the text.
  bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && istringEqual(text.substr(text.size() - tail.size()), tail);
  }

  // Wraps names for messages, so that an empty one still shows, as ''.
  std::string quoted(const std::string& text) {
    return "'" + text + "'";
  }

  // Gives an empty string both when the type has no field of that name and when the field is blank
  // or absent. Callers that must tell these apart ask hasField() first.
  std::string fieldText(const IdfObject& object, const std::string& fieldName) {
    const auto index = object.iddObject().getFieldIndex(fieldName);
    return index ? object.getString(*index).value_or("") : std::string();
  }

  // The repeating entries of an object as plain text, one inner vector for each entry, in the
  // object's order. Entries can be shorter than the dictionary's group, so callers test an entry's
  // size before they index into it.
  std::vector<std::vector<std::string>> groupsOf(const IdfObject& object) {
    std::vector<std::vector<std::string>> groups;
    for (const auto& group : object.extensibleGroups()) {
      groups.push_back(group.fields());
    }
    return groups;
  }

  // The name the engine knows an object by; sizing objects go by the zone or
  // loop they size, their first field.
  std::string labelOf(const IdfObject& object) {
    // An empty name is treated like no name at all, so both fall through to the first field.
    if (const auto name = object.name(); name && !name->empty()) {
      return *name;
    }
    // An object without fields gets an empty label rather than a read past its end.
    return object.numFields() > 0 ? object.getString(0).value_or("") : std::string();
  }

  // Engine types are named by words of letters and digits, each beginning
  // with a letter, joined by colons ("Coil:Cooling:DX:SingleSpeed").
  bool couldBeEngineType(std::string_view type) {
    // True while the next character must begin a word. "Coil:Cooling" passes; "0.5" fails at its
    // first digit, "Coil::DX" at the second colon.
    bool wordStart = true;
    for (const char c : type) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == ':' && !wordStart) {
        wordStart = true;
      } else if (std::isalpha(byte) || (!wordStart && std::isdigit(byte))) {
        wordStart = false;
      } else {
        return false;
      }
    }
    // Still waiting for a word at the end means the text was empty or ended in a colon, as "Coil:"
    // does; neither is a type.
    return !wordStart;
  }

  // The colon in the head keeps the match to the whole family of types and away from a type that
  // merely begins with the same letters.
  bool isSetpointManager(const std::string& type) {
    return startsWith(type, "SetpointManager:");
  }

  // Whole names are compared, so other objects whose type begins with "Sizing:" are not counted.
  bool isSizing(const std::string& type) {
    return istringEqual(type, "Sizing:Zone") || istringEqual(type, "Sizing:System") || istringEqual(type, "Sizing:Plant");
  }

  // Objects that name nodes without being on them: their nodes make none.
  bool onlyWatchesNodes(const std::string& type) {
    // index() leaves these out when it gathers the nodes that exist. Otherwise a manager or node
    // list naming a misspelt node would itself vouch for that node, and the checks on named nodes
    // would find nothing.
    return isSetpointManager(type) || startsWith(type, "Controller:") || startsWith(type, "AvailabilityManager:")
           || istringEqual(type, "NodeList");
  }

  // What a plant loop's supply equipment serves, by engine type.
  struct EquipmentKind
  {
    // Matched as a beginning, so "Chiller:" covers every chiller type, while an entry without a
    // colon such as "DistrictHeating" also covers longer names that begin with it.
    const char* typeHead;
    // Compared with the "Loop Type" field of Sizing:Plant, so it has to be spelled as that field's
    // values are.
    const char* loopType;
  };
  // A type that serves two kinds of loop has two rows, as CentralHeatPumpSystem does.
  // plantSizing() goes through all rows for each piece of equipment and collects every match, so
  // the order of rows does not decide which loop types are accepted.
  constexpr std::array<EquipmentKind, 16> equipmentKinds{{
    {"Chiller:", "Cooling"},
    {"DistrictCooling", "Cooling"},
    {"ThermalStorage:", "Cooling"},
    {"HeatPump:WaterToWater:EquationFit:Cooling", "Cooling"},
    {"CentralHeatPumpSystem", "Cooling"},
    {"CentralHeatPumpSystem", "Heating"},
    {"Boiler:Steam", "Steam"},
    {"Boiler:HotWater", "Heating"},
    {"DistrictHeating", "Heating"},
    {"WaterHeater:", "Heating"},
    {"HeatPump:WaterToWater:EquationFit:Heating", "Heating"},
    {"SolarCollector:", "Heating"},
    {"CoolingTower:", "Condenser"},
    {"FluidCooler:", "Condenser"},
    {"EvaporativeFluidCooler:", "Condenser"},
    {"GroundHeatExchanger:", "Condenser"},
  }};

  // What the engine takes as a component of an air loop's branch: a DX coil
  // only inside a coil system or a unitary system.
  constexpr std::array<const char*, 45> airLoopBranchTypes{{
    "AirLoopHVAC:OutdoorAirSystem",
    "Fan:ConstantVolume",
    "Fan:VariableVolume",
    "Fan:OnOff",
    "Fan:SystemModel",
    "Fan:ComponentModel",
    "Coil:Cooling:Water",
    "Coil:Cooling:Water:DetailedGeometry",
    "Coil:Heating:Water",
    "Coil:Heating:Steam",
    "Coil:Heating:Electric",
    "Coil:Heating:Electric:MultiStage",
    "Coil:Heating:Fuel",
    "Coil:Heating:Gas:MultiStage",
    "Coil:Heating:Desuperheater",
    "Coil:UserDefined",
    "CoilSystem:Cooling:DX",
    "CoilSystem:Heating:DX",
    "CoilSystem:Cooling:Water",
    "CoilSystem:Cooling:Water:HeatExchangerAssisted",
    "AirLoopHVAC:UnitarySystem",
    "AirLoopHVAC:Unitary:Furnace:HeatOnly",
    "AirLoopHVAC:Unitary:Furnace:HeatCool",
    "AirLoopHVAC:UnitaryHeatOnly",
    "AirLoopHVAC:UnitaryHeatCool",
    "AirLoopHVAC:UnitaryHeatPump:AirToAir",
    "AirLoopHVAC:UnitaryHeatPump:WaterToAir",
    "AirLoopHVAC:UnitaryHeatPump:AirToAir:MultiSpeed",
    "AirLoopHVAC:UnitaryHeatCool:VAVChangeoverBypass",
    "ZoneHVAC:TerminalUnit:VariableRefrigerantFlow",
    "HeatExchanger:AirToAir:FlatPlate",
    "HeatExchanger:AirToAir:SensibleAndLatent",
    "HeatExchanger:Desiccant:BalancedFlow",
    "Dehumidifier:Desiccant:NoFans",
    "Dehumidifier:Desiccant:System",
    "Humidifier:Steam:Electric",
    "Humidifier:Steam:Gas",
    "EvaporativeCooler:Direct:CelDekPad",
    "EvaporativeCooler:Direct:ResearchSpecial",
    "EvaporativeCooler:Indirect:CelDekPad",
    "EvaporativeCooler:Indirect:WetCoil",
    "EvaporativeCooler:Indirect:ResearchSpecial",
    "SolarCollector:UnglazedTranspired",
    "SolarCollector:FlatPlate:PhotovoltaicThermal",
    "Duct",
  }};

  // Design exit temperatures past which a loop of the type sizes nonsense.
  constexpr double warmestCoolingExit = 20.0;
  // Both limits are themselves reported: a cooling loop leaving at exactly 20.0 and a heating loop
  // leaving at exactly 25.0 each give a finding.
  constexpr double coldestHeatingExit = 25.0;

  // One pass over one input. The tables are built once and then only read, while the report grows
  // as each check runs. No check stops the others, so one mistake in the input can show up under
  // several faults.
  class Check
  {
   public:
    // Keeps a reference and no copy, so the file has to outlive the check.
    explicit Check(const IdfFile& file) : m_file(file) {}

    // The first two calls must stay first and in this order. takeInWhatWasLeftOut() fills the
    // names that described() consults, and index() fills the tables behind find(), nodesOf() and
    // the node checks. The checks after them do not depend on one another; their order decides
    // just the order of the findings. The report is moved out at the end, so run() is good for one
    // call on each Check.
    EngineInputReport run() {
      takeInWhatWasLeftOut();
      index();
      requiredFields();
      references();
      branches();
      loopSides();
      setpointManagers();
      listedNodes();
      watchedNodes();
      controllers();
      plantSizing();
      zoneSizing();
      runPeriods();
      surfaceConstructions();
      boundaryObjects();
      sizingRuns();
      return std::move(m_report);
    }

   private:
    // Takes the type and label from the object itself, so a finding names the object at fault,
    // which may be a branch or connector rather than the loop being walked.
    void add(Fault fault, const IdfObject& object, const std::string& message) {
      m_report.findings.push_back({fault, object.iddObject().name(), labelOf(object), message});
    }

    // Whether no object the dictionary could not take in names it: such a
    // name may well resolve for the engine.
    bool described(const std::string& name) const {
      // Checks ask this before they report a name as missing. A name that turns up in any field of
      // a left-out object gives false, and the finding is withheld, since that object may be the
      // one that defines it.
      return m_leftOutNames.count(key(name)) == 0;
    }

    // Looks up by type and then by name, because names need be unique just within a type: a fan
    // and a coil may share one. An unknown type and an unknown name both give an empty result.
    std::optional<IdfObject> find(const std::string& type, const std::string& name) const {
      const auto byType = m_byType.find(key(type));
      if (byType == m_byType.end()) {
        return std::nullopt;
      }
      const auto object = byType->second.find(key(name));
      return object == byType->second.end() ? std::nullopt : std::optional<IdfObject>(object->second);
    }

    // Scans the file instead of using m_byType, which keeps file order and also returns objects
    // with duplicate names, which the table drops.
    std::vector<IdfObject> ofType(const std::string& type) const {
      std::vector<IdfObject> result;
      for (const auto& object : m_file.objects()) {
        if (istringEqual(object.iddObject().name(), type)) {
          result.push_back(object);
        }
      }
      return result;
    }

    // A node, or the nodes of the node list of that name.
    std::vector<std::string> nodesOf(const std::string& nodeOrList) const {
      // A list of the name wins over a node of the same name. A list with no entries gives no
      // nodes, and so does an empty name; any other text is taken as the one node it names.
      if (const auto list = m_nodeLists.find(key(nodeOrList)); list != m_nodeLists.end()) {
        return list->second;
      }
      return nodeOrList.empty() ? std::vector<std::string>() : std::vector<std::string>{nodeOrList};
    }

    // Goes by the field type in the dictionary, not by the field's name, so it works for any
    // object type. Blank fields are skipped, and a node named in two fields appears twice; index()
    // removes such repeats where they would matter.
    std::vector<std::string> nodeFieldsOf(const IdfObject& object) const {
      std::vector<std::string> nodes;
      const IddObject idd = object.iddObject();
      for (unsigned i = 0; i < object.numFields(); ++i) {
        const auto field = idd.getField(i);
        // A position the dictionary has no field for is passed over.
        if (field && field->type() == IddFieldType(IddFieldType::NodeType)) {
          if (const auto text = object.getString(i); text && !text->empty()) {
            nodes.push_back(*text);
          }
        }
      }
      return nodes;
    }

    // Sorts the objects the reader could not take in. Broken values and impossible types become
    // findings; the others may be good input that the dictionary does not know, so they are noted
    // as not checked.
    void takeInWhatWasLeftOut() {
      using Reason = IdfFile::LeftOutObject::Reason;
      for (const auto& object : m_file.leftOutObjects()) {
        if (object.reason == Reason::RefusedValue || object.reason == Reason::NotText) {
          // The fields of such an object are not added to the left-out names, so a reference to it
          // is reported as well.
          m_report.findings.push_back({Fault::Unreadable, object.type, object.name, object.message});
        } else if (object.reason == Reason::UnknownType && !couldBeEngineType(object.type)) {
          // A separator inside a value splits it, and the rest is read as a new object. A
          // left-over such as "5 kW" is caught here because it begins with a digit; a left-over
          // that looks like a type name, such as "North", goes to the branch below.
          m_report.findings.push_back({Fault::ObjectType, object.type, object.name,
                                       "is no object type: what is left where a value held a separator"});
        } else {
          // Each field value is remembered, not just the name, because nothing tells which fields
          // of an unknown type define names or nodes.
          m_report.notChecked.push_back(object.message);
          for (const auto& field : object.fields) {
            m_leftOutNames.insert(key(field));
          }
        }
      }
    }

    // Works in two passes over the objects. The second expands node lists through nodesOf(), and a
    // list may stand later in the file than the object that names it, so the first pass has to
    // finish first.
    void index() {
      for (const auto& object : m_file.objects()) {
        const IddObject idd = object.iddObject();
        const std::string type = idd.name();
        const std::string label = labelOf(object);
        // emplace keeps the first object when two share type and name, so find() returns the
        // earlier one in the file.
        m_byType[key(type)].emplace(key(label), object);
        m_names.insert(key(label));
        // An object's type may belong to several reference lists, and its name is entered in each.
        // references() later looks a value up in the lists its field accepts.
        for (const auto& reference : idd.references()) {
          m_namesByReference[key(reference)].insert(key(label));
        }
        if (istringEqual(type, "NodeList")) {
          // The entry is created even if the list turns out empty, so nodesOf() recognises its
          // name as a list and does not take it for a node. Two lists of one name are merged.
          auto& nodes = m_nodeLists[key(label)];
          for (const auto& group : groupsOf(object)) {
            if (!group.empty() && !group.front().empty()) {
              nodes.push_back(group.front());
            }
          }
        }
      }
      // Three things are gathered here: where air paths may end, which nodes get a set-point, and
      // which nodes exist and how many objects join them.
      for (const auto& object : m_file.objects()) {
        const std::string type = object.iddObject().name();
        indexPathEnds(object, type);
        if (isSetpointManager(type)) {
          // The field may name a node list, and then each node in the list gets the set-point.
          for (const auto& node : nodesOf(fieldText(object, "Setpoint Node or NodeList Name"))) {
            m_setpointNodes.insert(key(node));
          }
        }
        // Node lists are the one kind of watcher that goes on past the test below: they count as a
        // join for a node but do not make it exist.
        const bool nodeList = istringEqual(type, "NodeList");
        if (onlyWatchesNodes(type) && !nodeList) {
          continue;
        }
        // How many objects (node lists included) a node joins.
        std::set<std::string> named;
        for (const auto& node : nodeFieldsOf(object)) {
          // The set makes each object count once for a node. An object that names one node as both
          // inlet and outlet adds 1 to its joins, not 2, so it cannot pass for two connected
          // objects.
          named.insert(key(node));
        }
        for (const auto& node : named) {
          // A node met for the first time starts from 0, so the value after the loop is the number
          // of different objects that name it.
          ++m_nodeJoins[node];
          if (!nodeList) {
            m_nodes.insert(node);
          }
        }
      }
    }

    // Checks the fixed fields first and then the repeating entries, which the dictionary describes
    // apart from them.
    void requiredFields() {
      for (const auto& object : m_file.objects()) {
        const IddObject idd = object.iddObject();
        const std::string type = idd.name();
        // The fault follows the kind of object, so that a test asking for set-point or sizing
        // faults also gets blank fields in those objects.
        const Fault fault = isSetpointManager(type) ? Fault::SetpointManager
                            : isSizing(type)        ? Fault::SizingDesignValue
                                                    : Fault::RequiredField;
        // Runs over the dictionary's fields, not the object's, so a required field past the end of
        // a shortened object is found too.
        for (unsigned i = 0; i < idd.numFields(); ++i) {
          const auto field = idd.getField(i);
          if (field && field->isRequired() && object.getString(i).value_or("").empty()) {
            add(fault, object, quoted(field->name()) + " is required but empty");
          }
        }
        // Types without repeating entries are done at this point.
        const auto group = idd.extensibleGroup();
        if (group.empty()) {
          continue;
        }
        // A list whose least fields reach into its first entry lists one at least.
        if (object.numExtensibleGroups() == 0 && idd.minFields() > idd.numFields()) {
          // For example, with 1 fixed field and a minimum of 2, the second field already belongs
          // to the first entry, so an object without entries falls short.
          add(fault, object, "lists nothing: " + quoted(group.front().name()) + " is required");
        }
        for (unsigned g = 0; g < object.numExtensibleGroups(); ++g) {
          const auto values = object.getExtensibleGroup(g).fields();
          // Bounded by both sizes, since an entry may hold fewer values than the dictionary's
          // group has fields.
          for (std::size_t f = 0; f < group.size() && f < values.size(); ++f) {
            if (group[f].isRequired() && values[f].empty()) {
              // Entries are counted from 1 in messages and from 0 in the loop.
              add(fault, object,
                  quoted(group[f].name()) + " of entry " + std::to_string(g + 1) + " is required but empty");
            }
          }
        }
      }
    }

    // Follows every filled-in field that names another object, in one of three ways: a type field
    // with its name field, a field tied to the dictionary's lists, or a field that names an object
    // by its wording alone. Blank fields are left to requiredFields().
    void references() {
      const IddFile& dictionary = IddFactory::instance().getFile(IddFileType::EnergyPlus);
      for (const auto& object : m_file.objects()) {
        const IddObject idd = object.iddObject();
        const unsigned count = object.numFields();
        for (unsigned i = 0; i < count; ++i) {
          const auto field = idd.getField(i);
          const std::string value = object.getString(i).value_or("");
          if (!field || value.empty()) {
            continue;
          }
          const std::string& name = field->name();
          // "… Object Type" then "… Name": the object of that type and name.
          if (endsWith(name, " Object Type") && i + 1 < count) {
            const auto next = idd.getField(i + 1);
            // "Supply Fan Object Type" gives the head "Supply Fan", and the pair counts just when
            // the next field is called "Supply Fan Name".
            const std::string head = name.substr(0, name.size() - std::string(" Object Type").size());
            if (next && istringEqual(next->name(), head + " Name")) {
              const std::string target = object.getString(i + 1).value_or("");
              // A type the dictionary does not know is not judged, because find() could not hold
              // objects of it in the first place.
              if (!target.empty() && dictionary.getObject(value) && described(target) && !find(value, target)) {
                add(Fault::Reference, object,
                    quoted(next->name()) + " names " + value + " " + quoted(target) + ", which the input does not hold");
              }
              // Steps over the name field, which has been dealt with whether or not it resolved.
              // Without this it would be judged a second time by the rules for single fields.
              ++i;
              continue;
            }
          }
          if (!field->isObjectListField()) {
            // A name the dictionary does not tie to a list still names an
            // object (a unit's coil, a fan's curve): one of the input.
            if (namesAnObject(*field, idd, i) && described(value) && !m_names.contains(key(value))) {
              // The whole input is searched whatever the type, since nothing says which type the
              // field wants. An object of the wrong type but the right name therefore passes.
              add(Fault::Reference, object, quoted(name) + " names " + quoted(value) + ", which the input does not hold");
            }
            continue;
          }
          const auto& lists = field->objectLists();
          // A field may accept several lists, and one of them holding the name is enough.
          const bool resolves = std::any_of(lists.begin(), lists.end(), [&](const std::string& list) {
            const auto names = m_namesByReference.find(key(list));
            return names != m_namesByReference.end() && names->second.count(key(value)) > 0;
          });
          if (!resolves && described(value)) {
            // The message mentions just the first list even where the field accepts more.
            add(Fault::Reference, object,
                quoted(name) + " names " + quoted(value) + ", which is no " + (lists.empty() ? "object" : lists.front())
                  + " of the input");
          }
        }
      }
    }

    // Whether a text field names an object by name alone: "… Name", but not
    // a node, a file or the object's own name, nor what reports and energy
    // management programs name (variables, meters, keys).
    static bool namesAnObject(const IddField& field, const IddObject& idd, unsigned index) {
      // The exclusions cover endings as in "Air Inlet Node Name", "Zone Air Inlet Node or NodeList
      // Name" and "File Name". The object's own name field is recognised by its position, as its
      // wording can be like any other.
      const std::string& name = field.name();
      const std::string& type = idd.name();
      return !startsWith(type, "Output") && !startsWith(type, "Meter:") && !startsWith(type, "EnergyManagementSystem:")
             && field.type() == IddFieldType(IddFieldType::AlphaType) && endsWith(name, " Name")
             && idd.nameFieldIndex() != std::optional<unsigned>(index) && !endsWith(name, "Node Name")
             && !endsWith(name, "NodeList Name") && !endsWith(name, "File Name");
    }

    // The nodes a branch member joins the branch at: for the outdoor-air
    // system, those of its mixer.
    std::optional<std::vector<std::string>> memberNodes(const std::string& type, const std::string& name) const {
      // An empty result means the nodes cannot be told, and branches() then skips the node test. A
      // list without nodes is different: it means the component has none, and a node the branch
      // names is reported.
      const auto component = find(type, name);
      if (!component) {
        return std::nullopt;
      }
      if (istringEqual(type, "CoilSystem:Heating:DX")) {
        // The system has no nodes of its own: its coil's are the branch's.
        return memberNodes(fieldText(*component, "Heating Coil Object Type"), fieldText(*component, "Heating Coil Name"));
      }
      if (!istringEqual(type, "AirLoopHVAC:OutdoorAirSystem")) {
        return nodeFieldsOf(*component);
      }
      // The outdoor-air system is followed through its equipment list to the mixer, as the branch
      // passes through that one component.
      const auto equipment =
        find("AirLoopHVAC:OutdoorAirSystem:EquipmentList", fieldText(*component, "Outdoor Air Equipment List Name"));
      for (const auto& group : equipment ? groupsOf(*equipment) : std::vector<std::vector<std::string>>()) {
        if (group.size() >= 2 && istringEqual(group[0], "OutdoorAir:Mixer")) {
          if (const auto mixer = find(group[0], group[1])) {
            // The branch enters the system at the return air node and leaves at the mixed air
            // node. The mixer's outdoor and relief nodes are not on the branch and are left out,
            // so a branch that names one of them is reported.
            return std::vector<std::string>{fieldText(*mixer, "Return Air Stream Node Name"),
                                            fieldText(*mixer, "Mixed Air Node Name")};
          }
        }
      }
      return std::nullopt;
    }

    // Compares without regard to case, so the lists can hold names as they were written and need
    // not go through key().
    static bool holds(const std::vector<std::string>& nodes, const std::string& node) {
      return std::any_of(nodes.begin(), nodes.end(), [&](const std::string& n) { return istringEqual(n, node); });
    }

    // Each entry of a branch is read as type, name, inlet node, outlet node, at positions 0 to 3.
    // Two things are checked: that neighbours meet, and that each component has the nodes the
    // branch gives it.
    void branches() {
      for (const auto& branch : ofType("Branch")) {
        const auto members = groupsOf(branch);
        for (std::size_t m = 0; m < members.size(); ++m) {
          const auto& member = members[m];
          // A shortened entry is not judged, which keeps the reads at positions 2 and 3 within
          // bounds.
          if (member.size() < 4) {
            continue;
          }
          const std::string which = "component " + std::to_string(m + 1) + " (" + member[0] + " " + quoted(member[1]) + ")";
          // If the fan lets out at "Node 2" and the next coil takes in at "Node 3", the coil's
          // entry is reported. The first entry has nothing before it; loopSides() compares it with
          // the loop's inlet.
          if (m > 0 && members[m - 1].size() >= 4 && !istringEqual(member[2], members[m - 1][3])) {
            add(Fault::BranchChain, branch,
                which + " takes in at " + quoted(member[2]) + ", but the component before lets out at "
                  + quoted(members[m - 1][3]));
          }
          const auto nodes = memberNodes(member[0], member[1]);
          if (!nodes) {
            continue;
          }
          for (const auto& [node, end] : {std::pair{member[2], "inlet"}, std::pair{member[3], "outlet"}}) {
            // Only a node the branch does name is tested. Membership is enough here: an inlet node
            // given as the branch's outlet is not told apart.
            if (!node.empty() && !holds(*nodes, node)) {
              add(Fault::BranchChain, branch,
                  which + " has no node " + quoted(node) + " where the branch puts its " + end);
            }
          }
        }
      }
    }

    // What checkSide() needs to know of one half of a loop, so that plant supply, plant demand and
    // air supply sides can share the same checks although their fields have different names.
    struct Side
    {
      // Goes straight into messages after "its", so it has to read as a noun phrase.
      std::string label;  // "supply side", …
      std::vector<std::string> inlets;
      // More than one just for an air loop whose outlet field names a node list, as with two
      // supply ducts.
      std::vector<std::string> outlets;
      std::string branchList;
      std::string connectorList;
      // True makes connectors compulsory between several branches and has every middle branch
      // tested for a splitter and a mixer. Air loops pass false.
      bool plant;
    };

    // The inlet node of the branch's first component, or an empty string where the branch is empty
    // or that entry is cut short.
    static std::string inletOf(const std::vector<std::vector<std::string>>& members) {
      return members.empty() || members.front().size() < 4 ? std::string() : members.front()[2];
    }

    // The outlet node of the last component, with an empty string in the same cases as inletOf().
    static std::string outletOf(const std::vector<std::vector<std::string>>& members) {
      return members.empty() || members.back().size() < 4 ? std::string() : members.back()[3];
    }

    // Compares where the loop says a side begins and ends with where its branches do. The order of
    // the branch list matters: the first branch is the way in, the last the way out.
    void checkSide(const IdfObject& loop, const Side& side) {
      const auto list = find("BranchList", side.branchList);
      if (!list) {
        // A branch list that cannot be found leaves nothing to compare; names that do not resolve
        // are the concern of references().
        return;
      }
      std::vector<IdfObject> branches;
      std::vector<std::string> branchNames;
      for (const auto& group : groupsOf(*list)) {
        if (!group.empty()) {
          // All listed names are kept, but just the branches that exist are opened. The first and
          // last of the opened branches can therefore differ from the first and last names when
          // one is missing.
          branchNames.push_back(group.front());
          if (const auto branch = find("Branch", group.front())) {
            branches.push_back(*branch);
          }
        }
      }
      if (branches.empty()) {
        // From here on there is at least one branch name, which checkConnectors() relies on when
        // it takes the first and last.
        return;
      }
      const auto firstMembers = groupsOf(branches.front());
      const std::string begins = inletOf(firstMembers);
      for (const auto& inlet : side.inlets) {
        if (!istringEqual(inlet, begins)) {
          add(Fault::LoopSide, loop,
              "its " + side.label + " begins at " + quoted(inlet) + ", but its first branch " + quoted(labelOf(branches.front()))
                + " takes in at " + quoted(begins));
        }
      }
      // A single outlet has to be that of the last branch. With several, each has to be the outlet
      // of some branch, in no set order.
      if (side.outlets.size() == 1) {
        const std::string ends = outletOf(groupsOf(branches.back()));
        if (!istringEqual(side.outlets.front(), ends)) {
          add(Fault::LoopSide, loop,
              "its " + side.label + " ends at " + quoted(side.outlets.front()) + ", but its last branch "
                + quoted(labelOf(branches.back())) + " lets out at " + quoted(ends));
        }
      } else {
        for (const auto& outlet : side.outlets) {
          const bool found = std::any_of(branches.begin(), branches.end(), [&](const IdfObject& branch) {
            return istringEqual(outletOf(groupsOf(branch)), outlet);
          });
          if (!found) {
            add(Fault::LoopSide, loop, "its " + side.label + " ends at " + quoted(outlet) + ", where no branch lets out");
          }
        }
      }
      checkConnectors(loop, side, branchNames);
    }

    // Checks that splitters and mixers tie the side's branches together: a trunk at the right end,
    // legs that belong to the side, and no middle branch left loose. Needs a non-empty list of
    // branch names once a connector list is found.
    void checkConnectors(const IdfObject& loop, const Side& side, const std::vector<std::string>& branchNames) {
      const auto connectors = side.connectorList.empty() ? std::nullopt : find("ConnectorList", side.connectorList);
      if (!connectors) {
        // A single branch needs no connectors, and an air loop's branches are let off here.
        if (branchNames.size() > 1 && side.plant) {
          add(Fault::Connector, loop,
              "its " + side.label + " lists " + std::to_string(branchNames.size()) + " branches but no connectors join them");
        }
        return;
      }
      const auto onSide = [&](const std::string& branch) { return holds(branchNames, branch); };
      // Branches reached from a splitter, and branches that run into a mixer. Both are filled over
      // all connectors first, because a side may name its mixer before its splitter.
      Names fed;
      Names drained;
      for (const auto& group : groupsOf(*connectors)) {
        if (group.size() < 2) {
          continue;
        }
        const auto connector = find(group[0], group[1]);
        if (!connector) {
          continue;
        }
        // Whatever is not a splitter is handled as a mixer.
        const bool splitter = istringEqual(group[0], "Connector:Splitter");
        const auto ends = groupsOf(*connector);
        // A splitter has one branch in and many out; a mixer has many in and one out. The trunk is
        // the single one, and it must be the first branch of the side for a splitter and the last
        // for a mixer.
        const std::string trunk = fieldText(*connector, splitter ? "Inlet Branch Name" : "Outlet Branch Name");
        const std::string expected = splitter ? branchNames.front() : branchNames.back();
        if (!onSide(trunk)) {
          add(Fault::Connector, *connector, "joins branch " + quoted(trunk) + ", which is not on the " + side.label + " of "
                                              + quoted(labelOf(loop)));
        } else if (!istringEqual(trunk, expected)) {
          add(Fault::Connector, *connector,
              std::string(splitter ? "takes in from " : "lets out into ") + quoted(trunk) + ", not the "
                + (splitter ? "first" : "last") + " branch " + quoted(expected) + " of the " + side.label + " of "
                + quoted(labelOf(loop)));
        }
        for (const auto& end : ends) {
          if (end.empty() || end.front().empty()) {
            continue;
          }
          // A leg that is on another side is reported and still entered below; that does no harm,
          // as just this side's names are looked up afterwards.
          if (!onSide(end.front())) {
            add(Fault::Connector, *connector, "joins branch " + quoted(end.front()) + ", which is not on the " + side.label
                                                + " of " + quoted(labelOf(loop)));
          }
          (splitter ? fed : drained).insert(key(end.front()));
        }
      }
      if (!side.plant) {
        return;
      }
      // Leaves out the first and last branch, which are the trunks. Of four branches, numbers 1
      // and 2 counted from zero are tested; of two or fewer, none. Writing b + 1 on the left
      // avoids subtracting from an unsigned size.
      for (std::size_t b = 1; b + 1 < branchNames.size(); ++b) {
        const std::string& branch = branchNames[b];
        if (fed.count(key(branch)) == 0 || drained.count(key(branch)) == 0) {
          // A branch that lacks both is described as fed by no splitter, so one finding is made
          // for it, not two.
          add(Fault::Connector, loop,
              "branch " + quoted(branch) + " of its " + side.label + " is " + (fed.count(key(branch)) == 0 ? "fed by no splitter"
                                                                                                             : "drained by no mixer"));
        }
      }
    }

    // Turns the differing field names of plant and air loops into Side values. An air loop's
    // demand side has no branches and goes through airDemandSide() instead.
    void loopSides() {
      for (const auto& loop : ofType("PlantLoop")) {
        // The two sides of a plant loop use the same field names after a different beginning:
        // "Plant Side" with " Inlet Node Name" makes "Plant Side Inlet Node Name".
        for (const auto& [prefix, label] : {std::pair{"Plant Side", "supply side"}, std::pair{"Demand Side", "demand side"}}) {
          const std::string head = prefix;
          checkSide(loop, {label,
                           {fieldText(loop, head + " Inlet Node Name")},
                           {fieldText(loop, head + " Outlet Node Name")},
                           fieldText(loop, head + " Branch List Name"),
                           fieldText(loop, head + " Connector List Name"),
                           true});
        }
      }
      for (const auto& loop : ofType("AirLoopHVAC")) {
        checkSide(loop, {"supply side",
                         {fieldText(loop, "Supply Side Inlet Node Name")},
                         nodesOf(fieldText(loop, "Supply Side Outlet Node Names")),
                         fieldText(loop, "Branch List Name"),
                         fieldText(loop, "Connector List Name"),
                         false});
        airDemandSide(loop);
        airLoopComponents(loop);
      }
    }

    // Walks from the loop to its branch list, each branch and each component, then one step deeper
    // into an outdoor-air system's equipment. Anything that cannot be found along the way is
    // passed over.
    void airLoopComponents(const IdfObject& loop) {
      const auto list = find("BranchList", fieldText(loop, "Branch List Name"));
      for (const auto& group : list ? groupsOf(*list) : std::vector<std::vector<std::string>>()) {
        const auto branch = group.empty() ? std::nullopt : find("Branch", group.front());
        for (const auto& member : branch ? groupsOf(*branch) : std::vector<std::vector<std::string>>()) {
          if (member.size() < 2) {
            continue;
          }
          // Whole type names are compared. "Coil:Cooling:DX:SingleSpeed" is not in the list and is
          // reported, while "CoilSystem:Cooling:DX", which wraps such a coil, is accepted.
          if (std::none_of(airLoopBranchTypes.begin(), airLoopBranchTypes.end(),
                           [&](const char* type) { return istringEqual(type, member[0]); })) {
            add(Fault::AirLoopComponent, *branch,
                "holds " + member[0] + " " + quoted(member[1]) + ", which the engine takes on no air loop's branch");
          }
          // Done even for a component that was just reported, since its set-point is a separate
          // matter.
          heldAtASetpoint(member[0], member[1]);
          if (const auto system = istringEqual(member[0], "AirLoopHVAC:OutdoorAirSystem")
                                    ? find(member[0], member[1])
                                    : std::nullopt) {
            // Equipment in the outdoor-air stream is not on the branch itself, so it is checked
            // for set-points but not against the list of branch types.
            const auto equipment = find("AirLoopHVAC:OutdoorAirSystem:EquipmentList",
                                        fieldText(*system, "Outdoor Air Equipment List Name"));
            for (const auto& entry : equipment ? groupsOf(*equipment) : std::vector<std::vector<std::string>>()) {
              if (entry.size() >= 2) {
                heldAtASetpoint(entry[0], entry[1]);
              }
            }
          }
        }
      }
    }

    // A coil or system straight on an air loop that works to the set-point
    // of a node: the node the set-point is to be at; empty for any other
    // component, and for a unitary system the loop's zones control.
    std::optional<std::string> setpointNodeOf(const IdfObject& component) const {
      // Decides from the component's fields and type. An empty optional means no set-point is
      // needed; an empty string means one is needed but the node is blank, and heldAtASetpoint()
      // reports that.
      const std::string type = component.iddObject().name();
      // Having the field in the dictionary is enough to count, even if it is blank in this object.
      if (hasField(component, "Temperature Setpoint Node Name")) {
        return fieldText(component, "Temperature Setpoint Node Name");
      }
      if (istringEqual(type, "CoilSystem:Cooling:DX")) {
        return fieldText(component, "DX Cooling Coil System Sensor Node Name");
      }
      if (istringEqual(type, "CoilSystem:Heating:DX")) {
        // A heating coil system names no node of its own, so the node is the air outlet of its
        // coil.
        const auto coil =
          find(fieldText(component, "Heating Coil Object Type"), fieldText(component, "Heating Coil Name"));
        if (!coil) {
          return std::nullopt;
        }
        // Coil types differ in what they call the air outlet; whichever field the type has is
        // read.
        return hasField(*coil, "Indoor Air Outlet Node Name") ? fieldText(*coil, "Indoor Air Outlet Node Name")
                                                               : fieldText(*coil, "Air Outlet Node Name");
      }
      // Just the "SetPoint" control type works to a node. Under any other control type the
      // function goes on to the empty result.
      if (istringEqual(type, "AirLoopHVAC:UnitarySystem") && istringEqual(fieldText(component, "Control Type"), "SetPoint")) {
        return fieldText(component, "Air Outlet Node Name");
      }
      return std::nullopt;
    }

    // Needs m_setpointNodes complete, which holds nodes given by set-point managers directly or
    // through a node list.
    void heldAtASetpoint(const std::string& type, const std::string& name) {
      const auto component = find(type, name);
      const auto node = component ? setpointNodeOf(*component) : std::nullopt;
      if (!node) {
        return;
      }
      if (node->empty()) {
        add(Fault::ControllerSetpoint, *component, "works to a set-point on the air loop, but names no node to hold at it");
      } else if (m_setpointNodes.count(key(*node)) == 0 && described(*node)) {
        add(Fault::ControllerSetpoint, *component,
            "holds " + quoted(*node) + " at a set-point, which no set-point manager gives it");
      }
    }

    // Each zone splitter outlet leads somewhere and each zone mixer inlet
    // comes from somewhere: another object joins the node. The engine matches
    // a splitter's or supply plenum's outlet to a terminal's, a zone's or a
    // supply plenum's inlet, and a mixer's or return plenum's inlet to a
    // zone's return air node or a return plenum's outlet.
    void joinedElsewhere(const IdfObject& object, const std::vector<std::string>& nodes, const char* what) {
      // The word passed in serves twice: in the message, and to choose which ends are acceptable.
      // "outlet" means the supply path, and any other word is treated as the return path.
      const bool outlets = std::string(what) == "outlet";
      const Names& ends = outlets ? m_fedNodes : m_returnNodes;
      for (const auto& node : nodes) {
        if (node.empty()) {
          continue;
        }
        const auto joins = m_nodeJoins.find(key(node));
        // The splitter or mixer being checked is itself one of the joins, so a count of 1 means
        // that nothing else is there.
        if (joins == m_nodeJoins.end() || joins->second < 2) {
          add(Fault::LoopSide, object, std::string(what) + " " + quoted(node) + " joins nothing else");
        } else if (ends.count(key(node)) == 0 && described(node)) {
          // Two objects do share the node, but not one of the kinds the air can go to or come
          // from, for instance a splitter outlet that meets just a fan.
          add(Fault::LoopSide, object,
              std::string(what) + " " + quoted(node)
                + (outlets ? " feeds no terminal, zone or supply plenum"
                           : " is no zone's return air node nor a return plenum's outlet"));
        }
      }
    }

    // Where a supply path's outlets may lead and a return path's inlets come from.
    void indexPathEnds(const IdfObject& object, const std::string& type) {
      // Called from the second pass of index(), because the zone fields may name node lists that
      // have to be known by then.
      const IddObject idd = object.iddObject();
      if (startsWith(type, "AirTerminal:")) {
        for (unsigned i = 0; i < object.numFields(); ++i) {
          const auto field = idd.getField(i);
          if (field && field->type() == IddFieldType(IddFieldType::NodeType)
              && field->name().find("Inlet") != std::string::npos) {
            // Every node field with "Inlet" in its name is taken, so a terminal with more than one
            // inlet, or one with its own wording for it, is covered. The test is case-sensitive
            // and relies on the dictionary's spelling.
            m_fedNodes.insert(key(object.getString(i).value_or("")));
          }
        }
      } else if (istringEqual(type, "ZoneHVAC:EquipmentConnections")) {
        // A zone takes part on both paths: its inlet nodes end a supply path, its return air nodes
        // begin a return path.
        for (const auto& node : nodesOf(fieldText(object, "Zone Air Inlet Node or NodeList Name"))) {
          m_fedNodes.insert(key(node));
        }
        for (const auto& node : nodesOf(fieldText(object, "Zone Return Air Node or NodeList Name"))) {
          m_returnNodes.insert(key(node));
        }
      } else if (istringEqual(type, "AirLoopHVAC:SupplyPlenum")) {
        m_fedNodes.insert(key(fieldText(object, "Inlet Node Name")));
      } else if (istringEqual(type, "AirLoopHVAC:ReturnPlenum")) {
        m_returnNodes.insert(key(fieldText(object, "Outlet Node Name")));
      }
    }

    // Follows the air outside the branches: from each demand inlet through the supply path that
    // starts there, and to the one demand outlet through the return path that ends there. The two
    // halves mirror each other.
    void airDemandSide(const IdfObject& loop) {
      const auto supplyPaths = ofType("AirLoopHVAC:SupplyPath");
      const auto returnPaths = ofType("AirLoopHVAC:ReturnPath");
      for (const auto& inlet : nodesOf(fieldText(loop, "Demand Side Inlet Node Names"))) {
        const auto path = std::find_if(supplyPaths.begin(), supplyPaths.end(), [&](const IdfObject& p) {
          return istringEqual(fieldText(p, "Supply Air Path Inlet Node Name"), inlet);
        });
        if (path == supplyPaths.end()) {
          add(Fault::LoopSide, loop, "its demand side begins at " + quoted(inlet) + ", where no supply path begins");
          // The other inlets are still checked, as a loop with two ducts has a supply path for
          // each.
          continue;
        }
        const auto components = groupsOf(*path);
        for (std::size_t c = 0; c < components.size(); ++c) {
          const auto component = components[c].size() < 2 ? std::nullopt : find(components[c][0], components[c][1]);
          if (!component) {
            continue;
          }
          // Just the first component has to begin at the loop's inlet. Later ones are fed by the
          // components before them, and joinedElsewhere() tests those joins from the outlet side.
          if (c == 0 && !istringEqual(fieldText(*component, "Inlet Node Name"), inlet)) {
            add(Fault::LoopSide, *path,
                "begins at " + quoted(inlet) + ", but its first component " + quoted(labelOf(*component)) + " takes in at "
                  + quoted(fieldText(*component, "Inlet Node Name")));
          }
          std::vector<std::string> outlets;
          // Splitters and supply plenums list their outlets as repeating entries with the node in
          // first place.
          for (const auto& group : groupsOf(*component)) {
            if (!group.empty()) {
              outlets.push_back(group.front());
            }
          }
          joinedElsewhere(*component, outlets, "outlet");
        }
      }
      const std::string outlet = fieldText(loop, "Demand Side Outlet Node Name");
      const auto path = std::find_if(returnPaths.begin(), returnPaths.end(), [&](const IdfObject& p) {
        return istringEqual(fieldText(p, "Return Air Path Outlet Node Name"), outlet);
      });
      if (path == returnPaths.end()) {
        add(Fault::LoopSide, loop, "its demand side ends at " + quoted(outlet) + ", where no return path ends");
        // Without a return path there are no mixers to follow, so the check of this loop ends.
        return;
      }
      const auto components = groupsOf(*path);
      for (std::size_t c = 0; c < components.size(); ++c) {
        const auto component = components[c].size() < 2 ? std::nullopt : find(components[c][0], components[c][1]);
        if (!component) {
          continue;
        }
        // On the return side it is the last component that has to meet the loop's node. With three
        // components, that is the one at position 2.
        if (c + 1 == components.size() && !istringEqual(fieldText(*component, "Outlet Node Name"), outlet)) {
          add(Fault::LoopSide, *path,
              "ends at " + quoted(outlet) + ", but its last component " + quoted(labelOf(*component)) + " lets out at "
                + quoted(fieldText(*component, "Outlet Node Name")));
        }
        std::vector<std::string> inlets;
        for (const auto& group : groupsOf(*component)) {
          if (!group.empty()) {
            inlets.push_back(group.front());
          }
        }
        // Tests where the air comes from for every component on the path, not just the last.
        joinedElsewhere(*component, inlets, "inlet");
      }
    }

    // Checks that the nodes a manager acts on or reads are real. The manager's own nodes are not
    // in m_nodes, so it cannot confirm itself.
    void setpointManagers() {
      for (const auto& object : m_file.objects()) {
        const std::string type = object.iddObject().name();
        if (!isSetpointManager(type)) {
          continue;
        }
        for (const auto& named : nodeFieldsOf(object)) {
          // A field may name a list; each node in it is then judged by itself and can give its own
          // finding.
          for (const auto& node : nodesOf(named)) {
            if (m_nodes.count(key(node)) == 0 && described(node)) {
              add(Fault::SetpointManager, object, "names node " + quoted(node) + ", which no loop or component has");
            }
          }
        }
        // Called for every manager; zoneNodes() finds out from the fields whether the type has
        // zone nodes at all.
        zoneNodes(object);
        const std::string reference = fieldText(object, "Reference Setpoint Node Name");
        if (istringEqual(type, "SetpointManager:MixedAir") && !reference.empty()
            && m_setpointNodes.count(key(reference)) == 0) {
          // A mixed-air manager passes on the set-point of another node, corrected for fan heat,
          // so it has nothing to pass on if that node is given none.
          add(Fault::SetpointManager, object,
              "follows " + quoted(reference) + ", which no set-point manager gives a set-point");
        }
      }
    }

    // A controller or availability manager watches a node the engine finds
    // on a loop or component.
    void watchedNodes() {
      // The same test as for set-point managers but under a fault of its own, so tests can ask for
      // the two separately.
      for (const auto& object : m_file.objects()) {
        const std::string type = object.iddObject().name();
        if (!startsWith(type, "Controller:") && !startsWith(type, "AvailabilityManager:")) {
          continue;
        }
        for (const auto& named : nodeFieldsOf(object)) {
          for (const auto& node : nodesOf(named)) {
            if (m_nodes.count(key(node)) == 0 && described(node)) {
              add(Fault::WatchedNode, object, "names node " + quoted(node) + ", which no loop or component has");
            }
          }
        }
      }
    }

    // A node list names nodes the engine finds on loops and components: one
    // that only lists name is no node the engine has.
    void listedNodes() {
      // A misspelt node in a list can give two findings: one for the list here, and one for each
      // manager or controller that names the list.
      for (const auto& list : ofType("NodeList")) {
        for (const auto& node : nodeFieldsOf(list)) {
          if (m_nodes.count(key(node)) == 0 && described(node)) {
            add(Fault::ListedNode, list, "lists node " + quoted(node) + ", which no loop or component has");
          }
        }
      }
    }

    // Asks the dictionary about the type, not the object about its value: a blank field still
    // counts as there.
    bool hasField(const IdfObject& object, const char* field) const {
      return object.iddObject().getFieldIndex(field).has_value();
    }

    // A single-zone manager reads its zone at the zone's air node and the
    // loop's air at the node the zone takes it in at.
    void zoneNodes(const IdfObject& manager) {
      // Types that name a zone's air node directly are handled here, without going through the
      // zone's name. The node may be that of any zone.
      if (hasField(manager, "Control Zone Air Node Name")) {
        const std::string node = fieldText(manager, "Control Zone Air Node Name");
        const auto zones = ofType("ZoneHVAC:EquipmentConnections");
        if (!node.empty() && std::none_of(zones.begin(), zones.end(), [&](const IdfObject& zone) {
              return istringEqual(fieldText(zone, "Zone Air Node Name"), node);
            })) {
          add(Fault::SetpointManager, manager, "reads its zone at " + quoted(node) + ", which is no zone's air node");
        }
      }
      if (!hasField(manager, "Zone Node Name")) {
        return;
      }
      const std::string zone = fieldText(manager, "Control Zone Name");
      const auto connections = find("ZoneHVAC:EquipmentConnections", zone);
      // With no equipment connections for the zone there are no true nodes to compare with, so
      // nothing is reported here.
      if (!connections) {
        return;
      }
      const std::string airNode = fieldText(*connections, "Zone Air Node Name");
      const std::string node = fieldText(manager, "Zone Node Name");
      // Just a node that is named can be the wrong one. A blank is left to requiredFields().
      if (!node.empty() && !istringEqual(node, airNode)) {
        add(Fault::SetpointManager, manager,
            "reads zone " + quoted(zone) + " at " + quoted(node) + ", not at its air node " + quoted(airNode));
      }
      const std::string inlet = fieldText(manager, "Zone Inlet Node Name");
      // The zone may take in air at several nodes through a list, and the manager may read any of
      // them.
      const auto inlets = nodesOf(fieldText(*connections, "Zone Air Inlet Node or NodeList Name"));
      if (!inlet.empty() && !holds(inlets, inlet)) {
        add(Fault::SetpointManager, manager,
            "reads the supply to zone " + quoted(zone) + " at " + quoted(inlet) + ", which is none of its inlet nodes");
      }
    }

    // A water coil's controller, and a plant loop's own control, hold a
    // node at the set-point a manager gives it.
    void controllers() {
      // Both rows ask the same question with a different type, field and wording: does the named
      // node get a set-point from some manager? A blank field is not judged.
      for (const auto& [type, field, verb] : {std::tuple{"Controller:WaterCoil", "Sensor Node Name", "senses "},
                                              std::tuple{"PlantLoop", "Loop Temperature Setpoint Node Name",
                                                         "holds its temperature at "}}) {
        for (const auto& controller : ofType(type)) {
          const std::string sensor = fieldText(controller, field);
          if (!sensor.empty() && m_setpointNodes.count(key(sensor)) == 0) {
            add(Fault::ControllerSetpoint, controller,
                verb + quoted(sensor) + ", which no set-point manager gives a set-point");
          }
        }
      }
      // An economizer mixes outdoor air toward the temperature set at its mixed-air node.
      for (const auto& controller : ofType("Controller:OutdoorAir")) {
        const std::string economizer = fieldText(controller, "Economizer Control Type");
        const std::string mixed = fieldText(controller, "Mixed Air Node Name");
        // A blank type and "NoEconomizer" both mean no economizer, so the mixed-air node needs no
        // set-point for it.
        if (!economizer.empty() && !istringEqual(economizer, "NoEconomizer") && !mixed.empty()
            && m_setpointNodes.count(key(mixed)) == 0) {
          add(Fault::ControllerSetpoint, controller,
              "economizes (" + economizer + ") at " + quoted(mixed) + ", which no set-point manager gives a set-point");
        }
      }
    }

    // The members of the branches the list names, as (type, name).
    std::vector<std::pair<std::string, std::string>> branchMembers(const std::string& branchList) const {
      // Keeps the order of the list and of each branch. Names that cannot be found add nothing, so
      // the result can be empty even for a list with entries.
      std::vector<std::pair<std::string, std::string>> members;
      const auto list = find("BranchList", branchList);
      for (const auto& group : list ? groupsOf(*list) : std::vector<std::vector<std::string>>()) {
        const auto branch = group.empty() ? std::nullopt : find("Branch", group.front());
        for (const auto& member : branch ? groupsOf(*branch) : std::vector<std::vector<std::string>>()) {
          if (member.size() >= 2) {
            members.emplace_back(member[0], member[1]);
          }
        }
      }
      return members;
    }

    // Compares what a loop is sized for with the equipment on its supply side, then checks that
    // the design temperature suits that loop type.
    void plantSizing() {
      for (const auto& sizing : ofType("Sizing:Plant")) {
        const auto loop = find("PlantLoop", fieldText(sizing, "Plant or Condenser Loop Name"));
        if (!loop) {
          continue;
        }
        // A set, because a loop may hold several kinds of equipment: with a chiller and a boiler,
        // both "Cooling" and "Heating" are accepted.
        std::set<std::string> kinds;
        std::string equipment;
        for (const auto& [type, name] : branchMembers(fieldText(*loop, "Plant Side Branch List Name"))) {
          for (const auto& kind : equipmentKinds) {
            if (startsWith(type, kind.typeHead)) {
              kinds.insert(key(kind.loopType));
              // Keeps the last match just as an example for the message.
              equipment = type + " " + quoted(name);
            }
          }
        }
        const std::string loopType = fieldText(sizing, "Loop Type");
        // Pumps and pipes match no row. A loop with nothing but those gives no basis for a
        // judgement and is skipped, limits included.
        if (kinds.empty() || loopType.empty()) {
          continue;
        }
        if (kinds.count(key(loopType)) == 0) {
          add(Fault::PlantSizing, sizing,
              "sizes the loop for " + loopType + ", which its supply equipment (" + equipment + ") does not serve");
          // The temperature limits are for the loop type that was given, and this one has just
          // been found wrong, so they are not applied.
          continue;
        }
        // Relies on the dictionary having this field, as the index is dereferenced without a test.
        // A value that does not read as a number gives no finding.
        const auto exit = sizing.getDouble(*sizing.iddObject().getFieldIndex("Design Loop Exit Temperature"));
        if (exit && istringEqual(loopType, "Cooling") && *exit >= warmestCoolingExit) {
          add(Fault::PlantSizing, sizing, "sizes a cooling loop for water leaving at " + std::to_string(*exit) + " C");
        } else if (exit && istringEqual(loopType, "Heating") && *exit <= coldestHeatingExit) {
          add(Fault::PlantSizing, sizing, "sizes a heating loop for water leaving at " + std::to_string(*exit) + " C");
        }
      }
    }

    // Which supply air temperature a zone is sized with follows its input method.
    void zoneSizing() {
      for (const auto& sizing : ofType("Sizing:Zone")) {
        for (const char* mode : {"Cooling", "Heating"}) {
          // Puts together the dictionary's field names. For "Cooling" the method field is "Zone
          // Cooling Design Supply Air Temperature Input Method", and the value is in the field
          // without the ending or in the one ending in "Difference".
          const std::string head = std::string("Zone ") + mode + " Design Supply Air Temperature";
          // Any other method, blank included, asks for the temperature itself.
          const bool byDifference = istringEqual(fieldText(sizing, head + " Input Method"), "TemperatureDifference");
          const std::string field = byDifference ? head + " Difference" : head;
          if (fieldText(sizing, field).empty()) {
            add(Fault::SizingDesignValue, sizing, "has no " + quoted(field));
          }
        }
      }
    }

    // A run period's day in the year it names, or empty for one that year
    // does not have; a run period naming no year may begin on any day some
    // year has.
    static std::optional<Date> dayOf(const IdfObject& period, const char* month, const char* day, int year) {
      // Turns failure into an empty result: std::stoi throws on blank or non-numeric text, and a
      // day such as 30 February is refused when the date is built. The callers therefore treat an
      // unreadable day like one that does not exist.
      try {
        return Date(monthOfYear(std::stoi(fieldText(period, month))),
                    static_cast<unsigned>(std::stoi(fieldText(period, day))), year);
      } catch (const std::exception&) {
        return std::nullopt;
      }
    }

    // The engine takes the weekdays of the year a run period names, whatever
    // start weekday it names too; a day the year does not have stops it.
    void runPeriods() {
      // Stands in when no year is given. Being a leap year, it lets 29 February through but still
      // refuses 31 April.
      constexpr int someLeapYear = 2012;
      for (const auto& period : ofType("RunPeriod")) {
        const std::string beginYear = fieldText(period, "Begin Year");
        const std::string endYear = fieldText(period, "End Year");
        if (beginYear.empty()) {
          if (!endYear.empty()) {
            add(Fault::RunPeriod, period, "names an end year but no begin year");
          }
          if (!dayOf(period, "Begin Month", "Begin Day of Month", someLeapYear)
              || !dayOf(period, "End Month", "End Day of Month", someLeapYear)) {
            add(Fault::RunPeriod, period, "begins or ends on a day no year has");
          }
          // Without a year there is neither an order of dates nor a weekday to compare.
          continue;
        }
        const int year = std::stoi(beginYear);
        const auto begin = dayOf(period, "Begin Month", "Begin Day of Month", year);
        // A blank end year means the period ends in the year it begins, so 29 February is judged
        // by that year.
        const auto end = dayOf(period, "End Month", "End Day of Month", endYear.empty() ? year : std::stoi(endYear));
        if (!begin || !end) {
          add(Fault::RunPeriod, period, "begins or ends on a day its year does not have");
          continue;
        }
        // The order is checked just when an end year is written.
        if (!endYear.empty() && *end < *begin) {
          add(Fault::RunPeriod, period, "ends before it begins");
        }
        const std::string weekday = fieldText(period, "Day of Week for Start Day");
        // The weekday is worked out from the full begin date. If the two disagree the simulation
        // would follow the year, not the weekday written here.
        if (!weekday.empty() && !istringEqual(weekday, begin->dayOfWeek().valueName())) {
          add(Fault::RunPeriod, period,
              "begins on a " + weekday + ", but " + std::to_string(month(begin->monthOfYear())) + "/"
                + std::to_string(begin->dayOfMonth()) + "/" + beginYear + " is a " + begin->dayOfWeek().valueName());
        }
      }
    }

    // The engine takes an F-factor construction on a floor, a C-factor one on
    // a wall, each only where the surface meets the ground by that method,
    // and the method takes no other construction. An air boundary opens a
    // surface, or the surface a window or door lies in, to another zone.
    void surfaceConstructions() {
      // A construction's kind is the type of object that carries its name, so each test below is a
      // lookup of that name under one type. A name under no such type is an ordinary construction.
      const auto constructionOf = [&](const IdfObject& object) { return fieldText(object, "Construction Name"); };
      const auto isFloorFactor = [&](const std::string& name) {
        return find("Construction:FfactorGroundFloor", name).has_value();
      };
      const auto isWallFactor = [&](const std::string& name) {
        return find("Construction:CfactorUndergroundWall", name).has_value();
      };
      const auto isAirBoundary = [&](const std::string& name) { return find("Construction:AirBoundary", name).has_value(); };
      // Judges the surface's own boundary, so for a window it has to be given the surface the
      // window lies in.
      const auto opensToZone = [](const IdfObject& surface) {
        const std::string boundary = fieldText(surface, "Outside Boundary Condition");
        return istringEqual(boundary, "Surface") || istringEqual(boundary, "Zone");
      };
      for (const auto& surface : ofType("BuildingSurface:Detailed")) {
        const std::string construction = constructionOf(surface);
        const std::string type = fieldText(surface, "Surface Type");
        const bool byFactor = istringEqual(fieldText(surface, "Outside Boundary Condition"), "GroundFCfactorMethod");
        // The right pairings are an F-factor construction on a floor and a C-factor one on a wall.
        // An F-factor construction on a wall does not fit, even with the ground method.
        const bool fits = (isFloorFactor(construction) && istringEqual(type, "Floor"))
                          || (isWallFactor(construction) && istringEqual(type, "Wall"));
        if (byFactor && !fits) {
          add(Fault::SurfaceConstruction, surface,
              "meets the ground by the F- and C-factor method, which takes " + quoted(construction)
                + " on no " + type);
        } else if (!byFactor && (isFloorFactor(construction) || isWallFactor(construction))) {
          // The other direction: the special construction is there but the boundary is something
          // else, such as "Outdoors".
          add(Fault::SurfaceConstruction, surface,
              "takes the F- or C-factor construction " + quoted(construction) + " but meets the ground by no such method");
        }
        // Independent of the ground tests above, so it is asked for every surface.
        if (isAirBoundary(construction) && !opensToZone(surface)) {
          add(Fault::SurfaceConstruction, surface, "is an air boundary " + quoted(construction) + " facing no zone");
        }
      }
      for (const auto& opening : ofType("FenestrationSurface:Detailed")) {
        const std::string construction = constructionOf(opening);
        // An opening does not meet the ground by the factor method, so either construction is
        // wrong on it in any case.
        if (isFloorFactor(construction) || isWallFactor(construction)) {
          add(Fault::SurfaceConstruction, opening, "takes the F- or C-factor construction " + quoted(construction));
        }
        const auto base = find("BuildingSurface:Detailed", fieldText(opening, "Building Surface Name"));
        // If the surface around it cannot be found, its boundary is unknown and the opening is not
        // judged.
        if (isAirBoundary(construction) && base && !opensToZone(*base)) {
          add(Fault::SurfaceConstruction, opening,
              "is an air boundary " + quoted(construction) + " in a surface facing no zone");
        }
      }
      // Internal mass has no outside boundary, so just the factor constructions have to be ruled
      // out.
      for (const auto& mass : ofType("InternalMass")) {
        const std::string construction = constructionOf(mass);
        if (isFloorFactor(construction) || isWallFactor(construction)) {
          add(Fault::SurfaceConstruction, mass, "takes the F- or C-factor construction " + quoted(construction));
        }
      }
    }

    // What a surface's outside boundary names: another surface, or a zone.
    // An opening's names the opening it faces, where it faces one.
    void boundaryObjects() {
      // The list that the named object must be in depends on the boundary condition in another
      // field, so the condition is read along with the name. Each type comes with the list its
      // facing surfaces are in.
      for (const auto& [type, reference] : {std::pair{"BuildingSurface:Detailed", "SurfaceNames"},
                                            std::pair{"FenestrationSurface:Detailed", "SubSurfNames"}}) {
        for (const auto& surface : ofType(type)) {
          const std::string named = fieldText(surface, "Outside Boundary Condition Object");
          const std::string boundary = fieldText(surface, "Outside Boundary Condition");
          const bool facesZone = istringEqual(boundary, "Zone");
          // An opening that names an object is checked whatever its condition field holds.
          const bool facesSurface = istringEqual(boundary, "Surface") || istringEqual(type, "FenestrationSurface:Detailed");
          if (named.empty() || !(facesZone || facesSurface) || !described(named)) {
            continue;
          }
          // The zone condition goes first: a surface facing a zone is looked up among zones even
          // if it is an opening.
          const char* list = facesZone ? "ZoneNames" : reference;
          const auto names = m_namesByReference.find(key(list));
          if (names == m_namesByReference.end() || names->second.count(key(named)) == 0) {
            add(Fault::Reference, surface,
                "'Outside Boundary Condition Object' names " + quoted(named) + ", which is no " + list + " of the input");
          }
        }
      }
    }

    // The sizing run an object's autosized fields need, by where it is.
    enum class Run
    {
      Zone,    // zone equipment and terminals
      System,  // air loops and what is on them; sized from the zones', so zone sizing too
      Plant,   // plant loops and what they serve other than coils and zone equipment
    };

    // The object, and the parts it names by type and name, are sized by the run.
    void sizedBy(const std::string& type, const std::string& name, Run run, std::unordered_map<std::string, Run>& runs) const {
      const auto object = find(type, name);
      // The first run recorded for an object stays. emplace refuses a second one, and the walk
      // stops there, which also ends it when two objects name each other. The line break keeps
      // type and name apart, so that two different pairs cannot run together into one key.
      if (!object || !runs.emplace(key(type) + '\n' + key(name), run).second) {
        return;
      }
      const IddObject idd = object->iddObject();
      // Stops one field early, as the name is read from the field after the type. Adding on the
      // left also copes with an object without fields.
      for (unsigned i = 0; i + 1 < object->numFields(); ++i) {
        const auto field = idd.getField(i);
        if (field && endsWith(field->name(), " Object Type")) {
          // Parts go by the run of the object that holds them, to any depth: a fan in a unitary
          // system on an air loop needs system sizing as the unit does.
          sizedBy(object->getString(i).value_or(""), object->getString(i + 1).value_or(""), run, runs);
        }
      }
    }

    // Goes back through find(), so of two objects with the same type and label the first is the
    // one followed.
    void sizedBy(const IdfObject& object, Run run, std::unordered_map<std::string, Run>& runs) const {
      sizedBy(object.iddObject().name(), labelOf(object), run, runs);
    }

    // The order of the blocks is part of the result, since the first run given to an object stays:
    // air loops, then zone equipment, then plant. A water coil on an air loop keeps the system run
    // although a plant loop serves it too.
    std::unordered_map<std::string, Run> sizingRunsByObject() const {
      std::unordered_map<std::string, Run> runs;
      // Opens a list object and passes on each entry, read as type and name. A list that cannot be
      // found adds nothing.
      const auto listed = [&](const std::string& type, const std::string& name, Run run) {
        const auto list = find(type, name);
        for (const auto& entry : list ? groupsOf(*list) : std::vector<std::vector<std::string>>()) {
          if (entry.size() >= 2) {
            sizedBy(entry[0], entry[1], run, runs);
          }
        }
      };
      for (const auto& loop : ofType("AirLoopHVAC")) {
        sizedBy(loop, Run::System, runs);
        listed("AirLoopHVAC:ControllerList", fieldText(loop, "Controller List Name"), Run::System);
        for (const auto& [type, name] : branchMembers(fieldText(loop, "Branch List Name"))) {
          sizedBy(type, name, Run::System, runs);
          // The controllers and equipment of an outdoor-air system are held in lists of its own,
          // so both are opened here.
          if (const auto system = istringEqual(type, "AirLoopHVAC:OutdoorAirSystem") ? find(type, name) : std::nullopt) {
            listed("AirLoopHVAC:ControllerList", fieldText(*system, "Controller List Name"), Run::System);
            listed("AirLoopHVAC:OutdoorAirSystem:EquipmentList", fieldText(*system, "Outdoor Air Equipment List Name"),
                   Run::System);
          }
        }
      }
      for (const auto& sizing : ofType("Sizing:System")) {
        sizedBy(sizing, Run::System, runs);
      }
      for (const auto& list : ofType("ZoneHVAC:EquipmentList")) {
        // A terminal is reached from here through its zone's list, which puts it in the zone run
        // and not in that of the air loop feeding it.
        listed(list.iddObject().name(), labelOf(list), Run::Zone);
      }
      for (const auto& sizing : ofType("Sizing:Zone")) {
        sizedBy(sizing, Run::Zone, runs);
      }
      for (const auto& loop : ofType("PlantLoop")) {
        sizedBy(loop, Run::Plant, runs);
        for (const auto& [type, name] : branchMembers(fieldText(loop, "Plant Side Branch List Name"))) {
          // Has no effect on equipment already recorded by an air loop or a zone.
          sizedBy(type, name, Run::Plant, runs);
        }
        // Coils and zone equipment (met above) are sized with the air they treat.
        for (const auto& [type, name] : branchMembers(fieldText(loop, "Demand Side Branch List Name"))) {
          // A coil can be missing from the earlier blocks, for instance when it hangs on nothing
          // known. It then gets no run at all and is not checked, which is better than a wrong
          // one.
          if (!startsWith(type, "Coil:")) {
            sizedBy(type, name, Run::Plant, runs);
          }
        }
      }
      for (const auto& sizing : ofType("Sizing:Plant")) {
        sizedBy(sizing, Run::Plant, runs);
      }
      return runs;
    }

    // The engine stops at an autosized field whose sizing run is off: the
    // first such object of each run is named. Without a SimulationControl
    // the runs are the engine's choice; only one that is written is checked.
    void sizingRuns() {
      const auto controls = ofType("SimulationControl");
      if (controls.empty()) {
        return;
      }
      // Reads the first SimulationControl. Anything but "Yes" counts as off, a blank field too.
      const auto on = [&](const char* field) { return istringEqual(fieldText(controls.front(), field), "Yes"); };
      const bool zone = on("Do Zone Sizing Calculation");
      const bool system = on("Do System Sizing Calculation");
      const bool plant = on("Do Plant Sizing Calculation");
      const auto runs = sizingRunsByObject();
      // Holds the names of runs already reported. Without it, one switch would give a finding for
      // every autosized object that depends on it.
      std::set<std::string> told;
      for (const auto& object : m_file.objects()) {
        // Has to be put together exactly as in sizedBy(), or nothing would be found. Objects that
        // no loop, list or sizing object leads to have no run and are passed over.
        const auto run = runs.find(key(object.iddObject().name()) + '\n' + key(labelOf(object)));
        if (run == runs.end()) {
          continue;
        }
        // Names the run that is off, or null if all that is needed is on. A system object needs
        // two: with system sizing on and zone sizing off it is "zone sizing" that is reported, and
        // if both are off, "system sizing".
        const char* off = run->second == Run::Plant    ? (plant ? nullptr : "plant sizing")
                          : run->second == Run::System ? (!system ? "system sizing" : zone ? nullptr : "zone sizing")
                                                       : (zone ? nullptr : "zone sizing");
        if (off == nullptr || told.count(off) != 0) {
          continue;
        }
        const IddObject idd = object.iddObject();
        for (unsigned i = 0; i < object.numFields(); ++i) {
          // The word alone is not enough: a field that engineReadsField() turns down is passed
          // over, and the search goes on to the next one.
          if (istringEqual(object.getString(i).value_or(""), "autosize") && model::detail::engineReadsField(object, i)) {
            add(Fault::SizingRun, object,
                quoted(idd.getField(i)->name()) + " is autosized, which needs " + off
                  + ", and the SimulationControl switches it off");
            // Marked as told just when a field was found. An object of the run without an
            // autosized field leaves the place open for a later one.
            told.insert(off);
            break;
          }
        }
      }
    }

    // Borrowed from the caller and never changed.
    const IdfFile& m_file;
    EngineInputReport m_report;
    Names m_leftOutNames;
    // Type to name to object, with both keys upper-cased. Of duplicates it holds the first.
    std::unordered_map<std::string, std::unordered_map<std::string, IdfObject>> m_byType;
    // From the dictionary's reference lists, such as "ZoneNames", to the names entered in each.
    std::unordered_map<std::string, Names> m_namesByReference;
    // Every object's name, whatever its type.
    Names m_names;
    // Node names are kept here as written, not upper-cased, so they can be shown in messages and
    // have to pass through key() before a lookup.
    std::unordered_map<std::string, std::vector<std::string>> m_nodeLists;
    // Nodes that some object is really on. Nodes named just by managers, controllers or node lists
    // are absent.
    Names m_nodes;
    Names m_setpointNodes;
    // Counts node lists as well, so it can hold nodes that m_nodes does not.
    std::unordered_map<std::string, int> m_nodeJoins;
    // Terminals', zones' and supply plenums' inlets; zones' return air nodes and return plenums' outlets.
    Names m_fedNodes;
    Names m_returnNodes;
  };

}  // namespace

// These words begin each line of a report's text. The switch has no default, so a compiler that
// warns about unhandled enumerators can point out a new fault that has no wording yet.
std::string faultName(EngineInputFault fault) {
  switch (fault) {
    case Fault::Unreadable:
      return "unreadable";
    case Fault::RequiredField:
      return "required field";
    case Fault::Reference:
      return "reference";
    case Fault::BranchChain:
      return "branch chain";
    case Fault::LoopSide:
      return "loop side";
    case Fault::Connector:
      return "connector";
    case Fault::SetpointManager:
      return "set-point manager";
    case Fault::ListedNode:
      return "listed node";
    case Fault::WatchedNode:
      return "watched node";
    case Fault::ControllerSetpoint:
      return "controller set-point";
    case Fault::PlantSizing:
      return "plant sizing";
    case Fault::SizingDesignValue:
      return "sizing design value";
    case Fault::AirLoopComponent:
      return "air loop component";
    case Fault::RunPeriod:
      return "run period";
    case Fault::SurfaceConstruction:
      return "surface construction";
    case Fault::SizingRun:
      return "sizing run";
    case Fault::ObjectType:
      return "object type";
  }
  // Reached just for a value that matches none of the cases.
  return "?";
}

// Gives copies in the order they were found, and an empty vector if there are none of that fault.
std::vector<EngineInputFinding> EngineInputReport::of(EngineInputFault fault) const {
  std::vector<EngineInputFinding> result;
  std::copy_if(findings.begin(), findings.end(), std::back_inserter(result),
               [fault](const EngineInputFinding& finding) { return finding.fault == fault; });
  return result;
}

// One line for each finding, for example "reference: Fan:OnOff 'Fan 1': ..." followed by the
// message. The result is empty when there are no findings; objects that were not checked are not
// mentioned.
std::string EngineInputReport::text() const {
  std::string text;
  for (const auto& finding : findings) {
    text += faultName(finding.fault) + ": " + finding.objectType + " '" + finding.objectName + "': " + finding.message + "\n";
  }
  return text;
}

std::ostream& operator<<(std::ostream& out, const EngineInputReport& report) {
  return out << report.text();
}

EngineInputReport checkEngineInput(std::istream& input) {
  const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  // Input that cannot be read at all is reported as a finding, not thrown, so callers look in one
  // place for every outcome. Type and name stay empty as there is no object to blame.
  if (!file) {
    EngineInputReport report;
    report.findings.push_back({Fault::Unreadable, "", "", "the reader takes in nothing of the input"});
    return report;
  }
  return Check(*file).run();
}

EngineInputReport checkEngineInputText(const std::string& text) {
  std::istringstream input(text);
  return checkEngineInput(input);
}

EngineInputReport checkEngineInputFile(const path& file) {
  // Opened in binary so that the bytes reach the reader unchanged, with no translation of line
  // ends on platforms that do this for text.
  boost::filesystem::ifstream input(file, std::ios::binary);
  if (!input) {
    EngineInputReport report;
    // The path takes the place of the object's name, so that the report says which file it was.
    report.findings.push_back({Fault::Unreadable, "", toString(file), "the file cannot be opened"});
    return report;
  }
  return checkEngineInput(input);
}

// Writes the workspace out and reads it back, so the check sees the text form the engine would be
// given and not the objects in memory. Faults that arise in writing are found this way as well.
EngineInputReport checkEngineInput(const Workspace& engineInput) {
  return checkEngineInputText(engineInput.idfText());
}

}  // namespace vantora::test
