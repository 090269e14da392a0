/*
 * Builds the drawing of one loop and keeps it findable by the loop's handle for as long as it
 * lives. The constructor registers the item with the right column, joins the scene and calls
 * build(), which numbers the plenums, makes the two sides, pads them to a common width and fits
 * the centre row between them. plenumColor() answers from the maps filled by the numbering. The
 * destructor takes the entry out of the register again.
 */
#include "SystemItem.hpp"

#include "LoopItemKinds.hpp"
#include "LoopScene.hpp"
#include "LoopSideItems.hpp"

#include <vantora_lib/document/RightColumn.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/schedules/SchedulePalette.hpp>

#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <algorithm>

namespace vantora {

namespace {

  // The plenums of `type` on the loop's demand side, in flow order.
  template <typename Plenum>
  std::vector<Plenum> demandPlenums(const model::Loop& loop) {
    std::vector<Plenum> plenums;
    for (const auto& object : loop.demandComponents(Plenum::iddObjectType())) {
      if (auto plenum = object.template optionalCast<Plenum>()) {
        plenums.push_back(*plenum);
      }
    }
    return plenums;
  }

}  // namespace

SystemItem::SystemItem(const model::Loop& loop, LoopScene* loopScene)
  : GridItem(nullptr), m_loop(loop), m_loopHandle(loop.handle()), m_loopScene(loopScene) {
  registerDrawing();
  // Added before any child is made, so that every child reports through the scene.
  m_loopScene->addItem(this);
  try {
    build();
  } catch (...) {
    // No destructor runs for a constructor that throws: the entry would outlive the item.
    unregisterDrawing();
    // The base class is complete by now, so its destructor still runs: Qt takes the item out of
    // the scene and deletes the children made so far.
    throw;
  }
}

void SystemItem::build() {
  // Comes before any child is made, so that plenumColor() already finds its maps filled; until
  // then it returns the palette's first colour for every plenum.
  numberPlenums();

  m_supplySideItem = new SupplySideItem(this, m_loop.supplyInletNode(), m_loop.supplyOutletNodes());
  m_supplySideItem->setGridPos(0, 0);
  const int supplyHeight = m_supplySideItem->getVGridLength();

  m_demandSideItem = new DemandSideItem(this, m_loop.demandInletNodes(), m_loop.demandOutletNode());
  // The extra row is for the centre. With a supply side 5 rows high, the centre sits at row 5 and
  // the demand side starts at row 6, so a centre taller than one row would run into it.
  m_demandSideItem->setGridPos(0, supplyHeight + 1);

  m_supplySideItem->setPadding(0);
  m_demandSideItem->setPadding(0);
  // Only the narrower side is padded. Widths of 8 for supply and 11 for demand give d = -3, and
  // the supply side gets 3; equal widths give 0. The sign is turned before the cast, so no
  // negative number becomes unsigned.
  const int d = m_supplySideItem->getHGridLength() - m_demandSideItem->getHGridLength();
  if (d < 0) {
    m_supplySideItem->setPadding(static_cast<unsigned int>(-d));
  } else {
    m_demandSideItem->setPadding(static_cast<unsigned int>(d));
  }
  // Read after the padding, since the supply side may just have been widened.
  const int width = m_supplySideItem->getHGridLength();

  m_systemCenterItem = new SystemCenterItem(this);
  m_systemCenterItem->setModelObject(m_loop);
  // Exactly two nodes count as a dual duct; any other number gives a single one.
  m_systemCenterItem->setSupplyDualDuct(m_loop.supplyOutletNodes().size() == 2u);
  m_systemCenterItem->setDemandDualDuct(m_loop.demandInletNodes().size() == 2u);
  m_systemCenterItem->setHGridLength(width);
  m_systemCenterItem->setGridPos(0, supplyHeight);

  setHGridLength(width);
  setVGridLength(m_systemCenterItem->getVGridLength() + supplyHeight + m_demandSideItem->getVGridLength());
}

SystemItem::~SystemItem() {
  unregisterDrawing();
}

// Does nothing when the drawing was never registered or the column has been destroyed, since
// m_registry is null in both cases.
void SystemItem::unregisterDrawing() {
  // A newer drawing of the same loop may have taken the entry since.
  if (m_registry && m_registry->findSystemItem(m_loopHandle) == this) {
    m_registry->removeSystemItem(m_loopHandle);
  }
}

// Only while a document is open: a drawing made without one is found by no one.
void SystemItem::registerDrawing() {
  auto* application = VTAppBase::instance();
  const auto document = application != nullptr ? application->currentDocument() : nullptr;
  const auto column = document ? document->mainRightColumnController() : nullptr;
  if (column) {
    column->addSystemItem(m_loopHandle, this);
    // A QPointer doesn't keep the column alive; it turns null once the column is deleted.
    m_registry = column.get();
  }
}

void SystemItem::numberPlenums() {
  // One count runs through both loops below: two supply plenums and one return plenum get 0, 1 and
  // 2. A plenum with a zone colour uses up a number too, so giving a zone a colour doesn't shift
  // the palette colours of the others.
  int count = 0;
  const auto number = [this, &count](const model::ModelObject& plenum, const std::optional<model::ThermalZone>& zone) {
    if (zone) {
      if (auto color = zone->renderingColor()) {
        m_plenumColorMap.emplace(
          plenum.handle(), QColor(color->renderingRedValue(), color->renderingGreenValue(), color->renderingBlueValue()));
      }
    }
    m_plenumIndexMap.emplace(plenum.handle(), count);
    ++count;
  };
  for (const auto& plenum : demandPlenums<model::AirLoopHVACSupplyPlenum>(m_loop)) {
    number(plenum, plenum.thermalZone());
  }
  for (const auto& plenum : demandPlenums<model::AirLoopHVACReturnPlenum>(m_loop)) {
    number(plenum, plenum.thermalZone());
  }
}

void SystemItem::paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {}

QColor SystemItem::plenumColor(const UUID& plenumHandle) const {
  if (const auto color = m_plenumColorMap.find(plenumHandle); color != m_plenumColorMap.end()) {
    return color->second;
  }
  const auto& palette = colorPalette();
  if (const auto index = m_plenumIndexMap.find(plenumHandle); index != m_plenumIndexMap.end()) {
    // Plenums beyond the end of the palette share its last colour: with 10 colours, number 12 is
    // held at index 9. The palette must hold at least one colour, both here and for front() below.
    return palette[static_cast<std::size_t>(std::clamp(index->second, 0, static_cast<int>(palette.size()) - 1))];
  }
  return palette.front();
}

}  // namespace vantora
