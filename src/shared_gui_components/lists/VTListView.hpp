#ifndef SHARED_GUI_COMPONENTS_VTLISTVIEW_HPP
#define SHARED_GUI_COMPONENTS_VTLISTVIEW_HPP

// The view half of the list framework: delegates make a row's widget (or
// graphics item), and VTListView shows one delegate widget per row of a
// VTListController in a vertical column, following the controller's
// signals row by row. The view keeps each shown row object alive while its
// widget lives. A row widget is never deleted at once (its own button may be
// what removed the row): it leaves the layout, hides and is deleted later.

#include "VTListController.hpp"

#include <roriruveru/core/nano/Observer.hpp>

#include <QObject>
#include <QSharedPointer>
#include <QWidget>

#include <map>

class QGraphicsObject;
class QScrollArea;
class QVBoxLayout;

namespace vantora {

class VTItemDelegate
  : public QObject
  , public Nano::Observer
{
  Q_OBJECT

 public:
  ~VTItemDelegate() override = default;

  // A new widget without parent for the row; the base makes an empty one.
  virtual QWidget* view(QSharedPointer<VTListItem> dataSource);
};

class VTGraphicsItemDelegate
  : public QObject
  , public Nano::Observer
{
  Q_OBJECT

 public:
  ~VTGraphicsItemDelegate() override = default;

  // A new graphics item for the row; the base makes none.
  virtual QGraphicsObject* view(QSharedPointer<VTListItem> dataSource);
};

class VTListView : public QWidget
{
  Q_OBJECT

 public:
  explicit VTListView(bool scrollable = false, QWidget* parent = nullptr);
  ~VTListView() override;

  // Follows the new controller from now on and rebuilds every row.
  void setListController(QSharedPointer<VTListController> listController);
  QSharedPointer<VTListController> listController() const { return m_listController; }

  // A null delegate is ignored; any other one rebuilds every row.
  void setDelegate(QSharedPointer<VTItemDelegate> delegate);

  // Both act on the layout of the rows.
  void setSpacing(int spacing);
  void setContentsMargins(int left, int top, int right, int bottom);

  // Null unless scrollable.
  QScrollArea* scrollArea() const { return m_scrollArea; }

  // The row widgets shown, top down.
  std::vector<QWidget*> rowWidgets() const;

 public slots:
  // A reset that arrives during a reset runs once after it, never nested.
  void refreshAllViews();

 private slots:
  void insertItemView(int i);
  void removeItemView(int i);
  void removePair(QObject* object);
  void refreshItemView(int i);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Takes the row widget out of sight; deleted on a later turn.
  void retire(QWidget* widget);

  QSharedPointer<VTItemDelegate> m_delegate;
  QSharedPointer<VTListController> m_listController;
  QVBoxLayout* m_mainLayout;
  // Shown row widgets, and the row objects they show.
  std::map<QObject*, QSharedPointer<VTListItem>> m_widgetItemPairs;
  // Row widgets waiting for their deletion keep their row objects too.
  std::map<QObject*, QSharedPointer<VTListItem>> m_retiredPairs;
  bool m_scrollable;
  QScrollArea* m_scrollArea = nullptr;
  bool m_refreshing = false;
  bool m_refreshAgain = false;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTLISTVIEW_HPP
