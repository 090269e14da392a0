/*
 * Turns a list of model objects into the rows of a grid and a chosen category's fields into its
 * columns. onCategorySelected builds the column concepts and asks for a full rebuild;
 * createCellWrapper then makes a cell, once the object selector holds the row's records.
 * Selection, filter and lock state live in the selector, which reports focus and selection back
 * here. Model additions are queued and handled one event-loop turn later, as new rows or as
 * rebuilds of the rows that list them. With a horizontal header, grid row 0 is the header and
 * model row n is grid row n + 1.
 */
#include "VTGridController.hpp"

#include "HorizontalHeaderWidget.hpp"
#include "VTCellWrapper.hpp"
#include "VTGridView.hpp"
#include "shared_gui_components/editors/VTCheckBox3.hpp"
#include "shared_gui_components/items/VTItemId.hpp"

#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <QAbstractButton>
#include <QLayout>
#include <QButtonGroup>
#include <QColor>
#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QSignalBlocker>
#include <QTimer>

#include <boost/assert.hpp>

#include <boost/any.hpp>

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <typeinfo>
#include <stdexcept>
#include <string>

namespace vantora {

namespace {

  // This label also identifies the category: updateCustomCategory removes by it, so another
  // category of the same name would be dropped.
  const QString customCategory = QStringLiteral("Custom");
  const QString customFieldsKey = QStringLiteral("customFields");
  const QString applyText = QStringLiteral("Apply to Selected");

  // The copy rules of "Apply to Selected", one per concept kind.

  // A field copies only a value that is there; a value getter always has one.
  template <typename V>
  bool copyField(BaseConcept* columnConcept, const ConceptProxy& to, const ConceptProxy& from) {
    // The cast is the rule's test of kind. False means "not my kind, try the next rule"; true
    // means the kind matched, even when no value was written.
    auto* kind = dynamic_cast<FieldConcept<V>*>(columnConcept);
    if (kind == nullptr) {
      return false;
    }
    if (const std::optional<V> value = kind->access(from).get()) {
      // A field without a setter is left as it is, yet still counts as handled, so no later rule
      // is tried.
      const FieldAccess<V> target = kind->access(to);
      if (target.set) {
        (*target.set)(*value);
      }
    }
    return true;
  }

  // Copies only a value that is there.
  template <typename Kind>
  bool copyPresentValue(BaseConcept* columnConcept, const ConceptProxy& to, const ConceptProxy& from) {
    auto* kind = dynamic_cast<Kind*>(columnConcept);
    if (kind == nullptr) {
      return false;
    }
    if (const auto value = kind->get(from)) {
      kind->set(to, *value);
    }
    return true;
  }

  // A combo box goes through a choice concept made for each object, so the text is read from the
  // source's choices and set on the target's own.
  bool copyChoice(BaseConcept* columnConcept, const ConceptProxy& to, const ConceptProxy& from) {
    auto* kind = dynamic_cast<ComboBoxConcept*>(columnConcept);
    if (kind == nullptr) {
      return false;
    }
    // An empty choice is no value to copy.
    const std::string text = kind->choiceConcept(from)->get();
    if (!text.empty()) {
      kind->choiceConcept(to)->set(text);
    }
    return true;
  }

  // The name is written with setImpl on the target, and only when the source gives one. A source
  // without a name leaves the target's name alone.
  bool copyName(BaseConcept* columnConcept, const ConceptProxy& to, const ConceptProxy& from) {
    auto* kind = dynamic_cast<NameLineEditConcept*>(columnConcept);
    if (kind == nullptr) {
      return false;
    }
    if (const auto name = kind->get(from, true)) {
      kind->setImpl(to, *name);
    }
    return true;
  }

  using CopyRule = bool (*)(BaseConcept*, const ConceptProxy&, const ConceptProxy&);

  // setConceptValue walks this table from the top and stops at the first rule that returns true. A
  // concept kind with no entry here cannot be copied and ends in that method's assert.
  const CopyRule copyRules[] = {
    &copyField<bool>,
    &copyChoice,
    &copyField<double>,
    &copyField<int>,
    &copyField<std::string>,
    &copyName,
    &copyField<unsigned>,
    &copyPresentValue<DropZoneConcept>,
    &copyPresentValue<RenderingColorConcept>,
  };

