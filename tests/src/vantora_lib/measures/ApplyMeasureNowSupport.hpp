#ifndef TESTS_SRC_VANTORA_LIB_MEASURES_APPLYMEASURENOWSUPPORT_HPP
#define TESTS_SRC_VANTORA_LIB_MEASURES_APPLYMEASURENOWSUPPORT_HPP

// A saved document whose user measures folder holds the runner's fixture
// measures (their measure.xml only, so that the measure-manager server reads
// their arguments from it), and Apply Measure Now dialogs over it that run
// the test build of the tool, or a stand-in script, through the program-path seam.

#include "../DocumentFixture.hpp"
#include "support/QueuedCalls.hpp"
#include "support/BuildPaths.hpp"

#include <vantora_lib/measures/ApplyMeasureNowDialog.hpp>

#include <roriruveru/model/geometry/Building.hpp>

#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>
#include <shared_gui_components/lists/VTListView.hpp>
#include <shared_gui_components/library/LibraryTree.hpp>
#include <shared_gui_components/library/LocalLibraryController.hpp>
#include <shared_gui_components/library/LocalLibraryView.hpp>

#include <boost/filesystem.hpp>

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace vantora::test {

// Long enough for a loaded machine; a run takes about a second.
constexpr int kMeasureRunLimitMs = 120000;

inline path fixtureTool() {
  return path(vantora::test::withTestMeasures());
}

// A program a test writes; the seam hands out whatever it names.
inline path& standInTool() {
  // Function-local static: callers share one path, which starts empty and keeps its last value
  // from test to test.
  static path tool;
  return tool;
}

// Copies the path as it is at the moment of the call, so a script chosen later does not change a
// path already handed out.
inline path locateStandInTool() {
  return standInTool();
}

// Written without braces; libraryItem adds them for the comparison. An item is found only if the
// uid of its measure.xml is the same text.
inline const char* const kRenameBuilding = "6f0b8d8e-2a4c-4b8e-9f43-1d6a5c2e7b01";
inline const char* const kNotApplicable = "6f0b8d8e-2a4c-4b8e-9f43-1d6a5c2e7b02";
inline const char* const kFailingMeasure = "6f0b8d8e-2a4c-4b8e-9f43-1d6a5c2e7b03";
// Declares an argument of a type nobody knows: its arguments cannot be computed.
inline const char* const kBadArguments = "6f0b8d8e-2a4c-4b8e-9f43-1d6a5c2e7b09";

// The first measure of a library panel that `wanted` takes; null for none.
inline QSharedPointer<LibraryItem> findLibraryItem(const LocalLibraryController& library,
                                                   const std::function<bool(const LibraryItem&)>& wanted) {
  // The result of the cast is used at once, so the panel must show the type, group and subgroup
  // tree that the loops below walk.
  auto tree = qSharedPointerObjectCast<LibraryTypeListController>(library.libraryListView()->listController());
  for (const auto& type : tree->items()) {
    for (const auto& group : type->libraryGroupListController()->items()) {
      for (const auto& subGroup : group->librarySubGroupListController()->items()) {
        const auto list = subGroup->libraryListController();
        for (int i = 0; i < list->count(); ++i) {
          auto item = qSharedPointerObjectCast<LibraryItem>(list->itemAt(i));
          // A row that is no LibraryItem casts to null and is passed over, so `wanted` can take a
          // reference.
          if (item && wanted(*item)) {
            return item;
          }
        }
      }
    }
  }
  return nullptr;
}

// Owns the document and at most one dialog at a time. Tests get the dialog by reference, while the
// fixture decides when it dies.
class ApplyMeasureNowFixture : public DocumentFixture
{
 protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    for (const char* name : {"rename_building", "not_applicable", "failing_measure"}) {
      const path folder = userMeasuresDir() / name;
      boost::filesystem::create_directories(folder);
      // Overwriting lets SetUp succeed when a folder was left behind by a run that never reached
      // TearDown.
      boost::filesystem::copy_file(path(vantora::test::testDataDir()) / "cli" / "measures" / name / "measure.xml",
                                   folder / "measure.xml", boost::filesystem::copy_options::overwrite_existing);
    }
    writeBadArgumentsMeasure(userMeasuresDir() / "bad_arguments");

    model::Model model;
    model.getUniqueModelObject<model::Building>().setName("Head Office");
    m_document = openDocument(model, toQString(toPath(suiteDir().path()) / "apply_now.vtm"));
    // A fatal failure ends SetUp here; GoogleTest then skips the test body but still runs
    // TearDown, where resetting a null dialog does nothing.
    ASSERT_TRUE(m_document->save());
    app().measureManager().saveTempModel(toPath(m_document->modelTempDir()));
    m_ownWorkflow = m_document->model().workflowJSON();
  }

  // Takes things down in dependency order: the dialog before the document, queued calls while the
  // document still exists, and the measure lists refreshed after the folders are gone, so that the
  // manager does not keep entries for them.
  void TearDown() override {
    m_dialog.reset();
    runQueuedCalls();
    // Names more folders than SetUp makes; remove_all on a path that does not exist is no error.
    for (const char* name : {"rename_building", "not_applicable", "failing_measure", "bad_arguments", "edit_me"}) {
      boost::filesystem::remove_all(userMeasuresDir() / name);
    }
    m_document.reset();
    app().measureManager().updateMeasuresLists();
    DocumentFixture::TearDown();
  }

  // A second call builds the new dialog before it destroys the old one, and references from the
  // earlier call dangle from then on.
  ApplyMeasureNowDialog& makeDialog(ApplyMeasureNowDialog::ProgramLocator locator = &fixtureTool) {
    m_dialog = std::make_unique<ApplyMeasureNowDialog>(nullptr, locator);
    return *m_dialog;
  }

  static QSharedPointer<LibraryItem> libraryItem(const LocalLibraryController& library, const std::string& uid) {
    // The text of an item's uuid has braces, so kRenameBuilding is compared as
    // "{6f0b8d8e-2a4c-4b8e-9f43-1d6a5c2e7b01}".
    return findLibraryItem(library, [&](const LibraryItem& item) { return toString(item.uuid()) == "{" + uid + "}"; });
  }

  // Selects the measure in the dialog's library and shows it.
  static void show(ApplyMeasureNowDialog& dialog, const std::string& uid) {
    const auto item = libraryItem(*dialog.libraryController(), uid);
    // In a helper, a fatal assertion returns from the helper only; the calling test goes on unless
    // it checks for the failure itself.
    ASSERT_TRUE(item) << uid;
    // displayMeasure is given no item, so the selection has to be in place before the call.
    item->setSelected(true);
    dialog.displayMeasure();
  }

  // The click must leave the dialog running by the time it returns, or the wait would end at once.
  // qWaitFor processes events while it polls, so the end of the run can be noticed; the output
  // page is expected whether the measure succeeded or failed.
  static void applyAndWait(ApplyMeasureNowDialog& dialog) {
    ASSERT_TRUE(dialog.okButton()->isEnabled());
    dialog.okButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isRunning(); }, kMeasureRunLimitMs));
    EXPECT_EQ(dialog.mainPane()->currentIndex(), dialog.outputPageIdx());
  }

  // A shell script in the suite's folder that the seam will hand out.
  static void useScript(const std::string& name, const std::string& body) {
    const path script = toPath(suiteDir().path()) / (name + ".sh");
    // The stream is a temporary, closed at the end of this statement, so the script is complete
    // and no longer open for writing when it is started.
    std::ofstream(script.string(), std::ios::trunc) << "#!/bin/sh\n" << body << "\n";
    // owner_all includes the execute bit, without which the script could not be started as a
    // program.
    boost::filesystem::permissions(script, boost::filesystem::perms::owner_all);
    standInTool() = script;
  }

  std::shared_ptr<VTDocument> m_document;
  WorkflowJSON m_ownWorkflow;
  std::unique_ptr<ApplyMeasureNowDialog> m_dialog;

 private:
  static void writeBadArgumentsMeasure(const path& folder) {
    boost::filesystem::create_directories(folder);
    // The uid is spliced in from kBadArguments, so the file and the lookup cannot drift apart. The
    // argument type Colour is what makes the arguments unreadable.
    std::ofstream(toString(folder / "measure.xml"), std::ios::trunc)
      << R"(<?xml version="1.0" encoding="utf-8"?>
<measure>
  <schema_version>1.0</schema_version>
  <name>bad_arguments</name>
  <uid>)" << kBadArguments
      << R"(</uid>
  <version_id>7a1c0e52-3b5d-4c6e-8f70-0a1b2c3d4e09</version_id>
  <version_modified>2026-01-15T12:00:00Z</version_modified>
  <class_name>BadArguments</class_name>
  <display_name>Bad Arguments</display_name>
  <description>Its arguments cannot be read.</description>
  <modeler_description>For Apply Measure Now's tests.</modeler_description>
  <measure_type>ModelMeasure</measure_type>
  <language>Ruby</language>
  <taxonomy_tag>Whole Building.Space Types</taxonomy_tag>
  <arguments>
    <argument>
      <name>tint</name>
      <display_name>Tint</display_name>
      <type>Colour</type>
      <required>true</required>
      <model_dependent>false</model_dependent>
    </argument>
  </arguments>
  <files>
  </files>
</measure>
)";
  }
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_MEASURES_APPLYMEASURENOWSUPPORT_HPP
