#include <roriruveru/model/idf/IdfFile.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/ProgressBar.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/EngineReleases.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/VtmFormat.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include <boost/filesystem/fstream.hpp>
#include <boost/filesystem/operations.hpp>

#include <cstring>
#include <functional>
#include <string_view>

#include <istream>
#include <ostream>
#include <sstream>

namespace vantora {

namespace {

  constexpr const char* channel = "vantora.IdfFile";

  std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
      return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
  }

  // Input files hold short lines; a longer one means the text is no input
  // file (binary data, or a line that never ends), so reading stops there
  // instead of taking in the whole stream.
  constexpr std::size_t maxLineLength = 1 << 20;

  enum class LineRead { Line, End, TooLong };

  // Reads lines in blocks rather than a character at a time.
  class LineReader
  {
   public:
    explicit LineReader(std::istream& input) : m_buffer(input.rdbuf()), m_block(1 << 16) {}

    LineRead read(std::string& line) {
      line.clear();
      if (m_buffer == nullptr) {
        return LineRead::End;
      }
      bool any = false;
      for (;;) {
        if (m_at == m_end && !fill()) {
          return any ? LineRead::Line : LineRead::End;
        }
        any = true;
        const char* begin = m_block.data() + m_at;
        const auto available = m_end - m_at;
        const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', available));
        const std::size_t length = newline != nullptr ? static_cast<std::size_t>(newline - begin) : available;
        if (line.size() + length > maxLineLength) {
          return LineRead::TooLong;
        }
        line.append(begin, length);
        m_at += length;
        if (newline != nullptr) {
          ++m_at;
          return LineRead::Line;
        }
      }
    }

   private:
    bool fill() {
      m_at = 0;
      m_end = static_cast<std::size_t>(m_buffer->sgetn(m_block.data(), static_cast<std::streamsize>(m_block.size())));
      return m_end > 0;
    }

    std::streambuf* m_buffer;
    std::vector<char> m_block;
    std::size_t m_at = 0;
    std::size_t m_end = 0;
  };

