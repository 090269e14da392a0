// The local measure library's tree: the taxonomy's groups, which list each
// measure lands in, their order, the measures left out, where each comes
// from, the counts, and the selection the measure manager reads.

#include "src/shared_gui_components/LocalLibrarySupport.hpp"
#include "support/BuildPaths.hpp"
#include "support/MeasureServer.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>

#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/core/VersionString.hpp>

#include <QDir>
#include <QDomDocument>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

using namespace vantora;
using namespace vantora::test;

namespace {

// Checks how measure folders on disk become a tree of groups, subgroups and lists, and what that
// tree tells its views and the measure manager. The usual path is to write measures through the
// fixture, call refresh() so the library picks them up, then build a controller and read its tree
// with helpers such as listOf and displayNamesOf. The order matters, since a measure written after
// refresh() is not expected in the tree. A controller that stands alone is brought up to date with
// reset(), while one handed to the manager follows refresh() by itself.
class LocalLibraryTreeTest : public LocalLibraryFixture
{};

// Replaces the file list of the measure in `folder` with `filesXml`, its "file" elements.
void writeFiles(const path& folder, const std::string& filesXml) {
  // Reads the whole text first and closes the stream, because the same file is then written anew.
  const path file = folder / "measure.xml";
  std::ifstream in(file.string());
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  // The file list spans several lines, so the dot has to match line breaks too. A text without a
  // <files> pair comes back unchanged.
  const QString replaced = QString::fromStdString(text.str())
                             .replace(QRegularExpression("<files>.*</files>", QRegularExpression::DotMatchesEverythingOption),
                                      QString::fromStdString("<files>" + filesXml + "</files>"));
  writeText(file, replaced.toStdString());
}

// Builds one "file" element for writeFiles. An empty argument leaves its element out, so a case
// can have a minimum without a maximum; `version` is written only together with `program`.
std::string scriptFile(const std::string& program, const std::string& version, const std::string& minimum,
                       const std::string& maximum, const std::string& usage = "script") {
  std::string xml = "<file><filename>measure.rb</filename><usage_type>" + usage + "</usage_type>";
  if (!program.empty()) {
    xml += "<software_program>" + program + "</software_program><software_program_version>" + version
           + "</software_program_version>";
  }
  if (!minimum.empty()) {
    xml += "<min_compatible>" + minimum + "</min_compatible>";
  }
  if (!maximum.empty()) {
    xml += "<max_compatible>" + maximum + "</max_compatible>";
  }
  return xml + "<checksum>0</checksum></file>";
}

}  // namespace

TEST_F(LocalLibraryTreeTest, treeHoldsTheTaxonomyTermsInTheirOrder) {
  // The second argument chooses what is listed: false takes every measure type, true only model
  // measures, as measuresOrderByTypeThenByNameBytes shows.
  LocalLibraryController controller(app(), false);
  const auto tree = treeOf(controller);
  ASSERT_EQ(tree->count(), 1);
  EXPECT_EQ(tree->items().front()->name(), "Measures");

  // Each pair is a group and the number of its subgroups. The 11 groups have 35 subgroups between
  // them, which is where the 46 headers of the count test below come from.
  const std::vector<std::pair<QString, int>> expected = {
    {"Envelope", 6}, {"Electric Lighting", 2}, {"Equipment", 3}, {"People", 2},      {"HVAC", 8},     {"Refrigeration", 5},
    {"Service Water Heating", 3}, {"Onsite Power Generation", 1}, {"Whole Building", 2}, {"Economics", 1}, {"Reporting", 2}};
  const auto groups = groupsOf(controller);
  // Has to stop the test on a mismatch, as the loop indexes `expected` by the position in
  // `groups`.
  ASSERT_EQ(groups.size(), expected.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(groups[i]->name(), expected[i].first);
    EXPECT_EQ(groups[i]->librarySubGroupListController()->count(), expected[i].second) << expected[i].first.toStdString();
  }
  const auto envelope = groups.front()->librarySubGroupListController()->items();
  std::vector<QString> names;
  for (const auto& subGroup : envelope) {
    names.push_back(subGroup->name());
  }
  EXPECT_EQ(names, (std::vector<QString>{"Form", "Opaque", "Fenestration", "Construction Sets", "Daylighting",
                                         "Infiltration"}));
  // The tag is the group's name and the subgroup's name joined by a dot, with blanks kept inside a
  // name. The list must exist before its tag can be read.
  ASSERT_TRUE(listOf(controller, "HVAC", "Whole System"));
  EXPECT_EQ(listOf(controller, "HVAC", "Whole System")->taxonomyTag(), "HVAC.Whole System");
  ASSERT_TRUE(listOf(controller, "Service Water Heating", "Distribution"));
}

