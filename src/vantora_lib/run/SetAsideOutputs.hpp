#ifndef VANTORA_LIB_RUN_SETASIDEOUTPUTS_HPP
#define VANTORA_LIB_RUN_SETASIDEOUTPUTS_HPP

// The Run tab runs the model's workflow in the model's own copy of its
// companion folder, where the runner replaces run/, reports/ and out.vtw
// only where a run made them and refuses the run otherwise. The copy is the
// application's: what of them no run made (files put there by hand, a run of
// an older release killed before it marked its folder) is moved, as it is,
// into set-aside/ beside them, which the save after the run keeps in the
// companion folder. So every run can go, and nothing is lost unsaid.

#include <roriruveru/core/Path.hpp>

#include <string>
#include <vector>

namespace vantora {

class SetAsideOutputs
{
 public:
  static const char* const folderName;

  struct Moved
  {
    std::string name;  // "run", "reports" or "out.vtw"
    std::string why;   // why no run made it: "holds files no run wrote", ...
    path to;           // where it went, from the folder: "set-aside/run"
    std::vector<std::string> files;  // what a folder holds, from itself
  };

  // Moves what of `folder`'s outputs no run made into its set-aside/, each
  // under a name not yet taken there, and answers what went. False, with
  // `error` set, once one cannot be moved; what went before stays moved.
  static bool moveAside(const path& folder, std::vector<Moved>& moved, std::string& error);
};

}  // namespace vantora

#endif  // VANTORA_LIB_RUN_SETASIDEOUTPUTS_HPP
