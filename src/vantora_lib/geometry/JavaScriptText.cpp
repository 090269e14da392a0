#include "JavaScriptText.hpp"

namespace vantora {

QString javaScriptStringLiteral(const QString& text) {
  static const char hex[] = "0123456789abcdef";
  QString literal;
  literal.reserve(text.size() + text.size() / 8 + 2);
  literal += QLatin1Char('"');
  for (const QChar c : text) {
    const char16_t unit = c.unicode();
    switch (unit) {
      case u'"':
        literal += QLatin1String("\\\"");
        continue;
      case u'\\':
        literal += QLatin1String("\\\\");
        continue;
      case u'\n':
        literal += QLatin1String("\\n");
        continue;
      case u'\r':
        literal += QLatin1String("\\r");
        continue;
      case u'\t':
        literal += QLatin1String("\\t");
        continue;
      default:
        break;
    }
    // Angle brackets too, so that the literal stays harmless inside markup.
    if (unit >= 0x20 && unit < 0x7f && unit != u'<' && unit != u'>') {
      literal += c;
      continue;
    }
    // UTF-16 units one by one: a lone surrogate stays what it was.
    literal += QLatin1String("\\u");
    for (int shift = 12; shift >= 0; shift -= 4) {
      literal += QLatin1Char(hex[(unit >> shift) & 0xf]);
    }
  }
  literal += QLatin1Char('"');
  return literal;
}

}  // namespace vantora
