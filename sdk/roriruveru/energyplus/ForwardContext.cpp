/*
 * Carries the shared state of one translation from model to engine input: the names objects take
 * there, the engine objects written so far, cached lookups and messages. The constructor settles
 * the model's name clashes before anything is copied, so a pointer field can name an object that
 * is written later. Copies go through copyInto, which asks engineName both for the object and for
 * what it points to, and join the output through add or addWithVertices. Lookups fill on first use
 * and are not refreshed, so the model has to stay unedited while a context is in use.
 */
#include <roriruveru/energyplus/ForwardContext.hpp>

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace vantora::energyplus {

namespace {
  constexpr const char* channel = "vantora.energyplus.ForwardTranslator";
}  // namespace

namespace {

  // Whether setVertices takes them, told without formatting them: the field
  // count within bounds, and coordinates that are plain numbers without
  // limits, which take any finite value as it is written.
  bool takesVertices(const IdfObject& engine, const Vertices& vertices) {
    const auto& definition = engine.iddObject().impl();
    const auto& data = definition.data;
    // The size test also guards the loop below, which reads the three field definitions of the
    // first group right after the fixed fields.
    if (data.extensibleGroupSize != 3 || definition.hasPorts || data.fields.size() < data.numNonextensibleFields + 3) {
      return false;
    }
    for (unsigned i = 0; i < 3; ++i) {
      const auto& field = data.fields[data.numNonextensibleFields + i];
      if (field.type != IddFieldType::RealType || field.minimum || field.maximum) {
        return false;
      }
    }
    // Fixed fields plus three per vertex: with 11 fixed fields, 4 vertices make 23, which must lie
    // between the type's minimum and its maximum, if it has one.
    const std::size_t count = data.numNonextensibleFields + vertices.size() * 3;
    if (count < data.minFields || (data.maxFields && count > *data.maxFields)) {
      return false;
    }
    return std::all_of(vertices.begin(), vertices.end(), [](const auto& v) {
      return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    });
  }

}  // namespace
namespace {

  // Which of two objects whose engine names clash keeps the name, the same
  // whatever order the model holds them in: a thermal zone before the space
  // named like it (as every import of an engine file makes them), then by
  // type and handle, which a saved model keeps.
  bool keepsTheName(const WorkspaceObject& a, const WorkspaceObject& b) {
    // The row is used without a test, so both objects must be of a type that has one; the
    // constructor skips the others before it compares.
    const auto engineType = [](const WorkspaceObject& object) { return rowForModelType(object.iddObjectType())->engineType; };
    const bool aZone = engineType(a) == IddObjectType::Zone;
    const bool bZone = engineType(b) == IddObjectType::Zone;
    if (aZone != bZone) {
      return aZone;
    }
    if (a.iddObjectType() != b.iddObjectType()) {
      return a.iddObjectType().value() < b.iddObjectType().value();
    }
    return a.handle() < b.handle();
  }

}  // namespace

ForwardContext::ForwardContext(const model::Model& model) : m_model(model) {
  // Every name keeps its first holder; the others are renamed after, in a
  // fixed order, so that an output's names do not change between exports.
  const auto objects = model.objects();
  std::unordered_map<int, std::unordered_map<std::string, std::size_t>> holders;
  std::vector<std::size_t> renamed;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const TranslationRow* row = rowForModelType(objects[i].iddObjectType());
    const auto name = objects[i].name();
    if (row == nullptr || !name || name->empty()) {
      continue;
    }
    // Names are compared in upper case, so "Core" and "CORE" clash. When the name is already held,
    // try_emplace changes nothing and answers the present holder.
    const auto [holder, first] = holders[nameGroup(row->engineType)].try_emplace(asciiUpper(*name), i);
    if (!first) {
      if (keepsTheName(objects[i], objects[holder->second])) {
        // The newcomer takes the name and the former holder goes to the renamed ones. With a space
        // at index 3 and a zone of the same name at 7, the holder becomes 7 and 3 is renamed.
        renamed.push_back(std::exchange(holder->second, i));
      } else {
        renamed.push_back(i);
      }
    }
  }
  // All held names are reserved before the first rename, so a made-up name such as "Core 1" cannot
  // take one that another object of the group already has.
  for (auto& [group, names] : holders) {
    auto& used = m_usedNames[group];
    for (const auto& entry : names) {
      used.insert(entry.first);
    }
  }
  // Within one name the order is that of keepsTheName, so the numbers added do not depend on the
  // order of the model: of three zones named "Core", the lowest handle keeps it and the next two
  // become "Core 1" and "Core 2".
  std::sort(renamed.begin(), renamed.end(), [&](std::size_t a, std::size_t b) {
    const std::string nameA = asciiUpper(objects[a].nameString());
    const std::string nameB = asciiUpper(objects[b].nameString());
    return nameA != nameB ? nameA < nameB : keepsTheName(objects[a], objects[b]);
  });
  for (const std::size_t i : renamed) {
    const auto& object = objects[i];
    const IddObjectType engineType = rowForModelType(object.iddObjectType())->engineType;
    const std::string name = object.nameString();
    const std::string unique = uniqueName(engineType, name);
    m_names.emplace(object.handle(), unique);
    // The holders are final by now, so the warning names the object that kept the name, not one
    // that held it for a while during the first pass.
    const auto& holder = objects[holders[nameGroup(engineType)].at(asciiUpper(name))];
    warn(describe(object) + " is named '" + unique + "' in the engine input, as "
         + describe(holder) + " has the name there");
  }
}

