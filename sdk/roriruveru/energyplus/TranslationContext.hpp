#ifndef RORIRUVERU_ENERGYPLUS_TRANSLATIONCONTEXT_HPP
#define RORIRUVERU_ENERGYPLUS_TRANSLATIONCONTEXT_HPP

// What a row's translate function works with: the objects translated so far,
// the names on the other side and the messages. One context per translation.

#include <roriruveru/energyplus/FieldCopy.hpp>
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

#include <cstdint>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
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

  // The space that holds what names the input's zone and no space of it: the
  // zone's one space (made for a zone without spaces), the remainder space
  // the engine gathers such surfaces in when the zone has several, or else
  // its first space. A space may bear its zone's name and still be only one
  // of its spaces: zones and spaces are looked up apart.
  std::optional<std::string> spaceOfZone(const std::string& zoneName) const;
  // The space an input object lies in, by its space field, else its zone field.
  std::optional<std::string> placeOf(const WorkspaceObject& object) const;
  // The same; empty, with a warning and the object listed as not translated,
  // when it names none of the input.
  std::optional<std::string> spaceOf(const WorkspaceObject& object);
  bool isInputSpace(const std::string& spaceName) const { return m_spaceOfName.count(asciiUpper(spaceName)) != 0; }

  // A space a load reaches as the engine reads it, with the share of a level
  // given as an amount that the space takes: 1 for a space named itself or
  // in a space list; for each space of a zone, its part of the zone's floor
  // area (equal parts where the zone has none). A zone list stands for its
  // zones.
  struct LoadPlace
  {
    std::string space;
    double share = 1.0;
  };
  // Empty when the load names nothing of the input that holds a space. A
  // list the load is spread over reaches the model with the load.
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
  std::string uniqueName(const std::string& base);

  // A second object of a type the model holds once fills in the first.
  void add(const IdfObject& modelObject);
  const std::vector<IdfObject>& objects() const { return m_objects; }
  // Hands the objects over, leaving the context without them.
  std::vector<IdfObject> takeObjects() { return std::exchange(m_objects, {}); }

  void warn(const std::string& message);
  // Why the input lacks the object of the type and name that one of its
  // objects names: "was refused by the reader (<why>)" where the reader left
  // it out, else `otherwise` ("is not in the input").
  std::string absence(const std::string& type, const std::string& name, const std::string& otherwise) const;
  void untranslated(const WorkspaceObject& object) { m_untranslated.push_back(object); }
  std::vector<LogMessage>& warnings() { return m_warnings; }
  // The input object reached the model as the model object, or as a part of
  // it (a branch as part of its loop); the copies above say so themselves.
  // Whether it did is known as the translation ends: an object the model
  // refuses, or removes again, takes its input objects with it.
  void readInto(const WorkspaceObject& input, const IdfObject& modelObject);
  // The input object is part of another, and reached the model if that did.
  void readWith(const WorkspaceObject& input, const WorkspaceObject& other);
  // The same, the input's fields having been copied by name into the model object.
  void readFieldsInto(const WorkspaceObject& input, const IdfObject& modelObject, const TranslationRow& row);
  // The input's field is read by hand rather than copied (a zone's origin onto its space).
  void readField(const WorkspaceObject& input, const std::string& fieldName);
  void readField(const WorkspaceObject& input, unsigned index);
  // A model object for messages, as the modeller knows it from the input: by
  // the type and name of the input object read into it (of its name, where
  // several were), else as describe() names it. The model holds some input
  // types as types of its own ("AirLoopHVAC:UnitaryHeatCool" as a unit that
  // may also only cool), which the modeller never wrote.
  std::string describeRead(const IdfObject& modelObject) const;
  // The model's own mending gives the HVAC read so far what it lacks (zones
  // their equipment list, units their parts), each told of, the objects
  // named as the input named them.
  void mendHVAC(const model::Model& model);
  // Names, for each input object copied into the model, the values no copy
  // took in and those naming what the model does not hold, as people's
  // comfort schedules or a building's terrain.
  void warnOfValuesNotRead(const model::Model& model);
  // In the input's order, the objects listed as not translated and those
  // that reached no object of the model; not the reader's own (the version,
  // the geometry rules).
  std::vector<IdfObject> notRead(const model::Model& model);

 private:
  // What a place field may name.
  enum class PlaceKind
  {
    Space,  // a space or space list
    Zone,   // a zone or zone list
    Either  // a space, a zone or a list of either, the space first
  };
  struct PlaceField
  {
    unsigned index = 0;
    PlaceKind kind = PlaceKind::Either;
  };
  // The fields that may name an input object's place, in the order they are asked.
  const std::vector<PlaceField>& placeFields(const WorkspaceObject& object) const;
  std::optional<std::string> spaceNamed(const std::string& name, PlaceKind kind) const;
  std::vector<LoadPlace> zonePlaces(const std::string& zoneName) const;
  std::vector<LoadPlace> placesNamed(const std::string& name, PlaceKind kind, const WorkspaceObject& load);
  // The input object's order number, empty for an object of another workspace.
  std::optional<std::uint64_t> inputOrder(const detail::WorkspaceObject_Impl& input) const;
  // Whether a warning about the object names the value already, as its own translation may.
  bool toldOf(const std::string& object, const std::string& value);
  // The field's text as the file gives it: a name of what the reader left
  // out, which the workspace could not point at, only the file keeps.
  std::string fileText(const WorkspaceObject& object, unsigned index);

  const Workspace& m_workspace;
  const detail::Workspace_Impl* m_inputStore;
  const IdfFile* m_file = nullptr;
  // Why the reader left out each object, by upper-case type and name.
  std::unordered_map<std::string, std::string> m_refusedByReader;
  // The file's objects by upper-case type and name, made on first asking.
  std::unordered_map<std::string, const IdfObject*> m_fileObjects;
  std::shared_ptr<const InputGeometry> m_geometry;
  // Looked up for nearly every input object, never walked in order.
  std::unordered_map<std::string, std::string> m_spaceOfName;  // upper-case name of an input space -> its name
  std::unordered_map<std::string, std::string> m_spaceOfZone;  // upper-case zone name -> the space standing for it
  // By input type, the fields that may name its place, in the order they are asked.
  mutable std::unordered_map<int, std::vector<PlaceField>> m_placeFields;
  // By a place field's stored pointer text, what placeOf makes of it: empty
  // when the target has no name. Surfaces and loads name the same few zones
  // and spaces, and each target's name was a look-up and a copy every time.
  // The texts lie in the input, which the translation never edits.
  mutable std::unordered_map<std::string_view, std::optional<std::optional<std::string>>> m_placeOfPointer;
  // Upper-case zone name -> its spaces: the input's, then the one made for it.
  std::unordered_map<std::string, std::vector<std::string>> m_zoneSpaces;
  std::unordered_map<std::string, double> m_floorAreas;  // upper-case space name -> floor area
  // A zone or space list of the input, with its members the input holds.
  struct InputList
  {
    WorkspaceObject list;
    bool ofZones = false;
    std::vector<std::string> members;
  };
  std::unordered_map<std::string, InputList> m_lists;  // by upper-case name
  std::unordered_set<std::string> m_usedNames;
  std::unordered_map<std::string, std::string> m_shadingGroups;
  std::unordered_map<std::string, std::string> m_spaceTypes;  // upper-case word -> model space type
  CopyMemo m_copyMemo;
  // By model type definition, whether its groups hold coordinates only.
  std::unordered_map<const void*, bool> m_coordinateTypes;
  std::vector<IdfObject> m_objects;
  std::vector<LogMessage> m_warnings;
  std::vector<IdfObject> m_untranslated;
  // What a copy takes, and the values it leaves the model without where the
  // input holds them: the fields it takes nowhere (but those the translation
  // places itself), and those it takes into pointers only, each with its
  // target fields.
  struct CopyPlan
  {
    CopiedFields fields;
    std::vector<unsigned> untaken;
    std::vector<std::pair<unsigned, std::vector<unsigned>>> pointers;
  };
  // What the translation read each input object into, kept for its end.
  // Input objects are known by their order numbers in the input, which index
  // arrays where handles would be looked up a hundred thousand times; the
  // input holds them throughout. The model object is held weakly: a second
  // holder would make the model copy it rather than take it over, and the
  // weak hold tells whether it is gone.
  struct Read
  {
    std::weak_ptr<detail::WorkspaceObject_Impl> made;
    const detail::WorkspaceObject_Impl* input = nullptr;
    std::uint64_t order = 0;
    const CopyPlan* plan = nullptr;  // what a copy by name took
    // The model object once the model holds it, else null (reach).
    const detail::WorkspaceObject_Impl* reached = nullptr;
  };
  std::vector<Read> m_reads;
  // The first m_readsIndexed of m_reads by the model object each made (describeRead).
  mutable std::unordered_map<const detail::WorkspaceObject_Impl*, std::vector<std::size_t>> m_readsByMade;
  mutable std::size_t m_readsIndexed = 0;
  // Which of m_reads reached the model, asked once for both checks at the end.
  void reach(const model::Model& model);
  const void* m_reachedIn = nullptr;
  std::size_t m_reachedCount = 0;
  // (input object, the input object it is part of)
  std::vector<std::pair<std::uint64_t, std::uint64_t>> m_readWith;
  // By source type, target type and row.
  using CopyKey = std::tuple<const void*, const void*, const TranslationRow*>;
  std::map<CopyKey, CopyPlan> m_copyPlans;
  // The keys asked for last, the latest first.
  std::array<std::pair<CopyKey, const CopyPlan*>, 4> m_recentCopies{};
  // (input object, index of its field read by hand)
  std::vector<std::pair<std::uint64_t, unsigned>> m_fieldsReadByHand;
  // By the hash of each beginning of a warning that a space follows, the
  // warnings that begin so (toldOf); the first m_indexedWarnings are in.
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> m_warningsByBeginning;
  std::size_t m_indexedWarnings = 0;
};

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_TRANSLATIONCONTEXT_HPP
