/*
 * Checks the standards tags of space types, buildings, constructions and opaque materials, and the
 * JSON table behind their suggestions. The first tests query a table directly, built from text or
 * taken as the shared instance. The later ones set tags on objects of a fresh Model and compare
 * the suggested lists with that same instance. The order they expect is the object's current
 * value, then the table's entries, then values that other objects in the model carry. Most
 * expected values are read from the instance, so the shipped table can grow without changes here.
 */
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/constructions/StandardsInformationConstruction.hpp>
#include <roriruveru/model/constructions/StandardsInformationMaterial.hpp>
#include <roriruveru/model/core/StandardsTable.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

using namespace vantora;
using namespace vantora::model;

namespace {

bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A set drops duplicates, so a smaller set means a repeat: "a", "b", "a" gives 2 against 3. An
// empty list has none.
bool hasRepeats(const std::vector<std::string>& list) {
  return std::set<std::string>(list.begin(), list.end()).size() != list.size();
}

// A small table for the rules of the table itself.
const char* smallTable = R"({
  "templates": ["T1", "T2"],
  "buildingTypes": [
    {"name": "Office", "spaceTypes": ["Open", {"name": "Attic", "templates": ["T2"]}]},
    {"name": "School", "templates": ["T1"], "spaceTypes": ["Classroom"]}
  ],
  "constructionStandards": [{"name": "S1", "sources": ["Table 1"]}],
  "constructionTypes": [{"intendedSurfaceType": "ExteriorWall", "types": ["Mass", "Framed"]}],
  "materialStandards": [{"name": "M1", "sources": ["Appendix"]}],
  "materialCategories": [{"name": "Concrete", "identifiers": ["C8"]}, {"name": "Framed", "composite": true}]
})";

}  // namespace

// An entry without "templates" holds for all of them, so Office is listed under T1 and T2 while
// School appears under T1 alone. A space type may be a bare string or an object with its own
// restriction.
TEST(StandardsTable, entriesHoldForTheirTemplatesOnly) {
  const model::detail::StandardsTable table(smallTable);
  EXPECT_EQ(table.templates(), (model::detail::Texts{"T1", "T2"}));
  EXPECT_EQ(table.buildingTypes("T1"), (model::detail::Texts{"Office", "School"}));
  EXPECT_EQ(table.buildingTypes("T2"), model::detail::Texts{"Office"});
  EXPECT_EQ(table.spaceTypes("T1", "Office"), model::detail::Texts{"Open"});
  EXPECT_EQ(table.spaceTypes("T2", "Office"), (model::detail::Texts{"Open", "Attic"}));
  // Classroom carries no restriction itself, but its building type does not hold for T2, so the
  // whole branch drops out.
  EXPECT_TRUE(table.spaceTypes("T2", "School").empty());
  EXPECT_EQ(table.constructionTypes("ExteriorWall"), (model::detail::Texts{"Mass", "Framed"}));
  EXPECT_TRUE(table.constructionTypes("Skylight").empty());
  EXPECT_TRUE(table.isCompositeCategory("Framed"));
  EXPECT_FALSE(table.isCompositeCategory("Concrete"));
  // A category without an "identifiers" key is valid and yields an empty list.
  EXPECT_TRUE(table.materialIdentifiers("Framed").empty());
}

TEST(StandardsTable, aMalformedTableIsRefused) {
  // In turn: text that is no JSON, a root that is not an object, a list given as a string, a
  // number where a name belongs, and a building type without a name.
  for (const char* text :
       {"", "[]", R"({"templates": "T1"})", R"({"templates": [1]})", R"({"buildingTypes": [{"spaceTypes": []}]})"}) {
    // The braces matter: with parentheses the statement would declare a variable named text
    // instead of building a table from it.
    EXPECT_THROW(model::detail::StandardsTable{text}, std::runtime_error) << text;
  }
}

TEST(StandardsTable, theShippedTableReads) {
  const auto& table = model::detail::StandardsTable::instance();
  EXPECT_FALSE(table.templates().empty());
  EXPECT_FALSE(table.buildingTypes(table.templates().front()).empty());
  EXPECT_FALSE(table.constructionTypes("ExteriorWall").empty());
  EXPECT_FALSE(table.compositeFramingSizes().empty());
}

