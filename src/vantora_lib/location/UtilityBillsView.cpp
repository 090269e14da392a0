/*
 * Lays a list of bills beside an editor and binds that editor, with one row per billing period, to
 * the selected bill. Choosing a bill ends the old bindings, binds the new bill's name and units,
 * reuses or rebuilds the rows, and last lets updateRunPeriodDates decide whether the editor is
 * shown. Edits go from the widgets into the model, and the bill's change signal brings its dates
 * back to the rows. Rows, delete-button ids and the bill's list of periods must keep the same
 * order, because a click on delete is resolved by position.
 */
#include "UtilityBillsView.hpp"

#include "UtilityBillAllFuelTypesListView.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/editors/VTIntegerEdit2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTUnsignedEdit2.hpp>

#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/site/WeatherFile.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <boost/assert.hpp>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace vantora {

namespace {

  constexpr int columnWidth = 130;
  constexpr int firstDateColumnWidth = 100;
  constexpr Qt::Alignment leftTop = Qt::AlignLeft | Qt::AlignTop;

  QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("H2"));
    return label;
  }

  // A width of 0 leaves the label at its natural size; the blank heading above the delete buttons
  // uses that.
  QLabel* columnHeading(const QString& text, int width) {
    QLabel* label = heading(text);
    if (width > 0) {
      label->setFixedWidth(width);
    }
    return label;
  }

  QDate toQDate(const Date& date) {
    return QDate(date.year(), month(date.monthOfYear()), static_cast<int>(date.dayOfMonth()));
  }

  Date fromQDate(const QDate& date) {
    return Date(MonthOfYear(date.month()), static_cast<unsigned>(date.day()), date.year());
  }

  // A double of the period, bound with its setter and reset.
  void bindPeriodValue(VTDoubleEdit2* edit, model::BillingPeriod period,
                       std::optional<double> (model::BillingPeriod::*get)() const,
                       bool (model::BillingPeriod::*set)(double), void (model::BillingPeriod::*reset)()) {
    // The lambdas outlive this call, so they capture the period and the member pointers by value.
    // The two that write are mutable because the setter and the reset are not const and a captured
    // copy otherwise would be.
    edit->bind(period, {[period, get] { return (period.*get)(); },
                        [period, set](double value) mutable { return (period.*set)(value); },
                        {.reset = [period, reset]() mutable { (period.*reset)(); }}});
  }

  // Both unit combo boxes take this one converter. The function-local static is built on first use
  // and lives on, so the returned reference stays valid.
  const std::function<std::string(std::string)>& unitText() {
    static const std::function<std::string(std::string)> text = [](std::string unit) { return toString(unit); };
    return text;
  }

}  // namespace

const std::vector<std::pair<FuelType, std::string>>& utilityBillFuelTypes() {
  static const std::vector<std::pair<FuelType, std::string>> fuelTypes = {
    {FuelType(0), "Electric Utility Bill"},           {FuelType(1), "Gas Utility Bill"},
    {FuelType(11), "District Heating Utility Bill"},  {FuelType(10), "District Cooling Utility Bill"},
    {FuelType(2), "Gasoline Utility Bill"},           {FuelType(3), "Diesel Utility Bill"},
    {FuelType(5), "Fuel Oil #1 Utility Bill"},        {FuelType(6), "Fuel Oil #2 Utility Bill"},
    {FuelType(7), "Propane Utility Bill"},            {FuelType(8), "Water Utility Bill"},
    {FuelType(9), "Steam Utility Bill"},              {FuelType(14), "Energy Transfer Utility Bill"},
  };
  return fuelTypes;
}

// The tests run from the year description to the run period, and the first thing lacking ends the
// call. Callers therefore treat an empty result as "no dates", without learning which part is
// absent.
std::optional<QString> runPeriodDates(const model::Model& model) {
  const auto yearDescription = model.yearDescription();
  if (!yearDescription) {
    return std::nullopt;
  }
  const auto calendarYear = yearDescription->calendarYear();
  if (!calendarYear || !model.weatherFile()) {
    return std::nullopt;
  }
  const auto runPeriod = model.getOptionalUniqueModelObject<model::RunPeriod>();
  if (!runPeriod) {
    return std::nullopt;
  }
  const int beginMonth = runPeriod->getBeginMonth();
  const int beginDay = runPeriod->getBeginDayOfMonth();
  const int endMonth = runPeriod->getEndMonth();
  const int endDay = runPeriod->getEndDayOfMonth();
  // A run period that wraps round the year ends in the next one.
  const bool wraps = beginMonth > endMonth || (beginMonth == endMonth && beginDay > endDay);
  // With calendar year 2023, 7/1 to 6/30 wraps (7 > 6) and ends in 2024. In one month, 3/15 to
  // 3/14 wraps too, while 3/15 to 3/15 does not and stays a single day of 2023.
  const int endYear = *calendarYear + (wraps ? 1 : 0);
  // A free function has no tr(), so the context is named by hand; it is the inspector's class
  // name, which puts the text with that class's other translations.
  return QCoreApplication::translate("vantora::UtilityBillsInspectorView", "Start Date %1/%2/%3   End Date %4/%5/%6")
    .arg(beginMonth)
    .arg(beginDay)
    .arg(*calendarYear)
    .arg(endMonth)
    .arg(endDay)
    .arg(endYear);
}

