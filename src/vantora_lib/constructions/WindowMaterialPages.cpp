// The field tables of the ten window material pages.

#include "MaterialPages.hpp"

#include <roriruveru/model/constructions/Blind.hpp>
#include <roriruveru/model/constructions/DaylightRedirectionDevice.hpp>
#include <roriruveru/model/constructions/Gas.hpp>
#include <roriruveru/model/constructions/GasMixture.hpp>
#include <roriruveru/model/constructions/RefractionExtinctionGlazing.hpp>
#include <roriruveru/model/constructions/Screen.hpp>
#include <roriruveru/model/constructions/Shade.hpp>
#include <roriruveru/model/constructions/SimpleGlazing.hpp>
#include <roriruveru/model/constructions/StandardGlazing.hpp>
#include <roriruveru/model/constructions/ThermochromicGlazing.hpp>

namespace vantora {

namespace {

  // The texts stand in the order the rows take their units, which the bindings below name k, kSi
  // and kIp, so the last one is the inch-pound text. The array must keep exactly three entries:
  // each binding names three, and any other count would not compile. As a check on the units, 1
  // W/m*K is about 6.93 Btu*in/hr*ft^2*R.
  constexpr const char* wattsPerMetreKelvin[] = {"W/m*K", "W/m*K", "Btu*in/hr*ft^2*R"};

  // The last rows of both glass pages: conductivity, dirt correction and solar diffusing.
  template <typename M>
  std::vector<MaterialField> glassTail() {
    using F = FieldsOf<M>;
    // The binding copies the array of three pointers, while the characters stay in string
    // literals. The pointers handed to the conductivity row therefore stay good after this copy
    // ends with the function.
    const auto [k, kSi, kIp] = wattsPerMetreKelvin;
    // M has to offer each accessor named here, with these exact spellings, or the instantiation
    // fails to compile; StandardGlazing and RefractionExtinctionGlazing are the two that use it.
    // The template arguments go in the order getter, setter, reset, default test. The word
    // template is needed because F depends on M, and without it the compiler would read the
    // following < as less-than. The dirt correction row names no units, being a plain factor.
    return {F::template quantity<&M::conductivity, &M::setConductivity, &M::resetConductivity,
                                 &M::isConductivityDefaulted>("Conductivity: ", k, kSi, kIp),
            F::template quantity<&M::dirtCorrectionFactorforSolarandVisibleTransmittance,
                                 &M::setDirtCorrectionFactorforSolarandVisibleTransmittance,
                                 &M::resetDirtCorrectionFactorforSolarandVisibleTransmittance,
                                 &M::isDirtCorrectionFactorforSolarandVisibleTransmittanceDefaulted>(
              "Dirt Correction Factor For Solar And Visible Transmittance: "),
            F::template toggle<&M::solarDiffusing, &M::setSolarDiffusingNoFail, &M::resetSolarDiffusing,
                               &M::isSolarDiffusingDefaulted>("Solar Diffusing: ")};
  }

  // Screens and shades spell the side multipliers each their own way.
  template <typename M>
  std::vector<MaterialField> openingMultipliers(const char* leftLabel, const char* rightLabel) {
    using F = FieldsOf<M>;
    // Each row passes getter, setter, reset and default test, so M must have sixteen accessors
    // under these names. Top and bottom carry fixed labels, and the caller supplies just the left
    // and right ones: the screen passes "Left Side Opening Multiplier: " and the shade "Left-Side
    // Opening Multiplier: ". Both callers pass string literals, which last for the whole run. A
    // pointer into a temporary string would not give that guarantee.
    return {F::template quantity<&M::topOpeningMultiplier, &M::setTopOpeningMultiplier, &M::resetTopOpeningMultiplier,
                                 &M::isTopOpeningMultiplierDefaulted>("Top Opening Multiplier: "),
            F::template quantity<&M::bottomOpeningMultiplier, &M::setBottomOpeningMultiplier,
                                 &M::resetBottomOpeningMultiplier, &M::isBottomOpeningMultiplierDefaulted>(
              "Bottom Opening Multiplier: "),
            F::template quantity<&M::leftSideOpeningMultiplier, &M::setLeftSideOpeningMultiplier,
                                 &M::resetLeftSideOpeningMultiplier, &M::isLeftSideOpeningMultiplierDefaulted>(
              leftLabel),
            F::template quantity<&M::rightSideOpeningMultiplier, &M::setRightSideOpeningMultiplier,
                                 &M::resetRightSideOpeningMultiplier, &M::isRightSideOpeningMultiplierDefaulted>(
              rightLabel)};
  }

