#ifndef VANTORA_LIB_REFRIGERATION_REFRIGERATIONSYSTEMLISTCONTROLLER_HPP
#define VANTORA_LIB_REFRIGERATION_REFRIGERATIONSYSTEMLISTCONTROLLER_HPP

// The grid of refrigeration systems: its list (row 0 takes a dropped system,
// then one row per system of the model by name), the row objects behind a
// thumbnail's buttons, and the delegate that makes the thumbnails. The list
// asks the model at every question; it only remembers systems that joined
// the model and wait for their row.

#include <shared_gui_components/items/ModelObjectMetaTypes.hpp>
#include <shared_gui_components/lists/VTListController.hpp>
#include <shared_gui_components/lists/VTListView.hpp>
#include <shared_gui_components/items/VTItemId.hpp>

#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>

#include <QPointer>

#include <vector>

namespace vantora {

class RefrigerationController;

class RefrigerationSystemListController : public VTListController
{
  Q_OBJECT

 public:
  // Follows the systems that join the current document's model.
  explicit RefrigerationSystemListController(RefrigerationController* controller);
  ~RefrigerationSystemListController() override;

  QSharedPointer<VTListItem> itemAt(int row) override;
  int count() override;

  RefrigerationController* refrigerationController() const { return m_refrigerationController; }

  // The systems of the current model by name; empty without one.
  std::vector<model::RefrigerationSystem> systems() const;
  // The row of `system`; count() when it is not among them.
  int systemIndex(const model::RefrigerationSystem& system) const;

 public slots:
  // Clones a refrigeration system of the component library into the model.
  void addSystem(const vantora::VTItemId& itemid);
  void createNewSystem();
  // Removes the system and its row, without a question.
  void removeSystem(vantora::model::RefrigerationSystem& refrigerationSystem);
  void onModelObjectAdd(const vantora::WorkspaceObject& object, const vantora::IddObjectType& iddObjectType,
                        const vantora::UUID& handle);

 private slots:
  // On the turn after systems joined: one new row in its place, or the
  // whole grid when several joined or rows went meanwhile.
  void reportAddedSystems();

 private:
  QPointer<RefrigerationController> m_refrigerationController;
  std::vector<model::RefrigerationSystem> m_addedSystems;
  bool m_resetPending = false;
};

// The row of one system.
class RefrigerationSystemListItem : public VTListItem
{
  Q_OBJECT

 public:
  RefrigerationSystemListItem(const model::RefrigerationSystem& system, VTListController* listController);

  const model::RefrigerationSystem& system() const { return m_system; }

 public slots:
  void remove();
  void zoomInOnSystem();

 private:
  model::RefrigerationSystem m_system;
};

// Row 0, where a dropped system joins the model.
class RefrigerationSystemListDropZoneItem : public VTListItem
{
  Q_OBJECT

 public:
  using VTListItem::VTListItem;
};

class RefrigerationSystemItemDelegate : public VTGraphicsItemDelegate
{
  Q_OBJECT

 public:
  // A thumbnail for a system's row, the drop target for row 0, else null.
  QGraphicsObject* view(QSharedPointer<VTListItem> item) override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_REFRIGERATIONSYSTEMLISTCONTROLLER_HPP
