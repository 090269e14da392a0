#include <roriruveru/energyplus/WholeValues.hpp>

#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vantora::energyplus {

namespace {

  constexpr std::string_view cutAt = ",;!\r\n";
  constexpr const char* why = "the engine would cut a value at ',', ';', '!' or a line break";

  bool isCut(std::string_view value) {
    return value.find_first_of(cutAt) != std::string_view::npos;
  }

  // An object holding values the engine would cut: its name, other fields or both.
  struct Holder
  {
    WorkspaceObject object;
    bool nameCut = false;
    std::vector<unsigned> fields;
  };

  std::vector<Holder> holdersIn(const Workspace& written) {
    std::vector<Holder> holders;
    for (const auto& object : written.objects()) {
      const auto& impl = *object.getImpl();
      const auto& definition = impl.iddObject().impl();
      const auto& fields = impl.storedFields();
      std::optional<Holder> holder;
      for (unsigned i = 0; i < fields.size(); ++i) {
        // A pointer holds its target's handle and reads the target's name.
        if (fields[i].empty() || definition.isPointerField(i) || !isCut(fields[i])) {
          continue;
        }
        if (!holder) {
          holder = Holder{object, false, {}};
        }
        if (definition.nameFieldIndex == i) {
          holder->nameCut = true;
        } else {
          holder->fields.push_back(i);
        }
      }
      if (holder) {
        holders.push_back(std::move(*holder));
      }
    }
    return holders;
  }

  // The reference lists some field looks names up in together, by list.
  const std::unordered_map<std::string, std::unordered_set<std::string>>& listedTogether() {
    static const auto together = [] {
      std::unordered_map<std::string, std::unordered_set<std::string>> lists;
      for (const auto& idd : IddFactory::instance().getFile(IddFileType::EnergyPlus).objects()) {
        for (const auto& field : idd.impl().data.fields) {
          for (const auto& list : field.objectLists) {
            lists[list].insert(field.objectLists.begin(), field.objectLists.end());
          }
        }
      }
      return lists;
    }();
    return together;
  }

  // Whether names of the two types must differ: the engine looks names up by
  // type, and by reference list, where a field may take a zone or a space.
  bool namesMeet(const IddObject& a, const IddObject& b) {
    if (a == b) {
      return true;
    }
    const auto& together = listedTogether();
    for (const auto& ofA : a.references()) {
      const auto lists = together.find(ofA);
      for (const auto& ofB : b.references()) {
        if (ofA == ofB || (lists != together.end() && lists->second.count(ofB) != 0)) {
          return true;
        }
      }
    }
    return false;
  }

  bool nameTaken(const Workspace& written, const WorkspaceObject& object, const std::string& name) {
    const IddObject idd = object.iddObject();
    const auto others = written.getObjectsByName(name);
    return std::any_of(others.begin(), others.end(), [&](const WorkspaceObject& other) {
      return other.handle() != object.handle() && namesMeet(idd, other.iddObject());
    });
  }

  // "<base>", else "<base> 2", "<base> 3", … until `taken` says no.
  template <typename Taken>
  std::string firstFree(const std::string& base, Taken taken) {
    std::string candidate = base;
    for (int n = 2; taken(candidate); ++n) {
      candidate = base + " " + std::to_string(n);
    }
    return candidate;
  }

  bool isNodeField(const IddObject& idd, unsigned index) {
    const auto& definition = idd.impl();
    const int position = definition.definitionIndex(index);
    return position >= 0 && definition.data.fields[static_cast<unsigned>(position)].type == IddFieldType::NodeType;
  }

  // The type a "… Object Type" field before a name field names, which tells
  // which object the name is of.
  std::optional<std::string> typeNamedBefore(const WorkspaceObject& object, unsigned index) {
    const IddObject idd = object.iddObject();
    const auto field = idd.getField(index);
    const auto before = index > 0 ? idd.getField(index - 1) : std::nullopt;
    if (!field || !before || !namesByTypeAndName(*before, *field)) {
      return std::nullopt;
    }
    return object.getString(index - 1);
  }
  // "Component Name of entry 3" for a field of a list's entries.
  std::string fieldLabel(const IddObject& idd, unsigned index) {
    const auto field = idd.getField(index);
    std::string label = field ? field->name() : "field " + std::to_string(index + 1);
    if (index >= idd.numFields() && idd.extensibleGroupSize() > 0) {
      label += " of entry " + std::to_string((index - idd.numFields()) / idd.extensibleGroupSize() + 1);
    }
    return label;
  }

  // The names objects took, by their old names: a text naming one of them
  // takes its new name, as a pointer would.
  class Renames
  {
   public:
    void add(const std::string& type, const std::string& oldName, const std::string& newName) {
      m_byTypeAndName.emplace(asciiUpper(type) + '\n' + asciiUpper(oldName), newName);
      const auto [entry, added] = m_byName.emplace(asciiUpper(oldName), newName);
      if (!added && entry->second && !istringEqual(*entry->second, newName)) {
        entry->second.reset();  // objects of one old name took different names: the text alone cannot tell
      }
    }

