#ifndef RORIRUVERU_BINDINGS_LOOPCLASSHEADERS_HPP
#define RORIRUVERU_BINDINGS_LOOPCLASSHEADERS_HPP

// The classes the bindings declare by hand (the loops, their connections and
// the abstract kinds), for every script module's wrapper: each converts
// between them and the typed classes derived from them.

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/constructions/FenestrationMaterial.hpp>
#include <roriruveru/model/constructions/Material.hpp>
#include <roriruveru/model/core/ComponentData.hpp>
#include <roriruveru/model/core/Version.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitaryHeatPumpAirToAir.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/AirToAirComponent.hpp>
#include <roriruveru/model/hvac/AvailabilityManagers.hpp>
#include <roriruveru/model/hvac/ConnectorMixer.hpp>
#include <roriruveru/model/hvac/ConnectorSplitter.hpp>
#include <roriruveru/model/hvac/Curve.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/SizingPlant.hpp>
#include <roriruveru/model/hvac/SizingSystem.hpp>
#include <roriruveru/model/hvac/SizingZone.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/WaterToWaterComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/model/geometry/PlanarSurface.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>

#endif  // RORIRUVERU_BINDINGS_LOOPCLASSHEADERS_HPP
