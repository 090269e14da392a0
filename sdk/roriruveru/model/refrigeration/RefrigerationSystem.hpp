#ifndef RORIRUVERU_MODEL_REFRIGERATIONSYSTEM_HPP
#define RORIRUVERU_MODEL_REFRIGERATIONSYSTEM_HPP

// A supermarket refrigeration system and the parts it is built from: its
// condenser (one of four kinds), sub-coolers and compressors. The system owns
// its condenser and sub-coolers; compressors, cases and walk-ins name their
// system, so each serves one system at most. A cascade condenser is the
// condenser of a secondary system and may be a load of one other system; the
// loads never form a circle.

#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/generated/RefrigerationCompressorAccessors.hpp>
#include <roriruveru/model/generated/RefrigerationCondenserAirCooledAccessors.hpp>
#include <roriruveru/model/generated/RefrigerationCondenserCascadeAccessors.hpp>
#include <roriruveru/model/generated/RefrigerationCondenserEvaporativeCooledAccessors.hpp>
#include <roriruveru/model/generated/RefrigerationCondenserWaterCooledAccessors.hpp>
#include <roriruveru/model/generated/RefrigerationSubcoolerLiquidSuctionAccessors.hpp>
#include <roriruveru/model/generated/RefrigerationSubcoolerMechanicalAccessors.hpp>
#include <roriruveru/model/generated/RefrigerationSystemAccessors.hpp>

namespace vantora::model {

class RefrigerationCase;
class RefrigerationWalkIn;
class RefrigerationSystem;

class RefrigerationCondenserAirCooled : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RefrigerationCondenserAirCooled, ModelObject, VT_Refrigeration_Condenser_AirCooled)
  VANTORA_GENERATED_ACCESSORS(RefrigerationCondenserAirCooled)

 public:
  explicit RefrigerationCondenserAirCooled(const Model& model);
};

class RefrigerationCondenserEvaporativeCooled : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RefrigerationCondenserEvaporativeCooled, ModelObject,
                               VT_Refrigeration_Condenser_EvaporativeCooled)
  VANTORA_GENERATED_ACCESSORS(RefrigerationCondenserEvaporativeCooled)

 public:
  explicit RefrigerationCondenserEvaporativeCooled(const Model& model);
};

class RefrigerationCondenserWaterCooled : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RefrigerationCondenserWaterCooled, ModelObject, VT_Refrigeration_Condenser_WaterCooled)
  VANTORA_GENERATED_ACCESSORS(RefrigerationCondenserWaterCooled)

 public:
  explicit RefrigerationCondenserWaterCooled(const Model& model);
};

class RefrigerationCondenserCascade : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RefrigerationCondenserCascade, ModelObject, VT_Refrigeration_Condenser_Cascade)
  VANTORA_GENERATED_ACCESSORS(RefrigerationCondenserCascade)

 public:
  explicit RefrigerationCondenserCascade(const Model& model);
  // The system whose condenser this is (the secondary system).
  std::optional<RefrigerationSystem> secondarySystem() const;
  // The system that lists this condenser among its loads.
  std::optional<RefrigerationSystem> loadOfSystem() const;
};

class RefrigerationCompressor : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RefrigerationCompressor, ModelObject, VT_Refrigeration_Compressor)
  VANTORA_GENERATED_ACCESSORS(RefrigerationCompressor)

 public:
  explicit RefrigerationCompressor(const Model& model);
  std::optional<RefrigerationSystem> system() const;
};

class RefrigerationSubcoolerMechanical : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RefrigerationSubcoolerMechanical, ModelObject, VT_Refrigeration_Subcooler_Mechanical)
  VANTORA_GENERATED_ACCESSORS(RefrigerationSubcoolerMechanical)

 public:
  explicit RefrigerationSubcoolerMechanical(const Model& model);
};

