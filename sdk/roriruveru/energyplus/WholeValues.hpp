#ifndef RORIRUVERU_ENERGYPLUS_WHOLEVALUES_HPP
#define RORIRUVERU_ENERGYPLUS_WHOLEVALUES_HPP

// Engine input has no escape: the engine ends a value at ',' and an object
// at ';', takes '!' for the start of a comment and reads a line break as the
// end of a line. A model's names and texts may hold any of them.

#include <roriruveru/model/idf/Workspace.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace vantora::energyplus {

// The value in a form the engine reads as one: ',', ';' and '!' as '_', each
// line break (CR LF, LF or CR) as one blank, without the blanks that leaves
// at its ends. Other values are returned as they are.
std::string wholeValue(std::string_view value);

// Writes every text of the engine input in its whole form, with a warning
// for each object whose values change. An object whose name changes takes
// the first of "<whole>", "<whole> 2", "<whole> 3", … that no object of its
// type has, nor one of a type whose names a field looks up with its own
// (names compared ignoring case, as the engine compares them); what names
// it follows, by pointer or, where a text names it, by that text. Nodes,
// which the engine joins by name, are told apart the same way, and told of
// once each. The model is not changed. The export runs it last, and a
// script's save of engine input runs it on a copy.
// Whether any text of the input would be cut as it is.
bool holdsCutValues(const Workspace& written);

using Warn = std::function<void(const std::string&)>;
void writeValuesWhole(Workspace& written, const Warn& warn);

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_WHOLEVALUES_HPP
