/*
 * Builds a page with two model grids stacked in one scroll area and connects them to the page's
 * own signals. Each grid pairs a controller, which receives the model's objects of one class, with
 * a VTGridView that shows it. A units toggle sent through the page fans out to both controllers,
 * while a drop zone click in either grid comes back out as the page's signal.
 * RefrigerationGridController creates the page and then holds it through a QPointer, so it must
 * cope with the page being destroyed elsewhere.
 */
#include "RefrigerationGridView.hpp"

#include "RefrigerationCaseGridController.hpp"
#include "RefrigerationWalkInGridController.hpp"

#include <shared_gui_components/grid/VTGridView.hpp>

#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>

#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>

#include <vector>

namespace vantora {

namespace {

  // The model's objects of class T in the SDK's order; each grid orders its
  // rows itself when it fills them.
  template <typename T>
  std::vector<model::ModelObject> objectsOf(const model::Model& model) {
    const std::vector<T> objects = model.getConcreteModelObjects<T>();
    // The range constructor turns each T into its ModelObject base, because both grid controllers
    // are handed the same vector type whatever class they list.
    return std::vector<model::ModelObject>(objects.begin(), objects.end());
  }

}  // namespace

// m_isIP keeps the units the page was opened with and seeds both controllers; a later toggle goes
// to the controllers and leaves it unchanged.
RefrigerationGridView::RefrigerationGridView(bool isIP, const model::Model& model, QWidget* parent)
  : QWidget(parent), m_isIP(isIP) {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* scrollWidget = new QWidget();
  scrollWidget->setObjectName(QStringLiteral("ScrollWidget"));
  // The id selector must match the object name set above. Without it the transparent background
  // would cascade to the grids inside.
  scrollWidget->setStyleSheet(QStringLiteral("QWidget#ScrollWidget { background: transparent; }"));
  auto* scrollLayout = new QVBoxLayout(scrollWidget);
  scrollLayout->setSpacing(0);
  scrollLayout->setContentsMargins(0, 0, 0, 0);

  auto* scrollArea = new QScrollArea();
  scrollArea->setContentsMargins(0, 0, 0, 0);
  scrollArea->setFrameStyle(QFrame::NoFrame);
  // The content widget needs its layout before this call, or it would not become visible. The
  // scroll area owns it from here on.
  scrollArea->setWidget(scrollWidget);
  scrollArea->setWidgetResizable(true);
  scrollArea->setBackgroundRole(QPalette::NoRole);
  layout->addWidget(scrollArea);

  // The titles are also the keys of each grid's saved custom columns.
  auto* caseController = new RefrigerationCaseGridController(m_isIP, QStringLiteral("Display Cases"),
                                                             model::RefrigerationCase::iddObjectType(), model,
                                                             objectsOf<model::RefrigerationCase>(model));
  auto* caseGridView =
    new VTGridView(caseController, QStringLiteral("Display Cases"), QStringLiteral("Drop\nCase"), true, scrollWidget);
  connect(caseGridView, &VTGridView::dropZoneItemClicked, this, &RefrigerationGridView::dropZoneItemClicked);
  scrollLayout->addWidget(caseGridView, 0, Qt::AlignTop);

  auto* walkInController = new RefrigerationWalkInGridController(m_isIP, QStringLiteral("Walk Ins"),
                                                                 model::RefrigerationWalkIn::iddObjectType(), model,
                                                                 objectsOf<model::RefrigerationWalkIn>(model));
  auto* walkInGridView =
    new VTGridView(walkInController, QStringLiteral("Walk Ins"), QStringLiteral("Drop\nWalk In"), true, scrollWidget);
  connect(walkInGridView, &VTGridView::dropZoneItemClicked, this, &RefrigerationGridView::dropZoneItemClicked);
  scrollLayout->addWidget(walkInGridView, 0, Qt::AlignTop);

  // The stretch takes the spare height, so the grids stay packed at the top when the page is
  // taller than they are.
  scrollLayout->addStretch(1);

  // The cells switch first; the controllers keep the units for columns made later.
  connect(this, &RefrigerationGridView::toggleUnitsClicked, caseController, &VTGridController::toggleUnitsClicked);
  connect(this, &RefrigerationGridView::toggleUnitsClicked, walkInController, &VTGridController::toggleUnitsClicked);
  // Slots run in the order they were connected, so these two connections must stay below the two
  // above.
  connect(this, &RefrigerationGridView::toggleUnitsClicked, caseController, &VTGridController::onToggleUnits);
  connect(this, &RefrigerationGridView::toggleUnitsClicked, walkInController, &VTGridController::onToggleUnits);
}

// The page starts without a parent, and a QPointer does not own its target, so the widget that
// takes the page in also takes over its lifetime.
RefrigerationGridController::RefrigerationGridController(bool isIP, const model::Model& model)
  : m_refrigerationGridView(new RefrigerationGridView(isIP, model)) {}

RefrigerationGridView* RefrigerationGridController::refrigerationGridView() const {
  return m_refrigerationGridView.data();
}

}  // namespace vantora
