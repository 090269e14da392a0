#ifndef VANTORA_LIB_APPLICATIONRESOURCES_HPP
#define VANTORA_LIB_APPLICATIONRESOURCES_HPP

// The application's resources, one bundle per library: this library's style
// sheet ":/roriruveru.qss", its tab, start-up and style-sheet images and the
// translation catalogues ":/translations/VantoraApp_<code>.qm", together with
// the bundles of the shared GUI components and of the model editor. They
// register before main wherever this library is linked; `main` calls this
// again first thing, which adds nothing. Returns 1.

int registerApplicationResources();

class QString;

// The application's style sheet: ":/roriruveru.qss" followed by the look of
// the bound editors, which they then take from the application instead of
// each parsing a sheet of its own. Empty when the file cannot be read.
QString applicationStyleSheet();

#endif  // VANTORA_LIB_APPLICATIONRESOURCES_HPP
