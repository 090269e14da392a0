// Library cards: the check box a search result or a measure gets from the
// local library and the SDK's version, the details page, and the copy.

#include "src/shared_gui_components/ComponentFolder.hpp"
#include "support/FakeOnlineLibrary.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <shared_gui_components/library/Component.hpp>

#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantora;

namespace {

// Builds library cards from made-up search results and from measures on disk, then reads back
// their check box, message line, labels and tables. The JSON helpers shape a search result,
// resultOf turns it into the type a card takes, and titles and labelTexts flatten a card's widget
// tree into lists to compare. The fixture installs items into the shared local library and takes
// them out again after each test. Tests install what they need before they build the cards whose
// state depends on it.
constexpr const char* kLocalVersion = "6b1c9d1e-3a52-4c43-9d4f-2f6e0b7a1c55";  // the version ComponentFolder writes

// A null minimum or maximum leaves its key out altogether instead of writing an empty string,
// which is how a case reaches the fallback to the identifier. The program and the identifier are
// written unconditionally and must not be null.
Json::Value scriptFile(const char* program, const char* minimum, const char* maximum, const char* identifier) {
  Json::Value file(Json::objectValue);
  file["filename"] = "measure.rb";
  file["filetype"] = "rb";
  file["usage_type"] = "script";
  file["software_program"] = program;
  file["identifier"] = identifier;
  if (minimum != nullptr) {
    file["min_compatible"] = minimum;
  }
  if (maximum != nullptr) {
    file["max_compatible"] = maximum;
  }
  return file;
}

// The JSON must be something fromJSON accepts: EXPECT_TRUE records a failure without returning,
// and the dereference follows either way.
QMXSearchResult resultOf(const Json::Value& value) {
  auto result = QMXSearchResult::fromJSON(value);
  EXPECT_TRUE(result);
  return *result;
}

// The H1 titles of a complete card, in order.
QStringList titles(const Component& card) {
  QStringList texts;
  // findChildren searches the whole subtree, so titles inside nested section widgets are found as
  // well; the object name tells them from ordinary labels.
  for (const QLabel* label : card.findChildren<QLabel*>()) {
    if (label->objectName() == "H1") {
      texts << label->text();
    }
  }
  return texts;
}

// Hidden and empty labels are included, because findChildren does not look at visibility. A
// comparison with an exact list therefore has to account for a label without text.
QStringList labelTexts(const Component& card) {
  QStringList texts;
  for (const QLabel* label : card.findChildren<QLabel*>()) {
    texts << label->text();
  }
  return texts;
}

// Remembers what a test put into the local library. LocalQMX::instance() outlives the test, so an
// item left behind could be found by the cards of a later one.
class LibraryCardsTest : public ::testing::Test
{
 protected:
  // GoogleTest runs this even after a failed ASSERT in the test body, and before the members are
  // destroyed, so both lists and the scratch folder still exist here.
  void TearDown() override {
    for (const auto& component : m_installedComponents) {
      LocalQMX::instance().removeComponent(component);
    }
    for (const auto& measure : m_installedMeasures) {
      LocalQMX::instance().removeMeasure(measure);
    }
  }

  // A component of the local library in kLocalVersion.
  std::string localComponent() {
    // A fresh uid per call keeps components apart, both as folder names under m_dir and as entries
    // of the library.
    const std::string uid = test::createUUIDText();
    test::writeComponentFolder(m_dir / uid, uid, "Local Wall", "OS:Construction");
    auto installed = LocalQMX::instance().installComponent(m_dir / uid);
    EXPECT_TRUE(installed);
    m_installedComponents.push_back(*installed);
    return uid;
  }

  // Returns the installed measure, not the one written to m_dir, so that callers use the uid and
  // version the library holds. The name is also the folder name, so calls within one test need
  // different names to get folders of their own.
  QMXMeasure localMeasure(const std::string& name) {
    const QMXMeasure made = test::makeMeasure(m_dir / name, name);
    auto installed = LocalQMX::instance().installMeasure(made.directory());
    EXPECT_TRUE(installed);
    m_installedMeasures.push_back(*installed);
    return *installed;
  }

  test::ScratchDir m_dir;
  std::vector<QMXComponent> m_installedComponents;
  std::vector<QMXMeasure> m_installedMeasures;
};

}  // namespace

