/*
 * Declares the typed view of the building object: its sector, orientation, nominal heights,
 * inherited defaults, standards data and relocatable flag. Most properties come as a getter, a
 * setter that returns whether the value was taken, and a reset. Getters that return an optional
 * can be empty, while plain ones pair with an is...Defaulted() query. The suggestion lists and
 * spaces() are worked out from the model on request.
 */
#ifndef RORIRUVERU_MODEL_BUILDING_HPP
#define RORIRUVERU_MODEL_BUILDING_HPP

// The building: one per model (getUniqueModelObject<Building>()). Holds the
// defaults its spaces inherit and the standards information.

#include <roriruveru/model/ParentObject.hpp>

namespace vantora::model {

// Forward declarations are enough for these return types and references. Code that calls the
// functions must include the class's own header, since std::optional and std::vector need the full
// type there.
class Space;
class SpaceType;
class DefaultConstructionSet;
class DefaultScheduleSet;

class Building : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(Building, ParentObject, VT_Building)

 public:
  std::optional<std::string> buildingSectorType() const;
  bool setBuildingSectorType(const std::string& sectorType);
  void resetBuildingSectorType();

  // Returns a plain number even if nothing was set; isNorthAxisDefaulted() tells a default from a
  // value that was set.
  double northAxis() const;
  bool setNorthAxis(double degrees);
  void resetNorthAxis();
  bool isNorthAxisDefaulted() const;

  std::optional<double> nominalFloortoFloorHeight() const;
  bool setNominalFloortoFloorHeight(double height);
  void resetNominalFloortoFloorHeight();
  std::optional<double> nominalFloortoCeilingHeight() const;
  bool setNominalFloortoCeilingHeight(double height);
  void resetNominalFloortoCeilingHeight();

  std::optional<SpaceType> spaceType() const;
  bool setSpaceType(const SpaceType& spaceType);
  void resetSpaceType();
  std::optional<DefaultConstructionSet> defaultConstructionSet() const;
  bool setDefaultConstructionSet(const DefaultConstructionSet& set);
  void resetDefaultConstructionSet();
  std::optional<DefaultScheduleSet> defaultScheduleSet() const;
  bool setDefaultScheduleSet(const DefaultScheduleSet& set);
  void resetDefaultScheduleSet();

  std::optional<int> standardsNumberOfStories() const;
  bool setStandardsNumberOfStories(int stories);
  void resetStandardsNumberOfStories();
  std::optional<int> standardsNumberOfAboveGroundStories() const;
  bool setStandardsNumberOfAboveGroundStories(int stories);
  void resetStandardsNumberOfAboveGroundStories();
  std::optional<int> standardsNumberOfLivingUnits() const;
  bool setStandardsNumberOfLivingUnits(int units);
  void resetStandardsNumberOfLivingUnits();

  std::optional<std::string> standardsTemplate() const;
  bool setStandardsTemplate(const std::string& standardsTemplate);
  void resetStandardsTemplate();
  // The current template first, then the others the model's building and
  // space types use, without repeats.
  std::vector<std::string> suggestedStandardsTemplates() const;
  std::optional<std::string> standardsBuildingType() const;
  bool setStandardsBuildingType(const std::string& buildingType);
  void resetStandardsBuildingType();
  // Depends on the current standardsTemplate(), so a list fetched earlier may be out of date after
  // the template changes.
  std::vector<std::string> suggestedStandardsBuildingTypes() const;

  bool relocatable() const;
  bool setRelocatable(bool relocatable);
  // Returns nothing, unlike setRelocatable(), so a caller gets no result to check.
  void setRelocatableNoFail(bool relocatable);
  void resetRelocatable();
  bool isRelocatableDefaulted() const;

  // Every space of the model.
  std::vector<Space> spaces() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_BUILDING_HPP
