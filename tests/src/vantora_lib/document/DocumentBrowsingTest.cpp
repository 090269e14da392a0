// Browsing a new model changes nothing: showing every tab and sub-tab, and
// opening and cancelling each dialog of the Components & Measures menu, leave
// the document unmodified.

#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "src/vantora_lib/window/MenuPath.hpp"
#include "support/ScriptedDialogs.hpp"

#include "support/LoopbackHttpServer.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/library/BuildingComponentDialog.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/facility/BuildingView.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>
#include <vantora_lib/window/MainMenu.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <QPushButton>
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

    // The Components & Measures menu, each dialog opened and cancelled.
    LoopbackHttpServer library(LoopbackHttpServer::Reply{});
    RemoteQMX::setBaseUrl(library.baseUrl().toStdString());
    dialogs().answerDialog("Apply Measure Now", [](QDialog&) { return QDialog::Rejected; });
    test::menuAction(*window.mainMenu(), {"&Components && Measures", "&Apply Measure Now"})->trigger();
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
        dialog->reject();
      } else {
        ADD_FAILURE() << entry.toStdString() << " showed no dialog";
      }
      check(entry.toStdString());
    }
    return marked;
  }
};

}  // namespace




TEST_F(DocumentBrowsingTest, aNewModelIsUnmodifiedAndCannotBeReverted) {
  const auto document = openDocument();
  EXPECT_FALSE(document->modified());
  QAction* revert = test::menuAction(*document->mainWindow()->mainMenu(), {"&File", "&Revert to Saved"});
  ASSERT_NE(revert, nullptr);
  EXPECT_FALSE(revert->isEnabled());
  // It has the model's one building, as it has its site.
  EXPECT_TRUE(document->model().getOptionalUniqueModelObject<model::Building>());
}

TEST_F(DocumentBrowsingTest, browsingANewModelLeavesItUnmodified) {
  const auto document = openDocument();
  document->mainWindow()->resize(1100, 760);
  EXPECT_EQ(browseEverything(*document), std::vector<std::string>{});
}

// The building is one per model: a new model's Facility > Building page shows
// its form, not an empty page.
TEST_F(DocumentBrowsingTest, aNewModelsBuildingPageShowsTheBuilding) {
  const auto document = openDocument();
  MainWindow& window = *document->mainWindow();
  window.resize(1100, 760);
  QTest::mouseClick(window.verticalTabWidget()->findChildren<QPushButton*>().at(FACILITY), Qt::LeftButton);
  window.currentTabView()->selectSubTab(0);
  runQueuedCalls();
  auto* page = window.findChild<BuildingInspectorView*>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isAttached());
  EXPECT_EQ(page->stackedWidget()->currentIndex(), 1);
  test::saveScreenshot(window, QStringLiteral("facility_building_new_model"));
  EXPECT_FALSE(document->modified());
}
