/*
 * Keeps one object's fields as text, checks new values against the schema and the store's
 * strictness, and prints the object as IDF text. An ordinary edit first turns the value into its
 * stored text, then asks the workspace through acceptsEdit, and only then changes m_fields, so a
 * refusal leaves the object as it was. Pointer fields hold the target's handle text inside a
 * store, and every change to one must also update the target's source list. What changed is
 * gathered in an Edit and passed to notifyEdit, which fires the signals or holds them until the
 * outermost EditBatch ends.
 */
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

namespace vantora::detail {

namespace {

  // Whether `text` is how toString writes `handle`.
  bool isHandleText(std::string_view text, const Handle& handle) {
    constexpr std::size_t length = 38;  // "{8-4-4-4-12}"
    if (text.size() != length || text.front() != '{' || text.back() != '}') {
      return false;
    }
    // Upper-case digits can name the same handle, but the text would differ from what toString
    // writes. Refusing them makes the callers store the one common form.
    for (const char c : text) {
      if (c >= 'A' && c <= 'F') {
        return false;
      }
    }
    return toUUID(text) == handle;
  }

  // The schema's default of field `index`, read in place; null without one.
  const std::string* defaultText(const IddObject& iddObject, unsigned index) {
    const auto& definition = iddObject.impl();
    const int at = definition.definitionIndex(index);
    if (at < 0) {
      return nullptr;
    }
    // The caller gets a pointer into the schema's own data, so it must not outlive that data.
    const auto& value = definition.data.fields[static_cast<unsigned>(at)].defaultValue;
    return value ? &*value : nullptr;
  }

  // The minimum may reach into the extensible groups: with 4 plain fields and a minimum of 7, a
  // new object starts with 7 fields.
  unsigned initialFieldCount(const IddObject& iddObject) {
    return std::max(iddObject.numFields(), iddObject.minFields());
  }

  // How many fields an object grows to when field `index` is set past its
  // end: an extensible field brings its whole group.
  unsigned fieldCountReaching(const IddObject& iddObject, unsigned index) {
    // With 5 plain fields and groups of 3, index 9 lies in the second group: (9 - 5) / 3 + 1 = 2
    // groups, so the count is 5 + 2 * 3 = 11. Index 3 is a plain field and needs just 4.
    const unsigned nonextensible = iddObject.numFields();
    if (index < nonextensible || !iddObject.isExtensible()) {
      return index + 1;
    }
    const unsigned groupSize = iddObject.extensibleGroupSize();
    return nonextensible + ((index - nonextensible) / groupSize + 1) * groupSize;
  }

  // An object as IDF text: the type line, then one field per line with its
  // own comment or the field's name and units; `appendField` writes a
  // field's text (`count` fields, the handle left out).
  template <typename AppendField>
  void appendFieldsText(const IddObject& iddObject, unsigned count,
                        const std::unordered_map<unsigned, std::string>& fieldComments, std::string& out,
                        AppendField appendField) {
    const auto& definition = iddObject.impl();
    const unsigned first = iddObject.hasHandleField() ? 1 : 0;
    out += iddObject.name();
    // With nothing to print after the type name, the type line itself must close the object, hence
    // the semicolon here.
    out += count > first ? ",\n" : ";\n";
    for (unsigned i = first; i < count; ++i) {
      out += "  ";
      appendField(i);
      out += i + 1 == count ? ';' : ',';
      if (!fieldComments.empty()) {
        // A comment kept for the field replaces the default one and is written as it stands,
        // without a "!-" put in front.
        if (const auto it = fieldComments.find(i); it != fieldComments.end()) {
          out += "  ";
          out += it->second;
          out += '\n';
          continue;
        }
      }
      // The default comment: the field's name and units.
      if (const int index = definition.definitionIndex(i); index >= 0) {
        const auto& field = definition.data.fields[static_cast<unsigned>(index)];
        out += "  !- ";
        out += field.name;
        if (!field.units.empty()) {
          out += " {";
          out += field.units;
          out += '}';
        }
      }
      out += '\n';
    }
  }

