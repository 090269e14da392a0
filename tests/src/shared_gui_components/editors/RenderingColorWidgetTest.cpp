// The rendering-colour swatches: the colour an object has, the one made for
// an object without, the colour dialog's answers and what the swatch follows.

#include "src/shared_gui_components/BoundEditorSupport.hpp"
#include "src/shared_gui_components/ListTestSupport.hpp"
#include "support/ScriptedDialogs.hpp"

#include <shared_gui_components/editors/FieldBinding.hpp>
#include <shared_gui_components/editors/RenderingColorWidget.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantora;
using vantora::test::settle;

namespace {

// The scripted answers are queued under this title, so it has to match the title of the dialog
// that the widgets open.
const QString dialogTitle = QStringLiteral("Choose Rendering Color");

// Together with refuse() this is handed to each bind() of a swatch below. They offer no object and
// accept none, so a colour can come only from the bound object, the widget or the dialog.
std::optional<model::ModelObject> noObject() {
  return std::nullopt;
}

bool refuse(const model::ModelObject&) {
  return false;
}

// Writes the channels one after another, so whoever follows the colour can see mixed values in
// between. The tests look at the swatch only after the last channel is set.
void setChannels(model::RenderingColor& color, int r, int g, int b, int a) {
  color.setRenderingRedValue(r);
  color.setRenderingGreenValue(g);
  color.setRenderingBlueValue(b);
  color.setRenderingAlphaValue(a);
}

// Counts the changes of one object.
struct ChangeCounter
{
  // Binding happens in the body, when both members are already set up. The callback holds this, so
  // a counter must stay at its address while it is bound.
  explicit ChangeCounter(const model::ModelObject& object) { binding.bind(object); }
  int changes = 0;
  FieldBinding binding{"test", [this] { ++changes; }, [](const Handle&) {}, [] {}};
};

class RenderingColorWidgetTest : public ::testing::Test
{
 protected:
  // Runs what a test left queued while the model and the scripted dialogs still exist. The widgets
  // of the test body are already gone by then, so late work must cope with that.
  void TearDown() override { settle(); }

  std::size_t colors() const { return model.getConcreteModelObjects<model::RenderingColor>().size(); }

  // A complaint from the scripted dialogs becomes a test failure instead of passing unnoticed.
  ScriptedDialogs m_dialogs{[](const QString& message) { ADD_FAILURE() << message.toStdString(); }};
  model::Model model;
};

}  // namespace

// The colour is made from the event loop and not inside bind(), so only the object bound last may
// receive one. The two earlier requests for the space type must come to nothing.
TEST_F(RenderingColorWidgetTest, givesAnObjectWithoutAColourExactlyOneOnceBound) {
  model::SpaceType spaceType(model);
  const model::ThermalZone zone(model);
  RenderingColorWidget2 widget;
  // Bound twice to one object and once to another before the event loop runs.
  widget.bind(spaceType, noObject, refuse);
  widget.bind(spaceType, noObject, refuse);
  widget.bind(zone, noObject, refuse);
  EXPECT_EQ(colors(), 0u);
  settle();

  EXPECT_EQ(colors(), 1u);
  EXPECT_FALSE(spaceType.renderingColor());
  ASSERT_TRUE(zone.renderingColor());
  ASSERT_TRUE(widget.renderingColor());
  // Comparing handles proves that the widget shows the zone's own colour object and not another
  // one with equal channels.
  EXPECT_EQ(widget.renderingColor()->handle(), zone.renderingColor()->handle());

  RenderingColorWidget2 other;
  other.bind(spaceType, noObject, refuse);
  RenderingColorWidget2 again;
  // Two widgets now wait to give the same object a colour. Whichever runs second must take up the
  // colour made by the first: one for the zone and one for the space type make 2, not 3.
  again.bind(spaceType, noObject, refuse);
  settle();
  EXPECT_EQ(colors(), 2u);
  ASSERT_TRUE(spaceType.renderingColor());
  EXPECT_EQ(other.renderingColor()->handle(), again.renderingColor()->handle());
}

