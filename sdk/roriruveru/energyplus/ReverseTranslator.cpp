#include <roriruveru/energyplus/ReverseTranslator.hpp>

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/energyplus/UnheldParts.hpp>
#include <roriruveru/model/core/LoadedModelChecks.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <algorithm>
#include <exception>

namespace vantora::energyplus {

namespace {
  constexpr const char* channel = "vantora.energyplus.ReverseTranslator";

  // Every zone read lacks its equipment list and sizing, unless the objects
  // read hold one of either: then the mending after the addition makes what
  // is missing. Added with the zones, they cost a fraction of an addition of
  // their own, and they come out the same: after the objects read, in the
  // order of the zones.
  void appendZoneCompanions(std::vector<IdfObject>& objects) {
    const std::size_t count = objects.size();
    for (std::size_t i = 0; i < count; ++i) {
      const auto type = objects[i].iddObjectType().value();
      if (type == IddObjectType::VT_ZoneHVAC_EquipmentList || type == IddObjectType::VT_Sizing_Zone) {
        return;
      }
    }
    for (std::size_t i = 0; i < count; ++i) {
      if (objects[i].iddObjectType().value() == IddObjectType::VT_ThermalZone) {
        model::detail::appendHVACCompanions(objects, objects[i].handle(), true, true);
      }
    }
  }
}  // namespace

model::Model ReverseTranslator::translateWorkspace(const Workspace& workspace, ProgressBar* progress, bool /*unused*/) {
  return translate(workspace, nullptr, progress);
}

model::Model ReverseTranslator::translateWorkspace(const Workspace& workspace, const IdfFile& file,
                                                   ProgressBar* progress) {
  return translate(workspace, &file, progress);
}

model::Model ReverseTranslator::translate(const Workspace& workspace, const IdfFile* file, ProgressBar* progress) {
  m_errors.clear();
  m_warnings.clear();
  m_untranslated.clear();
  model::Model result;
  try {
    ReverseContext context(workspace, file);
    UnheldParts unheldParts;
    forEachWithProgress(workspace.objects(), progress, [&](const WorkspaceObject& object) {
      const IddObjectType type = object.iddObjectType();
      // Read by the context itself. Compared as values: a checked enumeration
      // made twice per input object costs a set look-up each.
      if (type.value() == IddObjectType::Version || type.value() == IddObjectType::GlobalGeometryRules
          || type.value() == IddObjectType::ZoneList || type.value() == IddObjectType::SpaceList) {
        return;
      }
      const TranslationRow* row = rowForEngineType(type);
      if (row == nullptr) {
        context.untranslated(object);
        return;
      }
      if (const auto reason = unheldParts.reason(object, *row)) {
        context.leaveOut(object, *reason);
        return;
      }
      if (row->reverse != nullptr) {
        row->reverse(context, object, *row);
      } else {
        context.add(context.copied(object, *row, row->modelType));
      }
    });
    // Handed over, so that the model takes the objects instead of copying each.
    std::vector<IdfObject> objects = context.takeObjects();
    const std::size_t translated = objects.size();
    appendZoneCompanions(objects);
    if (result.addObjects(std::move(objects)).empty() && !objects.empty()) {
      // One object the model refuses must not cost the others; a refused
      // set is given back whole. The companions are left to the mending,
      // which makes them for the zones that joined.
      objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(translated), objects.end());
      for (auto& object : objects) {
        // Handed over one by one, each keeps its handle, which its input objects are known by.
        std::vector<IdfObject> one;
        one.push_back(std::move(object));
        if (result.addObjects(std::move(one)).empty()) {
          context.warn(context.describeRead(one.front()) + " is left out: the model refuses it");
        }
      }
    }
    reverseHVACLoops(context, result);
    reverseHVACDesign(context, result);
    reverseHVACControls(context, result);
    reverseRefrigeration(context, result);
    reverseVariableRefrigerantFlow(context, result);
    context.warnOfValuesNotRead(result);
    m_warnings = context.warnings();
    m_untranslated = context.notRead(result);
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
  // A file of a release the reader cannot vouch for is no model at all, not an empty one.
  if (const auto& outOfReach = file->releaseOutOfReach()) {
    m_warnings.clear();
    m_untranslated.clear();
    m_errors.emplace_back(LogLevel::Error, channel, *outOfReach);
    return std::nullopt;
  }
  model::Model model = translateWorkspace(Workspace(*file, StrictnessLevel::None), *file, progress);
  // What the reader left out or read in another release's form is the caller's to hear too.
  for (const std::string& refusal : file->releaseRefusals()) {
    m_errors.emplace_back(LogLevel::Error, channel, refusal);
  }
  const auto& releaseWarnings = file->releaseWarnings();
  std::vector<LogMessage> readerWarnings;
  for (const std::string& warning : releaseWarnings) {
    readerWarnings.emplace_back(LogLevel::Warn, channel, warning);
  }
  m_warnings.insert(m_warnings.begin(), readerWarnings.begin(), readerWarnings.end());
  for (const std::string& warning : leftOutByTheReader(*file)) {
    m_warnings.emplace_back(LogLevel::Warn, channel, warning);
  }
  return model;
}

std::vector<std::string> leftOutByTheReader(const IdfFile& file) {
  std::vector<std::string> result;
  const auto& refusals = file.releaseRefusals();
  for (const auto& object : file.leftOutObjects()) {
    if (std::find(refusals.begin(), refusals.end(), object.message) == refusals.end()) {
      result.push_back(object.message);
    }
  }
  return result;
}

}  // namespace vantora::energyplus
