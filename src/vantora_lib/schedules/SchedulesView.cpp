/*
 * Lists the model's schedule rulesets on the left and shows one page for the chosen profile, rule
 * or ruleset on the right. An entry starts as an empty placeholder: its header is built when it
 * comes near the visible part of the list or is selected, its body when it is first opened. Clicks
 * on headers and rows travel as signals to the view's show methods, which replace the page and
 * report the selected object. Model notices come back the other way and add, drop or refresh
 * entries. Headers, bodies and rule rows gather such notices with a dirty flag and a zero timer,
 * so many changes in one turn cost one update.
 */
#include "SchedulesView.hpp"

#include "SchedulePalette.hpp"
#include "ScheduleRuleView.hpp"

#include "../document/VTAppBase.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/idf/Workspace_Impl.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vantora {

namespace {

  // A QWidget subclass with its own paintEvent gets no style sheet background unless it asks the
  // style to draw it.
  void paintStyledBackground(QWidget* widget) {
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
  }

  // The looks of every entry, set once on the list rather than on each of
  // thousands of widgets.
  const char* const listStyleSheet =
    "QWidget#ScheduleTabHeader { background-color: #CECECE;}"
    "QWidget#ScheduleTabSelection { "
    "background-color: qlineargradient(x1:0,y1:0,x2:0,y2:1,"
    " stop: 0.0 #636161,"
    " stop: 0.10 #636161,"
    " stop: 0.15 #A3A3A3,"
    " stop: 1.0 #A3A3A3);"
    "}"
    "QPushButton#ScheduleTabArrow { border: none; background-color: transparent; "
    "background-image: url(\":/images/toggle_arrow.png\"); }"
    "QPushButton#ScheduleTabArrow:checked { background-image: url(\":/images/toggle_arrow_closed.png\"); }"
    "QWidget#Button { background: none; border: none; } "
    "QWidget#Button:hover { color: #2C3233;}"
    "QPushButton#ScheduleTabAdd { border: none; background-image: url(\":/images/add-small.png\"); }";

  QFrame* horizontalLine() {
    auto* line = new QFrame();
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    return line;
  }

  // Deleted on a later turn: the request to replace a widget may come from
  // inside it (a page's own button, an entry's removal inside the SDK call).
  void retire(QWidget* widget) {
    // Hidden at once, since the widget goes on living until the event loop deletes it.
    widget->hide();
    widget->deleteLater();
  }

  // An object without a name gives empty text.
  QString nameOf(const model::ModelObject& object) {
    return toQString(object.name().value_or(std::string()));
  }

}  // namespace

// ---- SchedulesView -------------------------------------------------------

