// The model SDK as measure scripts see it, in Ruby (module Roriruveru) and in
// Python (module roriruveru). The model classes are bound from their own
// headers (the generated CoreClasses.i and the typed modules name them), so a
// function added to a model class reaches scripts without being declared
// again; roriruveru_unbound.i lists what cannot, with the reason. What is
// declared here by hand is the object store's generic classes, the values
// scripts pass (points, times, dates) and the conversions between the
// languages' values and the SDK's.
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
#include <roriruveru/core/data/Calendar.hpp>
#include <roriruveru/core/data/DefaultScheduleRole.hpp>
#include <roriruveru/core/data/FuelType.hpp>
#include <roriruveru/core/time/Date.hpp>
#include <roriruveru/core/time/Time.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/simulation/EMSActuatorNames.hpp>

#include <roriruveru/energyplus/ForwardTranslator.hpp>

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

// Every call on an object whose model is gone raises the error that its
// model() gives; the typed modules import this with the rest. (to_X, a module
// function there, checks its argument itself.)
%typemap(check) SWIGTYPE *self {
  if (const char* gone = vantora::bindings::goneModelError($1, "$symname")) {
    SWIG_Error(SWIG_RuntimeError, gone);
    SWIG_fail;
  }
}

// Objects are only made through the constructors the headers and the
// extensions below give.
%nodefaultctor;

// Python destroys an object through SWIG's table of types, which the modules
// share and which SWIG empties once nothing holds it. Only the objects that
// the first module loaded makes hold it: an object another module made that
// lives until the interpreter ends (in a cycle, say) would find no destructor,
// leak, and say so on standard output. Each module holds the table for good.
#if defined(SWIGPYTHON)
%define VANTORA_KEEP_TYPE_TABLE
%init %{
  {
    // A new reference, never given back; the names are SWIG's own.
    PyObject* runtime = PyImport_AddModule("swig_runtime_data" SWIG_RUNTIME_VERSION);
    if (!runtime || !PyObject_GetAttrString(runtime, "type_pointer_capsule" SWIG_TYPE_TABLE_NAME)) {
      PyErr_Clear();
    }
  }
%}
%enddef
#else
%define VANTORA_KEEP_TYPE_TABLE
%enddef
#endif
VANTORA_KEEP_TYPE_TABLE

// Objects compare with ==, which the generic classes give (IdfObject).
%ignore operator==;

// A value a script compares: == compares what it stands for (C++'s ==), and
// values that are equal hash alike, so that they serve as keys (Python's
// dictionaries; Ruby's Hash, uniq and set differences through eql? and hash,
// which roriruveru_measure.rb gives).
#if defined(SWIGRUBY)
%rename("hash") __hash__;
#endif
%define VANTORA_COMPARED_BY_VALUE(T, HASH)
%extend T {
  bool __eq__(const T& other) const { return *$self == other; }
  long __hash__() const { return static_cast<long>(HASH); }
}
%enddef

%include "roriruveru_conversions.i"
%include "roriruveru_unbound.i"

// The SDK's enumerations are texts: their description ("January",
// "Monday") comes back; a description, a name or a number goes in. (A value
// wrapper must be asked for before the class is first named.)
VANTORA_ENUM_VALUE(vantora::MonthOfYear)
VANTORA_ENUM_VALUE(vantora::DayOfWeek)
VANTORA_ENUM_VALUE(vantora::NthDayOfWeekInMonth)
VANTORA_ENUM_VALUE(vantora::FuelType)
VANTORA_ENUM_VALUE(vantora::DefaultScheduleRole)

namespace vantora {
class IddObjectType;
class IdfObject;
class WorkspaceObject;
class Workspace;
class Time;
class Date;
class UUID;
using Handle = UUID;
class MonthOfYear;
class DayOfWeek;
class NthDayOfWeekInMonth;
class FuelType;
class DefaultScheduleRole;
}

