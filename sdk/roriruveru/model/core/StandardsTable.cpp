/*
 * Parses the standards table from JSON into plain lists and answers lookups by name and template.
 * instance() builds the one shared table on first use and falls back to an empty one. The
 * constructor reads the sections through small checking helpers that let an absent list pass as
 * empty but throw on one of the wrong kind. The lookups then only filter and copy what is stored,
 * and suggestionList merges such lists.
 */
#include <roriruveru/model/core/StandardsTable.hpp>

#include <roriruveru/core/Logger.hpp>

#include <json/json.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace vantora::model::detail {

namespace {

  // An absent key gives JsonCpp's null value rather than an error, so the caller decides whether a
  // member is optional. The reference may point into the parsed document and must not outlive it.
  const Json::Value& member(const Json::Value& object, const char* key) {
    if (!object.isObject()) {
      throw std::runtime_error(std::string("the standards table holds no object around '") + key + "'");
    }
    return object[key];
  }

  // Null means the list was left out and gives an empty one; a single item that is no string fails
  // the whole table.
  Texts texts(const Json::Value& array) {
    Texts result;
    if (array.isNull()) {
      return result;
    }
    if (!array.isArray()) {
      throw std::runtime_error("the standards table holds no list where one belongs");
    }
    for (const auto& item : array) {
      if (!item.isString()) {
        throw std::runtime_error("the standards table holds no text where one belongs");
      }
      result.push_back(item.asString());
    }
    return result;
  }

  // Unlike texts(), this has no default: an absent key arrives as null, which is no string, and
  // throws.
  std::string text(const Json::Value& object, const char* key) {
    const auto& value = member(object, key);
    if (!value.isString()) {
      throw std::runtime_error(std::string("the standards table has no text '") + key + "'");
    }
    return value.asString();
  }

  // No templates means no restriction. With {A, B}, A holds and C does not; the match is exact,
  // case included.
  bool holdsFor(const Texts& templates, const std::string& standardsTemplate) {
    return templates.empty() || std::find(templates.begin(), templates.end(), standardsTemplate) != templates.end();
  }

}  // namespace

const StandardsTable& StandardsTable::instance() {
  // A function-local static, so the parse or its fallback runs once and later calls return the
  // same table.
  static const std::unique_ptr<StandardsTable> table = [] {
    try {
      return std::make_unique<StandardsTable>(standardsTableText());
    } catch (const std::exception& e) {
      logFree(LogLevel::Error, "vantora.model.StandardsTable",
              std::string("The standards table is unusable: ") + e.what());
      // An empty object parses and leaves every list empty, so callers get no table values instead
      // of an exception.
      return std::make_unique<StandardsTable>("{}");
    }
  }();
  return *table;
}

StandardsTable::StandardsTable(std::string_view jsonText) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["stackLimit"] = 32;
  Json::Value root;
  std::string errors;
  std::istringstream in{std::string(jsonText)};
  // The object check is needed as well: an array can parse without errors, but root is indexed by
  // key below.
  if (!Json::parseFromStream(builder, in, &root, &errors) || !root.isObject()) {
    throw std::runtime_error("the standards table is no JSON object: " + errors);
  }
  // Plain text is short for an entry without template limits: "Office" becomes {Office, {}}. The
  // object form needs a name, while its templates may be left out.
  auto entry = [](const Json::Value& item) {
    if (item.isString()) {
      return Entry{item.asString(), {}};
    }
    return Entry{text(item, "name"), texts(member(item, "templates"))};
  };
  // Reads a section of named value lists. The keys differ by section, so a construction type is
  // stored with its intendedSurfaceType as the name. An absent section gives an empty list.
  auto named = [](const Json::Value& list, const char* nameKey, const char* valuesKey) {
    std::vector<Named> result;
    if (!list.isNull() && !list.isArray()) {
      throw std::runtime_error(std::string("the standards table holds no list of ") + valuesKey);
    }
    for (const auto& item : list) {
      // Left out or not a boolean, composite counts as false and does not fail the table.
      const auto& composite = member(item, "composite");
      result.push_back(
        Named{text(item, nameKey), texts(member(item, valuesKey)), composite.isBool() && composite.asBool()});
    }
    return result;
  };

  m_templates = texts(root["templates"]);
  const auto& buildingTypes = root["buildingTypes"];
  if (!buildingTypes.isNull() && !buildingTypes.isArray()) {
    throw std::runtime_error("the standards table holds no list of building types");
  }
  for (const auto& item : buildingTypes) {
    BuildingType buildingType{entry(item), {}};
    // A building type must be an object, as member() throws on plain text; its space types may be
    // either.
    const auto& spaceTypes = member(item, "spaceTypes");
    if (!spaceTypes.isNull() && !spaceTypes.isArray()) {
      throw std::runtime_error("the standards table holds no list of space types");
    }
    for (const auto& spaceType : spaceTypes) {
      buildingType.spaceTypes.push_back(entry(spaceType));
    }
    m_buildingTypes.push_back(std::move(buildingType));
  }
  m_constructionStandards = named(root["constructionStandards"], "name", "sources");
  m_constructionTypes = named(root["constructionTypes"], "intendedSurfaceType", "types");
  m_materialStandards = named(root["materialStandards"], "name", "sources");
  m_materialCategories = named(root["materialCategories"], "name", "identifiers");
  // The section may be absent, and so may each list within it, but a section of another kind
  // throws in member().
  const auto& framing = root["compositeFraming"];
  if (!framing.isNull()) {
    m_framingMaterials = texts(member(framing, "materials"));
    m_framingConfigurations = texts(member(framing, "configurations"));
    m_framingDepths = texts(member(framing, "depths"));
    m_framingSizes = texts(member(framing, "sizes"));
    m_cavityInsulations = texts(member(framing, "cavityInsulations"));
  }
}

