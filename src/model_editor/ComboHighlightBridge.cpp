#include "ComboHighlightBridge.hpp"

ComboHighlightBridge::ComboHighlightBridge(QObject* parent) : QObject(parent) {}

void ComboHighlightBridge::highlighted(const QString& text) {
  m_source = sender();
  Q_EMIT highlightEmitted(text);
}

void ComboHighlightBridge::activated(const QString& text) {
  m_source = sender();
  Q_EMIT activatedEmitted(text);
}