TEST_F(LocalLibraryTreeTest, aMissingTaxonomyIsLoggedAndLeavesMeasuresAlone) {
  // Takes the compiled-in resources away before the controller is built, since the constructor is
  // what reads the taxonomy and logs the error.
  Q_CLEANUP_RESOURCE(shared_gui_components);
  // Resources are registered for the whole process, so later tests would find no taxonomy either.
  // The guard puts them back even when an ASSERT leaves the test early.
  const auto restore = qScopeGuard([] { registerSharedGuiComponentsResources(); });
  LocalLibraryController controller(app(), false);
  EXPECT_TRUE(logged(Error, "Failed to open taxonomy.xml"));
  ASSERT_EQ(treeOf(controller)->count(), 1);
  EXPECT_TRUE(groupsOf(controller).empty());
  // A tree without groups must also survive a reset, which still leaves no item selected.
  controller.reset();
  EXPECT_FALSE(controller.selectedItem());
}

TEST_F(LocalLibraryTreeTest, eachMeasureLandsInTheListOfItsTagOnly) {
  struct Case
  {
    const char* displayName;
    const char* tag;
    const char* group;  // empty: in no list
    const char* subGroup;
  };
  // A measure is listed when its tag has exactly two terms that form a known pair, whatever their
  // letter case: "eNVELOPE.form" lands in Envelope, Form. One term, three terms, or two known
  // terms that don't belong together put it nowhere.
  const std::vector<Case> cases = {
    {"Exact", "Envelope.Form", "Envelope", "Form"},
    {"Odd Case", "eNVELOPE.form", "Envelope", "Form"},
    {"Spaced", "HVAC.Whole System", "HVAC", "Whole System"},
    {"Shared Second Term", "Service Water Heating.Distribution", "Service Water Heating", "Distribution"},
    {"Third Level", "Envelope.Form.Walls", "", ""},
    {"First Level Only", "Envelope", "", ""},
    {"Unknown Pair", "Envelope.Heating", "", ""},
    {"Unknown Group", "Nowhere.Form", "", ""},
    {"Untagged", "", "", ""},
  };
  int placed = 0;
  for (const Case& c : cases) {
    userMeasure(c.displayName, c.tag);
    // An empty group starts with the terminating zero and adds nothing, so the nine cases give
    // four placed measures.
    placed += *c.group ? 1 : 0;
  }
  refresh();
  LocalLibraryController controller(app(), false);

  int listed = 0;
  for (const auto& group : groupsOf(controller)) {
    for (const auto& subGroup : group->librarySubGroupListController()->items()) {
      const auto list = subGroup->libraryListController();
      for (const std::string& name : displayNamesOf(*list)) {
        ++listed;
        const auto it = std::find_if(cases.begin(), cases.end(), [&](const Case& c) { return name == c.displayName; });
        // Guards the use of `it` below: a name that is not among the cases has no expected place
        // to compare with.
        ASSERT_NE(it, cases.end()) << name;
        EXPECT_EQ(group->name(), it->group) << name;
        EXPECT_EQ(subGroup->name(), it->subGroup) << name;
      }
    }
  }
  // The loop sees just the measures that are listed, so a lost one would go unnoticed there; the
  // total of four brings it to light.
  EXPECT_EQ(listed, placed);
  EXPECT_EQ(displayNamesOf(*listOf(controller, "Envelope", "Form")), (std::vector<std::string>{"Exact", "Odd Case"}));
}