SchedulesView::SchedulesView(bool isIP, const model::Model& model)
  : m_model(model), m_leftVLayout(new QVBoxLayout()), m_contentLayout(new QHBoxLayout()), m_isIP(isIP) {
  registerModelObjectMetaTypes();
  setObjectName(QStringLiteral("GrayWidgetWithLeftTopBorders"));

  auto* mainHLayout = new QHBoxLayout();
  mainHLayout->setContentsMargins(1, 1, 0, 0);
  mainHLayout->setSpacing(0);
  setLayout(mainHLayout);

  auto* leftVLayout = new QVBoxLayout();
  leftVLayout->setContentsMargins(0, 0, 0, 0);
  auto* scrollArea = new QScrollArea();
  m_scrollArea = scrollArea;
  scrollArea->setFrameStyle(QFrame::NoFrame);
  leftVLayout->addWidget(scrollArea, 10);
  leftVLayout->addStretch();
  auto* buttons = new VTItemSelectorButtons();
  buttons->enableCopyButton();
  buttons->enablePurgeButton();
  buttons->enableRemoveButton();
  leftVLayout->addWidget(buttons);
  connect(buttons, &VTItemSelectorButtons::itemDropped, this, &SchedulesView::itemDropped);
  connect(buttons, &VTItemSelectorButtons::addClicked, this, &SchedulesView::addScheduleClicked);
  connect(buttons, &VTItemSelectorButtons::copyClicked, this, &SchedulesView::copySelectedScheduleClicked);
  connect(buttons, &VTItemSelectorButtons::removeClicked, this, &SchedulesView::removeSelectedScheduleClicked);
  connect(buttons, &VTItemSelectorButtons::purgeClicked, this, &SchedulesView::purgeUnusedScheduleRulesetsClicked);
  connect(buttons, &VTItemSelectorButtons::downloadComponentsClicked, this, &SchedulesView::downloadComponentsClicked);
  // The view listens to its own signal to keep the unit choice for pages built later; the page
  // shown at the time is linked to the same signal.
  connect(this, &SchedulesView::toggleUnitsClicked, this, &SchedulesView::toggleUnits);
  mainHLayout->addLayout(leftVLayout, 0);

  auto* vLine = new QWidget();
  vLine->setObjectName(QStringLiteral("VLine"));
  vLine->setStyleSheet(QStringLiteral("QWidget#VLine { background: #445051;}"));
  vLine->setFixedWidth(2);
  mainHLayout->addWidget(vLine);

  auto* leftScrollWidget = new QWidget();
  leftScrollWidget->setObjectName(QStringLiteral("GrayWidget"));
  leftScrollWidget->setStyleSheet(QString::fromLatin1(listStyleSheet));
  scrollArea->setWidget(leftScrollWidget);
  scrollArea->setWidgetResizable(true);
  m_leftVLayout->setContentsMargins(0, 0, 0, 0);
  m_leftVLayout->setSpacing(0);
  // This stretch stays the last item of the list: entries are inserted above it, and scheduleTabs
  // stops one short of the count to leave it out.
  m_leftVLayout->addStretch();
  leftScrollWidget->setLayout(m_leftVLayout);
  // Scrolling brings placeholders into reach, so it asks for their headers.
  connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
          &SchedulesView::scheduleBuildVisibleEntries);

  m_contentLayout->setContentsMargins(0, 0, 0, 0);
  m_pageHolder = new QWidget();
  m_pageHolder->setLayout(m_contentLayout);
  mainHLayout->addWidget(m_pageHolder, 100);

  if (auto* application = VTAppBase::instance()) {
    // Queued, so the notice is handled on a later turn; the object may be gone by then, which is
    // why onModelObjectAdded looks it up again.
    connect(application, &VTAppBase::workspaceObjectAddedPtr, this, &SchedulesView::onModelObjectAdded,
            Qt::QueuedConnection);
  }
  m_model.getImpl()->removeWorkspaceObjectPtr.connect<&SchedulesView::onRemovedFromModel>(this);

  auto schedules = m_model.getConcreteModelObjects<model::ScheduleRuleset>();
  // Sorted from the greatest name down, because addSchedule puts each entry on top: C, B, A added
  // in turn read A, B, C. The last one added is therefore the top entry, and it is the one
  // selected below.
  std::sort(schedules.begin(), schedules.end(), WorkspaceObjectNameGreater());

  // Gives the right side a page even when the model has no rulesets.
  showEmptyPage();

  // An entry's body, built when first opened, reads the rules then.
  for (const auto& schedule : schedules) {
    addSchedule(schedule);
  }

  if (!schedules.empty()) {
    setCurrentSchedule(schedules.back());
  }
}

// Reads the entries from the layout on each call, top to bottom, so the layout is the one record
// of their order.
std::vector<ScheduleTab*> SchedulesView::scheduleTabs() const {
  std::vector<ScheduleTab*> result;
  for (int i = 0; i < m_leftVLayout->count() - 1; ++i) {
    if (auto* tab = qobject_cast<ScheduleTab*>(m_leftVLayout->itemAt(i)->widget())) {
      result.push_back(tab);
    }
  }
  return result;
}

// A selected entry whose ruleset has left the model is skipped, so the copy and remove requests do
// not act on a dead object.
boost::optional<model::ScheduleRuleset> SchedulesView::currentSchedule() {
  for (auto* tab : scheduleTabs()) {
    if (tab->selected() && !tab->schedule().handle().isNull()) {
      return tab->schedule();
    }
  }
  return boost::none;
}

void SchedulesView::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

void SchedulesView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  scheduleBuildVisibleEntries();
}

void SchedulesView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scheduleBuildVisibleEntries();
}

// Scrolling, resizing and adding entries may ask many times in one turn; the flag lets a single
// build follow.
void SchedulesView::scheduleBuildVisibleEntries() {
  if (!m_buildPending) {
    m_buildPending = true;
    QTimer::singleShot(0, this, &SchedulesView::buildVisibleEntries);
  }
}

// Gives a header to the entries in or near the visible part and leaves the others as placeholders,
// which keeps a list of thousands quick to open.
void SchedulesView::buildVisibleEntries() {
  // Cleared before the early return, or a request made while hidden would block the ones after it.
  // showEvent asks again.
  m_buildPending = false;
  // Before the list is shown its entries have no places yet.
  if (!isVisible()) {
    return;
  }
  QWidget* list = m_scrollArea->widget();
  // Places the entries now, since the test below reads their geometry.
  m_leftVLayout->activate();
  const QWidget* viewport = m_scrollArea->viewport();
  // The visible part in the list's own coordinates, which are also those of the entries' geometry.
  const QRect shown(list->mapFrom(viewport, QPoint(0, 0)), viewport->size());
  // One viewport height is added above and below, so a short scroll meets finished entries. With a
  // 600 pixel viewport scrolled to 1200, the range runs from 600 to 1799 + 600 = 2399; an entry at
  // 500, 52 high, still waits.
  const QRect near = shown.adjusted(0, -shown.height(), 0, shown.height());
  bool built = false;
  for (auto* tab : scheduleTabs()) {
    if (!tab->hasScheduleTabHeader() && tab->geometry().intersects(near)) {
      tab->scheduleTabHeader();
      built = true;
    }
  }
  // Places the new headers in this turn instead of leaving it to a later one.
  if (built) {
    m_leftVLayout->activate();
  }
}

