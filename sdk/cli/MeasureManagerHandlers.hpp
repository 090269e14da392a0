#ifndef SDK_CLI_MEASUREMANAGERHANDLERS_HPP
#define SDK_CLI_MEASUREMANAGERHANDLERS_HPP

// The requests of the measure-manager server, answered without any network:
// the server hands each request here and sends back the reply. Arguments are
// read from the measures' own measure.xml files; loaded measures are kept
// until /reset, a forced reload, or a change of their measure.xml.

#include <roriruveru/utilities/core/Path.hpp>
#include <roriruveru/utilities/qmx/LocalQMX.hpp>
#include <roriruveru/utilities/qmx/QMXMeasure.hpp>

#include <json/value.h>

#include <filesystem>
#include <map>
#include <string>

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
  // `library` is the local library that /qmx_measures lists; it must outlive the handlers.
  explicit MeasureManagerHandlers(LocalQMX& library);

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

  HttpReply status() const;
  HttpReply qmxMeasures();
  HttpReply updateMeasures(const Json::Value& request);
  HttpReply reset();
  HttpReply computeArguments(const Json::Value& request);

  // The measure in `folder`, from the cache while its measure.xml is unchanged.
  const QMXMeasure& measureIn(const path& folder, bool forceReload);

  LocalQMX& m_library;
  std::map<path, CachedMeasure> m_measures;
};

}  // namespace vantora::cli

#endif  // SDK_CLI_MEASUREMANAGERHANDLERS_HPP
