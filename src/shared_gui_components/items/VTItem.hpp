#ifndef SHARED_GUI_COMPONENTS_VTITEM_HPP
#define SHARED_GUI_COMPONENTS_VTITEM_HPP

// The entry widget of every item list, drop zone and graphic: an icon with a
// source badge under it, the entry's text and a small remove button, painted
// by its VTItemType. It reports clicks, remove clicks and replacement drops,
// and a left-button drag carries its id as drag text. Subclasses give it a
// meaning (ModelObjectItem, QMXComponentItem, ScriptItem). Whoever creates an
// item owns it; the item owns its child widgets. The Nano::Observer base lets
// subclasses follow model objects and ends those connections with the item.
// A list entry builds its inner widgets the turn after it is first painted
// (or when a subclass asks for one), so that a list of thousands of entries
// pays only for those that come into view; a drop-zone entry builds them at
// once.

#include "VTItemId.hpp"
#include "VTItemType.hpp"

#include <roriruveru/core/nano/Observer.hpp>

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace vantora {

class FittedLabel;
class MeasureBadge;

class VTItem
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  VTItem(const VTItemId& itemId, VTItemType type, QWidget* parent = nullptr);
  ~VTItem() override = default;

  // A new entry without a parent for what the id stands for: a cached
  // component (source id qmxSourceId), an object that the current document
  // finds, or an existing script file or folder; null when none fits. The
  // caller owns the entry.
  static VTItem* createItem(const VTItemId& itemId, VTItemType type);

  VTItemId itemId() const { return m_itemId; }
  std::optional<int> position() const { return m_itemId.position(); }
  // Drop zones number their entries this way.
  void setPosition(int position) { m_itemId.setPosition(position); }

  // Whether `other` stands for the same thing; lists use it to find the entry
  // to select.
  virtual bool equal(const VTItem* other) const = 0;

  VTItemType itemType() const { return m_itemType; }
  // Repaints; the sizes set at construction stay.
  void setItemType(VTItemType type);

  bool selected() const { return m_selected; }
  void setSelected(bool selected);

  bool draggable() const { return m_draggable; }
  void setDraggable(bool draggable) { m_draggable = draggable; }

  // Also the tool tip.
  void setText(const QString& text);
  QString text() const;

  void setIconPixmap(const QPixmap& pixmap);
  // The full-size icon of the entry's object type; empty when it has none.
  const QPixmap& iconPixmap() const { return m_iconPixmap; }

  void setRemoveButtonVisible(bool visible);
  bool isRemoveButtonVisible() const;

  // Paints the full-size icon over the entry in place of the small icon.
  void setFullSizePixmap(bool fullSizePixmap);
  bool fullSizePixmap() const { return m_fullSizePixmap; }

  // Shows the pixmap and fixes the label to its size; does nothing for a null
  // label or a pixmap without a size.
  static void setLabelPixmap(QLabel* label, const QPixmap& pixmap);

 signals:
  // A left-button press and release on the entry without a drag between.
  void itemClicked(VTItem* item);

  // The entry's remove button was clicked; the entry is still alive.
  void itemRemoveClicked(VTItem* item);

  // An item was dropped on the entry with the copy action. Whether it may
  // replace the entry is for the listener to decide.
  void itemReplacementDropped(VTItem* currentItem, const VTItemId& replacementItemId);

 public slots:
  void onRemoveClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

  // Each builds the inner widgets first when they are not built yet.
  MeasureBadge* measureBadge() const;
  QLabel* textLabel() const;
  QLabel* iconLabel() const;
  QPushButton* removeButton() const;

 private:
  void lookUpIcons();
  void buildContents();
  // Builds the entries that were painted since the last pass.
  static void buildPendingItems();
  void setAttributes(VTItemType type);

  VTItemId m_itemId;
  VTItemType m_itemType;
  bool m_selected = false;
  bool m_draggable = true;
  bool m_mouseDown = false;
  QPoint m_dragStartPosition;
  bool m_fullSizePixmap = false;
  QPixmap m_iconPixmap;
  // What the inner widgets show, kept until they are built.
  QString m_text;
  QPixmap m_labelPixmap;
  bool m_textShown = true;
  // Defaulted entries cannot be removed from where they are shown.
  bool m_removeButtonShown;
  bool m_contentsBuilt = false;
  bool m_buildQueued = false;
  QLabel* m_iconLabel = nullptr;
  MeasureBadge* m_measureBadge = nullptr;
  FittedLabel* m_textLabel = nullptr;
  QPushButton* m_removeButton = nullptr;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTITEM_HPP
