/*
 * Sets up the model's store as a Draft workspace and lets the registry's removalSetOf decide what
 * leaves together with a removed object.
 */
#include <roriruveru/model/Model_Impl.hpp>

#include <roriruveru/model/ModelTypeRegistry.hpp>

namespace vantora::model::detail {

Model_Impl::Model_Impl() : Workspace_Impl(StrictnessLevel::Draft, IddFileType::Vantora) {}

std::vector<vantora::detail::ImplPtr> Model_Impl::removalSet(const vantora::detail::ImplPtr& object) const {
  return removalSetOf(object);
}

}  // namespace vantora::model::detail
