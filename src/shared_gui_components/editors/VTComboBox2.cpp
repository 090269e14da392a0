/*
 * Keeps a combo box in step with either one choice field of a model object or a data source's list
 * of texts. Each bind drops the previous binding, clears the items, then fills and unlocks the
 * box. With a model object, the user's change is written through the concept and the model's value
 * is read back. While bound to a field, the box alters its own items and selection under a
 * QSignalBlocker, because its signals lead to the slots that write to the model.
 */
#include "VTComboBox2.hpp"

#include "EditorStyle.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/core/Model.hpp>

#include <QCompleter>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>

namespace vantora {

VTObjectListCBDS::VTObjectListCBDS(const model::Model& model, std::vector<IddObjectType> types,
                                   bool allowEmptySelection, QObject* parent)
  : VTComboBoxDataSource(parent),
    m_allowEmptySelection(allowEmptySelection),
    m_types(std::move(types)) {
  for (const IddObjectType& type : m_types) {
    for (const WorkspaceObject& object : model.getObjectsByType(type)) {
      m_workspaceObjects.append(object);
    }
  }
}

int VTObjectListCBDS::choiceCount() const {
  return static_cast<int>(m_workspaceObjects.size()) + (m_allowEmptySelection ? 1 : 0);
}

// With the empty entry, index 0 maps to position -1 and gives an empty text, and index 1 is the
// first object. An index past the end gives an empty text too.
QString VTObjectListCBDS::choiceText(int index) const {
  const int position = m_allowEmptySelection ? index - 1 : index;
  if (position < 0 || position >= m_workspaceObjects.size()) {
    return QString();
  }
  return toQString(m_workspaceObjects.at(position).nameString());
}

bool VTObjectListCBDS::offers(const WorkspaceObject& workspaceObject) const {
  const auto modelObject = workspaceObject.optionalCast<model::ModelObject>();
  return modelObject && std::find(m_types.begin(), m_types.end(), modelObject->iddObjectType()) != m_types.end();
}

void VTObjectListCBDS::onObjectAdded(const WorkspaceObject& workspaceObject, const IddObjectType& /*type*/,
                                     const UUID& /*uuid*/) {
  if (!offers(workspaceObject)) {
    return;
  }
  m_workspaceObjects.append(workspaceObject);
  // New objects go to the end whatever their type, so earlier indexes stay valid. For a third
  // object the index sent is 3 with the empty entry, 2 without.
  const int size = static_cast<int>(m_workspaceObjects.size());
  emit itemAdded(m_allowEmptySelection ? size : size - 1);
}

void VTObjectListCBDS::onObjectWillBeRemoved(const WorkspaceObject& workspaceObject, const IddObjectType& /*type*/,
                                             const UUID& /*uuid*/) {
  if (!offers(workspaceObject)) {
    return;
  }
  const auto position = m_workspaceObjects.indexOf(workspaceObject);
  if (position < 0) {
    return;
  }
  // Taken out before the signal, so that receivers already see the shortened list.
  m_workspaceObjects.removeAt(position);
  emit itemRemoved(static_cast<int>(position) + (m_allowEmptySelection ? 1 : 0));
}

void VTObjectListCBDS::onObjectChanged() {}

VTComboBox2::VTComboBox2(QWidget* parent, bool editable)
  : QComboBox(parent),
    m_binding(
        "vantora.VTComboBox", [this] { onModelObjectChanged(); },
        [this](const Handle& handle) { onModelObjectRemoved(handle); }, [this] { onModelObjectChanged(); }),
    m_editable(editable) {
  setAcceptDrops(false);
  setEditable(editable);
  if (editable) {
    // The box's own completer would complete from its items; this one does not.
    setCompleter(new QCompleter(this));
    // The items are the choices alone; typed text that the model refused
    // gives way to the model's value when the edit ends.
    setInsertPolicy(QComboBox::NoInsert);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &VTComboBox2::onEditingFinished);
  }
  setEnabled(false);
  setEditorStyleSheet(this, comboBoxStyleSheet());
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

VTComboBox2::~VTComboBox2() = default;

void VTComboBox2::bind(const model::ModelObject& modelObject, std::shared_ptr<ChoiceConcept> choiceConcept) {
  endBinding();
  m_binding.bind(modelObject);
  m_choiceConcept = std::move(choiceConcept);
  {
    // Slots connected by an earlier bind are still connected, and m_choiceConcept is already the
    // new one: an unblocked clear() could write an empty text to the new object.
    const QSignalBlocker blocker(this);
    clear();
  }
  completeBind();
}

void VTComboBox2::bind(std::shared_ptr<VTComboBoxDataSource> dataSource) {
  endBinding();
  m_dataSource = std::move(dataSource);
  {
    const QSignalBlocker blocker(this);
    clear();
  }
  completeBind();
}

void VTComboBox2::completeBind() {
  {
    const QSignalBlocker blocker(this);
    if (m_binding.isBound()) {
      // These connections outlive a binding; without UniqueConnection a second bind would make
      // each change write twice.
      connect(this, &QComboBox::currentTextChanged, this, &VTComboBox2::onCurrentIndexChanged, Qt::UniqueConnection);
      if (m_editable) {
        connect(this, &QComboBox::editTextChanged, this, &VTComboBox2::onEditTextChanged, Qt::UniqueConnection);
      }
      rebuildItems();
    } else if (m_dataSource) {
      connect(m_dataSource.get(), &VTComboBoxDataSource::itemChanged, this, &VTComboBox2::onDataSourceChange);
      connect(m_dataSource.get(), &VTComboBoxDataSource::itemAdded, this, &VTComboBox2::onDataSourceAdd);
      connect(m_dataSource.get(), &VTComboBoxDataSource::itemRemoved, this, &VTComboBox2::onDataSourceRemove);
      for (int i = 0; i < m_dataSource->choiceCount(); ++i) {
        addChoice(m_dataSource->choiceText(i));
      }
      // Qt makes the first item added to an empty box current; this undoes it, so the box starts
      // without a choice.
      setCurrentIndex(-1);
    } else {
      BOOST_ASSERT(false);
    }
  }
  unlock();
  updateStyle();
}

void VTComboBox2::endBinding() {
  m_binding.unbind();
  m_choiceConcept.reset();
  if (m_dataSource) {
    // Others may share the source, so dropping the pointer alone could leave its signals
    // connected.
    disconnect(m_dataSource.get(), nullptr, this, nullptr);
    m_dataSource.reset();
  }
}

void VTComboBox2::unbind() {
  endBinding();
  // The slots on the box's own signals stay connected and assert a model object, so clear() must
  // be silent here.
  const QSignalBlocker blocker(this);
  clear();
  if (!m_locked) {
    m_locked = true;
    setEnabled(false);
    updateStyle();
  }
}

void VTComboBox2::addChoice(const QString& text) {
  addItem(QIcon(), text, QVariant());
  setItemData(count() - 1, text, Qt::ToolTipRole);
}

// Callers must hold a signal blocker, since clearing and refilling change the current text. Items
// and m_values are filled in the same order, so an index into one is an index into the other.
void VTComboBox2::rebuildItems() {
  std::vector<std::string> values;
  if (!m_binding.read([&] { values = m_choiceConcept->choices(); })) {
    values.clear();
  }
  m_values = std::move(values);
  clear();
  for (const std::string& value : m_values) {
    addChoice(toQString(value));
  }
  onModelObjectChanged();
}

// Runs at the end of every bind and choices refresh, so a lock set earlier does not outlast them;
// call setLocked afterwards to keep the box locked.
void VTComboBox2::unlock() {
  if (m_locked) {
    m_locked = false;
    setEnabled(true);
    updateStyle();
  }
}

void VTComboBox2::setLocked(bool locked) {
  if (locked == m_locked) {
    return;
  }
  m_locked = locked;
  setEnabled(!locked);
  updateStyle();
}

void VTComboBox2::enableClickFocus() {
  m_hasClickFocus = true;
  setFocusPolicy(Qt::ClickFocus);
}

void VTComboBox2::onModelObjectChanged() {
  BOOST_ASSERT(m_binding.modelObject());
  if (!m_choiceConcept) {
    return;
  }
  std::string current;
  m_binding.read([&] { current = m_choiceConcept->get(); });
  const auto found = std::find(m_values.begin(), m_values.end(), current);
  const QSignalBlocker blocker(this);
  // Of three values, a match on the second gives index 1. No match gives 3, one past the last
  // item, which Qt takes as no selection.
  setCurrentIndex(static_cast<int>(found - m_values.begin()));
  if (m_editable && found == m_values.end()) {
    // A typed value that is no listed choice still shows.
    lineEdit()->setText(toQString(current));
  }
  updateStyle();
}

void VTComboBox2::onModelObjectRemoved(const Handle& /*handle*/) {
  unbind();
}

void VTComboBox2::onCurrentIndexChanged(const QString& text) {
  emit inFocus(m_focused, !currentText().isEmpty());
  BOOST_ASSERT(m_binding.modelObject());
  // An editable box writes through onEditTextChanged, which every choice
  // reaches too: one write per change.
  if (!m_choiceConcept || m_editable) {
    return;
  }
  const QSignalBlocker blocker(this);
  // This copy keeps the concept alive during the write: should the write remove the object, unbind
  // resets m_choiceConcept while set is still running.
  const std::shared_ptr<ChoiceConcept> choice = m_choiceConcept;
  if (m_binding.write([&] { choice->set(text.toStdString()); })) {
    onModelObjectChanged();
  }
}

void VTComboBox2::onEditTextChanged(const QString& text) {
  BOOST_ASSERT(m_binding.modelObject());
  if (!m_choiceConcept) {
    return;
  }
  // What the user is typing stays, and so does the cursor, although the
  // write and the new list select what the model holds.
  const int cursor = lineEdit()->cursorPosition();
  const std::shared_ptr<ChoiceConcept> choice = m_choiceConcept;
  {
    const QSignalBlocker blocker(this);
    m_binding.write([&] { choice->set(text.toStdString()); });
  }
  // The written value may change the choices, so they are read again. This also puts the model's
  // value in the edit field, hence the restore below.
  onChoicesRefreshTrigger();
  const QSignalBlocker blocker(this);
  lineEdit()->setText(text);
  lineEdit()->setCursorPosition(cursor);
}

void VTComboBox2::onEditingFinished() {
  // The line edit is connected from construction on, so this can arrive while nothing is bound,
  // when onModelObjectChanged would assert.
  if (m_choiceConcept && m_binding.isBound()) {
    onModelObjectChanged();
  }
}

void VTComboBox2::onChoicesRefreshTrigger() {
  if (!m_choiceConcept) {
    return;
  }
  {
    const QSignalBlocker blocker(this);
    rebuildItems();
  }
  unlock();
}

void VTComboBox2::onDataSourceAdd(int index) {
  const int previous = currentIndex();
  insertItem(index, m_dataSource->choiceText(index));
  // An insertion into an empty box makes the new item current; a box without a choice stays
  // without one.
  if (previous == -1) {
    setCurrentIndex(-1);
  }
}

void VTComboBox2::onDataSourceChange(int index) {
  setItemText(index, m_dataSource->choiceText(index));
}

void VTComboBox2::onDataSourceRemove(int index) {
  // Deselects first, as Qt would otherwise move the selection to a neighbouring item.
  if (index == currentIndex()) {
    setCurrentIndex(-1);
  }
  removeItem(index);
}

bool VTComboBox2::event(QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    event->ignore();
    return false;
  }
  if (m_hasClickFocus && event->type() == QEvent::FocusIn) {
    m_focused = true;
    updateStyle();
    emit inFocus(true, !currentText().isEmpty());
  } else if (m_hasClickFocus && event->type() == QEvent::FocusOut) {
    m_focused = false;
    updateStyle();
    emit inFocus(false, false);
  }
  return QComboBox::event(event);
}

void VTComboBox2::updateStyle() {
  bool defaulted = false;
  if (m_choiceConcept) {
    // Without a concept, as with a data source, defaulted stays false.
    const std::shared_ptr<ChoiceConcept> choice = m_choiceConcept;
    m_binding.read([&] { defaulted = choice->isDefaulted(); });
  }
  setStyleProperty(this, styleBits({m_locked, m_editable, m_focused, defaulted}));
}

}  // namespace vantora
