// Browsing a new model changes nothing: showing every tab and sub-tab,
// entering and leaving the geometry editor (again after a rename), opening
// and cancelling each dialog of the Components & Measures menu (Apply Measure
// Now with a measure selected), and a library drop a cell refuses, leave the
// document unmodified.
//
// The geometry editor's page answers only under Qt's plain event dispatcher,
// which the GeometryEditorPages ctest entry sets; elsewhere the editor is
// entered and left before its page has loaded.

#include "src/shared_gui_components/DropEvents.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/GridLooks.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "src/vantora_lib/geometry/EditorPageFixture.hpp"
#include "src/vantora_lib/measures/ApplyMeasureNowSupport.hpp"
#include "src/vantora_lib/window/MenuPath.hpp"
#include "src/vantora_lib/window/TabPath.hpp"
#include "support/ScriptedDialogs.hpp"

#include "support/LoopbackHttpServer.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/dropzones/VTDropZone2.hpp>
#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/library/BuildingComponentDialog.hpp>
#include <vantora_lib/facility/FacilityStoriesGridView.hpp>
#include <vantora_lib/geometry/EditorWebView.hpp>
#include <vantora_lib/measures/ApplyMeasureNowDialog.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/facility/BuildingView.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>
#include <vantora_lib/window/MainMenu.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>

#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantora;
using test::runQueuedCalls;
using Kind = ScriptedDialogs::Kind;

namespace {

class DocumentBrowsingTest : public test::DocumentFixture
{
 protected:
  void SetUp() override {
    test::DocumentFixture::SetUp();
    // Leaving a floor plan begun here would ask to merge it.
    QSettings().setValue("geometryMergeWarn", false);
    // A set with all it brings along, as the office library's is.
    model::StandardOpaqueMaterial brick(m_library, "Smooth", 0.1, 0.9, 1900, 800);
    model::Construction wall(m_library);
    ASSERT_TRUE(wall.insertLayer(0, brick));
    model::DefaultSurfaceConstructions exterior(m_library);
    ASSERT_TRUE(exterior.setWallConstruction(wall));
    m_librarySet.setName("Office Construction Set");
    ASSERT_TRUE(m_librarySet.setDefaultExteriorSurfaceConstructions(exterior));
  }

  std::shared_ptr<VTDocument> open(boost::optional<model::Model> model = boost::none,
                                   const QString& filePath = QString()) {
    return openDocument(std::move(model), filePath, 0, 0, m_library);
  }

  void TearDown() override {
    QSettings().remove("geometryMergeWarn");
    test::DocumentFixture::TearDown();
  }

  // Geometry > Editor shown, with a new floor plan begun when the model has
  // none (`begin`), its page loaded where pages answer, then left.
  static void enterAndLeaveTheEditor(MainWindow& window, bool begin = false) {
    test::showTab(window, GEOMETRY, 1);
    auto* editor = window.findChild<EditorWebView*>();
    ASSERT_NE(editor, nullptr);
    if (begin && editor->baseEditor() == nullptr) {
      editor->newImportClicked();
    }
    if (editor->baseEditor() != nullptr && qEnvironmentVariableIsSet("QT_NO_GLIB")) {
      ASSERT_TRUE(test::editorLoaded(*editor->baseEditor()));
    }
    window.currentTabView()->selectSubTab(0);
    runQueuedCalls();
  }

  // What a modeller would rename: a story, else the building.
  static void renameSomething(model::Model model) {
    const auto stories = model.getConcreteModelObjects<model::BuildingStory>();
    if (!stories.empty()) {
      model::BuildingStory(stories.front()).setName("Renamed Story");
    } else {
      model.getUniqueModelObject<model::Building>().setName("Renamed Building");
    }
  }

  // The library's set dropped on the first story's schedule set cell, which
  // takes schedule sets only; nothing to drop on without a story.
  void dropTheSetWhereItIsRefused(MainWindow& window) {
    test::showTab(window, FACILITY, 1);
    auto* grid = window.findChild<FacilityStoriesGridView*>();
    ASSERT_NE(grid, nullptr);
    const int column = test::columnOf(*grid->gridController(), "Default Schedule Set Name");
    VTCellWrapper* cell = column < 0 ? nullptr : grid->gridView()->cellAt(1, column);
    if (cell == nullptr) {
      return;
    }
    auto* zone = cell->findChild<VTDropZone2*>();
    ASSERT_NE(zone, nullptr);
    test::dragAndDrop(zone, itemIdFromModelObject(m_librarySet, false).toDragText());
  }

