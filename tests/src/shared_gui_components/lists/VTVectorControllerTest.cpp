/*
 * Checks how vector controllers pass requests to their hooks, how one attached to a model object
 * reports ids and notices, and how item ids are looked up. FieldTargetController closes the
 * circle: a drop sets a pointer field, the model answers with a relationship change, and the ids
 * are reported again. Changes of the attached object arrive at once. Objects added to or removed
 * from the model arrive through a queue that test::settle() empties, and need a test::ModelNotices
 * feed. The lookups go through the resolver set on the one test application, which has to be taken
 * off again.
 */
#include "src/shared_gui_components/ListTestSupport.hpp"

#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/lists/ModelObjectVectorController.hpp>
#include <shared_gui_components/lists/VTVectorController.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/idd/VT_Space_FieldEnums.hpp>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <boost/optional.hpp>
#include <boost/optional/optional_io.hpp>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace vantora;

namespace {

// Records which of the base's request operations the slots reached.
class RecordingController : public VTVectorController
{
 public:
  // No ids are needed, since only the requests are recorded.
  std::vector<VTItemId> makeVector() override { return {}; }
  // Notes whether the item was null rather than which item it was: null gives "remove 1", a real
  // one "remove 0".
  void onRemoveItem(VTItem* item) override { calls.push_back("remove " + std::to_string(item == nullptr)); }
  void onReplaceItem(VTItem* /*currentItem*/, const VTItemId& id) override {
    calls.push_back("replace " + toString(id.itemId()));
  }
  void onDrop(const VTItemId& id) override { calls.push_back("drop " + toString(id.itemId())); }
  void onMakeNewItem() override { calls.push_back("new"); }

  std::vector<std::string> calls;
};

// A drop zone's controller as inspectors write them: it shows the object a
// pointer field of the attached object names, reports again when that field
// changes, and takes a drop on its entry as a drop on the zone. It also
// counts what reaches each hook.
class FieldTargetController : public ModelObjectVectorController
{
 public:
  // The field is kept as a signed int so that it compares directly with the index in a
  // relationship notice; calls into the model cast it to unsigned.
  explicit FieldTargetController(int field) : m_field(field) {}

  using ModelObjectVectorController::change;
  using ModelObjectVectorController::changeRelationship;
  using ModelObjectVectorController::dataChange;
  using ModelObjectVectorController::m_model;
  using ModelObjectVectorController::m_modelObject;

  // Gives one id while the field points at an object, and none when the field is empty or nothing
  // is attached. The target is read afresh on each call, so nothing has to be kept in step with
  // the model.
  std::vector<VTItemId> makeVector() override {
    if (m_modelObject) {
      if (auto target = m_modelObject->getModelObjectTarget<model::ModelObject>(static_cast<unsigned>(m_field))) {
        return {itemIdFromModelObject(*target, false)};
      }
    }
    return {};
  }

  void onChangeRelationship(const model::ModelObject& /*modelObject*/, int index, Handle /*newHandle*/,
                            Handle /*oldHandle*/) override {
    ++relationshipChanges;
    // Only a change of the watched field alters what makeVector() gives; other pointer fields are
    // counted but cause no report.
    if (index == m_field) {
      reportItems();
    }
  }
  void onDataChange(const model::ModelObject& /*modelObject*/) override { ++dataChanges; }
  void onChange(const model::ModelObject& /*modelObject*/) override { ++changes; }
  // Type and handle are kept beside the object because the object may have left the model by the
  // time this runs, and then its own handle is null.
  void onObjectAdded(const model::ModelObject& modelObject, const IddObjectType& type, const UUID& handle) override {
    added.push_back({modelObject, type, handle});
  }
  void onObjectRemoved(const model::ModelObject& modelObject, const IddObjectType& type, const UUID& handle) override {
    removed.push_back({modelObject, type, handle});
  }
  // The zone holds a single entry, so replacing the entry and dropping on the zone mean the same,
  // and the current item is not needed.
  void onReplaceItem(VTItem* /*currentItem*/, const VTItemId& replacementItemId) override {
    onDrop(replacementItemId);
  }
  // Only sets the field. The report is not made here but follows from the relationship change that
  // setPointer() causes. Without an attached object, or with an id that finds none, the drop is
  // ignored.
  void onDrop(const VTItemId& itemId) override {
    if (!m_modelObject) {
      return;
    }
    if (auto object = getModelObject(itemId)) {
      m_modelObject->setPointer(static_cast<unsigned>(m_field), object->handle());
    }
  }

  // One add or remove notice, stored by value so that it can be checked after the object itself is
  // gone.
  struct Notice
  {
    model::ModelObject object;
    IddObjectType type;
    UUID handle;
  };

  int relationshipChanges = 0;
  int dataChanges = 0;
  int changes = 0;
  std::vector<Notice> added;
  std::vector<Notice> removed;

 private:
  int m_field;
};

// The space exists before a test attaches the controller or starts a feed, so its own creation
// does not appear among the notices.
class ModelObjectVectorControllerTest : public test::WithModelDocument
{
 protected:
  model::Space space{model};
  FieldTargetController controller{VT_SpaceFields::DefaultConstructionSetName};
};

}  // namespace

TEST(VTVectorController, slotsForwardToTheRequestOperations) {
  RecordingController controller;
  const VTItemId id(QStringLiteral("x"), QStringLiteral("s"), false, QString());
  // The slots are called with a null item on purpose: they have to pass it on unchanged, and the
  // hook must cope with it.
  controller.removeItem(nullptr);
  controller.replaceItem(nullptr, id);
  controller.drop(id);
  controller.makeNewItem();
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"remove 1", "replace x", "drop x", "new"}));
  EXPECT_EQ(controller.parent(), nullptr);
}

TEST(VTVectorController, anAlwaysEmptyControllerReportsNothingAndIgnoresRequests) {
  AlwaysEmptyDropZoneVectorController controller;
  QSignalSpy reported(&controller, &VTVectorController::itemIds);
  const VTItemId id(QStringLiteral("x"), QStringLiteral("s"), false, QString());
  controller.drop(id);
  controller.replaceItem(nullptr, id);
  // None of the four requests may cause a report, so the count below holds only the two explicit
  // ones.
  controller.removeItem(nullptr);
  controller.makeNewItem();
  controller.reportItems();
  controller.reportItems();
  // Each reportItems() emits, even when the list is the same as last time, and an empty list is
  // reported as well.
  ASSERT_EQ(reported.count(), 2);
  EXPECT_TRUE(reported.at(1).at(0).value<std::vector<VTItemId>>().empty());
}

TEST(VTVectorController, idVectorsCompareElementByElementThroughTheMetaType) {
  const VTItemId a(QStringLiteral("a"), QStringLiteral("s"), false, QString());
  const VTItemId b(QStringLiteral("b"), QStringLiteral("s"), false, QString());
  // A QVariant compares its contents only if the type's equality is known to the meta type system.
  // Without that, signal arguments holding these vectors could not be compared by value.
  const auto same = QVariant::fromValue(std::vector<VTItemId>{a, b});
  EXPECT_EQ(same, QVariant::fromValue(std::vector<VTItemId>{a, b}));
  // The same ids in another order, or fewer of them, make a different vector.
  EXPECT_NE(same, QVariant::fromValue(std::vector<VTItemId>{b, a}));
  EXPECT_NE(same, QVariant::fromValue(std::vector<VTItemId>{a}));
}

TEST_F(ModelObjectVectorControllerTest, attachingTwiceWatchesOnce) {
  test::ModelNotices feed(model);
  controller.attach(space);
  controller.attach(space);
  // Attaching the space's own model after the space must neither watch twice nor let go of the
  // space.
  controller.attach(model);
  ASSERT_TRUE(space.setName("Office"));
  // One rename must reach each hook once; a second connection from the repeated attach would make
  // it 2.
  EXPECT_EQ(controller.changes, 1);
  EXPECT_EQ(controller.dataChanges, 1);

  model::SpaceType spaceType(model);
  EXPECT_TRUE(controller.added.empty());  // queued: nothing yet
  // The added notice is delivered through the event queue, so it is there only after this.
  test::settle();
  ASSERT_EQ(controller.added.size(), 1u);
  EXPECT_EQ(controller.added[0].object, spaceType);
  EXPECT_EQ(controller.added[0].type, IddObjectType(IddObjectType::VT_SpaceType));
  EXPECT_EQ(controller.added[0].handle, spaceType.handle());
  ASSERT_TRUE(controller.m_modelObject);
  EXPECT_EQ(*controller.m_modelObject, space);
}

