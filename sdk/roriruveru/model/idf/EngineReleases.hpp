#ifndef RORIRUVERU_UTILITIES_IDF_ENGINERELEASES_HPP
#define RORIRUVERU_UTILITIES_IDF_ENGINERELEASES_HPP

// How the engine's releases changed the input objects our EnergyPlus
// dictionary holds, as the engine's own notes give it: one step per release,
// each a list of changes per object type. EngineReleaseReading applies them
// to read a file of any release in our release's form.

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/VersionString.hpp>

#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vantora {

// The engine release our EnergyPlus dictionary follows.
inline constexpr const char* engineDictionaryRelease = "22.2.0";

// The major.minor release a Version object's text names, when it names one.
std::optional<VersionString> engineReleaseOf(const std::string& versionText);

// "9.3": a release as its major and minor number.
std::string releaseText(const VersionString& release);
// "22.2": our dictionary's release as its major and minor number.
std::string dictionaryReleaseText();

// "'name' ('value')": a field and its text as the notes on a change name them.
std::string quotedField(const std::string& name, const std::string& value);

// The year the engine takes for a run period that names none: one in which
// the run period begins on its start weekday, a common year unless it begins
// on 29 February. Empty for a day no year has or a weekday that is none.
std::optional<int> engineYearBeginningOn(int month, int day, const std::string& weekday);

// An object as a release writes it: its type and its fields after the type.
struct EngineObject
{
  std::string type;
  std::vector<std::string> fields;
};

using CaseBlindNames = std::unordered_set<std::string, CaseBlindHash, CaseBlindEqual>;

// What a change needs to know of the whole file, gathered before any object
// is read: the nodes of the terminals release 9.3 replaced, the names taken
// by run periods, the keys of every diagnostics object.
struct EngineFileFacts
{
  CaseBlindNames uncontrolledTerminalNodes;
  CaseBlindNames runPeriodNames;
  std::vector<std::string> diagnosticsKeys;
  bool diagnosticsRead = false;
  int namedRunPeriods = 0;
};

// Where a change that rewrites an object works: the release that made the
// change, what the file tells, the objects the change makes besides the one it
// reads (read after it) and what it read otherwise or dropped, in words.
struct EngineChangeContext
{
  const char* release;
  EngineFileFacts& facts;
  std::vector<EngineObject>& madeObjects;
  std::vector<std::string>& notes;
};

// One change a release made to one object type. Field numbers count from 1,
// the first field after the type, as the engine's notes count them: an
// insertion's in the newer release's layout, a removal's in the older one's.
struct EngineReleaseChange
{
  enum class Kind
  {
    // Fields go in at `fields` (ascending), each with its text in `values`
    // (empty: the field's default); the fields an object leaves off stay off.
    Insert,
    // The fields at `fields` (ascending) went.
    Remove,
    // Keys of a choice field change: old key to new, case-blind; an old key
    // ending in '*' stands for every key it begins. The field is `fields` (0:
    // the field our dictionary names so, where the notes give no number and
    // no step moves it), or every `stride`-th field from `fromField`.
    RenameKeys,
    // Every extensible group from `fromField`, `groupSize` fields long, gains
    // `count` fields at its end.
    GrowGroups,
    // The type takes the name `newType`.
    RenameType,
    // Names of output variables and meters in `fields`: old text to new
    // wherever it stands in them.
    RenameInNames,
    // A change of many fields or objects, written as functions.
    Rewrite,
    // A change this import cannot make: the object is left out.
    CannotApply
  };
  // What became of an object a rewrite read: read, taken into another object
  // of the file, or left out (a note says why).
  enum class Outcome
  {
    Read,
    Merged,
    LeftOut
  };
  using Rewriter = std::function<Outcome(EngineObject& object, EngineChangeContext& context)>;
  using Learner = std::function<void(const EngineObject& object, EngineFileFacts& facts)>;

  Kind kind;
  std::vector<unsigned> fields = {};
  // Insert and Remove: each field's name; RenameKeys: the field's name.
  std::vector<std::string> names = {};
  std::vector<std::string> values = {};
  std::vector<std::pair<std::string, std::string>> keys = {};
  unsigned fromField = 0;
  unsigned stride = 0;
  unsigned groupSize = 0;
  unsigned count = 0;
  std::string newType = {};
  // RenameKeys: only where the field `whenField` holds one of `whenValues`.
  unsigned whenField = 0;
  std::vector<std::string> whenValues = {};
  // Remove: a value that means what the newer release does anyway, dropped without a word.
  std::string meantAnyway = {};
  // Rewrite: the way up from the older release, the way back from the newer
  // one (either may be empty where the file's release never needs it) and
  // what it needs of the whole file.
  Rewriter forward = {};
  Rewriter backward = {};
  Learner learn = {};
  // Rewrite and CannotApply: the change in words, after "release X".
  std::string what = {};
};

// The changes of one type in one step.
struct EngineTypeChanges
{
  std::string type;
  std::vector<EngineReleaseChange> changes;
};

// One release step, from the release before to the release after.
struct EngineReleaseStep
{
  const char* from;
  const char* to;
  std::vector<EngineTypeChanges> types;
};

// Every step from 8.6 to 24.2, oldest first.
const std::vector<EngineReleaseStep>& engineReleaseSteps();

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_ENGINERELEASES_HPP
