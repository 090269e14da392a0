/*
 * Answers questions about object types and their fields from one read-only definition. The
 * definition's constructor derives the look-ups once; after that an object type is just a shared
 * pointer to it, and a field is the same pointer plus a position in the definition's field list,
 * so a field stays usable after the object it came from is gone. Callers count fields as they
 * appear in an object, where the extensible group may repeat, and fieldData folds such an index
 * onto the single group the definition stores.
 */
#include <roriruveru/model/idd/IddObject.hpp>

#include <roriruveru/core/StringHelpers.hpp>

#include <cctype>
#include <charconv>
#include <string_view>

namespace vantora {

namespace {

  // Built on first use and then shared, so all default-constructed objects hold the same pointer
  // and compare equal.
  std::shared_ptr<const detail::IddObject_Impl> catchallImpl() {
    static const auto impl = [] {
      detail::IddObjectData data;
      data.name = "Catchall";
      data.typeValue = 0;
      // A limit of 0 makes definitionIndex return -1 for every index, so no field is ever found.
      data.maxFields = 0;
      return std::make_shared<const detail::IddObject_Impl>(std::move(data), IddObjectType(IddObjectType::Catchall),
                                                            IddFileType(IddFileType::UserCustom));
    }();
    return impl;
  }

  // Lives at namespace scope because references() hands it out by reference.
  const std::vector<std::string> noStrings;

}  // namespace

namespace detail {

