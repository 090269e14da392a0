// The output-variables list: which rows a fill gives, what switching a row
// and "All On"/"All Off" do to the model's requests, a request removed
// elsewhere, and one rebuild per burst of model changes.

#include "src/vantora_lib/ApplicationLook.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/simulation/VariablesTabView.hpp>

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/simulation/OutputVariable.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace vantora;

namespace {

// Each test fills a VariablesList from a small model, acts on a row or on the model, then compares
// the rows with the requests the model still holds. Requests made before the list is built take
// part in its fill. Clicks on a row change the model at once, while changes made behind the list's
// back reach it only when the event loop runs, so a test decides with processEvents() when a
// rebuild may happen. Rows are compared by pointer to tell a rebuild from a list left alone.
class VariablesTabViewTest : public ::testing::Test
{
 protected:
  // The local handle goes, but the space stays in the model. It is what makes the list offer the
  // space variables: without it, "Space Air Temperature" would have no row unless a test requested
  // it.
  void SetUp() override { model::Space space(m_model); }

  // The returned handle and the model share one object, so a test can remove the request later, or
  // see through a null handle that the list removed it.
  model::OutputVariable request(const std::string& name, const std::string& key) {
    model::OutputVariable variable(name, m_model);
    variable.setKeyValue(key);
    return variable;
  }

  // The name alone is not enough, since one variable can have a "*" row and keyed rows side by
  // side. A missing row gives nullptr, so a caller that goes on to use the row needs it to exist.
  static VariableListItem* row(const VariablesList& list, const std::string& name, const std::string& key) {
    for (auto* item : list.variableListItems()) {
      if (item->name() == name && item->keyValue() == key) {
        return item;
      }
    }
    return nullptr;
  }

  // Counts in the model and not in the list, so a request that a row forgot to remove still shows.
  std::size_t requestCount() const {
    return m_model.getObjectsByType(model::OutputVariable::iddObjectType()).size();
  }

  model::Model m_model;
};

TEST_F(VariablesTabViewTest, AFillGivesOneRowPerOfferedNameAndPerKeyedRequestAndDropsDuplicates) {
  auto held = request("Space Air Temperature", "*");
  auto duplicate = request("Space Air Temperature", "*");
  auto keyed = request("Space Air Temperature", "Office <b>1</b>");
  auto unoffered = request("Site Outdoor Air Drybulb Temperature", "*");

  VariablesList list(m_model);
  const auto& offered = model::Space(m_model).outputVariableNames();
  // The "*" request shares the row of its offered name. The keyed request and the one no space
  // offers add a row each, hence the 2.
  EXPECT_EQ(list.variableListItems().size(), offered.size() + 2);
  // Of two equal requests the fill keeps one and removes the other from the model itself, which
  // its null handle shows.
  EXPECT_TRUE(duplicate.handle().isNull());
  EXPECT_FALSE(held.handle().isNull());

  struct Case
  {
    std::string name;
    std::string key;
    bool on;
  };
  // The first three have a request and start on; the last is merely offered, so it starts off with
  // its frequency box disabled.
  const Case cases[] = {
    {"Space Air Temperature", "*", true},
    {"Space Air Temperature", "Office <b>1</b>", true},
    {"Site Outdoor Air Drybulb Temperature", "*", true},
    {"Space Mean Radiant Temperature", "*", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " " + c.key);
    auto* item = row(list, c.name, c.key);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->onOffButton()->isChecked(), c.on);
    EXPECT_EQ(item->frequencyComboBox()->isEnabled(), c.on);
  }

  // Byte-wise order of name then key, and labels shown as typed.
  std::vector<std::string> keys;
  for (auto* item : list.variableListItems()) {
    // No separator is needed for these names: "Space Air Temperature*" comes before "Space Air
    // TemperatureOffice <b>1</b>" because '*' is a lower byte than 'O'.
    keys.push_back(item->name() + item->keyValue());
  }
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  auto* keyedRow = row(list, "Space Air Temperature", "Office <b>1</b>");
  const auto labels = keyedRow->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 2);
  // The key must stay the second label found in the row. text() returns the raw string in any
  // format, so the format check is the one that proves the tags are not rendered as bold.
  EXPECT_EQ(labels[1]->text(), QStringLiteral("Office <b>1</b>"));
  EXPECT_EQ(labels[1]->textFormat(), Qt::PlainText);
}

