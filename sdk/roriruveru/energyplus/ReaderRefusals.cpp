/*
 * Answers, for the import's messages, why a name in the input leads to no object. The constructor
 * turns the reader's list of left-out objects into a map of reasons, which absence looks up;
 * fileText goes back to the file's own objects through a second map. Both maps share one key of
 * type and name.
 */
#include <roriruveru/energyplus/ReaderRefusals.hpp>

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

namespace vantora::energyplus {

namespace {

  // The line break keeps the two parts apart: 'AB' with 'C' and 'A' with 'BC' would otherwise
  // share one key.
  std::string typeAndNameKey(const std::string& type, const std::string& name) {
    return asciiUpper(type) + "\n" + asciiUpper(name);
  }

  const char* whyTheReaderLeftOut(IdfFile::LeftOutObject::Reason reason) {
    using Reason = IdfFile::LeftOutObject::Reason;
    switch (reason) {
      case Reason::UnknownType:
        return "its type is not one the import knows";
      case Reason::NamesUnknownType:
        return "it names a type of object the import does not know";
      case Reason::OtherRelease:
        return "its fields in the file's release differ from ours in a way the import does not know";
      case Reason::MoreFields:
        return "it has more fields than its type takes";
      case Reason::RefusedValue:
        return "a field of it holds a value the field does not take";
      case Reason::NotText:
        return "it holds bytes that are not text";
    }
    return "";
  }

}  // namespace

ReaderRefusals::ReaderRefusals(const IdfFile* file) : m_file(file) {
  if (file != nullptr) {
    // Where two left-out objects share a type and name, the first one's reason stays, as emplace
    // does not overwrite.
    for (const auto& object : file->leftOutObjects()) {
      m_refused.emplace(typeAndNameKey(object.type, object.name), whyTheReaderLeftOut(object.reason));
    }
  }
}

std::string ReaderRefusals::absence(const std::string& type, const std::string& name,
                                    const std::string& otherwise) const {
  const auto refused = m_refused.find(typeAndNameKey(type, name));
  return refused == m_refused.end() ? otherwise : "was refused by the reader (" + refused->second + ")";
}

std::string ReaderRefusals::fileText(const WorkspaceObject& object, unsigned index) {
  if (m_file == nullptr || object.nameString().empty()) {
    return {};
  }
  // An empty map stands for one not made yet, so later calls go straight to the lookup.
  if (m_fileObjects.empty()) {
    for (const auto& fileObject : m_file->objects()) {
      m_fileObjects.emplace(typeAndNameKey(fileObject.iddObject().name(), fileObject.nameString()), &fileObject);
    }
  }
  const auto found = m_fileObjects.find(typeAndNameKey(object.iddObject().name(), object.nameString()));
  return found == m_fileObjects.end() ? std::string() : found->second->getString(index).value_or("");
}

}  // namespace vantora::energyplus
