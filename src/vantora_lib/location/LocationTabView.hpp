#ifndef VANTORA_LIB_LOCATION_LOCATIONTABVIEW_HPP
#define VANTORA_LIB_LOCATION_LOCATIONTABVIEW_HPP

// The Site main tab and its "Weather File && Design Days" page: where the
// building stands (weather file, site values, climate-zone tags) and the
// design days sizing reads.

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/site/YearDescription.hpp>

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <set>

class QComboBox;
class QDate;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantora {

namespace model {
  class WeatherFile;
}  // namespace model

class DesignDayGridView;
class UtilityBillsController;
class VTItemSelectorButtons;
class YearSettingsWidget;

class LocationTabView : public MainTabView
{
  Q_OBJECT

 public:
  LocationTabView(const model::Model& model, const QString& modelTempDir, QWidget* parent = nullptr);
  ~LocationTabView() override = default;
};

class LocationView : public QWidget
{
  Q_OBJECT

 public:
  LocationView(bool isIP, const model::Model& model, const QString& modelTempDir, QWidget* parent = nullptr);
  ~LocationView() override;

  virtual bool supportsMultipleObjectSelection() const { return true; }
  // The design days whose rows are selected.
  virtual std::set<model::ModelObject> selectedObjects() const;

  DesignDayGridView* designDayGridView() const { return m_designDaysGridView; }
  VTItemSelectorButtons* itemSelectorButtons() const { return m_itemSelectorButtons; }

  // The address and text of the weather-data link.
  static QString weatherDataUrl();

 signals:
  void calendarYearSelectionChanged();
  void toggleUnitsClicked(bool displayIP);

 public slots:
  void refresh() {}

 private slots:
  void onSelectItem();
  void onClearSelection();
  void onGridRowSelectionChanged(int numSelected, int numSelectable);
  void toggleUnits(bool displayIP);
  void onSiteNameChanged(const QString& text);
  void checkNumDesignDays();
  void onWeatherFileBtnClicked();
  void onDesignDayBtnClicked();
  void onASHRAEClimateZoneChanged(const QString& climateZone);
  void onCECClimateZoneChanged(const QString& climateZone);
  void onWeatherLinkActivated(const QString& link);
  void setCalendarYear(int year);
  void setFirstDayofYear(const QString& firstDayofYear);
  void setDaylightSavingsTime(bool enabled);
  void setDstStartDayOfWeekAndMonth(int newWeek, int newDay, int newMonth);
  void setDstStartDate(const QDate& newdate);
  void setDstEndDayOfWeekAndMonth(int newWeek, int newDay, int newMonth);
  void setDstEndDate(const QDate& newdate);

 private:
  // Sets the weather file from `chosen`; throws with the reason on any failure
  // before the model is written.
  void importWeatherFile(const QString& chosen);
  void refreshWeatherFileState();
  bool weatherFileFound(const model::WeatherFile& weatherFile) const;
  void updateSiteInfo();
  void clearSiteInfo();
  QComboBox* climateZoneChoice(const std::string& institution, unsigned year, QWidget* parent);

  model::Model m_model;
  std::optional<model::Site> m_site;
  std::optional<model::YearDescription> m_yearDescription;
  VTItemSelectorButtons* m_itemSelectorButtons = nullptr;
  DesignDayGridView* m_designDaysGridView = nullptr;
  YearSettingsWidget* m_yearSettingsWidget = nullptr;
  QString m_modelTempDir;
  QString m_lastEpwPathOpened;
  QString m_lastDdyPathOpened;
  QComboBox* m_ashraeClimateZone = nullptr;
  QComboBox* m_cecClimateZone = nullptr;
  QLineEdit* m_siteName = nullptr;
  QLabel* m_latitudeLbl = nullptr;
  QLabel* m_longitudeLbl = nullptr;
  QLabel* m_elevationLbl = nullptr;
  QLabel* m_timeZoneLbl = nullptr;
  QPushButton* m_weatherFileBtn = nullptr;
  bool m_isIP;
};

// The Site main tab's controller. It keeps one page alive: a choice of
// sub-tab deletes the page shown, with every connection of it, and builds
// the chosen one. The utility-bills page is its controller, which owns the
// page's view; it goes whole at the next choice.
class LocationTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  LocationTabController(bool isIP, const model::Model& model, const QString& modelTempDir,
                        QWidget* viewParent = nullptr);
  ~LocationTabController() override;

  // The page shown: a LocationView, a LifeCycleCostsView, the utility-bills
  // view or the calibration notice.
  QWidget* currentView() const { return m_currentView.data(); }
  int currentIndex() const { return m_currentIndex; }
  // The utility-bills page's controller while that page is shown.
  UtilityBillsController* utilityBillsController() const { return m_utilityBillsController.get(); }

 public slots:
  void setSubTab(int index) override;

 private:
  void releaseCurrentPage();

  QString m_modelTempDir;
  model::Model m_model;
  bool m_isIP;
  QPointer<QWidget> m_currentView;
  std::unique_ptr<UtilityBillsController> m_utilityBillsController;
  int m_currentIndex = -1;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOCATION_LOCATIONTABVIEW_HPP
