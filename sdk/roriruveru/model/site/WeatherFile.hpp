#ifndef RORIRUVERU_MODEL_WEATHERFILE_HPP
#define RORIRUVERU_MODEL_WEATHERFILE_HPP

// The weather file the model is simulated with, and the location and period
// it gives. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/WeatherFileAccessors.hpp>

#include <boost/filesystem/path.hpp>

#include <optional>

namespace vantora {
class EpwFile;
}

namespace vantora::model {

class Model;

class WeatherFile : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(WeatherFile, ModelObject, VT_WeatherFile)
  VANTORA_GENERATED_ACCESSORS(WeatherFile)

 public:
  // Makes the file the model's weather file: its location, path and checksum
  // are written in one step into the model's weather file object, added when
  // missing. Nothing changes when any value is refused (none then).
  static std::optional<WeatherFile> setWeatherFile(Model& model, const EpwFile& epwFile);

  // The file's path as stored; relative after makeUrlRelative.
  std::optional<boost::filesystem::path> path() const;
  // Stores the path relative to `base` when the file lies inside it (for a
  // relative path, when it is already relative). False when it does not.
  bool makeUrlRelative(const boost::filesystem::path& base);

 private:
  bool setUrl(const std::string& url);
};

// The first object of the model that is a weather file.
std::optional<WeatherFile> firstWeatherFile(const Model& model);

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_WEATHERFILE_HPP
