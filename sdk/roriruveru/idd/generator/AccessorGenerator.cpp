/*
 * Turns the schema's object descriptions into C++ text: accessor headers and bodies for the typed
 * model classes, tables of schedule uses, output variables and actuators, and alias headers for
 * field enumerations. accessorFiles gathers reference lists and header names over the whole schema
 * first, then lets one ClassWriter per typed class collect its accessors and print them as two
 * files. The table functions stand alone but find their includes through the same header lookup.
 * Its paths live in a function-level static, so setModelHeaderPaths has to run before them to take
 * effect. Schema entries that fail a check throw std::runtime_error.
 */
#include "AccessorGenerator.hpp"
#include "GeneratedText.hpp"

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddFieldType.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace vantora::generator {

namespace {

  using vantora::detail::IddFieldData;
  using vantora::detail::IddObjectData;

  // The header that declares a model class. Headers are named after their
  // class, except where a shorter file name reads better and where the
  // classes of one family share the family's header.
  // The schema's \cpp-header lines, read anew by each accessorFiles call.
  std::map<std::string, std::string>& familyHeaders() {
    // Maps a class to its header's name without ".hpp". The map outlives the call that filled it,
    // which is why accessorFiles clears it before it reads the schema.
    static std::map<std::string, std::string> headers;
    return headers;
  }

  // Maps a header's name without ".hpp" to its path below roriruveru/model/, with the extension.
  // An empty map means that no paths were set.
  std::map<std::string, std::string>& modelHeaderPaths() {
    static std::map<std::string, std::string> paths;
    return paths;
  }

  // Without paths, "Space" gives "<roriruveru/model/Space.hpp>". With an entry from "Space" to
  // "geometry/Space.hpp" it gives "<roriruveru/model/geometry/Space.hpp>". Once paths are set, a
  // header missing from them is an error and does not fall back to the plain form, so a wrong name
  // shows up here and not when the generated code is compiled.
  std::string modelHeaderInclude(const std::string& header) {
    if (modelHeaderPaths().empty()) {
      return "<roriruveru/model/" + header + ".hpp>";
    }
    const auto path = modelHeaderPaths().find(header);
    if (path == modelHeaderPaths().end()) {
      throw std::runtime_error("no model header " + header + ".hpp");
    }
    return "<roriruveru/model/" + path->second + ">";
  }

  // Three sources are tried in order: the header named in the schema, the table below, and the
  // class name itself. "ZoneHVACUnitHeater" has a table entry and gives the header "ZoneHVACUnits"
  // unless the schema names another. A class that shares a header needs an entry in one of the
  // first two.
  std::string modelHeader(const std::string& cppClass) {
    if (const auto family = familyHeaders().find(cppClass); family != familyHeaders().end()) {
      return modelHeaderInclude(family->second);
    }
    static const std::map<std::string, std::string> shorterNames = {
      {"DesignSpecificationOutdoorAir", "OutdoorAirDesign"},
      {"ZoneCapacitanceMultiplierResearchSpecial", "ZoneCapacitanceMultiplier"},
      // The terminals and the zone units with parts are one family each.
      {"AirTerminalSingleDuctVAVHeatAndCoolReheat", "AirTerminals"},
      {"AirTerminalSingleDuctConstantVolumeReheat", "AirTerminals"},
      {"AirTerminalSingleDuctVAVReheat", "AirTerminals"},
      {"AirTerminalSingleDuctSeriesPIUReheat", "AirTerminals"},
      {"AirTerminalSingleDuctParallelPIUReheat", "AirTerminals"},
      {"AirTerminalSingleDuctConstantVolumeFourPipeInduction", "AirTerminals"},
      {"AirTerminalSingleDuctConstantVolumeFourPipeBeam", "AirTerminals"},
      {"AirTerminalSingleDuctConstantVolumeCooledBeam", "AirTerminals"},
      {"ZoneHVACBaseboardConvectiveWater", "ZoneHVACUnits"},
      {"ZoneHVACBaseboardRadiantConvectiveWater", "ZoneHVACUnits"},
      {"ZoneHVACCoolingPanelRadiantConvectiveWater", "ZoneHVACUnits"},
      {"ZoneHVACFourPipeFanCoil", "ZoneHVACUnits"},
      {"RefrigerationCondenserAirCooled", "RefrigerationSystem"},
      {"RefrigerationCondenserEvaporativeCooled", "RefrigerationSystem"},
      {"RefrigerationCondenserWaterCooled", "RefrigerationSystem"},
      {"RefrigerationCondenserCascade", "RefrigerationSystem"},
      {"RefrigerationCompressor", "RefrigerationSystem"},
      {"RefrigerationSubcoolerMechanical", "RefrigerationSystem"},
      {"RefrigerationSubcoolerLiquidSuction", "RefrigerationSystem"},
      {"RefrigerationWalkIn", "RefrigerationCase"},
      {"RefrigerationWalkInZoneBoundary", "RefrigerationCase"},
      {"ZoneHVACLowTempRadiantConstFlow", "ZoneHVACUnits"},
      {"ZoneHVACLowTempRadiantVarFlow", "ZoneHVACUnits"},
      {"ZoneHVACPackagedTerminalAirConditioner", "ZoneHVACUnits"},
      {"ZoneHVACPackagedTerminalHeatPump", "ZoneHVACUnits"},
      {"ZoneHVACUnitHeater", "ZoneHVACUnits"},
      {"ZoneHVACUnitVentilator", "ZoneHVACUnits"},
      {"ZoneHVACWaterToAirHeatPump", "ZoneHVACUnits"},
      {"SetpointManagerSingleZoneReheat", "SetpointManager"},
      {"SetpointManagerScheduled", "SetpointManager"},
      {"ControllerMechanicalVentilation", "ControllerOutdoorAir"},
      {"EnergyManagementSystemActuator", "EnergyManagementSystem"},
      {"EnergyManagementSystemSensor", "EnergyManagementSystem"},
      {"CoilCoolingDXVariableRefrigerantFlow", "AirConditionerVariableRefrigerantFlow"},
      {"CoilHeatingDXVariableRefrigerantFlow", "AirConditionerVariableRefrigerantFlow"},
      {"ZoneHVACTerminalUnitVariableRefrigerantFlow", "AirConditionerVariableRefrigerantFlow"},
    };
    const auto found = shorterNames.find(cppClass);
    return modelHeaderInclude(found == shorterNames.end() ? cppClass : found->second);
  }

  // Decides the C++ type of a field's getter and the parameter of its setter. YesNo is split off
  // from Choice so that such a field works with bool and gets no function listing its keys.
  enum class Kind
  {
    Real,
    Integer,
    Choice,
    YesNo,
    Alpha,
    Pointer,
  };

  // One accessor of a field: its declaration in the class and its body.
  struct Accessor
  {
    // The bare function name. source() looks for it in the declaration, directly before the
    // opening parenthesis, so the two must agree.
    std::string name;
    std::string declaration;  // "double xOrigin() const"
    std::string body;         // "return ...;"
    // Kept apart from the declaration because C++ takes "static" inside the class but not on the
    // definition outside it. header() prints it and source() leaves it out.
    bool isStatic = false;
  };

  std::string upperFirst(std::string text) {
    if (!text.empty()) {
      // The cast is needed because std::toupper is undefined for a negative char.
      text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
  }

  std::string lowerFirst(std::string text) {
    if (!text.empty()) {
      text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
  }

  // Checks the text but returns it unchanged, so the generated code carries the number as the
  // schema spells it. The end pointer must reach the end of the text: "0.5x" parses as 0.5 but
  // stops before the x and is refused. Blanks around the number and a leading plus sign are
  // refused too.
  std::string numberLiteral(const std::string& text, const std::string& where) {
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
      throw std::runtime_error(where + ": the default '" + text + "' is no number");
    }
    return text;
  }

  // Order and case of the two keys do not matter: "no" and "Yes" qualify. The size is checked
  // first because the set drops repeats, and a list of three keys with one doubled would otherwise
  // pass.
  bool isYesNo(const IddFieldData& field) {
    if (field.keys.size() != 2) {
      return false;
    }
    std::set<std::string> keys;
    for (const auto& key : field.keys) {
      keys.insert(asciiUpper(key));
    }
    return keys == std::set<std::string>{"YES", "NO"};
  }

  // The roles asked for in this class are "get", "default", "auto", "set", "reset" and "values".
  // The word "all" covers each of them, and the comparison is exact. "auto" stands for the queries
  // as well as for the functions that switch a field to automatic.
  bool omits(const IddFieldData& field, const std::string& role) {
    return std::find(field.handWritten.begin(), field.handWritten.end(), role) != field.handWritten.end()
           || std::find(field.handWritten.begin(), field.handWritten.end(), "all") != field.handWritten.end();
  }

  // Which typed classes may stand behind a reference list: the classes of the
  // objects that carry the reference; "" for an object without a class.
  using ReferenceClasses = std::map<std::string, std::set<std::string>>;

  // The empty name of an object without a class is inserted on purpose. It lets pointerClass see
  // that a list also leads to untyped objects and refuse to choose a class for it.
  ReferenceClasses referenceClasses(const std::vector<IddObjectData>& objects) {
    ReferenceClasses result;
    for (const auto& object : objects) {
      // The engine's dictionary shares reference names but has no model classes.
      if (object.fileType != "Vantora") {
        continue;
      }
      for (const auto& field : object.fields) {
        for (const auto& reference : field.references) {
          result[reference].insert(object.cppClass);
        }
      }
    }
    return result;
  }

  // The stem of a field's accessors: its given name, else its compressed
  // field name, without "Name" for a pointer.
  std::string accessorStem(const IddFieldData& field, bool isPointer) {
    // A given name is used exactly as written, without lowering its first letter or cutting
    // "Name".
    if (!field.accessorName.empty()) {
      return field.accessorName;
    }
    std::string compressed = vantora::detail::compressedFieldName(field.name);
    // For a pointer, the compressed name "ScheduleName" gives "schedule". The size must be above
    // 4, so a field called just "Name" keeps its word instead of ending with an empty stem.
    if (isPointer && compressed.size() > 4 && compressed.compare(compressed.size() - 4, 4, "Name") == 0) {
      compressed.resize(compressed.size() - 4);
    }
    return lowerFirst(compressed);
  }

  // The class name a schedule use is registered under: the typed class, or
  // the type's name without "VT:" and punctuation ("VT:Exterior:Lights" gives
  // "ExteriorLights") for a type that has none yet.
  std::string scheduleClassName(const IddObjectData& object) {
    // The generated setters and the schedule table both take the class name from here. Because of
    // that, the text a setter passes to setScheduleTo equals the one in its table row.
    if (!object.cppClass.empty()) {
      return object.cppClass;
    }
    std::string_view name = object.name;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test and a "VT:" further inside the name is left alone.
    if (name.rfind("VT:", 0) == 0) {
      name.remove_prefix(3);
    }
    return vantora::detail::compressedFieldName(name);
  }

  // Strips blanks and tabs at both ends and keeps those inside. For " a b " the first kept index
  // is 1 and the last is 3, so three characters remain. A text of blanks alone gives an empty
  // string.
  std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
      return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
  }

  // The use's name: the text of \schedule-type before its colon.
  std::string scheduleUseName(const IddFieldData& field) {
    // Without a colon, find gives npos and the whole text counts as the name. readScheduleUse
    // makes its own check for the missing colon.
    return trimmed(std::string_view(field.scheduleType).substr(0, field.scheduleType.find(':')));
  }

  // Works in two stages: run() collects the accessors, then header() and source() print the same
  // list, which keeps declarations and definitions in step. run() is meant for one call per
  // object, since a second would meet its own names as duplicates. The object and the reference
  // map are held by reference and must outlive the writer.
  class ClassWriter
  {
   public:
    ClassWriter(const IddObjectData& object, const ReferenceClasses& references)
      : m_object(object), m_references(references) {}

    void run() {
      const std::optional<unsigned> nameIndex = nameFieldIndex();
      for (unsigned i = 0; i < m_object.fields.size(); ++i) {
        const auto& field = m_object.fields[i];
        // Fields from this index on belong to the repeating group. Their number varies from object
        // to object, so an accessor with one fixed index cannot stand for them.
        const bool extensible = i >= m_object.numNonextensibleFields;
        // Nodes and ports belong to the loop code, which connects them; names to IdfObject.
        if (field.type == IddFieldType::HandleType || field.type == IddFieldType::NodeType
            || !field.portDirection.empty()
            || (nameIndex && *nameIndex == i)) {
          continue;
        }
        if (extensible) {
          // Groups are reached through the class's own functions; only their key lists are plain.
          if (field.type == IddFieldType::ChoiceType && !isYesNo(field) && !omits(field, "values")) {
            addValuesFunction(field, i);
          }
          continue;
        }
        addField(field, i);
      }
    }

    // Prints a macro, not a class, because the accessors are expanded inside a class body written
    // elsewhere. The classes that pointers lead to need just a forward declaration: the macro
    // names them in return types and reference parameters, which may be incomplete in a
    // declaration.
    std::string header() const {
      std::ostringstream out;
      const std::string guard = "RORIRUVERU_MODEL_GENERATED_" + asciiUpper(m_object.cppClass) + "ACCESSORS_HPP";
      out << "#ifndef " << guard << "\n#define " << guard << "\n\n"
          << generatedNote << "// Plain accessors of model::" << m_object.cppClass << " (" << m_object.name
          << "); the class expands\n// VANTORA_GENERATED_ACCESSORS(" << m_object.cppClass
          << ") in its body. Each calls the generic field API.\n\n"
          << "#include <optional>\n#include <string>\n#include <vector>\n\n";
      if (!m_pointerClasses.empty()) {
        out << "namespace vantora::model {\n";
        for (const auto& name : m_pointerClasses) {
          out << "class " << name << ";\n";
        }
        out << "}  // namespace vantora::model\n\n";
      }
      // Each accessor prints the backslash that continues the line before it. The last line
      // therefore has none and ends the macro, also when there are no accessors. The "public:" at
      // the start stays in force in the class after the macro.
      out << "#define VANTORA_GENERATED_ACCESSORS_" << m_object.cppClass << " \\\n public:";
      for (const auto& accessor : m_accessors) {
        out << " \\\n  " << (accessor.isStatic ? "static " : "") << accessor.declaration << ";";
      }
      out << "\n\n#endif  // " << guard << "\n";
      return out.str();
    }

    // Prints one definition per declaration of header(), in the same order. Here the target
    // classes need their full headers, since the bodies use them as template arguments and pass
    // them on.
    std::string source() const {
      std::ostringstream out;
      out << generatedNote << "\n#include " << modelHeader(m_object.cppClass) << "\n";
      for (const auto& name : m_pointerClasses) {
        // An object may point at its own class, whose header is already included above.
        if (name != m_object.cppClass) {
          out << "#include " << modelHeader(name) << "\n";
        }
      }
      if (m_usesScheduleRoles) {
        out << "#include <roriruveru/core/data/DefaultScheduleRole.hpp>\n";
      }
      out << "\nnamespace vantora::model {\n\n";
      for (const auto& accessor : m_accessors) {
        // The declaration names the function; the definition qualifies it.
        std::string definition = accessor.declaration;
        // The parenthesis is part of the search so that a similar word in the return type is not
        // taken for the function. In "double xOrigin() const" the match is at 7, and for a class
        // Space the result is "double Space::xOrigin() const". Default arguments in a declaration
        // would be copied into the definition, so declarations must not have them.
        const auto nameAt = definition.find(accessor.name + "(");
        definition.insert(nameAt, m_object.cppClass + "::");
        out << definition << " {\n  " << accessor.body << "\n}\n\n";
      }
      out << "}  // namespace vantora::model\n";
      return out.str();
    }

   private:
    // Takes the first fixed field called "Name" in whatever case. Without one, run() has no name
    // field to skip.
    std::optional<unsigned> nameFieldIndex() const {
      for (unsigned i = 0; i < m_object.numNonextensibleFields; ++i) {
        if (asciiUpper(m_object.fields[i].name) == "NAME") {
          return i;
        }
      }
      return std::nullopt;
    }

    std::string where(const IddFieldData& field) const { return m_object.name + " field '" + field.name + "'"; }

    // The single way into m_accessors, which makes the two checks hold for the whole class. A
    // function name may occur once, so overloads cannot be generated. The messages name the schema
    // annotation that resolves the clash.
    void add(const IddFieldData& field, std::string name, std::string declaration, std::string body,
             bool isStatic = false) {
      // A field called "Default" would compress to "default", which cannot name a function. The
      // words here are compared with the finished accessor name, so "setDefault" passes.
      static const std::set<std::string> keywords = {"default", "delete", "new",    "class", "operator", "template",
                                                     "union",   "switch", "case",   "for",   "while",    "do",
                                                     "if",      "else",   "return", "auto",  "register", "this"};
      if (keywords.count(name) != 0) {
        throw std::runtime_error(where(field) + " makes the accessor '" + name + "', a keyword; give \\accessor-name");
      }
      // The set takes a copy of the name before it is moved into the accessor below; this order
      // must stay.
      if (!m_names.insert(name).second) {
        throw std::runtime_error(where(field) + " makes the accessor '" + name
                                 + "' a second time; give \\accessor-name or \\hand-written");
      }
      m_accessors.push_back(Accessor{std::move(name), std::move(declaration), std::move(body), isStatic});
    }

    Kind kindOf(const IddFieldData& field) const {
      switch (field.type) {
        case IddFieldType::RealType:
          return Kind::Real;
        case IddFieldType::IntegerType:
          return Kind::Integer;
        case IddFieldType::ChoiceType:
          return isYesNo(field) ? Kind::YesNo : Kind::Choice;
        case IddFieldType::ObjectListType:
          return Kind::Pointer;
        // Types without a case of their own are handled as plain text.
        default:
          return Kind::Alpha;
      }
    }

    // A class given in the schema wins and is not compared with the lists. Otherwise the carriers
    // of the field's lists are merged, and exactly one typed class must remain. Two lists that
    // both lead to one class are fine, but if one of them is also carried by an untyped object,
    // the set holds that class and "" and the field is refused.
    std::string pointerClass(const IddFieldData& field) const {
      if (!field.accessorClass.empty()) {
        return field.accessorClass;
      }
      std::set<std::string> classes;
      for (const auto& list : field.objectLists) {
        auto it = m_references.find(list);
        if (it == m_references.end()) {
          throw std::runtime_error(where(field) + " names the list " + list + ", which no object carries");
        }
        classes.insert(it->second.begin(), it->second.end());
      }
      if (classes.size() != 1 || classes.begin()->empty()) {
        throw std::runtime_error(where(field)
                                 + " points at objects of several classes or of none yet; give \\accessor-class or "
                                   "\\hand-written all");
      }
      return *classes.begin();
    }

    std::string stemOf(const IddFieldData& field, Kind kind) const { return accessorStem(field, kind == Kind::Pointer); }

    // The stem "surfaceType" gives "surfaceTypeValues" unless the schema names the function. It is
    // static because the keys depend on the type and the field index, not on an object.
    void addValuesFunction(const IddFieldData& field, unsigned index) {
      const std::string name =
        field.valuesFunction.empty() ? stemOf(field, Kind::Choice) + "Values" : field.valuesFunction;
      add(field, name, "std::vector<std::string> " + name + "()",
          "return fieldKeys(iddObjectType(), " + std::to_string(index) + ");", true);
    }

    // The set of levels of a load that its method field chooses between.
    std::pair<unsigned, std::vector<unsigned>> designLevelFields(const IddFieldData& field, unsigned index) const {
      // Returns the index of the method field and those of the other levels, without the level
      // asked about. With the method at 3 and levels at 4, 5 and 6, a call for index 5 gives 3 and
      // {4, 6}. The repeating group is not searched.
      std::optional<unsigned> method;
      std::vector<unsigned> others;
      for (unsigned i = 0; i < m_object.numNonextensibleFields; ++i) {
        const auto& candidate = m_object.fields[i];
        if (candidate.designLevelMethod) {
          if (method) {
            throw std::runtime_error(m_object.name + " has two \\design-level-method fields");
          }
          method = i;
        } else if (!candidate.designLevelKey.empty() && i != index) {
          others.push_back(i);
        }
      }
      if (!method) {
        throw std::runtime_error(where(field) + " is a design level of an object without \\design-level-method");
      }
      const auto& keys = m_object.fields[*method].keys;
      // The level's key must be spelled exactly like a key of the method field, case included,
      // because the generated setter passes that text along.
      if (std::find(keys.begin(), keys.end(), field.designLevelKey) == keys.end()) {
        throw std::runtime_error(where(field) + " names the method '" + field.designLevelKey + "', which is no key");
      }
      return {*method, others};
    }

    // Adds the accessors of one fixed field: getter, queries, setter, reset, automatic switches,
    // key list. Each part can be left out by its role, but the checks on the schedule annotations
    // come first and apply also to a field whose accessors are written by hand.
    void addField(const IddFieldData& field, unsigned index) {
      const Kind kind = kindOf(field);
      if ((!field.scheduleType.empty() || !field.scheduleRole.empty()) && kind != Kind::Pointer) {
        throw std::runtime_error(where(field) + " has a schedule annotation but points at nothing");
      }
      if (!field.scheduleRole.empty() && field.scheduleType.empty()) {
        throw std::runtime_error(where(field) + " has a \\schedule-role but no \\schedule-type");
      }
      const std::string stem = stemOf(field, kind);
      const std::string cap = upperFirst(stem);
      const std::string i = std::to_string(index);
      const bool automatic = field.autosizable || field.autocalculatable;
      // Settles whether the getter returns a plain value or an optional. A default or a required
      // field promises a value, so the type is plain. A field that can be automatic may hold no
      // number at all, so its getter stays optional even when a default is given.
      const bool hasValue = (field.defaultValue.has_value() || field.required) && !automatic;
      // Empty when the field has no default or can be automatic. A required field without a
      // default thus reads 0.0 or 0 in the number getters below.
      const std::string fallback = field.defaultValue && !automatic ? *field.defaultValue : std::string();

      if (!omits(field, "get")) {
        switch (kind) {
          case Kind::Real:
            // A default of "0.5" on a field that cannot be automatic gives a double getter ending
            // in value_or(0.5). With autosizable set, the same field gets a std::optional<double>
            // getter without a fallback.
            if (hasValue) {
              add(field, stem, "double " + stem + "() const",
                  "return getDouble(" + i + ", true).value_or("
                    + (fallback.empty() ? "0.0" : numberLiteral(fallback, where(field))) + ");");
            } else {
              add(field, stem, "std::optional<double> " + stem + "() const", "return getDouble(" + i + ", true);");
            }
            break;
          case Kind::Integer:
            if (hasValue) {
              add(field, stem, "int " + stem + "() const",
                  "return getInt(" + i + ", true).value_or("
                    + (fallback.empty() ? "0" : numberLiteral(fallback, where(field))) + ");");
            } else {
              add(field, stem, "std::optional<int> " + stem + "() const", "return getInt(" + i + ", true);");
            }
            break;
          case Kind::Choice:
          case Kind::Alpha:
            if (hasValue) {
              add(field, stem, "std::string " + stem + "() const",
                  "return getString(" + i + ", true).value_or(std::string());");
            } else {
              add(field, stem, "std::optional<std::string> " + stem + "() const", "return optionalString(" + i + ");");
            }
            break;
          case Kind::YesNo:
            // Plain bool in each case, whether or not the field has a default or is required.
            add(field, stem, "bool " + stem + "() const", "return yesNo(" + i + ");");
            break;
          case Kind::Pointer: {
            const std::string target = pointerClass(field);
            // Collected for header(), which declares these classes, and for source(), which
            // includes their headers.
            m_pointerClasses.insert(target);
            if (!field.scheduleRole.empty()) {
              // An empty field answers the schedule of its role in the sets around the object.
              m_usesScheduleRoles = true;
              add(field, stem, "std::optional<" + target + "> " + stem + "() const",
                  "if (auto own = getModelObjectTarget<" + target + ">(" + i + ")) {\n    return own;\n  }\n  return "
                    + "inheritedSchedule(DefaultScheduleRole::" + field.scheduleRole + ");");
            } else {
              add(field, stem, "std::optional<" + target + "> " + stem + "() const",
                  "return getModelObjectTarget<" + target + ">(" + i + ");");
            }
            break;
          }
        }
      }
      // The query asks whether the field is empty, not whether its value equals the default. A
      // value stored explicitly counts as set even when it is the same number. A required field
      // gets no such query.
      if (!field.required && !omits(field, "default")) {
        add(field, "is" + cap + "Defaulted", "bool is" + cap + "Defaulted() const", "return isEmpty(" + i + ");");
      }
      if (!omits(field, "auto")) {
        if (field.autosizable) {
          add(field, "is" + cap + "Autosized", "bool is" + cap + "Autosized() const", "return isAutosized(" + i + ");");
        }
        if (field.autocalculatable) {
          add(field, "is" + cap + "Autocalculated", "bool is" + cap + "Autocalculated() const",
              "return isAutocalculated(" + i + ");");
        }
      }
      // A method field changes only with the level it names.
      const bool settable = !field.designLevelMethod;
      if (!field.designLevelKey.empty()) {
        if (kind != Kind::Real) {
          throw std::runtime_error(where(field) + " is a design level but no real number");
        }
        // Done before the question whether the setter is wanted, so a level without a method
        // field, or with an unknown key, is reported even when its setter is written by hand.
        const auto [method, others] = designLevelFields(field, index);
        std::string list;
        for (const unsigned other : others) {
          list += (list.empty() ? "" : ", ") + std::to_string(other);
        }
        if (!omits(field, "set")) {
          // With index 5, method field 3 and other levels 4 and 6, the call reads
          // storeDesignLevel(5, value, 3, the quoted key, {4, 6}). The helper thereby knows the
          // method to select and the levels that compete with this one.
          add(field, "set" + cap, "bool set" + cap + "(double value)",
              "return storeDesignLevel(" + i + ", value, " + std::to_string(method) + ", "
                + quoted(field.designLevelKey) + ", {" + list + "});");
        }
      } else if (settable && !omits(field, "set")) {
        // Reached by fields that are neither a level nor a method field. A method field still has
        // its getter from above, but no setter.
        switch (kind) {
          case Kind::Real:
            add(field, "set" + cap, "bool set" + cap + "(double value)", "return setDouble(" + i + ", value);");
            break;
          case Kind::Integer:
            add(field, "set" + cap, "bool set" + cap + "(int value)", "return setInt(" + i + ", value);");
            break;
          case Kind::Choice:
            // An empty text is no key; emptying is what the reset is for.
            add(field, "set" + cap, "bool set" + cap + "(const std::string& value)",
                "return !value.empty() && setString(" + i + ", value);");
            break;
          case Kind::Alpha:
            add(field, "set" + cap, "bool set" + cap + "(const std::string& value)",
                "return setString(" + i + ", value);");
            break;
          case Kind::YesNo:
            add(field, "set" + cap, "bool set" + cap + "(bool value)", "return setYesNo(" + i + ", value);");
            // A second setter for callers that want no result. It makes the same call and drops
            // the answer.
            add(field, "set" + cap + "NoFail", "void set" + cap + "NoFail(bool value)", "setYesNo(" + i + ", value);");
            break;
          case Kind::Pointer: {
            const std::string target = pointerClass(field);
            // Repeated from the getter because that may be left out, and the setter alone also
            // needs the class declared and included.
            m_pointerClasses.insert(target);
            if (field.scheduleType.empty()) {
              add(field, "set" + cap, "bool set" + cap + "(const " + target + "& target)",
                  "return setPointerTo(" + i + ", target);");
            } else {
              // The registry decides which schedules fit the field's use.
              add(field, "set" + cap, "bool set" + cap + "(const " + target + "& target)",
                  "return setScheduleTo(" + i + ", target, " + quoted(scheduleClassName(m_object)) + ", "
                    + quoted(scheduleUseName(field)) + ");");
            }
            break;
          }
        }
      }
      // Levels and their method are emptied only by setting another level.
      const bool resettable = settable && field.designLevelKey.empty();
      if (!field.required && resettable && !omits(field, "reset")) {
        add(field, "reset" + cap, "void reset" + cap + "()", "resetField(" + i + ");");
      }
      if (!omits(field, "auto")) {
        if (field.autosizable) {
          add(field, "autosize" + cap, "void autosize" + cap + "()", "setAutosize(" + i + ");");
        }
        if (field.autocalculatable) {
          add(field, "autocalculate" + cap, "void autocalculate" + cap + "()", "setAutocalculate(" + i + ");");
        }
      }
      // A yes/no field has another kind and gets no list, as in the repeating group.
      if (kind == Kind::Choice && !omits(field, "values")) {
        addValuesFunction(field, index);
      }
    }

    const IddObjectData& m_object;
    const ReferenceClasses& m_references;
    // Kept in the order in which the fields were visited, which is also the order of the printed
    // functions.
    std::vector<Accessor> m_accessors;
    std::set<std::string> m_names;
    // A set, so a class reached through several fields is declared and included once, and the
    // output comes in a stable alphabetical order.
    std::set<std::string> m_pointerClasses;
    // Set by the first getter that falls back on a schedule role. Without such a getter, the
    // include for the role enumeration is left out.
    bool m_usesScheduleRoles = false;
  };

  // The printed header includes the real enumeration's file and adds a using line for the shorter
  // name in namespace vantora. The alias also forms the include guard, so two aliases must differ
  // in more than case.
  std::string aliasHeader(const std::string& alias, const std::string& enumerator, const std::string& enumClass) {
    const std::string guard = "RORIRUVERU_UTILITIES_IDD_" + asciiUpper(alias) + "_HPP";
    std::ostringstream out;
    out << "#ifndef " << guard << "\n#define " << guard << "\n\n"
        << generatedNote << "\n#include <roriruveru/model/idd/" << enumerator << "_FieldEnums.hpp>\n\n"
        << "namespace vantora {\n\nusing " << alias << " = " << enumClass << ";\n\n}  // namespace vantora\n\n"
        << "#endif  // " << guard << "\n";
    return out.str();
  }

}  // namespace

// Replaces the whole map instead of adding to it. An empty map brings back the plain header names.
void setModelHeaderPaths(std::map<std::string, std::string> paths) {
  modelHeaderPaths() = std::move(paths);
}

// Goes through the objects more than once because a pointer field may lead to a class that stands
// later in the schema. Reference lists and header names must be complete before the first writer
// runs.
std::vector<GeneratedFile> accessorFiles(const std::vector<IddObjectData>& objects) {
  const ReferenceClasses references = referenceClasses(objects);
  std::vector<GeneratedFile> files;
  std::set<std::string> classes;
  familyHeaders().clear();
  for (const auto& object : objects) {
    if (!object.cppHeader.empty()) {
      // The header is stored under its class, so without a class there would be no key to find it
      // by.
      if (object.cppClass.empty()) {
        throw std::runtime_error(object.name + " names a header but no class");
      }
      familyHeaders()[object.cppClass] = object.cppHeader;
    }
  }
  for (const auto& object : objects) {
    if (object.cppClass.empty()) {
      continue;
    }
    // The class name forms the names of both files, so two objects with one class would produce
    // the same pair twice.
    if (!classes.insert(object.cppClass).second) {
      throw std::runtime_error(object.name + " names the class " + object.cppClass + " that another object has");
    }
    // The writer refers to object and references, which both outlive this pass of the loop.
    ClassWriter writer(object, references);
    writer.run();
    const std::string base = "roriruveru/model/generated/" + object.cppClass + "Accessors";
    files.push_back({base + ".hpp", writer.header()});
    files.push_back({base + ".cpp", writer.source()});
  }
  return files;
}

namespace {

  // One row of the schedule table while it is being built. A use starts either with its own unit
  // type, limits and continuity or with likeClass and likeName, and scheduleTypeFile copies the
  // values over for the second form.
  struct ScheduleUse
  {
    std::string className;
    std::string name;
    std::string relationship;
    int objectType = 0;
    unsigned fieldIndex = 0;
    std::string unitType;
    // Empty means that the use has no limit on that side, written as "-" in the schema.
    std::optional<double> lower;
    std::optional<double> upper;
    bool continuous = true;
    std::string likeClass;  // "as": the use whose values this one takes
    std::string likeName;
  };

  // A run of blanks or tabs counts as one separator, so no empty words arise.
  std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result;
    std::size_t pos = 0;
    while (pos < text.size()) {
      const auto start = text.find_first_not_of(" \t", pos);
      if (start == std::string_view::npos) {
        break;
      }
      // The last word has no separator behind it: find_first_of then gives npos, the largest
      // value, and the minimum brings it down to the end of the text.
      const auto end = std::min(text.find_first_of(" \t", start), text.size());
      result.emplace_back(text.substr(start, end - start));
      pos = end;
    }
    return result;
  }

  std::optional<double> limitOf(const std::string& text, const std::string& where) {
    // Compares the whole text, so "-1" is not taken for a missing limit and goes on to be read as
    // a number.
    if (text == "-") {
      return std::nullopt;
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
      throw std::runtime_error(where + ": the limit '" + text + "' is no number or '-'");
    }
    return value;
  }

  // Accepts two forms after the colon. "Dimensionless 0 1 Continuous" gives the unit type, the
  // limits 0 and 1, and continuous values. "as People Number of People" gives the class "People"
  // and the use "Number of People", with the values still to be filled in.
  ScheduleUse readScheduleUse(const IddObjectData& object, const IddFieldData& field, unsigned index) {
    const std::string where = object.name + " field '" + field.name + "'";
    const auto colon = field.scheduleType.find(':');
    ScheduleUse use;
    use.className = scheduleClassName(object);
    use.name = scheduleUseName(field);
    use.objectType = object.typeValue;
    use.fieldIndex = index;
    // The same stem that names the field's getter. Passing true treats the field as a pointer and
    // cuts a trailing "Name".
    use.relationship = accessorStem(field, true);
    if (colon == std::string::npos || use.name.empty()) {
      throw std::runtime_error(where + ": \\schedule-type reads 'Name: UnitType lower upper Continuous|Discrete'");
    }
    const auto parts = words(std::string_view(field.scheduleType).substr(colon + 1));
    // An "as" with fewer than two words after it fails this test and then the count of four below,
    // so it is refused with the same message as other malformed text.
    if (parts.size() >= 3 && parts[0] == "as") {
      use.likeClass = parts[1];
      for (std::size_t i = 2; i < parts.size(); ++i) {
        // The words after the class belong to one name and are joined again with single blanks.
        // The test for i above 2 keeps a blank from being put in front of the first.
        use.likeName += (i > 2 ? " " : "") + parts[i];
      }
      return use;
    }
    if (parts.size() != 4 || (parts[3] != "Continuous" && parts[3] != "Discrete")) {
      throw std::runtime_error(where + ": \\schedule-type reads 'Name: UnitType lower upper Continuous|Discrete'");
    }
    use.unitType = parts[0];
    use.lower = limitOf(parts[1], where);
    use.upper = limitOf(parts[2], where);
    use.continuous = parts[3] == "Continuous";
    return use;
  }

  // Upper case makes the lookup ignore case. The line break between the parts keeps "AB" with "C"
  // apart from "A" with "BC", which would be equal if simply joined.
  std::string useKey(const std::string& className, const std::string& name) {
    return asciiUpper(className) + "\n" + asciiUpper(name);
  }

  std::string limitText(const std::optional<double>& limit) {
    if (!limit) {
      return "std::nullopt";
    }
    std::ostringstream out;
    // Seventeen digits are enough to bring back the same double. With the stream's usual six,
    // 0.1234567 would be written as 0.123457. The price is that 0.1 appears as
    // 0.10000000000000001.
    out.precision(17);
    out << *limit;
    return out.str();
  }

}  // namespace

