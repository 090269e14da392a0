// Loads. The engine has no definitions and no multipliers: each load is
// written with its definition's fields, levels times its multiplier, once for
// every space it reaches (a space type's load reaches all spaces of the type),
// with the schedule its space, space type, story or building gives it.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/loads/InternalMassDefinition.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceLoad.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/data/DefaultScheduleRole.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idd/IddParser.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

namespace vantora::energyplus {

using vantora::detail::formatDouble;
using vantora::detail::parseDouble;

namespace {

  constexpr const char* placeField = "Space or SpaceType Name";
  constexpr const char* multiplierField = "Multiplier";

  // Whether the load's type takes its size from a definition (named in its second field).
  bool hasDefinitionField(const IddObject& loadIdd) {
    const auto field = loadIdd.getField(2);
    return field && field->isObjectListField() && field->name().find("Definition") != std::string::npos;
  }

  // The model type of the definitions a load type names.
  std::optional<IddObject> definitionType(const IddObject& loadIdd) {
    // The first type, in file order, that each list names: asked once for
    // every load read, where a scan of all types would be too slow.
    static const std::unordered_map<std::string, IddObject> firstTypeOfList = [] {
      std::unordered_map<std::string, IddObject> types;
      for (const auto& candidate : IddFileAndFactoryWrapper(IddFileType::Vantora).objects()) {
        for (const auto& list : candidate.references()) {
          types.emplace(list, candidate);
        }
      }
      return types;
    }();
    const std::string& list = loadIdd.getField(2)->objectLists().front();
    const auto it = firstTypeOfList.find(list);
    if (it == firstTypeOfList.end()) {
      return std::nullopt;
    }
    return it->second;
  }

  // Definition fields that size the load, which the multiplier scales.
  bool isLevelField(const IddField& field) {
    return !field.properties().designLevelKey.empty() || istringEqual(field.name(), "Design Level");
  }

  // Internal mass of the engine is an area: a definition given per floor area
  // or per person is worked out for the space. Empty when it cannot be.
  std::optional<double> internalMassArea(const WorkspaceObject& object, const model::Space& space) {
    const auto definition = object.cast<model::InternalMassDefinition>();
    // Read with its default: a definition read from the engine leaves the method empty.
    const std::string method = definition.designLevelCalculationMethod();
    if (istringEqual(method, "SurfaceArea/Area")) {
      const auto perArea = definition.surfaceAreaperSpaceFloorArea();
      return perArea ? std::optional<double>(*perArea * space.floorArea()) : std::nullopt;
    }
    if (istringEqual(method, "SurfaceArea/Person")) {
      const auto perPerson = definition.surfaceAreaperPerson();
      return perPerson ? std::optional<double>(*perPerson * space.numberOfPeople()) : std::nullopt;
    }
    return definition.surfaceArea();
  }

  void scaleLevels(IdfObject& engine, const WorkspaceObject& definition, const TranslationRow& row, double factor) {
    const IddObject definitionIdd = definition.iddObject();
    for (const auto& field : definitionIdd.nonextensibleFields()) {
      if (!isLevelField(field)) {
        continue;
      }
      std::string engineName = field.name();
      for (const auto& [modelName, renamed] : row.renamedFields) {
        if (istringEqual(modelName, engineName)) {
          engineName = renamed;
          break;
        }
      }
      // More of a load leaves less floor to each person; none of it leaves
      // no one, which no floor area per person says.
      const bool perPerson = istringEqual(field.name(), "Space Floor Area per Person");
      if (perPerson && !(factor > 0.0)) {
        constexpr const char* methodField = "Number of People Calculation Method";
        if (istringEqual(getField(engine, methodField).value_or(""), "Area/Person")) {
          setField(engine, methodField, "People");
          setField(engine, "Number of People", "0");
          setField(engine, engineName, "");
        }
        continue;
      }
      if (const auto text = getField(engine, engineName)) {
        if (const auto value = parseDouble(*text)) {
          setField(engine, engineName, formatDouble(perPerson ? *value / factor : *value * factor));
        }
      }
    }
  }

  // Empty schedule fields take the schedule the load inherits for their role.
  void inheritSchedules(ForwardContext& context, const model::ModelObject& load, IdfObject& engine,
                        const TranslationRow& row) {
    const auto spaceLoad = load.optionalCast<model::SpaceLoad>();
    if (!spaceLoad) {
      return;
    }
    const IddObject loadIdd = load.iddObject();
    for (unsigned i = 0; i < loadIdd.numFields(); ++i) {
      const auto field = loadIdd.getField(i);
      if (!field || field->properties().scheduleRole.empty() || !load.isEmpty(i)) {
        continue;
      }
      const auto schedule = spaceLoad->inheritedSchedule(DefaultScheduleRole(field->properties().scheduleRole));
      if (!schedule) {
        continue;
      }
      std::string engineName = field->name();
      for (const auto& [modelName, renamed] : row.renamedFields) {
        if (istringEqual(modelName, engineName)) {
          engineName = renamed;
          break;
        }
      }
      setField(engine, engineName, context.engineName(*schedule));
    }
  }