TEST_F(ModelObjectVectorControllerTest, detachingEndsAllWatching) {
  // The feed is running, so the silence checked below comes from the detach and not from a missing
  // source of notices.
  test::ModelNotices feed(model);
  controller.attach(space);
  controller.detach();
  EXPECT_FALSE(controller.m_modelObject);
  EXPECT_FALSE(controller.m_model);
  ASSERT_TRUE(space.setName("Office"));
  model::DefaultConstructionSet set(model);
  // Name, relationship, added and removed object: every kind of event that the controller has a
  // hook for takes place once it is detached.
  ASSERT_TRUE(space.setDefaultConstructionSet(set));
  set.remove();
  test::settle();
  EXPECT_EQ(controller.changes + controller.dataChanges + controller.relationshipChanges, 0);
  EXPECT_TRUE(controller.added.empty());
  EXPECT_TRUE(controller.removed.empty());

  // The change slots do nothing while no object is attached.
  controller.change();
  controller.dataChange();
  // The arguments do not matter here, since the slot has to give up before it looks at them.
  controller.changeRelationship(3, Handle(), Handle());
  EXPECT_EQ(controller.changes + controller.dataChanges + controller.relationshipChanges, 0);
}

TEST_F(ModelObjectVectorControllerTest, reportsAgainOnlyForItsOwnField) {
  controller.attach(space);
  QSignalSpy reported(&controller, &VTVectorController::itemIds);
  model::DefaultScheduleSet scheduleSet(model);
  // A different pointer field of the same space: the hook runs, so the count goes to 1, but there
  // is no report.
  ASSERT_TRUE(space.setDefaultScheduleSet(scheduleSet));
  EXPECT_EQ(controller.relationshipChanges, 1);
  EXPECT_EQ(reported.count(), 0);

  model::DefaultConstructionSet set(model);
  ASSERT_TRUE(space.setDefaultConstructionSet(set));
  ASSERT_EQ(reported.count(), 1);
  // The report carries the new target, so the field was already set when makeVector() ran.
  EXPECT_EQ(reported.at(0).at(0).value<std::vector<VTItemId>>(),
            (std::vector<VTItemId>{itemIdFromModelObject(set, false)}));
}

TEST_F(ModelObjectVectorControllerTest, aDropOnTheShownItemIsADropOnTheZone) {
  controller.attach(space);
  model::DefaultConstructionSet first(model);
  model::DefaultConstructionSet second(model);
  // The drop finds the object through its id alone, and the space then points at it.
  controller.drop(itemIdFromModelObject(first, false));
  EXPECT_EQ(space.defaultConstructionSet(), first);
  // Stands for the entry that the zone shows. Only the id of the second set matters for the
  // outcome, not this item.
  ModelObjectItem shown(first, false, VTItemType::DropzoneRectangle);
  controller.replaceItem(&shown, itemIdFromModelObject(second, false));
  EXPECT_EQ(space.defaultConstructionSet(), second);

  // An id the document does not know changes nothing.
  model::Model elsewhere;
  controller.drop(itemIdFromModelObject(model::DefaultConstructionSet(elsewhere), false));
  EXPECT_EQ(space.defaultConstructionSet(), second);
}

TEST_F(ModelObjectVectorControllerTest, noticesOfEveryTypeArriveQueuedWithTheirOldHandle) {
  test::ModelNotices feed(model);
  controller.attach(model);
  // Two spaces and types are in play: the fixture's own space came earlier, so exactly the 2
  // objects made here are announced.
  model::SpaceType spaceType(model);
  model::Space other(model);
  // Has to be read before the removal, because afterwards the object's handle is null.
  const Handle otherHandle = other.handle();
  other.remove();
  // Added, then gone before the queue ran: the hook sees a removed object.
  EXPECT_TRUE(controller.added.empty());
  test::settle();
  // The removal does not cancel the queued add: both notices arrive, the add for an object that no
  // longer exists.
  ASSERT_EQ(controller.added.size(), 2u);
  EXPECT_EQ(controller.added[0].type, IddObjectType(IddObjectType::VT_SpaceType));
  EXPECT_EQ(controller.added[1].type, IddObjectType(IddObjectType::VT_Space));
  EXPECT_TRUE(controller.added[1].object.handle().isNull());
  // The handle travelled with the notice from the time it was queued, so a controller can still
  // tell which object was meant.
  EXPECT_EQ(controller.added[1].handle, otherHandle);
  ASSERT_EQ(controller.removed.size(), 1u);
  EXPECT_EQ(controller.removed[0].handle, otherHandle);
  EXPECT_EQ(controller.removed[0].object, controller.added[1].object);
}