  // The three rows show how accessors may be left out. U-Factor and Solar Heat Gain Coefficient
  // name a getter and a setter, so their rows have no reset to offer. Visible Transmittance adds a
  // reset but no default test. Leave an accessor out only from the end of the list, since the
  // position decides its role.
  const MaterialPageTable& simpleGlazingTable() {
    using M = model::SimpleGlazing;
    using F = FieldsOf<M>;
    // A local static is built on the first call and kept, so iddObjectType() runs when the first
    // such page is made and not during program start. Later calls skip the initializer and hand
    // back the same object. Nothing in it may therefore depend on one page's unit choice, model or
    // parent, because the first page's value would stay for all later ones. The other tables here
    // are built the same way.
    static const MaterialPageTable table{
      M::iddObjectType(),
      false,
      false,
      {F::quantity<&M::uFactor, &M::setUFactor>("U-Factor: ", "W/m^2*K", "W/m^2*K", "Btu/ft^2*hr*R"),
       F::quantity<&M::solarHeatGainCoefficient, &M::setSolarHeatGainCoefficient>("Solar Heat Gain Coefficient: "),
       F::quantity<&M::visibleTransmittance, &M::setVisibleTransmittance, &M::resetVisibleTransmittance>(
         "Visible Transmittance: ")}};
    return table;
  }

  // Twelve rows are written out here and glassTail adds three, which makes fifteen. Thickness
  // takes getter and setter only, the six solar and visible rows add a reset, and the three
  // infrared rows add a default test as well. A new row has to follow what the model class offers
  // for that field, not the row above it.
  const MaterialPageTable& glazingTable() {
    using M = model::StandardGlazing;
    using F = FieldsOf<M>;
    // The optical data type is a choice row, whose third argument is the function that lists the
    // permitted values; a reset, where there is one, comes after it, not third as in a quantity
    // row. The spectral data set heading is built from its label alone and names no accessors. It
    // sits in the same list so that it keeps its place between the optical data type and the
    // thickness.
    static const MaterialPageTable table{
      M::iddObjectType(),
      false,
      false,
      joined({F::choice<&M::opticalDataType, &M::setOpticalDataType, &M::opticalDataTypeValues>("Optical Data Type: "),
              // The spectral data set is neither shown nor edited here; its heading stands alone.
              MaterialField{"Window Glass Spectral Data Set Name: "},
              F::quantity<&M::thickness, &M::setThickness>("Thickness: ", "m", "m", "in"),
              F::quantity<&M::solarTransmittanceatNormalIncidence, &M::setSolarTransmittanceatNormalIncidence,
                          &M::resetSolarTransmittanceatNormalIncidence>("Solar Transmittance At Normal Incidence: "),
              F::quantity<&M::frontSideSolarReflectanceatNormalIncidence, &M::setFrontSideSolarReflectanceatNormalIncidence,
                          &M::resetFrontSideSolarReflectanceatNormalIncidence>(
                "Front Side Solar Reflectance At Normal Incidence: "),
              F::quantity<&M::backSideSolarReflectanceatNormalIncidence, &M::setBackSideSolarReflectanceatNormalIncidence,
                          &M::resetBackSideSolarReflectanceatNormalIncidence>(
                "Back Side Solar Reflectance At Normal Incidence: "),
              F::quantity<&M::visibleTransmittanceatNormalIncidence, &M::setVisibleTransmittanceatNormalIncidence,
                          &M::resetVisibleTransmittanceatNormalIncidence>("Visible Transmittance At Normal Incidence: "),
              F::quantity<&M::frontSideVisibleReflectanceatNormalIncidence,
                          &M::setFrontSideVisibleReflectanceatNormalIncidence,
                          &M::resetFrontSideVisibleReflectanceatNormalIncidence>(
                "Front Side Visible Reflectance At Normal Incidence: "),
              F::quantity<&M::backSideVisibleReflectanceatNormalIncidence,
                          &M::setBackSideVisibleReflectanceatNormalIncidence,
                          &M::resetBackSideVisibleReflectanceatNormalIncidence>(
                "Back Side Visible Reflectance At Normal Incidence: "),
              F::quantity<&M::infraredTransmittanceatNormalIncidence, &M::setInfraredTransmittanceatNormalIncidence,
                          &M::resetInfraredTransmittanceatNormalIncidence,
                          &M::isInfraredTransmittanceatNormalIncidenceDefaulted>(
                "Infrared Transmittance at Normal Incidence: "),
              F::quantity<&M::frontSideInfraredHemisphericalEmissivity, &M::setFrontSideInfraredHemisphericalEmissivity,
                          &M::resetFrontSideInfraredHemisphericalEmissivity,
                          &M::isFrontSideInfraredHemisphericalEmissivityDefaulted>(
                "Front Side Infrared Hemispherical Emissivity: "),
              F::quantity<&M::backSideInfraredHemisphericalEmissivity, &M::setBackSideInfraredHemisphericalEmissivity,
                          &M::resetBackSideInfraredHemisphericalEmissivity,
                          &M::isBackSideInfraredHemisphericalEmissivityDefaulted>(
                "Back Side Infrared Hemispherical Emissivity: ")},
             glassTail<M>())};
    // The reference stays valid after the return because the table is static. A table held in a
    // plain local would be gone by the time the page's base constructor received it.
    return table;
  }

