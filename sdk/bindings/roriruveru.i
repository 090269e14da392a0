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

#include "LoopClassHeaders.hpp"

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
%feature("valuewrapper") T;
%typemap(out) T {
  $result = SWIG_NewPointerObj(new T(static_cast<const T&>($1)), $descriptor(T*), SWIG_POINTER_OWN);
}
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
// `X.iddObjectType`, and `model.getXs` / `model.getXByName(name)`.
%define VANTORA_UNLISTED_TYPED_CLASS(X, PLURAL)
namespace vantora { namespace model { class X; } }
VANTORA_HANDLE_RETURNS(vantora::model::X)
%extend vantora::model::X {
  X(const vantora::model::Model& model) { return vantora::bindings::construct<vantora::model::X>(model); }
  static vantora::IddObjectType iddObjectType() { return vantora::model::X::iddObjectType(); }
}
%extend vantora::model::ModelObject {
  std::optional<vantora::model::X> to_ ## X() const { return $self->optionalCast<vantora::model::X>(); }
}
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

// An argument of an abstract class (a schedule, an HVAC component) takes an
// object of any typed class that is one, whichever wrapper the script holds
// it in; anything else is a type error that names the class expected.
%define VANTORA_ABSTRACT_CLASS_ARGUMENT(T)
%typemap(in) const vantora::model::T& (std::optional<vantora::model::T> object),
             vantora::model::T& (std::optional<vantora::model::T> object) {
  {
    void* pointer = 0;
    const int found = SWIG_ConvertPtr($input, &pointer, $descriptor(vantora::model::ModelObject*), 0);
    const vantora::model::ModelObject* given =
      SWIG_IsOK(found) ? static_cast<const vantora::model::ModelObject*>(pointer) : nullptr;
    if (given) {
      object = given->optionalCast<vantora::model::T>();
    }
    if (!object) {
      char message[320];
      vantora::bindings::describeMismatch(message, sizeof message, #T, "$symname", $argnum, given);
      SWIG_exception_fail(SWIG_TypeError, message);
    }
  }
  $1 = &*object;
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER) const vantora::model::T&, vantora::model::T& {
  void* pointer = 0;
  $1 = SWIG_IsOK(SWIG_ConvertPtr($input, &pointer, $descriptor(vantora::model::ModelObject*), 0)) && pointer
       && static_cast<const vantora::model::ModelObject*>(pointer)->optionalCast<vantora::model::T>() ? 1 : 0;
}
%enddef

namespace vantora { namespace model {
class HVACComponent; class StraightComponent; class ZoneHVACComponent; class WaterToAirComponent;
class WaterToWaterComponent; class AirToAirComponent; class Splitter; class Mixer; class Loop;
class SetpointManager; class AvailabilityManager; class Schedule; class Curve; class ConstructionBase;
class Material; class FenestrationMaterial; class PlanarSurface;
} }

%define VANTORA_ABSTRACT_CLASS(X)
VANTORA_HANDLE_RETURNS(vantora::model::X)
VANTORA_ABSTRACT_CLASS_ARGUMENT(X)
%extend vantora::model::ModelObject {
  std::optional<vantora::model::X> to_ ## X() const { return $self->optionalCast<vantora::model::X>(); }
}
%enddef

VANTORA_ABSTRACT_CLASS(HVACComponent)
VANTORA_ABSTRACT_CLASS(StraightComponent)
VANTORA_ABSTRACT_CLASS(ZoneHVACComponent)
VANTORA_ABSTRACT_CLASS(WaterToAirComponent)
VANTORA_ABSTRACT_CLASS(WaterToWaterComponent)
VANTORA_ABSTRACT_CLASS(AirToAirComponent)
VANTORA_ABSTRACT_CLASS(Splitter)
VANTORA_ABSTRACT_CLASS(Mixer)
VANTORA_ABSTRACT_CLASS(Loop)
VANTORA_ABSTRACT_CLASS(SetpointManager)
VANTORA_ABSTRACT_CLASS(AvailabilityManager)
VANTORA_ABSTRACT_CLASS(Schedule)
VANTORA_ABSTRACT_CLASS(Curve)
VANTORA_ABSTRACT_CLASS(ConstructionBase)
VANTORA_ABSTRACT_CLASS(Material)
VANTORA_ABSTRACT_CLASS(FenestrationMaterial)
VANTORA_ABSTRACT_CLASS(PlanarSurface)

// The classes of the loops and their connections, written by hand in the SDK.
VANTORA_TYPED_CLASS(AirLoopHVAC, AirLoopHVACs)
VANTORA_TYPED_CLASS(PlantLoop, PlantLoops)
VANTORA_TYPED_CLASS(Node, Nodes)
VANTORA_TYPED_CLASS(AirLoopHVACOutdoorAirSystem, AirLoopHVACOutdoorAirSystems)
VANTORA_TYPED_CLASS(AirLoopHVACReturnPlenum, AirLoopHVACReturnPlenums)
VANTORA_TYPED_CLASS(AirLoopHVACSupplyPlenum, AirLoopHVACSupplyPlenums)
VANTORA_TYPED_CLASS(AirLoopHVACZoneMixer, AirLoopHVACZoneMixers)
VANTORA_TYPED_CLASS(AirLoopHVACZoneSplitter, AirLoopHVACZoneSplitters)
VANTORA_TYPED_CLASS(ConnectorMixer, ConnectorMixers)
VANTORA_TYPED_CLASS(ConnectorSplitter, ConnectorSplitters)
VANTORA_TYPED_CLASS(AirLoopHVACUnitaryHeatPumpAirToAir, AirLoopHVACUnitaryHeatPumpAirToAirs)
VANTORA_TYPED_CLASS(ComponentData, ComponentDatas)
VANTORA_UNLISTED_TYPED_CLASS(Version, Versions)
VANTORA_UNIQUE_CLASS(Version)

// Typed classes of the typed modules that the classes here hand back.
namespace vantora { namespace model {
class ControllerOutdoorAir; class SizingPlant; class SizingSystem; class SizingZone;
} }
VANTORA_HANDLE_RETURNS(vantora::model::SizingPlant)
VANTORA_HANDLE_RETURNS(vantora::model::SizingSystem)
VANTORA_HANDLE_RETURNS(vantora::model::SizingZone)

%extend vantora::model::AirLoopHVACOutdoorAirSystem {
  AirLoopHVACOutdoorAirSystem(const vantora::model::Model& model, const vantora::model::ControllerOutdoorAir& controller) {
    return new vantora::model::AirLoopHVACOutdoorAirSystem(model, controller);
  }
}

%extend vantora::model::AirLoopHVAC {
  // A dual-duct loop splits its supply in two.
  AirLoopHVAC(const vantora::model::Model& model, bool dualDuct) { return new vantora::model::AirLoopHVAC(model, dualDuct); }
}

// `X.new(definition)` / `X(definition)` for a load and its definition.
%define VANTORA_INSTANCE_OF_DEFINITION(X, DEFINITION)
%extend vantora::model::X {
  X(const vantora::model::DEFINITION& definition) {
    return vantora::bindings::constructFrom<vantora::model::X>(definition);
  }
}
%enddef

%include "roriruveru/bindings/TypedClassList.i"

VANTORA_INSTANCE_OF_DEFINITION(ScheduleRule, ScheduleRuleset)

// Points and directions; lists of points are native lists both ways.
namespace vantora { namespace bindings { class Point3d; class Vector3d; } }
VANTORA_HANDLE_RETURNS(vantora::bindings::Point3d)
VANTORA_HANDLE_RETURNS(vantora::bindings::Vector3d)
%typemap(in) const std::vector<vantora::bindings::Point3d>& (std::vector<vantora::bindings::Point3d> points) {
  if (!vantora_is_list($input)) {
    SWIG_exception_fail(SWIG_TypeError, "$symname expects a list of Point3d for argument $argnum");
  }
  for (std::size_t i = 0, size = vantora_list_size($input); i < size; ++i) {
    void* pointer = 0;
    auto item = vantora_list_get($input, i);
    // The list keeps the point alive once the item is given back.
    const int found = item ? SWIG_ConvertPtr(item, &pointer, $descriptor(vantora::bindings::Point3d*), 0) : SWIG_ERROR;
    vantora_list_release(item);
    if (!SWIG_IsOK(found) || !pointer) {
      SWIG_exception_fail(SWIG_TypeError, "$symname expects a list of Point3d for argument $argnum");
    }
    points.push_back(*static_cast<const vantora::bindings::Point3d*>(pointer));
  }
  $1 = &points;
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER) const std::vector<vantora::bindings::Point3d>& {
  $1 = vantora_is_list($input) ? 1 : 0;
}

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

namespace vantora {
namespace model {

// The abstract classes: what every object of the kind offers.
class HVACComponent : public ModelObject
{
 public:
  std::optional<vantora::model::AirLoopHVAC> airLoopHVAC() const;
  std::optional<vantora::model::PlantLoop> plantLoop() const;
  std::optional<vantora::model::Loop> loop() const;
  // After the node, or before it when the node ends its side; false when
  // the component may not go there.
  bool addToNode(Node& node);
  bool isRemovable() const;
  std::vector<vantora::IdfObject> remove();
  std::optional<vantora::model::HVACComponent> containingHVACComponent() const;
  std::optional<vantora::model::ZoneHVACComponent> containingZoneHVACComponent() const;
};

class StraightComponent : public HVACComponent
{
 public:
  std::optional<vantora::model::ModelObject> inletModelObject() const;
  std::optional<vantora::model::ModelObject> outletModelObject() const;
};

class ZoneHVACComponent : public HVACComponent
{
 public:
  std::optional<vantora::model::ThermalZone> thermalZone() const;
  bool addToThermalZone(ThermalZone& zone);
  void removeFromThermalZone();
};

class WaterToAirComponent : public HVACComponent
{
 public:
  std::optional<vantora::model::AirLoopHVAC> airLoopHVAC() const;
  std::optional<vantora::model::PlantLoop> plantLoop() const;
  bool removeFromAirLoopHVAC();
  bool removeFromPlantLoop();
  // Empty while that side is on no loop.
  std::optional<vantora::model::Node> airInletNode() const;
  std::optional<vantora::model::Node> airOutletNode() const;
  std::optional<vantora::model::Node> waterInletNode() const;
  std::optional<vantora::model::Node> waterOutletNode() const;
};

class WaterToWaterComponent : public HVACComponent
{
 public:
  std::optional<vantora::model::PlantLoop> plantLoop() const;
  std::optional<vantora::model::PlantLoop> secondaryPlantLoop() const;
  std::optional<vantora::model::PlantLoop> tertiaryPlantLoop() const;
  bool removeFromPlantLoop();
  bool removeFromSecondaryPlantLoop();
  bool removeFromTertiaryPlantLoop();
};

class AirToAirComponent : public HVACComponent
{
};

class Splitter : public HVACComponent
{
 public:
  std::optional<vantora::model::ModelObject> inletModelObject() const;
  std::vector<vantora::model::ModelObject> outletModelObjects() const;
};

class Mixer : public HVACComponent
{
 public:
  std::vector<vantora::model::ModelObject> inletModelObjects() const;
  std::optional<vantora::model::ModelObject> outletModelObject() const;
};

class SetpointManager : public HVACComponent
{
 public:
  std::string controlVariable() const;
  bool setControlVariable(const std::string& controlVariable);
  std::optional<vantora::model::Node> setpointNode() const;
  bool addToNode(Node& node);
};

class AvailabilityManager : public ModelObject
{
};

class Schedule : public ModelObject
{
};

class Curve : public ModelObject
{
};

class ConstructionBase : public ModelObject
{
};

class Material : public ModelObject
{
};

class FenestrationMaterial : public Material
{
};

class PlanarSurface : public ModelObject
{
 public:
  std::optional<vantora::model::ConstructionBase> construction() const;
  bool setConstruction(const ConstructionBase& construction);
  void resetConstruction();
  bool isConstructionDefaulted() const;
  std::optional<vantora::model::Space> space() const;
  double tilt() const;
  double azimuth() const;
  double grossArea() const;
};

%extend PlanarSurface {
  // The vertices in order, as a list of Point3d.
  std::vector<vantora::bindings::Point3d> vertices() const { return vantora::bindings::toPoints($self->vertices()); }
  bool setVertices(const std::vector<vantora::bindings::Point3d>& vertices) {
    return $self->setVertices(vantora::bindings::toVertices(vertices));
  }
  std::optional<vantora::bindings::Vector3d> outwardNormal() const {
    if (const auto normal = $self->outwardNormal()) {
      return vantora::bindings::Vector3d(normal->x, normal->y, normal->z);
    }
    return std::nullopt;
  }
}

class Loop : public ModelObject
{
 public:
  Node supplyInletNode() const;
  std::vector<vantora::model::Node> supplyOutletNodes() const;
  std::vector<vantora::model::Node> demandInletNodes() const;
  Node demandOutletNode() const;
  Splitter demandSplitter() const;
  Mixer demandMixer() const;
  std::vector<vantora::model::ModelObject> supplyComponents() const;
  std::vector<vantora::model::ModelObject> supplyComponents(const HVACComponent& inlet, const HVACComponent& outlet) const;
  std::vector<vantora::model::ModelObject> demandComponents() const;
  std::vector<vantora::model::ModelObject> demandComponents(const HVACComponent& inlet, const HVACComponent& outlet) const;
  std::vector<vantora::model::ModelObject> components() const;
  Schedule availabilitySchedule() const;
  bool setAvailabilitySchedule(const Schedule& schedule);
  std::vector<vantora::model::AvailabilityManager> availabilityManagers() const;
  bool addAvailabilityManager(const AvailabilityManager& manager);
  bool removeAvailabilityManager(const AvailabilityManager& manager);
  std::vector<vantora::IdfObject> remove();
};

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

// The loops and their connections, with their generated accessors.
%include "roriruveru/bindings/HandDeclaredAccessors.i"

class AirLoopHVAC : public Loop
{
 public:
  VANTORA_GENERATED_ACCESSORS(AirLoopHVAC)
  bool isDualDuct() const;
  Node supplyOutletNode() const;
  AirLoopHVACZoneSplitter zoneSplitter() const;
  AirLoopHVACZoneMixer zoneMixer() const;
  std::vector<vantora::model::ThermalZone> thermalZones() const;
  bool multiAddBranchForZone(ThermalZone& zone);
  bool multiAddBranchForZone(ThermalZone& zone, HVACComponent& terminal);
  bool removeBranchForZone(ThermalZone& zone);
  std::optional<vantora::model::AirLoopHVACOutdoorAirSystem> airLoopHVACOutdoorAirSystem() const;
  std::string nightCycleControlType() const;
  bool setNightCycleControlType(const std::string& controlType);
  std::optional<vantora::model::HVACComponent> designZoneTerminal() const;
  bool setDesignZoneTerminal(const HVACComponent& terminal);
};

class PlantLoop : public Loop
{
 public:
  VANTORA_GENERATED_ACCESSORS(PlantLoop)
  Splitter supplySplitter() const;
  Mixer supplyMixer() const;
  // Declared by reference here; the SDK takes the handle by value.
  bool addSupplyBranchForComponent(const HVACComponent& component);
  bool addDemandBranchForComponent(const HVACComponent& component, bool tertiary = false);
  bool removeSupplyBranchWithComponent(const HVACComponent& component);
  bool removeDemandBranchWithComponent(const HVACComponent& component);
};

// A loop's and a zone's sizing are made with them. The getters answer an
// optional only because SWIG wraps the sizing classes in another module; it
// is never empty.
%extend PlantLoop {
  std::optional<vantora::model::SizingPlant> sizingPlant() const { return $self->sizingPlant(); }
}

%extend AirLoopHVAC {
  std::optional<vantora::model::SizingSystem> sizingSystem() const { return $self->sizingSystem(); }
}

class Node : public StraightComponent
{
 public:
  std::vector<vantora::model::SetpointManager> setpointManagers() const;
};

class AirLoopHVACOutdoorAirSystem : public HVACComponent
{
 public:
  std::vector<vantora::model::ModelObject> oaComponents() const;
  std::vector<vantora::model::ModelObject> reliefComponents() const;
  std::optional<vantora::model::Node> outboardOANode() const;
  std::optional<vantora::model::Node> outboardReliefNode() const;
  std::optional<vantora::model::ModelObject> outdoorAirModelObject() const;
  std::optional<vantora::model::ModelObject> reliefAirModelObject() const;
  std::optional<vantora::model::ModelObject> returnAirModelObject() const;
  std::optional<vantora::model::ModelObject> mixedAirModelObject() const;
};

class AirLoopHVACReturnPlenum : public Mixer
{
 public:
  std::optional<vantora::model::ThermalZone> thermalZone() const;
  bool setThermalZone(const ThermalZone& zone);
};

class AirLoopHVACSupplyPlenum : public Splitter
{
 public:
  std::optional<vantora::model::ThermalZone> thermalZone() const;
  bool setThermalZone(const ThermalZone& zone);
};

class AirLoopHVACZoneMixer : public Mixer
{
};

class AirLoopHVACZoneSplitter : public Splitter
{
 public:
  std::vector<vantora::model::ThermalZone> thermalZones() const;
};

class ConnectorMixer : public Mixer
{
};

class ConnectorSplitter : public Splitter
{
};

class AirLoopHVACUnitaryHeatPumpAirToAir : public StraightComponent
{
 public:
  VANTORA_GENERATED_ACCESSORS(AirLoopHVACUnitaryHeatPumpAirToAir)
  std::optional<vantora::model::ThermalZone> controllingZone() const;
  bool setControllingZone(const ThermalZone& zone);
  void resetControllingZone();
};

class ComponentData : public ModelObject
{
 public:
  std::string uuid() const;
  std::string versionUUID() const;
};

class Version : public ModelObject
{
 public:
  std::string versionIdentifier() const;
  std::optional<std::string> prereleaseIdentifier() const;
};

// Whole systems in one call, each answering the loop it made.
AirLoopHVAC addSystemType3(Model& model);
AirLoopHVAC addSystemType4(Model& model);
AirLoopHVAC addSystemType5(Model& model);
AirLoopHVAC addSystemType6(Model& model);
AirLoopHVAC addSystemType7(Model& model);
AirLoopHVAC addSystemType8(Model& model);
AirLoopHVAC addSystemType9(Model& model);
AirLoopHVAC addSystemType10(Model& model);
PlantLoop addSHWLoop(Model& model);

}  // namespace model
}  // namespace vantora

%include "roriruveru/bindings/TypedClasses.i"

// What the SDK writes by hand on the core classes: the relations of loads to
// their space types and spaces, surfaces from their vertices, and a zone's
// place on the loops.
%define VANTORA_SPACE_LOAD(X)
%extend vantora::model::X {
  std::optional<vantora::model::SpaceType> spaceType() const { return $self->spaceType(); }
  bool setSpaceType(const vantora::model::SpaceType& spaceType) { return $self->setSpaceType(spaceType); }
  std::optional<vantora::model::Space> space() const { return $self->space(); }
  bool setSpace(const vantora::model::Space& space) { return $self->setSpace(space); }
}
%enddef

VANTORA_SPACE_LOAD(Lights)
VANTORA_SPACE_LOAD(Luminaire)
VANTORA_SPACE_LOAD(People)
VANTORA_SPACE_LOAD(ElectricEquipment)
VANTORA_SPACE_LOAD(GasEquipment)
VANTORA_SPACE_LOAD(HotWaterEquipment)
VANTORA_SPACE_LOAD(SteamEquipment)
VANTORA_SPACE_LOAD(OtherEquipment)
VANTORA_SPACE_LOAD(InternalMass)
VANTORA_SPACE_LOAD(WaterUseEquipment)
VANTORA_SPACE_LOAD(SpaceInfiltrationDesignFlowRate)
VANTORA_SPACE_LOAD(SpaceInfiltrationEffectiveLeakageArea)

%define VANTORA_PLANAR_SURFACE(X)
%extend vantora::model::X {
  X(const std::vector<vantora::bindings::Point3d>& vertices, const vantora::model::Model& model) {
    return vantora::bindings::constructFromPoints<vantora::model::X>(vertices, model);
  }
  std::vector<vantora::bindings::Point3d> vertices() const { return vantora::bindings::toPoints($self->vertices()); }
  bool setVertices(const std::vector<vantora::bindings::Point3d>& vertices) {
    return $self->setVertices(vantora::bindings::toVertices(vertices));
  }
  std::optional<vantora::bindings::Vector3d> outwardNormal() const {
    if (const auto normal = $self->outwardNormal()) {
      return vantora::bindings::Vector3d(normal->x, normal->y, normal->z);
    }
    return std::nullopt;
  }
  std::optional<vantora::model::ConstructionBase> construction() const { return $self->construction(); }
  bool setConstruction(const vantora::model::ConstructionBase& construction) { return $self->setConstruction(construction); }
  void resetConstruction() { $self->resetConstruction(); }
  std::optional<vantora::model::Space> space() const { return $self->space(); }
  double tilt() const { return $self->tilt(); }
  double azimuth() const { return $self->azimuth(); }
  double grossArea() const { return $self->grossArea(); }
}
%enddef

VANTORA_PLANAR_SURFACE(Surface)
VANTORA_PLANAR_SURFACE(SubSurface)
VANTORA_PLANAR_SURFACE(ShadingSurface)
VANTORA_PLANAR_SURFACE(InteriorPartitionSurface)

%extend vantora::model::Surface {
  bool setOutsideBoundaryCondition(const std::string& condition) { return $self->setOutsideBoundaryCondition(condition); }
  std::vector<vantora::model::SubSurface> subSurfaces() const { return $self->subSurfaces(); }
  std::optional<vantora::model::Surface> adjacentSurface() const { return $self->adjacentSurface(); }
  // Radians clockwise from true north, the space's and the building's north counted.
  double absoluteAzimuth() const { return $self->absoluteAzimuth(); }
  double windowToWallRatio() const { return $self->windowToWallRatio(); }
  // The windows made; a refusal changes nothing and raises an error that says why.
  std::vector<vantora::model::SubSurface> setWindowToWallRatio(double ratio, double sillHeight, bool keepDoors) {
    std::string reason;
    if (auto windows = $self->setWindowToWallRatio(ratio, sillHeight, keepDoors, &reason)) {
      return *windows;
    }
    throw vantora::Exception(reason);
  }
}

%extend vantora::model::ThermalZone {
  std::vector<vantora::model::Space> spaces() const { return $self->spaces(); }
  std::optional<vantora::model::AirLoopHVAC> airLoopHVAC() const { return $self->airLoopHVAC(); }
  std::vector<vantora::model::AirLoopHVAC> airLoopHVACs() const { return $self->airLoopHVACs(); }
  std::vector<vantora::model::ModelObject> airLoopHVACTerminals() const { return $self->airLoopHVACTerminals(); }
  std::vector<vantora::model::ModelObject> equipment() const { return $self->equipment(); }
  bool multiAddToNode(vantora::model::Node& node) { return $self->multiAddToNode(node); }
  bool isPlenum() const { return $self->isPlenum(); }
  std::optional<vantora::model::ThermostatSetpointDualSetpoint> thermostatSetpointDualSetpoint() const {
    return $self->thermostatSetpointDualSetpoint();
  }
  bool setThermostatSetpointDualSetpoint(const vantora::model::ThermostatSetpointDualSetpoint& thermostat) {
    return $self->setThermostatSetpointDualSetpoint(thermostat);
  }
  void resetThermostatSetpointDualSetpoint() { $self->resetThermostatSetpointDualSetpoint(); }
  std::optional<vantora::model::SizingZone> sizingZone() const { return $self->sizingZone(); }
}

%extend vantora::model::SpaceType {
  std::vector<vantora::model::Space> spaces() const { return $self->spaces(); }
  std::vector<vantora::model::Lights> lights() const { return $self->lights(); }
  std::vector<vantora::model::People> people() const { return $self->people(); }
  std::vector<vantora::model::ElectricEquipment> electricEquipment() const { return $self->electricEquipment(); }
}

%extend vantora::model::ScheduleRuleset {
  // Its default day holds the value all day.
  ScheduleRuleset(const vantora::model::Model& model, double value) { return new vantora::model::ScheduleRuleset(model, value); }
  vantora::model::ScheduleDay defaultDaySchedule() const { return $self->defaultDaySchedule(); }
  std::vector<vantora::model::ScheduleRule> scheduleRules() const { return $self->scheduleRules(); }
}

%extend vantora::model::ScheduleDay {
  ScheduleDay(const vantora::model::Model& model, double value) { return new vantora::model::ScheduleDay(model, value); }
}

%extend vantora::model::ScheduleRule {
  ScheduleRule(const vantora::model::ScheduleRuleset& scheduleRuleset, const vantora::model::ScheduleDay& daySchedule) {
    return new vantora::model::ScheduleRule(scheduleRuleset, daySchedule);
  }
  vantora::model::ScheduleRuleset scheduleRuleset() const { return $self->scheduleRuleset(); }
  vantora::model::ScheduleDay daySchedule() const { return $self->daySchedule(); }
}

%extend vantora::model::Building {
  std::vector<vantora::model::Space> spaces() const { return $self->spaces(); }
}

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
