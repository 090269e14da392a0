// The script bindings' files, generated from a small schema and model headers
// written for the test: which module reads which header, in which order, and
// the list of the classes' public functions.

#include <roriruveru/idd/generator/BindingGenerator.hpp>
#include <roriruveru/model/idd/IddParser.hpp>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

using namespace vantora;

namespace {

// A load (a core group) and a pump (bound in a typed module), and a type
// without a class of its own.
const char* schema = R"(
\group Loads

VT:Lamp,
       \id 2000
       \cpp-class Lamp
  A1,   \field Handle
       \type handle
  A2;   \field Name
       \type alpha

\group HVAC

VT:Pump,
       \id 2001
       \cpp-class Pump
  A1,   \field Handle
       \type handle
  A2;   \field Name
       \type alpha

VT:Node,
       \id 2002
       \unique-object
  A1;   \field Handle
       \type handle
)";

// The headers, in the SDK's style: the class lines, hand-written functions
// and a macro that declares a pair of them.
std::map<std::string, std::string> headers() {
  // Keys are paths below roriruveru/model/, the form that the generated %include lines repeat.
  // Several entries plant something the generator has to leave out: the commented
  // VANTORA_MODEL_CONCRETE_CLASS(Space, ...) names a type the schema lacks and would be refused if
  // it were read as a class, Registry sits in a detail namespace, and Scene is no model class.
  return {
    {"core/ModelObjectClass.hpp", R"(#define VANTORA_MODEL_CONCRETE_CLASS(Class, Base, TypeEnumerator) \
 public:                                                            \
  static IddObjectType iddObjectType();
#define VANTORA_MODEL_ABSTRACT_CLASS(Class, Base, ClassEnumerator) private:
#define VANTORA_GENERATED_ACCESSORS(Class) VANTORA_GENERATED_ACCESSORS_##Class
// VANTORA_MODEL_CONCRETE_CLASS(Space, ParentObject, VT_Space) in an example.
)"},
    {"core/ModelObject.hpp", R"(namespace vantora::model {
class ModelObject : public WorkspaceObject
{
 public:
  Model model() const;
  template <typename T>
  std::optional<T> target(unsigned index) const {
    return std::nullopt;
  }
};
}
)"},
    {"core/Part.hpp", R"(#define VANTORA_PART(getter, Name) \
  ModelObject getter() const;       \
  bool set##Name(const ModelObject& part);
)"},
    {"hvac/Component.hpp", R"(namespace vantora::model {
namespace detail {
  class Registry : public ModelObject {
   public:
    void hidden();
  };
}
class Component : public ModelObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(Component, ModelObject, Component)

 public:
  // Its loop, if any.
  std::optional<Loop> loop() const;
  static Component create(IddObjectType type, const Model& model);
  bool operator<(const Component& other) const;
  friend bool operator==(const Component&, const Component&);

 protected:
  Component(IddObjectType type, const Model& model);
  void internal();
};
}
)"},
    {"hvac/Pump.hpp", R"(namespace vantora::model {
class Pump : public Component
{
  VANTORA_MODEL_CONCRETE_CLASS(Pump, Component, VT_Pump)
  VANTORA_GENERATED_ACCESSORS(Pump)

 public:
  explicit Pump(const Model& model);
  ~Pump() = default;
  std::vector<Node> nodes(const std::string& kind = "all", unsigned limit = {}) const;
  VANTORA_PART(motor, Motor)
  struct Curve
  {
    double at(double flow) const;
  };
  void deleted() = delete;

 private:
  void hidden();
};
class Node : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(Node, ModelObject, VT_Node)

 public:
  explicit Node(const Model& model);
  int rank() const { return 1; }
};
}
)"},
    {"loads/Lamp.hpp", R"(namespace vantora::model {
class Lamp : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(Lamp, ModelObject, VT_Lamp)
  VANTORA_GENERATED_ACCESSORS(Lamp)

 public:
  explicit Lamp(const Model& model);
  double watts(double hours, bool dimmed = false) const;
};
}
)"},
    {"translators/Scene.hpp", "namespace vantora::model {\nclass Scene\n{\n public:\n  void draw();\n};\n}\n"},
  };
}

std::map<std::string, std::string> files(const std::string& text, const std::map<std::string, std::string>& sources) {
  std::map<std::string, std::string> result;
  for (const auto& file : generator::bindingFiles(detail::parseIddText(text, "test.idd"), sources)) {
    // Keyed by path, so that a test can ask for one file with at(), which throws and so fails the
    // test when the generator wrote no such file. An exception from the parser or the generator
    // passes through to the caller, which the refusal test relies on.
    result[file.relativePath] = file.content;
  }
  return result;
}

