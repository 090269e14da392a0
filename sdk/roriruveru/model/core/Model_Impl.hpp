#ifndef RORIRUVERU_MODEL_MODEL_IMPL_HPP
#define RORIRUVERU_MODEL_MODEL_IMPL_HPP

// The store of a model: a Draft workspace of the model's dictionary whose
// removals and pointer rules follow the type registry (an object leaves with
// its children and dependents; layers keep to one kind). Its four signals are
// the workspace's added and removed ones.
// It also holds the model's workflow and relays the workflow's changes.

#include <roriruveru/core/nano/Signal.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

namespace vantora::model::detail {

class Model_Impl : public vantora::detail::Workspace_Impl
{
 public:
  Model_Impl();
  ~Model_Impl() override;

  const WorkflowJSON& workflowJSON() const { return m_workflowJSON; }
  // Makes `workflow` the model's workflow and fires onWorkflowChange, unless
  // it already is.
  void setWorkflowJSON(const WorkflowJSON& workflow);

  // Fires after the model's workflow changed or was replaced.
  Nano::Signal<void()> onWorkflowChange;

 protected:
  std::shared_ptr<vantora::detail::Workspace_Impl> newEmptyStore() const override;
  std::vector<vantora::detail::ImplPtr> removalSet(const vantora::detail::ImplPtr& object) const override;
  bool acceptsEdit(const vantora::detail::WorkspaceObject_Impl& object, unsigned first, unsigned erased,
                   const std::vector<std::string>& inserted) const override;
  void prepareRemoval(const std::vector<vantora::detail::ImplPtr>& removed) override;

 private:
  void relayWorkflowChanges();

  WorkflowJSON m_workflowJSON;
  Nano::ConnectionId m_workflowConnection = 0;
};

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_MODEL_IMPL_HPP
