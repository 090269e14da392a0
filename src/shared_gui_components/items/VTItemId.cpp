#include "VTItemId.hpp"

#include <QMimeData>
#include <QStringList>

#include <utility>

namespace vantora {

const QString qmxSourceId = QStringLiteral("QMX");

namespace {

  const QChar separator(u',');
  const QString trueText = QStringLiteral("True");
  const QString falseText = QStringLiteral("False");
  const QString noPosition = QStringLiteral("None");

  // Only the two characters that could split the field are escaped, so an
  // id without them keeps exactly the text older readers expect.
  QString encodeField(const QString& field) {
    if (!field.contains(u'%') && !field.contains(separator)) {
      return field;
    }
    QString result = field;
    result.replace(QStringLiteral("%"), QStringLiteral("%25"));
    result.replace(QStringLiteral(","), QStringLiteral("%2C"));
    return result;
  }

  // One pass from the left, so "%252C" reads back as "%2C". A percent sign
  // that starts neither escape is kept as written.
  QString decodeField(const QString& field) {
    if (!field.contains(u'%')) {
      return field;
    }
    QString result;
    result.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
      if (field[i] == u'%' && i + 2 < field.size() && field[i + 1] == u'2') {
        const QChar code = field[i + 2].toUpper();
        if (code == u'5' || code == u'C') {
          result += code == u'5' ? QChar(u'%') : separator;
          i += 2;
          continue;
        }
      }
      result += field[i];
    }
    return result;
  }

}  // namespace

VTItemId::VTItemId(const QString& itemId, const QString& sourceId, bool isDefaulted, const QString& otherData)
  : m_itemId(itemId), m_sourceId(sourceId), m_otherData(otherData), m_isDefaulted(isDefaulted) {}

VTItemId VTItemId::withOtherDataOnDemand(const QString& itemId, const QString& sourceId, bool isDefaulted,
                                         std::function<QString()> makeOtherData) {
  VTItemId id(itemId, sourceId, isDefaulted, QString());
  id.m_lazyOtherData = std::make_shared<LazyText>(LazyText{std::move(makeOtherData), std::nullopt});
  return id;
}

QString VTItemId::otherData() const {
  if (!m_lazyOtherData) {
    return m_otherData;
  }
  if (!m_lazyOtherData->text) {
    m_lazyOtherData->text = m_lazyOtherData->make ? m_lazyOtherData->make() : QString();
  }
  return *m_lazyOtherData->text;
}

bool operator==(const VTItemId& a, const VTItemId& b) {
  // The drag text writes each field so that it reads back alone: comparing
  // field by field is the same, and the other data is made only when the
  // rest agrees.
  return a.m_itemId == b.m_itemId && a.m_sourceId == b.m_sourceId && a.m_isDefaulted == b.m_isDefaulted
         && a.m_position == b.m_position && a.otherData() == b.otherData();
}

VTItemId::VTItemId(const QMimeData* mimeData) {
  if (mimeData == nullptr) {
    return;
  }
  const QStringList parts = mimeData->text().split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
  const qsizetype count = parts.size();
  if (count >= 1) {
    m_itemId = decodeField(parts[0]);
  }
  if (count >= 2) {
    m_sourceId = decodeField(parts[1]);
  }
  if (count >= 3) {
    m_isDefaulted = parts[2] == trueText;
  }
  if (count >= 4 && parts[3] != noPosition) {
    // Text that is no int (not a number, or out of range) reads as 0.
    m_position = parts[3].toInt();
  }
  if (count >= 5) {
    m_otherData = parts.mid(4).join(separator);
  }
}

QString VTItemId::toDragText() const {
  return encodeField(m_itemId) + separator + encodeField(m_sourceId) + separator
         + (m_isDefaulted ? trueText : falseText) + separator
         + (m_position ? QString::number(*m_position) : noPosition) + separator + otherData();
}

}  // namespace vantora
