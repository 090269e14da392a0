/*
 * Puts a value-like front on a shared object store: queries and edits go to the store behind
 * m_impl, and the object pointers it answers come back as WorkspaceObject handles through wrap().
 * Additions travel the other way, unwrapped into a vector of pointers that the store takes in one
 * call, so pointer fields within a set can be resolved together. The text functions at the end
 * read the stored objects directly and render them as free copies, pointers replaced by names.
 * Since m_impl is shared, a change made through one Workspace shows in its copies.
 */
#include <roriruveru/model/idf/Workspace.hpp>

#include <roriruveru/model/idf/IdfFile.hpp>

#include <algorithm>
#include <ostream>
#include <unordered_set>

namespace vantora {

Workspace::Workspace(StrictnessLevel level, IddFileType fileType)
  : m_impl(std::make_shared<detail::Workspace_Impl>(level, fileType)) {}

Workspace::Workspace(const IdfFile& idfFile, StrictnessLevel level)
  : m_impl(std::make_shared<detail::Workspace_Impl>(level, idfFile.iddFileType())) {
  // The answer is dropped here, so a set the store refuses shows only as a workspace without
  // objects.
  addObjects(idfFile.objects());
}

Workspace::Workspace(std::shared_ptr<detail::Workspace_Impl> impl) : m_impl(std::move(impl)) {}

// Keeps order and length and does not filter, so an answer can be matched by position with the
// pointers it came from.
std::vector<WorkspaceObject> Workspace::wrap(const std::vector<detail::ImplPtr>& impls) const {
  std::vector<WorkspaceObject> result;
  result.reserve(impls.size());
  for (const auto& impl : impls) {
    result.push_back(WorkspaceObject(impl));
  }
  return result;
}

StrictnessLevel Workspace::strictnessLevel() const {
  return m_impl->strictnessLevel();
}

IddFileType Workspace::iddFileType() const {
  return m_impl->iddFileType();
}

std::optional<WorkspaceObject> Workspace::getObject(const Handle& handle) const {
  if (auto object = m_impl->getObject(handle)) {
    return WorkspaceObject(object);
  }
  return std::nullopt;
}

std::vector<WorkspaceObject> Workspace::objects(bool sorted) const {
  auto result = wrap(m_impl->objects());
  if (sorted) {
    // The sort is stable: objects of equal type whose names compare equal stay in the order they
    // joined the store. Types order by their number, not by their name.
    std::stable_sort(result.begin(), result.end(), [](const WorkspaceObject& a, const WorkspaceObject& b) {
      if (a.iddObjectType() != b.iddObjectType()) {
        return a.iddObjectType().value() < b.iddObjectType().value();
      }
      return WorkspaceObjectNameLess()(a, b);
    });
  }
  return result;
}

std::size_t Workspace::numObjects() const {
  return m_impl->numObjects();
}

std::vector<WorkspaceObject> Workspace::getObjectsByType(IddObjectType type) const {
  return wrap(m_impl->getObjectsByType(type));
}

std::size_t Workspace::numObjectsOfType(IddObjectType type) const {
  return m_impl->numObjectsOfType(type);
}

std::vector<WorkspaceObject> Workspace::getObjectsByName(const std::string& name, bool exactMatch) const {
  return wrap(m_impl->getObjectsByName(name, exactMatch));
}

std::optional<WorkspaceObject> Workspace::getObjectByTypeAndName(IddObjectType type, const std::string& name) const {
  for (const auto& object : m_impl->getObjectsByName(name)) {
    if (object->iddObjectType() == type) {
      return WorkspaceObject(object);
    }
  }
  return std::nullopt;
}

std::vector<WorkspaceObject> Workspace::getObjectsByReference(const std::string& referenceName) const {
  return wrap(m_impl->getObjectsByReference(referenceName));
}

std::optional<WorkspaceObject> Workspace::addObject(const IdfObject& idfObject) {
  // The braces build a temporary vector, which selects the moving overload. What that overload
  // puts back after a refusal goes away with the temporary; the caller's object is const and stays
  // as it was.
  auto added = addObjects({idfObject});
  if (added.empty()) {
    return std::nullopt;
  }
  return added.front();
}

std::vector<WorkspaceObject> Workspace::addObjects(std::vector<IdfObject>&& idfObjects) {
  std::vector<detail::ImplPtr> impls;
  impls.reserve(idfObjects.size());
  for (const auto& object : idfObjects) {
    impls.push_back(object.getImpl());
  }
  // Handed over: the store's vector becomes their only holder where nobody else keeps them.
  idfObjects.clear();
  // std::move is only a cast, so the loop below counts on a refusing store leaving the pointers in
  // `impls`. Those it finds null are skipped. An empty input also lands there and restores
  // nothing.
  auto added = m_impl->addObjects(std::move(impls));
  if (added.empty()) {
    // Refused whole, so nothing was taken: the caller keeps its objects.
    for (auto& impl : impls) {
      if (impl) {
        idfObjects.push_back(WorkspaceObject(std::move(impl)));
      }
    }
  }
  return wrap(added);
}

// The caller's vector goes on holding its objects during the call, so the store is never their
// only holder and must copy them.
std::vector<WorkspaceObject> Workspace::addObjects(const std::vector<IdfObject>& idfObjects) {
  std::vector<detail::ImplPtr> impls;
  impls.reserve(idfObjects.size());
  for (const auto& object : idfObjects) {
    impls.push_back(object.getImpl());
  }
  return wrap(m_impl->addObjects(impls));
}

// A type that holds one object keeps the store's own: the version object of a
// model whose objects all come in (a translated design-day file), or a second
// one of the set, stays out, and pointers to it are emptied.
std::vector<WorkspaceObject> Workspace::insertObjects(const std::vector<WorkspaceObject>& objects) {
  // At level None the filter is off and duplicates of a unique type go through.
  const bool keepsOne = strictnessLevel() != StrictnessLevel(StrictnessLevel::None);
  std::unordered_set<int> uniqueTypes;
  std::vector<detail::ImplPtr> impls;
  impls.reserve(objects.size());
  for (const auto& object : objects) {
    const auto& impl = object.getImpl();
    // The order of the tests matters: a type is noted in `uniqueTypes` only if the store has none
    // of it. With none stored and two in the set, the first insert succeeds and that object
    // passes; the second insert fails and its object is skipped. The answer can therefore be
    // shorter than `objects`, and positions need not match.
    if (keepsOne && impl && impl->iddObject().isUnique()
        && (numObjectsOfType(impl->iddObjectType()) > 0 || !uniqueTypes.insert(impl->iddObjectType().value()).second)) {
      continue;
    }
    impls.push_back(impl);
  }
  return wrap(m_impl->insertCopies(impls));
}

std::vector<WorkspaceObject> Workspace::addObjectsFromRecords(const std::vector<WorkspaceObjectRecord>& records,
                                                              std::string* error, std::vector<std::string>* warnings) {
  // Copies the records so that the store can consume them while the caller's stay intact.
  return wrap(m_impl->addRecords(std::vector<WorkspaceObjectRecord>(records), error, warnings));
}

std::vector<WorkspaceObject> Workspace::addObjectsFromRecords(std::vector<WorkspaceObjectRecord>&& records,
                                                              std::string* error, std::vector<std::string>* warnings) {
  return wrap(m_impl->addRecords(std::move(records), error, warnings));
}

Workspace Workspace::clone(bool keepHandles) const {
  return Workspace(m_impl->clone(keepHandles));
}

bool Workspace::isValid(StrictnessLevel level) const {
  return validityReport(level).isValid();
}

ValidityReport Workspace::validityReport(StrictnessLevel level) const {
  ValidityReport report(level);
  // Judges by the `level` passed in, which may differ from the level the store enforces on writes.
  detail::checkCollection(m_impl->objects(), m_impl->dictionary().objects(), level, m_impl.get(), report);
  return report;
}

// Handles are resolved before anything is removed, so one removal taking another listed object
// along cannot make its look-up fail. Unknown handles are skipped. The answer may hold more
// objects than were asked for.
std::vector<IdfObject> Workspace::removeObjects(const std::vector<Handle>& handles) {
  std::vector<detail::ImplPtr> impls;
  for (const auto& handle : handles) {
    if (auto object = m_impl->getObject(handle)) {
      impls.push_back(object);
    }
  }
  std::vector<IdfObject> result;
  for (auto& removed : m_impl->removeObjects(impls)) {
    result.push_back(WorkspaceObject(std::move(removed)));
  }
  return result;
}

namespace {