// For a known type, the same uid and version give a checked, disabled box; the same uid in another
// version offers an update; an unknown uid leaves the box free to check. For measures the first
// script file can disable the box on top of that.
TEST_F(LibraryCardsTest, searchResultCheckBoxFollowsTheLocalLibraryAndTheVersion) {
  const std::string component = localComponent();
  const QMXMeasure measure = localMeasure("Local Measure");

  struct Case
  {
    const char* name;
    std::string type;
    std::string uid;
    std::string versionId;
    // Null, written as {} in the table, keeps whatever files the fake search result already has.
    Json::Value files;
    bool checked;
    bool enabled;
    // Empty for a type that is neither component nor measure, whose box gets no name.
    const char* checkBoxName;
    bool updateAvailable;
    const char* message;  // nullptr: the line stays hidden
  };
  // The minimum of 999.0.0 is meant to lie above the running SDK. The program is a parameter
  // because the same bound must have no effect when the script belongs to another program.
  const auto tooNew = [](const char* program) {
    Json::Value files(Json::arrayValue);
    files.append(scriptFile(program, "999.0.0", nullptr, "1.0.0"));
    return files;
  };
  // A maximum of 0.0.1 lies below the running SDK, so the range is missed from the other side.
  Json::Value tooOld(Json::arrayValue);
  tooOld.append(scriptFile("Vantora", nullptr, "0.0.1", "0.0.1"));
  // With neither bound given, the identifier 999.0.0 serves as the minimum and disables the box.
  Json::Value fallbackTooNew(Json::arrayValue);
  fallbackTooNew.append(scriptFile("Vantora", nullptr, nullptr, "999.0.0"));
  // An identifier that cannot be read as a version sets no limit, so the box stays enabled.
  Json::Value unparsable(Json::arrayValue);
  unparsable.append(scriptFile("Vantora", nullptr, nullptr, "not a version"));
  // The first file accepts 0.0.1 and later while the second asks for 999.0.0. An enabled box shows
  // that the second was not consulted.
  Json::Value laterFilesIgnored(Json::arrayValue);
  laterFilesIgnored.append(scriptFile("Vantora", "0.0.1", nullptr, "0.0.1"));
  laterFilesIgnored.append(scriptFile("Vantora", "999.0.0", nullptr, "999.0.0"));
  // A random version that no installed item carries, so a known uid paired with it counts as
  // another version.
  const std::string other = test::createUUIDText();

  // Three rows show which rule wins. The measure needing a newer SDK is installed in this very
  // version, yet its box is unchecked and disabled. A component with the same script stays
  // enabled, as the SDK check concerns measures. The last row reuses the installed component's uid
  // and version under another type and finds no match.
  const std::vector<Case> cases{
    {"component here in this version", "component", component, kLocalVersion, {}, true, false, "Disabled", false,
     nullptr},
    {"component here in another version", "component", component, other, {}, false, true, "UpdateAvailable", true,
     "An update is available for this component"},
    {"component not here", "component", test::createUUIDText(), other, {}, false, true, "Enabled", false, nullptr},
    {"component with a too new script", "component", test::createUUIDText(), other, tooNew("Vantora"), false, true,
     "Enabled", false, nullptr},
    {"measure needing a newer SDK", "measure", measure.uid(), measure.versionId(), tooNew("Vantora"), false, false,
     "Disabled", false, "This measure requires a newer version of Vantora"},
    {"measure too old for the SDK", "measure", test::createUUIDText(), other, tooOld, false, false, "Disabled",
     false, "This measure requires a newer version of Vantora"},
    {"measure whose fallback version is too new", "measure", test::createUUIDText(), other, fallbackTooNew, false,
     false, "Disabled", false, "This measure requires a newer version of Vantora"},
    {"measure with an unparsable version", "measure", test::createUUIDText(), other, unparsable, false, true,
     "Enabled", false, nullptr},
    {"measure whose script is for another program", "measure", test::createUUIDText(), other, tooNew("Other"), false,
     true, "Enabled", false, nullptr},
    {"only the first script file counts", "measure", test::createUUIDText(), other, laterFilesIgnored, false, true,
     "Enabled", false, nullptr},
    {"measure here in this version", "measure", measure.uid(), measure.versionId(), {}, true, false, "Disabled",
     false, nullptr},
    {"measure here in another version", "measure", measure.uid(), other, {}, false, true, "UpdateAvailable", true,
     "An update is available for this measure"},
    {"another type", "script", component, kLocalVersion, {}, false, true, "", false, nullptr},
  };
  for (const Case& c : cases) {
    Json::Value value = test::FakeOnlineLibrary::searchResult(c.uid, c.versionId, "Item", c.type);
    if (!c.files.isNull()) {
      value["files"] = c.files;
    }
    const Component card(resultOf(value), true, true, nullptr);
    ASSERT_NE(card.checkBox(), nullptr) << c.name;
    EXPECT_EQ(card.isCheckBoxChecked(), c.checked) << c.name;
    EXPECT_EQ(card.isCheckBoxEnabled(), c.enabled) << c.name;
    EXPECT_EQ(card.checkBox()->objectName().toStdString(), c.checkBoxName) << c.name;
    EXPECT_EQ(card.updateAvailable(), c.updateAvailable) << c.name;
    // The card is not shown, so isVisible() would be false for any child. isVisibleTo(&card) asks
    // whether the line would appear if the card did.
    EXPECT_EQ(card.msg()->isVisibleTo(&card), c.message != nullptr) << c.name;
    if (c.message != nullptr) {
      EXPECT_EQ(card.msg()->text().toStdString(), c.message) << c.name;
    }
    EXPECT_EQ(card.uid(), c.uid) << c.name;
  }
}

