/*
 * Shows a column of sections, each a clickable header above a list of entries, and keeps one
 * section and its entry current. A header click toggles its section, which then announces itself
 * to the column; the column closes the others and picks the first entry when the current section
 * changes. An entry selected in a section travels up the same way and moves the current section to
 * it. Sections pass their list's signals on, so listeners connect to the column alone. The layout
 * is the record of which sections exist, and the open and selected states live in the headers.
 */
#include "VTCollapsibleItemList.hpp"

#include "EntriesColumn.hpp"
#include "shared_gui_components/widgets/FittedLabel.hpp"
#include "shared_gui_components/widgets/StyledBackground.hpp"
#include "shared_gui_components/items/VTItem.hpp"

#include <model_editor/Conversions.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>

#include <boost/assert.hpp>

namespace vantora {

namespace {

  // The dynamic property that the list's style sheet matches as \"0\" for an unselected header and
  // \"1\" for a selected one.
  const char* const styleProperty = "style";

  // Loading a resource image stats the resource and converts its time stamp
  // every time; a list of a hundred sections flips these arrows thousands of
  // times while it is built.
  const QPixmap& arrowPixmap(bool expanded) {
    // Loaded on the first call and shared by all headers; a pixmap needs the GUI application to
    // exist by then.
    static const QPixmap openArrow(QStringLiteral(":/images/toggle_arrow.png"));
    static const QPixmap closedArrow(QStringLiteral(":/images/toggle_arrow_closed.png"));
    return expanded ? openArrow : closedArrow;
  }

}  // namespace

// -- VTCollapsibleItemHeader -------------------------------------------------

VTCollapsibleItemHeader::VTCollapsibleItemHeader(const std::string& text, const VTItemId& /*itemId*/,
                                                 VTItemType /*type*/, QWidget* parent)
  : QWidget(parent) {
  setFixedHeight(50);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  // Its look comes from the list's style sheet, by this name and the property.
  setObjectName(QStringLiteral("VTCollapsibleItemHeader"));
  // setSelected() leaves the property alone when the state does not change, so its first value is
  // set here.
  setProperty(styleProperty, QStringLiteral("0"));

  auto* mainHLayout = new QHBoxLayout();
  mainHLayout->setContentsMargins(9, 0, 9, 0);
  setLayout(mainHLayout);

  // Never wider than the list shows: a long word would widen every section.
  // Three lines fill the header's height, so that titles that differ only
  // in their middle still read apart.
  auto* textLabel = new FittedLabel(toQString(text), 3);
  textLabel->setObjectName(QStringLiteral("H2"));
  setToolTip(textLabel->fullText());
  mainHLayout->addWidget(textLabel, 10);
  mainHLayout->addStretch();

  m_arrowLabel = new QLabel();
  mainHLayout->addWidget(m_arrowLabel, 0);

  setSelected(false);
  setExpanded(false);
}

QSize VTCollapsibleItemHeader::sizeHint() const {
  return {150, 50};
}

void VTCollapsibleItemHeader::setExpanded(bool expanded) {
  // The pixmap test lets the constructor's first call through: the label has no arrow yet, even if
  // the state already matches.
  if (m_expanded == expanded && !m_arrowLabel->pixmap().isNull()) {
    return;
  }
  m_expanded = expanded;
  m_arrowLabel->setPixmap(arrowPixmap(expanded));
}

void VTCollapsibleItemHeader::setSelected(bool selected) {
  // The constructor styles the header unselected; restyle only on a change.
  if (m_selected == selected) {
    return;
  }
  m_selected = selected;
  setProperty(styleProperty, selected ? QStringLiteral("1") : QStringLiteral("0"));
  // Changing a property does not make Qt match the style sheet again; taking the style off and
  // putting it back does.
  style()->unpolish(this);
  style()->polish(this);
}

void VTCollapsibleItemHeader::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    m_mousePressed = true;
    event->accept();
  }
}

void VTCollapsibleItemHeader::mouseReleaseEvent(QMouseEvent* event) {
  // A release counts as a click if a left press came first on this header and no leave event
  // dropped it.
  if (event->button() != Qt::LeftButton || !m_mousePressed) {
    return;
  }
  event->accept();
  m_mousePressed = false;
  // A receiver of clicked may delete this header; the guarded pointer turns null then, and no
  // member is touched afterwards.
  QPointer<VTCollapsibleItemHeader> self(this);
  emit clicked(this);
  if (self) {
    setSelected(true);
  }
}

