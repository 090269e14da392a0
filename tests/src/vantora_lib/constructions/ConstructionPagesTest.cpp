// The Constructions sub-tab's inspector and its six pages: the page of each
// construction kind, the unit switch, the standards block with its
// fenestration rows, and the layers zone of the layered pages.

#include "ConstructionsFixture.hpp"

#include "src/vantora_lib/ApplicationLook.hpp"
#include "src/vantora_lib/BoundEditorLooks.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "SectionTitles.hpp"

#include <vantora_lib/constructions/ConstructionObjectVectorController.hpp>
#include <vantora_lib/constructions/ConstructionPages.hpp>
#include <vantora_lib/constructions/ConstructionsView.hpp>
#include <vantora_lib/constructions/StandardsInformationConstructionWidget.hpp>

#include <shared_gui_components/lists/ModelObjectTypeListView.hpp>
#include <shared_gui_components/lists/VTCollapsibleItemList.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <roriruveru/model/constructions/CFactorUndergroundWallConstruction.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/ConstructionAirBoundary.hpp>
#include <roriruveru/model/constructions/ConstructionWithInternalSource.hpp>
#include <roriruveru/model/constructions/FFactorGroundFloorConstruction.hpp>
#include <roriruveru/model/constructions/Gas.hpp>
#include <roriruveru/model/constructions/StandardGlazing.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/constructions/StandardsInformationConstruction.hpp>
#include <roriruveru/model/constructions/WindowDataFile.hpp>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace vantora;

namespace {

// Drives a ConstructionsInspectorView through selections and checks the page it puts up: its
// class, the units its editors show, its standards rows and its layers zone. The tests select a
// model object, read the current page through the helpers below, then change the model, the units
// or the selection and read again. A new selection replaces the page, so page pointers must be
// fetched again after it, while clearing the selection keeps the page and only detaches it. Two
// tests at the end go through the whole ConstructionsView, where removals are followed by queued
// calls.
class ConstructionPagesTest : public test::ConstructionsFixture
{
 protected:
  // The cast is unchecked, so it relies on the inspector putting up pages of this type alone. A
  // null current page stays null, which lets callers assert on the result.
  ConstructionPageView* page(const ConstructionsInspectorView& inspector) {
    return static_cast<ConstructionPageView*>(inspector.currentPage());
  }

  // Walks the field table by index and skips every editor that is not a quantity edit, so the
  // units come out in table order. A C-factor wall gives "W/m^2*K" and then "m".
  std::vector<std::string> quantityUnits(const ConstructionPageView& shown) {
    std::vector<std::string> units;
    for (std::size_t i = 0; i < shown.table().fields.size(); ++i) {
      if (const auto* edit = qobject_cast<const VTQuantityEdit2*>(shown.editor(i))) {
        units.push_back(test::shownUnits(*edit));
      }
    }
    return units;
  }
};

// Expected results for one construction kind. A case is paired with its kind by position in the
// list, not by a name.
struct KindCase
{
  // The full meta-object name with its namespace, because it is compared with className() and
  // later cut for the screenshot name.
  const char* pageClass;
  std::vector<std::string> siUnits;
  std::vector<std::string> ipUnits;
};

}  // namespace