void SchedulesView::addSchedule(const model::ScheduleRuleset& schedule) {
  auto* tab = new ScheduleTab(schedule, this);
  connect(tab, &ScheduleTab::scheduleClicked, this, &SchedulesView::setCurrentSchedule);
  m_leftVLayout->insertWidget(0, tab);
  scheduleBuildVisibleEntries();
}

// Only the entry of the rule's own ruleset is touched. The rebuild is queued, so several rules
// added in one turn are taken up by one rebuild.
void SchedulesView::addScheduleRule(model::ScheduleRule& scheduleRule) {
  const model::ScheduleRuleset ruleset = scheduleRule.scheduleRuleset();
  for (auto* tab : scheduleTabs()) {
    if (tab->schedule().handle() == ruleset.handle()) {
      // A body built later reads the rules then.
      if (tab->hasScheduleTabContent()) {
        tab->scheduleTabContent()->scheduleRefresh(ruleset.handle());
        scheduleRule.getImpl()->onRemoveFromWorkspace.connect<&ScheduleTabContent::scheduleRefresh>(
          tab->scheduleTabContent());
      }
      return;
    }
  }
}

// Moves the selection to the given ruleset and closes the other entries. For the entry already
// selected it folds or unfolds the body instead. Either way the right side goes to the default day
// page.
void SchedulesView::setCurrentSchedule(const model::ScheduleRuleset& schedule) {
  for (auto* tab : scheduleTabs()) {
    if (tab->schedule() != schedule) {
      tab->setSelected(false);
      // An entry not built yet takes its state when it is.
      if (!tab->hasScheduleTabHeader()) {
        continue;
      }
      auto* header = tab->scheduleTabHeader();
      // The selection strip covers the whole header without being in its layout, so label and
      // arrow are raised to stay in front of it.
      header->label()->raise();
      header->toggleButton()->raise();
      header->selectionWidget()->hide();
      tab->setSelected(false);
      if (tab->hasScheduleTabContent()) {
        tab->scheduleTabContent()->hide();
      }
      // Checked is the closed picture of the arrow, unchecked the open one.
      header->toggleButton()->setChecked(true);
      tab->update();
      continue;
    }
    // These calls build what is not there yet, so the chosen entry is complete even when it lies
    // outside the visible part.
    auto* header = tab->scheduleTabHeader();
    auto* content = tab->scheduleTabContent();
    if (tab->selected()) {
      header->toggleButton()->toggle();
      // isHidden asks for the body's own state; isVisible would also be false while the list
      // itself is off screen, and the body could then not be folded.
      content->setVisible(content->isHidden());
    } else {
      header->label()->raise();
      header->toggleButton()->raise();
      header->selectionWidget()->show();
      tab->setSelected(true);
      content->show();
      header->toggleButton()->setChecked(false);
    }
    tab->update();
  }
  showDefaultScheduleDay(schedule);
}

// Replaces the single page on the right. With forwardUnits the new page is shown right away;
// without it, showing is left to the layout.
void SchedulesView::setPage(QWidget* page, int stretch, bool forwardUnits) {
  // takeAt hands over the layout item, which is deleted here, while its widget is retired, because
  // the request may come from a button on that very page.
  while (QLayoutItem* item = m_contentLayout->takeAt(0)) {
    if (QWidget* old = item->widget()) {
      retire(old);
    }
    delete item;
  }
  m_currentPage = page;
  m_contentLayout->addWidget(page, stretch);
  if (forwardUnits) {
    page->show();
  }
}

// An empty object tells the listeners that the page shown has no profile to inspect.
void SchedulesView::emitSelected(const boost::optional<model::ModelObject>& object) {
  model::OptionalModelObject selected = object;
  emit modelObjectSelected(selected, true);
}

void SchedulesView::showEmptyPage() {
  // Painting is off during the swap, here and in the other show methods, so the user does not see
  // the moment between the two pages. It must be turned on again on each path.
  m_pageHolder->setUpdatesEnabled(false);
  setPage(new QWidget(this), 100, false);
  m_pageHolder->setUpdatesEnabled(true);
  emitSelected(boost::none);
}

void SchedulesView::showAddRulePage(const model::ScheduleRuleset& scheduleRuleset) {
  m_pageHolder->setUpdatesEnabled(false);
  // The number tells the page what it offers to add: 0 stands for a rule here, and the methods
  // below use 1 for summer, 2 for winter and 3 for holiday.
  setPage(new NewProfileView(scheduleRuleset, this, 0), 100, false);
  m_pageHolder->setUpdatesEnabled(true);
  emitSelected(boost::none);
}

