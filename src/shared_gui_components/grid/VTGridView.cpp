#include "VTGridView.hpp"

#include "VTCellWrapper.hpp"
#include "shared_gui_components/lists/VTCollapsibleView.hpp"
#include "shared_gui_components/dropzones/VTDropZone.hpp"
#include "VTGridController.hpp"
#include "shared_gui_components/items/VTItemId.hpp"
#include "VTObjectSelector.hpp"

#include <roriruveru/core/Logger.hpp>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <boost/assert.hpp>

#include <algorithm>
#include <initializer_list>

namespace vantora {

namespace {

  // Rows are built this many viewport heights above and below what shows,
  // and freed beyond the larger distance, so a small scroll frees nothing.
  constexpr int buildMargin = 1;
  constexpr int freeMargin = 3;
  // Rows built between two measurements of the height they take.
  constexpr int rowsPerStep = 2;
  // Rows built per turn beyond the visible ones, so that scrolling stays
  // smooth. A row of editors takes a few milliseconds: a turn of many would
  // hold up the clicks and keys that come just after a tab shows.
  constexpr int rowsPerTurn = rowsPerStep;
  // While idle, records of rows not yet read are made for this long per
  // turn, so that input waits no longer than that.
  constexpr qint64 recordMillisecondsPerTurn = 10;
  constexpr int recordRowsPerStep = 16;

  // Showing a cell lays out every ancestor again, the whole window, so a
  // batch of cells would cost one full layout pass each. While a batch is
  // placed the grid's own layouts stand still; they run once at its end.
  class LayoutBatch
  {
   public:
    explicit LayoutBatch(std::initializer_list<QLayout*> layouts) {
      for (QLayout* layout : layouts) {
        if (layout && layout->isEnabled()) {
          layout->setEnabled(false);
          m_layouts.push_back(layout);
        }
      }
    }
    ~LayoutBatch() {
      // Innermost first, as a shown widget would have activated them.
      for (QLayout* layout : m_layouts) {
        layout->setEnabled(true);
      }
      for (QLayout* layout : m_layouts) {
        for (QWidget* widget = layout->parentWidget(); widget && widget->isVisible() && widget->layout();
             widget = widget->parentWidget()) {
          widget->layout()->activate();
          if (widget->isWindow()) {
            break;
          }
        }
      }
    }
    LayoutBatch(const LayoutBatch&) = delete;
    LayoutBatch& operator=(const LayoutBatch&) = delete;