TEST_F(LibraryCardsTest, abridgedCardsNameTheirTypeOnly) {
  Json::Value component = test::FakeOnlineLibrary::searchResult(test::createUUIDText(), test::createUUIDText(),
                                                                "Brick Wall", "component");
  // Both attributes carry the same name, and the first one supplies the type line: OS:Construction
  // appears, OS:Material does not.
  for (const char* type : {"OS:Construction", "OS:Material"}) {
    Json::Value attribute(Json::objectValue);
    attribute["name"] = "Vantora Type";
    attribute["datatype"] = "String";
    attribute["value"] = type;
    component["attributes"].append(attribute);
  }
  // With the second flag false the card still creates its check box but keeps it hidden.
  const Component card(resultOf(component), true, false, nullptr);
  EXPECT_TRUE(labelTexts(card).contains("Name: Brick Wall"));
  EXPECT_TRUE(labelTexts(card).contains("Type: OS:Construction"));
  EXPECT_FALSE(labelTexts(card).contains("Type: OS:Material"));
  EXPECT_FALSE(card.checkBox()->isVisibleTo(&card));

  const Component other(resultOf(test::FakeOnlineLibrary::searchResult(test::createUUIDText(), test::createUUIDText(),
                                                                       "Odd", "script")),
                        true, true, nullptr);
  EXPECT_EQ(labelTexts(other), QStringList({"Name: Odd", ""}));
}

TEST_F(LibraryCardsTest, measureCardOffersAnUpdateUnlessItHasAnError) {
  // This measure is written to disk but not installed here. A card made from a measure, not from a
  // search result, offers the update all the same.
  const QMXMeasure good = test::makeMeasure(m_dir / "good", "Good Measure");
  const Component card(good, true, true, nullptr);
  EXPECT_EQ(card.componentType(), "MeasureType");
  EXPECT_EQ(card.name(), "Good Measure");
  EXPECT_FALSE(card.isCheckBoxChecked());
  EXPECT_TRUE(card.isCheckBoxEnabled());
  EXPECT_EQ(card.checkBox()->objectName(), "UpdateAvailable");
  EXPECT_TRUE(card.updateAvailable());
  EXPECT_EQ(card.msg()->text(), "An update is available for this measure");
  EXPECT_EQ(card.msg()->styleSheet(), "color:#888;font-style:italic;");

  test::writeText(m_dir / "broken" / "measure.xml", R"(<?xml version="1.0"?>
<measure>
  <uid>3b6d1c1e-2f55-4a7e-9a3e-0f8f7f4d6a01</uid>
  <version_id>7c2a9e44-51d0-4c3b-8f0e-6b1d2e3f4a50</version_id>
</measure>
)");
  const auto broken = QMXMeasure::load(m_dir / "broken");
  // Both halves matter: load has to return a measure despite the sparse XML, and that measure has
  // to carry an error for the card below to take the error path.
  ASSERT_TRUE(broken && broken->error());
  const Component brokenCard(*broken, true, true, nullptr);
  EXPECT_FALSE(brokenCard.isCheckBoxEnabled());
  EXPECT_EQ(brokenCard.checkBox()->objectName(), "Disabled");
  EXPECT_FALSE(brokenCard.updateAvailable());
  EXPECT_EQ(brokenCard.msg()->text(), "This measure cannot be updated because it has an error");
  EXPECT_EQ(brokenCard.msg()->styleSheet(), "color:#F00;font-style:italic;");

  // The setters rename the box so that the style sheet's rules follow.
  Component target(good, true, true, nullptr);
  target.setCheckBoxEnabled(false);
  EXPECT_EQ(target.checkBox()->objectName(), "Disabled");
  EXPECT_FALSE(target.isCheckBoxEnabled());
  // Enabling names the box Enabled, not UpdateAvailable as at the start; the setter does not bring
  // the earlier name back.
  target.setCheckBoxEnabled(true);
  EXPECT_EQ(target.checkBox()->objectName(), "Enabled");
  target.setCheckBoxChecked(true);
  EXPECT_TRUE(target.isCheckBoxChecked());
}

