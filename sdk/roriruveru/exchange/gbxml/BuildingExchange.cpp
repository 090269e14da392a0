#include <roriruveru/exchange/gbxml/BuildingExchange.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/geometry/Facility.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/constructions/SimpleGlazing.hpp>
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/translators/ThreeJSPlacement.hpp>
#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/core/FileHelpers.hpp>

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

namespace vantora::exchange {

namespace {

  // Objects the formats carry, and those that only dress the model up.
  const std::set<IddObjectType> carried = {
    IddObjectType::VT_Version,       IddObjectType::VT_Building,       IddObjectType::VT_Site,
    IddObjectType::VT_Facility,      IddObjectType::VT_BuildingStory,  IddObjectType::VT_ThermalZone,
    IddObjectType::VT_Space,         IddObjectType::VT_Surface,        IddObjectType::VT_SubSurface,
    IddObjectType::VT_ShadingSurfaceGroup, IddObjectType::VT_ShadingSurface, IddObjectType::VT_Construction,
    IddObjectType::VT_Material, IddObjectType::VT_WindowMaterial_SimpleGlazingSystem, IddObjectType::VT_RenderingColor,
  };

  std::string id(const IdfObject& object) { return toString(object.handle()); }

  std::vector<Point> points(const std::vector<Point3d>& world) {
    std::vector<Point> result;
    for (const auto& p : world) {
      result.push_back({p.x, p.y, p.z});
    }
    return result;
  }

  class Describer
  {
   public:
    Describer(ExchangeDocument& document, const std::string& format, Messages& messages)
      : m_document(document), m_format(format), m_messages(messages) {}

    // The id a surface's construction goes by, adding it when new; empty for none.
    std::string constructionOf(const model::PlanarSurface& surface) {
      const auto construction = surface.construction();
      if (!construction) {
        return {};
      }
      const std::string key = id(*construction);
      if (auto found = m_constructionIds.find(key); found != m_constructionIds.end()) {
        return found->second;
      }
      std::string result;
      if (auto layered = construction->optionalCast<model::Construction>()) {
        const auto layers = layered->layers();
        if (layers.size() == 1 && layers[0].optionalCast<model::SimpleGlazing>()) {
          const auto glazing = *layers[0].optionalCast<model::SimpleGlazing>();
          ExchangeWindowType type;
          type.id = key;
          type.name = layered->nameString();
          type.uFactor = glazing.uFactor();
          type.solarHeatGainCoefficient = glazing.solarHeatGainCoefficient();
          type.visibleTransmittance = glazing.visibleTransmittance();
          m_document.windowTypes.push_back(type);
          result = key;
        } else {
          ExchangeConstruction entry;
          entry.id = key;
          entry.name = layered->nameString();
          for (const auto& layer : layers) {
            if (auto opaque = layer.optionalCast<model::StandardOpaqueMaterial>()) {
              entry.materialIds.push_back(materialOf(*opaque));
            } else {
              m_messages.warn(layer.iddObject().name() + " '" + layer.nameString() + "' in construction '"
                              + layered->nameString() + "' is not written to " + m_format);
            }
          }
          m_document.constructions.push_back(entry);
          result = key;
        }
      } else {
        m_messages.warn(construction->iddObject().name() + " '" + construction->nameString() + "' is not written to "
                        + m_format);
      }
      m_constructionIds.emplace(key, result);
      return result;
    }

   private:
    std::string materialOf(const model::StandardOpaqueMaterial& material) {
      const std::string key = id(material);
      if (m_materials.insert(key).second) {
        ExchangeMaterial entry;
        entry.id = key;
        entry.name = material.nameString();
        entry.thickness = material.thickness();
        entry.conductivity = material.conductivity();
        entry.density = material.density();
        entry.specificHeat = material.specificHeat();
        m_document.materials.push_back(entry);
      }
      return key;
    }

