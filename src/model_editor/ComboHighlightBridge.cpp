/*
 * Stores sender() before emitting, so a listener that calls source() in its slot gets the right
 * box.
 */
#include "ComboHighlightBridge.hpp"

ComboHighlightBridge::ComboHighlightBridge(QObject* parent) : QObject(parent) {}

void ComboHighlightBridge::highlighted(const QString& text) {
  m_source = sender();
  emit highlightEmitted(text);
}

void ComboHighlightBridge::activated(const QString& text) {
  m_source = sender();
  emit activatedEmitted(text);
}
