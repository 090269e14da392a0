#ifndef RORIRUVERU_MODEL_EARLIERCOPIES_HPP
#define RORIRUVERU_MODEL_EARLIERCOPIES_HPP

// Earlier copies of another model's objects (a library's) that are still as
// they were made. An object of the target model stands for an original when
// the target made it as a copy of that original (Model_Impl::rememberCopies),
// still carries its name (or that name with the number the copy got where the
// name was taken), holds its values field for field, has children that stand
// for the original's children, and uses objects that stand for those the
// original uses. Any edit of the copy, of its children or of what it uses
// ends the match: a copy the user changed is never taken for the original.

#include <roriruveru/model/core/ModelTypeRegistry.hpp>

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace vantora::model::detail {

class Model_Impl;

class EarlierCopies
{
 public:
  explicit EarlierCopies(std::shared_ptr<Model_Impl> target);

  // The object of the target that stands for `original` with its children;
  // null when there is none.
  ImplPtr find(const ImplPtr& original);

 private:
  using Impl = vantora::detail::WorkspaceObject_Impl;
  // Members of an original's clone set and the target's members they pair with.
  using Pairs = std::unordered_map<const Impl*, ImplPtr>;

  enum class Verdict
  {
    Open,
    Matches,
    Differs
  };

  bool isCopyOf(const ImplPtr& copy, const ImplPtr& original) const;
  bool standsFor(const ImplPtr& copy, const ImplPtr& original);
  bool pairClonesSets(const ImplPtr& copy, const ImplPtr& original);
  bool samePointers(const Impl& copy, const Impl& original, const Pairs& pairs);

  std::shared_ptr<Model_Impl> m_target;
  // Judged pairs (original, copy); an open one is taken as matching, so
  // that objects that use each other end the recursion.
  std::map<std::pair<const Impl*, const Impl*>, Verdict> m_verdicts;
};

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_EARLIERCOPIES_HPP
