/*
 * Swaps the bar's own style sheet between a single red chunk rule and nothing, so clearing the
 * error returns it to its inherited look.
 */
#include "ProgressBarWithError.hpp"

namespace vantora {

ProgressBarWithError::ProgressBarWithError(QWidget* parent) : QProgressBar(parent) {
  setObjectName(QStringLiteral("ProgressBarWithError"));
  setFormat(QString());
  setTextVisible(false);
  setStyleSheet(QString());
}

void ProgressBarWithError::setError(bool error) {
  setFormat(QString());
  setTextVisible(false);
  setStyleSheet(error ? QStringLiteral("QProgressBar::chunk{background-color: #FF0000;}") : QString());
}

}  // namespace vantora
