// Ground heat exchangers. The engine describes a vertical bore field in
// parts: the system between its loop nodes, the bore holes' properties, their
// layout, and the undisturbed ground around them; the model holds the one
// object. The horizontal trench is one object, but also names its ground.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>
#include <cmath>

namespace vantora::energyplus {

using model::ModelObject;
using T = IddObjectType;

namespace {

  // Stand-ins for what the engine requires and the model does not hold.
  constexpr double soilDensity = 2000.0;               // kg/m3; the specific heat keeps the model's heat capacity
  // A trench's ground: its yearly mean, swing and coldest day.
  constexpr double trenchGroundTemperature = 15.5;     // C
  constexpr double trenchGroundAmplitude = 12.8;       // K
  // Goes into the phase shift field as the day the surface is coldest. Of the two callers of
  // addGroundTemperature only the trench passes these three values; a bore field passes its own
  // mean and no swing.
  constexpr double trenchGroundColdestDay = 17.0;

  // Names in text the type of object addGroundTemperature builds. The two must change together, or
  // an exchanger would name a model of one type and point to an object of another.
  const char* const kusudaAchenbach = "Site:GroundTemperature:Undisturbed:KusudaAchenbach";

  // The field's value, else its default; 0 for a field the object lacks.
  double valueOf(const IdfObject& object, const char* field) {
    const auto index = object.iddObject().getFieldIndex(field);
    // A blank field with no default also reads as 0, so a caller cannot tell a missing field, a
    // blank one and a true zero apart. A misspelt field name gives 0 without an error.
    return index ? object.getDouble(*index, true).value_or(0.0) : 0.0;
  }

  // A field the object lacks is passed over in silence, so a field name must match the object's
  // own spelling exactly or its value is lost without a warning.
  void setNumber(IdfObject& object, const char* field, double value) {
    if (const auto index = object.iddObject().getFieldIndex(field)) {
      // Whole numbers as integers, for the integer fields among them.
      if (std::floor(value) == value && std::fabs(value) < 1e15) {
        // The bound of 1e15 keeps the cast well inside long long. Infinity equals its own floor
        // but fails the bound, and NaN fails the equality, so both take the other branch. 120.0 is
        // written as "120", 0.5 as a double.
        object.setString(*index, std::to_string(static_cast<long long>(value)));
      } else {
        object.setDouble(*index, value);
      }
    }
  }

  // The undisturbed ground the exchanger sits in, as the engine's Kusuda-Achenbach model; answers its name.
  std::string addGroundTemperature(ForwardContext& context, const std::string& owner, double conductivity,
                                   double density, double specificHeat, double mean, double amplitude,
                                   double coldestDay) {
    IdfObject ground(T::Site_GroundTemperature_Undisturbed_KusudaAchenbach);
    // The unique name may differ from the one asked for, so callers must link by the returned name
    // and not build it again from the owner's.
    const std::string name =
      context.uniqueName(T::Site_GroundTemperature_Undisturbed_KusudaAchenbach, owner + " Ground Temperature");
    ground.setName(name);
    setNumber(ground, "Soil Thermal Conductivity", conductivity);
    setNumber(ground, "Soil Density", density);
    setNumber(ground, "Soil Specific Heat", specificHeat);
    setNumber(ground, "Average Soil Surface Temperature", mean);
    setNumber(ground, "Average Amplitude of Surface Temperature", amplitude);
    setNumber(ground, "Phase Shift of Minimum Surface Temperature", coldestDay);
    context.add(ground);
    return name;
  }

