/*
 * Exercises the files around a saved model on the real file system: the temporary model folder,
 * the companion folder beside the model file, a save with its failure points, and the atomic file
 * write. Fixture tests work in a scratch folder of their own, and initialize records the model
 * folders so that tear-down can remove them. The usual path is to initialize, write into the model
 * folder's resources, call saveModel, then compare what readFile and listing return with what is
 * expected. The parameterized tests repeat a save for each step, with a hook that makes that step
 * fail.
 */
#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef _WIN32
#  include <unistd.h>
#endif

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

// A missing or unreadable file gives an empty string, so a match with non-empty text also proves
// that the file exists.
std::string readFile(const path& file) {
  std::ifstream stream(file.string(), std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// Creates the parent folders first, since an output stream does not, and replaces earlier content.
// Binary mode keeps line ends as given, so readFile gets back the same bytes.
void writeFile(const path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream stream(file.string(), std::ios::binary);
  stream << text;
}

// Every entry below `folder`, relative, sorted: the layout a test can compare.
std::vector<std::string> listing(const path& folder) {
  std::vector<std::string> entries;
  for (fs::recursive_directory_iterator it(folder), end; it != end; ++it) {
    entries.push_back(fs::relative(it->path(), folder).generic_string());
  }
  // Directory iteration has no fixed order, so without the sort an equal layout could compare as
  // different.
  std::sort(entries.begin(), entries.end());
  return entries;
}

class ModelFilesTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    // Each percent sign becomes a random hexadecimal digit, so tests running at the same time get
    // different folders.
    m_dir = fs::temp_directory_path() / fs::unique_path("vantora-modelfiles-%%%%-%%%%");
    fs::create_directories(m_dir);
  }
  void TearDown() override {
    for (const auto& tempDir : m_tempDirs) {
      // A test may already have removed one of these folders; its path is still in the list and is
      // passed here again.
      model::removeModelTempDir(tempDir);
    }
    // Gives the owner full access again before deleting, because a test that ends early with the
    // folder read-only would leave entries that remove_all cannot delete.
    fs::permissions(m_dir, fs::perms::owner_all);
    fs::remove_all(m_dir);
  }

  path initialize(const model::Model& model, const path& savePath = path()) {
    // An empty save path selects the overload that knows of no saved file, so no companion folder
    // is copied in.
    const path tempDir = savePath.empty() ? model::initializeModel(model) : model::initializeModel(model, savePath);
    m_tempDirs.push_back(tempDir);
    return tempDir;
  }

  path m_dir;
  // Model folders lie outside m_dir unless TMPDIR is redirected, so deleting m_dir alone would
  // leave them behind.
  std::vector<path> m_tempDirs;
};

}  // namespace

TEST(ModelFiles, companionFolderIsTheFileWithoutItsExtension) {
  EXPECT_EQ("vtm", modelFileExtension());
  // Only the last extension is dropped, and a dot in a parent folder does not count. A name with
  // no extension or a bare final dot gets "_files" added, so the folder never shares the path of
  // the file: /a/plant gives /a/plant_files. An empty path stays empty.
  const std::vector<std::pair<std::string, std::string>> cases = {
    {"/a/plant.vtm", "/a/plant"},
    {"/a/b.c/plant.vtm", "/a/b.c/plant"},
    {"/a/plant.tar.vtm", "/a/plant.tar"},
    {"relative/plant.osm", "relative/plant"},
    {"/a/plant", "/a/plant_files"},
    {"/a/plant.", "/a/plant._files"},
    {"", ""},
  };
  for (const auto& [file, folder] : cases) {
    EXPECT_EQ(folder, getCompanionFolder(toPath(file)).generic_string()) << file;
  }
}

