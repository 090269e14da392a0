// The Loads sub-tab: its nine sections, Add, Copy, Remove with its question,
// Purge, library drops and the page shown for the selection.

#include "LoadsFixture.hpp"

#include "src/shared_gui_components/DropEvents.hpp"

#include <vantora_lib/loads/LoadsController.hpp>
#include <vantora_lib/loads/LoadsTabController.hpp>
#include <vantora_lib/loads/LoadsView.hpp>
#include <vantora_lib/loads/PeopleDefinitionPage.hpp>
#include <vantora_lib/loads/SpaceLoadDefinitionPage.hpp>

#include <shared_gui_components/lists/ModelObjectTypeListView.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <model_editor/DialogService.hpp>

#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace vantora;

namespace {

// Opens the handlers the framework calls, so that each can be driven alone.
class OpenLoadsController : public LoadsController
{
 public:
  using LoadsController::LoadsController;
  using LoadsController::onAddObject;
  using LoadsController::onDrop;
  using LoadsController::onPurgeObjects;
  using LoadsController::onRemoveObject;
};

// Answers the Remove question with one button, or closes the box unanswered.
class RemoveQuestion : public DialogService
{
 public:
  explicit RemoveQuestion(std::optional<QMessageBox::StandardButton> answer) : m_answer(answer) {}

  using DialogService::exec;

  // Stands in for the modal run of the box: it is not shown, so a test does not wait for a person.
  // The box belongs to the caller and may be gone after the call, so what the tests check is
  // copied into the fields first. The count goes up before the answer is given, so a box closed
  // unanswered is counted as asked too.
  int exec(QMessageBox& box) override {
    ++asked;
    text = box.text();
    informativeText = box.informativeText();
    defaultIsYes = box.defaultButton() == box.button(QMessageBox::Yes);
    parent = box.parentWidget();
    if (!m_answer) {
      // -1 is not the value of a QMessageBox standard button, so the caller gets neither Yes nor
      // No.
      return -1;
    }
    // The click goes through the box's own handling, which sets the result that is returned next.
    // The button must be one the box has, because button() gives null for another.
    box.button(*m_answer)->click();
    return box.result();
  }

  int asked = 0;
  QString text;
  QString informativeText;
  bool defaultIsYes = false;
  QWidget* parent = nullptr;

 private:
  std::optional<QMessageBox::StandardButton> m_answer;
};

class LoadsControllerTest : public test::LoadsFixture
{
 protected:
  // The base fixture is set up first, and the controller is built over its model. Calls queued
  // during construction are run here, so a test starts from a settled view.
  void SetUp() override {
    test::LoadsFixture::SetUp();
    controller = std::make_unique<OpenLoadsController>(false, m_model);
    test::runQueuedCalls();
  }

  // Undoes SetUp in reverse: the controller goes before the base fixture does. Installing the
  // fixture's own dialogs again makes sure that no pointer to a test's local RemoveQuestion
  // outlives that test.
  void TearDown() override {
    controller.reset();
    DialogService::install(&dialogs());
    test::LoadsFixture::TearDown();
  }

  // These three accessors cast without a check, so they hold only while the controller builds
  // these classes. They go through the controller on each call, so they follow a test that
  // replaces it.
  LoadsView& view() const { return *static_cast<LoadsView*>(controller->subTabView()); }
  ModelObjectTypeListView& list() const { return *static_cast<ModelObjectTypeListView*>(view().itemSelector()); }
  LoadsInspectorView& inspector() const {
    return *static_cast<LoadsInspectorView*>(view().modelObjectInspectorView());
  }

  void clickAdd() {
    QPushButton* add = view().itemSelectorButtons()->addButton();
    // Qt does not pass mouse clicks to a disabled button, so it is enabled by force. A test that
    // uses this helper therefore says nothing about when Add is usable.
    add->setEnabled(true);
    QTest::mouseClick(add, Qt::LeftButton);
    test::runQueuedCalls();
  }

  std::unique_ptr<OpenLoadsController> controller;
};

}  // namespace

