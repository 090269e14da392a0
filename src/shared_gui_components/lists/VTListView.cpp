/*
 * Shows the rows of a list controller as a column of widgets made by a delegate. The position in
 * the layout stands for the row number, so the controller's signals can insert, remove or replace
 * one widget by index, while a reset empties the column and fills it again. Each widget is paired
 * with its row object, first as shown and, once taken out of the column, as retired, until the
 * widget's destroyed signal drops the pair.
 */
#include "VTListView.hpp"

#include "shared_gui_components/widgets/StyledBackground.hpp"

#include <roriruveru/core/Logger.hpp>

#include <QGraphicsObject>
#include <QScrollArea>
#include <QVBoxLayout>

#include <boost/assert.hpp>

#include <string>

namespace vantora {

QWidget* VTItemDelegate::view(QSharedPointer<VTListItem> /*dataSource*/) {
  return new QWidget();
}

QGraphicsObject* VTGraphicsItemDelegate::view(QSharedPointer<VTListItem> /*dataSource*/) {
  return nullptr;
}

VTListView::VTListView(bool scrollable, QWidget* parent)
  : QWidget(parent), m_delegate(QSharedPointer<VTItemDelegate>::create()), m_scrollable(scrollable) {
  m_mainLayout = new QVBoxLayout();
  // Keeps the widget at least as tall as its rows need, so in a scroll area the rows overflow and
  // scroll instead of being squeezed.
  m_mainLayout->setSizeConstraint(QLayout::SetMinimumSize);
  m_mainLayout->setAlignment(Qt::AlignTop);

  if (m_scrollable) {
    auto* scrollWidget = new QWidget();
    scrollWidget->setObjectName("ScrollWidget");
    // The object name in the selector keeps the transparent background from spreading to the row
    // widgets inside.
    scrollWidget->setStyleSheet("QWidget#ScrollWidget { background: transparent; }");
    scrollWidget->setLayout(m_mainLayout);

    m_scrollArea = new QScrollArea();
    m_scrollArea->setFrameStyle(0);
    m_scrollArea->setWidget(scrollWidget);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setBackgroundRole(QPalette::NoRole);

    auto* outerLayout = new QVBoxLayout();
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->addWidget(m_scrollArea);
    setLayout(outerLayout);
  } else {
    setLayout(m_mainLayout);
  }

  m_mainLayout->setContentsMargins(5, 5, 5, 5);
  m_mainLayout->setSpacing(5);
}

// Every widget in both maps is disconnected before the first one is deleted; otherwise removePair
// would erase from the map the loop is walking. Retired widgets still waiting for their
// deleteLater are deleted here too.
VTListView::~VTListView() {
  // Row widgets go before the row objects they show.
  for (auto* pairs : {&m_widgetItemPairs, &m_retiredPairs}) {
    for (const auto& [object, item] : *pairs) {
      disconnect(object, &QObject::destroyed, this, &VTListView::removePair);
    }
  }
  for (auto* pairs : {&m_widgetItemPairs, &m_retiredPairs}) {
    for (const auto& [object, item] : *pairs) {
      delete object;
    }
    pairs->clear();
  }
  m_listController.reset();
  m_delegate.reset();
}

void VTListView::setListController(QSharedPointer<VTListController> listController) {
  if (m_listController) {
    disconnect(m_listController.data(), nullptr, this, nullptr);
  }
  m_listController = std::move(listController);
  if (m_listController) {
    connect(m_listController.data(), &VTListController::itemInserted, this, &VTListView::insertItemView);
    connect(m_listController.data(), &VTListController::itemRemoved, this, &VTListView::removeItemView);
    connect(m_listController.data(), &VTListController::itemChanged, this, &VTListView::refreshItemView);
    connect(m_listController.data(), &VTListController::modelReset, this, &VTListView::refreshAllViews);
  }
  refreshAllViews();
}

void VTListView::setDelegate(QSharedPointer<VTItemDelegate> delegate) {
  if (!delegate) {
    return;
  }
  m_delegate = std::move(delegate);
  refreshAllViews();
}

void VTListView::setSpacing(int spacing) {
  m_mainLayout->setSpacing(spacing);
}

void VTListView::setContentsMargins(int left, int top, int right, int bottom) {
  m_mainLayout->setContentsMargins(left, top, right, bottom);
}

// Read from the layout, because the pair map is sorted by address and not by row.
std::vector<QWidget*> VTListView::rowWidgets() const {
  std::vector<QWidget*> result;
  for (int i = 0; i < m_mainLayout->count(); ++i) {
    if (QWidget* widget = m_mainLayout->itemAt(i)->widget()) {
      result.push_back(widget);
    }
  }
  return result;
}

// A call made while rows are being rebuilt, such as from a delegate's view(), only sets
// m_refreshAgain. The outer call then empties the column and fills it once more, however many such
// calls came in.
void VTListView::refreshAllViews() {
  if (m_refreshing) {
    m_refreshAgain = true;
    return;
  }
  m_refreshing = true;
  do {
    m_refreshAgain = false;
    while (QLayoutItem* item = m_mainLayout->takeAt(0)) {
      QWidget* widget = item->widget();
      BOOST_ASSERT(widget);
      if (widget != nullptr) {
        retire(widget);
      }
      delete item;
    }
    if (m_listController) {
      const int n = m_listController->count();
      for (int i = 0; i < n; ++i) {
        insertItemView(i);
      }
    }
  } while (m_refreshAgain);
  m_refreshing = false;
}

// Row i must end up at layout position i, since later removals and changes find the widget by that
// number. The controller therefore has to give a row object, and the delegate a widget, for each
// row.
void VTListView::insertItemView(int i) {
  BOOST_ASSERT(m_listController);
  if (!m_listController) {
    return;
  }
  QSharedPointer<VTListItem> itemData = m_listController->itemAt(i);
  BOOST_ASSERT(itemData);
  if (!itemData) {
    return;
  }
  QWidget* widget = m_delegate->view(itemData);
  BOOST_ASSERT(widget);
  if (widget == nullptr) {
    return;
  }
  // The width hint is ignored so that a wide row cannot widen the column; the height stays at the
  // widget's size hint.
  widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  m_mainLayout->insertWidget(i, widget);
  m_widgetItemPairs[widget] = itemData;
  connect(widget, &QObject::destroyed, this, &VTListView::removePair);
}

void VTListView::removeItemView(int i) {
  QLayoutItem* item = m_mainLayout->takeAt(i);
  BOOST_ASSERT(item);
  if (item == nullptr) {
    return;
  }
  QWidget* widget = item->widget();
  BOOST_ASSERT(widget);
  if (widget != nullptr) {
    retire(widget);
  }
  // takeAt hands over the layout item, which is separate from the widget it held.
  delete item;
}

// Runs while the widget is being destroyed, so `object` serves as a key only and must not be cast
// back to a widget.
void VTListView::removePair(QObject* object) {
  m_widgetItemPairs.erase(object);
  m_retiredPairs.erase(object);
}

// Replaces row i when it is shown, otherwise just inserts it. With three rows shown, 2 replaces
// the last one and 3 adds a fourth.
void VTListView::refreshItemView(int i) {
  if (i < static_cast<int>(m_widgetItemPairs.size())) {
    removeItemView(i);
  } else {
    logFree(Trace, "vantora.shared_gui_components.VTListView",
            "Not calling removeItemView(" + std::to_string(i) + "), because the list is not that long.");
  }
  insertItemView(i);
}

void VTListView::retire(QWidget* widget) {
  widget->hide();
  // Moving the pair keeps the row object alive until the widget is gone, and keeps the size of
  // m_widgetItemPairs equal to the number of shown rows, which refreshItemView relies on.
  auto it = m_widgetItemPairs.find(widget);
  if (it != m_widgetItemPairs.end()) {
    m_retiredPairs.insert(*it);
    m_widgetItemPairs.erase(it);
  }
  widget->deleteLater();
}

void VTListView::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

}  // namespace vantora
