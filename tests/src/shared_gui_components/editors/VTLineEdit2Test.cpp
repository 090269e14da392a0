// The bound line edit and the load-name composite, bound to the names of
// objects of a real model that the suite's document resolves.

#include "src/shared_gui_components/BoundEditorSupport.hpp"
#include "src/shared_gui_components/FakeItemResolver.hpp"
#include "src/shared_gui_components/TestApplication.hpp"

#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/items/ObjectIconTable.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>

#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vantora;
using namespace std::chrono_literals;
using vantora::test::FakeItemResolver;
using vantora::test::LogCapture;
using vantora::test::sendFocus;
using vantora::test::styleOf;
using vantora::test::TestApplication;
using vantora::test::typeAndEnter;
using vantora::test::typeText;

namespace {

using NameGetter = std::function<std::string()>;
using BoolNameSetter = std::optional<std::function<bool(std::string)>>;
using Reset = std::optional<std::function<void()>>;
using IsDefaulted = std::optional<std::function<bool()>>;

// A document that resolves the model's objects, and a short item delay.
class LineEditTest : public testing::Test
{
 protected:
  // The resolver gets the same model the zone lives in, so the edit can obtain an item for it. The
  // click delay is a static setting shared by the edits, cut to 20 ms to keep the waits short.
  void SetUp() override {
    m_resolver->model = m_model;
    TestApplication::instance()->resolver = m_resolver;
    VTLineEdit2::setItemClickDelay(20ms);
  }
  // The application object and the static delay outlive the test, so both are put back for the
  // next one.
  void TearDown() override {
    TestApplication::instance()->resolver.reset();
    VTLineEdit2::setItemClickDelay(VTLineEdit2::defaultItemClickDelay);
  }

  // Binds the zone's name: a getter, a setter that refuses "Refused" and
  // throws for "Throw", and optionally a reset and a defaulted query.
  void bindName(VTLineEdit2Interface& edit, Reset reset = std::nullopt, IsDefaulted isDefaulted = std::nullopt) {
    // The callables capture this handle by value and so do not depend on the local variable after
    // the function returns. The setter lambda is mutable because it changes its own copy by
    // calling setName.
    model::ThermalZone zone = m_zone;
    edit.bind(zone, {NameGetter([zone] { return zone.nameString(); }),
                     BoolNameSetter([this, zone](std::string name) mutable {
                       // Counts attempts: a refused or throwing call is included, so a count of 0
                       // means the edit did not call the setter.
                       ++m_sets;
                       if (name == "Throw") {
                         throw std::runtime_error("names cannot throw");
                       }
                       // For "Refused" the second half is skipped and the model stays untouched.
                       // For other names, success means the model stored one, even if it had to
                       // alter it to keep names unique.
                       return name != "Refused" && zone.setName(name).has_value();
                     }),
                     {.reset = std::move(reset), .isDefaulted = std::move(isDefaulted)}});
  }

  // Finds the edit's delay timer by its object name. While the timer is active an item is still
  // due, so tests can check that none will follow without waiting for it.
  static QTimer* itemTimer(VTLineEdit2& edit) { return edit.findChild<QTimer*>(QStringLiteral("itemClickTimer")); }

