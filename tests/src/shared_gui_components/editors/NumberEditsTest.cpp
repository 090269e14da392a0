// The integer, unsigned, double and quantity edits share how a finished edit
// is read and written, how they follow the model and how they unbind. Each
// behaviour runs against all four, bound to a thermal zone of a real model:
// the int and unsigned edits to its multiplier, the double and quantity edits
// to its ceiling height.

#include "src/shared_gui_components/BoundEditorSupport.hpp"

#include <shared_gui_components/RefusalNotices.hpp>
#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/editors/VTIntegerEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>
#include <shared_gui_components/editors/VTUnsignedEdit2.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/Exception.hpp>

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace vantora;
using vantora::test::LogCapture;
using vantora::test::sendFocus;
using vantora::test::styleOf;
using vantora::test::typeAndEnter;
using vantora::test::typeText;

namespace {

using OptionalAction = std::optional<std::function<void()>>;
using OptionalQuery = std::optional<std::function<bool()>>;

// Which functions a binding gets, and how its setter behaves.
struct BoundFunctions
{
  // The first seven flags decide whether a function is bound at all, not what it answers. The
  // defaults give an editable field with nothing else: a setter, and no action or query.
  bool set = true;
  bool reset = false;
  bool autosize = false;
  bool autocalculate = false;
  bool isDefaulted = false;
  bool isAutosized = false;
  bool isAutocalculated = false;
  // What the bound queries answer.
  bool queriesAnswer = false;
};

// What the bound functions were asked to do.
struct Calls
{
  // Calls are counted as they arrive, so a value the setter then refuses or throws on still raises
  // sets.
  int sets = 0;
  int resets = 0;
  int autosizes = 0;
  int autocalculates = 0;
  double lastSet = 0.0;
};

// One edit bound to one field of a thermal zone; the setter refuses values
// below 1 and throws for 999.
class Harness
{
 public:
  virtual ~Harness() = default;

  virtual QWidget* widget() = 0;
  virtual QLineEdit* line() = 0;
  virtual void bind(const BoundFunctions& functions) = 0;
  virtual void unbind() = 0;
  virtual bool locked() = 0;
  virtual void setLocked(bool locked) = 0;
  virtual void enableClickFocus() = 0;
  // Sets the field through the SDK.
  virtual void setModelValue(double value) = 0;
  double modelValue() { return modelValueOf(zone); }
  // Takes the zone as an argument so that a test can still read a zone the harness has moved on
  // from.
  virtual double modelValueOf(const model::ThermalZone& zone) = 0;
  // How the model's value 3 reads in the edit.
  virtual QString three() const = 0;
  virtual const char* channel() const = 0;

  // The zone is created inside the model, so the model comes first. The derived classes hold the
  // edit, which is destroyed before these members; functions bound to it can therefore refer to
  // calls until the end.
  model::Model model;
  model::ThermalZone zone{model};
  Calls calls;

 protected:
  // The six optional functions to bind, recording their calls.
  std::tuple<OptionalAction, OptionalAction, OptionalAction, OptionalQuery, OptionalQuery, OptionalQuery> extras(
      const BoundFunctions& functions) {
    // An absent function is std::nullopt rather than one that does nothing, because the edits
    // treat a missing function differently from a present one. The counter is a member of calls,
    // so the reference stays valid after this method returns.
    const auto action = [](bool present, int& counter) -> OptionalAction {
      if (!present) {
        return std::nullopt;
      }
      return std::function<void()>([&counter] { ++counter; });
    };
    const auto query = [&functions](bool present) -> OptionalQuery {
      if (!present) {
        return std::nullopt;
      }
      // The answer is copied out because the bound function outlives functions, which may be a
      // temporary of the caller.
      const bool answer = functions.queriesAnswer;
      return std::function<bool()>([answer] { return answer; });
    };
    // Three actions, then three queries, in the order in which the bind methods unpack them.
    // Within each group the types are equal, so the compiler would not notice a swap.
    return {action(functions.reset, calls.resets),
            action(functions.autosize, calls.autosizes),
            action(functions.autocalculate, calls.autocalculates),
            query(functions.isDefaulted),
            query(functions.isAutosized),
            query(functions.isAutocalculated)};
  }

  template <typename T>
  std::optional<std::function<bool(T)>> setter(const BoundFunctions& functions, std::function<bool(T)> write) {
    if (!functions.set) {
      return std::nullopt;
    }
    // The call is recorded first, then 999 throws, then values below 1 are refused before write is
    // reached. For 0 that means sets goes up by one, the result is false and the model keeps its
    // value; for 7 the model's own setter gives the verdict.
    return std::function<bool(T)>([this, write](T value) {
      ++calls.sets;
      calls.lastSet = static_cast<double>(value);
      if (value == T(999)) {
        throw std::runtime_error("the setter failed");
      }
      return value >= T(1) && write(value);
    });
  }
};

template <typename Edit, typename T>
class IntegralHarness : public Harness
{
 public:
  QWidget* widget() override { return &m_edit; }
  QLineEdit* line() override { return &m_edit; }
  void bind(const BoundFunctions& functions) override {
    auto [reset, autosize, autocalculate, isDefaulted, isAutosized, isAutocalculated] = extras(functions);
    // The bound functions capture this copy, so they keep to the zone of this bind even after the
    // harness's zone is replaced. aNewBindWritesThePendingEditToThePreviousObject relies on that.
    // The copy refers to the same model object, so writes through it show in modelValue.
    model::ThermalZone zone = this->zone;
    m_edit.bind(zone, {std::function<std::optional<T>()>([zone] { return static_cast<T>(zone.multiplier()); }),
                       setter<T>(functions,
                                 [zone](T value) mutable { return zone.setMultiplier(static_cast<int>(value)); }),
                       {.reset = reset,
                        .autosize = autosize,
                        .autocalculate = autocalculate,
                        .isDefaulted = isDefaulted,
                        .isAutosized = isAutosized,
                        .isAutocalculated = isAutocalculated}});
  }
  void unbind() override { m_edit.unbind(); }
  bool locked() override { return m_edit.locked(); }
  void setLocked(bool locked) override { m_edit.setLocked(locked); }
  void enableClickFocus() override { m_edit.enableClickFocus(); }
  void setModelValue(double value) override { zone.setMultiplier(static_cast<int>(value)); }
  double modelValueOf(const model::ThermalZone& zone) override { return zone.multiplier(); }
  QString three() const override { return QStringLiteral("3"); }