  // Every place where merely looking marked the document.
  std::vector<std::string> browseEverything(VTDocument& document) {
    std::vector<std::string> marked;
    const auto check = [&](const std::string& where) {
      runQueuedCalls();
      if (document.modified()) {
        marked.push_back(where);
        document.markAsUnmodified();
      }
    };
    check("opening");
    MainWindow& window = *document.mainWindow();
    for (int id = 0; id < verticalTabCount; ++id) {
      QTest::mouseClick(window.verticalTabWidget()->findChildren<QPushButton*>().at(id), Qt::LeftButton);
      const std::string tab = mainTabRow(id)->label;
      check(tab);
      MainTabView* view = window.currentTabView();
      for (int subTab = 0; view != nullptr && view->selectSubTab(subTab); ++subTab) {
        check(tab + " > sub-tab " + std::to_string(subTab));
        view = window.currentTabView();
      }
    }

    // The floor plan is written when the editor is left; rewritten to follow
    // a change the model had already, it is no change of the user's. A plan
    // begun and the rename are, and count as saved.
    enterAndLeaveTheEditor(window, true);
    renameSomething(document.model());
    runQueuedCalls();
    document.markAsUnmodified();
    enterAndLeaveTheEditor(window);
    check("Geometry > Editor, left after a rename");

    dropTheSetWhereItIsRefused(window);
    check("a refused library drop");

    // The Components & Measures menu, each dialog opened and cancelled.
    LoopbackHttpServer library(LoopbackHttpServer::Reply{});
    RemoteQMX::setBaseUrl(library.baseUrl().toStdString());
    // The mark must not even come and go while the dialog is open.
    bool markedWhileOpen = false;
    dialogs().answerDialog("Apply Measure Now", [&](QDialog& dialog) {
      auto& applyNow = dynamic_cast<ApplyMeasureNowDialog&>(dialog);
      markedWhileOpen = document.modified();
      // A measure selected shows its arguments, then Cancel.
      const auto measure =
        test::findLibraryItem(*applyNow.libraryController(), [](const LibraryItem&) { return true; });
      if (!measure) {
        ADD_FAILURE() << "Apply Measure Now lists no measure";
        return int(QDialog::Rejected);
      }
      measure->setSelected(true);
      applyNow.displayMeasure();
      runQueuedCalls();
      markedWhileOpen = markedWhileOpen || document.modified();
      return int(QDialog::Rejected);
    });
    test::menuAction(*window.mainMenu(), {"&Components && Measures", "&Apply Measure Now"})->trigger();
    // The dialog opens once the event loop runs.
    runQueuedCalls();
    if (markedWhileOpen) {
      marked.push_back("Apply Measure Now, while open");
    }
    check("Apply Measure Now");
    // Find Measures first brings the project's measures up to date, and says so.
    dialogs().acknowledge(Kind::Information, "Measures Updated");
    using DialogOf = BuildingComponentDialog* (VTDocument::*)() const;
    const std::vector<std::pair<QString, DialogOf>> libraries = {
      {"Find &Measures", &VTDocument::onlineMeasuresDialog},
      {"Find &Components", &VTDocument::onlineComponentsDialog}};
    for (const auto& [entry, dialogOf] : libraries) {
      test::menuAction(*window.mainMenu(), {"&Components && Measures", entry})->trigger();
      runQueuedCalls();
      if (BuildingComponentDialog* dialog = (document.*dialogOf)()) {
        check(entry.toStdString() + ", while open");
        dialog->reject();
      } else {
        ADD_FAILURE() << entry.toStdString() << " showed no dialog";
      }
      check(entry.toStdString());
    }
    return marked;
  }

  // The example model with a second story, zone and space type, and a
  // construction set, so that every grid and inspector has rows to show.
  static model::Model smallBuilding() {
    model::Model model = model::exampleModel();
    model::BuildingStory upper(model);
    upper.setName("Upper Story");
    upper.setNominalZCoordinate(3.0);
    model::ThermalZone zone(model);
    zone.setName("Upper Zone");
    model::SpaceType spaceType(model);
    spaceType.setName("Storage");
    model::Space space(model);
    space.setName("Upper Space");
    space.setBuildingStory(upper);
    space.setThermalZone(zone);
    space.setSpaceType(spaceType);
    model::DefaultConstructionSet set(model);
    set.setName("Upper Set");
    upper.setDefaultConstructionSet(set);
    return model;
  }

