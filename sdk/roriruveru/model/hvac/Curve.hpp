#ifndef RORIRUVERU_MODEL_CURVE_HPP
#define RORIRUVERU_MODEL_CURVE_HPP

// A performance curve of any form; the typed forms are in Curves.hpp.

#include <roriruveru/model/core/ResourceObject.hpp>

namespace vantora::model {

class Curve : public ResourceObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(Curve, ResourceObject, Curve)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CURVE_HPP
