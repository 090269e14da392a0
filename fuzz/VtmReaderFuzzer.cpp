// Feeds arbitrary bytes to the model file reader. Whatever it accepts must
// survive a write and a second read unchanged; whatever it refuses must come
// with a message; reading in small pieces must agree with reading whole.
// Saved comments count as content.

#include <roriruveru/model/idf/VtmFormat.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vantora::VtmLimits limits;
  // Small limits reach the limit checks without huge inputs.
  limits.maxFieldLength = 256;
  limits.maxFieldsPerObject = 64;
  limits.maxFileSize = 1 << 16;
  vantora::VtmReader reader(limits);
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  (void)reader.readVersionText(text);
  auto objects = reader.readText(text);

  vantora::VtmLimits pieces = limits;
  pieces.readChunkSize = size > 0 ? 1 + data[0] % 13 : 1;
  vantora::VtmReader chunked(pieces);
  std::istringstream stream{std::string(text)};
  auto chunkedObjects = chunked.readStream(stream);
  if (objects.has_value() != chunkedObjects.has_value()) {
    std::abort();
  }
  if (!objects) {
    if (reader.error().empty() || chunked.error().empty()) {
      std::abort();
    }
    return 0;
  }
  if (chunkedObjects->size() != objects->size()) {
    std::abort();
  }
  for (std::size_t i = 0; i < objects->size(); ++i) {
    if ((*chunkedObjects)[i].fields != (*objects)[i].fields || (*chunkedObjects)[i].line != (*objects)[i].line
        || (*chunkedObjects)[i].comments != (*objects)[i].comments) {
      std::abort();
    }
  }
  const std::string written = vantora::VtmWriter().toText(*objects);
  vantora::VtmReader again;
  auto reread = again.readText(written);
  if (!reread || reread->size() != objects->size()) {
    std::abort();
  }
  for (std::size_t i = 0; i < objects->size(); ++i) {
    if ((*reread)[i].type != (*objects)[i].type || (*reread)[i].fields != (*objects)[i].fields
        || (*reread)[i].comments != (*objects)[i].comments) {
      std::abort();
    }
  }
  return 0;
}