  // What a free copy stores for `value` at `index`, or nothing where it refuses
  // the value: names as given, other values normalised, handles and ports left
  // out. The result may view `value` or `scratch`.
  inline std::optional<std::string_view> freeCopyFieldText(const IddObject& iddObject, unsigned index,
                                                           std::string_view value, std::string& scratch) {
    const auto& definition = iddObject.impl();
    const int position = definition.definitionIndex(index);
    if (position < 0) {
      return std::nullopt;
    }
    const auto& field = definition.data.fields[static_cast<unsigned>(position)];
    // The name is checked before the type, so it is passed on unnormalised; an empty one is
    // refused only where the schema requires a name.
    if (definition.nameFieldIndex && *definition.nameFieldIndex == index) {
      if (value.empty() && field.required) {
        return std::nullopt;
      }
      return value;
    }
    if (field.type == IddFieldType::HandleType || definition.isPortField(index)) {
      return std::nullopt;
    }
    return normalizedFieldView(field, value, scratch);
  }

}  // namespace

// A new object makes its own handle. Where the type has a handle field it is field 0, and its text
// must agree with m_handle.
WorkspaceObject_Impl::WorkspaceObject_Impl(const IddObject& iddObject)
  : m_handle(createUUID()), m_iddObject(iddObject), m_fields(initialFieldCount(iddObject)) {
  if (m_iddObject.hasHandleField()) {
    m_fields[0] = toString(m_handle);
  }
}

// The field texts are taken as they come, without any check; only the handle field is brought into
// line with the given handle, and added if the list is empty.
WorkspaceObject_Impl::WorkspaceObject_Impl(const IddObject& iddObject, std::vector<std::string> fields,
                                           const Handle& handle)
  : m_handle(handle), m_iddObject(iddObject), m_fields(std::move(fields)) {
  if (m_iddObject.hasHandleField()) {
    if (m_fields.empty()) {
      m_fields.emplace_back();
    }
    // A loaded object brings its handle's text already; rewriting it would
    // cost a large load an allocation per object.
    if (!isHandleText(m_fields[0], m_handle)) {
      m_fields[0] = toString(m_handle);
    }
  }
}

// An object may hold fewer fields than its schema names, so the smaller of the two counts is the
// answer.
unsigned WorkspaceObject_Impl::numNonextensibleFields() const {
  return std::min(numFields(), m_iddObject.numFields());
}

std::optional<IddField> WorkspaceObject_Impl::fieldAt(unsigned index) const {
  return m_iddObject.getField(index);
}

bool WorkspaceObject_Impl::isPointerField(unsigned index) const {
  return m_iddObject.impl().isPointerField(index);
}

// Port fields refuse ordinary writes. They open only while at least one PortWrite on this object
// is alive.
bool WorkspaceObject_Impl::isGuardedPort(unsigned index) const {
  return m_portWriteDepth == 0 && m_iddObject.impl().isPortField(index);
}

// Adding or removing a group would write or move the ports inside it, so the group edits ask this
// first. Looking at the first group is enough because the groups repeat the same fields. An open
// PortWrite lifts the refusal.
bool WorkspaceObject_Impl::extensibleGroupHasPort() const {
  if (m_portWriteDepth > 0 || !m_iddObject.impl().hasPorts || !m_iddObject.isExtensible()) {
    return false;
  }
  const unsigned first = m_iddObject.numFields();
  const unsigned groupSize = m_iddObject.extensibleGroupSize();
  for (unsigned i = 0; i < groupSize; ++i) {
    if (m_iddObject.impl().isPortField(first + i)) {
      return true;
    }
  }
  return false;
}

// The shared pointer keeps the object alive until the destructor has counted back down. The depth
// is a counter, so scopes may nest and the ports close again when the outermost one ends.
WorkspaceObject_Impl::PortWrite::PortWrite(WorkspaceObject_Impl& object) : m_object(object.shared_from_this()) {
  ++m_object->m_portWriteDepth;
}

WorkspaceObject_Impl::PortWrite::~PortWrite() {
  --m_object->m_portWriteDepth;
}

// A null handle stands for every case without a target: index past the end, empty field, object
// outside a store, or a field that is no pointer. Callers may therefore use m_workspace without a
// check once the handle is not null.
Handle WorkspaceObject_Impl::targetHandle(unsigned index) const {
  if (index >= m_fields.size() || m_fields[index].empty() || !m_workspace || !isPointerField(index)) {
    return Handle();
  }
  return toUUID(m_fields[index]);
}

void WorkspaceObject_Impl::noteFieldsShifted() {
  // Walks keep port field indices; a port group moved without any link
  // changing (its ports empty) must still tell them.
  if (m_workspace && m_iddObject.impl().hasPorts) {
    ++m_workspace->m_linkGeneration;
  }
}

std::shared_ptr<WorkspaceObject_Impl> WorkspaceObject_Impl::getTarget(unsigned index) const {
  const Handle target = targetHandle(index);
  if (target.isNull()) {
    return nullptr;
  }
  return m_workspace->getObject(target);
}

// The same lookup as getTarget without sharing ownership: the raw pointer is good only as long as
// the object itself lives.
const WorkspaceObject_Impl* WorkspaceObject_Impl::targetObject(unsigned index) const {
  const Handle target = targetHandle(index);
  return target.isNull() ? nullptr : m_workspace->m_byHandle.get(target);
}

// Collects the sources that `keep` accepts as shared pointers and sorts them by m_order, so the
// answer does not depend on how m_sources happens to be arranged.
template <typename Keep>
std::vector<std::shared_ptr<WorkspaceObject_Impl>> WorkspaceObject_Impl::sourcesWhere(Keep keep) const {
  std::vector<std::shared_ptr<WorkspaceObject_Impl>> result;
  for (const auto& entry : m_sources) {
    if (keep(entry)) {
      result.push_back(entry.object->shared_from_this());
    }
  }
  std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a->m_order < b->m_order; });
  return result;
}

std::vector<std::shared_ptr<WorkspaceObject_Impl>> WorkspaceObject_Impl::sources() const {
  return sourcesWhere([](const Source&) { return true; });
}

std::vector<std::shared_ptr<WorkspaceObject_Impl>> WorkspaceObject_Impl::sourcesOfType(IddObjectType type) const {
  // The type is compared with the one kept in the source entry, so a rejected source is never
  // visited itself.
  return sourcesWhere([type = static_cast<int>(type.value())](const Source& source) { return source.type == type; });
}

std::optional<std::string> WorkspaceObject_Impl::getString(unsigned index, bool returnDefault,
                                                           bool returnUninitializedEmpty) const {
  // A field past the end and an empty field are told apart here. With no default to give, the
  // first answers nothing unless returnUninitializedEmpty is set, while the second answers an
  // empty string.
  if (index >= m_fields.size()) {
    if (const std::string* text = returnDefault ? defaultText(m_iddObject, index) : nullptr) {
      return *text;
    }
    return returnUninitializedEmpty ? std::optional<std::string>(std::string()) : std::nullopt;
  }
  const std::string& stored = m_fields[index];
  if (stored.empty()) {
    if (const std::string* text = returnDefault ? defaultText(m_iddObject, index) : nullptr) {
      return *text;
    }
    return stored;
  }
  // Inside a store the text is a handle, so the reader gets the target's name instead. A target
  // that is not found or has no name reads as an empty string. Outside a store the stored text is
  // returned unchanged.
  if (m_workspace && isPointerField(index)) {
    const auto target = getTarget(index);
    return target ? target->name().value_or(std::string()) : std::string();
  }
  return stored;
}