    std::optional<std::string> of(const std::optional<std::string>& type, const std::string& oldName) const {
      if (type) {
        if (const auto found = m_byTypeAndName.find(asciiUpper(*type) + '\n' + asciiUpper(oldName));
            found != m_byTypeAndName.end()) {
          return found->second;
        }
      }
      const auto found = m_byName.find(asciiUpper(oldName));
      return found == m_byName.end() ? std::nullopt : found->second;
    }

   private:
    std::unordered_map<std::string, std::string> m_byTypeAndName;
    std::unordered_map<std::string, std::optional<std::string>> m_byName;
  };

  // Node names, which the engine joins nodes by: a cut one takes a whole
  // form no other node has, the same wherever it stands.
  class NodeNames
  {
   public:
    explicit NodeNames(const std::vector<WorkspaceObject>& objects) {
      for (const auto& object : objects) {
        const IddObject idd = object.iddObject();
        const auto& fields = object.getImpl()->storedFields();
        for (unsigned i = 0; i < fields.size(); ++i) {
          if (!fields[i].empty() && !isCut(fields[i]) && isNodeField(idd, i)) {
            m_taken.insert(asciiUpper(fields[i]));
          }
        }
      }
    }

    std::string writtenAs(const std::string& node, const Warn& warn) {
      const std::string key = asciiUpper(node);
      if (const auto found = m_written.find(key); found != m_written.end()) {
        return found->second;
      }
      const auto taken = [&](const std::string& candidate) { return m_taken.count(asciiUpper(candidate)) != 0; };
      const std::string written = firstFree(wholeValue(node), taken);
      m_taken.insert(asciiUpper(written));
      m_written.emplace(key, written);
      warn("Node '" + node + "' is written as '" + written + "': " + why);
      return written;
    }

   private:
    std::unordered_set<std::string> m_taken;
    std::unordered_map<std::string, std::string> m_written;
  };

  std::string quoted(const std::string& text) {
    return "'" + text + "'";
  }

  // A value written otherwise that names no renamed object, for its object's warning.
  struct Told
  {
    std::string field;
    std::string value;
    std::string whole;
  };

}  // namespace

std::string wholeValue(std::string_view value) {
  std::string whole;
  whole.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == ',' || c == ';' || c == '!') {
      whole += '_';
    } else if (c == '\r' || c == '\n') {
      whole += ' ';
      if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') {
        ++i;
      }
    } else {
      whole += c;
    }
  }
  if (whole == value) {
    return whole;
  }
  // The engine drops the blanks at a value's ends; what it reads is what is written.
  const auto first = whole.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return std::string();
  }
  return whole.substr(first, whole.find_last_not_of(" \t") - first + 1);
}

bool holdsCutValues(const Workspace& written) {
  return !holdersIn(written).empty();
}

void writeValuesWhole(Workspace& written, const Warn& warn) {
  auto holders = holdersIn(written);
  if (holders.empty()) {
    return;
  }
  // Names first, in the store's order, so that every text naming a renamed
  // object finds its new name.
  std::vector<std::string> oldNames(holders.size());
  Renames renames;
  for (std::size_t h = 0; h < holders.size(); ++h) {
    auto& object = holders[h].object;
    if (!holders[h].nameCut) {
      continue;
    }
    oldNames[h] = object.nameString();
    std::string whole = wholeValue(oldNames[h]);
    if (whole.empty()) {
      whole = "_";  // a name only of line breaks still names the object
    }
    const std::string name =
      firstFree(whole, [&](const std::string& candidate) { return nameTaken(written, object, candidate); });
    object.setName(name);
    renames.add(object.iddObject().name(), oldNames[h], object.nameString());
  }

  std::optional<NodeNames> nodes;
  for (std::size_t h = 0; h < holders.size(); ++h) {
    auto& [object, nameCut, fields] = holders[h];
    const IddObject idd = object.iddObject();
    std::vector<Told> told;
    for (const unsigned index : fields) {
      const std::string value = object.getString(index).value_or(std::string());
      std::string whole;
      if (isNodeField(idd, index)) {
        if (!nodes) {
          nodes.emplace(written.objects());
        }
        whole = nodes->writtenAs(value, warn);
      } else if (const auto renamed = renames.of(typeNamedBefore(object, index), value)) {
        whole = *renamed;
      } else {
        whole = wholeValue(value);
        told.push_back({fieldLabel(idd, index), value, whole});
      }
      object.setString(index, whole);
    }
    if (!nameCut && told.empty()) {
      continue;
    }
    std::string message;
    if (nameCut) {
      message = idd.name() + " " + quoted(oldNames[h]) + " is written as " + quoted(object.nameString());
      if (!told.empty()) {
        message += ", and its " + told.front().field + " " + quoted(told.front().value) + " as "
                   + quoted(told.front().whole);
      }
    } else {
      message = describe(object) + ": its " + told.front().field + " " + quoted(told.front().value)
                + " is written as " + quoted(told.front().whole);
    }
    if (told.size() > 1) {
      message += " (and " + std::to_string(told.size() - 1) + " more " + (told.size() == 2 ? "value" : "values")
                 + " alike)";
    }
    warn(message + ": " + why);
  }
}

}  // namespace vantora::energyplus
