#include <roriruveru/model/loads/DesignSpecificationOutdoorAir.hpp>

namespace vantora::model {

DesignSpecificationOutdoorAir::DesignSpecificationOutdoorAir(const Model& model) : ResourceObject(iddObjectType(), model) {}

}  // namespace vantora::model
