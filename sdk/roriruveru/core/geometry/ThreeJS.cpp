/*
 * Writes a scene of triangle meshes as JSON text in the layout that three.js uses, and reads such
 * text back. toJSON streams into one reserved buffer through JsonStream without building a JSON
 * tree, while load parses a whole tree and picks out the members it knows. Both directions share
 * one table for the text fields of the user data, but the rest is spelled out twice, so a member
 * added to one side needs its match in the other. Meshes refer to geometries by uuid, and
 * makeThreeGeometry supplies the triangles with the axes already turned.
 */
#include <roriruveru/core/geometry/ThreeJS.hpp>

#include <roriruveru/core/Json.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/core/geometry/Triangulation.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace vantora {

namespace {

  // Streams JSON text; pretty printing indents by two blanks. The caller
  // keeps the nesting right; the writer only places commas and breaks.
  class JsonStream
  {
   public:
    JsonStream(bool pretty, std::size_t expectedSize) : m_pretty(pretty) {
      m_out.reserve(expectedSize);
#ifdef __linux__
      // The text of a large model runs to tens of megabytes; in huge pages it
      // costs a few hundred page faults instead of tens of thousands.
      constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
      // Only whole 2 MiB pages inside the buffer are advised, so the start is rounded up and the
      // end down: a buffer from 3 to 9 MiB is advised from 4 to 8. The call is a hint, so its
      // result is not looked at. A text that outgrows the reserve moves to a new buffer without
      // the advice.
      const auto begin = (reinterpret_cast<std::uintptr_t>(m_out.data()) + huge - 1) & ~(huge - 1);
      const auto end = (reinterpret_cast<std::uintptr_t>(m_out.data()) + m_out.capacity()) & ~(huge - 1);
      if (end > begin) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
      }
#endif
    }

    std::string take() { return std::move(m_out); }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    void key(std::string_view name) {
      separate();
      text(name);
      m_out += m_pretty ? ": " : ":";
      // Tells the next separate call that a value follows its key, so neither a comma nor a line
      // break is placed between them.
      m_afterKey = true;
    }

    void value(std::string_view s) {
      separate();
      text(s);
    }
    // Without this overload a string literal would pick value(bool), because turning a pointer
    // into a bool is a built-in conversion and ranks above making a string_view. The text would
    // then come out as true.
    void value(const char* s) { value(std::string_view(s)); }
    void value(const std::string& s) { value(std::string_view(s)); }
    void value(bool b) {
      separate();
      m_out += b ? "true" : "false";
    }
    void value(int i) {
      separate();
      m_out += std::to_string(i);
    }
    void value(unsigned u) {
      separate();
      m_out += std::to_string(u);
    }
    void value(double d) {
      separate();
      number(d);
    }
    void null() {
      separate();
      m_out += "null";
    }

    // A value already written as JSON text.
    void raw(std::string_view json) {
      // The text goes out unchecked and unescaped, so the caller must pass one complete JSON
      // value.
      separate();
      m_out += json;
    }

