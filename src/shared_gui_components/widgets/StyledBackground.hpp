#ifndef SHARED_GUI_COMPONENTS_STYLEDBACKGROUND_HPP
#define SHARED_GUI_COMPONENTS_STYLEDBACKGROUND_HPP

// Plain QWidget subclasses paint no style-sheet background of their own; the
// widgets that are styled by object name call this from their paint event.

class QWidget;

namespace vantora {

// Draws the widget's background and border as its style sheet says.
void paintStyledBackground(QWidget* widget);

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_STYLEDBACKGROUND_HPP
