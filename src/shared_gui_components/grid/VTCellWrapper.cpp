/*
 * Builds one grid cell: a column's concept and a row object become a list of entries, one per
 * sub-row, and each entry gets a holder with an editor or a blank placeholder. Two paths share
 * that list: registerRecords tells the object selector about the entries without making widgets,
 * while refresh makes the widgets and attaches them to records already waiting, or adds new ones.
 * A rebuild commits typing, deletes the holders and drops the records before it refreshes, since
 * refresh itself does none of this. Tables of small functions pick the editor kind, each function
 * declining concepts or widgets of another kind.
 */
#include "VTCellWrapper.hpp"

#include "HorizontalHeaderWidget.hpp"
#include "shared_gui_components/editors/RenderingColorWidget.hpp"
#include "shared_gui_components/editors/VTCheckBox3.hpp"
#include "shared_gui_components/editors/VTComboBox2.hpp"
#include "shared_gui_components/editors/VTDoubleEdit2.hpp"
#include "shared_gui_components/dropzones/VTDropZone2.hpp"
#include "VTGridController.hpp"
#include "VTGridView.hpp"
#include "shared_gui_components/editors/VTIntegerEdit2.hpp"
#include "shared_gui_components/editors/VTLineEdit2.hpp"
#include "VTObjectSelector.hpp"
#include "shared_gui_components/editors/VTQuantityEdit2.hpp"
#include "shared_gui_components/editors/VTUnsignedEdit2.hpp"
#include "VTWidgetHolder.hpp"

#include <roriruveru/core/Logger.hpp>

#include <QGridLayout>
#include <QPainter>
#include <QTimer>

#include <boost/assert.hpp>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

namespace vantora {

namespace {

  const std::string logChannel = "vantora.VTCellWrapper";

  // A template, so the editors need no common base class for this call.
  template <typename Editor>
  void clickFocus(Editor* editor, const BaseConcept& columnConcept) {
    if (columnConcept.hasClickFocus()) {
      editor->enableClickFocus();
    }
  }

  // One editor per concept kind; each answers null for a concept of
  // another kind. An editor whose binding throws is freed.
  // The editor is made with its final parent, so that it is styled once.
  using EditorMaker = QWidget* (*)(BaseConcept*, const model::ModelObject&, VTGridController*, VTGridView*, QWidget*);

  // The check box kinds are the only fields of bool.
  QWidget* checkBox(BaseConcept* base, const model::ModelObject& obj, VTGridController*, VTGridView*, QWidget* parent) {
    auto* columnConcept = dynamic_cast<FieldConcept<bool>*>(base);
    if (!columnConcept) {
      return nullptr;
    }
    // The parent and the unique_ptr both own the editor for a while. If bind throws, the
    // unique_ptr deletes it and the QObject destructor takes it off the parent's child list, so it
    // is not deleted twice.
    auto editor = std::make_unique<VTCheckBox3>(parent);
    // The tooltip is an optional trait found by a cast across to another base; a concept without
    // it, or with empty text, leaves the editor's tooltip unset.
    if (const auto* tipped = dynamic_cast<const ToolTipped*>(base); tipped && !tipped->tooltip().empty()) {
      editor->setToolTip(QString::fromStdString(tipped->tooltip()));
    }
    clickFocus(editor.get(), *columnConcept);
    editor->bind(obj, columnConcept->access(ConceptProxy(obj)));
    return editor.release();
  }

  QWidget* comboBox(BaseConcept* base, const model::ModelObject& obj, VTGridController*, VTGridView*, QWidget* parent) {
    auto* columnConcept = dynamic_cast<ComboBoxConcept*>(base);
    if (!columnConcept) {
      return nullptr;
    }
    // The choices are fetched for this row's object before the editor exists, because whether the
    // box is editable is a constructor argument.
    const std::shared_ptr<ChoiceConcept> choices = columnConcept->choiceConcept(ConceptProxy(obj));
    auto editor = std::make_unique<VTComboBox2>(parent, choices->editable());
    clickFocus(editor.get(), *columnConcept);
    editor->bind(obj, choices);
    return editor.release();
  }

  // The value kinds of one value type, whatever the shapes of their getter
  // and setter; a quantity kind is made by quantityEdit, tried first.
  template <typename Editor, typename V>
  QWidget* valueEdit(BaseConcept* base, const model::ModelObject& obj, VTGridController*, VTGridView*,
                     QWidget* parent) {
    auto* columnConcept = dynamic_cast<FieldConcept<V>*>(base);
    if (!columnConcept) {
      return nullptr;
    }
    auto editor = std::make_unique<Editor>(parent);
    clickFocus(editor.get(), *columnConcept);
    editor->bind(obj, columnConcept->access(ConceptProxy(obj)));
    return editor.release();
  }

  // Needs both a field of double and units. A double without units is declined here and falls
  // through to the plain double editor, the next in the table.
  QWidget* quantityEdit(BaseConcept* base, const model::ModelObject& obj, VTGridController* controller, VTGridView*,
                        QWidget* parent) {
    auto* columnConcept = dynamic_cast<FieldConcept<double>*>(base);
    const auto* units = dynamic_cast<const QuantityUnits*>(base);
    if (!columnConcept || !units) {
      return nullptr;
    }
    auto editor = std::make_unique<VTQuantityEdit2>(units->modelUnits().toStdString(), units->siUnits().toStdString(),
                                                    units->ipUnits().toStdString(), units->isIP(), parent);
    clickFocus(editor.get(), *columnConcept);
    // The grid's current unit system wins over the one stored in the concept, which counts only
    // without a controller. If the concept says SI but the grid shows IP, the editor is
    // constructed with false and then bound with true.
    const bool isIP = controller ? controller->isIP() : units->isIP();
    editor->bind(isIP, obj, columnConcept->access(ConceptProxy(obj)));
    if (controller) {
      // Editors already built follow a later unit switch through this connection, while editors
      // built after the switch read the state above. Qt drops the connection when either end is
      // destroyed.
      QObject::connect(controller, &VTGridController::toggleUnitsClicked, editor.get(),
                       &VTQuantityEdit2::onUnitSystemChange);
    }
    return editor.release();
  }

  // Answers true only if the widget is of this editor type and was connected. A null view also
  // gives false, so callers can chain attempts with ||.
  template <typename Editor>
  bool relayItemClicks(QWidget* widget, VTGridView* view) {
    auto* editor = qobject_cast<Editor*>(widget);
    if (!editor || !view) {
      return false;
    }
    QObject::connect(editor, &Editor::itemClicked, view, &VTGridView::dropZoneItemClicked);
    return true;
  }

  QWidget* nameEdit(BaseConcept* base, const model::ModelObject& obj,
                    VTGridController*, VTGridView* view, QWidget* parent) {
    auto* columnConcept = dynamic_cast<NameLineEditConcept*>(base);
    if (!columnConcept) {
      return nullptr;
    }
    VTLineEdit2Interface* editor = columnConcept->createLineEdit(parent);
    // The concept returns an interface, so ownership is held through the QWidget behind it; a
    // throwing bind below still frees the editor.
    std::unique_ptr<QWidget> owner(editor->widget());
    if (columnConcept->hasClickFocus()) {
      editor->enableClickFocus();
    }
    // The callbacks copy this proxy but keep the concept as a raw pointer, so the concept has to
    // outlive the editor.
    const ConceptProxy row(obj);
    editor->bind(obj, {[columnConcept, row] { return columnConcept->get(row, true); },
                       [columnConcept, row](const std::string& name) { return columnConcept->set(row, name); },
                       {.reset = [columnConcept, row] { columnConcept->reset(row); },
                        .isDefaulted = [columnConcept, row] { return columnConcept->isDefaulted(row); }}});
    // The second attempt runs only if the first declines, so the editor is connected once, as
    // whichever of the two types it is.
    if (columnConcept->isInspectable()) {
      relayItemClicks<VTLineEdit2>(owner.get(), view) || relayItemClicks<VTLoadNamePixmapLineEdit>(owner.get(), view);
    }
    if (columnConcept->isLocked()) {
      // Set before the editor is handed back, because addHolder later reads the lock from the
      // editor for the selector's record.
      editor->setLocked(true);
    }
    return owner.release();
  }

