/*
 * Builds the Site tab: a controller swaps sub-tab pages, and the first page edits the site,
 * climate zones, year settings and design days directly in the model. Choosing a weather file
 * copies it under the model's temporary folder, then rewrites the weather record, run period, year
 * and site from it. A design-day import reads the chosen file into a separate model, thins it
 * there and inserts what is left. A single page exists at a time, and the old one is destroyed
 * before the next is built. The two last-opened paths pass between successive pages through the
 * application settings.
 */
#include "LocationTabView.hpp"

#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/location/DesignDayGridView.hpp>
#include <vantora_lib/location/LifeCycleCostsView.hpp>
#include <vantora_lib/location/UtilityBillsController.hpp>
#include <vantora_lib/location/UtilityBillsView.hpp>
#include <vantora_lib/location/YearSettingsWidget.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DesktopServices.hpp>
#include <model_editor/DialogService.hpp>

#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/site/ClimateZones.hpp>
#include <roriruveru/model/site/DesignDay.hpp>
#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/model/simulation/RunPeriod.hpp>
#include <roriruveru/model/site/RunPeriodControlDaylightSavingTime.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/site/SizingPeriod.hpp>
#include <roriruveru/model/site/WeatherFile.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/filetypes/EpwFile.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <boost/assert.hpp>
#include <boost/filesystem.hpp>

#include <QComboBox>
#include <QDate>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace vantora {

namespace {

  // The constructor reads and the destructor writes under these same two keys, so changing a key's
  // text loses the path a user's settings already hold.
  const char* const kLastEpwKey = "m_lastEpwPathOpened";
  const char* const kLastDdyKey = "m_lastDdyPathOpened";

  // QSettings cannot be copied. Returning the temporary directly builds it in the caller's
  // variable, so the function must keep this single-expression form and not go through a named
  // local.
  QSettings settingsStore() {
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
  }

  // Both the import and the search for the model's weather file take the folder from here, so a
  // file that was copied in is looked for where it was put.
  path resourceFilesDir(const QString& modelTempDir) {
    return toPath(modelTempDir) / toPath(QStringLiteral("resources/files"));
  }

  // QLabel guesses the format by default and would interpret text that looks like markup. Plain
  // text shows it literally. The label starts without a parent and gets one when its layout is
  // installed on a widget.
  QLabel* plainLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
  }

  // Six significant digits, not six decimals: 39.742345 is shown as 39.7423 and 1829.0 as 1829. A
  // value of a million or more turns to exponent form, so 1234567 becomes 1.23457e+06.
  QString withValue(const QString& caption, double value) {
    return caption + QString::number(value, 'g', 6);
  }

}  // namespace

// The view sets up just the title and the sub-tab layout. LocationTabController adds the sub-tabs
// and supplies the pages, so the model and folder arguments are not used here.
LocationTabView::LocationTabView(const model::Model& /*model*/, const QString& /*modelTempDir*/, QWidget* parent)
  : MainTabView(tr("Site"), MainTabView::SUB_TABS, parent) {}

// The constructor uses this address twice in one label, as the link's target and as its visible
// text, so the two cannot drift apart.
QString LocationView::weatherDataUrl() {
  return QStringLiteral("https://energyplus.net/weather");
}