  // A null handle counts as being outside any model. applyToSelected tests the source and every
  // target with this before it writes.
  bool inModel(const model::ModelObject& object) {
    return !object.handle().isNull();
  }

}  // namespace

// The selector is a Qt child of the controller, so it lives as long as the lambdas that
// addSelectColumn gives to the concepts need it while the controller exists. The custom fields are
// read here, before a subclass adds its categories, so addCustomCategory finds them loaded.
VTGridController::VTGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType,
                                   model::Model model, std::vector<model::ModelObject> modelObjects)
  : m_modelObjects(std::move(modelObjects)),
    m_iddObjectType(iddObjectType),
    m_model(std::move(model)),
    m_isIP(isIP),
    m_settingsKey(settingsKey),
    m_objectSelector(new VTObjectSelector(this)) {
  loadCustomFields();
  connect(m_objectSelector, &VTObjectSelector::gridRowSelectionChanged, this,
          &VTGridController::gridRowSelectionChanged);
  connect(m_objectSelector, &VTObjectSelector::gridCellChanged, this, &VTGridController::gridCellChanged);
  connect(m_objectSelector, &VTObjectSelector::inFocus, this, &VTGridController::onInFocus);
}

VTGridController::~VTGridController() {
  // These connections hold a bare `this` and are not Qt connections, so QObject does not break
  // them. The model could otherwise call a controller that is gone.
  disconnectModelSignals();
  // Each change was stored when made; writing this grid's list again
  // would undo what another grid with the same key stored since.
}

// Counts grid rows, not objects: 4 objects under a header give 5 rows, with valid grid rows 0 to
// 4.
int VTGridController::rowCount() const {
  return static_cast<int>(m_modelObjects.size()) + (m_hasHorizontalHeader ? 1 : 0);
}

int VTGridController::columnCount() const {
  return static_cast<int>(m_baseConcepts.size());
}

void VTGridController::addCategoryAndFields(const Category& categoryAndFields) {
  m_categoriesAndFields.push_back(categoryAndFields);
}

// Call this after the other categories are added. A category added later stands behind "Custom"
// until the next setFieldCustom moves "Custom" to the end, which shifts the indexes that
// onCategorySelected goes by.
void VTGridController::addCustomCategory() {
  updateCustomCategory();
}

void VTGridController::updateCustomCategory() {
  // Every earlier "Custom" goes, so exactly one stays, last.
  m_categoriesAndFields.erase(std::remove_if(m_categoriesAndFields.begin(), m_categoriesAndFields.end(),
                                             [](const Category& category) { return category.first == customCategory; }),
                              m_categoriesAndFields.end());
  // The category holds a copy of the custom fields, so each change to m_customFields has to come
  // through here to show.
  m_categoriesAndFields.emplace_back(customCategory, m_customFields);
}

std::vector<QString> VTGridController::categories() const {
  std::vector<QString> labels;
  labels.reserve(m_categoriesAndFields.size());
  for (const Category& category : m_categoriesAndFields) {
    labels.push_back(category.first);
  }
  return labels;
}

// Each change is stored at once, which is what lets the destructor write nothing. Clearing a field
// that is not in the list changes nothing, but the list is still saved.
void VTGridController::setFieldCustom(const QString& field, bool isCustom) {
  if (isCustom) {
    m_customFields.push_back(field);
  } else {
    const auto found = std::find(m_customFields.begin(), m_customFields.end(), field);
    if (found != m_customFields.end()) {
      m_customFields.erase(found);
    }
  }
  updateCustomCategory();
  saveCustomFields();
}

void VTGridController::resetBaseConcepts() {
  m_baseConcepts.clear();
}

// A column out of range gives a null pointer, so callers test the result instead of the index.
QSharedPointer<BaseConcept> VTGridController::baseConcept(int column) const {
  if (column < 0 || column >= static_cast<int>(m_baseConcepts.size())) {
    return {};
  }
  return m_baseConcepts[column];
}

// Replaces the list only. No signal is sent and the selector keeps its records, so the caller has
// to bring the grid up to date.
void VTGridController::setModelObjects(const std::vector<model::ModelObject>& modelObjects) {
  m_modelObjects = modelObjects;
}

// With a header, grid row 1 is object 0 and grid row 0 gives -1, which throws. A row past the end
// throws std::out_of_range as well, from at().
model::ModelObject VTGridController::modelObjectFromGridRow(int gridRow) const {
  const int modelRow = m_hasHorizontalHeader ? gridRow - 1 : gridRow;
  if (modelRow < 0) {
    throw std::out_of_range("grid row above the rows of objects");
  }
  return m_modelObjects.at(modelRow);
}

std::set<model::ModelObject> VTGridController::selectableObjects() const {
  return m_objectSelector->selectableObjects();
}

std::set<model::ModelObject> VTGridController::selectedObjects() const {
  return m_objectSelector->selectedObjects();
}

std::set<model::ModelObject> VTGridController::selectorObjects() const {
  return m_objectSelector->selectorObjects();
}

void VTGridController::setObjectFilter(const ObjectTest& filter) {
  m_objectSelector->setObjectFilter(filter);
}

void VTGridController::setObjectIsLocked(const ObjectTest& isLocked) {
  m_objectSelector->setObjectIsLocked(isLocked);
}

VTGridController::ObjectTest VTGridController::getObjectFilter() const {
  return m_objectSelector->getObjectFilter();
}

