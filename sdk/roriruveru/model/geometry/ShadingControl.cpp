/*
 * Creates a shading control and links sub-surfaces to it. The link is kept by the sub-surface, so
 * adding one edits the sub-surface, and listing them searches for those that refer to this
 * control.
 */
#include <roriruveru/model/geometry/ShadingControl.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>

namespace vantora::model {

ShadingControl::ShadingControl(const Model& model) : ResourceObject(iddObjectType(), model) {
  requireStartingValues(setShadingType("InteriorShade"));
}

bool ShadingControl::addSubSurface(const SubSurface& subSurface) {
  // The store refuses a sub-surface of another model; the copy only drops const.
  SubSurface target = subSurface;
  return target.setShadingControl(*this);
}

std::vector<SubSurface> ShadingControl::subSurfaces() const {
  std::vector<SubSurface> result;
  for (auto& subSurface : getModelObjectSources<SubSurface>(SubSurface::iddObjectType())) {
    // Keeps a sub-surface only if the control it reports is this one; one that reports none does
    // not match.
    if (subSurface.shadingControl() == *this) {
      result.push_back(std::move(subSurface));
    }
  }
  return result;
}

}  // namespace vantora::model
