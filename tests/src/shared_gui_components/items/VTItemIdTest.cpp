/*
 * Specifies the text form of a drag id: item id, source id, defaulted flag, position and other
 * data, separated by commas. One group feeds literal texts to the parser, including short and
 * malformed ones; another checks the text that is written, and a round trip joins the two
 * directions. Escaping is the rule they share: commas and percent signs are escaped in the two id
 * fields, while the other data comes last and stays as it is. The remaining tests cover equality
 * and other data that is produced only on demand.
 */
#include <shared_gui_components/items/VTItemId.hpp>

#include <QMimeData>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

using vantora::VTItemId;

namespace {

// Reads an id the way a drop does. The mime data is destroyed on return, so the id has to hold on
// to everything it needs by itself.
VTItemId parse(const QString& text) {
  QMimeData mimeData;
  mimeData.setText(text);
  return VTItemId(&mimeData);
}

struct ParseCase
{
  // Describes the case; it is also what a failure prints, through the operator below.
  const char* what;
  QString text;
  QString itemId;
  QString sourceId;
  bool isDefaulted;
  // Empty when the field is "None" or not there at all; a field that is there but is not a valid
  // int gives 0 instead.
  std::optional<int> position;
  QString otherData;

  // GoogleTest prints a parameter with this operator; without it a failure would show the raw
  // bytes of the struct.
  friend std::ostream& operator<<(std::ostream& os, const ParseCase& c) { return os << c.what; }
};

class DragTextParsing : public ::testing::TestWithParam<ParseCase>
{
};

}  // namespace

TEST_P(DragTextParsing, readsEveryFieldThatIsThere) {
  const ParseCase& c = GetParam();
  const VTItemId id = parse(c.text);
  EXPECT_EQ(id.itemId(), c.itemId);
  EXPECT_EQ(id.sourceId(), c.sourceId);
  EXPECT_EQ(id.isDefaulted(), c.isDefaulted);
  EXPECT_EQ(id.position(), c.position);
  EXPECT_EQ(id.otherData(), c.otherData);
}

// Only the first four commas separate fields: "a,b,True,3,x,y,z" gives "a", "b", true, 3 and the
// rest, "x,y,z". Fields that are missing keep their defaults. The flag is true for exactly "True",
// and 2147483648, one above the largest int, reads as 0 rather than wrapping. Unescaping is a
// single pass, so "a%252C" becomes "a%2C" and not "a,".
INSTANTIATE_TEST_SUITE_P(
  VTItemId, DragTextParsing,
  ::testing::Values(
    ParseCase{"the default id's text", ",,False,None,", "", "", false, std::nullopt, ""},
    ParseCase{"empty text", "", "", "", false, std::nullopt, ""},
    ParseCase{"one field", "a", "a", "", false, std::nullopt, ""},
    ParseCase{"two fields", "a,b", "a", "b", false, std::nullopt, ""},
    ParseCase{"three fields", "a,b,True", "a", "b", true, std::nullopt, ""},
    ParseCase{"lower-case true is false", "a,b,true,7", "a", "b", false, 7, ""},
    ParseCase{"every field, commas in the other data", "a,b,True,3,x,y,z", "a", "b", true, 3, "x,y,z"},
    ParseCase{"other data with line breaks and a trailing comma", "a,b,False,None,VT:Space,\n  Office;\n,",
              "a", "b", false, std::nullopt, "VT:Space,\n  Office;\n,"},
    ParseCase{"a negative position", "a,b,False,-4,", "a", "b", false, -4, ""},
    ParseCase{"a position that is no number reads as 0", "a,b,False,abc", "a", "b", false, 0, ""},
    ParseCase{"an empty position reads as 0", "a,b,False,,d", "a", "b", false, 0, "d"},
    ParseCase{"a position too large for an int reads as 0", "a,b,False,2147483648,d", "a", "b", false, 0, "d"},
    ParseCase{"lower-case none is a position of 0", "a,b,False,none,d", "a", "b", false, 0, "d"},
    ParseCase{"the largest int", "a,b,False,2147483647,", "a", "b", false, std::numeric_limits<int>::max(), ""},
    ParseCase{"escaped commas and percent signs", "C:/m%2Cx/%25.rb,m%2Cx,False,None,", "C:/m,x/%.rb", "m,x",
              false, std::nullopt, ""},
    ParseCase{"a lower-case escape", "a%2cb,s,False,None,", "a,b", "s", false, std::nullopt, ""},
    ParseCase{"escapes are read once", "a%252C,s,False,None,", "a%2C", "s", false, std::nullopt, ""},
    ParseCase{"a percent sign that starts no escape stays", "50%20off%,s%2,False,None,", "50%20off%", "s%2", false,
              std::nullopt, ""},
    ParseCase{"escapes in the other data stay as written", "a,b,False,None,%2C", "a", "b", false, std::nullopt,
              "%2C"}));

