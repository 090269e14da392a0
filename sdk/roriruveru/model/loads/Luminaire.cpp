/*
 * Creates luminaires from a definition, which also decides the model they join.
 */
#include <roriruveru/model/loads/Luminaire.hpp>

#include <roriruveru/model/loads/LuminaireDefinition.hpp>

namespace vantora::model {

Luminaire::Luminaire(const LuminaireDefinition& definition) : SpaceLoadInstance(iddObjectType(), definition) {}

}  // namespace vantora::model
