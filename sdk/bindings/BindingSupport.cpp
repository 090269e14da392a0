#include "BindingSupport.hpp"

#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <sstream>

namespace vantora::bindings {

std::optional<model::Model> loadModel(const std::string& path) {
  vtversion::VersionTranslator translator;
  if (auto model = translator.loadModel(vantora::path(path))) {
    return *model;
  }
  return std::nullopt;
}

std::optional<Workspace> loadWorkspace(const std::string& path) {
  if (auto file = IdfFile::load(vantora::path(path), IddFileType::EnergyPlus)) {
    return Workspace(*file);
  }
  return std::nullopt;
}

bool saveWorkspace(const Workspace& workspace, const std::string& path) {
  if (workspace.iddFileType() == IddFileType::Vantora) {
    return saveVtmFile(workspace, vantora::path(path));
  }
  std::ostringstream text;
  workspace.printIdf(text);
  return writeFileAtomically(vantora::path(path), text.str());
}

std::vector<IdfObject> objectsFromText(const std::string& text, IddFileType fileType) {
  std::istringstream input(text);
  auto file = IdfFile::load(input, fileType);
  if (!file || file->objects().empty()) {
    throw Exception("The text holds no object of the " + fileType.valueName() + " dictionary: " + text);
  }
  return file->objects();
}

WorkspaceObject addObjectFromText(Workspace& workspace, const std::string& text) {
  const auto objects = objectsFromText(text, workspace.iddFileType());
  if (objects.size() != 1) {
    throw Exception("The text holds " + std::to_string(objects.size()) + " objects, not one");
  }
  auto added = workspace.addObject(objects.front());
  if (!added) {
    throw Exception("The workspace refused the object: " + text);
  }
  return *added;
}

IddObjectType objectType(const std::string& typeName) {
  try {
    return IddObjectType(typeName);
  } catch (const std::exception&) {
    throw Exception("No object type is named '" + typeName + "'");
  }
}

}  // namespace vantora::bindings
