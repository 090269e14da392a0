#ifndef SHARED_GUI_COMPONENTS_VTOBJECTSELECTOR_HPP
#define SHARED_GUI_COMPONENTS_VTOBJECTSELECTOR_HPP

// A grid's registry of cells: each editor a cell places in the grid, with
// its position, its object and whether it is visible, selected and locked.
// On it rest row selection, the row filter, the row lock test and the
// hiding of rows whose object left the model. It changes no widget: each
// change of a cell's state is announced with gridCellChanged.
//
// The registry is indexed by grid row, so that a row operation touches only
// that row's cells; records are plain values. A record may come before its
// widgets (grids build rows lazily) and carries the flags they will show.
// A grid opens without reading its rows: their records are deferred and made
// when the row is built, a few per turn while the grid is idle, or all at
// once when an operation needs every row.

#include "shared_gui_components/items/ModelObjectMetaTypes.hpp"

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/core/UUID.hpp>

#include <QObject>

#include <functional>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace vantora {

class VTWidgetHolder;

// The position of one registered editor. Ordered by grid row, column, then
// sub-row (none first); the model row takes no part in the order.
class GridCellLocation : public QObject
{
  Q_OBJECT

 public:
  GridCellLocation(int modelRow, int gridRow, int column, std::optional<int> subrow, QObject* parent = nullptr);

  int modelRow() const { return m_modelRow; }
  int gridRow() const { return m_gridRow; }
  int column() const { return m_column; }
  std::optional<int> subrow() const { return m_subrow; }

  bool operator==(const GridCellLocation& other) const;
  bool operator<(const GridCellLocation& other) const;

 signals:
  void inFocus(bool inFocus, bool hasData, int modelRow, int gridRow, int column, std::optional<int> subrow);

 public slots:
  // Passes an editor's focus on with this position.
  void onInFocus(bool t_inFocus, bool t_hasData);

 private:
  friend class VTObjectSelector;

  int m_modelRow;
  int m_gridRow;
  int m_column;
  std::optional<int> m_subrow;
};

// The state of one registered editor; only the selector writes it.
class GridCellInfo : public QObject
{
  Q_OBJECT

 public:
  GridCellInfo(const std::optional<model::ModelObject>& modelObject, bool isSelector, bool isLocked,
               QObject* parent = nullptr);
  // A state as it stands, to hand to a cell.
  GridCellInfo(const std::optional<model::ModelObject>& modelObject, bool isSelector, bool isVisible, bool isSelected,
               bool isLocked, QObject* parent = nullptr);

  const std::optional<model::ModelObject>& modelObject() const { return m_modelObject; }
  bool isSelector() const { return m_isSelector; }
  bool isVisible() const { return m_isVisible; }
  bool isSelected() const { return m_isSelected; }
  bool isLocked() const { return m_isLocked; }

 private:
  friend class VTObjectSelector;

  std::optional<model::ModelObject> m_modelObject;
  bool m_isSelector;
  bool m_isVisible = true;
  bool m_isSelected = false;
  bool m_isLocked;
};

class VTObjectSelector : public QObject
{
  Q_OBJECT

 public:
  using ObjectTest = std::function<bool(const model::ModelObject&)>;

  explicit VTObjectSelector(QObject* parent = nullptr);
  ~VTObjectSelector() override;

  // Registers a cell anew, replacing what was registered at its position
  // (with no sub-row: every sub-row there). The holder may be null while
  // the cell's widgets are not built; attachHolder gives it later. A caller
  // that has just removed the cell's records passes `replace` false and
  // spares the search of the row.
  void addObject(const std::optional<model::ModelObject>& object, VTWidgetHolder* holder, int modelRow, int gridRow,
                 int column, const std::optional<int>& subrow, bool isSelector, bool isParent, bool isLocked,
                 bool replace = true);
  // Gives an existing record its widget: not a new registration, so the
  // cell keeps its flags, which the holder is made to show at once. False
  // when nothing is registered there.
  bool attachHolder(VTWidgetHolder* holder, int modelRow, int gridRow, int column, const std::optional<int>& subrow);
  // Every cell at the position, whatever its sub-row.
  void removeObject(int modelRow, int gridRow, int column);
  void removeObject(int modelRow, int gridRow, int column, int subrow);
  // Unregisters everything and restores the default filter and lock test.
  void clear();

  // Makes the records of a grid row; the grid controller registers its cells.
  using RowRegistrar = std::function<void(int gridRow)>;
  // Grid rows [first, end) get their records only when first needed: when
  // the row is built, or when select all, a selection or the lists of
  // selectable objects need every row. Until then a row holds no record and
  // no selection; the filter and lock test judge it when its records come.
  void deferRows(int firstGridRow, int endGridRow, RowRegistrar registrar);
  bool isRowDeferred(int gridRow) const;
  int deferredRowCount() const { return m_deferredCount; }
  // Makes a deferred row's records now; nothing for any other row.
  void registerDeferredRow(int gridRow);
  // Up to `maxRows` deferred rows, top first; every one when negative.
  void registerDeferredRows(int maxRows = -1);

  void clearSelection();
  void selectAll();
  // The select column's check boxes: visible, unlocked rows of the object
  // follow; the counts follow in gridRowSelectionChanged.
  void setObjectSelected(const model::ModelObject& object, bool selected);
  bool getObjectSelected(const model::ModelObject& object) const;

