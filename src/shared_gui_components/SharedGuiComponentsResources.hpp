#ifndef SHARED_GUI_COMPONENTS_SHAREDGUICOMPONENTSRESOURCES_HPP
#define SHARED_GUI_COMPONENTS_SHAREDGUICOMPONENTSRESOURCES_HPP

// The shared GUI components' resource bundle: the measure taxonomy
// ":/shared_gui_components/taxonomy.xml", the object and mini icons, the
// dialog header's logo, the busy arrow, the list entries' images and the
// dialog font ":/fonts/Muli-Regular.ttf". It registers itself before main
// wherever the library is linked; calling this again does nothing more.

#include <QString>

int registerSharedGuiComponentsResources();

namespace vantora {

// The family that the dialog font registers, for painters that draw with it.
// Adds the font to the font database on first use (and again after the
// database forgot it); empty when the database refuses the font. GUI thread.
QString applicationFontFamily();

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_SHAREDGUICOMPONENTSRESOURCES_HPP
