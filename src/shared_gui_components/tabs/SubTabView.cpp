/*
 * Joins a selector, an inspector and a buttons panel made here into one page, and relays their
 * signals by connecting signal to signal, so a controller need only know the page. The relays
 * don't depend on the layout flag, so both layouts report alike. A click on an inspector drop zone
 * item travels through the page's own signal to a virtual slot that a subclass can override.
 */
#include "SubTabView.hpp"

#include "shared_gui_components/widgets/StyledBackground.hpp"
#include "VTObjectPaneView.hpp"
#include "shared_gui_components/lists/VTItemSelector.hpp"
#include "shared_gui_components/tabs/VTItemSelectorButtons.hpp"

#include <QVBoxLayout>

namespace vantora {

SubTabView::SubTabView(VTItemSelector* itemSelector, VTInspectorView* inspectorView, bool gridSubTabLayout,
                       QWidget* parent)
  : QSplitter(parent), m_itemSelector(itemSelector), m_inspectorView(inspectorView) {
  setObjectName("GrayWidgetWithLeftTopBorders");

  connect(m_itemSelector, &VTItemSelector::itemSelected, this, &SubTabView::itemSelected);
  connect(m_itemSelector, &VTItemSelector::itemRemoveClicked, this, &SubTabView::itemRemoveClicked);
  connect(m_itemSelector, &VTItemSelector::itemReplacementDropped, this, &SubTabView::itemReplacementDropped);
  connect(m_itemSelector, &VTItemSelector::selectionCleared, this, &SubTabView::selectionCleared);
  connect(m_inspectorView, &VTInspectorView::dropZoneItemClicked, this, &SubTabView::dropZoneItemClicked);
  // The slot is virtual and is looked up when the signal fires, so an override runs although the
  // connection is made in the base constructor.
  connect(this, &SubTabView::dropZoneItemClicked, this, &SubTabView::onDropZoneItemClicked);

  auto* leftWidget = new QWidget();
  // Added first, so the left column is pane 0 of the splitter, which now owns it.
  addWidget(leftWidget);
  // Made in the pane that shows them, so that they are styled once.
  m_itemSelectorButtons = new VTItemSelectorButtons(leftWidget);
  connect(m_itemSelectorButtons, &VTItemSelectorButtons::itemDropped, this, &SubTabView::itemDropped);
  connect(m_itemSelectorButtons, &VTItemSelectorButtons::addClicked, this, &SubTabView::addClicked);
  connect(m_itemSelectorButtons, &VTItemSelectorButtons::copyClicked, this, &SubTabView::copyClicked);
  connect(m_itemSelectorButtons, &VTItemSelectorButtons::removeClicked, this, &SubTabView::removeClicked);
  connect(m_itemSelectorButtons, &VTItemSelectorButtons::purgeClicked, this, &SubTabView::purgeClicked);
  connect(m_itemSelectorButtons, &VTItemSelectorButtons::downloadComponentsClicked, this,
          &SubTabView::downloadComponentsClicked);

  auto* leftLayout = new QVBoxLayout();
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->setSpacing(0);
  leftWidget->setLayout(leftLayout);

  if (gridSubTabLayout) {
    leftLayout->addWidget(m_inspectorView);
    m_itemSelectorButtons->hideDropZone();
    leftLayout->addWidget(m_itemSelectorButtons);
    // In no layout and never shown, but owned, and its signals still count. A
    // child of the splitter itself would become one of its panes.
    m_itemSelector->setParent(leftWidget);
    m_itemSelector->hide();
  } else {
    leftLayout->addWidget(m_itemSelector, 10);
    leftLayout->addWidget(m_itemSelectorButtons, 0);
    addWidget(m_inspectorView);
    // Pane 1 is the inspector. The huge factor gives it nearly all the extra width when the
    // splitter grows, while the list column keeps its own.
    setStretchFactor(1, 100000);
  }
}

// Empty rather than pure, so a page with no use for these clicks needs no subclass.
void SubTabView::onDropZoneItemClicked(VTItem* /*item*/) {}

void SubTabView::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

}  // namespace vantora
