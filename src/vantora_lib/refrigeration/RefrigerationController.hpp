#ifndef VANTORA_LIB_REFRIGERATION_REFRIGERATIONCONTROLLER_HPP
#define VANTORA_LIB_REFRIGERATION_REFRIGERATIONCONTROLLER_HPP

// The editor behind the "Refrigeration" entry of the HVAC Systems tab. It
// shows the grid of the model's refrigeration systems or the diagram of one
// of them, turns drops, removals and clicks on the diagram into SDK calls and
// rebuilds the diagram from the model once per turn of the event loop. It
// keeps nothing of a system's structure: the model is the only state.

#include <shared_gui_components/items/ModelObjectMetaTypes.hpp>
#include <shared_gui_components/items/VTItemId.hpp>

#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <optional>
#include <vector>

class QGraphicsScene;

namespace vantora {

class GridLayoutItem;
class NoRefrigerationView;
class RefrigerationSystemListController;
class RefrigerationSystemView;
class RefrigerationView;
struct RefrigerationSlotKind;

class RefrigerationController : public QObject
{
  Q_OBJECT

 public:
  // Starts on the system grid of the current document's model.
  RefrigerationController();
  ~RefrigerationController() override;

  // Null once deleted: the HVAC Systems tab places them in its page.
  RefrigerationView* refrigerationView() const;
  NoRefrigerationView* noRefrigerationView() const;

  // Fills `systemView` from `system`; with no system it only empties the
  // slots and lists. The grid's thumbnails are filled this way too.
  void refreshRefrigerationSystemView(RefrigerationSystemView* systemView,
                                      const std::optional<model::RefrigerationSystem>& system);

  // For the grid and for checks: the system shown, the grid's list and the
  // scenes and diagram now in use.
  const std::optional<model::RefrigerationSystem>& currentSystem() const { return m_currentSystem; }
  RefrigerationSystemListController* listController() const { return m_listController.data(); }
  GridLayoutItem* gridLayoutItem() const;
  QGraphicsScene* gridScene() const;
  QGraphicsScene* zoomInScene() const;
  RefrigerationSystemView* detailView() const;

 public slots:
  void zoomInOnSystem(const vantora::Handle& handle);
  void zoomInOnSystem(const vantora::model::RefrigerationSystem& refrigerationSystem);
  void zoomOutToSystemGridView();
  // One rebuild of the diagram on the next turn, however often called.
  void refresh();
  void refreshNow();

  void onCondenserViewDrop(const vantora::VTItemId& itemid);
  void onCompressorViewDrop(const vantora::VTItemId& itemid);
  void onSubCoolerViewDrop(const vantora::VTItemId& itemid);
  void onSHXViewDrop(const vantora::VTItemId& itemid);
  void onCasesViewDrop(const vantora::VTItemId& itemid);
  // Makes another system a cascade load of the current one.
  void onSecondaryViewDrop(const vantora::VTItemId& itemid);

  void removeCondenser(const vantora::VTItemId& itemid);
  void removeCompressor(const vantora::VTItemId& itemid);
  void removeCase(const vantora::VTItemId& itemid);
  void removeSubCooler(const vantora::VTItemId& itemid);
  void removeSubCoolerLiquidSuction(const vantora::VTItemId& itemid);
  // Detaches a secondary system, or removes a cascade condenser that no
  // system has as its condenser.
  void removeLoad(const vantora::Handle& handle);

  void inspectVTItem(const vantora::VTItemId& itemid);

 private:
  void connectDetailView();
  void dropComponent(const VTItemId& itemid, const std::vector<RefrigerationSlotKind>& kinds);
  void addLibrarySystemAsLoad(const model::RefrigerationSystem& librarySystem);
  void addModelSystemAsLoad(model::RefrigerationSystem& system);
  void removeComponent(const VTItemId& itemid);
  // The object of a diagram id in the current system's model; none without
  // a current system.
  std::optional<model::ModelObject> diagramObject(const VTItemId& itemid) const;
  // An empty object empties the inspector.
  void inspect(const std::optional<model::ModelObject>& object) const;

  QPointer<RefrigerationView> m_refrigerationView;
  QPointer<GridLayoutItem> m_refrigerationGridLayoutItem;
  QPointer<RefrigerationSystemView> m_detailView;
  QSharedPointer<RefrigerationSystemListController> m_listController;
  QSharedPointer<QGraphicsScene> m_refrigerationScene;
  QPointer<QGraphicsScene> m_zoomInScene;
  QPointer<NoRefrigerationView> m_noRefrigerationView;
  bool m_dirty = false;
  std::optional<model::RefrigerationSystem> m_currentSystem;
};

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_REFRIGERATIONCONTROLLER_HPP
