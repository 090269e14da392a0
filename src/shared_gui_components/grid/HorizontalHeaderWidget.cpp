/*
 * Stacks a column's check box, label and button in one vertical layout and passes on the button's
 * focus changes. The button's two focus handlers filter by focus reason before they emit inFocus,
 * and the header forwards that signal as its own. Extra widgets are shared with other owners, so
 * the destructor has to take them out of the header before the QWidget destructor would delete
 * them as children.
 */
#include "HorizontalHeaderWidget.hpp"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantora {

HorizontalHeaderPushButton::HorizontalHeaderPushButton(QWidget* parent) : QPushButton(parent) {
  setObjectName(QStringLiteral("HeaderButton"));
  // Strong focus includes click focus, which the handlers below need in order to see a mouse
  // reason.
  setFocusPolicy(Qt::StrongFocus);
}

void HorizontalHeaderPushButton::focusInEvent(QFocusEvent* event) {
  if (event->reason() == Qt::MouseFocusReason) {
    emit inFocus(true, true);
  }
  QPushButton::focusInEvent(event);
}

void HorizontalHeaderPushButton::focusOutEvent(QFocusEvent* event) {
  if (event->reason() == Qt::MouseFocusReason) {
    emit inFocus(false, false);
  }
  QPushButton::focusOutEvent(event);
}

HorizontalHeaderWidget::HorizontalHeaderWidget(const QString& fieldName, QWidget* parent)
  : QWidget(parent),
    m_label(new QLabel(fieldName)),
    m_checkBox(new QPushButton()),
    m_pushButton(new HorizontalHeaderPushButton()) {
  auto* layout = new QVBoxLayout();
  layout->setContentsMargins(0, 0, 0, 5);
  layout->setAlignment(Qt::AlignCenter);
  setLayout(layout);

  m_checkBox->setToolTip(QStringLiteral("Check to add this column to \"Custom\""));
  m_checkBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  m_checkBox->setStyleSheet(QStringLiteral("    QPushButton {      border: none;      background: #808080;      "
                                           "padding: 0px;    }    QPushButton:checked {      background: #94b3de;    "
                                           "}  "));
  m_checkBox->setCheckable(true);
  layout->addWidget(m_checkBox);

  m_label->setWordWrap(true);
  m_label->setStyleSheet(QStringLiteral("QLabel { padding: 5px; }"));
  m_label->setAlignment(Qt::AlignHCenter);
  layout->addWidget(m_label);
  layout->addStretch();

  m_pushButton->setText(QStringLiteral("Apply to Selected"));
  m_pushButton->setMaximumWidth(150);
  m_pushButton->setEnabled(false);
  connect(m_pushButton, &HorizontalHeaderPushButton::inFocus, this, &HorizontalHeaderWidget::inFocus);
  layout->addWidget(m_pushButton, 0, Qt::AlignCenter);
}

HorizontalHeaderWidget::~HorizontalHeaderWidget() {
  for (const QSharedPointer<QWidget>& widget : m_addedWidgets) {
    if (widget) {
      widget->hide();
      // Without a parent the widget lives on until its last shared pointer is gone.
      widget->setParent(nullptr);
    }
  }
}

void HorizontalHeaderWidget::addWidget(const QSharedPointer<QWidget>& widget) {
  if (!widget) {
    return;
  }
  m_addedWidgets.push_back(widget);
  auto* row = new QHBoxLayout();
  row->setContentsMargins(5, 0, 5, 0);
  row->addWidget(widget.data());
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
  // This has to follow addLayout, which makes the header the widget's parent; changing the parent
  // hides a widget.
  widget->show();
}

}  // namespace vantora