  // Seven rows come first and glassTail adds three, ten in all. The five rows for thickness,
  // refraction and extinction take getter and setter only, while the two infrared rows also take a
  // reset and a default test. There is a single emissivity row here, where the StandardGlazing
  // table has one for the front and one for the back.
  const MaterialPageTable& refractionExtinctionTable() {
    using M = model::RefractionExtinctionGlazing;
    using F = FieldsOf<M>;
    // The refraction indexes have no units, so their rows stop at the label. The extinction
    // coefficients are per length and need the reciprocal units: 30 1/m is about 9.14 1/ft,
    // whereas a thickness goes the other way, from 0.0127 m to 0.5 in. Swapping "1/ft" for "in"
    // would compile and mislabel the field, as the units are plain text.
    static const MaterialPageTable table{
      M::iddObjectType(),
      false,
      false,
      joined({F::quantity<&M::thickness, &M::setThickness>("Thickness: ", "m", "m", "in"),
              F::quantity<&M::solarIndexofRefraction, &M::setSolarIndexofRefraction>("Solar Index Of Refraction: "),
              F::quantity<&M::solarExtinctionCoefficient, &M::setSolarExtinctionCoefficient>(
                "Solar Extinction Coefficient: ", "1/m", "1/m", "1/ft"),
              F::quantity<&M::visibleIndexofRefraction, &M::setVisibleIndexofRefraction>("Visible Index of Refraction: "),
              F::quantity<&M::visibleExtinctionCoefficient, &M::setVisibleExtinctionCoefficient>(
                "Visible Extinction Coefficient: ", "1/m", "1/m", "1/ft"),
              F::quantity<&M::infraredTransmittanceatNormalIncidence, &M::setInfraredTransmittanceatNormalIncidence,
                          &M::resetInfraredTransmittanceatNormalIncidence,
                          &M::isInfraredTransmittanceatNormalIncidenceDefaulted>(
                "Infrared Transmittance At Normal Incidence: "),
              F::quantity<&M::infraredHemisphericalEmissivity, &M::setInfraredHemisphericalEmissivity,
                          &M::resetInfraredHemisphericalEmissivity, &M::isInfraredHemisphericalEmissivityDefaulted>(
                "Infrared Hemispherical Emissivity: ")},
             glassTail<M>())};
    return table;
  }

  // There is no alias for FieldsOf here because neither row names a getter or setter. The rows are
  // made directly as MaterialField values, one with the Quantity editor and temperature units, the
  // other with the Text editor and no units. The model class is needed only for its object type,
  // which the table carries like the others.
  const MaterialPageTable& thermochromicTable() {
    // Two rows that present no field of the group: built, never bound.
    static const MaterialPageTable table{
      model::ThermochromicGlazing::iddObjectType(),
      false,
      false,
      {MaterialField{"Optical Data Temperature: ", MaterialEditor::Quantity, "C", "C", "F", true},
       MaterialField{"Window ThermochromicGlazing Glazing Name: ", MaterialEditor::Text}}};
    return table;
  }

