/*
 * Checks the list of a model's objects of one type, both the controller that makes the ids and the
 * view that shows them. makeVector() gives the ids in descending name order with library
 * components ahead of objects, and the view shows them the other way round, so the smallest object
 * name ends on top. Changes in the model reach the controller as notices while a
 * test::ModelNotices exists; it gathers them and reports once in a later turn of the event loop,
 * so tests call test::settle() before they look. The parameterised suites cover bursts of notices,
 * the rule for components held by other equipment, and ids reused between lists.
 */
#include "src/shared_gui_components/ListTestSupport.hpp"

#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/lists/ModelObjectListView.hpp>
#include <shared_gui_components/items/QMXComponentItem.hpp>

#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace vantora;

namespace {

using Texts = std::vector<std::string>;

// Fixed ids let a test fetch a component from LocalQMX again after adding it.
const std::string uidX = "1a1b1c1d-0000-4000-8000-000000000001";
const std::string uidY = "1a1b1c1d-0000-4000-8000-000000000002";
const std::string uidOther = "1a1b1c1d-0000-4000-8000-000000000003";

class ModelObjectListViewTest : public test::WithModelDocument
{
 protected:
  // setName returns the name the model really gave, so the check catches a name that was changed,
  // for instance because it was already taken.
  model::SpaceType addSpaceType(const std::string& name) {
    model::SpaceType spaceType(model);
    EXPECT_EQ(spaceType.setName(name), name);
    return spaceType;
  }

  // A settled view of the model's space types.
  std::unique_ptr<ModelObjectListView> spaceTypeList(bool isLibrary = false) {
    auto view = std::make_unique<ModelObjectListView>(IddObjectType::VT_SpaceType, model, true, isLibrary);
    test::settle();
    return view;
  }

  // Gives "(none)" when nothing is selected, so that an empty list can be compared like the
  // others.
  static std::string selectedText(const VTItemList& list) {
    return list.selectedItem() ? toString(list.selectedItem()->text()) : "(none)";
  }
};

}  // namespace

TEST_F(ModelObjectListViewTest, listsTheTypesObjectsByNameSmallestOnTopAndSelected) {
  for (const char* name : {"B", "a", "C"}) {
    addSpaceType(name);
  }
  // An object of another type, which must not turn up in a list of space types.
  model::Space(model).setName("A space");
  ModelObjectListController controller(IddObjectType::VT_SpaceType, model);
  EXPECT_EQ(controller.iddObjectType(), IddObjectType(IddObjectType::VT_SpaceType));
  Texts order;
  for (const auto& id : controller.makeVector()) {
    order.push_back(m_resolver->findModelObject(id)->nameString());
    EXPECT_FALSE(id.isDefaulted());
  }
  // Descending with case ignored. By plain character codes "a" would come first here, since small
  // letters have higher codes than capitals.
  EXPECT_EQ(order, (Texts{"C", "B", "a"}));

  auto view = spaceTypeList();
  EXPECT_EQ(view->iddObjectType(), IddObjectType(IddObjectType::VT_SpaceType));
  EXPECT_EQ(texts(*view), (Texts{"a", "B", "C"}));
  EXPECT_EQ(selectedText(*view), "a");
  for (const VTItem* item : view->items()) {
    EXPECT_NE(qobject_cast<const ModelObjectItem*>(item), nullptr);
  }
}

TEST_F(ModelObjectListViewTest, onlyEntriesThatCameIntoViewBuildTheirWidgets) {
  for (int i = 0; i < 200; ++i) {
    // Starting at 1000 gives all the names the same width, so that name order equals the order of
    // creation.
    addSpaceType("Space type " + std::to_string(1000 + i));
  }
  auto view = spaceTypeList();
  view->resize(300, 400);
  view->show();
  test::settle();
  const auto items = view->items();
  ASSERT_EQ(items.size(), 200u);
  // An entry counts as built once it has a label; the entry object itself exists before that.
  const auto built = [](const VTItem* item) { return item->findChild<QLabel*>() != nullptr; };
  EXPECT_TRUE(built(items.front()));
  EXPECT_FALSE(built(items.back()));
  // The view is 400 high, so only a small part of the 200 entries fits. The limit leaves room for
  // different entry heights and still fails if all of them are built.
  EXPECT_LT(std::count_if(items.begin(), items.end(), built), 20);

  // Scrolled to the end, the last entries fill in as well.
  auto* bar = view->findChild<QScrollArea*>()->verticalScrollBar();
  bar->setValue(bar->maximum());
  test::settle();
  EXPECT_TRUE(built(items.back()));
}

