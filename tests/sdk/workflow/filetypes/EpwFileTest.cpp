/*
 * Checks how EpwFile reads weather files: the location and data period it reports, the text
 * encoding, the checksum, and the errors for damaged input. Each test builds lines with epwLines,
 * changes the content before or the lines after, joins them and writes them to a ScratchFolder
 * that EpwFile then opens. The second constructor argument chooses between reading the header
 * alone and reading the records too. Two tables drive the parameterized suites: one lists periods
 * that must be accepted, the other damaged files with the text that both the exception and the log
 * must hold.
 */
#include <roriruveru/core/Checksum.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/filetypes/EpwFile.hpp>

#include "EpwFixture.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace vantora;
using vantora::test::day;
using vantora::test::EpwContent;
using vantora::test::ScratchFolder;

namespace {

// The default content covers 1 to 3 January 2009. Its period texts are "1/1" and "1/3", so there
// is no actual year to report, although the dates come out in 2009 and the records carry that
// year.
TEST(EpwFile, readsTheLocationAndThePeriodOfAShortFile) {
  ScratchFolder folder;
  const auto path = folder.write("short.epw", test::joined(test::epwLines(EpwContent())));
  const EpwFile file(path, false);
  EXPECT_EQ(file.city(), "Boulder");
  EXPECT_DOUBLE_EQ(file.latitude(), 40.02);
  EXPECT_DOUBLE_EQ(file.longitude(), -105.25);
  EXPECT_DOUBLE_EQ(file.timeZone(), -7.0);
  EXPECT_DOUBLE_EQ(file.elevation(), 1634.0);
  EXPECT_EQ(file.startDate(), day(1, 1, 2009));
  EXPECT_EQ(file.endDate(), day(1, 3, 2009));
  EXPECT_FALSE(file.startDateActualYear());
  EXPECT_EQ(file.startDayOfWeek(), DayOfWeek(DayOfWeek::Sunday));
  EXPECT_EQ(file.checksum().size(), 8U);
}

// One period to accept: `content` makes the file, and the other values are what EpwFile must
// report for it.
struct PeriodCase
{
  const char* what;
  EpwContent content;
  Date start;
  Date end;
  // Counts both the first and the last day.
  long long days;
};

class EpwFilePeriod : public testing::TestWithParam<PeriodCase>
{};

TEST_P(EpwFilePeriod, countsItsDaysFromStartToEnd) {
  ScratchFolder folder;
  const auto& c = GetParam();
  const EpwFile file(folder.write("period.epw", test::joined(test::epwLines(c.content))));
  EXPECT_EQ(file.startDate(), c.start);
  EXPECT_EQ(file.endDate(), c.end);
  // The difference leaves out one end, hence the + 1: from 30 December 2009 to 2 January 2010 is 3
  // days apart, but 4 days of data.
  EXPECT_EQ((file.endDate() - file.startDate()).days() + 1, c.days);
}

// `start` and `end` are the texts of the DATA PERIODS line, `first` and `last` the dates of the
// records. They are separate so that a test can make the two disagree.
EpwContent period(std::string start, std::string end, Date first, Date last) {
  EpwContent s;
  s.startText = std::move(start);
  s.endText = std::move(end);
  s.first = first;
  s.last = last;
  return s;
}

// The first two cases have the same period texts and differ in their records, so the records must
// decide between 365 and 366 days. The last one counts 1 day of December, 31 of January, 29 of
// February and 1 of March, 62 in all. Names are built from the index because gtest takes no spaces
// in them.
INSTANTIATE_TEST_SUITE_P(
  Periods, EpwFilePeriod,
  testing::Values(
    PeriodCase{"a common year", period("1/1", "12/31", day(1, 1, 2009), day(12, 31, 2009)), day(1, 1, 2009),
               day(12, 31, 2009), 365},
    // Data holding 29 February fall in a leap year.
    PeriodCase{"a leap year", period("1/1", "12/31", day(1, 1, 2012), day(12, 31, 2012)), day(1, 1, 2012),
               day(12, 31, 2012), 366},
    PeriodCase{"an actual leap year", period("1/1/2016", "12/31/2016", day(1, 1, 2016), day(12, 31, 2016)),
               day(1, 1, 2016), day(12, 31, 2016), 366},
    PeriodCase{"across a year end", period("12/30", "1/2", day(12, 30, 2009), day(1, 2, 2010)), day(12, 30, 2009),
               day(1, 2, 2010), 4},
    PeriodCase{"across a year end into a leap February",
               period("12/31", "3/1", day(12, 31, 2011), day(3, 1, 2012)), day(12, 31, 2011), day(3, 1, 2012), 62}),
  [](const testing::TestParamInfo<PeriodCase>& info) { return "case" + std::to_string(info.index); });

// With a year in the period texts the optional year is set; the short file above, whose texts have
// none, leaves it empty.
TEST(EpwFile, givesTheActualYearWhenTheFileHasOne) {
  ScratchFolder folder;
  const auto path = folder.write(
    "actual.epw", test::joined(test::epwLines(period("2/27/2013", "3/1/2013", day(2, 27, 2013), day(3, 1, 2013)))));
  const EpwFile file(path);
  ASSERT_TRUE(file.startDateActualYear());
  EXPECT_EQ(*file.startDateActualYear(), 2013);
  EXPECT_EQ(file.endDate(), day(3, 1, 2013));
}

TEST(EpwFile, keepsLatin1HeaderTextAsUtf8) {
  ScratchFolder folder;
  EpwContent s;
  s.city = "Z\xFCrich";  // Latin-1 u-umlaut
  const EpwFile latin(folder.write("latin.epw", test::joined(test::epwLines(s))));
  EXPECT_EQ(latin.city(), "Z\xC3\xBCrich");
  // Text that is UTF-8 already must pass unchanged. Converted a second time, the two bytes C3 BC
  // would become the four bytes C3 83 C2 BC.
  s.city = "Z\xC3\xBCrich";
  const EpwFile utf8(folder.write("utf8.epw", test::joined(test::epwLines(s))));
  EXPECT_EQ(utf8.city(), "Z\xC3\xBCrich");
}

struct BadCase
{
  const char* what;
  // A function, so that the file's text is built when the test runs and not while the table is set
  // up.
  std::function<std::string()> bytes;
  const char* lineText;  // what the message must name
};

class EpwFileBadInput : public testing::TestWithParam<BadCase>
{};

std::vector<std::string> goodLines() {
  return test::epwLines(EpwContent());
}

// Spoils the finished lines, for damage that EpwContent cannot express, such as a header line out
// of place or a cut record.
std::string with(std::function<void(std::vector<std::string>&)> spoil) {
  auto lines = goodLines();
  spoil(lines);
  return test::joined(lines);
}

// Changes the content before the lines are made, for a bad value in a header field.
std::string withContent(std::function<void(EpwContent&)> change) {
  EpwContent s;
  change(s);
  return test::joined(test::epwLines(s));
}

// The sink is set up before the file is opened, because the error is logged during the
// constructor. It takes only messages of level Error and up on channels whose name holds EpwFile.
TEST_P(EpwFileBadInput, throwsNamingTheLineAndLogsOnTheEpwChannel) {
  const auto& c = GetParam();
  ScratchFolder folder;
  const auto path = folder.write("bad.epw", c.bytes());
  StringStreamLogSink sink;
  sink.setChannelRegex(".*EpwFile.*");
  sink.setLogLevel(Error);
  try {
    EpwFile file(path, false);
    // FAIL returns from the test, so the log is not checked when nothing was thrown.
    FAIL() << c.what << ": no exception";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find(c.lineText), std::string::npos) << c.what << ": " << e.what();
  }
  EXPECT_NE(sink.string().find(c.lineText), std::string::npos) << c.what << ": " << sink.string();
}

