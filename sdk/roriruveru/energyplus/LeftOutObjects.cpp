#include <roriruveru/energyplus/LeftOutObjects.hpp>

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/energyplus/WrittenNodes.hpp>
#include <roriruveru/model/idd/BuildingSurface_Detailed_FieldEnums.hpp>
#include <roriruveru/model/idd/FenestrationSurface_Detailed_FieldEnums.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>
#include <roriruveru/model/idf/ValidityReport.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vantora::energyplus {

namespace {

  // Why the engine would refuse the object as written, or empty: a required
  // field left empty (a pointer whose target was left out reads as empty), or
  // a field the dictionary refuses at Draft.
  std::optional<std::string> incompleteness(const WorkspaceObject& object) {
    if (auto empty = emptyRequiredField(object)) {
      return empty;
    }
    const auto report = object.validityReport(StrictnessLevel::Draft);
    if (!report.isValid()) {
      std::string reasons;
      for (const auto& error : report.errors()) {
        reasons += (reasons.empty() ? "" : "; ") + error.message;
      }
      return reasons;
    }
    return std::nullopt;
  }

  // The fields that name an object by its type and name, "… Object Type"
  // then "… Name" (or "… Object Name"): among an object's own fields, and
  // within a list's entry.
  struct NamingFields
  {
    std::vector<unsigned> fields;
    std::vector<unsigned> entryOffsets;
  };

  bool namesByTypeAndName(const IddField& type, const IddField& name) {
    constexpr std::string_view tail = " Object Type";
    const std::string& text = type.name();
    if (text.size() <= tail.size() || text.compare(text.size() - tail.size(), tail.size(), tail) != 0) {
      return false;
    }
    // "… Name" or, as some terminals and units have it, "… Object Name".
    const std::string head = text.substr(0, text.size() - tail.size());
    return istringEqual(name.name(), head + " Name") || istringEqual(name.name(), head + " Object Name");
  }

  const NamingFields& namingFieldsOf(const IddObject& idd) {
    thread_local std::unordered_map<const void*, NamingFields> known;
    auto [it, added] = known.try_emplace(&idd.impl());
    if (added) {
      const auto fields = idd.nonextensibleFields();
      for (unsigned i = 0; i + 1 < fields.size(); ++i) {
        if (namesByTypeAndName(fields[i], fields[i + 1])) {
          it->second.fields.push_back(i);
        }
      }
      const auto entry = idd.extensibleGroup();
      for (unsigned i = 0; i + 1 < entry.size(); ++i) {
        if (namesByTypeAndName(entry[i], entry[i + 1])) {
          it->second.entryOffsets.push_back(i);
        }
      }
    }
    return it->second;
  }

  // The engine types whose objects name others by type and name.
  const std::vector<IddObjectType>& typesThatName() {
    static const std::vector<IddObjectType> types = engineTypesWhere([](const IddObject& idd) {
      const auto& naming = namingFieldsOf(idd);
      return !naming.fields.empty() || !naming.entryOffsets.empty();
    });
    return types;
  }

  std::string typeAndName(const std::string& type, const std::string& name) {
    return asciiUpper(type) + '\n' + asciiUpper(name);
  }

  // Calls `visit(object, field, entry)` for each pair of fields by which an
  // object of the workspace, but those of `skipped`, names another by its
  // type and name: `field` is the type's index, `entry` the list entry it
  // stands in, or -1.
  template <typename Visit>
  void forEachNaming(const Workspace& workspace, const std::unordered_set<Handle>& skipped, Visit visit) {
    for (const auto& type : typesThatName()) {
      for (const auto& object : workspace.getObjectsByType(type)) {
        if (skipped.count(object.handle()) != 0) {
          continue;
        }
        const IddObject idd = object.iddObject();
        const auto& naming = namingFieldsOf(idd);
        for (const unsigned field : naming.fields) {
          visit(object, field, -1);
        }
        for (unsigned entry = 0; entry < object.numExtensibleGroups(); ++entry) {
          for (const unsigned offset : naming.entryOffsets) {
            visit(object, idd.numFields() + entry * idd.extensibleGroupSize() + offset, static_cast<int>(entry));
          }
        }
      }
    }
  }

