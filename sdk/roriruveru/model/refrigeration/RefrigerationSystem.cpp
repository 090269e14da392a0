/*
 * Links refrigeration systems to their condensers, sub-coolers, compressors, cases, walk-ins and
 * cascade loads by setting and clearing pointer fields. A system points to its condenser and
 * sub-coolers, while compressors and cascade loads point to their system, so their lists are
 * gathered by looking up who points here. Setters check that both objects share a model and that
 * no other system holds the part before they write. Cascade links must never form a circle, so
 * both ways of completing one, taking a condenser and adding a load, go through the same test.
 * Links read from a file bypass the setters and are put right by mendLoadedRefrigeration.
 */
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/idd/VT_Refrigeration_Compressor_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Refrigeration_Condenser_Cascade_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Refrigeration_System_FieldEnums.hpp>

#include <algorithm>
#include <unordered_set>

namespace vantora::model {

namespace {

  using SystemFields = VT_Refrigeration_SystemFields;
  using CascadeFields = VT_Refrigeration_Condenser_CascadeFields;

  // The system whose field `field` holds `object`.
  std::optional<RefrigerationSystem> systemHolding(const ModelObject& object, unsigned field) {
    // The lookup runs backwards, from the object to the systems that point to it. The field is
    // compared as well, since being a source only says that some field names the object.
    for (auto& system : object.getModelObjectSources<RefrigerationSystem>(RefrigerationSystem::iddObjectType())) {
      if (system.getTarget(field) == object) {
        return system;
      }
    }
    return std::nullopt;
  }

  // Would pointing `condenser` at `primary` as its load, with `secondary` as
  // its system, make systems cool each other in a circle?
  bool makesCircle(const std::optional<RefrigerationSystem>& secondary, const RefrigerationSystem& primary) {
    // A condenser without a secondary system links nothing yet, so it cannot close a circle.
    // Example: A already cools B, and A's own condenser is to become a load of B. Then secondary
    // is A and primary is B, A cools B, and the answer is true.
    return secondary && (*secondary == primary || detail::refrigerationSystemCools(*secondary, primary));
  }

  // Shared by both sub-cooler kinds; the field decides which slot is filled. False leaves the
  // system as it was.
  template <typename Subcooler>
  bool setSubcooler(RefrigerationSystem& system, unsigned field, const Subcooler& subcooler) {
    if (!detail::inOneModel(system, subcooler)) {
      return false;
    }
    // A sub-cooler that is already in place counts as success and must return here. Further down
    // it would also be the old one, and would be removed from the model right after being set.
    const auto holder = systemHolding(subcooler, field);
    if (holder) {
      return *holder == system;
    }
    // The old sub-cooler is read before the pointer is overwritten, as nothing leads to it
    // afterwards, and is removed only once the new pointer has been accepted.
    auto old = system.getModelObjectTarget<ModelObject>(field);
    if (!system.setPointer(field, subcooler.handle())) {
      return false;
    }
    if (old) {
      old->remove();
    }
    return true;
  }

