/*
 * Reads the discount rate with its default and guards the NIST text fields.
 */
#include <roriruveru/model/site/LifeCycleCostParameters.hpp>

#include <roriruveru/model/idd/VT_LifeCycleCost_Parameters_FieldEnums.hpp>

namespace vantora::model {

namespace {

  using F = VT_LifeCycleCost_ParametersFields;

}  // namespace

std::optional<double> LifeCycleCostParameters::realDiscountRate() const {
  return getDouble(F::RealDiscountRate, true);
}

bool LifeCycleCostParameters::setNISTRegion(const std::string& region) {
  // Empty text is turned away before setString is called, so this setter cannot be used to clear
  // the region.
  return !region.empty() && setString(F::NISTRegion, region);
}

bool LifeCycleCostParameters::setNISTSector(const std::string& sector) {
  return !sector.empty() && setString(F::NISTSector, sector);
}

}  // namespace vantora::model
