#ifndef VANTORA_LIB_OBJECTPANE_OBJECTPANEPAGES_HPP
#define VANTORA_LIB_OBJECTPANE_OBJECTPANEPAGES_HPP

// The pieces the HVAC component views build their tabs from: field-editor
// pages wired to their view, the tab image pairs, and adding a page to a
// view's tab widget (which then owns the page).

#include <roriruveru/model/core/ModelObject.hpp>

class InspectorGadget;
class QWidget;

namespace vantora {

class BaseInspectorView;

// Selected and unselected image of a tab button.
struct TabImages
{
  const char* selected;
  const char* unselected;
};

namespace tabImages {
  inline constexpr TabImages properties{":/images/properties_icon_on.png", ":/images/properties_icon_off.png"};
  inline constexpr TabImages link{":/images/link_icon_on.png", ":/images/link_icon_off.png"};
  inline constexpr TabImages controller{":/images/controller_icon_on.png", ":/images/controller_icon_off.png"};
  inline constexpr TabImages plenum{":/images/plenum_on.png", ":/images/plenum_off.png"};
  inline constexpr TabImages walkIn{":/images/walkin_right_tab_on.png", ":/images/walkin_right_tab_off.png"};
  inline constexpr TabImages none{"", ""};
}  // namespace tabImages

// A field editor without parent that follows the view's unit choice and,
// with `reportsRemoval`, tells the view when its object leaves the model.
InspectorGadget* makeFieldsPage(BaseInspectorView& view, bool reportsRemoval = true);

// Shows `object` in `gadget` in the given units, its children nested.
void layoutFieldsPage(InspectorGadget& gadget, const model::ModelObject& object, bool readOnly, bool displayIP);

// Appends `page` as a tab of the view; the view's tab widget takes it.
void addPage(BaseInspectorView& view, QWidget* page, const TabImages& images);

}  // namespace vantora

#endif  // VANTORA_LIB_OBJECTPANE_OBJECTPANEPAGES_HPP
