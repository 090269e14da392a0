#ifndef SHARED_GUI_COMPONENTS_VTGRIDVIEW_HPP
#define SHARED_GUI_COMPONENTS_VTGRIDVIEW_HPP

// The widget of a grid: a bar with a drop zone and one button per category
// of its controller, then the cells, in blocks of 51 grid rows. Only the
// blocks near the visible part of the view hold widgets; the others are
// placeholders of estimated height whose cells live on as records in the
// controller's object selector, so selection, filters and locks act on
// every row. Records of rows not yet built are made once the first screen
// is shown, a few each idle turn, or when the selector needs them. The view
// owns its controller (a Qt child).

#include "shared_gui_components/lists/VTVectorController.hpp"

#include <QPointer>
#include <QWidget>

#include <vector>

class QAbstractScrollArea;
class QButtonGroup;
class QGridLayout;
class QLayout;
class QLayoutItem;
class QVBoxLayout;

// Signals here carry VTItem*: moc needs the class to register the pointer type.
Q_MOC_INCLUDE(<shared_gui_components/items/VTItem.hpp>)

namespace vantora {

class GridCellInfo;
class GridCellLocation;
class VTCellWrapper;
class VTDropZone;
class VTGridController;
class VTItem;

// The view's drop zone takes drops and lists nothing.
using GridViewDropZoneVectorController = AlwaysEmptyDropZoneVectorController;

class VTGridView : public QWidget
{
  Q_OBJECT

 public:
  // Rows per grid layout: the first holds the header row and 50 data rows.
  static constexpr int rowsPerLayout = 51;

  // Takes ownership of `gridController`, which has declared its categories.
  VTGridView(VTGridController* gridController, const QString& headerText, const QString& dropZoneText, bool useHeader,
             QWidget* parent = nullptr);
  ~VTGridView() override;

  VTGridController* gridController() const { return m_gridController; }

  // Filter bars and spacing go above the rows.
  void addLayoutToContentLayout(QLayout* layout);
  void addSpacingToContentLayout(int spacing);
  void showDropZone(bool visible);
  VTDropZone* dropZone() const { return m_dropZone; }

  // The cell at a grid row and column; null for a row without widgets.
  QLayoutItem* itemAtPosition(int row, int column) const;
  VTCellWrapper* cellAt(int row, int column) const;
  int gridLayoutCount() const { return static_cast<int>(m_gridLayouts.size()); }
  // Whether every row of the layout of this index, or the grid row, has its widgets.
  bool isLayoutBuilt(int index) const;
  bool isRowBuilt(int gridRow) const;
  // The widget that holds a grid row's cells, made if needed.
  QWidget* rowParent(int gridRow);

  // Builds the rows near the visible part now rather than on the next turn
  // (tests and benchmarks, after a scroll or resize).
  void fillNearViewport();

 signals:
  // An inspectable name or drop-zone item of a cell was clicked.
  void dropZoneItemClicked(VTItem* item);
  void gridRowSelectionChanged(int numSelected, int numSelectable);

 public slots:
  // Both are deferred: requests while one is pending or running merge.
  void onAddRow(int row);
  void onRecreateAll();
  void onGridCellChanged(const GridCellLocation& location, const GridCellInfo& info);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refreshAll();
  void runRefreshAll();
  void deleteAll();
  void addPendingRows();
  void onRowSubObjectsAdded(int gridRow);
  void createCellWrapper(int gridRow, int column);
  void addWidget(QWidget* widget, int row, int column);
  int widthForColumn(int column);
  void updateColumnWidths();
  // Gives the cells of later layouts the header row's widths.
  void alignLaterLayouts();

  // Lazy rows.
  void scheduleFill();
  // Makes the records of rows not yet read, a few each idle turn.
  void scheduleDeferredRecords();
  void registerDeferredRecords();
  void ensureLayouts(int rowCount);
  int rowsInLayout(int index) const;
  // Builds the layout's rows, top first, until it holds `rows` of them.
  void buildLayout(int index, int rows);
  void freeLayout(int index);
  void commitEdits(int index);
  void updatePlaceholderHeight(int index);
  void updatePlaceholderHeights();
  QRect viewportRect() const;

  VTDropZone* m_dropZone = nullptr;
  QVBoxLayout* m_contentLayout = nullptr;
  std::vector<QGridLayout*> m_gridLayouts;
  std::vector<int> m_columnWidths;
  VTGridController* m_gridController;

  // One widget per grid layout, as tall as its rows will be while some of
  // them have no widgets; how many rows, from its top, have them.
  std::vector<QWidget*> m_layoutWidgets;
  std::vector<int> m_rowsBuilt;
  int m_rowHeightEstimate = 41;
  QPointer<QAbstractScrollArea> m_scrollArea;

  bool m_refreshPending = false;
  bool m_refreshing = false;
  bool m_refreshAgain = false;
  bool m_fillPending = false;
  bool m_recordsPending = false;
  bool m_rowsPending = false;
  std::vector<int> m_pendingRows;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTGRIDVIEW_HPP
