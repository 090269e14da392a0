#ifndef RORIRUVERU_ENERGYPLUS_ENERGYPLUSVERSION_HPP
#define RORIRUVERU_ENERGYPLUS_ENERGYPLUSVERSION_HPP

// The engine release our EnergyPlus dictionary and translators follow.

#include <roriruveru/model/idf/EngineReleases.hpp>

#include <string>

namespace vantora::energyplus {

inline constexpr const char* energyPlusVersion = engineDictionaryRelease;

// "major.minor", as the engine reads it in its Version object.
inline std::string energyPlusRelease() {
  const std::string full = energyPlusVersion;
  const auto second = full.find('.', full.find('.') + 1);
  return second == std::string::npos ? full : full.substr(0, second);
}

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_ENERGYPLUSVERSION_HPP
