/*
 * Loads a model from its text form. The reader splits the text into objects, the version object at
 * the front decides how to go on, and the objects are checked, turned into records and added to a
 * new model. A file no newer than this version goes through the update first; a newer one is
 * refused unless that is allowed, and is then checked leniently instead of updated. The check runs
 * twice over the objects, types and handles before fields, because a pointer may name an object
 * further down. Messages and the original version are members that each load resets, so read them
 * before the next one.
 */
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <roriruveru/core/BlocksInOrder.hpp>
#include <roriruveru/model/idf/HandlePositions.hpp>
#include <roriruveru/model/core/LoadedModelChecks.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/VtmFormat.hpp>
#include <roriruveru/core/ProgressBar.hpp>
#include <roriruveru/model/vtversion/VersionUpdate.hpp>

#include <algorithm>
#include <future>
#include <iterator>
#include <istream>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace vantora::vtversion {

namespace {

  constexpr const char* logChannel = "vantora.vtversion.VersionTranslator";

  void advance(ProgressBar* progressBar, int percent) {
    if (progressBar) {
      progressBar->setValue(percent);
    }
  }

  std::string linePrefix(const VtmObject& object) {
    return "line " + std::to_string(object.line) + ": ";
  }

  // Indexes count from 0 but messages count from 1, so index 0 reads as \"field 1\". An index the
  // schema does not describe gets the number alone.
  std::string fieldLabel(const IddObject& iddObject, unsigned index) {
    if (auto field = iddObject.getField(index)) {
      return "'" + field->name() + "' (field " + std::to_string(index + 1) + ")";
    }
    return "field " + std::to_string(index + 1);
  }

  // Quotes a value for a message and cuts it after 60 characters, so that one long field cannot
  // swamp the log.
  std::string shown(const std::string& value) {
    constexpr std::size_t limit = 60;
    return "'" + (value.size() > limit ? value.substr(0, limit) + "..." : value) + "'";
  }

  // Field types whose every text is stored as it is given.
  bool takesAnyText(int fieldType) {
    switch (fieldType) {
      case IddFieldType::UnknownType:
      case IddFieldType::AlphaType:
      case IddFieldType::NodeType:
      case IddFieldType::ExternalListType:
      case IddFieldType::URLType:
        return true;
      default:
        return false;
    }
  }

  // A type and its fields, looked up once per load rather than per field.
  struct TypeInfo
  {
    // The members are initialised in the order they are declared, so `iddObject` must stay ahead
    // of `fields` and `group`, which are read from it after the argument has been moved away.
    explicit TypeInfo(IddObject object)
      : iddObject(std::move(object)), fields(iddObject.nonextensibleFields()), group(iddObject.extensibleGroup()) {}

    // Past the fixed fields the group repeats without end. With 3 fixed fields and a group of 2,
    // index 6 gives (6 - 3) % 2 = 1, the group's second field. Null means the type has no group
    // and the index lies beyond its fields.
    const IddField* field(std::size_t index) const {
      if (index < fields.size()) {
        return &fields[index];
      }
      if (group.empty()) {
        return nullptr;
      }
      return &group[(index - fields.size()) % group.size()];
    }

    IddObject iddObject;
    std::vector<IddField> fields;
    std::vector<IddField> group;
  };

  // Checks the records of a current-version file against the schema and turns
  // them into store records. Lenient (a newer file) drops what it does not
  // know with a warning; otherwise anything unknown or invalid is an error.
  class RecordChecker
  {
   public:
    // The message lists belong to the caller and must outlive the checker.
    RecordChecker(bool lenient, std::vector<std::string>& errors, std::vector<std::string>& warnings)
      : m_lenient(lenient), m_errors(errors), m_warnings(warnings), m_dictionary(IddFileType::Vantora) {}

