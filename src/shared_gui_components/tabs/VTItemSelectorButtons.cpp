/*
 * Lays out a drop zone over a row of four buttons and turns drops and clicks into the panel's own
 * signals. It holds no selection state: the owner switches buttons on and off through the enable
 * and disable methods as its selection changes.
 */
#include "VTItemSelectorButtons.hpp"

#include "shared_gui_components/widgets/StyledBackground.hpp"
#include "shared_gui_components/dropzones/VTDropZone.hpp"
#include "shared_gui_components/lists/VTVectorController.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantora {

namespace {

  // The button starts without a parent; adding it to the installed button layout gives it one.
  // Callers pass the initial enabled state, which the panel's methods change later.
  QPushButton* makeButton(const char* objectName, const QString& toolTip, bool enabled) {
    auto* button = new QPushButton();
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setFixedSize(24, 24);
    button->setToolTip(toolTip);
    button->setEnabled(enabled);
    return button;
  }

}  // namespace

VTItemSelectorButtons::VTItemSelectorButtons(QWidget* parent) : QWidget(parent) {
  setObjectName("VTItemSelectorButtons");
  // The rule names this object, so the background and border don't spread to the child widgets.
  setStyleSheet("QWidget#VTItemSelectorButtons { background: #E6E6E6; border-top: 1px solid black; }");

  auto* layout = new QVBoxLayout();
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setLayout(layout);

  m_dropZoneLayout = new QHBoxLayout();
  m_dropZoneLayout->setContentsMargins(10, 10, 10, 10);

  // The controller keeps the zone empty, so a drop is passed on as a signal and the zone is free
  // for the next one.
  m_dropZone = new VTDropZone(new AlwaysEmptyDropZoneVectorController(), tr("Drag From Library"), QSize(0, 0), true);
  m_dropZoneLayout->addWidget(m_dropZone);
  m_dropZone->setMaxItems(1);
  layout->addLayout(m_dropZoneLayout);
  connect(m_dropZone, &VTDropZone::itemDropped, this, &VTItemSelectorButtons::itemDropped);

  auto* buttonBox = new QWidget();
  buttonBox->setObjectName("ButtonBox");
  buttonBox->setStyleSheet("QWidget#ButtonBox { background: #808080; border-top: 1px solid black; }");
  auto* buttonLayout = new QHBoxLayout();
  buttonLayout->setContentsMargins(10, 10, 10, 10);
  buttonLayout->setSpacing(5);
  buttonBox->setLayout(buttonLayout);
  layout->addWidget(buttonBox);

  m_addButton = makeButton("AddButton", tr("Add new object"), true);
  // Copy and remove need a selection, so they start disabled until the owner enables them; add and
  // purge work without one.
  m_copyButton = makeButton("CopyButton", tr("Copy selected object"), false);
  m_removeButton = makeButton("DeleteButton", tr("Remove selected objects"), false);
  m_purgeButton = makeButton("PurgeButton", tr("Purge unused objects"), true);

  buttonLayout->addWidget(m_addButton);
  buttonLayout->addWidget(m_copyButton);
  buttonLayout->addWidget(m_removeButton);
  // The stretch takes the spare width and pushes purge to the right edge, away from the other
  // three.
  buttonLayout->addStretch();
  buttonLayout->addWidget(m_purgeButton);

  // The checked flag of clicked() is dropped, since the panel's signals take no argument.
  connect(m_addButton, &QPushButton::clicked, this, &VTItemSelectorButtons::addClicked);
  connect(m_copyButton, &QPushButton::clicked, this, &VTItemSelectorButtons::copyClicked);
  connect(m_removeButton, &QPushButton::clicked, this, &VTItemSelectorButtons::removeClicked);
  connect(m_purgeButton, &QPushButton::clicked, this, &VTItemSelectorButtons::purgeClicked);
}

void VTItemSelectorButtons::enableAddButton() {
  m_addButton->setEnabled(true);
}

void VTItemSelectorButtons::disableAddButton() {
  m_addButton->setEnabled(false);
}

void VTItemSelectorButtons::enableCopyButton() {
  m_copyButton->setEnabled(true);
}

// A disabled button can't be clicked by the user, so its relayed signal stops as well.
void VTItemSelectorButtons::disableCopyButton() {
  m_copyButton->setEnabled(false);
}

void VTItemSelectorButtons::enableRemoveButton() {
  m_removeButton->setEnabled(true);
}

void VTItemSelectorButtons::disableRemoveButton() {
  m_removeButton->setEnabled(false);
}

void VTItemSelectorButtons::enablePurgeButton() {
  m_purgeButton->setEnabled(true);
}

void VTItemSelectorButtons::disablePurgeButton() {
  m_purgeButton->setEnabled(false);
}

// The margins belong to the layout, not to the zone, so hiding the zone alone would leave them
// set. No method here restores the 10 pixels.
void VTItemSelectorButtons::hideDropZone() {
  m_dropZone->hide();
  m_dropZoneLayout->setContentsMargins(0, 0, 0, 0);
}

void VTItemSelectorButtons::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

}  // namespace vantora
