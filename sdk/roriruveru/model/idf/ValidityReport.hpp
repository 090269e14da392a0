#ifndef RORIRUVERU_UTILITIES_IDF_VALIDITYREPORT_HPP
#define RORIRUVERU_UTILITIES_IDF_VALIDITYREPORT_HPP

// What makes objects, files or workspaces invalid at a StrictnessLevel.
// None checks nothing; Minimal the number of fields; Draft also every value
// (type, limits, keys, pointers); Final also required fields, name clashes,
// unique objects held twice and required objects missing.

#include <roriruveru/core/UUID.hpp>
#include <roriruveru/core/data/ValidityErrorType.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantora {

struct DataError
{
  ValidityErrorType type;
  IddObjectType objectType;
  Handle handle;
  std::string objectName;
  std::optional<unsigned> fieldIndex;
  std::string message;
};

class ValidityReport
{
 public:
  explicit ValidityReport(StrictnessLevel level) : m_level(level) {}

  StrictnessLevel level() const { return m_level; }
  bool isValid() const { return m_errors.empty() && m_fileErrors.empty(); }
  const std::vector<DataError>& errors() const { return m_errors; }
  void addError(DataError error) { m_errors.push_back(std::move(error)); }
  // What makes the whole collection invalid rather than one of its objects,
  // in words: a file whose objects could not be read at all, say.
  const std::vector<std::string>& fileErrors() const { return m_fileErrors; }
  void addFileError(std::string error) { m_fileErrors.push_back(std::move(error)); }

 private:
  StrictnessLevel m_level;
  std::vector<DataError> m_errors;
  std::vector<std::string> m_fileErrors;
};

// One line per error after a heading with the level and the count: those of
// the whole collection first, as they are, then those of its objects.
std::ostream& operator<<(std::ostream& os, const ValidityReport& report);

namespace detail {
  class WorkspaceObject_Impl;
  class Workspace_Impl;

  // Adds the errors of one object; `workspace` resolves its pointers and names.
  void checkObject(const WorkspaceObject_Impl& object, StrictnessLevel level, const Workspace_Impl* workspace,
                   ValidityReport& report);
  // Adds the errors of a whole collection: its objects, then the
  // collection-wide rules of Final.
  void checkCollection(const std::vector<std::shared_ptr<WorkspaceObject_Impl>>& objects,
                       const std::vector<IddObject>& dictionary, StrictnessLevel level,
                       const Workspace_Impl* workspace, ValidityReport& report);
}  // namespace detail

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_VALIDITYREPORT_HPP
