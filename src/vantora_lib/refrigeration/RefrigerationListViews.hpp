#ifndef VANTORA_LIB_REFRIGERATION_REFRIGERATIONLISTVIEWS_HPP
#define VANTORA_LIB_REFRIGERATION_REFRIGERATIONLISTVIEWS_HPP

// The three areas of a refrigeration system diagram that hold a varying
// number of components: the compressor row, the cases area with its counts
// and its rows that an arrow button shows and hides, and the stack of
// secondary systems. The controller empties and refills them on every
// refresh; an area owns the detail views it is given and deletes them when
// emptied. Insert operations append for an index outside 0..count.

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <shared_gui_components/GraphicsItems/ItemClick.hpp>
#include <shared_gui_components/items/ModelObjectMetaTypes.hpp>
#include <shared_gui_components/items/VTItemId.hpp>

#include <QGraphicsObject>
#include <QPixmap>
#include <QPointer>

#include <vector>

namespace vantora {

class RefrigerationCasesDropZoneView;
class RefrigerationCompressorDropZoneView;
class SecondaryDropZoneView;

// A component entry of the compressor row or the cases area: reports a
// click on itself and one on its remove button, both with its id.
class RefrigerationDetailView : public QGraphicsObject
{
  Q_OBJECT

 public:
  void setId(const VTItemId& id) { m_id = id; }
  const VTItemId& id() const { return m_id; }
  RemoveButtonItem* removeButton() const { return m_removeButton; }

 signals:
  // The remove button was clicked.
  void removeClicked(const VTItemId& id);
  // A press on the entry, outside its remove button, was released over it.
  void inspectClicked(const VTItemId& id);

 public slots:
  void onRemoveButtonClicked();

 protected:
  explicit RefrigerationDetailView(QGraphicsItem* parent);

  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  RemoveButtonItem* m_removeButton;

 private:
  ItemClick m_click;
  VTItemId m_id;
};

// One compressor: its picture with its number over it.
class RefrigerationCompressorDetailView : public RefrigerationDetailView
{
  Q_OBJECT

 public:
  static constexpr qreal width = 75;
  static constexpr qreal height = 65;

  explicit RefrigerationCompressorDetailView(QGraphicsItem* parent = nullptr);

  void setLabel(const QString& label) { m_label = label; }
  const QString& label() const { return m_label; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QString m_label;
  QPixmap m_picture;
};

// The compressor drop zone at the left, then one detail view per compressor.
class RefrigerationCompressorView : public QGraphicsObject
{
  Q_OBJECT

 public:
  RefrigerationCompressorView();

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  // Takes ownership of `view`.
  void insertCompressorDetailView(int index, QGraphicsObject* view);
  void removeAllCompressorDetailViews();
  void adjustLayout();
  std::vector<QGraphicsObject*> compressorDetailViews() const;

  RefrigerationCompressorDropZoneView* dropZone;

 private:
  std::vector<QPointer<QGraphicsObject>> m_detailViews;
};

// A display case or walk-in: the display-case picture and the name.
class RefrigerationCaseDetailView : public RefrigerationDetailView
{
  Q_OBJECT

 public:
  static QRectF nameRect() { return QRectF(75, 0, 295, 75); }
  static constexpr qreal width = 370;
  static constexpr qreal height = 75;

  explicit RefrigerationCaseDetailView(QGraphicsItem* parent = nullptr);

  void setName(const QString& name) { m_name = name; }
  const QString& name() const { return m_name; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QString m_name;
  QPixmap m_picture;
};

// The small arrow under the case counts: down while the rows are hidden, up
// while they show.
class CaseViewExpandButton : public AbstractButtonItem
{
  Q_OBJECT

 public:
  explicit CaseViewExpandButton(QGraphicsItem* parent = nullptr);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QPixmap m_downPicture;
  QPixmap m_upPicture;
};

// The cases drop zone, the counts of display cases and walk-ins, and, while
// expanded, one row per case.
class RefrigerationCasesView : public QGraphicsObject
{
  Q_OBJECT

 public:
  static QRectF upperRect() { return QRectF(0, 0, 380, 75); }
  static QRectF displayCasesRect() { return QRectF(110, 5, 130, 65); }
  static QRectF walkinCasesRect() { return QRectF(245, 5, 130, 65); }
  static QPointF caseDetailPos(int index);

  RefrigerationCasesView();

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  void setNumberOfDisplayCases(int number);
  void setNumberOfWalkinCases(int number);
  int numberOfDisplayCases() const { return m_numberOfDisplayCases; }
  int numberOfWalkinCases() const { return m_numberOfWalkinCases; }

  // Takes ownership of `row`, which shows exactly while the area is expanded.
  void insertCaseDetailView(int index, QGraphicsObject* row);
  void removeAllCaseDetailViews();
  std::vector<QGraphicsObject*> caseDetailViews() const;

  bool isExpanded() const { return m_expanded; }
  QSizeF size() const;

  RefrigerationCasesDropZoneView* refrigerationCasesDropZoneView;
  CaseViewExpandButton* expandButton;

 public slots:
  void setExpanded(bool expanded);

 private:
  void adjustLayout();

  int m_numberOfDisplayCases = 0;
  int m_numberOfWalkinCases = 0;
  bool m_expanded = false;
  std::vector<QPointer<QGraphicsObject>> m_caseDetailViews;
  QPixmap m_displayCasePicture;
  QPixmap m_walkinPicture;
};

// One secondary or cascade system fed by this one: its name, a zoom-in and
// a remove button, both reporting the system's handle.
class SecondaryDetailView : public QGraphicsObject
{
  Q_OBJECT

 public:
  static constexpr qreal width = 380;
  static constexpr qreal height = 37.5;

  explicit SecondaryDetailView(QGraphicsItem* parent = nullptr);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  void setName(const QString& name);
  void setHandle(const Handle& handle);
  const QString& name() const { return m_name; }
  const Handle& handle() const { return m_handle; }
  ZoomInButtonItem* zoomInButton() const { return m_zoomInButton; }
  RemoveButtonItem* removeButton() const { return m_removeButton; }

 signals:
  void zoomInOnSystemClicked(const vantora::Handle& handle);
  void removeClicked(const vantora::Handle& handle);

 public slots:
  void onZoomButtonClicked();
  void onRemoveButtonClicked();

 private:
  ZoomInButtonItem* m_zoomInButton;
  RemoveButtonItem* m_removeButton;
  QString m_name;
  Handle m_handle;
};

// The drop zone for secondary systems with their rows stacked below it.
class RefrigerationSecondaryView : public QGraphicsObject
{
  Q_OBJECT

 public:
  RefrigerationSecondaryView();

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  // Takes ownership of `row`.
  void insertSecondaryDetailView(int index, QGraphicsObject* row);
  void removeAllSecondaryDetailViews();
  void adjustLayout();
  std::vector<QGraphicsObject*> secondaryDetailViews() const;

  SecondaryDropZoneView* dropZone;

 private:
  std::vector<QPointer<QGraphicsObject>> m_secondaryDetailViews;
  int m_height = 0;
};

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_REFRIGERATIONLISTVIEWS_HPP
