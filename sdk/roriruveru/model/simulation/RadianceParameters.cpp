/*
 * Compares and fills the daylight settings against one table that holds a coarse and a fine text
 * for each field. The public methods only choose a column, as a pointer to member, and the two
 * private ones walk the table with it, so a check and an apply cannot cover different fields.
 */
#include <roriruveru/model/simulation/RadianceParameters.hpp>

#include <roriruveru/model/idd/VT_RadianceParameters_FieldEnums.hpp>

#include <array>
#include <cmath>
#include <string>

namespace vantora::model {

struct RadianceParameters::PresetRow
{
  unsigned field;
  const char* coarse;
  const char* fine;
};

namespace {

  using F = VT_RadianceParametersFields;

  using PresetRow = RadianceParameters::PresetRow;

  // The value of each field in the two presets. The schema's defaults are
  // the coarse column.
  constexpr std::array<PresetRow, 14> presets = {{
    {F::AccumulatedRaysperRecord, "1", "1"},
    {F::DirectThreshold, "0.0", "0.0"},
    {F::DirectCertainty, "1.0", "1.0"},
    {F::DirectJitter, "1.0", "1.0"},
    {F::DirectPretest, "1.0", "1.0"},
    {F::AmbientBouncesVMX, "6", "10"},
    {F::AmbientBouncesDMX, "2", "3"},
    {F::AmbientDivisionsVMX, "4050", "65536"},
    {F::AmbientDivisionsDMX, "512", "1024"},
    {F::AmbientSupersamples, "256", "512"},
    {F::LimitWeightVMX, "0.001", "1e-07"},
    {F::LimitWeightDMX, "0.001", "1e-05"},
    {F::KlemsSamplingDensity, "500", "500"},
    {F::SkyDiscretizationResolution, "146", "578"},
  }};

  // Numbers compare as numbers, so "1" matches a stored "1.0".
  bool sameValue(const std::string& held, const std::string& preset) {
    // std::stod throws on text that is no number; the empty handler then lets the plain text
    // comparison below decide.
    try {
      std::size_t heldEnd = 0;
      std::size_t presetEnd = 0;
      const double a = std::stod(held, &heldEnd);
      const double b = std::stod(preset, &presetEnd);
      // Both texts must be numbers to their last character, or "1x" would pass for 1.
      if (heldEnd == held.size() && presetEnd == preset.size()) {
        // The tolerance scales with the values, so 1e-07 and 1e-05 stay distinct; against a preset
        // of 0.0 only zero itself matches.
        return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
      }
    } catch (const std::exception&) {
    }
    return held == preset;
  }

}  // namespace

bool RadianceParameters::isCoarseSettings() const {
  return holdsPreset(&PresetRow::coarse);
}

bool RadianceParameters::isFineSettings() const {
  return holdsPreset(&PresetRow::fine);
}

void RadianceParameters::applyCoarseSettings() {
  applyPreset(&PresetRow::coarse);
}

void RadianceParameters::applyFineSettings() {
  applyPreset(&PresetRow::fine);
}

bool RadianceParameters::holdsPreset(const char* const PresetRow::*column) const {
  for (const auto& row : presets) {
    // A field with neither a stored value nor a default reads as empty text, which equals no
    // preset.
    if (!sameValue(getString(row.field, true).value_or(std::string()), row.*column)) {
      return false;
    }
  }
  return true;
}

void RadianceParameters::applyPreset(const char* const PresetRow::*column) {
  for (const auto& row : presets) {
    setString(row.field, row.*column);
  }
}

}  // namespace vantora::model
