#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <roriruveru/model/idf/HandlePositions.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>
#include <concepts>
#include <array>
#include <cctype>
#include <cstring>
#include <limits>
#include <list>
#include <map>
#include <tuple>
#include <unordered_set>

namespace vantora::detail {

namespace {

  bool isNumberedName(std::string_view candidate, std::string_view base) {
    if (candidate.size() < base.size() + 2 || candidate[base.size()] != ' ') {
      return false;
    }
    for (std::size_t i = base.size() + 1; i < candidate.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(candidate[i]))) {
        return false;
      }
    }
    return istringEqual(candidate.substr(0, base.size()), base);
  }

  std::vector<unsigned> pointerFieldIndices(const WorkspaceObject_Impl& object) {
    std::vector<unsigned> result;
    const auto& definition = object.iddObject().impl();
    const auto& fields = object.storedFields();
    for (unsigned i = 0; i < fields.size(); ++i) {
      if (!fields[i].empty() && definition.isPointerField(i)) {
        result.push_back(i);
      }
    }
    return result;
  }

  constexpr const char* channel = "vantora.Workspace";

  // Calls `use` with the object's name unless it has none or an empty one;
  // a name held as text is not copied first.
  template <typename Use>
  void forStoredName(const WorkspaceObject_Impl& object, Use use) {
    const auto nameIndex = object.iddObject().nameFieldIndex();
    if (!nameIndex) {
      return;
    }
    const auto& fields = object.storedFields();
    if (*nameIndex < fields.size() && !object.iddObject().impl().isPointerField(*nameIndex)) {
      if (!fields[*nameIndex].empty()) {
        use(fields[*nameIndex]);
      }
    } else if (const auto name = object.name(); name && !name->empty()) {
      use(*name);
    }
  }

  // Room for `more` elements without giving up the geometric growth: many
  // small additions in a row must not reallocate each time.
  template <typename Vector>
  void reserveMore(Vector& vector, std::size_t more) {
    if (vector.size() + more > vector.capacity()) {
      vector.reserve(std::max(vector.size() + more, 2 * vector.capacity()));
    }
  }

  template <typename Index>
    requires std::same_as<Index, HandleIndex> || std::same_as<Index, NameIndex>
  void reserveMore(Index& index, std::size_t more) {
    if (index.size() + more > index.capacity()) {
      index.reserve(std::max(index.size() + more, 2 * index.size()));
    }
  }

  // The name a store indexes the object under: its name field's text.
  std::string_view storedName(const WorkspaceObject_Impl& object) {
    const auto nameIndex = object.iddObject().nameFieldIndex();
    const auto& fields = object.storedFields();
    return nameIndex && *nameIndex < fields.size() ? std::string_view(fields[*nameIndex]) : std::string_view();
  }

}  // namespace

template <typename Visit>
void Workspace_Impl::forEachNamed(std::string_view name, Visit visit) const {
  m_byName.forEachWithHash(CaseBlindHash()(name), [&](WorkspaceObject_Impl* object) {
    if (istringEqual(storedName(*object), name)) {
      visit(object);
    }
  });
}

// ---------------------------------------------------------------- store

Workspace_Impl::Workspace_Impl(StrictnessLevel level, IddFileType fileType)
  : m_strictness(level), m_fileType(fileType), m_dictionary(fileType) {}

Workspace_Impl::~Workspace_Impl() {
  // Handles may outlive the store; they then stand for nothing. An object
  // that only the store holds goes with it, so nobody can see it reset.
  // The objects go in the order they came, which is mostly the order they lie
  // in memory: a large store is torn down walking its memory forwards
  // instead of jumping about it in hash order.
  std::vector<ImplPtr> owned(m_ordered.items.size());
  m_byHandle.takeAll([&](ImplPtr object) {
    if (object.use_count() > 1) {
      object->m_workspace = nullptr;
      object->m_handle = Handle();
      object->m_sources.clear();
    }
    const std::size_t slot = object->m_orderSlot;
    if (slot < m_ordered.items.size() && m_ordered.items[slot] == object.get()) {
      owned[slot] = std::move(object);
    } else {
      owned.push_back(std::move(object));
    }
  });
  for (auto& object : owned) {
    object.reset();
  }
}

ImplPtr Workspace_Impl::getObject(const Handle& handle) const {
  const ImplPtr* found = m_byHandle.find(handle);
  return found ? *found : nullptr;
}

std::vector<ImplPtr> Workspace_Impl::objects() const {
  std::vector<ImplPtr> result;
  result.reserve(m_byHandle.size());
  for (auto* object : m_ordered.items) {
    if (object) {
      result.push_back(object->shared_from_this());
    }
  }
  return result;
}

std::vector<ImplPtr> Workspace_Impl::getObjectsByType(IddObjectType type) const {
  std::vector<ImplPtr> result;
  auto it = m_byType.find(type.value());
  if (it == m_byType.end()) {
    return result;
  }
  result.reserve(it->second.items.size() - it->second.holes);
  for (auto* object : it->second.items) {
    if (object) {
      result.push_back(object->shared_from_this());
    }
  }
  return result;
}

