// The EMS pages of the component inspector: one section per object and
// direct child, rows checked as the model is, and check boxes that make and
// remove the actuators and sensors of their own object only.

#include <vantora_lib/objectpane/EMSPaneView.hpp>

#include <roriruveru/model/simulation/EnergyManagementSystem.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace vantora;
using V = model::PlanarSurface::Vertex;

namespace {

// Builds and shows a page as the inspector would. The view has no parent, so the returned pointer
// is its sole owner.
std::unique_ptr<EMSInspectorView> page(model::ModelObject object, EMSInspectorView::Type type) {
  auto view = std::make_unique<EMSInspectorView>(nullptr, type);
  view->layoutModelObject(object);
  view->resize(400, 1200);
  view->show();
  return view;
}

// Finds the section titles by the object name IGHeader; a label with another object name is not
// listed.
QStringList headers(const QWidget& view) {
  QStringList texts;
  for (const auto* label : view.findChildren<QLabel*>(QStringLiteral("IGHeader"))) {
    texts << label->text();
  }
  return texts;
}

// The first row with this text, or null.
QCheckBox* row(const QWidget& view, const QString& text) {
  for (auto* box : view.findChildren<QCheckBox*>()) {
    if (box->text() == text) {
      return box;
    }
  }
  return nullptr;
}

// Clicks five pixels from the left edge at mid height, on the indicator. A check box can be wider
// than its text, and Qt ignores clicks beyond the text, so the centre would not be a dependable
// target. A missing row is reported as a failure instead of being dereferenced.
void click(QCheckBox* box) {
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

std::vector<model::EnergyManagementSystemSensor> sensors(const model::Model& model) {
  return model.getModelObjects<model::EnergyManagementSystemSensor>();
}

std::vector<model::EnergyManagementSystemActuator> actuators(const model::Model& model) {
  return model.getModelObjects<model::EnergyManagementSystemActuator>();
}

// These names serve both as the row text to look for and, converted, as the value expected in the
// model.
const QString kZoneTemperature = QStringLiteral("Zone Mean Air Temperature");
const QString kFanFlow = QStringLiteral("Fan Air Mass Flow Rate");

}  // namespace

TEST(EMSInspectorView, aParentListsItsOwnSectionThenOnePerDirectChild) {
  model::Model model;
  model::Space space(model);
  space.setName("Office");
  model::Surface wall(std::vector<V>{{0, 0, 3}, {0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, model);
  wall.setName("South Wall");
  ASSERT_TRUE(wall.setSpace(space));
  // The window lies in the wall's plane and inside its outline: x from 1 to 3 within 0 to 4, z
  // from 1 to 2 within 0 to 3.
  model::SubSurface window(std::vector<V>{{1, 0, 2}, {1, 0, 1}, {3, 0, 1}, {3, 0, 2}}, model);
  window.setName("Window");
  ASSERT_TRUE(window.setSurface(wall));

  // The window is the wall's child, not the space's: it gets no section.
  EXPECT_EQ(headers(*page(space, EMSInspectorView::Sensor)), (QStringList{"Office Sensors", "South Wall Sensors"}));
  EXPECT_EQ(headers(*page(space, EMSInspectorView::Actuator)),
            (QStringList{"Office Actuators", "South Wall Actuators"}));
  // Rows come in the SDK's order.
  const auto sensorPage = page(space, EMSInspectorView::Sensor);
  const auto boxes = sensorPage->findChildren<QCheckBox*>();
  // At least, not exactly: the page also holds the rows of the wall's section after those of the
  // space.
  ASSERT_GE(boxes.size(), space.outputVariableNames().size());
  EXPECT_EQ(boxes.front()->text().toStdString(), space.outputVariableNames().front());
}

// The assertion on the empty name guards the premise; with a name, the titles would be built from
// that instead and the test would say nothing about the fallback.
TEST(EMSInspectorView, anObjectWithoutANameIsTitledByItsType) {
  model::Model model;
  const model::ModelObject nameless =
    model.addObject(IdfObject(IddObjectType(IddObjectType::VT_StandardsInformation_Construction)))
      ->cast<model::ModelObject>();
  ASSERT_TRUE(nameless.nameString().empty());
  const QString type = QString::fromStdString(nameless.iddObjectType().valueName());
  EXPECT_EQ(headers(*page(nameless, EMSInspectorView::Sensor)), QStringList{type + " Sensors"});
  EXPECT_EQ(headers(*page(nameless, EMSInspectorView::Actuator)), QStringList{type + " Actuators"});
}

// A humidity sensor exists in the model, but its key is the other zone's handle, so this zone's
// humidity row must stay unchecked. Matching by variable name alone would fail here.
TEST(EMSInspectorView, sensorRowsAreCheckedForTheSensorsKeyedByTheirObject) {
  model::Model model;
  model::ThermalZone zone(model);
  model::ThermalZone other(model);
  model::EnergyManagementSystemSensor mine(model, kZoneTemperature.toStdString());
  // The key is the handle written as text, not the zone's name.
  mine.setKeyName(toString(zone.handle()));
  model::EnergyManagementSystemSensor theirs(model, "Zone Air Relative Humidity");
  theirs.setKeyName(toString(other.handle()));

  const auto view = page(zone, EMSInspectorView::Sensor);
  ASSERT_NE(row(*view, kZoneTemperature), nullptr);
  EXPECT_TRUE(row(*view, kZoneTemperature)->isChecked());
  ASSERT_NE(row(*view, "Zone Air Relative Humidity"), nullptr);
  EXPECT_FALSE(row(*view, "Zone Air Relative Humidity")->isChecked());
  // Building the page made nothing.
  EXPECT_EQ(sensors(model).size(), 2U);
}

// The sensor count runs 1, 3, 1, 2: the first click makes one, the test adds a copy and one with
// another key, the second click removes the two that match, and the third makes a new one beside
// the one with the other key.
TEST(EMSInspectorView, checkingMakesOneSensorAndUncheckingRemovesEveryMatch) {
  model::Model model;
  model::ThermalZone zone(model);
  const auto view = page(zone, EMSInspectorView::Sensor);

  click(row(*view, kZoneTemperature));
  auto made = sensors(model);
  ASSERT_EQ(made.size(), 1U);
  EXPECT_EQ(made.front().keyName(), toString(zone.handle()));
  EXPECT_EQ(made.front().outputVariableOrMeterName(), kZoneTemperature.toStdString());

  // A second one of the same variable and key, made elsewhere: one uncheck takes both.
  model::EnergyManagementSystemSensor copy(model, kZoneTemperature.toStdString());
  copy.setKeyName(toString(zone.handle()));
  model::EnergyManagementSystemSensor otherKey(model, kZoneTemperature.toStdString());
  otherKey.setKeyName("another key");
  // The page was built before the copy existed, so the row has to search the model at the moment
  // of the click and cannot rely on what it found when it was laid out.
  click(row(*view, kZoneTemperature));
  made = sensors(model);
  ASSERT_EQ(made.size(), 1U);
  EXPECT_EQ(made.front(), otherKey);

  click(row(*view, kZoneTemperature));
  EXPECT_EQ(sensors(model).size(), 2U);
}

// Both fans offer the same control, so the rows must also compare the actuated component. Checking
// adds a second actuator and unchecking takes away that one alone.
TEST(EMSInspectorView, anActuatorRowActsOnItsOwnObjectOnly) {
  model::Model model;
  model::FanConstantVolume fan(model);
  model::FanConstantVolume other(model);
  model::EnergyManagementSystemActuator othersActuator(other, "Fan", kFanFlow.toStdString());

  // The other fan's actuator of the same control is not this fan's.
  const auto view = page(fan, EMSInspectorView::Actuator);
  ASSERT_NE(row(*view, kFanFlow), nullptr);
  EXPECT_FALSE(row(*view, kFanFlow)->isChecked());

  click(row(*view, kFanFlow));
  ASSERT_EQ(actuators(model).size(), 2U);
  // Takes the later of the two actuators; the component check below fails if this is the other
  // fan's.
  const auto made = actuators(model).back();
  EXPECT_EQ(made.actuatedComponent(), fan);
  EXPECT_EQ(made.actuatedComponentType(), "Fan");
  EXPECT_EQ(made.actuatedComponentControlType(), kFanFlow.toStdString());

  click(row(*view, kFanFlow));
  const auto left = actuators(model);
  ASSERT_EQ(left.size(), 1U);
  EXPECT_EQ(left.front(), othersActuator);

  // A fresh page for the other fan shows its actuator as checked, which confirms that the
  // unchecked row above was a matter of ownership.
  const auto othersView = page(other, EMSInspectorView::Actuator);
  EXPECT_TRUE(row(*othersView, kFanFlow)->isChecked());
}

// The pages are built while the fan exists and clicked after it has gone, so the rows outlive
// their object. A click must then neither crash nor make an actuator or a sensor.
TEST(EMSInspectorView, aRowWhoseObjectLeftTheModelDoesNothing) {
  model::Model model;
  model::FanConstantVolume fan(model);
  const auto actuatorPage = page(fan, EMSInspectorView::Actuator);
  const auto sensorPage = page(fan, EMSInspectorView::Sensor);
  // value(0) gives null for an empty list, which click reports as a failure.
  QCheckBox* sensorRow = sensorPage->findChildren<QCheckBox*>().value(0);
  fan.remove();

  click(row(*actuatorPage, kFanFlow));
  click(sensorRow);
  EXPECT_TRUE(actuators(model).empty());
  EXPECT_TRUE(sensors(model).empty());
}
