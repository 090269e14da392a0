/*
 * Builds each page and sub-view in its constructor, top to bottom in the order the user sees, from
 * a few shared layout helpers. Labels for model data start blank or with a placeholder and
 * switchers get no view here; the public members are the way to fill them later. Combos with fixed
 * choices take their entries from the tables below, while the control zone combos start without
 * entries. Most widgets are made without a parent and get one when their layout is joined to a
 * view, so a widget left out of a layout would have no owner.
 */
#include "HVACControlsViews.hpp"

#include <vantora_lib/pages/PageParts.hpp>

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>

#include <QBoxLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>

#include <utility>

namespace vantora {

namespace {

  // One choice of a combo: data is the key stored with the entry, text is what the user reads.
  struct ComboEntry
  {
    const char* data;
    const char* text;
  };

  // Code that looks an entry up by key depends on data, so text can be reworded freely but data
  // cannot. Row order becomes index order: "StayOff" is index 0 and "CycleOnAny" is index 1.
  constexpr ComboEntry kNightCycleEntries[] = {
    {"StayOff", "Follow the HVAC Operation Schedule"},
    {"CycleOnAny", "Cycle on Full System if Heating or Cooling Required"},
    {"CycleOnAnyZoneFansOnly", "Cycle on Zone Terminal Units if Heating or Cooling Required"},
  };

  constexpr ComboEntry kEconomizerEntries[] = {
    {"FixedDryBulb", "Fixed Dry Bulb"},
    {"FixedEnthalpy", "Fixed Enthalpy"},
    {"DifferentialDryBulb", "Differential Dry Bulb"},
    {"DifferentialEnthalpy", "Differential Enthalpy"},
    {"FixedDewPointAndDryBulb", "Fixed Dewpoint and Dry Bulb"},
    {"ElectronicEnthalpy", "ElectronicEnthalpy"},
    {"DifferentialDryBulbAndEnthalpy", "Differential Dry Bulb and Enthalpy"},
    {"NoEconomizer", "No Economizer"},
  };

  constexpr ComboEntry kVentilationMethodEntries[] = {
    {"ZoneSum", "Zone Sum"},
    {"VentilationRateProcedure", "Ventilation Rate Procedure"},
    {"IndoorAirQualityProcedure", "Indoor Air Quality Procedure"},
    {"ProportionalControl", "Proportional Control"},
  };

  // An unbound application combo, usable at once: it is locked until bound otherwise.
  template <std::size_t N>
  VTComboBox2* choiceComboBox(const ComboEntry (&entries)[N]) {
    auto* comboBox = new VTComboBox2(nullptr, false);
    comboBox->setLocked(false);
    for (const auto& entry : entries) {
      // Inserting at count() appends, so the combo keeps the table's order. N is deduced from the
      // array, so a new table row appears without any other change.
      comboBox->insertItem(comboBox->count(), QIcon(), QString::fromUtf8(entry.text), QString::fromUtf8(entry.data));
    }
    return comboBox;
  }

  QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    // The object name is a hook for style sheets, which can select it as #H1. Several labels on a
    // page share it, so it cannot serve to find one particular label.
    label->setObjectName(QStringLiteral("H1"));
    return label;
  }

  QFrame* rule() {
    auto* line = new QFrame();
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
  }

  VTViewSwitcher* fixedHeightSwitcher(QSizePolicy::Policy horizontal = QSizePolicy::Preferred) {
    auto* switcher = new VTViewSwitcher();
    // The fixed vertical policy holds the switcher to the height its content asks for, so spare
    // page height does not stretch it.
    switcher->setSizePolicy(horizontal, QSizePolicy::Fixed);
    return switcher;
  }

  QHBoxLayout* rowLayout(int spacing) {
    // Made without a parent: the widgets added to the row get theirs when the row is added to a
    // column that is installed on a widget.
    auto* layout = new QHBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
  }

