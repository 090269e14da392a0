#ifndef RORIRUVERU_UTILITIES_IDF_IDFFILE_HPP
#define RORIRUVERU_UTILITIES_IDF_IDFFILE_HPP

// An input file as a list of free objects of one dictionary, read from and
// written as IDF text ("Type, field, field; ! comment"). Pointer fields hold
// the names of their targets; a Workspace made from the file resolves them.

#include <roriruveru/utilities/core/Path.hpp>
#include <roriruveru/utilities/core/VersionString.hpp>
#include <roriruveru/utilities/idd/IddFieldType.hpp>
#include <roriruveru/utilities/idf/IdfObject.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vantora {

class ProgressBar;

class IdfFile
{
 public:
  explicit IdfFile(IddFileType fileType = IddFileType::Vantora);

  IddFileType iddFileType() const { return m_fileType; }
  const std::vector<IdfObject>& objects() const { return m_objects; }
  std::vector<IdfObject> getObjectsByType(IddObjectType type) const;
  // Refuses an object whose type the file's dictionary does not hold.
  bool addObject(const IdfObject& object);

  // Empty when the file cannot be read or is no text. Objects of unknown
  // types, with too many fields, with a value their field refuses or with
  // bytes that are not UTF-8 are skipped; every problem is logged as an error
  // naming its line. Never throws. The bar, when given, counts read objects.
  static std::optional<IdfFile> load(const path& filePath, IddFileType fileType, ProgressBar* progress = nullptr);
  static std::optional<IdfFile> load(std::istream& input, IddFileType fileType, ProgressBar* progress = nullptr);

  // What load() logged for each object it skipped because the dictionary does
  // not hold its type, in file order. Callers tell a file written for a fuller
  // dictionary from a broken one by these, without parsing log text.
  const std::vector<std::string>& unknownTypeMessages() const { return m_unknownTypeMessages; }

  // The version a file was written for, read without taking in the rest: the
  // first object of a model file (VT:Version), else the Version object of an
  // EnergyPlus input file, wherever it stands. Empty when the path is no
  // readable regular file, or names no version or one that is not a version.
  static std::optional<VersionString> loadVersionOnly(const path& filePath);

  void print(std::ostream& output) const;

  bool isValid(StrictnessLevel level) const;
  ValidityReport validityReport(StrictnessLevel level) const;

 private:
  IddFileType m_fileType;
  std::vector<IdfObject> m_objects;
  std::vector<std::string> m_unknownTypeMessages;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_IDFFILE_HPP
