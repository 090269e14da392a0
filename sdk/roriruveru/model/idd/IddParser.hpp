#ifndef RORIRUVERU_UTILITIES_IDD_IDDPARSER_HPP
#define RORIRUVERU_UTILITIES_IDD_IDDPARSER_HPP

// Reads schema text (IDD syntax) into plain data. Shared by the build-time
// generator, which checks the schema and writes the enumerations, and by the
// runtime dictionary, which reads the embedded text once. Uses nothing but the
// standard library and the field-type table, so the generator can compile it.
//
// Syntax, line based; "!" starts a comment:
//   \group Name                     sets the group of the following objects
//   \file-type EnergyPlus           dictionary of the following objects
//   VT:Space,                       object header; every object has at least one field
//     \id 944                       object properties until the first field
//     \memo, \unique-object, \required-object, \min-fields N, \max-fields N, \extensible:N,
//     \model-class Name... (the model's abstract classes of the type)
//   A1, \field Handle               field: A or N, number, "," or ";" (last field)
//     \type, \units, \ip-units, \default, \minimum, \minimum>, \maximum, \maximum<,
//     \autosizable, \autocalculatable, \key, \object-list, \external-list,
//     \reference, \required-field, \retaincase, \note, \begin-extensible,
//     \units-based-on-field,
//     \port inlet air                the field is a connection of the HVAC topology: its direction
//                                   (inlet or outlet) and the flow path it belongs to ("air",
//                                   "water", "main", ...); it names an object of the shared
//                                   connection list, and only the topology calls write it
//
// Annotations for the typed model classes, read only by the generator:
//   \cpp-class Space                the class that stands for the object; the
//                                   generator writes its plain accessors
//   \cpp-header HVACCoils            the header (in roriruveru/model) that declares
//                                   it, where one header holds a family of classes
//   \field-enum-alias BuildingField  another name of the field enumeration
//   \extensible-enum-alias Name      another name of the extensible one
//   \output-variable Zone Mean Air Temperature
//                                   an output variable the object offers; one line
//                                   each, in the order the object lists them
//   \ems-actuator Fan, Fan Air Mass Flow Rate
//                                   a control the energy management system may override:
//                                   its component type and control type, one line each
//   \accessor-name stem              the accessors' stem when the field name gives another
//   \accessor-class ConstructionBase the typed class of a pointer field's targets
//   \values-function validGasTypes   the name of a choice field's static key list
//   \hand-written get set reset default values auto (or all): accessors the
//                                   generator leaves to the class, which may have none
//   \design-level-method            the choice field that says how a load's level is given
//   \design-level Watts/Area         a level given that way: its setter also sets the
//                                   method and empties the object's other levels
//   \schedule-type Lighting: Dimensionless 0 1 Continuous
//                                   the use a schedule in this pointer field serves: its
//                                   name, unit type, lower and upper limit ("-" for none)
//                                   and numeric type; "Name: as Class Other Name" takes
//                                   another use's values. The schedule type registry is
//                                   made from these, and the setter refuses what does not fit
//   \schedule-role LightingSchedule  the schedule set role (DefaultScheduleRole) a load's
//                                   empty schedule field falls back to

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantora::detail {

struct IddFieldData
{
  std::string name;
  std::string fieldId;  // "A1", "N3": the field's place in the source text
  int type = 0;         // an IddFieldType value
  std::string units;    // SI units, empty when the field has none
  std::string ipUnits;  // display units in the IP system, empty when none
  std::optional<std::string> defaultValue;
  std::optional<double> minimum;
  bool minimumExclusive = false;
  std::optional<double> maximum;
  bool maximumExclusive = false;
  bool autosizable = false;
  bool autocalculatable = false;
  bool required = false;
  bool retainCase = false;
  bool beginExtensible = false;
  bool unitsBasedOnOtherField = false;
  // Port fields: "inlet" or "outlet", and the flow path; both empty otherwise.
  std::string portDirection;
  std::string portPath;
  std::vector<std::string> keys;
  std::vector<std::string> objectLists;
  std::vector<std::string> externalLists;
  std::vector<std::string> references;
  std::string note;
  // Accessor annotations.
  std::string accessorName;
  std::string accessorClass;
  std::string valuesFunction;
  std::vector<std::string> handWritten;
  std::string designLevelKey;
  bool designLevelMethod = false;
  std::string scheduleType;  // the text after \schedule-type, read by the generator
  std::string scheduleRole;
};

struct IddObjectData
{
  std::string name;
  int typeValue = -1;
  std::string group;
  std::string fileType;  // "Vantora" unless a \file-type line said otherwise
  std::string memo;
  bool unique = false;
  bool required = false;
  unsigned minFields = 0;
  std::optional<unsigned> maxFields;  // empty: extensible without a limit
  // All fields in order: the non-extensible ones, then one extensible group.
  std::vector<IddFieldData> fields;
  unsigned numNonextensibleFields = 0;
  unsigned extensibleGroupSize = 0;  // 0 when the object is not extensible
  std::vector<std::string> modelClasses;
  // Accessor annotations.
  std::string cppClass;
  std::string cppHeader;  // the header that declares cppClass, when not named after it
  std::string fieldEnumAlias;
  std::string extensibleEnumAlias;
  std::vector<std::string> outputVariables;
  // (component type, control type) of each \ems-actuator line.
  std::vector<std::pair<std::string, std::string>> emsActuators;
};

// Thrown with "<source>:<line>: <what>" for text that breaks the syntax or
// the consistency rules (duplicate fields, extensible size mismatch, ...).
class IddParseError : public std::runtime_error
{
 public:
  using std::runtime_error::runtime_error;
};

// The reference list that every port field names and every connectable type carries.
inline constexpr const char* connectionListName = "ConnectionObjectNames";

std::vector<IddObjectData> parseIddText(std::string_view text, const std::string& sourceName);

// "Vertex X-coordinate" -> "VertexXcoordinate": the enumerator name of a field.
std::string compressedFieldName(std::string_view fieldName);

// "VT:Space" -> "VT_Space": the enumerator name of an object type.
std::string typeEnumeratorName(std::string_view objectName);

}  // namespace vantora::detail

#endif  // RORIRUVERU_UTILITIES_IDD_IDDPARSER_HPP
