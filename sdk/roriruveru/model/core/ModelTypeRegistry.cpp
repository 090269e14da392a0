/*
 * Holds one table of rules that says, for each type of model object, which abstract classes it
 * has, which field names its parent, which fields it owns and whose removal takes it along. The
 * table is built on first use from hand-written rules, the schema's class lines and the schema's
 * component fields, and is read-only afterwards. Parent, child, clone and removal queries combine
 * these rules with the live references between workspace objects. Removal takes two steps:
 * removalSetOf works out everything that leaves, or answers an empty set to refuse, and
 * prepareRemoval then mends the objects that stay. acceptsEdit guards edits to a construction's
 * layers, so that window and opaque materials never mix in one stack.
 */
#include <roriruveru/model/core/ModelTypeRegistry.hpp>

#include <roriruveru/model/idd/VT_Exterior_Lights_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Exterior_FuelEquipment_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Exterior_WaterEquipment_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_InteriorPartitionSurface_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_InteriorPartitionSurfaceGroup_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Schedule_Rule_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Schedule_Ruleset_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_ShadingSurface_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_ShadingSurfaceGroup_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_StandardsInformation_Construction_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_StandardsInformation_Material_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_SubSurface_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Surface_FieldEnums.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <algorithm>
#include <stdexcept>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace vantora::model::detail {

namespace {

  using C = ModelClass;
  using T = IddObjectType;

  // The index of a field, looked up by name when the registry is built, so a
  // misspelt name stops the program at once.
  int fieldNamed(IddObjectType::domain type, const char* name) {
    // A type the schema lacks and a field name it lacks both end as an empty index, so the two
    // mistakes raise the same error.
    const auto iddObject = IddFactory::instance().getObject(IddObjectType(type));
    const auto index = iddObject ? iddObject->getFieldIndex(name) : std::nullopt;
    if (!index) {
      throw std::logic_error(std::string("The schema has no field '") + name + "' in "
                             + IddObjectType(type).valueName());
    }
    return static_cast<int>(*index);
  }

  // The two vectors point in different directions. When the target of a dependent field leaves,
  // this object leaves with it; the target of an owned field is a child of this object. A parent
  // field of -1 means that the type names no parent. Group fields and the last-user flag are not
  // set here, as later steps of buildRules fill them in.
  ModelTypeRule rule(IddObjectType::domain type, std::initializer_list<ModelClass> classes, int parentField = -1,
                     std::vector<int> dependentFields = {}, std::vector<int> ownedFields = {}) {
    ModelTypeRule result{IddObjectType(type), ModelClasses(), parentField, std::move(dependentFields),
                         std::move(ownedFields)};
    // Each class is one bit at the position of its enum value, so a class listed twice does no
    // harm.
    for (const auto modelClass : classes) {
      result.classes.set(static_cast<std::size_t>(modelClass));
    }
    return result;
  }

}  // namespace

// The model's abstract classes by the names the schema uses for them.
std::optional<ModelClass> modelClassNamed(const std::string& name) {
  // Only these names can be given by the schema. Classes such as Curve, Material or PlanarSurface
  // are absent, so a type gets them only through a rule written in buildRules. A class that the
  // schema is to use needs an entry here first, otherwise addSchemaClasses logs it as unknown.
  static const std::unordered_map<std::string, ModelClass> byName = {
    {"ParentObject", ModelClass::ParentObject},
    {"ResourceObject", ModelClass::ResourceObject},
    {"HVACComponent", ModelClass::HVACComponent},
    {"StraightComponent", ModelClass::StraightComponent},
    {"ZoneHVACComponent", ModelClass::ZoneHVACComponent},
    {"WaterToAirComponent", ModelClass::WaterToAirComponent},
    {"WaterToWaterComponent", ModelClass::WaterToWaterComponent},
    {"AirToAirComponent", ModelClass::AirToAirComponent},
    {"Splitter", ModelClass::Splitter},
    {"Mixer", ModelClass::Mixer},
    {"Loop", ModelClass::Loop},
    {"SetpointManager", ModelClass::SetpointManager},
    {"AvailabilityManager", ModelClass::AvailabilityManager},
  };
  const auto it = byName.find(name);
  return it == byName.end() ? std::nullopt : std::optional<ModelClass>(it->second);
}

namespace {

  // Types without a rule of their own take their classes from the schema's
  // "\model-class" lines.
  void addSchemaClasses(std::vector<ModelTypeRule>& rules) {
    // Collected before any schema rule is added, so a hand-written rule wins outright: the
    // schema's classes for such a type are ignored, not merged with it.
    std::unordered_set<int> listed;
    for (const auto& r : rules) {
      listed.insert(r.type.value());
    }
    for (const auto& iddObject : IddFactory::instance().getFile(IddFileType::Vantora).objects()) {
      if (iddObject.modelClasses().empty() || listed.count(iddObject.type().value()) != 0) {
        continue;
      }
      // Starts with no parent, dependent or owned fields. A type known only from the schema can
      // gain owned fields later, in addUnitParts, but no parent field.
      ModelTypeRule schemaRule = rule(iddObject.type().value(), {});
      for (const auto& name : iddObject.modelClasses()) {
        if (const auto modelClass = modelClassNamed(name)) {
          schemaRule.classes.set(static_cast<std::size_t>(*modelClass));
        } else {
          // An unknown name is logged and skipped. The type still gets its rule with whatever
          // other classes it names.
          logFree(Error, "vantora.model.ModelTypeRegistry", iddObject.name() + " names an unknown model class " + name);
        }
      }
      rules.push_back(std::move(schemaRule));
    }
  }

