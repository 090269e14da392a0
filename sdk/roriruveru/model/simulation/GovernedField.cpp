/*
 * Decides from an object's own keys whether the engine reads one of its fields. engineReadsField
 * goes through the governedFields table, taking the rows that name the field and whose governing
 * field the object's type has. One such row that reads the field settles the answer; the field is
 * unread only if rows applied and none read it.
 */
#include <roriruveru/model/simulation/GovernedField.hpp>

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include <algorithm>

namespace vantora::model::detail {

// The table is built on the first call and shared by reference afterwards.
const std::vector<GovernedField>& governedFields() {
  // A fraction of the autosized value is sized like the value itself; a
  // value per floor area, or per capacity of a coil (whose own autosized
  // capacity counts where it stands), is not.
  static const std::vector<GovernedField> rows = {
    {"Maximum Heating Air Flow Rate", "Heating Limit", {"LimitFlowRate", "LimitFlowRateAndCapacity"}},
    {"Maximum Sensible Heating Capacity", "Heating Limit", {"LimitCapacity", "LimitFlowRateAndCapacity"}},
    {"Maximum Cooling Air Flow Rate", "Cooling Limit", {"LimitFlowRate", "LimitFlowRateAndCapacity"}},
    // An economizer bounds the outdoor air by it whatever the limit.
    {"Maximum Cooling Air Flow Rate", "Outdoor Air Economizer Type", {"DifferentialDryBulb", "DifferentialEnthalpy"}},
    {"Maximum Total Cooling Capacity", "Cooling Limit", {"LimitCapacity", "LimitFlowRateAndCapacity"}},
    {"Heating Design Capacity",
     "Heating Design Capacity Method",
     {"HeatingDesignCapacity", "FractionOfAutosizedHeatingCapacity"}},
    {"Cooling Design Capacity",
     "Cooling Design Capacity Method",
     {"CoolingDesignCapacity", "FractionOfAutosizedCoolingCapacity"}},
    {"Cooling Supply Air Flow Rate",
     "Cooling Supply Air Flow Rate Method",
     {"SupplyAirFlowRate", "FractionOfAutosizedCoolingValue"}},
    {"Heating Supply Air Flow Rate",
     "Heating Supply Air Flow Rate Method",
     {"SupplyAirFlowRate", "FractionOfAutosizedHeatingValue"}},
    {"No Load Supply Air Flow Rate",
     "No Load Supply Air Flow Rate Method",
     {"SupplyAirFlowRate", "FractionOfAutosizedCoolingValue", "FractionOfAutosizedHeatingValue"}},
  };
  return rows;
}

bool engineReadsField(const IdfObject& object, unsigned index) {
  const IddObject idd = object.iddObject();
  const auto field = idd.getField(index);
  if (!field) {
    // Without a field definition there is no name to match against the rows, so the field counts
    // as read.
    return true;
  }
  bool governed = false;
  for (const GovernedField& row : governedFields()) {
    if (!istringEqual(row.field, field->name())) {
      continue;
    }
    const auto governing = idd.getFieldIndex(row.governingField);
    if (!governing) {
      // A type without the governing field is not bound by this row, so governed must stay as it
      // is.
      continue;
    }
    const std::string key = object.getString(*governing, true).value_or("");
    if (key.empty() || std::any_of(row.readUnder.begin(), row.readUnder.end(),
                                   [&](const std::string& used) { return istringEqual(key, used); })) {
      return true;
    }
    // A miss cannot return false yet, as a later row may still read the field: with Cooling Limit
    // at LimitCapacity and the economizer at DifferentialDryBulb, Maximum Cooling Air Flow Rate
    // misses its first row but is read by the second.
    governed = true;
  }
  return !governed;
}

}  // namespace vantora::model::detail
