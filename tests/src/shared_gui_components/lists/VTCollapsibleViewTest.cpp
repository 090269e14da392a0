// The collapsible view and its headers: the arrow and the content follow
// each other without feedback loops, an always-expanded view never hides its
// content, and the headers paint their bars.

#include <shared_gui_components/lists/VTCollapsibleView.hpp>
#include "support/BuildPaths.hpp"

#include "src/shared_gui_components/ListTestSupport.hpp"

#include <roriruveru/workflow/measure/MeasureEnums.hpp>

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vantora;

namespace {

struct CollapsibleFixture
{
  explicit CollapsibleFixture(bool alwaysExpanded) : view(alwaysExpanded) {
    header = new DarkGradientHeader();
    header->label->setText(QStringLiteral("Spaces"));
    content = new QLabel(QStringLiteral("Rows"));
    view.setHeader(header);
    view.setContent(content);
    view.show();
  }

  VTCollapsibleView view;
  DarkGradientHeader* header;
  QLabel* content;
};

}  // namespace

class CollapsibleViewTest : public ::testing::TestWithParam<bool>
{};

TEST_P(CollapsibleViewTest, startsCollapsedAndFollowsItsArrow) {
  const bool alwaysExpanded = GetParam();
  CollapsibleFixture f(alwaysExpanded);
  EXPECT_FALSE(f.view.isExpanded());
  EXPECT_FALSE(f.content->isVisible());

  // A click on the arrow expands; expanding checked it without a toggle back.
  QTest::mouseClick(f.header->toggleButton, Qt::LeftButton);
  EXPECT_TRUE(f.view.isExpanded());
  EXPECT_TRUE(f.header->toggleButton->isChecked());

  // A second click collapses, unless the view is always expanded: then the
  // arrow is checked again at once.
  QTest::mouseClick(f.header->toggleButton, Qt::LeftButton);
  EXPECT_EQ(f.view.isExpanded(), alwaysExpanded);
  EXPECT_EQ(f.header->toggleButton->isChecked(), alwaysExpanded);
  EXPECT_EQ(f.content->isVisible(), alwaysExpanded);
}

