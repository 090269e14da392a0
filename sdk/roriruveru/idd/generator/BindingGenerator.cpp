/*
 * Turns the text of the model headers and the schema's objects into SWIG interface files, one C++
 * header of includes and a plain list of functions. The headers are scanned as text with regular
 * expressions and bracket counting: comments, directives and literals are blanked, classes are
 * found, and their macros are expanded to list the public functions. BindingWriter does all this
 * reading in its constructor, where it also settles which classes are bound. Its files() then
 * divides their headers between one core module and a fixed number of typed modules of similar
 * weight. Macros of all headers must be gathered before any class is read, since a class may use a
 * macro that another header defines.
 */
#include "BindingGenerator.hpp"
#include "GeneratedText.hpp"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace vantora::generator {

namespace {

  using vantora::detail::IddObjectData;

  // The header text with comments, preprocessor lines and the insides of
  // literals blanked, so that what is left is declarations and braces.
  std::string declarationsOf(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Stays true across leading blanks, so an indented '#' still begins a directive, while one
    // after other text on the line is copied.
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size();) {
      const char c = text[i];
      if (lineStart && c == '#') {
        // A directive, with its continuation lines.
        while (i < text.size() && !(text[i] == '\n' && text[i - 1] != '\\')) {
          ++i;
        }
        // The newline that ends the directive is not consumed here; the next round copies it and
        // keeps lineStart true for the line after.
        continue;
      }
      if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
        i = std::min(text.find('\n', i), text.size());
        continue;
      }
      // A block comment leaves one space, so that the words on either side of it do not run
      // together. One that never ends takes the rest of the text.
      if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
        const auto end = text.find("*/", i + 2);
        i = end == std::string::npos ? text.size() : end + 2;
        out += ' ';
        continue;
      }
      // The quotes stay but their contents go, so a brace, a semicolon or a "//" inside a literal
      // cannot upset the later counting.
      if (c == '"' || c == '\'') {
        out += c;
        for (++i; i < text.size() && text[i] != c; ++i) {
          // The character after a backslash is passed over too; otherwise an escaped quote would
          // end the literal early.
          if (text[i] == '\\') {
            ++i;
          }
        }
        out += c;
        ++i;
        lineStart = false;
        continue;
      }
      out += c;
      if (c == '\n') {
        lineStart = true;
      } else if (!std::isspace(static_cast<unsigned char>(c))) {
        lineStart = false;
      }
      ++i;
    }
    return out;
  }

  // The position after the brace that closes the one at `open`.
  std::size_t closingBrace(const std::string& text, std::size_t open) {
    // `open` must be the index of a '{', so that depth is 1 after the first step. For "{a{b}c}"
    // and open 0, depth goes 1, 2, 1, 0 and the result is 7, one past the last brace.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
      if (text[i] == '{') {
        ++depth;
      } else if (text[i] == '}' && --depth == 0) {
        return i + 1;
      }
    }
    throw std::runtime_error("a brace without its closing brace");
  }

  // Makes each run of white space, newlines included, a single space and drops it at both ends: "
  // const  Model& \n m " becomes "const Model& m". Later comparisons with fixed text such as
  // "const Model&" and "static " rely on this form.
  std::string collapsed(std::string_view text) {
    std::string out;
    for (const char c : text) {
      if (std::isspace(static_cast<unsigned char>(c))) {
        if (!out.empty() && out.back() != ' ') {
          out += ' ';
        }
      } else {
        out += c;
      }
    }
    while (!out.empty() && out.back() == ' ') {
      out.pop_back();
    }
    return out;
  }

  // Base classes may be written with their namespace, but classes are looked up by bare name:
  // "vantora::model::ModelObject" gives "ModelObject".
  std::string lastNameOf(const std::string& qualified) {
    const auto colon = qualified.rfind("::");
    return colon == std::string::npos ? qualified : qualified.substr(colon + 2);
  }

  // A function-like macro of the model headers.
  struct Macro
  {
    // Parameter names in order; expanded() matches the words of the body against them and takes
    // the argument at the same position.
    std::vector<std::string> parameters;
    std::string body;
    std::string header;  // where it is defined
  };
  using Macros = std::map<std::string, Macro>;

  // The lines every model class begins with: what they declare is the type
  // registry's and the schema's, not the class's own.
  bool isClassLineMacro(const std::string& name) {
    // The whole name must match, so a longer name that merely begins with one of these is not a
    // class line.
    return name == "VANTORA_MODEL_CONCRETE_CLASS" || name == "VANTORA_MODEL_ABSTRACT_CLASS"
           || name == "VANTORA_GENERATED_ACCESSORS";
  }

  // A macro's arguments or a function's parameters: split at the commas
  // outside brackets, each with its spaces collapsed.
  std::vector<std::string> splitArguments(std::string_view text) {
    // "std::map<A, B> m, int n" gives two parts, because the first comma stands at depth 1. An
    // empty part between commas is kept to hold its position, but an empty last one is dropped, so
    // the text of "()" gives no arguments.
    std::vector<std::string> arguments;
    int depth = 0;
    std::string current;
    for (const char c : text) {
      if (c == '(' || c == '<' || c == '{') {
        ++depth;
      } else if (c == ')' || c == '>' || c == '}') {
        --depth;
      }
      if (c == ',' && depth == 0) {
        arguments.push_back(collapsed(current));
        current.clear();
      } else {
        current += c;
      }
    }
    if (!collapsed(current).empty()) {
      arguments.push_back(collapsed(current));
    }
    return arguments;
  }

  // Reads the raw header text, since declarationsOf() removes the directives. Only function-like
  // macros match: the parenthesis must follow the name directly. If a header defines a name twice,
  // the later definition replaces the earlier one.
  Macros macrosOf(const std::string& header, const std::string& text) {
    Macros macros;
    static const std::regex definition(R"(^[ \t]*#[ \t]*define[ \t]+(\w+)\(([^)]*)\)(.*)$)");
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
      // Joins continuation lines before matching, because the pattern works on one line. The
      // joined line is tested again, so a definition of any number of lines ends up as one.
      while (!line.empty() && line.back() == '\\') {
        std::string next;
        if (!std::getline(lines, next)) {
          break;
        }
        line.pop_back();
        line += " " + next;
      }
      std::smatch match;
      if (std::regex_match(line, match, definition)) {
        macros[match[1]] = {splitArguments(match[2].str()), match[3], header};
      }
    }
    return macros;
  }

  // The cast is needed because std::isalnum is undefined for negative values, which a plain char
  // can hold.
  bool isIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  }

  // `text` with the macros of the model headers expanded, the class lines
  // left out.
  std::string expanded(const std::string& text, const Macros& macros) {
    // One pass copies the text and replaces each macro call by its body. The inserted text is not
    // scanned again, so a macro call within a macro's body stays as written.
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
      if (!isIdentifierChar(text[i]) || (i > 0 && isIdentifierChar(text[i - 1]))) {
        out += text[i++];
        continue;
      }
      std::size_t end = i;
      while (end < text.size() && isIdentifierChar(text[end])) {
        ++end;
      }
      const std::string name = text.substr(i, end - i);
      std::size_t open = end;
      while (open < text.size() && std::isspace(static_cast<unsigned char>(text[open]))) {
        ++open;
      }
      const auto macro = macros.find(name);
      // A name is a call only when a parenthesis follows, with or without space before it. Class
      // line names are handled even if no header defines them as macros.
      if ((macro == macros.end() && !isClassLineMacro(name)) || open >= text.size() || text[open] != '(') {
        out += name;
        i = end;
        continue;
      }
      // Finds the parenthesis that closes the call, so that arguments may contain calls of their
      // own.
      int depth = 0;
      std::size_t close = open;
      for (; close < text.size(); ++close) {
        if (text[close] == '(') {
          ++depth;
        } else if (text[close] == ')' && --depth == 0) {
          break;
        }
      }
      i = close + 1;
      if (isClassLineMacro(name)) {
        // The class line goes, so that nothing it declares is listed as the class's own function.
        // classesOf() reads the enumerator from the unexpanded body for this reason.
        out += ' ';
        continue;
      }
      const auto arguments = splitArguments(std::string_view(text).substr(open + 1, close - open - 1));
      std::string body;
      const std::string& source = macro->second.body;
      for (std::size_t j = 0; j < source.size();) {
        if (isIdentifierChar(source[j]) && (j == 0 || !isIdentifierChar(source[j - 1]))) {
          std::size_t k = j;
          while (k < source.size() && isIdentifierChar(source[k])) {
            ++k;
          }
          const std::string word = source.substr(j, k - j);
          const auto& parameters = macro->second.parameters;
          const auto at = std::find(parameters.begin(), parameters.end(), word);
          // Whole words only are replaced, so a parameter "Name" does not touch "getName". A
          // parameter for which the call gives no argument stays as its name.
          body += at != parameters.end() && static_cast<std::size_t>(at - parameters.begin()) < arguments.size()
                    ? arguments[static_cast<std::size_t>(at - parameters.begin())]
                    : word;
          j = k;
        } else {
          body += source[j++];
        }
      }
      // Token pasting.
      static const std::regex paste(R"(\s*##\s*)");
      // The spaces around the expansion keep it from joining the words before and after the call.
      out += " " + std::regex_replace(body, paste, "") + " ";
    }
    return out;
  }

  // One public function as functionList() prints it; overloads are separate entries, told apart by
  // their parameter types.
  struct Function
  {
    std::string name;
    std::string parameters;  // the types only, ", " between them
    std::string kind;        // member, static or template
  };

  // What one class definition in a header tells about itself. classesOf() fills it, and
  // BindingWriter keeps it by class name and does not change it afterwards.
  struct ClassInfo
  {
    std::string name;
    std::string base;    // unqualified; empty for none
    std::string header;  // under roriruveru/model
    bool abstract = false;
    // Links the class to its schema object; empty for abstract classes and for those without a
    // concrete class line.
    std::string enumerator;  // of a concrete class: its object type's
    std::vector<Function> functions;
    std::set<std::string> macroHeaders;  // the headers that define the macros it uses
    bool madeFromModel = false;          // a public constructor takes a model alone
  };

  // The parameter's type: its name and default value left out.
  std::string parameterType(std::string parameter) {
    // Cuts at the first '=' outside brackets, so one inside a template argument or a call is not
    // taken for the start of the default value.
    int depth = 0;
    for (std::size_t i = 0; i < parameter.size(); ++i) {
      const char c = parameter[i];
      if (c == '<' || c == '(' || c == '{') {
        ++depth;
      } else if (c == '>' || c == ')' || c == '}') {
        --depth;
      } else if (c == '=' && depth == 0) {
        parameter.resize(i);
        break;
      }
    }
    parameter = collapsed(parameter);
    static const std::set<std::string> typeWords = {"int",   "double", "bool",  "unsigned", "char",
                                                    "long",  "short",  "float", "signed",   "const"};
    std::size_t end = parameter.size();
    std::size_t start = end;
    while (start > 0 && isIdentifierChar(parameter[start - 1])) {
      --start;
    }
    const std::string last = parameter.substr(start);
    // The last word is a name only if something precedes it, it is no built-in type word, and a
    // space, '&' or '*' stands before it. "double value = 1.0" gives "double"; "unsigned int"
    // stays whole because "int" is a type word, and "std::string" because a colon precedes
    // "string".
    const bool named = start > 0 && !last.empty() && typeWords.count(last) == 0
                       && (parameter[start - 1] == ' ' || parameter[start - 1] == '&' || parameter[start - 1] == '*');
    return collapsed(named ? parameter.substr(0, start) : parameter);
  }

  // "const Model& model, int n = 0" becomes "const Model&, int". A lone "void" counts as no
  // parameter, so "(void)" and "()" are listed alike.
  std::string parameterTypes(const std::string& parameters) {
    std::string joined;
    for (const auto& parameter : splitArguments(parameters)) {
      if (parameter != "void") {
        joined += (joined.empty() ? "" : ", ") + parameterType(parameter);
      }
    }
    return joined;
  }

  // The named public functions of a class body: no constructors, destructors,
  // operators or friends.
  // `madeFromModel` tells whether a public constructor takes a model alone.
  std::vector<Function> publicFunctions(const std::string& className, const std::string& text, bool isStruct,
                                        const Macros& macros, bool& madeFromModel) {
    // Expanded first, since functions declared through macros count as the class's own and must
    // pass through the same steps as those written out.
    const std::string body = expanded(text, macros);
    // Bodies and nested types end their statement.
    std::string flat;
    // Each brace block outside parentheses becomes one ';', so "int f() const { return 1; }" is
    // left as "int f() const ;". This also removes nested classes, whose access labels would
    // otherwise change the access of the class around them. Braces inside parentheses, such as a
    // default value "{}", are kept.
    int braces = 0;
    int parens = 0;
    for (const char c : body) {
      if (braces > 0) {
        if (c == '{') {
          ++braces;
        } else if (c == '}' && --braces == 0) {
          flat += ';';
        }
        continue;
      }
      if (c == '(') {
        ++parens;
      } else if (c == ')') {
        --parens;
      } else if (c == '{' && parens == 0) {
        braces = 1;
        continue;
      }
      flat += c;
    }
    std::vector<Function> functions;
    // The lookahead keeps a "::" from being read as the colon of a label.
    static const std::regex label(R"(\b(public|protected|private)\s*:(?!:))");
    // The C++ default: members of a struct are public until a label says otherwise, those of a
    // class private.
    bool isPublic = isStruct;
    std::size_t position = 0;
    // Handles the text between two access labels. It reads isPublic, so it must run before that is
    // set for the next section.
    auto statements = [&](const std::string& section) {
      if (!isPublic) {
        return;
      }
      std::size_t start = 0;
      int depth = 0;
      // Goes one step past the end and sees a ';' there, so that a last statement without its own
      // semicolon is still handled.
      for (std::size_t i = 0; i <= section.size(); ++i) {
        const char c = i < section.size() ? section[i] : ';';
        if (c == '(') {
          ++depth;
        } else if (c == ')') {
          --depth;
        }
        if (c != ';' || depth != 0) {
          continue;
        }
        std::string statement = collapsed(section.substr(start, i - start));
        start = i + 1;
        std::string kind = "member";
        // Strips the template header by matching its angle brackets, so that what remains reads
        // like a plain declaration. The kind stays "template" even when the function is static.
        if (statement.starts_with("template")) {
          int angles = 0;
          std::size_t j = statement.find('<');
          for (; j < statement.size(); ++j) {
            if (statement[j] == '<') {
              ++angles;
            } else if (statement[j] == '>' && --angles == 0) {
              break;
            }
          }
          statement = collapsed(statement.substr(j + 1));
          kind = "template";
        }
        // A cleared statement has no parenthesis and is dropped by the test below.
        for (const char* skipped : {"friend ", "using ", "typedef ", "static_assert", "enum ", "struct ", "class "}) {
          if (statement.starts_with(skipped)) {
            statement.clear();
          }
        }
        // The first parenthesis outside template arguments opens the parameters.
        int angles = 0;
        // In "std::function<void(int)> callback" the parenthesis lies inside angle brackets and is
        // not counted, so the statement is a data member and not a function.
        std::size_t open = std::string::npos;
        for (std::size_t j = 0; j < statement.size(); ++j) {
          if (statement[j] == '<') {
            ++angles;
          } else if (statement[j] == '>') {
            --angles;
          } else if (statement[j] == '(' && angles == 0) {
            open = j;
            break;
          }
        }
        // When "operator" is absent, find returns npos, which is not less than any position, so
        // only a match ahead of the parameters drops the statement.
        if (open == std::string::npos || statement.find("operator") < open) {
          continue;
        }
        std::size_t nameEnd = open;
        while (nameEnd > 0 && statement[nameEnd - 1] == ' ') {
          --nameEnd;
        }
        // The tilde counts as part of the name, so a destructor reads as "~" and the class name
        // and can be told from a constructor.
        std::size_t nameStart = nameEnd;
        while (nameStart > 0 && (isIdentifierChar(statement[nameStart - 1]) || statement[nameStart - 1] == '~')) {
          --nameStart;
        }
        const std::string name = statement.substr(nameStart, nameEnd - nameStart);
        int parameterDepth = 0;
        std::size_t close = open;
        for (; close < statement.size(); ++close) {
          if (statement[close] == '(') {
            ++parameterDepth;
          } else if (statement[close] == ')' && --parameterDepth == 0) {
            break;
          }
        }
        // Constructors are examined here and then left out of the list. For a class X, X(const
        // Model& m, bool b = true) sets madeFromModel, while X(const Model& m, int n) does not;
        // one that fits is enough.
        if (name == className) {
          // A model alone makes one when the other parameters have defaults.
          const auto parameters = splitArguments(statement.substr(open + 1, close - open - 1));
          madeFromModel = madeFromModel
                          || (!parameters.empty() && parameterType(parameters.front()) == "const Model&"
                              && std::all_of(parameters.begin() + 1, parameters.end(), [](const std::string& p) {
                                   return p.find('=') != std::string::npos;
                                 }));
        }
        if (name.empty() || name == className || name == "~" + className) {
          continue;
        }
        if (statement.find("= delete", close) != std::string::npos) {
          continue;
        }
        if (kind == "member" && (statement.starts_with("static ") || statement.starts_with("inline static "))) {
          kind = "static";
        }
        functions.push_back({name, parameterTypes(statement.substr(open + 1, close - open - 1)), kind});
      }
    };
    for (std::sregex_iterator it(flat.begin(), flat.end(), label), end; it != end; ++it) {
      // The text before a label still belongs to the access in force until then, so it is handled
      // first and isPublic changes after. The call below the loop takes the text behind the last
      // label, or the whole body if there is none.
      statements(flat.substr(position, static_cast<std::size_t>(it->position()) - position));
      isPublic = (*it)[1] == "public";
      position = static_cast<std::size_t>(it->position() + it->length());
    }
    statements(flat.substr(position));
    return functions;
  }

  // The classes a header declares at namespace level, outside namespaces named detail.
  std::vector<ClassInfo> classesOf(const std::string& header, const std::string& text, const Macros& macros) {
    const std::string code = declarationsOf(text);
    // Ranges of the blanked text in which a class is not reported: detail namespaces first, then
    // the body of each class found.
    std::vector<std::pair<std::size_t, std::size_t>> skipped;
    static const std::regex detailNamespace(R"(\bnamespace\s+detail\s*\{)");
    for (std::sregex_iterator it(code.begin(), code.end(), detailNamespace), end; it != end; ++it) {
      const auto open = static_cast<std::size_t>(it->position() + it->length() - 1);
      skipped.emplace_back(open, closingBrace(code, open));
    }
    // Matches definitions only, as a forward declaration has no brace. At most one base is read,
    // with or without "public"; group 6 is its name and is empty if there is none.
    static const std::regex declaration(
      R"(\b(class|struct)\s+(\w+)\s*(final\s*)?(:\s*(public\s+)?([\w:]+)\s*)?\{)");
    static const std::regex concrete(R"(VANTORA_MODEL_CONCRETE_CLASS\(\s*(\w+)\s*,\s*(\w+)\s*,\s*(\w+)\s*\))");
    static const std::regex abstract(R"(VANTORA_MODEL_ABSTRACT_CLASS\(\s*(\w+)\s*,)");
    std::vector<ClassInfo> classes;
    for (std::sregex_iterator it(code.begin(), code.end(), declaration), end; it != end; ++it) {
      const auto at = static_cast<std::size_t>(it->position());
      const bool inside = std::any_of(skipped.begin(), skipped.end(), [&](const auto& range) {
        return at >= range.first && at < range.second;
      });
      // An "enum class Unit : int {" fits the pattern too, as a class with base int. The six
      // characters before "class" reveal the "enum".
      const std::string before = collapsed(code.substr(at >= 6 ? at - 6 : 0, at >= 6 ? 6 : at));
      if (inside || before.ends_with("enum")) {
        continue;
      }
      const auto open = static_cast<std::size_t>(it->position() + it->length() - 1);
      const auto close = closingBrace(code, open);
      // Nested classes belong to the class around them.
      skipped.emplace_back(open, close);
      // `close` is one past the closing brace. With braces at 10 and 20, close is 21 and the body
      // is the 9 characters from 11 to 19.
      const std::string body = code.substr(open + 1, close - open - 2);
      ClassInfo info;
      info.name = (*it)[2];
      info.base = lastNameOf((*it)[6]);
      info.header = header;
      std::smatch match;
      // The line must name this very class, since the body may also hold the class line of a
      // nested one.
      if (std::regex_search(body, match, concrete) && match[1] == info.name) {
        info.enumerator = match[3];
      } else if (std::regex_search(body, match, abstract) && match[1] == info.name) {
        info.abstract = true;
      }
      info.functions = publicFunctions(info.name, body, (*it)[1] == "struct", macros, info.madeFromModel);
      // Searched in the unexpanded body, where the macro names still stand. Macros of the class's
      // own header need no entry, as they arrive with that header.
      for (const auto& [name, macro] : macros) {
        if (macro.header != header && std::regex_search(body, std::regex("\\b" + name + "\\s*\\("))) {
          info.macroHeaders.insert(macro.header);
        }
      }
      classes.push_back(std::move(info));
    }
    return classes;
  }

  // "getSpaces", "getLights", "getBoundaries".
  std::string pluralOf(const std::string& name) {
    // A name that ends in "s" is its own plural, which typedClasses() has to allow for. The 'y'
    // changes only after a consonant: "Boundary" gives "Boundaries", "Day" gives "Days".
    if (name.ends_with("s")) {
      return name;
    }
    if (name.size() > 1 && name.back() == 'y'
        && std::string_view("aeiou").find(name[name.size() - 2]) == std::string_view::npos) {
      return name.substr(0, name.size() - 1) + "ies";
    }
    return name + "s";
  }

  // The groups whose typed classes the core module binds: the loads, the
  // spaces and their types, constructions, materials and schedules.
  const std::set<std::string>& coreGroups() {
    // Compared with the group of a class's schema object, so the spelling must be exactly the
    // schema's.
    static const std::set<std::string> groups = {"Loads", "Geometry", "Constructions", "Materials", "Schedules"};
    return groups;
  }

  std::string include(const std::string& header) {
    return "<roriruveru/model/" + header + ">";
  }

  class BindingWriter
  {
   public:
    // Keeps pointers to the elements of `objects`, so that vector must outlive the writer and stay
    // unchanged.
    BindingWriter(const std::vector<IddObjectData>& objects, const std::map<std::string, std::string>& headers) {
      for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::string enumerator = vantora::detail::typeEnumeratorName(objects[i].name);
        m_objects.emplace(enumerator, &objects[i]);
        m_objectIndex.emplace(enumerator, i);
      }
      Macros macros;
      for (const auto& [header, text] : headers) {
        // merge keeps the entry already present, so when two headers define a macro of one name,
        // the first header in path order wins.
        macros.merge(macrosOf(header, text));
      }
      for (const auto& [header, text] : headers) {
        for (auto& info : classesOf(header, text, macros)) {
          m_classes.emplace(info.name, std::move(info));
        }
      }
      // Two passes are needed: the first finds the classes that derive from a root and collects
      // their headers, and only when those are complete can the second add the other classes that
      // share a header with them.
      for (const auto& [name, info] : m_classes) {
        if (isBound(name)) {
          m_bound.insert(name);
          m_boundHeaders.insert(info.header);
        }
      }
      // What the headers of bound classes declare beside them is bound too.
      for (const auto& [name, info] : m_classes) {
        if (m_boundHeaders.count(info.header) != 0) {
          m_bound.insert(name);
        }
      }
    }

    std::vector<GeneratedFile> files() {
      std::set<std::string> core;
      for (const auto& name : m_bound) {
        const ClassInfo& info = m_classes.at(name);
        // The header of every base goes to the core module. A typed module therefore never needs a
        // base from another typed module, and typed headers need no ordering by base.
        if (m_bound.count(info.base) != 0) {
          core.insert(m_classes.at(info.base).header);
        }
        if (info.abstract || roots().count(name) != 0 || coreGroups().count(groupOf(info)) != 0) {
          core.insert(info.header);
        }
      }
      std::vector<std::string> typed;
      for (const auto& header : m_boundHeaders) {
        if (core.count(header) == 0) {
          typed.push_back(header);
        }
      }
      // In schema order, so that a slice keeps a group's classes together.
      std::stable_sort(typed.begin(), typed.end(), [&](const std::string& a, const std::string& b) {
        return firstObjectIndex(a) < firstObjectIndex(b);
      });

      std::vector<GeneratedFile> files;
      files.push_back({"roriruveru/bindings/ModelClasses.i", modelClasses()});
      files.push_back({"roriruveru/bindings/ModelClassHeaders.hpp", classHeaders()});
      files.push_back({"roriruveru/bindings/CoreClasses.i", coreClasses(ordered(core))});
      double total = 0;
      for (const auto& header : typed) {
        total += weight(header);
      }
      std::size_t next = 0;
      double done = 0;
      // Each module takes headers until the running weight reaches its share of the total. With 4
      // modules, a total of 100 and first headers of 20 and 30, module 1 aims at 25, takes both
      // and ends at 50; module 2, whose share is also 50, takes none. Its two files are still
      // written. The last module takes whatever is left, so rounding cannot lose a header.
      for (int module = 1; module <= typedBindingModuleCount; ++module) {
        std::vector<std::string> slice;
        const double share = total * module / typedBindingModuleCount;
        while (next < typed.size() && (module == typedBindingModuleCount || done < share)) {
          done += weight(typed[next]);
          slice.push_back(typed[next++]);
        }
        const std::string number = std::to_string(module);
        files.push_back({"roriruveru/bindings/TypedModuleDeclarations" + number + ".i", headerIncludes(slice)});
        files.push_back({"roriruveru/bindings/TypedModule" + number + ".i", typedModule(number, slice)});
      }
      files.push_back({"roriruveru/bindings/ModelClassFunctions.txt", functionList()});
      return files;
    }

   private:
    static const std::set<std::string>& roots() {
      static const std::set<std::string> names = {"ModelObject", "Model", "ModelExtensibleGroup"};
      return names;
    }

    // Follows the bases upward until a root is met. The root's name is enough, even if its class
    // is not among those read. `seen` ends the walk if the bases form a circle, and an unknown
    // base means not bound.
    bool isBound(const std::string& name) const {
      std::set<std::string> seen;
      for (std::string current = name; seen.insert(current).second;) {
        if (roots().count(current) != 0) {
          return true;
        }
        const auto it = m_classes.find(current);
        if (it == m_classes.end() || it->second.base.empty()) {
          return false;
        }
        current = it->second.base;
      }
      return false;
    }

    // Null means the class stands for no schema object, which callers must allow for. An
    // enumerator the schema does not have is an error and stops the generation.
    const IddObjectData* objectOf(const ClassInfo& info) const {
      if (info.enumerator.empty()) {
        return nullptr;
      }
      const auto it = m_objects.find(info.enumerator);
      if (it == m_objects.end()) {
        throw std::runtime_error(info.header + ": " + info.name + " stands for " + info.enumerator
                                 + ", which the schema lacks");
      }
      return it->second;
    }

    std::string groupOf(const ClassInfo& info) const {
      const IddObjectData* object = objectOf(info);
      return object ? object->group : std::string();
    }

    // In class name order. The pointers stay valid because m_classes does not change after the
    // constructor.
    std::vector<const ClassInfo*> classesIn(const std::string& header) const {
      std::vector<const ClassInfo*> result;
      for (const auto& name : m_bound) {
        if (m_classes.at(name).header == header) {
          result.push_back(&m_classes.at(name));
        }
      }
      return result;
    }

    std::size_t firstObjectIndex(const std::string& header) const {
      // A header without any schema object keeps this value, one past the last index as long as
      // the enumerators are distinct, and so sorts behind the others.
      std::size_t first = m_objectIndex.size();
      for (const ClassInfo* info : classesIn(header)) {
        if (const auto it = m_objectIndex.find(info->enumerator); it != m_objectIndex.end()) {
          first = std::min(first, it->second);
        }
      }
      return first;
    }

    // About what a header's classes add to a wrapper: their fields' accessors
    // and their own functions.
    double weight(const std::string& header) const {
      double sum = 0;
      for (const ClassInfo* info : classesIn(header)) {
        const IddObjectData* object = objectOf(*info);
        // A class with 4 functions of its own and 10 fields weighs 5 + 4 + 30 = 39. Only the
        // proportions matter, since files() compares sums of these with shares of their total.
        sum += 5.0 + static_cast<double>(info->functions.size());
        sum += object ? 3.0 * object->numNonextensibleFields : 0.0;
      }
      return sum;
    }

    // Each header after those that declare its classes' bases.
    std::vector<std::string> ordered(const std::set<std::string>& headers) const {
      std::vector<std::string> result;
      std::set<std::string> placed;
      std::set<std::string> visiting;
      // Depth first: a header is appended only after the headers of its bases. A base in the same
      // header is passed over, since C++ already demands that it be declared earlier there.
      std::function<void(const std::string&)> place = [&](const std::string& header) {
        if (placed.count(header) != 0) {
          return;
        }
        // Headers are not taken out of `visiting`, but finished ones return above. One met here a
        // second time is therefore still being placed, which means the headers depend on each
        // other in a circle.
        if (!visiting.insert(header).second) {
          throw std::runtime_error(header + " declares a base of a class that derives from one of its own");
        }
        for (const ClassInfo* info : classesIn(header)) {
          if (m_bound.count(info->base) != 0 && m_classes.at(info->base).header != header) {
            const std::string& baseHeader = m_classes.at(info->base).header;
            // files() passes the core set, which holds the header of every bound base; the check
            // guards that rule.
            if (headers.count(baseHeader) == 0) {
              throw std::runtime_error(info->name + " derives from " + info->base + " of another module");
            }
            place(baseHeader);
          }
        }
        placed.insert(header);
        result.push_back(header);
      };
      for (const auto& header : headers) {
        place(header);
      }
      return result;
    }

    // The headers, bases first, each after the generated accessors its classes expand.
    std::string headerIncludes(const std::vector<std::string>& headers, bool alone = true) const {
      std::ostringstream out;
      if (alone) {
        out << generatedNote << "// The model headers of one script module, bases first, each after the\n"
            << "// generated accessors its classes expand.\n\n";
      }
      // Shared by all headers of the list, so a macro header is imported once, before the first
      // class that uses it.
      std::set<std::string> imported;
      for (const auto& header : headers) {
        for (const ClassInfo* info : classesIn(header)) {
          for (const auto& macroHeader : info->macroHeaders) {
            if (imported.insert(macroHeader).second) {
              // SWIG's %import reads macros and declarations without wrapping them, whereas
              // %include wraps what it reads. The macros must be known before the header that
              // expands them.
              out << "%import " << include(macroHeader) << "\n";
            }
          }
          const IddObjectData* object = objectOf(*info);
          if (object && !object->cppClass.empty()) {
            // The file is named after the schema's cppClass, as the accessor generator names it,
            // not after the class found in the header.
            out << "%import <roriruveru/model/generated/" << object->cppClass << "Accessors.hpp>\n";
          }
        }
        out << "%include " << include(header) << "\n";
      }
      return out.str();
    }

    // Every wrapper converts between related classes of all modules, so it
    // sees every model class.
    static std::string allHeaders() {
      // SWIG puts the "begin" section at the top of the wrapper source, ahead of the code that
      // uses these classes.
      return "%insert(\"begin\") %{\n#include <roriruveru/bindings/ModelClassHeaders.hpp>\n%}\n";
    }

    std::string classHeaders() const {
      std::ostringstream out;
      out << generatedNote << "// Every header of a model class the script modules bind, for their wrappers.\n\n"
          << "#ifndef RORIRUVERU_BINDINGS_MODELCLASSHEADERS_HPP\n#define RORIRUVERU_BINDINGS_MODELCLASSHEADERS_HPP\n\n";
      for (const auto& header : m_boundHeaders) {
        out << "#include " << include(header) << "\n";
      }
      out << "\n#endif  // RORIRUVERU_BINDINGS_MODELCLASSHEADERS_HPP\n";
      return out.str();
    }

    // How a typed class is made and found, by the macros of the core module
    // or of a typed module.
    std::string typedClasses(const std::vector<std::string>& headers, bool core) const {
      // Becomes part of the macro name: a class Space is written as VANTORA_TYPED_CLASS(Space,
      // Spaces) in the core module and as VANTORA_TYPED_MODULE_CLASS(Space, Spaces) in a typed
      // one.
      const std::string kind = core ? "TYPED_" : "TYPED_MODULE_";
      std::ostringstream out;
      for (const auto& header : headers) {
        for (const ClassInfo* info : classesIn(header)) {
          if (info->abstract) {
            out << "VANTORA_ABSTRACT_CLASS(" << info->name << ")\n";
            continue;
          }
          const IddObjectData* object = objectOf(*info);
          // Concrete classes without a schema object, such as the roots or helpers declared beside
          // a model class, get no line here; their header is still included.
          if (!object) {
            continue;
          }
          const std::string plural = pluralOf(info->name);
          // Only a unique type whose name already ends in "s" is unlisted, because its plural
          // would be the same word as its name.
          const bool listed = !(object->unique && plural == info->name);
          out << "VANTORA_" << (listed ? "" : "UNLISTED_") << kind << "CLASS(" << info->name << ", " << plural
              << ")\n";
          if (!info->madeFromModel) {
            out << "VANTORA_NOT_MADE_FROM_A_MODEL(" << info->name << ")\n";
          }
          if (object->unique) {
            out << "VANTORA_UNIQUE_" << (core ? "" : "MODULE_") << "CLASS(" << info->name << ")\n";
          }
        }
      }
      return out.str();
    }

    std::string modelClasses() const {
      std::ostringstream out;
      out << generatedNote << "// Every model class the script modules know, with the conversions of its\n"
          << "// handles; an argument of an abstract class takes any object that is one.\n\n"
          << "// The conversions come first: a value wrapper is asked for before its class is named.\n";
      for (const auto& name : m_bound) {
        out << "VANTORA_HANDLE_RETURNS(vantora::model::" << name << ")\n";
      }
      out << "\nnamespace vantora {\nnamespace model {\n";
      for (const auto& name : m_bound) {
        out << "class " << name << ";\n";
      }
      out << "}\n}\n\n";
      for (const auto& name : m_bound) {
        if (m_classes.at(name).abstract) {
          out << "VANTORA_ABSTRACT_CLASS_ARGUMENT(" << name << ")\n";
        }
      }
      return out.str();
    }

    std::string coreClasses(const std::vector<std::string>& headers) const {
      // The class macros come before the headers, as SWIG reads from top to bottom and what they
      // set up must be in force when the classes are declared. The note is already written here,
      // so headerIncludes() is told to omit its own.
      std::ostringstream out;
      out << generatedNote << "// What the core script module binds of the model classes.\n\n"
          << allHeaders() << "\n" << typedClasses(headers, true) << "\n" << headerIncludes(headers, false);
      return out.str();
    }

    std::string typedModule(const std::string& number, const std::vector<std::string>& headers) const {
      // The headers are not repeated here but pulled in from the declarations file that files()
      // writes with the same number; the two must be generated from one slice.
      std::ostringstream out;
      out << generatedNote << "// What script module " << number << " binds of the model classes.\n\n"
          << allHeaders() << "\n" << typedClasses(headers, false) << "\n"
          << "%include \"roriruveru/bindings/TypedModuleDeclarations" << number << ".i\"\n";
      return out.str();
    }

    std::string functionList() const {
      // One line per function with tabs between class, name, parameter types and kind, for example
      // "Space", "setName", "(const std::string&)" and "member". Classes come in name order,
      // functions in the order of their declaration.
      std::ostringstream out;
      for (const auto& name : m_bound) {
        for (const auto& function : m_classes.at(name).functions) {
          out << name << '\t' << function.name << "\t(" << function.parameters << ")\t" << function.kind << '\n';
        }
      }
      return out.str();
    }

    std::map<std::string, const IddObjectData*> m_objects;  // by type enumerator
    std::map<std::string, std::size_t> m_objectIndex;       // the object's place in the schema
    // By unqualified name; if two headers declare a class of the same name, the one read first is
    // kept.
    std::map<std::string, ClassInfo> m_classes;
    // Holds only names that are keys of m_classes, which is why the methods may call at() without
    // a check.
    std::set<std::string> m_bound;
    std::set<std::string> m_boundHeaders;
  };

}  // namespace

std::vector<GeneratedFile> bindingFiles(const std::vector<IddObjectData>& objects,
                                        const std::map<std::string, std::string>& headers) {
  // The writer lives only for this call, so its pointers into `objects` do not outlast the vector.
  // Errors in the headers or a mismatch with the schema leave as std::runtime_error, and then no
  // files are returned.
  return BindingWriter(objects, headers).files();
}

}  // namespace vantora::generator