  // The field that gives a load as an amount, which the engine shares among
  // the spaces of a zone by their floor area, and the method key that
  // chooses it; a type without a method field gives the amount only.
  struct AmountField
  {
    IddObjectType::domain type;
    const char* methodField;
    const char* methodKey;
    const char* levelField;
  };

  const std::vector<AmountField>& amountFields() {
    using T = IddObjectType;
    static const std::vector<AmountField> fields = {
      {T::People, "Number of People Calculation Method", "People", "Number of People"},
      {T::Lights, "Design Level Calculation Method", "LightingLevel", "Lighting Level"},
      {T::ElectricEquipment, "Design Level Calculation Method", "EquipmentLevel", "Design Level"},
      {T::GasEquipment, "Design Level Calculation Method", "EquipmentLevel", "Design Level"},
      {T::HotWaterEquipment, "Design Level Calculation Method", "EquipmentLevel", "Design Level"},
      {T::SteamEquipment, "Design Level Calculation Method", "EquipmentLevel", "Design Level"},
      {T::OtherEquipment, "Design Level Calculation Method", "EquipmentLevel", "Design Level"},
      {T::ZoneInfiltration_DesignFlowRate, "Design Flow Rate Calculation Method", "Flow/Zone", "Design Flow Rate"},
      {T::ZoneInfiltration_EffectiveLeakageArea, nullptr, nullptr, "Effective Air Leakage Area"},
      {T::InternalMass, nullptr, nullptr, "Surface Area"},
    };
    return fields;
  }

  const AmountField* amountFieldOf(IddObjectType engineType) {
    const auto& fields = amountFields();
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return engineType == f.type; });
    return it == fields.end() ? nullptr : &*it;
  }

  // Whether the input load gives its level as an amount rather than per floor area or person.
  bool givesAmount(const WorkspaceObject& load) {
    const AmountField* field = amountFieldOf(load.iddObjectType());
    if (field == nullptr) {
      return false;
    }
    if (field->methodField == nullptr) {
      return true;
    }
    const auto index = load.iddObject().getFieldIndex(field->methodField);
    return index && istringEqual(load.getString(*index, true).value_or(""), field->methodKey);
  }

  // A model load takes its share of the amount: by its multiplier where it
  // has a definition, else in its own level field.
  void takeShare(IdfObject& load, const TranslationRow& row, double share) {
    if (setField(load, multiplierField, formatDouble(share))) {
      return;
    }
    std::string level = amountFieldOf(row.engineType)->levelField;
    for (const auto& [modelName, engineName] : row.renamedFields) {
      if (istringEqual(engineName, level)) {
        level = modelName;
        break;
      }
    }
    if (const auto value = parseDouble(getField(load, level).value_or(""))) {
      setField(load, level, formatDouble(*value * share));
    }
  }

}  // namespace

