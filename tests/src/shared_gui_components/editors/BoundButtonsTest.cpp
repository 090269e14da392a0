// The switch and the check boxes, bound to flags of a real model.

#include "src/shared_gui_components/BoundEditorSupport.hpp"

#include <shared_gui_components/editors/VTCheckBox3.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vantora;
using vantora::test::LogCapture;
using vantora::test::sendFocus;
using vantora::test::styleOf;

namespace {

using Getter = std::function<bool()>;
using Setter = std::optional<std::function<void(bool)>>;
using BoolSetter = std::optional<std::function<bool(bool)>>;
using Reset = std::optional<std::function<void()>>;
using Query = std::optional<std::function<bool()>>;

// A space's "part of total floor area" flag (true and defaulted when empty),
// counting the writes.
class FlagField
{
 public:
  // Captures a copy of the space. The copy refers to the same model object, so it sees values
  // written through the member.
  Getter get() {
    return [space = space] { return space.partofTotalFloorArea(); };
  }
  Setter set() {
    // Captures this for the counter, so the field must outlive each button bound to it and must
    // not be moved.
    return std::function<void(bool)>([this](bool value) {
      ++writes;
      space.setPartofTotalFloorArea(value);
    });
  }
  Query isDefaulted() {
    return std::function<bool()>([space = space] { return space.isPartofTotalFloorAreaDefaulted(); });
  }
  Reset reset() {
    // The lambda is mutable because resetting changes the captured copy, which would otherwise be
    // const.
    return std::function<void()>([space = space]() mutable { space.resetPartofTotalFloorArea(); });
  }

