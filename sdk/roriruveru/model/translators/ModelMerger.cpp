/*
 * Pairs the objects of two models and rewrites the current one to follow the new one's geometry. A
 * caller passes mergeModels a handle map, its own or one from suggestHandleMapping, and a Merge
 * object does the work in one run: accept pairs, remove what is unmapped, give new objects
 * counterparts, then copy fields and links. The steps share a map from new handles to current
 * ones, which the earlier steps fill and resolve reads and extends when a link leads to a
 * resource. Two tables by object type decide what is copied and what may be removed.
 */
#include <roriruveru/model/translators/ModelMerger.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>

#include <algorithm>
#include <set>
#include <unordered_map>

namespace vantora::model {

namespace {

  constexpr const char* channel = "vantora.model.ModelMerger";

  // How a paired object takes the new one's fields.
  enum class Take
  {
    Everything,  // names, geometry and links: the new object stands for the old
    NameOnly,    // the name, and links the new object sets
  };

  // One row of the merge rules for a type. The rows' order matters to run, which makes and fills
  // objects row by row.
  struct MergedType
  {
    IddObjectType type;
    Take take;
    // False for thermal zones and interior partitions: those stay in the current model even when
    // the map leaves them out.
    bool removedWhenUnmapped;
  };

  // In the order objects are made, parents before children.
  const MergedType mergedTypes[] = {
    {IddObjectType::VT_BuildingStory, Take::Everything, true},
    {IddObjectType::VT_ThermalZone, Take::NameOnly, false},
    {IddObjectType::VT_Space, Take::Everything, true},
    {IddObjectType::VT_Surface, Take::Everything, true},
    {IddObjectType::VT_SubSurface, Take::Everything, true},
    {IddObjectType::VT_ShadingSurfaceGroup, Take::Everything, true},
    {IddObjectType::VT_ShadingSurface, Take::Everything, true},
    {IddObjectType::VT_InteriorPartitionSurfaceGroup, Take::Everything, false},
    {IddObjectType::VT_InteriorPartitionSurface, Take::Everything, false},
  };

  // The model's one-of-a-kind objects: they always pair, and take only these fields.
  const std::pair<IddObjectType, std::vector<std::string>> uniqueTypes[] = {
    {IddObjectType::VT_Building, {"Name", "North Axis", "Default Construction Set Name"}},
    {IddObjectType::VT_Site, {"Name", "Latitude", "Longitude"}},
    {IddObjectType::VT_Facility, {"Name"}},
  };

  // Types whose objects the new model's geometry names and the merge matches
  // by name or copies in.
  bool isGeometryType(IddObjectType type) {
    return std::any_of(std::begin(mergedTypes), std::end(mergedTypes),
                       [&](const MergedType& m) { return m.type == type; });
  }

  // Lets resolve refuse to copy a second building, site or facility into the current model just
  // because a link names one.
  bool isUniqueType(IddObjectType type) {
    return std::any_of(std::begin(uniqueTypes), std::end(uniqueTypes), [&](const auto& u) { return u.first == type; });
  }

  // Stories, zones and groups alone do not count: a model with ten stories and no space or surface
  // still gives false, and mergeModels then stops before anything is removed.
  bool hasGeometry(const Model& model) {
    for (const auto type : {IddObjectType::VT_Space, IddObjectType::VT_Surface, IddObjectType::VT_SubSurface,
                            IddObjectType::VT_ShadingSurface, IddObjectType::VT_InteriorPartitionSurface}) {
      if (model.numObjectsOfType(type) > 0) {
        return true;
      }
    }
    return false;
  }

  class Merge
  {
   public:
    Merge(Model& current, const Model& incoming, std::vector<LogMessage>& warnings)
      : m_current(current), m_new(incoming), m_warnings(warnings) {}

