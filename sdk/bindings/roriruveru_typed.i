// What each typed module shares: the generic classes of roriruveru (imported,
// so their conversions and base classes apply) and how a typed class is made
// and found. The module itself names the classes' headers; see CMakeLists.txt.

%import "roriruveru.i"

%{
#include "BindingSupport.hpp"
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>

#include <optional>
#include <string>
#include <vector>

#include "ScriptValues.hpp"
%}

// The library files are in already (through the import), so the failure is
// raised with the runtime's own calls rather than exception.i's macro.
%exception {
  try {
    $action
  } catch (const std::exception& e) {
    SWIG_Error(SWIG_RuntimeError, e.what());
    SWIG_fail;
  }
}

%nodefaultctor;

VANTORA_KEEP_TYPE_TABLE

namespace vantora {
namespace bindings {
template <typename T> std::optional<T> castTo(const vantora::model::ModelObject& object);
template <typename T> std::vector<T> allOf(const vantora::model::Model& model);
template <typename T> std::optional<T> byName(const vantora::model::Model& model, const std::string& name);
template <typename T> T uniqueOf(const vantora::model::Model& model);
template <typename T> std::optional<T> optionalUniqueOf(const vantora::model::Model& model);
}
}

// The module functions to_X(object), getXs(model) and getXByName(model, name), which the
// roriruveru module attaches as `object.to_X`, `model.getXs` and
// `model.getXByName(name)`.
%define VANTORA_UNLISTED_TYPED_MODULE_CLASS(X, PLURAL)
%template(to_ ## X) vantora::bindings::castTo<vantora::model::X>;
%template(get ## X ## ByName) vantora::bindings::byName<vantora::model::X>;
%enddef

%define VANTORA_TYPED_MODULE_CLASS(X, PLURAL)
VANTORA_UNLISTED_TYPED_MODULE_CLASS(X, PLURAL)
%template(get ## PLURAL) vantora::bindings::allOf<vantora::model::X>;
%enddef

// getX(model) and getOptionalX(model), attached as `model.getX` (the one
// object of the type, added when missing) and `model.getOptionalX`.
%define VANTORA_UNIQUE_MODULE_CLASS(X)
%template(get ## X) vantora::bindings::uniqueOf<vantora::model::X>;
%template(getOptional ## X) vantora::bindings::optionalUniqueOf<vantora::model::X>;
%enddef
