// Build-time tool: reads the schema files and writes the object-type and
// field enumerations (a header per type, their tables in one source), the
// embedded schema text, the typed classes' plain accessors and the schedule
// type registry's table; or, in a second run that reads the model headers
// too, the measure script bindings' interface files. Runs on the build host,
// so it uses nothing but the standard library and the schema parser.
//
// Usage: vantora_idd_generator <output root> [--model-headers <list> [--bindings <model folder>]] <file.idd>...
// Files are rewritten only when their content changes, so an unchanged schema
// rebuilds nothing.

#include "AccessorGenerator.hpp"
#include "BindingGenerator.hpp"
#include "GeneratedText.hpp"

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddParser.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using vantora::detail::IddObjectData;

namespace {

// One schema file, kept from parsing until embeddedSource() writes its text into the generated
// source.
struct SourceFile
{
  // The name without its folder, so the embedded table does not depend on where the build keeps
  // the schema.
  std::string fileName;
  std::string text;
};

// Values of the object types that no schema file defines.
struct SpecialType
{
  const char* name;
  int value;
};
// These rows take the values 0, 1 and 2. main() enters them in its clash maps first, so a schema
// type that uses one of these values or names stops the run.
constexpr SpecialType specialTypes[] = {{"Catchall", 0}, {"UserCustom", 1}, {"CommentOnly", 2}};

// Binary mode keeps the bytes as they are on disk, which the comparison in writeIfChanged() relies
// on where text mode would translate line ends. An empty file yields an empty string; one that
// cannot be opened throws, and main() then exits with 1.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + path.string());
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Equal content returns before anything is touched, so the file keeps its time stamp and its
// dependants are not rebuilt. New content goes to a temporary file that then takes the real name,
// so a write that throws leaves the old file in place.
void writeIfChanged(const fs::path& path, const std::string& content) {
  std::error_code ec;
  if (fs::exists(path, ec)) {
    if (readFile(path) == content) {
      return;
    }
  }
  fs::create_directories(path.parent_path());
  // The temporary file sits beside its target, so the rename stays within one folder and replaces
  // the old file in one step.
  const fs::path temporary = path.string() + ".tmp";
  {
    // The inner scope closes the stream, and so flushes it, before the rename below.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) {
      throw std::runtime_error("cannot write " + temporary.string());
    }
  }
  fs::rename(temporary, path);
}

using vantora::generator::generatedNote;
using vantora::generator::quoted;

// One enumeration: its enumerators, and the rows its tables are built from.
struct EnumRows
{
  std::string className;
  // Name and value, in the same order as entries: index i in both describes the same enumerator.
  std::vector<std::pair<std::string, int>> enumerators;
  std::vector<std::string> entries;  // initialisers of EnumEntry
};

// The class declaration; its tables() is defined in the generated source, so a
// file that only names the enumerators compiles no table code.
void appendEnumClass(std::ostringstream& out, const EnumRows& rows, const std::string& extraMembers) {
  const std::string& name = rows.className;
  out << "class " << name << " : public ::vantora::EnumBase<" << name << ">\n{\n public:\n  enum domain : int\n  {\n";
  for (const auto& [enumerator, value] : rows.enumerators) {
    out << "    " << enumerator << " = " << value << ",\n";
  }
  // The inherited constructors do not include a default one, and the domain constructor suppresses
  // the implicit one, so a class can be default-constructed only if extraMembers adds that.
  // extraMembers is pasted in as it stands and must end its own line. The domain constructor is
  // not explicit, so a bare enumerator converts to the class.
  out << "  };\n"
      << "  using ::vantora::EnumBase<" << name << ">::EnumBase;\n"
      << extraMembers << "  " << name << "(domain value) : ::vantora::EnumBase<" << name
      << ">(static_cast<int>(value)) {}\n"
      << "  domain value() const { return static_cast<domain>(m_value); }\n"
      << "  static std::string enumName() { return " << quoted(name) << "; }\n"
      << "  static const ::vantora::detail::EnumTables& tables();\n};\n";
}