TEST_F(VariablesTabViewTest, SwitchingRowsCreatesAndRemovesHourlyRequestsWithTheRowsKey) {
  request("Space Air Temperature", "Office");
  VariablesList list(m_model);
  auto* keyed = row(list, "Space Air Temperature", "Office");
  auto* plain = row(list, "Space Air Temperature", "*");
  ASSERT_TRUE(keyed && plain);

  // click() runs the slots before it returns, so the request can be checked without an event loop
  // turn.
  plain->onOffButton()->click();
  ASSERT_TRUE(plain->variable());
  EXPECT_EQ(plain->variable()->reportingFrequency(), "Hourly");
  EXPECT_EQ(plain->variable()->keyValue(), "*");
  EXPECT_TRUE(plain->frequencyComboBox()->isEnabled());
  EXPECT_EQ(requestCount(), 2u);

  plain->frequencyComboBox()->setCurrentText(QStringLiteral("Daily"));
  EXPECT_EQ(plain->variable()->reportingFrequency(), "Daily");

  // Switching off removes the request and empties the box but keeps the row. The count goes from 2
  // to 1, the "*" request.
  keyed->onOffButton()->click();
  EXPECT_FALSE(keyed->variable());
  EXPECT_EQ(requestCount(), 1u);
  EXPECT_EQ(keyed->frequencyComboBox()->count(), 0);

  list.allOnClicked();
  EXPECT_EQ(requestCount(), list.variableListItems().size());
  // This row lost its request above, so the key of the new one can come only from the row.
  EXPECT_EQ(row(list, "Space Air Temperature", "Office")->variable()->keyValue(), "Office");
  list.allOffClicked();
  EXPECT_EQ(requestCount(), 0u);
  // The list's own requests never schedule a refresh.
  const auto before = list.variableListItems();
  QCoreApplication::processEvents();
  EXPECT_EQ(list.variableListItems(), before);
}

TEST_F(VariablesTabViewTest, ARowWhoseRequestWasRemovedElsewhereOnlyTurnsItselfOff) {
  auto variable = request("Space Air Temperature", "*");
  auto other = request("Space Air Temperature", "Office");
  VariablesList list(m_model);
  auto* item = row(list, "Space Air Temperature", "*");
  ASSERT_TRUE(item && item->variable());

  variable.remove();
  // Called before any event loop turn, so the row still holds the removed request. It must notice
  // that itself, and neither write "Daily" to it nor create a new one.
  item->indexChanged(QStringLiteral("Daily"));
  EXPECT_FALSE(item->variable());
  EXPECT_FALSE(item->onOffButton()->isChecked());

  auto* keyed = row(list, "Space Air Temperature", "Office");
  other.remove();
  // Switching off has nothing left to remove here; the row only drops its dead request.
  keyed->onOffClicked(false);
  EXPECT_FALSE(keyed->variable());
  EXPECT_EQ(requestCount(), 0u);
}

TEST_F(VariablesTabViewTest, ABurstOfModelChangesGivesOneRebuildOnTheNextTurn) {
  VariablesList list(m_model);
  const auto before = list.variableListItems();
  for (int i = 0; i < 50; ++i) {
    model::Space space(m_model);
  }
  model::ThermalZone zone(m_model);
  // The 51 additions are only noted so far. The old pointers are compared and not followed, since
  // a rebuild may delete those rows.
  EXPECT_EQ(list.variableListItems(), before);

  QCoreApplication::processEvents();
  const auto after = list.variableListItems();
  EXPECT_NE(after, before);
  ASSERT_FALSE(zone.outputVariableNames().empty());
  // A zone variable can be listed only if the rebuild read the model after the zone was added.
  EXPECT_NE(row(list, zone.outputVariableNames().front(), "*"), nullptr);

  QCoreApplication::processEvents();
  // A second turn finds nothing queued: one rebuild per change would have replaced the rows again.
  EXPECT_EQ(list.variableListItems(), after);
}

// A row that is off shows an empty, disabled frequency box: it says, on
// the box and in its tool tip, that the switch comes first; on, it shows the
// frequency instead, and off again it says so again.
TEST_F(VariablesTabViewTest, AnOffRowsFrequencyBoxSaysToSwitchItOn) {
  VariablesList list(m_model);
  auto* item = row(list, "Space Air Temperature", "*");
  ASSERT_NE(item, nullptr);
  VTComboBox2* box = item->frequencyComboBox();
  // Run on the fresh row and again after on and off, so both ways of being off meet the same
  // conditions. The index must be -1 because a combo box shows its placeholder only when no entry
  // is current.
  const auto expectOff = [box] {
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_FALSE(box->placeholderText().isEmpty());
    EXPECT_TRUE(box->toolTip().contains(QStringLiteral("Switch this variable on"))) << box->toolTip().toStdString();
  };
  expectOff();
  item->resize(700, 60);
  // Taken before the first click, while the row is still off.
  test::saveScreenshot(*item, QStringLiteral("output_variable_row_off"));

  item->onOffButton()->click();
  EXPECT_TRUE(box->isEnabled());
  EXPECT_EQ(box->currentText(), QStringLiteral("Hourly"));
  EXPECT_FALSE(box->toolTip().contains(QStringLiteral("Switch this variable on")));

  item->onOffButton()->click();
  expectOff();
}

TEST_F(VariablesTabViewTest, TheTabShowsTheListInAScrollArea) {
  request("Space Air Temperature", "*");
  VariablesTabController controller(m_model);
  auto* view = qobject_cast<VariablesTabView*>(controller.mainTabView());
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->variablesList(), nullptr);
  view->resize(900, 700);
  // The look applies to the whole application, so it is taken off again at the end. The assertions
  // that could leave the test early all come before this line.
  test::putOnApplicationLook();
  test::saveScreenshot(*view, QStringLiteral("output_variables_tab"));
  test::takeOffApplicationLook();
}

}  // namespace
