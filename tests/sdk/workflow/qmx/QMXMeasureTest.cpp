/*
 * Exercises measures on disk: creating, loading, saving, cloning and listing them, and the errors
 * given for a measure.xml that is not accepted. The tests either make a measure with
 * test::makeMeasure or write measure.xml by hand, then read the folder back. The two ways of
 * reading differ: the constructor yields an object whose error() tells what is wrong, while load()
 * gives nothing when the file holds no usable identity. Tests that touch the disk make their own
 * ScratchDir, so no folder is shared between them.
 */
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/core/Checksum.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <string>
#include <vector>

using namespace vantora;
namespace fs = boost::filesystem;

namespace {

const std::string kUid = "9f0c6d1e-2b7a-4c3d-8e5f-0a1b2c3d4e5f";
const std::string kVersion = "1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d";

// A measure.xml around `inner` (the elements after the identity).
std::string measureXml(const std::string& inner, const std::string& uid = kUid) {
  // Identity, type and language are all valid here, so an error in a test that uses this text
  // comes from `inner`.
  return "<?xml version=\"1.0\"?><measure><name>m</name><uid>" + uid + "</uid><version_id>" + kVersion
         + "</version_id><class_name>M</class_name><measure_type>ModelMeasure</measure_type>"
         + "<language>Ruby</language>" + inner
         + "</measure>";
}

}  // namespace

TEST(QMXMeasureTest, newMeasureIsWrittenAndReadBack) {
  test::ScratchDir dir;
  // The given text becomes the display name, and the other names derive from it: "Add Roof
  // Insulation" gives add_roof_insulation and the class AddRoofInsulation.
  const QMXMeasure created = test::makeMeasure(dir / "mine", "Add Roof Insulation", MeasureType::EnergyPlusMeasure);
  EXPECT_FALSE(created.error());
  EXPECT_TRUE(fs::is_regular_file(dir / "mine" / "measure.rb"));

  auto loaded = QMXMeasure::load(dir / "mine");
  ASSERT_TRUE(loaded);
  // The streamed message is evaluated only when the check fails, so the empty error is not
  // dereferenced on success.
  EXPECT_FALSE(loaded->error()) << *loaded->error();
  EXPECT_EQ(loaded->uid(), created.uid());
  EXPECT_FALSE(loaded->uuid().isNull());
  EXPECT_EQ(loaded->versionId(), created.versionId());
  EXPECT_EQ(loaded->name(), "add_roof_insulation");
  EXPECT_EQ(loaded->displayName(), "Add Roof Insulation");
  EXPECT_EQ(loaded->className(), "AddRoofInsulation");
  EXPECT_EQ(loaded->description(), "Does Add Roof Insulation");
  EXPECT_EQ(loaded->taxonomyTag(), "Envelope.Form");
  EXPECT_EQ(loaded->measureType().value(), MeasureType::EnergyPlusMeasure);
  EXPECT_EQ(loaded->language().value(), MeasureLanguage::Ruby);
  EXPECT_EQ(loaded->arguments(), created.arguments());
  // Only measure.rb is listed; measure.xml does not count as one of its own files. The assertion
  // also stops the test before an empty list is indexed.
  ASSERT_EQ(loaded->files().size(), 1u);
  const auto& script = loaded->files()[0];
  EXPECT_EQ(script.usageType(), "script");
  EXPECT_EQ(script.softwareProgram(), "Vantora");
  EXPECT_EQ(script.fileType(), "rb");
  ASSERT_TRUE(script.minCompatibleVersion());
  EXPECT_FALSE(script.maxCompatibleVersion());
  EXPECT_FALSE(script.checksum().empty());
  // The same checksum as every other file of the SDK.
  EXPECT_EQ(script.checksum(), checksum(script.path()));
}

TEST(QMXMeasureTest, creatingInAFolderThatHoldsFilesThrows) {
  test::ScratchDir dir;
  // One unrelated file is enough for creation to be refused, so existing content is not mixed with
  // a new measure.
  test::writeText(dir / "taken" / "x.txt", "x");
  EXPECT_THROW(test::makeMeasure(dir / "taken", "M"), Exception);
}