std::optional<double> WorkspaceObject_Impl::getDouble(unsigned index, bool returnDefault) const {
  // A stored number is read where it lies, without a copy of its text.
  if (index < m_fields.size() && !m_fields[index].empty() && !(m_workspace && isPointerField(index))) {
    return parseDouble(m_fields[index]);
  }
  // Reached for missing and empty fields, where a default may step in, and for pointers, where the
  // target's name is what gets parsed.
  const auto text = getString(index, returnDefault);
  if (!text || text->empty()) {
    return std::nullopt;
  }
  return parseDouble(*text);
}

std::optional<int> WorkspaceObject_Impl::getInt(unsigned index, bool returnDefault) const {
  if (index < m_fields.size() && !m_fields[index].empty() && !(m_workspace && isPointerField(index))) {
    return parseInt(m_fields[index]);
  }
  const auto text = getString(index, returnDefault);
  if (!text || text->empty()) {
    return std::nullopt;
  }
  return parseInt(*text);
}

bool WorkspaceObject_Impl::isEmpty(unsigned index) const {
  return index >= m_fields.size() || m_fields[index].empty();
}

std::optional<std::string_view> WorkspaceObject_Impl::pointerTextView(unsigned index, std::string_view value,
                                                                     std::string& scratch) const {
  // Needs a workspace and an index the schema knows, both checked by storedValueView. No result
  // means the value is refused, whereas a null handle is a valid answer that empties the field.
  const auto target = m_workspace->resolvePointer(*fieldAt(index), value);
  if (!target) {
    return std::nullopt;
  }
  if (target->isNull()) {
    return std::string_view();
  }
  // A value that is the target's handle text already (copied from another
  // object) needs no new text.
  if (isHandleText(value, *target)) {
    return value;
  }
  // The returned view lies in the caller's scratch string, so it holds only until that string is
  // used again.
  scratch = toString(*target);
  return std::string_view(scratch);
}

// Gives the text a field would store for `value`, or nothing when the value is refused. The result
// may view `value` or `scratch`, so both must outlive it. Handle fields and closed ports are
// refused at every strictness level, since that check comes before the level is read.
std::optional<std::string_view> WorkspaceObject_Impl::storedValueView(unsigned index, std::string_view value,
                                                                     std::string& scratch) const {
  const auto& definition = m_iddObject.impl();
  const int position = definition.definitionIndex(index);
  if (position < 0) {
    return std::nullopt;
  }
  const auto& field = definition.data.fields[static_cast<unsigned>(position)];
  if (field.type == IddFieldType::HandleType || isGuardedPort(index)) {
    return std::nullopt;
  }
  if (m_workspace && field.type == IddFieldType::ObjectListType) {
    // Even a loose store refuses pointers to nothing.
    return pointerTextView(index, value, scratch);
  }
  // Compared as plain values: making a level checks it against its table.
  const auto level = m_workspace ? m_workspace->strictnessLevel().value() : StrictnessLevel::Draft;
  if (level == StrictnessLevel::None) {
    return value;
  }
  // Only Final refuses an empty required field at this point; a Draft store lets it go on to the
  // normal check, so an object can be filled in step by step.
  if (value.empty() && field.required && level == StrictnessLevel::Final) {
    return std::nullopt;
  }
  return normalizedFieldView(field, value, scratch);
}

std::optional<std::string> WorkspaceObject_Impl::storedValueFor(unsigned index, std::string_view value) const {
  std::string scratch;
  const auto view = storedValueView(index, value, scratch);
  if (!view) {
    return std::nullopt;
  }
  // Moves the scratch text rather than copying it when that is the answer.
  if (view->data() == scratch.data() && view->size() == scratch.size() && !scratch.empty()) {
    return std::move(scratch);
  }
  return std::string(*view);
}

// Grows but never shrinks. New fields are empty, and growth alone already counts as a data change.
void WorkspaceObject_Impl::growTo(unsigned count, Edit& edit) {
  if (count > m_fields.size()) {
    m_fields.resize(count);
    edit.data = true;
  }
}

// Expects a field that exists and a value already in stored form. For pointers it moves this
// object from the old target's source list to the new one's, so the reverse links keep matching
// the text.
void WorkspaceObject_Impl::storeField(unsigned index, std::string value, Edit& edit) {
  std::string& stored = m_fields[index];
  if (stored == value) {
    return;
  }
  if (m_workspace && isPointerField(index)) {
    // Both handles are read before the text is replaced, since the old target can no longer be
    // found from the field afterwards.
    const Handle oldTarget = stored.empty() ? Handle() : toUUID(stored);
    const Handle newTarget = value.empty() ? Handle() : toUUID(value);
    if (!oldTarget.isNull()) {
      if (auto* old = m_workspace->m_byHandle.get(oldTarget)) {
        m_workspace->dropSource(old, this);
      }
    }
    stored = std::move(value);
    if (!newTarget.isNull()) {
      if (auto* target = m_workspace->m_byHandle.get(newTarget)) {
        m_workspace->addSource(target, this);
      }
    }
    // A pointer change is recorded as a relation and not as data, so it leads to
    // onRelationshipChange but not to onDataChange.
    edit.relations.emplace_back(static_cast<int>(index), newTarget, oldTarget);
    return;
  }
  stored = std::move(value);
  edit.data = true;
}