    // Removal comes before counterpart adds anything, because added objects are not in
    // m_mappedCurrent and a later removal would take them away again.
    void run(const std::map<UUID, UUID>& mapping) {
      acceptPairs(mapping);
      pairUniqueObjects();
      removeUnmapped();
      // First every geometry object gets its counterpart, so links among them resolve.
      std::vector<std::pair<WorkspaceObject, WorkspaceObject>> pairs;
      // A surface may name an adjacent surface that comes later in the list, so no link is set
      // until this loop has finished.
      for (const auto& merged : mergedTypes) {
        for (const auto& object : m_new.getObjectsByType(merged.type)) {
          pairs.emplace_back(object, counterpart(object));
        }
      }
      // The table is walked again because the pairs hold no Take value; the row that matches an
      // object's type supplies it.
      for (const auto& merged : mergedTypes) {
        for (const auto& [incoming, target] : pairs) {
          if (incoming.iddObjectType() == merged.type) {
            take(incoming, target, merged.take);
          }
        }
      }
      // Unique objects are not in mergedTypes, so they get no counterpart and take only their
      // listed fields, and only if both models have one.
      for (const auto& [type, fields] : uniqueTypes) {
        auto incoming = m_new.getObjectsByType(type);
        auto existing = m_current.getObjectsByType(type);
        if (!incoming.empty() && !existing.empty()) {
          takeFields(incoming.front(), existing.front(), fields);
        }
      }
    }

   private:
    void warn(const std::string& message) { m_warnings.emplace_back(LogLevel::Warn, channel, message); }

    // The type as a modeller reads it ("Space", not "VT:Space") and the name.
    static std::string describe(const WorkspaceObject& object) {
      std::string type = object.iddObject().name();
      if (const auto colon = type.find(':'); colon != std::string::npos) {
        type.erase(0, colon + 1);
      }
      return type + " '" + object.nameString() + "'";
    }

    // Checks the caller's map and turns it round to new -> current. A current object whose pair is
    // ignored stays unmapped, so removeUnmapped drops it if its type is one that is removed.
    void acceptPairs(const std::map<UUID, UUID>& mapping) {
      std::set<Handle> taken;
      for (const auto& [currentHandle, newHandle] : mapping) {
        const auto current = m_current.getObject(currentHandle);
        const auto incoming = m_new.getObject(newHandle);
        // An editor pairs what it drew new with a handle of its own: that
        // object is simply added, and a pair naming nothing on either side
        // carries nothing to merge.
        if (!current) {
          continue;
        }
        if (!incoming) {
          warn(describe(*current) + " is paired with an object that is not in the new model; the pair is ignored");
          continue;
        }
        if (current->iddObjectType() != incoming->iddObjectType()) {
          warn("The pair of " + describe(*current) + " and " + describe(*incoming)
               + " joins objects of different types; it is ignored");
          continue;
        }
        // Map keys already make each current handle unique, but two of them may name the same new
        // object. The one with the lower current handle is met first and wins.
        if (!taken.insert(newHandle).second) {
          warn(describe(*incoming) + " is paired twice; only its first pair counts");
          continue;
        }
        m_newToCurrent.emplace(newHandle, currentHandle);
        m_mappedCurrent.insert(currentHandle);
      }
    }

    void pairUniqueObjects() {
      for (const auto& [type, fields] : uniqueTypes) {
        auto incoming = m_new.getObjectsByType(type);
        auto existing = m_current.getObjectsByType(type);
        if (!incoming.empty() && !existing.empty()) {
          // Assignment rather than emplace, so this pairing overrides whatever the caller's map
          // said about the new building, site or facility.
          m_newToCurrent[incoming.front().handle()] = existing.front().handle();
        }
      }
    }

    void removeUnmapped() {
      // Handles are gathered first and removed in one call, so the model does not change while its
      // objects are being listed.
      std::vector<Handle> doomed;
      for (const auto& merged : mergedTypes) {
        if (!merged.removedWhenUnmapped) {
          continue;
        }
        for (const auto& object : m_current.getObjectsByType(merged.type)) {
          if (m_mappedCurrent.count(object.handle()) == 0) {
            doomed.push_back(object.handle());
          }
        }
      }
      m_current.removeObjects(doomed);
    }