TEST_F(LocalLibraryTreeTest, countsComeWithEachResetAndGroupsSumTheirSubGroups) {
  // Without a tag argument the measure goes to Envelope.Form, so Envelope holds two measures here
  // and HVAC one.
  userMeasure("One");
  userMeasure("Two", "Envelope.Opaque");
  userMeasure("Three", "HVAC.Heating");
  refresh();
  LocalLibraryController controller(app(), false);
  const auto groups = groupsOf(controller);
  const auto envelope = groups[0]->librarySubGroupListController();
  const auto form = listOf(controller, "Envelope", "Form");
  const auto infiltration = listOf(controller, "Envelope", "Infiltration");
  // The spies are attached before the reset, so they record what the reset itself announces.
  QSignalSpy groupCount(envelope.data(), &LibrarySubGroupListController::libraryItemCountChanged);
  QSignalSpy formCount(form.data(), &LibraryListController::countChanged);
  QSignalSpy emptyCount(infiltration.data(), &LibraryListController::countChanged);

  // Built, but no header shows a number before the first reset.
  std::vector<QString> shown;
  for (auto* header : controller.localLibraryView()->findChildren<LibraryGroupItemHeader*>()) {
    shown.push_back(header->countLabel->text());
  }
  for (auto* header : controller.localLibraryView()->findChildren<LibrarySubGroupItemHeader*>()) {
    shown.push_back(header->countLabel->text());
  }
  // 11 group headers and 35 subgroup headers. A change to the taxonomy changes this number as well
  // as the table in the first test.
  EXPECT_EQ(shown.size(), 46U);
  EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](const QString& text) { return text.isEmpty(); }));

  controller.reset();
  // The group announces its sum once, not once for each subgroup: one measure in Form and one in
  // Opaque give a single signal with 2.
  ASSERT_EQ(groupCount.size(), 1);
  EXPECT_EQ(groupCount.front().front().toInt(), 2);
  ASSERT_EQ(formCount.size(), 1);
  EXPECT_EQ(formCount.front().front().toInt(), 1);
  // A list with nothing in it announces its count too, so that a number from before would be
  // replaced by 0.
  ASSERT_EQ(emptyCount.size(), 1);
  EXPECT_EQ(emptyCount.front().front().toInt(), 0);

  // Headers are looked up by their label. A count of zero is shown as no text at all, as People
  // has it, rather than as "0".
  std::map<QString, QString> headerTexts;
  for (auto* header : controller.localLibraryView()->findChildren<LibraryGroupItemHeader*>()) {
    headerTexts[header->label->text()] = header->countLabel->text();
  }
  EXPECT_EQ(headerTexts["Envelope"], "2");
  EXPECT_EQ(headerTexts["HVAC"], "1");
  EXPECT_EQ(headerTexts["People"], "");
}

// With no measure to list, the panel says where measures come from, naming
// the button that fetches them; the hint goes with the first measure listed
// and comes back when the last one goes.
TEST_F(LocalLibraryTreeTest, anEmptyLibrarySaysWhereMeasuresComeFrom) {
  LocalLibraryController controller(app(), false);
  // A guarded pointer, which turns null if the view is deleted elsewhere.
  const QPointer<LocalLibraryView> panel = controller.localLibraryView();
  panel->resize(360, 600);
  // The panel must be shown, as isVisible() is false for a child of a hidden widget, whatever the
  // hint's own state is.
  panel->show();
  QLabel* hint = panel->emptyLibraryLabel;
  EXPECT_TRUE(hint->isVisible());
  // Compares with the button's present text, so renaming the button means changing the hint as
  // well.
  EXPECT_TRUE(hint->text().contains(panel->qmxDownloadButton->text())) << hint->text().toStdString();
  EXPECT_TRUE(hint->wordWrap());
  // For a look at the panel; the picture stays in the build folder.
  const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + QStringLiteral("/renders");
  // Saving a picture does not create folders, so the folder has to be there first.
  QDir().mkpath(folder);
  EXPECT_TRUE(panel->grab().save(folder + QStringLiteral("/EmptyMeasureLibrary.png")));

  // The measure is kept because its directory is needed again below, to delete it from disk.
  const QMXMeasure measure = userMeasure("One");
  refresh();
  controller.reset();
  EXPECT_FALSE(hint->isVisible());

  // A measure whose tag names no term is listed nowhere: the library still looks empty.
  boost::filesystem::remove_all(measure.directory());
  userMeasure("Unfiled", "Nowhere.Else");
  refresh();
  controller.reset();
  // The hint depends on what the tree lists, not on what lies in the folder: one measure is on
  // disk here and the hint is back.
  EXPECT_TRUE(hint->isVisible());
}

