#ifndef RORIRUVERU_UTILITIES_CORE_ATOMICFILE_HPP
#define RORIRUVERU_UTILITIES_CORE_ATOMICFILE_HPP

// Writing a file so that a failure or a crash never leaves half of it: the
// text goes to a new file beside the target, reaches the disk, and only then
// is renamed over the target, which keeps its permissions.

#include <roriruveru/core/Path.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace vantora {

// Whether a write reaches the disk before its rename makes it the file. A
// user's file does; a scratch file made anew by every run need not wait for
// the disk, since a crash only means it is made again.
enum class Durability
{
  Flushed,
  Unflushed
};

// A new file written in pieces; POSIX, so that the data can reach the disk
// before a rename makes them the file.
class AtomicOutput
{
 public:
  AtomicOutput() = default;
  AtomicOutput(const AtomicOutput&) = delete;
  AtomicOutput& operator=(const AtomicOutput&) = delete;
  ~AtomicOutput();

  bool create(const path& file, std::string& error);
  bool write(std::string_view text);
  // Flushes to the disk (when `durability` asks it) and closes; false when anything failed.
  bool finish(Durability durability = Durability::Flushed);

 private:
#ifndef _WIN32
  int m_fd = -1;
#else
  std::ofstream m_stream;
#endif
};

// `produce` writes the contents in pieces; false from it, or any failure of
// the file system, leaves the old file as it was. `error` gets one line.
bool writeFileAtomically(const path& filePath, const std::function<bool(AtomicOutput&)>& produce,
                         std::string* error = nullptr, Durability durability = Durability::Flushed);
bool writeFileAtomically(const path& filePath, std::string_view contents, std::string* error = nullptr,
                         Durability durability = Durability::Flushed);

// Makes the entries of `folder` (a rename into it, say) reach the disk, so
// that a crash right after a replace finds the new file, not the old or none.
// False when the folder cannot be synced; where the system has no such call, true.
bool syncFolder(const path& folder);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_ATOMICFILE_HPP