// Collects the uses, indexes them by class and name, fills in those that refer to another use,
// checks the unit types and then prints. The steps depend on this order: a reference may lead
// forward in the schema, and a referring use has no unit type before it is filled in.
GeneratedFile scheduleTypeFile(const std::vector<IddObjectData>& objects) {
  std::vector<ScheduleUse> uses;
  std::set<std::string> unitTypes;
  for (const auto& object : objects) {
    if (object.name == "VT:ScheduleTypeLimits") {
      for (const auto& field : object.fields) {
        if (field.name == "Unit Type") {
          unitTypes.insert(field.keys.begin(), field.keys.end());
        }
      }
    }
    for (unsigned i = 0; i < object.fields.size(); ++i) {
      if (!object.fields[i].scheduleType.empty()) {
        uses.push_back(readScheduleUse(object, object.fields[i], i));
      }
    }
  }
  // Holds positions in uses rather than copies, so that the next step sees the entries themselves.
  // The vector no longer grows from here on.
  std::map<std::string, std::size_t> byKey;
  for (std::size_t i = 0; i < uses.size(); ++i) {
    if (!byKey.emplace(useKey(uses[i].className, uses[i].name), i).second) {
      throw std::runtime_error(uses[i].className + " has the schedule use '" + uses[i].name + "' twice");
    }
  }
  for (auto& use : uses) {
    if (use.likeClass.empty()) {
      continue;
    }
    const auto it = byKey.find(useKey(use.likeClass, use.likeName));
    // A reference may go one step only: its target must have values of its own. This also refuses
    // a use that names itself. Since likeClass is not cleared after copying, the outcome does not
    // depend on which use comes first.
    if (it == byKey.end() || !uses[it->second].likeClass.empty()) {
      throw std::runtime_error(use.className + " schedule use '" + use.name + "' is as " + use.likeClass + " '"
                               + use.likeName + "', which is no use with values of its own");
    }
    const ScheduleUse& like = uses[it->second];
    use.unitType = like.unitType;
    use.lower = like.lower;
    use.upper = like.upper;
    use.continuous = like.continuous;
  }
  // Runs over the filled-in uses, so a referring use is checked with the unit type it took over.
  for (const auto& use : uses) {
    // A schema without limits objects (a test schema) takes any unit type.
    if (!unitTypes.empty() && unitTypes.count(use.unitType) == 0) {
      throw std::runtime_error(use.className + " schedule use '" + use.name + "' has the unknown unit type '"
                               + use.unitType + "'");
    }
  }

  std::ostringstream out;
  out << generatedNote << "// Every schedule use of the schema, in schema order.\n\n"
      << "#include " << modelHeaderInclude("ScheduleTypeTable") << "\n\n"
      << "namespace vantora::model::detail {\n\nstd::span<const ScheduleTypeRow> scheduleTypeRows() {\n";
  // C++ has no array of length zero, so a schema without uses gets an empty span instead.
  // Otherwise the rows are static, and the span stays valid after the generated function returns.
  if (uses.empty()) {
    out << "  return {};\n";
  } else {
    out << "  static const ScheduleTypeRow rows[] = {\n";
    for (const auto& use : uses) {
      out << "    {" << quoted(use.className) << ", " << quoted(use.name) << ", " << quoted(use.relationship) << ", "
          << use.objectType << ", " << use.fieldIndex << ", " << quoted(use.unitType) << ", " << limitText(use.lower)
          << ", " << limitText(use.upper) << ", " << (use.continuous ? "true" : "false") << "},\n";
    }
    out << "  };\n  return rows;\n";
  }
  out << "}\n\n}  // namespace vantora::model::detail\n";
  return {"roriruveru/model/generated/ScheduleTypeTable.cpp", out.str()};
}

