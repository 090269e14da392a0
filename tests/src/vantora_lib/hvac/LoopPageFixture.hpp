#ifndef TESTS_SRC_VANTORA_LIB_HVAC_LOOPPAGEFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_HVAC_LOOPPAGEFIXTURE_HPP

// The HVAC Systems page of a document, driven as a modeller drives it:
// systems shown, library items dropped on the drawing, items clicked. Each
// action is followed by the deferred rebuild. A test builds its model, then
// calls SetUp to open the page on it.

#include "../DocumentFixture.hpp"
#include "support/BuildPaths.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/items/VTItemId.hpp>
#include <vantora_lib/hvac/HVACLayoutController.hpp>
#include <vantora_lib/hvac/HVACSystemsController.hpp>
#include <vantora_lib/hvac/HVACSystemsView.hpp>
#include <vantora_lib/hvac/HorizontalBranchGroupItem.hpp>
#include <vantora_lib/hvac/LoopScene.hpp>

#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vantora::test {

// The HVAC component library the application ships.
inline model::Model hvacLibrary() {
  vtversion::VersionTranslator translator;
  const auto loaded = translator.loadModel(
    toPath(QString::fromUtf8(vantora::test::sourceDir()) + QStringLiteral("/src/vantora_app/Resources/default/hvac_library.vtm")));
  EXPECT_TRUE(loaded);
  return loaded ? *loaded : model::Model();
}

class LoopPageFixture : public LibraryDocumentFixture
{
 protected:
  explicit LoopPageFixture(std::string fileName) : LibraryDocumentFixture(std::move(fileName)) {}

  void SetUp() override {
    LibraryDocumentFixture::SetUp();
    m_tab = std::make_unique<HVACSystemsController>(false, m_model);
    page()->resize(1400, 1000);
    page()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page()));
    runQueuedCalls();
  }

  void TearDown() override {
    m_tab.reset();
    runQueuedCalls();
    LibraryDocumentFixture::TearDown();
  }

  HVACSystemsView* page() const { return m_tab->hvacSystemsView(); }

  // Shows the system as the system list does, and lets the page rebuild.
  void show(const model::ModelObject& system) {
    m_tab->showSystem(toQString(system.handle()));
    runQueuedCalls();
  }

  HVACGraphicsView* view() const { return qobject_cast<HVACGraphicsView*>(m_tab->currentPageView()); }
  LoopScene* loopScene() const { return view() ? qobject_cast<LoopScene*>(view()->scene()) : nullptr; }
  // The loop the page draws, if it draws one.
  std::optional<model::Loop> shownLoop() const {
    if (LoopScene* scene = loopScene()) {
      return scene->loop();
    }
    return std::nullopt;
  }

  // The first item of the drawing of that kind standing for `object`.
  template <typename Item = ModelObjectGraphicsItem>
  Item* itemFor(const model::ModelObject& object, const std::function<bool(Item*)>& also = {}) const {
    if (!loopScene()) {
      ADD_FAILURE() << "no loop drawing";
      return nullptr;
    }
    for (QGraphicsItem* graphicsItem : loopScene()->items()) {
      auto* item = dynamic_cast<Item*>(graphicsItem);
      if (item && item->modelObject() == object && (!also || also(item))) {
        return item;
      }
    }
    ADD_FAILURE() << "no item for " << object.nameString();
    return nullptr;
  }

  // The drop zone of a splitter's branch group.
  HorizontalBranchItem* dropZoneOf(const model::Splitter& splitter) const {
    return itemFor<HorizontalBranchItem>(splitter, [](HorizontalBranchItem* item) { return item->isDropZone(); });
  }

  // Where `local` of the item is on the viewport, after bringing it into view.
  QPoint at(const QGraphicsItem* item, QPointF local) const {
    view()->centerOn(item);
    return view()->mapFromScene(item->mapToScene(local));
  }
  QPoint centreOf(const QGraphicsItem* item) const { return at(item, item->boundingRect().center()); }

  void click(const QGraphicsItem* item, QPointF local = QPointF(10, 10)) {
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, at(item, local));
    runQueuedCalls();
  }

  // Enter, move and drop on the item, as a drag from the library list does.
  void drop(const QGraphicsItem* item, const QString& text, Qt::DropAction action = Qt::CopyAction) {
    ASSERT_NE(item, nullptr);
    const QPoint where = centreOf(item);
    QMimeData mimeData;
    mimeData.setText(text);
    QDragEnterEvent enter(where, action, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view()->viewport(), &enter);
    QDragMoveEvent move(where, action, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view()->viewport(), &move);
    QDropEvent dropEvent(QPointF(where), action, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view()->viewport(), &dropEvent);
    runQueuedCalls();
  }
  void drop(const QGraphicsItem* item, const model::ModelObject& object) { drop(item, idOf(object).toDragText()); }

  // How many drops the page has refused.
  int messagesShown() {
    return static_cast<int>(std::count_if(dialogs().shown().begin(), dialogs().shown().end(), [](const auto& shown) {
      return shown.text == QStringLiteral("The selected component is not allowed at this location.");
    }));
  }

 protected:
  std::unique_ptr<HVACSystemsController> m_tab;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_HVAC_LOOPPAGEFIXTURE_HPP