  // Nine rows: the gas type, the thickness, an A and a B coefficient each for conductivity,
  // viscosity and specific heat, and the molecular weight. The type and the thickness have no
  // reset, while the seven property rows have one but pass no default test. The gas type's value
  // list comes from validGasTypes, where the other choice rows in these tables use a function
  // named after the field with Values at the end.
  const MaterialPageTable& gasTable() {
    using M = model::Gas;
    using F = FieldsOf<M>;
    // These three names are read only while the table is being built. Later calls still make the
    // binding, then go straight to the return, so changing it could not alter a table that already
    // exists.
    const auto [k, kSi, kIp] = wattsPerMetreKelvin;
    // Only conductivity A can use the shared unit texts. Each B unit has one more per-degree
    // factor than its A unit, as the coefficient of a term linear in temperature must: W/m*K
    // becomes W/m*K^2, and J/kg*K becomes J/kg*K^2. Keep the pairs in step when editing one of
    // them. Molecular weight names no unit.
    static const MaterialPageTable table{
      M::iddObjectType(),
      false,
      false,
      {F::choice<&M::gasType, &M::setGasType, &M::validGasTypes>("Gas Type: "),
       F::quantity<&M::thickness, &M::setThickness>("Thickness: ", "m", "m", "in"),
       F::quantity<&M::conductivityCoefficientA, &M::setConductivityCoefficientA, &M::resetConductivityCoefficientA>(
         "Conductivity Coefficient A: ", k, kSi, kIp),
       F::quantity<&M::conductivityCoefficientB, &M::setConductivityCoefficientB, &M::resetConductivityCoefficientB>(
         "Conductivity Coefficient B: ", "W/m*K^2", "W/m*K^2", "Btu*in/hr*ft^2*R^2"),
       F::quantity<&M::viscosityCoefficientA, &M::setViscosityCoefficientA, &M::resetViscosityCoefficientA>(
         "Viscosity Coefficient A: ", "mkg/m*s", "mkg/m*s", "m(min^2*ton/ft^3)"),
       F::quantity<&M::viscosityCoefficientB, &M::setViscosityCoefficientB, &M::resetViscosityCoefficientB>(
         "Viscosity Coefficient B: ", "mkg/m*s*K", "mkg/m*s*K", "m(min^2*ton/ft^3*R)"),
       F::quantity<&M::specificHeatCoefficientA, &M::setSpecificHeatCoefficientA, &M::resetSpecificHeatCoefficientA>(
         "Specific Heat Coefficient A: ", "J/kg*K", "J/kg*K", "Btu/lb*R"),
       F::quantity<&M::specificHeatCoefficientB, &M::setSpecificHeatCoefficientB, &M::resetSpecificHeatCoefficientB>(
         "Specific Heat Coefficient B: ", "J/kg*K^2", "J/kg*K^2", "Btu/lb*R^2"),
       F::quantity<&M::molecularWeight, &M::setMolecularWeight, &M::resetMolecularWeight>("Molecular Weight: ")}};
    return table;
  }

  // Ten rows: the thickness, the number of gases, then a fraction and a type for each of gases 1
  // to 4. The table is fixed whatever the number says, so a mixture of 2 gases still has the rows
  // for gases 3 and 4. The count uses an integer row, the only one in these tables, since it is a
  // whole number and not a measured quantity.
  const MaterialPageTable& gasMixtureTable() {
    using M = model::GasMixture;
    using F = FieldsOf<M>;
    // The four gas pairs are spelled out, not made in a loop, because the accessors are template
    // arguments and must be known at compile time. Each pair needs its digit changed in every
    // accessor and in the label. A gas 3 row that still named gas2Fraction would compile and would
    // work on the wrong gas.
    static const MaterialPageTable table{
      M::iddObjectType(),
      false,
      false,
      {F::quantity<&M::thickness, &M::setThickness>("Thickness: ", "m", "m", "in"),
       F::integer<&M::numberofGasesinMixture, &M::setNumberofGasesinMixture>("Number Of Gases In Mixture: "),
       F::quantity<&M::gas1Fraction, &M::setGas1Fraction, &M::resetGas1Fraction>("Gas 1 Fraction: "),
       F::choice<&M::gas1Type, &M::setGas1Type, &M::gas1TypeValues, &M::resetGas1Type>("Gas 1 Type: "),
       F::quantity<&M::gas2Fraction, &M::setGas2Fraction, &M::resetGas2Fraction>("Gas 2 Fraction: "),
       F::choice<&M::gas2Type, &M::setGas2Type, &M::gas2TypeValues, &M::resetGas2Type>("Gas 2 Type: "),
       F::quantity<&M::gas3Fraction, &M::setGas3Fraction, &M::resetGas3Fraction>("Gas 3 Fraction: "),
       F::choice<&M::gas3Type, &M::setGas3Type, &M::gas3TypeValues, &M::resetGas3Type>("Gas 3 Type: "),
       F::quantity<&M::gas4Fraction, &M::setGas4Fraction, &M::resetGas4Fraction>("Gas 4 Fraction: "),
       F::choice<&M::gas4Type, &M::setGas4Type, &M::gas4TypeValues, &M::resetGas4Type>("Gas 4 Type: ")}};
    return table;
  }

