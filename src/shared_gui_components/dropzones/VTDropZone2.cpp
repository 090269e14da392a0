/*
 * Keeps one object reference on display and in step with the model. Nearly everything leads to
 * refresh(): the signals of the bindings, a drop, a removal and a new bind(). It reads the value
 * again through the getter, moves the value binding and the other watchers to the objects that now
 * matter, then sets the label and the style. Drops go through writeDrop() to the setter, and the
 * item's remove request goes to the reset function. The list item is made only when a click or a
 * drop needs it, and takeItem() lets it go.
 */
#include "VTDropZone2.hpp"

#include "DropRefusals.hpp"

#include "shared_gui_components/DropAdditions.hpp"
#include "shared_gui_components/RefusalNotices.hpp"
#include "shared_gui_components/editors/EditorStyle.hpp"
#include "shared_gui_components/items/ItemLookups.hpp"
#include "shared_gui_components/ItemResolver.hpp"
#include "shared_gui_components/items/ModelObjectItem.hpp"
#include "shared_gui_components/widgets/StyledBackground.hpp"
#include "shared_gui_components/items/VTItem.hpp"

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/ComponentData.hpp>
#include <roriruveru/model/core/Model.hpp>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <boost/assert.hpp>
#include <boost/optional.hpp>

namespace vantora {

namespace {

