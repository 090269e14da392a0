#ifndef RORIRUVERU_MODEL_OPAQUEMATERIAL_HPP
#define RORIRUVERU_MODEL_OPAQUEMATERIAL_HPP

// Materials of opaque constructions: walls, roofs, floors and doors.

#include <roriruveru/model/constructions/Material.hpp>

namespace vantora::model {

class OpaqueMaterial : public Material
{
  VANTORA_MODEL_ABSTRACT_CLASS(OpaqueMaterial, Material, OpaqueMaterial)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_OPAQUEMATERIAL_HPP
