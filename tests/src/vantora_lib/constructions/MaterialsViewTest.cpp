// The Materials sub-tab: its sections, and the inspector that builds the page
// of the selected material's kind from the type->page table.

#include "MaterialsFixture.hpp"

#include "src/vantora_lib/ApplicationLook.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "SectionTitles.hpp"

#include <vantora_lib/constructions/MaterialPages.hpp>
#include <vantora_lib/constructions/MaterialsView.hpp>

#include <shared_gui_components/lists/ModelObjectTypeListView.hpp>
#include <shared_gui_components/lists/VTCollapsibleItemList.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>

#include <roriruveru/model/constructions/Blind.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/Gas.hpp>
#include <roriruveru/model/constructions/StandardGlazing.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/constructions/StandardsInformationMaterial.hpp>
#include <roriruveru/model/constructions/ThermochromicGlazing.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace vantora;

namespace {

// Drives the materials inspector and the sub-tab holding it against objects made in the fixture's
// m_model. Selecting an object makes the inspector build a page, which it keeps as the one widget
// of its stack; the tests read that page back through currentPage(). Two of them go through
// MaterialsView, so that its unit signal and its section list are covered as well. Pages are
// replaced on selection, so a page pointer fetched earlier must not be used after the next one.
class MaterialsViewTest : public test::MaterialsFixture
{};

// Reads the runtime class name from Qt's meta object, namespace included, so the expected strings
// need the "vantora::" prefix. The null case gets a text that no class can have.
std::string pageClass(const MaterialsInspectorView& inspector) {
  const auto* page = inspector.currentPage();
  return page ? page->metaObject()->className() : "<no page>";
}

}  // namespace

TEST_F(MaterialsViewTest, everyKindGetsItsOwnPageThoughNotEveryKindHasASection) {
  MaterialsInspectorView inspector(false, m_model);
  EXPECT_EQ(inspector.currentPage(), nullptr);
  std::vector<std::string> classes;
  for (const MaterialKind& kind : materialKinds()) {
    inspector.selectModelObject(kind.create(m_model));
    classes.push_back(pageClass(inspector));
    // One widget after every round shows that a page replaces the one before it instead of piling
    // up in the stack.
    EXPECT_EQ(inspector.stackedWidget()->count(), 1);
  }
  // Has to come before the sort below, while classes still follows the order of materialKinds()
  // and back() is the page of the last kind.
  EXPECT_EQ(classes.back(), "vantora::WindowMaterialGlazingGroupThermochromicInspectorView");
  EXPECT_EQ(materialKinds().back().section, nullptr);
  std::sort(classes.begin(), classes.end());
  // std::unique finds only neighbouring duplicates, hence the sort; it returns end() exactly when
  // no class name occurs twice.
  EXPECT_EQ(std::unique(classes.begin(), classes.end()), classes.end());
}

TEST_F(MaterialsViewTest, eachSelectionBuildsANewPageAndDestroysTheOldOne) {
  model::StandardOpaqueMaterial brick(m_model);
  model::StandardOpaqueMaterial stone(m_model);
  MaterialsInspectorView inspector(false, m_model);
  inspector.selectModelObject(brick);
  // A QPointer turns null when its QObject is destroyed, so the old page can be asked about after
  // it is gone; a raw pointer would dangle.
  QPointer<ModelObjectInspectorView> first = inspector.currentPage();
  ASSERT_FALSE(first.isNull());
  inspector.selectModelObject(stone);
  // No event loop turn lies between the selection and this check, so the old page must be
  // destroyed within selectModelObject itself, not by a deferred delete.
  EXPECT_TRUE(first.isNull());
  ASSERT_NE(inspector.currentPage(), nullptr);
  EXPECT_TRUE(inspector.currentPage()->modelObject() == boost::optional<model::ModelObject>(stone));

  // Clearing keeps the page, blank; an object of a kind without a page
  // empties the inspector, with nothing logged.
  inspector.clearSelection();
  EXPECT_NE(inspector.currentPage(), nullptr);
  EXPECT_FALSE(static_cast<MaterialPageView*>(inspector.currentPage())->isAttached());
  // Created before the selection it watches, as it can only collect what is logged while it
  // exists.
  StringStreamLogSink log;
  model::Construction wall(m_model);
  inspector.selectModelObject(wall);
  EXPECT_EQ(inspector.currentPage(), nullptr);
  EXPECT_EQ(inspector.stackedWidget()->count(), 0);
  EXPECT_TRUE(log.logMessages().empty());
}