// One index ties together the title, the type number and the widget in the list. The order is that
// of the table and not of the numbers: Internal Mass Definitions has 910 but stands eighth, after
// 919.
TEST_F(LoadsControllerTest, listsNineSectionsInTableOrder) {
  const auto sections = list().collapsibleItems();
  // The loop below indexes the list up to 8, so a wrong size has to end the test here.
  ASSERT_EQ(sections.size(), 9u);
  const std::vector<std::string> titles = {"People Definitions",
                                           "Lights Definitions",
                                           "Luminaire Definitions",
                                           "Electric Equipment Definitions",
                                           "Gas Equipment Definitions",
                                           "Steam Equipment Definitions",
                                           "Other Equipment Definitions",
                                           "Internal Mass Definitions",
                                           "Water Use Equipment Definitions"};
  const std::vector<int> values = {911, 912, 913, 914, 916, 918, 919, 910, 1250};
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(loadDefinitionSections()[i].title, titles[i]);
    EXPECT_EQ(loadDefinitionSections()[i].type.value(), values[i]) << titles[i];
    const auto* section = qobject_cast<ModelObjectTypeItem*>(sections[i]);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->iddObjectType(), loadDefinitionSections()[i].type) << titles[i];
  }
  // A type without a row in the table gives null, not some default section.
  EXPECT_EQ(loadDefinitionSection(model::ScheduleConstant::iddObjectType()), nullptr);
  // OpenLoadsController has no Q_OBJECT of its own, so its meta object is the one of
  // LoadsController and gives that name.
  EXPECT_EQ(controller->metaObject()->className(), std::string("vantora::LoadsController"));
  EXPECT_EQ(view().metaObject()->className(), std::string("vantora::LoadsView"));
  EXPECT_EQ(inspector().metaObject()->className(), std::string("vantora::LoadsInspectorView"));
}

// Add follows the current section. No header has been clicked before the first Add, and it makes a
// people definition, so the first section is current from the start. After a click on the last
// header the same button makes a water use definition.
TEST_F(LoadsControllerTest, addCreatesOneDefinitionOfTheCurrentSectionAndNothingForAnotherType) {
  clickAdd();
  EXPECT_EQ(m_model.getConcreteModelObjects<model::PeopleDefinition>().size(), 1u);
  QTest::mouseClick(list().collapsibleItems().back()->header(), Qt::LeftButton);
  test::runQueuedCalls();
  clickAdd();
  EXPECT_EQ(m_model.getConcreteModelObjects<model::WaterUseEquipmentDefinition>().size(), 1u);
  // Counted through the common base class: one people and one water use definition make 2, so
  // neither Add made a definition of a further kind.
  EXPECT_EQ(m_model.getModelObjects<model::SpaceLoadDefinition>().size(), 2u);

  // The sink has to exist before the call, as it collects what is logged during its lifetime.
  StringStreamLogSink log;
  const std::size_t before = m_model.allObjects().size();
  controller->onAddObject(model::ScheduleConstant::iddObjectType());
  // Counts the objects of the whole model, so a schedule or a helper object made by mistake would
  // show up as well.
  EXPECT_EQ(m_model.allObjects().size(), before);
  const auto messages = log.logMessages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().logLevel(), LogLevel::Error);
  EXPECT_EQ(messages.back().logChannel(), "LoadsController");
  EXPECT_EQ(messages.back().logMessage(), "Unknown IddObjectType 'VT_Schedule_Constant'");
}

