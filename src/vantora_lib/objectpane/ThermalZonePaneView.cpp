/*
 * Shows a thermal zone's fields, its plenum choosers and its EMS pages, and turns a plenum
 * selection into a signal asking for the zone's branch to be moved; it moves nothing itself. The
 * choosers are filled only for a zone on an air loop whose drawing the right column finds, as the
 * entry colours come from there. Filling runs with signals blocked, so only later changes reach
 * the slots. Entries in the choosers and in the dialog carry handles as text, which is how a
 * selection leads back to an object.
 */
#include "ThermalZonePaneView.hpp"

#include "EMSPaneView.hpp"
#include "ObjectPanePages.hpp"
#include "vantora_lib/hvac/SystemItem.hpp"

#include <vantora_lib/document/RightColumn.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>
#include <model_editor/FieldsGadget.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/core/Model.hpp>

#include <boost/assert.hpp>

#include <QBitmap>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace vantora {

namespace {

  using Outline = std::array<QPoint, 4>;
  // Corners in a 100 by 100 pixmap: the left edge runs from y 25 to 75 and the right one from 40
  // to 60, so the shape narrows from 50 to 20 towards the right. The return outline is its mirror
  // image and widens.
  const Outline supplyOutline{QPoint(25, 25), QPoint(75, 40), QPoint(75, 60), QPoint(25, 75)};
  const Outline returnOutline{QPoint(25, 40), QPoint(75, 25), QPoint(75, 75), QPoint(25, 60)};

  QIcon plenumIcon(const Outline& outline, const QColor& color) {
    // The pixels of a new pixmap are undefined. The mask, cleared to color0, makes them
    // transparent except along the outline, which the second pass covers with its pen of width 4
    // while it fills the inside.
    QBitmap mask(100, 100);
    mask.fill(Qt::color0);
    {
      // The block ends the painter, so the bitmap is finished before setMask reads it; the second
      // block does the same for the pixmap and QIcon.
      QPainter painter(&mask);
      painter.drawPolygon(outline.data(), static_cast<int>(outline.size()));
    }
    QPixmap pixmap(100, 100);
    pixmap.setMask(mask);
    {
      QPainter painter(&pixmap);
      painter.setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
      painter.setBrush(QBrush(color, Qt::SolidPattern));
      painter.drawPolygon(outline.data(), static_cast<int>(outline.size()));
    }
    return QIcon(pixmap);
  }

  // Works for both plenum types, as each offers thermalZone(). Without a zone the result is empty,
  // and listedName falls back on the plenum itself.
  template <typename Plenum>
  boost::optional<model::ThermalZone> plenumZoneOf(const Plenum& plenum) {
    if (auto zone = plenum.thermalZone()) {
      return *zone;
    }
    return boost::none;
  }

  // What the plenum is listed as: its zone's name, else its own.
  template <typename Plenum>
  std::string listedName(const Plenum& plenum) {
    const auto zone = plenumZoneOf(plenum);
    return zone ? zone->nameString() : plenum.nameString();
  }

