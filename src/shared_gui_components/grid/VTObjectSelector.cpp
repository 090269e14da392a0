/*
 * Keeps one record per registered grid cell, grouped by grid row, and derives from an object
 * filter, a lock test and the user's selection whether the cell is visible, selected or locked.
 * Rows may be deferred: a registrar makes their records later, and these then pass the filter and
 * lock test in force. Once a cell is registered, its flags change in setFlags, which keeps the
 * running counts and announces the cell through gridCellChanged. Receivers may register cells
 * during that signal, so references to records must not be used across it. The index from object
 * to grid rows has to stay in step with the records, which addObject and forget see to.
 */
#include "VTObjectSelector.hpp"

#include "VTWidgetHolder.hpp"

#include <QMetaMethod>
#include <QScopedValueRollback>

#include <boost/assert.hpp>

#include <algorithm>
#include <tuple>
#include <utility>

namespace vantora {

namespace {

  // Records hold the sub-row as a plain int with a marker for "none", while locations and signals
  // carry an optional; this turns the first form into the second.
  std::optional<int> subrowOf(int subrow, int none) {
    return subrow == none ? std::nullopt : std::optional<int>(subrow);
  }

}  // namespace

GridCellLocation::GridCellLocation(int modelRow, int gridRow, int column, std::optional<int> subrow, QObject* parent)
  : QObject(parent), m_modelRow(modelRow), m_gridRow(gridRow), m_column(column), m_subrow(subrow) {}

bool GridCellLocation::operator==(const GridCellLocation& other) const {
  return std::tie(m_modelRow, m_gridRow, m_column, m_subrow)
         == std::tie(other.m_modelRow, other.m_gridRow, other.m_column, other.m_subrow);
}

// The model row takes no part in the order, although operator== compares it.
bool GridCellLocation::operator<(const GridCellLocation& other) const {
  // An empty sub-row orders before any value.
  return std::tie(m_gridRow, m_column, m_subrow) < std::tie(other.m_gridRow, other.m_column, other.m_subrow);
}

// A holder's signal tells only of focus and data; the location adds the cell's coordinates, so
// that one signal of the selector can serve every cell.
void GridCellLocation::onInFocus(bool t_inFocus, bool t_hasData) {
  emit inFocus(t_inFocus, t_hasData, m_modelRow, m_gridRow, m_column, m_subrow);
}

GridCellInfo::GridCellInfo(const std::optional<model::ModelObject>& modelObject, bool isSelector, bool isLocked,
                           QObject* parent)
  : QObject(parent), m_modelObject(modelObject), m_isSelector(isSelector), m_isLocked(isLocked) {}

GridCellInfo::GridCellInfo(const std::optional<model::ModelObject>& modelObject, bool isSelector, bool isVisible,
                           bool isSelected, bool isLocked, QObject* parent)
  : QObject(parent),
    m_modelObject(modelObject),
    m_isSelector(isSelector),
    m_isVisible(isVisible),
    m_isSelected(isSelected),
    m_isLocked(isLocked) {}

VTObjectSelector::VTObjectSelector(QObject* parent)
  : QObject(parent),
    m_objectFilter(getDefaultFilter()),
    m_objectIsLocked(getDefaultIsLocked()),
    m_announcedLocation(0, 0, 0, std::nullopt),
    m_announcedInfo(std::nullopt, false, false) {
  // Signals here carry std::optional<int>; Qt needs the type registered under this name to pass it
  // through a queued connection.
  qRegisterMetaType<std::optional<int>>("std::optional<int>");
}

VTObjectSelector::~VTObjectSelector() = default;

VTObjectSelector::ObjectTest VTObjectSelector::getDefaultFilter() {
  return [](const model::ModelObject&) { return true; };
}

VTObjectSelector::ObjectTest VTObjectSelector::getDefaultIsLocked() {
  return [](const model::ModelObject&) { return false; };
}

// Null for a negative row or one past the last record row. The pointer goes stale once m_rows is
// resized, so fetch it again after anything that may register cells.
VTObjectSelector::Row* VTObjectSelector::row(int gridRow) {
  if (gridRow < 0 || static_cast<std::size_t>(gridRow) >= m_rows.size()) {
    return nullptr;
  }
  return &m_rows[static_cast<std::size_t>(gridRow)];
}

// The cast is sound because the non-const overload only looks up and changes nothing.
const VTObjectSelector::Row* VTObjectSelector::row(int gridRow) const {
  return const_cast<VTObjectSelector*>(this)->row(gridRow);
}

// Appends a record and, for a selector cell, enters it in the counts and the object index. The
// filter and lock test are not run here: registerDeferredRow does that for a deferred row, and
// onRowNeedsStyle for a row that is registered directly. Without a holder the record has no focus
// relay until attachHolder gives it one.
void VTObjectSelector::addObject(const std::optional<model::ModelObject>& object, VTWidgetHolder* holder, int modelRow,
                                 int gridRow, int column, const std::optional<int>& subrow, bool isSelector,
                                 bool isParent, bool isLocked, bool replace) {
  BOOST_ASSERT(gridRow >= 0 && (!subrow || *subrow >= 0));
  if (gridRow < 0 || (subrow && *subrow < 0)) {
    return;
  }
  if (replace) {
    // Without a sub-row this drops every sub-row of the same column and model row, not just the
    // record that has none.
    removeCells(gridRow, column, modelRow, subrow);
  }
  // Rows may arrive out of order: with two rows held, grid row 4 grows the vector to five and
  // leaves rows 2 and 3 empty, which the loops over cells pass over.
  if (static_cast<std::size_t>(gridRow) >= m_rows.size()) {
    m_rows.resize(static_cast<std::size_t>(gridRow) + 1);
  }

  Cell cell;
  cell.object = object;
  cell.modelRow = modelRow;
  cell.column = column;
  cell.subrow = subrow ? *subrow : noSubrow;
  cell.isSelector = isSelector;
  cell.isParent = isParent;
  cell.locked = isLocked;
  if (isSelector) {
    if (selectable(cell)) {
      ++m_numSelectable;
    }
    // A selector cell without an object may still be counted, but it gets no index entry, so
    // lookups by object do not find it.
    if (object) {
      cell.identity = identityOf(*object);
      cell.handle = object->handle();
      m_selectorRowsByObject.emplace(cell.identity, gridRow);
    }
  }
  if (holder) {
    connectHolder(cell, gridRow, holder);
  }
  // Appending keeps the cells in registration order, on which evaluateRow relies.
  m_rows[static_cast<std::size_t>(gridRow)].cells.push_back(std::move(cell));
  ++m_cellCount;
}

// Ties a newly built widget to a record that already exists, so a row can get its widgets long
// after its record was made. Returns false when there is no holder or no record matches, which
// includes a row that is still deferred.
bool VTObjectSelector::attachHolder(VTWidgetHolder* holder, int modelRow, int gridRow, int column,
                                    const std::optional<int>& subrow) {
  Row* cells = row(gridRow);
  if (!cells || !holder) {
    return false;
  }
  const int wanted = subrow ? *subrow : noSubrow;
  for (Cell& cell : cells->cells) {
    if (cell.modelRow == modelRow && cell.column == column && cell.subrow == wanted) {
      // Deleting the old relay also cuts its Qt connections; otherwise an earlier holder could
      // still report focus for this cell.
      delete cell.focusRelay;
      connectHolder(cell, gridRow, holder);
      const GridCellInfo info(cell.object, cell.isSelector, cell.visible, cell.selected, cell.locked);
      // The new widget has seen none of the earlier gridCellChanged signals, so it is given the
      // current flags at once.
      holder->setCellProperties(*cell.focusRelay, info);
      return true;
    }
  }
  return false;
}

// The relay is a child of the selector, not of the holder, and so outlives the widget. It
// overwrites cell.focusRelay without deleting what was there, so the caller must free an earlier
// relay first.
void VTObjectSelector::connectHolder(Cell& cell, int gridRow, VTWidgetHolder* holder) {
  cell.focusRelay = new GridCellLocation(cell.modelRow, gridRow, cell.column, subrowOf(cell.subrow, noSubrow), this);
  connect(holder, &VTWidgetHolder::inFocus, cell.focusRelay, &GridCellLocation::onInFocus);
  connect(cell.focusRelay, &GridCellLocation::inFocus, this, &VTObjectSelector::inFocus);
}

void VTObjectSelector::removeObject(int modelRow, int gridRow, int column) {
  removeCells(gridRow, column, modelRow, std::nullopt);
}

void VTObjectSelector::removeObject(int modelRow, int gridRow, int column, int subrow) {
  removeCells(gridRow, column, modelRow, subrow);
}

// An empty modelRow or subrow matches any value. Kept cells move forward over the removed ones in
// their old order, and the grid row itself stays, even when empty, so that later rows keep their
// index.
void VTObjectSelector::removeCells(int gridRow, int column, const std::optional<int>& modelRow,
                                   const std::optional<int>& subrow) {
  Row* cells = row(gridRow);
  if (!cells) {
    return;
  }
  auto matches = [&](const Cell& cell) {
    return cell.column == column && (!modelRow || cell.modelRow == *modelRow) && (!subrow || cell.subrow == *subrow);
  };
  auto kept = cells->cells.begin();
  for (auto it = cells->cells.begin(); it != cells->cells.end(); ++it) {
    if (matches(*it)) {
      forget(gridRow, *it);
    } else {
      if (kept != it) {
        *kept = std::move(*it);
      }
      ++kept;
    }
  }
  cells->cells.erase(kept, cells->cells.end());
}

// Undoes what registration and setFlags added for this cell: its share of the counts, its index
// entry and its relay. The caller then erases the record itself.
void VTObjectSelector::forget(int gridRow, Cell& cell) {
  if (cell.isSelector) {
    if (selectable(cell)) {
      --m_numSelectable;
      if (cell.selected) {
        --m_numSelected;
      }
    }
    const auto [first, last] = m_selectorRowsByObject.equal_range(cell.identity);
    for (auto entry = first; entry != last; ++entry) {
      // An object can have several entries, even for the same row. Exactly one is erased per
      // forgotten cell, so the entries of its other cells remain; the break is needed because the
      // erased iterator is no longer valid.
      if (entry->second == gridRow) {
        m_selectorRowsByObject.erase(entry);
        break;
      }
    }
  }
  delete cell.focusRelay;
  cell.focusRelay = nullptr;
  --m_cellCount;
}

// Also puts back the default filter and lock test and drops the registrar, so callers must set
// these again afterwards. The counts are signalled last, when everything is already empty, and
// receivers get zero for both.
void VTObjectSelector::clear() {
  // Views that enable actions by the selection learn that it is gone.
  const bool hadSelection = m_numSelected != 0;
  for (Row& cells : m_rows) {
    for (Cell& cell : cells.cells) {
      // As children of the selector, the relays would otherwise live on until it is destroyed.
      delete cell.focusRelay;
    }
  }
  m_rows.clear();
  m_selectorRowsByObject.clear();
  m_cellCount = 0;
  m_numSelectable = 0;
  m_numSelected = 0;
  m_objectFilter = getDefaultFilter();
  m_objectIsLocked = getDefaultIsLocked();
  m_deferred.clear();
  m_nextDeferred = 0;
  m_deferredCount = 0;
  m_registrar = nullptr;
  if (hadSelection) {
    emitSelectionCounts();
  }
}

// Marks the rows from firstGridRow up to, but not including, endGridRow. The registrar replaces
// the earlier one for rows deferred before as well.
void VTObjectSelector::deferRows(int firstGridRow, int endGridRow, RowRegistrar registrar) {
  // A deferred row comes without selection: there must be none to lose.
  BOOST_ASSERT(m_numSelected == 0);
  m_registrar = std::move(registrar);
  firstGridRow = std::max(firstGridRow, 0);
  if (!m_registrar || firstGridRow >= endGridRow) {
    return;
  }
  if (m_deferred.size() < static_cast<std::size_t>(endGridRow)) {
    m_deferred.resize(static_cast<std::size_t>(endGridRow), 0);
  }
  for (int gridRow = firstGridRow; gridRow < endGridRow; ++gridRow) {
    char& deferred = m_deferred[static_cast<std::size_t>(gridRow)];
    // Overlapping ranges count a row once: deferring rows 5 to 9 and then 8 to 11 leaves seven
    // deferred rows, not nine.
    if (deferred == 0) {
      deferred = 1;
      ++m_deferredCount;
    }
  }
  // Keeps the rule that no deferred row lies below m_nextDeferred, since registerDeferredRows
  // searches upwards from there.
  m_nextDeferred = std::min(m_nextDeferred, static_cast<std::size_t>(firstGridRow));
}

bool VTObjectSelector::isRowDeferred(int gridRow) const {
  return gridRow >= 0 && static_cast<std::size_t>(gridRow) < m_deferred.size()
         && m_deferred[static_cast<std::size_t>(gridRow)] != 0;
}

void VTObjectSelector::registerDeferredRow(int gridRow) {
  if (!isRowDeferred(gridRow)) {
    return;
  }
  // Cleared before the registrar runs, so a nested request for the same row returns at once
  // instead of making its records twice.
  m_deferred[static_cast<std::size_t>(gridRow)] = 0;
  --m_deferredCount;
  m_registrar(gridRow);
  // Looked up only now, because the registrar may have grown m_rows. A registrar that added no
  // cells leaves nothing to evaluate.
  const Row* cells = row(gridRow);
  if (!cells || cells->cells.empty()) {
    return;
  }
  evaluateRow(gridRow, std::nullopt, true, true);
  // An object that left the model before its row's records came looks as
  // its removal would have left it.
  for (std::size_t i = 0; i < m_rows[static_cast<std::size_t>(gridRow)].cells.size(); ++i) {
    const Cell& cell = m_rows[static_cast<std::size_t>(gridRow)].cells[i];
    if (cell.isSelector && cell.object && cell.handle.isNull()) {
      applyToRow(gridRow, cell.subrow, [](const Cell&) { return Flags{false, false, true}; });
    }
  }
}

// Makes at most maxRows rows, lowest first; a negative maxRows means all of them and zero none.
// Rows made singly through registerDeferredRow have their mark cleared already and are skipped by
// the search.
void VTObjectSelector::registerDeferredRows(int maxRows) {
  for (int made = 0; m_deferredCount > 0 && (maxRows < 0 || made < maxRows); ++made) {
    while (m_nextDeferred < m_deferred.size() && m_deferred[m_nextDeferred] == 0) {
      ++m_nextDeferred;
    }
    BOOST_ASSERT(m_nextDeferred < m_deferred.size());
    if (m_nextDeferred >= m_deferred.size()) {
      m_deferredCount = 0;
      return;
    }
    registerDeferredRow(static_cast<int>(m_nextDeferred));
  }
}

// Lets const queries complete the records first. Despite the const, this can run the registrar and
// emit gridCellChanged.
void VTObjectSelector::registerAllDeferredRows() const {
  if (m_deferredCount > 0) {
    const_cast<VTObjectSelector*>(this)->registerDeferredRows();
  }
}

// Takes the cell's old share out of the counts and adds the new one, so no recount is needed. If a
// change makes a selected, selectable cell unselectable, both counts drop by one. Unchanged flags
// return early, which makes repeated calls silent.
void VTObjectSelector::setFlags(Cell& cell, int gridRow, bool visible, bool selected, bool locked) {
  if (cell.visible == visible && cell.selected == selected && cell.locked == locked) {
    return;
  }
  if (cell.isSelector) {
    const bool wasSelectable = selectable(cell);
    m_numSelectable -= wasSelectable ? 1 : 0;
    m_numSelected -= (wasSelectable && cell.selected) ? 1 : 0;
  }
  cell.visible = visible;
  cell.selected = selected;
  cell.locked = locked;
  if (cell.isSelector) {
    const bool isSelectable = selectable(cell);
    m_numSelectable += isSelectable ? 1 : 0;
    m_numSelected += (isSelectable && cell.selected) ? 1 : 0;
  }
  // Comes last: the counts are already right when receivers run, and the cell reference may be
  // stale when they return.
  announce(cell, gridRow);
}

// Copies the cell into a location and info before emitting, and does not touch the cell
// afterwards. The pair is reused for the next announcement, so a receiver must copy the values it
// wants to keep.
void VTObjectSelector::announce(const Cell& cell, int gridRow) {
  static const QMetaMethod signal = QMetaMethod::fromSignal(&VTObjectSelector::gridCellChanged);
  // With no receiver connected, the work of filling the pair is saved for every changed cell.
  if (!isSignalConnected(signal)) {
    return;
  }
  const std::optional<int> subrow = subrowOf(cell.subrow, noSubrow);
  if (m_announcing) {
    // A receiver changed a cell while reading another: the shared pair is taken.
    const GridCellLocation location(cell.modelRow, gridRow, cell.column, subrow);
    const GridCellInfo info(cell.object, cell.isSelector, cell.visible, cell.selected, cell.locked);
    emit gridCellChanged(location, info);
    return;
  }
  // Marks the shared pair as taken until this function is left, also by an exception.
  const QScopedValueRollback<bool> announcing(m_announcing, true);
  m_announcedLocation.m_modelRow = cell.modelRow;
  m_announcedLocation.m_gridRow = gridRow;
  m_announcedLocation.m_column = cell.column;
  m_announcedLocation.m_subrow = subrow;
  m_announcedInfo.m_modelObject = cell.object;
  m_announcedInfo.m_isSelector = cell.isSelector;
  m_announcedInfo.m_isVisible = cell.visible;
  m_announcedInfo.m_isSelected = cell.selected;
  m_announcedInfo.m_isLocked = cell.locked;
  emit gridCellChanged(m_announcedLocation, m_announcedInfo);
}

// The loops below index the row afresh for each cell, since a receiver of
// gridCellChanged may register cells and move the records.

template <typename NewFlags>
void VTObjectSelector::applyToRow(int gridRow, int subrow, NewFlags newFlags) {
  // The row must exist, as it is indexed unchecked. The size is read again each turn, so cells
  // added by a receiver are visited too.
  for (std::size_t i = 0; i < m_rows[static_cast<std::size_t>(gridRow)].cells.size(); ++i) {
    Cell& cell = m_rows[static_cast<std::size_t>(gridRow)].cells[i];
    if (reaches(subrow, cell)) {
      const auto [visible, selected, locked] = newFlags(cell);
      setFlags(cell, gridRow, visible, selected, locked);
    }
  }
}

void VTObjectSelector::applySelection(int gridRow, int subrow, bool selected) {
  applyToRow(gridRow, subrow, [selected](const Cell& cell) { return Flags{cell.visible, selected, cell.locked}; });
}

// Hiding or locking deselects; showing or unlocking does not select again.
void VTObjectSelector::applyVisibility(int gridRow, int subrow, Change change) {
  applyToRow(gridRow, subrow, [change](const Cell& cell) {
    if (change == Change::Off) {
      // Only the step from visible to hidden clears the selection. A visible, selected cell
      // becomes hidden and unselected; a second Off finds nothing to change and sends no signal.
      return Flags{false, cell.visible ? false : cell.selected, cell.locked};
    }
    return Flags{true, cell.selected, cell.locked};
  });
}

void VTObjectSelector::applyLock(int gridRow, int subrow, Change change) {
  applyToRow(gridRow, subrow, [change](const Cell& cell) {
    if (change == Change::On) {
      // As with hiding, only the step from unlocked to locked deselects. Locking leaves visibility
      // alone.
      return Flags{cell.visible, cell.locked ? cell.selected : false, true};
    }
    return Flags{cell.visible, cell.selected, false};
  });
}

void VTObjectSelector::setAllSelected(bool selected) {
  // Clearing needs no deferred row (none holds a selection), and the count
  // of selectable cells it reports matters only beside a selection.
  if (selected) {
    registerDeferredRows();
  }
  int count = 0;
  // Both loops read sizes and cells afresh, since applySelection lets receivers run.
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    const int gridRow = static_cast<int>(r);
    for (std::size_t i = 0; i < m_rows[r].cells.size(); ++i) {
      const Cell* info = &m_rows[r].cells[i];
      if (!info->isSelector) {
        continue;
      }
      if (selectable(*info)) {
        ++count;
        // The sub-row goes in by value, so the selection spreads to the cells it reaches even if
        // the record moves meanwhile.
        applySelection(gridRow, info->subrow, selected);
      } else {
        // Hiding and locking deselect; a selected one here is a fault.
        BOOST_ASSERT(!(info->isSelected()));
      }
    }
  }
  emit gridRowSelectionChanged(selected ? count : 0, count);
}