// Uses two streams because the generated function must define the name arrays before the rows that
// refer to them. For type value 12 with two variables, names gets the array names12 with two
// strings and rows gets {12, names12, std::size(names12)}.
GeneratedFile outputVariableFile(const std::vector<IddObjectData>& objects) {
  std::ostringstream names;
  std::ostringstream rows;
  for (const auto& object : objects) {
    // Skipping a type without variables also avoids an array of length zero.
    if (object.outputVariables.empty()) {
      continue;
    }
    const std::string array = "names" + std::to_string(object.typeValue);
    names << "  static const char* const " << array << "[] = {";
    for (std::size_t i = 0; i < object.outputVariables.size(); ++i) {
      names << (i == 0 ? "" : ", ") << quoted(object.outputVariables[i]);
    }
    names << "};\n";
    rows << "    {" << object.typeValue << ", " << array << ", std::size(" << array << ")},\n";
  }
  std::ostringstream out;
  out << generatedNote << "// The output variables each type offers, in schema order.\n\n"
      << "#include " << modelHeaderInclude("OutputVariableTable") << "\n\n#include <iterator>\n\n"
      << "namespace vantora::model::detail {\n\nstd::span<const OutputVariableRow> outputVariableRows() {\n";
  if (rows.str().empty()) {
    out << "  return {};\n";
  } else {
    out << names.str() << "  static const OutputVariableRow rows[] = {\n" << rows.str() << "  };\n  return rows;\n";
  }
  out << "}\n\n}  // namespace vantora::model::detail\n";
  return {"roriruveru/model/generated/OutputVariableTable.cpp", out.str()};
}

