/*
 * Creates a shading group in the model and gives it its shading type straight away.
 */
#include <roriruveru/model/ShadingSurfaceGroup.hpp>

namespace vantora::model {

ShadingSurfaceGroup::ShadingSurfaceGroup(const Model& model, const std::string& shadingSurfaceType)
  : ParentObject(iddObjectType(), model) {
  // The setter reports a refused type only through its result, so the result is passed on here and
  // not dropped.
  requireStartingValues(setShadingSurfaceType(shadingSurfaceType));
}

}  // namespace vantora::model
