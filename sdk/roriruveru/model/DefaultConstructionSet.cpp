/*
 * Construction hands the set's dictionary type to the base, which joins it to the model.
 */
#include <roriruveru/model/DefaultConstructionSet.hpp>

namespace vantora::model {

DefaultConstructionSet::DefaultConstructionSet(const Model& model) : ResourceObject(iddObjectType(), model) {}

}  // namespace vantora::model