    // `threads`: how many check the fields of a large file.
    bool check(std::vector<VtmObject>& objects, std::vector<WorkspaceObjectRecord>& records, unsigned threads) {
      // One entry per object, at the same position. Null marks an object that is dropped, and the
      // later steps pass over it.
      std::vector<const TypeInfo*> types(objects.size(), nullptr);
      if (!collectTypesAndHandles(objects, types)) {
        return false;
      }
      if (!checkAllFields(objects, types, threads)) {
        return false;
      }
      // Reached only when both passes succeed, so a failed check adds no records. The texts are
      // moved out of the objects, which are spent afterwards.
      records.reserve(objects.size());
      for (std::size_t i = 0; i < objects.size(); ++i) {
        if (types[i]) {
          records.push_back({types[i]->iddObject.type(), std::move(objects[i].fields),
                             std::move(objects[i].comments.object), std::move(objects[i].comments.fields)});
        }
      }
      return true;
    }

   private:
    // What the check of a run of objects found; each thread has its own.
    struct Findings
    {
      std::vector<std::string> errors;
      std::vector<std::string> warnings;
      // Handed to normalizedFieldView for each value; it lives here so that runs on different
      // threads do not share it.
      std::string scratch;
      bool passed = true;
    };

    // Files the message as a warning or an error according to the mode and returns whether the
    // check may go on: true when lenient, false when strict. Callers stop on false.
    bool problem(const std::string& message) {
      (m_lenient ? m_warnings : m_errors).push_back(message);
      return m_lenient;
    }

    // The same rule for the field pass. It writes to the run's own findings and leaves the checker
    // untouched, since several threads use it at once.
    bool problem(Findings& findings, const std::string& message) const {
      (m_lenient ? findings.warnings : findings.errors).push_back(message);
      return m_lenient;
    }

    // The fields of objects do not depend on each other, so runs of them are
    // checked side by side; what each run found is told in the file's order,
    // up to the first object that fails, as one thread would.
    bool checkAllFields(std::vector<VtmObject>& objects, const std::vector<const TypeInfo*>& types, unsigned threads) {
      constexpr std::size_t fewestPerThread = 2048;
      // Small files stay on one thread. 10000 objects / 2048 gives 4 runs, or 3 if only 3 threads
      // are allowed; 1000 objects give 0, raised to 1. The inner max keeps the upper bound from
      // falling below the lower one when `threads` is 0.
      const std::size_t runs =
        std::clamp<std::size_t>(objects.size() / fewestPerThread, 1, std::max(threads, 1u));
      std::vector<Findings> found(runs);
      const auto checkRun = [&](std::size_t run) {
        Findings& findings = found[run];
        // A run ends where the next begins because both use the same formula, so no object is
        // missed or checked twice: 10000 objects in 3 runs split at 3333 and 6666.
        const std::size_t end = objects.size() * (run + 1) / runs;
        for (std::size_t i = objects.size() * run / runs; i < end; ++i) {
          if (types[i] && !checkFields(objects[i], *types[i], findings)) {
            findings.passed = false;
            return;
          }
        }
      };
      std::vector<std::future<void>> others;
      for (std::size_t run = 1; run < runs; ++run) {
        others.push_back(std::async(std::launch::async, checkRun, run));
      }
      // The calling thread takes the first run itself, so only the remaining runs need a thread of
      // their own.
      checkRun(0);
      for (auto& other : others) {
        // Waits for the run and passes on an exception thrown in it. The findings may be read only
        // after this.
        other.get();
      }
      for (auto& findings : found) {
        std::move(findings.warnings.begin(), findings.warnings.end(), std::back_inserter(m_warnings));
        std::move(findings.errors.begin(), findings.errors.end(), std::back_inserter(m_errors));
        if (!findings.passed) {
          return false;
        }
      }
      return true;
    }