  QWidget* dropZone(BaseConcept* base, const model::ModelObject& obj,
                    VTGridController*, VTGridView* view, QWidget* parent) {
    auto* columnConcept = dynamic_cast<DropZoneConcept*>(base);
    if (!columnConcept) {
      return nullptr;
    }
    auto editor = std::make_unique<VTDropZone2>(parent);
    clickFocus(editor.get(), *columnConcept);
    // The last two callbacks are passed an object but ignore it: both answer for the row object
    // captured here.
    editor->bind(
      obj, [columnConcept, obj] { return columnConcept->get(ConceptProxy(obj)); },
      [columnConcept, obj](const model::ModelObject& value) { return columnConcept->set(ConceptProxy(obj), value); },
      VTDropZone2::Reset([columnConcept, obj] { columnConcept->reset(ConceptProxy(obj)); }),
      VTDropZone2::IsDefaulted(
        [columnConcept, obj](const model::ModelObject& /*ignored*/) { return columnConcept->isDefaulted(ConceptProxy(obj)); }),
      VTDropZone2::OtherObjects(
        [columnConcept, obj](const model::ModelObject& /*ignored*/) { return columnConcept->otherObjects(ConceptProxy(obj)); }));
    relayItemClicks<VTDropZone2>(editor.get(), view);
    return editor.release();
  }

  // This editor gets no focus connection; addHolder treats it as a case of its own and reads just
  // its lock.
  QWidget* renderingColor(BaseConcept* base, const model::ModelObject& obj,
                          VTGridController*, VTGridView*, QWidget* parent) {
    auto* columnConcept = dynamic_cast<RenderingColorConcept*>(base);
    if (!columnConcept) {
      return nullptr;
    }
    auto editor = std::make_unique<RenderingColorWidget2>(parent);
    editor->bind(
      obj, [columnConcept, obj] { return columnConcept->get(ConceptProxy(obj)); },
      [columnConcept, obj](const model::ModelObject& value) { return columnConcept->set(ConceptProxy(obj), value); });
    return editor.release();
  }

  // One row per editor kind, tried in this order; each concept is of exactly
  // one kind, and a quantity is also a field of double.
  const EditorMaker editorMakers[] = {
    &checkBox,
    &comboBox,
    &quantityEdit,
    &valueEdit<VTDoubleEdit2, double>,
    &valueEdit<VTIntegerEdit2, int>,
    &valueEdit<VTUnsignedEdit2, unsigned>,
    &valueEdit<VTLineEdit2, std::string>,
    &nameEdit,
    &dropZone,
    &renderingColor,
  };

  // Connects the editor's focus to its holder; whether the editor is locked.
  template <typename Editor>
  std::optional<bool> focusAndLock(QWidget* widget, VTWidgetHolder* holder) {
    // An empty result means the widget is of another type, which differs from false, meaning the
    // right type but not locked. The caller needs the difference to know when to stop searching.
    auto* editor = qobject_cast<Editor*>(widget);
    if (!editor) {
      return std::nullopt;
    }
    QObject::connect(editor, &Editor::inFocus, holder, &VTWidgetHolder::inFocus);
    return editor->locked();
  }

  std::optional<bool> (*const focusConnectors[])(QWidget*, VTWidgetHolder*) = {
    &focusAndLock<VTComboBox2>,     &focusAndLock<VTDoubleEdit2>, &focusAndLock<VTIntegerEdit2>,
    &focusAndLock<VTQuantityEdit2>, &focusAndLock<VTLineEdit2>,   &focusAndLock<VTUnsignedEdit2>,
    &focusAndLock<VTLoadNamePixmapLineEdit>, &focusAndLock<VTDropZone2>, &focusAndLock<VTCheckBox3>,
  };

