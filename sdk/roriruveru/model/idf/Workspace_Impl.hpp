#ifndef RORIRUVERU_UTILITIES_IDF_WORKSPACE_IMPL_HPP
#define RORIRUVERU_UTILITIES_IDF_WORKSPACE_IMPL_HPP

// The object store behind Workspace and model::Model: owns its objects and
// keeps the indices (by handle, by type, by name, insertion order) that make
// every look-up cost in proportion to its answer, never to the whole store.
// Subclasses (the model) decide what travels with an object on removal and
// cloning through the few virtual hooks below.

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddFieldType.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idf/FlatSlots.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vantora {

class WorkspaceObject;

// One object to load in bulk: its type and its field texts as stored, the
// handle first for types that have one; pointer fields hold handle texts.
struct WorkspaceObjectRecord
{
  IddObjectType type;
  std::vector<std::string> fields;
  // Comments of the object and of single fields (index, text).
  std::string comment = {};
  std::vector<std::pair<std::size_t, std::string>> fieldComments = {};
  // The handle of an object whose type has no handle field, which its
  // pointers name; a new one when null.
  Handle handle = {};
};

namespace detail {

using ImplPtr = std::shared_ptr<WorkspaceObject_Impl>;

// The store's objects by handle. Handles are random, so their hash spreads
// them well. No order: listings go by insertion order elsewhere.
class HandleIndex
{
 public:
  std::size_t size() const { return m_slots.size(); }
  // The object with `handle`, or null; the pointer stays valid until the next insert or erase.
  const ImplPtr* find(const Handle& handle) const {
    const std::size_t i = slotOf(handle);
    return i == Slots::none ? nullptr : &m_slots.at(i);
  }
  WorkspaceObject_Impl* get(const Handle& handle) const {
    const ImplPtr* found = find(handle);
    return found ? found->get() : nullptr;
  }
  bool contains(const Handle& handle) const { return find(handle) != nullptr; }
  // Keyed by the object's handle, which must not change while it is here and
  // must not be here yet.
  void insert(ImplPtr object) {
    const std::uint64_t hash = hashOf(object->handle());
    m_slots.insert(hash, std::move(object));
  }
  // Answers whether the handle was here.
  bool erase(const Handle& handle) {
    const std::size_t i = slotOf(handle);
    if (i == Slots::none) {
      return false;
    }
    m_slots.eraseAt(i);
    return true;
  }
  // Hands every object to `take`, in no particular order, and leaves the index empty.
  template <typename Take>
  void takeAll(Take take) {
    m_slots.takeAll(take);
  }
  // Room for `count` objects without growing.
  void reserve(std::size_t count) { m_slots.reserve(count); }
  std::size_t capacity() const { return m_slots.capacity(); }

 private:
  using Slots = FlatSlots<ImplPtr>;
  static std::uint64_t hashOf(const Handle& handle) { return std::hash<Handle>()(handle); }
  std::size_t slotOf(const Handle& handle) const {
    return m_slots.find(hashOf(handle), [&handle](const ImplPtr& object) { return object->handle() == handle; });
  }

  Slots m_slots;
};

// The store's named objects by the case-blind hash of their names, instead of
// a node and a copy of the name per object. The names are read from the
// objects themselves; a rename tells the store the old name, whose hash finds
// the entry. Several objects may share a name and a hash.
class NameIndex
{
 public:
  std::size_t size() const { return m_slots.size(); }
  void insert(std::uint64_t hash, WorkspaceObject_Impl* object) { m_slots.insert(hash, object); }
  // Answers whether `object` was here under `hash`.
  bool erase(std::uint64_t hash, const WorkspaceObject_Impl* object) {
    const std::size_t i = m_slots.find(hash, [object](const WorkspaceObject_Impl* entry) { return entry == object; });
    if (i == FlatSlots<WorkspaceObject_Impl*>::none) {
      return false;
    }
    m_slots.eraseAt(i);
    return true;
  }
  // Every object indexed under `hash`, in no particular order.
  template <typename Visit>
  void forEachWithHash(std::uint64_t hash, Visit visit) const {
    m_slots.forEachWithHash(hash, visit);
  }
  // Every entry as (hash, object), in no particular order.
  template <typename Visit>
  void forEach(Visit visit) const {
    m_slots.forEach(visit);
  }
  // Room for `count` entries without growing.
  void reserve(std::size_t count) { m_slots.reserve(count); }
  std::size_t capacity() const { return m_slots.capacity(); }

 private:
  FlatSlots<WorkspaceObject_Impl*> m_slots;
};

class Workspace_Impl : public std::enable_shared_from_this<Workspace_Impl>
{
 public:
  Workspace_Impl(StrictnessLevel level, IddFileType fileType);
  virtual ~Workspace_Impl();

  Workspace_Impl(const Workspace_Impl&) = delete;
  Workspace_Impl& operator=(const Workspace_Impl&) = delete;

  // Fire after an object joined the store, and while an object leaves it
  // (it still reads its fields then). Arguments: the object, its type, its handle.
  Nano::Signal<void(std::shared_ptr<WorkspaceObject_Impl>, IddObjectType, UUID)> addWorkspaceObjectPtr;
  Nano::Signal<void(std::shared_ptr<WorkspaceObject_Impl>, IddObjectType, UUID)> removeWorkspaceObjectPtr;
  Nano::Signal<void(const WorkspaceObject&, const IddObjectType&, const UUID&)> addWorkspaceObject;
  Nano::Signal<void(const WorkspaceObject&, const IddObjectType&, const UUID&)> removeWorkspaceObject;
  // Fires after anything in the store changed: an object's edit (after the
  // object's own onChange), and once after each addition or removal of objects.
  Nano::Signal<void()> onChange;

  StrictnessLevel strictnessLevel() const { return m_strictness; }
  void setStrictnessLevel(StrictnessLevel level) { m_strictness = level; }
  IddFileType iddFileType() const { return m_fileType; }
  const IddFileAndFactoryWrapper& dictionary() const { return m_dictionary; }

  std::size_t numObjects() const { return m_byHandle.size(); }
  // Grows whenever an object joins or leaves, a pointer field changes or an
  // object's port groups move: what is worked out from the links may be kept
  // while it stays the same.
  std::uint64_t linkGeneration() const { return m_linkGeneration; }
  ImplPtr getObject(const Handle& handle) const;
  std::vector<ImplPtr> objects() const;
  std::vector<ImplPtr> getObjectsByType(IddObjectType type) const;
  std::size_t numObjectsOfType(IddObjectType type) const;
  std::vector<ImplPtr> getObjectsByName(std::string_view name, bool exactMatch = true) const;
  std::vector<ImplPtr> getObjectsByReference(const std::string& referenceName) const;

  // A new object of `type` with a fresh handle and, where the type has a
  // name, a new unique name made from `baseName` ("Space" gives "Space 1").
  ImplPtr createObject(IddObjectType type, const std::string& baseName);
  // Adds free objects (for example from an IdfFile) with new handles; pointer
  // fields naming other objects of the set or of the store are resolved.
  // Empty when a type is not in the store's dictionary.
  std::vector<ImplPtr> addObjects(const std::vector<ImplPtr>& freeObjects);
  // The same, but a free object that only this vector holds, that was never
  // in a store and that nobody listens to joins as it is, keeping its handle,
  // instead of as a copy: a translation hands over many thousands at once.
  std::vector<ImplPtr> addObjects(std::vector<ImplPtr>&& freeObjects);
  // Copies objects of any store in, with new handles; pointers among them are
  // remapped, pointers to objects outside the set are kept when the target is
  // in this store and cleared otherwise. Answers the copies in the same order.
  std::vector<ImplPtr> insertCopies(const std::vector<ImplPtr>& originals);
  // Bulk load from records, fast: values are stored as given, names are kept.
  // Empty with a reason when a record has no valid handle, a duplicate handle,
  // a type outside the dictionary or too many fields. Pointers to handles that
  // are not in the store, or to an object the field does not take, are
  // cleared and told in `warnings` one by one, or logged without it.
  std::vector<ImplPtr> addRecords(std::vector<WorkspaceObjectRecord>&& records, std::string* error = nullptr,
                                  std::vector<std::string>* warnings = nullptr);

  // A new store of the same kind holding copies of every object, in order.
  // With keepHandles the copies keep their handles (a scratch copy whose
  // objects the original's handles still find); otherwise each gets a new
  // one and pointers follow.
  std::shared_ptr<Workspace_Impl> clone(bool keepHandles) const;

  // Removes `object` and what the store's rules take along; answers every
  // removed object, `object` first.
  std::vector<ImplPtr> removeObject(const ImplPtr& object);
  std::vector<ImplPtr> removeObjects(const std::vector<ImplPtr>& objects);

  // While one is open, objects added to the store hold back their added
  // notifications; the outermost batch fires them, in the order the objects
  // came, when it ends. An object made of several (a ruleset and its default
  // day) is thus complete when anyone hears of it.
  class AdditionBatch
  {
   public:
    explicit AdditionBatch(Workspace_Impl& workspace);
    ~AdditionBatch();
    AdditionBatch(const AdditionBatch&) = delete;
    AdditionBatch& operator=(const AdditionBatch&) = delete;

   private:
    std::shared_ptr<Workspace_Impl> m_workspace;
  };

  // "VT:ThermalZone" -> "Thermal Zone": the base of the names of new objects.
  static std::string defaultBaseName(const IddObject& iddObject);

  // Names: unique among objects whose name fields share a reference class.
  bool isNameTaken(std::string_view name, const WorkspaceObject_Impl& object) const;
  std::string uniqueName(const std::string& base, const WorkspaceObject_Impl& object, bool alwaysNumber);

  template <typename T>
  std::shared_ptr<T> getImpl() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

 protected:
  // An empty store of this kind, for clone.
  virtual std::shared_ptr<Workspace_Impl> newEmptyStore() const;
  // What leaves the store with `object`; the default is the object alone.
  virtual std::vector<ImplPtr> removalSet(const ImplPtr& object) const;
  // Whether the store's rules, beyond the schema, let `object` take an edit:
  // from field `first` on, `erased` fields give way to `inserted` (stored
  // texts). Asked before every field and group edit is stored; the default
  // says yes.
  virtual bool acceptsEdit(const WorkspaceObject_Impl& object, unsigned first, unsigned erased,
                           const std::vector<std::string>& inserted) const;
  // Called once the objects that leave are known, before anyone hears of it,
  // so that the store's rules can mend the objects that stay.
  virtual void prepareRemoval(const std::vector<ImplPtr>& removed);

 private:
  friend class WorkspaceObject_Impl;

  // Whether adding these objects gives a type that holds one object a second
  // one; a store without checks (strictness None) takes them.
  bool addsSecondUnique(const std::vector<ImplPtr>& objects) const;
  // Whether addObjects may take `object` over rather than copy it.
  bool canTakeOver(const ImplPtr& object) const;

  struct Slots
  {
    std::vector<WorkspaceObject_Impl*> items;  // null where an object left
    std::size_t holes = 0;
  };

  void insert(const ImplPtr& object);
  void fireAdded(const std::vector<ImplPtr>& objects);
  void indexName(WorkspaceObject_Impl* object, const std::string& oldName, const std::string& newName);
  // Visits the objects of the store named `name`, ignoring case, in no
  // particular order.
  template <typename Visit>
  void forEachNamed(std::string_view name, Visit visit) const;
  void addSource(WorkspaceObject_Impl* target, WorkspaceObject_Impl* source);
  // For a source that has just joined: its entries on a target can only be the
  // last one, so a target with many sources is not searched.
  void addNewSource(WorkspaceObject_Impl* target, WorkspaceObject_Impl* source);
  void dropSource(WorkspaceObject_Impl* target, WorkspaceObject_Impl* source);
  // Whether `field` may point at objects of `targetType`: one of its object
  // lists is among the type's references.
  static bool fieldTakesType(const IddField& field, const IddObject& targetType);
  static bool fieldTakesType(const IddFieldData& field, const IddObject& targetType);
  // The same for a target that must also be in this store.
  bool acceptsTarget(const IddField& field, const WorkspaceObject_Impl& target) const;
  // The object a pointer field's text names: in engine input a reference is
  // a name, whatever it looks like, and a handle only where no object has the
  // name; in a model a handle, else a name.
  std::optional<Handle> resolvePointer(const IddField& field, std::string_view text) const;
  bool namesFirst() const;
  bool referencesShared(const IddObject& a, const IddObject& b) const;
  static void compact(Slots& slots, bool typeSlots);

  int m_additionDepth = 0;
  std::vector<ImplPtr> m_heldAdditions;

  StrictnessLevel m_strictness;
  IddFileType m_fileType;
  IddFileAndFactoryWrapper m_dictionary;
  std::uint64_t m_nextOrder = 1;
  std::uint64_t m_linkGeneration = 0;
  HandleIndex m_byHandle;
  Slots m_ordered;
  std::unordered_map<int, Slots> m_byType;
  // By name, ignoring case.
  NameIndex m_byName;
  std::unordered_map<std::string, unsigned, CaseBlindHash, CaseBlindEqual> m_nameCounters;
  mutable std::unordered_map<std::string, std::vector<IddObjectType>> m_typesByReference;
};

}  // namespace detail
}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_WORKSPACE_IMPL_HPP
