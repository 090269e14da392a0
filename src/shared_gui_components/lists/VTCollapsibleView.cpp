/*
 * Builds a view that stacks a header above a content and shows or hides the content, and the
 * styled header bars to go with it. A click on a header's arrow button reaches the view through
 * the button's toggled signal; calls to expand or collapse take the same path from there on, so
 * arrow and content change together. The content's container holds the open or closed state, and
 * no separate flag is kept.
 */
#include "VTCollapsibleView.hpp"

#include "shared_gui_components/widgets/VTViewSwitcher.hpp"

#include <roriruveru/workflow/measure/MeasureEnums.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyleOption>
#include <QVBoxLayout>

namespace vantora {

namespace {

  constexpr int headerHeight = 30;
  constexpr int arrowSize = 11;

  // The checked rule's start must leave its brace open, because this function adds the image and
  // the closing brace. Without an own background image in that rule, a checked arrow would keep
  // the closed one.
  QString arrowStyle(const QString& closedImage, const QString& checkedRuleStart, const QString& openImage) {
    return QStringLiteral("QPushButton { border: none; background: transparent;")
           + QStringLiteral(" background-image: url(\"%1\");").arg(closedImage) + QStringLiteral(" } ")
           + checkedRuleStart + QStringLiteral(" background-image: url(\"%1\");").arg(openImage)
           + QStringLiteral(" } ");
  }

  void makeArrow(QPushButton* button, const QString& style) {
    // Only a checkable button emits toggled on a click, and that signal is what drives the view.
    button->setCheckable(true);
    button->setFixedSize(arrowSize, arrowSize);
    button->setStyleSheet(style);
  }

  // What every header sets up after handing its arrow to VTHeader.
  QHBoxLayout* setUpHeader(VTHeader* header, const QString& styleSheet) {
    // Ignored drops the width hint, so a long title does not force the surrounding layout wider.
    header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    header->setFixedHeight(headerHeight);
    header->setStyleSheet(styleSheet);
    auto* layout = new QHBoxLayout();
    layout->setContentsMargins(5, 0, 5, 0);
    header->setLayout(layout);
    return layout;
  }

  QLabel* titleLabel(const QString& styleSheet) {
    auto* label = new QLabel();
    label->setStyleSheet(styleSheet);
    return label;
  }

