#ifndef VANTORA_LIB_MAINTAB_SUBTABPAGES_HPP
#define VANTORA_LIB_MAINTAB_SUBTABPAGES_HPP

// What the main tabs that keep one sub-tab page alive share: the notice of a
// page still to come, and how the shown page is let go.

class QObject;
class QWidget;

namespace vantora::subtabs {

// `label` names the sub-tab.
QWidget* placeholderNotice(const char* label);

// Cuts the links between `controller` and `view` and deletes `view` at once,
// so that it stops following the model before the next page starts; null
// afterwards. Links to others stay, so that they hear the page go.
void releasePage(QObject& controller, QWidget*& view);

}  // namespace vantora::subtabs

#endif  // VANTORA_LIB_MAINTAB_SUBTABPAGES_HPP
