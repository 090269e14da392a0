// The field tables of the five opaque material pages.

#include "MaterialPages.hpp"

#include <roriruveru/model/constructions/AirGap.hpp>
#include <roriruveru/model/constructions/InfraredTransparentMaterial.hpp>
#include <roriruveru/model/constructions/MasslessOpaqueMaterial.hpp>
#include <roriruveru/model/constructions/RoofVegetation.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>

namespace vantora {

namespace {

  // The three surface absorptances, defaulted until set, of every opaque layer with a surface.
  template <typename M>
  std::vector<MaterialField> absorptances() {
    using F = FieldsOf<M>;
    // M must offer a getter, setter, reset and defaulted test for each of the three, or this does
    // not compile. The `template` keyword is needed because F depends on M: without it the `<`
    // would be read as less-than. The table functions below use a concrete M and do without it.
    return {F::template quantity<&M::thermalAbsorptance, &M::setThermalAbsorptance, &M::resetThermalAbsorptance,
                                 &M::isThermalAbsorptanceDefaulted>("Thermal Absorptance: "),
            F::template quantity<&M::solarAbsorptance, &M::setSolarAbsorptance, &M::resetSolarAbsorptance,
                                 &M::isSolarAbsorptanceDefaulted>("Solar Absorptance: "),
            F::template quantity<&M::visibleAbsorptance, &M::setVisibleAbsorptance, &M::resetVisibleAbsorptance,
                                 &M::isVisibleAbsorptanceDefaulted>("Visible Absorptance: ")};
  }

  // Eight fields, five of its own and the three absorptances. In pair style they fill four rows,
  // two fields in each, starting with Roughness beside Thickness.
  const MaterialPageTable& standardOpaqueTable() {
    using M = model::StandardOpaqueMaterial;
    using F = FieldsOf<M>;
    // The page keeps a reference to the table, so it must be static; it is built on the first call
    // and shared by later pages of the kind. The braces fill the struct by position: type,
    // pairStyle, showComposite, fields. Both flags are bool, so swapping them would still compile.
    static const MaterialPageTable table{
      M::iddObjectType(),
      true,
      true,
      joined({F::choice<&M::roughness, &M::setRoughness, &M::roughnessValues>("Roughness: "),
              F::quantity<&M::thickness, &M::setThickness>("Thickness: ", "m", "m", "in"),
              F::quantity<&M::conductivity, &M::setConductivity>("Conductivity: ", "W/m*K", "W/m*K", "Btu*in/hr*ft^2*R"),
              F::quantity<&M::density, &M::setDensity>("Density: ", "kg/m^3", "kg/m^3", "lb/ft^3"),
              F::quantity<&M::specificHeat, &M::setSpecificHeat>("Specific Heat: ", "J/kg*K", "J/kg*K", "Btu/lb*R")},
      absorptances<M>())};
    return table;
  }

  // Five fields, not paired. Roughness and resistance are given no reset and no defaulted test,
  // unlike the absorptances that follow them.
  const MaterialPageTable& noMassTable() {
    using M = model::MasslessOpaqueMaterial;
    using F = FieldsOf<M>;
    // A quantity with units names three: the first two are the same metric unit and the third is
    // the inch-pound one. For scale, 1 m^2*K/W is about 5.68 ft^2*h*R/Btu. Quantities without
    // units, such as the absorptances, leave all three out.
    static const MaterialPageTable table{
      M::iddObjectType(),
      false,
      true,
      joined({F::choice<&M::roughness, &M::setRoughness, &M::roughnessValues>("Roughness: "),
              F::quantity<&M::thermalResistance, &M::setThermalResistance>("Thermal Resistance: ", "m^2*K/W",
                                                                           "m^2*K/W", "ft^2*h*R/Btu")},
             absorptances<M>())};
    return table;
  }

  // No roughness, absorptances or composite boxes here. The resistance takes a reset as its third
  // accessor, which the one of the no-mass material does not.
  const MaterialPageTable& airGapTable() {
    using M = model::AirGap;
    using F = FieldsOf<M>;
    // A plain braced list is enough; `joined` serves the tables that add the shared absorptances.
    static const MaterialPageTable table{
      M::iddObjectType(),
      false,
      false,
      {F::quantity<&M::thermalResistance, &M::setThermalResistance, &M::resetThermalResistance>(
        "Thermal Resistance: ", "m^2*K/W", "m^2*K/W", "ft^2*h*R/Btu")}};
    return table;
  }

  // An empty field list is valid: the page then consists of the name row and the standards block,
  // which do not come from the fields.
  const MaterialPageTable& infraredTransparentTable() {
    static const MaterialPageTable table{model::InfraredTransparentMaterial::iddObjectType(), false, false, {}};
    return table;
  }

