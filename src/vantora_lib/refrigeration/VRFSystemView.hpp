#ifndef VANTORA_LIB_REFRIGERATION_VRFSYSTEMVIEW_HPP
#define VANTORA_LIB_REFRIGERATION_VRFSYSTEMVIEW_HPP

// The items of the VRF editor: the diagram of one system (outdoor unit, two
// drop zones, one row per terminal with the zone it serves), its thumbnail
// in the system grid and the grid's drop target. They place, draw and
// report; the controller fills them and turns their signals into edits.

#include <shared_gui_components/GraphicsItems/ItemClick.hpp>
#include <shared_gui_components/dropzones/VTDropZoneItem.hpp>
#include <shared_gui_components/items/VTItemId.hpp>

#include <QGraphicsObject>
#include <QLineF>
#include <QPixmap>
#include <QSize>

#include <vector>

namespace vantora {

class ButtonItem;
class RemoveButtonItem;
class ZoomInButtonItem;

// The zone area of a terminal row: a placeholder, or the zone's name.
class VRFThermalZoneDropZoneView : public VTDropZoneItem
{
  Q_OBJECT

 public:
  void setHasZone(bool hasZone);
  bool hasZone() const { return m_hasZone; }

  // The caption's alignment when a zone is shown: a name too wide for the
  // box keeps its beginning visible.
  Qt::Alignment captionAlignment() const;

 protected:
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  bool m_hasZone = false;
};

class VRFTerminalView : public QGraphicsObject
{
  Q_OBJECT

 public:
  VRFTerminalView();

  QRectF boundingRect() const override;

  void setId(const VTItemId& id) { m_id = id; }
  const VTItemId& id() const { return m_id; }

  VRFThermalZoneDropZoneView* zoneDropZone;
  ButtonItem* terminalIconButton;
  RemoveButtonItem* removeTerminalButton;
  RemoveButtonItem* removeZoneButton;

 signals:
  void componentDroppedOnZone(const vantora::VTItemId& zoneHVACTerminalID, const vantora::VTItemId& dropComponentID);
  void removeZoneClicked(const vantora::VTItemId& zoneHVACTerminalID);
  void terminalIconClicked(const vantora::VTItemId& zoneHVACTerminalID);
  void removeTerminalClicked(const vantora::VTItemId& zoneHVACTerminalID);

 public slots:
  void onComponenDroppedOnZone(const vantora::VTItemId& dropComponentID);
  void onRemoveZoneClicked();
  void onRemoveTerminalClicked();
  void onTerminalIconClicked();

 protected:
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QPixmap m_terminalPixmap;
  VTItemId m_id;
};

class VRFSystemView : public QGraphicsObject
{
  Q_OBJECT

 public:
  VRFSystemView();

  QRectF boundingRect() const override;

  void setId(const VTItemId& id) { m_id = id; }
  const VTItemId& id() const { return m_id; }

  // Takes the row as a child.
  void addVRFTerminalView(VRFTerminalView* view);
  void removeAllVRFTerminalViews();
  const std::vector<VRFTerminalView*>& terminalViews() const { return m_terminalViews; }
  void adjustLayout();

  // The trunk from the outdoor unit, then one branch per row: what paint
  // draws, empty without rows.
  std::vector<QLineF> lines() const;

  VTDropZoneItem* terminalDropZone;
  VTDropZoneItem* zoneDropZone;
  ButtonItem* vrfIconButton;

 signals:
  void inspectClicked(const vantora::VTItemId& id);

 public slots:
  void onVRFIconClicked();

 protected:
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  ItemClick m_click;
  double m_width = 0;
  double m_height = 0;
  std::vector<VRFTerminalView*> m_terminalViews;
  VTItemId m_id;
  QPixmap m_outdoorPixmap;
};

class VRFSystemMiniView : public QGraphicsObject
{
  Q_OBJECT

 public:
  VRFSystemMiniView();

  static QSize cellSize() { return {450, 150}; }

  QRectF boundingRect() const override;

  // Read once, when the grid makes the cell.
  void setNumberOfZones(int zones) { m_numberOfZones = zones; }
  void setNumberOfTerminals(int terminals) { m_numberOfTerminals = terminals; }
  int numberOfZones() const { return m_numberOfZones; }
  int numberOfTerminals() const { return m_numberOfTerminals; }
  const QString& name() const { return m_name; }

  RemoveButtonItem* removeButton;
  ZoomInButtonItem* zoomInButton;

 public slots:
  void setName(const QString& name);

 protected:
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QString m_name;
  QPixmap m_outdoorPixmap;
  QPixmap m_transferPixmap;
  QPixmap m_unitPixmap;
  QPixmap m_zonePixmap;
  double m_iconSize = 75;
  int m_numberOfZones = 0;
  int m_numberOfTerminals = 0;
};

// The first cell of the grid, "Drop VRF System".
class VRFSystemDropZoneView : public VTDropZoneItem
{
  Q_OBJECT

 public:
  QRectF boundingRect() const override;

 protected:
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_VRFSYSTEMVIEW_HPP