// Merges the special types with the schema's. The header and the table source both call this, so
// the enumerators and their table rows come from the same list.
EnumRows objectTypeRows(const std::vector<IddObjectData>& objects) {
  std::vector<std::pair<int, std::pair<std::string, std::string>>> rows;
  for (const auto& special : specialTypes) {
    // An empty description marks a type that has no schema name.
    rows.push_back({special.value, {special.name, ""}});
  }
  for (const auto& object : objects) {
    rows.push_back({object.typeValue, {vantora::detail::typeEnumeratorName(object.name), object.name}});
  }
  // Pairs compare by value first, so the order follows the integers and not the order of the
  // schema files. main() has already refused repeated values, so the names never decide.
  std::sort(rows.begin(), rows.end());
  EnumRows result{"IddObjectType", {}, {}};
  for (const auto& [value, texts] : rows) {
    result.enumerators.emplace_back(texts.first, value);
    result.entries.push_back("{" + std::to_string(value) + ", " + quoted(texts.first) + ", " + quoted(texts.second) + "}");
  }
  return result;
}

// Takes the fields from first up to, but not including, last. The caller keeps last within
// object.fields, as the indexing is unchecked. An empty range gives a class with no enumerators,
// which appendEnumTables() handles.
EnumRows fieldRows(const std::string& className, const IddObjectData& object, std::size_t first, std::size_t last) {
  EnumRows result{className, {}, {}};
  for (std::size_t i = first; i < last; ++i) {
    const auto& field = object.fields[i];
    const std::string enumerator = vantora::detail::compressedFieldName(field.name);
    // Values count from the start of the range, so an extensible group starts at 0 again. With 5
    // fixed fields and 8 in all, the group's fields at 5, 6 and 7 get the values 0, 1 and 2.
    const int value = static_cast<int>(i - first);
    result.enumerators.emplace_back(enumerator, value);
    result.entries.push_back("{" + std::to_string(value) + ", " + quoted(enumerator) + ", " + quoted(field.name) + "}");
  }
  return result;
}

// The field enumerations of one object type: its fields, and its extensible group's if it has one.
std::vector<EnumRows> fieldEnums(const IddObjectData& object) {
  // The enumerator is the stem of both class names: VT_Space gives VT_SpaceFields, and an
  // extensible group would give VT_SpaceExtensibleFields. The first class is made even when a type
  // has no fixed fields.
  const std::string enumerator = vantora::detail::typeEnumeratorName(object.name);
  std::vector<EnumRows> result{fieldRows(enumerator + "Fields", object, 0, object.numNonextensibleFields)};
  if (object.extensibleGroupSize > 0) {
    result.push_back(
      fieldRows(enumerator + "ExtensibleFields", object, object.numNonextensibleFields, object.fields.size()));
  }
  return result;
}

std::string objectTypeHeader(const std::vector<IddObjectData>& objects) {
  std::ostringstream out;
  out << "#ifndef RORIRUVERU_UTILITIES_IDD_IDDENUMS_HPP\n#define RORIRUVERU_UTILITIES_IDD_IDDENUMS_HPP\n\n"
      << generatedNote
      << "// IddObjectType: every object type of the schema, valued by its fixed integer.\n"
         "// valueName() is the enumerator (\"VT_Space\"), valueDescription() the schema\n"
         "// name (\"VT:Space\"). Catchall (0) is the default and stands for \"any type\".\n\n"
         "#include <roriruveru/core/Enum.hpp>\n#include <roriruveru/model/idd/IddFieldType.hpp>\n\n"
         "#include <cstddef>\n#include <functional>\n\nnamespace vantora {\n\n";
  // The default constructor is for queued signals and containers.
  appendEnumClass(out, objectTypeRows(objects), "  IddObjectType() : ::vantora::EnumBase<IddObjectType>(0) {}\n");
  // The hash is written after namespace vantora closes, because a specialisation of a std template
  // must stand in a namespace that encloses std. It hashes the plain integer value.
  out << "\n}  // namespace vantora\n\n"
         "template <>\nstruct std::hash<vantora::IddObjectType>\n{\n"
         "  std::size_t operator()(const vantora::IddObjectType& type) const noexcept {\n"
         "    return std::hash<int>()(static_cast<int>(type.value()));\n  }\n};\n\n"
         "#endif  // RORIRUVERU_UTILITIES_IDD_IDDENUMS_HPP\n";
  return out.str();
}

std::string fieldEnumHeader(const IddObjectData& object, const std::string& enumerator) {
  // VT_Space gives RORIRUVERU_UTILITIES_IDD_VT_SPACE_FIELDENUMS_HPP. Upper case drops the
  // difference between names that vary only in case; main() refuses such pairs, so two headers
  // cannot share a guard.
  const std::string guard = "RORIRUVERU_UTILITIES_IDD_" + vantora::asciiUpper(enumerator) + "_FIELDENUMS_HPP";
  std::ostringstream out;
  out << "#ifndef " << guard << "\n#define " << guard << "\n\n"
      << generatedNote << "// Field indices of " << object.name << ".\n\n"
      << "#include <roriruveru/core/Enum.hpp>\n\nnamespace vantora {\n\n";
  for (const auto& rows : fieldEnums(object)) {
    appendEnumClass(out, rows, "");
    out << "\n";
  }
  out << "}  // namespace vantora\n\n#endif  // " << guard << "\n";
  return out.str();
}

void appendEnumTables(std::ostringstream& out, const EnumRows& rows) {
  const std::string& name = rows.className;
  // C++ has no arrays of length zero, so an enumeration without rows passes a null pointer and a
  // count of 0, and no array is written for it.
  std::string table = "nullptr, 0";
  if (!rows.entries.empty()) {
    out << "constexpr EnumEntry " << name << "_rows[] = {\n";
    for (const auto& entry : rows.entries) {
      out << "  " << entry << ",\n";
    }
    out << "};\n";
    table = name + "_rows, std::size(" + name + "_rows)";
  }
  // The tables are a local static, built on the first call. Other static initialisers may
  // therefore call tables() whatever the order in which source files are initialised.
  out << "const detail::EnumTables& " << name << "::tables() {\n"
      << "  static const detail::EnumTables tables(" << quoted(name) << ", " << table << ");\n"
      << "  return tables;\n}\n\n";
}

// Every generated enumeration's rows, as constant arrays in one source file.
std::string enumTablesSource(const std::vector<IddObjectData>& objects) {
  std::ostringstream out;
  out << generatedNote << "#include <roriruveru/model/idd/IddEnums.hpp>\n";
  for (const auto& object : objects) {
    // This name must match the one main() gives the header: the type's enumerator followed by
    // _FieldEnums.hpp.
    out << "#include <roriruveru/model/idd/" << vantora::detail::typeEnumeratorName(object.name)
        << "_FieldEnums.hpp>\n";
  }
  out << "\n#include <iterator>\n\nnamespace vantora {\n\n";
  appendEnumTables(out, objectTypeRows(objects));
  for (const auto& object : objects) {
    // Uses the same fieldEnums() as the headers, so each tables() declared there gets its
    // definition here.
    for (const auto& rows : fieldEnums(object)) {
      appendEnumTables(out, rows);
    }
  }
  out << "}  // namespace vantora\n";
  return out.str();
}

// Raw literals stay well below the per-literal limits of every compiler.
std::vector<std::string> chunksOf(const std::string& text) {
  constexpr std::size_t chunkSize = 8000;
  std::vector<std::string> chunks;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // A chunk aims at 8000 bytes and is then moved back to a line end. If the last newline up to
    // offset 8000 is at 7950, the first chunk is bytes 0 to 7950 and the next starts at 7951.
    std::size_t end = std::min(text.size(), pos + chunkSize);
    if (end < text.size()) {
      // The search includes position end itself, so a newline exactly there makes a chunk of 8001
      // bytes.
      const std::size_t newline = text.rfind('\n', end);
      // A newline at pos or before it belongs to no useful cut; a line longer than the chunk is
      // then split in its middle. Either way end stays above pos, so the loop moves on, and the
      // chunks joined give back the exact text.
      if (newline != std::string::npos && newline > pos) {
        end = newline + 1;
      }
    }
    chunks.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return chunks;
}

std::string embeddedSource(const std::vector<SourceFile>& sources) {
  std::ostringstream out;
  out << generatedNote << "#include <roriruveru/model/idd/IddEmbedded.hpp>\n\n#include <iterator>\n#include <string_view>\n\n"
      << "namespace vantora::detail {\n\nnamespace {\n\n";
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const auto& source = sources[i];
    // This sequence would close the raw literal early and turn the rest of the schema into code,
    // so the run stops here with the file's name.
    if (source.text.find(")vtidd\"") != std::string::npos) {
      throw std::runtime_error(source.fileName + " contains the text delimiter )vtidd\"");
    }
    // Arrays are numbered because a file name is no valid identifier. The entries loop below walks
    // sources in the same order, so file0 meets the first name again.
    out << "  constexpr std::string_view file" << i << "[] = {\n";
    // Each length is written out: measuring the literals at compile time
    // exceeds the compiler's constant-evaluation limit for a large file.
    for (const auto& chunk : chunksOf(source.text)) {
      out << "    std::string_view(R\"vtidd(" << chunk << ")vtidd\", " << chunk.size() << "),\n";
    }
    out << "  };\n\n";
  }
  out << "  struct Entry\n  {\n    std::string_view name;\n    const std::string_view* chunks;\n    std::size_t count;\n  };\n\n"
      << "  constexpr Entry entries[] = {\n";
  for (std::size_t i = 0; i < sources.size(); ++i) {
    out << "    {" << quoted(sources[i].fileName) << ", file" << i << ", std::size(file" << i << ")},\n";
  }
  // The generated function joins the chunks in order at run time, so its callers get whole files
  // and see nothing of the split.
  out << "  };\n\n}  // namespace\n\nstd::vector<EmbeddedIddSource> embeddedIddSources() {\n"
      << "  std::vector<EmbeddedIddSource> sources(std::size(entries));\n"
      << "  for (std::size_t i = 0; i < sources.size(); ++i) {\n"
      << "    sources[i].fileName = std::string(entries[i].name);\n"
      << "    for (std::size_t c = 0; c < entries[i].count; ++c) {\n"
      << "      sources[i].text.append(entries[i].chunks[c]);\n    }\n  }\n"
      << "  return sources;\n}\n\n}  // namespace vantora::detail\n";
  return out.str();
}

// The model headers' paths under roriruveru/model, one a line, as the build
// lists them; the header name (without folder and suffix) finds its path.
std::map<std::string, std::string> readModelHeaderList(const std::string& path) {
  std::map<std::string, std::string> paths;
  std::istringstream lines(readFile(path));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) {
      continue;
    }
    // The stem is the key: a line such as hvac/Fan.hpp is stored under Fan.
    const auto name = fs::path(line).stem().string();
    // emplace() keeps the earlier entry, so the message can show both paths. A repeated name is an
    // error because a lookup by name could not choose between two folders.
    if (const auto [it, added] = paths.emplace(name, line); !added) {
      throw std::runtime_error("two model headers named " + name + ": " + it->second + " and " + line);
    }
  }
  return paths;
}

// Every model header's text, by its path under roriruveru/model.
std::map<std::string, std::string> readModelHeaders(const fs::path& modelDir,
                                                    const std::map<std::string, std::string>& paths) {
  std::map<std::string, std::string> headers;
  for (const auto& [name, path] : paths) {
    // The list holds paths relative to the model folder. The result is keyed by that path and no
    // longer by the header's name.
    headers.emplace(path, readFile((modelDir / path).string()));
  }
  return headers;
}

}  // namespace

