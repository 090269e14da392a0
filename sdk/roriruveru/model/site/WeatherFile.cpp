/*
 * Copies the location, path and checksum of an EPW file into the model's weather file object and
 * later reads the path back or makes it relative. Writing is all or nothing: the old field values
 * are saved first and restored if a setter refuses. The path functions work on the stored Url
 * field alone.
 */
#include <roriruveru/model/site/WeatherFile.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/workflow/filetypes/EpwFile.hpp>
#include <roriruveru/model/idd/VT_WeatherFile_FieldEnums.hpp>

#include <string>
#include <vector>

namespace vantora::model {

namespace {

  using F = VT_WeatherFileFields;

  // A relative path that starts with ".." leaves the base, and an empty one means that no relative
  // path exists, as between different roots.
  bool isInside(const boost::filesystem::path& relative) {
    return !relative.empty() && relative.begin()->string() != "..";
  }

}  // namespace

std::optional<WeatherFile> WeatherFile::setWeatherFile(Model& model, const EpwFile& epwFile) {
  // Looked up before getUniqueModelObject, which adds a missing object; the rollback has to know
  // whether the object was there.
  auto existing = model.getOptionalUniqueModelObject<WeatherFile>();
  WeatherFile file = existing ? *existing : model.getUniqueModelObject<WeatherFile>();
  std::vector<std::optional<std::string>> before;
  for (unsigned i = 0; i < file.numFields(); ++i) {
    before.push_back(file.getString(i));
  }
  // The chain stops at the first refusal, by which time earlier fields may already hold new
  // values; that is why the rollback below is needed.
  const bool accepted = file.setString(F::City, epwFile.city())
                        && file.setString(F::StateProvinceRegion, epwFile.stateProvinceRegion())
                        && file.setString(F::Country, epwFile.country())
                        && file.setString(F::DataSource, epwFile.dataSource())
                        && file.setString(F::WMONumber, epwFile.wmoNumber())
                        && file.setDouble(F::Latitude, epwFile.latitude())
                        && file.setDouble(F::Longitude, epwFile.longitude())
                        && file.setDouble(F::TimeZone, epwFile.timeZone())
                        && file.setDouble(F::Elevation, epwFile.elevation())
                        && file.setUrl(toString(epwFile.path())) && file.setString(F::Checksum, epwFile.checksum());
  if (accepted) {
    return file;
  }
  // All or nothing: a new object leaves again, an old one takes back its values.
  if (!existing) {
    file.remove();
    return std::nullopt;
  }
  for (unsigned i = 0; i < before.size(); ++i) {
    file.setString(i, before[i].value_or(std::string()));
  }
  return std::nullopt;
}

std::optional<boost::filesystem::path> WeatherFile::path() const {
  if (auto url = optionalString(F::Url)) {
    return toPath(*url);
  }
  return std::nullopt;
}

bool WeatherFile::setUrl(const std::string& url) {
  return setString(F::Url, url);
}

bool WeatherFile::makeUrlRelative(const boost::filesystem::path& base) {
  const auto current = path();
  if (!current) {
    return false;
  }
  // An already relative path is accepted as it stands, without being compared with base.
  if (current->is_relative()) {
    return true;
  }
  // Works on the text of the paths, so neither has to exist on disk. Normalizing first removes
  // inner dots: "/a/b/../w/x.epw" against "/a" gives "w/x.epw".
  const auto relative = current->lexically_normal().lexically_relative(base.lexically_normal());
  if (!isInside(relative)) {
    return false;
  }
  return setUrl(toString(relative));
}

std::optional<WeatherFile> firstWeatherFile(const Model& model) {
  // A typed lookup: the model's other objects are never visited.
  for (const auto& object : model.getObjectsByType(WeatherFile::iddObjectType())) {
    if (auto file = object.optionalCast<WeatherFile>()) {
      return file;
    }
  }
  return std::nullopt;
}

}  // namespace vantora::model
