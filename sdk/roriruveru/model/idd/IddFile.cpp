/*
 * Builds searchable dictionaries of object types from schema text. Text given at run time and text
 * embedded in the library take the same path: the parser yields plain records, each is wrapped in
 * a shared definition, and the result is appended to a list indexed by name and by type. The
 * factory does this once for the built-in schema and keeps a combined table beside one per
 * dictionary. The wrapper sends each question to its own copy of a custom dictionary if it has
 * one, and otherwise to a factory table.
 */
#include <roriruveru/model/idd/IddFile.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddEmbedded.hpp>

#include <cctype>

namespace vantora {

namespace {

  // Text that names no known dictionary becomes UserCustom instead of an error; the factory then
  // files such a type under m_vantora, because it singles out EnergyPlus only.
  IddFileType fileTypeOf(const std::string& text) {
    try {
      return IddFileType(text);
    } catch (const std::runtime_error&) {
      return IddFileType(IddFileType::UserCustom);
    }
  }

  IddObjectType objectTypeOf(int value) {
    try {
      return IddObjectType(value);
    } catch (const std::runtime_error&) {
      return IddObjectType(IddObjectType::UserCustom);
    }
  }

}  // namespace

std::optional<IddFile> IddFile::loadText(std::string_view text, const std::string& sourceName) {
  std::vector<detail::IddObjectData> parsed;
  try {
    parsed = detail::parseIddText(text, sourceName);
  } catch (const detail::IddParseError& e) {
    logFree(LogLevel::Error, "vantora.IddFile", e.what());
    return std::nullopt;
  }
  IddFile file;
  for (auto& data : parsed) {
    // The type is read before data is moved into the definition on the next line.
    const IddObjectType type = objectTypeOf(data.typeValue);
    file.add(IddObject(std::make_shared<const detail::IddObject_Impl>(std::move(data), type,
                                                                      IddFileType(IddFileType::UserCustom))));
  }
  return file;
}

// Both indexes store the position the object is about to take, so they must be filled before
// push_back: the third object is recorded as 2. Since emplace keeps the first entry, a later
// duplicate stays in objects() but no look-up finds it. UserCustom types share one value and are
// therefore left out of the type index.
void IddFile::add(const IddObject& object) {
  m_byUpperName.emplace(asciiUpper(object.name()), m_objects.size());
  if (object.type() != IddObjectType(IddObjectType::UserCustom)) {
    m_byType.emplace(object.type().value(), m_objects.size());
  }
  m_objects.push_back(object);
}

std::optional<IddObject> IddFile::getObject(const std::string& objectName) const {
  auto it = m_byUpperName.find(asciiUpper(objectName));
  if (it == m_byUpperName.end()) {
    return std::nullopt;
  }
  return m_objects[it->second];
}

std::optional<IddObject> IddFile::getObject(IddObjectType type) const {
  auto it = m_byType.find(type.value());
  if (it == m_byType.end()) {
    return std::nullopt;
  }
  return m_objects[it->second];
}

// ---------------------------------------------------------------- IddFactory

const IddFactory& IddFactory::instance() {
  static const IddFactory factory;
  return factory;
}

IddFactory::IddFactory() {
  for (const auto& source : detail::embeddedIddSources()) {
    // The generator checked this text at build time, so it parses.
    for (auto& data : detail::parseIddText(source.text, source.fileName)) {
      // Unlike loadText there is no fallback here: an unknown type number throws out of the
      // constructor, and the next call to instance() tries again.
      const IddObjectType type(data.typeValue);
      const IddFileType fileType = fileTypeOf(data.fileType);
      // One object goes into both tables, so look-ups through either share a definition and
      // compare equal.
      const IddObject object(std::make_shared<const detail::IddObject_Impl>(std::move(data), type, fileType));
      m_all.add(object);
      if (fileType == IddFileType(IddFileType::EnergyPlus)) {
        m_energyPlus.add(object);
      } else {
        m_vantora.add(object);
      }
    }
  }
}

std::optional<IddObject> IddFactory::getObject(IddObjectType type) const {
  return m_all.getObject(type);
}

std::optional<IddObject> IddFactory::getObject(const std::string& objectName) const {
  return m_all.getObject(objectName);
}

const IddFile& IddFactory::getFile(IddFileType fileType) const {
  switch (fileType.value()) {
    case IddFileType::Vantora:
      return m_vantora;
    case IddFileType::EnergyPlus:
      return m_energyPlus;
    default:
      // UserCustom ends here, so callers get a valid reference to an empty dictionary.
      return m_empty;
  }
}

bool IddFactory::isInFile(IddObjectType type, IddFileType fileType) const {
  return getFile(fileType).getObject(type).has_value();
}

// ---------------------------------------------------------------- IddFileAndFactoryWrapper

IddFileAndFactoryWrapper::IddFileAndFactoryWrapper() : m_fileType(IddFileType::Vantora) {}

IddFileAndFactoryWrapper::IddFileAndFactoryWrapper(IddFileType fileType) : m_fileType(fileType) {}

// The dictionary is copied, so the caller's may go away; the definitions themselves stay shared.
IddFileAndFactoryWrapper::IddFileAndFactoryWrapper(const IddFile& iddFile)
  : m_fileType(IddFileType::UserCustom), m_custom(iddFile) {}

const IddFile& IddFileAndFactoryWrapper::file() const {
  // The stored copy decides, not m_fileType: a wrapper built from the bare UserCustom type has no
  // copy and answers from the factory's empty table.
  if (m_custom) {
    return *m_custom;
  }
  return IddFactory::instance().getFile(m_fileType);
}

std::optional<IddObject> IddFileAndFactoryWrapper::getObject(IddObjectType type) const {
  return file().getObject(type);
}

std::optional<IddObject> IddFileAndFactoryWrapper::getObject(const std::string& objectName) const {
  return file().getObject(objectName);
}

std::vector<IddObject> IddFileAndFactoryWrapper::objects() const {
  return file().objects();
}

// False for UserCustom even in a custom dictionary, as add() does not index that type.
bool IddFileAndFactoryWrapper::isInFile(IddObjectType type) const {
  return file().getObject(type).has_value();
}

}  // namespace vantora