  // Fills `chooser` with the plenums of type `Plenum` on the loop's demand
  // side and makes current the one in `current` (else "no plenum").
  template <typename Plenum>
  void fillPlenumChooser(QComboBox& chooser, const model::AirLoopHVAC& airLoop, const SystemItem& drawing,
                         const std::vector<model::ModelObject>& current, const Outline& outline,
                         const QString& noPlenumText) {
    // Clearing, adding and selecting can each emit currentIndexChanged, which the inspector view
    // answers with a request to move the branch. The blocker holds until the function returns,
    // after the current entry is set.
    const QSignalBlocker blocker(&chooser);
    chooser.clear();

    std::vector<Plenum> plenums;
    // The cast is also the filter: it gives nothing for components of another type.
    for (const auto& object : airLoop.demandComponents()) {
      if (auto plenum = object.optionalCast<Plenum>()) {
        plenums.push_back(*plenum);
      }
    }
    std::sort(plenums.begin(), plenums.end(), [](const Plenum& a, const Plenum& b) {
      const auto zoneA = plenumZoneOf(a);
      const auto zoneB = plenumZoneOf(b);
      if (zoneA && zoneB) {
        return zoneA->nameString().compare(zoneB->nameString()) < 0;
      }
      return a.nameString().compare(b.nameString()) < 0;
    });

    for (const auto& plenum : plenums) {
      // The same colour as the plenum has in the loop's drawing.
      chooser.addItem(plenumIcon(outline, drawing.plenumColor(plenum.handle())), toQString(listedName(plenum)),
                      toQString(plenum.handle()));
    }
    chooser.addItem(QIcon(), noPlenumText, QString());

    // Only the first element of current counts. The entry is found by handle and not by name, as
    // two plenums may be listed alike; a handle that is not among the entries gives index -1,
    // which leaves nothing selected.
    const QString currentData = current.empty() ? QString() : toQString(current.front().handle());
    chooser.setCurrentIndex(chooser.findData(currentData, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
  }

  // The two pointer references hand the new widgets back to the caller, while the layout makes the
  // block their parent, so the caller's pointers own nothing.
  QFrame* makePlenumBlock(const QString& caption, QComboBox*& chooser, QToolButton*& newButton,
                          const QString& buttonText) {
    auto* block = new QFrame();
    block->setObjectName("IGRow");
    auto* layout = new QVBoxLayout();
    block->setLayout(layout);

    layout->addWidget(new QLabel(caption));
    chooser = new QComboBox();
    chooser->setIconSize(QSize(25, 25));
    layout->addWidget(chooser);

    newButton = new QToolButton();
    newButton->setText(buttonText);
    newButton->setIcon(QIcon(QPixmap(":/images/add.png")));
    newButton->setIconSize(QSize(35, 35));
    newButton->setStyleSheet("QToolButton { font-size: 12px; }");
    newButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(newButton);
    return block;
  }

  // All four conditions must hold: a single piece of equipment rules a zone out even when it is on
  // no air loop and uses no ideal air loads.
  bool canBecomePlenum(const model::ThermalZone& zone) {
    return !zone.isPlenum() && zone.equipment().empty() && !zone.airLoopHVAC() && !zone.useIdealAirLoads();
  }

}  // namespace

PlenumChooserView::PlenumChooserView(QWidget* parent) : QWidget(parent) {
  auto* mainLayout = new QVBoxLayout();
  mainLayout->setAlignment(Qt::AlignTop);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->setSpacing(0);
  setLayout(mainLayout);

  // Sets the supply chooser and button members, and the next call the return ones; the inspector
  // view connects to them right after construction.
  mainLayout->addWidget(
    makePlenumBlock(tr("Select Supply Plenum"), supplyPlenumChooser, newSupplyPlenumButton, tr("New Supply Plenum")));
  mainLayout->addWidget(
    makePlenumBlock(tr("Select Return Plenum"), returnPlenumChooser, newReturnPlenumButton, tr("New Return Plenum")));
}

NewPlenumDialog::NewPlenumDialog(QWidget* parent) : QDialog(parent), zoneChooser(new QComboBox()) {
  auto* layout = new QVBoxLayout();
  layout->setAlignment(Qt::AlignTop);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(10);
  setLayout(layout);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFixedWidth(400);

  auto* message = new QLabel(tr("Choose an available zone to use as a plenum.  Only zones that are not conditioned "
                                "by an air system or zone equipment are displayed."));
  message->setWordWrap(true);
  layout->addWidget(message);
  layout->addWidget(zoneChooser);
  layout->addSpacing(20);

  // Without an application or an open document the dialog still opens, with an empty chooser.
  if (VTAppBase* application = VTAppBase::instance()) {
    if (const auto document = application->currentDocument()) {
      auto zones = document->model().getConcreteModelObjects<model::ThermalZone>();
      std::sort(zones.begin(), zones.end(), WorkspaceObjectNameLess());
      for (const auto& zone : zones) {
        if (canBecomePlenum(zone)) {
          // The handle goes along as item data, so zones of the same name remain distinct.
          zoneChooser->addItem(toQString(zone.nameString()), toQString(zone.handle()));
        }
      }
    }
  }

  layout->addSpacing(10);
  auto* buttons = new QDialogButtonBox();
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  QPushButton* apply = buttons->addButton(QDialogButtonBox::Apply);
  connect(cancel, &QPushButton::clicked, this, &NewPlenumDialog::onCancelClicked);
  // An Apply button has the apply role, for which the box emits neither accepted() nor rejected(),
  // so its click is connected by hand to end the dialog as accepted.
  connect(apply, &QPushButton::clicked, this, &NewPlenumDialog::onApplyClicked);
  layout->addWidget(buttons);
}

void NewPlenumDialog::onCancelClicked() {
  reject();
}

void NewPlenumDialog::onApplyClicked() {
  accept();
}

// The base is constructed before the members, which lets makeFieldsPage take *this in the
// initializer list. The chooser connections are made once and last, since every update refills the
// same two combo boxes.
ThermalZoneInspectorView::ThermalZoneInspectorView(QWidget* parent)
  : BaseInspectorView(parent),
    m_inspectorGadget(makeFieldsPage(*this)),
    m_plenumChooser(new PlenumChooserView()),
    m_emsActuatorView(new EMSInspectorView(nullptr, EMSInspectorView::Actuator)),
    m_emsSensorView(new EMSInspectorView(nullptr, EMSInspectorView::Sensor)) {
  addPage(*this, m_inspectorGadget, tabImages::properties);
  addPage(*this, m_plenumChooser, tabImages::plenum);

  connect(m_plenumChooser->supplyPlenumChooser, &QComboBox::currentIndexChanged, this,
          &ThermalZoneInspectorView::onSupplyPlenumChooserChanged);
  connect(m_plenumChooser->returnPlenumChooser, &QComboBox::currentIndexChanged, this,
          &ThermalZoneInspectorView::onReturnPlenumChooserChanged);
  connect(m_plenumChooser->newSupplyPlenumButton, &QToolButton::clicked, this,
          &ThermalZoneInspectorView::onNewSupplyPlenumClicked);
  connect(m_plenumChooser->newReturnPlenumButton, &QToolButton::clicked, this,
          &ThermalZoneInspectorView::onNewReturnPlenumClicked);

  addPage(*this, m_emsActuatorView, tabImages::controller);
  addPage(*this, m_emsSensorView, tabImages::controller);
}

void ThermalZoneInspectorView::layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) {
  // Must be set before update(), which takes the zone from this member.
  m_modelObject = modelObject;
  layoutFieldsPage(*m_inspectorGadget, modelObject, readOnly, displayIP);
  m_emsActuatorView->layoutModelObject(modelObject);
  m_emsSensorView->layoutModelObject(modelObject);
  update();
}

// Asked anew for each use, since the object can leave the model while the view is open. A null
// handle then gives no zone, as does an object of another type or a call before the first layout.
boost::optional<model::ThermalZone> ThermalZoneInspectorView::zone() const {
  if (!m_modelObject || m_modelObject->handle().isNull()) {
    return boost::none;
  }
  if (auto zone = m_modelObject->optionalCast<model::ThermalZone>()) {
    return *zone;
  }
  return boost::none;
}

void ThermalZoneInspectorView::update() {
  BOOST_ASSERT(m_modelObject);
  const auto t_zone = zone();
  BOOST_ASSERT(t_zone);
  // Covers builds in which the assertion above is compiled out.
  if (!t_zone) {
    return;
  }

  const auto airLoop = t_zone->airLoopHVAC();
  if (!airLoop || airLoop->handle().isNull()) {
    return;
  }
  // Only the loop drawn on the HVAC tab gives its plenums their colours.
  VTAppBase* application = VTAppBase::instance();
  const auto document = application != nullptr ? application->currentDocument() : nullptr;
  // Null without a document or when the right column finds no drawing of this loop. The chooser
  // filling takes the drawing by reference, so the update ends below in that case.
  const SystemItem* drawing =
    document ? document->mainRightColumnController()->findSystemItem(airLoop->handle()) : nullptr;
  if (drawing == nullptr) {
    return;
  }

  // The end points follow the air: a supply plenum lies between the splitter and the zone, a
  // return plenum between the zone and the mixer.
  fillPlenumChooser<model::AirLoopHVACSupplyPlenum>(
    *m_plenumChooser->supplyPlenumChooser, *airLoop, *drawing,
    airLoop->demandComponents(airLoop->zoneSplitter(), *t_zone, model::AirLoopHVACSupplyPlenum::iddObjectType()),
    supplyOutline, tr("Ducted Supply - No Plenum"));
  fillPlenumChooser<model::AirLoopHVACReturnPlenum>(
    *m_plenumChooser->returnPlenumChooser, *airLoop, *drawing,
    airLoop->demandComponents(*t_zone, airLoop->zoneMixer(), model::AirLoopHVACReturnPlenum::iddObjectType()),
    returnOutline, tr("Ducted Return - No Plenum"));
}

// The signal brings just an index; the handle is read back from the data that fillPlenumChooser
// stored with the entry.
void ThermalZoneInspectorView::onSupplyPlenumChooserChanged(int newIndex) {
  requestPlenum(&ThermalZoneInspectorView::moveBranchForZoneSupplySelected,
                toUUID(m_plenumChooser->supplyPlenumChooser->itemData(newIndex).toString()));
}

void ThermalZoneInspectorView::onReturnPlenumChooserChanged(int newIndex) {
  requestPlenum(&ThermalZoneInspectorView::moveBranchForZoneReturnSelected,
                toUUID(m_plenumChooser->returnPlenumChooser->itemData(newIndex).toString()));
}

void ThermalZoneInspectorView::onNewSupplyPlenumClicked() {
  if (const Handle zoneHandle = chooseNewPlenumZone(); !zoneHandle.isNull()) {
    requestPlenum(&ThermalZoneInspectorView::moveBranchForZoneSupplySelected, zoneHandle);
  }
}

void ThermalZoneInspectorView::onNewReturnPlenumClicked() {
  if (const Handle zoneHandle = chooseNewPlenumZone(); !zoneHandle.isNull()) {
    requestPlenum(&ThermalZoneInspectorView::moveBranchForZoneReturnSelected, zoneHandle);
  }
}

// A dialog that is not accepted gives a null handle, at which the callers ask for nothing. The
// selection is read while the dialog, a local object, still exists.
Handle ThermalZoneInspectorView::chooseNewPlenumZone() {
  NewPlenumDialog dialog;
  if (DialogService::instance().exec(dialog) != QDialog::Accepted) {
    return Handle();
  }
  return toUUID(dialog.zoneChooser->currentData().toString());
}

// Takes the signal to emit as a member pointer, so that supply and return requests share one check
// that the zone is still in the model.
void ThermalZoneInspectorView::requestPlenum(PlenumRequest request, const Handle& newPlenumHandle) {
  auto thermalZone = zone();
  BOOST_ASSERT(thermalZone);
  if (thermalZone) {
    // The call through the pointer is the emission, as emit itself expands to nothing. The zone is
    // a local object, so the receivers' reference stays valid even if one of them has the
    // inspector laid out anew.
    emit(this->*request)(*thermalZone, newPlenumHandle);
  }
}

}  // namespace vantora
