// The drop zone of one reference field (a space's space type): drops from the
// document's model, the component library and the online library's cache,
// refused and bad drops, the hidden item, removal, focus and what it follows.

#include "src/shared_gui_components/BoundEditorSupport.hpp"
#include "src/shared_gui_components/DropEvents.hpp"
#include "src/shared_gui_components/ListTestSupport.hpp"

#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/RefusalNotices.hpp>
#include <shared_gui_components/dropzones/DropRefusals.hpp>
#include <shared_gui_components/dropzones/VTDropZone2.hpp>
#include <shared_gui_components/items/VTItem.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/ComponentData.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vantora;
using vantora::test::dragAndDrop;
using vantora::test::sendFocus;
using vantora::test::settle;
using vantora::test::styleOf;

namespace {

// Also loads components of the online library's cache, from a table.
class ComponentResolver : public test::FakeItemResolver
{
 public:
  // Both conditions must hold: an id from another source finds nothing even if its text is in the
  // table, and an online id that is not in the table counts as not cached.
  boost::optional<model::Component> findComponent(const VTItemId& itemId) const override {
    auto it = components.find(itemId.itemId());
    if (!isFromQmx(itemId) || it == components.end()) {
      return boost::none;
    }
    return it->second;
  }

  // Keyed by the uid text that the dragged id carries; filled by cachedComponent().
  std::map<QString, model::Component> components;
};

// Holds a zone, a space whose space type it can edit, and a second model that serves as the
// component library. The callbacks given to the zone count their calls, so a test can tell a drop
// that never reached the setter from one the setter refused.
class VTDropZone2Test : public test::WithModelDocument
{
 protected:
  // The resolver is swapped in before the base class sets up, so that the base works with the one
  // that also knows cached components.
  void SetUp() override {
    m_resolver = m_components;
    test::WithModelDocument::SetUp();
    // The resolver shares this model's data, so space types a test adds to `library` later are
    // still found by its drops.
    m_resolver->library = library;
    test::TestApplication::instance()->model = model;
    m_zone.show();
  }

  void TearDown() override {
    // The application object outlives each test, so the model is taken out of it here and does not
    // carry over to the next one.
    test::TestApplication::instance()->model.reset();
    test::WithModelDocument::TearDown();
  }

  // Binds the zone to the space's space type; the setter refuses other kinds.
  void bind(bool withReset = true) {
    // The callbacks capture this handle by value. It refers to the same object as m_space, so what
    // they write is seen through m_space.
    model::Space space = m_space;
    std::optional<VTDropZone2::Reset> reset;
    if (withReset) {
      reset = [space]() mutable { space.resetSpaceType(); };
    }
    m_zone.bind(
        space,
        [this, space]() -> std::optional<model::ModelObject> {
          ++m_gets;
          if (auto spaceType = space.spaceType()) {
            return model::ModelObject(*spaceType);
          }
          return std::nullopt;
        },
        [this, space](const model::ModelObject& object) mutable {
          // Counted before the throw and the cast, so failed and refused attempts count as well.
          ++m_sets;
          if (m_throwOnSet) {
            throw std::runtime_error("setter failed");
          }
          // For any other kind of object the cast is empty and the result false, which is how the
          // zone learns of a refusal.
          auto spaceType = object.optionalCast<model::SpaceType>();
          return spaceType && space.setSpaceType(*spaceType);
        },
        reset);
  }

  // A cached online-library component holding a copy of `object`.
  VTItemId cachedComponent(const std::string& uid, const model::ModelObject& object) {
    // The entry in the library's list and the component in the resolver's table share one uid; the
    // id returned leads to both.
    addComponent(uid, "Cached", object.iddObjectType());
    m_components->components.emplace(QString::fromStdString(uid), object.createComponent());
    return VTItemId(QString::fromStdString(uid), qmxSourceId, false, QString());
  }

  std::size_t objectsInModel() const { return model.numObjects(); }