  // The scrolling frame of both loop pages; returns the inner column.
  QVBoxLayout* pageColumn(QScrollArea& page) {
    auto* inner = new QWidget();
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(10);
    layout->setAlignment(Qt::AlignTop);
    // The inner widget must already have its layout here; with a layout added after setWidget,
    // QScrollArea would not show it. The scroll area owns the inner widget from now on.
    page.setWidget(inner);
    // Lets the inner widget follow the width of the viewport, which the stretches and wrapped
    // labels in it need in order to adapt to the page.
    page.setWidgetResizable(true);
    page.setFrameShape(QFrame::NoFrame);
    return layout;
  }

  // The column of a small sub-view.
  QVBoxLayout* viewColumn(QWidget& view, bool alignTop, int spacing = 10) {
    // Passing the view installs the layout on it. A widget takes only one layout, so this may run
    // once per view.
    auto* layout = new QVBoxLayout(&view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    if (alignTop) {
      // Keeps the rows together at the top when the view is given more height than they need.
      layout->setAlignment(Qt::AlignTop);
    }
    return layout;
  }

  QLabel* wrappedLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
  }

  // A description over the "Control Zone" row; returns the row's combo.
  VTComboBox2* controlZoneView(QWidget& view, bool alignTop, const QString& description) {
    auto* layout = viewColumn(view, alignTop);
    layout->addWidget(new QLabel(description));
    auto* row = rowLayout(10);
    row->addWidget(pages::pageHeading(QStringLiteral("Control Zone")));
    auto* comboBox = new VTComboBox2(nullptr, false);
    // The zone entries are put in without binding the combo, so it needs the same unlocking as in
    // choiceComboBox.
    comboBox->setLocked(false);
    row->addWidget(comboBox);
    // Takes the spare width, so the combo stays next to its caption.
    row->addStretch();
    layout->addLayout(row);
    return comboBox;
  }

  // Hidden until a loop without an end node is shown.
  QLabel* makeMissingEndNodesLabel() {
    auto* label = wrappedLabel(QString());
    label->setStyleSheet(QStringLiteral("QLabel { color : #b00000; }"));
    // Hidden explicitly, since a child would otherwise appear together with its page. While hidden
    // it takes no room in the column.
    label->hide();
    return label;
  }

  // The switcher parameter is a reference to the page's own pointer, so the assignment below sets
  // that member. Call this last for a page: anything added after the closing stretch would be
  // pushed to the bottom.
  void addAvailabilityManagerSection(QVBoxLayout& layout, VTViewSwitcher*& switcher) {
    layout.addWidget(heading(QStringLiteral("Availability Managers")));
    layout.addWidget(pages::pageHeading(QStringLiteral("Availability Managers from highest precedence to lowest")));
    switcher = fixedHeightSwitcher();
    layout.addWidget(switcher);
    // Takes the room the content does not need, so that it stays at the top.
    layout.addStretch(1);
  }

}  // namespace