 protected:
  Edit m_edit;
};

class IntegerHarness : public IntegralHarness<VTIntegerEdit2, int>
{
 public:
  const char* channel() const override { return "vantora.VTIntegerEdit"; }
};

class UnsignedHarness : public IntegralHarness<VTUnsignedEdit2, unsigned>
{
 public:
  const char* channel() const override { return "vantora.VTUnsignedEdit"; }
};

class DoubleHarness : public Harness
{
 public:
  QWidget* widget() override { return &m_edit; }
  QLineEdit* line() override { return &m_edit; }
  void bind(const BoundFunctions& functions) override {
    auto [reset, autosize, autocalculate, isDefaulted, isAutosized, isAutocalculated] = extras(functions);
    model::ThermalZone zone = this->zone;
    m_edit.bind(zone, {std::function<std::optional<double>()>([zone] { return zone.ceilingHeight(); }),
                       setter<double>(functions, [zone](double value) mutable { return zone.setCeilingHeight(value); }),
                       {.reset = reset,
                        .autosize = autosize,
                        .autocalculate = autocalculate,
                        .isDefaulted = isDefaulted,
                        .isAutosized = isAutosized,
                        .isAutocalculated = isAutocalculated}});
  }
  void unbind() override { m_edit.unbind(); }
  bool locked() override { return m_edit.locked(); }
  void setLocked(bool locked) override { m_edit.setLocked(locked); }
  void enableClickFocus() override { m_edit.enableClickFocus(); }
  void setModelValue(double value) override { zone.setCeilingHeight(value); }
  // A zone without a ceiling height reads as -1, a value the tests never expect, so a lost height
  // fails the comparison instead of throwing.
  double modelValueOf(const model::ThermalZone& zone) override { return zone.ceilingHeight().value_or(-1.0); }
  QString three() const override { return QStringLiteral("3.000000"); }
  const char* channel() const override { return "vantora.VTDoubleEdit"; }

 private:
  VTDoubleEdit2 m_edit;
};

class QuantityHarness : public Harness
{
 public:
  QWidget* widget() override { return &m_edit; }
  // The quantity edit is a composite widget: typing and the style property belong to its inner
  // line edit, while the enabled state and the inFocus signal are checked on the outer one.
  QLineEdit* line() override { return m_edit.findChild<QLineEdit*>(); }
  void bind(const BoundFunctions& functions) override {
    auto [reset, autosize, autocalculate, isDefaulted, isAutosized, isAutocalculated] = extras(functions);
    model::ThermalZone zone = this->zone;
    // With false the edit shows "m", which is also the model's unit here, so typed numbers reach
    // the setter unconverted and the tests can share their values with the double edit.
    m_edit.bind(false, zone, {std::function<std::optional<double>()>([zone] { return zone.ceilingHeight(); }),
                              setter<double>(functions,
                                             [zone](double value) mutable { return zone.setCeilingHeight(value); }),
                              {.reset = reset,
                               .autosize = autosize,
                               .autocalculate = autocalculate,
                               .isDefaulted = isDefaulted,
                               .isAutosized = isAutosized,
                               .isAutocalculated = isAutocalculated}});
  }
  void unbind() override { m_edit.unbind(); }
  bool locked() override { return m_edit.locked(); }
  void setLocked(bool locked) override { m_edit.setLocked(locked); }
  void enableClickFocus() override { m_edit.enableClickFocus(); }
  void setModelValue(double value) override { zone.setCeilingHeight(value); }
  double modelValueOf(const model::ThermalZone& zone) override { return zone.ceilingHeight().value_or(-1.0); }
  QString three() const override { return QStringLiteral("3.000000"); }
  const char* channel() const override { return "vantora.VTQuantityEdit"; }

