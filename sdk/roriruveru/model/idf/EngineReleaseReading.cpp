#include <roriruveru/model/idf/EngineReleaseReading.hpp>

#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace vantora {

namespace {

  using Change = EngineReleaseChange;
  using Kind = Change::Kind;
  using Outcome = Change::Outcome;

  // Where a type's changes stand: the step, and, where they rename the type,
  // whether this is the new name (which only the way back looks up) or the
  // old one (only the way up).
  struct Entry
  {
    std::size_t step;
    const EngineTypeChanges* changes;
    bool renames;
    bool renamedTo;

    bool goesUp() const { return !renamedTo; }
    bool goesBack() const { return !renames || renamedTo; }
  };

  using Index = std::unordered_map<std::string, std::vector<Entry>, CaseBlindHash, CaseBlindEqual>;

  // The steps with the field numbers that the notes leave to a field's name
  // resolved against our dictionary, where no step moves the field.
  const std::vector<EngineReleaseStep>& resolvedSteps() {
    static const std::vector<EngineReleaseStep> steps = [] {
      std::vector<EngineReleaseStep> result = engineReleaseSteps();
      const IddFileAndFactoryWrapper dictionary(IddFileType::EnergyPlus);
      for (EngineReleaseStep& step : result) {
        for (EngineTypeChanges& type : step.types) {
          for (Change& change : type.changes) {
            if (change.kind != Kind::RenameKeys || change.fields != std::vector<unsigned>{0}) {
              continue;
            }
            const auto object = dictionary.getObject(type.type);
            const auto index = object ? object->getFieldIndex(change.names.front()) : std::nullopt;
            const unsigned offset = object && object->hasHandleField() ? 1 : 0;
            change.fields =
              index && *index >= offset ? std::vector<unsigned>{*index - offset + 1} : std::vector<unsigned>{};
          }
        }
      }
      return result;
    }();
    return steps;
  }

  // Each type's changes, oldest step first, built once.
  const Index& changesByType() {
    static const Index index = [] {
      Index result;
      const auto& steps = resolvedSteps();
      for (std::size_t step = 0; step < steps.size(); ++step) {
        for (const EngineTypeChanges& type : steps[step].types) {
          const auto rename = std::find_if(type.changes.begin(), type.changes.end(),
                                           [](const Change& change) { return change.kind == Kind::RenameType; });
          const bool renames = rename != type.changes.end();
          result[type.type].push_back({step, &type, renames, false});
          if (renames) {
            result[rename->newType].push_back({step, &type, true, true});
          }
        }
      }
      return result;
    }();
    return index;
  }

