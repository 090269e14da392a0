/*
 * Builds the form for a model's life cycle cost parameters and ties it to that one object.
 * Construction has two steps: createWidgets makes the controls, then attach binds the editors to
 * getters and setters and shows the stored choices. The radio buttons are not bound; their click
 * handlers write to the model and also adjust the form, by opening or closing the discount rate or
 * by turning the page of the stack. Button ids, page indexes and switch cases share the numbers 0
 * and 1, so they must be changed together.
 */
#include "LifeCycleCostsView.hpp"

#include <model_editor/DesktopServices.hpp>

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/editors/VTIntegerEdit2.hpp>

#include <roriruveru/core/StringHelpers.hpp>

#include <boost/assert.hpp>

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace vantora {

namespace {

  using Parameters = model::LifeCycleCostParameters;

  // The form is in English only: its texts name federal programmes.
  const char* const kFemp = "FEMP";
  // Like kFemp this is a value of the model, compared with analysisType() and passed to
  // setAnalysisType(). It is separate from the button's caption, which may change without touching
  // it.
  const char* const kCustom = "Custom";
  constexpr int editWidth = 150;

  struct InflationRate
  {
    const char* label;
    // An empty optional stands for a rate that has not been set, which is different from a rate of
    // 0.
    std::optional<double> (Parameters::*get)() const;
    bool (Parameters::*set)(double);
    void (Parameters::*reset)();
  };

  // In the order of the grid, four to a row.
  const std::array<InflationRate, LifeCycleCostsView::inflationRateCount> inflationRates = {{
    {"Electricity (fraction)", &Parameters::electricityInflation, &Parameters::setElectricityInflation,
     &Parameters::resetElectricityInflation},
    {"Natural Gas (fraction)", &Parameters::naturalGasInflation, &Parameters::setNaturalGasInflation,
     &Parameters::resetNaturalGasInflation},
    {"Steam (fraction)", &Parameters::steamInflation, &Parameters::setSteamInflation,
     &Parameters::resetSteamInflation},
    {"Gasoline (fraction)", &Parameters::gasolineInflation, &Parameters::setGasolineInflation,
     &Parameters::resetGasolineInflation},
    {"Diesel (fraction)", &Parameters::dieselInflation, &Parameters::setDieselInflation,
     &Parameters::resetDieselInflation},
    {"Propane (fraction)", &Parameters::propaneInflation, &Parameters::setPropaneInflation,
     &Parameters::resetPropaneInflation},
    {"Coal (fraction)", &Parameters::coalInflation, &Parameters::setCoalInflation, &Parameters::resetCoalInflation},
    {"Fuel Oil #1 (fraction)", &Parameters::fuelOil1Inflation, &Parameters::setFuelOil1Inflation,
     &Parameters::resetFuelOil1Inflation},
    {"Fuel Oil #2 (fraction)", &Parameters::fuelOil2Inflation, &Parameters::setFuelOil2Inflation,
     &Parameters::resetFuelOil2Inflation},
    {"Water (fraction)", &Parameters::waterInflation, &Parameters::setWaterInflation,
     &Parameters::resetWaterInflation},
  }};

  // The style is stored as the object name, by which a Qt style sheet can pick out the label.
  QLabel* heading(const char* text, const char* style = "H2") {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setObjectName(QString::fromLatin1(style));
    return label;
  }

  // A labelled editor, above a stretch when asked.
  QVBoxLayout* labelled(QLabel* label, QWidget* editor, int spacing, bool stretch) {
    // The layout is returned without a parent. The caller must add it to another layout, which
    // then takes it over, and the label and editor get their parent widget through it.
    auto* column = new QVBoxLayout();
    column->setSpacing(spacing);
    column->addWidget(label);
    column->addWidget(editor);
    if (stretch) {
      column->addStretch();
    }
    return column;
  }

  std::function<bool(double)> doubleSetter(Parameters parameters, bool (Parameters::*set)(double)) {
    // The lambda keeps its own Parameters, so it does not refer back to the view. It is mutable
    // because the setter is not a const member and would not compile on a const copy.
    return [parameters, set](double value) mutable { return (parameters.*set)(value); };
  }

}  // namespace

QString LifeCycleCostsView::fempUrl() {
  return QStringLiteral("https://www.energy.gov/femp/building-life-cycle-cost-programs");
}

LifeCycleCostsView::LifeCycleCostsView(const model::Model& model, QWidget* parent)
  : QWidget(parent), m_model(model), m_lifeCycleCostParameters(model.getUniqueModelObject<Parameters>()) {
  // The order is fixed: attach uses the editor, group and stack pointers that createWidgets
  // assigns.
  createWidgets();
  attach();
}

void LifeCycleCostsView::createWidgets() {
  auto* mainLayout = new QVBoxLayout();
  mainLayout->setContentsMargins(10, 10, 10, 10);
  mainLayout->setSpacing(20);
  setLayout(mainLayout);

  auto* header = new QVBoxLayout();
  header->setSpacing(10);
  header->addWidget(heading("Life Cycle Cost Parameters"));
  header->addWidget(heading("Performed using constant dollar methodology.  The base date and service date are "
                            "assumed to be January 1, 2012.",
                            "H3"));
  // Both %1 markers are filled by the single arg() call, once as the target and once as the
  // visible text. The address is escaped because it lands inside HTML.
  auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(fempUrl().toHtmlEscaped()));
  link->setObjectName(QStringLiteral("FempLink"));
  link->setTextFormat(Qt::RichText);
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // Through the desktop service, which tests replace: no browser opens in them.
  link->setOpenExternalLinks(false);
  connect(link, &QLabel::linkActivated, this, &LifeCycleCostsView::onFempLinkActivated);
  header->addWidget(link);
  mainLayout->addLayout(header);

  auto* analysisType = new QVBoxLayout();
  analysisType->setSpacing(5);
  analysisType->addWidget(heading("Analysis Type"));
  m_fempGroup = new QButtonGroup(this);
  auto* femp = new QRadioButton(QStringLiteral("Federal Energy Management Program (FEMP)"));
  auto* custom = new QRadioButton(QStringLiteral("Custom"));
  // The ids are set by hand because attach, showAnalysisType and fempGroupClicked rely on 0 for
  // FEMP and 1 for Custom. Ids that Qt assigns itself are negative and would match neither.
  m_fempGroup->addButton(femp, 0);
  m_fempGroup->addButton(custom, 1);
  analysisType->addWidget(femp);
  analysisType->addWidget(custom);
  mainLayout->addLayout(analysisType);

  auto* studyGrid = new QGridLayout();
  studyGrid->setContentsMargins(0, 0, 0, 0);
  studyGrid->setSpacing(10);
  m_analysisLengthEdit = new VTIntegerEdit2();
  m_analysisLengthEdit->setFixedWidth(editWidth);
  studyGrid->addLayout(labelled(heading("Analysis Length (Years)"), m_analysisLengthEdit, 10, false), 0, 0,
                       Qt::AlignLeft);
  m_realDiscountRateLabel = heading("Real Discount Rate (fraction)");
  m_realDiscountRateEdit = new VTDoubleEdit2();
  m_realDiscountRateEdit->setFixedWidth(editWidth);
  studyGrid->addLayout(labelled(m_realDiscountRateLabel, m_realDiscountRateEdit, 5, false), 0, 1, Qt::AlignLeft);
  // Column 100 lies far to the right of the columns in use and takes up the spare width, which
  // keeps the editors together on the left.
  studyGrid->setColumnStretch(100, 100);
  mainLayout->addLayout(studyGrid);

  auto* nist = new QVBoxLayout();
  nist->setSpacing(5);
  nist->addWidget(heading("Use National Institute of Standards and Technology (NIST) Fuel Escalation Rates"));
  m_nistGroup = new QButtonGroup(this);
  auto* yes = new QRadioButton(QStringLiteral("Yes"));
  auto* no = new QRadioButton(QStringLiteral("No"));
  // Yes is 0 and No is 1, the same numbers as the stack pages below, so an id can be used directly
  // as a page index.
  m_nistGroup->addButton(yes, 0);
  m_nistGroup->addButton(no, 1);
  nist->addWidget(yes);
  nist->addWidget(no);
  mainLayout->addLayout(nist);

  m_nistStack = new QStackedWidget();
  // The order of these two calls gives the pages their indexes: 0 for the NIST region and sector,
  // 1 for the separate inflation rates.
  m_nistStack->addWidget(createNistWidget());
  m_nistStack->addWidget(createInflationWidget());
  mainLayout->addWidget(m_nistStack);
  mainLayout->addStretch();

  // Only the user's clicks write; attach sets the buttons quietly.
  connect(m_fempGroup, &QButtonGroup::idClicked, this, &LifeCycleCostsView::fempGroupClicked);
  connect(m_nistGroup, &QButtonGroup::idClicked, this, &LifeCycleCostsView::nistGroupClicked);
}

