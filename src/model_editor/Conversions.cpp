#include "Conversions.hpp"

#include <QByteArray>

namespace vantora {

QString toQString(const std::string& text) {
  return QString::fromUtf8(text.c_str());
}

std::string toString(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return std::string(utf8.constData() ? utf8.constData() : "");
}

QString toQString(const path& p) {
#ifdef _WIN32
  QString result = QString::fromStdWString(p.generic_wstring());
#else
  QString result = QString::fromUtf8(p.generic_string().c_str());
#endif
  // POSIX generic form keeps backslashes, but a Windows path written into a
  // model must still read the same on every platform.
  result.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return result;
}

path toPath(const QString& text) {
#ifdef _WIN32
  return path(text.toStdWString());
#else
  return path(toString(text));
#endif
}

QString toQString(const UUID& uuid) {
  return toQString(vantora::toString(uuid));
}

UUID toUUID(const QString& text) {
  return vantora::toUUID(toString(text));
}

}  // namespace vantora
