#ifndef RORIRUVERU_ENERGYPLUS_READRECORD_HPP
#define RORIRUVERU_ENERGYPLUS_READRECORD_HPP

// What an import read each input object into, kept for its end: which input
// objects reached the model and which of their values did (ReadReports).

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vantora::detail {
class Workspace_Impl;
class WorkspaceObject_Impl;
}  // namespace vantora::detail

namespace vantora::energyplus {

// What the check of one input type against the copies of its objects looks
// at, worked out once per type and set of copies.
struct ValueCheck
{
  // Fields no copy takes, but those placed by the translation itself.
  std::vector<unsigned> untaken;
  // Fields the copies take into pointers only: (field, (copy, target field) …).
  std::vector<std::pair<unsigned, std::vector<std::pair<std::size_t, unsigned>>>> pointers;
};

// `targetTypes`: the type each copy makes. Without `typesOfTaken`, a field
// naming the type of a taken one counts as untaken too.
ValueCheck valueCheck(const IddObject& idd, const std::vector<const CopiedFields*>& copies,
                      const std::vector<const IddObject*>& targetTypes, bool typesOfTaken = true);

class ReadRecord
{
 public:
  explicit ReadRecord(const Workspace& input);

  // The input object reached the model as the model object, or as a part of
  // it (a branch as part of its loop). Whether it did is known as the
  // translation ends: an object the model refuses, or removes again, takes
  // its input objects with it.
  void readInto(const WorkspaceObject& input, const IdfObject& modelObject);
  // The same, the input's fields having been copied by name into the model object.
  void readFieldsInto(const WorkspaceObject& input, const IdfObject& modelObject, const TranslationRow& row);
  // The input object is part of another, and reached the model if that did.
  void readWith(const WorkspaceObject& input, const WorkspaceObject& other);
  // The input's field is read by hand rather than copied (a zone's origin onto its space).
  void readField(const WorkspaceObject& input, const std::string& fieldName);
  void readField(const WorkspaceObject& input, unsigned index);
  // Listed as not translated, whatever else read it.
  void untranslated(const WorkspaceObject& object) { m_untranslated.push_back(object); }
  // What was read into `from` is read into `into` too: a second object of a
  // type the model holds once fills in the first.
  void readAlsoInto(const IdfObject& from, const IdfObject& into);

  // A model object for messages, as the modeller knows it from the input: by
  // the type and name of the input object read into it (of its name, where
  // several were), else as describe() names it.
  std::string describeRead(const IdfObject& modelObject) const;

  // What a copy takes, and the values it leaves the model without where the
  // input holds them: the fields it takes nowhere (but those the translation
  // places itself), and those it takes into pointers only, each with its
  // target fields.
  struct CopyPlan
  {
    CopiedFields fields;
    std::vector<unsigned> untaken;
    std::vector<std::pair<unsigned, std::vector<unsigned>>> pointers;
  };
  // Input objects are known by their order numbers in the input, which index
  // arrays where handles would be looked up a hundred thousand times; the
  // input holds them throughout. The model object is held weakly: a second
  // holder would make the model copy it rather than take it over, and the
  // weak hold tells whether it is gone.
  struct Read
  {
    std::weak_ptr<detail::WorkspaceObject_Impl> made;
    const detail::WorkspaceObject_Impl* input = nullptr;
    std::uint64_t order = 0;
    const CopyPlan* plan = nullptr;  // what a copy by name took
    // The model object once the model holds it, else null (reach).
    const detail::WorkspaceObject_Impl* reached = nullptr;
  };

  // Marks which reads reached the model.
  void reach(const model::Model& model);
  const std::vector<Read>& reads() const { return m_reads; }
  // (input object, the input object it is part of), by order numbers.
  const std::vector<std::pair<std::uint64_t, std::uint64_t>>& parts() const { return m_readWith; }
  // (input object, index of its field read by hand).
  const std::vector<std::pair<std::uint64_t, unsigned>>& fieldsReadByHand() const { return m_fieldsReadByHand; }
  const std::vector<WorkspaceObject>& untranslatedObjects() const { return m_untranslated; }
  const detail::Workspace_Impl& input() const { return *m_inputStore; }
  // The input object's order number, empty for an object of another workspace.
  std::optional<std::uint64_t> inputOrder(const detail::WorkspaceObject_Impl& input) const;

 private:
  const detail::Workspace_Impl* m_inputStore;
  std::vector<Read> m_reads;
  // The first m_readsIndexed of m_reads by the model object each made (describeRead).
  mutable std::unordered_map<const detail::WorkspaceObject_Impl*, std::vector<std::size_t>> m_readsByMade;
  mutable std::size_t m_readsIndexed = 0;
  const void* m_reachedIn = nullptr;
  std::size_t m_reachedCount = 0;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> m_readWith;
  // By source type, target type and row.
  using CopyKey = std::tuple<const void*, const void*, const TranslationRow*>;
  std::map<CopyKey, CopyPlan> m_copyPlans;
  // The keys asked for last, the latest first.
  std::array<std::pair<CopyKey, const CopyPlan*>, 4> m_recentCopies{};
  std::vector<std::pair<std::uint64_t, unsigned>> m_fieldsReadByHand;
  std::vector<WorkspaceObject> m_untranslated;
};

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_READRECORD_HPP
