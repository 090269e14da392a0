/*
 * Pins down the text format by sending text through VtmReader and values through VtmWriter, mostly
 * without a model. The tests cover what the reader accepts, the exact message and line of what it
 * refuses, its limits, and that written values and comments read back unchanged. Later tests read
 * one text in several ways, whole, in small chunks or on several threads, and demand the same
 * result, so a change to one path must be matched in the others. A reader keeps its last error
 * until asked, which is why error() is read right after the call that failed.
 */
#include <roriruveru/model/idf/VtmFormat.hpp>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#  include <sys/stat.h>
#endif

using namespace vantora;

namespace {

// Stands in for the lookup of real field names. The writer hands in the type and the zero-based
// field index and takes the answer from the out parameter, so field 0 of VT:Space is labelled
// "VT:Space field 0".
void fieldName(std::string_view type, std::size_t index, std::string& name) {
  name = std::string(type) + " field " + std::to_string(index);
}

}  // namespace

TEST(VtmFormat, readsBlocksCommentsEmptyFieldsAndLineNumbers) {
  const std::string text =
    "! a model\r\n"
    "VT:Version,\r\n"
    "  {a},            !- Handle\r\n"
    "  1.5.0;          !- Version Identifier\r\n"
    "\r\n"
    "VT:Space,  {b}, Space 1 ,,\n"
    "  ! a comment between fields\n"
    "  last   value  ;\n"
    "VT:Empty;\n"
    "VT:OneEmpty,;\n";
  VtmReader reader;
  auto objects = reader.readText(text);
  ASSERT_TRUE(objects) << reader.error();
  ASSERT_EQ(4u, objects->size());
  EXPECT_EQ("VT:Version", (*objects)[0].type);
  EXPECT_EQ(std::vector<std::string>({"{a}", "1.5.0"}), (*objects)[0].fields);
  EXPECT_EQ(2u, (*objects)[0].line);
  EXPECT_EQ(std::vector<std::string>({"{b}", "Space 1", "", "last   value"}), (*objects)[1].fields);
  EXPECT_EQ(6u, (*objects)[1].line);
  // A type closed at once by ';' has no fields, while "VT:OneEmpty,;" below has one field that is
  // empty. The two must not be merged, because the number of fields is part of the object.
  EXPECT_TRUE((*objects)[2].fields.empty());
  EXPECT_EQ(9u, (*objects)[2].line);
  EXPECT_EQ(std::vector<std::string>({""}), (*objects)[3].fields);
}

TEST(VtmFormat, writerGivesBackEveryValueExactly) {
  // These values hold separators, comment marks, line ends, outer blanks, control characters and
  // bytes that are not UTF-8, which the reader refuses when they stand raw in a text, so the
  // writer has to escape them. Values that already look like escapes matter too: the four
  // characters \x41 must come back as those four and not as "A".
  const std::vector<std::string> values = {
    "",          "plain",       "a,b",         "a;b",          "wow!",           "back\\slash",
    "line\nend", "cr\rlf",      "tab\there",   " leading",     "trailing ",      " ",
    "  both  ",  "in  side",    "\x01\x1f\x7f", "\xc3\xbc ber", "\xe2\x82\xac 5", "\xff\xfe broken \xc3",
    "\\x41",     "{handle}",    "!- comment",  "\\s",
  };
  VtmObject object{"VT:Test", values, 0};
  // The object is written twice so that the end of one block and the start of the next are read as
  // well; a wrongly escaped last value would spill into the second copy.
  const std::string text = VtmWriter(fieldName).toText({object, object});
  VtmReader reader;
  auto objects = reader.readText(text);
  ASSERT_TRUE(objects) << reader.error() << "\n" << text;
  ASSERT_EQ(2u, objects->size());
  for (const auto& read : *objects) {
    EXPECT_EQ("VT:Test", read.type);
    ASSERT_EQ(values.size(), read.fields.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_EQ(values[i], read.fields[i]) << "value " << i;
    }
  }
}

