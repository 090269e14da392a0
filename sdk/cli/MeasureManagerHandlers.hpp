#ifndef SDK_CLI_MEASUREMANAGERHANDLERS_HPP
#define SDK_CLI_MEASUREMANAGERHANDLERS_HPP

// The requests of the measure-manager server, answered without any network:
// the server hands each request here and sends back the reply. A script
// measure's arguments come from its own code, run in a child interpreter
// against the model named by vtm_path; a built-in measure's, or any measure's
// while no interpreter can run it, from its measure.xml. Loaded measures are
// kept until /reset, a forced reload, or a change of their measure.xml;
// computed arguments until the measure folder or the model changes.

#include "BuiltInMeasures.hpp"
#include "MeasureHost.hpp"

#include <roriruveru/core/Path.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <json/value.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vantora::cli {

struct HttpReply
{
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  // For 405 replies: the methods the path takes.
  std::string allow;
};

class MeasureManagerHandlers
{
 public:
  // `library` is the local library that /qmx_measures lists. Without `scripts`
  // every measure's arguments come from its measure.xml. All three must
  // outlive the handlers.
  explicit MeasureManagerHandlers(LocalQMX& library, const MeasureHost* scripts = nullptr,
                                  const BuiltInMeasures* builtIns = nullptr);

  // `target` is the request's path, with an optional query that is ignored.
  HttpReply handle(const std::string& method, const std::string& target, const std::string& body);

 private:
  // What tells an edited measure.xml from the one read.
  struct XmlStamp
  {
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    bool operator==(const XmlStamp& other) const = default;
  };

  struct CachedMeasure
  {
    QMXMeasure measure;
    XmlStamp stamp;
  };

  // Arguments computed by a measure's code, kept while neither the measure's
  // folder nor the model changes.
  struct CachedArguments
  {
    std::string folderStamp;
    std::string modelStamp;
    Json::Value arguments;
  };

  HttpReply status() const;
  HttpReply qmxMeasures();
  HttpReply updateMeasures(const Json::Value& request);
  HttpReply reset();
  HttpReply computeArguments(const Json::Value& request);

  // The measure in `folder`, from the cache while its measure.xml is unchanged.
  const QMXMeasure& measureIn(const path& folder, bool forceReload);
  // The child's arguments of `measure` against `model`, or the reply that says why there are none.
  bool scriptArguments(const QMXMeasure& measure, const boost::optional<path>& model, Json::Value& arguments,
                       HttpReply& error);
  // Why the model at `file` cannot be loaded, or empty; `stamp` tells its contents.
  std::optional<std::string> checkModel(const path& file, std::string& stamp);
  // The engine's input translated from the model at `file` (whose contents
  // `stamp` tells), kept while the model is unchanged; empty when it cannot be made.
  std::optional<path> translatedModel(const path& file, const std::string& stamp);

  LocalQMX& m_library;
  const MeasureHost* m_scripts;
  const BuiltInMeasures* m_builtIns;
  std::map<path, CachedMeasure> m_measures;
  std::map<path, CachedArguments> m_arguments;
  // Models found loadable, by their stamp.
  std::map<path, std::string> m_checkedModels;
  // Translated models by model: their stamp and input file.
  std::map<path, std::pair<std::string, path>> m_translations;
  std::unique_ptr<ScratchFolder> m_translationFolder;
};

}  // namespace vantora::cli

#endif  // SDK_CLI_MEASUREMANAGERHANDLERS_HPP
