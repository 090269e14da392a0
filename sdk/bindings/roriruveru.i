// The model SDK as measure scripts see it, in Ruby (module Roriruveru) and in
// Python (module roriruveru). SWIG reads only the declarations below, not the
// SDK's headers, so the wrappers hold what scripts use and nothing more; the
// C++ compiler checks them against the real headers.
//
// Handles are values here as in C++: an object, a model or a workspace is a
// small handle onto shared data, so copies returned to scripts are cheap and
// stay valid while the script holds them.

%module roriruveru

%{
#include "BindingSupport.hpp"

#include <roriruveru/workflow/measure/VTArgument.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <optional>
#include <string>
#include <vector>

#include "ScriptValues.hpp"
%}

%include <std_string.i>
%include <std_vector.i>
%include <exception.i>

%template(StringVector) std::vector<std::string>;

// An SDK failure reaches the script as its own exception, never as a crash.
%exception {
  try {
    $action
  } catch (const std::exception& e) {
    SWIG_exception(SWIG_RuntimeError, e.what());
  }
}

// Objects are only made through the constructors given below.
%nodefaultctor;

// An empty optional is nil / None; a list of handles is a native list.
%define VANTORA_OPTIONAL_VALUE(T, FROM)
%typemap(out, fragment=#FROM) std::optional<T> {
  const std::optional<T>& value = $1;
  $result = value ? FROM(*value) : vantora_none();
}
%typemap(out, fragment=#FROM) const std::optional<T>& {
  $result = *$1 ? FROM(**$1) : vantora_none();
}
%enddef

VANTORA_OPTIONAL_VALUE(double, SWIG_From_double)
VANTORA_OPTIONAL_VALUE(int, SWIG_From_int)
VANTORA_OPTIONAL_VALUE(bool, SWIG_From_bool)
VANTORA_OPTIONAL_VALUE(std::string, SWIG_From_std_string)

%define VANTORA_HANDLE_RETURNS(T)
%typemap(out) std::optional<T> {
  const std::optional<T>& value = $1;
  $result = value ? SWIG_NewPointerObj(new T(*value), $descriptor(T*), SWIG_POINTER_OWN) : vantora_none();
}
%typemap(out) std::vector<T>, std::vector<T, std::allocator<T> > {
  const std::vector<T>& items = $1;
  $result = vantora_new_list(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    vantora_list_set($result, i, SWIG_NewPointerObj(new T(items[i]), $descriptor(T*), SWIG_POINTER_OWN));
  }
}
%enddef

namespace vantora {
class IddObjectType;
class IdfObject;
class WorkspaceObject;
class Workspace;
namespace model {
class ModelObject;
class Model;
}
}

// Handles without a default constructor are returned through SWIG's value wrapper.
%feature("valuewrapper") vantora::IdfObject;
%feature("valuewrapper") vantora::WorkspaceObject;
%feature("valuewrapper") vantora::model::ModelObject;
%feature("valuewrapper") vantora::measure::VTArgument;

VANTORA_HANDLE_RETURNS(vantora::IdfObject)
VANTORA_HANDLE_RETURNS(vantora::WorkspaceObject)
VANTORA_HANDLE_RETURNS(vantora::Workspace)
VANTORA_HANDLE_RETURNS(vantora::model::ModelObject)
VANTORA_HANDLE_RETURNS(vantora::model::Model)

// What each typed class adds to the generic API: `X.new(model)` / `X(model)`
// where a model alone makes one, `object.to_X` (nil / None for another type),
// and `model.getXs` / `model.getXByName(name)`.
%define VANTORA_TYPED_CLASS(X, PLURAL)
namespace vantora { namespace model { class X; } }
VANTORA_HANDLE_RETURNS(vantora::model::X)
%extend vantora::model::X {
  X(const vantora::model::Model& model) { return vantora::bindings::construct<vantora::model::X>(model); }
}
%extend vantora::model::ModelObject {
  std::optional<vantora::model::X> to_ ## X() const { return $self->optionalCast<vantora::model::X>(); }
}
%extend vantora::model::Model {
  std::vector<vantora::model::X> get ## PLURAL() const { return $self->getConcreteModelObjects<vantora::model::X>(); }
  std::optional<vantora::model::X> get ## X ## ByName(const std::string& name) const {
    return $self->getModelObjectByName<vantora::model::X>(name);
  }
}
%enddef