// Fetching the site and year description as unique objects means that opening the page can add
// them to the model. The widgets are then built from top to bottom, and the model's state is shown
// last, once the widgets it is written to exist.
LocationView::LocationView(bool isIP, const model::Model& model, const QString& modelTempDir, QWidget* parent)
  : QWidget(parent),
    m_model(model),
    m_site(model.getUniqueModelObject<model::Site>()),
    m_yearDescription(model.getUniqueModelObject<model::YearDescription>()),
    m_modelTempDir(modelTempDir),
    m_isIP(isIP) {
  {
    const QSettings settings = settingsStore();
    // A missing key yields an empty string, which the file handlers take to mean that no file has
    // been opened yet.
    m_lastEpwPathOpened = settings.value(kLastEpwKey, QString()).toString();
    m_lastDdyPathOpened = settings.value(kLastDdyKey, QString()).toString();
  }

  auto* mainLayout = new QVBoxLayout(this);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->setSpacing(0);

  auto* scrollArea = new QScrollArea();
  scrollArea->setFrameStyle(0);
  scrollArea->setContentsMargins(0, 0, 0, 0);
  scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The content widget follows the width of the viewport. Without this it would stay at its size
  // hint and the stretches in the rows below would have no spare room to take up.
  scrollArea->setWidgetResizable(true);
  scrollArea->setBackgroundRole(QPalette::NoRole);
  mainLayout->addWidget(scrollArea);

  // Built where it is shown, like the rest of the page, so that the grid's
  // combo boxes are styled once.
  auto* scrollWidget = new QWidget(scrollArea->viewport());
  scrollWidget->setObjectName(QStringLiteral("ScrollWidget"));
  // The selector names this one object, so the transparent background does not spread to the child
  // widgets. The name in the selector has to stay equal to the object name set just before.
  scrollWidget->setStyleSheet(QStringLiteral("QWidget#ScrollWidget { background: transparent; }"));
  auto* scrollLayout = new QVBoxLayout(scrollWidget);
  scrollLayout->setContentsMargins(0, 0, 0, 0);
  scrollLayout->setSpacing(0);
  // The content's layout has to be installed before the widget is handed over, or the scroll area
  // can show nothing. Rows added to that layout later still appear. The scroll area owns the
  // widget from here on.
  scrollArea->setWidget(scrollWidget);

  auto* topRow = new QHBoxLayout();
  topRow->setContentsMargins(0, 0, 0, 0);
  topRow->setSpacing(0);

  auto* leftColumn = new QVBoxLayout();
  leftColumn->setContentsMargins(7, 2, 7, 7);
  leftColumn->setSpacing(0);

  auto* siteGrid = new QGridLayout();
  siteGrid->setContentsMargins(7, 3, 7, 7);
  siteGrid->setSpacing(7);

  auto* climateGrid = new QGridLayout();
  climateGrid->setContentsMargins(7, 7, 7, 7);
  climateGrid->setSpacing(7);

  auto* yearColumn = new QVBoxLayout();
  yearColumn->setContentsMargins(0, 0, 0, 0);
  yearColumn->setSpacing(0);

  // Weather file row.
  auto* weatherRow = new QHBoxLayout();
  weatherRow->setContentsMargins(0, 0, 0, 0);
  weatherRow->setSpacing(7);
  auto* weatherLabel = new QLabel(tr("Weather File"));
  weatherLabel->setObjectName(QStringLiteral("H2"));
  // No caption is given here because refreshWeatherFileState picks it from whether the model's
  // weather file can be found.
  m_weatherFileBtn = new QPushButton(this);
  m_weatherFileBtn->setFlat(true);
  m_weatherFileBtn->setObjectName(QStringLiteral("StandardGrayButton"));
  connect(m_weatherFileBtn, &QPushButton::clicked, this, &LocationView::onWeatherFileBtnClicked);
  weatherRow->addWidget(weatherLabel, 0, Qt::AlignLeft);
  weatherRow->addWidget(m_weatherFileBtn, 0, Qt::AlignLeft);
  weatherRow->addStretch();
  leftColumn->addLayout(weatherRow);

  // Site name and values.
  auto* nameRow = new QHBoxLayout();
  nameRow->setContentsMargins(0, 0, 0, 0);
  nameRow->setSpacing(7);
  m_siteName = new QLineEdit();
  m_siteName->setObjectName(QStringLiteral("SiteName"));
  // textEdited fires for the user's typing but not for setText, so filling or clearing the field
  // from code does not write back to the site's name. With textChanged, clearSiteInfo would rename
  // the site in the model.
  connect(m_siteName, &QLineEdit::textEdited, this, &LocationView::onSiteNameChanged);
  nameRow->addWidget(new QLabel(tr("Name: ")), 0, Qt::AlignLeft);
  nameRow->addWidget(m_siteName, 0, Qt::AlignLeft);
  nameRow->addStretch();
  siteGrid->addLayout(nameRow, 0, 0);

  // These four captions are repeated in updateSiteInfo and clearSiteInfo, which replace the whole
  // label text. A changed caption has to be changed in all three places.
  m_latitudeLbl = plainLabel(tr("Latitude: "));
  m_longitudeLbl = plainLabel(tr("Longitude: "));
  m_elevationLbl = plainLabel(tr("Elevation: "));
  m_timeZoneLbl = plainLabel(tr("Time Zone: "));
  siteGrid->addWidget(m_latitudeLbl, 1, 0);
  siteGrid->addWidget(m_longitudeLbl, 2, 0);
  siteGrid->addWidget(m_elevationLbl, 3, 0);
  siteGrid->addWidget(m_timeZoneLbl, 4, 0);

  // The link opens through DesktopServices so that tests see it and no
  // browser starts.
  auto* weatherLink = new QLabel(QStringLiteral("%1<a href=\"%2\">%2</a>")
                                   .arg(tr("Download weather files at ").toHtmlEscaped(), weatherDataUrl()));
  weatherLink->setObjectName(QStringLiteral("WeatherDataLink"));
  weatherLink->setTextFormat(Qt::RichText);
  weatherLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // With external links switched on, QLabel would open the address itself and linkActivated would
  // not be emitted, so the handler would not run.
  weatherLink->setOpenExternalLinks(false);
  connect(weatherLink, &QLabel::linkActivated, this, &LocationView::onWeatherLinkActivated);
  siteGrid->addWidget(weatherLink, 5, 0);
  // Column 6 holds no widget. Its stretch takes up the spare width and keeps the fields together
  // at the left.
  siteGrid->setColumnStretch(6, 10);
  leftColumn->addLayout(siteGrid);
  leftColumn->addStretch();

  // Climate zones.
  auto* tagsLabel = new QLabel(tr("Measure Tags (Optional):"));
  tagsLabel->setObjectName(QStringLiteral("H2"));
  leftColumn->addWidget(tagsLabel);

  auto* ashraeLabel = new QLabel(tr("ASHRAE Climate Zone"));
  ashraeLabel->setObjectName(QStringLiteral("StandardsInfo"));
  climateGrid->addWidget(ashraeLabel, 0, 0);
  // The choice is filled and set to the stored zone before its signal is connected below, so
  // showing the model's value does not count as a user's change. The CEC choice follows the same
  // order.
  m_ashraeClimateZone =
    climateZoneChoice(model::ClimateZones::ashraeInstitutionName(), model::ClimateZones::ashraeDefaultYear(),
                      scrollWidget);
  m_ashraeClimateZone->setObjectName(QStringLiteral("AshraeClimateZone"));
  climateGrid->addWidget(m_ashraeClimateZone, 0, 1);
  connect(m_ashraeClimateZone, &QComboBox::currentTextChanged, this, &LocationView::onASHRAEClimateZoneChanged);

  auto* cecLabel = new QLabel(tr("CEC Climate Zone"));
  cecLabel->setObjectName(QStringLiteral("StandardsInfo"));
  climateGrid->addWidget(cecLabel, 1, 0);
  m_cecClimateZone =
    climateZoneChoice(model::ClimateZones::cecInstitutionName(), model::ClimateZones::cecDefaultYear(), scrollWidget);
  m_cecClimateZone->setObjectName(QStringLiteral("CecClimateZone"));
  climateGrid->addWidget(m_cecClimateZone, 1, 1);
  connect(m_cecClimateZone, &QComboBox::currentTextChanged, this, &LocationView::onCECClimateZoneChanged);
  climateGrid->setColumnStretch(2, 10);
  leftColumn->addLayout(climateGrid);
  leftColumn->addStretch();

  auto* vLine = new QFrame();
  vLine->setFrameShape(QFrame::VLine);
  vLine->setFrameShadow(QFrame::Sunken);
  auto* hLine = new QFrame();
  hLine->setFrameShape(QFrame::HLine);
  hLine->setFrameShadow(QFrame::Sunken);

  // The widget reports the user's choices as signals and this view writes them to the model
  // through the slots connected below.
  m_yearSettingsWidget = new YearSettingsWidget(m_model, scrollWidget);
  yearColumn->addWidget(m_yearSettingsWidget);
  connect(m_yearSettingsWidget, &YearSettingsWidget::calendarYearSelected, this, &LocationView::setCalendarYear);
  connect(m_yearSettingsWidget, &YearSettingsWidget::firstDayofYearSelected, this, &LocationView::setFirstDayofYear);
  connect(m_yearSettingsWidget, &YearSettingsWidget::daylightSavingTimeClicked, this,
          &LocationView::setDaylightSavingsTime);
  connect(m_yearSettingsWidget, &YearSettingsWidget::dstStartDayOfWeekAndMonthChanged, this,
          &LocationView::setDstStartDayOfWeekAndMonth);
  connect(m_yearSettingsWidget, &YearSettingsWidget::dstStartDateChanged, this, &LocationView::setDstStartDate);
  connect(m_yearSettingsWidget, &YearSettingsWidget::dstEndDayOfWeekAndMonthChanged, this,
          &LocationView::setDstEndDayOfWeekAndMonth);
  connect(m_yearSettingsWidget, &YearSettingsWidget::dstEndDateChanged, this, &LocationView::setDstEndDate);

  topRow->addLayout(leftColumn);
  topRow->addWidget(vLine);
  topRow->addLayout(yearColumn);
  scrollLayout->addLayout(topRow);
  scrollLayout->addWidget(hLine);

  // Design days.
  auto* designDaysRow = new QHBoxLayout();
  designDaysRow->setContentsMargins(7, 7, 0, 7);
  designDaysRow->setSpacing(7);
  auto* designDaysLabel = new QLabel(tr("Design Days"));
  designDaysLabel->setObjectName(QStringLiteral("H2"));
  auto* ddyButton = new QPushButton(tr("Import From DDY"), this);
  ddyButton->setFlat(true);
  ddyButton->setObjectName(QStringLiteral("StandardGrayButton"));
  connect(ddyButton, &QPushButton::clicked, this, &LocationView::onDesignDayBtnClicked);
  designDaysRow->addWidget(designDaysLabel, 0, Qt::AlignLeft);
  designDaysRow->addWidget(ddyButton, 0, Qt::AlignLeft);
  designDaysRow->addStretch();
  scrollLayout->addLayout(designDaysRow);

  m_designDaysGridView = new DesignDayGridView(m_isIP, m_model, scrollWidget);
  // toggleUnitsClicked is relayed from the tab controller. It updates this view's own flag and is
  // passed on to the grid.
  connect(this, &LocationView::toggleUnitsClicked, this, &LocationView::toggleUnits);
  connect(this, &LocationView::toggleUnitsClicked, m_designDaysGridView, &DesignDayGridView::toggleUnitsClicked);
  scrollLayout->addWidget(m_designDaysGridView, 1, Qt::AlignTop);

  // The buttons go into the outer layout, beneath the scroll area, so they stay in view while the
  // page scrolls. Their clicks go straight to the grid's slots. This view just switches Copy and
  // Remove on and off.
  m_itemSelectorButtons = new VTItemSelectorButtons();
  m_itemSelectorButtons->hideDropZone();
  mainLayout->addWidget(m_itemSelectorButtons, 0, Qt::AlignBottom);
  connect(m_itemSelectorButtons, &VTItemSelectorButtons::addClicked, m_designDaysGridView,
          &DesignDayGridView::onAddClicked);
  connect(m_itemSelectorButtons, &VTItemSelectorButtons::copyClicked, m_designDaysGridView,
          &DesignDayGridView::onCopyClicked);
  connect(m_itemSelectorButtons, &VTItemSelectorButtons::removeClicked, m_designDaysGridView,
          &DesignDayGridView::onRemoveClicked);
  connect(m_itemSelectorButtons, &VTItemSelectorButtons::purgeClicked, m_designDaysGridView,
          &DesignDayGridView::onPurgeClicked);
  // Copy and Remove act on the selected rows, so they follow the selection.
  connect(m_designDaysGridView->gridController(), &VTGridController::gridRowSelectionChanged, this,
          &LocationView::onGridRowSelectionChanged);

  // Has to come after the name field, the four labels and the weather button are created, since it
  // writes to each of them.
  refreshWeatherFileState();
  // Nothing is selected yet; Purge takes every design day and stays enabled.
  onClearSelection();
  m_itemSelectorButtons->enablePurgeButton();
}

