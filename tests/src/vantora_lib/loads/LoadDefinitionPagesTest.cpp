// The inspector pages of the load definitions: their bindings, units and
// groups, the drop zones of internal mass and water use, and what they do
// with objects they cannot show. Each page is rendered for a look.

#include "LoadsFixture.hpp"

#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/loads/InternalMassDefinitionPage.hpp>
#include <vantora_lib/loads/LoadsController.hpp>
#include <vantora_lib/loads/LoadsView.hpp>
#include <vantora_lib/loads/PeopleDefinitionPage.hpp>
#include <vantora_lib/loads/SpaceLoadDefinitionPage.hpp>

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>

#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>
#include <roriruveru/model/loads/GasEquipmentDefinition.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/LuminaireDefinition.hpp>
#include <roriruveru/model/loads/OtherEquipmentDefinition.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/loads/SteamEquipmentDefinition.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QGridLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vantora;

namespace {

// Attaches the definition pages to objects of a small model, edits them as a user would and
// compares the page with the model in both directions. The tests for construction and schedules
// work through the drop zones' controllers, with a second model as the library, to tell objects
// used directly from objects copied in. Drop zones refresh through queued calls, so
// runQueuedCalls() has to come between a change and a look at the items shown. Pages are selected,
// switched between unit systems and detached again, and a picture of them is saved on the way.
class LoadDefinitionPagesTest : public test::LoadsFixture
{
 protected:
  // Sets the text of an editor as a modeller would.
  static void type(QWidget& edit, const QString& text) {
    // The editor may wrap a line edit or be one itself, so the children are searched first and the
    // widget is cast only when there are none.
    auto* line = edit.findChild<QLineEdit*>();
    if (!line) {
      line = qobject_cast<QLineEdit*>(&edit);
    }
    // A fatal assertion leaves just this helper; the calling test goes on.
    ASSERT_NE(line, nullptr);
    line->setFocus();
    // Selecting everything first makes the keys replace the old text instead of adding to it, and
    // Return ends the edit.
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
  }
};

// One row of the table test. The two functions hide the definition and page classes, so a single
// loop can serve all six pairs; the page comes back as a raw pointer that the caller has to own.
struct EquipmentPageCase
{
  const char* name;
  std::function<model::ModelObject(const model::Model&)> makeDefinition;
  std::function<SpaceLoadDefinitionInspectorView*(bool, const model::Model&)> makePage;
  // The number of quantity editors expected, with the name field not among them.
  std::size_t fields;
  const char* firstIpUnits;
  // Compared only for pages with more than four fields, so the empty text in the Luminaire row is
  // never checked.
  const char* perAreaIpUnits;
};

// Both lambdas capture nothing: the classes come from the template arguments and the model is
// passed at call time. The definition is returned as a ModelObject handle, while the object itself
// stays in the model.
template <typename D, typename Page>
EquipmentPageCase pageCase(const char* name, std::size_t fields, const char* firstIpUnits,
                           const char* perAreaIpUnits) {
  return {name, [](const model::Model& model) -> model::ModelObject { return D(model); },
          [](bool isIP, const model::Model& model) { return new Page(isIP, model); }, fields, firstIpUnits,
          perAreaIpUnits};
}

}  // namespace