VTGridController::ObjectTest VTGridController::getObjectIsLocked() const {
  return m_objectSelector->getObjectIsLocked();
}

void VTGridController::clearObjectSelector() {
  m_objectSelector->clear();
}

void VTGridController::onCategorySelected(int index) {
  // The grid's filter and lock test outlive the cells they styled: a
  // filter bar still showing a choice keeps applying it.
  const ObjectTest filter = m_objectSelector->getObjectFilter();
  // Both tests are read before clear() and put back after it, since clearing the selector drops
  // them along with the records.
  const ObjectTest isLocked = m_objectSelector->getObjectIsLocked();
  m_objectSelector->clear();
  m_objectSelector->setObjectFilter(filter);
  m_objectSelector->setObjectIsLocked(isLocked);

  m_currentCategoryIndex = index;
  // The focused cell belonged to the old columns. Left in place, its column number would point
  // "Apply to Selected" at a different field.
  m_focusedGridRow = -1;
  m_focusedColumn = -1;
  m_focusedSubrow.reset();
  // An index outside the categories throws std::out_of_range here.
  const Category& category = m_categoriesAndFields.at(index);
  m_currentCategory = category.first;
  // This is a copy, so fields dropped or relabelled while the columns are built leave the
  // category's own list untouched.
  m_currentFields = category.second;
  // The concepts must exist before the labels are compared with them, and both must be settled
  // before recreateAll, because the new header row is made from m_currentFields.
  addColumns(m_currentCategory, m_currentFields);
  enforceColumnLabels();
  emit recreateAll();
}

// Keeps m_currentFields[i] equal to the heading of column i. A difference in number or order stops
// a build with asserts; otherwise the list is rebuilt from the headings, so a header tick still
// stores the field it stands over.
void VTGridController::enforceColumnLabels() {
  bool inStep = m_currentFields.size() == m_baseConcepts.size();
  for (std::size_t i = 0; inStep && i < m_baseConcepts.size(); ++i) {
    inStep = m_currentFields[i] == m_baseConcepts[i]->heading().label();
  }
  BOOST_ASSERT(inStep);
  if (!inStep) {
    // Headers and custom ticks go by these labels: they must name the columns.
    m_currentFields.clear();
    for (const auto& columnConcept : m_baseConcepts) {
      m_currentFields.push_back(columnConcept->heading().label());
    }
  }
}

// Returns null for a column out of range, which also covers the time before the header row has
// been built.
HorizontalHeaderWidget* VTGridController::horizontalHeader(int column) const {
  if (column < 0 || column >= static_cast<int>(m_horizontalHeaders.size())) {
    return nullptr;
  }
  return qobject_cast<HorizontalHeaderWidget*>(m_horizontalHeaders[column]);
}

// Builds the headers of all columns in one go, from m_currentFields. The button group is made on
// first use and then kept, so its click connection is made once, while its buttons are replaced
// each time.
void VTGridController::setHorizontalHeader(QWidget* view) {
  m_horizontalHeaders.clear();
  // States queued for the headers being replaced no longer apply.
  m_applyButtonStates.clear();
  if (m_horizontalHeaderBtnGrp != nullptr) {
    // buttons() returns a list of its own, so taking buttons out of the group does not disturb the
    // loop.
    const QList<QAbstractButton*> buttons = m_horizontalHeaderBtnGrp->buttons();
    for (QAbstractButton* button : buttons) {
      BOOST_ASSERT(button);
      m_horizontalHeaderBtnGrp->removeButton(button);
      delete button;
    }
  } else {
    m_horizontalHeaderBtnGrp = new QButtonGroup(this);
    // Not exclusive, because several fields can be custom at the same time.
    m_horizontalHeaderBtnGrp->setExclusive(false);
    connect(m_horizontalHeaderBtnGrp, &QButtonGroup::idClicked, this, &VTGridController::onHorizontalHeaderChecked);
  }
  BOOST_ASSERT(m_horizontalHeaderBtnGrp->buttons().empty());
  for (const QString& field : m_currentFields) {
    auto* header = new HorizontalHeaderWidget(field, view);
    // The id is the number of buttons already in the group, so it equals the column: the third
    // header finds two buttons and gets id 2. onHorizontalHeaderChecked uses that id as an index
    // into m_currentFields, which is why the group must be empty when the loop starts.
    m_horizontalHeaderBtnGrp->addButton(header->m_checkBox, static_cast<int>(m_horizontalHeaderBtnGrp->buttons().size()));
    m_horizontalHeaders.push_back(header);
  }
  checkSelectedFields();
}

