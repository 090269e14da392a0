/*
 * Shows the templates in an icon list and the current one's texts in a details pane, with buttons
 * to open, import, choose or exit. The constructor builds the widgets and the wiring; a click in
 * the list then refills the pane, while Choose reads the list's current row and acts on its
 * number. Model, pane and Choose thus meet in the row order of one constant table. The top band is
 * painted by hand and kept free of widgets, because it also serves to drag the view.
 */
#include "StartupView.hpp"

#include <model_editor/DialogService.hpp>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace vantora {

namespace {

  // The band at the top that carries the painted header and moves the view.
  constexpr int kHeaderHeight = 50;

  // The texts are untranslated source strings; they are translated when the model is asked for
  // them.
  struct TemplateRow
  {
    const char* image;
    const char* title;
    const char* description;
  };

  // The order is part of the behaviour: newFromTemplateSlot takes row 0 as the empty model and row
  // 1 as the wizard. A new row needs a branch there too.
  const std::array<TemplateRow, 2> kTemplates = {{
    {":/images/vtm-icon-open.png", QT_TRANSLATE_NOOP("vantora::StartupView", "Empty Building Model"),
     QT_TRANSLATE_NOOP("vantora::StartupView",
                       "Create a new empty building model.  Start here if you want to add your own Zones and HVAC "
                       "Systems.")},
    {":/images/wizard.png", QT_TRANSLATE_NOOP("vantora::StartupView", "Building Model From Wizard"),
     QT_TRANSLATE_NOOP("vantora::StartupView",
                       "Create a new building model using a wizard.  This option will create a complete building "
                       "model through a series of basic inputs.")},
  }};

  // The context must equal the one in the table's QT_TRANSLATE_NOOP marks, or the lookup finds no
  // translation and returns the source text.
  QString templateText(const char* text) {
    return QCoreApplication::translate("vantora::StartupView", text);
  }

  // Made without a parent; the layout that takes the panel in gives it one, and with it an owner.
  QWidget* panel(const QString& styleSheet) {
    auto* widget = new QWidget();
    widget->setStyleSheet(styleSheet);
    return widget;
  }

  QToolButton* startupButton(const QString& text, const QString& icon) {
    auto* button = new QToolButton();
    button->setText(text);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(40, 40));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setStyleSheet(QStringLiteral("QToolButton { font: bold; }"));
    return button;
  }

  QPushButton* footerButton(const QString& text) {
    auto* button = new QPushButton(text);
    button->setMinimumSize(99, 28);
    button->setStyleSheet(QStringLiteral("QPushButton { font: bold; }"));
    return button;
  }

  const QString kPanelStyle = QStringLiteral("QWidget { background: #F2F2F2; }");
  const QString kBoldLabelStyle = QStringLiteral("QLabel { font: bold }");

}  // namespace

// ---------------------------------------------------------------- TemplateListModel

int TemplateListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a row, and rows of a flat list have no children.
  return parent.isValid() ? 0 : static_cast<int>(kTemplates.size());
}

QVariant TemplateListModel::data(const QModelIndex& index, int role) const {
  // The empty QVariant turns into an empty string, which showDetailsForItem relies on to leave the
  // pane blank for an invalid index.
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(kTemplates.size())) {
    return {};
  }
  const TemplateRow& row = kTemplates.at(static_cast<std::size_t>(index.row()));
  switch (role) {
    case Qt::DecorationRole:
      // The image is fitted into 85 by 85 without distortion, inside the 100 by 100 cell of the
      // size hint: 425 by 85 pixels become 85 by 17. It is loaded and scaled anew at each request.
      return QPixmap(QString::fromLatin1(row.image)).scaled(85, 85, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    case Qt::ToolTipRole:
      return templateText(row.title);
    case Qt::WhatsThisRole:
      return templateText(row.description);
    case Qt::SizeHintRole:
      return QSize(100, 100);
    default:
      return {};
  }
}

