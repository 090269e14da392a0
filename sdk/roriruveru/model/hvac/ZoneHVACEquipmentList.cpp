/*
 * Keeps one zone's equipment in extensible groups, with a cooling number, a heating number and two
 * fraction schedule fields beside each equipment handle. The ordered getters read the groups into
 * entries and sort those, leaving the stored order untouched. Adding puts the new entry last in
 * both orders, and removing one renumbers the rest. dropFromEquipmentLists does this cleanup for
 * objects that are leaving the model, and handles water use connections as well.
 */
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>

#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/VT_ZoneHVAC_EquipmentList_FieldEnums.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace vantora::model {

namespace {

  using F = VT_ZoneHVAC_EquipmentListFields;
  // Offsets within one group, not within the whole object; fieldOfEntry turns them into object
  // field indexes. addEquipment pushes its values by position, so the first three offsets must
  // match the order of that push.
  constexpr unsigned equipmentField = 0;
  constexpr unsigned coolingField = 1;
  constexpr unsigned heatingField = 2;
  constexpr unsigned coolingFractionField = 3;
  constexpr unsigned heatingFractionField = 4;

  struct Entry
  {
    ModelObject equipment;
    int cooling;
    int heating;
  };

  // Groups without a target are left out, so an entry's position equals its group's index when
  // every group has a target.
  std::vector<Entry> entriesOf(const ModelObject& list) {
    std::vector<Entry> result;
    for (const auto& group : list.extensibleGroups()) {
      const auto target = group.getTarget(equipmentField);
      if (!target) {
        continue;
      }
      // A blank sequence reads as 0 and so sorts ahead of the entries numbered from 1.
      result.push_back({target->cast<ModelObject>(), group.getInt(coolingField).value_or(0),
                        group.getInt(heatingField).value_or(0)});
    }
    return result;
  }

  // The object's field index of one field of the equipment's entry.
  std::optional<unsigned> fieldOfEntry(const ModelObject& list, const ModelObject& equipment, unsigned field) {
    for (unsigned i = 0; i < list.numExtensibleGroups(); ++i) {
      const auto group = list.getExtensibleGroup(i);
      if (group.getTarget(equipmentField) == equipment) {
        return group.objectFieldIndex(field);
      }
    }
    return std::nullopt;
  }

  // The member pointer picks the cooling or heating number. Entries with equal numbers keep their
  // list order because the sort is stable, and sorting a by-value copy lets the equipment be moved
  // out afterwards.
  std::vector<ModelObject> ordered(std::vector<Entry> entries, int Entry::*sequence) {
    std::stable_sort(entries.begin(), entries.end(),
                     [sequence](const Entry& a, const Entry& b) { return a.*sequence < b.*sequence; });
    std::vector<ModelObject> result;
    for (auto& entry : entries) {
      result.push_back(std::move(entry.equipment));
    }
    return result;
  }

  // Sequences 1..n again, each order kept, after an entry left.
  void renumber(ModelObject& list) {
    const auto entries = entriesOf(list);
    // Cooling and heating are ranked independently. The groups stay where they are and only their
    // numbers change: cooling numbers 1, 4, 2 sort as positions 0, 2, 1 and are rewritten as 1, 3,
    // 2.
    for (int Entry::*sequence : {&Entry::cooling, &Entry::heating}) {
      std::vector<std::size_t> order(entries.size());
      std::iota(order.begin(), order.end(), 0);
      std::stable_sort(order.begin(), order.end(),
                       [&](std::size_t a, std::size_t b) { return entries[a].*sequence < entries[b].*sequence; });
      const unsigned field = sequence == &Entry::cooling ? coolingField : heatingField;
      for (std::size_t rank = 0; rank < order.size(); ++rank) {
        // Ranks count from 0 and sequences from 1.
        list.getExtensibleGroup(static_cast<unsigned>(order[rank])).setInt(field, static_cast<int>(rank + 1));
      }
    }
  }

}  // namespace

// The model comes from the zone, so the list and the zone it points to share one workspace.
ZoneHVACEquipmentList::ZoneHVACEquipmentList(const ThermalZone& zone) : ModelObject(iddObjectType(), zone.model()) {
  setPointer(F::ThermalZoneName, zone.handle());
}

std::optional<ThermalZone> ZoneHVACEquipmentList::thermalZone() const {
  return getModelObjectTarget<ThermalZone>(F::ThermalZoneName);
}

std::vector<ModelObject> ZoneHVACEquipmentList::equipment() const {
  std::vector<ModelObject> result;
  for (auto& entry : entriesOf(*this)) {
    result.push_back(std::move(entry.equipment));
  }
  return result;
}

