/*
 * Gives callers a handle on one input object whose data lives in a shared implementation object,
 * to which nearly every call is forwarded. Constructing from a type or schema object creates a new
 * implementation; constructing from a shared pointer attaches to an existing one, so changes made
 * through one handle show in others holding the same pointer. What is added here is mostly
 * translation: refusals become empty results, values are converted between a field's units and
 * those asked for, and extensible groups are handed out as handles tied to the same
 * implementation. Field access goes by index, and setters report refusal through their return
 * value.
 */
#include <roriruveru/model/idf/IdfObject.hpp>

#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <ostream>

namespace vantora {

namespace {

  // Throws when the factory holds no schema object for the type. As the constructor calls this in
  // its initializer list, no half-built object without a schema can result.
  IddObject iddObjectFor(IddObjectType type) {
    if (auto iddObject = IddFactory::instance().getObject(type)) {
      return *iddObject;
    }
    throw Exception("No schema object for the type " + type.valueName());
  }

}  // namespace

IdfObject::IdfObject(IddObjectType type)
  : m_impl(std::make_shared<detail::WorkspaceObject_Impl>(iddObjectFor(type))) {}

IdfObject::IdfObject(const IddObject& iddObject) : m_impl(std::make_shared<detail::WorkspaceObject_Impl>(iddObject)) {}

// Shares the given implementation instead of creating one. The pointer must not be null, since the
// methods dereference it without a check.
IdfObject::IdfObject(std::shared_ptr<detail::WorkspaceObject_Impl> impl) : m_impl(std::move(impl)) {}

Handle IdfObject::handle() const {
  return m_impl->handle();
}

IddObject IdfObject::iddObject() const {
  return m_impl->iddObject();
}

IddObjectType IdfObject::iddObjectType() const {
  return m_impl->iddObjectType();
}

std::optional<std::string> IdfObject::name(bool returnDefault) const {
  return m_impl->name(returnDefault);
}

// An object without a name and one whose name is empty both give an empty string; name() tells
// them apart.
std::string IdfObject::nameString(bool returnDefault) const {
  return m_impl->name(returnDefault).value_or(std::string());
}

std::string IdfObject::briefDescription() const {
  std::string result = iddObject().name();
  // The explicit this-> is needed because the local variable of the same name is already in scope
  // in its own initializer. A Zone named Attic gives "Zone 'Attic'"; without a name only the type
  // is given.
  if (const auto name = this->name(); name && !name->empty()) {
    result += " '" + *name + "'";
  }
  return result;
}

std::optional<std::string> IdfObject::setName(const std::string& newName) {
  return m_impl->setName(newName);
}

unsigned IdfObject::numFields() const {
  return m_impl->numFields();
}

unsigned IdfObject::numNonextensibleFields() const {
  return m_impl->numNonextensibleFields();
}

// Comes from the schema, as maxFields() does, so it doesn't change with the fields this object
// holds; numFields() asks the object itself.
unsigned IdfObject::minFields() const {
  return m_impl->iddObject().minFields();
}

std::optional<unsigned> IdfObject::maxFields() const {
  return m_impl->iddObject().maxFields();
}

std::optional<std::string> IdfObject::getString(unsigned index, bool returnDefault,
                                                 bool returnUninitializedEmpty) const {
  return m_impl->getString(index, returnDefault, returnUninitializedEmpty);
}

std::optional<double> IdfObject::getDouble(unsigned index, bool returnDefault) const {
  return m_impl->getDouble(index, returnDefault);
}

std::optional<int> IdfObject::getInt(unsigned index, bool returnDefault) const {
  return m_impl->getInt(index, returnDefault);
}

bool IdfObject::isEmpty(unsigned index) const {
  return m_impl->isEmpty(index);
}

bool IdfObject::setString(unsigned index, const std::string& value) {
  return m_impl->setString(index, value);
}

bool IdfObject::setDouble(unsigned index, double value) {
  return m_impl->setDouble(index, value);
}

bool IdfObject::setInt(unsigned index, int value) {
  return m_impl->setInt(index, value);
}

// Goes through the ordinary string setter, so a reset can be refused like any other value.
bool IdfObject::resetField(unsigned index) {
  return m_impl->setString(index, "");
}

bool IdfObject::setAutosize(unsigned index) {
  return m_impl->setString(index, std::string(detail::autosizeWord));
}

bool IdfObject::setAutocalculate(unsigned index) {
  return m_impl->setString(index, std::string(detail::autocalculateWord));
}

// Asks for the default as well, so a field left unset counts as autosized when its default says
// so.
bool IdfObject::isAutosized(unsigned index) const {
  const auto text = m_impl->getString(index, true);
  return text && detail::isAutosizeText(*text);
}

bool IdfObject::isAutocalculated(unsigned index) const {
  const auto text = m_impl->getString(index, true);
  return text && detail::isAutocalculateText(*text);
}

// Stored numbers are in the field's SI units. A stored 10 in a field with units m and ft comes
// back as 10 m, or as about 32.8 ft with returnIP. Empty when the field, its value or the units
// asked for are missing.
std::optional<Quantity> IdfObject::getQuantity(unsigned index, bool returnDefault, bool returnIP) const {
  const auto field = m_impl->iddObject().getField(index);
  const auto value = m_impl->getDouble(index, returnDefault);
  if (!field || !value) {
    return std::nullopt;
  }
  const auto siUnits = field->getUnits(false);
  if (!siUnits) {
    return std::nullopt;
  }
  const Quantity si(*value, *siUnits);
  if (!returnIP) {
    return si;
  }
  const auto ipUnits = field->getUnits(true);
  if (!ipUnits) {
    return std::nullopt;
  }
  return convert(si, *ipUnits);
}

// Converts to the field's SI units before storing, so about 32.8 ft is written as 10 in a field
// kept in m. Nothing is written when the field has no units or the conversion fails.
bool IdfObject::setQuantity(unsigned index, const Quantity& quantity) {
  const auto field = m_impl->iddObject().getField(index);
  if (!field) {
    return false;
  }
  const auto siUnits = field->getUnits(false);
  if (!siUnits) {
    return false;
  }
  const auto si = convert(quantity, *siUnits);
  return si && m_impl->setDouble(index, si->value());
}

// Builds the whole report and keeps only the verdict; call validityReport() once when both are
// wanted.
bool IdfObject::isValid(StrictnessLevel level) const {
  return validityReport(level).isValid();
}

ValidityReport IdfObject::validityReport(StrictnessLevel level) const {
  ValidityReport report(level);
  detail::checkObject(*m_impl, level, m_impl->workspace(), report);
  return report;
}

std::vector<std::string> IdfObject::storedFields() const {
  return m_impl->storedFields();
}

unsigned IdfObject::numExtensibleGroups() const {
  return m_impl->numExtensibleGroups();
}

std::vector<IdfExtensibleGroup> IdfObject::extensibleGroups() const {
  std::vector<IdfExtensibleGroup> result;
  const unsigned count = m_impl->numExtensibleGroups();
  for (unsigned i = 0; i < count; ++i) {
    result.push_back(IdfExtensibleGroup(m_impl, i));
  }
  return result;
}

// With three groups the indexes 0 to 2 are accepted; anything beyond yields a default-constructed
// group, not an exception.
IdfExtensibleGroup IdfObject::getExtensibleGroup(unsigned groupIndex) const {
  if (groupIndex >= m_impl->numExtensibleGroups()) {
    return IdfExtensibleGroup();
  }
  return IdfExtensibleGroup(m_impl, groupIndex);
}

// Inserting at the current count appends: with three groups the new one gets index 3.
IdfExtensibleGroup IdfObject::pushExtensibleGroup(const std::vector<std::string>& values) {
  return insertExtensibleGroup(m_impl->numExtensibleGroups(), values);
}

IdfExtensibleGroup IdfObject::insertExtensibleGroup(unsigned groupIndex, const std::vector<std::string>& values) {
  if (!m_impl->insertExtensibleGroup(groupIndex, values)) {
    return IdfExtensibleGroup();
  }
  // Made only after the insertion succeeded, when this index refers to the new group.
  return IdfExtensibleGroup(m_impl, groupIndex);
}

std::vector<std::string> IdfObject::popExtensibleGroup() {
  const unsigned count = m_impl->numExtensibleGroups();
  // The count is unsigned, so without this check count - 1 would wrap round to the largest value.
  if (count == 0) {
    return {};
  }
  return m_impl->eraseExtensibleGroup(count - 1).value_or(std::vector<std::string>());
}

// An empty result means that nothing was erased, as when the implementation refuses the index.
std::vector<std::string> IdfObject::eraseExtensibleGroup(unsigned groupIndex) {
  return m_impl->eraseExtensibleGroup(groupIndex).value_or(std::vector<std::string>());
}

void IdfObject::clearExtensibleGroups() {
  m_impl->clearExtensibleGroups();
}

bool IdfObject::setExtensibleGroups(const std::vector<std::vector<std::string>>& groups) {
  return m_impl->setExtensibleGroups(groups);
}

bool IdfObject::setNumericExtensibleGroups(const std::vector<double>& values) {
  return m_impl->setNumericExtensibleGroups(values);
}

std::string IdfObject::comment() const {
  return m_impl->comment();
}

void IdfObject::setComment(const std::string& comment) {
  m_impl->setComment(comment);
}

std::optional<std::string> IdfObject::fieldComment(unsigned index, bool returnDefault) const {
  return m_impl->fieldComment(index, returnDefault);
}

bool IdfObject::setFieldComment(unsigned index, const std::string& comment) {
  return m_impl->setFieldComment(index, comment);
}

// Orders by identity, not content: two objects with equal fields are still distinct in a set, and
// the order can differ between runs. std::less guarantees a total order over unrelated pointers,
// which the built-in < does not.
bool operator<(const IdfObject& a, const IdfObject& b) {
  // The address never changes while a handle exists, so sets stay ordered
  // even when an object they hold is removed.
  return std::less<const void*>()(a.m_impl.get(), b.m_impl.get());
}

std::ostream& operator<<(std::ostream& os, const IdfObject& object) {
  std::string text;
  object.getImpl()->appendIdfText(text);
  // An unformatted write, so a width or fill set on the stream does not alter the text.
  return os.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace vantora