TEST_F(ModelObjectListViewTest, libraryComponentsOfTheTypeComeAfterTheObjects) {
  addComponent(uidY, "Y", IddObjectType::VT_SpaceType);
  addComponent(uidX, "X", IddObjectType::VT_SpaceType);
  // A library component of another type, which has to stay out just as objects of other types do.
  addComponent(uidOther, "W", IddObjectType::VT_Space);
  addSpaceType("B");
  addSpaceType("A");

  ModelObjectListController controller(IddObjectType::VT_SpaceType, model, true);
  const auto ids = controller.makeVector();
  ASSERT_EQ(ids.size(), 4u);
  // The ids run Y, X, B, A, so the last library component comes first. The view turns this round
  // to A, B, X, Y.
  EXPECT_EQ(ids[0], itemIdFromQMXComponent(*LocalQMX::instance().getComponent(uidY, "")));
  EXPECT_EQ(ids[1].itemId(), toQString(uidX));
  EXPECT_EQ(ids[1].sourceId(), qmxSourceId);

  auto library = spaceTypeList(true);
  EXPECT_EQ(texts(*library), (Texts{"A", "B", "X", "Y"}));
  // The selection goes to the smallest object although the list also holds components.
  EXPECT_EQ(selectedText(*library), "A");
  EXPECT_NE(qobject_cast<QMXComponentItem*>(library->items().back()), nullptr);

  // Without the flag the library stays out.
  EXPECT_EQ(texts(*spaceTypeList(false)), (Texts{"A", "B"}));
}

TEST_F(ModelObjectListViewTest, withOnlyLibraryComponentsTheSmallestIsSelected) {
  addComponent(uidY, "Y", IddObjectType::VT_SpaceType);
  addComponent(uidX, "X", IddObjectType::VT_SpaceType);
  auto library = spaceTypeList(true);
  EXPECT_EQ(texts(*library), (Texts{"X", "Y"}));
  EXPECT_EQ(selectedText(*library), "X");
}

TEST_F(ModelObjectListViewTest, anAddedObjectOfTheTypeEndsSelected) {
  // The list hears of model changes only while such a feed exists;
  // withoutAnApplicationNotifierTheListStillLists shows what happens without one.
  test::ModelNotices feed(model);
  addSpaceType("B");
  auto view = spaceTypeList();
  QSignalSpy selected(view.get(), &VTItemSelector::itemSelected);
  QSignalSpy reported(view->vectorController(), &VTVectorController::itemIds);

  addSpaceType("C");
  EXPECT_EQ(reported.count(), 0);  // not inside the SDK's call
  test::settle();
  ASSERT_EQ(reported.count(), 1);
  EXPECT_EQ(texts(*view), (Texts{"B", "C"}));
  EXPECT_EQ(selectedText(*view), "C");
  // The top entry first, then the new one.
  ASSERT_EQ(selected.count(), 2);
  EXPECT_EQ(toString(selected.at(0).at(0).value<VTItem*>()->text()), "B");

  // When the new object is the top entry, its second selection is silent.
  selected.clear();
  addSpaceType("A");
  test::settle();
  EXPECT_EQ(selectedText(*view), "A");
  // The rebuild has already selected "A" as the top entry, so selecting it again as the new object
  // emits nothing.
  EXPECT_EQ(selected.count(), 1);
}

TEST_F(ModelObjectListViewTest, objectsOfOtherTypesCauseNoReport) {
  test::ModelNotices feed(model);
  addSpaceType("B");
  auto view = spaceTypeList();
  QSignalSpy reported(view->vectorController(), &VTVectorController::itemIds);
  model::Space space(model);
  model::ThermalZone zone(model);
  // The removal of an object of another type has to be ignored just like its addition.
  space.remove();
  test::settle();
  EXPECT_EQ(reported.count(), 0);
}