void SchedulesView::showDefaultScheduleDay(const model::ScheduleRuleset& schedule) {
  m_pageHolder->setUpdatesEnabled(false);
  auto* page = new DefaultScheduleDayView(m_isIP, schedule, this);
  // A page starts in the units current when it is built and hears later switches through this
  // link. Qt drops the link when the page is deleted.
  connect(this, &SchedulesView::toggleUnitsClicked, page, &DefaultScheduleDayView::toggleUnitsClicked);
  setPage(page, 0, true);
  m_pageHolder->setUpdatesEnabled(true);
  emitSelected(model::ModelObject(schedule.defaultDaySchedule()));
}

// A ruleset without a summer profile of its own gets the page that offers to add one, and nothing
// is selected; otherwise the editor opens on the profile. The winter and holiday methods choose
// the same way, which is why the controller can call them again right after adding a profile.
void SchedulesView::showSummerScheduleDay(const model::ScheduleRuleset& schedule) {
  m_pageHolder->setUpdatesEnabled(false);
  if (schedule.isSummerDesignDayScheduleDefaulted()) {
    setPage(new NewProfileView(schedule, this, 1), 100, false);
    emitSelected(boost::none);
  } else {
    auto* page = new SpecialScheduleDayView(m_isIP, schedule, this, SpecialScheduleDayView::SUMMER);
    connect(this, &SchedulesView::toggleUnitsClicked, page, &SpecialScheduleDayView::toggleUnitsClicked);
    setPage(page, 0, true);
    emitSelected(model::ModelObject(schedule.summerDesignDaySchedule()));
  }
  m_pageHolder->setUpdatesEnabled(true);
}

void SchedulesView::showWinterScheduleDay(const model::ScheduleRuleset& schedule) {
  m_pageHolder->setUpdatesEnabled(false);
  if (schedule.isWinterDesignDayScheduleDefaulted()) {
    setPage(new NewProfileView(schedule, this, 2), 100, false);
    emitSelected(boost::none);
  } else {
    auto* page = new SpecialScheduleDayView(m_isIP, schedule, this, SpecialScheduleDayView::WINTER);
    connect(this, &SchedulesView::toggleUnitsClicked, page, &SpecialScheduleDayView::toggleUnitsClicked);
    setPage(page, 0, true);
    emitSelected(model::ModelObject(schedule.winterDesignDaySchedule()));
  }
  m_pageHolder->setUpdatesEnabled(true);
}

void SchedulesView::showHolidayScheduleDay(const model::ScheduleRuleset& schedule) {
  m_pageHolder->setUpdatesEnabled(false);
  if (schedule.isHolidayScheduleDefaulted()) {
    setPage(new NewProfileView(schedule, this, 3), 100, false);
    emitSelected(boost::none);
  } else {
    auto* page = new SpecialScheduleDayView(m_isIP, schedule, this, SpecialScheduleDayView::HOLIDAY);
    connect(this, &SchedulesView::toggleUnitsClicked, page, &SpecialScheduleDayView::toggleUnitsClicked);
    setPage(page, 0, true);
    emitSelected(model::ModelObject(schedule.holidaySchedule()));
  }
  m_pageHolder->setUpdatesEnabled(true);
}

void SchedulesView::showScheduleRule(const model::ScheduleRule& scheduleRule) {
  m_pageHolder->setUpdatesEnabled(false);
  auto* page = new ScheduleRuleView(m_isIP, scheduleRule, this);
  connect(this, &SchedulesView::toggleUnitsClicked, page, &ScheduleRuleView::toggleUnitsClicked);
  setPage(page, 0, true);
  m_pageHolder->setUpdatesEnabled(true);
  // The rule's day schedule is reported as selected, not the rule itself.
  emitSelected(model::ModelObject(scheduleRule.daySchedule()));
}

void SchedulesView::showScheduleRuleset(const model::ScheduleRuleset& schedule) {
  m_pageHolder->setUpdatesEnabled(false);
  setPage(new ScheduleRulesetNameView(schedule, this), 100, false);
  m_pageHolder->setUpdatesEnabled(true);
  emitSelected(boost::none);
}

void SchedulesView::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

// Takes up rulesets and rules and ignores other types. A new ruleset is selected at once, so
// adding, copying or dropping a schedule ends with it open.
void SchedulesView::onModelObjectAdded(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> /*wPtr*/,
                                       const vantora::IddObjectType& type, const vantora::UUID& uuid) {
  if (type == IddObjectType::VT_Schedule_Ruleset) {
    // Nothing is found for an object of another model or for one removed since the notice was
    // queued; both are passed over.
    if (auto schedule = m_model.getModelObject<model::ScheduleRuleset>(uuid)) {
      addSchedule(*schedule);
      setCurrentSchedule(*schedule);
    }
  } else if (type == IddObjectType::VT_Schedule_Rule) {
    if (auto rule = m_model.getModelObject<model::ScheduleRule>(uuid)) {
      // When this rule leaves the model, the page is blanked, as it may be showing the rule.
      rule->getImpl()->onRemoveFromWorkspace.connect<&SchedulesView::onScheduleRuleRemoved>(this);
      addScheduleRule(*rule);
    }
  }
}

