#include <roriruveru/model/Building.hpp>

#include <roriruveru/model/DefaultConstructionSet.hpp>
#include <roriruveru/model/DefaultScheduleSet.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/Space.hpp>
#include <roriruveru/model/SpaceType.hpp>
#include <roriruveru/utilities/idd/VT_Building_FieldEnums.hpp>
#include <roriruveru/utilities/idd/VT_SpaceType_FieldEnums.hpp>

#include <algorithm>

namespace vantora::model {

namespace {

  using F = VT_BuildingFields;

  // The building's own value first, then the model's space types' values.
  std::vector<std::string> suggestions(const Building& building, std::optional<std::string> own, unsigned spaceTypeField) {
    std::vector<std::string> result;
    if (own) {
      result.push_back(*own);
    }
    for (const auto& spaceType : building.model().getConcreteModelObjects<SpaceType>()) {
      const auto value = spaceType.getString(spaceTypeField);
      if (value && !value->empty() && std::find(result.begin(), result.end(), *value) == result.end()) {
        result.push_back(*value);
      }
    }
    return result;
  }

}  // namespace

std::optional<std::string> Building::buildingSectorType() const {
  return optionalString(F::BuildingSectorType);
}

bool Building::setBuildingSectorType(const std::string& sectorType) {
  return setString(F::BuildingSectorType, sectorType);
}

void Building::resetBuildingSectorType() {
  resetField(F::BuildingSectorType);
}

double Building::northAxis() const {
  return getDouble(F::NorthAxis, true).value_or(0.0);
}

bool Building::setNorthAxis(double degrees) {
  return setDouble(F::NorthAxis, degrees);
}

void Building::resetNorthAxis() {
  resetField(F::NorthAxis);
}

bool Building::isNorthAxisDefaulted() const {
  return isEmpty(F::NorthAxis);
}

std::optional<double> Building::nominalFloortoFloorHeight() const {
  return getDouble(F::NominalFloortoFloorHeight);
}

bool Building::setNominalFloortoFloorHeight(double height) {
  return setDouble(F::NominalFloortoFloorHeight, height);
}

void Building::resetNominalFloortoFloorHeight() {
  resetField(F::NominalFloortoFloorHeight);
}

std::optional<double> Building::nominalFloortoCeilingHeight() const {
  return getDouble(F::NominalFloortoCeilingHeight);
}

bool Building::setNominalFloortoCeilingHeight(double height) {
  return setDouble(F::NominalFloortoCeilingHeight, height);
}

void Building::resetNominalFloortoCeilingHeight() {
  resetField(F::NominalFloortoCeilingHeight);
}

std::optional<SpaceType> Building::spaceType() const {
  return getModelObjectTarget<SpaceType>(F::SpaceTypeName);
}

bool Building::setSpaceType(const SpaceType& spaceType) {
  return setPointer(F::SpaceTypeName, spaceType.handle());
}

void Building::resetSpaceType() {
  resetField(F::SpaceTypeName);
}

std::optional<DefaultConstructionSet> Building::defaultConstructionSet() const {
  return getModelObjectTarget<DefaultConstructionSet>(F::DefaultConstructionSetName);
}

bool Building::setDefaultConstructionSet(const DefaultConstructionSet& set) {
  return setPointer(F::DefaultConstructionSetName, set.handle());
}

void Building::resetDefaultConstructionSet() {
  resetField(F::DefaultConstructionSetName);
}

std::optional<DefaultScheduleSet> Building::defaultScheduleSet() const {
  return getModelObjectTarget<DefaultScheduleSet>(F::DefaultScheduleSetName);
}

bool Building::setDefaultScheduleSet(const DefaultScheduleSet& set) {
  return setPointer(F::DefaultScheduleSetName, set.handle());
}

void Building::resetDefaultScheduleSet() {
  resetField(F::DefaultScheduleSetName);
}

std::optional<int> Building::standardsNumberOfStories() const {
  return getInt(F::StandardsNumberofStories);
}

bool Building::setStandardsNumberOfStories(int stories) {
  return setInt(F::StandardsNumberofStories, stories);
}

void Building::resetStandardsNumberOfStories() {
  resetField(F::StandardsNumberofStories);
}

std::optional<int> Building::standardsNumberOfAboveGroundStories() const {
  return getInt(F::StandardsNumberofAboveGroundStories);
}

bool Building::setStandardsNumberOfAboveGroundStories(int stories) {
  return setInt(F::StandardsNumberofAboveGroundStories, stories);
}

void Building::resetStandardsNumberOfAboveGroundStories() {
  resetField(F::StandardsNumberofAboveGroundStories);
}

std::optional<int> Building::standardsNumberOfLivingUnits() const {
  return getInt(F::StandardsNumberofLivingUnits);
}

bool Building::setStandardsNumberOfLivingUnits(int units) {
  return setInt(F::StandardsNumberofLivingUnits, units);
}

void Building::resetStandardsNumberOfLivingUnits() {
  resetField(F::StandardsNumberofLivingUnits);
}

std::optional<std::string> Building::standardsTemplate() const {
  return optionalString(F::StandardsTemplate);
}

bool Building::setStandardsTemplate(const std::string& standardsTemplate) {
  return setString(F::StandardsTemplate, standardsTemplate);
}

void Building::resetStandardsTemplate() {
  resetField(F::StandardsTemplate);
}

std::vector<std::string> Building::suggestedStandardsTemplates() const {
  return suggestions(*this, standardsTemplate(), VT_SpaceTypeFields::StandardsTemplate);
}

std::optional<std::string> Building::standardsBuildingType() const {
  return optionalString(F::StandardsBuildingType);
}

bool Building::setStandardsBuildingType(const std::string& buildingType) {
  return setString(F::StandardsBuildingType, buildingType);
}

void Building::resetStandardsBuildingType() {
  resetField(F::StandardsBuildingType);
}

std::vector<std::string> Building::suggestedStandardsBuildingTypes() const {
  return suggestions(*this, standardsBuildingType(), VT_SpaceTypeFields::StandardsBuildingType);
}

bool Building::relocatable() const {
  return yesNo(F::Relocatable);
}

bool Building::setRelocatable(bool relocatable) {
  return setYesNo(F::Relocatable, relocatable);
}

void Building::setRelocatableNoFail(bool relocatable) {
  setYesNo(F::Relocatable, relocatable);
}

void Building::resetRelocatable() {
  resetField(F::Relocatable);
}

bool Building::isRelocatableDefaulted() const {
  return isEmpty(F::Relocatable);
}

std::vector<Space> Building::spaces() const {
  return model().getConcreteModelObjects<Space>();
}

}  // namespace vantora::model
