#ifndef RORIRUVERU_UTILITIES_IDF_WORKSPACEOBJECT_IMPL_HPP
#define RORIRUVERU_UTILITIES_IDF_WORKSPACEOBJECT_IMPL_HPP

// The one implementation behind IdfObject, WorkspaceObject and every model
// object handle: type, handle, field texts and the observer signals. It is
// owned by shared pointers (the workspace's index and every handle); the
// workspace only keeps a plain back pointer into it while it holds the object.
// Single-threaded, like the signals.

#include <roriruveru/core/nano/Signal.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <unordered_map>
#include <vector>

namespace vantora::detail {

class Workspace_Impl;

class WorkspaceObject_Impl : public std::enable_shared_from_this<WorkspaceObject_Impl>
{
 public:
  // A free object: a new handle, and as many empty fields as the type needs.
  explicit WorkspaceObject_Impl(const IddObject& iddObject);
  // An object with given field texts; the handle field, if any, is set from `handle`.
  WorkspaceObject_Impl(const IddObject& iddObject, std::vector<std::string> fields, const Handle& handle);

  WorkspaceObject_Impl(const WorkspaceObject_Impl&) = delete;
  WorkspaceObject_Impl& operator=(const WorkspaceObject_Impl&) = delete;

  // Signals. Each fires once per logical edit, after the edit is stored, so
  // the object already reads back its new state; an edit that changes nothing
  // fires nothing. Order: relationship changes, name change, data change, change.

  // Any change of the object.
  Nano::Signal<void()> onChange;
  // A field that is not a pointer changed, or fields were added or removed.
  Nano::Signal<void()> onDataChange;
  // The name changed.
  Nano::Signal<void()> onNameChange;
  // A pointer field changed: field index, new target handle, old target handle.
  Nano::Signal<void(int, Handle, Handle)> onRelationshipChange;
  // The object is leaving its workspace. It still reads its fields and handle;
  // the handle is null once the removal is complete.
  Nano::Signal<void(const Handle&)> onRemoveFromWorkspace;

  const Handle& handle() const { return m_handle; }
  bool initialized() const { return !m_handle.isNull(); }
  const IddObject& iddObject() const { return m_iddObject; }
  IddObjectType iddObjectType() const { return m_iddObject.type(); }

  // The workspace holding the object; null for a free or removed object.
  Workspace_Impl* workspace() const { return m_workspace; }
  // The workspace the object is or was in, while that workspace lives.
  std::shared_ptr<Workspace_Impl> lastWorkspace() const { return m_lastWorkspace.lock(); }

  // Fields as stored: pointer fields of workspace objects hold handle texts.
  const std::vector<std::string>& storedFields() const { return m_fields; }
  unsigned numFields() const { return static_cast<unsigned>(m_fields.size()); }
  unsigned numNonextensibleFields() const;

  // Pointer fields of workspace objects answer with their target's name.
  std::optional<std::string> getString(unsigned index, bool returnDefault = false,
                                       bool returnUninitializedEmpty = false) const;
  std::optional<double> getDouble(unsigned index, bool returnDefault = false) const;
  std::optional<int> getInt(unsigned index, bool returnDefault = false) const;
  bool isEmpty(unsigned index) const;

  // False, with nothing changed and nothing fired, when the schema refuses the
  // value. A pointer field takes a handle text or the name of a target. Port
  // fields (and extensible groups holding one) are refused outside a PortWrite.
  bool setString(unsigned index, std::string_view value);
  bool setDouble(unsigned index, double value);
  bool setInt(unsigned index, int value);
  bool setPointer(unsigned index, const Handle& target);

  std::shared_ptr<WorkspaceObject_Impl> getTarget(unsigned index) const;
  // The same without taking a share of the target, for checks that walk many objects.
  const WorkspaceObject_Impl* targetObject(unsigned index) const;
  // Objects with a pointer to this one, in the order they joined the workspace.
  std::vector<std::shared_ptr<WorkspaceObject_Impl>> sources() const;
  // The same, of one type only.
  std::vector<std::shared_ptr<WorkspaceObject_Impl>> sourcesOfType(IddObjectType type) const;
  std::size_t numSources() const { return m_sources.size(); }
  // Visits the objects pointing here, in no particular order and without
  // copying; for walks that look at many objects' sources.
  template <typename Visit>
  void forEachSource(Visit visit) const {
    for (const auto& source : m_sources) {
      visit(*source.object);
    }
  }

  std::optional<std::string> name(bool returnDefault = false) const;
  // The name actually stored (with a number added when the name is taken),
  // or empty when refused.
  std::optional<std::string> setName(std::string_view newName);

  unsigned numExtensibleGroups() const;
  // All-or-nothing; fewer values than the group size leave the rest empty.
  bool insertExtensibleGroup(unsigned groupIndex, const std::vector<std::string>& values);
  // The removed values (as getString gives them), or empty when refused.
  std::optional<std::vector<std::string>> eraseExtensibleGroup(unsigned groupIndex);
  void clearExtensibleGroups();

  const std::string& comment() const { return m_comment; }
  void setComment(std::string_view comment);
  std::optional<std::string> fieldComment(unsigned index, bool returnDefault = false) const;
  bool setFieldComment(unsigned index, std::string_view comment);
  // The comments given to single fields, by field index (no defaults).
  const std::unordered_map<unsigned, std::string>& storedFieldComments() const;

  // Appends the object as IDF text (see operator<< of IdfObject), without a
  // string per field: printing a large workspace is mostly this.
  void appendIdfText(std::string& out) const;
  // Appends the text of the object's free copy (what Workspace::toIdfFile
  // makes of it) without making the copy.
  void appendFreeCopyIdfText(std::string& out) const;