TEST_F(RenderingColorWidgetTest, showsAnExistingColourAtOnceAndWritesItsChannelsAsTheSwatchDoes) {
  model::RenderingColor color(model);
  setChannels(color, 255, 128, 0, 255);
  model::SpaceType spaceType(model);
  spaceType.setRenderingColor(color);
  RenderingColorWidget2 widget;
  widget.bind(spaceType, noObject, refuse);
  // Looked at before settle(), since an existing colour needs no trip through the event loop. The
  // uneven blanks belong to the expected text, which is compared literally.
  EXPECT_TRUE(widget.button()->styleSheet().contains("background : rgba(255,128, 0, 255); "));
  EXPECT_EQ(widget.button()->size(), QSize(20, 20));
  settle();
  // Still 1 after the event loop has run: binding an object that has a colour queues no second
  // one.
  EXPECT_EQ(colors(), 1u);

  // The swatch follows the colour, until the widget is unbound.
  setChannels(color, 10, 20, 30, 40);
  EXPECT_TRUE(widget.button()->styleSheet().contains("rgba(10,20, 30, 40)"));
  widget.unbind();
  setChannels(color, 1, 2, 3, 4);
  EXPECT_TRUE(widget.button()->styleSheet().contains("rgba(10,20, 30, 40)"));
}

TEST_F(RenderingColorWidgetTest, theDialogWritesANewColourAndLeavesTheSameOrACancelledOneAlone) {
  model::RenderingColor color(model);
  setChannels(color, 255, 128, 0, 255);
  model::ThermalZone zone(model);
  zone.setRenderingColor(color);
  RenderingColorWidget2 widget;
  widget.bind(zone, noObject, refuse);
  // Bound only after the starting channels are written, so it counts what the dialog causes and
  // nothing earlier.
  const ChangeCounter counter(color);

  // The answers are used in this order: the present colour, an invalid QColor as a cancelled
  // colour dialog returns it, and a new colour. The first two must not touch the model at all,
  // hence the count of 0 after two clicks.
  m_dialogs.answerColor(dialogTitle, QColor(255, 128, 0, 255))
      .answerColor(dialogTitle, QColor())
      .answerColor(dialogTitle, QColor(12, 34, 56, 78));
  QTest::mouseClick(widget.button(), Qt::LeftButton);
  QTest::mouseClick(widget.button(), Qt::LeftButton);
  EXPECT_EQ(counter.changes, 0);
  QTest::mouseClick(widget.button(), Qt::LeftButton);
  EXPECT_EQ(color.renderingRedValue(), 12);
  EXPECT_EQ(color.renderingGreenValue(), 34);
  EXPECT_EQ(color.renderingBlueValue(), 56);
  EXPECT_EQ(color.renderingAlphaValue(), 78);
  EXPECT_TRUE(widget.button()->styleSheet().contains("rgba(12,34, 56, 78)"));
}

// A space gets no colour even after the event loop has run, and the widget stays unlocked.
TEST_F(RenderingColorWidgetTest, anObjectOfNoColouredKindGetsNoColour) {
  const model::Space space(model);
  RenderingColorWidget2 widget;
  widget.bind(space, noObject, refuse);
  settle();
  EXPECT_EQ(colors(), 0u);
  EXPECT_FALSE(widget.renderingColor());
  EXPECT_FALSE(widget.locked());
}

TEST_F(RenderingColorWidgetTest, theInspectorRowFollowsItsColourAndAsksTheDialog) {
  model::RenderingColor color(model);
  setChannels(color, 255, 128, 0, 255);
  RenderingColorWidget row;
  EXPECT_EQ(row.objectName(), "GrayWidget");
  EXPECT_FALSE(row.button()->isEnabled());
  row.attach(color);
  EXPECT_TRUE(row.button()->isEnabled());
  EXPECT_EQ(row.swatch()->styleSheet(), "QWidget { background-color : rgba(255,128, 0, 255);}");

  m_dialogs.answerColor(dialogTitle, QColor(255, 128, 0, 255))
      .answerColor(dialogTitle, QColor())
      .answerColor(dialogTitle, QColor(9, 8, 7, 6));
  row.show();
  for (int click = 0; click < 3; ++click) {
    QTest::mouseClick(row.button(), Qt::LeftButton);
  }
  // Nothing pending means that each of the three clicks asked the dialog, including the two whose
  // answers changed nothing.
  EXPECT_EQ(m_dialogs.pending(), 0);
  EXPECT_EQ(color.renderingRedValue(), 9);
  EXPECT_EQ(color.renderingAlphaValue(), 6);

  setChannels(color, 1, 2, 3, 4);
  EXPECT_EQ(row.swatch()->styleSheet(), "QWidget { background-color : rgba(1,2, 3, 4);}");
  row.detach();
  EXPECT_FALSE(row.button()->isEnabled());
  // Without a colour the swatch falls back to opaque white. This text has no blanks between the
  // channels, unlike the one for an attached colour.
  EXPECT_EQ(row.swatch()->styleSheet(), "QWidget { background-color : rgba(255,255,255,255);}");
}
