/*
 * Creates people loads from a definition, which also decides their model.
 */
#include <roriruveru/model/loads/People.hpp>

#include <roriruveru/model/loads/PeopleDefinition.hpp>

namespace vantora::model {

People::People(const PeopleDefinition& definition) : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
