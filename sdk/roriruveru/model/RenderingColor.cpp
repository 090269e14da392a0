/*
 * Construction only: the new colour takes this class's IDD type and joins the given model.
 */
#include <roriruveru/model/RenderingColor.hpp>

namespace vantora::model {

RenderingColor::RenderingColor(const Model& model) : ResourceObject(iddObjectType(), model) {}

}  // namespace vantora::model
