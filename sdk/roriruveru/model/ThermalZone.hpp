#ifndef RORIRUVERU_MODEL_THERMALZONE_HPP
#define RORIRUVERU_MODEL_THERMALZONE_HPP

// A thermal zone: air at one temperature, served by one set of HVAC
// equipment. Spaces name their zone; the zone lists them.

#include <roriruveru/model/ParentObject.hpp>

namespace vantora::model {

class RenderingColor;
class Space;

class ThermalZone : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ThermalZone, ParentObject, VT_ThermalZone)

 public:
  explicit ThermalZone(const Model& model);

  int multiplier() const;
  bool setMultiplier(int multiplier);
  void resetMultiplier();
  bool isMultiplierDefaulted() const;

  // Empty while autocalculated.
  std::optional<double> ceilingHeight() const;
  bool setCeilingHeight(double height);
  void autocalculateCeilingHeight();
  bool isCeilingHeightAutocalculated() const;
  std::optional<double> volume() const;
  bool setVolume(double volume);
  void autocalculateVolume();
  bool isVolumeAutocalculated() const;
  std::optional<double> floorArea() const;
  bool setFloorArea(double area);
  void autocalculateFloorArea();
  bool isFloorAreaAutocalculated() const;

  std::optional<std::string> zoneInsideConvectionAlgorithm() const;
  bool setZoneInsideConvectionAlgorithm(const std::string& algorithm);
  void resetZoneInsideConvectionAlgorithm();
  static std::vector<std::string> validZoneInsideConvectionAlgorithmValues();
  std::optional<std::string> zoneOutsideConvectionAlgorithm() const;
  bool setZoneOutsideConvectionAlgorithm(const std::string& algorithm);
  void resetZoneOutsideConvectionAlgorithm();
  static std::vector<std::string> validZoneOutsideConvectionAlgorithmValues();

  double fractionofZoneControlledbyPrimaryDaylightingControl() const;
  bool setFractionofZoneControlledbyPrimaryDaylightingControl(double fraction);
  double fractionofZoneControlledbySecondaryDaylightingControl() const;
  bool setFractionofZoneControlledbySecondaryDaylightingControl(double fraction);

  std::optional<RenderingColor> renderingColor() const;
  bool setRenderingColor(const RenderingColor& color);
  void resetRenderingColor();

  bool useIdealAirLoads() const;
  bool setUseIdealAirLoads(bool useIdealAirLoads);

  std::vector<Space> spaces() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_THERMALZONE_HPP
