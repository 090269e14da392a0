#ifndef VANTORA_LIB_LOCATION_UTILITYBILLSVIEW_HPP
#define VANTORA_LIB_LOCATION_UTILITYBILLSVIEW_HPP

// The Site tab's "Utility Bills" page: the bills per fuel on the left, the
// selected bill on the right with its units, its peak-demand window and one
// row per billing period. The bill format only chooses which date columns
// the rows show; it is never stored.

#include <shared_gui_components/tabs/ModelSubTabView.hpp>
#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/site/UtilityBill.hpp>
#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/core/data/FuelType.hpp>

#include <QMetaType>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QDate;
class QDateEdit;
class QLabel;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace vantora {

class SofterRemoveButton;
class VTComboBox2;
class VTDoubleEdit2;
class VTIntegerEdit2;
class VTLineEdit2;
class VTUnsignedEdit2;

enum class BillFormat
{
  StartDateEndDate = 0,
  StartDateNumberOfDays = 1,
  EndDateNumberOfDays = 2,
};

// The fuels a bill can be entered for, with their section names, top to
// bottom. Coal and the other fuels have no section.
const std::vector<std::pair<FuelType, std::string>>& utilityBillFuelTypes();

// "Start Date m/d/Y   End Date m/d/Y" of the model's run period in its
// calendar year; none unless the model has a calendar year, a weather file
// and a run period, which calibrating with bills needs.
std::optional<QString> runPeriodDates(const model::Model& model);

// One billing period of the bill: its date or day editors by format, its
// consumption, its peak demand (electricity only), its cost and its delete
// button. It re-reads its dates whenever the bill changes.
class BillingPeriodWidget
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  BillingPeriodWidget(const model::BillingPeriod& billingPeriod, const FuelType& fuelType, BillFormat billFormat,
                      QWidget* parent = nullptr);
  ~BillingPeriodWidget() override = default;

  QDateEdit* startDateEdit() const { return m_startDate; }
  QDateEdit* endDateEdit() const { return m_endDate; }
  VTIntegerEdit2* billingPeriodDaysEdit() const { return m_billingPeriodDays; }
  VTDoubleEdit2* energyUseEdit() const { return m_energyUse; }
  VTDoubleEdit2* peakEdit() const { return m_peak; }
  VTDoubleEdit2* costEdit() const { return m_cost; }
  SofterRemoveButton* deleteButton() const { return m_deleteBillingPeriod; }

  // Ends the bound editors' bindings; the row is about to go.
  void unbindEditors();
  // Shows another period of the same fuel's shape; what was typed and not
  // yet written goes to the period it was typed for.
  void rebind(const model::BillingPeriod& billingPeriod);

 public slots:
  void modelObjectChanged();

 private slots:
  void startDateChanged(const QDate& newdate);
  void endDateChanged(const QDate& newdate);

 private:
  void createWidgets(const FuelType& fuelType, BillFormat billFormat);
  void attach(const model::BillingPeriod& billingPeriod);

  QDateEdit* m_startDate = nullptr;
  QDateEdit* m_endDate = nullptr;
  VTIntegerEdit2* m_billingPeriodDays = nullptr;
  VTDoubleEdit2* m_energyUse = nullptr;
  VTDoubleEdit2* m_peak = nullptr;
  VTDoubleEdit2* m_cost = nullptr;
  SofterRemoveButton* m_deleteBillingPeriod = nullptr;
  std::optional<model::BillingPeriod> m_billingPeriod;
};

