/*
 * Opens a ScheduleDialog over the fixture's model and checks its list of schedule kinds, its
 * labels, and what Apply does to the model. The item data of a combo entry is the handle of a
 * ScheduleTypeLimits object, so the tests go from an index to the limits through limitsAt and pick
 * an entry by its content through entryWhere. The expected kinds are computed from the schedule
 * type registry, not written down. Every test builds its own dialog, since construction fills the
 * list and is expected to leave one limits object per kind in the model.
 */
#include "SchedulesFixture.hpp"
#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <model_editor/Conversions.hpp>
#include <vantora_lib/schedules/DefaultScheduleValue.hpp>
#include <vantora_lib/schedules/ScheduleDialog.hpp>

#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vantora::test {

namespace {

  // Class and field names play no part here, so types used by different model classes fall into
  // one kind when units, limits and continuity agree.
  bool sameKind(const model::ScheduleType& a, const model::ScheduleType& b) {
    return a.unitType == b.unitType && a.lowerLimitValue == b.lowerLimitValue &&
           a.upperLimitValue == b.upperLimitValue && a.isContinuous == b.isContinuous;
  }

  // Each kind once, represented by the first type of it in registry order.
  std::vector<model::ScheduleType> firstOfEachKind() {
    std::vector<model::ScheduleType> kinds;
    const auto& registry = model::ScheduleTypeRegistrySingleton::instance();
    // The order of this walk matters: the first type met stands for its kind, and its default name
    // is the one the dialog is expected to list.
    for (const std::string& className : registry.classNames()) {
      for (const model::ScheduleType& type : registry.getScheduleTypesByClassName(className)) {
        bool known = false;
        for (const auto& kind : kinds) {
          known = known || sameKind(kind, type);
        }
        if (!known) {
          kinds.push_back(type);
        }
      }
    }
    return kinds;
  }

  // Needs a unit that is present. The leading space lets the result be appended straight to a
  // number, so a unit with empty text turns "0" into "0 (unitless)".
  QString suffixOf(const std::optional<Unit>& unit) {
    const std::string pretty = unit->prettyString(true);
    return " (" + QString::fromStdString(pretty.empty() ? std::string("unitless") : pretty) + ")";
  }

}  // namespace

class ScheduleDialogTest : public SchedulesFixture
{
 protected:
  // The dialog works on the fixture's model, so it is destroyed before the fixture takes down its
  // own state.
  void TearDown() override {
    m_dialog.reset();
    SchedulesFixture::TearDown();
  }

  void open(bool isIP = false) { m_dialog = std::make_unique<ScheduleDialog>(isIP, m_model, nullptr); }

  QComboBox& combo() const { return *m_dialog->scheduleTypeComboBox(); }

  // The index must name an entry whose object is still in the model, so a test that removes limits
  // calls this before the removal, not after.
  model::ScheduleTypeLimits limitsAt(int index) const {
    const auto object = m_model.getObject(toUUID(combo().itemData(index).toString()));
    EXPECT_TRUE(object);
    return object->cast<model::ScheduleTypeLimits>();
  }

  // The first entry whose limits satisfy `fits`; -1 when none does.
  template <typename Fits>
  int entryWhere(Fits fits) const {
    for (int i = 0; i < combo().count(); ++i) {
      if (fits(limitsAt(i))) {
        return i;
      }
    }
    return -1;
  }

  // The order is numeric type, lower limit, upper limit; the expected lists below rely on it.
  std::vector<QString> labels() const {
    return {m_dialog->numericTypeLabel()->text(), m_dialog->lowerLimitLabel()->text(),
            m_dialog->upperLimitLabel()->text()};
  }

  std::unique_ptr<ScheduleDialog> m_dialog;
};

