#ifndef SHARED_GUI_COMPONENTS_MODELOBJECTMETATYPES_HPP
#define SHARED_GUI_COMPONENTS_MODELOBJECTMETATYPES_HPP

// The argument types of the open model's object notices, known to Qt's meta
// types so that receivers may connect queued. Every header that names them
// in a signal or slot includes this one first.

#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <QMetaType>

#include <memory>

namespace vantora {

namespace detail {
  class WorkspaceObject_Impl;
}

// Registers them at run time too; safe to call any number of times.
void registerModelObjectMetaTypes();

}  // namespace vantora

Q_DECLARE_METATYPE(std::shared_ptr<vantora::detail::WorkspaceObject_Impl>)
Q_DECLARE_METATYPE(vantora::IddObjectType)
Q_DECLARE_METATYPE(vantora::UUID)

#endif  // SHARED_GUI_COMPONENTS_MODELOBJECTMETATYPES_HPP
