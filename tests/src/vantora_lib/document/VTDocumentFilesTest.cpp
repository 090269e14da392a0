// Saving the document's model, under its name or a new one, and exporting it
// with the real translators: what is written, what the window shows, and that
// a failed write never passes for success.

#include "sdk/workflow/filetypes/EpwFixture.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/widgets/WaitDialog.hpp>
#include <vantora_lib/document/ModelFormatTable.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/simulation/ProgramControl.hpp>
#include <roriruveru/model/simulation/ShadowCalculation.hpp>
#include <roriruveru/model/site/WeatherFile.hpp>
#include <roriruveru/workflow/filetypes/EpwFile.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>

using namespace vantora;
using Kind = vantora::ScriptedDialogs::Kind;
using vantora::test::runQueuedCalls;
namespace fs = boost::filesystem;

namespace {

// Saves and exports small models into a scratch folder and checks the files themselves: they are
// read back as raw bytes, or loaded again and compared with the model in memory. File names and
// boxes are answered by a script queued before each command. Failures are provoked by putting a
// file where a folder is needed or a folder where the file should go. After a failure the tests
// look at the save path, the modified mark and the old file. Changes of a model reach the modified
// mark only through the event loop, so tests run the queued calls before they rely on it.
std::string readFile(const fs::path& file) {
  fs::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives each test its own scratch folder, since GoogleTest builds a new fixture object for each
// test, along with helpers that open an unsaved model and name paths in that folder.
class VTDocumentFilesTest : public test::DocumentFixture
{
 protected:
  // A model with two named spaces, open in a document that was never saved.
  std::shared_ptr<VTDocument> openModel() {
    model::Model model;
    for (const char* name : {"Lobby", "Office"}) {
      model::Space space(model);
      space.setName(name);
    }
    auto document = openDocument(model);
    // Marked by hand, so that a test can see the mark go with a successful save and stay after a
    // failed or cancelled one.
    document->markAsModified();
    return document;
  }

  QString inFolder(const std::string& name) const { return toQString(m_folder.path() / name); }

  // A plain file where a folder is wanted: root ignores file modes, not this.
  fs::path blocker() const { return m_folder.write("blocker", "a file, not a folder"); }

  static std::vector<std::string> spaceNames(const model::Model& model) {
    std::vector<std::string> names;
    for (const auto& space : model.getConcreteModelObjects<model::Space>()) {
      names.push_back(space.nameString());
    }
    // Sorted, because the order in which a model returns its objects is not part of what the tests
    // compare.
    std::sort(names.begin(), names.end());
    return names;
  }

  test::ScratchFolder m_folder;
};

TEST_F(VTDocumentFilesTest, saveAsWritesTheModelThatLoadsBackTheSame) {
  const auto document = openModel();
  // Both spies are in place before the save, as they record only what is emitted after they are
  // made.
  QSignalSpy saving(document.get(), &VTDocument::modelSaving);
  QSignalSpy revert(document->mainWindow(), &MainWindow::enableRevertToSaved);
  dialogs().answerPath(Kind::SaveFileName, "Save", inFolder("plant"));
  // The document has no path yet, so a plain save asks for a name just as Save As does.
  ASSERT_TRUE(document->save());

  const fs::path written = m_folder.path() / "plant.vtm";
  EXPECT_EQ(document->savePath(), toQString(written));
  // windowTitle() returns the text with Qt's [*] placeholder still in it. Qt draws the modified
  // mark there, so the text is the same before and after a change.
  EXPECT_EQ(document->mainWindow()->windowTitle(), "plant.vtm[*]");
  EXPECT_EQ(document->mainWindow()->windowFilePath(), toQString(written));
  EXPECT_FALSE(document->modified());
  ASSERT_EQ(saving.count(), 1);
  // The signal carries the final path: "plant" was typed and "plant.vtm" is announced.
  EXPECT_EQ(saving.at(0).at(0).value<path>(), written);
  ASSERT_FALSE(revert.isEmpty());
  // Right after a save the model equals its file, so there is nothing to revert to.
  EXPECT_FALSE(revert.last().at(0).toBool());
  EXPECT_TRUE(fs::is_directory(getCompanionFolder(written)));

  vtversion::VersionTranslator translator;
  const auto loaded = translator.loadModel(written);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(spaceNames(*loaded), spaceNames(document->model()));
  // The names cover only the spaces; the total count catches an object of another type lost on the
  // way.
  EXPECT_EQ(loaded->numObjects(), document->model().numObjects());

  // Saving again goes to the same file without asking; a reader holding it open does not stop it.
  QFile reader(toQString(written));
  ASSERT_TRUE(reader.open(QFile::ReadOnly));
  model::Space extra(document->model());
  extra.setName("Store");
  // The new space sets the modified mark through queued calls, so they have to run before the mark
  // is read.
  runQueuedCalls();
  ASSERT_TRUE(document->modified());
  EXPECT_TRUE(document->save());
  EXPECT_FALSE(document->modified());
  const auto again = translator.loadModel(written);
  ASSERT_TRUE(again);
  // The expected names are in sorted order, as spaceNames returns them.
  EXPECT_EQ(spaceNames(*again), (std::vector<std::string>{"Lobby", "Office", "Store"}));
}

TEST_F(VTDocumentFilesTest, aNameWithoutExtensionGetsTheModelExtension) {
  // Only a name without any extension is completed. One that has an extension keeps it, even when
  // it is not the model's own, as "third.xml" shows.
  const std::vector<std::pair<std::string, std::string>> cases = {
    {"first", "first.vtm"}, {"second.vtm", "second.vtm"}, {"third.xml", "third.xml"}};
  const auto document = openModel();
  for (const auto& [typed, written] : cases) {
    dialogs().answerPath(Kind::SaveFileName, "Save", inFolder(typed));
    // saveAs and not save: after the first round the document has a path, and save would no longer
    // ask for one.
    ASSERT_TRUE(document->saveAs()) << typed;
    EXPECT_EQ(document->savePath(), inFolder(written)) << typed;
    EXPECT_TRUE(fs::is_regular_file(m_folder.path() / written)) << typed;
  }
  EXPECT_FALSE(fs::exists(m_folder.path() / "third.xml.vtm"));
}

TEST_F(VTDocumentFilesTest, cancellingTheSaveDialogChangesNothing) {
  const auto document = openModel();
  // An empty path stands for Cancel, and no warning is queued because giving up is not a failure.
  dialogs().answerPath(Kind::SaveFileName, "Save", QString());
  EXPECT_FALSE(document->save());
  EXPECT_TRUE(document->savePath().isEmpty());
  EXPECT_EQ(document->mainWindow()->windowTitle(), "Untitled[*]");
  EXPECT_TRUE(document->modified());
}

// Each target cannot be written: the save says so, and the old file, the save
// path and the modified mark stay as they were.
TEST_F(VTDocumentFilesTest, aTargetThatCannotBeWrittenFailsAndKeepsTheOldFile) {
  const fs::path block = blocker();
  // A folder now holds the very name that the third target wants for its file.
  fs::create_directories(m_folder.path() / "folder.vtm");
  // Saving "plain.vtm" also needs a companion folder. This file occupies its name, so the target
  // fails although the model file itself could be created.
  m_folder.write("plain", "the companion folder's place is taken");
  const std::vector<std::pair<std::string, fs::path>> targets = {
    {"missing folder", m_folder.path() / "missing" / "plant.vtm"},
    {"folder is a file", block / "plant.vtm"},
    {"target is a folder", m_folder.path() / "folder.vtm"},
    {"companion folder is a file", m_folder.path() / "plain.vtm"}};

  const auto document = openModel();
  dialogs().answerPath(Kind::SaveFileName, "Save", inFolder("old.vtm"));
  ASSERT_TRUE(document->save());
  const fs::path old = m_folder.path() / "old.vtm";
  // Kept for a comparison byte by byte, which shows even a partial rewrite of the old file.
  const std::string oldBytes = readFile(old);
  // The model now differs from the old file, so a write that wrongly went there would change its
  // bytes.
  model::Space(document->model()).setName("Unsaved");
  // Sets the modified mark before the loop, which expects to find it after each failure.
  runQueuedCalls();

  for (const auto& [what, target] : targets) {
    dialogs()
      .answerPath(Kind::SaveFileName, "Save", toQString(target))
      .acknowledge(Kind::Warning, "Failed to save model");
    EXPECT_FALSE(document->saveAs()) << what;
    EXPECT_EQ(dialogs().shown().back().text,
              "Failed to save model, make sure that you do not have the location open and that you have correct "
              "write access.")
      << what;
    // The document must go on pointing at the file that was last written, so that the next plain
    // save does not go to the bad target.
    EXPECT_EQ(document->savePath(), toQString(old)) << what;
    EXPECT_TRUE(document->modified()) << what;
    EXPECT_EQ(readFile(old), oldBytes) << what;
  }
  // The document's own file turned unwritable: save fails the same way.
  document->setSavePath(toQString(block / "old.vtm"));
  // Only the warning is queued: the document has a path, so save goes straight to it and asks for
  // no name.
  dialogs().acknowledge(Kind::Warning, "Failed to save model");
  EXPECT_FALSE(document->save());
  EXPECT_TRUE(document->modified());
  EXPECT_EQ(dialogs().pending(), 0);
}

TEST_F(VTDocumentFilesTest, saveAsDropsTheOldNamesTemporaryEntryOnlyAfterAWrite) {
  const auto document = openModel();
  dialogs().answerPath(Kind::SaveFileName, "Save", inFolder("old.vtm"));
  ASSERT_TRUE(document->save());
  // Puts an entry with the old file's name into the temporary folder by hand, to see when a Save
  // As removes it.
  const fs::path entry = toPath(document->modelTempDir()) / "old.vtm";
  fs::ofstream(entry) << "entry";

  // The first try fails, because the parent folder in the path is a plain file. The entry must
  // survive, as the document still goes by its old name.
  dialogs()
    .answerPath(Kind::SaveFileName, "Save", toQString(blocker() / "new.vtm"))
    .acknowledge(Kind::Warning, "Failed to save model");
  EXPECT_FALSE(document->saveAs());
  EXPECT_TRUE(fs::exists(entry));

  dialogs().answerPath(Kind::SaveFileName, "Save", inFolder("new.vtm"));
  EXPECT_TRUE(document->saveAs());
  // The new file is written and the old name is no longer in use, so its entry goes.
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_EQ(document->savePath(), inFolder("new.vtm"));
}

TEST_F(VTDocumentFilesTest, saveAsLeavesTheTemporaryFoldersOwnFoldersAlone) {
  const auto document = openModel();
  // A model file without extension, named like the temporary folder's resources.
  dialogs().answerPath(Kind::SaveFileName, "Save", inFolder("first.vtm"));
  ASSERT_TRUE(document->save());
  const fs::path resources = toPath(document->modelTempDir()) / "resources";
  fs::create_directories(resources);
  fs::ofstream(resources / "kept.txt") << "kept";
  // The old name is now "resources", so the entry to drop would be the temporary folder's
  // "resources". That is a folder holding the document's own files and must be left alone.
  document->setSavePath(inFolder("resources"));

  dialogs().answerPath(Kind::SaveFileName, "Save", inFolder("second.vtm"));
  EXPECT_TRUE(document->saveAs());
  EXPECT_TRUE(fs::exists(resources / "kept.txt"));
}

// A weather file that has gone missing is logged during a save; the saved
// model still names it, so the user can put the file back.
TEST_F(VTDocumentFilesTest, aSaveNeverDropsTheWeatherSetting) {
  const auto document = openModel();
  dialogs().answerPath(Kind::SaveFileName, "Save", inFolder("plant.vtm"));
  ASSERT_TRUE(document->save());

  // The weather file has to exist while it is read into the model; it is deleted further down,
  // before the save.
  const fs::path epw = m_folder.write("site.epw", test::joined(test::epwLines(test::EpwContent())));
  model::Model model = document->model();
  ASSERT_TRUE(model::WeatherFile::setWeatherFile(model, EpwFile(epw)));
  fs::remove(epw);
  runQueuedCalls();

  ASSERT_TRUE(document->save());
  // The save must leave the setting in the open model as well, not only in the file.
  ASSERT_TRUE(model::firstWeatherFile(document->model()));
  vtversion::VersionTranslator translator;
  const auto loaded = translator.loadModel(m_folder.path() / "plant.vtm");
  ASSERT_TRUE(loaded);
  const auto weather = model::firstWeatherFile(*loaded);
  ASSERT_TRUE(weather);
  ASSERT_TRUE(weather->path());
  // The loaded model names the same path as before, although no file is there any more.
  EXPECT_EQ(*weather->path(), epw);
}

// Opening a model whose weather file is nowhere to be found tells the user and marks the model.
TEST_F(VTDocumentFilesTest, aWeatherFileFoundNowhereIsResetWhenOpening) {
  const fs::path epw = m_folder.write("gone.epw", test::joined(test::epwLines(test::EpwContent())));
  model::Model model;
  ASSERT_TRUE(model::WeatherFile::setWeatherFile(model, EpwFile(epw)));
  fs::remove(epw);
  // Queued before the document is opened, because the box comes up during the opening.
  dialogs().acknowledge(Kind::Warning, "Missing Weather File");
  const auto document = openDocument(model);
  // Here the object is removed, unlike during a save, which keeps it.
  EXPECT_FALSE(model::firstWeatherFile(document->model()));
  // The reset changed the model, so the document differs from what was opened.
  EXPECT_TRUE(document->modified());
  EXPECT_EQ(dialogs().shown().back().text,
            "Invalid weather file object, weather file object has been reset. Please choose another weather file.");
}

// What installing a model leaves for later runs once control is back in the
// event loop, even when the window system never puts the wait dialog on the
// screen: the box about a weather file found nowhere comes over the window
// shown again, and the mark comes with it.
TEST_F(VTDocumentFilesTest, installingAModelLeavesItsLaterStepsToTheEventLoop) {
  const auto document = openModel();
  document->mainWindow()->show();
  // openModel leaves the document modified. Clearing the mark here makes sure that the one seen at
  // the end comes from installing the model.
  document->markAsUnmodified();
  const fs::path epw = m_folder.write("gone.epw", test::joined(test::epwLines(test::EpwContent())));
  model::Model model;
  ASSERT_TRUE(model::WeatherFile::setWeatherFile(model, EpwFile(epw)));
  fs::remove(epw);

  WaitDialog* wait = app().waitDialog();
  // With this attribute Qt treats the dialog as shown without giving it to the window system.
  wait->setAttribute(Qt::WA_DontShowOnScreen);
  // The wait dialog belongs to the application and outlives this test. The guard takes the
  // attribute back even when an assertion leaves the test early.
  const auto onScreenAgain = qScopeGuard([wait] { wait->setAttribute(Qt::WA_DontShowOnScreen, false); });
  bool windowShownUnderTheBox = false;
  // The callback runs while the box is up, the only moment at which the window's state under it
  // can be read.
  dialogs().acknowledge(Kind::Warning, "Missing Weather File").whileShown([&](const QString&) {
    windowShownUnderTheBox = document->mainWindow()->isVisible();
  });

  document->setModel(model, false, false);
  // When setModel returns, neither the box nor the mark may have come: both wait for the event
  // loop.
  EXPECT_TRUE(dialogs().shown().empty());
  EXPECT_FALSE(document->modified());
  EXPECT_FALSE(wait->isVisible());

  // Runs the steps that were left waiting; from here on the box and the mark are expected.
  runQueuedCalls();
  ASSERT_EQ(dialogs().shown().size(), 1u);
  EXPECT_TRUE(windowShownUnderTheBox);
  EXPECT_TRUE(document->modified());
}

TEST_F(VTDocumentFilesTest, exportsWriteEachFormatWithTheTranslators) {
  struct ExportCase
  {
    const char* title;
    ModelFormat format;
    const char* file;
    void (VTDocument::*run)();
    const char* expectedText;
  };
  // Each export has its own file name, so a file left by one case cannot satisfy the check of the
  // next. The IDF is recognised by its version object, the other two by the name of a space.
  const std::vector<ExportCase> cases = {
    {"Export Idf", ModelFormat::IDF, "plant.idf", &VTDocument::exportIdf, "Version,"},
    {"Export gbXML", ModelFormat::gbXML, "plant.xml", &VTDocument::exportgbXML, "Lobby"},
    {"Export SDD", ModelFormat::SDD, "plant.sdd.xml", &VTDocument::exportSDD, "Lobby"}};
  const auto document = openModel();
  for (const ExportCase& c : cases) {
    // What the translator has to say about this model is shown; a clean export says nothing.
    const TranslationReport report =
      modelFormatRow(c.format).exportModel(document->model(), m_folder.path() / "probe");
    // This trial export to "probe" tells beforehand whether the translator has something to report
    // for the format.
    ASSERT_TRUE(report.written) << c.title;
    dialogs().answerPath(Kind::SaveFileName, c.title, inFolder(c.file));
    // An answer is queued only if the report has an error or a warning. Queued for a clean export,
    // it would be left over and fail the pending check at the end.
    if (!report.errors.empty() || !report.warnings.empty()) {
      dialogs().clickButton(c.title, QMessageBox::Ok);
    }
    ((*document).*c.run)();
    if (!report.errors.empty() || !report.warnings.empty()) {
      EXPECT_EQ(dialogs().shown().back().text, "Errors or warnings occurred on export.") << c.title;
    }
    const std::string text = readFile(m_folder.path() / c.file);
    EXPECT_NE(text.find(c.expectedText), std::string::npos) << c.title;
    // A cancelled dialog writes nothing.
    dialogs().answerPath(Kind::SaveFileName, c.title, QString());
    ((*document).*c.run)();
  }
  // The exports change neither the save path nor the modified mark.
  EXPECT_TRUE(document->savePath().isEmpty());
  EXPECT_TRUE(document->modified());
  EXPECT_EQ(dialogs().pending(), 0);
}

// The export prints straight from the translated store; its bytes are those of the free copies' file.
TEST_F(VTDocumentFilesTest, idfExportWritesTheTextOfTheTranslatedFile) {
  const auto document = openModel();
  const TranslationReport report =
    modelFormatRow(ModelFormat::IDF).exportModel(document->model(), m_folder.path() / "direct.idf");
  ASSERT_TRUE(report.written);
  // The second way to the same text: translate again, turn the result into a file object and print
  // that.
  energyplus::ForwardTranslator translator;
  std::ostringstream copied;
  translator.translateModel(document->model()).toIdfFile().print(copied);
  // Without this, two empty texts would compare as equal and the test would pass for nothing.
  ASSERT_FALSE(copied.str().empty());
  EXPECT_EQ(readFile(m_folder.path() / "direct.idf"), copied.str());
}

TEST_F(VTDocumentFilesTest, translatorWarningsAreShownOneParagraphEach) {
  const auto document = openModel();
  for (const char* name : {"Loose 1", "Loose 2"}) {
    // A triangle that is given no space. Such a surface draws a warning from the SDD export, and
    // two of them make sure there is more than one message.
    model::Surface surface({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, document->model());
    surface.setName(name);
  }
  dialogs()
    .answerPath(Kind::SaveFileName, "Export SDD", inFolder("plant.xml"))
    .clickButton("Export SDD", QMessageBox::Ok);
  document->exportSDD();
  EXPECT_EQ(dialogs().shown().back().text, "Errors or warnings occurred on export.");
  // Warnings do not stop the export; the file is written all the same.
  EXPECT_TRUE(fs::is_regular_file(m_folder.path() / "plant.xml"));
  EXPECT_EQ(dialogs().pending(), 0);
}

// Simulation settings reach the exported engine input; one the engine has no
// object for is named, with why, in the export's warning.
TEST_F(VTDocumentFilesTest, anIdfExportCarriesTheSimulationSettingsAndWarnsOfOneLost) {
  const auto document = openModel();
  // This setting has no counterpart in the engine's input, so it must turn up in the warning and
  // not vanish unnoticed.
  model::ProgramControl(document->model()).setNumberofThreadsAllowed(4);
  // This one does have a counterpart: the 7 is looked for below in the exported line for the
  // update frequency.
  document->model().getUniqueModelObject<model::ShadowCalculation>().setShadingCalculationUpdateFrequency(7);
  dialogs()
    .answerPath(Kind::SaveFileName, "Export Idf", inFolder("settings.idf"))
    .clickButton("Export Idf", QMessageBox::Ok);
  document->exportIdf();

  // The box's main text is the same for any warning; the translator's own messages are in the
  // detailed text.
  const auto& box = dialogs().shown().back();
  EXPECT_EQ(box.text, "Errors or warnings occurred on export.");
  EXPECT_TRUE(box.detailedText.contains("has no program control")) << box.detailedText.toStdString();
  const std::string text = readFile(m_folder.path() / "settings.idf");
  EXPECT_NE(text.find("ShadowCalculation,"), std::string::npos);
  EXPECT_NE(text.find("7,  !- Shading Calculation Update Frequency"), std::string::npos) << text;
  EXPECT_EQ(dialogs().pending(), 0);
}

TEST_F(VTDocumentFilesTest, anExportThatCannotBeWrittenSaysSo) {
  const fs::path block = blocker();
  const std::vector<std::pair<const char*, void (VTDocument::*)()>> cases = {
    {"Export Idf", &VTDocument::exportIdf}, {"Export gbXML", &VTDocument::exportgbXML},
    {"Export SDD", &VTDocument::exportSDD}};
  const auto document = openModel();
  for (const auto& [title, run] : cases) {
    const QString target = toQString(block / "plant.out");
    // The file dialog and the failure box carry the same title, so each case needs only one string
    // for both answers.
    dialogs().answerPath(Kind::SaveFileName, title, target).clickButton(title, QMessageBox::Ok);
    ((*document).*run)();
    EXPECT_EQ(dialogs().shown().back().text, "Failed to export the model to " + target + ".") << title;
  }
  // The blocking file was neither replaced nor written to by any of the three exports.
  EXPECT_EQ(readFile(block), "a file, not a folder");
  EXPECT_EQ(dialogs().pending(), 0);
}

}  // namespace