// Inside a batch, flags are merged and relations appended. Two number edits thus end in one
// onDataChange, while pointing a field at B and then at C still reports both steps in order.
void WorkspaceObject_Impl::notifyEdit(const Edit& edit) {
  if (edit.relations.empty() && !edit.data && !edit.name) {
    return;
  }
  if (m_batchDepth > 0) {
    if (!m_pending) {
      m_pending = std::make_unique<Edit>();
    }
    m_pending->data = m_pending->data || edit.data;
    m_pending->name = m_pending->name || edit.name;
    m_pending->relations.insert(m_pending->relations.end(), edit.relations.begin(), edit.relations.end());
    return;
  }
  fire(edit);
}

WorkspaceObject_Impl::EditBatch::EditBatch(WorkspaceObject_Impl& object) : m_object(object.shared_from_this()) {
  ++m_object->m_batchDepth;
}

// Only the outermost batch fires. The pending edit is moved out first, so a slot that edits the
// object again starts a fresh one instead of adding to the edit being reported.
WorkspaceObject_Impl::EditBatch::~EditBatch() {
  if (--m_object->m_batchDepth == 0 && m_object->m_pending) {
    const std::unique_ptr<Edit> pending = std::move(m_object->m_pending);
    if (!pending->relations.empty() || pending->data || pending->name) {
      m_object->fire(*pending);
    }
  }
}

void WorkspaceObject_Impl::fireChange() {
  // The store hears of the change too, even when a slot removed the object.
  const std::shared_ptr<Workspace_Impl> store = m_workspace != nullptr ? m_lastWorkspace.lock() : nullptr;
  onChange.fire();
  if (store && !store->onChange.isEmpty()) {
    store->onChange.fire();
  }
}

// Reports relations first, then name, data and the general change. A new name also counts as a
// data change, so a listener to onDataChange need not listen for names as well.
void WorkspaceObject_Impl::fire(const Edit& edit) {
  // A slot may drop the last outside handle to this object.
  const auto self = shared_from_this();
  for (const auto& [index, newTarget, oldTarget] : edit.relations) {
    onRelationshipChange.fire(index, newTarget, oldTarget);
  }
  if (edit.name) {
    onNameChange.fire();
  }
  if (edit.data || edit.name) {
    onDataChange.fire();
  }
  fireChange();
}

bool WorkspaceObject_Impl::setString(unsigned index, std::string_view value) {
  if (!initialized()) {
    return false;
  }
  // Names take their own path because they may have to be made unique and must be entered in the
  // store's name index.
  if (const auto nameIndex = m_iddObject.nameFieldIndex(); nameIndex && *nameIndex == index) {
    return setName(value).has_value();
  }
  return storeChecked(index, storedValueFor(index, value));
}

// The last step shared by text and number edits. The store is told how many present fields are
// replaced: 1 for an existing field, 0 for one past the end. Growth waits until the store has
// agreed.
bool WorkspaceObject_Impl::storeChecked(unsigned index, std::optional<std::string> stored) {
  if (!stored || (m_workspace && !m_workspace->acceptsEdit(*this, index, index < m_fields.size() ? 1 : 0, {*stored}))) {
    return false;
  }
  Edit edit;
  if (index >= m_fields.size()) {
    // Setting a field in a new extensible group adds the whole group, so later fields of that
    // group exist but are empty.
    growTo(fieldCountReaching(m_iddObject, index), edit);
  }
  storeField(index, std::move(*stored), edit);
  notifyEdit(edit);
  return true;
}

// The caller must have made sure that the field is real or integer; handle and pointer checks are
// left out for that reason. At level None the number is formatted without being checked against
// the field.
std::optional<std::string> WorkspaceObject_Impl::storedNumberFor(unsigned index, const IddFieldData& field,
                                                                 double value) const {
  // The checks of storedValueView that a number can meet, in its order; the
  // text is then what it would store for the number's text.
  if (isGuardedPort(index)) {
    return std::nullopt;
  }
  const auto level = m_workspace ? m_workspace->strictnessLevel().value() : StrictnessLevel::Draft;
  if (level == StrictnessLevel::None) {
    return formatDouble(value);
  }
  return normalizedNumberText(field, value);
}

bool WorkspaceObject_Impl::setDouble(unsigned index, double value) {
  // NaN and infinities are refused whatever the strictness level, even where None would take any
  // text.
  if (!std::isfinite(value)) {
    return false;
  }
  const auto& definition = m_iddObject.impl();
  const int position = definition.definitionIndex(index);
  if (position < 0) {
    return false;
  }
  const auto& field = definition.data.fields[static_cast<unsigned>(position)];
  if (field.type != IddFieldType::RealType && field.type != IddFieldType::IntegerType) {
    return false;
  }
  if (!initialized()) {
    return false;
  }
  if (const auto nameIndex = m_iddObject.nameFieldIndex(); nameIndex && *nameIndex == index) {
    return setName(formatDouble(value)).has_value();
  }
  return storeChecked(index, storedNumberFor(index, field, value));
}

// Goes by way of text, so 5 is stored through setString as "5" would be and meets the same checks,
// including those for names and ports.
bool WorkspaceObject_Impl::setInt(unsigned index, int value) {
  const auto field = fieldAt(index);
  if (!field) {
    return false;
  }
  const auto type = field->type().value();
  if (type != IddFieldType::RealType && type != IddFieldType::IntegerType) {
    return false;
  }
  return setString(index, std::to_string(value));
}

