/*
 * Checks how UUIDs are read, written, created and compared. toString and toUUID are tested as
 * inverses, with text outside the accepted forms giving the null UUID. createUUID is stressed from
 * several threads and from forked processes, because a fork copies the generator's state and could
 * repeat handles. The fork tests collect handles as text through a pipe and look for repeats
 * across processes.
 */
#include <roriruveru/core/UUID.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using namespace vantora;

namespace {

// Lower case with braces is the form toString writes, so other spellings can be compared against
// this one.
const std::string sampleText = "{0f8fad5b-d9cb-469f-a165-70867728950e}";

// A fixed seed gives the same bytes on a repeated run, so a failing text can be reproduced.
std::string randomBytes(std::size_t count, unsigned seed) {
  std::mt19937 engine(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += static_cast<char>(byte(engine));
  }
  return text;
}

}  // namespace

TEST(UUIDTest, defaultIsNullAndPrintsAsZeros) {
  UUID uuid;
  EXPECT_TRUE(uuid.isNull());
  EXPECT_EQ(toString(uuid), "{00000000-0000-0000-0000-000000000000}");
  // The text of all zeros reads back as null, so isNull alone cannot tell it from text that was
  // refused.
  EXPECT_TRUE(toUUID(toString(uuid)).isNull());
}

TEST(UUIDTest, readsTheAcceptedForms) {
  const std::vector<std::string> forms{
    sampleText,
    "0f8fad5b-d9cb-469f-a165-70867728950e",
    "{0F8FAD5B-D9CB-469F-A165-70867728950E}",
    "0F8FAD5B-d9cb-469F-A165-70867728950e",
  };
  for (const auto& text : forms) {
    const UUID uuid = toUUID(text);
    EXPECT_FALSE(uuid.isNull()) << text;
    EXPECT_EQ(toString(uuid), sampleText) << text;
  }
}

TEST(UUIDTest, anyOtherTextGivesTheNullUUIDWithoutThrowing) {
  // Most entries are one step from an accepted form: a missing brace, a space outside, a digit too
  // few or too many, a moved hyphen. The entry built with an explicit length of 36 keeps its
  // embedded NUL, so its length is right and just that character is wrong.
  std::vector<std::string> texts{
    "",
    "{",
    "}",
    "{}",
    "garbage",
    "SHW",
    "{0f8fad5b-d9cb-469f-a165-70867728950e",
    "0f8fad5b-d9cb-469f-a165-70867728950e}",
    "(0f8fad5b-d9cb-469f-a165-70867728950e)",
    " {0f8fad5b-d9cb-469f-a165-70867728950e}",
    "{0f8fad5b-d9cb-469f-a165-70867728950e} ",
    "0f8fad5bd9cb469fa16570867728950e",
    "0f8fad5b-d9cb-469f-a165-70867728950",
    "0f8fad5b-d9cb-469f-a165-70867728950e0",
    "0f8fad5b_d9cb-469f-a165-70867728950e",
    "0f8fad5b-d9cb-469f-a165-70867728950g",
    "0f8fad5-bd9cb-469f-a165-70867728950e",
    "{0f8fad5b-d9cb-469f-a165-70867728950e}{",
    std::string("0f8fad5b-d9cb-469f-a165-7086772895\0e", 36),
    "+f8fad5b-d9cb-469f-a165-70867728950e",
    "\xc3\xa9" "f8fad5b-d9cb-469f-a165-70867728950e",
  };
  for (unsigned seed = 0; seed < 50; ++seed) {
    // 36 bytes is the accepted length, so these texts cannot be refused on length alone; the seed
    // offset below gives the braced texts different bytes.
    texts.push_back(randomBytes(36, seed));
    texts.push_back("{" + randomBytes(36, seed + 1000) + "}");
  }
  for (const auto& text : texts) {
    UUID uuid;
    EXPECT_NO_THROW(uuid = toUUID(text)) << text;
    EXPECT_TRUE(uuid.isNull()) << text;
  }
}

TEST(UUIDTest, roundTripsThroughText) {
  for (int i = 0; i < 100; ++i) {
    const UUID uuid = createUUID();
    const std::string text = toString(uuid);
    EXPECT_EQ(toUUID(text), uuid);
    std::ostringstream stream;
    stream << uuid;
    EXPECT_EQ(stream.str(), text);
  }
}