    // First pass: types, unique types and handles, so that pointer fields can
    // be checked against every object of the file. The file is refused for
    // its first fault; a repeated handle is told at its second object.
    bool collectTypesAndHandles(const std::vector<VtmObject>& objects, std::vector<const TypeInfo*>& types) {
      std::unordered_map<std::string, const TypeInfo*> byName;
      std::unordered_map<int, std::size_t> uniqueSeenOn;
      m_handles.reserve(objects.size());
      for (std::size_t i = 0; i < objects.size(); ++i) {
        const VtmObject& object = objects[i];
        auto known = byName.find(object.type);
        // Unknown types are remembered too, as null, so a name is looked up in the dictionary once
        // however often it occurs.
        if (known == byName.end()) {
          auto iddObject = m_dictionary.getObject(object.type);
          const TypeInfo* stored = nullptr;
          if (iddObject) {
            // Held by pointer because `types` and `byName` keep the address, which must not change
            // when m_types grows.
            m_types.push_back(std::make_unique<TypeInfo>(*iddObject));
            stored = m_types.back().get();
          }
          known = byName.emplace(object.type, stored).first;
        }
        if (!known->second) {
          if (!problem(linePrefix(object) + "unknown object type " + shown(object.type)
                       + (m_lenient ? "; the object is dropped" : ""))) {
            return failRepeatedOr(objects);
          }
          // The entry in `types` stays null and the handle is not collected, so a pointer to the
          // dropped object is later treated as dangling and emptied.
          continue;
        }
        const IddObject& iddObject = known->second->iddObject;
        if (iddObject.isUnique()) {
          auto [seen, first] = uniqueSeenOn.emplace(iddObject.type().value(), object.line);
          // A second unique object is an error in lenient mode as well, since it goes straight to
          // the errors. The same holds for a missing or invalid handle below.
          if (!first) {
            m_errors.push_back(linePrefix(object) + "a second " + iddObject.name() + " (the first is on line "
                               + std::to_string(seen->second) + "); a model holds only one");
            return failRepeatedOr(objects);
          }
        }
        if (iddObject.hasHandleField()) {
          // The handle is the first field of any type that has one.
          const Handle handle = object.fields.empty() ? Handle() : toUUID(object.fields.front());
          if (handle.isNull()) {
            m_errors.push_back(linePrefix(object) + iddObject.name() + " has no valid handle"
                               + (object.fields.empty() ? std::string() : " (" + shown(object.fields.front()) + ")"));
            return failRepeatedOr(objects);
          }
          // The insert yields the position of the earlier object when the handle is already taken.
          // Only the first repeat is kept; it is told after the loop, or by failRepeatedOr if
          // another fault ends the loop sooner.
          if (const auto first = m_handles.insert(handle, i); first && !m_repeat) {
            m_repeat.emplace(i, *first);
          }
        }
        types[i] = known->second;
      }
      if (m_repeat) {
        m_errors.push_back(repeatedHandle(objects, *m_repeat));
        return false;
      }
      return true;
    }

    // `repeat` holds the position of the object that reuses the handle, then that of the object
    // which had it first.
    std::string repeatedHandle(const std::vector<VtmObject>& objects, std::pair<std::size_t, std::size_t> repeat) {
      const VtmObject& object = objects[repeat.first];
      return linePrefix(object) + "the handle " + object.fields.front() + " is used again (first on line "
             + std::to_string(objects[repeat.second].line) + ")";
    }

    // The error just told gives way to a repeated handle on an earlier line.
    bool failRepeatedOr(const std::vector<VtmObject>& objects) {
      if (m_repeat && !m_errors.empty()) {
        m_errors.back() = repeatedHandle(objects, *m_repeat);
      }
      return false;
    }

    // Meaningful only once the first pass has collected every handle; the field pass just reads
    // the table, from several threads.
    bool hasHandle(const Handle& handle) const { return m_handles.contains(handle); }