TEST_F(ScheduleDialogTest, isATopLevelApplicationModalWindowWithAnApplyButton) {
  QWidget parent;
  // The parent is real, but the dialog must not become its child: parent dies at the end of this
  // test, before TearDown resets m_dialog, and a child would then be deleted by both owners.
  m_dialog = std::make_unique<ScheduleDialog>(false, m_model, &parent);
  EXPECT_EQ(m_dialog->parentWidget(), nullptr);
  EXPECT_TRUE(m_dialog->isWindow());
  EXPECT_EQ(m_dialog->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(m_dialog->okButton()->text(), "Apply");
  auto* title = m_dialog->findChild<QLabel*>("H1");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Define New Schedule");

  m_dialog->resize(m_dialog->sizeHint());
  m_dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
  saveScreenshot(*m_dialog, "schedule_dialog");
}

TEST_F(ScheduleDialogTest, listsEachKindOnceUnderItsFirstNameWithOneLimitsObjectEach) {
  const auto& registry = model::ScheduleTypeRegistrySingleton::instance();
  const std::vector<model::ScheduleType> kinds = firstOfEachKind();
  // With an empty registry the loops below would check nothing and still pass.
  ASSERT_GT(kinds.size(), 1u);
  open();
  ASSERT_EQ(combo().count(), static_cast<int>(kinds.size()));

  std::set<std::string> handles;
  const auto limitsCount = m_model.getConcreteModelObjects<model::ScheduleTypeLimits>().size();
  for (int i = 0; i < combo().count(); ++i) {
    const model::ScheduleTypeLimits limits = limitsAt(i);
    handles.insert(toString(limits.handle()));
    // Zero matches would mean that the entry's name and limits belong to no common kind, two that
    // a pair of kinds cannot be told apart by them.
    int matches = 0;
    for (const auto& kind : kinds) {
      if (combo().itemText(i) == QString::fromStdString(registry.getDefaultName(kind)) &&
          model::isCompatible(kind, limits, true)) {
        ++matches;
      }
    }
    EXPECT_EQ(matches, 1) << combo().itemText(i).toStdString();
    if (i > 0) {
      // Sorted by unit type first.
      EXPECT_LE(limitsAt(i - 1).unitType(), limits.unitType());
    }
  }
  // Two entries sharing one limits object would make this set smaller than the list.
  EXPECT_EQ(handles.size(), kinds.size());
  EXPECT_EQ(limitsCount, kinds.size());

  // A second dialog over the same model finds the same limits objects.
  ScheduleDialog again(false, m_model, nullptr);
  EXPECT_EQ(m_model.getConcreteModelObjects<model::ScheduleTypeLimits>().size(), limitsCount);
  EXPECT_EQ(again.scheduleTypeComboBox()->itemData(0), combo().itemData(0));
}

TEST_F(ScheduleDialogTest, theLabelsShowTheKindInTheUnitsShownAndSwitchAtOnce) {
  open(true);
  const int temperature = entryWhere([](const model::ScheduleTypeLimits& l) { return l.unitType() == "Temperature"; });
  ASSERT_GE(temperature, 0);
  model::ScheduleTypeLimits limits = limitsAt(temperature);
  limits.setLowerLimitValue(-10.0);
  limits.setUpperLimitValue(50.0);
  limits.setNumericType("Continuous");
  combo().setCurrentIndex(temperature);
  // setCurrentIndex signals nothing when the index is already current, so the slot is called
  // directly to make the labels read the limits edited above.
  m_dialog->onCurrentIndexChanged(temperature);

  const QString fahrenheit = suffixOf(limits.units(true));
  const QString celsius = suffixOf(limits.units(false));
  // The limits are stored in Celsius and converted for display: -10 * 1.8 + 32 = 14 and 50 * 1.8 +
  // 32 = 122.
  EXPECT_EQ(labels(), (std::vector<QString>{"Continuous" + fahrenheit, "14" + fahrenheit, "122" + fahrenheit}));
  m_dialog->toggleUnits(false);
  EXPECT_EQ(labels(), (std::vector<QString>{"Continuous" + celsius, "-10" + celsius, "50" + celsius}));

  // Without limits both limit labels say "None"; the numeric type keeps its unit.
  limits.resetLowerLimitValue();
  limits.resetUpperLimitValue();
  limits.resetNumericType();
  m_dialog->toggleUnits(true);
  EXPECT_EQ(labels(), (std::vector<QString>{"None" + fahrenheit, "None", "None"}));
}

TEST_F(ScheduleDialogTest, aUnitWithoutTextShowsUnitless) {
  open(true);
  // The unit is tested before it is dereferenced, and a lower limit is demanded because the last
  // check reads its value.
  const int dimensionless = entryWhere([](const model::ScheduleTypeLimits& l) {
    return l.units(true) && l.units(true)->prettyString(true).empty() && l.lowerLimitValue();
  });
  ASSERT_GE(dimensionless, 0);
  combo().setCurrentIndex(dimensionless);
  const model::ScheduleTypeLimits limits = limitsAt(dimensionless);
  EXPECT_TRUE(m_dialog->numericTypeLabel()->text().endsWith(" (unitless)"));
  EXPECT_EQ(m_dialog->lowerLimitLabel()->text(), QString::number(*limits.lowerLimitValue(), 'g', 6) + " (unitless)");
}

TEST_F(ScheduleDialogTest, applyAddsARulesetOfTheChosenKindAtItsDefaultLevel) {
  open();
  const int temperature = entryWhere([](const model::ScheduleTypeLimits& l) { return l.unitType() == "Temperature"; });
  ASSERT_GE(temperature, 0);
  combo().setCurrentIndex(temperature);
  const model::ScheduleTypeLimits chosen = limitsAt(temperature);
  // Shown first, so that being hidden after the click proves Apply closed the dialog.
  m_dialog->show();

  QTest::mouseClick(m_dialog->okButton(), Qt::LeftButton);
  const auto rulesets = m_model.getConcreteModelObjects<model::ScheduleRuleset>();
  ASSERT_EQ(rulesets.size(), 1u);
  ASSERT_TRUE(rulesets[0].scheduleTypeLimits());
  EXPECT_EQ(*rulesets[0].scheduleTypeLimits(), chosen);
  const model::ScheduleDay day = rulesets[0].defaultDaySchedule();
  // One value covers the whole day: Time(1, 0, 0, 0) is one full day, the end of the interval that
  // starts at midnight.
  EXPECT_EQ(day.times(), std::vector<Time>{Time(1, 0, 0, 0)});
  EXPECT_EQ(day.values(), std::vector<double>{23.5});
  EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(m_dialog->isVisible());
}

TEST_F(ScheduleDialogTest, limitsGoneFromTheModelLeaveEmptyLabelsAndNothingToApply) {
  open();
  combo().setCurrentIndex(1);
  limitsAt(1).remove();
  // The log starts after the setup, so it holds just the assertions that fail in the two slot
  // calls below.
  const AssertionLog log;
  m_dialog->onCurrentIndexChanged(1);
  EXPECT_EQ(labels(), (std::vector<QString>{"", "", ""}));
  EXPECT_FALSE(m_dialog->okButton()->isEnabled());
  // A disabled button swallows clicks, so the slot is called directly to show that it refuses by
  // itself.
  m_dialog->on_okButton(false);
  EXPECT_TRUE(m_model.getConcreteModelObjects<model::ScheduleRuleset>().empty());
  EXPECT_EQ(log.expressions(), (std::vector<std::string>{"m_scheduleTypeLimits", "m_scheduleTypeLimits"}));

  // Another entry brings Apply back.
  combo().setCurrentIndex(0);
  EXPECT_TRUE(m_dialog->okButton()->isEnabled());
  EXPECT_FALSE(m_dialog->lowerLimitLabel()->text().isEmpty());
}

}  // namespace vantora::test
