#ifndef RORIRUVERU_UTILITIES_UNITS_UNITFORMATTING_HPP
#define RORIRUVERU_UTILITIES_UNITS_UNITFORMATTING_HPP

// Writes a unit string for a kind of document: as given for plain text, with
// braced exponents and subscripts for LaTeX, with <sup> and <sub> elements
// (and escaped markup characters) for XHTML.

#include <roriruveru/core/DocumentFormat.hpp>

#include <string>

namespace vantora {

std::string formatUnitString(const std::string& units, DocumentFormat format);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_UNITS_UNITFORMATTING_HPP
