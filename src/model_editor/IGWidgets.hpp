#ifndef MODEL_EDITOR_IGWIDGETS_HPP
#define MODEL_EDITOR_IGWIDGETS_HPP

// The inspector's choice box and the container of its rows. Both are owned by
// their Qt parents.

#include <QComboBox>
#include <QWidget>

#include <roriruveru/core/nano/Observer.hpp>

// A choice box the mouse wheel never changes: the wheel scrolls the inspector.
// It asks for the width of its longest choice, and takes less in a narrow
// inspector, down to a few characters, rather than run past its edge.
class IGComboBox : public QComboBox
{
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* e) override;
};

// Holds every row of one inspected object.
class IGWidget : public QWidget, public Nano::Observer
{
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // 200 pixels wide, as high as the rows need.
  QSize sizeHint() const override;
};

#endif  // MODEL_EDITOR_IGWIDGETS_HPP
