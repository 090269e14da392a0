/*
 * Checks the conversions between standard strings, paths, UUIDs and their Qt counterparts, mostly
 * by comparing with a fixed expected text or by going there and back.
 */
#include <model_editor/Conversions.hpp>

#include <gtest/gtest.h>

#include <string>

using namespace vantora;

TEST(Conversions, textStopsAtFirstNul) {
  // The explicit length keeps all seven characters; built from the bare literal, the string would
  // end at "abc" and the cut would go untested.
  const std::string withNul("abc\0def", 7);
  EXPECT_EQ(toQString(withNul), QStringLiteral("abc"));

  QString qWithNul = QStringLiteral("abc");
  qWithNul.append(QChar(0));
  qWithNul.append(QStringLiteral("def"));
  EXPECT_EQ(toString(qWithNul), "abc");
}

TEST(Conversions, emptyAndNullGiveEmpty) {
  EXPECT_TRUE(toQString(std::string()).isEmpty());
  EXPECT_EQ(toString(QString()), "");
  EXPECT_EQ(toString(QStringLiteral("")), "");
  EXPECT_TRUE(toQString(path()).isEmpty());
  EXPECT_TRUE(toPath(QString()).empty());
}

TEST(Conversions, nonAsciiNamesSurviveTheRoundTrip) {
  for (const QString& name : {QStringLiteral("Büro Süd – Zone 3"), QStringLiteral("会议室"), QStringLiteral("Ελληνικά 😀")}) {
    // The emoji needs a surrogate pair in UTF-16 and four bytes in UTF-8, so it covers more than
    // the accented and Chinese names do.
    const std::string utf8 = toString(name);
    EXPECT_EQ(utf8, name.toUtf8().toStdString());
    EXPECT_EQ(toQString(utf8), name);
  }
}

TEST(Conversions, pathToTextUsesForwardSlashesOnly) {
  struct Case
  {
    const char* input;
    const char* expected;
  };
  // Besides the separators, a leading double slash, a trailing slash and the letter case have to
  // come through unchanged.
  const Case cases[] = {
    {"C:\\Models\\a.vtm", "C:/Models/a.vtm"},
    {"\\\\server\\share\\x", "//server/share/x"},
    {"/home/user/Models/a.vtm", "/home/user/Models/a.vtm"},
    {"C:/Models/", "C:/Models/"},
    {"Relative\\Mixed/Case.VTM", "Relative/Mixed/Case.VTM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toQString(path(c.input)), QString::fromUtf8(c.expected)) << c.input;
  }
}

TEST(Conversions, textToPathKeepsSeparators) {
  EXPECT_EQ(toPath(QStringLiteral("C:/Models/a.vtm")).string(), "C:/Models/a.vtm");
  EXPECT_EQ(toQString(toPath(QStringLiteral("/tmp/Ünïcode dir/a.vtm"))), QStringLiteral("/tmp/Ünïcode dir/a.vtm"));
}

TEST(Conversions, handleRoundTrip) {
  const UUID handle = createUUID();
  const QString text = toQString(handle);
  EXPECT_EQ(text, QString::fromStdString(vantora::toString(handle)));
  EXPECT_EQ(toUUID(text), handle);
  // Text that is no UUID gives the null one.
  EXPECT_TRUE(toUUID(QStringLiteral("SHW")).isNull());
}