   private:
    std::vector<QLayout*> m_layouts;
  };

}  // namespace

VTGridView::VTGridView(VTGridController* gridController, const QString& headerText, const QString& dropZoneText,
                       bool useHeader, QWidget* parent)
  : QWidget(parent), m_gridController(gridController) {
  setObjectName(headerText);
  BOOST_ASSERT(m_gridController);
  m_gridController->setParent(this);

  connect(m_gridController, &VTGridController::recreateAll, this, &VTGridView::onRecreateAll);
  connect(m_gridController, &VTGridController::addRow, this, &VTGridView::onAddRow);
  connect(m_gridController, &VTGridController::gridCellChanged, this, &VTGridView::onGridCellChanged);
  connect(m_gridController, &VTGridController::gridRowSelectionChanged, this, &VTGridView::gridRowSelectionChanged);
  connect(m_gridController, &VTGridController::rowSubObjectsAdded, this, &VTGridView::onRowSubObjectsAdded);

  auto* buttonGroup = new QButtonGroup(this);
  buttonGroup->setExclusive(true);
  connect(buttonGroup, &QButtonGroup::idClicked, m_gridController, &VTGridController::onCategorySelected);

  auto* categoryBar = new QHBoxLayout();
  categoryBar->setSpacing(3);
  categoryBar->setContentsMargins(10, 10, 10, 10);
  categoryBar->setAlignment(Qt::AlignLeft | Qt::AlignCenter);

  // The drop zone takes ownership of its vector controller.
  m_dropZone = new VTDropZone(new GridViewDropZoneVectorController(), dropZoneText, QSize(0, 0), true, nullptr);
  m_dropZone->setMaxItems(1);
  connect(m_dropZone, &VTDropZone::itemDropped, m_gridController, &VTGridController::onItemDropped);
  categoryBar->addWidget(m_dropZone);

  for (const QString& category : m_gridController->categories()) {
    auto* button = new QPushButton(category);
    button->setObjectName("CategoryButton");
    button->setMinimumWidth(100);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    button->setCheckable(true);
    categoryBar->addWidget(button);
    buttonGroup->addButton(button, static_cast<int>(buttonGroup->buttons().size()));
  }

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* content = new QWidget();
  content->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  if (useHeader) {
    auto* header = new DarkGradientHeader();
    header->label->setText(headerText);
    auto* collapsible = new VTCollapsibleView(true);
    collapsible->setHeader(header);
    collapsible->setContent(content);
    collapsible->setExpanded(true);
    layout->addWidget(collapsible);
  } else {
    layout->addWidget(content);
  }

  m_contentLayout = new QVBoxLayout(content);
  m_contentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_contentLayout->setSpacing(0);
  m_contentLayout->setContentsMargins(0, 0, 0, 0);
  m_contentLayout->addLayout(categoryBar);

  if (!buttonGroup->buttons().empty()) {
    auto* first = qobject_cast<QPushButton*>(buttonGroup->buttons().front());
    BOOST_ASSERT(first);
    if (first) {
      first->setChecked(true);
    }
    const QSignalBlocker blocker(m_gridController);
    m_gridController->onCategorySelected(0);
  }

  // The first fill waits until the concrete grid has finished its own
  // constructor (filter bars, filters, locks).
  m_refreshPending = true;
  QTimer::singleShot(0, this, &VTGridView::runRefreshAll);
}

VTGridView::~VTGridView() {
  // What the user typed is kept; the cells go before the controller whose
  // selector they are registered with.
  for (std::size_t i = 0; i < m_layoutWidgets.size(); ++i) {
    if (m_rowsBuilt[i] > 0) {
      commitEdits(static_cast<int>(i));
    }
  }
  for (QWidget* layoutWidget : m_layoutWidgets) {
    delete layoutWidget;
  }
  m_layoutWidgets.clear();
  m_gridLayouts.clear();
}

void VTGridView::addLayoutToContentLayout(QLayout* layout) {
  m_contentLayout->addLayout(layout);
}

void VTGridView::addSpacingToContentLayout(int spacing) {
  m_contentLayout->addSpacing(spacing);
}

void VTGridView::showDropZone(bool visible) {
  m_dropZone->setVisible(visible);
}

// ---- Rebuilds ----------------------------------------------------------------

void VTGridView::onRecreateAll() {
  if (m_refreshing) {
    m_refreshAgain = true;
    return;
  }
  if (m_refreshPending) {
    return;
  }
  m_refreshPending = true;
  QTimer::singleShot(0, this, &VTGridView::runRefreshAll);
}

void VTGridView::runRefreshAll() {
  if (!m_refreshPending) {
    return;
  }
  m_refreshPending = false;
  m_refreshing = true;
  setEnabled(false);
  refreshAll();
  setEnabled(true);
  m_refreshing = false;
  if (m_refreshAgain) {
    m_refreshAgain = false;
    onRecreateAll();
  }
}

void VTGridView::refreshAll() {
  setUpdatesEnabled(false);
  deleteAll();
  // Rows the rebuild lists anyway.
  m_pendingRows.clear();
  m_gridController->refreshModelObjects();

  const VTGridController::ObjectTest filter = m_gridController->getObjectFilter();
  const VTGridController::ObjectTest isLocked = m_gridController->getObjectIsLocked();
  m_gridController->clearObjectSelector();

  ensureLayouts(m_gridController->rowCount());
  // Rows are read when built, or while the grid is idle after its first screen.
  m_gridController->deferRowRecords();
  m_gridController->setObjectFilter(filter);
  m_gridController->setObjectIsLocked(isLocked);

  // The header row at once; the rows on screen once the view knows where it is.
  if (!m_gridLayouts.empty()) {
    buildLayout(0, 1);
  }
  setUpdatesEnabled(true);
  scheduleFill();
}

void VTGridView::commitEdits(int index) {
  QGridLayout* grid = m_gridLayouts[static_cast<std::size_t>(index)];
  for (int i = 0; i < grid->count(); ++i) {
    if (auto* wrapper = qobject_cast<VTCellWrapper*>(grid->itemAt(i)->widget())) {
      wrapper->commitEdits();
    }
  }
}

void VTGridView::deleteAll() {
  for (std::size_t i = 0; i < m_layoutWidgets.size(); ++i) {
    if (m_rowsBuilt[i] > 0) {
      commitEdits(static_cast<int>(i));
    }
  }
  for (QWidget* layoutWidget : m_layoutWidgets) {
    m_contentLayout->removeWidget(layoutWidget);
    delete layoutWidget;
  }
  m_layoutWidgets.clear();
  m_rowsBuilt.clear();
  m_gridLayouts.clear();
  m_columnWidths.clear();
}

void VTGridView::onAddRow(int row) {
  m_pendingRows.push_back(row);
  if (m_rowsPending) {
    return;
  }
  m_rowsPending = true;
  QTimer::singleShot(0, this, &VTGridView::addPendingRows);
}

void VTGridView::addPendingRows() {
  m_rowsPending = false;
  if (m_refreshPending || m_refreshing) {
    // The rebuild lists them.
    m_pendingRows.clear();
    return;
  }
  std::vector<int> rows;
  rows.swap(m_pendingRows);
  const int numRows = m_gridController->rowCount();
  VTObjectSelector* selector = m_gridController->objectSelector();
  for (const int row : rows) {
    BOOST_ASSERT(row < numRows);
    if (row < 0 || row >= numRows) {
      continue;
    }
    ensureLayouts(row + 1);
    m_gridController->registerRowRecords(row);
    // The grid's filter and lock test judge the new row too.
    selector->onRowNeedsStyle(m_gridController->hasHorizontalHeader() ? row - 1 : row, row);
    // Rows are built in order: the row follows when those above it are built.
    const int index = row / rowsPerLayout;
    if (m_rowsBuilt[static_cast<std::size_t>(index)] == row % rowsPerLayout && row % rowsPerLayout > 0) {
      setUpdatesEnabled(false);
      buildLayout(index, row % rowsPerLayout + 1);
      setUpdatesEnabled(true);
    }
  }
  updatePlaceholderHeights();
  scheduleFill();
}

void VTGridView::onRowSubObjectsAdded(int gridRow) {
  if (m_refreshPending || m_refreshing) {
    return;
  }
  const int index = gridRow / rowsPerLayout;
  if (index < 0 || index >= static_cast<int>(m_gridLayouts.size())) {
    return;
  }
  if (!isRowBuilt(gridRow)) {
    m_gridController->registerRowRecords(gridRow, true);
    m_gridController->objectSelector()->onRowNeedsStyle(
      m_gridController->hasHorizontalHeader() ? gridRow - 1 : gridRow, gridRow);
    return;
  }
  for (int column = 0; column < m_gridController->columnCount(); ++column) {
    if (VTCellWrapper* wrapper = cellAt(gridRow, column); wrapper && wrapper->hasSubRows()) {
      wrapper->requestRebuild();
    }
  }
}

// ---- Cells -------------------------------------------------------------------

void VTGridView::createCellWrapper(int gridRow, int column) {
  BOOST_ASSERT(m_gridController);
  VTCellWrapper* wrapper = m_gridController->createCellWrapper(gridRow, column, this);
  logFree(Debug, "VTGridView",
          "Creating cell wrapper row=" + std::to_string(gridRow) + ", col=" + std::to_string(column));
  if (wrapper) {
    addWidget(wrapper, gridRow, column);
  }
}

void VTGridView::addWidget(QWidget* widget, int row, int column) {
  const int index = row / rowsPerLayout;
  ensureLayouts(row + 1);
  if (index > 0) {
    widget->setFixedWidth(widthForColumn(column));
  }
  m_gridLayouts[static_cast<std::size_t>(index)]->addWidget(widget, row % rowsPerLayout, column);
  // Shown now rather than on a later turn, so that the layout's size hint
  // counts the cell when the next rows are placed.
  widget->show();
}

int VTGridView::widthForColumn(int column) {
  if (m_columnWidths.empty()) {
    updateColumnWidths();
  }
  const bool known = column >= 0 && column < static_cast<int>(m_columnWidths.size());
  BOOST_ASSERT(known);
  return known ? m_columnWidths[static_cast<std::size_t>(column)] : 0;
}

void VTGridView::updateColumnWidths() {
  m_columnWidths.clear();
  // An empty grid layout still counts one row: ask whether the header is built.
  if (m_gridLayouts.empty() || m_rowsBuilt.front() == 0) {
    return;
  }
  QGridLayout* first = m_gridLayouts.front();
  for (int column = 0; column < first->columnCount(); ++column) {
    QLayoutItem* item = first->itemAtPosition(0, column);
    BOOST_ASSERT(item);
    auto* wrapper = item ? qobject_cast<VTCellWrapper*>(item->widget()) : nullptr;
    BOOST_ASSERT(wrapper);
    // Before the first layout pass the width is not yet given: take the hint.
    m_columnWidths.push_back(wrapper ? std::max(wrapper->width(), wrapper->sizeHint().width()) : 0);
  }
}

void VTGridView::alignLaterLayouts() {
  updateColumnWidths();
  for (std::size_t index = 1; index < m_gridLayouts.size(); ++index) {
    if (m_rowsBuilt[index] == 0) {
      continue;
    }
    QGridLayout* grid = m_gridLayouts[index];
    for (int i = 0; i < grid->count(); ++i) {
      int row = 0;
      int column = 0;
      int rowSpan = 0;
      int columnSpan = 0;
      grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
      if (auto* wrapper = qobject_cast<VTCellWrapper*>(grid->itemAt(i)->widget());
          wrapper && column < static_cast<int>(m_columnWidths.size())) {
        wrapper->setFixedWidth(m_columnWidths[static_cast<std::size_t>(column)]);
      }
    }
  }
}

QLayoutItem* VTGridView::itemAtPosition(int row, int column) const {
  const int index = row / rowsPerLayout;
  const bool known = row >= 0 && index < static_cast<int>(m_gridLayouts.size());
  BOOST_ASSERT(known);
  if (!known) {
    return nullptr;
  }
  return m_gridLayouts[static_cast<std::size_t>(index)]->itemAtPosition(row % rowsPerLayout, column);
}

VTCellWrapper* VTGridView::cellAt(int row, int column) const {
  if (row < 0 || row / rowsPerLayout >= static_cast<int>(m_gridLayouts.size())) {
    return nullptr;
  }
  QLayoutItem* item = itemAtPosition(row, column);
  return item ? qobject_cast<VTCellWrapper*>(item->widget()) : nullptr;
}

bool VTGridView::isLayoutBuilt(int index) const {
  return index >= 0 && index < static_cast<int>(m_rowsBuilt.size()) && rowsInLayout(index) > 0
         && m_rowsBuilt[static_cast<std::size_t>(index)] == rowsInLayout(index);
}

QWidget* VTGridView::rowParent(int gridRow) {
  if (gridRow < 0) {
    return this;
  }
  if (gridRow / rowsPerLayout >= static_cast<int>(m_layoutWidgets.size())) {
    ensureLayouts(gridRow + 1);
  }
  return m_layoutWidgets[static_cast<std::size_t>(gridRow / rowsPerLayout)];
}

bool VTGridView::isRowBuilt(int gridRow) const {
  const int index = gridRow / rowsPerLayout;
  return gridRow >= 0 && index < static_cast<int>(m_rowsBuilt.size())
         && gridRow % rowsPerLayout < m_rowsBuilt[static_cast<std::size_t>(index)];
}

void VTGridView::onGridCellChanged(const GridCellLocation& location, const GridCellInfo& info) {
  // A row without widgets keeps its state in the records alone.
  if (VTCellWrapper* wrapper = cellAt(location.gridRow(), location.column())) {
    wrapper->setCellProperties(location, info);
  }
}

// ---- Lazy rows ---------------------------------------------------------------

void VTGridView::ensureLayouts(int rowCount) {
  const int wanted = (rowCount + rowsPerLayout - 1) / rowsPerLayout;
  // Every placed cell asks; the heights are looked at again only when the
  // layouts change, not once per cell over every layout of the grid.
  if (static_cast<int>(m_gridLayouts.size()) >= wanted) {
    return;
  }
  const LayoutBatch batch{m_contentLayout};
  while (static_cast<int>(m_gridLayouts.size()) < wanted) {
    auto* layoutWidget = new QWidget();
    // A block keeps its place while hidden, and stays hidden until its rows
    // are built: a large grid has hundreds of blocks off screen, and showing
    // one styles it.
    QSizePolicy policy = layoutWidget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    layoutWidget->setSizePolicy(policy);
    layoutWidget->hide();
    // The rows sit at the top; the height kept for rows not yet built goes
    // to the stretch below them, never into the built rows.
    auto* column = new QVBoxLayout(layoutWidget);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout();
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addLayout(grid);
    column->addStretch(1);
    m_layoutWidgets.push_back(layoutWidget);
    m_rowsBuilt.push_back(0);
    m_gridLayouts.push_back(grid);
    m_contentLayout->addWidget(layoutWidget);
  }
  updatePlaceholderHeights();
}

int VTGridView::rowsInLayout(int index) const {
  const int rows = m_gridController->rowCount() - index * rowsPerLayout;
  return std::clamp(rows, 0, rowsPerLayout);
}

// A layout's rows not yet built hold their estimated height below the built ones.
void VTGridView::updatePlaceholderHeight(int index) {
  const int built = m_rowsBuilt[static_cast<std::size_t>(index)];
  const int missing = rowsInLayout(index) - built;
  const int builtHeight = built > 0 && missing > 0 ? m_gridLayouts[static_cast<std::size_t>(index)]->sizeHint().height() : 0;
  m_layoutWidgets[static_cast<std::size_t>(index)]->setMinimumHeight(missing > 0 ? builtHeight + missing * m_rowHeightEstimate
                                                                                 : 0);
}

void VTGridView::updatePlaceholderHeights() {
  for (int index = 0; index < static_cast<int>(m_layoutWidgets.size()); ++index) {
    updatePlaceholderHeight(index);
  }
}

void VTGridView::buildLayout(int index, int rows) {
  const int firstBuilt = m_rowsBuilt[static_cast<std::size_t>(index)];
  const int lastBuilt = std::min(rows, rowsInLayout(index));
  if (lastBuilt <= firstBuilt) {
    return;
  }
  QWidget* layoutWidget = m_layoutWidgets[static_cast<std::size_t>(index)];
  layoutWidget->show();
  const LayoutBatch batch{layoutWidget->layout(), m_contentLayout};
  const int firstRow = index * rowsPerLayout;
  for (int row = firstRow + firstBuilt; row < firstRow + lastBuilt; ++row) {
    for (int column = 0; column < m_gridController->columnCount(); ++column) {
      createCellWrapper(row, column);
    }
  }
  m_rowsBuilt[static_cast<std::size_t>(index)] = lastBuilt;

  // Placeholders take the height the built data rows really have.
  const bool hasHeader = index == 0 && m_gridController->hasHorizontalHeader();
  const int dataRows = hasHeader ? lastBuilt - 1 : lastBuilt;
  if (dataRows > 0) {
    QGridLayout* grid = m_gridLayouts[static_cast<std::size_t>(index)];
    QLayoutItem* header = hasHeader ? grid->itemAtPosition(0, 0) : nullptr;
    const int headerHeight = header ? header->sizeHint().height() : 0;
    const int height = grid->sizeHint().height() - headerHeight;
    if (height > 0) {
      m_rowHeightEstimate = std::max(1, height / dataRows);
    }
  }
  updatePlaceholderHeight(index);
}

void VTGridView::freeLayout(int index) {
  if (index <= 0 || m_rowsBuilt[static_cast<std::size_t>(index)] == 0) {
    return;
  }
  commitEdits(index);
  const LayoutBatch batch{m_layoutWidgets[static_cast<std::size_t>(index)]->layout(), m_contentLayout};
  QGridLayout* grid = m_gridLayouts[static_cast<std::size_t>(index)];
  while (QLayoutItem* item = grid->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  m_rowsBuilt[static_cast<std::size_t>(index)] = 0;
  updatePlaceholderHeight(index);
}

QRect VTGridView::viewportRect() const {
  if (m_scrollArea) {
    QWidget* viewport = m_scrollArea->viewport();
    return QRect(mapFrom(viewport, QPoint(0, 0)), viewport->size());
  }
  QWidget* top = window();
  if (top == this) {
    return rect();
  }
  return QRect(mapFrom(top, QPoint(0, 0)), top->size());
}

void VTGridView::scheduleFill() {
  if (m_fillPending) {
    return;
  }
  m_fillPending = true;
  QTimer::singleShot(0, this, &VTGridView::fillNearViewport);
}

void VTGridView::fillNearViewport() {
  m_fillPending = false;
  if (m_refreshPending || m_refreshing || m_gridLayouts.empty() || !isVisible()) {
    return;
  }
  // Positions are those of the next paint.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  alignLaterLayouts();

  const QRect visible = viewportRect();
  const int height = std::max(visible.height(), 1);
  const QRect nearRect = visible.adjusted(0, -buildMargin * height, 0, buildMargin * height);
  const QRect farRect = visible.adjusted(0, -freeMargin * height, 0, freeMargin * height);
  QWidget* focused = QApplication::focusWidget();

  // The layouts stack without spacing; a layout the layout pass has not
  // placed yet sits where the heights before it put it. The visible rows
  // are built at once, those near them a few per turn, from the turn after
  // the screen is full, so that its first paint waits for nothing else.
  bool built = false;
  int budget = rowsPerTurn;
  int top = m_layoutWidgets.front()->mapTo(this, QPoint(0, 0)).y();
  for (int index = 0; index < static_cast<int>(m_layoutWidgets.size()); ++index) {
    QWidget* layoutWidget = m_layoutWidgets[static_cast<std::size_t>(index)];
    const int rowsBuilt = m_rowsBuilt[static_cast<std::size_t>(index)];
    const int builtHeight = rowsBuilt > 0 ? m_gridLayouts[static_cast<std::size_t>(index)]->sizeHint().height() : 0;
    const int height = std::max(layoutWidget->minimumHeight(), builtHeight);
    const int bottom = top + std::max(height, 1);
    const bool isNear = bottom >= nearRect.top() && top <= nearRect.bottom();
    const bool isFar = bottom < farRect.top() || top > farRect.bottom();
    if (isNear && !isLayoutBuilt(index)) {
      QGridLayout* grid = m_gridLayouts[static_cast<std::size_t>(index)];
      // The rows that reach down to a position, built ones first, by the
      // height built so far.
      auto target = [&]() {
        const int nowBuilt = m_rowsBuilt[static_cast<std::size_t>(index)];
        const int nowHeight = nowBuilt > 0 ? grid->sizeHint().height() : 0;
        auto rowsDownTo = [&](int y) {
          const int beyond = y - (top + nowHeight);
          const int more = beyond > 0 ? (beyond + m_rowHeightEstimate - 1) / m_rowHeightEstimate : 0;
          return std::min(nowBuilt + more, rowsInLayout(index));
        };
        return std::max({rowsDownTo(visible.bottom()), std::min(rowsDownTo(nearRect.bottom()), rowsBuilt + budget), 1});
      };
      const bool onScreen = bottom >= visible.top() && top <= visible.bottom();
      if (onScreen && rowsBuilt < rowsInLayout(index) && top + builtHeight <= visible.bottom()) {
        // Rows of the screen are missing: they alone, this turn.
        budget = 0;
      }
      int wanted = target();
      if (wanted > rowsBuilt) {
        const LayoutBatch batch{layoutWidget->layout(), m_contentLayout};
        setUpdatesEnabled(false);
        // A few rows at a time, measured as they come: rows of many
        // sub-rows are far taller than the estimate, and rows built beyond
        // the screen only delay its first paint.
        while (m_rowsBuilt[static_cast<std::size_t>(index)] < wanted) {
          buildLayout(index, std::min(wanted, m_rowsBuilt[static_cast<std::size_t>(index)] + rowsPerStep));
          wanted = std::min(wanted, target());
        }
        setUpdatesEnabled(true);
        budget = std::max(0, budget - (m_rowsBuilt[static_cast<std::size_t>(index)] - rowsBuilt));
        built = true;
      }
    } else if (isFar && rowsBuilt > 0 && !(focused && layoutWidget->isAncestorOf(focused))) {
      freeLayout(index);
    }
    top = bottom;
  }
  if (built) {
    // Built rows move what follows: look again once they are laid out.
    scheduleFill();
  } else {
    scheduleDeferredRecords();
  }
}

void VTGridView::scheduleDeferredRecords() {
  if (m_recordsPending || m_gridController->objectSelector()->deferredRowCount() == 0) {
    return;
  }
  m_recordsPending = true;
  QTimer::singleShot(0, this, &VTGridView::registerDeferredRecords);
}

void VTGridView::registerDeferredRecords() {
  m_recordsPending = false;
  // A rebuild defers its rows anew; a hidden grid waits until it shows.
  if (m_refreshPending || m_refreshing || !isVisible()) {
    return;
  }
  VTObjectSelector* selector = m_gridController->objectSelector();
  QElapsedTimer elapsed;
  elapsed.start();
  while (selector->deferredRowCount() > 0 && elapsed.elapsed() < recordMillisecondsPerTurn) {
    selector->registerDeferredRows(recordRowsPerStep);
  }
  scheduleDeferredRecords();
}

// ---- Events ------------------------------------------------------------------

void VTGridView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  alignLaterLayouts();
  scheduleFill();
}

void VTGridView::showEvent(QShowEvent* event) {
  m_gridController->connectModelSignals();
  QWidget::showEvent(event);
  QAbstractScrollArea* scrollArea = nullptr;
  for (QWidget* ancestor = parentWidget(); ancestor && !scrollArea; ancestor = ancestor->parentWidget()) {
    scrollArea = qobject_cast<QAbstractScrollArea*>(ancestor);
  }
  if (scrollArea != m_scrollArea) {
    if (m_scrollArea) {
      m_scrollArea->verticalScrollBar()->disconnect(this);
      m_scrollArea->viewport()->removeEventFilter(this);
    }
    m_scrollArea = scrollArea;
    if (m_scrollArea) {
      connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &VTGridView::scheduleFill);
      m_scrollArea->viewport()->installEventFilter(this);
    }
  }
  scheduleFill();
}

void VTGridView::hideEvent(QHideEvent* event) {
  m_gridController->disconnectModelSignals();
  QWidget::hideEvent(event);
}

bool VTGridView::eventFilter(QObject* watched, QEvent* event) {
  if (m_scrollArea && watched == m_scrollArea->viewport() && event->type() == QEvent::Resize) {
    scheduleFill();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vantora