  // Twenty-eight rows, in three shapes. Eight take getter and setter only, three add a reset
  // without a default test, and seventeen take all of them. The shape can differ within a front
  // and back pair: Front Side Slat Beam Visible Reflectance has no reset, while its back side row
  // has one. Copying a neighbouring row and changing the name is therefore not enough.
  const MaterialPageTable& blindTable() {
    using M = model::Blind;
    using F = FieldsOf<M>;
    // One row uses this binding, the slat conductivity. The other units of this table are written
    // beside their rows.
    const auto [k, kSi, kIp] = wattsPerMetreKelvin;
    // The angle rows give "deg" three times because degrees serve both unit systems: a slat angle
    // of 45 is 45 either way. The three places still have to be filled, as they are read by
    // position. The opening multipliers are written out here because the model names them with a
    // blind prefix, such as blindTopOpeningMultiplier, which openingMultipliers does not look for.
    static const MaterialPageTable table{
      M::iddObjectType(),
      false,
      false,
      {F::choice<&M::slatOrientation, &M::setSlatOrientation, &M::slatOrientationValues, &M::resetSlatOrientation,
                 &M::isSlatOrientationDefaulted>("Slat Orientation: "),
       F::quantity<&M::slatWidth, &M::setSlatWidth>("Slat Width: ", "m", "m", "in"),
       F::quantity<&M::slatSeparation, &M::setSlatSeparation>("Slat Separation: ", "m", "m", "in"),
       F::quantity<&M::slatThickness, &M::setSlatThickness, &M::resetSlatThickness, &M::isSlatThicknessDefaulted>(
         "Slat Thickness: ", "m", "m", "in"),
       F::quantity<&M::slatAngle, &M::setSlatAngle, &M::resetSlatAngle, &M::isSlatAngleDefaulted>(
         "Slat Angle: ", "deg", "deg", "deg"),
       F::quantity<&M::slatConductivity, &M::setSlatConductivity, &M::resetSlatConductivity,
                   &M::isSlatConductivityDefaulted>("Slat Conductivity: ", k, kSi, kIp),
       F::quantity<&M::slatBeamSolarTransmittance, &M::setSlatBeamSolarTransmittance,
                   &M::resetSlatBeamSolarTransmittance, &M::isSlatBeamSolarTransmittanceDefaulted>(
         "Slat Beam Solar Transmittance: "),
       F::quantity<&M::frontSideSlatBeamSolarReflectance, &M::setFrontSideSlatBeamSolarReflectance>(
         "Front Side Slat Beam Solar Reflectance: "),
       F::quantity<&M::backSideSlatBeamSolarReflectance, &M::setBackSideSlatBeamSolarReflectance>(
         "Back Side Slat Beam Solar Reflectance: "),
       F::quantity<&M::slatDiffuseSolarTransmittance, &M::setSlatDiffuseSolarTransmittance,
                   &M::resetSlatDiffuseSolarTransmittance, &M::isSlatDiffuseSolarTransmittanceDefaulted>(
         "Slat Diffuse Solar Transmittance: "),
       F::quantity<&M::frontSideSlatDiffuseSolarReflectance, &M::setFrontSideSlatDiffuseSolarReflectance>(
         "Front Side Slat Diffuse Solar Reflectance: "),
       F::quantity<&M::backSideSlatDiffuseSolarReflectance, &M::setBackSideSlatDiffuseSolarReflectance>(
         "Back Side Slat Diffuse Solar Reflectance: "),
       F::quantity<&M::slatBeamVisibleTransmittance, &M::setSlatBeamVisibleTransmittance>(
         "Slat Beam Visible Transmittance: "),
       F::quantity<&M::frontSideSlatBeamVisibleReflectance, &M::setFrontSideSlatBeamVisibleReflectance>(
         "Front Side Slat Beam Visible Reflectance: "),
       F::quantity<&M::backSideSlatBeamVisibleReflectance, &M::setBackSideSlatBeamVisibleReflectance,
                   &M::resetBackSideSlatBeamVisibleReflectance>("Back Side Slat Beam Visible Reflectance: "),
       F::quantity<&M::slatDiffuseVisibleTransmittance, &M::setSlatDiffuseVisibleTransmittance,
                   &M::resetSlatDiffuseVisibleTransmittance, &M::isSlatDiffuseVisibleTransmittanceDefaulted>(
         "Slat Diffuse Visible Transmittance: "),
       F::quantity<&M::frontSideSlatDiffuseVisibleReflectance, &M::setFrontSideSlatDiffuseVisibleReflectance,
                   &M::resetFrontSideSlatDiffuseVisibleReflectance>("Front Side Slat Diffuse Visible Reflectance: "),
       F::quantity<&M::backSideSlatDiffuseVisibleReflectance, &M::setBackSideSlatDiffuseVisibleReflectance,
                   &M::resetBackSideSlatDiffuseVisibleReflectance>("Back Side Slat Diffuse Visible Reflectance: "),
       F::quantity<&M::slatInfraredHemisphericalTransmittance, &M::setSlatInfraredHemisphericalTransmittance,
                   &M::resetSlatInfraredHemisphericalTransmittance,
                   &M::isSlatInfraredHemisphericalTransmittanceDefaulted>(
         "Slat Infrared Hemispherical Transmittance: "),
       F::quantity<&M::frontSideSlatInfraredHemisphericalEmissivity,
                   &M::setFrontSideSlatInfraredHemisphericalEmissivity,
                   &M::resetFrontSideSlatInfraredHemisphericalEmissivity,
                   &M::isFrontSideSlatInfraredHemisphericalEmissivityDefaulted>(
         "Front Side Slat Infrared Hemispherical Emissivity: "),
       F::quantity<&M::backSideSlatInfraredHemisphericalEmissivity,
                   &M::setBackSideSlatInfraredHemisphericalEmissivity,
                   &M::resetBackSideSlatInfraredHemisphericalEmissivity,
                   &M::isBackSideSlatInfraredHemisphericalEmissivityDefaulted>(
         "Back Side Slat Infrared Hemispherical Emissivity: "),
       F::quantity<&M::blindtoGlassDistance, &M::setBlindtoGlassDistance, &M::resetBlindtoGlassDistance,
                   &M::isBlindtoGlassDistanceDefaulted>("Blind To Glass Distance: ", "m", "m", "in"),
       F::quantity<&M::blindTopOpeningMultiplier, &M::setBlindTopOpeningMultiplier,
                   &M::resetBlindTopOpeningMultiplier, &M::isBlindTopOpeningMultiplierDefaulted>(
         "Blind Top Opening Multiplier: "),
       F::quantity<&M::blindBottomOpeningMultiplier, &M::setBlindBottomOpeningMultiplier,
                   &M::resetBlindBottomOpeningMultiplier, &M::isBlindBottomOpeningMultiplierDefaulted>(
         "Blind Bottom Opening Multiplier: "),
       F::quantity<&M::blindLeftSideOpeningMultiplier, &M::setBlindLeftSideOpeningMultiplier,
                   &M::resetBlindLeftSideOpeningMultiplier, &M::isBlindLeftSideOpeningMultiplierDefaulted>(
         "Blind Left Side Opening Multiplier: "),
       F::quantity<&M::blindRightSideOpeningMultiplier, &M::setBlindRightSideOpeningMultiplier,
                   &M::resetBlindRightSideOpeningMultiplier, &M::isBlindRightSideOpeningMultiplierDefaulted>(
         "Blind Right Side Opening Multiplier: "),
       F::quantity<&M::minimumSlatAngle, &M::setMinimumSlatAngle, &M::resetMinimumSlatAngle,
                   &M::isMinimumSlatAngleDefaulted>("Minimum Slat Angle: ", "deg", "deg", "deg"),
       F::quantity<&M::maximumSlatAngle, &M::setMaximumSlatAngle, &M::resetMaximumSlatAngle,
                   &M::isMaximumSlatAngleDefaulted>("Maximum Slat Angle: ", "deg", "deg", "deg")}};
    return table;
  }