// Repeated names in the table stay in the result; suggestionList drops them.
Texts StandardsTable::buildingTypes(const std::string& standardsTemplate) const {
  Texts result;
  for (const auto& buildingType : m_buildingTypes) {
    if (holdsFor(buildingType.entry.templates, standardsTemplate)) {
      result.push_back(buildingType.entry.name);
    }
  }
  return result;
}

// Filters at both levels. If Office is limited to {A} and holds Open without limits and Lab for
// {B}, template A gives Open and template B gives nothing. The search goes on after a match, so
// several building types of one name all add their space types.
Texts StandardsTable::spaceTypes(const std::string& standardsTemplate, const std::string& buildingType) const {
  Texts result;
  for (const auto& candidate : m_buildingTypes) {
    if (candidate.entry.name != buildingType || !holdsFor(candidate.entry.templates, standardsTemplate)) {
      continue;
    }
    for (const auto& spaceType : candidate.spaceTypes) {
      if (holdsFor(spaceType.templates, standardsTemplate)) {
        result.push_back(spaceType.name);
      }
    }
  }
  return result;
}

namespace {

  // Takes auto because Named is private to StandardsTable and cannot be spelled out here.
  Texts names(const auto& list) {
    Texts result;
    for (const auto& item : list) {
      result.push_back(item.name);
    }
    return result;
  }

  // The first item of that name wins and an unknown name gives an empty list; unlike in
  // spaceTypes(), later items of the same name are not merged in.
  Texts valuesOf(const auto& list, const std::string& name) {
    for (const auto& item : list) {
      if (item.name == name) {
        return item.values;
      }
    }
    return {};
  }

}  // namespace

Texts StandardsTable::constructionStandards() const {
  return names(m_constructionStandards);
}

Texts StandardsTable::constructionStandardSources(const std::string& standard) const {
  return valuesOf(m_constructionStandards, standard);
}

Texts StandardsTable::constructionTypes(const std::string& intendedSurfaceType) const {
  return valuesOf(m_constructionTypes, intendedSurfaceType);
}

Texts StandardsTable::materialStandards() const {
  return names(m_materialStandards);
}

Texts StandardsTable::materialStandardSources(const std::string& standard) const {
  return valuesOf(m_materialStandards, standard);
}

Texts StandardsTable::materialCategories() const {
  return names(m_materialCategories);
}

Texts StandardsTable::materialIdentifiers(const std::string& category) const {
  return valuesOf(m_materialCategories, category);
}

bool StandardsTable::isCompositeCategory(const std::string& category) const {
  // An unknown category gives false; among items of one name, a single composite one is enough.
  return std::any_of(m_materialCategories.begin(), m_materialCategories.end(),
                     [&](const Named& item) { return item.composite && item.name == category; });
}

// The first appearance fixes a value's place: current B with the lists {A, B} and {C, A} gives B,
// A, C. Nothing is sorted, so the order of the lists sets their priority.
Texts suggestionList(const std::optional<std::string>& current, std::initializer_list<Texts> lists) {
  Texts result;
  auto add = [&](const std::string& value) {
    if (!value.empty() && std::find(result.begin(), result.end(), value) == result.end()) {
      result.push_back(value);
    }
  };
  if (current) {
    add(*current);
  }
  for (const auto& list : lists) {
    for (const auto& value : list) {
      add(value);
    }
  }
  return result;
}

}  // namespace vantora::model::detail
