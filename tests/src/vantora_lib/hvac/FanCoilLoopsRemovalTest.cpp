// An imported office whose chilled-water and hot-water loops serve the
// coils of four-pipe fan coils, taken apart on the HVAC Systems tab as a
// modeller does: the toolbar's Delete removes each loop, the remove mark on
// a fan coil's coil takes it off its loop, and the fan coils keep their coils.

#include "LoopPageFixture.hpp"
#include "../Screenshots.hpp"

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <vantora_lib/document/ModelFormatTable.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/ControllerWaterCoil.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::test;

namespace {

const char* const kChilledWater = "Chilled Water Loop";
const char* const kHotWater = "Hot Water Loop";

class ImportedFanCoilLoops : public LoopPageFixture
{
 protected:
  ImportedFanCoilLoops() : LoopPageFixture("fan_coil_office.vtm") {}

  void SetUp() override {
    const QString file = QString::fromUtf8(testDataDir()) + QStringLiteral("/idf/FanCoilOffice_v9.4.idf");
    const auto imported = modelFormatRow(ModelFormat::IDF).importModel(toPath(file), nullptr);
    ASSERT_TRUE(imported.model);
    m_model = *imported.model;
    ASSERT_EQ(fanCoils().size(), 2u);
    LoopPageFixture::SetUp();
  }

  std::vector<model::ZoneHVACFourPipeFanCoil> fanCoils() const {
    return m_model.getConcreteModelObjects<model::ZoneHVACFourPipeFanCoil>();
  }

  model::PlantLoop plantLoop(const char* name) const {
    const auto loop = m_model.getModelObjectByName<model::PlantLoop>(name);
    EXPECT_TRUE(loop) << name;
    return loop ? *loop : model::PlantLoop(m_model);
  }

  void clickDelete() {
    page()->hvacToolbarView->deleteButton->click();
    runQueuedCalls();
  }
};

// Each loop goes with its pumps, plant and nodes; the fan coils and the
// outdoor-air system's air loop keep their coils, now on no plant loop and
// without the controllers only a plant loop's coil has. Nothing is asked.
TEST_F(ImportedFanCoilLoops, deleteRemovesEachWaterLoopAndTheUnitsKeepTheirCoils) {
  const auto doas = m_model.getConcreteModelObjects<model::AirLoopHVAC>();
  ASSERT_EQ(doas.size(), 1u);
  const auto doasCoils = doas.front().supplyComponents().size();
  for (const char* name : {kChilledWater, kHotWater}) {
    SCOPED_TRACE(name);
    const auto loop = plantLoop(name);
    const QString handle = toQString(loop.handle());
    show(loop);
    ASSERT_TRUE(shownLoop());
    ASSERT_EQ(*shownLoop(), loop);
    if (std::string(name) == kChilledWater) {
      saveScreenshot(*page(), "hvac_fan_coil_office_chilled_water");
    }
    clickDelete();
    EXPECT_TRUE(loop.handle().isNull());
    EXPECT_NE(m_tab->currentHandle().toStdString(), handle.toStdString()) << "the list shows another system";
  }
  EXPECT_TRUE(m_model.getConcreteModelObjects<model::PlantLoop>().empty());
  EXPECT_TRUE(dialogs().shown().empty());

  for (const auto& unit : fanCoils()) {
    SCOPED_TRACE(unit.nameString());
    for (const auto& coil : {unit.coolingCoil(), unit.heatingCoil()}) {
      EXPECT_FALSE(coil.handle().isNull());
      EXPECT_FALSE(coil.plantLoop());
    }
  }
  EXPECT_EQ(doas.front().supplyComponents().size(), doasCoils);
  EXPECT_TRUE(m_model.getConcreteModelObjects<model::ControllerWaterCoil>().empty());

  show(doas.front());
  saveScreenshot(*page(), "hvac_fan_coil_office_without_water_loops");
}

// The remove mark on a fan coil's coil in the hot-water diagram takes that
// coil off the loop; it stays in its fan coil, and the rest of the loop stays.
TEST_F(ImportedFanCoilLoops, theRemoveMarkOnAFanCoilsCoilTakesItOffTheLoop) {
  const auto hotWater = plantLoop(kHotWater);
  const auto unit = m_model.getModelObjectByName<model::ZoneHVACFourPipeFanCoil>("Meeting Room Fan Coil");
  ASSERT_TRUE(unit);
  const auto coil = unit->heatingCoil();
  const auto other = m_model.getModelObjectByName<model::CoilHeatingWater>("Open Office Fan Coil Heating Coil");
  ASSERT_TRUE(other);
  show(hotWater);
  saveScreenshot(*page(), "hvac_fan_coil_office_hot_water");

  click(itemFor(coil)->removeButton());
  EXPECT_FALSE(coil.handle().isNull());
  EXPECT_FALSE(coil.plantLoop());
  EXPECT_EQ(unit->heatingCoil(), coil);
  EXPECT_FALSE(hotWater.demandComponent(coil.handle()));
  EXPECT_EQ(other->plantLoop(), hotWater);
  EXPECT_TRUE(dialogs().shown().empty());
  ASSERT_TRUE(shownLoop());
  EXPECT_EQ(*shownLoop(), hotWater);
  saveScreenshot(*page(), "hvac_fan_coil_office_hot_water_without_a_coil");
}

}  // namespace
