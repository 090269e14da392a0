// Pictures of the inspector's chooser pages, for a reviewer's look:
// <build>/screenshots/inspector_*.png.

#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/hvac/LoopScene.hpp>
#include <vantora_lib/objectpane/CoilLoopsPaneView.hpp>
#include <vantora_lib/objectpane/GenericPaneView.hpp>
#include <vantora_lib/objectpane/SplitterMixerPaneView.hpp>
#include <vantora_lib/objectpane/ThermalZonePaneView.hpp>

#include <shared_gui_components/tabs/LibraryTabWidget.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SizingZone.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <model_editor/FieldsGadget.hpp>
#include <model_editor/IGLineEdit.hpp>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vantora {
namespace {

  using namespace model;

  class InspectorPagesPictureTest : public test::DocumentFixture
  {
   protected:
    void SetUp() override {
      DocumentFixture::SetUp();
      // Every test draws from a fresh document, and the objects it builds go into that document's
      // model.
      document = openDocument(Model(), toQString(toPath(test::suiteDir().path()) / "pictures.vtm"));
      model = document->model();
    }

    void TearDown() override {
      document.reset();
      DocumentFixture::TearDown();
    }

    // Brings a view to a fixed size and a given tab before it is shown, so that pictures from
    // different runs can be laid side by side.
    static void picture(BaseInspectorView& view, int page, const QString& name) {
      view.resize(360, 420);
      view.libraryTabWidget()->setCurrentIndex(page);
      view.show();
      // Work the view has put off until the event loop runs must be done before the picture is
      // taken, or the page could be caught half updated.
      test::runQueuedCalls();
      test::saveScreenshot(view, name);
    }

    std::shared_ptr<VTDocument> document;
    Model model;
  };

  TEST_F(InspectorPagesPictureTest, terminalLoopPageZonePlenumPageAndSplitterZonePage) {
    PlantLoop hotWater(model);
    hotWater.setName("Hot Water Loop");
    PlantLoop heatRecovery(model);
    heatRecovery.setName("Heat Recovery Loop");
    AirTerminalSingleDuctVAVReheat terminal(model);
    // With the coil on one of the two loops, the page shows one checked and one unchecked box.
    ASSERT_TRUE(hotWater.addDemandBranchForComponent(terminal.reheatCoil()));
    AirTerminalSingleDuctVAVReheatInspectorView terminalView;
    ModelObject terminalObject = terminal;
    terminalView.layoutModelObject(terminalObject, false, false);
    // Tab 1 holds the loop page here, as it holds the plenum page of the zone below. The
    // splitter's zone page is on tab 0.
    picture(terminalView, 1, "inspector_terminal_loop_page");

    AirLoopHVAC airLoop(model);
    ThermalZone office(model);
    office.setName("Office");
    ThermalZone lobby(model);
    lobby.setName("Lobby");
    ThermalZone ceiling(model);
    ceiling.setName("Ceiling Plenum");
    ThermalZone storage(model);
    // Storage stays off the air loop, so the splitter's page has an unchecked row beside the
    // checked ones of Office and Lobby.
    storage.setName("Storage");
    ASSERT_TRUE(airLoop.multiAddBranchForZone(office));
    ASSERT_TRUE(airLoop.multiAddBranchForZone(lobby));
    // Gives Office a return plenum and no supply plenum, so the picture shows one chooser with a
    // plenum and one without.
    ASSERT_TRUE(office.setReturnPlenum(ceiling));
    // The loop as drawn on the HVAC tab, which gives the plenums their colours.
    auto drawing = std::make_unique<LoopScene>(airLoop);
    {
      // The inner block ends the view's life before the drawing is dropped, so the colours the
      // page uses stay there as long as the page does.
      ThermalZoneInspectorView zoneView;
      ModelObject zoneObject = office;
      zoneView.layoutModelObject(zoneObject, false, false);
      picture(zoneView, 1, "inspector_zone_plenum_page");
    }
    drawing.reset();

    SplitterMixerInspectorView splitterView;
    ModelObject splitter = airLoop.zoneSplitter();
    splitterView.layoutModelObject(splitter, false, false);
    picture(splitterView, 0, "inspector_splitter_zone_page");
  }