  model::Model library;
  // The same object as m_resolver after SetUp(), kept under its own type to reach the table.
  std::shared_ptr<ComponentResolver> m_components = std::make_shared<ComponentResolver>();
  model::Space m_space{model};
  VTDropZone2 m_zone;
  // Serves as a measure of refreshing: the zone reads the value through the getter, so a count
  // that stays at 0 means that it did not react.
  int m_gets = 0;
  int m_sets = 0;
  bool m_throwOnSet = false;
};

}  // namespace

TEST_F(VTDropZone2Test, startsUnboundWithAnEmptyLabelAndThePlainLook) {
  EXPECT_FALSE(m_zone.acceptDrops());
  EXPECT_TRUE(m_zone.text().isEmpty());
  // The three digits stand for locked, focused and defaulted, in that order: later tests see "100"
  // on a locked zone, "010" on a focused one and "001" on a defaulted one.
  EXPECT_EQ(styleOf(&m_zone), "000");
  EXPECT_EQ(m_zone.objectName(), "VTDropZone");
  EXPECT_EQ(m_zone.minimumHeight(), 25);
  EXPECT_EQ(m_zone.maximumHeight(), 25);
  EXPECT_TRUE(m_zone.styleSheet().startsWith(
      "QWidget#VTDropZone[style=\"000\"] { border: 2px dashed #808080; border-radius: 5px; background:#ffffff; } "));
}

// Drop zones of one look share the picture of their background: a change
// of look draws the new one, and going back shows the first again.
TEST_F(VTDropZone2Test, theBackgroundFollowsEachChangeOfLook) {
  bind();
  struct Look
  {
    bool locked;
    QColor background;
  };
  // Each look comes up twice, so the second round shows that a return to an earlier look brings
  // back its own background and not the last one drawn.
  const std::vector<Look> looks = {
    {false, QColor("#ffffff")}, {true, QColor("#e6e6e6")}, {false, QColor("#ffffff")}, {true, QColor("#e6e6e6")}};
  for (const Look& look : looks) {
    SCOPED_TRACE(look.locked ? "locked" : "plain");
    m_zone.setLocked(look.locked);
    const QImage picture = m_zone.grab().toImage();
    // Inside the 2-pixel border, in the margin the label leaves.
    EXPECT_EQ(picture.pixelColor(3, picture.height() / 2), look.background);
  }
}

// The object is already in the document's model, so the field must refer to that very object,
// hence the comparison of handles.
TEST_F(VTDropZone2Test, aDropFromTheModelWritesTheObjectAndShowsItsName) {
  model::SpaceType office(model);
  office.setName("Office");
  bind();
  EXPECT_TRUE(m_zone.acceptDrops());

  const auto result = dragAndDrop(&m_zone, itemIdFromModelObject(office, false).toDragText());

  EXPECT_TRUE(result.enterAccepted);
  ASSERT_TRUE(m_space.spaceType());
  EXPECT_EQ(m_space.spaceType()->handle(), office.handle());
  EXPECT_EQ(m_zone.text(), "Office");
  EXPECT_EQ(m_zone.findChild<QLabel*>()->toolTip(), "Office");
  ASSERT_NE(m_zone.item(), nullptr);
  EXPECT_TRUE(m_zone.item()->isHidden());

  // The label follows renames of the referenced object.
  office.setName("Open Office");
  EXPECT_EQ(m_zone.text(), "Open Office");
}

// An object of another model cannot be referenced directly, so the zone has to bring a copy in
// first. The new handle and the shared model implementation prove that the field holds the copy,
// and the count of 1 that just one was made.
TEST_F(VTDropZone2Test, aDropFromTheComponentLibraryWritesACopyInTheModel) {
  model::SpaceType libraryType(library);
  libraryType.setName("Library Type");
  bind();
  dragAndDrop(&m_zone, itemIdFromModelObject(libraryType, false).toDragText());

  ASSERT_TRUE(m_space.spaceType());
  EXPECT_NE(m_space.spaceType()->handle(), libraryType.handle());
  EXPECT_EQ(m_space.spaceType()->model().getImpl(), model.getImpl());
  EXPECT_EQ(model.getConcreteModelObjects<model::SpaceType>().size(), 1u);
  EXPECT_FALSE(m_zone.text().isEmpty());
}