  // The bore holes in rows and columns, as near a square as their number allows.
  std::pair<int, int> boreFieldOf(int count) {
    // Zero or a negative count, as from an absent field, becomes one bore hole. Without this the
    // root of 0 would give 0 columns and the remainder below would divide by zero.
    count = std::max(count, 1);
    int columns = static_cast<int>(std::sqrt(static_cast<double>(count)));
    // Steps down from the whole part of the root to the nearest divisor, ending at 1 at the
    // latest. 120 starts at 10, which divides it, and gives 12 by 10; 14 goes from 3 to 2 and
    // gives 7 by 2; 13 goes down to 1 and gives a single line of 13.
    while (count % columns != 0) {
      --columns;
    }
    return {count / columns, columns};
  }

}  // namespace

void forwardGroundHeatExchanger(ForwardContext& context, const ModelObject& object, const TranslationRow& row) {
  // Both reasons to leave the exchanger out are checked before anything is added, so one that is
  // left out leaves no ground, properties or array behind.
  if (const auto reason = whyLeftOffItsBranch(object)) {
    context.leaveOut(object, *reason);
    return;
  }
  if (model::detail::loopsOf(object.cast<model::HVACComponent>().getImpl()).empty()) {
    context.leaveOut(object, "it is on no loop");
    return;
  }
  const std::string name = context.engineName(object);
  const double conductivity = valueOf(object, "Ground Thermal Conductivity");
  // Divided by the fixed density, this gives the specific heat: 2,400,000 over 2000 is 1200, and
  // the density times that is 2,400,000 again. Changing the density alone therefore leaves the
  // soil's heat capacity as it was.
  const double heatCapacity = valueOf(object, "Ground Thermal Heat Capacity");
  // The model's one ground temperature holds all year.
  const std::string ground = addGroundTemperature(context, name, conductivity, soilDensity, heatCapacity / soilDensity,
                                                  valueOf(object, "Ground Temperature"), 0.0, 0.0);

  // The parts are linked by name, so each is named before the next one refers to it: ground and
  // properties first, then the array, then the system that names both ground and array.
  IdfObject properties(T::GroundHeatExchanger_Vertical_Properties);
  properties.setName(context.uniqueName(T::GroundHeatExchanger_Vertical_Properties, name + " Properties"));
  setNumber(properties, "Depth of Top of Borehole", valueOf(object, "Depth of Top of Borehole"));
  setNumber(properties, "Borehole Length", valueOf(object, "Bore Hole Length"));
  // The model holds a radius, the engine a diameter: 0.06 becomes 0.12. The way back halves it.
  setNumber(properties, "Borehole Diameter", 2.0 * valueOf(object, "Bore Hole Radius"));
  setNumber(properties, "Grout Thermal Conductivity", valueOf(object, "Grout Thermal Conductivity"));
  setNumber(properties, "Grout Thermal Heat Capacity", valueOf(object, "Grout Thermal Heat Capacity"));
  setNumber(properties, "Pipe Thermal Conductivity", valueOf(object, "Pipe Thermal Conductivity"));
  setNumber(properties, "Pipe Thermal Heat Capacity", valueOf(object, "Pipe Thermal Heat Capacity"));
  setNumber(properties, "Pipe Outer Diameter", valueOf(object, "Pipe Out Diameter"));
  setNumber(properties, "Pipe Thickness", valueOf(object, "Pipe Thickness"));
  setNumber(properties, "U-Tube Distance", valueOf(object, "U-Tube Distance"));
  context.add(properties);

  // The model holds no g-function: the engine computes it from the bore field.
  IdfObject array(T::GroundHeatExchanger_Vertical_Array);
  array.setName(context.uniqueName(T::GroundHeatExchanger_Vertical_Array, name + " Bore Field"));
  setField(array, "GHE:Vertical:Properties Object Name", properties.nameString());
  // The product of the two numbers is the model's count, except that a count below 1 becomes 1, so
  // no bore hole is added or lost to make the field squarer.
  const auto [rows, columns] = boreFieldOf(static_cast<int>(valueOf(object, "Number of Bore Holes")));
  setNumber(array, "Number of Boreholes in X-Direction", rows);
  setNumber(array, "Number of Boreholes in Y-Direction", columns);
  setNumber(array, "Borehole Spacing", valueOf(object, "Borehole Spacing"));
  context.add(array);

  IdfObject engine = context.copied(object, row, row.engineType);
  setNumber(engine, "Design Flow Rate", valueOf(object, "Design Flow Rate"));
  setField(engine, "Undisturbed Ground Temperature Model Type", kusudaAchenbach);
  setField(engine, "Undisturbed Ground Temperature Model Name", ground);
  // The same two values that went into the ground object, so that the system and its undisturbed
  // ground describe one soil.
  setNumber(engine, "Ground Thermal Conductivity", conductivity);
  setNumber(engine, "Ground Thermal Heat Capacity", heatCapacity);
  setField(engine, "GHE:Vertical:Array Object Name", array.nameString());
  context.add(engine);
}

void completeGroundHeatExchanger(ForwardContext& context, const ModelObject& object, IdfObject& engine) {
  // Does nothing for an object without such a field, or for one that already names its ground; a
  // second call would thus add no second ground.
  if (!engine.iddObject().getFieldIndex("Undisturbed Ground Temperature Model Name")
      || !getField(engine, "Undisturbed Ground Temperature Model Name").value_or("").empty()) {
    return;
  }
  // The soil's properties are taken from the engine object, so its fields must be filled before
  // this call. Only the ground is added here; the engine object is changed in place.
  const std::string ground =
    addGroundTemperature(context, context.engineName(object), valueOf(engine, "Soil Thermal Conductivity"),
                         valueOf(engine, "Soil Density"), valueOf(engine, "Soil Specific Heat"),
                         trenchGroundTemperature, trenchGroundAmplitude, trenchGroundColdestDay);
  setField(engine, "Undisturbed Ground Temperature Model Type", kusudaAchenbach);
  setField(engine, "Undisturbed Ground Temperature Model Name", ground);
}

void reverseGroundHeatExchanger(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  IdfObject exchanger(row.modelType);
  // The row is shared and constant, so its renamed fields are cleared on a copy.
  TranslationRow plain = row;
  plain.renamedFields.clear();
  context.copyInto(object, exchanger, plain);
  const Workspace& input = context.workspace();
  // What the exchanger names is read into it.
  const auto named = [&](T::domain type, const std::string& field) {
    // The context hears of the field and the named object only when that object is found. The
    // lambda reads names off the exchanger itself, so it cannot serve for names held by its parts.
    auto found = input.getObjectByTypeAndName(T(type), getField(object, field).value_or(""));
    if (found) {
      context.readField(object, field);
      context.readWith(*found, object);
    }
    return found;
  };
  const auto ground = named(T::Site_GroundTemperature_Undisturbed_KusudaAchenbach, "Undisturbed Ground Temperature Model Name");
  if (ground) {
    context.readField(object, "Undisturbed Ground Temperature Model Type");
  }
  // Without the check for a blank, valueOf would answer a default or 0 and overwrite the
  // exchanger's own ground temperature. The swing and coldest day are not taken over, as the model
  // has one temperature for the whole year.
  if (ground && !getField(*ground, "Average Soil Surface Temperature").value_or("").empty()) {
    setNumber(exchanger, "Ground Temperature", valueOf(*ground, "Average Soil Surface Temperature"));
  }
  // The bore holes: a field of them, or as many as the response factors were computed for.
  std::optional<WorkspaceObject> properties;
  if (const auto array = named(T::GroundHeatExchanger_Vertical_Array, "GHE:Vertical:Array Object Name")) {
    // Only the product is kept, not the shape: a field of 20 by 6 becomes 120 bore holes, which
    // the forward direction lays out as 12 by 10.
    setNumber(exchanger, "Number of Bore Holes",
              valueOf(*array, "Number of Boreholes in X-Direction") * valueOf(*array, "Number of Boreholes in Y-Direction"));
    // This name stands on the array, not on the exchanger, so it is looked up directly; readWith
    // follows below for whichever branch found the properties.
    properties = input.getObjectByTypeAndName(T(T::GroundHeatExchanger_Vertical_Properties),
                                              getField(*array, "GHE:Vertical:Properties Object Name").value_or(""));
    setNumber(exchanger, "Borehole Spacing", valueOf(*array, "Borehole Spacing"));
  } else if (const auto factors = named(T::GroundHeatExchanger_ResponseFactors, "GHE:Vertical:ResponseFactors Object Name")) {
    setNumber(exchanger, "Number of Bore Holes", valueOf(*factors, "Number of Boreholes"));
    properties = input.getObjectByTypeAndName(T(T::GroundHeatExchanger_Vertical_Properties),
                                              getField(*factors, "GHE:Vertical:Properties Object Name").value_or(""));
    context.warn(describe(object) + " comes back without its g-function pairs, which the model does not hold");
  } else if (object.numExtensibleGroups() > 0) {
    // Each extensible group counts as one bore hole. No properties are looked up in this branch,
    // so the block below is skipped and those fields stay as copyInto left them.
    setNumber(exchanger, "Number of Bore Holes", object.numExtensibleGroups());
    context.warn(describe(object) + " comes back without the places and sizes of its single bore holes");
  }
  if (properties) {
    context.readWith(*properties, object);
    setNumber(exchanger, "Bore Hole Length", valueOf(*properties, "Borehole Length"));
    setNumber(exchanger, "Bore Hole Radius", valueOf(*properties, "Borehole Diameter") / 2.0);
    // Pairs of model field and engine field whose values pass unchanged; the radius stands apart
    // because it must be halved. A blank engine field arrives as the engine's default, or as 0 if
    // it has none.
    for (const auto& [modelField, engineField] :
         std::vector<std::pair<const char*, const char*>>{{"Depth of Top of Borehole", "Depth of Top of Borehole"},
                                                          {"Grout Thermal Conductivity", "Grout Thermal Conductivity"},
                                                          {"Grout Thermal Heat Capacity", "Grout Thermal Heat Capacity"},
                                                          {"Pipe Thermal Heat Capacity", "Pipe Thermal Heat Capacity"},
                                                          {"Pipe Thermal Conductivity", "Pipe Thermal Conductivity"},
                                                          {"Pipe Out Diameter", "Pipe Outer Diameter"},
                                                          {"Pipe Thickness", "Pipe Thickness"},
                                                          {"U-Tube Distance", "U-Tube Distance"}}) {
      setNumber(exchanger, modelField, valueOf(*properties, engineField));
    }
  }
  context.add(exchanger);
}

}  // namespace vantora::energyplus