  // A new air loop and VAV terminal show their sizable flows as the engine
  // input gets them, autosized; the loop's and zone's sizing show the values
  // written for them.
  TEST_F(InspectorPagesPictureTest, sizableFlowsAndSizingShowWhatTheFileGets) {
    AirLoopHVAC airLoop(model);
    ThermalZone zone(model);
    zone.setName("Office");
    AirTerminalSingleDuctVAVReheat terminal(model);
    // The terminal is passed along with the zone, so its flows are shown as they are on a
    // connected branch.
    ASSERT_TRUE(airLoop.multiAddBranchForZone(zone, terminal));

    struct Case
    {
      const char* picture;
      std::unique_ptr<BaseInspectorView> view;
      ModelObject object;
      // Chosen for each case, as the lists of fields differ in length and should fit into one
      // picture.
      int height;
      bool autosizes;  // it has sizable flows
    };
    std::vector<Case> cases;
    // The cases are pushed one at a time because the unique_ptr makes them movable but not
    // copyable, and an initializer list would have to copy them.
    cases.push_back({"inspector_air_loop_sizing", std::make_unique<GenericInspectorView>(), airLoop, 1400, true});
    cases.push_back({"inspector_vav_terminal_flows", std::make_unique<AirTerminalSingleDuctVAVReheatInspectorView>(),
                     terminal, 1200, true});
    cases.push_back({"inspector_zone_sizing", std::make_unique<GenericInspectorView>(), zone.sizingZone(), 1200, false});
    for (auto& c : cases) {
      // Puts the picture's name into any failure message, since the three cases share all the
      // checks that follow.
      SCOPED_TRACE(c.picture);
      c.view->layoutModelObject(c.object, false, false);
      c.view->resize(360, c.height);
      c.view->libraryTabWidget()->setCurrentIndex(0);
      c.view->show();
      test::runQueuedCalls();
      test::saveScreenshot(*c.view, c.picture);

      // A hard-sized flow has its value beside it; none shows an empty box.
      int automatic = 0;
      for (const QRadioButton* button : c.view->findChildren<QRadioButton*>()) {
        // Of the choices for one field only the checked one says how the field is set, so the
        // others are passed over.
        if (!button->isChecked()) {
          continue;
        }
        if (button->text() == QLatin1String("Autosized")) {
          ++automatic;
          continue;
        }
        // The value box is looked for right beside the button, under the same parent. Searching
        // deeper or wider could find the box of another field.
        const auto edits = button->parentWidget()->findChildren<IGLineEdit*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(edits.size(), 1);
        const auto* label = button->parentWidget()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        // The label serves only to name the field when the check fails, and may be missing.
        EXPECT_FALSE(edits.front()->text().isEmpty()) << (label ? label->text().toStdString() : std::string());
      }
      // Both sides are yes or no: the air loop and the terminal must have at least one autosized
      // flow, while the zone's sizing must count 0, as 0 > 0 gives the expected false.
      EXPECT_EQ(automatic > 0, c.autosizes);
    }
  }

  // The zone's fields at the right column's narrowest: each label shows all
  // its lines within the visible width, and a field that cannot shrink
  // further is scrolled to rather than cut.
  TEST_F(InspectorPagesPictureTest, zoneFieldsReadWholeInTheNarrowColumn) {
    ThermalZone zone(model);
    zone.setName("Office");
    ThermalZoneInspectorView zoneView;
    ModelObject zoneObject = zone;
    zoneView.layoutModelObject(zoneObject, false, false);
    zoneView.resize(235, 600);
    zoneView.libraryTabWidget()->setCurrentIndex(0);
    zoneView.show();
    test::runQueuedCalls();
    test::saveScreenshot(zoneView, "inspector_zone_narrow");

    auto* gadget = zoneView.findChild<InspectorGadget*>();
    ASSERT_NE(gadget, nullptr);
    auto* scroll = gadget->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QWidget* rows = scroll->widget();
    ASSERT_NE(rows, nullptr);
    // Nothing is squeezed below what it needs; what is wider scrolls.
    EXPECT_GE(rows->width(), rows->minimumSizeHint().width());
    // Checked only if the fields need more room than is visible. With a need of 260 and a viewport
    // of 220, for example, the scroll bar has to be allowed and must have some way to go.
    if (rows->minimumSizeHint().width() > scroll->viewport()->width()) {
      EXPECT_NE(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
      EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    }
    int labels = 0;
    for (const QLabel* label : rows->findChildren<QLabel*>()) {
      // Hidden and empty labels have nothing to read. Rich text is left out because the font
      // metrics below measure plain text and would count its tags as words.
      if (!label->isVisibleTo(rows) || label->text().isEmpty() || label->textFormat() == Qt::RichText) {
        continue;
      }
      ++labels;
      SCOPED_TRACE(label->text().toStdString());
      const QFontMetrics metrics(label->font());
      // The rectangle has the label's real width and far more height than any label needs, so the
      // result is the height the wrapped text takes at that width.
      const QRect needed = metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 10000),
                                                Qt::TextWordWrap, label->text());
      EXPECT_LE(needed.height(), label->contentsRect().height());
      // A field name wraps within what the view shows, whatever the width of
      // the field beside it.
      if (label->wordWrap()) {
        // Measured from the text and not from the label's edge, as a label may reach past the view
        // with nothing but empty space. Text starting at 10 with a widest line of 180 ends at 190.
        const int textRight = label->mapTo(scroll->viewport(), label->contentsRect().topLeft()).x() + needed.width();
        EXPECT_LE(textRight, scroll->viewport()->width());
      }
      // No word runs past the label's edge.
      for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Wrapping breaks between words, so one word wider than the label would be cut without
        // making the text any taller, and the height check would miss it.
        EXPECT_LE(metrics.horizontalAdvance(word), label->contentsRect().width()) << word.toStdString();
      }
    }
    // Without a lower bound the loop would also pass if it found no labels at all.
    EXPECT_GT(labels, 10);

    // Every editor and button stands whole within what the view shows.
    int fields = 0;
    for (const QWidget* field : rows->findChildren<QWidget*>()) {
      // QAbstractButton covers push buttons, radio buttons and check boxes alike.
      const bool isField = qobject_cast<const QLineEdit*>(field) != nullptr
                           || qobject_cast<const QComboBox*>(field) != nullptr
                           || qobject_cast<const QAbstractButton*>(field) != nullptr;
      if (!isField || !field->isVisibleTo(rows)) {
        continue;
      }
      ++fields;
      SCOPED_TRACE(field->metaObject()->className());
      // Taken in the viewport's coordinates, so a field that begins left of the visible part has a
      // negative x and one that ends right of it exceeds the viewport's width.
      const QPoint topLeft = field->mapTo(scroll->viewport(), QPoint(0, 0));
      EXPECT_GE(topLeft.x(), 0);
      EXPECT_LE(topLeft.x() + field->width(), scroll->viewport()->width());
    }
    // Guards against an empty search, like the count of labels above.
    EXPECT_GT(fields, 10);
  }

}  // namespace
}  // namespace vantora
