#ifndef RORIRUVERU_UTILITIES_IDD_IDDFILE_HPP
#define RORIRUVERU_UTILITIES_IDD_IDDFILE_HPP

// A dictionary: a list of object types. The built-in dictionaries come from
// IddFactory (the schema compiled into the library); IddFile::loadText reads
// a custom one. IddFileAndFactoryWrapper answers from either, so callers need
// not care which they hold.

#include <roriruveru/model/idd/IddObject.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vantora {

class IddFile
{
 public:
  IddFile() = default;

  // Empty, with the reason logged, when the text breaks the schema syntax.
  // Types the enumeration does not know get the type UserCustom.
  static std::optional<IddFile> loadText(std::string_view text, const std::string& sourceName = "custom.idd");

  const std::vector<IddObject>& objects() const { return m_objects; }
  // Name compared ignoring case.
  std::optional<IddObject> getObject(const std::string& objectName) const;
  std::optional<IddObject> getObject(IddObjectType type) const;

 private:
  friend class IddFactory;
  void add(const IddObject& object);

  std::vector<IddObject> m_objects;
  std::unordered_map<std::string, std::size_t> m_byUpperName;
  std::unordered_map<int, std::size_t> m_byType;
};

// The built-in schema, read once from the embedded text; every later call
// answers from the same read-only tables, from any thread.
class IddFactory
{
 public:
  static const IddFactory& instance();

  std::optional<IddObject> getObject(IddObjectType type) const;
  std::optional<IddObject> getObject(const std::string& objectName) const;
  // Every type of the given dictionary, in schema order.
  const IddFile& getFile(IddFileType fileType) const;
  bool isInFile(IddObjectType type, IddFileType fileType) const;

 private:
  IddFactory();

  IddFile m_all;
  IddFile m_vantora;
  IddFile m_energyPlus;
  IddFile m_empty;
};

class IddFileAndFactoryWrapper
{
 public:
  // The model's own dictionary.
  IddFileAndFactoryWrapper();
  explicit IddFileAndFactoryWrapper(IddFileType fileType);
  explicit IddFileAndFactoryWrapper(const IddFile& iddFile);

  IddFileType iddFileType() const { return m_fileType; }
  std::optional<IddObject> getObject(IddObjectType type) const;
  std::optional<IddObject> getObject(const std::string& objectName) const;
  std::vector<IddObject> objects() const;
  bool isInFile(IddObjectType type) const;

 private:
  const IddFile& file() const;

  IddFileType m_fileType;
  std::optional<IddFile> m_custom;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDD_IDDFILE_HPP
