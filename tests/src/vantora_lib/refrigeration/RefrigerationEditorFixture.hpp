/*
 * Puts a shown refrigeration editor over two filled models, the document's and its component
 * library's, and lets tests work it by mouse. SetUp fills the models before it makes the
 * controller, and the helpers turn graphics items into viewport points for clicks and drops. A
 * test starts on the grid and calls zoomInOn() before it reads the diagram. topology() describes a
 * system from the model and shownTopology() from the views, in the same text, so the two can be
 * compared as strings. Many view updates are queued, so runQueuedCalls() belongs between an action
 * and a check of what is shown.
 */
#ifndef TESTS_SRC_VANTORA_LIB_REFRIGERATION_REFRIGERATIONEDITORFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_REFRIGERATION_REFRIGERATIONEDITORFIXTURE_HPP

// The refrigeration editor over a document whose component library holds
// one of each component kind and three systems, shown as the HVAC Systems
// tab shows it, with the modeller's clicks and drops on its graphics view.

#include "../DocumentFixture.hpp"
#include "DiagramViewFixture.hpp"

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <shared_gui_components/lists/GridLayoutItem.hpp>
#include <vantora_lib/refrigeration/RefrigerationController.hpp>
#include <vantora_lib/refrigeration/RefrigerationDropZoneViews.hpp>
#include <vantora_lib/refrigeration/RefrigerationListViews.hpp>
#include <vantora_lib/refrigeration/RefrigerationSlotViews.hpp>
#include <vantora_lib/refrigeration/RefrigerationSystemListController.hpp>
#include <vantora_lib/refrigeration/RefrigerationSystemView.hpp>
#include <vantora_lib/refrigeration/RefrigerationView.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>

#include <QGraphicsView>
#include <QTest>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

// One loose object of each component kind, named after its kind.
inline void addComponents(const model::Model& model) {
  // SetUp calls this for the library and for the model, so each name occurs once in each of them.
  // named() depends on that. None of these objects belongs to a system.
  model::RefrigerationCondenserAirCooled(model).setName("Air Condenser");
  model::RefrigerationCondenserCascade(model).setName("Cascade Condenser");
  model::RefrigerationCondenserEvaporativeCooled(model).setName("Evaporative Condenser");
  model::RefrigerationCondenserWaterCooled(model).setName("Water Condenser");
  model::RefrigerationCompressor(model).setName("Compressor");
  model::RefrigerationSubcoolerMechanical(model).setName("Mechanical Sub Cooler");
  model::RefrigerationSubcoolerLiquidSuction(model).setName("Liquid Suction HX");
  model::RefrigerationCase(model).setName("Case");
  model::RefrigerationWalkIn(model).setName("Walk-in");
}

// The system stays in the model when the returned object is dropped, so callers that need only its
// presence ignore the result.
inline model::RefrigerationSystem addSystem(const model::Model& model, const std::string& name) {
  model::RefrigerationSystem system(model);
  system.setName(name);
  return system;
}

// What the modeller sees of a system in the model: its condenser's type, the
// number of each component and cascade load, and the systems of the model.
inline std::string topology(const model::RefrigerationSystem& system) {
  std::ostringstream text;
  const auto condenser = system.refrigerationCondenser();
  // shownTopology() and the table of drop cases repeat these labels in this order, and the texts
  // are compared whole, so a change here must be made there too. The two sub cooler slots hold at
  // most one object each and read 0 or 1.
  text << "condenser:" << (condenser ? condenser->iddObjectType().valueName() : "none")
       << " compressors:" << system.compressors().size() << " cases:" << system.cases().size()
       << " walkins:" << system.walkins().size() << " mech:" << (system.mechanicalSubcooler() ? 1 : 0)
       << " shx:" << (system.liquidSuctionHeatExchangerSubcooler() ? 1 : 0)
       << " loads:" << system.cascadeCondenserLoads().size()
       << " systems:" << system.model().getConcreteModelObjects<model::RefrigerationSystem>().size();
  return text.str();
}

// Tests reach the editor through `controller` and `frame`, and the data through `model` and
// `library`.
class RefrigerationEditorFixture : public LibraryDocumentFixture
{
 protected:
  void SetUp() override {
    // The base must come first, as the document it provides is used on the next lines.
    LibraryDocumentFixture::SetUp();
    // Tests change these two and expect the editor to show it, so they must stand for the
    // document's own data.
    model = m_document->model();
    library = m_document->componentLibrary();
    addComponents(library);
    addComponents(model);

    // Its cascade condenser serves no other system yet, so the system can be dropped as a
    // secondary one.
    auto freeCascade = addSystem(library, "Free Cascade System");
    model::RefrigerationCondenserCascade freeCondenser(library);
    freeCondenser.setName("Free System Condenser");
    EXPECT_TRUE(freeCascade.setRefrigerationCondenser(freeCondenser));
    // An air-cooled condenser cannot be a cascade load, which makes this the system that is
    // refused as a secondary.
    auto airSystem = addSystem(library, "Air System");
    model::RefrigerationCondenserAirCooled airCondenser(library);
    EXPECT_TRUE(airSystem.setRefrigerationCondenser(airCondenser));
    auto loaded = addSystem(library, "Loaded Cascade System");
    model::RefrigerationCondenserCascade loadedCondenser(library);
    EXPECT_TRUE(loaded.setRefrigerationCondenser(loadedCondenser));
    // The condenser of "Loaded Cascade System" is now taken by "Air System", so a drop of the
    // loaded system as a secondary is refused too.
    EXPECT_TRUE(airSystem.addCascadeCondenserLoad(loadedCondenser));
    // Has no condenser at all; a drop as a secondary is still expected to end in a cascade load.
    addSystem(library, "Bare System");

    current = addSystem(model, "Current");
    spare = addSystem(model, "Spare");
    // Counted once the library is complete. A test that adds to the library itself must set this
    // again, or TearDown reports a change.
    libraryObjects = library.numObjects();
    runQueuedCalls();

    controller = std::make_unique<RefrigerationController>();
    frame = controller->refrigerationView();
    // Clicks and drops go to points of the viewport, so the window has to be large enough to show
    // the items they aim at.
    frame->resize(1600, 1300);
    frame->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
    runQueuedCalls();
  }

