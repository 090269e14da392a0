/*
 * Builds a window frame-and-divider resource of its own object type in the given model.
 */
#include <roriruveru/model/geometry/WindowPropertyFrameAndDivider.hpp>

namespace vantora::model {

WindowPropertyFrameAndDivider::WindowPropertyFrameAndDivider(const Model& model) : ResourceObject(iddObjectType(), model) {}

}  // namespace vantora::model
