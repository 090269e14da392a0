/*
 * Keeps the state that the translating functions of each direction share. ForwardContext settles
 * every clash of names when it is built, then hands out copies, vertices and constructions, with
 * lookups kept after the first asking. ReverseContext first works out the spaces, zones, floor
 * areas and lists of the input, in that order, and then records which input object went into which
 * model object. Once the model holds the results, warnOfValuesNotRead and notRead compare those
 * records with it to tell what was lost. Problems are gathered as messages along the way, and
 * toldOf looks through them so that a loss is not told twice.
 */
#include <roriruveru/energyplus/TranslationContext.hpp>

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/InputGeometry.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/core/LoadedModelChecks.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idd/Space_FieldEnums.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <set>
#include <cmath>
#include <utility>

namespace vantora::energyplus {

using vantora::detail::formatDouble;
using vantora::detail::parseDouble;

namespace {
  constexpr const char* forwardChannel = "vantora.energyplus.ForwardTranslator";
  constexpr const char* reverseChannel = "vantora.energyplus.ReverseTranslator";
}  // namespace

std::string describe(const IdfObject& object) {
  const std::string name = object.nameString();
  // A model object as the modeller knows it ("Thermal Zone"), an engine
  // object by the type its input file shows.
  const IddObject idd = object.iddObject();
  // Searching backwards from position 0 can match at the beginning only, so this tests for a
  // prefix without scanning the rest of the name.
  const std::string type = idd.name().rfind("VT:", 0) == 0 ? idd.displayName() : idd.name();
  return type + (name.empty() ? std::string() : " '" + name + "'");
}

// Returns words for the first required field that has no default and is empty, or nothing. With
// surely set, the search gives up at the first such field that holds a pointer, because a stored
// pointer does not yet settle whether the field ends up filled. An empty field before that one is
// still reported.
std::optional<std::string> emptyRequiredField(const IdfObject& object, bool surely) {
  const IddObject idd = object.iddObject();
  // Read from the definition itself: every object of a large model passes here.
  const auto& definition = idd.impl();
  for (unsigned i = 0; i < idd.numFields(); ++i) {
    const int at = definition.definitionIndex(i);
    // A negative index means the definition has no entry for this position, so there is no field
    // to ask about.
    if (at < 0) {
      continue;
    }
    const auto& field = definition.data.fields[static_cast<unsigned>(at)];
    // A field with a default may stay empty, as the default then stands for it.
    if (!field.required || field.defaultValue) {
      continue;
    }
    if (object.isEmpty(i)) {
      return "its " + field.name + " is empty";
    }
    if (surely && definition.isPointerField(i)) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

namespace {

  // Whether setVertices takes them, told without formatting them: the field
  // count within bounds, and coordinates that are plain numbers without
  // limits, which take any finite value as it is written.
  bool takesVertices(const IdfObject& engine, const Vertices& vertices) {
    const auto& definition = engine.iddObject().impl();
    const auto& data = definition.data;
    // The groups must be exactly x, y and z, and the definition must describe at least one whole
    // group after the fixed fields; otherwise the reads below would run past the end of the field
    // list.
    if (data.extensibleGroupSize != 3 || definition.hasPorts || data.fields.size() < data.numNonextensibleFields + 3) {
      return false;
    }
    for (unsigned i = 0; i < 3; ++i) {
      const auto& field = data.fields[data.numNonextensibleFields + i];
      if (field.type != IddFieldType::RealType || field.minimum || field.maximum) {
        return false;
      }
    }
    // The count includes the fixed fields: with 10 of them and 4 vertices it is 10 + 4 * 3 = 22,
    // which must lie between the type's least and greatest number of fields.
    const std::size_t count = data.numNonextensibleFields + vertices.size() * 3;
    if (count < data.minFields || (data.maxFields && count > *data.maxFields)) {
      return false;
    }
    return std::all_of(vertices.begin(), vertices.end(), [](const auto& v) {
      return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    });
  }

}  // namespace

// ---------------------------------------------------------------- forward

namespace {

  // Which of two objects whose engine names clash keeps the name, the same
  // whatever order the model holds them in: a thermal zone before the space
  // named like it (as every import of an engine file makes them), then by
  // type and handle, which a saved model keeps.
  bool keepsTheName(const WorkspaceObject& a, const WorkspaceObject& b) {
    // Both objects must have a translation row, as the result is dereferenced unchecked. The
    // constructor below drops objects without one before it compares any.
    const auto engineType = [](const WorkspaceObject& object) { return rowForModelType(object.iddObjectType())->engineType; };
    const bool aZone = engineType(a) == IddObjectType::Zone;
    const bool bZone = engineType(b) == IddObjectType::Zone;
    if (aZone != bZone) {
      return aZone;
    }
    if (a.iddObjectType() != b.iddObjectType()) {
      return a.iddObjectType().value() < b.iddObjectType().value();
    }
    // Handles settle what is left, so two different objects never tie. The sort in the constructor
    // relies on this for an order that does not depend on where the objects stood.
    return a.handle() < b.handle();
  }

}  // namespace

// Works in three steps: find the holder of each name, reserve all the held names, then rename the
// rest in sorted order. Names are compared in upper case within one group of types, so "Core" and
// "CORE" clash.
ForwardContext::ForwardContext(const model::Model& model) : m_model(model) {
  // Every name keeps its first holder; the others are renamed after, in a
  // fixed order, so that an output's names do not change between exports.
  const auto objects = model.objects();
  // From the group of types to the upper-cased name to the index of the object that keeps it.
  std::unordered_map<int, std::unordered_map<std::string, std::size_t>> holders;
  std::vector<std::size_t> renamed;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const TranslationRow* row = rowForModelType(objects[i].iddObjectType());
    const auto name = objects[i].name();
    if (row == nullptr || !name || name->empty()) {
      continue;
    }
    // An existing holder is left in place by try_emplace, which then reports that nothing was
    // inserted; that is how a clash shows.
    const auto [holder, first] = holders[nameGroup(row->engineType)].try_emplace(asciiUpper(*name), i);
    if (!first) {
      if (keepsTheName(objects[i], objects[holder->second])) {
        // The newcomer takes the name over and the former holder's index goes to the renamed ones.
        // With a space "Core" at 0 and a thermal zone "Core" at 3, index 3 becomes the holder and
        // 0 is pushed.
        renamed.push_back(std::exchange(holder->second, i));
      } else {
        renamed.push_back(i);
      }
    }
  }
  // All held names are reserved before any new one is made. With two objects named "A" and one
  // named "A 1", the second "A" becomes "A 2" and the object that already had "A 1" keeps it.
  for (auto& [group, names] : holders) {
    auto& used = m_usedNames[group];
    for (const auto& entry : names) {
      used.insert(entry.first);
    }
  }
  // Sorting by name first and by keepsTheName within a name fixes who gets " 1" and who gets " 2",
  // whatever order the model lists its objects in.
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
    // Only renamed objects are entered here; engineName falls back to the object's own name for
    // the others.
    m_names.emplace(object.handle(), unique);
    const auto& holder = objects[holders[nameGroup(engineType)].at(asciiUpper(name))];
    warn(describe(object) + " is named '" + unique + "' in the engine input, as "
         + describe(holder) + " has the name there");
  }
}

// Types that give the same negative number share one set of names, so an object of one type can
// clash with an object of another. Every remaining type has a set to itself, under its own type
// number.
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

// Returns the name and reserves it in the same step, so asking twice for one base gives two names.
// With "Roof" taken the loop tries "Roof 1", then "Roof 2", until an insertion succeeds. Names are
// compared in upper case, but the text returned keeps the case of the base.
std::string ForwardContext::uniqueName(IddObjectType engineType, const std::string& base) {
  auto& names = m_usedNames[nameGroup(engineType)];
  std::string unique = base;
  for (int n = 1; !names.insert(asciiUpper(unique)).second; ++n) {
    unique = base + " " + std::to_string(n);
  }
  return unique;
}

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
    if (target.iddObjectType() == IddObjectType::VT_Table_MultiVariableLookup
        && whyTableIsLeftOut(target.cast<model::ModelObject>())) {
      return std::string();
    }
    return engineName(target);
  };
  // Refused values do not stop the copy: each becomes a warning, and the engine object goes on
  // without it.
  for (const auto& refused : copyFieldsByName(source, engine, row, true, namer, copyGroups)) {
    warnRefused(source, refused);
  }
  // The name is set after the fields, so a renamed object carries its engine name and not the one
  // it has in the model. This step needs a source that is a workspace object, since engineName
  // looks it up by handle.
  if (const auto name = source.iddObject().nameFieldIndex(); name && engine.iddObject().hasNameField()) {
    engine.setName(engineName(source.cast<WorkspaceObject>()));
  }
}