TEST(QMXMeasureTest, unreadableFoldersGiveAOneLineError) {
  struct Case
  {
    const char* label;
    const char* xml;  // null: no measure.xml
    bool hasIdentity;
  };
  // hasIdentity is what load() is expected to depend on. The last case has a well-formed uid and
  // version, so load() returns the measure with its error; the cases before it lack one or both,
  // so load() returns nothing.
  const std::vector<Case> cases = {
    {"no measure.xml", nullptr, false},
    {"not xml", "<measure><name>", false},
    {"wrong root", "<component/>", false},
    {"bad uid", "<measure><uid>nope</uid><version_id>x</version_id></measure>", false},
    {"unknown type", "<measure><name>m</name><uid>9f0c6d1e-2b7a-4c3d-8e5f-0a1b2c3d4e5f</uid>"
                     "<version_id>1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d</version_id><class_name>M</class_name>"
                     "<measure_type>MagicMeasure</measure_type></measure>",
     true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::ScratchDir dir;
    fs::create_directories(dir / "m");
    // With a null text the folder exists but stays empty. A folder that does not exist at all is a
    // separate case, checked after the loop.
    if (c.xml) {
      test::writeText(dir / "m" / "measure.xml", c.xml);
    }
    const QMXMeasure measure(dir / "m");
    ASSERT_TRUE(measure.error());
    EXPECT_EQ(measure.error()->find('\n'), std::string::npos);
    EXPECT_EQ(QMXMeasure::load(dir / "m").has_value(), c.hasIdentity);
  }
  test::ScratchDir dir;
  EXPECT_NE(QMXMeasure(dir / "missing").error()->find("Cannot find the measure folder"), std::string::npos);
}

// The type and the language are never guessed (a folder holding only
// measure.py is not run by Ruby): the error names the element and what it takes.
TEST(QMXMeasureTest, aMissingOrUnknownTypeOrLanguageIsAnErrorNamingTheElement) {
  // The measure element is left open on purpose: each case appends its own elements and then the
  // closing tag.
  const std::string identity = "<?xml version=\"1.0\"?><measure><name>m</name><uid>" + kUid + "</uid><version_id>"
                               + kVersion + "</version_id><class_name>M</class_name>";
  // These lists are part of the message and are compared in full, so their wording and order must
  // match the library's text exactly.
  const std::string types = "; it takes ModelMeasure, EnergyPlusMeasure, UtilityMeasure or ReportingMeasure";
  const std::string languages = "; it takes Ruby or Python";
  const std::string python = "<language>Python</language>";
  const std::string model = "<measure_type>ModelMeasure</measure_type>";
  struct Case
  {
    std::string elements;
    std::string error;  // what follows "measure.xml in '<folder>'"
  };
  // Each row has one fault, with the other element valid or named as the second concern. An empty
  // element counts as absent and gives "has no", while a filled one that is not recognised gives
  // "has an unknown" and quotes the value.
  const std::vector<Case> cases = {
    {python, " has no <measure_type>" + types},
    {"<measure_type></measure_type>" + python, " has no <measure_type>" + types},
    {"<measure_type>MagicMeasure</measure_type>" + python, " has an unknown <measure_type> 'MagicMeasure'" + types},
    {model, " has no <language>" + languages},
    {model + "<language/>", " has no <language>" + languages},
    {model + "<language>Perl</language>", " has an unknown <language> 'Perl'" + languages},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elements);
    test::ScratchDir dir;
    test::writeText(dir / "m" / "measure.xml", identity + c.elements + "</measure>");
    test::writeText(dir / "m" / "measure.py", "");
    const auto measure = QMXMeasure::load(dir / "m");
    ASSERT_TRUE(measure) << "it keeps its identity, so that lists show it with its error";
    // value_or turns an absent error into an empty string, so a measure wrongly accepted shows up
    // as a text mismatch instead of a dereference of an empty optional.
    EXPECT_EQ(measure->error().value_or(""), "measure.xml in '" + toString(dir / "m") + "'" + c.error);
  }
  // Either may be written as its description too, in any case.
  test::ScratchDir dir;
  // "reporting measure" must give ReportingMeasure although it has a space and no capitals, and
  // "PYTHON" must give Python.
  test::writeText(dir / "m" / "measure.xml",
                  identity + "<measure_type>reporting measure</measure_type><language>PYTHON</language></measure>");
  const QMXMeasure measure(dir / "m");
  EXPECT_FALSE(measure.error()) << *measure.error();
  EXPECT_EQ(measure.measureType(), MeasureType::ReportingMeasure);
  EXPECT_EQ(measure.language(), MeasureLanguage::Python);
}