  // Rows whose object the filter rejects are hidden.
  void setObjectFilter(const ObjectTest& filter);
  ObjectTest getObjectFilter() const { return m_objectFilter; }
  // Rows whose object the test accepts are locked; a lock is never lifted
  // by a later test.
  void setObjectIsLocked(const ObjectTest& isLocked);
  ObjectTest getObjectIsLocked() const { return m_objectIsLocked; }
  static ObjectTest getDefaultFilter();
  static ObjectTest getDefaultIsLocked();

  // The rows of a removed object are hidden, deselected and locked.
  void onObjectRemoved(const UUID& handle);

  std::optional<model::ModelObject> getObject(int modelRow, int gridRow, int column,
                                              const std::optional<int>& subrow) const;
  // Objects of the select column's cells: visible and unlocked, selected,
  // and all. The first and last make the deferred rows' records.
  std::set<model::ModelObject> selectableObjects() const;
  std::set<model::ModelObject> selectedObjects() const;
  std::set<model::ModelObject> selectorObjects() const;
  // The grid rows that hold a selected select-column cell, in order.
  std::vector<int> selectedGridRows() const;

  // Registered cells (tests and benchmarks); deferred rows hold none.
  std::size_t cellCount() const { return m_cellCount; }

 public slots:
  // Applies the filter and the lock test to one grid row.
  void onRowNeedsStyle(int modelRow, int gridRow);

 signals:
  void inFocus(bool inFocus, bool hasData, int modelRow, int gridRow, int column, std::optional<int> subrow);
  void gridCellChanged(const GridCellLocation& location, const GridCellInfo& info);
  void gridRowSelectionChanged(int numSelected, int numSelectable);

 private:
  enum class Change
  {
    On,
    Off
  };

  static constexpr int noSubrow = -1;

  struct Cell
  {
    std::optional<model::ModelObject> object;
    // The object's identity while registered (the record keeps it alive),
    // and its handle, kept apart because a removed object's handle may no
    // longer answer; both only for select-column cells.
    const void* identity = nullptr;
    UUID handle;
    int modelRow = 0;
    int column = 0;
    int subrow = noSubrow;
    bool isSelector = false;
    bool isParent = false;
    bool visible = true;
    bool selected = false;
    bool locked = false;
    // Relays the holder's focus with the position; only while it has one.
    GridCellLocation* focusRelay = nullptr;

    bool isSelected() const { return selected; }
  };

  struct Row
  {
    std::vector<Cell> cells;
  };

  // The cells an operation started from a cell with this sub-row reaches.
  static bool reaches(int subrow, const Cell& cell) { return subrow == noSubrow || cell.subrow == subrow; }
  static bool selectable(const Cell& cell) { return cell.visible && !cell.locked; }

  Row* row(int gridRow);
  const Row* row(int gridRow) const;
  void removeCells(int gridRow, int column, const std::optional<int>& modelRow, const std::optional<int>& subrow);
  void forget(int gridRow, Cell& cell);
  void connectHolder(Cell& cell, int gridRow, VTWidgetHolder* holder);

  // Sets the flags of one cell; counts and announces a real change.
  void setFlags(Cell& cell, int gridRow, bool visible, bool selected, bool locked);
  void announce(const Cell& cell, int gridRow);
  struct Flags
  {
    bool visible;
    bool selected;
    bool locked;
  };
  // Gives each cell the row operation reaches the flags newFlags makes of it.
  template <typename NewFlags>
  void applyToRow(int gridRow, int subrow, NewFlags newFlags);
  void applySelection(int gridRow, int subrow, bool selected);
  void applyVisibility(int gridRow, int subrow, Change change);
  void applyLock(int gridRow, int subrow, Change change);
  void evaluateRow(int gridRow, const std::optional<int>& modelRow, bool visibility, bool lock);
  void evaluateAllRows(bool visibility, bool lock);
  // Lists of every row read the rows' records, which exist once the
  // deferred rows are made: no state anyone sees changes.
  void registerAllDeferredRows() const;
  void setAllSelected(bool selected);
  static const void* identityOf(const model::ModelObject& object);
  // Runs action(gridRow, cell) on each select-column cell of the object.
  template <typename Action>
  void forEachSelectorCellOf(const model::ModelObject& object, Action action);
  void emitSelectionCounts();
  template <typename Wanted>
  std::set<model::ModelObject> selectorObjectsWhere(Wanted wanted) const;

  std::vector<Row> m_rows;
  // The rows holding a select-column cell of each object, once per cell.
  std::unordered_multimap<const void*, int> m_selectorRowsByObject;
  std::size_t m_cellCount = 0;
  // Select-column cells that are visible and unlocked, and of those the
  // selected ones.
  int m_numSelectable = 0;
  int m_numSelected = 0;
  ObjectTest m_objectFilter;
  ObjectTest m_objectIsLocked;

  // What gridCellChanged carries; receivers read it during the emission.
  GridCellLocation m_announcedLocation;
  GridCellInfo m_announcedInfo;
  bool m_announcing = false;

  // Scratch lists of the filter evaluation, kept to spare allocations.
  std::vector<std::pair<int, Change>> m_visibilityChanges;
  std::vector<std::pair<int, Change>> m_lockChanges;

  // Per grid row, whether its records are still to be made; the first row
  // that may be, and how many are.
  std::vector<char> m_deferred;
  std::size_t m_nextDeferred = 0;
  int m_deferredCount = 0;
  RowRegistrar m_registrar;
};

}  // namespace vantora

Q_DECLARE_METATYPE(std::optional<int>)

#endif  // SHARED_GUI_COMPONENTS_VTOBJECTSELECTOR_HPP
