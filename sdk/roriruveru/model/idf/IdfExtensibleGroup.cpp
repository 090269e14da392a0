/*
 * Turns a position within one repeating group into a field index of the whole object and passes
 * the read or write on to that object. It keeps only a shared pointer and a group number, so the
 * field accessors ask the object for its group count again on each call. Out of range, reads give
 * nullopt, isEmpty gives true and setters give false.
 */
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>

#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

namespace vantora {

IdfExtensibleGroup::IdfExtensibleGroup(std::shared_ptr<detail::WorkspaceObject_Impl> impl, unsigned groupIndex)
  : m_impl(std::move(impl)), m_groupIndex(groupIndex) {}

bool IdfExtensibleGroup::empty() const {
  // A group turns empty once its object has shrunk to m_groupIndex groups or fewer.
  return !m_impl || m_groupIndex >= m_impl->numExtensibleGroups();
}

unsigned IdfExtensibleGroup::numFields() const {
  // The size comes from the schema and can be non-zero for a group past the end, so accessors test
  // empty() too.
  return m_impl ? m_impl->iddObject().extensibleGroupSize() : 0;
}

unsigned IdfExtensibleGroup::objectFieldIndex(unsigned fieldIndex) const {
  // Needs an object and checks no range: with 4 leading fields and groups of 3, field 1 of group 2
  // is 4 + 2 * 3 + 1 = 11, but field 3 would land in group 3.
  return m_impl->iddObject().numFields() + m_groupIndex * numFields() + fieldIndex;
}

std::vector<std::string> IdfExtensibleGroup::fields() const {
  std::vector<std::string> result;
  if (empty()) {
    return result;
  }
  for (unsigned i = 0; i < numFields(); ++i) {
    // A missing value becomes an empty string, so positions in the result stay equal to field
    // indices.
    result.push_back(m_impl->getString(objectFieldIndex(i)).value_or(std::string()));
  }
  return result;
}

std::optional<std::string> IdfExtensibleGroup::getString(unsigned fieldIndex, bool returnDefault) const {
  if (empty() || fieldIndex >= numFields()) {
    return std::nullopt;
  }
  return m_impl->getString(objectFieldIndex(fieldIndex), returnDefault);
}

std::optional<double> IdfExtensibleGroup::getDouble(unsigned fieldIndex, bool returnDefault) const {
  if (empty() || fieldIndex >= numFields()) {
    return std::nullopt;
  }
  return m_impl->getDouble(objectFieldIndex(fieldIndex), returnDefault);
}

std::optional<int> IdfExtensibleGroup::getInt(unsigned fieldIndex, bool returnDefault) const {
  if (empty() || fieldIndex >= numFields()) {
    return std::nullopt;
  }
  return m_impl->getInt(objectFieldIndex(fieldIndex), returnDefault);
}

bool IdfExtensibleGroup::isEmpty(unsigned fieldIndex) const {
  return empty() || fieldIndex >= numFields() || m_impl->isEmpty(objectFieldIndex(fieldIndex));
}

bool IdfExtensibleGroup::setString(unsigned fieldIndex, const std::string& value) {
  // The tests come first because objectFieldIndex dereferences m_impl.
  return !empty() && fieldIndex < numFields() && m_impl->setString(objectFieldIndex(fieldIndex), value);
}

bool IdfExtensibleGroup::setDouble(unsigned fieldIndex, double value) {
  return !empty() && fieldIndex < numFields() && m_impl->setDouble(objectFieldIndex(fieldIndex), value);
}

bool IdfExtensibleGroup::setInt(unsigned fieldIndex, int value) {
  return !empty() && fieldIndex < numFields() && m_impl->setInt(objectFieldIndex(fieldIndex), value);
}

bool IdfExtensibleGroup::setPointer(unsigned fieldIndex, const Handle& target) {
  return !empty() && fieldIndex < numFields() && m_impl->setPointer(objectFieldIndex(fieldIndex), target);
}

std::optional<WorkspaceObject> IdfExtensibleGroup::getTarget(unsigned fieldIndex) const {
  if (empty() || fieldIndex >= numFields()) {
    return std::nullopt;
  }
  if (auto target = m_impl->getTarget(objectFieldIndex(fieldIndex))) {
    return WorkspaceObject(target);
  }
  return std::nullopt;
}

IdfObject IdfExtensibleGroup::idfObject() const {
  // Only the pointer counts here: a group number past the end still gives the object.
  if (!m_impl) {
    throw std::bad_cast();
  }
  return WorkspaceObject(m_impl);
}

}  // namespace vantora
