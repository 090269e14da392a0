/*
 * Tests the chooser that lists the plant loops of a model as check boxes for one component and
 * asks, by signal, to add it to a loop or take it off. Most tests start from a fixture with a coil
 * on one of two plant loops, lay out the coil, click a row and compare both the signals and the
 * rows. The chooser does not change the model itself: a receiver may do so, and after the click
 * the rows are read from the model again.
 */
#include "LoopRequests.hpp"

#include <vantora_lib/hvac/LoopChooserView.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantora {
namespace {

  using namespace model;

  // Joins name and check mark into one string, so that a single comparison covers the order, the
  // names and the checks of all rows.
  std::vector<std::string> rowTexts(const LoopChooserView& chooser) {
    std::vector<std::string> texts;
    for (const LoopChooserItem* item : chooser.items()) {
      texts.push_back(item->checkBox()->text().toStdString() + (item->checkBox()->isChecked() ? " [x]" : ""));
    }
    return texts;
  }

  // Member order matters: the loops and the coil are built from the model, so it comes first, and
  // the chooser comes last so that it is destroyed before the objects it shows.
  struct CoilOnLoops
  {
    CoilOnLoops() {
      // Zeta is created before Alpha, so model order and alphabetical order give different lists.
      zeta.setName("Zeta Loop");
      alpha.setName("Alpha Loop");
      // On an air loop too, so that it only leaves a plant loop it is taken off.
      auto outlet = air.supplyOutletNode();
      EXPECT_TRUE(coil.addToNode(outlet));
      EXPECT_TRUE(alpha.addDemandBranchForComponent(coil));
      chooser.show();
    }

    // The parameter gives the call a named optional to work on, so tests can pass a temporary or
    // boost::none.
    void layout(boost::optional<ModelObject> object) { chooser.layoutModelObject(object); }

    Model model;
    PlantLoop zeta{model};
    PlantLoop alpha{model};
    AirLoopHVAC air{model};
    CoilHeatingWater coil{model};
    LoopChooserView chooser;
  };