  // Declared before space, which is constructed from it; members are initialised in this order.
  model::Model model;
  model::Space space{model};
  // Counts only writes made through set(). Tests that change the space directly leave it alone,
  // and so can tell a click from a model change.
  int writes = 0;
};

// The grid's check box: green once the event loop has turned, when the field
// is defaulted; focused and locked images over that.
TEST(CheckBox3, styleFollowsDefaultedFocusedAndLockedStates) {
  FlagField field;
  VTCheckBox3 box;
  EXPECT_FALSE(box.isEnabled());
  EXPECT_EQ(box.focusPolicy(), Qt::NoFocus);

  // Getter and setter are followed by the optional extras, named one by one, so a test can leave
  // out those it does not need.
  box.bind(field.space, {field.get(), field.set(), {.reset = field.reset(), .isDefaulted = field.isDefaulted()}});
  EXPECT_TRUE(box.isEnabled());
  EXPECT_TRUE(box.isChecked());
  // The value shows as soon as the box is bound, but the style is filled in only after the event
  // loop has turned, hence the wait on the next line.
  EXPECT_TRUE(styleOf(&box).isEmpty());
  EXPECT_TRUE(QTest::qWaitFor([&box] { return styleOf(&box) == "001"; }));
  // Showing the model's value must not write it back.
  EXPECT_EQ(field.writes, 0);

  box.enableClickFocus();
  EXPECT_EQ(box.focusPolicy(), Qt::ClickFocus);
  QSignalSpy inFocus(&box, &VTCheckBox3::inFocus);
  sendFocus(&box, true);
  // The steps of this test show the three digits at work: the last is 1 while the field is
  // defaulted, the middle one joins with focus, and the first with the lock.
  EXPECT_EQ(styleOf(&box), "011");
  EXPECT_EQ(inFocus.at(0), (QVariantList{true, true}));

  box.setLocked(true);
  EXPECT_FALSE(box.isEnabled());
  EXPECT_EQ(styleOf(&box), "111");
  box.setLocked(false);
  sendFocus(&box, false);
  EXPECT_EQ(styleOf(&box), "001");
}

TEST(CheckBox3, clickingWritesThroughEitherSetterKindAndNotWithout) {
  FlagField field;
  {
    VTCheckBox3 box;
    box.bind(field.space, {field.get(), field.set()});
    QSignalSpy inFocus(&box, &VTCheckBox3::inFocus);
    box.click();
    EXPECT_FALSE(field.space.partofTotalFloorArea());
    EXPECT_EQ(field.writes, 1);
    // The click alone emits the signal; no focus event was sent.
    EXPECT_EQ(inFocus.count(), 1);
  }
  {
    int boolWrites = 0;
    VTCheckBox3 box;
    // This setter returns a bool where the one above returns nothing, and bind() takes either. The
    // flag was left false by the first block, so this click turns it back to true.
    box.bind(field.space, {field.get(), BoolSetter([&](bool value) {
                             ++boolWrites;
                             return field.space.setPartofTotalFloorArea(value);
                           })});
    box.click();
    EXPECT_TRUE(field.space.partofTotalFloorArea());
    EXPECT_EQ(boolWrites, 1);
  }
  {
    VTCheckBox3 box;
    // An empty setter makes the binding read-only. The box still toggles on a click, so it now
    // differs from the model, which keeps true.
    box.bind(field.space, {field.get(), Setter()});
    box.click();
    EXPECT_FALSE(box.isChecked());
    EXPECT_TRUE(field.space.partofTotalFloorArea());
  }
}

TEST(CheckBox3, aModelChangeThatKeepsTheValueLeavesTheBoxAndItsStyle) {
  FlagField field;
  VTCheckBox3 box;
  box.bind(field.space, {field.get(), field.set(), {.isDefaulted = field.isDefaulted()}});
  EXPECT_TRUE(QTest::qWaitFor([&box] { return styleOf(&box) == "001"; }));

  // No longer defaulted, same value: nothing changes on screen.
  field.space.setPartofTotalFloorArea(true);
  // The flag went from defaulted true to explicitly true. The box refreshes its style only along
  // with its value, so the digit for defaulted stays.
  EXPECT_EQ(styleOf(&box), "001");
  field.space.setPartofTotalFloorArea(false);
  EXPECT_FALSE(box.isChecked());
  // The value did change this time, so the style is brought up to date within the same call,
  // without waiting for the event loop.
  EXPECT_EQ(styleOf(&box), "000");
}

TEST(CheckBox3, repeatedBindsWriteOncePerClick) {
  FlagField field;
  VTCheckBox3 box;
  for (int i = 0; i < 3; ++i) {
    // Each bind must replace the one before. If the old connections stayed, the single click below
    // would write three times.
    box.bind(field.space, {field.get(), field.set()});
  }
  box.click();
  EXPECT_EQ(field.writes, 1);
}

TEST(CheckBox3, aThrowingSetterIsLoggedAndTheModelsValueShows) {
  FlagField field;
  LogCapture log("vantora.VTCheckBox");
  VTCheckBox3 box;
  box.bind(field.space, {field.get(), Setter([](bool) { throw std::runtime_error("flag refused"); })});
  box.click();
  EXPECT_TRUE(log.contains(Error, "flag refused"));
  // The click had already unchecked the box, so it must be set back to the model's value, which is
  // still true. The exception is caught on the way and does not reach the caller of click().
  EXPECT_TRUE(box.isChecked());
}

// Every bound button unbinds when its object leaves the model.
TEST(BoundButtons, removalUnbindsEveryKind) {
  FlagField field;
  VTCheckBox3 box;
  VTCheckBox2 pushBox;
  VTGreyCheckBox2 grey;
  VTSwitch2 slider;
  box.bind(field.space, {field.get(), field.set()});
  pushBox.bind(field.space, {field.get(), field.set()});
  grey.bind(field.space, {field.get(), field.set()});
  slider.bind(field.space, {field.get(), field.set()});
  // The switch is left out because it is enabled even before it is bound, so its state would prove
  // nothing.
  ASSERT_TRUE(box.isEnabled() && pushBox.isEnabled() && grey.isEnabled());

  // Removes the object while all four buttons are bound to it. From here on none of them may call
  // its getter or setter.
  field.space.remove();
  EXPECT_FALSE(box.isEnabled());
  EXPECT_FALSE(pushBox.isEnabled());
  EXPECT_FALSE(grey.isEnabled());
  EXPECT_TRUE(slider.isEnabled());

  // Unbound, a click changes only the button.
  slider.click();
  // The switch was checked from the model's true, so the click turns it off, while the write count
  // stays at zero.
  EXPECT_FALSE(slider.isChecked());
  EXPECT_EQ(field.writes, 0);
}

TEST(Switch2, showsTheModelAndWritesClicksThatChangeIt) {
  FlagField field;
  VTSwitch2 slider;
  EXPECT_TRUE(slider.isEnabled());
  EXPECT_EQ(slider.objectName(), "OnOffSliderButton");
  EXPECT_EQ(slider.size(), QSize(63, 21));
  QSignalSpy clicked(&slider, &QPushButton::clicked);

  // Bound twice on purpose: the click below must still write once.
  for (int i = 0; i < 2; ++i) {
    slider.bind(field.space, {field.get(), field.set(), {.reset = field.reset(), .isDefaulted = field.isDefaulted()}});
  }
  EXPECT_TRUE(slider.isChecked());
  // The spy was in place before binding, so this shows that taking over the model's value does not
  // count as a click.
  EXPECT_EQ(clicked.count(), 0);

  slider.click();
  EXPECT_EQ(field.writes, 1);
  EXPECT_FALSE(field.space.partofTotalFloorArea());

  field.space.setPartofTotalFloorArea(true);
  EXPECT_TRUE(slider.isChecked());
  // Still the one from slider.click(): the model change moved the switch without emitting the
  // signal.
  EXPECT_EQ(clicked.count(), 1);

  slider.makeTrueFalse();
  EXPECT_EQ(slider.objectName(), "TrueFalseSliderButton");

  slider.unbind();
  field.space.setPartofTotalFloorArea(false);
  // The model is now false, but an unbound switch no longer follows it and keeps the last value it
  // showed.
  EXPECT_TRUE(slider.isChecked());
}

TEST(GreyCheckBox2, followsTheModelAndWritesToggles) {
  model::Model model;
  model::ThermalZone zone(model);
  VTGreyCheckBox2 grey;
  EXPECT_FALSE(grey.isEnabled());
  EXPECT_EQ(grey.objectName(), "StandardGrayButton");
  int writes = 0;
  // The setter holds references to the counter and the zone, so both are declared ahead of the
  // binding and live to the end of the test.
  grey.bind(zone, {[zone] { return zone.useIdealAirLoads(); }, Setter([&](bool value) {
                     ++writes;
                     zone.setUseIdealAirLoads(value);
                   })});
  // Compares with the model and not with a fixed value, so the test does not depend on the zone's
  // default.
  EXPECT_EQ(grey.isChecked(), zone.useIdealAirLoads());
  grey.click();
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(grey.isChecked(), zone.useIdealAirLoads());

  zone.setUseIdealAirLoads(!zone.useIdealAirLoads());
  EXPECT_EQ(grey.isChecked(), zone.useIdealAirLoads());
  // The toggle caused by the model must not be written back, or the count would be 2.
  EXPECT_EQ(writes, 1);

  grey.unbind();
  EXPECT_FALSE(grey.isEnabled());
}

TEST(CheckBox2, isAFlatButtonStyledByItsState) {
  FlagField field;
  VTCheckBox2 pushBox;
  EXPECT_FALSE(pushBox.isEnabled());
  pushBox.bind(field.space, {field.get(), field.set(), {.isDefaulted = field.isDefaulted()}});
  // The style is there right after binding, whereas VTCheckBox3 needs a turn of the event loop for
  // it.
  EXPECT_EQ(styleOf(&pushBox), "001");
  pushBox.click();
  EXPECT_EQ(field.writes, 1);
  EXPECT_FALSE(field.space.partofTotalFloorArea());
}

// A count of selected rows, the count of rows that can be selected, and the state the box should
// show for them.
struct SelectionCase
{
  int selected;
  int selectable;
  Qt::CheckState state;
};

class SelectAll : public testing::TestWithParam<SelectionCase>
{};

TEST_P(SelectAll, showsNoneSomeOrAllWithoutSignals) {
  VTSelectAllCheckBox box;
  EXPECT_TRUE(box.isTristate());
  // Starts in the middle state so that the none and all cases really change the box; a missing
  // signal then means it was held back, not that nothing happened.
  box.setCheckState(Qt::PartiallyChecked);
  QSignalSpy changed(&box, &QCheckBox::stateChanged);
  box.onGridRowSelectionChanged(GetParam().selected, GetParam().selectable);
  EXPECT_EQ(box.checkState(), GetParam().state);
  EXPECT_EQ(changed.count(), 0);
}

// The last case has nothing to select. Both counts are equal, as when all rows are selected, but
// the box must read unchecked.
INSTANTIATE_TEST_SUITE_P(BoundButtons, SelectAll,
                         testing::Values(SelectionCase{0, 10, Qt::Unchecked}, SelectionCase{10, 10, Qt::Checked},
                                         SelectionCase{3, 10, Qt::PartiallyChecked},
                                         SelectionCase{0, 0, Qt::Unchecked}));

}  // namespace