  // Clears the field before removing the sub-cooler, so the system never names a removed object.
  // An empty field is left alone.
  void resetSubcooler(RefrigerationSystem& system, unsigned field) {
    if (auto old = system.getModelObjectTarget<ModelObject>(field)) {
      system.setPointer(field, Handle());
      old->remove();
    }
  }

}  // namespace

RefrigerationCondenserAirCooled::RefrigerationCondenserAirCooled(const Model& model)
  : ModelObject(iddObjectType(), model) {}
RefrigerationCondenserEvaporativeCooled::RefrigerationCondenserEvaporativeCooled(const Model& model)
  : ModelObject(iddObjectType(), model) {}
RefrigerationCondenserWaterCooled::RefrigerationCondenserWaterCooled(const Model& model)
  : ModelObject(iddObjectType(), model) {}
RefrigerationCondenserCascade::RefrigerationCondenserCascade(const Model& model) : ModelObject(iddObjectType(), model) {}
RefrigerationCompressor::RefrigerationCompressor(const Model& model) : ModelObject(iddObjectType(), model) {}
RefrigerationSubcoolerMechanical::RefrigerationSubcoolerMechanical(const Model& model)
  : ModelObject(iddObjectType(), model) {}
RefrigerationSubcoolerLiquidSuction::RefrigerationSubcoolerLiquidSuction(const Model& model)
  : ModelObject(iddObjectType(), model) {}
RefrigerationSystem::RefrigerationSystem(const Model& model) : ParentObject(iddObjectType(), model) {}

// The condenser has no field for its secondary system, so the answer comes from the system that
// names it as condenser. loadOfSystem reads the condenser's own field instead, and the two links
// are independent.
std::optional<RefrigerationSystem> RefrigerationCondenserCascade::secondarySystem() const {
  return systemHolding(*this, SystemFields::RefrigerationCondenserName);
}

std::optional<RefrigerationSystem> RefrigerationCondenserCascade::loadOfSystem() const {
  return getModelObjectTarget<RefrigerationSystem>(CascadeFields::CascadeLoadSystemName);
}

std::optional<RefrigerationSystem> RefrigerationCompressor::system() const {
  return getModelObjectTarget<RefrigerationSystem>(VT_Refrigeration_CompressorFields::RefrigerationSystemName);
}

std::optional<ModelObject> RefrigerationSystem::refrigerationCondenser() const {
  return getModelObjectTarget<ModelObject>(SystemFields::RefrigerationCondenserName);
}

bool RefrigerationSystem::setRefrigerationCondenser(const ModelObject& condenser) {
  if (!detail::isRefrigerationCondenser(condenser) || !detail::inOneModel(*this, condenser)) {
    return false;
  }
  // Setting the condenser the system already has succeeds without a change; one held by another
  // system is refused, not moved.
  if (const auto holder = systemHolding(condenser, SystemFields::RefrigerationCondenserName)) {
    return *holder == *this;
  }
  // A cascade condenser can be made a load before it has a secondary system. Taking it here would
  // complete that link, so this system is tested as the secondary. A condenser that is a load of
  // this very system is refused too.
  if (const auto cascade = condenser.optionalCast<RefrigerationCondenserCascade>()) {
    if (const auto primary = cascade->loadOfSystem(); primary && makesCircle(*this, *primary)) {
      return false;
    }
  }
  return setPointer(SystemFields::RefrigerationCondenserName, condenser.handle());
}

void RefrigerationSystem::resetRefrigerationCondenser() {
  setPointer(SystemFields::RefrigerationCondenserName, Handle());
}

std::optional<RefrigerationSubcoolerMechanical> RefrigerationSystem::mechanicalSubcooler() const {
  return getModelObjectTarget<RefrigerationSubcoolerMechanical>(SystemFields::MechanicalSubcoolerName);
}

bool RefrigerationSystem::setMechanicalSubcooler(const RefrigerationSubcoolerMechanical& subcooler) {
  return setSubcooler(*this, SystemFields::MechanicalSubcoolerName, subcooler);
}

void RefrigerationSystem::resetMechanicalSubcooler() {
  resetSubcooler(*this, SystemFields::MechanicalSubcoolerName);
}

std::optional<RefrigerationSubcoolerLiquidSuction> RefrigerationSystem::liquidSuctionHeatExchangerSubcooler() const {
  return getModelObjectTarget<RefrigerationSubcoolerLiquidSuction>(
    SystemFields::LiquidSuctionHeatExchangerSubcoolerName);
}

bool RefrigerationSystem::setLiquidSuctionHeatExchangerSubcooler(const RefrigerationSubcoolerLiquidSuction& subcooler) {
  return setSubcooler(*this, SystemFields::LiquidSuctionHeatExchangerSubcoolerName, subcooler);
}

void RefrigerationSystem::resetLiquidSuctionHeatExchangerSubcooler() {
  resetSubcooler(*this, SystemFields::LiquidSuctionHeatExchangerSubcoolerName);
}

std::vector<RefrigerationCompressor> RefrigerationSystem::compressors() const {
  return getModelObjectSources<RefrigerationCompressor>(RefrigerationCompressor::iddObjectType());
}

bool RefrigerationSystem::addCompressor(const RefrigerationCompressor& compressor) {
  if (!detail::inOneModel(*this, compressor)) {
    return false;
  }
  // The parameter is const, so the pointer is set through a copy. Overwriting the compressor's
  // single system field is what takes it away from the system it served before.
  auto moved = compressor;
  return moved.setPointer(VT_Refrigeration_CompressorFields::RefrigerationSystemName, handle());
}

void RefrigerationSystem::removeCompressor(const RefrigerationCompressor& compressor) {
  // A compressor with no system gives an empty optional, which equals no system, so it is left
  // untouched just like one that serves another system.
  if (compressor.system() == *this) {
    auto detached = compressor;
    detached.setPointer(VT_Refrigeration_CompressorFields::RefrigerationSystemName, Handle());
  }
}

std::vector<RefrigerationCase> RefrigerationSystem::cases() const {
  return getModelObjectSources<RefrigerationCase>(RefrigerationCase::iddObjectType());
}

// The case makes the checks and the move itself; its answer is passed on.
bool RefrigerationSystem::addCase(const RefrigerationCase& refrigerationCase) {
  auto moved = refrigerationCase;
  return moved.addToSystem(*this);
}

void RefrigerationSystem::removeCase(const RefrigerationCase& refrigerationCase) {
  if (refrigerationCase.system() == *this) {
    auto detached = refrigerationCase;
    detached.removeFromSystem();
  }
}

std::vector<RefrigerationWalkIn> RefrigerationSystem::walkins() const {
  return getModelObjectSources<RefrigerationWalkIn>(RefrigerationWalkIn::iddObjectType());
}

bool RefrigerationSystem::addWalkin(const RefrigerationWalkIn& walkin) {
  auto moved = walkin;
  return moved.addToSystem(*this);
}

void RefrigerationSystem::removeWalkin(const RefrigerationWalkIn& walkin) {
  if (walkin.system() == *this) {
    auto detached = walkin;
    detached.removeFromSystem();
  }
}

std::vector<RefrigerationCondenserCascade> RefrigerationSystem::cascadeCondenserLoads() const {
  return getModelObjectSources<RefrigerationCondenserCascade>(RefrigerationCondenserCascade::iddObjectType());
}

bool RefrigerationSystem::addCascadeCondenserLoad(const RefrigerationCondenserCascade& condenser) {
  // A condenser that is already a load is refused even when it is a load of this system, so moving
  // it needs removeCascadeCondenserLoad first. The model check comes first, before links are
  // followed.
  if (!detail::inOneModel(*this, condenser) || condenser.loadOfSystem()
      || makesCircle(condenser.secondarySystem(), *this)) {
    return false;
  }
  auto load = condenser;
  return load.setPointer(CascadeFields::CascadeLoadSystemName, handle());
}

// Clears only the load field; the secondary system's condenser field is not touched.
bool RefrigerationSystem::removeCascadeCondenserLoad(const RefrigerationCondenserCascade& condenser) {
  if (condenser.loadOfSystem() != *this) {
    return false;
  }
  auto load = condenser;
  return load.setPointer(CascadeFields::CascadeLoadSystemName, Handle());
}

RefrigerationSystem RefrigerationSystem::clone() const {
  return clone(model());
}

RefrigerationSystem RefrigerationSystem::clone(const Model& model) const {
  auto copy = ModelObject::clone(model).cast<RefrigerationSystem>();
  // In the same model the copied cascade condenser would still name the
  // primary system; a copy starts with no cascade links.
  if (auto condenser = copy.refrigerationCondenser()) {
    if (auto cascade = condenser->optionalCast<RefrigerationCondenserCascade>()) {
      cascade->setPointer(CascadeFields::CascadeLoadSystemName, Handle());
    }
  }
  return copy;
}

std::vector<IdfObject> RefrigerationSystem::remove() {
  // Removal takes along the condenser the system still names. One that is a load is therefore
  // detached first and survives for the system that lists it; a cascade condenser that is no load
  // goes with this system.
  if (auto condenser = refrigerationCondenser()) {
    if (auto cascade = condenser->optionalCast<RefrigerationCondenserCascade>(); cascade && cascade->loadOfSystem()) {
      resetRefrigerationCondenser();
    }
  }
  return WorkspaceObject::remove();
}

namespace detail {