// Removal without a question is right just for a definition without instances. With instances, Yes
// removes the definition together with its loads, while No and a closed box both leave everything
// in place.
TEST_F(LoadsControllerTest, removeAsksOnlyForADefinitionWithInstancesAndOnlyYesRemoves) {
  struct Case
  {
    const char* what;
    int instances;
    std::optional<QMessageBox::StandardButton> answer;
    bool removed;
  };
  const std::vector<Case> cases = {
    {"unused", 0, std::nullopt, true},
    {"three loads, Yes", 3, QMessageBox::Yes, true},
    {"three loads, No", 3, QMessageBox::No, false},
    {"one load, box closed", 1, std::nullopt, false},
  };
  for (const auto& c : cases) {
    // Each round adds its own objects to the same model. The definition and three loads kept by
    // the "No" round are still there in the last one, whose question must nevertheless say 1: the
    // instances are counted per definition.
    model::PeopleDefinition definition(m_model);
    model::Space space(m_model);
    std::vector<model::People> loads;
    for (int i = 0; i < c.instances; ++i) {
      loads.emplace_back(definition);
      loads.back().setSpace(space);
    }
    RemoveQuestion question(c.answer);
    // The question is a local of this round, so it is installed just around the call and replaced
    // before it goes out of scope.
    DialogService::install(&question);
    controller->onRemoveObject(definition);
    DialogService::install(&dialogs());

    EXPECT_EQ(question.asked, c.instances > 0 ? 1 : 0) << c.what;
    // The wrapper outlives the object it refers to. Its handle turns null once the object has left
    // the model, which is how these tests detect a removal.
    EXPECT_EQ(definition.handle().isNull(), c.removed) << c.what;
    for (const auto& load : loads) {
      EXPECT_EQ(load.handle().isNull(), c.removed) << c.what;
    }
    if (c.instances > 0) {
      EXPECT_EQ(question.text, QString("There are %1 instances that reference this definition.").arg(c.instances))
        << c.what;
      EXPECT_EQ(question.informativeText, "Do you want to remove this definition and all of its instances?");
      EXPECT_TRUE(question.defaultIsYes);
      EXPECT_EQ(question.parent, controller->subTabView());
    }
  }
  // Another class is left alone.
  model::Space space(m_model);
  controller->onRemoveObject(space);
  EXPECT_FALSE(space.handle().isNull());
}

// Two conditions must both hold for a purge. The second lights definition has a Lights instance
// and stays; the people definition is unused too but belongs to another section, so it stays as
// well.
TEST_F(LoadsControllerTest, purgeRemovesOnlyUnusedDefinitionsOfTheSectionsType) {
  model::LightsDefinition unused(m_model);
  model::LightsDefinition used(m_model);
  model::Lights lights(used);
  model::PeopleDefinition people(m_model);
  controller->onPurgeObjects(model::LightsDefinition::iddObjectType());
  EXPECT_TRUE(unused.handle().isNull());
  EXPECT_FALSE(used.handle().isNull());
  EXPECT_FALSE(people.handle().isNull());
}

// Driven as a modeller does: a click on a section's header, then on Purge.
TEST_F(LoadsControllerTest, purgeButtonPurgesTheSectionWhoseHeaderWasClicked) {
  model::PeopleDefinition unusedPeople(m_model);
  model::LightsDefinition unusedLights(m_model);
  model::LightsDefinition usedLights(m_model);
  model::Lights lights(usedLights);
  model::WaterUseEquipmentDefinition unusedWater(m_model);
  // The definitions are there when the tab opens.
  controller = std::make_unique<OpenLoadsController>(false, m_model);
  // The controller was replaced just above, so view() is now the view of the new one and has to be
  // sized and shown here.
  view().resize(800, 600);
  view().show();
  test::runQueuedCalls();
  struct Case {
    std::size_t section;
    model::ModelObject purged;
  };
  // The People section is the current one on opening, so it comes last: going 1, 8, 0 makes each
  // click a real change of section.
  for (const Case& c : {Case{1, unusedLights}, Case{8, unusedWater}, Case{0, unusedPeople}}) {
    SCOPED_TRACE(c.section);
    // Everything except this round's target must survive. In the first round that is the used
    // lights, the people and the water definition; in the last round just the used lights are
    // left.
    std::vector<model::ModelObject> kept;
    for (const auto& definition : m_model.getModelObjects<model::SpaceLoadDefinition>()) {
      if (definition != c.purged) {
        kept.push_back(definition);
      }
    }
    QTest::mouseClick(list().collapsibleItems()[c.section]->header(), Qt::LeftButton);
    test::runQueuedCalls();
    // Stops before the purge if the click did not change the section, since the wrong definitions
    // would be purged otherwise.
    ASSERT_EQ(list().currentIddObjectType(), loadDefinitionSections()[c.section].type);
    QPushButton* purge = view().itemSelectorButtons()->purgeButton();
    // Unlike in clickAdd, the button is not enabled by force: it must be usable because of the
    // section clicked.
    ASSERT_TRUE(purge->isEnabled());
    QTest::mouseClick(purge, Qt::LeftButton);
    test::runQueuedCalls();
    EXPECT_TRUE(c.purged.handle().isNull());
    for (const auto& definition : kept) {
      EXPECT_FALSE(definition.handle().isNull()) << definition.nameString();
    }
  }
  EXPECT_FALSE(usedLights.handle().isNull());
}