  model::Model m_model;
  model::ThermalZone m_zone{m_model};
  // Shared with the application, so a test can still change the resolver's answers after SetUp has
  // installed it.
  std::shared_ptr<FakeItemResolver> m_resolver = std::make_shared<FakeItemResolver>();
  int m_sets = 0;
};

TEST_F(LineEditTest, bindingShowsTheValueFromItsStartAndEmitsNothing) {
  // Long enough not to fit, which is when the cursor position decides whether the start or the end
  // of the text is visible.
  ASSERT_TRUE(m_zone.setName("A zone with a rather long name that does not fit"));
  VTLineEdit2 edit;
  // Before its first bind an edit is disabled and has no style value.
  EXPECT_FALSE(edit.isEnabled());
  EXPECT_TRUE(styleOf(&edit).isEmpty());

  bindName(edit);
  EXPECT_TRUE(edit.isEnabled());
  EXPECT_EQ(edit.text(), "A zone with a rather long name that does not fit");
  EXPECT_EQ(edit.toolTip(), edit.text());
  EXPECT_EQ(edit.cursorPosition(), 0);
  EXPECT_FALSE(itemTimer(edit)->isActive());
  // The other tests show two of the digits: the first turns to 1 for a locked field, the last for
  // a defaulted one.
  EXPECT_EQ(styleOf(&edit), "000");
  ASSERT_TRUE(edit.modelObject());
  EXPECT_EQ(*edit.modelObject(), m_zone);
}

TEST_F(LineEditTest, leftClicksWithinTheDelayGiveOneItemForTheObject) {
  VTLineEdit2 edit;
  bindName(edit);
  QSignalSpy clicked(&edit, &VTLineEdit2::itemClicked);

  QTest::mouseClick(&edit, Qt::LeftButton);
  QTest::mouseClick(&edit, Qt::LeftButton);
  // Runs the event loop until the signal arrives or the spy gives up. The signal comes from the
  // timer, so checking right after the click would be too early.
  ASSERT_TRUE(clicked.wait());
  // The second click came while the delay was still running, so both clicks share one signal.
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_FALSE(itemTimer(edit)->isActive());

  auto* item = qobject_cast<ModelObjectItem*>(clicked.at(0).at(0).value<VTItem*>());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->modelObject(), m_zone);
  // The edit is the item's parent, so a receiver of the signal must not delete the item.
  EXPECT_EQ(item->parent(), &edit);
  EXPECT_FALSE(item->isRemoveButtonVisible());  // no reset bound

  // The same item stands for the object until the binding ends.
  QTest::mouseClick(&edit, Qt::LeftButton);
  ASSERT_TRUE(clicked.wait());
  EXPECT_EQ(clicked.at(1).at(0).value<VTItem*>(), item);
}

TEST_F(LineEditTest, rightClickNeitherEmitsNorEdits) {
  VTLineEdit2 edit;
  bindName(edit);
  QTest::mouseClick(&edit, Qt::RightButton);
  // The delay was not even started, so there is no signal to wait for.
  EXPECT_FALSE(itemTimer(edit)->isActive());
}

TEST_F(LineEditTest, aNewValueFromTheModelIsFollowedByTheItem) {
  VTLineEdit2 edit;
  bindName(edit);
  QSignalSpy clicked(&edit, &VTLineEdit2::itemClicked);

  // Changed directly in the model. The text follows at once, and an item is sent after the delay
  // although nobody clicked.
  ASSERT_TRUE(m_zone.setName("Renamed"));
  EXPECT_EQ(edit.text(), "Renamed");
  ASSERT_TRUE(clicked.wait());

  // A change that leaves the value as shown does nothing.
  ASSERT_TRUE(m_zone.setMultiplier(3));
  EXPECT_FALSE(itemTimer(edit)->isActive());
}

TEST_F(LineEditTest, aFinishedEditWritesOnceAndOnlyWhenChanged) {
  VTLineEdit2 edit;
  bindName(edit);
  QSignalSpy inFocus(&edit, &VTLineEdit2::inFocus);

  // Return without a change ends the edit but leaves the setter alone.
  QTest::keyClick(&edit, Qt::Key_Return);
  EXPECT_EQ(m_sets, 0);

  typeAndEnter(&edit, QStringLiteral("Office"));
  EXPECT_EQ(m_sets, 1);
  EXPECT_EQ(m_zone.nameString(), "Office");
  // One signal for the two finished edits together, since the spy was already listening at the
  // first Return.
  EXPECT_EQ(inFocus.count(), 1);
  // The user's own edit is no change from the model: no item follows.
  EXPECT_FALSE(itemTimer(edit)->isActive());
}

