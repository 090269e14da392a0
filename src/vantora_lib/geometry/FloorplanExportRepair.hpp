#ifndef VANTORA_LIB_GEOMETRY_FLOORPLANEXPORTREPAIR_HPP
#define VANTORA_LIB_GEOMETRY_FLOORPLANEXPORTREPAIR_HPP

// Repairs of the model a floor plan becomes, before it is merged into the
// open model: plenums drawn in zones of their own go back to the zones their
// counterparts use, and the unique objects pair with the open model's.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/UUID.hpp>

#include <map>

namespace vantora::floorplanexport {

// Removes the zone of every space whose name ends in "Plenum" and that is
// alone in it, and the pairs that map to it; true when one was removed.
bool removePlenumZones(const model::Model& exportModel, std::map<UUID, UUID>& mapping);

// Puts each plenum above or below a space of the export model into the zone,
// mapped into the export model, of the plenum the space has in the open model.
void reattachPlenums(const model::Model& openModel, const model::Model& exportModel,
                     const std::map<UUID, UUID>& mapping);

// Maps the open model's Site, Facility and Building to the export model's.
void pairUniqueObjects(const model::Model& openModel, const model::Model& exportModel,
                       std::map<UUID, UUID>& mapping);

}  // namespace vantora::floorplanexport

#endif  // VANTORA_LIB_GEOMETRY_FLOORPLANEXPORTREPAIR_HPP