// Handles without a default constructor are returned through SWIG's value wrapper.
%feature("valuewrapper") vantora::IdfObject;
%feature("valuewrapper") vantora::WorkspaceObject;
%feature("valuewrapper") vantora::measure::VTArgument;

namespace vantora { namespace bindings { class Point3d; class Vector3d; } }
namespace vantora { namespace model { class EMSActuatorNames; } }

VANTORA_HANDLE_RETURNS(vantora::bindings::Point3d)
VANTORA_HANDLE_RETURNS(vantora::bindings::Vector3d)
VANTORA_HANDLE_RETURNS(vantora::model::EMSActuatorNames)
VANTORA_HANDLE_RETURNS(vantora::IdfObject)
VANTORA_HANDLE_RETURNS(vantora::WorkspaceObject)
VANTORA_HANDLE_RETURNS(vantora::Workspace)
VANTORA_HANDLE_RETURNS(vantora::IddObjectType)
VANTORA_HANDLE_RETURNS(vantora::Time)
VANTORA_HANDLE_RETURNS(vantora::Date)
VANTORA_LIST_ARGUMENT(vantora::Time)

// `X.new(model)` / `X(model)` for a type whose constructors all take more
// than the model: a RuntimeError that says so, rather than the language's
// own complaint.
%define VANTORA_NOT_MADE_FROM_A_MODEL(X)
%extend vantora::model::X {
  X(const vantora::model::Model& model) { return vantora::bindings::notMadeFromAModel<vantora::model::X>(model); }
}
%enddef

// `object.to_X` for an abstract class: nil / None for an object that is none.
%define VANTORA_ABSTRACT_CLASS(X)
%extend vantora::model::ModelObject {
  std::optional<vantora::model::X> to_ ## X() const { return $self->optionalCast<vantora::model::X>(); }
}
%enddef

// What each typed class adds to the generic API: `object.to_X`, and
// `model.getXs` / `model.getXByName(name)`.
%define VANTORA_UNLISTED_TYPED_CLASS(X, PLURAL)
VANTORA_ABSTRACT_CLASS(X)
%extend vantora::model::Model {
  std::optional<vantora::model::X> get ## X ## ByName(const std::string& name) const {
    return $self->getModelObjectByName<vantora::model::X>(name);
  }
}
%enddef

%define VANTORA_TYPED_CLASS(X, PLURAL)
VANTORA_UNLISTED_TYPED_CLASS(X, PLURAL)
%extend vantora::model::Model {
  std::vector<vantora::model::X> get ## PLURAL() const { return $self->getConcreteModelObjects<vantora::model::X>(); }
}
%enddef

// `model.getX` for the one object of a type the model holds at most one of
// (added when missing), `model.getOptionalX` without adding it.
%define VANTORA_UNIQUE_CLASS(X)
%extend vantora::model::Model {
  vantora::model::X get ## X() const { return $self->getUniqueModelObject<vantora::model::X>(); }
  std::optional<vantora::model::X> getOptional ## X() const {
    return $self->getOptionalUniqueModelObject<vantora::model::X>();
  }
}
%enddef

// Every model class, with the conversions of its handles.
%include "roriruveru/bindings/ModelClasses.i"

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
VANTORA_COMPARED_BY_VALUE(IddObjectType, $self->value())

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

