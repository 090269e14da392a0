// Both gbXML translators: the mapping of the exchange description to and
// from the elements of the public gbXML schema.

#include <roriruveru/exchange/gbxml/BuildingExchange.hpp>
#include <roriruveru/exchange/gbxml/ExchangeXml.hpp>
#include <roriruveru/exchange/gbxml/ForwardTranslator.hpp>
#include <roriruveru/exchange/gbxml/ReverseTranslator.hpp>
#include <roriruveru/core/ProgressBar.hpp>

#include <pugixml.hpp>

#include <cstring>
#include <set>

namespace vantora::gbxml {

using exchange::addText;
using exchange::childNumber;
using exchange::childText;
using exchange::nameOf;
using exchange::setProgress;
using exchange::warnAboutOthers;

namespace {

  // Translates between the shared exchange description and gbXML elements, in both directions.
  // Writing goes from the model through describeModel to a description, then to an XML tree, then
  // to the file; reading goes from the file to the tree, fills a description and hands it to
  // buildModel. The two tables below serve both directions, so the order of their rows decides
  // what a type becomes each way. Both translators gather messages in a local Messages object and
  // copy it to their members before returning, so errors() and warnings() describe the latest
  // call.
  constexpr const char* forwardChannel = "vantora.gbxml.ForwardTranslator";
  constexpr const char* reverseChannel = "vantora.gbxml.ReverseTranslator";

  // (model surface type, boundary) <-> gbXML surfaceType. The first row of a
  // gbXML type is the one it reads back as.
  struct SurfaceRow
  {
    const char* type;
    // Outside boundary condition that goes with the type. It is empty for Shading, where the
    // writer does not compare it.
    const char* boundary;
    const char* gbXml;
  };
  // Both directions search from the top and stop at the first match. A Floor on Ground is
  // therefore written as SlabOnGrade, and the later UndergroundSlab row only matters for reading,
  // where it gives Floor and Ground again. In the same way a Wall on Foundation is written as
  // UndergroundWall and reads back with Ground. Moving a row can change the result in either
  // direction.
  const SurfaceRow surfaceRows[] = {
    {"Wall", "Outdoors", "ExteriorWall"},         {"Wall", "Surface", "InteriorWall"},
    {"Wall", "Adiabatic", "InteriorWall"},        {"Wall", "Ground", "UndergroundWall"},
    {"Wall", "Foundation", "UndergroundWall"},    {"RoofCeiling", "Outdoors", "Roof"},
    {"RoofCeiling", "Surface", "Ceiling"},        {"RoofCeiling", "Adiabatic", "Ceiling"},
    {"RoofCeiling", "Ground", "UndergroundCeiling"}, {"Floor", "Ground", "SlabOnGrade"},
    {"Floor", "Foundation", "SlabOnGrade"},       {"Floor", "Ground", "UndergroundSlab"},
    {"Floor", "Surface", "InteriorFloor"},        {"Floor", "Adiabatic", "InteriorFloor"},
    {"Floor", "Outdoors", "RaisedFloor"},         {"Shading", "", "Shade"},
  };

  // Pairs of model sub-surface type and gbXML openingType, again with the first match winning.
  // Door and OverheadDoor are both written as NonSlidingDoor, which reads back as Door; Skylight
  // is written as FixedSkylight, while both skylight types read back as Skylight.
  const std::pair<const char*, const char*> openingRows[] = {
    {"FixedWindow", "FixedWindow"},     {"OperableWindow", "OperableWindow"}, {"Door", "NonSlidingDoor"},
    {"GlassDoor", "SlidingDoor"},       {"Skylight", "FixedSkylight"},       {"Skylight", "OperableSkylight"},
    {"OverheadDoor", "NonSlidingDoor"},
  };

  // gbXML ids are XML names: no braces, not starting with a digit.
  std::string xmlId(const std::string& id) {
    // The fixed prefix gives the id a letter at the start whatever follows, and characters outside
    // the allowed set are dropped: "{1a-2b}" becomes "id-1a-2b". Ids and the references to them
    // must both go through this function, or the links in the file break.
    std::string result = "id-";
    for (const char c : id) {
      // The cast matters because std::isalnum is undefined for negative values, which a plain char
      // can hold for non-ASCII bytes.
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.') {
        result += c;
      }
    }
    return result;
  }