// Ticks the headers of the shown fields that are custom. Custom fields that the current category
// does not show are passed over.
void VTGridController::checkSelectedFields() {
  if (!m_hasHorizontalHeader) {
    return;
  }
  for (const QString& field : m_customFields) {
    const auto found = std::find(m_currentFields.begin(), m_currentFields.end(), field);
    if (found == m_currentFields.end()) {
      continue;
    }
    HorizontalHeaderWidget* header = horizontalHeader(static_cast<int>(found - m_currentFields.begin()));
    BOOST_ASSERT(header);
    if (header != nullptr) {
      // Showing the stored state must not look like a change made by the user, so the check box is
      // silent while it is set.
      const QSignalBlocker blocker(header->m_checkBox);
      header->m_checkBox->setChecked(true);
    }
  }
}

void VTGridController::onHorizontalHeaderChecked(int index) {
  QAbstractButton* checkBox = m_horizontalHeaderBtnGrp->button(index);
  BOOST_ASSERT(checkBox);
  if (checkBox == nullptr || index < 0 || index >= static_cast<int>(m_currentFields.size())) {
    return;
  }
  setFieldCustom(m_currentFields[index], checkBox->isChecked());
}

// Serves two cases. Focus on the header row is taken as a use of "Apply to Selected" in that
// column; focus on any other row records the cell as the source of a later copy and queues the
// state of the column's button.
void VTGridController::onInFocus(bool inFocus, bool hasData, int /*modelRow*/, int gridRow, int column,
                                 std::optional<int> subrow) {
  if (gridRow == 0 && m_hasHorizontalHeader) {
    applyToSelected(column);
    return;
  }
  BOOST_ASSERT(gridRow >= 0);
  HorizontalHeaderWidget* header = horizontalHeader(column);
  BOOST_ASSERT(header);
  if (header == nullptr) {
    return;
  }
  bool state = false;
  // Losing focus disables the button but keeps the recorded cell. Using the header button takes
  // focus from the cell, and applyToSelected still has to know where to copy from.
  if (inFocus) {
    m_focusedGridRow = gridRow;
    m_focusedColumn = column;
    m_focusedSubrow = subrow;
    state = hasData;
  }
  header->m_pushButton->setText(applyText);
  // States are applied in the order they came. Moving focus from row 2 to row 5 in column 3 can
  // queue (3, false) and then (3, true), which leaves the button enabled.
  m_applyButtonStates.emplace_back(column, state);
  if (!m_applyButtonStatesPending) {
    m_applyButtonStatesPending = true;
    QTimer::singleShot(0, this, &VTGridController::onSetApplyButtonState);
  }
}

void VTGridController::onSetApplyButtonState() {
  // The flag is reset and the queue swapped out before any button changes, so a state queued
  // during the loop gets a turn of its own and does not alter the vector being walked.
  m_applyButtonStatesPending = false;
  std::vector<std::pair<int, bool>> states;
  states.swap(m_applyButtonStates);
  for (const auto& [column, enabled] : states) {
    // Headers rebuilt since the state was queued are gone: nothing to set.
    if (HorizontalHeaderWidget* header = horizontalHeader(column)) {
      header->m_pushButton->setEnabled(enabled);
    }
  }
}

// Copies the value of the last focused cell to the selected objects or rows. It needs a focused
// cell, a concept for its column and a source object still in the model; without one of these it
// does nothing.
void VTGridController::applyToSelected(int column) {
  if (m_focusedGridRow < 0) {
    return;
  }
  BOOST_ASSERT(m_focusedColumn == column);
  const QSharedPointer<BaseConcept> columnConcept = baseConcept(m_focusedColumn);
  if (!columnConcept) {
    return;
  }
  // A copy of the selection, so writes that change what is selected do not disturb the loop below.
  const std::set<model::ModelObject> selected = m_objectSelector->selectedObjects();
  const std::optional<model::ModelObject> focused =
    m_objectSelector->getObject(m_focusedGridRow - 1, m_focusedGridRow, m_focusedColumn, m_focusedSubrow);
  if (!focused || !inModel(*focused)) {
    return;
  }

  // Stays null unless the focused cell is a sub-row whose source has a trailing concept. Null
  // means a plain copy with one concept for reading and writing; otherwise the focused object
  // itself is dropped on each target.
  QSharedPointer<BaseConcept> setterConcept;
  QSharedPointer<BaseConcept> getterConcept = columnConcept;
  if (m_focusedSubrow) {
    auto adapter = columnConcept.dynamicCast<DataSourceAdapter>();
    BOOST_ASSERT(adapter);
    if (!adapter) {
      return;
    }
    // The adapter wraps the concept that edits a single sub-object. The copy rules know that inner
    // concept's kind, so it is unwrapped here.
    getterConcept = adapter->innerConcept();
    BOOST_ASSERT(getterConcept);
    if (!getterConcept) {
      return;
    }
    setterConcept = adapter->source().trailingConcept();
  }

  // A column without sub-rows is bound to the row objects: the rows that
  // hold a selection take the value, each once, whatever their selected
  // sub-objects are.
  std::set<model::ModelObject> targets;
  if (columnConcept.dynamicCast<DataSourceAdapter>()) {
    targets = selected;
  } else {
    for (const int gridRow : m_objectSelector->selectedGridRows()) {
      const int modelRow = m_hasHorizontalHeader ? gridRow - 1 : gridRow;
      if (modelRow >= 0 && modelRow < static_cast<int>(m_modelObjects.size())) {
        targets.insert(m_modelObjects[static_cast<std::size_t>(modelRow)]);
      }
    }
  }

  // Two selected objects can lead applyTarget to the same target. The insert is tested last, so an
  // object is recorded only after passing the other checks and is written once.
  std::set<model::ModelObject> applied;
  for (const model::ModelObject& selectedObject : targets) {
    if (!inModel(selectedObject)) {
      continue;
    }
    const std::optional<model::ModelObject> target = applyTarget(selectedObject, *focused);
    if (!target || *target == *focused || !inModel(*target) || !applied.insert(*target).second) {
      continue;
    }
    const model::ModelObject& object = *target;
    // A row of another type, or a concept missing a callable, skips that
    // row only: nothing may throw out of this slot.
    try {
      if (setterConcept) {
        setConceptValue(object, *focused, setterConcept, getterConcept);
      } else {
        setConceptValue(object, *focused, getterConcept);
      }
    } catch (const std::bad_cast&) {  // boost::bad_any_cast derives from it
    } catch (const std::bad_function_call&) {
    }
  }
}

