/*
 * Runs the online library dialog as three panes: a category tree with a search box, the result
 * cards, and the details of one card. A category click, the search button or a page change ends in
 * requestComponents, which shows the busy page and calls the central widget's setTid. That call
 * searches and signals back before it returns: noComponents when no card came, then
 * componentsReady, which brings the panes back.
 */
#include "BuildingComponentDialog.hpp"

#include "BuildingComponentDialogCentralWidget.hpp"
#include "Component.hpp"
#include "TIDItemModel.hpp"

#include "shared_gui_components/widgets/BusyWidget.hpp"

#include <roriruveru/core/Logger.hpp>

#include <QDomDocument>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace vantora {

namespace {

  QScrollArea* grayScrollArea(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameStyle(QFrame::NoFrame);
    area->setObjectName(QStringLiteral("GrayWidget"));
    area->setWidgetResizable(true);
    return area;
  }

  // Maps the filter type to its taxonomy resource. An unknown filter type leaves the path empty,
  // which is logged like a file that does not open, and the caller gets an empty document instead
  // of an error.
  QDomDocument taxonomyOf(const std::string& filterType) {
    QString resource;
    if (filterType == "components") {
      resource = QStringLiteral(":/library/tid_api.xml");
    } else if (filterType == "measures") {
      resource = QStringLiteral(":/shared_gui_components/taxonomy.xml");
    }
    QDomDocument document;
    QFile file(resource);
    if (resource.isEmpty() || !file.open(QFile::ReadOnly)) {
      logFree(Error, "BuildingComponentDialog", "Failed to open tid_api.xml or taxonomy.xml");
      return document;
    }
    document.setContent(file.readAll());
    return document;
  }

}  // namespace

// The filter type has to be set before createLayout, which reads it to choose the taxonomy and to
// make the first request.
BuildingComponentDialog::BuildingComponentDialog(const std::string& filterType, bool isRemote, QWidget* parent)
  : QDialog(parent), m_filterType(filterType) {
  createLayout(isRemote);
}

void BuildingComponentDialog::createLayout(bool isRemote) {
  setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                 | Qt::WindowCloseButtonHint);
  m_dlgTitle = isRemote ? tr("Online QMX") : tr("Local Library");
  setWindowTitle(m_dlgTitle);
  setModal(true);
  setSizeGripEnabled(true);
  setObjectName(QStringLiteral("BlueGradientWidget"));

  // Left pane: search row, title, category tree.
  auto* leftPane = new QWidget(this);
  leftPane->setObjectName(QStringLiteral("GrayWidget"));
  auto* leftLayout = new QVBoxLayout(leftPane);

  auto* searchButton = new QPushButton(leftPane);
  searchButton->setFixedSize(24, 24);
  searchButton->setToolTip(tr("Click to add a search term to the selected category"));
  searchButton->setStyleSheet(QStringLiteral(
    "QPushButton { border: none; background-image: url(\":/images/searchbox_magnifyingglass.png\"); }"));
  connect(searchButton, &QPushButton::clicked, this, &BuildingComponentDialog::on_searchButton);
  m_lineEdit = new QLineEdit(leftPane);
  auto* searchLayout = new QHBoxLayout();
  searchLayout->addWidget(searchButton);
  searchLayout->addWidget(m_lineEdit);
  leftLayout->addLayout(searchLayout);

  auto* categories = new QLabel(tr("Categories"), leftPane);
  categories->setObjectName(QStringLiteral("H1"));
  leftLayout->addWidget(categories);

  auto* model = new TIDItemModel(taxonomyOf(m_filterType), this);
  m_tidTreeView = new QTreeView(leftPane);
  m_tidTreeView->setHeaderHidden(true);
  m_tidTreeView->setModel(model);
  // Column 1 holds the category id that tidOf reads; it is hidden from the user but stays in the
  // model.
  m_tidTreeView->setColumnHidden(1, true);
  m_tidTreeView->setRootIsDecorated(true);
  connect(m_tidTreeView, &QTreeView::clicked, this, &BuildingComponentDialog::on_tidClicked);
  leftLayout->addWidget(m_tidTreeView, 10);
  leftLayout->addStretch();

  // Middle pane: the results.
  m_centralWidget = new BuildingComponentDialogCentralWidget();
  connect(m_centralWidget, &BuildingComponentDialogCentralWidget::headerClicked, this,
          &BuildingComponentDialog::headerClicked);
  // Connected before on_componentClicked below, so outside listeners hear of a click before the
  // details pane changes: Qt calls slots in the order they were connected.
  connect(m_centralWidget, &BuildingComponentDialogCentralWidget::componentClicked, this,
          &BuildingComponentDialog::componentClicked);
  connect(m_centralWidget, &BuildingComponentDialogCentralWidget::collapsibleComponentClicked, this,
          &BuildingComponentDialog::collapsibleComponentClicked);
  connect(m_centralWidget, &BuildingComponentDialogCentralWidget::getComponentsByPage, this,
          &BuildingComponentDialog::getComponentsByPage);
  connect(m_centralWidget, &BuildingComponentDialogCentralWidget::componentClicked, this,
          &BuildingComponentDialog::on_componentClicked);
  connect(m_centralWidget, &BuildingComponentDialogCentralWidget::componentsReady, this,
          &BuildingComponentDialog::on_componentsReady);
  connect(m_centralWidget, &BuildingComponentDialogCentralWidget::requestComponents, this,
          &BuildingComponentDialog::on_requestComponents);
  connect(m_centralWidget, &BuildingComponentDialogCentralWidget::noComponents, this,
          &BuildingComponentDialog::on_noComponents);

  QScrollArea* centralScrollArea = grayScrollArea(this);
  centralScrollArea->setWidget(m_centralWidget);
  m_rightScrollArea = grayScrollArea(this);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(leftPane);
  splitter->addWidget(centralScrollArea);
  splitter->addWidget(m_rightScrollArea);

  // Busy page.
  auto* busyPage = new QWidget(this);
  auto* busyLayout = new QVBoxLayout(busyPage);
  auto* searching = new QLabel(tr("Searching QMX..."), busyPage);
  searching->setObjectName(QStringLiteral("H1"));
  auto* busy = new BusyWidget(busyPage);
  busyLayout->addStretch();
  busyLayout->addWidget(searching, 0, Qt::AlignCenter);
  busyLayout->addWidget(busy, 0, Qt::AlignCenter);
  busyLayout->addStretch();
  m_timer = new QTimer(this);
  connect(m_timer, &QTimer::timeout, busy, &BusyWidget::rotate);

  // The page order matters: requestComponents shows index 0, the busy page, and on_componentsReady
  // shows index 1, the panes.
  m_stackedWidget = new QStackedWidget(this);
  m_stackedWidget->addWidget(busyPage);
  m_stackedWidget->addWidget(splitter);
  auto* mainLayout = new QHBoxLayout(this);
  mainLayout->addWidget(m_stackedWidget);

  // Open on the first page of the first category.
  const QModelIndex first = model->index(0, 0, QModelIndex());
  m_tidTreeView->setCurrentIndex(first);
  // This comes last because setTid signals back before it returns, and the slots use the stacked
  // widget, the timer and the details pane. With an empty taxonomy the index is invalid, and the
  // request goes out with category id 0 and an empty title.
  on_tidClicked(first);
}

