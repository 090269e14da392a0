#ifndef SHARED_GUI_COMPONENTS_HORIZONTALHEADERWIDGET_HPP
#define SHARED_GUI_COMPONENTS_HORIZONTALHEADERWIDGET_HPP

// The header of one grid column: the field label, a check box that puts the
// column into "Custom", an "Apply to Selected" button, and any extra widget
// the column brings (the select-all box of the selection column).

#include <QPushButton>
#include <QSharedPointer>
#include <QWidget>

#include <vector>

class QLabel;

namespace vantora {

// Reports only focus that a mouse click moves.
class HorizontalHeaderPushButton : public QPushButton
{
  Q_OBJECT

 public:
  explicit HorizontalHeaderPushButton(QWidget* parent = nullptr);

 signals:
  void inFocus(bool inFocus, bool hasData);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

class HorizontalHeaderWidget : public QWidget
{
  Q_OBJECT

 public:
  HorizontalHeaderWidget(const QString& fieldName, QWidget* parent = nullptr);
  // Leaves the added widgets alive: the column's heading shares them.
  ~HorizontalHeaderWidget() override;

  // Shows an extra widget below the button.
  void addWidget(const QSharedPointer<QWidget>& widget);

  QLabel* m_label;
  QPushButton* m_checkBox;
  HorizontalHeaderPushButton* m_pushButton;
  std::vector<QSharedPointer<QWidget>> m_addedWidgets;

 signals:
  void inFocus(bool inFocus, bool hasData);
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_HORIZONTALHEADERWIDGET_HPP
