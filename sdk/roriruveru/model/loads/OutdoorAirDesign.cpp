/*
 * Creates outdoor air specifications in a model, under their own IDD type.
 */
#include <roriruveru/model/loads/OutdoorAirDesign.hpp>

namespace vantora::model {

DesignSpecificationOutdoorAir::DesignSpecificationOutdoorAir(const Model& model) : ResourceObject(iddObjectType(), model) {}

}  // namespace vantora::model
