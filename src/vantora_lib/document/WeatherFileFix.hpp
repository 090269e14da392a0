#ifndef VANTORA_LIB_DOCUMENT_WEATHERFILEINTEMP_HPP
#define VANTORA_LIB_DOCUMENT_WEATHERFILEINTEMP_HPP

// Keeps the copy of the model's weather file in the temporary folder
// ("resources/files/") and the model's weather file object in step with the
// user's file, comparing them by checksum. Simulations run from the temporary
// folder, so the object must name the copy there, relative to "resources/".

#include <roriruveru/core/Path.hpp>

namespace vantora {

namespace model {
  class Model;
}

struct WeatherFileFix
{
  // False when the weather file could not be found, copied or read.
  bool usable = true;
  // The weather file object was removed (only ever while opening).
  bool removed = false;
  // The model's weather setting changed while opening: the document is to be marked modified.
  bool markModified = false;
};

// `opening`: the model is being installed, and the user's file wins over a
// differing copy. While saving, an unusable weather file is logged and the
// object left as it is, so that the saved file never loses its weather setting.
// `savePath` is empty for a model never saved.
WeatherFileFix fixWeatherFileInTemp(model::Model& model, const path& tempDir, const path& savePath, bool opening);

}  // namespace vantora

#endif  // VANTORA_LIB_DOCUMENT_WEATHERFILEINTEMP_HPP