  // The (type, name) key of what the pair of fields from `field` names.
  std::string namedBy(const WorkspaceObject& object, unsigned field) {
    return typeAndName(object.getString(field).value_or(""), object.getString(field + 1).value_or(""));
  }

  // What an object that names one being left out needs to stay whole.
  struct Mend
  {
    WorkspaceObject object;
    std::set<unsigned> entries;                                // to drop
    std::vector<std::pair<unsigned, std::string>> passThroughs;  // a branch's members, with what they held
    std::optional<std::string> leaveOutBecause;
  };

  // The mends gathered, one for each object to make whole.
  class Mends
  {
   public:
    Mend& of(const WorkspaceObject& object) {
      const auto [it, added] = m_index.try_emplace(object.handle(), m_mends.size());
      if (added) {
        m_mends.push_back({object, {}, {}, std::nullopt});
      }
      return m_mends[it->second];
    }
    std::vector<Mend> take() { return std::exchange(m_mends, {}); }

   private:
    std::vector<Mend> m_mends;
    std::unordered_map<Handle, std::size_t> m_index;
  };

  // Mends of the objects that name one of `named` ((type, name) keys, see
  // typeAndName, with how each is told of) by its type and name: a list drops
  // its entry, a branch passes straight through in place of its member, any
  // other object goes too.
  void mendNamers(const Workspace& workspace, const std::unordered_map<std::string, std::string>& named,
                  const std::unordered_set<Handle>& skipped, Mends& mends) {
    forEachNaming(workspace, skipped, [&](const WorkspaceObject& object, unsigned field, int entry) {
      const auto gone = named.find(namedBy(object, field));
      if (gone == named.end()) {
        return;
      }
      if (entry < 0) {
        mends.of(object).leaveOutBecause =
          "its " + object.iddObject().getField(field + 1)->name() + " names " + gone->second + ", which is left out";
      } else if (object.iddObjectType() == IddObjectType::Branch) {
        mends.of(object).passThroughs.emplace_back(static_cast<unsigned>(entry), gone->second);
      } else {
        mends.of(object).entries.insert(static_cast<unsigned>(entry));
      }
    });
  }

  // How the objects that stay are made whole once `leaving` is left out: a
  // list drops its entries that name what leaves (or a required field of an
  // entry that points at it), and what names it by its type and name is
  // mended (see mendNamers).
  std::vector<Mend> mendsFor(const Workspace& workspace, const std::vector<WorkspaceObject>& leaving) {
    std::unordered_set<Handle> handles;
    std::unordered_map<std::string, std::string> described;
    for (const auto& object : leaving) {
      handles.insert(object.handle());
      described.emplace(typeAndName(object.iddObject().name(), object.nameString()), describe(object));
    }
    Mends mends;
    for (const auto& object : leaving) {
      for (const auto& source : object.sources()) {
        const IddObject idd = source.iddObject();
        if (handles.count(source.handle()) != 0 || !idd.isExtensible()) {
          continue;
        }
        for (unsigned i = idd.numFields(); i < source.numFields(); ++i) {
          const auto field = idd.getField(i);
          const auto target = field && field->isRequired() ? source.getTarget(i) : std::nullopt;
          if (target && target->handle() == object.handle()) {
            mends.of(source).entries.insert((i - idd.numFields()) / idd.extensibleGroupSize());
          }
        }
      }
    }
    mendNamers(workspace, described, handles, mends);
    return mends.take();
  }

  // The mends of the objects that name, by its type and name, an object the
  // input does not hold: one left out as the translation went (a water
  // coil's controller that its air loop's list named), as if it left now.
  std::vector<Mend> mendsForUnwritten(const Workspace& workspace) {
    const IddFile& dictionary = IddFactory::instance().getFile(IddFileType::EnergyPlus);
    std::unordered_map<std::string, std::string> unwritten;
    forEachNaming(workspace, {}, [&](const WorkspaceObject& object, unsigned field, int /*entry*/) {
      const std::string named = object.getString(field).value_or("");
      const std::string name = object.getString(field + 1).value_or("");
      const auto namedIdd = named.empty() || name.empty() ? std::nullopt : dictionary.getObject(named);
      if (namedIdd && !workspace.getObjectByTypeAndName(namedIdd->type(), name)) {
        unwritten.emplace(typeAndName(named, name), named + " '" + name + "'");
      }
    });
    Mends mends;
    if (!unwritten.empty()) {
      mendNamers(workspace, unwritten, {}, mends);
    }
    return mends.take();
  }