bool WorkspaceObject_Impl::setPointer(unsigned index, const Handle& target) {
  if (!m_workspace || !isPointerField(index)) {
    return false;
  }
  // Clearing also takes the normal path, so the store can still refuse it, and the old target
  // loses this source.
  if (target.isNull()) {
    return setString(index, "");
  }
  // Only an object of this store; a handle text would also match a name.
  if (!m_workspace->m_byHandle.contains(target)) {
    return false;
  }
  // The handle goes in as text, so whether the field takes this kind of target is still decided on
  // the ordinary path through resolvePointer.
  return setString(index, toString(target));
}

// No result means that the type has no name field. A name field not yet present in the object
// reads as an empty string instead.
std::optional<std::string> WorkspaceObject_Impl::name(bool returnDefault) const {
  const auto nameIndex = m_iddObject.nameFieldIndex();
  if (!nameIndex) {
    return std::nullopt;
  }
  return getString(*nameIndex, returnDefault, true);
}

// Answers the name actually stored, which may differ from the one asked for when that was taken.
// Callers that need the name later must use the result and not their own text.
std::optional<std::string> WorkspaceObject_Impl::setName(std::string_view newName) {
  const auto nameIndex = m_iddObject.nameFieldIndex();
  if (!initialized() || !nameIndex) {
    return std::nullopt;
  }
  // An object outside a store counts as strict, so it cannot lose a required name there either.
  const bool strict = !m_workspace || m_workspace->strictnessLevel() != StrictnessLevel(StrictnessLevel::None);
  if (newName.empty() && strict && fieldAt(*nameIndex)->isRequired()) {
    return std::nullopt;
  }
  std::string finalName(newName);
  // Setting the present name again succeeds without a signal, and before the search for a free
  // name.
  if (*nameIndex < m_fields.size() && m_fields[*nameIndex] == finalName) {
    return finalName;
  }
  if (m_workspace && strict && !finalName.empty() && m_workspace->isNameTaken(finalName, *this)) {
    finalName = m_workspace->uniqueName(finalName, *this, false);
  }
  Edit edit;
  growTo(*nameIndex + 1, edit);
  std::string oldName = std::move(m_fields[*nameIndex]);
  m_fields[*nameIndex] = finalName;
  if (oldName != finalName) {
    if (m_workspace) {
      // The index needs the old name to find the entry to replace, which is why it was saved
      // before the field was overwritten.
      m_workspace->indexName(this, oldName, finalName);
    }
    edit.name = true;
  }
  notifyEdit(edit);
  return finalName;
}

// Only whole groups count: with 4 plain fields, groups of 3 and 11 fields in all, 7 / 3 gives 2
// groups and the last field is ignored.
unsigned WorkspaceObject_Impl::numExtensibleGroups() const {
  if (!m_iddObject.isExtensible() || m_fields.size() <= m_iddObject.numFields()) {
    return 0;
  }
  return static_cast<unsigned>((m_fields.size() - m_iddObject.numFields()) / m_iddObject.extensibleGroupSize());
}

// Inserts before group `groupIndex`; an index equal to the number of groups appends. Fewer values
// than the group size leave the rest of the group empty, while more are refused.
bool WorkspaceObject_Impl::insertExtensibleGroup(unsigned groupIndex, const std::vector<std::string>& values) {
  if (!initialized() || !m_iddObject.isExtensible() || extensibleGroupHasPort()) {
    return false;
  }
  const unsigned groupSize = m_iddObject.extensibleGroupSize();
  const unsigned nonextensible = m_iddObject.numFields();
  const unsigned groups = numExtensibleGroups();
  if (values.size() > groupSize || groupIndex > groups) {
    return false;
  }
  const unsigned newCount = nonextensible + (groups + 1) * groupSize;
  if (const auto maximum = m_iddObject.maxFields(); maximum && newCount > *maximum) {
    return false;
  }
  // With 4 plain fields and two groups of 3, inserting at group 1 starts at 4 + 1 * 3 = 7 and
  // makes 4 + 3 * 3 = 13 fields.
  const unsigned first = nonextensible + groupIndex * groupSize;
  std::vector<std::string> stored(groupSize);
  for (unsigned i = 0; i < values.size(); ++i) {
    auto value = storedValueFor(first + i, values[i]);
    if (!value) {
      return false;
    }
    stored[i] = std::move(*value);
  }
  if (m_workspace && !m_workspace->acceptsEdit(*this, first, 0, stored)) {
    return false;
  }
  Edit edit;
  // A short object must first have all its plain fields, or the insert position would lie past the
  // end.
  growTo(nonextensible, edit);
  m_fields.insert(m_fields.begin() + first, stored.begin(), stored.end());
  // Appending moves no existing field, so only an insert before another group has to be announced.
  if (groupIndex < groups) {
    noteFieldsShifted();
  }
  edit.data = true;
  if (m_workspace) {
    for (unsigned i = 0; i < groupSize; ++i) {
      if (!stored[i].empty() && isPointerField(first + i)) {
        const Handle target = toUUID(stored[i]);
        if (auto* object = m_workspace->m_byHandle.get(target)) {
          m_workspace->addSource(object, this);
        }
        // The fields are new, so the old target reported is null.
        edit.relations.emplace_back(static_cast<int>(first + i), target, Handle());
      }
    }
  }
  notifyEdit(edit);
  return true;
}