// `X.new(definition)` / `X(definition)` for a load and its definition.
%define VANTORA_INSTANCE_OF_DEFINITION(X, DEFINITION)
%extend vantora::model::X {
  X(const vantora::model::DEFINITION& definition) {
    return vantora::bindings::constructFrom<vantora::model::X>(definition);
  }
}
%enddef

%include "roriruveru/bindings/TypedClassList.i"

// Members written by hand in C++ that measures use most.
%extend vantora::model::Space {
  std::optional<vantora::model::SpaceType> spaceType() const { return $self->spaceType(); }
}

namespace vantora {

// An object type, from its schema name ("VT:Lights:Definition") or its
// enumerator ("VT_Lights_Definition").
class IddObjectType
{
 public:
  std::string valueName() const;
  std::string valueDescription() const;
};

%extend IddObjectType {
  IddObjectType(const std::string& typeName) { return new vantora::IddObjectType(vantora::bindings::objectType(typeName)); }
  std::string __str__() const { return $self->valueDescription(); }
}

class IdfObject
{
 public:
  std::optional<std::string> name(bool returnDefault = false) const;
  std::string nameString(bool returnDefault = false) const;
  // The name given, which may differ from the one asked for when that is taken.
  std::optional<std::string> setName(const std::string& newName);
  IddObjectType iddObjectType() const;
  unsigned numFields() const;

  // The generic field API, by field index.
  std::optional<std::string> getString(unsigned index, bool returnDefault = false) const;
  std::optional<double> getDouble(unsigned index, bool returnDefault = false) const;
  std::optional<int> getInt(unsigned index, bool returnDefault = false) const;
  bool isEmpty(unsigned index) const;
  bool setString(unsigned index, const std::string& value);
  bool setDouble(unsigned index, double value);
  bool setInt(unsigned index, int value);
  bool resetField(unsigned index);
};

%extend IdfObject {
  std::string handle() const { return vantora::toString($self->handle()); }
  std::string __str__() const {
    return $self->iddObjectType().valueDescription() + " '" + $self->nameString() + "'";
  }
  bool __eq__(const vantora::IdfObject& other) const { return *$self == other; }
  // A free object of the EnergyPlus dictionary, from input file text; nil /
  // None when the text holds no object or several.
  static std::optional<vantora::IdfObject> load(const std::string& text) {
    try {
      const auto objects = vantora::bindings::objectsFromText(text, vantora::IddFileType::EnergyPlus);
      if (objects.size() == 1) {
        return objects.front();
      }
    } catch (const vantora::Exception&) {
    }
    return std::nullopt;
  }
}

class WorkspaceObject : public IdfObject
{
 public:
  bool initialized() const;
  std::vector<vantora::WorkspaceObject> sources() const;
  // Removes the object and whatever goes with it; answers every removed object.
  std::vector<vantora::IdfObject> remove();
};

class Workspace
{
 public:
  std::vector<vantora::WorkspaceObject> objects(bool sorted = false) const;
  std::size_t numObjects() const;
  std::vector<vantora::WorkspaceObject> getObjectsByType(IddObjectType type) const;
  std::vector<vantora::WorkspaceObject> getObjectsByName(const std::string& name, bool exactMatch = true) const;
  std::optional<vantora::WorkspaceObject> addObject(const IdfObject& idfObject);
};

%extend Workspace {
  // An empty EnergyPlus workspace.
  Workspace() { return new vantora::Workspace(vantora::StrictnessLevel::Draft, vantora::IddFileType::EnergyPlus); }
  // An EnergyPlus input file; nil / None when it cannot be read.
  static std::optional<vantora::Workspace> load(const std::string& path) { return vantora::bindings::loadWorkspace(path); }
  bool save(const std::string& path) const { return vantora::bindings::saveWorkspace(*$self, path); }
  std::vector<vantora::WorkspaceObject> getObjectsByType(const std::string& typeName) const {
    return $self->getObjectsByType(vantora::bindings::objectType(typeName));
  }
  std::optional<vantora::WorkspaceObject> getObjectByTypeAndName(const std::string& typeName,
                                                                 const std::string& name) const {
    return $self->getObjectByTypeAndName(vantora::bindings::objectType(typeName), name);
  }
  // Adds the one object that input file text holds, e.g.
  // "Output:Variable,*,Zone Mean Air Temperature,Hourly;".
  vantora::WorkspaceObject addObjectFromText(const std::string& text) {
    return vantora::bindings::addObjectFromText(*$self, text);
  }
}

namespace model {

class ModelObject : public WorkspaceObject
{
 public:
  Model model() const;
  // A copy in the object's own model, or in another model with the resources it uses.
  ModelObject clone() const;
  ModelObject clone(const Model& model) const;
};

class Model : public Workspace
{
 public:
  Model();
  std::vector<vantora::model::ModelObject> modelObjects() const;
};

%extend Model {
  // A model file of any version this SDK reads; nil / None when it cannot be loaded.
  static std::optional<vantora::model::Model> load(const std::string& path) { return vantora::bindings::loadModel(path); }
  std::vector<vantora::model::ModelObject> getModelObjectsByType(const std::string& typeName) const {
    std::vector<vantora::model::ModelObject> result;
    for (const auto& object : $self->getObjectsByType(vantora::bindings::objectType(typeName))) {
      result.push_back(object.cast<vantora::model::ModelObject>());
    }
    return result;
  }
  // The first object of any type with that name (ignoring case).
  std::optional<vantora::model::ModelObject> getModelObjectByName(const std::string& name) const {
    return $self->getModelObjectByName<vantora::model::ModelObject>(name);
  }
  std::optional<vantora::model::ModelObject> getModelObject(const std::string& handle) const {
    return $self->getModelObject<vantora::model::ModelObject>(vantora::toUUID(handle));
  }
}

}  // namespace model

}  // namespace vantora


