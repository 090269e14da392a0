#include <roriruveru/energyplus/ReverseTranslator.hpp>

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/utilities/idd/IddObject.hpp>
#include <roriruveru/utilities/idf/IdfFile.hpp>

#include <exception>

namespace vantora::energyplus {

namespace {
  constexpr const char* channel = "vantora.energyplus.ReverseTranslator";
}

model::Model ReverseTranslator::translateWorkspace(const Workspace& workspace, ProgressBar* progress, bool /*unused*/) {
  m_errors.clear();
  m_warnings.clear();
  m_untranslated.clear();
  model::Model result;
  try {
    std::vector<IdfObject> translated;
    forEachWithProgress(workspace.objects(), progress, [&](const WorkspaceObject& object) {
      const IddObjectType type = object.iddObjectType();
      if (type == IddObjectType::Version) {
        return;
      }
      const TranslationRow* row = rowForEngineType(type);
      if (row == nullptr) {
        m_untranslated.push_back(object);
        return;
      }
      IdfObject modelObject(row->modelType);
      for (const auto& refused : copyFieldsByName(object, modelObject, *row, false)) {
        m_warnings.emplace_back(LogLevel::Warn, channel,
                                object.iddObject().name() + " '" + object.nameString() + "': left out " + refused);
      }
      translated.push_back(modelObject);
    });
    result.addObjects(translated);
  } catch (const std::exception& e) {
    m_errors.emplace_back(LogLevel::Error, channel, std::string("The translation stopped: ") + e.what());
  }
  return result;
}

std::optional<model::Model> ReverseTranslator::loadModel(const path& filePath, ProgressBar* progress) {
  m_errors.clear();
  const auto file = IdfFile::load(filePath, IddFileType::EnergyPlus);
  if (!file) {
    m_errors.emplace_back(LogLevel::Error, channel, "Cannot read " + toString(filePath) + " as an engine input");
    return std::nullopt;
  }
  return translateWorkspace(Workspace(*file, StrictnessLevel::None), progress, true);
}

}  // namespace vantora::energyplus