INSTANTIATE_TEST_SUITE_P(
  Files, EpwFileBadInput,
  testing::Values(
    BadCase{"empty", [] { return std::string(); }, "is empty"},
    BadCase{"binary", [] { return std::string("LOCATION,\0\x01\x02", 12); }, "binary"},
    BadCase{"too few header lines", [] { return std::string("LOCATION,A,B,C,D,1,0,0,0,0\nDESIGN CONDITIONS,0\n"); },
            "too few header lines"},
    BadCase{"a header line twice",
            [] { return with([](auto& l) { l.insert(l.begin() + 3, "TYPICAL/EXTREME PERIODS,0"); }); }, "line 4"},
    BadCase{"header out of place", [] { return with([](auto& l) { std::swap(l[1], l[2]); }); }, "line 2"},
    BadCase{"truncated in a record", [] { return with([](auto& l) { l.back().resize(l.back().size() / 2); }); },
            "line 80"},
    BadCase{"truncated records", [] { return with([](auto& l) { l.resize(l.size() - 24); }); }, "truncated"},
    BadCase{"a record too many", [] { return with([](auto& l) { l.push_back(l.back()); }); }, "line 81"},
    BadCase{"too many fields", [] { return with([](auto& l) { l[20] += ",1"; }); }, "line 21"},
    BadCase{"a missing value", [] { return with([](auto& l) { l[30].replace(l[30].find(",-3.0,"), 6, ",,"); }); },
            "line 31"},
    BadCase{"a non-numeric value",
            [] { return with([](auto& l) { l[40].replace(l[40].find(",-3.0,"), 6, ",cold,"); }); }, "line 41"},
    BadCase{"a non-numeric hour", [] { return with([](auto& l) { l[10].replace(l[10].find(",3,60"), 5, ",x,60"); }); },
            "line 11"},
    BadCase{"records out of order", [] { return with([](auto& l) { std::swap(l[12], l[13]); }); }, "line 14"},
    BadCase{"29 February of a common actual year",
            [] {
              return test::joined(test::epwLines(period("2/28/2013", "3/1/2013", day(2, 28, 2012), day(3, 1, 2012))));
            },
            "line 33"},
    BadCase{"latitude out of range", [] { return withContent([](auto& s) { s.latitude = "91"; }); }, "line 1"},
    BadCase{"longitude out of range", [] { return withContent([](auto& s) { s.longitude = "-180.5"; }); }, "line 1"},
    BadCase{"time zone out of range", [] { return withContent([](auto& s) { s.timeZone = "15"; }); }, "line 1"},
    BadCase{"latitude not a number", [] { return withContent([](auto& s) { s.latitude = "north"; }); }, "line 1"},
    BadCase{"unknown start weekday", [] { return withContent([](auto& s) { s.startDayOfWeek = "Caturday"; }); },
            "line 8"},
    BadCase{"start date that is no date", [] { return withContent([](auto& s) { s.startText = "2/30"; }); }, "line 8"},
    BadCase{"data starting on another day", [] { return withContent([](auto& s) { s.startText = "1/2"; }); }, "line 9"}),
  [](const testing::TestParamInfo<BadCase>& info) { return "case" + std::to_string(info.index); });

