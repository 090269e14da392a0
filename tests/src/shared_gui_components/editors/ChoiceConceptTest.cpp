// The required and optional choice concepts over plain values; what a combo
// box makes of them is VTComboBox2Test's.

#include "src/shared_gui_components/BoundEditorSupport.hpp"

#include <shared_gui_components/editors/ChoiceConcept.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using namespace vantora;
using vantora::test::LogCapture;

namespace {

// Values whose display text is their first word, so "Door 1" and "Door 2"
// share the text "Door".
std::string firstWord(std::string value) {
  // Without a space find() returns npos and substr() keeps the whole text, so "Wall" stays "Wall",
  // while "Door 1" is cut at index 4 to "Door".
  return value.substr(0, value.find(' '));
}

// Stands in for a model field. The functions it hands out capture this, so it must outlive the
// concepts built on it.
struct Field
{
  std::vector<std::string> values{"Wall", "Door 1", "Door 2", "Window"};
  std::optional<std::string> current;
  // Keeps the values that arrive, not the display texts, so a test can see which of two values
  // with the same text was chosen.
  std::vector<std::string> written;
  int resets = 0;

  std::function<std::vector<std::string>()> choices() {
    return [this] { return values; };
  }
  std::function<bool(std::string)> setter() {
    return [this](std::string value) {
      written.push_back(value);
      current = value;
      return true;
    };
  }
  std::optional<std::function<void()>> reset() {
    return std::function<void()>([this] {
      ++resets;
      current.reset();
    });
  }
};

std::shared_ptr<ChoiceConcept> required(Field& field, std::optional<std::function<bool()>> isDefaulted = std::nullopt) {
  // A required getter cannot answer "no value", so an unset field is passed on as an empty string.
  return std::make_shared<RequiredChoiceConceptImpl<std::string>>(
      firstWord, field.choices(), [&field] { return field.current.value_or(std::string()); }, field.setter(),
      field.reset(), std::move(isDefaulted));
}

std::shared_ptr<ChoiceConcept> optional(Field& field, bool editable = false) {
  return std::make_shared<OptionalChoiceConceptImpl<std::string>>(
      firstWord, field.choices(), [&field] { return field.current; }, field.setter(), field.reset(), editable);
}

TEST(ChoiceConcept, collidingTextsAreBothListedAndWriteTheFirstValue) {
  Field field;
  auto choice = required(field);
  EXPECT_EQ(choice->choices(), (std::vector<std::string>{"Wall", "Door", "Door", "Window"}));
  EXPECT_TRUE(choice->set("Door"));
  // "Door" stands for two values, and the first in list order is written. Reading "Door 1" back
  // gives "Door" again.
  EXPECT_EQ(field.written, (std::vector<std::string>{"Door 1"}));
  EXPECT_EQ(choice->get(), "Door");
}

TEST(ChoiceConcept, requiredGetAnswersInTheListsLetterCase) {
  Field field;
  field.current = "WINDOW";
  auto choice = required(field);
  // The stored value is matched without regard to case, and the answer is the list's spelling, not
  // the stored one.
  EXPECT_EQ(choice->get(), "Window");
}

TEST(ChoiceConcept, requiredValueOutsideTheListShowsNothing) {
  Field field;
  field.current = "Roof";
  LogCapture log("BOOST_ASSERT");
  auto choice = required(field);
  EXPECT_EQ(choice->get(), "");
  // The failed assertion is logged as fatal but does not end the program, so get() still returns.
  EXPECT_TRUE(log.contains(Fatal, "Assertion false failed"));
}

TEST(ChoiceConcept, aTextTheListDidNotShowWritesNothing) {
  Field field;
  LogCapture log("BOOST_ASSERT");
  // Both concepts share one field, so the check on written after the loop covers the two together.
  for (const auto& choice : {required(field), optional(field)}) {
    EXPECT_FALSE(choice->set("Roof"));
  }
  EXPECT_TRUE(field.written.empty());
  EXPECT_TRUE(log.contains(Fatal, "valuePair != m_choicesMap.end()"));
}

TEST(ChoiceConcept, optionalListStartsEmptyAndTheEmptyChoiceResets) {
  Field field;
  field.current = "Wall";
  auto choice = optional(field);
  EXPECT_EQ(choice->choices(), (std::vector<std::string>{"", "Wall", "Door", "Door", "Window"}));
  EXPECT_TRUE(choice->set(""));
  // The empty entry is no value to write: choosing it runs the reset action, which clears current,
  // so get() then has nothing to show.
  EXPECT_EQ(field.resets, 1);
  EXPECT_EQ(choice->get(), "");
  EXPECT_FALSE(choice->editable());
}

TEST(ChoiceConcept, editableOptionalTextIsWrittenAsTyped) {
  Field field;
  LogCapture log("BOOST_ASSERT");
  auto choice = optional(field, true);
  EXPECT_TRUE(choice->editable());
  EXPECT_TRUE(choice->set("Skylight"));
  EXPECT_EQ(field.written, (std::vector<std::string>{"Skylight"}));
  EXPECT_EQ(choice->get(), "Skylight");
  // "Skylight" is not in the list either, but an editable concept takes it without the assertion
  // that a fixed list raises.
  EXPECT_EQ(log.size(), 0u);
}

TEST(ChoiceConcept, onlyTheRequiredKindIsDefaulted) {
  Field field;
  EXPECT_TRUE(required(field, std::function<bool()>([] { return true; }))->isDefaulted());
  // Without a query the required concept answers false, and the optional one is given no query at
  // all.
  EXPECT_FALSE(required(field)->isDefaulted());
  EXPECT_FALSE(optional(field)->isDefaulted());
}

TEST(ChoiceConcept, resetRunsTheResetAction) {
  Field field;
  field.current = "Wall";
  required(field)->reset();
  EXPECT_EQ(field.resets, 1);
}

}  // namespace