TEST(VtmFormat, savedCommentsComeBackExactly) {
  const std::vector<std::string> comments = {
    "",          "plain",   "a,b;c",        "wow!",        "!# marker", "!- not a name", "back\\slash \\x41",
    "line\nend", "cr\rlf", " leading",     "trailing ",   " ",         "\x01\x7f",      "\xc3\xbc ber",
    "\xff broken", "\\",   "ends in \\", "tab\there",
  };
  for (const std::string& comment : comments) {
    VtmObject object{"VT:Test", {"{h}", "Name", "", "last"}, 0};
    // The object comment is a plain string, so an empty one is replaced here, while an empty field
    // comment is an entry of its own and must come back as {0, ""}.
    object.comments.object = comment.empty() ? "object" : comment;
    // Field 1 has no comment, so the reader must restore the field index and not just the order of
    // the comments.
    object.comments.fields = {{0, comment}, {2, comment + " 2"}, {3, comment}};
    VtmObject bare{"VT:Bare", {}, 0};
    bare.comments.object = object.comments.object;
    // The first writer puts a "!- name" label on field lines and the second has no names to put
    // there. Saved comments must survive with either.
    for (const VtmWriter& writer : {VtmWriter(fieldName), VtmWriter()}) {
      const std::string text = writer.toText({object, bare});
      VtmReader reader;
      auto objects = reader.readText(text);
      ASSERT_TRUE(objects) << reader.error() << "\n" << text;
      ASSERT_EQ(2u, objects->size()) << text;
      EXPECT_EQ(object.fields, (*objects)[0].fields) << text;
      EXPECT_EQ(object.comments, (*objects)[0].comments) << text;
      EXPECT_EQ(bare.comments, (*objects)[1].comments) << text;
    }
  }
}

TEST(VtmFormat, onlyMarkedCommentsAfterAValueOrTypeAreSaved) {
  VtmReader reader;
  // Only the text after "!#" is kept, and it belongs to the last value or type ended on that line.
  // Counting from zero, {h} is 0, Office 1, a 2 and b 3, so "for b" is stored under 3. One blank
  // after the mark is dropped and further ones are kept, so four blanks become three. Backslashes
  // that start no known escape stay as they are in a comment, although a value with one is
  // refused.
  auto objects = reader.readText(
    "! a file comment !# not an object's\n"
    "VT:Space,   !- type line !# the office\n"
    "  {h},      !- Handle\n"
    "  ! a line of its own !# belongs to nobody\n"
    "  Office,   !- Name !# named by C:\\path\\file\r\n"
    "  a, b,     !# for b\n"
    "  last;     !#    kept blanks, dropped end   \n");
  ASSERT_TRUE(objects) << reader.error();
  ASSERT_EQ(1u, objects->size());
  const VtmComments& comments = (*objects)[0].comments;
  EXPECT_EQ("the office", comments.object);
  const std::vector<std::pair<std::size_t, std::string>> expected = {
    {1, "named by C:\\path\\file"}, {3, "for b"}, {4, "   kept blanks, dropped end"}};
  EXPECT_EQ(expected, comments.fields);
}

TEST(VtmFormat, writerLayoutIsStable) {
  std::string text;
  // Covers three cases of the label column: a short value is padded up to it, a value that runs
  // past it gets a single blank, and an empty last field is just the ';'. The object without
  // fields that follows closes on its type line. A blank line ends each block, which the round
  // trip tests use to split a saved text.
  VtmWriter(fieldName).appendObject(text, "VT:Space", {"{h}", "A long enough name that passes the comment column", ""});
  VtmWriter().appendObject(text, "VT:Bare", {});
  const std::string expected =
    "VT:Space,\n"
    "  {h},                                   !- VT:Space field 0\n"
    "  A long enough name that passes the comment column, !- VT:Space field 1\n"
    "  ;                                      !- VT:Space field 2\n"
    "\n"
    "VT:Bare;\n"
    "\n";
  EXPECT_EQ(expected, text);
}

