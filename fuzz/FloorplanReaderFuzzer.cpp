// Feeds arbitrary text to the floor-plan reader and, for a plan it accepts,
// does what the geometry editor does with it: updates it from a model,
// extrudes it and turns it into a model. None of it may throw, and the plan
// must write as JSON that it reads back.

#include "FuzzChecks.hpp"

#include <roriruveru/model/translators/FloorplanJSForwardTranslator.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/translators/ThreeJSReverseTranslator.hpp>
#include <roriruveru/core/geometry/FloorplanJS.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vantora::Logger::instance().standardOutLogger().disable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  return fuzz::runChecks([&] {
    const auto plan = vantora::FloorplanJS::load(text);
    if (!plan) {
      return;
    }
    if (!vantora::FloorplanJS::load(plan->toJSON())) {
      std::abort();
    }
    static const vantora::model::Model model = vantora::model::exampleModel();
    vantora::model::FloorplanJSForwardTranslator forward;
    const vantora::FloorplanJS updated = forward.updateFloorplanJS(*plan, model, true);
    if (!vantora::FloorplanJS::load(updated.toJSON())) {
      std::abort();
    }
    for (const bool breakSurfaces : {false, true}) {
      vantora::model::ThreeJSReverseTranslator reverse;
      (void)reverse.modelFromThreeJS(updated.toThreeScene(breakSurfaces));
    }
  });
}