  bool inOneModel(const ModelObject& a, const ModelObject& b) {
    return a.initialized() && b.initialized() && a.getImpl()->workspace() == b.getImpl()->workspace();
  }

  bool isRefrigerationCondenser(const ModelObject& object) {
    const auto type = object.iddObjectType();
    return type == RefrigerationCondenserAirCooled::iddObjectType()
           || type == RefrigerationCondenserEvaporativeCooled::iddObjectType()
           || type == RefrigerationCondenserWaterCooled::iddObjectType()
           || type == RefrigerationCondenserCascade::iddObjectType();
  }

  // Walks the cascade links depth first with a stack of systems still to visit. The start is not
  // compared with `b`, so `a` equal to `b` gives true only if the links lead back to it;
  // makesCircle tests equality itself for that reason.
  bool refrigerationSystemCools(const RefrigerationSystem& a, const RefrigerationSystem& b) {
    std::vector<RefrigerationSystem> pending{a};
    std::unordered_set<std::string> seen;
    while (!pending.empty()) {
      const auto system = pending.back();
      pending.pop_back();
      // Visiting each system once keeps the walk finite even when a loaded model already contains
      // a circle.
      if (!seen.insert(toString(system.handle())).second) {
        continue;
      }
      for (const auto& load : system.cascadeCondenserLoads()) {
        // A load that is no system's condenser leads nowhere and is skipped.
        if (auto secondary = load.secondarySystem()) {
          if (*secondary == b) {
            return true;
          }
          pending.push_back(*secondary);
        }
      }
    }
    return false;
  }

