#ifndef RORIRUVERU_MODEL_LIFECYCLECOSTPARAMETERS_HPP
#define RORIRUVERU_MODEL_LIFECYCLECOSTPARAMETERS_HPP

// How the building's life-cycle cost is worked out: the analysis type, its
// length, the real discount rate, and fuel price escalation by the NIST
// rates of a region and sector or by one inflation rate per fuel. One per
// model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/LifeCycleCostParametersAccessors.hpp>

#include <optional>
#include <string>

namespace vantora::model {

class LifeCycleCostParameters : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(LifeCycleCostParameters, ModelObject, VT_LifeCycleCost_Parameters)
  VANTORA_GENERATED_ACCESSORS(LifeCycleCostParameters)

 public:
  // The stored rate, else the default one.
  std::optional<double> realDiscountRate() const;
  // One of validNistRegionValues() / validNistSectorValues(), ignoring case.
  bool setNISTRegion(const std::string& region);
  bool setNISTSector(const std::string& sector);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_LIFECYCLECOSTPARAMETERS_HPP