TEST_F(LoadDefinitionPagesTest, theSixLightingAndEquipmentPagesBindTheirFieldTables) {
  // Units are compared as literal text, so a row has to spell them as its page does: the first gas
  // field expects "Btu/h" where the steam one expects "Btu/hr".
  const std::vector<EquipmentPageCase> cases = {
    pageCase<model::LightsDefinition, LightsDefinitionInspectorView>("Lights", 6, "W", "W/ft^2"),
    pageCase<model::LuminaireDefinition, LuminaireDefinitionInspectorView>("Luminaire", 4, "W", ""),
    pageCase<model::ElectricEquipmentDefinition, ElectricEquipmentDefinitionInspectorView>("ElectricEquipment", 6, "W",
                                                                                           "W/ft^2"),
    pageCase<model::GasEquipmentDefinition, GasEquipmentDefinitionInspectorView>("GasEquipment", 7, "Btu/h",
                                                                                 "Btu/hr*ft^2"),
    pageCase<model::SteamEquipmentDefinition, SteamEquipmentDefinitionInspectorView>("SteamEquipment", 6, "Btu/hr",
                                                                                     "Btu/hr*ft^2"),
    pageCase<model::OtherEquipmentDefinition, OtherEquipmentDefinitionInspectorView>("OtherEquipment", 6, "Btu/hr",
                                                                                     "Btu/hr*ft^2"),
  };
  for (const auto& c : cases) {
    model::ModelObject definition = c.makeDefinition(m_model);
    definition.setName(std::string(c.name) + " Definition");
    // The page has no parent widget, so the unique_ptr is its sole owner and ends it before the
    // next case.
    std::unique_ptr<SpaceLoadDefinitionInspectorView> page(c.makePage(true, m_model));
    // A class without its own Q_OBJECT macro would report the name of its base here.
    EXPECT_EQ(page->metaObject()->className(), "vantora::" + std::string(c.name) + "DefinitionInspectorView");
    // Fatal because editors are picked by index below. The smallest page has four, which keeps
    // index 3 valid for every row.
    ASSERT_EQ(page->quantityEdits().size(), c.fields) << c.name;
    page->selectModelObject(definition);
    EXPECT_TRUE(page->isAttached()) << c.name;
    EXPECT_EQ(test::shownText(*page->findChild<VTLineEdit2*>()), std::string(c.name) + " Definition");
    EXPECT_EQ(test::shownUnits(*page->quantityEdits()[0]), c.firstIpUnits) << c.name;
    if (c.fields > 4) {
      EXPECT_EQ(test::shownUnits(*page->quantityEdits()[1]), c.perAreaIpUnits) << c.name;
    }

    // The first field writes through; a refused or unreadable value shows the model's again.
    type(*page->quantityEdits()[0], "100");
    // The text is read back instead of being assumed to be "100", since the editor may format the
    // number in its own way. The bad input after it must bring back exactly this text.
    const std::string stored = test::shownText(*page->quantityEdits()[0]);
    type(*page->quantityEdits()[0], "not a number");
    EXPECT_EQ(test::shownText(*page->quantityEdits()[0]), stored) << c.name;
    // Fractions stay within 0 and 1.
    const std::string fraction = test::shownText(*page->quantityEdits()[3]);
    type(*page->quantityEdits()[3], "2");
    EXPECT_EQ(test::shownText(*page->quantityEdits()[3]), fraction) << c.name;

    // A unit switch reaches every quantity editor and is kept for the next attach.
    emit page->toggleUnitsClicked(false);
    // Pages that start in "Btu/h" or "Btu/hr" show here that the editor switched. Lights,
    // Luminaire and ElectricEquipment read "W" in both systems, so for their first field this
    // cannot tell, and the isIP() check carries the proof.
    EXPECT_EQ(test::shownUnits(*page->quantityEdits()[0]), "W") << c.name;
    EXPECT_FALSE(page->isIP());
    page->resize(700, 420);
    test::saveScreenshot(*page, QString("loads_%1_page").arg(c.name));

    // An object of another class leaves the page detached, with a log line and nothing thrown.
    StringStreamLogSink log;
    const model::Space space(m_model);
    EXPECT_NO_THROW(page->selectModelObject(space)) << c.name;
    EXPECT_FALSE(page->isAttached()) << c.name;
    EXPECT_FALSE(log.logMessages().empty()) << c.name;
  }
}