class RefrigerationSubcoolerLiquidSuction : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RefrigerationSubcoolerLiquidSuction, ModelObject,
                               VT_Refrigeration_Subcooler_LiquidSuction)
  VANTORA_GENERATED_ACCESSORS(RefrigerationSubcoolerLiquidSuction)

 public:
  explicit RefrigerationSubcoolerLiquidSuction(const Model& model);
};

class RefrigerationSystem : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RefrigerationSystem, ParentObject, VT_Refrigeration_System)
  VANTORA_GENERATED_ACCESSORS(RefrigerationSystem)

 public:
  explicit RefrigerationSystem(const Model& model);

  // Any of the four condenser kinds.
  std::optional<ModelObject> refrigerationCondenser() const;
  // Replaces the condenser; the old one stays in the model, detached, so an
  // editor can attach the new one first and remove the old one after. False,
  // with nothing changed, for no condenser kind, one of another model,
  // another system's condenser, or a cascade condenser whose taking would
  // make systems cool each other in a circle.
  bool setRefrigerationCondenser(const ModelObject& condenser);
  void resetRefrigerationCondenser();

  // A replaced or reset sub-cooler leaves the model. False for one of another
  // model or one that serves another system.
  std::optional<RefrigerationSubcoolerMechanical> mechanicalSubcooler() const;
  bool setMechanicalSubcooler(const RefrigerationSubcoolerMechanical& subcooler);
  void resetMechanicalSubcooler();
  std::optional<RefrigerationSubcoolerLiquidSuction> liquidSuctionHeatExchangerSubcooler() const;
  bool setLiquidSuctionHeatExchangerSubcooler(const RefrigerationSubcoolerLiquidSuction& subcooler);
  void resetLiquidSuctionHeatExchangerSubcooler();

  // Adding moves the object from the system it served; false for an object
  // of another model. Removing leaves the object in the model, unassigned.
  std::vector<RefrigerationCompressor> compressors() const;
  bool addCompressor(const RefrigerationCompressor& compressor);
  void removeCompressor(const RefrigerationCompressor& compressor);
  std::vector<RefrigerationCase> cases() const;
  bool addCase(const RefrigerationCase& refrigerationCase);
  void removeCase(const RefrigerationCase& refrigerationCase);
  std::vector<RefrigerationWalkIn> walkins() const;
  bool addWalkin(const RefrigerationWalkIn& walkin);
  void removeWalkin(const RefrigerationWalkIn& walkin);

  // Cascade condensers whose secondary systems this system cools.
  std::vector<RefrigerationCondenserCascade> cascadeCondenserLoads() const;
  // False, with nothing changed, for this system's own condenser, one that
  // already is a load, one of another model, or one whose secondary system
  // cools this system, directly or through its own loads.
  bool addCascadeCondenserLoad(const RefrigerationCondenserCascade& condenser);
  // The condenser stays the condenser of its secondary system.
  bool removeCascadeCondenserLoad(const RefrigerationCondenserCascade& condenser);

  // A copy with copies of its condenser, sub-coolers and compressors; no
  // cases, walk-ins or cascade loads, and its condenser is no load.
  RefrigerationSystem clone() const;
  RefrigerationSystem clone(const Model& model) const;
  // Takes the compressors, sub-coolers and the condenser along, unless
  // another system lists that condenser as a load; cases and walk-ins stay,
  // unassigned.
  std::vector<IdfObject> remove();
};

namespace detail {
  // Both objects are in one and the same model.
  bool inOneModel(const ModelObject& a, const ModelObject& b);
  // Whether the object is one of the four condenser kinds.
  bool isRefrigerationCondenser(const ModelObject& object);
  // Whether `a` cools `b`, directly or through its loads' secondary systems.
  bool refrigerationSystemCools(const RefrigerationSystem& a, const RefrigerationSystem& b);
  // For a loaded file: a condenser or sub-cooler that several systems name
  // stays with the first; a cascade load that closes a circle is dropped.
  // One warning per relation dropped.
  void mendLoadedRefrigeration(const Model& model, std::vector<std::string>& warnings);
}  // namespace detail

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_REFRIGERATIONSYSTEM_HPP
