#ifndef RORIRUVERU_ENERGYPLUS_FORWARDCONTEXT_HPP
#define RORIRUVERU_ENERGYPLUS_FORWARDCONTEXT_HPP

// What a row's forward function works with: the model, the engine objects
// written so far, the names they take and the messages. One context per
// translation.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/PlanarSurface.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <map>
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

using Vertices = std::vector<model::PlanarSurface::Vertex>;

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

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_FORWARDCONTEXT_HPP
