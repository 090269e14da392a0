#ifndef RORIRUVERU_UTILITIES_IDF_WORKSPACE_HPP
#define RORIRUVERU_UTILITIES_IDF_WORKSPACE_HPP

// Workspace: a shared handle onto one object store. Copies share the store;
// its address is the store's identity. Look-ups by handle, by type and by
// name cost in proportion to their answers. The store validates every field
// write at its StrictnessLevel and keeps names unique within each reference
// class (unless the level is None).

#include <roriruveru/model/idd/IddFieldType.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantora {

class IdfFile;

class Workspace
{
 public:
  explicit Workspace(StrictnessLevel level = StrictnessLevel::Draft, IddFileType fileType = IddFileType::Vantora);
  // A store holding copies of the file's objects; pointer fields naming other
  // objects of the file are resolved by name.
  Workspace(const IdfFile& idfFile, StrictnessLevel level = StrictnessLevel::Draft);
  virtual ~Workspace() = default;

  StrictnessLevel strictnessLevel() const;
  IddFileType iddFileType() const;

  std::optional<WorkspaceObject> getObject(const Handle& handle) const;
  // Every object, in the order it joined the store; sorted, by type and then by name.
  std::vector<WorkspaceObject> objects(bool sorted = false) const;
  std::vector<WorkspaceObject> allObjects() const { return objects(); }
  std::size_t numObjects() const;
  // Objects of one type, in the order they joined the store.
  std::vector<WorkspaceObject> getObjectsByType(IddObjectType type) const;
  std::size_t numObjectsOfType(IddObjectType type) const;
  // Names compare ignoring case; without exactMatch, "Name 3" style numbered
  // names match too.
  std::vector<WorkspaceObject> getObjectsByName(const std::string& name, bool exactMatch = true) const;
  std::optional<WorkspaceObject> getObjectByTypeAndName(IddObjectType type, const std::string& name) const;
  // Objects whose name field joins the reference class, e.g. "ScheduleNames".
  std::vector<WorkspaceObject> getObjectsByReference(const std::string& referenceName) const;

  // Copies of free objects (new handles); pointer fields naming objects of the
  // set or of the store are resolved. Empty when a type is not in the store's
  // dictionary.
  std::optional<WorkspaceObject> addObject(const IdfObject& idfObject);
  std::vector<WorkspaceObject> addObjects(const std::vector<IdfObject>& idfObjects);
  // The same, for objects handed over: those that nothing else holds join as
  // they are and keep their handles (see Workspace_Impl::addObjects). A set
  // the store refuses stays in `idfObjects`.
  std::vector<WorkspaceObject> addObjects(std::vector<IdfObject>&& idfObjects);
  // Copies of objects of another (or this) store; pointers among them follow
  // the copies, pointers to objects of this store stay, others are emptied.
  std::vector<WorkspaceObject> insertObjects(const std::vector<WorkspaceObject>& objects);
  // Bulk load of stored texts, for model files. See Workspace_Impl::addRecords.
  // The moving form saves copying every field text.
  std::vector<WorkspaceObject> addObjectsFromRecords(const std::vector<WorkspaceObjectRecord>& records,
                                                     std::string* error = nullptr,
                                                     std::vector<std::string>* warnings = nullptr);
  std::vector<WorkspaceObject> addObjectsFromRecords(std::vector<WorkspaceObjectRecord>&& records,
                                                     std::string* error = nullptr,
                                                     std::vector<std::string>* warnings = nullptr);

  // A new store of the same kind with copies of every object; see
  // Workspace_Impl::clone.
  Workspace clone(bool keepHandles = false) const;

  // Removes the objects and what the store's rules take along; answers every
  // removed object.
  std::vector<IdfObject> removeObjects(const std::vector<Handle>& handles);

  // Fires after any object of the store changed, and once after each
  // addition or removal of objects: the hook of a document's modified mark.
  Nano::Signal<void()>& onChange() const { return m_impl->onChange; }

  bool isValid(StrictnessLevel level) const;
  ValidityReport validityReport(StrictnessLevel level) const;

  // Free copies of the objects, in order, pointer fields holding the names of
  // their targets: what an input file writes.
  IdfFile toIdfFile() const;
  // Prints what toIdfFile().print would, without making the copies.
  void printIdf(std::ostream& output) const;
  // The same text as one string, written once into its final buffer.
  std::string idfText() const;

  template <typename T = detail::Workspace_Impl>
  std::shared_ptr<T> getImpl() const {
    return std::static_pointer_cast<T>(m_impl);
  }

  friend bool operator==(const Workspace& a, const Workspace& b) { return a.m_impl == b.m_impl; }
  friend bool operator!=(const Workspace& a, const Workspace& b) { return a.m_impl != b.m_impl; }

 protected:
  friend class WorkspaceObject;
  explicit Workspace(std::shared_ptr<detail::Workspace_Impl> impl);

  std::vector<WorkspaceObject> wrap(const std::vector<detail::ImplPtr>& impls) const;

  std::shared_ptr<detail::Workspace_Impl> m_impl;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_WORKSPACE_HPP
