/*
 * Declares the terminals that condition or meter the air of a zone branch and can be handed to
 * AirLoopHVAC::multiAddBranchForZone. The base class carries the main distinction:
 * StraightComponent for the single-duct kinds, Mixer for the dual-duct kinds, whose two inlets a
 * dual-duct loop asks for. The part macros then state what a terminal owns: a required part is
 * made with the terminal, an optional one may be absent. Each class also pulls in its own
 * generated accessors.
 */
#ifndef RORIRUVERU_MODEL_AIRTERMINALS_HPP
#define RORIRUVERU_MODEL_AIRTERMINALS_HPP

// The single-duct air terminals that carry parts: reheat terminals with their
// reheat coil (and fan, for the fan-powered ones), the induction unit and the
// beams with their coils. A terminal owns its parts; its constructor makes
// those it always has. A coil's water side joins a plant loop through
// PlantLoop::addDemandBranchForComponent. Also the terminals without parts:
// the inlet-side mixer and the dual-duct terminals.

#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/generated/AirTerminalSingleDuctVAVReheatAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalSingleDuctVAVHeatAndCoolReheatAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalSingleDuctConstantVolumeReheatAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalSingleDuctSeriesPIUReheatAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalSingleDuctParallelPIUReheatAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalSingleDuctConstantVolumeFourPipeInductionAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalSingleDuctConstantVolumeFourPipeBeamAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalSingleDuctConstantVolumeCooledBeamAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalSingleDuctConstantVolumeNoReheatAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalSingleDuctVAVNoReheatAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalSingleDuctVAVHeatAndCoolNoReheatAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalSingleDuctInletSideMixerAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalDualDuctConstantVolumeAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalDualDuctVAVAccessors.hpp>
#include <roriruveru/model/generated/AirTerminalDualDuctVAVOutdoorAirAccessors.hpp>

namespace vantora::model {

// The VAV terminal with reheat. The coil is a part the terminal owns, not a separate component to
// be placed on the zone branch.
class AirTerminalSingleDuctVAVReheat : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalSingleDuctVAVReheat, StraightComponent,
                               VT_AirTerminal_SingleDuct_VAV_Reheat)
  VANTORA_GENERATED_ACCESSORS(AirTerminalSingleDuctVAVReheat)

 public:
  // Explicit, so that a Model is not silently converted to a terminal, which would add an object
  // to that model.
  explicit AirTerminalSingleDuctVAVReheat(const Model& model);
  // Required, so the constructor sees to it that a new terminal has its coil.
  VANTORA_REQUIRED_PART(reheatCoil, ReheatCoil, ReheatCoil)
};

// Declares the same required coil as AirTerminalSingleDuctVAVReheat but has its own IDD type, so a
// filter on one type leaves the other out.
class AirTerminalSingleDuctVAVHeatAndCoolReheat : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalSingleDuctVAVHeatAndCoolReheat, StraightComponent,
                               VT_AirTerminal_SingleDuct_VAV_HeatAndCool_Reheat)
  VANTORA_GENERATED_ACCESSORS(AirTerminalSingleDuctVAVHeatAndCoolReheat)

 public:
  explicit AirTerminalSingleDuctVAVHeatAndCoolReheat(const Model& model);
  VANTORA_REQUIRED_PART(reheatCoil, ReheatCoil, ReheatCoil)
};

// The constant-volume terminal with reheat. Whether there is reheat is settled by the choice of
// class, not by leaving the coil out: the kind without it is
// AirTerminalSingleDuctConstantVolumeNoReheat.
class AirTerminalSingleDuctConstantVolumeReheat : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalSingleDuctConstantVolumeReheat, StraightComponent,
                               VT_AirTerminal_SingleDuct_ConstantVolume_Reheat)
  VANTORA_GENERATED_ACCESSORS(AirTerminalSingleDuctConstantVolumeReheat)

 public:
  explicit AirTerminalSingleDuctConstantVolumeReheat(const Model& model);
  VANTORA_REQUIRED_PART(reheatCoil, ReheatCoil, ReheatCoil)
};

