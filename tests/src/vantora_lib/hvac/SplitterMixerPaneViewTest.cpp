/*
 * Checks how a SplitterMixerInspectorView turns a splitter or mixer into a header and a list of
 * zones with check boxes, and how clicks on the boxes come back as requests. ZonesOnLoops sets up
 * two loops in one model next to a view, and inspect() hands the view the object to show. Rows and
 * header are reduced to strings, so a test compares the whole list at once. The view asks for a
 * change by signal, the connected handler makes it in the model, and the rows are then read again.
 */
#include "LoopRequests.hpp"

#include <vantora_lib/objectpane/SplitterMixerPaneView.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Model.hpp>

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantora {
namespace {

  using namespace model;

  // Keeps the order of items(), so a comparison checks the sorting too; a checked B Zone gives "B
  // Zone [x]".
  std::vector<std::string> rowTexts(const ZoneChooserView& chooser) {
    std::vector<std::string> texts;
    for (const ZoneChooserItem* item : chooser.items()) {
      texts.push_back(item->checkBox()->text().toStdString() + (item->checkBox()->isChecked() ? " [x]" : ""));
    }
    return texts;
  }

  // Any count but one gives "(none)", so a leftover second label fails a comparison just as a
  // missing one does.
  std::string header(const ZoneChooserView& chooser) {
    const auto headers = chooser.findChildren<QLabel*>("IGHeader");
    return headers.size() == 1 ? headers.front()->text().toStdString() : std::string("(none)");
  }

  // Two loops; "B Zone" on the first, "C Zone" on the second, "A Zone" on
  // none, and a plenum zone on the first loop's demand side.
  struct ZonesOnLoops
  {
    ZonesOnLoops() {
      a.setName("A Zone");
      b.setName("B Zone");
      c.setName("C Zone");
      plenum.setName("Plenum Zone");
      // ASSERT_* can't be used in a constructor, so a failed setup step is recorded and the test
      // still runs on.
      EXPECT_TRUE(first.multiAddBranchForZone(b));
      EXPECT_TRUE(second.multiAddBranchForZone(c));
      EXPECT_TRUE(b.setReturnPlenum(plenum));
      view.show();
    }

    void inspect(const ModelObject& object) {
      ModelObject inspected = object;
      view.layoutModelObject(inspected, true, false);
    }
    ZoneChooserView& chooser() { return *view.zoneChooserView(); }

    Model model;
    // Members are built in this order and destroyed in reverse, so the model outlives what is made
    // in it and the view goes first. The zones are created as C, Plenum, B, A, which keeps
    // creation order from passing for name order.
    ThermalZone c{model};
    ThermalZone plenum{model};
    ThermalZone b{model};
    ThermalZone a{model};
    AirLoopHVAC first{model};
    AirLoopHVAC second{model};
    SplitterMixerInspectorView view;
  };

  TEST(SplitterMixerInspectorViewTest, listsTheZonesByNameWithoutPlenumsAndChecksThoseOfTheSplitter) {
    ZonesOnLoops f;
    f.inspect(f.first.zoneSplitter());
    EXPECT_EQ(header(f.chooser()), "VT:AirLoopHVAC:ZoneSplitter");
    EXPECT_EQ(rowTexts(f.chooser()), (std::vector<std::string>{"A Zone", "B Zone [x]", "C Zone"}));
  }

  TEST(SplitterMixerInspectorViewTest, aMixerShowsItsOwnTypeAndTheZonesOfItsLoopsSplitter) {
    ZonesOnLoops f;
    f.inspect(f.second.zoneMixer());
    EXPECT_EQ(header(f.chooser()), "VT:AirLoopHVAC:ZoneMixer");
    EXPECT_EQ(rowTexts(f.chooser()), (std::vector<std::string>{"A Zone", "B Zone", "C Zone [x]"}));
  }

  TEST(SplitterMixerInspectorViewTest, aMixerOnNoLoopShowsItsHeaderAloneAndOtherObjectsNothing) {
    Model model;
    ThermalZone zone(model);
    SplitterMixerInspectorView view;
    AirLoopHVACZoneMixer mixer(model);
    ModelObject object = mixer;
    view.layoutModelObject(object, false, false);
    EXPECT_EQ(header(*view.zoneChooserView()), "VT:AirLoopHVAC:ZoneMixer");
    EXPECT_TRUE(view.zoneChooserView()->items().empty());

    ModelObject other = zone;
    view.layoutModelObject(other, false, false);
    // No event loop runs here, so objects waiting for deleteLater() would stay; sending their
    // events keeps header() from finding an old label.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(header(*view.zoneChooserView()), "(none)");
  }

  TEST(SplitterMixerInspectorViewTest, clicksAskForTheZoneAndTheRowsThenShowTheModel) {
    ZonesOnLoops f;
    f.inspect(f.first.zoneSplitter());
    std::vector<std::string> requests;
    // The handler plays the application's part: without its change to the model, the row would not
    // be checked afterwards.
    QObject::connect(&f.view, &SplitterMixerInspectorView::addZoneClicked, [&](ThermalZone& zone) {
      requests.push_back("add " + zone.nameString());
      EXPECT_TRUE(f.first.multiAddBranchForZone(zone));
    });
    QObject::connect(&f.view, &SplitterMixerInspectorView::removeZoneClicked, [&](ThermalZone& zone) {
      requests.push_back("remove " + zone.nameString());
      EXPECT_TRUE(f.first.removeBranchForZone(zone));
    });

    // The QPointer turns null once the row is destroyed, which a plain pointer could not show.
    QPointer<ZoneChooserItem> clicked = f.chooser().items().front();
    test::clickBox(clicked->checkBox());
    EXPECT_EQ(rowTexts(f.chooser()), (std::vector<std::string>{"A Zone [x]", "B Zone [x]", "C Zone"}));
    // The clicked row must outlive its own click, so it is hidden at first and destroyed only with
    // the deferred deletes below.
    EXPECT_TRUE(clicked && clicked->isHidden());

    // The rows are fetched anew because the first click replaced them; index 1 is B Zone.
    test::clickBox(f.chooser().items()[1]->checkBox());
    // B's branch left with its return plenum, whose zone is an ordinary zone again.
    EXPECT_EQ(rowTexts(f.chooser()), (std::vector<std::string>{"A Zone [x]", "B Zone", "C Zone", "Plenum Zone"}));
    EXPECT_EQ(requests, (std::vector<std::string>{"add A Zone", "remove B Zone"}));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(clicked);
  }

  TEST(SplitterMixerInspectorViewTest, aClickAfterTheZoneOrTheSplitterLeftTheModelAsksNothing) {
    ZonesOnLoops f;
    f.inspect(f.first.zoneSplitter());
    int requests = 0;
    QObject::connect(&f.view, &SplitterMixerInspectorView::addZoneClicked, [&](ThermalZone&) { ++requests; });

    // Taken before the zone is removed, so the click lands on a row whose zone is gone.
    ZoneChooserItem* aRow = f.chooser().items().front();
    f.a.remove();
    test::clickBox(aRow->checkBox());
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(rowTexts(f.chooser()), (std::vector<std::string>{"B Zone [x]", "C Zone"}));

    // C Zone itself stays in the model; this time the splitter is what is missing.
    ZoneChooserItem* cRow = f.chooser().items().back();
    f.first.remove();
    test::clickBox(cRow->checkBox());
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(f.chooser().items().empty());
  }

  TEST(SplitterMixerInspectorViewTest, theServedZoneIsCheckedEvenWhenAnotherZoneHasTheSameName) {
    ZonesOnLoops f;
    ASSERT_TRUE(f.a.setString(f.a.iddObject().nameFieldIndex().value_or(1), "B Zone"));
    f.inspect(f.first.zoneSplitter());
    ASSERT_EQ(f.chooser().items().size(), 3u);
    for (const ZoneChooserItem* item : f.chooser().items()) {
      // Compares handles, since two of the three rows now read "B Zone".
      EXPECT_EQ(item->checkBox()->isChecked(), item->thermalZone().handle() == f.b.handle())
        << item->checkBox()->text().toStdString();
    }
  }

}  // namespace
}  // namespace vantora