TEST_P(CollapsibleViewTest, setExpandedChecksTheArrowWithoutTogglingIt) {
  const bool alwaysExpanded = GetParam();
  CollapsibleFixture f(alwaysExpanded);
  QSignalSpy toggles(f.header->toggleButton, &QPushButton::toggled);

  f.view.expand();
  EXPECT_TRUE(f.view.isExpanded());
  EXPECT_TRUE(f.header->toggleButton->isChecked());

  f.view.collapse();
  EXPECT_EQ(f.view.isExpanded(), alwaysExpanded);
  EXPECT_EQ(f.header->toggleButton->isChecked(), alwaysExpanded);
  EXPECT_EQ(toggles.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(AlwaysExpandedOrNot, CollapsibleViewTest, ::testing::Bool());

TEST(CollapsibleViewHeaderTest, aPlainHeaderOrNoneOnlyShowsAndHidesTheContent) {
  VTCollapsibleView noHeader;
  noHeader.setContent(new QLabel(QStringLiteral("Rows")));
  noHeader.setExpanded(true);
  EXPECT_TRUE(noHeader.isExpanded());
  noHeader.setExpanded(false);
  EXPECT_FALSE(noHeader.isExpanded());

  VTCollapsibleView plain;
  plain.setHeader(new QLabel(QStringLiteral("Title")));
  plain.expand();
  EXPECT_TRUE(plain.isExpanded());
}

TEST(CollapsibleViewHeaderTest, aDestroyedOrReplacedHeaderNoLongerFollows) {
  CollapsibleFixture f(false);
  auto* second = new LightHeader();
  f.view.setHeader(second);
  // The replaced header stays alive; view and old arrow no longer meet.
  f.header->toggleButton->click();
  EXPECT_FALSE(f.view.isExpanded());
  f.view.expand();
  EXPECT_TRUE(second->toggleButton->isChecked());
  f.view.collapse();
  EXPECT_FALSE(second->toggleButton->isChecked());
  EXPECT_TRUE(f.header->toggleButton->isChecked());

  // A destroyed header leaves a view that still shows and hides.
  delete second;
  f.view.expand();
  EXPECT_TRUE(f.view.isExpanded());
  delete f.header;
}

TEST(CollapsibleViewHeaderTest, headersAreThirtyHighWithElevenPixelArrows) {
  QWidget owner;
  auto* dark = new DarkGradientHeader(&owner);
  EXPECT_EQ(dark->parentWidget(), &owner);
  LightGradientHeader lightGradient;
  LightHeader light;
  HeaderToggleButton parented(&owner);
  EXPECT_EQ(parented.parentWidget(), &owner);
  for (VTHeader* header : {static_cast<VTHeader*>(dark), static_cast<VTHeader*>(&lightGradient),
                           static_cast<VTHeader*>(&light)}) {
    EXPECT_EQ(header->height(), 30);
    EXPECT_EQ(header->minimumHeight(), 30);
    EXPECT_EQ(header->maximumHeight(), 30);
    EXPECT_EQ(header->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    EXPECT_TRUE(header->toggleButton->isCheckable());
    EXPECT_EQ(header->toggleButton->size(), QSize(11, 11));
    EXPECT_EQ(header->toggleButton->parentWidget(), header);
  }
  EXPECT_TRUE(dark->label->text().isEmpty());
}

TEST(CollapsibleViewHeaderTest, theMeasureIconShowsOnlyForTypesThatHaveOne) {
  LightGradientHeader header;
  header.show();
  EXPECT_FALSE(header.imageLabel->isVisible());
  header.setMeasureType(MeasureType(MeasureType::UtilityMeasure));
  EXPECT_FALSE(header.imageLabel->isVisible());
  header.setMeasureType(MeasureType(MeasureType::ReportingMeasure));
  EXPECT_TRUE(header.imageLabel->isVisible());
  EXPECT_EQ(header.imageLabel->size(), QSize(25, 25));
  header.setMeasureType(MeasureType(MeasureType::UtilityMeasure));
  EXPECT_FALSE(header.imageLabel->isVisible());
}

// Model, EnergyPlus and reporting measures each show an image of their own.
TEST(CollapsibleViewHeaderTest, eachMeasureTypeWithAnIconShowsADistinctImage) {
  LightGradientHeader header;
  header.show();
  std::vector<QImage> images;
  for (const auto type : {MeasureType::ModelMeasure, MeasureType::EnergyPlusMeasure, MeasureType::ReportingMeasure}) {
    header.setMeasureType(MeasureType(type));
    const QPixmap shown = header.imageLabel->pixmap();
    ASSERT_FALSE(shown.isNull()) << MeasureType(type).valueName();
    EXPECT_EQ(shown.size(), QSize(25, 25));
    images.push_back(shown.toImage());
  }
  EXPECT_NE(images[0], images[1]);
  EXPECT_NE(images[1], images[2]);
  EXPECT_NE(images[0], images[2]);
}

// Rendered as a grid shows it: a dark bar with a white bold title above the
// content. The picture stays in the build folder.
TEST(CollapsibleViewHeaderTest, rendersTheDarkBarAboveTheContent) {
  CollapsibleFixture f(true);
  f.view.expand();
  f.view.resize(320, 90);
  test::settle();
  const QImage picture = f.view.grab().toImage();
  const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + QStringLiteral("/renders");
  QDir().mkpath(folder);
  EXPECT_TRUE(picture.save(folder + QStringLiteral("/VTCollapsibleView.png")));

  // Near the bottom of the bar the gradient is close to #393939; no bevel.
  const QColor bar = picture.pixelColor(250, 26);
  EXPECT_LT(bar.red(), 0x70);
  EXPECT_EQ(bar.red(), bar.blue());
  EXPECT_TRUE(f.content->isVisible());
  EXPECT_GE(f.content->mapTo(&f.view, QPoint(0, 0)).y(), 30);
}