// -- BillingPeriodWidget ------------------------------------------------------

BillingPeriodWidget::BillingPeriodWidget(const model::BillingPeriod& billingPeriod, const FuelType& fuelType,
                                         BillFormat billFormat, QWidget* parent)
  : QWidget(parent), m_billingPeriod(billingPeriod) {
  // The editors must exist before attach binds and fills them.
  createWidgets(fuelType, billFormat);
  attach(billingPeriod);
}

// Builds the columns from left to right in the order createBillingPeriodHeaderWidget uses for its
// headings; a column added to one must be added to the other. Editors that the format or the fuel
// rules out keep their null pointers, which is why the other methods test for null before using
// them.
void BillingPeriodWidget::createWidgets(const FuelType& fuelType, BillFormat billFormat) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);

  const auto dateEdit = [] {
    auto* edit = new QDateEdit();
    edit->setCalendarPopup(true);
    // Locked until the row has read its period's dates.
    edit->setEnabled(false);
    return edit;
  };
  const auto daysEdit = [] {
    auto* edit = new VTIntegerEdit2();
    edit->setFixedWidth(columnWidth);
    return edit;
  };
  switch (billFormat) {
    case BillFormat::StartDateEndDate:
      m_startDate = dateEdit();
      m_endDate = dateEdit();
      layout->addWidget(m_startDate, 0, leftTop);
      layout->addWidget(m_endDate, 0, leftTop);
      break;
    case BillFormat::StartDateNumberOfDays:
      m_startDate = dateEdit();
      m_billingPeriodDays = daysEdit();
      layout->addWidget(m_startDate, 0, leftTop);
      layout->addWidget(m_billingPeriodDays, 0, leftTop);
      break;
    case BillFormat::EndDateNumberOfDays:
      m_endDate = dateEdit();
      m_billingPeriodDays = daysEdit();
      layout->addWidget(m_endDate, 0, leftTop);
      layout->addWidget(m_billingPeriodDays, 0, leftTop);
      break;
    default:
      BOOST_ASSERT(false);
  }

  const auto valueEdit = [] {
    auto* edit = new VTDoubleEdit2();
    edit->setFixedWidth(columnWidth);
    return edit;
  };
  m_energyUse = valueEdit();
  layout->addWidget(m_energyUse, 0, leftTop);
  // Having a peak editor or not is also how refillBillingPeriodWidgets tells whether an existing
  // row fits the next bill's fuel.
  if (fuelType == FuelType::Electricity) {
    m_peak = valueEdit();
    layout->addWidget(m_peak, 0, leftTop);
  }
  m_cost = valueEdit();
  layout->addWidget(m_cost, 0, leftTop);
  m_deleteBillingPeriod = new SofterRemoveButton();
  layout->addWidget(m_deleteBillingPeriod, 0, leftTop);

  // The date edits are connected once, here and not in attach, because a row can be attached many
  // times through rebind and a second connection would write every date twice.
  if (m_startDate != nullptr) {
    connect(m_startDate, &QDateEdit::dateChanged, this, &BillingPeriodWidget::startDateChanged);
  }
  if (m_endDate != nullptr) {
    connect(m_endDate, &QDateEdit::dateChanged, this, &BillingPeriodWidget::endDateChanged);
  }
}