TEST(StandardsInformationTest, spaceTypeSuggestionsPutTheCurrentValueFirstThenTheTableThenTheModel) {
  Model model;
  SpaceType office(model);
  SpaceType other(model);
  const auto& table = model::detail::StandardsTable::instance();
  const std::string standardsTemplate = table.templates().front();
  const std::string buildingType = table.buildingTypes(standardsTemplate).front();

  // None of these three values is expected in the table, so wherever they turn up in a list for
  // office they came from this other space type.
  other.setStandardsTemplate("House Rules");
  other.setStandardsBuildingType("Barn");
  other.setStandardsSpaceType("Hayloft");
  // Office has no template yet, so the table's first entry leads and the model's own value closes
  // the list.
  auto templates = office.suggestedStandardsTemplates();
  EXPECT_EQ(templates.front(), table.templates().front());
  EXPECT_EQ(templates.back(), "House Rules");
  EXPECT_FALSE(hasRepeats(templates));

  ASSERT_TRUE(office.setStandardsTemplate(standardsTemplate));
  ASSERT_TRUE(office.setStandardsBuildingType(buildingType));
  // The setter takes free text; the table only suggests and does not restrict.
  ASSERT_TRUE(office.setStandardsSpaceType("My Own"));
  // Building types and space types follow the template (and building type).
  const auto buildingTypes = office.suggestedStandardsBuildingTypes();
  // The current value is already the table's first, so moving it to the front leaves the table's
  // order unchanged and the whole lists can be compared.
  EXPECT_EQ(buildingTypes.front(), buildingType);
  EXPECT_EQ(buildingTypes, table.buildingTypes(standardsTemplate)) << "the barn is of another template";
  const auto spaceTypes = office.suggestedStandardsSpaceTypes();
  EXPECT_EQ(spaceTypes.front(), "My Own");
  for (const auto& spaceType : table.spaceTypes(standardsTemplate, buildingType)) {
    EXPECT_TRUE(contains(spaceTypes, spaceType)) << spaceType;
  }
  EXPECT_FALSE(contains(spaceTypes, "Hayloft"));

  // Barn now sits under office's template and becomes a suggestion. Hayloft has to wait until the
  // building type matches as well, and then comes last, after the table's entries.
  other.setStandardsTemplate(standardsTemplate);
  EXPECT_TRUE(contains(office.suggestedStandardsBuildingTypes(), "Barn"));
  other.setStandardsBuildingType(buildingType);
  EXPECT_EQ(office.suggestedStandardsSpaceTypes().back(), "Hayloft");

  auto building = model.getUniqueModelObject<Building>();
  building.setStandardsTemplate(standardsTemplate);
  EXPECT_EQ(building.suggestedStandardsBuildingTypes().front(), table.buildingTypes(standardsTemplate).front());
}

TEST(StandardsInformationTest, constructionTypesFollowTheIntendedSurfaceType) {
  Model model;
  Construction wall(model);
  Construction roof(model);
  auto tags = wall.standardsInformation();
  auto roofTags = roof.standardsInformation();
  // The roof is tagged first so that Sod is in the model while the wall's list is read. Being
  // filed under ExteriorRoof, it must stay out of that list and show up only once the wall's tags
  // switch to the same surface type.
  ASSERT_TRUE(roofTags.setIntendedSurfaceType("ExteriorRoof"));
  ASSERT_TRUE(roofTags.setStandardsConstructionType("Sod"));
  ASSERT_TRUE(tags.setIntendedSurfaceType("ExteriorWall"));
  const auto& table = model::detail::StandardsTable::instance();
  EXPECT_EQ(tags.suggestedStandardsConstructionTypes(), table.constructionTypes("ExteriorWall"));
  ASSERT_TRUE(tags.setIntendedSurfaceType("ExteriorRoof"));
  const auto roofTypes = tags.suggestedStandardsConstructionTypes();
  EXPECT_EQ(roofTypes.back(), "Sod");
  // Picks the table's last entry so that its move to the front is visible; the repeat check then
  // shows it was not also left in its old place.
  ASSERT_TRUE(tags.setStandardsConstructionType(table.constructionTypes("ExteriorRoof").back()));
  EXPECT_EQ(tags.suggestedStandardsConstructionTypes().front(), table.constructionTypes("ExteriorRoof").back());
  EXPECT_FALSE(hasRepeats(tags.suggestedStandardsConstructionTypes()));

  ASSERT_TRUE(tags.setConstructionStandard(table.constructionStandards().front()));
  EXPECT_EQ(tags.suggestedConstructionStandardSources(),
            table.constructionStandardSources(table.constructionStandards().front()));
  // The intended surface type is a closed list and an unknown one is refused, whereas the
  // construction type above accepted Sod.
  EXPECT_FALSE(tags.setIntendedSurfaceType("Hovercraft"));
  EXPECT_FALSE(tags.fenestrationLowEmissivityCoating());
  tags.setFenestrationLowEmissivityCoatingNoFail(true);
  EXPECT_TRUE(tags.fenestrationLowEmissivityCoating());
  // Case is ignored on input, and the getter returns the list's own spelling: "double pane" reads
  // back as "Double Pane".
  EXPECT_TRUE(tags.setFenestrationNumberOfPanes("double pane"));
  EXPECT_EQ(tags.fenestrationNumberOfPanes(), "Double Pane");
  EXPECT_EQ(StandardsInformationConstruction::fenestrationNumberOfPanesValues().size(), 5u);
}