    ExchangeDocument& m_document;
    std::string m_format;
    Messages& m_messages;
    std::unordered_map<std::string, std::string> m_constructionIds;
    std::set<std::string> m_materials;
  };

  bool finite(const std::vector<Point>& vertices) {
    return std::all_of(vertices.begin(), vertices.end(), [](const Point& p) {
      return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    });
  }

  std::vector<model::PlanarSurface::Vertex> modelVertices(const std::vector<Point>& vertices, bool reversed) {
    std::vector<model::PlanarSurface::Vertex> result;
    for (const auto& p : vertices) {
      result.push_back({p.x, p.y, p.z});
    }
    if (reversed) {
      std::reverse(result.begin(), result.end());
    }
    return result;
  }

  // Runs `build`, which makes one object of the file; an object the model
  // refuses (a value out of its range, a polygon it cannot hold) is left out
  // with an error naming it, and the translation goes on.
  template <typename Build>
  void leaveOutIfRefused(Messages& messages, const std::string& what, Build&& build) {
    try {
      build();
    } catch (const std::exception& e) {
      messages.error(what + " is left out: " + e.what());
    }
  }

}  // namespace

ExchangeDocument describeModel(const model::Model& model, const std::string& format, Messages& messages) {
  ExchangeDocument document;
  Describer describer(document, format, messages);
  document.campusName = "Facility";
  if (auto facility = model.getOptionalUniqueModelObject<model::Facility>()) {
    document.campusName = facility->nameString();
  }
  if (auto building = model.getOptionalUniqueModelObject<model::Building>()) {
    document.buildingName = building->nameString();
    document.northAxis = building->northAxis();
  }
  if (auto site = model.getOptionalUniqueModelObject<model::Site>()) {
    document.locationName = site->nameString();
    document.latitude = site->latitude();
    document.longitude = site->longitude();
    document.elevation = site->elevation();
  }
  for (const auto& story : model.getConcreteModelObjects<model::BuildingStory>()) {
    document.stories.push_back({{id(story), story.nameString()}, story.nominalZCoordinate()});
  }
  for (const auto& zone : model.getConcreteModelObjects<model::ThermalZone>()) {
    document.zones.push_back({id(zone), zone.nameString()});
  }
  for (const auto& space : model.getConcreteModelObjects<model::Space>()) {
    ExchangeSpace entry;
    entry.id = id(space);
    entry.name = space.nameString();
    if (auto story = space.buildingStory()) {
      entry.storyId = id(*story);
    }
    if (auto zone = space.thermalZone()) {
      entry.zoneId = id(*zone);
    }
    document.spaces.push_back(entry);
  }

  for (const auto& surface : model.getConcreteModelObjects<model::Surface>()) {
    const auto adjacent = surface.adjacentSurface();
    // A surface between two spaces is written once, by the first of the pair.
    if (adjacent && adjacent->handle() < surface.handle()) {
      continue;
    }
    ExchangeSurface entry;
    entry.id = id(surface);
    entry.name = surface.nameString();
    entry.type = surface.surfaceType();
    entry.boundary = surface.outsideBoundaryCondition();
    if (auto space = surface.space()) {
      entry.spaceIds.push_back(id(*space));
    }
    if (adjacent && adjacent->space()) {
      entry.spaceIds.push_back(id(*adjacent->space()));
    }
    entry.constructionId = describer.constructionOf(surface);
    const model::Placement placement = model::placementOf(surface);
    entry.vertices = points(placement.apply(surface.vertices()));
    for (const auto& sub : surface.subSurfaces()) {
      Opening opening;
      opening.id = id(sub);
      opening.name = sub.nameString();
      opening.type = sub.subSurfaceType();
      opening.constructionId = describer.constructionOf(sub);
      opening.vertices = points(placement.apply(sub.vertices()));
      entry.openings.push_back(opening);
    }
    document.surfaces.push_back(entry);
  }
  for (const auto& shading : model.getConcreteModelObjects<model::ShadingSurface>()) {
    ExchangeSurface entry;
    entry.id = id(shading);
    entry.name = shading.nameString();
    entry.type = "Shading";
    entry.constructionId = describer.constructionOf(shading);
    entry.vertices = points(model::placementOf(shading).apply(shading.vertices()));
    document.surfaces.push_back(entry);
  }

  // Whatever else the model holds is named, one warning per kind.
  std::map<std::string, std::vector<std::string>> leftOut;
  for (const auto& object : model.objects()) {
    if (carried.count(object.iddObjectType()) == 0) {
      leftOut[object.iddObject().name()].push_back(object.nameString());
    }
  }
  for (const auto& [type, names] : leftOut) {
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < 5; ++i) {
      list += (i ? ", '" : "'") + names[i] + "'";
    }
    if (names.size() > 5) {
      list += " and " + std::to_string(names.size() - 5) + " more";
    }
    messages.warn(std::to_string(names.size()) + " " + type + " object" + (names.size() == 1 ? "" : "s") + " (" + list
                  + ") not written to " + format);
  }
  return document;
}