// Points the row at a period, for a new row and for a reused one. m_billingPeriod is set first
// because modelObjectChanged, called at the end, reads the dates from it.
void BillingPeriodWidget::attach(const model::BillingPeriod& period) {
  m_billingPeriod = period;
  model::BillingPeriod billingPeriod = period;
  if (m_billingPeriodDays != nullptr) {
    m_billingPeriodDays->bind(billingPeriod,
                              {[billingPeriod] { return static_cast<int>(billingPeriod.numberOfDays()); },
                               [billingPeriod](int days) mutable {
                                 // The sign is tested before the cast: -1 turned into an unsigned
                                 // would be a huge count of days. A negative entry returns false
                                 // without reaching the model; 0 is passed on for the setter to
                                 // judge.
                                 return days >= 0 && billingPeriod.setNumberOfDays(static_cast<unsigned>(days));
                               }});
  }
  using P = model::BillingPeriod;
  bindPeriodValue(m_energyUse, billingPeriod, &P::consumption, &P::setConsumption, &P::resetConsumption);
  if (m_peak != nullptr) {
    bindPeriodValue(m_peak, billingPeriod, &P::peakDemand, &P::setPeakDemand, &P::resetPeakDemand);
  }
  bindPeriodValue(m_cost, billingPeriod, &P::totalCost, &P::setTotalCost, &P::resetTotalCost);

  // The signal belongs to the whole bill, not to this period, so a row also re-reads its dates
  // when a neighbour is edited. Nano::Observer drops the connection when the row is destroyed.
  billingPeriod.idfObject().getImpl()->onChange.connect<&BillingPeriodWidget::modelObjectChanged>(this);

  for (QDateEdit* edit : {m_startDate, m_endDate}) {
    if (edit != nullptr) {
      edit->setEnabled(true);
    }
  }
  modelObjectChanged();
}

// The date edits are absent here because they have no binding: they write through startDateChanged
// and endDateChanged for as long as the row lives.
void BillingPeriodWidget::unbindEditors() {
  if (m_billingPeriodDays != nullptr) {
    m_billingPeriodDays->unbind();
  }
  m_energyUse->unbind();
  if (m_peak != nullptr) {
    m_peak->unbind();
  }
  m_cost->unbind();
}

// Without the disconnect the row would go on hearing the former bill as well as the new one.
void BillingPeriodWidget::rebind(const model::BillingPeriod& billingPeriod) {
  // The only signal the row follows is its bill's change.
  disconnectAllSignals();
  attach(billingPeriod);
}

// A row can outlive its period: after deleteBillingPeriod the rows wait for the rebuild, and the
// bill's change may reach them meanwhile, hence the test for an empty period. An edit whose
// signals are already blocked is being filled further up the call stack, so a nested call leaves
// it alone.
void BillingPeriodWidget::modelObjectChanged() {
  if (!m_billingPeriod || m_billingPeriod->empty()) {
    return;
  }
  // Filling the edits must not write back.
  if (m_startDate != nullptr && !m_startDate->signalsBlocked()) {
    const QSignalBlocker blocker(m_startDate);
    m_startDate->setDate(toQDate(m_billingPeriod->startDate()));
  }
  if (m_endDate != nullptr && !m_endDate->signalsBlocked()) {
    const QSignalBlocker blocker(m_endDate);
    m_endDate->setDate(toQDate(m_billingPeriod->endDate()));
  }
}

// An accepted date needs no more work here, since the bill's change signal makes the rows read
// their dates again. Where assertions are compiled out, an invalid date is simply ignored.
void BillingPeriodWidget::startDateChanged(const QDate& newdate) {
  BOOST_ASSERT(newdate.isValid());
  if (!newdate.isValid() || !m_billingPeriod) {
    return;
  }
  // A refused date changes nothing in the bill, so no change signal brings
  // the stored one back: the row reads it now.
  if (!m_billingPeriod->setStartDate(fromQDate(newdate))) {
    modelObjectChanged();
  }
}

void BillingPeriodWidget::endDateChanged(const QDate& newdate) {
  BOOST_ASSERT(newdate.isValid());
  if (!newdate.isValid() || !m_billingPeriod) {
    return;
  }
  if (!m_billingPeriod->setEndDate(fromQDate(newdate))) {
    modelObjectChanged();
  }
}

// -- UtilityBillsInspectorView ------------------------------------------------

UtilityBillsInspectorView::UtilityBillsInspectorView(const model::Model& model, QWidget* parent)
  : ModelObjectInspectorView(model, true, parent) {
  // Registering the type by name lets Qt carry a BillFormat through queued connections and calls
  // by name to the setBillFormat slot.
  qRegisterMetaType<BillFormat>("vantora::BillFormat");
  createWidgets();
}

// The editors are child widgets, which Qt deletes later, in the QWidget base destructor. Their
// bindings end here, while the members of this view still exist.
UtilityBillsInspectorView::~UtilityBillsInspectorView() {
  m_stackedWidget->setCurrentIndex(m_hiddenWidgetIndex);
  m_name->unbind();
  m_consumptionUnits->unbind();
  m_peakDemandUnits->unbind();
  m_windowTimesteps->unbind();
}

