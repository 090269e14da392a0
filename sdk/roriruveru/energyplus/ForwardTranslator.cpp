#include <roriruveru/energyplus/ForwardTranslator.hpp>

#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/HVACTranslationShared.hpp>
#include <roriruveru/energyplus/LeftOutObjects.hpp>
#include <roriruveru/energyplus/MixedAirSetpoints.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/energyplus/WholeValues.hpp>
#include <roriruveru/energyplus/WrittenNodes.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/EngineReleases.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <exception>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace vantora::energyplus {

namespace {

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

}  // namespace

Workspace ForwardTranslator::translateModel(const model::Model& model, ProgressBar* progress) {
  m_errors.clear();
  m_warnings.clear();
  Workspace result(StrictnessLevel::Draft, IddFileType::EnergyPlus);
  try {
    // A loop the engine would refuse as unfinished goes with what only it
    // holds, as the model's own removal takes them, and a terminal the engine
    // would not get with its zone's branch: from a copy, where one is.
    std::optional<model::Model> finished;
    std::vector<std::string> leftOut;
    if (!terminalsLeftOut(model).empty() || !unfinishedLoops(model).empty()) {
      finished = model.clone(true);
      leftOut = leaveOutTerminals(*finished);
      const auto loops = leaveOutUnfinishedLoops(*finished);
      leftOut.insert(leftOut.end(), loops.begin(), loops.end());
    }
    const model::Model& translated = finished ? *finished : model;
    ForwardContext context(translated);
    for (const auto& message : leftOut) {
      context.warn(message);
    }
    IdfObject version(IddObjectType::Version);
    version.setString(0, dictionaryReleaseText());
    context.add(version);
    addBuildingAndGeometryRules(context);
    addSimulationControl(context);

    forEachWithProgress(translated.objects(), progress, [&](const WorkspaceObject& object) {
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
    completeMixedAirManagers(result);
    leaveOutIncomplete(result, context, setAside);
    dropNodesNothingHas(result, context);
    // Only the managers that stay give an economizer its set-point.
    giveEconomizersTheirSetpoint(result, context);
    warnOfValuesWithoutField(context, result);
    // Last: what the passes before look up by the model's names is still there.
    writeValuesWhole(result, [&context](const std::string& message) { context.warn(message); });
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
