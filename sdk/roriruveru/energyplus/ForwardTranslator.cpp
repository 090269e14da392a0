#include <roriruveru/energyplus/ForwardTranslator.hpp>

#include <roriruveru/energyplus/EnergyPlusVersion.hpp>
#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/utilities/core/StringHelpers.hpp>
#include <roriruveru/utilities/idd/IddObject.hpp>

#include <exception>
#include <map>
#include <set>
#include <string>

namespace vantora::energyplus {

namespace {

  constexpr const char* channel = "vantora.energyplus.ForwardTranslator";

  std::string describe(const IdfObject& object) {
    const std::string name = object.nameString();
    return object.iddObject().name() + (name.empty() ? std::string() : " '" + name + "'");
  }

  // The engine reads "major.minor" in its Version object.
  std::string versionIdentifier() {
    const std::string full = energyPlusVersion;
    const auto second = full.find('.', full.find('.') + 1);
    return second == std::string::npos ? full : full.substr(0, second);
  }

}  // namespace

void ForwardTranslator::warn(const std::string& message) {
  m_warnings.emplace_back(LogLevel::Warn, channel, message);
}

void ForwardTranslator::error(const std::string& message) {
  m_errors.emplace_back(LogLevel::Error, channel, message);
}

Workspace ForwardTranslator::translateModel(const model::Model& model, ProgressBar* progress) {
  m_errors.clear();
  m_warnings.clear();
  Workspace result(StrictnessLevel::Draft, IddFileType::EnergyPlus);
  try {
    std::vector<IdfObject> translated;
    IdfObject version(IddObjectType::Version);
    version.setString(0, versionIdentifier());
    translated.push_back(version);

    // Engine names are unique within each engine type.
    std::map<int, std::set<std::string>> usedNames;
    forEachWithProgress(model.objects(), progress, [&](const WorkspaceObject& object) {
      const IddObjectType type = object.iddObjectType();
      const TranslationRow* row = rowForModelType(type);
      if (row == nullptr) {
        if (!isLeftOutSilently(type)) {
          warn("Not written for the engine: " + describe(object));
        }
        return;
      }
      IdfObject engine(row->engineType);
      for (const auto& refused : copyFieldsByName(object, engine, *row, true)) {
        warn(describe(object) + " keeps a value the engine refuses, left at its default: " + refused);
      }
      if (const auto name = engine.name(); name && !name->empty()) {
        auto& names = usedNames[row->engineType.value()];
        std::string unique = *name;
        for (int n = 1; names.count(asciiUpper(unique)) != 0; ++n) {
          unique = *name + " " + std::to_string(n);
        }
        if (unique != *name) {
          engine.setName(unique);
          warn(describe(object) + " is named '" + unique + "' for the engine, as its name is taken");
        }
        names.insert(asciiUpper(unique));
      }
      translated.push_back(engine);
    });
    result.addObjects(translated);
  } catch (const std::exception& e) {
    error(std::string("The translation stopped: ") + e.what());
  }
  return result;
}

}  // namespace vantora::energyplus