 private:
  VTQuantityEdit2 m_edit{"m", "m", "ft", false};
};

enum class Kind
{
  Integer,
  Unsigned,
  Double,
  Quantity
};

std::unique_ptr<Harness> makeHarness(Kind kind) {
  switch (kind) {
    case Kind::Integer:
      return std::make_unique<IntegerHarness>();
    case Kind::Unsigned:
      return std::make_unique<UnsignedHarness>();
    case Kind::Double:
      return std::make_unique<DoubleHarness>();
    case Kind::Quantity:
      return std::make_unique<QuantityHarness>();
  }
  return nullptr;
}

std::string kindName(const testing::TestParamInfo<Kind>& info) {
  // Indexed by the enumerator's value, so the names follow the order of Kind. A new kind needs an
  // entry here, a case in makeHarness and a place in allKinds.
  static const char* const names[] = {"Integer", "Unsigned", "Double", "Quantity"};
  return names[static_cast<int>(info.param)];
}

const auto allKinds = testing::Values(Kind::Integer, Kind::Unsigned, Kind::Double, Kind::Quantity);

// What a finished edit should have done.
enum class Effect
{
  // Also expected when the setter ran and refused or threw: what counts is that the model keeps
  // its value and the edit shows it again.
  ShowsValueAgain,
  Writes,
  Resets,
  Autosizes,
  Autocalculates
};

struct EntryCase
{
  const char* what;
  const char* typed;
  BoundFunctions functions;
  Effect effect;
  // Why the field kept its value, as the window's status bar says it; none
  // where the text asked for that, or where a failure went to the log.
  const char* says = nullptr;

  friend std::ostream& operator<<(std::ostream& os, const EntryCase& c) { return os << c.what; }
};

BoundFunctions autosizing() {
  BoundFunctions functions;
  // The query is bound but answers no, since queriesAnswer stays false. The keyword still triggers
  // the action, so the edit decides by which functions are present.
  functions.reset = functions.autosize = functions.isAutosized = true;
  return functions;
}

BoundFunctions autocalculating() {
  BoundFunctions functions;
  functions.reset = functions.autocalculate = functions.isAutocalculated = true;
  return functions;
}

// Works on a copy, so calls can be nested to change several flags of one preset.
BoundFunctions with(BoundFunctions functions, bool BoundFunctions::*member, bool value) {
  functions.*member = value;
  return functions;
}

// Every row runs against each kind. The bound query, not the word, picks the action:
// "autocalculate" on an autosized field still autosizes. Where that action is missing the edit
// falls back to reset, and without reset it shows the value again. With no query bound, "auto"
// does nothing even if both reset and autosize are there, and unlike "aut" it brings no notice.
const EntryCase entryCases[] = {
    {"letters after digits", "12abc", autosizing(), Effect::ShowsValueAgain,
     "\"12abc\" is not a number; the field keeps its value."},
    {"a comma as decimal point", "1,5", autosizing(), Effect::ShowsValueAgain,
     "\"1,5\" is not a number; the field keeps its value."},
    {"two signs", "--1", autosizing(), Effect::ShowsValueAgain, "\"--1\" is not a number; the field keeps its value."},
    {"part of the keyword", "aut", autosizing(), Effect::ShowsValueAgain,
     "\"aut\" is not a number; the field keeps its value."},
    {"auto", "auto", autosizing(), Effect::Autosizes},
    {"AUTO", "AUTO", autosizing(), Effect::Autosizes},
    {"Autosize", "Autosize", autosizing(), Effect::Autosizes},
    {"autocalculate", "autocalculate", autosizing(), Effect::Autosizes},
    {"auto between blanks", " auto ", autosizing(), Effect::Autosizes},
    {"auto on an autocalculated field", "auto", autocalculating(), Effect::Autocalculates},
    {"auto where the autosize query is bound without its action", "auto", with(autosizing(), &BoundFunctions::autosize, false),
     Effect::Resets},
    {"auto without action and without reset", "auto",
     with(with(autosizing(), &BoundFunctions::autosize, false), &BoundFunctions::reset, false), Effect::ShowsValueAgain},
    {"auto without any query", "auto", with(with(BoundFunctions(), &BoundFunctions::reset, true), &BoundFunctions::autosize, true),
     Effect::ShowsValueAgain},
    {"empty text with reset", "", autosizing(), Effect::Resets},
    {"empty text without reset", "", BoundFunctions(), Effect::ShowsValueAgain},
    {"a number", "7", BoundFunctions(), Effect::Writes},
    {"a number the setter refuses", "0", BoundFunctions(), Effect::ShowsValueAgain,
     "0 is outside the values this field takes; the field keeps its value."},
    {"a number whose setter throws", "999", BoundFunctions(), Effect::ShowsValueAgain},
    {"a number without setter", "7", with(BoundFunctions(), &BoundFunctions::set, false), Effect::ShowsValueAgain},
};

class FinishedEdit : public testing::TestWithParam<std::tuple<Kind, EntryCase>>
{};

TEST_P(FinishedEdit, doesWhatTheTextAsksAndNothingElse) {
  const auto& [kind, entry] = GetParam();
  auto harness = makeHarness(kind);
  harness->setModelValue(3);
  harness->bind(entry.functions);
  ASSERT_EQ(harness->line()->text(), harness->three());

  const int setsBefore = harness->calls.sets;
  // RefusalNotices is one instance shared by the edits. Creating the spy after the bind limits the
  // count to the edit that follows.
  QSignalSpy notices(&RefusalNotices::instance(), &RefusalNotices::refused);
  typeAndEnter(harness->line(), QString::fromLatin1(entry.typed));
  if (entry.says != nullptr) {
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.front().front().toString(), QString::fromLatin1(entry.says));
  } else {
    EXPECT_EQ(notices.count(), 0);
  }

