// Feeds arbitrary text to the whole model load: version check, version steps,
// schema checks and the model's bulk load. A model that loads must save to
// text that loads again into the same objects, comments and all.

#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

namespace {

// Fields, object comment and field comments of every object, by handle.
using Contents = std::tuple<std::vector<std::string>, std::string, std::map<unsigned, std::string>>;

std::map<vantora::Handle, Contents> contents(const vantora::Workspace& workspace) {
  std::map<vantora::Handle, Contents> result;
  for (const auto& object : workspace.getImpl()->objects()) {
    const auto& fieldComments = object->storedFieldComments();
    result[object->handle()] = {object->storedFields(), object->comment(), {fieldComments.begin(), fieldComments.end()}};
  }
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The translator logs every refusal; the fuzzer needs none of it.
  vantora::Logger::instance().standardOutLogger().disable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
  vantora::vtversion::VersionTranslator translator;
  auto model = translator.loadModel(stream);
  if (!model) {
    if (translator.errors().empty()) {
      std::abort();
    }
    return 0;
  }
  std::istringstream saved(vantora::toVtmText(*model));
  vantora::vtversion::VersionTranslator again;
  auto reloaded = again.loadModel(saved);
  if (!reloaded || contents(*reloaded) != contents(*model)) {
    std::abort();
  }
  return 0;
}
