#ifndef VANTORA_LIB_CONSTRUCTIONS_STANDARDSBOXES_HPP
#define VANTORA_LIB_CONSTRUCTIONS_STANDARDSBOXES_HPP

// The parts the standards blocks of material and construction pages share:
// the separator lines, the free-text boxes and how a box is refilled with
// the SDK's suggestions.

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QFrame;

namespace vantora::standards {

QFrame* separatorLine();

// Editable, without duplicates, 150 pixels wide.
QComboBox* suggestionBox();

// An empty entry, then the suggestions; the first suggestion (the SDK lists
// the current value first) is current when the field has a value. Without
// suggestions (nothing attached) the box ends empty. A value with an empty
// list fails `emptyCheck` in the assertion log. Signals stay blocked and the
// cursor of a box being typed in stays where it was.
void refill(QComboBox& box, const std::optional<std::vector<std::string>>& suggestions, bool hasValue,
            const char* emptyCheck, bool withToolTips);

}  // namespace vantora::standards

#endif  // VANTORA_LIB_CONSTRUCTIONS_STANDARDSBOXES_HPP