  // Eighteen fields in three runs: eleven for plants and dry soil, the three absorptances, then
  // four for soil moisture. MaterialPageView::editor goes by position in this list, so Height Of
  // Plants is 0, Thermal Absorptance 11 and the saturation content 14; a field inserted earlier
  // shifts those after it.
  const MaterialPageTable& roofVegetationTable() {
    using M = model::RoofVegetation;
    using F = FieldsOf<M>;
    // The inner join puts the absorptances after the first run and the outer one adds the moisture
    // run, which keeps them in the middle. Every field here has a reset and a defaulted test; for
    // roughness they come after the list of values.
    static const MaterialPageTable table{
      M::iddObjectType(),
      false,
      false,
      joined(joined({F::quantity<&M::heightofPlants, &M::setHeightofPlants, &M::resetHeightofPlants,
                                 &M::isHeightofPlantsDefaulted>(
         "Height Of Plants: ", "m", "m", "in"),
       F::quantity<&M::leafAreaIndex, &M::setLeafAreaIndex, &M::resetLeafAreaIndex, &M::isLeafAreaIndexDefaulted>(
         "Leaf Area Index: "),
       F::quantity<&M::leafReflectivity, &M::setLeafReflectivity, &M::resetLeafReflectivity,
                   &M::isLeafReflectivityDefaulted>("Leaf Reflectivity: "),
       F::quantity<&M::leafEmissivity, &M::setLeafEmissivity, &M::resetLeafEmissivity, &M::isLeafEmissivityDefaulted>(
         "Leaf Emissivity: "),
       F::quantity<&M::minimumStomatalResistance, &M::setMinimumStomatalResistance,
                   &M::resetMinimumStomatalResistance, &M::isMinimumStomatalResistanceDefaulted>(
         "Minimum Stomatal Resistance: ", "s/m", "s/m", "min/ft"),
       F::text<&M::soilLayerName, &M::setSoilLayerName, &M::resetSoilLayerName, &M::isSoilLayerNameDefaulted>(
         "Soil Layer Name: "),
       F::choice<&M::roughness, &M::setRoughness, &M::roughnessValues, &M::resetRoughness, &M::isRoughnessDefaulted>(
         "Roughness: "),
       F::quantity<&M::thickness, &M::setThickness, &M::resetThickness, &M::isThicknessDefaulted>("Thickness: ", "m",
                                                                                                   "m", "in"),
       F::quantity<&M::conductivityofDrySoil, &M::setConductivityofDrySoil, &M::resetConductivityofDrySoil,
                   &M::isConductivityofDrySoilDefaulted>("Conductivity Of Dry Soil: ", "W/m*K", "W/m*K",
                                                         "Btu*in/hr*ft^2*R"),
       F::quantity<&M::densityofDrySoil, &M::setDensityofDrySoil, &M::resetDensityofDrySoil,
                   &M::isDensityofDrySoilDefaulted>("Density Of Dry Soil: ", "kg/m^3", "kg/m^3", "lb/ft^3"),
       F::quantity<&M::specificHeatofDrySoil, &M::setSpecificHeatofDrySoil, &M::resetSpecificHeatofDrySoil,
                   &M::isSpecificHeatofDrySoilDefaulted>("Specific Heat Of Dry Soil: ", "J/kg*K", "J/kg*K",
                                                         "Btu/lb*R")},
             absorptances<M>()),
      {F::quantity<&M::saturationVolumetricMoistureContentoftheSoilLayer,
                   &M::setSaturationVolumetricMoistureContentoftheSoilLayer,
                   &M::resetSaturationVolumetricMoistureContentoftheSoilLayer,
                   &M::isSaturationVolumetricMoistureContentoftheSoilLayerDefaulted>(
         "Saturation Volumetric Moisture Content Of The Soil Layer: "),
       F::quantity<&M::residualVolumetricMoistureContentoftheSoilLayer,
                   &M::setResidualVolumetricMoistureContentoftheSoilLayer,
                   &M::resetResidualVolumetricMoistureContentoftheSoilLayer,
                   &M::isResidualVolumetricMoistureContentoftheSoilLayerDefaulted>(
         "Residual Volumetric Moisture Content Of The Soil Layer: "),
       F::quantity<&M::initialVolumetricMoistureContentoftheSoilLayer,
                   &M::setInitialVolumetricMoistureContentoftheSoilLayer,
                   &M::resetInitialVolumetricMoistureContentoftheSoilLayer,
                   &M::isInitialVolumetricMoistureContentoftheSoilLayerDefaulted>(
         "Initial Volumetric Moisture Content Of The Soil Layer: "),
       F::text<&M::moistureDiffusionCalculationMethod, &M::setMoistureDiffusionCalculationMethod,
               &M::resetMoistureDiffusionCalculationMethod, &M::isMoistureDiffusionCalculationMethodDefaulted>(
         "Moisture Diffusion Calculation Method: ")})};
    return table;
  }

}  // namespace

// The base constructor needs the table before any member of this class would exist, so it comes
// from a function rather than a member.
MaterialInspectorView::MaterialInspectorView(bool isIP, const model::Model& model, QWidget* parent)
  : MaterialPageView(standardOpaqueTable(), isIP, model, parent) {}

// The same table serves both unit systems; `isIP` only tells the page which one to start with.
MaterialNoMassInspectorView::MaterialNoMassInspectorView(bool isIP, const model::Model& model, QWidget* parent)
  : MaterialPageView(noMassTable(), isIP, model, parent) {}

MaterialAirGapInspectorView::MaterialAirGapInspectorView(bool isIP, const model::Model& model, QWidget* parent)
  : MaterialPageView(airGapTable(), isIP, model, parent) {}

MaterialInfraredTransparentInspectorView::MaterialInfraredTransparentInspectorView(bool isIP,
                                                                                   const model::Model& model,
                                                                                   QWidget* parent)
  : MaterialPageView(infraredTransparentTable(), isIP, model, parent) {}

MaterialRoofVegetationInspectorView::MaterialRoofVegetationInspectorView(bool isIP, const model::Model& model,
                                                                         QWidget* parent)
  : MaterialPageView(roofVegetationTable(), isIP, model, parent) {}

}  // namespace vantora