TEST(QMXMeasureTest, invalidArgumentsAndFilesAreErrors) {
  // In order: an unknown argument type, a default that is not a number, a required flag that is
  // neither true nor false, two arguments of the same name, a file name leading out of the folder,
  // and an integer attribute with a fraction.
  const std::vector<std::string> inners = {
    "<arguments><argument><name>a</name><type>Number</type></argument></arguments>",
    "<arguments><argument><name>a</name><type>Double</type><default_value>abc</default_value></argument></arguments>",
    "<arguments><argument><name>a</name><type>Bool</type><required>maybe</required></argument></arguments>",
    "<arguments><argument><name>a</name><type>Int</type></argument><argument><name>a</name><type>Int</type>"
    "</argument></arguments>",
    "<files><file><filename>../../etc/passwd</filename></file></files>",
    "<attributes><attribute><name>x</name><datatype>Integer</datatype><value>1.5</value></attribute></attributes>",
  };
  for (const auto& inner : inners) {
    test::ScratchDir dir;
    test::writeText(dir / "m" / "measure.xml", measureXml(inner));
    const QMXMeasure measure(dir / "m");
    EXPECT_TRUE(measure.error()) << inner;
  }
}

TEST(QMXMeasureTest, saveIsRefusedForAMeasureReadWithAnError) {
  test::ScratchDir dir;
  const std::string broken = "<measure><name>";
  test::writeText(dir / "m" / "measure.xml", broken);
  const QMXMeasure measure(dir / "m");
  // save() returns false here and leaves the text on disk as it was. Writing the object out would
  // replace the user's file with whatever little had been read from it.
  EXPECT_FALSE(measure.save());
  EXPECT_EQ(filetypes::readFile(dir / "m" / "measure.xml").value(), broken);
}

TEST(QMXMeasureTest, newIdentitiesSurviveASave) {
  test::ScratchDir dir;
  QMXMeasure measure = test::makeMeasure(dir / "m", "M");
  // The old values are kept as copies, because the two calls below replace them in the object.
  const std::string uid = measure.uid();
  const std::string version = measure.versionId();
  measure.changeUID();
  measure.incrementVersionId();
  EXPECT_NE(measure.uid(), uid);
  EXPECT_NE(measure.versionId(), version);
  // A UUID in text form has 32 hexadecimal digits and 4 hyphens, which makes 36 characters without
  // braces.
  EXPECT_EQ(measure.uid().size(), 36u);
  ASSERT_TRUE(measure.save());
  auto loaded = QMXMeasure::load(dir / "m");
  EXPECT_EQ(loaded->uid(), measure.uid());
  EXPECT_EQ(loaded->versionId(), measure.versionId());
  EXPECT_TRUE(loaded->versionModified());
}

TEST(QMXMeasureTest, attributesAndIntendedUsesRoundTrip) {
  test::ScratchDir dir;
  QMXMeasure measure = test::makeMeasure(dir / "m", "M");
  // intendedSoftwareTools() and intendedUseCases() pick their values out of the attributes by
  // these two names, so Area and Flags must not appear in either list.
  measure.addAttribute(Attribute("Intended Software Tool", "Apply Measure Now"));
  measure.addAttribute(Attribute("Intended Use Case", "Calibration"));
  Attribute area("Area", 12.5);
  area.setUnits("m^2");
  measure.addAttribute(area);
  // This attribute holds two attributes of its own, a boolean and an unsigned number, so the
  // comparison after loading covers nested values too.
  measure.addAttribute(Attribute("Flags", std::vector<Attribute>{Attribute("on", true), Attribute("n", 3u)}));
  ASSERT_TRUE(measure.save());
  auto loaded = QMXMeasure::load(dir / "m");
  ASSERT_FALSE(loaded->error());
  EXPECT_EQ(loaded->attributes(), measure.attributes());
  EXPECT_EQ(loaded->intendedSoftwareTools(), (std::vector<std::string>{"Apply Measure Now"}));
  EXPECT_EQ(loaded->intendedUseCases(), (std::vector<std::string>{"Calibration"}));
  // The first call removes the attribute from the object, so the second finds none of that name
  // and returns false.
  EXPECT_TRUE(measure.removeAttribute("Area"));
  EXPECT_FALSE(measure.removeAttribute("Area"));
}

