#ifndef RORIRUVERU_ENERGYPLUS_INPUTPLACES_HPP
#define RORIRUVERU_ENERGYPLUS_INPUTPLACES_HPP

// Where the objects of an engine input lie, as the model will hold them:
// the space each zone and space of the input becomes, the spaces a load
// reaches through zones and lists, and what an object's place fields name.

#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vantora::energyplus {

class InputGeometry;

// The names the model objects of one import take, case-blind.
class UniqueNames
{
 public:
  // Marks the name as taken.
  void take(const std::string& name);
  // `base`, or `base` and the first number that makes it free; taken.
  std::string unique(const std::string& base);

 private:
  std::unordered_set<std::string> m_taken;
};

class InputPlaces
{
 public:
  // Spaces made for zones take free names of `names`; a list that names what
  // is no zone or space of the input is told of through `warn`.
  InputPlaces(const Workspace& input, const InputGeometry& geometry, UniqueNames& names,
              const std::function<void(const std::string&)>& warn);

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

  // The space that holds what names the input's zone and no space of it: the
  // zone's one space (made for a zone without spaces), the remainder space
  // the engine gathers such surfaces in when the zone has several, or else
  // its first space. A space may bear its zone's name and still be only one
  // of its spaces: zones and spaces are looked up apart.
  std::optional<std::string> spaceOfZone(const std::string& zoneName) const;
  // The space an input object lies in, by its space field, else its zone field.
  std::optional<std::string> placeOf(const WorkspaceObject& object) const;
  bool isInputSpace(const std::string& spaceName) const;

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
  struct LoadReach
  {
    // Empty when the load names nothing of the input that holds a space.
    std::vector<LoadPlace> places;
    // The zone or space list the load is spread over, where it reaches any.
    std::optional<WorkspaceObject> list;
  };
  LoadReach loadPlaces(const WorkspaceObject& load) const;

 private:
  std::optional<std::string> spaceNamed(const std::string& name, PlaceKind kind) const;
  std::vector<LoadPlace> zonePlaces(const std::string& zoneName) const;
  LoadReach placesNamed(const std::string& name, PlaceKind kind) const;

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
};

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_INPUTPLACES_HPP