TEST_F(LoadDefinitionPagesTest, peoplePageShowsOneRowPerComfortModelAndKeepsRowsAndGroupsTogether) {
  model::PeopleDefinition definition(m_model);
  definition.setName("Office Occupants");
  const auto types = model::PeopleDefinition::thermalComfortModelTypeValues();
  // The third type is used further down for the added group, so fewer than three would read past
  // the end.
  ASSERT_GE(types.size(), 3u);
  // An extensible group has to exist before its type can be set, hence two pushes before the two
  // setters.
  definition.pushExtensibleGroup();
  definition.pushExtensibleGroup();
  ASSERT_TRUE(definition.setThermalComfortModelType(0, types[0]));
  ASSERT_TRUE(definition.setThermalComfortModelType(1, types[1]));

  // Unattached, the buttons change nothing.
  PeopleDefinitionInspectorView page(false, m_model);
  // Called directly rather than by a click, so the slots themselves have to cope with having no
  // definition.
  page.addExtensible();
  page.removeExtensible();
  EXPECT_TRUE(page.thermalComfortModelTypeBoxes().empty());

  page.selectModelObject(definition);
  ASSERT_EQ(page.thermalComfortModelTypeBoxes().size(), 2u);
  // The two groups sit in grid rows 7 and 8, and the label counts from one: 7 - 6 gives "Type 1"
  // and 8 - 6 gives "Type 2".
  for (int row : {7, 8}) {
    auto* item = page.gridLayout()->itemAtPosition(row, 0);
    ASSERT_NE(item, nullptr) << row;
    // The grid cell holds a container widget, and the label is a child of it.
    auto* label = item->widget()->findChild<QLabel*>();
    EXPECT_EQ(label->text(), QString("Thermal Comfort Model Type %1").arg(row - 6));
  }
  EXPECT_EQ(page.thermalComfortModelTypeBoxes()[1]->currentText().toStdString(), types[1]);
  EXPECT_TRUE(page.removeButton()->isEnabled());
  EXPECT_TRUE(page.addButton()->isEnabled());
  EXPECT_EQ(test::shownUnits(*page.quantityEdits()[0]), "people/m^2");
  EXPECT_EQ(test::shownUnits(*page.quantityEdits()[2]), "L/s*W");
  page.resize(760, 520);
  test::saveScreenshot(page, "loads_people_page");

  // Add appends an empty group and its row; choosing a type writes the third group.
  QTest::mouseClick(page.addButton(), Qt::LeftButton);
  ASSERT_EQ(page.thermalComfortModelTypeBoxes().size(), 3u);
  EXPECT_EQ(definition.numExtensibleGroups(), 3u);
  // An added group is empty, so the getter returns an empty optional until a type is chosen.
  EXPECT_FALSE(definition.getThermalComfortModelType(2));
  VTComboBox2* third = page.thermalComfortModelTypeBoxes()[2];
  // findText() gives -1 for a text that is not in the list, which would clear the selection and
  // make the next check fail.
  third->setCurrentIndex(third->findText(QString::fromStdString(types[2])));
  EXPECT_EQ(definition.getThermalComfortModelType(2), types[2]);

  // Up to the field limit; then Add is off until a row goes.
  while (page.addButton()->isEnabled()) {
    QTest::mouseClick(page.addButton(), Qt::LeftButton);
  }
  EXPECT_EQ(definition.numFields(), *definition.maxFields());
  // A direct call gets past the disabled button, so the limit has to be kept in the slot as well
  // as in the button's state.
  page.addExtensible();
  EXPECT_EQ(definition.numFields(), *definition.maxFields());
  QTest::mouseClick(page.removeButton(), Qt::LeftButton);
  EXPECT_TRUE(page.addButton()->isEnabled());

  // Groups removed elsewhere: Remove pops nothing that is not there.
  while (definition.numExtensibleGroups() > 0) {
    definition.popExtensibleGroup();
  }
  // Counted after the groups were popped, so the comparison below covers what removeExtensible()
  // does and nothing earlier.
  const std::size_t rows = page.thermalComfortModelTypeBoxes().size();
  page.removeExtensible();
  // Popping with no group left must not eat into the fixed fields, and the row stays because no
  // group went with it.
  EXPECT_EQ(definition.numFields(), definition.numNonextensibleFields());
  EXPECT_EQ(page.thermalComfortModelTypeBoxes().size(), rows);
  EXPECT_FALSE(page.removeButton()->isEnabled());

  // Detached, rows stay and nothing is bound.
  page.clearSelection();
  EXPECT_FALSE(page.isAttached());
  EXPECT_EQ(page.thermalComfortModelTypeBoxes().size(), rows);
}

TEST_F(LoadDefinitionPagesTest, peoplePageBindsSensibleHeatFractionWithAutocalculateAndReset) {
  model::PeopleDefinition definition(m_model);
  PeopleDefinitionInspectorView page(true, m_model);
  page.selectModelObject(definition);
  EXPECT_EQ(test::shownUnits(*page.quantityEdits()[0]), "people/ft^2");
  EXPECT_EQ(test::shownUnits(*page.quantityEdits()[2]), "ft^3*hr/min*Btu");
  const auto doubleEdits = page.findChildren<VTDoubleEdit2*>();
  // The editors are told apart by position, so an added or missing one has to stop the test: 0 is
  // the number of people and 2 the sensible heat fraction.
  ASSERT_EQ(doubleEdits.size(), 3);
  VTDoubleEdit2& sensible = *doubleEdits[2];
  type(sensible, "0.6");
  // The fallback of -1 turns an unset field into a failed comparison, where dereferencing an empty
  // optional would be undefined.
  EXPECT_DOUBLE_EQ(definition.sensibleHeatFraction().value_or(-1), 0.6);
  // A word in a number field: it has to replace the 0.6 just stored by the automatic setting
  // instead of being refused as unreadable.
  type(sensible, "autocalculate");
  EXPECT_TRUE(definition.isSensibleHeatFractionAutocalculated());
  type(*doubleEdits[0], "12");
  EXPECT_DOUBLE_EQ(definition.numberofPeople().value_or(-1), 12.0);
  emit page.toggleUnitsClicked(false);
  EXPECT_FALSE(page.isIP()) << "the flag is stored, as on the sibling pages";
  EXPECT_EQ(test::shownUnits(*page.quantityEdits()[0]), "people/m^2");
}

