#include <roriruveru/model/idf/EngineReleases.hpp>

#include <roriruveru/core/StringHelpers.hpp>

#include <exception>

namespace vantora {

namespace {

  using Kind = EngineReleaseDifference::Kind;

  // The fuel names the engine used before release 9.3 standardised them.
  const std::vector<std::pair<std::string, std::string>> oldFuelNames = {
    {"Electric", "Electricity"}, {"Gas", "NaturalGas"},     {"PropaneGas", "Propane"},
    {"FuelOil#1", "FuelOilNo1"}, {"FuelOil#2", "FuelOilNo2"}};

  bool before(const VersionString& release, const char* text) {
    return text != nullptr && release < VersionString(text);
  }

  bool atOrAfter(const VersionString& release, const char* text) {
    return text == nullptr || release >= VersionString(text);
  }

}  // namespace

const std::vector<EngineReleaseDifference>& engineReleaseDifferences() {
  static const std::vector<EngineReleaseDifference> differences = {
    // Spaces came in 9.6: surfaces and internal mass gained a space field after their zone.
    {"BuildingSurface:Detailed", "9.6", nullptr, Kind::InsertFields, 4, 1, {}, "'Space Name' after 'Zone Name'"},
    {"InternalMass", "9.6", nullptr, Kind::InsertFields, 3, 1, {},
     "'Space or SpaceList Name' after 'Zone or ZoneList Name'"},
    // A space of 9.6 has no height and volume; whether 22.1 had them is not known.
    {"Space", "22.2", "22.1", Kind::Refuse, 0, 0, {}, "'Ceiling Height' and 'Volume' after 'Zone Name'"},
    {"Space", "22.2", nullptr, Kind::InsertFields, 2, 2, {}, "'Ceiling Height' and 'Volume' after 'Zone Name'"},
    // The two-dimensional calculation position came in a 9.x release not known here.
    {"Construction:InternalSource", "9.6", nullptr, Kind::Refuse, 0, 0, {},
     "'Two-Dimensional Temperature Calculation Position' after 'Tube Spacing'"},
    {"OtherEquipment", "9.3", nullptr, Kind::RenameKeys, 1, 0, oldFuelNames, "the fuel names of 'Fuel Type'"},
    {"Exterior:FuelEquipment", "9.3", nullptr, Kind::RenameKeys, 1, 0, oldFuelNames,
     "the fuel names of 'Fuel Use Type'"},
    // 9.4 split the shading calculation's method into how and how often; its old keys do not map one to one.
    {"ShadowCalculation", "9.4", nullptr, Kind::Refuse, 0, 0, {},
     "'Shading Calculation Method' and 'Shading Calculation Update Frequency Method' in place of 'Calculation Method'"},
    // Multipliers for chosen zones came in 9.6: before, one set served every zone.
    {"ZoneCapacitanceMultiplier:ResearchSpecial", "9.6", nullptr, Kind::InsertFields, 0, 2, {},
     "'Name' and 'Zone or ZoneList Name' before the multipliers"},
  };
  return differences;
}

std::optional<VersionString> engineReleaseOf(const std::string& versionText) {
  try {
    const VersionString version(versionText);
    return VersionString(std::to_string((version.major)()) + "." + std::to_string((version.minor)()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string releaseText(const VersionString& release) {
  return std::to_string((release.major)()) + "." + std::to_string((release.minor)());
}

std::optional<std::string> adaptToDictionaryRelease(const std::string& type, std::vector<std::string>& fields,
                                                    const VersionString& release) {
  for (const EngineReleaseDifference& difference : engineReleaseDifferences()) {
    if (!istringEqual(type, difference.type) || !before(release, difference.until)
        || !atOrAfter(release, difference.from)) {
      continue;
    }
    switch (difference.kind) {
      case Kind::Refuse:
        return "its fields in release " + releaseText(release) + " differ from release "
               + releaseText(VersionString(engineDictionaryRelease)) + " (" + difference.what
               + ") in a way this import does not know";
      case Kind::InsertFields:
        // Fields the object leaves off the end stay off.
        if (fields.size() > difference.position) {
          fields.insert(fields.begin() + difference.position, difference.count, std::string());
        }
        break;
      case Kind::RenameKeys:
        if (fields.size() > difference.position) {
          std::string& value = fields[difference.position];
          for (const auto& [old, ours] : difference.keys) {
            if (istringEqual(value, old)) {
              value = ours;
              break;
            }
          }
        }
        break;
    }
  }
  return std::nullopt;
}

}  // namespace vantora
