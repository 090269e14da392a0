/*
 * Path helpers that work mostly on the text of a path, plus a few that ask the system. UTF-8 text
 * becomes a path in toPath and returns through toString, which hide the UTF-16 conversion Windows
 * needs. completeAndNormalize and pathBeginsWith share normalForm, which folds a path without
 * touching the disk. Existence checks pass an error_code, so an entry that cannot be queried
 * counts as absent instead of throwing.
 */
#include "Path.hpp"

#include "Exception.hpp"

#include <boost/filesystem/operations.hpp>

#include <cstdlib>
#include <vector>

#ifdef _WIN32
#  ifndef NOMINMAX
#    define NOMINMAX
#  endif
#  include <windows.h>

#  include <cwchar>
#endif

namespace vantora {

namespace {

#ifdef _WIN32
  // The first call only measures, the second fills the buffer. The length is passed explicitly, so
  // no terminator is counted. Empty text returns early because the API fails for a length of zero.
  std::wstring wideFromUtf8(const std::string& text) {
    if (text.empty()) {
      return {};
    }
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
    return result;
  }

  // Measures, then fills, as above. The last two arguments must be null for CP_UTF8, or the call
  // fails.
  std::string utf8FromWide(const std::wstring& text) {
    if (text.empty()) {
      return {};
    }
    const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr,
                        nullptr);
    return result;
  }
#endif

  // Lexical normal form without the "." that Boost leaves for a trailing
  // separator, and without ".." right after the root, which is the root itself.
  path normalForm(const path& p) {
    const path root = p.root_path();
    path result;
    for (const auto& element : p.lexically_normal()) {
      // "/../a" becomes "/a", while "../a" has no root and keeps its "..".
      if (element == "." || (element == ".." && !root.empty() && result == root)) {
        continue;
      }
      result /= element;
    }
    return result;
  }

}  // namespace

path toPath(const std::string& utf8) {
#ifdef _WIN32
  return path(wideFromUtf8(utf8));
#else
  return path(utf8);
#endif
}

std::string toString(const path& p) {
#ifdef _WIN32
  return utf8FromWide(p.generic_wstring());
#else
  return p.generic_string();
#endif
}

// A relative path is resolved against the current directory at the time of the call: in "/work",
// "a/../b/" gives "/work/b".
path completeAndNormalize(const path& p) {
  if (p.empty()) {
    return {};
  }
  return normalForm(boost::filesystem::absolute(p));
}

path findInSystemPath(const path& p) {
  if (p.empty()) {
    return {};
  }
  boost::system::error_code ec;
  // "./tool" has a directory part and so bypasses PATH. A directory is accepted here, unlike in
  // the search below.
  if (p.has_parent_path()) {
    return boost::filesystem::exists(p, ec) ? p : path();
  }
  const char* variable = std::getenv("PATH");
  if (!variable) {
    return {};
  }
#ifdef _WIN32
  const char separator = ';';
#else
  const char separator = ':';
#endif
  const std::string searchPath(variable);
  std::size_t begin = 0;
  // For "/bin:/usr/bin" the entries start at 0 and 5; the last one ends at 13, so begin becomes 14
  // and the loop stops.
  while (begin <= searchPath.size()) {
    std::size_t end = searchPath.find(separator, begin);
    if (end == std::string::npos) {
      end = searchPath.size();
    }
    // An empty entry would mean the current directory; it is not searched.
    const std::string directory = searchPath.substr(begin, end - begin);
    if (!directory.empty()) {
      const path candidate = toPath(directory) / p;
      const auto status = boost::filesystem::status(candidate, ec);
      if (boost::filesystem::exists(status) && !boost::filesystem::is_directory(status)) {
        return candidate;
      }
    }
    begin = end + 1;
  }
  return {};
}

bool pathBeginsWith(const path& shorter, const path& longer) {
  if (shorter.empty() || longer.empty()) {
    return false;
  }
  const path head = normalForm(shorter);
  const path whole = normalForm(longer);
  auto w = whole.begin();
  // The end check comes before *w is read: "/a/b/c" does not begin "/a/b", since the longer path
  // runs out first. Equal paths do match.
  for (auto h = head.begin(); h != head.end(); ++h, ++w) {
    if (w == whole.end() || *h != *w) {
      return false;
    }
  }
  return true;
}

