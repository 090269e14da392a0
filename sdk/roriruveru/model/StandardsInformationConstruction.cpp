/*
 * Builds the suggestion lists for a construction's standards tags. Each list hands three inputs to
 * detail::suggestionList: the tag's current value, the entries of the shared standards table, and
 * the values already used by tags of this kind in the model. The source and construction type
 * lists are narrowed by another tag of the same object, so that tag should be set before they are
 * asked for.
 */
#include <roriruveru/model/StandardsInformationConstruction.hpp>

#include <roriruveru/model/ConstructionBase.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/StandardsTable.hpp>

namespace vantora::model {

namespace {

  using Tags = StandardsInformationConstruction;

  // A field's values over the model's tags that pass `keep`, in model order.
  template <typename Keep>
  detail::Texts usedValues(const Model& model, std::optional<std::string> (Tags::*field)() const, Keep keep) {
    // Tags without the value are passed over before `keep` is asked. Values are not made unique
    // here: two tags with the same text add it twice.
    detail::Texts result;
    for (const auto& tags : model.getConcreteModelObjects<Tags>()) {
      if (auto value = (tags.*field)(); value && keep(tags)) {
        result.push_back(std::move(*value));
      }
    }
    return result;
  }

}  // namespace

StandardsInformationConstruction::StandardsInformationConstruction(const ConstructionBase& construction)
  : ModelObject(iddObjectType(), construction.model()) {
  // The tags become a child of the construction, and the result of setParent is passed on and not
  // ignored.
  requireStartingValues(setParent(construction));
}

std::vector<std::string> StandardsInformationConstruction::suggestedConstructionStandards() const {
  return detail::suggestionList(constructionStandard(),
                                {detail::StandardsTable::instance().constructionStandards(),
                                 usedValues(model(), &Tags::constructionStandard, [](const Tags&) { return true; })});
}

std::vector<std::string> StandardsInformationConstruction::suggestedConstructionStandardSources() const {
  // Read once, so the table lookup and the filter below use the same standard.
  const auto standard = constructionStandard();
  return detail::suggestionList(
      constructionStandardSource(),
      {detail::StandardsTable::instance().constructionStandardSources(standard.value_or(std::string())),
       usedValues(model(), &Tags::constructionStandardSource,
                  [&](const Tags& other) { return other.constructionStandard() == standard; })});
}

std::vector<std::string> StandardsInformationConstruction::suggestedStandardsConstructionTypes() const {
  // The intended surface type narrows the construction types in the same way as the standard
  // narrows the sources, including the case where it is unset.
  const auto surfaceType = intendedSurfaceType();
  return detail::suggestionList(
      standardsConstructionType(),
      {detail::StandardsTable::instance().constructionTypes(surfaceType.value_or(std::string())),
       usedValues(model(), &Tags::standardsConstructionType,
                  [&](const Tags& other) { return other.intendedSurfaceType() == surfaceType; })});
}

}  // namespace vantora::model
