#include <roriruveru/model/idf/VtmWorkspace.hpp>

#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/core/BlocksInOrder.hpp>

#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idf/VtmFormat.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <limits>
#include <unordered_map>

namespace fs = boost::filesystem;

namespace vantora {

namespace {

  // What the writer needs of one type, looked up once per save.
  struct TypeLayout
  {
    std::size_t rank = 0;
    std::optional<unsigned> nameField;
    std::vector<std::string> fieldNames;  // non-extensible fields
    std::vector<std::string> groupNames;  // one extensible group
  };

  std::string commentName(const IddField& field) {
    std::string name = field.name();
    if (auto units = field.unitsText(); units && !units->empty()) {
      name += " {" + *units + "}";
    }
    return name;
  }

  // Position of every type in the schema files, the version object first.
  const std::unordered_map<int, std::size_t>& schemaRanks() {
    static const std::unordered_map<int, std::size_t> ranks = [] {
      std::unordered_map<int, std::size_t> result;
      const auto& objects = IddFactory::instance().getFile(IddFileType::Vantora).objects();
      std::size_t rank = 1;
      for (const auto& object : objects) {
        const bool isVersion = object.name() == VtmReader::versionObjectType;
        result.emplace(object.type().value(), isVersion ? 0 : rank++);
      }
      return result;
    }();
    return ranks;
  }

  TypeLayout makeLayout(const IddObject& iddObject) {
    TypeLayout layout;
    const auto& ranks = schemaRanks();
    auto rank = ranks.find(iddObject.type().value());
    // Types outside the schema files (a custom dictionary) follow, by name.
    layout.rank = rank != ranks.end() ? rank->second : ranks.size() + 1;
    layout.nameField = iddObject.nameFieldIndex();
    for (const auto& field : iddObject.nonextensibleFields()) {
      layout.fieldNames.push_back(commentName(field));
    }
    for (const auto& field : iddObject.extensibleGroup()) {
      layout.groupNames.push_back(commentName(field));
    }
    return layout;
  }

  // The comments a user gave the object, in the writer's form; fields the
  // object no longer has lost theirs.
  VtmComments commentsOf(const detail::WorkspaceObject_Impl& object) {
    VtmComments comments;
    comments.object = object.comment();
    const auto& fieldComments = object.storedFieldComments();
    if (!fieldComments.empty()) {
      for (const auto& [index, text] : fieldComments) {
        if (index < object.numFields()) {
          comments.fields.emplace_back(index, text);
        }
      }
      std::sort(comments.fields.begin(), comments.fields.end());
    }
    return comments;
  }

  struct Entry
  {
    const TypeLayout* layout;
    const std::string* typeName;
    const std::string* name;
    Handle handle;
    const detail::WorkspaceObject_Impl* object;
  };

  void appendEntries(const VtmWriter& writer, const Entry* begin, const Entry* end, std::string& out) {
    for (const Entry* entry = begin; entry != end; ++entry) {
      const TypeLayout& layout = *entry->layout;
      const auto namer = [&layout](std::string_view, std::size_t index, std::string& name) {
        if (index < layout.fieldNames.size()) {
          name = layout.fieldNames[index];
        } else if (!layout.groupNames.empty()) {
          const std::size_t inGroups = index - layout.fieldNames.size();
          name = layout.groupNames[inGroups % layout.groupNames.size()];
          // A surface has a dozen of these: no string is made for the number.
          char number[24] = " ";
          const auto end = std::to_chars(number + 1, number + sizeof number, inGroups / layout.groupNames.size() + 1).ptr;
          name.append(number, end);
        }
      };
      writer.appendObject(out, *entry->typeName, entry->object->storedFields(), namer, commentsOf(*entry->object));
    }
  }

  // Hands the workspace's text to `sink` in pieces of about `chunk` bytes
  // or more; stops early when `sink` answers false.
  bool writeVtm(const Workspace& workspace, std::size_t chunk, unsigned threads, std::size_t perBlock,
                const std::function<bool(std::string_view)>& sink) {
    const auto objects = workspace.getImpl()->objects();
    std::unordered_map<int, TypeLayout> layouts;
    std::vector<Entry> entries;
    entries.reserve(objects.size());
    static const std::string noName;
    for (const auto& object : objects) {
      const IddObject& iddObject = object->iddObject();
      auto layout = layouts.find(iddObject.type().value());
      if (layout == layouts.end()) {
        layout = layouts.emplace(iddObject.type().value(), makeLayout(iddObject)).first;
      }
      const auto& fields = object->storedFields();
      const auto nameField = layout->second.nameField;
      const std::string* name = nameField && *nameField < fields.size() ? &fields[*nameField] : &noName;
      entries.push_back({&layout->second, &iddObject.name(), name, object->handle(), object.get()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      if (a.layout->rank != b.layout->rank) {
        return a.layout->rank < b.layout->rank;
      }
      if (*a.typeName != *b.typeName) {
        return *a.typeName < *b.typeName;
      }
      if (*a.name != *b.name) {
        return *a.name < *b.name;
      }
      return a.handle < b.handle;
    });

    const VtmWriter writer;
    std::string buffer;
    VtmWriter::appendFileStart(buffer);
    perBlock = std::max<std::size_t>(perBlock, 1);
    if (threads > 1 && entries.size() > perBlock) {
      // Formatting a large model costs about as much as writing it: blocks
      // are formatted on a few threads while the ones done are written.
      const auto format = [&writer, &entries](std::size_t begin, std::size_t end, std::string& block) {
        appendEntries(writer, entries.data() + begin, entries.data() + end, block);
      };
      if (!sink(buffer) || !formatBlocksInOrder(entries.size(), threads, perBlock, format, sink)) {
        return false;
      }
      buffer.clear();
    } else {
      if (chunk != std::numeric_limits<std::size_t>::max()) {
        buffer.reserve(chunk + (std::size_t{1} << 16));
      }
      for (const Entry& entry : entries) {
        appendEntries(writer, &entry, &entry + 1, buffer);
        if (buffer.size() >= chunk) {
          if (!sink(buffer)) {
            return false;
          }
          buffer.clear();
        }
      }
    }
    VtmWriter::appendFileEnd(buffer);
    return sink(buffer);
  }

}  // namespace

namespace detail {

  std::string toVtmText(const Workspace& workspace, unsigned threads, std::size_t objectsPerBlock) {
    std::string text;
    writeVtm(workspace, std::numeric_limits<std::size_t>::max(), threads, objectsPerBlock, [&text](std::string_view piece) {
      text += piece;
      return true;
    });
    return text;
  }

}  // namespace detail

std::string toVtmText(const Workspace& workspace) {
  return detail::toVtmText(workspace, blockFormattingThreads(), objectsPerFormattedBlock);
}

bool saveVtmFile(const Workspace& workspace, const path& filePath, std::string* error, Durability durability) {
  // Written in pieces: a whole large model as one string costs more memory
  // (and, on some systems, more time faulting it in) than the write itself.
  constexpr std::size_t chunk = std::size_t{1} << 22;
  return writeFileAtomically(
    filePath,
    [&](AtomicOutput& file) {
      return writeVtm(workspace, chunk, blockFormattingThreads(), objectsPerFormattedBlock,
                      [&file](std::string_view text) { return file.write(text); });
    },
    error, durability);
}

}  // namespace vantora
