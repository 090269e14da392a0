#ifndef TESTS_SDK_ENERGYPLUS_TRANSLATIONTESTSUPPORT_HPP
#define TESTS_SDK_ENERGYPLUS_TRANSLATIONTESTSUPPORT_HPP

// Small helpers the translator tests share: naming what a test builds, and
// reading what the translators wrote.

#include <roriruveru/model/HVACComponent.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/utilities/idf/Workspace.hpp>
#include <roriruveru/utilities/idf/WorkspaceObject.hpp>

#include <sstream>
#include <string>

namespace vantora::test {

template <typename Object>
Object named(Object object, const std::string& name) {
  object.setName(name);
  return object;
}

// A component made straight from its type, as files and libraries make them.
inline model::HVACComponent add(model::Model& model, IddObjectType::domain type, const std::string& name) {
  auto object = model.addObject(IdfObject(IddObjectType(type)))->cast<model::HVACComponent>();
  object.setName(name);
  return object;
}

// The field's text; empty when the object has no such field.
inline std::string fieldOf(const IdfObject& object, const std::string& field) {
  const auto index = object.iddObject().getFieldIndex(field);
  return index ? object.getString(*index).value_or("") : std::string();
}

// What the engine dictionary finds wrong with a translated workspace.
inline std::string reportOf(const Workspace& workspace) {
  std::ostringstream text;
  text << workspace.validityReport(StrictnessLevel::Draft);
  return text.str();
}

}  // namespace vantora::test

#endif  // TESTS_SDK_ENERGYPLUS_TRANSLATIONTESTSUPPORT_HPP