TEST_F(VTDropZone2Test, aDropFromTheOnlineLibraryInsertsTheComponent) {
  model::Model source;
  model::SpaceType cached(source);
  cached.setName("Cached Type");
  const VTItemId id = cachedComponent("7c0f5a52-1b7e-4d0e-9f43-0f2a8d1c6b11", cached);
  bind();
  dragAndDrop(&m_zone, id.toDragText());

  ASSERT_TRUE(m_space.spaceType());
  EXPECT_EQ(model.getConcreteModelObjects<model::SpaceType>().size(), 1u);
  // Inserting a component also adds a ComponentData object to the model, one for each insertion.
  EXPECT_EQ(model.getConcreteModelObjects<model::ComponentData>().size(), 1u);
  EXPECT_EQ(m_zone.text(), "Cached Type");
  // The hidden item stands for the library entry, not for the copy.
  ASSERT_NE(m_zone.item(), nullptr);
  EXPECT_EQ(m_zone.item()->itemId().sourceId(), qmxSourceId);
}

// Thermal zones are of the wrong kind for this field. Each of the three sources is tried, since
// the latter two must first bring an object into the model and then have to take it out again.
TEST_F(VTDropZone2Test, aRefusedDropLeavesTheFieldAndNothingItBrought) {
  model::SpaceType office(model);
  office.setName("Office");
  m_space.setSpaceType(office);
  const model::ThermalZone inModel(model);
  const model::ThermalZone inLibrary(library);
  model::Model source;
  const VTItemId cached = cachedComponent("5d2b8e0c-7a41-4c6f-b1d3-9e8f7a6b5c42", model::ThermalZone(source));
  bind();
  // Counted after all the setup, so any difference later comes from the drops.
  const std::size_t before = objectsInModel();

  for (const VTItemId& id : {itemIdFromModelObject(inModel, false), itemIdFromModelObject(inLibrary, false), cached}) {
    dragAndDrop(&m_zone, id.toDragText());
    EXPECT_EQ(m_space.spaceType()->handle(), office.handle()) << id.toDragText().toStdString();
    EXPECT_EQ(m_zone.text(), "Office");
    EXPECT_EQ(objectsInModel(), before) << id.toDragText().toStdString();
  }
  // One call for each drop: the refusal came from the setter, not from an earlier check.
  EXPECT_EQ(m_sets, 3);
  // No drop was taken, so no hidden item was made, although the field has a value.
  EXPECT_EQ(m_zone.item(), nullptr);
}

// An online component dropped a second time is the model's earlier
// insertion of it: a refusal then takes nothing away that another field uses.
TEST_F(VTDropZone2Test, aRefusedOnlineComponentLeavesItsEarlierInsertionInPlace) {
  model::Model source;
  model::SpaceType cached(source);
  cached.setName("Cached Type");
  const VTItemId id = cachedComponent("8f4d0a2e-9c63-4e8b-b3f5-1a0b9c8d7e64", cached);
  bind();
  dragAndDrop(&m_zone, id.toDragText());
  const auto inserted = m_space.spaceType();
  ASSERT_TRUE(inserted);

  model::Space other(model);
  // Taken after the first insertion and the new space, so an unchanged count means that the
  // refused drop neither added a second copy nor removed the first.
  const std::size_t objects = objectsInModel();
  // A second zone on another space, whose setter turns everything down.
  VTDropZone2 refusing;
  refusing.bind(
    other, [] { return std::optional<model::ModelObject>(); }, [](const model::ModelObject&) { return false; });
  dragAndDrop(&refusing, id.toDragText());
  EXPECT_EQ(m_space.spaceType(), inserted);
  // A removed object would have lost its handle; this one is still in the model.
  EXPECT_FALSE(inserted->handle().isNull());
  EXPECT_EQ(objectsInModel(), objects);
  EXPECT_EQ(model.getConcreteModelObjects<model::ComponentData>().size(), 1u);
}