std::size_t Workspace_Impl::numObjectsOfType(IddObjectType type) const {
  auto it = m_byType.find(type.value());
  return it == m_byType.end() ? 0 : it->second.items.size() - it->second.holes;
}

std::vector<ImplPtr> Workspace_Impl::getObjectsByName(std::string_view name, bool exactMatch) const {
  std::vector<WorkspaceObject_Impl*> found;
  forEachNamed(name, [&](WorkspaceObject_Impl* object) { found.push_back(object); });
  if (!exactMatch) {
    // Numbered names are not indexed by their base, so this one look-up scans.
    m_byName.forEach([&](std::uint64_t, WorkspaceObject_Impl* object) {
      if (isNumberedName(storedName(*object), name)) {
        found.push_back(object);
      }
    });
  }
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->order() < b->order(); });
  std::vector<ImplPtr> result;
  for (auto* object : found) {
    result.push_back(object->shared_from_this());
  }
  return result;
}

std::vector<ImplPtr> Workspace_Impl::getObjectsByReference(const std::string& referenceName) const {
  auto it = m_typesByReference.find(referenceName);
  if (it == m_typesByReference.end()) {
    std::vector<IddObjectType> types;
    for (const auto& iddObject : m_dictionary.objects()) {
      const auto& references = iddObject.references();
      if (std::find(references.begin(), references.end(), referenceName) != references.end()) {
        types.push_back(iddObject.type());
      }
    }
    it = m_typesByReference.emplace(referenceName, std::move(types)).first;
  }
  std::vector<ImplPtr> result;
  for (const auto& type : it->second) {
    auto objects = getObjectsByType(type);
    result.insert(result.end(), objects.begin(), objects.end());
  }
  std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a->order() < b->order(); });
  return result;
}

// ---------------------------------------------------------------- indices

void Workspace_Impl::insert(const ImplPtr& object) {
  ++m_linkGeneration;
  object->m_workspace = this;
  object->m_lastWorkspace = weak_from_this();
  object->m_order = m_nextOrder++;
  object->m_orderSlot = static_cast<std::uint32_t>(m_ordered.items.size());
  m_ordered.items.push_back(object.get());
  Slots& typeSlots = m_byType[object->iddObjectType().value()];
  object->m_typeSlot = static_cast<std::uint32_t>(typeSlots.items.size());
  typeSlots.items.push_back(object.get());
  m_byHandle.insert(object);
  forStoredName(*object, [&](const std::string& name) { indexName(object.get(), std::string(), name); });
}

void Workspace_Impl::indexName(WorkspaceObject_Impl* object, const std::string& oldName, const std::string& newName) {
  const CaseBlindHash hash;
  if (!oldName.empty()) {
    m_byName.erase(hash(oldName), object);
  }
  if (!newName.empty()) {
    m_byName.insert(hash(newName), object);
  }
}


void Workspace_Impl::addSource(WorkspaceObject_Impl* target, WorkspaceObject_Impl* source) {
  ++m_linkGeneration;
  auto& sources = target->m_sources;
  auto it = std::find_if(sources.begin(), sources.end(), [source](const auto& entry) { return entry.object == source; });
  if (it == sources.end()) {
    sources.push_back({source, 1u, source->iddObjectType().value()});
  } else {
    ++it->count;
  }
}

void Workspace_Impl::addNewSource(WorkspaceObject_Impl* target, WorkspaceObject_Impl* source) {
  auto& sources = target->m_sources;
  if (!sources.empty() && sources.back().object == source) {
    ++sources.back().count;
  } else {
    sources.push_back({source, 1u, source->iddObjectType().value()});
  }
}

void Workspace_Impl::dropSource(WorkspaceObject_Impl* target, WorkspaceObject_Impl* source) {
  ++m_linkGeneration;
  auto& sources = target->m_sources;
  auto it = std::find_if(sources.begin(), sources.end(), [source](const auto& entry) { return entry.object == source; });
  if (it != sources.end() && --it->count == 0) {
    *it = sources.back();
    sources.pop_back();
  }
}

void Workspace_Impl::compact(Slots& slots, bool typeSlots) {
  std::erase(slots.items, nullptr);
  slots.holes = 0;
  for (std::size_t i = 0; i < slots.items.size(); ++i) {
    (typeSlots ? slots.items[i]->m_typeSlot : slots.items[i]->m_orderSlot) = static_cast<std::uint32_t>(i);
  }
}

Workspace_Impl::AdditionBatch::AdditionBatch(Workspace_Impl& workspace) : m_workspace(workspace.shared_from_this()) {
  ++m_workspace->m_additionDepth;
}

Workspace_Impl::AdditionBatch::~AdditionBatch() {
  if (--m_workspace->m_additionDepth == 0) {
    const auto held = std::move(m_workspace->m_heldAdditions);
    m_workspace->m_heldAdditions.clear();
    m_workspace->fireAdded(held);
  }
}