void SchedulesView::onRemovedFromModel(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> wPtr, IddObjectType type,
                                       UUID uuid) {
  onModelObjectRemoved(std::move(wPtr), type, uuid);
}

// Drops the ruleset's entry and, if it was the selected one, moves the selection to a neighbour.
// Removed rules are not handled here; they have their own links.
void SchedulesView::onModelObjectRemoved(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> /*wPtr*/,
                                         const vantora::IddObjectType& type, const vantora::UUID& uuid) {
  if (type != IddObjectType::VT_Schedule_Ruleset) {
    return;
  }
  const auto tabs = scheduleTabs();
  const auto found =
    std::find_if(tabs.begin(), tabs.end(), [&uuid](ScheduleTab* tab) { return tab->schedule().handle() == uuid; });
  if (found == tabs.end()) {
    return;
  }
  ScheduleTab* removed = *found;
  const int index = static_cast<int>(found - tabs.begin());
  const bool wasSelected = removed->selected();
  // Taken out of the layout first, so that scheduleTabs below no longer counts it although the
  // widget itself is deleted later.
  m_leftVLayout->removeWidget(removed);
  removed->setSelected(false);
  retire(removed);
  // The page belongs to another entry and can stay.
  if (!wasSelected) {
    return;
  }
  const auto remaining = scheduleTabs();
  if (remaining.empty()) {
    showEmptyPage();
    return;
  }
  // The entry above takes over, or the new top one. From A, B, C: removing C (2) selects B,
  // removing B (1) selects A, and removing A (0) selects B, which is now first.
  ScheduleTab* neighbour = remaining[static_cast<std::size_t>(index > 0 ? index - 1 : 0)];
  // When several rulesets go together the neighbour may already have left the model, and no page
  // can be built from it.
  if (neighbour->schedule().handle().isNull()) {
    showEmptyPage();
  } else {
    setCurrentSchedule(neighbour->schedule());
  }
}

// Blanks the page for any linked rule, whichever is shown. When the removal came from the
// controller's removeScheduleRule, that method chooses the next page afterwards.
void SchedulesView::onScheduleRuleRemoved(const Handle& /*handle*/) {
  showEmptyPage();
}

// ---- ScheduleTab ---------------------------------------------------------

ScheduleTab::ScheduleTab(const model::ScheduleRuleset& schedule, SchedulesView* schedulesView, QWidget* parent)
  : QWidget(parent), m_schedule(schedule), m_schedulesView(schedulesView) {
  // The room of the header and its two lines, before they are built.
  setMinimumHeight(52);
}

// Builds the header on first use and returns the same one afterwards. Callers that must not
// trigger the build ask hasScheduleTabHeader first.
ScheduleTabHeader* ScheduleTab::scheduleTabHeader() {
  if (m_header == nullptr) {
    m_layout = new QVBoxLayout();
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setLayout(m_layout);
    m_header = new ScheduleTabHeader(this);
    m_layout->insertWidget(0, m_header);
    m_layout->insertWidget(1, horizontalLine());
    m_layout->addWidget(horizontalLine());
    m_header->setText(nameOf(m_schedule));
    // A click goes from the header through the entry's signal of the same name to the view's
    // setCurrentSchedule.
    connect(m_header, &ScheduleTabHeader::scheduleClicked, this, &ScheduleTab::scheduleClicked);
    // An entry built while unselected shows the closed arrow.
    m_header->toggleButton()->setChecked(!m_selected);
    m_header->selectionWidget()->setVisible(m_selected);
  }
  return m_header;
}

ScheduleTabContent* ScheduleTab::scheduleTabContent() {
  // The body goes into the layout that the header's build creates, so the header has to come
  // first.
  scheduleTabHeader();
  if (m_content == nullptr) {
    m_content = new ScheduleTabContent(this);
    // Starts hidden; setCurrentSchedule decides when it opens.
    m_content->hide();
    // The layout holds header, line, line, so position 2 puts the body between the two lines.
    m_layout->insertWidget(2, m_content);
  }
  return m_content;
}

// ---- ScheduleTabHeader ---------------------------------------------------