  // Replaces every extensible group at once (one notification); refused
  // whole when a value, a group size or the field limit is wrong.
  bool setExtensibleGroups(const std::vector<std::vector<std::string>>& groups);
  // The same from numbers, group after group, each stored as setDouble
  // stores it, which is as its formatDouble text would be stored; refused
  // whole also for a count that is not whole groups or a field that is not a number.
  bool setNumericExtensibleGroups(const std::vector<double>& values);

  // While a batch is open, edits of this object collect their notifications;
  // the outermost batch fires them once when it ends. Typed classes use it for
  // edits that touch several fields.
  class EditBatch
  {
   public:
    explicit EditBatch(WorkspaceObject_Impl& object);
    ~EditBatch();
    EditBatch(const EditBatch&) = delete;
    EditBatch& operator=(const EditBatch&) = delete;

   private:
    std::shared_ptr<WorkspaceObject_Impl> m_object;
  };

  // While one exists, the object's port fields take edits like any other
  // field. Only the HVAC topology calls open one, after checking their plan,
  // so that no generic editor can break a loop.
  class PortWrite
  {
   public:
    explicit PortWrite(WorkspaceObject_Impl& object);
    ~PortWrite();
    PortWrite(const PortWrite&) = delete;
    PortWrite& operator=(const PortWrite&) = delete;

   private:
    std::shared_ptr<WorkspaceObject_Impl> m_object;
  };

  // Insertion stamp; gives sources and listings a stable order.
  std::uint64_t order() const { return m_order; }

 private:
  friend class Workspace_Impl;

  struct Edit
  {
    bool data = false;
    bool name = false;
    std::vector<std::tuple<int, Handle, Handle>> relations;
  };

  bool isPointerField(unsigned index) const;
  // Whether a generic edit must leave the field alone.
  bool isGuardedPort(unsigned index) const;
  bool extensibleGroupHasPort() const;
  std::optional<IddField> fieldAt(unsigned index) const;
  // The text to store, or empty when refused.
  std::optional<std::string> storedValueFor(unsigned index, std::string_view value) const;
  // The same as a view of `value` where it is stored as given (the usual
  // case), else of a schema text or of `scratch`.
  std::optional<std::string_view> storedValueView(unsigned index, std::string_view value, std::string& scratch) const;
  std::optional<std::string_view> pointerTextView(unsigned index, std::string_view value, std::string& scratch) const;
  // What setDouble stores: what storedValueFor gives for the number's text,
  // made from the number itself.
  std::optional<std::string> storedNumberFor(unsigned index, const IddFieldData& field, double value) const;
  // Stores a checked value unless the store refuses the edit.
  bool storeChecked(unsigned index, std::optional<std::string> stored);
  void storeField(unsigned index, std::string value, Edit& edit);
  void growTo(unsigned count, Edit& edit);
  // The shared end of setting every extensible group: the checked texts in place of the groups.
  bool replaceExtensibleGroups(std::vector<std::string> stored);
  void notifyEdit(const Edit& edit);
  void fire(const Edit& edit);
  // onChange, then the store's onChange.
  void fireChange();
  Handle targetHandle(unsigned index) const;
  // Extensible groups were inserted or erased before others, or replaced.
  void noteFieldsShifted();
  std::unordered_map<unsigned, std::string>& fieldCommentsForWrite();
  void copyFieldCommentsFrom(const WorkspaceObject_Impl& other);

  Handle m_handle;
  IddObject m_iddObject;
  std::vector<std::string> m_fields;
  std::string m_comment;
  // Made on the first field comment: few objects have one.
  std::unique_ptr<std::unordered_map<unsigned, std::string>> m_fieldComments;

  Workspace_Impl* m_workspace = nullptr;
  std::weak_ptr<Workspace_Impl> m_lastWorkspace;
  std::uint64_t m_order = 0;
  int m_batchDepth = 0;
  int m_portWriteDepth = 0;
  // Set once the store has announced the object's removal.
  bool m_removalAnnounced = false;
  // Made when a batch holds back its first edit.
  std::unique_ptr<Edit> m_pending;
  std::uint32_t m_orderSlot = 0;
  std::uint32_t m_typeSlot = 0;
  // Objects pointing here, each with its number of pointer fields to here and
  // its type, so that the sources of one type are found without visiting the
  // others. Usually a handful, so a plain vector beats a hash table.
  struct Source
  {
    WorkspaceObject_Impl* object;
    unsigned count;
    int type;
  };
  std::vector<Source> m_sources;
  // The sources that pass `keep`, in the order they joined the workspace.
  template <typename Keep>
  std::vector<std::shared_ptr<WorkspaceObject_Impl>> sourcesWhere(Keep keep) const;
};

// Builds the fields of a new free object in one go, as its setString would
// store them one call at a time (names as given, other values normalised,
// the handle and port fields refused), without the notifications of each
// call. The bulk paths (reading input, copying a workspace out) use it.
class FreeFieldsBuilder
{
 public:
  explicit FreeFieldsBuilder(const IddObject& iddObject);

  // False, with nothing stored, where setString would refuse the value.
  bool set(unsigned index, std::string_view value);
  std::vector<std::string> take() { return std::move(m_fields); }
  // The fields built so far as a free object's IDF text, without making one.
  void appendIdfText(std::string& out) const;

 private:
  const IddObject& m_iddObject;
  std::vector<std::string> m_fields;
};

}  // namespace vantora::detail

#endif  // RORIRUVERU_UTILITIES_IDF_WORKSPACEOBJECT_IMPL_HPP