TEST(VtmFormat, refusesBrokenTextNamingTheLine) {
  // The message has to contain the given words and start with the given line, so changing either
  // changes what these cases expect.
  struct Case
  {
    std::string text;
    std::size_t line;
    std::string words;
  };
  const std::vector<Case> cases = {
    {"VT:Version,\n  {h},\n  1.5.0", 3, "missing ';'"},
    {"VT:Version,\n  {h},\n", 3, "ends inside VT:Version (which starts on line 1)"},
    {"VT:Space,\n  a\n  b;", 2, "field 1 of VT:Space ('a') is not followed by ',' or ';'"},
    {"VT:Space,\n  a;\n\n  {b};", 4, "expected an object type name, found '{'"},
    {std::string("VT:Space,a;\nVT:Space\0,;", 23), 2, "binary data"},
    {"VT:Space,\n  a,\n  \xc3\x28;", 3, "not valid UTF-8"},
    {"VT:Space,\n  \xed\xa0\x80;", 2, "not valid UTF-8"},
    {"VT:Space,\n  a\\q;", 2, "unknown escape '\\q'"},
    {"VT:Space,\n  a\\", 2, "ends inside"},
    {"VT:Space,\n  a\\\nb;", 2, "backslash must be followed"},
    {"VT:Space,\n  \\xZZ;", 2, "two hexadecimal digits"},
    {"VT:Space,\n  a\x01;", 2, "control character 0x01"},
    {"\x02", 1, "control character 0x02"},
    {",a;", 1, "expected an object type name, found ','"},
    {"VT:Space x;", 1, "must be followed by ',' or ';', found 'x'"},
    {"VT:Space", 1, "ends inside VT:Space"},
    {"\xc3\xa9t\xc3\xa9,a;", 1, "expected an object type name, found a non-ASCII character"},
  };
  for (const auto& c : cases) {
    VtmReader reader;
    EXPECT_FALSE(reader.readText(c.text)) << c.text;
    EXPECT_EQ(c.line, reader.errorLine()) << c.text << " -> " << reader.error();
    EXPECT_NE(std::string::npos, reader.error().find(c.words)) << c.text << " -> " << reader.error();
    // Searching backwards from position 0 can only match at the very start, so this checks a
    // prefix.
    EXPECT_EQ(0u, reader.error().rfind("line " + std::to_string(c.line) + ": ", 0)) << reader.error();
  }
}

TEST(VtmFormat, enforcesItsLimits) {
  VtmLimits limits;
  limits.maxFileSize = 200;
  limits.maxFieldLength = 10;
  limits.maxFieldsPerObject = 3;
  limits.maxTypeNameLength = 8;
  struct Case
  {
    std::string text;
    std::string words;
  };
  // Each text goes just past one limit or more: 11 bytes against 10, four fields against three,
  // 201 blanks against 200. The second case reaches its eleventh byte through an escaped comma, so
  // the length must be checked for escapes as well as for plain characters.
  const std::vector<Case> cases = {
    {"VT:A,\n  0123456789A;", "field 1 of VT:A is longer than 10 bytes"},
    {"VT:A,\n  x,\n  0123456789\\,;", "field 2 of VT:A is longer than 10 bytes"},
    {"VT:A,1,2,3,4;", "VT:A has more than 3 fields"},
    {"VT:ABCDEFGH;", "longer than 8 characters"},
    {std::string(201, ' '), "more than the limit of 200"},
  };
  for (const auto& c : cases) {
    VtmReader reader(limits);
    EXPECT_FALSE(reader.readText(c.text)) << c.text;
    EXPECT_NE(std::string::npos, reader.error().find(c.words)) << c.text << " -> " << reader.error();
  }
  VtmReader reader(limits);
  // Exactly 10 bytes and exactly three fields still pass, so the limits are inclusive.
  EXPECT_TRUE(reader.readText("VT:A,0123456789,1,2;")) << reader.error();
}

