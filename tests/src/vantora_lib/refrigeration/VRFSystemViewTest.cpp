// The VRF diagram items on their own: the layout of a system and its rows,
// the lines drawn between them, the zone caption's alignment, the
// thumbnail's buttons, and what clicks and drops on them report.

#include "DiagramViewFixture.hpp"

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <vantora_lib/refrigeration/VRFSystemView.hpp>

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::test;

namespace {

// An empty system is 190 high and each row adds 120, so two rows give 190 + 2 * 120 = 430. The
// rows start where the empty system ended, at y 190 and 310, and since a row is 100 high this
// leaves a gap of 20 below each.
TEST(VRFSystemViewTest, LayoutAndLinesFollowTheNumberOfRows) {
  DiagramView shown;
  auto* system = shown.add(new VRFSystemView());
  EXPECT_EQ(system->boundingRect(), QRectF(0, 0, 980, 190));
  EXPECT_TRUE(system->lines().empty());
  EXPECT_EQ(system->vrfIconButton->pos(), QPointF(20, 45));
  EXPECT_EQ(system->terminalDropZone->pos(), QPointF(140, 20));
  EXPECT_EQ(system->zoneDropZone->pos(), QPointF(460, 20));

  system->addVRFTerminalView(new VRFTerminalView());
  system->addVRFTerminalView(new VRFTerminalView());
  EXPECT_EQ(system->boundingRect(), QRectF(0, 0, 980, 430));
  EXPECT_EQ(shown.scene.sceneRect(), QRectF(0, 0, 980, 430));
  EXPECT_EQ(system->terminalViews()[0]->pos(), QPointF(140, 190));
  EXPECT_EQ(system->terminalViews()[1]->pos(), QPointF(140, 310));
  // The vertical line at x 70 ends at the middle of the last row, 310 + 50 = 360. Each branch
  // meets its row's left edge at x 140, the first at 190 + 50 = 240. Vectors compare element by
  // element, so the vertical line has to come first.
  const std::vector<QLineF> expected{QLineF(70, 95, 70, 360), QLineF(70, 240, 140, 240), QLineF(70, 360, 140, 360)};
  EXPECT_EQ(system->lines(), expected);

  // QPointer turns null when its object is destroyed, so the check after the removal shows that
  // the rows are deleted at once and not merely detached. A plain pointer taken from
  // terminalViews() would dangle from there on.
  QPointer<VRFTerminalView> row = system->terminalViews()[0];
  system->removeAllVRFTerminalViews();
  EXPECT_FALSE(row);
  EXPECT_EQ(system->boundingRect(), QRectF(0, 0, 980, 190));
  EXPECT_TRUE(system->lines().empty());
}

TEST(VRFSystemViewTest, ATerminalRowPlacesItsChildren) {
  VRFTerminalView row;
  EXPECT_EQ(row.boundingRect(), QRectF(0, 0, 820, 100));
  const QRectF remove = row.removeTerminalButton->boundingRect();
  // Positions derive from the button's own size: it is centred in the row's height of 100, and
  // with 20 on either side of it the icon starts at its width + 40.
  EXPECT_EQ(row.removeTerminalButton->pos(), QPointF(20, (100 - remove.height()) / 2));
  EXPECT_EQ(row.terminalIconButton->pos(), QPointF(remove.width() + 40, 0));
  EXPECT_EQ(row.zoneDropZone->pos(), QPointF(remove.width() + 40 + 120, 25));
  EXPECT_EQ(row.zoneDropZone->boundingRect(), QRectF(0, 0, 600, 50));
  EXPECT_EQ(row.zoneDropZone->text(), "Drop Thermal Zone");
  EXPECT_FALSE(row.zoneDropZone->hasZone());
  // The offset of 590 is 10 less than the box's width of 600, which puts the button over the box's
  // top right corner.
  EXPECT_EQ(row.removeZoneButton->pos(), row.zoneDropZone->pos() + QPointF(590, -10));
  EXPECT_FALSE(row.removeZoneButton->isVisible());
}

TEST(VRFSystemViewTest, AZoneNameTooWideForTheBoxIsLeftAligned) {
  VRFThermalZoneDropZoneView zone;
  zone.setSize(600, 50);
  QFont font;
  font.setPixelSize(12);
  const QFontMetrics metrics(font);
  QString wide = QStringLiteral("Zone");
  // The loop stops at the first width above 590, so the caption counts as too wide already when
  // less than 10 of the box's 600 would be left over.
  while (metrics.boundingRect(wide).width() <= 590) {
    wide += QStringLiteral(" and more");
  }
  const struct
  {
    QString caption;
    Qt::Alignment alignment;
  } cases[] = {{QStringLiteral("Office"), Qt::AlignCenter}, {wide, Qt::AlignLeft | Qt::AlignVCenter}};
  for (const auto& c : cases) {
    zone.setText(c.caption);
    EXPECT_EQ(zone.captionAlignment(), c.alignment) << c.caption.toStdString();
  }
}

TEST(VRFSystemViewTest, TheThumbnailPlacesItsButtonsAndStartsWithNoCounts) {
  VRFSystemMiniView mini;
  EXPECT_EQ(VRFSystemMiniView::cellSize(), QSize(450, 150));
  EXPECT_EQ(mini.boundingRect(), QRectF(0, 0, 450, 150));
  EXPECT_EQ(mini.removeButton->pos(), QPointF(420, 15));
  EXPECT_EQ(mini.zoomInButton->pos(), QPointF(390, 15));
  EXPECT_EQ(mini.numberOfTerminals(), 0);
  EXPECT_EQ(mini.numberOfZones(), 0);
  VRFSystemDropZoneView dropZone;
  EXPECT_EQ(dropZone.boundingRect(), QRectF(0, 0, 450, 150));
}

TEST(VRFSystemViewTest, ClicksAndDropsReportTheirIds) {
  DiagramView shown;
  auto* system = shown.add(new VRFSystemView());
  const VTItemId systemId(QStringLiteral("{system}"), QStringLiteral("{model}"), false, QString());
  const VTItemId terminalId(QStringLiteral("{terminal}"), QStringLiteral("{model}"), false, QString());
  system->setId(systemId);
  auto* row = new VRFTerminalView();
  row->setId(terminalId);
  system->addVRFTerminalView(row);
  QSignalSpy inspects(system, &VRFSystemView::inspectClicked);
  QSignalSpy icons(row, &VRFTerminalView::terminalIconClicked);
  QSignalSpy removes(row, &VRFTerminalView::removeTerminalClicked);
  QSignalSpy drops(row, &VRFTerminalView::componentDroppedOnZone);

  shown.click(system->vrfIconButton);
  // With one row the system is 190 + 120 = 310 high and the row begins at x 140, so this point
  // lies inside the system but left of the row.
  shown.click(shown.at(system, QPointF(60, 300)));  // the grey background under the outdoor unit
  ASSERT_EQ(inspects.count(), 2);
  EXPECT_EQ(inspects[0][0].value<VTItemId>(), systemId);
  EXPECT_EQ(inspects[1][0].value<VTItemId>(), systemId);

  shown.click(row->terminalIconButton);
  shown.click(row->removeTerminalButton);
  // Clicks on the row's buttons must not reach the system behind them as well, so its count stays
  // at the two clicks made above.
  EXPECT_EQ(inspects.count(), 2);
  ASSERT_EQ(icons.count(), 1);
  EXPECT_EQ(icons[0][0].value<VTItemId>(), terminalId);
  ASSERT_EQ(removes.count(), 1);
  EXPECT_EQ(removes[0][0].value<VTItemId>(), terminalId);

  const VTItemId dropped(QStringLiteral("{zone}"), QStringLiteral("{model}"), false, QString());
  // The same payload is dropped twice at the same place, so only the drop action differs: a move
  // is ignored, a copy is reported with the row's id first and the dropped id second.
  shown.drop(shown.centreOf(row->zoneDropZone), dropped.toDragText(), Qt::MoveAction);
  EXPECT_EQ(drops.count(), 0);
  shown.drop(shown.centreOf(row->zoneDropZone), dropped.toDragText(), Qt::CopyAction);
  ASSERT_EQ(drops.count(), 1);
  EXPECT_EQ(drops[0][0].value<VTItemId>(), terminalId);
  EXPECT_EQ(drops[0][1].value<VTItemId>(), dropped);
}

}  // namespace
