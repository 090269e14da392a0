/*
 * Builds the new contents in a dot-named sibling of the target and swaps it in with a single
 * rename. AtomicOutput holds that sibling open: create comes first, then any number of writes,
 * then finish. The overload taking a producer drives this sequence and adds the naming, cleanup
 * and permissions, while the one taking text feeds it a single write. Failures come back as false,
 * with a line of text where the caller gave a string for it.
 */
#include <roriruveru/core/AtomicFile.hpp>

#include <boost/filesystem/operations.hpp>

#include <cerrno>

#ifndef _WIN32
#  include <fcntl.h>
#  include <unistd.h>
#endif

namespace fs = boost::filesystem;

namespace vantora {

bool AtomicOutput::create(const path& file, std::string& error) {
#ifndef _WIN32
  // O_EXCL makes the open fail if the name was taken after the caller's check, so an existing file
  // is never truncated or written through a link.
  m_fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (m_fd < 0) {
    error = "cannot create " + toString(file);
    return false;
  }
#else
  m_stream.open(file.wstring(), std::ios::binary | std::ios::trunc);
  if (!m_stream) {
    error = "cannot create " + toString(file);
    return false;
  }
#endif
  return true;
}

bool AtomicOutput::write(std::string_view text) {
#ifndef _WIN32
  // The system may take fewer bytes than offered: if 4 of 10 are written, the next turn offers the
  // other 6. An interrupted call wrote nothing and is simply repeated.
  while (!text.empty()) {
    const ssize_t written = ::write(m_fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
#else
  m_stream.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(m_stream);
#endif
}

bool AtomicOutput::finish(Durability durability) {
#ifndef _WIN32
  const bool synced = durability == Durability::Unflushed || ::fsync(m_fd) == 0;
  // Runs even when the flush failed, so the descriptor is released either way; -1 then keeps the
  // destructor from closing a number that may already belong to another file.
  const bool closed = ::close(m_fd) == 0;
  m_fd = -1;
  return synced && closed;
#else
  (void)durability;
  m_stream.close();
  return static_cast<bool>(m_stream);
#endif
}

AtomicOutput::~AtomicOutput() {
#ifndef _WIN32
  if (m_fd >= 0) {
    ::close(m_fd);
  }
#endif
}

bool writeFileAtomically(const path& filePath, const std::function<bool(AtomicOutput&)>& produce, std::string* error,
                         Durability durability) {
  const auto report = [&](const std::string& message) {
    if (error) {
      *error = message;
    }
    return false;
  };
  if (filePath.empty() || !filePath.has_filename() || filePath.filename_is_dot()
      || filePath.filename_is_dot_dot()) {
    return report("'" + toString(filePath) + "' names no file");
  }
  boost::system::error_code ec;
  if (fs::is_directory(filePath, ec)) {
    return report(toString(filePath) + " is a folder");
  }
  // A bare name such as "a.txt" has no parent, so the current folder serves. Staying in the
  // target's folder keeps the rename within one directory.
  const path folder = filePath.has_parent_path() ? filePath.parent_path() : path(".");
  path temporary;
  for (int attempt = 0; attempt < 100 && temporary.empty(); ++attempt) {
    boost::system::error_code nameError;
    path candidate =
      folder / fs::unique_path("." + filePath.filename().string() + ".saving-%%%%-%%%%-%%%%", nameError);
    boost::system::error_code statusError;
    // symlink_status does not follow links, so even a dangling link counts as a taken name.
    if (!nameError && !fs::exists(fs::symlink_status(candidate, statusError))) {
      temporary = candidate;
    }
  }
  if (temporary.empty()) {
    return report("cannot find a free temporary name in " + toString(folder));
  }
  std::string reason;
  {
    AtomicOutput file;
    if (!file.create(temporary, reason)) {
      return report(reason);
    }
    const bool written = produce(file);
    // finish stands first so that the file is closed before its removal, even when the producer
    // answered false.
    if (!file.finish(durability) || !written) {
      fs::remove(temporary, ec);
      return report("cannot write " + toString(temporary));
    }
  }
  // A replaced file keeps who may read it.
  const auto oldStatus = fs::status(filePath, ec);
  if (!ec && fs::is_regular_file(oldStatus)) {
    fs::permissions(temporary, oldStatus.permissions(), ec);
  }
  fs::rename(temporary, filePath, ec);
  if (ec) {
    // The message is built before the removal, which overwrites ec.
    const std::string message = "cannot replace " + toString(filePath) + ": " + ec.message();
    fs::remove(temporary, ec);
    return report(message);
  }
  // The data are on the disk; the new name must be too.
  if (durability == Durability::Flushed) {
    syncFolder(folder);
  }
  return true;
}

bool syncFolder(const path& folder) {
#ifndef _WIN32
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
#else
  (void)folder;
  return true;
#endif
}

bool writeFileAtomically(const path& filePath, std::string_view contents, std::string* error, Durability durability) {
  return writeFileAtomically(
    filePath, [contents](AtomicOutput& file) { return file.write(contents); }, error, durability);
}

}  // namespace vantora