// Joins the typed modules' files in module order, each module's declarations before its own file,
// so that a check on the joined text does not depend on which module a header landed in.
std::string allTypedModules(const std::map<std::string, std::string>& generated) {
  std::string text;
  for (int module = 1; module <= generator::typedBindingModuleCount; ++module) {
    text += generated.at("roriruveru/bindings/TypedModuleDeclarations" + std::to_string(module) + ".i");
    text += generated.at("roriruveru/bindings/TypedModule" + std::to_string(module) + ".i");
  }
  return text;
}

// Gives the first place where the part occurs. When it is missing, the failure is recorded here
// and npos comes back; as the largest size_t it could still satisfy EXPECT_LT as the right-hand
// side, so the check inside is what makes a missing second part fail.
std::size_t at(const std::string& text, const std::string& part) {
  const auto position = text.find(part);
  EXPECT_NE(position, std::string::npos) << part << " in\n" << text;
  return position;
}

// The core module reads the bases and the core groups' headers, bases first;
// the other headers go to the typed modules; each header comes after the
// generated accessors and the macros it expands.
TEST(BindingGenerator, modulesReadTheModelHeadersBasesFirst) {
  const auto generated = files(schema, headers());
  const std::string core = generated.at("roriruveru/bindings/CoreClasses.i");
  // Component derives from ModelObject, and SWIG has to have read a base before the derived class
  // for the wrapper to inherit from it.
  EXPECT_LT(at(core, "%include <roriruveru/model/core/ModelObject.hpp>"),
            at(core, "%include <roriruveru/model/hvac/Component.hpp>"));
  // %import lets SWIG read the macros without wrapping anything. Component.hpp uses
  // VANTORA_MODEL_ABSTRACT_CLASS, which would stay unexpanded if its definition came later.
  EXPECT_LT(at(core, "%import <roriruveru/model/core/ModelObjectClass.hpp>"),
            at(core, "%include <roriruveru/model/hvac/Component.hpp>"));
  // VANTORA_GENERATED_ACCESSORS(Lamp) pastes into VANTORA_GENERATED_ACCESSORS_Lamp, a name that
  // Lamp.hpp does not define itself.
  EXPECT_LT(at(core, "%import <roriruveru/model/generated/LampAccessors.hpp>"),
            at(core, "%include <roriruveru/model/loads/Lamp.hpp>"));
  at(core, "VANTORA_TYPED_CLASS(Lamp, Lamps)\n");
  at(core, "VANTORA_ABSTRACT_CLASS(Component)\n");
  at(core, "#include <roriruveru/bindings/ModelClassHeaders.hpp>\n");
  // The folder does not decide: Component.hpp lies in hvac/ as well, yet the core module reads it
  // because it is a base.
  EXPECT_EQ(core.find("%include <roriruveru/model/hvac/Pump.hpp>"), std::string::npos);
  // The wrappers see every model class; there is none in the scene's header.
  const std::string included = generated.at("roriruveru/bindings/ModelClassHeaders.hpp");
  at(included, "#include <roriruveru/model/hvac/Pump.hpp>\n");
  at(included, "#include <roriruveru/model/loads/Lamp.hpp>\n");
  EXPECT_EQ(included.find("Scene"), std::string::npos);

  const std::string typed = allTypedModules(generated);
  // Pump.hpp declares motor() and setMotor() through VANTORA_PART, so Part.hpp has to be read
  // first or SWIG would miss the pair.
  EXPECT_LT(at(typed, "%import <roriruveru/model/core/Part.hpp>"),
            at(typed, "%include <roriruveru/model/hvac/Pump.hpp>"));
  EXPECT_LT(at(typed, "%import <roriruveru/model/generated/PumpAccessors.hpp>"),
            at(typed, "%include <roriruveru/model/hvac/Pump.hpp>"));
  at(typed, "VANTORA_TYPED_MODULE_CLASS(Pump, Pumps)\n");
  // A type held once per model, without generated accessors.
  at(typed, "VANTORA_TYPED_MODULE_CLASS(Node, Nodes)\nVANTORA_UNIQUE_MODULE_CLASS(Node)\n");
  // Node's class has no VANTORA_GENERATED_ACCESSORS line and its schema entry no \cpp-class, so
  // nothing may import accessors for it.
  EXPECT_EQ(typed.find("NodeAccessors"), std::string::npos);
  // The opening parenthesis limits the search to macro calls such as
  // VANTORA_TYPED_MODULE_CLASS(Lamp, Lamps).
  EXPECT_EQ(typed.find("(Lamp"), std::string::npos) << "the core module binds loads";

  const std::string classes = generated.at("roriruveru/bindings/ModelClasses.i");
  // Abstract and concrete classes from both kinds of module are named in this one file.
  for (const char* name : {"Component", "Lamp", "ModelObject", "Node", "Pump"}) {
    at(classes, "class " + std::string(name) + ";\n");
    EXPECT_LT(at(classes, "VANTORA_HANDLE_RETURNS(vantora::model::" + std::string(name) + ")\n"),
              at(classes, "class " + std::string(name) + ";\n"))
      << "a value wrapper is asked for before the class is named";
  }
  at(classes, "VANTORA_ABSTRACT_CLASS_ARGUMENT(Component)\n");
  EXPECT_EQ(classes.find("ABSTRACT_CLASS_ARGUMENT(Pump)"), std::string::npos);
  EXPECT_EQ(classes.find("Registry"), std::string::npos) << "detail namespaces stay out";
}