  // A unit owns what its component fields hold (coils, fans, a tank): they
  // are cloned and removed with it.
  void addUnitParts(std::vector<ModelTypeRule>& rules) {
    // Works on the classes already in the rules, so it must run after addSchemaClasses. Run
    // earlier, it would pass over the components whose HVACComponent class comes from the schema.
    for (auto& r : rules) {
      if (!r.classes.test(static_cast<std::size_t>(ModelClass::HVACComponent))) {
        continue;
      }
      const auto iddObject = IddFactory::instance().getObject(r.type);
      for (unsigned i = 0; iddObject && i < iddObject->numFields(); ++i) {
        const auto field = iddObject->getField(i);
        // Only the first object list of a field is looked at, so a field that names the contained
        // components as its second list does not count as owned.
        if (field && !field->objectLists().empty() && field->objectLists().front() == "ContainedComponentNames") {
          // Appended to what the rule already lists, so a solar collector keeps its hand-written
          // performance field as well.
          r.ownedFields.push_back(static_cast<int>(i));
        }
      }
      // The fields of one extensible group, as the schema describes them. They are kept apart from
      // the fixed fields because an object can repeat the group many times.
      const auto group = iddObject ? iddObject->extensibleGroup() : std::vector<IddField>();
      for (unsigned k = 0; k < group.size(); ++k) {
        if (!group[k].objectLists().empty() && group[k].objectLists().front() == "ContainedComponentNames") {
          // Stored as the index the field has in an object's first group. With 5 fixed fields, the
          // second field of the group (k = 1) is kept as 6, and anyOwnedIndex adds the offset of
          // the later groups.
          r.ownedGroupFields.push_back(static_cast<int>(iddObject->numFields() + k));
        }
      }
    }
  }