TEST_F(ModelFilesTest, initializeModelMakesAFreshPrivateFolderWithTheFixedLayout) {
  model::Model model;
  const path first = initialize(model);
  const path second = initialize(model);
  EXPECT_NE(first, second);
  // The owner file marks the folder as this process's.
  const std::vector<std::string> expected = {".owner",        "resources",     "resources/files", "resources/reports",
                                             "resources/run", "resources/workflow.vtw"};
  EXPECT_EQ(expected, listing(first));
  // The mask leaves just the permission bits. Equality with owner_all then means that group and
  // others have no access at all.
  EXPECT_EQ(fs::perms::owner_all, fs::status(first).permissions() & fs::perms::all_all);

  model::removeModelTempDir(first);
  EXPECT_FALSE(fs::exists(first));
  EXPECT_TRUE(fs::exists(second));
  model::removeModelTempDir(path());  // no folder: nothing happens
}

// Folders left by a process that has ended go; those of a live process,
// and those whose owner cannot be told, stay.
TEST_F(ModelFilesTest, abandonedModelFoldersAreRemovedAndOthersKept) {
  // TMPDIR points at the scratch folder for a while, so the scan for abandoned folders meets only
  // what this test puts there.
  const char* const previous = std::getenv("TMPDIR");
  // The value is copied because setenv may invalidate the string getenv returned. Afterwards the
  // pointer itself serves only to tell whether the variable was set.
  const std::string saved = previous ? previous : "";
  ::setenv("TMPDIR", m_dir.c_str(), 1);
  model::Model model;
  const path live = initialize(model);
  EXPECT_EQ(live.parent_path(), m_dir);
  EXPECT_EQ(readFile(live / ".owner"), std::to_string(::getpid()) + "\n");

  // What a killed owner leaves: its written owner file, which nobody locks.
  const path dead = m_dir / "vantora-model-dead";
  writeFile(dead / ".owner", "4242\n");
  writeFile(dead / "resources" / "workflow.vtw", "{}");
  const path unowned = m_dir / "vantora-model-unowned";
  writeFile(unowned / "resources" / "workflow.vtw", "{}");
  const path beingClaimed = m_dir / "vantora-model-claimed";
  // An empty owner file is the state between making the file and writing the process id. No owner
  // can be read from it, so the folder has to stay.
  writeFile(beingClaimed / ".owner", "");
  // The owner file is the same as the dead folder's; only the folder name, which lacks the
  // "vantora-model-" start, keeps it from being removed.
  const path otherName = m_dir / "some-other-folder";
  writeFile(otherName / ".owner", "4242\n");
  // A link by the right name is never followed.
  const path target = m_dir / "target";
  writeFile(target / ".owner", "4242\n");
  fs::create_directory_symlink(target, m_dir / "vantora-model-link");

  const std::vector<path> removed = model::removeAbandonedModelTempDirs();
  // The environment is put back before the checks. A variable that was not set is unset again,
  // which differs from setting it to an empty string.
  if (previous) {
    ::setenv("TMPDIR", saved.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_EQ(removed, std::vector<path>{dead});
  EXPECT_FALSE(fs::exists(dead));
  for (const path& kept : {live, unowned, beingClaimed, otherName, target}) {
    EXPECT_TRUE(fs::exists(kept)) << kept;
  }
  // A removal that went through the link could empty the target and still leave the folder itself,
  // so its content is checked too.
  EXPECT_TRUE(fs::exists(target / ".owner"));
}

TEST_F(ModelFilesTest, initializeModelCopiesTheCompanionFolderIn) {
  const path savePath = m_dir / "office.vtm";
  writeFile(m_dir / "office" / "files" / "site.epw", "weather");
  writeFile(m_dir / "office" / "run" / "1-run" / "eplusout.sql", "sql");
  writeFile(m_dir / "office" / "reports" / "report.html", "<html/>");
  // The temporary model is destroyed at the end of this statement, yet its folder stays on disk
  // and is read below.
  const path tempDir = initialize(model::Model(), savePath);
  EXPECT_EQ("weather", readFile(tempDir / "resources" / "files" / "site.epw"));
  EXPECT_EQ("sql", readFile(tempDir / "resources" / "run" / "1-run" / "eplusout.sql"));
  EXPECT_EQ("<html/>", readFile(tempDir / "resources" / "reports" / "report.html"));
}

TEST_F(ModelFilesTest, saveModelWritesTheFileAndMirrorsResourcesIntoTheCompanionFolder) {
  model::Model model = model::exampleModel();
  const path savePath = m_dir / "office.vtm";
  const path tempDir = initialize(model, savePath);
  // This has to come after initialize: a file already in the companion folder could be copied into
  // the model folder and come back with the save.
  writeFile(m_dir / "office" / "stale.txt", "not in the model folder, so not in the save");
  writeFile(tempDir / "resources" / "files" / "site.epw", "weather");
  writeFile(tempDir / "resources" / "run" / "eplusout.sql", "sql");
  // This lies beside resources, not in it, and only resources is mirrored.
  writeFile(tempDir / "temp_measure_manager.vtm", "not saved with the model");

  ASSERT_TRUE(model::saveModel(model, savePath, tempDir));
  EXPECT_EQ(toVtmText(model), readFile(savePath));
  EXPECT_EQ(listing(tempDir / "resources"), listing(m_dir / "office"));
  EXPECT_EQ("weather", readFile(m_dir / "office" / "files" / "site.epw"));
  EXPECT_FALSE(fs::exists(m_dir / "office" / "stale.txt"));
  // A default-constructed iterator is the end, so the distance counts the top-level entries:
  // office.vtm and office.
  EXPECT_EQ(2, std::distance(fs::directory_iterator(m_dir), fs::directory_iterator())) << "no temporary files are left";

  vtversion::VersionTranslator translator;
  auto loaded = translator.loadModel(savePath);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(model.numObjects(), loaded->numObjects());

  // Saving without a temporary folder writes the file and keeps the companion.
  ASSERT_TRUE(model::saveModel(model, savePath, path()));
  EXPECT_TRUE(fs::exists(m_dir / "office" / "files" / "site.epw"));
}

TEST_F(ModelFilesTest, refusedTargetsLeaveEverythingAsItWas) {
  model::Model model = model::exampleModel();
  writeFile(m_dir / "office.vtm", "the old file");
  writeFile(m_dir / "office" / "files" / "old.epw", "old weather");
  const path tempDir = initialize(model);

  // A folder where the file should be, a missing folder, a file where the
  // companion folder should be, no name at all.
  fs::create_directories(m_dir / "folder.vtm");
  writeFile(m_dir / "blocked", "a file of the user's");
  EXPECT_FALSE(model::saveModel(model, m_dir / "folder.vtm", tempDir));
  EXPECT_FALSE(model::saveModel(model, m_dir / "missing" / "office.vtm", tempDir));
  // Dropping the extension of blocked.vtm gives "blocked" as the companion folder, and a plain
  // file already has that path.
  EXPECT_FALSE(model::saveModel(model, m_dir / "blocked.vtm", tempDir));
  EXPECT_FALSE(model::saveModel(model, path(), tempDir));
  EXPECT_EQ("a file of the user's", readFile(m_dir / "blocked"));
  EXPECT_EQ("the old file", readFile(m_dir / "office.vtm"));
  // The order is by bytes: a dot sorts just before a slash, so office.vtm comes between office and
  // office/files.
  EXPECT_EQ((std::vector<std::string>{"blocked", "folder.vtm", "office", "office.vtm", "office/files",
                                      "office/files/old.epw"}),
            listing(m_dir))
    << "no temporary files are left";
}

TEST_F(ModelFilesTest, aSaveIntoAReadOnlyFolderFailsAndChangesNothing) {
#ifdef _WIN32
  GTEST_SKIP() << "folder permissions do not stop writes on this system";
#else
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root writes into read-only folders anyway";
  }
  model::Model model = model::exampleModel();
  writeFile(m_dir / "office.vtm", "the old file");
  const path tempDir = initialize(model);
  // Read and execute still let the folder be listed and entered, but no entry can be created,
  // renamed or deleted in it, which a save needs to do.
  fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exe);
  EXPECT_FALSE(model::saveModel(model, m_dir / "office.vtm", tempDir));
  fs::permissions(m_dir, fs::perms::owner_all);
  EXPECT_EQ("the old file", readFile(m_dir / "office.vtm"));
  EXPECT_EQ(std::vector<std::string>{"office.vtm"}, listing(m_dir));
#endif
}

