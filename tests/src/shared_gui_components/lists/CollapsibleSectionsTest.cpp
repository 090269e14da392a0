// A form section under a header: clicks open and close it, and the header
// keeps its height.

#include <shared_gui_components/lists/CollapsibleSections.hpp>

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using vantora::CollapsibleInspector;

TEST(CollapsibleInspectorTest, clicksOpenAndCloseTheHeaderAndThePanelFollowsFromTheSecond) {
  auto* panel = new QLabel(QStringLiteral("Program Control fields"));
  CollapsibleInspector section(QStringLiteral("Program Control"), panel);
  section.show();
  auto* header = section.header();
  EXPECT_EQ(panel->parentWidget(), &section);
  EXPECT_EQ(header->objectName(), "CollapsibleInspectorHeader");
  EXPECT_FALSE(header->isChecked());
  EXPECT_TRUE(panel->isVisible());  // a new section shows its panel under a closed header
  EXPECT_TRUE(header->styleSheet().contains("background: #CECECE;"));
  EXPECT_EQ(header->findChild<QLabel*>("H2")->text(), "Program Control");

  struct Step
  {
    bool open;
    bool panelShown;
  };
  for (const Step step : {Step{true, true}, Step{false, false}, Step{true, true}}) {
    QTest::mouseClick(header, Qt::LeftButton);
    EXPECT_EQ(header->isChecked(), step.open);
    EXPECT_EQ(panel->isVisible(), step.panelShown);
    EXPECT_EQ(header->styleSheet().contains("qlineargradient"), step.open);
  }

  section.resize(1200, 600);
  EXPECT_EQ(header->height(), 50);
  EXPECT_EQ(header->sizeHint(), QSize(150, 50));
}