  // The model saved to a file of its own and opened again from that file,
  // as Open does.
  std::shared_ptr<VTDocument> reopenSaved(const model::Model& model, const std::string& name) {
    {
      const auto document = open(model);
      dialogs().answerPath(Kind::SaveFileName, "Save", toQString(folder() / ("browsed " + name)));
      if (!document->save()) {
        ADD_FAILURE() << "could not save " << name;
        return nullptr;
      }
      closeDocument();
    }
    const path file = folder() / ("browsed " + name + ".vtm");
    vtversion::VersionTranslator translator;
    const auto loaded = translator.loadModel(file);
    if (!loaded) {
      ADD_FAILURE() << "could not load " << file;
      return nullptr;
    }
    auto document = open(*loaded, toQString(file));
    if (document->modified()) {
      ADD_FAILURE() << name << " opened modified";
    }
    return document;
  }

  static path folder() { return toPath(test::suiteDir().path()); }

  model::Model m_library;
  model::DefaultConstructionSet m_librarySet{m_library};
};

}  // namespace




TEST_F(DocumentBrowsingTest, aNewModelIsUnmodifiedAndCannotBeReverted) {
  const auto document = open();
  EXPECT_FALSE(document->modified());
  QAction* revert = test::menuAction(*document->mainWindow()->mainMenu(), {"&File", "&Revert to Saved"});
  ASSERT_NE(revert, nullptr);
  EXPECT_FALSE(revert->isEnabled());
  // It has the model's one building, as it has its site.
  EXPECT_TRUE(document->model().getOptionalUniqueModelObject<model::Building>());
}

TEST_F(DocumentBrowsingTest, browsingANewModelLeavesItUnmodified) {
  const auto document = open();
  document->mainWindow()->resize(1100, 760);
  EXPECT_EQ(browseEverything(*document), std::vector<std::string>{});
}

// A reopened model is where grids and combo boxes meet objects that already
// exist: showing them must write nothing back.
TEST_F(DocumentBrowsingTest, browsingASavedModelLeavesItUnmodified) {
  const std::vector<std::pair<std::string, model::Model (*)()>> models = {
    {"empty", [] { return model::Model(); }},
    {"small building", [] { return smallBuilding(); }}};
  for (const auto& [name, make] : models) {
    SCOPED_TRACE(name);
    const auto document = reopenSaved(make(), name);
    ASSERT_NE(document, nullptr);
    document->mainWindow()->resize(1100, 760);
    EXPECT_EQ(browseEverything(*document), std::vector<std::string>{});
    closeDocument();
  }
}

// Showing a page writes nothing, yet what the user types there still counts.
TEST_F(DocumentBrowsingTest, anEditOnAShownPageMarksTheDocument) {
  struct Page
  {
    int tab;
    int subTab;
    QString name;
  };
  const std::vector<Page> pages = {
    {FACILITY, 1, "Upper Story"}, {SPACE_TYPES, 0, "Storage"}, {THERMAL_ZONES, 0, "Upper Zone"}};
  const auto document = reopenSaved(smallBuilding(), "edited");
  ASSERT_NE(document, nullptr);
  MainWindow& window = *document->mainWindow();
  window.resize(1100, 760);
  for (const Page& page : pages) {
    SCOPED_TRACE(page.name.toStdString());
    QTest::mouseClick(window.verticalTabWidget()->findChildren<QPushButton*>().at(page.tab), Qt::LeftButton);
    ASSERT_NE(window.currentTabView(), nullptr);
    window.currentTabView()->selectSubTab(page.subTab);
    runQueuedCalls();
    EXPECT_FALSE(document->modified());

    QLineEdit* edit = nullptr;
    for (QLineEdit* candidate : window.findChildren<QLineEdit*>()) {
      if (candidate->isVisible() && candidate->text() == page.name) {
        edit = candidate;
      }
    }
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "Renamed " + page.name);
    QTest::keyClick(edit, Qt::Key_Return);
    runQueuedCalls();
    EXPECT_TRUE(document->modified());
    EXPECT_TRUE(document->model().getModelObjectByName<model::ModelObject>(("Renamed " + page.name).toStdString()));
    document->markAsUnmodified();
  }
}

// The building is one per model: a new model's Facility > Building page shows
// its form, not an empty page.
TEST_F(DocumentBrowsingTest, aNewModelsBuildingPageShowsTheBuilding) {
  const auto document = open();
  MainWindow& window = *document->mainWindow();
  window.resize(1100, 760);
  test::showTab(window, FACILITY, 0);
  auto* page = window.findChild<BuildingInspectorView*>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isAttached());
  EXPECT_EQ(page->stackedWidget()->currentIndex(), 1);
  test::saveScreenshot(window, QStringLiteral("facility_building_new_model"));
  EXPECT_FALSE(document->modified());
}
