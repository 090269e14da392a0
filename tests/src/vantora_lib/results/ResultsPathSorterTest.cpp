#include <vantora_lib/results/ResultsPathSorter.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using vantora::path;
using vantora::ResultsPathSorter;

namespace {

struct OrderCase
{
  std::string first;
  std::string second;
  // Whether `first` orders before `second`.
  bool before;
};

std::ostream& operator<<(std::ostream& os, const OrderCase& c) {
  return os << c.first << " vs " << c.second;
}

TEST(ResultsPathSorterTest, ordersByTheLeadingNumberOfTheHoldingFolderThenByPath) {
  const std::vector<OrderCase> cases = {
    {"/r/2-x/eplusout.sql", "/r/10-y/eplusout.sql", true},
    {"/r/10-y/eplusout.sql", "/r/2-x/eplusout.sql", false},
    {"/r/10-y/eplusout.sql", "/r/run/eplusout.sql", true},
    {"/r/run/eplusout.sql", "/r/2-x/eplusout.sql", false},
    {"/r/a/eplusout.sql", "/r/b/eplusout.sql", true},
    {"/r/b/eplusout.sql", "/r/a/eplusout.sql", false},
    // Digit runs far past any integer type still compare as numbers.
    {"/r/99-b/out.sql", "/r/123456789012345678901234567890-a/out.sql", true},
    {"/r/123456789012345678901234567890-a/out.sql", "/r/99-b/out.sql", false},
    {"/r/123456789012345678901234567891/x.sql", "/r/123456789012345678901234567890/x.sql", false},
    // Leading zeros do not make a number larger.
    {"/r/007-a/x.sql", "/r/10-b/x.sql", true},
    {"/r/10-b/x.sql", "/r/007-a/x.sql", false},
    // The folder's extension is not part of its name.
    {"/r/3.10/x.sql", "/r/20.1/x.sql", true},
    // Equal numbers fall back on the path, both ways consistently.
    {"/r/02-a/x.sql", "/r/2-b/x.sql", true},
    {"/r/2-b/x.sql", "/r/02-a/x.sql", false},
    {"/r/2-a/x.sql", "/r/2-a/x.sql", false},
    // A number only where the name starts with one.
    {"/r/x2/eplusout.sql", "/r/1000/eplusout.sql", false},
  };
  const ResultsPathSorter sorter;
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c);
    EXPECT_EQ(c.before, sorter(path(c.first), path(c.second)));
  }
}

TEST(ResultsPathSorterTest, theNewestRunEndsTheSortedList) {
  std::vector<path> files = {"/m/run/eplusout.sql", "/m/10-y/eplusout.sql", "/m/2-x/eplusout.sql"};
  std::sort(files.begin(), files.end(), ResultsPathSorter());
  EXPECT_EQ(files, (std::vector<path>{"/m/2-x/eplusout.sql", "/m/10-y/eplusout.sql", "/m/run/eplusout.sql"}));

  std::vector<path> numbered = {"/m/10-y/eplusout.sql", "/m/2-x/eplusout.sql"};
  std::sort(numbered.begin(), numbered.end(), ResultsPathSorter());
  EXPECT_EQ(numbered.back(), path("/m/10-y/eplusout.sql"));
}

}  // namespace