// The window shows why a drop changed nothing; a drop taken says nothing.
TEST_F(VTDropZone2Test, aRefusedDropSaysWhyAndATakenOneSaysNothing) {
  model::ThermalZone inModel(model);
  inModel.setName("Model Zone");
  model::ThermalZone inLibrary(library);
  inLibrary.setName("Library Zone");
  model::Model source;
  model::ThermalZone cachedZone(source);
  cachedZone.setName("Cached Zone");
  const VTItemId cached = cachedComponent("6e3c9f1d-8b52-4d7a-a2e4-0f9a8b7c6d53", cachedZone);
  model::SpaceType office(model);
  office.setName("Office");
  bind();
  // The notices come from one shared object, so the spy hears the refusals of all zones.
  QSignalSpy refusals(&RefusalNotices::instance(), &RefusalNotices::refused);

  const std::vector<std::pair<VTItemId, QString>> refused = {
    {itemIdFromModelObject(inModel, false), QStringLiteral("\"Model Zone\" cannot be used here.")},
    {itemIdFromModelObject(inLibrary, false), QStringLiteral("\"Library Zone\" cannot be used here.")},
    {cached, QStringLiteral("\"Cached Zone\" cannot be used here.")},
  };
  for (const auto& [id, reason] : refused) {
    // Keeps the count at one per drop, so that front() is this drop's reason.
    refusals.clear();
    dragAndDrop(&m_zone, id.toDragText());
    ASSERT_EQ(refusals.count(), 1) << id.toDragText().toStdString();
    EXPECT_EQ(refusals.front().front().toString(), reason);
  }

  refusals.clear();
  dragAndDrop(&m_zone, itemIdFromModelObject(office, false).toDragText());
  EXPECT_EQ(m_space.spaceType()->handle(), office.handle());
  // The spy was cleared just before, so a taken drop has to stay silent by itself.
  EXPECT_EQ(refusals.count(), 0);
}

// A schedule refused for its type limits names them.
TEST(DropRefusals, aScheduleNamesTheTypeLimitsThatDoNotFit) {
  // The wanted type is optional: without it the reason names only the limits the schedule has,
  // with it also the ones needed. A schedule without limits gets the general text, since there is
  // nothing to name.
  model::Model model;
  model::ScheduleTypeLimits limits(model);
  limits.setName("Temperature Limits");
  limits.setUnitType("Temperature");
  model::ScheduleConstant limited(model);
  limited.setName("Setpoint");
  ASSERT_TRUE(limited.setScheduleTypeLimits(limits));
  model::ScheduleConstant free(model);
  free.setName("Anything");

  EXPECT_EQ(DropRefusals::reasonFor(limited),
            QStringLiteral("\"Setpoint\" cannot be used here: its schedule type limits \"Temperature Limits\" do "
                           "not fit."));
  // Describes a dimensionless schedule between 0 and 1, which cannot match the Temperature limits
  // above.
  model::ScheduleType fractional;
  fractional.className = "Lights";
  fractional.scheduleDisplayName = "Lighting";
  fractional.unitType = "Dimensionless";
  fractional.lowerLimitValue = 0.0;
  fractional.upperLimitValue = 1.0;
  // The expected name is asked of the registry, so the test does not depend on how it words the
  // range.
  const QString wanted =
    QString::fromStdString(model::ScheduleTypeRegistrySingleton::instance().getDefaultName(fractional));
  EXPECT_EQ(DropRefusals::reasonFor(limited, fractional),
            QStringLiteral("\"Setpoint\" cannot be used here: its schedule type limits \"Temperature Limits\" do "
                           "not fit (needed: %1).")
              .arg(wanted));
  EXPECT_EQ(DropRefusals::reasonFor(free), QStringLiteral("\"Anything\" cannot be used here."));
}