// Answers the removed values as getString reads them, so pointers come back as target names and
// not as handles.
std::optional<std::vector<std::string>> WorkspaceObject_Impl::eraseExtensibleGroup(unsigned groupIndex) {
  if (!initialized() || groupIndex >= numExtensibleGroups() || extensibleGroupHasPort()) {
    return std::nullopt;
  }
  const unsigned groupSize = m_iddObject.extensibleGroupSize();
  // At least one whole group exists here, so the subtraction cannot go below zero. With a minimum
  // of 7 and groups of 3, an object of 9 fields keeps its groups because 6 would be too few.
  if (m_fields.size() - groupSize < m_iddObject.minFields()) {
    return std::nullopt;
  }
  const unsigned first = m_iddObject.numFields() + groupIndex * groupSize;
  std::vector<std::string> values;
  Edit edit;
  for (unsigned i = 0; i < groupSize; ++i) {
    values.push_back(getString(first + i).value_or(std::string()));
    if (m_workspace && !m_fields[first + i].empty() && isPointerField(first + i)) {
      const Handle old = toUUID(m_fields[first + i]);
      if (auto* object = m_workspace->m_byHandle.get(old)) {
        m_workspace->dropSource(object, this);
      }
      // The reported index is the field's place before the erase; once the signal fires, another
      // group may stand there.
      edit.relations.emplace_back(static_cast<int>(first + i), Handle(), old);
    }
  }
  m_fields.erase(m_fields.begin() + first, m_fields.begin() + first + groupSize);
  noteFieldsShifted();
  edit.data = true;
  notifyEdit(edit);
  return values;
}

bool WorkspaceObject_Impl::setExtensibleGroups(const std::vector<std::vector<std::string>>& groups) {
  if (!initialized() || !m_iddObject.isExtensible() || extensibleGroupHasPort()) {
    return false;
  }
  const unsigned groupSize = m_iddObject.extensibleGroupSize();
  const unsigned nonextensible = m_iddObject.numFields();
  // Two groups of 3 after 4 plain fields make 4 + 2 * 3 = 10 fields, which must lie between the
  // schema's minimum and maximum.
  const unsigned newCount = nonextensible + static_cast<unsigned>(groups.size()) * groupSize;
  if (const auto maximum = m_iddObject.maxFields(); maximum && newCount > *maximum) {
    return false;
  }
  if (newCount < m_iddObject.minFields()) {
    return false;
  }
  // Each value becomes its stored text in one go: most are stored as given,
  // and a text of their own each is what a large translation paid for.
  std::vector<std::string> stored;
  stored.reserve(groups.size() * groupSize);
  std::string scratch;
  for (unsigned g = 0; g < groups.size(); ++g) {
    if (groups[g].size() > groupSize) {
      return false;
    }
    for (unsigned i = 0; i < groupSize; ++i) {
      // Values missing from a short group are checked as empty ones, so a required field left out
      // can make the whole call fail.
      const std::string_view value = i < groups[g].size() ? std::string_view(groups[g][i]) : std::string_view();
      const auto text = storedValueView(nonextensible + g * groupSize + i, value, scratch);
      if (!text) {
        return false;
      }
      // The text is copied at once because the view may lie in scratch, which the next value
      // overwrites.
      stored.emplace_back(*text);
    }
  }
  return replaceExtensibleGroups(std::move(stored));
}

namespace {

  // formatDouble's text, kept in slots by the value's bits: the vertices of a
  // large model repeat few coordinates, and formatting one costs more than
  // the rest of storing it. Fixed size, so a model whose coordinates all
  // differ costs no memory beyond it.
  const std::string& formattedOnce(double value) {
    struct Slot
    {
      std::uint64_t bits = 0;
      // A fresh slot has bits 0, which is also the pattern of 0.0. Without this flag, zero would
      // be answered with the slot's empty text.
      bool used = false;
      std::string text;
    };
    constexpr std::size_t slots = 4096;
    // One cache per thread, so no lock is needed.
    thread_local std::vector<Slot> cache(slots);
    // Comparing bits keeps 0.0 and -0.0 apart, although they are equal as numbers.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // The multiplication spreads the bits, and shifting by 52 keeps the top 12 of 64, a number
    // from 0 to 4095 that fits the 4096 slots.
    auto& slot = cache[static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 52) % slots];
    if (!slot.used || slot.bits != bits) {
      slot.bits = bits;
      slot.used = true;
      slot.text = formatDouble(value);
    }
    // The reference holds only until a later call reuses the slot, so the caller has to copy the
    // text.
    return slot.text;
  }

}  // namespace

// Takes the groups as one flat list: with groups of 3, four vertices are 12 values. A list that
// does not fill its last group is refused, and one bad value refuses the whole list before
// anything is changed.
bool WorkspaceObject_Impl::setNumericExtensibleGroups(const std::vector<double>& values) {
  if (!initialized() || !m_iddObject.isExtensible() || extensibleGroupHasPort()) {
    return false;
  }
  const unsigned groupSize = m_iddObject.extensibleGroupSize();
  const unsigned nonextensible = m_iddObject.numFields();
  const std::size_t newCount = nonextensible + values.size();
  const auto maximum = m_iddObject.maxFields();
  if (values.size() % groupSize != 0 || (maximum && newCount > *maximum) || newCount < m_iddObject.minFields()) {
    return false;
  }
  // Formatted here: a caller's text would be parsed again to be checked.
  const auto& definition = m_iddObject.impl();
  const auto level = m_workspace ? m_workspace->strictnessLevel().value() : StrictnessLevel::Draft;
  std::vector<std::string> stored;
  stored.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto index = static_cast<unsigned>(nonextensible + i);
    const int position = definition.definitionIndex(index);
    if (position < 0 || !std::isfinite(values[i])) {
      return false;
    }
    const auto& field = definition.data.fields[static_cast<unsigned>(position)];
    if (field.type != IddFieldType::RealType && field.type != IddFieldType::IntegerType) {
      return false;
    }
    // A plain real is stored as its text when within bounds (what
    // normalizedNumberText does); the rest goes the way of setDouble.
    const int kind = std::fpclassify(values[i]);
    if (field.type == IddFieldType::RealType && (kind == FP_NORMAL || kind == FP_ZERO) && !isGuardedPort(index)) {
      if (level != StrictnessLevel::None && !withinFieldLimits(field, values[i])) {
        return false;
      }
      stored.push_back(formattedOnce(values[i]));
      continue;
    }
    auto text = storedNumberFor(index, field, values[i]);
    if (!text) {
      return false;
    }
    stored.push_back(std::move(*text));
  }
  return replaceExtensibleGroups(std::move(stored));
}

