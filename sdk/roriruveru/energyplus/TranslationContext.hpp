#ifndef RORIRUVERU_ENERGYPLUS_TRANSLATIONCONTEXT_HPP
#define RORIRUVERU_ENERGYPLUS_TRANSLATIONCONTEXT_HPP

// What a row's translate function works with: the objects translated so far,
// the names on the other side and the messages. One context per translation.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/InputPlaces.hpp>
#include <roriruveru/energyplus/ReadRecord.hpp>
#include <roriruveru/energyplus/ReaderRefusals.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/PlanarSurface.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/core/geometry/Triangulation.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vantora::model {
class SpaceType;
}

namespace vantora::energyplus {

class InputGeometry;

using Vertices = std::vector<model::PlanarSurface::Vertex>;

// "Thermal Zone 'Core'", "Zone 'Core'": the type and name of a model or an
// engine object, for messages.
std::string describe(const IdfObject& object);

// An input surface's corners, as its vertex groups give them (or a model object's).
std::vector<Point3d> inputPoints(const IdfObject& object);

// "its Name is empty" for the first field the engine requires that is empty
// and has no default, or empty. With `surely`, empty also where a pointer
// comes first that is not empty: in a store it may name nothing and so read
// as empty, and a free object cannot tell.
std::optional<std::string> emptyRequiredField(const IdfObject& object, bool surely = false);

class ForwardContext
{
 public:
  explicit ForwardContext(const model::Model& model);

  const model::Model& model() const { return m_model; }

  // The name a model object has in the engine input: its own, unless another
  // object of the same engine type took it first.
  std::string engineName(const WorkspaceObject& object) const;
  // A name for an object the translation makes itself, unique in its type.
  std::string uniqueName(IddObjectType engineType, const std::string& base);

  // A new engine object with the fields of `source` copied by name; without
  // `copyGroups` its extensible groups are the caller's to set.
  IdfObject copied(const IdfObject& source, const TranslationRow& row, IddObjectType engineType,
                   bool copyGroups = true);
  // The fields of `source` copied by name into an engine object.
  void copyInto(const IdfObject& source, IdfObject& engine, const TranslationRow& row, bool copyGroups = true);
  // Replaces the engine object's extensible groups by the vertices.
  bool setVertices(IdfObject& engine, const Vertices& vertices);
  // The vertices of `source`'s polygon as the engine object's groups, in
  // place of the copied ones; false, with the warning the copy of the
  // groups would have given, when the engine takes fewer.
  bool setCopiedVertices(const IdfObject& source, IdfObject& engine, const Vertices& vertices);

  void add(const IdfObject& engine) { m_objects.push_back(engine); }
  const std::vector<IdfObject>& objects() const { return m_objects; }
  // Hands the objects over, leaving the context without them.
  std::vector<IdfObject> takeObjects() { return std::exchange(m_objects, {}); }

  // An object the check before output is sure to leave out, whatever the rest
  // of the translation holds, kept aside without its vertices: a run's model
  // without constructions has most of its objects so, and building, adding and
  // removing them again was most of its translation.
  struct SetAside
  {
    // How many objects were added before it.
    std::size_t place = 0;
    IdfObject engine;
    Vertices vertices;
    // Why the check leaves it out.
    std::string reason;
  };
  // Adds `engine` with the vertices; sets it aside instead when it is sure to
  // be left out. False, with the warning, when the engine takes fewer vertices.
  bool addWithVertices(const IdfObject& source, IdfObject& engine, const Vertices& vertices);
  std::vector<SetAside> takeSetAside() { return std::exchange(m_setAside, {}); }

  // The spaces whose space type (their own or the building's) it is.
  const std::vector<model::Space>& spacesOfType(const model::SpaceType& spaceType);
  // The space's thermal zone, looked up once per translation: surfaces and
  // loads of space types ask it again for every object they write.
  const std::optional<model::ThermalZone>& zoneOf(const model::Space& space);
  // What PlanarSurface::construction answers for a surface of `space`, with
  // the default construction sets searched once per space and kind of surface:
  // the translation does not edit the model, so one answer holds for the rest.
  std::optional<model::ConstructionBase> constructionOf(const model::PlanarSurface& surface,
                                                        const std::optional<model::Space>& space);
  // How many surfaces of the model (floors, walls, roofs and ceilings) take
  // the construction, their own or by default; counted for all on first asking.
  std::size_t surfacesTaking(const model::ConstructionBase& construction);