void Workspace_Impl::fireAdded(const std::vector<ImplPtr>& objects) {
  if (m_additionDepth > 0) {
    m_heldAdditions.insert(m_heldAdditions.end(), objects.begin(), objects.end());
    return;
  }
  for (const auto& object : objects) {
    if (!object->initialized() || object->m_workspace != this) {
      continue;  // a slot removed it again
    }
    const IddObjectType type = object->iddObjectType();
    const Handle handle = object->handle();
    if (!addWorkspaceObjectPtr.isEmpty()) {
      addWorkspaceObjectPtr.fire(object, type, handle);
    }
    if (!addWorkspaceObject.isEmpty()) {
      addWorkspaceObject.fire(WorkspaceObject(object), type, handle);
    }
  }
  if (!objects.empty() && !onChange.isEmpty()) {
    onChange.fire();
  }
}

// ---------------------------------------------------------------- names

bool Workspace_Impl::referencesShared(const IddObject& a, const IddObject& b) const {
  const auto& ra = a.references();
  if (ra.empty()) {
    return false;
  }
  if (a == b) {
    return true;
  }
  for (const auto& reference : b.references()) {
    if (std::find(ra.begin(), ra.end(), reference) != ra.end()) {
      return true;
    }
  }
  return false;
}

std::string Workspace_Impl::defaultBaseName(const IddObject& iddObject) {
  return iddObject.displayName();
}

bool Workspace_Impl::isNameTaken(std::string_view name, const WorkspaceObject_Impl& object) const {
  bool taken = false;
  forEachNamed(name, [&](const WorkspaceObject_Impl* other) {
    taken = taken || (other != &object && referencesShared(object.iddObject(), other->iddObject()));
  });
  return taken;
}

std::string Workspace_Impl::uniqueName(const std::string& base, const WorkspaceObject_Impl& object, bool alwaysNumber) {
  if (!alwaysNumber && !isNameTaken(base, object)) {
    return base;
  }
  // The counter is only a hint where to start; it keeps making many names
  // with one base linear instead of quadratic.
  unsigned& next = m_nameCounters.try_emplace(base, 0u).first->second;
  unsigned number = std::max(next, 1u);
  std::string candidate = base + " " + std::to_string(number);
  while (isNameTaken(candidate, object)) {
    candidate = base + " " + std::to_string(++number);
  }
  next = number + 1;
  return candidate;
}

// ---------------------------------------------------------------- pointers

bool Workspace_Impl::acceptsEdit(const WorkspaceObject_Impl& /*object*/, unsigned /*first*/, unsigned /*erased*/,
                                 const std::vector<std::string>& /*inserted*/) const {
  return true;
}

void Workspace_Impl::prepareRemoval(const std::vector<ImplPtr>& /*removed*/) {}

bool Workspace_Impl::fieldTakesType(const IddField& field, const IddObject& targetType) {
  return fieldTakesType(field.properties(), targetType);
}

bool Workspace_Impl::fieldTakesType(const IddFieldData& field, const IddObject& targetType) {
  const auto& references = targetType.references();
  for (const auto& list : field.objectLists) {
    if (list == "AllObjects" || std::find(references.begin(), references.end(), list) != references.end()) {
      return true;
    }
  }
  return false;
}

bool Workspace_Impl::acceptsTarget(const IddField& field, const WorkspaceObject_Impl& target) const {
  return target.initialized() && target.m_workspace == this && fieldTakesType(field, target.iddObject());
}

bool Workspace_Impl::namesFirst() const {
  return m_fileType == IddFileType::EnergyPlus;
}

namespace {

  // The target found by name or by handle, in the store's order of the two.
  template <typename Target, typename ByName, typename ByHandle>
  Target* lookedUp(bool namesFirst, ByName byName, ByHandle byHandle) {
    Target* target = namesFirst ? byName() : byHandle();
    return target ? target : namesFirst ? byHandle() : byName();
  }

}  // namespace

std::optional<Handle> Workspace_Impl::resolvePointer(const IddField& field, std::string_view text) const {
  if (text.empty()) {
    return Handle();
  }
  const auto byHandle = [&]() -> const WorkspaceObject_Impl* {
    const Handle handle = toUUID(text);
    const auto* target = handle.isNull() ? nullptr : m_byHandle.get(handle);
    return target && acceptsTarget(field, *target) ? target : nullptr;
  };
  const auto byName = [&]() -> const WorkspaceObject_Impl* {
    const WorkspaceObject_Impl* best = nullptr;
    forEachNamed(text, [&](const WorkspaceObject_Impl* candidate) {
      if (acceptsTarget(field, *candidate) && (!best || candidate->order() < best->order())) {
        best = candidate;
      }
    });
    return best;
  };
  const auto* target = lookedUp<const WorkspaceObject_Impl>(namesFirst(), byName, byHandle);
  return target ? std::optional<Handle>(target->handle()) : std::nullopt;
}

// ---------------------------------------------------------------- adding

bool Workspace_Impl::addsSecondUnique(const std::vector<ImplPtr>& objects) const {
  if (m_strictness == StrictnessLevel(StrictnessLevel::None)) {
    return false;
  }
  std::unordered_map<int, std::size_t> added;
  for (const auto& object : objects) {
    if (object->iddObject().isUnique()
        && numObjectsOfType(object->iddObjectType()) + ++added[object->iddObjectType().value()] > 1) {
      return true;
    }
  }
  return false;
}

