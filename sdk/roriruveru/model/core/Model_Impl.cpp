/*
 * Ties the general workspace store to the model's rules and workflow. Removal and edit questions
 * go straight to the type registry's functions, while one stored connection passes changes of the
 * current workflow on to onWorkflowChange. That connection has to follow the workflow: it is made
 * in the constructor, moved on replacement and cut in the destructor.
 */
#include <roriruveru/model/core/Model_Impl.hpp>

#include <roriruveru/model/core/ModelTypeRegistry.hpp>

namespace vantora::model::detail {

Model_Impl::Model_Impl() : Workspace_Impl(StrictnessLevel::Draft, IddFileType::Vantora) {
  relayWorkflowChanges();
}

Model_Impl::~Model_Impl() {
  // The workflow may outlive the model through other handles.
  m_workflowJSON.onChange().disconnect(m_workflowConnection);
}

void Model_Impl::setWorkflowJSON(const WorkflowJSON& workflow) {
  if (workflow == m_workflowJSON) {
    return;
  }
  // Must come before the assignment: afterwards m_workflowJSON names the new workflow and the old
  // signal is out of reach.
  m_workflowJSON.onChange().disconnect(m_workflowConnection);
  m_workflowJSON = workflow;
  relayWorkflowChanges();
  onWorkflowChange.fire();
}

void Model_Impl::relayWorkflowChanges() {
  // The callback holds a bare this, so it must be disconnected before the model goes.
  m_workflowConnection = m_workflowJSON.onChange().connect([this] { onWorkflowChange.fire(); });
}

// The copy's workflow is its own, so that editing one model's measures leaves
// the other's alone.
std::shared_ptr<vantora::detail::Workspace_Impl> Model_Impl::newEmptyStore() const {
  auto store = std::make_shared<Model_Impl>();
  store->setWorkflowJSON(m_workflowJSON.clone());
  return store;
}

std::vector<vantora::detail::ImplPtr> Model_Impl::removalSet(const vantora::detail::ImplPtr& object) const {
  return removalSetOf(object);
}

bool Model_Impl::acceptsEdit(const vantora::detail::WorkspaceObject_Impl& object, unsigned first, unsigned erased,
                             const std::vector<std::string>& inserted) const {
  // The qualifier picks the registry's function; the bare name would find this method.
  return detail::acceptsEdit(object, first, erased, inserted);
}

void Model_Impl::prepareRemoval(const std::vector<vantora::detail::ImplPtr>& removed) {
  detail::prepareRemoval(removed);
}

}  // namespace vantora::model::detail
