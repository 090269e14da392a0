// Members the SDK writes by hand on typed classes of the typed modules, which
// the schema cannot generate: constructors from more than the model, parts
// and relations. Every typed module includes this file after its own classes;
// an extension of a class another module wraps is that module's alone.

%extend vantora::model::SetpointManagerScheduled {
  // Controls the temperature to `schedule`.
  SetpointManagerScheduled(const vantora::model::Model& model, const vantora::model::Schedule& schedule) {
    return new vantora::model::SetpointManagerScheduled(model, schedule);
  }
  // Controls `controlVariable` ("HumidityRatio", "MassFlowRate", ...).
  SetpointManagerScheduled(const vantora::model::Model& model, const std::string& controlVariable,
                           const vantora::model::Schedule& schedule) {
    return new vantora::model::SetpointManagerScheduled(model, controlVariable, schedule);
  }
  bool setSchedule(const vantora::model::Schedule& schedule) { return $self->setSchedule(schedule); }
}

// Placed on an air loop naming none of these, it takes the loop's supply outlet and fan.
%extend vantora::model::SetpointManagerMixedAir {
  std::optional<vantora::model::Node> referenceSetpointNode() const { return $self->referenceSetpointNode(); }
  bool setReferenceSetpointNode(const vantora::model::Node& node) { return $self->setReferenceSetpointNode(node); }
  void resetReferenceSetpointNode() { $self->resetReferenceSetpointNode(); }
  std::optional<vantora::model::Node> fanInletNode() const { return $self->fanInletNode(); }
  bool setFanInletNode(const vantora::model::Node& node) { return $self->setFanInletNode(node); }
  void resetFanInletNode() { $self->resetFanInletNode(); }
  std::optional<vantora::model::Node> fanOutletNode() const { return $self->fanOutletNode(); }
  bool setFanOutletNode(const vantora::model::Node& node) { return $self->setFanOutletNode(node); }
  void resetFanOutletNode() { $self->resetFanOutletNode(); }
}

%define VANTORA_REHEAT_TERMINAL(X)
%extend vantora::model::X {
  vantora::model::HVACComponent reheatCoil() const { return $self->reheatCoil(); }
  bool setReheatCoil(const vantora::model::HVACComponent& coil) { return $self->setReheatCoil(coil); }
}
%enddef

VANTORA_REHEAT_TERMINAL(AirTerminalSingleDuctVAVReheat)
VANTORA_REHEAT_TERMINAL(AirTerminalSingleDuctVAVHeatAndCoolReheat)
VANTORA_REHEAT_TERMINAL(AirTerminalSingleDuctConstantVolumeReheat)
VANTORA_REHEAT_TERMINAL(AirTerminalSingleDuctSeriesPIUReheat)
VANTORA_REHEAT_TERMINAL(AirTerminalSingleDuctParallelPIUReheat)

%define VANTORA_WATER_COIL(X)
%extend vantora::model::X {
  // Made when the coil joins a plant loop; it senses the coil's air outlet.
  std::optional<vantora::model::ControllerWaterCoil> controllerWaterCoil() const { return $self->controllerWaterCoil(); }
}
%enddef

VANTORA_WATER_COIL(CoilHeatingWater)
VANTORA_WATER_COIL(CoilCoolingWater)

%extend vantora::model::SizingPlant {
  std::optional<vantora::model::PlantLoop> plantLoop() const { return $self->plantLoop(); }
}

%extend vantora::model::SizingSystem {
  std::optional<vantora::model::AirLoopHVAC> airLoopHVAC() const { return $self->airLoopHVAC(); }
}

%extend vantora::model::SizingZone {
  std::optional<vantora::model::ThermalZone> thermalZone() const { return $self->thermalZone(); }
}