TEST(QMXMeasureTest, measuresInAFolderAreListedInNameOrder) {
  test::ScratchDir dir;
  // B is made before A, so a list in order of creation would fail the checks below.
  test::makeMeasure(dir / "b", "B");
  test::makeMeasure(dir / "a", "A");
  fs::create_directories(dir / "not_a_measure");
  test::writeText(dir / "loose.txt", "x");
  // The empty folder and the loose file are passed over without an error, and a directory that
  // does not exist gives an empty list.
  const auto measures = QMXMeasure::getMeasuresInDir(dir.path());
  ASSERT_EQ(measures.size(), 2u);
  EXPECT_EQ(measures[0].displayName(), "A");
  EXPECT_EQ(measures[1].displayName(), "B");
  EXPECT_TRUE(QMXMeasure::getMeasuresInDir(dir / "missing").empty());
}

TEST(QMXMeasureTest, argumentsBecomeEditorArguments) {
  test::ScratchDir dir;
  const QMXMeasure measure = test::makeMeasure(dir / "m", "M");
  // The indexes rely on the two arguments test::makeMeasure gives a measure: first a required
  // Depth of 2.5 m, then an optional choice of North or South without a default. Changing that
  // helper means changing this test.
  const auto depth = measure.arguments()[0].toVTArgument();
  EXPECT_EQ(depth.type().value(), measure::VTArgumentType::Double);
  EXPECT_EQ(depth.displayName(), "Depth");
  EXPECT_EQ(depth.units().value(), "m");
  EXPECT_DOUBLE_EQ(depth.defaultValueAsDouble(), 2.5);
  EXPECT_TRUE(depth.required());
  const auto side = measure.arguments()[1].toVTArgument();
  EXPECT_EQ(side.choiceValueDisplayNames(), (std::vector<std::string>{"North", "South"}));
  EXPECT_FALSE(side.required());
  EXPECT_FALSE(side.hasDefaultValue());
}

TEST(QMXMeasureTest, classAndUnderscoreNames) {
  // Spaces and hyphens separate words, each word gets a capital, and surplus spaces vanish. A
  // class name cannot start with a digit, so "2 zones" is put behind the word Measure, and an
  // empty name leaves that word alone.
  const std::vector<std::pair<std::string, std::string>> classNames = {
    {"Set Window-to-Wall ratio", "SetWindowToWallRatio"},
    {"  add  overhangs ", "AddOverhangs"},
    {"2 zones", "Measure2Zones"},
    {"", "Measure"},
  };
  for (const auto& [name, className] : classNames) {
    EXPECT_EQ(QMXMeasure::makeClassName(name), className) << name;
  }
  // An underscore goes before a capital that starts a word, but a run of capitals stays together
  // up to its last letter: HVACSystem splits into hvac and system. A digit starts no new word, so
  // Add2Zones gives add2_zones.
  const std::vector<std::pair<std::string, std::string>> underscores = {
    {"SetWindowToWallRatio", "set_window_to_wall_ratio"},
    {"HVACSystem", "hvac_system"},
    {"Add2Zones", "add2_zones"},
    {"already_lower", "already_lower"},
  };
  for (const auto& [text, expected] : underscores) {
    EXPECT_EQ(toUnderscoreCase(text), expected) << text;
  }
}

