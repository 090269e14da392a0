#ifndef RORIRUVERU_IDD_GENERATOR_BINDINGGENERATOR_HPP
#define RORIRUVERU_IDD_GENERATOR_BINDINGGENERATOR_HPP

// Writes what the measure script bindings (sdk/bindings) need to bind the
// model classes from their own headers: which headers each script module
// reads, in an order SWIG accepts, and how each typed class is made and found.
// Also lists every public function the model classes declare, for the test
// that checks the scripts reach them. Build-time code of the schema generator.

#include "AccessorGenerator.hpp"

#include <roriruveru/model/idd/IddParser.hpp>

#include <map>
#include <string>
#include <vector>

namespace vantora::generator {

// The typed classes beyond those of the core module, in this many script
// modules of their own so that their wrappers compile in parallel (the build
// lists the same number).
inline constexpr int typedBindingModuleCount = 4;

// `headers` maps each model header's path under roriruveru/model
// ("geometry/Space.hpp") to its text. The classes bound are those the headers
// declare deriving from ModelObject, Model or ModelExtensibleGroup, and these
// three. Files, under roriruveru/bindings/:
// - ModelClasses.i: every class declared, with its return conversions, and
//   the argument conversion of each abstract class (VANTORA_ABSTRACT_CLASS_ARGUMENT);
// - ModelClassHeaders.hpp: every bound header, for the wrappers to include;
// - CoreClasses.i: the core module's headers (the abstract classes' and those
//   of the loads, geometry, constructions, materials and schedules), each
//   after the generated accessors its classes expand, and how its typed
//   classes are made and found (VANTORA_TYPED_CLASS, VANTORA_UNIQUE_CLASS);
// - TypedModuleDeclarationsN.i, TypedModuleN.i: the same for typed module N;
// - ModelClassFunctions.txt: one line per public function of a bound class,
//   "Class<TAB>name<TAB>(parameters)<TAB>kind", kind being member, static or
//   template.
// Throws std::runtime_error for a class whose base no bound header declares
// or a concrete class of a type the schema lacks.
std::vector<GeneratedFile> bindingFiles(const std::vector<vantora::detail::IddObjectData>& objects,
                                        const std::map<std::string, std::string>& headers);

}  // namespace vantora::generator

#endif  // RORIRUVERU_IDD_GENERATOR_BINDINGGENERATOR_HPP
