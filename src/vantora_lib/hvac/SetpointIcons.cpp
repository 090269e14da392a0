/*
 * Picks the image path for a setpoint manager from a fixed table whose key is the object type
 * together with a control group. The node overload passes the type and control variable of the
 * node's first manager to the other overload, which derives the group, scans the rows and builds
 * the path from the stem it finds. Only the table is kept between calls, so a changed control
 * variable takes effect at the next call.
 */
#include "SetpointIcons.hpp"

#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>

#include <vector>

namespace vantora {

namespace {

  enum class ControlGroup
  {
    Temperature,
    Humidity
  };

  // The stem points to a string literal, which lives as long as the program, so rows can be copied
  // freely. A new stem needs both images in the resources.
  struct SetpointIconRow
  {
    IddObjectType type;
    ControlGroup group;
    const char* stem;  // ":/images/<stem>.png" and ":/images/<stem>_right.png"
  };

  // Takes the type from the manager class itself, so a row can't pair a class with the wrong type.
  template <typename Manager>
  SetpointIconRow row(ControlGroup group, const char* stem) {
    return {Manager::iddObjectType(), group, stem};
  }

  const std::vector<SetpointIconRow>& iconRows() {
    using namespace model;
    constexpr auto T = ControlGroup::Temperature;
    constexpr auto H = ControlGroup::Humidity;
    // Built at the first call and not at program start, so iddObjectType() isn't called during
    // static initialisation. Each type has one row, so the order of the rows doesn't affect the
    // result.
    static const std::vector<SetpointIconRow> rows{
      row<SetpointManagerMixedAir>(T, "setpoint_mixed"),
      row<SetpointManagerSingleZoneReheat>(T, "setpoint_singlezone"),
      row<SetpointManagerSingleZoneCooling>(T, "setpoint_singlezone"),
      row<SetpointManagerSingleZoneHeating>(T, "setpoint_singlezone"),
      row<SetpointManagerScheduled>(T, "setpoint_scheduled"),
      row<SetpointManagerScheduledDualSetpoint>(T, "setpoint_dual"),
      row<SetpointManagerWarmest>(T, "setpoint_warmest"),
      row<SetpointManagerColdest>(T, "setpoint_coldest"),
      row<SetpointManagerOutdoorAirReset>(T, "setpoint_outdoorair"),
      row<SetpointManagerFollowGroundTemperature>(T, "setpoint_follow_ground_temp"),
      row<SetpointManagerFollowOutdoorAirTemperature>(T, "setpoint_follow_outdoorair"),
      row<SetpointManagerFollowSystemNodeTemperature>(T, "setpoint_follow_system_node"),
      row<SetpointManagerMultiZoneCoolingAverage>(T, "setpoint_multizone_cooling"),
      row<SetpointManagerMultiZoneHeatingAverage>(T, "setpoint_multizone_heating"),
      row<SetpointManagerOutdoorAirPretreat>(T, "setpoint_pretreat"),
      row<SetpointManagerSingleZoneOneStageCooling>(T, "setpoint_onestage_cooling"),
      row<SetpointManagerSingleZoneOneStageHeating>(T, "setpoint_onestage_heating"),
      row<SetpointManagerWarmestTemperatureFlow>(T, "setpoint_warmest_tempflow"),
      row<SetpointManagerSystemNodeResetTemperature>(T, "setpoint_systemnodereset_temperature"),
      row<SetpointManagerMultiZoneHumidityMaximum>(H, "setpoint_multizone_humidity_max"),
      row<SetpointManagerMultiZoneHumidityMinimum>(H, "setpoint_multizone_humidity_min"),
      row<SetpointManagerMultiZoneMaximumHumidityAverage>(H, "setpoint_multizone_maxhumidity_avg"),
      row<SetpointManagerMultiZoneMinimumHumidityAverage>(H, "setpoint_multizone_minhumidity_avg"),
      row<SetpointManagerSingleZoneHumidityMaximum>(H, "setpoint_singlezone_humidity_max"),
      row<SetpointManagerSingleZoneHumidityMinimum>(H, "setpoint_singlezone_humidity_min"),
      row<SetpointManagerSystemNodeResetHumidity>(H, "setpoint_systemnodereset_humidity"),
    };
    return rows;
  }

}  // namespace

QString setpointIconPath(const IddObjectType& type, const std::string& controlVariable, SetpointIconSide side) {
  // A case-sensitive substring: "MaximumTemperature" counts, "temperature" does not.
  const ControlGroup group =
    controlVariable.find("Temperature") != std::string::npos ? ControlGroup::Temperature : ControlGroup::Humidity;
  for (const SetpointIconRow& candidate : iconRows()) {
    // Both parts of the key must match. A SetpointManagerScheduled with the control variable
    // "MaximumHumidityRatio" falls into the humidity group, where its type has no row, and so gets
    // no image.
    if (candidate.group == group && candidate.type == type) {
      const QString stem = QString::fromLatin1(candidate.stem);
      // The stem "setpoint_scheduled" gives ":/images/setpoint_scheduled_right.png" for Right and
      // ":/images/setpoint_scheduled.png" for Left.
      return QStringLiteral(":/images/") + stem + (side == SetpointIconSide::Right ? "_right.png" : ".png");
    }
  }
  return {};
}

QString setpointIconPath(const model::Node& node, SetpointIconSide side) {
  const auto managers = node.setpointManagers();
  // Must come before front(), which is undefined on an empty vector.
  if (managers.empty()) {
    return {};
  }
  // A reference into the local vector, so managers has to live until the call below has returned.
  const model::SetpointManager& first = managers.front();
  return setpointIconPath(first.iddObjectType(), first.controlVariable(), side);
}

}  // namespace vantora
