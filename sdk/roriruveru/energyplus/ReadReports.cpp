/*
 * Tells at the end of an import what the model lacks of the input: warnOfValuesNotRead warns of
 * single values, and notRead returns whole objects. Both first let the record mark the reads that
 * reached the model, then work in arrays indexed by input order number. The value check narrows
 * down in steps: objects with one complete copy drop out, the copies of the rest are judged
 * together, and what still seems lost is held against defaults, the model's structure, the export
 * and warnings already told. Objects read without a copy by name get no value check.
 */
#include <roriruveru/energyplus/ReadReports.hpp>

#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/core/LoadedModelChecks.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace vantora::energyplus {

namespace {

  // Whether the export writes the value where the model holds none: the
  // engine's autosizing, or a stand-in the engine requires.
  bool writtenAnyway(const IddObject& idd, unsigned index, const std::string& value) {
    // A blank object of the type, completed for the engine, shows what the export would put into a
    // field the model leaves empty.
    const auto complete = [&idd] {
      IdfObject blank(idd);
      completeForEngine(blank);
      return blank;
    };
    // Kept per thread, so no lock is needed. Entries of an unordered_map keep their address as it
    // grows, which the pointer taken below relies on.
    thread_local std::unordered_map<int, IdfObject> completed;
    std::optional<IdfObject> uncached;
    const IdfObject* blank = nullptr;
    if (keptByTypeNumber(idd)) {
      auto known = completed.find(idd.type().value());
      if (known == completed.end()) {
        known = completed.emplace(idd.type().value(), complete()).first;
      }
      blank = &known->second;
    } else {
      // A type not kept by its number is completed anew on each call, and uncached keeps the
      // object alive until the comparison is done.
      blank = &uncached.emplace(complete());
    }
    const auto written = blank->getString(index);
    return written && !written->empty() && sameFieldValue(*written, value);
  }

  // FNV-1a, a character at a time, so that every beginning of a text is hashed on the way.
  constexpr std::uint64_t hashStart = 14695981039346656037ull;
  std::uint64_t hashed(std::uint64_t hash, char c) {
    // Without the cast, a character above 127 could be negative where char is signed, and would
    // flip the upper bits of the hash as well.
    return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }

  // Whether a warning about an object names a value already, as its own
  // translation may. Each warning is indexed once, by every beginning of it
  // that a space follows, so that a value is checked against the object's
  // warnings alone; warnings told since are indexed on the next asking.
  class ToldOf
  {
   public:
    // Holds the list by reference, so it must outlive this object. It may grow meanwhile, as
    // warnings are remembered by position.
    explicit ToldOf(const std::vector<LogMessage>& warnings) : m_warnings(warnings) {}

    bool operator()(const std::string& object, const std::string& value) {
      for (; m_indexed < m_warnings.size(); ++m_indexed) {
        std::uint64_t hash = hashStart;
        for (const char c : m_warnings[m_indexed].logMessage()) {
          // The hash is stored before the space is mixed in, so the key covers just the text in
          // front of it. "Zone A is read" is filed under "Zone", "Zone A" and "Zone A is", and
          // asking for the object "Zone A" finds the second.
          if (c == ' ') {
            m_byBeginning[hash].push_back(m_indexed);
          }
          hash = hashed(hash, c);
        }
      }
      std::uint64_t hash = hashStart;
      for (const char c : object) {
        hash = hashed(hash, c);
      }
      const auto found = m_byBeginning.find(hash);
      if (found == m_byBeginning.end()) {
        return false;
      }
      // Different texts can share a hash, so the beginning is compared in full. The added space
      // keeps "Zone A" from matching a warning about "Zone AB".
      const std::string beginning = object + " ";
      return std::any_of(found->second.begin(), found->second.end(), [&](std::size_t i) {
        const std::string& text = m_warnings[i].logMessage();
        return text.starts_with(beginning) && text.find(value) != std::string::npos;
      });
    }

   private:
    const std::vector<LogMessage>& m_warnings;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> m_byBeginning;
    std::size_t m_indexed = 0;
  };

}  // namespace

