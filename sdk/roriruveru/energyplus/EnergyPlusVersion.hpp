#ifndef RORIRUVERU_ENERGYPLUS_ENERGYPLUSVERSION_HPP
#define RORIRUVERU_ENERGYPLUS_ENERGYPLUSVERSION_HPP

// The engine release our EnergyPlus dictionary and translators follow.

#include <roriruveru/model/idf/EngineReleases.hpp>

namespace vantora::energyplus {

inline constexpr const char* energyPlusVersion = engineDictionaryRelease;

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_ENERGYPLUSVERSION_HPP
