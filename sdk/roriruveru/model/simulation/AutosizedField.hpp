#ifndef RORIRUVERU_MODEL_AUTOSIZEDFIELD_HPP
#define RORIRUVERU_MODEL_AUTOSIZEDFIELD_HPP

// Which of the engine's sizing runs a model needs: those whose autosized
// fields it holds. The simulation control's sizing switches left at their
// defaults answer with it, and the engine input is written so.

#include <roriruveru/model/core/ModelObject.hpp>

#include <optional>
#include <string>

namespace vantora::model {

class Model;

namespace detail {

  // The engine's three sizing runs. System sizing works from the zones' own,
  // so what needs it needs zone sizing too.
  enum class SizingRun
  {
    Zone,
    System,
    Plant,
  };

  struct AutosizedField
  {
    ModelObject object;
    std::string field;
  };

  // The first autosized field found that the run sizes, or empty (a field
  // the engine leaves unread under its object's keys, see GovernedField,
  // counts as none): for zone
  // sizing, those of zone equipment and terminals (and their parts); for
  // system sizing, those of air loops, their sizing, supply and outdoor-air
  // components and the parts of these; for plant sizing, those of plant
  // loops, their sizing and the components they serve other than coils and
  // zone equipment, which are sized with the air they treat. Walks only the
  // loops and zones.
  std::optional<AutosizedField> autosizedFieldNeeding(const Model& model, SizingRun run);

}  // namespace detail

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AUTOSIZEDFIELD_HPP
