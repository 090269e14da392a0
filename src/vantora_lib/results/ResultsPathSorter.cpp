#include "ResultsPathSorter.hpp"

#include <string>
#include <string_view>

namespace vantora {

namespace {

  // The leading decimal digits of the folder's name without extension, less
  // their leading zeros; empty digits with `numbered` true is the number 0.
  struct FolderNumber
  {
    bool numbered = false;
    std::string digits;
  };

  FolderNumber folderNumber(const path& file) {
    const std::string key = file.parent_path().stem().string();
    std::size_t end = 0;
    while (end < key.size() && key[end] >= '0' && key[end] <= '9') {
      ++end;
    }
    FolderNumber number;
    number.numbered = end > 0;
    std::size_t begin = 0;
    while (begin < end && key[begin] == '0') {
      ++begin;
    }
    number.digits = key.substr(begin, end - begin);
    return number;
  }

  // Digit runs of any length compare as numbers: the shorter is the smaller,
  // equal lengths compare as text.
  int compareNumbers(const std::string& lhs, const std::string& rhs) {
    if (lhs.size() != rhs.size()) {
      return lhs.size() < rhs.size() ? -1 : 1;
    }
    return lhs.compare(rhs);
  }

}  // namespace

bool ResultsPathSorter::operator()(const path& lhs, const path& rhs) const {
  const FolderNumber left = folderNumber(lhs);
  const FolderNumber right = folderNumber(rhs);
  if (left.numbered != right.numbered) {
    return left.numbered;
  }
  if (left.numbered) {
    if (const int order = compareNumbers(left.digits, right.digits); order != 0) {
      return order < 0;
    }
  }
  // Equal numbers fall back on the paths too, so that the newest is never a
  // matter of chance.
  return lhs < rhs;
}

}  // namespace vantora