TEST_F(MaterialsViewTest, aUnitSwitchReachesThePageOnShowAndThePagesToCome) {
  model::StandardOpaqueMaterial brick(m_model);
  MaterialsView view(false, m_model);
  auto* inspector = static_cast<MaterialsInspectorView*>(view.modelObjectInspectorView());

  // No page yet: the switch is kept for the next one.
  emit view.toggleUnitsClicked(true);
  EXPECT_TRUE(inspector->isIP());
  inspector->selectModelObject(brick);
  auto* page = static_cast<MaterialPageView*>(inspector->currentPage());
  EXPECT_TRUE(page->isIP());
  auto* thickness = static_cast<VTQuantityEdit2*>(page->editor(1));
  // The page was built after the switch, so inches here show that the inspector handed its stored
  // unit system to a new page.
  EXPECT_EQ(test::shownUnits(*thickness), "in");

  // With a page on show, the switch converts it at once.
  emit view.toggleUnitsClicked(false);
  EXPECT_EQ(test::shownUnits(*thickness), "m");
  EXPECT_EQ(QString::fromStdString(test::shownText(*thickness)).toDouble(), 0.1);
}

TEST_F(MaterialsViewTest, theSubTabListsFourteenSectionsInOrder) {
  MaterialsView view(false, m_model);
  const auto titles = test::sectionTitles(view);
  // An ASSERT, since front(), titles[3] and back() below are undefined on a list that is too
  // short.
  ASSERT_EQ(titles.size(), 14u);
  EXPECT_EQ(titles.front(), "Materials");
  EXPECT_EQ(titles[3], "Simple Glazing System Window Materials");
  EXPECT_EQ(titles.back(), "Refraction Extinction Method Glazing Window Materials");
}

TEST_F(MaterialsViewTest, pagesAndTheSubTabRenderForALook) {
  test::putOnApplicationLook();
  model::StandardOpaqueMaterial brick(m_model);
  brick.setName("Face Brick 100mm");
  brick.setThickness(0.1);
  brick.setConductivity(0.89);
  brick.setDensity(1920);
  brick.setSpecificHeat(790);
  brick.standardsInformation().setMaterialStandard("CEC Title24-2013");
  model::StandardGlazing glass(m_model);
  glass.setName("Clear 6mm");
  model::Blind blind(m_model);
  blind.setName("Interior Venetian Blind");
  model::Gas argon(m_model, "Argon", 0.0127);
  argon.setName("Argon 13mm");

  MaterialsView view(false, m_model);
  auto* inspector = static_cast<MaterialsInspectorView*>(view.modelObjectInspectorView());
  for (const auto& [material, name] : std::vector<std::pair<model::ModelObject, QString>>{
         {brick, "materials_standard_opaque_page"}, {glass, "materials_glazing_page"},
         {blind, "materials_blind_page"}}) {
    // Each page gets an inspector of its own, destroyed at the end of the round, so no picture
    // depends on the material before it.
    MaterialsInspectorView pageHolder(false, m_model);
    pageHolder.selectModelObject(material);
    pageHolder.resize(620, 900);
    pageHolder.show();
    test::runQueuedCalls();
    test::saveScreenshot(pageHolder, name);
  }
  inspector->selectModelObject(brick);
  view.resize(1100, 760);
  view.show();
  test::runQueuedCalls();
  test::saveScreenshot(view, "materials_tab");
  // Pairs with putOnApplicationLook() at the top. The body has no ASSERT, which would return early
  // and skip this line.
  test::takeOffApplicationLook();
}