  // Only the text editors can hold typing that is not yet written.
  template <typename Editor>
  bool commit(QWidget* widget) {
    auto* editor = qobject_cast<Editor*>(widget);
    if (!editor) {
      return false;
    }
    // Afterwards the editor is no longer bound to its object; rebuild goes on to delete it.
    editor->unbind();
    return true;
  }

  bool (*const committers[])(QWidget*) = {
    &commit<VTLineEdit2>,     &commit<VTLoadNamePixmapLineEdit>, &commit<VTDoubleEdit2>,
    &commit<VTIntegerEdit2>, &commit<VTUnsignedEdit2>,          &commit<VTQuantityEdit2>,
  };

  // Reads the lock from the concept, so that a record registered before its editor exists can
  // already carry it. It mirrors the lock that nameEdit sets on the editor.
  bool locksEditor(const QSharedPointer<BaseConcept>& columnConcept) {
    auto* name = dynamic_cast<NameLineEditConcept*>(columnConcept.data());
    return name && name->isLocked();
  }

  // The object being edited and the object being recorded are the same here. They differ for a
  // trailing concept, which edits the row object but sets no record object.
  VTCellWrapper::Entry entryOf(const QSharedPointer<BaseConcept>& columnConcept, const model::ModelObject& object,
                               bool isSelector, bool isParent, bool isLocked) {
    VTCellWrapper::Entry entry;
    entry.columnConcept = columnConcept;
    entry.editorObject = object;
    entry.recordObject = object;
    entry.isSelector = isSelector;
    entry.isParent = isParent;
    entry.isLocked = isLocked;
    return entry;
  }

}  // namespace

VTCellWrapper::VTCellWrapper(VTGridView* gridView, QSharedPointer<BaseConcept> baseConcept,
                             VTObjectSelector* objectSelector, int modelRow, int gridRow, int column)
  : QWidget(gridView ? gridView->rowParent(gridRow) : nullptr),
    m_gridView(gridView),
    m_layout(new QGridLayout(this)),
    m_baseConcept(std::move(baseConcept)),
    m_objectSelector(objectSelector),
    m_modelRow(modelRow),
    m_gridRow(gridRow),
    m_column(column) {
  setObjectName("VTCellWrapper");
  m_layout->setSpacing(0);
  // The pixel left free at the right and at the bottom is where paintEvent draws the grid lines.
  m_layout->setContentsMargins(0, 0, 1, 1);
  if (m_objectSelector) {
    connect(this, &VTCellWrapper::rowNeedsStyle, m_objectSelector, &VTObjectSelector::onRowNeedsStyle);
  }
}

VTCellWrapper::~VTCellWrapper() = default;

// Lists the cell's entries in display order; the position in the result becomes the sub-row index.
// Items passed in replace a call of the source function, so a caller that has already read them
// avoids a second read.
std::vector<VTCellWrapper::Entry> VTCellWrapper::entries(const QSharedPointer<BaseConcept>& baseConcept,
                                                         const model::ModelObject& rowObject, bool& hasSubRows,
                                                         const SourceItems* items) {
  std::vector<Entry> result;
  const auto adapter = baseConcept.dynamicCast<DataSourceAdapter>();
  hasSubRows = static_cast<bool>(adapter);
  // A column without a data source gives exactly one entry, for the row object itself, and
  // hasSubRows stays false.
  if (!adapter) {
    result.push_back(entryOf(baseConcept, rowObject, baseConcept->isSelector(), baseConcept->isParent(),
                             locksEditor(baseConcept)));
    return result;
  }

  const DataSource& source = adapter->source();
  const QSharedPointer<BaseConcept> inner = adapter->innerConcept();
  // The same for every sub-row of the cell.
  const bool isSelector = adapter->isSelector() || inner->isSelector();
  const bool isParent = adapter->isParent() || inner->isParent();
  const bool isLocked = locksEditor(inner);
  try {
    const SourceItems read = items ? SourceItems() : source.sourceFunction()(ConceptProxy(rowObject));
    // The extra two leave room for the blank row and the trailing concept. Three items with both
    // of these give five entries, with indexes 0 to 4.
    result.reserve((items ? *items : read).size() + 2);
    // Both sides of the conditional are const lvalues, so the list is not copied. Keeping the
    // freshly read list in a named local lets it live through the loop.
    for (const std::optional<ConceptProxy>& item : items ? *items : read) {
      if (item) {
        result.push_back(entryOf(inner, item->cast<model::ModelObject>(), isSelector, isParent, isLocked));
      } else {
        // An item without an object still takes a blank entry, so the items after it keep their
        // index.
        result.emplace_back();
      }
    }
  } catch (const std::exception& error) {
    // A source that cannot read this row leaves the cell blank; the grid builds.
    logFree(Error, logChannel,
            "Column \"" + baseConcept->heading().label().toStdString() + "\" lists nothing for a row: " + error.what());
    // Throws away entries collected before the failure and leaves one blank entry. The blank row
    // and the trailing concept are skipped too.
    result.assign(1, Entry{});
    return result;
  }
  if (source.appendBlankRow()) {
    result.emplace_back();
  }
  if (const QSharedPointer<BaseConcept> trailing = source.trailingConcept()) {
    Entry entry;
    entry.columnConcept = trailing;
    entry.editorObject = rowObject;
    result.push_back(entry);
  }
  return result;
}

// Makes the records of a cell that has no widgets yet, hence the null holder. It takes its entries
// from the same function as refresh, so a holder built later can be matched to its record by row,
// column and sub-row.
void VTCellWrapper::registerRecords(VTObjectSelector* objectSelector, const QSharedPointer<BaseConcept>& baseConcept,
                                    const model::ModelObject& rowObject, int modelRow, int gridRow, int column,
                                    const SourceItems* items) {
  BOOST_ASSERT(objectSelector && baseConcept);
  if (!objectSelector || !baseConcept) {
    return;
  }
  bool hasSubRows = false;
  const std::vector<Entry> list = entries(baseConcept, rowObject, hasSubRows, items);
  // Old records of this cell go first, so registering it again does not double them.
  objectSelector->removeObject(modelRow, gridRow, column);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Entry& entry = list[i];
    objectSelector->addObject(entry.recordObject, nullptr, modelRow, gridRow, column,
                              hasSubRows ? std::optional<int>(static_cast<int>(i)) : std::nullopt, entry.isSelector,
                              entry.isParent, entry.isLocked, false);
  }
}