TEST_F(ModelObjectListViewTest, aRemovalRebuildsAndSelectsTheTop) {
  test::ModelNotices feed(model);
  addSpaceType("A");
  auto b = addSpaceType("B");
  auto c = addSpaceType("C");
  auto view = spaceTypeList();
  // Shown, so that every entry is made; a hidden list makes an entry only
  // when asked, and an id whose object has left then makes none.
  view->show();
  // "C" is selected so that the later fall back to the top entry is a visible change.
  emit view->vectorController()->selectedItemId(itemIdFromModelObject(c, false));
  ASSERT_EQ(selectedText(*view), "C");
  QSignalSpy selected(view.get(), &VTItemSelector::itemSelected);

  b.remove();
  // The entry stays until the queued report comes.
  EXPECT_EQ(texts(*view), (Texts{"A", "B", "C"}));
  test::settle();
  EXPECT_EQ(texts(*view), (Texts{"A", "C"}));
  // The removed object was not the selected one, yet the rebuild drops the selection of "C" and
  // takes the top entry.
  EXPECT_EQ(selectedText(*view), "A");
  EXPECT_EQ(selected.count(), 1);
}

namespace {

// What the notices of one turn of the event loop did, and what the list
// must show after them.
struct BurstCase
{
  const char* what;
  // Receives the model and the two space types present from the start: index 0 is "B" and index 1
  // is "D".
  std::function<void(model::Model&, std::vector<model::SpaceType>&)> burst;
  Texts entries;
  // The name of the entry that ends up selected, or "(none)" for an empty list.
  std::string selected;

  friend std::ostream& operator<<(std::ostream& os, const BurstCase& c) { return os << c.what; }
};

class ModelObjectListBursts
  : public ModelObjectListViewTest
  , public ::testing::WithParamInterface<BurstCase>
{};

// A free function, because the lambdas in the parameter list below are not members of the fixture
// and cannot call addSpaceType.
model::SpaceType named(model::Model& model, const std::string& name) {
  model::SpaceType spaceType(model);
  spaceType.setName(name);
  return spaceType;
}

}  // namespace

TEST_P(ModelObjectListBursts, rebuildOnceWithTheSelectionTheLastNoticeLeaves) {
  const BurstCase& c = GetParam();
  test::ModelNotices feed(model);
  std::vector<model::SpaceType> present;
  for (const char* name : {"B", "D"}) {
    present.push_back(addSpaceType(name));
  }
  auto view = spaceTypeList();
  // The spy is attached after the view has settled, so the report that first filled the list is
  // not counted.
  QSignalSpy reported(view->vectorController(), &VTVectorController::itemIds);

  c.burst(model, present);
  test::settle();
  // One report stands for the whole burst, however many notices it held. Nothing may be reported
  // twice and nothing left out.
  EXPECT_EQ(reported.count(), 1);
  EXPECT_EQ(texts(*view), c.entries);
  EXPECT_EQ(selectedText(*view), c.selected);
}

INSTANTIATE_TEST_SUITE_P(
  ModelObjectListView, ModelObjectListBursts,
  ::testing::Values(
    BurstCase{"two added: the last one",
              [](model::Model& m, std::vector<model::SpaceType>&) {
                named(m, "E");
                // "C" is added last and is therefore selected, although "E" is also new and "B" is
                // on top.
                named(m, "C");
              },
              {"B", "C", "D", "E"},
              "C"},
    BurstCase{"added, then another removed: the top",
              [](model::Model& m, std::vector<model::SpaceType>& present) {
                named(m, "E");
                // The last notice is a removal, so the earlier addition of "E" no longer decides
                // the selection and the top entry "B" is taken.
                present[1].remove();
              },
              {"B", "E"},
              "B"},
    BurstCase{"removed, then added: the added one",
              [](model::Model& m, std::vector<model::SpaceType>& present) {
                // The same two kinds of change as in the case before but in reverse order, which
                // leaves the added "E" selected.
                present[0].remove();
                named(m, "E");
              },
              {"D", "E"},
              "E"},
    BurstCase{"added and removed again: the top",
              [](model::Model& m, std::vector<model::SpaceType>&) { named(m, "A").remove(); },
              {"B", "D"},
              "B"},
    BurstCase{"a purge of many",
              [](model::Model& m, std::vector<model::SpaceType>&) {
                for (int i = 0; i < 40; ++i) {
                  named(m, "Unused " + std::to_string(i));
                }
                // Nothing uses any of the space types, so the purge takes "B" and "D" along with
                // the 40 new ones. The many notices still have to end in a single rebuild, with an
                // empty list.
                m.purgeUnusedResourceObjects(IddObjectType::VT_SpaceType);
              },
              {},
              "(none)"}));

