/*
 * Stacks a checkable header button over a panel in one widget. A click changes the button's
 * checked state, and the toggled signal then goes to two slots: the header's own, which swaps
 * arrow and background, and the section's, which shows or hides the panel.
 */
#include "CollapsibleSections.hpp"

#include "shared_gui_components/widgets/StyledBackground.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace vantora {

CollapsibleInspectorHeader::CollapsibleInspectorHeader(const QString& text, QWidget* parent)
  : QAbstractButton(parent), m_text(text), m_arrowLabel(new QLabel()) {
  setContentsMargins(0, 0, 0, 0);
  setFixedHeight(50);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setObjectName(QStringLiteral("CollapsibleInspectorHeader"));
  // Without this the button would not emit toggled, and neither the look nor the panel would
  // follow a click.
  setCheckable(true);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 0, 10, 0);
  layout->setSpacing(7);
  layout->addWidget(m_arrowLabel, 0, Qt::AlignLeft);
  auto* textLabel = new QLabel(m_text);
  textLabel->setWordWrap(false);
  textLabel->setObjectName(QStringLiteral("H2"));
  layout->addWidget(textLabel, 0, Qt::AlignLeft);
  layout->addStretch();

  connect(this, &QAbstractButton::toggled, this, &CollapsibleInspectorHeader::on_toggled);
  // The button is already unchecked, so this emits no signal; its effect is to set the closed
  // arrow and background.
  setChecked(false);
}

QSize CollapsibleInspectorHeader::sizeHint() const {
  return QSize(150, 50);
}

// Hides the base class function, which is not virtual, so clicks reach this code through
// on_toggled(). A change made here emits toggled and re-enters through that slot; the inner base
// call finds the state already set and emits nothing, which ends the recursion.
void CollapsibleInspectorHeader::setChecked(bool checked) {
  QAbstractButton::setChecked(checked);
  if (checked) {
    m_arrowLabel->setPixmap(QPixmap(QStringLiteral(":/images/toggle_arrow.png")));
    // The object name in the selector keeps the background and border off the child labels.
    setStyleSheet(QStringLiteral("QWidget#CollapsibleInspectorHeader {")
                  + QStringLiteral(" background: qlineargradient(x1:0,y1:0,x2:0,y2:1,")
                  + QStringLiteral(" stop: 0.0 #636161,") + QStringLiteral(" stop: 0.10 #636161,")
                  + QStringLiteral(" stop: 0.15 #A3A3A3,") + QStringLiteral(" stop: 1.0 #A3A3A3);")
                  + QStringLiteral(" border-bottom: 1px solid black;") + QStringLiteral(" }"));
  } else {
    m_arrowLabel->setPixmap(QPixmap(QStringLiteral(":/images/toggle_arrow_closed2.png")));
    setStyleSheet(
        QStringLiteral("QWidget#CollapsibleInspectorHeader { background: #CECECE; border-bottom: 1px solid black;}"));
  }
}

void CollapsibleInspectorHeader::on_toggled(bool checked) {
  setChecked(checked);
}

void CollapsibleInspectorHeader::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

CollapsibleInspector::CollapsibleInspector(const QString& text, QWidget* inspector, QWidget* parent)
  : QWidget(parent), m_header(new CollapsibleInspectorHeader(text)), m_inspector(inspector) {
  setContentsMargins(0, 0, 0, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_header);
  layout->addWidget(m_inspector);
  connect(m_header, &QAbstractButton::toggled, this, &CollapsibleInspector::on_headerToggled);
}

void CollapsibleInspector::on_headerToggled(bool checked) {
  m_inspector->setVisible(checked);
}

}  // namespace vantora