// The counts build on each other. The model starts with one lights definition, the library one
// makes it 2, and the other three drops leave it at 2. The library schedule shows that coming from
// the library is not enough: the object must be a load definition too.
TEST_F(LoadsControllerTest, onlyDefinitionsFromTheComponentLibraryAreCopiedInByADrop) {
  const model::LightsDefinition inLibrary(m_library);
  const model::LightsDefinition inModel(m_model);
  const model::ScheduleConstant schedule(m_library);
  struct Case
  {
    const char* what;
    VTItemId id;
    std::size_t lightsAfter;
  };
  const std::vector<Case> cases = {
    {"library definition", idOf(inLibrary), 2},
    {"definition of the model", idOf(inModel), 2},
    {"library schedule", idOf(schedule), 2},
    {"nothing", VTItemId("no such handle", "nowhere", false, ""), 2},
  };
  // Taken once before the loop, so a schedule copied in by an earlier drop would fail the later
  // rounds as well.
  const std::size_t schedules = m_model.getModelObjects<model::Schedule>().size();
  for (const auto& c : cases) {
    controller->onDrop(c.id);
    EXPECT_EQ(m_model.getConcreteModelObjects<model::LightsDefinition>().size(), c.lightsAfter) << c.what;
    EXPECT_EQ(m_model.getModelObjects<model::Schedule>().size(), schedules) << c.what;
  }
}

// "Drag From Library" copies in a library definition at every drop: the
// second drop of the same one adds a second copy, and the list shows and
// selects it, so the modeller sees what the drop made.
TEST_F(LoadsControllerTest, theSameLibraryDefinitionDroppedTwiceAddsTwoCopiesAndShowsTheSecond) {
  model::LightsDefinition inLibrary(m_library);
  inLibrary.setName("Library Lights");
  // A value set by hand shows later that the copy carries the content of the library definition
  // and is not a fresh one with defaults.
  ASSERT_TRUE(inLibrary.setWattsperSpaceFloorArea(9.5));
  view().resize(900, 640);
  view().show();
  test::runQueuedCalls();
  // findChild searches the whole tree below the drop zone, so the box that takes the drop may sit
  // at any depth.
  auto* box = view().itemSelectorButtons()->dropZone()->findChild<VTItemDropZone*>();
  ASSERT_NE(box, nullptr);

  std::vector<model::LightsDefinition> copies;
  for (std::size_t drop = 1; drop <= 2; ++drop) {
    SCOPED_TRACE(drop);
    // The id travels as text, as in a real drag, so this covers turning it into text and reading
    // it back too.
    EXPECT_TRUE(test::dragAndDrop(box, idOf(inLibrary).toDragText()).dropAccepted);
    test::runQueuedCalls();
    const auto lights = m_model.getConcreteModelObjects<model::LightsDefinition>();
    ASSERT_EQ(lights.size(), drop);
    // The copy just made is the one selected and inspected.
    const auto selected = list().selectedModelObject();
    ASSERT_TRUE(selected);
    // Empty in the first round. In the second it proves that the selection moved on from the first
    // copy.
    for (const auto& copy : copies) {
      EXPECT_NE(*selected, copy);
    }
    copies.push_back(selected->cast<model::LightsDefinition>());
    EXPECT_EQ(copies.back().wattsperSpaceFloorArea().value_or(0.0), 9.5);
    ASSERT_NE(inspector().currentPage(), nullptr);
    const auto inspected = inspector().currentPage()->modelObject();
    ASSERT_TRUE(inspected);
    EXPECT_EQ(*inspected, *selected);
  }
  EXPECT_EQ(copies.front().nameString(), "Library Lights");
  // The name of the first copy is taken by then, so the second one gets a number. The library
  // still holds one definition: a drop copies and does not move.
  EXPECT_EQ(copies.back().nameString(), "Library Lights 1");
  EXPECT_EQ(m_library.getConcreteModelObjects<model::LightsDefinition>().size(), 1u);
}