ImplPtr Workspace_Impl::createObject(IddObjectType type, const std::string& baseName) {
  const auto iddObject = m_dictionary.getObject(type);
  if (!iddObject) {
    return nullptr;
  }
  auto object = std::make_shared<WorkspaceObject_Impl>(*iddObject);
  if (addsSecondUnique({object})) {
    return nullptr;
  }
  if (const auto nameIndex = iddObject->nameFieldIndex()) {
    object->m_fields[*nameIndex] = uniqueName(baseName, *object, true);
  }
  insert(object);
  fireAdded({object});
  return object;
}

bool Workspace_Impl::canTakeOver(const ImplPtr& object) const {
  // Anyone who could tell a copy from the object itself rules it out: another
  // holder, a listener, an open edit, or a store it was in before.
  const WorkspaceObject_Impl& o = *object;
  return object.use_count() == 1 && o.m_order == 0 && o.m_workspace == nullptr && !o.m_handle.isNull()
         && o.m_batchDepth == 0 && o.m_portWriteDepth == 0 && o.onChange.isEmpty() && o.onDataChange.isEmpty()
         && o.onNameChange.isEmpty() && o.onRelationshipChange.isEmpty() && o.onRemoveFromWorkspace.isEmpty()
         && !m_byHandle.contains(o.m_handle);
}

std::vector<ImplPtr> Workspace_Impl::addObjects(const std::vector<ImplPtr>& freeObjects) {
  // The caller still holds every object, so each joins as a copy.
  return addObjects(std::vector<ImplPtr>(freeObjects));
}

