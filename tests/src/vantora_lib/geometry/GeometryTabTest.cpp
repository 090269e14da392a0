// The Geometry main tab: its two sub-tabs, one page alive at a time, a fresh
// preview on every visit of "3D View", and the tab as the document shows it.

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "src/vantora_lib/SubTabButtons.hpp"

#include "sdk/model/GeometryFixture.hpp"

#include <shared_gui_components/widgets/ProgressBarWithError.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/geometry/EditorWebView.hpp>
#include <vantora_lib/geometry/GeometryEditorController.hpp>
#include <vantora_lib/geometry/GeometryPreviewController.hpp>
#include <vantora_lib/geometry/GeometryTabController.hpp>
#include <vantora_lib/geometry/PreviewWebView.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

using namespace vantora;

namespace {

// Every test starts with a document opened on the small building's model. Two tests build a tab
// controller of their own on that model, and the last one drives the tab the document makes.
// previewOf then finds the live preview, and answered waits until its page has settled.
class GeometryTabTest : public test::DocumentFixture
{
 protected:
  void SetUp() override {
    test::DocumentFixture::SetUp();
    m_document = openDocument(m_building.model);
  }

  void TearDown() override {
    // Let go before the base class tears down, so this reference does not keep the document alive
    // beyond that.
    m_document.reset();
    test::DocumentFixture::TearDown();
  }

  test::SmallBuilding m_building;
  std::shared_ptr<VTDocument> m_document;
};

// Null while no page exists, while the editor is the current page, or before the controller has a
// view: the cast gives null for a null or differently typed controller. Callers check the result
// before using it.
PreviewWebView* previewOf(const GeometryTabController& tab) {
  auto* preview = qobject_cast<GeometryPreviewController*>(tab.currentController());
  return preview != nullptr && preview->view() != nullptr ? preview->view()->previewWebView() : nullptr;
}

// Runs the event loop for up to a minute, which the page needs to load. The bar also reaches 100
// when a page fails, so true means settled, not drawn.
bool answered(const PreviewWebView& preview) {
  return QTest::qWaitFor([&] { return preview.progressBar()->value() == 100 && !preview.isWaitingForPage(); }, 60000);
}

TEST_F(GeometryTabTest, everyVisitOfTheThreeDViewBuildsAFreshPreview) {
  GeometryTabController tab(false, m_building.model);
  EXPECT_EQ(tab.mainTabView()->tabType(), MainTabView::SUB_TABS);
  // The empty name matches any label, so the search stays with direct children and cannot pick one
  // deeper in the tab.
  EXPECT_EQ(tab.mainTabView()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->text(),
            QStringLiteral("Geometry"));
  EXPECT_EQ(test::subTabButtonLabels(*tab.mainTabView()), (std::vector<std::string>{"3D View", "Editor"}));
  EXPECT_EQ(tab.currentController(), nullptr) << "adding the buttons builds no page";
  EXPECT_EQ(tab.currentIndex(), -1);

  tab.setSubTab(0);
  // A QPointer turns null when its object is deleted, which lets the test see the page go.
  QPointer<PreviewWebView> first = previewOf(tab);
  ASSERT_FALSE(first.isNull());
  EXPECT_FALSE(first->isIP());
  EXPECT_TRUE(tab.mainTabView()->isAncestorOf(first));
  // The tab is never shown here, so isVisible would be false; this asks whether the page would
  // show along with the tab.
  EXPECT_TRUE(first->isVisibleTo(tab.mainTabView()));
  tab.setSubTab(0);
  EXPECT_EQ(previewOf(tab), first.data()) << "the same choice builds nothing";

  tab.setSubTab(1);
  // No events run between the choice and this check, so the page is deleted within setSubTab
  // itself.
  EXPECT_TRUE(first.isNull()) << "the preview is gone with its sub-tab";
  auto* editor = qobject_cast<GeometryEditorController*>(tab.currentController());
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor->view(), nullptr);
  EXPECT_NE(editor->view()->editorWebView(), nullptr);
  EXPECT_TRUE(editor->view()->isVisibleTo(tab.mainTabView()));

  // Through the buttons, as the modeller does it.
  QPointer<GeometryEditorView> editorView = editor->view();
  ASSERT_TRUE(tab.mainTabView()->selectSubTab(0));
  EXPECT_TRUE(editorView.isNull());
  EXPECT_EQ(tab.currentIndex(), 0);
  PreviewWebView* second = previewOf(tab);
  ASSERT_NE(second, nullptr);
  // A new view may get the old one's address, so the count, not the pointer, shows that it is
  // fresh.
  EXPECT_EQ(second->translationCount(), 0) << "a fresh view, which translates once its page is there";
  ASSERT_TRUE(answered(*second));
  EXPECT_EQ(second->translationCount(), 1);
  EXPECT_FALSE(second->packedScene().isEmpty());
}

TEST_F(GeometryTabTest, anUnknownSubTabIsAssertedAndLeavesNoPage) {
  GeometryTabController tab(true, m_building.model);
  tab.setSubTab(0);
  // Created after the valid choice, so that the log covers just the unknown one.
  const test::AssertionLog assertions;
  tab.setSubTab(2);
  EXPECT_EQ(assertions.expressions(), std::vector<std::string>{"false"});
  EXPECT_EQ(tab.currentController(), nullptr);
  // The index keeps the unknown choice although no page stands behind it, and the next valid
  // choice still builds one.
  EXPECT_EQ(tab.currentIndex(), 2);
  tab.setSubTab(1);
  EXPECT_NE(tab.currentController(), nullptr);
}

TEST_F(GeometryTabTest, theDocumentShowsTheTabWithItsPreview) {
  m_document->onVerticalTabSelected(GEOMETRY);
  test::runQueuedCalls();
  auto* tab = qobject_cast<GeometryTabController*>(m_document->mainTabController());
  ASSERT_NE(tab, nullptr);
  // The document picks the first sub-tab itself, while a bare controller stays at -1.
  EXPECT_EQ(tab->currentIndex(), 0);
  PreviewWebView* preview = previewOf(*tab);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->isIP(), m_document->mainWindow()->displayIP());

  // The page answers, with its scene drawn or its message shown, and the window is usable again.
  ASSERT_TRUE(answered(*preview));
  EXPECT_TRUE(m_document->mainWindow()->isEnabled());
  // An error would set a red style sheet, which the value of 100 alone does not reveal.
  EXPECT_TRUE(preview->progressBar()->styleSheet().isEmpty()) << "the shipped page loads";
  EXPECT_EQ(preview->translationCount(), 1);

  QWidget* window = m_document->mainWindow();
  window->resize(1400, 800);
  test::runQueuedCalls();
  test::saveScreenshot(*window, QStringLiteral("geometry_tab"));

  m_document->mainWindow()->currentTabView()->selectSubTab(1);
  test::runQueuedCalls();
  EXPECT_EQ(m_document->currentSubTabId(), 1);
  test::saveScreenshot(*window, QStringLiteral("geometry_tab_editor"));
}

}  // namespace