// A name is the user's: the engine's separators in it are the export's to
// write whole, and the model keeps the name as typed.
TEST_F(LineEditTest, aNameWithTheEnginesSeparatorsIsKeptAsTyped) {
  VTLineEdit2 edit;
  bindName(edit);
  typeAndEnter(&edit, QStringLiteral("Office, North; Level 2!"));
  EXPECT_EQ(m_zone.nameString(), "Office, North; Level 2!");
  EXPECT_EQ(edit.text(), QStringLiteral("Office, North; Level 2!"));
}

TEST_F(LineEditTest, aRefusedOrFailingEditBringsTheModelsValueBack) {
  ASSERT_TRUE(m_zone.setName("Kept"));
  VTLineEdit2 edit;
  LogCapture log("vantora.VTLineEdit");
  bindName(edit);
  QSignalSpy clicked(&edit, &VTLineEdit2::itemClicked);

  // The setter returns false, so the edit reads the model again and replaces "Refused" with
  // "Kept".
  typeAndEnter(&edit, QStringLiteral("Refused"));
  EXPECT_EQ(edit.text(), "Kept");
  // A value brought back is followed by an item, unlike an edit that the setter accepts.
  ASSERT_TRUE(clicked.wait());

  // The exception does not leave the edit: it is logged as an error, and the text goes back just
  // as after a refusal.
  typeAndEnter(&edit, QStringLiteral("Throw"));
  EXPECT_EQ(edit.text(), "Kept");
  EXPECT_TRUE(log.contains(Error, "names cannot throw"));
}

TEST_F(LineEditTest, aFieldWithoutSetterIsLockedAndReadOnly) {
  VTLineEdit2 edit;
  model::ThermalZone zone = m_zone;
  // The empty optional stands for a missing setter, and that alone locks the field.
  edit.bind(zone, {NameGetter([zone] { return zone.nameString(); }), BoolNameSetter()});
  EXPECT_TRUE(edit.locked());
  EXPECT_TRUE(edit.isReadOnly());
  EXPECT_EQ(styleOf(&edit), "100");
}

TEST_F(LineEditTest, defaultedFieldShowsGreenText) {
  VTLineEdit2 edit;
  // Reset() is an empty optional, so the defaulted query works without a reset being bound.
  bindName(edit, Reset(), IsDefaulted([] { return true; }));
  EXPECT_EQ(styleOf(&edit), "001");
}

// One combination of a field's state and whether its item shows the remove button. Only a field
// that has a reset and is neither defaulted nor locked shows it.
struct RemoveButtonCase
{
  // Becomes the test's name, so it must be unique and made of letters, digits and underscores.
  const char* what;
  bool reset;
  bool defaulted;
  bool locked;
  bool buttonShown;
};

class ItemRemoveButton
  : public LineEditTest
  , public testing::WithParamInterface<RemoveButtonCase>
{};

