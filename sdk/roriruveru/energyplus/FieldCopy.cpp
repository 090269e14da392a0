#include <roriruveru/energyplus/FieldCopy.hpp>

#include <roriruveru/utilities/idd/IddObject.hpp>

namespace vantora::energyplus {

std::vector<std::string> copyFieldsByName(const IdfObject& source, IdfObject& target, const TranslationRow& row,
                                          bool toEngine) {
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
      if (sourceName == (toEngine ? engineName : modelName)) {
        sourceName = toEngine ? modelName : engineName;
      }
    }
    const auto sourceIndex = sourceIdd.getFieldIndex(sourceName);
    if (!sourceIndex) {
      continue;
    }
    const auto text = source.getString(*sourceIndex);
    if (text && !text->empty()) {
      values.emplace_back(i, *text);
    }
  }
  for (const auto& [index, text] : values) {
    if (!target.setString(index, text)) {
      refused.push_back(targetIdd.getField(index)->name() + ": " + text);
    }
  }
  return refused;
}

}  // namespace vantora::energyplus