ScheduleTabHeader::ScheduleTabHeader(ScheduleTab* scheduleTab, QWidget* parent)
  : QWidget(parent ? parent : scheduleTab), m_scheduleTab(scheduleTab) {
  // The object names set here are the selectors of listStyleSheet; a changed name loses its look.
  setObjectName(QStringLiteral("ScheduleTabHeader"));
  // With the two lines of one pixel this makes 52, the minimum height of a placeholder, so
  // building a header does not shift the entries below.
  setFixedHeight(50);

  // Created before the label and the arrow and kept out of the layout, so it lies behind them;
  // resizeEvent gives it the header's width.
  m_selectionWidget = new QWidget(this);
  m_selectionWidget->setObjectName(QStringLiteral("ScheduleTabSelection"));
  m_selectionWidget->setFixedHeight(50);
  m_selectionWidget->move(0, 0);
  m_selectionWidget->hide();

  auto* mainHLayout = new QHBoxLayout();
  mainHLayout->setContentsMargins(5, 5, 5, 5);
  mainHLayout->setSpacing(5);
  setLayout(mainHLayout);

  m_label = new QLabel();
  m_label->setWordWrap(true);
  mainHLayout->addWidget(m_label, 10);
  mainHLayout->addStretch();

  m_toggleButton = new QPushButton();
  m_toggleButton->setFlat(true);
  m_toggleButton->setCheckable(true);
  m_toggleButton->setChecked(false);
  // The arrow only shows a state: it takes no clicks, while setChecked and toggle still work from
  // code.
  m_toggleButton->setEnabled(false);
  m_toggleButton->setFixedSize(11, 11);
  m_toggleButton->setObjectName(QStringLiteral("ScheduleTabArrow"));
  mainHLayout->addWidget(m_toggleButton);
  connect(m_toggleButton, &QPushButton::toggled, this, &ScheduleTabHeader::toggleHeaderClicked);

  refresh();
  // Any change of the ruleset asks for the text again, not just a new name.
  m_scheduleTab->schedule().getImpl()->onChange.connect<&ScheduleTabHeader::refresh>(this);
}

void ScheduleTabHeader::setText(const QString& text) {
  m_label->setText(text);
}

// Notices are gathered: three changes in one turn start three timers, the first of which sets the
// text and clears the flag, so the other two return at once.
void ScheduleTabHeader::refresh() {
  m_dirty = true;
  QTimer::singleShot(0, this, &ScheduleTabHeader::refreshNow);
}

void ScheduleTabHeader::refreshNow() {
  if (!m_dirty) {
    return;
  }
  // The ruleset may have left the model since the timer was started; the old text then stays.
  if (!m_scheduleTab->schedule().handle().isNull()) {
    m_label->setText(nameOf(m_scheduleTab->schedule()));
  }
  m_dirty = false;
}

void ScheduleTabHeader::mousePressEvent(QMouseEvent* event) {
  m_mouseDown = true;
  event->accept();
}

void ScheduleTabHeader::mouseReleaseEvent(QMouseEvent* event) {
  // Only a release that follows a press on this header counts as a click.
  if (m_mouseDown) {
    m_mouseDown = false;
    emit scheduleClicked(m_scheduleTab->schedule());
  }
  event->accept();
}

void ScheduleTabHeader::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

void ScheduleTabHeader::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_selectionWidget->resize(width(), 50);
}

// ---- ScheduleTabContent --------------------------------------------------

ScheduleTabContent::ScheduleTabContent(ScheduleTab* scheduleTab, QWidget* parent)
  : QWidget(parent ? parent : scheduleTab), m_scheduleTab(scheduleTab) {
  auto* mainVLayout = new QVBoxLayout();
  mainVLayout->setContentsMargins(5, 5, 5, 5);
  mainVLayout->setSpacing(5);
  setLayout(mainVLayout);

  mainVLayout->addWidget(new QLabel(QStringLiteral("Special Day Profiles")));
  // These rows are fixed for the life of the body; only the rule rows below are rebuilt.
  for (int kind : {ScheduleTabDefault::SUMMER, ScheduleTabDefault::WINTER, ScheduleTabDefault::HOLIDAY}) {
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new ScheduleTabDefault(scheduleTab, kind));
    mainVLayout->addLayout(row);
  }

  auto* addRow = new QHBoxLayout();
  addRow->setContentsMargins(0, 0, 0, 0);
  auto* runPeriodButton = new QPushButton(QStringLiteral("Run Period Profiles"));
  runPeriodButton->setObjectName(QStringLiteral("Button"));
  runPeriodButton->setToolTip(QStringLiteral("Click to add new run period profile"));
  addRow->addWidget(runPeriodButton);
  addRow->addStretch();
  auto* addButton = new QPushButton();
  addButton->setFixedSize(20, 20);
  addButton->setObjectName(QStringLiteral("ScheduleTabAdd"));
  addRow->addWidget(addButton);
  mainVLayout->addLayout(addRow);
  // The text and the small button do the same thing: both ask for the page that adds a rule.
  connect(runPeriodButton, &QPushButton::clicked, this, &ScheduleTabContent::onScheduleRuleClicked);
  connect(addButton, &QPushButton::clicked, this, &ScheduleTabContent::onScheduleRuleClicked);

  // Holds nothing but rule rows, so refresh can empty it completely without touching the special
  // day and default rows.
  m_ruleLayout = new QVBoxLayout();
  m_ruleLayout->setContentsMargins(0, 0, 0, 0);
  m_ruleLayout->setSpacing(0);
  mainVLayout->addLayout(m_ruleLayout);

  auto* defaultRow = new QHBoxLayout();
  defaultRow->setContentsMargins(0, 0, 0, 0);
  defaultRow->addWidget(new ScheduleTabDefault(scheduleTab, ScheduleTabDefault::DEFAULT));
  mainVLayout->addLayout(defaultRow);

  connect(this, &ScheduleTabContent::scheduleRuleClicked, scheduleTab->schedulesView(),
          &SchedulesView::showAddRulePage);

  // An entry may be built after its rules' notices have gone by.
  scheduleRefresh(scheduleTab->schedule().handle());
}

