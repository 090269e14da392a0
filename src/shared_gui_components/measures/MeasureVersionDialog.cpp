/*
 * Puts two radio buttons above Cancel and Apply. The dialog result tells whether the user went
 * ahead, and replaceChosen() tells which of the two choices stood at that moment.
 */
#include "MeasureVersionDialog.hpp"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vantora {

MeasureVersionDialog::MeasureVersionDialog(QWidget* parent)
  : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint),
    m_replace(new QRadioButton(QStringLiteral("Replace all instances of this measure in this project with this one."), this)),
    m_keep(new QRadioButton(QStringLiteral("Create a new instance using this project's copy of this measure."), this)) {
  setWindowTitle(QCoreApplication::applicationName());
  // Radio buttons with the same parent exclude each other, so from here on one of the two is
  // checked and "not replace" means "keep".
  m_replace->setChecked(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("A modified copy of this measure is already being used in this project."), this));
  layout->addWidget(m_replace);
  layout->addWidget(m_keep);

  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* apply = new QPushButton(QStringLiteral("Apply"), this);
  buttons->addWidget(cancel);
  buttons->addWidget(apply);
  layout->addLayout(buttons);

  // The pressed signal fires as the button goes down, so the dialog closes without waiting for the
  // release.
  connect(cancel, &QPushButton::pressed, this, &QDialog::reject);
  connect(apply, &QPushButton::pressed, this, &QDialog::accept);
}

// The first choice is preselected, so this is also true after an untouched Cancel; look at the
// dialog result first.
bool MeasureVersionDialog::replaceChosen() const {
  return m_replace->isChecked();
}

}  // namespace vantora