TEST_P(ItemRemoveButton, showsOnlyForAFreeFieldWithReset) {
  VTLineEdit2 edit;
  int resets = 0;
  // Both branches of the conditional need a common type, so the lambda is wrapped in Reset
  // explicitly.
  bindName(edit, GetParam().reset ? Reset([&resets] { ++resets; }) : Reset(),
           IsDefaulted([defaulted = GetParam().defaulted] { return defaulted; }));
  // Has to follow the bind, because binding sets the lock itself according to whether there is a
  // setter.
  edit.setLocked(GetParam().locked);
  QSignalSpy clicked(&edit, &VTLineEdit2::itemClicked);
  QTest::mouseClick(&edit, Qt::LeftButton);
  ASSERT_TRUE(clicked.wait());
  auto* item = clicked.at(0).at(0).value<VTItem*>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->isRemoveButtonVisible(), GetParam().buttonShown);
  // A locked field's item also counts as defaulted, so the "locked" case expects true although its
  // defaulted flag is false.
  EXPECT_EQ(item->itemId().isDefaulted(), GetParam().defaulted || GetParam().locked);

  // Called directly, without regard to whether the button is visible. In the "defaulted" and
  // "locked" cases the button is hidden, yet the bound reset still runs once.
  item->onRemoveClicked();
  EXPECT_EQ(resets, GetParam().reset ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(LineEdit, ItemRemoveButton,
                         testing::Values(RemoveButtonCase{"free_with_reset", true, false, false, true},
                                         RemoveButtonCase{"without_reset", false, false, false, false},
                                         RemoveButtonCase{"defaulted", true, true, false, false},
                                         RemoveButtonCase{"locked", true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// The expected signals when an edit loses focus, depending on click focus and on where the mouse
// is. An empty click is an itemClicked signal with a null item.
struct FocusCase
{
  const char* what;
  bool clickFocus;
  bool overInspector;
  int inFocusSignals;
  int emptyClicks;
};

class LosingFocus
  : public LineEditTest
  , public testing::WithParamInterface<FocusCase>
{};

TEST_P(LosingFocus, byMouseClearsTheSelectionUnlessOverTheInspector) {
  VTLineEdit2 edit;
  bindName(edit);
  if (GetParam().clickFocus) {
    edit.enableClickFocus();
  }
  m_resolver->mouseOverInspectorView = GetParam().overInspector;
  // Focus is given before the spies exist, so they count only what losing it emits.
  sendFocus(&edit, true);
  QSignalSpy inFocus(&edit, &VTLineEdit2::inFocus);
  QSignalSpy clicked(&edit, &VTLineEdit2::itemClicked);

  sendFocus(&edit, false);
  EXPECT_EQ(inFocus.count(), GetParam().inFocusSignals);
  if (GetParam().inFocusSignals > 0) {
    EXPECT_EQ(inFocus.at(0), (QVariantList{false, false}));
  }
  // Checked without waiting: this signal is sent directly and does not go through the click delay.
  EXPECT_EQ(clicked.count(), GetParam().emptyClicks);
  if (GetParam().emptyClicks > 0) {
    EXPECT_EQ(clicked.at(0).at(0).value<VTItem*>(), nullptr);
  }
}

// Over the inspector the edit still reports the lost focus but sends no empty click, so moving
// there keeps the selection. Without click focus it sends neither signal.
INSTANTIATE_TEST_SUITE_P(LineEdit, LosingFocus,
                         testing::Values(FocusCase{"with_click_focus", true, false, 1, 1},
                                         FocusCase{"over_the_inspector", true, true, 1, 0},
                                         FocusCase{"without_click_focus", false, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(LineEditTest, withoutADocumentThePointerIsNeverOverTheInspector) {
  // Takes away what SetUp installed. With nobody to ask about the mouse position, the edit behaves
  // as if it were elsewhere and sends the empty click.
  TestApplication::instance()->resolver.reset();
  VTLineEdit2 edit;
  bindName(edit);
  edit.enableClickFocus();
  sendFocus(&edit, true);
  QSignalSpy clicked(&edit, &VTLineEdit2::itemClicked);
  sendFocus(&edit, false);
  EXPECT_EQ(clicked.count(), 1);
}

TEST_F(LineEditTest, removingTheObjectUnbindsAndSilencesAPendingItem) {
  VTLineEdit2 edit;
  bindName(edit);
  edit.enableClickFocus();
  QSignalSpy clicked(&edit, &VTLineEdit2::itemClicked);
  QTest::mouseClick(&edit, Qt::LeftButton);
  // A signal that must not come cannot be waited for, so the test waits for the timer itself and
  // then checks that no item was sent.
  QSignalSpy timeout(itemTimer(edit), &QTimer::timeout);

  // Removing the object unbinds the edit at once, while the click's delay is still running.
  m_zone.remove();
  EXPECT_TRUE(edit.text().isEmpty());
  EXPECT_TRUE(edit.locked());
  // After losing its object the edit is locked but stays enabled, unlike an edit that was not
  // bound before.
  EXPECT_TRUE(edit.isEnabled());
  EXPECT_FALSE(edit.modelObject());

  ASSERT_TRUE(timeout.wait());
  EXPECT_EQ(clicked.count(), 0);
  // Typing into the locked edit must not reach the setter of the removed zone.
  typeAndEnter(&edit, QStringLiteral("Ghost"));
  EXPECT_EQ(m_sets, 0);
}

TEST_F(LineEditTest, unbindWritesWhatWasTypedAndBindingAgainFollowsTheSetter) {
  VTLineEdit2 edit;
  bindName(edit);
  edit.enableClickFocus();
  // Typed without Enter, so the text is still pending when unbind is called.
  typeText(&edit, QStringLiteral("Typed"));

  edit.unbind();
  // Unbind first writes the pending text through the old setter and only then clears the edit. In
  // the reverse order the typed name would be lost.
  EXPECT_EQ(m_zone.nameString(), "Typed");
  EXPECT_TRUE(edit.text().isEmpty());
  EXPECT_EQ(styleOf(&edit).front(), QLatin1Char('1'));

  bindName(edit);
  // The lock left by unbind is lifted again because this binding has a setter; the one at the end
  // has none and stays locked.
  EXPECT_FALSE(edit.locked());
  EXPECT_EQ(styleOf(&edit).front(), QLatin1Char('0'));
  EXPECT_EQ(edit.text(), "Typed");

  model::ThermalZone zone = m_zone;
  edit.unbind();
  edit.bind(zone, {NameGetter([zone] { return zone.nameString(); }), BoolNameSetter()});
  EXPECT_TRUE(edit.locked());
}

TEST_F(LineEditTest, aNewBindEndsThePreviousOneAndForgetsItsItem) {
  model::Space space(m_model);
  ASSERT_TRUE(space.setName("Space"));
  VTLineEdit2 edit;
  bindName(edit);
  QSignalSpy clicked(&edit, &VTLineEdit2::itemClicked);
  QTest::mouseClick(&edit, Qt::LeftButton);
  ASSERT_TRUE(clicked.wait());
  // Left pending on purpose, to show which object receives it when the next bind arrives.
  typeText(&edit, QStringLiteral("Zone typed"));

  edit.bind(space, {NameGetter([space] { return space.nameString(); }),
                    BoolNameSetter([space](std::string name) mutable { return space.setName(name).has_value(); })});
  // Bind ends the old binding first, so the pending text goes to the zone and not to the space.
  EXPECT_EQ(m_zone.nameString(), "Zone typed");
  EXPECT_EQ(edit.text(), "Space");

  QTest::mouseClick(&edit, Qt::LeftButton);
  ASSERT_TRUE(clicked.wait());
  auto* item = qobject_cast<ModelObjectItem*>(clicked.last().at(0).value<VTItem*>());
  ASSERT_NE(item, nullptr);
  // The item made for the zone must not be used again; a click now has to produce one for the
  // space.
  EXPECT_EQ(item->modelObject(), space);

  // The zone no longer reaches the edit.
  ASSERT_TRUE(m_zone.setName("Zone again"));
  EXPECT_EQ(edit.text(), "Space");
}

TEST_F(LineEditTest, anObjectNoDocumentResolvesGivesANullItem) {
  // A second model that the resolver does not know, so no item can be made for its space.
  model::Model other;
  model::Space stranger(other);
  LogCapture log("BOOST_ASSERT");
  VTLineEdit2 edit;
  edit.bind(stranger, {NameGetter([stranger] { return stranger.nameString(); }), BoolNameSetter()});
  QSignalSpy clicked(&edit, &VTLineEdit2::itemClicked);
  QTest::mouseClick(&edit, Qt::LeftButton);
  ASSERT_TRUE(clicked.wait());
  // The signal is still sent, with a null item, so receivers have to handle null here as well as
  // when the selection is cleared.
  EXPECT_EQ(clicked.at(0).at(0).value<VTItem*>(), nullptr);
  EXPECT_TRUE(log.contains(Fatal, "m_item"));
  EXPECT_TRUE(edit.findChildren<VTItem*>().isEmpty());
}

// Four bindings cover three getter forms (plain, optional, optional with a default flag) and three
// setter forms (returning a name, a bool or nothing). Each bind replaces the one before without an
// explicit unbind.
TEST_F(LineEditTest, eachGetterAndSetterKindReadsAndWrites) {
  VTLineEdit2 edit;
  model::ThermalZone zone = m_zone;
  using OptionalGetter = std::function<std::optional<std::string>()>;
  using FlagGetter = std::function<std::optional<std::string>(bool)>;
  using NameSetter = std::optional<std::function<std::optional<std::string>(const std::string&)>>;
  using VoidSetter = std::optional<std::function<void(std::string)>>;

  edit.bind(zone, {FlagGetter([zone](bool withDefault) { return zone.name(withDefault); }),
                   NameSetter([zone](const std::string& name) mutable { return zone.setName(name); })});
  typeAndEnter(&edit, QStringLiteral("One"));
  EXPECT_EQ(zone.nameString(), "One");

  edit.bind(zone, {OptionalGetter([zone] { return zone.name(); }),
                   NameSetter([zone](const std::string& name) mutable { return zone.setName(name); })});
  EXPECT_EQ(edit.text(), "One");
  typeAndEnter(&edit, QStringLiteral("Two"));
  EXPECT_EQ(zone.nameString(), "Two");

  edit.bind(zone, {OptionalGetter([zone] { return zone.name(); }),
                   BoolNameSetter([zone](std::string name) mutable { return zone.setName(name).has_value(); })});
  typeAndEnter(&edit, QStringLiteral("Three"));
  EXPECT_EQ(zone.nameString(), "Three");

  // This setter returns nothing, so it has no way to report a refusal to the edit.
  edit.bind(zone, {NameGetter([zone] { return zone.nameString(); }),
                   VoidSetter([zone](std::string name) mutable { zone.setName(name); })});
  typeAndEnter(&edit, QStringLiteral("Four"));
  EXPECT_EQ(zone.nameString(), "Four");
}

TEST_F(LineEditTest, aNameMadeUniqueByTheModelShowsAsStored) {
  model::ThermalZone other(m_model);
  ASSERT_TRUE(other.setName("Taken"));
  VTLineEdit2 edit;
  bindName(edit);
  typeAndEnter(&edit, QStringLiteral("Taken"));
  // The edit shows what the model stored after the write, not what was typed.
  EXPECT_EQ(edit.text().toStdString(), m_zone.nameString());
  EXPECT_NE(m_zone.nameString(), "Taken");
}

TEST_F(LineEditTest, loadNameCompositeShowsTheTypesMiniIconAndForwards) {
  const ObjectIconTable* icons = ObjectIconTable::instance();
  model::RenderingColor color(m_model);
  // A precondition of the last image check: the colour type must share the Catchall icon, or the
  // comparison would be with the wrong picture.
  ASSERT_EQ(icons->miniIcon(color.iddObjectType()), icons->miniIcon(IddObjectType(IddObjectType::Catchall)));

  VTLoadNamePixmapLineEdit composite;
  auto* label = composite.findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->size(), QSize(24, 24));
  EXPECT_EQ(composite.widget(), &composite);

  bindName(composite);
  // Compared as images because QPixmap has no equality operator.
  EXPECT_EQ(label->pixmap().toImage(), icons->miniIcon(m_zone.iddObjectType())->toImage());
  EXPECT_TRUE(composite.hasData());
  QSignalSpy clicked(&composite, &VTLoadNamePixmapLineEdit::itemClicked);
  // The click goes to the inner line edit while the spy listens on the composite, so the signal
  // has to be passed on.
  QTest::mouseClick(composite.findChild<VTLineEdit2*>(), Qt::LeftButton);
  ASSERT_TRUE(clicked.wait());

  composite.unbind();
  composite.bind(color, {NameGetter([color] { return color.nameString(); }), BoolNameSetter()});
  EXPECT_EQ(label->pixmap().toImage(), icons->miniIcon(IddObjectType(IddObjectType::Catchall))->toImage());
  // The binding has no setter, so the inner edit's lock shows through the composite.
  EXPECT_TRUE(composite.locked());
}

}  // namespace
