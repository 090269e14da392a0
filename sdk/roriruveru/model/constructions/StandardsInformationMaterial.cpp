/*
 * Attaches standards tags to a material and builds the lists of values offered for nine of their
 * fields. Each public list method names its field and the table's list for it, and suggestions()
 * adds the current value and those found by usedValues() in the same model. Sources are narrowed
 * by the current standard and identifiers by the current category; the other seven lists depend on
 * no other field. Values are read by field index, so the enum has to agree with the field order of
 * the stored object.
 */
#include <roriruveru/model/constructions/StandardsInformationMaterial.hpp>

#include <roriruveru/model/constructions/Material.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/StandardsSuggestions.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

namespace vantora::model {

namespace {

  using Tags = StandardsInformationMaterial;

  // Field indexes of VT:StandardsInformation:Material.
  enum Field : unsigned
  {
    // The rest count up from here, StandardSource being 3 and CavityInsulation 10, so inserting or
    // moving a name shifts those after it.
    Standard = 2,
    StandardSource,
    Category,
    Identifier,
    FramingMaterial,
    FramingConfiguration,
    FramingDepth,
    FramingSize,
    CavityInsulation,
  };

  // Gives an empty field the same result as an absent one, so that both compare equal and neither
  // becomes a suggestion.
  std::optional<std::string> textOf(const vantora::detail::WorkspaceObject_Impl& object, unsigned index) {
    auto text = object.getString(index);
    if (!text || text->empty()) {
      return std::nullopt;
    }
    return text;
  }

  // The values of `field` over the model's tags whose field `sameField`
  // holds `same` (all tags without a `sameField`), read from the stored
  // objects without making handles of them: a library of thousands of
  // materials has its nine lists refilled on every keystroke in a box.
  detail::Texts usedValues(const Tags& tags, unsigned field, std::optional<unsigned> sameField = std::nullopt,
                           const std::optional<std::string>& same = std::nullopt) {
    detail::Texts result;
    const auto workspace = tags.model().getImpl<vantora::detail::Workspace_Impl>();
    for (const auto& object : workspace->getObjectsByType(Tags::iddObjectType())) {
      // When `same` has no value, this keeps just the tags whose own field is empty or absent too.
      if (sameField && textOf(*object, *sameField) != same) {
        continue;
      }
      if (auto value = textOf(*object, field)) {
        result.push_back(std::move(*value));
      }
    }
    // Repeats are still in here, as are the values of the tags being edited.
    return result;
  }

  // The current value, the table's list, then the model's values.
  detail::Texts suggestions(const Tags& tags, unsigned field, const detail::Texts& table,
                            std::optional<unsigned> sameField = std::nullopt) {
    const auto object = tags.getImpl();
    // The value to match comes from the edited object itself: for sources, its field 2 is read and
    // other tags must hold the same standard.
    const auto same = sameField ? textOf(*object, *sameField) : std::nullopt;
    // The order inside the braces puts the table's entries ahead of the model's.
    return detail::suggestionList(textOf(*object, field), {table, usedValues(tags, field, sameField, same)});
  }

  const detail::StandardsTable& table() {
    return detail::StandardsTable::instance();
  }

}  // namespace

StandardsInformationMaterial::StandardsInformationMaterial(const Material& material)
  : ModelObject(iddObjectType(), material.model()) {
  requireStartingValues(setParent(material));
}

bool StandardsInformationMaterial::isCompositeMaterial() const {
  const auto category = standardsCategory();
  // Without a category the answer is false and the table isn't asked.
  return category && table().isCompositeCategory(*category);
}

std::vector<std::string> StandardsInformationMaterial::suggestedMaterialStandards() const {
  return suggestions(*this, Standard, table().materialStandards());
}

std::vector<std::string> StandardsInformationMaterial::suggestedMaterialStandardSources() const {
  // The standard is used twice: to pick the table's sources, and as the field by which other tags
  // are filtered.
  return suggestions(*this, StandardSource, table().materialStandardSources(materialStandard().value_or("")), Standard);
}

std::vector<std::string> StandardsInformationMaterial::suggestedStandardsCategories() const {
  return suggestions(*this, Category, table().materialCategories());
}

std::vector<std::string> StandardsInformationMaterial::suggestedStandardsIdentifiers() const {
  // Works like the sources, with the category in place of the standard.
  return suggestions(*this, Identifier, table().materialIdentifiers(standardsCategory().value_or("")), Category);
}

std::vector<std::string> StandardsInformationMaterial::suggestedCompositeFramingMaterials() const {
  // No field to match is passed for the framing and cavity lists, so they offer what any tags in
  // the model use, whatever their category.
  return suggestions(*this, FramingMaterial, table().compositeFramingMaterials());
}

std::vector<std::string> StandardsInformationMaterial::suggestedCompositeFramingConfigurations() const {
  return suggestions(*this, FramingConfiguration, table().compositeFramingConfigurations());
}

std::vector<std::string> StandardsInformationMaterial::suggestedCompositeFramingDepths() const {
  return suggestions(*this, FramingDepth, table().compositeFramingDepths());
}

std::vector<std::string> StandardsInformationMaterial::suggestedCompositeFramingSizes() const {
  return suggestions(*this, FramingSize, table().compositeFramingSizes());
}

std::vector<std::string> StandardsInformationMaterial::suggestedCompositeCavityInsulations() const {
  return suggestions(*this, CavityInsulation, table().compositeCavityInsulations());
}

}  // namespace vantora::model