model::Model buildModel(const ExchangeDocument& document, Messages& messages) {
  model::Model model;
  model.getUniqueModelObject<model::Facility>().setName(document.campusName.empty() ? "Facility"
                                                                                     : document.campusName);
  auto building = model.getUniqueModelObject<model::Building>();
  if (!document.buildingName.empty()) {
    building.setName(document.buildingName);
  }
  if (std::isfinite(document.northAxis)) {
    building.setNorthAxis(document.northAxis);
  }
  if (document.latitude || document.longitude || !document.locationName.empty()) {
    auto site = model.getUniqueModelObject<model::Site>();
    if (!document.locationName.empty()) {
      site.setName(document.locationName);
    }
    if (document.latitude && !site.setLatitude(*document.latitude)) {
      messages.warn("The latitude " + formatNumber(*document.latitude) + " is out of range; it is left out");
    }
    if (document.longitude && !site.setLongitude(*document.longitude)) {
      messages.warn("The longitude " + formatNumber(*document.longitude) + " is out of range; it is left out");
    }
    if (document.elevation) {
      site.setElevation(*document.elevation);
    }
  }

  std::unordered_map<std::string, model::StandardOpaqueMaterial> materials;
  for (const auto& m : document.materials) {
    const std::string what = "Material '" + m.name + "' (thickness " + formatNumber(m.thickness) + " m, conductivity "
                             + formatNumber(m.conductivity) + " W/m-K, density " + formatNumber(m.density)
                             + " kg/m3, specific heat " + formatNumber(m.specificHeat) + " J/kg-K)";
    leaveOutIfRefused(messages, what, [&] {
      model::StandardOpaqueMaterial material(model, "Smooth", m.thickness, m.conductivity, m.density, m.specificHeat);
      material.setName(m.name);
      materials.emplace(m.id, material);
    });
  }
  std::unordered_map<std::string, model::Construction> constructions;
  for (const auto& c : document.constructions) {
    model::Construction construction(model);
    construction.setName(c.name);
    for (const auto& materialId : c.materialIds) {
      auto found = materials.find(materialId);
      if (found == materials.end()) {
        messages.warn("Construction '" + c.name + "' names the missing material '" + materialId
                      + "'; that layer is left out");
        continue;
      }
      construction.insertLayer(construction.numLayers(), found->second);
    }
    constructions.emplace(c.id, construction);
  }
  for (const auto& w : document.windowTypes) {
    const std::string what = "Window type '" + w.name + "' (U-factor " + formatNumber(w.uFactor)
                             + " W/m2-K, solar heat gain coefficient " + formatNumber(w.solarHeatGainCoefficient) + ")";
    leaveOutIfRefused(messages, what, [&] {
      model::SimpleGlazing glazing(model, w.uFactor, w.solarHeatGainCoefficient);
      glazing.setName(w.name);
      if (w.visibleTransmittance && !glazing.setVisibleTransmittance(*w.visibleTransmittance)) {
        messages.warn("Window type '" + w.name + "' has the visible transmittance "
                      + formatNumber(*w.visibleTransmittance) + ", which is out of range; it is left out");
      }
      model::Construction construction(model);
      construction.setName(w.name);
      construction.insertLayer(0, glazing);
      constructions.emplace(w.id, construction);
    });
  }
  const auto constructionFor = [&](const std::string& constructionId,
                                   const std::string& owner) -> std::optional<model::Construction> {
    if (constructionId.empty()) {
      return std::nullopt;
    }
    auto found = constructions.find(constructionId);
    if (found == constructions.end()) {
      messages.warn(owner + " names the missing construction '" + constructionId + "'; it gets none");
      return std::nullopt;
    }
    return found->second;
  };

  std::unordered_map<std::string, model::BuildingStory> stories;
  for (const auto& s : document.stories) {
    model::BuildingStory story(model);
    story.setName(s.name);
    if (s.level && std::isfinite(*s.level)) {
      story.setNominalZCoordinate(*s.level);
    }
    stories.emplace(s.id, story);
  }
  std::unordered_map<std::string, model::ThermalZone> zones;
  for (const auto& z : document.zones) {
    model::ThermalZone zone(model);
    zone.setName(z.name);
    zones.emplace(z.id, zone);
  }
  std::unordered_map<std::string, model::Space> spaces;
  for (const auto& s : document.spaces) {
    model::Space space(model);
    space.setName(s.name);
    if (!s.storyId.empty()) {
      if (auto found = stories.find(s.storyId); found != stories.end()) {
        space.setBuildingStory(found->second);
      } else {
        messages.warn("Space '" + s.name + "' names the missing story '" + s.storyId + "'; it gets none");
      }
    }
    if (!s.zoneId.empty()) {
      if (auto found = zones.find(s.zoneId); found != zones.end()) {
        space.setThermalZone(found->second);
      } else {
        messages.warn("Space '" + s.name + "' names the missing zone '" + s.zoneId + "'; it gets none");
      }
    }
    spaces.emplace(s.id, space);
  }

  std::optional<model::ShadingSurfaceGroup> shadingGroup;
  for (const auto& s : document.surfaces) {
    const std::string owner = "Surface '" + s.name + "'";
    if (!finite(s.vertices) || s.vertices.size() < 3) {
      messages.warn(owner + " has no usable coordinates; it is left out");
      continue;
    }
    if (s.type == "Shading") {
      leaveOutIfRefused(messages, owner, [&] {
        model::ShadingSurface shading(modelVertices(s.vertices, false), model);
        shading.setName(s.name);
        if (!shadingGroup) {
          shadingGroup.emplace(model, "Building");
        }
        shading.setShadingSurfaceGroup(*shadingGroup);
        if (auto construction = constructionFor(s.constructionId, owner)) {
          shading.setConstruction(*construction);
        }
      });
      continue;
    }
    std::vector<model::Space> owners;
    bool missing = s.spaceIds.empty();
    for (const auto& spaceId : s.spaceIds) {
      auto found = spaces.find(spaceId);
      if (found == spaces.end()) {
        missing = true;
      } else {
        owners.push_back(found->second);
      }
    }
    if (missing) {
      messages.warn(owner + " names no space of the file; it is left out");
      continue;
    }
    std::optional<model::Surface> made;
    leaveOutIfRefused(messages, owner, [&] { made.emplace(modelVertices(s.vertices, false), model); });
    if (!made) {
      continue;
    }
    model::Surface& surface = *made;
    surface.setName(s.name);
    surface.setSurfaceType(s.type);
    surface.setSpace(owners[0]);
    const auto construction = constructionFor(s.constructionId, owner);
    if (construction) {
      surface.setConstruction(*construction);
    }
    if (owners.size() == 2) {
      leaveOutIfRefused(messages, "The side of " + owner + " in the second space", [&] {
        model::Surface other(modelVertices(s.vertices, true), model);
        other.setName(s.name + " Reversed");
        other.setSurfaceType(s.type == "Floor" ? "RoofCeiling" : s.type == "RoofCeiling" ? "Floor" : s.type);
        other.setSpace(owners[1]);
        if (construction) {
          other.setConstruction(*construction);
        }
        surface.setAdjacentSurface(other);
      });
    } else if (!s.boundary.empty() && s.boundary != "Surface") {
      surface.setOutsideBoundaryCondition(s.boundary);
    }
    for (const auto& o : s.openings) {
      if (!finite(o.vertices) || o.vertices.size() < 3) {
        messages.warn("Opening '" + o.name + "' has no usable coordinates; it is left out");
        continue;
      }
      const auto types = model::SubSurface::validSubSurfaceTypeValues();
      if (std::find(types.begin(), types.end(), o.type) == types.end()) {
        messages.warn("Opening '" + o.name + "' has the unknown type '" + o.type + "'; it is left out");
        continue;
      }
      leaveOutIfRefused(messages, "Opening '" + o.name + "'", [&] {
        model::SubSurface sub(modelVertices(o.vertices, false), model);
        sub.setName(o.name);
        sub.setSubSurfaceType(o.type);
        sub.setSurface(surface);
        if (auto openingConstruction = constructionFor(o.constructionId, "Opening '" + o.name + "'")) {
          sub.setConstruction(*openingConstruction);
        }
      });
    }
  }
  return model;
}