  // A null unit leaves the attribute out, for elements such as Latitude and Level that are written
  // without one.
  void addNumber(pugi::xml_node parent, const char* name, double value, const char* unit) {
    auto node = parent.append_child(name);
    if (unit) {
      node.append_attribute("unit") = unit;
    }
    node.text().set(exchange::formatNumber(value).c_str());
  }

  void addGeometry(pugi::xml_node parent, const std::vector<exchange::Point>& vertices) {
    auto loop = parent.append_child("PlanarGeometry").append_child("PolyLoop");
    for (const auto& p : vertices) {
      auto point = loop.append_child("CartesianPoint");
      // The three Coordinate elements carry no axis name, so their order x, y, z is what gives
      // them meaning; readGeometry relies on the same order.
      for (const double c : {p.x, p.y, p.z}) {
        point.append_child("Coordinate").text().set(exchange::formatNumber(c).c_str());
      }
    }
  }

  // Gives one point per CartesianPoint, in file order. When PlanarGeometry or PolyLoop is absent,
  // pugixml returns null nodes whose child ranges are empty, so the result is an empty list.
  std::vector<exchange::Point> readGeometry(pugi::xml_node parent) {
    std::vector<exchange::Point> result;
    for (auto point : parent.child("PlanarGeometry").child("PolyLoop").children("CartesianPoint")) {
      std::vector<double> c;
      for (auto coordinate : point.children("Coordinate")) {
        // Text that is not a number becomes NaN instead of being skipped, so later coordinates do
        // not move to the wrong axis. buildModel then skips the object with a warning because of
        // the non-finite coordinate.
        c.push_back(exchange::parseNumber(coordinate.text().get()).value_or(std::nan("")));
      }
      // Forces exactly three values, which makes the indexing below valid: coordinates 1 and 2
      // alone become 1, 2, NaN, and a fourth coordinate is dropped.
      c.resize(3, std::nan(""));
      result.push_back({c[0], c[1], c[2]});
    }
    return result;
  }

}  // namespace

