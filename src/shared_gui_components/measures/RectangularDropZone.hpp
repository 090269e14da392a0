#ifndef SHARED_GUI_COMPONENTS_MEASURES_RECTANGULARDROPZONE_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_RECTANGULARDROPZONE_HPP

// A dashed box that takes drops of one MIME format only and hands each drop
// to whoever listens; NewMeasureDropZone is the one under each section of
// the Measures tab.

#include <QDropEvent>
#include <QString>
#include <QWidget>

class QLabel;

namespace vantora::measuretab {

class RectangularDropZone : public QWidget
{
  Q_OBJECT

 public:
  explicit RectangularDropZone(QWidget* parent = nullptr);
  ~RectangularDropZone() override = default;

  // Empty until set; an empty format takes nothing.
  void setAcceptedMimeType(const QString& type);
  QString acceptedMimeType() const { return m_acceptedMimeType; }

  QLabel* nameLabel() const { return m_nameLabel; }

 signals:
  // Fires for each drop of the accepted format; the receiver accepts it.
  void dataDropped(QDropEvent* event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QLabel* m_nameLabel;
  QString m_acceptedMimeType;
};

class NewMeasureDropZone : public RectangularDropZone
{
  Q_OBJECT

 public:
  explicit NewMeasureDropZone(QWidget* parent = nullptr);
  ~NewMeasureDropZone() override = default;
};

}  // namespace vantora::measuretab

#endif  // SHARED_GUI_COMPONENTS_MEASURES_RECTANGULARDROPZONE_HPP