std::set<model::ModelObject> LocationView::selectedObjects() const {
  return m_designDaysGridView->selectedObjects();
}

// Saves the paths when the page goes away, not when a file is picked. Since setSubTab destroys the
// old page before it builds the next, a LocationView built later reads what the previous one left
// here.
LocationView::~LocationView() {
  QSettings settings = settingsStore();
  settings.setValue(kLastEpwKey, m_lastEpwPathOpened);
  settings.setValue(kLastDdyKey, m_lastDdyPathOpened);
}

// Fills a combo box with the institution's valid zones for the given year and selects the one the
// model holds. It also makes sure that the model has an entry for that institution and year, which
// the two change handlers count on.
QComboBox* LocationView::climateZoneChoice(const std::string& institution, unsigned year, QWidget* parent) {
  auto* choice = new QComboBox(parent);
  choice->setFixedWidth(200);
  // The blank first entry gives a zone without a value something to select. It is also how the
  // user takes back a choice, since the change handler then stores empty text.
  choice->addItem(QString());
  for (const auto& value : model::ClimateZones::validClimateZoneValues(institution, year)) {
    choice->addItem(toQString(value));
  }
  auto climateZones = m_model.getUniqueModelObject<model::ClimateZones>();
  auto zone = climateZones.getClimateZone(institution, year);
  // An entry without a value is added at once, so that onASHRAEClimateZoneChanged and
  // onCECClimateZoneChanged can fetch the zone and set its value without testing whether it
  // exists.
  if (zone.empty()) {
    zone = climateZones.appendClimateZone(institution, year, std::string());
  }
  // A stored value outside the list selects nothing; it is not overwritten
  // because the change signal is connected only afterwards.
  const int idx = choice->findText(toQString(zone.value()), Qt::MatchExactly | Qt::MatchCaseSensitive);
  BOOST_ASSERT(idx != -1);
  choice->setCurrentIndex(idx);
  return choice;
}

