/*
 * Drives button items with mouse events sent to a real view, and checks their signals, checked
 * state and pictures. The fixture shows a scene, and each test places one button at a fixed spot
 * and presses or releases at a point inside or outside it. The events pass from the viewport
 * through the view to the item, so the view must be exposed first. The ready-made buttons need no
 * scene: they are built one by one from a parameter list and measured.
 */
#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vantora;

namespace {

// A checkable button of 20 x 20 that draws nothing of its own.
class SquareButton : public AbstractButtonItem
{
 public:
  QRectF boundingRect() const override { return QRectF(0, 0, 20, 20); }
  void paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) override {}
};

// One plain colour throughout, so that reading a single pixel tells which picture a button shows.
QPixmap filled(const QColor& colour, int size = 20) {
  QPixmap pixmap(size, size);
  pixmap.fill(colour);
  return pixmap;
}

// One button in a scene shown by a view, driven with real mouse events.
class ButtonScene : public ::testing::Test
{
 protected:
  void SetUp() override {
    m_view.setScene(&m_scene);
    m_view.setFixedSize(200, 200);
    // A fixed scene rectangle keeps the scene from growing with its items, and at 180 it fits the
    // 200 wide view without scroll bars, so scene points keep their place in the viewport.
    m_view.setSceneRect(0, 0, 180, 180);
    m_view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
  }

  // The scene owns the button from here on. At (50, 50) a button of 20 x 20 covers 50 to 70 both
  // ways.
  void place(QGraphicsItem* button) {
    m_scene.addItem(button);
    button->setPos(50, 50);
  }

  // Scene point (60, 60) is (10, 10) in the button, its centre when it is 20 wide; (150, 150)
  // misses it but is still within the scene rectangle.
  QPoint inside() const { return m_view.mapFromScene(QPointF(60, 60)); }
  QPoint outside() const { return m_view.mapFromScene(QPointF(150, 150)); }
  QWidget* viewport() { return m_view.viewport(); }

  // Declared before the view, so the view is destroyed first and does not outlive the scene it
  // shows.
  QGraphicsScene m_scene;
  QGraphicsView m_view;
};

TEST_F(ButtonScene, checkableButtonTogglesOnEveryCompletedClick) {
  auto* button = new SquareButton;
  place(button);
  QSignalSpy clicked(button, qOverload<bool>(&AbstractButtonItem::mouseClicked));
  QSignalSpy toggled(button, &AbstractButtonItem::toggled);

  QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, inside());
  QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, inside());

  ASSERT_EQ(clicked.count(), 2);
  // The signals carry the new state: true after the first click, false after the second, which
  // leaves the button unchecked.
  EXPECT_TRUE(clicked.at(0).at(0).toBool());
  EXPECT_FALSE(clicked.at(1).at(0).toBool());
  ASSERT_EQ(toggled.count(), 2);
  EXPECT_TRUE(toggled.at(0).at(0).toBool());
  EXPECT_FALSE(toggled.at(1).at(0).toBool());
  EXPECT_FALSE(button->isChecked());
}

// A press released outside the button is no click, for either kind.
TEST_F(ButtonScene, pressReleasedOutsideChangesNothing) {
  auto* checkable = new SquareButton;
  place(checkable);
  QSignalSpy toggled(checkable, &AbstractButtonItem::toggled);
  QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, inside());
  QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, outside());
  EXPECT_EQ(toggled.count(), 0);
  EXPECT_FALSE(checkable->isChecked());
  // removeItem() hands ownership back, hence the delete. It also clears the spot, as the next
  // button goes to the same position.
  m_scene.removeItem(checkable);
  delete checkable;

  auto* push = new ButtonItem(filled(Qt::red), filled(Qt::green), filled(Qt::blue));
  place(push);
  QSignalSpy clicked(push, &ButtonItem::mouseClicked);
  QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, inside());
  QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, outside());
  EXPECT_EQ(clicked.count(), 0);
  // A whole click after the abandoned press must give exactly one signal, so the press may leave
  // nothing behind.
  QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, inside());
  EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ButtonScene, pictureButtonShowsPressedPictureUntilTheRelease) {
  // Only the first picture is 30 wide, so the bounding rectangle below can have come from that one
  // alone.
  auto* push = new ButtonItem(filled(Qt::red, 30), filled(Qt::green), filled(Qt::blue));
  place(push);
  EXPECT_EQ(push->boundingRect(), QRectF(0, 0, 30, 30));
  EXPECT_EQ(push->currentImage().toImage().pixelColor(0, 0), QColor(Qt::red));
  QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, inside());
  EXPECT_EQ(push->currentImage().toImage().pixelColor(0, 0), QColor(Qt::green));
  QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, inside());
  // The pointer is still over the button, and the test only asks that the pressed picture is gone,
  // not which of the other two replaces it.
  EXPECT_NE(push->currentImage().toImage().pixelColor(0, 0), QColor(Qt::green));
}

// Holds a function instead of a button, so that the button and its pixmaps are made inside the
// running test, when the application that QPixmap needs exists.
struct ReadyMadeButton
{
  const char* name;
  std::function<ButtonItem*()> make;
};

class ReadyMadeButtons : public ::testing::TestWithParam<ReadyMadeButton>
{};

// The diagrams place these buttons by their size, which their pictures give.
TEST_P(ReadyMadeButtons, areTwentyUnitsSquare) {
  // No scene takes this button, so the test has to own it.
  std::unique_ptr<ButtonItem> button(GetParam().make());
  EXPECT_EQ(button->boundingRect(), QRectF(0, 0, 20, 20));
  EXPECT_FALSE(button->currentImage().isNull());
}

// The last argument turns the name into part of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(GraphicsButtons, ReadyMadeButtons,
                         ::testing::Values(ReadyMadeButton{"remove", [] { return new RemoveButtonItem; }},
                                           ReadyMadeButton{"zoomIn", [] { return new ZoomInButtonItem; }},
                                           ReadyMadeButton{"zoomOut", [] { return new ZoomOutButtonItem; }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