std::vector<ScheduleTabRule*> ScheduleTabContent::ruleRows() const {
  std::vector<ScheduleTabRule*> rows;
  for (int i = 0; i < m_ruleLayout->count(); ++i) {
    if (auto* row = qobject_cast<ScheduleTabRule*>(m_ruleLayout->itemAt(i)->widget())) {
      rows.push_back(row);
    }
  }
  return rows;
}

// The handle is taken only to fit the rule's removal signal; the rebuild reads all rules again
// whichever one went.
void ScheduleTabContent::scheduleRefresh(const Handle& /*handle*/) {
  m_dirty = true;
  QTimer::singleShot(0, this, &ScheduleTabContent::refresh);
}

void ScheduleTabContent::refresh() {
  if (!m_dirty) {
    return;
  }
  const model::ScheduleRuleset schedule = m_scheduleTab->schedule();
  while (QLayoutItem* item = m_ruleLayout->takeAt(0)) {
    // Deleted directly rather than retired, as this runs from the timer and not from a row's own
    // handler.
    delete item->widget();
    delete item;
  }
  // For a ruleset that has left the model the list just stays empty.
  if (!schedule.handle().isNull()) {
    for (const auto& rule : schedule.scheduleRules()) {
      m_ruleLayout->addWidget(new ScheduleTabRule(m_scheduleTab, rule));
      // The rows are rebuilt after a rule leaves the model.
      rule.getImpl()->onRemoveFromWorkspace.connect<&ScheduleTabContent::scheduleRefresh>(this);
    }
  }
  // Counts rebuilds done, not requests: calls that find the flag cleared do not reach it.
  ++m_rebuildCount;
  m_dirty = false;
}

void ScheduleTabContent::onScheduleRuleClicked() {
  emit scheduleRuleClicked(m_scheduleTab->schedule());
}

// ---- ScheduleTabRule -----------------------------------------------------

namespace {

  void paintColorBar(QPainter& painter, const QWidget* row, const QColor& color) {
    painter.setBrush(color);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    // A one pixel outline reaches one pixel beyond the given height, so a row of 25 passes 24 to
    // keep the lower edge inside.
    painter.drawRect(0, 0, 5, row->height() - 1);
  }

}  // namespace

// The common base of the rule and default rows: it handles clicks, hovering and the background,
// and the subclasses supply onClicked and the rest of the painting.
ScheduleTabRow::ScheduleTabRow(QWidget* parent) : QWidget(parent), m_label(new QLabel()) {
  setFixedHeight(25);
  auto* layout = new QHBoxLayout();
  layout->setContentsMargins(10, 0, 0, 0);
  layout->addWidget(m_label);
  setLayout(layout);
  // Without tracking Qt reports moves only while a button is down, and hovering would go unseen.
  // The label covers part of the row, so it needs tracking too.
  setMouseTracking(true);
  m_label->setMouseTracking(true);
}

void ScheduleTabRow::mousePressEvent(QMouseEvent* event) {
  m_mouseDown = true;
  event->accept();
}

void ScheduleTabRow::mouseReleaseEvent(QMouseEvent* event) {
  if (m_mouseDown) {
    m_mouseDown = false;
    onClicked();
  }
  event->accept();
}

void ScheduleTabRow::mouseMoveEvent(QMouseEvent* event) {
  m_hovering = true;
  update();
  event->accept();
}

// Drops a pending press along with the hover state, so no later release can complete it.
void ScheduleTabRow::leaveEvent(QEvent* event) {
  m_hovering = false;
  m_mouseDown = false;
  update();
  event->accept();
}