void VTCollapsibleItemHeader::leaveEvent(QEvent* /*event*/) {
  m_mousePressed = false;
}

void VTCollapsibleItemHeader::paintEvent(QPaintEvent* /*event*/) {
  // A QWidget subclass does not draw its style sheet background by itself, so the paint event has
  // to.
  paintStyledBackground(this);
}

// -- VTCollapsibleItem -------------------------------------------------------

VTCollapsibleItem::VTCollapsibleItem(VTCollapsibleItemHeader* collapsibleItemHeader, VTItemList* itemList,
                                     QWidget* parent)
  : VTCollapsibleItem(parent) {
  setParts(collapsibleItemHeader, itemList);
}

// Leaves the section without header and list until setParts() is called, so that a subclass can
// create them as its children.
VTCollapsibleItem::VTCollapsibleItem(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VTCollapsibleItem"));
}

void VTCollapsibleItem::setParts(VTCollapsibleItemHeader* collapsibleItemHeader, VTItemList* itemList) {
  BOOST_ASSERT(collapsibleItemHeader);
  BOOST_ASSERT(itemList);
  // Parts are set once: a widget that already has a layout does not accept a second.
  BOOST_ASSERT(m_vLayout == nullptr);
  m_collapsibleItemHeader = collapsibleItemHeader;
  m_itemList = itemList;

  m_vLayout = new QVBoxLayout();
  m_vLayout->setSpacing(0);
  m_vLayout->setContentsMargins(0, 0, 0, 0);
  setLayout(m_vLayout);

  if (m_collapsibleItemHeader != nullptr) {
    m_vLayout->addWidget(m_collapsibleItemHeader);
    connect(m_collapsibleItemHeader, &VTCollapsibleItemHeader::clicked, this, &VTCollapsibleItem::onHeaderClicked);
  }
  if (m_itemList != nullptr) {
    m_vLayout->addWidget(m_itemList);
    // These connections pass the list's signals straight on as the section's own.
    connect(m_itemList, &VTItemList::itemSelected, this, &VTCollapsibleItem::itemSelected);
    connect(m_itemList, &VTItemList::itemRemoveClicked, this, &VTCollapsibleItem::itemRemoveClicked);
    connect(m_itemList, &VTItemList::itemReplacementDropped, this, &VTCollapsibleItem::itemReplacementDropped);
    connect(m_itemList, &VTItemList::selectionCleared, this, &VTCollapsibleItem::selectionCleared);
  }
  m_vLayout->addStretch();

  // A section starts closed, with its list hidden.
  setExpanded(false);
}

bool VTCollapsibleItem::expanded() const {
  return m_collapsibleItemHeader != nullptr && m_collapsibleItemHeader->expanded();
}

void VTCollapsibleItem::setExpanded(bool expanded) {
  // The section keeps no flag of its own: the header holds the state, and the list's visibility
  // follows it.
  if (m_collapsibleItemHeader != nullptr) {
    m_collapsibleItemHeader->setExpanded(expanded);
  }
  if (m_itemList != nullptr) {
    m_itemList->setVisible(expanded);
  }
}

bool VTCollapsibleItem::selected() const {
  return m_collapsibleItemHeader != nullptr && m_collapsibleItemHeader->selected();
}

void VTCollapsibleItem::setSelected(bool selected) {
  if (m_collapsibleItemHeader != nullptr) {
    m_collapsibleItemHeader->setSelected(selected);
  }
  // Selecting announces the section even if it was selected already; deselecting is silent, so the
  // column can deselect the others without being called back.
  if (selected) {
    emit collapsableItemSelected(this);
  }
}

void VTCollapsibleItem::setItemsDraggable(bool itemsDraggable) {
  if (m_itemList != nullptr) {
    m_itemList->setItemsDraggable(itemsDraggable);
  }
}

void VTCollapsibleItem::setItemsRemoveable(bool itemsRemoveable) {
  if (m_itemList != nullptr) {
    m_itemList->setItemsRemoveable(itemsRemoveable);
  }
}

void VTCollapsibleItem::setItemsType(VTItemType type) {
  if (m_itemList != nullptr) {
    m_itemList->setItemsType(type);
  }
}