// The same object is the same shared data, whichever handle onto it.
VANTORA_COMPARED_BY_VALUE(IdfObject, std::hash<const void*>()($self->getImpl().get()))
%extend IdfObject {
  // The null handle once the object is removed or its model is gone.
  std::string handle() const { return vantora::toString($self->handle()); }
  // "VT:Space 'Space 1'", and that it belongs to no model once its model is gone.
  std::string __str__() const { return vantora::bindings::objectText(*$self); }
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

VANTORA_COMPARED_BY_VALUE(Workspace, std::hash<const void*>()($self->getImpl().get()))
%extend Workspace {
  // An empty EnergyPlus workspace.
  Workspace() { return new vantora::Workspace(vantora::StrictnessLevel::Draft, vantora::IddFileType::EnergyPlus); }
  // An EnergyPlus input file; nil / None when it cannot be read.
  static std::optional<vantora::Workspace> load(const std::string& path) { return vantora::bindings::loadWorkspace(path); }
  bool save(const std::string& path) const { return vantora::bindings::saveWorkspace(*$self, path); }
  // Whether load gave it and nothing in it changed since.
  bool unchangedSinceLoad() const { return vantora::bindings::unchangedSinceLoad(*$self); }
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


// A time of day or span: Time(days, hours, minutes, seconds); Time(1, 0, 0, 0) is 24:00.
class Time
{
 public:
  Time(int days, int hours, int minutes, int seconds);
  double totalDays() const;
  int days() const;
  int hours() const;
  int minutes() const;
  int seconds() const;
  // "hh:mm", with ":ss" when the seconds are not zero.
  std::string toString() const;
};

VANTORA_COMPARED_BY_VALUE(Time, $self->totalSeconds())
%extend Time {
  long long totalSeconds() const { return $self->totalSeconds(); }
  std::string __str__() const { return $self->toString(); }
}

// A day of the calendar: Date(month, day, year), the month its number (1 for
// January) or its name; a day that does not exist raises an error.
class Date
{
 public:
  Date(MonthOfYear monthOfYear, unsigned dayOfMonth, int year);
  int year() const;
  MonthOfYear monthOfYear() const;
  unsigned dayOfMonth() const;
  DayOfWeek dayOfWeek() const;
  // 1 for 1 January.
  unsigned dayOfYear() const;
};

VANTORA_COMPARED_BY_VALUE(Date, $self->year() * 1000 + static_cast<int>($self->dayOfYear()))
%extend Date {
  // "2024-03-31".
  std::string __str__() const { return vantora::bindings::dateText(*$self); }
}

}  // namespace vantora

// The extensible groups of objects (a utility bill's periods, the site's
// climate zones) are bound with the model classes.
%ignore vantora::IdfExtensibleGroup::optionalCast;
%include <roriruveru/model/idf/IdfExtensibleGroup.hpp>
%include <roriruveru/model/simulation/EMSActuatorNames.hpp>
VANTORA_COMPARED_BY_VALUE(vantora::model::EMSActuatorNames,
                          std::hash<std::string>()($self->componentTypeName() + '\n' + $self->controlTypeName()))

namespace vantora {
namespace bindings {

class Point3d
{
 public:
  Point3d(double x, double y, double z);
  double x() const;
  double y() const;
  double z() const;
};

class Vector3d
{
 public:
  Vector3d(double x, double y, double z);
  double x() const;
  double y() const;
  double z() const;
  double length() const;
};

}  // namespace bindings
}  // namespace vantora

#if defined(SWIGRUBY)
%rename("to_s") vantora::bindings::Point3d::__str__;
#endif
%extend vantora::bindings::Point3d {
  vantora::bindings::Vector3d operator-(const vantora::bindings::Point3d& other) const {
    return vantora::bindings::Vector3d($self->x() - other.x(), $self->y() - other.y(), $self->z() - other.z());
  }
  vantora::bindings::Point3d operator+(const vantora::bindings::Vector3d& offset) const {
    return vantora::bindings::Point3d($self->x() + offset.x(), $self->y() + offset.y(), $self->z() + offset.z());
  }
  std::string __str__() const {
    return "[" + std::to_string($self->x()) + ", " + std::to_string($self->y()) + ", " + std::to_string($self->z()) + "]";
  }
}


// Replaced below by an extension of the same name and meaning (one wrapper,
// so that the extension's three arguments are no overload of it).
%feature("compactdefaultargs") vantora::model::Surface::setWindowToWallRatio;
%ignore vantora::model::Surface::setWindowToWallRatio(double, double, bool, std::string*);
// The field indices the schedule classes keep for their own code: scripts
// read a field by its accessor.
%ignore vantora::model::ScheduleBase::scheduleTypeLimitsIndex;
%ignore vantora::model::ScheduleRule::rulesetIndex;
%ignore vantora::model::ScheduleRule::ruleOrderIndex;
%ignore vantora::model::ScheduleRule::dayScheduleIndex;
%ignore vantora::model::ScheduleRule::applySundayIndex;
%ignore vantora::model::ScheduleRule::startMonthIndex;
%ignore vantora::model::ScheduleRuleset::defaultDayIndex;
%ignore vantora::model::ScheduleRuleset::summerDesignDayIndex;
%ignore vantora::model::ScheduleRuleset::winterDesignDayIndex;
%ignore vantora::model::ScheduleRuleset::holidayIndex;
// Where a construction set keeps a surface's default (see roriruveru_unbound.i).
%ignore vantora::model::DefaultConstructionSet::Slot;
%ignore vantora::model::DefaultConstructionSet::Slot::from;
// A lookup table's point holds its values as a list.
%naturalvar vantora::model::TableMultiVariableLookupPoint::x;
// A surface's vertices are Point3d (see the conversions); the hash of a model is C++'s.
%ignore vantora::model::PlanarSurface::Vertex;
namespace std {
template <typename T> struct hash;
}
%ignore std::hash;

// The model classes of the core module, from their headers, which spell
// their common lines with these macros.
%import <roriruveru/model/core/ModelObjectClass.hpp>
%include "roriruveru/bindings/CoreClasses.i"

// What the bindings add to the model classes for scripts.
namespace vantora {
namespace model {

%extend Loop {
  // The components of one type ("VT:Coil:Heating:Water") in flow order.
  std::vector<vantora::model::ModelObject> supplyComponents(const std::string& typeName) const {
    return $self->supplyComponents(vantora::bindings::objectType(typeName));
  }
  std::vector<vantora::model::ModelObject> demandComponents(const std::string& typeName) const {
    return $self->demandComponents(vantora::bindings::objectType(typeName));
  }
  std::vector<vantora::model::ModelObject> components(const std::string& typeName) const {
    return $self->components(vantora::bindings::objectType(typeName));
  }
  // Walks to every node on the loop, supply side first.
  std::vector<vantora::model::Node> nodes() const {
    std::vector<vantora::model::Node> result;
    for (const auto& object : $self->components()) {
      if (auto node = object.optionalCast<vantora::model::Node>()) {
        result.push_back(*node);
      }
    }
    return result;
  }
}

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

// A refusal raises an error that says why, with the surface unchanged; the
// windows made come back (the SDK's function hands the reason back through a
// pointer, see the %ignore above the model classes).
%extend Surface {
  std::vector<vantora::model::SubSurface> setWindowToWallRatio(double ratio, double sillHeight, bool keepDoors) {
    std::string reason;
    if (auto windows = $self->setWindowToWallRatio(ratio, sillHeight, keepDoors, &reason)) {
      return *windows;
    }
    throw vantora::Exception(reason);
  }
}

}  // namespace model
}  // namespace vantora

// Whole systems in one call, each answering the loop it made.
%include <roriruveru/model/hvac/HVACTemplates.hpp>

// The engine input a model makes, for a measure to check what it built.
namespace vantora {
namespace energyplus {

class ForwardTranslator
{
 public:
  ForwardTranslator();
  // Never raises: what it could not write is in warnings and errors.
  vantora::Workspace translateModel(const vantora::model::Model& model);
};

%extend ForwardTranslator {
  std::vector<std::string> warnings() const { return vantora::bindings::messageTexts($self->warnings()); }
  std::vector<std::string> errors() const { return vantora::bindings::messageTexts($self->errors()); }
}

}  // namespace energyplus
}  // namespace vantora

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
