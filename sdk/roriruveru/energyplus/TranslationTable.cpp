#include <roriruveru/energyplus/TranslationTable.hpp>

#include <algorithm>

namespace vantora::energyplus {

const std::vector<TranslationRow>& translationRows() {
  static const std::vector<TranslationRow> rows = {
    // Settings
    {IddObjectType::VT_SimulationControl, IddObjectType::SimulationControl, {}},
    {IddObjectType::VT_Timestep, IddObjectType::Timestep, {}},
    // Geometry
    {IddObjectType::VT_ThermalZone, IddObjectType::Zone, {}},
    // Constructions and materials
    {IddObjectType::VT_Material, IddObjectType::Material, {}},
    {IddObjectType::VT_Material_NoMass, IddObjectType::Material_NoMass, {}},
    // Schedules
    {IddObjectType::VT_ScheduleTypeLimits, IddObjectType::ScheduleTypeLimits, {}},
    {IddObjectType::VT_Schedule_Constant, IddObjectType::Schedule_Constant, {{"Value", "Hourly Value"}}},
    // Site and sizing periods
    {IddObjectType::VT_SizingPeriod_DesignDay, IddObjectType::SizingPeriod_DesignDay, {}},
  };
  return rows;
}

const TranslationRow* rowForModelType(IddObjectType type) {
  const auto& rows = translationRows();
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.modelType == type; });
  return it == rows.end() ? nullptr : &*it;
}

const TranslationRow* rowForEngineType(IddObjectType type) {
  const auto& rows = translationRows();
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.engineType == type; });
  return it == rows.end() ? nullptr : &*it;
}

bool isLeftOutSilently(IddObjectType type) {
  switch (type.value()) {
    case IddObjectType::VT_Version:
    case IddObjectType::VT_RenderingColor:
    case IddObjectType::VT_StandardsInformation_Construction:
    case IddObjectType::VT_StandardsInformation_Material:
    case IddObjectType::VT_ComponentData:
    case IddObjectType::VT_UtilityBill:
    case IddObjectType::VT_DefaultConstructionSet:
    case IddObjectType::VT_DefaultScheduleSet:
    case IddObjectType::VT_DefaultSubSurfaceConstructions:
    case IddObjectType::VT_DefaultSurfaceConstructions:
      return true;
    default:
      return false;
  }
}

}  // namespace vantora::energyplus
