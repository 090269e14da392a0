/*
 * Constructs the air terminals in three patterns. Terminals with parts are made as straight
 * components and then call makeMissingParts; single-duct terminals without parts stop after the
 * base constructor; dual-duct terminals do the same on top of Mixer. Each constructor passes its
 * own class's iddObjectType, which settles the kind of object the base makes in the model.
 */
#include <roriruveru/model/hvac/AirTerminals.hpp>

namespace vantora::model {

AirTerminalSingleDuctVAVReheat::AirTerminalSingleDuctVAVReheat(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  // Runs in the body because the helper works on the terminal itself, whose base must be
  // constructed first.
  detail::makeMissingParts(*this);
}

AirTerminalSingleDuctVAVHeatAndCoolReheat::AirTerminalSingleDuctVAVHeatAndCoolReheat(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

AirTerminalSingleDuctConstantVolumeReheat::AirTerminalSingleDuctConstantVolumeReheat(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

AirTerminalSingleDuctSeriesPIUReheat::AirTerminalSingleDuctSeriesPIUReheat(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

AirTerminalSingleDuctParallelPIUReheat::AirTerminalSingleDuctParallelPIUReheat(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

AirTerminalSingleDuctConstantVolumeFourPipeInduction::AirTerminalSingleDuctConstantVolumeFourPipeInduction(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

AirTerminalSingleDuctConstantVolumeFourPipeBeam::AirTerminalSingleDuctConstantVolumeFourPipeBeam(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  // The class declares both coils optional, so callers must be ready for a beam that lacks one.
  detail::makeMissingParts(*this);
}

AirTerminalSingleDuctConstantVolumeCooledBeam::AirTerminalSingleDuctConstantVolumeCooledBeam(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::makeMissingParts(*this);
}

// Has no parts to make, so the base constructor is all it needs.
AirTerminalSingleDuctConstantVolumeNoReheat::AirTerminalSingleDuctConstantVolumeNoReheat(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

AirTerminalSingleDuctVAVNoReheat::AirTerminalSingleDuctVAVNoReheat(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

AirTerminalSingleDuctVAVHeatAndCoolNoReheat::AirTerminalSingleDuctVAVHeatAndCoolNoReheat(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

AirTerminalSingleDuctInletSideMixer::AirTerminalSingleDuctInletSideMixer(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

// Built on Mixer rather than StraightComponent because two supply streams meet in it.
AirTerminalDualDuctConstantVolume::AirTerminalDualDuctConstantVolume(const Model& model)
  : Mixer(iddObjectType(), model) {}

AirTerminalDualDuctVAV::AirTerminalDualDuctVAV(const Model& model) : Mixer(iddObjectType(), model) {}

AirTerminalDualDuctVAVOutdoorAir::AirTerminalDualDuctVAVOutdoorAir(const Model& model)
  : Mixer(iddObjectType(), model) {}

}  // namespace vantora::model