// Lays the corners out as one flat row, x, y, z after x, y, z, so 4 vertices give 12 numbers. The
// result tells whether the object took them.
bool ForwardContext::setVertices(IdfObject& engine, const Vertices& vertices) {
  std::vector<double> values;
  values.reserve(vertices.size() * 3);
  for (const auto& v : vertices) {
    values.insert(values.end(), {v.x, v.y, v.z});
  }
  return engine.setNumericExtensibleGroups(values);
}

std::optional<unsigned> ForwardContext::fieldIndex(const IdfObject& object, const std::string& fieldName) {
  // By the definition itself: a custom schema may reuse a built-in type's number.
  auto& known = m_fieldIndices[&object.iddObject().impl()];
  for (const auto& [name, index] : known) {
    if (name == fieldName) {
      return index;
    }
  }
  const auto index = object.iddObject().getFieldIndex(fieldName);
  // A name the definition lacks is remembered as well, with an empty index, so that a miss is also
  // searched for only once.
  known.emplace_back(fieldName, index);
  return index;
}

// False covers both a field the type does not have and a value the field does not take.
bool ForwardContext::setField(IdfObject& object, const std::string& fieldName, const std::string& value) {
  const auto index = fieldIndex(object, fieldName);
  return index && setFieldAt(object, *index, value);
}

IdfObject ForwardContext::copyOf(const IdfObject& original) {
  // The texts are the original's, checked when they were set: no need to check them again.
  auto impl = std::make_shared<detail::WorkspaceObject_Impl>(original.iddObject(), original.storedFields(), createUUID());
  // The copy has the definition and stored texts of the original but a new UUID, so the two are
  // separate objects from here on.
  return *IdfObject::optionalCastImpl<IdfObject>(impl);
}

bool ForwardContext::setCopiedVertices(const IdfObject& source, IdfObject& engine, const Vertices& vertices) {
  if (setVertices(engine, vertices)) {
    return true;
  }
  // The copied groups, as many as the vertices, would have been refused first.
  const auto sourceGroup = source.iddObject().extensibleGroup();
  // Groups of equal size on both sides are the case in which a copy of the groups would have been
  // tried, and hence the case in which its refusal is worth a warning.
  if (!sourceGroup.empty() && sourceGroup.size() == engine.iddObject().extensibleGroup().size()) {
    warnRefused(source, refusedGroups(engine.iddObject(), vertices.size()));
  }
  return false;
}

