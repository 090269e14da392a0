/*
 * Attaches standards tags to a construction and builds the lists of values offered for three of
 * their fields. Each list is put together by detail::suggestionList from the current value, the
 * shared standards table and the values that tags in the same model already use. The last two
 * lists are narrowed by another field of these tags, so they change when that field does.
 */
#include <roriruveru/model/constructions/StandardsInformationConstruction.hpp>

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/StandardsSuggestions.hpp>

namespace vantora::model {

namespace {

  using Tags = StandardsInformationConstruction;

  // The filter for a list that depends on no other field: it lets the values of all tags through.
  bool any(const Tags& /*tags*/) {
    return true;
  }

}  // namespace

StandardsInformationConstruction::StandardsInformationConstruction(const ConstructionBase& construction)
  : ModelObject(iddObjectType(), construction.model()) {
  // The parent link is what ties the tags to their construction, so a refused link counts as a
  // failed start.
  requireStartingValues(setParent(construction));
}

std::vector<std::string> StandardsInformationConstruction::suggestedConstructionStandards() const {
  return detail::suggestionList(constructionStandard(), {detail::StandardsTable::instance().constructionStandards(),
                                                         detail::usedValues(model().getConcreteModelObjects<Tags>(),
                                                                            &Tags::constructionStandard, any)});
}

std::vector<std::string> StandardsInformationConstruction::suggestedConstructionStandardSources() const {
  const auto standard = constructionStandard();
  return detail::suggestionList(
    constructionStandardSource(),
    {detail::StandardsTable::instance().constructionStandardSources(standard.value_or(std::string())),
     detail::usedValues(model().getConcreteModelObjects<Tags>(), &Tags::constructionStandardSource,
                        [&](const Tags& other) { return other.constructionStandard() == standard; })});
}

std::vector<std::string> StandardsInformationConstruction::suggestedStandardsConstructionTypes() const {
  const auto surfaceType = intendedSurfaceType();
  // Here the intended surface type narrows both sources, the table's types and those taken from
  // other tags.
  return detail::suggestionList(
    standardsConstructionType(),
    {detail::StandardsTable::instance().constructionTypes(surfaceType.value_or(std::string())),
     detail::usedValues(model().getConcreteModelObjects<Tags>(), &Tags::standardsConstructionType,
                        [&](const Tags& other) { return other.intendedSurfaceType() == surfaceType; })});
}

}  // namespace vantora::model
