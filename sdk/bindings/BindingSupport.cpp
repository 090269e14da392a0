/*
 * Loads, saves and converts models and workspaces for script calls, and words the errors those
 * calls raise. Both load functions enter the store they return in one shared table, where the
 * store's change signal sets a mark; unchangedSinceLoad looks that mark up again by the store's
 * address. Objects given as text are parsed in objectsFromText, and addObjectFromText builds on it
 * for the case of exactly one. A failure leaves here as an empty optional, a thrown Exception or a
 * message in a buffer the caller owns.
 */
#include "BindingSupport.hpp"

#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/energyplus/WholeValues.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/VtmFormat.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/filesystem/operations.hpp>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <unordered_map>

namespace vantora::bindings {

namespace {

  // The stores loaded here, each with a mark its own change signal sets. The
  // weak hold tells a store still alive from a new one at the same address.
  struct LoadedStore
  {
    std::weak_ptr<detail::Workspace_Impl> store;
    // Shared with the slot connected in watchChanges, so a signal that fires after this entry is
    // erased still writes to live memory.
    std::shared_ptr<std::atomic<bool>> changed;
  };

  // Guards the table alone. The marks are atomic because a change signal sets them without taking
  // this lock.
  std::mutex loadedMutex;
  std::unordered_map<const detail::Workspace_Impl*, LoadedStore> loadedStores;

  // Call it once loading is done: the mark starts as false, so only changes after this point
  // count.
  void watchChanges(const Workspace& workspace) {
    auto changed = std::make_shared<std::atomic<bool>>(false);
    workspace.onChange().connect([changed] { changed->store(true); });
    const auto store = workspace.getImpl();
    const std::lock_guard lock(loadedMutex);
    // Each registration first sweeps out the stores that have died, which keeps the table from
    // growing over a long run of loads. erase returns the next entry, so the loop advances either
    // way.
    for (auto it = loadedStores.begin(); it != loadedStores.end();) {
      it = it->second.store.expired() ? loadedStores.erase(it) : std::next(it);
    }
    loadedStores[store.get()] = LoadedStore{store, std::move(changed)};
  }

  // Engine input rather than a model file: named so, or holding the engine's
  // Version object where a model file starts with its own.
  bool isEngineInput(const vantora::path& file) {
    // With an error code, a missing file or a failed lookup answers false instead of throwing.
    boost::system::error_code ec;
    if (!boost::filesystem::is_regular_file(file, ec)) {
      return false;
    }
    // Lower case lets "IN.IDF" match ".idf"; a match decides by name, without opening the file.
    const std::string extension = boost::algorithm::to_lower_copy(file.extension().string());
    if (extension == ".idf" || extension == ".imf" || extension == ".epjson") {
      return true;
    }
    return !VtmReader().readVersionFromFile(file) && IdfFile::loadVersionOnly(file);
  }

}  // namespace

std::optional<model::Model> loadModel(const std::string& path) {
  vtversion::VersionTranslator translator;
  if (auto model = translator.loadModel(vantora::path(path))) {
    watchChanges(*model);
    return *model;
  }
  // Reached only after a failed load. The answer is empty either way; this check only decides
  // whether the extra message is logged.
  if (isEngineInput(vantora::path(path))) {
    // The translator's own message names only what it missed.
    logFree(Error, "vantora.bindings",
            path + " is engine input, not a model file: Model.load reads model files (.vtm) only. Engine input is"
                   " read into a model by the application's File > Import > IDF, not by scripts; a script reads it"
                   " as engine input with Workspace.load.");
  }
  return std::nullopt;
}

std::optional<Workspace> loadWorkspace(const std::string& path) {
  // A file refused for its release holds no object; the reader logged why.
  if (auto file = IdfFile::load(vantora::path(path), IddFileType::EnergyPlus); file && !file->releaseOutOfReach()) {
    Workspace workspace(*file);
    watchChanges(workspace);
    return workspace;
  }
  return std::nullopt;
}

bool unchangedSinceLoad(const Workspace& workspace) {
  const auto store = workspace.getImpl();
  const std::lock_guard lock(loadedMutex);
  const auto found = loadedStores.find(store.get());
  // A store that was never registered counts as changed, so the caller saves when in doubt. An
  // expired entry locks to null, which never equals the live store.
  return found != loadedStores.end() && found->second.store.lock() == store && !found->second.changed->load();
}

bool saveWorkspace(const Workspace& workspace, const std::string& path) {
  if (workspace.iddFileType() == IddFileType::Vantora) {
    return saveVtmFile(workspace, vantora::path(path));
  }
  std::ostringstream text;
  // The copy is made only when some value would be cut; other workspaces print directly.
  if (workspace.iddFileType() == IddFileType::EnergyPlus && energyplus::holdsCutValues(workspace)) {
    // A script may set a name the engine would cut at a separator: it is
    // written whole, as the export writes it, and the script's own stays.
    Workspace whole = workspace.clone();
    energyplus::writeValuesWhole(whole, [](const std::string& message) {
      logFree(LogLevel::Warn, "vantora.Workspace", message);
    });
    whole.printIdf(text);
  } else {
    workspace.printIdf(text);
  }
  // The whole text is built in memory before the file is touched.
  return writeFileAtomically(vantora::path(path), text.str());
}

std::vector<IdfObject> objectsFromText(const std::string& text, IddFileType fileType) {
  std::istringstream input(text);
  auto file = IdfFile::load(input, fileType);
  // Tested before the empty check: a file refused for its release holds no objects either, and
  // would otherwise be reported as text without any.
  if (file && file->releaseOutOfReach()) {
    throw Exception(*file->releaseOutOfReach());
  }
  if (!file || file->objects().empty()) {
    throw Exception("The text holds no object of the " + fileType.valueName() + " dictionary: " + text);
  }
  return file->objects();
}

WorkspaceObject addObjectFromText(Workspace& workspace, const std::string& text) {
  const auto objects = objectsFromText(text, workspace.iddFileType());
  // Zero objects already threw in objectsFromText, so this catches two or more, before any of them
  // is added.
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
    // Replaces the enumeration's own exception with one that quotes the name the script gave.
    throw Exception("No object type is named '" + typeName + "'");
  }
}