void UtilityBillsInspectorView::createWidgets() {
  // The blank page goes in first, at index 0, so the editor's index taken afterwards is not
  // shifted by a later insertion.
  m_hiddenWidgetIndex = m_stackedWidget->insertWidget(0, new QWidget());
  auto* editor = new QWidget();
  m_visibleWidgetIndex = m_stackedWidget->addWidget(editor);

  // Building the page may add a year description to the model: there has to be an object whose
  // changes can be followed. The weather file and the run period are not followed here; their
  // changes show at the next updateRunPeriodDates call, for example through onUpdate.
  auto yearDescription = m_model.yearDescription();
  if (!yearDescription) {
    yearDescription = m_model.getUniqueModelObject<model::YearDescription>();
  }
  BOOST_ASSERT(yearDescription);
  yearDescription->getImpl()->onChange.connect<&UtilityBillsInspectorView::updateRunPeriodDates>(this);

  auto* mainLayout = new QVBoxLayout(editor);
  mainLayout->setAlignment(leftTop);
  mainLayout->setContentsMargins(10, 10, 10, 10);
  mainLayout->setSpacing(20);

  auto* nameBlock = new QVBoxLayout();
  nameBlock->setAlignment(leftTop);
  nameBlock->setSpacing(10);
  nameBlock->addWidget(heading(tr("Name")));
  m_name = new VTLineEdit2();
  m_name->setFixedWidth(300);
  nameBlock->addWidget(m_name);
  mainLayout->addLayout(nameBlock);

  auto* unitsGrid = new QGridLayout();
  unitsGrid->setAlignment(leftTop);
  unitsGrid->setContentsMargins(0, 0, 0, 0);
  unitsGrid->setSpacing(10);
  const auto unitsColumn = [&](int column, QLabel* label, QWidget* edit) {
    auto* layout = new QVBoxLayout();
    layout->setAlignment(leftTop);
    layout->setSpacing(10);
    layout->addWidget(label);
    layout->addWidget(edit);
    unitsGrid->addLayout(layout, 0, column, leftTop);
  };
  m_consumptionUnitsLabel = heading(tr("Consumption Units"));
  m_consumptionUnits = new VTComboBox2();
  unitsColumn(0, m_consumptionUnitsLabel, m_consumptionUnits);
  m_peakDemandUnitsLabel = heading(tr("Peak Demand Units"));
  m_peakDemandUnits = new VTComboBox2();
  unitsColumn(1, m_peakDemandUnitsLabel, m_peakDemandUnits);
  m_windowTimestepsLabel = heading(tr("Peak Demand Window Timesteps"));
  m_windowTimesteps = new VTUnsignedEdit2();
  unitsColumn(2, m_windowTimestepsLabel, m_windowTimesteps);
  // Column 100 lies far beyond the three used and takes the spare width, so the unit columns stay
  // together on the left.
  unitsGrid->setColumnStretch(100, 100);
  mainLayout->addLayout(unitsGrid);

  auto* runPeriodBlock = new QVBoxLayout();
  runPeriodBlock->setAlignment(leftTop);
  runPeriodBlock->setContentsMargins(0, 0, 0, 0);
  runPeriodBlock->setSpacing(10);
  runPeriodBlock->addWidget(heading(tr("Run Period")));
  m_runPeriodDates = new QLabel();
  runPeriodBlock->addWidget(m_runPeriodDates);
  mainLayout->addLayout(runPeriodBlock);

  auto* formatBlock = new QVBoxLayout();
  formatBlock->setAlignment(leftTop);
  formatBlock->setContentsMargins(0, 0, 0, 0);
  formatBlock->setSpacing(10);
  formatBlock->addWidget(heading(tr("Billing Period")));
  formatBlock->addWidget(new QLabel(tr("Select the best match for you utility bill")));
  m_billFormatGroup = new QButtonGroup(this);
  const QString formatTexts[] = {tr("Start Date and End Date"), tr("Start Date and Number of Days in Billing Period"),
                                 tr("End Date and Number of Days in Billing Period")};
  // The button ids are the numeric values of BillFormat, since setBillFormat(int) casts one to the
  // other. The texts above must keep the order of the enum.
  for (int id = 0; id < 3; ++id) {
    auto* button = new QRadioButton(formatTexts[id]);
    m_billFormatGroup->addButton(button, id);
    formatBlock->addWidget(button);
  }
  mainLayout->addLayout(formatBlock);

  m_billingPeriodsWidget = new QWidget();
  m_billingPeriodLayout = new QVBoxLayout(m_billingPeriodsWidget);
  m_billingPeriodLayout->setAlignment(leftTop);
  m_billingPeriodLayout->setContentsMargins(0, 0, 0, 0);
  m_billingPeriodLayout->setSpacing(5);
  mainLayout->addWidget(m_billingPeriodsWidget);

  auto* addRow = new QHBoxLayout();
  addRow->setAlignment(leftTop);
  m_addBillingPeriod = new QPushButton();
  m_addBillingPeriod->setFlat(true);
  m_addBillingPeriod->setObjectName(QStringLiteral("AddButton"));
  m_addBillingPeriod->setToolTip(tr("Add new object"));
  m_addBillingPeriod->setFixedSize(24, 24);
  addRow->addWidget(m_addBillingPeriod, 0, Qt::AlignLeft | Qt::AlignVCenter);
  addRow->addWidget(heading(tr("Add New Billing Period")), 0, Qt::AlignLeft | Qt::AlignVCenter);
  mainLayout->addLayout(addRow);
  mainLayout->addStretch();

  m_deleteButtonGroup = new QButtonGroup(this);
  connect(m_deleteButtonGroup, &QButtonGroup::idClicked, this, &UtilityBillsInspectorView::deleteBillingPeriod);
  // setBillFormat has two overloads, so qOverload picks the one taking the button id.
  connect(m_billFormatGroup, &QButtonGroup::idClicked, this, qOverload<int>(&UtilityBillsInspectorView::setBillFormat));
  connect(m_consumptionUnits, &QComboBox::currentTextChanged, this,
          &UtilityBillsInspectorView::updateEnergyUseLabelText);
  connect(m_peakDemandUnits, &QComboBox::currentTextChanged, this, &UtilityBillsInspectorView::updatePeakLabelText);
  connect(m_addBillingPeriod, &QPushButton::clicked, this, &UtilityBillsInspectorView::addBillingPeriod);

  // click() emits idClicked, which setChecked() would not, so setBillFormat(0) runs; the
  // connections must therefore come first. No bill is attached yet, so this sets the format
  // without making rows.
  m_billFormatGroup->button(0)->click();
  // What this call emits is heard by no one, because the page connects to the inspector after
  // constructing it.
  updateRunPeriodDates();
}

