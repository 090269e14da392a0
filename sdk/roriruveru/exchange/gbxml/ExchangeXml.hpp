#ifndef RORIRUVERU_GBXML_EXCHANGEXML_HPP
#define RORIRUVERU_GBXML_EXCHANGEXML_HPP

// Small XML pieces the gbXML and SDD translators share. Included only by
// their sources, so the XML library stays behind them.

#include <roriruveru/exchange/gbxml/BuildingExchange.hpp>
#include <roriruveru/core/ProgressBar.hpp>

#include <pugixml.hpp>

#include <cmath>

#include <array>
#include <set>
#include <string>

namespace vantora::exchange {

inline void setProgress(ProgressBar* progress, int value) {
  if (progress) {
    progress->setRange(0, 100);
    progress->setValue(value);
  }
}

// The XML declaration and the root element of a new file.
inline pugi::xml_node startDocument(pugi::xml_document& document, const char* rootName) {
  auto declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  return document.append_child(rootName);
}

inline void addText(pugi::xml_node parent, const char* name, const std::string& text) {
  parent.append_child(name).text().set(text.c_str());
}

inline std::string childText(pugi::xml_node node, const char* name) {
  return node.child(name).text().get();
}

inline std::optional<double> childNumber(pugi::xml_node node, const char* name) {
  if (!node.child(name)) {
    return std::nullopt;
  }
  return parseNumber(node.child(name).text().get());
}

// The element's Name, or its id when it has none.
inline std::string nameOf(pugi::xml_node node) {
  const std::string name = childText(node, "Name");
  return name.empty() ? node.attribute("id").value() : name;
}

// A material of either format; `names` are the elements of its thickness,
// conductivity, density and specific heat. A value that is missing, not a
// number or not above zero keeps its default.
inline ExchangeMaterial readMaterial(pugi::xml_node node, const std::array<const char*, 4>& names) {
  ExchangeMaterial entry;
  entry.id = node.attribute("id").value();
  entry.name = nameOf(node);
  double* fields[] = {&entry.thickness, &entry.conductivity, &entry.density, &entry.specificHeat};
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (auto value = childNumber(node, names[i]); value && std::isfinite(*value) && *value > 0) {
      *fields[i] = *value;
    }
  }
  return entry;
}

// A window type of either format, by the elements of its U-factor and solar
// heat gain coefficient; the visible transmittance is the caller's.
inline ExchangeWindowType readWindowType(pugi::xml_node node, const char* uFactor, const char* solarHeatGain) {
  ExchangeWindowType entry;
  entry.id = node.attribute("id").value();
  entry.name = nameOf(node);
  if (auto u = childNumber(node, uFactor); u && std::isfinite(*u) && *u > 0) {
    entry.uFactor = *u;
  }
  if (auto shgc = childNumber(node, solarHeatGain); shgc && std::isfinite(*shgc) && *shgc > 0 && *shgc < 1) {
    entry.solarHeatGainCoefficient = *shgc;
  }
  return entry;
}

// Elements read below a node; any other child gets a warning naming it.
inline void warnAboutOthers(pugi::xml_node node, const std::set<std::string>& known, Messages& messages) {
  for (auto child : node.children()) {
    if (child.type() == pugi::node_element && known.count(child.name()) == 0) {
      messages.warn(std::string("The element ") + child.name() + " in " + node.name() + " '"
                    + node.attribute("id").value() + "' is not imported");
    }
  }
}

}  // namespace vantora::exchange

#endif  // RORIRUVERU_GBXML_EXCHANGEXML_HPP
