/*
 * Wraps a shared implementation object as a value type: calls are forwarded to m_impl, and
 * implementation pointers that come back are wrapped again before they reach the caller. Removal
 * is carried out by the workspace, not by the object itself. The two function objects at the end
 * order objects by name, both from one three-way comparison.
 */
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

namespace vantora {

WorkspaceObject::WorkspaceObject(std::shared_ptr<detail::WorkspaceObject_Impl> impl) : IdfObject(std::move(impl)) {}

Workspace WorkspaceObject::workspace() const {
  // lastWorkspace can still answer after the object has left the store, while initialized() looks
  // at the current workspace and gives false then.
  auto workspace = m_impl->lastWorkspace();
  if (!workspace) {
    throw Exception("The object is not in a workspace");
  }
  return Workspace(workspace);
}

bool WorkspaceObject::initialized() const {
  return m_impl->initialized() && m_impl->workspace() != nullptr;
}

std::optional<WorkspaceObject> WorkspaceObject::getTarget(unsigned index) const {
  if (auto target = m_impl->getTarget(index)) {
    return WorkspaceObject(target);
  }
  return std::nullopt;
}

std::vector<WorkspaceObject> WorkspaceObject::getTargets() const {
  std::vector<WorkspaceObject> result;
  // Fields without a target are skipped, so a position in the result is not a field index.
  for (unsigned i = 0; i < m_impl->numFields(); ++i) {
    if (auto target = m_impl->getTarget(i)) {
      result.push_back(WorkspaceObject(std::move(target)));
    }
  }
  return result;
}

bool WorkspaceObject::setPointer(unsigned index, const Handle& target) {
  return m_impl->setPointer(index, target);
}

std::vector<WorkspaceObject> WorkspaceObject::sources() const {
  std::vector<WorkspaceObject> result;
  for (auto& source : m_impl->sources()) {
    result.push_back(WorkspaceObject(std::move(source)));
  }
  return result;
}

std::vector<WorkspaceObject> WorkspaceObject::getSources(IddObjectType type) const {
  std::vector<WorkspaceObject> result;
  for (auto& source : m_impl->sources()) {
    if (source->iddObjectType() == type) {
      result.push_back(WorkspaceObject(std::move(source)));
    }
  }
  return result;
}

unsigned WorkspaceObject::numSources() const {
  return static_cast<unsigned>(m_impl->numSources());
}

std::vector<IdfObject> WorkspaceObject::remove() {
  std::vector<IdfObject> result;
  auto* workspace = m_impl->workspace();
  if (!workspace) {
    return result;
  }
  for (auto& removed : workspace->removeObject(m_impl)) {
    result.push_back(WorkspaceObject(std::move(removed)));
  }
  return result;
}

namespace {

  // "Zone" and "ZONE" are equal to istringLess, so the plain comparison decides: 'O' sorts before
  // 'o' and "ZONE" comes first. The objects' own order settles only identical names, which leaves
  // 0 for two objects neither of which is less than the other.
  int compareNames(const WorkspaceObject& a, const WorkspaceObject& b) {
    const std::string nameA = a.nameString();
    const std::string nameB = b.nameString();
    if (istringLess(nameA, nameB)) {
      return -1;
    }
    if (istringLess(nameB, nameA)) {
      return 1;
    }
    if (nameA != nameB) {
      return nameA < nameB ? -1 : 1;
    }
    if (a < b) {
      return -1;
    }
    return b < a ? 1 : 0;
  }

}  // namespace

bool WorkspaceObjectNameLess::operator()(const WorkspaceObject& a, const WorkspaceObject& b) const {
  return compareNames(a, b) < 0;
}

bool WorkspaceObjectNameGreater::operator()(const WorkspaceObject& a, const WorkspaceObject& b) const {
  return compareNames(a, b) > 0;
}

}  // namespace vantora