  const QString boldTitle = QStringLiteral("QLabel { font: bold; } ");

}  // namespace

VTHeader::VTHeader(QPushButton* toggleButton) : QPushButton(), toggleButton(toggleButton) {
  setFlat(true);
}

// Does not call the button's own painting, which would draw the button's frame; the generic widget
// primitive draws just the style sheet's background and border.
void VTHeader::paintEvent(QPaintEvent* /*event*/) {
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

VTCollapsibleView::VTCollapsibleView(bool alwaysExpanded, QWidget* parent)
  : QWidget(parent),
    m_headerContainer(new VTViewSwitcher()),
    m_contentContainer(new VTViewSwitcher()),
    m_alwaysExpanded(alwaysExpanded) {
  auto* layout = new QVBoxLayout();
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_headerContainer);
  layout->addWidget(m_contentContainer);
  setLayout(layout);
  m_contentContainer->hide();
}

void VTCollapsibleView::setHeader(QWidget* header) {
  // A replaced header stays alive, so without this its arrow would go on opening and closing the
  // view.
  if (m_collapsibleHeader) {
    disconnect(m_collapsibleHeader->toggleButton, &QPushButton::toggled, this, &VTCollapsibleView::setExpanded);
  }
  m_headerContainer->setView(header);
  // A header of another type gives null here: it is shown, but only calls to the view's slots can
  // then open or close the content.
  m_collapsibleHeader = qobject_cast<VTHeader*>(header);
  if (m_collapsibleHeader && m_collapsibleHeader->toggleButton) {
    connect(m_collapsibleHeader->toggleButton, &QPushButton::toggled, this, &VTCollapsibleView::setExpanded);
  }
}

void VTCollapsibleView::setContent(QWidget* content) {
  // Visibility belongs to the container, so content set while the view is collapsed stays out of
  // sight until it expands.
  m_contentContainer->setView(content);
}

void VTCollapsibleView::expand() {
  setExpanded(true);
}

void VTCollapsibleView::collapse() {
  setExpanded(false);
}

void VTCollapsibleView::setExpanded(bool expanded) {
  // With m_alwaysExpanded set, false still gives true: a click that unchecks the arrow is undone
  // by the next line, and the content stays.
  const bool show = m_alwaysExpanded || expanded;
  setToggleChecked(show);
  m_contentContainer->setVisible(show);
}

bool VTCollapsibleView::isExpanded() const {
  // Asks for the explicit hidden state, since isVisible() would also be false for an expanded view
  // whose parent is not shown.
  return !m_contentContainer->isHidden();
}

void VTCollapsibleView::setToggleChecked(bool checked) {
  if (m_collapsibleHeader && m_collapsibleHeader->toggleButton) {
    // No toggled comes back into setExpanded.
    const QSignalBlocker blocker(m_collapsibleHeader->toggleButton);
    // The blocked signal reaches no other listener either: code connected to toggled hears of
    // clicks, but not of expand() or collapse().
    m_collapsibleHeader->toggleButton->setChecked(checked);
  }
}

HeaderToggleButton::HeaderToggleButton(QWidget* parent) : QPushButton(parent) {
  makeArrow(this, arrowStyle(QStringLiteral(":/images/toggle_arrow_closed2.png"),
                             QStringLiteral("QPushButton:checked { border: none; "),
                             QStringLiteral(":/images/toggle_arrow.png")));
}

LightHeaderToggleButton::LightHeaderToggleButton() : QPushButton() {
  makeArrow(this, arrowStyle(QStringLiteral(":/images/toggle_arrow_closed.png"), QStringLiteral("QPushButton:checked {"),
                             QStringLiteral(":/images/toggle_arrow.png")));
}

DarkGradientHeader::DarkGradientHeader(QWidget* parent) : VTHeader(new LightHeaderToggleButton()) {
  if (parent != nullptr) {
    setParent(parent);
  }
  // Style sheets write the namespace separator :: as two dashes. The selector matches the class
  // name that Q_OBJECT provides, so renaming the class or its namespace means changing this string
  // too.
  QHBoxLayout* layout =
    setUpHeader(this, QStringLiteral("vantora--DarkGradientHeader { "
                                     "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                                     "stop: 0 #575757, stop: 0.2 #6C6C6C, stop: 1 #393939); "
                                     "} "));
  layout->setSpacing(5);
  label = titleLabel(QStringLiteral("QLabel { font: bold; color: white; } "));
  layout->addWidget(toggleButton);
  layout->addWidget(label);
}

LightGradientHeader::LightGradientHeader() : VTHeader(new HeaderToggleButton()) {
  QHBoxLayout* layout = setUpHeader(this, QStringLiteral("vantora--LightGradientHeader { "
                                                         "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                                                         "stop: 0 #E5E5E5, stop: 1 #807E7E); "
                                                         "} "));
  layout->setSpacing(5);
  imageLabel = new QLabel();
  imageLabel->setFixedSize(25, 25);
  // A hidden label takes no room in the layout, so the title sits next to the arrow until a
  // measure type with an icon is set.
  imageLabel->hide();
  label = titleLabel(boldTitle);
  layout->addWidget(toggleButton);
  layout->addWidget(imageLabel);
  layout->addWidget(label);
}

void LightGradientHeader::setMeasureType(const MeasureType& measureType) {
  QString path;
  switch (measureType.value()) {
    case MeasureType::ModelMeasure:
      path = QStringLiteral(":/images/vantora_measure_icon.png");
      break;
    case MeasureType::EnergyPlusMeasure:
      path = QStringLiteral(":/images/energyplus_measure_icon.png");
      break;
    case MeasureType::ReportingMeasure:
      path = QStringLiteral(":/images/report_measure_icon.png");
      break;
    default:
      imageLabel->hide();
      return;
  }
  imageLabel->setPixmap(QPixmap(path).scaled(25, 25, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  imageLabel->show();
}

LightHeader::LightHeader() : VTHeader(new HeaderToggleButton()) {
  QHBoxLayout* layout = setUpHeader(this, QStringLiteral("vantora--LightHeader { "
                                                         "background: #E0E0E0; "
                                                         "} "));
  label = titleLabel(boldTitle);
  // Adds to the left margin of 5, so the arrow starts 20 pixels in.
  layout->addSpacing(15);
  layout->addWidget(toggleButton);
  layout->addWidget(label);
}

}  // namespace vantora