    // Corrects the fields in place: surplus ones are cut, a partial group is filled up, then each
    // value is checked. Each object belongs to a single run, so no two threads write to the same
    // one. False means a strict load met something it cannot accept.
    bool checkFields(VtmObject& object, const TypeInfo& type, Findings& findings) const {
      const IddObject& iddObject = type.iddObject;
      auto& fields = object.fields;
      if (const auto maximum = iddObject.maxFields(); maximum && fields.size() > *maximum) {
        if (!problem(findings, linePrefix(object) + iddObject.name() + " has " + std::to_string(fields.size())
                     + " fields, more than its " + std::to_string(*maximum)
                     + (m_lenient ? "; the others are dropped" : ""))) {
          return false;
        }
        fields.resize(*maximum);
      }
      if (iddObject.isExtensible() && fields.size() > iddObject.numFields()) {
        const std::size_t groupSize = type.group.size();
        // Values in an unfinished last group. With 3 fixed fields, a group of 4 and 9 values, (9 -
        // 3) % 4 = 2 are there, so 4 - 2 = 2 empty ones are added and the object has 11.
        const std::size_t partial = (fields.size() - iddObject.numFields()) % groupSize;
        if (partial != 0) {
          findings.warnings.push_back(linePrefix(object) + iddObject.name() + " ends with " + std::to_string(partial)
                               + " of the " + std::to_string(groupSize)
                               + " values of an extensible group; the rest are left empty");
          fields.resize(fields.size() + groupSize - partial);
        }
      }
      // A handle field was already checked in the first pass, so the loop starts behind it.
      const unsigned first = iddObject.hasHandleField() ? 1 : 0;
      for (unsigned index = first; index < fields.size(); ++index) {
        std::string& value = fields[index];
        // Empty means not given and is accepted for every field type.
        if (value.empty()) {
          continue;
        }
        const IddField* field = type.field(index);
        if (!field) {
          continue;
        }
        const auto& properties = field->properties();
        if (properties.type == IddFieldType::ObjectListType) {
          if (!checkPointer(object, iddObject, index, value, findings)) {
            return false;
          }
          continue;
        }
        if (takesAnyText(properties.type)) {
          continue;  // stored as given, so nothing to check or copy
        }
        // Most values are stored as written; a view spares a copy of each.
        const auto normalized = vantora::detail::normalizedFieldView(properties, value, findings.scratch);
        if (!normalized) {
          if (!problem(findings, linePrefix(object) + iddObject.name() + " " + fieldLabel(iddObject, index) + " cannot hold "
                       + shown(value) + (m_lenient ? "; the field is emptied" : ""))) {
            return false;
          }
          value.clear();
        } else if (*normalized != value) {
          // Written back only when the stored form differs from the text in the file.
          value.assign(*normalized);
        }
      }
      return true;
    }

    // Two cases are kept apart: text that is no handle at all fails a strict load, while a proper
    // handle that no object of the file has is only a warning in either mode. Whenever this
    // returns true, the field is empty or holds a handle found in the first pass.
    bool checkPointer(const VtmObject& object, const IddObject& iddObject, unsigned index, std::string& value,
                      Findings& findings) const {
      const Handle target = toUUID(value);
      if (target.isNull()) {
        if (!problem(findings, linePrefix(object) + iddObject.name() + " " + fieldLabel(iddObject, index)
                     + " must hold the handle of an object, not " + shown(value)
                     + (m_lenient ? "; the field is emptied" : ""))) {
          return false;
        }
        value.clear();
        return true;
      }
      if (!hasHandle(target)) {
        // A dangling pointer loses nothing that could be used; keep loading.
        findings.warnings.push_back(linePrefix(object) + iddObject.name() + " " + fieldLabel(iddObject, index)
                             + " points to " + value + ", which is not in the file; the field is emptied");
        value.clear();
      }
      return true;
    }