TEST(VTItemId, missingOrEmptyMimeDataGivesTheDefaultId) {
  EXPECT_EQ(VTItemId(static_cast<const QMimeData*>(nullptr)), VTItemId());
  QMimeData noText;
  // A well-formed id under another format must be ignored, because only the text of the mime data
  // counts.
  noText.setData(QStringLiteral("application/octet-stream"), QByteArray("a,b,True,1,x"));
  EXPECT_EQ(VTItemId(&noText), VTItemId());
  EXPECT_EQ(parse(QString()), VTItemId());
}

TEST(VTItemId, defaultIdWritesFourCommas) {
  EXPECT_EQ(VTItemId().toDragText(), QStringLiteral(",,False,None,"));
  EXPECT_EQ(parse(VTItemId().toDragText()), VTItemId());
}

TEST(VTItemId, writesTheFieldsInOrder) {
  // The constructor takes no position, so it is written as "None" until setPosition is called;
  // negative values are allowed.
  VTItemId id(QStringLiteral("{h}"), QStringLiteral("0x55"), true, QStringLiteral("VT:Space,\n  A;"));
  EXPECT_EQ(id.toDragText(), QStringLiteral("{h},0x55,True,None,VT:Space,\n  A;"));
  id.setPosition(-12);
  EXPECT_EQ(id.toDragText(), QStringLiteral("{h},0x55,True,-12,VT:Space,\n  A;"));
}

// Ids without a comma or a percent sign keep exactly the text other readers expect.
TEST(VTItemId, onlyCommasAndPercentSignsAreEscaped) {
  const VTItemId plain(QStringLiteral("C:/My Measures/a b#c/measure.rb"), QStringLiteral("a b#c"), false, QString());
  EXPECT_EQ(plain.toDragText(), QStringLiteral("C:/My Measures/a b#c/measure.rb,a b#c,False,None,"));
  const VTItemId awkward(QStringLiteral("/m/1,5%/x.rb"), QStringLiteral("1,5%"), false, QStringLiteral("o,d"));
  EXPECT_EQ(awkward.toDragText(), QStringLiteral("/m/1%2C5%25/x.rb,1%2C5%25,False,None,o,d"));
}