// The copy is made before the setter runs, so an exception there must undo it just as a refusal
// does, and must not escape into the event handling.
TEST_F(VTDropZone2Test, aSetterThatThrowsIsCaughtAndItsCopyRemoved) {
  const model::SpaceType libraryType(library);
  bind();
  m_throwOnSet = true;
  const std::size_t before = objectsInModel();
  // Has to exist before the drop, as it only holds what is logged during its lifetime.
  const test::LogCapture log("vantora\\.VTDropZone2");

  dragAndDrop(&m_zone, itemIdFromModelObject(libraryType, false).toDragText());

  EXPECT_TRUE(log.contains(Error, "setter failed"));
  EXPECT_EQ(objectsInModel(), before);
  EXPECT_FALSE(m_space.spaceType());
}

TEST_F(VTDropZone2Test, badDropsCallNoSetter) {
  const model::SpaceType office(model);
  const QString good = itemIdFromModelObject(office, false).toDragText();
  bind();

  // A move is turned down on entering, before the text is looked at; the same text is taken as a
  // copy at the end of this test.
  EXPECT_FALSE(dragAndDrop(&m_zone, good, Qt::MoveAction).enterAccepted);
  dragAndDrop(&m_zone, QStringLiteral("no id at all"));
  dragAndDrop(&m_zone, QString());
  // A well-formed id that names this model as its source, but an object that is not in it.
  dragAndDrop(&m_zone, VTItemId("{00000000-0000-0000-0000-000000000001}", sourceIdOfModel(model), false, "")
                           .toDragText());
  // Names the online library, but the resolver's table has no such entry.
  dragAndDrop(&m_zone, VTItemId("not-cached", qmxSourceId, false, "").toDragText());
  EXPECT_EQ(m_sets, 0);

  m_zone.setLocked(true);
  EXPECT_FALSE(m_zone.acceptDrops());
  dragAndDrop(&m_zone, good);
  EXPECT_EQ(m_sets, 0);
  m_zone.setLocked(false);
  EXPECT_TRUE(m_zone.acceptDrops());
  // The same text now reaches the setter, which shows that the earlier attempts failed for their
  // circumstances and not for the id.
  dragAndDrop(&m_zone, good);
  EXPECT_EQ(m_sets, 1);
}

// The zone follows the object whose field it edits. Once that object is gone there is nothing to
// write to, so the zone stops accepting and the setter, which still holds a handle to it, is not
// called.
TEST_F(VTDropZone2Test, aRemovedRowObjectRefusesLaterDrops) {
  const model::SpaceType office(model);
  bind();
  m_space.remove();
  EXPECT_FALSE(m_zone.acceptDrops());
  dragAndDrop(&m_zone, itemIdFromModelObject(office, false).toDragText());
  EXPECT_EQ(m_sets, 0);
}

TEST_F(VTDropZone2Test, theReferencedObjectRemovedEmptiesTheLabel) {
  model::SpaceType office(model);
  office.setName("Office");
  m_space.setSpaceType(office);
  bind();
  ASSERT_EQ(m_zone.text(), "Office");
  office.remove();
  // A rename shows at once, but the label is checked here only after pending work has run.
  settle();
  EXPECT_TRUE(m_zone.text().isEmpty());
}