// The copy constructor does not duplicate the card: the source has a check box and a message line,
// while the copy is a page of titled sections with neither.
TEST_F(LibraryCardsTest, detailsCopyShowsTheSectionsOfItsKind) {
  Json::Value value = test::FakeOnlineLibrary::searchResult(test::createUUIDText(), test::createUUIDText(),
                                                            "Brick Wall", "component");
  Json::Value attribute(Json::objectValue);
  attribute["name"] = "Thickness";
  attribute["datatype"] = "Double";
  attribute["value"] = 0.123456789;
  attribute["units"] = "m";
  value["attributes"].append(attribute);
  value["files"].append(scriptFile("Vantora", nullptr, nullptr, "1.0.0"));
  Json::Value provenance(Json::objectValue);
  provenance["author"] = "Ada";
  provenance["comment"] = "First";
  provenance["datetime"] = "2026-01-01";
  value["provenances"].append(provenance);
  value["tags"].append("Walls");
  const Component source(resultOf(value), true, true, nullptr);
  const Component copy(source);
  EXPECT_EQ(copy.checkBox(), nullptr);
  EXPECT_EQ(copy.msg(), nullptr);
  EXPECT_FALSE(copy.available());
  EXPECT_EQ(titles(copy), QStringList({"Attributes", "Files", "Sources", "Tags"}));
  const QStringList texts = labelTexts(copy);
  for (const char* text : {"measure.rb", "Author: Ada", "Comment: First", "Date & time: 2026-01-01", "Walls"}) {
    EXPECT_TRUE(texts.contains(text)) << text;
  }
  const auto tables = copy.findChildren<QTableWidget*>();
  ASSERT_EQ(tables.size(), 1);
  ASSERT_EQ(tables[0]->rowCount(), 1);
  EXPECT_EQ(tables[0]->item(0, 0)->text(), "Thickness");
  // The value is shown with six significant digits and its units after a space: 0.123456789
  // becomes 0.123457 m.
  EXPECT_EQ(tables[0]->item(0, 1)->text(), "0.123457 m");
  // The table is exactly as tall as its one row, leaving no room for a header or frame. A table
  // without rows accordingly has height 0, as the measure's copy shows.
  EXPECT_EQ(tables[0]->height(), tables[0]->rowHeight(0));

  const QMXMeasure measure = test::makeMeasure(m_dir / "measure", "Deep Measure");
  const Component measureCard(measure, true, true, nullptr);
  const Component measureCopy(measureCard);
  EXPECT_EQ(titles(measureCopy), QStringList({"Attributes", "Arguments", "Files", "Sources", "Tags"}));
  // The tables come in the order of their sections: index 0 holds the attributes, index 1 the
  // arguments.
  const auto measureTables = measureCopy.findChildren<QTableWidget*>();
  ASSERT_EQ(measureTables.size(), 2);
  EXPECT_EQ(measureTables[0]->height(), 0);  // no attributes
  ASSERT_EQ(measureTables[1]->rowCount(), 2);
  EXPECT_EQ(measureTables[1]->item(0, 0)->text(), "Depth");
  EXPECT_EQ(measureTables[1]->item(0, 1)->text(), "Double (m)");
  EXPECT_EQ(measureTables[1]->item(1, 1)->text(), "Choice");

  // A card for no item at all still has the Arguments section, but no Files.
  const Component empty;
  EXPECT_EQ(titles(empty), QStringList({"Attributes", "Arguments", "Sources", "Tags"}));
}
