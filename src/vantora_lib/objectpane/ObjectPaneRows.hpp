#ifndef VANTORA_LIB_OBJECTPANE_OBJECTPANEROWS_HPP
#define VANTORA_LIB_OBJECTPANE_OBJECTPANEROWS_HPP

// The inspector's one map from model types to component views: an ordered
// table whose first matching row chooses the view for an object, and says
// which of the view's requests InspectorView relays under its own names.

#include <roriruveru/model/core/ModelObject.hpp>

#include <functional>
#include <span>

namespace vantora {

class BaseInspectorView;
class InspectorView;

struct InspectorRow
{
  // When the row's relays are made: the thermal zone's plenum requests must
  // reach the inspector while the view lays its zone out.
  enum class RelayTime
  {
    AfterLayout,
    BeforeLayout
  };

  // True for an object of the row's type or of a type the SDK derives from it.
  bool (*matches)(const model::ModelObject& object);
  // A new view of the row's class, without a parent; the caller owns it.
  BaseInspectorView* (*makeView)();
  // Connects the view's own requests to the inspector's signals of the same
  // names; null for a view with none.
  void (*relay)(BaseInspectorView& view, InspectorView& inspector) = nullptr;
  RelayTime relayTime = RelayTime::AfterLayout;
  // False: the view is shown blank, the object is not laid out.
  bool laysOut = true;
  // False: the view gets no unit switch.
  bool hearsUnits = true;
  // The fan's availability schedule is hidden while a fan on an air loop is laid out.
  bool hidesFanSchedule = false;
};

// In the order in which they are tried.
std::span<const InspectorRow> inspectorRows();

// The first row of `rows` that matches `object`; null for an object no row names.
const InspectorRow* findInspectorRow(const model::ModelObject& object,
                                     std::span<const InspectorRow> rows = inspectorRows());

// Runs `layout` with the fan's "Availability Schedule Name" hidden in the
// access policy when the fan sits on an air loop, and puts the field's level
// back afterwards, also when `layout` throws. A fan type without a policy, or
// whose field 2 is another field, is laid out as it is.
void withFanScheduleHidden(const model::ModelObject& fan, const std::function<void()>& layout);

}  // namespace vantora

#endif  // VANTORA_LIB_OBJECTPANE_OBJECTPANEROWS_HPP