// Chooses the object that takes the value for a selected one. Here it is the selected object
// itself; an empty result makes applyToSelected skip that selection.
std::optional<model::ModelObject> VTGridController::applyTarget(const model::ModelObject& selected,
                                                               const model::ModelObject& /*focused*/) const {
  return selected;
}

// Reads and writes through the same concept. The result says whether a rule knew the concept's
// kind, not whether a value was copied: an empty choice on the source still returns true.
bool VTGridController::setConceptValue(const model::ModelObject& setterObject, const model::ModelObject& getterObject,
                                       const QSharedPointer<BaseConcept>& columnConcept) {
  const ConceptProxy to(setterObject);
  const ConceptProxy from(getterObject);
  for (CopyRule rule : copyRules) {
    if (rule(columnConcept.data(), to, from)) {
      return true;
    }
  }
  BOOST_ASSERT(false);
  return false;
}

// Handles a name column whose source ends in a drop zone: the object behind the focused name is
// set on the target's drop zone, in place of copying its name. Other pairs of concepts return
// false and write nothing.
bool VTGridController::setConceptValue(const model::ModelObject& setterObject, const model::ModelObject& getterObject,
                                       const QSharedPointer<BaseConcept>& setterConcept,
                                       const QSharedPointer<BaseConcept>& getterConcept) {
  if (!getterConcept.dynamicCast<NameLineEditConcept>()) {
    BOOST_ASSERT(false);
    return false;
  }
  auto dropZone = setterConcept.dynamicCast<DropZoneConcept>();
  if (!dropZone) {
    return false;
  }
  // The object is looked up by handle, so what is dropped is the one the model holds now. If the
  // model no longer has it, nothing is set.
  const std::optional<WorkspaceObject> object = m_model.getObject(getterObject.handle());
  BOOST_ASSERT(object);
  if (!object) {
    return false;
  }
  return dropZone->set(ConceptProxy(setterObject), object->cast<model::ModelObject>());
}

void VTGridController::onComboBoxIndexChanged(int /*index*/) {}

// Only stores the choice; cells that already exist are not rebuilt from here.
void VTGridController::onToggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

void VTGridController::onSelectionCleared() {
  m_objectSelector->clearSelection();
}

void VTGridController::onSelectAllStateChanged(int newState) {
  logFree(Debug, "vantora.VTGridController", "Select all state changed: " + std::to_string(newState));
  // 0 is Qt::Unchecked. Any other state selects all.
  if (newState == 0) {
    m_objectSelector->clearSelection();
  } else {
    m_objectSelector->selectAll();
  }
}

// The check box shows and changes the selector's state, not a field of the model. The lambdas hold
// the selector pointer, so these concepts must not be used once the controller has deleted it.
void VTGridController::addSelectColumn(const Heading& heading, const std::string& tooltip, const Source& source) {
  VTObjectSelector* selector = m_objectSelector;
  addCheckBoxColumn<model::ModelObject>(
    heading, tooltip,
    {[selector](model::ModelObject* object) { return selector->getObjectSelected(*object); },
     [selector](model::ModelObject* object, bool selected) { selector->setObjectSelected(*object, selected); }},
    source);
  // The mark goes on the last column, so this has to follow directly after the column was added.
  m_baseConcepts.back()->setIsSelector(true);
}