HVACAirLoopControlsView::HVACAirLoopControlsView() {
  auto* layout = pageColumn(*this);

  systemNameLabel = heading(QStringLiteral("HVAC System"));
  layout->addWidget(systemNameLabel);
  missingEndNodesLabel = makeMissingEndNodesLabel();
  layout->addWidget(missingEndNodesLabel);

  auto* typesRow = rowLayout(5);
  typesRow->addWidget(pages::pageHeading(QStringLiteral("Cooling Type: ")));
  coolingTypeLabel = new QLabel();
  typesRow->addWidget(coolingTypeLabel);
  // This stretch and the one at the end of the row share the spare width, which sets the heating
  // pair apart from the cooling pair.
  typesRow->addStretch();
  typesRow->addWidget(pages::pageHeading(QStringLiteral("Heating Type: ")));
  heatingTypeLabel = new QLabel();
  typesRow->addWidget(heatingTypeLabel);
  typesRow->addStretch();
  layout->addLayout(typesRow);
  layout->addWidget(rule());

  layout->addWidget(heading(QStringLiteral("Time of Operation")));
  layout->addWidget(pages::pageHeading(QStringLiteral("HVAC Operation Schedule")));
  // Gives the operation schedule's drop zone a fixed place in the column, so it can be swapped
  // later without rebuilding the page.
  timeOfOperationViewSwitcher = fixedHeightSwitcher();
  layout->addWidget(timeOfOperationViewSwitcher);
  layout->addWidget(pages::pageHeading(QStringLiteral("Use Night Cycle")));
  auto* nightCycleRow = rowLayout(5);
  nightCycleComboBox = choiceComboBox(kNightCycleEntries);
  nightCycleRow->addWidget(nightCycleComboBox);
  nightCycleRow->addStretch();
  layout->addLayout(nightCycleRow);
  layout->addWidget(rule());

  layout->addWidget(heading(QStringLiteral("Supply Air Temperature")));
  supplyAirTemperatureViewSwitcher = fixedHeightSwitcher();
  layout->addWidget(supplyAirTemperatureViewSwitcher);
  layout->addWidget(rule());

  layout->addWidget(heading(QStringLiteral("Mechanical Ventilation")));
  ventilationViewSwitcher = fixedHeightSwitcher();
  layout->addWidget(ventilationViewSwitcher);
  layout->addWidget(rule());

  addAvailabilityManagerSection(*layout, availabilityManagerViewSwitcher);
}

HVACPlantLoopControlsView::HVACPlantLoopControlsView() {
  auto* layout = pageColumn(*this);

  systemNameLabel = heading(QStringLiteral("HVAC System"));
  layout->addWidget(systemNameLabel);
  missingEndNodesLabel = makeMissingEndNodesLabel();
  layout->addWidget(missingEndNodesLabel);

  auto* typeRow = rowLayout(5);
  typeRow->addWidget(pages::pageHeading(QStringLiteral("Plant Loop Type: ")));
  plantLoopTypeLabel = new QLabel();
  typeRow->addWidget(plantLoopTypeLabel);
  typeRow->addStretch();
  layout->addLayout(typeRow);
  layout->addWidget(rule());

  layout->addWidget(heading(QStringLiteral("Plant Equipment Operation Schemes")));
  auto* columns = rowLayout(5);
  // Pairs each caption with the address of the member that will point to its label, because the
  // labels do not exist yet. The first pass of the loop makes a label, stores it in
  // heatingComponentsLabel and puts it under "Heating Components:". A row left out of this table
  // would leave its member uninitialised.
  const std::pair<const char*, QLabel**> lists[] = {
    {"Heating Components:", &heatingComponentsLabel},
    {"Cooling Components:", &coolingComponentsLabel},
    {"Setpoint Components:", &setpointComponentsLabel},
    {"Uncontrolled Components:", &uncontrolledComponentsLabel},
  };
  for (const auto& [caption, label] : lists) {
    auto* column = new QVBoxLayout();
    column->addWidget(pages::pageHeading(QString::fromUtf8(caption)));
    *label = new QLabel();
    column->addWidget(*label);
    // The lists can differ in length; the stretch keeps a short one directly under its caption
    // instead of spreading it over the height of the longest.
    column->addStretch();
    columns->addLayout(column);
  }
  layout->addLayout(columns);
  layout->addWidget(rule());

  addAvailabilityManagerSection(*layout, availabilityManagerViewSwitcher);
}

