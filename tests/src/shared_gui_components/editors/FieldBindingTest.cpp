// The binding every bound editor holds: its connections to the object's
// signals, the extensible group it may stand for, and the guard its bound
// functions run in.

#include "src/shared_gui_components/BoundEditorSupport.hpp"

#include <shared_gui_components/editors/FieldBinding.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace vantora;
using vantora::test::LogCapture;

namespace {

// Counts what the binding reports.
struct Editor
{
  int changes = 0;
  int removals = 0;
  int shows = 0;
  Handle removed;
  // The callbacks capture this, so an Editor must stay where it was made. The binding is the last
  // member: the counters exist before it and outlive it.
  FieldBinding binding{"vantora.TestEditor", [this] { ++changes; },
                       [this](const Handle& handle) {
                         ++removals;
                         removed = handle;
                       },
                       [this] { ++shows; }};
};

TEST(FieldBinding, followsOnlyTheObjectOfTheLastBindOncePerChange) {
  model::Model model;
  model::ThermalZone first(model);
  model::ThermalZone second(model);
  Editor editor;
  editor.binding.bind(first);
  // Binding the same object a second time must replace the connections instead of adding to them;
  // otherwise the one change below would be counted twice.
  editor.binding.bind(first);
  ASSERT_TRUE(first.setMultiplier(2));
  EXPECT_EQ(editor.changes, 1);

  editor.binding.bind(second);
  ASSERT_TRUE(first.setMultiplier(3));
  EXPECT_EQ(editor.changes, 1);
  ASSERT_TRUE(second.setMultiplier(3));
  EXPECT_EQ(editor.changes, 2);
  EXPECT_EQ(*editor.binding.modelObject(), second);

  editor.binding.unbind();
  EXPECT_FALSE(editor.binding.isBound());
  ASSERT_TRUE(second.setMultiplier(4));
  EXPECT_EQ(editor.changes, 2);
}

TEST(FieldBinding, reportsTheRemovalWithTheObjectsHandle) {
  model::Model model;
  model::ThermalZone zone(model);
  const Handle handle = zone.handle();
  Editor editor;
  editor.binding.bind(zone);
  zone.remove();
  EXPECT_EQ(editor.removals, 1);
  EXPECT_EQ(editor.removed, handle);
}

TEST(FieldBinding, endsItsConnectionsWhenDestroyed) {
  model::Model model;
  model::ThermalZone zone(model);
  int changes = 0;
  auto binding = std::make_unique<FieldBinding>(
      "vantora.TestEditor", [&changes] { ++changes; }, [](const Handle&) {}, [] {});
  binding->bind(zone);
  // The binding goes while the zone lives on, so a connection left behind would still call the
  // callback and raise the count.
  binding.reset();
  ASSERT_TRUE(zone.setMultiplier(2));
  EXPECT_EQ(changes, 0);
}

TEST(FieldBinding, aGroupBindsItsOwnerAndKnowsWhenItIsGone) {
  model::Model model;
  using V = model::PlanarSurface::Vertex;
  model::Surface surface(std::vector<V>{{0, 0, 3}, {0, 0, 0}, {1, 0, 0}, {1, 0, 3}}, model);
  Editor editor;
  // Four vertices give groups 0 to 3, and group 3 is the last one, the one popExtensibleGroup
  // takes away. The binding reports that as a single change of the owner and from then on answers
  // that its group is gone.
  editor.binding.bind(model::ModelExtensibleGroup(surface.getExtensibleGroup(3)));
  ASSERT_TRUE(editor.binding.isBound());
  EXPECT_EQ(*editor.binding.modelObject(), surface);
  EXPECT_FALSE(editor.binding.isGroupGone());

  surface.popExtensibleGroup();
  EXPECT_EQ(editor.changes, 1);
  EXPECT_TRUE(editor.binding.isGroupGone());

  LogCapture log("BOOST_ASSERT");
  // Index 7 lies past the end and yields an empty group. The binding logs a failed assertion and
  // ends unbound, although it held the surface before.
  editor.binding.bind(model::ModelExtensibleGroup(surface.getExtensibleGroup(7)));
  EXPECT_FALSE(editor.binding.isBound());
  EXPECT_TRUE(log.contains(Fatal, "!group.empty()"));
}

TEST(FieldBinding, guardLogsWhatThrowsAndWritesShowTheModelAgain) {
  Editor editor;
  LogCapture log("vantora\\.TestEditor");
  EXPECT_TRUE(editor.binding.read([] {}));
  EXPECT_FALSE(editor.binding.read([] { throw std::runtime_error("cannot read"); }));
  EXPECT_EQ(editor.shows, 0);
  // An int is no std::exception, so the log can name it only as unknown. A failed write calls the
  // show callback, taking shows from 0 to 1; a failed read does not, and neither does a write that
  // succeeds.
  EXPECT_FALSE(editor.binding.write([] { throw 42; }));
  EXPECT_EQ(editor.shows, 1);
  EXPECT_TRUE(editor.binding.write([] {}));
  EXPECT_EQ(editor.shows, 1);
  EXPECT_TRUE(log.contains(Error, "cannot read"));
  EXPECT_TRUE(log.contains(Error, "unknown exception"));
}

}  // namespace