bool BuildingComponentDialog::hasNewComponents() const {
  return m_centralWidget->hasNewComponents();
}

void BuildingComponentDialog::setHasNewComponents(bool hasNewComponents) {
  m_centralWidget->setHasNewComponents(hasNewComponents);
}

// Reads the id from column 1 of the row, whichever column the index points at. An invalid index
// gives 0, and so does text that is no number.
int BuildingComponentDialog::tidOf(const QModelIndex& index) {
  return index.isValid() ? index.sibling(index.row(), 1).data().toInt() : 0;
}

// A category click drops any search text. The current page is passed along, but setTid goes back
// to page 0 when the category or the text differs from the last request.
void BuildingComponentDialog::on_tidClicked(const QModelIndex& index) {
  m_lineEdit->clear();
  requestComponents(m_filterType, tidOf(index), m_centralWidget->pageIdx(), QString());
}

void BuildingComponentDialog::on_searchButton() {
  const QModelIndex index = m_tidTreeView->currentIndex();
  if (index.isValid()) {
    requestComponents(m_filterType, tidOf(index), m_centralWidget->pageIdx(), m_lineEdit->text());
  }
}

void BuildingComponentDialog::on_requestComponents(const std::string& filterType, int tids, int pageIdx,
                                                   const QString& searchString) {
  // Paging repeats the search that gave the shown results, so text typed since then but not
  // searched for is replaced.
  if (m_lineEdit->text() != searchString) {
    m_lineEdit->setText(searchString);
  }
  requestComponents(filterType, tids, pageIdx, searchString);
}

void BuildingComponentDialog::requestComponents(const std::string& filterType, int tids, int pageIdx,
                                                const QString& searchString) {
  m_timer->start(50);
  m_stackedWidget->setCurrentIndex(0);
  QModelIndex top = m_tidTreeView->currentIndex();
  // The title comes from the top-level ancestor, not from the selected category itself: with C
  // inside B inside A, a click on C gives the title A.
  while (top.isValid() && top.parent().isValid()) {
    top = top.parent();
  }
  const QString title = top.isValid() ? top.sibling(top.row(), 0).data().toString() : QString();
  m_centralWidget->setTid(filterType, tids, pageIdx, title, searchString);
}

// Hands the card over to the scroll area, which owns it from then on. m_expandedComponent only
// points at it and has to be renewed with each new card, since the old one is deleted.
void BuildingComponentDialog::showDetails(Component* card) {
  card->setCheckable(false);
  // The pane deletes the card it held.
  m_rightScrollArea->setWidget(card);
  m_expandedComponent = card;
}

void BuildingComponentDialog::on_componentClicked(bool /*checked*/) {
  Component* checked = m_centralWidget->checkedComponent();
  if (checked == nullptr) {
    return;
  }
  // A copy, because the scroll area owns what it shows, while the original belongs to the result
  // list and is deleted by the next setTid.
  showDetails(new Component(*checked));
}

void BuildingComponentDialog::on_noComponents() {
  showDetails(new Component(false, false, nullptr));
}

void BuildingComponentDialog::on_componentsReady() {
  m_stackedWidget->setCurrentIndex(1);
  m_timer->stop();
}

void BuildingComponentDialog::paintEvent(QPaintEvent* /*event*/) {
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

}  // namespace vantora