// The widget is returned without a parent and becomes the stack's property when createWidgets adds
// it there. The same holds for the inflation page.
QWidget* LifeCycleCostsView::createNistWidget() {
  auto* widget = new QWidget();
  auto* grid = new QGridLayout(widget);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(10);
  m_nistRegionEdit = new VTComboBox2();
  m_nistSectorEdit = new VTComboBox2();
  grid->addLayout(labelled(heading("NIST Region"), m_nistRegionEdit, 5, true), 0, 0, Qt::AlignLeft);
  grid->addLayout(labelled(heading("NIST Sector"), m_nistSectorEdit, 5, true), 0, 1, Qt::AlignLeft);
  grid->setColumnStretch(100, 100);
  return widget;
}

QWidget* LifeCycleCostsView::createInflationWidget() {
  auto* widget = new QWidget();
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* column = new QVBoxLayout();
  column->addWidget(heading("Inflation Rates (Relative to general inflation)"));
  auto* grid = new QGridLayout();
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(10);
  for (std::size_t i = 0; i < inflationRates.size(); ++i) {
    auto* edit = new VTDoubleEdit2();
    edit->setFixedWidth(editWidth);
    // The position in this array is the position in inflationRates, and attach depends on that to
    // bind each editor to its own rate.
    m_inflationEdits[i] = edit;
    // Four editors fill a row, so index 5, Propane, goes to row 1, column 1, and index 9, Water,
    // to row 2, column 1.
    const int row = static_cast<int>(i / 4);
    const int col = static_cast<int>(i % 4);
    grid->addLayout(labelled(new QLabel(QString::fromUtf8(inflationRates[i].label)), edit, 5, true), row, col,
                    Qt::AlignLeft);
  }
  grid->setColumnStretch(100, 100);
  column->addLayout(grid);
  layout->addLayout(column);
  return widget;
}