std::optional<QString> UtilityBillsInspectorView::runPeriodDates() const {
  // The qualified name selects the free function. Unqualified, the lookup would stop at this
  // member, which takes no model.
  return vantora::runPeriodDates(m_model);
}

bool UtilityBillsInspectorView::editorShown() const {
  return m_stackedWidget->currentIndex() == m_visibleWidgetIndex;
}

// Asks the list for the selection, because m_utilityBill cannot tell: detach leaves it set. The
// answer is false while the view's direct parent is not a UtilityBillsView, as during
// construction.
bool UtilityBillsInspectorView::billSelected() const {
  auto* view = qobject_cast<UtilityBillsView*>(parentWidget());
  if (view == nullptr) {
    return false;
  }
  auto* list = qobject_cast<UtilityBillAllFuelTypesListView*>(view->itemSelector());
  return list != nullptr && list->selectedModelObject().has_value();
}

void UtilityBillsInspectorView::onSelectItem(VTItem* item) {
  auto* modelObjectItem = qobject_cast<ModelObjectItem*>(item);
  BOOST_ASSERT(modelObjectItem);
  if (modelObjectItem == nullptr) {
    return;
  }
  onSelectModelObject(modelObjectItem->modelObject());
}

void UtilityBillsInspectorView::onSelectModelObject(const model::ModelObject& modelObject) {
  // The list offers bills only; anything else leaves the editor as it is.
  const auto utilityBill = modelObject.optionalCast<model::UtilityBill>();
  if (!utilityBill || modelObject.handle().isNull()) {
    return;
  }
  // Detaching first matters when an electric bill is followed by another fuel: attach then skips
  // the peak editors, which would otherwise stay bound, though hidden, to the former bill.
  detach();
  attach(*utilityBill);
}

void UtilityBillsInspectorView::onClearSelection() {
  ModelObjectInspectorView::onClearSelection();
  detach();
}

void UtilityBillsInspectorView::onUpdate() {
  updateRunPeriodDates();
}

// Hides the editor and ends the page's own bindings, but keeps m_utilityBill and the rows. The
// kept rows are what refillBillingPeriodWidgets can reuse for the next bill.
void UtilityBillsInspectorView::detach() {
  m_stackedWidget->setCurrentIndex(m_hiddenWidgetIndex);
  m_name->unbind();
  m_consumptionUnits->unbind();
  m_peakDemandUnits->unbind();
  m_windowTimesteps->unbind();
}

