/*
 * Brings the model's weather file object and its copy in the temporary folder into agreement. It
 * locates the user's file and the copy, takes a checksum of each, and decides from these whether
 * to copy, to leave things alone or to give up. Unless nothing needs doing, it then reads the copy
 * as an EPW file and sets the object from it, with a path relative to the resources folder. A file
 * that is not found, not copied or not accepted ends in giveUp, which removes the object only
 * while opening.
 */
#include "WeatherFileFix.hpp"

#include "DocumentLog.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/model/site/WeatherFile.hpp>
#include <roriruveru/core/Checksum.hpp>
#include <roriruveru/workflow/filetypes/EpwFile.hpp>

#include <boost/filesystem.hpp>

#include <exception>
#include <optional>
#include <string>

namespace vantora {

namespace {

  bool fileExists(const path& p) {
    boost::system::error_code error;
    // The error_code form does not throw, and a path that cannot be examined counts as absent.
    return boost::filesystem::exists(p, error) && !error;
  }

  // The checksum of an existing, readable file; none otherwise.
  std::optional<std::string> checksumIfPresent(const path& file) {
    if (!fileExists(file)) {
      return std::nullopt;
    }
    // A file that exists but cannot be read is logged and then treated like a missing one, so
    // callers have just one case to test.
    try {
      return checksum(file);
    } catch (const std::exception& e) {
      logDocumentDebug(e.what());
      return std::nullopt;
    }
  }

  // While opening the object goes; while saving it stays, so the saved file keeps its weather setting.
  WeatherFileFix giveUp(model::WeatherFile object, bool opening) {
    WeatherFileFix result;
    result.usable = false;
    if (opening) {
      object.remove();
      result.removed = true;
      result.markModified = true;
    } else {
      logDocumentDebug("Keeping the weather file object for the save");
    }
    return result;
  }

}  // namespace

WeatherFileFix fixWeatherFileInTemp(model::Model& model, const path& tempDir, const path& savePath, bool opening) {
  logDocumentDebug(std::string("VTDocument::fixWeatherFileInTemp: ") + (opening ? "1" : "0"));

  const auto weatherFile = model::firstWeatherFile(model);
  if (!weatherFile) {
    logDocumentDebug("No weather file");
    // The default result says usable and unchanged: having no weather file is not a failure.
    return {};
  }
  const auto weatherPath = weatherFile->path();
  if (!weatherPath || weatherPath->empty()) {
    logDocumentDebug("No weather file path");
    return {};
  }
  if (tempDir.empty()) {
    logDocumentDebug("No temp dir");
    return {};
  }

  const std::optional<std::string> recordedChecksum = weatherFile->checksum();
  const path tempResources = tempDir / "resources";
  const path tempFiles = tempResources / "files";
  const bool absolute = weatherPath->is_absolute();

  path userFile;
  path tempCopy;
  std::optional<std::string> userChecksum;
  std::optional<std::string> tempChecksum;
  if (absolute) {
    userFile = *weatherPath;
    userChecksum = checksumIfPresent(userFile);
    // Only the file name is kept, so /data/a.epw has its copy at resources/files/a.epw.
    tempCopy = tempFiles / weatherPath->filename();
    tempChecksum = checksumIfPresent(tempCopy);
  } else {
    // A relative path may start below resources, as files/a.epw, or below files, as a.epw. The
    // second form is also the copy's target when neither exists.
    tempCopy = tempResources / *weatherPath;
    if (!fileExists(tempCopy)) {
      tempCopy = tempFiles / *weatherPath;
    }
    tempChecksum = checksumIfPresent(tempCopy);
    if (!savePath.empty()) {
      const path companion = getCompanionFolder(savePath);
      userFile = companion / "files" / *weatherPath;
      if (!fileExists(userFile)) {
        userFile = companion / *weatherPath;
      }
      userChecksum = checksumIfPresent(userFile);
    }
  }

  bool copy = false;
  if (userChecksum && !tempChecksum) {
    copy = true;
  } else if (userChecksum && tempChecksum && *userChecksum != *tempChecksum) {
    // When the two differ, opening takes the user's file. While saving, a relative path keeps the
    // copy it already names, and only an absolute path brings the outside file in again.
    copy = opening || absolute;
  } else if (!userChecksum && !tempChecksum) {
    logDocumentDebug("Weather file not found, removing");
    return giveUp(*weatherFile, opening);
  }

  if (copy) {
    logDocumentDebug("Start copy weather file from " + quotedPath(userFile) + " to " + quotedPath(tempCopy));
    try {
      boost::filesystem::create_directories(tempCopy.parent_path());
      // Overwriting must be asked for, since a differing copy may already be there and copy_file
      // would otherwise fail.
      boost::filesystem::copy_file(userFile, tempCopy, boost::filesystem::copy_options::overwrite_existing);
    } catch (const std::exception& e) {
      logDocumentDebug(e.what());
      logDocumentDebug("Copy weather file failed, removing");
      return giveUp(*weatherFile, opening);
    }
    logDocumentDebug("Copy weather file complete");
  } else if (!absolute && (!recordedChecksum || recordedChecksum == tempChecksum)) {
    // An absolute path never ends here, even when both files match, because the object must still
    // be made to point at the copy.
    logDocumentDebug("No need to copy weather file");
    return {};
  }

  logDocumentDebug("Verifying weather file at " + quotedPath(tempCopy));
  std::optional<model::WeatherFile> verified;
  try {
    const EpwFile epwFile(tempCopy);
    verified = model::WeatherFile::setWeatherFile(model, epwFile);
    // A refusal is turned into an exception so that it shares the cleanup below with an unreadable
    // file.
    if (!verified || !verified->makeUrlRelative(tempResources)) {
      throw std::runtime_error("The weather file object refused the file");
    }
  } catch (const std::exception& e) {
    logDocumentDebug(e.what());
    logDocumentDebug("Verifying weather file failed, removing");
    WeatherFileFix result = giveUp(verified ? *verified : *weatherFile, opening);
    // Only a copy made by this call is deleted; one that was merely checked stays.
    if (copy) {
      logDocumentDebug("Removing weather file at " + quotedPath(tempCopy));
      boost::system::error_code error;
      boost::filesystem::remove(tempCopy, error);
      logDocumentDebug("Removing weather file complete");
    }
    return result;
  }
  WeatherFileFix result;
  result.markModified = opening;
  logDocumentDebug("Verifying weather file complete");
  return result;
}

}  // namespace vantora