  const Calls& calls = harness->calls;
  // Each counter is compared in every row, so an action that ran in addition to the expected one
  // fails as well.
  EXPECT_EQ(calls.resets, entry.effect == Effect::Resets ? 1 : 0);
  EXPECT_EQ(calls.autosizes, entry.effect == Effect::Autosizes ? 1 : 0);
  EXPECT_EQ(calls.autocalculates, entry.effect == Effect::Autocalculates ? 1 : 0);
  if (entry.effect == Effect::Writes) {
    EXPECT_EQ(calls.sets, setsBefore + 1);
    EXPECT_EQ(harness->modelValue(), 7.0);
    EXPECT_TRUE(harness->line()->text().startsWith(QLatin1Char('7')));
  } else {
    // This holds for the actions too: the bound reset, autosize and autocalculate merely count and
    // leave the zone at 3.
    EXPECT_EQ(harness->modelValue(), 3.0);
  }
  if (entry.effect == Effect::ShowsValueAgain) {
    // A refused number still sets the digits the value shows with.
    EXPECT_EQ(harness->line()->text().toDouble(), 3.0) << harness->line()->text().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    NumberEdits, FinishedEdit, testing::Combine(allKinds, testing::ValuesIn(entryCases)),
    [](const testing::TestParamInfo<std::tuple<Kind, EntryCase>>& info) {
      std::string name = kindName({std::get<0>(info.param), 0}) + "_" + std::get<1>(info.param).what;
      for (char& c : name) {
        // GoogleTest accepts letters, digits and underscores in a parameterised name. The cast is
        // needed because std::isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
          c = '_';
        }
      }
      // Names must be unique, and replaced characters could make two descriptions equal. The first
      // instance becomes Integer_letters_after_digits0.
      return name + std::to_string(info.index);
    });

class NumberEdit : public testing::TestWithParam<Kind>
{};

TEST_P(NumberEdit, isDisabledAndEmptyUntilBoundAndUnlocksWhenBound) {
  auto harness = makeHarness(GetParam());
  // No function is bound yet, so there is no state to show: the style property reads as empty. The
  // bind then writes "0000".
  EXPECT_FALSE(harness->widget()->isEnabled());
  EXPECT_TRUE(harness->line()->text().isEmpty());
  EXPECT_TRUE(styleOf(harness->line()).isEmpty());

  harness->setModelValue(3);
  harness->bind(BoundFunctions());
  EXPECT_TRUE(harness->widget()->isEnabled());
  EXPECT_FALSE(harness->locked());
  EXPECT_EQ(harness->line()->text(), harness->three());
  EXPECT_EQ(styleOf(harness->line()), "0000");
}

TEST_P(NumberEdit, followsTheModelAtOnceAndLeavesAnUnchangedValueAlone) {
  auto harness = makeHarness(GetParam());
  harness->setModelValue(3);
  harness->bind(BoundFunctions());
  // The change goes through the model and nothing asks the edit to refresh, so the new text comes
  // from its connection to the object.
  harness->setModelValue(4);
  EXPECT_TRUE(harness->line()->text().startsWith(QLatin1Char('4')));

  // Pressing Enter on the shown text writes nothing.
  QTest::keyClick(harness->line(), Qt::Key_Return);
  EXPECT_EQ(harness->calls.sets, 0);
}

TEST_P(NumberEdit, unbindsWhenTheObjectIsRemovedAndThenWritesNothing) {
  auto harness = makeHarness(GetParam());
  harness->setModelValue(3);
  harness->bind(BoundFunctions());
  harness->zone.remove();

  EXPECT_TRUE(harness->locked());
  EXPECT_EQ(harness->line()->text(), harness->three());  // the last text stays
  // The text changes, so the finished edit would be written if the setter were still bound; the
  // setter's count shows that the call never came.
  typeAndEnter(harness->line(), QStringLiteral("7"));
  EXPECT_EQ(harness->calls.sets, 0);
}

TEST_P(NumberEdit, unbindWritesWhatTheUserTypedFirst) {
  auto harness = makeHarness(GetParam());
  harness->setModelValue(3);
  harness->bind(BoundFunctions());
  // Typed without Enter, so the edit is still pending when unbind runs. The write has to come
  // before the setter is dropped, or the 5 would be lost.
  typeText(harness->line(), QStringLiteral("5"));

  harness->unbind();
  EXPECT_EQ(harness->modelValue(), 5.0);
  EXPECT_TRUE(harness->locked());

  // A later edit reaches nobody.
  typeAndEnter(harness->line(), QStringLiteral("6"));
  EXPECT_EQ(harness->modelValue(), 5.0);
}

TEST_P(NumberEdit, aNewBindWritesThePendingEditToThePreviousObject) {
  auto first = makeHarness(GetParam());
  first->setModelValue(3);
  first->bind(BoundFunctions());
  typeText(first->line(), QStringLiteral("5"));

  // The same edit moves on to another zone of the same model.
  model::ThermalZone previous = first->zone;
  // The harness moves to a new zone while the bound functions still hold the previous one. The
  // next bind first finishes the pending 5 through the old setter and then reads 2 from the new
  // zone; in the other order the 5 would miss the zone it was typed for.
  first->zone = model::ThermalZone(first->model);
  first->setModelValue(2);
  first->bind(BoundFunctions());

  EXPECT_EQ(first->modelValueOf(previous), 5.0);
  EXPECT_TRUE(first->line()->text().startsWith(QLatin1Char('2')));
  EXPECT_FALSE(first->locked());

  // Only the new zone is followed.
  ASSERT_TRUE(previous.setMultiplier(9) && previous.setCeilingHeight(9));
  // The 9 went into both fields of the previous zone, since the integer kinds follow the
  // multiplier and the other two the ceiling height, so the check fits every kind.
  EXPECT_TRUE(first->line()->text().startsWith(QLatin1Char('2')));
  first->setModelValue(4);
  EXPECT_TRUE(first->line()->text().startsWith(QLatin1Char('4')));
}