TEST(QMXMeasureTest, suggestedTaxonomyTermsNestUnderTheirFirstLevel) {
  const auto first = QMXMeasure::suggestedFirstLevelTaxonomyTerms();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), "Envelope");
  EXPECT_NE(std::find(first.begin(), first.end(), "Reporting"), first.end());
  // Every first-level term must offer at least one second-level term; only an unknown term gives
  // an empty list.
  for (const auto& term : first) {
    EXPECT_FALSE(QMXMeasure::suggestedSecondLevelTaxonomyTerms(term).empty()) << term;
  }
  EXPECT_TRUE(QMXMeasure::suggestedSecondLevelTaxonomyTerms("Nothing").empty());
  const auto tools = QMXMeasure::suggestedIntendedSoftwareTools();
  EXPECT_NE(std::find(tools.begin(), tools.end(), "Apply Measure Now"), tools.end());
  EXPECT_NE(std::find(tools.begin(), tools.end(), "Analysis Spreadsheet"), tools.end());
}

TEST(QMXMeasureTest, copyRenamesTheClassInScriptAndTests) {
  test::ScratchDir dir;
  const QMXMeasure source = test::makeMeasure(dir / "src", "Old Name");
  // The text holds OldName both as a whole word and as the start of OldNameTest. Only the whole
  // word may be renamed, which the checks on testText confirm.
  test::writeText(dir / "src" / "tests" / "old_name_test.rb", "class OldNameTest\n  OldName.new\nend\n");
  auto copy = source.clone(dir / "copy");
  ASSERT_TRUE(copy);
  // Old values come before new ones: type, language, then class name. The change of type must also
  // change the base class in the script, here to ReportingMeasure.
  EXPECT_TRUE(copy->updateMeasureScript(MeasureType::ModelMeasure, MeasureType::ReportingMeasure,
                                        MeasureLanguage::Ruby, MeasureLanguage::Ruby, "OldName", "NewName",
                                        "New Name", "d", "md"));
  // This finds the test file only because clone() copied the tests subfolder as well. The file
  // keeps its name; only its text changes.
  EXPECT_TRUE(copy->updateMeasureTests("OldName", "NewName"));
  const std::string script = filetypes::readFile(dir / "copy" / "measure.rb").value();
  EXPECT_NE(script.find("class NewName < Vantora::Measure::ReportingMeasure"), std::string::npos);
  EXPECT_EQ(script.find("OldName"), std::string::npos);
  const std::string testText = filetypes::readFile(dir / "copy" / "tests" / "old_name_test.rb").value();
  EXPECT_NE(testText.find("NewName.new"), std::string::npos);
  EXPECT_NE(testText.find("OldNameTest"), std::string::npos);
  // A script cannot be turned from Ruby into Python by renaming, so a change of language is
  // refused even though the type and class name stay the same.
  EXPECT_FALSE(copy->updateMeasureScript(MeasureType::ModelMeasure, MeasureType::ModelMeasure,
                                         MeasureLanguage::Ruby, MeasureLanguage::Python, "NewName", "NewName", "n",
                                         "d", "md"));
  // The source is untouched.
  EXPECT_NE(filetypes::readFile(dir / "src" / "measure.rb")->find("class OldName "), std::string::npos);
}

TEST(QMXMeasureTest, fileListFollowsTheFolder) {
  test::ScratchDir dir;
  QMXMeasure measure = test::makeMeasure(dir / "m", "M");
  // The return value tells whether the list had to change. A measure just made already lists its
  // files, so the answer is false.
  EXPECT_FALSE(measure.checkForUpdatesFiles());
  test::writeText(dir / "m" / "resources" / "table.csv", "a,b");
  test::writeText(dir / "m" / "tests" / "m_test.rb", "test");
  EXPECT_TRUE(measure.checkForUpdatesFiles());
  // The script plus the two files written above make 3. After table.csv is removed, the next check
  // drops its entry and leaves 2.
  ASSERT_EQ(measure.files().size(), 3u);
  std::map<std::string, std::string> usage;
  for (const auto& file : measure.files()) {
    usage[file.fileName()] = file.usageType();
  }
  // The folder decides the usage: resources, tests, or the script at the top. Indexing a map with
  // an absent key yields an empty string, so a file missing from the list fails here as a
  // mismatch.
  EXPECT_EQ(usage["resources/table.csv"], "resource");
  EXPECT_EQ(usage["tests/m_test.rb"], "test");
  EXPECT_EQ(usage["measure.rb"], "script");
  fs::remove(dir / "m" / "resources" / "table.csv");
  EXPECT_TRUE(measure.checkForUpdatesFiles());
  EXPECT_EQ(measure.files().size(), 2u);
}
