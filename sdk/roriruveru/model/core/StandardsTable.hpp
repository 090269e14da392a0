#ifndef RORIRUVERU_MODEL_STANDARDSTABLE_HPP
#define RORIRUVERU_MODEL_STANDARDSTABLE_HPP

// The authored table of standards values that the standards tags suggest
// (templates, building and space types, construction and material standards),
// compiled in from resources/standards/StandardsTable.json and read once.
// Internal to the model classes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantora::model::detail {

using Texts = std::vector<std::string>;

class StandardsTable
{
 public:
  // The table of the running program; a table that does not read is empty,
  // with an error in the log.
  static const StandardsTable& instance();
  // Reads a table from text; throws std::runtime_error when it is malformed.
  explicit StandardsTable(std::string_view jsonText);

  const Texts& templates() const { return m_templates; }
  Texts buildingTypes(const std::string& standardsTemplate) const;
  Texts spaceTypes(const std::string& standardsTemplate, const std::string& buildingType) const;

  Texts constructionStandards() const;
  Texts constructionStandardSources(const std::string& standard) const;
  Texts constructionTypes(const std::string& intendedSurfaceType) const;

  Texts materialStandards() const;
  Texts materialStandardSources(const std::string& standard) const;
  Texts materialCategories() const;
  Texts materialIdentifiers(const std::string& category) const;
  // Categories of materials made of framing and cavity insulation.
  bool isCompositeCategory(const std::string& category) const;

  const Texts& compositeFramingMaterials() const { return m_framingMaterials; }
  const Texts& compositeFramingConfigurations() const { return m_framingConfigurations; }
  const Texts& compositeFramingDepths() const { return m_framingDepths; }
  const Texts& compositeFramingSizes() const { return m_framingSizes; }
  const Texts& compositeCavityInsulations() const { return m_cavityInsulations; }

 private:
  // An entry that holds only for some templates; none means all.
  struct Entry
  {
    std::string name;
    Texts templates;
  };
  struct BuildingType
  {
    Entry entry;
    std::vector<Entry> spaceTypes;
  };
  struct Named
  {
    std::string name;
    Texts values;
    bool composite = false;
  };

  Texts m_templates;
  std::vector<BuildingType> m_buildingTypes;
  std::vector<Named> m_constructionStandards;
  std::vector<Named> m_constructionTypes;
  std::vector<Named> m_materialStandards;
  std::vector<Named> m_materialCategories;
  Texts m_framingMaterials;
  Texts m_framingConfigurations;
  Texts m_framingDepths;
  Texts m_framingSizes;
  Texts m_cavityInsulations;
};

// The table's text, compiled in.
std::string_view standardsTableText();

// A suggestion list: the current value first, then the values of each list
// in order, without repeats or empty texts.
Texts suggestionList(const std::optional<std::string>& current, std::initializer_list<Texts> lists);

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_STANDARDSTABLE_HPP