// Two objects clash only when their types give the same key. A zone and a space share one, so a
// space named like a zone is renamed, while a type not listed clashes only with itself.
int ForwardContext::nameGroup(IddObjectType engineType) {
  switch (engineType.value()) {
    case IddObjectType::Zone:
    case IddObjectType::Space:
      return -1;
    case IddObjectType::BuildingSurface_Detailed:
    case IddObjectType::FenestrationSurface_Detailed:
      return -2;
    case IddObjectType::Shading_Site_Detailed:
    case IddObjectType::Shading_Building_Detailed:
    case IddObjectType::Shading_Zone_Detailed:
      return -3;
    case IddObjectType::Schedule_Year:
    case IddObjectType::Schedule_Compact:
    case IddObjectType::Schedule_Constant:
      return -4;
    // A curve field names any of them.
    case IddObjectType::Curve_Biquadratic:
    case IddObjectType::Curve_Cubic:
    case IddObjectType::Curve_Exponent:
    case IddObjectType::Curve_Quadratic:
    case IddObjectType::Table_Lookup:
      return -5;
    // A surface's construction field names any kind of construction.
    case IddObjectType::Construction:
    case IddObjectType::Construction_FfactorGroundFloor:
    case IddObjectType::Construction_CfactorUndergroundWall:
    case IddObjectType::Construction_AirBoundary:
      return -6;
    default:
      return engineType.value();
  }
}

std::string ForwardContext::uniqueName(IddObjectType engineType, const std::string& base) {
  auto& names = m_usedNames[nameGroup(engineType)];
  std::string unique = base;
  // The insertion is both the test and the reservation, so a name once answered is taken for later
  // calls. With "Core" and "Core 1" taken, the tries are "Core", "Core 1" and "Core 2", and the
  // last is answered.
  for (int n = 1; !names.insert(asciiUpper(unique)).second; ++n) {
    unique = base + " " + std::to_string(n);
  }
  return unique;
}

// Only renamed objects have an entry in m_names; any other goes by its own name.
std::string ForwardContext::engineName(const WorkspaceObject& object) const {
  const auto it = m_names.find(object.handle());
  return it == m_names.end() ? object.nameString() : it->second;
}

IdfObject ForwardContext::copied(const IdfObject& source, const TranslationRow& row, IddObjectType engineType,
                                 bool copyGroups) {
  IdfObject engine(engineType);
  copyInto(source, engine, row, copyGroups);
  return engine;
}

void ForwardContext::copyInto(const IdfObject& source, IdfObject& engine, const TranslationRow& row, bool copyGroups) {
  // A table the engine does not get is named by nothing: the engine would look for it in vain.
  const TargetNamer namer = [this](const WorkspaceObject& target) {
    // The type is tested first, so the cast and the question about the table are reached only for
    // lookup tables.
    if (target.iddObjectType() == IddObjectType::VT_Table_MultiVariableLookup
        && whyTableIsLeftOut(target.cast<model::ModelObject>())) {
      return std::string();
    }
    return engineName(target);
  };
  for (const auto& refused : copyFieldsByName(source, engine, row, true, namer, copyGroups)) {
    warnRefused(source, refused);
  }
  // Done after the copy, so that it replaces a name copied as it stands in the model. A renamed
  // object must carry the same name here that the pointers to it were given. The source has to be
  // a workspace object for the cast.
  if (const auto name = source.iddObject().nameFieldIndex(); name && engine.iddObject().hasNameField()) {
    engine.setName(engineName(source.cast<WorkspaceObject>()));
  }
}