TEST_F(VTDropZone2Test, aLeftClickReportsAnItemForTheValue) {
  bind();
  QSignalSpy clicks(&m_zone, &VTDropZone2::itemClicked);
  QTest::mouseClick(&m_zone, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 0);  // the field is empty

  // Set on the model and not by a drop, so no item exists yet and the click has to make one from
  // the current value.
  model::SpaceType office(model);
  m_space.setSpaceType(office);
  QTest::mouseClick(&m_zone, Qt::RightButton);
  EXPECT_EQ(clicks.count(), 0);
  QTest::mouseClick(&m_zone, Qt::LeftButton);
  ASSERT_EQ(clicks.count(), 1);
  auto* item = clicks.front().front().value<VTItem*>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->itemId().itemId(), toQString(office.handle()));
  EXPECT_FALSE(item->itemId().isDefaulted());
  EXPECT_TRUE(item->isRemoveButtonVisible());
}

// A locked zone still lets its value be inspected, but not removed. The item is marked as
// defaulted for that purpose, although the space type is set on the space itself, and so it shows
// no remove button.
TEST_F(VTDropZone2Test, aLockedZoneReportsAReadOnlyItem) {
  model::SpaceType office(model);
  m_space.setSpaceType(office);
  bind();
  m_zone.setLocked(true);
  EXPECT_EQ(styleOf(&m_zone), "100");
  QSignalSpy clicks(&m_zone, &VTDropZone2::itemClicked);
  QTest::mouseClick(&m_zone, Qt::LeftButton);
  ASSERT_EQ(clicks.count(), 1);
  auto* item = clicks.front().front().value<VTItem*>();
  EXPECT_TRUE(item->itemId().isDefaulted());
  EXPECT_FALSE(item->isRemoveButtonVisible());
}

// Goes through the two cases in which a request must do nothing, no reset callback and a locked
// zone, before the one that clears the field. The signal is expected only in the last.
TEST_F(VTDropZone2Test, theItemsRemoveRequestResetsTheFieldUnlessLockedOrWithoutReset) {
  model::SpaceType office(model);
  m_space.setSpaceType(office);
  // Read before the removal, to compare with what the signal carries.
  const auto parent = office.parent();
  bind(false);
  QSignalSpy removals(&m_zone, &VTDropZone2::objectRemoved);
  m_zone.onItemRemoveClicked();
  EXPECT_TRUE(m_space.spaceType());

  // Binding again supplies the reset callback, so that the lock alone stops the next request.
  bind(true);
  m_zone.setLocked(true);
  m_zone.onItemRemoveClicked();
  EXPECT_TRUE(m_space.spaceType());
  EXPECT_EQ(removals.count(), 0);

  m_zone.setLocked(false);
  // The click makes the zone create its item, through which the request is then sent.
  QTest::mouseClick(&m_zone, Qt::LeftButton);
  QPointer<VTItem> item = m_zone.item();
  ASSERT_TRUE(item);
  item->onRemoveClicked();
  EXPECT_FALSE(m_space.spaceType());
  EXPECT_TRUE(m_zone.text().isEmpty());
  ASSERT_EQ(removals.count(), 1);
  EXPECT_EQ(removals.front().front().value<std::optional<model::ParentObject>>().has_value(), parent.has_value());
  // The item that asked outlives its own handler.
  EXPECT_TRUE(item);
  // The item's deletion was deferred, so it goes only once pending events have run.
  settle();
  EXPECT_FALSE(item);
}