  // Fills the per-field tables in step with data.fields, so one definition index fits all of them.
  // The loop must read the member data, since the parameter has been moved from. If two field
  // names differ only in case, emplace keeps the first.
  IddObject_Impl::IddObject_Impl(IddObjectData objectData, IddObjectType objectType, IddFileType objectFileType)
    : data(std::move(objectData)), type(objectType), fileType(objectFileType) {
    for (unsigned i = 0; i < data.fields.size(); ++i) {
      fieldIndexByName.emplace(data.fields[i].name, i);
      isPointerDefinition.push_back(data.fields[i].type == IddFieldType::ObjectListType ? 1 : 0);
      isPortDefinition.push_back(data.fields[i].portDirection.empty() ? 0 : 1);
      hasPorts = hasPorts || !data.fields[i].portDirection.empty();
      // The name field is the first match only, and it must be spelled exactly "Name", be of alpha
      // type and lie outside the extensible group; the name look-up above ignores case, this test
      // does not.
      if (!nameFieldIndex && i < data.numNonextensibleFields && data.fields[i].name == "Name"
          && data.fields[i].type == IddFieldType::AlphaType) {
        nameFieldIndex = i;
      }
    }
  }

}  // namespace detail

// ---------------------------------------------------------------- IddField

IddField::IddField(std::shared_ptr<const detail::IddObject_Impl> object, unsigned definitionIndex)
  : m_object(std::move(object)), m_index(definitionIndex) {}

// There is no range check: m_index has to be a definition index, as the methods of IddObject
// supply, not an object's field index.
const detail::IddFieldData& IddField::properties() const {
  return m_object->data.fields[m_index];
}

const std::string& IddField::name() const {
  return properties().name;
}

const std::string& IddField::fieldId() const {
  return properties().fieldId;
}

IddFieldType IddField::type() const {
  return IddFieldType(properties().type);
}

std::vector<IddKey> IddField::keys() const {
  std::vector<IddKey> result;
  for (const auto& key : properties().keys) {
    result.emplace_back(key);
  }
  return result;
}

std::optional<IddKey> IddField::getKey(const std::string& text) const {
  for (const auto& key : properties().keys) {
    if (istringEqual(key, text)) {
      // Returns the schema's spelling rather than the caller's: asking for "YES" where the key is
      // "Yes" gives "Yes".
      return IddKey(key);
    }
  }
  return std::nullopt;
}

bool IddField::isHandleField() const {
  return properties().type == IddFieldType::HandleType;
}

bool IddField::isNameField() const {
  // The optional is tested first, so a type without a name field does not make field 0 look like
  // one.
  return m_object->nameFieldIndex && *m_object->nameFieldIndex == m_index;
}

bool IddField::isObjectListField() const {
  return properties().type == IddFieldType::ObjectListType;
}

bool IddField::isRequired() const {
  return properties().required;
}

bool IddField::isRetainCase() const {
  return properties().retainCase;
}

bool IddField::isAutosizable() const {
  return properties().autosizable;
}

bool IddField::isAutocalculatable() const {
  return properties().autocalculatable;
}

bool IddField::isExtensible() const {
  // The definition lists the fixed fields first: with 4 of them, indices 0 to 3 are fixed and 4
  // starts the group.
  return m_index >= m_object->data.numNonextensibleFields;
}

bool IddField::isPort() const {
  return !properties().portDirection.empty();
}

std::optional<std::string> IddField::unitsText(bool returnIP) const {
  const auto& props = properties();
  if (returnIP && !props.ipUnits.empty()) {
    return props.ipUnits;
  }
  if (props.units.empty()) {
    return std::nullopt;
  }
  return props.units;
}

// Because unitsText falls back, asking for IP can return an SI unit; the result does not tell
// which system was used.
std::optional<Unit> IddField::getUnits(bool returnIP) const {
  const auto text = unitsText(returnIP);
  if (!text) {
    return std::nullopt;
  }
  return createUnit(*text);
}

bool IddField::unitsBasedOnOtherField() const {
  return properties().unitsBasedOnOtherField;
}

std::optional<std::string> IddField::defaultValue() const {
  return properties().defaultValue;
}

std::optional<double> IddField::defaultDoubleValue() const {
  const auto& text = properties().defaultValue;
  if (!text) {
    return std::nullopt;
  }
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The whole text has to be a number: "0.5" gives 0.5, while "0.5 m" stops early and "autosize"
  // does not start, so both give an empty result. A value out of range for a double is also
  // reported through ec.
  if (ec != std::errc() || ptr != text->data() + text->size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> IddField::minBoundValue() const {
  return properties().minimum;
}

bool IddField::isMinBoundExclusive() const {
  return properties().minimumExclusive;
}

std::optional<double> IddField::maxBoundValue() const {
  return properties().maximum;
}

bool IddField::isMaxBoundExclusive() const {
  return properties().maximumExclusive;
}

const std::vector<std::string>& IddField::objectLists() const {
  return properties().objectLists;
}

const std::vector<std::string>& IddField::references() const {
  return properties().references;
}

const std::string& IddField::note() const {
  return properties().note;
}

// ---------------------------------------------------------------- IddObject

IddObject::IddObject() : m_impl(catchallImpl()) {}

IddObject::IddObject(std::shared_ptr<const detail::IddObject_Impl> impl) : m_impl(std::move(impl)) {}

const std::string& IddObject::name() const {
  return m_impl->data.name;
}

std::string IddObject::displayName() const {
  std::string_view text = name();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; a
  // "VT:" further in is left alone.
  if (text.rfind("VT:", 0) == 0) {
    text.remove_prefix(3);
  }
  std::string result;
  // The cast matters: passing a negative char to isupper or islower is undefined behaviour.
  auto isUpper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
  auto isLower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ':' || c == '_') {
      result.push_back(' ');
      continue;
    }
    // Words start at "aB" and at the last capital of "ABc" ("HVACLoop" -> "HVAC Loop").
    const bool wordStart = i > 0 && isUpper(c)
                           && (isLower(text[i - 1]) || (isUpper(text[i - 1]) && i + 1 < text.size() && isLower(text[i + 1])));
    if (wordStart && !result.empty() && result.back() != ' ') {
      result.push_back(' ');
    }
    result.push_back(c);
  }
  return result;
}

IddObjectType IddObject::type() const {
  return m_impl->type;
}

IddFileType IddObject::fileType() const {
  return m_impl->fileType;
}

const std::vector<std::string>& IddObject::modelClasses() const {
  return m_impl->data.modelClasses;
}

const std::string& IddObject::group() const {
  return m_impl->data.group;
}

const std::string& IddObject::memo() const {
  return m_impl->data.memo;
}

unsigned IddObject::numFields() const {
  return m_impl->data.numNonextensibleFields;
}

unsigned IddObject::minFields() const {
  return m_impl->data.minFields;
}

std::optional<unsigned> IddObject::maxFields() const {
  return m_impl->data.maxFields;
}

bool IddObject::isUnique() const {
  return m_impl->data.unique;
}

bool IddObject::isRequired() const {
  return m_impl->data.required;
}

bool IddObject::isExtensible() const {
  return m_impl->data.extensibleGroupSize > 0;
}

std::vector<IddField> IddObject::nonextensibleFields() const {
  std::vector<IddField> result;
  for (unsigned i = 0; i < m_impl->data.numNonextensibleFields; ++i) {
    result.emplace_back(m_impl, i);
  }
  return result;
}

std::vector<IddField> IddObject::extensibleGroup() const {
  std::vector<IddField> result;
  // Whatever follows the fixed fields is one copy of the group, so the result does not depend on
  // how often an object repeats it.
  for (unsigned i = m_impl->data.numNonextensibleFields; i < m_impl->data.fields.size(); ++i) {
    result.emplace_back(m_impl, i);
  }
  return result;
}

unsigned IddObject::extensibleGroupSize() const {
  return m_impl->data.extensibleGroupSize;
}

// With 4 fixed fields and a group of 3, index 9 maps to 4 + (9 - 4) % 3 = 6. Null means the index
// is past the limit, or past the fixed fields of a type that has no group. The pointer is valid
// only while the definition lives.
const detail::IddFieldData* IddObject::fieldData(unsigned index) const {
  const int definition = m_impl->definitionIndex(index);
  return definition < 0 ? nullptr : &m_impl->data.fields[static_cast<unsigned>(definition)];
}

std::optional<IddField> IddObject::getField(unsigned index) const {
  const auto* field = fieldData(index);
  if (!field) {
    return std::nullopt;
  }
  // The distance from the start of the list recovers the definition index, so in a type with 4
  // fixed fields and a group of 3, getField(9) equals getField(6).
  return IddField(m_impl, static_cast<unsigned>(field - m_impl->data.fields.data()));
}

std::optional<IddField> IddObject::getField(const std::string& fieldName) const {
  // Looking up by string_view relies on the map's hash and equality both being transparent;
  // without that this call would not compile.
  auto it = m_impl->fieldIndexByName.find(std::string_view(fieldName));
  if (it == m_impl->fieldIndexByName.end()) {
    return std::nullopt;
  }
  return IddField(m_impl, it->second);
}

// For a field of the group, add multiples of the group size to reach later repeats: with 4 fixed
// fields and a group of 3, index 5 in the first group becomes 5 + 2 * 3 = 11 in the third.
std::optional<unsigned> IddObject::getFieldIndex(const std::string& fieldName) const {
  auto it = m_impl->fieldIndexByName.find(std::string_view(fieldName));
  if (it == m_impl->fieldIndexByName.end()) {
    return std::nullopt;
  }
  return it->second;
}

bool IddObject::isNonextensibleField(unsigned index) const {
  return index < m_impl->data.numNonextensibleFields;
}

bool IddObject::isExtensibleField(unsigned index) const {
  // The second test rejects indices past maxFields and every index of a type without a group.
  return !isNonextensibleField(index) && fieldData(index) != nullptr;
}

bool IddObject::hasHandleField() const {
  // Only the first field counts; a handle-typed field further down does not. The empty test
  // protects the access to element 0, which Catchall lacks.
  return !m_impl->data.fields.empty() && m_impl->data.fields[0].type == IddFieldType::HandleType;
}

bool IddObject::hasNameField() const {
  return m_impl->nameFieldIndex.has_value();
}

std::optional<unsigned> IddObject::nameFieldIndex() const {
  return m_impl->nameFieldIndex;
}

const std::vector<std::string>& IddObject::references() const {
  if (!m_impl->nameFieldIndex) {
    return noStrings;
  }
  return m_impl->data.fields[*m_impl->nameFieldIndex].references;
}

// Takes an object's field index, so each repeat of the group gives the same lists; an index with
// no field gives an empty result.
std::vector<std::string> IddObject::objectLists(unsigned index) const {
  const auto* field = fieldData(index);
  if (!field) {
    return {};
  }
  return field->objectLists;
}

}  // namespace vantora