TEST_F(ConstructionPagesTest, everyKindGetsItsPageAndTheUnitSwitchConvertsExactlyItsQuantities) {
  // Keep this list in the order of constructionKinds(), since index i picks both the case here and
  // the factory that makes the object. The size check below stops the test before a longer or
  // shorter table could pair them wrongly.
  const std::vector<KindCase> cases = {
    {"vantora::ConstructionInspectorView", {}, {}},
    {"vantora::ConstructionAirBoundaryInspectorView", {"1/hr"}, {"1/hr"}},
    {"vantora::ConstructionInternalSourceInspectorView", {"m"}, {"ft"}},
    {"vantora::ConstructionCfactorUndergroundWallInspectorView", {"W/m^2*K", "m"}, {"Btu/ft^2*hr*R", "ft"}},
    {"vantora::ConstructionFfactorGroundFloorInspectorView", {"W/m*K", "m^2", "m"}, {"Btu/hr*ft*R", "ft^2", "ft"}},
    {"vantora::ConstructionWindowDataFileInspectorView", {}, {}},
  };
  ASSERT_EQ(constructionKinds().size(), cases.size());
  EXPECT_EQ(constructionKinds().back().section, nullptr) << "window data files have a page but no section";
  test::putOnApplicationLook();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const KindCase& c = cases[i];
    SCOPED_TRACE(c.pageClass);
    // A fresh inspector for each kind starts in SI units again. Sharing one would carry the switch
    // to IP over from the previous case and break the first unit check.
    ConstructionsInspectorView inspector(false, m_model);
    inspector.resize(900, 1100);
    inspector.selectModelObject(constructionKinds()[i].create(m_model));
    ASSERT_NE(page(inspector), nullptr);
    EXPECT_EQ(std::string(page(inspector)->metaObject()->className()), c.pageClass);
    // Index 1 of the page's own stack is the filled form and index 0 the blank one, which is what
    // clearing the selection brings back.
    EXPECT_EQ(page(inspector)->stackedWidget()->currentIndex(), 1);
    EXPECT_EQ(quantityUnits(*page(inspector)), c.siUnits);
    // The page already on show has to convert in place, with no new selection. The air boundary
    // case keeps "1/hr" in both systems, so its two lists are equal on purpose.
    emit inspector.toggleUnitsClicked(true);
    EXPECT_EQ(quantityUnits(*page(inspector)), c.ipUnits);
    // The next page starts in the switched units.
    inspector.selectModelObject(constructionKinds()[i].create(m_model));
    EXPECT_EQ(quantityUnits(*page(inspector)), c.ipUnits);
    EXPECT_TRUE(page(inspector)->isIP());
    inspector.show();
    // Drops the nine characters of "vantora::", so the first picture is named
    // "ConstructionInspectorView".
    test::saveScreenshot(inspector, QString::fromLatin1(c.pageClass).mid(9));
  }
}

TEST_F(ConstructionPagesTest, eachSelectionBuildsANewPageAndClearingLeavesItBlank) {
  model::Construction first(m_model);
  model::Construction second(m_model);
  ConstructionsInspectorView inspector(false, m_model);
  inspector.selectModelObject(first);
  // A QPointer turns null when its object is destroyed. The check after the second selection runs
  // without an event loop pass in the test, so the old page must be gone by the time
  // selectModelObject returns, and raw pointers to it are dangling from then on.
  QPointer<ModelObjectInspectorView> old = inspector.currentPage();
  inspector.selectModelObject(second);
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(inspector.stackedWidget()->count(), 1);

  auto* shown = page(inspector);
  ASSERT_TRUE(shown->isAttached());
  inspector.clearSelection();
  // Clearing keeps the same page object, so the pointer taken above is still good. The page
  // detaches, turns to its blank side and detaches its standards block as well, which disables the
  // boxes.
  EXPECT_EQ(page(inspector), shown);
  EXPECT_FALSE(shown->isAttached());
  EXPECT_EQ(shown->stackedWidget()->currentIndex(), 0);
  EXPECT_FALSE(shown->standardsInformation()->isAttached());
  EXPECT_FALSE(shown->standardsInformation()->standardBox()->isEnabled());

  // A material has no page here: the inspector empties.
  inspector.selectModelObject(model::StandardOpaqueMaterial(m_model));
  EXPECT_EQ(inspector.currentPage(), nullptr);
}

