#include <roriruveru/energyplus/FieldCopy.hpp>

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <tuple>

namespace vantora::energyplus {

namespace {

  struct SourceField
  {
    unsigned index = 0;
    bool isPointer = false;
    bool isChoice = false;
  };

  // Which source field feeds which target field, worked out once per pair of
  // types and row: large models copy the same pairs many thousand times.
  struct CopyPlan
  {
    struct Field
    {
      unsigned target;
      SourceField source;
      bool required;  // the source's default stands in for an empty value
    };
    std::vector<Field> fields;
    unsigned groupSize = 0;  // 0: the groups are not copied
    unsigned sourceStart = 0;
    std::vector<SourceField> groupFields;
    // By place in the group, the target's definitions, where none of the
    // group's fields is a name, handle or port: then a value is stored as
    // the schema reads it, the rule of the builder for such fields, without
    // the builder's look-ups for each. A surface's vertices are most of the
    // values a large input copies. Empty: each value goes through the builder.
    std::vector<const detail::IddFieldData*> groupDefinitions;
    // By place in the group, whether the source's text is the value itself:
    // no pointer, no choice key to translate.
    std::vector<char> groupTextAsStored;
  };

  SourceField sourceField(const IddObject& idd, unsigned index) {
    const auto field = idd.getField(index);
    return {index, field && field->isObjectListField(),
            field && field->type() == IddFieldType(IddFieldType::ChoiceType)};
  }

  CopyPlan makePlan(const IddObject& sourceIdd, const IddObject& targetIdd, const TranslationRow& row, bool toEngine) {
    CopyPlan plan;
    const unsigned first = targetIdd.hasHandleField() ? 1 : 0;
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
      plan.fields.push_back(
        {i, sourceField(sourceIdd, *sourceIndex), field->isRequired() || (toEngine && row.writesDefaults)});
    }
    const auto sourceGroup = sourceIdd.extensibleGroup();
    const auto targetGroup = targetIdd.extensibleGroup();
    if (!sourceGroup.empty() && sourceGroup.size() == targetGroup.size()) {
      plan.groupSize = static_cast<unsigned>(sourceGroup.size());
      plan.sourceStart = sourceIdd.numFields();
      for (unsigned f = 0; f < plan.groupSize; ++f) {
        plan.groupFields.push_back(sourceField(sourceIdd, plan.sourceStart + f));
        const auto& read = plan.groupFields.back();
        plan.groupTextAsStored.push_back(!read.isPointer && !read.isChoice
                                         && !sourceIdd.impl().isPointerField(plan.sourceStart + f));
      }
      const auto& target = targetIdd.impl();
      const unsigned targetStart = targetIdd.numFields();
      const bool nameInGroups = target.nameFieldIndex && *target.nameFieldIndex >= targetStart;
      for (unsigned f = 0; f < plan.groupSize && !nameInGroups; ++f) {
        const int position = target.definitionIndex(targetStart + f);
        if (position < 0) {
          break;
        }
        const auto& definition = target.data.fields[static_cast<unsigned>(position)];
        if (definition.type == IddFieldType::HandleType || target.isPortField(targetStart + f)) {
          break;
        }
        plan.groupDefinitions.push_back(&definition);
      }
      if (plan.groupDefinitions.size() != plan.groupSize) {
        plan.groupDefinitions.clear();
      }
    }
    return plan;
  }

  const CopyPlan& planFor(const IddObject& sourceIdd, const IddObject& targetIdd, const TranslationRow& row,
                          bool toEngine, CopyPlan& uncached) {
    if (!keptByTypeNumber(sourceIdd) || !keptByTypeNumber(targetIdd)) {
      uncached = makePlan(sourceIdd, targetIdd, row, toEngine);
      return uncached;
    }
    using Key = std::tuple<int, int, const TranslationRow*, bool>;
    thread_local std::map<Key, CopyPlan> plans;
    // Input objects come grouped by type, so the plan asked for is mostly
    // the one asked for last; the map's nodes stay where they are.
    thread_local std::pair<Key, const CopyPlan*> last{Key(), nullptr};
    const Key key(sourceIdd.type().value(), targetIdd.type().value(), &row, toEngine);
    if (last.second != nullptr && last.first == key) {
      return *last.second;
    }
    auto it = plans.find(key);
    if (it == plans.end()) {
      it = plans.emplace(key, makePlan(sourceIdd, targetIdd, row, toEngine)).first;
    }
    last = {key, &it->second};
    return it->second;
  }