// The inspector keeps the units and hands them to each page it builds, while a page lives just as
// long as its object is selected.
TEST_F(LoadsControllerTest, eachSelectionBuildsANewPageWithTheCurrentUnits) {
  model::PeopleDefinition first(m_model);
  model::PeopleDefinition second(m_model);
  model::LightsDefinition lights(m_model);
  inspector().selectModelObject(first);
  // A QPointer turns null when its widget is deleted, so it can be checked after the next
  // selection without touching freed memory.
  QPointer<ModelObjectInspectorView> firstPage = inspector().currentPage();
  ASSERT_TRUE(firstPage);
  EXPECT_TRUE(qobject_cast<PeopleDefinitionInspectorView*>(firstPage.data()));
  inspector().selectModelObject(second);
  // No queued calls are run in between, so the old page is gone by the time selectModelObject
  // returns, not at some later turn of the event loop.
  EXPECT_TRUE(firstPage.isNull()) << "the first page is deleted";
  ASSERT_NE(inspector().currentPage(), nullptr);
  EXPECT_EQ(inspector().stackedWidget()->count(), 1);

  // The unit switch of the main tab reaches the page on show and the next one.
  auto* people = qobject_cast<PeopleDefinitionInspectorView*>(inspector().currentPage());
  ASSERT_NE(people, nullptr);
  EXPECT_EQ(test::shownUnits(*people->quantityEdits()[0]), "people/m^2");
  // The fixture built the controller with false and the page started in people/m^2. The signal
  // with true has to change the page on show in place, without a new selection.
  emit controller->toggleUnitsClicked(true);
  EXPECT_EQ(test::shownUnits(*people->quantityEdits()[0]), "people/ft^2");
  EXPECT_TRUE(inspector().isIP());
  inspector().selectModelObject(lights);
  auto* page = qobject_cast<LightsDefinitionInspectorView*>(inspector().currentPage());
  ASSERT_NE(page, nullptr);
  // This page was built after the switch, so it can have the units just from the inspector.
  EXPECT_TRUE(page->isIP());
  EXPECT_EQ(test::shownUnits(*page->quantityEdits()[1]), "W/ft^2");

  // Another type empties the pane; so does clearing.
  const model::Space space(m_model);
  inspector().selectModelObject(space);
  EXPECT_EQ(inspector().currentPage(), nullptr);
  // Brings a page back first, so that clearing has something to remove.
  inspector().selectModelObject(lights);
  inspector().clearSelection();
  EXPECT_EQ(inspector().currentPage(), nullptr);
}

TEST_F(LoadsControllerTest, theLoadsTabHoldsTheSubTabAndRelaysUnitsAndLibraryRequests) {
  LoadsTabController tab(false, m_model);
  EXPECT_EQ(tab.mainTabView()->metaObject()->className(), std::string("vantora::LoadsTabView"));
  // Asked for its own class name, the view must return itself, and a null name must give null
  // rather than crash.
  EXPECT_EQ(tab.mainTabView()->qt_metacast("vantora::LoadsTabView"), tab.mainTabView());
  EXPECT_EQ(tab.mainTabView()->qt_metacast(nullptr), nullptr);
  ASSERT_NE(tab.loadsController(), nullptr);
  EXPECT_TRUE(tab.mainTabView()->isAncestorOf(tab.loadsController()->subTabView()));

  // Units go down from the tab to the sub-tab, while library requests go up from the sub-tab to
  // the tab. The spies are connected before the signals are sent, and a count of 1 also rules out
  // a relay that is connected twice.
  QSignalSpy units(tab.loadsController(), &ModelSubTabController::toggleUnitsClicked);
  emit tab.toggleUnitsClicked(true);
  EXPECT_EQ(units.count(), 1);
  QSignalSpy download(&tab, &MainTabController::downloadComponentsClicked);
  QSignalSpy library(&tab, &MainTabController::openLibDlgClicked);
  emit tab.loadsController()->downloadComponentsClicked();
  emit tab.loadsController()->openLibDlgClicked();
  EXPECT_EQ(download.count(), 1);
  EXPECT_EQ(library.count(), 1);
}
