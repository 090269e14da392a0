/*
 * Logs during an import which input object went into which model object, and works out for each
 * kind of field copy what it leaves behind. The read methods append to lists that know input
 * objects by order number and ignore objects of another workspace. Whether a model object survived
 * is settled only by reach, which has to run after the last read and before anyone looks at the
 * reached pointers. describeRead goes the other way, from a model object back to its input, over
 * an index it extends when asked.
 */
#include <roriruveru/energyplus/ReadRecord.hpp>

#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <algorithm>
#include <set>

namespace vantora::energyplus {

namespace {

  // Fields whose values the translation places itself: what a surface or
  // load lies in, and the nodes the loops are rebuilt from.
  bool isPlaceOrNode(const IddField& field) {
    static const std::set<std::string> places = {"Zone Name", "Zone or ZoneList Name", "Space Name",
                                                 "Space or SpaceList Name",
                                                 "Zone or ZoneList or Space or SpaceList Name"};
    return field.type() == IddFieldType(IddFieldType::NodeType) || places.count(field.name()) != 0;
  }

  // The model object a read went into, while the model (`store`) holds it,
  // and so keeps it alive: refused or removed objects are not in it.
  const detail::WorkspaceObject_Impl* heldBy(const detail::Workspace_Impl* store,
                                             const std::weak_ptr<detail::WorkspaceObject_Impl>& made) {
    const auto object = made.lock();
    return object && object->workspace() == store ? object.get() : nullptr;
  }

}  // namespace

// Turns the copies around, from (source, target) pairs per copy to a list of (copy, target) per
// source field, and sorts the fields by it. If field 3 goes to field 5 of copy 0 and field 2 of
// copy 1, targets[3] is {(0, 5), (1, 2)}, and field 3 is listed under pointers only if both
// targets are pointer fields.
ValueCheck valueCheck(const IddObject& idd, const std::vector<const CopiedFields*>& copies,
                      const std::vector<const IddObject*>& targetTypes, bool typesOfTaken) {
  const unsigned count = idd.numFields();
  std::vector<char> taken(count, 0);
  std::vector<std::vector<std::pair<std::size_t, unsigned>>> targets(count);
  for (std::size_t k = 0; k < copies.size(); ++k) {
    for (const auto& [source, target] : copies[k]->fields) {
      // A source index past the type's own fields would write outside taken and targets.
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
    // The object's name, its place and its nodes are left out of both lists, whether a copy takes
    // them or not.
    if (!field || (definition.nameFieldIndex && *definition.nameFieldIndex == i) || isPlaceOrNode(*field)) {
      continue;
    }
    if (taken[i] == 0) {
      // A field that only names the type of the next one loses nothing when that next one is
      // taken, unless the caller asks for it to be listed.
      if (!(typesOfTaken && i + 1 < count && taken[i + 1] != 0 && namesTypeOfNext(idd, i))) {
        check.untaken.push_back(i);
      }
      continue;
    }
    // The field is taken, so its target list isn't empty and all_of can't hold for want of
    // targets. One target that is no pointer is enough to keep the field off the list.
    if (std::all_of(targets[i].begin(), targets[i].end(), [&](const auto& target) {
          return targetTypes[target.first]->impl().isPointerField(target.second);
        })) {
      check.pointers.emplace_back(i, std::move(targets[i]));
    }
  }
  return check;
}

// The store is kept as a plain pointer, so the input workspace must outlive the record.
ReadRecord::ReadRecord(const Workspace& input) : m_inputStore(input.getImpl<detail::Workspace_Impl>().get()) {
  // About one read per input object.
  m_reads.reserve(input.numObjects());
}

std::optional<std::uint64_t> ReadRecord::inputOrder(const detail::WorkspaceObject_Impl& input) const {
  if (input.workspace() != m_inputStore) {
    return std::nullopt;  // not of the input: never listed nor checked
  }
  return input.order();
}

void ReadRecord::readInto(const WorkspaceObject& input, const IdfObject& modelObject) {
  const auto source = input.getImpl();
  if (const auto order = inputOrder(*source)) {
    // The null plan marks a read without a copy by name: it shows that the object was read but
    // says nothing of its values.
    m_reads.push_back({modelObject.getImpl(), source.get(), *order, nullptr});
  }
}

void ReadRecord::readFieldsInto(const WorkspaceObject& input, const IdfObject& modelObject, const TranslationRow& row) {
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
  // Slots not yet filled hold a null plan, and the test for it keeps their default key from
  // matching.
  auto recent = std::find_if(m_recentCopies.begin(), m_recentCopies.end(),
                             [&](const auto& entry) { return entry.second != nullptr && entry.first == key; });
  if (recent == m_recentCopies.end()) {
    auto known = m_copyPlans.find(key);
    if (known == m_copyPlans.end()) {
      CopyPlan plan{copiedFields(sourceIdd, targetIdd, row, false), {}, {}};
      // What this copy alone leaves: all its copies together leave no more.
      auto check = valueCheck(sourceIdd, {&plan.fields}, {&targetIdd}, false);
      plan.untaken = std::move(check.untaken);
      for (auto& [index, targets] : check.pointers) {
        std::vector<unsigned> fields;
        for (const auto& target : targets) {
          // Only one copy was passed in, so the copy index is 0 throughout and just the target
          // field is kept.
          fields.push_back(target.second);
        }
        plan.pointers.emplace_back(index, std::move(fields));
      }
      // A std::map doesn't move its entries when others are added, so the plan pointers in
      // m_recentCopies and m_reads stay valid.
      known = m_copyPlans.emplace(key, std::move(plan)).first;
    }
    // Moves each entry back by one and brings the oldest to the front, where it is overwritten: A
    // B C D becomes D A B C, then new A B C.
    std::rotate(m_recentCopies.rbegin(), m_recentCopies.rbegin() + 1, m_recentCopies.rend());
    m_recentCopies.front() = {key, &known->second};
    recent = m_recentCopies.begin();
  }
  m_reads.push_back({std::move(made), source.get(), *order, recent->second});
}

void ReadRecord::readWith(const WorkspaceObject& input, const WorkspaceObject& other) {
  const auto part = inputOrder(*input.getImpl());
  const auto whole = inputOrder(*other.getImpl());
  if (part && whole) {
    m_readWith.emplace_back(*part, *whole);
  }
}

void ReadRecord::readField(const WorkspaceObject& input, const std::string& fieldName) {
  // A name the type doesn't have is passed over silently.
  if (const auto index = input.iddObject().getFieldIndex(fieldName)) {
    readField(input, *index);
  }
}

void ReadRecord::readField(const WorkspaceObject& input, unsigned index) {
  if (const auto order = inputOrder(*input.getImpl())) {
    m_fieldsReadByHand.emplace_back(*order, index);
  }
}

void ReadRecord::readAlsoInto(const IdfObject& from, const IdfObject& into) {
  const auto second = from.getImpl<detail::WorkspaceObject_Impl>();
  // The count is taken before the loop, as the loop itself appends to m_reads and must not visit
  // its own additions. The added reads carry no plan, since the fields were not copied by name
  // into the second object.
  for (std::size_t i = 0, count = m_reads.size(); i < count; ++i) {
    if (m_reads[i].made.lock() == second) {
      m_reads.push_back({into.getImpl(), m_reads[i].input, m_reads[i].order, nullptr});
    }
  }
}

std::string ReadRecord::describeRead(const IdfObject& modelObject) const {
  // Indexed as reads come, on asking: mending may ask of every zone.
  for (; m_readsIndexed < m_reads.size(); ++m_readsIndexed) {
    // A read whose model object is already gone is left out of the index for good, as the position
    // moves past it either way.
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
      auto object = *IdfObject::optionalCastImpl<WorkspaceObject>(
        std::const_pointer_cast<detail::WorkspaceObject_Impl>(read.input->shared_from_this()));
      const bool named = istringEqual(object.nameString(), modelObject.nameString());
      // The first read stands in until one with the model object's own name turns up, which wins
      // and ends the search. With no read at all, the model object itself is described.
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

void ReadRecord::reach(const model::Model& model) {
  const auto* store = model.getImpl<detail::Workspace_Impl>().get();
  // Asking again costs nothing while the model and the number of reads are the same. An object
  // removed in between would not be noticed, so the model should be settled before the first call.
  if (m_reachedIn == store && m_reachedCount == m_reads.size()) {
    return;
  }
  for (auto& read : m_reads) {
    read.reached = heldBy(store, read.made);
  }
  m_reachedIn = store;
  m_reachedCount = m_reads.size();
}

}  // namespace vantora::energyplus