void LocationView::onSelectItem() {
  m_itemSelectorButtons->enableCopyButton();
  m_itemSelectorButtons->enableRemoveButton();
}

// Purge ignores the selection, so an empty selection leaves it enabled.
void LocationView::onClearSelection() {
  m_itemSelectorButtons->disableCopyButton();
  m_itemSelectorButtons->disableRemoveButton();
}

// Called on each selection change in the grid. One selected row is enough to enable Copy and
// Remove, and a count of zero disables them again.
void LocationView::onGridRowSelectionChanged(int numSelected, int /*numSelectable*/) {
  if (numSelected != 0) {
    onSelectItem();
  } else {
    onClearSelection();
  }
}

void LocationView::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

// The link arrives as the href of the label's anchor, which is the address from weatherDataUrl.
void LocationView::onWeatherLinkActivated(const QString& link) {
  DesktopServices::instance().openUrl(QUrl(link));
}

void LocationView::setCalendarYear(int year) {
  m_yearDescription->setCalendarYear(year);
  emit calendarYearSelectionChanged();
}

// Naming a first weekday replaces a calendar year, so the year is cleared first. The text is
// turned into the model's value by its position: the choice at index 2 takes the value at index 2.
// The widget's choices and the model's values must therefore stay in the same order.
void LocationView::setFirstDayofYear(const QString& firstDayofYear) {
  m_yearDescription->resetCalendarYear();
  const auto index = YearSettingsWidget::firstDayOfYearChoices().indexOf(firstDayofYear);
  const auto values = model::YearDescription::validDayofWeekforStartDayValues();
  // A text outside the list would index past the values.
  if (index >= 0 && index < static_cast<qsizetype>(values.size())) {
    m_yearDescription->setDayofWeekforStartDay(values[static_cast<std::size_t>(index)]);
  }
  // Emitted even when the text matched no choice, because the calendar year has been cleared by
  // then and listeners need to know.
  emit calendarYearSelectionChanged();
}

// The presence of the daylight saving object is itself the on/off state. Fetching the unique
// object creates it when it is missing, which is why the result is dropped. Switching off removes
// the object together with its dates, and does nothing if there is none.
void LocationView::setDaylightSavingsTime(bool enabled) {
  if (enabled) {
    m_model.getUniqueModelObject<model::RunPeriodControlDaylightSavingTime>();
  } else if (auto dst = model::firstDaylightSavingTime(m_model)) {
    dst->remove();
  }
}

// The start is given as a rule, such as the second Sunday in March, instead of a fixed date. Like
// the three setters that follow, it fetches the unique object, so setting a date creates the
// daylight saving object if the model has none.
void LocationView::setDstStartDayOfWeekAndMonth(int newWeek, int newDay, int newMonth) {
  m_model.getUniqueModelObject<model::RunPeriodControlDaylightSavingTime>().setStartDate(
    NthDayOfWeekInMonth(newWeek), DayOfWeek(newDay), MonthOfYear(newMonth));
}

// Month and day are passed on and the year is dropped: 10 March 2024 is stored as 10 March.
void LocationView::setDstStartDate(const QDate& newdate) {
  m_model.getUniqueModelObject<model::RunPeriodControlDaylightSavingTime>().setStartDate(
    monthOfYear(newdate.month()), static_cast<unsigned>(newdate.day()));
}

void LocationView::setDstEndDayOfWeekAndMonth(int newWeek, int newDay, int newMonth) {
  m_model.getUniqueModelObject<model::RunPeriodControlDaylightSavingTime>().setEndDate(
    NthDayOfWeekInMonth(newWeek), DayOfWeek(newDay), MonthOfYear(newMonth));
}

void LocationView::setDstEndDate(const QDate& newdate) {
  m_model.getUniqueModelObject<model::RunPeriodControlDaylightSavingTime>().setEndDate(
    monthOfYear(newdate.month()), static_cast<unsigned>(newdate.day()));
}

// Runs on every keystroke. setName returns the name the model really kept, which can differ from
// what was typed, or nothing when it kept none.
void LocationView::onSiteNameChanged(const QString& text) {
  const auto kept = m_site->setName(toString(text));
  if (!kept) {
    // The field is rewritten only when it differs from the kept name, because setText moves the
    // cursor to the end and would disturb typing in the middle of a name.
    m_siteName->setText(QString());
  } else if (toQString(*kept) != text) {
    m_siteName->setText(toQString(*kept));
  }
}

