/*
 * Turns schema text into a list of object records, reading it line by line in a single pass. Each
 * line is cut at its comment, trimmed and sorted into property, field start or object header; what
 * it says goes into the one object being built and that object's latest field. An object is closed
 * late, at the next header, group or file-type line or at the end of the text, because its last
 * field's properties follow the semicolon. Closing runs the checks that need the whole object and
 * then moves it to the result. The first error throws, so no partial list is returned.
 */
#include <roriruveru/model/idd/IddParser.hpp>

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddFieldType.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

namespace vantora::detail {

namespace {

  // Returns a view into the caller's characters, so the result lives no longer than they do. The
  // casts matter because isspace is undefined for negative char values.
  std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
      text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
      text.remove_suffix(1);
    }
    return text;
  }

  class Parser
  {
   public:
    // The text is held as a view and must outlive the parser; the source name is copied.
    Parser(std::string_view text, const std::string& sourceName) : m_text(text), m_source(sourceName) {}

    std::vector<IddObjectData> run() {
      std::size_t pos = 0;
      // The bound is inclusive so that a last line without a newline is still read. Text that ends
      // in a newline gives one more, empty line: "a\n" is handled at positions 0 and 2, and
      // position 3 ends the loop.
      while (pos <= m_text.size()) {
        std::size_t end = m_text.find('\n', pos);
        if (end == std::string_view::npos) {
          end = m_text.size();
        }
        ++m_line;
        handleLine(m_text.substr(pos, end - pos));
        pos = end + 1;
      }
      // No header follows the last object, so it is closed here.
      if (m_object && m_lastField) {
        finishObject();
      } else if (m_object) {
        fail("object " + m_object->name + " does not end with ';'");
      }
      // A member is not moved implicitly on return, hence the explicit move. It empties the list,
      // so run is good for one call per parser.
      return std::move(m_objects);
    }

   private:
    // Reports the line being read at the moment. Faults found while closing an object therefore
    // carry the line that triggered the close, not the line of the field at fault.
    [[noreturn]] void fail(const std::string& message) const {
      throw IddParseError(m_source + ":" + std::to_string(m_line) + ": " + message);
    }

    void handleLine(std::string_view line) {
      // The cut comes before the line is sorted and knows no quoting, so a property value cannot
      // contain an exclamation mark.
      if (const auto bang = line.find('!'); bang != std::string_view::npos) {
        line = line.substr(0, bang);
      }
      // Trimming also removes the carriage return of a CRLF line ending, which would otherwise
      // hide the final comma of a header.
      line = trim(line);
      if (line.empty()) {
        return;
      }
      if (line.front() == '\\') {
        handleProperty(line);
        return;
      }
      // Fields are recognized only inside an open object. Outside one, a line such as "A1," falls
      // through and is taken as an object header.
      if (m_object && isFieldStart(line)) {
        if (m_lastField) {
          fail("field after the last field of " + m_object->name);
        }
        handleFieldStart(line);
        return;
      }
      // A line that is neither property nor field must be the next header, which is the signal
      // that the finished object has had its last properties.
      if (m_object && m_lastField) {
        finishObject();
      } else if (m_object) {
        fail("object " + m_object->name + " does not end with ';' before '" + std::string(line) + "'");
      }
      handleObjectStart(line);
    }

    // Accepts A or N, at least one digit, optional blanks, then a comma or semicolon; the shortest
    // form, "A1,", explains the minimum of 3. In "A12 , \field X" the index stops at 3 after the
    // digits and at 4 on the comma. "AB," has no digit and is refused.
    static bool isFieldStart(std::string_view line) {
      if (line.size() < 3 || (line[0] != 'A' && line[0] != 'N')) {
        return false;
      }
      std::size_t i = 1;
      while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
        ++i;
      }
      if (i == 1) {
        return false;
      }
      while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) {
        ++i;
      }
      return i < line.size() && (line[i] == ',' || line[i] == ';');
    }

    // Expects a trimmed, non-empty line, since it looks at the last character at once. A header
    // ending in a semicolon is refused, so an object cannot be declared without fields.
    void handleObjectStart(std::string_view line) {
      const char last = line.back();
      if (last != ',') {
        fail("expected an object name ending in ',', found '" + std::string(line) + "'");
      }
      std::string name(trim(line.substr(0, line.size() - 1)));
      if (name.empty() || name.find_first_of(",; \t\\") != std::string::npos) {
        fail("bad object name '" + name + "'");
      }
      // Names are compared in upper case, so two that differ only in case count as the same
      // object.
      if (!m_names.insert(asciiUpper(name)).second) {
        fail("object " + name + " is defined twice");
      }
      m_object = IddObjectData();
      m_object->name = name;
      // Group and file type are copied when the header is read, so a later change of either
      // touches only the objects after it.
      m_object->group = m_group;
      m_object->fileType = m_fileType;
      // While this is null, properties go to the object itself; the first field start redirects
      // them.
      m_field = nullptr;
      m_lastField = false;
    }

    // Relies on isFieldStart having accepted the line, which guarantees that a separator is found
    // and that the id starts with A or N.
    void handleFieldStart(std::string_view line) {
      const std::size_t sep = line.find_first_of(",;");
      IddFieldData field;
      field.fieldId = std::string(trim(line.substr(0, sep)));
      // The letter only sets a starting type, real for N and alpha for A; a type property on the
      // field replaces it.
      field.type = field.fieldId[0] == 'N' ? IddFieldType::RealType : IddFieldType::AlphaType;
      m_lastField = line[sep] == ';';
      m_object->fields.push_back(std::move(field));
      // Taken anew after each push_back, because growth of the vector may move the fields and
      // leave an earlier pointer dangling.
      m_field = &m_object->fields.back();
      std::string_view rest = trim(line.substr(sep + 1));
      if (!rest.empty()) {
        if (rest.front() != '\\') {
          fail("unexpected text after field " + m_field->fieldId);
        }
        handleProperty(rest);
      }
      // The object ends after its last field's properties, at the next header.
    }

    // Splits at the first blank: "\field Zone Name" gives the key "field" and the value "Zone
    // Name". A property without text gets an empty value, and the rest of the line belongs to the
    // value, so a line holds one property.
    void handleProperty(std::string_view line) {
      std::size_t split = 1;
      while (split < line.size() && !std::isspace(static_cast<unsigned char>(line[split]))) {
        ++split;
      }
      const std::string key(line.substr(1, split - 1));
      const std::string value(trim(line.substr(split)));

      // Group and file-type are tested before the check for an open object, as they may stand
      // outside one and may also end one.
      if (key == "group") {
        closeObjectIfDone();
        m_group = value;
        return;
      }
      if (key == "file-type") {
        closeObjectIfDone();
        m_fileType = value;
        return;
      }
      if (!m_object) {
        fail("property \\" + key + " outside an object");
      }
      if (m_field) {
        fieldProperty(key, value);
      } else {
        objectProperty(key, value);
      }
    }

    // Does nothing when no object is open. An object still waiting for its last field is an error
    // here, not silently closed.
    void closeObjectIfDone() {
      if (m_object && m_field && m_lastField) {
        finishObject();
      } else if (m_object) {
        fail("\\group or \\file-type inside object " + m_object->name);
      }
    }

    // The whole text must be consumed: "12x" stops at the x and fails, as do an empty text, "-1"
    // and a number too large for unsigned.
    unsigned toUnsigned(const std::string& text) const {
      unsigned result = 0;
      const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
      if (ec != std::errc() || ptr != text.data() + text.size()) {
        fail("expected a non-negative integer, found '" + text + "'");
      }
      return result;
    }

    // from_chars ignores the locale, so the decimal separator is a point wherever the parser runs.
    // As with integers, trailing characters are an error.
    double toDouble(const std::string& text) const {
      double result = 0;
      const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
      if (ec != std::errc() || ptr != text.data() + text.size()) {
        fail("expected a number, found '" + text + "'");
      }
      return result;
    }

    // Returns the value unchanged once it is known to be a letter or underscore followed by
    // letters, digits or underscores. An empty value fails before its first character is read.
    std::string identifier(const std::string& key, const std::string& value) const {
      const bool valid = !value.empty() && (std::isalpha(static_cast<unsigned char>(value[0])) || value[0] == '_')
                         && std::all_of(value.begin(), value.end(),
                                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
      if (!valid) {
        fail("\\" + key + " needs an identifier, found '" + value + "'");
      }
      return value;
    }

    // The names of a property that lists several, separated by blanks.
    static std::vector<std::string> words(const std::string& value) {
      std::vector<std::string> result;
      std::size_t pos = 0;
      while (pos < value.size()) {
        // When no blank is left the search gives npos, which min turns into the text's size. Runs
        // of blanks yield no empty words: in "get  set" position 4 is itself a blank, so end
        // equals pos and nothing is added.
        const std::size_t end = std::min(value.find_first_of(" \t", pos), value.size());
        if (end > pos) {
          result.push_back(value.substr(pos, end - pos));
        }
        pos = end + 1;
      }
      return result;
    }

    // Checks the roles but keeps them as written and in order; "all" is passed on, not expanded.
    std::vector<std::string> accessorRoles(const std::string& value) const {
      static const std::set<std::string> known = {"all", "get", "set", "reset", "default", "values", "auto"};
      std::vector<std::string> roles = words(value);
      for (const auto& role : roles) {
        if (known.count(role) == 0) {
          fail("unknown accessor '" + role + "' in \\hand-written");
        }
      }
      if (roles.empty()) {
        fail("\\hand-written needs the accessors it names");
      }
      return roles;
    }

    // A repeated single-valued property overwrites the earlier one, while memo, model-class,
    // output-variable and ems-actuator lines accumulate.
    void objectProperty(const std::string& key, const std::string& value) {
      IddObjectData& object = *m_object;
      if (key == "id") {
        object.typeValue = static_cast<int>(toUnsigned(value));
      } else if (key == "memo") {
        object.memo += (object.memo.empty() ? "" : "\n") + value;
      } else if (key == "unique-object") {
        object.unique = true;
      } else if (key == "required-object") {
        object.required = true;
      } else if (key == "min-fields") {
        object.minFields = toUnsigned(value);
      } else if (key == "max-fields") {
        object.maxFields = toUnsigned(value);
      } else if (key == "cpp-class") {
        object.cppClass = identifier(key, value);
      } else if (key == "cpp-header") {
        object.cppHeader = identifier(key, value);
      } else if (key == "field-enum-alias") {
        object.fieldEnumAlias = identifier(key, value);
      } else if (key == "extensible-enum-alias") {
        object.extensibleEnumAlias = identifier(key, value);
      } else if (key.rfind("extensible:", 0) == 0) {
        // The size is part of the key, not the value: skipping the 11 characters of "extensible:"
        // leaves "3" of "extensible:3". Zero is refused because a size of 0 marks an object that
        // is not extensible.
        object.extensibleGroupSize = toUnsigned(key.substr(11));
        if (object.extensibleGroupSize == 0) {
          fail("extensible group of size 0");
        }
      } else if (key == "model-class") {
        modelClasses(value);
      } else if (key == "output-variable") {
        outputVariable(value);
      } else if (key == "ems-actuator") {
        emsActuator(value);
      } else {
        fail("unknown object property \\" + key);
      }
    }

    // Splits at the first comma, so further commas stay in the control type. Without a comma both
    // parts are empty and the same check reports it.
    void emsActuator(const std::string& value) {
      const auto comma = value.find(',');
      auto trim = [](std::string text) {
        const auto first = text.find_first_not_of(" \t");
        const auto last = text.find_last_not_of(" \t");
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
      };
      const std::string component = comma == std::string::npos ? std::string() : trim(value.substr(0, comma));
      const std::string control = comma == std::string::npos ? std::string() : trim(value.substr(comma + 1));
      if (component.empty() || control.empty()) {
        fail("\\ems-actuator needs a component type and a control type, separated by a comma");
      }
      auto& actuators = m_object->emsActuators;
      if (std::find(actuators.begin(), actuators.end(), std::pair(component, control)) != actuators.end()) {
        fail("the actuator '" + value + "' is listed twice");
      }
      actuators.emplace_back(component, control);
    }

    void outputVariable(const std::string& value) {
      auto& names = m_object->outputVariables;
      if (value.empty()) {
        fail("\\output-variable needs a name");
      }
      // The comparison is exact, including case. The list stays a vector, searched linearly,
      // because its order is kept.
      if (std::find(names.begin(), names.end(), value) != names.end()) {
        fail("the output variable '" + value + "' is listed twice");
      }
      names.push_back(value);
    }

    // "\model-class ParentObject HVACComponent": the abstract classes of the
    // model that the type belongs to, by name; the model checks the names.
    void modelClasses(const std::string& value) {
      for (auto& name : words(value)) {
        m_object->modelClasses.push_back(std::move(name));
      }
      if (m_object->modelClasses.empty()) {
        fail("\\model-class needs a class name");
      }
    }

    void fieldProperty(const std::string& key, const std::string& value) {
      IddFieldData& field = *m_field;
      auto needValue = [&] {
        if (value.empty()) {
          fail("\\" + key + " needs a value");
        }
      };
      if (key == "field") {
        needValue();
        field.name = value;
      } else if (key == "type") {
        // The type table reports an unknown name with a plain runtime_error; it is caught to give
        // the message its source and line.
        try {
          const IddFieldType type(value);
          field.type = type.value();
        } catch (const std::runtime_error&) {
          fail("unknown field type '" + value + "'");
        }
      } else if (key == "units") {
        needValue();
        field.units = value;
      } else if (key == "ip-units") {
        needValue();
        field.ipUnits = value;
      } else if (key == "default") {
        // An empty value is allowed here: the optional then holds an empty string, which differs
        // from a field with no default at all.
        field.defaultValue = value;
      } else if (key == "minimum" || key == "minimum>") {
        // The last character of the key picks the kind of bound: "\minimum> 0" stores 0 as
        // exclusive, "\minimum 0" as inclusive.
        field.minimum = toDouble(value);
        field.minimumExclusive = key.back() == '>';
      } else if (key == "maximum" || key == "maximum<") {
        field.maximum = toDouble(value);
        field.maximumExclusive = key.back() == '<';
      } else if (key == "autosizable") {
        field.autosizable = true;
      } else if (key == "autocalculatable") {
        field.autocalculatable = true;
      } else if (key == "key") {
        needValue();
        field.keys.push_back(value);
      } else if (key == "object-list") {
        needValue();
        field.objectLists.push_back(value);
      } else if (key == "external-list") {
        needValue();
        field.externalLists.push_back(value);
      } else if (key == "reference") {
        needValue();
        field.references.push_back(value);
      } else if (key == "required-field") {
        field.required = true;
      } else if (key == "retaincase") {
        field.retainCase = true;
      } else if (key == "note") {
        field.note += (field.note.empty() ? "" : "\n") + value;
      } else if (key == "begin-extensible") {
        field.beginExtensible = true;
      } else if (key == "port") {
        // Exactly two words are needed, so "inlet air" is split into direction and path, and a
        // path containing a blank is refused.
        const auto parts = words(value);
        if (parts.size() != 2 || (parts[0] != "inlet" && parts[0] != "outlet")) {
          fail("\\port needs 'inlet' or 'outlet' and a flow path, found '" + value + "'");
        }
        field.portDirection = parts[0];
        field.portPath = parts[1];
      } else if (key == "units-based-on-field") {
        field.unitsBasedOnOtherField = true;
      } else if (key == "accessor-name") {
        field.accessorName = identifier(key, value);
      } else if (key == "accessor-class") {
        field.accessorClass = identifier(key, value);
      } else if (key == "values-function") {
        field.valuesFunction = identifier(key, value);
      } else if (key == "hand-written") {
        field.handWritten = accessorRoles(value);
      } else if (key == "design-level") {
        needValue();
        field.designLevelKey = value;
      } else if (key == "design-level-method") {
        field.designLevelMethod = true;
      } else if (key == "schedule-type") {
        needValue();
        field.scheduleType = value;
      } else if (key == "schedule-role") {
        field.scheduleRole = identifier(key, value);
      } else {
        fail("unknown field property \\" + key);
      }
    }

    // Needs an open object whose last field has been read. The checks wait until now because
    // properties may come in any order, such as keys before the type that permits them.
    void finishObject() {
      IddObjectData& object = *m_object;
      // The type value starts at -1, which stands for an id that was never given.
      if (object.typeValue < 0) {
        fail("object " + object.name + " has no \\id");
      }
      if (!m_ids.insert(object.typeValue).second) {
        fail("object " + object.name + " reuses \\id " + std::to_string(object.typeValue));
      }
      std::set<std::string> compressed;
      // The field count stands for "no group seen"; a real start index is always smaller, which is
      // also how a second marker is noticed.
      std::size_t extensibleStart = object.fields.size();
      for (std::size_t i = 0; i < object.fields.size(); ++i) {
        const IddFieldData& field = object.fields[i];
        if (field.name.empty()) {
          fail("field " + field.fieldId + " of " + object.name + " has no \\field name");
        }
        const std::string enumerator = compressedFieldName(field.name);
        // A name such as "2nd Layer" compresses to "2ndLayer", which cannot start an identifier; a
        // name made of punctuation alone compresses to nothing.
        if (enumerator.empty() || std::isdigit(static_cast<unsigned char>(enumerator[0]))) {
          fail("field name '" + field.name + "' of " + object.name + " makes no identifier");
        }
        if (field.beginExtensible) {
          if (extensibleStart != object.fields.size()) {
            fail("second \\begin-extensible in " + object.name);
          }
          extensibleStart = i;
          compressed.clear();  // the group's enumeration is separate
        }
        // Compared after compression and without case, so "Zone Name" and "Zone-name" clash, as
        // both become ZONENAME.
        if (!compressed.insert(asciiUpper(enumerator)).second) {
          fail("field name '" + field.name + "' repeats in " + object.name);
        }
        if (!field.keys.empty() && field.type != IddFieldType::ChoiceType) {
          fail("field '" + field.name + "' of " + object.name + " has keys but is not a choice");
        }
        if (field.type == IddFieldType::ChoiceType && field.keys.empty()) {
          fail("choice field '" + field.name + "' of " + object.name + " has no keys");
        }
        if (field.type == IddFieldType::ObjectListType && field.objectLists.empty()) {
          fail("object-list field '" + field.name + "' of " + object.name + " names no list");
        }
        if (!field.portDirection.empty()
            && (field.type != IddFieldType::ObjectListType || field.objectLists.size() != 1
                || field.objectLists.front() != connectionListName)) {
          fail("port field '" + field.name + "' of " + object.name + " must be an object-list of "
               + connectionListName + " only");
        }
        // The two conditions must agree. This refuses a handle type on any other field and a field
        // 0 named "Handle" with another type, while an object without a handle passes since both
        // are false.
        if ((field.type == IddFieldType::HandleType) != (i == 0 && field.name == "Handle")) {
          fail("only field 0 of " + object.name + " may be, and must be typed as, the handle");
        }
      }
      // With 5 fields and the marker on index 2, the count is 3 and the declared size must be 3.
      // Without a marker the count is 0, so declaring a size and omitting the marker fails, and so
      // does the reverse.
      const std::size_t extensibleCount = object.fields.size() - extensibleStart;
      if (extensibleCount != object.extensibleGroupSize) {
        fail("object " + object.name + " declares \\extensible:" + std::to_string(object.extensibleGroupSize) + " but has "
             + std::to_string(extensibleCount) + " fields after \\begin-extensible");
      }
      object.numNonextensibleFields = static_cast<unsigned>(extensibleStart);
      // A fixed object without a stated maximum can hold just its declared fields. An extensible
      // one keeps the maximum unset.
      if (object.extensibleGroupSize == 0 && !object.maxFields) {
        object.maxFields = static_cast<unsigned>(object.fields.size());
      }
      // Extensible objects are exempt, since their group may repeat beyond the fields listed here.
      if (object.minFields > object.fields.size() && object.extensibleGroupSize == 0) {
        fail("object " + object.name + " needs more fields than it has");
      }
      // The move must come before the reset, as the reference points into the optional. The field
      // pointer is cleared because it led into this object's fields.
      m_objects.push_back(std::move(object));
      m_object.reset();
      m_field = nullptr;
    }

    std::string_view m_text;
    std::string m_source;
    std::size_t m_line = 0;
    std::string m_group;
    std::string m_fileType = "Vantora";
    std::optional<IddObjectData> m_object;
    // Points into the open object's field vector and is null until its first field.
    IddFieldData* m_field = nullptr;
    // Stays true after an object is closed until the next header clears it, so it means something
    // only together with an open object.
    bool m_lastField = false;
    std::set<std::string> m_names;
    std::set<int> m_ids;
    std::vector<IddObjectData> m_objects;
  };

}  // namespace

// Each call uses a fresh parser, so names and ids need to be unique within one text only. The
// records own their strings, and the text may go once the call returns.
std::vector<IddObjectData> parseIddText(std::string_view text, const std::string& sourceName) {
  return Parser(text, sourceName).run();
}

// Case and order of the kept characters are unchanged. The result may be empty or start with a
// digit, which finishObject rejects for schema fields.
std::string compressedFieldName(std::string_view fieldName) {
  std::string result;
  for (const char c : fieldName) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      result.push_back(c);
    }
  }
  return result;
}

// Replaces characters where compressedFieldName drops them, so the result is as long as the name.
std::string typeEnumeratorName(std::string_view objectName) {
  std::string result;
  for (const char c : objectName) {
    result.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
  }
  return result;
}

}  // namespace vantora::detail