TEST(UUIDTest, createsDistinctVersion4UUIDsFromManyThreads) {
  constexpr int threadCount = 8;
  constexpr int perThread = 2000;
  std::mutex mutex;
  std::set<UUID> all;
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&] {
      // Each thread gathers its handles privately and takes the lock just to merge them, so the
      // createUUID calls can overlap instead of being serialised by the mutex.
      std::vector<UUID> mine;
      for (int n = 0; n < perThread; ++n) {
        mine.push_back(createUUID());
      }
      std::lock_guard lock(mutex);
      all.insert(mine.begin(), mine.end());
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  // The set drops duplicates, so a size of 8 * 2000 = 16000 means that no handle was repeated.
  EXPECT_EQ(all.size(), static_cast<std::size_t>(threadCount * perThread));
  for (const auto& uuid : all) {
    const std::string text = toString(uuid);
    // Index 0 is the brace and the hyphens are at 9, 14 and 19, so index 15 is the version digit
    // and index 20 the variant digit, whose top two bits are 10: 8, 9, a or b.
    ASSERT_EQ(text[15], '4') << text;
    ASSERT_NE(std::string("89ab").find(text[20]), std::string::npos) << text;
  }
}

namespace {

std::vector<std::string> drawHandles(int count) {
  std::vector<std::string> handles;
  for (int i = 0; i < count; ++i) {
    handles.push_back(toString(createUUID()));
  }
  return handles;
}

// The first `count` handles of a process forked now, which forks its own
// child first when `generations` is more than one and hands back that one's.
std::vector<std::string> handlesOfForkedChild(int count, int generations) {
  // ends[0] is for reading and ends[1] for writing; after the fork each process closes the end it
  // does not use.
  int ends[2];
  if (::pipe(ends) != 0) {
    return {};
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ends[0]);
    // With more generations this process draws nothing itself; it forks again and passes on what
    // its own child sent, so those handles cross two pipes.
    const auto handles = generations > 1 ? handlesOfForkedChild(count, generations - 1) : drawHandles(count);
    std::string text;
    for (const auto& handle : handles) {
      text += handle + "\n";
    }
    // Three handles of 38 characters plus a newline make 117 bytes, which a pipe takes in one
    // write. The child then leaves through _exit, so it does not go on to run the parent's
    // remaining tests or exit handlers.
    const bool written = ::write(ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(ends[1]);
  std::string text;
  char buffer[256];
  // read returns 0 only once every writing end is closed, which is why the parent closed its own
  // copy first; otherwise this loop would wait forever.
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(ends[0]);
  int status = 0;
  // A failed fork is tested first because waitpid with -1 would wait for any child. Every failure
  // gives an empty list, which the caller's size check reports.
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return {};
  }
  std::vector<std::string> handles;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    handles.push_back(line);
  }
  return handles;
}

}  // namespace

// A measure's process is forked from a kept interpreter whose generator was
// seeded long before: whoever forks, and however often, each process draws
// handles of its own.
TEST(UUIDTest, aForkedProcessDrawsHandlesOfItsOwn) {
  createUUID();  // the generator is seeded before any fork
  struct Draw
  {
    const char* who;
    std::function<std::vector<std::string>()> handles;
  };
  // The draws run in this order. The two siblings are forked with no draw by the parent in
  // between, so a copied generator state would give both the same handles, and the parent drawing
  // last would repeat them too.
  const std::vector<Draw> draws = {
    {"a child", [] { return handlesOfForkedChild(3, 1); }},
    {"its sibling", [] { return handlesOfForkedChild(3, 1); }},
    {"a child's child", [] { return handlesOfForkedChild(3, 2); }},
    {"the child of a thread that drew before",
     [] {
       std::vector<std::string> handles;
       // This thread draws before it forks, which covers a generator kept per thread as well as a
       // shared one. The join makes the captured list complete before it is returned.
       std::thread([&handles] {
         createUUID();
         handles = handlesOfForkedChild(3, 1);
       }).join();
       return handles;
     }},
    {"the parent", [] { return drawHandles(3); }},
  };
  std::set<std::string> seen;
  for (const auto& draw : draws) {
    const auto handles = draw.handles();
    // Checked before the loop, which would otherwise pass without testing anything on an empty
    // list.
    ASSERT_EQ(handles.size(), 3u) << draw.who;
    for (const auto& handle : handles) {
      EXPECT_FALSE(toUUID(handle).isNull()) << draw.who << ": " << handle;
      EXPECT_TRUE(seen.insert(handle).second) << draw.who << " draws " << handle << " again";
    }
  }
}

