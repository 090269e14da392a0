/*
 * Collects what is wrong with one object or a whole collection, and prints the collected errors as
 * text. checkCollection runs checkObject on each object, then adds the rules that need counts per
 * type. checkObject works from cheap checks to costly ones and returns early once the strictness
 * level asks for no more. Values that need their text judged go to valueError, which names the
 * kind of error and leaves the wording to its caller. Results are appended to the caller's report,
 * so the order of checks is the order of its lines.
 */
#include <roriruveru/model/idf/ValidityReport.hpp>

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <algorithm>
#include <map>
#include <ostream>

namespace vantora {

std::ostream& operator<<(std::ostream& os, const ValidityReport& report) {
  const std::size_t count = report.fileErrors().size() + report.errors().size();
  // Only a count of exactly 1 takes the singular, so an empty report reads "0 errors".
  os << "Validity report at strictness " << report.level().valueName() << ": " << count
     << (count == 1 ? " error" : " errors") << "\n";
  for (const std::string& error : report.fileErrors()) {
    os << "- " << error << "\n";
  }
  for (const auto& error : report.errors()) {
    os << "- " << error.type.valueName() << " (" << error.type.valueDescription() << ") in "
       << error.objectType.valueDescription();
    if (!error.objectName.empty()) {
      os << " '" << error.objectName << "'";
    }
    // Tests that an index is present, not its value, so field 0 is printed too; indexes count from
    // 0.
    if (error.fieldIndex) {
      os << ", field " << *error.fieldIndex;
    }
    os << ": " << error.message << "\n";
  }
  return os;
}

namespace detail {

namespace {

  // Relies on the numeric values of the levels rising with strictness.
  bool atLeast(StrictnessLevel level, StrictnessLevel::domain wanted) {
    return static_cast<int>(level.value()) >= static_cast<int>(wanted);
  }

