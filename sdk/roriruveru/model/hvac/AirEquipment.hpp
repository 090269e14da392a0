/*
 * Declares five classes of one shape: each derives straight from StraightComponent, is tied by
 * macro to its own VT_ type and takes its accessors from its own generated header. The class
 * bodies add only a constructor that takes the model the object is created in.
 */
#ifndef RORIRUVERU_MODEL_AIREQUIPMENT_HPP
#define RORIRUVERU_MODEL_AIREQUIPMENT_HPP

// Air-side equipment that is neither fan nor coil: humidifiers, evaporative
// coolers and ducts.

#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/generated/HumidifierSteamElectricAccessors.hpp>
#include <roriruveru/model/generated/HumidifierSteamGasAccessors.hpp>
#include <roriruveru/model/generated/EvaporativeCoolerDirectResearchSpecialAccessors.hpp>
#include <roriruveru/model/generated/EvaporativeCoolerIndirectResearchSpecialAccessors.hpp>
#include <roriruveru/model/generated/DuctAccessors.hpp>

namespace vantora::model {

class HumidifierSteamElectric : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(HumidifierSteamElectric, StraightComponent,
                               VT_Humidifier_Steam_Electric)
  VANTORA_GENERATED_ACCESSORS(HumidifierSteamElectric)

 public:
  // Being explicit, the constructor keeps a Model from turning silently into a new humidifier
  // where a component is expected.
  explicit HumidifierSteamElectric(const Model& model);
};

class HumidifierSteamGas : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(HumidifierSteamGas, StraightComponent,
                               VT_Humidifier_Steam_Gas)
  VANTORA_GENERATED_ACCESSORS(HumidifierSteamGas)

 public:
  explicit HumidifierSteamGas(const Model& model);
};

class EvaporativeCoolerDirectResearchSpecial : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(EvaporativeCoolerDirectResearchSpecial, StraightComponent,
                               VT_EvaporativeCooler_Direct_ResearchSpecial)
  VANTORA_GENERATED_ACCESSORS(EvaporativeCoolerDirectResearchSpecial)

 public:
  explicit EvaporativeCoolerDirectResearchSpecial(const Model& model);
};

// Shares no base with the direct cooler below StraightComponent, so code that handles both must
// test for each type.
class EvaporativeCoolerIndirectResearchSpecial : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(EvaporativeCoolerIndirectResearchSpecial, StraightComponent,
                               VT_EvaporativeCooler_Indirect_ResearchSpecial)
  VANTORA_GENERATED_ACCESSORS(EvaporativeCoolerIndirectResearchSpecial)

 public:
  explicit EvaporativeCoolerIndirectResearchSpecial(const Model& model);
};

class Duct : public StraightComponent
{
  // The VT_ type named here belongs to this class alone among the five; a new class in this header
  // needs its own type and its own accessors include.
  VANTORA_MODEL_CONCRETE_CLASS(Duct, StraightComponent,
                               VT_Duct)
  VANTORA_GENERATED_ACCESSORS(Duct)

 public:
  explicit Duct(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIREQUIPMENT_HPP