TEST_F(ModelObjectListViewTest, withoutAnApplicationNotifierTheListStillLists) {
  // Guards the premise of the test: a feed still registered from elsewhere would make the list
  // hear of changes after all.
  ASSERT_EQ(test::TestApplication::instance()->notifier, nullptr);
  addSpaceType("B");
  auto view = spaceTypeList();
  EXPECT_EQ(texts(*view), (Texts{"B"}));
  QSignalSpy reported(view->vectorController(), &VTVectorController::itemIds);
  addSpaceType("A");
  test::settle();
  EXPECT_EQ(reported.count(), 0);
  // Asking for the items makes the controller read the model again, so "A" appears without any
  // notice and without settling.
  emit view->itemsRequested();
  EXPECT_EQ(texts(*view), (Texts{"A", "B"}));
}

TEST_F(ModelObjectListViewTest, noticesQueuedForAClosedListAreDropped) {
  test::ModelNotices feed(model);
  auto view = spaceTypeList();
  addSpaceType("A").remove();
  addSpaceType("B");
  // The view goes while the notices for "A" and "B" are still queued. The settle() that follows
  // would reach a destroyed controller if they were not dropped with it.
  view.reset();
  test::settle();
  // A list made afterwards still hears the notices.
  auto next = spaceTypeList();
  addSpaceType("C");
  test::settle();
  EXPECT_EQ(texts(*next), (Texts{"B", "C"}));
}

TEST_F(ModelObjectListViewTest, hvacComponentsOnTheirOwnAreListed) {
  model::ThermalZone zone(model);
  zone.setName("Zone 1");
  // The heater gets no name from the test, so only the number of entries is compared further down.
  ASSERT_TRUE(model.addObject(IdfObject(IddObjectType::VT_WaterHeater_Mixed)));
  auto zones = std::make_unique<ModelObjectListView>(IddObjectType::VT_ThermalZone, model, false, false);
  auto heaters = std::make_unique<ModelObjectListView>(IddObjectType::VT_WaterHeater_Mixed, model, false, false);
  test::settle();
  EXPECT_EQ(texts(*zones), (Texts{"Zone 1"}));
  EXPECT_EQ(heaters->items().size(), 1u);
}

TEST_F(ModelObjectListViewTest, heldComponentsAreLeftOutOfTheirListExceptHeatPumpTanks) {
  const auto addObject = [&](IddObjectType::domain type, const std::string& name) {
    auto object = model.addObject(IdfObject(IddObjectType(type)));
    object->setName(name);
    return *object;
  };
  // Writes the component's handle into the named field of the unit, and this pointer alone is what
  // makes the component held. The field name has to exist in the unit's type, because the index is
  // dereferenced without a check; the result tells whether the pointer was accepted.
  const auto hold = [](WorkspaceObject unit, const std::string& field, const WorkspaceObject& component) {
    return unit.setPointer(*unit.iddObject().getFieldIndex(field), component.handle());
  };
  addObject(IddObjectType::VT_Coil_Heating_Electric, "Free Coil");
  const auto zoneUnitCoil = addObject(IddObjectType::VT_Coil_Heating_Electric, "Zone Unit Coil");
  const auto unitaryCoil = addObject(IddObjectType::VT_Coil_Heating_Electric, "Unitary Coil");
  ASSERT_TRUE(hold(addObject(IddObjectType::VT_ZoneHVAC_PackagedTerminalHeatPump, "PTHP"), "Heating Coil Name",
                   zoneUnitCoil));
  ASSERT_TRUE(hold(addObject(IddObjectType::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir, "Unitary"), "Heating Coil Name",
                   unitaryCoil));

  // A heat pump water heater's tank stays listed where the modeller edits it
  // on its own; a tank in the wrapped-condenser kind does not.
  const auto pumpedTank = addObject(IddObjectType::VT_WaterHeater_Mixed, "Pumped Tank");
  const auto wrappedTank = addObject(IddObjectType::VT_WaterHeater_Mixed, "Wrapped Tank");
  addObject(IddObjectType::VT_WaterHeater_Mixed, "Free Tank");
  ASSERT_TRUE(hold(addObject(IddObjectType::VT_WaterHeater_HeatPump, "HPWH"), "Tank Name", pumpedTank));
  ASSERT_TRUE(hold(addObject(IddObjectType::VT_WaterHeater_HeatPump_WrappedCondenser, "Wrapped HPWH"), "Tank Name",
                   wrappedTank));

  auto coils = std::make_unique<ModelObjectListView>(IddObjectType::VT_Coil_Heating_Electric, model, false, false);
  auto tanks = std::make_unique<ModelObjectListView>(IddObjectType::VT_WaterHeater_Mixed, model, false, false);
  test::settle();
  // One coil is held by zone equipment and the other by a unitary system, and either kind of
  // holder is enough to leave it out.
  EXPECT_EQ(texts(*coils), (Texts{"Free Coil"}));
  EXPECT_EQ(texts(*tanks), (Texts{"Free Tank", "Pumped Tank"}));
}