  // clang-format off
  std::vector<ModelTypeRule> buildRules() {
    // Each type belongs in one rule only, because the registry keeps the first rule it meets for a
    // type and drops the rest. Code that runs during this build must not call modelTypeRule or
    // isA, since they would enter the registry's static while it is still being initialised.
    std::vector<ModelTypeRule> rules = {
      // Geometry
      rule(T::VT_Building, {C::ParentObject}),
      rule(T::VT_Facility, {C::ParentObject}),
      rule(T::VT_Space, {C::ParentObject}),
      rule(T::VT_SpaceType, {C::ResourceObject, C::ParentObject}),
      rule(T::VT_ThermalZone, {C::ParentObject, C::HVACComponent}),
      rule(T::VT_Surface, {C::ParentObject, C::PlanarSurface}, VT_SurfaceFields::SpaceName),
      rule(T::VT_SubSurface, {C::ParentObject, C::PlanarSurface}, VT_SubSurfaceFields::SurfaceName),
      rule(T::VT_ShadingSurfaceGroup, {C::ParentObject}, VT_ShadingSurfaceGroupFields::SpaceName),
      rule(T::VT_ShadingSurface, {C::PlanarSurface}, VT_ShadingSurfaceFields::ShadingSurfaceGroupName),
      rule(T::VT_InteriorPartitionSurfaceGroup, {C::ParentObject}, VT_InteriorPartitionSurfaceGroupFields::SpaceName),
      rule(T::VT_InteriorPartitionSurface, {C::PlanarSurface},
           VT_InteriorPartitionSurfaceFields::InteriorPartitionSurfaceGroupName),
      rule(T::VT_ShadingControl, {C::ResourceObject}),
      rule(T::VT_WindowProperty_FrameAndDivider, {C::ResourceObject}),
      rule(T::VT_RenderingColor, {C::ResourceObject}),
      rule(T::VT_SizingPeriod_DesignDay, {C::SizingPeriod}),
      // Constructions and materials
      rule(T::VT_DefaultConstructionSet, {C::ResourceObject}),
      rule(T::VT_DefaultSurfaceConstructions, {C::ResourceObject}),
      rule(T::VT_DefaultSubSurfaceConstructions, {C::ResourceObject}),
      rule(T::VT_Construction, {C::ResourceObject, C::ParentObject, C::ConstructionBase, C::LayeredConstruction}),
      rule(T::VT_Construction_InternalSource, {C::ResourceObject, C::ParentObject, C::ConstructionBase, C::LayeredConstruction}),
      rule(T::VT_Construction_CfactorUndergroundWall, {C::ResourceObject, C::ParentObject, C::ConstructionBase}),
      rule(T::VT_Construction_FfactorGroundFloor, {C::ResourceObject, C::ParentObject, C::ConstructionBase}),
      rule(T::VT_Construction_AirBoundary, {C::ResourceObject, C::ParentObject, C::ConstructionBase}),
      rule(T::VT_Construction_WindowDataFile, {C::ResourceObject, C::ParentObject, C::ConstructionBase}),
      rule(T::VT_StandardsInformation_Construction, {}, VT_StandardsInformation_ConstructionFields::ConstructionName),
      rule(T::VT_StandardsInformation_Material, {}, VT_StandardsInformation_MaterialFields::MaterialName),
      // Schedules
      rule(T::VT_DefaultScheduleSet, {C::ResourceObject}),
      rule(T::VT_ScheduleTypeLimits, {C::ResourceObject}),
      rule(T::VT_Schedule_Day, {C::ResourceObject, C::ScheduleBase}),
      rule(T::VT_Schedule_Week, {C::ResourceObject}),
      // A rule belongs to its ruleset and owns its day profile, and leaves with it.
      rule(T::VT_Schedule_Rule, {C::ParentObject}, VT_Schedule_RuleFields::ScheduleRulesetName,
           {VT_Schedule_RuleFields::DayScheduleName}, {VT_Schedule_RuleFields::DayScheduleName}),
      // Loads
      rule(T::VT_DesignSpecification_OutdoorAir, {C::ResourceObject}),
      rule(T::VT_Exterior_Lights, {C::ExteriorLoadInstance}, -1, {VT_Exterior_LightsFields::ExteriorLightsDefinitionName}),
      rule(T::VT_Exterior_FuelEquipment, {C::ExteriorLoadInstance}, -1,
           {VT_Exterior_FuelEquipmentFields::ExteriorFuelEquipmentDefinitionName}),
      rule(T::VT_Exterior_WaterEquipment, {C::ExteriorLoadInstance}, -1,
           {VT_Exterior_WaterEquipmentFields::ExteriorWaterEquipmentDefinitionName}),
      rule(T::VT_SpaceInfiltration_DesignFlowRate, {C::SpaceItem, C::SpaceLoad},
           fieldNamed(T::VT_SpaceInfiltration_DesignFlowRate, "Space or SpaceType Name")),
      rule(T::VT_SpaceInfiltration_EffectiveLeakageArea, {C::SpaceItem, C::SpaceLoad},
           fieldNamed(T::VT_SpaceInfiltration_EffectiveLeakageArea, "Space or SpaceType Name")),
      rule(T::VT_DaylightingDevice_Shelf, {}, fieldNamed(T::VT_DaylightingDevice_Shelf, "Window Name")),
      rule(T::VT_ThermostatSetpoint_DualSetpoint, {C::ResourceObject}),
      rule(T::VT_ZoneControl_Humidistat, {C::ResourceObject}),
      // A zone's equipment list and sizing, a loop's sizing and a water coil's
      // controller belong to their object and leave with it.
      rule(T::VT_ZoneHVAC_EquipmentList, {}, fieldNamed(T::VT_ZoneHVAC_EquipmentList, "Thermal Zone Name")),
      rule(T::VT_Sizing_Zone, {}, fieldNamed(T::VT_Sizing_Zone, "Zone Name")),
      rule(T::VT_Sizing_System, {}, fieldNamed(T::VT_Sizing_System, "AirLoop Name")),
      rule(T::VT_Sizing_Plant, {}, fieldNamed(T::VT_Sizing_Plant, "Plant or Condenser Loop Name")),
      rule(T::VT_Controller_WaterCoil, {}, fieldNamed(T::VT_Controller_WaterCoil, "Water Coil Name")),
      // An outdoor-air controller owns its mechanical ventilation controller;
      // a loop owns its availability manager list; an actuator leaves with its object.
      rule(T::VT_Controller_OutdoorAir, {C::ParentObject}, -1, {},
           {fieldNamed(T::VT_Controller_OutdoorAir, "Controller Mechanical Ventilation Name")}),
      rule(T::VT_AirLoopHVAC, {C::ParentObject, C::Loop}, -1, {}, {fieldNamed(T::VT_AirLoopHVAC, "Design Zone Terminal Name")}),
      rule(T::VT_AvailabilityManagerAssignmentList, {}, fieldNamed(T::VT_AvailabilityManagerAssignmentList, "Loop Name")),
      rule(T::VT_EnergyManagementSystem_Actuator, {}, -1,
           {fieldNamed(T::VT_EnergyManagementSystem_Actuator, "Actuated Component Name")}),
      // Water use equipment belongs to its space and leaves with its definition.
      rule(T::VT_WaterUse_Equipment, {C::SpaceItem, C::SpaceLoad, C::SpaceLoadInstance},
           fieldNamed(T::VT_WaterUse_Equipment, "Space Name"), {fieldNamed(T::VT_WaterUse_Equipment, "Definition Name")}),
      // A refrigeration system owns its condenser and sub-coolers, and its
      // compressors name it; a walk-in's zone boundaries belong to it.
      rule(T::VT_Refrigeration_System, {C::ParentObject}, -1, {},
           {fieldNamed(T::VT_Refrigeration_System, "Refrigeration Condenser Name"),
            fieldNamed(T::VT_Refrigeration_System, "Mechanical Subcooler Name"),
            fieldNamed(T::VT_Refrigeration_System, "Liquid Suction Heat Exchanger Subcooler Name")}),
      rule(T::VT_Refrigeration_Compressor, {}, fieldNamed(T::VT_Refrigeration_Compressor, "Refrigeration System Name")),
      rule(T::VT_Refrigeration_WalkIn, {C::ParentObject}),
      rule(T::VT_Refrigeration_WalkIn_ZoneBoundary, {}, fieldNamed(T::VT_Refrigeration_WalkIn_ZoneBoundary, "Walk In Name")),
      // A solar collector owns its performance object, which no other collector shares.
      rule(T::VT_SolarCollector_FlatPlate_Water, {C::ParentObject, C::HVACComponent, C::StraightComponent}, -1, {},
           {fieldNamed(T::VT_SolarCollector_FlatPlate_Water, "SolarCollectorPerformance Name")}),
      rule(T::VT_SolarCollector_IntegralCollectorStorage, {C::ParentObject, C::HVACComponent, C::StraightComponent}, -1,
           {}, {fieldNamed(T::VT_SolarCollector_IntegralCollectorStorage, "IntegralCollectorStorageParameters Name")}),
      rule(T::VT_SolarCollector_FlatPlate_PhotovoltaicThermal, {C::ParentObject, C::HVACComponent, C::StraightComponent},
           -1, {}, {fieldNamed(T::VT_SolarCollector_FlatPlate_PhotovoltaicThermal, "SolarCollectorPerformance Name")}),
    };
    // The infrared-transparent material counts as opaque here, so layerKind lets it share a
    // construction with ordinary opaque layers but not with glazing.
    for (const auto type : {T::VT_Material, T::VT_Material_AirGap, T::VT_Material_InfraredTransparent,
                            T::VT_Material_NoMass, T::VT_Material_RoofVegetation}) {
      rules.push_back(rule(type, {C::ResourceObject, C::ParentObject, C::Material, C::OpaqueMaterial}));
    }
    // The FenestrationMaterial class is what layerKind reads to call a layer a window layer. A new
    // window material without it would be taken for a different kind and refused beside glazing.
    for (const auto type : {T::VT_WindowMaterial_Blind, T::VT_WindowMaterial_DaylightRedirectionDevice,
                            T::VT_WindowMaterial_Gas, T::VT_WindowMaterial_GasMixture, T::VT_WindowMaterial_Glazing,
                            T::VT_WindowMaterial_GlazingGroup_Thermochromic,
                            T::VT_WindowMaterial_Glazing_RefractionExtinctionMethod, T::VT_WindowMaterial_Screen,
                            T::VT_WindowMaterial_Shade, T::VT_WindowMaterial_SimpleGlazingSystem}) {
      rules.push_back(rule(type, {C::ResourceObject, C::ParentObject, C::Material, C::FenestrationMaterial}));
    }
    // These schedules own no other object through their rules, unlike the ruleset below, which
    // therefore gets a rule of its own.
    for (const auto type : {T::VT_Schedule_Compact, T::VT_Schedule_Year, T::VT_Schedule_Constant,
                            T::VT_Schedule_FixedInterval, T::VT_Schedule_VariableInterval}) {
      rules.push_back(rule(type, {C::ResourceObject, C::ParentObject, C::ScheduleBase, C::Schedule}));
    }
    // A ruleset owns its default and special day profiles.
    rules.push_back(rule(T::VT_Schedule_Ruleset, {C::ResourceObject, C::ParentObject, C::ScheduleBase, C::Schedule}, -1,
                         {},
                         {VT_Schedule_RulesetFields::DefaultDayScheduleName,
                          VT_Schedule_RulesetFields::SummerDesignDayScheduleName,
                          VT_Schedule_RulesetFields::WinterDesignDayScheduleName,
                          VT_Schedule_RulesetFields::HolidayScheduleName}));
    // Definitions name no parent and own nothing. The tie to their loads is kept on the load's
    // side, as a dependent field.
    for (const auto type : {T::VT_InternalMass_Definition, T::VT_People_Definition, T::VT_Lights_Definition,
                            T::VT_Luminaire_Definition, T::VT_ElectricEquipment_Definition, T::VT_GasEquipment_Definition,
                            T::VT_HotWaterEquipment_Definition, T::VT_SteamEquipment_Definition,
                            T::VT_OtherEquipment_Definition, T::VT_WaterUse_Equipment_Definition}) {
      rules.push_back(rule(type, {C::ResourceObject, C::SpaceLoadDefinition}));
    }
    // The exterior loads name these definitions in their dependent fields, so removing a
    // definition also removes the exterior loads made from it.
    for (const auto type : {T::VT_Exterior_Lights_Definition, T::VT_Exterior_FuelEquipment_Definition,
                            T::VT_Exterior_WaterEquipment_Definition}) {
      rules.push_back(rule(type, {C::ResourceObject, C::ExteriorLoadDefinition}));
    }
    // A load belongs to its space or space type and leaves with its definition.
    for (const auto type : {T::VT_InternalMass, T::VT_People, T::VT_Lights, T::VT_Luminaire, T::VT_ElectricEquipment,
                            T::VT_GasEquipment, T::VT_HotWaterEquipment, T::VT_SteamEquipment, T::VT_OtherEquipment}) {
      // The indices are looked up for each type separately, as the same field name may stand at a
      // different position from one type to the next.
      rules.push_back(rule(type, {C::SpaceItem, C::SpaceLoad, C::SpaceLoadInstance},
                           fieldNamed(type, "Space or SpaceType Name"), {fieldNamed(type, "Definition Name")}));
    }
    // The Curve class is given only here, and it also decides which types leave with their last
    // user. A new curve type has to join this list to get both.
    for (const auto type : {T::VT_Curve_Biquadratic, T::VT_Curve_Cubic, T::VT_Curve_Exponent, T::VT_Curve_Quadratic,
                            T::VT_Table_MultiVariableLookup}) {
      rules.push_back(rule(type, {C::ResourceObject, C::Curve}));
    }
    // The order matters: the schema rules must exist before unit parts are added to them, and the
    // flag loop below must see the complete list.
    addSchemaClasses(rules);
    addUnitParts(rules);
    // Curves and outdoor-air controllers are made for the equipment that
    // names them, so they leave with the last object naming them, even one
    // a script meant to use again: it keeps another user, or makes it anew.
    for (auto& r : rules) {
      // Set for each rule in one place, after all rules exist. Only unusedTargetsOf reads the
      // flag.
      r.leavesWithLastUser = r.classes.test(static_cast<std::size_t>(C::Curve)) || r.type == T::VT_Controller_OutdoorAir;
    }
    return rules;
  }
  // clang-format on

  struct Registry
  {
    Registry() {
      // The loop takes each rule by non-const reference, since the rule is changed and then moved
      // into the map.
      for (auto& r : buildRules()) {
        // Resources and planar surfaces are parent objects too, as their classes are.
        if (r.classes.test(static_cast<std::size_t>(ModelClass::ResourceObject))
            || r.classes.test(static_cast<std::size_t>(ModelClass::PlanarSurface))) {
          r.classes.set(static_cast<std::size_t>(ModelClass::ParentObject));
        }
        // Inserts nothing if the type is already there, so of two rules for one type the earlier
        // in the list holds.
        byType.emplace(r.type.value(), std::move(r));
      }
    }
    std::unordered_map<int, ModelTypeRule> byType;
    // The shared answer for types without a rule. It lets modelTypeRule return a reference in
    // every case, so callers need no test for an absent rule.
    ModelTypeRule plain;
  };

  // Built by the first call that needs a rule and never changed after that, so references into it
  // stay good while the program runs. If a field lookup throws during the build, the static stays
  // uninitialised and the next call tries again.
  const Registry& registry() {
    static const Registry instance;
    return instance;
  }

  // The caller must have ruled out negative values: -1, which stands for no field, would turn into
  // the largest unsigned number.
  unsigned toIndex(int field) {
    return static_cast<unsigned>(field);
  }

  // Calls `visit` with each owned field index of the owner, those of every
  // extensible group included, until it answers true; answers whether one did.
  template <typename Visit>
  bool anyOwnedIndex(const vantora::detail::WorkspaceObject_Impl& owner, Visit visit) {
    const auto& r = modelTypeRule(owner.iddObjectType());
    for (const int field : r.ownedFields) {
      if (visit(field)) {
        return true;
      }
    }
    // Leaves early for types without owned group fields, which spares them the questions about
    // group size and count.
    if (r.ownedGroupFields.empty()) {
      return false;
    }
    const int size = static_cast<int>(owner.iddObject().extensibleGroupSize());
    const int groups = static_cast<int>(owner.numExtensibleGroups());
    for (int g = 0; g < groups; ++g) {
      for (const int field : r.ownedGroupFields) {
        // Moves the first-group index on by whole groups. With a group size of 3, an owned field
        // at 6 is visited at 6, 9 and 12 for three groups.
        if (visit(field + g * size)) {
          return true;
        }
      }
    }
    return false;
  }

  // Whether `owner` holds `object` in one of its owned fields; with
  // `requiredOnly`, in one the schema requires.
  bool owns(const vantora::detail::WorkspaceObject_Impl& owner, const vantora::detail::WorkspaceObject_Impl& object,
            bool requiredOnly = false) {
    return anyOwnedIndex(owner, [&](int field) {
      // Objects are compared by address, so a field that refers to another object, even one with
      // equal contents, does not match.
      if (owner.getTarget(toIndex(field)).get() != &object) {
        return false;
      }
      if (!requiredOnly) {
        return true;
      }
      // An optional field that holds the object does not end the search: false sends the walk on
      // to the next owned field, as the same object may also stand in a required one.
      const auto iddField = owner.iddObject().getField(toIndex(field));
      return iddField && iddField->properties().required;
    });
  }

  // The tie can be recorded on either side: the parent may hold the child in an owned field, or
  // the child may name the parent in its parent field. One of the two is enough.
  bool isChildOf(const vantora::detail::WorkspaceObject_Impl& candidate, const vantora::detail::WorkspaceObject_Impl& parent) {
    if (owns(parent, candidate)) {
      return true;
    }
    const auto& r = modelTypeRule(candidate.iddObjectType());
    if (r.parentField < 0) {
      return false;
    }
    const auto target = candidate.getTarget(toIndex(r.parentField));
    return target.get() == &parent;
  }

  // Looks only at the candidate's dependent fields. A candidate that refers to the target through
  // some other field is a plain user and stays when the target leaves.
  bool isDependentOf(const vantora::detail::WorkspaceObject_Impl& candidate,
                     const vantora::detail::WorkspaceObject_Impl& target) {
    for (const int field : modelTypeRule(candidate.iddObjectType()).dependentFields) {
      if (candidate.getTarget(toIndex(field)).get() == &target) {
        return true;
      }
    }
    return false;
  }

  // The targets of `object` that leave with their last user and have no
  // user outside `leaving`.
  std::vector<ImplPtr> unusedTargetsOf(const vantora::detail::WorkspaceObject_Impl& object,
                                       const std::unordered_set<const vantora::detail::WorkspaceObject_Impl*>& leaving) {
    std::vector<ImplPtr> result;
    for (unsigned field = 0; field < object.numFields(); ++field) {
      const auto* target = object.targetObject(field);
      if (!target || leaving.count(target) != 0 || !modelTypeRule(target->iddObjectType()).leavesWithLastUser) {
        continue;
      }
      // One user outside the leaving set is enough to keep the target. If two coils name a curve
      // and one coil leaves, the curve stays; once both are in the set, it is reported.
      bool used = false;
      target->forEachSource([&](const vantora::detail::WorkspaceObject_Impl& user) {
        used = used || leaving.count(&user) == 0;
      });
      if (!used) {
        result.push_back(object.getTarget(field));
      }
    }
    return result;
  }

}  // namespace

// Answers the stored rule itself, not a copy, so the reference may be held across calls.
const ModelTypeRule& modelTypeRule(IddObjectType type) {
  const auto& reg = registry();
  auto it = reg.byType.find(type.value());
  return it == reg.byType.end() ? reg.plain : it->second;
}

bool isA(IddObjectType type, ModelClass modelClass) {
  return modelTypeRule(type).classes.test(static_cast<std::size_t>(modelClass));
}

bool isModelObjectImpl(const vantora::detail::WorkspaceObject_Impl& impl) {
  return impl.iddObject().fileType() == IddFileType(IddFileType::Vantora);
}

// Follows the order of the schema's objects, and a type with a rule but no entry in that schema
// file is not listed.
std::vector<IddObjectType> concreteTypes(ModelClass modelClass) {
  std::vector<IddObjectType> result;
  for (const auto& iddObject : IddFactory::instance().getFile(IddFileType::Vantora).objects()) {
    if (isA(iddObject.type(), modelClass)) {
      result.push_back(iddObject.type());
    }
  }
  return result;
}

std::vector<IddObjectType> allModelTypes() {
  std::vector<IddObjectType> result;
  for (const auto& iddObject : IddFactory::instance().getFile(IddFileType::Vantora).objects()) {
    result.push_back(iddObject.type());
  }
  return result;
}

ImplPtr parentOf(const vantora::detail::WorkspaceObject_Impl& impl) {
  const auto& r = modelTypeRule(impl.iddObjectType());
  // A type with a parent field gets its answer from that field alone. If the field leads to no
  // object, the owners are not searched.
  if (r.parentField >= 0) {
    return impl.getTarget(toIndex(r.parentField));
  }
  // Types without a parent field are found from the other side, by asking each object that refers
  // to this one whether it owns it. A day profile finds its ruleset this way. With several owners,
  // the first source in the list is the answer.
  for (auto& source : impl.sources()) {
    if (owns(*source, impl)) {
      return source;
    }
  }
  return nullptr;
}

std::vector<ImplPtr> childrenOf(const vantora::detail::WorkspaceObject_Impl& impl) {
  std::vector<ImplPtr> result;
  // Owned objects first, in field order, so that copies and removals name
  // an owner's own parts before its children's.
  anyOwnedIndex(impl, [&](int field) {
    auto target = impl.getTarget(toIndex(field));
    // One object can fill several owned fields, such as a day profile used as both the default and
    // the summer design day. It is listed once, at its first field.
    if (target && std::find(result.begin(), result.end(), target) == result.end()) {
      result.push_back(std::move(target));
    }
    // Answering false keeps the walk going through the remaining owned fields.
    return false;
  });
  for (auto& source : impl.sources()) {
    // The cheap search of the result comes first, so an object already listed as owned is not
    // tested again as a child.
    if (std::find(result.begin(), result.end(), source) == result.end() && isChildOf(*source, impl)) {
      result.push_back(std::move(source));
    }
  }
  return result;
}

// Finds only children that name this object in their parent field. For a type without such a field
// the answer is empty, even if this object owns some of that type. Comparing the stored texts
// avoids resolving a target for each source.
std::vector<ImplPtr> childrenOf(const vantora::detail::WorkspaceObject_Impl& impl, IddObjectType type) {
  const int parentField = modelTypeRule(type).parentField;
  if (parentField < 0) {
    return {};
  }
  // A child stores its parent's handle text in its parent field, the text
  // that the parent holds in its own handle field.
  const bool ownsHandleText = impl.iddObject().hasHandleField() && impl.numFields() > 0;
  const std::string madeText = ownsHandleText ? std::string() : toString(impl.handle());
  // Binds to the stored text where there is one, so no handle has to be turned into text. The made
  // text is a named local because this reference may point at it until the function ends.
  const std::string& parentText = ownsHandleText ? impl.storedFields()[0] : madeText;
  auto result = impl.sourcesOfType(type);
  result.erase(std::remove_if(result.begin(), result.end(),
                              [&](const ImplPtr& source) {
                                const auto& fields = source->storedFields();
                                // An object may store fewer fields than its type has. One that
                                // ends before the parent field names no parent and is dropped, and
                                // this length test must come before the text is read.
                                return static_cast<std::size_t>(parentField) >= fields.size()
                                       || fields[static_cast<std::size_t>(parentField)] != parentText;
                              }),
               result.end());
  return result;
}

// Gathers everything that has to leave together with `impl`. An empty answer means that the
// removal is refused, so callers must tell it apart from a set holding just the object.
std::vector<ImplPtr> removalSetOf(const ImplPtr& impl) {
  std::vector<ImplPtr> result{impl};
  // For a leaving node, the node that takes over from it. It is read later, when the node's
  // set-point managers are sorted into those that move over and those that leave.
  std::unordered_map<const vantora::detail::WorkspaceObject_Impl*, const vantora::detail::WorkspaceObject_Impl*>
    survivors;
  // A loop takes its sides along; a connected component takes the nodes that
  // its leaving makes spare; a loop's own nodes, splitters and mixers stay.
  if (isA(impl->iddObjectType(), ModelClass::Loop) && impl->workspace()) {
    result = loopRemovalSet(impl);
  } else if (isA(impl->iddObjectType(), ModelClass::HVACComponent)) {
    if (auto plan = removalPlanOf(impl)) {
      // A plan with nothing leaving is a refusal and ends the whole removal. Without any plan, the
      // component goes through the ordinary steps below on its own.
      if (plan->leaving.empty()) {
        return {};
      }
      result = plan->leaving;
      for (const auto& [node, survivor] : plan->handOvers) {
        survivors.emplace(node.get(), survivor.get());
      }
    }
  }
  // Mirrors `result` from here on. Each later addition goes through this set first, which keeps
  // duplicates out and lets the growing loops below come to an end.
  std::unordered_set<const vantora::detail::WorkspaceObject_Impl*> seen;
  for (const auto& member : result) {
    seen.insert(member.get());
  }
  // A part on a loop of its own (a terminal's reheat coil on a plant loop)
  // takes the nodes there that its leaving makes spare, as a component does.
  auto takeSpareNodes = [&](const ImplPtr& part) {
    // `part` can refer to an element of `result`, which the pushes below may move in memory, so it
    // is read here and not again after them.
    const auto plan = removalPlanOf(part);
    if (!plan) {
      return;
    }
    // The hand-overs are noted before the leaving nodes join `seen`. In the other order, the nodes
    // of this very plan would be taken for ones already dealt with and lose their survivors.
    for (const auto& [node, survivor] : plan->handOvers) {
      if (seen.count(node.get()) == 0) {
        survivors.emplace(node.get(), survivor.get());
      }
    }
    for (const auto& member : plan->leaving) {
      if (seen.insert(member.get()).second) {
        result.push_back(member);
      }
    }
  };
  // A loop's component that leaves another loop too (an air loop's water
  // coil, off its plant loop's demand side) closes the gap there likewise.
  if (isA(impl->iddObjectType(), ModelClass::Loop)) {
    // The count is fixed before the loop, since taking spare nodes appends to the list being
    // walked, and those additions need no look of their own here.
    const std::size_t members = result.size();
    for (std::size_t i = 1; i < members; ++i) {
      // Nodes are given no sides, so only real components can bring in the spare nodes of a second
      // loop.
      const auto sides = isNode(*result[i]) ? std::vector<LoopSide>() : loopsOf(result[i]);
      if (std::any_of(sides.begin(), sides.end(), [&](const LoopSide& side) { return side.loop != impl; })) {
        takeSpareNodes(result[i]);
      }
    }
  }
  // Children, dependents and the set-point managers of leaving nodes join,
  // for the members from `first` on and for those they bring.
  auto expandFrom = [&](std::size_t first) {
    // The size is read anew on each turn, so members added on the way are expanded too: a ruleset
    // brings its rules, and each rule then brings its day profile.
    for (std::size_t i = first; i < result.size(); ++i) {
      // A copy of the pointer, not a reference, because the pushes below may reallocate the vector
      // while `current` is still in use.
      const auto current = result[i];
      for (auto& child : childrenOf(*current)) {
        if (seen.insert(child.get()).second) {
          // Copied rather than moved, since the next line still needs the child.
          result.push_back(child);
          takeSpareNodes(child);
        }
      }
      if (isNode(*current)) {
        // Set-point managers the node's survivor does not take leave with it.
        const auto found = survivors.find(current.get());
        // A survivor that is leaving itself cannot take anything over, so it is treated like no
        // survivor at all.
        const auto* survivor = found == survivors.end() || seen.count(found->second) != 0 ? nullptr : found->second;
        for (auto& manager : setpointManagersLeavingWith(*current, survivor)) {
          if (seen.insert(manager.get()).second) {
            result.push_back(std::move(manager));
          }
        }
      }
      for (auto& source : current->sources()) {
        // Brings in what cannot exist without the current member, such as the loads made from a
        // definition. Other users of the member stay.
        if (seen.count(source.get()) == 0 && isDependentOf(*source, *current)) {
          seen.insert(source.get());
          result.push_back(std::move(source));
        }
      }
    }
  };
  expandFrom(0);
  // What only leaving objects use, of the types that leave with their last
  // user, joins with what it takes along. Each member is looked at once,
  // after it joins: the last of a curve's users to join brings the curve.
  for (std::size_t looked = 0; looked < result.size();) {
    // The round covers only the members present now. With 3 members that free 2 curves, the curves
    // are expanded from index 3, and the next round looks at index 3 onwards. The rounds end when
    // one adds nothing.
    const std::size_t first = result.size();
    for (; looked < first; ++looked) {
      for (auto& spare : unusedTargetsOf(*result[looked], seen)) {
        if (seen.insert(spare.get()).second) {
          result.push_back(std::move(spare));
        }
      }
    }
    expandFrom(first);
  }
  // A ruleset's default day cannot leave while the ruleset stays.
  for (const auto& member : result) {
    for (const auto& owner : member->sources()) {
      // Tested last, when the set is complete, so an owner that joined late does not block the
      // removal. A schedule rule that owns the day is no obstacle either, as its dependent field
      // has already brought it into the set.
      if (seen.count(owner.get()) == 0 && owns(*owner, *member, true)) {
        return {};
      }
    }
  }
  return result;
}

// Lists the object first and then its children level by level, so an owner comes before its parts.
// Dependents, spare nodes and last-user curves, which a removal takes along, are not copied.
std::vector<ImplPtr> cloneSetOf(const ImplPtr& impl) {
  std::vector<ImplPtr> result{impl};
  for (std::size_t i = 0; i < result.size(); ++i) {
    // The children are gathered in full before the first push, so growing `result` does not
    // disturb this inner loop.
    for (auto& child : childrenOf(*result[i])) {
      result.push_back(std::move(child));
    }
  }
  return result;
}

// A material referred to by two constructions and by its own standards information counts 3 uses,
// or 2 when children are excluded. Component data objects are left out in both cases.
unsigned directUseCountOf(const vantora::detail::WorkspaceObject_Impl& impl, bool excludeChildren) {
  unsigned count = 0;
  for (const auto& source : impl.sources()) {
    if (source->iddObjectType() == IddObjectType(IddObjectType::VT_ComponentData)) {
      continue;
    }
    if (excludeChildren && isChildOf(*source, impl)) {
      continue;
    }
    ++count;
  }
  return count;
}

namespace {

  // Layers of one construction must all be of the same kind. `Other` takes in whatever has neither
  // material class, and it mixes with neither of the two.
  enum class LayerKind
  {
    Window,
    Opaque,
    Other
  };

  LayerKind layerKind(const vantora::detail::WorkspaceObject_Impl& material) {
    if (isA(material.iddObjectType(), ModelClass::FenestrationMaterial)) {
      return LayerKind::Window;
    }
    return isA(material.iddObjectType(), ModelClass::OpaqueMaterial) ? LayerKind::Opaque : LayerKind::Other;
  }

}  // namespace

// Judges an edit before it is made: `erased` fields from index `first` on would give way to
// `inserted`. Only the layers of a layered construction are checked, so edits that start in the
// fixed fields, edits of other types and objects without a workspace are accepted.
bool acceptsEdit(const vantora::detail::WorkspaceObject_Impl& object, unsigned first, unsigned erased,
                 const std::vector<std::string>& inserted) {
  const unsigned firstLayer = object.iddObject().numFields();
  if (first < firstLayer || !isA(object.iddObjectType(), ModelClass::LayeredConstruction) || !object.workspace()) {
    return true;
  }
  // The layers as they would be after the edit.
  std::vector<std::string> layers(object.storedFields().begin() + std::min<std::size_t>(firstLayer, object.numFields()),
                                  object.storedFields().end());
  // Both ends are clamped to the layers that exist. With 3 fixed fields and 2 layers, an edit at
  // field 4 erasing 5 gives a position of 1 and removes just the last layer.
  const std::size_t at = std::min<std::size_t>(first - firstLayer, layers.size());
  layers.erase(layers.begin() + at, layers.begin() + std::min<std::size_t>(at + erased, layers.size()));
  layers.insert(layers.begin() + at, inserted.begin(), inserted.end());
  std::optional<LayerKind> kind;
  for (const auto& text : layers) {
    // Empty fields and handles that lead to no object have no kind, so a stack with unfilled
    // layers can still be edited.
    const auto material = text.empty() ? nullptr : object.workspace()->getObject(toUUID(text));
    if (!material) {
      continue;
    }
    const LayerKind layer = layerKind(*material);
    // Comparing with the previous kind is enough, as all the layers before it have already
    // matched. Glazing followed by gas passes, while an opaque material added to them is refused.
    if (kind && *kind != layer) {
      return false;
    }
    kind = layer;
  }
  return true;
}

// Must run while the removed objects are still in place, because it reads their handles and the
// constructions that refer to them. It takes the whole set at once, so that it can tell what stays
// from what leaves.
void prepareRemoval(const std::vector<ImplPtr>& removed) {
  applyRemovalPlans(removed);
  dropFromEquipmentLists(removed);
  std::unordered_set<const vantora::detail::WorkspaceObject_Impl*> leaving;
  for (const auto& object : removed) {
    leaving.insert(object.get());
  }
  for (const auto& material : removed) {
    if (!isA(material->iddObjectType(), ModelClass::Material)) {
      continue;
    }
    // Made once for each material, since layers store the handle as text and are compared with it
    // as such.
    const std::string handleText = toString(material->handle());
    for (const auto& construction : material->sources()) {
      // Constructions in the removed set are skipped, as their layers go with them.
      if (leaving.count(construction.get()) != 0
          || !isA(construction->iddObjectType(), ModelClass::LayeredConstruction)) {
        continue;
      }
      const unsigned first = construction->iddObject().numFields();
      const auto groupSize = construction->iddObject().extensibleGroupSize();
      // Last first, so the indices of the layers still to check stay put.
      for (unsigned group = construction->numExtensibleGroups(); group-- > 0;) {
        // The material's handle is compared with the first field of each group. With 3 fixed
        // fields and a group size of 1, group 2 is read at index 5. A material used in several
        // layers is taken out of each, and the remaining layers close up.
        if (construction->storedFields()[first + group * groupSize] == handleText) {
          construction->eraseExtensibleGroup(group);
        }
      }
    }
  }
}

}  // namespace vantora::model::detail
