// Reading only the version of a model file or an EnergyPlus input file.

#include <roriruveru/model/idf/IdfFile.hpp>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace vantora::test {

namespace {

  struct VersionCase
  {
    const char* name;
    const char* text;
    std::optional<std::string> version;  // empty: no version expected
  };

  // GoogleTest prints a parameter through this, so a failed case shows its name and not the bytes
  // of the struct.
  std::ostream& operator<<(std::ostream& out, const VersionCase& c) {
    return out << c.name;
  }

  // Gives each test a directory of its own, with a random name so that tests running side by side
  // do not meet; it goes with all its files at the end.
  class VersionFiles : public ::testing::Test
  {
   protected:
    void SetUp() override {
      m_dir = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vantora-version-%%%%-%%%%");
      boost::filesystem::create_directories(m_dir);
    }
    void TearDown() override { boost::filesystem::remove_all(m_dir); }

    path write(const std::string& fileName, const std::string& text) const {
      const path file = m_dir / fileName;
      // Binary mode keeps line ends and odd bytes as given on every platform. The unnamed stream
      // closes at the end of the statement, so the text is written out before the path is handed
      // back.
      std::ofstream(file.string(), std::ios::binary) << text;
      return file;
    }

    path m_dir;
  };

  // The parameter is added here and not in the base, so that plain TEST_F tests can use the same
  // directory without one.
  class LoadVersionOnly
    : public VersionFiles
    , public ::testing::WithParamInterface<VersionCase>
  {
  };

  const char* const kHandle = "{0b7e4b0e-1c7f-4b53-9a0a-6d1f6f0e0001}";

  std::string modelText(const std::string& version, const std::string& rest = std::string()) {
    return std::string("VT:Version,\n  ") + kHandle + ",  !- Handle\n  " + version + ";  !- Version Identifier\n\n" + rest;
  }

}  // namespace

TEST_P(LoadVersionOnly, answersTheVersionTheFileNames) {
  const VersionCase& c = GetParam();
  // The name has no extension, so the kind of file has to show in its text.
  const auto version = IdfFile::loadVersionOnly(write("file", c.text));
  if (!c.version) {
    // The message is built only if the expectation fails, and then there is a version to print.
    EXPECT_FALSE(version) << version->str();
    return;
  }
  ASSERT_TRUE(version);
  EXPECT_EQ(*c.version, version->str());
}

// Only the version object is read: what follows it may be anything.
INSTANTIATE_TEST_SUITE_P(
  Files, LoadVersionOnly,
  ::testing::Values(
    VersionCase{"olderModel", "VT:Version,\n  {0b7e4b0e-1c7f-4b53-9a0a-6d1f6f0e0001},\n  1.4.0;\n", "1.4.0"},
    VersionCase{"newerModelWithBrokenRest", "VT:Version,{0b7e4b0e-1c7f-4b53-9a0a-6d1f6f0e0001},99.1.0;\nVT:Space,,,,,;;;",
                "99.1.0"},
    VersionCase{"modelWhoseVersionIsNoVersion", "VT:Version,{0b7e4b0e-1c7f-4b53-9a0a-6d1f6f0e0001},abc;\n",
                std::nullopt},
    VersionCase{"modelWithoutVersionObject",
                "VT:Building:Story,{0b7e4b0e-1c7f-4b53-9a0a-6d1f6f0e0002},Ground Floor;\n", std::nullopt},
    VersionCase{"idfWithVersionLast", "Building,\n  Office;  ! a comment, with commas\n\nVersion,\n  22.2;\n", "22.2"},
    VersionCase{"idfVersionInAnyCase", "VERSION, 9.6 ;\nZone,Z1;", "9.6"},
    VersionCase{"idfWithoutVersion", "Building, Office;\nZone, Z1;\n", std::nullopt},
    VersionCase{"idfWithEmptyVersion", "Version,;\n", std::nullopt},
    VersionCase{"idfEndingInsideObject", "Building, Office;\nVersion, 22.2", std::nullopt},
    VersionCase{"empty", "", std::nullopt},
    VersionCase{"binary", "\x7f" "ELF\x02\x01\x01\x03\xff\xfe", std::nullopt}));

TEST_F(VersionFiles, readsAModelAsTheTranslatorWritesIt) {
  // The trailing word belongs to no object; the version must come back all the same.
  const auto version = IdfFile::loadVersionOnly(write("current.vtm", modelText(sdkVersion().str(), "garbage")));
  ASSERT_TRUE(version);
  EXPECT_EQ(sdkVersion(), *version);
}

// A missing file, a directory and an empty path must each give an empty answer; an exception would
// fail the test too.
TEST_F(VersionFiles, answersNothingForWhatIsNoFile) {
  EXPECT_FALSE(IdfFile::loadVersionOnly(m_dir / "missing.vtm"));
  EXPECT_FALSE(IdfFile::loadVersionOnly(m_dir));
  EXPECT_FALSE(IdfFile::loadVersionOnly(path()));
}

}  // namespace vantora::test
