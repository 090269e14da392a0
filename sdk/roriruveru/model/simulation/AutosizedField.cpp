#include <roriruveru/model/simulation/AutosizedField.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idd/VT_AirLoopHVAC_OutdoorAirSystem_FieldEnums.hpp>
#include <roriruveru/model/simulation/GovernedField.hpp>

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace vantora::model {

namespace detail {

  namespace {

    // The first field of the object that holds or defaults to autosize and
    // that the engine reads under the keys of the object's other fields.
    std::optional<std::string> autosizedField(const ModelObject& object) {
      const auto& data = object.iddObject().impl().data;
      const unsigned count = std::max<unsigned>(object.numFields(), data.numNonextensibleFields);
      for (unsigned i = 0; i < count; ++i) {
        const int definition = object.iddObject().impl().definitionIndex(i);
        if (definition >= 0 && data.fields[static_cast<unsigned>(definition)].autosizable && object.isAutosized(i)
            && engineReadsField(object, i)) {
          return data.fields[static_cast<unsigned>(definition)].name;
        }
      }
      return std::nullopt;
    }

    // Looks at each object once, with the parts it is made of, until one
    // holds an autosized field.
    class AutosizedSearch
    {
     public:
      bool found() const { return m_found.has_value(); }
      std::optional<AutosizedField> take() { return std::move(m_found); }

      // A loop alone: its children hold the terminal new zones get a copy of.
      void look(const ModelObject& object, bool withParts = true) {
        if (found() || !m_seen.insert(object.handle()).second) {
          return;
        }
        if (auto field = autosizedField(object)) {
          m_found = AutosizedField{object, std::move(*field)};
          return;
        }
        if (const auto parent = withParts ? object.optionalCast<ParentObject>() : std::nullopt) {
          for (const auto& child : parent->allChildren()) {
            look(child);
          }
        }
      }

      void look(const std::vector<ModelObject>& objects) {
        for (const auto& object : objects) {
          look(object);
        }
      }

     private:
      std::unordered_set<Handle> m_seen;
      std::optional<AutosizedField> m_found;
    };

    // A loop and its own parts (its sizing), not the terminal new zones get a copy of.
    void lookAtLoop(const Loop& loop, AutosizedSearch& search) {
      search.look(loop, false);
      for (const auto& part : loop.children()) {
        if (!part.optionalCast<HVACComponent>()) {
          search.look(part);
        }
      }
    }

    void lookAtAirLoops(const Model& model, AutosizedSearch& search) {
      using OutdoorAir = VT_AirLoopHVAC_OutdoorAirSystemFields;
      for (const auto& loop : model.getConcreteModelObjects<AirLoopHVAC>()) {
        lookAtLoop(loop, search);
        search.look(loop.supplyComponents());
        if (const auto outdoorAir = loop.airLoopHVACOutdoorAirSystem()) {
          // A system read from a damaged file may lack its controller.
          if (const auto controller = outdoorAir->getModelObjectTarget<ModelObject>(OutdoorAir::ControllerName)) {
            search.look(*controller);
          }
          search.look(outdoorAir->oaComponents());
          search.look(outdoorAir->reliefComponents());
        }
        if (search.found()) {
          return;
        }
      }
    }

    // The zones' listed equipment, and the terminals on the air loops' zone
    // branches: zones without either cost nothing but their list.
    void lookAtZoneEquipment(const Model& model, AutosizedSearch& search) {
      for (const auto& list : model.getConcreteModelObjects<ZoneHVACEquipmentList>()) {
        search.look(list.equipment());
        if (search.found()) {
          return;
        }
      }
      for (const auto& loop : model.getConcreteModelObjects<AirLoopHVAC>()) {
        search.look(loop.demandComponents());
        if (search.found()) {
          return;
        }
      }
    }

    void lookAtPlantLoops(const Model& model, AutosizedSearch& search) {
      for (const auto& loop : model.getConcreteModelObjects<PlantLoop>()) {
        lookAtLoop(loop, search);
        search.look(loop.supplyComponents());
        for (const auto& component : loop.demandComponents()) {
          // Coils and zone equipment, and the parts of a unit or terminal
          // (a water baseboard's coil), are sized with the air they treat.
          const auto part = component.optionalCast<HVACComponent>();
          if (!component.optionalCast<WaterToAirComponent>() && !component.optionalCast<ZoneHVACComponent>()
              && !(part && (part->containingZoneHVACComponent() || part->containingHVACComponent()))) {
            search.look(component);
          }
        }
        if (search.found()) {
          return;
        }
      }
    }

  }  // namespace

  std::optional<AutosizedField> autosizedFieldNeeding(const Model& model, SizingRun run) {
    AutosizedSearch search;
    switch (run) {
      case SizingRun::Zone:
        lookAtZoneEquipment(model, search);
        if (!search.found()) {
          lookAtAirLoops(model, search);
        }
        break;
      case SizingRun::System:
        lookAtAirLoops(model, search);
        break;
      case SizingRun::Plant:
        lookAtPlantLoops(model, search);
        break;
    }
    return search.take();
  }

}  // namespace detail

}  // namespace vantora::model
