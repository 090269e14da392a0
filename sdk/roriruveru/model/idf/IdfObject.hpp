#ifndef RORIRUVERU_UTILITIES_IDF_IDFOBJECT_HPP
#define RORIRUVERU_UTILITIES_IDF_IDFOBJECT_HPP

// IdfObject: a handle onto one object's data (type, handle, field texts).
// Copies refer to the same object; the data lives in the shared
// detail::WorkspaceObject_Impl. A free IdfObject belongs to no workspace.
// Setters validate against the schema; a refused set returns false and
// changes nothing.

#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/ValidityReport.hpp>
#include <roriruveru/core/units/Quantity.hpp>

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace vantora {

namespace detail {
  class WorkspaceObject_Impl;
}

class IdfExtensibleGroup;

class IdfObject
{
 public:
  // A new free object of the type, with its non-extensible fields empty.
  explicit IdfObject(IddObjectType type);
  explicit IdfObject(const IddObject& iddObject);
  virtual ~IdfObject() = default;

  Handle handle() const;
  IddObject iddObject() const;
  IddObjectType iddObjectType() const;

  // Empty for types without a name field. With returnDefault an empty name
  // gives the schema default.
  std::optional<std::string> name(bool returnDefault = false) const;
  std::string nameString(bool returnDefault = false) const;
  // The type and, when there is one, the quoted name, for messages and logs:
  // "VT:Boiler:HotWater 'Boiler 1'", or "VT:Version" alone.
  std::string briefDescription() const;
  // The name stored: a taken name gets a number (" 1", " 2", ...). Empty
  // when refused (no name field, or an empty required name).
  std::optional<std::string> setName(const std::string& newName);

  unsigned numFields() const;
  unsigned numNonextensibleFields() const;
  unsigned minFields() const;
  std::optional<unsigned> maxFields() const;

  // Field texts. A field past the object's fields is empty (none), unless
  // returnUninitializedEmpty; an empty field gives its default with
  // returnDefault. Pointer fields of workspace objects give the target's name.
  std::optional<std::string> getString(unsigned index, bool returnDefault = false,
                                       bool returnUninitializedEmpty = false) const;
  std::optional<double> getDouble(unsigned index, bool returnDefault = false) const;
  std::optional<int> getInt(unsigned index, bool returnDefault = false) const;
  bool isEmpty(unsigned index) const;

  bool setString(unsigned index, const std::string& value);
  bool setDouble(unsigned index, double value);
  bool setInt(unsigned index, int value);
  // Empties the field; refused for the handle and required names.
  bool resetField(unsigned index);
  bool setAutosize(unsigned index);
  bool setAutocalculate(unsigned index);
  bool isAutosized(unsigned index) const;
  bool isAutocalculated(unsigned index) const;

  // The number in the field's SI units, or converted to its IP units; empty
  // for an empty, automatic or unitless field, or units that do not convert.
  std::optional<Quantity> getQuantity(unsigned index, bool returnDefault = false, bool returnIP = false) const;
  // Converts to the field's SI units first; false when they do not convert.
  bool setQuantity(unsigned index, const Quantity& quantity);

  bool isValid(StrictnessLevel level) const;
  ValidityReport validityReport(StrictnessLevel level) const;

  // Stored texts, handle first; pointer fields of workspace objects hold
  // handle texts. This is what a model file writes.
  std::vector<std::string> storedFields() const;

  unsigned numExtensibleGroups() const;
  std::vector<IdfExtensibleGroup> extensibleGroups() const;
  // An empty group when the index is out of range.
  IdfExtensibleGroup getExtensibleGroup(unsigned groupIndex) const;
  // The new group, or an empty group when refused (a value, the group size
  // or the maximum number of fields).
  IdfExtensibleGroup pushExtensibleGroup(const std::vector<std::string>& values = {});
  IdfExtensibleGroup insertExtensibleGroup(unsigned groupIndex, const std::vector<std::string>& values = {});
  // The removed values, or an empty vector when there is no group to remove.
  std::vector<std::string> popExtensibleGroup();
  std::vector<std::string> eraseExtensibleGroup(unsigned groupIndex);
  void clearExtensibleGroups();
  // Replaces every group at once, with one notification; all-or-nothing.
  bool setExtensibleGroups(const std::vector<std::vector<std::string>>& groups);
  // The same from numbers, group after group (coordinates, say), stored as
  // their formatDouble texts would be; refused whole where those would be.
  bool setNumericExtensibleGroups(const std::vector<double>& values);

  std::string comment() const;
  void setComment(const std::string& comment);
  std::optional<std::string> fieldComment(unsigned index, bool returnDefault = false) const;
  bool setFieldComment(unsigned index, const std::string& comment);

  template <typename T>
  std::optional<T> optionalCast() const {
    return optionalCastImpl<T>(m_impl);
  }
  // A T onto an implementation that a store's added or removed notification
  // carried, whether or not the object is still in its store; empty when the
  // object is no T.
  template <typename T>
  static std::optional<T> optionalCastImpl(const std::shared_ptr<detail::WorkspaceObject_Impl>& impl) {
    if (impl && T::matchesImpl(*impl)) {
      return T(impl);
    }
    return std::nullopt;
  }
  template <typename T>
  std::optional<T> tryCast() const {
    return optionalCast<T>();
  }
  // Throws std::bad_cast when the object is not a T.
  template <typename T>
  T cast() const {
    if (auto result = optionalCast<T>()) {
      return *result;
    }
    throw std::bad_cast();
  }

  template <typename T = detail::WorkspaceObject_Impl>
  std::shared_ptr<T> getImpl() const {
    return std::static_pointer_cast<T>(m_impl);
  }

  // Same object.
  friend bool operator==(const IdfObject& a, const IdfObject& b) { return a.m_impl == b.m_impl; }
  friend bool operator!=(const IdfObject& a, const IdfObject& b) { return a.m_impl != b.m_impl; }
  // An order for sets and maps, stable for the object's whole life.
  friend bool operator<(const IdfObject& a, const IdfObject& b);

  static bool matchesImpl(const detail::WorkspaceObject_Impl& /*impl*/) { return true; }

 protected:
  explicit IdfObject(std::shared_ptr<detail::WorkspaceObject_Impl> impl);

  std::shared_ptr<detail::WorkspaceObject_Impl> m_impl;
};

// The object as IDF text: the type line, then one field per line with its
// field-name comment; pointer fields of workspace objects give their
// target's name. No handle, so the text reads back into any workspace.
std::ostream& operator<<(std::ostream& os, const IdfObject& object);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_IDFOBJECT_HPP
