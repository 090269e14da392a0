#ifndef SHARED_GUI_COMPONENTS_VTWIDGETHOLDER_HPP
#define SHARED_GUI_COMPONENTS_VTWIDGETHOLDER_HPP

// The frame around one bound editor in a grid cell. It shows the state the
// object selector gives the cell: the row's selection and parity in its
// background, the lock on its editor, the tick of a selection check box,
// and whether the cell is visible at all.

#include <QColor>
#include <QWidget>

namespace vantora {

class GridCellInfo;
class GridCellLocation;

class VTWidgetHolder : public QWidget
{
  Q_OBJECT

 public:
  // The parent is the cell. A null editor gets an empty placeholder, so
  // that the cell never locks or ticks through nothing.
  VTWidgetHolder(QWidget* cellWrapper, QWidget* widget, bool even);
  // A holder whose editor is made afterwards with the holder as its parent
  // and then given to `setWidget`, so the editor is styled only once.
  VTWidgetHolder(QWidget* cellWrapper, bool even);
  void setWidget(QWidget* widget);

  QWidget* widget() const { return m_widget; }

  void setCellProperties(const GridCellLocation& location, const GridCellInfo& info);

  // The colour the holder paints: the row's selection, else its parity.
  QColor background() const;

 signals:
  // The held editor's focus, relayed by the cell.
  void inFocus(bool inFocus, bool hasData);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* m_widget = nullptr;
  bool m_even;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTWIDGETHOLDER_HPP
