#ifndef VANTORA_LIB_OBJECTPANE_REFRIGERATIONWALKINPANEVIEW_HPP
#define VANTORA_LIB_OBJECTPANE_REFRIGERATIONWALKINPANEVIEW_HPP

// The view of a refrigeration walk-in: its fields, and on a second page one
// field editor per zone boundary of the walk-in. The tab widget owns both.

#include <vantora_lib/objectpane/BaseObjectPaneView.hpp>

#include <boost/optional.hpp>

class InspectorGadget;

namespace vantora {

class RefrigerationWalkinInspectorView : public BaseInspectorView
{
  Q_OBJECT

 public:
  explicit RefrigerationWalkinInspectorView(QWidget* parent = nullptr);
  ~RefrigerationWalkinInspectorView() override = default;

  void layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) override;

  InspectorGadget* inspectorGadget() const { return m_inspectorGadget; }
  QWidget* zoneBoundaryWidget() const { return m_zoneBoundaryWidget; }

 private:
  boost::optional<model::ModelObject> m_modelObject;
  InspectorGadget* m_inspectorGadget;
  QWidget* m_zoneBoundaryWidget;
};

}  // namespace vantora

#endif  // VANTORA_LIB_OBJECTPANE_REFRIGERATIONWALKINPANEVIEW_HPP
