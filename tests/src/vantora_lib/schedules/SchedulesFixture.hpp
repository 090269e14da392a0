/*
 * Gives schedule widget tests a model of their own, linked to the test application before the test
 * body starts and kept until the queued calls have run at teardown. The builders put their objects
 * into that model, except the rule builder, which works on whatever ruleset it is handed. The free
 * function at the end reads one painted pixel, so a test can check drawing as well as data.
 */
#ifndef TESTS_SRC_VANTORA_LIB_SCHEDULES_SCHEDULESFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_SCHEDULES_SCHEDULESFIXTURE_HPP

// A model whose object notices the suite's application relays, as it does
// for the open document's model, and small builders of rulesets.

#include "src/vantora_lib/TestVTApp.hpp"
#include "src/vantora_lib/WindowFixture.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/site/YearDescription.hpp>

#include <QColor>
#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

namespace vantora::test {

class SchedulesFixture : public WindowFixture
{
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ASSERT_NE(TestVTApp::instance(), nullptr);
    TestVTApp::instance()->relayModelObjectSignals(m_model);
  }

  void TearDown() override {
    // Pending calls may still refer to objects in m_model, so they run here, while the member
    // exists.
    runQueuedCalls();
    WindowFixture::TearDown();
  }

  model::ScheduleRuleset ruleset(const std::string& name, double value = 0.0) {
    model::ScheduleRuleset result(m_model, value);
    result.setName(name);
    return result;
  }

  // A rule for the whole year on every weekday.
  static model::ScheduleRule everyDayRule(const model::ScheduleRuleset& ruleset, const std::string& name) {
    model::ScheduleRule rule(ruleset);
    rule.setName(name);
    for (void (model::ScheduleRule::*set)(bool) :
         {&model::ScheduleRule::setApplySundayNoFail, &model::ScheduleRule::setApplyMondayNoFail,
          &model::ScheduleRule::setApplyTuesdayNoFail, &model::ScheduleRule::setApplyWednesdayNoFail,
          &model::ScheduleRule::setApplyThursdayNoFail, &model::ScheduleRule::setApplyFridayNoFail,
          &model::ScheduleRule::setApplySaturdayNoFail}) {
      (rule.*set)(true);
    }
    return rule;
  }

  // The name is built from the unit type, so "Temperature" gives "Temperature Limits". An empty
  // optional leaves that bound unset.
  model::ScheduleTypeLimits limits(const std::string& unitType, std::optional<double> lower,
                                   std::optional<double> upper) {
    model::ScheduleTypeLimits result(m_model);
    result.setName(unitType + " Limits");
    result.setUnitType(unitType);
    if (lower) {
      result.setLowerLimitValue(*lower);
    }
    if (upper) {
      result.setUpperLimitValue(*upper);
    }
    return result;
  }

  model::Model m_model;
};

// The colour at a widget's point as painted.
inline QColor colorAt(QWidget& widget, const QPoint& point) {
  // The point indexes pixels of the grabbed image, which match widget coordinates at a device
  // pixel ratio of 1.
  return widget.grab().toImage().pixelColor(point);
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_SCHEDULES_SCHEDULESFIXTURE_HPP