std::vector<ImplPtr> Workspace_Impl::addObjects(std::vector<ImplPtr>&& freeObjects) {
  for (const auto& original : freeObjects) {
    if (!original || !m_dictionary.isInFile(original->iddObjectType())) {
      return {};
    }
  }
  if (addsSecondUnique(freeObjects)) {
    return {};
  }
  std::vector<ImplPtr> added;
  // The handle each object came with and its place in the set, sorted by
  // handle once all are known: a pointer text holding one of them follows the
  // first object that came with it.
  // The handles are kept as two words: sorting compares them far oftener
  // than anything else here, and any fixed order serves.
  struct Given
  {
    std::uint64_t high;
    std::uint64_t low;
    std::size_t place;
    bool operator<(const Given& other) const {
      return std::tie(high, low, place) < std::tie(other.high, other.low, other.place);
    }
    bool sameHandle(const Given& other) const { return high == other.high && low == other.low; }
  };
  const auto givenOf = [](const Handle& handle, std::size_t place) {
    Given entry{0, 0, place};
    std::memcpy(&entry.high, handle.value().data, 8);
    std::memcpy(&entry.low, handle.value().data + 8, 8);
    return entry;
  };
  std::vector<Given> given;
  added.reserve(freeObjects.size());
  given.reserve(freeObjects.size());
  reserveMore(m_byHandle, freeObjects.size());
  reserveMore(m_byName, freeObjects.size());
  reserveMore(m_ordered.items, freeObjects.size());
  for (auto& original : freeObjects) {
    given.push_back(givenOf(original->handle(), added.size()));
    if (canTakeOver(original)) {
      added.push_back(std::move(original));
      continue;
    }
    auto copy = std::make_shared<WorkspaceObject_Impl>(original->iddObject(), original->storedFields(), createUUID());
    copy->m_comment = original->m_comment;
    copy->copyFieldCommentsFrom(*original);
    added.push_back(std::move(copy));
  }
  std::sort(given.begin(), given.end());
  // Objects that came with a handle another one came with first take a new one.
  for (std::size_t i = 1; i < given.size(); ++i) {
    WorkspaceObject_Impl& object = *added[given[i].place];
    if (given[i].sameHandle(given[i - 1]) && givenOf(object.m_handle, 0).sameHandle(given[i])) {
      object.m_handle = createUUID();
      if (object.iddObject().hasHandleField()) {
        object.m_fields[0] = toString(object.m_handle);
      }
    }
  }
  const auto memberWithHandle = [&](const Handle& handle) -> WorkspaceObject_Impl* {
    const Given wanted = givenOf(handle, 0);
    const auto it = std::lower_bound(given.begin(), given.end(), wanted);
    return it != given.end() && it->sameHandle(wanted) ? added[it->place].get() : nullptr;
  };

  // Names of the set with each one's place, ordered by their case-blind hash
  // and then by place: the first object that a field takes wins. A sorted
  // vector instead of a hash table of the names: a translation hands over a
  // hundred thousand objects, and a node each was a fifth of the addition.
  struct NamedPlace
  {
    std::size_t hash;
    std::size_t place;
    bool operator<(const NamedPlace& other) const {
      return std::tie(hash, place) < std::tie(other.hash, other.place);
    }
  };
  const CaseBlindHash hashName;
  // Each member's name as given, read once. A name field that is a pointer
  // gets its handle text below, so that name is kept as a copy.
  std::vector<std::string_view> givenNames(added.size());
  std::list<std::string> pointerNames;
  std::vector<NamedPlace> setNames;
  setNames.reserve(added.size());
  // Whether a member's name may be taken when it joins: a store name has its
  // hash (the store's names are hashed only where they are few beside the
  // set, else every member is looked up), another member has the same name,
  // or a member's name field is a pointer (indexed by its target's name).
  bool pointerNamed = false;
  const bool storeNamesHashed = m_byName.size() <= added.size();
  std::vector<std::size_t> storeNameHashes;
  if (storeNamesHashed) {
    storeNameHashes.reserve(m_byName.size());
    m_byName.forEach([&](std::uint64_t hash, const WorkspaceObject_Impl*) { storeNameHashes.push_back(hash); });
    std::sort(storeNameHashes.begin(), storeNameHashes.end());
  }
  std::vector<bool> nameMayClash(added.size(), false);
  for (std::size_t place = 0; place < added.size(); ++place) {
    const auto& object = *added[place];
    const auto nameIndex = object.iddObject().nameFieldIndex();
    if (!nameIndex || *nameIndex >= object.m_fields.size() || object.m_fields[*nameIndex].empty()) {
      continue;
    }
    if (object.iddObject().impl().isPointerField(*nameIndex)) {
      pointerNamed = true;
      givenNames[place] = pointerNames.emplace_back(object.m_fields[*nameIndex]);
    } else {
      givenNames[place] = object.m_fields[*nameIndex];
    }
    const std::size_t hash = hashName(givenNames[place]);
    setNames.push_back({hash, place});
    if (storeNamesHashed && std::binary_search(storeNameHashes.begin(), storeNameHashes.end(), hash)) {
      nameMayClash[place] = true;
    }
  }
  std::sort(setNames.begin(), setNames.end());
  for (std::size_t first = 0; first < setNames.size();) {
    std::size_t last = first + 1;
    while (last < setNames.size() && setNames[last].hash == setNames[first].hash) {
      ++last;
    }
    // Members with one hash are looked up in full, whether their names are
    // equal or only their hashes: comparing them in pairs could be quadratic.
    for (std::size_t i = first; last - first > 1 && i < last; ++i) {
      nameMayClash[setNames[i].place] = true;
    }
    first = last;
  }

  // Where each value of a hash's leading bits starts among the sorted names,
  // about one name per value: a pointer's name is then found in two reads
  // instead of a binary search over a hundred thousand names.
  unsigned bucketBits = 1;
  while ((std::size_t{1} << bucketBits) < setNames.size()) {
    ++bucketBits;
  }
  const unsigned bucketShift = static_cast<unsigned>(std::numeric_limits<std::size_t>::digits) - bucketBits;
  std::vector<std::size_t> bucketStart((std::size_t{1} << bucketBits) + 1);
  for (std::size_t bucket = 0, at = 0; bucket < bucketStart.size(); ++bucket) {
    while (at < setNames.size() && (setNames[at].hash >> bucketShift) < bucket) {
      ++at;
    }
    bucketStart[bucket] = at;
  }

  // Whether a field takes a type, remembered for the last pair met in each
  // slot: a translation asks it for every pointer, mostly of a few pairs.
  struct TakesMemo
  {
    const IddFieldData* field = nullptr;
    const IddObject_Impl* type = nullptr;
    bool takes = false;
  };
  std::array<TakesMemo, 256> takesMemo{};
  const auto takesType = [&](const IddFieldData& field, const IddObject& type) {
    const IddObject_Impl* typeImpl = &type.impl();
    const std::size_t slot =
      (reinterpret_cast<std::uintptr_t>(&field) / alignof(IddFieldData) ^ reinterpret_cast<std::uintptr_t>(typeImpl) / 64)
      % takesMemo.size();
    TakesMemo& memo = takesMemo[slot];
    if (memo.field != &field || memo.type != typeImpl) {
      memo = {&field, typeImpl, fieldTakesType(field, type)};
    }
    return memo.takes;
  };
  // Pointers resolve against the set first, by the names the file gave.
  auto setMember = [&](const IddFieldData& field, std::string_view text) -> WorkspaceObject_Impl* {
    const std::size_t hash = hashName(text);
    const std::size_t bucket = hash >> bucketShift;
    const auto bucketEnd = setNames.begin() + static_cast<std::ptrdiff_t>(bucketStart[bucket + 1]);
    auto it = std::lower_bound(setNames.begin() + static_cast<std::ptrdiff_t>(bucketStart[bucket]), bucketEnd,
                               NamedPlace{hash, 0});
    for (; it != bucketEnd && it->hash == hash; ++it) {
      if (istringEqual(givenNames[it->place], text) && takesType(field, added[it->place]->iddObject())) {
        return added[it->place].get();
      }
    }
    return nullptr;
  };
  // Each resolved pointer, in the order of the objects and their fields: the
  // targets learn their sources once everyone has joined.
  struct Link
  {
    std::size_t place;
    WorkspaceObject_Impl* target;
    unsigned index;
  };
  std::vector<Link> links;
  for (std::size_t place = 0; place < added.size(); ++place) {
    const auto& object = added[place];
    const auto& definition = object->iddObject().impl();
    for (unsigned index = 0; index < object->m_fields.size(); ++index) {
      std::string& text = object->m_fields[index];
      if (text.empty() || !definition.isPointerField(index)) {
        continue;
      }
      const auto& field = definition.data.fields[static_cast<unsigned>(definition.definitionIndex(index))];
      // A text that reads like a handle may still be a name: other tools name
      // objects so.
      const Handle asHandle = toUUID(text);
      WorkspaceObject_Impl* target =
        asHandle.isNull() ? setMember(field, text)
                          : lookedUp<WorkspaceObject_Impl>(
                              namesFirst(), [&] { return setMember(field, text); },
                              [&] { return memberWithHandle(asHandle); });
      if (!target) {
        const auto found = resolvePointer(*object->iddObject().getField(index), text);
        if (!found || found->isNull()) {
          logFree(LogLevel::Warn, channel,
                  "Field " + std::to_string(index) + " of " + object->iddObject().name() + " '"
                    + object->name().value_or("") + "' names no object it may point to: '" + text + "'");
          text.clear();
          continue;
        }
        target = m_byHandle.get(*found);
      }
      toString(target->handle(), text);
      links.push_back({place, target, index});
    }
  }

  bool renamed = false;
  std::vector<bool> nameGiven(added.size(), false);
  for (std::size_t place = 0; place < added.size(); ++place) {
    const auto& object = added[place];
    if (const auto nameIndex = object->iddObject().nameFieldIndex();
        nameIndex && m_strictness != StrictnessLevel(StrictnessLevel::None)) {
      std::string& name = object->m_fields[*nameIndex];
      // A name that neither the store nor another member has, and that no
      // earlier member was given, cannot be taken: the look-up is spared.
      const bool mayBeTaken = !storeNamesHashed || pointerNamed || renamed || nameMayClash[place];
      if (name.empty() && object->iddObject().getField(*nameIndex)->isRequired()) {
        name = uniqueName(defaultBaseName(object->iddObject()), *object, true);
        renamed = nameGiven[place] = true;
      } else if (!name.empty() && mayBeTaken && isNameTaken(name, *object)) {
        name = uniqueName(name, *object, false);
        renamed = nameGiven[place] = true;
      }
    }
    insert(object);
  }
  for (const auto& link : links) {
    WorkspaceObject_Impl& source = *added[link.place];
    // A pointer that served as the name and was given a new one points nowhere now.
    if (nameGiven[link.place] && link.index == source.iddObject().nameFieldIndex()) {
      continue;
    }
    addNewSource(link.target, &source);
  }
  fireAdded(added);
  return added;
}