  std::size_t stepIndex(const char* to) {
    const auto& steps = engineReleaseSteps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (VersionString(steps[i].to) == VersionString(to)) {
        return i;
      }
    }
    return steps.size();
  }

  bool keyMatches(const std::string& value, const std::string& key) {
    if (!key.empty() && key.back() == '*') {
      const std::string_view prefix(key.data(), key.size() - 1);
      return value.size() >= prefix.size() && istringEqual(std::string_view(value).substr(0, prefix.size()), prefix);
    }
    return istringEqual(value, key);
  }

  // The field numbers a key rename looks at in an object of `size` fields.
  std::vector<unsigned> keyFields(const Change& change, std::size_t size) {
    if (change.stride == 0) {
      return change.fields;
    }
    std::vector<unsigned> fields;
    for (std::size_t number = change.fromField; number <= size; number += change.stride) {
      fields.push_back(static_cast<unsigned>(number));
    }
    return fields;
  }

  bool conditionHolds(const Change& change, const EngineObject& object) {
    if (change.whenField == 0) {
      return true;
    }
    if (change.whenField > object.fields.size()) {
      return false;
    }
    const std::string& value = object.fields[change.whenField - 1];
    return std::any_of(change.whenValues.begin(), change.whenValues.end(),
                       [&](const std::string& when) { return istringEqual(value, when); });
  }

  void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; at + from.size() <= text.size();) {
      if (istringEqual(std::string_view(text).substr(at, from.size()), from)) {
        text.replace(at, from.size(), to);
        at += to.size();
      } else {
        ++at;
      }
    }
  }

  // Fields go in at `numbers` (ascending, from 1), each with its text; only
  // where something follows, as fields an object leaves off stay off.
  void putIn(std::vector<std::string>& fields, const std::vector<unsigned>& numbers,
             const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const std::size_t at = numbers[i] - 1;
      if (at < fields.size()) {
        fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(at), i < values.size() ? values[i] : std::string());
      }
    }
  }

  // The fields at `numbers` (ascending, from 1) go; each that holds a value
  // other than `meantAnyway` is named, `why` following.
  void takeOut(std::vector<std::string>& fields, const std::vector<unsigned>& numbers,
               const std::vector<std::string>& names, const std::string& meantAnyway, const std::string& why,
               std::vector<std::string>& notes) {
    std::vector<std::string> dropped;
    for (std::size_t i = numbers.size(); i-- > 0;) {
      const std::size_t at = numbers[i] - 1;
      if (at >= fields.size()) {
        continue;
      }
      if (!fields[at].empty() && !istringEqual(fields[at], meantAnyway)) {
        dropped.push_back(quotedField(names[i], fields[at]) + why);
      }
      fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(at));
    }
    notes.insert(notes.end(), dropped.rbegin(), dropped.rend());
  }

  // The numbers of every group's new fields, in the newer layout, of an
  // object of `size` fields in the older layout (up) or the newer one (back).
  // Going up, a group gains them only where something follows it.
  std::vector<unsigned> groupFields(const Change& change, std::size_t size, bool back) {
    std::vector<unsigned> numbers;
    const std::size_t first = change.fromField - 1;
    for (std::size_t group = 0;; ++group) {
      const std::size_t older = first + (group + 1) * change.groupSize;
      const std::size_t at = older + group * change.count;
      if ((back ? at : older) >= size) {
        break;
      }
      for (std::size_t i = 0; i < change.count && (!back || at + i < size); ++i) {
        numbers.push_back(static_cast<unsigned>(at + i + 1));
      }
    }
    return numbers;
  }

  // One change made, up from the older release or undone back from the newer one.
  Outcome apply(const Change& change, const EngineTypeChanges& type, EngineObject& object, EngineChangeContext& context,
                bool back) {
    auto& fields = object.fields;
    const std::string release = context.release;
    switch (change.kind) {
      case Kind::Insert:
        if (back) {
          takeOut(fields, change.fields, change.names, {}, ", which release " + release + " added, is dropped",
                  context.notes);
        } else {
          putIn(fields, change.fields, change.values);
        }
        return Outcome::Read;
      case Kind::Remove:
        if (back) {
          putIn(fields, change.fields, {});
        } else {
          takeOut(fields, change.fields, change.names, change.meantAnyway,
                  " is dropped: release " + release + " removed the field", context.notes);
        }
        return Outcome::Read;
      case Kind::GrowGroups: {
        const std::vector<unsigned> numbers = groupFields(change, fields.size(), back);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
          names.push_back(change.names[i % change.count]);
        }
        if (back) {
          takeOut(fields, numbers, names, {}, ", which release " + release + " added, is dropped", context.notes);
        } else {
          putIn(fields, numbers, {});
        }
        return Outcome::Read;
      }
      case Kind::RenameKeys:
        if (!conditionHolds(change, object)) {
          return Outcome::Read;
        }
        for (const unsigned number : keyFields(change, fields.size())) {
          if (number == 0 || number > fields.size()) {
            continue;
          }
          std::string& value = fields[number - 1];
          const auto key = std::find_if(change.keys.begin(), change.keys.end(), [&](const auto& pair) {
            return back ? istringEqual(value, pair.second) : keyMatches(value, pair.first);
          });
          if (key == change.keys.end()) {
            continue;
          }
          if (back) {
            context.notes.push_back("'" + change.names.front() + "' '" + value + "' is read as '" + key->first
                                    + "', its name before release " + release);
          }
          value = back ? key->first : key->second;
        }
        return Outcome::Read;
      case Kind::RenameType:
        object.type = back ? type.type : change.newType;
        return Outcome::Read;
      case Kind::RenameInNames:
        for (const unsigned number : change.fields) {
          if (number <= fields.size()) {
            for (const auto& [old, ours] : change.keys) {
              replaceAll(fields[number - 1], back ? ours : old, back ? old : ours);
            }
          }
        }
        return Outcome::Read;
      case Kind::Rewrite:
        if (const auto& rewrite = back ? change.backward : change.forward) {
          return rewrite(object, context);
        }
        break;
      case Kind::CannotApply:
        break;
    }
    context.notes.push_back("release " + release + " " + change.what);
    return Outcome::LeftOut;
  }

}  // namespace

