#ifndef RORIRUVERU_ENERGYPLUS_FIELDCOPY_HPP
#define RORIRUVERU_ENERGYPLUS_FIELDCOPY_HPP

#include <roriruveru/energyplus/CopyMemo.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/core/ProgressBar.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantora {
class IddField;
class WorkspaceObject;
}

namespace vantora::energyplus {

// How a pointer field's target is named on the other side; empty: its name.
using TargetNamer = std::function<std::string(const WorkspaceObject& target)>;

// Copies every field of `target` that `source` has under the same name (or
// the row's other name), pointers as target names and choice keys through the
// row's key pairs. When both types have extensible groups of one size, the
// groups are copied in order too. Answers the values the target refused, as
// "field: value".
// Without `copyGroups`, the groups are left for the caller to set.
std::vector<std::string> copyFieldsByName(const IdfObject& source, IdfObject& target, const TranslationRow& row,
                                          bool toEngine, const TargetNamer& namer = {}, bool copyGroups = true);
// A field index and the value the caller sets there in place of the source's.
using GivenField = std::pair<unsigned, std::string_view>;

// A new free object of the type holding what copyFieldsByName would copy into
// one, then the given values, with the values it refuses added to `refused`.
IdfObject copiedByName(const IdfObject& source, const IddObject& targetIdd, const TranslationRow& row, bool toEngine,
                       std::vector<std::string>& refused, const std::vector<GivenField>& given = {},
                       const TargetNamer& namer = {}, bool copyGroups = true, CopyMemo* memo = nullptr);
// What a copy by name takes: each (source field, target field) pair outside
// the extensible groups, and whether it takes the groups.
struct CopiedFields
{
  std::vector<std::pair<unsigned, unsigned>> fields;
  bool groups = false;
};
CopiedFields copiedFields(const IddObject& source, const IddObject& target, const TranslationRow& row, bool toEngine);

// What copyFieldsByName answers when `target` refuses `count` groups.
std::string refusedGroups(const IddObject& target, std::size_t count);

// Whether what is worked out for a type may be kept by its type number for
// the rest of the process: not for a schema read from custom text, which may
// reuse the built-in numbers for other fields and may not outlive the cache.
bool keptByTypeNumber(const IddObject& type);

// A field by its name; false (or empty) when the object has no such field or
// refuses the value.
bool setField(IdfObject& object, const std::string& fieldName, const std::string& value);
// The same by the field's index: an empty value resets the field.
bool setFieldAt(IdfObject& object, unsigned index, const std::string& value);
std::optional<std::string> getField(const IdfObject& object, const std::string& fieldName);
// A whole number by the field's name, the field's default where it is empty;
// empty when the object has no such field or it holds no whole number.
std::optional<int> getIntField(const IdfObject& object, const std::string& fieldName);

// Whether the field is the "… Object Type" of the "… Name" or "… Object Name"
// after it: the two name one object by its type and name.
bool namesTypeOfNext(const IddObject& idd, unsigned index);

// Whether two values of a field say the same: numbers as numbers ("1" and
// "1.0"), keys regardless of case.
bool sameFieldValue(const std::string& a, const std::string& b);
// Whether `value` says what the field holds by default; false without a default.
bool isFieldDefault(const IddField& field, const std::string& value);

// Calls `step` for each object, moving the bar, when given, one step each.
template <typename Object, typename Step>
void forEachWithProgress(const std::vector<Object>& objects, ProgressBar* progress, Step step) {
  if (progress != nullptr) {
    progress->setRange(0, static_cast<int>(objects.size()));
  }
  int done = 0;
  for (const auto& object : objects) {
    if (progress != nullptr) {
      progress->setValue(++done);
    }
    step(object);
  }
}

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_FIELDCOPY_HPP