    // The current object that stands for `incoming`: its pair when that is
    // still there (a removed parent may have taken it along), else a new copy.
    WorkspaceObject counterpart(const WorkspaceObject& incoming) {
      if (auto found = m_newToCurrent.find(incoming.handle()); found != m_newToCurrent.end()) {
        // The pair is looked up again because m_newToCurrent may still hold a handle whose object
        // has been removed.
        if (auto existing = m_current.getObject(found->second)) {
          return *existing;
        }
      }
      IdfObject blank(incoming.iddObjectType());
      auto added = m_current.addObject(blank);
      // Recording the copy here lets resolve send links to it, and a second call for the same
      // object returns it instead of adding another.
      m_newToCurrent[incoming.handle()] = added->handle();
      return *added;
    }

    // The current object a link of the new model should point at.
    std::optional<Handle> resolve(const WorkspaceObject& target) {
      if (auto found = m_newToCurrent.find(target.handle()); found != m_newToCurrent.end()) {
        if (m_current.getObject(found->second)) {
          return found->second;
        }
      }
      // Geometry and unique objects are not copied on account of a link. Without a live
      // counterpart the link has nowhere to go, and the caller leaves the target's field alone.
      if (isGeometryType(target.iddObjectType()) || isUniqueType(target.iddObjectType())) {
        return std::nullopt;
      }
      // A resource: one of the same type and name, or a copy.
      if (auto name = target.name()) {
        // A match by name is used as it stands: the current resource keeps its own fields even
        // where the new model's differ.
        if (auto same = m_current.getObjectByTypeAndName(target.iddObjectType(), *name)) {
          m_newToCurrent[target.handle()] = same->handle();
          return same->handle();
        }
      }
      auto copies = m_current.insertObjects({target});
      if (copies.empty()) {
        warn(describe(target) + " could not be copied into the model");
        return std::nullopt;
      }
      WorkspaceObject copy = copies.front();
      // Recorded before linkResources calls back into resolve, so resources that link to each
      // other end in this map instead of recursing without end.
      m_newToCurrent[target.handle()] = copy.handle();
      // The copy's own links (a construction's layers) resolve the same way.
      linkResources(target, copy);
      return copy.handle();
    }

    void linkResources(const WorkspaceObject& incoming, WorkspaceObject& copy) {
      for (unsigned i = 0; i < incoming.numFields(); ++i) {
        if (auto target = incoming.getTarget(i)) {
          if (auto resolved = resolve(*target)) {
            copy.setPointer(i, *resolved);
          }
        }
      }
    }

    // Copies one new object onto its counterpart, field by field. Field 0 is skipped, so the
    // target keeps its own, and field 1 is the name. Links go through resolve, since the new
    // model's handles mean nothing in the current one.
    void take(const WorkspaceObject& incoming, WorkspaceObject target, Take what) {
      const IddObject iddObject = incoming.iddObject();
      const unsigned count = iddObject.numFields();
      for (unsigned i = 1; i < count; ++i) {
        const auto link = incoming.getTarget(i);
        const bool linkField = iddObject.impl().isPointerField(i);
        if (linkField) {
          if (link) {
            if (auto resolved = resolve(*link)) {
              target.setPointer(i, *resolved);
            }
          } else if (what == Take::Everything) {
            // A link between geometry that the new model drops is dropped too.
            if (auto old = target.getTarget(i); old && isGeometryType(old->iddObjectType())) {
              target.setString(i, "");
            }
          }
          continue;
        }
        if (what == Take::NameOnly && i != 1) {
          continue;
        }
        const auto value = incoming.getString(i);
        if (i == 1 && value) {
          target.setName(*value);
        } else {
          // An empty field in the new object empties the target's field too, unlike takeFields,
          // which keeps the current value.
          target.setString(i, value.value_or(std::string()));
        }
      }
      if (what == Take::Everything) {
        std::vector<std::vector<std::string>> groups;
        for (const auto& group : incoming.extensibleGroups()) {
          groups.push_back(group.fields());
        }
        // When neither side has groups there is nothing to write. When only the target has them,
        // the empty list clears its old vertices.
        if (!groups.empty() || target.numExtensibleGroups() > 0) {
          if (!target.setExtensibleGroups(groups)) {
            warn(describe(target) + " did not take the new vertices");
          }
        }
      }
    }

