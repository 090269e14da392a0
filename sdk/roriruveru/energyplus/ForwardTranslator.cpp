#include <roriruveru/energyplus/ForwardTranslator.hpp>

#include <roriruveru/energyplus/EnergyPlusVersion.hpp>
#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/TranslationContext.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/core/StringHelpers.hpp>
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
    if (auto empty = emptyRequiredField(object)) {
      return empty;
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

  // Whether a written object names one set aside or shares its name: the
  // store would tie them together, so they are written after all.
  bool isNamedBy(const std::vector<IdfObject>& objects, const std::vector<ForwardContext::SetAside>& setAside) {
    std::unordered_set<std::string> names;
    for (const auto& aside : setAside) {
      const std::string name = aside.engine.nameString();
      if (!name.empty() && !names.insert(asciiUpper(name)).second) {
        return true;
      }
    }
    if (names.empty()) {
      return false;
    }
    for (const auto& object : objects) {
      const auto& impl = *object.getImpl();
      const auto& definition = object.iddObject().impl();
      const auto& fields = impl.storedFields();
      for (unsigned i = 0; i < fields.size(); ++i) {
        if (!fields[i].empty() && (i == definition.nameFieldIndex || definition.isPointerField(i))
            && names.count(asciiUpper(fields[i])) != 0) {
          return true;
        }
      }
    }
    return false;
  }

  // The objects set aside, with their vertices, back in their places.
  std::vector<IdfObject> withSetAside(ForwardContext& context, std::vector<IdfObject> objects,
                                      std::vector<ForwardContext::SetAside>& setAside) {
    std::vector<IdfObject> all;
    all.reserve(objects.size() + setAside.size());
    auto aside = setAside.begin();
    for (std::size_t i = 0; i <= objects.size(); ++i) {
      for (; aside != setAside.end() && aside->place == i; ++aside) {
        context.setVertices(aside->engine, aside->vertices);
        all.push_back(std::move(aside->engine));
      }
      if (i < objects.size()) {
        all.push_back(std::move(objects[i]));
      }
    }
    setAside.clear();
    return all;
  }

  // Leaves out what the engine would refuse, with a warning each, until what
  // stays is whole: leaving a construction out empties the surfaces naming it.
  // Only those that pointed at an object just left out can have changed, so
  // after the first round only they are looked at again, in the store's order.
  // The objects set aside take their places in the first round.
  void leaveOutIncomplete(Workspace& workspace, ForwardContext& context,
                          const std::vector<ForwardContext::SetAside>& setAside) {
    std::vector<WorkspaceObject> toCheck = workspace.objects();
    auto aside = setAside.begin();
    while (!toCheck.empty() || aside != setAside.end()) {
      std::vector<Handle> incomplete;
      std::unordered_set<Handle> affected;
      for (std::size_t i = 0; i <= toCheck.size(); ++i) {
        for (; aside != setAside.end() && aside->place == i; ++aside) {
          context.warn(describe(aside->engine) + " is left out: " + aside->reason);
        }
        if (i == toCheck.size()) {
          break;
        }
        const auto& object = toCheck[i];
        if (const auto reason = incompleteness(object)) {
          context.warn(describe(object) + " is left out: " + *reason);
          incomplete.push_back(object.handle());
          for (const auto& source : object.sources()) {
            affected.insert(source.handle());
          }
        }
      }
      aside = setAside.end();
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
    auto objects = context.takeObjects();
    auto setAside = context.takeSetAside();
    if (isNamedBy(objects, setAside)) {
      objects = withSetAside(context, std::move(objects), setAside);
    }
    const std::size_t handedOver = objects.size();
    result.addObjects(std::move(objects));
    if (result.numObjects() != handedOver) {
      setAside.clear();  // refused whole, as they would have been with the rest
    }
    leaveOutIncomplete(result, context, setAside);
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