std::vector<ImplPtr> Workspace_Impl::insertCopies(const std::vector<ImplPtr>& originals) {
  std::vector<ImplPtr> copies;
  for (const auto& original : originals) {
    if (!original || !m_dictionary.isInFile(original->iddObjectType())) {
      return {};
    }
  }
  if (addsSecondUnique(originals)) {
    return {};
  }
  std::unordered_map<Handle, Handle> newHandles;
  for (const auto& original : originals) {
    auto copy = std::make_shared<WorkspaceObject_Impl>(original->iddObject(), original->storedFields(), createUUID());
    copy->m_comment = original->m_comment;
    copy->copyFieldCommentsFrom(*original);
    newHandles.emplace(original->handle(), copy->handle());
    copies.push_back(copy);
  }
  for (const auto& copy : copies) {
    // Copies take their names before they join, so that they never clash.
    if (const auto nameIndex = copy->iddObject().nameFieldIndex()) {
      std::string& name = copy->m_fields[*nameIndex];
      if (!name.empty() && m_strictness != StrictnessLevel(StrictnessLevel::None) && isNameTaken(name, *copy)) {
        name = uniqueName(name, *copy, false);
      }
    }
    insert(copy);
  }
  for (const auto& copy : copies) {
    for (const unsigned index : pointerFieldIndices(*copy)) {
      std::string& text = copy->m_fields[index];
      const Handle old = toUUID(text);
      Handle target;
      if (auto it = newHandles.find(old); it != newHandles.end()) {
        target = it->second;
      } else if (m_byHandle.contains(old)) {
        target = old;
      }
      auto* object = target.isNull() ? nullptr : m_byHandle.get(target);
      if (!object || !acceptsTarget(*copy->iddObject().getField(index), *object)) {
        text.clear();
        continue;
      }
      text = toString(target);
      addNewSource(object, copy.get());
    }
  }
  fireAdded(copies);
  return copies;
}

