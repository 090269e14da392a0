// The list of component library files and the job that reads them into one model.

#include "AppFixture.hpp"

#include <vantora_app/ComponentLibraryBuild.hpp>

#include <roriruveru/core/VersionString.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <map>

namespace vantora::test {

namespace {

  // Checks two things: how the list of component library files goes into the settings and comes
  // back, and how the listed files become one model. The list tests write with storeLibraryPaths,
  // look at the raw settings keys and read back with readLibraryPaths, comparing paths only. The
  // build tests write small files into the fixture's folder, hand them to buildComponentLibrary
  // and judge it by the space count, the failed list and the texts that Progress gathered. Order
  // matters throughout: stored entries, failures and progress texts are all compared in sequence.
  class LibraryList : public AppFixture
  {
   protected:
    path resources() const { return toPath(folder()) / "Resources"; }
  };

  // Every line each wait-dialog line showed, in order.
  struct Progress
  {
    // The callback holds a pointer to this object, as do copies of it, so the Progress has to
    // outlive the build and stay where it is.
    LibraryProgress callback() {
      return [this](unsigned line, const QString& text) { lines[line].push_back(text); };
    }
    std::map<unsigned, QStringList> lines;
  };

}  // namespace

TEST_F(LibraryList, withNothingStoredIsTheTwoDefaultsInOrder) {
  QSettings settings = store();
  // Clears whatever the store holds for the list, so the read below has to fall back on the
  // defaults passed to it.
  settings.remove("library");
  const auto defaults = defaultLibraryPaths(resources());
  ASSERT_EQ(2u, defaults.size());
  EXPECT_EQ(resources() / "default" / "hvac_library.vtm", defaults[0]);
  EXPECT_EQ(resources() / "default" / "office_default.vtm", defaults[1]);
  EXPECT_EQ(defaults, readLibraryPaths(settings, resources(), defaults));
}

TEST_F(LibraryList, keepsEntriesInsideTheResourcesRelativeAndOthersWhole) {
  QSettings settings = store();
  const auto defaults = defaultLibraryPaths(resources());
  const path inside = resources() / "default" / "hvac_library.vtm";
  const path outside = toPath(folder()) / "mine" / "plant.vtm";
  // A folder whose name merely starts like the resources folder is outside it.
  const path lookalike = toPath(folder()) / "ResourcesOld" / "x.vtm";
  // The inside path stands between two outside ones, so a store that sorted or grouped entries
  // would fail the comparison by index below.
  storeLibraryPaths(settings, {outside, inside, lookalike}, defaults, resources());

  // beginReadArray returns the stored entry count. It must be asserted, because the loop indexes
  // three expected entries.
  ASSERT_EQ(3, settings.beginReadArray("library"));
  const std::vector<std::pair<QString, bool>> expected = {
    {toQString(outside.string()), false}, {"default/hvac_library.vtm", true}, {toQString(lookalike.string()), false}};
  for (int i = 0; i < 3; ++i) {
    settings.setArrayIndex(i);
    EXPECT_EQ(expected[i].first, settings.value("path").toString());
    EXPECT_EQ(expected[i].second, settings.value("is_resource").toBool());
  }
  // Without this the settings would stay inside the array, and the read below would look for its
  // keys under the wrong prefix.
  settings.endArray();

  // Read back whole; the resources may have moved with the program.
  const path moved = toPath(folder()) / "Moved" / "Resources";
  // Only the entry flagged as a resource is joined to the folder given at reading:
  // "default/hvac_library.vtm" becomes "Moved/Resources/default/hvac_library.vtm", while the other
  // two return unchanged.
  EXPECT_EQ((std::vector<path>{outside, moved / "default" / "hvac_library.vtm", lookalike}),
            readLibraryPaths(settings, moved, defaults));
}

TEST_F(LibraryList, neverStoresTheDefaults) {
  QSettings settings = store();
  const auto defaults = defaultLibraryPaths(resources());
  storeLibraryPaths(settings, defaults, defaults, resources());
  // QSettings keeps an array's length under "size". The group check after it also catches entries
  // left behind without a length.
  EXPECT_FALSE(settings.contains("library/size"));
  EXPECT_TRUE(settings.childGroups().filter("library").isEmpty());

  // The defaults in another order are a list of the user's.
  storeLibraryPaths(settings, {defaults[1], defaults[0]}, defaults, resources());
  EXPECT_EQ((std::vector<path>{defaults[1], defaults[0]}), readLibraryPaths(settings, resources(), defaults));
}

TEST_F(LibraryList, takesAnEntryWithoutResourceFlagAsStored) {
  setLibraryList({"default/hvac_library.vtm"});
  QSettings settings = store();
  // The entry comes back as the relative path it was stored as, not joined to the resources
  // folder.
  EXPECT_EQ(std::vector<path>{path("default/hvac_library.vtm")},
            readLibraryPaths(settings, resources(), defaultLibraryPaths(resources())));
}

TEST_F(LibraryList, buildLoadsEveryGoodFileAndNamesEachFailedOneAlone) {
  const QString good = writeModel("good.vtm", 3);
  const QString older = testData("models/version_1_4_0.vtm");
  const QString missing = folder() + "/missing.vtm";
  const QString notModel = writeText("notes.vtm", "just some notes\n");
  const QString newer = writeText("newer.vtm", "VT:Version,{0b7e4b0e-1c7f-4b53-9a0a-6d1f6f0e0001},99.0.0;\n");
  // The header carries the current version, so this file gets past the version check and fails
  // only at the object that breaks off after "VT:Space,".
  const QString corrupt = writeText(
    "corrupt.vtm", QByteArray("VT:Version,{0b7e4b0e-1c7f-4b53-9a0a-6d1f6f0e0001},") + sdkVersion().str().c_str() + ";\nVT:Space,");
  // A folder with a model's extension: the path exists, yet it cannot be read as a file.
  QDir().mkpath(folder() + "/a folder.vtm");
  const QString directory = folder() + "/a folder.vtm";

  Progress progress;
  const ComponentLibraryBuild build = buildComponentLibrary(
    {toPath(missing), toPath(good), toPath(notModel), toPath(directory), toPath(newer), toPath(corrupt), toPath(older)},
    progress.callback());

  // Failures keep the order of the input list; the good file in second place and the older one in
  // last place are absent.
  EXPECT_EQ((std::vector<std::string>{toString(missing), toString(notModel), toString(directory), toString(newer),
                                      toString(corrupt)}),
            build.failed);
  // The older model is loaded on its own to learn its space count, so the sum below needs no fixed
  // number for it.
  vtversion::VersionTranslator translator;
  const auto olderModel = translator.loadModel(toPath(older));
  ASSERT_TRUE(olderModel);
  EXPECT_EQ(3u + olderModel->getObjectsByType(IddObjectType::VT_Space).size(),
            build.library.getObjectsByType(IddObjectType::VT_Space).size());
  EXPECT_FALSE(build.library.getObjectsByName("Space 3").empty());
  EXPECT_EQ((QStringList{"Loading Library Files"}), progress.lines[1]);
  EXPECT_EQ((QStringList{"(Manage library files in Preferences->Change default libraries)"}), progress.lines[2]);
  const QString current = toQString(sdkVersion().str());
  // The missing file is not read at all; the others say what they were written with.
  EXPECT_EQ((QStringList{"Translation From version " + current + " to " + current + ": ", "Unknown starting version",
                         "Unknown starting version", "Translation From version 99.0.0 to " + current + ": ",
                         "Translation From version " + current + " to " + current + ": ",
                         "Translation From version 1.4.0 to " + current + ": "}),
            progress.lines[3]);
  // Seven files went in and six paths were shown. The missing file came first in the list, so the
  // first path shown is the good one.
  EXPECT_EQ(6, progress.lines[4].size());
  EXPECT_EQ(good, progress.lines[4].front());
}

// A build that was cancelled stops before it reads another model, however far it got.
TEST_F(LibraryList, aCancelledBuildReadsNoFurtherModel) {
  // The space counts tell which files were read: 3 for the first alone, 5 with the second, 6 with
  // all three.
  const QString first = writeModel("first.vtm", 3);
  const QString second = writeModel("second.vtm", 2);
  const QString third = writeModel("third.vtm", 1);
  Progress progress;
  bool canceled = false;
  const LibraryProgress record = progress.callback();
  const ComponentLibraryBuild build = buildComponentLibrary(
    {toPath(first), toPath(second), toPath(third)},
    [&](unsigned line, const QString& text) {
      record(line, text);
      // Cancels at the moment the second file's path is shown, which comes before its model is
      // read. The flag then stays set.
      canceled = canceled || (line == 4 && text == second);
    },
    [&canceled] { return canceled; });

  EXPECT_EQ(3u, build.library.getObjectsByType(IddObjectType::VT_Space).size());
  // Files left out by the cancel do not count as failed.
  EXPECT_TRUE(build.failed.empty());
  EXPECT_EQ((QStringList{first, second}), progress.lines[4]);
}

}  // namespace vantora::test
