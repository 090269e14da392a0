/*
 * Wraps the registry's child and clone sets, which work on implementation pointers, as model
 * objects for callers.
 */
#include <roriruveru/model/core/ParentObject.hpp>

namespace vantora::model {

std::vector<ModelObject> ParentObject::children() const {
  std::vector<ModelObject> result;
  for (auto& child : detail::childrenOf(*m_impl)) {
    result.push_back(fromImpl(std::move(child)));
  }
  return result;
}

std::vector<std::shared_ptr<vantora::detail::WorkspaceObject_Impl>> ParentObject::childImplsOfType(
  IddObjectType type) const {
  return detail::childrenOf(*m_impl, type);
}

std::vector<ModelObject> ParentObject::allChildren() const {
  std::vector<ModelObject> result;
  auto all = detail::cloneSetOf(m_impl);
  // The clone set begins with the object itself, so index 0 is skipped to leave only what is below
  // it.
  for (std::size_t i = 1; i < all.size(); ++i) {
    result.push_back(fromImpl(std::move(all[i])));
  }
  return result;
}

}  // namespace vantora::model