TEST(VtmFormat, readsTheVersionOfTheFirstObjectOnly) {
  VtmReader reader;
  // The byte order mark is skipped, and the second object lacks its ';'. Success therefore shows
  // that reading ends with the first object, since a full read would refuse this text.
  auto version = reader.readVersionText("\xEF\xBB\xBFVT:Version,{h},1.4.0;\nVT:Space,unfinished");
  ASSERT_TRUE(version) << reader.error();
  EXPECT_EQ("1.4.0", *version);

  // The version is the second field, after the handle. A field that is there but empty is refused
  // in the same words as one that is absent, and a version object further down does not count.
  const std::vector<std::pair<std::string, std::string>> refused = {
    {"", "holds no objects"},
    {"! only a comment\n", "holds no objects"},
    {"\nVT:Space,{h};\nVT:Version,{h},1.5.0;", "line 2: the first object is VT:Space"},
    {"VT:Version,{h};", "line 1: VT:Version names no version"},
    {"VT:Version,{h},;", "names no version"},
  };
  for (const auto& [text, words] : refused) {
    EXPECT_FALSE(reader.readVersionText(text)) << text;
    EXPECT_NE(std::string::npos, reader.error().find(words)) << text << " -> " << reader.error();
  }
}

TEST(VtmFormat, readsFilesAndStreamsAndRefusesWhatIsNoFile) {
  const auto dir = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vtm-%%%%-%%%%");
  boost::filesystem::create_directories(dir);
  const auto file = dir / "m.vtm";
  {
    // The inner scope closes the stream, which flushes the text to disk before the reader opens
    // the file.
    std::ofstream out(file.string(), std::ios::binary);
    out << "VT:Version,{h},1.5.0;\n";
  }
  VtmReader reader;
  auto objects = reader.readFile(file);
  ASSERT_TRUE(objects) << reader.error();
  EXPECT_EQ(1u, objects->size());
  EXPECT_EQ("1.5.0", reader.readVersionFromFile(file).value_or(""));

  std::istringstream stream("VT:Version,{h},1.5.0;");
  EXPECT_TRUE(reader.readStream(stream));

  EXPECT_FALSE(reader.readFile(dir / "missing.vtm"));
  EXPECT_NE(std::string::npos, reader.error().find("no file at"));
  EXPECT_FALSE(reader.readFile(dir));
  EXPECT_NE(std::string::npos, reader.error().find("is a folder"));
#ifndef _WIN32
  // A pipe nobody writes to must not block the reader.
  ASSERT_EQ(0, ::mkfifo((dir / "pipe.vtm").c_str(), 0600));
  EXPECT_FALSE(reader.readFile(dir / "pipe.vtm"));
  EXPECT_NE(std::string::npos, reader.error().find("is not a regular file"));
#endif

  VtmLimits small;
  small.maxFileSize = 8;
  VtmReader smallReader(small);
  // The file holds 22 bytes against a limit of 8. The stream of 100 bytes below is held to the
  // same limit.
  EXPECT_FALSE(smallReader.readFile(file));
  EXPECT_NE(std::string::npos, smallReader.error().find("more than the limit of 8"));
  std::istringstream big(std::string(100, 'x'));
  EXPECT_FALSE(smallReader.readStream(big));
  boost::filesystem::remove_all(dir);
}