void LifeCycleCostsView::attach() {
  // The pointer is dereferenced unchecked, so the parameters object must have been obtained by the
  // constructor. The lambdas below each capture this local by value, as it is gone once attach
  // returns.
  Parameters parameters = *m_lifeCycleCostParameters;

  const std::function<std::string(std::string)> toText = [](std::string value) { return toString(value); };
  m_nistRegionEdit->bind<std::string>(
    parameters, toText, [] { return Parameters::validNistRegionValues(); },
    [parameters] { return parameters.nistRegion(); },
    [parameters](std::string value) mutable { return parameters.setNISTRegion(value); });
  m_nistSectorEdit->bind<std::string>(
    parameters, toText, [] { return Parameters::validNistSectorValues(); },
    [parameters] { return parameters.nistSector(); },
    [parameters](std::string value) mutable { return parameters.setNISTSector(value); });

  m_analysisLengthEdit->bind(
    parameters, {[parameters] { return parameters.lengthOfStudyPeriodInYears(); },
                 [parameters](int years) mutable { return parameters.setLengthOfStudyPeriodInYears(years); },
                 {.reset = [parameters]() mutable { parameters.resetLengthOfStudyPeriodInYears(); }}});
  // Bound without a reset, unlike the analysis length and the inflation rates, so this editor has
  // no way back to a default.
  m_realDiscountRateEdit->bind(parameters, {[parameters] { return parameters.realDiscountRate(); },
                                            doubleSetter(parameters, &Parameters::setRealDiscountRate)});

  for (std::size_t i = 0; i < inflationRates.size(); ++i) {
    const InflationRate& rate = inflationRates[i];
    // The member pointers are copied into the lambdas instead of capturing `rate`, which is a
    // reference that ends with each turn of the loop.
    m_inflationEdits[i]->bind(
      parameters, {[parameters, get = rate.get] { return (parameters.*get)(); }, doubleSetter(parameters, rate.set),
                   {.reset = [parameters, reset = rate.reset]() mutable { (parameters.*reset)(); }}});
  }

  BOOST_ASSERT(m_fempGroup->button(0));
  const std::string analysisType = parameters.analysisType();
  // setChecked does not emit idClicked, so fempGroupClicked does not run here and the state of the
  // discount rate has to be set by a call of its own. Nothing is written back to the model while
  // the form is being filled.
  if (analysisType == kFemp) {
    m_fempGroup->button(0)->setChecked(true);
    showAnalysisType(0);
  } else if (analysisType == kCustom) {
    m_fempGroup->button(1)->setChecked(true);
    showAnalysisType(1);
  } else {
    // Neither button, and the discount rate stays open: a click fixes it.
    BOOST_ASSERT(false);
  }

  BOOST_ASSERT(m_nistGroup->button(0));
  // True selects Yes and the NIST page, both numbered 0; false selects No and the inflation page,
  // both numbered 1.
  const int nistIndex = parameters.useNISTFuelEscalationRates() ? 0 : 1;
  m_nistGroup->button(nistIndex)->setChecked(true);
  showNistPage(nistIndex);
}

