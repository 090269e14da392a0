#ifndef RORIRUVERU_IDD_GENERATOR_ACCESSORGENERATOR_HPP
#define RORIRUVERU_IDD_GENERATOR_ACCESSORGENERATOR_HPP

// Writes the plain accessors of the typed model classes (get, set, reset,
// is-defaulted, autosize and autocalculate, choice key lists, typed pointers)
// from the schema, and the other names of field enumerations. Build-time
// code of the schema generator only.

#include <roriruveru/model/idd/IddParser.hpp>

#include <map>
#include <string>
#include <vector>

namespace vantora::generator {

struct GeneratedFile
{
  std::string relativePath;  // under the output root, e.g. "roriruveru/model/generated/SpaceAccessors.hpp"
  std::string content;
};

// Per object with \cpp-class: a header that declares the accessors as the
// macro VANTORA_GENERATED_ACCESSORS_<Class>, which the class expands in its
// body, and a source that defines them. Throws std::runtime_error for an
// annotation the schema cannot honour (a pointer whose class is unclear, two
// accessors with one name, a name that is no identifier).
// Where each model header lives under roriruveru/model, by header name
// ("Space" -> "geometry/Space.hpp"). Without it, headers are taken to sit in
// roriruveru/model itself; with it, a header it does not list is an error.
void setModelHeaderPaths(std::map<std::string, std::string> paths);

std::vector<GeneratedFile> accessorFiles(const std::vector<vantora::detail::IddObjectData>& objects);

// The schedule type registry's table: one row per \schedule-type of a pointer
// field (class, use, unit type, limits, numeric type, type and field index),
// as roriruveru/model/generated/ScheduleTypeTable.cpp. Throws
// std::runtime_error for a malformed use, one given twice, an unknown unit
// type or an "as" that names no use.
GeneratedFile scheduleTypeFile(const std::vector<vantora::detail::IddObjectData>& objects);

// The output variables each type offers, from the \output-variable lines, as
// roriruveru/model/generated/OutputVariableTable.cpp: one row per type that
// offers any, in schema order.
GeneratedFile outputVariableFile(const std::vector<vantora::detail::IddObjectData>& objects);
// The energy management actuators each type offers, from the \ems-actuator lines.
GeneratedFile emsActuatorFile(const std::vector<vantora::detail::IddObjectData>& objects);

// One header per \field-enum-alias and \extensible-enum-alias, under
// roriruveru/model/idd/<Alias>.hpp.
std::vector<GeneratedFile> enumAliasFiles(const std::vector<vantora::detail::IddObjectData>& objects);

}  // namespace vantora::generator

#endif  // RORIRUVERU_IDD_GENERATOR_ACCESSORGENERATOR_HPP