// A fan-powered terminal whose fan sits in series with the primary air, so both the primary air
// and the air drawn from around the zone pass through it.
class AirTerminalSingleDuctSeriesPIUReheat : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalSingleDuctSeriesPIUReheat, StraightComponent,
                               VT_AirTerminal_SingleDuct_SeriesPIU_Reheat)
  VANTORA_GENERATED_ACCESSORS(AirTerminalSingleDuctSeriesPIUReheat)

 public:
  explicit AirTerminalSingleDuctSeriesPIUReheat(const Model& model);
  // Both parts are required, so the constructor provides a fan as well as a coil.
  VANTORA_REQUIRED_PART(fan, Fan, Fan)
  VANTORA_REQUIRED_PART(reheatCoil, ReheatCoil, ReheatCoil)
};

// A fan-powered terminal whose fan sits beside the primary air path and moves only the air drawn
// from around the zone. Its parts match those of the series kind, so the class alone tells the two
// layouts apart.
class AirTerminalSingleDuctParallelPIUReheat : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalSingleDuctParallelPIUReheat, StraightComponent,
                               VT_AirTerminal_SingleDuct_ParallelPIU_Reheat)
  VANTORA_GENERATED_ACCESSORS(AirTerminalSingleDuctParallelPIUReheat)

 public:
  explicit AirTerminalSingleDuctParallelPIUReheat(const Model& model);
  VANTORA_REQUIRED_PART(fan, Fan, Fan)
  VANTORA_REQUIRED_PART(reheatCoil, ReheatCoil, ReheatCoil)
};

// The induction unit: primary air draws room air over the unit's coils, so it heats and cools
// without a fan of its own.
class AirTerminalSingleDuctConstantVolumeFourPipeInduction : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalSingleDuctConstantVolumeFourPipeInduction, StraightComponent,
                               VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeInduction)
  VANTORA_GENERATED_ACCESSORS(AirTerminalSingleDuctConstantVolumeFourPipeInduction)

 public:
  explicit AirTerminalSingleDuctConstantVolumeFourPipeInduction(const Model& model);
  // The heating coil comes with the unit while the cooling coil may be absent, so code that reads
  // the cooling coil must handle the empty case.
  VANTORA_REQUIRED_PART(heatingCoil, HeatingCoil, HeatingCoil)
  VANTORA_OPTIONAL_PART(coolingCoil, CoolingCoil, CoolingCoil)
};

// A beam that can heat, cool or do both, depending on which of its coils are present.
class AirTerminalSingleDuctConstantVolumeFourPipeBeam : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalSingleDuctConstantVolumeFourPipeBeam, StraightComponent,
                               VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam)
  VANTORA_GENERATED_ACCESSORS(AirTerminalSingleDuctConstantVolumeFourPipeBeam)

 public:
  explicit AirTerminalSingleDuctConstantVolumeFourPipeBeam(const Model& model);
  // Neither coil is required, unlike the heating coil of the induction unit, so code must check
  // each one before using it.
  VANTORA_OPTIONAL_PART(coolingCoil, CoolingCoil, CoolingCoil)
  VANTORA_OPTIONAL_PART(heatingCoil, HeatingCoil, HeatingCoil)
};

// A beam for cooling only: it declares one required cooling coil and no heating part.
class AirTerminalSingleDuctConstantVolumeCooledBeam : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalSingleDuctConstantVolumeCooledBeam, StraightComponent,
                               VT_AirTerminal_SingleDuct_ConstantVolume_CooledBeam)
  VANTORA_GENERATED_ACCESSORS(AirTerminalSingleDuctConstantVolumeCooledBeam)

 public:
  explicit AirTerminalSingleDuctConstantVolumeCooledBeam(const Model& model);
  // The part has a name of its own here, but its last argument is CoolingCoil, as for the cooling
  // coils of the other terminals.
  VANTORA_REQUIRED_PART(coilCoolingCooledBeam, CoilCoolingCooledBeam, CoolingCoil)
};