// The order counts. m_utilityBill comes first because the row methods read it; the unit boxes are
// bound before the rows because the column headings take their units from the boxes' current text;
// updateRunPeriodDates comes last, so the editor is shown once it is filled.
void UtilityBillsInspectorView::attach(const model::UtilityBill& utilityBill) {
  m_utilityBill = utilityBill;
  model::UtilityBill bill = utilityBill;

  m_name->bind(bill, {[bill](bool returnDefault) { return bill.name(returnDefault); },
                      [bill](const std::string& name) mutable { return bill.setName(name); }});

  m_consumptionUnits->bindRequired<std::string>(
    bill, unitText(), [bill] { return bill.consumptionUnitValues(); }, [bill] { return bill.consumptionUnit(); },
    [bill](std::string unit) mutable { return bill.setConsumptionUnit(unit); });

  const bool electric = bill.fuelType() == FuelType::Electricity;
  for (QWidget* widget :
       std::initializer_list<QWidget*>{m_peakDemandUnitsLabel, m_peakDemandUnits, m_windowTimestepsLabel, m_windowTimesteps}) {
    widget->setVisible(electric);
  }
  if (electric) {
    m_peakDemandUnits->bind<std::string>(
      bill, unitText(), [bill] { return bill.peakDemandUnitValues(); }, [bill] { return bill.peakDemandUnit(); },
      [bill](std::string unit) mutable { return bill.setPeakDemandUnit(unit); });
    m_windowTimesteps->bind(
      bill, {[bill] { return bill.timestepsInPeakDemandWindow(); },
             [bill](unsigned timesteps) mutable { return bill.setTimestepsInPeakDemandWindow(timesteps); }});
  }

  refillBillingPeriodWidgets();
  updateRunPeriodDates();
}

// Three cases. Dates known and a bill selected: the dates and the editor show, and adding is off.
// Dates known but no bill selected: the label reads N/A, the blank page shows, and adding is on.
// Dates unknown: N/A and the blank page again, adding is off, and showSubTabView carries false.
void UtilityBillsInspectorView::updateRunPeriodDates() {
  const std::optional<QString> dates = runPeriodDates();
  const bool editing = dates && billSelected();
  m_runPeriodDates->setText(editing ? *dates : tr("N/A"));
  m_stackedWidget->setCurrentIndex(editing ? m_visibleWidgetIndex : m_hiddenWidgetIndex);
  // Without the dates no bill can be calibrated against, so none is added.
  emit enableAddNewObjectButton(dates.has_value() && !editing);
  emit showSubTabView(dates.has_value());
}

// Made for the format and fuel of the moment; the labels for energy use and peak are kept so that
// a change of unit can rewrite them in place.
void UtilityBillsInspectorView::createBillingPeriodHeaderWidget() {
  m_billingPeriodHeaderWidget = new QWidget();
  auto* layout = new QHBoxLayout(m_billingPeriodHeaderWidget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);
  const auto add = [&](QLabel* label) { layout->addWidget(label, 0, leftTop); };

  switch (m_billFormat) {
    case BillFormat::StartDateEndDate:
      add(columnHeading(tr("Start Date"), firstDateColumnWidth));
      add(columnHeading(tr("End Date"), firstDateColumnWidth));
      break;
    case BillFormat::StartDateNumberOfDays:
      add(columnHeading(tr("Start Date"), firstDateColumnWidth));
      add(columnHeading(tr("Billing Period Days"), columnWidth));
      break;
    case BillFormat::EndDateNumberOfDays:
      add(columnHeading(tr("End Date"), firstDateColumnWidth));
      add(columnHeading(tr("Billing Period Days"), columnWidth));
      break;
    default:
      BOOST_ASSERT(false);
  }
  m_energyUseUnits = m_consumptionUnits->currentText();
  m_energyUseLabel = columnHeading(tr("Energy Use (") + m_energyUseUnits + ")", columnWidth);
  add(m_energyUseLabel);
  if (m_utilityBill && m_utilityBill->fuelType() == FuelType::Electricity) {
    m_peakUnits = m_peakDemandUnits->currentText();
    m_peakLabel = columnHeading(tr("Peak (") + m_peakUnits + ")", columnWidth);
    add(m_peakLabel);
  }
  add(columnHeading(tr("Cost"), columnWidth));
  add(columnHeading(QString(), 0));
}

