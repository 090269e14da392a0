/*
 * Gives load instances common access to their definition and multiplier through two fixed field
 * positions. Compile-time checks compare those positions with the field enums of the listed kinds.
 * Construction creates the load first and links the definition second, so a refused link has to be
 * undone.
 */
#include <roriruveru/model/loads/SpaceLoadInstance.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/VT_ElectricEquipment_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_GasEquipment_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_HotWaterEquipment_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_InternalMass_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Lights_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Luminaire_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_OtherEquipment_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_People_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_SteamEquipment_FieldEnums.hpp>

namespace vantora::model {

namespace {

  // Every kind keeps its definition and multiplier at the same places, so the
  // common accessors need no look-up.
  constexpr unsigned definitionField = 2;
  constexpr unsigned multiplierField = 4;

  // True when a kind's field enum puts both fields at the positions the accessors use.
  template <typename Fields>
  constexpr bool sharesLayout() {
    return Fields::DefinitionName == definitionField && Fields::Multiplier == multiplierField;
  }
  // If a listed kind's layout changes, the build stops here; otherwise the accessors would read or
  // write some other field of that kind.
  static_assert(sharesLayout<VT_InternalMassFields>() && sharesLayout<VT_PeopleFields>()
                && sharesLayout<VT_LightsFields>() && sharesLayout<VT_LuminaireFields>()
                && sharesLayout<VT_ElectricEquipmentFields>() && sharesLayout<VT_GasEquipmentFields>()
                && sharesLayout<VT_HotWaterEquipmentFields>() && sharesLayout<VT_SteamEquipmentFields>()
                && sharesLayout<VT_OtherEquipmentFields>());

}  // namespace

SpaceLoadInstance::SpaceLoadInstance(IddObjectType type, const SpaceLoadDefinition& definition)
  : SpaceLoad(type, definition.model()) {
  // The load is already in the model by now. Without the removal, a failed construction would
  // leave behind a load that has no definition.
  if (!setPointerTo(definitionField, definition)) {
    remove();
    throw Exception("A " + type.valueDescription() + " cannot use " + definition.iddObjectType().valueDescription()
                    + " '" + definition.nameString() + "' as its definition");
  }
}

std::optional<SpaceLoadDefinition> SpaceLoadInstance::definition() const {
  return getModelObjectTarget<SpaceLoadDefinition>(definitionField);
}

bool SpaceLoadInstance::setDefinition(const SpaceLoadDefinition& definition) {
  return setPointerTo(definitionField, definition);
}

double SpaceLoadInstance::multiplier() const {
  // When the field yields no number the load counts its definition once.
  return getDouble(multiplierField, true).value_or(1.0);
}

bool SpaceLoadInstance::isMultiplierDefaulted() const {
  // Looks at the field, not the value: a multiplier explicitly set to 1.0 is not defaulted.
  return isEmpty(multiplierField);
}

}  // namespace vantora::model
