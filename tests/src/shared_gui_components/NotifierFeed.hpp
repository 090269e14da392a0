/*
 * Connects to the four add and remove signals of a model's workspace and emits each again, with
 * the same arguments, on a Qt notifier that it owns. The constructor wires the signals and
 * publishes the notifier's address in the fake application; the destructor undoes both. Tests
 * change the model as usual, and code that listens to the application's notifier hears of it
 * within the same call.
 */
#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_NOTIFIERFEED_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_NOTIFIERFEED_HPP

// Relays a model's own added and removed notices through an object notifier,
// as the application relays the open model's, and hands that notifier out
// through the fake application while the feed lives.

#include "FakeBaseApp.hpp"

#include <shared_gui_components/lists/ModelObjectNotifier.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <memory>

namespace vantora::test {

class NotifierFeed : public Nano::Observer
{
 public:
  // Taking the shared implementation, not the model handle, keeps the workspace and its signals
  // alive until the destructor has disconnected from them.
  NotifierFeed(const model::Model& model, FakeBaseApp& app) : m_workspace(model.getImpl()), m_app(app) {
    m_workspace->addWorkspaceObjectPtr.connect<&NotifierFeed::addedPtr>(this);
    m_workspace->removeWorkspaceObjectPtr.connect<&NotifierFeed::removedPtr>(this);
    m_workspace->addWorkspaceObject.connect<&NotifierFeed::added>(this);
    m_workspace->removeWorkspaceObject.connect<&NotifierFeed::removed>(this);
    m_app.notifier = &notifier;
  }

  // Both steps must happen before the members go: the signals hold `this`, and the application
  // holds the address of `notifier`.
  ~NotifierFeed() {
    disconnectAllSignals();
    m_app.notifier = nullptr;
  }

  // A copy would be connected to nothing, and the application would still point at the first
  // feed's notifier.
  NotifierFeed(const NotifierFeed&) = delete;
  NotifierFeed& operator=(const NotifierFeed&) = delete;

  ModelObjectNotifier notifier;

 private:
  void addedPtr(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl, IddObjectType type, UUID handle) {
    emit notifier.workspaceObjectAddedPtr(impl, type, handle);
  }
  void removedPtr(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl, IddObjectType type, UUID handle) {
    emit notifier.workspaceObjectRemovedPtr(impl, type, handle);
  }
  void added(const WorkspaceObject& object, const IddObjectType& type, const UUID& handle) {
    emit notifier.workspaceObjectAdded(object, type, handle);
  }
  void removed(const WorkspaceObject& object, const IddObjectType& type, const UUID& handle) {
    emit notifier.workspaceObjectRemoved(object, type, handle);
  }

  std::shared_ptr<vantora::detail::Workspace_Impl> m_workspace;
  FakeBaseApp& m_app;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_NOTIFIERFEED_HPP
