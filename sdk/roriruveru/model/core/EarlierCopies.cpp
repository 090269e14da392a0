/*
 * Finds an object in the target model that can be used in place of an original from another model.
 * Candidates are the copies the target remembers under the original's handle; each must pass a
 * comparison of values, then a pairing of clone sets, then a comparison of pointers, which can
 * start the same judgement again for a resource in use. Verdicts are kept by object address for
 * the life of the instance, so an edit made to either model between two calls of find() is not
 * noticed for a pair already judged.
 */
#include <roriruveru/model/core/EarlierCopies.hpp>

#include <roriruveru/model/core/Model_Impl.hpp>

#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace vantora::model::detail {

namespace {

  using Impl = vantora::detail::WorkspaceObject_Impl;

  // `name` itself, or `name`, a blank and the number a taken name is given.
  bool isCopyName(const std::string& copy, const std::string& name) {
    // For the name "Wall", the copies "Wall" and "Wall 2" pass, while "Walls", "Wall " and "Wall
    // 2b" fail.
    if (copy == name) {
      return true;
    }
    if (copy.size() <= name.size() + 1 || copy.compare(0, name.size(), name) != 0 || copy[name.size()] != ' ') {
      return false;
    }
    // The parameter is unsigned char because isdigit is undefined for negative char values.
    return std::all_of(copy.begin() + static_cast<std::ptrdiff_t>(name.size() + 1), copy.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
  }

  const std::string& fieldText(const Impl& object, unsigned index) {
    // Static, so that the returned reference stays valid. A field past the stored ones thus equals
    // an empty one.
    static const std::string empty;
    const auto& fields = object.storedFields();
    return index < fields.size() ? fields[index] : empty;
  }

  // Everything but the handle and the pointers, the name as a copy may carry it.
  bool sameValues(const Impl& copy, const Impl& original) {
    if (copy.iddObjectType() != original.iddObjectType()) {
      return false;
    }
    const auto& idd = original.iddObject();
    const auto& definition = idd.impl();
    const auto nameIndex = idd.nameFieldIndex();
    // A handle field comes first and differs between copy and original, so the comparison starts
    // after it.
    const unsigned first = idd.hasHandleField() ? 1 : 0;
    // Runs to the longer of the two, so that a value only one of them stores is found.
    const unsigned count = std::max(copy.numFields(), original.numFields());
    for (unsigned i = first; i < count; ++i) {
      if (definition.isPointerField(i)) {
        continue;
      }
      if (nameIndex && *nameIndex == i) {
        if (!isCopyName(fieldText(copy, i), fieldText(original, i))) {
          return false;
        }
      } else if (fieldText(copy, i) != fieldText(original, i)) {
        return false;
      }
    }
    return true;
  }

}  // namespace

EarlierCopies::EarlierCopies(std::shared_ptr<Model_Impl> target) : m_target(std::move(target)) {}

ImplPtr EarlierCopies::find(const ImplPtr& original) {
  for (const auto& candidate : m_target->copiesOf(original->handle())) {
    if (standsFor(candidate, original)) {
      return candidate;
    }
  }
  return nullptr;
}

bool EarlierCopies::isCopyOf(const ImplPtr& copy, const ImplPtr& original) const {
  const auto copies = m_target->copiesOf(original->handle());
  return std::find(copies.begin(), copies.end(), copy) != copies.end();
}

bool EarlierCopies::standsFor(const ImplPtr& copy, const ImplPtr& original) {
  const auto key = std::make_pair(original.get(), copy.get());
  if (const auto judged = m_verdicts.find(key); judged != m_verdicts.end()) {
    return judged->second != Verdict::Differs;
  }
  // Must be stored before the comparison below, which can come back to this same pair through
  // samePointers.
  m_verdicts[key] = Verdict::Open;
  // The cheaper tests run first; clone sets are paired only once the object's own values agree.
  const bool matches = isCopyOf(copy, original) && sameValues(*copy, *original) && pairClonesSets(copy, original);
  m_verdicts[key] = matches ? Verdict::Matches : Verdict::Differs;
  return matches;
}

bool EarlierCopies::pairClonesSets(const ImplPtr& copy, const ImplPtr& original) {
  const std::vector<ImplPtr> originals = cloneSetOf(original);
  const std::vector<ImplPtr> copies = cloneSetOf(copy);
  if (originals.size() != copies.size()) {
    return false;
  }
  // Children pair with their own copies first; pointers are checked once
  // every member has its pair, since a parent may point at a child.
  Pairs pairs{{original.get(), copy}};
  std::vector<bool> taken(copies.size(), false);
  // Slot 0 is the object itself, already in pairs, so both loops start at 1.
  taken[0] = true;
  for (std::size_t i = 1; i < originals.size(); ++i) {
    bool paired = false;
    for (std::size_t j = 1; j < copies.size() && !paired; ++j) {
      // Each copy is used once: two equal children of the original need two copies.
      if (!taken[j] && isCopyOf(copies[j], originals[i]) && sameValues(*copies[j], *originals[i])) {
        taken[j] = true;
        pairs.emplace(originals[i].get(), copies[j]);
        paired = true;
      }
    }
    if (!paired) {
      return false;
    }
  }
  for (const auto& [member, pair] : pairs) {
    if (!samePointers(*pair, *member, pairs)) {
      return false;
    }
  }
  return true;
}

bool EarlierCopies::samePointers(const Impl& copy, const Impl& original, const Pairs& pairs) {
  const auto& definition = original.iddObject().impl();
  const unsigned count = std::max(copy.numFields(), original.numFields());
  for (unsigned i = 0; i < count; ++i) {
    if (!definition.isPointerField(i)) {
      continue;
    }
    const ImplPtr wanted = i < original.numFields() ? original.getTarget(i) : nullptr;
    const ImplPtr held = i < copy.numFields() ? copy.getTarget(i) : nullptr;
    if (!wanted) {
      if (held) {
        return false;
      }
      continue;
    }
    // A pointer inside the clone set must lead to the paired member; another object with equal
    // values is not enough.
    if (const auto member = pairs.find(wanted.get()); member != pairs.end()) {
      if (held != member->second) {
        return false;
      }
      continue;
    }
    // A copy into another model keeps only the resources it uses.
    if (!isA(wanted->iddObjectType(), ModelClass::ResourceObject)) {
      if (held) {
        return false;
      }
      continue;
    }
    // A resource outside the set is judged as a whole, with its own values, children and pointers.
    if (!held || !standsFor(held, wanted)) {
      return false;
    }
  }
  return true;
}

}  // namespace vantora::model::detail