TEST_F(ModelObjectVectorControllerTest, withoutAnApplicationNotifierTheModelIsKeptButNotWatched) {
  // A precondition: no feed is started in this test, and none may be left over from an earlier
  // one.
  ASSERT_EQ(test::TestApplication::instance()->notifier, nullptr);
  controller.attach(space);
  EXPECT_TRUE(controller.m_model);
  ASSERT_TRUE(space.setName("Office"));
  // Changes of the attached object come from the object itself and need no notifier; only added
  // and removed objects do.
  EXPECT_EQ(controller.changes, 1);
  model::SpaceType spaceType(model);
  test::settle();
  EXPECT_TRUE(controller.added.empty());
}

TEST_F(ModelObjectVectorControllerTest, aNoticeQueuedForAGoneControllerIsDropped) {
  test::ModelNotices feed(model);
  // Held by pointer so that the test can destroy it while notices for it are still queued.
  auto doomed = std::make_unique<FieldTargetController>(VT_SpaceFields::SpaceTypeName);
  doomed->attach(space);
  model::SpaceType spaceType(model);
  space.remove();
  // The order matters: two notices have been queued, the controller goes, and only then does the
  // queue run.
  doomed.reset();
  test::settle();
  // There is no value to compare. Getting this far without touching the destroyed controller is
  // what is tested.
  SUCCEED();
}

namespace {

// A document whose online-library cache answers with one component.
class ResolverWithComponent : public test::FakeItemResolver
{
 public:
  // Answers only for ids that come from the online source, so a lookup with any other id stays
  // empty.
  boost::optional<model::Component> findComponent(const VTItemId& itemId) const override {
    return isFromQmx(itemId) ? component : boost::none;
  }
  boost::optional<model::Component> component;
};

}  // namespace

TEST(ItemLookups, askTheCurrentDocumentAndAnswerEmptyWithoutOne) {
  auto resolver = std::make_shared<ResolverWithComponent>();
  model::Space space(resolver->model);
  // This space lives in the library, a model separate from the document's own, so its id is
  // unknown to the latter.
  model::Space libraryObject(resolver->library);
  resolver->component = model::Space(resolver->library).createComponent();
  const VTItemId modelId = itemIdFromModelObject(space, false);
  const VTItemId libraryId = itemIdFromModelObject(libraryObject, false);
  const VTItemId qmxId(QStringLiteral("6b1c9d1e-3a52-4c43-9d4f-2f6e0b7a1c55"), qmxSourceId, false, QString());

  // The first three lookups run without a document, so they have to give empty answers rather than
  // use a null resolver.
  ASSERT_EQ(test::TestApplication::instance()->resolver, nullptr);
  EXPECT_FALSE(ItemLookups::getModelObject(modelId));
  EXPECT_FALSE(ItemLookups::fromComponentLibrary(libraryId));
  EXPECT_FALSE(ItemLookups::getComponent(qmxId));

  test::TestApplication::instance()->resolver = resolver;
  EXPECT_EQ(ItemLookups::getModelObject(modelId), boost::optional<model::ModelObject>(space));
  // A general lookup also finds library objects, whereas fromComponentLibrary() does not accept
  // one of the document's own objects.
  EXPECT_EQ(ItemLookups::getModelObject(libraryId), boost::optional<model::ModelObject>(libraryObject));
  EXPECT_FALSE(ItemLookups::getModelObject(qmxId));
  EXPECT_TRUE(ItemLookups::fromComponentLibrary(libraryId));
  EXPECT_FALSE(ItemLookups::fromComponentLibrary(modelId));
  ASSERT_TRUE(ItemLookups::getComponent(qmxId));
  // Asks a second time and compares by value, so the answer has to be the resolver's component and
  // not just any.
  EXPECT_EQ(*ItemLookups::getComponent(qmxId), *resolver->component);
  EXPECT_FALSE(ItemLookups::getComponent(modelId));
  // The application outlives this test, and others expect no resolver, so it must not be left
  // behind.
  test::TestApplication::instance()->resolver.reset();
}