void VTObjectSelector::clearSelection() {
  setAllSelected(false);
}

void VTObjectSelector::selectAll() {
  setAllSelected(true);
}

// The address of the implementation object serves as key: two wrappers around the same
// implementation compare equal.
const void* VTObjectSelector::identityOf(const model::ModelObject& object) {
  return object.getImpl<detail::WorkspaceObject_Impl>().get();
}

// Calls the action for the selector cells that show the object, in ascending row order. The action
// gets a reference into the row, so it must not use the cell after a change has been announced.
template <typename Action>
void VTObjectSelector::forEachSelectorCellOf(const model::ModelObject& object, Action action) {
  const void* identity = identityOf(object);
  // A copy: the rows are walked while receivers run.
  std::vector<int> rows;
  const auto [first, last] = m_selectorRowsByObject.equal_range(identity);
  for (auto entry = first; entry != last; ++entry) {
    rows.push_back(entry->second);
  }
  std::sort(rows.begin(), rows.end());
  // Several selector cells of one object in a row give repeated entries: rows 7, 3, 7 become 3, 7,
  // so no row is walked twice.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (const int gridRow : rows) {
    for (std::size_t i = 0; i < m_rows[static_cast<std::size_t>(gridRow)].cells.size(); ++i) {
      const Cell& cell = m_rows[static_cast<std::size_t>(gridRow)].cells[i];
      if (cell.isSelector && cell.identity == identity) {
        action(gridRow, cell);
      }
    }
  }
}