void warnOfValuesNotRead(ReadRecord& record, const model::Model& model, const std::vector<LogMessage>& told,
                         const std::function<void(const std::string&)>& warn) {
  using Read = ReadRecord::Read;
  record.reach(model);
  const auto& reads = record.reads();
  const auto& fieldsReadByHand = record.fieldsReadByHand();
  std::uint64_t orders = 0;
  for (const auto& read : reads) {
    // One past the highest order number read, so the arrays below can be indexed by order
    // directly: orders 2 and 7 give a size of 8.
    orders = std::max(orders, read.order + 1);
  }
  constexpr std::uint32_t none = ~std::uint32_t{0};
  // The fields read by hand, chained by input object.
  std::vector<std::uint32_t> firstByHand(orders, none);
  // Linked lists laid out in two arrays: firstByHand has the latest entry for an object,
  // nextByHand the one before it. If entries 0 and 4 both belong to object 7, firstByHand[7] is 4,
  // nextByHand[4] is 0 and nextByHand[0] is none.
  std::vector<std::uint32_t> nextByHand(fieldsReadByHand.size(), none);
  for (std::uint32_t j = 0; j < fieldsReadByHand.size(); ++j) {
    // A field may have been read by hand from an object that has no read, and its order can then
    // lie past the arrays.
    if (const std::uint64_t k = fieldsReadByHand[j].first; k < orders) {
      nextByHand[j] = firstByHand[k];
      firstByHand[k] = j;
    }
  }
  const auto readByHand = [&](std::uint64_t order, unsigned i) {
    for (std::uint32_t j = firstByHand[order]; j != none; j = nextByHand[j]) {
      if (fieldsReadByHand[j].second == i) {
        return true;
      }
    }
    return false;
  };
  const auto holds = [](const detail::WorkspaceObject_Impl& object, unsigned i) {
    const auto& fields = object.storedFields();
    // An object may store fewer fields than its type has, and a field past the stored ones counts
    // as empty.
    return i < fields.size() && !fields[i].empty();
  };
  // An object one of whose copies in the model leaves none of its values
  // unread lost none to all of them: only the rest are looked at whole.
  const auto leavesNone = [&](const Read& read) {
    const auto& input = *read.input;
    const auto& plan = *read.plan;
    const auto kept = [&](unsigned target) { return holds(*read.reached, target); };
    return std::none_of(plan.untaken.begin(), plan.untaken.end(),
                        [&](unsigned i) { return holds(input, i) && !readByHand(read.order, i); })
           && std::none_of(plan.pointers.begin(), plan.pointers.end(), [&](const auto& pointer) {
                // A value taken into pointers only is missing when all of its target fields are
                // empty in the model object.
                return holds(input, pointer.first) && std::none_of(pointer.second.begin(), pointer.second.end(), kept)
                       && !readByHand(read.order, pointer.first);
              });
  };
  enum : std::uint8_t
  {
    // An object goes from unseen to leaving or whole, and from leaving to whole, but never back
    // from whole.
    unseen,
    leaving,
    whole
  };
  std::vector<std::uint8_t> state(orders, unseen);
  std::size_t leavingCount = 0;
  for (const auto& read : reads) {
    auto& seen = state[read.order];
    if (read.plan == nullptr || read.reached == nullptr || seen == whole) {
      continue;
    }
    if (leavesNone(read)) {
      // An earlier copy may have put the object on the count, so a complete one takes it off
      // again. A first copy that leaves something and a second that leaves nothing bring the count
      // to 1 and back to 0.
      leavingCount -= seen == leaving ? 1 : 0;
      seen = whole;
    } else if (seen == unseen) {
      ++leavingCount;
      seen = leaving;
    }
  }
  if (leavingCount == 0) {
    return;
  }
  // Their copies that reached the model, by object in the order of its first copy.
  struct Copy
  {
    const CopiedFields* fields;
    const detail::WorkspaceObject_Impl* made;
  };
  // Order numbers may be sparse, so each object still in question gets a dense slot, shared by
  // copiesOf and inputOf.
  std::vector<std::uint32_t> slotOf(orders, none);
  std::vector<std::vector<Copy>> copiesOf;
  std::vector<const detail::WorkspaceObject_Impl*> inputOf;
  for (const auto& read : reads) {
    if (read.plan == nullptr || read.reached == nullptr || state[read.order] != leaving) {
      continue;
    }
    auto& slot = slotOf[read.order];
    if (slot == none) {
      slot = static_cast<std::uint32_t>(copiesOf.size());
      copiesOf.emplace_back();
      inputOf.push_back(read.input);
    }
    copiesOf[slot].push_back({&read.plan->fields, read.reached});
  }
  // The key compares copied fields by address and in order. Each such list belongs to one plan and
  // so to one target type, which means equal keys have equal target types too, and the copy
  // indexes in the stored check fit any object with that key.
  std::map<std::pair<const void*, std::vector<const CopiedFields*>>, ValueCheck> checks;
  // Input objects come grouped by type: the check wanted is mostly the last one's.
  const ValueCheck* check = nullptr;
  const void* checkedType = nullptr;
  std::vector<const CopiedFields*> checkedCopies;
  std::vector<const CopiedFields*> copies;
  ToldOf toldOf(told);
  for (std::uint32_t slot = 0; slot < copiesOf.size(); ++slot) {
    const detail::WorkspaceObject_Impl& input = *inputOf[slot];
    const auto& members = copiesOf[slot];
    copies.clear();
    for (const auto& member : members) {
      copies.push_back(member.fields);
    }
    const IddObject& idd = input.iddObject();
    if (check == nullptr || checkedType != &idd.impl() || checkedCopies != copies) {
      auto known = checks.find({&idd.impl(), copies});
      if (known == checks.end()) {
        std::vector<const IddObject*> targetTypes;
        for (const auto& member : members) {
          targetTypes.push_back(&member.made->iddObject());
        }
        // Unlike the plan of a single copy, this check leaves out a field that only names the type
        // of a taken one.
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
      // The export test stands last, so a blank object is completed only for a value the other
      // tests have not settled.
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
    // The copy index in a target is a position in members, because copies was filled from members
    // in the same order.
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
    // The record holds input objects by plain const pointer. Shared ownership is regained here,
    // and const dropped, just to wrap the object for describe().
    const auto impl = std::const_pointer_cast<detail::WorkspaceObject_Impl>(input.shared_from_this());
    const std::string object = describe(*IdfObject::optionalCastImpl<IdfObject>(impl));
    for (auto* values : {&unheld, &unnamed}) {
      // The text looked for is the whole "'field' ('value')", so an earlier warning that mentions
      // the bare value in other words doesn't silence this one.
      std::erase_if(*values, [&](const std::string& value) { return toldOf(object, value); });
    }
    if (!unheld.empty()) {
      warn(object + " is read without " + commaJoined(unheld) + ": the model holds no such field");
    }
    if (!unnamed.empty()) {
      warn(object + " is read without " + commaJoined(unnamed) + ": the model holds no object of that name");
    }
  }
}

// Marks the input objects whose reads reached the model, spreads the marks to their parts, clears
// those listed as untranslated, and returns what is left unmarked, in the input's own order.
std::vector<IdfObject> notRead(ReadRecord& record, const model::Model& model) {
  record.reach(model);
  const auto& reads = record.reads();
  const auto& parts = record.parts();
  // Indexed by the input objects' order numbers.
  std::uint64_t orders = 0;
  for (const auto& read : reads) {
    orders = std::max(orders, read.order + 1);
  }
  for (const auto& [part, whole] : parts) {
    // An object may appear only as a part or a whole, with no read of its own, so those orders
    // widen the arrays too.
    orders = std::max({orders, part + 1, whole + 1});
  }
  std::vector<char> read(orders, 0);
  std::vector<std::uint64_t> reached;
  for (const auto& entry : reads) {
    // Several reads of one object may have reached the model. Testing the mark first queues it
    // once.
    if (read[entry.order] == 0 && entry.reached != nullptr) {
      read[entry.order] = 1;
      reached.push_back(entry.order);
    }
  }
  // Parts of parts: each object read takes its parts along, once.
  constexpr std::uint32_t none = ~std::uint32_t{0};
  // The parts are chained by their whole, in the same two-array form as the fields read by hand
  // above.
  std::vector<std::uint32_t> firstPart(orders, none);
  std::vector<std::uint32_t> nextPart(parts.size(), none);
  for (std::uint32_t j = 0; j < parts.size(); ++j) {
    const auto [part, whole] = parts[j];
    if (part < orders && whole < orders) {
      nextPart[j] = firstPart[whole];
      firstPart[whole] = j;
    }
  }
  while (!reached.empty()) {
    const std::uint64_t whole = reached.back();
    reached.pop_back();
    for (std::uint32_t j = firstPart[whole]; j != none; j = nextPart[j]) {
      if (const std::uint64_t part = parts[j].first; read[part] == 0) {
        // Marked before it is queued, so an object that is part of several wholes, or of itself
        // through a circle, is handled once. If 9 is part of 5 and 5 part of 2, reaching 2 marks 5
        // and then 9.
        read[part] = 1;
        reached.push_back(part);
      }
    }
  }
  for (const auto& object : record.untranslatedObjects()) {
    if (const auto order = record.inputOrder(*object.getImpl()); order && *order < orders) {
      // Runs after the marks have spread, so nothing can set this one again, while the object's
      // own parts keep theirs. An order past the array counts as unread without clearing.
      read[*order] = 0;
    }
  }
  // Mostly every object is read: then the input is not walked again.
  const auto isRead = [&](std::uint64_t order) { return order < orders && read[order] != 0; };
  const std::array<IddObjectType, 2> neverListed = {IddObjectType::Version, IddObjectType::GlobalGeometryRules};
  const auto& input = record.input();
  // Counts first and walks only if something is left. With 100 objects, 97 of them marked and a
  // Version and a GlobalGeometryRules unmarked, 100 - 97 - 2 leaves 1, and the input is walked to
  // find it.
  std::size_t unread = input.numObjects() - static_cast<std::size_t>(std::count(read.begin(), read.end(), 1));
  for (const auto type : neverListed) {
    for (const auto& object : input.getObjectsByType(type)) {
      // Takes off only the unmarked ones, as a marked one was already subtracted with the count
      // above.
      unread -= isRead(object->order()) ? 0 : 1;
    }
  }
  if (unread == 0) {
    return {};
  }
  std::vector<IdfObject> result;
  for (const auto& object : input.objects()) {
    const auto type = object->iddObjectType();
    // Has to leave out the same types as the count above, or the early return and the list would
    // disagree.
    if (!isRead(object->order()) && std::find(neverListed.begin(), neverListed.end(), type) == neverListed.end()) {
      result.push_back(*IdfObject::optionalCastImpl<IdfObject>(object));
    }
  }
  return result;
}

}  // namespace vantora::energyplus
