/*
 * Builds the suggestion lists for three linked tags: template, building type and space type. Each
 * list joins the fixed standards table with the tags already used in the model, and suggestionList
 * puts the current value first and drops repeats. The tags in use are gathered afresh on each
 * call, one Tags record per object, and then filtered by the wider tags.
 */
#include <roriruveru/model/core/StandardsSuggestions.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>

namespace vantora::model::detail {

namespace {

  struct Tags
  {
    std::optional<std::string> standardsTemplate;
    std::optional<std::string> buildingType;
    std::optional<std::string> spaceType;
  };

  // The building comes first, so its values precede those of the space types. Its record has no
  // space type, which collect() skips.
  std::vector<Tags> tagsOf(const Model& model) {
    std::vector<Tags> result;
    if (auto building = model.getOptionalUniqueModelObject<Building>()) {
      result.push_back(Tags{building->standardsTemplate(), building->standardsBuildingType(), std::nullopt});
    }
    for (const auto& spaceType : model.getConcreteModelObjects<SpaceType>()) {
      result.push_back(
        Tags{spaceType.standardsTemplate(), spaceType.standardsBuildingType(), spaceType.standardsSpaceType()});
    }
    return result;
  }

  // No wanted value accepts anything, but a wanted one rejects an object whose tag is unset.
  bool matches(const std::optional<std::string>& wanted, const std::optional<std::string>& value) {
    return !wanted || wanted == value;
  }

  // The member pointer chooses the tag to return; the other two arguments filter. With records {A,
  // Office} and {B, School}, template A and &Tags::buildingType give Office. Repeats stay in for
  // suggestionList to drop.
  Texts collect(const Model& model, const std::optional<std::string>& standardsTemplate,
                const std::optional<std::string>& buildingType, std::optional<std::string> Tags::*value) {
    Texts values;
    for (const auto& tags : tagsOf(model)) {
      if (matches(standardsTemplate, tags.standardsTemplate) && matches(buildingType, tags.buildingType)
          && tags.*value) {
        values.push_back(*(tags.*value));
      }
    }
    return values;
  }

}  // namespace

Texts suggestedStandardsTemplates(const Model& model, const std::optional<std::string>& current) {
  return suggestionList(current, {StandardsTable::instance().templates(),
                                  collect(model, std::nullopt, std::nullopt, &Tags::standardsTemplate)});
}

Texts suggestedStandardsBuildingTypes(const Model& model, const std::optional<std::string>& standardsTemplate,
                                      const std::optional<std::string>& current) {
  // An absent template is treated in two ways: the table compares it as an empty text, so it does
  // not lift an entry's template limits, while collect() gets nullopt and does not filter by
  // template at all.
  return suggestionList(current, {StandardsTable::instance().buildingTypes(standardsTemplate.value_or(std::string())),
                                  collect(model, standardsTemplate, std::nullopt, &Tags::buildingType)});
}

Texts suggestedStandardsSpaceTypes(const Model& model, const std::optional<std::string>& standardsTemplate,
                                   const std::optional<std::string>& buildingType,
                                   const std::optional<std::string>& current) {
  const auto& table = StandardsTable::instance();
  return suggestionList(
    current, {table.spaceTypes(standardsTemplate.value_or(std::string()), buildingType.value_or(std::string())),
              collect(model, standardsTemplate, buildingType, &Tags::spaceType)});
}

}  // namespace vantora::model::detail
