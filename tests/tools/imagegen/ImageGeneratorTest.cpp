// Runs the built image generator on small tables: what it renders from a good
// table, and that it refuses a bad one before writing the resource file.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include "support/BuildPaths.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The defaults stand for a run that gave no exit code: the table could not be written, or the tool
// did not start or crashed.
struct ToolRun
{
  int exitCode = -1;
  QString errors;
};

// Writes the table into dir and runs the generator on it to the end. Output goes to the 'out'
// folder below dir, where the tests look for the images and for test.qrc.
ToolRun runImagegen(const QTemporaryDir& dir, const QString& table) {
  QFile file(dir.filePath("table.txt"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(table.toUtf8()) < 0) {
    return {};
  }
  // Closing flushes the table to disk before the other process reads it.
  file.close();

  QProcess process;
  auto environment = QProcessEnvironment::systemEnvironment();
  // Lets the generator start on a machine without a display.
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(environment);
  process.start(vantora::test::imageGenerator(), {"--table", file.fileName(), "--output", dir.filePath("out"), "--qrc", "test.qrc",
                                   "--bold-font", VANTORA_IMAGEGEN_FONT_BOLD, "--regular-font",
                                   VANTORA_IMAGEGEN_FONT_REGULAR});
  // The -1 means no time limit. The wait also returns false when the program could not be started.
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
    return {-1, QString::fromUtf8(process.readAllStandardError())};
  }
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// Rows that the image rows of most tables build on. Their fills all differ, since a shared one is
// refused, as categoriesSharingAFill shows.
const QString categories = "category | blue | #4b7db0 | #ffffff | circle\n"
                           "category | grey | #c2c2c2 | #ededed | circle\n"
                           "category | ink  | transparent | #404040 | plain\n"
                           "category | tabs | #cfd8e3 | #2c3e50 | tab\n";

// A null image, as from a file that could not be loaded, has no pixels and so gives false.
bool hasOpaquePixel(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) == 255) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

TEST(ImageGenerator, rendersEveryRowAtBothSizesAndListsThemInTheResourceFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // sub/add_off repeats the pictogram, colour and size of add_off in another folder and must be
  // accepted, while samePictogramAndColour expects a refusal for two such rows in one folder.
  const auto run = runImagegen(dir, categories
                                      + "image | add_off      | 24x24  | blue | @plus         |\n"
                                        "image | add_disabled | 24x24  | grey | @plus         |\n"
                                        "image | on_site_tab  | 39x42  | tabs | @pin          |\n"
                                        "image | wide         | 100x80 | blue | AB           | A caption\n"
                                        "image | sub/add_off  | 24x24  | blue | @plus         |\n"
                                        "image | sub/arrows   | 9x14   | ink  | @combo-arrows |\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

  struct Expected
  {
    const char* path;
    QSize size;
  };
  for (const auto& [path, size] : {Expected{"add_off", {24, 24}}, Expected{"add_disabled", {24, 24}},
                                   Expected{"on_site_tab", {39, 42}}, Expected{"wide", {100, 80}},
                                   Expected{"sub/add_off", {24, 24}}, Expected{"sub/arrows", {9, 14}}}) {
    const QImage normal(dir.filePath(QString("out/images/%1.png").arg(path)));
    const QImage twice(dir.filePath(QString("out/images/%1@2x.png").arg(path)));
    EXPECT_EQ(normal.size(), size) << path;
    // The @2x file doubles both sides: on_site_tab at 39x42 must come out as 78x84.
    EXPECT_EQ(twice.size(), size * 2) << path;
    EXPECT_TRUE(hasOpaquePixel(normal)) << path << " draws nothing";
  }

  QFile qrc(dir.filePath("out/test.qrc"));
  ASSERT_TRUE(qrc.open(QIODevice::ReadOnly));
  const QString resources = QString::fromUtf8(qrc.readAll());
  EXPECT_TRUE(resources.contains("<file>images/add_off.png</file>"));
  EXPECT_TRUE(resources.contains("<file>images/sub/arrows@2x.png</file>"));
  // Six image rows, each with a normal and an @2x file, make 12 entries.
  EXPECT_EQ(resources.count("<file>"), 12);

  // One pictogram in two states must not look the same.
  EXPECT_NE(QImage(dir.filePath("out/images/add_off.png")), QImage(dir.filePath("out/images/add_disabled.png")));
  // A bare pictogram leaves its corners transparent.
  const QImage bare(dir.filePath("out/images/sub/arrows.png"));
  EXPECT_EQ(qAlpha(bare.pixel(0, 0)), 0);
}

// One bad table, with a part of the message the tool must print to its error channel. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct RefusedTable
{
  const char* name;
  QString rows;
  QString complaint;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// RefusedTable. It makes test output show the name instead of raw bytes.
void PrintTo(const RefusedTable& table, std::ostream* out) {
  *out << table.name;
}

class ImageGeneratorRefuses : public testing::TestWithParam<RefusedTable>
{};

TEST_P(ImageGeneratorRefuses, aTableWithAnErrorAndWritesNoResourceFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto run = runImagegen(dir, GetParam().rows);
  EXPECT_NE(run.exitCode, 0);
  // The exit code alone would not do: a tool that never started also gives -1, but then the errors
  // lack the complaint.
  EXPECT_TRUE(run.errors.contains(GetParam().complaint)) << run.errors.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath("out/test.qrc")));
}

// Each table carries a single mistake, so the complaint can be tied to it. Cases about image rows
// start from the shared categories, and cases about categories define their own.
// sameTextAndColourAtAnotherSize shows that 24x24 against 30x30 is not enough to tell two images
// apart.
INSTANTIATE_TEST_SUITE_P(
  BadTables, ImageGeneratorRefuses,
  testing::Values(
    RefusedTable{"duplicateName", categories + "image | a | 24x24 | blue | @plus |\nimage | a | 24x24 | grey | @cross |\n",
                 "already defined"},
    RefusedTable{"samePictogramAndColour",
                 categories + "image | a | 24x24 | blue | @plus |\nimage | b | 24x24 | blue | @plus |\n", "looks like"},
    RefusedTable{"sameTextAndColourAtAnotherSize",
                 categories + "image | a | 24x24 | blue | AB |\nimage | b | 30x30 | blue | AB |\n", "looks like"},
    RefusedTable{"unknownPictogram", categories + "image | a | 24x24 | blue | @no-such-thing |\n", "unknown pictogram"},
    RefusedTable{"unknownCategory", categories + "image | a | 24x24 | red | @plus |\n", "unknown category"},
    RefusedTable{"categoriesSharingAFill",
                 "category | a | #123456 | #ffffff | rounded\ncategory | b | #123456 | #000000 | circle\n",
                 "shares its colour"},
    RefusedTable{"bareCategoriesSharingAnInk",
                 "category | a | transparent | #404040 | plain\ncategory | b | transparent | #404040 | plain\n",
                 "shares its colour"},
    RefusedTable{"unknownShape", "category | a | #123456 | #ffffff | hexagon\n", "unknown shape"},
    RefusedTable{"emptySize", categories + "image | a | 0x24 | blue | @plus |\n", "invalid size"},
    RefusedTable{"pathLeavingTheFolder", categories + "image | ../a | 24x24 | blue | @plus |\n", "invalid image path"}),
  [](const testing::TestParamInfo<RefusedTable>& info) { return std::string(info.param.name); });