namespace {

// One case of the parameterized tests: the step that is made to fail, the name shown for it, and
// whether a first save skips it.
struct FailedStep
{
  model::SaveStep step;
  const char* name;
  bool needsOldFiles;  // the step only happens when there is something to move aside
};

// GoogleTest prints a parameter through this operator; without it a failure message would show the
// raw bytes of the struct. It has to be in the namespace of the struct to be found.
std::ostream& operator<<(std::ostream& out, const FailedStep& failed) {
  return out << failed.name;
}

class FailedSaveStep : public ModelFilesTest, public ::testing::WithParamInterface<FailedStep>
{
 protected:
  void TearDown() override {
    // The hook is set through a free function and does not go away with the fixture. Clearing it
    // here covers a test that is left before saveFailing does so, since the hook refers to a local
    // variable there.
    model::setSaveFaultHook({});
    ModelFilesTest::TearDown();
  }

  // Saves with the step of the case failing; answers whether it was reached.
  bool saveFailing(const model::Model& model, const path& tempDir) {
    bool reached = false;
    // The hook answers true to let a step run and false to make it fail. It holds "reached" by
    // reference, so it must be cleared before this method returns.
    model::setSaveFaultHook([&](model::SaveStep step) {
      // The "or" keeps the mark once it is set, even if the hook is called again for another step.
      reached = reached || step == GetParam().step;
      return step != GetParam().step;
    });
    EXPECT_FALSE(model::saveModel(model, m_dir / "office.vtm", tempDir));
    model::setSaveFaultHook({});
    return reached;
  }
};

}  // namespace

