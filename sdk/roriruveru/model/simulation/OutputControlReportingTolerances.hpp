#ifndef RORIRUVERU_MODEL_OUTPUTCONTROLREPORTINGTOLERANCES_HPP
#define RORIRUVERU_MODEL_OUTPUTCONTROLREPORTINGTOLERANCES_HPP

// How far from its setpoint a zone may be before the time counts as not
// met. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/OutputControlReportingTolerancesAccessors.hpp>

namespace vantora::model {

class OutputControlReportingTolerances : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(OutputControlReportingTolerances, ModelObject, VT_OutputControl_ReportingTolerances)
  VANTORA_GENERATED_ACCESSORS(OutputControlReportingTolerances)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_OUTPUTCONTROLREPORTINGTOLERANCES_HPP