bool isNetworkPath(const path& p) {
  if (p.empty()) {
    return false;
  }
#ifdef _WIN32
  std::wstring text = p.wstring();
  auto isSeparator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
  // Long-path and device prefixes: "\\?\UNC\server\share" is a share,
  // "\\?\C:\..." is whatever its drive is.
  if (text.size() >= 4 && isSeparator(text[0]) && isSeparator(text[1]) && (text[2] == L'?' || text[2] == L'.')
      && isSeparator(text[3])) {
    // "\\?\C:\dir" goes on as "C:\dir" to the drive check below, while "\\?\UNC\server\share" is
    // answered here.
    text = text.substr(4);
    if (text.size() > 4 && _wcsnicmp(text.c_str(), L"UNC", 3) == 0 && isSeparator(text[3])) {
      return true;
    }
  } else if (text.size() > 2 && isSeparator(text[0]) && isSeparator(text[1]) && !isSeparator(text[2])) {
    return true;
  }
  // A path without a drive takes the one of the current directory, so "data" is remote when that
  // directory is on a mapped drive.
  const path complete = path(text).has_root_name() ? path(text) : boost::filesystem::absolute(path(text));
  const std::wstring root = complete.root_name().wstring();
  if (root.size() == 2 && root[1] == L':') {
    // GetDriveTypeW expects a root with its trailing backslash, as "Z:\".
    return GetDriveTypeW((root + L"\\").c_str()) == DRIVE_REMOTE;
  }
  return false;
#else
  // Exactly two leading slashes name a network share; three or more are the root.
  const std::string text = p.string();
  return text.size() > 2 && text[0] == '/' && text[1] == '/' && text[2] != '/';
#endif
}

// Local paths are answered without an existence check; for a share, the check may wait on the
// network.
bool isNetworkPathAvailable(const path& p) {
  if (!isNetworkPath(p)) {
    return false;
  }
  boost::system::error_code ec;
  return boost::filesystem::exists(p, ec);
}

std::string getFileExtension(const path& p) {
  const std::string name = toString(p.filename());
  const auto dot = name.rfind('.');
  // In ".." the last dot is at 1, not 0, so that name needs its own test. "a.tar.gz" gives "gz"
  // and "name." gives an empty extension.
  if (dot == std::string::npos || dot == 0 || name == "..") {
    return {};
  }
  return name.substr(dot + 1);
}

path setFileExtension(const path& p, const std::string& extension, bool replaceOnlyIfEmpty,
                      bool requireExtension) {
  const std::string name = toString(p.filename());
  if (name.empty() || name == "." || name == ".." || name == "/") {
    throw Exception("Cannot set a file extension on '" + toString(p) + "', which has no file name");
  }
  // One leading dot is dropped, so "." counts as empty. The requirement is tested before
  // replaceOnlyIfEmpty, so an empty extension is refused even when the path already has one.
  const std::string wanted = (!extension.empty() && extension.front() == '.') ? extension.substr(1) : extension;
  if (wanted.empty() && requireExtension) {
    throw Exception("An extension is required for '" + toString(p) + "'");
  }
  if (replaceOnlyIfEmpty && !getFileExtension(p).empty()) {
    return p;
  }
  std::string stem = name;
  // Only the last extension is replaced: "a.tar.gz" with "zip" becomes "a.tar.zip". A leading dot
  // belongs to the name, so ".profile" with "txt" becomes ".profile.txt".
  if (const auto dot = name.rfind('.'); dot != std::string::npos && dot != 0) {
    stem = name.substr(0, dot);
  }
  const std::string newName = wanted.empty() ? stem : stem + "." + wanted;
  return p.parent_path() / toPath(newName);
}

bool staysInsideFolder(const std::string& relativePath) {
  // The explicit length 3 keeps the NUL in the search set; without it the string would end before
  // it.
  if (relativePath.empty() || relativePath.find_first_of(std::string("\\:\0", 3)) != std::string::npos) {
    return false;
  }
  const path p(relativePath);
  if (p.has_root_path()) {
    return false;
  }
  for (const auto& part : p) {
    // "a/../b" is refused too, although it would fold to "b".
    if (part.empty() || part == "." || part == "..") {
      return false;
    }
  }
  // "a//b" and "a/" leave an empty or "." part behind the parser's back.
  return relativePath.find("//") == std::string::npos && relativePath.back() != '/';
}

path programDirectory() {
#ifdef _WIN32
  std::wstring buffer(32768, L'\0');
  const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  // A path that does not fit is cut off and reported with the full buffer size, so that length
  // means failure.
  if (length == 0 || length >= buffer.size()) {
    return {};
  }
  buffer.resize(length);
  return path(buffer).parent_path();
#else
  boost::system::error_code ec;
  // The kernel's link names the executable whatever the current directory or the command line
  // says.
  const path executable = boost::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? path() : executable.parent_path();
#endif
}

}  // namespace vantora
