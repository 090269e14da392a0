#ifndef SHARED_GUI_COMPONENTS_EDITORSTYLE_HPP
#define SHARED_GUI_COMPONENTS_EDITORSTYLE_HPP

// The look that bound editors share. An editor's state (locked, focused,
// automatic, defaulted, as each editor defines) is written into its dynamic
// property "style" as '0' and '1' characters, most significant first, and
// selects a rule of the editors' sheet. The application's style sheet ends
// with that sheet, parsed once for every editor; an editor shown where the
// application's sheet does not carry it takes the rules of its kind as a sheet
// of its own. Only mouse focus on an editor that asked for click focus counts
// as focus.

#include <QString>

#include <functional>
#include <initializer_list>

class QFocusEvent;
class QWidget;

namespace vantora {

// '1' or '0' for each state, in the order given.
QString styleBits(std::initializer_list<bool> states);

// Writes the property only when it is unset or differs (compared with case),
// then applies the style sheet again (a widget not yet polished gets it at
// its first polish); otherwise does nothing.
void setStyleProperty(QWidget* widget, const QString& value);

// A focus change that restyles the editor and is announced with inFocus.
bool isClickFocusChange(const QFocusEvent* event, bool hasClickFocus);

// One rule per value of a `bits`-character "style" property, from all zeros
// up: `selector[style="…"]` followed by what `rule` gives for that value
// (" { … } " for the widget itself, "::indicator { … } " for a part of it).
QString styleSheetByState(const QString& selector, int bits, const std::function<QString(const QString&)>& rule);

// The background of an editor that may be locked and focused: white, the
// focus yellow, the locked grey, or the darker yellow of both.
QString editorBackground(bool locked, bool focused);

// The line edit's sheet: locked, focused, defaulted (green text).
QString lineEditStyleSheet();

// The sheet of the integer, unsigned, double and quantity edits: locked,
// focused, automatic (grey text), defaulted (green text).
QString numberEditStyleSheet();

// The check box's indicator images: locked, focused, defaulted.
QString checkBoxStyleSheet();

// The push-button check box's background: locked, focused, defaulted.
QString pushCheckBoxStyleSheet();

// The combo box: locked, editable, focused, defaulted (green text). A box
// that takes no typing stays grey unless it is focused while locked.
QString comboBoxStyleSheet();

// The drop zone (object name "VTDropZone") and its label: locked, focused,
// defaulted (green text). The zone's dashed border stays.
QString dropZoneStyleSheet();
QString dropZoneLabelStyleSheet();

// All the sheets above in one, for the application's style sheet to end
// with. It begins with a comment by which it is recognised.
QString editorLookStyleSheet();

// Gives `widget` `sheet` as its own unless the application's style sheet
// carries the editors' look: Qt parses a widget's own sheet for each widget,
// which a grid page would pay once per cell.
void setEditorStyleSheet(QWidget* widget, const QString& sheet);

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_EDITORSTYLE_HPP