void VTCellWrapper::refresh() {
  BOOST_ASSERT(m_baseConcept);
  BOOST_ASSERT(m_modelObject);
  BOOST_ASSERT(m_objectSelector);
  BOOST_ASSERT(m_gridController);
  if (!m_baseConcept || !m_modelObject || !m_objectSelector) {
    return;
  }
  // This empties just the list; in a rebuild clearHolders has already deleted the holders
  // themselves.
  m_holders.clear();
  // Also sets m_hasSubRows, which addHolder reads below to decide whether to pass a sub-row index.
  const std::vector<Entry> list = entries(m_baseConcept, *m_modelObject, m_hasSubRows);
  for (const Entry& entry : list) {
    // The holder comes before its editor so that it can be the editor's parent. The parity of the
    // grid row is passed for alternate rows: row 4 gives true and row 5 false.
    auto* holder = new VTWidgetHolder(this, m_gridRow % 2 == 0);
    QWidget* widget = nullptr;
    if (entry.columnConcept && entry.editorObject) {
      try {
        widget = createVTWidget(*entry.editorObject, entry.columnConcept, holder);
      } catch (const std::exception& error) {
        // The cell shows an empty placeholder instead; the rest of the grid builds.
        logFree(Error, logChannel,
                "Column \"" + m_baseConcept->heading().label().toStdString() + "\" cannot show row "
                  + std::to_string(m_modelRow) + ": " + error.what());
      }
    }
    // The widget is still null for a blank entry or a failed editor. The holder is added all the
    // same, so the following sub-rows keep their index.
    holder->setWidget(widget);
    addHolder(holder, entry.recordObject, entry.isSelector, entry.isParent);
  }
  if (m_hasSubRows && m_holders.empty()) {
    BOOST_ASSERT(!m_holders.empty());
  }
  // The first fill emits nothing. From the second one on, the row's holders are new and the
  // selector is asked to style the row again.
  if (m_refreshCount > 0) {
    emit rowNeedsStyle(m_modelRow, m_gridRow);
  }
  ++m_refreshCount;
}

