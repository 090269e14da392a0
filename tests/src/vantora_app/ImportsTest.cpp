// Imports of IDF, gbXML, SDD and IFC models as a new document, through the real
// translators: what the user sees for each outcome, and what becomes of the
// open document.

#include "AppFixture.hpp"
#include "support/MemoryPasswordStore.hpp"
#include "support/BuildPaths.hpp"
#include "support/EngineInputCheck.hpp"

#include "src/bimserver/FakeBimServer.hpp"

#include <vantora_lib/document/ModelFormatTable.hpp>

#include <bimserver/ProjectImporter.hpp>

#include <roriruveru/core/Exception.hpp>
#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/SizingPlant.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/loads/OtherEquipment.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>

#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <roriruveru/core/Logger.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace vantora::test {

namespace {

  using Kind = ScriptedDialogs::Kind;

  // Both variants hold one space tied to its storey through buildingStoreyIdRef, which gives the
  // import something to keep. The literal's single %1 takes either a Results element, which the
  // reader reports as a warning, or nothing, which lets the file pass without a message box.
  // Another percent sign followed by a digit in the literal would also be read as a place marker
  // by arg().
  QString gbXml(bool withResults) {
    return QStringLiteral(R"(<?xml version="1.0"?>
<gbXML xmlns="http://www.gbxml.org/schema" lengthUnit="Meters">
  <Campus id="c"><Name>Campus</Name>
    <Building id="b"><Name>B</Name>
      <BuildingStorey id="st"><Name>Story</Name><Level>0</Level></BuildingStorey>
      <Space id="sp" buildingStoreyIdRef="st"><Name>Lone Room</Name></Space>
    </Building>
  </Campus>
  %1
</gbXML>
)")
      .arg(withResults ? QStringLiteral(R"(<Results id="r"/>)") : QString());
  }

  // The SDD counterpart of gbXml(): one space bound to a story by storyRef, with %1 placed inside
  // Proj so that the Results element is a child the reader visits. The cases expect the same
  // warning, "The element Results", from both formats.
  QString sdd(bool withResults) {
    return QStringLiteral(R"(<?xml version="1.0"?>
<SDDXml version="1"><Proj><Name>Campus</Name>
  <Bldg><Name>B</Name>
    <Story id="st"><Name>Story</Name></Story>
    <Spc id="sp" storyRef="st"><Name>Lone Room</Name></Spc>
  </Bldg>
  %1
</Proj></SDDXml>
)")
      .arg(withResults ? QStringLiteral(R"(<Results id="r"/>)") : QString());
  }

  // A file whose material or window type holds a value the model refuses.
  const QString kRefusedMaterialGbXml = QStringLiteral(R"(<?xml version="1.0"?>
<gbXML xmlns="http://www.gbxml.org/schema" lengthUnit="Meters">
  <Campus id="c"><Name>Campus</Name>
    <Building id="b"><Name>B</Name><Space id="sp"><Name>Lone Room</Name></Space></Building>
  </Campus>
  <Material id="m1"><Name>Thin Air</Name><SpecificHeat>50</SpecificHeat></Material>
</gbXML>
)");
  // The UFac of 50 is what gets refused, not the file: the case that uses it expects a new
  // document with the room in it and a warning that window type 'Leaky' is left out. The warning
  // also quotes a solar heat gain coefficient of 0.1 that this text does not give, so it does not
  // only echo the file.
  const QString kRefusedGlazingSdd = QStringLiteral(R"(<?xml version="1.0"?>
<SDDXml version="1"><Proj><Name>Campus</Name>
  <Bldg><Name>B</Name><Spc id="sp"><Name>Lone Room</Name></Spc></Bldg>
  <FenCons id="w1"><Name>Leaky</Name><UFac>50</UFac></FenCons>
</Proj></SDDXml>
)");

  // What an import leaves behind.
  enum class Outcome
  {
    // The dialog was cancelled or the file gave nothing: the old document stays.
    Unchanged,
    // A new document without a file, marked modified.
    Imported
  };

  // The cases below fill this aggregate by position, so a field added or moved here must be added
  // or moved in every ImportCase of the list.
  struct ImportCase
  {
    // Only printed through operator<<. The suite is instantiated without a name generator, so the
    // tests themselves are numbered, and this text is what tells a failing case apart.
    const char* name;
    // A pointer to the menu command's member function, called on the running application, so one
    // test body serves the IDF, gbXML and SDD imports alike.
    void (VantoraApp::*command)();
    // Has to equal the title the command gives its file dialog, because the scripted answer is
    // registered under it.
    const char* dialogTitle;
    // The chosen file's name and text; no name cancels the dialog, no text makes it a folder.
    const char* fileName;
    // std::nullopt and an empty text differ: the first creates a folder under the file's name, the
    // second would write an empty file.
    std::optional<QString> text;
    // Decides which half of the closing checks runs: the same document as before, or a different
    // one that is unsaved, modified and not empty.
    Outcome outcome;
    // The box shown afterwards: its title and the start of its text and details; none when no title.
    std::optional<QString> boxTitle;
    // Compared as a prefix, so a case need only give the opening words. It is not looked at when
    // boxTitle is std::nullopt.
    QString boxText;
    // With %1 in it, the path of the written file is filled in and the details must start with the
    // result. Without %1 the text may stand anywhere in the details.
    QString detailsStart;
  };

  // GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
  // failing case would be shown as a dump of the struct's bytes.
  std::ostream& operator<<(std::ostream& out, const ImportCase& c) {
    return out << c.name;
  }

  // The shared ground of the import tests: an application that already has a saved document open,
  // so each test can tell whether that document was kept or replaced.
  class Imports : public AppFixture
  {
   protected:
    // The base fixture is set up first because startOnSavedModel() works on what it provides.
    // Starting from a saved, unmodified document also keeps the "Save Changes?" question away; the
    // test that wants the question marks the document as modified itself.
    void SetUp() override {
      AppFixture::SetUp();
      startOnSavedModel();
    }

    // Returns the full path in both branches, since the test scripts the file dialog with it and
    // later looks for the same path in the box's details. A folder is a simple way to get a path
    // that exists but cannot be read as a file, whatever rights the test runs with.
    QString writeImportFile(const char* name, const std::optional<QString>& text) {
      if (!text) {
        QDir().mkpath(folder() + "/" + name);
        return folder() + "/" + name;
      }
      // The document literals are written as UTF-8, which is also what an XML declaration without
      // an encoding stands for.
      return writeText(name, text->toUtf8());
    }
  };

  // Adds the parameter to the plain fixture; Imports itself stays free of it so that the TEST_F
  // cases below can use the same set-up.
  class ImportOutcomes
    : public Imports
    , public ::testing::WithParamInterface<ImportCase>
  {
  };

  // Not well-formed XML, so the gbXML and SDD cases that use it end without a model and keep the
  // open document.
  const QString kUnreadable = QStringLiteral("<<< not a file of that kind >>>");
  // A zone whose north is no number: the reader skips it, and the file fails at Draft.
  const char* const kFaultyObject = "Zone, Fence Zone, north;\n";
  // Built from kFaultyObject, which must stay declared above it. The version equals the one the
  // application names as its own, so the failure comes from the zone's field and not from the
  // release.
  const QString kInvalidIdf = QStringLiteral("Version, 22.2.0;\n") + kFaultyObject;
  // One object on each side of the import: the zone comes in, the sizing period does not. The
  // result is therefore a new document together with a box that lists something left out, which
  // the outcome case and the "Save Changes?" test both rely on.
  const QString kGoodIdf =
    QStringLiteral("Version, 22.2.0;\nZone, Core Zone;\nSizingPeriod:WeatherFileDays, Summer Week;\n");

}  // namespace