TEST_P(FailedSaveStep, leavesTheOldFileAndFolderWhole) {
  model::Model model = model::exampleModel();
  writeFile(m_dir / "office.vtm", "the old file");
  writeFile(m_dir / "office" / "files" / "old.epw", "old weather");
  const path tempDir = initialize(model);
  writeFile(tempDir / "resources" / "files" / "new.epw", "new weather");
  // The model folder is not under m_dir, so this holds just the old file and the old companion
  // folder, without new.epw.
  const auto before = listing(m_dir);

  // A save that failed earlier for some other reason would also leave the old files whole, so the
  // step must be shown to have been reached.
  EXPECT_TRUE(saveFailing(model, tempDir));
  EXPECT_EQ("the old file", readFile(m_dir / "office.vtm"));
  EXPECT_EQ("old weather", readFile(m_dir / "office" / "files" / "old.epw"));
  EXPECT_EQ(before, listing(m_dir)) << "nothing new, nothing left over";

  // The next save goes through.
  ASSERT_TRUE(model::saveModel(model, m_dir / "office.vtm", tempDir));
  EXPECT_EQ(toVtmText(model), readFile(m_dir / "office.vtm"));
  EXPECT_EQ("new weather", readFile(m_dir / "office" / "files" / "new.epw"));
  // The model folder never held old.epw, because initialize was given no save path; a save that
  // completes therefore drops it from the companion folder.
  EXPECT_FALSE(fs::exists(m_dir / "office" / "files" / "old.epw"));
}

