/*
 * Builds the suggestion lists for a material's standards tags and tells whether its category is a
 * composite one. The public list methods differ only in the field they read and the table list
 * they pass; the shared `suggestions` helper joins these with the values in use across the model.
 * Sources depend on the object's standard and identifiers on its category, so those two lists
 * change when that tag does, while the others take values from the whole model.
 */
#include <roriruveru/model/StandardsInformationMaterial.hpp>

#include <roriruveru/model/Material.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/StandardsSuggestions.hpp>

namespace vantora::model {

namespace {

  using Tags = StandardsInformationMaterial;
  using Field = std::optional<std::string> (Tags::*)() const;

  // The current value, the table's list, then the field's values over the
  // model's tags that pass `keep`.
  template <typename Keep>
  detail::Texts suggestions(const Tags& tags, Field field, const detail::Texts& table, Keep keep) {
    // The getter is called through a member pointer, so one helper serves every field. The same
    // pointer goes on to usedValues, which keeps current and used values on the same field.
    return detail::suggestionList(
      (tags.*field)(), {table, detail::usedValues(tags.model().getConcreteModelObjects<Tags>(), field, keep)});
  }

  // For lists that depend on no other tag: the filter accepts every object, so values from the
  // whole model count.
  detail::Texts suggestions(const Tags& tags, Field field, const detail::Texts& table) {
    return suggestions(tags, field, table, [](const Tags&) { return true; });
  }

  // Returns a reference to the shared instance, so the table is not copied for each list.
  const detail::StandardsTable& table() {
    return detail::StandardsTable::instance();
  }

}  // namespace

StandardsInformationMaterial::StandardsInformationMaterial(const Material& material)
  : ModelObject(iddObjectType(), material.model()) {
  // The material becomes the parent of its tags; the result of setParent is passed on and not
  // ignored.
  requireStartingValues(setParent(material));
}

// Without a category the answer is false and the table is not consulted.
bool StandardsInformationMaterial::isCompositeMaterial() const {
  const auto category = standardsCategory();
  return category && table().isCompositeCategory(*category);
}

std::vector<std::string> StandardsInformationMaterial::suggestedMaterialStandards() const {
  return suggestions(*this, &Tags::materialStandard, table().materialStandards());
}

// The standard is read once and used twice: to choose the table's sources and to filter the
// model's. The filter compares optionals, so when no standard is set here, it keeps only sources
// from tags that also have none.
std::vector<std::string> StandardsInformationMaterial::suggestedMaterialStandardSources() const {
  const auto standard = materialStandard();
  return suggestions(*this, &Tags::materialStandardSource, table().materialStandardSources(standard.value_or("")),
                     [&](const Tags& other) { return other.materialStandard() == standard; });
}

std::vector<std::string> StandardsInformationMaterial::suggestedStandardsCategories() const {
  return suggestions(*this, &Tags::standardsCategory, table().materialCategories());
}

// Narrowed by category: with category A here, an identifier used under A is offered from the model
// and one used only under B is not. With no category, the table gets an empty text and the filter
// keeps only tags without a category.
std::vector<std::string> StandardsInformationMaterial::suggestedStandardsIdentifiers() const {
  const auto category = standardsCategory();
  return suggestions(*this, &Tags::standardsIdentifier, table().materialIdentifiers(category.value_or("")),
                     [&](const Tags& other) { return other.standardsCategory() == category; });
}

// The five composite lists, from here on, do not check isCompositeMaterial(); they are filled for
// any category, so a caller that wants them only for composites has to ask first.
std::vector<std::string> StandardsInformationMaterial::suggestedCompositeFramingMaterials() const {
  return suggestions(*this, &Tags::compositeFramingMaterial, table().compositeFramingMaterials());
}

std::vector<std::string> StandardsInformationMaterial::suggestedCompositeFramingConfigurations() const {
  return suggestions(*this, &Tags::compositeFramingConfiguration, table().compositeFramingConfigurations());
}

std::vector<std::string> StandardsInformationMaterial::suggestedCompositeFramingDepths() const {
  return suggestions(*this, &Tags::compositeFramingDepth, table().compositeFramingDepths());
}

std::vector<std::string> StandardsInformationMaterial::suggestedCompositeFramingSizes() const {
  return suggestions(*this, &Tags::compositeFramingSize, table().compositeFramingSizes());
}

std::vector<std::string> StandardsInformationMaterial::suggestedCompositeCavityInsulations() const {
  return suggestions(*this, &Tags::compositeCavityInsulation, table().compositeCavityInsulations());
}

}  // namespace vantora::model
