/*
 * Edits one text field of a model object through getter, setter, reset and defaulted callbacks,
 * and pairs that editor with an icon in a small wrapper widget. Binding commits pending text to
 * the old object, installs the new callbacks and loads the value; later model changes go through
 * the same refresh, while finished edits leave through commitEdit(). m_text holds the text last
 * loaded or sent, and both directions compare against it to decide whether there is work to do.
 * Mouse releases and model changes start one timer, which on expiry emits itemClicked with an item
 * created on demand.
 */
#include "VTLineEdit2.hpp"

#include "EditorStyle.hpp"
#include "shared_gui_components/items/ItemLookups.hpp"
#include "shared_gui_components/items/ModelObjectItem.hpp"
#include "shared_gui_components/items/ObjectIconTable.hpp"
#include "shared_gui_components/items/VTItem.hpp"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include <boost/assert.hpp>

namespace vantora {

namespace {

  // Shared by all editors and read when a timer starts, so a new delay does not alter a shot
  // already pending.
  std::chrono::milliseconds g_itemClickDelay = VTLineEdit2::defaultItemClickDelay;

}  // namespace

std::chrono::milliseconds VTLineEdit2::itemClickDelay() {
  return g_itemClickDelay;
}

void VTLineEdit2::setItemClickDelay(std::chrono::milliseconds delay) {
  g_itemClickDelay = delay;
}

VTLineEdit2::VTLineEdit2(QWidget* parent)
  : QLineEdit(parent),
    m_binding(
        "vantora.VTLineEdit", [this] { onModelObjectChange(); },
        [this](const Handle& handle) { onModelObjectRemove(handle); }, [this] { onModelObjectChangeInternal(false); }),
    m_timer(this) {
  setAcceptDrops(false);
  setEnabled(false);
  setEditorStyleSheet(this, lineEditStyleSheet());
  // One connection each for the editor's life; unbound they do nothing.
  m_timer.setObjectName(QStringLiteral("itemClickTimer"));
  m_timer.setSingleShot(true);
  connect(&m_timer, &QTimer::timeout, this, &VTLineEdit2::emitItemClicked);
  connect(this, &QLineEdit::editingFinished, this, &VTLineEdit2::onEditingFinished);
}

VTLineEdit2::~VTLineEdit2() = default;

void VTLineEdit2::bind(const model::ModelObject& modelObject, FieldAccess<std::string> access) {
  // Must come before m_access is replaced, because committing pending text still needs the
  // previous object's setter.
  prepareBind();
  m_access = std::move(access);
  m_binding.bind(modelObject);
  completeBind();
}

void VTLineEdit2::prepareBind() {
  // setText clears the modified flag, so only text the user has changed since the last load is
  // committed.
  if (m_binding.isBound() && isModified() && text().toStdString() != m_text) {
    commitEdit();
  }
  releaseBinding();
}

void VTLineEdit2::releaseBinding() {
  m_binding.unbind();
  m_access.reset();
  m_item = nullptr;
  // So that the new object's value is shown, and styled, whatever it is.
  m_text.clear();
}

void VTLineEdit2::completeBind() {
  setEnabled(true);
  // An access without a setter makes the editor read-only; one with a setter lifts any lock,
  // including one set before bind.
  if (!m_access || !m_access->set) {
    setLocked(true);
  } else if (m_locked) {
    setLocked(false);
  }
  onModelObjectChangeInternal(true);
  updateStyle();
}

void VTLineEdit2::onModelObjectChange() {
  onModelObjectChangeInternal(false);
}

void VTLineEdit2::onModelObjectRemove(Handle /*handle*/) {
  // The object is leaving its model: nothing typed can be written to it.
  endBinding();
}

void VTLineEdit2::onModelObjectChangeInternal(bool bindTime) {
  if (!m_binding.isBound()) {
    return;
  }
  std::optional<std::string> value;
  bool readable = true;
  if (m_access) {
    readable = m_binding.read([&] { value = m_access->get(); });
  } else {
    BOOST_ASSERT(false);
  }
  if (!readable) {
    value = std::string();  // a field that cannot be read shows nothing
  }
  if (!value || *value == m_text) {
    return;
  }
  m_text = *value;
  {
    // Keeps textChanged from reaching listeners when the model, not the user, changes the text.
    const QSignalBlocker blocker(this);
    const QString text = QString::fromStdString(m_text);
    setText(text);
    setToolTip(text);
    updateStyle();
  }
  if (bindTime) {
    // setText leaves the cursor at the end, which would show only the tail of a long text.
    setCursorPosition(0);
  } else {
    m_timer.start(g_itemClickDelay);
  }
}

void VTLineEdit2::onEditingFinished() {
  // Editing can finish twice, on Return and again on leaving the field; the second commit finds
  // the text equal to m_text and emits nothing.
  if (commitEdit()) {
    emit inFocus(m_focused, hasData());
  }
}

bool VTLineEdit2::commitEdit() {
  if (!m_binding.isBound() || !m_access || !m_access->set) {
    return false;
  }
  const std::string typed = text().toStdString();
  if (typed == m_text) {
    return false;
  }
  // Set before the write, so that a change notice raised by it compares equal and leaves the text
  // alone. It also lets a refused edit be undone: with "A" stored and "B" typed, m_text is "B",
  // the getter returns "A", and the difference makes the refresh put "A" back.
  m_text = typed;
  setModified(false);
  // A copy: a setter may end the binding that holds it.
  const auto set = *m_access->set;
  bool accepted = false;
  if (!m_binding.write([&] { accepted = set(typed); })) {
    return false;
  }
  if (!accepted) {
    onModelObjectChangeInternal(false);
    return false;
  }
  return true;
}

void VTLineEdit2::emitItemClicked() {
  if (m_item.isNull()) {
    if (!m_binding.isBound()) {
      return;
    }
    // Evaluated only when the item is created; the item is then reused until the binding is
    // released. A locked or defaulted field gets no remove button.
    const bool flag = m_locked || isDefaulted();
    m_item = VTItem::createItem(itemIdFromModelObject(*m_binding.modelObject(), flag), VTItemType::ListItem);
    BOOST_ASSERT(m_item);
    if (m_item) {
      m_item->setParent(this);
      m_item->setRemoveButtonVisible(!flag && m_access && m_access->reset);
      connect(m_item, &VTItem::itemRemoveClicked, this, &VTLineEdit2::onItemRemoveClicked);
    }
  }
  emit itemClicked(m_item);
}

void VTLineEdit2::onItemRemoveClicked() {
  if (m_access && m_access->reset) {
    // Copied because the reset may end the binding, which clears m_access while the callable is
    // still running.
    const auto reset = *m_access->reset;
    m_binding.write(reset);
  }
}

void VTLineEdit2::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    event->accept();
    // Starting again cancels the pending shot: with a delay of 300 ms, releases at 0 and 200 ms
    // give one itemClicked at 500 ms.
    m_timer.start(g_itemClickDelay);
  }
}

