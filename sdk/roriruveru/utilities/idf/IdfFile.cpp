/*
 * Turns IDF text into a list of objects of one dictionary, filters, checks and prints that list,
 * and reads a file's version without building objects. forEachIdfObject does the splitting for
 * both load and loadVersionOnly; each passes a callback that handles one object's tokens and says
 * whether to read on. The path overload of load only opens the file and hands the stream to the
 * other one.
 */
#include <roriruveru/utilities/idf/IdfFile.hpp>

#include <roriruveru/utilities/core/Logger.hpp>
#include <roriruveru/utilities/core/StringHelpers.hpp>
#include <roriruveru/utilities/idf/VtmFormat.hpp>
#include <roriruveru/utilities/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/utilities/idd/IddFile.hpp>

#include <boost/filesystem/fstream.hpp>
#include <boost/filesystem/operations.hpp>

#include <functional>

#include <istream>
#include <ostream>
#include <sstream>

namespace vantora {

namespace {

  constexpr const char* channel = "vantora.IdfFile";

  std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
      return std::string();
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
  }

  // Splits IDF text into objects ("Type, field, field;", "!" starts a comment)
  // and hands each one's trimmed tokens, type first, to `onObject`, which
  // answers false to stop. False when the text ends inside an object.
  bool forEachIdfObject(std::istream& input,
                        const std::function<bool(const std::vector<std::string>& tokens, std::size_t line)>& onObject) {
    std::vector<std::string> tokens;
    std::string token;
    std::string line;
    std::size_t lineNumber = 0;
    std::size_t objectLine = 0;
    while (std::getline(input, line)) {
      ++lineNumber;
      // The comment goes before the line is split, so a comma or semicolon inside it cannot end a
      // field.
      if (const auto bang = line.find('!'); bang != std::string::npos) {
        line.erase(bang);
      }
      for (const char c : line) {
        if (c == ',' || c == ';') {
          // No tokens yet means this separator ends the type name, so the object is reported under
          // that line even when its fields run over many more.
          if (tokens.empty()) {
            objectLine = lineNumber;
          }
          tokens.push_back(trimmed(token));
          token.clear();
          if (c == ';') {
            const bool goOn = onObject(tokens, objectLine);
            tokens.clear();
            if (!goOn) {
              // A stop asked for by the callback counts as a complete read, since the rest was not
              // looked at.
              return true;
            }
          }
        } else {
          token.push_back(c);
        }
      }
      // Puts back the line break that getline removed, so words on two lines of one field do not
      // run together; trimmed drops it at a field's ends.
      token.push_back('\n');
    }
    // Blank or comment-only text may follow the last object. "Zone, Hall" without a semicolon
    // leaves "Zone" in tokens and "Hall" in token, so the answer is false.
    return trimmed(token).empty() && tokens.empty();
  }

}  // namespace

IdfFile::IdfFile(IddFileType fileType) : m_fileType(fileType) {}

std::vector<IdfObject> IdfFile::getObjectsByType(IddObjectType type) const {
  std::vector<IdfObject> result;
  for (const auto& object : m_objects) {
    if (object.iddObjectType() == type) {
      result.push_back(object);
    }
  }
  return result;
}

bool IdfFile::addObject(const IdfObject& object) {
  if (!IddFileAndFactoryWrapper(m_fileType).isInFile(object.iddObjectType())) {
    return false;
  }
  m_objects.push_back(object);
  return true;
}

std::optional<IdfFile> IdfFile::load(const path& filePath, IddFileType fileType) {
  boost::filesystem::ifstream input(filePath, std::ios::binary);
  if (!input) {
    logFree(LogLevel::Error, channel, "Cannot read " + toString(filePath));
    return std::nullopt;
  }
  return load(input, fileType);
}

std::optional<IdfFile> IdfFile::load(std::istream& input, IddFileType fileType) {
  const IddFileAndFactoryWrapper dictionary(fileType);
  IdfFile file(fileType);
  const bool complete = forEachIdfObject(input, [&](const std::vector<std::string>& tokens, std::size_t objectLine) {
    const std::string type = tokens.empty() ? std::string() : tokens.front();
    const auto iddObject = dictionary.getObject(type);
    if (!iddObject) {
      logFree(LogLevel::Warn, channel,
              "Line " + std::to_string(objectLine) + ": skipped the object of unknown type '" + type + "'");
      return true;
    }
    IdfObject object(*iddObject);
    // The text carries no handle, so where the dictionary has a handle field the values start one
    // field later: tokens[1] goes to index 1 - 1 + 1 = 1 with a handle and to index 0 without.
    const unsigned offset = iddObject->hasHandleField() ? 1 : 0;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
      const unsigned index = static_cast<unsigned>(i - 1 + offset);
      // An empty token is not set at all, so the field stays as the IdfObject constructor left it.
      if (!tokens[i].empty() && !object.setString(index, tokens[i])) {
        logFree(LogLevel::Warn, channel,
                "Line " + std::to_string(objectLine) + ": " + type + " refuses '" + tokens[i] + "' in field "
                  + std::to_string(index));
      }
    }
    // addObject's dictionary test is not needed here, as the type was just found in the same
    // dictionary.
    file.m_objects.push_back(object);
    return true;
  });
  if (!complete) {
    logFree(LogLevel::Warn, channel, "The text ends inside an object; the object is skipped");
  }
  return file;
}

std::optional<VersionString> IdfFile::loadVersionOnly(const path& filePath) {
  boost::system::error_code ec;
  if (!boost::filesystem::is_regular_file(filePath, ec)) {
    return std::nullopt;
  }
  // Turns an exception from the VersionString constructor into an empty result.
  auto asVersion = [](const std::string& text) -> std::optional<VersionString> {
    try {
      return VersionString(text);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  };

  VtmReader modelReader;
  // The model format is tried first. A version text found there settles the answer even if it does
  // not parse; only when there is none is the file read again as IDF text.
  if (const auto text = modelReader.readVersionFromFile(filePath)) {
    return asVersion(*text);
  }

  boost::filesystem::ifstream input(filePath, std::ios::binary);
  if (!input) {
    return std::nullopt;
  }
  std::optional<std::string> versionText;
  forEachIdfObject(input, [&](const std::vector<std::string>& tokens, std::size_t /*objectLine*/) {
    if (tokens.empty() || !istringEqual(tokens.front(), "Version")) {
      return true;
    }
    versionText = tokens.size() > 1 ? tokens[1] : std::string();
    // Ends the split at the first Version object, so the rest of a large file is not read.
    return false;
  });
  if (!versionText) {
    return std::nullopt;
  }
  return asVersion(*versionText);
}

bool IdfFile::isValid(StrictnessLevel level) const {
  return validityReport(level).isValid();
}

ValidityReport IdfFile::validityReport(StrictnessLevel level) const {
  ValidityReport report(level);
  std::vector<std::shared_ptr<detail::WorkspaceObject_Impl>> objects;
  for (const auto& object : m_objects) {
    objects.push_back(object.getImpl());
  }
  detail::checkCollection(objects, IddFileAndFactoryWrapper(m_fileType).objects(), level, nullptr, report);
  return report;
}

void IdfFile::print(std::ostream& output) const {
  for (const auto& object : m_objects) {
    output << object << "\n";
  }
}

}  // namespace vantora