    // A flat array of numbers, on one line even when pretty.
    void numbers(const std::vector<double>& values) {
      // One separate call covers the whole array. The commas inside are placed here without an
      // entry in m_first, which keeps a long list of coordinates free of line breaks.
      separate();
      m_out += '[';
      for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) {
          m_out += ',';
        }
        number(values[i]);
      }
      m_out += ']';
    }

    template <typename T>
    void member(std::string_view name, const T& v) {
      key(name);
      value(v);
    }

   private:
    void open(char c) {
      separate();
      m_out += c;
      m_first.push_back(true);
    }
    void close(char c) {
      const bool empty = m_first.back();
      // The level is popped before the line break, so the closing bracket lines up with the
      // parent's items. An empty container closes on the same line, as [] or {}.
      m_first.pop_back();
      if (m_pretty && !empty) {
        newline();
      }
      m_out += c;
    }
    // Runs before each key, value and opening bracket. After a key it only clears the flag, at the
    // top level it adds nothing, and elsewhere it puts a comma before all but the first item. In
    // {"a":1,"b":2} the comma comes from the second key, while both values pass through the flag.
    void separate() {
      if (m_afterKey) {
        m_afterKey = false;
        return;
      }
      if (m_first.empty()) {
        return;
      }
      if (!m_first.back()) {
        m_out += ',';
      }
      m_first.back() = false;
      if (m_pretty) {
        newline();
      }
    }
    void newline() {
      m_out += '\n';
      m_out.append(2 * m_first.size(), ' ');
    }
    void number(double d) {
      // JSON has no infinity or NaN, so these become null, which load turns into NaN when it
      // stands for a coordinate.
      if (!std::isfinite(d)) {
        m_out += "null";
        return;
      }
      std::array<char, 32> buffer{};
      // to_chars gives the shortest text that reads back as the same double, whatever the locale.
      // That takes at most 24 characters, so the buffer is large enough and the error code needs
      // no test.
      const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), d);
      m_out.append(buffer.data(), result.ptr);
    }
    // Bytes from 0x80 up, as in UTF-8 text, pass through unchanged. The casts to unsigned char
    // matter for them: where char is signed such a byte is negative and would be taken for a
    // control character.
    void text(std::string_view s) {
      m_out += '"';
      // Most texts need no escapes: copy them whole.
      if (std::none_of(s.begin(), s.end(), [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; })) {
        m_out += s;
        m_out += '"';
        return;
      }
      for (const char c : s) {
        switch (c) {
          case '"': m_out += "\\\""; break;
          case '\\': m_out += "\\\\"; break;
          case '\n': m_out += "\\n"; break;
          case '\r': m_out += "\\r"; break;
          case '\t': m_out += "\\t"; break;
          default:
            if (static_cast<unsigned char>(c) < 0x20) {
              char escaped[8];
              std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
              m_out += escaped;
            } else {
              m_out += c;
            }
        }
      }
      m_out += '"';
    }

    bool m_pretty;
    bool m_afterKey = false;
    // One entry for each open object or array, true until its first item is written. The number of
    // entries is also the depth that newline indents by.
    std::vector<bool> m_first;
    std::string m_out;
  };

  // The identity matrix, because the positions are already in scene coordinates and no mesh is
  // moved or turned.
  void writeMatrix(JsonStream& json) {
    json.key("matrix");
    json.raw("[1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1]");
  }

  void writeStringList(JsonStream& json, std::string_view name, const std::vector<std::string>& values) {
    json.key(name);
    json.beginArray();
    for (const auto& v : values) {
      json.value(v);
    }
    json.endArray();
  }

  // The text fields of a surface's user data. The preview page reads the
  // first ones, always written; the way back to a model reads the others,
  // left out when empty, which keeps the scene of a large model smaller.
  struct UserDataText
  {
    const char* key;
    std::string ThreeUserData::*field;
    bool always;
  };
  // Both writeUserData and readUserData loop over this table, so a text field added here is
  // written and read without further code. The flag matters only for writing: a field left out
  // because it is empty reads back as empty. The entries' order is their order in the text.
  const UserDataText userDataTexts[] = {
    {"handle", &ThreeUserData::handle, true},
    {"name", &ThreeUserData::name, true},
    {"surfaceType", &ThreeUserData::surfaceType, true},
    {"surfaceTypeMaterialName", &ThreeUserData::surfaceTypeMaterialName, true},
    {"boundaryMaterialName", &ThreeUserData::boundaryMaterialName, true},
    {"constructionMaterialName", &ThreeUserData::constructionMaterialName, true},
    {"thermalZoneMaterialName", &ThreeUserData::thermalZoneMaterialName, true},
    {"spaceTypeMaterialName", &ThreeUserData::spaceTypeMaterialName, true},
    {"buildingStoryMaterialName", &ThreeUserData::buildingStoryMaterialName, true},
    {"spaceName", &ThreeUserData::spaceName, true},
    {"spaceTypeName", &ThreeUserData::spaceTypeName, true},
    {"thermalZoneName", &ThreeUserData::thermalZoneName, true},
    {"buildingStoryName", &ThreeUserData::buildingStoryName, true},
    {"constructionName", &ThreeUserData::constructionName, true},
    {"outsideBoundaryCondition", &ThreeUserData::outsideBoundaryCondition, true},
    {"outsideBoundaryConditionObjectHandle", &ThreeUserData::outsideBoundaryConditionObjectHandle, true},
    {"sunExposure", &ThreeUserData::sunExposure, true},
    {"windExposure", &ThreeUserData::windExposure, true},
    {"constructionSetMaterialName", &ThreeUserData::constructionSetMaterialName, false},
    {"spaceHandle", &ThreeUserData::spaceHandle, false},
    {"spaceTypeHandle", &ThreeUserData::spaceTypeHandle, false},
    {"thermalZoneHandle", &ThreeUserData::thermalZoneHandle, false},
    {"buildingStoryHandle", &ThreeUserData::buildingStoryHandle, false},
    {"constructionHandle", &ThreeUserData::constructionHandle, false},
    {"constructionSetHandle", &ThreeUserData::constructionSetHandle, false},
    {"constructionSetName", &ThreeUserData::constructionSetName, false},
    {"surfaceHandle", &ThreeUserData::surfaceHandle, false},
    {"surfaceName", &ThreeUserData::surfaceName, false},
    {"outsideBoundaryConditionObjectName", &ThreeUserData::outsideBoundaryConditionObjectName, false},
  };

  void writeUserData(JsonStream& json, const ThreeUserData& d) {
    json.key("userData");
    json.beginObject();
    for (const auto& text : userDataTexts) {
      if (text.always || !(d.*text.field).empty()) {
        json.member(text.key, d.*text.field);
      }
    }
    json.member("coincidentWithOutsideObject", d.coincidentWithOutsideObject);
    writeStringList(json, "airLoopHVACNames", d.airLoopHVACNames);
    json.key("variables");
    json.beginArray();
    for (const auto& v : d.variables) {
      json.beginObject();
      json.member("name", v.name);
      json.key("valueIndex");
      // Both keys are written even without a value, as null, so that a missing index stays
      // different from 0 and a missing key name from an empty one.
      v.valueIndex ? json.value(*v.valueIndex) : json.null();
      json.key("keyName");
      v.keyName ? json.value(*v.keyName) : json.null();
      json.endObject();
    }
    json.endArray();
    json.endObject();
  }

  std::string textOf(const Json::Value& v, const char* key) {
    return jsonString(v, key).value_or(std::string());
  }

  double numberOf(const Json::Value& v, const char* key, double fallback = 0.0) {
    const Json::Value& member = jsonMember(v, key);
    return member.isNumeric() ? member.asDouble() : fallback;
  }

  // Anything but a whole number in the unsigned range, such as -1 or the text "#ffffff", gives the
  // fallback.
  unsigned colorOf(const Json::Value& v, const char* key, unsigned fallback) {
    const Json::Value& member = jsonMember(v, key);
    return member.isUInt() ? member.asUInt() : fallback;
  }

  std::vector<std::string> textsOf(const Json::Value& v, const char* key) {
    std::vector<std::string> result;
    const Json::Value& member = jsonMember(v, key);
    if (member.isArray()) {
      for (const auto& item : member) {
        if (item.isString()) {
          result.push_back(item.asString());
        }
      }
    }
    return result;
  }

  ThreeUserData readUserData(const Json::Value& v) {
    ThreeUserData d;
    for (const auto& text : userDataTexts) {
      d.*text.field = textOf(v, text.key);
    }
    const Json::Value& coincident = jsonMember(v, "coincidentWithOutsideObject");
    d.coincidentWithOutsideObject = coincident.isBool() && coincident.asBool();
    d.airLoopHVACNames = textsOf(v, "airLoopHVACNames");
    const Json::Value& variables = jsonMember(v, "variables");
    if (variables.isArray()) {
      for (const auto& entry : variables) {
        ThreeUserVariable variable{textOf(entry, "name"), std::nullopt, jsonString(entry, "keyName")};
        // Only a whole number sets the index. The null that the writer puts for a missing one
        // leaves it unset.
        if (const Json::Value& index = jsonMember(entry, "valueIndex"); index.isIntegral()) {
          variable.valueIndex = index.asInt();
        }
        d.variables.push_back(std::move(variable));
      }
    }
    return d;
  }

}  // namespace