bool ForwardTranslator::modelToGbXML(const model::Model& model, const path& filePath, ProgressBar* progress) {
  exchange::Messages messages{forwardChannel, {}, {}};
  setProgress(progress, 0);
  // Messages from this step, the surface and opening loops and the file writing all collect in the
  // same object, in that order.
  const exchange::ExchangeDocument d = exchange::describeModel(model, "gbXML", messages);
  setProgress(progress, 50);

  pugi::xml_document document;
  auto root = exchange::startDocument(document, "gbXML");
  root.append_attribute("xmlns") = "http://www.gbxml.org/schema";
  root.append_attribute("version") = "6.01";
  // The units declared here describe the numbers as they stand in the description; nothing below
  // converts them. A changed lengthUnit would make loadModel scale the same coordinates
  // differently.
  root.append_attribute("temperatureUnit") = "C";
  root.append_attribute("lengthUnit") = "Meters";
  root.append_attribute("areaUnit") = "SquareMeters";
  root.append_attribute("volumeUnit") = "CubicMeters";
  root.append_attribute("useSIUnitsForResults") = "true";

  auto campus = root.append_child("Campus");
  campus.append_attribute("id") = "Facility";
  addText(campus, "Name", d.campusName);
  // Once the block is written, latitude and longitude both appear, with 0 for one that is unset: a
  // latitude of 40 alone gives Latitude 40 and Longitude 0.
  if (d.latitude || d.longitude || d.northAxis != 0.0) {
    auto location = campus.append_child("Location");
    addNumber(location, "Latitude", d.latitude.value_or(0.0), nullptr);
    addNumber(location, "Longitude", d.longitude.value_or(0.0), nullptr);
    if (d.elevation) {
      addNumber(location, "Elevation", *d.elevation, nullptr);
    }
    // The schema's angle from north to the model's y axis.
    if (d.northAxis != 0.0) {
      addNumber(location, "CADModelAzimuth", d.northAxis, nullptr);
    }
    addText(location, "Name", d.locationName);
  }
  auto building = campus.append_child("Building");
  building.append_attribute("id") = "Building";
  building.append_attribute("buildingType") = "Unknown";
  addText(building, "Name", d.buildingName);
  for (const auto& s : d.stories) {
    auto story = building.append_child("BuildingStorey");
    story.append_attribute("id") = xmlId(s.id).c_str();
    addText(story, "Name", s.name);
    // A story without a level is written as Level 0, and loadModel then reads it as a set level of
    // 0.
    addNumber(story, "Level", s.level.value_or(0.0), nullptr);
  }
  for (const auto& s : d.spaces) {
    auto space = building.append_child("Space");
    space.append_attribute("id") = xmlId(s.id).c_str();
    // An empty link has to be left out, since xmlId would turn it into the bare prefix "id-", a
    // reference to no element.
    if (!s.zoneId.empty()) {
      space.append_attribute("zoneIdRef") = xmlId(s.zoneId).c_str();
    }
    if (!s.storyId.empty()) {
      space.append_attribute("buildingStoreyIdRef") = xmlId(s.storyId).c_str();
    }
    addText(space, "Name", s.name);
  }
  for (const auto& s : d.surfaces) {
    // Shade doubles as the mark for "no row matched": the table gives it to Shading alone, so the
    // check after the loop can recognise any other type that still has it.
    const char* gbType = "Shade";
    for (const auto& row : surfaceRows) {
      // Shading matches on its type alone, so its boundary text has no influence; other types need
      // both columns to match.
      if (s.type == row.type && (s.type == "Shading" || s.boundary == row.boundary)) {
        gbType = row.gbXml;
        break;
      }
    }
    // A boundary that the table lacks falls back to the outdoor type of the surface, so the
    // surface is kept but reads back with the boundary Outdoors. The conditions in the warning and
    // in the assignment must stay the same for the message to be true.
    if (s.type != "Shading" && std::strcmp(gbType, "Shade") == 0) {
      messages.warn("Surface '" + s.name + "' with the boundary " + s.boundary + " is written as "
                    + (s.type == "Wall" ? "an ExteriorWall" : s.type == "Floor" ? "a RaisedFloor" : "a Roof"));
      gbType = s.type == "Wall" ? "ExteriorWall" : s.type == "Floor" ? "RaisedFloor" : "Roof";
    }
    auto surface = campus.append_child("Surface");
    surface.append_attribute("id") = xmlId(s.id).c_str();
    surface.append_attribute("surfaceType") = gbType;
    if (!s.constructionId.empty()) {
      surface.append_attribute("constructionIdRef") = xmlId(s.constructionId).c_str();
    }
    addText(surface, "Name", s.name);
    // The order of the spaces is kept because the vertices are listed outward from the first one.
    for (const auto& spaceId : s.spaceIds) {
      surface.append_child("AdjacentSpaceId").append_attribute("spaceIdRef") = xmlId(spaceId).c_str();
    }
    addGeometry(surface, s.vertices);
    for (const auto& o : s.openings) {
      const char* gbOpening = nullptr;
      for (const auto& [type, gb] : openingRows) {
        if (o.type == type) {
          gbOpening = gb;
          break;
        }
      }
      if (!gbOpening) {
        messages.warn("Sub-surface '" + o.name + "' of type " + o.type + " is not written to gbXML");
        // Leaves out this opening only; its surface and the remaining openings are still written.
        continue;
      }
      auto opening = surface.append_child("Opening");
      opening.append_attribute("id") = xmlId(o.id).c_str();
      opening.append_attribute("openingType") = gbOpening;
      if (!o.constructionId.empty()) {
        // An opening's construction id may name a window type or an ordinary construction, and the
        // attribute must say which. The comparison uses the ids of the description, before xmlId
        // changes them.
        const bool glazed = std::any_of(d.windowTypes.begin(), d.windowTypes.end(),
                                        [&](const auto& w) { return w.id == o.constructionId; });
        opening.append_attribute(glazed ? "windowTypeIdRef" : "constructionIdRef") = xmlId(o.constructionId).c_str();
      }
      addText(opening, "Name", o.name);
      addGeometry(opening, o.vertices);
    }
  }
  for (const auto& w : d.windowTypes) {
    auto type = root.append_child("WindowType");
    type.append_attribute("id") = xmlId(w.id).c_str();
    addText(type, "Name", w.name);
    addNumber(type, "U-value", w.uFactor, "WPerSquareMeterK");
    addNumber(type, "SolarHeatGainCoeff", w.solarHeatGainCoefficient, "Fraction");
    if (w.visibleTransmittance) {
      auto transmittance = type.append_child("Transmittance");
      transmittance.append_attribute("type") = "Visible";
      transmittance.text().set(exchange::formatNumber(*w.visibleTransmittance).c_str());
    }
  }
  for (const auto& c : d.constructions) {
    auto construction = root.append_child("Construction");
    construction.append_attribute("id") = xmlId(c.id).c_str();
    // The description lists materials directly under a construction, while gbXML puts a Layer
    // between them. Each construction therefore gets one layer of its own, with an id derived from
    // the construction's: "c1" gives "id-c1-layer". The next loop must build the same id.
    construction.append_child("LayerId").append_attribute("layerIdRef") = (xmlId(c.id) + "-layer").c_str();
    addText(construction, "Name", c.name);
  }
  for (const auto& c : d.constructions) {
    auto layer = root.append_child("Layer");
    layer.append_attribute("id") = (xmlId(c.id) + "-layer").c_str();
    addText(layer, "Name", c.name + " Layer");
    // Materials keep the order of the construction, outside first.
    for (const auto& materialId : c.materialIds) {
      layer.append_child("MaterialId").append_attribute("materialIdRef") = xmlId(materialId).c_str();
    }
  }
  for (const auto& m : d.materials) {
    auto material = root.append_child("Material");
    material.append_attribute("id") = xmlId(m.id).c_str();
    addText(material, "Name", m.name);
    addNumber(material, "Thickness", m.thickness, "Meters");
    addNumber(material, "Conductivity", m.conductivity, "WPerMeterK");
    addNumber(material, "Density", m.density, "KgPerCubicM");
    addNumber(material, "SpecificHeat", m.specificHeat, "JPerKgK");
  }
  for (const auto& z : d.zones) {
    auto zone = root.append_child("Zone");
    zone.append_attribute("id") = xmlId(z.id).c_str();
    addText(zone, "Name", z.name);
  }

  // This comes before the messages are copied, because a failed write adds its error to them.
  // Progress reaches 100 in either case; only the return value and errors() tell whether the file
  // was written.
  const bool written = exchange::writeXmlFile(document, filePath, messages);
  setProgress(progress, 100);
  m_errors = messages.errors;
  m_warnings = messages.warnings;
  return written;
}