// Takes a ready-made widget, such as a column header, past the concept and entry steps; from here
// on it is treated like an editor built by refresh.
void VTCellWrapper::addVTWidget(QWidget* widget, const std::optional<model::ModelObject>& obj, bool isSelector,
                                bool isParent) {
  addHolder(new VTWidgetHolder(this, widget, m_gridRow % 2 == 0), obj, isSelector, isParent);
}

void VTCellWrapper::addHolder(VTWidgetHolder* holder, const std::optional<model::ModelObject>& obj, bool isSelector,
                              bool isParent) {
  BOOST_ASSERT(m_objectSelector);
  QWidget* widget = holder->widget();
  // Taken before the holder is appended, so one number serves as the position in m_holders, the
  // layout row and the sub-row.
  const int index = static_cast<int>(m_holders.size());
  m_holders.push_back(holder);
  m_layout->addWidget(holder, index, 0);

  bool locked = false;
  const bool isHeader = qobject_cast<HorizontalHeaderWidget*>(widget) != nullptr;
  if (!isHeader) {
    // A row is as tall as its tallest cell; the others keep their holders at
    // the top, so a one-line cell sits beside the first sub-row of its
    // neighbours rather than in the middle of them.
    m_layout->setRowStretch(index, 0);
    // The stretch moves down as holders are added. After the first holder, layout row 1 stretches;
    // the second holder resets row 1 to 0 and gives the stretch to row 2, so the spare height
    // stays below the last holder.
    m_layout->setRowStretch(index + 1, 1);
  }
  if (auto* header = qobject_cast<HorizontalHeaderWidget*>(widget)) {
    connect(header, &HorizontalHeaderWidget::inFocus, holder, &VTWidgetHolder::inFocus);
    // A header also needs a free pixel at the top for its upper line. The property set next is
    // what paintEvent checks to draw it.
    m_layout->setContentsMargins(0, 1, 1, 1);
    setProperty("header", true);
    update();
  } else if (auto* color = qobject_cast<RenderingColorWidget2*>(widget)) {
    locked = color->locked();
  } else {
    // Stops at the first connector that knows the widget. A null widget matches none, so a
    // placeholder has no focus connection and counts as unlocked.
    for (const auto connector : focusConnectors) {
      if (const std::optional<bool> editorLocked = connector(widget, holder)) {
        locked = *editorLocked;
        break;
      }
    }
  }

  // Without a selector the holder is shown but not recorded.
  if (!m_objectSelector) {
    return;
  }
  const std::optional<int> subrow = m_hasSubRows ? std::optional<int>(index) : std::nullopt;
  // A row built after the first fill finds its records waiting, with the
  // selection, filter and locks they took meanwhile.
  if (!m_objectSelector->attachHolder(holder, m_modelRow, m_gridRow, m_column, subrow)) {
    // No record was waiting, so one is made now, with the lock read from the editor rather than
    // from the concept.
    m_objectSelector->addObject(obj, holder, m_modelRow, m_gridRow, m_column, subrow, isSelector, isParent, locked);
  }
}

// The first maker that accepts the concept decides. An exception from a maker is not caught here
// but passes to the caller; refresh turns it into a logged message and an empty placeholder.
QWidget* VTCellWrapper::createVTWidget(const model::ModelObject& obj, const QSharedPointer<BaseConcept>& columnConcept,
                                       QWidget* parent) {
  BOOST_ASSERT(m_gridController);
  for (const EditorMaker make : editorMakers) {
    if (QWidget* editor = make(columnConcept.data(), obj, m_gridController, m_gridView, parent)) {
      return editor;
    }
  }
  // Reached when no maker knows the concept. With assertions disabled the result is null, which
  // refresh shows as a placeholder.
  BOOST_ASSERT(false);
  return nullptr;
}