ThreeScene::ThreeScene(ThreeSceneMetadata metadata, std::vector<ThreeGeometry> geometries,
                       std::vector<ThreeMaterial> materials, std::vector<ThreeSceneObject> objects)
  : m_metadata(std::move(metadata)),
    m_geometries(std::move(geometries)),
    m_materials(std::move(materials)),
    m_objects(std::move(objects)),
    m_sceneUuid(toString(createUUID())) {
  // The index stores positions, not pointers, so it stays right when the scene is copied or moved.
  // It is built from m_geometries, since the parameter has already been moved from.
  m_geometryIndex.reserve(m_geometries.size());
  for (std::size_t i = 0; i < m_geometries.size(); ++i) {
    // The first of two geometries with one uuid is the one found.
    m_geometryIndex.try_emplace(m_geometries[i].uuid, i);
  }
}

const ThreeGeometry* ThreeScene::geometry(const std::string& uuid) const {
  // The pointer leads into the scene's own list, so it must not outlive the scene. An unknown uuid
  // gives nullptr, which callers must expect with loaded text, as load does not check that a
  // mesh's geometry exists.
  const auto found = m_geometryIndex.find(uuid);
  return found == m_geometryIndex.end() ? nullptr : &m_geometries[found->second];
}

std::string ThreeScene::toJSON(bool prettyPrint) const {
  // About 2 kB a mesh and 12 bytes a coordinate, so the text is not copied as it grows.
  std::size_t expected = std::size_t{1} << 20;
  for (const auto& g : m_geometries) {
    // A wall of two triangles has 18 coordinates and adds 2048 + 216 = 2264 bytes to the first
    // mebibyte. A guess that is too low costs a copy of the buffer, not a wrong text.
    expected += 2048 + 12 * g.positions.size();
  }
  JsonStream json(prettyPrint, expected);
  json.beginObject();

  json.key("metadata");
  json.beginObject();
  json.member("version", m_metadata.version);
  json.member("type", m_metadata.type);
  json.member("generator", m_metadata.generator);
  writeStringList(json, "buildingStoryNames", m_metadata.buildingStoryNames);
  json.key("boundingBox");
  json.beginObject();
  const auto& b = m_metadata.boundingBox;
  const std::pair<const char*, double> box[] = {
    {"minX", b.minX},       {"minY", b.minY},       {"minZ", b.minZ},       {"maxX", b.maxX},
    {"maxY", b.maxY},       {"maxZ", b.maxZ},       {"lookAtX", b.lookAtX}, {"lookAtY", b.lookAtY},
    {"lookAtZ", b.lookAtZ}, {"lookAtR", b.lookAtR},
  };
  for (const auto& [name, value] : box) {
    json.member(name, value);
  }
  json.endObject();
  json.member("northAxis", m_metadata.northAxis);
  json.key("modelObjectMetadata");
  json.beginArray();
  for (const auto& m : m_metadata.modelObjectMetadata) {
    json.beginObject();
    json.member("iddObjectType", m.iddObjectType);
    json.member("handle", m.handle);
    json.member("name", m.name);
    json.member("color", m.color);
    // Left out when unset, and load then leaves it unset again, so an entry without a height is
    // not mistaken for one at 0.
    if (m.nominalZCoordinate) {
      json.member("nominal_z_coordinate", *m.nominalZCoordinate);
    }
    json.endObject();
  }
  json.endArray();
  writeStringList(json, "variables", m_metadata.variables);
  json.endObject();

  json.key("geometries");
  json.beginArray();
  for (const auto& g : m_geometries) {
    json.beginObject();
    json.member("uuid", g.uuid);
    json.member("type", "BufferGeometry");
    json.key("data");
    json.beginObject();
    json.key("attributes");
    json.beginObject();
    json.key("position");
    json.beginObject();
    json.member("itemSize", 3);
    json.member("type", "Float32Array");
    json.key("array");
    // Nine numbers in a row make one triangle, three corners of three coordinates each. There is
    // no index list, so a corner that two triangles share is written twice.
    json.numbers(g.positions);
    json.member("normalized", false);
    json.endObject();
    json.endObject();
    json.endObject();
    json.endObject();
  }
  json.endArray();

  json.key("materials");
  json.beginArray();
  for (const auto& m : m_materials) {
    json.beginObject();
    json.member("uuid", m.uuid);
    json.member("name", m.name);
    json.member("type", "MeshPhongMaterial");
    json.member("color", m.color);
    json.member("emissive", m.emissive);
    json.member("specular", m.specular);
    json.member("shininess", m.shininess);
    json.member("opacity", m.opacity);
    json.member("transparent", m.transparent);
    json.member("wireframe", false);
    json.member("side", m.side);
    json.endObject();
  }
  json.endArray();

  // The tree has a fixed form: the scene holds one "Surfaces" group, and that group holds the
  // meshes. load looks for meshes only under the first child, so no other group may come before
  // this one.
  json.key("object");
  json.beginObject();
  json.member("uuid", m_sceneUuid);
  json.member("type", "Scene");
  writeMatrix(json);
  json.key("children");
  json.beginArray();
  json.beginObject();
  // Derived from the scene's uuid, so saving a loaded scene gives the group the same uuid again.
  json.member("uuid", m_sceneUuid + "-surfaces");
  json.member("type", "Object3D");
  json.member("name", "Surfaces");
  writeMatrix(json);
  json.key("children");
  json.beginArray();
  for (const auto& o : m_objects) {
    json.beginObject();
    json.member("uuid", o.uuid);
    json.member("name", o.name);
    json.member("type", "Mesh");
    json.member("geometry", o.geometryUuid);
    json.member("material", o.materialUuid);
    writeMatrix(json);
    writeUserData(json, o.userData);
    json.endObject();
  }
  json.endArray();
  json.endObject();
  json.endArray();
  json.endObject();

  json.key("variables");
  json.beginArray();
  json.endArray();
  json.key("times");
  json.beginArray();
  json.endArray();

  json.endObject();
  return json.take();
}

