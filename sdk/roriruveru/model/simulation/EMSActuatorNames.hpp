#ifndef RORIRUVERU_MODEL_EMSACTUATORNAMES_HPP
#define RORIRUVERU_MODEL_EMSACTUATORNAMES_HPP

// One control an object offers the energy management system: the engine's
// component type and control type names.

#include <string>
#include <utility>

namespace vantora::model {

class EMSActuatorNames
{
 public:
  EMSActuatorNames(std::string componentTypeName, std::string controlTypeName)
    : m_componentTypeName(std::move(componentTypeName)), m_controlTypeName(std::move(controlTypeName)) {}
  const std::string& componentTypeName() const { return m_componentTypeName; }
  const std::string& controlTypeName() const { return m_controlTypeName; }
  friend bool operator==(const EMSActuatorNames&, const EMSActuatorNames&) = default;

 private:
  std::string m_componentTypeName;
  std::string m_controlTypeName;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_EMSACTUATORNAMES_HPP
