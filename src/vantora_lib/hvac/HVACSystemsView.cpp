/*
 * Assembles the tab's page in the constructors: a toolbar above a view switcher, where the toolbar
 * places a two-page stack (label or buttons) beside the system combo box. No signal is connected
 * here; the child widgets are left in public members for others to wire and fill. The graphics
 * view zooms purely through its transform, which its constructor sets by way of resetZoom.
 */
#include "HVACSystemsView.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vantora {

namespace {

  // The button is made without a parent; adding it to a page's layout hands its ownership to that
  // page.
  QPushButton* flatButton(const char* objectName, int side) {
    auto* button = new QPushButton();
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFlat(true);
    button->setFixedSize(side, side);
    return button;
  }

  GrayButton* viewButton(const char* text, QButtonGroup* group) {
    auto* button = new GrayButton();
    button->setText(QString::fromLatin1(text));
    button->setCheckable(true);
    group->addButton(button);
    return button;
  }

}  // namespace

HVACSystemsTabView::HVACSystemsTabView(QWidget* parent) : MainTabView(QStringLiteral("HVAC Systems"), MAIN_TAB, parent) {}

HVACToolbarView::HVACToolbarView() {
  // The style sheet paints the grey bar.
  setAttribute(Qt::WA_StyledBackground, true);
  setObjectName(QStringLiteral("NavigatorWidget"));
  // The selector matches the object name set just above, so the grey background and border stay
  // off the child widgets; the two names must change together.
  setStyleSheet(QStringLiteral("QWidget#NavigatorWidget { ") + QStringLiteral("background: #808080; ")
                + QStringLiteral("border-bottom: 1px solid black; ") + QStringLiteral("}"));

  auto* mainLayout = new QHBoxLayout(this);
  mainLayout->setContentsMargins(5, 5, 5, 5);
  mainLayout->setSpacing(5);

  stackedWidget = new QStackedWidget();
  stackedWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  mainLayout->addWidget(stackedWidget);

  auto* labelPage = new QWidget();
  auto* labelLayout = new QHBoxLayout(labelPage);
  labelLayout->setContentsMargins(0, 0, 0, 0);
  labelLayout->setSpacing(5);
  labelLayout->setAlignment(Qt::AlignLeft);
  label = new QLabel();
  label->setObjectName(QStringLiteral("H2"));
  labelLayout->addWidget(label);
  stackedWidget->addWidget(labelPage);

  auto* buttonPage = new QWidget();
  auto* buttonLayout = new QHBoxLayout(buttonPage);
  buttonLayout->setContentsMargins(0, 0, 0, 0);
  buttonLayout->setSpacing(5);

  addButton = flatButton("AddButton", 24);
  copyButton = flatButton("CopyButton", 24);
  deleteButton = flatButton("DeleteButton", 24);
  buttonLayout->addWidget(addButton);
  buttonLayout->addWidget(copyButton);
  buttonLayout->addWidget(deleteButton);
  buttonLayout->addStretch();

  // The exclusive group unchecks the other view buttons when one is checked. With Layout checked
  // below, one view is selected from the start.
  auto* viewGroup = new QButtonGroup(this);
  viewGroup->setExclusive(true);
  topologyButton = viewButton("Layout", viewGroup);
  controlsButton = viewButton("Control", viewGroup);
  gridButton = viewButton("Grid", viewGroup);
  topologyButton->setChecked(true);
  buttonLayout->addWidget(topologyButton);
  buttonLayout->addWidget(controlsButton);
  buttonLayout->addWidget(gridButton);
  buttonLayout->addStretch();

  zoomInButton = flatButton("ZoomInButton", 20);
  zoomOutButton = flatButton("ZoomOutButton", 20);
  buttonLayout->addWidget(zoomInButton);
  buttonLayout->addWidget(zoomOutButton);
  buttonLayout->addStretch();
  stackedWidget->addWidget(buttonPage);

  // The combo box sits beside the stack, not inside it, so it stays visible whichever of the two
  // pages is shown.
  systemComboBox = new VTComboBox2();
  systemComboBox->setMinimumContentsLength(40);
  systemComboBox->setEnabled(true);
  mainLayout->addWidget(systemComboBox);

  stackedWidget->setCurrentIndex(0);
}

// The indexes follow the order of the addWidget calls in the constructor: the label page was added
// first (0), the button page second (1).
void HVACToolbarView::showControls(bool show) {
  stackedWidget->setCurrentIndex(show ? 1 : 0);
}

HVACSystemsView::HVACSystemsView() {
  setAttribute(Qt::WA_StyledBackground, true);
  setObjectName(QStringLiteral("GrayWidgetWithLeftTopBorders"));

  auto* mainLayout = new QVBoxLayout(this);
  mainLayout->setContentsMargins(1, 1, 0, 0);
  mainLayout->setSpacing(0);
  mainLayout->setAlignment(Qt::AlignTop);

  hvacToolbarView = new HVACToolbarView();
  mainLayout->addWidget(hvacToolbarView);

  mainViewSwitcher = new VTViewSwitcher();
  mainLayout->addWidget(mainViewSwitcher);
}

QSize HVACSystemsView::sizeHint() const {
  return {800, 550};
}

HVACGraphicsView::HVACGraphicsView(QWidget* parent) : QGraphicsView(parent) {
  setAcceptDrops(true);
  setAttribute(Qt::WA_AcceptTouchEvents, false);
  resetZoom();
  setObjectName(QStringLiteral("GrayWidget"));
}

void HVACGraphicsView::zoomIn() {
  scale(1.25, 1.25);
}

// 0.8 is the inverse of 1.25, so one step out undoes one step in: 0.65 goes to 0.8125 and back to
// 0.65.
void HVACGraphicsView::zoomOut() {
  scale(0.8, 0.8);
}

void HVACGraphicsView::resetZoom() {
  // scale multiplies the current transform, so it has to be cleared first; otherwise each reset
  // would shrink the view further.
  resetTransform();
  scale(defaultScale, defaultScale);
}

}  // namespace vantora
