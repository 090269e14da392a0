#include <roriruveru/energyplus/FieldCopy.hpp>

#include <roriruveru/utilities/core/StringHelpers.hpp>
#include <roriruveru/utilities/idd/IddObject.hpp>
#include <roriruveru/utilities/idf/WorkspaceObject.hpp>

namespace vantora::energyplus {

namespace {

  // The source's text for one field: a pointer as its target's name on the
  // other side, a choice key through the row's key pairs.
  std::optional<std::string> sourceText(const IdfObject& source, unsigned index, const TranslationRow& row,
                                        bool toEngine, const TargetNamer& namer) {
    auto text = source.getString(index);
    if (!text || text->empty()) {
      return text;
    }
    const auto field = source.iddObject().getField(index);
    if (!field) {
      return text;
    }
    if (namer && field->isObjectListField()) {
      if (const auto target = source.cast<WorkspaceObject>().getTarget(index)) {
        return namer(*target);
      }
      return text;
    }
    if (field->type() == IddFieldType(IddFieldType::ChoiceType)) {
      for (const auto& [modelKey, engineKey] : row.renamedKeys) {
        if (istringEqual(*text, toEngine ? modelKey : engineKey)) {
          return toEngine ? engineKey : modelKey;
        }
      }
    }
    return text;
  }

}  // namespace

std::vector<std::string> copyFieldsByName(const IdfObject& source, IdfObject& target, const TranslationRow& row,
                                          bool toEngine, const TargetNamer& namer) {
  std::vector<std::string> refused;
  const IddObject sourceIdd = source.iddObject();
  const IddObject targetIdd = target.iddObject();
  const unsigned first = targetIdd.hasHandleField() ? 1 : 0;
  std::vector<std::pair<unsigned, std::string>> values;
  for (unsigned i = first; i < targetIdd.numFields(); ++i) {
    const auto field = targetIdd.getField(i);
    if (!field) {
      continue;
    }
    std::string sourceName = field->name();
    for (const auto& [modelName, engineName] : row.renamedFields) {
      if (istringEqual(sourceName, toEngine ? engineName : modelName)) {
        sourceName = toEngine ? modelName : engineName;
        break;
      }
    }
    const auto sourceIndex = sourceIdd.getFieldIndex(sourceName);
    if (!sourceIndex || !sourceIdd.isNonextensibleField(*sourceIndex)) {
      continue;
    }
    auto text = sourceText(source, *sourceIndex, row, toEngine, namer);
    // The engine needs what the model leaves to its default.
    if ((!text || text->empty()) && field->isRequired()) {
      text = source.getString(*sourceIndex, true);
    }
    if (text && !text->empty()) {
      values.emplace_back(i, *text);
    }
  }
  for (const auto& [index, text] : values) {
    if (!target.setString(index, text)) {
      refused.push_back(targetIdd.getField(index)->name() + ": " + text);
    }
  }

  const auto groupSize = static_cast<unsigned>(sourceIdd.extensibleGroup().size());
  if (groupSize == 0 || groupSize != targetIdd.extensibleGroup().size()) {
    return refused;
  }
  const unsigned start = sourceIdd.numFields();
  std::vector<std::vector<std::string>> groups;
  for (unsigned g = 0; g < source.numExtensibleGroups(); ++g) {
    std::vector<std::string> group;
    for (unsigned f = 0; f < groupSize; ++f) {
      group.push_back(sourceText(source, start + g * groupSize + f, row, toEngine, namer).value_or(std::string()));
    }
    groups.push_back(std::move(group));
  }
  if (!groups.empty() && !target.setExtensibleGroups(groups)) {
    refused.push_back(targetIdd.extensibleGroup().front().name() + ": " + std::to_string(groups.size())
                      + " groups, more than it takes or with a value it refuses");
  }
  return refused;
}

bool setField(IdfObject& object, const std::string& fieldName, const std::string& value) {
  const auto index = object.iddObject().getFieldIndex(fieldName);
  if (!index) {
    return false;
  }
  return value.empty() ? object.resetField(*index) || object.isEmpty(*index) : object.setString(*index, value);
}

std::optional<std::string> getField(const IdfObject& object, const std::string& fieldName) {
  const auto index = object.iddObject().getFieldIndex(fieldName);
  if (!index) {
    return std::nullopt;
  }
  return object.getString(*index);
}

}  // namespace vantora::energyplus
