#ifndef VANTORA_LIB_HVAC_HVACSYSTEMKEYS_HPP
#define VANTORA_LIB_HVAC_HVACSYSTEMKEYS_HPP

// The HVAC Systems tab shows one system at a time, named by a handle text or
// by one of these keys for the systems that are not a single loop.

#include <QString>

namespace vantora {

// All service hot water systems of the model.
inline const QString SHW = QStringLiteral("SHW");
inline const QString REFRIGERATION = QStringLiteral("REFRIGERATION");
inline const QString VRF = QStringLiteral("VRF");

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_HVACSYSTEMKEYS_HPP
