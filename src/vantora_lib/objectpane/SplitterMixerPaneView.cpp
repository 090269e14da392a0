/*
 * Turns a click on a zone's check box into a request and then rebuilds the list from the model. A
 * row emits its zone to the chooser, which passes it on only while the zone and the inspected
 * object are still in the model; the inspector view relays it outward. The boxes therefore end up
 * showing what the model holds, not what was clicked. For a mixer, the served zones are read from
 * the splitter of the same air loop.
 */
#include "SplitterMixerPaneView.hpp"

#include "vantora_lib/hvac/ChooserColumn.hpp"
#include "ObjectPanePages.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Model.hpp>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace vantora {

ZoneChooserItem::ZoneChooserItem(const model::ThermalZone& zone, ZoneChooserView* parent)
  : QWidget(parent), m_checkBox(new QCheckBox()), m_zoneChooserView(parent), m_thermalZone(zone) {
  auto* layout = new QHBoxLayout();
  setLayout(layout);
  m_checkBox->setText(toQString(zone.nameString()));
  layout->addWidget(m_checkBox);

  // Unlike toggled, clicked is not emitted by setChecked, so the calls in layoutView start no
  // request.
  connect(m_checkBox, &QCheckBox::clicked, this, &ZoneChooserItem::sendClickedSignal);
  connect(this, &ZoneChooserItem::addZoneClicked, m_zoneChooserView, &ZoneChooserView::onAddZoneClicked);
  connect(this, &ZoneChooserItem::removeZoneClicked, m_zoneChooserView, &ZoneChooserView::onRemoveZoneClicked);
}

void ZoneChooserItem::setChecked(bool checked) {
  m_checkBox->setChecked(checked);
}

void ZoneChooserItem::sendClickedSignal(bool checked) {
  if (checked) {
    emit addZoneClicked(m_thermalZone);
  } else {
    emit removeZoneClicked(m_thermalZone);
  }
  // Must follow the emission: the receivers have run by then, and the rebuild reads their changes.
  // If a request changed nothing, the box goes back to its former state here.
  m_zoneChooserView->layoutView();
}

ZoneChooserView::ZoneChooserView(QWidget* parent) : QWidget(parent), m_vLayout(makeChooserColumn(*this)) {}

void ZoneChooserView::layoutModelObject(model::ModelObject& modelObject) {
  // Both are cleared first, since a set m_mixer takes precedence in layoutView and canRequest.
  m_splitter = boost::none;
  m_mixer = boost::none;
  if (auto splitter = modelObject.optionalCast<model::AirLoopHVACZoneSplitter>()) {
    m_splitter = *splitter;
  } else if (auto mixer = modelObject.optionalCast<model::AirLoopHVACZoneMixer>()) {
    m_mixer = *mixer;
  }
  layoutView();
}

void ZoneChooserView::layoutView() {
  setUpdatesEnabled(false);
  retireChooserRows(*m_vLayout);
  // Drops only the pointers, so that items() does not hand out retired rows.
  m_zoneChooserItems.clear();

  // Once the inspected splitter or mixer has left the model, the page is blank.
  const bool mixerShown = m_mixer && !m_mixer->handle().isNull();
  // A set m_splitter does not prove that a splitter is inspected: for a mixer it is filled below
  // as well.
  const bool splitterShown = !m_mixer && m_splitter && !m_splitter->handle().isNull();
  if (mixerShown || splitterShown) {
    const model::ModelObject& inspected = mixerShown ? static_cast<const model::ModelObject&>(*m_mixer)
                                                     : static_cast<const model::ModelObject&>(*m_splitter);
    auto* header = new QLabel(toQString(inspected.iddObject().name()));
    header->setObjectName("IGHeader");
    m_vLayout->addWidget(header);

    // Kept apart from m_splitter, which may still hold a splitter from an earlier rebuild when the
    // mixer is on no air loop; in that case only the header is shown.
    bool haveSplitter = splitterShown;
    if (mixerShown) {
      if (const auto airLoop = m_mixer->airLoopHVAC()) {
        m_splitter = airLoop->zoneSplitter();
        haveSplitter = true;
      }
    }

    if (haveSplitter) {
      auto zones = m_splitter->model().getConcreteModelObjects<model::ThermalZone>();
      std::sort(zones.begin(), zones.end(), WorkspaceObjectNameLess());
      for (const auto& zone : zones) {
        if (zone.isPlenum()) {
          continue;
        }
        auto* item = new ZoneChooserItem(zone, this);
        m_zoneChooserItems.push_back(item);
        m_vLayout->addWidget(item);
        item->setChecked(false);
      }
      m_vLayout->addStretch();

      // By handle: two zones may share a name.
      std::set<Handle> served;
      for (const auto& zone : m_splitter->thermalZones()) {
        served.insert(zone.handle());
      }
      // With zones A, B and C listed and B alone served, only the row of B is checked here.
      for (ZoneChooserItem* item : m_zoneChooserItems) {
        if (served.count(item->thermalZone().handle()) != 0) {
          item->setChecked(true);
        }
      }
    }
  }

  showChooserRows(*m_vLayout);
  setUpdatesEnabled(true);
}

// A zone can leave the model between the rebuild and the click, and the row still holds it. For a
// mixer the mixer's handle decides, even though m_splitter is set too.
bool ZoneChooserView::canRequest(const model::ThermalZone& zone) const {
  const bool inspectedLives =
    m_mixer ? !m_mixer->handle().isNull() : (m_splitter && !m_splitter->handle().isNull());
  return inspectedLives && !zone.handle().isNull();
}

void ZoneChooserView::onAddZoneClicked(model::ThermalZone& zone) {
  if (canRequest(zone)) {
    emit addZoneClicked(zone);
  }
}

void ZoneChooserView::onRemoveZoneClicked(model::ThermalZone& zone) {
  if (canRequest(zone)) {
    emit removeZoneClicked(zone);
  }
}

SplitterMixerInspectorView::SplitterMixerInspectorView(QWidget* parent)
  : BaseInspectorView(parent), m_zoneChooserView(new ZoneChooserView()) {
  addPage(*this, m_zoneChooserView, tabImages::none);
  connect(m_zoneChooserView, &ZoneChooserView::addZoneClicked, this, &SplitterMixerInspectorView::addZoneClicked);
  connect(m_zoneChooserView, &ZoneChooserView::removeZoneClicked, this,
          &SplitterMixerInspectorView::removeZoneClicked);
}

void SplitterMixerInspectorView::layoutModelObject(model::ModelObject& modelObject, bool /*readOnly*/,
                                                   bool /*displayIP*/) {
  m_zoneChooserView->layoutModelObject(modelObject);
}

}  // namespace vantora
