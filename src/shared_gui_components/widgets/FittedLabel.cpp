/*
 * Keeps the full text apart from the shown one and refits from the full text whenever text, width
 * or font changes, so a label that grows regains what was cut.
 */
#include "FittedLabel.hpp"

#include "ElidedLines.hpp"

#include <QEvent>

namespace vantora {

FittedLabel::FittedLabel(const QString& text, int maxLines, QWidget* parent)
  : QLabel(text, parent), m_fullText(text), m_maxLines(maxLines) {
  setWordWrap(true);
  // Ignored makes the layout disregard the width hint, so the text can't drive the width.
  setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
}

void FittedLabel::setFullText(const QString& text) {
  m_fullText = text;
  fit();
}

void FittedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fit();
}

void FittedLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    fit();
  }
}

void FittedLabel::fit() {
  // Until a layout has given the label its width, it shows the text whole.
  const int width = contentsRect().width();
  if (!testAttribute(Qt::WA_Resized) || width <= 0) {
    setText(m_fullText);
    return;
  }
  const QStringList lines = ElidedLines::lines(m_fullText, font(), width, m_maxLines);
  // Whole text is set without line breaks, leaving the wrapping to QLabel.
  setText(ElidedLines::isWhole(lines, m_fullText) ? m_fullText : lines.join(QLatin1Char('\n')));
}

}  // namespace vantora
