#ifndef VANTORA_LIB_REFRIGERATION_REFRIGERATIONSYSTEMVIEW_HPP
#define VANTORA_LIB_REFRIGERATION_REFRIGERATIONSYSTEMVIEW_HPP

// The drawing of one refrigeration system: its slots, drop zones and lists
// in three columns on a grey panel, joined by pipes; and the thumbnail that
// shows it scaled down, disabled, under a header with the system's name, in
// the grid of systems. They place, draw and report clicks; the controller
// fills the children and calls adjustLayout when done.

#include <shared_gui_components/GraphicsItems/ItemClick.hpp>
#include <shared_gui_components/items/VTItemId.hpp>

#include <QGraphicsObject>
#include <QLine>
#include <QSize>

#include <vector>

namespace vantora {

class RefrigerationCasesView;
class RefrigerationCompressorView;
class RefrigerationCondenserView;
class RefrigerationHeatReclaimView;
class RefrigerationSecondaryView;
class RefrigerationSHXView;
class RefrigerationSubCoolerView;
class RemoveButtonItem;
class ZoomInButtonItem;

// The sizes of a system view's children, which decide its layout.
struct RefrigerationSystemSizes
{
  QSizeF condenser;
  QSizeF subCooler;
  QSizeF heatReclaim;
  QSizeF compressors;
  QSizeF shx;
  QSizeF cases;
  QSizeF secondary;
};

// Where the children go, the column centres, the pipes and the bounds.
struct RefrigerationSystemLayout
{
  int leftColumnX = 0;
  int centerColumnX = 0;
  int rightColumnX = 0;
  QPointF condenserPos;
  QPointF subCoolerPos;
  QPointF heatReclaimPos;
  QPointF compressorsPos;
  QPointF shxPos;
  QPointF casesPos;
  QPointF secondaryPos;
  std::vector<QLine> pipes;
  QRectF bounds;
};

RefrigerationSystemLayout layOutRefrigerationSystem(const RefrigerationSystemSizes& sizes);

class RefrigerationSystemView : public QGraphicsObject
{
  Q_OBJECT

 public:
  RefrigerationSystemView();

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  void setId(const VTItemId& id) { m_id = id; }
  const VTItemId& id() const { return m_id; }

  // Places the children from their current sizes; a view alone in its scene
  // makes the scene's rect its own bounds.
  void adjustLayout();
  const RefrigerationSystemLayout& layout() const { return m_layout; }
  int centerColumnX() const { return m_layout.centerColumnX; }
  int rightColumnX() const { return m_layout.rightColumnX; }

  RefrigerationCondenserView* refrigerationCondenserView;
  RefrigerationSubCoolerView* refrigerationSubCoolerView;
  // Hidden for good; it only widens the right column.
  RefrigerationHeatReclaimView* refrigerationHeatReclaimView;
  RefrigerationCompressorView* refrigerationCompressorView;
  RefrigerationSHXView* refrigerationSHXView;
  RefrigerationCasesView* refrigerationCasesView;
  RefrigerationSecondaryView* refrigerationSecondaryView;

 signals:
  // A press on the panel itself, not on a child that takes it, was released
  // over the panel; carries the stored id.
  void inspectClicked(const VTItemId& id);

 public slots:
  void setCasesExpanded(bool expanded);

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  ItemClick m_click;
  VTItemId m_id;
  RefrigerationSystemLayout m_layout;
};

// One cell of the system grid: a header with the name and the zoom-in and
// remove buttons, over the system's diagram scaled to fit. Takes no drops,
// and its diagram takes no clicks.
class RefrigerationSystemMiniView : public QGraphicsObject
{
  Q_OBJECT

 public:
  static QSize cellSize() { return QSize(350, 400); }

  RefrigerationSystemMiniView();

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  // Fits the diagram into the cell below the header; call it once the
  // diagram is filled.
  void adjustLayout();
  const QString& name() const { return m_name; }

  RefrigerationSystemView* refrigerationSystemView;
  RemoveButtonItem* removeButton;
  ZoomInButtonItem* zoomInButton;

 public slots:
  void setName(const QString& name);

 private:
  QString m_name;
};

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_REFRIGERATIONSYSTEMVIEW_HPP