    // Copies just the named fields and passes over those the new object leaves empty. A new site
    // with a latitude but no longitude changes the latitude and keeps the current longitude.
    void takeFields(const WorkspaceObject& incoming, WorkspaceObject target, const std::vector<std::string>& fields) {
      const IddObject iddObject = incoming.iddObject();
      for (const auto& field : fields) {
        const auto index = iddObject.getFieldIndex(field);
        if (!index || incoming.isEmpty(*index)) {
          continue;
        }
        if (auto link = incoming.getTarget(*index)) {
          if (auto resolved = resolve(*link)) {
            target.setPointer(*index, *resolved);
          }
        } else if (*index == 1) {
          target.setName(*incoming.getString(*index));
        } else {
          target.setString(*index, *incoming.getString(*index));
        }
      }
    }

    Model& m_current;
    const Model& m_new;
    std::vector<LogMessage>& m_warnings;
    // New handle to current handle, for accepted pairs, unique objects, added copies and resources
    // already resolved.
    std::unordered_map<Handle, Handle> m_newToCurrent;
    // Current handles from accepted pairs only; removeUnmapped spares these.
    std::set<Handle> m_mappedCurrent;
  };

}  // namespace

// Builds the map without changing either model. pairedCurrent keeps a current object from being
// given to two new ones, and new objects that match nothing are left out, so a merge adds them.
std::map<UUID, UUID> ModelMerger::suggestHandleMapping(const Model& currentModel, const Model& newModel) const {
  std::map<UUID, UUID> result;
  std::set<Handle> pairedCurrent;
  for (const auto& [type, fields] : uniqueTypes) {
    auto incoming = newModel.getObjectsByType(type);
    auto existing = currentModel.getObjectsByType(type);
    if (!incoming.empty() && !existing.empty()) {
      result[existing.front().handle()] = incoming.front().handle();
      pairedCurrent.insert(existing.front().handle());
    }
  }
  for (const auto& merged : mergedTypes) {
    // Handles are tried for the whole type before any name. Say current h1 is "Office", and the
    // new model has h9 "Office" and h1 "Hall": h1 pairs with "Hall", and h9 then finds "Office"
    // taken and stays unpaired.
    std::vector<WorkspaceObject> unpaired;
    for (const auto& incoming : newModel.getObjectsByType(merged.type)) {
      auto same = currentModel.getObject(incoming.handle());
      // The insert both tests and claims, so it must stand last: run earlier, it would claim an
      // object whose type does not fit.
      if (same && same->iddObjectType() == merged.type && pairedCurrent.insert(same->handle()).second) {
        result[same->handle()] = incoming.handle();
      } else {
        unpaired.push_back(incoming);
      }
    }
    for (const auto& incoming : unpaired) {
      const auto name = incoming.name();
      if (!name) {
        continue;
      }
      auto same = currentModel.getObjectByTypeAndName(merged.type, *name);
      if (same && pairedCurrent.insert(same->handle()).second) {
        result[same->handle()] = incoming.handle();
      }
    }
  }
  return result;
}

void ModelMerger::mergeModels(Model& currentModel, const Model& newModel, const std::map<UUID, UUID>& handleMapping) {
  m_errors.clear();
  m_warnings.clear();
  if (!hasGeometry(newModel)) {
    m_warnings.emplace_back(LogLevel::Warn, channel,
                            "The model to merge holds no spaces or surfaces; the current model is left as it was");
    return;
  }
  // Merge deletes and rewrites objects in one model while reading the other, so they must be two.
  // An empty model passed as both gets the warning above instead of this error.
  if (currentModel == newModel) {
    m_errors.emplace_back(LogLevel::Error, channel, "A model cannot be merged into itself");
    return;
  }
  Merge(currentModel, newModel, m_warnings).run(handleMapping);
}

}  // namespace vantora::model
