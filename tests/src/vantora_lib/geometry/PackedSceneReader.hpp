/*
 * Decodes a packed scene: a four-byte mark, a 32-bit header length, a JSON header, then arrays of
 * 4-byte values that the header places by byte offset and count. The constructor parses the header
 * once, and the accessors look arrays up in it by name and copy them out. Bytes it cannot
 * recognise leave the header empty, so tests check that first.
 */
#ifndef VANTORA_TESTS_GEOMETRY_PACKEDSCENEREADER_HPP
#define VANTORA_TESTS_GEOMETRY_PACKEDSCENEREADER_HPP

// Reads back what packScene wrote, for checking it.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <cstring>
#include <vector>

namespace vantora::test {

struct PackedSceneReader
{
  explicit PackedSceneReader(const QByteArray& bytes) : bytes(bytes) {
    if (bytes.size() < 8 || !bytes.startsWith("VTPS")) {
      return;
    }
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.constData() + 4, 4);
    headerLength = length;
    header = QJsonDocument::fromJson(bytes.mid(8, length)).object();
  }

  // T must be 4 bytes wide. An unknown name gives an empty vector; a misplaced array gives `count`
  // zeros.
  template <typename T>
  std::vector<T> array(const QString& name) const {
    const QJsonArray placed = header["arrays"].toObject()[name].toArray();
    const auto offset = placed.at(0).toInteger();
    const auto count = placed.at(1).toInteger();
    std::vector<T> values(static_cast<std::size_t>(count));
    if (count > 0 && offset % 4 == 0 && offset + count * 4 <= bytes.size()) {
      std::memcpy(values.data(), bytes.constData() + offset, static_cast<std::size_t>(count) * 4);
    }
    return values;
  }

  // A text field of every surface.
  std::vector<QString> texts(const QString& field) const {
    // Surfaces hold indices into one shared table of strings.
    const QJsonArray strings = header["strings"].toArray();
    std::vector<QString> values;
    for (const std::int32_t n : array<std::int32_t>(field)) {
      values.push_back(strings.at(n).toString());
    }
    return values;
  }

  // -1 tells a missing count from a scene without surfaces.
  int surfaceCount() const { return header["surfaceCount"].toInt(-1); }

  QByteArray bytes;
  QJsonObject header;
  qint64 headerLength = 0;
};

}  // namespace vantora::test

#endif  // VANTORA_TESTS_GEOMETRY_PACKEDSCENEREADER_HPP