TEST_P(NumberEdit, bindsAgainAfterUnbindEditable) {
  auto harness = makeHarness(GetParam());
  harness->setModelValue(3);
  harness->bind(BoundFunctions());
  harness->unbind();
  EXPECT_TRUE(harness->locked());
  EXPECT_EQ(styleOf(harness->line()).front(), QLatin1Char('1'));

  harness->bind(BoundFunctions());
  EXPECT_FALSE(harness->locked());
  EXPECT_EQ(styleOf(harness->line()).front(), QLatin1Char('0'));
  typeAndEnter(harness->line(), QStringLiteral("8"));
  EXPECT_EQ(harness->modelValue(), 8.0);
}

TEST_P(NumberEdit, aThrowingSetterIsLoggedOnTheEditsChannel) {
  auto harness = makeHarness(GetParam());
  LogCapture log(harness->channel());
  harness->setModelValue(3);
  harness->bind(BoundFunctions());
  typeAndEnter(harness->line(), QStringLiteral("999"));
  EXPECT_TRUE(log.contains(Error, "the setter failed"));
  // Compared as a number, because the digits typed last may decide how many decimals the 3 is
  // shown with.
  EXPECT_EQ(harness->line()->text().toDouble(), 3.0);
}

TEST_P(NumberEdit, aGetterThatThrowsShowsEmptyText) {
  auto harness = makeHarness(GetParam());
  harness->setModelValue(3);
  harness->bind(BoundFunctions());
  // The same field bound through a getter that fails.
  auto* line = harness->line();
  // Harness::bind offers no way to pass a failing getter, so each kind is bound through its own
  // type; qobject_cast gives null for the kinds that do not match. The edit already showed a value
  // from the bind above, so empty text has to be the result of this second bind.
  if (auto* edit = qobject_cast<VTDoubleEdit2*>(harness->widget())) {
    edit->bind(harness->zone, {std::function<double()>([]() -> double { throw std::runtime_error("unreadable"); }),
                               std::optional<std::function<bool(double)>>()});
  } else if (auto* edit = qobject_cast<VTIntegerEdit2*>(harness->widget())) {
    edit->bind(harness->zone, {std::function<int()>([]() -> int { throw std::runtime_error("unreadable"); })});
  } else if (auto* edit = qobject_cast<VTUnsignedEdit2*>(harness->widget())) {
    edit->bind(harness->zone,
               {std::function<unsigned()>([]() -> unsigned { throw std::runtime_error("unreadable"); })});
  } else if (auto* edit = qobject_cast<VTQuantityEdit2*>(harness->widget())) {
    edit->bind(false, harness->zone,
               {std::function<double()>([]() -> double { throw std::runtime_error("unreadable"); }),
                std::optional<std::function<bool(double)>>()});
  }
  EXPECT_TRUE(line->text().isEmpty());
}

TEST_P(NumberEdit, styleShowsLockedFocusedAutomaticAndDefaulted) {
  auto harness = makeHarness(GetParam());
  BoundFunctions functions;
  functions.isDefaulted = true;
  functions.queriesAnswer = true;
  harness->setModelValue(3);
  harness->bind(functions);
  // The digits are locked, focused, automatic and defaulted, in that order. Here the one bound
  // query answers yes, which sets the last.
  EXPECT_EQ(styleOf(harness->line()), "0001");

  harness->enableClickFocus();
  // The string form of the signal is used because the edits are known here only as QWidget, which
  // has no inFocus.
  QSignalSpy inFocus(harness->widget(), SIGNAL(inFocus(bool, bool)));
  sendFocus(harness->line(), true);
  EXPECT_EQ(styleOf(harness->line()), "0101");
  ASSERT_EQ(inFocus.count(), 1);
  EXPECT_EQ(inFocus.at(0), (QVariantList{true, true}));

  // Focus given by the keyboard does not count.
  sendFocus(harness->line(), false, Qt::TabFocusReason);
  // A focus-out with the Tab reason leaves the focused digit set as well; the next one, sent with
  // the default reason, clears it.
  EXPECT_EQ(styleOf(harness->line()), "0101");
  sendFocus(harness->line(), false);
  EXPECT_EQ(styleOf(harness->line()), "0001");
  EXPECT_EQ(inFocus.last(), (QVariantList{false, false}));

  BoundFunctions automatic;
  automatic.isAutocalculated = automatic.autocalculate = true;
  automatic.queriesAnswer = true;
  harness->bind(automatic);
  // Binding anew drops the defaulted query, so the last digit is 0 again. The autocalculated query
  // sets the third digit and the lock sets the first.
  harness->setLocked(true);
  EXPECT_EQ(styleOf(harness->line()), "1010");
}