  // The fields of a free copy of `original`, as its setters would store them:
  // pointers by their targets' names, values the schema refuses left out.
  detail::FreeFieldsBuilder freeCopyFields(const detail::WorkspaceObject_Impl& original) {
    const IddObject& idd = original.iddObject();
    const auto& definition = idd.impl();
    const auto& stored = original.storedFields();
    detail::FreeFieldsBuilder copy(idd);
    // Index 0 is skipped where the type has a handle field, as a free copy gets its own handle;
    // the other fields keep their indexes. For a handle, a name and a pointer, i runs over 1 and
    // 2: the name is set as stored, the pointer as its target's name. An empty pointer takes the
    // plain branch, and one that yields no string becomes empty.
    for (unsigned i = idd.hasHandleField() ? 1 : 0; i < stored.size(); ++i) {
      if (!stored[i].empty() && definition.isPointerField(i)) {
        copy.set(i, original.getString(i).value_or(std::string()));
      } else {
        copy.set(i, stored[i]);
      }
    }
    return copy;
  }

}  // namespace

IdfFile Workspace::toIdfFile() const {
  IdfFile file(iddFileType());
  for (const auto& original : m_impl->objects()) {
    // The copies get fresh handles, so they cannot be matched to the originals by handle.
    file.addObject(WorkspaceObject(
      std::make_shared<detail::WorkspaceObject_Impl>(original->iddObject(), freeCopyFields(*original).take(), createUUID())));
  }
  return file;
}

void Workspace::printIdf(std::ostream& output) const {
  // Written in blocks, as IdfFile::print does.
  constexpr std::size_t blockSize = 1 << 20;
  std::string block;
  // A block is written only once it has reached blockSize, so it overshoots by part of the last
  // object. The extra 4096 bytes absorb a small overshoot without reallocating, and clear() keeps
  // the capacity in practice.
  block.reserve(blockSize + 4096);
  for (const auto& original : m_impl->objects()) {
    original->appendFreeCopyIdfText(block);
    block += '\n';
    if (block.size() >= blockSize) {
      output.write(block.data(), static_cast<std::streamsize>(block.size()));
      block.clear();
    }
  }
  // Writes the remainder below blockSize, which for a small workspace is the whole text.
  output.write(block.data(), static_cast<std::streamsize>(block.size()));
}

std::string Workspace::idfText() const {
  // Reserved generously and written in place: pages never written are never
  // touched, while growing the string would copy a large input over again.
  constexpr std::size_t generousObjectSize = 1024;
  const auto objects = m_impl->objects();
  std::string text;
  // An estimate, not a limit: 2,000 objects reserve 2,048,000 bytes, and a longer text still grows
  // the string.
  text.reserve(objects.size() * generousObjectSize);
  for (const auto& original : objects) {
    original->appendFreeCopyIdfText(text);
    // The same separator as in printIdf(); the two must change together to keep their texts equal.
    text += '\n';
  }
  return text;
}

}  // namespace vantora