TEST(VtmFormat, readingInPiecesGivesWhatReadingWholeGives) {
  // The texts put something awkward at a chunk border: a byte order mark, \r\n, a two-byte
  // character, an escape, a zero byte, and a field of 300 bytes that spans several chunks of 64.
  // Those with faults check that an error found across a border is still the same error.
  const std::vector<std::string> texts = {
    "\xEF\xBB\xBFVT:Version,{h},1.5.0;\n",
    "VT:Version,\r\n  {a},  !- Handle\r\n  1.5.0;\r\n\r\nVT:Space,{b},Caf\xc3\xa9 \\, 1\\s,,\n  ! comment\n  last;\nVT:Empty;",
    "VT:Space,\n  a\n  b;",
    "VT:Space,\n  a,\n  \xc3\x28;",
    std::string("VT:A,1;\nVT:B\0,;", 15),
    "VT:Space,\n  a\\q;",
    "VT:Version,\n  {h},\n  1.5.0",
    "VT:A,1;\n! no line end at the end",
    "VT:A,\n" + std::string(300, 'x') + ";\n",
  };
  for (const auto& text : texts) {
    VtmReader whole;
    const auto expected = whole.readText(text);
    // With chunks of one byte, every multi-byte character, escape and \r\n is split, so the reader
    // must carry its state from one piece to the next.
    for (const std::size_t chunk : {1, 2, 3, 7, 64}) {
      VtmLimits limits;
      limits.readChunkSize = chunk;
      VtmReader pieces(limits);
      std::istringstream stream(text);
      const auto read = pieces.readStream(stream);
      ASSERT_EQ(expected.has_value(), read.has_value()) << text << " in pieces of " << chunk << ": " << pieces.error();
      if (expected) {
        ASSERT_EQ(expected->size(), read->size());
        for (std::size_t i = 0; i < read->size(); ++i) {
          EXPECT_EQ((*expected)[i].type, (*read)[i].type);
          EXPECT_EQ((*expected)[i].fields, (*read)[i].fields);
          EXPECT_EQ((*expected)[i].line, (*read)[i].line);
        }
      } else {
        // Messages begin with the line number, so equal texts also mean that lines were counted
        // alike.
        EXPECT_EQ(whole.error(), pieces.error()) << "in pieces of " << chunk;
      }
    }
  }
}

TEST(VtmFormat, aFileThatOpensWithTheFileLineMustCloseWithTheEndLine) {
  const std::string start = std::string(vtmFileStart) + "\n";
  const std::string end = std::string(vtmFileEnd) + "\n";
  const std::string objects = "VT:Version,{h},1.5.0;\n\nVT:Space,\n  {b},\n  Office;\n\n";
  struct Case
  {
    std::string name;
    std::string text;
    std::size_t cutAfterLine;  // 0: the file is whole
  };
  const std::vector<Case> cases = {
    {"whole", start + objects + end, 0},
    {"written before the lines existed", objects, 0},
    {"closing line alone", objects + end, 0},
    {"line ends and blanks of another editor",
     std::string(vtmFileStart) + " \r\n" + objects + std::string(vtmFileEnd) + "\t\r\n", 0},
    {"no line end after the closing line", start + objects + std::string(vtmFileEnd), 0},
    {"objects added by hand after the closing line", start + objects + end + "VT:Extra,{c};\n", 0},
    {"opening line after the first object is just a comment", objects + start, 0},
    {"cut between two objects", start + "VT:Version,{h},1.5.0;\n\n", 2},
    {"cut before the closing line", start + objects, 6},
    {"cut inside the closing line", start + objects + std::string(vtmFileEnd).substr(0, 9), 6},
    {"cut after a field comment", start + "VT:Version,{h},1.5.0;   !- Version\n", 2},
    {"nothing but the opening line", start, 1},
  };
  for (const auto& c : cases) {
    VtmReader whole;
    const auto read = whole.readText(c.text);
    for (const std::size_t chunk : {1, 5, 4096}) {
      VtmLimits limits;
      limits.readChunkSize = chunk;
      VtmReader pieces(limits);
      std::istringstream stream(c.text);
      const auto readInPieces = pieces.readStream(stream);
      EXPECT_EQ(read.has_value(), readInPieces.has_value()) << c.name << " in pieces of " << chunk;
      EXPECT_EQ(whole.error(), pieces.error()) << c.name << " in pieces of " << chunk;
    }
    if (c.cutAfterLine == 0) {
      EXPECT_TRUE(read) << c.name << ": " << whole.error();
      continue;
    }
    EXPECT_FALSE(read) << c.name;
    EXPECT_EQ(c.cutAfterLine, whole.errorLine()) << c.name << ": " << whole.error();
    EXPECT_NE(std::string::npos, whole.error().find("cut short")) << c.name << ": " << whole.error();
    // A cut after the version object still tells the version.
    if (c.text.find("VT:Version") != std::string::npos) {
      // Reading the version stops after the first object, so it never gets to miss the closing
      // line. The same reader is used again after its failure and must start afresh.
      EXPECT_EQ("1.5.0", whole.readVersionText(c.text).value_or("")) << c.name;
    }
  }
}

