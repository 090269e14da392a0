#ifndef RORIRUVERU_MODEL_CLIMATEZONES_HPP
#define RORIRUVERU_MODEL_CLIMATEZONES_HPP

// The site's climate zones, one entry per institution and document year
// (ASHRAE 2006 "4A", CEC 1995 "12"). One per model.

#include <roriruveru/model/core/ModelExtensibleGroup.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/ClimateZonesAccessors.hpp>

#include <string>
#include <vector>

namespace vantora::model {

class ClimateZone : public ModelExtensibleGroup
{
 public:
  ClimateZone() = default;
  explicit ClimateZone(const IdfExtensibleGroup& group) : ModelExtensibleGroup(group) {}

  std::string institution() const;
  unsigned year() const;
  std::string value() const;
  // The empty value always; otherwise one of the institution's values for
  // the year, when we know them. False, with nothing changed, for others.
  bool setValue(const std::string& value);
};

class ClimateZones : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ClimateZones, ModelObject, VT_ClimateZones)
  VANTORA_GENERATED_ACCESSORS(ClimateZones)

 public:
  static std::string ashraeInstitutionName();
  static unsigned ashraeDefaultYear();
  static std::string cecInstitutionName();
  static unsigned cecDefaultYear();
  // The zones an institution names in the document of that year (the
  // institution's name ignoring case); empty for one we do not know.
  static std::vector<std::string> validClimateZoneValues(const std::string& institution, unsigned year);

  std::vector<ClimateZone> climateZones() const;
  // The first entry of that institution and year; an empty group when none.
  ClimateZone getClimateZone(const std::string& institution, unsigned year) const;
  // A new entry; an empty group, with nothing added, when the institution
  // and year have one already or the value is refused (see setValue).
  ClimateZone appendClimateZone(const std::string& institution, unsigned year, const std::string& value = {});
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CLIMATEZONES_HPP