// Draws the style's background and then the hover colour over it. Hovering leaves the painter
// without a pen, so callers must set their own before drawing lines.
void ScheduleTabRow::paintBackground(QPainter& painter) {
  QStyleOption option;
  option.initFrom(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
  if (m_hovering) {
    painter.setBrush(QColor(207, 207, 207, 255));
    painter.setPen(Qt::NoPen);
    painter.drawRect(0, 0, width() - 1, height() - 1);
  }
}

// ---- ScheduleTabRule -----------------------------------------------------

ScheduleTabRule::ScheduleTabRule(ScheduleTab* scheduleTab, const model::ScheduleRule& scheduleRule, QWidget* parent)
  : ScheduleTabRow(parent), m_scheduleTab(scheduleTab), m_scheduleRule(scheduleRule) {
  // The text is set by the timer, so the row is blank until the next turn of the event loop.
  scheduleRefresh();
  // A change of the rule, such as a new name, refreshes the text without rebuilding the row.
  m_scheduleRule.getImpl()->onChange.connect<&ScheduleTabRule::scheduleRefresh>(this);
  connect(this, &ScheduleTabRule::clicked, scheduleTab->schedulesView(), &SchedulesView::showScheduleRule);
}

void ScheduleTabRule::scheduleRefresh() {
  m_dirty = true;
  QTimer::singleShot(0, this, &ScheduleTabRule::refresh);
}

void ScheduleTabRule::refresh() {
  if (!m_dirty) {
    return;
  }
  if (!m_scheduleRule.handle().isNull()) {
    // The index counts from 0 and the text from 1, so rule index 0 reads "Priority 1".
    m_label->setText(QStringLiteral("Priority ") + QString::number(m_scheduleRule.ruleIndex() + 1));
    setToolTip(QStringLiteral("Click to edit ") + nameOf(m_scheduleRule));
  }
  ++m_refreshCount;
  m_dirty = false;
}

void ScheduleTabRule::onClicked() {
  emit clicked(m_scheduleRule);
}

void ScheduleTabRule::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  paintBackground(painter);
  // Indexes above 12 share colour 12, which the default row uses too; index 15 gives min(15, 12) =
  // 12. A rule that has left the model takes it as well, since its index can no longer be asked
  // for.
  const int index = m_scheduleRule.handle().isNull() ? 12 : m_scheduleRule.ruleIndex();
  paintColorBar(painter, this, ruleColor(std::min(index, 12)));
  painter.setBrush(Qt::black);
  // Each row draws its lower line, which serves as the upper line of the next; only the first row
  // has to draw its own upper one.
  if (index == 0) {
    painter.drawLine(0, 0, width(), 0);
  }
  painter.drawLine(0, height() - 1, width(), height() - 1);
}

// ---- ScheduleTabDefault --------------------------------------------------

namespace {

  struct DefaultRowKind
  {
    const char* label;
    const char* toolTip;
  };

  // Picked by the number of the kind, so the order here must follow the values of the kinds.
  const DefaultRowKind defaultRowKinds[] = {
    {"Default", "Click to edit default profile"},
    {"Summer Design Day", "Click to edit summer design day profile"},
    {"Winter Design Day", "Click to edit winter design day profile"},
    {"Holiday", "Click to edit holiday profile"},
  };

}  // namespace

ScheduleTabDefault::ScheduleTabDefault(ScheduleTab* scheduleTab, int kind)
  : ScheduleTabRow(scheduleTab), m_scheduleTab(scheduleTab), m_kind(kind) {
  // A kind outside the table still gets a text, -1 the first row and 7 the last, but onClicked
  // sends nothing for it.
  const DefaultRowKind& row = defaultRowKinds[std::clamp(kind, 0, 3)];
  m_label->setText(QString::fromLatin1(row.label));
  setToolTip(QString::fromLatin1(row.toolTip));

  // All four signals are linked on each row, and onClicked sends the one that fits its kind.
  SchedulesView* view = scheduleTab->schedulesView();
  connect(this, &ScheduleTabDefault::defaultClicked, view, &SchedulesView::showDefaultScheduleDay);
  connect(this, &ScheduleTabDefault::summerClicked, view, &SchedulesView::showSummerScheduleDay);
  connect(this, &ScheduleTabDefault::winterClicked, view, &SchedulesView::showWinterScheduleDay);
  connect(this, &ScheduleTabDefault::holidayClicked, view, &SchedulesView::showHolidayScheduleDay);
}

void ScheduleTabDefault::onClicked() {
  const model::ScheduleRuleset schedule = m_scheduleTab->schedule();
  switch (m_kind) {
    case DEFAULT:
      emit defaultClicked(schedule);
      break;
    case SUMMER:
      emit summerClicked(schedule);
      break;
    case WINTER:
      emit winterClicked(schedule);
      break;
    case HOLIDAY:
      emit holidayClicked(schedule);
      break;
    default:
      break;
  }
}

void ScheduleTabDefault::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  paintBackground(painter);
  // Set here because hovering leaves no pen and only the default row sets one again through its
  // colour bar; the lines of the other rows would vanish under the mouse.
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
  if (m_kind == DEFAULT) {
    paintColorBar(painter, this, ruleColor(12));
  }
  painter.setBrush(Qt::black);
  painter.drawLine(0, 0, width(), 0);
  painter.drawLine(0, height() - 1, width(), height() - 1);
}

}  // namespace vantora