// A click into the inspector also takes the focus from the zone. Reporting "no item" then would
// empty the inspector the user is about to work in, so the report is held back while the pointer
// is over it.
TEST_F(VTDropZone2Test, losingMouseFocusReportsNoItemUnlessThePointerIsOverTheInspector) {
  model::SpaceType office(model);
  bind();
  m_zone.enableClickFocus();
  EXPECT_EQ(m_zone.focusPolicy(), Qt::ClickFocus);
  QSignalSpy focus(&m_zone, &VTDropZone2::inFocus);
  QSignalSpy clicks(&m_zone, &VTDropZone2::itemClicked);

  sendFocus(&m_zone, true);
  EXPECT_EQ(focus.count(), 0);  // nothing shown, nothing to focus
  EXPECT_EQ(styleOf(&m_zone), "000");

  m_space.setSpaceType(office);
  sendFocus(&m_zone, true);
  ASSERT_EQ(focus.count(), 1);
  EXPECT_EQ(styleOf(&m_zone), "010");

  m_resolver->mouseOverInspectorView = true;
  sendFocus(&m_zone, false);
  // The loss of focus itself is still reported, with false; only the click signal is held back.
  EXPECT_EQ(focus.count(), 2);
  EXPECT_EQ(focus.back().at(0).toBool(), false);
  EXPECT_EQ(clicks.count(), 0);

  m_resolver->mouseOverInspectorView = false;
  sendFocus(&m_zone, false);
  ASSERT_EQ(clicks.count(), 1);
  // A null item is how the zone says that nothing is selected any more.
  EXPECT_EQ(clicks.front().front().value<VTItem*>(), nullptr);
}

// The field has a value here, so it is the missing enableClickFocus() that keeps the look at
// "000", not an empty field as in the test above.
TEST_F(VTDropZone2Test, withoutClickFocusTheZoneNeverTakesTheFocusedLook) {
  model::SpaceType office(model);
  m_space.setSpaceType(office);
  bind();
  QSignalSpy focus(&m_zone, &VTDropZone2::inFocus);
  sendFocus(&m_zone, true);
  EXPECT_EQ(focus.count(), 0);
  EXPECT_EQ(styleOf(&m_zone), "000");
}

TEST_F(VTDropZone2Test, followsOtherObjectsOnceEachAndForgetsThoseDropped) {
  model::ThermalZone zone(model);
  // The same object twice: one rename must lead to one refresh, not to two.
  std::vector<model::ModelObject> others = {zone, zone};
  m_zone.bind(
      m_space,
      [this]() -> std::optional<model::ModelObject> {
        ++m_gets;
        return std::nullopt;
      },
      [](const model::ModelObject&) { return false; }, std::nullopt, std::nullopt,
      [&others](const model::ModelObject&) { return others; });
  // Binding reads the value too, so the count starts afresh before the change under test.
  m_gets = 0;
  zone.setName("Renamed");
  EXPECT_EQ(m_gets, 1);

  others.clear();
  // The list of followed objects is asked for again on a refresh; now that it is empty, the zone
  // lets go of the thermal zone.
  m_zone.refresh();
  m_gets = 0;
  zone.setName("Renamed Again");
  EXPECT_EQ(m_gets, 0);
}

// Both bindings count into m_gets, so a 0 after renaming the first space means that neither getter
// ran.
TEST_F(VTDropZone2Test, aSecondBindStopsFollowingTheFirstObject) {
  bind();
  const model::Space other(model);
  m_space.setName("First");
  m_zone.bind(
      other,
      [this]() -> std::optional<model::ModelObject> {
        ++m_gets;
        return std::nullopt;
      },
      [](const model::ModelObject&) { return false; });
  m_gets = 0;
  m_space.setName("First Renamed");
  EXPECT_EQ(m_gets, 0);
}

// Whether the value is a default is decided by the last callback, not by the field. It returns
// true for the bound space, so the last digit of the look turns to 1. The getter dereferences the
// space type, so it must be set before binding.
TEST_F(VTDropZone2Test, aDefaultedFieldShowsGreenText) {
  model::SpaceType office(model);
  m_space.setSpaceType(office);
  const model::Space space = m_space;
  m_zone.bind(
      space,
      [space]() -> std::optional<model::ModelObject> { return model::ModelObject(*space.spaceType()); },
      [](const model::ModelObject&) { return false; }, std::nullopt,
      [space](const model::ModelObject& bound) { return bound == space; });
  EXPECT_EQ(styleOf(&m_zone), "001");
  EXPECT_TRUE(m_zone.findChild<QLabel*>()->styleSheet().contains(
      "QLabel[style=\"001\"] { color:green; background:#ffffff; } "));
}
