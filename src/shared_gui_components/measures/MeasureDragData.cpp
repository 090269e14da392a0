/*
 * Converts a measure's UUID to XML text and back; reading also understands a source element, which
 * lets a payload written elsewhere name its library.
 */
#include "MeasureDragData.hpp"

#include <model_editor/Conversions.hpp>

#include <QDomDocument>
#include <QDomElement>

namespace vantora {

MeasureDragData::MeasureDragData(const UUID& id) : m_id(id) {}

MeasureDragData::MeasureDragData(const QByteArray& data) {
  QDomDocument document;
  // Bytes that do not parse leave the document empty, and so the id blank.
  static_cast<void>(document.setContent(QString::fromUtf8(data)));
  // The root's name is not tested. A missing element reads as empty text, so no separate checks
  // are needed below.
  const QDomElement root = document.documentElement();

  const QString source = root.firstChildElement(QStringLiteral("Source")).text();
  // "QMX" gives 0 and "USER" gives 1; other text leaves the member's default. No text stands for
  // Combined.
  if (source == QLatin1String("QMX")) {
    m_source = static_cast<int>(LibrarySource::QmxLibrary);
  } else if (source == QLatin1String("USER")) {
    m_source = static_cast<int>(LibrarySource::User);
  }
  m_id = toUUID(root.firstChildElement(QStringLiteral("ID")).text());
}

QByteArray MeasureDragData::data() const {
  QDomDocument document;
  QDomElement root = document.createElement(QStringLiteral("MeasureDragData"));
  document.appendChild(root);
  QDomElement id = document.createElement(QStringLiteral("ID"));
  id.appendChild(document.createTextNode(toQString(m_id)));
  root.appendChild(id);
  return document.toString(1).toUtf8();
}

QString MeasureDragData::mimeType(const MeasureType& type) {
  return QStringLiteral("MeasureDragData:") + QString::fromStdString(type.valueName());
}

}  // namespace vantora
