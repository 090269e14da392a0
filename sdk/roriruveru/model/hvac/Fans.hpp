#ifndef RORIRUVERU_MODEL_FANS_HPP
#define RORIRUVERU_MODEL_FANS_HPP

// The fans: constant volume, variable volume, on-off, zone exhaust, and the
// system-model and component-model fans. A fan sits on an air loop or inside
// a unit that owns it.

#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/generated/FanConstantVolumeAccessors.hpp>
#include <roriruveru/model/generated/FanVariableVolumeAccessors.hpp>
#include <roriruveru/model/generated/FanOnOffAccessors.hpp>
#include <roriruveru/model/generated/FanZoneExhaustAccessors.hpp>
#include <roriruveru/model/generated/FanSystemModelAccessors.hpp>
#include <roriruveru/model/generated/FanComponentModelAccessors.hpp>

namespace vantora::model {

class FanConstantVolume : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(FanConstantVolume, StraightComponent,
                               VT_Fan_ConstantVolume)
  VANTORA_GENERATED_ACCESSORS(FanConstantVolume)

 public:
  explicit FanConstantVolume(const Model& model);
};

class FanVariableVolume : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(FanVariableVolume, StraightComponent,
                               VT_Fan_VariableVolume)
  VANTORA_GENERATED_ACCESSORS(FanVariableVolume)

 public:
  explicit FanVariableVolume(const Model& model);
};

class FanOnOff : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(FanOnOff, StraightComponent,
                               VT_Fan_OnOff)
  VANTORA_GENERATED_ACCESSORS(FanOnOff)

 public:
  explicit FanOnOff(const Model& model);
};

class FanZoneExhaust : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(FanZoneExhaust, HVACComponent,
                               VT_Fan_ZoneExhaust)
  VANTORA_GENERATED_ACCESSORS(FanZoneExhaust)

 public:
  explicit FanZoneExhaust(const Model& model);
};

// A fan whose power follows its flow fraction: by a curve, or by the cube of
// the fraction without one.
class FanSystemModel : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(FanSystemModel, StraightComponent,
                               VT_Fan_SystemModel)
  VANTORA_GENERATED_ACCESSORS(FanSystemModel)

 public:
  explicit FanSystemModel(const Model& model);
};

// A fan described by its wheel, belt, motor and drive, each with its curves.
class FanComponentModel : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(FanComponentModel, StraightComponent,
                               VT_Fan_ComponentModel)
  VANTORA_GENERATED_ACCESSORS(FanComponentModel)

 public:
  explicit FanComponentModel(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_FANS_HPP