    bool m_lenient;
    std::vector<std::string>& m_errors;
    std::vector<std::string>& m_warnings;
    IddFileAndFactoryWrapper m_dictionary;
    // Owns every TypeInfo that the check's `types` entries point to.
    std::vector<std::unique_ptr<TypeInfo>> m_types;
    // Each handle with the position of the first object that has it, so that a repeat can name
    // that object's line.
    HandlePositions m_handles;
    // The earliest object whose handle an earlier one has, and that one.
    std::optional<std::pair<std::size_t, std::size_t>> m_repeat;
  };

}  // namespace

VersionTranslator::VersionTranslator() = default;

// Read while a load runs, so set it beforehand; the same goes for the thread count.
void VersionTranslator::setAllowNewerVersions(bool allowNewerVersions) {
  m_allowNewerVersions = allowNewerVersions;
}

void VersionTranslator::setLoadThreads(unsigned threads) {
  m_loadThreads = threads;
}

// A count of 0 means not set and falls back to the number blockFormattingThreads gives.
unsigned VersionTranslator::loadThreads() const {
  return m_loadThreads > 0 ? m_loadThreads : blockFormattingThreads();
}

void VersionTranslator::reset() {
  m_messages.clear();
  m_originalVersion.reset();
}

// Kept for the caller to fetch through errors() and sent to the log as well; warning() does the
// same at its level.
void VersionTranslator::error(const std::string& message) {
  m_messages.emplace_back(Error, logChannel, message);
  logFree(Error, logChannel, message);
}

void VersionTranslator::warning(const std::string& message) {
  m_messages.emplace_back(Warn, logChannel, message);
  logFree(Warn, logChannel, message);
}

std::vector<LogMessage> VersionTranslator::errors() const {
  std::vector<LogMessage> result;
  for (const auto& message : m_messages) {
    // Levels above Error are included here, whereas warnings() takes exactly Warn, so no message
    // shows up in both lists.
    if (message.logLevel() >= Error) {
      result.push_back(message);
    }
  }
  return result;
}

std::vector<LogMessage> VersionTranslator::warnings() const {
  std::vector<LogMessage> result;
  for (const auto& message : m_messages) {
    if (message.logLevel() == Warn) {
      result.push_back(message);
    }
  }
  return result;
}

// 0.0.0 stands for no version known: nothing loaded yet, or a load that ended before its version
// could be read.
VersionString VersionTranslator::originalVersion() const {
  return m_originalVersion ? *m_originalVersion : VersionString("0.0.0");
}

boost::optional<model::Model> VersionTranslator::loadModel(const path& modelPath, ProgressBar* progressBar) {
  reset();
  advance(progressBar, 0);
  VtmReader reader;
  reader.setThreads(loadThreads());
  auto objects = reader.readFile(modelPath);
  if (!objects) {
    error(reader.error());
    return boost::none;
  }
  return loadObjects(std::move(*objects), progressBar);
}

boost::optional<model::Model> VersionTranslator::loadModel(std::istream& stream, ProgressBar* progressBar) {
  reset();
  advance(progressBar, 0);
  VtmReader reader;
  reader.setThreads(loadThreads());
  auto objects = reader.readStream(stream);
  if (!objects) {
    error(reader.error());
    return boost::none;
  }
  return loadObjects(std::move(*objects), progressBar);
}

