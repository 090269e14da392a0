/*
 * Turns a scene's surfaces into one block of bytes: a JSON header, then flat arrays of 4-byte
 * numbers. The surfaces whose geometry is found are numbered first, and that number indexes the
 * per-surface arrays. Triangles are copied before the outlines are worked out, since those read
 * the floats just written, and the texts are gathered before the header, which carries their
 * table. The header is then rewritten until the offsets in it agree with its own length, and only
 * after that is the block allocated and filled.
 */
#include "PackedScene.hpp"

#include <roriruveru/core/geometry/ThreeJS.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>
#include <functional>
#include <utility>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantora {

namespace {

  // Ties a packed name to the user-data member it is read from, so that one loop can fill all the
  // text columns and a new row in kFields adds a column, a header field and an array together.
  struct Field
  {
    const char* name;
    std::string ThreeUserData::*member;
  };

  // What the page shows, colours and filters by.
  const Field kFields[] = {
    {"name", &ThreeUserData::name},
    {"surfaceType", &ThreeUserData::surfaceType},
    {"surfaceTypeMaterialName", &ThreeUserData::surfaceTypeMaterialName},
    {"boundaryMaterialName", &ThreeUserData::boundaryMaterialName},
    {"constructionMaterialName", &ThreeUserData::constructionMaterialName},
    {"thermalZoneMaterialName", &ThreeUserData::thermalZoneMaterialName},
    {"spaceTypeMaterialName", &ThreeUserData::spaceTypeMaterialName},
    {"buildingStoryMaterialName", &ThreeUserData::buildingStoryMaterialName},
    {"spaceName", &ThreeUserData::spaceName},
    {"spaceTypeName", &ThreeUserData::spaceTypeName},
    {"thermalZoneName", &ThreeUserData::thermalZoneName},
    {"buildingStoryName", &ThreeUserData::buildingStoryName},
    {"constructionName", &ThreeUserData::constructionName},
    {"outsideBoundaryCondition", &ThreeUserData::outsideBoundaryCondition},
    {"sunExposure", &ThreeUserData::sunExposure},
    {"windExposure", &ThreeUserData::windExposure},
  };

  // Distinct texts, numbered in their order of appearance.
  class TextTable
  {
   public:
    // The table's present size is offered as the number and kept only if the text is new, so a
    // number is also the text's index in `m_texts`. "Wall", "Roof", "Wall" gives 0, 1, 0.
    std::int32_t numberOf(const std::string& text) {
      const auto [it, added] = m_numbers.try_emplace(text, static_cast<std::int32_t>(m_texts.size()));
      if (added) {
        m_texts.append(QString::fromStdString(text));
      }
      return it->second;
    }
    const QJsonArray& texts() const { return m_texts; }

   private:
    std::unordered_map<std::string, std::int32_t> m_numbers;
    QJsonArray m_texts;
  };

  // Borrows a vector's storage without copying it: the vector must neither go away nor grow until
  // its bytes are in the output.
  struct Array
  {
    const char* name;
    const void* data;
    std::size_t count;
  };

  template <typename T>
  Array arrayOf(const char* name, const std::vector<T>& values) {
    // Offsets and copy lengths are computed as count * 4 further down, which holds only for 4-byte
    // elements.
    static_assert(sizeof(T) == 4);
    return {name, values.data(), values.size()};
  }

  // An absent value index or key name is written as null, so each entry has the same three
  // members.
  QJsonArray resultEntries(const std::vector<ThreeUserVariable>& variables) {
    QJsonArray entries;
    for (const auto& v : variables) {
      entries.append(QJsonObject{
        {"name", QString::fromStdString(v.name)},
        {"valueIndex", v.valueIndex ? QJsonValue(*v.valueIndex) : QJsonValue(QJsonValue::Null)},
        {"keyName", v.keyName ? QJsonValue(QString::fromStdString(*v.keyName)) : QJsonValue(QJsonValue::Null)},
      });
    }
    return entries;
  }

  std::size_t paddedTo4(std::size_t size) {
    // Adding 3 and clearing the two lowest bits rounds up to a multiple of 4: 5 becomes 8, and 8
    // stays 8.
    return (size + 3) & ~std::size_t(3);
  }

  struct Corner
  {
    float x, y, z;
    // Exact, without a tolerance: corners that differ by a rounding step are two points, and edges
    // between them do not count as shared.
    bool operator==(const Corner& o) const { return x == o.x && y == o.y && z == o.z; }
  };

  struct CornerHash
  {
    std::size_t operator()(const Corner& c) const {
      // 0 and -0 are the same corner.
      const auto bits = [](float v) { return std::hash<float>()(v == 0.0f ? 0.0f : v); };
      // The factors make the order of the coordinates matter, so that points with swapped
      // coordinates tend to fall into different buckets.
      return bits(c.x) ^ (bits(c.y) * 31) ^ (bits(c.z) * 961);
    }
  };

