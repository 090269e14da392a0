/*
 * Shows one fixed, word-wrapped notice at the top of an otherwise empty page; the label's object
 * name H1 lets a Qt style sheet select it.
 */
#include "NoControlsView.hpp"

#include <QLabel>
#include <QVBoxLayout>

namespace vantora {

NoControlsView::NoControlsView() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->setSpacing(10);
  layout->setAlignment(Qt::AlignTop);

  auto* label = new QLabel(QStringLiteral("Control options are currently only available for air systems."));
  label->setWordWrap(true);
  label->setObjectName(QStringLiteral("H1"));
  layout->addWidget(label);
}

}  // namespace vantora