  // The source's text for one field: a pointer as its target's name on the
  // other side, a choice key through the row's key pairs.
  std::optional<std::string> sourceText(const IdfObject& source, const SourceField& field, const TranslationRow& row,
                                        bool toEngine, const TargetNamer& namer) {
    if (namer && field.isPointer && !source.isEmpty(field.index)) {
      // The target is looked up once: its name is what the source's text would read.
      if (const auto target = source.cast<WorkspaceObject>().getTarget(field.index)) {
        return target->nameString().empty() ? std::string() : namer(*target);
      }
    }
    auto text = source.getString(field.index);
    if (!text || text->empty() || (namer && field.isPointer)) {
      return text;
    }
    if (field.isChoice) {
      for (const auto& [modelKey, engineKey] : row.renamedKeys) {
        if (istringEqual(*text, toEngine ? modelKey : engineKey)) {
          return toEngine ? engineKey : modelKey;
        }
      }
    }
    return text;
  }

  // What the source's getString answers for the field, as a view of the
  // stored text where it lies: a copy of every value was most of a copy.
  std::optional<std::string_view> storedText(const detail::WorkspaceObject_Impl& source, unsigned index,
                                             std::string& scratch, CopyMemo* memo) {
    const auto& fields = source.storedFields();
    if (index >= fields.size()) {
      return std::nullopt;
    }
    const std::string& stored = fields[index];
    if (stored.empty() || source.workspace() == nullptr || !source.iddObject().impl().isPointerField(index)) {
      return std::string_view(stored);
    }
    const auto targetName = [&] {
      const auto target = source.getTarget(index);
      return target ? target->name().value_or(std::string()) : std::string();
    };
    if (memo != nullptr && memo->store == nullptr) {
      memo->store = source.workspace();
    }
    if (memo == nullptr || memo->store != source.workspace()) {
      scratch = targetName();
      return std::string_view(scratch);
    }
    auto known = memo->targetNames.find(stored);
    if (known == memo->targetNames.end()) {
      known = memo->targetNames.emplace(stored, targetName()).first;
    }
    return std::string_view(known->second);
  }

  // normalizedFieldView, answered from the memo where it holds the text.
  std::optional<std::string_view> readGroupValue(CopyMemo* memo, const detail::IddFieldData& field,
                                                 std::string_view text, std::string& scratch) {
    if (memo == nullptr) {
      return detail::normalizedFieldView(field, text, scratch);
    }
    constexpr std::size_t slots = 4096;
    if (memo->readings.empty()) {
      memo->readings.resize(slots);
    }
    const std::size_t hash = std::hash<std::string_view>{}(text) ^ (reinterpret_cast<std::uintptr_t>(&field) >> 4);
    auto& slot = memo->readings[hash % slots];
    if (slot.field != &field || slot.text != text) {
      const auto view = detail::normalizedFieldView(field, text, scratch);
      slot.field = &field;
      slot.text.assign(text);
      slot.accepted = view.has_value();
      slot.asGiven = view && view->data() == text.data() && view->size() == text.size();
      slot.stored.assign(view && !slot.asGiven ? *view : std::string_view());
    }
    if (!slot.accepted) {
      return std::nullopt;
    }
    return slot.asGiven ? text : std::string_view(slot.stored);
  }

  // sourceText without a copy of each value; `scratch` holds what is not in the source.
  std::optional<std::string_view> sourceView(const IdfObject& source, const detail::WorkspaceObject_Impl& impl,
                                             const SourceField& field, const TranslationRow& row, bool toEngine,
                                             const TargetNamer& namer, std::string& scratch, CopyMemo* memo) {
    if (namer && field.isPointer) {
      auto text = sourceText(source, field, row, toEngine, namer);
      if (!text) {
        return std::nullopt;
      }
      scratch = std::move(*text);
      return std::string_view(scratch);
    }
    const auto text = storedText(impl, field.index, scratch, memo);
    if (!text || text->empty() || !field.isChoice) {
      return text;
    }
    for (const auto& [modelKey, engineKey] : row.renamedKeys) {
      if (istringEqual(*text, toEngine ? modelKey : engineKey)) {
        return std::string_view(toEngine ? engineKey : modelKey);
      }
    }
    return text;
  }