TEST(VTItemId, everyIdSurvivesItsDragText) {
  // Texts that would break a plain join or a careless unescape. "%2C" has to be written as
  // "%252C", or it would come back as a comma.
  const QString awkwardTexts[] = {QString(), QStringLiteral(","), QStringLiteral("%"), QStringLiteral("%2C"),
                                  QStringLiteral(",,,,"), QStringLiteral("a,b%25c%"), QStringLiteral("Zoë, ünïcode")};
  const std::optional<int> positions[] = {std::nullopt, 0, -1, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max()};
  for (const QString& text : awkwardTexts) {
    for (const auto& position : positions) {
      for (bool isDefaulted : {false, true}) {
        // The awkward text goes into all three string fields at once. With seven texts, five
        // positions and both flags, 70 ids make the trip.
        VTItemId id(text + QStringLiteral("/id"), QStringLiteral("src") + text, isDefaulted,
                    text + QStringLiteral("\nother,data"));
        if (position) {
          id.setPosition(*position);
        }
        const VTItemId back = parse(id.toDragText());
        SCOPED_TRACE(id.toDragText().toStdString());
        // The fields are compared one by one before the whole id, so that a failure names the
        // field that was damaged.
        EXPECT_EQ(back.itemId(), id.itemId());
        EXPECT_EQ(back.sourceId(), id.sourceId());
        EXPECT_EQ(back.isDefaulted(), id.isDefaulted());
        EXPECT_EQ(back.position(), id.position());
        EXPECT_EQ(back.otherData(), id.otherData());
        EXPECT_EQ(back, id);
      }
    }
  }
}

TEST(VTItemId, equalityTakesEveryFieldIntoAccount) {
  const VTItemId base(QStringLiteral("h"), QStringLiteral("s"), false, QStringLiteral("d"));
  VTItemId positioned = base;
  // Position 0 is not the same as no position, so this alone has to make the copy unequal.
  positioned.setPosition(0);
  EXPECT_EQ(base, VTItemId(QStringLiteral("h"), QStringLiteral("s"), false, QStringLiteral("d")));
  EXPECT_NE(base, positioned);
  EXPECT_NE(base, VTItemId(QStringLiteral("h"), QStringLiteral("s"), false, QStringLiteral("e")));
  EXPECT_NE(base, VTItemId(QStringLiteral("h"), QStringLiteral("s"), true, QStringLiteral("d")));
  EXPECT_NE(base, VTItemId(QStringLiteral("h"), QStringLiteral("t"), false, QStringLiteral("d")));
  EXPECT_NE(base, VTItemId(QStringLiteral("H"), QStringLiteral("s"), false, QStringLiteral("d")));
  // A comma moved between fields must not make two ids look alike.
  EXPECT_NE(VTItemId(QStringLiteral("a,b"), QStringLiteral("c"), false, QString()),
            VTItemId(QStringLiteral("a"), QStringLiteral("b,c"), false, QString()));
}

// Other data made on demand: once for an id and its copies, only when read
// (or when the other fields of two ids agree), and the same to every reader.
TEST(VTItemId, otherDataMadeOnDemandIsMadeOnceWhenNeeded) {
  // Captured by reference in the callbacks, so it has to outlive the ids; being declared first, it
  // is destroyed last.
  int made = 0;
  const auto lazy = [&made](const QString& itemId) {
    return VTItemId::withOtherDataOnDemand(itemId, QStringLiteral("s"), false, [&made] {
      ++made;
      return QStringLiteral("VT:Space,\n  Office, north;");
    });
  };
  const VTItemId id = lazy(QStringLiteral("h"));
  VTItemId copy = id;
  copy.setPosition(2);
  // The first pair differs in item id, the second in position. Either is enough to decide, so the
  // callback must not have run yet.
  EXPECT_NE(id, lazy(QStringLiteral("other")));
  EXPECT_NE(id, copy);
  EXPECT_EQ(made, 0);

  const VTItemId eager(QStringLiteral("h"), QStringLiteral("s"), false, QStringLiteral("VT:Space,\n  Office, north;"));
  // Now the other fields agree, and only the other data can settle the comparison, which makes it
  // for the first time.
  EXPECT_EQ(id, eager);
  EXPECT_EQ(made, 1);
  // The copy was taken before the data existed, yet it reads the result made through id; the
  // counter stays at 1 after this and after writing the drag text.
  EXPECT_EQ(copy.otherData(), eager.otherData());
  EXPECT_EQ(id.toDragText(), eager.toDragText());
  EXPECT_EQ(made, 1);
  QMimeData mimeData;
  mimeData.setText(id.toDragText());
  EXPECT_EQ(VTItemId(&mimeData), id);
}
