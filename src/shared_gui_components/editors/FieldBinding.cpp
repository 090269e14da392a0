/*
 * Keeps one editor tied to one model object by connecting to the change and removal signals of the
 * object's implementation and passing them on to the callbacks given at construction. For an
 * extensible group the connections go to the owning object, and the group is kept beside it so
 * that isGroupGone can be asked after a change.
 */
#include "FieldBinding.hpp"

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <boost/assert.hpp>

namespace vantora {

FieldBinding::FieldBinding(std::string channel, std::function<void()> onChange,
                           std::function<void(const Handle&)> onRemove, std::function<void()> showModelValue)
  : m_channel(std::move(channel)),
    m_onChange(std::move(onChange)),
    m_onRemove(std::move(onRemove)),
    m_showModelValue(std::move(showModelValue)) {}

FieldBinding::~FieldBinding() {
  disconnect();
}

void FieldBinding::bind(const model::ModelObject& modelObject) {
  unbind();
  m_modelObject = modelObject;
  connect();
}

void FieldBinding::bind(const model::ModelExtensibleGroup& group) {
  unbind();
  BOOST_ASSERT(!group.empty());
  if (group.empty()) {
    return;
  }
  auto owner = group.idfObject().optionalCast<model::ModelObject>();
  BOOST_ASSERT(owner);
  if (!owner) {
    return;
  }
  m_group = group;
  m_modelObject = *owner;
  connect();
}

void FieldBinding::unbind() {
  disconnect();
  // Only after disconnect, which needs the object to find the signals.
  m_modelObject.reset();
  m_group.reset();
}

bool FieldBinding::isGroupGone() const {
  // False for a plain object binding, where no group is held.
  return m_group && m_group->empty();
}

void FieldBinding::connect() {
  if (auto impl = m_modelObject->getImpl()) {
    impl->onChange.connect<&FieldBinding::onObjectChange>(this);
    impl->onRemoveFromWorkspace.connect<&FieldBinding::onObjectRemove>(this);
  }
}

void FieldBinding::disconnect() {
  if (!m_modelObject) {
    return;
  }
  if (auto impl = m_modelObject->getImpl()) {
    impl->onChange.disconnect<&FieldBinding::onObjectChange>(this);
    impl->onRemoveFromWorkspace.disconnect<&FieldBinding::onObjectRemove>(this);
  }
}

void FieldBinding::onObjectChange() {
  m_onChange();
}

void FieldBinding::onObjectRemove(const Handle& handle) {
  m_onRemove(handle);
}

void FieldBinding::logFailure(const char* what) const noexcept {
  // A null text stands for something thrown that is not a std::exception.
  logFree(Error, m_channel,
          std::string("A function bound to the field failed: ") + (what != nullptr ? what : "unknown exception"));
}

}  // namespace vantora