  // The fields copyFieldsByName stores into a new object, built in one go;
  // empty where it would refuse a value, for the caller to copy one by one
  // and hear which.
  std::optional<std::vector<std::string>> builtFields(const IdfObject& source, const IddObject& targetIdd,
                                                      const CopyPlan& plan, const TranslationRow& row, bool toEngine,
                                                      const std::vector<GivenField>& given, const TargetNamer& namer,
                                                      bool copyGroups, CopyMemo* memo, bool memoReadings) {
    const auto impl = source.getImpl<detail::WorkspaceObject_Impl>();
    detail::FreeFieldsBuilder builder(targetIdd);
    std::string scratch;
    for (const auto& field : plan.fields) {
      if (std::any_of(given.begin(), given.end(), [&](const GivenField& g) { return g.first == field.target; })) {
        continue;
      }
      auto text = sourceView(source, *impl, field.source, row, toEngine, namer, scratch, memo);
      if ((!text || text->empty()) && field.required && !field.source.isPointer) {
        const auto fallback = source.getString(field.source.index, true);
        text = fallback ? std::optional<std::string_view>(scratch = *fallback) : std::nullopt;
      }
      if (text && !text->empty() && !builder.set(field.target, *text)) {
        return std::nullopt;
      }
    }
    for (const auto& field : given) {
      if (!builder.set(field.first, field.second)) {
        return std::nullopt;
      }
    }
    if (plan.groupSize == 0 || !copyGroups) {
      return builder.take();
    }
    const unsigned count =
      source.numFields() > plan.sourceStart ? (source.numFields() - plan.sourceStart) / plan.groupSize : 0;
    if (count == 0) {
      return builder.take();
    }
    // The limits setExtensibleGroups holds the groups to, all or none.
    const unsigned targetStart = targetIdd.numFields();
    const unsigned fieldCount = targetStart + count * plan.groupSize;
    if (const auto maximum = targetIdd.maxFields(); (maximum && fieldCount > *maximum) || fieldCount < targetIdd.minFields()) {
      return std::nullopt;
    }
    if (!plan.groupDefinitions.empty()) {
      std::vector<std::string> fields = builder.take();
      // Values past the fields built so far are made in place, not set into empty texts.
      fields.reserve(fieldCount);
      const auto& stored = impl->storedFields();
      std::string normalized;
      for (unsigned g = 0; g < count; ++g) {
        for (unsigned f = 0; f < plan.groupSize; ++f) {
          SourceField at = plan.groupFields[f];
          at.index += g * plan.groupSize;
          std::optional<std::string_view> text;
          if (plan.groupTextAsStored[f] == 0) {
            text = sourceView(source, *impl, at, row, toEngine, namer, scratch, memo);
          } else if (at.index < stored.size()) {
            text = stored[at.index];
          }
          const auto value = readGroupValue(memoReadings ? memo : nullptr, *plan.groupDefinitions[f],
                                            text.value_or(std::string_view()), normalized);
          if (!value) {
            return std::nullopt;
          }
          if (const unsigned index = targetStart + g * plan.groupSize + f; index < fields.size()) {
            fields[index].assign(*value);
          } else {
            fields.emplace_back(*value);
          }
        }
      }
      return fields;
    }
    // Last group first: the fields grow to their full count once, not once per group.
    for (unsigned g = count; g-- > 0;) {
      for (unsigned f = 0; f < plan.groupSize; ++f) {
        SourceField at = plan.groupFields[f];
        at.index += g * plan.groupSize;
        const auto text = sourceView(source, *impl, at, row, toEngine, namer, scratch, memo);
        if (!builder.set(targetStart + g * plan.groupSize + f, text.value_or(std::string_view()))) {
          return std::nullopt;
        }
      }
    }
    return builder.take();
  }

}  // namespace

bool keptByTypeNumber(const IddObject& type) {
  return type.fileType().value() != IddFileType::UserCustom;
}

std::vector<std::string> copyFieldsByName(const IdfObject& source, IdfObject& target, const TranslationRow& row,
                                          bool toEngine, const TargetNamer& namer, bool copyGroups) {
  std::vector<std::string> refused;
  CopyPlan uncached;
  const CopyPlan& plan = planFor(source.iddObject(), target.iddObject(), row, toEngine, uncached);
  for (const auto& field : plan.fields) {
    auto text = sourceText(source, field.source, row, toEngine, namer);
    // The engine needs what the model leaves to its default; a pointer has none.
    if ((!text || text->empty()) && field.required && !field.source.isPointer) {
      text = source.getString(field.source.index, true);
    }
    if (text && !text->empty() && !target.setString(field.target, *text)) {
      refused.push_back(target.iddObject().getField(field.target)->name() + ": " + *text);
    }
  }

  if (plan.groupSize == 0 || !copyGroups) {
    return refused;
  }
  const unsigned count = source.numFields() > plan.sourceStart ? (source.numFields() - plan.sourceStart) / plan.groupSize : 0;
  // Sized up front: a surface's vertices are most of what a large input copies.
  std::vector<std::vector<std::string>> groups(count);
  for (unsigned g = 0; g < count; ++g) {
    std::vector<std::string>& group = groups[g];
    group.reserve(plan.groupSize);
    for (const auto& field : plan.groupFields) {
      SourceField at = field;
      at.index += g * plan.groupSize;
      group.push_back(sourceText(source, at, row, toEngine, namer).value_or(std::string()));
    }
  }
  if (!groups.empty() && !target.setExtensibleGroups(groups)) {
    refused.push_back(refusedGroups(target.iddObject(), groups.size()));
  }
  return refused;
}

