#ifndef VANTORA_LIB_DOCUMENT_VERTICALTABID_HPP
#define VANTORA_LIB_DOCUMENT_VERTICALTABID_HPP

// The main window's vertical tabs, by id. Here rather than with the tab table,
// so that the document and the tabs can name a tab without the table.

namespace vantora {

// Tab ids; the buttons stand in this order, so ids are column positions too.
enum VerticalTabID
{
  SITE = 0,
  SCHEDULES = 1,
  CONSTRUCTIONS = 2,
  LOADS = 3,
  SPACE_TYPES = 4,
  GEOMETRY = 5,
  FACILITY = 6,
  SPACES = 7,
  THERMAL_ZONES = 8,
  HVAC_SYSTEMS = 9,
  OUTPUT_VARIABLES = 10,
  SIMULATION_SETTINGS = 11,
  MEASURES = 12,
  RUN_SIMULATION = 13,
  RESULTS_SUMMARY = 14
};

constexpr int verticalTabCount = RESULTS_SUMMARY + 1;

constexpr bool isVerticalTabId(int id) {
  return id >= 0 && id < verticalTabCount;
}

}  // namespace vantora

#endif  // VANTORA_LIB_DOCUMENT_VERTICALTABID_HPP
