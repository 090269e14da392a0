#ifndef RORIRUVERU_MODEL_SIZINGPERIOD_HPP
#define RORIRUVERU_MODEL_SIZINGPERIOD_HPP

// SizingPeriod: the days equipment is sized for (design days and the like).

#include <roriruveru/model/core/ModelObject.hpp>

#include <vector>

namespace vantora::model {

class DesignDay;

class SizingPeriod : public ModelObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(SizingPeriod, ModelObject, SizingPeriod)
};

// The model's design days, in the order they joined it.
std::vector<DesignDay> allDesignDays(const Model& model);
// Every sizing period of the model (design days included), in store order
// or sorted by type and name.
std::vector<SizingPeriod> allSizingPeriods(const Model& model, bool sorted = false);

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SIZINGPERIOD_HPP