  // Thirteen rows: eight written out, four from openingMultipliers, and the angle of resolution
  // last. That last row is a choice and not a quantity, so its value is picked from the list the
  // model gives. It passes getter, setter, value list, reset and default test, as does the first
  // row.
  const MaterialPageTable& screenTable() {
    using M = model::Screen;
    using F = FieldsOf<M>;
    // The conductivity row below takes only a getter and a setter, unlike the one in glassTail,
    // which also has a reset and a default test.
    const auto [k, kSi, kIp] = wattsPerMetreKelvin;
    // Two joins are nested because the shared multiplier rows belong in the middle. The inner one
    // makes 8 + 4 = 12 rows, and the outer one adds the last to make 13. The single closing row
    // still needs its braces, since it is passed as a list of one.
    static const MaterialPageTable table{
      M::iddObjectType(),
      false,
      false,
      joined(joined({F::choice<&M::reflectedBeamTransmittanceAccountingMethod,
                               &M::setReflectedBeamTransmittanceAccountingMethod,
                               &M::reflectedBeamTransmittanceAccountingMethodValues,
                               &M::resetReflectedBeamTransmittanceAccountingMethod,
                               &M::isReflectedBeamTransmittanceAccountingMethodDefaulted>(
                       "Reflected Beam Transmittance Accounting Method: "),
                     F::quantity<&M::diffuseSolarReflectance, &M::setDiffuseSolarReflectance>(
                       "Diffuse Solar Reflectance: "),
                     F::quantity<&M::diffuseVisibleReflectance, &M::setDiffuseVisibleReflectance>(
                       "Diffuse Visible Reflectance: "),
                     F::quantity<&M::thermalHemisphericalEmissivity, &M::setThermalHemisphericalEmissivity,
                                 &M::resetThermalHemisphericalEmissivity, &M::isThermalHemisphericalEmissivityDefaulted>(
                       "Thermal Hemispherical Emissivity: "),
                     F::quantity<&M::conductivity, &M::setConductivity>("Conductivity: ", k, kSi, kIp),
                     F::quantity<&M::screenMaterialSpacing, &M::setScreenMaterialSpacing>(
                       "Screen Material Spacing: ", "m", "m", "in"),
                     F::quantity<&M::screenMaterialDiameter, &M::setScreenMaterialDiameter>(
                       "Screen Material Diameter: ", "m", "m", "in"),
                     F::quantity<&M::screentoGlassDistance, &M::setScreentoGlassDistance, &M::resetScreentoGlassDistance,
                                 &M::isScreentoGlassDistanceDefaulted>("Screen To Glass Distance: ", "m", "m", "in")},
                    openingMultipliers<M>("Left Side Opening Multiplier: ", "Right Side Opening Multiplier: ")),
             {F::choice<&M::angleofResolutionforScreenTransmittanceOutputMap,
                        &M::setAngleofResolutionforScreenTransmittanceOutputMap,
                        &M::angleofResolutionforScreenTransmittanceOutputMapValues,
                        &M::resetAngleofResolutionforScreenTransmittanceOutputMap,
                        &M::isAngleofResolutionforScreenTransmittanceOutputMapDefaulted>(
                "Angle Of Resolution For Screen Transmittance Output Map: ")})};
    return table;
  }

