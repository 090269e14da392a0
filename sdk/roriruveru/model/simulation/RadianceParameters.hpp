#ifndef RORIRUVERU_MODEL_RADIANCEPARAMETERS_HPP
#define RORIRUVERU_MODEL_RADIANCEPARAMETERS_HPP

// Settings of the ray-traced daylight calculation, with two presets: coarse
// (fast; the schema's defaults) and fine (slow, more accurate). One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/RadianceParametersAccessors.hpp>

namespace vantora::model {

class RadianceParameters : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RadianceParameters, ModelObject, VT_RadianceParameters)
  VANTORA_GENERATED_ACCESSORS(RadianceParameters)

 public:
  // Whether every field holds the preset's value, stored or by default.
  bool isCoarseSettings() const;
  bool isFineSettings() const;
  // Writes every field of the preset.
  void applyCoarseSettings();
  void applyFineSettings();

  struct PresetRow;

 private:
  bool holdsPreset(const char* const PresetRow::*column) const;
  void applyPreset(const char* const PresetRow::*column);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_RADIANCEPARAMETERS_HPP
