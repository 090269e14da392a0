#ifndef VANTORA_LIB_CONSTRUCTIONS_REMOVALWATCH_HPP
#define VANTORA_LIB_CONSTRUCTIONS_REMOVALWATCH_HPP

// Tells a page that the object it shows has left the model, on a later turn
// of the event loop: the page blanks itself once the SDK call that removed
// the object is over, never in the middle of it.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/core/nano/Signal.hpp>

#include <functional>
#include <memory>

class QObject;

namespace vantora {

namespace detail {
  class WorkspaceObject_Impl;
}

class RemovalWatch
{
 public:
  RemovalWatch() = default;
  ~RemovalWatch();
  RemovalWatch(const RemovalWatch&) = delete;
  RemovalWatch& operator=(const RemovalWatch&) = delete;

  // Ends any earlier watch. `onRemoved` runs only while `context` lives and
  // the object is still removed.
  void watch(const model::ModelObject& object, QObject* context, std::function<void()> onRemoved);
  void stop();

 private:
  std::shared_ptr<detail::WorkspaceObject_Impl> m_watched;
  Nano::ConnectionId m_connection = 0;
};

}  // namespace vantora

#endif  // VANTORA_LIB_CONSTRUCTIONS_REMOVALWATCH_HPP
