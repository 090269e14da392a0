#ifndef RORIRUVERU_ENERGYPLUS_REVERSETRANSLATOR_HPP
#define RORIRUVERU_ENERGYPLUS_REVERSETRANSLATOR_HPP

// Reads an engine input into a new model. It never writes into an existing
// model, so a failed import leaves the open one untouched.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantora {
class IdfFile;
class ProgressBar;
}

namespace vantora::energyplus {

class ReverseTranslator
{
 public:
  // Always a new model holding what could be translated; never throws. The
  // flag is accepted for callers that pass it and changes nothing.
  model::Model translateWorkspace(const Workspace& workspace, ProgressBar* progress = nullptr, bool unused = true);
  // The same for a workspace made of `file`: where the input names an object
  // the file's reader left out, the messages say so and why.
  model::Model translateWorkspace(const Workspace& workspace, const IdfFile& file, ProgressBar* progress = nullptr);
  // Empty when the file cannot be read as an engine input, or is written for
  // a release the reader cannot bring to ours (the error says which).
  std::optional<model::Model> loadModel(const path& filePath, ProgressBar* progress = nullptr);

  std::vector<LogMessage> errors() const { return m_errors; }
  std::vector<LogMessage> warnings() const { return m_warnings; }
  // The input objects that reached no object of the model, in the input's order.
  std::vector<IdfObject> untranslatedIdfObjects() const { return m_untranslated; }

 private:
  model::Model translate(const Workspace& workspace, const IdfFile* file, ProgressBar* progress);

  std::vector<LogMessage> m_errors;
  std::vector<LogMessage> m_warnings;
  std::vector<IdfObject> m_untranslated;
};

// What the reader left out of a file it read, as it told of each object:
// those refused as of another release are errors and not among them.
std::vector<std::string> leftOutByTheReader(const IdfFile& file);

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_REVERSETRANSLATOR_HPP
