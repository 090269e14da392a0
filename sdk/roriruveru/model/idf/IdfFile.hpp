#ifndef RORIRUVERU_UTILITIES_IDF_IDFFILE_HPP
#define RORIRUVERU_UTILITIES_IDF_IDFFILE_HPP

// An input file as a list of free objects of one dictionary, read from and
// written as IDF text ("Type, field, field; ! comment"). Pointer fields hold
// the names of their targets; a Workspace made from the file resolves them.

#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/VersionString.hpp>
#include <roriruveru/model/idd/IddFieldType.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantora {

class ProgressBar;
class IddFileAndFactoryWrapper;
class EngineReleaseReading;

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
  // types, with too many fields, with a value their field refuses (the
  // message names the field and what it takes) or with bytes that are not
  // UTF-8 are skipped; every problem is logged as an error naming its line.
  // Never throws. The bar, when given, counts read objects.
  static std::optional<IdfFile> load(const path& filePath, IddFileType fileType, ProgressBar* progress = nullptr);
  static std::optional<IdfFile> load(std::istream& input, IddFileType fileType, ProgressBar* progress = nullptr);

  // What load() logged for each object it skipped because the dictionary does
  // not hold its type, or because a field whose choices are object types names
  // a type the dictionary does not hold, in file order. Callers tell a file
  // written for a fuller dictionary from a broken one by these, without
  // parsing log text.
  const std::vector<std::string>& unknownTypeMessages() const { return m_unknownTypeMessages; }

  // The engine release an engine input's Version object names (major.minor);
  // empty without one. Objects of another release are carried to our
  // release's form through the engine's changes of each release between.
  const std::optional<VersionString>& release() const { return m_release; }
  // The objects load() left out because their release's form cannot be
  // brought to ours, each naming the release and the change; in file order.
  // For a file refused whole, the one line of releaseOutOfReach().
  const std::vector<std::string>& releaseRefusals() const { return m_releaseRefusals; }
  // Why none of the file's objects was read: its release lies before the
  // first or after the last the engine's notes cover, so any object's form
  // may differ from what its type says in a way this reader does not know.
  // Empty for every other file. A file refused so holds no object and is
  // not valid at any strictness above None; the line names its release, the
  // releases read and, for an older file, the engine's updater.
  const std::optional<std::string>& releaseOutOfReach() const { return m_releaseOutOfReach; }
  // What load() tells of the file's release (which it is and how it is read,
  // or that the file names none), then of each value it read otherwise or
  // dropped for it, naming the object, the field and the value.
  const std::vector<std::string>& releaseWarnings() const { return m_releaseWarnings; }

  // An object that load() left out of a file it still read: its type, its
  // name (for a type the dictionary does not hold, its first field, which
  // names most objects), why, the message load() logged for it and its
  // fields as the file gives them.
  struct LeftOutObject
  {
    enum class Reason
    {
      UnknownType,       // the dictionary does not hold its type
      NamesUnknownType,  // a field of object types names one the dictionary does not hold
      OtherRelease,      // its release's form cannot be brought to ours
      MoreFields,        // it has more fields than the dictionary holds
      RefusedValue,      // a field refuses its value
      NotText            // it holds bytes that are not text
    };
    std::string type;
    std::string message;
    std::string name;
    Reason reason = Reason::UnknownType;
    std::vector<std::string> fields;
  };
  // Every object left out, in file order. The first four reasons tell of a
  // file written for a fuller dictionary, the last two of a broken one.
  const std::vector<LeftOutObject>& leftOutObjects() const { return m_leftOut; }

  // The version a file was written for, read without taking in the rest: the
  // first object of a model file (VT:Version), else the Version object of an
  // EnergyPlus input file, wherever it stands. Empty when the path is no
  // readable regular file, or names no version or one that is not a version.
  static std::optional<VersionString> loadVersionOnly(const path& filePath);

  void print(std::ostream& output) const;

  bool isValid(StrictnessLevel level) const;
  ValidityReport validityReport(StrictnessLevel level) const;

 private:
  // Notes the release the Version object names; false when the file is
  // refused for it and nothing more of it is to be read.
  bool noteRelease(const std::optional<std::string>& versionText, std::size_t line);
  void readObject(const IddFileAndFactoryWrapper& dictionary, const std::vector<std::string>& tokens, std::size_t line,
                  bool clean, ProgressBar* progress);
  void leaveOut(LeftOutObject object);
  // One object in our release's form; `tokens` are the file's, for what is left out.
  void readFields(const IddFileAndFactoryWrapper& dictionary, const std::string& type, std::vector<std::string> values,
                  std::size_t line, const std::vector<std::string>& tokens, ProgressBar* progress);

  IddFileType m_fileType;
  std::vector<IdfObject> m_objects;
  std::vector<std::string> m_unknownTypeMessages;
  std::optional<VersionString> m_release;
  // Whether the file's release is ours or one the engine's steps lead from.
  bool m_dropsFieldsBeyondOurs = false;
  // Set while a file of another release than ours is read.
  std::shared_ptr<EngineReleaseReading> m_reading;
  std::optional<std::string> m_releaseOutOfReach;
  std::vector<std::string> m_releaseRefusals;
  std::vector<std::string> m_releaseWarnings;
  std::vector<LeftOutObject> m_leftOut;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_IDFFILE_HPP
