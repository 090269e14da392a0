#ifndef SHARED_GUI_COMPONENTS_BUSYWIDGET_HPP
#define SHARED_GUI_COMPONENTS_BUSYWIDGET_HPP

// A busy indicator: an arrow image turned about its centre by 5 degrees at
// each rotate(). Its owner drives it from a timer of its own.

#include <QPixmap>
#include <QWidget>

namespace vantora {

class BusyWidget : public QWidget
{
  Q_OBJECT

 public:
  explicit BusyWidget(QWidget* parent = nullptr);
  ~BusyWidget() override = default;

  // Degrees turned so far; only ever grows.
  float rotation() const { return m_rotation; }

 public slots:
  void rotate();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_pixmap;
  float m_rotation = 0.0F;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_BUSYWIDGET_HPP