// Gets the entry that climateZoneChoice made sure of, by the same institution and year. The blank
// choice stores an empty value and leaves the entry in place.
void LocationView::onASHRAEClimateZoneChanged(const QString& climateZone) {
  auto climateZones = m_model.getUniqueModelObject<model::ClimateZones>();
  auto zone =
    climateZones.getClimateZone(model::ClimateZones::ashraeInstitutionName(), model::ClimateZones::ashraeDefaultYear());
  zone.setValue(toString(climateZone));
}

void LocationView::onCECClimateZoneChanged(const QString& climateZone) {
  auto climateZones = m_model.getUniqueModelObject<model::ClimateZones>();
  auto zone =
    climateZones.getClimateZone(model::ClimateZones::cecInstitutionName(), model::ClimateZones::cecDefaultYear());
  zone.setValue(toString(climateZone));
}

// Looks for the model's weather file by name in up to four places: the last chosen path, the
// stored path if absolute, the saved document's companion folder and the temporary resources
// folder. The first hit ends the search. A stored path without a file name counts as not found.
bool LocationView::weatherFileFound(const model::WeatherFile& weatherFile) const {
  const auto stored = weatherFile.path();
  if (!stored || stored->filename().empty()) {
    return false;
  }
  const QString fileName = toQString(stored->filename());
  // The last chosen file stands for the model's only when it bears its name.
  if (!m_lastEpwPathOpened.isEmpty() && QFileInfo(m_lastEpwPathOpened).fileName() == fileName
      && QFile::exists(m_lastEpwPathOpened)) {
    return true;
  }
  // A relative path would be tested against the working folder: skip it.
  if (stored->is_absolute() && QFile::exists(toQString(*stored))) {
    return true;
  }
  // There may be no application object or no open document, and a document that has not been saved
  // has an empty save path. In each case this place is skipped and the search goes on to the
  // temporary folder.
  if (auto* app = VTAppBase::instance()) {
    if (auto document = app->currentDocument()) {
      const QString savePath = document->savePath();
      if (!savePath.isEmpty()) {
        const path candidate = getCompanionFolder(toPath(savePath)) / "files" / stored->filename();
        if (QFile::exists(toQString(candidate))) {
          return true;
        }
      }
    }
  }
  return QFile::exists(toQString(resourceFilesDir(m_modelTempDir) / stored->filename()));
}

// Called when the page is built and after each attempt to set a weather file. Without a file that
// can be found, the site fields are blanked on screen, but the site's values in the model stay as
// they are.
void LocationView::refreshWeatherFileState() {
  const auto weatherFile = model::firstWeatherFile(m_model);
  if (weatherFile && weatherFileFound(*weatherFile)) {
    m_weatherFileBtn->setText(tr("Change Weather File"));
    updateSiteInfo();
  } else {
    m_weatherFileBtn->setText(tr("Set Weather File"));
    clearSiteInfo();
  }
}

void LocationView::updateSiteInfo() {
  const auto name = m_site->name(false);
  m_siteName->setText(name ? toQString(*name) : QString());
  m_latitudeLbl->setText(withValue(tr("Latitude: "), m_site->latitude()));
  m_longitudeLbl->setText(withValue(tr("Longitude: "), m_site->longitude()));
  m_elevationLbl->setText(withValue(tr("Elevation: "), m_site->elevation()));
  m_timeZoneLbl->setText(withValue(tr("Time Zone: "), m_site->timeZone()));
}

void LocationView::clearSiteInfo() {
  m_siteName->setText(QString());
  m_latitudeLbl->setText(tr("Latitude: "));
  m_longitudeLbl->setText(tr("Longitude: "));
  m_elevationLbl->setText(tr("Elevation: "));
  m_timeZoneLbl->setText(tr("Time Zone: "));
}

// Imports the chosen file and refreshes the page whether or not that worked. Cancelling the dialog
// leaves everything unchanged.
void LocationView::onWeatherFileBtnClicked() {
  QString startPath = m_lastEpwPathOpened;
  if (startPath.isEmpty() && !m_lastDdyPathOpened.isEmpty()) {
    // Suggests the weather file beside the last design-day file: /w/Denver.ddy gives
    // /w/Denver.epw. The replacement works on a copy, so the remembered design-day path is kept.
    startPath = QString(m_lastDdyPathOpened).replace(QStringLiteral(".ddy"), QStringLiteral(".epw"));
  }
  const QString chosen = DialogService::instance().getOpenFileName(this, tr("Open Weather File"), startPath,
                                                                   tr("EPW Files (*.epw);; All Files (*.*)"));
  if (chosen.isEmpty()) {
    return;
  }

  // Declared outside the try block so that its messages can still be read in the handler. The
  // pattern lets through channels with EpwFile in their name, which includes the one
  // importWeatherFile logs to.
  StringStreamLogSink log;
  log.setChannelRegex(".*EpwFile.*");
  log.setLogLevel(Error);
  try {
    importWeatherFile(chosen);
    // Reached only when the import did not throw, so a refused file does not become the remembered
    // path. It has to precede the refresh, which tests this path first.
    m_lastEpwPathOpened = QFileInfo(chosen).absoluteFilePath();
  } catch (const std::exception& e) {
    // Prefers the logged messages to the exception's text. A failure that logged nothing on the
    // watched channels, such as a file copy error, still shows what the exception says.
    const std::string captured = log.string();
    DialogService::instance().plainTextBox(
      QMessageBox::Warning, nullptr, tr("Failed To Set Weather File"), tr("Failed To Set Weather File To ") + chosen,
      QMessageBox::Ok, QMessageBox::NoButton, toQString(captured.empty() ? std::string(e.what()) : captured));
  }
  refreshWeatherFileState();
}