MechanicalVentilationView::MechanicalVentilationView() {
  auto* layout = viewColumn(*this, true);

  auto* economizerRow = new QHBoxLayout();
  economizerRow->setSpacing(10);
  economizerRow->addWidget(pages::pageHeading(QStringLiteral("Economizer")));
  economizerComboBox = choiceComboBox(kEconomizerEntries);
  economizerRow->addWidget(economizerComboBox);
  economizerRow->addStretch();
  layout->addLayout(economizerRow);

  auto* methodRow = new QHBoxLayout();
  methodRow->setSpacing(10);
  auto* methodLabel = pages::pageHeading(QStringLiteral("Ventilation Calculation Method"));
  // The caption is hidden along with its combo. It is not kept in a member, so showing the combo
  // alone would leave it without a caption.
  methodLabel->hide();
  methodRow->addWidget(methodLabel);
  ventilationCalcMethodComboBox = choiceComboBox(kVentilationMethodEntries);
  // Disabled as well as hidden, so showing the combo is not enough to let the user change it.
  ventilationCalcMethodComboBox->setEnabled(false);
  ventilationCalcMethodComboBox->hide();
  methodRow->addWidget(ventilationCalcMethodComboBox);
  methodRow->addStretch();
  layout->addLayout(methodRow);

  auto* dcvRow = new QHBoxLayout();
  dcvRow->setSpacing(10);
  dcvRow->addWidget(pages::pageHeading(QStringLiteral("Demand Controlled Ventilation")));
  demandControlledVentilationSwitch = new VTSwitch2(nullptr);
  dcvRow->addWidget(demandControlledVentilationSwitch);
  dcvRow->addStretch();
  layout->addLayout(dcvRow);
}

NoMechanicalVentilationView::NoMechanicalVentilationView() {
  auto* layout = viewColumn(*this, false, 5);
  layout->addWidget(new QLabel(QStringLiteral("This system configuration does not provide mechanical ventilation")));
}

// The helper runs while the member is being initialised. That works because it uses only the
// QWidget base, which is complete by then, and it returns the combo it has placed in the view.
SingleZoneReheatSPMView::SingleZoneReheatSPMView()
  : controlZoneComboBox(controlZoneView(
      *this, true, QStringLiteral("Supply temperature is controlled by a \"SingleZoneReheat\" setpoint manager."))) {}

// Same layout as the single zone view, but without the top alignment.
AirLoopHVACUnitaryHeatPumpAirToAirControlView::AirLoopHVACUnitaryHeatPumpAirToAirControlView()
  : controlZoneComboBox(controlZoneView(
      *this, false,
      QStringLiteral("Supply air temperature is managed by the \"AirLoopHVACUnitaryHeatPumpAirToAir\" component."))) {}

ScheduledSPMView::ScheduledSPMView() {
  auto* layout = viewColumn(*this, false);
  layout->addWidget(
    new QLabel(QStringLiteral("Supply air temperature is controlled by a scheduled setpoint manager.")));
  layout->addWidget(pages::pageHeading(QStringLiteral("Supply Air Temperature Schedule")));
  // Fixed in width too, so the schedule's drop zone keeps its own width instead of spreading
  // across the page.
  supplyAirTemperatureViewSwitcher = fixedHeightSwitcher(QSizePolicy::Fixed);
  layout->addWidget(supplyAirTemperatureViewSwitcher);
}

FollowOATempSPMView::FollowOATempSPMView() {
  // The returned layout need not be kept: it is already installed on the view, which owns it and
  // the label.
  viewColumn(*this, false)
    ->addWidget(new QLabel(QStringLiteral("Supply air temperature follows the outdoor air temperature.")));
}

OAResetSPMView::OAResetSPMView() {
  viewColumn(*this, true)
    ->addWidget(
      new QLabel(QStringLiteral("Supply temperature is controlled by an outdoor air reset setpoint manager.")));
}

NoSupplyAirTempControlView::NoSupplyAirTempControlView() {
  // The label wraps, so this long sentence does not force a large minimum width on the page.
  viewColumn(*this, false)
    ->addWidget(wrappedLabel(QStringLiteral(
      "Unknown or missing supply air temperature control.  Try adding a setpoint manager to your air system.")));
}

}  // namespace vantora
