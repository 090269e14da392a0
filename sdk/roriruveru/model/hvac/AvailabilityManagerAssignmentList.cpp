/*
 * Keeps the ordered list of availability managers of a loop, where the position in the list is the
 * priority, counted from 1. Adding, removing and moving a manager all read the list through
 * availabilityManagers, which leaves out empty entries, change that copy and write it back with
 * rewrite. Priorities therefore refer to the list without its gaps, not to the raw extensible
 * groups. AvailabilityManager::loops goes the other way, from a manager through the lists that
 * point to it.
 */
#include <roriruveru/model/hvac/AvailabilityManagerAssignmentList.hpp>

#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/VT_AvailabilityManagerAssignmentList_FieldEnums.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <algorithm>

namespace vantora::model {

namespace {
  using Fields = VT_AvailabilityManagerAssignmentListFields;
}  // namespace

// The kind of manager is a run-time value here, so it is checked first; a wrong type throws before
// anything is made in the model.
AvailabilityManager AvailabilityManager::create(IddObjectType type, const Model& model) {
  if (!detail::isA(type, detail::ModelClass::AvailabilityManager)) {
    throw Exception(type.valueDescription() + " is no availability manager");
  }
  return AvailabilityManager(type, model);
}

std::vector<Loop> AvailabilityManager::loops() const {
  std::vector<Loop> result;
  for (const auto& list : getModelObjectSources<AvailabilityManagerAssignmentList>(
         AvailabilityManagerAssignmentList::iddObjectType())) {
    // A list whose loop pointer is empty is passed over.
    if (auto loop = list.loop()) {
      result.push_back(*loop);
    }
  }
  return result;
}

AvailabilityManagerAssignmentList::AvailabilityManagerAssignmentList(const Loop& loop)
  : ModelObject(iddObjectType(), loop.model()) {
  setName(loop.nameString() + " Availability Manager List");
  requireStartingValues(setPointerTo(Fields::LoopName, loop));
}

std::optional<Loop> AvailabilityManagerAssignmentList::loop() const {
  return getModelObjectTarget<Loop>(Fields::LoopName);
}

std::vector<AvailabilityManager> AvailabilityManagerAssignmentList::availabilityManagers() const {
  std::vector<AvailabilityManager> result;
  const unsigned first = numNonextensibleFields();
  for (unsigned i = 0; i < numExtensibleGroups(); ++i) {
    // A manager that left the model leaves an empty entry behind.
    if (auto manager = getModelObjectTarget<AvailabilityManager>(first + i)) {
      result.push_back(*manager);
    }
  }
  return result;
}

namespace {

  // Writes the list anew as one edit.
  void rewrite(AvailabilityManagerAssignmentList& list, const std::vector<AvailabilityManager>& managers) {
    // Has to live to the end of the function, since it covers both the clearing and the refilling.
    vantora::detail::WorkspaceObject_Impl::EditBatch batch(*list.getImpl());
    list.clearExtensibleGroups();
    const unsigned first = list.numNonextensibleFields();
    for (unsigned i = 0; i < managers.size(); ++i) {
      list.pushExtensibleGroup();
      // A group holds one field, so manager i sits at first + i; the group must be pushed before
      // its field can be written.
      list.setPointer(first + i, managers[i].handle());
    }
  }

  // Also false for a null b or when a is in no workspace, so two detached objects do not count as
  // sharing a model.
  bool sameModel(const ModelObject& a, const ModelObject& b) {
    return !b.handle().isNull() && a.getImpl()->workspace() != nullptr
           && a.getImpl()->workspace() == b.getImpl()->workspace();
  }

}  // namespace

bool AvailabilityManagerAssignmentList::addAvailabilityManager(const AvailabilityManager& manager) {
  // Appends: with two managers listed, the new one gets priority 3.
  return addAvailabilityManager(manager, static_cast<unsigned>(availabilityManagers().size()) + 1);
}

bool AvailabilityManagerAssignmentList::addAvailabilityManager(const AvailabilityManager& manager, unsigned priority) {
  auto managers = availabilityManagers();
  // The priority may be one past the last, so two managers allow 1 to 3. A manager already listed
  // is refused, which keeps it from appearing twice.
  if (!sameModel(*this, manager) || priority < 1 || priority > managers.size() + 1
      || availabilityManagerPriority(manager) != 0) {
    return false;
  }
  managers.insert(managers.begin() + (priority - 1), manager);
  rewrite(*this, managers);
  return true;
}

bool AvailabilityManagerAssignmentList::removeAvailabilityManager(const AvailabilityManager& manager) {
  auto managers = availabilityManagers();
  const auto found = std::find(managers.begin(), managers.end(), manager);
  if (found == managers.end()) {
    return false;
  }
  managers.erase(found);
  rewrite(*this, managers);
  return true;
}

// Returns 0 for a manager that is not listed, which no real priority can be.
unsigned AvailabilityManagerAssignmentList::availabilityManagerPriority(const AvailabilityManager& manager) const {
  const auto managers = availabilityManagers();
  const auto found = std::find(managers.begin(), managers.end(), manager);
  return found == managers.end() ? 0 : static_cast<unsigned>(found - managers.begin()) + 1;
}

bool AvailabilityManagerAssignmentList::setAvailabilityManagerPriority(const AvailabilityManager& manager,
                                                                        unsigned priority) {
  auto managers = availabilityManagers();
  const auto found = std::find(managers.begin(), managers.end(), manager);
  if (found == managers.end() || priority < 1 || priority > managers.size()) {
    return false;
  }
  const auto current = static_cast<unsigned>(found - managers.begin()) + 1;
  if (current == priority) {
    return true;
  }
  // Taking the manager out first makes priority - 1 its index in the final list: moving A to 3 in
  // A, B, C leaves B, C, and inserting at index 2 gives B, C, A.
  managers.erase(found);
  managers.insert(managers.begin() + (priority - 1), manager);
  rewrite(*this, managers);
  return true;
}

void AvailabilityManagerAssignmentList::resetAvailabilityManagers() {
  // Looks at the raw groups, so a list holding nothing but empty entries is cleared too.
  if (numExtensibleGroups() != 0) {
    clearExtensibleGroups();
  }
}

}  // namespace vantora::model
