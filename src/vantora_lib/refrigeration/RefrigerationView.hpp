#ifndef VANTORA_LIB_REFRIGERATION_REFRIGERATIONVIEW_HPP
#define VANTORA_LIB_REFRIGERATION_REFRIGERATIONVIEW_HPP

// The frames of the graphical refrigeration and VRF editors: a grey header
// with a zoom-out button above a graphics view. The controllers give the
// view its scene, show the header while one system is zoomed in and connect
// the button. And the page that says refrigeration options need a
// refrigeration system.

#include <QWidget>

class QGraphicsView;

namespace vantora {

class ZoomOutButton;

class SystemEditorFrame : public QWidget
{
  Q_OBJECT

 public:
  QWidget* header;
  QGraphicsView* graphicsView;
  ZoomOutButton* zoomOutButton;

 protected:
  // `headerName` names the header and its background rule.
  explicit SystemEditorFrame(const QString& headerName);
};

class RefrigerationView : public SystemEditorFrame
{
  Q_OBJECT

 public:
  RefrigerationView();
};

class VRFView : public SystemEditorFrame
{
  Q_OBJECT

 public:
  VRFView();
};

class NoRefrigerationView : public QWidget
{
 public:
  NoRefrigerationView();
};

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_REFRIGERATIONVIEW_HPP