TEST_F(ConstructionPagesTest, fenestrationRowsAreEnabledOnlyForAWindowConstruction) {
  model::Construction window(m_model);
  ASSERT_TRUE(window.insertLayer(0, model::StandardGlazing(m_model)));
  model::Construction wall(m_model);
  ASSERT_TRUE(wall.insertLayer(0, model::StandardOpaqueMaterial(m_model)));
  const model::WindowDataFile dataFile(m_model);

  ConstructionsInspectorView inspector(false, m_model);
  inspector.show();
  // Visible and enabled are separate expectations: the kind of construction decides whether the
  // fenestration rows appear, and its layers decide whether they can be used. An opaque wall
  // therefore shows them greyed out.
  struct Case
  {
    const char* name;
    model::ModelObject construction;
    bool visible;
    bool enabled;
  };
  const std::vector<Case> cases = {
    {"window layers", window, true, true},
    {"opaque layers", wall, true, false},
    {"C-factor wall", model::CFactorUndergroundWallConstruction(m_model), false, false},
    {"internal source", model::ConstructionWithInternalSource(m_model), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    inspector.selectModelObject(c.construction);
    auto* standards = page(inspector)->standardsInformation();
    ASSERT_NE(standards, nullptr);
    EXPECT_EQ(standards->isFenestrationEnabled(), c.enabled);
    for (int i = 0; i < StandardsInformationConstructionWidget::FenestrationChoiceCount; ++i) {
      // isVisibleTo asks whether the box would show if the page were shown, so the result does not
      // hang on the state of the window around it.
      EXPECT_EQ(standards->fenestrationBox(i)->isVisibleTo(page(inspector)), c.visible);
      EXPECT_EQ(standards->fenestrationBox(i)->isEnabled(), c.enabled);
    }
    EXPECT_EQ(standards->lowEmissivitySwitch()->isEnabled(), c.enabled);
    EXPECT_EQ(standards->lowEmissivityLabel()->isVisibleTo(page(inspector)), c.visible);
  }
  // This reads the page left by the last case, the internal source one. Its hidden rows were never
  // filled with choices, so adding or reordering cases changes what is checked here.
  EXPECT_EQ(page(inspector)->standardsInformation()->fenestrationBox(0)->count(), 0) << "unbound";

  // A window data file has no standards rows at all; its URL editor is never bound.
  inspector.selectModelObject(dataFile);
  EXPECT_EQ(page(inspector)->standardsInformation(), nullptr);
  ASSERT_NE(page(inspector)->urlEdit(), nullptr);

  // Glazing added to the opaque-less layered construction shows after an update.
  model::Construction empty(m_model);
  inspector.selectModelObject(empty);
  auto* layered = page(inspector);
  EXPECT_FALSE(layered->standardsInformation()->isFenestrationEnabled());
  ASSERT_TRUE(empty.insertLayer(0, model::StandardGlazing(m_model)));
  // The slot is called by name, and invokeMethod returns false if no such method exists, hence the
  // assert. Within one thread the call is direct, so the result can be read on the next line.
  ASSERT_TRUE(QMetaObject::invokeMethod(layered, "update"));
  EXPECT_TRUE(layered->standardsInformation()->isFenestrationEnabled());
  layered->standardsInformation()->enableFenestration();
  EXPECT_TRUE(layered->standardsInformation()->fenestrationBox(2)->isEnabled());
  // Choice 2 is the box for the number of panes, as the field read back below shows. Setting its
  // text writes to the construction at once.
  layered->standardsInformation()->fenestrationBox(2)->setCurrentText(QStringLiteral("Double Pane"));
  EXPECT_EQ(empty.standardsInformation().fenestrationNumberOfPanes(), std::optional<std::string>("Double Pane"));
}

TEST_F(ConstructionPagesTest, theStandardsBlockTakesNineRowsAndWritesWhatIsTyped) {
  QWidget form;
  auto* grid = new QGridLayout(&form);
  int row = 4;
  // The constructor advances the caller's row counter past the rows it takes, from 4 to 13 here,
  // so that the form can go on adding rows below the block.
  auto* standards = new StandardsInformationConstructionWidget(false, grid, row);
  EXPECT_EQ(row, 13);
  EXPECT_FALSE(standards->isVisible());
  standards->disableFenestration();
  EXPECT_FALSE(standards->isFenestrationEnabled());

  model::Construction wall(m_model);
  // Taken before anything is typed, this refers to the same object the widget writes to, so later
  // reads through it see each change.
  model::StandardsInformationConstruction tags = wall.standardsInformation();
  standards->attach(wall);
  EXPECT_TRUE(standards->standardBox()->isEnabled());
  EXPECT_TRUE(standards->intendedSurfaceTypeBox()->isEnabled());

  standards->standardBox()->setCurrentText(QStringLiteral("90.1-2019"));
  EXPECT_EQ(tags.constructionStandard(), std::optional<std::string>("90.1-2019"));
  EXPECT_EQ(standards->standardBox()->currentText(), QStringLiteral("90.1-2019"));
  standards->standardSourceBox()->setCurrentText(QStringLiteral("Table 5.5"));
  EXPECT_EQ(tags.constructionStandardSource(), std::optional<std::string>("Table 5.5"));
  standards->standardsConstructionTypeBox()->setCurrentText(QStringLiteral("Mass"));
  EXPECT_EQ(tags.standardsConstructionType(), std::optional<std::string>("Mass"));

  // The intended surface type is written by its bound box and refills the
  // construction types, whose current value stays first.
  const int index = standards->intendedSurfaceTypeBox()->findText(QStringLiteral("ExteriorWall"));
  // findText gives -1 when the choice is missing, and setting that index would merely clear the
  // box, so the test stops here instead.
  ASSERT_GE(index, 0);
  standards->intendedSurfaceTypeBox()->setCurrentIndex(index);
  EXPECT_EQ(tags.intendedSurfaceType(), std::optional<std::string>("ExteriorWall"));
  // Refilling the type list must not lose "Mass", even though it was typed in and need not be
  // among the choices for an exterior wall.
  EXPECT_EQ(standards->standardsConstructionTypeBox()->currentText(), QStringLiteral("Mass"));

  // An empty standard resets it.
  standards->standardBox()->setCurrentText(QString());
  // The field must come back with no value at all, not with an empty string.
  EXPECT_FALSE(tags.constructionStandard());

  standards->detach();
  EXPECT_FALSE(standards->standardBox()->isEnabled());
  // The box is enabled again by hand so that the check rests on detach having cut the writing, not
  // on the box being disabled. The tag keeps "Table 5.5".
  standards->standardSourceBox()->setEnabled(true);
  standards->standardSourceBox()->setCurrentText(QStringLiteral("ignored"));
  EXPECT_EQ(tags.constructionStandardSource(), std::optional<std::string>("Table 5.5"));
}

TEST_F(ConstructionPagesTest, layeredPagesTakeTwelveOrSixteenLayers) {
  model::Construction layered(m_model);
  model::ConstructionWithInternalSource slab(m_model);
  ConstructionsInspectorView inspector(false, m_model);

  inspector.selectModelObject(layered);
  VTDropZone* zone = page(inspector)->layersZone();
  ASSERT_NE(zone, nullptr);
  // The limit is held twice, by the zone and by its controller, and the two have to agree.
  EXPECT_EQ(zone->maxItems(), 12);
  EXPECT_EQ(page(inspector)->layersController()->maximumLayers(), 12);
  EXPECT_EQ(page(inspector)->layersController()->parentWidget(), page(inspector));
  EXPECT_EQ(zone->size(), QSize(170, 600));

  inspector.selectModelObject(slab);
  // The zone has to be fetched again, because the selection above destroyed the earlier page
  // together with its zone.
  zone = page(inspector)->layersZone();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->maxItems(), 16);
  EXPECT_EQ(page(inspector)->layersController()->maximumLayers(), 16);
  const model::StandardOpaqueMaterial concrete(m_model);
  // One drop more than the limit. The same material may fill many layers, so sixteen drops are
  // taken and the seventeenth changes neither the construction nor the zone.
  for (int i = 0; i < 17; ++i) {
    page(inspector)->layersController()->onDrop(idOf(concrete));
  }
  EXPECT_EQ(slab.numLayers(), 16u);
  EXPECT_EQ(shown(*zone).size(), 16u);

  inspector.selectModelObject(model::CFactorUndergroundWallConstruction(m_model));
  EXPECT_EQ(page(inspector)->layersZone(), nullptr);
}

