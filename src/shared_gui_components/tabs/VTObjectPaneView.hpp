#ifndef SHARED_GUI_COMPONENTS_VTOBJECTPANEVIEW_HPP
#define SHARED_GUI_COMPONENTS_VTOBJECTPANEVIEW_HPP

// The right-hand pane of a sub-tab: a stack of pages, optionally inside a
// scroll area, that shows whatever the sub-tab's list has selected. The
// sub-tab controller calls its slots; subclasses fill the pages and say what
// selecting, clearing and refreshing mean. The pane owns its stack.

#include <QWidget>

class QScrollArea;
class QStackedWidget;

// Signals here carry VTItem*: moc needs the class to register the pointer type.
Q_MOC_INCLUDE(<shared_gui_components/items/VTItem.hpp>)

namespace vantora {

class VTItem;

class VTInspectorView : public QWidget
{
  Q_OBJECT

 public:
  explicit VTInspectorView(bool addScrollArea, QWidget* parent = nullptr);
  ~VTInspectorView() override = default;

  // Subclasses add their pages here and switch between them.
  QStackedWidget* stackedWidget() const { return m_stackedWidget; }

  // Null without a scroll area.
  QScrollArea* scrollArea() const { return m_scrollArea; }

 signals:
  // An item in one of the inspector's drop zones was clicked.
  void dropZoneItemClicked(vantora::VTItem* item);

 public slots:
  void clearSelection();
  void selectItem(vantora::VTItem* item);

 protected slots:
  // Hides QWidget::update(): it refreshes the content, it does not repaint.
  void update();

 protected:
  virtual void onSelectItem(VTItem* item) = 0;
  virtual void onClearSelection() = 0;
  virtual void onUpdate() = 0;

  void paintEvent(QPaintEvent* event) override;

  QStackedWidget* m_stackedWidget;

 private:
  QScrollArea* m_scrollArea = nullptr;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTOBJECTPANEVIEW_HPP
