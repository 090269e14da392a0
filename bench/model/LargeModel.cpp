/*
 * Generates the models that benchmarks measure, at a size the caller picks. The large model is
 * first written as plain records of field texts, which are gathered in one list and given to the
 * model in a single call. Records refer to each other by handle text, so an object's handle is
 * made and kept before the records that point to it: space types and rulesets before loads,
 * stories and zones before spaces, a surface before its windows. Apart from the handles, the
 * content follows from loop indexes, so equal sizes give equal names and values. The material
 * library is built through the model's own classes instead, because its tags are set through them.
 */
#include "LargeModel.hpp"

#include <roriruveru/model/constructions/AirGap.hpp>
#include <roriruveru/model/constructions/Blind.hpp>
#include <roriruveru/model/constructions/DaylightRedirectionDevice.hpp>
#include <roriruveru/model/constructions/Gas.hpp>
#include <roriruveru/model/constructions/GasMixture.hpp>
#include <roriruveru/model/constructions/InfraredTransparentMaterial.hpp>
#include <roriruveru/model/constructions/MasslessOpaqueMaterial.hpp>
#include <roriruveru/model/constructions/RefractionExtinctionGlazing.hpp>
#include <roriruveru/model/constructions/RoofVegetation.hpp>
#include <roriruveru/model/constructions/Screen.hpp>
#include <roriruveru/model/constructions/Shade.hpp>
#include <roriruveru/model/constructions/SimpleGlazing.hpp>
#include <roriruveru/model/constructions/StandardGlazing.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/constructions/StandardsInformationMaterial.hpp>
#include <roriruveru/model/core/StandardsTable.hpp>
#include <roriruveru/model/constructions/ThermochromicGlazing.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vantora::bench {

namespace {

  // Fills records of one type by field name.
  class RecordMaker
  {
   public:
    // The schema is looked up once and kept, so that making thousands of records does not go back
    // to the factory. A type without a schema throws here, before any record exists.
    explicit RecordMaker(IddObjectType type) : m_type(type) {
      auto iddObject = IddFactory::instance().getObject(type);
      if (!iddObject) {
        throw std::runtime_error("no schema for a benchmark type");
      }
      m_iddObject = *iddObject;
    }

    // Gives one empty text per schema field, with the handle in field 0. Vertices and day profiles
    // are appended behind these fields, so the record must start at its full schema length.
    WorkspaceObjectRecord make(const Handle& handle) const {
      WorkspaceObjectRecord record{m_type, std::vector<std::string>(m_iddObject.numFields())};
      record.fields[0] = toString(handle);
      return record;
    }

    // Finds the field's position by name and grows the record if the position lies past its end.
    // An unknown name throws, so a renamed schema field stops the benchmark instead of leaving a
    // value out.
    void set(WorkspaceObjectRecord& record, const std::string& fieldName, std::string value) const {
      auto index = m_iddObject.getFieldIndex(fieldName);
      if (!index) {
        throw std::runtime_error("no field " + fieldName + " in " + m_iddObject.name());
      }
      if (*index >= record.fields.size()) {
        record.fields.resize(*index + 1);
      }
      record.fields[*index] = std::move(value);
    }

    // Lets a caller ask first where types differ in their fields, since set throws on a name the
    // schema lacks.
    bool has(const std::string& fieldName) const { return m_iddObject.getFieldIndex(fieldName).has_value(); }

   private:
    IddObjectType m_type;
    IddObject m_iddObject;
  };

  std::string number(double value) {
    return vantora::detail::formatDouble(value);
  }

}  // namespace

// Names count from 1: the prefix "Zone" with a count of 3 gives "Zone 1" to "Zone 3". The other
// fields stay empty.
void addNamedObjects(model::Model& model, IddObjectType type, const std::string& prefix, std::size_t count) {
  RecordMaker maker(type);
  std::vector<WorkspaceObjectRecord> records;
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    auto record = maker.make(createUUID());
    maker.set(record, "Name", prefix + " " + std::to_string(i + 1));
    records.push_back(std::move(record));
  }
  model.addObjectsFromRecords(records);
}

