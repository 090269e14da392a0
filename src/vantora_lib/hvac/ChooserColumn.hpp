#ifndef VANTORA_LIB_HVAC_CHOOSERCOLUMN_HPP
#define VANTORA_LIB_HVAC_CHOOSERCOLUMN_HPP

// The frame shared by the inspector's check-box choosers: a borderless,
// resizing scroll area whose column holds a header and one row per choice.
// A chooser rebuilds its column after every click, while the clicked row is
// still delivering its signal, so old rows leave the column at once and are
// deleted only once control is back in the event loop.

class QVBoxLayout;
class QWidget;

namespace vantora {

// Lays `chooser` out as a scroll area and returns the column inside it.
QVBoxLayout* makeChooserColumn(QWidget& chooser);

// Empties `column`: its widgets stop sending (their destruction is still
// announced), are hidden and go with deleteLater; spacers and stretches go
// at once.
void retireChooserRows(QVBoxLayout& column);

// Shows every widget of `column`, in column order, and lays the column out
// once, after the last of them.
void showChooserRows(QVBoxLayout& column);

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_CHOOSERCOLUMN_HPP