// Parses all inputs, checks them against each other and only then writes, so a clash leaves the
// earlier output untouched. Returns 0 on success, 1 when something throws and 2 on wrong usage.
int main(int argc, char* argv[]) {
  const char* usage =
    "usage: vantora_idd_generator <output root> [--model-headers <list> [--bindings <model folder>]] <file.idd>...\n"
    "  with --bindings it writes the script bindings' files only, from the schema and the model headers\n";
  if (argc < 3) {
    std::cerr << usage;
    return 2;
  }
  try {
    const fs::path root = fs::path(argv[1]) / "roriruveru" / "model" / "idd";
    // Index of the first schema file in argv: 2 without options, 4 after --model-headers and its
    // list, 6 when --bindings and its folder follow.
    int firstInput = 2;
    std::map<std::string, std::string> headerPaths;
    std::optional<fs::path> bindingsFrom;
    if (std::string_view(argv[2]) == "--model-headers") {
      // Program, root, option, list and one more argument make 5, so argv[4] below exists.
      if (argc < 5) {
        std::cerr << usage;
        return 2;
      }
      headerPaths = readModelHeaderList(argv[3]);
      // Handed over before the generator functions below run; without the option this call is
      // skipped.
      vantora::generator::setModelHeaderPaths(headerPaths);
      firstInput = 4;
      if (std::string_view(argv[4]) == "--bindings") {
        if (argc < 7) {
          std::cerr << usage;
          return 2;
        }
        bindingsFrom = fs::path(argv[5]);
        firstInput = 6;
      }
    }
    std::vector<std::string> inputs(argv + firstInput, argv + argc);
    // The order of the arguments must not show in the output: sources and objects follow this
    // order, and a mere reordering would otherwise rewrite files.
    std::sort(inputs.begin(), inputs.end());

    std::vector<SourceFile> sources;
    std::vector<IddObjectData> objects;
    for (const auto& input : inputs) {
      SourceFile source{fs::path(input).filename().string(), readFile(input)};
      auto parsed = vantora::detail::parseIddText(source.text, input);
      objects.insert(objects.end(), std::make_move_iterator(parsed.begin()), std::make_move_iterator(parsed.end()));
      // Moved last, since the parser above still reads source.text.
      sources.push_back(std::move(source));
    }
    // Each file parses alone; clashes between files are caught here.
    std::map<int, std::string> byValue;
    // Keyed by the upper-case enumerator, so names that differ only in case clash too. They would
    // share an include guard, and on some file systems a header file.
    std::map<std::string, std::string> byEnumerator;
    for (const auto& special : specialTypes) {
      byValue[special.value] = special.name;
      byEnumerator[vantora::asciiUpper(special.name)] = special.name;
    }
    for (const auto& object : objects) {
      // emplace() leaves an existing entry alone, so the map still names the first owner. A type
      // with the value 2 is reported as reusing that of CommentOnly.
      if (!byValue.emplace(object.typeValue, object.name).second) {
        throw std::runtime_error(object.name + " reuses the value " + std::to_string(object.typeValue) + " of "
                                 + byValue[object.typeValue]);
      }
      const std::string enumerator = vantora::asciiUpper(vantora::detail::typeEnumeratorName(object.name));
      if (!byEnumerator.emplace(enumerator, object.name).second) {
        throw std::runtime_error(object.name + " and " + byEnumerator[enumerator] + " make the same enumerator");
      }
    }

    // A bindings run ends here and writes none of the enumeration, embedded or accessor files.
    if (bindingsFrom) {
      for (const auto& file : vantora::generator::bindingFiles(objects, readModelHeaders(*bindingsFrom, headerPaths))) {
        writeIfChanged(fs::path(argv[1]) / file.relativePath, file.content);
      }
      return 0;
    }
    writeIfChanged(root / "IddEnums.hpp", objectTypeHeader(objects));
    for (const auto& object : objects) {
      const std::string enumerator = vantora::detail::typeEnumeratorName(object.name);
      writeIfChanged(root / (enumerator + "_FieldEnums.hpp"), fieldEnumHeader(object, enumerator));
    }
    writeIfChanged(root / "IddEnums.cpp", enumTablesSource(objects));
    writeIfChanged(root / "IddEmbedded.cpp", embeddedSource(sources));
    // The list's elements must share one type, so the three generators that return a single file
    // are gathered in a vector. These files carry their own path below the output root and do not
    // use root.
    for (const auto& files : {vantora::generator::accessorFiles(objects), vantora::generator::enumAliasFiles(objects),
                              std::vector{vantora::generator::scheduleTypeFile(objects),
                                          vantora::generator::outputVariableFile(objects),
                                          vantora::generator::emsActuatorFile(objects)}}) {
      for (const auto& file : files) {
        writeIfChanged(fs::path(argv[1]) / file.relativePath, file.content);
      }
    }
  } catch (const std::exception& e) {
    // Files already renamed into place before the failure stay there; the next run compares them
    // again and skips those that match.
    std::cerr << "vantora_idd_generator: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
