#ifndef SHARED_GUI_COMPONENTS_VTCELLWRAPPER_HPP
#define SHARED_GUI_COMPONENTS_VTCELLWRAPPER_HPP

// One cell of a grid: a column of holders, one bound editor each (one per
// sub-object for a column with a data source), each registered with the
// grid's object selector. The grid view owns the cell; the holders and
// editors are the cell's Qt children; the column concept is shared with the
// controller, which keeps it alive.

#include "shared_gui_components/editors/VTConcepts.hpp"

#include <roriruveru/model/core/ModelObject.hpp>

#include <QSharedPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QGridLayout;

namespace vantora {

class GridCellInfo;
class GridCellLocation;
class VTGridController;
class VTGridView;
class VTObjectSelector;
class VTWidgetHolder;

class VTCellWrapper : public QWidget
{
  Q_OBJECT

 public:
  // One sub-row of a cell: the editor's concept and object (no concept for
  // a blank sub-row), and how the selector registers it.
  struct Entry
  {
    QSharedPointer<BaseConcept> columnConcept;
    std::optional<model::ModelObject> editorObject;
    std::optional<model::ModelObject> recordObject;
    bool isSelector = false;
    bool isParent = false;
    bool isLocked = false;
  };

  // The parent is the grid view.
  VTCellWrapper(VTGridView* gridView, QSharedPointer<BaseConcept> baseConcept, VTObjectSelector* objectSelector,
                int modelRow, int gridRow, int column);
  ~VTCellWrapper() override;

  void setGridController(VTGridController* gridController) { m_gridController = gridController; }
  void setModelObject(const model::ModelObject& modelObject) { m_modelObject = modelObject; }

  // Builds the holders and editors. A sub-row whose record the selector
  // already keeps takes that record's state; others are registered anew.
  void refresh();
  void addVTWidget(QWidget* widget, const std::optional<model::ModelObject>& obj, bool isSelector, bool isParent);
  // The bound editor of one object, made with `parent`; null for a concept
  // of no known kind.
  QWidget* createVTWidget(const model::ModelObject& obj, const QSharedPointer<BaseConcept>& columnConcept,
                          QWidget* parent = nullptr);
  void setCellProperties(const GridCellLocation& location, const GridCellInfo& info);

  // The row's sub-objects changed: the holders are replaced on the next
  // turn of the event loop. Requests while one is pending merge.
  void requestRebuild();
  // Every editor writes what the user typed and has not finished.
  void commitEdits();

  // The sub-rows a concept gives a row object, in holder order. A concept
  // or source that throws gives one blank sub-row, and the error is logged.
  // `items`, when given, is what the concept's source lists for the row,
  // read already.
  using SourceItems = std::vector<std::optional<ConceptProxy>>;
  static std::vector<Entry> entries(const QSharedPointer<BaseConcept>& baseConcept,
                                    const model::ModelObject& rowObject, bool& hasSubRows,
                                    const SourceItems* items = nullptr);
  // Registers the cell's sub-rows with the selector without any widget, for
  // a row the view has not built.
  static void registerRecords(VTObjectSelector* objectSelector, const QSharedPointer<BaseConcept>& baseConcept,
                              const model::ModelObject& rowObject, int modelRow, int gridRow, int column,
                              const SourceItems* items = nullptr);

  int modelRow() const { return m_modelRow; }
  int gridRow() const { return m_gridRow; }
  int column() const { return m_column; }
  bool hasSubRows() const { return m_hasSubRows; }
  int refreshCount() const { return m_refreshCount; }
  const std::vector<VTWidgetHolder*>& holders() const { return m_holders; }
  QSharedPointer<BaseConcept> baseConcept() const { return m_baseConcept; }

 signals:
  // After a rebuild: the selector applies the row filter and locks again.
  void rowNeedsStyle(int modelRow, int gridRow);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void addHolder(VTWidgetHolder* holder, const std::optional<model::ModelObject>& obj, bool isSelector, bool isParent);
  void rebuild();
  void clearHolders();

  VTGridView* m_gridView;
  QGridLayout* m_layout;
  std::vector<VTWidgetHolder*> m_holders;
  QSharedPointer<BaseConcept> m_baseConcept;
  VTObjectSelector* m_objectSelector;
  int m_modelRow;
  int m_gridRow;
  int m_column;
  bool m_hasSubRows = false;
  int m_refreshCount = 0;
  bool m_rebuildPending = false;
  std::optional<model::ModelObject> m_modelObject;
  VTGridController* m_gridController = nullptr;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTCELLWRAPPER_HPP