IdfObject copiedByName(const IdfObject& source, const IddObject& targetIdd, const TranslationRow& row, bool toEngine,
                       std::vector<std::string>& refused, const std::vector<GivenField>& given, const TargetNamer& namer,
                       bool copyGroups, CopyMemo* memo) {
  CopyPlan uncached;
  const CopyPlan& plan = planFor(source.iddObject(), targetIdd, row, toEngine, uncached);
  // Readings are kept by definition: only those of the built-in schema, which outlive the memo.
  const bool memoReadings = memo != nullptr && &plan != &uncached;
  if (auto fields = builtFields(source, targetIdd, plan, row, toEngine, given, namer, copyGroups, memo, memoReadings)) {
    return *IdfObject::optionalCastImpl<IdfObject>(
      std::make_shared<detail::WorkspaceObject_Impl>(targetIdd, std::move(*fields), createUUID()));
  }
  IdfObject target(targetIdd);
  const auto refusedHere = copyFieldsByName(source, target, row, toEngine, namer, copyGroups);
  // The source's value of a given field is not the caller's to hear of, as when built in one go.
  const auto isGiven = [&](const std::string& value) {
    return std::any_of(given.begin(), given.end(), [&](const GivenField& field) {
      const auto definition = targetIdd.getField(field.first);
      return definition && value.starts_with(definition->name() + ": ");
    });
  };
  std::copy_if(refusedHere.begin(), refusedHere.end(), std::back_inserter(refused),
               [&](const std::string& value) { return given.empty() || !isGiven(value); });
  for (const auto& field : given) {
    target.setString(field.first, std::string(field.second));
  }
  return target;
}

CopiedFields copiedFields(const IddObject& source, const IddObject& target, const TranslationRow& row, bool toEngine) {
  CopyPlan uncached;
  const CopyPlan& plan = planFor(source, target, row, toEngine, uncached);
  CopiedFields result;
  result.groups = plan.groupSize != 0;
  for (const auto& field : plan.fields) {
    result.fields.emplace_back(field.source.index, field.target);
  }
  return result;
}

std::string refusedGroups(const IddObject& target, std::size_t count) {
  const auto group = target.extensibleGroup();
  return (group.empty() ? std::string() : group.front().name()) + ": " + std::to_string(count)
         + " groups, more than it takes or with a value it refuses";
}

bool setFieldAt(IdfObject& object, unsigned index, const std::string& value) {
  return value.empty() ? object.resetField(index) || object.isEmpty(index) : object.setString(index, value);
}

bool setField(IdfObject& object, const std::string& fieldName, const std::string& value) {
  const auto index = object.iddObject().getFieldIndex(fieldName);
  return index && setFieldAt(object, *index, value);
}

std::optional<std::string> getField(const IdfObject& object, const std::string& fieldName) {
  const auto index = object.iddObject().getFieldIndex(fieldName);
  if (!index) {
    return std::nullopt;
  }
  return object.getString(*index);
}

std::optional<int> getIntField(const IdfObject& object, const std::string& fieldName) {
  const auto index = object.iddObject().getFieldIndex(fieldName);
  return index ? object.getInt(*index, true) : std::nullopt;
}

bool namesTypeOfNext(const IddObject& idd, unsigned index) {
  constexpr std::string_view tail = " Object Type";
  const auto type = idd.getField(index);
  const auto name = idd.getField(index + 1);
  if (!type || !name || !type->name().ends_with(tail)) {
    return false;
  }
  const std::string head = type->name().substr(0, type->name().size() - tail.size());
  return istringEqual(name->name(), head + " Name") || istringEqual(name->name(), head + " Object Name");
}

bool sameFieldValue(const std::string& a, const std::string& b) {
  if (istringEqual(a, b)) {
    return true;
  }
  const auto x = vantora::detail::parseDouble(a);
  const auto y = vantora::detail::parseDouble(b);
  return x && y && *x == *y;
}

bool isFieldDefault(const IddField& field, const std::string& value) {
  const auto byDefault = field.defaultValue();
  return byDefault && sameFieldValue(value, *byDefault);
}

}  // namespace vantora::energyplus