bool ForwardContext::setVertices(IdfObject& engine, const Vertices& vertices) {
  std::vector<double> values;
  values.reserve(vertices.size() * 3);
  for (const auto& v : vertices) {
    values.insert(values.end(), {v.x, v.y, v.z});
  }
  return engine.setNumericExtensibleGroups(values);
}

// A linear search serves, as few names are asked per type. A name the type lacks is remembered
// too, as an empty index. The key is the definition's address, so the definition must live as long
// as the context.
std::optional<unsigned> ForwardContext::fieldIndex(const IdfObject& object, const std::string& fieldName) {
  // By the definition itself: a custom schema may reuse a built-in type's number.
  auto& known = m_fieldIndices[&object.iddObject().impl()];
  for (const auto& [name, index] : known) {
    if (name == fieldName) {
      return index;
    }
  }
  const auto index = object.iddObject().getFieldIndex(fieldName);
  known.emplace_back(fieldName, index);
  return index;
}

bool ForwardContext::setField(IdfObject& object, const std::string& fieldName, const std::string& value) {
  const auto index = fieldIndex(object, fieldName);
  return index && setFieldAt(object, *index, value);
}

// The copy gets a new handle, so it is an object apart from the original, and it belongs to no
// workspace.
IdfObject ForwardContext::copyOf(const IdfObject& original) {
  // The texts are the original's, checked when they were set: no need to check them again.
  auto impl = std::make_shared<detail::WorkspaceObject_Impl>(original.iddObject(), original.storedFields(), createUUID());
  return *IdfObject::optionalCastImpl<IdfObject>(impl);
}

bool ForwardContext::setCopiedVertices(const IdfObject& source, IdfObject& engine, const Vertices& vertices) {
  if (setVertices(engine, vertices)) {
    return true;
  }
  // The copied groups, as many as the vertices, would have been refused first.
  const auto sourceGroup = source.iddObject().extensibleGroup();
  // Tests the condition under which copyFieldsByName copies groups: both types have them, of one
  // size. Otherwise no groups would have been copied and there is no refusal to report.
  if (!sourceGroup.empty() && sourceGroup.size() == engine.iddObject().extensibleGroup().size()) {
    warnRefused(source, refusedGroups(engine.iddObject(), vertices.size()));
  }
  return false;
}

// True means the object was added or set aside, so the caller cannot count on m_objects having
// grown. On false it is in neither list.
bool ForwardContext::addWithVertices(const IdfObject& source, IdfObject& engine, const Vertices& vertices) {
  // The store names a nameless object when it takes it, and the check then reads that name.
  if (takesVertices(engine, vertices) && !(engine.iddObject().hasNameField() && engine.nameString().empty())) {
    // Setting aside skips setVertices, which is why takesVertices had to rule out a refusal first.
    if (auto reason = emptyRequiredField(engine, true)) {
      // The place keeps the output order: with 5 objects added so far it is 5, between the fifth
      // and the sixth. Objects set aside in a row share a place and keep their order in the list.
      m_setAside.push_back({m_objects.size(), engine, vertices, std::move(*reason)});
      return true;
    }
  }
  if (!setCopiedVertices(source, engine, vertices)) {
    leaveOut(source, "the engine takes at most " + std::to_string(engine.maxFields().value_or(0) / 3 - 3)
                       + " vertices for it");
    return false;
  }
  add(engine);
  return true;
}

void ForwardContext::warnRefused(const IdfObject& source, const std::string& refused) {
  warn(describe(source) + " keeps a value the engine refuses, left at its default: " + refused);
}

