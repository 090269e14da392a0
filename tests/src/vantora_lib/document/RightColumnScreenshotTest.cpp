// Renders the right column as a modeller sees it, for a look at the pictures
// in <build>/screenshots: the lists of two tabs and the inspector.

#include "RightColumnSupport.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/HorizontalTabWidget.hpp>

#include <roriruveru/model/Construction.hpp>
#include <roriruveru/model/Space.hpp>

#include <gtest/gtest.h>

using namespace vantora;

namespace {

// Opens a document on a small model with two constructions and one space, steps the right column
// through its library lists and its inspector, and saves a picture at each stop. The pictures are
// for a person to look at; the test compares no pixels. The pictures go through one helper that
// runs the queued calls first, so updates posted to the event loop reach the widget before it is
// captured.
class RightColumnScreenshotTest : public test::DocumentFixture
{
 protected:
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
  MainRightColumnController& column = *document->mainRightColumnController();
  HorizontalTabWidget& view = *column.mainRightColumnView();
  document->mainWindow()->resize(1280, 760);

  // One configuration of the loads tab gives two pictures: id 0 shows the model's own list and id
  // 1 the library's.
  test::configureFor(column, LOADS, 0);
  view.setCurrentId(0);
  save(view, "right_column_loads_my_model");
  view.setCurrentId(1);
  save(view, "right_column_loads_library");
  test::configureFor(column, HVAC_SYSTEMS, 0);
  save(view, "right_column_hvac_library");

  model::OptionalModelObject object = space;
  column.inspectModelObject(object, false);
  save(view, "right_column_edit");
}