// Every answer has to be scripted before the command runs, because the command opens its dialogs
// itself and returns only when they are done. What the user saw is then read back from the
// recorded dialogs, and the document is compared with the one held from before.
TEST_P(ImportOutcomes, showWhatTheTranslationLeftAndReplaceTheDocumentOnlyWithAModel) {
  const ImportCase& c = GetParam();
  // Held to be compared by pointer afterwards: the question is whether the application still has
  // this very document, not whether the contents look alike.
  const auto before = document();
  // A null path is what a cancelled file dialog returns, so a case without a file name takes the
  // cancel route with no further switch.
  const QString file = c.fileName ? writeImportFile(c.fileName, c.text) : QString();
  // Registered for the cancelled cases too, since the dialog still opens there and needs an
  // answer.
  dialogs().answerPath(Kind::OpenFileName, c.dialogTitle, file);
  if (c.boxTitle) {
    // Scripted only where a box is expected. The optional matters here: a case holding QString()
    // still expects a box, and only std::nullopt expects none.
    dialogs().clickButton(*c.boxTitle, QMessageBox::Ok);
  }

  (app().*c.command)();
  // No answer left over means that each scripted dialog really appeared. A result box that was
  // never shown would leave its click pending and fail here.
  EXPECT_EQ(0, dialogs().pending());
  if (c.boxTitle) {
    // The result box is the last thing an import shows, after the file dialog, so the end of the
    // record is the box to examine.
    const auto& box = dialogs().shown().back();
    // A prefix is enough, as the full wording of the IDF boxes is checked by the tests of its own
    // further down.
    EXPECT_TRUE(box.text.startsWith(c.boxText)) << box.text.toStdString();
    // Details that name the file begin with it; the others hold the text somewhere.
    const bool namesFile = c.detailsStart.contains("%1");
    // arg() is called only when there is a %1 to fill; on a string without one, Qt prints a
    // warning about the missing place marker.
    const QString details = namesFile ? c.detailsStart.arg(file) : c.detailsStart;
    // For idfNotReadable the details must begin with "Could not import IDF file at", the folder's
    // path, a blank line and "Cannot"; for gbXmlWithWarnings "The element Results" may stand
    // anywhere in them.
    EXPECT_TRUE(namesFile ? box.detailedText.startsWith(details) : box.detailedText.contains(details))
      << box.detailedText.toStdString();
  } else {
    // The one recorded dialog is the file dialog, so this says that no message box followed,
    // neither after a cancel nor after an import without warnings.
    EXPECT_EQ(1u, dialogs().shown().size());
  }

  if (c.outcome == Outcome::Unchanged) {
    // Covers the cancelled dialog as well as the failed translation: a file that gives no model
    // must not cost the user the open document.
    EXPECT_EQ(before, document());
  } else {
    EXPECT_NE(before, document());
    // An imported document has no path of its own, so that a later save cannot write model data
    // over the IDF or XML file it came from.
    EXPECT_TRUE(document()->savePath().isEmpty());
    // Checked twice, here and after the queued calls, because work deferred by the new document
    // could reset the flag that the import has set.
    EXPECT_TRUE(document()->modified());
    // The test runs without returning to an event loop, so calls that were queued by the import
    // are delivered only when asked for.
    runQueuedCalls();
    // Still modified once the document's deferred start-up has run.
    EXPECT_TRUE(document()->modified());
    // Reads as "at least one space or one thermal zone". The XML files bring a space named Lone
    // Room, while the good IDF file brings a zone, so neither type alone would fit all the cases.
    EXPECT_FALSE(document()->model().getConcreteModelObjects<model::Space>().empty()
                 && document()->model().getConcreteModelObjects<model::ThermalZone>().empty());
  }
  // The folder of a chosen file is remembered at once, whatever follows.
  EXPECT_EQ(c.fileName ? folder() : home(), store().value("lastPath").toString());
  // The flag has to be on again after every outcome, cancelled and failed ones included. If an
  // import left it off, closing the last window would no longer end the application.
  EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

// The cases cover, for the formats, a cancelled dialog, a file that gives no model and a file that
// comes in with or without messages. In the two refused-value cases the outcome is still Imported:
// the material or window type is dropped with a warning that quotes its values, and the rest of
// the file is kept.
INSTANTIATE_TEST_SUITE_P(
  Files, ImportOutcomes,
  ::testing::Values(
    ImportCase{"idfCancelled", &VantoraApp::importIdf, "Import Idf", nullptr, std::nullopt, Outcome::Unchanged,
               std::nullopt, {}, {}},
    ImportCase{"idfNotReadable", &VantoraApp::importIdf, "Import Idf", "folder.idf", std::nullopt,
               Outcome::Unchanged, QString(), "Could not import IDF file.", "Could not import IDF file at %1.\n\nCannot"},
    ImportCase{"idfInvalidAtDraft", &VantoraApp::importIdf, "Import Idf", "invalid.idf", kInvalidIdf,
               Outcome::Unchanged, " IDF Import Failed", "<strong>File is not valid to draft strictness</strong>",
               QString()},
    ImportCase{"idfTranslated", &VantoraApp::importIdf, "Import Idf", "good.idf", kGoodIdf, Outcome::Imported,
               "IDF Import", "<strong>Some portions of the IDF file were not imported.</strong>",
               "==== The following idf objects were not imported ====\n\n"},
    ImportCase{"gbXmlCancelled", &VantoraApp::importgbXML, "Import gbXML", nullptr, std::nullopt,
               Outcome::Unchanged, std::nullopt, {}, {}},
    ImportCase{"gbXmlNotTranslated", &VantoraApp::importgbXML, "Import gbXML", "bad.xml", kUnreadable,
               Outcome::Unchanged, QString(), "Could not import gbXML file.",
               "Could not import gbXML file at %1.\n\n"},
    ImportCase{"gbXmlWithWarnings", &VantoraApp::importgbXML, "Import gbXML", "results.xml", gbXml(true),
               Outcome::Imported, QString(), "Errors or warnings occurred on import of gbXML", "The element Results"},
    ImportCase{"gbXmlClean", &VantoraApp::importgbXML, "Import gbXML", "clean.xml", gbXml(false), Outcome::Imported,
               std::nullopt, {}, {}},
    ImportCase{"sddNotTranslated", &VantoraApp::importSDD, "Import SDD", "bad.xml", kUnreadable, Outcome::Unchanged,
               QString(), "Could not import SDD file.", "Could not import SDD file at %1.\n\n"},
    ImportCase{"sddWithWarnings", &VantoraApp::importSDD, "Import SDD", "results.xml", sdd(true), Outcome::Imported,
               QString(), "Errors or warnings occurred on import of SDD", "The element Results"},
    ImportCase{"gbXmlRefusedMaterial", &VantoraApp::importgbXML, "Import gbXML", "thin.xml", kRefusedMaterialGbXml,
               Outcome::Imported, QString(), "Errors or warnings occurred on import of gbXML",
               "Material 'Thin Air' (thickness 0.1 m, conductivity 0.1 W/m-K, density 0.1 kg/m3, specific heat 50 "
               "J/kg-K) is left out"},
    ImportCase{"sddRefusedGlazing", &VantoraApp::importSDD, "Import SDD", "leaky.xml", kRefusedGlazingSdd,
               Outcome::Imported, QString(), "Errors or warnings occurred on import of SDD",
               "Window type 'Leaky' (U-factor 50 W/m2-K, solar heat gain coefficient 0.1) is left out"}));

// Whatever a translator throws, the file is one that could not be imported,
// and the reason goes with it.
TEST(ImportFailures, endWithoutAModelAndWithTheirReason) {
  // Pairs something thrown with the text the user should get for it, so the wrapper is tested
  // without any real translator or file.
  struct Case
  {
    const char* name;
    // Called from inside the wrapped import function, so the throw leaves it the way a
    // translator's own would.
    std::function<void()> fail;
    std::string reason;
  };
  // One entry for each kind of throw: the SDK's own exception, a standard exception, and an int
  // that has no what() to ask. The last can be stopped only by a catch-all and gets the fixed text
  // "an unknown error".
  const std::vector<Case> cases = {
    {"an SDK failure", [] { throw Exception("A new VT:Material was refused its starting values"); },
     "A new VT:Material was refused its starting values"},
    {"a standard failure", [] { throw std::out_of_range("LargestInt out of Int range"); },
     "LargestInt out of Int range"},
    {"anything else", [] { throw 7; }, "an unknown error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lambda holds c by reference, which is fine as the wrapped function is called within the
    // same turn of the loop. Its return type is written out because the braces it returns give the
    // compiler nothing to deduce from.
    const ImportFunction import = reportingFailures([&c](const path&, QWidget*) -> ImportResult {
      c.fail();
      // Not reached, since each case throws on the line before; it is there to give the function a
      // value to return.
      return {};
    });
    // The path need not exist: the wrapped function ignores it and throws at once. The call itself
    // must not throw, or the test would end here.
    const ImportResult result = import(path("/nowhere/in.xml"), nullptr);
    EXPECT_FALSE(result.model);
    // Compared as a whole, so there must be exactly one error and its text must be the reason with
    // nothing put before or after it.
    EXPECT_EQ(result.report.errors, std::vector<std::string>{c.reason});
    // The readable form closes the error with a blank line: for the last case it is "an unknown
    // error" followed by two line ends. The XML import's box details come in the same shape, with
    // the reason after the file's path.
    EXPECT_EQ(translationReportText(result.report), QString::fromStdString(c.reason) + "\n\n");
  }
}

// The question about unsaved changes comes after the file has been chosen and before anything is
// replaced. Cancelling it has to leave the old document in place and still modified.
TEST_F(Imports, cancellingSaveChangesDropsTheImportAndShowsNothingMore) {
  const auto before = document();
  // Without this the saved document would be replaced without a question, and the click scripted
  // for "Save Changes?" would stay pending.
  before->markAsModified();
  const QString file = writeText("good.idf", kGoodIdf.toUtf8());
  // Two answers in the order in which the dialogs appear: the path for the file dialog, then
  // Cancel for the question.
  dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton("Save Changes?", QMessageBox::Cancel);
  app().importIdf();
  EXPECT_EQ(0, dialogs().pending());
  // The file dialog and the question, and nothing else. The good file has an object that is left
  // out, so an import carried through would have shown a third dialog, the "IDF Import" box.
  EXPECT_EQ(2u, dialogs().shown().size());
  EXPECT_EQ(before, document());
  // The unsaved changes must still be marked as such, or the user could lose them later without
  // being asked.
  EXPECT_TRUE(before->modified());
  EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

// The file's own text must not pass a refused value off as a type the
// dictionary merely lacks.
TEST_F(Imports, aRefusedValueThatReadsLikeAnUnknownTypeStillFailsTheFile) {
  // The words stand in the zone's north field, which takes a number. The reader skips objects "of
  // unknown type" with a mere warning, so code that told the two situations apart by searching the
  // message text would take this error for that warning and let the file in.
  const QString file = writeText("tricky.idf", QByteArray("Version, 22.2.0;\nZone, Trick Zone, of unknown type;\n"));
  dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton(" IDF Import Failed", QMessageBox::Ok);
  app().importIdf();
  // Fatal, because the next check reads the last recorded dialog and makes sense only if the
  // failure box is the one that was shown.
  ASSERT_EQ(0, dialogs().pending());
  // The details must quote the field's value as refused, which shows that the file failed for the
  // value and not for a missing type.
  EXPECT_TRUE(dialogs().shown().back().detailedText.contains("refuses 'of unknown type'"))
    << dialogs().shown().back().detailedText.toStdString();
}

// The settings dialog is the first thing the IFC import shows when no connection is stored.
// Rejecting it must end the command quietly.
TEST_F(Imports, ifcCancelledAtItsFirstSettingsLeavesTheDocument) {
  // Nothing below reads it; it is declared so that a password store held in memory exists for as
  // long as the command runs.
  const bimserver::MemoryPasswordStore passwords;
  const auto before = document();
  // The callback stands in for the user: it receives the open dialog and its return value becomes
  // the dialog's result.
  dialogs().answerDialog("BIMserver Settings", [](QDialog&) { return int(QDialog::Rejected); });
  app().importIFC();
  // Only the settings dialog itself is on record, so giving up there brings neither an error box
  // nor a second request.
  EXPECT_EQ(1u, dialogs().shown().size());
  EXPECT_EQ(before, document());
  EXPECT_FALSE(before->modified());
}

// From the menu command to a new document, against a loopback BIMserver.
TEST_F(Imports, ifcImportsADownloadedRevisionAsANewModifiedDocument) {
  // Has to outlive the call of importIFC(), since the download is answered from this object while
  // the command is running.
  bimserver::test::FakeBimServer server;
  // Adds the project with one revision and hands back its id, which is needed later to recognise
  // the project's entry in the list.
  const qint64 project = server.addProject("Tower", 1);
  // The model the server will hand out. The named space in it is the mark by which the test
  // recognises the download in the new document.
  model::Model served;
  model::Space space(served);
  space.setName("Downloaded Room");
  // The model is turned into text here, so changes made to served after this line would not reach
  // the client.
  server.setDownload(QByteArray::fromStdString(toVtmText(served)));
  bimserver::MemoryPasswordStore passwords;
  // QSettings objects with the same organisation and application names share their values within a
  // process, so what is set here is visible to the import at once. The key names, "usrname" among
  // them, must be spelled exactly as the import reads them.
  QSettings account("Vantora", "BIMserverConnection");
  account.setValue("addr", server.address());
  account.setValue("port", server.portText());
  account.setValue("usrname", bimserver::test::FakeBimServer::username());
  // The password is filed under a key made of address, port and user name. The three must be the
  // same as those in the settings above, or the import would find no password for the account.
  passwords.setPassword(bimserver::ProjectImporter::passwordKey(server.address(), server.portText(),
                                                               bimserver::test::FakeBimServer::username()),
                        bimserver::test::FakeBimServer::password());
  const auto before = document();

  // The user picks the project's revision once the dialog shows.
  QTimer user;
  // How far the user has come: 0 before a project is chosen, 1 once its revisions have been asked
  // for, 2 after the download was pressed. It keeps a later tick from repeating a click.
  int step = 0;
  // importIFC() does not return until its dialog closes, so the clicks must come from a timer that
  // fires in the event loop running inside that call. The lambda captures locals by reference,
  // which holds because the timer is stopped before they go out of scope.
  QObject::connect(&user, &QTimer::timeout, [&] {
    // The test has no pointer to the dialog, which the command creates itself, so it is searched
    // for among the application's top-level windows at each tick.
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* importer = qobject_cast<bimserver::ProjectImporter*>(window);
      // Early ticks find no importer, or one that is not shown yet; they do nothing and the next
      // tick looks again.
      if (importer == nullptr || !importer->isVisible()) {
        continue;
      }
      // The lists are found by their Qt object names, so renaming them in the dialog breaks this
      // search even where the dialog still works.
      auto* projects = importer->findChild<QListWidget*>("projects");
      auto* revisions = importer->findChild<QListWidget*>("revisions");
      // Buttons are matched by their full text, the spaces in " > " included.
      const auto press = [importer](const QString& text) {
        for (QPushButton* button : importer->findChildren<QPushButton*>()) {
          if (button->text() == text) {
            button->click();
          }
        }
      };
      // The list is filled only when the server's reply has arrived. Waiting for the count instead
      // of a fixed time makes the test independent of how long the reply takes.
      if (step == 0 && projects->count() == 1) {
        // The entry reads as id, colon, name: a project with id 1 would be listed as "1:Tower".
        EXPECT_EQ(QString::number(project) + ":Tower", projects->item(0)->text());
        projects->setCurrentRow(0);
        press(" > ");
        step = 1;
      } else if (step == 1 && revisions->count() == 1) {
        // A current row is needed before the button is pressed, as the row says which revision to
        // download.
        revisions->setCurrentRow(0);
        press("Download VTM File");
        step = 2;
      }
    }
  });
  // A tick every 5 ms polls the dialog; the three stages therefore add little to the time the
  // replies take.
  user.start(5);
  // Blocks until the importer's dialog has closed. The timer above does its work during this call.
  app().importIFC();
  user.stop();

  // Tells a script that got stuck from an import that failed: 0 means that the project never
  // showed up, 1 that its revision did not.
  EXPECT_EQ(2, step);
  const auto imported = document();
  // Fatal, because the checks that follow would otherwise describe the old document.
  ASSERT_NE(before, imported);
  EXPECT_TRUE(imported->modified());
  EXPECT_TRUE(imported->savePath().isEmpty());
  // The space made for the served model is found again, so the new document holds the download and
  // is not just an empty one.
  EXPECT_TRUE(imported->model().getModelObjectByName<model::Space>("Downloaded Room"));
  // No scripted dialog was needed: the stored account spared the user the settings dialog, and the
  // success brought no message box. The importer's own window is worked by the timer and is not on
  // this record.
  EXPECT_TRUE(dialogs().shown().empty());
}

// A value that import() has no branch for must be reported in the log only: no dialog opens, and
// the program goes on, since the lines after the call still run.
TEST_F(Imports, anotherFileTypeIsAnAssertionOnly) {
  StringStreamLogSink log;
  // Narrows the sink to the channel on which failed assertions are logged, so that other messages
  // of the call do not disturb the count.
  log.setChannelRegex("BOOST_ASSERT");
  // The cast is needed because 2 is passed as a file type without a name; it stands for a type the
  // function does not import.
  app().import(static_cast<VantoraApp::fileType>(2));
  EXPECT_EQ(1u, log.logMessages().size());
  EXPECT_TRUE(dialogs().shown().empty());
}

namespace {

  // The advice for an IDF file that is not valid at Draft follows the version it names.
  struct VersionAdviceCase
  {
    const char* name;
    // Put before the faulty zone to make up the whole file, so the cases differ in nothing but
    // what they say about the version.
    const char* versionLine;
    // The informative text without its closing sentence about the validity report, which the test
    // appends for all cases.
    QString advice;
  };

  // Gives GoogleTest the case's name to print, as for ImportCase.
  std::ostream& operator<<(std::ostream& out, const VersionAdviceCase& c) {
    return out << c.name;
  }

  class IdfVersionAdvice
    : public Imports
    , public ::testing::WithParamInterface<VersionAdviceCase>
  {
  };

  // The objects the translator left out, one line each.
  struct UntranslatedCase
  {
    const char* name;
    const char* objects;
    // The complete details text, compared for equality: headings, blank lines and the order of the
    // rows all count.
    QString details;
  };

  // Prints the short name in a failure message in place of the struct's bytes.
  std::ostream& operator<<(std::ostream& out, const UntranslatedCase& c) {
    return out << c.name;
  }

  class IdfUntranslatedObjects
    : public Imports
    , public ::testing::WithParamInterface<UntranslatedCase>
  {
  };

}  // namespace

// The same invalid zone fails the file in each case, so the box and its report stay the same and
// only the advice about the version changes.
TEST_P(IdfVersionAdvice, namesTheVersionAndTheValidityReportFollows) {
  const VersionAdviceCase& c = GetParam();
  const QString file = writeText("invalid.idf", QByteArray(c.versionLine) + kFaultyObject);
  // The title begins with a space, and the scripted click has to give it in the same way to be
  // matched.
  dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton(" IDF Import Failed", QMessageBox::Ok);
  app().importIdf();
  ASSERT_EQ(0, dialogs().pending());
  const auto& box = dialogs().shown().back();
  // Compared in full, unlike in the outcome cases, where only the opening words of this text are
  // checked.
  EXPECT_EQ("<strong>File is not valid to draft strictness</strong>. Check that all fields are valid against "
            "Energy+.idd.",
            box.text);
  // In the "none" case the advice ends with a space of its own before the line breaks; the
  // comparison is exact, so that space belongs to the expected text.
  EXPECT_EQ(c.advice + "<br/><br/>The ValidityReport follows.", box.informativeText);
  // The details carry the reason for the failure, the word given for the zone's north, whichever
  // advice stands above them.
  EXPECT_TRUE(box.detailedText.contains("refuses 'north'")) << box.detailedText.toStdString();
}

// The releases have to be compared as numbers: as text, "9.6.0" would sort after "22.2.0", and the
// "older" case would get the advice meant for a newer file.
INSTANTIATE_TEST_SUITE_P(
  Versions, IdfVersionAdvice,
  ::testing::Values(
    VersionAdviceCase{"older", "Version, 9.6.0;\n",
                      "The IDF is at version '9.6.0' while Vantora uses a <strong>newer</strong> EnergyPlus "
                      "'22.2.0'. Consider using the EnergyPlus Auxiliary program IDFVersionUpdater to update your "
                      "IDF file."},
    VersionAdviceCase{"same", "Version, 22.2.0;\n",
                      "The IDF is at version '22.2.0' which is the <strong>same</strong> version of EnergyPlus that "
                      "Vantora uses (22.2.0)."},
    VersionAdviceCase{"newer", "Version, 23.1.0;\n",
                      "The IDF is at version '23.1.0' while Vantora uses an <strong>older</strong> EnergyPlus "
                      "'22.2.0'."},
    VersionAdviceCase{"none", "",
                      "<strong>The IDF does not have a VersionObject</strong>. Check that it is of correct version "
                      "(22.2.0) and that all fields are valid against Energy+.idd. "}));

// The details are compared whole, from the first heading to the last count, so these cases fix the
// layout the user reads as well as the facts in it.
TEST_P(IdfUntranslatedObjects, areListedByTypeAndName) {
  const UntranslatedCase& c = GetParam();
  const QString file = writeText("objects.idf", QByteArray("Version, 22.2.0;\nZone, Core Zone;\n") + c.objects);
  dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton("IDF Import", QMessageBox::Ok);
  app().importIdf();
  ASSERT_EQ(0, dialogs().pending());
  EXPECT_EQ(c.details, dialogs().shown().back().detailedText);
  EXPECT_EQ("Only geometry, constructions, loads, thermal zones, and schedules are supported by the Vantora IDF "
            "import feature.",
            dialogs().shown().back().informativeText);
}

// Starts the last section of the details in every case; the section is there even when nothing was
// left out.
const QString kCountsHeading = QStringLiteral("=========== Objects by type ===========\n\n");
// Packaged terminal heat pumps cooled by the engine's curve-fit DX coil and by a type the engine lacks.
const char* const kHeatPumpOfTheCurveFitCoil =
  "ZoneHVAC:PackagedTerminalHeatPump, Heat Pump, , In, Out, OutdoorAir:Mixer, Mixer, autosize, autosize, , autosize,"
  " autosize, , Fan:OnOff, Fan, Coil:Heating:DX:SingleSpeed, Heater, 0.001, Coil:Cooling:DX, Cooler;\n";
// Differs from the constant above only in the type of the cooling coil, so the two cases show how
// the same unit is treated when the model cannot hold a type and when the import does not know it.
const char* const kHeatPumpOfAnUnknownCoil =
  "ZoneHVAC:PackagedTerminalHeatPump, Heat Pump, , In, Out, OutdoorAir:Mixer, Mixer, autosize, autosize, , autosize,"
  " autosize, , Fan:OnOff, Fan, Coil:Heating:DX:SingleSpeed, Heater, 0.001, Coil:Cooling:Scroll, Cooler;\n";
// The row of the zone in the common head. Rows are sorted by type name, so it stands after
// SizingPeriod:WeatherFileDays and Output:Meter but before ZoneHVAC:PackagedTerminalHeatPump.
const QString kZoneCount = QStringLiteral(" * Zone: 1 read, 1 translated\n");

// An object can drop out at two stages. The reader skips one whose type, or whose part's type, it
// does not know: this gives a warning with a line number and no entry in the "not imported" list.
// The translator leaves out one it has read but cannot place: this gives the list entry. Either
// way the object counts as read and left out, so the count's row is the same for both heat pump
// cases.
INSTANTIATE_TEST_SUITE_P(
  Objects, IdfUntranslatedObjects,
  ::testing::Values(
    // Even a file translated whole tells what came in.
    UntranslatedCase{"none", "", kCountsHeading + kZoneCount},
    UntranslatedCase{"named", "SizingPeriod:WeatherFileDays, Summer Week;\n",
                     "==== The following idf objects were not imported ====\n\n"
                     " * SizingPeriod:WeatherFileDays named Summer Week\n\n"
                       + kCountsHeading + " * SizingPeriod:WeatherFileDays: 1 read, 0 translated, 1 left out\n"
                       + kZoneCount},
    // A type the dictionary does not hold is named among the warnings.
    UntranslatedCase{"unknownType", "Output:Meter, Electricity:Facility;\n",
                     "============== Warnings ==============\n\n"
                     " * Line 3: skipped the object of unknown type 'Output:Meter'\n\n\n"
                       + kCountsHeading + " * Output:Meter: 1 read, 0 translated, 1 left out\n" + kZoneCount},
    // A unit naming a part of a type the engine has and the model does not
    // hold is left out; so is one naming a type the dictionary does not hold.
    UntranslatedCase{"partOfAnUnheldType", kHeatPumpOfTheCurveFitCoil,
                     "============== Warnings ==============\n\n"
                     " * ZoneHVAC:PackagedTerminalHeatPump 'Heat Pump' is left out: its Cooling Coil is "
                     "Coil:Cooling:DX 'Cooler', a type the model cannot hold\n\n\n"
                     "==== The following idf objects were not imported ====\n\n"
                     " * ZoneHVAC:PackagedTerminalHeatPump named Heat Pump\n\n"
                       + kCountsHeading + kZoneCount
                       + " * ZoneHVAC:PackagedTerminalHeatPump: 1 read, 0 translated, 1 left out\n"},
    UntranslatedCase{"partOfAnUnknownType", kHeatPumpOfAnUnknownCoil,
                     "============== Warnings ==============\n\n"
                     " * Line 3: skipped the ZoneHVAC:PackagedTerminalHeatPump named 'Heat Pump': its field 'Cooling "
                     "Coil Object Type' names 'Coil:Cooling:Scroll', a type this import does not know\n\n\n"
                       + kCountsHeading + kZoneCount
                       + " * ZoneHVAC:PackagedTerminalHeatPump: 1 read, 0 translated, 1 left out\n"},
    UntranslatedCase{"several", "SizingPeriod:WeatherFileDays, A;\nSizingPeriod:WeatherFileDays, B;\n",
                     "==== The following idf objects were not imported ====\n\n"
                     " * SizingPeriod:WeatherFileDays named A\n * SizingPeriod:WeatherFileDays named B\n\n"
                       + kCountsHeading + " * SizingPeriod:WeatherFileDays: 2 read, 0 translated, 2 left out\n"
                       + kZoneCount}));

// Calls the formatting function directly with a report made by hand, so the layout is checked
// without a file, a translator or a dialog.
TEST(IdfImportDetails, listErrorsThenWarningsThenTheObjectsLeftOut) {
  TranslationReport report;
  report.errors = {"e1"};
  report.warnings = {"w1", "w2"};
  // An object without a name is listed as "Unnamed" followed by its type, where a named one would
  // read type, "named", name.
  report.untranslated = {{"Output:Variable", std::nullopt}};
  // Errors and warnings each end with two blank lines, but the list of objects left out ends with
  // a single line end when no section follows it. With counts after it, as in the cases above, a
  // blank line comes in between.
  EXPECT_EQ(QString("=============== Errors ===============\n\n * e1\n\n\n"
                    "============== Warnings ==============\n\n * w1\n * w2\n\n\n"
                    "==== The following idf objects were not imported ====\n\n * Unnamed Output:Variable\n"),
            VantoraApp::idfImportDetails(report));
  // With the errors and the untranslated objects gone, their headings must go as well: an empty
  // section is not written at all.
  report.errors.clear();
  report.untranslated.clear();
  EXPECT_EQ(QString("============== Warnings ==============\n\n * w1\n * w2\n\n\n"), VantoraApp::idfImportDetails(report));
}

TEST(IdfImportDetails, endWithTheObjectsByType) {
  TranslationReport report;
  // The numbers are read, translated and left out, in this order. For {2, 2, 0} the row stops
  // after "2 translated"; for {3, 0, 3} it goes on with "3 left out".
  report.counts = {{"OtherEquipment", 2, 2, 0}, {"Output:Meter:MeterFileOnly", 3, 0, 3}};
  EXPECT_EQ(QString("=========== Objects by type ===========\n\n * OtherEquipment: 2 read, 2 translated\n"
                    " * Output:Meter:MeterFileOnly: 3 read, 0 translated, 3 left out\n"),
            VantoraApp::idfImportDetails(report));
}

namespace {

  // The parameter is just the name of a file in the test data's idf folder.
  class EngineExampleImport
    : public Imports
    , public ::testing::WithParamInterface<const char*>
  {
  };

}  // namespace

// The engine's own example in two releases: everything it holds that the
// model holds comes in, and the box and the log say what came in.
TEST_P(EngineExampleImport, importsWhole) {
  {
    const char* name = GetParam();
    // Declared before the import so that it catches what the command logs while it runs.
    StringStreamLogSink log;
    // The counts are logged as information, not as warnings, so the sink has to be opened down to
    // that level to see them.
    log.setLogLevel(Info);
    // Keeps only the application's own channel; the dot is escaped because the text is a regular
    // expression.
    log.setChannelRegex(R"(vantora\.VantoraApp)");
    const QString file = QString::fromUtf8(vantora::test::testDataDir()) + QStringLiteral("/idf/") + name;
    dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton("IDF Import", QMessageBox::Ok);
    app().importIdf();
    ASSERT_EQ(0, dialogs().pending());
    const QString details = dialogs().shown().back().detailedText;
    // Looks for the heading's word, so one error of any kind in either release fails the test. The
    // check after it wants the single release warning at the very start, with the minor number 3
    // or 6 chosen from the file's name.
    EXPECT_FALSE(details.contains("Errors")) << details.toStdString();
    // The one warning names the file's release.
    EXPECT_TRUE(details.startsWith(QStringLiteral("============== Warnings ==============\n\n * The file is written for "
                                                  "release 9.%1: its objects are brought to release 22.2's form by "
                                                  "the engine's changes of each release since\n\n\n")
                                     .arg(QString(name).contains("9.3") ? 3 : 6)))
      << details.toStdString();
    // Kept, converted and left-out types are all sampled. The last row shows that a type the model
    // does not hold is counted openly and does not vanish from the report.
    for (const char* line : {" * BuildingSurface:Detailed: 6 read, 6 translated\n", " * OtherEquipment: 2 read, 2 translated\n",
                             " * HeatBalanceAlgorithm: 1 read, 1 translated\n",
                             " * Output:Meter:MeterFileOnly: 3 read, 0 translated, 3 left out\n"}) {
      EXPECT_TRUE(details.contains(line)) << line << "\n" << details.toStdString();
      // The log carries the rows without their bullet: mid(3) drops " * " and trimmed() drops the
      // line end, so " * OtherEquipment: 2 read, 2 translated" is searched for as "OtherEquipment:
      // 2 read, 2 translated".
      EXPECT_NE(log.string().find(QString(line).mid(3).trimmed().toStdString()), std::string::npos) << log.string();
    }
    const model::Model imported = document()->model();
    // The report's numbers are checked against the model itself, so a count that is written but
    // not true would show up here.
    EXPECT_EQ(6u, imported.getConcreteModelObjects<model::Surface>().size());
    EXPECT_EQ(2u, imported.getConcreteModelObjects<model::OtherEquipment>().size());
  }
}

INSTANTIATE_TEST_SUITE_P(Releases, EngineExampleImport,
                         ::testing::Values("1ZoneUncontrolled_v9.3.idf", "1ZoneUncontrolled_v9.6.idf"),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in a test's
                           // name, so the file names with their dots cannot serve and the release
                           // is spelled out instead.
                           return std::string(info.param).find("9.3") != std::string::npos ? "v9_3" : "v9_6";
                         });

// The five-zone example in its 9.6 form, with spaces (two in zone 5), a zone
// list that one people load names and a space list nothing uses: it comes in
// with its spaces, and the box names the list that did not.
TEST_F(Imports, theExampleWithSpacesComesInWithItsSpacesAndNamesTheListLeftOut) {
  // Taken from the test data and not written by the test, so the import must only read it.
  const QString file = QString::fromUtf8(vantora::test::testDataDir()) + QStringLiteral("/idf/5ZoneAirCooledWithSpaces.idf");
  dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton("IDF Import", QMessageBox::Ok);
  app().importIdf();
  ASSERT_EQ(0, dialogs().pending());
  const QString details = dialogs().shown().back().detailedText;
  // The space list is named as left out while the zone list counts as translated. The difference
  // is that a people load refers to the zone list and nothing refers to the space list.
  for (const char* line : {" * SpaceList named AllConditionedSpaces\n", " * Space: 6 read, 6 translated\n",
                           " * ZoneList: 1 read, 1 translated\n", " * People: 6 read, 6 translated\n"}) {
    EXPECT_TRUE(details.contains(line)) << line << "\n" << details.toStdString();
  }
  // The reverse of the first row above: a zone list that had been left out would be listed with
  // exactly these words.
  EXPECT_FALSE(details.contains("ZoneList named")) << details.toStdString();
  // Two more than the six spaces read: 6 from the file, 1 for the rest of zone 5 and 1 for the
  // plenum make the 8 expected below.
  const model::Model imported = document()->model();
  // Zone 5's walls and ceiling name no space: they lie in its remainder space; the plenum gets one of its own.
  EXPECT_EQ(8u, imported.getConcreteModelObjects<model::Space>().size());
  // The name is made from the zone's name and "-Remainder". It is looked up by that name, since
  // the total of 8 alone would not show which spaces were added.
  const auto remainder = imported.getModelObjectByName<model::Space>("Zone 5-Remainder");
  ASSERT_TRUE(remainder);
  // The remainder space must really carry the walls and the ceiling that name no space; made but
  // left empty, it would still satisfy the count.
  EXPECT_FALSE(remainder->surfaces().empty());
}

// The engine's four-zone shading example, built only of surfaces, openings
// and shading given by position and size: all of it comes in, with the wall
// the engine makes where an interzone wall faces a zone's air.
TEST_F(Imports, theExampleOfSurfacesGivenByPositionAndSizeComesInWhole) {
  // The objects in this file give a position, a length and a height instead of corner points, so
  // the import has to work out the geometry of each.
  const QString file = QString::fromUtf8(vantora::test::testDataDir()) + QStringLiteral("/idf/4ZoneWithShading_Simple_2.idf");
  dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton("IDF Import", QMessageBox::Ok);
  app().importIdf();
  ASSERT_EQ(0, dialogs().pending());
  const QString details = dialogs().shown().back().detailedText;
  // A selection of the types, one row each for walls, floors, openings and both kinds of shading,
  // each with as many translated as read.
  for (const char* line : {" * Wall:Exterior: 8 read, 8 translated\n", " * Wall:Interzone: 1 read, 1 translated\n",
                           " * Floor:Interzone: 2 read, 2 translated\n", " * Window: 5 read, 5 translated\n",
                           " * Door:Interzone: 1 read, 1 translated\n", " * Shading:Site: 2 read, 2 translated\n",
                           " * Shading:Fin:Projection: 1 read, 1 translated\n"}) {
    EXPECT_TRUE(details.contains(line)) << line << "\n" << details.toStdString();
  }
  // The quote is left open on purpose: "'Wall" matches Wall:Exterior, Wall:Interzone and every
  // other type that starts with the word.
  EXPECT_FALSE(details.contains("skipped the object of unknown type 'Wall")) << details.toStdString();
  const model::Model imported = document()->model();
  // The model's totals cover what the selected rows do not. The surfaces include the added wall on
  // the far side of the interzone wall, so their number is not simply a sum of objects read.
  EXPECT_EQ(24u, imported.getConcreteModelObjects<model::Surface>().size());
  EXPECT_EQ(13u, imported.getConcreteModelObjects<model::SubSurface>().size());
  EXPECT_EQ(8u, imported.getConcreteModelObjects<model::ShadingSurface>().size());
}

// A zone group's multiplier reaches each zone of its list on top of the
// zone's own, and the box says so.
TEST_F(Imports, aZoneGroupMultipliesTheZonesOfItsList) {
  // The last value of Middle East, 2, is its own multiplier; Middle West stops after its origin
  // and so has the default of 1. The group refers to the list by name and gives the factor 8.
  const QString file = writeText("groups.idf", QByteArray("Version, 22.2;\n"
                                                          "Zone, Middle East, 0, 0, 0, 3, 1, 2;\n"
                                                          "Zone, Middle West, 0, 0, 0, 3;\n"
                                                          "ZoneList, Middle, Middle East, Middle West;\n"
                                                          "ZoneGroup, Middle Floors, Middle, 8;\n"));
  dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton("IDF Import", QMessageBox::Ok);
  app().importIdf();
  ASSERT_EQ(0, dialogs().pending());
  const QString details = dialogs().shown().back().detailedText;
  // The message shows its sum: the group's 8 times the zone's own 2 gives 16.
  EXPECT_TRUE(details.contains(" * Zone 'Middle East' is in ZoneGroup 'Middle Floors', whose Zone List Multiplier 8 the "
                               "engine applies on top of the zone's own 2: its multiplier is 16\n"))
    << details.toStdString();
  EXPECT_TRUE(details.contains(" * ZoneGroup: 1 read, 1 translated\n")) << details.toStdString();
  // Collected by name so that the outcome does not depend on the order in which the model returns
  // its zones.
  std::map<std::string, int> multipliers;
  for (const auto& zone : document()->model().getConcreteModelObjects<model::ThermalZone>()) {
    multipliers[zone.nameString()] = zone.multiplier();
  }
  // For Middle East 8 x 2 = 16 and for Middle West 8 x 1 = 8. Comparing the whole map also fails
  // on a zone too many or too few.
  EXPECT_EQ((std::map<std::string, int>{{"Middle East", 16}, {"Middle West", 8}}), multipliers);
}

// An older object whose release's change cannot be made is an error naming
// its release and the change; the rest of the file comes in.
TEST_F(Imports, anOlderObjectThatCannotBeReadIsAnErrorNamingItsRelease) {
  const QString file = writeText(
    "older.idf", QByteArray("Version, 9.4;\nZone, Core Zone;\n"
                            "HeatPump:WaterToWater:EquationFit:Heating, Heat Pump, Source In, Source Out, Load In, Load "
                            "Out, 0.001, 0.001, 10000, 3000, -3.3, 3.3, 1.9, 0, 0, -8.6, 1.8, 6.9, 0, 0;\n"));
  // The title without "Failed" is part of the test: one object that cannot be read must not turn
  // the whole import into a failure.
  dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton("IDF Import", QMessageBox::Ok);
  app().importIdf();
  ASSERT_EQ(0, dialogs().pending());
  const QString details = dialogs().shown().back().detailedText;
  // The errors come before every other section, so the user meets the lost object first. Line,
  // type, name and reason are all in the one entry.
  EXPECT_TRUE(details.startsWith("=============== Errors ===============\n\n * Line 3: left out the "
                                 "HeatPump:WaterToWater:EquationFit:Heating named 'Heat Pump': its release 9.4 form "
                                 "cannot be read as release 22.2's: release 9.5 replaced its capacity and power "
                                 "coefficients by quad-linear curves"))
    << details.toStdString();
  // The object is counted although it never reached the translator, so the count agrees with the
  // error above.
  EXPECT_TRUE(details.contains(" * HeatPump:WaterToWater:EquationFit:Heating: 1 read, 0 translated, 1 left out\n"))
    << details.toStdString();
  // The zone in the same file is unaffected by the object that was dropped after it.
  EXPECT_EQ(1u, document()->model().getConcreteModelObjects<model::ThermalZone>().size());
}

// A file of a release before the engine's notes would come in with every
// branch a field off: it fails as what it is, naming its release, the
// releases the import reads and the engine's updater, and the open document stays.
TEST_F(Imports, aFileOlderThanTheEnginesNotesFailsNamingItsReleaseAndTheUpdater) {
  const auto before = document();
  const QString file =
    QString::fromUtf8(vantora::test::testDataDir()) + QStringLiteral("/idf/HotWaterBaseboards_v8.4.idf");
  // The scripted click is for the failure box; were the file let in, the box would have another
  // title and the answer would stay pending.
  dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton(" IDF Import Failed", QMessageBox::Ok);
  app().importIdf();
  ASSERT_EQ(0, dialogs().pending());
  // The file dialog and the failure box. No further box follows, as there is no import to report
  // on.
  ASSERT_EQ(2u, dialogs().shown().size());
  const auto& box = dialogs().shown().back();
  EXPECT_EQ(" IDF Import Failed", box.title);
  // The same advice the "older" case gets, with the file's release as the file writes it: '8.4',
  // without a third number added.
  EXPECT_EQ("The IDF is at version '8.4' while Vantora uses a <strong>newer</strong> EnergyPlus '22.2.0'. Consider "
            "using the EnergyPlus Auxiliary program IDFVersionUpdater to update your IDF file.<br/><br/>The "
            "ValidityReport follows.",
            box.informativeText);
  // Exactly one error, however many objects the file has: none is read once the release is found
  // to be too old, so no flood of follow-up errors hides the reason.
  EXPECT_EQ("Validity report at strictness Draft: 1 error\n- The file is written for release 8.4: this import brings "
            "files forward from release 8.6 (up to 24.2) only, and knows none of the engine's changes before, so none "
            "of its objects is read; the engine's IDFVersionUpdater brings the file to a release this import reads\n",
            box.detailedText);
  EXPECT_EQ(before, document());
  // The kept document must also be free of any trace of the attempt, or the user would be asked to
  // save changes that were never made.
  EXPECT_FALSE(document()->modified());
}

// The reference warehouse of release 9.0 comes in through File > Import > IDF
// with its zones, surfaces and packaged systems; the box names its release
// and the field 9.6 dropped.
TEST_F(Imports, theReferenceWarehouseOf90ComesInWithItsSystems) {
  const QString file =
    QString::fromUtf8(vantora::test::testDataDir()) + QStringLiteral("/idf/RefBldgWarehouseNew2004_Chicago.idf");
  dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton("IDF Import", QMessageBox::Ok);
  app().importIdf();
  ASSERT_EQ(0, dialogs().pending());
  const auto& box = dialogs().shown().back();
  EXPECT_EQ(box.title, "IDF Import");
  const QString details = box.detailedText;
  EXPECT_FALSE(details.contains("=============== Errors")) << details.toStdString();
  // The first two texts stop before their line ends because more may follow in the message; the
  // counts end with one, so that their row must end there as well.
  for (const char* line :
       {" * The file is written for release 9.0: its objects are brought to release 22.2's form",
        " * Line 2308: the AirLoopHVAC:OutdoorAirSystem named 'FURNACE_PACU_CAV_1:1_OA' of release 9.0: 'Availability "
        "Manager List Name' ('FURNACE_PACU_CAV_1:1 Availability Manager List') is dropped: release 9.6 removed the field",
        " * Coil:Cooling:DX:SingleSpeed: 2 read, 2 translated\n",
        " * AirTerminal:SingleDuct:ConstantVolume:NoReheat: 2 read, 2 translated\n"}) {
    EXPECT_TRUE(details.contains(line)) << line << "\n" << details.toStdString();
  }
  const model::Model imported = document()->model();
  // The report only says what was translated; from here on the test looks at the model to see that
  // the systems are connected and not merely present.
  EXPECT_EQ(3u, imported.getConcreteModelObjects<model::ThermalZone>().size());
  // Its 20 surfaces, and the other side of each of the three walls facing another zone's air.
  EXPECT_EQ(23u, imported.getConcreteModelObjects<model::Surface>().size());
  const auto loops = imported.getConcreteModelObjects<model::AirLoopHVAC>();
  // Fatal, so that the loop below is known to check both systems.
  ASSERT_EQ(2u, loops.size());
  for (const auto& loop : loops) {
    // Each packaged system has to reach its own zone. A loop that came in without its connection
    // would show 0 here.
    EXPECT_EQ(1u, loop.thermalZones().size()) << loop.nameString();
  }
  EXPECT_EQ(2u, imported.getConcreteModelObjects<model::CoilCoolingDXSingleSpeed>().size());
}

// The reference warehouse goes out as engine input that runs: each packaged
// unit's economizer keeps the mixed-air manager the file gave it, following
// the unit's fan inside it, and the messages say how it was read.
TEST_F(Imports, theReferenceWarehouseOf90GoesOutWithItsMixedAirSetpoints) {
  const QString file =
    QString::fromUtf8(vantora::test::testDataDir()) + QStringLiteral("/idf/RefBldgWarehouseNew2004_Chicago.idf");
  // Imported through the menu command like any user's file, so the export below works on the
  // document as the application holds it.
  dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton("IDF Import", QMessageBox::Ok);
  app().importIdf();
  ASSERT_EQ(0, dialogs().pending());
  const QString details = dialogs().shown().back().detailedText;
  // A manager whose set-point node was dropped would say so in these words; the export would then
  // lack a set point at that node.
  EXPECT_FALSE(details.contains("left out Setpoint Node Name")) << details.toStdString();
  // The manager names a node inside the packaged unit, which the model does not keep as a node.
  // The message has to say what was put in its place, the loop's supply fan.
  EXPECT_TRUE(details.contains(" * SetpointManager:MixedAir 'FURNACE_PACU_CAV_2:2_OAMixed Air Temp Manager' names Fan "
                               "Outlet Node Name 'FURNACE_PACU_CAV_2:2_Unitary_PackageCoolCoil air inlet', which the "
                               "model holds no node of: it follows the supply fan of its loop\n"))
    << details.toStdString();

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(document()->model());
  // Checks the finished engine input as a whole; the loop below then looks at the link between
  // each economizer and its manager.
  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;
  for (const auto& controller : engine.getObjectsByType(IddObjectType::Controller_OutdoorAir)) {
    // The controller and the manager are tied together only by this node's name, so it is the key
    // for the search that follows.
    const std::string mixed = *energyplus::getField(controller, "Mixed Air Node Name");
    const auto managers = engine.getObjectsByType(IddObjectType::SetpointManager_MixedAir);
    // Finds the manager whose set-point field names the controller's mixed-air node. A controller
    // without such a manager would have no set point to work towards.
    const auto manager = std::find_if(managers.begin(), managers.end(), [&](const WorkspaceObject& m) {
      return energyplus::getField(m, "Setpoint Node or NodeList Name") == mixed;
    });
    // Fatal because the next line reads through the iterator.
    ASSERT_NE(manager, managers.end()) << controller.nameString();
    // The name shows that it is the file's own manager and not one made up by the export. The part
    // before "_OA_Controller" is kept and the manager's ending added:
    // "FURNACE_PACU_CAV_2:2_OA_Controller" leads to "FURNACE_PACU_CAV_2:2_OAMixed Air Temp
    // Manager".
    EXPECT_EQ(manager->nameString(), controller.nameString().substr(0, controller.nameString().find("_OA_Controller"))
                                       + "_OAMixed Air Temp Manager");
  }
}

// The engine's example of packaged terminal heat pumps in its 9.6 form, whose
// units cool with the engine's curve-fit DX coil: the file is not refused.
// Every zone, surface and load comes in; only the three heat pumps are left
// out, each naming the coil's type.
TEST_F(Imports, packagedHeatPumpsOfRelease96LeaveOutOnlyTheUnits) {
  const QString file =
    QString::fromUtf8(vantora::test::testDataDir()) + QStringLiteral("/idf/PackagedTerminalHeatPumps_v9.6.idf");
  dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton("IDF Import", QMessageBox::Ok);
  app().importIdf();
  // The details are added to the message because a box with another title leaves the click
  // pending, and the reason for that stands in its text.
  ASSERT_EQ(0, dialogs().pending()) << dialogs().shown().back().detailedText.toStdString();
  const QString details = dialogs().shown().back().detailedText;
  EXPECT_FALSE(details.contains("=============== Errors")) << details.toStdString();
  // The units and their cooling coils are left out, three of each; the building and its loads are
  // complete. More rows are added in the loop below.
  QStringList lines = {" * ZoneHVAC:PackagedTerminalHeatPump: 3 read, 0 translated, 3 left out\n",
                       " * Coil:Cooling:DX: 3 read, 0 translated, 3 left out\n", " * Zone: 3 read, 3 translated\n",
                       " * BuildingSurface:Detailed: 18 read, 18 translated\n",
                       " * FenestrationSurface:Detailed: 3 read, 3 translated\n", " * People: 3 read, 3 translated\n",
                       " * Lights: 3 read, 3 translated\n", " * ElectricEquipment: 3 read, 3 translated\n"};
  // The elements are declared as QString, so each literal is converted and can be joined with + in
  // the body.
  for (const QString zone : {"West Zone", "Middle Zone", "East Zone"}) {
    const QString unit = zone + " PTHP";
    // Two rows per unit, in different sections: the warning with the reason, then the entry among
    // the objects not imported. For the West Zone the coil is 'West Zone PTHP Cooling Coil'.
    lines << " * ZoneHVAC:PackagedTerminalHeatPump '" + unit + "' is left out: its Cooling Coil is Coil:Cooling:DX '"
               + unit + " Cooling Coil', a type the model cannot hold\n"
          << " * ZoneHVAC:PackagedTerminalHeatPump named " + unit + "\n";
  }
  for (const QString& line : lines) {
    EXPECT_TRUE(details.contains(line)) << line.toStdString() << "\n" << details.toStdString();
  }
  const model::Model imported = document()->model();
  EXPECT_EQ(3u, imported.getConcreteModelObjects<model::ThermalZone>().size());
  EXPECT_EQ(18u, imported.getConcreteModelObjects<model::Surface>().size());
  EXPECT_EQ(3u, imported.getConcreteModelObjects<model::SubSurface>().size());
  // No half-built unit may remain: a heat pump without its cooling coil would be worse than none,
  // since the report says it was left out.
  EXPECT_TRUE(imported.getConcreteModelObjects<model::ZoneHVACPackagedTerminalHeatPump>().empty());
}

// The five-zone example in a 24.2 form: the key and fields 22.2 does not
// have are named, and every person comes in.
TEST_F(Imports, aNewerReleaseKeepsWhatOurReleaseHolds) {
  const QString file =
    QString::fromUtf8(vantora::test::testDataDir()) + QStringLiteral("/idf/5ZoneAirCooledWithSpaces_v24.2.idf");
  dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton("IDF Import", QMessageBox::Ok);
  app().importIdf();
  ASSERT_EQ(0, dialogs().pending());
  const QString details = dialogs().shown().back().detailedText;
  // Each text is only part of its line except the count: the release, one key that is replaced by
  // the closest one known here, and the people loads.
  for (const char* line : {" * The file is written for release 24.2, newer than release 22.2",
                           "'Mean Radiant Temperature Calculation Type' 'EnclosureAveraged' is read as 'ZoneAveraged'",
                           " * People: 6 read, 6 translated\n"}) {
    EXPECT_TRUE(details.contains(line)) << line << "\n" << details.toStdString();
  }
  // Added up over the spaces, so it does not matter which space a load was put in, only that none
  // is lost or counted twice.
  double people = 0.0;
  for (const auto& space : document()->model().getConcreteModelObjects<model::Space>()) {
    people += space.numberOfPeople();
  }
  // The expected sum is 52 + 0.5 x 463.6 = 52 + 231.8 = 283.8; the tolerance of 0.1 leaves room
  // for rounded areas.
  EXPECT_NEAR(52.0 + 0.5 * 463.6, people, 0.1);
}

namespace {

  // A small office as other design tools write it, in release 9.4: two zones
  // with a four-pipe fan coil each, a dedicated outdoor-air system with an
  // economizer, a chilled-water and a hot-water loop, and thermostats named
  // like handles.
  class FanCoilOfficeImport : public Imports
  {
   protected:
    // The import runs once for each test, in its set-up, so every test below gets a fresh document
    // it may change. A failed ASSERT here makes GoogleTest skip the test's body, which can
    // therefore rely on the import having gone through.
    void SetUp() override {
      Imports::SetUp();
      const QString file = QString::fromUtf8(testDataDir()) + QStringLiteral("/idf/FanCoilOffice_v9.4.idf");
      dialogs().answerPath(Kind::OpenFileName, "Import Idf", file).clickButton("IDF Import", QMessageBox::Ok);
      app().importIdf();
      ASSERT_EQ(0, dialogs().pending());
      // Kept as a copy because the tests come back to the text long after the box was closed.
      m_details = dialogs().shown().back().detailedText;
    }

    // The details' lines that name any of the texts.
    QStringList linesNaming(const QStringList& texts) const {
      QStringList lines;
      for (const QString& line : m_details.split('\n')) {
        // A plain, case-sensitive search for parts of the line. A line that holds several of the
        // texts is still taken only once, and the lines keep their order.
        if (std::any_of(texts.begin(), texts.end(), [&](const QString& text) { return line.contains(text); })) {
          lines << line;
        }
      }
      return lines;
    }

    // Set at the end of SetUp(), after the box has been shown, and only read from then on.
    QString m_details;
  };

  // A field the object's type does not have and a field without a value both come back as an empty
  // string. Callers compare with texts that are not empty, so either situation fails their check
  // instead of throwing.
  std::string fieldText(const WorkspaceObject& object, const std::string& field) {
    const auto index = object.iddObject().getFieldIndex(field);
    return index ? object.getString(*index).value_or("") : std::string();
  }

  // A template because the pumps, the chiller, the boiler and the coils share no list here, only
  // the two functions used. The results go into one map, keyed by component name, that several
  // calls can fill.
  template <typename Component>
  void recordLoops(const std::vector<Component>& components, std::map<std::string, std::string>& loops) {
    for (const auto& component : components) {
      const auto loop = component.plantLoop();
      // A component on no loop gets an entry too, so it shows up as a difference in the comparison
      // and is not just missing.
      loops[component.nameString()] = loop ? loop->nameString() : std::string("no loop");
    }
  }

  // Every name the engine input gives in any field.
  std::set<std::string> namesIn(const Workspace& engineInput) {
    std::set<std::string> names;
    for (const auto& object : engineInput.objects()) {
      for (unsigned index = 0; index < object.numFields(); ++index) {
        // Fields that are unset or blank name nothing and are skipped. All other texts are kept,
        // numbers and keys included, as the callers pick out the names they look for.
        if (const auto text = object.getString(index); text && !text->empty()) {
          names.insert(*text);
        }
      }
    }
    return names;
  }

}  // namespace

// The file is not refused: every loop, pump, chiller, boiler, water coil and
// fan coil comes in on the loop and in the zone the file puts it, and the
// loops, pumps, plant sizing and the outdoor-air controller keep the values
// of the engine's later fields.
TEST_F(FanCoilOfficeImport, comesInWithItsPlantAndTheEngineFieldsOfItsLoopsAndPumps) {
  EXPECT_EQ("IDF Import", dialogs().shown().back().title);
  EXPECT_FALSE(m_details.contains("=============== Errors")) << m_details.toStdString();
  // No line may say "skipped the", the wording used for an object the reader passed over, nor "at
  // most". The lines found are not needed, only that there are none.
  EXPECT_TRUE(linesNaming({"at most", "skipped the"}).isEmpty()) << m_details.toStdString();
  for (const char* line :
       {" * PlantLoop: 2 read, 2 translated\n", " * Pump:VariableSpeed: 1 read, 1 translated\n",
        " * Pump:ConstantSpeed: 1 read, 1 translated\n", " * Chiller:Electric:EIR: 1 read, 1 translated\n",
        " * Boiler:HotWater: 1 read, 1 translated\n", " * Coil:Cooling:Water: 3 read, 3 translated\n",
        " * Coil:Heating:Water: 3 read, 3 translated\n", " * ZoneHVAC:FourPipeFanCoil: 2 read, 2 translated\n"}) {
    EXPECT_TRUE(m_details.contains(line)) << line << "\n" << m_details.toStdString();
  }

  // One handle is used for all the queries below, so they speak of the same model.
  const model::Model model = document()->model();
  std::map<std::string, std::string> loops;
  // The six calls gather every component that has to sit on a plant loop into one map; names must
  // differ between the types, or a later one would overwrite an earlier one.
  recordLoops(model.getConcreteModelObjects<model::PumpVariableSpeed>(), loops);
  recordLoops(model.getConcreteModelObjects<model::PumpConstantSpeed>(), loops);
  recordLoops(model.getConcreteModelObjects<model::ChillerElectricEIR>(), loops);
  recordLoops(model.getConcreteModelObjects<model::BoilerHotWater>(), loops);
  recordLoops(model.getConcreteModelObjects<model::CoilCoolingWater>(), loops);
  recordLoops(model.getConcreteModelObjects<model::CoilHeatingWater>(), loops);
  const std::string chilled = "Chilled Water Loop";
  const std::string hot = "Hot Water Loop";
  // Ten entries, five on each loop. As the whole map is compared, a component on the wrong loop,
  // on none, missing or made twice under another name fails at once.
  EXPECT_EQ((std::map<std::string, std::string>{{"CHW Pump", chilled},
                                                {"Air Cooled Chiller", chilled},
                                                {"DOAS Cooling Coil", chilled},
                                                {"Open Office Fan Coil Cooling Coil", chilled},
                                                {"Meeting Room Fan Coil Cooling Coil", chilled},
                                                {"HW Pump", hot},
                                                {"Gas Boiler", hot},
                                                {"DOAS Heating Coil", hot},
                                                {"Open Office Fan Coil Heating Coil", hot},
                                                {"Meeting Room Fan Coil Heating Coil", hot}}),
            loops);

  // Built in the same way as the loops: a unit that lost its zone is recorded as "no zone" and not
  // passed over.
  std::map<std::string, std::string> fanCoilZones;
  for (const auto& unit : model.getConcreteModelObjects<model::ZoneHVACFourPipeFanCoil>()) {
    fanCoilZones[unit.nameString()] = unit.thermalZone() ? unit.thermalZone()->nameString() : std::string("no zone");
    // The coils carry the unit's name as a prefix, so this also shows that the two units did not
    // exchange their coils.
    EXPECT_EQ(unit.nameString() + " Cooling Coil", unit.coolingCoil().nameString());
    EXPECT_EQ(unit.nameString() + " Heating Coil", unit.heatingCoil().nameString());
  }
  EXPECT_EQ((std::map<std::string, std::string>{{"Open Office Fan Coil", "Open Office"},
                                                {"Meeting Room Fan Coil", "Meeting Room"}}),
            fanCoilZones);

  // Lets the fields of several object types be checked by one loop. The values are texts because
  // they are compared as they are written in the object.
  struct FieldValue
  {
    IddObjectType::domain type;
    const char* name;
    const char* field;
    const char* value;
  };
  // To check another field, add a row here. The field must be spelled as in the object's
  // dictionary entry, otherwise fieldText() finds no such field and returns an empty text.
  const FieldValue values[] = {
    {IddObjectType::VT_PlantLoop, "Chilled Water Loop", "Plant Loop Demand Calculation Scheme", "SingleSetpoint"},
    {IddObjectType::VT_PlantLoop, "Chilled Water Loop", "Common Pipe Simulation", "None"},
    {IddObjectType::VT_PlantLoop, "Chilled Water Loop", "Pressure Simulation Type", "None"},
    {IddObjectType::VT_PlantLoop, "Chilled Water Loop", "Loop Circulation Time", "2"},
    {IddObjectType::VT_PlantLoop, "Hot Water Loop", "Common Pipe Simulation", "None"},
    {IddObjectType::VT_PlantLoop, "Hot Water Loop", "Loop Circulation Time", "2"},
    {IddObjectType::VT_Pump_VariableSpeed, "CHW Pump", "Skin Loss Radiative Fraction", "0.5"},
    {IddObjectType::VT_Pump_VariableSpeed, "CHW Pump", "Design Power Sizing Method", "PowerPerFlow"},
    {IddObjectType::VT_Pump_VariableSpeed, "CHW Pump", "Design Electric Power per Unit Flow Rate", "300000"},
    {IddObjectType::VT_Pump_VariableSpeed, "CHW Pump", "Design Minimum Flow Rate Fraction", "0.25"},
    {IddObjectType::VT_Pump_VariableSpeed, "CHW Pump", "End-Use Subcategory", "Chilled Water Pumps"},
    {IddObjectType::VT_Pump_ConstantSpeed, "HW Pump", "Skin Loss Radiative Fraction", "0.5"},
    {IddObjectType::VT_Pump_ConstantSpeed, "HW Pump", "Design Power Sizing Method", "PowerPerFlowPerPressure"},
    {IddObjectType::VT_Pump_ConstantSpeed, "HW Pump", "End-Use Subcategory", "Hot Water Pumps"},
    {IddObjectType::VT_Controller_OutdoorAir, "DOAS Outdoor Air Controller", "Economizer Control Type",
     "DifferentialDryBulb"},
    {IddObjectType::VT_Controller_OutdoorAir, "DOAS Outdoor Air Controller", "Heat Recovery Bypass Control Type",
     "BypassWhenOAFlowGreaterThanMinimum"},
  };
  for (const FieldValue& expected : values) {
    // Puts the object's and the field's name into each failure message, without which the rows
    // could not be told apart.
    SCOPED_TRACE(std::string(expected.name) + ": " + expected.field);
    const auto object = model.getObjectByTypeAndName(IddObjectType(expected.type), expected.name);
    // Fatal, because the object is read through the optional on the next line.
    ASSERT_TRUE(object);
    EXPECT_EQ(expected.value, fieldText(*object, expected.field));
  }
  for (const auto& loop : model.getConcreteModelObjects<model::PlantLoop>()) {
    SCOPED_TRACE(loop.nameString());
    const auto sizing = loop.sizingPlant();
    // The report above counts two plant loops, so a loop that is not the chilled-water one is
    // taken to be the hot-water one.
    EXPECT_EQ(loop.nameString() == chilled ? "Cooling" : "Heating", fieldText(sizing, "Loop Type"));
    EXPECT_EQ("NonCoincident", fieldText(sizing, "Sizing Option"));
    EXPECT_EQ("1", fieldText(sizing, "Zone Timesteps in Averaging Window"));
    EXPECT_EQ("None", fieldText(sizing, "Coincident Sizing Factor Mode"));
  }
}

// Every zone keeps its thermostat, named like a handle as the file names it,
// with its own heating and cooling schedules, and the details say nothing of
// a thermostat left out.
TEST_F(FanCoilOfficeImport, keepsEveryThermostatTheFileNamesLikeAHandle) {
  // What the file says about one zone: its thermostat's name and the two schedules the thermostat
  // points to.
  struct Thermostat
  {
    const char* zone;
    // Has the braces and digits of a handle but is an ordinary name here. An import that took it
    // for a handle would look for an object by that handle and find none.
    const char* name;
    const char* heating;
    const char* cooling;
  };
  const Thermostat thermostats[] = {
    {"Open Office", "{7a67d3f9-0046-486f-9074-b87aff7ca0a9}", "Office Heating Setpoint", "Office Cooling Setpoint"},
    {"Meeting Room", "{89be7f85-b06f-4ab7-ba24-c0c82ae9f1b3}", "Meeting Room Heating Setpoint",
     "Meeting Room Cooling Setpoint"},
  };
  const model::Model model = document()->model();
  // The table below has a row for each of the two zones, so no zone goes unchecked.
  EXPECT_EQ(2u, model.getConcreteModelObjects<model::ThermalZone>().size());
  for (const Thermostat& expected : thermostats) {
    SCOPED_TRACE(expected.zone);
    const auto zone = model.getModelObjectByName<model::ThermalZone>(expected.zone);
    ASSERT_TRUE(zone);
    const auto thermostat = zone->thermostatSetpointDualSetpoint();
    // The text of the box goes into the message, as that is where a reason for a missing
    // thermostat would stand.
    ASSERT_TRUE(thermostat) << m_details.toStdString();
    EXPECT_EQ(expected.name, thermostat->nameString());
    const auto heating = thermostat->heatingSetpointTemperatureSchedule();
    const auto cooling = thermostat->coolingSetpointTemperatureSchedule();
    // A missing schedule is turned into an empty text, which differs from the expected name, so it
    // fails the check without being read.
    EXPECT_EQ(expected.heating, heating ? heating->nameString() : std::string());
    EXPECT_EQ(expected.cooling, cooling ? cooling->nameString() : std::string());
  }
  for (const char* line : {" * ZoneControl:Thermostat: 2 read, 2 translated\n",
                           " * ThermostatSetpoint:DualSetpoint: 2 read, 2 translated\n"}) {
    EXPECT_TRUE(m_details.contains(line)) << line << "\n" << m_details.toStdString();
  }
  // Cuts off everything from the counts on. Their rows name ZoneControl:Thermostat and
  // ThermostatSetpoint:DualSetpoint by right, so only the part before them can be searched for
  // complaints.
  const QString beforeCounts = m_details.section(QStringLiteral("=========== Objects by type"), 0, 0);
  // Case is ignored so that a message that speaks of a "thermostat" in plain words is caught as
  // well as one that gives the type.
  EXPECT_FALSE(beforeCounts.contains("Thermostat", Qt::CaseInsensitive)) << m_details.toStdString();
}

// Every set-point manager of the file is on the nodes it names, a node list's
// included; the mixed-air ones keep their reference and fan nodes, and the
// loops' ones sit on their supply outlets. The details say no node was left
// out, and the export of what came in is engine input with no finding.
TEST_F(FanCoilOfficeImport, keepsEverySetpointManagerOnItsNodesAndExportsRunnable) {
  struct Manager
  {
    const char* name;
    // The unwrapped enumeration value, which the table can hold as a constant; it is turned into
    // an IddObjectType where it is compared.
    IddObjectType::domain type;
    // More than one entry stands for a node list in the file. Each node is then checked on its
    // own.
    std::vector<std::string> nodes;
    // A mixed-air manager's reference, fan inlet and fan outlet nodes.
    std::vector<std::string> controlNodes;
    // The plant loop whose supply outlet the node is.
    const char* loop = nullptr;
  };
  // In the order reference, fan inlet, fan outlet. The fan's outlet is also the reference node,
  // which is why the supply outlet appears twice.
  const std::vector<std::string> doasFan = {"DOAS Supply Outlet Node", "DOAS Heating Coil Outlet Node",
                                            "DOAS Supply Outlet Node"};
  // Both mixed-air managers share the same fan, while the coil temperature manager sits on two
  // nodes. Only the last two entries name a plant loop, as the others belong to the air side.
  const Manager managers[] = {
    {"DOAS Mixed Air Temperature Manager",
     IddObjectType::VT_SetpointManager_MixedAir,
     {"DOAS Mixed Air Node"},
     doasFan},
    {"DOAS Coil Temperature Manager",
     IddObjectType::VT_SetpointManager_MixedAir,
     {"DOAS Cooling Coil Outlet Node", "DOAS Heating Coil Outlet Node"},
     doasFan},
    {"DOAS Supply Air Temperature Manager",
     IddObjectType::VT_SetpointManager_Scheduled,
     {"DOAS Supply Outlet Node"},
     {}},
    {"CHW Supply Temperature Manager",
     IddObjectType::VT_SetpointManager_Scheduled,
     {"CHW Supply Outlet Node"},
     {},
     "Chilled Water Loop"},
    {"HW Supply Temperature Reset",
     IddObjectType::VT_SetpointManager_OutdoorAirReset,
     {"HW Supply Outlet Node"},
     {},
     "Hot Water Loop"},
  };
  const model::Model model = document()->model();
  // Turns a missing node into the word "none", so the comparison of the three control nodes shows
  // which of them was lost.
  const auto nameOf = [](const std::optional<model::Node>& node) {
    return node ? node->nameString() : std::string("none");
  };
  for (const Manager& expected : managers) {
    for (const std::string& nodeName : expected.nodes) {
      SCOPED_TRACE(std::string(expected.name) + " on " + nodeName);
      const auto node = model.getModelObjectByName<model::Node>(nodeName);
      if (!node) {
        // Reports and goes on to the next node, so one run shows every node that is missing and
        // not just the first.
        ADD_FAILURE() << "no node " << nodeName;
        continue;
      }
      if (expected.loop) {
        const auto loop = model.getModelObjectByName<model::PlantLoop>(expected.loop);
        // The loop is tested first, so its outlet is asked for only when it was found. The
        // manager's node has to be the very node at the loop's supply outlet and not merely one of
        // the same name.
        EXPECT_TRUE(loop && loop->supplyOutletNodes().front() == *node);
      }
      std::vector<model::SetpointManager> onNode;
      // Only managers of the expected type are collected, since a node could carry managers of
      // other types beside the one looked for.
      for (const auto& manager : node->setpointManagers()) {
        if (manager.iddObjectType() == IddObjectType(expected.type)) {
          onNode.push_back(manager);
        }
      }
      // None means that the manager was lost, two that it was put on the node twice. Both are
      // reported here, and the checks below need exactly one.
      if (onNode.size() != 1) {
        ADD_FAILURE() << onNode.size() << " managers of the type on the node";
        continue;
      }
      // A manager of a node list may be one per node, named apart.
      if (expected.nodes.size() == 1) {
        EXPECT_EQ(expected.name, onNode.front().nameString());
      }
      // Filled for the mixed-air managers only. The scheduled and the reset ones have no such
      // nodes, so for them the block is passed over and their empty controlNodes is not compared.
      if (const auto mixed = onNode.front().optionalCast<model::SetpointManagerMixedAir>()) {
        EXPECT_EQ(expected.controlNodes, (std::vector<std::string>{nameOf(mixed->referenceSetpointNode()),
                                                                   nameOf(mixed->fanInletNode()),
                                                                   nameOf(mixed->fanOutletNode())}));
      }
    }
  }
  // One text for each of the four node fields a manager can lose. The message prints every "left
  // out" line, which may show more than the four searched for.
  EXPECT_TRUE(linesNaming({"left out Setpoint Node", "left out Reference Setpoint Node", "left out Fan Inlet Node",
                           "left out Fan Outlet Node"})
                .isEmpty())
    << linesNaming({"left out"}).join('\n').toStdString();

  // The export is run on the imported model as it is, so a manager that points to something not
  // exported would be found by the check of the engine input.
  energyplus::ForwardTranslator forward;
  const Workspace engineInput = forward.translateModel(document()->model());
  const auto report = test::checkEngineInput(engineInput);
  EXPECT_TRUE(report.passes()) << report;
}

// A modeller takes the meeting room's fan coil off both its loops, as in a
// half-built model: the export leaves the fan coil out, and with it
// everything of it, so that no written object names the unit, its parts or
// their nodes, and the engine input has no finding.
TEST_F(FanCoilOfficeImport, aFanCoilOffItsLoopsLeavesNothingOfItInTheExport) {
  // A Model is a handle to shared data, so taking the coils off their loops below changes what
  // this model holds when it is translated.
  const model::Model model = document()->model();
  const auto unit = model.getModelObjectByName<model::ZoneHVACFourPipeFanCoil>("Meeting Room Fan Coil");
  ASSERT_TRUE(unit);
  // The unit returns its coils in a general form; the concrete type is needed to take them off the
  // loop. The cast throws if the coil is of another type, which ends the test.
  auto cooling = unit->coolingCoil().cast<model::CoilCoolingWater>();
  auto heating = unit->heatingCoil().cast<model::CoilHeatingWater>();
  // Both removals must succeed. With one coil still on its loop this would be another situation
  // from the one the test describes.
  ASSERT_TRUE(cooling.removeFromPlantLoop());
  ASSERT_TRUE(heating.removeFromPlantLoop());

  energyplus::ForwardTranslator forward;
  const Workspace engineInput = forward.translateModel(model);
  EXPECT_FALSE(engineInput.getObjectByTypeAndName(IddObjectType::ZoneHVAC_FourPipeFanCoil, "Meeting Room Fan Coil"));
  // The counter-check: the unit that was not touched must still be written, so an export that
  // drops all fan coils does not pass.
  EXPECT_TRUE(engineInput.getObjectByTypeAndName(IddObjectType::ZoneHVAC_FourPipeFanCoil, "Open Office Fan Coil"));
  // The fixture names the unit's parts and their nodes after the unit.
  std::vector<std::string> leftBehind;
  // Goes through the fields of all objects and not only through their names, because a branch, a
  // connector or a node list could still mention a part of the unit that is gone.
  for (const auto& name : namesIn(engineInput)) {
    // rfind with position 0 can match only at the start, so this is a test for the prefix.
    // "Meeting Room Fan Coil Cooling Coil" is caught, while the zone "Meeting Room" and its
    // schedules are not.
    if (name.rfind("Meeting Room Fan Coil", 0) == 0) {
      leftBehind.push_back(name);
    }
  }
  // The names are gathered first and checked together, so the message lists everything that was
  // left behind at once.
  EXPECT_TRUE(leftBehind.empty()) << ::testing::PrintToString(leftBehind);
  const auto report = test::checkEngineInput(engineInput);
  EXPECT_TRUE(report.passes()) << report;
}

}  // namespace vantora::test