std::vector<ModelObject> ZoneHVACEquipmentList::equipmentInCoolingOrder() const {
  return ordered(entriesOf(*this), &Entry::cooling);
}

std::vector<ModelObject> ZoneHVACEquipmentList::equipmentInHeatingOrder() const {
  return ordered(entriesOf(*this), &Entry::heating);
}

bool ZoneHVACEquipmentList::addEquipment(const ModelObject& equipment) {
  const auto listed = this->equipment();
  // Equipment listed already keeps its numbers and gets no second entry.
  if (std::find(listed.begin(), listed.end(), equipment) != listed.end()) {
    return true;
  }
  if (equipment.getImpl()->workspace() != getImpl()->workspace()) {
    return false;
  }
  // With two entries listed, the new one gets 3 in both orders. The fraction schedule fields are
  // not passed.
  const std::string next = std::to_string(listed.size() + 1);
  const unsigned before = numExtensibleGroups();
  pushExtensibleGroup({toString(equipment.handle()), next, next});
  return numExtensibleGroups() > before;
}

bool ZoneHVACEquipmentList::removeEquipment(const ModelObject& equipment) {
  for (unsigned i = 0; i < numExtensibleGroups(); ++i) {
    if (getExtensibleGroup(i).getTarget(equipmentField) == equipment) {
      eraseExtensibleGroup(i);
      // Renumbering follows the erase so that the gap left in each order closes.
      renumber(*this);
      return true;
    }
  }
  return false;
}

std::optional<Schedule> ZoneHVACEquipmentList::sequentialCoolingFractionSchedule(const ModelObject& equipment) const {
  const auto index = fieldOfEntry(*this, equipment, coolingFractionField);
  // Equipment that is not listed has no index, which gives the same empty result as an entry
  // without a schedule.
  return index ? getModelObjectTarget<Schedule>(*index) : std::nullopt;
}

std::optional<Schedule> ZoneHVACEquipmentList::sequentialHeatingFractionSchedule(const ModelObject& equipment) const {
  const auto index = fieldOfEntry(*this, equipment, heatingFractionField);
  return index ? getModelObjectTarget<Schedule>(*index) : std::nullopt;
}

bool ZoneHVACEquipmentList::setSequentialCoolingFractionSchedule(const ModelObject& equipment, const Schedule& schedule) {
  const auto index = fieldOfEntry(*this, equipment, coolingFractionField);
  // The index is tested first, so unlisted equipment returns false before it is dereferenced.
  return index && setScheduleTo(*index, schedule, "ZoneHVACEquipmentList", "Sequential Cooling Fraction");
}

bool ZoneHVACEquipmentList::setSequentialHeatingFractionSchedule(const ModelObject& equipment, const Schedule& schedule) {
  const auto index = fieldOfEntry(*this, equipment, heatingFractionField);
  return index && setScheduleTo(*index, schedule, "ZoneHVACEquipmentList", "Sequential Heating Fraction");
}

namespace detail {

  // The full set of leaving objects is gathered first, so that lists which are being removed too
  // can be told apart from those that stay.
  void dropFromEquipmentLists(const std::vector<ImplPtr>& removed) {
    std::unordered_set<const vantora::detail::WorkspaceObject_Impl*> leaving;
    for (const auto& object : removed) {
      leaving.insert(object.get());
    }
    for (const auto& object : removed) {
      for (const auto& source : object->sources()) {
        const auto type = source->iddObjectType();
        // A list that is leaving needs no cleanup, and sources of other types are not touched
        // here.
        if (leaving.count(source.get()) != 0
            || (type != IddObjectType::VT_ZoneHVAC_EquipmentList && type != IddObjectType::VT_WaterUse_Connections)) {
          continue;
        }
        ModelObject list = *IdfObject::optionalCastImpl<ModelObject>(source);
        const std::string text = toString(object->handle());
        const unsigned first = list.numNonextensibleFields();
        const unsigned size = list.iddObject().extensibleGroupSize();
        // Runs from the last group down, because an erase shifts the groups behind it and those
        // have been visited already.
        for (unsigned group = list.numExtensibleGroups(); group-- > 0;) {
          // The handle is the first field of its group. With 2 leading fields and groups of 5,
          // group 1 starts at field 2 + 1 * 5 = 7.
          if (source->storedFields()[first + group * size] == text) {
            source->eraseExtensibleGroup(group);
          }
        }
        // Water use connections carry no sequence numbers, so erasing the group is enough for
        // them.
        if (type == IddObjectType::VT_ZoneHVAC_EquipmentList) {
          renumber(list);
        }
      }
    }
  }

}  // namespace detail

}  // namespace vantora::model
