// Both SDD translators: the exchange description in the layout documented in
// ReverseTranslator.hpp.

#include <roriruveru/exchange/gbxml/BuildingExchange.hpp>
#include <roriruveru/exchange/gbxml/ExchangeXml.hpp>
#include <roriruveru/exchange/sdd/ForwardTranslator.hpp>
#include <roriruveru/exchange/sdd/ReverseTranslator.hpp>

#include <cmath>
#include <unordered_map>

namespace vantora::sdd {

using exchange::addText;
using exchange::childNumber;
using exchange::childText;
using exchange::nameOf;
using exchange::setProgress;
using exchange::warnAboutOthers;

namespace {

  // The two channel names tell messages of writing from messages of reading. Each translator
  // passes its own when it builds its Messages object.
  constexpr const char* forwardChannel = "vantora.sdd.ForwardTranslator";
  constexpr const char* reverseChannel = "vantora.sdd.ReverseTranslator";

  // The number goes in as text made by formatNumber, the same function that writes the
  // coordinates, so lengths and angles share one number format in the file.
  void addNumber(pugi::xml_node parent, const char* name, double value) {
    parent.append_child(name).text().set(exchange::formatNumber(value).c_str());
  }

  // Writes the points in the order of the vector, which readPolygon keeps when it reads them back.
  // An empty vector still gives an empty PolyLp element.
  void addPolygon(pugi::xml_node parent, const std::vector<exchange::Point>& vertices) {
    auto loop = parent.append_child("PolyLp");
    for (const auto& p : vertices) {
      auto point = loop.append_child("Pt");
      point.append_attribute("x") = exchange::formatNumber(p.x).c_str();
      point.append_attribute("y") = exchange::formatNumber(p.y).c_str();
      point.append_attribute("z") = exchange::formatNumber(p.z).c_str();
    }
  }

