/*
 * Lays out a grid view in a scroll area above a row of item buttons and turns the button clicks
 * into changes of the model. Add, copy and remove work on the objects selected in the grid
 * controller, while purge works on the controller's object type. Selection changes in the view
 * lead to onSelectItem or onClearSelection, and clicks on a drop zone item are passed on as
 * dropZoneItemSelected. Without a controller the selection counts as empty, so the buttons change
 * no object.
 */
#include "GridViewSubTab.hpp"

#include "shared_gui_components/BaseApp.hpp"
#include "VTGridController.hpp"
#include "VTGridView.hpp"
#include "shared_gui_components/items/VTItem.hpp"
#include "shared_gui_components/tabs/VTItemSelectorButtons.hpp"

#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vantora {

GridViewSubTab::GridViewSubTab(bool isIP, const model::Model& model, QWidget* parent)
  : QWidget(parent),
    m_model(model),
    m_isIP(isIP),
    m_scrollLayout(new QVBoxLayout()),
    // Made under the sub-tab that shows them: a move would style them again.
    m_itemSelectorButtons(new VTItemSelectorButtons(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_scrollLayout->setContentsMargins(0, 0, 0, 0);
  m_scrollLayout->setSpacing(0);

  auto* scrollWidget = new QWidget();
  scrollWidget->setObjectName("ScrollWidget");
  scrollWidget->setStyleSheet("QWidget#ScrollWidget { background: transparent; }");
  // The layout was made without a parent; from here the scroll widget owns it, and views added to
  // it later become children of that widget.
  scrollWidget->setLayout(m_scrollLayout);

  // Made on its own: its bars take their look from the tree it is moved into.
  auto* scrollArea = new QScrollArea();
  scrollArea->setContentsMargins(0, 0, 0, 0);
  scrollArea->setFrameStyle(QFrame::NoFrame);
  scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scrollArea->setWidget(scrollWidget);
  scrollArea->setWidgetResizable(true);
  scrollArea->setBackgroundRole(QPalette::NoRole);
  layout->addWidget(scrollArea);

  m_itemSelectorButtons->hideDropZone();
  layout->addWidget(m_itemSelectorButtons, 0, Qt::AlignBottom);

  connect(m_itemSelectorButtons, &VTItemSelectorButtons::addClicked, this, &GridViewSubTab::onAddClicked);
  connect(m_itemSelectorButtons, &VTItemSelectorButtons::copyClicked, this, &GridViewSubTab::onCopyClicked);
  connect(m_itemSelectorButtons, &VTItemSelectorButtons::removeClicked, this, &GridViewSubTab::onRemoveClicked);
  connect(m_itemSelectorButtons, &VTItemSelectorButtons::purgeClicked, this, &GridViewSubTab::onPurgeClicked);
  // Connected before installGridView adds the controller's slots, and Qt runs slots in the order
  // of connection, so m_isIP is already new when the controller hears of the change.
  connect(this, &GridViewSubTab::toggleUnitsClicked, this, &GridViewSubTab::toggleUnits);
}

void GridViewSubTab::installGridView(VTGridView* view) {
  m_scrollLayout->addWidget(view, 0, Qt::AlignTop);
  connect(view, &VTGridView::dropZoneItemClicked, this, &GridViewSubTab::onDropZoneItemClicked);
  connect(view, &VTGridView::gridRowSelectionChanged, this, &GridViewSubTab::onGridRowSelectionChanged);
  // The controller must be set before the view is installed; otherwise these connections are not
  // made, and the grid does not follow cleared selections or unit changes from here.
  if (m_gridController) {
    connect(this, &GridViewSubTab::selectionCleared, m_gridController, &VTGridController::onSelectionCleared);
    connect(this, &GridViewSubTab::toggleUnitsClicked, m_gridController, &VTGridController::toggleUnitsClicked);
    connect(this, &GridViewSubTab::toggleUnitsClicked, m_gridController, &VTGridController::onToggleUnits);
  }
}

void GridViewSubTab::addObject(const model::ModelObject& object) {
  // Only the type of the given object counts; its values are not copied.
  addObject(object.iddObjectType());
}

void GridViewSubTab::copyObject(const model::ModelObject& object) {
  object.clone(m_model);
}

void GridViewSubTab::removeObject(model::ModelObject object) {
  object.remove();
}

std::set<model::ModelObject> GridViewSubTab::selectedObjects() const {
  return m_gridController ? m_gridController->selectedObjects() : std::set<model::ModelObject>();
}

void GridViewSubTab::onAddClicked() {
  const std::set<model::ModelObject> selected = selectedObjects();
  // With nothing selected, one object of the grid's type is added; with three rows selected, three
  // are added, each of its own row's type.
  if (selected.empty()) {
    if (m_gridController) {
      addObject(m_gridController->iddObjectType());
    }
    return;
  }
  for (const model::ModelObject& object : selected) {
    addObject(object);
  }
}

void GridViewSubTab::onCopyClicked() {
  // The loop runs over a set returned by value, so selection changes caused by the copying do not
  // disturb it.
  for (const model::ModelObject& object : selectedObjects()) {
    if (!object.handle().isNull()) {
      copyObject(object);
    }
  }
}

void GridViewSubTab::onRemoveClicked() {
  for (const model::ModelObject& object : selectedObjects()) {
    // An earlier removal may have taken this one along.
    if (!object.handle().isNull()) {
      removeObject(object);
    }
  }
  onClearSelection();
}

void GridViewSubTab::onPurgeClicked() {
  if (m_gridController) {
    purgeObjects(m_gridController->iddObjectType());
  }
  onClearSelection();
}

void GridViewSubTab::toggleUnits(bool isIP) {
  m_isIP = isIP;
}

void GridViewSubTab::onGridRowSelectionChanged(int numSelected, int /*numSelectable*/) {
  if (numSelected != 0) {
    onSelectItem();
  } else {
    onClearSelection();
  }
}

void GridViewSubTab::onDropZoneItemClicked(VTItem* item) {
  BaseApp* app = BaseApp::instance();
  // Without an application object or a current item resolver the click is dropped, even one that
  // carries no item.
  if (!app || !app->currentItemResolver()) {
    return;
  }
  if (item) {
    emit dropZoneItemSelected(item, item->itemId().isDefaulted());
  } else {
    // A null item is still reported, so that listeners learn that nothing is chosen; it has no
    // item id to ask, hence the plain false.
    emit dropZoneItemSelected(nullptr, false);
  }
}

}  // namespace vantora
