#ifndef RORIRUVERU_VTVERSION_VERSIONTRANSLATOR_HPP
#define RORIRUVERU_VTVERSION_VERSIONTRANSLATOR_HPP

// Loads model files of any version this SDK knows: reads the version first,
// refuses newer files when asked to, carries older ones forward step by step
// (VersionUpdate) and checks every object against the schema before the model
// takes them in bulk. errors() and warnings() describe the last load, each
// message saying what was wrong and on which line.

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/VersionString.hpp>
#include <roriruveru/model/idf/VtmFormat.hpp>

#include <boost/optional.hpp>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vantora {

class ProgressBar;

namespace vtversion {

  class VersionTranslator
  {
   public:
    VersionTranslator();

    // Newer files are accepted unless forbidden; objects and fields this
    // version does not know are then dropped with a warning each.
    void setAllowNewerVersions(bool allowNewerVersions);
    bool allowNewerVersions() const { return m_allowNewerVersions; }

    // How many threads read and check a large file; 0, the default, takes as
    // many as large texts are formatted with. The model and every message
    // are the same whatever the number.
    void setLoadThreads(unsigned threads);
    unsigned loadThreads() const;

    // Empty on any failure, with the reasons in errors(). `progressBar`, when
    // given, is driven from 0 to 100 and must outlive the call.
    boost::optional<model::Model> loadModel(const path& modelPath, ProgressBar* progressBar = nullptr);
    boost::optional<model::Model> loadModel(std::istream& stream, ProgressBar* progressBar = nullptr);

    // A component file is a model file that holds one component data naming
    // the component's objects; empty (with an error) when it holds none.
    boost::optional<model::Component> loadComponent(const path& componentPath, ProgressBar* progressBar = nullptr);

    std::vector<LogMessage> errors() const;
    std::vector<LogMessage> warnings() const;

    // The version the last loaded file was written with; "0.0.0" until a
    // version has been read.
    VersionString originalVersion() const;

   private:
    void reset();
    boost::optional<model::Model> loadObjects(std::vector<VtmObject> objects, ProgressBar* progressBar);
    void error(const std::string& message);
    void warning(const std::string& message);

    bool m_allowNewerVersions = true;
    unsigned m_loadThreads = 0;
    std::vector<LogMessage> m_messages;
    std::optional<VersionString> m_originalVersion;
  };

}  // namespace vtversion
}  // namespace vantora

#endif  // RORIRUVERU_VTVERSION_VERSIONTRANSLATOR_HPP
