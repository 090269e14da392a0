#include <roriruveru/model/Luminaire.hpp>

#include <roriruveru/model/LuminaireDefinition.hpp>

namespace vantora::model {

Luminaire::Luminaire(const LuminaireDefinition& definition) : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