  void TearDown() override {
    // Holds every test to the rule that the editor only copies from the library.
    EXPECT_EQ(library.numObjects(), libraryObjects) << "the library changed";
    // The controller goes before the document it works on, and the queue is run in between, while
    // that document still exists.
    controller.reset();
    runQueuedCalls();
    LibraryDocumentFixture::TearDown();
  }

  QGraphicsView* graphicsView() const { return frame->graphicsView; }
  RefrigerationSystemView* diagram() const { return controller->detailView(); }

  // Goes from the item's own coordinates to the scene and then to the viewport. An untransformed
  // item with a 100 by 40 box at scene point (200, 60) has its centre at (50, 20), which is (250,
  // 80) in the scene.
  QPoint at(const QGraphicsItem* item) const {
    return graphicsView()->mapFromScene(item->mapToScene(item->boundingRect().center()));
  }

  void click(const QGraphicsItem* item) {
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(graphicsView()->viewport(), Qt::LeftButton, Qt::NoModifier, at(item));
  }

  void drop(const QGraphicsItem* target, const QString& dragText, Qt::DropAction action = Qt::CopyAction) {
    dragAndDrop(graphicsView()->viewport(), at(target), dragText, action);
  }

  void dropFromLibrary(const QGraphicsItem* target, const std::string& name) {
    drop(target, idOf(named(library, name)).toDragText());
  }

  static model::ModelObject named(const model::Model& from, const std::string& name) {
    const auto objects = from.getObjectsByName(name);
    EXPECT_EQ(objects.size(), 1U) << name;
    return objects.front().cast<model::ModelObject>();
  }

  // The thumbnails of the grid, by cell, and the one showing `name`.
  std::vector<RefrigerationSystemMiniView*> thumbnails() const {
    std::vector<RefrigerationSystemMiniView*> result;
    // The first cell's drop zone is no thumbnail, so the cast passes over it.
    for (const auto& [cell, view] : controller->gridLayoutItem()->viewsByCell()) {
      if (auto* thumbnail = qobject_cast<RefrigerationSystemMiniView*>(view)) {
        result.push_back(thumbnail);
      }
    }
    return result;
  }

  RefrigerationSystemMiniView* thumbnail(const QString& name) const {
    for (RefrigerationSystemMiniView* view : thumbnails()) {
      if (view->name() == name) {
        return view;
      }
    }
    return nullptr;
  }

  // Zooms in with the thumbnail's button and lets the diagram fill.
  void zoomInOn(const QString& name) {
    // Call this with the grid shown, since the click lands on whatever the viewport shows at the
    // button's place.
    RefrigerationSystemMiniView* view = thumbnail(name);
    ASSERT_NE(view, nullptr) << name.toStdString();
    click(view->zoomInButton);
    runQueuedCalls();
    ASSERT_NE(diagram(), nullptr);
  }

  // The diagram in the terms of topology(); the systems are the model's.
  std::string shownTopology() const {
    RefrigerationSystemView* view = diagram();
    std::ostringstream text;
    // Found through the id the slot carries, so a slot still pointing at a removed condenser gives
    // none here. The next check then fails, because the slot is not empty.
    const auto condenser =
      model.getModelObject<model::ModelObject>(toUUID(view->refrigerationCondenserView->id().itemId()));
    EXPECT_EQ(condenser.has_value(), !view->refrigerationCondenserView->isEmpty());
    const RefrigerationCasesView* cases = view->refrigerationCasesView;
    // The two counts must account for the rows drawn: two display cases and one walk-in need three
    // rows.
    EXPECT_EQ(static_cast<int>(cases->caseDetailViews().size()),
              cases->numberOfDisplayCases() + cases->numberOfWalkinCases());
    text << "condenser:" << (condenser ? condenser->iddObjectType().valueName() : "none")
         << " compressors:" << view->refrigerationCompressorView->compressorDetailViews().size()
         << " cases:" << cases->numberOfDisplayCases() << " walkins:" << cases->numberOfWalkinCases()
         << " mech:" << (view->refrigerationSubCoolerView->isEmpty() ? 0 : 1)
         << " shx:" << (view->refrigerationSHXView->isEmpty() ? 0 : 1)
         << " loads:" << view->refrigerationSecondaryView->secondaryDetailViews().size()
         << " systems:" << model.getConcreteModelObjects<model::RefrigerationSystem>().size();
    return text.str();
  }

  model::Model model;
  model::Model library;
  std::optional<model::RefrigerationSystem> current;
  std::optional<model::RefrigerationSystem> spare;
  std::size_t libraryObjects = 0;
  std::unique_ptr<RefrigerationController> controller;
  // Not owned here. It goes with the controller, so a test that replaces the controller must fetch
  // it again.
  RefrigerationView* frame = nullptr;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_REFRIGERATION_REFRIGERATIONEDITORFIXTURE_HPP