std::optional<ThreeScene> ThreeScene::load(const std::string& text) {
  JsonLimits limits;
  limits.maxBytes = std::size_t{1} << 30;
  // The deepest text that toJSON writes nests nine levels, from the root down to one entry of a
  // mesh's variables, so this limit leaves room.
  limits.maxDepth = 32;
  const auto root = parseJson(text, nullptr, limits);
  if (!root || !root->isObject()) {
    return std::nullopt;
  }
  const Json::Value& metadataValue = jsonMember(*root, "metadata");
  const Json::Value& object = jsonMember(*root, "object");
  const Json::Value& children = jsonMember(object, "children");
  // Only the metadata object and the scene's children array are required. Missing geometries or
  // materials give empty lists, and other missing members fall back to defaults.
  if (!metadataValue.isObject() || !children.isArray()) {
    return std::nullopt;
  }

  ThreeSceneMetadata metadata;
  metadata.version = textOf(metadataValue, "version");
  metadata.type = textOf(metadataValue, "type");
  metadata.generator = textOf(metadataValue, "generator");
  metadata.buildingStoryNames = textsOf(metadataValue, "buildingStoryNames");
  metadata.northAxis = numberOf(metadataValue, "northAxis");
  const Json::Value& box = jsonMember(metadataValue, "boundingBox");
  auto& b = metadata.boundingBox;
  const std::pair<const char*, double*> boxFields[] = {
    {"minX", &b.minX},       {"minY", &b.minY},       {"minZ", &b.minZ},       {"maxX", &b.maxX},
    {"maxY", &b.maxY},       {"maxZ", &b.maxZ},       {"lookAtX", &b.lookAtX}, {"lookAtY", &b.lookAtY},
    {"lookAtZ", &b.lookAtZ}, {"lookAtR", &b.lookAtR},
  };
  for (const auto& [name, field] : boxFields) {
    *field = numberOf(box, name);
  }
  const Json::Value& objectMetadata = jsonMember(metadataValue, "modelObjectMetadata");
  if (objectMetadata.isArray()) {
    for (const auto& m : objectMetadata) {
      ThreeModelObjectMetadata entry{textOf(m, "iddObjectType"), textOf(m, "handle"), textOf(m, "name"),
                                     textOf(m, "color"), std::nullopt};
      if (jsonMember(m, "nominal_z_coordinate").isNumeric()) {
        entry.nominalZCoordinate = jsonMember(m, "nominal_z_coordinate").asDouble();
      }
      metadata.modelObjectMetadata.push_back(std::move(entry));
    }
  }
  metadata.variables = textsOf(metadataValue, "variables");

  std::vector<ThreeGeometry> geometries;
  const Json::Value& geometryList = jsonMember(*root, "geometries");
  if (geometryList.isArray()) {
    for (const auto& g : geometryList) {
      ThreeGeometry geometry{textOf(g, "uuid"), {}};
      const Json::Value& array = jsonMember(jsonMember(jsonMember(jsonMember(g, "data"), "attributes"), "position"), "array");
      if (array.isArray()) {
        geometry.positions.reserve(array.size());
        // Each item adds a number, even an unusable one, since dropping it would shift all later
        // coordinates by one place and break up the triples.
        for (const auto& n : array) {
          // A null is how the writer spells a coordinate that is no number.
          geometry.positions.push_back(n.isNumeric() ? n.asDouble() : std::nan(""));
        }
      }
      geometries.push_back(std::move(geometry));
    }
  }

  std::vector<ThreeMaterial> materials;
  const Json::Value& materialList = jsonMember(*root, "materials");
  if (materialList.isArray()) {
    for (const auto& m : materialList) {
      ThreeMaterial material;
      material.uuid = textOf(m, "uuid");
      material.name = textOf(m, "name");
      material.color = colorOf(m, "color", 0xffffff);
      material.specular = colorOf(m, "specular", 0xffffff);
      material.emissive = colorOf(m, "emissive", 0);
      material.shininess = numberOf(m, "shininess", 50.0);
      material.opacity = numberOf(m, "opacity", 1.0);
      material.transparent = jsonMember(m, "transparent").isBool() && jsonMember(m, "transparent").asBool();
      material.side = static_cast<int>(numberOf(m, "side", 0));
      materials.push_back(std::move(material));
    }
  }

  std::vector<ThreeSceneObject> objects;
  if (!children.empty()) {
    const Json::Value& meshes = jsonMember(children[0], "children");
    if (meshes.isArray()) {
      for (const auto& o : meshes) {
        objects.push_back({textOf(o, "uuid"), textOf(o, "name"), textOf(o, "geometry"), textOf(o, "material"),
                           readUserData(jsonMember(o, "userData"))});
      }
    }
  }
  ThreeScene scene(std::move(metadata), std::move(geometries), std::move(materials), std::move(objects));
  // The constructor made a new uuid. The saved one replaces it, so that loading and saving keep
  // the scene's identity; a text without one keeps the new uuid.
  if (auto uuid = jsonString(object, "uuid")) {
    scene.m_sceneUuid = *uuid;
  }
  return scene;
}

