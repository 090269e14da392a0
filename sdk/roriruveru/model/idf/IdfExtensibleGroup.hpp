#ifndef RORIRUVERU_UTILITIES_IDF_IDFEXTENSIBLEGROUP_HPP
#define RORIRUVERU_UTILITIES_IDF_IDFEXTENSIBLEGROUP_HPP

// One extensible group of an object (one vertex, one layer): a view over the
// object's fields from the group's first field. Field indices here count
// within the group. The group does not follow later inserts or erases of
// groups before it; take a fresh one after changing the object's groups.

#include <roriruveru/model/idf/IdfObject.hpp>

namespace vantora {

class WorkspaceObject;

class IdfExtensibleGroup
{
 public:
  // An empty group (one that refers to nothing).
  IdfExtensibleGroup() = default;

  bool empty() const;
  unsigned groupIndex() const { return m_groupIndex; }
  unsigned numFields() const;
  // The object's field index of field `fieldIndex` of this group.
  unsigned objectFieldIndex(unsigned fieldIndex) const;
  std::vector<std::string> fields() const;

  std::optional<std::string> getString(unsigned fieldIndex, bool returnDefault = false) const;
  std::optional<double> getDouble(unsigned fieldIndex, bool returnDefault = false) const;
  std::optional<int> getInt(unsigned fieldIndex, bool returnDefault = false) const;
  bool isEmpty(unsigned fieldIndex) const;
  bool setString(unsigned fieldIndex, const std::string& value);
  bool setDouble(unsigned fieldIndex, double value);
  bool setInt(unsigned fieldIndex, int value);
  bool setPointer(unsigned fieldIndex, const Handle& target);
  std::optional<WorkspaceObject> getTarget(unsigned fieldIndex) const;

  // The object the group belongs to; throws std::bad_cast for an empty group.
  IdfObject idfObject() const;

  template <typename T>
  std::optional<T> optionalCast() const {
    if (empty()) {
      return std::nullopt;
    }
    return T(*this);
  }

 protected:
  friend class IdfObject;
  IdfExtensibleGroup(std::shared_ptr<detail::WorkspaceObject_Impl> impl, unsigned groupIndex);

  std::shared_ptr<detail::WorkspaceObject_Impl> m_impl;
  unsigned m_groupIndex = 0;
};

// Extensible groups of workspace objects; the same operations.
class WorkspaceExtensibleGroup : public IdfExtensibleGroup
{
 public:
  WorkspaceExtensibleGroup() = default;
  explicit WorkspaceExtensibleGroup(const IdfExtensibleGroup& group) : IdfExtensibleGroup(group) {}
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_IDFEXTENSIBLEGROUP_HPP
