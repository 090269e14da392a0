#include <roriruveru/model/People.hpp>

#include <roriruveru/model/PeopleDefinition.hpp>

namespace vantora::model {

People::People(const PeopleDefinition& definition) : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
