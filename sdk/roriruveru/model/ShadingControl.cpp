/*
 * Construction only: the new control takes this class's IDD type and joins the given model.
 */
#include <roriruveru/model/ShadingControl.hpp>

namespace vantora::model {

ShadingControl::ShadingControl(const Model& model) : ResourceObject(iddObjectType(), model) {}

}  // namespace vantora::model