  // The parts that leaving objects alone used, a unit's fan and mixer: left
  // written, they would name the unit's nodes still. A part is what the
  // engine places on nodes; one that another object names by type and name
  // stays. Looks at the leaving objects from `from` on.
  std::vector<std::pair<WorkspaceObject, std::string>> partsOnlyOf(const Workspace& workspace,
                                                                   const std::vector<WorkspaceObject>& leaving,
                                                                   std::size_t from) {
    std::unordered_set<Handle> going;
    for (const auto& object : leaving) {
      going.insert(object.handle());
    }
    std::vector<std::pair<WorkspaceObject, std::string>> parts;
    std::unordered_map<std::string, std::size_t> partKeys;
    const IddFile& dictionary = IddFactory::instance().getFile(IddFileType::EnergyPlus);
    for (std::size_t i = from; i < leaving.size(); ++i) {
      const auto& owner = leaving[i];
      // What it points at, and what it names by type and name.
      std::vector<WorkspaceObject> targets;
      for (unsigned field = 0; field < owner.numFields(); ++field) {
        if (auto target = owner.getTarget(field)) {
          targets.push_back(std::move(*target));
        }
      }
      const IddObject ownerIdd = owner.iddObject();
      for (const unsigned field : namingFieldsOf(ownerIdd).fields) {
        const auto type = dictionary.getObject(owner.getString(field).value_or(""));
        const std::string name = owner.getString(field + 1).value_or("");
        if (auto named = type && !name.empty() ? workspace.getObjectByTypeAndName(type->type(), name) : std::nullopt) {
          targets.push_back(std::move(*named));
        }
      }
      for (const auto& target : targets) {
        if (going.count(target.handle()) != 0 || !placesNodes(target.iddObject())) {
          continue;
        }
        const auto sources = target.sources();
        if (!std::all_of(sources.begin(), sources.end(), [&](const WorkspaceObject& s) { return going.count(s.handle()) != 0; })) {
          continue;
        }
        going.insert(target.handle());
        partKeys.emplace(typeAndName(target.iddObject().name(), target.nameString()), parts.size());
        parts.emplace_back(target, describe(owner));
      }
    }
    if (parts.empty()) {
      return parts;
    }
    std::vector<bool> kept(parts.size(), false);
    forEachNaming(workspace, going, [&](const WorkspaceObject& object, unsigned field, int /*entry*/) {
      if (const auto found = partKeys.find(namedBy(object, field)); found != partKeys.end()) {
        kept[found->second] = true;
      }
    });
    std::vector<std::pair<WorkspaceObject, std::string>> result;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (!kept[i]) {
        result.push_back(std::move(parts[i]));
      }
    }
    return result;
  }

  // Whether an air loop lists the branch; else it is a plant loop's.
  bool isAirLoopBranch(const Workspace& workspace, const std::string& branch) {
    for (const auto& loop : workspace.getObjectsByType(IddObjectType(IddObjectType::AirLoopHVAC))) {
      const auto list = workspace.getObjectByTypeAndName(IddObjectType(IddObjectType::BranchList),
                                                         getField(loop, "Branch List Name").value_or(""));
      for (const auto& entry : list ? list->extensibleGroups() : std::vector<IdfExtensibleGroup>()) {
        if (istringEqual(entry.getString(0).value_or(""), branch)) {
          return true;
        }
      }
    }
    return false;
  }

  // The branch member passes its air or water straight from its inlet to its outlet.
  void passThrough(Workspace& workspace, ForwardContext& context, WorkspaceObject& branch, unsigned entry,
                   const std::string& what) {
    auto member = branch.getExtensibleGroup(entry);
    const IddObjectType type(isAirLoopBranch(workspace, branch.nameString()) ? IddObjectType::Duct
                                                                              : IddObjectType::Pipe_Adiabatic);
    IdfObject pass(type);
    pass.setName(context.uniqueName(type, member.getString(1).value_or("") + " Pass"));
    setField(pass, "Inlet Node Name", member.getString(2).value_or(""));
    setField(pass, "Outlet Node Name", member.getString(3).value_or(""));
    workspace.addObject(pass);
    member.setString(0, type.valueDescription());
    member.setString(1, pass.nameString());
    context.warn(describe(branch) + " passes straight through in place of " + what + ", which is left out");
  }

  // A zone's equipment keeps its cooling and heating order among what stays, counted from one.
  void renumberSequences(WorkspaceObject& list) {
    for (const char* field : {"Zone Equipment Cooling Sequence", "Zone Equipment Heating or No-Load Sequence"}) {
      const auto groupFields = list.iddObject().extensibleGroup();
      const auto at = std::find_if(groupFields.begin(), groupFields.end(), [&](const IddField& f) { return f.name() == field; });
      if (at == groupFields.end()) {
        continue;
      }
      const auto offset = static_cast<unsigned>(at - groupFields.begin());
      std::vector<std::pair<int, unsigned>> order;
      for (unsigned g = 0; g < list.numExtensibleGroups(); ++g) {
        order.emplace_back(list.getExtensibleGroup(g).getInt(offset).value_or(0), g);
      }
      std::stable_sort(order.begin(), order.end());
      for (unsigned rank = 0; rank < order.size(); ++rank) {
        list.getExtensibleGroup(order[rank].second).setInt(offset, static_cast<int>(rank + 1));
      }
    }
  }

  // Makes each mended object whole; answers the objects to leave out next,
  // with why, and those to look at again.
  void applyMends(Workspace& workspace, ForwardContext& context, std::vector<Mend>& mends,
                  std::vector<std::pair<WorkspaceObject, std::string>>& toLeaveOut,
                  std::vector<WorkspaceObject>& toCheck) {
    for (auto& mend : mends) {
      auto& object = mend.object;
      if (!object.initialized()) {
        continue;
      }
      if (mend.leaveOutBecause) {
        toLeaveOut.emplace_back(object, *mend.leaveOutBecause);
        continue;
      }
      for (const auto& [entry, what] : mend.passThroughs) {
        passThrough(workspace, context, object, entry, what);
      }
      for (auto entry = mend.entries.rbegin(); entry != mend.entries.rend(); ++entry) {
        // A list that needs the entry to hold any at all goes with it.
        const unsigned before = object.numExtensibleGroups();
        object.eraseExtensibleGroup(*entry);
        if (object.numExtensibleGroups() == before) {
          toLeaveOut.emplace_back(object, "it lists nothing but what is left out");
          break;
        }
      }
      if (object.iddObjectType() == IddObjectType::ZoneHVAC_EquipmentList) {
        renumberSequences(object);
      }
      toCheck.push_back(object);
    }
  }

  // A surface whose outside faces one that is not written (its space has no
  // zone, or it was left out) is written adiabatic, which the engine takes,
  // and an opening facing one that is not written faces none; an air boundary
  // goes instead (into `toLeaveOut`), as the engine takes one only between
  // two zones; the openings are settled once no wall is to go.
  void faceOnlyWhatIsWritten(Workspace& workspace, ForwardContext& context,
                             std::vector<std::pair<WorkspaceObject, std::string>>& toLeaveOut) {
    using Wall = BuildingSurface_DetailedFields;
    using Opening = FenestrationSurface_DetailedFields;
    const IddObjectType wallType(IddObjectType::BuildingSurface_Detailed);
    const IddObjectType openingType(IddObjectType::FenestrationSurface_Detailed);
    // What the surface faces, when that is not written.
    const auto unwritten = [&](const WorkspaceObject& object, unsigned field) -> std::optional<std::string> {
      std::string facing = object.getString(field).value_or("");
      if (facing.empty() || workspace.getObjectByTypeAndName(object.iddObjectType(), facing)) {
        return std::nullopt;
      }
      return facing;
    };
    for (auto& surface : workspace.getObjectsByType(wallType)) {
      if (!istringEqual(surface.getString(Wall::OutsideBoundaryCondition).value_or(""), "Surface")) {
        continue;
      }
      const auto facing = unwritten(surface, Wall::OutsideBoundaryConditionObject);
      if (!facing) {
        continue;
      }
      if (workspace.getObjectByTypeAndName(IddObjectType::Construction_AirBoundary,
                                           surface.getString(Wall::ConstructionName).value_or(""))) {
        toLeaveOut.emplace_back(surface, "it is an air boundary facing '" + *facing
                                           + "', which is left out, and the engine takes one only between two zones");
        continue;
      }
      surface.setString(Wall::OutsideBoundaryCondition, "Adiabatic");
      surface.setString(Wall::OutsideBoundaryConditionObject, "");
      context.warn(describe(surface) + " faces '" + *facing + "', which is left out: the engine gets it as adiabatic");
    }
    if (!toLeaveOut.empty()) {
      return;
    }
    for (auto& opening : workspace.getObjectsByType(openingType)) {
      if (const auto facing = unwritten(opening, Opening::OutsideBoundaryConditionObject)) {
        opening.setString(Opening::OutsideBoundaryConditionObject, "");
        context.warn(describe(opening) + " faces '" + *facing + "', which is left out: the engine gets it facing none");
      }
    }
  }

  // Leaves out `toLeaveOut` and what `toCheck` holds that the engine would
  // refuse, then what that leaves incomplete in turn (see leaveOutIncomplete).
  void leaveOutUntilWhole(Workspace& workspace, ForwardContext& context, std::vector<WorkspaceObject> toCheck,
                          std::vector<std::pair<WorkspaceObject, std::string>> toLeaveOut,
                          const std::vector<ForwardContext::SetAside>& setAside) {
    auto aside = setAside.begin();
    while (!toCheck.empty() || !toLeaveOut.empty() || aside != setAside.end()) {
      std::vector<Handle> incomplete;
      std::vector<WorkspaceObject> leaving;
      std::unordered_set<Handle> affected;
      const auto leave = [&](const WorkspaceObject& object, const std::string& reason) {
        context.warn(describe(object) + " is left out: " + reason);
        incomplete.push_back(object.handle());
        leaving.push_back(object);
        for (const auto& source : object.sources()) {
          affected.insert(source.handle());
        }
      };
      for (const auto& [object, reason] : toLeaveOut) {
        if (object.initialized()) {
          leave(object, reason);
        }
      }
      toLeaveOut.clear();
      for (std::size_t i = 0; i <= toCheck.size(); ++i) {
        for (; aside != setAside.end() && aside->place == i; ++aside) {
          context.warn(describe(aside->engine) + " is left out: " + aside->reason);
        }
        if (i == toCheck.size()) {
          break;
        }
        const auto& object = toCheck[i];
        if (std::find(incomplete.begin(), incomplete.end(), object.handle()) != incomplete.end()) {
          continue;
        }
        if (const auto reason = incompleteness(object)) {
          leave(object, *reason);
        }
      }
      aside = setAside.end();
      toCheck.clear();
      for (std::size_t from = 0; from < leaving.size();) {
        const std::size_t end = leaving.size();
        for (const auto& [part, owner] : partsOnlyOf(workspace, leaving, from)) {
          leave(part, "it is part of " + owner + ", which is left out");
        }
        from = end;
      }
      if (incomplete.empty()) {
        faceOnlyWhatIsWritten(workspace, context, toLeaveOut);
        if (!toLeaveOut.empty()) {
          continue;
        }
        break;
      }
      auto mends = mendsFor(workspace, leaving);
      workspace.removeObjects(incomplete);
      applyMends(workspace, context, mends, toLeaveOut, toCheck);
      if (!affected.empty()) {
        for (auto& object : workspace.objects()) {
          if (affected.count(object.handle()) != 0) {
            toCheck.push_back(std::move(object));
          }
        }
      }
    }
  }

}  // namespace

void leaveOutIncomplete(Workspace& workspace, ForwardContext& context,
                        const std::vector<ForwardContext::SetAside>& setAside) {
  std::vector<WorkspaceObject> toCheck = workspace.objects();
  std::vector<std::pair<WorkspaceObject, std::string>> toLeaveOut;
  // What names an object left out before it was written is made whole first.
  auto unwritten = mendsForUnwritten(workspace);
  std::vector<WorkspaceObject> mended;
  applyMends(workspace, context, unwritten, toLeaveOut, mended);
  leaveOutUntilWhole(workspace, context, std::move(toCheck), std::move(toLeaveOut), setAside);
}

void leaveOut(Workspace& workspace, ForwardContext& context,
              std::vector<std::pair<WorkspaceObject, std::string>> objects) {
  leaveOutUntilWhole(workspace, context, {}, std::move(objects), {});
}

}  // namespace vantora::energyplus