void VTLineEdit2::focusInEvent(QFocusEvent* event) {
  if (isClickFocusChange(event, m_hasClickFocus)) {
    m_focused = true;
    updateStyle();
    emit inFocus(true, hasData());
  }
  QLineEdit::focusInEvent(event);
}

void VTLineEdit2::focusOutEvent(QFocusEvent* event) {
  if (isClickFocusChange(event, m_hasClickFocus)) {
    m_focused = false;
    updateStyle();
    emit inFocus(false, false);
    // The null item is held back while the mouse is over the inspector view, so clicking there
    // does not withdraw the current item.
    if (!ItemLookups::isMouseOverInspectorView()) {
      emit itemClicked(nullptr);
    }
  }
  // The base handler can emit editingFinished, so a commit made from here reports inFocus with
  // m_focused already false.
  QLineEdit::focusOutEvent(event);
}

bool VTLineEdit2::isDefaulted() const {
  bool defaulted = false;
  // A missing callback or a failed read counts as not defaulted.
  return m_access && m_access->isDefaulted && m_binding.read([&] { defaulted = (*m_access->isDefaulted)(); })
         && defaulted;
}

void VTLineEdit2::updateStyle() {
  setStyleProperty(this, styleBits({m_locked, m_focused, isDefaulted()}));
}

void VTLineEdit2::setLocked(bool locked) {
  m_locked = locked;
  setReadOnly(locked);
  updateStyle();
}

void VTLineEdit2::unbind() {
  if (m_binding.isBound() && isModified() && text().toStdString() != m_text) {
    commitEdit();
  }
  endBinding();
}

void VTLineEdit2::endBinding() {
  if (!m_binding.isBound()) {
    return;
  }
  releaseBinding();
  {
    const QSignalBlocker blocker(this);
    setText(QString());
    setToolTip(QString());
  }
  // Both flags are cleared before setLocked, whose restyling reads m_focused.
  m_hasClickFocus = false;
  m_focused = false;
  setLocked(true);
}

VTLoadNamePixmapLineEdit::VTLoadNamePixmapLineEdit(QWidget* parent)
  : QWidget(parent),
    m_lineEdit(new VTLineEdit2()),
    m_label(new QLabel()) {
  // A transparent pixmap fills the label until an object type with an icon is bound.
  QPixmap blank(24, 24);
  blank.fill(Qt::transparent);
  m_label->setPixmap(blank);
  m_label->setFixedSize(24, 24);

  connect(m_lineEdit, &VTLineEdit2::itemClicked, this, &VTLoadNamePixmapLineEdit::itemClicked);
  connect(m_lineEdit, &VTLineEdit2::inFocus, this, &VTLoadNamePixmapLineEdit::inFocus);

  // The label and line edit were created without a parent; adding them to this widget's layout
  // makes the widget their owner.
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_label);
  layout->addWidget(m_lineEdit);
}

VTLoadNamePixmapLineEdit::~VTLoadNamePixmapLineEdit() = default;

void VTLoadNamePixmapLineEdit::enableClickFocus() {
  m_lineEdit->enableClickFocus();
}

bool VTLoadNamePixmapLineEdit::hasData() const {
  return m_lineEdit->hasData();
}

bool VTLoadNamePixmapLineEdit::locked() const {
  return m_lineEdit->locked();
}

void VTLoadNamePixmapLineEdit::setLocked(bool locked) {
  m_lineEdit->setLocked(locked);
}

std::optional<model::ModelObject> VTLoadNamePixmapLineEdit::modelObject() const {
  return m_lineEdit->modelObject();
}

void VTLoadNamePixmapLineEdit::bind(const model::ModelObject& modelObject, FieldAccess<std::string> access) {
  m_lineEdit->bind(modelObject, std::move(access));
  // Has to follow the bind, since setIcon reads the object back from the line edit.
  setIcon();
}

void VTLoadNamePixmapLineEdit::unbind() {
  m_lineEdit->unbind();
}

void VTLoadNamePixmapLineEdit::setIcon() {
  if (auto object = m_lineEdit->modelObject()) {
    if (const QPixmap* pixmap = ObjectIconTable::instance()->miniIcon(object->iddObjectType())) {
      m_label->setPixmap(*pixmap);
    }
  }
}

}  // namespace vantora