void UtilityBillsInspectorView::addBillingPeriodWidget(const model::BillingPeriod& billingPeriod) {
  if (!m_utilityBill) {
    return;
  }
  // The layout holds nothing but the heading and the rows, so a count of 0 means the heading is
  // missing. Deleting a widget also takes it out of its layout, which brings the count back to 0
  // after deleteBillingPeriodWidgets.
  if (m_billingPeriodLayout->count() == 0) {
    createBillingPeriodHeaderWidget();
    m_billingPeriodLayout->addWidget(m_billingPeriodHeaderWidget);
  }
  auto* row = new BillingPeriodWidget(billingPeriod, m_utilityBill->fuelType(), m_billFormat);
  // The id is the number of buttons already in the group, so the first row gets 0 and the
  // thirteenth 12, the same as the position of its period. This holds only while single rows are
  // removed from the end; a gap in the middle would give two buttons one id.
  m_deleteButtonGroup->addButton(row->deleteButton(), static_cast<int>(m_deleteButtonGroup->buttons().size()));
  m_billingPeriodWidgets.push_back(row);
  m_billingPeriodLayout->addWidget(row);
}

void UtilityBillsInspectorView::addBillingPeriodWidgets() {
  if (!m_utilityBill) {
    return;
  }
  for (const auto& billingPeriod : m_utilityBill->billingPeriods()) {
    addBillingPeriodWidget(billingPeriod);
  }
}

// Each row lets go of its bindings before it is deleted. The two labels are children of the
// heading and die with it, so their pointers are cleared: a change of unit can still call the
// slots that write to them.
void UtilityBillsInspectorView::deleteBillingPeriodWidgets() {
  for (BillingPeriodWidget* row : m_billingPeriodWidgets) {
    row->unbindEditors();
    delete row;
  }
  m_billingPeriodWidgets.clear();
  delete m_billingPeriodHeaderWidget;
  m_billingPeriodHeaderWidget = nullptr;
  m_energyUseLabel = nullptr;
  m_peakLabel = nullptr;
}

void UtilityBillsInspectorView::refillBillingPeriodWidgets() {
  const std::vector<model::BillingPeriod> periods =
    m_utilityBill ? m_utilityBill->billingPeriods() : std::vector<model::BillingPeriod>();
  const bool electric = m_utilityBill && m_utilityBill->fuelType() == FuelType::Electricity;
  // Building and styling three dozen rows of editors costs far more than
  // binding them again, so rows of the same shape (the format is the page's,
  // the peak column comes with electricity) take the new bill's periods.
  if (m_rebuildPending || periods.empty() || m_billingPeriodWidgets.empty() ||
      (m_billingPeriodWidgets.front()->peakEdit() != nullptr) != electric) {
    // While a rebuild is pending, the rows are disabled and their buttons have left the group, so
    // binding them again would leave them dead on the page. A bill without periods ends up here
    // too and loses the heading with the rows.
    deleteBillingPeriodWidgets();
    addBillingPeriodWidgets();
    return;
  }
  // Surplus rows go from the end, which keeps the button ids without gaps. From 12 rows to a bill
  // of 10 periods, ids 10 and 11 go and ten rows are bound again; to a bill of 14, twelve are
  // bound again and two are added.
  while (m_billingPeriodWidgets.size() > periods.size()) {
    BillingPeriodWidget* row = m_billingPeriodWidgets.back();
    m_billingPeriodWidgets.pop_back();
    row->unbindEditors();
    delete row;
  }
  for (std::size_t i = 0; i < periods.size(); ++i) {
    if (i < m_billingPeriodWidgets.size()) {
      m_billingPeriodWidgets[i]->rebind(periods[i]);
    } else {
      addBillingPeriodWidget(periods[i]);
    }
  }
}

// The flag merges several requests into one rebuild. Passing this as the context cancels the timer
// if the view is destroyed first. The lambda reads m_utilityBill when it runs, so a bill chosen in
// the meantime is the one shown.
void UtilityBillsInspectorView::rebuildBillingPeriodWidgets() {
  if (m_rebuildPending) {
    return;
  }
  m_rebuildPending = true;
  QTimer::singleShot(0, this, [this] {
    m_rebuildPending = false;
    deleteBillingPeriodWidgets();
    addBillingPeriodWidgets();
  });
}