  TEST(LoopChooserViewTest, listsThePlantLoopsInModelOrderUnderTheCoilTypeAndChecksTheCoilsLoop) {
    CoilOnLoops f;
    f.layout(ModelObject(f.coil));
    EXPECT_EQ(rowTexts(f.chooser), (std::vector<std::string>{"Zeta Loop", "Alpha Loop [x]"}));
    const auto headers = f.chooser.findChildren<QLabel*>("IGHeader");
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.front()->text().toStdString(), "VT:Coil:Heating:Water");
  }

  TEST(LoopChooserViewTest, somethingThatIsNoComponentOrNothingAtAllLeavesItBlank) {
    CoilOnLoops f;
    f.layout(ModelObject(f.coil));
    f.layout(boost::none);
    // Replaced widgets are deleted later, not at once. Without running those deletions here,
    // findChildren could still find the old header.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.chooser.items().empty());
    EXPECT_TRUE(f.chooser.findChildren<QLabel*>("IGHeader").isEmpty());
    EXPECT_FALSE(f.chooser.component());

    // This model does have a plant loop, so the blank page below comes from the building not being
    // a component, not from a lack of loops.
    Model model;
    PlantLoop loop(model);
    f.layout(ModelObject(model.getUniqueModelObject<Building>()));
    EXPECT_TRUE(f.chooser.items().empty());
  }

  TEST(LoopChooserViewTest, aModelWithoutPlantLoopsShowsTheHeaderAlone) {
    Model model;
    CoilCoolingWater coil(model);
    LoopChooserView chooser;
    boost::optional<ModelObject> object = ModelObject(coil);
    chooser.layoutModelObject(object);
    EXPECT_TRUE(chooser.items().empty());
    EXPECT_EQ(chooser.findChildren<QLabel*>("IGHeader").size(), 1);
  }

  TEST(LoopChooserViewTest, aClickAsksForTheRowsLoopThenTheRowsShowTheModel) {
    CoilOnLoops f;
    f.layout(ModelObject(f.coil));
    // The receiver moves the coil as the controller would.
    QObject::connect(&f.chooser, &LoopChooserView::addToLoopClicked,
                     [&](Loop& loop, boost::optional<HVACComponent>& component) {
                       ASSERT_TRUE(component);
                       EXPECT_EQ(component->handle(), f.coil.handle());
                       // The coil leaves Alpha before it joins the loop asked for, so the rows
                       // read afterwards show a single check.
                       f.alpha.removeDemandBranchWithComponent(*component);
                       EXPECT_TRUE(loop.cast<PlantLoop>().addDemandBranchForComponent(*component));
                     });
    test::LoopRequests requests;
    requests.watch(&f.chooser);

    // A QPointer turns null when its object is destroyed, which lets the test ask about the row
    // after the page has dropped it.
    QPointer<LoopChooserItem> clicked = f.chooser.items().front();
    // Others that watch a row, such as the style sheet's cache, still hear of its end.
    bool endAnnounced = false;
    QObject::connect(clicked, &QObject::destroyed, [&] { endAnnounced = true; });
    test::clickBox(clicked->checkBox());
    // Checking a second loop sends only the request to add; taking the coil off its old loop is
    // left to the receiver.
    EXPECT_TRUE(requests.removed.empty());
    EXPECT_EQ(rowTexts(f.chooser), (std::vector<std::string>{"Zeta Loop [x]", "Alpha Loop"}));
    // The clicked row left the page at once and goes once the event loop runs.
    ASSERT_TRUE(clicked);
    EXPECT_TRUE(clicked->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(clicked);
    EXPECT_TRUE(endAnnounced);
  }

  TEST(LoopChooserViewTest, uncheckingAsksToTakeTheCoilOffAndARefusalPutsTheMarkBack) {
    CoilOnLoops f;
    f.layout(ModelObject(f.coil));
    test::LoopRequests requests;
    requests.watch(&f.chooser);
    // The last row is Alpha, the checked one, so this click unchecks it.
    test::clickBox(f.chooser.items().back()->checkBox());
    // A request is recorded as the handle of the loop, then that of the component.
    EXPECT_EQ(requests.removed, (std::vector<test::LoopRequests::Request>{{f.alpha.handle(), f.coil.handle()}}));
    EXPECT_TRUE(requests.added.empty());
    // Nobody changed the model: the coil's loop is checked again.
    EXPECT_EQ(rowTexts(f.chooser), (std::vector<std::string>{"Zeta Loop", "Alpha Loop [x]"}));
  }

  TEST(LoopChooserViewTest, aClickAfterTheCoilOrTheLoopLeftTheModelAsksNothing) {
    CoilOnLoops f;
    f.layout(ModelObject(f.coil));
    test::LoopRequests requests;
    requests.watch(&f.chooser);

    // Fetched before the loop is removed, so the click lands on a row whose loop is gone. It sends
    // nothing, but still brings the list up to date.
    LoopChooserItem* zetaRow = f.chooser.items().front();
    f.zeta.remove();
    test::clickBox(zetaRow->checkBox());
    EXPECT_TRUE(requests.added.empty());
    EXPECT_EQ(rowTexts(f.chooser), (std::vector<std::string>{"Alpha Loop [x]"}));

    PlantLoop other(f.model);
    // The new loop gets a row only when the view is laid out again; it is then the last one.
    f.chooser.layoutView();
    LoopChooserItem* otherRow = f.chooser.items().back();
    f.coil.remove();
    test::clickBox(otherRow->checkBox());
    EXPECT_TRUE(requests.added.empty());
    // The same recorder has been watching since the start, so empty lists here cover both clicks.
    EXPECT_TRUE(requests.removed.empty());
    EXPECT_TRUE(f.chooser.items().empty());
  }

}  // namespace
}  // namespace vantora
