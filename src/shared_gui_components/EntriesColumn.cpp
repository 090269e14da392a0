/*
 * Nests a layout for entries inside the owner's own, with a scroll area between them on request.
 */
#include "EntriesColumn.hpp"

#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace vantora {

QVBoxLayout* createEntriesColumn(QWidget* owner, bool addScrollArea) {
  auto* outerVLayout = new QVBoxLayout();
  outerVLayout->setContentsMargins(0, 0, 0, 0);
  // A widget keeps its first layout and Qt refuses a second, so the owner must come without one.
  owner->setLayout(outerVLayout);

  auto* entries = new QWidget();
  if (addScrollArea) {
    auto* scrollArea = new QScrollArea();
    scrollArea->setFrameStyle(QFrame::NoFrame);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets the entries widget follow the viewport's width and grow with its layout; otherwise the
    // scroll area would leave its size alone.
    scrollArea->setWidgetResizable(true);
    outerVLayout->addWidget(scrollArea);
    scrollArea->setWidget(entries);
  } else {
    outerVLayout->addWidget(entries);
  }

  auto* entriesVLayout = new QVBoxLayout();
  entriesVLayout->setContentsMargins(0, 0, 0, 0);
  entriesVLayout->setSpacing(0);
  entries->setLayout(entriesVLayout);
  return entriesVLayout;
}

}  // namespace vantora