// The grid lines are painted here rather than through a style sheet of each
// cell's own: every sheet is parsed per cell and restyles all its editors.
void VTCellWrapper::paintEvent(QPaintEvent* /*event*/) {
  static const QColor lineColor(0x80, 0x80, 0x80);
  const QRect area = rect();
  if (area.isEmpty()) {
    return;
  }
  QPainter painter(this);
  const bool header = property("header").toBool();
  // The room below the holders of a shorter cell continues the row's colour.
  const auto last = std::find_if(m_holders.rbegin(), m_holders.rend(),
                                 [](const VTWidgetHolder* holder) { return !holder->isHidden(); });
  if (!header && last != m_holders.rend()) {
    const QRect holder = (*last)->geometry();
    // QRect::bottom is the last row inside the rectangle, hence the + 1. In a cell 60 pixels high,
    // whose bottom is 59, a holder ending at 24 gives a fill from 25 with height 35, down to row
    // 59.
    painter.fillRect(QRect(area.left(), holder.bottom() + 1, area.width(), area.bottom() - holder.bottom()),
                     (*last)->background());
  }
  // The lines come after the fill, which spans the full width down to the bottom edge and would
  // otherwise cover them.
  painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), lineColor);
  painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), header ? Qt::black : lineColor);
  if (header) {
    painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), Qt::black);
  }
}

// With a sub-row the change reaches that one holder, without one it reaches all holders of the
// cell. With assertions disabled an index out of range is ignored.
void VTCellWrapper::setCellProperties(const GridCellLocation& location, const GridCellInfo& info) {
  if (const std::optional<int> subrow = location.subrow()) {
    const bool inRange = *subrow >= 0 && static_cast<std::size_t>(*subrow) < m_holders.size();
    BOOST_ASSERT(inRange);
    if (inRange) {
      m_holders[static_cast<std::size_t>(*subrow)]->setCellProperties(location, info);
    }
    return;
  }
  for (VTWidgetHolder* holder : m_holders) {
    holder->setCellProperties(location, info);
  }
}

// Several requests before control returns to the event loop give one rebuild: three calls in one
// handler start one timer. The delay also lets an editor ask for a rebuild from its own signal
// without being deleted while that signal is still running. If the cell is destroyed first, Qt
// does not make the call.
void VTCellWrapper::requestRebuild() {
  if (m_rebuildPending) {
    return;
  }
  m_rebuildPending = true;
  QTimer::singleShot(0, this, &VTCellWrapper::rebuild);
}

void VTCellWrapper::rebuild() {
  // Cleared before the work starts, so that a request made while edits are committed schedules
  // another rebuild instead of being lost.
  m_rebuildPending = false;
  // Typing is committed while the editors still exist, and before refresh reads the model again.
  commitEdits();
  clearHolders();
  if (m_objectSelector) {
    // The old records have to go before refresh, or addHolder could attach the new holders to them
    // instead of adding records for the current entries.
    m_objectSelector->removeObject(m_modelRow, m_gridRow, m_column);
  }
  refresh();
}

void VTCellWrapper::clearHolders() {
  for (VTWidgetHolder* holder : m_holders) {
    // Deleting a holder also deletes the editor inside it, as its Qt child, and takes the holder
    // out of the layout.
    delete holder;
  }
  m_holders.clear();
}

// Tries the committers on each holder until one accepts the widget. Placeholders and editors
// without typed text, such as check boxes, match none and are left alone.
void VTCellWrapper::commitEdits() {
  for (VTWidgetHolder* holder : m_holders) {
    for (const auto committer : committers) {
      if (committer(holder->widget())) {
        break;
      }
    }
  }
}

}  // namespace vantora