  // Appends a surface's outline, the edges of its triangles that no other of
  // its triangles shares, as segments between two of its corners (numbers of
  // the corners in the whole positions array, `first` being its first): in
  // the order the page finds them, so that its highlight and edge draws match
  // those of a scene given as JSON.
  void appendOutline(const float* corners, std::size_t first, std::size_t count, std::vector<std::int32_t>& edges) {
    // The corner each distinct point first appears at.
    std::vector<std::size_t> distinct;
    // A square cut into triangles A B C and A C D has the ids 0 1 2 0 2 3 and `distinct` 0 1 2 5.
    // Edge 0-2 is used twice and drops out; the outline is the corners 0-1, 1-2, 2-5 and 0-5, each
    // raised by `first`.
    std::vector<std::size_t> ids(count);
    std::unordered_map<Corner, std::size_t, CornerHash> byCorner;
    for (std::size_t i = 0; i < count; ++i) {
      const Corner c{corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
      const auto [it, added] = byCorner.try_emplace(c, distinct.size());
      if (added) {
        distinct.push_back(i);
      }
      ids[i] = it->second;
    }
    std::vector<std::pair<std::size_t, std::size_t>> found;
    std::vector<int> uses;
    std::unordered_map<std::size_t, std::size_t> byEdge;
    for (std::size_t i = 0; i + 2 < count; i += 3) {
      for (std::size_t k = 0; k < 3; ++k) {
        std::size_t p = ids[i + k];
        std::size_t q = ids[i + (k + 1) % 3];
        // Two corners at one place make no edge. A triangle A A B then counts its edge A-B twice
        // and adds nothing to the outline.
        if (p == q) {
          continue;
        }
        // Neighbouring triangles may run along a shared edge in opposite directions; with the
        // smaller id first, both give the same key.
        if (p > q) {
          std::swap(p, q);
        }
        // Unique for each pair, because q is below `distinct.size()`: with 4 points, edge 2-3 has
        // the key 11.
        const auto [it, added] = byEdge.try_emplace(p * distinct.size() + q, found.size());
        if (added) {
          found.emplace_back(p, q);
          uses.push_back(1);
        } else {
          ++uses[it->second];
        }
      }
    }
    for (std::size_t e = 0; e < found.size(); ++e) {
      if (uses[e] != 1) {
        continue;
      }
      for (const std::size_t v : {found[e].first, found[e].second}) {
        edges.push_back(static_cast<std::int32_t>(first + distinct[v]));
      }
    }
  }

}  // namespace

QStringList packedscene::fieldNames() {
  QStringList names;
  for (const Field& f : kFields) {
    names << QString::fromLatin1(f.name);
  }
  return names;
}

QByteArray packScene(const ThreeScene& scene) {
  // Filled in step, so that entry i of both vectors belongs to surface i. The pointers lead into
  // `scene`, which must stay unchanged during the call.
  std::vector<const ThreeSceneObject*> surfaces;
  std::vector<const ThreeGeometry*> geometries;
  for (const auto& object : scene.objects()) {
    if (const ThreeGeometry* geometry = scene.geometry(object.geometryUuid)) {
      surfaces.push_back(&object);
      geometries.push_back(geometry);
    }
  }
  const std::size_t n = surfaces.size();

  std::vector<float> positions;
  // One entry more than there are surfaces: surface i ends where i + 1 starts, and one without
  // triangles has equal start and end.
  std::vector<std::int32_t> triangleStart(n + 1, 0);
  std::size_t corners = 0;
  for (const ThreeGeometry* g : geometries) {
    // Nine numbers make a triangle, and a rest that fills none is ignored: 20 numbers give 2
    // triangles, 6 corners and 18 copied values.
    corners += g->positions.size() / 9 * 3;
  }
  positions.reserve(corners * 3);
  for (std::size_t i = 0; i < n; ++i) {
    const auto& p = geometries[i]->positions;
    const std::size_t used = p.size() / 9 * 9;
    for (std::size_t k = 0; k < used; ++k) {
      // Narrowed before the outlines are made, so corners are compared at the precision in which
      // they are packed.
      positions.push_back(static_cast<float>(p[k]));
    }
    triangleStart[i + 1] = static_cast<std::int32_t>(positions.size() / 9);
  }

  std::vector<std::int32_t> edgeCorners;
  std::vector<std::int32_t> edgeStart(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const auto from = static_cast<std::size_t>(triangleStart[i]) * 3;
    const auto to = static_cast<std::size_t>(triangleStart[i + 1]) * 3;
    appendOutline(positions.data() + from * 3, from, to - from, edgeCorners);
    edgeStart[i + 1] = static_cast<std::int32_t>(edgeCorners.size() / 2);
  }

  // The last surface of a handle wins, as when the page reads the JSON.
  std::unordered_map<std::string, std::int32_t> byHandle;
  // Completed before the next loop, because a surface may name a neighbour that comes later in the
  // scene.
  for (std::size_t i = 0; i < n; ++i) {
    byHandle[surfaces[i]->userData.handle] = static_cast<std::int32_t>(i);
  }
  std::vector<std::int32_t> coincident(n, -1);
  TextTable texts;
  std::vector<std::vector<std::int32_t>> columns(std::size(kFields), std::vector<std::int32_t>(n));
  std::vector<std::int32_t> airLoopStart(n + 1, 0);
  std::vector<std::int32_t> airLoops;
  QJsonArray surfaceVariables;
  for (std::size_t i = 0; i < n; ++i) {
    const ThreeUserData& d = surfaces[i]->userData;
    // A neighbour that is not among the packed surfaces gives -1, the same as no neighbour.
    if (d.coincidentWithOutsideObject) {
      const auto other = byHandle.find(d.outsideBoundaryConditionObjectHandle);
      coincident[i] = other == byHandle.end() ? -1 : other->second;
    }
    for (std::size_t f = 0; f < std::size(kFields); ++f) {
      columns[f][i] = texts.numberOf(d.*kFields[f].member);
    }
    for (const auto& loop : d.airLoopHVACNames) {
      airLoops.push_back(texts.numberOf(loop));
    }
    airLoopStart[i + 1] = static_cast<std::int32_t>(airLoops.size());
    // Only surfaces with results are listed, so each entry carries its surface number.
    if (!d.variables.empty()) {
      surfaceVariables.append(QJsonArray{static_cast<qint64>(i), resultEntries(d.variables)});
    }
  }

  // From here on the listed vectors must not change: the entries point into them. The order of
  // this list is the order of the arrays in the block.
  std::vector<Array> arrays = {
    arrayOf("positions", positions),   arrayOf("edgeCorners", edgeCorners), arrayOf("triangleStart", triangleStart),
    arrayOf("edgeStart", edgeStart),   arrayOf("coincident", coincident),
    arrayOf("airLoopStart", airLoopStart), arrayOf("airLoops", airLoops),
  };
  for (std::size_t f = 0; f < std::size(kFields); ++f) {
    arrays.push_back(arrayOf(kFields[f].name, columns[f]));
  }

  // The metadata and materials in the SDK's own format.
  const ThreeScene frame(scene.metadata(), {}, scene.materials(), {});
  const std::string frameJson = frame.toJSON(false);

  // Offsets depend on the header's length, which holds them: place the arrays
  // after a header written with room for the offsets.
  const auto headerWith = [&](std::size_t firstOffset) {
    QJsonObject placed;
    std::size_t at = firstOffset;
    for (const Array& a : arrays) {
      placed.insert(QString::fromLatin1(a.name),
                    QJsonArray{static_cast<qint64>(at), static_cast<qint64>(a.count)});
      at += a.count * 4;
    }
    const QJsonObject rest{
      {"surfaceCount", static_cast<qint64>(n)}, {"fields", QJsonArray::fromStringList(packedscene::fieldNames())},
      {"strings", texts.texts()},              {"surfaceVariables", surfaceVariables},
      {"arrays", placed},
    };
    // Compact text has its opening brace at index 0, so index 1 lies just inside the object.
    // `rest` always has members, which makes the comma after the inserted scene valid.
    QByteArray header = QJsonDocument(rest).toJson(QJsonDocument::Compact);
    // {"scene":<frame>, ...rest}
    header.insert(1, QByteArray("\"scene\":") + QByteArray::fromStdString(frameJson) + ',');
    return header;
  };
  constexpr std::size_t kPrefix = 8;
  QByteArray header = headerWith(0);
  std::size_t start = paddedTo4(kPrefix + static_cast<std::size_t>(header.size()));
  // Writing the offsets can lengthen the header; settle on a start that holds it.
  for (;;) {
    header = headerWith(start);
    const std::size_t needed = paddedTo4(kPrefix + static_cast<std::size_t>(header.size()));
    // If the first header has 1000 bytes, the start is 1008. Should the real offsets lengthen it
    // to 1021, 1032 is needed, and the next round settles there. A header shorter than its room is
    // fine, as zeros fill the gap.
    if (needed <= start) {
      break;
    }
    start = needed;
  }

  std::size_t total = start;
  for (const Array& a : arrays) {
    total += a.count * 4;
  }
  // The zero fill supplies the padding between header and arrays.
  QByteArray out(static_cast<qsizetype>(total), '\0');
  char* data = out.data();
  std::memcpy(data, packedscene::kMagic, 4);
  // The length without padding; the arrays are found by their offsets, which count from the start
  // of the block.
  const auto headerLength = static_cast<std::uint32_t>(header.size());
  std::memcpy(data + 4, &headerLength, 4);
  std::memcpy(data + kPrefix, header.constData(), static_cast<std::size_t>(header.size()));
  std::size_t at = start;
  for (const Array& a : arrays) {
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (a.count > 0) {
      std::memcpy(data + at, a.data, a.count * 4);
    }
    at += a.count * 4;
  }
  return out;
}

}  // namespace vantora