  // A parent without a PolyLp gives an empty vector, because pugixml answers a missing child with
  // a null node that has no children.
  std::vector<exchange::Point> readPolygon(pugi::xml_node parent) {
    std::vector<exchange::Point> result;
    for (auto point : parent.child("PolyLp").children("Pt")) {
      const auto coordinate = [&](const char* name) {
        // A missing or unreadable coordinate becomes NaN rather than 0. The point keeps its place
        // in the loop, and the gap cannot pass for a real position on an axis.
        return exchange::parseNumber(point.attribute(name).value()).value_or(std::nan(""));
      };
      result.push_back({coordinate("x"), coordinate("y"), coordinate("z")});
    }
    return result;
  }

}  // namespace

// Describes the model as an ExchangeDocument, turns that into an XML tree in memory, and touches
// the file in the last step. One Messages object goes through all three stages, so m_errors and
// m_warnings are filled once at the end and replace those of an earlier run.
bool ForwardTranslator::modelToSDD(const model::Model& model, const path& filePath, ProgressBar* progress) {
  exchange::Messages messages{forwardChannel, {}, {}};
  setProgress(progress, 0);
  const exchange::ExchangeDocument d = exchange::describeModel(model, "SDD", messages);
  setProgress(progress, 50);

  pugi::xml_document document;
  auto root = exchange::startDocument(document, "SDDXml");
  root.append_attribute("version") = "1";
  auto project = root.append_child("Proj");
  addText(project, "Name", d.campusName);
  // One known coordinate is enough for a Location, and the other is then written as 0: a latitude
  // of 40 without a longitude gives Lat 40 and Long 0. With neither, the whole element is left
  // out.
  if (d.latitude || d.longitude) {
    auto location = project.append_child("Location");
    addText(location, "Name", d.locationName);
    addNumber(location, "Lat", d.latitude.value_or(0.0));
    addNumber(location, "Long", d.longitude.value_or(0.0));
    if (d.elevation) {
      addNumber(location, "Elevation", *d.elevation);
    }
  }
  auto building = project.append_child("Bldg");
  addText(building, "Name", d.buildingName);
  addNumber(building, "NorthAngle", d.northAxis);
  for (const auto& s : d.stories) {
    auto story = building.append_child("Story");
    story.append_attribute("id") = s.id.c_str();
    addText(story, "Name", s.name);
    if (s.level) {
      addNumber(story, "Z", *s.level);
    }
  }
  for (const auto& z : d.zones) {
    auto zone = building.append_child("ThrmlZn");
    zone.append_attribute("id") = z.id.c_str();
    addText(zone, "Name", z.name);
  }
  // Finds the Spc element for a space id, so that surfaces can be added under their space later. A
  // pugixml node is a light handle, and the copy in the map still points into the document. The
  // spaces must therefore be written before the surfaces.
  std::unordered_map<std::string, pugi::xml_node> spaces;
  for (const auto& s : d.spaces) {
    auto space = building.append_child("Spc");
    space.append_attribute("id") = s.id.c_str();
    if (!s.storyId.empty()) {
      space.append_attribute("storyRef") = s.storyId.c_str();
    }
    if (!s.zoneId.empty()) {
      space.append_attribute("zoneRef") = s.zoneId.c_str();
    }
    addText(space, "Name", s.name);
    spaces.emplace(s.id, space);
  }
  for (const auto& s : d.surfaces) {
    pugi::xml_node surface;
    if (s.type == "Shading") {
      surface = building.append_child("ShdgSrf");
    } else {
      // The test for an empty list comes first because spaceIds[0] does not exist then. Both a
      // surface without a space and one whose first space was not written end at spaces.end() and
      // are skipped with a warning.
      auto space = s.spaceIds.empty() ? spaces.end() : spaces.find(s.spaceIds[0]);
      if (space == spaces.end()) {
        messages.warn("Surface '" + s.name + "' belongs to no space and is not written to SDD");
        continue;
      }
      surface = space->second.append_child("Srf");
      surface.append_attribute("type") = s.type.c_str();
      surface.append_attribute("boundary") = s.boundary.c_str();
      // The surface is written once, under its first space, and the second id becomes a reference.
      // loadModel restores the same order.
      if (s.spaceIds.size() > 1) {
        surface.append_attribute("adjacentSpaceRef") = s.spaceIds[1].c_str();
      }
    }
    // Put in front because type and boundary may already be there. The id thus comes first on Srf
    // and ShdgSrf alike, as it does on the other elements.
    surface.prepend_attribute("id") = s.id.c_str();
    if (!s.constructionId.empty()) {
      surface.append_attribute("consRef") = s.constructionId.c_str();
    }
    addText(surface, "Name", s.name);
    addPolygon(surface, s.vertices);
    for (const auto& o : s.openings) {
      auto opening = surface.append_child("Opening");
      opening.append_attribute("id") = o.id.c_str();
      opening.append_attribute("type") = o.type.c_str();
      if (!o.constructionId.empty()) {
        opening.append_attribute("consRef") = o.constructionId.c_str();
      }
      addText(opening, "Name", o.name);
      addPolygon(opening, o.vertices);
    }
  }
  for (const auto& c : d.constructions) {
    auto construction = project.append_child("Cons");
    construction.append_attribute("id") = c.id.c_str();
    addText(construction, "Name", c.name);
    // The order of the references is the order of the layers, so it must not be sorted or made
    // unique; a material used twice in a construction appears twice.
    for (const auto& materialId : c.materialIds) {
      construction.append_child("MatRef").append_attribute("ref") = materialId.c_str();
    }
  }
  for (const auto& m : d.materials) {
    auto material = project.append_child("Mat");
    material.append_attribute("id") = m.id.c_str();
    addText(material, "Name", m.name);
    addNumber(material, "Thkns", m.thickness);
    addNumber(material, "Conductivity", m.conductivity);
    addNumber(material, "Density", m.density);
    addNumber(material, "SpecHt", m.specificHeat);
  }
  for (const auto& w : d.windowTypes) {
    auto fenestration = project.append_child("FenCons");
    fenestration.append_attribute("id") = w.id.c_str();
    addText(fenestration, "Name", w.name);
    addNumber(fenestration, "UFac", w.uFactor);
    addNumber(fenestration, "SHGC", w.solarHeatGainCoefficient);
    if (w.visibleTransmittance) {
      addNumber(fenestration, "VT", *w.visibleTransmittance);
    }
  }

  // Must come before the messages are copied, since writing can add its own error to them.
  const bool written = exchange::writeXmlFile(document, filePath, messages);
  setProgress(progress, 100);
  m_errors = messages.errors;
  m_warnings = messages.warnings;
  return written;
}

ReverseTranslator::ReverseTranslator(bool /*unused*/) {}

// Reads the file into an ExchangeDocument and leaves the making of model objects to buildModel.
// The nodes used on the way are handles into document, which has to stay alive until the last
// element is read.
std::optional<model::Model> ReverseTranslator::loadModel(const path& filePath, ProgressBar* progress) {
  exchange::Messages messages{reverseChannel, {}, {}};
  setProgress(progress, 0);
  const auto document = exchange::readXmlFile(filePath, messages);
  // The chain of child calls needs no checks between the steps, because a child of a null node is
  // again null. A missing SDDXml and a missing Proj both end as an empty project.
  const pugi::xml_node project = document ? document->child("SDDXml").child("Proj") : pugi::xml_node();
  // This error is for a file that was read but has another root or no Proj. When there is no
  // document, readXmlFile was handed the messages and nothing is added here.
  if (document && !project) {
    messages.error(toString(filePath) + " has no SDDXml project");
  }
  if (!project) {
    m_errors = messages.errors;
    m_warnings = messages.warnings;
    return std::nullopt;
  }
  setProgress(progress, 30);

  exchange::ExchangeDocument d;
  // The list holds the children of Proj that this function reads. When a new element is read
  // below, its name belongs here too, or it would be warned about as well as read.
  warnAboutOthers(project, {"Name", "Location", "Bldg", "Cons", "Mat", "FenCons"}, messages);
  d.campusName = childText(project, "Name");
  const auto location = project.child("Location");
  d.locationName = childText(location, "Name");
  d.latitude = childNumber(location, "Lat");
  d.longitude = childNumber(location, "Long");
  d.elevation = childNumber(location, "Elevation");
  const auto building = project.child("Bldg");
  warnAboutOthers(building, {"Name", "NorthAngle", "Story", "ThrmlZn", "Spc", "ShdgSrf"}, messages);
  d.buildingName = childText(building, "Name");
  d.northAxis = childNumber(building, "NorthAngle").value_or(0.0);
  for (auto story : building.children("Story")) {
    // The inner braces hold the id and name, and the level follows outside them. A story without a
    // Z keeps an empty level instead of 0, just as the writer leaves Z out for one.
    d.stories.push_back({{story.attribute("id").value(), nameOf(story)}, childNumber(story, "Z")});
  }
  for (auto zone : building.children("ThrmlZn")) {
    d.zones.push_back({zone.attribute("id").value(), nameOf(zone)});
  }
  // The match is exact, so "wall" is as unknown as "Door". Such a surface is left out together
  // with its openings, while its space stays.
  static const std::set<std::string> surfaceTypes = {"Floor", "Wall", "RoofCeiling"};
  for (auto space : building.children("Spc")) {
    warnAboutOthers(space, {"Name", "Srf"}, messages);
    exchange::ExchangeSpace entry;
    entry.id = space.attribute("id").value();
    entry.name = nameOf(space);
    entry.storyId = space.attribute("storyRef").value();
    entry.zoneId = space.attribute("zoneRef").value();
    d.spaces.push_back(entry);
    for (auto surface : space.children("Srf")) {
      exchange::ExchangeSurface s;
      s.id = surface.attribute("id").value();
      s.name = nameOf(surface);
      s.type = surface.attribute("type").value();
      if (surfaceTypes.count(s.type) == 0) {
        messages.warn("Surface '" + s.name + "' has the unknown surface type '" + s.type + "'; it is left out");
        continue;
      }
      s.boundary = surface.attribute("boundary").value();
      // The enclosing space goes first and the neighbour second. The writer relies on these
      // positions when it picks the parent element and adjacentSpaceRef.
      s.spaceIds.push_back(entry.id);
      if (const std::string other = surface.attribute("adjacentSpaceRef").value(); !other.empty()) {
        s.spaceIds.push_back(other);
      }
      s.constructionId = surface.attribute("consRef").value();
      s.vertices = readPolygon(surface);
      for (auto opening : surface.children("Opening")) {
        exchange::Opening o;
        o.id = opening.attribute("id").value();
        o.name = nameOf(opening);
        o.type = opening.attribute("type").value();
        o.constructionId = opening.attribute("consRef").value();
        o.vertices = readPolygon(opening);
        s.openings.push_back(o);
      }
      d.surfaces.push_back(s);
    }
  }
  for (auto shading : building.children("ShdgSrf")) {
    exchange::ExchangeSurface s;
    s.id = shading.attribute("id").value();
    s.name = nameOf(shading);
    // The element name alone marks a shading surface, so the type is set here. This is the text
    // the writer compares with, and the list of spaces stays empty.
    s.type = "Shading";
    s.constructionId = shading.attribute("consRef").value();
    s.vertices = readPolygon(shading);
    d.surfaces.push_back(s);
  }
  for (auto construction : project.children("Cons")) {
    exchange::ExchangeConstruction entry;
    entry.id = construction.attribute("id").value();
    entry.name = nameOf(construction);
    for (auto material : construction.children("MatRef")) {
      entry.materialIds.push_back(material.attribute("ref").value());
    }
    d.constructions.push_back(entry);
  }
  for (auto material : project.children("Mat")) {
    // The names are handed over in the order thickness, conductivity, density, specific heat, the
    // order in which the writer puts them out.
    d.materials.push_back(exchange::readMaterial(material, {"Thkns", "Conductivity", "Density", "SpecHt"}));
  }
  for (auto fenestration : project.children("FenCons")) {
    exchange::ExchangeWindowType entry = exchange::readWindowType(fenestration, "UFac", "SHGC");
    // VT is optional, so it is read apart from the two names given to readWindowType, and stays
    // empty when the element is missing.
    entry.visibleTransmittance = childNumber(fenestration, "VT");
    d.windowTypes.push_back(entry);
  }
  setProgress(progress, 60);
  model::Model model = exchange::buildModel(d, messages);
  setProgress(progress, 100);
  m_errors = messages.errors;
  m_warnings = messages.warnings;
  return model;
}

}  // namespace vantora::sdd
