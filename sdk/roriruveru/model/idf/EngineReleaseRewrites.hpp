#ifndef RORIRUVERU_UTILITIES_IDF_ENGINERELEASEREWRITES_HPP
#define RORIRUVERU_UTILITIES_IDF_ENGINERELEASEREWRITES_HPP

// The changes of the engine's release steps that move many fields or make
// other objects, each written as a function the step table names.

#include <roriruveru/model/idf/EngineReleases.hpp>

namespace vantora::releaserewrites {

using Outcome = EngineReleaseChange::Outcome;

Outcome shadowCalculation93(EngineObject& object, EngineChangeContext& context);
Outcome runPeriodYears90(EngineObject& object, EngineChangeContext& context);
void learnRunPeriodName(const EngineObject& object, EngineFileFacts& facts);
Outcome runPeriodName92(EngineObject& object, EngineChangeContext& context);
Outcome groundHeatExchangerVertical89(EngineObject& object, EngineChangeContext& context);
Outcome equipmentFractionSchedules92(EngineObject& object, EngineChangeContext& context);
void learnUncontrolledTerminal(const EngineObject& object, EngineFileFacts& facts);
Outcome uncontrolledTerminal93(EngineObject& object, EngineChangeContext& context);
Outcome equipmentListTerminals93(EngineObject& object, EngineChangeContext& context);
// The outlets of splitters and plenums and the demand inlets of air loops
// that fed a replaced terminal feed its new inlet node, from `firstField` on.
EngineReleaseChange::Rewriter terminalInletNodes93(unsigned firstField, unsigned lastField);
void learnDiagnostics(const EngineObject& object, EngineFileFacts& facts);
Outcome diagnostics94(EngineObject& object, EngineChangeContext& context);
Outcome internalSource95(EngineObject& object, EngineChangeContext& context);
// One object split in two at 9.5: the fields of each taken from the old
// object's (0: the new object's name); after the listed ones, the old
// object's fields from `restFrom` go on at the end of the first.
EngineReleaseChange::Rewriter splitDesign95(std::string designType, std::vector<unsigned> kept,
                                            std::vector<unsigned> design, unsigned restFrom = 0);
Outcome heatExchangerEffectiveness241Back(EngineObject& object, EngineChangeContext& context);

}  // namespace vantora::releaserewrites

#endif  // RORIRUVERU_UTILITIES_IDF_ENGINERELEASEREWRITES_HPP