std::vector<std::string> messageTexts(const std::vector<LogMessage>& messages) {
  std::vector<std::string> texts;
  texts.reserve(messages.size());
  for (const auto& message : messages) {
    texts.push_back(message.logMessage());
  }
  return texts;
}

void describeMismatch(char* out, std::size_t size, const char* expected, const char* function, int argument,
                      const model::ModelObject* given) {
  // This string is destroyed before the function returns, so a jump made by the caller afterwards
  // skips no destructor. A null object reads "no model object".
  const std::string what = given ? given->iddObjectType().valueDescription() + " '" + given->nameString() + "'"
                                 : std::string("no model object");
  // snprintf cuts a long message to size - 1 characters and still ends it with a null.
  std::snprintf(out, size, "%s expects a %s for argument %d, got %s", function, expected, argument, what.c_str());
}

std::string dateText(const Date& date) {
  // "2024-03-31" takes ten characters and the closing null, so sixteen leaves room to spare.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02u", date.year(), month(date.monthOfYear()), date.dayOfMonth());
  return text;
}

void describeRefusal(char* out, std::size_t size, const char* function, int argument, const char* reason) {
  std::snprintf(out, size, "%s, argument %d: %s", function, argument, reason);
}

double Vector3d::length() const {
  // Components 2, 3 and 6 give sqrt(4 + 9 + 36) = 7.
  return std::sqrt(m_x * m_x + m_y * m_y + m_z * m_z);
}

const char* goneModelError(const IdfObject& object) {
  const auto modelObject = object.optionalCast<model::ModelObject>();
  // An object that is not a model object has no model to lose, so it reports no error.
  if (!modelObject) {
    return nullptr;
  }
  try {
    // Called only to see whether it throws; the model itself is not used.
    static_cast<void>(modelObject->model());
  } catch (const Exception& e) {
    // Outlives the handler: the wrapper raises it as the script's error.
    thread_local std::string message;
    // The returned pointer is good until the next such error on the same thread overwrites the
    // text, so use it or copy it at once.
    message = e.what();
    return message.c_str();
  }
  return nullptr;
}

bool answersWithoutModel(std::string_view function) {
  return function.starts_with("delete_") || function == "WorkspaceObject_initialized" || function == "IdfObject_handle"
         || function == "IdfObject___str__";
}

std::string objectText(const IdfObject& object) {
  std::string text = object.briefDescription();
  // Used here as a yes or no test, though it also replaces the thread's stored message when the
  // model is gone.
  if (goneModelError(object)) {
    text += " (belongs to no model)";
  }
  return text;
}

std::vector<Point3d> toPoints(const std::vector<model::PlanarSurface::Vertex>& vertices) {
  std::vector<Point3d> points;
  points.reserve(vertices.size());
  for (const auto& vertex : vertices) {
    // Points keep the order of the vertices.
    points.emplace_back(vertex.x, vertex.y, vertex.z);
  }
  return points;
}

}  // namespace vantora::bindings