TEST_P(NumberEdit, bindingBothAutosizedAndAutocalculatedThrowsAndLeavesNothingBound) {
  auto harness = makeHarness(GetParam());
  LogCapture log(harness->channel());
  BoundFunctions both;
  both.isAutosized = both.isAutocalculated = true;
  both.queriesAnswer = true;
  // EXPECT_THROW would discard the message, so the exception is caught by hand. The search by find
  // allows for other text around the sentence.
  try {
    harness->bind(both);
    FAIL() << "the binding went through";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find(" : A field can only be autosized or autocalculated, it cannot be both."),
              std::string::npos);
  }
  EXPECT_TRUE(log.contains(Fatal, "A field can only be autosized or autocalculated, it cannot be both."));
  EXPECT_FALSE(harness->widget()->isEnabled());

  // A bound edit that is bound again in conflict ends up unbound.
  harness->setModelValue(3);
  harness->bind(BoundFunctions());
  // The failed bind also ends the earlier one: the model's 4 is not followed, and the edit stays
  // locked with the text it had.
  EXPECT_THROW(harness->bind(both), Exception);
  harness->setModelValue(4);
  EXPECT_EQ(harness->line()->text(), harness->three());
  EXPECT_TRUE(harness->locked());
}

INSTANTIATE_TEST_SUITE_P(NumberEdits, NumberEdit, allKinds, kindName);

// The integer and double edits judge the conflict by what the queries say,
// the unsigned and quantity edits by which functions are given.
struct ConflictCase
{
  Kind kind;
  BoundFunctions functions;
  bool refused;
};

class AutoConflict : public testing::TestWithParam<ConflictCase>
{};

TEST_P(AutoConflict, isJudgedAsTheEditKindJudgesIt) {
  auto harness = makeHarness(GetParam().kind);
  if (GetParam().refused) {
    EXPECT_THROW(harness->bind(GetParam().functions), Exception);
  } else {
    EXPECT_NO_THROW(harness->bind(GetParam().functions));
  }
}

BoundFunctions sizedAndCalculated(bool answer) {
  BoundFunctions functions;
  // Both queries are present and share one answer. With false the field is in neither state, so
  // the kinds that ask the queries see no conflict, while the kinds that look at presence still
  // do.
  functions.isAutosized = functions.isAutocalculated = true;
  functions.queriesAnswer = answer;
  return functions;
}

BoundFunctions sizedQueryWithCalculateAction() {
  BoundFunctions functions;
  // One side is given by its query and the other by its action; the kinds that go by presence take
  // that as a conflict too.
  functions.isAutosized = functions.autocalculate = true;
  return functions;
}

INSTANTIATE_TEST_SUITE_P(NumberEdits, AutoConflict,
                         testing::Values(ConflictCase{Kind::Integer, sizedAndCalculated(false), false},
                                         ConflictCase{Kind::Double, sizedAndCalculated(false), false},
                                         ConflictCase{Kind::Unsigned, sizedAndCalculated(false), true},
                                         ConflictCase{Kind::Quantity, sizedAndCalculated(false), true},
                                         ConflictCase{Kind::Integer, sizedQueryWithCalculateAction(), false},
                                         ConflictCase{Kind::Unsigned, sizedQueryWithCalculateAction(), true},
                                         ConflictCase{Kind::Quantity, sizedQueryWithCalculateAction(), true}));

// Numbers that only one kind refuses.
struct RangeCase
{
  Kind kind;
  const char* typed;
};

class OutOfRange : public testing::TestWithParam<RangeCase>
{};

TEST_P(OutOfRange, writesNothingAndShowsTheValueAgain) {
  auto harness = makeHarness(GetParam().kind);
  harness->setModelValue(3);
  harness->bind(BoundFunctions());
  typeAndEnter(harness->line(), QString::fromLatin1(GetParam().typed));
  // The number is turned away before the setter is called, unlike the 0 in entryCases, which the
  // setter itself refuses.
  EXPECT_EQ(harness->calls.sets, 0);
  EXPECT_EQ(harness->line()->text(), harness->three());
}

// 2147483648 is one more than the largest 32-bit int; the unsigned edit refuses it too, although a
// 32-bit unsigned could hold it. The integer edit refuses "1e3" for its notation, even though the
// value is a whole number. "nan" and "inf" name double values, but not finite ones.
INSTANTIATE_TEST_SUITE_P(NumberEdits, OutOfRange,
                         testing::Values(RangeCase{Kind::Integer, "2147483648"}, RangeCase{Kind::Integer, "1.5"},
                                         RangeCase{Kind::Integer, "1e3"}, RangeCase{Kind::Unsigned, "-1"},
                                         RangeCase{Kind::Unsigned, "2147483648"}, RangeCase{Kind::Double, "nan"},
                                         RangeCase{Kind::Quantity, "inf"}));

// A double typed in the edit comes back in its own notation and digits.
struct NotationCase
{
  const char* typed;
  const char* shown;
};

class DoubleNotation : public testing::TestWithParam<NotationCase>
{};

