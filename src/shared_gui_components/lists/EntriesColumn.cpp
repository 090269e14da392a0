#include "EntriesColumn.hpp"

#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace vantora {

EntriesColumn::EntriesColumn(QWidget* owner, bool addScrollArea)
  : m_holderLayout(new QVBoxLayout()), m_entriesLayout(makeEntriesLayout()) {
  auto* outerVLayout = m_holderLayout;
  outerVLayout->setContentsMargins(0, 0, 0, 0);
  owner->setLayout(outerVLayout);

  if (addScrollArea) {
    auto* scrollArea = new QScrollArea();
    scrollArea->setFrameStyle(QFrame::NoFrame);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setWidgetResizable(true);
    outerVLayout->addWidget(scrollArea);
    // The scroll area would delete its widget at once when given another, so
    // the entries sit in a holder that stays.
    auto* holder = new QWidget();
    m_holderLayout = new QVBoxLayout(holder);
    m_holderLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea->setWidget(holder);
  }
  m_holderLayout->addWidget(m_entriesLayout->parentWidget());
}

QVBoxLayout* EntriesColumn::makeEntriesLayout() {
  auto* entries = new QWidget();
  auto* entriesVLayout = new QVBoxLayout(entries);
  entriesVLayout->setContentsMargins(0, 0, 0, 0);
  entriesVLayout->setSpacing(0);
  return entriesVLayout;
}

void EntriesColumn::replaceEntries(QVBoxLayout* entriesLayout) {
  QWidget* fresh = entriesLayout->parentWidget();
  QWidget* old = m_entriesLayout->parentWidget();
  delete m_holderLayout->replaceWidget(old, fresh);
  // Shown now rather than on a later turn, so the list is whole at once.
  fresh->setVisible(true);
  m_entriesLayout = entriesLayout;
  // Left where it is, since a move would restyle every entry in it.
  old->hide();
  old->deleteLater();
}

}  // namespace vantora
