#include "WaitDialog.hpp"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantora {

WaitDialog::WaitDialog(const QString& windowTitle, const QString& windowMessage, QWidget* parent)
  : VTDialog(false, parent), m_windowMessage(windowMessage) {
  setSizeHint(QSize(770, 540));
  setWindowTitle(windowTitle);
  setWindowModality(Qt::ApplicationModal);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  createWidgets();
}

void WaitDialog::createWidgets() {
  upperLayout()->addStretch();

  // "H1" and "H2" take their look from the application style sheet.
  const char* names[] = {"H1", "H1", "H2", "H2"};
  QLabel** labels[] = {&m_firstLine, &m_secondLine, &m_thirdLine, &m_fourthLine};
  for (int i = 0; i < 4; ++i) {
    *labels[i] = new QLabel(this);
    (*labels[i])->setObjectName(QString::fromLatin1(names[i]));
    (*labels[i])->setVisible(true);
    upperLayout()->addWidget(*labels[i], 0, Qt::AlignCenter);
  }
  resetLabels();

  upperLayout()->addStretch();

  okButton()->hide();
  cancelButton()->hide();

  setWindowFlags(kOwnLookFlags);
}

QLabel* WaitDialog::label(int lineNumber) const {
  switch (lineNumber) {
    case 1:
      return m_firstLine;
    case 2:
      return m_secondLine;
    case 3:
      return m_thirdLine;
    case 4:
      return m_fourthLine;
    default:
      return nullptr;
  }
}

QString WaitDialog::line(int lineNumber) const {
  const QLabel* shown = label(lineNumber);
  return shown ? shown->text() : QString();
}

void WaitDialog::setLine(int lineNumber, const QString& text) {
  if (QLabel* target = label(lineNumber)) {
    target->setText(text);
  }
}

void WaitDialog::resetLabels() {
  const QString texts[] = {m_windowMessage, tr("This may take a minute..."), QString(), QString()};
  for (int lineNumber = 1; lineNumber <= 4; ++lineNumber) {
    QLabel* target = label(lineNumber);
    target->setText(texts[lineNumber - 1]);
    target->setVisible(true);
  }
}

void WaitDialog::setVisible(bool visible) {
  const bool hiding = !visible && isVisible();
  VTDialog::setVisible(visible);
  if (hiding) {
    // The window system may still report the mapping or the focus it gave
    // the window it had for us; with that window gone, nothing it reports
    // can hand the keyboard to a hidden dialog. The next show makes a new one.
    destroy();
  }
}

void WaitDialog::on_cancelButton(bool checked) {
  VTDialog::on_cancelButton(checked);
}

void WaitDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
}

void WaitDialog::reject() {}

}  // namespace vantora