// Expects texts already in stored form that make up whole groups. Checks the edit with the store,
// then swaps all extensible fields at once and reports a single edit.
bool WorkspaceObject_Impl::replaceExtensibleGroups(std::vector<std::string> stored) {
  const unsigned nonextensible = m_iddObject.numFields();
  const auto newCount = static_cast<unsigned>(nonextensible + stored.size());
  // Counts every field past the plain ones, including any that do not fill a group.
  const unsigned replaced =
    m_fields.size() > nonextensible ? static_cast<unsigned>(m_fields.size()) - nonextensible : 0;
  if (m_workspace && !m_workspace->acceptsEdit(*this, nonextensible, replaced, stored)) {
    return false;
  }
  Edit edit;
  growTo(nonextensible, edit);
  // Equal content touches no links and fires nothing, unless growing to the plain fields has
  // already changed the object.
  if (m_fields.size() == newCount && std::equal(stored.begin(), stored.end(), m_fields.begin() + nonextensible)) {
    notifyEdit(edit);
    return true;
  }
  // Old links must go while their handle texts are still there; after the resize the targets could
  // not be found.
  for (unsigned i = nonextensible; i < m_fields.size(); ++i) {
    if (m_workspace && !m_fields[i].empty() && isPointerField(i)) {
      const Handle old = toUUID(m_fields[i]);
      if (auto* object = m_workspace->m_byHandle.get(old)) {
        m_workspace->dropSource(object, this);
      }
      edit.relations.emplace_back(static_cast<int>(i), Handle(), old);
    }
  }
  m_fields.resize(nonextensible);
  m_fields.insert(m_fields.end(), std::make_move_iterator(stored.begin()), std::make_move_iterator(stored.end()));
  noteFieldsShifted();
  // New links are made once the fields are in place. A target kept at the same index is therefore
  // reported twice, first as removed and then as set.
  for (unsigned i = nonextensible; i < m_fields.size(); ++i) {
    if (m_workspace && !m_fields[i].empty() && isPointerField(i)) {
      const Handle target = toUUID(m_fields[i]);
      if (auto* object = m_workspace->m_byHandle.get(target)) {
        m_workspace->addSource(object, this);
      }
      edit.relations.emplace_back(static_cast<int>(i), target, Handle());
    }
  }
  edit.data = true;
  notifyEdit(edit);
  return true;
}

void WorkspaceObject_Impl::clearExtensibleGroups() {
  // Without a whole group to clear, or with closed ports in the groups, nothing changes and no
  // signal fires.
  if (!initialized() || numExtensibleGroups() == 0 || extensibleGroupHasPort()) {
    return;
  }
  Edit edit;
  const unsigned nonextensible = m_iddObject.numFields();
  for (unsigned i = nonextensible; i < m_fields.size(); ++i) {
    if (m_workspace && !m_fields[i].empty() && isPointerField(i)) {
      const Handle old = toUUID(m_fields[i]);
      if (auto* object = m_workspace->m_byHandle.get(old)) {
        m_workspace->dropSource(object, this);
      }
      edit.relations.emplace_back(static_cast<int>(i), Handle(), old);
    }
  }
  m_fields.resize(std::max<std::size_t>(nonextensible, m_iddObject.minFields()));
  edit.data = true;
  notifyEdit(edit);
}

void WorkspaceObject_Impl::appendIdfText(std::string& out) const {
  const auto& definition = m_iddObject.impl();
  appendFieldsText(m_iddObject, numFields(), storedFieldComments(), out, [&](unsigned i) {
    // Pointers are printed by the target's name, since the handle text would mean nothing to a
    // reader of the file.
    if (m_workspace && !m_fields[i].empty() && definition.isPointerField(i)) {
      out += getString(i).value_or(std::string());
    } else {
      out += m_fields[i];
    }
  });
}

