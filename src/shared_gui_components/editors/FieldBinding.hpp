#ifndef SHARED_GUI_COMPONENTS_FIELDBINDING_HPP
#define SHARED_GUI_COMPONENTS_FIELDBINDING_HPP

// What a bound editor holds of the model: the bound object, or an extensible
// group together with the object that owns it, and the editor's connections
// to that object's change and removal signals. It also runs the functions the
// editor was bound with, so that a getter or setter that throws is logged on
// the editor's channel instead of crossing the event loop. Each editor owns
// its bindings by value; their connections end with them.

// The bound editors take the object notices' argument types in their slots.
#include "shared_gui_components/items/ModelObjectMetaTypes.hpp"

#include <roriruveru/model/core/ModelExtensibleGroup.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/core/nano/Observer.hpp>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vantora {

class FieldBinding : public Nano::Observer
{
 public:
  // `onChange` runs after every change of the bound object, `onRemove` when
  // the object leaves its model (it still reads its fields then), and
  // `showModelValue` after a bound function failed while writing.
  FieldBinding(std::string channel, std::function<void()> onChange, std::function<void(const Handle&)> onRemove,
               std::function<void()> showModelValue);
  ~FieldBinding();

  FieldBinding(const FieldBinding&) = delete;
  FieldBinding& operator=(const FieldBinding&) = delete;

  // Each bind ends the previous binding first and connects once.
  void bind(const model::ModelObject& modelObject);
  // Binds the object that owns the group; an empty group binds nothing (a
  // failed assertion).
  void bind(const model::ModelExtensibleGroup& group);
  // Disconnects and forgets the object and the group; nothing while unbound.
  void unbind();

  bool isBound() const { return m_modelObject.has_value(); }
  const std::optional<model::ModelObject>& modelObject() const { return m_modelObject; }
  const std::optional<model::ModelExtensibleGroup>& extensibleGroup() const { return m_group; }
  // A group is bound and has left its object (its index is past the end).
  bool isGroupGone() const;

  // Runs a bound function that reads; false, with the failure logged, when
  // it threw.
  template <typename F>
  bool read(F&& call) const noexcept {
    try {
      std::forward<F>(call)();
      return true;
    } catch (const std::exception& e) {
      logFailure(e.what());
    } catch (...) {
      logFailure(nullptr);
    }
    return false;
  }

  // Runs a bound function that writes; when it threw, the failure is logged
  // and the editor shows the model's value again. False then.
  template <typename F>
  bool write(F&& call) const {
    if (read(std::forward<F>(call))) {
      return true;
    }
    m_showModelValue();
    return false;
  }

  const std::string& channel() const { return m_channel; }

 private:
  void connect();
  void disconnect();
  void onObjectChange();
  void onObjectRemove(const Handle& handle);
  void logFailure(const char* what) const noexcept;

  std::string m_channel;
  std::function<void()> m_onChange;
  std::function<void(const Handle&)> m_onRemove;
  std::function<void()> m_showModelValue;
  std::optional<model::ModelObject> m_modelObject;
  std::optional<model::ModelExtensibleGroup> m_group;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_FIELDBINDING_HPP
