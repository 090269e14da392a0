// The PVT collector owns its performance object as the other collectors do,
// and a file that holds the collector without one loads with one made.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantComponents.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <sstream>

using namespace vantora;
using namespace vantora::model;

TEST(PhotovoltaicThermalCollector, ownsItsPerformanceObject) {
  Model model;
  SolarCollectorFlatPlatePhotovoltaicThermal collector(model);
  const auto performance = collector.solarCollectorPerformance();
  // The engine has no defaults for these, so a new object holds them.
  EXPECT_FALSE(performance.isFractionofSurfaceAreawithActiveThermalCollectorDefaulted());
  EXPECT_FALSE(performance.isValueforThermalConversionEfficiencyifFixedDefaulted());
  EXPECT_EQ(performance.thermalConversionEfficiencyInputModeType(), "Fixed");

  const auto copy = collector.clone(model).cast<SolarCollectorFlatPlatePhotovoltaicThermal>();
  EXPECT_NE(copy.solarCollectorPerformance(), performance);

  // One another collector uses is copied; another model's is refused.
  auto copyOfCopy = copy;
  EXPECT_TRUE(copyOfCopy.setSolarCollectorPerformance(performance));
  EXPECT_NE(copy.solarCollectorPerformance(), performance);
  Model other;
  SolarCollectorPerformancePhotovoltaicThermalSimple stranger(other);
  EXPECT_FALSE(collector.setSolarCollectorPerformance(stranger));
  EXPECT_EQ(collector.solarCollectorPerformance(), performance);

  auto leaving = collector;
  EXPECT_FALSE(leaving.remove().empty());
  EXPECT_FALSE(performance.getImpl()->workspace());
  EXPECT_TRUE(copy.solarCollectorPerformance().getImpl()->workspace());
}

TEST(PhotovoltaicThermalCollector, aLoadedCollectorWithoutPerformanceGetsOne) {
  Model model;
  // As files hold it that were written before the collector had a performance object.
  auto bare = model.addObject(IdfObject(IddObjectType(IddObjectType::VT_SolarCollector_FlatPlate_PhotovoltaicThermal)));
  ASSERT_TRUE(bare);
  bare->setName("Roof PVT");
  std::istringstream stream(toVtmText(model));
  vtversion::VersionTranslator translator;
  const auto loaded = translator.loadModel(stream);
  ASSERT_TRUE(loaded);
  bool named = false;
  for (const auto& warning : translator.warnings()) {
    named = named || warning.logMessage().find("Roof PVT") != std::string::npos;
  }
  EXPECT_TRUE(named);
  const auto collectors = loaded->getConcreteModelObjects<SolarCollectorFlatPlatePhotovoltaicThermal>();
  ASSERT_EQ(collectors.size(), 1U);
  EXPECT_EQ(collectors.front().solarCollectorPerformance().valueforThermalConversionEfficiencyifFixed(), 0.3);
}
