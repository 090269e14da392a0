#ifndef VANTORA_LIB_REFRIGERATION_REFRIGERATIONDROPZONEVIEWS_HPP
#define VANTORA_LIB_REFRIGERATION_REFRIGERATIONDROPZONEVIEWS_HPP

// The plain drop targets of the refrigeration editor: the grid cell that
// takes a new system, and the boxes of a system diagram that take
// compressors, cases and secondary systems, plus the heat-reclaim box. They
// differ only in size, frame and text, which one table holds; each keeps the
// drop and click handling of VTDropZoneItem.

#include <shared_gui_components/dropzones/VTDropZoneItem.hpp>

#include <QColor>
#include <QSizeF>

namespace vantora {

// How a placeholder looks.
struct RefrigerationPlaceholderLook
{
  QSizeF size;
  bool rounded = false;
  Qt::PenStyle frameStyle = Qt::DashLine;
  QColor frameColor = Qt::black;
  int textPixelSize = 12;
  QColor textColor = Qt::black;
  bool wordWrap = true;
  QString text;
};

// By itself the first cell of the system grid, "Drop Refrigeration System";
// the base of every other drop target of the diagram.
class RefrigerationSystemDropZoneView : public VTDropZoneItem
{
  Q_OBJECT

 public:
  RefrigerationSystemDropZoneView();

  QRectF boundingRect() const override;

 protected:
  explicit RefrigerationSystemDropZoneView(RefrigerationPlaceholderLook look);

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  RefrigerationPlaceholderLook m_look;
};

class RefrigerationCompressorDropZoneView : public RefrigerationSystemDropZoneView
{
  Q_OBJECT

 public:
  RefrigerationCompressorDropZoneView();
};

class RefrigerationCasesDropZoneView : public RefrigerationSystemDropZoneView
{
  Q_OBJECT

 public:
  RefrigerationCasesDropZoneView();
};

class SecondaryDropZoneView : public RefrigerationSystemDropZoneView
{
  Q_OBJECT

 public:
  SecondaryDropZoneView();
};

// Created hidden by the system view, where it only widens the right column.
class RefrigerationHeatReclaimView : public RefrigerationSystemDropZoneView
{
  Q_OBJECT

 public:
  RefrigerationHeatReclaimView();
};

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_REFRIGERATIONDROPZONEVIEWS_HPP