TEST(VtmFormat, fileLinesAreCommentsOfTheirOwn) {
  std::string text;
  VtmWriter::appendFileStart(text);
  VtmWriter().appendObject(text, "VT:Version", {"{h}", "1.5.0"});
  VtmWriter::appendFileEnd(text);
  EXPECT_EQ(std::string(vtmFileStart) + "\nVT:Version,\n  {h},\n  1.5.0;\n\n" + std::string(vtmFileEnd) + "\n", text);
  VtmReader reader;
  const auto objects = reader.readText(text);
  ASSERT_TRUE(objects) << reader.error();
  ASSERT_EQ(1u, objects->size());
  // The opening line comes directly before the object and the closing line after it, yet neither
  // may be taken for a saved comment, or it would be written a second time on the next save.
  EXPECT_TRUE((*objects)[0].comments.empty());
}

namespace {

// `count` saved blocks, each with a handle and a name, the i-th put in place
// by `replaced(i)` where that answers a block of its own.
std::string savedBlocks(std::size_t count, const std::function<std::string(std::size_t)>& replaced) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    // An empty answer means the ordinary block. A replacement is added as it stands and has to
    // bring its own blank line, or it runs into the next block.
    if (std::string own = replaced(i); !own.empty()) {
      text += own;
      continue;
    }
    text += "VT:Space,\n  {h" + std::to_string(i) + "},                      !- Handle\n  Space " + std::to_string(i)
            + ";                     !- Name\n\n";
  }
  return text;
}

}  // namespace