  // setField for an object of the translation: every surface and load sets
  // the same few fields by name, so each name is looked up once per type.
  bool setField(IdfObject& object, const std::string& fieldName, const std::string& value);
  // The index of a field by name, looked up once per type and name.
  std::optional<unsigned> fieldIndex(const IdfObject& object, const std::string& fieldName);

  // A new free object with the fields of `original`: loads of a space type
  // are the same for every space but their place.
  static IdfObject copyOf(const IdfObject& original);

  // 1, 2, 3 … for successive calls with one key: numbers objects in the order written.
  int nextNumber(const std::string& key) { return ++m_numbers[key]; }

  void warn(const std::string& message);
  void error(const std::string& message);
  void leaveOut(const IdfObject& source, const std::string& reason);
  std::vector<LogMessage>& warnings() { return m_warnings; }
  std::vector<LogMessage>& errors() { return m_errors; }

 private:
  // Engine types whose names one field may name together share one key.
  static int nameGroup(IddObjectType engineType);
  void warnRefused(const IdfObject& source, const std::string& refused);

  const model::Model& m_model;
  std::unordered_map<Handle, std::string> m_names;
  // Upper-case names taken, by name group; asked once for every named object.
  std::unordered_map<int, std::unordered_set<std::string>> m_usedNames;
  std::optional<std::unordered_map<Handle, std::vector<model::Space>>> m_spacesOfType;
  std::unordered_map<Handle, std::optional<model::ThermalZone>> m_zones;
  struct SpaceDefaults
  {
    std::vector<model::DefaultConstructionSet> sets;
    std::vector<std::pair<model::DefaultConstructionSet::Slot, std::optional<model::ConstructionBase>>> found;
  };
  // By the handles of the sets, nearest first.
  std::map<std::vector<Handle>, SpaceDefaults> m_defaultsBySets;
  // By space handle, the null handle for surfaces of no space.
  std::unordered_map<Handle, SpaceDefaults*> m_spaceDefaults;
  std::optional<std::unordered_map<Handle, std::size_t>> m_surfacesTaking;
  std::vector<IdfObject> m_objects;
  std::vector<SetAside> m_setAside;
  std::map<std::string, int> m_numbers;
  // By type definition, the field names asked for and their indices.
  std::unordered_map<const void*, std::vector<std::pair<std::string, std::optional<unsigned>>>> m_fieldIndices;
  std::vector<LogMessage> m_warnings;
  std::vector<LogMessage> m_errors;
};

class ReverseContext
{
 public:
  // `file`: the file the workspace was made of, where known; what its reader
  // left out, the messages name as such.
  explicit ReverseContext(const Workspace& workspace, const IdfFile* file = nullptr);

  const Workspace& workspace() const { return m_workspace; }

  // A new model object with the fields of `source` copied by name.
  // The given values are set in place of the source's.
  IdfObject copied(const WorkspaceObject& source, const TranslationRow& row, IddObjectType modelType,
                   const std::vector<GivenField>& given = {});
  IdfObject copied(const WorkspaceObject& source, const TranslationRow& row, const IddObject& modelIdd,
                   const std::vector<GivenField>& given = {});
  void copyInto(const WorkspaceObject& source, IdfObject& modelObject, const TranslationRow& row);