// The two connections run both ways: the check box selects or clears all rows, and a change of the
// row selection is passed back to the check box.
void VTGridController::addAllColumn(const Source& source) {
  auto* checkBox = new VTSelectAllCheckBox();
  checkBox->setToolTip(QStringLiteral("Check to select all rows"));
  connect(checkBox, &QCheckBox::stateChanged, this, &VTGridController::onSelectAllStateChanged);
  connect(this, &VTGridController::gridRowSelectionChanged, checkBox, &VTSelectAllCheckBox::onGridRowSelectionChanged);
  // The heading takes over the check box through the shared pointer; createCellWrapper later puts
  // it into the column's header.
  addSelectColumn(Heading(QStringLiteral("All"), false, false, QSharedPointer<QWidget>(checkBox)),
                  "Check to select this row", source);
}

// Calls addColumn for each field in order and drops the fields it refuses, so names and concepts
// keep the same index. If the second of {A, B, C} is refused, the fields become {A, C} beside two
// concepts.
void VTGridController::addColumnsFor(std::vector<QString>& fields,
                                     const std::function<bool(const QString&)>& addColumn) {
  resetBaseConcepts();
  for (auto field = fields.begin(); field != fields.end();) {
    if (addColumn(*field)) {
      ++field;
    } else {
      BOOST_ASSERT(false);
      // erase() returns the position of the next field, so the loop must not step forward as well,
      // or it would skip one.
      field = fields.erase(field);
    }
  }
}

QString VTGridController::rowColorName() const {
  return QColor(Qt::lightGray).name();
}

// All later tests for sub-rows look for a DataSourceAdapter in this list, so a column with a data
// source has to be added through here to be recognised.
void VTGridController::append(const QSharedPointer<BaseConcept>& columnConcept, const Source& source) {
  m_baseConcepts.push_back(makeDataSourceAdapter(columnConcept, source));
}

// A key that was never stored gives an invalid QVariant, whose string list is empty, so the grid
// starts without custom fields.
void VTGridController::loadCustomFields() {
  const QSettings settings(QCoreApplication::organizationName(), m_settingsKey);
  m_customFields.clear();
  for (const QString& field : settings.value(customFieldsKey).toStringList()) {
    m_customFields.push_back(field);
  }
}

void VTGridController::saveCustomFields() const {
  QSettings settings(QCoreApplication::organizationName(), m_settingsKey);
  QVariantList fields;
  for (const QString& field : m_customFields) {
    fields.push_back(field);
  }
  settings.setValue(customFieldsKey, fields);
}

// The flag makes repeated calls harmless: at most one connection per signal is held, and
// disconnectModelSignals takes down exactly these two.
void VTGridController::connectModelSignals() {
  if (m_followsModel) {
    return;
  }
  auto impl = m_model.getImpl();
  impl->addWorkspaceObject.connect<&VTGridController::onAddWorkspaceObject>(this);
  impl->removeWorkspaceObject.connect<&VTGridController::onRemoveWorkspaceObject>(this);
  m_followsModel = true;
}

void VTGridController::disconnectModelSignals() {
  if (!m_followsModel) {
    return;
  }
  auto impl = m_model.getImpl();
  impl->addWorkspaceObject.disconnect<&VTGridController::onAddWorkspaceObject>(this);
  impl->removeWorkspaceObject.disconnect<&VTGridController::onRemoveWorkspaceObject>(this);
  m_followsModel = false;
}

// Queues the new object as a row, as a possible sub-object, or both, when its type is the row type
// and a column has a data source. Nothing is emitted yet, so a removal in the same turn can still
// cancel it.
void VTGridController::onAddWorkspaceObject(const WorkspaceObject& object, const IddObjectType& iddObjectType,
                                            const UUID& handle) {
  const bool isRow = iddObjectType == m_iddObjectType;
  const bool mayBeListed = hasDataSourceColumn();
  if (!isRow && !mayBeListed) {
    return;
  }
  // An object that is not a ModelObject can be neither a row nor a sub-object here.
  const auto modelObject = object.optionalCast<model::ModelObject>();
  if (!modelObject) {
    return;
  }
  if (isRow) {
    m_newModelObjects.emplace(handle, *modelObject);
  }
  if (mayBeListed) {
    m_newSubObjects.emplace(handle, *modelObject);
  }
  // One timer serves the whole burst: 500 objects added in one turn lead to one call of
  // processNewModelObjects.
  if (!m_newModelObjectsPending) {
    m_newModelObjectsPending = true;
    QTimer::singleShot(0, this, &VTGridController::processNewModelObjects);
  }
}

void VTGridController::onRemoveWorkspaceObject(const WorkspaceObject& /*object*/,
                                               const IddObjectType& /*iddObjectType*/, const UUID& handle) {
  // An object that leaves in the turn it came gets no row.
  m_newModelObjects.erase(handle);
  m_newSubObjects.erase(handle);
  // Objects already shown are reported too, by handle, so the selector can deal with their
  // records. The row list itself is not changed here.
  m_objectSelector->onObjectRemoved(handle);
}

