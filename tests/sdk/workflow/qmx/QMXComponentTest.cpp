/*
 * Tests reading library components from component.xml, ordering them by name, and storing their
 * attributes. One sample XML text serves as the template: tests write it to a scratch folder,
 * sometimes after replacing a name, uid or file name, and load the folder as a component. Bad
 * folders are tried through both the constructor and load, which report failure differently.
 * Attributes are also tested alone, by writing them to JSON and XML and comparing what is read
 * back.
 */
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/workflow/qmx/QMXComponent.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <string>

using namespace vantora;

namespace {

// Tests edit this text by searching for "Brick", "brick.vtc" and the uid, and replace the first
// match, so those must stay present and in this order.
const std::string kComponentXml = R"(<?xml version="1.0"?>
<component>
  <name>Brick</name>
  <uid>0b1c2d3e-4f50-4a6b-8c7d-9e0f1a2b3c4d</uid>
  <version_id>5e6f7a8b-9c0d-4e1f-a2b3-c4d5e6f7a8b9</version_id>
  <attributes>
    <attribute><name>Vantora Type</name><datatype>String</datatype><value>VT:Material</value></attribute>
    <attribute><name>Thickness</name><datatype>Double</datatype><value>0.1</value><units>m</units></attribute>
  </attributes>
  <tags><tag>Construction Assembly.Opaque Materials</tag></tags>
  <files>
    <file><filename>brick.vtc</filename><usage_type>vtc</usage_type></file>
    <file><filename>docs/brick.pdf</filename><usage_type>doc</usage_type></file>
  </files>
</component>)";

}  // namespace

TEST(QMXComponentTest, readsIdentityAttributesAndFilesByType) {
  test::ScratchDir dir;
  test::writeText(dir / "c" / "component.xml", kComponentXml);
  auto component = QMXComponent::load(dir / "c");
  ASSERT_TRUE(component);
  EXPECT_FALSE(component->error());
  EXPECT_EQ(component->name(), "Brick");
  EXPECT_EQ(component->tags(), (std::vector<std::string>{"Construction Assembly.Opaque Materials"}));
  ASSERT_EQ(component->attributes().size(), 2u);
  EXPECT_EQ(component->attributes()[0].valueAsString(), "VT:Material");
  // Thickness is a Double, and reading it as a string throws instead of formatting the number.
  EXPECT_THROW(component->attributes()[1].valueAsString(), Exception);
  EXPECT_EQ(component->attributes()[1].units().value(), "m");
  // File names come back joined to the component's folder. Only component.xml was written, so
  // listing does not depend on the files being there.
  EXPECT_EQ(component->files("vtc"), (std::vector<std::string>{toString(dir / "c" / "brick.vtc")}));
  // The file has the usage type doc, so asking for "pdf" has to match the extension of its name.
  EXPECT_EQ(component->files("pdf").size(), 1u);
  EXPECT_TRUE(component->files("idf").empty());
}

TEST(QMXComponentTest, foldersWithoutAComponentGiveAnError) {
  test::ScratchDir dir;
  // The constructor gives an object that carries an error, while load gives an empty result for
  // the same folder.
  EXPECT_TRUE(QMXComponent(dir / "missing").error());
  EXPECT_FALSE(QMXComponent::load(dir / "missing"));
  test::writeText(dir / "bad" / "component.xml", "<component><uid>x</uid></component>");
  EXPECT_TRUE(QMXComponent(dir / "bad").error());
  EXPECT_FALSE(QMXComponent::load(dir / "bad"));
  std::string escaping = kComponentXml;
  // Replaces the 9 characters of brick.vtc with a path that climbs out of the component's folder,
  // which must make the whole component an error.
  escaping.replace(escaping.find("brick.vtc"), 9, "../../brick.vtc");
  test::writeText(dir / "escaping" / "component.xml", escaping);
  EXPECT_TRUE(QMXComponent(dir / "escaping").error());
}

TEST(QMXComponentTest, nameGreaterSortsByNameDescendingWhateverTheCase) {
  test::ScratchDir dir;
  // Name, uid; listed in the order the functor must give.
  const std::vector<std::pair<std::string, std::string>> expected = {
    {"wall", "0b1c2d3e-4f50-4a6b-8c7d-9e0f1a2b3c4d"}, {"Roof", "1b1c2d3e-4f50-4a6b-8c7d-9e0f1a2b3c4d"},
    {"brick", "2b1c2d3e-4f50-4a6b-8c7d-9e0f1a2b3c4d"}, {"Brick", "4b1c2d3e-4f50-4a6b-8c7d-9e0f1a2b3c4d"},
    {"Brick", "3b1c2d3e-4f50-4a6b-8c7d-9e0f1a2b3c4d"}, {"Beam", "5b1c2d3e-4f50-4a6b-8c7d-9e0f1a2b3c4d"}};
  std::vector<QMXComponent> components;
  // The components are built in a mixed order so that the sort has real work to do.
  for (const auto& [name, uid] : {expected[4], expected[0], expected[5], expected[2], expected[3], expected[1]}) {
    std::string xml = kComponentXml;
    // The first "Brick" is the text of the name element. The 5 here and the 36 below are the
    // lengths of the replaced name and uid.
    xml.replace(xml.find("Brick"), 5, name);
    xml.replace(xml.find("0b1c2d3e-4f50-4a6b-8c7d-9e0f1a2b3c4d"), 36, uid);
    test::writeText(dir / uid / "component.xml", xml);
    components.emplace_back(dir / uid);
  }
  // Names are compared without case first, in descending order. Ties go to the exact spelling,
  // where lower case is greater in ASCII, so brick precedes Brick. Equal spellings fall to the
  // uid, so 4b comes before 3b.
  std::sort(components.begin(), components.end(), QMXComponentNameGreater());
  ASSERT_EQ(components.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(components[i].name(), expected[i].first) << i;
    EXPECT_EQ(components[i].uid(), expected[i].second) << i;
  }
  // std::sort needs a strict ordering, so an element must never come before itself.
  EXPECT_FALSE(QMXComponentNameGreater()(components[0], components[0]));
}

TEST(AttributeTest, jsonAndXmlRoundTrips) {
  // The children cover a boolean, an unsigned 7u, a negative integer and a text, so the round trip
  // also shows that signed and unsigned numbers stay apart inside a nested vector.
  Attribute nested("Group", std::vector<Attribute>{Attribute("flag", false), Attribute("count", 7u),
                                                   Attribute("delta", -2), Attribute("name", "x")});
  nested.setDisplayName("A group");
  Attribute ratio("Ratio", 0.3);
  ratio.setUnits("fraction");
  for (const auto& attribute : {nested, ratio}) {
    EXPECT_EQ(Attribute::fromJSON(attribute.toJSON()).value(), attribute);
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("root");
    // Adds a child element named attribute under the root, which is the node handed to fromXml
    // below.
    attribute.appendXml(root);
    EXPECT_EQ(Attribute::fromXml(root.child("attribute")).value(), attribute);
  }
  // The declared datatype must agree with the JSON value: the text "1" is not taken as an integer,
  // and the unknown datatype "Complex" is refused.
  EXPECT_FALSE(Attribute::fromJSON(test::parseJson(R"({"name": "a", "datatype": "Integer", "value": "1"})")));
  EXPECT_FALSE(Attribute::fromJSON(test::parseJson(R"({"name": "a", "datatype": "Complex", "value": 1})")));
}