  // DataType, NumericBound or nothing for a value that is not empty. Each
  // number is read once: a large engine input checks millions.
  std::optional<ValidityErrorType> valueError(const IddFieldData& field, const std::string& text) {
    if (field.type != IddFieldType::IntegerType && field.type != IddFieldType::RealType) {
      // A choice field without keys refuses every text, since none_of is true for an empty range.
      if (field.type == IddFieldType::ChoiceType
          && std::none_of(field.keys.begin(), field.keys.end(),
                          [&](const std::string& key) { return istringEqual(key, text); })) {
        return ValidityErrorType(ValidityErrorType::DataType);
      }
      return std::nullopt;
    }
    // The automatic words pass only where the field allows them; elsewhere they go on to be parsed
    // as numbers.
    if ((isAutosizeText(text) && field.autosizable) || (isAutocalculateText(text) && field.autocalculatable)) {
      return std::nullopt;
    }
    std::optional<double> value;
    if (field.type == IddFieldType::IntegerType) {
      if (const auto whole = parseInt(text)) {
        value = *whole;
      }
    } else {
      value = parseDouble(text);
    }
    if (!value) {
      return ValidityErrorType(ValidityErrorType::DataType);
    }
    if (!withinFieldLimits(field, *value)) {
      return ValidityErrorType(ValidityErrorType::NumericBound);
    }
    return std::nullopt;
  }

}  // namespace

void checkObject(const WorkspaceObject_Impl& object, StrictnessLevel level, const Workspace_Impl* workspace,
                 ValidityReport& report) {
  if (!atLeast(level, StrictnessLevel::Minimal)) {
    return;
  }
  const IddObject& iddObject = object.iddObject();
  auto add = [&](ValidityErrorType::domain type, std::optional<unsigned> index, const std::string& message) {
    report.addError({ValidityErrorType(type), iddObject.type(), object.handle(), object.name().value_or(""), index,
                     message});
  };
  // A removed object gets this one error and no field checks.
  if (!object.initialized()) {
    add(ValidityErrorType::NotInitialized, std::nullopt, "the object was removed");
    return;
  }
  const unsigned count = object.numFields();
  if (count < iddObject.minFields()) {
    add(ValidityErrorType::NumberOfFields, std::nullopt,
        std::to_string(count) + " fields, at least " + std::to_string(iddObject.minFields()) + " needed");
  }
  // No maximum means no upper bound.
  if (const auto maximum = iddObject.maxFields(); maximum && count > *maximum) {
    add(ValidityErrorType::NumberOfFields, std::nullopt,
        std::to_string(count) + " fields, at most " + std::to_string(*maximum) + " allowed");
  }
  // With 10 fixed fields and groups of 3, 14 fields leave a remainder of 1 and are reported, while
  // 16 pass. Comparing the counts first keeps the unsigned subtraction from wrapping.
  if (iddObject.isExtensible() && count > iddObject.numFields()
      && (count - iddObject.numFields()) % iddObject.extensibleGroupSize() != 0) {
    add(ValidityErrorType::NumberOfFields, std::nullopt, "the last extensible group is incomplete");
  }
  if (!atLeast(level, StrictnessLevel::Draft)) {
    return;
  }
  // The definition's data is read directly; a field wrapper is made only for
  // the values that need one to be checked.
  const auto& definition = iddObject.impl();
  for (unsigned i = 0; i < count; ++i) {
    const int at = definition.definitionIndex(i);
    // A negative index means the field has no definition to check against.
    if (at < 0) {
      continue;
    }
    const auto& data = definition.data.fields[static_cast<unsigned>(at)];
    if (data.type == IddFieldType::HandleType) {
      continue;
    }
    const std::string& text = object.storedFields()[i];
    if (text.empty()) {
      // Below Final an empty required field passes, so an unfinished object can still be checked.
      if (data.required && atLeast(level, StrictnessLevel::Final)) {
        add(ValidityErrorType::NullAndRequired, i, "'" + data.name + "' is required");
      }
      continue;
    }
    if (data.type == IddFieldType::ObjectListType) {
      // Without a workspace the target cannot be looked up, so the pointer goes unchecked.
      if (workspace && !object.targetObject(i)) {
        add(ValidityErrorType::DataType, i, "'" + data.name + "' points to no object");
      }
      continue;
    }
    // Only numbers and choices can be refused for their text.
    if (data.type != IddFieldType::IntegerType && data.type != IddFieldType::RealType
        && data.type != IddFieldType::ChoiceType) {
      continue;
    }
    if (const auto error = valueError(data, text)) {
      add(error->value(), i, "'" + data.name + "' does not accept '" + text + "'");
    }
  }
  // A name clash can only be judged against a workspace, and empty names are left out.
  if (atLeast(level, StrictnessLevel::Final) && workspace) {
    const auto name = object.name();
    if (name && !name->empty() && workspace->isNameTaken(*name, object)) {
      add(ValidityErrorType::NameConflict, iddObject.nameFieldIndex(), "another object has the name '" + *name + "'");
    }
  }
}

void checkCollection(const std::vector<std::shared_ptr<WorkspaceObject_Impl>>& objects,
                     const std::vector<IddObject>& dictionary, StrictnessLevel level,
                     const Workspace_Impl* workspace, ValidityReport& report) {
  std::map<int, unsigned> counts;
  for (const auto& object : objects) {
    checkObject(*object, level, workspace, report);
    ++counts[object->iddObjectType().value()];
  }
  if (!atLeast(level, StrictnessLevel::Final)) {
    return;
  }
  // Goes through the dictionary rather than the objects, so that required types with no object are
  // reached.
  for (const auto& iddObject : dictionary) {
    // A type not counted above gets 0 here, which the required check depends on.
    const unsigned count = counts[iddObject.type().value()];
    if (iddObject.isUnique() && count > 1) {
      // Three objects of a unique type give one error, not three; it carries a default handle and
      // no name because it concerns the type.
      report.addError({ValidityErrorType(ValidityErrorType::Duplicate), iddObject.type(), Handle(), std::string(),
                       std::nullopt, std::to_string(count) + " objects of a type that allows one"});
    }
    if (iddObject.isRequired() && count == 0) {
      report.addError({ValidityErrorType(ValidityErrorType::NullAndRequired), iddObject.type(), Handle(),
                       std::string(), std::nullopt, "a required object is missing"});
    }
  }
}

}  // namespace detail
}  // namespace vantora
