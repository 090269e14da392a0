/*
 * Leaves the use count of a resource to the type registry.
 */
#include <roriruveru/model/core/ResourceObject.hpp>

namespace vantora::model {

unsigned ResourceObject::directUseCount(bool excludeChildren) const {
  return detail::directUseCountOf(*m_impl, excludeChildren);
}

}  // namespace vantora::model
