#include <roriruveru/energyplus/ForwardTranslator.hpp>

#include <roriruveru/energyplus/EnergyPlusVersion.hpp>
#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/TranslationContext.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/ValidityReport.hpp>

#include <exception>
#include <string>
#include <unordered_set>

namespace vantora::energyplus {

namespace {

  // The engine reads "major.minor" in its Version object.
  std::string versionIdentifier() {
    const std::string full = energyPlusVersion;
    const auto second = full.find('.', full.find('.') + 1);
    return second == std::string::npos ? full : full.substr(0, second);
  }

  // Why the engine would refuse the object as written, or empty: a required
  // field left empty (a pointer whose target was left out reads as empty), or
  // a field the dictionary refuses at Draft.
  std::optional<std::string> incompleteness(const WorkspaceObject& object) {
    const IddObject idd = object.iddObject();
    // Read from the definition itself: every object of a large model passes here.
    const auto& definition = idd.impl();
    for (unsigned i = 0; i < idd.numFields(); ++i) {
      const int at = definition.definitionIndex(i);
      if (at < 0) {
        continue;
      }
      const auto& field = definition.data.fields[static_cast<unsigned>(at)];
      if (field.required && !field.defaultValue && object.isEmpty(i)) {
        return "its " + field.name + " is empty";
      }
    }
    const auto report = object.validityReport(StrictnessLevel::Draft);
    if (!report.isValid()) {
      std::string reasons;
      for (const auto& error : report.errors()) {
        reasons += (reasons.empty() ? "" : "; ") + error.message;
      }
      return reasons;
    }
    return std::nullopt;
  }

  // Leaves out what the engine would refuse, with a warning each, until what
  // stays is whole: leaving a construction out empties the surfaces naming it.
  // Only those that pointed at an object just left out can have changed, so
  // after the first round only they are looked at again, in the store's order.
  void leaveOutIncomplete(Workspace& workspace, ForwardContext& context) {
    std::vector<WorkspaceObject> toCheck = workspace.objects();
    while (!toCheck.empty()) {
      std::vector<Handle> incomplete;
      std::unordered_set<Handle> affected;
      for (const auto& object : toCheck) {
        if (const auto reason = incompleteness(object)) {
          context.warn(describe(object) + " is left out: " + *reason);
          incomplete.push_back(object.handle());
          for (const auto& source : object.sources()) {
            affected.insert(source.handle());
          }
        }
      }
      toCheck.clear();
      if (incomplete.empty()) {
        break;
      }
      workspace.removeObjects(incomplete);
      if (!affected.empty()) {
        for (auto& object : workspace.objects()) {
          if (affected.count(object.handle()) != 0) {
            toCheck.push_back(std::move(object));
          }
        }
      }
    }
  }

}  // namespace

Workspace ForwardTranslator::translateModel(const model::Model& model, ProgressBar* progress) {
  m_errors.clear();
  m_warnings.clear();
  Workspace result(StrictnessLevel::Draft, IddFileType::EnergyPlus);
  try {
    ForwardContext context(model);
    IdfObject version(IddObjectType::Version);
    version.setString(0, versionIdentifier());
    context.add(version);
    addBuildingAndGeometryRules(context);

    forEachWithProgress(model.objects(), progress, [&](const WorkspaceObject& object) {
      const IddObjectType type = object.iddObjectType();
      const TranslationRow* row = rowForModelType(type);
      const auto modelObject = object.cast<model::ModelObject>();
      if (row == nullptr) {
        const auto reason = whyNotWrittenForEngine(modelObject);
        if (reason || !isLeftOutSilently(type)) {
          context.warn("Not written for the engine: " + describe(object) + (reason ? ": " + *reason : std::string()));
        }
        return;
      }
      if (row->forward != nullptr) {
        row->forward(context, modelObject, *row);
      } else {
        context.add(context.copied(modelObject, *row, row->engineType));
      }
    });
    result.addObjects(context.takeObjects());
    leaveOutIncomplete(result, context);
    m_warnings = context.warnings();
    m_errors = context.errors();
  } catch (const std::exception& e) {
    error(std::string("The translation stopped: ") + e.what());
  }
  return result;
}

void ForwardTranslator::warn(const std::string& message) {
  m_warnings.emplace_back(LogLevel::Warn, "vantora.energyplus.ForwardTranslator", message);
}

void ForwardTranslator::error(const std::string& message) {
  m_errors.emplace_back(LogLevel::Error, "vantora.energyplus.ForwardTranslator", message);
}

}  // namespace vantora::energyplus