TEST_F(LoadDefinitionPagesTest, internalMassConstructionZoneTakesConstructionsOnlyAndFollowsTheField) {
  model::InternalMassDefinition definition(m_model);
  definition.setName("Furniture");
  // One construction in the definition's own model and one in the library, because a drop treats
  // them differently: the first is used as it is, the second is copied.
  model::Construction inModel(m_model);
  inModel.setName("Model Construction");
  model::Construction inLibrary(m_library);
  inLibrary.setName("Library Construction");
  const model::StandardOpaqueMaterial material(m_model);
  const model::ScheduleConstant schedule(m_model);

  InternalMassDefinitionInspectorView page(false, m_model);
  page.selectModelObject(definition);
  test::runQueuedCalls();
  VTDropZone& zone = *page.constructionDropZone();
  EXPECT_TRUE(test::shownItems(zone).empty());
  auto* controller = page.constructionController();

  controller->onDrop(idOf(inModel));
  test::runQueuedCalls();
  // Equality of model objects is by identity, so this says that the dropped construction itself
  // was set and not a copy of it.
  EXPECT_EQ(definition.construction(), model::ConstructionBase(inModel));
  EXPECT_EQ(test::shownItems(zone), std::vector<std::string>{"Model Construction"});

  // Counts everything in the model, so an object left over from a refused drop would show even if
  // it is not a construction.
  const std::size_t before = m_model.allObjects().size();
  // Both are wrapped as ModelObject to give the list one element type. They already belong to the
  // model, so the refusal rests on their class.
  for (const model::ModelObject& refused : {model::ModelObject(material), model::ModelObject(schedule)}) {
    controller->onDrop(idOf(refused));
    EXPECT_EQ(definition.construction(), model::ConstructionBase(inModel));
  }
  EXPECT_EQ(m_model.allObjects().size(), before);

  // Calling front() on an empty list is undefined, so this check has to be fatal.
  ASSERT_FALSE(zone.items().empty());
  controller->onReplaceItem(zone.items().front(), idOf(inLibrary));
  test::runQueuedCalls();
  ASSERT_TRUE(definition.construction());
  EXPECT_NE(definition.construction()->handle(), inLibrary.handle()) << "a copy joins the model";
  EXPECT_EQ(definition.construction()->model(), m_model);
  // The name is asked of the construction now set, as a copy may be renamed when it joins the
  // model.
  EXPECT_EQ(test::shownItems(zone), std::vector<std::string>{definition.construction()->nameString()});
  page.resize(640, 320);
  test::saveScreenshot(page, "loads_internal_mass_page");

  // The item is fetched again instead of being kept from before the replacement, when the zone
  // showed another object.
  controller->onRemoveItem(zone.items().front());
  test::runQueuedCalls();
  EXPECT_FALSE(definition.construction());
  EXPECT_TRUE(test::shownItems(zone).empty());

  // Set elsewhere, the zone follows.
  definition.setConstruction(inModel);
  test::runQueuedCalls();
  EXPECT_EQ(test::shownItems(zone), std::vector<std::string>{"Model Construction"});

  // Units: the per-floor-area ratio is a plain number in both systems.
  EXPECT_EQ(test::shownUnits(*page.quantityEdits()[0]), "m^2");
  emit page.toggleUnitsClicked(true);
  EXPECT_EQ(test::shownUnits(*page.quantityEdits()[0]), "ft^2");
  EXPECT_EQ(test::shownUnits(*page.quantityEdits()[1]), "");
}

