#ifndef RORIRUVERU_MODEL_MONTHDAYFIELDS_HPP
#define RORIRUVERU_MODEL_MONTHDAYFIELDS_HPP

// A month and a day of month kept in two fields of one object. Callers set
// the month first and then the day, so a new month shortens a day it does
// not have (31 January to February gives 28 or 29) instead of refusing.

#include <roriruveru/model/idf/IdfObject.hpp>

namespace vantora::model::detail {

// False, with nothing changed, for a month outside 1 to 12.
bool setMonthOfPair(IdfObject& object, unsigned monthIndex, unsigned dayIndex, int month, int year);
// False, with nothing changed, for a day the stored month of `year` lacks.
bool setDayOfPair(IdfObject& object, unsigned monthIndex, unsigned dayIndex, int day, int year);

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_MONTHDAYFIELDS_HPP