  // Runs in two passes whose order matters: the first leaves each condenser with one system at
  // most, so secondarySystem has a single answer when the second looks for circles.
  void mendLoadedRefrigeration(const Model& model, std::vector<std::string>& warnings) {
    std::unordered_set<std::string> taken;
    for (auto& system : model.getConcreteModelObjects<RefrigerationSystem>()) {
      for (const unsigned field : {unsigned(SystemFields::RefrigerationCondenserName),
                                   unsigned(SystemFields::MechanicalSubcoolerName),
                                   unsigned(SystemFields::LiquidSuctionHeatExchangerSubcoolerName)}) {
        const auto part = system.getTarget(field);
        // The set spans all systems and all three fields. If S1 and then S2 name condenser C, S1
        // inserts its handle, the insert for S2 fails, and only S2 loses the link. C itself stays
        // in the model.
        if (part && !taken.insert(toString(part->handle())).second) {
          system.setPointer(field, Handle());
          warnings.push_back("Refrigeration system '" + system.nameString() + "' names '" + part->nameString()
                             + "', which serves another system; the link is dropped");
        }
      }
    }
    for (auto& condenser : model.getConcreteModelObjects<RefrigerationCondenserCascade>()) {
      const auto primary = condenser.loadOfSystem();
      if (!primary) {
        continue;
      }
      // The link is lifted, judged as if newly added, and put back only if it closes no circle.
      // Suppose A and B cool each other: the first condenser checked loses its link, after which
      // the second closes no circle and keeps its own. One link is dropped, not both.
      condenser.setPointer(CascadeFields::CascadeLoadSystemName, Handle());
      if (makesCircle(condenser.secondarySystem(), *primary)) {
        warnings.push_back("Cascade condenser '" + condenser.nameString() + "' would make refrigeration systems cool "
                           "each other in a circle; it is no load of '" + primary->nameString() + "'");
      } else {
        condenser.setPointer(CascadeFields::CascadeLoadSystemName, primary->handle());
      }
    }
  }

}  // namespace detail

}  // namespace vantora::model
