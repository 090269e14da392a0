#ifndef VANTORA_LIB_LOCATION_DESIGNDAYGRIDVIEW_HPP
#define VANTORA_LIB_LOCATION_DESIGNDAYGRIDVIEW_HPP

// The design days of the model in a grid, one row per day, the columns in
// five categories (date, temperature, humidity, pressure/wind/precipitation,
// solar) and "Custom". The Site page wires its add, copy, remove and purge
// buttons to the view's slots.

#include <shared_gui_components/grid/VTGridController.hpp>

#include <QWidget>

#include <set>
#include <vector>

namespace vantora {

class VTGridView;
class VTItem;

class DesignDayGridController : public VTGridController
{
  Q_OBJECT

 public:
  DesignDayGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType, model::Model model,
                          std::vector<model::ModelObject> modelObjects);
  ~DesignDayGridController() override = default;

  // Every category begins with "Design Day Name" and "All"; a label the grid
  // has no column for is reported and dropped from `fields`.
  void addColumns(const QString& category, std::vector<QString>& fields) override;
  // Every design day of the model, by name.
  void refreshModelObjects() override;
  void checkSelectedFields() override;

 public slots:
  // A design day dropped on the grid is copied into the model.
  void onItemDropped(const VTItemId& itemId) override;
  void onComboBoxIndexChanged(int index) override;

 private:
  void setCategoriesAndFields();
  bool addColumn(const QString& field);
  void addSelectAllColumn(const QString& field);
};

class DesignDayGridView : public QWidget
{
  Q_OBJECT

 public:
  DesignDayGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~DesignDayGridView() override = default;

  // The design days whose row-select box is ticked.
  std::set<model::ModelObject> selectedObjects() const;

  DesignDayGridController* gridController() const { return m_gridController; }
  VTGridView* gridView() const { return m_gridView; }

 signals:
  void toggleUnitsClicked(bool displayIP);
  void dropZoneItemClicked(vantora::VTItem* item);

 public slots:
  // A new design day with the SDK's defaults, one per selected row when rows
  // are selected (the selected days are not copied).
  void onAddClicked();
  // A copy of each selected design day still in the model.
  void onCopyClicked();
  void onRemoveClicked();
  // Every design day of the model, whatever is selected, once the user agreed.
  void onPurgeClicked();

 private:
  DesignDayGridController* m_gridController = nullptr;
  VTGridView* m_gridView = nullptr;
  bool m_isIP;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOCATION_DESIGNDAYGRIDVIEW_HPP
