/*
 * Creates humidistats in a model, under their own IDD type.
 */
#include <roriruveru/model/loads/ZoneControlHumidistat.hpp>

namespace vantora::model {

ZoneControlHumidistat::ZoneControlHumidistat(const Model& model) : ResourceObject(iddObjectType(), model) {}

}  // namespace vantora::model