  // Control characters other than tab and carriage return, or bytes that are
  // not UTF-8, mark binary data or a damaged file.
  bool isText(const std::string& line) {
    for (const char c : line) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 && c != '\t' && c != '\r') {
        return false;
      }
    }
    return isUtf8(line);
  }

  struct ParsedObject
  {
    std::vector<std::string> tokens;  // trimmed, type first
    std::size_t line = 0;             // where it starts
    bool clean = true;                // false: it holds bytes that are not text
  };

  // Splits IDF text into objects ("Type, field, field;", "!" starts a comment)
  // and hands each one to `onObject`, which answers false to stop. False, after logging why, when the text
  // ends inside an object or holds a line too long to be input.
  bool forEachIdfObject(std::istream& input, const std::function<bool(const ParsedObject& object)>& onObject) {
    ParsedObject object;
    std::string token;
    std::string line;
    std::size_t lineNumber = 0;
    bool badLine = false;
    LineReader reader(input);
    for (;;) {
      const LineRead read = reader.read(line);
      if (read == LineRead::End) {
        break;
      }
      ++lineNumber;
      if (read == LineRead::TooLong) {
        logFree(LogLevel::Error, channel,
                "Line " + std::to_string(lineNumber) + ": longer than " + std::to_string(maxLineLength)
                  + " characters; this is not an input file");
        return false;
      }
      if (const auto bang = line.find('!'); bang != std::string::npos) {
        line.erase(bang);
      }
      badLine = !isText(line);
      for (std::size_t start = 0;;) {
        const auto at = line.find_first_of(",;", start);
        if (at == std::string::npos) {
          token.append(line, start);
          break;
        }
        token.append(line, start, at - start);
        start = at + 1;
        if (object.tokens.empty()) {
          object.line = lineNumber;
        }
        object.tokens.emplace_back(trimmed(token));
        token.clear();
        if (line[at] == ';') {
          object.clean = object.clean && !badLine;
          if (!onObject(object)) {
            return true;
          }
          object.tokens.clear();
          object.line = 0;
          object.clean = true;
        }
      }
      if (badLine && (!object.tokens.empty() || !trimmed(token).empty())) {
        object.clean = false;
      }
      token.push_back('\n');
    }
    if (!trimmed(token).empty() || !object.tokens.empty()) {
      const std::size_t startLine = object.tokens.empty() ? lineNumber : object.line;
      logFree(LogLevel::Error, channel,
              "Line " + std::to_string(startLine) + ": the text ends inside an object; the object is skipped");
    }
    return true;
  }

  std::string limitText(double value) {
    return detail::formatDouble(value);
  }

  // What a field takes, for the message that tells why a value was refused.
  std::string expectation(const IddField& field) {
    const detail::IddFieldData& data = field.properties();
    std::string text;
    switch (data.type) {
      case IddFieldType::IntegerType:
      case IddFieldType::RealType: {
        text = data.type == IddFieldType::IntegerType ? "a whole number" : "a number";
        if (data.minimum && data.maximum) {
          text += " from " + limitText(*data.minimum) + (data.minimumExclusive ? " (excluded)" : "") + " to "
                  + limitText(*data.maximum) + (data.maximumExclusive ? " (excluded)" : "");
        } else if (data.minimum) {
          text += (data.minimumExclusive ? " above " : " of at least ") + limitText(*data.minimum);
        } else if (data.maximum) {
          text += (data.maximumExclusive ? " below " : " of at most ") + limitText(*data.maximum);
        }
        if (data.autosizable) {
          text += ", or autosize";
        } else if (data.autocalculatable) {
          text += ", or autocalculate";
        }
        break;
      }
      case IddFieldType::ChoiceType: {
        text = "one of ";
        for (std::size_t i = 0; i < data.keys.size(); ++i) {
          text += (i == 0 ? "" : ", ") + data.keys[i];
        }
        break;
      }
      default:
        if (data.required && field.isNameField()) {
          text = "a name";
        }
        break;
    }
    return text.empty() ? std::string() : " (it takes " + text + ")";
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

std::optional<IdfFile> IdfFile::load(const path& filePath, IddFileType fileType, ProgressBar* progress) {
  boost::system::error_code error;
  if (!boost::filesystem::is_regular_file(filePath, error)) {
    logFree(LogLevel::Error, channel, "Cannot read " + toString(filePath) + ": no such file");
    return std::nullopt;
  }
  boost::filesystem::ifstream input(filePath, std::ios::binary);
  if (!input) {
    logFree(LogLevel::Error, channel, "Cannot read " + toString(filePath));
    return std::nullopt;
  }
  return load(input, fileType, progress);
}

std::optional<IdfFile> IdfFile::load(std::istream& input, IddFileType fileType, ProgressBar* progress) {
  const IddFileAndFactoryWrapper dictionary(fileType);
  IdfFile file(fileType);
  if (progress != nullptr) {
    progress->setRange(0, 0);
    progress->setValue(0);
  }
  // Engine input is read in the form of the release its Version object
  // names, so objects before that object wait for it.
  const bool engineInput = fileType == IddFileType::EnergyPlus;
  bool releaseKnown = !engineInput;
  std::vector<ParsedObject> waiting;
  const bool read = forEachIdfObject(input, [&](const ParsedObject& parsed) {
    if (releaseKnown) {
      file.readObject(dictionary, parsed.tokens, parsed.line, parsed.clean, progress);
      return true;
    }
    if (!istringEqual(parsed.tokens.front(), "Version")) {
      waiting.push_back(parsed);
      return true;
    }
    releaseKnown = true;
    file.noteRelease(parsed.tokens.size() > 1 ? std::optional<std::string>(parsed.tokens[1]) : std::string(),
                     parsed.line);
    for (const ParsedObject& before : waiting) {
      file.readObject(dictionary, before.tokens, before.line, before.clean, progress);
    }
    waiting.clear();
    file.readObject(dictionary, parsed.tokens, parsed.line, parsed.clean, progress);
    return true;
  });
  if (!read) {
    return std::nullopt;
  }
  if (!releaseKnown) {
    file.noteRelease(std::nullopt, 0);
    for (const ParsedObject& parsed : waiting) {
      file.readObject(dictionary, parsed.tokens, parsed.line, parsed.clean, progress);
    }
  }
  return file;
}

void IdfFile::noteRelease(const std::optional<std::string>& versionText, std::size_t line) {
  const VersionString ours(engineDictionaryRelease);
  const std::string ourText = releaseText(ours);
  // Only logged as information: design-day files, say, never name a release,
  // and callers that read them hear nothing new; the importer shows these.
  const auto warn = [this](const std::string& message) {
    m_releaseWarnings.push_back(message);
    logFree(LogLevel::Info, channel, message);
  };
  if (!versionText) {
    warn("The file has no Version object: it is read as release " + ourText);
    return;
  }
  const auto release = engineReleaseOf(*versionText);
  if (!release) {
    warn("Line " + std::to_string(line) + ": the Version object names no release ('" + *versionText
         + "'): the file is read as release " + ourText);
    return;
  }
  m_release = release;
  m_olderRelease = *release < VersionString(ourText);
  if (*release > ours) {
    warn("The file is written for release " + releaseText(*release) + ", newer than release " + ourText
         + " that this import follows: its objects are read as release " + ourText
         + " objects, field by field checked");
  } else if (*release < VersionString(oldestKnownEngineRelease)) {
    warn("The file is written for release " + releaseText(*release) + ": this import knows the differences of "
         + "the releases from " + oldestKnownEngineRelease + " on, and reads its objects with those");
  }
}

void IdfFile::readObject(const IddFileAndFactoryWrapper& dictionary, const std::vector<std::string>& tokens,
                         std::size_t line, bool clean, ProgressBar* progress) {
  const std::string& type = tokens.front();
  const auto where = [line] { return "Line " + std::to_string(line) + ": "; };
  using Reason = LeftOutObject::Reason;
  const auto leaveOut = [this, &tokens](std::string leftType, std::string name, Reason reason,
                                       const std::string& message) {
    m_leftOut.push_back({std::move(leftType), message, std::move(name), reason, {tokens.begin() + 1, tokens.end()}});
    logFree(LogLevel::Error, channel, message);
  };
  const auto firstField = [&tokens] { return tokens.size() > 1 ? tokens[1] : std::string(); };
  if (!clean) {
    leaveOut(type, firstField(), Reason::NotText, where() + "skipped an object holding bytes that are not text");
    return;
  }
  const auto iddObject = dictionary.getObject(type);
  if (!iddObject) {
    m_unknownTypeMessages.push_back(where() + "skipped the object of unknown type '" + type + "'");
    leaveOut(type, firstField(), Reason::UnknownType, m_unknownTypeMessages.back());
    return;
  }
  const unsigned offset = iddObject->hasHandleField() ? 1 : 0;
  const auto nameOf = [&](const std::vector<std::string>& values) -> std::string {
    if (const auto nameIndex = iddObject->nameFieldIndex(); nameIndex && *nameIndex >= offset) {
      const std::size_t at = *nameIndex - offset;
      if (at < values.size()) {
        return values[at];
      }
    }
    return {};
  };
  // The name tells the reader which of several objects of a type went.
  const auto named = [&](const std::vector<std::string>& values) -> std::string {
    const std::string name = nameOf(values);
    return name.empty() ? std::string() : " named '" + name + "'";
  };
  std::vector<std::string> values(tokens.begin() + 1, tokens.end());
  if (m_olderRelease) {
    if (const auto why = adaptToDictionaryRelease(iddObject->name(), values, *m_release)) {
      m_releaseRefusals.push_back(where() + "left out the " + iddObject->name() + named(values) + ": " + *why);
      leaveOut(iddObject->name(), nameOf(values), Reason::OtherRelease, m_releaseRefusals.back());
      return;
    }
    // The objects now have our release's form, so the file says so: printed
    // and read again, they must not be moved a second time.
    if (iddObject->type() == IddObjectType::Version && !values.empty()) {
      values.front() = releaseText(VersionString(engineDictionaryRelease));
    }
  }
  const std::size_t count = values.size() + offset;
  if (const auto maximum = iddObject->maxFields(); maximum && count > *maximum) {
    leaveOut(iddObject->name(), nameOf(values), Reason::MoreFields,
             where() + "skipped the " + type + named(values) + " with " + std::to_string(count) + " fields, at most "
               + std::to_string(*maximum) + " allowed");
    return;
  }
  detail::FreeFieldsBuilder fields(*iddObject);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const unsigned index = static_cast<unsigned>(i + offset);
    // An empty field stays empty, as the fields left off the end do: a
    // name may not be set to nothing, yet "Type;" has none either.
    if (values[i].empty()) {
      continue;
    }
    if (!fields.set(index, values[i])) {
      const auto field = iddObject->getField(index);
      const std::string fieldName = field ? "'" + field->name() + "'" : std::to_string(index);
      leaveOut(iddObject->name(), nameOf(values), Reason::RefusedValue,
               where() + "skipped the " + type + named(values) + ": its field " + fieldName + " refuses '" + values[i]
                 + "'" + (field ? expectation(*field) : std::string()));
      return;
    }
  }
  m_objects.push_back(
    WorkspaceObject(std::make_shared<detail::WorkspaceObject_Impl>(*iddObject, fields.take(), createUUID())));
  if (progress != nullptr) {
    progress->setValue(static_cast<int>(m_objects.size()));
  }
}

