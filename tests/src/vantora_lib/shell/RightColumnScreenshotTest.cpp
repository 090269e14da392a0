// Renders the right column as a modeller sees it, for a look at the pictures
// in <build>/screenshots: the lists of two tabs, the inspector and the
// measure-step editor.

#include "RightColumnSupport.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/tabs/HorizontalTabWidget.hpp>
#include <shared_gui_components/measures/EditController.hpp>
#include <shared_gui_components/measures/WorkflowController.hpp>
#include <vantora_lib/document/VTAppBase.hpp>

#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/geometry/Space.hpp>

#include <shared_gui_components/lists/ModelObjectTypeListView.hpp>
#include <shared_gui_components/widgets/FittedLabel.hpp>

#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <map>

using namespace vantora;

namespace {

class RightColumnScreenshotTest : public test::DocumentFixture
{
 protected:
  // Queued calls run before the picture is taken, so updates that a page change has posted are
  // already in it. The hvacLibraryTitles test also relies on this to measure a settled layout.
  static void save(QWidget& widget, const QString& name) {
    test::runQueuedCalls();
    test::saveScreenshot(widget, name);
  }
};

}  // namespace

TEST_F(RightColumnScreenshotTest, rendersEachPage) {
  model::Model model;
  model::Construction(model).setName("Exterior Wall");
  model::Construction(model).setName("Interior Floor");
  model::Space space(model);
  space.setName("Open Office");
  const auto document = openDocument(model, toQString(toPath(test::suiteDir().path()) / "Shots.vtm"));
  MainRightColumnController& column = test::mainRightColumn(*document);
  HorizontalTabWidget& view = *column.mainRightColumnView();
  document->mainWindow()->resize(1280, 760);

  test::configureFor(column, LOADS, 0);
  view.setCurrentId(0);
  save(view, "right_column_loads_my_model");
  view.setCurrentId(1);
  save(view, "right_column_loads_library");
  // No page is picked after this call, so the picture shows whichever one configureFor leaves
  // current.
  test::configureFor(column, HVAC_SYSTEMS, 0);
  save(view, "right_column_hvac_library");

  model::OptionalModelObject object = space;
  column.inspectModelObject(object, false);
  save(view, "right_column_edit");

  test::configureFor(column, MEASURES, 0);
  view.setCurrentId(2);
  // Taken before a step is handed to the controller, so this picture has the editor in its empty
  // state.
  save(view, "right_column_measures_edit_empty");
  // The test adds no measure of this name to the project, so the name and both descriptions are
  // set on the step by hand.
  MeasureStep step("not_in_the_project");
  step.setName("Add Overhangs");
  step.setDescription("Adds overhangs to south windows.");
  step.setModelerDescription("Walks the sub-surfaces and adds a shading surface above each.");
  measuretab::MeasureStepItem item(MeasureType::ModelMeasure, step, VTAppBase::instance());
  column.measuresEditController()->setMeasureStepItem(&item, VTAppBase::instance());
  save(view, "right_column_measures_edit_step");
  // The controller was given a pointer to the local item, so it is reset while the item is still
  // alive; the item is destroyed when the test returns, before the document.
  column.measuresEditController()->reset();
}

// At the column's narrowest, every section title of the HVAC library reads
// within what the column shows beside its scroll bar, each line whole or
// visibly shortened, and no two titles read alike.
TEST_F(RightColumnScreenshotTest, hvacLibraryTitlesReadWithinTheColumn) {
  // An empty model is enough, since the titles checked here come from the library page.
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "Titles.vtm"));
  MainRightColumnController& column = test::mainRightColumn(*document);
  HorizontalTabWidget& view = *column.mainRightColumnView();
  test::configureFor(column, HVAC_SYSTEMS, 0);
  view.setCurrentId(1);
  // The width must be set before save, which lets the layout settle; all the measurements below
  // read the geometry that results.
  view.resize(235, 700);
  save(view, "right_column_hvac_library_titles");

  auto* list = qobject_cast<ModelObjectTypeListView*>(column.libraryView()->currentWidget());
  ASSERT_NE(list, nullptr);
  auto* scroll = list->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  const QWidget* viewport = scroll->viewport();
  EXPECT_LE(scroll->widget()->width(), viewport->width()) << "nothing to scroll sideways";
  std::map<QString, int> readings;
  int titles = 0;
  for (VTCollapsibleItem* section : list->collapsibleItems()) {
    const auto* title = section->header()->findChild<FittedLabel*>("H2");
    ASSERT_NE(title, nullptr);
    ++titles;
    SCOPED_TRACE(title->fullText().toStdString());
    // The title's text area is moved into viewport coordinates, so it can be compared with what is
    // visible beside the scroll bar.
    const QRect shown(title->mapTo(viewport, title->contentsRect().topLeft()), title->contentsRect().size());
    EXPECT_GE(shown.left(), 0);
    // QRect::right() is the last pixel inside the rectangle, hence the minus one: in a viewport
    // 200 wide, the last visible column is 199.
    EXPECT_LE(shown.right(), viewport->width() - 1);
    const QFontMetrics metrics(title->font());
    // The height of 10000 leaves room for any number of wrapped lines, so the result is the size
    // the text really needs at this width. A single word too long to wrap comes out wider than
    // shown and fails the width check.
    const QRect needed =
      metrics.boundingRect(QRect(0, 0, shown.width(), 10000), Qt::TextWordWrap, title->text());
    EXPECT_LE(needed.width(), shown.width());
    EXPECT_LE(needed.height(), title->height());
    // Counts the text as displayed, not fullText, since shortening can make two different titles
    // look the same. simplified() turns line breaks into spaces, so titles that differ only in
    // where they wrap count as one reading.
    ++readings[title->text().simplified()];
  }
  // Keeps the loop from passing on a list that is empty or barely filled, where it would have
  // checked little or nothing.
  EXPECT_GT(titles, 50);
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  save(view, "right_column_hvac_library_titles_end");
  // A count of 2 means that two sections show the same text; the message names it.
  for (const auto& [text, count] : readings) {
    EXPECT_EQ(count, 1) << text.toStdString();
  }
}