class UtilityBillsInspectorView
  : public ModelObjectInspectorView
  , public Nano::Observer
{
  Q_OBJECT

 public:
  explicit UtilityBillsInspectorView(const model::Model& model, QWidget* parent = nullptr);
  ~UtilityBillsInspectorView() override;

  std::optional<QString> runPeriodDates() const;

  std::optional<model::UtilityBill> utilityBill() const { return m_utilityBill; }
  const std::vector<BillingPeriodWidget*>& billingPeriodWidgets() const { return m_billingPeriodWidgets; }
  BillFormat billFormat() const { return m_billFormat; }
  QButtonGroup* deleteButtonGroup() const { return m_deleteButtonGroup; }
  QButtonGroup* billFormatGroup() const { return m_billFormatGroup; }
  QWidget* billingPeriodHeaderWidget() const { return m_billingPeriodHeaderWidget; }
  QPushButton* addBillingPeriodButton() const { return m_addBillingPeriod; }
  VTLineEdit2* nameEdit() const { return m_name; }
  VTComboBox2* consumptionUnitsEdit() const { return m_consumptionUnits; }
  VTComboBox2* peakDemandUnitsEdit() const { return m_peakDemandUnits; }
  VTUnsignedEdit2* windowTimestepsEdit() const { return m_windowTimesteps; }
  QLabel* runPeriodDatesLabel() const { return m_runPeriodDates; }
  bool editorShown() const;

 signals:
  // Fires after every run-period check; true when the dates are known.
  void showSubTabView(bool show);
  // Fires after every run-period check: a bill may be added exactly while
  // the dates are known and no bill is shown.
  void enableAddNewObjectButton(bool enable);

 public slots:
  void addBillingPeriod(bool checked);
  // The row's button is still emitting: the rows are rebuilt on the next
  // turn of the event loop. An index that names no period does nothing.
  void deleteBillingPeriod(int index);
  void setBillFormat(int index);
  void setBillFormat(vantora::BillFormat billFormat);
  void updateEnergyUseLabelText(const QString& text);
  void updatePeakLabelText(const QString& text);
  void updateRunPeriodDates();
  void deleteAllWidgetsAndLayoutItems(QLayout* layout, bool deleteWidgets = true);

 protected:
  void onSelectItem(VTItem* item) override;
  void onClearSelection() override;
  void onUpdate() override;
  void onSelectModelObject(const model::ModelObject& modelObject) override;

 private:
  void createWidgets();
  void attach(const model::UtilityBill& utilityBill);
  void detach();
  void createBillingPeriodHeaderWidget();
  void addBillingPeriodWidget(const model::BillingPeriod& billingPeriod);
  void addBillingPeriodWidgets();
  void deleteBillingPeriodWidgets();
  // The rows for the bill just attached, reusing the rows there are.
  void refillBillingPeriodWidgets();
  void rebuildBillingPeriodWidgets();
  bool billSelected() const;

  std::optional<model::UtilityBill> m_utilityBill;
  std::vector<BillingPeriodWidget*> m_billingPeriodWidgets;
  BillFormat m_billFormat = BillFormat::StartDateEndDate;
  QWidget* m_billingPeriodHeaderWidget = nullptr;
  QButtonGroup* m_deleteButtonGroup = nullptr;
  QButtonGroup* m_billFormatGroup = nullptr;
  VTLineEdit2* m_name = nullptr;
  QLabel* m_consumptionUnitsLabel = nullptr;
  VTComboBox2* m_consumptionUnits = nullptr;
  QLabel* m_peakDemandUnitsLabel = nullptr;
  VTComboBox2* m_peakDemandUnits = nullptr;
  QLabel* m_windowTimestepsLabel = nullptr;
  VTUnsignedEdit2* m_windowTimesteps = nullptr;
  QPushButton* m_addBillingPeriod = nullptr;
  QVBoxLayout* m_billingPeriodLayout = nullptr;
  QWidget* m_billingPeriodsWidget = nullptr;
  QLabel* m_runPeriodDates = nullptr;
  QLabel* m_energyUseLabel = nullptr;
  QLabel* m_peakLabel = nullptr;
  QString m_energyUseUnits;
  QString m_peakUnits;
  int m_hiddenWidgetIndex = 0;
  int m_visibleWidgetIndex = 0;
  bool m_rebuildPending = false;
};

class UtilityBillsView : public ModelSubTabView
{
  Q_OBJECT

 public:
  explicit UtilityBillsView(const model::Model& model, QWidget* parent = nullptr);
  ~UtilityBillsView() override = default;

 signals:
  // Relayed from the inspector.
  void enableAddNewObjectButton(bool enable);
};

}  // namespace vantora

Q_DECLARE_METATYPE(vantora::BillFormat)

#endif  // VANTORA_LIB_LOCATION_UTILITYBILLSVIEW_HPP