// Whether a material is composite is not stored by this test but follows from its category, so
// switching the category flips the answer both ways.
TEST(StandardsInformationTest, compositeMaterialsAreThoseOfACompositeCategory) {
  Model model;
  StandardOpaqueMaterial stud(model);
  auto tags = stud.standardsInformation();
  EXPECT_FALSE(tags.isCompositeMaterial());
  const auto& table = model::detail::StandardsTable::instance();
  const auto categories = tags.suggestedStandardsCategories();
  ASSERT_FALSE(categories.empty());
  std::string composite;
  std::string plain;
  // Sorts the suggested categories by kind, keeping the last of each. The two assertions after the
  // loop stop the test if the table lacks either kind.
  for (const auto& category : categories) {
    (table.isCompositeCategory(category) ? composite : plain) = category;
  }
  ASSERT_FALSE(composite.empty());
  ASSERT_FALSE(plain.empty());
  ASSERT_TRUE(tags.setStandardsCategory(composite));
  EXPECT_TRUE(tags.isCompositeMaterial());
  EXPECT_EQ(tags.suggestedCompositeFramingSizes(), table.compositeFramingSizes());
  ASSERT_TRUE(tags.setStandardsCategory(plain));
  EXPECT_FALSE(tags.isCompositeMaterial());
  EXPECT_EQ(tags.suggestedStandardsIdentifiers(), table.materialIdentifiers(plain));
  // A framing size is accepted even while the category is a plain one, and it leads the list until
  // it is reset.
  ASSERT_TRUE(tags.setCompositeFramingSize("2x3"));
  EXPECT_EQ(tags.suggestedCompositeFramingSizes().front(), "2x3");
  tags.resetCompositeFramingSize();
  EXPECT_FALSE(tags.compositeFramingSize());
}

TEST(StandardsInformationTest, everyMaterialSuggestionListStartsWithTheCurrentValue) {
  using Tags = StandardsInformationMaterial;
  // One row per tag: the setter and the suggestion list that must answer to it, held as member
  // pointers so that a single loop covers them all. The name serves failure messages only.
  struct Field
  {
    const char* name;
    bool (Tags::*set)(const std::string&);
    std::vector<std::string> (Tags::*suggestions)() const;
  };
  const std::vector<Field> fields = {
    {"standard", &Tags::setMaterialStandard, &Tags::suggestedMaterialStandards},
    {"source", &Tags::setMaterialStandardSource, &Tags::suggestedMaterialStandardSources},
    {"category", &Tags::setStandardsCategory, &Tags::suggestedStandardsCategories},
    {"identifier", &Tags::setStandardsIdentifier, &Tags::suggestedStandardsIdentifiers},
    {"framing material", &Tags::setCompositeFramingMaterial, &Tags::suggestedCompositeFramingMaterials},
    {"framing configuration", &Tags::setCompositeFramingConfiguration,
     &Tags::suggestedCompositeFramingConfigurations},
    {"framing depth", &Tags::setCompositeFramingDepth, &Tags::suggestedCompositeFramingDepths},
    {"framing size", &Tags::setCompositeFramingSize, &Tags::suggestedCompositeFramingSizes},
    {"cavity insulation", &Tags::setCompositeCavityInsulation, &Tags::suggestedCompositeCavityInsulations},
  };
  Model model;
  StandardOpaqueMaterial brick(model);
  // All rows share this one object and values are not reset between them, so later rows run with
  // the earlier tags still set. Lists that depend on another tag, such as identifiers on the
  // category, may therefore start out empty.
  Tags tags = brick.standardsInformation();
  for (const auto& field : fields) {
    // A value of no table, one a table lists, and text beyond ASCII.
    const auto listed = (tags.*field.suggestions)();
    // The fallback "x" keeps back() from being called on an empty list. A listed value tests that
    // an entry moves to the front without appearing twice.
    for (const std::string& value : {std::string("Typed By Hand"), listed.empty() ? std::string("x") : listed.back(),
                                    std::string("\xC3\xA9t\xC3\xA9 \xE6\xA8\x99")}) {
      ASSERT_TRUE((tags.*field.set)(value)) << field.name;
      const auto suggestions = (tags.*field.suggestions)();
      ASSERT_FALSE(suggestions.empty()) << field.name;
      EXPECT_EQ(suggestions.front(), value) << field.name;
      EXPECT_FALSE(hasRepeats(suggestions)) << field.name;
    }
  }
}
