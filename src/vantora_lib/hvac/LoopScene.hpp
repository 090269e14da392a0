#ifndef VANTORA_LIB_HVAC_LOOPSCENE_HPP
#define VANTORA_LIB_HVAC_LOOPSCENE_HPP

// The scene of one air or plant loop. It owns the loop's drawing (one
// SystemItem and its tree) and builds it anew, once per turn of the event
// loop, after the model changes in a way that may touch the loop. A build
// never changes the model and never waits on the modeller: components it
// finds hanging off a splitter are dealt with afterwards.

#include "GridScene.hpp"

#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <memory>
#include <vector>

namespace vantora {

namespace detail {
  class WorkspaceObject_Impl;
}

class SystemItem;

class LoopScene : public GridScene
{
  Q_OBJECT

 public:
  // Builds the drawing before it returns.
  explicit LoopScene(model::Loop loop, QObject* parent = nullptr);
  ~LoopScene() override;

  model::Loop loop() const { return m_loop; }
  // The drawing; null while the loop is gone from its model, and while it
  // cannot be drawn.
  SystemItem* systemItem() const { return m_systemItem; }
  // What the scene shows in place of a drawing it cannot make (a loop from
  // a damaged file lacks an end node); empty while it shows the drawing.
  QString message() const { return m_message; }

 signals:
  // Fires after each build; the scene holds the new drawing, or nothing
  // when the loop has left its model.
  void drawingRebuilt();

 public slots:
  void addedWorkspaceObject(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl,
                            const vantora::IddObjectType& type, const vantora::UUID& uuid);
  void removedWorkspaceObject(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl,
                              vantora::IddObjectType type, vantora::UUID uuid);
  void layout();

 private:
  void scheduleLayout();
  void deleteDrawing();
  void buildDrawing();
  void showMessage(const QString& message);
  // Removes the orphans that still are orphans and may leave, then tells
  // the modeller about each.
  static void handleOrphans(const model::Loop& loop, std::vector<model::HVACComponent> orphans);

  model::Loop m_loop;
  SystemItem* m_systemItem = nullptr;
  QString m_message;
  bool m_dirty = true;
  bool m_inLayout = false;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_LOOPSCENE_HPP
