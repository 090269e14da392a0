#include <roriruveru/core/LargeHeapPages.hpp>

#include <gtest/gtest.h>

#include <string>

using vantora::LargeHeapPages;

namespace {

struct Tunables
{
  const char* present;
  const char* asking;  // empty: the program starts as it is
};

class LargeHeapPagesTest : public ::testing::TestWithParam<Tunables>
{
};

TEST_P(LargeHeapPagesTest, asksOnceAndKeepsWhatTheUserSet) {
  EXPECT_EQ(LargeHeapPages::tunablesAsking(GetParam().present), GetParam().asking);
}

INSTANTIATE_TEST_SUITE_P(
    Tunables, LargeHeapPagesTest,
    ::testing::Values(Tunables{"", "glibc.malloc.hugetlb=1"},
                      // Other tunables stay, in their order.
                      Tunables{"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
                      Tunables{"a=1:b=2", "a=1:b=2:glibc.malloc.hugetlb=1"},
                      // Already asked, by an earlier start or by the user, either way: no second start.
                      Tunables{"glibc.malloc.hugetlb=1", ""}, Tunables{"glibc.malloc.hugetlb=0", ""},
                      Tunables{"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", ""},
                      // A tunable whose name only begins or ends the same is another one.
                      Tunables{"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},
                      Tunables{"x.glibc.malloc.hugetlb=1", "x.glibc.malloc.hugetlb=1:glibc.malloc.hugetlb=1"}));

}  // namespace