void VTObjectSelector::setObjectSelected(const model::ModelObject& object, bool selected) {
  // The object's rows and the count of selectable cells need every row.
  registerDeferredRows();
  forEachSelectorCellOf(object, [&](int gridRow, const Cell& cell) {
    // Hidden or locked cells that are not selectable are passed over, yet the counts are still
    // signalled once at the end.
    if (selectable(cell)) {
      applySelection(gridRow, cell.subrow, selected);
    }
  });
  emitSelectionCounts();
}

void VTObjectSelector::emitSelectionCounts() {
  emit gridRowSelectionChanged(m_numSelected, m_numSelectable);
}

// Deferred rows need not be made for this, as they hold no selection.
bool VTObjectSelector::getObjectSelected(const model::ModelObject& object) const {
  const void* identity = identityOf(object);
  const auto [first, last] = m_selectorRowsByObject.equal_range(identity);
  for (auto entry = first; entry != last; ++entry) {
    for (const Cell& cell : m_rows[static_cast<std::size_t>(entry->second)].cells) {
      if (cell.isSelector && cell.selected && cell.identity == identity) {
        return true;
      }
    }
  }
  return false;
}

void VTObjectSelector::setObjectFilter(const ObjectTest& filter) {
  m_objectFilter = filter;
  // Deferred rows can wait: registerDeferredRow tests them with whatever filter is in force when
  // their records are made.
  evaluateAllRows(true, false);
}

