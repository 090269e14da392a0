/*
 * Creates luminaire definitions in a model, under their own IDD type.
 */
#include <roriruveru/model/loads/LuminaireDefinition.hpp>

namespace vantora::model {

LuminaireDefinition::LuminaireDefinition(const Model& model) : SpaceLoadDefinition(iddObjectType(), model) {}

}  // namespace vantora::model
