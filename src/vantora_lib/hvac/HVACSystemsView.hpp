#ifndef VANTORA_LIB_HVAC_HVACSYSTEMSVIEW_HPP
#define VANTORA_LIB_HVAC_HVACSYSTEMSVIEW_HPP

// The widgets of the HVAC Systems tab: the tab's view, its page (a toolbar
// above a switcher that shows one page at a time) and the zoomable graphics
// view of the loop drawings. The controllers drive them; they read nothing
// of the model.

#include <vantora_lib/maintab/MainTabView.hpp>

#include <QGraphicsView>
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace vantora {

class GrayButton;
class VTComboBox2;
class VTViewSwitcher;

class HVACSystemsTabView : public MainTabView
{
  Q_OBJECT

 public:
  explicit HVACSystemsTabView(QWidget* parent = nullptr);
};

class HVACToolbarView : public QWidget
{
  Q_OBJECT

 public:
  HVACToolbarView();

  // True shows the buttons, false the label.
  void showControls(bool show);

  QLabel* label;
  QPushButton* addButton;
  QPushButton* copyButton;
  QPushButton* deleteButton;
  GrayButton* topologyButton;
  GrayButton* controlsButton;
  GrayButton* gridButton;
  QPushButton* zoomInButton;
  QPushButton* zoomOutButton;
  VTComboBox2* systemComboBox;
  QStackedWidget* stackedWidget;
};

class HVACSystemsView : public QWidget
{
  Q_OBJECT

 public:
  HVACSystemsView();

  QSize sizeHint() const override;

  VTViewSwitcher* mainViewSwitcher;
  HVACToolbarView* hvacToolbarView;
};

class HVACGraphicsView : public QGraphicsView
{
  Q_OBJECT

 public:
  explicit HVACGraphicsView(QWidget* parent = nullptr);

  // The scale the view starts at and returns to with resetZoom.
  static constexpr double defaultScale = 0.65;

 public slots:
  void zoomIn();
  void zoomOut();
  void resetZoom();
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_HVACSYSTEMSVIEW_HPP