  const char* const channel = "vantora.VTDropZone2";

}  // namespace

// The two bindings differ in what a removal means. Losing the bound object ends the binding, while
// losing the value only refreshes, since the field is still there and now reads differently.
VTDropZone2::VTDropZone2(QWidget* parent)
  : QWidget(parent),
    m_binding(
        channel, [this] { refresh(); }, [this](const Handle&) { onModelObjectRemove(); }, [this] { refresh(); }),
    m_valueBinding(
        channel, [this] { refresh(); }, [this](const Handle&) { refresh(); }, [this] { refresh(); }),
    m_label(new QLabel(this)) {
  setObjectName(QStringLiteral("VTDropZone"));
  setEditorStyleSheet(this, dropZoneStyleSheet());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->addWidget(m_label);
  setEditorStyleSheet(m_label, dropZoneLabelStyleSheet());
  setFixedHeight(25);
  setMinimumWidth(75);
  setMaximumWidth(150);
  updateStyle();
}

VTDropZone2::~VTDropZone2() = default;

void VTDropZone2::bind(const model::ModelObject& modelObject, Getter get, Setter set, std::optional<Reset> reset,
                       std::optional<IsDefaulted> isDefaulted, std::optional<OtherObjects> otherObjects) {
  // The functions are in place before the refresh below, which already reads through the new ones.
  // m_get and m_set hold a value from here on, even if handed an empty function, so later tests of
  // them tell only whether bind() has run.
  m_get = std::move(get);
  m_set = std::move(set);
  m_reset = std::move(reset);
  m_isDefaulted = std::move(isDefaulted);
  m_otherObjects = std::move(otherObjects);
  // The item stood for the value of the previous binding.
  takeItem(m_item);
  m_binding.bind(modelObject);
  // A lock set before binding stays in force.
  setAcceptDrops(!m_locked);
  refresh();
}

void VTDropZone2::enableClickFocus() {
  m_hasClickFocus = true;
  setFocusPolicy(Qt::ClickFocus);
}

void VTDropZone2::setLocked(bool locked) {
  m_locked = locked;
  // Unlocking alone does not open the zone: without a bound object there is nothing to write to.
  setAcceptDrops(!locked && m_binding.isBound());
  updateStyle();
}

VTItem* VTDropZone2::item() const {
  return m_item;
}

QString VTDropZone2::text() const {
  return m_label->text();
}

void VTDropZone2::onModelObjectRemove() {
  // The row object is leaving its model: nothing more can be written to it.
  m_binding.unbind();
  setAcceptDrops(false);
}

void VTDropZone2::refresh() {
  const std::optional<model::ModelObject> value = updateValueObject();
  updateOtherObjects();
  QString text;
  if (value) {
    if (const auto name = value->name(false)) {
      text = QString::fromStdString(*name);
    }
  }
  // An unchanged name leaves the label alone, so the many refreshes that change nothing cost it no
  // new layout.
  if (m_label->text() != text) {
    m_label->setText(text);
    m_label->setToolTip(text);
  }
  updateStyle();
  update();
}

std::optional<model::ModelObject> VTDropZone2::updateValueObject() {
  std::optional<model::ModelObject> value;
  if (m_get && m_binding.isBound()) {
    // Runs a copy, so that a getter that leads to a new bind() cannot destroy the function while
    // it executes. If the read fails, value stays empty and the field counts as pointing to
    // nothing.
    const auto get = *m_get;
    m_binding.read([&] { value = get(); });
  }
  const auto& current = m_valueBinding.modelObject();
  // Two empty values count as the same, and so do two equal objects. Going from A to B binds to B,
  // from A to nothing unbinds, and from A to A keeps the binding as it is.
  const bool same = (!value && !current) || (value && current && *value == *current);
  if (!same) {
    if (value) {
      m_valueBinding.bind(*value);
    } else {
      m_valueBinding.unbind();
    }
  }
  return value;
}

void VTDropZone2::updateOtherObjects() {
  // With no bound object or no function to name others, whatever was watched before is let go.
  if (!m_binding.isBound() || !m_otherObjects) {
    retireWatchers(std::move(m_otherModelObjects));
    m_otherModelObjects.clear();
    return;
  }
  std::vector<model::ModelObject> objects;
  const auto otherObjects = *m_otherObjects;
  const model::ModelObject bound = *m_binding.modelObject();
  m_binding.read([&] { objects = otherObjects(bound); });
  // Watchers are carried over by handle. With A and B watched and B, C, B named, B's watcher moves
  // across, C gets a new one, the second B is skipped and A is left behind to be retired.
  std::map<Handle, std::unique_ptr<FieldBinding>> next;
  for (const auto& object : objects) {
    const Handle handle = object.handle();
    if (handle.isNull() || next.count(handle) != 0) {
      continue;
    }
    auto it = m_otherModelObjects.find(handle);
    if (it != m_otherModelObjects.end()) {
      next.emplace(handle, std::move(it->second));
      continue;
    }
    auto watcher = std::make_unique<FieldBinding>(
        channel, [this] { refresh(); }, [this](const Handle&) { refresh(); }, [this] { refresh(); });
    watcher->bind(object);
    next.emplace(handle, std::move(watcher));
  }
  // Entries whose watcher moved to next remain in the old map as null pointers, which
  // retireWatchers() passes over.
  retireWatchers(std::move(m_otherModelObjects));
  m_otherModelObjects = std::move(next);
}

void VTDropZone2::retireWatchers(std::map<Handle, std::unique_ptr<FieldBinding>>&& watchers) {
  if (watchers.empty()) {
    return;
  }
  // One of them may be the one whose signal runs this refresh: each stops
  // listening now and goes on the next turn of the event loop.
  const bool first = m_retiredWatchers.empty();
  for (auto& [handle, watcher] : watchers) {
    if (watcher) {
      watcher->unbind();
      m_retiredWatchers.push_back(std::move(watcher));
    }
  }
  watchers.clear();
  // Only the call that finds the list empty starts the timer; watchers retired later in the same
  // turn join that batch. The timer is tied to this zone, so it does not fire once the zone is
  // gone.
  if (first && !m_retiredWatchers.empty()) {
    QTimer::singleShot(0, this, [this] { m_retiredWatchers.clear(); });
  }
}

bool VTDropZone2::isDefaulted() const {
  if (!m_isDefaulted || !m_binding.isBound()) {
    return false;
  }
  bool defaulted = false;
  const auto query = *m_isDefaulted;
  const model::ModelObject bound = *m_binding.modelObject();
  // Both parts must hold: a query that fails counts as not defaulted, like a zone without a query.
  return m_binding.read([&] { defaulted = query(bound); }) && defaulted;
}

void VTDropZone2::updateStyle() {
  const QString style = styleBits({m_locked, m_focused, isDefaulted()});
  setStyleProperty(this, style);
  setStyleProperty(m_label, style);
}

void VTDropZone2::paintEvent(QPaintEvent* /*event*/) {
  // The look follows the "style" property alone: a grid's drop zones share a
  // few pictures.
  paintSharedStyledBackground(this, property("style").toString() + (isEnabled() ? QString() : QStringLiteral("/off")));
}

void VTDropZone2::dragEnterEvent(QDragEnterEvent* event) {
  // Lock and binding need no test here, because a zone that is locked or unbound has accepting
  // drops switched off and gets no drag events.
  if (event->proposedAction() == Qt::CopyAction) {
    event->accept();
  }
}

void VTDropZone2::dropEvent(QDropEvent* event) {
  event->accept();
  // Tested again, since the zone may have been locked or lost its object while the drag was over
  // it.
  if (event->proposedAction() != Qt::CopyAction || !m_binding.isBound() || !m_set || m_locked) {
    return;
  }
  const VTItemId itemId(event->mimeData());
  if (itemId.itemId().isEmpty() || !writeDrop(itemId)) {
    refresh();
    return;
  }
  // The old item stood for the replaced value. If no new one can be created, the next click tries
  // again through makeItem().
  takeItem(m_item);
  m_item = VTItem::createItem(itemId, VTItemType::ListItem);
  if (m_item) {
    m_item->setParent(this);
    m_item->hide();
    connect(m_item, &VTItem::itemRemoveClicked, this, &VTDropZone2::onItemRemoveClicked);
  }
  refresh();
}

bool VTDropZone2::writeDrop(const VTItemId& itemId) {
  const std::shared_ptr<ItemResolver> resolver = ItemLookups::currentResolver();
  if (!resolver) {
    return false;
  }
  // Copies: the setter may end the binding that holds them.
  const Setter set = *m_set;
  const model::ModelObject bound = *m_binding.modelObject();
  std::optional<DropAdditions> additions;
  // The additions are built inside a guarded read; if that fails, nothing has been inserted yet
  // and there is nothing to take back.
  if (!m_binding.read([&] { additions.emplace(bound.model()); })) {
    return false;
  }

  // What the user dragged, and what the field is offered for it: the object
  // itself, a copy of a library object, or the primary object of an online
  // component inserted into the model.
  std::optional<model::ModelObject> dropped;
  std::optional<model::ModelObject> offered;
  if (resolver->isFromQmx(itemId)) {
    if (const auto component = resolver->findComponent(itemId)) {
      std::optional<model::ComponentData> componentData;
      m_binding.read([&] { componentData = additions->insert(*component); });
      BOOST_ASSERT(componentData);
      if (componentData) {
        m_binding.read([&] { offered = componentData->primaryComponentObject(); });
        dropped = offered;
      }
    }
  } else if (const auto found = resolver->findModelObject(itemId)) {
    // Set before any copying, so a refusal can still be explained by the object the user dragged.
    dropped = *found;
    if (resolver->isFromComponentLibrary(itemId)) {
      m_binding.read([&] { offered = additions->copyIn(*found); });
    } else {
      offered = *found;
    }
  }

  BOOST_ASSERT(offered);
  // Stays false when the setter refuses or fails. For a library object L, the setter is offered
  // the copy; on refusal the reason is read from L, the copy is removed and the drop returns
  // false.
  bool accepted = false;
  if (offered) {
    m_binding.read([&] { accepted = set(*offered); });
  }
  if (accepted) {
    return true;
  }
  // Read before a refused copy leaves the model again; it names what the
  // modeller dragged, not its renamed copy.
  QString refusal;
  if (dropped) {
    m_binding.read([&] { refusal = DropRefusals::reasonFor(*dropped); });
  }
  // Only what this drop brought leaves: an earlier insertion it was given stays.
  m_binding.read([&] { additions->removeAdded(); });
  RefusalNotices::report(refusal);
  return false;
}

void VTDropZone2::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  event->accept();
  if (!m_item) {
    makeItem();
  }
  // An empty field yields no item, so clicking it reports nothing.
  if (m_item) {
    emit itemClicked(m_item);
  }
}