// Takes one of three ways: the object is set aside because a required field is empty, left out
// because its vertices are refused, or added. True covers the first way too, so it does not
// promise that the object is already among the engine's.
bool ForwardContext::addWithVertices(const IdfObject& source, IdfObject& engine, const Vertices& vertices) {
  // The store names a nameless object when it takes it, and the check then reads that name.
  if (takesVertices(engine, vertices) && !(engine.iddObject().hasNameField() && engine.nameString().empty())) {
    if (auto reason = emptyRequiredField(engine, true)) {
      // The vertices are kept beside the object and not yet written into it. The number of objects
      // so far is stored with them and marks the place the object would have taken.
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

// Sorts all spaces by their type on the first call and answers later calls from that table. The
// table is not renewed, so a space that changes type afterwards is still found under the old one.
const std::vector<model::Space>& ForwardContext::spacesOfType(const model::SpaceType& spaceType) {
  if (!m_spacesOfType) {
    m_spacesOfType.emplace();
    for (const auto& space : m_model.getConcreteModelObjects<model::Space>()) {
      if (const auto type = space.spaceType()) {
        (*m_spacesOfType)[type->handle()].push_back(space);
      }
    }
  }
  // A type without spaces needs something that outlives the call for the returned reference to
  // refer to.
  static const std::vector<model::Space> none;
  const auto it = m_spacesOfType->find(spaceType.handle());
  return it == m_spacesOfType->end() ? none : it->second;
}

// Looks first and asks the space only on a miss. An empty answer is stored too, so a space without
// a zone is also asked only once.
const std::optional<model::ThermalZone>& ForwardContext::zoneOf(const model::Space& space) {
  auto it = m_zones.find(space.handle());
  if (it == m_zones.end()) {
    it = m_zones.emplace(space.handle(), space.thermalZone()).first;
  }
  return it->second;
}

// Finds the construction a surface ends up with: its own, or else the first default its sets offer
// for its slot. Both steps are kept, the sets by space and the constructions by slot, as many
// surfaces share them. Nothing is returned when neither way gives one.
std::optional<model::ConstructionBase> ForwardContext::constructionOf(const model::PlanarSurface& surface,
                                                                      const std::optional<model::Space>& space) {
  // Most surfaces leave the field empty and take the default.
  const auto field = fieldIndex(surface, "Construction Name");
  if (!field) {
    return std::nullopt;
  }
  // A filled field whose construction does not resolve falls through to the defaults, just as an
  // empty one does.
  if (!surface.isEmpty(*field)) {
    if (auto own = surface.ownConstruction()) {
      return own;
    }
  }
  if (!surface.initialized()) {
    return std::nullopt;
  }
  const auto slot = model::DefaultConstructionSet::defaultConstructionSlot(surface);
  // A slot equal to a blank one means that default sets have no place for this kind of surface, so
  // there is nothing to look up.
  if (slot == model::DefaultConstructionSet::Slot()) {
    return std::nullopt;
  }
  // Surfaces without a space share the entry of the blank handle. The null pointer is only a
  // placeholder, replaced before use when the entry is new.
  auto [it, isNew] = m_spaceDefaults.try_emplace(space ? space->handle() : Handle(), nullptr);
  if (isNew) {
    // Spaces with the same sets share what was found in them.
    auto sets = model::PlanarSurface::defaultConstructionSets(m_model, space);
    std::vector<Handle> key;
    key.reserve(sets.size());
    for (const auto& set : sets) {
      key.push_back(set.handle());
    }
    // The handles of the sets, in order, are the key, so two spaces share an entry only if they
    // would ask the same sets in the same order.
    auto [shared, isNewKey] = m_defaultsBySets.try_emplace(std::move(key));
    if (isNewKey) {
      shared->second.sets = std::move(sets);
    }
    // This pointer is followed in later calls, so the map has to be of a kind that does not move
    // its elements when it grows.
    it->second = &shared->second;
  }
  auto& defaults = *it->second;
  for (const auto& [known, construction] : defaults.found) {
    if (known == slot) {
      return construction;
    }
  }
  std::optional<model::ConstructionBase> construction;
  // The order of the sets is their rank: the first one with a construction for the slot wins and
  // the later ones are not asked.
  for (const auto& set : defaults.sets) {
    if ((construction = set.getDefaultConstruction(slot))) {
      break;
    }
  }
  // An empty result is stored as well, which spares the walk through the sets for a slot none of
  // them fills.
  defaults.found.emplace_back(slot, construction);
  return construction;
}

// Counts how many surfaces end up with a construction, whether they name it or get it by default.
// One pass over the model fills all the counts on the first call; a construction no surface takes
// gives 0.
std::size_t ForwardContext::surfacesTaking(const model::ConstructionBase& construction) {
  if (!m_surfacesTaking) {
    m_surfacesTaking.emplace();
    for (const auto& surface : m_model.getConcreteModelObjects<model::Surface>()) {
      if (const auto taken = constructionOf(surface, surface.space())) {
        ++(*m_surfacesTaking)[taken->handle()];
      }
    }
  }
  const auto it = m_surfacesTaking->find(construction.handle());
  return it == m_surfacesTaking->end() ? 0 : it->second;
}

void ForwardContext::warn(const std::string& message) {
  m_warnings.emplace_back(LogLevel::Warn, forwardChannel, message);
}

void ForwardContext::error(const std::string& message) {
  m_errors.emplace_back(LogLevel::Error, forwardChannel, message);
}

void ForwardContext::leaveOut(const IdfObject& source, const std::string& reason) {
  warn(describe(source) + " is left out: " + reason);
}

// ---------------------------------------------------------------- reverse

std::vector<Point3d> inputPoints(const IdfObject& object) {
  std::vector<Point3d> points;
  for (const auto& group : object.extensibleGroups()) {
    // A coordinate that is missing or no number is read as 0.0, so the number of points stays
    // equal to the number of groups.
    points.push_back({group.getDouble(0).value_or(0.0), group.getDouble(1).value_or(0.0), group.getDouble(2).value_or(0.0)});
  }
  return points;
}

namespace {

  // The line break between the parts keeps pairs apart that would otherwise run together, such as
  // "A" with "BC" and "AB" with "C". Both parts are upper-cased, so case makes no difference in a
  // lookup.
  std::string typeAndNameKey(const std::string& type, const std::string& name) {
    return asciiUpper(type) + "\n" + asciiUpper(name);
  }

  // These words are placed in parentheses by absence, after "was refused by the reader", so they
  // start in lower case and have no full stop.
  const char* whyTheReaderLeftOut(IdfFile::LeftOutObject::Reason reason) {
    using Reason = IdfFile::LeftOutObject::Reason;
    switch (reason) {
      case Reason::UnknownType:
        return "its type is not one the import knows";
      case Reason::OtherRelease:
        return "its fields in the file's release differ from ours in a way the import does not know";
      case Reason::MoreFields:
        return "it has more fields than its type takes";
      case Reason::RefusedValue:
        return "a field of it holds a value the field does not take";
      case Reason::NotText:
        return "it holds bytes that are not text";
    }
    return "";
  }

}  // namespace

// Each step builds on the one before: spaces by name, then the spaces of each zone, then floor
// areas, then lists. The file may be null, and then there are no refused objects to tell of. The
// input's store is held by plain pointer and must outlive this object.
ReverseContext::ReverseContext(const Workspace& workspace, const IdfFile* file)
  : m_workspace(workspace),
    m_inputStore(workspace.getImpl<detail::Workspace_Impl>().get()),
    m_file(file),
    m_geometry(std::make_shared<InputGeometry>(workspace)) {
  // About one model object and one read per input object.
  m_objects.reserve(workspace.numObjects());
  m_reads.reserve(workspace.numObjects());
  if (file != nullptr) {
    for (const auto& object : file->leftOutObjects()) {
      // Where several refused objects share a type and name, the first one's reason stays.
      m_refusedByReader.emplace(typeAndNameKey(object.type, object.name), whyTheReaderLeftOut(object.reason));
    }
  }
  for (const auto& space : workspace.getObjectsByType(IddObjectType::Space)) {
    // The input's own spelling is kept as the value and the upper-cased name as the key, so a
    // place found under any case comes back as the space is written.
    const std::string name = space.nameString();
    const std::string upper = asciiUpper(name);
    m_usedNames.insert(upper);
    m_spaceOfName.emplace(upper, name);
    const std::string zone = space.getString(SpaceFields::ZoneName).value_or("");
    if (!zone.empty()) {
      m_zoneSpaces[asciiUpper(zone)].push_back(name);
    }
  }
  // Surfaces of every type, those given by position and size too; read
  // only for zones of several spaces, which most inputs have none of.
  std::optional<std::vector<InputGeometry::Surface>> surfaces;
  // Fills the list on the first call only. Both uses below share it, and an input in which neither
  // applies never builds it.
  const auto allSurfaces = [&]() -> const std::vector<InputGeometry::Surface>& {
    if (!surfaces) {
      surfaces = m_geometry->surfaces();
    }
    return *surfaces;
  };
  std::optional<std::unordered_set<std::string>> zonesWithSurfacesOfNoSpace;
  // A zone without spaces of its own gets one, named after it; one with
  // several gets a remainder space where some of its surfaces name none.
  for (const auto& zone : workspace.getObjectsByType(IddObjectType::Zone)) {
    const std::string name = zone.nameString();
    const std::string upper = asciiUpper(name);
    // Indexing makes an empty entry for a zone that no space names, and the branch below then
    // fills it.
    auto& spaces = m_zoneSpaces[upper];
    if (spaces.empty()) {
      // A zone "Core" without spaces gets a space "Core", or "Core 1" if a space of another zone
      // already has that name.
      spaces.push_back(uniqueName(name));
    } else if (spaces.size() > 1) {
      if (!zonesWithSurfacesOfNoSpace) {
        // One walk over the surfaces answers for all zones, so it is done at the first zone that
        // asks and kept for the others.
        zonesWithSurfacesOfNoSpace.emplace();
        for (const auto& surface : allSurfaces()) {
          if (!surface.namesSpace) {
            zonesWithSurfacesOfNoSpace->insert(asciiUpper(surface.zone));
          }
        }
      }
      if (zonesWithSurfacesOfNoSpace->count(upper) != 0) {
        spaces.push_back(uniqueName(name + "-Remainder"));
      }
    }
    // A last space that is not one of the input's must be the remainder just added. Surfaces that
    // name only the zone then go there; without a remainder they go to the first space. Zone
    // "West" with "Office", "Lobby" and one surface naming no space answers "West-Remainder".
    const bool remainder = spaces.size() > 1 && !isInputSpace(spaces.back());
    m_spaceOfZone.emplace(upper, remainder ? spaces.back() : spaces.front());
  }
  // Floor areas share a zone's loads among its spaces; a zone's one space takes all.
  std::unordered_set<std::string> sharingSpaces;
  // Only spaces that share a zone are collected, since zonePlaces asks for no floor area when a
  // zone has a single space.
  for (const auto& [zone, spaces] : m_zoneSpaces) {
    if (spaces.size() > 1) {
      for (const auto& space : spaces) {
        sharingSpaces.insert(asciiUpper(space));
      }
    }
  }
  if (!sharingSpaces.empty()) {
    for (const auto& surface : allSurfaces()) {
      if (!surface.floor) {
        continue;
      }
      // placeOf looks names up in the tables of spaces and zones, so the floor areas cannot be
      // summed before those loops have run.
      if (const auto space = placeOf(surface.object)) {
        if (std::string upper = asciiUpper(*space); sharingSpaces.count(upper) != 0) {
          if (const auto corners = m_geometry->corners(surface.object)) {
            // A space's first floor starts from 0.0 and later ones add to it. A space without any
            // floor gets no entry, which zonePlaces reads as 0.
            m_floorAreas[std::move(upper)] += polygonArea(*corners);
          }
        }
      }
    }
  }
  for (const auto type : {IddObjectType::ZoneList, IddObjectType::SpaceList}) {
    for (const auto& list : workspace.getObjectsByType(type)) {
      InputList entry{list, type == IddObjectType::ZoneList, {}};
      for (const auto& group : list.extensibleGroups()) {
        const std::string member = group.getString(0).value_or("");
        if (member.empty()) {
          continue;  // names nothing of the input, which the workspace reports
        }
        // One unknown member costs a warning and its own place only; the list keeps its other
        // members.
        if (entry.ofZones ? m_zoneSpaces.count(asciiUpper(member)) == 0 : !isInputSpace(member)) {
          warn(describe(list) + " names '" + member + "', which is no " + (entry.ofZones ? "zone" : "space")
               + " of the input");
          continue;
        }
        // Members of a space list are later handed out as they stand, so they take the spelling of
        // the input's space. Members of a zone list are looked up once more without regard to case
        // and can stay as written.
        entry.members.push_back(entry.ofZones ? member : m_spaceOfName.at(asciiUpper(member)));
      }
      // Zone lists are read first and an entry already there is not replaced, so of a zone list
      // and a space list with one name the zone list stays.
      m_lists.emplace(asciiUpper(list.nameString()), std::move(entry));
    }
  }
}

const InputGeometry& ReverseContext::inputGeometry() const { return *m_geometry; }

bool ReverseContext::worldCoordinates() const { return m_geometry->worldVertices(); }

// One set serves spaces, shading groups and space types alike, so names of these kinds differ from
// each other too, and not just within a kind.
std::string ReverseContext::uniqueName(const std::string& base) {
  std::string unique = base;
  for (int n = 1; !m_usedNames.insert(asciiUpper(unique)).second; ++n) {
    unique = base + " " + std::to_string(n);
  }
  return unique;
}

std::optional<std::string> ReverseContext::spaceOfZone(const std::string& zoneName) const {
  const auto it = m_spaceOfZone.find(asciiUpper(zoneName));
  if (it == m_spaceOfZone.end()) {
    return std::nullopt;
  }
  return it->second;
}

std::optional<std::string> ReverseContext::spaceNamed(const std::string& name, PlaceKind kind) const {
  // Where a field may name either, a space wins over a zone of the same name. A field for zones
  // skips the spaces, and one for spaces does not fall back on a zone.
  if (kind != PlaceKind::Zone) {
    if (const auto it = m_spaceOfName.find(asciiUpper(name)); it != m_spaceOfName.end()) {
      return it->second;
    }
  }
  return kind == PlaceKind::Space ? std::nullopt : spaceOfZone(name);
}

// Appends the object, unless its type may stand only once in a model and one is already there.
// Then the filled fields of the new object are written over those of the first, and its empty ones
// change nothing.
void ReverseContext::add(const IdfObject& modelObject) {
  if (modelObject.iddObject().isUnique()) {
    const auto first = std::find_if(m_objects.begin(), m_objects.end(), [&](const IdfObject& object) {
      return object.iddObjectType() == modelObject.iddObjectType();
    });
    if (first != m_objects.end()) {
      // Where the type has a handle field it stands at index 0. It is skipped so that the first
      // object keeps its identity.
      for (unsigned i = modelObject.iddObject().hasHandleField() ? 1 : 0; i < modelObject.numFields(); ++i) {
        if (const auto text = modelObject.getString(i); text && !text->empty()) {
          first->setString(i, *text);
        }
      }
      // What the second was read from is read into the first.
      const auto second = modelObject.getImpl<detail::WorkspaceObject_Impl>();
      // The number of records is taken before the loop, because the loop appends to the list it
      // walks. The new records carry no plan: they show that the input was read but take no part
      // in the check of single values.
      for (std::size_t i = 0, count = m_reads.size(); i < count; ++i) {
        if (m_reads[i].made.lock() == second) {
          m_reads.push_back({first->getImpl(), m_reads[i].input, m_reads[i].order, nullptr});
        }
      }
      return;
    }
  }
  m_objects.push_back(modelObject);
}

// Finds which fields of a type say where its objects lie, once per type. The order of the names
// below is the order in which they are tried, so an object with both a space and a zone field is
// placed by its space when that is filled.
const std::vector<ReverseContext::PlaceField>& ReverseContext::placeFields(const WorkspaceObject& object) const {
  auto fields = m_placeFields.find(object.iddObjectType().value());
  if (fields == m_placeFields.end()) {
    std::vector<PlaceField> found;
    const IddObject idd = object.iddObject();
    for (const auto& [field, kind] : {std::pair{"Space Name", PlaceKind::Space},
                                      {"Space or SpaceList Name", PlaceKind::Space},
                                      {"Zone or ZoneList or Space or SpaceList Name", PlaceKind::Either},
                                      {"Zone Name", PlaceKind::Zone},
                                      {"Zone or ZoneList Name", PlaceKind::Zone}}) {
      if (const auto index = idd.getFieldIndex(field)) {
        found.push_back({*index, kind});
      }
    }
    // A type with none of these fields is stored with an empty list, so it is not searched again.
    fields = m_placeFields.emplace(object.iddObjectType().value(), std::move(found)).first;
  }
  return fields->second;
}

// Gives the space an object lies in, from the first of its place fields that decides the matter.
// Works on the stored texts directly; where a field is a pointer, the answer is kept by the stored
// text, so objects in one zone share a single lookup.
std::optional<std::string> ReverseContext::placeOf(const WorkspaceObject& object) const {
  const auto impl = object.getImpl<detail::WorkspaceObject_Impl>();
  const auto& stored = impl->storedFields();
  for (const auto& [index, kind] : placeFields(object)) {
    // An object may store fewer fields than its type defines, so the index is checked before the
    // text is read.
    if (index >= stored.size() || stored[index].empty()) {
      continue;
    }
    // Here the stored text is the name itself. The first such field that is filled decides, even
    // when the name leads to no space.
    if (impl->workspace() == nullptr || !impl->iddObject().impl().isPointerField(index)) {
      return spaceNamed(stored[index], kind);
    }
    auto known = m_placeOfPointer.find(stored[index]);
    if (known == m_placeOfPointer.end()) {
      // The target itself says whether a zone or a space is named.
      std::optional<std::optional<std::string>> place;
      // The outer optional says whether the pointer led to a named object, the inner one whether
      // that object gives a space. A pointer to a list fills the outer and leaves the inner empty.
      const auto target = impl->getTarget(index);
      if (const auto name = impl->getString(index); target && name && !name->empty()) {
        const auto type = target->iddObjectType();
        place = type == IddObjectType::Space  ? spaceNamed(*name, PlaceKind::Space)
                : type == IddObjectType::Zone ? spaceOfZone(*name)
                                              : std::nullopt;
      }
      known = m_placeOfPointer.emplace(stored[index], std::move(place)).first;
    }
    // An empty outer value lets the next place field have its turn; a filled one ends the search,
    // with or without a space in it.
    if (known->second) {
      return *known->second;
    }
  }
  return std::nullopt;
}

// Splits a zone's load among its spaces by floor area. Areas of 30 and 10 give shares of 0.75 and
// 0.25, and the shares of one zone add up to 1. A name that is no zone gives an empty list.
std::vector<ReverseContext::LoadPlace> ReverseContext::zonePlaces(const std::string& zoneName) const {
  const auto it = m_zoneSpaces.find(asciiUpper(zoneName));
  if (it == m_zoneSpaces.end()) {
    return {};
  }
  if (it->second.size() == 1) {
    return {{it->second.front(), 1.0}};
  }
  double total = 0.0;
  for (const auto& space : it->second) {
    const auto area = m_floorAreas.find(asciiUpper(space));
    total += area == m_floorAreas.end() ? 0.0 : area->second;
  }
  std::vector<LoadPlace> places;
  for (const auto& space : it->second) {
    const auto area = m_floorAreas.find(asciiUpper(space));
    // Once there is any floor area, a space without floor gets a share of 0. With none at all the
    // division would be by zero, so the spaces share equally: 4 spaces take 0.25 each.
    const double share = total > 0.0 ? (area == m_floorAreas.end() ? 0.0 : area->second) / total
                                     : 1.0 / static_cast<double>(it->second.size());
    places.push_back({space, share});
  }
  return places;
}

// Tries the name as a space, then as a zone, then as a list, skipping what the kind of the field
// does not allow. An empty result means that the name reached nothing.
std::vector<ReverseContext::LoadPlace> ReverseContext::placesNamed(const std::string& name, PlaceKind kind,
                                                                   const WorkspaceObject& load) {
  const std::string upper = asciiUpper(name);
  if (kind != PlaceKind::Zone && isInputSpace(name)) {
    return {{m_spaceOfName.at(upper), 1.0}};
  }
  if (kind != PlaceKind::Space) {
    if (auto places = zonePlaces(name); !places.empty()) {
      return places;
    }
  }
  const auto list = m_lists.find(upper);
  // A list only serves a field of its own kind: a field for spaces does not accept a zone list,
  // nor a field for zones a space list. A field that takes either accepts both.
  if (list == m_lists.end() || (kind == PlaceKind::Space && list->second.ofZones)
      || (kind == PlaceKind::Zone && !list->second.ofZones)) {
    return {};
  }
  std::vector<LoadPlace> places;
  for (const auto& member : list->second.members) {
    // Shares are counted within each member and not over the list, so every member gets the load
    // in full. A list of two zones with one space each gives two places with a share of 1.0.
    const auto reached = list->second.ofZones ? zonePlaces(member) : std::vector<LoadPlace>{{member, 1.0}};
    places.insert(places.end(), reached.begin(), reached.end());
  }
  if (!places.empty()) {
    // The list makes no model object of its own, so it is tied to the load that used it: notRead
    // counts it as read once that load is.
    readWith(list->second.list, load);
  }
  return places;
}

std::vector<ReverseContext::LoadPlace> ReverseContext::loadPlaces(const WorkspaceObject& load) {
  for (const auto& [index, kind] : placeFields(load)) {
    // The first filled place field decides. If its name leads nowhere, the fields after it are not
    // tried.
    if (const auto name = load.getString(index); name && !name->empty()) {
      return placesNamed(*name, kind, load);
    }
  }
  return {};
}

// Like placeOf, but for callers that cannot go on without a space: a failure marks the object as
// untranslated and gives one warning with the best reason to be found.
std::optional<std::string> ReverseContext::spaceOf(const WorkspaceObject& object) {
  if (auto space = placeOf(object)) {
    return space;
  }
  untranslated(object);
  // A place the reader refused is no place the input lacks.
  for (const auto& [index, kind] : placeFields(object)) {
    // The text is taken from the file as read, because a name whose object was refused may no
    // longer stand in the workspace.
    const std::string name = fileText(object, index);
    if (name.empty()) {
      continue;
    }
    for (const char* type : {"Space", "SpaceList", "Zone", "ZoneList"}) {
      // The first letter is enough to tell the four type names apart by kind: Space and SpaceList
      // begin with S, Zone and ZoneList do not.
      const bool ofSpaces = type[0] == 'S';
      if ((kind == PlaceKind::Space && !ofSpaces) || (kind == PlaceKind::Zone && ofSpaces)) {
        continue;
      }
      if (const std::string refused = absence(type, name, ""); !refused.empty()) {
        warn(describe(object) + " names " + type + " '" + name + "', which " + refused);
        return std::nullopt;
      }
    }
    // Only the first place field with a text is explained, the same one that decides in
    // loadPlaces.
    break;
  }
  warn(describe(object) + " names no zone or space of the input");
  return std::nullopt;
}

IdfObject ReverseContext::copied(const WorkspaceObject& source, const TranslationRow& row, IddObjectType modelType,
                                 const std::vector<GivenField>& given) {
  const auto modelIdd = IddFactory::instance().getObject(modelType);
  if (!modelIdd) {
    // What a new object of the type would throw.
    IdfObject modelObject(modelType);
    copyInto(source, modelObject, row);
    return modelObject;
  }
  return copied(source, row, *modelIdd, given);
}

IdfObject ReverseContext::copied(const WorkspaceObject& source, const TranslationRow& row, const IddObject& modelIdd,
                                 const std::vector<GivenField>& given) {
  std::vector<std::string> refused;
  // The memo belongs to this context and is passed to each such copy, so what one copy works out
  // is at hand for the next. Refused values come back as texts and become warnings below.
  IdfObject modelObject = copiedByName(source, modelIdd, row, false, refused, given, {}, true, &m_copyMemo);
  for (const auto& value : refused) {
    warn(describe(source) + ": left out " + value);
  }
  // Records the copy, so that the reports can later tell whether this object reached the model and
  // which fields it took.
  readFieldsInto(source, modelObject, row);
  return modelObject;
}

void ReverseContext::copyInto(const WorkspaceObject& source, IdfObject& modelObject, const TranslationRow& row) {
  for (const auto& refused : copyFieldsByName(source, modelObject, row, false)) {
    warn(describe(source) + ": left out " + refused);
  }
  readFieldsInto(source, modelObject, row);
}

namespace {

  // Fields whose values the translation places itself: what a surface or
  // load lies in, and the nodes the loops are rebuilt from.
  bool isPlaceOrNode(const IddField& field) {
    static const std::set<std::string> places = {"Zone Name", "Zone or ZoneList Name", "Space Name",
                                                 "Space or SpaceList Name",
                                                 "Zone or ZoneList or Space or SpaceList Name"};
    return field.type() == IddFieldType(IddFieldType::NodeType) || places.count(field.name()) != 0;
  }

  // Whether the field is the "… Object Type" of the "… Name" or "… Object Name" after it.
  bool namesTypeOfNext(const IddObject& idd, unsigned index) {
    // For "Component 1 Object Type" the head is "Component 1", so the next field must be called
    // "Component 1 Name" or "Component 1 Object Name".
    constexpr std::string_view tail = " Object Type";
    const auto type = idd.getField(index);
    const auto name = idd.getField(index + 1);
    if (!type || !name || !type->name().ends_with(tail)) {
      return false;
    }
    const std::string head = type->name().substr(0, type->name().size() - tail.size());
    return istringEqual(name->name(), head + " Name") || istringEqual(name->name(), head + " Object Name");
  }

  // What the check of one input type against the copies of its objects looks
  // at, worked out once per type and set of copies.
  struct ValueCheck
  {
    // Fields no copy takes, but those placed by the translation itself.
    std::vector<unsigned> untaken;
    // Fields the copies take into pointers only: (field, (copy, target field) …).
    std::vector<std::pair<unsigned, std::vector<std::pair<std::size_t, unsigned>>>> pointers;
  };

  // `targetTypes`: the type each copy makes. Without `typesOfTaken`, a field
  // naming the type of a taken one counts as untaken too.
  ValueCheck valueCheck(const IddObject& idd, const std::vector<const CopiedFields*>& copies,
                        const std::vector<const IddObject*>& targetTypes, bool typesOfTaken = true) {
    // First notes for each field where the copies put it, then sorts the fields into those no copy
    // takes and those that go into pointers alone. A field taken into a plain value is in neither
    // list, as that value is held or was already warned of when it was refused.
    const unsigned count = idd.numFields();
    std::vector<char> taken(count, 0);
    std::vector<std::vector<std::pair<std::size_t, unsigned>>> targets(count);
    for (std::size_t k = 0; k < copies.size(); ++k) {
      for (const auto& [source, target] : copies[k]->fields) {
        // Indexes from count upwards lie beyond the fixed fields, and this check covers the fixed
        // ones only.
        if (source >= count) {
          continue;
        }
        taken[source] = 1;
        targets[source].emplace_back(k, target);
      }
    }
    ValueCheck check;
    const auto& definition = idd.impl();
    for (unsigned i = 0; i < count; ++i) {
      const auto field = idd.getField(i);
      if (!field || (definition.nameFieldIndex && *definition.nameFieldIndex == i) || isPlaceOrNode(*field)) {
        continue;
      }
      if (taken[i] == 0) {
        // A type field whose name field is taken is told by the object that name points at, so it
        // is not listed. The bound on i + 1 comes first because the next entry is read right after
        // it.
        if (!(typesOfTaken && i + 1 < count && taken[i + 1] != 0 && namesTypeOfNext(idd, i))) {
          check.untaken.push_back(i);
        }
        continue;
      }
      // One target that is no pointer is enough to keep the field off this list, since a plain
      // field holds the text whether or not an object has that name.
      if (std::all_of(targets[i].begin(), targets[i].end(), [&](const auto& target) {
            return targetTypes[target.first]->impl().isPointerField(target.second);
          })) {
        check.pointers.emplace_back(i, std::move(targets[i]));
      }
    }
    return check;
  }

}  // namespace

std::optional<std::uint64_t> ReverseContext::inputOrder(const detail::WorkspaceObject_Impl& input) const {
  if (input.workspace() != m_inputStore) {
    return std::nullopt;  // not of the input: never listed nor checked
  }
  return input.order();
}

// Records that the input went into the model object without saying by which fields. The input then
// counts as read, but the null plan keeps its single values out of warnOfValuesNotRead.
void ReverseContext::readInto(const WorkspaceObject& input, const IdfObject& modelObject) {
  const auto source = input.getImpl();
  if (const auto order = inputOrder(*source)) {
    m_reads.push_back({modelObject.getImpl(), source.get(), *order, nullptr});
  }
}

// Records a copy together with its plan: which fields it takes, which it leaves, and which arrive
// as pointers. The plan is worked out once per source type, target type and row, and shared by all
// copies of that kind.
void ReverseContext::readFieldsInto(const WorkspaceObject& input, const IdfObject& modelObject,
                                    const TranslationRow& row) {
  const auto source = input.getImpl();
  const auto order = inputOrder(*source);
  if (!order) {
    return;
  }
  auto made = modelObject.getImpl();
  const auto& sourceIdd = source->iddObject();
  const auto& targetIdd = made->iddObject();
  // Input objects come grouped by type, each copied into one type or a few
  // in turn (a load and its definition): the key asked for is mostly one of the last few.
  const CopyKey key(&sourceIdd.impl(), &targetIdd.impl(), &row);
  auto recent = std::find_if(m_recentCopies.begin(), m_recentCopies.end(),
                             [&](const auto& entry) { return entry.second != nullptr && entry.first == key; });
  if (recent == m_recentCopies.end()) {
    auto known = m_copyPlans.find(key);
    if (known == m_copyPlans.end()) {
      // The plan judges this copy by itself, and with typesOfTaken off it lists more fields as
      // untaken. It is the quick test in warnOfValuesNotRead, where a false alarm costs only a
      // closer look.
      CopyPlan plan{copiedFields(sourceIdd, targetIdd, row, false), {}, {}};
      // What this copy alone leaves: all its copies together leave no more.
      auto check = valueCheck(sourceIdd, {&plan.fields}, {&targetIdd}, false);
      plan.untaken = std::move(check.untaken);
      for (auto& [index, targets] : check.pointers) {
        std::vector<unsigned> fields;
        for (const auto& target : targets) {
          fields.push_back(target.second);
        }
        plan.pointers.emplace_back(index, std::move(fields));
      }
      // The records point at the plan inside this map, so plans must neither be erased nor move
      // while records exist.
      known = m_copyPlans.emplace(key, std::move(plan)).first;
    }
    // Rotating through reverse iterators shifts each entry back by one and brings the last to the
    // front, where the next line overwrites it: A, B, C becomes C, A, B and then new, A, B.
    std::rotate(m_recentCopies.rbegin(), m_recentCopies.rbegin() + 1, m_recentCopies.rend());
    m_recentCopies.front() = {key, &known->second};
    recent = m_recentCopies.begin();
  }
  m_reads.push_back({std::move(made), source.get(), *order, recent->second});
}

// Ties an input object to another that it is part of: when the whole reached the model, notRead
// counts the part as read. A pair is dropped if either object is not from the input's store.
void ReverseContext::readWith(const WorkspaceObject& input, const WorkspaceObject& other) {
  const auto part = inputOrder(*input.getImpl());
  const auto whole = inputOrder(*other.getImpl());
  if (part && whole) {
    m_readWith.emplace_back(*part, *whole);
  }
}

// A field name the type does not have is passed over, so callers may ask by name for types that
// differ in their fields.
void ReverseContext::readField(const WorkspaceObject& input, const std::string& fieldName) {
  if (const auto index = input.iddObject().getFieldIndex(fieldName)) {
    readField(input, *index);
  }
}

void ReverseContext::readField(const WorkspaceObject& input, unsigned index) {
  if (const auto order = inputOrder(*input.getImpl())) {
    // Stored by the input object's order number, which is how the reports index their tables as
    // well.
    m_fieldsReadByHand.emplace_back(*order, index);
  }
}

// Describes a model object as the input object it was read from, so that a warning names something
// the user can find in the file. Without a record it describes the model object itself.
std::string ReverseContext::describeRead(const IdfObject& modelObject) const {
  // Indexed as reads come, on asking: mending may ask of every zone.
  for (; m_readsIndexed < m_reads.size(); ++m_readsIndexed) {
    // A record whose model object is already gone is passed over for good, as the index only moves
    // forward.
    if (const auto made = m_reads[m_readsIndexed].made.lock()) {
      m_readsByMade[made.get()].push_back(m_readsIndexed);
    }
  }
  std::optional<WorkspaceObject> readFrom;
  const auto made = modelObject.getImpl();
  if (const auto indexed = m_readsByMade.find(made.get()); indexed != m_readsByMade.end()) {
    for (const std::size_t i : indexed->second) {
      const auto& read = m_reads[i];
      if (read.made.lock() != made) {
        continue;  // another object made where a removed one was
      }
      // The record holds a const pointer while a handle needs a plain one. The cast only serves
      // the description; the input is not changed through it.
      auto object = *IdfObject::optionalCastImpl<WorkspaceObject>(
        std::const_pointer_cast<detail::WorkspaceObject_Impl>(read.input->shared_from_this()));
      const bool named = istringEqual(object.nameString(), modelObject.nameString());
      // The first input found is kept unless a later one has the model object's own name. That one
      // is the closest match and ends the search.
      if (!readFrom || named) {
        readFrom = std::move(object);
      }
      if (named) {
        break;
      }
    }
  }
  return describe(readFrom ? static_cast<const IdfObject&>(*readFrom) : modelObject);
}

void ReverseContext::mendHVAC(const model::Model& model) {
  std::vector<std::string> mended;
  model::detail::mendHVACCompanions(model, mended,
                                    [this](const model::ModelObject& object) { return describeRead(object); });
  for (const auto& warning : mended) {
    warn(warning);
  }
}

namespace {

  // Whether the export writes the value where the model holds none: the
  // engine's autosizing, or a stand-in the engine requires.
  bool writtenAnyway(const IddObject& idd, unsigned index, const std::string& value) {
    // Makes a blank object of the type and lets completeForEngine fill it, so that what stands in
    // a field afterwards is what the export would write there by itself.
    const auto complete = [&idd] {
      IdfObject blank(idd);
      completeForEngine(blank);
      return blank;
    };
    // Kept per thread and beyond the end of a translation. The blanks are read and not changed
    // once stored, so each type is completed once.
    thread_local std::unordered_map<int, IdfObject> completed;
    std::optional<IdfObject> uncached;
    const IdfObject* blank = nullptr;
    // A type that cannot be told by its number alone is completed anew for this call, as the table
    // is keyed by the number and could answer for another definition.
    if (keptByTypeNumber(idd)) {
      auto known = completed.find(idd.type().value());
      if (known == completed.end()) {
        known = completed.emplace(idd.type().value(), complete()).first;
      }
      blank = &known->second;
    } else {
      blank = &uncached.emplace(complete());
    }
    const auto written = blank->getString(index);
    return written && !written->empty() && sameFieldValue(*written, value);
  }

  std::string listed(const std::vector<std::string>& values) {
    std::string text;
    for (const auto& value : values) {
      text += (text.empty() ? "" : ", ") + value;
    }
    return text;
  }

  // The model object a read went into, while the model (`store`) holds it,
  // and so keeps it alive: refused or removed objects are not in it.
  const detail::WorkspaceObject_Impl* heldBy(const detail::Workspace_Impl* store,
                                             const std::weak_ptr<detail::WorkspaceObject_Impl>& made) {
    const auto object = made.lock();
    return object && object->workspace() == store ? object.get() : nullptr;
  }

}  // namespace

void ReverseContext::reach(const model::Model& model) {
  const auto* store = model.getImpl<detail::Workspace_Impl>().get();
  // Records are only appended, so an equal count in the same store means that they have all been
  // looked at. Objects added to or taken from the model in between do not show here, so the model
  // has to be settled before the reports.
  if (m_reachedIn == store && m_reachedCount == m_reads.size()) {
    return;
  }
  for (auto& read : m_reads) {
    read.reached = heldBy(store, read.made);
  }
  m_reachedIn = store;
  m_reachedCount = m_reads.size();
}

// Warns of values that an input object held and the model does not. A quick pass clears each
// object with one copy that leaves nothing behind; the others are checked against all their copies
// together. An input of which no copy reached the model is left to notRead.
void ReverseContext::warnOfValuesNotRead(const model::Model& model) {
  reach(model);
  // One more than the highest order number, so the tables below can be indexed by it: orders 4 and
  // 9 give a size of 10.
  std::uint64_t orders = 0;
  for (const auto& read : m_reads) {
    orders = std::max(orders, read.order + 1);
  }
  constexpr std::uint32_t none = ~std::uint32_t{0};
  // The fields read by hand, chained by input object.
  std::vector<std::uint32_t> firstByHand(orders, none);
  std::vector<std::uint32_t> nextByHand(m_fieldsReadByHand.size(), none);
  for (std::uint32_t j = 0; j < m_fieldsReadByHand.size(); ++j) {
    // Fields marked on an object without any record lie beyond the tables or are never asked for,
    // so they can be dropped here.
    if (const std::uint64_t k = m_fieldsReadByHand[j].first; k < orders) {
      // The newest mark goes to the head of its object's chain. Marks 0 and 2 on object 7 give
      // firstByHand[7] = 2, nextByHand[2] = 0 and nextByHand[0] = none.
      nextByHand[j] = firstByHand[k];
      firstByHand[k] = j;
    }
  }
  const auto readByHand = [&](std::uint64_t order, unsigned i) {
    for (std::uint32_t j = firstByHand[order]; j != none; j = nextByHand[j]) {
      if (m_fieldsReadByHand[j].second == i) {
        return true;
      }
    }
    return false;
  };
  const auto holds = [](const detail::WorkspaceObject_Impl& object, unsigned i) {
    // Looks at the stored text, so a pointer counts as held when something is stored for it. The
    // index is checked first because trailing fields may not be stored.
    const auto& fields = object.storedFields();
    return i < fields.size() && !fields[i].empty();
  };
  // An object one of whose copies in the model leaves none of its values
  // unread lost none to all of them: only the rest are looked at whole.
  const auto leavesNone = [&](const Read& read) {
    const auto& input = *read.input;
    const auto& plan = *read.plan;
    const auto kept = [&](unsigned target) { return holds(*read.reached, target); };
    // True when no untaken field of the input holds a value and every filled pointer field arrived
    // in at least one of its targets. Fields marked as read by hand are excused from both.
    return std::none_of(plan.untaken.begin(), plan.untaken.end(),
                        [&](unsigned i) { return holds(input, i) && !readByHand(read.order, i); })
           && std::none_of(plan.pointers.begin(), plan.pointers.end(), [&](const auto& pointer) {
                return holds(input, pointer.first) && std::none_of(pointer.second.begin(), pointer.second.end(), kept)
                       && !readByHand(read.order, pointer.first);
              });
  };
  enum : std::uint8_t
  {
    // An object goes from unseen to leaving at its first copy that loses something, and to whole
    // at the first that loses nothing. It does not come back from whole, so the order of its
    // copies makes no difference.
    unseen,
    leaving,
    whole
  };
  std::vector<std::uint8_t> state(orders, unseen);
  std::size_t leavingCount = 0;
  for (const auto& read : m_reads) {
    auto& seen = state[read.order];
    if (read.plan == nullptr || read.reached == nullptr || seen == whole) {
      continue;
    }
    if (leavesNone(read)) {
      // Only an object already counted as leaving is taken off the count; one going straight from
      // unseen to whole was never added.
      leavingCount -= seen == leaving ? 1 : 0;
      seen = whole;
    } else if (seen == unseen) {
      ++leavingCount;
      seen = leaving;
    }
  }
  // When every object has one copy that lost nothing, the closer check and all its tables are
  // skipped.
  if (leavingCount == 0) {
    return;
  }
  // Their copies that reached the model, by object in the order of its first copy.
  struct Copy
  {
    const CopiedFields* fields;
    const detail::WorkspaceObject_Impl* made;
  };
  std::vector<std::uint32_t> slotOf(orders, none);
  std::vector<std::vector<Copy>> copiesOf;
  std::vector<const detail::WorkspaceObject_Impl*> inputOf;
  for (const auto& read : m_reads) {
    if (read.plan == nullptr || read.reached == nullptr || state[read.order] != leaving) {
      continue;
    }
    auto& slot = slotOf[read.order];
    // Slots are given out as objects first appear, so copiesOf and inputOf stay in step and the
    // warnings follow the order of reading.
    if (slot == none) {
      slot = static_cast<std::uint32_t>(copiesOf.size());
      copiesOf.emplace_back();
      inputOf.push_back(read.input);
    }
    copiesOf[slot].push_back({&read.plan->fields, read.reached});
  }
  // A check depends on the input type and on the exact row of copies made of it, so both form the
  // key, and objects copied in the same way share one.
  std::map<std::pair<const void*, std::vector<const CopiedFields*>>, ValueCheck> checks;
  // Input objects come grouped by type: the check wanted is mostly the last one's.
  const ValueCheck* check = nullptr;
  const void* checkedType = nullptr;
  std::vector<const CopiedFields*> checkedCopies;
  std::vector<const CopiedFields*> copies;
  for (std::uint32_t slot = 0; slot < copiesOf.size(); ++slot) {
    const detail::WorkspaceObject_Impl& input = *inputOf[slot];
    const auto& members = copiesOf[slot];
    copies.clear();
    for (const auto& member : members) {
      copies.push_back(member.fields);
    }
    const IddObject& idd = input.iddObject();
    // The key is looked up only when the type or the copies differ from the object before. The
    // pointer to the check stays valid because map elements do not move.
    if (check == nullptr || checkedType != &idd.impl() || checkedCopies != copies) {
      auto known = checks.find({&idd.impl(), copies});
      if (known == checks.end()) {
        std::vector<const IddObject*> targetTypes;
        for (const auto& member : members) {
          targetTypes.push_back(&member.made->iddObject());
        }
        known = checks.emplace(std::pair{&idd.impl(), copies}, valueCheck(idd, copies, targetTypes)).first;
      }
      check = &known->second;
      checkedType = &idd.impl();
      checkedCopies = copies;
    }
    const auto holdsUnread = [&](unsigned i) { return holds(input, i) && !readByHand(input.order(), i); };
    // A value the input holds counts as lost unless the model holds it by other means.
    const auto lost = [&](unsigned i) -> std::optional<std::string> {
      const auto field = idd.getField(i);
      const auto value = input.getString(i);
      // A value is no loss if it is empty, the field's default, expressed by the model's
      // structure, or written by the export in any case. The costliest test comes last and is
      // reached only if the others fail.
      if (!field || !value || value->empty() || isFieldDefault(*field, *value)
          || isHeldByStructure(idd.type(), field->name(), *value) || writtenAnyway(idd, i, *value)) {
        return std::nullopt;
      }
      return "'" + field->name() + "' ('" + *value + "')";
    };
    std::vector<std::string> unheld;
    std::vector<std::string> unnamed;
    for (const unsigned i : check->untaken) {
      if (!holdsUnread(i)) {
        continue;
      }
      if (auto text = lost(i)) {
        unheld.push_back(std::move(*text));
      }
    }
    for (const auto& [i, targets] : check->pointers) {
      if (!holdsUnread(i)) {
        continue;
      }
      // Lost where no copy kept it: a name the model could not point at,
      // whether the input's field pointed or named.
      const bool kept = std::any_of(targets.begin(), targets.end(),
                                    [&](const auto& target) { return holds(*members[target.first].made, target.second); });
      if (!kept) {
        if (auto text = lost(i)) {
          unnamed.push_back(std::move(*text));
        }
      }
    }
    if (unheld.empty() && unnamed.empty()) {
      continue;
    }
    const auto impl = std::const_pointer_cast<detail::WorkspaceObject_Impl>(input.shared_from_this());
    const std::string object = describe(*IdfObject::optionalCastImpl<IdfObject>(impl));
    // Values that an earlier warning about this object already names are taken out, which may
    // leave either list empty and its warning unsaid.
    for (auto* values : {&unheld, &unnamed}) {
      std::erase_if(*values, [&](const std::string& value) { return toldOf(object, value); });
    }
    if (!unheld.empty()) {
      warn(object + " is read without " + listed(unheld) + ": the model holds no such field");
    }
    if (!unnamed.empty()) {
      warn(object + " is read without " + listed(unnamed) + ": the model holds no object of that name");
    }
  }
}

namespace {

  // FNV-1a, a character at a time, so that every beginning of a text is hashed on the way.
  constexpr std::uint64_t hashStart = 14695981039346656037ull;
  std::uint64_t hashed(std::uint64_t hash, char c) {
    // The character is widened as unsigned: a negative char would otherwise set all the upper bits
    // of the hash.
    return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }

}  // namespace

// Whether a warning about the object already contains the value. The warnings are found through a
// hash of the words they begin with, so the cost does not grow with the number of warnings about
// other objects.
bool ReverseContext::toldOf(const std::string& object, const std::string& value) {
  // Each warning is indexed once, by every beginning of it that a space
  // follows, so that a value is checked against the object's warnings alone.
  if (m_indexedWarnings > m_warnings.size()) {
    // Fewer warnings than were indexed means that some were taken away, so the stored positions no
    // longer fit and the index starts again.
    m_warningsByBeginning.clear();
    m_indexedWarnings = 0;
  }
  for (; m_indexedWarnings < m_warnings.size(); ++m_indexedWarnings) {
    std::uint64_t hash = hashStart;
    for (const char c : m_warnings[m_indexedWarnings].logMessage()) {
      // At a space the hash covers the text before it. A warning "Zone 'A' is left out" is entered
      // under "Zone", "Zone 'A'", "Zone 'A' is" and "Zone 'A' is left".
      if (c == ' ') {
        m_warningsByBeginning[hash].push_back(m_indexedWarnings);
      }
      hash = hashed(hash, c);
    }
  }
  std::uint64_t hash = hashStart;
  for (const char c : object) {
    hash = hashed(hash, c);
  }
  const auto found = m_warningsByBeginning.find(hash);
  if (found == m_warningsByBeginning.end()) {
    return false;
  }
  const std::string beginning = object + " ";
  // Different texts can share a hash, so the beginning is compared in full before the value is
  // looked for.
  return std::any_of(found->second.begin(), found->second.end(), [&](std::size_t i) {
    const std::string& text = m_warnings[i].logMessage();
    return text.starts_with(beginning) && text.find(value) != std::string::npos;
  });
}

// Lists the input objects that left no trace in the model. An object counts as read if a copy of
// it reached the model or if it is part of one that did, unless it was marked as untranslated.
std::vector<IdfObject> ReverseContext::notRead(const model::Model& model) {
  reach(model);
  // Indexed by the input objects' order numbers.
  std::uint64_t orders = 0;
  for (const auto& record : m_reads) {
    orders = std::max(orders, record.order + 1);
  }
  for (const auto& [part, whole] : m_readWith) {
    orders = std::max({orders, part + 1, whole + 1});
  }
  std::vector<char> read(orders, 0);
  std::vector<std::uint64_t> reached;
  for (const auto& record : m_reads) {
    // Each order enters the list once, however many copies of the object reached the model.
    if (read[record.order] == 0 && record.reached != nullptr) {
      read[record.order] = 1;
      reached.push_back(record.order);
    }
  }
  // Parts of parts: each object read takes its parts along, once.
  constexpr std::uint32_t none = ~std::uint32_t{0};
  std::vector<std::uint32_t> firstPart(orders, none);
  std::vector<std::uint32_t> nextPart(m_readWith.size(), none);
  for (std::uint32_t j = 0; j < m_readWith.size(); ++j) {
    const auto [part, whole] = m_readWith[j];
    // Both indexes are checked before either table is touched. The chains are built as in
    // warnOfValuesNotRead, here from a whole to its parts.
    if (part < orders && whole < orders) {
      nextPart[j] = firstPart[whole];
      firstPart[whole] = j;
    }
  }
  while (!reached.empty()) {
    const std::uint64_t whole = reached.back();
    reached.pop_back();
    for (std::uint32_t j = firstPart[whole]; j != none; j = nextPart[j]) {
      // Testing the mark before pushing visits each part once, and it also ends the walk when two
      // objects name each other as parts.
      if (const std::uint64_t part = m_readWith[j].first; read[part] == 0) {
        read[part] = 1;
        reached.push_back(part);
      }
    }
  }
  // This comes after the walk, so it has the last word on the object itself, while parts already
  // reached through it stay read.
  for (const auto& object : m_untranslated) {
    if (const auto order = inputOrder(*object.getImpl()); order && *order < orders) {
      read[*order] = 0;
    }
  }
  // Mostly every object is read: then the input is not walked again.
  const auto isRead = [&](std::uint64_t order) { return order < orders && read[order] != 0; };
  const std::array<IddObjectType, 2> neverListed = {IddObjectType::Version, IddObjectType::GlobalGeometryRules};
  // Counts what is left without walking the input: 100 objects with 97 marked leave 3, and if 2 of
  // those are of the types never listed, 1 remains and the full walk is needed.
  std::size_t unread = m_inputStore->numObjects() - static_cast<std::size_t>(std::count(read.begin(), read.end(), 1));
  for (const auto type : neverListed) {
    for (const auto& object : m_inputStore->getObjectsByType(type)) {
      // Only an unmarked object is taken off, as a marked one was already subtracted above.
      unread -= isRead(object->order()) ? 0 : 1;
    }
  }
  if (unread == 0) {
    return {};
  }
  std::vector<IdfObject> result;
  for (const auto& input : m_inputStore->objects()) {
    const auto type = input->iddObjectType();
    if (!isRead(input->order())
        && std::find(neverListed.begin(), neverListed.end(), type) == neverListed.end()) {
      result.push_back(*IdfObject::optionalCastImpl<IdfObject>(input));
    }
  }
  return result;
}

namespace {

  // Whether the type's groups begin with three fields that store only numbers.
  bool takesOnlyCoordinates(const IddObject& idd) {
    // The fields of the first group follow right after the fixed ones, so the number of fixed
    // fields is the index of the first coordinate.
    const unsigned first = idd.numFields();
    if (idd.extensibleGroupSize() < 3) {
      return false;
    }
    for (unsigned k = 0; k < 3; ++k) {
      const auto field = idd.getField(first + k);
      // A field that can be autosized or autocalculated may hold a word in place of a number, so
      // such a type does not qualify.
      if (!field || field->properties().type != IddFieldType::RealType || field->properties().autosizable
          || field->properties().autocalculatable) {
        return false;
      }
    }
    return true;
  }

  // Whether each of the object's groups holds three coordinates that its
  // schema could only have stored as finite numbers. The schema's answer is
  // kept by type for the translation: every surface asks it.
  bool holdsFiniteCoordinates(const IdfObject& modelObject, std::unordered_map<const void*, bool>& coordinateTypes) {
    const IddObject idd = modelObject.iddObject();
    auto known = coordinateTypes.find(&idd.impl());
    if (known == coordinateTypes.end()) {
      known = coordinateTypes.emplace(&idd.impl(), takesOnlyCoordinates(idd)).first;
    }
    if (!known->second) {
      return false;
    }
    const unsigned first = idd.numFields();
    const unsigned size = idd.extensibleGroupSize();
    const unsigned count = modelObject.numExtensibleGroups();
    for (unsigned g = 0; g < count; ++g) {
      for (unsigned k = 0; k < 3; ++k) {
        // The index runs over whole groups: with 10 fixed fields and groups of 3, the y of the
        // third vertex (g = 2, k = 1) is 10 + 2 * 3 + 1 = 17.
        if (modelObject.isEmpty(first + g * size + k)) {
          return false;
        }
      }
    }
    return true;
  }

}  // namespace

// Makes sure that the model object holds the source's vertices in the model's order. If the field
// copy already brought them and no turning is needed, nothing is written; otherwise they are read,
// checked and set. False on the checked path means that the source has been warned of and marked
// as untranslated.
bool ReverseContext::setVertices(IdfObject& modelObject, const WorkspaceObject& source) {
  const IddObject idd = source.iddObject();
  const unsigned first = idd.numFields();
  const unsigned size = idd.extensibleGroupSize();
  const unsigned count = source.numExtensibleGroups();
  // The field copy brought the vertices over, and the model's schema checked
  // each: reading them again would cost a large input a parse per coordinate.
  if (!m_geometry->clockwise() && count >= 3 && size >= 3 && modelObject.numExtensibleGroups() == count
      && holdsFiniteCoordinates(modelObject, m_coordinateTypes)) {
    return true;
  }
  // Read by field index, without a handle per group.
  const auto coordinate = [&](unsigned group, unsigned k) {
    // Groups shorter than three fields have no such coordinate, and without this test the index
    // would run on into the next group.
    return k < size ? source.getDouble(first + group * size + k) : std::nullopt;
  };
  Vertices vertices;
  vertices.reserve(count);
  bool finite = true;
  for (unsigned g = 0; g < count; ++g) {
    const auto x = coordinate(g, 0);
    const auto y = coordinate(g, 1);
    const auto z = coordinate(g, 2);
    finite = finite && x && y && z && std::isfinite(*x) && std::isfinite(*y) && std::isfinite(*z);
    // The zeros only keep the list in step with the groups. A missing coordinate has already
    // cleared finite, so such a list is given up below and not written.
    vertices.push_back({x.value_or(0.0), y.value_or(0.0), z.value_or(0.0)});
  }
  if (vertices.size() < 3 || !finite) {
    warn(describe(source) + " is left out: it needs at least three vertices with finite coordinates");
    untranslated(source);
    return false;
  }
  // Checked after the vertices were found usable, so a copy with the right number of groups is not
  // accepted on its count alone.
  if (!m_geometry->clockwise() && modelObject.numExtensibleGroups() == vertices.size()) {
    return true;  // the field copy brought them over already
  }
  if (m_geometry->clockwise()) {
    // Input that lists its corners clockwise is turned round, as the copied order would make the
    // surface face the wrong way.
    std::reverse(vertices.begin(), vertices.end());
  }
  std::vector<std::vector<std::string>> groups;
  for (const auto& v : vertices) {
    groups.push_back({formatDouble(v.x), formatDouble(v.y), formatDouble(v.z)});
  }
  return modelObject.setExtensibleGroups(groups);
}

// Returns the name of the group for a shading type and space and makes that group on first use.
// The line break in the key keeps the type apart from the space's name.
std::string ReverseContext::shadingGroup(const std::string& type, const std::optional<std::string>& space) {
  const std::string key = type + "\n" + space.value_or("");
  if (const auto it = m_shadingGroups.find(key); it != m_shadingGroups.end()) {
    return it->second;
  }
  IdfObject group(IddObjectType::VT_ShadingSurfaceGroup);
  // Type "Space" in space "Core" gives "Core Space Shading", and type "Site" without a space gives
  // "Site Shading"; uniqueName adds a number if the name is taken.
  const std::string name = uniqueName((space ? *space + " " : std::string()) + type + " Shading");
  group.setName(name);
  setField(group, "Shading Surface Type", type);
  if (space) {
    setField(group, "Space Name", *space);
  }
  add(group);
  m_shadingGroups.emplace(key, name);
  return name;
}

// One space type is made per word, whatever its case, named by the spelling met first. Names are
// shared with the spaces, so the type for "Office" is called "Office 1" if a space already has
// that name.
std::string ReverseContext::spaceType(const std::string& word) {
  const std::string key = asciiUpper(word);
  if (const auto it = m_spaceTypes.find(key); it != m_spaceTypes.end()) {
    return it->second;
  }
  IdfObject type(IddObjectType::VT_SpaceType);
  const std::string name = uniqueName(word);
  type.setName(name);
  add(type);
  m_spaceTypes.emplace(key, name);
  return name;
}

void ReverseContext::warn(const std::string& message) {
  m_warnings.emplace_back(LogLevel::Warn, reverseChannel, message);
}

// Gives the text of a field as it stood in the file, found by type and name. Without a file, or
// for an object without a name to look up, it is empty.
std::string ReverseContext::fileText(const WorkspaceObject& object, unsigned index) {
  if (m_file == nullptr || object.nameString().empty()) {
    return {};
  }
  if (m_fileObjects.empty()) {
    for (const auto& fileObject : m_file->objects()) {
      // The first of several objects with the same type and name is kept. The table points at the
      // file's own objects, so the file has to outlive this context.
      m_fileObjects.emplace(typeAndNameKey(fileObject.iddObject().name(), fileObject.nameString()), &fileObject);
    }
  }
  const auto found = m_fileObjects.find(typeAndNameKey(object.iddObject().name(), object.nameString()));
  return found == m_fileObjects.end() ? std::string() : found->second->getString(index).value_or("");
}

std::string ReverseContext::absence(const std::string& type, const std::string& name,
                                    const std::string& otherwise) const {
  const auto refused = m_refusedByReader.find(typeAndNameKey(type, name));
  // The reason completes a sentence begun by the caller, such as "names Zone 'A', which". For
  // anything the reader did not refuse the caller's own words come back, and spaceOf passes empty
  // ones to learn that there is nothing to tell.
  return refused == m_refusedByReader.end() ? otherwise : "was refused by the reader (" + refused->second + ")";
}

}  // namespace vantora::energyplus