TEST_F(LocalLibraryTreeTest, measuresOrderByTypeThenByNameBytes) {
  // Written in mixed order, so the expected lists cannot come from the order of creation. The
  // types come out as model, EnergyPlus, utility, reporting.
  userMeasure("Report", "Envelope.Form", MeasureType::ReportingMeasure, "report");
  userMeasure("Lower Attic", "Envelope.Form", MeasureType::ModelMeasure, "attic");
  userMeasure("Utility", "Envelope.Form", MeasureType::UtilityMeasure, "utility");
  userMeasure("Upper Zone", "Envelope.Form", MeasureType::ModelMeasure, "Zone");
  userMeasure("Engine", "Envelope.Form", MeasureType::EnergyPlusMeasure, "engine");
  // The key is the name, not the display name.
  userMeasure("A Display Name", "Envelope.Form", MeasureType::ModelMeasure, "zz_last");
  refresh();

  LocalLibraryController all(app(), false);
  // Among the model measures the names compare byte by byte: "Zone" comes before "attic" because
  // capitals have lower codes than small letters, and "zz_last" comes last even though its display
  // name starts with A.
  EXPECT_EQ(displayNamesOf(*listOf(all, "Envelope", "Form")),
            (std::vector<std::string>{"Upper Zone", "Lower Attic", "A Display Name", "Engine", "Utility", "Report"}));

  LocalLibraryController modelOnly(app(), true);
  const auto form = listOf(modelOnly, "Envelope", "Form");
  EXPECT_EQ(displayNamesOf(*form), (std::vector<std::string>{"Upper Zone", "Lower Attic", "A Display Name"}));
  QSignalSpy count(form.data(), &LibraryListController::countChanged);
  modelOnly.reset();
  ASSERT_EQ(count.size(), 1);
  // The count covers what this controller lists, so it is 3 although the folder holds six
  // measures.
  EXPECT_EQ(count.front().front().toInt(), 3);
}

