#ifndef RORIRUVERU_UTILITIES_IDF_VTMFORMAT_HPP
#define RORIRUVERU_UTILITIES_IDF_VTMFORMAT_HPP

// The text of a model file (.vtm): VtmReader turns it into plain records, one
// per object, without any schema (the version translator and the object store
// decide what the records mean); VtmWriter writes records back in a stable
// layout. Every refusal of the reader names what was wrong and on which line.

#include <roriruveru/core/Path.hpp>

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantora {

// The comments a user gave an object and its fields. They are saved behind a
// "!#" marker at the end of a line, escaped like values: the object's on its
// type line, a field's on that field's line. Other comments are ignored.
struct VtmComments
{
  std::string object;  // empty: none
  // Field index and comment, by ascending index; an empty text is a comment too.
  std::vector<std::pair<std::size_t, std::string>> fields;

  bool empty() const { return object.empty() && fields.empty(); }
  bool operator==(const VtmComments& other) const = default;
};

// One object block: its type name, its field values (unescaped, the handle
// first for model objects), the line on which the block starts and its comments.
struct VtmObject
{
  std::string type;
  std::vector<std::string> fields;
  std::size_t line = 0;
  VtmComments comments = {};
};

// Bounds that keep a hostile or broken file from eating the machine.
struct VtmLimits
{
  std::size_t maxFileSize = std::size_t{512} * 1024 * 1024;
  std::size_t maxFieldLength = std::size_t{1024} * 1024;
  std::size_t maxFieldsPerObject = 100000;
  std::size_t maxTypeNameLength = 100;
  // Files and streams are read this much at a time (more for a longer line),
  // so that a large file never sits in memory whole.
  std::size_t readChunkSize = std::size_t{16} * 1024 * 1024;
  // A read text is parsed on several threads in slices of at least this
  // much; a smaller text is not worth the threads.
  std::size_t minParallelSlice = std::size_t{256} * 1024;
};

// A model file opens with `vtmFileStart` and closes with `vtmFileEnd`, each a
// comment line of its own, which readers that do not know them skip. A file
// that opens with the first but lacks the second was cut short; files written
// before these lines existed have neither and read as they always did.
inline constexpr std::string_view vtmFileStart = "! Model file; a whole one ends with the line \"! End of model file\"";
inline constexpr std::string_view vtmFileEnd = "! End of model file";

namespace detail {
  class VtmChunkSource;
}

class VtmReader
{
 public:
  explicit VtmReader(VtmLimits limits = VtmLimits());

  // Empty on failure; error() then says what and where. A file that was cut
  // short is refused even where the cut falls between two objects.
  std::optional<std::vector<VtmObject>> readText(std::string_view text);
  std::optional<std::vector<VtmObject>> readFile(const path& filePath);
  std::optional<std::vector<VtmObject>> readStream(std::istream& stream);

  // Reads only the first object, which must be the version object, and
  // answers its version text; empty (with error()) when there is none.
  std::optional<std::string> readVersionText(std::string_view text);
  std::optional<std::string> readVersionFromFile(const path& filePath);

  // "line N: ..." for errors found in the text; line 0 for whole-file ones.
  const std::string& error() const { return m_error; }
  std::size_t errorLine() const { return m_errorLine; }

  const VtmLimits& limits() const { return m_limits; }

  // How many threads parse a file or stream; 0, the default, takes as many
  // as the large texts are formatted with.
  void setThreads(unsigned threads);
  unsigned threads() const;

  // The type of the object that must open every model file and the index of
  // its version field (after the handle).
  static constexpr std::string_view versionObjectType = "VT:Version";
  static constexpr std::size_t versionFieldIndex = 1;

 private:
  std::optional<std::vector<VtmObject>> parseText(std::string_view text, std::size_t maxObjects);
  // `expectedSize`, the length of the text when known, sizes the result up front.
  std::optional<std::vector<VtmObject>> parseChunks(detail::VtmChunkSource& source, std::size_t maxObjects,
                                                    std::size_t expectedSize = 0);
  std::optional<std::vector<VtmObject>> parseFile(const path& filePath, std::size_t maxObjects);
  std::optional<std::string> versionOf(const std::optional<std::vector<VtmObject>>& objects);
  bool checkEncoding(std::string_view text, std::size_t firstLine);
  void fail(std::size_t line, const std::string& message);

  VtmLimits m_limits;
  unsigned m_threads = 0;
  std::string m_error;
  std::size_t m_errorLine = 0;
};

// Writes objects as blocks: the type line, then one field per line with a
// "!- name" comment, ";" after the last field and a blank line after the block.
// Values are escaped so that the reader gives back exactly the same bytes.
class VtmWriter
{
 public:
  // Puts the name of field `index` of a `type` object into `name` (which holds
  // the previous name); an empty name writes no comment.
  using FieldNamer = std::function<void(std::string_view type, std::size_t index, std::string& name)>;

  explicit VtmWriter(FieldNamer namer = FieldNamer());

  // `namer`, when given, names the fields of this object instead of the
  // writer's own namer.
  void appendObject(std::string& out, std::string_view type, const std::vector<std::string>& fields,
                    const FieldNamer& namer = FieldNamer(), const VtmComments& comments = VtmComments()) const;
  std::string toText(const std::vector<VtmObject>& objects) const;

  // The opening and closing lines of a whole model file.
  static void appendFileStart(std::string& out);
  static void appendFileEnd(std::string& out);

  // Backslash escapes for ',', ';', '!', '\\', control characters, blanks at
  // either end and, in text that is not UTF-8, every byte above 7F.
  static void appendEscaped(std::string& out, std::string_view value);

 private:
  FieldNamer m_namer;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_VTMFORMAT_HPP