std::vector<ImplPtr> Workspace_Impl::addRecords(std::vector<WorkspaceObjectRecord>&& records, std::string* error,
                                                std::vector<std::string>* warnings) {
  auto fail = [&](std::size_t i, const std::string& message) {
    if (error) {
      *error = "object " + std::to_string(i + 1) + ": " + message;
    }
    return std::vector<ImplPtr>();
  };
  std::vector<IddObject> types;
  std::vector<Handle> handles;
  types.reserve(records.size());
  handles.reserve(records.size());
  // A handle given twice is told at its second record, before any later fault.
  std::optional<std::size_t> repeat;
  auto failRepeatedOr = [&](std::size_t i, const std::string& message) {
    if (repeat) {
      return fail(*repeat, "the handle " + records[*repeat].fields[0] + " is used twice");
    }
    return fail(i, message);
  };
  {
    HandlePositions seen(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      const auto& record = records[i];
      // Saved files keep the objects of a type together.
      auto iddObject = i > 0 && !types.empty() && record.type == records[i - 1].type
                         ? std::optional<IddObject>(types.back())
                         : m_dictionary.getObject(record.type);
      if (!iddObject) {
        return failRepeatedOr(i, "the type " + record.type.valueDescription() + " is not in the dictionary");
      }
      if (const auto maximum = iddObject->maxFields(); maximum && record.fields.size() > *maximum) {
        return failRepeatedOr(i, iddObject->name() + " has at most " + std::to_string(*maximum) + " fields");
      }
      Handle handle;
      if (iddObject->hasHandleField()) {
        handle = record.fields.empty() ? Handle() : toUUID(record.fields[0]);
        if (handle.isNull()) {
          return failRepeatedOr(i, "no valid handle");
        }
        if (m_byHandle.contains(handle)) {
          return failRepeatedOr(i, "the handle " + record.fields[0] + " is used twice");
        }
      } else if (record.handle.isNull()) {
        handle = createUUID();
      } else {
        handle = record.handle;
        if (m_byHandle.contains(handle)) {
          return failRepeatedOr(i, "the handle " + toString(handle) + " is used twice");
        }
      }
      if (seen.insert(handle, i) && !repeat) {
        repeat = i;
      }
      types.push_back(std::move(*iddObject));
      handles.push_back(handle);
    }
  }
  if (repeat) {
    return fail(*repeat, "the handle " + records[*repeat].fields[0] + " is used twice");
  }

  std::vector<ImplPtr> added;
  added.reserve(records.size());
  reserveMore(m_byHandle, records.size());
  reserveMore(m_byName, records.size());
  reserveMore(m_ordered.items, records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    auto object = std::make_shared<WorkspaceObject_Impl>(types[i], std::move(records[i].fields), handles[i]);
    object->m_comment = std::move(records[i].comment);
    for (auto& [index, text] : records[i].fieldComments) {
      if (index < object->m_fields.size()) {
        object->fieldCommentsForWrite()[static_cast<unsigned>(index)] = std::move(text);
      }
    }
    insert(object);
    added.push_back(std::move(object));
  }
  // What is left of the records is empty shells; a large load peaks at its end.
  records.clear();
  records.shrink_to_fit();
  // Whether a field takes a type, asked once per field and type: a large
  // load asks it for every pointer.
  std::map<std::tuple<int, int, int>, bool> takes;
  auto fieldTakes = [&](const WorkspaceObject_Impl& object, unsigned index, const WorkspaceObject_Impl& target) {
    const auto key = std::make_tuple(object.iddObjectType().value(), object.iddObject().impl().definitionIndex(index),
                                     target.iddObjectType().value());
    auto [it, first] = takes.emplace(key, false);
    if (first) {
      it->second = fieldTakesType(*object.iddObject().getField(index), target.iddObject());
    }
    return it->second;
  };
  for (const auto& object : added) {
    const auto& definition = object->iddObject().impl();
    for (unsigned index = 0; index < object->m_fields.size(); ++index) {
      std::string& text = object->m_fields[index];
      if (text.empty() || !definition.isPointerField(index)) {
        continue;
      }
      WorkspaceObject_Impl* target = m_byHandle.get(toUUID(text));
      // A file may point a field at an object of a kind it does not take; that
      // link is as broken as a missing one.
      const char* fault = !target                                     ? " points to a missing object "
                          : !target->initialized() || target->m_workspace != this || !fieldTakes(*object, index, *target)
                            ? " points to an object it does not take, "
                            : nullptr;
      if (fault) {
        if (warnings) {
          // Told by names, to the caller, who passes it on: the modeller
          // knows the objects, not their handles.
          warnings->push_back(object->iddObject().name() + " '" + object->name().value_or("") + "' field '"
                              + object->iddObject().getField(index)->name() + "' named "
                              + (target ? "the " + target->iddObject().name() + " '" + target->name().value_or("")
                                            + "', which it does not take"
                                        : "a missing object")
                              + "; the field is emptied");
        } else {
          logFree(LogLevel::Warn, channel,
                  "Field " + std::to_string(index) + " of " + object->iddObject().name() + " "
                    + toString(object->handle()) + fault + text + "; the field is emptied");
        }
        text.clear();
        continue;
      }
      // The object has just joined, so its entries can only be the target's
      // last: a construction that thousands of surfaces use is not searched.
      addNewSource(target, object.get());
    }
  }
  fireAdded(added);
  return added;
}

std::shared_ptr<Workspace_Impl> Workspace_Impl::newEmptyStore() const {
  return std::make_shared<Workspace_Impl>(m_strictness, m_fileType);
}