TEST_F(LocalLibraryTreeTest, measuresOutsideTheirScriptsVersionRangeAreLeftOut) {
  const std::string current = sdkVersion().str();
  // Both limits stay clear of the running version: with major version 3, for example, `above` is
  // "4.0.0". Deriving it keeps the cases valid when the version moves on.
  const std::string above = std::to_string(sdkVersion().major() + 1) + ".0.0";
  const std::string below = "0.1.0";
  struct Case
  {
    const char* name;
    std::string files;
    bool listed;
  };
  // The bounds count as inside the range. Only a script entry whose program is spelled exactly
  // "Vantora" is judged, and only the first such script: the second one in "Second Script Ignored"
  // would fail on its minimum. A program version above the running one also excludes the measure,
  // while text that is no version, like "tomorrow", does not.
  const std::vector<Case> cases = {
    {"Minimum Above", scriptFile("Vantora", current, above, ""), false},
    {"Maximum Below", scriptFile("Vantora", current, "", below), false},
    {"At Both Bounds", scriptFile("Vantora", current, current, current), true},
    {"Program Version Above", scriptFile("Vantora", above, "", ""), false},
    {"Program Version No Version", scriptFile("Vantora", "tomorrow", "", ""), true},
    {"Other Letter Case", scriptFile("vantora", current, above, ""), true},
    {"Other Program", scriptFile("Engine", current, above, ""), true},
    {"Not A Script", scriptFile("Vantora", current, above, "", "resource"), true},
    {"Second Script Ignored", scriptFile("Vantora", current, below, "") + scriptFile("Vantora", current, above, ""),
     true},
    {"No Files", "", true},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    const QMXMeasure measure = userMeasure(c.name);
    // The file list must be in place before refresh(), which comes once after all the cases are
    // written.
    writeFiles(measure.directory(), c.files);
    if (c.listed) {
      expected.push_back(c.name);
    }
  }
  refresh();
  LocalLibraryController controller(app(), false);
  std::vector<std::string> listed = displayNamesOf(*listOf(controller, "Envelope", "Form"));
  // Order is not the question here, so both sides are sorted before they are compared.
  std::sort(listed.begin(), listed.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
}

TEST_F(LocalLibraryTreeTest, combinedListMarksEachMeasureByItsFolder) {
  userMeasure("Mine");
  libraryMeasure("Theirs");
  refresh();
  // A folder stored with a trailing separator names the same folder.
  for (const QString& stored : {toQString(userDir()), toQString(userDir()) + "/", toQString(userDir()) + "/./"}) {
    // The setting is written before the controller is built, so each pass runs with its own
    // spelling of the folder. The temporary QSettings object writes its value out when it is
    // destroyed at the end of the statement.
    QSettings(QCoreApplication::organizationName(), "QMXMeasure").setValue("userMeasuresDir", stored);
    LocalLibraryController controller(app(), false);
    const auto form = listOf(controller, "Envelope", "Form");
    std::map<std::string, LibrarySource> sources;
    for (int i = 0; i < form->count(); ++i) {
      // The cast gives a null pointer for an object of another class, so this relies on the list
      // holding LibraryItem objects.
      const auto item = qSharedPointerObjectCast<LibraryItem>(form->itemAt(i));
      sources[item->measure().displayName()] = item->source();
    }
    EXPECT_EQ(sources["Mine"], LibrarySource::User) << stored.toStdString();
    EXPECT_EQ(sources["Theirs"], LibrarySource::QmxLibrary) << stored.toStdString();
  }
}

TEST_F(LocalLibraryTreeTest, onlyAFolderDirectlyInTheUserFolderIsTheUsers) {
  // What counts is the folder's direct parent once the path is tidied up. "deeper/below" fails
  // because its parent is "deeper", and the user folder fails because it does not lie in itself.
  // With a trailing slash, the plain parent of the path would be "trailing" rather than the user
  // folder.
  const std::vector<std::pair<path, bool>> cases = {
    {userDir() / "direct", true},
    {userDir() / "." / "dotted", true},
    {path(toString(userDir()) + "/trailing/"), true},
    {userDir() / "deeper" / "below", false},
    {userDir(), false},
    {m_dir / "elsewhere", false},
  };
  const LibraryShelves shelves(nullptr, LibrarySource::Combined, false);
  for (const auto& [folder, mine] : cases) {
    EXPECT_EQ(shelves.isUserMeasure(QMXMeasure(folder)), mine) << folder;
  }
}

TEST_F(LocalLibraryTreeTest, oneSelectionForTheWholeTreeWhichTheManagerReads) {
  const QMXMeasure first = userMeasure("First");
  const QMXMeasure second = userMeasure("Second", "HVAC.Heating");
  refresh();
  auto controller = std::make_shared<LocalLibraryController>(app(), false);
  // From here on the manager answers isMeasureSelected() from this controller, and its refresh
  // rebuilds this controller's tree.
  manager().setLibraryController(controller);
  EXPECT_FALSE(controller->selectedItem());
  EXPECT_FALSE(manager().isMeasureSelected());

  // These shared pointers keep the two items alive past the refresh below, so their state can
  // still be asked for afterwards.
  const auto firstItem = qSharedPointerObjectCast<LibraryItem>(listOf(*controller, "Envelope", "Form")->itemAt(0));
  const auto secondItem = qSharedPointerObjectCast<LibraryItem>(listOf(*controller, "HVAC", "Heating")->itemAt(0));
  firstItem->setSelected(true);
  EXPECT_EQ(controller->selectedMeasureUUID(), first.uuid());
  EXPECT_TRUE(manager().isMeasureSelected());
  // The two items sit in different groups, yet selecting one clears the other: the selection
  // belongs to the tree, not to a single list.
  secondItem->setSelected(true);
  EXPECT_FALSE(firstItem->isSelected());
  EXPECT_EQ(controller->selectedItem().data(), secondItem.data());
  EXPECT_EQ(controller->selectedMeasureUUID(), second.uuid());

  // A reset replaces the items: nothing is selected any more, also while
  // the replaced items live on.
  refresh();
  // The test still holds this item, so it must report itself unselected rather than merely vanish
  // with the old tree.
  EXPECT_FALSE(secondItem->isSelected());
  EXPECT_FALSE(controller->selectedMeasureUUID());
  EXPECT_FALSE(manager().isMeasureSelected());
}

TEST_F(LocalLibraryTreeTest, theManagersRefreshAgainstTheRealServerRebuildsTheTree) {
  // The server test needs the command line program, so an empty path stops it here instead of
  // failing later in a less obvious way.
  ASSERT_FALSE(getCLIPath().empty());
  MeasureServer server(LocalQMX::instance().libraryDir());
  ASSERT_TRUE(server.started());
  // The manager has to know the address before it can wait for the server to answer.
  manager().setUrl(server.url());
  ASSERT_TRUE(manager().waitForStarted(10000));
  auto controller = std::make_shared<LocalLibraryController>(app(), false);
  manager().setLibraryController(controller);
  EXPECT_EQ(listOf(*controller, "Envelope", "Form")->count(), 0);

  userMeasure("Mine");
  libraryMeasure("Theirs", "Reporting.QAQC", MeasureType::ReportingMeasure);
  // No reset() follows: the manager rebuilds the tree of the controller it was given, so new rows
  // appear after this call alone.
  refresh();
  EXPECT_EQ(displayNamesOf(*listOf(*controller, "Envelope", "Form")), std::vector<std::string>{"Mine"});
  EXPECT_EQ(displayNamesOf(*listOf(*controller, "Reporting", "QAQC")), std::vector<std::string>{"Theirs"});
  ASSERT_TRUE(rowNamed(*controller, "Mine"));
  // The badge tells the two sources apart in the combined tree: "My" for the user's folder and
  // "QMX" for the library.
  EXPECT_EQ(rowNamed(*controller, "Mine")->badgeText(), "My");
  EXPECT_EQ(rowNamed(*controller, "Theirs")->badgeText(), "QMX");
}
