#ifndef RORIRUVERU_GBXML_BUILDINGEXCHANGE_HPP
#define RORIRUVERU_GBXML_BUILDINGEXCHANGE_HPP

// What the building exchange formats (gbXML, SDD) carry of a model: location,
// building, stories, spaces with their surfaces and openings, zones,
// constructions, layers, materials and window types. Each format reads and
// writes this description; the model side is shared, so both formats treat
// the model alike. Also the XML reading and writing both formats share.

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/Path.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace vantora::model {
class Model;
}

namespace vantora::exchange {

struct Point
{
  double x = 0, y = 0, z = 0;
};

struct Opening
{
  std::string id, name;
  std::string type;  // the model's sub-surface type
  std::string constructionId;
  std::vector<Point> vertices;
};

struct ExchangeSurface
{
  std::string id, name;
  std::string type;       // Floor, Wall, RoofCeiling, or Shading
  std::string boundary;   // the model's outside boundary condition
  std::vector<std::string> spaceIds;  // one, or two for a surface between spaces
  std::string constructionId;
  std::vector<Point> vertices;  // world coordinates, outward from the first space
  std::vector<Opening> openings;
};

struct Named
{
  std::string id, name;
};

struct ExchangeStory : Named
{
  std::optional<double> level;
};

struct ExchangeSpace : Named
{
  std::string storyId, zoneId;
};

struct ExchangeConstruction : Named
{
  std::vector<std::string> materialIds;  // outside first
};

struct ExchangeMaterial : Named
{
  double thickness = 0.1, conductivity = 0.1, density = 0.1, specificHeat = 1400;
};

struct ExchangeWindowType : Named
{
  double uFactor = 0.1, solarHeatGainCoefficient = 0.1;
  std::optional<double> visibleTransmittance;
};

struct ExchangeDocument
{
  std::string campusName, buildingName, locationName;
  std::optional<double> latitude, longitude, elevation;
  double northAxis = 0.0;
  std::vector<ExchangeStory> stories;
  std::vector<Named> zones;
  std::vector<ExchangeSpace> spaces;
  std::vector<ExchangeSurface> surfaces;
  std::vector<ExchangeConstruction> constructions;
  std::vector<ExchangeMaterial> materials;
  std::vector<ExchangeWindowType> windowTypes;
};

// Messages of one translation, for its errors() and warnings().
struct Messages
{
  std::string channel;
  std::vector<LogMessage> errors;
  std::vector<LogMessage> warnings;

  void error(const std::string& text) { errors.emplace_back(LogLevel::Error, channel, text); }
  void warn(const std::string& text) { warnings.emplace_back(LogLevel::Warn, channel, text); }
  void clear() {
    errors.clear();
    warnings.clear();
  }
};

// The model's exchangeable objects; every other object gives a warning that
// names it (`format` is the format's name in that warning).
ExchangeDocument describeModel(const model::Model& model, const std::string& format, Messages& messages);

// A new model of the description. Links to missing ids and non-finite
// coordinates skip that object with a warning.
model::Model buildModel(const ExchangeDocument& document, Messages& messages);

// The file parsed; empty, with an error naming the line, when it is not
// well-formed. A DOCTYPE that declares entities is refused before parsing.
std::unique_ptr<pugi::xml_document> readXmlFile(const path& filePath, Messages& messages);

// The document written through the atomic file writer; false, with an error,
// when it cannot be, and no half-written file is left.
bool writeXmlFile(const pugi::xml_document& document, const path& filePath, Messages& messages);

// Numbers as the formats write them: shortest text that reads back the same.
std::string formatNumber(double value);
std::optional<double> parseNumber(const char* text);

}  // namespace vantora::exchange

#endif  // RORIRUVERU_GBXML_BUILDINGEXCHANGE_HPP