std::optional<model::Model> ReverseTranslator::loadModel(const path& filePath, ProgressBar* progress) {
  exchange::Messages messages{reverseChannel, {}, {}};
  setProgress(progress, 0);
  const auto document = exchange::readXmlFile(filePath, messages);
  // The pointer is empty when reading failed, and the error is then already recorded. A null node
  // stands in for the root, so the error about the gbXML element is added only for a file that did
  // parse.
  const pugi::xml_node root = document ? document->child("gbXML") : pugi::xml_node();
  if (document && !root) {
    messages.error(toString(filePath) + " has no gbXML element");
  }
  if (!root) {
    m_errors = messages.errors;
    m_warnings = messages.warnings;
    return std::nullopt;
  }
  setProgress(progress, 30);
  const std::string lengthUnit = root.attribute("lengthUnit").as_string("Meters");
  // Factor from the file's length unit to metres; a missing unit counts as Meters, and a name not
  // listed here also gives 1. With Feet, a story level of 10 becomes 3.048.
  const double scale = lengthUnit == "Feet" ? 0.3048 : lengthUnit == "Millimeters" ? 0.001
                       : lengthUnit == "Centimeters"                            ? 0.01
                       : lengthUnit == "Inches"                                 ? 0.0254
                                                                                : 1.0;

  exchange::ExchangeDocument d;
  // DocumentHistory is listed although it is not read, which keeps it from causing a warning. The
  // lists for Building and Space also hold such names, for example Area.
  warnAboutOthers(root, {"Campus", "Construction", "Layer", "Material", "WindowType", "Zone", "DocumentHistory"},
                  messages);
  // A missing Campus, Location or Building needs no check: pugixml lookups on a null node give
  // null nodes and empty text, so the names stay empty, the numbers unset and the loops do not
  // run.
  const auto campus = root.child("Campus");
  warnAboutOthers(campus, {"Name", "Location", "Building", "Surface"}, messages);
  d.campusName = childText(campus, "Name");
  const auto location = campus.child("Location");
  d.locationName = childText(location, "Name");
  d.latitude = childNumber(location, "Latitude");
  d.longitude = childNumber(location, "Longitude");
  d.elevation = childNumber(location, "Elevation");
  const auto building = campus.child("Building");
  warnAboutOthers(building, {"Name", "BuildingStorey", "Space", "Area", "StreetAddress", "Description"}, messages);
  d.buildingName = childText(building, "Name");
  // An azimuth that is missing, unreadable or not finite leaves the north axis at its default of
  // 0, matching the writer, which omits the element for 0.
  if (auto azimuth = childNumber(location, "CADModelAzimuth"); azimuth && std::isfinite(*azimuth)) {
    d.northAxis = *azimuth;
  }
  for (auto story : building.children("BuildingStorey")) {
    exchange::ExchangeStory entry;
    entry.id = story.attribute("id").value();
    entry.name = nameOf(story);
    if (auto level = childNumber(story, "Level")) {
      entry.level = *level * scale;
    }
    d.stories.push_back(entry);
  }
  for (auto space : building.children("Space")) {
    // The geometry inside a Space is accepted without a warning but not used; surfaces come from
    // the Surface elements of the campus.
    warnAboutOthers(space, {"Name", "Area", "Volume", "Description", "ShellGeometry", "SpaceBoundary",
                            "PlanarGeometry"},
                    messages);
    exchange::ExchangeSpace entry;
    entry.id = space.attribute("id").value();
    entry.name = nameOf(space);
    entry.zoneId = space.attribute("zoneIdRef").value();
    entry.storyId = space.attribute("buildingStoreyIdRef").value();
    d.spaces.push_back(entry);
  }
  // Takes the points by value, so it changes and returns its own copy. A NaN coordinate stays NaN
  // after scaling and still reaches buildModel.
  const auto scaled = [&](std::vector<exchange::Point> points) {
    for (auto& p : points) {
      p = {p.x * scale, p.y * scale, p.z * scale};
    }
    return points;
  };
  for (auto surface : campus.children("Surface")) {
    const std::string gbType = surface.attribute("surfaceType").value();
    const SurfaceRow* row = nullptr;
    for (const auto& candidate : surfaceRows) {
      if (gbType == candidate.gbXml) {
        row = &candidate;
        break;
      }
    }
    exchange::ExchangeSurface entry;
    entry.id = surface.attribute("id").value();
    entry.name = nameOf(surface);
    // The check waits until the name is read, so that the warning can name the surface. Its
    // openings are left out with it.
    if (!row) {
      messages.warn("Surface '" + entry.name + "' has the unknown surface type '" + gbType + "'; it is left out");
      continue;
    }
    entry.type = row->type;
    entry.boundary = row->boundary;
    entry.constructionId = surface.attribute("constructionIdRef").value();
    for (auto adjacent : surface.children("AdjacentSpaceId")) {
      entry.spaceIds.push_back(adjacent.attribute("spaceIdRef").value());
    }
    // A surface can border two spaces at most in the description, so only the first two references
    // are kept.
    if (entry.spaceIds.size() > 2) {
      entry.spaceIds.resize(2);
    }
    // The boundary Surface needs a space on the other side. This also restores adiabatic surfaces:
    // an adiabatic Wall with one space is written as InteriorWall, reads back from the table as
    // Surface, and becomes Adiabatic here.
    if (entry.boundary == std::string("Surface") && entry.spaceIds.size() < 2) {
      entry.boundary = "Adiabatic";
    }
    entry.vertices = scaled(readGeometry(surface));
    for (auto opening : surface.children("Opening")) {
      exchange::Opening o;
      o.id = opening.attribute("id").value();
      o.name = nameOf(opening);
      const std::string gbOpening = opening.attribute("openingType").value();
      for (const auto& [type, gb] : openingRows) {
        if (gbOpening == gb) {
          o.type = type;
          break;
        }
      }
      // No row of the table has an empty type, so an empty one means that nothing matched.
      if (o.type.empty()) {
        messages.warn("Opening '" + o.name + "' has the unknown opening type '" + gbOpening + "'; it is left out");
        continue;
      }
      // The window type reference wins when both attributes are present; the writer sets just one
      // of them.
      o.constructionId = opening.attribute("windowTypeIdRef").value();
      if (o.constructionId.empty()) {
        o.constructionId = opening.attribute("constructionIdRef").value();
      }
      o.vertices = scaled(readGeometry(opening));
      entry.openings.push_back(o);
    }
    d.surfaces.push_back(entry);
  }
  for (auto zone : root.children("Zone")) {
    d.zones.push_back({zone.attribute("id").value(), nameOf(zone)});
  }
  // Layers are collected first because constructions refer to them by id and the description has
  // no layers of its own.
  std::map<std::string, std::vector<std::string>> layers;
  for (auto layer : root.children("Layer")) {
    // Indexing creates the entry even when the layer has no materials, so an empty layer still
    // counts as found below. Layers that share an id add their materials to one list.
    auto& ids = layers[layer.attribute("id").value()];
    for (auto material : layer.children("MaterialId")) {
      ids.push_back(material.attribute("materialIdRef").value());
    }
  }
  for (auto construction : root.children("Construction")) {
    exchange::ExchangeConstruction entry;
    entry.id = construction.attribute("id").value();
    entry.name = nameOf(construction);
    for (auto layer : construction.children("LayerId")) {
      const std::string layerId = layer.attribute("layerIdRef").value();
      auto found = layers.find(layerId);
      if (found == layers.end()) {
        messages.warn("Construction '" + entry.name + "' names the missing layer '" + layerId + "'; it is left out");
        continue;
      }
      // Several layers are joined in the order of their references: layers holding m1, m2 and m3
      // give m1, m2, m3. A missing layer is skipped, but the construction stays with the materials
      // of the others.
      entry.materialIds.insert(entry.materialIds.end(), found->second.begin(), found->second.end());
    }
    d.constructions.push_back(entry);
  }
  for (auto material : root.children("Material")) {
    // The element names must follow the field order that readMaterial expects: thickness,
    // conductivity, density, specific heat.
    d.materials.push_back(exchange::readMaterial(material, {"Thickness", "Conductivity", "Density", "SpecificHeat"}));
  }
  for (auto type : root.children("WindowType")) {
    exchange::ExchangeWindowType entry = exchange::readWindowType(type, "U-value", "SolarHeatGainCoeff");
    for (auto transmittance : type.children("Transmittance")) {
      if (std::string(transmittance.attribute("type").value()) == "Visible") {
        // The loop does not stop at a match, so the last Visible entry decides, and one that is
        // not a number leaves the value unset.
        entry.visibleTransmittance = exchange::parseNumber(transmittance.text().get());
      }
    }
    d.windowTypes.push_back(entry);
  }
  setProgress(progress, 60);
  // buildModel can add warnings about links and coordinates, so the messages are copied to the
  // members only after it.
  model::Model model = exchange::buildModel(d, messages);
  setProgress(progress, 100);
  m_errors = messages.errors;
  m_warnings = messages.warnings;
  return model;
}

}  // namespace vantora::gbxml
