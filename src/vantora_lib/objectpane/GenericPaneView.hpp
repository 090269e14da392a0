#ifndef VANTORA_LIB_OBJECTPANE_GENERICPANEVIEW_HPP
#define VANTORA_LIB_OBJECTPANE_GENERICPANEVIEW_HPP

// The view of every object without a view of its own, and the blank view
// shown when nothing is inspected: the field editor, then the object's EMS
// actuators and sensors, each on a page of its own.

#include "vantora_lib/objectpane/BaseObjectPaneView.hpp"

class InspectorGadget;

namespace vantora {

class EMSInspectorView;

class GenericInspectorView : public BaseInspectorView
{
  Q_OBJECT

 public:
  explicit GenericInspectorView(QWidget* parent = nullptr);
  ~GenericInspectorView() override = default;

  void layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) override;

  InspectorGadget* inspectorGadget() const { return m_inspectorGadget; }
  EMSInspectorView* emsActuatorView() const { return m_emsActuatorView; }
  EMSInspectorView* emsSensorView() const { return m_emsSensorView; }

 private:
  InspectorGadget* m_inspectorGadget;
  EMSInspectorView* m_emsActuatorView;
  EMSInspectorView* m_emsSensorView;
};

}  // namespace vantora

#endif  // VANTORA_LIB_OBJECTPANE_GENERICPANEVIEW_HPP