  // Fourteen rows: nine written out, four from openingMultipliers, and the airflow permeability
  // last. The first eight take getter and setter only. The glass distance, the multipliers and the
  // permeability also take a reset and a default test.
  const MaterialPageTable& shadeTable() {
    using M = model::Shade;
    using F = FieldsOf<M>;
    // The conductivity row takes these three texts, while the thickness and glass distance rows
    // name metres and inches themselves.
    const auto [k, kSi, kIp] = wattsPerMetreKelvin;
    // The inner join makes 9 + 4 = 13 rows and the outer one adds the permeability. The hyphens in
    // the side labels are this page's own wording, passed in so that the screen's labels stay as
    // they are. The transmittance, reflectance and emissivity rows name no units because they are
    // ratios.
    static const MaterialPageTable table{
      M::iddObjectType(),
      false,
      false,
      joined(joined({F::quantity<&M::solarTransmittance, &M::setSolarTransmittance>("Solar Transmittance: "),
                     F::quantity<&M::solarReflectance, &M::setSolarReflectance>("Solar Reflectance: "),
                     F::quantity<&M::visibleTransmittance, &M::setVisibleTransmittance>("Visible Transmittance: "),
                     F::quantity<&M::visibleReflectance, &M::setVisibleReflectance>("Visible Reflectance: "),
                     F::quantity<&M::thermalHemisphericalEmissivity, &M::setThermalHemisphericalEmissivity>(
                       "Thermal Hemispherical Emissivity: "),
                     F::quantity<&M::thermalTransmittance, &M::setThermalTransmittance>("Thermal Transmittance: "),
                     F::quantity<&M::thickness, &M::setThickness>("Thickness: ", "m", "m", "in"),
                     F::quantity<&M::conductivity, &M::setConductivity>("Conductivity: ", k, kSi, kIp),
                     F::quantity<&M::shadetoGlassDistance, &M::setShadetoGlassDistance, &M::resetShadetoGlassDistance,
                                 &M::isShadetoGlassDistanceDefaulted>("Shade To Glass Distance: ", "m", "m", "in")},
                    openingMultipliers<M>("Left-Side Opening Multiplier: ", "Right-Side Opening Multiplier: ")),
             {F::quantity<&M::airflowPermeability, &M::setAirflowPermeability, &M::resetAirflowPermeability,
                          &M::isAirflowPermeabilityDefaulted>("Airflow Permeability: ")})};
    return table;
  }