// Several threads read a text in slices; whatever the slices, the objects,
// their lines and comments, and the first fault and its line are those of
// one thread.
TEST(VtmFormat, readsTheSameOnSeveralThreads) {
  const std::string start = std::string(vtmFileStart) + "\n";
  const std::string end = std::string(vtmFileEnd) + "\n";
  const std::string version = "VT:Version,\n  {v},                     !- Handle\n  1.5.0;     !- Version\n\n";
  // Makes a callback that replaces a single block. The block is moved into the lambda because the
  // lambda outlives this call.
  const auto at = [](std::size_t where, std::string block) {
    return [where, block = std::move(block)](std::size_t i) { return i == where ? block : std::string(); };
  };
  const auto none = [](std::size_t) { return std::string(); };
  struct Case
  {
    std::string name;
    std::string text;
  };
  // Blocks are replaced far from the start so that the special text falls into a later slice. The
  // blank line inside a block is the hard one: "Lobby," after it looks like the start of an object
  // but is a field of the one before. The case with two faults has a missing separator at block
  // 100 and a bad byte at block 390, so a thread working further down may meet its fault first.
  const std::vector<Case> cases = {
    {"a saved file", start + version + savedBlocks(400, none) + end},
    {"without the opening and closing lines", version + savedBlocks(400, none)},
    {"an escape", version + savedBlocks(400, at(250, "VT:Space,\n  {e},\n  A\\, B\\s;\n\n"))},
    {"saved comments", version + savedBlocks(400, at(150, "VT:Space,   !# the type's\n  {c},  !- Handle !# a field's\n  N;\n\n"))},
    {"a blank line inside a block, before a line that looks like a type",
     version + savedBlocks(400, at(200, "VT:Space,\n  {b},\n\nLobby,\n\nVT:Thing;\n\n"))},
    {"line ends of another editor", "VT:Version,\r\n  {v},\r\n  1.5.0;\r\n\r\n" + savedBlocks(300, [](std::size_t i) {
       return "VT:Space,\r\n  {h" + std::to_string(i) + "},   !- Handle\r\n  Name " + std::to_string(i) + ";\r\n\r\n";
     })},
    {"several values on a line and a comment after a value",
     version + savedBlocks(400, at(300, "VT:A,1, 2 ,3;\nVT:B,\n  x  ! no separator yet\n  ;\n\n"))},
    {"a missing separator late in the text", version + savedBlocks(400, at(380, "VT:Space,\n  {m}\n  Name;\n\n"))},
    {"a control character", version + savedBlocks(400, at(320, "VT:Space,\n  {m},\n  Na\x01me;\n\n"))},
    {"a fault before text that is not UTF-8",
     version + savedBlocks(400, [](std::size_t i) {
       return i == 100 ? std::string("VT:Space,\n  {m}\n  Name;\n\n") : i == 390 ? std::string("VT:Space,{x},Caf\xe9;\n\n") : std::string();
     })},
    {"cut short", start + version + savedBlocks(400, none)},
    {"cut inside a block", version + savedBlocks(400, none) + "VT:Space,\n  {t},\n  Na"},
    {"the closing line amid the objects", start + version + savedBlocks(200, none) + end + savedBlocks(200, none)},
    {"the opening line amid the objects", version + savedBlocks(200, none) + start + savedBlocks(200, none)},
    {"a type name that is too long", version + savedBlocks(400, at(350, "VT:" + std::string(120, 'X') + ",1;\n\n"))},
  };
  // Flattens a result into one string, either the error with its line or the objects with their
  // lines, types, comments and fields. One comparison then covers everything, and a mismatch
  // prints readably.
  const auto describe = [](const std::optional<std::vector<VtmObject>>& objects, const VtmReader& reader) {
    std::ostringstream out;
    if (!objects) {
      out << "error on line " << reader.errorLine() << ": " << reader.error() << "\n";
      return out.str();
    }
    for (const auto& object : *objects) {
      out << object.line << " " << object.type << " [" << object.comments.object << "]";
      for (const auto& field : object.fields) {
        out << " |" << field;
      }
      for (const auto& [index, comment] : object.comments.fields) {
        out << " #" << index << ":" << comment;
      }
      out << "\n";
    }
    return out.str();
  };
  // Uses a new reader for each call, so nothing carries over between thread counts.
  // minParallelSlice is set to 1 so that texts this small can still be divided among threads.
  const auto readOn = [&](const std::string& text, unsigned threads, std::size_t chunk) {
    VtmLimits limits;
    limits.readChunkSize = chunk;
    limits.minParallelSlice = 1;
    VtmReader reader(limits);
    reader.setThreads(threads);
    std::istringstream stream(text);
    const auto read = reader.readStream(stream);
    return describe(read, reader);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Which fault comes first may depend on how much is read at once (what is
    // read is checked for its encoding before it is parsed), never on the threads.
    for (const std::size_t chunk : {std::size_t{997}, std::size_t{8192}, std::size_t{1} << 20}) {
      const std::string expected = readOn(c.text, 1, chunk);
      for (const unsigned threads : {2u, 3u, 4u, 7u}) {
        EXPECT_EQ(expected, readOn(c.text, threads, chunk)) << threads << " threads, reading " << chunk << " bytes at once";
      }
    }
    VtmReader whole;
    // A chunk of 1048576 bytes is larger than any of these texts, so the stream is read in one go
    // and can be compared with readText, even where the first fault depends on the chunk size. The
    // arguments are evaluated before describe runs, so it sees the error that this read left in
    // the reader.
    EXPECT_EQ(describe(whole.readText(c.text), whole), readOn(c.text, 4, std::size_t{1} << 20));
  }
}
