#ifndef VANTORA_LIB_LOADS_THERMALZONESGRIDVIEW_HPP
#define VANTORA_LIB_LOADS_THERMALZONESGRIDVIEW_HPP

// The page of the Thermal Zones sub-tab: one grid of the model's zones with
// their HVAC connections, thermostat and humidistat schedules, multiplier and
// the sizing values of each zone's sizing object. The page owns the grid
// view, which owns the controller.

#include <shared_gui_components/grid/VTGridController.hpp>

#include <QWidget>

#include <set>
#include <vector>

namespace vantora {

namespace model {
  class ThermalZone;
}

class VTGridView;
class VTItem;

class ThermalZonesGridController : public VTGridController
{
  Q_OBJECT

 public:
  ThermalZonesGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType, model::Model model,
                             std::vector<model::ModelObject> modelObjects);
  ~ThermalZonesGridController() override = default;

  // The three categories of the grid, then "Custom".
  void setCategoriesAndFields();

  // Zones by name, equal names by handle.
  void refreshModelObjects() override;
  void addColumns(const QString& category, std::vector<QString>& fields) override;
  void checkSelectedFields() override;

  // Zone equipment dropped on the zone's row. A zone HVAC
  // component of the zone's model that serves no zone is added itself; any
  // other (serving a zone, or of another model) is copied into the zone's
  // model and the copy added, and a copy the zone refuses is removed again.
  // False for anything but a zone HVAC component, and whenever nothing was added.
  static bool dropZoneEquipment(model::ThermalZone* zone, const model::ModelObject& dropped);

 public slots:
  // A thermal zone dropped from the model or the component library is copied
  // into the model; anything else is ignored.
  void onItemDropped(const VTItemId& itemId) override;
  void onComboBoxIndexChanged(int index) override;

 private:
  bool addColumn(const QString& field);
  void addSizingColumn(const QString& field);
};

class ThermalZonesGridView : public QWidget
{
  Q_OBJECT

 public:
  ThermalZonesGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~ThermalZonesGridView() override = default;

  // The zones whose row-select box is ticked.
  std::set<model::ModelObject> selectedObjects() const;

  ThermalZonesGridController* gridController() const { return m_gridController; }
  VTGridView* gridView() const { return m_gridView; }
  bool isIP() const { return m_isIP; }

 signals:
  // Inputs: the unit choice (true for IP) and a cleared selection.
  void toggleUnitsClicked(bool displayIP);
  // An inspectable name (a zone equipment unit) was clicked.
  void dropZoneItemClicked(vantora::VTItem* item);
  void selectionCleared();

 private:
  ThermalZonesGridController* m_gridController;
  VTGridView* m_gridView;
  bool m_isIP;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_THERMALZONESGRIDVIEW_HPP
