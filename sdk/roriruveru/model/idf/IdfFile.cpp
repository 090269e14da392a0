#include <roriruveru/model/idf/IdfFile.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/ProgressBar.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/EngineReleaseReading.hpp>
#include <roriruveru/model/idf/EngineReleases.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/VtmFormat.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include <boost/filesystem/fstream.hpp>
#include <boost/filesystem/operations.hpp>

#include <algorithm>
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

  // Whether the field's choices are the engine's object types, which are
  // all named "Group:Kind".
  bool choosesObjectTypes(const IddField& field) {
    const detail::IddFieldData& data = field.properties();
    return data.type == IddFieldType::ChoiceType && !data.keys.empty()
           && std::all_of(data.keys.begin(), data.keys.end(),
                          [](const std::string& key) { return key.find(':') != std::string::npos; });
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

  // An object's name, for what is told of it: its name field where the
  // dictionary gives one, else (a type it does not hold) the first field,
  // which names most objects.
  std::string nameIn(const std::optional<IddObject>& iddObject, const std::vector<std::string>& fields) {
    if (!iddObject) {
      return fields.empty() ? std::string() : fields.front();
    }
    const unsigned offset = iddObject->hasHandleField() ? 1 : 0;
    if (const auto index = iddObject->nameFieldIndex(); index && *index >= offset && *index - offset < fields.size()) {
      return fields[*index - offset];
    }
    return {};
  }

  std::string namedIn(const std::optional<IddObject>& iddObject, const std::vector<std::string>& fields) {
    const std::string name = nameIn(iddObject, fields);
    return name.empty() ? std::string() : " named '" + name + "'";
  }

  // The engine reads "autosize" and "autocalculate" alike: a field that takes
  // one of the words takes the other as its own.
  std::string_view engineWord(const IddObject& object, unsigned index, std::string_view text) {
    const bool autosize = detail::isAutosizeText(text);
    if (!autosize && !detail::isAutocalculateText(text)) {
      return text;
    }
    const auto field = object.getField(index);
    if (!field) {
      return text;
    }
    const detail::IddFieldData& data = field->properties();
    if (autosize && !data.autosizable && data.autocalculatable) {
      return detail::autocalculateWord;
    }
    if (!autosize && !data.autocalculatable && data.autosizable) {
      return detail::autosizeWord;
    }
    return text;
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
  // names, so objects before that object wait for it; where a release's
  // changes look beyond one object, every object waits for the whole file.
  const bool engineInput = fileType == IddFileType::EnergyPlus;
  bool releaseKnown = !engineInput;
  bool wholeFile = false;
  std::vector<ParsedObject> waiting;
  const auto readWaiting = [&] {
    if (file.m_reading) {
      for (const ParsedObject& parsed : waiting) {
        if (parsed.clean) {
          file.m_reading->learn(parsed.tokens.front(), {parsed.tokens.begin() + 1, parsed.tokens.end()});
        }
      }
    }
    for (const ParsedObject& parsed : waiting) {
      file.readObject(dictionary, parsed.tokens, parsed.line, parsed.clean, progress);
    }
    waiting.clear();
  };
  const bool read = forEachIdfObject(input, [&](const ParsedObject& parsed) {
    if (releaseKnown && !wholeFile) {
      file.readObject(dictionary, parsed.tokens, parsed.line, parsed.clean, progress);
      return true;
    }
    waiting.push_back(parsed);
    if (releaseKnown || !istringEqual(parsed.tokens.front(), "Version")) {
      return true;
    }
    releaseKnown = true;
    if (!file.noteRelease(parsed.tokens.size() > 1 ? std::optional<std::string>(parsed.tokens[1]) : std::string(),
                          parsed.line)) {
      // Not even the objects before the Version object are kept.
      waiting.clear();
      return false;
    }
    wholeFile = file.m_reading && file.m_reading->learnsFromTheWholeFile();
    if (!wholeFile) {
      readWaiting();
    }
    return true;
  });
  if (!read) {
    return std::nullopt;
  }
  if (!releaseKnown) {
    file.noteRelease(std::nullopt, 0);
  }
  readWaiting();
  file.m_reading.reset();
  return file;
}

bool IdfFile::noteRelease(const std::optional<std::string>& versionText, std::size_t line) {
  const VersionString ours(engineDictionaryRelease);
  const std::string ourText = dictionaryReleaseText();
  // Only logged as information: design-day files, say, never name a release,
  // and callers that read them hear nothing new; the importer shows these.
  const auto warn = [this](const std::string& message) {
    m_releaseWarnings.push_back(message);
    logFree(LogLevel::Info, channel, message);
  };
  if (!versionText) {
    warn("The file has no Version object: it is read as release " + ourText);
    return true;
  }
  const auto release = engineReleaseOf(*versionText);
  if (!release) {
    warn("Line " + std::to_string(line) + ": the Version object names no release ('" + *versionText
         + "'): the file is read as release " + ourText);
    return true;
  }
  m_release = release;
  // The steps know the releases the engine's notes cover, oldest first.
  const char* oldestKnown = engineReleaseSteps().front().from;
  const char* newestKnown = engineReleaseSteps().back().to;
  const std::string fileText = releaseText(*release);
  // Beyond the notes any type may have moved its fields: read as the nearest
  // release's, an object would put its values into the wrong fields.
  const VersionString oldest(oldestKnown);
  const VersionString newest(newestKnown);
  if (*release < oldest || *release > newest) {
    std::string why = "The file is written for release " + fileText + ": this import ";
    if (*release < oldest) {
      why += std::string("brings files forward from release ") + oldestKnown + " (up to " + newestKnown
             + ") only, and knows none of the engine's changes before, so none of its objects is read; the "
               "engine's IDFVersionUpdater brings the file to a release this import reads";
    } else {
      why += std::string("reads files of release ") + oldestKnown + " up to " + newestKnown
             + " only, and knows none of the engine's changes after, so none of its objects is read";
    }
    m_releaseOutOfReach = why;
    m_releaseRefusals.push_back(*m_releaseOutOfReach);
    logFree(LogLevel::Error, channel, *m_releaseOutOfReach);
    return false;
  }
  // An object of a release whose way to ours is known may hold fields of the
  // engine's that our dictionary lacks: those are dropped, not the object.
  m_dropsFieldsBeyondOurs = !(*release > ours);
  auto reading = EngineReleaseReading::forRelease(*release);
  if (!reading) {
    return true;
  }
  m_reading = std::make_shared<EngineReleaseReading>(std::move(*reading));
  if (*release > ours) {
    warn("The file is written for release " + fileText + ", newer than release " + ourText
         + " that this import follows: its objects are brought back to release " + ourText
         + "'s form by the engine's changes of each release since; what release " + ourText + " cannot hold is named");
  } else {
    warn("The file is written for release " + fileText + ": its objects are brought to release " + ourText
         + "'s form by the engine's changes of each release since");
  }
  return true;
}

void IdfFile::readObject(const IddFileAndFactoryWrapper& dictionary, const std::vector<std::string>& tokens,
                         std::size_t line, bool clean, ProgressBar* progress) {
  const std::string& type = tokens.front();
  std::vector<std::string> values(tokens.begin() + 1, tokens.end());
  const std::string where = "Line " + std::to_string(line) + ": ";
  if (!clean) {
    leaveOut({type, where + "skipped an object holding bytes that are not text", nameIn(std::nullopt, values),
              LeftOutObject::Reason::NotText, values});
    return;
  }
  if (!m_reading) {
    readFields(dictionary, type, std::move(values), line, tokens, progress);
    return;
  }
  const auto iddObject = dictionary.getObject(type);
  const std::string typeName = iddObject ? iddObject->name() : type;
  const std::string name = nameIn(iddObject, values);
  const std::string named = namedIn(iddObject, values);
  EngineReleaseReading::Result result = m_reading->read({type, std::move(values)});
  for (const std::string& note : result.notes) {
    m_releaseWarnings.push_back(where + "the " + typeName + named + " of release " + releaseText(m_reading->release())
                                + ": " + note);
    logFree(LogLevel::Warn, channel, m_releaseWarnings.back());
  }
  if (result.leftOut) {
    m_releaseRefusals.push_back(where + "left out the " + typeName + named + ": " + *result.leftOut);
    leaveOut({typeName,
              m_releaseRefusals.back(),
              name,
              LeftOutObject::Reason::OtherRelease,
              {tokens.begin() + 1, tokens.end()}});
    return;
  }
  for (EngineObject& object : result.objects) {
    readFields(dictionary, object.type, std::move(object.fields), line, tokens, progress);
  }
}

void IdfFile::leaveOut(LeftOutObject object) {
  logFree(LogLevel::Error, channel, object.message);
  m_leftOut.push_back(std::move(object));
}

void IdfFile::readFields(const IddFileAndFactoryWrapper& dictionary, const std::string& type,
                         std::vector<std::string> values, std::size_t line, const std::vector<std::string>& tokens,
                         ProgressBar* progress) {
  const std::string where = "Line " + std::to_string(line) + ": ";
  using Reason = LeftOutObject::Reason;
  // Copied only for an object left out: most objects are read.
  const auto fileFields = [&tokens] { return std::vector<std::string>(tokens.begin() + 1, tokens.end()); };
  const auto iddObject = dictionary.getObject(type);
  if (!iddObject) {
    m_unknownTypeMessages.push_back(where + "skipped the object of unknown type '" + type + "'");
    leaveOut({type, m_unknownTypeMessages.back(), nameIn(iddObject, values), Reason::UnknownType, fileFields()});
    return;
  }
  const unsigned offset = iddObject->hasHandleField() ? 1 : 0;
  // The engine's notes leave out most appended fields and new keys: in a
  // file of a newer release, such an object is left out as of that release
  // rather than failing the file. Any other refused value is a fault.
  const auto leaveOutAsNewer = [&](Reason reason, const std::string& message, bool addedLater) {
    if (!addedLater || !m_reading || !m_reading->newer()) {
      leaveOut({iddObject->name(), message, nameIn(iddObject, values), reason, fileFields()});
      return;
    }
    m_releaseRefusals.push_back(message + ": release " + releaseText(m_reading->release()) + " added what release "
                                + dictionaryReleaseText() + " does not hold");
    leaveOut(
      {iddObject->name(), m_releaseRefusals.back(), nameIn(iddObject, values), Reason::OtherRelease, fileFields()});
  };
  // Read in our release's form, the file says our release: printed and read
  // again, its objects must not be moved a second time.
  if (m_reading && iddObject->type() == IddObjectType::Version && !values.empty()) {
    values.front() = dictionaryReleaseText();
  }
  const std::size_t count = values.size() + offset;
  if (const auto maximum = iddObject->maxFields(); maximum && count > *maximum) {
    if (!m_dropsFieldsBeyondOurs || iddObject->isExtensible()) {
      leaveOutAsNewer(Reason::MoreFields,
                      where + "skipped the " + type + namedIn(iddObject, values) + " with " + std::to_string(count)
                        + " fields, at most " + std::to_string(*maximum) + " allowed",
                      true);
      return;
    }
    const std::string object = where + "the " + iddObject->name() + namedIn(iddObject, values) + " of release "
                               + releaseText(*m_release) + ": ";
    for (std::size_t i = *maximum - offset; i < values.size(); ++i) {
      if (!values[i].empty()) {
        m_releaseWarnings.push_back(object + "field " + std::to_string(i + 1) + " ('" + values[i]
                                    + "') is dropped: release " + dictionaryReleaseText() + "'s " + iddObject->name()
                                    + " has " + std::to_string(*maximum - offset) + " fields");
        logFree(LogLevel::Warn, channel, m_releaseWarnings.back());
      }
    }
    values.resize(*maximum - offset);
  }
  detail::FreeFieldsBuilder fields(*iddObject);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const unsigned index = static_cast<unsigned>(i + offset);
    // An empty field stays empty, as the fields left off the end do: a
    // name may not be set to nothing, yet "Type;" has none either.
    if (values[i].empty()) {
      continue;
    }
    const std::string_view value =
      m_fileType == IddFileType::EnergyPlus ? engineWord(*iddObject, index, values[i]) : std::string_view(values[i]);
    if (!fields.set(index, value)) {
      const auto field = iddObject->getField(index);
      const std::string fieldName = field ? "'" + field->name() + "'" : std::to_string(index);
      // The engine has types our dictionary lacks: what names one is left
      // out as an object of such a type is, and the file is no worse for it.
      // A value no type could have (every type is "Group:Kind") is refused.
      if (field && choosesObjectTypes(*field) && values[i].find(':') != std::string::npos
          && !dictionary.getObject(values[i]) && !(m_reading && m_reading->newer())) {
        m_unknownTypeMessages.push_back(where + "skipped the " + type + namedIn(iddObject, values) + ": its field "
                                        + fieldName + " names '" + values[i] + "', a type this import does not know");
        leaveOut({iddObject->name(), m_unknownTypeMessages.back(), nameIn(iddObject, values), Reason::NamesUnknownType,
                  fileFields()});
        return;
      }
      leaveOutAsNewer(Reason::RefusedValue,
                      where + "skipped the " + type + namedIn(iddObject, values) + ": its field " + fieldName
                        + " refuses '" + values[i] + "'" + (field ? expectation(*field) : std::string()),
                      field && field->properties().type == IddFieldType::ChoiceType);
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
  if (m_releaseOutOfReach && level.value() != StrictnessLevel::None) {
    report.addFileError(*m_releaseOutOfReach);
  }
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