TEST_P(DoubleNotation, valueShowsBackAsItWasTyped) {
  for (Kind kind : {Kind::Double, Kind::Quantity}) {
    auto harness = makeHarness(kind);
    harness->setModelValue(3);
    BoundFunctions functions;
    harness->bind(functions);
    // The setter of the harness refuses values below 1; this one takes any.
    model::ThermalZone zone = harness->zone;
    // The second bind replaces the first. Its setter returns nothing, which counts as taken, so
    // "-2.50" and "0.00" reach the model.
    if (auto* edit = qobject_cast<VTDoubleEdit2*>(harness->widget())) {
      edit->bind(zone, {std::function<std::optional<double>()>([zone] { return zone.ceilingHeight(); }),
                        std::function<void(double)>([zone](double v) mutable { zone.setCeilingHeight(v); })});
    } else if (auto* edit = qobject_cast<VTQuantityEdit2*>(harness->widget())) {
      edit->bind(false, zone, {std::function<std::optional<double>()>([zone] { return zone.ceilingHeight(); }),
                               std::function<void(double)>([zone](double v) mutable { zone.setCeilingHeight(v); })});
    }
    typeAndEnter(harness->line(), QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(harness->line()->text().toStdString(), GetParam().shown) << kindName({kind, 0});
  }
}

// A plain number keeps its count of decimals: "2.50" has two, "12" none. Exponents come back in
// one form, so "125E-2" reads 1.25e+00. The last four rows do not keep their digits and show six
// decimals, "1.5e-6" still with an exponent.
INSTANTIATE_TEST_SUITE_P(NumberEdits, DoubleNotation,
                         testing::Values(NotationCase{"2.50", "2.50"}, NotationCase{"12", "12"},
                                         NotationCase{"1.25e3", "1.25e+03"}, NotationCase{"125E-2", "1.25e+00"},
                                         NotationCase{"1.5e-6", "1.500000e-06"}, NotationCase{"-2.50", "-2.500000"},
                                         NotationCase{"0.00", "0.000000"}, NotationCase{"5.", "5.000000"}));

TEST(DoubleEdit, showsAValueNeverTypedWithSixDecimals) {
  DoubleHarness harness;
  harness.setModelValue(0.3);
  harness.bind(BoundFunctions());
  EXPECT_EQ(harness.line()->text(), "0.300000");
}

TEST(IntegerEdit, lockingAFocusedEditGivesUpTheFocus) {
  IntegerHarness harness;
  harness.setModelValue(3);
  harness.bind(BoundFunctions());
  harness.enableClickFocus();
  sendFocus(harness.line(), true);
  // Created after the focus was given, so the single signal recorded is the one the lock sends.
  QSignalSpy inFocus(harness.widget(), SIGNAL(inFocus(bool, bool)));

  harness.setLocked(true);
  EXPECT_FALSE(harness.widget()->isEnabled());
  ASSERT_EQ(inFocus.count(), 1);
  EXPECT_EQ(inFocus.at(0), (QVariantList{false, false}));
  EXPECT_EQ(styleOf(harness.line()), "1000");

  // Click focus ended with the lock.
  harness.setLocked(false);
  // The same focus event as above now leaves the style alone, since enableClickFocus has not been
  // called again.
  sendFocus(harness.line(), true);
  EXPECT_EQ(styleOf(harness.line()), "0000");
}

TEST(DoubleEdit, lockingAFocusedEditKeepsTheFocus) {
  DoubleHarness harness;
  harness.setModelValue(3);
  harness.bind(BoundFunctions());
  harness.enableClickFocus();
  sendFocus(harness.line(), true);
  QSignalSpy inFocus(harness.widget(), SIGNAL(inFocus(bool, bool)));
  harness.setLocked(true);
  EXPECT_EQ(inFocus.count(), 0);
  // Here the lock makes the edit read-only and takes no focus away, so the locked and the focused
  // digit are set together.
  EXPECT_TRUE(harness.line()->isReadOnly());
  EXPECT_EQ(styleOf(harness.line()), "1100");
}

TEST(IntegerEdit, validatorCanBeNarrowed) {
  IntegerHarness harness;
  harness.setModelValue(3);
  auto* edit = static_cast<VTIntegerEdit2*>(harness.widget());
  // The limit is set before the bind and still holds after it. The 4 is stopped with no call of
  // the setter, although the setter itself would accept it; the 6 goes through.
  edit->intValidator()->setBottom(5);
  harness.bind(BoundFunctions());
  typeAndEnter(harness.line(), QStringLiteral("4"));
  EXPECT_EQ(harness.calls.sets, 0);
  typeAndEnter(harness.line(), QStringLiteral("6"));
  EXPECT_EQ(harness.modelValue(), 6.0);
}

TEST(UnsignedEdit, namesTheAutomaticStateOfAFieldWithoutValue) {
  model::Model model;
  model::ThermalZone zone(model);
  VTUnsignedEdit2 edit;
  // The getter has no value to show and there is no setter. The edit then falls back on the
  // autosized query and shows the word for that state.
  edit.bind(zone, {std::function<std::optional<unsigned>()>([] { return std::optional<unsigned>(); }),
                   std::nullopt,
                   {.autosize = std::function<void()>([] {}),
                    .isAutosized = std::function<bool()>([] { return true; })}});
  EXPECT_EQ(edit.text(), "autosize");
}

TEST(DoubleEdit, groupBindingUnbindsOnceTheGroupIsGone) {
  model::Model model;
  using V = model::PlanarSurface::Vertex;
  model::Surface surface(std::vector<V>{{0, 0, 3}, {0, 0, 0}, {1, 0, 0}, {1, 0, 3}}, model);
  model::ModelExtensibleGroup last(surface.getExtensibleGroup(3));
  ASSERT_FALSE(last.empty());

  VTDoubleEdit2 edit;
  // The functions hold the group by value. Field 0 is the vertex's x coordinate, which is 1 for
  // the last vertex.
  edit.bind(last, {std::function<std::optional<double>()>([last] { return last.getDouble(0); }),
                   std::function<bool(double)>([last](double x) mutable { return last.setDouble(0, x); })});
  EXPECT_EQ(edit.text(), "1.000000");
  typeAndEnter(&edit, QStringLiteral("2"));
  EXPECT_EQ(surface.getExtensibleGroup(3).getDouble(0), 2.0);

  surface.popExtensibleGroup();
  // Unbound at the change that emptied the group: locked, the text stays.
  EXPECT_TRUE(edit.locked());
  EXPECT_EQ(edit.text(), "2");
  typeAndEnter(&edit, QStringLiteral("5"));
  // After the pop, group 2 is the last one. Its x is still 1, so the 5 was not diverted to a
  // neighbour.
  EXPECT_EQ(surface.getExtensibleGroup(2).getDouble(0), 1.0);
}

// An edit bound to a group that is empty (past the last one) has nothing to
// write to: it is locked, whether it was bound before or never was.
template <typename Edit, typename T>
void bindToAnEmptyGroupLocks() {
  model::Model model;
  using V = model::PlanarSurface::Vertex;
  model::Surface surface(std::vector<V>{{0, 0, 3}, {0, 0, 0}, {1, 0, 0}, {1, 0, 3}}, model);
  model::ModelExtensibleGroup first(surface.getExtensibleGroup(0));
  // Indices run from 0 to the count minus one, so the count itself, 4 here, asks for the group
  // past the end.
  model::ModelExtensibleGroup none(surface.getExtensibleGroup(surface.numExtensibleGroups()));
  ASSERT_TRUE(none.empty());
  const auto access = [](model::ModelExtensibleGroup group) {
    return FieldAccess<T>(std::function<std::optional<T>()>([group] {
                            const auto value = group.getDouble(0);
                            return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
                          }),
                          std::function<bool(T)>([group](T x) mutable { return group.setDouble(0, x); }));
  };
  // Binding an empty group fails an assertion that goes to this log channel, so the capture is in
  // place before the first such bind.
  const LogCapture assertions("BOOST_ASSERT");

  Edit never;
  never.bind(none, access(none));
  EXPECT_TRUE(never.locked());

  Edit edit;
  edit.bind(first, access(first));
  EXPECT_FALSE(edit.locked());
  edit.bind(none, access(none));
  EXPECT_TRUE(edit.locked());
  typeAndEnter(&edit, QStringLiteral("7"));
  // The first vertex has x 0. A 7 there would mean the edit still wrote through the group of the
  // earlier bind.
  EXPECT_NE(surface.getExtensibleGroup(0).getDouble(0), 7.0);
}

TEST(GroupEdits, boundToAnEmptyGroupAreLocked) {
  bindToAnEmptyGroupLocks<VTIntegerEdit2, int>();
  bindToAnEmptyGroupLocks<VTDoubleEdit2, double>();
}

TEST(QuantityEdit, convertsBetweenDisplayAndModelUnits) {
  model::Model model;
  model::ThermalZone zone(model);
  zone.setCeilingHeight(3.048);
  VTQuantityEdit2 edit("m", "m", "ft", true);
  auto* line = edit.findChild<QLineEdit*>();
  auto* label = edit.findChild<QLabel*>();
  edit.bind(true, zone, {std::function<std::optional<double>()>([zone] { return zone.ceilingHeight(); }),
                         std::function<void(double)>([zone](double v) mutable { zone.setCeilingHeight(v); })});
  // One foot is 0.3048 m, so 3.048 m shows as 10 ft.
  EXPECT_EQ(line->text(), "10.000000");
  EXPECT_EQ(label->text(), "ft");

  typeAndEnter(line, QStringLiteral("20"));
  EXPECT_NEAR(*zone.ceilingHeight(), *convert(20.0, "ft", "m"), 1e-12);
  EXPECT_EQ(line->text(), "20");

  edit.onUnitSystemChange(false);
  // 20 ft is 6.096 m. The edit keeps the notation of the typed "20", which has no decimals, so the
  // same height shows as "6".
  EXPECT_EQ(line->text(), "6");
  EXPECT_EQ(label->text(), "m");
}

TEST(QuantityEdit, unitsThatDoNotConvertShowNothingAndWriteNothing) {
  LogCapture log("BOOST_ASSERT");
  model::Model model;
  model::ThermalZone zone(model);
  zone.setCeilingHeight(3.0);
  // "W" is no unit of length, so each conversion fails and logs its own assertion: at
  // construction, when the bind wants to show the value, and when a typed number is to be written.
  // The capture has to exist before the edit does to see the first.
  VTQuantityEdit2 edit("m", "m", "W", true);
  EXPECT_TRUE(log.contains(Fatal, "test"));
  auto* line = edit.findChild<QLineEdit*>();
  int sets = 0;
  edit.bind(true, zone, {std::function<std::optional<double>()>([zone] { return zone.ceilingHeight(); }),
                         std::function<void(double)>([&sets](double) { ++sets; })});
  EXPECT_TRUE(line->text().isEmpty());
  EXPECT_TRUE(log.contains(Fatal, "displayValue"));

  typeAndEnter(line, QStringLiteral("4"));
  EXPECT_EQ(sets, 0);
  EXPECT_TRUE(log.contains(Fatal, "modelValue"));
}

TEST(QuantityEdit, unbindLocksTheLineEditButLeavesTheWidgetEnabled) {
  QuantityHarness harness;
  harness.setModelValue(3);
  harness.bind(BoundFunctions());
  harness.unbind();
  // The outer widget is left alone and the inner line edit turns read-only, so the last value
  // stays readable.
  EXPECT_TRUE(harness.widget()->isEnabled());
  EXPECT_TRUE(harness.line()->isReadOnly());
  EXPECT_EQ(harness.line()->text(), "3.000000");
}

}  // namespace