void VTDropZone2::makeItem() {
  if (m_item) {
    return;
  }
  const std::optional<model::ModelObject> value = updateValueObject();
  if (!value) {
    return;
  }
  // A defaulted value is treated like a locked one: its item is read-only and has no remove
  // button. The button shows only for an unlocked, non-defaulted value with a reset function.
  const bool readOnly = m_locked || isDefaulted();
  m_item = VTItem::createItem(itemIdFromModelObject(*value, readOnly), VTItemType::ListItem);
  if (!m_item) {
    return;
  }
  m_item->setParent(this);
  m_item->hide();
  m_item->setRemoveButtonVisible(!readOnly && m_reset.has_value());
  connect(m_item, &VTItem::itemRemoveClicked, this, &VTDropZone2::onItemRemoveClicked);
}

void VTDropZone2::onItemRemoveClicked() {
  if (!m_reset || m_locked || !m_binding.isBound()) {
    return;
  }
  // Read before the reset, after which the field no longer leads to the old value. It stays empty
  // if there was no value or it has no parent.
  std::optional<model::ParentObject> parent;
  if (const auto value = updateValueObject()) {
    m_binding.read([&] { parent = value->parent(); });
  }
  const Reset reset = *m_reset;
  m_binding.write(reset);
  // The remove click came from the item itself, which is still in its handler.
  takeItem(m_item);
  refresh();
  emit objectRemoved(parent);
}

void VTDropZone2::takeItem(VTItem* item) {
  if (item == nullptr) {
    return;
  }
  // Disconnected first, so an item awaiting deletion cannot call back into the zone. m_item is
  // cleared by hand because the QPointer turns null only at the actual deletion, and until then
  // makeItem() would keep the old item.
  disconnect(item, nullptr, this, nullptr);
  item->deleteLater();
  m_item = nullptr;
}

void VTDropZone2::focusInEvent(QFocusEvent* event) {
  // A zone showing no name takes the focus without the focused look and without the signal.
  if (isClickFocusChange(event, m_hasClickFocus) && !m_label->text().isEmpty()) {
    m_focused = true;
    updateStyle();
    emit inFocus(true, true);
  }
  QWidget::focusInEvent(event);
}

void VTDropZone2::focusOutEvent(QFocusEvent* event) {
  if (isClickFocusChange(event, m_hasClickFocus)) {
    m_focused = false;
    updateStyle();
    emit inFocus(false, false);
    // Receivers of itemClicked must expect a null item, sent when focus leaves while the mouse is
    // not over the inspector view.
    if (!ItemLookups::isMouseOverInspectorView()) {
      emit itemClicked(nullptr);
    }
  }
  QWidget::focusOutEvent(event);
}

}  // namespace vantora