std::optional<EngineReleaseReading> EngineReleaseReading::forRelease(const VersionString& release) {
  const VersionString ours(dictionaryReleaseText());
  const auto& steps = engineReleaseSteps();
  const std::size_t ourStep = stepIndex(engineDictionaryRelease);
  if (release < ours) {
    // Every step that ends after the file's release, up to ours.
    std::size_t first = 0;
    while (first < ourStep && VersionString(steps[first].to) <= release) {
      ++first;
    }
    return EngineReleaseReading(release, first, ourStep, false);
  }
  if (release > ours) {
    // Every step after ours that ends at the file's release or before.
    std::size_t last = ourStep;
    while (last + 1 < steps.size() && VersionString(steps[last + 1].to) <= release) {
      ++last;
    }
    return EngineReleaseReading(release, ourStep + 1, last, true);
  }
  return std::nullopt;
}

EngineReleaseReading::EngineReleaseReading(const VersionString& release, std::size_t first, std::size_t last, bool back)
  : m_release(release), m_first(first), m_last(last), m_back(back) {}

bool EngineReleaseReading::learnsFromTheWholeFile() const {
  if (m_back || m_first > m_last) {
    return false;
  }
  const auto& steps = resolvedSteps();
  for (std::size_t step = m_first; step <= m_last; ++step) {
    for (const EngineTypeChanges& type : steps[step].types) {
      for (const Change& change : type.changes) {
        if (change.learn) {
          return true;
        }
      }
    }
  }
  return false;
}

void EngineReleaseReading::learn(const std::string& type, const std::vector<std::string>& fields) {
  if (m_back) {
    return;
  }
  const auto found = changesByType().find(type);
  if (found == changesByType().end()) {
    return;
  }
  for (const Entry& entry : found->second) {
    if (entry.renamedTo || entry.step < m_first || entry.step > m_last) {
      continue;
    }
    for (const Change& change : entry.changes->changes) {
      if (change.learn) {
        change.learn(EngineObject{type, fields}, m_facts);
      }
    }
  }
}

EngineReleaseReading::Result EngineReleaseReading::read(EngineObject object) {
  Result result;
  carry(std::move(object), m_back ? m_last : m_first, result);
  return result;
}

void EngineReleaseReading::carry(EngineObject object, std::size_t step, Result& result) {
  const auto& steps = resolvedSteps();
  const Index& index = changesByType();
  std::vector<std::pair<EngineObject, std::size_t>> made;
  const auto inRange = [this](std::size_t at) { return at >= m_first && at <= m_last; };
  // The type's next changes in the direction of travel, from `step` on; the
  // type is looked up again after each, since a change may rename it.
  const auto nextEntry = [&]() -> const Entry* {
    const auto found = index.find(object.type);
    if (found == index.end()) {
      return nullptr;
    }
    const std::vector<Entry>& entries = found->second;
    if (!m_back) {
      const auto entry = std::find_if(entries.begin(), entries.end(),
                                      [&](const Entry& e) { return e.goesUp() && e.step >= step && inRange(e.step); });
      return entry == entries.end() ? nullptr : &*entry;
    }
    const auto entry = std::find_if(entries.rbegin(), entries.rend(),
                                    [&](const Entry& e) { return e.goesBack() && e.step <= step && inRange(e.step); });
    return entry == entries.rend() ? nullptr : &*entry;
  };
  while (const Entry* next = nextEntry()) {
    std::vector<EngineObject> madeHere;
    EngineChangeContext context{steps[next->step].to, m_facts, madeHere, result.notes};
    const auto& changes = next->changes->changes;
    Outcome outcome = Outcome::Read;
    for (std::size_t i = 0; i < changes.size() && outcome == Outcome::Read; ++i) {
      outcome = apply(changes[m_back ? changes.size() - 1 - i : i], *next->changes, object, context, m_back);
    }
    if (outcome == Outcome::LeftOut) {
      // The change said why; for the file's own object that is why it is left out.
      if (result.objects.empty() && !result.leftOut && !result.notes.empty()) {
        result.leftOut = "its release " + releaseText(m_release) + " form cannot be read as release "
                         + dictionaryReleaseText() + "'s: " + result.notes.back();
        result.notes.pop_back();
      }
      return;
    }
    if (outcome == Outcome::Merged) {
      return;
    }
    // The steps are never the first when going back, so there is always one before.
    step = m_back ? next->step - 1 : next->step + 1;
    // An object a change makes has the layout after that change and goes on from the next step.
    for (EngineObject& other : madeHere) {
      made.emplace_back(std::move(other), step);
    }
  }
  result.objects.push_back(std::move(object));
  for (auto& [other, from] : made) {
    carry(std::move(other), from, result);
  }
}

}  // namespace vantora
