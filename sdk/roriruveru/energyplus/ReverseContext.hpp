#ifndef RORIRUVERU_ENERGYPLUS_REVERSECONTEXT_HPP
#define RORIRUVERU_ENERGYPLUS_REVERSECONTEXT_HPP

// What a row's reverse function works with: the input, the model objects
// read so far, where the input's objects lie, what each was read into and
// the messages. One context per import.

#include <roriruveru/energyplus/CopyMemo.hpp>
#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/InputPlaces.hpp>
#include <roriruveru/energyplus/ReadRecord.hpp>
#include <roriruveru/energyplus/ReaderRefusals.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vantora::energyplus {

class InputGeometry;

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

#endif  // RORIRUVERU_ENERGYPLUS_REVERSECONTEXT_HPP