void VTCollapsibleItem::onHeaderClicked(VTCollapsibleItemHeader* header) {
  // The toggle comes before the announcement. Clicking the current open section closes it, and it
  // stays closed because the column does nothing more for a section already current. Clicking an
  // open section that is not current closes it here, and the column opens it again as it becomes
  // current.
  setExpanded(!header->expanded());
  // Set on the header, because the section's own setSelected() would emit the signal a second
  // time.
  header->setSelected(true);
  emit collapsableItemSelected(this);
}

void VTCollapsibleItem::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

// -- VTCollapsibleItemList ---------------------------------------------------

VTCollapsibleItemList::VTCollapsibleItemList(bool addScrollArea, QWidget* parent)
  : VTItemSelector(parent), m_entriesColumn(this, addScrollArea) {
  setObjectName(QStringLiteral("GrayWidget"));
  // One sheet for every header, parsed once for the list; a sheet on each
  // header would be parsed again, with the header restyled, as it joins.
  setStyleSheet(QStringLiteral("QWidget#VTCollapsibleItemHeader[style=\"0\"] { background: #CECECE; "
                               "border-bottom: 1px solid black;}"
                               "QWidget#VTCollapsibleItemHeader[style=\"1\"] { background: "
                               "qlineargradient(x1:0,y1:0,x2:0,y2:1,  stop: 0.0 #636161, stop: 0.10 #636161, "
                               "stop: 0.15 #A3A3A3, stop: 1.0 #A3A3A3);  border-bottom: 1px solid black; }"));
  m_vLayout = m_entriesColumn.entriesLayout();
  // Sections are inserted at index 0, so this stretch stays last and keeps them at the top.
  m_vLayout->addStretch(10);
}

void VTCollapsibleItemList::addCollapsibleItem(VTCollapsibleItem* collapsibleItem) {
  if (insertCollapsibleItem(collapsibleItem)) {
    selectAddedItem(collapsibleItem);
  }
}

// Selecting just the last section inserted spares opening and closing those before it. For A, B
// and a third without a list, the third is refused, B lands above A, and B is selected.
void VTCollapsibleItemList::addCollapsibleItems(const std::vector<VTCollapsibleItem*>& collapsibleItems) {
  VTCollapsibleItem* last = nullptr;
  for (VTCollapsibleItem* collapsibleItem : collapsibleItems) {
    if (insertCollapsibleItem(collapsibleItem)) {
      last = collapsibleItem;
    }
  }
  if (last != nullptr) {
    selectAddedItem(last);
  }
}

bool VTCollapsibleItemList::insertCollapsibleItem(VTCollapsibleItem* collapsibleItem) {
  BOOST_ASSERT(collapsibleItem);
  // A section without a list is refused because the loops over the sections use itemList()
  // unchecked.
  if (collapsibleItem == nullptr || collapsibleItem->itemList() == nullptr) {
    return false;
  }
  // A section added late takes on the settings given to the column earlier.
  collapsibleItem->setItemsDraggable(m_itemsDraggable);
  collapsibleItem->setItemsRemoveable(m_itemsRemoveable);
  collapsibleItem->setItemsType(m_itemsType);

  // Without a style sheet of its own, the section joins the list without
  // being restyled whole; the list's sheet reaches its header.
  m_vLayout->insertWidget(0, collapsibleItem);

  // onItemSelected runs before the outside world hears of the selection.
  connect(collapsibleItem, &VTCollapsibleItem::collapsableItemSelected, this,
          &VTCollapsibleItemList::onCollapsableItemSelected);
  // Qt calls slots in the order they were connected, so selectedItem() already answers for the new
  // section when outside listeners ask.
  connect(collapsibleItem, &VTCollapsibleItem::itemSelected, this, &VTCollapsibleItemList::onItemSelected);
  connect(collapsibleItem, &VTCollapsibleItem::itemSelected, this, &VTCollapsibleItemList::itemSelected);
  connect(collapsibleItem, &VTCollapsibleItem::itemReplacementDropped, this,
          &VTCollapsibleItemList::itemReplacementDropped);
  connect(collapsibleItem, &VTCollapsibleItem::itemRemoveClicked, this, &VTCollapsibleItemList::itemRemoveClicked);
  connect(collapsibleItem, &VTCollapsibleItem::selectionCleared, this, &VTCollapsibleItemList::selectionCleared);
  connect(collapsibleItem, &VTCollapsibleItem::openLibDlgClicked, this, &VTCollapsibleItemList::openLibDlgClicked);
  return true;
}