Qt::ItemFlags TemplateListModel::flags(const QModelIndex& /*index*/) const {
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// ---------------------------------------------------------------- StartupView

StartupView::StartupView(QWidget* parent)
  : QWidget(parent),
    m_headerDrag(kHeaderHeight),
    m_templateListModel(std::make_shared<TemplateListModel>()),
    m_listView(new QListView()),
    m_projectDetailsView(panel(kPanelStyle)) {
  // Style sheets write the namespace's "::" as "--", since a colon starts a state or subcontrol
  // there.
  setStyleSheet(QStringLiteral("vantora--StartupView { background: #E6E6E6; }"));
  setWindowFlags(Qt::CustomizeWindowHint);

  // Recent projects, open and import.
  auto* recentProjects = panel(kPanelStyle);
  auto* recentLayout = new QVBoxLayout(recentProjects);
  recentLayout->setContentsMargins(10, 10, 10, 10);
  auto* recentLabel = new QLabel(tr("Recent Projects"));
  recentLabel->setStyleSheet(kBoldLabelStyle);
  recentLayout->addWidget(recentLabel, 0, Qt::AlignTop);

  auto* openButton = startupButton(tr("Open File"), QStringLiteral(":/images/open_file.png"));
  connect(openButton, &QToolButton::clicked, this, &StartupView::openClicked);
  auto* importButton = startupButton(tr("Import Idf"), QStringLiteral(":/images/import_file.png"));
  connect(importButton, &QToolButton::clicked, this, &StartupView::importClicked);

  auto* leftColumn = new QVBoxLayout();
  leftColumn->addWidget(recentProjects);
  leftColumn->addWidget(openButton);
  leftColumn->addWidget(importButton);

  // Templates.
  auto* templates = panel(kPanelStyle);
  templates->setFixedWidth(238);
  auto* templatesLayout = new QVBoxLayout(templates);
  templatesLayout->setContentsMargins(10, 10, 10, 10);
  auto* templatesLabel = new QLabel(tr("Create New From Template"));
  templatesLabel->setStyleSheet(kBoldLabelStyle);
  templatesLayout->addWidget(templatesLabel);
  // The list does not own its model; m_templateListModel keeps it alive.
  m_listView->setModel(m_templateListModel.get());
  m_listView->setViewMode(QListView::IconMode);
  m_listView->setFlow(QListView::LeftToRight);
  m_listView->setUniformItemSizes(true);
  m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
  // Without focus the arrow keys cannot move the current row, which would leave the pane showing
  // another row's details.
  m_listView->setFocusPolicy(Qt::NoFocus);
  templatesLayout->addWidget(m_listView);
  // Only a mouse click gives this signal. Code that sets the current index must refresh the pane
  // itself, as the end of this constructor does.
  connect(m_listView, &QListView::clicked, this, &StartupView::showDetailsForItem);

  // Details of the chosen template.
  auto* detailsLayout = new QVBoxLayout(m_projectDetailsView);
  detailsLayout->setContentsMargins(10, 10, 10, 10);

  auto* columns = new QHBoxLayout();
  columns->addLayout(leftColumn);
  columns->addWidget(templates);
  // The stretch of 1 gives spare width to the details pane.
  columns->addWidget(m_projectDetailsView, 1);

  auto* footer = new QWidget();
  // The name limits the style to the footer; a plain QWidget selector would reach its buttons as
  // well.
  footer->setObjectName(QStringLiteral("FooterView"));
  footer->setStyleSheet(QStringLiteral("QWidget#FooterView { background: #E6E6E6; }"));
  footer->setFixedHeight(50);
  auto* footerLayout = new QHBoxLayout(footer);
  footerLayout->setSpacing(25);
  footerLayout->setContentsMargins(0, 0, 0, 0);
  footerLayout->addStretch();
  auto* exitButton = footerButton(tr("Exit"));
  auto* chooseButton = footerButton(tr("Choose"));
  footerLayout->addWidget(exitButton);
  footerLayout->addWidget(chooseButton);
  // By name: the running application's own quit, which asks about changes.
  connect(exitButton, SIGNAL(clicked()), QCoreApplication::instance(), SLOT(quit()));
  connect(chooseButton, &QPushButton::clicked, this, &StartupView::newFromTemplateSlot);

  auto* layout = new QVBoxLayout(this);
  // Keeps the widgets below the painted header, so that presses on the band reach this view.
  layout->addSpacing(kHeaderHeight);
  layout->addLayout(columns);
  layout->addWidget(footer);

  m_listView->setCurrentIndex(m_templateListModel->index(0, 0));
  showDetailsForItem(m_templateListModel->index(0, 0));
}

QSize StartupView::sizeHint() const {
  return {800, 500};
}

void StartupView::newFromTemplateSlot() {
  // With no current item the row is -1, which matches neither branch, so Choose then does nothing.
  const int row = m_listView->currentIndex().row();
  if (row == 0) {
    emit newFromTemplate(NEWFROM_EMPTY);
  } else if (row == 1) {
    QMessageBox box(this);
    box.setStandardButtons(QMessageBox::Ok);
    box.setText(tr("Sorry the wizard option is not available yet."));
    DialogService::instance().exec(box);
  }
}

void StartupView::showDetailsForItem(const QModelIndex& index) {
  QLayout* layout = m_projectDetailsView->layout();
  // A layout item does not own its widget, so both are deleted. takeAt(0) returns null once the
  // layout is empty, which ends the loop.
  while (QLayoutItem* item = layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const QString title = m_templateListModel->data(index, Qt::ToolTipRole).toString();
  if (!title.isEmpty()) {
    auto* label = new QLabel(title);
    label->setStyleSheet(kBoldLabelStyle);
    layout->addWidget(label);
  }
  const QString description = m_templateListModel->data(index, Qt::WhatsThisRole).toString();
  if (!description.isEmpty()) {
    // This constructor reads its text as HTML, so a "<" or "&" in a description or its translation
    // counts as markup.
    auto* text = new QTextEdit(description);
    text->setStyleSheet(QStringLiteral("QTextEdit { border: none; }"));
    text->setReadOnly(true);
    layout->addWidget(text);
  }
}

void StartupView::mousePressEvent(QMouseEvent* event) {
  m_headerDrag.press(*this, event);
}

void StartupView::mouseMoveEvent(QMouseEvent* event) {
  m_headerDrag.move(*this, event);
}

void StartupView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QPixmap strip(QStringLiteral(":/images/header-backgnd-1px-wide.png"));
  // The strip is one pixel wide and is repeated for each column, x = 0 to 799 at a width of 800,
  // so the band fills any width. The header image comes afterwards, on top of it.
  for (int x = 0; x < width(); ++x) {
    painter.drawPixmap(x, 0, strip);
  }
  painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/images/image_header.png")));
}

void StartupView::resizeEvent(QResizeEvent* /*event*/) {}

}  // namespace vantora