// Every public function a class declares itself, macros expanded; no
// constructors, destructors, operators, friends, nested classes' functions,
// deleted or non-public ones.
TEST(BindingGenerator, listsThePublicFunctionsOfEachClass) {
  // One line per function, with tabs between class, name, parameter types and kind. Classes come
  // in alphabetical order, functions in the order of their declaration. Parameter names and
  // default values go: nodes(const std::string& kind = "all", unsigned limit = {}) becomes (const
  // std::string&, unsigned).
  const std::string list = files(schema, headers()).at("roriruveru/bindings/ModelClassFunctions.txt");
  // The whole text is compared, so an extra line fails as well as a missing one.
  // VANTORA_PART(motor, Motor) yields two lines, while the iddObjectType() that the concrete class
  // macro declares is not listed.
  EXPECT_EQ(list,
            "Component\tloop\t()\tmember\n"
            "Component\tcreate\t(IddObjectType, const Model&)\tstatic\n"
            "Lamp\twatts\t(double, bool)\tmember\n"
            "ModelObject\tmodel\t()\tmember\n"
            "ModelObject\ttarget\t(unsigned)\ttemplate\n"
            "Node\trank\t()\tmember\n"
            "Pump\tnodes\t(const std::string&, unsigned)\tmember\n"
            "Pump\tmotor\t()\tmember\n"
            "Pump\tsetMotor\t(const ModelObject&)\tmember\n");
}

TEST(BindingGenerator, refusesAClassOfATypeTheSchemaLacks) {
  auto sources = headers();
  // The header is well formed and its base is known; VT_Fan alone has no counterpart in the
  // schema, so the exception can come from nothing else in it.
  sources["hvac/Fan.hpp"] = "namespace vantora::model {\nclass Fan : public Component\n{\n"
                            "  VANTORA_MODEL_CONCRETE_CLASS(Fan, Component, VT_Fan)\n};\n}\n";
  EXPECT_THROW(files(schema, sources), std::runtime_error);
}

// Headers split over the typed modules whole, each header once, no module empty.
TEST(BindingGenerator, typedModulesShareTheHeaders) {
  // The fans are appended after VT:Node without a \group line of their own, so they stay in the
  // HVAC group and go to the typed modules.
  std::string many = schema;
  auto sources = headers();
  for (int i = 0; i < 8; ++i) {
    const std::string name = "Fan" + std::to_string(i);
    many += "\nVT:" + name + ",\n       \\id " + std::to_string(2100 + i) + "\n       \\cpp-class " + name
            + "\n  A1;   \\field Handle\n       \\type handle\n";
    sources["hvac/" + name + ".hpp"] = "namespace vantora::model {\nclass " + name + " : public Component\n{\n"
                                       + "  VANTORA_MODEL_CONCRETE_CLASS(" + name + ", Component, VT_" + name
                                       + ")\n};\n}\n";
  }
  const auto generated = files(many, sources);
  std::map<std::string, int> modulesOf;
  for (int module = 1; module <= generator::typedBindingModuleCount; ++module) {
    const std::string declarations =
      generated.at("roriruveru/bindings/TypedModuleDeclarations" + std::to_string(module) + ".i");
    int count = 0;
    // Counts the %include lines, keyed by the whole line up to its end, over all modules together.
    // The %import lines are passed over, because a header of macros wraps nothing and several
    // modules can need it.
    for (auto it = declarations.find("%include "); it != std::string::npos;
         it = declarations.find("%include ", it + 1)) {
      ++modulesOf[declarations.substr(it, declarations.find('\n', it) - it)];
      ++count;
    }
    EXPECT_GE(count, 1) << "module " << module;
  }
  // Eight fan headers and Pump.hpp make nine. Pump.hpp holds both Pump and Node and still counts
  // once, since a header is not divided between modules.
  EXPECT_EQ(modulesOf.size(), 9u);
  for (const auto& [include, count] : modulesOf) {
    // A count of 2 would mean that a header's classes are wrapped twice, in two modules or in the
    // same one.
    EXPECT_EQ(count, 1) << include;
  }
}

}  // namespace