model::Model makeLargeModel(const LargeModelSize& size) {
  model::Model model;
  std::vector<WorkspaceObjectRecord> records;

  const RecordMaker spaceTypeMaker(IddObjectType::VT_SpaceType);
  std::vector<std::string> spaceTypes;
  for (std::size_t i = 0; i < size.spaceTypes; ++i) {
    const Handle handle = createUUID();
    auto record = spaceTypeMaker.make(handle);
    spaceTypeMaker.set(record, "Name", "Space Type " + std::to_string(i + 1));
    spaceTypeMaker.set(record, "Standards Template", "90.1-2019");
    // The two standards types alternate, starting with Corridor: "Space Type 1" has i = 0, "Space
    // Type 2" is OpenOffice.
    spaceTypeMaker.set(record, "Standards Space Type", i % 2 ? "OpenOffice" : "Corridor");
    records.push_back(std::move(record));
    spaceTypes.push_back(toString(handle));
  }

  // Rulesets: a default day and a weekday rule with a profile of its own.
  const RecordMaker dayMaker(IddObjectType::VT_Schedule_Day);
  const RecordMaker rulesetMaker(IddObjectType::VT_Schedule_Ruleset);
  const RecordMaker ruleMaker(IddObjectType::VT_Schedule_Rule);
  std::vector<std::string> rulesets;
  for (std::size_t i = 0; i < size.scheduleRulesets; ++i) {
    const std::string name = "Schedule " + std::to_string(i + 1);
    // Adds one day schedule to the shared list and returns its handle as text, for the ruleset or
    // the rule to point to. The profile holds pairs of an end time and the value up to it,
    // appended behind the schema fields.
    auto dayRecord = [&](const std::string& dayName, const std::vector<std::string>& profile) {
      const Handle handle = createUUID();
      auto record = dayMaker.make(handle);
      dayMaker.set(record, "Name", dayName);
      record.fields.insert(record.fields.end(), profile.begin(), profile.end());
      records.push_back(std::move(record));
      return toString(handle);
    };
    const std::string defaultDay = dayRecord(name + " Default", {"24:00", "0.1"});
    // The daytime value grows with i, so no two rulesets share a profile: 0.5 for the first,
    // 0.6999 for the 2,000th.
    const std::string workDay =
      dayRecord(name + " Workday", {"08:00", "0.1", "18:00", number(0.5 + 0.0001 * static_cast<double>(i)), "24:00", "0.1"});
    const Handle ruleset = createUUID();
    auto record = rulesetMaker.make(ruleset);
    rulesetMaker.set(record, "Name", name);
    rulesetMaker.set(record, "Default Day Schedule Name", defaultDay);
    records.push_back(std::move(record));
    // Ties the workday profile to the ruleset by their handles. Saturday and Sunday are not set,
    // and the dates below span the whole year. Order 0 is enough, as a ruleset gets one rule.
    auto rule = ruleMaker.make(createUUID());
    ruleMaker.set(rule, "Name", name + " Rule");
    ruleMaker.set(rule, "Schedule Ruleset Name", toString(ruleset));
    ruleMaker.set(rule, "Rule Order", "0");
    ruleMaker.set(rule, "Day Schedule Name", workDay);
    for (const char* day : {"Apply Monday", "Apply Tuesday", "Apply Wednesday", "Apply Thursday", "Apply Friday"}) {
      ruleMaker.set(rule, day, "Yes");
    }
    ruleMaker.set(rule, "Start Month", "1");
    ruleMaker.set(rule, "Start Day", "1");
    ruleMaker.set(rule, "End Month", "12");
    ruleMaker.set(rule, "End Day", "31");
    records.push_back(std::move(rule));
    rulesets.push_back(toString(ruleset));
  }

  // One definition and one instance of each load kind per space type.
  const std::pair<IddObjectType, IddObjectType> loads[] = {
    {IddObjectType::VT_People_Definition, IddObjectType::VT_People},
    {IddObjectType::VT_Lights_Definition, IddObjectType::VT_Lights},
    {IddObjectType::VT_ElectricEquipment_Definition, IddObjectType::VT_ElectricEquipment},
  };
  // Goes through the kinds one after another, so all definitions and instances of one kind stand
  // together in the list.
  for (const auto& [definitionType, instanceType] : loads) {
    const RecordMaker definitionMaker(definitionType);
    const RecordMaker instanceMaker(instanceType);
    const std::string kind = IddObjectType(definitionType).valueDescription();
    for (std::size_t i = 0; i < size.spaceTypes; ++i) {
      const Handle definition = createUUID();
      auto record = definitionMaker.make(definition);
      definitionMaker.set(record, "Name", kind + " " + std::to_string(i + 1));
      records.push_back(std::move(record));
      auto instance = instanceMaker.make(createUUID());
      instanceMaker.set(instance, "Name", kind + " Instance " + std::to_string(i + 1));
      // The instance types do not share one set of field names, so each optional link is set just
      // where the schema has it.
      if (instanceMaker.has("Definition Name")) {
        instanceMaker.set(instance, "Definition Name", toString(definition));
      }
      if (instanceMaker.has("Space or SpaceType Name")) {
        // The same index as the definition, which gives every space type one load of each kind.
        instanceMaker.set(instance, "Space or SpaceType Name", spaceTypes[i]);
      }
      if (!rulesets.empty()) {
        // The schedule fields of the different load kinds. A type with more than one of them gets
        // the same ruleset in each. Rulesets are reused in turn when there are fewer of them than
        // space types: with 500, i = 1203 takes index 203.
        for (const char* field : {"Schedule Name", "Number of People Schedule Name", "Activity Level Schedule Name"}) {
          if (instanceMaker.has(field)) {
            instanceMaker.set(instance, field, rulesets[i % rulesets.size()]);
          }
        }
      }
      records.push_back(std::move(instance));
    }
  }

  const RecordMaker storyMaker(IddObjectType::VT_BuildingStory);
  const std::size_t storyCount = 20;
  std::vector<std::string> stories;
  for (std::size_t i = 0; i < storyCount; ++i) {
    const Handle handle = createUUID();
    auto record = storyMaker.make(handle);
    storyMaker.set(record, "Name", "Story " + std::to_string(i + 1));
    // The 3.5 m step must match the one used for the spaces' Z origin below, or spaces would leave
    // the height of their story.
    storyMaker.set(record, "Nominal Z Coordinate", number(3.5 * static_cast<double>(i)));
    records.push_back(std::move(record));
    stories.push_back(toString(handle));
  }

  const RecordMaker zoneMaker(IddObjectType::VT_ThermalZone);
  std::vector<std::string> zones;
  for (std::size_t i = 0; i < size.thermalZones; ++i) {
    const Handle handle = createUUID();
    auto record = zoneMaker.make(handle);
    zoneMaker.set(record, "Name", "Zone " + std::to_string(i + 1));
    records.push_back(std::move(record));
    zones.push_back(toString(handle));
  }

  const RecordMaker spaceMaker(IddObjectType::VT_Space);
  const RecordMaker surfaceMaker(IddObjectType::VT_Surface);
  const RecordMaker windowMaker(IddObjectType::VT_SubSurface);
  // Rounded up, so that i / spacesPerStory stays below the 20 stories: 10,000 spaces give 500 per
  // story, 30 give 2 and fill 15 stories. Without spaces it is 0, but then the loop that divides
  // by it does not run.
  const std::size_t spacesPerStory = (size.spaces + storyCount - 1) / storyCount;
  for (std::size_t i = 0; i < size.spaces; ++i) {
    const Handle space = createUUID();
    const std::size_t story = i / spacesPerStory;
    // Spaces stand on a 10 m grid, 50 to a row. With 500 per story, i = 523 is on story index 1,
    // at x = 230, y = 100 and z = 3.5.
    const double x = 10.0 * static_cast<double>(i % 50);
    const double y = 10.0 * static_cast<double>((i / 50) % 100);
    const double z = 3.5 * static_cast<double>(story);
    auto record = spaceMaker.make(space);
    spaceMaker.set(record, "Name", "Space " + std::to_string(i + 1));
    // Spaces need at least one space type, as the index is taken modulo their number.
    spaceMaker.set(record, "Space Type Name", spaceTypes[i % spaceTypes.size()]);
    spaceMaker.set(record, "X Origin", number(x));
    spaceMaker.set(record, "Y Origin", number(y));
    spaceMaker.set(record, "Z Origin", number(z));
    spaceMaker.set(record, "Building Story Name", stories[story]);
    // As many zones as spaces gives each space its own; with fewer, spaces share them in turn.
    // Without zones the field stays empty.
    if (!zones.empty()) {
      spaceMaker.set(record, "Thermal Zone Name", zones[i % zones.size()]);
    }
    records.push_back(std::move(record));

    for (std::size_t s = 0; s < size.surfacesPerSpace; ++s) {
      const Handle surfaceHandle = createUUID();
      auto surface = surfaceMaker.make(surfaceHandle);
      // The first surface is the floor, the second the roof and the rest walls, so six per space
      // make four walls.
      const char* type = s == 0 ? "Floor" : (s == 1 ? "RoofCeiling" : "Wall");
      surfaceMaker.set(surface, "Name", "Space " + std::to_string(i + 1) + " Surface " + std::to_string(s + 1));
      surfaceMaker.set(surface, "Surface Type", type);
      surfaceMaker.set(surface, "Space Name", toString(space));
      surfaceMaker.set(surface, "Outside Boundary Condition", s == 0 ? "Ground" : "Outdoors");
      // Four vertices of a 10 m square, offset per surface so no two agree.
      const double offset = 0.001 * static_cast<double>(s);
      // For s = 3 the offset is 0.003: x runs from 0.003 to 10.003, and z from 3 to 3.003, since
      // odd surfaces are raised by 3 m.
      const double corners[4][3] = {{0, 0, 0}, {0, 10, 0}, {10, 10, offset}, {10, 0, offset}};
      for (const auto& corner : corners) {
        surface.fields.push_back(number(corner[0] + offset));
        surface.fields.push_back(number(corner[1]));
        surface.fields.push_back(number(corner[2] + 3.0 * static_cast<double>(s % 2)));
      }
      records.push_back(std::move(surface));
      // Floor and roof get no windows. Their record is already in the list at this point.
      if (s < 2) {
        continue;
      }
      // Side by side along the wall's edge, 1 m wide and 1.5 m high.
      for (std::size_t w = 0; w < size.windowsPerWall; ++w) {
        auto window = windowMaker.make(createUUID());
        windowMaker.set(window, "Name", "Space " + std::to_string(i + 1) + " Surface " + std::to_string(s + 1) +
                                          " Window " + std::to_string(w + 1));
        windowMaker.set(window, "Sub Surface Type", "FixedWindow");
        // Uses the handle kept apart, because the surface record itself has been moved into the
        // list.
        windowMaker.set(window, "Surface Name", toString(surfaceHandle));
        // Windows start 0.5 m in with gaps of 0.5 m: w = 0 spans 0.5 to 1.5, w = 1 spans 2 to 3.
        // Six fit into 10 m, the last from 8 to 9; a seventh would end at 10.5.
        const double left = 0.5 + 1.5 * static_cast<double>(w);
        const double corners[4][3] = {{0, left, 2.5}, {0, left, 1}, {0, left + 1, 1}, {0, left + 1, 2.5}};
        for (const auto& corner : corners) {
          for (const double coordinate : corner) {
            window.fields.push_back(number(coordinate));
          }
        }
        records.push_back(std::move(window));
      }
    }
  }
  std::string error;
  // Fewer objects back than records given means that some were not taken. It throws then, so that
  // no benchmark measures a smaller model than it asked for.
  if (model.addObjectsFromRecords(records, &error).size() != records.size()) {
    throw std::runtime_error("the generated model was refused: " + error);
  }
  return model;
}