// Works in three stages: check the file in staging, swap it into place, then update the model.
// Failures are thrown to onWeatherFileBtnClicked, which reports them. The date and weekday checks
// come before the swap, so a file that fails them leaves both the model and the current copy
// untouched.
void LocationView::importWeatherFile(const QString& chosen) {
  namespace fs = boost::filesystem;
  const path source = toPath(chosen);
  const path filesDir = resourceFilesDir(m_modelTempDir);
  const path target = filesDir / source.filename();

  // The copy is read and checked under a temporary name, so that a refused
  // file never replaces the current copy.
  const bool alreadyThere = fs::exists(target) && fs::exists(source) && fs::equivalent(source, target);
  // When the user picks the copy that is already in the folder, staged stays equal to target and
  // nothing is copied, renamed or removed. Otherwise Denver.epw is staged as Denver.epw.part.
  path staged = target;
  if (!alreadyThere) {
    fs::create_directories(filesDir);
    staged = target;
    staged += ".part";
    // Overwriting lets the copy succeed even if a staged file from an interrupted import is still
    // there.
    fs::copy_file(source, staged, fs::copy_options::overwrite_existing);
  }
  try {
    EpwFile checked(staged, false);
    // Both end days count, hence the added one: 1 January to 31 December of a common year is 364
    // days apart and gives 365. A full leap year gives 366 and is still accepted.
    const double days = (checked.endDate() - checked.startDate()).totalDays() + 1;
    if (days > 366) {
      const std::string message = "Cannot accept weather file with more than 366 days of data";
      // Logged as well as thrown, because the caller shows the captured log in preference to the
      // exception's text.
      logFree(Error, "vantora.EpwFile", message);
      throw Exception(message);
    }
    // A file without an actual year has its start weekday written to the year description further
    // down. Trying the weekday here makes a bad one fail before the model has been changed.
    if (!checked.startDateActualYear()) {
      // Throws for a weekday without a name.
      (void)DayOfWeek(checked.startDayOfWeek().value()).valueName();
    }
  } catch (...) {
    // Without this test, a refused file that was picked from the folder itself would be deleted,
    // since staged is then the user's own choice.
    if (!alreadyThere) {
      fs::remove(staged);
    }
    throw;
  }
  if (!alreadyThere) {
    // Staged and target share a folder, so the rename puts the checked copy in place of any older
    // file of the same name.
    fs::rename(staged, target);
  }

  // The old path has to be read now, because setWeatherFile below changes the model's weather
  // record. Just the file name is taken from it and looked for in this model's own folder, so a
  // file stored elsewhere is not deleted. Names that do not end in .epw are left alone.
  const auto previous = model::firstWeatherFile(m_model);
  std::optional<path> previousCopy;
  if (previous) {
    if (const auto stored = previous->path(); stored && !stored->filename().empty() && stored->extension() == ".epw") {
      previousCopy = filesDir / stored->filename();
    }
  }

  // Opened again from its final place, since the staged name is gone after the rename.
  EpwFile epwFile(target, false);
  auto weatherFile = model::WeatherFile::setWeatherFile(m_model, epwFile);
  // A refusal ends the import here, before the workflow, the old copy, the run period, the year
  // and the site are touched.
  if (!weatherFile) {
    logFree(Error, "vantora.EpwFile", "The model refused the weather file");
    throw Exception("The model refused the weather file");
  }
  // The stored path is made relative to the files folder, so weatherFileFound skips its
  // absolute-path test and finds the file by name in the folders it knows.
  weatherFile->makeUrlRelative(filesDir);
  m_model.workflowJSON().setWeatherFile(target.filename());

  // If old and new share a name, the new file has already replaced the old one, and removing it
  // would delete the file just imported.
  if (previousCopy && previousCopy->filename() != target.filename() && fs::exists(*previousCopy)) {
    fs::remove_all(*previousCopy);
  }

  // The run period takes the file's first and last day, so a file covering 1 January to 31
  // December gives a run from 1/1 to 12/31.
  auto runPeriod = m_model.getUniqueModelObject<model::RunPeriod>();
  runPeriod.setBeginMonth(static_cast<int>(epwFile.startDate().monthOfYear().value()));
  runPeriod.setBeginDayOfMonth(static_cast<int>(epwFile.startDate().dayOfMonth()));
  runPeriod.setEndMonth(static_cast<int>(epwFile.endDate().monthOfYear().value()));
  runPeriod.setEndDayOfMonth(static_cast<int>(epwFile.endDate().dayOfMonth()));

  auto yearDescription = m_model.getUniqueModelObject<model::YearDescription>();
  // The calendar year and the start weekday are alternatives, so each branch clears one before
  // setting the other. Otherwise a value from the previous weather file could remain beside the
  // new one.
  if (const auto year = epwFile.startDateActualYear()) {
    yearDescription.resetDayofWeekforStartDay();
    yearDescription.setCalendarYear(*year);
  } else {
    yearDescription.resetCalendarYear();
    yearDescription.setDayofWeekforStartDay(epwFile.startDayOfWeek().valueName());
  }

  // The file's city and position replace what the site held, including a name the user typed. The
  // caller's refresh then shows the new values.
  m_site->setName(weatherFile->city());
  m_site->setLatitude(weatherFile->latitude());
  m_site->setLongitude(weatherFile->longitude());
  m_site->setElevation(weatherFile->elevation());
  m_site->setTimeZone(weatherFile->timeZone());
}

namespace {