  // The only row is a choice with a reset but no default test. The value list has to come third,
  // before the reset.
  const MaterialPageTable& daylightRedirectionTable() {
    using M = model::DaylightRedirectionDevice;
    using F = FieldsOf<M>;
    // The inner braces make a list of one row, which keeps this table in the same form as the
    // longer ones. A second field would simply follow the first.
    static const MaterialPageTable table{
      M::iddObjectType(),
      false,
      false,
      {F::choice<&M::daylightRedirectionDeviceType, &M::setDaylightRedirectionDeviceType,
                 &M::daylightRedirectionDeviceTypeValues, &M::resetDaylightRedirectionDeviceType>(
        "Daylight Redirection Device Type: ")}};
    return table;
  }

}  // namespace

// The page class brings only its table, and the base class receives everything else. isIP goes in
// beside the table and not inside it, so one shared table can serve a metric page and an
// inch-pound page alike. The table must match the class: another function here would compile,
// since all ten return the same type.
WindowMaterialSimpleGlazingSystemInspectorView::WindowMaterialSimpleGlazingSystemInspectorView(
  bool isIP, const model::Model& model, QWidget* parent)
  : MaterialPageView(simpleGlazingTable(), isIP, model, parent) {}

WindowMaterialGlazingInspectorView::WindowMaterialGlazingInspectorView(bool isIP, const model::Model& model,
                                                                       QWidget* parent)
  : MaterialPageView(glazingTable(), isIP, model, parent) {}

// This page has its own table, yet its last three rows come from the same template as those of the
// standard glazing page. A change in glassTail shows on both.
WindowMaterialGlazingRefractionExtinctionMethodInspectorView::
  WindowMaterialGlazingRefractionExtinctionMethodInspectorView(bool isIP, const model::Model& model, QWidget* parent)
  : MaterialPageView(refractionExtinctionTable(), isIP, model, parent) {}

// The page is made like the others although its rows have no accessors, so this constructor needs
// no special case.
WindowMaterialGlazingGroupThermochromicInspectorView::WindowMaterialGlazingGroupThermochromicInspectorView(
  bool isIP, const model::Model& model, QWidget* parent)
  : MaterialPageView(thermochromicTable(), isIP, model, parent) {}

WindowMaterialGasInspectorView::WindowMaterialGasInspectorView(bool isIP, const model::Model& model, QWidget* parent)
  : MaterialPageView(gasTable(), isIP, model, parent) {}

WindowMaterialGasMixtureInspectorView::WindowMaterialGasMixtureInspectorView(bool isIP, const model::Model& model,
                                                                             QWidget* parent)
  : MaterialPageView(gasMixtureTable(), isIP, model, parent) {}

// The longest table of the ten is built when the first blind page is made. Later blind pages reuse
// it and pay only for what the base class does.
WindowMaterialBlindInspectorView::WindowMaterialBlindInspectorView(bool isIP, const model::Model& model,
                                                                   QWidget* parent)
  : MaterialPageView(blindTable(), isIP, model, parent) {}

// The screen and shade pages share the code of their multiplier rows but not the rows themselves.
// Each instantiation builds its own for its own model class, so the two tables hold no common
// state.
WindowMaterialScreenInspectorView::WindowMaterialScreenInspectorView(bool isIP, const model::Model& model,
                                                                     QWidget* parent)
  : MaterialPageView(screenTable(), isIP, model, parent) {}

WindowMaterialShadeInspectorView::WindowMaterialShadeInspectorView(bool isIP, const model::Model& model,
                                                                   QWidget* parent)
  : MaterialPageView(shadeTable(), isIP, model, parent) {}

// A new page follows the same three steps: a table function in the unnamed namespace, a static
// table inside it, and a constructor that passes it on. The table function has to stand above the
// constructor that calls it.
WindowMaterialDaylightRedirectionDeviceInspectorView::WindowMaterialDaylightRedirectionDeviceInspectorView(
  bool isIP, const model::Model& model, QWidget* parent)
  : MaterialPageView(daylightRedirectionTable(), isIP, model, parent) {}

}  // namespace vantora
