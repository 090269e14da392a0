// The two settings tabs inside a document: what opening them does to the
// modified mark, and the document's unit switch reaching the form.

#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/simulation/SimSettingsTabController.hpp>
#include <vantora_lib/simulation/SimSettingsView.hpp>
#include <vantora_lib/simulation/VariablesTabView.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <shared_gui_components/editors/VTQuantityEdit2.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/simulation/OutputVariable.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/simulation/SizingParameters.hpp>

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace vantora;

namespace {

// An empty subclass, so that these tests form a suite of their own on top of what the document
// fixture offers.
class SettingsTabsInDocumentTest : public test::DocumentFixture
{};

// Objects the settings form adds and duplicate requests a fill removes are
// made by showing the page, not by the user: the document stays unmodified.
TEST_F(SettingsTabsInDocumentTest, OpeningATabThatFillsTheModelLeavesTheDocumentUnmodified) {
  struct Case
  {
    const char* name;
    int tab;
    // Requests beyond the first for the same variable: 1 makes the loop below create two, 0 a
    // single one.
    int duplicates;
    bool modified;
  };
  const Case cases[] = {
    {"settings", SIMULATION_SETTINGS, 0, false},
    {"variables with a duplicate request", OUTPUT_VARIABLES, 1, false},
    {"variables without one", OUTPUT_VARIABLES, 0, false},
  };
  // Numbers the files s0.vtm, s1.vtm and s2.vtm, so no case opens over the file of the one before.
  int file = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model::Model model;
    model::Space space(model);
    for (int i = 0; i <= c.duplicates; ++i) {
      model::OutputVariable("Space Air Temperature", model);
    }
    // The document opens straight on the tab, so filling the page is part of opening it and its
    // effect on the modified mark can be read below.
    const auto document =
      openDocument(model, toQString(toPath(test::suiteDir().path()) / ("s" + std::to_string(file++) + ".vtm")), c.tab);
    // Without this check a document left on another tab could pass as unmodified although the page
    // under test was never filled.
    ASSERT_EQ(document->currentVerticalTabIndex(), c.tab);
    EXPECT_EQ(document->modified(), c.modified);
    // Shows that the fill did its work: with one duplicate the model starts with two requests and
    // ends with one, so the document counts as unmodified in spite of a real change.
    EXPECT_EQ(model.getObjectsByType(model::OutputVariable::iddObjectType()).size(), 1u);
    closeDocument();
  }
}

// A sizing factor typed as text, or below what the factor may be, snaps back
// to the stored value, and the status bar says why.
TEST_F(SettingsTabsInDocumentTest, ATypedValueTheSizingFactorRefusesSaysWhyInTheStatusBar) {
  const auto document =
    openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "factors.vtm"), SIMULATION_SETTINGS);
  MainWindow& window = *document->mainWindow();
  window.resize(1100, 760);
  window.show();
  auto* view = qobject_cast<SimSettingsTabView*>(document->mainTabController()->mainTabView());
  ASSERT_NE(view, nullptr);
  QLineEdit* factor = nullptr;
  // The wanted field is picked out by its accessible name. The keys have to go to the line edit
  // inside it, so that is what the test keeps.
  for (auto* edit : view->simSettingsView()->findChildren<VTQuantityEdit2*>()) {
    if (edit->accessibleName() == "Heating Sizing Factor") {
      factor = edit->findChild<QLineEdit*>();
    }
  }
  ASSERT_NE(factor, nullptr);
  // Text and number are both read before anything is typed; they are what a refused entry has to
  // leave behind.
  const QString stored = factor->text();
  const double storedFactor = document->model().getUniqueModelObject<model::SizingParameters>().heatingSizingFactor();

  struct Case
  {
    const char* typed;
    const char* says;
  };
  const Case cases[] = {
    {"abc", "\"abc\" is not a number; the field keeps its value."},
    {"-5", "-5 is outside the values this field takes; the field keeps its value."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Removes the message of the previous case, so the text compared below can only come from this
    // entry.
    window.statusBar()->clearMessage();
    factor->setFocus();
    // Typing replaces a selection; otherwise the characters would be added to the number already
    // shown.
    factor->selectAll();
    QTest::keyClicks(factor, QString::fromLatin1(c.typed));
    QTest::keyClick(factor, Qt::Key_Return);
    EXPECT_EQ(factor->text(), stored);
    // An exact comparison of doubles is right here, because a refused entry must not write the
    // field at all.
    EXPECT_EQ(document->model().getUniqueModelObject<model::SizingParameters>().heatingSizingFactor(), storedFactor);
    EXPECT_EQ(window.statusBar()->currentMessage(), QString::fromLatin1(c.says));
  }
  test::saveScreenshot(*window.statusBar(), QStringLiteral("status_bar_refused_sizing_factor"));
}

TEST_F(SettingsTabsInDocumentTest, TheDocumentsUnitSwitchReachesTheForm) {
  const auto document =
    openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "units.vtm"), SIMULATION_SETTINGS);
  auto* view = qobject_cast<SimSettingsTabView*>(document->mainTabController()->mainTabView());
  ASSERT_NE(view, nullptr);
  VTQuantityEdit2* limit = nullptr;
  for (auto* edit : view->simSettingsView()->findChildren<VTQuantityEdit2*>()) {
    if (edit->accessibleName() == "Surface Temperature Upper Limit") {
      limit = edit;
    }
  }
  ASSERT_NE(limit, nullptr);
  // Emits the document's own signal and does not call the form, so the whole way from the document
  // to the field is tested. True stands for IP units, false for SI.
  emit document->toggleUnitsClicked(true);
  EXPECT_EQ(limit->findChild<QLabel*>()->text(), "F");
  emit document->toggleUnitsClicked(false);
  EXPECT_EQ(limit->findChild<QLabel*>()->text(), "C");
}

// Both forms scroll; the scroll bars take the sheet's background for a scroll
// area's widgets, as every scroll area of the application does.
TEST_F(SettingsTabsInDocumentTest, TheScrollBarsWearTheSheetsScrollAreaLook) {
  int file = 0;
  for (const int tab : {SIMULATION_SETTINGS, OUTPUT_VARIABLES}) {
    SCOPED_TRACE(mainTabRow(tab)->label);
    const auto path = toPath(test::suiteDir().path()) / ("b" + std::to_string(file++) + ".vtm");
    const auto document = openDocument(model::Model(), toQString(path), tab);
    auto* scrollArea = document->mainTabController()->mainTabView()->findChild<QScrollArea*>();
    ASSERT_NE(scrollArea, nullptr);
    for (QScrollBar* bar : {scrollArea->verticalScrollBar(), scrollArea->horizontalScrollBar()}) {
      // A style sheet reaches a widget when it is polished, which Qt may put off until the first
      // show. Forcing it here makes sure the palette read next is the styled one.
      bar->ensurePolished();
      EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(0xE6, 0xE6, 0xE6));
    }
    closeDocument();
  }
}

}  // namespace