void VTCollapsibleItemList::selectAddedItem(VTCollapsibleItem* collapsibleItem) {
  // An entry is picked here if none is selected yet. The setSelected() call then announces the
  // section, and the column closes the others and clears their selections.
  if (selectedItem() == nullptr) {
    collapsibleItem->itemList()->selectItem(collapsibleItem->itemList()->firstItem());
  }
  collapsibleItem->setSelected(true);
}

VTItem* VTCollapsibleItemList::selectedItem() const {
  // Null until a section has become current, and also when the current section has no selected
  // entry.
  return m_selectedCollapsibleItem != nullptr ? m_selectedCollapsibleItem->itemList()->selectedItem() : nullptr;
}

std::vector<VTCollapsibleItem*> VTCollapsibleItemList::collapsibleItems() const {
  std::vector<VTCollapsibleItem*> result;
  // The stretch has no widget, so the cast skips it. The result runs from top to bottom: sections
  // added as A, B, C come back as C, B, A.
  for (int i = 0; i < m_vLayout->count(); ++i) {
    if (auto* collapsibleItem = qobject_cast<VTCollapsibleItem*>(m_vLayout->itemAt(i)->widget())) {
      result.push_back(collapsibleItem);
    }
  }
  return result;
}

void VTCollapsibleItemList::setItemsDraggable(bool itemsDraggable) {
  // Kept for sections added later, besides being applied to those present.
  m_itemsDraggable = itemsDraggable;
  for (VTCollapsibleItem* collapsibleItem : collapsibleItems()) {
    collapsibleItem->setItemsDraggable(itemsDraggable);
  }
}

void VTCollapsibleItemList::setItemsRemoveable(bool itemsRemoveable) {
  m_itemsRemoveable = itemsRemoveable;
  for (VTCollapsibleItem* collapsibleItem : collapsibleItems()) {
    collapsibleItem->setItemsRemoveable(itemsRemoveable);
  }
}

void VTCollapsibleItemList::setItemsType(VTItemType type) {
  m_itemsType = type;
  for (VTCollapsibleItem* collapsibleItem : collapsibleItems()) {
    collapsibleItem->setItemsType(type);
  }
}

void VTCollapsibleItemList::onCollapsableItemSelected(VTCollapsibleItem* selectedItem) {
  for (VTCollapsibleItem* collapsibleItem : collapsibleItems()) {
    if (collapsibleItem != selectedItem) {
      collapsibleItem->setSelected(false);
      collapsibleItem->setExpanded(false);
      collapsibleItem->itemList()->clearSelection();
    } else if (m_selectedCollapsibleItem != selectedItem) {
      // Recorded before the first entry is selected: if that selection comes back through
      // onItemSelected(), the section is already current and this branch is not entered again.
      m_selectedCollapsibleItem = selectedItem;
      selectedItem->setExpanded(true);
      VTItemList* itemList = selectedItem->itemList();
      itemList->selectItem(itemList->firstItem());
    }
  }
}

void VTCollapsibleItemList::onItemSelected(VTItem* item) {
  for (VTCollapsibleItem* collapsibleItem : collapsibleItems()) {
    // Asking a closed section for its items would make all their widgets.
    if (collapsibleItem->itemList()->containsItem(item)) {
      // Recorded before setSelected(), whose signal runs onCollapsableItemSelected(). If the third
      // entry of B is chosen while A is current, B is current by then, so A is closed but B's
      // first entry does not replace the third.
      m_selectedCollapsibleItem = collapsibleItem;
      // Going to the header skips the section's signal, which would have the column close the
      // others.
      if (collapsibleItem->itemList()->isSelectingOnItsOwn()) {
        // A list refilled after a drop or a change elsewhere takes the
        // selection, but the sections the modeller opened stay open.
        collapsibleItem->header()->setSelected(true);
      } else {
        collapsibleItem->setSelected(true);
      }
    } else {
      // Deselecting does not close the section; that is left to onCollapsableItemSelected().
      collapsibleItem->setSelected(false);
      collapsibleItem->itemList()->clearSelection();
    }
  }
}

QWidget* VTCollapsibleItemList::sectionParent() const {
  // The widget the layout is installed on, so a section created under it is not reparented when
  // inserted.
  return m_vLayout->parentWidget();
}

void VTCollapsibleItemList::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

}  // namespace vantora
