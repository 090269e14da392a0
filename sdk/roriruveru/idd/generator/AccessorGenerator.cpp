#include "AccessorGenerator.hpp"
#include "GeneratedText.hpp"

#include <roriruveru/utilities/core/StringHelpers.hpp>
#include <roriruveru/utilities/idd/IddFieldType.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace vantora::generator {

namespace {

  using vantora::detail::IddFieldData;
  using vantora::detail::IddObjectData;

  // The header that declares a model class. Headers are named after their
  // class, except where a shorter file name reads better.
  std::string modelHeader(const std::string& cppClass) {
    static const std::map<std::string, std::string> shorterNames = {
      {"DesignSpecificationOutdoorAir", "OutdoorAirDesign"},
    };
    const auto found = shorterNames.find(cppClass);
    return "<roriruveru/model/" + (found == shorterNames.end() ? cppClass : found->second) + ".hpp>";
  }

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
    std::string name;
    std::string declaration;  // "double xOrigin() const"
    std::string body;         // "return ...;"
    bool isStatic = false;
  };

  std::string upperFirst(std::string text) {
    if (!text.empty()) {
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

  std::string numberLiteral(const std::string& text, const std::string& where) {
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
      throw std::runtime_error(where + ": the default '" + text + "' is no number");
    }
    return text;
  }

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

  bool omits(const IddFieldData& field, const std::string& role) {
    return std::find(field.handWritten.begin(), field.handWritten.end(), role) != field.handWritten.end()
           || std::find(field.handWritten.begin(), field.handWritten.end(), "all") != field.handWritten.end();
  }

  // Which typed classes may stand behind a reference list: the classes of the
  // objects that carry the reference; "" for an object without a class.
  using ReferenceClasses = std::map<std::string, std::set<std::string>>;

  ReferenceClasses referenceClasses(const std::vector<IddObjectData>& objects) {
    ReferenceClasses result;
    for (const auto& object : objects) {
      for (const auto& field : object.fields) {
        for (const auto& reference : field.references) {
          result[reference].insert(object.cppClass);
        }
      }
    }
    return result;
  }

  class ClassWriter
  {
   public:
    ClassWriter(const IddObjectData& object, const ReferenceClasses& references)
      : m_object(object), m_references(references) {}

    void run() {
      const std::optional<unsigned> nameIndex = nameFieldIndex();
      for (unsigned i = 0; i < m_object.fields.size(); ++i) {
        const auto& field = m_object.fields[i];
        const bool extensible = i >= m_object.numNonextensibleFields;
        // Nodes belong to the loop code, which connects them; names to IdfObject.
        if (field.type == IddFieldType::HandleType || field.type == IddFieldType::NodeType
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
      out << "#define VANTORA_GENERATED_ACCESSORS_" << m_object.cppClass << " \\\n public:";
      for (const auto& accessor : m_accessors) {
        out << " \\\n  " << (accessor.isStatic ? "static " : "") << accessor.declaration << ";";
      }
      out << "\n\n#endif  // " << guard << "\n";
      return out.str();
    }

    std::string source() const {
      std::ostringstream out;
      out << generatedNote << "\n#include " << modelHeader(m_object.cppClass) << "\n";
      for (const auto& name : m_pointerClasses) {
        if (name != m_object.cppClass) {
          out << "#include " << modelHeader(name) << "\n";
        }
      }
      out << "\nnamespace vantora::model {\n\n";
      for (const auto& accessor : m_accessors) {
        // The declaration names the function; the definition qualifies it.
        std::string definition = accessor.declaration;
        const auto nameAt = definition.find(accessor.name + "(");
        definition.insert(nameAt, m_object.cppClass + "::");
        out << definition << " {\n  " << accessor.body << "\n}\n\n";
      }
      out << "}  // namespace vantora::model\n";
      return out.str();
    }

   private:
    std::optional<unsigned> nameFieldIndex() const {
      for (unsigned i = 0; i < m_object.numNonextensibleFields; ++i) {
        if (asciiUpper(m_object.fields[i].name) == "NAME") {
          return i;
        }
      }
      return std::nullopt;
    }

    std::string where(const IddFieldData& field) const { return m_object.name + " field '" + field.name + "'"; }

    void add(const IddFieldData& field, std::string name, std::string declaration, std::string body,
             bool isStatic = false) {
      static const std::set<std::string> keywords = {"default", "delete", "new",    "class", "operator", "template",
                                                     "union",   "switch", "case",   "for",   "while",    "do",
                                                     "if",      "else",   "return", "auto",  "register", "this"};
      if (keywords.count(name) != 0) {
        throw std::runtime_error(where(field) + " makes the accessor '" + name + "', a keyword; give \\accessor-name");
      }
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
        default:
          return Kind::Alpha;
      }
    }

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

    std::string stemOf(const IddFieldData& field, Kind kind) const {
      if (!field.accessorName.empty()) {
        return field.accessorName;
      }
      std::string compressed = vantora::detail::compressedFieldName(field.name);
      if (kind == Kind::Pointer && compressed.size() > 4 && compressed.compare(compressed.size() - 4, 4, "Name") == 0) {
        compressed.resize(compressed.size() - 4);
      }
      return lowerFirst(compressed);
    }

    void addValuesFunction(const IddFieldData& field, unsigned index) {
      const std::string name =
        field.valuesFunction.empty() ? stemOf(field, Kind::Choice) + "Values" : field.valuesFunction;
      add(field, name, "std::vector<std::string> " + name + "()",
          "return fieldKeys(iddObjectType(), " + std::to_string(index) + ");", true);
    }

    // The set of levels of a load that its method field chooses between.
    std::pair<unsigned, std::vector<unsigned>> designLevelFields(const IddFieldData& field, unsigned index) const {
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
      if (std::find(keys.begin(), keys.end(), field.designLevelKey) == keys.end()) {
        throw std::runtime_error(where(field) + " names the method '" + field.designLevelKey + "', which is no key");
      }
      return {*method, others};
    }

    void addField(const IddFieldData& field, unsigned index) {
      const Kind kind = kindOf(field);
      const std::string stem = stemOf(field, kind);
      const std::string cap = upperFirst(stem);
      const std::string i = std::to_string(index);
      const bool automatic = field.autosizable || field.autocalculatable;
      const bool hasValue = (field.defaultValue.has_value() || field.required) && !automatic;
      const std::string fallback = field.defaultValue && !automatic ? *field.defaultValue : std::string();

      if (!omits(field, "get")) {
        switch (kind) {
          case Kind::Real:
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
            add(field, stem, "bool " + stem + "() const", "return yesNo(" + i + ");");
            break;
          case Kind::Pointer: {
            const std::string target = pointerClass(field);
            m_pointerClasses.insert(target);
            add(field, stem, "std::optional<" + target + "> " + stem + "() const",
                "return getModelObjectTarget<" + target + ">(" + i + ");");
            break;
          }
        }
      }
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
        const auto [method, others] = designLevelFields(field, index);
        std::string list;
        for (const unsigned other : others) {
          list += (list.empty() ? "" : ", ") + std::to_string(other);
        }
        if (!omits(field, "set")) {
          add(field, "set" + cap, "bool set" + cap + "(double value)",
              "return storeDesignLevel(" + i + ", value, " + std::to_string(method) + ", "
                + quoted(field.designLevelKey) + ", {" + list + "});");
        }
      } else if (settable && !omits(field, "set")) {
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
            add(field, "set" + cap + "NoFail", "void set" + cap + "NoFail(bool value)", "setYesNo(" + i + ", value);");
            break;
          case Kind::Pointer: {
            const std::string target = pointerClass(field);
            m_pointerClasses.insert(target);
            add(field, "set" + cap, "bool set" + cap + "(const " + target + "& target)",
                "return setPointerTo(" + i + ", target);");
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
      if (kind == Kind::Choice && !omits(field, "values")) {
        addValuesFunction(field, index);
      }
    }

    const IddObjectData& m_object;
    const ReferenceClasses& m_references;
    std::vector<Accessor> m_accessors;
    std::set<std::string> m_names;
    std::set<std::string> m_pointerClasses;
  };

  std::string aliasHeader(const std::string& alias, const std::string& enumerator, const std::string& enumClass) {
    const std::string guard = "RORIRUVERU_UTILITIES_IDD_" + asciiUpper(alias) + "_HPP";
    std::ostringstream out;
    out << "#ifndef " << guard << "\n#define " << guard << "\n\n"
        << generatedNote << "\n#include <roriruveru/utilities/idd/" << enumerator << "_FieldEnums.hpp>\n\n"
        << "namespace vantora {\n\nusing " << alias << " = " << enumClass << ";\n\n}  // namespace vantora\n\n"
        << "#endif  // " << guard << "\n";
    return out.str();
  }

}  // namespace

std::vector<GeneratedFile> accessorFiles(const std::vector<IddObjectData>& objects) {
  const ReferenceClasses references = referenceClasses(objects);
  std::vector<GeneratedFile> files;
  std::set<std::string> classes;
  for (const auto& object : objects) {
    if (object.cppClass.empty()) {
      continue;
    }
    if (!classes.insert(object.cppClass).second) {
      throw std::runtime_error(object.name + " names the class " + object.cppClass + " that another object has");
    }
    ClassWriter writer(object, references);
    writer.run();
    const std::string base = "roriruveru/model/generated/" + object.cppClass + "Accessors";
    files.push_back({base + ".hpp", writer.header()});
    files.push_back({base + ".cpp", writer.source()});
  }
  return files;
}

std::vector<GeneratedFile> enumAliasFiles(const std::vector<IddObjectData>& objects) {
  std::vector<GeneratedFile> files;
  for (const auto& object : objects) {
    const std::string enumerator = vantora::detail::typeEnumeratorName(object.name);
    if (!object.fieldEnumAlias.empty()) {
      files.push_back({"roriruveru/utilities/idd/" + object.fieldEnumAlias + ".hpp",
                       aliasHeader(object.fieldEnumAlias, enumerator, enumerator + "Fields")});
    }
    if (!object.extensibleEnumAlias.empty()) {
      if (object.extensibleGroupSize == 0) {
        throw std::runtime_error(object.name + " has an extensible enumeration alias but no extensible group");
      }
      files.push_back({"roriruveru/utilities/idd/" + object.extensibleEnumAlias + ".hpp",
                       aliasHeader(object.extensibleEnumAlias, enumerator, enumerator + "ExtensibleFields")});
    }
  }
  return files;
}

}  // namespace vantora::generator