// Follows the layout of outputVariableFile, but the entries are pairs. They are written flat,
// first and second text in turn, so a reader of the table must step by two.
GeneratedFile emsActuatorFile(const std::vector<IddObjectData>& objects) {
  std::ostringstream names;
  std::ostringstream rows;
  for (const auto& object : objects) {
    if (object.emsActuators.empty()) {
      continue;
    }
    const std::string array = "actuators" + std::to_string(object.typeValue);
    names << "  static const char* const " << array << "[] = {";
    for (std::size_t i = 0; i < object.emsActuators.size(); ++i) {
      names << (i == 0 ? "" : ", ") << quoted(object.emsActuators[i].first) << ", "
            << quoted(object.emsActuators[i].second);
    }
    names << "};\n";
    // The count is one of pairs: three actuators make six strings, and 6 / 2 gives 3.
    rows << "    {" << object.typeValue << ", " << array << ", std::size(" << array << ") / 2},\n";
  }
  std::ostringstream out;
  out << generatedNote << "// The energy management actuators each type offers, in schema order.\n\n"
      << "#include " << modelHeaderInclude("EMSActuatorTable") << "\n\n#include <iterator>\n\n"
      << "namespace vantora::model::detail {\n\nstd::span<const EMSActuatorRow> emsActuatorRows() {\n";
  if (rows.str().empty()) {
    out << "  return {};\n";
  } else {
    out << names.str() << "  static const EMSActuatorRow rows[] = {\n" << rows.str() << "  };\n  return rows;\n";
  }
  out << "}\n\n}  // namespace vantora::model::detail\n";
  return {"roriruveru/model/generated/EMSActuatorTable.cpp", out.str()};
}

// An object can give up to two headers, one for its fixed fields and one for its repeating group.
// The enumeration names are the type's enumerator with "Fields" or "ExtensibleFields" behind it,
// and both headers include the same enumerator file.
std::vector<GeneratedFile> enumAliasFiles(const std::vector<IddObjectData>& objects) {
  std::vector<GeneratedFile> files;
  for (const auto& object : objects) {
    const std::string enumerator = vantora::detail::typeEnumeratorName(object.name);
    if (!object.fieldEnumAlias.empty()) {
      files.push_back({"roriruveru/model/idd/" + object.fieldEnumAlias + ".hpp",
                       aliasHeader(object.fieldEnumAlias, enumerator, enumerator + "Fields")});
    }
    if (!object.extensibleEnumAlias.empty()) {
      // A group size of 0 means that the type has no repeating fields the alias could name.
      if (object.extensibleGroupSize == 0) {
        throw std::runtime_error(object.name + " has an extensible enumeration alias but no extensible group");
      }
      files.push_back({"roriruveru/model/idd/" + object.extensibleEnumAlias + ".hpp",
                       aliasHeader(object.extensibleEnumAlias, enumerator, enumerator + "ExtensibleFields")});
    }
  }
  return files;
}

}  // namespace vantora::generator
