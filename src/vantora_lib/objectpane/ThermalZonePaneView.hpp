#ifndef VANTORA_LIB_OBJECTPANE_THERMALZONEPANEVIEW_HPP
#define VANTORA_LIB_OBJECTPANE_THERMALZONEPANEVIEW_HPP

// The view of a thermal zone on an air loop: its fields, its EMS actuators
// and sensors, and a plenum page choosing the supply and return plenum the zone's air passes through, or
// turning a free zone into a new plenum. The view only asks; the inspector
// controller moves the zone's branch and then has the view refresh.

#include <vantora_lib/objectpane/BaseObjectPaneView.hpp>

#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <boost/optional.hpp>

#include <QDialog>
#include <QWidget>

class InspectorGadget;
class QComboBox;
class QToolButton;

namespace vantora {

class EMSInspectorView;

// The plenum page: a supply and a return block, each a combo box of the
// loop's plenums (handle text as item data, empty for none) and a button
// for a new plenum.
class PlenumChooserView : public QWidget
{
  Q_OBJECT

 public:
  explicit PlenumChooserView(QWidget* parent = nullptr);
  ~PlenumChooserView() override = default;

  QComboBox* supplyPlenumChooser;
  QComboBox* returnPlenumChooser;
  QToolButton* newSupplyPlenumButton;
  QToolButton* newReturnPlenumButton;
};

// Lists the zones of the current document's model that could become a
// plenum: no plenum yet, no zone equipment, on no air loop, no ideal loads.
class NewPlenumDialog : public QDialog
{
  Q_OBJECT

 public:
  explicit NewPlenumDialog(QWidget* parent = nullptr);
  ~NewPlenumDialog() override = default;

  QComboBox* zoneChooser;

 private slots:
  void onCancelClicked();
  void onApplyClicked();
};

class ThermalZoneInspectorView : public BaseInspectorView
{
  Q_OBJECT

 public:
  explicit ThermalZoneInspectorView(QWidget* parent = nullptr);
  ~ThermalZoneInspectorView() override = default;

  void layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) override;
  // Refills the plenum choices from the model, quietly; leaves them as they
  // are while the zone's air loop is not the one drawn on the HVAC tab.
  void update() override;

  InspectorGadget* inspectorGadget() const { return m_inspectorGadget; }
  PlenumChooserView* plenumChooser() const { return m_plenumChooser; }

 signals:
  // The modeller chose a plenum for the zone: a plenum's handle, a zone's
  // handle (to be made the plenum) or the null handle (no plenum).
  void moveBranchForZoneSupplySelected(vantora::model::ThermalZone& zone, vantora::Handle newPlenumHandle);
  void moveBranchForZoneReturnSelected(vantora::model::ThermalZone& zone, vantora::Handle newPlenumHandle);

 private slots:
  void onSupplyPlenumChooserChanged(int newIndex);
  void onReturnPlenumChooserChanged(int newIndex);
  void onNewSupplyPlenumClicked();
  void onNewReturnPlenumClicked();

 private:
  // The inspected zone, when it is one and still in the model.
  boost::optional<model::ThermalZone> zone() const;
  using PlenumRequest = void (ThermalZoneInspectorView::*)(model::ThermalZone&, Handle);

  // The zone chosen in a new-plenum dialog; the null handle when cancelled.
  static Handle chooseNewPlenumZone();
  // Emits `request` for the inspected zone, while it is one and in the model.
  void requestPlenum(PlenumRequest request, const Handle& newPlenumHandle);

  InspectorGadget* m_inspectorGadget;
  PlenumChooserView* m_plenumChooser;
  EMSInspectorView* m_emsActuatorView;
  EMSInspectorView* m_emsSensorView;
  boost::optional<model::ModelObject> m_modelObject;
};

}  // namespace vantora

#endif  // VANTORA_LIB_OBJECTPANE_THERMALZONEPANEVIEW_HPP
