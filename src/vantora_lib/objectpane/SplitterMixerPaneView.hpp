#ifndef VANTORA_LIB_OBJECTPANE_SPLITTERMIXERPANEVIEW_HPP
#define VANTORA_LIB_OBJECTPANE_SPLITTERMIXERPANEVIEW_HPP

// The view of an air loop's zone splitter or zone mixer: one page listing
// every thermal zone of the model that is no plenum, the zones the loop
// serves checked. A click only asks for the zone to be added or taken off;
// the chooser then rebuilds its rows from the model.

#include <vantora_lib/objectpane/BaseObjectPaneView.hpp>

#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <boost/optional.hpp>

#include <QWidget>

#include <vector>

class QCheckBox;
class QVBoxLayout;

namespace vantora {

class ZoneChooserView;

class ZoneChooserItem : public QWidget
{
  Q_OBJECT

 public:
  ZoneChooserItem(const model::ThermalZone& zone, ZoneChooserView* parent);
  ~ZoneChooserItem() override = default;

  const model::ThermalZone& thermalZone() const { return m_thermalZone; }
  QCheckBox* checkBox() const { return m_checkBox; }

 signals:
  // The modeller checked (add) or unchecked (remove) the row's box.
  void addZoneClicked(vantora::model::ThermalZone& zone);
  void removeZoneClicked(vantora::model::ThermalZone& zone);

 public slots:
  // Sets the box quietly: the row answers clicks only.
  void setChecked(bool checked);

 private slots:
  void sendClickedSignal(bool checked);

 private:
  QCheckBox* m_checkBox;
  ZoneChooserView* m_zoneChooserView;
  model::ThermalZone m_thermalZone;
};

class ZoneChooserView : public QWidget
{
  Q_OBJECT

 public:
  explicit ZoneChooserView(QWidget* parent = nullptr);
  ~ZoneChooserView() override = default;

  // Rebuilds the rows from the model; old rows are deleted later, so a row
  // may call this from inside its own click.
  void layoutView();

  const std::vector<ZoneChooserItem*>& items() const { return m_zoneChooserItems; }

 signals:
  // A row was clicked while its zone and the splitter or mixer are in the
  // model; the rows are rebuilt right after the receivers return.
  void addZoneClicked(vantora::model::ThermalZone& zone);
  void removeZoneClicked(vantora::model::ThermalZone& zone);

 public slots:
  void layoutModelObject(vantora::model::ModelObject& modelObject);
  void onAddZoneClicked(vantora::model::ThermalZone& zone);
  void onRemoveZoneClicked(vantora::model::ThermalZone& zone);

 private:
  // The inspected splitter or mixer and `zone` are both still in the model.
  bool canRequest(const model::ThermalZone& zone) const;

  boost::optional<model::AirLoopHVACZoneSplitter> m_splitter;
  boost::optional<model::AirLoopHVACZoneMixer> m_mixer;
  QVBoxLayout* m_vLayout;
  std::vector<ZoneChooserItem*> m_zoneChooserItems;
};

class SplitterMixerInspectorView : public BaseInspectorView
{
  Q_OBJECT

 public:
  explicit SplitterMixerInspectorView(QWidget* parent = nullptr);
  ~SplitterMixerInspectorView() override = default;

  // The flags are not used: the chooser stays clickable for read-only objects.
  void layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) override;

  ZoneChooserView* zoneChooserView() const { return m_zoneChooserView; }

 signals:
  void addZoneClicked(vantora::model::ThermalZone& zone);
  void removeZoneClicked(vantora::model::ThermalZone& zone);

 private:
  ZoneChooserView* m_zoneChooserView;
};

}  // namespace vantora

#endif  // VANTORA_LIB_OBJECTPANE_SPLITTERMIXERPANEVIEW_HPP