TEST_P(FailedSaveStep, ofAFirstSaveLeavesNothing) {
  // With no old file or folder in place, the two steps that move things aside are not reached, so
  // the hook could not make the save fail.
  if (GetParam().needsOldFiles) {
    GTEST_SKIP() << "a first save moves nothing aside";
  }
  model::Model model = model::exampleModel();
  const path tempDir = initialize(model);
  EXPECT_TRUE(saveFailing(model, tempDir));
  EXPECT_TRUE(listing(m_dir).empty());
}

// The function at the end turns the case name into the last part of the test name, as in
// ModelFiles/FailedSaveStep.ofAFirstSaveLeavesNothing/CopyFolder. GoogleTest needs these names to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ModelFiles, FailedSaveStep,
                         ::testing::Values(FailedStep{model::SaveStep::WriteFile, "WriteFile", false},
                                           FailedStep{model::SaveStep::CopyFolder, "CopyFolder", false},
                                           FailedStep{model::SaveStep::MoveFileAside, "MoveFileAside", true},
                                           FailedStep{model::SaveStep::MoveFolderAside, "MoveFolderAside", true},
                                           FailedStep{model::SaveStep::MoveFileIn, "MoveFileIn", false},
                                           FailedStep{model::SaveStep::MoveFolderIn, "MoveFolderIn", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModelFilesTest, leftoversOfASaveCutShortAreClearedByTheNextSave) {
  model::Model model = model::exampleModel();
  const path tempDir = initialize(model);
  writeFile(m_dir / "office.vtm", "the old file");
  writeFile(m_dir / "office" / "files" / "old.epw", "old weather");
  // The leftovers cover both kinds of name, "saving" for new data and "old" for what was moved
  // aside, each once for the file office.vtm and once for the folder office. Their tails are three
  // groups of four hexadecimal digits.
  writeFile(m_dir / ".office.vtm.saving-0a1b-2c3d-4e5f", "half a file");
  writeFile(m_dir / ".office.vtm.old-0a1b-2c3d-4e5f", "an old file");
  writeFile(m_dir / ".office.saving-9f8e-7d6c-5b4a" / "files" / "x.epw", "a half copy");
  writeFile(m_dir / ".office.old-9f8e-7d6c-5b4a" / "files" / "y.epw", "an old folder");
  // Names that only look alike are the user's.
  writeFile(m_dir / ".office.vtm.saving-notours", "keep");
  // The tail has the right form here, but the name belongs to other.vtm, which is not the file
  // being saved.
  writeFile(m_dir / ".other.vtm.old-0a1b-2c3d-4e5f", "keep");

  ASSERT_TRUE(model::saveModel(model, m_dir / "office.vtm", tempDir));
  // office/files is listed although it is empty, since folders without files are mirrored too.
  // old.epw is gone because the model folder never held it.
  EXPECT_EQ((std::vector<std::string>{".office.vtm.saving-notours", ".other.vtm.old-0a1b-2c3d-4e5f", "office",
                                      "office.vtm", "office/files", "office/reports", "office/run",
                                      "office/workflow.vtw"}),
            listing(m_dir));
}

TEST_F(ModelFilesTest, foldersSyncOnlyWhenTheyExist) {
  // The result tells whether the folder could be synced, so a missing folder must give false and
  // not throw.
  EXPECT_TRUE(syncFolder(m_dir));
  EXPECT_FALSE(syncFolder(m_dir / "missing"));
}

// A scratch file that skips the flush to disk is still replaced whole.
TEST_F(ModelFilesTest, atomicWriteReplacesAFileAndKeepsItsPermissions) {
  for (const Durability durability : {Durability::Flushed, Durability::Unflushed}) {
    SCOPED_TRACE(durability == Durability::Flushed ? "flushed" : "unflushed");
    const path file = m_dir / "plain.txt";
    writeFile(file, "old");
    // Read and write for the owner alone is narrower than what a new file usually gets, so a
    // replacement with default permissions would show up below.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    std::string error;
    ASSERT_TRUE(writeFileAtomically(file, "new", &error, durability)) << error;
    EXPECT_EQ("new", readFile(file));
    EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write, fs::status(file).permissions() & fs::perms::all_all);
    // A folder as the target must be refused with a message that says so, and the listing below
    // also shows that the refusal left no temporary file.
    EXPECT_FALSE(writeFileAtomically(m_dir, "x", &error, durability));
    EXPECT_NE(std::string::npos, error.find("is a folder"));
    EXPECT_EQ((std::vector<std::string>{"plain.txt"}), listing(m_dir)) << "no temporary file is left";
    fs::remove(file);
  }
}