// A DATA PERIODS line that cannot hold the data is refused by the header
// read, as the Site tab reads the file, as by the whole read, naming it.
TEST(EpwFile, aDamagedDataPeriodsLineIsRefusedByBothReads) {
  // `line` replaces the whole DATA PERIODS line; `says` is the part of the message that tells why
  // it was refused.
  struct DamagedPeriod
  {
    const char* line;
    const char* says;
  };
  // An end before the start is refused here where a year is given. Without years, as in "12/30" to
  // "1/2" above, the period runs into the next year and is accepted.
  const std::vector<DamagedPeriod> damaged = {
    {"DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/3/1", "ends before it starts"},
    {"DATA PERIODS,1,1,Data,Sunday,6/1,1/3/2009", "ends before it starts"},
    {"DATA PERIODS,1,1,Data,Sunday,1/1/2010,12/31/2009", "ends before it starts"},
    {"DATA PERIODS,1,1,Data,Sunday,3/1/2009,2/1/2009", "ends before it starts"},
    {"DATA PERIODS,1,1,Data,Sunday,1/1,2/30", "which is no date"},
    {"DATA PERIODS,1,1,Data,Sunday,1/1,12/31/0", "which is no date"},
    {"DATA PERIODS,1,1,Data,Sunday,1/1,1-3", "gives no date for the end date"},
    {"DATA PERIODS,1,1,Data,Someday,1/1,1/3", "gives no weekday"},
    {"DATA PERIODS,2,1,Data,Sunday,1/1,1/3", "should give one data period"},
    {"DATA PERIODS,1,7,Data,Sunday,1/1,1/3", "no usable number of records per hour"},
    {"DATA PERIODS,1,1,Data,Sunday,1/1", "too few for a data period"},
  };
  ScratchFolder folder;
  for (const DamagedPeriod& d : damaged) {
    const auto path = folder.write("damaged.epw", with([&d](auto& l) { l[7] = d.line; }));
    for (const bool headerOnly : {true, false}) {
      SCOPED_TRACE(std::string(d.line) + (headerOnly ? ", header only" : ", whole"));
      try {
        EpwFile file(path, headerOnly);
        // Unlike FAIL this does not return, so the remaining lines are still tried.
        ADD_FAILURE() << "read, its period from " << file.startDate().year() << " to " << file.endDate().year();
      } catch (const Exception& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("line 8 "), std::string::npos) << message;
        EXPECT_NE(message.find(d.says), std::string::npos) << message;
      }
    }
  }
}

TEST(EpwFile, aMissingFileThrows) {
  EXPECT_THROW(EpwFile(boost::filesystem::path("/nonexistent/nowhere.epw")), Exception);
}

// The free function and the class must agree on the same file. Only the city differs in the second
// file, which is enough to change the sum. A missing file and a folder both throw instead of
// giving a checksum.
TEST(EpwFile, itsChecksumIsTheChecksumOfTheFileAndChangesWithIt) {
  ScratchFolder folder;
  const auto path = folder.write("a.epw", test::joined(test::epwLines(EpwContent())));
  EXPECT_EQ(checksum(path), EpwFile(path).checksum());
  EpwContent other;
  other.city = "Golden";
  const auto changed = folder.write("b.epw", test::joined(test::epwLines(other)));
  EXPECT_NE(checksum(changed), checksum(path));
  EXPECT_THROW(checksum(folder.path() / "missing.epw"), Exception);
  EXPECT_THROW(checksum(folder.path()), Exception);
}

// The file is cut to its 8 header lines. The whole read refuses it for want of records, while the
// header read still gives an end date, in 2009 though neither text holds a year.
TEST(EpwFile, headerOnlySkipsTheRecords) {
  ScratchFolder folder;
  const auto path = folder.write("header.epw", with([](auto& l) { l.resize(8); }));
  EXPECT_THROW(EpwFile(path, false), Exception);
  const EpwFile file(path, true);
  EXPECT_EQ(file.endDate(), day(1, 3, 2009));
}

}  // namespace