void UtilityBillsInspectorView::addBillingPeriod(bool /*checked*/) {
  if (!m_utilityBill) {
    return;
  }
  const model::BillingPeriod billingPeriod = m_utilityBill->addBillingPeriod();
  // Past the last year the bill takes, nothing was added; a pending rebuild
  // shows the new period with the others.
  if (billingPeriod.empty() || m_rebuildPending) {
    return;
  }
  // The new row takes the next id, so its delete button finds the right period provided that the
  // bill lists the new period last.
  addBillingPeriodWidget(billingPeriod);
}

void UtilityBillsInspectorView::deleteBillingPeriod(int index) {
  if (!m_utilityBill) {
    return;
  }
  const auto billingPeriods = m_utilityBill->billingPeriods();
  if (index < 0 || static_cast<std::size_t>(index) >= billingPeriods.size()) {
    return;
  }
  // The index is a position among the billing periods, while erasing needs the period's own group
  // index, so it is looked up before the bill changes.
  const unsigned groupIndex = billingPeriods[static_cast<std::size_t>(index)].groupIndex();
  // The clicked button is still emitting, so no row goes now. The rows let
  // go of their buttons and editors while every period still sits where
  // its row thinks (an unfinished edit lands in its own period); they wait,
  // disabled, for the rebuild.
  for (QAbstractButton* button : m_deleteButtonGroup->buttons()) {
    // buttons() returns a list of its own, so removing from the group does not disturb this loop.
    // Out of the group, a further click no longer reaches this slot with an id that has gone
    // stale.
    m_deleteButtonGroup->removeButton(button);
  }
  for (BillingPeriodWidget* row : m_billingPeriodWidgets) {
    row->unbindEditors();
    row->setEnabled(false);
  }
  m_utilityBill->eraseExtensibleGroup(groupIndex);
  // After the period at index 2 of 5 is erased, those at 3 and 4 move to 2 and 3; the rebuild
  // numbers the buttons 0 to 3 to match.
  rebuildBillingPeriodWidgets();
}

// An index outside 0 to 2 keeps the former format, and the rows are still rebuilt. A row cannot
// change its date columns once made, so a new format means a new heading and new rows.
void UtilityBillsInspectorView::setBillFormat(int index) {
  if (index >= 0 && index <= 2) {
    m_billFormat = static_cast<BillFormat>(index);
  } else {
    BOOST_ASSERT(false);
  }
  deleteBillingPeriodWidgets();
  addBillingPeriodWidgets();
}

void UtilityBillsInspectorView::setBillFormat(BillFormat billFormat) {
  m_billFormat = billFormat;
  deleteBillingPeriodWidgets();
  addBillingPeriodWidgets();
}

// Called whenever the unit box changes its text, which also keeps the heading right when reused
// rows pass to a bill with another unit. Before any row exists there is no label, and just the
// text is stored.
void UtilityBillsInspectorView::updateEnergyUseLabelText(const QString& text) {
  m_energyUseUnits = text;
  if (m_energyUseLabel != nullptr) {
    m_energyUseLabel->setText(tr("Energy Use (") + text + ")");
  }
}

// The label is null for fuels other than electricity, whose rows have no peak column.
void UtilityBillsInspectorView::updatePeakLabelText(const QString& text) {
  m_peakUnits = text;
  if (m_peakLabel != nullptr) {
    m_peakLabel->setText(tr("Peak (") + text + ")");
  }
}

void UtilityBillsInspectorView::deleteAllWidgetsAndLayoutItems(QLayout* layout, bool deleteWidgets) {
  if (layout == nullptr) {
    return;
  }
  // takeAt hands over ownership of the item, so it is deleted here. Taking index 0 until null
  // comes back empties the layout without any shifting index. When deleteWidgets is false, nested
  // layouts are emptied the same way and the widgets stay with their parents.
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (deleteWidgets) {
      delete item->widget();
    } else if (QLayout* inner = item->layout()) {
      deleteAllWidgetsAndLayoutItems(inner, false);
    }
    delete item;
  }
}

// -- UtilityBillsView ---------------------------------------------------------

UtilityBillsView::UtilityBillsView(const model::Model& model, QWidget* parent)
  : ModelSubTabView(new UtilityBillAllFuelTypesListView(utilityBillFuelTypes(), model, true,
                                                        VTItemType::CollapsibleListHeader, parent),
                    new UtilityBillsInspectorView(model, parent), false, parent) {
  // The cast holds because the initializer above passed in an inspector of exactly this type.
  // Connecting signal to signal lets listeners depend on the page alone.
  connect(static_cast<UtilityBillsInspectorView*>(modelObjectInspectorView()),
          &UtilityBillsInspectorView::enableAddNewObjectButton, this, &UtilityBillsView::enableAddNewObjectButton);
}

}  // namespace vantora
