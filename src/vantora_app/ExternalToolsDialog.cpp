/*
 * Lays out a dialog with one editable path and OK and Cancel buttons. The path comes from the
 * constructor, from typing or from the file dialog behind the Change button, and kurvixPath()
 * reads it back from the line edit, which is its only store. Cancel does not put the old text
 * back, so a caller has to look at the dialog's result before it takes the path.
 */
#include "ExternalToolsDialog.hpp"

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantora {

namespace {

  const char* const kChannel = "VantoraApp";
  const char* const kKurvix = "Kurvix";

}  // namespace

ExternalToolsDialog::ExternalToolsDialog(const path& kurvixPath)
  : m_kurvixPathEdit(new QLineEdit(toQString(kurvixPath))) {
  // The layout is installed on the dialog, so widgets added to it become the dialog's children and
  // are deleted with it.
  auto* layout = new QGridLayout(this);
  layout->setColumnMinimumWidth(1, 400);

  auto* heading = new QLabel(tr("Change External Tools"));
  heading->setObjectName(QStringLiteral("H1"));
  layout->addWidget(heading, 0, 0, 1, 3);

  auto* changeButton = new QPushButton(tr("Change"));
  layout->addWidget(new QLabel(tr("Path to Kurvix")), 1, 0);
  layout->addWidget(m_kurvixPathEdit, 1, 1);
  layout->addWidget(changeButton, 1, 2);
  connect(changeButton, &QPushButton::clicked, this,
          [this] { onChangeClicked(m_kurvixPathEdit, QString::fromLatin1(kKurvix)); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addWidget(buttons, 2, 0, 1, 3);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

path ExternalToolsDialog::kurvixPath() const {
  return toPath(m_kurvixPathEdit->text());
}

QString ExternalToolsDialog::toolFileName(const QString& toolName) {
  return toolName + toQString(executableSuffix());
}

// For the tool name "Kurvix" and a suffix ".exe" the filter reads "Kurvix (Kurvix*.exe)", where Qt
// takes the pattern from the parentheses.
void ExternalToolsDialog::onChangeClicked(QLineEdit* edit, const QString& toolName) {
  // Only programs whose names begin with the tool's are offered.
  const QString filter = toolName + QStringLiteral(" (") + toolName + QStringLiteral("*")
                         + toQString(executableSuffix()) + QStringLiteral(")");
  logFree(Debug, kChannel, "ExternalToolsDialog::onChangeClicked: file filter = " + toString(filter));
  const QString chosen =
    DialogService::instance().getOpenFileName(nullptr, tr("Select Path to ") + toolName, QDir::homePath(), filter);
  if (!chosen.isNull() && !chosen.isEmpty()) {
    edit->setText(chosen);
  }
}

}  // namespace vantora
