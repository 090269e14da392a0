#ifndef RORIRUVERU_ENERGYPLUS_OBJECTFACTS_HPP
#define RORIRUVERU_ENERGYPLUS_OBJECTFACTS_HPP

// What the translations read off any one object, model or engine, with no
// context: how messages name it (and list several), its corners, whether
// it only watches its nodes and its first empty required field.

#include <roriruveru/core/geometry/Triangulation.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantora::energyplus {

// "Thermal Zone 'Core'", "Zone 'Core'": the type and name of a model or an
// engine object, for messages.
std::string describe(const IdfObject& object);

// Names or values one after another for a message: "a, b, c".
std::string commaJoined(const std::vector<std::string>& texts);

// An input surface's corners, as its vertex groups give them (or a model object's).
std::vector<Point3d> inputPoints(const IdfObject& object);

// Whether the type's objects only watch or act on the nodes they name, as
// set-point managers, controllers and availability managers do, rather than
// take air or water in or out there.
bool watchesNodes(const IddObject& idd);

// Whether the two fields, one after the other, name an object by its type
// and name: "… Object Type" then "… Name" or, as some terminals and units
// have it, "… Object Name".
bool namesByTypeAndName(const IddField& type, const IddField& name);

// "its Name is empty" for the first field the engine requires that is empty
// and has no default, or empty. With `surely`, empty also where a pointer
// comes first that is not empty: in a store it may name nothing and so read
// as empty, and a free object cannot tell.
std::optional<std::string> emptyRequiredField(const IdfObject& object, bool surely = false);

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_OBJECTFACTS_HPP
