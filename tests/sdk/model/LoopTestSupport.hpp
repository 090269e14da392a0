#ifndef VANTORA_TESTS_SDK_MODEL_LOOPTESTSUPPORT_HPP
#define VANTORA_TESTS_SDK_MODEL_LOOPTESTSUPPORT_HPP

// Helpers of the loop tests: a model's loops as chains of labels, and what
// breaks the topology's rules.

#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

using ObjectLabel = std::function<std::string(const model::ModelObject&)>;

inline std::string nameOf(const model::ModelObject& object) {
  return object.nameString();
}

inline std::vector<std::string> labels(const std::vector<model::ModelObject>& objects, const ObjectLabel& label) {
  std::vector<std::string> result;
  for (const auto& object : objects) {
    result.push_back(label(object));
  }
  return result;
}

// Every loop's supply chain, "|", then its demand chain, keyed by the loop's name.
inline std::map<std::string, std::vector<std::string>> loopChains(const model::Model& model,
                                                                  const ObjectLabel& label = nameOf) {
  std::map<std::string, std::vector<std::string>> result;
  for (const auto& loop : model.getModelObjects<model::Loop>()) {
    auto chain = labels(loop.supplyComponents(), label);
    chain.push_back("|");
    for (auto& text : labels(loop.demandComponents(), label)) {
      chain.push_back(std::move(text));
    }
    result[loop.nameString()] = chain;
  }
  return result;
}

// The model as a save and load give it back.
inline model::Model reloaded(const model::Model& model) {
  std::istringstream text(toVtmText(model));
  vtversion::VersionTranslator translator;
  auto loaded = translator.loadModel(text);
  EXPECT_TRUE(loaded);
  return loaded ? *loaded : model::Model();
}

inline std::vector<std::string> topologyProblemsOf(const model::Model& model) {
  return model::detail::topologyProblems(model.getImpl<vantora::detail::Workspace_Impl>()->objects());
}

}  // namespace vantora::test

#endif  // VANTORA_TESTS_SDK_MODEL_LOOPTESTSUPPORT_HPP