std::optional<VersionString> IdfFile::loadVersionOnly(const path& filePath) {
  boost::system::error_code ec;
  if (!boost::filesystem::is_regular_file(filePath, ec)) {
    return std::nullopt;
  }
  auto asVersion = [](const std::string& text) -> std::optional<VersionString> {
    try {
      return VersionString(text);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  };

  VtmReader modelReader;
  if (const auto text = modelReader.readVersionFromFile(filePath)) {
    return asVersion(*text);
  }

  boost::filesystem::ifstream input(filePath, std::ios::binary);
  if (!input) {
    return std::nullopt;
  }
  std::optional<std::string> versionText;
  forEachIdfObject(input, [&](const ParsedObject& parsed) {
    const auto& tokens = parsed.tokens;
    if (!istringEqual(tokens.front(), "Version")) {
      return true;
    }
    versionText = tokens.size() > 1 ? tokens[1] : std::string();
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
  // Written in blocks: a stream insertion per field costs more than the text.
  constexpr std::size_t blockSize = 1 << 20;
  std::string block;
  block.reserve(blockSize + 4096);
  for (const auto& object : m_objects) {
    object.getImpl()->appendIdfText(block);
    block += '\n';
    if (block.size() >= blockSize) {
      output.write(block.data(), static_cast<std::streamsize>(block.size()));
      block.clear();
    }
  }
  output.write(block.data(), static_cast<std::streamsize>(block.size()));
}

}  // namespace vantora