TEST_F(ConstructionPagesTest, aConstructionRemovedWhileShownLeavesTheZoneEmptyAndNothingCrashes) {
  model::Construction wall(m_model);
  model::StandardOpaqueMaterial brick(m_model);
  brick.setName("Brick");
  ASSERT_TRUE(wall.insertLayer(0, brick));
  ConstructionsInspectorView inspector(false, m_model);
  inspector.selectModelObject(wall);
  auto* shown = page(inspector);
  // The helper is called by its full name because the local variable "shown" hides it.
  EXPECT_EQ(test::ConstructionsFixture::shown(*shown->layersZone()), std::vector<std::string>{"Brick"});
  wall.remove();
  // The update now runs on a page whose construction is no longer in the model. It must find no
  // layers to show, and the clearing that follows must still be able to detach the page.
  ASSERT_TRUE(QMetaObject::invokeMethod(shown, "update"));
  EXPECT_TRUE(test::ConstructionsFixture::shown(*shown->layersZone()).empty());
  inspector.clearSelection();
  EXPECT_EQ(shown->stackedWidget()->currentIndex(), 0);
}

TEST_F(ConstructionPagesTest, theSubTabListsFiveSectionsInOrderAndShowsTheLayers) {
  test::putOnApplicationLook();
  model::StandardOpaqueMaterial brick(m_model);
  brick.setName("Face Brick 100mm");
  model::StandardOpaqueMaterial gypsum(m_model);
  gypsum.setName("Gypsum Board 13mm");
  model::Construction wall(m_model);
  wall.setName("Exterior Wall");
  ASSERT_TRUE(wall.insertLayer(0, brick));
  ASSERT_TRUE(wall.insertLayer(1, gypsum));
  wall.standardsInformation().setIntendedSurfaceType("ExteriorWall");

  ConstructionsView view(false, m_model);
  const auto titles = test::sectionTitles(view);
  // Five titles for six kinds: the window data file has a null section in constructionKinds(), so
  // the list leaves it out. The order is the one the user sees and is part of the check.
  EXPECT_EQ(titles, (std::vector<std::string>{"Constructions", "Air Boundary Constructions",
                                              "Internal Source Constructions",
                                              "C-factor Underground Wall Constructions",
                                              "F-factor Ground Floor Constructions"}));

  auto* inspector = static_cast<ConstructionsInspectorView*>(view.modelObjectInspectorView());
  inspector->selectModelObject(wall);
  EXPECT_EQ(shown(*page(*inspector)->layersZone()),
            (std::vector<std::string>{"Face Brick 100mm", "Gypsum Board 13mm"}));
  view.resize(1100, 900);
  view.show();
  test::runQueuedCalls();
  test::saveScreenshot(view, "constructions_tab");
}

TEST_F(ConstructionPagesTest, removingTheShownConstructionBlanksItsPage) {
  model::StandardOpaqueMaterial brick(m_model);
  model::Construction wall(m_model);
  ASSERT_TRUE(wall.insertLayer(0, brick));
  ConstructionsView view(false, m_model);
  view.show();
  auto* inspector = static_cast<ConstructionsInspectorView*>(view.modelObjectInspectorView());
  inspector->selectModelObject(wall);
  // Runs what the selection left queued, so that the calls run after the removal are those the
  // removal caused.
  test::runQueuedCalls();
  wall.remove();
  // The page is blanked by queued calls, so nothing is checked before they have run. Unlike a
  // selection with no page, a removed construction leaves a page in place, detached and on its
  // blank side.
  test::runQueuedCalls();
  const auto* shown = page(*inspector);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->stackedWidget()->currentIndex(), 0);
  EXPECT_FALSE(shown->isAttached());
  EXPECT_TRUE(test::ConstructionsFixture::shown(*shown->layersZone()).empty());
  // The former layer goes last, when no page shows it any more. There is nothing to compare here:
  // the step passes if the queued calls run through without touching the removed wall.
  brick.remove();
  test::runQueuedCalls();
}