std::shared_ptr<Workspace_Impl> Workspace_Impl::clone(bool keepHandles) const {
  auto copy = newEmptyStore();
  const auto originals = objects();
  std::unordered_map<std::string, std::string> newHandles;
  if (!keepHandles) {
    newHandles.reserve(originals.size());
    for (const auto& object : originals) {
      newHandles.emplace(toString(object->handle()), toString(createUUID()));
    }
  }
  std::vector<WorkspaceObjectRecord> records;
  records.reserve(originals.size());
  for (const auto& object : originals) {
    WorkspaceObjectRecord record{object->iddObjectType(), object->storedFields(), object->comment()};
    for (const auto& [index, text] : object->storedFieldComments()) {
      record.fieldComments.emplace_back(index, text);
    }
    const bool hasHandle = object->iddObject().hasHandleField();
    if (hasHandle && !record.fields.empty()) {
      record.fields[0] = toString(object->handle());
    } else if (!hasHandle) {
      // Its pointers name it by handle even where no field holds one.
      record.handle = keepHandles ? object->handle() : toUUID(newHandles.at(toString(object->handle())));
    }
    if (!keepHandles) {
      std::vector<unsigned> rewritten = pointerFieldIndices(*object);
      if (hasHandle && !record.fields.empty()) {
        rewritten.push_back(0);
      }
      for (const unsigned index : rewritten) {
        if (auto found = newHandles.find(record.fields[index]); found != newHandles.end()) {
          record.fields[index] = found->second;
        }
      }
    }
    records.push_back(std::move(record));
  }
  std::string error;
  if (copy->addRecords(std::move(records), &error).size() != originals.size()) {
    logFree(LogLevel::Error, channel, "The copy of the store refused its objects: " + error);
  }
  return copy;
}

// ---------------------------------------------------------------- removal

std::vector<ImplPtr> Workspace_Impl::removalSet(const ImplPtr& object) const {
  return {object};
}

std::vector<ImplPtr> Workspace_Impl::removeObject(const ImplPtr& object) {
  return removeObjects({object});
}

std::vector<ImplPtr> Workspace_Impl::removeObjects(const std::vector<ImplPtr>& objects) {
  std::vector<ImplPtr> removed;
  std::unordered_set<WorkspaceObject_Impl*> inSet;
  for (const auto& object : objects) {
    if (!object || object->m_workspace != this || inSet.count(object.get()) != 0) {
      continue;
    }
    for (auto& member : removalSet(object)) {
      if (member && member->m_workspace == this && inSet.insert(member.get()).second) {
        removed.push_back(std::move(member));
      }
    }
  }

  prepareRemoval(removed);
  ++m_linkGeneration;

  // Everyone hears of the removal while the objects still read their fields.
  // A slot may remove some of them itself; those are announced once, by
  // whichever removal reaches them first.
  for (const auto& object : removed) {
    if (object->m_workspace != this || object->m_removalAnnounced) {
      continue;
    }
    object->m_removalAnnounced = true;
    const Handle handle = object->handle();
    const IddObjectType type = object->iddObjectType();
    object->onRemoveFromWorkspace.fire(handle);
    if (!removeWorkspaceObjectPtr.isEmpty()) {
      removeWorkspaceObjectPtr.fire(object, type, handle);
    }
    if (!removeWorkspaceObject.isEmpty()) {
      removeWorkspaceObject.fire(WorkspaceObject(object), type, handle);
    }
  }

  std::vector<std::pair<WorkspaceObject_Impl*, std::vector<unsigned>>> survivorsToClear;
  for (const auto& object : removed) {
    if (object->m_workspace != this) {
      continue;  // a slot removed it already
    }
    for (const unsigned index : pointerFieldIndices(*object)) {
      if (auto* target = m_byHandle.get(toUUID(object->m_fields[index]))) {
        dropSource(target, object.get());
      }
    }
    for (const auto& source : object->m_sources) {
      if (inSet.count(source.object) == 0) {
        survivorsToClear.emplace_back(source.object, std::vector<unsigned>());
      }
    }
    object->m_sources.clear();

    m_ordered.items[object->m_orderSlot] = nullptr;
    ++m_ordered.holes;
    Slots& typeSlots = m_byType[object->iddObjectType().value()];
    typeSlots.items[object->m_typeSlot] = nullptr;
    ++typeSlots.holes;
    if (typeSlots.holes * 2 > typeSlots.items.size()) {
      compact(typeSlots, true);
    }
    forStoredName(*object, [&](const std::string& name) { indexName(object.get(), name, std::string()); });
  }
  if (m_ordered.holes * 2 > m_ordered.items.size()) {
    compact(m_ordered, false);
  }

  // Survivors forget the removed objects; each hears one relationship change
  // per emptied field.
  std::unordered_set<WorkspaceObject_Impl*> cleared;
  for (auto& [source, unused] : survivorsToClear) {
    if (!cleared.insert(source).second || source->m_workspace != this) {
      continue;
    }
    WorkspaceObject_Impl::Edit edit;
    for (const unsigned index : pointerFieldIndices(*source)) {
      const Handle target = toUUID(source->m_fields[index]);
      auto* object = m_byHandle.get(target);
      if (object && inSet.count(object) != 0) {
        ++m_linkGeneration;
        source->m_fields[index].clear();
        edit.relations.emplace_back(static_cast<int>(index), Handle(), target);
      }
    }
    source->notifyEdit(edit);
  }

  for (const auto& object : removed) {
    if (object->m_workspace != this) {
      continue;
    }
    m_byHandle.erase(object->handle());
    object->m_workspace = nullptr;
    object->m_handle = Handle();
  }
  ++m_linkGeneration;
  if (!removed.empty() && !onChange.isEmpty()) {
    onChange.fire();
  }
  return removed;
}

}  // namespace vantora::detail