void VTGridController::processNewModelObjects() {
  // The flag is cleared and the queues are swapped out first, so objects added by a slot during
  // this call start a new batch instead of changing the maps in use.
  m_newModelObjectsPending = false;
  std::map<UUID, model::ModelObject> added;
  added.swap(m_newModelObjects);
  std::map<UUID, model::ModelObject> subObjects;
  subObjects.swap(m_newSubObjects);
  for (const auto& entry : added) {
    m_modelObjects.push_back(entry.second);
    // The row is counted after the object is in the list: with a header and 3 objects, the fourth
    // makes rowCount() 5 and is announced as grid row 4. Objects of one batch arrive in order of
    // their handles, not of creation.
    emit addRow(rowCount() - 1);
  }

  // Each row whose cells list one of the new objects rebuilds them once.
  if (subObjects.empty() || !hasDataSourceColumn()) {
    return;
  }
  // A burst too large to route one by one (an import) rebuilds the grid once.
  constexpr std::size_t maxRoutingTests = 2000000;
  // The product is the most calls to belongsToRow the loops could make. 2,000 sub-objects on 1,000
  // rows give exactly 2,000,000 and are still routed; one more sub-object exceeds the limit and
  // rebuilds the grid.
  if (subObjects.size() * m_modelObjects.size() > maxRoutingTests) {
    emit recreateAll();
    return;
  }
  const int firstRow = m_hasHorizontalHeader ? 1 : 0;
  for (std::size_t row = 0; row < m_modelObjects.size(); ++row) {
    const model::ModelObject& rowObject = m_modelObjects[row];
    if (rowObject.handle().isNull()) {
      continue;
    }
    for (const auto& entry : subObjects) {
      if (belongsToRow(entry.second, rowObject)) {
        emit rowSubObjectsAdded(static_cast<int>(row) + firstRow);
        // One match is enough, since the signal rebuilds the row's cells for all its new
        // sub-objects together.
        break;
      }
    }
  }
}

// Decides whether a new object can show up among a row's sub-objects: either the row is its direct
// parent, or the row is the thermal zone that the equipment serves. A deeper descendant does not
// match.
bool VTGridController::belongsToRow(const model::ModelObject& object, const model::ModelObject& rowObject) const {
  if (object.handle().isNull()) {
    return false;
  }
  const auto parent = object.parent();
  if (parent && model::ModelObject(*parent) == rowObject) {
    return true;
  }
  // Zone equipment hangs off the zone's equipment list, not under the zone.
  if (const auto zone = rowObject.optionalCast<model::ThermalZone>()) {
    if (const auto component = object.optionalCast<model::ZoneHVACComponent>()) {
      const auto served = component->thermalZone();
      // Equipment that serves no zone belongs to no row.
      return served && *served == *zone;
    }
  }
  return false;
}

// Does nothing without a data source column, since only such cells list sub-objects. The object is
// keyed by its handle, so several calls for it in one turn leave one entry.
void VTGridController::rebuildRowsOf(const model::ModelObject& object) {
  if (object.handle().isNull() || !hasDataSourceColumn()) {
    return;
  }
  // The route of an added sub-object, so a burst of changes rebuilds a row once.
  m_newSubObjects.emplace(object.handle(), object);
  if (!m_newModelObjectsPending) {
    m_newModelObjectsPending = true;
    QTimer::singleShot(0, this, &VTGridController::processNewModelObjects);
  }
}

void VTGridController::rebuildDataSourceCells() {
  if (!hasDataSourceColumn()) {
    return;
  }
  // The header row has no sub-objects: with a header and 4 objects, rows 1 to 4 are announced.
  for (int gridRow = m_hasHorizontalHeader ? 1 : 0; gridRow < rowCount(); ++gridRow) {
    emit rowSubObjectsAdded(gridRow);
  }
}

bool VTGridController::hasDataSourceColumn() const {
  return std::any_of(m_baseConcepts.begin(), m_baseConcepts.end(), [](const QSharedPointer<BaseConcept>& column) {
    return static_cast<bool>(column.dynamicCast<DataSourceAdapter>());
  });
}

// Lets the selector put off the records of all object rows until they are needed; the header row
// stays out. The callback captures `this`, which holds because the selector is the controller's
// child.
void VTGridController::deferRowRecords() {
  m_objectSelector->deferRows(m_hasHorizontalHeader ? 1 : 0, rowCount(),
                              [this](int gridRow) { registerRowRecords(gridRow); });
}

