#ifndef RORIRUVERU_UTILITIES_IDF_ENGINERELEASEREADING_HPP
#define RORIRUVERU_UTILITIES_IDF_ENGINERELEASEREADING_HPP

// Reads the objects of an engine input of one release in our dictionary's
// release's form: through every release step after the file's up to ours,
// or back through the steps after ours down from the file's, newest first.
// One per file read; it keeps what the whole file tells the steps.

#include <roriruveru/model/idf/EngineReleases.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vantora {

class EngineReleaseReading
{
 public:
  // Empty for our own release, whose objects need nothing.
  static std::optional<EngineReleaseReading> forRelease(const VersionString& release);

  const VersionString& release() const { return m_release; }
  // Newer than our dictionary's release: objects are brought back.
  bool newer() const { return m_back; }

  // Whether some step needs to learn the whole file before any object is read.
  bool learnsFromTheWholeFile() const;
  // Tells the steps of one object of the file, before read() takes any.
  void learn(const std::string& type, const std::vector<std::string>& fields);

  struct Result
  {
    // The object in our release's form, then the objects its changes made;
    // none when it was left out or taken into another.
    std::vector<EngineObject> objects;
    // What was dropped or read otherwise, each naming the field, the value
    // and the release.
    std::vector<std::string> notes;
    // Why the object cannot be read, naming the file's release and the change.
    std::optional<std::string> leftOut;
  };
  Result read(EngineObject object);

 private:
  EngineReleaseReading(const VersionString& release, std::size_t first, std::size_t last, bool back);

  // Carries one object through the steps from `step` on (back: down to the
  // first). Objects a change makes go on from the step after it.
  void carry(EngineObject object, std::size_t step, Result& result);

  VersionString m_release;
  // The steps to apply, by index into engineReleaseSteps(): up, first to
  // last; back, last down to first.
  std::size_t m_first;
  std::size_t m_last;
  bool m_back;
  EngineFileFacts m_facts;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_ENGINERELEASEREADING_HPP