TEST_F(ModelFilesTest, theModelsWorkflowLivesInTheModelFolderAndIsSavedWithTheModel) {
  model::Model model;
  const path tempDir = initialize(model);
  const auto workflowPath = model.workflowJSON().vtwPath();
  ASSERT_TRUE(workflowPath);
  // equivalent asks whether both paths lead to the same existing file, so a different spelling,
  // such as one through a linked temporary folder, does not matter.
  EXPECT_TRUE(fs::equivalent(tempDir / "resources" / "workflow.vtw", *workflowPath));
  EXPECT_FALSE(model.workflowJSON().seedFile());

  // A run simulates the model as last saved: every save names the file as the seed.
  ASSERT_TRUE(model.workflowJSON().setSeedFile(toPath("../elsewhere.vtm")));
  const path savePath = m_dir / "office.vtm";
  // The seed now names another file, so the checks below pass only if the save rewrites it, both
  // in the saved copy and in the model folder's own workflow.
  ASSERT_TRUE(model::saveModel(model, savePath, tempDir));

  const auto saved = WorkflowJSON::load(m_dir / "office" / "workflow.vtw");
  ASSERT_TRUE(saved);
  ASSERT_TRUE(saved->seedFile());
  EXPECT_TRUE(fs::equivalent(savePath, *saved->seedFile()));
  const auto inTemp = WorkflowJSON::load(tempDir / "resources" / "workflow.vtw");
  ASSERT_TRUE(inTemp && inTemp->seedFile());
  EXPECT_TRUE(fs::equivalent(savePath, *inTemp->seedFile()));

  // Opening the saved model again brings its workflow back, seeded with the file
  // even when the file was moved since.
  fs::rename(savePath, m_dir / "moved.vtm");
  // The companion folder is found by the name of the file, so the two must be renamed together:
  // moved.vtm looks for moved. The stored seed still refers to office.vtm, which no longer exists.
  fs::rename(m_dir / "office", m_dir / "moved");
  model::Model reopened;
  const path reopenedDir = initialize(reopened, m_dir / "moved.vtm");
  ASSERT_TRUE(reopened.workflowJSON().seedFile());
  EXPECT_TRUE(fs::equivalent(m_dir / "moved.vtm", *reopened.workflowJSON().seedFile()));
  EXPECT_TRUE(fs::equivalent(reopenedDir / "resources" / "workflow.vtw", *reopened.workflowJSON().vtwPath()));
  // Loading the file afresh shows that the new seed was written to disk and not merely set on the
  // workflow in memory.
  const auto reopenedOnDisk = WorkflowJSON::load(reopenedDir / "resources" / "workflow.vtw");
  ASSERT_TRUE(reopenedOnDisk && reopenedOnDisk->seedFile());
  EXPECT_TRUE(fs::equivalent(m_dir / "moved.vtm", *reopenedOnDisk->seedFile()));
}

TEST_F(ModelFilesTest, anUnreadableSavedWorkflowIsReplacedByTheModels) {
  const path savePath = m_dir / "office.vtm";
  writeFile(m_dir / "office" / "workflow.vtw", "{ not json");
  model::Model model;
  const path tempDir = initialize(model, savePath);
  // A workflow that loads shows that the broken text did not end up in the model folder.
  EXPECT_TRUE(WorkflowJSON::load(tempDir / "resources" / "workflow.vtw"));
  EXPECT_TRUE(model.workflowJSON().vtwPath());
}
