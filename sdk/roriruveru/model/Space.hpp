#ifndef RORIRUVERU_MODEL_SPACE_HPP
#define RORIRUVERU_MODEL_SPACE_HPP

// A space: a region enclosed by its surfaces, placed on a story and in a
// thermal zone. Removing it removes its surfaces and their sub-surfaces.
// Without a space type of its own it uses the building's ("defaulted").

#include <roriruveru/model/ParentObject.hpp>

namespace vantora::model {

class BuildingStory;
class DefaultConstructionSet;
class DefaultScheduleSet;
class DesignSpecificationOutdoorAir;
class SpaceType;
class Surface;
class ThermalZone;

class Space : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(Space, ParentObject, VT_Space)

 public:
  explicit Space(const Model& model);

  std::optional<SpaceType> spaceType() const;
  bool setSpaceType(const SpaceType& spaceType);
  void resetSpaceType();
  bool isSpaceTypeDefaulted() const;

  std::optional<DefaultConstructionSet> defaultConstructionSet() const;
  bool setDefaultConstructionSet(const DefaultConstructionSet& set);
  void resetDefaultConstructionSet();
  std::optional<DefaultScheduleSet> defaultScheduleSet() const;
  bool setDefaultScheduleSet(const DefaultScheduleSet& set);
  void resetDefaultScheduleSet();

  double directionofRelativeNorth() const;
  bool setDirectionofRelativeNorth(double degrees);
  void resetDirectionofRelativeNorth();
  bool isDirectionofRelativeNorthDefaulted() const;
  double xOrigin() const;
  bool setXOrigin(double x);
  void resetXOrigin();
  bool isXOriginDefaulted() const;
  double yOrigin() const;
  bool setYOrigin(double y);
  void resetYOrigin();
  bool isYOriginDefaulted() const;
  double zOrigin() const;
  bool setZOrigin(double z);
  void resetZOrigin();
  bool isZOriginDefaulted() const;

  std::optional<BuildingStory> buildingStory() const;
  bool setBuildingStory(const BuildingStory& story);
  void resetBuildingStory();

  std::optional<ThermalZone> thermalZone() const;
  bool setThermalZone(ThermalZone& zone);
  void resetThermalZone();

  bool partofTotalFloorArea() const;
  bool setPartofTotalFloorArea(bool partof);
  void resetPartofTotalFloorArea();
  bool isPartofTotalFloorAreaDefaulted() const;

  // Its own, else its space type's.
  std::optional<DesignSpecificationOutdoorAir> designSpecificationOutdoorAir() const;
  bool setDesignSpecificationOutdoorAir(const DesignSpecificationOutdoorAir& outdoorAir);
  void resetDesignSpecificationOutdoorAir();
  bool isDesignSpecificationOutdoorAirDefaulted() const;

  std::vector<Surface> surfaces() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SPACE_HPP
