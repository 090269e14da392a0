#include <roriruveru/model/vtversion/VersionUpdate.hpp>

#include <roriruveru/core/StringHelpers.hpp>

#include <algorithm>
#include <functional>
#include <iterator>

namespace vantora::vtversion {

namespace {

  struct Step
  {
    VersionString to;
    std::function<void(std::vector<VtmObject>&, UpdateReport&)> apply;
  };

  // 1.5.0 gave building stories a type name without the inner colon, like
  // every other type of one word, and named the internal-mass method that
  // scales with the floor "SurfaceArea/Area" as the other load definitions do.
  void updateTo_1_5_0(std::vector<VtmObject>& objects, UpdateReport& /*report*/) {
    // Field of VT:InternalMass:Definition in 1.4.0: Handle, Name, Construction
    // Name, Design Level Calculation Method, ...
    constexpr std::size_t internalMassMethodField = 3;
    for (auto& object : objects) {
      if (object.type == "VT:Building:Story") {
        object.type = "VT:BuildingStory";
      } else if (object.type == "VT:InternalMass:Definition" && object.fields.size() > internalMassMethodField
                 && istringEqual(object.fields[internalMassMethodField], "SurfaceArea/SpaceFloorArea")) {
        object.fields[internalMassMethodField] = "SurfaceArea/Area";
      }
    }
  }

  // 1.6.0 gave ten types that end in a repeating group fixed fields of their
  // own. A file keeps the groups right after the fixed fields, so an older
  // file's groups move back by the new fields, which start empty (their
  // defaults). The zone equipment list's entries also grew by two schedules.
  struct GrownType
  {
    const char* type;
    std::size_t fixedFieldsBefore;  // counting the handle
    std::size_t newFixedFields;
    std::size_t groupSizeBefore;
    std::size_t newGroupFields;
  };

  constexpr GrownType grownIn_1_6_0[] = {
    {"VT:Coil:Cooling:DX:MultiSpeed", 11, 4, 1, 0},
    {"VT:Coil:Heating:DX:MultiSpeed", 16, 2, 1, 0},
    {"VT:Coil:Cooling:DX:VariableSpeed", 13, 8, 1, 0},
    {"VT:Coil:Heating:DX:VariableSpeed", 16, 2, 1, 0},
    {"VT:Coil:Cooling:WaterToAirHeatPump:VariableSpeedEquationFit", 13, 4, 1, 0},
    {"VT:AirTerminal:DualDuct:VAV:OutdoorAir", 4, 3, 1, 0},
    {"VT:AirTerminal:DualDuct:ConstantVolume", 4, 1, 1, 0},
    {"VT:AirTerminal:DualDuct:VAV", 4, 2, 1, 0},
    {"VT:WaterUse:Connections", 4, 5, 1, 0},
    {"VT:ZoneHVAC:EquipmentList", 3, 1, 3, 2},
  };

  void updateTo_1_6_0(std::vector<VtmObject>& objects, UpdateReport& /*report*/) {
    for (auto& object : objects) {
      const auto* grown = std::find_if(std::begin(grownIn_1_6_0), std::end(grownIn_1_6_0),
                                       [&](const GrownType& type) { return object.type == type.type; });
      // Without groups the missing fixed fields read as their defaults already.
      if (grown == std::end(grownIn_1_6_0) || object.fields.size() <= grown->fixedFieldsBefore) {
        continue;
      }
      std::vector<std::string> fields(object.fields.begin(),
                                      object.fields.begin() + static_cast<std::ptrdiff_t>(grown->fixedFieldsBefore));
      fields.resize(fields.size() + grown->newFixedFields);
      const std::size_t groupFields = object.fields.size() - grown->fixedFieldsBefore;
      for (std::size_t first = 0; first < groupFields; first += grown->groupSizeBefore) {
        const auto from = object.fields.begin() + static_cast<std::ptrdiff_t>(grown->fixedFieldsBefore + first);
        const std::size_t size = std::min(grown->groupSizeBefore, groupFields - first);
        fields.insert(fields.end(), from, from + static_cast<std::ptrdiff_t>(size));
        // A short last group stays short: the rest of it reads as defaults.
        if (size == grown->groupSizeBefore) {
          fields.resize(fields.size() + grown->newGroupFields);
        }
      }
      object.fields = std::move(fields);
    }
  }

  // In version order; none is newer than the SDK.
  const std::vector<Step>& steps() {
    static const std::vector<Step> table = {
      {VersionString("1.5.0"), updateTo_1_5_0},
      {VersionString("1.6.0"), updateTo_1_6_0},
    };
    return table;
  }

}  // namespace

const VersionString& currentVersion() {
  return sdkVersion();
}

const VersionString& oldestSupportedVersion() {
  static const VersionString oldest("1.4.0");
  return oldest;
}

bool updateToCurrentVersion(std::vector<VtmObject>& objects, const VersionString& fileVersion, UpdateReport& report) {
  if (fileVersion < oldestSupportedVersion()) {
    report.errors.push_back("Version " + fileVersion.str() + " is older than " + oldestSupportedVersion().str()
                            + ", the oldest model file version this SDK can read.");
    return false;
  }
  for (const auto& step : steps()) {
    if (fileVersion < step.to) {
      const std::size_t errorsBefore = report.errors.size();
      step.apply(objects, report);
      if (report.errors.size() != errorsBefore) {
        return false;
      }
    }
  }
  stampCurrentVersion(objects);
  return true;
}

void stampCurrentVersion(std::vector<VtmObject>& objects) {
  for (auto& object : objects) {
    if (object.type == VtmReader::versionObjectType) {
      if (object.fields.size() <= VtmReader::versionFieldIndex) {
        object.fields.resize(VtmReader::versionFieldIndex + 1);
      }
      object.fields[VtmReader::versionFieldIndex] = currentVersion().str();
      // The pre-release of the build that wrote the file says nothing about the model.
      if (object.fields.size() > VtmReader::versionFieldIndex + 1) {
        object.fields[VtmReader::versionFieldIndex + 1].clear();
      }
      return;
    }
  }
}

}  // namespace vantora::vtversion
