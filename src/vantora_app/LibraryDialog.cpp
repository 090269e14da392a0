/*
 * Lets the user edit an ordered list of library files. The list widget itself holds the edited
 * state: the constructor and Restore Defaults fill it through setPaths(), Add and Remove change
 * its rows directly, and paths() turns the rows back into paths. The default paths are only kept
 * to refill the list. Cancel does not undo edits in the widget, so a caller has to check the
 * dialog's result before it uses paths().
 */
#include "LibraryDialog.hpp"

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantora {

LibraryDialog::LibraryDialog(const std::vector<path>& paths, const std::vector<path>& defaultPaths,
                             const path& resourcesDir)
  : m_listWidget(new QListWidget()), m_defaultPaths(defaultPaths), m_resourcesDir(resourcesDir) {
  auto* layout = new QVBoxLayout(this);

  auto* heading = new QLabel(tr("Change Default Libraries"));
  heading->setObjectName(QStringLiteral("H1"));
  layout->addWidget(heading);

  // Long paths keep their file names in view.
  m_listWidget->setTextElideMode(Qt::ElideLeft);
  m_listWidget->setMinimumWidth(600);
  m_listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_listWidget->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(m_listWidget);
  setPaths(paths);

  auto* buttonRow = new QHBoxLayout();
  auto* addButton = new QPushButton(tr("Add"));
  auto* removeButton = new QPushButton(tr("Remove"));
  auto* restoreButton = new QPushButton(tr("Restore Defaults"));
  buttonRow->addWidget(addButton);
  buttonRow->addWidget(removeButton);
  buttonRow->addStretch(1);
  buttonRow->addWidget(restoreButton, 0, Qt::AlignRight);
  layout->addLayout(buttonRow);

  auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addWidget(buttonBox);

  connect(addButton, &QPushButton::clicked, this, &LibraryDialog::onAdd);
  connect(removeButton, &QPushButton::clicked, this, &LibraryDialog::onRemove);
  connect(restoreButton, &QPushButton::clicked, this, &LibraryDialog::onRestoreDefaults);
  connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::vector<path> LibraryDialog::paths() const {
  std::vector<path> result;
  for (int row = 0; row < m_listWidget->count(); ++row) {
    result.push_back(toPath(m_listWidget->item(row)->text()));
  }
  return result;
}

void LibraryDialog::setPaths(const std::vector<path>& paths) {
  // Clearing deletes the old rows, so the new paths replace the list instead of extending it.
  m_listWidget->clear();
  for (const path& libraryPath : paths) {
    m_listWidget->addItem(toQString(toString(libraryPath)));
  }
}

void LibraryDialog::onAdd() {
  // The dialog opens in the resources folder, and a cancel gives an empty name that adds no row.
  const QString file = DialogService::instance().getOpenFileName(
    nullptr, tr("Select Vantora Library"), toQString(m_resourcesDir), tr("Vantora Files (*.vtm)"));
  if (!file.isEmpty()) {
    m_listWidget->addItem(file);
  }
}

void LibraryDialog::onRemove() {
  // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is needed;
  // with nothing selected nothing happens.
  qDeleteAll(m_listWidget->selectedItems());
}

void LibraryDialog::onRestoreDefaults() {
  setPaths(m_defaultPaths);
}

}  // namespace vantora
