#ifndef FUZZ_FUZZSCRATCH_HPP
#define FUZZ_FUZZSCRATCH_HPP

// A folder of this fuzz process's own, for readers that take a file rather
// than text. It goes when the process ends normally.

#include <boost/filesystem.hpp>

#include <cstddef>
#include <cstdint>
#include <fstream>

namespace fuzz {

class ScratchFolder
{
 public:
  static const boost::filesystem::path& path() {
    static const ScratchFolder folder;
    return folder.m_path;
  }

  // Writes `data` to `name` in the folder, replacing what the last run wrote.
  static boost::filesystem::path write(const char* name, const std::uint8_t* data, std::size_t size) {
    const boost::filesystem::path file = path() / name;
    std::ofstream out(file.string(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
  }

 private:
  ScratchFolder()
    : m_path(boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vantora-fuzz-%%%%-%%%%-%%%%")) {
    boost::filesystem::create_directories(m_path);
  }
  ~ScratchFolder() {
    boost::system::error_code ec;
    boost::filesystem::remove_all(m_path, ec);
  }

  boost::filesystem::path m_path;
};

}  // namespace fuzz

#endif  // FUZZ_FUZZSCRATCH_HPP
