#ifndef RORIRUVERU_ENERGYPLUS_ENERGYPLUSVERSION_HPP
#define RORIRUVERU_ENERGYPLUS_ENERGYPLUSVERSION_HPP

// The engine release our EnergyPlus dictionary and translators follow.

namespace vantora::energyplus {

inline constexpr const char* energyPlusVersion = "22.2.0";

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_ENERGYPLUSVERSION_HPP