// Owns no coil or fan, so nothing in the terminal heats or cools the air on its way to the zone.
class AirTerminalSingleDuctConstantVolumeNoReheat : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalSingleDuctConstantVolumeNoReheat, StraightComponent,
                               VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat)
  VANTORA_GENERATED_ACCESSORS(AirTerminalSingleDuctConstantVolumeNoReheat)

 public:
  explicit AirTerminalSingleDuctConstantVolumeNoReheat(const Model& model);
};

// The VAV terminal without parts. Reheat cannot be added to it later as a part; that takes an
// AirTerminalSingleDuctVAVReheat in its place.
class AirTerminalSingleDuctVAVNoReheat : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalSingleDuctVAVNoReheat, StraightComponent,
                               VT_AirTerminal_SingleDuct_VAV_NoReheat)
  VANTORA_GENERATED_ACCESSORS(AirTerminalSingleDuctVAVNoReheat)

 public:
  explicit AirTerminalSingleDuctVAVNoReheat(const Model& model);
};

// Counterpart of AirTerminalSingleDuctVAVHeatAndCoolReheat without the coil. Any heating has to
// come from the supply air itself.
class AirTerminalSingleDuctVAVHeatAndCoolNoReheat : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalSingleDuctVAVHeatAndCoolNoReheat, StraightComponent,
                               VT_AirTerminal_SingleDuct_VAV_HeatAndCool_NoReheat)
  VANTORA_GENERATED_ACCESSORS(AirTerminalSingleDuctVAVHeatAndCoolNoReheat)

 public:
  explicit AirTerminalSingleDuctVAVHeatAndCoolNoReheat(const Model& model);
};

// Mixes a zone unit's outlet air into the primary air before the zone.
class AirTerminalSingleDuctInletSideMixer : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalSingleDuctInletSideMixer, StraightComponent,
                               VT_AirTerminal_SingleDuct_InletSideMixer)
  VANTORA_GENERATED_ACCESSORS(AirTerminalSingleDuctInletSideMixer)

 public:
  // The zone unit whose air is mixed in is no part of the mixer, so the constructor makes none.
  explicit AirTerminalSingleDuctInletSideMixer(const Model& model);
};

// The dual-duct terminals mix the air of a loop's two supply ducts.
class AirTerminalDualDuctConstantVolume : public Mixer
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalDualDuctConstantVolume, Mixer,
                               VT_AirTerminal_DualDuct_ConstantVolume)
  VANTORA_GENERATED_ACCESSORS(AirTerminalDualDuctConstantVolume)

 public:
  // Makes the terminal alone; its two inlets are connected when it is put on a branch.
  explicit AirTerminalDualDuctConstantVolume(const Model& model);
};

// The VAV kind of dual-duct terminal. It is a Mixer and no StraightComponent, so code that handles
// terminals only as straight components passes it by.
class AirTerminalDualDuctVAV : public Mixer
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalDualDuctVAV, Mixer,
                               VT_AirTerminal_DualDuct_VAV)
  VANTORA_GENERATED_ACCESSORS(AirTerminalDualDuctVAV)

 public:
  explicit AirTerminalDualDuctVAV(const Model& model);
};

// Shares only the Mixer base with AirTerminalDualDuctVAV, with its own IDD type and accessors, so
// neither can stand in where the other is asked for by type.
class AirTerminalDualDuctVAVOutdoorAir : public Mixer
{
  VANTORA_MODEL_CONCRETE_CLASS(AirTerminalDualDuctVAVOutdoorAir, Mixer,
                               VT_AirTerminal_DualDuct_VAV_OutdoorAir)
  VANTORA_GENERATED_ACCESSORS(AirTerminalDualDuctVAVOutdoorAir)

 public:
  explicit AirTerminalDualDuctVAVOutdoorAir(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIRTERMINALS_HPP