void WorkspaceObject_Impl::appendFreeCopyIdfText(std::string& out) const {
  // Decides each field by the rule FreeFieldsBuilder::set uses, but keeps
  // views instead of strings: a large engine input has millions of
  // fields, and a string each costs more than the text.
  thread_local std::vector<std::string_view> texts;
  thread_local std::vector<std::string> scratch;
  const auto& definition = m_iddObject.impl();
  const unsigned stored = numFields();
  unsigned count = initialFieldCount(m_iddObject);
  // The buffers live on between calls, so each entry is reset to an empty view; otherwise a
  // refused field would print text from an earlier object.
  texts.assign(std::max(count, stored), std::string_view());
  // Must happen before any view is taken: growing the vector moves its strings, and views into
  // them would be left dangling.
  if (scratch.size() < stored) {
    scratch.resize(stored);
  }
  for (unsigned i = m_iddObject.hasHandleField() ? 1 : 0; i < stored; ++i) {
    const int position = definition.definitionIndex(i);
    if (position < 0) {
      continue;
    }
    std::string_view value = m_fields[i];
    if (m_workspace && !value.empty() && definition.isPointerField(i)) {
      // The copy names the target, as getString does.
      value = std::string_view();
      if (const auto target = getTarget(i)) {
        const auto& targetFields = target->m_fields;
        const auto targetName = target->m_iddObject.nameFieldIndex();
        // The target's name is read in place only where its stored text is what getString would
        // answer. A name that is itself a pointer, or not yet present, goes through name() and is
        // kept in scratch.
        if (targetName && *targetName < targetFields.size()
            && (targetFields[*targetName].empty() || !target->isPointerField(*targetName))) {
          value = targetFields[*targetName];
        } else if (targetName) {
          scratch[i] = target->name().value_or(std::string());
          value = scratch[i];
        }
      }
    }
    const auto accepted = freeCopyFieldText(m_iddObject, i, value, scratch[i]);
    if (!accepted) {
      continue;
    }
    // Only accepted fields extend the count. A refused one prints empty if it lies within the
    // count, and is dropped if it lies beyond.
    count = std::max(count, fieldCountReaching(m_iddObject, i));
    texts[i] = *accepted;
  }
  // Completing the last group can pass the stored fields. Only views move here, so the texts they
  // refer to stay where they are.
  if (texts.size() < count) {
    texts.resize(count);
  }
  static const std::unordered_map<unsigned, std::string> noComments;
  count = std::max(count, m_iddObject.hasHandleField() ? 1u : 0u);
  appendFieldsText(m_iddObject, count, noComments, out, [&](unsigned i) { out += texts[i]; });
}

// A comment is not field data, so just the general change signals fire, and an unchanged comment
// fires none.
void WorkspaceObject_Impl::setComment(std::string_view comment) {
  if (!initialized() || m_comment == comment) {
    return;
  }
  m_comment = std::string(comment);
  // Keeps the object alive if a slot lets go of the last outside reference while the signals run.
  const auto self = shared_from_this();
  fireChange();
}

// Objects without comments hold no map at all and share one empty map for reading. Writers must
// use fieldCommentsForWrite, which makes the object's own map on first use.
const std::unordered_map<unsigned, std::string>& WorkspaceObject_Impl::storedFieldComments() const {
  static const std::unordered_map<unsigned, std::string> none;
  return m_fieldComments ? *m_fieldComments : none;
}

std::unordered_map<unsigned, std::string>& WorkspaceObject_Impl::fieldCommentsForWrite() {
  if (!m_fieldComments) {
    m_fieldComments = std::make_unique<std::unordered_map<unsigned, std::string>>();
  }
  return *m_fieldComments;
}

// Makes a separate copy, so later edits to one object's comments do not show in the other.
// Comments held before are replaced, or dropped if the other object has none, and no signal fires.
void WorkspaceObject_Impl::copyFieldCommentsFrom(const WorkspaceObject_Impl& other) {
  if (other.m_fieldComments) {
    m_fieldComments = std::make_unique<std::unordered_map<unsigned, std::string>>(*other.m_fieldComments);
  } else {
    m_fieldComments.reset();
  }
}

std::optional<std::string> WorkspaceObject_Impl::fieldComment(unsigned index, bool returnDefault) const {
  if (m_fieldComments) {
    if (auto it = m_fieldComments->find(index); it != m_fieldComments->end()) {
      return it->second;
    }
  }
  if (!returnDefault) {
    return std::nullopt;
  }
  const auto field = fieldAt(index);
  if (!field) {
    return std::nullopt;
  }
  // The default has the same form as in the printed text: a field "Height" with units "m" gives
  // "!- Height {m}".
  std::string text = "!- " + field->name();
  if (const auto units = field->unitsText()) {
    text += " {" + *units + "}";
  }
  return text;
}

bool WorkspaceObject_Impl::setFieldComment(unsigned index, std::string_view comment) {
  // Unlike setString, this does not grow the object: a field must exist before it can carry a
  // comment.
  if (!initialized() || index >= m_fields.size()) {
    return false;
  }
  auto& stored = fieldCommentsForWrite()[index];
  if (stored == comment) {
    return true;
  }
  stored = std::string(comment);
  const auto self = shared_from_this();
  fireChange();
  return true;
}

FreeFieldsBuilder::FreeFieldsBuilder(const IddObject& iddObject)
  : m_iddObject(iddObject), m_fields(initialFieldCount(iddObject)) {
  if (m_iddObject.hasHandleField()) {
    // The handle text is written when the object is made.
    m_fields[0].clear();
  }
}

// A refused value answers false and leaves the fields as they were. An accepted one past the end
// brings in its whole group, as it would in an object.
bool FreeFieldsBuilder::set(unsigned index, std::string_view value) {
  std::string scratch;
  const auto stored = freeCopyFieldText(m_iddObject, index, value, scratch);
  if (!stored) {
    return false;
  }
  if (index >= m_fields.size()) {
    m_fields.resize(fieldCountReaching(m_iddObject, index));
  }
  m_fields[index] = std::string(*stored);
  return true;
}

void FreeFieldsBuilder::appendIdfText(std::string& out) const {
  // Printed as the object made from these fields would be: it has no field
  // comments, and a handle field of its own.
  static const std::unordered_map<unsigned, std::string> noComments;
  // Counts the handle field even if no fields are held, so that the type line ends with a
  // semicolon and no field follows.
  const unsigned count = std::max(static_cast<unsigned>(m_fields.size()), m_iddObject.hasHandleField() ? 1u : 0u);
  appendFieldsText(m_iddObject, count, noComments, out, [&](unsigned i) { out += m_fields[i]; });
}

}  // namespace vantora::detail