namespace {

struct ContainmentCase
{
  const char* what;
  // The type of the component whose listing is decided.
  IddObjectType::domain listed;
  bool inHVACComponent;
  // The type of the zone equipment that holds the component, or empty if none does.
  std::optional<IddObjectType::domain> zoneHVAC;
  // The expected answer, as opposed to the type in the field without the underscore.
  bool listed_;

  friend std::ostream& operator<<(std::ostream& os, const ContainmentCase& c) { return os << c.what; }
};

class HVACContainment : public ::testing::TestWithParam<ContainmentCase>
{};

}  // namespace

// The rule is a function of three values, so it can be tested here for combinations without
// building a model for each.
TEST_P(HVACContainment, decidesWhetherAComponentIsListed) {
  const ContainmentCase& c = GetParam();
  std::optional<IddObjectType> zoneHVAC;
  if (c.zoneHVAC) {
    zoneHVAC = IddObjectType(*c.zoneHVAC);
  }
  EXPECT_EQ(listsHVACComponent(IddObjectType(c.listed), c.inHVACComponent, zoneHVAC), c.listed_);
}

using T = IddObjectType;
// A tank in a heat pump water heater stays listed even when another component holds it too, so
// that exception comes before the general rule. In a wrapped-condenser heat pump only the
// stratified tank stays and the mixed one is left out. Any other holder hides the component.
INSTANTIATE_TEST_SUITE_P(
  ModelObjectListView, HVACContainment,
  ::testing::Values(
    ContainmentCase{"on its own", T::VT_Coil_Heating_Electric, false, std::nullopt, true},
    ContainmentCase{"inside another component", T::VT_Coil_Heating_Electric, true, std::nullopt, false},
    ContainmentCase{"inside zone equipment", T::VT_Coil_Heating_Electric, false,
                    T::VT_ZoneHVAC_PackagedTerminalHeatPump, false},
    ContainmentCase{"stratified tank in a heat pump water heater", T::VT_WaterHeater_Stratified, false,
                    T::VT_WaterHeater_HeatPump, true},
    ContainmentCase{"stratified tank in a wrapped-condenser heat pump", T::VT_WaterHeater_Stratified, false,
                    T::VT_WaterHeater_HeatPump_WrappedCondenser, true},
    ContainmentCase{"mixed tank in a heat pump water heater", T::VT_WaterHeater_Mixed, false,
                    T::VT_WaterHeater_HeatPump, true},
    ContainmentCase{"mixed tank in a wrapped-condenser heat pump", T::VT_WaterHeater_Mixed, false,
                    T::VT_WaterHeater_HeatPump_WrappedCondenser, false},
    ContainmentCase{"tank in other zone equipment", T::VT_WaterHeater_Mixed, false,
                    T::VT_ZoneHVAC_PackagedTerminalHeatPump, false},
    ContainmentCase{"tank in a heat pump and in a component", T::VT_WaterHeater_Stratified, true,
                    T::VT_WaterHeater_HeatPump, true},
    ContainmentCase{"tank inside another component only", T::VT_WaterHeater_Mixed, true, std::nullopt, false}));

// Many library lists report in one turn and share one reading of the
// library; a component installed or removed in between still shows at once.
TEST_F(ModelObjectListViewTest, libraryListsSeeComponentsInstalledOrRemovedInTheSameTurn) {
  addComponent(uidX, "X", IddObjectType::VT_SpaceType);
  // Two controllers of different types read the same library, so that each has to pick its own
  // components out of it.
  ModelObjectListController controller(IddObjectType::VT_SpaceType, model, true);
  ModelObjectListController spaces(IddObjectType::VT_Space, model, true);
  const auto names = [](const std::vector<VTItemId>& ids) {
    Texts result;
    for (const VTItemId& id : ids) {
      result.push_back(LocalQMX::instance().getComponent(toString(id.itemId()), "")->name());
    }
    return result;
  };
  EXPECT_EQ(names(controller.makeVector()), (Texts{"X"}));
  EXPECT_TRUE(spaces.makeVector().empty());

  addComponent(uidY, "Y", IddObjectType::VT_SpaceType);
  addComponent(uidOther, "W", IddObjectType::VT_Space);
  // No events are processed between the installation and this call, so makeVector() has to notice
  // the change in the library by itself.
  EXPECT_EQ(names(controller.makeVector()), (Texts{"Y", "X"}));
  EXPECT_EQ(names(spaces.makeVector()), (Texts{"W"}));

  ASSERT_TRUE(LocalQMX::instance().removeComponent(*LocalQMX::instance().getComponent(uidY, "")));
  EXPECT_EQ(names(controller.makeVector()), (Texts{"X"}));
}