TEST_F(LoadDefinitionPagesTest, waterUseZonesShowTheirOwnScheduleAndARefusedDropLeavesNothingBehind) {
  model::WaterUseEquipmentDefinition definition(m_model);
  model::ScheduleConstant target(m_model);
  target.setName("Hot Water Temperature");
  // Set before the page exists, so attaching has to show a schedule that is already there.
  definition.setTargetTemperatureSchedule(target);
  model::ScheduleConstant latent(m_library);
  latent.setName("Library Latent");
  model::ScheduleConstant temperatureOnly(m_library);
  // Limits of unit type "Temperature" make this schedule unfit for a fraction field, which the
  // refused drop below depends on.
  model::ScheduleTypeLimits temperature(m_library);
  ASSERT_TRUE(temperature.setUnitType("Temperature"));
  ASSERT_TRUE(temperatureOnly.setScheduleTypeLimits(temperature));

  WaterUseEquipmentDefinitionInspectorView page(false, m_model);
  EXPECT_EQ(page.stackedWidget()->currentIndex(), 0) << "blank while detached";
  page.selectModelObject(definition);
  test::runQueuedCalls();
  EXPECT_EQ(page.stackedWidget()->currentIndex(), 1);
  // The zones are told apart by position: 0 is the target temperature, 1 the sensible fraction and
  // 2 the latent fraction.
  const auto zones = page.dropZones();
  EXPECT_EQ(test::shownItems(*zones[0]), std::vector<std::string>{"Hot Water Temperature"});
  EXPECT_TRUE(test::shownItems(*zones[1]).empty());
  EXPECT_TRUE(test::shownItems(*zones[2]).empty());
  // The edit shows the default value, yet attaching must not write it, so the field still counts
  // as defaulted.
  EXPECT_EQ(test::shownText(*page.endUseSubcategoryEdit()), "General");
  EXPECT_TRUE(definition.isEndUseSubcategoryDefaulted());

  auto* latentController = static_cast<LatentFractionScheduleVC*>(zones[2]->vectorController());
  // The static_cast above checks nothing at run time, so the class name confirms that the zone has
  // the expected controller before it is used.
  EXPECT_EQ(latentController->metaObject()->className(), std::string("vantora::LatentFractionScheduleVC"));
  latentController->onDrop(idOf(latent));
  test::runQueuedCalls();
  ASSERT_TRUE(definition.latentFractionSchedule());
  EXPECT_EQ(definition.latentFractionSchedule()->model(), m_model);
  // All three zones are looked at after the drop, since a controller bound to the wrong field
  // would show the schedule in a neighbour or replace the one there.
  EXPECT_EQ(test::shownItems(*zones[2]), std::vector<std::string>{definition.latentFractionSchedule()->nameString()});
  EXPECT_EQ(test::shownItems(*zones[0]), std::vector<std::string>{"Hot Water Temperature"});
  EXPECT_TRUE(test::shownItems(*zones[1]).empty());

  // A schedule the field refuses: the copy made for the drop goes again.
  const std::size_t before = m_model.allObjects().size();
  auto* sensibleController = static_cast<SensibleFractionScheduleVC*>(zones[1]->vectorController());
  sensibleController->onDrop(idOf(temperatureOnly));
  EXPECT_FALSE(definition.sensibleFractionSchedule());
  EXPECT_EQ(m_model.allObjects().size(), before);

  EXPECT_EQ(test::shownUnits(*page.peakFlowRateEdit()), "m^3/s");
  emit page.toggleUnitsClicked(true);
  EXPECT_EQ(test::shownUnits(*page.peakFlowRateEdit()), "gal/min");
  page.resize(640, 560);
  test::saveScreenshot(page, "loads_water_use_page");

  page.clearSelection();
  test::runQueuedCalls();
  // Detaching brings back the blank page, and the zones behind it have to let go of their items as
  // well.
  EXPECT_EQ(page.stackedWidget()->currentIndex(), 0);
  for (auto* zone : zones) {
    EXPECT_TRUE(test::shownItems(*zone).empty());
  }
}

TEST_F(LoadDefinitionPagesTest, theTabWithItsListRendersForALook) {
  // The definitions are made before the controller, so the list finds them when it is first
  // filled.
  model::PeopleDefinition people(m_model);
  people.setName("Office Occupants");
  model::LightsDefinition lights(m_model);
  lights.setName("Office Lights");
  lights.setWattsperSpaceFloorArea(10.76);
  model::WaterUseEquipmentDefinition water(m_model);
  water.setName("Sink");
  LoadsController controller(false, m_model);
  test::runQueuedCalls();
  auto* view = static_cast<LoadsView*>(controller.subTabView());
  // Selects on the inspector directly, without a click in the list, so the picture shows the
  // lights page whatever the list has selected.
  static_cast<LoadsInspectorView*>(view->modelObjectInspectorView())->selectModelObject(lights);
  view->resize(1100, 700);
  view->show();
  test::runQueuedCalls();
  // There are no expectations here: the result is the picture, and the test fails only if building
  // or drawing the tab does.
  test::saveScreenshot(*view, "loads_tab");
}
