/*
 * Builds an inspector for one default schedule set out of the role table, with a heading, a
 * controller and a drop zone for each row. Selecting a set ties the controllers, the name field
 * and the removal watch to it and turns to the filled page; clearing the selection undoes all of
 * this and turns back to the blank one. A detach comes before each attach, so two sets are not
 * bound at once. The sub-tab class pairs the inspector with the list of sets.
 */
#include "ScheduleSetsView.hpp"

#include "ScheduleSetsRoleControllers.hpp"

#include <vantora_lib/constructions/StandardsBoxes.hpp>
#include <vantora_lib/pages/PageParts.hpp>

#include <shared_gui_components/lists/ModelObjectListView.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>

#include <boost/assert.hpp>

#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>

namespace vantora {

ScheduleSetInspectorView::ScheduleSetInspectorView(const model::Model& model, QWidget* parent)
  : ModelObjectInspectorView(model, true, parent) {
  auto* nameLabel = pages::pageHeading(QStringLiteral("Name"));
  nameLabel->setWordWrap(true);
  m_nameEdit = new VTLineEdit2();

  auto* grid = new QGridLayout();
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setSpacing(10);
  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(m_nameEdit, 1, 0, 1, 2);
  grid->addWidget(standards::separatorLine(), 2, 0, 1, -1);
  grid->addWidget(pages::pageHeading(QStringLiteral("Default Schedules")), 3, 0, 1, 2);

  // A role takes two grid rows: one placed at row 4, column 1 has its heading there and its zone
  // at row 5.
  for (const ScheduleSetRole& role : scheduleSetRoles()) {
    grid->addWidget(pages::pageHeading(QString::fromUtf8(role.label)), role.row, role.column);
    ScheduleSetRoleController* controller = role.create();
    auto* zone = new VTDropZone(controller, QStringLiteral("Drag From Library"), QSize(0, 0), true, nullptr);
    grid->addWidget(zone, role.row + 1, role.column);
    m_vectorControllers.push_back(controller);
    m_dropZones.push_back(zone);
  }
  BOOST_ASSERT(m_vectorControllers.size() == 10);

  for (VTDropZone* zone : m_dropZones) {
    // A role may stay empty and holds one schedule at most.
    zone->setMinItems(0);
    zone->setMaxItems(1);
    zone->setItemsAcceptDrops(true);
  }
  // The two columns of zones keep their natural size at the top left.
  grid->setColumnStretch(2, 100);
  grid->setRowStretch(14, 100);

  auto* page = new QWidget();
  page->setLayout(grid);
  // attach and detach choose pages by number, so the blank page has to be added first, as 0, and
  // the grid second, as 1.
  m_stackedWidget->addWidget(new QWidget());
  m_stackedWidget->addWidget(page);
  m_stackedWidget->setCurrentIndex(0);
}

ScheduleSetInspectorView::~ScheduleSetInspectorView() {
  // The watch's callback captures this view, so it is stopped before the members are cleared.
  m_removal.stop();
  m_scheduleSet.reset();
  m_vectorControllers.clear();
  m_dropZones.clear();
}

void ScheduleSetInspectorView::onSelectModelObject(const model::ModelObject& modelObject) {
  // Done before the class check, so that an object of another class also ends on the blank page.
  detach();
  // Another class leaves the page empty, with a line in the log, rather
  // than throwing into the selection slot.
  if (const auto set = pages::objectFor<model::DefaultScheduleSet>(modelObject, "ScheduleSetInspectorView")) {
    attach(*set);
  }
}

void ScheduleSetInspectorView::onClearSelection() {
  ModelObjectInspectorView::onClearSelection();
  detach();
}

void ScheduleSetInspectorView::attach(const model::DefaultScheduleSet& set) {
  for (auto* controller : m_vectorControllers) {
    controller->attach(set);
    controller->reportItems();
  }
  m_scheduleSet = set;
  m_removal.watch(set, this, [this] { clearSelection(); });
  pages::bindName(*m_nameEdit, set);
  m_nameEdit->setLocked(false);
  m_stackedWidget->setCurrentIndex(1);
}

// The blank page is shown before the zones are emptied. In the loop, reportItems has to follow
// detach, so that a zone is told its contents when no set is behind it.
void ScheduleSetInspectorView::detach() {
  m_stackedWidget->setCurrentIndex(0);
  m_removal.stop();
  m_nameEdit->unbind();
  for (auto* controller : m_vectorControllers) {
    controller->detach();
    controller->reportItems();
  }
  m_scheduleSet.reset();
}

ScheduleSetsView::ScheduleSetsView(const model::Model& model, QWidget* parent)
  : ModelSubTabView(new ModelObjectListView(model::DefaultScheduleSet::iddObjectType(), model, true, false),
                    new ScheduleSetInspectorView(model, parent), false, parent) {}

}  // namespace vantora