%include "roriruveru/bindings/TypedClasses.i"

// Measure arguments.
namespace vantora {
namespace measure {

class VTArgument
{
 public:
  static VTArgument makeBoolArgument(const std::string& name, bool required = true, bool modelDependent = false);
  static VTArgument makeDoubleArgument(const std::string& name, bool required = true, bool modelDependent = false);
  static VTArgument makeIntegerArgument(const std::string& name, bool required = true, bool modelDependent = false);
  static VTArgument makeStringArgument(const std::string& name, bool required = true, bool modelDependent = false);
  static VTArgument makeChoiceArgument(const std::string& name, const std::vector<std::string>& choices,
                                       const std::vector<std::string>& displayNames, bool required = true,
                                       bool modelDependent = false);
  static VTArgument makeChoiceArgument(const std::string& name, const std::vector<std::string>& choices,
                                       bool required = true, bool modelDependent = false);
  static VTArgument makePathArgument(const std::string& name, bool isRead, const std::string& extension,
                                     bool required = true, bool modelDependent = false);
  static VTArgument makeSeparatorArgument(const std::string& name, bool modelDependent = false);

  std::string name() const;
  std::string displayName() const;
  std::optional<std::string> description() const;
  std::optional<std::string> units() const;
  bool required() const;
  bool modelDependent() const;
  std::vector<std::string> choiceValues() const;
  std::vector<std::string> choiceValueDisplayNames() const;

  void setDisplayName(const std::string& displayName);
  void setDescription(const std::string& description);
  void setUnits(const std::string& units);

  bool hasValue() const;
  bool hasDefaultValue() const;
  bool valueAsBool() const;
  double valueAsDouble() const;
  int valueAsInteger() const;
  std::string valueAsString() const;
  bool defaultValueAsBool() const;
  double defaultValueAsDouble() const;
  int defaultValueAsInteger() const;
  std::string defaultValueAsString() const;

  // False, keeping the old value, for a value the argument's type refuses.
  bool setValue(bool value);
  bool setValue(double value);
  bool setValue(int value);
  bool setValue(const std::string& value);
  void clearValue();
  bool setDefaultValue(bool value);
  bool setDefaultValue(double value);
  bool setDefaultValue(int value);
  bool setDefaultValue(const std::string& value);
};

%extend VTArgument {
  // "Boolean", "Double", "Quantity", "Integer", "String", "Choice", "Path" or "Separator".
  std::string typeName() const { return $self->type().valueName(); }
  std::string __str__() const { return $self->name(); }
}

}  // namespace measure
}  // namespace vantora

// The measure base classes, the argument containers and the runner are plain
// script classes: a script subclass overrides them without C++ directors.
#if defined(SWIGPYTHON)
%pythoncode "measure_prelude.py"
#endif
#if defined(SWIGRUBY)
// roriruveru_measure.rb lies beside the extension, so it is on the load path
// whenever the extension was found there.
%init %{
  rb_require("roriruveru_measure");
%}
#endif