// Cycles through the kinds of material and gives each one standards tags, so a list or filter over
// them has varied entries.
void addMaterialLibrary(model::Model& model, std::size_t count) {
  using Make = std::function<model::Material(const model::Model&)>;
  const std::vector<std::pair<const char*, Make>> kinds = {
    {"Material", [](const model::Model& m) { return model::StandardOpaqueMaterial(m); }},
    {"No Mass Material", [](const model::Model& m) { return model::MasslessOpaqueMaterial(m); }},
    {"Air Gap", [](const model::Model& m) { return model::AirGap(m); }},
    {"Infrared Transparent", [](const model::Model& m) { return model::InfraredTransparentMaterial(m); }},
    {"Roof Vegetation", [](const model::Model& m) { return model::RoofVegetation(m); }},
    {"Simple Glazing", [](const model::Model& m) { return model::SimpleGlazing(m); }},
    {"Glazing", [](const model::Model& m) { return model::StandardGlazing(m); }},
    {"Refraction Extinction Glazing", [](const model::Model& m) { return model::RefractionExtinctionGlazing(m); }},
    {"Thermochromic Glazing", [](const model::Model& m) { return model::ThermochromicGlazing(m); }},
    {"Gas", [](const model::Model& m) { return model::Gas(m); }},
    {"Gas Mixture", [](const model::Model& m) { return model::GasMixture(m); }},
    {"Blind", [](const model::Model& m) { return model::Blind(m); }},
    {"Screen", [](const model::Model& m) { return model::Screen(m); }},
    {"Shade", [](const model::Model& m) { return model::Shade(m); }},
    {"Daylight Redirection Device", [](const model::Model& m) { return model::DaylightRedirectionDevice(m); }},
  };
  // Tags as a modeller picks them: the table's standards, sources and categories in turn.
  const auto& table = model::detail::StandardsTable::instance();
  // Returns a copy, which matters because callers pass temporary lists. The fallback also keeps an
  // empty list from a modulo by zero.
  const auto pick = [](const std::vector<std::string>& texts, std::size_t i, const std::string& fallback) {
    return texts.empty() ? fallback : texts[i % texts.size()];
  };
  const auto standards = table.materialStandards();
  const auto categories = table.materialCategories();
  for (std::size_t i = 0; i < count; ++i) {
    const auto& [name, make] = kinds[i % kinds.size()];
    model::Material material = make(model);
    // The number counts full rounds through the 15 kinds: i = 17 is kind index 2 in the second
    // round, "Air Gap 2".
    material.setName(std::string(name) + " " + std::to_string(i / kinds.size() + 1));
    auto tags = material.standardsInformation();
    const std::string standard = pick(standards, i, "Local Code");
    tags.setMaterialStandard(standard);
    // Sources are looked up for the standard just picked, and identifiers below for the category,
    // so the tags of one material belong together.
    tags.setMaterialStandardSource(pick(table.materialStandardSources(standard), i, "Appendix A"));
    const std::string category = pick(categories, i, "Concrete");
    tags.setStandardsCategory(category);
    tags.setStandardsIdentifier(pick(table.materialIdentifiers(category), i, "ID " + std::to_string(i)));
    // Framing tags are set for composite categories alone; other materials keep them unset.
    if (table.isCompositeCategory(category)) {
      tags.setCompositeFramingMaterial(pick(table.compositeFramingMaterials(), i, "Wood"));
      tags.setCompositeFramingSize(pick(table.compositeFramingSizes(), i, "2x4"));
    }
  }
}

}  // namespace vantora::bench