// target_type tells the default test from others, because the lambda in getDefaultIsLocked has a
// type of its own that is the same on each call. With the default in place, the deferred rows stay
// deferred.
void VTObjectSelector::setObjectIsLocked(const ObjectTest& isLocked) {
  // A lock is never lifted: rows not read yet take the locks of the test
  // being replaced first. The default test locks nothing.
  if (m_deferredCount > 0 && m_objectIsLocked
      && m_objectIsLocked.target_type() != getDefaultIsLocked().target_type()) {
    registerDeferredRows();
  }
  m_objectIsLocked = isLocked;
  evaluateAllRows(false, true);
}

// Runs both tests again on the cells of one model row within the grid row; a row without records
// is ignored.
void VTObjectSelector::onRowNeedsStyle(int modelRow, int gridRow) {
  if (row(gridRow)) {
    evaluateRow(gridRow, modelRow, true, true);
  }
}

void VTObjectSelector::evaluateAllRows(bool visibility, bool lock) {
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    evaluateRow(static_cast<int>(r), std::nullopt, visibility, lock);
  }
}

// Per grid row, as the whole-grid lists would do it: selector cells first,
// then parent cells, each in registration order; a rejected or locked parent
// drops the row's earlier entries. Applied in reverse, so a parent's entry
// comes before the sub-rows', visibility before locks.
void VTObjectSelector::evaluateRow(int gridRow, const std::optional<int>& modelRow, bool visibility, bool lock) {
  std::vector<std::pair<int, Change>> visibilityChanges;
  std::vector<std::pair<int, Change>> lockChanges;
  // The lists are borrowed from members to reuse their memory. A receiver that causes another
  // evaluateRow meanwhile swaps out other lists, so it cannot disturb these.
  visibilityChanges.swap(m_visibilityChanges);
  lockChanges.swap(m_lockChanges);
  visibilityChanges.clear();
  lockChanges.clear();

  const std::vector<Cell>& cells = m_rows[static_cast<std::size_t>(gridRow)].cells;
  auto considered = [&](const Cell& cell) { return cell.object && (!modelRow || cell.modelRow == *modelRow); };
  for (const Cell& cell : cells) {
    if (!cell.isSelector || !considered(cell)) {
      continue;
    }
    // Locks are recorded as On and not as Off, so a test that no longer matches leaves an existing
    // lock in place.
    if (lock && m_objectIsLocked(*cell.object)) {
      lockChanges.emplace_back(cell.subrow, Change::On);
    }
    if (visibility) {
      visibilityChanges.emplace_back(cell.subrow, m_objectFilter(*cell.object) ? Change::On : Change::Off);
    }
  }
  for (const Cell& cell : cells) {
    if (!cell.isParent || !considered(cell)) {
      continue;
    }
    if (lock && m_objectIsLocked(*cell.object)) {
      lockChanges.clear();
      lockChanges.emplace_back(cell.subrow, Change::On);
    }
    if (visibility) {
      if (m_objectFilter(*cell.object)) {
        visibilityChanges.emplace_back(cell.subrow, Change::On);
      } else {
        // Example: sub-rows 0, 1, 2 where the filter rejects 1. An accepted parent is added last
        // and so applied first, and the later Off still hides sub-row 1. A rejected parent leaves
        // its own Off as the single entry.
        visibilityChanges.clear();
        visibilityChanges.emplace_back(cell.subrow, Change::Off);
      }
    }
  }

  // From here on receivers may run and move the records, so the cells reference above is no longer
  // used.
  for (auto it = visibilityChanges.rbegin(); it != visibilityChanges.rend(); ++it) {
    applyVisibility(gridRow, it->first, it->second);
  }
  for (auto it = lockChanges.rbegin(); it != lockChanges.rend(); ++it) {
    applyLock(gridRow, it->first, it->second);
  }
  visibilityChanges.swap(m_visibilityChanges);
  lockChanges.swap(m_lockChanges);
}

