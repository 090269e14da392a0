#ifndef RORIRUVERU_BINDINGS_BINDINGSUPPORT_HPP
#define RORIRUVERU_BINDINGS_BINDINGSUPPORT_HPP

// The few operations the script bindings offer that the SDK spells otherwise:
// model and input files by path, objects from text, the typemaps' conversions
// and messages. Compiled into the script extensions only.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/time/Date.hpp>
#include <roriruveru/model/geometry/PlanarSurface.hpp>

#include "Point3d.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vantora::bindings {

// Empty when the file cannot be read or is no model file of a known version;
// for engine input, an error that says where engine input is read is logged.
std::optional<model::Model> loadModel(const std::string& path);
// An EnergyPlus input file; empty when it cannot be read or is written for a
// release the reader cannot bring to ours.
std::optional<Workspace> loadWorkspace(const std::string& path);
// Whether `workspace` came from loadModel or loadWorkspace and nothing in it
// changed since: a measure host then need not save it back.
bool unchangedSinceLoad(const Workspace& workspace);
// Model file text for a model, input file text for any other workspace,
// written so that a failed save leaves the old file whole.
bool saveWorkspace(const Workspace& workspace, const std::string& path);

// The objects that input file text holds, in the workspace's dictionary.
// Throws vantora::Exception when the text holds no object the dictionary knows,
// or names a release the reader cannot bring to ours.
std::vector<IdfObject> objectsFromText(const std::string& text, IddFileType fileType);
// The one object the text holds, added to the workspace; throws when the text
// holds none or several, or the workspace refuses it.
WorkspaceObject addObjectFromText(Workspace& workspace, const std::string& text);

IddObjectType objectType(const std::string& typeName);

// The texts of a translator's messages, without their level and channel.
std::vector<std::string> messageTexts(const std::vector<LogMessage>& messages);

// "2024-03-31".
std::string dateText(const Date& date);

// The message of a script's type error: the class an argument of `function`
// expected and what it was given (an object of another class, or none).
// Written into `out`, as the script's error may leave the function by a jump.
void describeMismatch(char* out, std::size_t size, const char* expected, const char* function, int argument,
                      const model::ModelObject* given);
// "<function>, argument <n>: <reason>", into `out`.
void describeRefusal(char* out, std::size_t size, const char* function, int argument, const char* reason);

// The error of ModelObject::model() when `object` is a model object whose
// model is gone, else null. In C++ such an object still answers (empty, as a
// removed one does) so that views can let go of it; a script gets the error
// from every call but those below instead of values read from nothing.
const char* goneModelError(const IdfObject& object);

// Whether the wrapped function (by its wrapper's name) answers on an object
// whose model is gone: a destructor ("delete_...") only lets go of the handle,
// and a script asks whether the object lives, for its handle and for its text
// without catching an error.
bool answersWithoutModel(std::string_view function);

// The same for the object a wrapped function is called on (`function` is
// its wrapper's name); other classes have no model to lose.
template <typename T>
const char* goneModelError(const T* self, std::string_view function) {
  if constexpr (std::is_base_of_v<IdfObject, T>) {
    if (self && !answersWithoutModel(function)) {
      return goneModelError(*self);
    }
  }
  return nullptr;
}

// The object's type and name, and, for an object whose model is gone, that
// it belongs to no model: "VT:Space 'Space 1' (belongs to no model)".
std::string objectText(const IdfObject& object);

// For a type whose constructors all take more than the model.
template <typename T>
T* notMadeFromAModel(const model::Model&) {
  throw Exception(T::iddObjectType().valueDescription() + " objects are not made from a model alone");
}

// What the typed modules add to the generic classes, as functions the
// scripts' own code attaches to ModelObject and Model.
template <typename T>
std::optional<T> castTo(const model::ModelObject& object) {
  if (const char* error = goneModelError(object)) {
    throw Exception(error);
  }
  return object.optionalCast<T>();
}

template <typename T>
std::vector<T> allOf(const model::Model& model) {
  return model.getConcreteModelObjects<T>();
}

template <typename T>
std::optional<T> byName(const model::Model& model, const std::string& name) {
  return model.getModelObjectByName<T>(name);
}

// The model's one object of a type that holds at most one: added when
// missing, as the SDK's own getters do; the optional form adds nothing.
template <typename T>
T uniqueOf(const model::Model& model) {
  return model.getUniqueModelObject<T>();
}

template <typename T>
std::optional<T> optionalUniqueOf(const model::Model& model) {
  return model.getOptionalUniqueModelObject<T>();
}

// A typemap's argument from the value it converted: the value's address for
// a reference parameter, the value itself for one taken by value.
template <typename T>
void setArgument(T*& target, T& value) {
  target = &value;
}

template <typename Target, typename T>
void setArgument(Target& target, T& value) {
  target = value;
}

// An enumeration from a script's number or text, whichever it gave. False,
// with the reason in `out`, for neither or one the enumeration lacks.
template <typename E>
bool enumFrom(std::optional<E>& value, const int* number, const std::string* text, char* out, std::size_t size,
              const char* function, int argument) {
  try {
    if (number) {
      value = E(*number);
    } else if (text) {
      value = E(*text);
    }
  } catch (const std::exception& e) {
    describeRefusal(out, size, function, argument, e.what());
    return false;
  }
  if (!value) {
    describeRefusal(out, size, function, argument, "expects a text or a number");
  }
  return value.has_value();
}

std::vector<Point3d> toPoints(const std::vector<model::PlanarSurface::Vertex>& vertices);

}  // namespace vantora::bindings

#endif  // RORIRUVERU_BINDINGS_BINDINGSUPPORT_HPP