boost::optional<model::Model> VersionTranslator::loadObjects(std::vector<VtmObject> objects, ProgressBar* progressBar) {
  advance(progressBar, 30);
  if (objects.empty()) {
    error("The text holds no objects; a model file starts with " + std::string(VtmReader::versionObjectType) + ".");
    return boost::none;
  }
  // Refers into `objects`, so it is used only up to the version check; the update that follows may
  // change the list.
  const VtmObject& first = objects.front();
  if (first.type != VtmReader::versionObjectType) {
    error(linePrefix(first) + "the first object is " + first.type + "; a model file starts with "
          + std::string(VtmReader::versionObjectType) + ".");
    return boost::none;
  }
  // A version object too short to reach the version field counts as having an empty text.
  const std::string versionText =
    first.fields.size() > VtmReader::versionFieldIndex ? first.fields[VtmReader::versionFieldIndex] : std::string();
  try {
    // VersionString throws on text it cannot read. That becomes an ordinary load error here, and
    // the original version stays unset.
    m_originalVersion.emplace(versionText);
  } catch (const std::exception&) {
    error(linePrefix(first) + shown(versionText) + " is not a version.");
    return boost::none;
  }

  const VersionString& current = currentVersion();
  bool lenient = false;
  if (*m_originalVersion > current) {
    if (!m_allowNewerVersions) {
      error("The file was written by version " + m_originalVersion->str() + ", newer than this version ("
            + current.str() + ").");
      return boost::none;
    }
    warning("The file was written by version " + m_originalVersion->str() + ", newer than this version ("
            + current.str() + "); what this version does not know is dropped.");
    lenient = true;
  }
  UpdateReport report;
  // A lenient load skips the update. When the update succeeds, its warnings stay in the report and
  // are told further down together with the checker's.
  if (!lenient && !updateToCurrentVersion(objects, *m_originalVersion, report)) {
    for (const auto& message : report.warnings) {
      warning(message);
    }
    for (const auto& message : report.errors) {
      error(message);
    }
    return boost::none;
  }
  // With no update run, the objects still carry the newer version, so the current one is stamped
  // on them before the check.
  if (lenient) {
    stampCurrentVersion(objects);
  }
  advance(progressBar, 50);

  std::vector<WorkspaceObjectRecord> records;
  bool checked = false;
  {
    // The checker's tables go before the model is built: the load's peak
    // memory comes at its end.
    RecordChecker checker(lenient, report.errors, report.warnings);
    checked = checker.check(objects, records, loadThreads());
  }
  for (const auto& message : report.warnings) {
    warning(message);
  }
  for (const auto& message : report.errors) {
    error(message);
  }
  if (!checked) {
    return boost::none;
  }
  // The texts have moved into the records; the emptied shells are released before the model starts
  // to grow.
  objects.clear();
  objects.shrink_to_fit();
  advance(progressBar, 70);

  model::Model model;
  // The file brings its own version object, handle and all.
  std::vector<Handle> builtIn;
  // A new model already holds a version object. Left in place, it would stand beside the one from
  // the file.
  for (const auto& object : model.getObjectsByType(IddObjectType::VT_Version)) {
    builtIn.push_back(object.handle());
  }
  model.removeObjects(builtIn);
  std::string storeError;
  std::vector<std::string> emptied;
  // Counted beforehand, because the records are moved away in the call below.
  const std::size_t count = records.size();
  // All or nothing: if fewer objects come back than records went in, the load fails with the
  // reason the store gave.
  if (model.addObjectsFromRecords(std::move(records), &storeError, &emptied).size() != count) {
    error("The model refused the objects: " + storeError);
    return boost::none;
  }
  for (const auto& message : emptied) {
    warning(message);
  }
  // Runs only when every object is in the model, and may change it; each message it returns
  // becomes a warning.
  for (const auto& message : model::detail::mendLoadedModel(model)) {
    warning(message);
  }
  advance(progressBar, 100);
  return model;
}

// A component file is loaded as a whole model first, with the same checks and messages, and the
// component is then taken from it. This can still fail after the progress bar has reached 100.
boost::optional<model::Component> VersionTranslator::loadComponent(const path& componentPath,
                                                                   ProgressBar* progressBar) {
  auto model = loadModel(componentPath, progressBar);
  if (!model) {
    return boost::none;
  }
  auto component = model::Component::fromModel(*model);
  if (!component) {
    error("The file holds no component: a component file holds one VT:ComponentData naming its objects.");
    return boost::none;
  }
  return *component;
}

}  // namespace vantora::vtversion