  // Design days grouped by the percentile their names carry; the stricter
  // group displaces the milder one when the file offers both.
  void keepStricterDesignDays(const model::Model& imported) {
    // A name joins the group of the first text it contains. "99.6%" does not contain "99%", so the
    // two stay apart, and ".4%" matches both ".4%" and "0.4%". The removals below use these
    // positions as indexes, so the order must not change by itself.
    const char* const texts[] = {"99%", "99.6%", "2%", "1%", ".4%"};
    std::vector<model::DesignDay> groups[5];
    for (const auto& designDay : model::allDesignDays(imported)) {
      const auto name = designDay.name(false);
      if (!name || name->empty()) {
        // A design day without a name joins no group and is therefore kept. It does not count as
        // an unknown naming either.
        continue;
      }
      bool grouped = false;
      for (int i = 0; i < 5 && !grouped; ++i) {
        if (name->find(texts[i]) != std::string::npos) {
          groups[i].push_back(designDay);
          grouped = true;
        }
      }
      if (!grouped) {
        // Removals start after this loop, so leaving here has taken nothing out, even if earlier
        // names were already grouped.
        return;  // an unknown naming: keep every design day
      }
    }
    const auto removeAll = [](std::vector<model::DesignDay>& group) {
      for (auto& designDay : group) {
        designDay.remove();
      }
    };
    // The 99% days go if there are 99.6% days. A file with just one of the two kinds keeps it.
    if (!groups[1].empty()) {
      removeAll(groups[0]);
    }
    // The strictest group present wins: with .4%, 1% and 2% days only the .4% ones stay, and with
    // 1% and 2% days the 1% ones stay. A file with 2% days alone keeps them.
    if (!groups[4].empty()) {
      removeAll(groups[3]);
      removeAll(groups[2]);
    } else if (!groups[3].empty()) {
      removeAll(groups[2]);
    }
  }

  // Only the sizing periods and the day schedules they use join the model:
  // never a second version, building, site or other unique object.
  std::vector<WorkspaceObject> sizingObjects(const model::Model& imported) {
    std::vector<WorkspaceObject> result;
    for (const auto& period : model::allSizingPeriods(imported)) {
      result.push_back(period);
    }
    for (const auto& day : imported.getConcreteModelObjects<model::ScheduleDay>()) {
      result.push_back(day);
    }
    return result;
  }

}  // namespace

// The file passes through several stages: it is parsed, filtered to sizing periods, translated
// into a model of its own, thinned by keepStricterDesignDays and then inserted. The current model
// is not touched before the insertion, and cancelling the dialog ends the handler with nothing
// done.
void LocationView::onDesignDayBtnClicked() {
  QString startPath = m_lastDdyPathOpened;
  if (startPath.isEmpty() && !m_lastEpwPathOpened.isEmpty()) {
    // The reverse of the weather button's suggestion: /w/Denver.epw gives /w/Denver.ddy as the
    // starting point.
    startPath = QString(m_lastEpwPathOpened).replace(QStringLiteral(".epw"), QStringLiteral(".ddy"));
  }
  const QString chosen =
    DialogService::instance().getOpenFileName(this, tr("Open DDY File"), startPath, QStringLiteral("Files (*.ddy)"));
  if (chosen.isEmpty()) {
    return;
  }

  // No channel pattern is set, unlike for the weather file, so warnings and errors from every
  // reader involved are collected. It sits outside the try block because both the list of refusals
  // and the handler read it.
  StringStreamLogSink log;
  log.setLogLevel(Warn);
  try {
    if (const auto idfFile = IdfFile::load(toPath(chosen), IddFileType::EnergyPlus)) {
      Workspace workspace(StrictnessLevel::None, IddFileType::EnergyPlus);
      for (const auto& object : idfFile->objects()) {
        // Other objects in the file, such as a site location, are skipped, so they do not reach
        // the translator and cannot alter the current model.
        const int type = static_cast<int>(object.iddObject().type().value());
        if (type == IddObjectType::SizingPeriod_DesignDay || type == IddObjectType::SizingPeriod_WeatherFileDays
            || type == IddObjectType::SizingPeriod_WeatherFileConditionType) {
          workspace.addObject(object);
        }
      }
      energyplus::ReverseTranslator translator;
      const model::Model imported = translator.translateWorkspace(workspace, nullptr, true);
      // This must come before sizingObjects, which gathers whatever is left in the imported model.
      // The design days are handles on that model, so removing them takes them out of it.
      keepStricterDesignDays(imported);
      const auto objects = sizingObjects(imported);
      if (!objects.empty()) {
        m_model.insertObjects(objects);
        // A file that brought nothing in is not remembered as the starting point for the next
        // dialog.
        m_lastDdyPathOpened = QFileInfo(chosen).absoluteFilePath();
      }
      // The reader and the translator name every design day they left out or
      // changed; the modeller sizes with what went in, so is told which.
      // When nothing went in, the check for design days says so instead.
      QStringList refused;
      if (const std::string read = log.string(); !read.empty()) {
        refused << toQString(read).trimmed();
      }
      for (const auto& messages : {translator.errors(), translator.warnings()}) {
        for (const auto& message : messages) {
          refused << toQString(message.logMessage());
        }
      }
      // Sizing periods of kinds the model does not hold (weather-file days
      // and conditions) are dropped by the translator without a word.
      for (const auto& object : translator.untranslatedIdfObjects()) {
        refused << tr("%1 \"%2\" is not modelled and is left out.")
                     .arg(toQString(object.iddObject().name()), toQString(object.name().value_or(std::string())));
      }
      // Shown only when something was inserted and something was refused, so a complete import
      // stays silent. The details list one message per line.
      if (!objects.empty() && !refused.isEmpty()) {
        DialogService::instance().plainTextBox(
          QMessageBox::Warning, nullptr, tr("Design Days Left Out Or Changed"),
          tr("The model refused some design days of ") + chosen + tr(", or some of their values; see the details."),
          QMessageBox::Ok, QMessageBox::NoButton, refused.join(QLatin1Char('\n')));
      }
    }
  } catch (const std::exception& e) {
    // Reported with what the readers logged: a throw left to the event loop would end the program.
    const std::string captured = log.string();
    DialogService::instance().plainTextBox(QMessageBox::Warning, nullptr, tr("Failed To Import DDY File"),
                                           tr("Failed To Import DDY File ") + chosen, QMessageBox::Ok,
                                           QMessageBox::NoButton,
                                           toQString(captured.empty() ? std::string(e.what()) : captured));
  }
  // Runs on every path past the file dialog, including a file that could not be loaded and an
  // import that threw. The zero delay lets this handler return first, and the call is dropped if
  // the page is destroyed before then.
  QTimer::singleShot(0, this, &LocationView::checkNumDesignDays);
}

