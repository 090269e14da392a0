// The weather file copy in the temporary folder against the user's file: one
// table of situations, each checked for the result, the copy left in the
// temporary folder, and what the model's weather file object names.

#include "sdk/workflow/filetypes/EpwFixture.hpp"

#include <vantora_lib/document/WeatherFileFix.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/site/WeatherFile.hpp>
#include <roriruveru/core/Checksum.hpp>
#include <roriruveru/workflow/filetypes/EpwFile.hpp>
#include <roriruveru/model/idd/VT_WeatherFile_FieldEnums.hpp>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

// What a file holds: nothing (absent), one of two weather files, or bytes that are no weather file.
enum class Content
{
  None,
  Boulder,
  // Differs from Boulder in the city alone, so both read as weather files while their bytes differ
  // and a checksum can tell them apart.
  Golden,
  NotEpw,
  Truncated
};

enum class Url
{
  Relative,  // "files/site.epw"
  Absolute,  // the user's folder / "site.epw"
  Bare,      // "site.epw": found in the temporary folder's "files" only
};

// Absolute gets the relative text here as well; the test body asks for it only for the other two
// and takes userFile for an absolute url.
std::string urlText(Url url) {
  return url == Url::Bare ? "site.epw" : "files/site.epw";
}

// The rows below fill this struct by position, and the neighbouring bools would swap without a
// compile error, so a new field has to go into the same place here, in every row and in the column
// line over the table.
struct WeatherCase
{
  // Becomes the last part of the test's name, so it must be unique within the table and hold
  // nothing but letters, digits and underscores.
  const char* name;
  Url url;
  Content user;
  Content temp;
  // The checksum the model records: of this content, none for Content::None.
  Content recorded;
  bool saved;
  bool opening;
  // Expected:
  bool usable;
  bool objectKept;
  bool markModified;
  Content tempAfter;
  // The object names the copy relative to "resources/" afterwards (else what it named before).
  bool relativeAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of a dump
// of the struct's bytes, so it has to stay in the same namespace as WeatherCase.
void PrintTo(const WeatherCase& c, std::ostream* out) {
  *out << c.name;
}

std::string bytesOf(Content content) {
  test::EpwContent golden;
  golden.city = "Golden";
  switch (content) {
    case Content::None:
      return {};
    case Content::Boulder:
      return test::joined(test::epwLines(test::EpwContent()));
    case Content::Golden:
      return test::joined(test::epwLines(golden));
    case Content::NotEpw:
      return "this is no weather file\n";
    case Content::Truncated: {
      // The first half by integer division, so 1001 bytes would leave 500. The call to itself ends
      // after one step, as Boulder takes its own branch.
      const std::string whole = bytesOf(Content::Boulder);
      return whole.substr(0, whole.size() / 2);
    }
  }
  return {};
}

std::string readFile(const fs::path& file) {
  // Binary mode keeps line ends untranslated, which the byte comparison needs. A file that can't
  // be opened reads as an empty string.
  fs::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class WeatherFileInTempTest : public ::testing::TestWithParam<WeatherCase>
{
 protected:
  void SetUp() override {
    m_savePath = m_folder.path() / "plant.vtm";
    m_tempDir = m_folder.path() / "temp";
    // Only the temporary side is laid out up front. The user's folders come into being when place
    // writes a file, so a case whose user file is None also runs without the folder.
    fs::create_directories(m_tempDir / "resources" / "files");
  }

  // A relative and a bare url share one user file, in the folder named like plant.vtm without its
  // extension. A bare url thus does have a user file on disk, but not at the place its text names.
  fs::path userFile(Url url) const {
    return url == Url::Absolute ? m_folder.path() / "user" / "site.epw" : m_folder.path() / "plant" / "files" / "site.epw";
  }
  fs::path tempFile() const { return m_tempDir / "resources" / "files" / "site.epw"; }

  static void place(const fs::path& file, Content content) {
    if (content == Content::None) {
      return;
    }
    fs::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
    // before the function under test looks for them.
    fs::ofstream(file, std::ios::binary) << bytesOf(content);
  }

  // The model's weather file object, naming `url` and recording `recorded`.
  void nameWeatherFile(const fs::path& url, Content recorded) {
    // Making the object takes a readable weather file, whatever the case is about, so a Boulder
    // source serves every case; url and checksum are overwritten afterwards.
    const fs::path source = m_folder.write("source.epw", bytesOf(Content::Boulder));
    auto object = model::WeatherFile::setWeatherFile(m_model, EpwFile(source));
    ASSERT_TRUE(object);
    fs::remove(source);
    ASSERT_TRUE(object->setString(VT_WeatherFileFields::Url, url.generic_string()));
    if (recorded == Content::None) {
      ASSERT_TRUE(object->setString(VT_WeatherFileFields::Checksum, ""));
    } else {
      ASSERT_TRUE(object->setString(VT_WeatherFileFields::Checksum, checksumOf(bytesOf(recorded))));
    }
  }

  test::ScratchFolder m_folder;
  fs::path m_savePath;
  fs::path m_tempDir;
  model::Model m_model;
};

// Example with a relative url, a saved model, a Golden user file and Boulder in both copy and
// record: opening ends with a Golden copy, its checksum and a mark, while saving leaves Boulder
// and marks nothing.
TEST_P(WeatherFileInTempTest, bringsTheTemporaryCopyInStep) {
  const WeatherCase& c = GetParam();
  const fs::path url = c.url == Url::Absolute ? userFile(Url::Absolute) : fs::path(urlText(c.url));
  place(userFile(c.url), c.user);
  place(tempFile(), c.temp);
  nameWeatherFile(url, c.recorded);

  const WeatherFileFix fix = fixWeatherFileInTemp(m_model, m_tempDir, c.saved ? m_savePath : fs::path(), c.opening);

  EXPECT_EQ(fix.usable, c.usable);
  EXPECT_EQ(fix.removed, !c.objectKept);
  EXPECT_EQ(fix.markModified, c.markModified);
  EXPECT_EQ(fs::exists(tempFile()), c.tempAfter != Content::None);
  if (c.tempAfter != Content::None) {
    EXPECT_EQ(readFile(tempFile()), bytesOf(c.tempAfter));
  }
  // The user's file is never written.
  if (c.user != Content::None) {
    EXPECT_EQ(readFile(userFile(c.url)), bytesOf(c.user));
  }
  const auto object = model::firstWeatherFile(m_model);
  ASSERT_EQ(static_cast<bool>(object), c.objectKept);
  if (object) {
    ASSERT_TRUE(object->path());
    EXPECT_EQ(object->path()->generic_string(), c.relativeAfter ? std::string("files/site.epw") : url.generic_string());
    // The recorded checksum must be that of the copy now in the temporary folder, even where the
    // case began with another one, as with Golden recorded beside two Boulder files.
    if (c.relativeAfter && c.tempAfter != Content::None) {
      EXPECT_EQ(object->checksum(), checksumOf(bytesOf(c.tempAfter)));
    }
  }
}

using C = Content;
constexpr Url Rel = Url::Relative;
constexpr Url Abs = Url::Absolute;
constexpr Url Bare = Url::Bare;

// name, url, user, temp, recorded, saved, opening | usable, kept, mark, temp after, relative after
INSTANTIATE_TEST_SUITE_P(
  Cases, WeatherFileInTempTest,
  ::testing::Values(
    WeatherCase{"sameEverywhereNeedsNoCopy", Rel, C::Boulder, C::Boulder, C::Boulder, true, true, true, true, false,
                C::Boulder, true},
    WeatherCase{"userChangedWhileOpeningIsCopied", Rel, C::Golden, C::Boulder, C::Boulder, true, true, true, true,
                true, C::Golden, true},
    WeatherCase{"userChangedWhileSavingKeepsTheCopy", Rel, C::Golden, C::Boulder, C::Boulder, true, false, true, true,
                false, C::Boulder, true},
    WeatherCase{"recordedChecksumDiffersIsReset", Rel, C::Boulder, C::Boulder, C::Golden, true, true, true, true, true,
                C::Boulder, true},
    WeatherCase{"noTemporaryCopyGetsTheUsersFile", Bare, C::Golden, C::None, C::Golden, true, true, true, true, true,
                C::Golden, true},
    WeatherCase{"foundNowhereWhileOpeningIsRemoved", Bare, C::None, C::None, C::Boulder, true, true, false, false, true,
                C::None, false},
    WeatherCase{"foundNowhereWhileSavingIsKept", Bare, C::None, C::None, C::Boulder, true, false, false, true, false,
                C::None, false},
    WeatherCase{"absolutePathIsCopiedAndMadeRelative", Abs, C::Golden, C::None, C::Golden, false, true, true, true,
                true, C::Golden, true},
    WeatherCase{"absolutePathWithEqualCopyIsMadeRelative", Abs, C::Boulder, C::Boulder, C::Boulder, false, false, true,
                true, false, C::Boulder, true},
    WeatherCase{"absolutePathGoneWhileOpeningIsRemoved", Abs, C::None, C::None, C::Boulder, false, true, false, false,
                true, C::None, false},
    WeatherCase{"absolutePathGoneWhileSavingIsKept", Abs, C::None, C::None, C::Boulder, true, false, false, true, false,
                C::None, false},
    WeatherCase{"neverSavedTemporaryCopyAloneDecides", Rel, C::Golden, C::Boulder, C::Boulder, false, true, true, true,
                false, C::Boulder, true},
    WeatherCase{"neverSavedWithoutCopyIsRemoved", Bare, C::Golden, C::None, C::Golden, false, true, false, false, true,
                C::None, false},
    WeatherCase{"copyThatIsNoWeatherFileIsRemovedAgain", Bare, C::NotEpw, C::None, C::None, true, true, false, false,
                true, C::None, false},
    WeatherCase{"truncatedCopyIsRemovedAgain", Bare, C::Truncated, C::None, C::None, true, true, false, false, true,
                C::None, false},
    WeatherCase{"truncatedCopyWhileSavingKeepsTheObject", Bare, C::Truncated, C::None, C::None, true, false, false,
                true, false, C::None, false},
    WeatherCase{"missingCompanionFolderLeavesTheCopy", Rel, C::None, C::Boulder, C::Boulder, true, true, true, true,
                false, C::Boulder, true},
    WeatherCase{"temporaryCopyThatIsNoWeatherFileIsRemoved", Rel, C::None, C::NotEpw, C::Boulder, true, true, false,
                false, true, C::NotEpw, false}),
  [](const ::testing::TestParamInfo<WeatherCase>& info) { return std::string(info.param.name); });

// Three reasons to do nothing, one after the other: a model without the object, an empty temporary
// folder path, and an object without a url. All three run with opening set, the setting under
// which the table's cases may lose their object.
TEST(WeatherFileInTemp, withoutObjectPathOrTemporaryFolderThereIsNothingToDo) {
  test::ScratchFolder folder;
  model::Model model;
  EXPECT_TRUE(fixWeatherFileInTemp(model, folder.path(), fs::path(), true).usable);

  auto object = model::WeatherFile::setWeatherFile(model, EpwFile(folder.write("a.epw", bytesOf(Content::Boulder))));
  ASSERT_TRUE(object);
  const WeatherFileFix noTempDir = fixWeatherFileInTemp(model, fs::path(), fs::path(), true);
  EXPECT_TRUE(noTempDir.usable);
  EXPECT_FALSE(noTempDir.markModified);

  ASSERT_TRUE(object->setString(VT_WeatherFileFields::Url, ""));
  const WeatherFileFix noPath = fixWeatherFileInTemp(model, folder.path(), fs::path(), true);
  EXPECT_TRUE(noPath.usable);
  // An object without a url counts as usable and has to survive, unlike one whose url leads
  // nowhere.
  EXPECT_TRUE(model::firstWeatherFile(model));
}

}  // namespace