void forwardLoad(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const bool sized = hasDefinitionField(object.iddObject());
  const auto definition = sized ? object.getTarget(2) : std::nullopt;
  if (sized && !definition) {
    context.leaveOut(object, "it has no definition");
    return;
  }
  const auto multiplierText = getField(object, multiplierField);
  const double multiplier = multiplierText ? parseDouble(*multiplierText).value_or(1.0) : 1.0;

  // Where the load goes: its space, every space of its space type, or no
  // space at all for loads outside the building.
  std::vector<model::Space> spaces;
  const bool inSpaces = object.iddObject().getFieldIndex(placeField).has_value();
  if (inSpaces) {
    const auto spaceLoad = object.cast<model::SpaceLoad>();
    if (const auto space = spaceLoad.space()) {
      spaces.push_back(*space);
    } else if (const auto spaceType = spaceLoad.spaceType()) {
      spaces = context.spacesOfType(*spaceType);
    } else {
      context.leaveOut(object, "it belongs to no space");
      return;
    }
  }

  // All but the place is the same for every space the load reaches: worked
  // out once, with its warnings given again for each copy, as for a load of its own.
  const auto warningsBefore = context.warnings().size();
  IdfObject common(row.engineType);
  if (definition) {
    context.copyInto(*definition, common, row);
  }
  context.copyInto(object, common, row);
  inheritSchedules(context, object, common, row);
  if (definition && multiplier != 1.0) {
    scaleLevels(common, *definition, row, multiplier);
  }
  auto& warnings = context.warnings();
  const std::vector<LogMessage> commonWarnings(warnings.begin() + static_cast<std::ptrdiff_t>(warningsBefore),
                                               warnings.end());
  warnings.erase(warnings.begin() + static_cast<std::ptrdiff_t>(warningsBefore), warnings.end());

  const auto placed = [&](IdfObject engine, const model::Space& space) -> std::optional<IdfObject> {
    const auto& zone = context.zoneOf(space);
    if (!zone) {
      context.leaveOut(object, "its space '" + space.nameString() + "' has no thermal zone");
      return std::nullopt;
    }
    context.setField(engine, "Zone or ZoneList or Space or SpaceList Name", context.engineName(space));
    context.setField(engine, "Zone or ZoneList Name", context.engineName(*zone));
    context.setField(engine, "Space or SpaceList Name", context.engineName(space));
    if (row.engineType == IddObjectType::InternalMass && definition) {
      const auto area = internalMassArea(*definition, space);
      if (!area || !(*area > 0.0)) {
        context.leaveOut(object, "its surface area in space '" + space.nameString() + "' is not known");
        return std::nullopt;
      }
      context.setField(engine, "Surface Area", formatDouble(*area * multiplier));
    }
    return engine;
  };

  if (!inSpaces) {
    context.warnings().insert(context.warnings().end(), commonWarnings.begin(), commonWarnings.end());
    context.add(common);
    return;
  }
  const bool ofSpaceType = spaces.size() != 1 || !object.cast<model::SpaceLoad>().space();
  for (std::size_t i = 0; i < spaces.size(); ++i) {
    const auto& space = spaces[i];
    context.warnings().insert(context.warnings().end(), commonWarnings.begin(), commonWarnings.end());
    // The last space takes the common object itself; the others a copy of it.
    auto engine = placed(i + 1 < spaces.size() ? ForwardContext::copyOf(common) : common, space);
    if (engine) {
      if (ofSpaceType) {
        engine->setName(context.uniqueName(row.engineType, context.engineName(object) + " " + space.nameString()));
      }
      context.add(*engine);
    }
  }
}

void reverseLoad(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  const auto loadIdd = IddFactory::instance().getObject(row.modelType);
  if (!loadIdd) {
    context.copied(object, row, row.modelType);  // throws as a new object of the type would
    return;
  }
  // The place and the definition's name go in as the copies are made: set
  // afterwards by name, they cost more than the rest of a load's copy. The
  // messages come in the order of the copies and the checks between them.
  std::vector<GivenField> given;
  std::vector<ReverseContext::LoadPlace> places;
  const auto placeIndex = loadIdd->getFieldIndex(placeField);
  const bool amount = givesAmount(object);
  if (placeIndex) {
    places = context.loadPlaces(object);
    // A space without floor takes no part of an amount shared by floor area.
    if (amount) {
      places.erase(std::remove_if(places.begin(), places.end(), [](const auto& place) { return !(place.share > 0.0); }),
                   places.end());
    }
    if (places.empty()) {
      context.copied(object, row, *loadIdd);  // for what it warns of, before the place's warning
      context.spaceOf(object);
      return;
    }
    given.emplace_back(*placeIndex, places.front().space);
  }

  // The definition: the same fields, named after the load.
  std::optional<IddObject> definitionIdd;
  std::string definitionName;
  if (hasDefinitionField(*loadIdd)) {
    definitionIdd = definitionType(*loadIdd);
    if (!definitionIdd) {
      context.copied(object, row, *loadIdd, given);
      context.untranslated(object);
      return;
    }
    definitionName = context.uniqueName(object.nameString() + " Definition");
    given.emplace_back(2, definitionName);
  }
  IdfObject load = context.copied(object, row, *loadIdd, given);
  if (definitionIdd) {
    const auto nameIndex = definitionIdd->nameFieldIndex();
    std::vector<GivenField> named;
    if (nameIndex) {
      named.emplace_back(*nameIndex, definitionName);
    }
    IdfObject definition = context.copied(object, row, *definitionIdd, named);
    if (!nameIndex) {
      definition.setName(definitionName);
    }
    context.add(definition);
  }
  if (places.size() <= 1) {
    context.add(load);
    return;
  }
  // One load in each space it reaches, all of the one definition.
  const std::string name = load.nameString();
  for (std::size_t i = 0; i < places.size(); ++i) {
    IdfObject placed = i + 1 < places.size() ? ForwardContext::copyOf(load) : load;
    placed.setName(context.uniqueName(name + " " + places[i].space));
    setFieldAt(placed, *placeIndex, places[i].space);
    if (amount && places[i].share != 1.0) {
      takeShare(placed, row, places[i].share);
    }
    context.add(placed);
  }
}

}  // namespace vantora::energyplus
