#ifndef RORIRUVERU_UTILITIES_IDF_WORKSPACEOBJECT_HPP
#define RORIRUVERU_UTILITIES_IDF_WORKSPACEOBJECT_HPP

// WorkspaceObject: an IdfObject that lives in a Workspace, so its pointer
// fields can name other objects of the store (stored by handle) and others can
// point at it. Removal goes through the store's rules.

#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>

#include <string_view>
#include <vector>

namespace vantora {

class Workspace;
namespace detail {
  class Workspace_Impl;
}

class WorkspaceObject : public IdfObject
{
 public:
  // The workspace the object is or was in; throws vantora::Exception when
  // that workspace no longer exists or the object never was in one.
  Workspace workspace() const;
  // False once the object has left its workspace.
  bool initialized() const;

  std::optional<WorkspaceObject> getTarget(unsigned index) const;
  std::vector<WorkspaceObject> getTargets() const;
  // The target must be in the same workspace and of a kind the field's object
  // lists accept; a null handle empties the field.
  bool setPointer(unsigned index, const Handle& target);

  // Objects pointing at this one, in the order they joined the workspace.
  std::vector<WorkspaceObject> sources() const;
  std::vector<WorkspaceObject> getSources(IddObjectType type) const;
  unsigned numSources() const;

  // Removes the object and whatever the store's rules take along; answers
  // every removed object, this one first. Empty for an object not in a store.
  std::vector<IdfObject> remove();

  static bool matchesImpl(const detail::WorkspaceObject_Impl& /*impl*/) { return true; }

 protected:
  friend class IdfObject;
  friend class IdfFile;
  friend class Workspace;
  friend class IdfExtensibleGroup;
  friend class detail::Workspace_Impl;
  explicit WorkspaceObject(std::shared_ptr<detail::WorkspaceObject_Impl> impl);
};

// Name orders for sorted lists: by name ignoring case, then by handle, so
// equal names still sort the same way every time.
struct WorkspaceObjectNameLess
{
  bool operator()(const WorkspaceObject& a, const WorkspaceObject& b) const;
};

struct WorkspaceObjectNameGreater
{
  bool operator()(const WorkspaceObject& a, const WorkspaceObject& b) const;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_WORKSPACEOBJECT_HPP
