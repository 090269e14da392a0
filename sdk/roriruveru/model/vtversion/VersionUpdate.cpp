#include <roriruveru/model/vtversion/VersionUpdate.hpp>

#include <roriruveru/core/StringHelpers.hpp>

#include <functional>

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

  // In version order; none is newer than the SDK.
  const std::vector<Step>& steps() {
    static const std::vector<Step> table = {
      {VersionString("1.5.0"), updateTo_1_5_0},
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