// Gives the selector one record set per column for a row, without building widgets. With
// dataSourceColumnsOnly, just the columns that list sub-objects are registered again.
void VTGridController::registerRowRecords(int gridRow, bool dataSourceColumnsOnly) {
  if (m_objectSelector->isRowDeferred(gridRow)) {
    // Its records, when they come, read the row as it is then.
    if (!dataSourceColumnsOnly) {
      // The selector comes back to this method through the callback from deferRowRecords, and that
      // call does the registering.
      m_objectSelector->registerDeferredRow(gridRow);
    }
    return;
  }
  const int modelRow = m_hasHorizontalHeader ? gridRow - 1 : gridRow;
  if (modelRow < 0 || modelRow >= static_cast<int>(m_modelObjects.size())) {
    return;
  }
  const model::ModelObject& rowObject = m_modelObjects[static_cast<std::size_t>(modelRow)];
  // Columns that share a source read the row's sub-objects once.
  std::vector<std::pair<const DataSource*, VTCellWrapper::SourceItems>> read;
  // `items` points into `read`, which may move when a later column adds an entry. That is sound
  // because the pointer is set anew for each column and used before the next one starts.
  for (int column = 0; column < columnCount(); ++column) {
    const QSharedPointer<BaseConcept>& columnConcept = m_baseConcepts[static_cast<std::size_t>(column)];
    auto* adapter = dynamic_cast<DataSourceAdapter*>(columnConcept.data());
    if (dataSourceColumnsOnly && adapter == nullptr) {
      continue;
    }
    const VTCellWrapper::SourceItems* items = nullptr;
    if (adapter != nullptr) {
      const DataSource& source = adapter->source();
      auto found = std::find_if(read.begin(), read.end(),
                                [&source](const auto& entry) { return entry.first->sharesFunctionWith(source); });
      if (found == read.end()) {
        try {
          read.emplace_back(&source, source.sourceFunction()(ConceptProxy(rowObject)));
          // Adding an entry can invalidate `found`, so it is taken again from the end. If the
          // source throws, nothing was added, `found` stays at the end and `items` stays null.
          found = std::prev(read.end());
        } catch (const std::exception&) {
          // The cell reads it again, and logs why it lists nothing.
        }
      }
      if (found != read.end()) {
        items = &found->second;
      }
    }
    VTCellWrapper::registerRecords(m_objectSelector, columnConcept, rowObject, modelRow, gridRow, column, items);
  }
}

// Makes the widget for one grid position, or returns null for a position outside the rows or
// columns. A header cell gets a header widget and no model object; other cells are bound to their
// row object and built at once by refresh().
VTCellWrapper* VTGridController::createCellWrapper(int gridRow, int column, VTGridView* view) {
  BOOST_ASSERT(gridRow >= 0);
  BOOST_ASSERT(column >= 0);
  const int modelRow = m_hasHorizontalHeader ? gridRow - 1 : gridRow;
  BOOST_ASSERT(static_cast<int>(m_modelObjects.size()) > modelRow);
  BOOST_ASSERT(static_cast<int>(m_baseConcepts.size()) > column);
  if (gridRow < 0 || column < 0 || modelRow >= static_cast<int>(m_modelObjects.size())
      || column >= static_cast<int>(m_baseConcepts.size())) {
    return nullptr;
  }

  const QSharedPointer<BaseConcept>& columnConcept = m_baseConcepts[static_cast<std::size_t>(column)];
  if (gridRow != 0 || !m_hasHorizontalHeader) {
    // The cells take the state their records hold, made now if deferred.
    m_objectSelector->registerDeferredRow(gridRow);
  }
  auto* wrapper = new VTCellWrapper(view, columnConcept, m_objectSelector, modelRow, gridRow, column);
  if (gridRow != 0 || !m_hasHorizontalHeader) {
    // The controller and the row object are set before refresh(), which builds the editors from
    // them.
    wrapper->setGridController(this);
    wrapper->setModelObject(m_modelObjects[static_cast<std::size_t>(modelRow)]);
    wrapper->refresh();
    return wrapper;
  }

  // Column 0 creates the headers for the whole row, so it must be the first header cell made. Any
  // other column made earlier would find no header, or one left from the previous columns.
  if (column == 0) {
    setHorizontalHeader(view);
    BOOST_ASSERT(m_horizontalHeaders.size() == m_baseConcepts.size());
  }
  HorizontalHeaderWidget* header = horizontalHeader(column);
  BOOST_ASSERT(header);
  if (header == nullptr) {
    return wrapper;
  }
  if (auto* layout = wrapper->layout()) {
    layout->setContentsMargins(0, 1, 1, 0);
  }
  // The header stands for no model object, so it is added without one and as neither selector nor
  // parent.
  wrapper->addVTWidget(header, std::nullopt, false, false);
  const Heading& heading = columnConcept->heading();
  if (!heading.showCheckbox()) {
    header->m_checkBox->setVisible(false);
  }
  if (!heading.showButton()) {
    header->m_pushButton->setVisible(false);
  }
  if (heading.widget()) {
    header->addWidget(heading.widget());
  }
  return wrapper;
}

}  // namespace vantora