  // Where the input's objects lie (see InputPlaces).
  std::optional<std::string> spaceOfZone(const std::string& zoneName) const { return m_places.spaceOfZone(zoneName); }
  std::optional<std::string> placeOf(const WorkspaceObject& object) const { return m_places.placeOf(object); }
  bool isInputSpace(const std::string& spaceName) const { return m_places.isInputSpace(spaceName); }
  // The space an input object lies in; empty, with a warning and the object
  // listed as not translated, when it names none of the input.
  std::optional<std::string> spaceOf(const WorkspaceObject& object);
  using LoadPlace = InputPlaces::LoadPlace;
  // The spaces a load reaches; a list the load is spread over reaches the
  // model with the load.
  std::vector<LoadPlace> loadPlaces(const WorkspaceObject& load);
  // Whether the input's vertices are in world coordinates rather than relative to their zone.
  bool worldCoordinates() const;
  // The input's surfaces, openings and shading where the engine puts them.
  const InputGeometry& inputGeometry() const;
  // The input's vertices of `source`, in the model's order, onto the model
  // object; false, with a warning and the input object listed as not
  // translated, when there are fewer than three finite ones.
  bool setVertices(IdfObject& modelObject, const WorkspaceObject& source);
  // The name of the model's shading group of the type ("Site", "Building",
  // "Space" with its space), made on first use.
  std::string shadingGroup(const std::string& type, const std::optional<std::string>& space);
  // The name of the model's space type for the input's space type word, made on first use.
  std::string spaceType(const std::string& word);

  // A name for a model object the translation makes itself.
  std::string uniqueName(const std::string& base) { return m_names.unique(base); }

  // A second object of a type the model holds once fills in the first.
  void add(const IdfObject& modelObject);
  const std::vector<IdfObject>& objects() const { return m_objects; }
  // Hands the objects over, leaving the context without them.
  std::vector<IdfObject> takeObjects() { return std::exchange(m_objects, {}); }

  void warn(const std::string& message);
  // The input object reaches no model object, for the reason told; what
  // names it hears that it was left out.
  void leaveOut(const WorkspaceObject& object, const std::string& reason);
  // Why the model lacks the object of the type and name that one of its
  // input objects names: "was left out" where the translation left it out,
  // else what the reader says of it (see ReaderRefusals).
  std::string absence(const std::string& type, const std::string& name, const std::string& otherwise) const;
  std::vector<LogMessage>& warnings() { return m_warnings; }

  // What the input objects were read into (see ReadRecord); the copies above
  // say so themselves.
  void untranslated(const WorkspaceObject& object) { m_record.untranslated(object); }
  void readInto(const WorkspaceObject& input, const IdfObject& modelObject) { m_record.readInto(input, modelObject); }
  void readWith(const WorkspaceObject& input, const WorkspaceObject& other) { m_record.readWith(input, other); }
  void readFieldsInto(const WorkspaceObject& input, const IdfObject& modelObject, const TranslationRow& row) {
    m_record.readFieldsInto(input, modelObject, row);
  }
  void readField(const WorkspaceObject& input, const std::string& fieldName) { m_record.readField(input, fieldName); }
  void readField(const WorkspaceObject& input, unsigned index) { m_record.readField(input, index); }
  // A model object for messages, as the modeller knows it from the input.
  // The model holds some input types as types of its own
  // ("AirLoopHVAC:UnitaryHeatCool" as a unit that may also only cool), which
  // the modeller never wrote.
  std::string describeRead(const IdfObject& modelObject) const { return m_record.describeRead(modelObject); }
  // The model's own mending gives the HVAC read so far what it lacks (zones
  // their equipment list, units their parts), each told of, the objects
  // named as the input named them.
  void mendHVAC(const model::Model& model);
  // The reports at the end (see ReadReports).
  void warnOfValuesNotRead(const model::Model& model);
  std::vector<IdfObject> notRead(const model::Model& model);

 private:
  const Workspace& m_workspace;
  // Before the places, which warn as they are made.
  std::vector<LogMessage> m_warnings;
  ReaderRefusals m_refusals;
  std::shared_ptr<const InputGeometry> m_geometry;
  UniqueNames m_names;
  InputPlaces m_places;
  ReadRecord m_record;
  std::unordered_map<std::string, std::string> m_shadingGroups;
  std::unordered_map<std::string, std::string> m_spaceTypes;  // upper-case word -> model space type
  // Upper-case type and name of each input object left out.
  std::unordered_set<std::string> m_leftOut;
  CopyMemo m_copyMemo;
  // By model type definition, whether its groups hold coordinates only.
  std::unordered_map<const void*, bool> m_coordinateTypes;
  std::vector<IdfObject> m_objects;
};

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_TRANSLATIONCONTEXT_HPP
