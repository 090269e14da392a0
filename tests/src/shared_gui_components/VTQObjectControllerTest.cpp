// The controller base: what it adopts dies with it, exactly once.

#include <shared_gui_components/VTQObjectController.hpp>

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantora;

namespace {

class Controller : public VTQObjectController
{
 public:
  using VTQObjectController::adoptedObjects;
  using VTQObjectController::adoptQObject;
};

}  // namespace

TEST(VTQObjectControllerTest, deletesWhatItAdoptedAndSkipsWhatDiedFirst) {
  auto controller = std::make_unique<Controller>();
  auto* parent = new QWidget();
  auto* child = new QWidget(parent);  // dies with its parent, first in the list
  auto* gone = new QObject();
  const QPointer<QWidget> parentAlive(parent);
  const QPointer<QWidget> childAlive(child);
  controller->adoptQObject(child);
  controller->adoptQObject(gone);
  controller->adoptQObject(parent);

  delete gone;
  ASSERT_EQ(controller->adoptedObjects().size(), 3u);
  EXPECT_EQ(controller->adoptedObjects()[1], nullptr);

  controller.reset();
  EXPECT_FALSE(parentAlive);
  EXPECT_FALSE(childAlive);
}

TEST(VTQObjectControllerTest, anObjectThatTakesAnotherAlongIsNotDeletedTwice) {
  auto controller = std::make_unique<Controller>();
  auto* parent = new QWidget();
  auto* child = new QWidget(parent);
  const QPointer<QWidget> childAlive(child);
  // The parent first: deleting it deletes the child, whose entry then clears.
  controller->adoptQObject(parent);
  controller->adoptQObject(child);
  controller.reset();
  EXPECT_FALSE(childAlive);
}