// The list's order is the SDK's name order, descending, for names that
// differ only in case, that hold characters between the two cases of the
// letters, that are not ASCII, and that are the same.
TEST_F(ModelObjectListViewTest, idsFollowTheSDKsNameOrderForEveryKindOfName) {
  // "_" and "[" lie between "Z" and "a" in ASCII, so their place depends on whether names are
  // compared in upper or lower case. The escaped bytes are UTF-8 for a word with accented letters,
  // and "a 2" and "A 10" tell text order from numeric order.
  for (const char* name : {"b", "B", "_x", "a_", "A", "Z", "\xc3\xa9t\xc3\xa9", "a", "[1]", "a 2", "A 10", "zz"}) {
    model::SpaceType spaceType(model);
    spaceType.setName(name);
  }
  // Two that the model names alike, which the handles then order.
  model::SpaceType(model).setName("Twin");
  model::SpaceType(model).setName("Twin");

  auto objects = model.getObjectsByType(IddObjectType::VT_SpaceType);
  // The expected order comes from the SDK's own comparison and not from a written list, so the
  // test holds whatever names the model finally gave.
  std::sort(objects.begin(), objects.end(), WorkspaceObjectNameGreater());
  std::vector<QString> expected;
  for (const auto& object : objects) {
    // Handles are compared instead of names, since names could not show two alike objects in the
    // wrong order.
    expected.push_back(toQString(object.handle()));
  }
  ModelObjectListController controller(IddObjectType::VT_SpaceType, model);
  std::vector<QString> listed;
  for (const VTItemId& id : controller.makeVector()) {
    listed.push_back(id.itemId());
  }
  EXPECT_EQ(listed, expected);
}

namespace {

struct StoreChangeCase
{
  const char* what;
  std::function<void(model::Model&)> change;
  // The names expected after the change, in the controller's descending order.
  Texts listed;
};

// There is neither a view nor a notice feed here, so a controller can learn of the change only
// from the store.
class IdsAfterAStoreChange
  : public test::WithModelDocument
  , public ::testing::WithParamInterface<StoreChangeCase>
{};

}  // namespace

// Lists of a type share the ids they made until the store changes: a list
// made after any change lists what the store holds then.
TEST_P(IdsAfterAStoreChange, reachListsMadeAfterIt) {
  for (const char* name : {"B", "D"}) {
    model::SpaceType(model).setName(name);
  }
  // Each call makes a new controller, as a newly opened list would. An id whose object has left
  // reads "(gone)", which makes reused stale ids visible in the failure message.
  const auto listed = [this] {
    Texts result;
    for (const VTItemId& id : ModelObjectListController(IddObjectType::VT_SpaceType, model).makeVector()) {
      const auto object = m_resolver->findModelObject(id);
      result.push_back(object ? object->nameString() : "(gone)");
    }
    return result;
  };
  // This first reading is needed for more than its check: it makes the ids that a later list could
  // wrongly take over.
  ASSERT_EQ(listed(), (Texts{"D", "B"}));
  GetParam().change(model);
  EXPECT_EQ(listed(), GetParam().listed) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
  ModelObjectListViewTest, IdsAfterAStoreChange,
  ::testing::Values(
    StoreChangeCase{"added", [](model::Model& m) { model::SpaceType(m).setName("C"); }, {"D", "C", "B"}},
    StoreChangeCase{"renamed",
                    [](model::Model& m) {
                      // The renamed object keeps its handle but has to move from the last place to
                      // the first, so keeping the old ids in their old order would fail.
                      m.getModelObjectByName<model::SpaceType>("B")->setName("E");
                    },
                    {"E", "D"}},
    StoreChangeCase{"removed", [](model::Model& m) { m.getModelObjectByName<model::SpaceType>("D")->remove(); },
                    {"B"}}),
  [](const ::testing::TestParamInfo<StoreChangeCase>& info) {
    std::string name = info.param.what;
    // gtest allows only letters, digits and underscores in the name of a parameterised test, so
    // any space in the description is replaced.
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
  });
