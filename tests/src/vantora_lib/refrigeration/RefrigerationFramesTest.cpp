// The frames of the refrigeration and VRF editors: a fixed header with the
// zoom-out button at its right above a grey graphics view that takes the
// rest, and the page that explains why there is nothing to edit.

#include "../ApplicationLook.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>
#include <vantora_lib/refrigeration/RefrigerationView.hpp>

#include <QGraphicsView>
#include <QLabel>
#include <QLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vantora;
using namespace vantora::test;

namespace {

class StyledFrames : public testing::Test
{
 protected:
  void SetUp() override { putOnApplicationLook(); }
  void TearDown() override { takeOffApplicationLook(); }
};

struct FrameKind
{
  const char* headerName;
  std::function<std::unique_ptr<SystemEditorFrame>()> make;
};

TEST_F(StyledFrames, theHeaderStays35HighAndTheGrayViewTakesTheRest) {
  const std::vector<FrameKind> kinds{
    {"RefrigerationHeader", [] { return std::make_unique<RefrigerationView>(); }},
    {"VRFHeader", [] { return std::make_unique<VRFView>(); }},
  };
  for (const FrameKind& kind : kinds) {
    std::unique_ptr<SystemEditorFrame> frame = kind.make();
    EXPECT_EQ(frame->header->objectName(), kind.headerName);
    EXPECT_EQ(frame->header->styleSheet(), QStringLiteral("QWidget#%1 { background: #C3C3C3; }").arg(kind.headerName));
    EXPECT_EQ(frame->graphicsView->objectName(), "GrayWidget");
    EXPECT_EQ(frame->zoomOutButton->objectName(), "ZoomOutButton");
    EXPECT_EQ(frame->zoomOutButton->parentWidget(), frame->header);
    EXPECT_EQ(frame->graphicsView->scene(), nullptr);

    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    for (const QSize size : {QSize(300, 120), QSize(640, 480), QSize(1200, 900)}) {
      frame->resize(size);
      frame->layout()->activate();
      EXPECT_EQ(frame->header->geometry(), QRect(0, 0, size.width(), 35)) << kind.headerName;
      EXPECT_EQ(frame->graphicsView->geometry(), QRect(0, 35, size.width(), size.height() - 35)) << kind.headerName;
      const QRect button = frame->zoomOutButton->geometry();
      EXPECT_EQ(button.right(), size.width() - 1 - 5) << kind.headerName;
      EXPECT_GE(button.top(), 5);
      EXPECT_LE(button.bottom(), 35 - 1 - 5);
    }

    // Without a scene the view is an empty grey area.
    const QImage view = frame->graphicsView->viewport()->grab().toImage();
    EXPECT_EQ(view.pixelColor(view.width() / 2, view.height() / 2), QColor(0xE6, 0xE6, 0xE6));
    const QImage header = frame->header->grab().toImage();
    EXPECT_EQ(header.pixelColor(10, 17), QColor(0xC3, 0xC3, 0xC3));

    // The controllers hide the header on the grid of systems.
    frame->header->hide();
    frame->layout()->activate();
    EXPECT_EQ(frame->graphicsView->geometry().top(), 0);
  }
}

TEST_F(StyledFrames, theNoRefrigerationMessageWrapsOnANarrowPage) {
  NoRefrigerationView page;
  auto* label = page.findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Refrigeration options are only available for Refrigeration systems.");
  EXPECT_EQ(label->objectName(), "H1");
  EXPECT_TRUE(label->wordWrap());

  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  // The style sheet's rule for the name, once the page is polished.
  EXPECT_TRUE(label->font().bold());
  EXPECT_EQ(label->font().pixelSize(), 14);
  page.resize(900, 300);
  page.layout()->activate();
  const int oneLine = label->height();
  EXPECT_EQ(label->geometry().topLeft(), QPoint(5, 5));

  page.resize(180, 300);
  page.layout()->activate();
  EXPECT_LE(label->geometry().right(), 180 - 5);
  EXPECT_GE(label->height(), 2 * oneLine);
}

}  // namespace