TEST(UUIDTest, comparesAndKeysUnorderedMaps) {
  const UUID a = toUUID("{00000000-0000-0000-0000-000000000001}");
  const UUID b = toUUID("{00000000-0000-0000-0000-000000000002}");
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b < a);
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(UUID() < a);

  std::unordered_map<Handle, std::string> names;
  names[a] = "a";
  names[b] = "b";
  // The same UUID written without braces is the same key, so this replaces the first entry and the
  // size stays two.
  names[toUUID("00000000-0000-0000-0000-000000000001")] = "a again";
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(names.at(a), "a again");
  EXPECT_EQ(std::hash<UUID>{}(a), std::hash<UUID>{}(toUUID(toString(a))));
}

// Every byte in every digit place: a hex digit of either case reads as its
// value, anything else gives the null UUID.
TEST(UUIDTest, everyDigitPlaceTakesHexDigitsOnly) {
  // Cuts off the braces, leaving the 36 characters of digits and hyphens.
  const std::string body = sampleText.substr(1, 36);
  for (std::size_t place = 0; place < body.size(); ++place) {
    if (body[place] == '-') {
      continue;
    }
    for (int byte = 0; byte < 256; ++byte) {
      std::string text = body;
      text[place] = static_cast<char>(byte);
      const UUID uuid = toUUID(text);
      // isxdigit and tolower are given the int from 0 to 255, as they require; a plain char could
      // be negative.
      if (std::isxdigit(byte) == 0) {
        EXPECT_TRUE(uuid.isNull()) << place << " " << byte;
        continue;
      }
      std::string expected = "{" + body + "}";
      // The opening brace shifts each digit by one. The output is lower case, so an upper-case
      // digit is expected back as its small letter.
      expected[place + 1] = static_cast<char>(std::tolower(byte));
      EXPECT_EQ(toString(uuid), expected) << place << " " << byte;
    }
  }
}

TEST(UUIDTest, writesTheTextOverAnyStringItIsGiven) {
  // Whatever the string held before (nothing, a short text, a longer one,
  // another handle's text), it ends as exactly the handle's text.
  const std::vector<std::string> before = {"", "Zone", sampleText, std::string(80, 'x'),
                                           "{ffffffff-ffff-ffff-ffff-ffffffffffff}"};
  for (const auto& text : before) {
    for (int i = 0; i < 20; ++i) {
      // The first round writes the null UUID, so leftovers from the earlier text would show among
      // the zeros.
      const UUID uuid = i == 0 ? UUID() : createUUID();
      std::string out = text;
      toString(uuid, out);
      ASSERT_EQ(out, toString(uuid)) << "over '" << text << "'";
    }
  }
}

TEST(UUIDTest, everyRandomBitOfANewUUIDVaries) {
  // A generator that filled only some of the bytes, or reused a draw for
  // both halves, would leave values unseen here.
  constexpr int draws = 4000;
  std::array<std::set<int>, 16> seen;
  for (int i = 0; i < draws; ++i) {
    const auto& bytes = createUUID().value().data;
    for (std::size_t b = 0; b < 16; ++b) {
      // Byte 6 holds the version in its upper four bits and byte 8 the variant in its top two, so
      // these are masked off, leaving 16 and 64 possible values.
      const int mask = b == 6 ? 0x0f : b == 8 ? 0x3f : 0xff;
      seen[b].insert(bytes[b] & mask);
    }
    // The halves come from separate draws.
    EXPECT_NE(std::memcmp(bytes, bytes + 8, 6), 0);
  }
  for (std::size_t b = 0; b < 16; ++b) {
    const std::size_t possible = b == 6 ? 16 : b == 8 ? 64 : 256;
    // Over four thousand draws a value is missed with a chance below 1e-5.
    EXPECT_GE(seen[b].size() + (possible == 256 ? 6 : 0), possible) << "byte " << b;
  }
}