const std::vector<model::Space>& ForwardContext::spacesOfType(const model::SpaceType& spaceType) {
  // The first call groups the spaces for all types at once; a space without a type is in no group.
  if (!m_spacesOfType) {
    m_spacesOfType.emplace();
    for (const auto& space : m_model.getConcreteModelObjects<model::Space>()) {
      if (const auto type = space.spaceType()) {
        (*m_spacesOfType)[type->handle()].push_back(space);
      }
    }
  }
  // Gives a type without spaces something lasting to refer to, as the answer is a reference.
  static const std::vector<model::Space> none;
  const auto it = m_spacesOfType->find(spaceType.handle());
  return it == m_spacesOfType->end() ? none : it->second;
}

const std::optional<model::ThermalZone>& ForwardContext::zoneOf(const model::Space& space) {
  // A space without a zone is stored as an empty optional, so it is not asked again. The reference
  // stays valid when later spaces are added to the map.
  auto it = m_zones.find(space.handle());
  if (it == m_zones.end()) {
    it = m_zones.emplace(space.handle(), space.thermalZone()).first;
  }
  return it->second;
}

std::optional<model::ConstructionBase> ForwardContext::constructionOf(const model::PlanarSurface& surface,
                                                                      const std::optional<model::Space>& space) {
  // Most surfaces leave the field empty and take the default.
  const auto field = fieldIndex(surface, "Construction Name");
  if (!field) {
    return std::nullopt;
  }
  // A filled field that yields no construction is not the end: the surface then goes on to the
  // defaults like one with an empty field.
  if (!surface.isEmpty(*field)) {
    if (auto own = surface.ownConstruction()) {
      return own;
    }
  }
  if (!surface.initialized()) {
    return std::nullopt;
  }
  const auto slot = model::DefaultConstructionSet::defaultConstructionSlot(surface);
  // An empty slot means that the default sets have no place for this kind of surface.
  if (slot == model::DefaultConstructionSet::Slot()) {
    return std::nullopt;
  }
  // The entry starts as a null pointer and is filled just below, before it is used.
  auto [it, isNew] = m_spaceDefaults.try_emplace(space ? space->handle() : Handle(), nullptr);
  if (isNew) {
    // Spaces with the same sets share what was found in them.
    auto sets = model::PlanarSurface::defaultConstructionSets(m_model, space);
    std::vector<Handle> key;
    key.reserve(sets.size());
    for (const auto& set : sets) {
      key.push_back(set.handle());
    }
    auto [shared, isNewKey] = m_defaultsBySets.try_emplace(std::move(key));
    if (isNewKey) {
      shared->second.sets = std::move(sets);
    }
    // Elements of a std::map do not move when others are added, so the pointer stays good for the
    // life of the context.
    it->second = &shared->second;
  }
  auto& defaults = *it->second;
  for (const auto& [known, construction] : defaults.found) {
    if (known == slot) {
      return construction;
    }
  }
  std::optional<model::ConstructionBase> construction;
  // The first set with a construction for the slot wins, so the sets' order decides: when the
  // first has none and the second has one, the second's is taken.
  for (const auto& set : defaults.sets) {
    if ((construction = set.getDefaultConstruction(slot))) {
      break;
    }
  }
  // Kept even when no set has one, so that the sets are not searched again for the same slot.
  defaults.found.emplace_back(slot, construction);
  return construction;
}

std::size_t ForwardContext::surfacesTaking(const model::ConstructionBase& construction) {
  if (!m_surfacesTaking) {
    m_surfacesTaking.emplace();
    for (const auto& surface : m_model.getConcreteModelObjects<model::Surface>()) {
      // Goes through constructionOf, so the count follows the same rule as the translation and
      // fills the default caches on the way. A surface without a construction counts for none.
      if (const auto taken = constructionOf(surface, surface.space())) {
        ++(*m_surfacesTaking)[taken->handle()];
      }
    }
  }
  const auto it = m_surfacesTaking->find(construction.handle());
  return it == m_surfacesTaking->end() ? 0 : it->second;
}

void ForwardContext::warn(const std::string& message) {
  m_warnings.emplace_back(LogLevel::Warn, channel, message);
}

void ForwardContext::error(const std::string& message) {
  m_errors.emplace_back(LogLevel::Error, channel, message);
}

// Only records the warning; keeping the object out of the output is up to the caller.
void ForwardContext::leaveOut(const IdfObject& source, const std::string& reason) {
  warn(describe(source) + " is left out: " + reason);
}

}  // namespace vantora::energyplus