// A rare event: one pass over the select-column cells finds the handle.
void VTObjectSelector::onObjectRemoved(const UUID& handle) {
  const int selected = m_numSelected;
  const int selectableCount = m_numSelectable;
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    for (std::size_t i = 0; i < m_rows[r].cells.size(); ++i) {
      const Cell& cell = m_rows[r].cells[i];
      if (cell.isSelector && cell.object && cell.handle == handle) {
        applyToRow(static_cast<int>(r), cell.subrow, [](const Cell&) { return Flags{false, false, true}; });
      }
    }
  }
  // A removed row leaves the selection and the select-all box's count.
  if (m_numSelected != selected || m_numSelectable != selectableCount) {
    emitSelectionCounts();
  }
}

// Reads existing records and makes none, so a deferred row yields nothing. An empty result can
// also mean a record that has no object.
std::optional<model::ModelObject> VTObjectSelector::getObject(int modelRow, int gridRow, int column,
                                                              const std::optional<int>& subrow) const {
  const Row* cells = row(gridRow);
  if (!cells) {
    return std::nullopt;
  }
  const int wanted = subrow ? *subrow : noSubrow;
  for (const Cell& cell : cells->cells) {
    if (cell.modelRow == modelRow && cell.column == column && cell.subrow == wanted) {
      return cell.object;
    }
  }
  return std::nullopt;
}

