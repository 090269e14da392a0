#ifndef RORIRUVERU_ENERGYPLUS_READERREFUSALS_HPP
#define RORIRUVERU_ENERGYPLUS_READERREFUSALS_HPP

// What the reader of an engine input file left out, for the import's
// messages: a name of such an object is no name the input lacks.

#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <string>
#include <unordered_map>

namespace vantora::energyplus {

class ReaderRefusals
{
 public:
  // `file` may be null: a workspace not read from a file.
  explicit ReaderRefusals(const IdfFile* file);

  // Why the input lacks the object of the type and name that one of its
  // objects names: "was refused by the reader (<why>)" where the reader left
  // it out, else `otherwise`.
  std::string absence(const std::string& type, const std::string& name, const std::string& otherwise) const;
  // The field's text as the file gives it: a name of what the reader left
  // out, which the workspace could not point at, only the file keeps.
  std::string fileText(const WorkspaceObject& object, unsigned index);

 private:
  const IdfFile* m_file = nullptr;
  // Why the reader left out each object, by upper-case type and name.
  std::unordered_map<std::string, std::string> m_refused;
  // The file's objects by upper-case type and name, made on first asking.
  std::unordered_map<std::string, const IdfObject*> m_fileObjects;
};

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_READERREFUSALS_HPP