ThreeGeometry makeThreeGeometry(std::string uuid, const std::vector<Point3d>& outline,
                                const std::vector<std::vector<Point3d>>& holes, bool cutHoles) {
  ThreeGeometry geometry{std::move(uuid), {}};
  const auto triangles = triangulate(outline, cutHoles ? holes : std::vector<std::vector<Point3d>>());
  geometry.positions.reserve(triangles.size() * 9);
  for (const auto& triangle : triangles) {
    // The point (1, 2, 3) is stored as 1, 3, -2. This is a quarter turn about the X axis and not a
    // mirror image, so the corners keep their winding and each face its front side.
    for (const auto& p : triangle) {
      // Drawn with Y up: the model's (X, Y, Z) is (X, Z, -Y).
      geometry.positions.push_back(p.x);
      geometry.positions.push_back(p.z);
      geometry.positions.push_back(0.0 - p.y);  // never -0
    }
  }
  return geometry;
}

std::string toHexColor(unsigned rgb) {
  char text[8];
  // The mask keeps the number to six digits, which with the "#" and the closing zero fill the
  // eight characters exactly. The value 0xff is padded to "#0000ff".
  std::snprintf(text, sizeof text, "#%06x", rgb & 0xffffffu);
  return text;
}

std::optional<unsigned> fromHexColor(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') {
    return std::nullopt;
  }
  unsigned value = 0;
  const auto result = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
  // from_chars stops without an error at the first character that is no hex digit, so the end must
  // be tested as well: "#12x456" reads 0x12 and stops at the x.
  if (result.ec != std::errc() || result.ptr != text.data() + 7) {
    return std::nullopt;
  }
  return value;
}

}  // namespace vantora
