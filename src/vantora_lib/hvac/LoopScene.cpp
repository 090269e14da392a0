#include "LoopScene.hpp"

#include "HorizontalBranchGroupItem.hpp"
#include "LoopEnds.hpp"
#include "SystemItem.hpp"

#include <vantora_lib/document/VTAppBase.hpp>

#include <model_editor/DialogService.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <QFont>
#include <QGraphicsTextItem>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTimer>


namespace vantora {

namespace {

  constexpr const char* kChannel = "vantora.vantora_lib.LoopScene";

  const QString kCannotDraw =
    QStringLiteral(" Its diagram cannot be drawn. Delete the loop and add a new one to replace it.");

}  // namespace

LoopScene::LoopScene(model::Loop loop, QObject* parent) : GridScene(parent), m_loop(std::move(loop)) {
  // A drawing is built whole and moved into place cell by cell; an index
  // kept up to date through all of that costs more than it saves.
  setItemIndexMethod(QGraphicsScene::NoIndex);
  if (auto* application = VTAppBase::instance()) {
    connect(application, &VTAppBase::workspaceObjectAddedPtr, this, &LoopScene::addedWorkspaceObject,
            Qt::QueuedConnection);
  }
  if (!m_loop.handle().isNull()) {
    m_loop.model().getImpl()->removeWorkspaceObjectPtr.connect<&LoopScene::removedWorkspaceObject>(this);
  }
  layout();
}

LoopScene::~LoopScene() {
  // The drawing unregisters itself; take it down while the scene is whole.
  deleteDrawing();
}

void LoopScene::addedWorkspaceObject(std::shared_ptr<detail::WorkspaceObject_Impl> impl,
                                     const IddObjectType& /*type*/, const UUID& /*uuid*/) {
  if (IdfObject::optionalCastImpl<model::HVACComponent>(impl)) {
    scheduleLayout();
  }
}

// Arrives while the object leaves: only note it, the items stay untouched.
void LoopScene::removedWorkspaceObject(std::shared_ptr<detail::WorkspaceObject_Impl> /*impl*/, IddObjectType /*type*/,
                                       UUID /*uuid*/) {
  scheduleLayout();
}

void LoopScene::scheduleLayout() {
  m_dirty = true;
  QTimer::singleShot(0, this, &LoopScene::layout);
}

void LoopScene::deleteDrawing() {
  // All at once: removing items one by one updates the scene's index each time.
  clear();
  m_systemItem = nullptr;
  m_message.clear();
}

void LoopScene::buildDrawing() {
  // Checked first: the drawing walks each side from end node to end node.
  if (const QString missing = missingEndNodesText(m_loop); !missing.isEmpty()) {
    showMessage(missing + kCannotDraw);
    return;
  }
  try {
    m_systemItem = new SystemItem(m_loop, this);
  } catch (const std::exception& e) {
    // Other damage the file brought; the half-built drawing took itself down.
    logFree(Warn, kChannel, std::string("The loop cannot be drawn: ") + e.what());
    showMessage(QString::fromUtf8(e.what()) + QStringLiteral(".") + kCannotDraw);
    return;
  }
  m_systemItem->setPos(50, 50);
  setSceneRect(0, 0, 100 * (m_systemItem->getHGridLength() + 1), 100 * (m_systemItem->getVGridLength() + 1));
}

void LoopScene::showMessage(const QString& message) {
  m_message = message;
  auto* text = addText(message);
  QFont font = text->font();
  // The view shows the scene at 0.65; this reads as the page's own text.
  font.setPixelSize(20);
  text->setFont(font);
  text->setTextWidth(600);
  text->setPos(50, 50);
  setSceneRect(0, 0, 700, text->boundingRect().height() + 100);
}

void LoopScene::layout() {
  if (!m_dirty || m_inLayout) {
    return;
  }
  // Cleared first: a change while the drawing is built asks for one more.
  m_dirty = false;
  std::vector<model::HVACComponent> orphans;
  {
    const QScopedValueRollback<bool> building(m_inLayout, true);
    deleteDrawing();

    // A loop that left its model leaves nothing to draw: its old drawing
    // would stand for removed objects.
    if (m_loop.handle().isNull()) {
      setSceneRect(0, 0, 100, 100);
    } else {
      buildDrawing();
      if (m_systemItem != nullptr) {
        orphans = orphanedComponents(*m_systemItem);
      }
    }
    update(QRectF());
  }

  if (!orphans.empty()) {
    QTimer::singleShot(0, this, [loop = m_loop, orphans = std::move(orphans)] { handleOrphans(loop, orphans); });
  }
  if (m_dirty) {
    QTimer::singleShot(0, this, &LoopScene::layout);
  }
  emit drawingRebuilt();
}

void LoopScene::handleOrphans(const model::Loop& loop, std::vector<model::HVACComponent> orphans) {
  if (loop.handle().isNull()) {
    return;
  }
  // Every change first, every box afterwards: a box runs the event loop,
  // which may rebuild or delete the scene.
  QStringList reports;
  for (auto& orphan : orphans) {
    // Gone since the build: nothing to do.
    if (orphan.handle().isNull()) {
      continue;
    }
    reports << orphanedComponentMessage(orphan);
    if (orphan.isRemovable()) {
      orphan.remove();
    }
  }
  for (const QString& text : std::as_const(reports)) {
    DialogService::instance().warning(nullptr, QStringLiteral("Orphaned component Found"), text);
  }
}

}  // namespace vantora
