#ifndef VANTORA_LIB_HVAC_SYSTEMITEM_HPP
#define VANTORA_LIB_HVAC_SYSTEMITEM_HPP

// The drawing of a whole air or plant loop: the supply side on top, the
// centre row, the demand side below, both sides padded to one width. It is
// built whole in its constructor, owns every item of the drawing through
// Qt's parent items, and is never updated in place. While a document is
// open, the document's right column finds it by the loop's handle.

#include "ComponentItemFactory.hpp"
#include "ModelObjectGraphicsItem.hpp"

#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/core/UUID.hpp>

#include <QColor>
#include <QPointer>

#include <map>

namespace vantora {

class DemandSideItem;
class LoopScene;
class RightColumn;
class SupplySideItem;
class SystemCenterItem;

class SystemItem
  : public GridItem
  , public PlenumColorSource
{
  Q_OBJECT

 public:
  // Adds itself to `loopScene` before it builds its children. Throws the
  // SDK's exception for a loop it cannot walk; nothing of it stays then.
  SystemItem(const model::Loop& loop, LoopScene* loopScene);
  ~SystemItem() override;

  // The zone's rendering colour of a plenum on the demand side, else the
  // palette colour of its number; the palette's first for any other handle.
  QColor plenumColor(const UUID& plenumHandle) const override;

  // A composite: its cells paint, it does not.
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

  model::Loop loop() const { return m_loop; }
  LoopScene* loopScene() const { return m_loopScene; }
  SupplySideItem* supplySideItem() const { return m_supplySideItem; }
  DemandSideItem* demandSideItem() const { return m_demandSideItem; }
  SystemCenterItem* systemCenterItem() const { return m_systemCenterItem; }

 private:
  void registerDrawing();
  void unregisterDrawing();
  void build();
  void numberPlenums();

  model::Loop m_loop;
  // Kept apart: a removed loop's handle reads as null.
  UUID m_loopHandle;
  LoopScene* m_loopScene;
  QPointer<RightColumn> m_registry;
  std::map<UUID, int> m_plenumIndexMap;
  std::map<UUID, QColor> m_plenumColorMap;
  SupplySideItem* m_supplySideItem = nullptr;
  DemandSideItem* m_demandSideItem = nullptr;
  SystemCenterItem* m_systemCenterItem = nullptr;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_SYSTEMITEM_HPP
