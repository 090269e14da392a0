#ifndef VANTORA_LIB_OBJECTPANE_COILLOOPSPANEVIEW_HPP
#define VANTORA_LIB_OBJECTPANE_COILLOOPSPANEVIEW_HPP

// The views of air terminals, zone HVAC units and the unitary system: a
// field-editor page, then one plant-loop page per water coil. One class does
// the work, driven by a row that names the unit's SDK class, its coil getters
// in page order and the test a coil must pass to get its page; each unit type
// has its own thin class over its row. The view's tab widget owns the pages.

#include <vantora_lib/objectpane/BaseObjectPaneView.hpp>

#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/Loop.hpp>

#include <boost/optional.hpp>

#include <optional>
#include <vector>

class InspectorGadget;

namespace vantora {

class LoopChooserView;

// Which member a coil's loop page is.
enum class CoilPageRole
{
  Only,
  Heating,
  Cooling,
  SupplementalHeating
};

// What a coil must be to get a loop page.
enum class CoilTest
{
  None,
  WaterToAir,
  AnyComponent
};

// The coil in one slot of an object of the row's class; empty for an object
// of another class or an empty slot.
using CoilGetter = std::optional<model::HVACComponent> (*)(const model::ModelObject& object);

struct CoilPage
{
  CoilPageRole role;
  CoilGetter getter;
};

struct CoilViewRow
{
  CoilTest test;
  // In page order.
  std::vector<CoilPage> pages;
};

class CoilLoopsInspectorView : public BaseInspectorView
{
  Q_OBJECT

 public:
  ~CoilLoopsInspectorView() override = default;

  // Lays the fields out and fills the loop page of every coil that passes
  // the row's test; the other loop pages lose their tabs for good.
  void layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) override;

  InspectorGadget* inspectorGadget() const { return m_inspectorGadget; }
  // Null where the row has no such page.
  LoopChooserView* loopChooserView(CoilPageRole role) const;

 signals:
  // A loop page asked to put its coil on `loop`, or to take it off; the
  // page rebuilds once the receivers return. Which page asked is not said.
  void addToLoopClicked(vantora::model::Loop& loop, boost::optional<vantora::model::HVACComponent>& component);
  void removeFromLoopClicked(vantora::model::Loop& loop, boost::optional<vantora::model::HVACComponent>& component);

 protected:
  // `row` must outlive the view.
  explicit CoilLoopsInspectorView(const CoilViewRow& row, QWidget* parent = nullptr);

 private:
  LoopChooserView*& member(CoilPageRole role);

  const CoilViewRow& m_row;
  InspectorGadget* m_inspectorGadget;
  LoopChooserView* m_loopChooserView = nullptr;
  LoopChooserView* m_heatingLoopChooserView = nullptr;
  LoopChooserView* m_coolingLoopChooserView = nullptr;
  LoopChooserView* m_supplementalHeatingLoopChooserView = nullptr;
};

// The reheat terminals, whose one page is their reheat coil's.
class AirTerminalInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT

 protected:
  using CoilLoopsInspectorView::CoilLoopsInspectorView;
};

// The unit types, one thin class each. Moc needs each spelled out.
class AirTerminalSingleDuctConstantVolumeReheatInspectorView : public AirTerminalInspectorView
{
  Q_OBJECT
 public:
  explicit AirTerminalSingleDuctConstantVolumeReheatInspectorView(QWidget* parent = nullptr);
};

class AirTerminalSingleDuctParallelPIUReheatInspectorView : public AirTerminalInspectorView
{
  Q_OBJECT
 public:
  explicit AirTerminalSingleDuctParallelPIUReheatInspectorView(QWidget* parent = nullptr);
};

class AirTerminalSingleDuctSeriesPIUReheatInspectorView : public AirTerminalInspectorView
{
  Q_OBJECT
 public:
  explicit AirTerminalSingleDuctSeriesPIUReheatInspectorView(QWidget* parent = nullptr);
};

class AirTerminalSingleDuctVAVHeatAndCoolReheatInspectorView : public AirTerminalInspectorView
{
  Q_OBJECT
 public:
  explicit AirTerminalSingleDuctVAVHeatAndCoolReheatInspectorView(QWidget* parent = nullptr);
};

class AirTerminalSingleDuctVAVReheatInspectorView : public AirTerminalInspectorView
{
  Q_OBJECT
 public:
  explicit AirTerminalSingleDuctVAVReheatInspectorView(QWidget* parent = nullptr);
};

class AirTerminalSingleDuctConstantVolumeCooledBeamInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit AirTerminalSingleDuctConstantVolumeCooledBeamInspectorView(QWidget* parent = nullptr);
};

class AirTerminalSingleDuctConstantVolumeFourPipeBeamInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit AirTerminalSingleDuctConstantVolumeFourPipeBeamInspectorView(QWidget* parent = nullptr);
};

class AirTerminalSingleDuctConstantVolumeFourPipeInductionInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit AirTerminalSingleDuctConstantVolumeFourPipeInductionInspectorView(QWidget* parent = nullptr);
};

class ZoneHVACBaseboardConvectiveWaterInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit ZoneHVACBaseboardConvectiveWaterInspectorView(QWidget* parent = nullptr);
};

class ZoneHVACBaseboardRadiantConvectiveWaterInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit ZoneHVACBaseboardRadiantConvectiveWaterInspectorView(QWidget* parent = nullptr);
};

class ZoneHVACCoolingPanelRadiantConvectiveWaterInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit ZoneHVACCoolingPanelRadiantConvectiveWaterInspectorView(QWidget* parent = nullptr);
};

class ZoneHVACFourPipeFanCoilInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit ZoneHVACFourPipeFanCoilInspectorView(QWidget* parent = nullptr);
};

class ZoneHVACLowTempRadiantConstFlowInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit ZoneHVACLowTempRadiantConstFlowInspectorView(QWidget* parent = nullptr);
};

class ZoneHVACLowTempRadiantVarFlowInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit ZoneHVACLowTempRadiantVarFlowInspectorView(QWidget* parent = nullptr);
};

class ZoneHVACPackagedTerminalAirConditionerInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit ZoneHVACPackagedTerminalAirConditionerInspectorView(QWidget* parent = nullptr);
};

class ZoneHVACPackagedTerminalHeatPumpInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit ZoneHVACPackagedTerminalHeatPumpInspectorView(QWidget* parent = nullptr);
};

class ZoneHVACUnitHeaterInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit ZoneHVACUnitHeaterInspectorView(QWidget* parent = nullptr);
};

class ZoneHVACUnitVentilatorInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit ZoneHVACUnitVentilatorInspectorView(QWidget* parent = nullptr);
};

class ZoneHVACWaterToAirHeatPumpInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit ZoneHVACWaterToAirHeatPumpInspectorView(QWidget* parent = nullptr);
};

class AirLoopHVACUnitarySystemInspectorView : public CoilLoopsInspectorView
{
  Q_OBJECT
 public:
  explicit AirLoopHVACUnitarySystemInspectorView(QWidget* parent = nullptr);
};

}  // namespace vantora

#endif  // VANTORA_LIB_OBJECTPANE_COILLOOPSPANEVIEW_HPP