std::unique_ptr<pugi::xml_document> readXmlFile(const path& filePath, Messages& messages) {
  const auto text = filetypes::readFile(filePath);
  if (!text) {
    messages.error("Cannot read " + toString(filePath));
    return nullptr;
  }
  // Entities are how a file reaches for other files; none is ever expanded.
  std::string upper(text->substr(0, std::min<std::size_t>(text->size(), 1 << 20)));
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (upper.find("<!DOCTYPE") != std::string::npos && upper.find("<!ENTITY") != std::string::npos) {
    messages.error(toString(filePath) + " declares entities in its DOCTYPE, which are refused");
    return nullptr;
  }
  auto document = std::make_unique<pugi::xml_document>();
  const pugi::xml_parse_result result = document->load_buffer(text->data(), text->size(), pugi::parse_default);
  if (!result) {
    const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, result.offset));
    const auto line = 1 + std::count(text->begin(), text->begin() + static_cast<std::ptrdiff_t>(std::min(offset, text->size())), '\n');
    messages.error(toString(filePath) + " is not well-formed XML: " + result.description() + " at line "
                   + std::to_string(line));
    return nullptr;
  }
  return document;
}

bool writeXmlFile(const pugi::xml_document& document, const path& filePath, Messages& messages) {
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  std::string error;
  if (!writeFileAtomically(filePath, text.str(), &error)) {
    messages.error("Cannot write " + toString(filePath) + ": " + error);
    return false;
  }
  return true;
}

std::string formatNumber(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::optional<double> parseNumber(const char* text) {
  if (!text) {
    return std::nullopt;
  }
  std::string_view view(text);
  while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) {
    view.remove_prefix(1);
  }
  while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back()))) {
    view.remove_suffix(1);
  }
  double value = 0;
  const auto result = std::from_chars(view.data(), view.data() + view.size(), value);
  if (view.empty() || result.ec != std::errc() || result.ptr != view.data() + view.size()) {
    // "nan" and "inf" parse; they are returned as they are for the caller to refuse.
    return view == "NaN" || view == "nan" ? std::optional<double>(std::nan("")) : std::nullopt;
  }
  return value;
}

}  // namespace vantora::exchange