// The set lists an object once, however many rows show it.
template <typename Wanted>
std::set<model::ModelObject> VTObjectSelector::selectorObjectsWhere(Wanted wanted) const {
  std::set<model::ModelObject> result;
  for (const Row& cells : m_rows) {
    for (const Cell& cell : cells.cells) {
      if (cell.isSelector && cell.object && wanted(cell)) {
        result.insert(*cell.object);
      }
    }
  }
  return result;
}

// Ascending, with each row listed once even if several of its sub-rows are selected.
std::vector<int> VTObjectSelector::selectedGridRows() const {
  std::vector<int> rows;
  for (std::size_t gridRow = 0; gridRow < m_rows.size(); ++gridRow) {
    const std::vector<Cell>& cells = m_rows[gridRow].cells;
    if (std::any_of(cells.begin(), cells.end(), [](const Cell& cell) { return cell.isSelector && cell.selected; })) {
      rows.push_back(static_cast<int>(gridRow));
    }
  }
  return rows;
}

std::set<model::ModelObject> VTObjectSelector::selectableObjects() const {
  registerAllDeferredRows();
  return selectorObjectsWhere([](const Cell& cell) { return selectable(cell); });
}

// Deferred rows hold no selection: they need not be made here.
std::set<model::ModelObject> VTObjectSelector::selectedObjects() const {
  return selectorObjectsWhere([](const Cell& cell) { return cell.selected; });
}

std::set<model::ModelObject> VTObjectSelector::selectorObjects() const {
  registerAllDeferredRows();
  return selectorObjectsWhere([](const Cell&) { return true; });
}

}  // namespace vantora