void LifeCycleCostsView::showAnalysisType(int index) {
  // FEMP fixes the discount rate; the analysis length stays open for both.
  const bool custom = index != 0;
  // Any index other than 0 counts as custom, so only FEMP closes the field. The label is switched
  // together with its editor.
  m_realDiscountRateLabel->setEnabled(custom);
  m_realDiscountRateEdit->setEnabled(custom);
}

void LifeCycleCostsView::showNistPage(int index) {
  // Any other index leaves the page that is already showing.
  if (index == 0 || index == 1) {
    m_nistStack->setCurrentIndex(index);
  }
}

void LifeCycleCostsView::fempGroupClicked(int index) {
  // The form is brought up to date first, then the type is written. Only the analysis type is set
  // here; the handler does not itself change the discount rate.
  showAnalysisType(index);
  switch (index) {
    case 0:
      m_lifeCycleCostParameters->setAnalysisType(kFemp);
      break;
    case 1:
      m_lifeCycleCostParameters->setAnalysisType(kCustom);
      break;
    default:
      // createWidgets hands out only the ids 0 and 1. Another id stops a debug build, and where
      // asserts are compiled out it leaves the model as it was.
      BOOST_ASSERT(false);
  }
}

void LifeCycleCostsView::nistGroupClicked(int index) {
  showNistPage(index);
  switch (index) {
    case 0:
      // Only the flag is written. The handler does not clear the region, sector or inflation rates
      // on the page that goes out of sight.
      m_lifeCycleCostParameters->setUseNISTFuelEscalationRates(true);
      break;
    case 1:
      m_lifeCycleCostParameters->setUseNISTFuelEscalationRates(false);
      break;
    default:
      BOOST_ASSERT(false);
  }
}

void LifeCycleCostsView::onFempLinkActivated(const QString& link) {
  // `link` is the target of the clicked anchor, which createWidgets filled from fempUrl().
  DesktopServices::instance().openUrl(QUrl(link));
}

}  // namespace vantora
