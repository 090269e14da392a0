/*
 * Builds an application-modal, resizable dialog around one read-only text edit, whose content can
 * be replaced later through setText.
 */
#include "TextEditDialog.hpp"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vantora {

TextEditDialog::TextEditDialog(const QString& windowTitle, const QString& text, QWidget* parent)
  : VTDialog(false, parent), m_textEdit(new QTextEdit(this)) {
  setWindowTitle(windowTitle);
  setWindowModality(Qt::ApplicationModal);
  setSizeGripEnabled(true);

  m_textEdit->setText(text);
  m_textEdit->setReadOnly(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  upperLayout()->addWidget(m_textEdit);

  // The base dialog brings this button; a text that cannot be edited leaves nothing to cancel.
  cancelButton()->hide();
  setWindowFlags(Qt::WindowCloseButtonHint);
}

void TextEditDialog::setText(const QString& text) {
  m_textEdit->setText(text);
}

}  // namespace vantora
