#ifndef SHARED_GUI_COMPONENTS_STYLEDBACKGROUND_HPP
#define SHARED_GUI_COMPONENTS_STYLEDBACKGROUND_HPP

// Plain QWidget subclasses paint no style-sheet background of their own; the
// widgets that are styled by object name call this from their paint event.

class QString;
class QWidget;

namespace vantora {

// Draws the widget's background and border as its style sheet says.
void paintStyledBackground(QWidget* widget);

// The same, drawn once for each style, size and `look` and then copied: for
// the many alike widgets of a grid whose background depends on nothing else
// (no hover or focus rule), and whose rounded dashed borders are slow to draw.
void paintSharedStyledBackground(QWidget* widget, const QString& look);

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_STYLEDBACKGROUND_HPP
