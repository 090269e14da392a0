#ifndef RORIRUVERU_MODEL_MODEL_IMPL_HPP
#define RORIRUVERU_MODEL_MODEL_IMPL_HPP

// The store of a model: a Draft workspace of the model's dictionary whose
// removals follow the type registry (an object leaves with its children and
// dependents). Its four signals are the workspace's added and removed ones.

#include <roriruveru/utilities/idf/Workspace_Impl.hpp>

namespace vantora::model::detail {

class Model_Impl : public vantora::detail::Workspace_Impl
{
 public:
  Model_Impl();

 protected:
  std::vector<vantora::detail::ImplPtr> removalSet(const vantora::detail::ImplPtr& object) const override;
};

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_MODEL_IMPL_HPP