// Looks at the model itself, after any insertion is done, and counts sizing periods of every kind.
void LocationView::checkNumDesignDays() {
  if (model::allSizingPeriods(m_model).empty()) {
    DialogService::instance().warning(
      nullptr, tr("No Design Days in DDY File"),
      tr("This DDY file does not contain any valid design days.  Check the DDY file itself for errors or omissions."));
  }
}

// Creates the tab's view, its sub-tabs and the first page. The numbers given to the sub-tabs are
// the indexes setSubTab switches on, so a new sub-tab needs a case there. The doubled ampersand is
// Qt's way to show a single one, which would otherwise mark a shortcut key.
LocationTabController::LocationTabController(bool isIP, const model::Model& model, const QString& modelTempDir,
                                             QWidget* viewParent)
  : MainTabController(new LocationTabView(model, modelTempDir, viewParent)),
    m_modelTempDir(modelTempDir),
    m_model(model),
    m_isIP(isIP) {
  mainTabView()->addSubTab(tr("Weather File && Design Days"), 0);
  mainTabView()->addSubTab(tr("Life Cycle Costs"), 1);
  mainTabView()->addSubTab(tr("Utility Bills"), 2);
  // Shown at once, though no choice was made yet: the document's choice of
  // the remembered sub-tab, the first one included, builds a page anew.
  auto* locationView = new LocationView(m_isIP, m_model, m_modelTempDir, mainTabView()->contentParent());
  connect(this, &MainTabController::toggleUnitsClicked, locationView, &LocationView::toggleUnitsClicked);
  m_currentView = locationView;
  mainTabView()->setSubTabView(locationView);
  connect(mainTabView(), &MainTabView::tabSelected, this, &MainTabController::setSubTab);
}

LocationTabController::~LocationTabController() {
  // The view may be gone before its controller, hence the test. The link is cut first so that no
  // late tab choice builds a page while this object is being destroyed.
  if (mainTabView() != nullptr) {
    disconnect(mainTabView(), &MainTabView::tabSelected, this, &MainTabController::setSubTab);
  }
  releaseCurrentPage();
}

// Destroys the page on show and leaves m_currentView null. It may be called when there is no page.
// The bills controller comes first because its view goes with it: the guarded m_currentView then
// reads null and the view is not deleted a second time.
void LocationTabController::releaseCurrentPage() {
  if (m_utilityBillsController) {
    disconnect(m_utilityBillsController.get(), nullptr, this, nullptr);
    disconnect(this, nullptr, m_utilityBillsController.get(), nullptr);
    // Its view, lists and editor go with it, so no queued notice reaches them.
    m_utilityBillsController.reset();
  }
  if (m_currentView) {
    // Only our own links: cutting all of the view's would also cut its destroyed
    // notice to Qt's style-sheet caches, which then keep a dangling widget.
    disconnect(m_currentView.data(), nullptr, this, nullptr);
    disconnect(this, nullptr, m_currentView.data(), nullptr);
    delete m_currentView.data();
  }
  m_currentView = nullptr;
}

// Choosing the sub-tab already on show does nothing, so that page keeps its state. Any other
// choice destroys the page and builds a new one from the model.
void LocationTabController::setSubTab(int index) {
  if (index == m_currentIndex) {
    return;
  }
  m_currentIndex = index;
  // Releasing first lets an outgoing LocationView save its last-opened paths before another page
  // is built.
  releaseCurrentPage();
  // Built in place, so that it is styled once.
  QWidget* parent = mainTabView()->contentParent();
  switch (index) {
    case 0: {
      auto* locationView = new LocationView(m_isIP, m_model, m_modelTempDir, parent);
      // The link to the new page has to be made at each build, since releaseCurrentPage cut the
      // earlier one. The pages of the other two cases are not linked to the units signal here.
      connect(this, &MainTabController::toggleUnitsClicked, locationView, &LocationView::toggleUnitsClicked);
      m_currentView = locationView;
      break;
    }
    case 1:
      m_currentView = new LifeCycleCostsView(m_model, parent);
      break;
    case 2:
      // The bills page needs the dates of a run period. Without them a warning picture takes its
      // place, and the controller stays empty, so releaseCurrentPage deletes the label as an
      // ordinary page.
      if (runPeriodDates(m_model)) {
        m_utilityBillsController = std::make_unique<UtilityBillsController>(m_model);
        m_currentView = m_utilityBillsController->subTabView();
      } else {
        auto* notice = new QLabel(parent);
        notice->setPixmap(QPixmap(QStringLiteral(":/images/utility_calibration_warning.png")));
        notice->setAlignment(Qt::AlignCenter);
        m_currentView = notice;
      }
      break;
    default:
      // An index without a page returns before setSubTabView, so a null view is not handed to the
      // tab.
      BOOST_ASSERT(false);
      return;
  }
  mainTabView()->setSubTabView(m_currentView.data());
}

}  // namespace vantora
