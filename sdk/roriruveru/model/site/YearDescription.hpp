#ifndef RORIRUVERU_MODEL_YEARDESCRIPTION_HPP
#define RORIRUVERU_MODEL_YEARDESCRIPTION_HPP

// The year the model's dates fall in: a calendar year, or a year chosen by
// the weekday of 1 January and whether it is a leap year. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/YearDescriptionAccessors.hpp>

namespace vantora::model {

class YearDescription : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(YearDescription, ModelObject, VT_YearDescription)
  VANTORA_GENERATED_ACCESSORS(YearDescription)

 public:
  // The calendar year when one is set; otherwise the first year from 2009 on
  // that starts on the start day and is a leap year as asked (2009 itself for
  // the defaults, a Thursday and no leap year).
  int assumedYear() const;
};

namespace detail {

  // The assumed year of the model's year description, without adding one
  // when the model has none (2009 then).
  int assumedYearOf(const Model& model);

}  // namespace detail

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_YEARDESCRIPTION_HPP
